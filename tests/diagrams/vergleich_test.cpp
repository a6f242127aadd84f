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

// Records of one weekday-hour cell: weekday 0 = Monday, V2 = V1 − 3. The
// comparison matches by day type, so a Wednesday stands for a Monday.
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

std::vector<const Vergleichsdifferenz *> alle(const Vergleichsdifferenzen &d)
{
    return {&d.vd, &d.v85, &d.ueberA, &d.ueberB, &d.zuSchnell, &d.aufLimit, &d.langsamer};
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

TEST(Vergleich, GleicheSeitenGebenNullMitIntervallUmNullUndKeineKlareAenderung)
{
    for (const Fall &f : kFaelle) {
        SCOPED_TRACE(f.name);
        const auto d = seite(f.bloecke);
        const Vergleich v = vergleichen(d, d, 50);
        for (const Vergleichsdifferenzen *ds : {&v.differenz, &v.abgeglichen}) {
            for (const Vergleichsdifferenz *x : alle(*ds)) {
                ASSERT_TRUE(x->wert && x->intervall);
                EXPECT_NEAR(*x->wert, 0, 1e-12);
                EXPECT_LT(x->intervall->first, 0);
                EXPECT_GT(x->intervall->second, 0);
                EXPECT_EQ(x->befund(), Befund::KeineKlare);
            }
        }
        EXPECT_EQ(v.ausgelassenA + v.ausgelassenB, 0);
        const QString urteil = vergleichUrteil(v, test::deutsch(), QStringLiteral("km/h"));
        EXPECT_EQ(urteil.count(QStringLiteral("V85: keine klare Änderung")), 2) << urteil.toStdString();
        EXPECT_EQ(urteil.count(QStringLiteral("über 50 km/h: keine klare Änderung")), 2) << urteil.toStdString();
    }
}

// Twenty times the records of each case: Vd's interval is then about 5 ± 1.2
// and V85's about 5 ± 1.4 (each side's about 2 km/h wide), wholly beyond 1.
TEST(Vergleich, AlleFuenfSchnellerGibtV85UndVdDifferenzFuenf)
{
    for (const Fall &f : kFaelle) {
        SCOPED_TRACE(f.name);
        std::vector<Block> bloecke = f.bloecke;
        for (Block &b : bloecke)
            b.mal *= 20;
        const Vergleich v = vergleichen(seite(bloecke), seite(bloecke, 5), 50);
        // Every class moves by 5, so does every interpolated percentile.
        for (const Vergleichsdifferenzen *ds : {&v.differenz, &v.abgeglichen}) {
            EXPECT_NEAR(*ds->v85.wert, 5, 1e-9);
            EXPECT_NEAR(*ds->vd.wert, 5, 1e-9);
            EXPECT_EQ(ds->v85.befund(), Befund::Deutlich);
            EXPECT_EQ(ds->vd.befund(), Befund::Deutlich);
        }
        // Both V85 intervals are as wide, so d ± 1.96 √(2 s²) with s = width ÷ 3.92.
        const double breite = v.a.v85Intervall->second - v.a.v85Intervall->first;
        EXPECT_GT(breite, 0);
        EXPECT_NEAR(v.b.v85Intervall->second - v.b.v85Intervall->first, breite, 1e-9);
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

// Welch with Student's t, by hand, s² the sample variances, q = s²/n,
// df = (qA + qB)² ÷ (qA²/(nA − 1) + qB²/(nB − 1)), t from a table:
//   A = {1, 2, 3}, B = {4, 5, 6}: d = 3, q = 1/3 each, SE = √(2/3) = 0.816497,
//   df = (4/9) ÷ (1/18 + 1/18) = 4, t(0.975, 4) = 2.776445, half 2.266958
//   → 0.733042 … 5.266958 (z = 1.96 would give 1.39966 … 4.60034).
//   A = {10, 20}, B = {30, 40}: d = 20, q = 25 each, SE = √50 = 7.071068,
//   df = 2500 ÷ (625 + 625) = 2, t(0.975, 2) = 4.302653, half 30.424349
//   → −10.424349 … 50.424349: no change, where z would claim one.
//   A = {5, 5, 5}, B = {1 … 6}: d = −1.5, qA = 0, qB = 3.5/6 = 0.583333,
//   df = nB − 1 = 5, t(0.975, 5) = 2.570582, SE = 0.763763, half 1.963314
//   → −3.463314 … 0.463314.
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
        bool veraendert;
    };
    for (const WelchFall &f : {WelchFall{{1, 2, 3}, {4, 5, 6}, 0.733042, 5.266958, true},
                               WelchFall{{10, 20}, {30, 40}, -10.424349, 50.424349, false},
                               WelchFall{{5, 5, 5}, {1, 2, 3, 4, 5, 6}, -3.463314, 0.463314, false}}) {
        SCOPED_TRACE(testing::PrintToString(f.a) + " " + testing::PrintToString(f.b));
        const Vergleich v = vergleichen(seite({{0, 8, f.a}}), seite({{0, 8, f.b}}), 50);
        ASSERT_TRUE(v.differenz.vd.intervall);
        EXPECT_NEAR(v.differenz.vd.intervall->first, f.unten, 1e-5);
        EXPECT_NEAR(v.differenz.vd.intervall->second, f.oben, 1e-5);
        EXPECT_EQ(v.differenz.vd.veraendert(), f.veraendert);
        // Every weight 1: the matched interval is the plain one.
        ASSERT_TRUE(v.abgeglichen.vd.intervall);
        EXPECT_NEAR(v.abgeglichen.vd.intervall->first, f.unten, 1e-5);
    }

    // A matched side whose weight rests on one vehicle (effective N just
    // above 1) has no interval; it used to make Student's t overflow.
    struct Grenzfall {
        double nA, nB;
        bool intervall;
    };
    for (const Grenzfall &f : {Grenzfall{1.0000001, 30, false}, Grenzfall{30, 1.5, false}, Grenzfall{2, 2, true},
                               Grenzfall{2, 1e9, true}}) {
        SCOPED_TRACE(testing::Message() << f.nA << " " << f.nB);
        const auto i = welchIntervall(50, 4, f.nA, 51, 9, f.nB);
        EXPECT_EQ(i.has_value(), f.intervall);
        if (i)
            EXPECT_TRUE(std::isfinite(i->first) && std::isfinite(i->second) && i->first < 1 && i->second > 1);
    }

    struct NewcombeFall {
        int xA, nA, xB, nB;
        double unten, oben;
    };
    for (const NewcombeFall &f : {NewcombeFall{48, 80, 56, 70, 0.05243, 0.33387},
                                  NewcombeFall{3, 10, 9, 10, 0.17051, 0.80902}}) {
        SCOPED_TRACE(testing::Message() << f.xA << "/" << f.nA << " " << f.xB << "/" << f.nB);
        const auto [unten, oben] = newcombeIntervall(double(f.xA) / f.nA, f.nA, double(f.xB) / f.nB, f.nB);
        EXPECT_NEAR(unten, f.unten, 1e-5);
        EXPECT_NEAR(oben, f.oben, 1e-5);
        // The same from records: x of them at 60 above A = 50, the rest at 40.
        const auto mit = [](int x, int n) {
            return seite({{0, 8, {60}, x}, {0, 9, {40}, n - x}});
        };
        const Vergleich v = vergleichen(mit(f.xA, f.nA), mit(f.xB, f.nB), 50);
        ASSERT_TRUE(v.differenz.ueberA.intervall);
        EXPECT_NEAR(v.differenz.ueberA.intervall->first, f.unten, 1e-5);
        EXPECT_NEAR(v.differenz.ueberA.intervall->second, f.oben, 1e-5);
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
            EXPECT_EQ(std::nearbyint(*k.vd * 10), *s.vdZehntel);
            ASSERT_TRUE(s.alle.perzentileHundertstel && s.alle.v85IntervallHundertstel && k.v50 && k.v85 && k.v95);
            EXPECT_EQ(std::nearbyint(*k.v50 * 100), (*s.alle.perzentileHundertstel)[1]);
            EXPECT_EQ(std::nearbyint(*k.v85 * 100), (*s.alle.perzentileHundertstel)[2]);
            EXPECT_EQ(std::nearbyint(*k.v95 * 100), (*s.alle.perzentileHundertstel)[3]);
            ASSERT_TRUE(k.v85Intervall);
            EXPECT_EQ(std::nearbyint(k.v85Intervall->first * 100), s.alle.v85IntervallHundertstel->first);
            EXPECT_EQ(std::nearbyint(k.v85Intervall->second * 100), s.alle.v85IntervallHundertstel->second);
            EXPECT_EQ(std::nearbyint(*k.ueberA.wert() * 1000), *s.uebertretungZehntel);
            EXPECT_EQ(std::nearbyint(*k.zuSchnell.wert() * 1000), *s.wirkung.zuSchnellZehntel);
            if (s.wirkung.aufLimitZehntel) {
                EXPECT_EQ(std::nearbyint(*k.aufLimit.wert() * 1000), *s.wirkung.aufLimitZehntel);
                EXPECT_EQ(std::nearbyint(*k.langsamer.wert() * 1000), *s.wirkung.langsamerZehntel);
            }
        }
    }
}

