#include "standortanalyse.h"

#include "datentabelle.h"
#include "kalender.h"
#include "kodieren.h"
#include "runden.h"
#include "standort_json.h"
#include "statistik.h"

#include "../core/test_hilfen.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>

namespace {

using namespace tvd;
using test::minute;
using test::tag;

// 2 March 2020 was a Monday.
const int32_t kMontag = tag(2020, 3, 2);

// The same records serve as the filtered table and as the whole file, in a single run. Tests in
// which the two differ call standortAnalysieren themselves. A caller that omits erlaubt measures
// against 250.
Standortanalyse analyse(const std::vector<Datensatz> &zeilen, int64_t erlaubt = 250)
{
    return standortAnalysieren(zeilen, erlaubt, zeilen, {Messlauf{kMontag, 0, static_cast<int>(zeilen.size())}});
}

// "+" records on Monday from 08:00, a minute apart, with these V1 (V2 = V1).
std::vector<Datensatz> mitV1(const std::vector<int> &v1)
{
    // The speeds are cast to 8 bits, so a value above 255 would wrap around unnoticed.
    std::vector<Datensatz> d;
    int m = minute(8, 0);
    for (const int v : v1) {
        d.push_back(Datensatz::plus(kMontag, m, static_cast<uint8_t>(v), static_cast<uint8_t>(v)));
        // Keeps the minute within 0 to 1439. The date does not move on, so after 960 records the
        // times start again at 00:00 of the same Monday.
        m = (m + 1) % 1440;
    }
    return d;
}

struct Paar {
    int v1;
    // Any negative value makes a "-" record; a real V2 therefore has to be 0 or more.
    int v2;  // -1: a "-" record without V2
    int stunde = 8;
};

// The minute comes from the position in the whole list, not within the hour: the third pair gets
// minute 2 even if it is the first in hour 9. The remainder by 60 keeps longer lists inside the
// hour they ask for.
std::vector<Datensatz> mitPaaren(const std::vector<Paar> &paare)
{
    std::vector<Datensatz> d;
    int m = 0;
    for (const Paar &p : paare) {
        const int min = p.stunde * 60 + (m++ % 60);
        d.push_back(p.v2 < 0 ? Datensatz::minus(kMontag, min, static_cast<uint8_t>(p.v1))
                             : Datensatz::plus(kMontag, min, static_cast<uint8_t>(p.v1), static_cast<uint8_t>(p.v2)));
    }
    return d;
}

Standortanalyse analyse(const std::vector<Datensatz> &zeilen, const Analyseoptionen &optionen)
{
    return standortAnalysieren(zeilen, optionen, zeilen, {Messlauf{kMontag, 0, static_cast<int>(zeilen.size())}});
}

Datensatz plusSatz(int32_t t, int min, int v1, int v2)
{
    return Datensatz::plus(t, min, static_cast<uint8_t>(v1), static_cast<uint8_t>(v2));
}

Datensatz minusSatz(int32_t t, int min, int v1)
{
    return Datensatz::minus(t, min, static_cast<uint8_t>(v1));
}

// Every figure of the analysis but the data quality, as text: two analyses
// that agree on it agree on every figure, and a difference shows in the diff.
template <typename... T>
std::string felder(const T &...werte)
{
    return ((::testing::PrintToString(werte) + " ") + ...);
}

std::string alsText(const Geschwindigkeiten &g)
{
    std::string s = felder(g.anzahl, g.vdZehntel, g.sdZehntel, g.v15, g.v50, g.v85, g.v95, g.v999, g.vmax,
                           g.perzentileHundertstel, g.v85IntervallHundertstel, g.mittelUeberAZehntel);
    for (const auto &u : g.ueberschreitung)
        s += felder(u.anzahl, u.anteilZehntel);
    return s;
}

std::string alsText(const Standortanalyse &a)
{
    std::string s = felder(a.erlaubt, a.anzahl, a.von, a.bis, a.vdZehntel, a.v15, a.v50, a.v85, a.v95, a.vmax,
                           a.v85Intervall, a.kleineStichprobe, a.tageMitDaten, a.bussgeldklassen,
                           a.tageJeWochentag, a.uebertretungZehntel)
                    + "\nalle " + alsText(a.alle) + "\n";
    if (a.jeRichtung)
        s += "plus " + alsText((*a.jeRichtung)[0]) + "\nminus " + alsText((*a.jeRichtung)[1]) + "\n";
    const auto &vm = a.verkehrsmenge;
    s += felder(vm.vollstaendigeTage, vm.dtvZehntel, vm.dtvWerktageZehntel, vm.dtvWochenendeZehntel,
                vm.spitzenstunde.has_value());
    if (vm.spitzenstunde)
        s += felder(vm.spitzenstunde->stunde, vm.spitzenstunde->mittelZehntel);
    for (const auto &h : a.hoechste)
        s += "\nhoechste " + felder(h.zeitpunkt, h.v1, h.v2, h.minus);
    if (a.pace)
        s += "\npace " + felder(a.pace->von, a.pace->anzahl, a.pace->anteilZehntel);
    const auto &w = a.wirkung;
    s += "\nwirkung "
         + felder(w.anzahl, w.zuSchnellZehntel, w.aufLimitZehntel, w.langsamerZehntel, w.reduktionZuSchnellZehntel,
                  w.reduktionUebrigeZehntel, w.klassen, w.aufLimitJeStundeZehntel, w.langsamer3Zehntel,
                  w.nettoreduktion.has_value());
    if (w.nettoreduktion)
        s += felder(w.nettoreduktion->wertZehntel, w.nettoreduktion->intervallZehntel);
    for (const auto &t : w.jeTag)
        s += "\ntag " + felder(t.tag, t.zuSchnell, t.aufLimitZehntel);
    for (size_t t = 0; t < 7; ++t) {
        for (size_t h = 0; h < 24; ++h) {
            const auto &z = a.wocheStunde[t][h];
            if (z.anzahl > 0)
                s += "\nzelle " + felder(t, h, z.anzahl, z.v85, z.uebertretungZehntel);
        }
    }
    return s;
}

// The sizes sit on both sides of two limits: the interval first appears at 20 records, and the
// warning about a small sample goes away at 100.
TEST(Standortanalyse, PerzentileIntervallUndWarnungUmN20UndN100)
{
    struct Fall {
        int n;
        int v15, v50, v85, v95;       // ranks: the k-th smallest V1
        // Positions in the sorted speeds as well, turned into speeds further down.
        std::optional<std::pair<int, int>> intervall;  // ranks
        bool warnung;
    };
    // V1 = 2 × rank, shuffled: a rank off by one shows as a value off by two.
    // N = 19: 0.85 × 19 = 16.15; N = 99: 9.5 → 10 and 49.5 → 50, halves to even.
    for (const Fall &f : {Fall{19, 3, 10, 16, 18, std::nullopt, true},
                          Fall{20, 3, 10, 17, 19, std::pair{13, 20}, true},
                          Fall{99, 15, 50, 84, 94, std::pair{77, 92}, true},
                          Fall{100, 15, 50, 85, 95, std::pair{78, 92}, false}}) {
        std::vector<int> v1;
        // The largest speed is 2 × 100 = 200. Sizes above 127 would no longer fit the 8 bits of
        // V1.
        for (int k = 1; k <= f.n; ++k)
            v1.push_back(2 * k);
        // Seeded with N, so a failing run can be repeated. The records arrive unsorted, so the
        // ranks hold only if the analysis orders the speeds itself.
        std::shuffle(v1.begin(), v1.end(), std::mt19937(f.n));
        const Standortanalyse a = analyse(mitV1(v1));
        EXPECT_EQ(a.anzahl, f.n);
        EXPECT_EQ(a.v15, 2 * f.v15) << "N = " << f.n;
        EXPECT_EQ(a.v50, 2 * f.v50) << "N = " << f.n;
        EXPECT_EQ(a.v85, 2 * f.v85) << "N = " << f.n;
        EXPECT_EQ(a.v95, 2 * f.v95) << "N = " << f.n;
        EXPECT_EQ(a.vmax, 2 * f.n);
        // Ranks 13 and 20 become the speeds 26 and 40. A case without an interval stays empty, so
        // comparing the optionals also checks that none was given.
        const std::optional<std::pair<int, int>> intervall =
            f.intervall ? std::optional(std::pair{2 * f.intervall->first, 2 * f.intervall->second}) : std::nullopt;
        EXPECT_EQ(a.v85Intervall, intervall) << "N = " << f.n;
        EXPECT_EQ(a.kleineStichprobe, f.warnung) << "N = " << f.n;
    }
}

// Tests the ranks without any records. For N = 21 the limits are about 17.85 ± 3.21, so 14.64 goes
// down to 14, and 21.06 would go up to 22 but is cut to 21, the last rank there is.
TEST(Standortanalyse, IntervallRaengeSindAbgerundetUndAufgerundetUndBleibenInDerTabelle)
{
    struct Fall {
        int64_t n, unten, oben;
    };
    // m ± h: N = 20 gives 13.87 and 20.13 (cut to N); N = 100 gives 78.0014 and 91.9986;
    // N = 1000 gives 827.87 and 872.13.
    for (const Fall &f : {Fall{20, 13, 20}, Fall{21, 14, 21}, Fall{100, 78, 92}, Fall{1000, 827, 873}})
        EXPECT_EQ(v85IntervallRaenge(f.n), (std::pair{f.unten, f.oben})) << "N = " << f.n;
}

// A band covers ten speeds, von to von + 9, both included. With 5, 5, 14, 20, 29 and 77, the band
// 5 to 14 holds three of six, which is 500 tenths; a start at 6 would already lose both fives.
TEST(Standortanalyse, PaceNimmtBeiGleichstandDasNiedrigsteBand)
{
    struct Fall {
        std::vector<int> v1;
        int von;
        int64_t anzahl;
        int64_t anteilZehntel;
    };
    for (const Fall &f : {
             // 10 … 19 and 30 … 39 both hold two.
             Fall{{10, 19, 30, 39}, 10, 2, 500},
             // Overlapping bands 0 … 9 and 1 … 10 both hold two.
             Fall{{0, 9, 10}, 0, 2, 667},
             // One speed: every band from 41 holds it.
             Fall{{50}, 41, 1, 1000},
             Fall{{5, 5, 14, 20, 29, 77}, 5, 3, 500},
             // At the top of the scale the band ends at 255.
             Fall{{255, 250, 246, 10}, 246, 3, 750},
         }) {
        const Standortanalyse a = analyse(mitV1(f.v1));
        // ASSERT, because the lines below dereference the band and an empty optional would be
        // undefined behaviour.
        ASSERT_TRUE(a.pace.has_value());
        EXPECT_EQ(a.pace->von, f.von) << ::testing::PrintToString(f.v1);
        EXPECT_EQ(a.pace->bis, f.von + 9);
        EXPECT_EQ(a.pace->anzahl, f.anzahl) << ::testing::PrintToString(f.v1);
        EXPECT_EQ(a.pace->anteilZehntel, f.anteilZehntel) << ::testing::PrintToString(f.v1);
    }
}

// Shares are rounded once, straight from the counts to tenths of a percent. Values ending exactly
// in a half tell half-to-even from the usual rounding: 62.5 tenths becomes 62, where rounding up
// would give 63.
TEST(Standortanalyse, AnteileUndMittelAufEineStelleHalbeZurGeraden)
{
    struct Fall {
        std::vector<int> v1;
        int64_t erlaubt;
        int64_t uebertretung;  // tenths of a percent
        int64_t vd;            // tenths
    };
    for (const Fall &f : {
             // 1 of 8 = 12.5 % exactly; mean 50.125 → 50.1.
             Fall{{51, 50, 50, 50, 50, 50, 50, 50}, 50, 125, 501},
             // 1 of 16 = 6.25 % → 6.2; mean 50.0625 → 50.1.
             Fall{{51, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 50, 62, 501},
             // 3 of 16 = 18.75 % → 18.8; mean 50.1875 → 50.2.
             Fall{{51, 51, 51, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}, 50, 188, 502},
             // 2 of 3 = 66.67 % → 66.7; mean 10.5 stays.
             Fall{{10, 11, 11}, 10, 667, 107},
             // 1 and 2: mean 1.5; 0 and 1: 0.5 stays a half in tenths.
             Fall{{1, 2}, 1, 500, 15},
             // A equal to V1 is not above it.
             Fall{{60, 60}, 60, 0, 600},
         }) {
        const Standortanalyse a = analyse(mitV1(f.v1), f.erlaubt);
        EXPECT_EQ(a.uebertretungZehntel, f.uebertretung) << ::testing::PrintToString(f.v1);
        // The mean follows the same rule: 10, 11 and 11 add up to 32, which is 106.67 tenths and
        // so 107.
        EXPECT_EQ(a.vdZehntel, f.vd) << ::testing::PrintToString(f.v1);
    }
}

// Traced for "62,5", read as 62: V1 63, 64 and 70 are above it, three of four or 750. Of those
// three only the V2 of 60 is at or below 62, one in three or 333. With "63,5", read as 64, only V1
// 70 is above, and its V2 of 64 just reaches the limit, which gives 1000.
TEST(Standortanalyse, ErlaubteGeschwindigkeitAlsDezimalzahlGiltWieImStatistikfeld)
{
    // 62,5 reads as 62 and 63,5 as 64 (halves to even): V1 63 is above both,
    // V1 64 only above 62; a V2 of 64 reaches the limit only at 64.
    const std::vector<Datensatz> d = mitPaaren({{62, 60}, {63, 60}, {64, 64}, {70, 64}});
    struct Fall {
        const char *text;
        int64_t ueber;       // tenths of a percent
        int64_t aufLimit;    // tenths of a percent of the too fast
    };
    for (const Fall &f : {Fall{"62,5", 750, 333}, Fall{"63,5", 250, 1000}, Fall{"62", 750, 333}}) {
        // Reads the text with the German settings, where the comma is the decimal sign, so the
        // rounding under test happens here and not in the analysis.
        const auto erlaubt = test::deutsch().ganzzahlLesen(QString::fromUtf8(f.text));
        ASSERT_TRUE(erlaubt.has_value());
        const Standortanalyse a = analyse(d, *erlaubt);
        EXPECT_EQ(a.uebertretungZehntel, f.ueber) << f.text;
        EXPECT_EQ(a.wirkung.zuSchnellZehntel, f.ueber) << f.text;
        EXPECT_EQ(a.wirkung.aufLimitZehntel, f.aufLimit) << f.text;
        // The panel's share counts the same vehicles.
        std::array<int64_t, 256> h{};
        // V1 has 8 bits, so it can index the 256 counters without a range check.
        for (const Datensatz &x : d)
            ++h[x.v1];
        // This function gives whole percent, so the expected tenths are reduced first: 750 becomes
        // 75. The 4 is the number of records in d and has to change with them.
        EXPECT_EQ(uebertretungAusHaeufigkeit(h, 4, *erlaubt), rundeHalbGerade(f.ueber, 10)) << f.text;
    }
}

// "Too fast" means V1 above the limit, "at the limit" means V2 no higher than it, and a reduction
// is V1 − V2, so speeding up counts as negative. The means keep those negative values.
TEST(Standortanalyse, WirkungDerAnzeige)
{
    // A = 50. Too fast on arrival: four, in hours 8 and 9; the others below.
    const std::vector<Datensatz> d = mitPaaren({
        {60, 48, 8},  // slowed to the limit, by 12
        {70, 65, 8},  // slowed, by 5
        {55, 58, 9},  // faster, by 3
        {52, 52, 9},  // kept its speed
        {40, 30, 10}, // 10
        {45, 51, 10}, // -6
        {30, 10, 10}, // 20
        {50, 47, 10}, // at the limit is not too fast: 3
        {80, -1, 8},  // no V2: not approaching the display
    });
    const Standortanalyse a = analyse(d, 50);
    const Standortanalyse::Wirkung &w = a.wirkung;
    EXPECT_EQ(w.anzahl, 8);
    EXPECT_EQ(w.zuSchnellZehntel, 500);
    // Of the four that were too fast only the one going from 60 to 48 ends at or below 50. The one
    // from 70 to 65 is slower but still above, so it counts only in the next figure.
    EXPECT_EQ(w.aufLimitZehntel, 250);
    EXPECT_EQ(w.langsamerZehntel, 500);
    // 12 + 5 − 3 + 0 = 14 over four vehicles is 3.5. For the others 10 − 6 + 20 + 3 = 27 over four
    // is 67.5 tenths, and the half goes to the even 68.
    EXPECT_EQ(w.reduktionZuSchnellZehntel, 35);  // 14 / 4
    EXPECT_EQ(w.reduktionUebrigeZehntel, 68);    // 27 / 4 = 6.75
    // From faster to slower: −6, −3, 0, 3 and 5 fall into one class each, 10 and 12 share the
    // sixth, and 20 is in the last. The sum is 8, the number of vehicles with a V2.
    EXPECT_EQ(w.klassen, (std::array<int64_t, 7>{1, 1, 1, 1, 1, 2, 1}));
    // Hour 9 has two vehicles that were too fast and none that reached the limit, so it is a real
    // 0. Hour 10 had nobody too fast, so it has no value at all, like the hours without records.
    for (size_t s = 0; s < 24; ++s) {
        const std::optional<int64_t> erwartet = s == 8 ? std::optional<int64_t>(500)
                                                : s == 9 ? std::optional<int64_t>(0)
                                                         : std::nullopt;
        EXPECT_EQ(w.aufLimitJeStundeZehntel[s], erwartet) << "hour " << s;
    }
    // The "-" record counts for the speeds all the same.
    EXPECT_EQ(a.anzahl, 9);
    EXPECT_EQ(a.vmax, 80);
}

// The classes by V1 − V2: up to −5, −4 to −1, 0, 1 to 4, 5 to 9, 10 to 14, and 15 or more. Each
// limit is tried from both sides.
TEST(Standortanalyse, ReduktionsklassenAnIhrenGrenzen)
{
    struct Fall {
        int differenz;
        size_t klasse;
    };
    for (const Fall &f : {Fall{-200, 0}, Fall{-5, 0}, Fall{-4, 1}, Fall{-1, 1}, Fall{0, 2}, Fall{1, 3}, Fall{4, 3},
                          Fall{5, 4}, Fall{9, 4}, Fall{10, 5}, Fall{14, 5}, Fall{15, 6}, Fall{200, 6}}) {
        // Two starting speeds keep V2 within 8 bits and out of the negative values that would make
        // a "-" record: 220 − 200 = 20 and 20 + 200 = 220.
        const int v1 = f.differenz >= 0 ? 220 : 20;
        const Standortanalyse a = analyse(mitPaaren({{v1, v1 - f.differenz}}));
        std::array<int64_t, 7> erwartet{};
        // Exactly one class may be set, so a pair counted twice or in a neighbouring class fails
        // too.
        erwartet[f.klasse] = 1;
        EXPECT_EQ(a.wirkung.klassen, erwartet) << "V1 - V2 = " << f.differenz;
    }
}

TEST(Standortanalyse, OhneV2GibtEsKeineWirkung)
{
    const Standortanalyse a = analyse(mitPaaren({{60, -1}, {70, -1}, {40, -1}}), 50);
    const Standortanalyse::Wirkung &w = a.wirkung;
    EXPECT_EQ(w.anzahl, 0);
    // Joining the optionals with || tests whether a value is there, not whether it is non-zero: a
    // share of 0 would also fail here, as it should.
    EXPECT_FALSE(w.zuSchnellZehntel || w.aufLimitZehntel || w.langsamerZehntel || w.reduktionZuSchnellZehntel
                 || w.reduktionUebrigeZehntel);
    EXPECT_EQ(w.klassen, (std::array<int64_t, 7>{}));
    for (const auto &s : w.aufLimitJeStundeZehntel)
        EXPECT_FALSE(s.has_value());
    // The speeds come from V1 all the same.
    EXPECT_EQ(a.uebertretungZehntel, 667);
    EXPECT_EQ(a.vmax, 70);
}

TEST(Standortanalyse, OhneZuSchnelleFehlenNurDerenAnteile)
{
    const Standortanalyse a = analyse(mitPaaren({{40, 30}, {45, 45}}), 50);
    // The share of those too fast is a true 0, since it divides by the two vehicles with a V2. The
    // figures below would divide by the number of those too fast, which is zero, so they stay
    // empty.
    EXPECT_EQ(a.wirkung.zuSchnellZehntel, 0);
    EXPECT_FALSE(a.wirkung.aufLimitZehntel.has_value());
    EXPECT_FALSE(a.wirkung.langsamerZehntel.has_value());
    EXPECT_FALSE(a.wirkung.reduktionZuSchnellZehntel.has_value());
    // Reductions of 10 and 0 give a mean of 5.0.
    EXPECT_EQ(a.wirkung.reduktionUebrigeZehntel, 50);
}

// No division by the number of records may take place here. The counts are 0 and the figures
// empty, and having no records still counts as a small sample.
TEST(Standortanalyse, LeereTabelleHatKeineWerte)
{
    const Standortanalyse a = standortAnalysieren({}, 50, {}, {});
    EXPECT_EQ(a.anzahl, 0);
    EXPECT_FALSE(a.vdZehntel || a.v15 || a.v50 || a.v85 || a.v95 || a.vmax || a.v85Intervall || a.pace
                 || a.uebertretungZehntel || a.von);
    EXPECT_TRUE(a.kleineStichprobe);
    // The cells of the week exist even without records; only their share is missing.
    EXPECT_EQ(a.wocheStunde[0][0].anzahl, 0);
    EXPECT_FALSE(a.wocheStunde[0][0].uebertretungZehntel.has_value());
}

// The first index is the weekday with Monday as 0, the second the hour. A cell shows its V85 from
// ten records on, while its share needs only one.
TEST(Standortanalyse, WochentagMalStundeMontagZuerst)
{
    // Monday 08:xx: 9 records, too few for a V85; Sunday 23:xx: 10 records;
    // Wednesday 00:xx: one.
    std::vector<Datensatz> d;
    for (int i = 0; i < 9; ++i)
        d.push_back(Datensatz::plus(kMontag, minute(8, i), static_cast<uint8_t>(40 + i), 0));
    // These are "-" records, so the cells count by V1 whatever the direction. The speeds run from
    // 60 down to 51, and with a limit of 51 nine of the ten are above it.
    for (int i = 0; i < 10; ++i)
        d.push_back(Datensatz::minus(kMontag + 6, minute(23, 50 + i), static_cast<uint8_t>(60 - i)));
    // Appended last although Wednesday lies before Sunday, so the first and last moments below
    // cannot simply be read off the ends of the list.
    d.push_back(Datensatz::plus(kMontag + 2, minute(0, 0), 90, 0));
    const Standortanalyse a = analyse(d, 51);
    const auto &montag8 = a.wocheStunde[0][8];
    EXPECT_EQ(montag8.anzahl, 9);
    EXPECT_FALSE(montag8.v85.has_value());
    EXPECT_EQ(montag8.uebertretungZehntel, 0);
    const auto &sonntag23 = a.wocheStunde[6][23];
    EXPECT_EQ(sonntag23.anzahl, 10);
    EXPECT_EQ(sonntag23.v85, 58);  // V1 51 … 60, rank 8 (8.5 to even)
    EXPECT_EQ(sonntag23.uebertretungZehntel, 900);
    EXPECT_EQ(a.wocheStunde[2][0].anzahl, 1);
    EXPECT_EQ(a.wocheStunde[2][0].uebertretungZehntel, 1000);
    // 9 + 10 + 1 records: the sum over all 7 × 24 cells shows that none was dropped or counted
    // twice.
    int64_t summe = 0;
    for (const auto &tag : a.wocheStunde) {
        for (const auto &z : tag) {
            summe += z.anzahl;
            if (z.anzahl == 0) {
                EXPECT_FALSE(z.uebertretungZehntel.has_value());
            }
        }
    }
    EXPECT_EQ(summe, 20);
    // Moments are minutes counted as day × 1440 + minute of the day. The day is widened to 64 bits
    // before it is multiplied, as the product may not fit into 32.
    EXPECT_EQ(a.von, int64_t{kMontag} * 1440 + minute(8, 0));
    EXPECT_EQ(a.bis, int64_t{kMontag + 6} * 1440 + minute(23, 59));
}

// The records and runs a file of these runs decodes to; each run is its start
// and the minute offsets of its records.
struct Lauf {
    int jahr, monat, tag, stunde, min;
    // Counted from the run's start, not from the record before. They may go down, which makes time
    // run backwards, and an empty list gives a run without records.
    std::vector<int> offsets;
};

// Goes through the writer and the decoder, so the run limits are those a real file yields. The
// speeds are the same throughout, as the tests that use this look at times only.
EntpackErgebnis datei(const std::vector<Lauf> &laeufe)
{
    TvdSchreiber s;
    for (const Lauf &l : laeufe) {
        s.start(l.jahr, l.monat, l.tag, l.stunde, l.min);
        for (const int o : l.offsets)
            s.messung(o, 50, 45);
    }
    return entpacken(s.bytes());
}

// In the second case the sorted times are 08:00, 10:00, 10:59, 13:00 and 00:40. From 08:00 to
// 10:00 is exactly 120 minutes and no gap; 10:59 to 13:00 is 121 and is one. Read in file order,
// 08:00 to 13:00 would be reported instead.
TEST(Standortanalyse, LueckenUeberZweiStundenInZeitfolge)
{
    struct Fall {
        std::vector<Lauf> laeufe;
        std::vector<std::pair<const char *, const char *>> luecken;
    };
    for (const Fall &f : {
             // Exactly 2 h is no gap, 2 h 1 min is one.
             Fall{{{2020, 3, 2, 8, 0, {0, 120, 241}}}, {{"2020-03-02T10:00", "2020-03-02T12:01"}}},
             // In date-and-time order, not file order: the second run fills the
             // first one's pause, and the pause across midnight counts.
             Fall{{{2020, 3, 2, 8, 0, {0, 300, 1000}}, {2020, 3, 2, 10, 0, {0, 59}}},
                  {{"2020-03-02T10:59", "2020-03-02T13:00"}, {"2020-03-02T13:00", "2020-03-03T00:40"}}},
             Fall{{{2020, 3, 2, 23, 0, {0, 121}}}, {{"2020-03-02T23:00", "2020-03-03T01:01"}}},
             // A few records decades apart, out of order.
             Fall{{{2020, 3, 2, 8, 0, {0}}, {1935, 1, 1, 0, 0, {0, 250, 100}}},
                  {{"1935-01-01T01:40", "1935-01-01T04:10"}, {"1935-01-01T04:10", "2020-03-02T08:00"}}},
         }) {
        const EntpackErgebnis e = datei(f.laeufe);
        const Standortanalyse::Datenqualitaet q = datenqualitaetPruefen(e.datensaetze, e.laeufe);
        // Both sides are turned into text, so a failure prints dates and times instead of minute
        // counts.
        QStringList ist, soll;
        for (const auto &l : q.luecken)
            ist << isoMoment(l.von) + QLatin1Char('/') + isoMoment(l.bis);
        for (const auto &[von, bis] : f.luecken)
            soll << QLatin1String(von) + QLatin1Char('/') + QLatin1String(bis);
        EXPECT_EQ(ist, soll);
    }
}

// Each record is compared with the one before it in the same run. The numbers start at 1 and the
// records are counted through the file: runs 1 and 2 hold seven, run 3 none, so the second record
// of run 4 is number 9. The empty run keeps its own number.
TEST(Standortanalyse, ZeitRueckwaertsZaehltNurInnerhalbEinesLaufs)
{
    // Run 1 goes back from 08:10 to 08:05 (record 3). Run 2 starts an hour
    // before run 1 ended, which is a new start, not an error; equal times are
    // not backwards. Run 3 has no records; run 4 starts a day earlier again,
    // and its time goes back at its second record (record 9 of the file).
    const EntpackErgebnis e = datei({{2020, 3, 2, 8, 0, {0, 10, 5, 20}},
                                     {2020, 3, 2, 7, 0, {0, 30, 30}},
                                     {2020, 3, 1, 9, 0, {}},
                                     {2020, 3, 1, 10, 0, {5, 2, 9}}});
    ASSERT_EQ(e.laeufe.size(), 4u);
    const Standortanalyse::Datenqualitaet q = datenqualitaetPruefen(e.datensaetze, e.laeufe);
    // ASSERT, as the entries are read by index right after.
    ASSERT_EQ(q.ruecksprunge.size(), 2u);
    EXPECT_EQ(q.ruecksprunge[0].lauf, 1);
    EXPECT_EQ(q.ruecksprunge[0].datensatz, 3);
    EXPECT_EQ(q.ruecksprunge[1].lauf, 4);
    EXPECT_EQ(q.ruecksprunge[1].datensatz, 9);
    EXPECT_EQ(q.laeufe.size(), 4u);
}

// Gives different lists for the table and the file, so a quality figure taken from the filtered
// records would come out as 0.
TEST(Standortanalyse, DatenqualitaetGiltDerGanzenDateiNichtDemFilter)
{
    std::vector<Datensatz> alle = mitPaaren({{255, 200}, {30, 51}, {30, 50}, {255, -1}, {40, 90}, {20, -1}});
    // Only the third record, 30 → 50, which lies exactly on the limit of V1 + 20 and does not
    // count.
    const std::vector<Datensatz> gefiltert(alle.begin() + 2, alle.begin() + 3);
    const Standortanalyse a =
        standortAnalysieren(gefiltert, 50, alle, {Messlauf{kMontag, 0, static_cast<int>(alle.size())}});
    EXPECT_EQ(a.anzahl, 1);
    EXPECT_EQ(a.qualitaet.amAnschlag, 2);       // the "-" record too
    EXPECT_EQ(a.qualitaet.v2UeberV1Plus20, 2);  // 30 → 51 and 40 → 90, not 30 → 50
}

// The analysis and the statistics panel compute the same figures separately; this keeps them from
// drifting apart. The sizes include 1 and those around the limits for small samples.
TEST(Standortanalyse, StimmtMitDemStatistikfeldUeberein)
{
    // A fixed seed makes a failure repeatable. The expected values do not rest on the numbers
    // drawn, since both sides get the same records.
    std::mt19937 zufall(7);
    std::normal_distribution<double> tempo(52, 9);
    for (const int n : {1, 2, 7, 19, 20, 100, 4999}) {
        std::vector<Datensatz> d;
        for (int i = 0; i < n; ++i) {
            // The normal distribution has no bounds, so the speed is limited before it is cast to
            // 8 bits, where it would otherwise wrap around.
            const int v1 = std::clamp(static_cast<int>(tempo(zufall)), 0, 255);
            const int32_t t = kMontag + i / 700;
            // Every third record is a "-" without V2, so a mean or percentile that skipped those
            // would differ from the panel.
            d.push_back(i % 3 == 0 ? Datensatz::minus(t, (i * 2) % 1440, static_cast<uint8_t>(v1))
                                   : Datensatz::plus(t, (i * 2) % 1440, static_cast<uint8_t>(v1),
                                                     static_cast<uint8_t>(std::max(v1 - 4, 0))));
        }
        Datentabelle tabelle = test::tabelleAus(d);
        const StatistikErgebnis s =
            Statistik(tabelle, 85, QStringLiteral("50"), test::deutsch(), [] { return true; });
        const Standortanalyse a = analyse(d, 50);
        // Has to hold before the optionals are dereferenced below.
        ASSERT_TRUE(a.vdZehntel && a.v85 && a.vmax);
        // The panel's results are text with a decimal comma, so the analysis is formatted the same
        // way and the comparison includes the rounding.
        EXPECT_EQ(zehntelFormatieren(*a.vdZehntel, QLatin1Char(',')), s.vd) << "N = " << n;
        EXPECT_EQ(QString::number(*a.v85), s.v85) << "N = " << n;
        EXPECT_EQ(QString::number(*a.vmax), s.vmax) << "N = " << n;
        EXPECT_EQ(QString::number(a.anzahl), s.anzdFzge);
    }
}

TEST(Standortanalyse, InterpoliertesPerzentilAufZweiWerten)
{
    // One record at 50 and three at 60: 50 covers t in [0, 1], 60 covers [1, 4].
    std::array<int64_t, 256> h{};
    h[50] = 1;
    h[60] = 3;
    struct Fall {
        double p;
        int64_t hundertstel;
    };
    for (const Fall &f : {
             // t = 0: the lower edge of the smallest speed held, not of 0 km/h.
             Fall{0.0, 4950}, Fall{-0.1, 4950},
             // t = 0.8: 49.5 + 0.8 / 1.
             Fall{0.2, 5030},
             // t = 1 = C(50): still 50, at its upper edge.
             Fall{0.25, 5050},
             // t = 2: 59.5 + (2 − 1) / 3 = 59.833.
             Fall{0.5, 5983},
             // t = 3.4: 59.5 + 2.4 / 3 = 60.3.
             Fall{0.85, 6030},
             // t = 4: the upper edge of the largest speed.
             Fall{1.0, 6050}, Fall{1.2, 6050},
         })
        EXPECT_EQ(interpoliertesPerzentilHundertstel(h, 4, f.p), f.hundertstel) << "p = " << f.p;
}

TEST(Standortanalyse, InterpoliertePerzentileGenauAufHundertstelHalbeZurGeraden)
{
    struct Fall {
        std::vector<std::pair<int, int>> werte;  // V1, how many
        std::array<int64_t, 4> hundertstel;      // Q(0.15), Q(0.5), Q(0.85), Q(0.95)
        std::optional<std::pair<int64_t, int64_t>> intervall;
    };
    for (const Fall &f : {
             // N = 33. t = 4.95: 35.5 + 4.95 / 20 = 35.7475; t = 16.5: 35.5 + 0.825 =
             // 36.325, exactly a half hundredth, to even 36.32; t = 28.05: 91.5 +
             // 8.05 / 13 = 92.119; t = 31.35: 91.5 + 11.35 / 13 = 92.373. Interval:
             // p = 0.85 ∓ 0.1218, t = 24.030 and 32.070, 91.5 + 4.030 / 13 = 91.810 and
             // 91.5 + 12.070 / 13 = 92.428.
             Fall{{{36, 20}, {92, 13}}, {3575, 3632, 9212, 9237}, std::pair<int64_t, int64_t>{9181, 9243}},
             // N = 37. t = 5.55: 1.5 + 5.55 / 10 = 2.055, to even 2.06; t = 18.5:
             // 118.5 + 8.5 / 27 = 118.815; t = 31.45: 118.5 + 21.45 / 27 = 119.294;
             // t = 35.15: 118.5 + 25.15 / 27 = 119.431. Interval: p = 0.85 ∓ 0.1151,
             // t = 27.193 and 35.707, 118.5 + 17.193 / 27 = 119.137 and 118.5 + 25.707 /
             // 27 = 119.452.
             Fall{{{2, 10}, {119, 27}}, {206, 11881, 11929, 11943}, std::pair<int64_t, int64_t>{11914, 11945}},
             // N = 19 has no interval.
             Fall{{{50, 19}}, {4965, 5000, 5035, 5045}, {}},
             // N = 20: p = 0.85 ∓ 1.96·√(0.1275 / 20) = 0.6935 and 1.0065, cut to 1:
             // 49.5 + 0.6935 and the upper edge 50.5.
             Fall{{{50, 20}}, {4965, 5000, 5035, 5045}, std::pair<int64_t, int64_t>{5019, 5050}},
             // The lower end falls on 60: t = 0.6935 × 20 = 13.87, 59.5 + 3.87 / 10.
             Fall{{{50, 10}, {60, 10}}, {4980, 5050, 6020, 6040}, std::pair<int64_t, int64_t>{5989, 6050}},
             // N = 40000 on one speed: p = 0.85 ∓ 0.0035, Q = 50.3465 and 50.3535, both
             // nearest 50.35; rounded outwards the interval keeps a width.
             Fall{{{50, 40000}}, {4965, 5000, 5035, 5045}, std::pair<int64_t, int64_t>{5034, 5036}},
         }) {
        std::vector<int> v1;
        for (const auto &[v, k] : f.werte)
            v1.insert(v1.end(), static_cast<size_t>(k), v);
        const Geschwindigkeiten g = analyse(mitV1(v1)).alle;
        EXPECT_EQ(g.perzentileHundertstel, f.hundertstel) << ::testing::PrintToString(f.werte);
        EXPECT_EQ(g.v85IntervallHundertstel, f.intervall) << ::testing::PrintToString(f.werte);
    }
}

TEST(Standortanalyse, StandardabweichungUndV999AufKleinenMengen)
{
    struct Fall {
        std::vector<std::pair<int, int>> werte;  // V1, how many
        std::optional<int64_t> sdZehntel;
        int v999;
    };
    for (const Fall &f : {
             // One record has no sample deviation; rank 0.999 is raised to 1.
             Fall{{{50, 1}}, std::nullopt, 50},
             // (1.5² + 1.5²) / 1 = 4.5, √ = 2.121 (divided by N it would be 1.5).
             Fall{{{50, 1}, {53, 1}}, 21, 53},
             // 15 × 50 and 51: variance 15 / (16 × 15), SD 0.25 exactly: 2.5 tenths to 2.
             Fall{{{50, 15}, {51, 1}}, 2, 51},
             // 3 × 51, 7 × 52, 6 × 53: 16 × 85 − 35² = 135 (taken from 50), 135 / 240 =
             // 9 / 16, SD 0.75 exactly: 7.5 tenths to 8.
             Fall{{{51, 3}, {52, 7}, {53, 6}}, 8, 53},
             // N = 500: rank 499.5 to even 500, the one 90. N·ΣV² − (ΣV)² is the sum
             // of the squared differences of all pairs, 499 × 40², so the variance is
             // 499 × 1600 / (500 × 499) = 3.2, √ = 1.789.
             Fall{{{50, 499}, {90, 1}}, 18, 90},
             // N = 1500: rank 1498.5 to even 1498, still 50; variance 2 × 1498 × 1600 /
             // (1500 × 1499) = 2.1319, √ = 1.460.
             Fall{{{50, 1498}, {90, 2}}, 15, 50},
         }) {
        std::vector<int> v1;
        for (const auto &[v, k] : f.werte)
            v1.insert(v1.end(), static_cast<size_t>(k), v);
        const Geschwindigkeiten g = analyse(mitV1(v1)).alle;
        EXPECT_EQ(g.sdZehntel, f.sdZehntel) << ::testing::PrintToString(f.werte);
        EXPECT_EQ(g.v999, f.v999) << ::testing::PrintToString(f.werte);
    }
}

TEST(Standortanalyse, UeberschreitungenUndMittelDerZuSchnellen)
{
    // A = 50: above A 51, 60, 61, 71; above 60 61, 71; above 70 71. Their mean
    // 243 / 4 = 60.75, to even 60.8.
    const Geschwindigkeiten g = analyse(mitV1({50, 51, 60, 61, 71}), 50).alle;
    EXPECT_EQ(g.ueberschreitung[0].anzahl, 4);
    EXPECT_EQ(g.ueberschreitung[1].anzahl, 2);
    EXPECT_EQ(g.ueberschreitung[2].anzahl, 1);
    EXPECT_EQ(g.ueberschreitung[0].anteilZehntel, 800);
    EXPECT_EQ(g.ueberschreitung[1].anteilZehntel, 400);
    EXPECT_EQ(g.ueberschreitung[2].anteilZehntel, 200);
    EXPECT_EQ(g.mittelUeberAZehntel, 608);

    const Geschwindigkeiten keiner = analyse(mitV1({40, 50}), 50).alle;
    EXPECT_EQ(keiner.ueberschreitung[0].anzahl, 0);
    EXPECT_EQ(keiner.ueberschreitung[0].anteilZehntel, 0);
    EXPECT_FALSE(keiner.mittelUeberAZehntel.has_value());
}

TEST(Standortanalyse, BussgeldklassenAnIhrenGrenzen)
{
    struct Fall {
        int64_t erlaubt;
        int v1;
        int klasse;  // -1: not above A
    };
    // Up to 100 km/h e = V1 − 3 − A; above, the tolerance is 3 % of V1 rounded up.
    for (const Fall &f : {
             Fall{50, 50, -1}, Fall{50, 51, 0}, Fall{50, 53, 0}, Fall{50, 54, 1}, Fall{50, 63, 1},
             Fall{50, 64, 2}, Fall{50, 68, 2}, Fall{50, 69, 3}, Fall{50, 73, 3}, Fall{50, 74, 4},
             Fall{50, 78, 4}, Fall{50, 79, 5}, Fall{50, 83, 5}, Fall{50, 84, 6}, Fall{50, 93, 6},
             Fall{50, 94, 7}, Fall{30, 83, 7}, Fall{30, 84, 8}, Fall{30, 93, 8}, Fall{30, 94, 9},
             // 104 km/h: t = ⌈3.12⌉ = 4, e = 70; 105: t = ⌈3.15⌉ = 4, e = 71.
             Fall{30, 104, 9}, Fall{30, 105, 10},
             // 100 km/h keeps t = 3: e = 51; at 101 t = ⌈3.03⌉ = 4: e = 50, not 51.
             Fall{46, 100, 8}, Fall{47, 101, 7},
             // 200: t = 6 exactly, e = 41; 201: t = ⌈6.03⌉ = 7, e = 40.
             Fall{153, 200, 7}, Fall{154, 201, 6},
         }) {
        const Standortanalyse a = analyse(mitV1({f.v1}), f.erlaubt);
        std::array<int64_t, 11> erwartet{};
        if (f.klasse >= 0)
            erwartet[static_cast<size_t>(f.klasse)] = 1;
        EXPECT_EQ(a.bussgeldklassen, erwartet) << "A = " << f.erlaubt << ", V1 = " << f.v1;
    }
    Analyseoptionen mph;
    mph.erlaubt = 30;
    mph.kmh = false;
    EXPECT_FALSE(analyse(mitV1({60}), mph).bussgeldklassen.has_value());
}

TEST(Standortanalyse, VerkehrsmengeUeberDieVollstaendigenTage)
{
    const int32_t donnerstag = kMontag + 3;
    struct Stunde {
        int32_t tag;
        int stunde;
        int anzahl;
    };
    struct Fall {
        const char *name;
        std::vector<Stunde> stunden;
        int64_t tageMitDaten;
        std::array<int, 7> jeWochentag;
        int64_t vollstaendig;
        std::optional<int64_t> dtv, werktage, wochenende;
        std::optional<std::pair<int, int64_t>> spitze;  // hour, tenths per day
    };
    for (const Fall &f : {
             // Thursday and Monday are cut; Friday 4, Saturday 1, Sunday 2: 7 / 3 = 2.33,
             // weekdays 4 / 1, the weekend 3 / 2 = 1.5. Hour 7 holds 5 on complete days
             // (5 / 3 = 1.67); the cut days' hours 23 and 0 hold more but do not count.
             Fall{"Do-Mo",
                  {{donnerstag, 23, 6}, {donnerstag + 1, 7, 3}, {donnerstag + 1, 16, 1}, {donnerstag + 2, 10, 1},
                   {donnerstag + 3, 7, 2}, {donnerstag + 4, 0, 5}},
                  5, {1, 0, 0, 1, 1, 1, 1}, 3, 23, 40, 15, std::pair{7, int64_t{17}}},
             // Tuesday is complete but empty; on Wednesday hours 5 and 9 tie, the
             // lower wins: 2 / 2 days. No complete weekend day.
             Fall{"Mo-Do",
                  {{kMontag, 8, 1}, {kMontag + 2, 9, 2}, {kMontag + 2, 5, 2}, {kMontag + 3, 12, 1}},
                  3, {1, 1, 1, 1, 0, 0, 0}, 2, 20, 20, std::nullopt, std::pair{5, int64_t{10}}},
             // Monday to the next week's Wednesday: 10 dates, 8 complete (6 weekdays, 2
             // weekend days) holding one record on Saturday at 03:xx: 1 / 8 = 0.125,
             // 1.25 tenths to 1; weekdays 0; the weekend 1 / 2.
             Fall{"zehn Tage",
                  {{kMontag, 20, 1}, {kMontag + 5, 3, 1}, {kMontag + 9, 1, 1}},
                  3, {2, 2, 2, 1, 1, 1, 1}, 8, 1, 0, 5, std::pair{3, int64_t{1}}},
             // Two adjacent days and one day alone have no complete day.
             Fall{"Mo-Di", {{kMontag, 10, 3}, {kMontag + 1, 10, 3}}, 2, {1, 1, 0, 0, 0, 0, 0}, 0, {}, {}, {}, {}},
             Fall{"So", {{kMontag + 6, 10, 3}}, 1, {0, 0, 0, 0, 0, 0, 1}, 0, {}, {}, {}, {}},
         }) {
        std::vector<Datensatz> d;
        for (const Stunde &s : f.stunden) {
            for (int i = 0; i < s.anzahl; ++i)
                d.push_back(plusSatz(s.tag, minute(s.stunde, i), 40, 40));
        }
        // Out of date order, as a table sorted by speed is.
        std::shuffle(d.begin(), d.end(), std::mt19937(3));
        const Standortanalyse a = analyse(d, 50);
        const auto &vm = a.verkehrsmenge;
        EXPECT_EQ(a.tageMitDaten, f.tageMitDaten) << f.name;
        EXPECT_EQ(a.tageJeWochentag, f.jeWochentag) << f.name;
        EXPECT_EQ(vm.vollstaendigeTage, f.vollstaendig) << f.name;
        EXPECT_EQ(vm.dtvZehntel, f.dtv) << f.name;
        EXPECT_EQ(vm.dtvWerktageZehntel, f.werktage) << f.name;
        EXPECT_EQ(vm.dtvWochenendeZehntel, f.wochenende) << f.name;
        const std::optional<std::pair<int, int64_t>> spitze =
            vm.spitzenstunde ? std::optional(std::pair{vm.spitzenstunde->stunde, vm.spitzenstunde->mittelZehntel})
                             : std::nullopt;
        EXPECT_EQ(spitze, f.spitze) << f.name;
    }
}

TEST(Standortanalyse, NettoreduktionMitWelchIntervall)
{
    struct Fall {
        const char *name;
        std::vector<Paar> paare;  // A = 50
        std::optional<int64_t> langsamer3;
        std::optional<std::tuple<int64_t, int64_t, int64_t>> netto;  // value, interval
    };
    for (const Fall &f : {
             // Too fast V1 − V2 = 2, 4: mean 3, variance 2; the others 0, 1, 2: mean 1,
             // variance 1. 2.0 ± 1.96·√(2 / 2 + 1 / 3) = 2.0 ± 2.263. (With the
             // variances divided by n it would be ± 1.666.) The "−" record has no V2.
             Fall{"zwei-drei",
                  {{60, 58}, {70, 66}, {40, 40}, {45, 44}, {30, 28}, {80, -1}},
                  500, std::tuple{int64_t{20}, int64_t{-3}, int64_t{43}}},
             // 0, 1 (mean 0.5, variance 0.5) against 0, 0, 0, 1 (mean 0.25, variance
             // 0.25): 0.25, 2.5 tenths to 2; ± 1.96·√(0.25 + 0.0625) = ± 1.0957.
             Fall{"halbe",
                  {{51, 51}, {52, 51}, {40, 40}, {41, 41}, {42, 42}, {43, 42}},
                  0, std::tuple{int64_t{2}, int64_t{-8}, int64_t{13}}},
             // Both groups without spread: 5 − (−1) = 6, no width.
             Fall{"fest", {{60, 55}, {61, 56}, {40, 41}, {41, 42}}, 1000,
                  std::tuple{int64_t{60}, int64_t{60}, int64_t{60}}},
             // One of a group is too few; exactly 3 slower counts.
             Fall{"ein zu schneller", {{60, 57}, {40, 40}, {45, 44}}, 1000, std::nullopt},
             Fall{"ein anderer", {{60, 58}, {70, 66}, {40, 40}}, 500, std::nullopt},
         }) {
        const Standortanalyse::Wirkung w = analyse(mitPaaren(f.paare), 50).wirkung;
        EXPECT_EQ(w.langsamer3Zehntel, f.langsamer3) << f.name;
        const std::optional<std::tuple<int64_t, int64_t, int64_t>> netto =
            w.nettoreduktion ? std::optional(std::tuple{w.nettoreduktion->wertZehntel,
                                                        w.nettoreduktion->intervallZehntel.first,
                                                        w.nettoreduktion->intervallZehntel.second})
                             : std::nullopt;
        EXPECT_EQ(netto, f.netto) << f.name;
    }
}

TEST(Standortanalyse, WirkungJeTagMitTagenOhneV2)
{
    // A = 50. Monday two too fast, one of them to the limit; Tuesday only "−";
    // Wednesday one too fast to the limit; Thursday only "−"; Friday one slow
    // one. Sunday before holds only "−" and starts nothing.
    std::vector<Datensatz> d = {
        minusSatz(kMontag - 1, 600, 70),   plusSatz(kMontag, 600, 60, 48),     plusSatz(kMontag, 601, 70, 65),
        plusSatz(kMontag, 602, 40, 38),    minusSatz(kMontag + 1, 600, 90),    plusSatz(kMontag + 2, 600, 55, 50),
        minusSatz(kMontag + 3, 600, 60),   plusSatz(kMontag + 4, 600, 40, 40),
    };
    std::shuffle(d.begin(), d.end(), std::mt19937(5));
    const std::vector<Standortanalyse::Wirkung::Tag> jeTag = analyse(d, 50).wirkung.jeTag;
    struct Erwartet {
        int64_t zuSchnell;
        std::optional<int64_t> aufLimit;
    };
    const std::vector<Erwartet> erwartet = {{2, 500}, {0, {}}, {1, 1000}, {0, {}}, {0, {}}};
    ASSERT_EQ(jeTag.size(), erwartet.size());
    for (size_t i = 0; i < jeTag.size(); ++i) {
        EXPECT_EQ(jeTag[i].tag, kMontag + static_cast<int32_t>(i));
        EXPECT_EQ(jeTag[i].zuSchnell, erwartet[i].zuSchnell) << "day " << i;
        EXPECT_EQ(jeTag[i].aufLimitZehntel, erwartet[i].aufLimit) << "day " << i;
    }
}

TEST(Standortanalyse, HoechsteNachTempoZeitUndDateireihenfolge)
{
    const auto um = [](int32_t t, int min) { return int64_t{t} * 1440 + min; };
    std::vector<Datensatz> d;
    // Eight at 70 on Thursday 08:07 down to 08:00: the five earliest make the list.
    for (int k = 7; k >= 0; --k)
        d.push_back(plusSatz(kMontag + 3, minute(8, k), 70, 70));
    d.push_back(plusSatz(kMontag + 1, minute(10, 0), 80, 75));
    d.push_back(plusSatz(kMontag + 2, minute(9, 0), 90, 85));
    // The same speed in the same minute: file order, the "−" one first.
    d.push_back(minusSatz(kMontag, minute(12, 0), 90));
    d.push_back(plusSatz(kMontag, minute(12, 0), 90, 88));
    d.push_back(plusSatz(kMontag, minute(11, 59), 90, 80));
    d.push_back(plusSatz(kMontag, minute(7, 0), 69, 69));
    const std::vector<Standortanalyse::Spitze> h = analyse(d, 50).hoechste;
    struct Erwartet {
        int64_t zeitpunkt;
        int v1;
        std::optional<int> v2;
        bool minus;
    };
    std::vector<Erwartet> erwartet = {
        {um(kMontag, minute(11, 59)), 90, 80, false}, {um(kMontag, minute(12, 0)), 90, std::nullopt, true},
        {um(kMontag, minute(12, 0)), 90, 88, false},  {um(kMontag + 2, minute(9, 0)), 90, 85, false},
        {um(kMontag + 1, minute(10, 0)), 80, 75, false},
    };
    for (int k = 0; k < 5; ++k)
        erwartet.push_back({um(kMontag + 3, minute(8, k)), 70, 70, false});
    ASSERT_EQ(h.size(), erwartet.size());
    for (size_t i = 0; i < h.size(); ++i) {
        EXPECT_EQ(h[i].zeitpunkt, erwartet[i].zeitpunkt) << "place " << i;
        EXPECT_EQ(h[i].v1, erwartet[i].v1) << "place " << i;
        EXPECT_EQ(h[i].v2, erwartet[i].v2) << "place " << i;
        EXPECT_EQ(h[i].minus, erwartet[i].minus) << "place " << i;
    }
}

TEST(Standortanalyse, JeRichtungNurInEinerDateiMitBeiden)
{
    // "+" 50, 60, 70: mean 60, SD √((100 + 100) / 2) = 10. "−" 40, 44: mean 42, SD
    // √(8 / 1) = 2.83. All five: mean 52.8, squares about it 596.8, / 4 = 149.2,
    // SD 12.21. A = 55: "+" has 2 of 3 above.
    const std::vector<Datensatz> beide = {plusSatz(kMontag, 600, 50, 50), minusSatz(kMontag, 601, 40),
                                          plusSatz(kMontag, 602, 60, 60), minusSatz(kMontag, 603, 44),
                                          plusSatz(kMontag, 604, 70, 70)};
    const Standortanalyse a = analyse(beide, 55);
    ASSERT_TRUE(a.jeRichtung.has_value());
    const Geschwindigkeiten &plus = (*a.jeRichtung)[0], &minus = (*a.jeRichtung)[1];
    EXPECT_EQ(plus.anzahl, 3);
    EXPECT_EQ(plus.vdZehntel, 600);
    EXPECT_EQ(plus.sdZehntel, 100);
    EXPECT_EQ(plus.vmax, 70);
    EXPECT_EQ(plus.ueberschreitung[0].anteilZehntel, 667);
    EXPECT_EQ(minus.anzahl, 2);
    EXPECT_EQ(minus.vdZehntel, 420);
    EXPECT_EQ(minus.sdZehntel, 28);
    EXPECT_EQ(minus.vmax, 44);
    EXPECT_EQ(minus.ueberschreitung[0].anteilZehntel, 0);
    EXPECT_EQ(a.alle.anzahl, 5);
    EXPECT_EQ(a.alle.vdZehntel, 528);
    EXPECT_EQ(a.alle.sdZehntel, 122);
    ASSERT_FALSE(a.hoechste.empty());
    EXPECT_EQ(a.hoechste[0].minus, false);
    EXPECT_EQ(a.hoechste.back().minus, true);

    // Filtered to "+", the file still has both: "−" is there and empty.
    const std::vector<Datensatz> nurPlus = {beide[0], beide[2], beide[4]};
    Analyseoptionen o;
    o.erlaubt = 55;
    const Standortanalyse gefiltert = standortAnalysieren(nurPlus, o, beide, {});
    ASSERT_TRUE(gefiltert.jeRichtung.has_value());
    const Geschwindigkeiten &leer = (*gefiltert.jeRichtung)[1];
    EXPECT_EQ(leer.anzahl, 0);
    EXPECT_FALSE(leer.vdZehntel || leer.sdZehntel || leer.v85 || leer.vmax || leer.v999
                 || leer.perzentileHundertstel || leer.ueberschreitung[0].anteilZehntel);
    EXPECT_EQ((*gefiltert.jeRichtung)[0].sdZehntel, 100);

    // Without decoded records the table tells.
    EXPECT_TRUE(standortAnalysieren(beide, o, {}, {}).jeRichtung.has_value());

    // A file of one direction has neither the split nor the direction of a top speed.
    const Standortanalyse einfach = standortAnalysieren(nurPlus, o, nurPlus, {});
    EXPECT_FALSE(einfach.jeRichtung.has_value());
    ASSERT_EQ(einfach.hoechste.size(), 3u);
    EXPECT_FALSE(einfach.hoechste[0].minus.has_value());
}

TEST(Standortanalyse, UnplausibleFehlenInJederZahlAberNichtInDerDatenqualitaet)
{
    // Monday to Wednesday at A = 50; above the limit of 180 a "+" record on the
    // Sunday before (too fast, slowing, its own cell) and a "−" at 255 on the
    // Thursday after; 180 itself stays.
    std::vector<Datensatz> behalten;
    for (int i = 0; i < 30; ++i)
        behalten.push_back(plusSatz(kMontag + i % 3, minute(7 + i % 5, i), 30 + 2 * i, 28 + 2 * i));
    behalten.push_back(minusSatz(kMontag + 1, minute(9, 0), 45));
    behalten.push_back(plusSatz(kMontag + 1, minute(10, 0), 180, 170));
    std::vector<Datensatz> datei = behalten;
    datei.insert(datei.begin() + 5, plusSatz(kMontag - 1, minute(3, 0), 200, 150));
    datei.push_back(minusSatz(kMontag + 3, minute(22, 0), 255));

    Analyseoptionen o;
    o.erlaubt = 50;
    o.plausibelBis = 180;
    const Standortanalyse mitGrenze = standortAnalysieren(datei, o, datei, {});
    o.plausibelBis.reset();
    const Standortanalyse ohneSie = standortAnalysieren(behalten, o, datei, {});
    EXPECT_EQ(alsText(mitGrenze), alsText(ohneSie));
    EXPECT_EQ(mitGrenze.unplausibel, 2);
    EXPECT_EQ(ohneSie.unplausibel, 0);
    EXPECT_EQ(mitGrenze.qualitaet.amAnschlag, 1);

    // The two left out would have moved the figures.
    const Standortanalyse alle = standortAnalysieren(datei, o, datei, {});
    EXPECT_EQ(alle.vmax, 255);
    EXPECT_EQ(alle.verkehrsmenge.vollstaendigeTage, 3);
    EXPECT_EQ(mitGrenze.verkehrsmenge.vollstaendigeTage, 1);
    EXPECT_EQ(mitGrenze.vmax, 180);
}

TEST(StandortJson, ZahlenMitDezimalpunktNullWoNichtsIstUndIsoZeiten)
{
    // A = 50; V1 60 → 50 slows to the limit, V1 40 → 41 does not.
    std::vector<Datensatz> d = mitPaaren({{60, 50, 8}, {40, 41, 9}, {255, -1, 9}});
    // A file unrelated to d: its speeds are all 50 and its times 08:00, 08:10, 08:05 and 13:00.
    // The figures must come from d and the quality part from here, which is why at_ceiling is 0
    // below although d contains a V1 of 255.
    const EntpackErgebnis e = datei({{2020, 3, 2, 8, 0, {0, 10, 5, 300}}});
    const Standortanalyse a = standortAnalysieren(d, 50, e.datensaetze, e.laeufe);
    const QByteArray json = standortJson(a);

    QJsonParseError fehler;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &fehler);
    ASSERT_EQ(fehler.error, QJsonParseError::NoError) << fehler.errorString().toStdString() << "\n" << json.data();
    const QJsonObject o = doc.object();
    EXPECT_EQ(o.value(QStringLiteral("count")).toInt(), 3);
    EXPECT_EQ(o.value(QStringLiteral("allowed")).toInt(), 50);
    // Exact comparison works because the parsed text and the literal 118.3 both become the nearest
    // double.
    EXPECT_EQ(o.value(QStringLiteral("vd")).toDouble(), 118.3);  // 355 / 3
    EXPECT_EQ(o.value(QStringLiteral("vmax")).toInt(), 255);
    EXPECT_TRUE(o.value(QStringLiteral("v85_interval")).isNull());
    EXPECT_TRUE(o.value(QStringLiteral("small_sample")).toBool());
    // 60 and 255 are above 50, two of three. The effect below counts only the two records with a
    // V2, so its share is 50.0.
    EXPECT_EQ(o.value(QStringLiteral("above_limit_share")).toDouble(), 66.7);
    const QJsonObject wirkung = o.value(QStringLiteral("effectiveness")).toObject();
    EXPECT_EQ(wirkung.value(QStringLiteral("count")).toInt(), 2);
    EXPECT_EQ(wirkung.value(QStringLiteral("too_fast_share")).toDouble(), 50.0);
    EXPECT_EQ(wirkung.value(QStringLiteral("mean_reduction_others")).toDouble(), -1.0);
    const QJsonArray jeStunde = wirkung.value(QStringLiteral("slowed_to_limit_share_by_hour")).toArray();
    ASSERT_EQ(jeStunde.size(), 24);
    EXPECT_EQ(jeStunde[8].toDouble(), 100.0);
    // In hour 9 the 40 was not too fast and the 255 has no V2, so there is nothing to take a share
    // of.
    EXPECT_TRUE(jeStunde[9].isNull());
    EXPECT_EQ(wirkung.value(QStringLiteral("classes")).toArray().size(), 7);
    const QJsonArray woche = o.value(QStringLiteral("weekday_hour")).toArray();
    ASSERT_EQ(woche.size(), 7);
    ASSERT_EQ(woche[0].toArray().size(), 24);
    EXPECT_EQ(woche[0].toArray()[9].toObject().value(QStringLiteral("count")).toInt(), 2);
    // Two records are too few for a V85, but enough for the share beside it.
    EXPECT_TRUE(woche[0].toArray()[9].toObject().value(QStringLiteral("v85")).isNull());
    EXPECT_EQ(woche[0].toArray()[9].toObject().value(QStringLiteral("above_limit_share")).toDouble(), 50.0);
    EXPECT_TRUE(woche[1].toArray()[9].toObject().value(QStringLiteral("above_limit_share")).isNull());
    const QJsonObject q = o.value(QStringLiteral("quality")).toObject();
    EXPECT_EQ(q.value(QStringLiteral("runs")).toArray()[0].toObject().value(QStringLiteral("start")).toString(),
              QStringLiteral("2020-03-02T08:00"));
    // Ordered by time, 08:05 comes before 08:10, so the gap starts at 08:10, not at the record
    // that precedes 13:00 in the file. The inner array is wrapped in a QJsonValue so that it
    // becomes one element rather than a copy of the outer array.
    EXPECT_EQ(q.value(QStringLiteral("gaps")).toArray(),
              (QJsonArray{QJsonValue(QJsonArray{QStringLiteral("2020-03-02T08:10"), QStringLiteral("2020-03-02T13:00")})}));
    EXPECT_EQ(q.value(QStringLiteral("backwards")).toArray(), (QJsonArray{QJsonValue(QJsonArray{1, 3})}));
    EXPECT_EQ(q.value(QStringLiteral("at_ceiling")).toInt(), 0);

    // One-decimal figures keep their decimal, whole ones have none.
    EXPECT_TRUE(json.contains("\"too_fast_share\": 50.0,")) << json.data();
    EXPECT_TRUE(json.contains("\"mean_reduction_others\": -1.0,")) << json.data();
    EXPECT_TRUE(json.contains("\"vmax\": 255,")) << json.data();
    EXPECT_TRUE(json.endsWith("}\n"));
}

// The keys stay in the object with the value null, so a reader can rely on them being there.
TEST(StandortJson, LeereTabelleGibtNullStattZahlen)
{
    const QJsonObject o = QJsonDocument::fromJson(standortJson(standortAnalysieren({}, 50, {}, {}))).object();
    // A parse error would give an empty object. A missing key reads as undefined, and isNull is
    // false for that, so leaving a key out fails the loop as well.
    ASSERT_FALSE(o.isEmpty());
    for (const char *schluessel : {"period", "vd", "v15", "v50", "v85", "v95", "v85_interval", "pace", "vmax",
                                   "above_limit_share"})
        EXPECT_TRUE(o.value(QLatin1String(schluessel)).isNull()) << schluessel;
    EXPECT_EQ(o.value(QStringLiteral("count")).toInt(), 0);
    EXPECT_TRUE(o.value(QStringLiteral("effectiveness")).toObject().value(QStringLiteral("too_fast_share")).isNull());
}

}  // namespace

