/*
 * Checks how two sides of traffic records, A and B, are compared: the plain differences B minus A,
 * the same differences on A's mix of weekday-hour cells, and the German verdict built from them.
 * The tests describe traffic as cells, seite turns these into sorted records, and vergleichen
 * takes both sides with the permitted speed. Its result is then checked directly or handed to
 * vergleichUrteil. Expected numbers come from a known shift, a hand calculation or the site
 * report.
 */
#include "vergleich.h"

#include "kalender.h"
#include "standortanalyse.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace tvd;
using test::tag;

// 2 March 2020 was a Monday.
const int32_t kMontag = tag(2020, 3, 2);

// Records of one weekday-hour cell: weekday 0 = Monday, V2 = V1 − 3.
struct Block {
    int wochentag;
    int stunde;
    // seite derives V2 from these values, so a test gives just one speed per record.
    std::vector<int> v1;
    int mal = 1;  // each V1 this many times
};

// Adds plus to each V1, so one list of blocks can give both a side and its faster or slower twin.
// The shifted V1 has to fit 0 to 255, as it is cast to a byte.
std::vector<Datensatz> seite(const std::vector<Block> &bloecke, int plus = 0)
{
    std::vector<Datensatz> d;
    for (const Block &b : bloecke) {
        int m = 0;
        for (int k = 0; k < b.mal; ++k) {
            for (const int v : b.v1) {
                const int v1 = v + plus;
                // The minute counter wraps at 60, so a larger block stays inside its hour: its
                // 61st record is at minute 0 again. V2 stops at 0, as a V1 of 2 would otherwise
                // give −1 and become 255 in the byte.
                d.push_back(Datensatz::plus(kMontag + b.wochentag, b.stunde * 60 + (m++ % 60), static_cast<uint8_t>(v1),
                                            static_cast<uint8_t>(std::max(0, v1 - 3))));
            }
        }
    }
    // Blocks may be listed out of time order, such as hour 8 before hour 2 of the same day, so
    // their records are put in order here.
    std::sort(d.begin(), d.end(), [](const Datensatz &x, const Datensatz &y) {
        return x.zeitschluessel() < y.zeitschluessel();
    });
    return d;
}

// Both ends are included: von(30, 69) gives 40 values. With erster above letzter the list is
// empty.
std::vector<int> von(int erster, int letzter)
{
    std::vector<int> v;
    for (int i = erster; i <= letzter; ++i)
        v.push_back(i);
    return v;
}

// The pointers lead into d, so d has to outlive the list. The loops over all differences cover
// just what is listed here.
std::vector<const Vergleichsdifferenz *> alle(const Vergleichsdifferenzen &d)
{
    return {&d.vd, &d.v85, &d.ueber, &d.zuSchnell, &d.aufLimit, &d.langsamer};
}

struct Fall {
    const char *name;
    std::vector<Block> bloecke;
};

// The first case has 40 records in one cell, the second 60 + 30 + 10 = 100 in three. Both reach
// the 20 records that a V85 interval needs, so the tests can read the intervals.
const std::vector<Fall> kFaelle = {
    {"eine Zelle", {{0, 8, von(30, 69)}}},
    {"Tag und Nacht", {{0, 8, von(35, 64), 2}, {1, 22, von(45, 74)}, {5, 3, von(55, 64)}}},
};