// 300 vehicles, 21 … 70 six times each (A = 50: 120 above, 40 %), against
// the same 6 km/h slower (51 … 64 above: 84, 28 %). V85: t = 255, C(v) =
// 6(v − 20), v = 63, Q = 62.5 + (255 − 252)/6 = 63.0; B 57.0. The V85
// interval is about −6 ± 1.7 and the share's about −12 ± 7.5 points: beyond
// the default margins of 1 km/h and 2 points, inside margins of 10 and 20.
TEST(Vergleich, UrteilNenntBefundRichtungUndAnteileImZahlenformatDesSystems)
{
    const std::vector<Block> bloecke = {{0, 8, von(21, 70), 6}};
    struct UrteilFall {
        const char *name;
        Regional regional;
        Vergleichsmargen margen;
        Befund befund;
        std::vector<QString> erwartet;
    };
    const std::vector<UrteilFall> faelle = {
        {"deutsch", test::deutsch(), {}, Befund::Deutlich,
         {QStringLiteral("V85: deutliche Änderung, sank von 63,0 auf 57,0 km/h (95-%-Intervall der Differenz -"),
          QStringLiteral("der Anteil über 50 km/h: deutliche Änderung, sank von 40,0 % auf 28,0 %")}},
        {"englisch", test::englisch(), {}, Befund::Deutlich,
         {QStringLiteral("sank von 63.0 auf 57.0 km/h"), QStringLiteral("sank von 40.0 % auf 28.0 %")}},
        {"weite Margen", test::deutsch(), {10, 20}, Befund::Klein,
         {QStringLiteral("V85: kleine Änderung, sank von 63,0"),
          QStringLiteral("der Anteil über 50 km/h: kleine Änderung, sank von 40,0 %")}},
    };
    for (const UrteilFall &f : faelle) {
        SCOPED_TRACE(f.name);
        const Vergleich v = vergleichen(seite(bloecke), seite(bloecke, -6), 50, f.margen);
        EXPECT_NEAR(*v.a.v85, 63, 1e-9);
        EXPECT_NEAR(*v.b.v85, 57, 1e-9);
        EXPECT_EQ(v.differenz.v85.befund(), f.befund);
        EXPECT_EQ(v.differenz.ueberA.befund(), f.befund);
        const QString urteil = vergleichUrteil(v, f.regional, QStringLiteral("km/h"));
        for (const QString &teil : f.erwartet)
            EXPECT_TRUE(urteil.contains(teil)) << urteil.toStdString();
    }
}

