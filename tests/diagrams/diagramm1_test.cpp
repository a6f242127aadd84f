/*
 * Checks the time-of-day speed evaluation from its small helpers up to the finished result. The
 * first tests pin how an interval text becomes minutes, a row count and a row index, and which
 * rank a percentile takes. The later ones put hand-made records into a table with
 * test::tabelleAus, run diagramm1Erstellen on it with the input from eingabe, and compare heading,
 * rows, beeps and chart description. Expected cells are German text with a decimal comma, except
 * in the last test, so rounding and number format are checked together.
 */
#include "diagramm1.h"

#include "../core/test_hilfen.h"
#include "statistik.h"

#include <gtest/gtest.h>

namespace {

using namespace tvd;
using tvd::test::minute;
using tvd::test::tag;

// Input shared by the German tests: hourly rows and the 85th percentile unless a test asks
// otherwise. The regional setting decides the decimal comma in the expected cells, while the texts
// decide headings and axis titles.
Diagramm1Eingabe eingabe(const QString &intervall = QStringLiteral("01:00"), int prozent = 85)
{
    Diagramm1Eingabe e;
    e.intervall = intervall;
    e.prozent = prozent;
    e.texte = Diagramm1Texte::anwenden(QStringLiteral("km/h"));
    e.regional = test::deutsch();
    return e;
}

// v1 is narrowed to eight bits, so speeds passed here must stay within 0 … 255; 256 would silently
// become 0.
Datensatz fahrzeug(int32_t t, int stunde, int min, int v1)
{
    return Datensatz::plus(t, minute(stunde, min), static_cast<uint8_t>(v1), 0);
}

// The result row whose time label is this text.
QStringList zeileVon(const Diagramm1Ergebnis &e, const QString &zeit)
{
    // The first match wins, and front() needs rows that have at least one cell.
    for (const QStringList &z : e.tabelle.zeilen)
        if (z.front() == zeit)
            return z;
    // An unknown label gives an empty list, which differs from any expected row. Callers that
    // index the result must therefore ask for a label that exists.
    return {};
}

// Surrounding blanks and a one-digit hour are accepted, a one-digit minute is not. Zero length,
// 24:00 and a seconds part are refused, even when the seconds are 00, so an accepted value lies in
// 1 … 1439 minutes.
TEST(Diagramm1Intervall, ReadsWholeMinutesAndRefusesEverythingElse)
{
    const struct {
        const char *text;
        std::optional<int> minuten;
    } faelle[] = {
        {"01:00", 60}, {"1:00", 60}, {"00:07", 7}, {"0:22", 22}, {"23:59", 1439}, {" 00:30 ", 30},
        {"00:00", std::nullopt}, {"0:00", std::nullopt}, {"", std::nullopt}, {"1", std::nullopt},
        {"01:00:00", std::nullopt}, {"00:00:30", std::nullopt}, {"24:00", std::nullopt}, {"01:60", std::nullopt},
        {"1:5", std::nullopt}, {"-1:00", std::nullopt}, {"01,00", std::nullopt}, {"abc", std::nullopt},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(intervallLesen(QString::fromLatin1(f.text)), f.minuten) << f.text;
}

TEST(Diagramm1Intervall, CountRoundsTheDayOverTheIntervalHalvesToEven)
{
    // 1440 / 7 = 205,7 gives 206 rows, whose last one is shorter than the others. 1440 / 22 =
    // 65,45 gives 65 rows, which leaves the last ten minutes of the day without a row.
    const struct {
        int minuten;
        int anzahl;
    } faelle[] = {{60, 24}, {30, 48}, {15, 96}, {7, 206}, {22, 65}, {1, 1440}, {900, 2}, {1000, 1}, {1439, 1}};
    for (const auto &f : faelle)
        EXPECT_EQ(intervallAnzahl(f.minuten), f.anzahl) << f.minuten;
}

TEST(Diagramm1Intervall, IndexIsTheDoubleQuotientOfDayFractions)
{
    // Intervals dividing the hour are exact: each minute in its own row.
    for (const int s : {60, 30, 15}) {
        for (int m = 0; m < 1440; ++m)
            ASSERT_EQ(intervallIndex(m, s), m / s) << s << " " << m;
    }
    // With 00:07 the quotient of two rounded fractions falls just below a
    // whole number at some interval starts, which then land one row early.
    EXPECT_EQ(intervallIndex(minute(0, 49), 7), 6);
    // 22:52 is minute 1372 = 196 × 7, yet the expected row is 195.
    EXPECT_EQ(intervallIndex(minute(22, 52), 7), 195);
    // Minute 56 = 8 × 7 stays in row 8, so not every interval start is shifted and a general
    // correction by one would be wrong.
    EXPECT_EQ(intervallIndex(minute(0, 56), 7), 8);
    int frueh = 0;
    for (int m = 0; m < 1440; ++m) {
        const int k = intervallIndex(m, 7);
        // A deviation from integer division is allowed only at an interval start and only by one
        // row downwards; minutes inside an interval must match exactly.
        ASSERT_TRUE(k == m / 7 || (k == m / 7 - 1 && m % 7 == 0)) << m;
        ASSERT_LT(k, intervallAnzahl(7)) << m;
        frueh += k != m / 7;
    }
    // At least one start has to land early. Replacing the double quotient by integer division
    // would pass the loop above but fail here.
    EXPECT_GT(frueh, 0);
}

TEST(Diagramm1Rang, FollowsTheExamplesAndAgreesWithThePanelOffHalves)
{
    // The expected ranks fit round(n × (100 − p) / 100) + 1, halves to even and at most n. For p =
    // 85, n = 10 that is 1,5 → 2, plus 1 = 3; for n = 30 it is 4,5 → 4, plus 1 = 5. There is no
    // lower limit: a percentage above 100 gives 0 or less, which means that no value has this
    // rank.
    const struct {
        int p;
        int64_t n;
        int64_t rang;
    } faelle[] = {{85, 10, 3}, {85, 30, 5}, {85, 100, 16}, {85, 1, 1}, {30, 1, 1}, {50, 4, 3}, {0, 5, 5},
                  {100, 7, 1}, {200, 1, 0}, {150, 4, -1}};
    for (const auto &f : faelle)
        EXPECT_EQ(tagesPerzentilRang(f.p, f.n), f.rang) << f.p << " " << f.n;

    // Counted from the largest, the rank is the panel's rank from the smallest
    // wherever n·p/100 is no exact half.
    for (int p = 1; p <= 99; ++p) {
        for (int64_t n = 1; n <= 300; ++n) {
            // Exact halves are left out because rounding the share from above and the share from
            // below can then differ by one.
            if (n * p % 100 == 50)
                continue;
            ASSERT_EQ(tagesPerzentilRang(p, n), n - perzentilRang(p, n) + 1) << p << " " << n;
        }
    }
    // At a half with odd n the two round opposite ways: 5 × 70 % = 3,5 → 4.
    EXPECT_EQ(tagesPerzentilRang(30, 5), 5);
    EXPECT_EQ(5 - perzentilRang(30, 5) + 1, 4);
}

// The empty table is decided before the interval is judged: even 00:00, which is refused when
// there are records, is not reported as invalid here.
TEST(Diagramm1, EmptyTableBuildsNothingAndDoesNotBeep)
{
    const Datentabelle leer;
    for (const QString &s : {QStringLiteral("01:00"), QStringLiteral("00:00")}) {
        const Diagramm1Ergebnis e = diagramm1Erstellen(leer, eingabe(s));
        EXPECT_FALSE(e.gebaut);
        EXPECT_FALSE(e.intervallUngueltig);
        EXPECT_EQ(e.beeps, 0);
        EXPECT_TRUE(e.tabelle.zeilen.empty());
    }
}

// A refusal is signalled by intervallUngueltig and leaves even the heading empty, so a caller can
// tell it from an empty table, where the flag stays false.
TEST(Diagramm1, RefusedIntervalBuildsNothing)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 3, 2), 8, 0, 50)});
    for (const char *s : {"00:00", "1,5", "01:00:30", ""}) {
        const Diagramm1Ergebnis e = diagramm1Erstellen(t, eingabe(QString::fromLatin1(s)));
        EXPECT_FALSE(e.gebaut) << s;
        EXPECT_TRUE(e.intervallUngueltig) << s;
        EXPECT_TRUE(e.tabelle.kopf.isEmpty()) << s;
    }
}