// A side compared with itself has differences of zero, but its intervals keep a width around zero,
// as equal samples are still samples.
TEST(Vergleich, GleicheSeitenGebenNullMitIntervallUmNullUndKeineKlareAenderung)
{
    for (const Fall &f : kFaelle) {
        SCOPED_TRACE(f.name);
        const auto d = seite(f.bloecke);
        const Vergleich v = vergleichen(d, d, 50);
        for (const Vergleichsdifferenzen *ds : {&v.differenz, &v.abgeglichen}) {
            for (const Vergleichsdifferenz *x : alle(*ds)) {
                // A fatal check, because the next lines dereference both optionals.
                ASSERT_TRUE(x->wert && x->intervall);
                EXPECT_NEAR(*x->wert, 0, 1e-12);
                EXPECT_LT(x->intervall->first, 0);
                EXPECT_GT(x->intervall->second, 0);
                EXPECT_FALSE(x->veraendert());
            }
        }
        EXPECT_EQ(v.ausgelassenA + v.ausgelassenB, 0);
        const QString urteil = vergleichUrteil(v, test::deutsch(), QStringLiteral("km/h"));
        // Counting the phrase instead of searching for it makes a verdict that has it just once
        // fail too.
        EXPECT_EQ(urteil.count(QStringLiteral("V85 ohne klare Änderung")), 2) << urteil.toStdString();
        EXPECT_EQ(urteil.count(QStringLiteral("ohne klare Änderung (")), 2) << urteil.toStdString();
    }
}

TEST(Vergleich, AlleFuenfSchnellerGibtV85UndVdDifferenzFuenf)
{
    for (const Fall &f : kFaelle) {
        SCOPED_TRACE(f.name);
        const Vergleich v = vergleichen(seite(f.bloecke), seite(f.bloecke, 5), 50);
        for (const Vergleichsdifferenzen *ds : {&v.differenz, &v.abgeglichen}) {
            // The shift moves the speed at each rank by exactly 5, so V85 needs no tolerance. The
            // mean comes from a floating-point division and gets one.
            EXPECT_EQ(*ds->v85.wert, 5);
            EXPECT_NEAR(*ds->vd.wert, 5, 1e-9);
        }
        // Both V85 intervals are as wide, so d ± 1.96 √(2 s²) with s = width ÷ 3.92.
        const double breite = v.a.v85Intervall->second - v.a.v85Intervall->first;
        EXPECT_EQ(v.b.v85Intervall->second - v.b.v85Intervall->first, breite);
        // With s = breite ÷ 3.92 the half-width 1.96 × √2 × s becomes √2 × breite ÷ 2. A breite of
        // 4 would give 5 ± 2.83.
        EXPECT_NEAR(v.differenz.v85.intervall->second - 5, std::sqrt(2.0) * breite / 2, 1e-9);
        EXPECT_NEAR(5 - v.differenz.v85.intervall->first, std::sqrt(2.0) * breite / 2, 1e-9);
    }
}

// B holds A's day traffic and four times A's (faster, or slower) night
// traffic: the plain figures move, the figures on A's mix do not.
TEST(Vergleich, MehrNachtverkehrInBAendertDieEinfachenNichtDieAbgeglichenenWerte)
{
    struct Nacht {
        const char *name;
        std::vector<int> v1;
    };
    // The night speeds lie above the day's in one case and below them in the other. Faster: the
    // mean of A is (40 × 39.5 + 10 × 74.5) ÷ 50 = 46.5 and that of B (40 × 39.5 + 40 × 74.5) ÷ 80
    // = 57, so the difference is 10.5. Slower: 36.5 and 32 give −4.5.
    for (const Nacht &n : {Nacht{"schneller", von(70, 79)}, Nacht{"langsamer", von(20, 29)}}) {
        SCOPED_TRACE(n.name);
        const auto a = seite({{0, 8, von(30, 49), 2}, {0, 2, n.v1}});
        const auto b = seite({{0, 8, von(30, 49), 2}, {0, 2, n.v1, 4}});
        // A = 40 leaves some day traffic too fast, so every share exists.
        const Vergleich v = vergleichen(a, b, 40);
        EXPECT_NE(*v.differenz.v85.wert, 0);
        EXPECT_GT(std::abs(*v.differenz.vd.wert), 1);
        EXPECT_TRUE(v.differenz.vd.veraendert());
        // Within each cell both sides have the same distribution of speeds, so nothing is left
        // once the cells weigh the same.
        for (const Vergleichsdifferenz *x : alle(v.abgeglichen)) {
            ASSERT_TRUE(x->wert);
            EXPECT_NEAR(*x->wert, 0, 1e-9);
            EXPECT_FALSE(x->veraendert());
        }
        EXPECT_EQ(v.abgeglichenB.v85, v.abgeglichenA.v85);
        EXPECT_EQ(v.abgeglichenB.v95, v.abgeglichenA.v95);
        // 40 day records of weight 1 and 40 night records of weight 10 ÷ 40 = 1/4 add up to the 50
        // records of A.
        EXPECT_NEAR(v.abgeglichenB.anzahl, 50, 1e-9);
        // Night weights of 1/4 leave B fewer effective records than it has.
        EXPECT_LT(v.abgeglichenB.nEff, 90);
        EXPECT_GT(v.abgeglichenB.nEff, 50);
        EXPECT_EQ(v.ausgelassenA + v.ausgelassenB, 0);
    }
}

