/*
 * Tests the builder that turns a table of speeds into a curve: for x from 0 to 100 %, the speed at
 * that share of the records sorted by speed. Helpers turn lists of speeds into tables, one record
 * a minute. The expected points come from hand-worked cases, from a literal version of the rank
 * rule and from the statistics code, which must agree with the diagram at the same percentage.
 * Further tests fix that table order does not matter, how the chart is laid out, and what an empty
 * table gives.
 */
#include "diagramm5.h"

#include "statistik.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

using namespace tvd;
using tvd::test::tag;

Diagramm5Eingabe eingabe(bool dreiD = false)
{
    Diagramm5Eingabe e;
    e.dreiD = dreiD;
    e.texte = Diagramm5Texte::anwenden(QStringLiteral("km/h"));
    e.regional = test::deutsch();
    return e;
}

// One vehicle a minute from 2 March 2020 on, in the order given.
Datentabelle tabelleMit(const std::vector<int> &geschwindigkeiten)
{
    std::vector<Datensatz> r;
    int m = 0;
    for (const int v : geschwindigkeiten) {
        // After 1440 records the minute starts again at 0 and the day moves on, so no two records
        // share a time. Speeds must lie in 0 to 255, as the cast would wrap larger ones.
        r.push_back(Datensatz::plus(tag(2020, 3, 2) + m / 1440, m % 1440, static_cast<uint8_t>(v), 0));
        ++m;
    }
    return test::tabelleAus(r);
}

std::vector<int> vonBis(int von, int bis)
{
    std::vector<int> v;
    for (int i = von; i <= bis; ++i)
        v.push_back(i);
    return v;
}

// Speeds in no order, with repeats: a small linear congruential sequence.
std::vector<int> durcheinander(int anzahl, uint32_t saat)
{
    std::vector<int> v;
    for (int i = 0; i < anzahl; ++i) {
        // Unsigned overflow wraps by definition, so a given saat yields the same speeds on every
        // run and a failure can be repeated. The value is taken from the upper half because the
        // low bits of such a sequence repeat after few steps.
        saat = saat * 1103515245u + 12345u;
        v.push_back(static_cast<int>((saat >> 16) % 256));
    }
    return v;
}

// The rule read literally: the V1 at rank r(x) of the speeds sorted ascending.
int nachRang(std::vector<int> geschwindigkeiten, int x)
{
    std::sort(geschwindigkeiten.begin(), geschwindigkeiten.end());
    const int64_t m = static_cast<int64_t>(geschwindigkeiten.size());
    // In the default rounding mode nearbyint sends a half to the even neighbour: with 10 speeds,
    // 85 % is 8.5 and gives rank 8, while 15 % is 1.5 and gives rank 2. Rounding halves up would
    // give 9 for the first.
    int64_t r = static_cast<int64_t>(std::nearbyint(x / 100.0 * static_cast<double>(m)));
    // Small shares can round to rank 0, such as 5 % of 10 speeds, and the index below would then
    // be -1. The list must not be empty, since rank 1 has to exist.
    if (r == 0)
        r = 1;
    return geschwindigkeiten[static_cast<size_t>(r - 1)];
}

TEST(Diagramm5, ZeigtJeAnteilDieGeschwindigkeitAmPerzentilRang)
{
    const struct {
        const char *name;
        std::vector<int> geschwindigkeiten;
        // Gives the speed straight from the rank without sorting. For M=10 rank r holds 10 + r, so
        // 85 % has rank 8 and expects 18; for M=200 rank 2x holds 2x.
        std::function<int(int)> erwartet;  // speed at x %
    } faelle[] = {
        // 200 speeds 1 … 200, recorded fastest first: rank 2x holds 2x.
        {"M=200", [] { auto v = vonBis(1, 200); std::reverse(v.begin(), v.end()); return v; }(),
         [](int x) { return 2 * x; }},
        {"M=1", {57}, [](int) { return 57; }},
        // 10 speeds 11 … 20: r(85) = 8 (8,5 to even), r(15) = 2 (1,5 to even), r(5) = 1 (0,5 to 0, raised to 1).
        {"M=10", {20, 13, 17, 11, 19, 12, 16, 18, 14, 15},
         [](int x) { return 10 + std::max<int>(1, static_cast<int>(std::nearbyint(x / 10.0))); }},
    };
    for (const auto &f : faelle) {
        Datentabelle t = tabelleMit(f.geschwindigkeiten);
        const Diagramm5Ergebnis e = diagramm5Erstellen(t, eingabe());
        ASSERT_TRUE(e.gebaut) << f.name;
        ASSERT_EQ(e.tabelle.zeilen.size(), 101u) << f.name;
        // The table shows 0 for 0 %, where no rank is looked up; the chart leaves that point
        // empty.
        EXPECT_EQ(e.tabelle.zeilen[0], QStringList({"0", "0"})) << f.name;
        for (int x = 1; x <= 100; ++x) {
            const int v = f.erwartet(x);
            EXPECT_EQ(e.tabelle.zeilen[static_cast<size_t>(x)], QStringList({QString::number(x), QString::number(v)}))
                << f.name << " x=" << x;
            EXPECT_EQ(e.diagramm.werte[0][static_cast<size_t>(x)], std::optional<double>(v)) << f.name << " x=" << x;
        }
        EXPECT_EQ(e.beeps, 0);
    }
    // The named ranks of M = 10 spelt out.
    Datentabelle zehn = tabelleMit({20, 13, 17, 11, 19, 12, 16, 18, 14, 15});
    const Diagramm5Ergebnis e = diagramm5Erstellen(zehn, eingabe());
    // Rank 8 of the speeds 11 to 20 is 18; the next two lines are rank 2, which is 12, and the
    // last rank, which is 20.
    EXPECT_EQ(e.tabelle.zeilen[85][1], QStringLiteral("18"));
    EXPECT_EQ(e.tabelle.zeilen[15][1], QStringLiteral("12"));
    EXPECT_EQ(e.tabelle.zeilen[100][1], QStringLiteral("20"));
}