// A: 31 … 70 five times each, N = 200, t = 170 for V85. C(v) = 5(v − 30)
// reaches 170 at v = 64 exactly, Q = 63.5 + (170 − 165)/5 = 64.5, the class'
// upper edge. B moves k vehicles from 64 to 65: C(64) = 170 − k < 170, so
// v = 65 and Q = 64.5 + k/(5 + k): k = 2 → 64.7857 (64.79 in hundredths),
// k = 3 → 64.875 (64.88). The panel's rank rule would jump from 64 to 65.
// Either side's interval is Q(0.8005) … Q(0.8995) ≈ 62.5 … 66.5, so the
// difference's is about ± 2.8: no clear change.
TEST(Vergleich, WenigeFahrzeugeUeberDieKlassengrenzeVerschiebenV85NurWenig)
{
    const auto mitVerschoben = [](int k) {
        std::vector<int> v1;
        for (int v = 31; v <= 70; ++v)
            for (int i = 0; i < 5; ++i)
                v1.push_back(v == 64 && i < k ? 65 : v);
        return seite({{0, 8, v1}});
    };
    struct Schub {
        int k;
        double gerundet, genau;
    };
    for (const Schub &f : {Schub{2, 0.29, 2.0 / 7},
                           Schub{3, 0.38, 0.375}}) {
        SCOPED_TRACE(f.k);
        const Vergleich v = vergleichen(mitVerschoben(0), mitVerschoben(f.k), 50);
        EXPECT_NEAR(*v.a.v85, 64.5, 1e-9);
        EXPECT_NEAR(*v.differenz.v85.wert, f.gerundet, 1e-9);
        EXPECT_NEAR(*v.abgeglichen.v85.wert, f.genau, 1e-9);
        for (const Vergleichsdifferenz *d : {&v.differenz.v85, &v.abgeglichen.v85}) {
            EXPECT_LT(*d->wert, 0.5);
            EXPECT_EQ(d->befund(), Befund::KeineKlare);
        }
    }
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

// Monday to Friday are one day type, Saturday and Sunday one each: the same
// traffic at 8 o'clock on two weekdays matches in full, a Saturday against a
// Sunday does not match at all, and the verdict says why.
TEST(Vergleich, AbgleichNachTagestypUndStunde)
{
    struct Tagesfall {
        int tagA, tagB;  // 0 = Monday
        bool gemeinsam;
    };
    for (const Tagesfall &f : {Tagesfall{0, 2, true}, Tagesfall{4, 1, true}, Tagesfall{5, 5, true},
                               Tagesfall{5, 6, false}, Tagesfall{6, 0, false}}) {
        SCOPED_TRACE(testing::Message() << f.tagA << " against " << f.tagB);
        const auto a = seite({{f.tagA, 8, von(30, 69)}});
        const auto b = seite({{f.tagB, 8, von(32, 71)}});
        const Vergleich v = vergleichen(a, b, 50);
        const QString urteil = vergleichUrteil(v, test::deutsch(), QStringLiteral("km/h"));
        const Vergleichstabelle t = vergleichTabelle(v, {}, {}, test::deutsch(), QStringLiteral("km/h"));
        EXPECT_FALSE(urteil.contains(QStringLiteral("keine Messungen"))) << urteil.toStdString();
        EXPECT_EQ(urteil.contains(QStringLiteral("keine gemeinsamen Tagestyp-Stunden-Zellen")), !f.gemeinsam)
            << urteil.toStdString();
        EXPECT_EQ(t.hinweise.join(' ').contains(QStringLiteral("keine gemeinsamen Tagestyp-Stunden-Zellen")),
                  !f.gemeinsam);
        if (f.gemeinsam) {
            EXPECT_EQ(v.ausgelassenA + v.ausgelassenB, 0);
            EXPECT_NEAR(*v.abgeglichen.vd.wert, 2, 1e-9);
            EXPECT_NEAR(*v.abgeglichen.v85.wert, 2, 1e-9);
        } else {
            EXPECT_EQ(v.ausgelassenA, 40);
            EXPECT_EQ(v.ausgelassenB, 40);
            EXPECT_EQ(v.ausgelasseneZellen, 2);
            EXPECT_FALSE(v.abgeglichen.v85.wert);
        }
        // The plain figures compare either way.
        EXPECT_NEAR(*v.differenz.vd.wert, 2, 1e-9);
    }
}

// A limit lowered from 50 to 30, each side under its own. A: 21 … 70 twice
// each (N = 100), B: 11 … 60 twice. Above 50: A 40, B 20; above 30: A 80,
// B 60 — the same yardstick on both sides, −20 points each. The display's
// rows take each side's own limit: too fast A 40 % (V1 > 50), B 60 %
// (V1 > 30); braked to it (V2 = V1 − 3): A 51 … 53, 6 of 40 = 15 %, B 31 … 33,
// 6 of 60 = 10 %.
TEST(Vergleich, NeuesLimitJedeSeiteUnterIhremEigenen)
{
    const auto a = seite({{0, 8, von(21, 70), 2}});
    const auto b = seite({{0, 8, von(11, 60), 2}});
    const Vergleich v = vergleichen(a, b, 50, 30);
    EXPECT_FALSE(v.eineGrenze());
    struct Anteilfall {
        const char *name;
        const Vergleichsanteil &a, &b;
        double erwartetA, erwartetB;
    };
    for (const Anteilfall &f : {Anteilfall{"über 50", v.a.ueberA, v.b.ueberA, 0.40, 0.20},
                                Anteilfall{"über 30", v.a.ueberB, v.b.ueberB, 0.80, 0.60},
                                Anteilfall{"zu schnell", v.a.zuSchnell, v.b.zuSchnell, 0.40, 0.60},
                                Anteilfall{"auf das Limit", v.a.aufLimit, v.b.aufLimit, 0.15, 0.10}}) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(*f.a.wert(), f.erwartetA, 1e-12);
        EXPECT_NEAR(*f.b.wert(), f.erwartetB, 1e-12);
    }
    EXPECT_NEAR(*v.differenz.ueberA.wert, -0.20, 1e-12);
    EXPECT_NEAR(*v.differenz.ueberB.wert, -0.20, 1e-12);
    EXPECT_NEAR(*v.differenz.v85.wert, -10, 1e-9);

    const QString urteil = vergleichUrteil(v, test::deutsch(), QStringLiteral("km/h"));
    for (const char *teil : {"der Anteil über 50 km/h: deutliche Änderung, sank von 40,0 % auf 20,0 %",
                             "der Anteil über 30 km/h: deutliche Änderung, sank von 80,0 % auf 60,0 %"})
        EXPECT_TRUE(urteil.contains(QString::fromUtf8(teil))) << urteil.toStdString();
    const Vergleichstabelle t = vergleichTabelle(v, {}, {}, test::deutsch(), QStringLiteral("km/h"));
    const auto zeile = [&t](const char *name) {
        const auto z = std::find_if(t.zeilen.begin(), t.zeilen.end(),
                                    [name](const QStringList &r) { return r[0] == QString::fromUtf8(name); });
        return z == t.zeilen.end() ? QStringList() : *z;
    };
    EXPECT_EQ(zeile("Erlaubt (km/h)"), (QStringList{QStringLiteral("Erlaubt (km/h)"), QStringLiteral("50"),
                                                    QStringLiteral("30"), {}, {}, {}}));
    EXPECT_EQ(zeile("Anteil über 30 km/h (%)").value(5), QStringLiteral("deutliche Änderung"));
    EXPECT_EQ(zeile("Davon auf das eigene erlaubte Tempo gebremst (%)").value(2), QStringLiteral("10,0"));
    // Two flat lines, one per limit, beside both curves.
    const Diagrammbeschreibung d = vergleichDiagramm(v, QStringLiteral("km/h"));
    ASSERT_EQ(d.werte.size(), 4u);
    EXPECT_EQ(d.werte[2][50], 50.0);
    EXPECT_EQ(d.werte[3][50], 30.0);
    // One limit for both gives one yardstick and one line, as before.
    const Vergleich eins = vergleichen(a, b, 50);
    EXPECT_TRUE(eins.eineGrenze());
    EXPECT_EQ(vergleichDiagramm(eins, QStringLiteral("km/h")).werte.size(), 3u);
    EXPECT_FALSE(vergleichUrteil(eins, test::deutsch(), QStringLiteral("km/h")).contains(QStringLiteral("über 30")));
}