TEST(Diagramm1, LabelsAreWholeMinutesOfEachIntervalStart)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 3, 2), 8, 0, 50)});
    const struct {
        const char *intervall;
        int minuten;
        const char *letzte;
    } faelle[] = {{"01:00", 60, "23:00"}, {"00:07", 7, "23:55"}, {"00:22", 22, "23:28"}, {"00:15", 15, "23:45"}};
    for (const auto &f : faelle) {
        const Diagramm1Ergebnis e = diagramm1Erstellen(t, eingabe(QString::fromLatin1(f.intervall)));
        ASSERT_TRUE(e.gebaut);
        ASSERT_EQ(static_cast<int>(e.tabelle.zeilen.size()), intervallAnzahl(f.minuten));
        for (size_t r = 0; r < e.tabelle.zeilen.size(); ++r) {
            // Labels come from whole minutes, row × interval, and not from day fractions. With
            // 00:07 the last of 206 rows is 205 × 7 = 1435, that is 23:55.
            const int m = static_cast<int>(r) * f.minuten;
            EXPECT_EQ(e.tabelle.zeilen[r][0],
                      QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0')));
        }
        EXPECT_EQ(e.tabelle.zeilen.back()[0], QString::fromLatin1(f.letzte));
    }
}

// One vehicle of 77 must show up in exactly one row, and the rows without records must read 0. The
// 00:49 case carries the early landing of intervallIndex through to the table: the record is found
// under 00:42 and not under 00:49.
TEST(Diagramm1, RecordsFallIntoTheirIntervalRow)
{
    const int32_t d = tag(2020, 3, 2);
    const struct {
        const char *intervall;
        int stunde, min;
        const char *zeile;
    } faelle[] = {
        {"01:00", 13, 59, "13:00"}, {"01:00", 14, 0, "14:00"}, {"00:07", 0, 49, "00:42"},
        {"00:07", 0, 56, "00:56"},  {"00:07", 23, 59, "23:55"}, {"00:30", 0, 0, "00:00"},
    };
    for (const auto &f : faelle) {
        const Datentabelle t = test::tabelleAus({fahrzeug(d, f.stunde, f.min, 77)});
        const Diagramm1Ergebnis e = diagramm1Erstellen(t, eingabe(QString::fromLatin1(f.intervall)));
        EXPECT_EQ(e.beeps, 0);
        for (const QStringList &z : e.tabelle.zeilen) {
            const bool hier = z[0] == QLatin1String(f.zeile);
            EXPECT_EQ(z[1], hier ? QStringLiteral("77") : QStringLiteral("0"))
                << f.intervall << " " << f.stunde << ":" << f.min << " row " << z[0].toStdString();
        }
    }
}