// Welch, z = 1.96, by hand:
//   A = {10, 20}: mean 15, s² = 50, n 2;  B = {20, 30, 40}: mean 30, s² = 100, n 3.
//   SE² = 50/2 + 100/3 = 58.333…, SE = 7.63763; d = 15 ± 14.96975 → 0.03025 … 29.96975.
//   A = {1, 2, 3}: mean 2, s² = 1;  B = {2, 4, 6, 8}: mean 5, s² = 20/3.
//   SE² = 1/3 + (20/3)/4 = 2, SE = 1.41421; d = 3 ± 2.77186 → 0.22814 … 5.77186.
// Newcombe's method 10 from the two Wilson intervals (centre (p + z²/2n) ÷ (1 + z²/n),
// half-width z ÷ (1 + z²/n) × √(p(1 − p)/n + z²/4n²)):
//   A 48 of 80 (0.6): Wilson 0.49045 … 0.70038; B 56 of 70 (0.8): 0.69183 … 0.87695.
//   d = 0.2; lower 0.2 − √((0.8 − 0.69183)² + (0.70038 − 0.6)²) = 0.05243,
//   upper 0.2 + √((0.87695 − 0.8)² + (0.6 − 0.49045)²) = 0.33387
//   (Newcombe 1998 gives 0.0524 … 0.3339 for this pair).
//   A 3 of 10: 0.10779 … 0.60323; B 9 of 10: 0.59584 … 0.98212; d = 0.6 → 0.17051 … 0.80902.
TEST(Vergleich, WelchUndNewcombeWieVonHandGerechnet)
{
    struct WelchFall {
        std::vector<int> a, b;
        double unten, oben;
    };
    // Two and three records are enough for the interval of the mean, unlike that of V85. The first
    // lower limit is just 0.03 above zero, so a slightly wider interval would already make
    // veraendert false.
    for (const WelchFall &f : {WelchFall{{10, 20}, {20, 30, 40}, 0.03025, 29.96975},
                               WelchFall{{1, 2, 3}, {2, 4, 6, 8}, 0.22814, 5.77186}}) {
        const Vergleich v = vergleichen(seite({{0, 8, f.a}}), seite({{0, 8, f.b}}), 50);
        ASSERT_TRUE(v.differenz.vd.intervall);
        EXPECT_NEAR(v.differenz.vd.intervall->first, f.unten, 1e-5);
        EXPECT_NEAR(v.differenz.vd.intervall->second, f.oben, 1e-5);
        EXPECT_TRUE(v.differenz.vd.veraendert());
    }

    struct NewcombeFall {
        int xA, nA, xB, nB;
        double unten, oben;
    };
    for (const NewcombeFall &f : {NewcombeFall{48, 80, 56, 70, 0.05243, 0.33387},
                                  NewcombeFall{3, 10, 9, 10, 0.17051, 0.80902}}) {
        SCOPED_TRACE(testing::Message() << f.xA << "/" << f.nA << " " << f.xB << "/" << f.nB);
        // The casts avoid an integer division, in which 48 / 80 would be 0.
        const auto [unten, oben] = newcombeIntervall(double(f.xA) / f.nA, f.nA, double(f.xB) / f.nB, f.nB);
        EXPECT_NEAR(unten, f.unten, 1e-5);
        EXPECT_NEAR(oben, f.oben, 1e-5);
        // The same from records: x of them at 60 above A = 50, the rest at 40.
        const auto mit = [](int x, int n) {
            // For 48 of 80 this gives 48 records with V1 60 and V2 57 and 32 with V1 40 and V2 37,
            // so both speeds of a record lie on the same side of 50.
            return seite({{0, 8, {60}, x}, {0, 9, {40}, n - x}});
        };
        const Vergleich v = vergleichen(mit(f.xA, f.nA), mit(f.xB, f.nB), 50);
        ASSERT_TRUE(v.differenz.ueber.intervall);
        EXPECT_NEAR(v.differenz.ueber.intervall->first, f.unten, 1e-5);
        EXPECT_NEAR(v.differenz.ueber.intervall->second, f.oben, 1e-5);
        // Every vehicle has a V2, so the share of the too fast is the same share.
        EXPECT_NEAR(v.differenz.zuSchnell.intervall->first, f.unten, 1e-5);
    }
}