// An interval's end keeps its side of 0: one decimal, two where one would
// print 0,0, more where two would; halves to even throughout.
TEST(Vergleich, IntervallgrenzeBehaeltIhrVorzeichen)
{
    struct Grenze {
        double wert;
        const char *text;
    };
    for (const Grenze &f : {Grenze{-0.04, "-0,04"}, Grenze{0.04, "0,04"}, Grenze{-0.05, "-0,05"}, Grenze{0.06, "0,1"},
                            Grenze{0, "0,0"}, Grenze{-1.25, "-1,2"}, Grenze{2.35, "2,4"},
                            Grenze{0.003, "0,003"}, Grenze{-0.00042, "-0,0004"}}) {
        EXPECT_EQ(vergleichGrenze(f.wert, test::deutsch()), QString::fromUtf8(f.text)) << f.wert;
    }
    // In the table: 400 against 400 records, 10 against 8 of them above A,
    // B − A = −2/400 = −0.5 points, its interval about −2.9 … 1.8 points.
    const auto mit = [](int x) { return seite({{0, 8, {60}, x}, {0, 9, {40}, 400 - x}}); };
    const Vergleich v = vergleichen(mit(10), mit(8), 50);
    const Vergleichstabelle t = vergleichTabelle(v, {}, {}, test::deutsch(), QStringLiteral("km/h"));
    const auto zeile = std::find_if(t.zeilen.begin(), t.zeilen.end(), [](const QStringList &z) {
        return z[0].startsWith(QStringLiteral("Anteil über 50"));
    });
    ASSERT_NE(zeile, t.zeilen.end());
    EXPECT_EQ((*zeile)[3], QStringLiteral("-0,5"));
    EXPECT_EQ((*zeile)[5], QStringLiteral("keine klare Änderung"));
    const auto vd = std::find_if(t.zeilen.begin(), t.zeilen.end(),
                                 [](const QStringList &z) { return z[0].startsWith(QStringLiteral("Vd")); });
    EXPECT_EQ((*vd)[5], QStringLiteral("keine klare Änderung (ergänzend)"));
}

}  // namespace

namespace {

// One absurd reading on one side does not stretch the comparison chart's
// speed axis: it ends at the next multiple of 10 above the higher V99.9.
TEST(VergleichDiagramm, AchseEndetUeberV999)
{
    // 2000 vehicles at 40 … 79 (V99.9 is 79 on both sides), B with one at 249.
    const std::vector<Datensatz> a = seite({{0, 8, von(40, 79), 50}});
    std::vector<Datensatz> b = a;
    b.push_back(Datensatz::plus(kMontag, 9 * 60, 249, 240));
    const Diagrammbeschreibung d = vergleichDiagramm(vergleichen(a, b, 50), QStringLiteral("km/h"));
    ASSERT_TRUE(d.wertobergrenze);
    EXPECT_EQ(*d.wertobergrenze, 80);
    // Without records there is no axis to cut.
    EXPECT_FALSE(vergleichDiagramm(vergleichen({}, {}, 50), QStringLiteral("km/h")).wertobergrenze);
}

}  // namespace