// Compares the diagram with three other ways to the same figure: the literal rank rule, the lookup
// in a frequency table and the statistics panel. Sizes such as 7, 13 or 333 do not divide evenly
// by percentages, so the rounding of the rank is put to use.
TEST(Diagramm5, StimmtBeiJedemProzentsatzMitVxDerStatistikUeberein)
{
    const struct {
        int anzahl;
        uint32_t saat;
    } faelle[] = {{2, 1}, {3, 7}, {7, 2}, {13, 3}, {99, 4}, {333, 5}, {1001, 6}};
    for (const auto &f : faelle) {
        const std::vector<int> v = durcheinander(f.anzahl, f.saat);
        std::array<int64_t, 256> haeufigkeit{};
        for (const int s : v)
            ++haeufigkeit[static_cast<size_t>(s)];
        Datentabelle t = tabelleMit(v);
        const Diagramm5Ergebnis e = diagramm5Erstellen(t, eingabe());
        ASSERT_EQ(e.tabelle.zeilen.size(), 101u);
        for (int x = 1; x <= 100; ++x) {
            const QString punkt = e.tabelle.zeilen[static_cast<size_t>(x)][1];
            EXPECT_EQ(punkt, QString::number(nachRang(v, x))) << "M=" << f.anzahl << " x=" << x;
            // A missing result becomes -1, which no speed can equal, so it counts as a mismatch.
            EXPECT_EQ(punkt, QString::number(vxAusHaeufigkeit(haeufigkeit, f.anzahl, x).value_or(-1)))
                << "M=" << f.anzahl << " x=" << x;
        }
        // And with the panel itself, for a few percentages it shows.
        for (const int x : {1, 50, 85, 99}) {
            // The panel gets a table of its own, so nothing it does to it can reach the next
            // round. Its field v85 holds the speed at the x passed in, whatever x is.
            Datentabelle kopie = tabelleMit(v);
            const StatistikErgebnis s = Statistik(kopie, x, QStringLiteral("250"), test::deutsch(), {});
            ASSERT_TRUE(s.v85.has_value());
            EXPECT_EQ(e.tabelle.zeilen[static_cast<size_t>(x)][1], *s.v85) << "M=" << f.anzahl << " x=" << x;
        }
    }
}

// The builder reads the table as it stands: any order of the same records
// gives the same diagram (the window puts them in date-and-time order after).
TEST(Diagramm5, ErgebnisHaengtNichtVonDerOrdnungDerTabelleAb)
{
    const int32_t d = tag(2020, 3, 2);
    const std::vector<Datensatz> chronologisch = {
        Datensatz::plus(d, 10, 50, 45), Datensatz::minus(d, 10, 30), Datensatz::plus(d, 11, 70, 60),
        Datensatz::plus(d, 600, 20, 20), Datensatz::plus(d + 1, 5, 90, 80), Datensatz::minus(d + 3, 1439, 40),
    };
    const Diagramm5Ergebnis soll = diagramm5Erstellen(test::tabelleAus(chronologisch, true), eingabe());
    ASSERT_TRUE(soll.gebaut);
    EXPECT_EQ(soll.tabelle.zeilen[100][1], QStringLiteral("90"));

    const auto rueckwaerts = [&] {
        std::vector<Datensatz> r(chronologisch.rbegin(), chronologisch.rend());
        return test::tabelleAus(r, true);
    };
    const auto nachV1 = [&] {
        Datentabelle t = test::tabelleAus(chronologisch, true);
        t.nachV1Sortieren();
        return t;
    };
    struct {
        const char *name;
        Datentabelle tabelle;
    } faelle[] = {
        {"rückwärts", rueckwaerts()},
        {"nach V1 sortiert", nachV1()},
    };
    for (auto &f : faelle) {
        // Checks that reversing and sorting kept the six records; otherwise equal results below
        // would say little about order.
        ASSERT_EQ(f.tabelle.anzahl(), 6) << f.name;
        const Diagramm5Ergebnis e = diagramm5Erstellen(f.tabelle, eingabe());
        ASSERT_TRUE(e.gebaut) << f.name;
        EXPECT_EQ(e.tabelle.zeilen, soll.tabelle.zeilen) << f.name;
        EXPECT_EQ(e.diagramm.werte, soll.diagramm.werte) << f.name;
    }
}