// With 00:22 the last row covers 23:28 up to but not including 23:50. The vehicles at 23:50 and
// 23:59 would have index 65 in a table of rows 0 … 64, so they are dropped with one beep per
// record.
TEST(Diagramm1, RecordsPastTheLastIntervalAreLeftOutWithABeep)
{
    const int32_t d = tag(2020, 3, 2);
    const Datentabelle t = test::tabelleAus(
        {fahrzeug(d, 23, 28, 40), fahrzeug(d, 23, 49, 50), fahrzeug(d, 23, 50, 60), fahrzeug(d, 23, 59, 70)});
    const Diagramm1Ergebnis e = diagramm1Erstellen(t, eingabe(QStringLiteral("00:22")));
    ASSERT_EQ(e.tabelle.zeilen.size(), 65u);
    EXPECT_EQ(e.beeps, 2);
    // Only 40 and 50 remain. For two values the 85 % rank is round(0,3) + 1 = 1, the largest,
    // hence 50 in both the Vmax and the V85 column, and the mean is 45.
    EXPECT_EQ(e.tabelle.zeilen.back(), QStringList({"23:28", "50", "50", "45"}));
}

// Each column is first worked out per day and then averaged over the days, so a day with one
// vehicle weighs as much as a day with ten. Pooling all eleven vehicles would give a mean of 45,9
// instead of 52,2.
TEST(Diagramm1, MeansOverDaysRoundHalvesToEven)
{
    std::vector<Datensatz> r;
    // Day 1 at 08:xx: 40 … 49 (max 49, V85 = third largest 47, mean 44,5).
    for (int v = 40; v <= 49; ++v)
        r.push_back(fahrzeug(tag(2020, 3, 2), 8, v - 40, v));
    // Day 2 at 08:30: one vehicle of 60.
    r.push_back(fahrzeug(tag(2020, 3, 3), 8, 30, 60));
    const Diagramm1Ergebnis e = diagramm1Erstellen(test::tabelleAus(r), eingabe());
    ASSERT_TRUE(e.gebaut);
    // Vmax (49+60)/2 = 54,5; V85 (47+60)/2 = 53,5; Vd (44,5+60)/2 = 52,25 → 52,2.
    EXPECT_EQ(zeileVon(e, QStringLiteral("08:00")), QStringList({"08:00", "54,5", "53,5", "52,2"}));
    EXPECT_EQ(zeileVon(e, QStringLiteral("09:00")), QStringList({"09:00", "0", "0", "0"}));
}

