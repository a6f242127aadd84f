/*
 * Tests the builder that groups records by weekday and gives each of the seven days a mean speed,
 * the speed at a chosen percentage, the maximum and the count. Helpers build lists of day and
 * speed, join them and turn them into a table. Expected table rows are written out by hand, and
 * the expected chart points are derived from those same rows. Progress calls, the empty table and
 * the English texts are checked apart from that.
 */
#include "diagramm6.h"
#include "kalender.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace tvd;
using tvd::test::tag;

Diagramm6Eingabe eingabe(int prozent = 85)
{
    Diagramm6Eingabe e;
    e.prozent = prozent;
    e.texte = Diagramm6Texte::anwenden(QStringLiteral("km/h"));
    e.regional = test::deutsch();
    return e;
}

// 2 March 2020 was a Monday.
const int32_t kMontag = tag(2020, 3, 2);

struct Fahrt {
    int32_t tag;
    int v1;
};

// The minute runs on over the whole list and starts again at 0 after 1440 records, but the day
// stays the one given. More than a day's worth of records therefore never slips into the next
// weekday.
Datentabelle tabelleMit(const std::vector<Fahrt> &fahrten)
{
    std::vector<Datensatz> r;
    int m = 0;
    for (const Fahrt &f : fahrten)
        r.push_back(Datensatz::plus(f.tag, m++ % 1440, static_cast<uint8_t>(f.v1), 0));
    return test::tabelleAus(r);
}

std::vector<Fahrt> amTag(int32_t t, std::initializer_list<int> geschwindigkeiten)
{
    std::vector<Fahrt> f;
    for (const int v : geschwindigkeiten)
        f.push_back({t, v});
    return f;
}

std::vector<Fahrt> verbunden(std::initializer_list<std::vector<Fahrt>> teile)
{
    std::vector<Fahrt> f;
    for (const auto &t : teile)
        f.insert(f.end(), t.begin(), t.end());
    return f;
}

const QStringList kTage = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

// A weekday without records keeps its row, filled with zeros, so the table has seven rows whatever
// was recorded. w counts from 0 for Monday, one less than wochentag() returns.
QStringList leer(int w)
{
    return {kTage[w], "0", "0", "0", "0"};
}

// Diagram 6 groups by the calendar's weekday: Monday first, Sunday last.
TEST(Diagramm6Wochentag, MontagIstEinsUndSonntagSieben)
{
    const struct {
        int32_t tag;
        int wochentag;
    } faelle[] = {
        {0, 4},                        // 1 January 1970, a Thursday
        {kMontag, 1}, {kMontag + 2, 3}, {kMontag + 6, 7}, {kMontag + 7, 1},
        {tag(2000, 2, 29), 2},         // a Tuesday
        {-3, 1}, {-4, 7},              // 29 and 28 December 1969
    };
    // Days before 1970 are negative, and in C++ the remainder of a negative number is negative
    // too. A plain (t + 3) % 7 + 1 is right for 0, giving 4, and for -3, giving 1, but yields 0
    // for -4, where Sunday needs 7.
    for (const auto &f : faelle)
        EXPECT_EQ(wochentag(f.tag), f.wochentag) << f.tag;
}

