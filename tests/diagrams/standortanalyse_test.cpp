/*
 * Runs standortAnalysieren on small, hand-counted sets of records and checks its figures:
 * percentiles, the fastest-filled speed band, the effect of the display, the week by hours and the
 * quality of the file. mitV1 and mitPaaren build records directly and analyse passes them on as
 * both the table and the whole file; datei instead writes runs and decodes them again, for tests
 * that depend on times and run limits. Shares and means are integers in tenths, so 12.5 % is 125,
 * and a figure without a basis is an empty optional rather than 0. One test sets the results
 * against Statistik, and the last two read them back from the JSON.
 */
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