// Monday 08:00 is the one shared cell. The seven extra speeds of A lie above its range and the
// four of B below it, so extras that got into the matched figures would shift the mean.
TEST(Vergleich, EineNurEinseitigBesetzteZelleWirdAusgelassenUndGezaehlt)
{
    const std::vector<Block> montag = {{0, 8, von(30, 59)}};
    const auto a = seite({{0, 8, von(30, 59)}, {1, 9, {90, 91, 92, 93, 94, 95, 96}}});
    const auto b = seite({{0, 8, von(30, 59)}, {2, 10, {10, 11, 12, 13}}});
    const Vergleich v = vergleichen(a, b, 50);
    EXPECT_EQ(v.ausgelassenA, 7);
    EXPECT_EQ(v.ausgelassenB, 4);
    EXPECT_EQ(v.ausgelasseneZellen, 2);
    EXPECT_DOUBLE_EQ(v.abgeglichenA.anzahl, 30);
    EXPECT_DOUBLE_EQ(v.abgeglichenB.anzahl, 30);
    // The shared cell compared alone is the yardstick: with the other cells left out, V85 and its
    // interval must come out as if those cells had never existed.
    const Vergleich nurMontag = vergleichen(seite(montag), seite(montag), 50);
    EXPECT_EQ(v.abgeglichenA.v85, nurMontag.abgeglichenA.v85);
    EXPECT_EQ(v.abgeglichenA.v85Intervall, nurMontag.abgeglichenA.v85Intervall);
    EXPECT_NEAR(*v.abgeglichen.vd.wert, 0, 1e-9);
    // The plain figures keep every record.
    EXPECT_EQ(v.a.anzahl, 37);
    EXPECT_EQ(v.b.anzahl, 34);
    const QString urteil = vergleichUrteil(v, test::deutsch(), QStringLiteral("km/h"));
    EXPECT_TRUE(urteil.contains(QStringLiteral("ließ 7 Messungen von A und 4 von B aus"))) << urteil.toStdString();
}