// The rank is the percentage of the weekday's own count, a half going to the even neighbour. Ten
// speeds 41 to 50 at 85 % give 8.5, so rank 8 and speed 48, and their mean is 455 / 10 = 45.5.
TEST(Diagramm6, FasstJeWochentagMittelPerzentilMaximumUndAnzahlZusammen)
{
    const struct {
        const char *name;
        std::vector<Fahrt> fahrten;
        int prozent;
        std::vector<QStringList> zeilen;
        // One beep per weekday that has records but whose rank finds no speed. At 150 %, two
        // records give rank 3 and one record gives 1.5, rounded to 2; both lie past the end, hence
        // two beeps. Empty weekdays do not beep. A rank of 0 is raised to 1, a negative one is
        // not.
        int beeps;
    } faelle[] = {
        {"zehn Montagswerte 41 … 50",
         amTag(kMontag, {47, 41, 50, 44, 48, 42, 46, 43, 49, 45}), 85,
         {{"Montag", "45,5", "48", "50", "10"}, leer(1), leer(2), leer(3), leer(4), leer(5), leer(6)}, 0},
        {"nur Montag und Mittwoch",
         verbunden({amTag(kMontag, {30, 40}), amTag(kMontag + 2, {60})}), 85,
         {{"Montag", "35", "40", "40", "2"}, leer(1), {"Mittwoch", "60", "60", "60", "1"}, leer(3), leer(4), leer(5),
          leer(6)}, 0},
        {"ein Sonntag", amTag(kMontag + 6, {73}), 85,
         {leer(0), leer(1), leer(2), leer(3), leer(4), leer(5), {"Sonntag", "73", "73", "73", "1"}}, 0},
        // Rank 50 % of 2 is 1: the smaller speed.
        {"x = 50 bei zwei Werten", amTag(kMontag + 1, {64, 52}), 50,
         {leer(0), {"Dienstag", "58", "52", "64", "2"}, leer(2), leer(3), leer(4), leer(5), leer(6)}, 0},
        // Whole weeks pool, in any table order: 10,25 rounds to 10,2 and 10,75 to 10,8.
        {"Wochen zusammengefasst, Hälften zur geraden Ziffer",
         verbunden({amTag(kMontag, {10, 10}), amTag(kMontag + 3, {10, 11}), amTag(kMontag + 7, {10, 11}),
                    amTag(kMontag + 10, {11, 11}), amTag(kMontag, {11})}), 85,
         {{"Montag", "10,4", "11", "11", "5"}, leer(1), leer(2), {"Donnerstag", "10,8", "11", "11", "4"}, leer(4),
          leer(5), leer(6)}, 0},
        {"Viertel zur geraden Zehntel", amTag(kMontag + 4, {10, 10, 10, 11}), 85,
         {leer(0), leer(1), leer(2), leer(3), {"Freitag", "10,2", "10", "11", "4"}, leer(5), leer(6)}, 0},
        // A rank outside 1 … n finds no speed: Vx stays 0 and the step beeps.
        {"x über 100", verbunden({amTag(kMontag, {20, 30}), amTag(kMontag + 5, {40})}), 150,
         {{"Montag", "25", "0", "30", "2"}, leer(1), leer(2), leer(3), leer(4), {"Samstag", "40", "0", "40", "1"},
          leer(6)}, 2},
        {"x negativ", amTag(kMontag, {20, 30, 40}), -50,
         {{"Montag", "30", "0", "40", "3"}, leer(1), leer(2), leer(3), leer(4), leer(5), leer(6)}, 1},
        {"x = 0 nimmt Rang 1", amTag(kMontag, {20, 30, 40}), 0,
         {{"Montag", "30", "20", "40", "3"}, leer(1), leer(2), leer(3), leer(4), leer(5), leer(6)}, 0},
    };
    for (const auto &f : faelle) {
        const Diagramm6Ergebnis e = diagramm6Erstellen(tabelleMit(f.fahrten), eingabe(f.prozent));
        ASSERT_TRUE(e.gebaut) << f.name;
        EXPECT_EQ(e.tabelle.zeilen, f.zeilen) << f.name;
        EXPECT_EQ(e.beeps, f.beeps) << f.name;
        // The chart carries the same numbers, a 0 as an empty point.
        const Diagrammbeschreibung &c = e.diagramm;
        ASSERT_EQ(c.werte.size(), 4u) << f.name;
        for (size_t w = 0; w < 7; ++w) {
            for (size_t r = 0; r < 4; ++r) {
                // The texts use a decimal comma, so they must be read with the German locale.
                // Column 0 is the weekday name, hence the + 1.
                const double zahl = test::deutsch().locale().toDouble(f.zeilen[w][static_cast<int>(r) + 1]);
                // A 0 becomes a missing point whether the weekday is empty or its percentile was
                // not found. The chart is indexed by series first and weekday second, the other
                // way round from the table.
                const std::optional<double> punkt = zahl == 0 ? std::nullopt : std::optional<double>(zahl);
                EXPECT_EQ(c.werte[r][w], punkt) << f.name << " " << kTage[static_cast<int>(w)].toStdString() << " " << r;
            }
        }
    }
}