TEST(Diagramm1, DailyMeanIsRoundedToHundredthsBeforeAveraging)
{
    // 949 × 50 and 51 × 51: the day's mean 50,051 becomes 50,05, then 50,0.
    std::vector<Datensatz> r;
    // The minute wraps at 60 so that all thousand records stay in the 10:00 row.
    for (int i = 0; i < 1000; ++i)
        r.push_back(fahrzeug(tag(2020, 3, 2), 10, i % 60, i < 949 ? 50 : 51));
    const Diagramm1Ergebnis e = diagramm1Erstellen(test::tabelleAus(r), eingabe());
    // Rounding 50,051 straight to tenths would give 50,1; the step over 50,05 and halves to even
    // leads to 50,0, which is written without decimals.
    EXPECT_EQ(zeileVon(e, QStringLiteral("10:00"))[3], QStringLiteral("50"));
}

TEST(Diagramm1, EveryDayInTableOrderCountsOnce)
{
    // On day b the values 51 and 53 give Vmax 53, V85 53 and mean 52. The row is then (50 + 53 +
    // 54) / 3 = 52,3 twice and (50 + 52 + 54) / 3 = 52. In the second case, merging both runs of
    // day a would give (90 + 60) / 2 = 75, so a day ends where the date changes from one record to
    // the next.
    const int32_t a = tag(2020, 3, 2), b = tag(2020, 3, 3), c = tag(2020, 3, 4);
    const struct {
        std::vector<Datensatz> zeilen;
        QStringList zeile;
    } faelle[] = {
        // Three days with daily means 50, 52 and 54.
        {{fahrzeug(a, 8, 5, 50), fahrzeug(b, 8, 5, 51), fahrzeug(b, 8, 6, 53), fahrzeug(c, 8, 7, 54)},
         {"08:00", "52,3", "52,3", "52"}},
        // The same date in two separate runs is two days: (50 + 60 + 90) / 3.
        {{fahrzeug(a, 8, 5, 50), fahrzeug(b, 8, 5, 60), fahrzeug(a, 8, 10, 90)}, {"08:00", "66,7", "66,7", "66,7"}},
    };
    for (const auto &f : faelle) {
        const Diagramm1Ergebnis e = diagramm1Erstellen(test::tabelleAus(f.zeilen), eingabe());
        EXPECT_EQ(zeileVon(e, QStringLiteral("08:00")), f.zeile);
    }
}

TEST(Diagramm1, PercentileTakesTheRankedValueOfEachDay)
{
    const int32_t d = tag(2020, 3, 2);
    const struct {
        int prozent;
        int anzahl;  // values 1 … anzahl in one interval
        const char *vx;
        int beeps;
    } faelle[] = {
        {85, 30, "26", 0},  // fifth largest
        {85, 10, "8", 0},   // third largest
        {30, 1, "1", 0},    // rank 2 limited to the one value
        {50, 4, "2", 0},    // 4 × 50 % = 2 → rank 3
        {200, 1, "0", 1},   // no rank: nothing added, the day still counts
    };
    for (const auto &f : faelle) {
        std::vector<Datensatz> r;
        // With the values 1 … n, the value of rank k from the top is n − k + 1, so rank 5 of 30 is
        // 26.
        for (int v = 1; v <= f.anzahl; ++v)
            r.push_back(fahrzeug(d, 8, v % 60, v));
        const Diagramm1Ergebnis e = diagramm1Erstellen(test::tabelleAus(r), eingabe(QStringLiteral("01:00"), f.prozent));
        const QStringList z = zeileVon(e, QStringLiteral("08:00"));
        EXPECT_EQ(z[2], QString::fromLatin1(f.vx)) << f.prozent << " " << f.anzahl;
        // Vmax equals the number of values and does not depend on the percentage, not even where
        // the percentile has no rank.
        EXPECT_EQ(z[1], QString::number(f.anzahl)) << f.prozent;
        EXPECT_EQ(e.beeps, f.beeps) << f.prozent;
    }
}