TEST(Diagramm5, DiagrammIstEineLinieAbEinemProzentMitAchsenteilungFuenfUndZehn)
{
    for (const bool dreiD : {false, true}) {
        Datentabelle t = tabelleMit({30, 40, 50});
        const Diagramm5Ergebnis e = diagramm5Erstellen(t, eingabe(dreiD));
        const Diagrammbeschreibung &c = e.diagramm;
        EXPECT_EQ(c.art, dreiD ? Diagrammart::Linie3D : Diagrammart::Linie2D);
        EXPECT_EQ(c.linienbreiten, std::vector<int>({dreiD ? 40 : 30}));
        EXPECT_EQ(c.rotation, 30);
        EXPECT_EQ(c.elevation, 20);
        EXPECT_TRUE(c.labelsAnTicks);
        // With the 101 categories 0 to 100, a tick falls on every fifth percentage and a label on
        // every tenth.
        EXPECT_EQ(c.kategorienProTick, std::optional<int>(5));
        EXPECT_EQ(c.kategorienProLabel, std::optional<int>(10));
        ASSERT_EQ(c.werte.size(), 1u);
        ASSERT_EQ(c.werte[0].size(), 101u);
        ASSERT_EQ(c.zeilenbeschriftungen.size(), 101);
        EXPECT_FALSE(c.werte[0][0].has_value());  // 0 %: the curve starts at 1 %
        for (int x = 0; x <= 100; ++x)
            EXPECT_EQ(c.zeilenbeschriftungen[x], QString::number(x));
        // 1 % of three speeds is 0.03, which rounds to rank 0 and is raised to 1, the slowest
        // speed.
        EXPECT_EQ(c.werte[0][1], std::optional<double>(30));
        EXPECT_EQ(c.werte[0][50], std::optional<double>(40));  // 1,5 rounds to 2
        EXPECT_EQ(c.werte[0][100], std::optional<double>(50));
        EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Vx    |>Geschw. "));
        EXPECT_EQ(c.xAchsentitel,
                  QStringLiteral("Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y km/h"));
        EXPECT_EQ(c.yAchsentitel, QStringLiteral("Geschwindigkeit (km/h)"));
    }
}

// With no records there is no rank to look up: the builder stops before the first progress call
// and does not beep.
TEST(Diagramm5, EineLeereTabelleBautNichts)
{
    Datentabelle leer;
    int meldungen = 0;
    const Diagramm5Ergebnis e = diagramm5Erstellen(leer, eingabe(), [&](int) { ++meldungen; });
    EXPECT_FALSE(e.gebaut);
    EXPECT_TRUE(e.tabelle.zeilen.empty());
    EXPECT_TRUE(e.diagramm.werte.empty());
    EXPECT_EQ(meldungen, 0);
    EXPECT_EQ(e.beeps, 0);
}

// Progress follows the percentage and not the records: three records still give 101 calls, 0 to
// 100, one for each row.
TEST(Diagramm5, FortschrittZeigtDenAnteil)
{
    Datentabelle t = tabelleMit({1, 2, 3});
    std::vector<int> werte;
    diagramm5Erstellen(t, eingabe(), [&](int p) { werte.push_back(p); });
    std::vector<int> erwartet = vonBis(0, 100);
    EXPECT_EQ(werte, erwartet);
}

class Diagramm5Englisch : public test::EnglischTest
{
};

TEST_F(Diagramm5Englisch, NimmtDieUebersetztenTexte)
{
    Diagramm5Eingabe in;
    in.texte = Diagramm5Texte::anwenden(QStringLiteral("mph"));
    in.regional = test::englisch();
    Datentabelle t = tabelleMit({20});
    const Diagramm5Ergebnis e = diagramm5Erstellen(t, in);
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Vx    |>Speed "));
    EXPECT_EQ(e.diagramm.xAchsentitel, QStringLiteral("Vx (%) Comment: x % of vehicles are driving at or below y mph"));
    EXPECT_EQ(e.diagramm.yAchsentitel, QStringLiteral("Speed (mph)"));
}

}  // namespace