// The plain figures of a side are the site report's.
TEST(Vergleich, EinfacheKennwerteSindDieDerStandortanalyse)
{
    for (const Fall &f : kFaelle) {
        for (const int erlaubt : {40, 50, 60}) {
            SCOPED_TRACE(testing::Message() << f.name << " A=" << erlaubt);
            const auto d = seite(f.bloecke);
            const Standortanalyse s = standortAnalysieren(d, erlaubt, {}, {});
            const Vergleichskennwerte k = vergleichen(d, d, erlaubt).a;
            EXPECT_EQ(k.anzahl, s.anzahl);
            // The site report holds whole tenths and the comparison unrounded values, so these are
            // scaled first: a mean of 49.5 becomes 495, a share of 0.375 becomes 375 for 37.5 %.
            EXPECT_EQ(std::nearbyint(*k.vd * 10), *s.vdZehntel);
            EXPECT_EQ(k.v50, s.v50);
            EXPECT_EQ(k.v85, s.v85);
            EXPECT_EQ(k.v95, s.v95);
            EXPECT_EQ(k.v85Intervall, s.v85Intervall);
            EXPECT_EQ(std::nearbyint(*k.ueber.wert() * 1000), *s.uebertretungZehntel);
            EXPECT_EQ(std::nearbyint(*k.zuSchnell.wert() * 1000), *s.wirkung.zuSchnellZehntel);
            // The report can lack this share, so both parts are compared just when it is there.
            if (s.wirkung.aufLimitZehntel) {
                EXPECT_EQ(std::nearbyint(*k.aufLimit.wert() * 1000), *s.wirkung.aufLimitZehntel);
                EXPECT_EQ(std::nearbyint(*k.langsamer.wert() * 1000), *s.wirkung.langsamerZehntel);
            }
        }
    }
}

TEST(Vergleich, UrteilNenntRichtungIntervallUndAnteileImZahlenformatDesSystems)
{
    struct UrteilFall {
        Regional regional;
        std::vector<QString> erwartet;
    };
    // 300 vehicles, 21 … 70 six times each (A = 50: 40 % above), against the
    // same 6 km/h slower (51 … 64 above: 28 %).
    const std::vector<Block> bloecke = {{0, 8, von(21, 70), 6}};
    const Vergleich v = vergleichen(seite(bloecke), seite(bloecke, -6), 50);
    // The sentence stays German under both settings; what follows the regional argument is the
    // decimal sign, 40,0 or 40.0.
    for (const UrteilFall &f :
         {UrteilFall{test::deutsch(), {QStringLiteral("V85 sank um 6 km/h (95-%-Intervall "),
                                      QStringLiteral("der Anteil über 50 km/h sank von 40,0 % auf 28,0 %")}},
          UrteilFall{test::englisch(), {QStringLiteral("der Anteil über 50 km/h sank von 40.0 % auf 28.0 %")}}}) {
        const QString urteil = vergleichUrteil(v, f.regional, QStringLiteral("km/h"));
        for (const QString &teil : f.erwartet)
            EXPECT_TRUE(urteil.contains(teil)) << urteil.toStdString();
    }
    EXPECT_TRUE(v.differenz.v85.veraendert());
    // With 300 records a side the standard error of the 12-point drop is near 3.8 points, so the
    // interval stays below zero.
    EXPECT_TRUE(v.differenz.ueber.veraendert());
}

TEST(Vergleich, WenigeOderKeineMessungenGebenKeinIntervallUndSagenEs)
{
    // Ten records a side still give a V85 difference, but no interval, and without one the
    // difference does not count as changed.
    const auto zehn = seite({{0, 8, von(40, 49)}});
    const Vergleich v = vergleichen(zehn, seite({{0, 8, von(45, 54)}}), 50);
    EXPECT_EQ(*v.differenz.v85.wert, 5);
    EXPECT_FALSE(v.differenz.v85.intervall);
    EXPECT_FALSE(v.differenz.v85.veraendert());
    EXPECT_TRUE(vergleichUrteil(v, test::deutsch(), QStringLiteral("km/h"))
                    .contains(QStringLiteral("unter 20 Messungen auf einer Seite gibt es kein Intervall")));

    // An empty side leaves no difference to state, and the ten records of A count as left out, as
    // their cell has no partner in B.
    const Vergleich leer = vergleichen(zehn, {}, 50);
    for (const Vergleichsdifferenz *x : alle(leer.differenz))
        EXPECT_FALSE(x->wert);
    EXPECT_EQ(leer.ausgelassenA, 10);
    EXPECT_TRUE(vergleichUrteil(leer, test::deutsch(), QStringLiteral("km/h"))
                    .startsWith(QStringLiteral("V85 lässt sich nicht vergleichen")));
}

}  // namespace