namespace {

using namespace tvd;

// The hours for the police: each weekday-hour cell counts its vehicles above
// A + 20, and A + 20 itself is not above.
TEST(StandortanalyseZellen, ZaehltDieUeberAPlus20)
{
    const int32_t montag = test::tag(2020, 3, 2);
    const std::vector<Datensatz> d = {
        Datensatz::plus(montag, test::minute(8, 0), 70, 60),      // A + 20: not above
        Datensatz::plus(montag, test::minute(8, 10), 71, 60),
        Datensatz::minus(montag, test::minute(8, 20), 90),
        Datensatz::plus(montag + 1, test::minute(8, 5), 120, 90),  // Tuesday
        Datensatz::plus(montag + 1, test::minute(9, 5), 55, 50),
    };
    const Standortanalyse a = standortAnalysieren(d, 50, d, {Messlauf{montag, 0, 5}});
    EXPECT_EQ(a.wocheStunde[0][8].ueberA20, 2);
    EXPECT_EQ(a.wocheStunde[1][8].ueberA20, 1);
    EXPECT_EQ(a.wocheStunde[1][9].ueberA20, 0);
    EXPECT_EQ(a.wocheStunde[0][8].anzahl, 3);
}

}  // namespace

namespace {

using namespace tvd;

// A span of centuries comes from a damaged file: the effect by day lists the
// dates that hold records, not every empty day between; a span of a
// deployment lists every day.
TEST(StandortanalyseJeTag, LangeSpanneNurTageMitDaten)
{
    struct Fall {
        int32_t abstand;
        size_t eintraege;
    };
    const int32_t tag = test::tag(2020, 3, 2);
    for (const Fall &f : {Fall{3, 4}, Fall{kWirkungJeTagHoechstens - 1, static_cast<size_t>(kWirkungJeTagHoechstens)},
                          Fall{kWirkungJeTagHoechstens, 2}, Fall{600'000, 2}}) {
        const std::vector<Datensatz> d = {Datensatz::plus(tag - f.abstand, 600, 60, 50), Datensatz::plus(tag, 600, 40, 40)};
        const Standortanalyse a = standortAnalysieren(d, 50, d, {Messlauf{tag - f.abstand, 0, 2}});
        ASSERT_EQ(a.wirkung.jeTag.size(), f.eintraege) << f.abstand;
        EXPECT_EQ(a.wirkung.jeTag.front().tag, tag - f.abstand);
        EXPECT_EQ(a.wirkung.jeTag.front().zuSchnell, 1);
        EXPECT_EQ(a.wirkung.jeTag.back().tag, tag);
    }
}

}  // namespace
