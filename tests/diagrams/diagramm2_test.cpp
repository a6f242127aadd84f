/*
 * Checks the speed histogram: how a class width is read from text, and how records are counted
 * into classes of that width. The tests build a table from a plain list of speeds, run
 * diagramm2Erstellen and compare rows, beeps and chart description. Class k reaches from above (k
 * − 1) × width up to and including k × width and stands in row k − 1. The class count from
 * klassenbreiteLesen limits the table at the top, and a speed above the last class costs a beep
 * instead of a row.
 */
#include "diagramm2.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

namespace {

using namespace tvd;
using tvd::test::tag;

// The width stays text because its decimal separator is read with the regional setting given here,
// and because its spelling can affect the labels.
Diagramm2Eingabe eingabe(const QString &breite)
{
    Diagramm2Eingabe e;
    e.klassenbreite = breite;
    e.texte = Diagramm2Texte::anwenden(QStringLiteral("km/h"));
    e.regional = test::deutsch();
    return e;
}

// All records share one date, as only the speed matters here. The running minute wraps after 1440,
// which keeps longer lists within the day.
Datentabelle tabelleMit(std::initializer_list<int> geschwindigkeiten)
{
    std::vector<Datensatz> r;
    int m = 0;
    for (const int v : geschwindigkeiten)
        r.push_back(Datensatz::plus(tag(2020, 3, 2), m++ % 1440, static_cast<uint8_t>(v), 0));
    return test::tabelleAus(r);
}

TEST(Diagramm2Breite, ReadsTheExactWidthAndItsClassCount)
{
    // The width is mantisse ÷ 10^nachkomma with trailing decimal zeros removed, so 2,5 is 25 and
    // 1, and 5,00 is 5 and 0. The counts fit round(254 / width + 1) − 1 with halves to even. For
    // width 4 this is 64,5 → 64, less 1 = 63, whereas rounding 63,5 directly would give 64.
    const struct {
        const char *text;
        int64_t mantisse;
        int nachkomma;
        int anzahl;
    } faelle[] = {
        {"5", 5, 0, 51},  {"10", 10, 0, 25},  {"1", 1, 0, 254},  {"4", 4, 0, 63},  // 64,5 → 64
        {"2,5", 25, 1, 102}, {"1,0", 1, 0, 254}, {"5,00", 5, 0, 51}, {"0,7", 7, 1, 363},
        {"0,01", 1, 2, 25400}, {"254", 254, 0, 1}, {"1000", 1000, 0, 0}, {" +5", 5, 0, 51},
    };
    const Regional de = test::deutsch();
    for (const auto &f : faelle) {
        const auto b = klassenbreiteLesen(QString::fromLatin1(f.text), de);
        ASSERT_TRUE(b.has_value()) << f.text;
        EXPECT_EQ(b->wert.mantisse, f.mantisse) << f.text;
        EXPECT_EQ(b->wert.nachkomma, f.nachkomma) << f.text;
        EXPECT_EQ(b->anzahl, f.anzahl) << f.text;
    }
    // Zero and negative widths are refused, and so is 0,009, while 0,01 above is still accepted.
    // The point in 5.0 is no German decimal separator, and exponents are not read.
    for (const char *text : {"0", "0,0", "-5", "", "abc", "5.0", "1e2", "0,009"})
        EXPECT_FALSE(klassenbreiteLesen(QString::fromLatin1(text), de).has_value()) << text;
    EXPECT_EQ(klassenbreiteLesen(QStringLiteral("2.5"), test::englisch())->anzahl, 102);
}

// A speed equal to a class limit belongs to the class below: with width 5, 5 counts in <=5 and 6
// in <=10. Rows after the highest occupied class are removed, but empty rows below it stay. Speed
// 0 is passed over without a beep.
TEST(Diagramm2, CountsClassesClosedAtTheTopAndTrimsEmptyOnesAbove)
{
    const struct {
        const char *breite;
        Datentabelle tabelle;
        std::vector<QStringList> zeilen;
        int beeps;
    } faelle[] = {
        {"5", tabelleMit({5, 6, 10, 11}), {{"<=5", "1"}, {"<=10", "2"}, {"<=15", "1"}}, 0},
        // An empty class between occupied ones stays; speed 0 is in no class.
        {"5", tabelleMit({0, 3, 12, 0}), {{"<=5", "1"}, {"<=10", "0"}, {"<=15", "1"}}, 0},
        // The bare labels belong to the text "1"; class k holds the speed k.
        {"1", tabelleMit({1, 2, 2, 4}), {{"1", "1"}, {"2", "2"}, {"3", "0"}, {"4", "1"}}, 0},
        {"1,0", tabelleMit({1, 2}), {{"<=1", "1"}, {"<=2", "1"}}, 0},
        {"2,5", tabelleMit({2, 3, 5, 6, 8}), {{"<=2,5", "1"}, {"<=5", "2"}, {"<=7,5", "1"}, {"<=10", "1"}}, 0},
        // The rounding of N cuts the top: 251 … 255 above <=250, 253 above <=252.
        {"10", tabelleMit({250, 251, 255, 255}), {}, 3},
        {"4", tabelleMit({252, 253}), {}, 1},
    };
    for (const auto &f : faelle) {
        const Diagramm2Ergebnis e = diagramm2Erstellen(f.tabelle, eingabe(QString::fromLatin1(f.breite)));
        ASSERT_TRUE(e.gebaut) << f.breite;
        EXPECT_EQ(e.beeps, f.beeps) << f.breite;
        EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Geschw.|>Anzahl"));
        // An empty list stands for rows that are not compared; those two cases are about the
        // beeps.
        if (!f.zeilen.empty()) {
            EXPECT_EQ(e.tabelle.zeilen, f.zeilen) << f.breite;
        }
    }
}

// 21 ÷ 0,7 is exactly 30 on paper, but 0,7 has no exact double and the quotient comes out slightly
// above 30. The speed therefore lands in class 31 and the row <=21 stays empty. Exact decimal
// arithmetic would break this expectation.
TEST(Diagramm2, DoubleQuotientDecidesTheClass)
{
    const Diagramm2Ergebnis e = diagramm2Erstellen(tabelleMit({20, 21}), eingabe(QStringLiteral("0,7")));
    ASSERT_EQ(e.tabelle.zeilen.size(), 31u);
    EXPECT_EQ(e.tabelle.zeilen[28], QStringList({"<=20,3", "1"}));  // 20 ÷ 0,7 = 28,57
    EXPECT_EQ(e.tabelle.zeilen[29], QStringList({"<=21", "0"}));
    EXPECT_EQ(e.tabelle.zeilen[30], QStringList({"<=21,7", "1"}));
}

TEST(Diagramm2, TopClassesHoldTheirSpeedsUpToTheRoundedCount)
{
    // Width 10 counts only 250 and beeps for the other five; width 4 counts 250 to 252 and beeps
    // three times; width 5 counts all six.
    const struct {
        const char *breite;
        const char *letzte;
        size_t zeilen;
    } faelle[] = {{"10", "<=250", 25}, {"4", "<=252", 63}, {"5", "<=255", 51}};
    for (const auto &f : faelle) {
        const Diagramm2Ergebnis e = diagramm2Erstellen(tabelleMit({250, 251, 252, 253, 254, 255}),
                                                       eingabe(QString::fromLatin1(f.breite)));
        ASSERT_EQ(e.tabelle.zeilen.size(), f.zeilen) << f.breite;
        EXPECT_EQ(e.tabelle.zeilen.back()[0], QString::fromLatin1(f.letzte));
        int gezaehlt = 0;
        for (const QStringList &z : e.tabelle.zeilen)
            gezaehlt += z[1].toInt();
        // Every one of the six speeds is either in a row or has caused a beep, so none disappears
        // unnoticed.
        EXPECT_EQ(gezaehlt + e.beeps, 6) << f.breite;
    }
}

TEST(Diagramm2, NothingToBuildOrNothingCounted)
{
    // An empty table is not built, but it is no width error either and stays silent.
    const Diagramm2Ergebnis leer = diagramm2Erstellen(Datentabelle(), eingabe(QStringLiteral("5")));
    EXPECT_FALSE(leer.gebaut);
    EXPECT_FALSE(leer.breiteUngueltig);
    EXPECT_EQ(leer.beeps, 0);

    for (const char *b : {"0", "-1", "x", "0,001"}) {
        const Diagramm2Ergebnis e = diagramm2Erstellen(tabelleMit({50}), eingabe(QString::fromLatin1(b)));
        EXPECT_FALSE(e.gebaut) << b;
        EXPECT_TRUE(e.breiteUngueltig) << b;
    }

    // Trimming stops at the heading: only speeds of 0, or a width above 254.
    const struct {
        const char *breite;
        Datentabelle tabelle;
        int beeps;
    } faelle[] = {{"5", tabelleMit({0, 0}), 0}, {"1000", tabelleMit({50, 60}), 2}};
    // Both cases count as built although no row is left: the heading remains and the chart has no
    // labels. Width 1000 has a class count of 0, so both vehicles beep, while speeds of 0 do not.
    for (const auto &f : faelle) {
        const Diagramm2Ergebnis e = diagramm2Erstellen(f.tabelle, eingabe(QString::fromLatin1(f.breite)));
        EXPECT_TRUE(e.gebaut);
        EXPECT_TRUE(e.tabelle.zeilen.empty());
        EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Geschw.|>Anzahl"));
        EXPECT_EQ(e.beeps, f.beeps);
        EXPECT_TRUE(e.diagramm.zeilenbeschriftungen.isEmpty());
    }
}

TEST(Diagramm2, ChartHasOneSeriesOfBarsWithZeroHeights)
{
    for (const bool dreiD : {false, true}) {
        Diagramm2Eingabe in = eingabe(QStringLiteral("5"));
        in.dreiD = dreiD;
        const Diagramm2Ergebnis e = diagramm2Erstellen(tabelleMit({3, 14, 14}), in);
        const Diagrammbeschreibung &c = e.diagramm;
        EXPECT_EQ(c.art, dreiD ? Diagrammart::Balken3D : Diagrammart::Balken2D);
        EXPECT_EQ(c.linienbreiten, std::vector<int>({dreiD ? 40 : 30}));
        EXPECT_EQ(c.rotation, 30);
        EXPECT_EQ(c.elevation, 20);
        EXPECT_EQ(c.zeilenbeschriftungen, QStringList({"<=5", "<=10", "<=15"}));
        ASSERT_EQ(c.werte.size(), 1u);
        // The empty class between 5 and 10 is a real 0,0 and not an unset entry, unlike the gaps
        // in the line charts by time of day.
        const std::vector<std::optional<double>> erwartet = {1.0, 0.0, 2.0};
        EXPECT_EQ(c.werte[0], erwartet);
        EXPECT_EQ(c.reihennamen, QStringList({QString()}));
        EXPECT_EQ(c.xAchsentitel, QStringLiteral("Geschwindigkeit (km/h)"));
        EXPECT_EQ(c.yAchsentitel, QStringLiteral("Anzahl der Messwerte"));
    }
}

TEST(Diagramm2, ReportsProgressBeforeEveryHundredAndFirstRecord)
{
    std::vector<Datensatz> r(350, Datensatz::plus(tag(2020, 3, 2), 600, 50, 0));
    std::vector<int> werte;
    diagramm2Erstellen(test::tabelleAus(r), eingabe(QStringLiteral("5")), [&werte](int p) { werte.push_back(p); });
    // Integer division gives 28, 57 and 85; the calls come before records 101, 201 and 301.
    EXPECT_EQ(werte, std::vector<int>({101 * 100 / 351, 201 * 100 / 351, 301 * 100 / 351}));
}

// An empty subclass is enough, since the base fixture is shared and only the suite name is new.
class Diagramm2Englisch : public test::EnglischTest
{
};

TEST_F(Diagramm2Englisch, UsesTheTranslatedHeadingAndTheLocaleSeparator)
{
    Diagramm2Eingabe in;
    // The text needs the point because the English regional setting reads it.
    in.klassenbreite = QStringLiteral("2.5");
    in.texte = Diagramm2Texte::anwenden(QStringLiteral("mph"));
    in.regional = test::englisch();
    const Diagramm2Ergebnis e = diagramm2Erstellen(tabelleMit({4, 7}), in);
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Speed|>Count"));
    // The first class is empty but stays, since only rows above the highest occupied class are
    // trimmed.
    EXPECT_EQ(e.tabelle.zeilen, std::vector<QStringList>({{"<=2.5", "0"}, {"<=5", "1"}, {"<=7.5", "1"}}));
    EXPECT_EQ(e.diagramm.xAchsentitel, QStringLiteral("Speed (mph)"));
    EXPECT_EQ(e.diagramm.yAchsentitel, QStringLiteral("Number of records"));
}

}  // namespace