TEST(Diagramm6, BalkenMitVierReihenUndDerAnzahlAlsVierter)
{
    const Diagramm6Ergebnis e = diagramm6Erstellen(tabelleMit(amTag(kMontag, {41, 42, 43})), eingabe(90));
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral("> Wochentag|>    Vd|>    V90|>    Vmax|>  Anzahl"));
    const Diagrammbeschreibung &c = e.diagramm;
    EXPECT_EQ(c.art, Diagrammart::Balken2D);
    EXPECT_EQ(c.reihennamen, QStringList({"Vd   ", "V90    ", "Vmax ", "Anzahl "}));
    EXPECT_EQ(c.zeilenbeschriftungen, kTage);
    // The count is the fourth series and shares the chart with the three speeds; here it is the
    // three Monday records.
    EXPECT_EQ(c.werte[3][0], std::optional<double>(3));
    EXPECT_EQ(c.yAchsentitel, QStringLiteral("Geschwindigkeit (km/h)"));
    EXPECT_FALSE(c.kategorienProTick.has_value());
    EXPECT_FALSE(c.kategorienProLabel.has_value());
}

TEST(Diagramm6, EineLeereTabelleBautNichts)
{
    int meldungen = 0;
    const Diagramm6Ergebnis e = diagramm6Erstellen(Datentabelle(), eingabe(), [&](int) { ++meldungen; });
    EXPECT_FALSE(e.gebaut);
    EXPECT_TRUE(e.tabelle.zeilen.empty());
    EXPECT_TRUE(e.diagramm.werte.empty());
    EXPECT_EQ(meldungen, 0);
}

TEST(Diagramm6, FortschrittAlleHundertDatensaetze)
{
    std::vector<Fahrt> f;
    // Records 0 to 349 spread over Monday to Thursday, so the steps of a hundred run on across
    // weekdays and do not start anew for each.
    for (int i = 0; i < 350; ++i)
        f.push_back({kMontag + i / 100, 50});
    std::vector<int> werte;
    diagramm6Erstellen(tabelleMit(f), eingabe(), [&](int p) { werte.push_back(p); });
    // At records 101, 201 and 301 of 350: i ÷ (M+1) × 100.
    EXPECT_EQ(werte, std::vector<int>({0, 28, 57, 85}));
}

class Diagramm6Englisch : public test::EnglischTest
{
};

TEST_F(Diagramm6Englisch, NimmtDieUebersetztenTexteUndDieWochentageDesGebietsschemas)
{
    Diagramm6Eingabe in;
    in.texte = Diagramm6Texte::anwenden(QStringLiteral("mph"));
    in.regional = test::englisch();
    const Diagramm6Ergebnis e = diagramm6Erstellen(tabelleMit(amTag(kMontag, {41, 42, 43, 45})), in);
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral("> Weekday|>    Va|>    V85|>    Vmax|>  Count"));
    // The mean is 171 / 4 = 42.75, shown as 42.8 with a decimal point. The percentage is not set
    // above, so the default must be 85: 3.4 rounds to rank 3, which is 43.
    EXPECT_EQ(e.tabelle.zeilen[0], QStringList({"Monday", "42.8", "43", "45", "4"}));
    EXPECT_EQ(e.tabelle.zeilen[6][0], QStringLiteral("Sunday"));
    EXPECT_EQ(e.diagramm.reihennamen, QStringList({"Va   ", "V85    ", "Vmax", "Count"}));
    EXPECT_EQ(e.diagramm.yAchsentitel, QStringLiteral("Speed (mph)"));
}

}  // namespace