TEST(Diagramm1, HeadingAndChartDescribeTheColumnsInTheirFinalOrder)
{
    const int32_t d = tag(2020, 3, 2);
    const Datentabelle t = test::tabelleAus({fahrzeug(d, 1, 0, 50), fahrzeug(d, 3, 0, 60)});
    for (const bool dreiD : {false, true}) {
        // 70 instead of the usual 85 shows that the percentage goes into the heading and the
        // series name.
        Diagramm1Eingabe in = eingabe(QStringLiteral("01:00"), 70);
        in.dreiD = dreiD;
        const Diagramm1Ergebnis e = diagramm1Erstellen(t, in);
        EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Uhrzeit|>     Vmax|>     V70|>     Vd"));
        const Diagrammbeschreibung &c = e.diagramm;
        EXPECT_EQ(c.art, dreiD ? Diagrammart::Linie3D : Diagrammart::Linie2D);
        EXPECT_EQ(c.rotation, 50);
        EXPECT_EQ(c.elevation, 50);
        EXPECT_EQ(c.reihennamen, QStringList({"Vmax ", "V70  ", "Vd   "}));
        EXPECT_EQ(c.linienbreiten, std::vector<int>({30, 30, 30}));
        EXPECT_EQ(c.xAchsentitel, QStringLiteral("Uhrzeit"));
        EXPECT_EQ(c.yAchsentitel, QStringLiteral("Geschwindigkeit (km/h)"));
        ASSERT_EQ(c.zeilenbeschriftungen.size(), 24);
        EXPECT_EQ(c.zeilenbeschriftungen[3], QStringLiteral("03:00"));
        ASSERT_EQ(c.werte.size(), 3u);
        // One series per value column, with one entry per table row. The table writes 0 for an
        // interval without records, but the chart must leave the entry unset, or the line would
        // drop to zero.
        for (const auto &reihe : c.werte) {
            ASSERT_EQ(reihe.size(), 24u);
            // Intervals without records are gaps, the others points.
            for (size_t k = 0; k < 24; ++k)
                EXPECT_EQ(reihe[k].has_value(), k == 1 || k == 3) << k;
            // A single vehicle is maximum, percentile and mean at once, so the same number is
            // expected in all three series.
            EXPECT_EQ(reihe[1], 50.0);
            EXPECT_EQ(reihe[3], 60.0);
        }
    }
}

TEST(Diagramm1, ReportsProgressBeforeEveryHundredAndFirstRecord)
{
    for (const int anzahl : {99, 100, 101, 250}) {
        std::vector<Datensatz> r(static_cast<size_t>(anzahl), fahrzeug(tag(2020, 3, 2), 8, 0, 50));
        std::vector<int> werte;
        diagramm1Erstellen(test::tabelleAus(r), eingabe(), [&werte](int p) { werte.push_back(p); });
        std::vector<int> erwartet;
        // The callback runs before records 101, 201 and so on, and the value is i × 100 / (n + 1)
        // in integer division. 250 records give 40 and 80, while 99 and 100 records give no call.
        // Dividing by n + 1 keeps the value below 100.
        for (int i = 101; i <= anzahl; i += 100)
            erwartet.push_back(i * 100 / (anzahl + 1));
        EXPECT_EQ(werte, erwartet) << anzahl;
    }
}

// The suite takes its name from the class, so this empty subclass keeps the English test apart
// while using the shared fixture.
class Diagramm1Englisch : public test::EnglischTest
{
};

TEST_F(Diagramm1Englisch, UsesTheTranslatedTextsAndTheLocaleSeparator)
{
    const int32_t d = tag(2020, 3, 2);
    // Interval and percentage keep the defaults of Diagramm1Eingabe; the expected row 02:00 and
    // the V85 heading rely on them.
    Diagramm1Eingabe in;
    in.texte = Diagramm1Texte::anwenden(QStringLiteral("mph"));
    in.regional = test::englisch();
    const Diagramm1Ergebnis e =
        diagramm1Erstellen(test::tabelleAus({fahrzeug(d, 2, 0, 51), fahrzeug(d + 1, 2, 0, 54)}), in);
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Time  |>     Vmax|>     V85|>     Va"));
    EXPECT_EQ(zeileVon(e, QStringLiteral("02:00")), QStringList({"02:00", "52.5", "52.5", "52.5"}));
    EXPECT_EQ(e.diagramm.reihennamen, QStringList({"Vmax", "V85  ", "Va   "}));
    EXPECT_EQ(e.diagramm.yAchsentitel, QStringLiteral("Speed (mph)"));
}

}  // namespace
