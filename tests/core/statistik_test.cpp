/*
 * Compares the statistics computed from a record table, and the texts around them, with values
 * worked out by hand. Small record lists become a table through tabelleAus; Statistik turns that
 * table, a percent x, an allowed speed typed as text and regional settings into label texts, which
 * the tests read back. A callback decides whether a large table is calculated, and nieFragen turns
 * a call of it into a test failure. Percentile rank, percent box and dialog texts are also tested
 * by themselves. Many inputs are chosen to land on a half, which must round to the even neighbour.
 */
#include "statistik.h"

#include "datentabelle.h"
#include "kalender.h"
#include "regional.h"
#include "texte.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvd {
namespace {

using test::deutsch;
using test::englisch;
using test::minute;
using test::tabelleAus;
using test::tag;

// The sorting test spells this day out in its expected rows, so kTag - 3 must stay 2007-11-18 and
// kTag + 1 must stay 2007-11-22.
const int32_t kTag = tag(2007, 11, 21);

// One "+" record per V1 with its V2, a minute apart.
std::vector<Datensatz> plusDatensaetze(const std::vector<std::pair<int, int>> &v1v2)
{
    std::vector<Datensatz> d;
    // Minutes count up from 480 without wrapping, so a list may hold at most 960 pairs before the
    // minute leaves the day. Speeds must lie in 0 to 255, because the casts below would wrap
    // larger ones.
    int m = minute(8, 0);
    for (const auto &[v1, v2] : v1v2)
        d.push_back(Datensatz::plus(kTag, m++, static_cast<uint8_t>(v1), static_cast<uint8_t>(v2)));
    return d;
}

// A table of records whose V1 are these, V2 = V1.
Datentabelle mitV1(const std::vector<int> &v1)
{
    // Equal speeds make Vred zero, which leaves a test free to look at V1 alone.
    std::vector<std::pair<int, int>> paare;
    for (const int v : v1)
        paare.emplace_back(v, v);
    return tabelleAus(plusDatensaetze(paare));
}

// The failure recorded by the callback does not end the test. It then answers yes, so the
// calculation still runs and the remaining expectations report as well.
GrosseTabelleFrage nieFragen()
{
    return [] {
        ADD_FAILURE() << "asked about a small table";
        return true;
    };
}

// V1 sums to 260, so Vd is 260 / 4 = 65. V2 is 5 lower in each record, which gives Vred. Of the
// four V1, 70 and 80 lie above the allowed 65, hence 50 percent. The regional settings change just
// the decimal sign of the two means.
TEST(Statistik, BeispielMitDeutschenUndEnglischenZahlen)
{
    for (const bool deutscheZahlen : {true, false}) {
        Datentabelle t = tabelleAus(plusDatensaetze({{50, 45}, {60, 55}, {70, 65}, {80, 75}}));
        const StatistikErgebnis e =
            Statistik(t, 85, QStringLiteral("65"), deutscheZahlen ? deutsch() : englisch(), nieFragen());
        EXPECT_EQ(e.anzdFzge, QStringLiteral("4"));
        EXPECT_EQ(e.vd, deutscheZahlen ? QStringLiteral("65,0") : QStringLiteral("65.0"));
        EXPECT_EQ(e.v85, QStringLiteral("70"));  // k = 3.4, rounded 3
        EXPECT_EQ(e.vmax, QStringLiteral("80"));
        EXPECT_EQ(e.vred, deutscheZahlen ? QStringLiteral("5,0") : QStringLiteral("5.0"));
        EXPECT_EQ(e.vuebertretung, QStringLiteral("50"));
        EXPECT_EQ(e.beeps, 0);
        EXPECT_FALSE(e.gefragt);
    }
}

// With ten records the value at rank k is 10 × k, so each result shows its rank directly. x = 15,
// 25 and 35 give 1.5, 2.5 and 3.5, which round to 2, 2 and 4. x = 0, 1 and -4 round to rank 0,
// which is raised to 1.
TEST(Statistik, VxFolgtDemRang)
{
    struct Fall {
        int x;
        const char *vx;
    };
    // V1 10, 20, ..., 100 in shuffled order: the rank counts in V1 order.
    for (const Fall &f : {Fall{10, "10"}, Fall{85, "80"}, Fall{1, "10"}, Fall{99, "100"}, Fall{100, "100"},
                          Fall{15, "20"}, Fall{25, "20"}, Fall{35, "40"}, Fall{0, "10"}, Fall{-4, "10"}}) {
        // The eighth record in this order is 40, so x = 85 would give 40 instead of 80 if the rank
        // were counted in record order.
        Datentabelle t = mitV1({70, 10, 100, 30, 90, 20, 50, 40, 80, 60});
        const StatistikErgebnis e = Statistik(t, f.x, QStringLiteral("250"), deutsch(), nieFragen());
        EXPECT_EQ(e.v85, QLatin1String(f.vx)) << "x = " << f.x;
        EXPECT_EQ(e.beeps, 0) << "x = " << f.x;
    }
    // The example with x = 10: k = 0.4 rounds to 0 and is raised to 1.
    Datentabelle t = tabelleAus(plusDatensaetze({{50, 45}, {60, 55}, {70, 65}, {80, 75}}));
    EXPECT_EQ(Statistik(t, 10, QStringLiteral("65"), deutsch(), nieFragen()).v85, QStringLiteral("50"));
}

// Tests the rank without a table. A result that rounds to 0 becomes 1, but nothing else is brought
// into range: 150 percent of 10 gives 15 and -10 percent gives -1, so the caller must check the
// rank against the table.
TEST(Statistik, PerzentilRang)
{
    struct Fall {
        int x;
        int64_t n;
        int64_t k;
    };
    // The last four cases fix the double arithmetic. 70 percent of 45 is exactly 31.5 and would go
    // to the even 32, but the stored product lies just below the half and gives 31. An exact
    // integer calculation would therefore change results.
    for (const Fall &f : {Fall{85, 4, 3}, Fall{85, 10, 8}, Fall{85, 20, 17}, Fall{10, 4, 1}, Fall{50, 1, 1},
                          Fall{50, 3, 2}, Fall{50, 5, 2}, Fall{50, 7, 4}, Fall{0, 10, 1}, Fall{100, 10, 10},
                          Fall{150, 10, 15}, Fall{-10, 10, -1}, Fall{-4, 10, 1},
                          // x ÷ 100 × N in double precision is not the exact product:
                          // 70 ÷ 100 × 45 is 31.499999999999996, 14 ÷ 100 × 75 is 10.500000000000002.
                          Fall{70, 45, 31}, Fall{14, 75, 11}, Fall{55, 110, 61}, Fall{82, 75, 61}}) {
        EXPECT_EQ(perzentilRang(f.x, f.n), f.k) << f.x << "% of " << f.n;
    }
}

// With four records, x = 150 gives rank 6, x = 113 gives 4.52 and so 5, and x = -60 gives -2.4 and
// so -2. x = 112 would still round to 4 and be accepted.
TEST(Statistik, RangAusserhalbDerTabellePiepstUndLaesstV85)
{
    for (const int x : {150, 113, -60}) {
        Datentabelle t = tabelleAus(plusDatensaetze({{50, 45}, {60, 55}, {70, 65}, {80, 75}}));
        const StatistikErgebnis e = Statistik(t, x, QStringLiteral("65"), deutsch(), nieFragen());
        // No value at all is a third state beside the empty text of a declined calculation and the
        // "0" of an empty table.
        EXPECT_FALSE(e.v85.has_value()) << "x = " << x;
        EXPECT_EQ(e.beeps, 1) << "x = " << x;
        // The other labels are computed all the same.
        EXPECT_EQ(e.vd, QStringLiteral("65,0"));
        EXPECT_EQ(e.vmax, QStringLiteral("80"));
        EXPECT_EQ(e.vuebertretung, QStringLiteral("50"));
    }
}

// The V1 sum is 151, so Vd is 50.33. The rank for 85 percent is 2.55, rounded to 3, which is the
// 60. Two of three records exceed 50, and 66.67 percent shows as 67.
TEST(Statistik, NurMinusDatensaetze)
{
    Datentabelle t = tabelleAus({Datensatz::minus(kTag, 1, 40), Datensatz::minus(kTag, 2, 51),
                                 Datensatz::minus(kTag, 3, 60)},
                                true);
    const StatistikErgebnis e = Statistik(t, 85, QStringLiteral("50"), deutsch(), nieFragen());
    // Without any V2 there is no mean to format, so the label is a bare "0". A mean that merely
    // rounds to zero shows "0,0", as the rounding cases expect.
    EXPECT_EQ(e.vred, QStringLiteral("0"));
    EXPECT_EQ(e.anzdFzge, QStringLiteral("3"));
    EXPECT_EQ(e.vd, QStringLiteral("50,3"));
    EXPECT_EQ(e.v85, QStringLiteral("60"));
    EXPECT_EQ(e.vmax, QStringLiteral("60"));
    EXPECT_EQ(e.vuebertretung, QStringLiteral("67"));
}

TEST(Statistik, VredNurUeberDatensaetzeMitV2)
{
    // The "-" record's V1 counts for Vd but not for Vred.
    Datentabelle t = tabelleAus({Datensatz::plus(kTag, 1, 60, 50), Datensatz::minus(kTag, 2, 100),
                                 Datensatz::plus(kTag, 3, 40, 37)},
                                true);
    // Vred is the mean of the differences 10 and 3, thus 6.5, while Vd is 200 / 3 over all three
    // records. Subtracting the mean V2 of 43.5 from that Vd would give 23.2 instead.
    const StatistikErgebnis e = Statistik(t, 85, QStringLiteral("250"), deutsch(), nieFragen());
    EXPECT_EQ(e.vred, QStringLiteral("6,5"));
    EXPECT_EQ(e.vd, QStringLiteral("66,7"));
}

struct RundungsFall {
    std::vector<std::pair<int, int>> v1v2;
    const char *vd;
    const char *vred;
    const char *warum;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RundungsFall. Failures then show the reason for the case instead of raw bytes.
void PrintTo(const RundungsFall &f, std::ostream *os)
{
    *os << f.warum;
}

class Rundung : public ::testing::TestWithParam<RundungsFall>
{
};

TEST_P(Rundung, HalbeZurGeradenNachbarzahl)
{
    const RundungsFall &f = GetParam();
    Datentabelle t = tabelleAus(plusDatensaetze(f.v1v2));
    const StatistikErgebnis e = Statistik(t, 85, QStringLiteral("250"), deutsch(), nieFragen());
    EXPECT_EQ(e.vd, QLatin1String(f.vd));
    EXPECT_EQ(e.vred, QLatin1String(f.vred));
}

// The copies go behind the pairs already in rest, which is taken by value, so calls can be nested
// to mix speeds. Thirteen times 65 and seven times 66 sum to 1307, and 1307 / 20 is exactly 65.35.
std::vector<std::pair<int, int>> wiederholt(int anzahl, std::pair<int, int> v1v2, std::vector<std::pair<int, int>> rest)
{
    rest.insert(rest.end(), static_cast<size_t>(anzahl), v1v2);
    return rest;
}

// In tenths, 65.25 is 652.5 and goes to 652, while 65.75 is 657.5 and goes to 658. Negative means
// follow the same rule: -9 / 4 = -2.25 shows as -2,2 and -11 / 4 = -2.75 as -2,8.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Rundung,
    ::testing::Values(
        // Vd 65.25 and Vred 2.25
        RundungsFall{{{65, 63}, {65, 63}, {65, 63}, {66, 63}}, "65,2", "2,2", "x.x5 down to even"},
        // Vd 65.75 and Vred 2.75
        RundungsFall{{{65, 63}, {66, 63}, {66, 63}, {66, 63}}, "65,8", "2,8", "x.x5 up to even"},
        // 65.35 and 2.35 are stored as 65.3499… and 2.3499… in binary: formatting
        // the double mean would show 65,3 and 2,3
        RundungsFall{wiederholt(13, {65, 63}, wiederholt(7, {66, 63}, {})), "65,4", "2,4", "x.35 exactly"},
        RundungsFall{wiederholt(20, {0, 0}, {{1, 0}}), "0,0", "0,0", "0.0476 rounds to 0.0"},
        RundungsFall{{{50, 52}, {50, 52}, {50, 52}, {50, 53}}, "50,0", "-2,2", "negative Vred -2.25"},
        RundungsFall{{{50, 52}, {50, 53}, {50, 53}, {50, 53}}, "50,0", "-2,8", "negative Vred -2.75"},
        RundungsFall{{{50, 51}}, "50,0", "-1,0", "negative whole Vred"},
        RundungsFall{{{0, 255}}, "0,0", "-255,0", "smallest Vred"},
        RundungsFall{{{255, 0}, {255, 0}}, "255,0", "255,0", "largest values"}));

// The share is a whole percent without a decimal. The beep count belongs to the case because an
// allowed speed that cannot be read is signalled but does not stop the calculation.
struct UebertretungsFall {
    std::vector<int> v1;
    const char *verlaubt;
    bool deutscheZahlen;
    const char *anteil;
    int beeps;
};

void PrintTo(const UebertretungsFall &f, std::ostream *os)
{
    *os << f.v1.size() << " records, Verlaubt \"" << f.verlaubt << (f.deutscheZahlen ? "\" de_DE, " : "\" en_US, ")
        << f.anteil << '%';
}

class Uebertretung : public ::testing::TestWithParam<UebertretungsFall>
{
};

// The allowed text is rounded to a whole number before the comparison, and a V1 must be strictly
// greater to count. "69,5" becomes 70, so of 50, 60, 70 and 80 just the 80 is left, which is 25
// percent.
TEST_P(Uebertretung, ZaehltNurV1UeberDemErlaubten)
{
    const UebertretungsFall &f = GetParam();
    Datentabelle t = mitV1(f.v1);
    // The percentile 85 keeps its rank inside the table for these list sizes, so a beep can come
    // from the allowed speed alone.
    const StatistikErgebnis e =
        Statistik(t, 85, QLatin1String(f.verlaubt), f.deutscheZahlen ? deutsch() : englisch(), nieFragen());
    EXPECT_EQ(e.vuebertretung, QLatin1String(f.anteil));
    EXPECT_EQ(e.beeps, f.beeps);
}

// Four records make one vehicle worth 25 percent, so a wrong count is visible in the share.
const std::vector<int> kVier{50, 60, 70, 80};

// The text "69.5" appears under both settings: it is a number for en_US and none for de_DE. In the
// unreadable cases the limit becomes 0, and the record with V1 = 0 is still not above it, hence 75
// and not 100.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Uebertretung,
    ::testing::Values(UebertretungsFall{kVier, "60", true, "50", 0},     // equal is no speeding
                      UebertretungsFall{kVier, "59", true, "75", 0},
                      UebertretungsFall{kVier, "59,5", true, "50", 0},   // rounds to 60
                      UebertretungsFall{kVier, "60,5", true, "50", 0},   // rounds to 60
                      UebertretungsFall{kVier, "69,5", true, "25", 0},   // rounds to 70
                      UebertretungsFall{kVier, "69.5", false, "25", 0},
                      UebertretungsFall{kVier, "-5", true, "100", 0},
                      UebertretungsFall{kVier, "250", true, "0", 0},
                      UebertretungsFall{kVier, "80", true, "0", 0},
                      // not a number: beep, and the allowed speed counts as 0
                      UebertretungsFall{{0, 10, 20, 30}, "abc", true, "75", 1},
                      UebertretungsFall{{0, 10, 20, 30}, "", true, "75", 1},
                      UebertretungsFall{{0, 10, 20, 30}, "69.5", true, "75", 1},
                      // 12.5 and 37.5 per cent, 0.5 and 1.5 per cent
                      UebertretungsFall{{90, 1, 1, 1, 1, 1, 1, 1}, "50", true, "12", 0},
                      UebertretungsFall{{90, 90, 90, 1, 1, 1, 1, 1}, "50", true, "38", 0},
                      UebertretungsFall{[] {
                                            // One of 200 records is 0.5 percent, which rounds down
                                            // to the even 0.
                                            std::vector<int> v(199, 1);
                                            v.push_back(90);
                                            return v;
                                        }(),
                                        "50", true, "0", 0},
                      UebertretungsFall{[] {
                                            // Three of 200 records are 1.5 percent, which rounds
                                            // up to the even 2.
                                            std::vector<int> v(197, 1);
                                            v.insert(v.end(), 3, 90);
                                            return v;
                                        }(),
                                        "50", true, "2", 0}));

// Covers a table that was never loaded and one loaded from a file that yields no measurements. The
// unreadable allowed speed must not keep the labels from showing zero.
TEST(Statistik, LeereTabelleZeigtUeberallNull)
{
    // The loop variable is a copy because the elements of a braced list are const, while Statistik
    // gets a table it may reorder.
    for (Datentabelle t : {Datentabelle{}, test::tabelleAusDatei(test::tvdDatei({{255, 0x5B, 7, 8, 15}, {255, 0x5B, 7, 9, 15}}))}) {
        const StatistikErgebnis e = Statistik(t, 85, QStringLiteral("abc"), deutsch(), nieFragen());
        for (const auto &label : {e.anzdFzge, e.vd, e.v85, e.vmax, e.vred, e.vuebertretung})
            EXPECT_EQ(label, QStringLiteral("0"));
        EXPECT_FALSE(e.gefragt);
    }
}

// Records over many days, the V1 spread so that every label has a value.
Datentabelle grosseTabelle(int anzahl)
{
    std::vector<Datensatz> d;
    d.reserve(static_cast<size_t>(anzahl));
    // One record per minute keeps the list chronological, with the day advancing after 1440
    // records. V1 runs through 30 to 70 in steps of one, so the maximum is 70 once 41 records
    // exist.
    for (int i = 0; i < anzahl; ++i)
        d.push_back(Datensatz::plus(kTag + i / 1440, i % 1440, static_cast<uint8_t>(30 + i % 41), 30));
    return tabelleAus(d);
}

// The limit itself is still calculated without a question; one record more brings the question.
// Both sides of that boundary are built at full size, so this test needs memory for two tables of
// about ten million records.
TEST(Statistik, GrosseTabelleFragtVorher)
{
    Datentabelle gross = grosseTabelle(kFrageUeberAnzahl + 1);
    int fragen = 0;
    // Declining leaves the number of records filled in, since it needs no pass over the speeds.
    const StatistikErgebnis nein = Statistik(gross, 85, QStringLiteral("50"), deutsch(), [&] {
        ++fragen;
        return false;
    });
    EXPECT_EQ(fragen, 1);
    EXPECT_TRUE(nein.gefragt);
    EXPECT_EQ(nein.anzdFzge, QStringLiteral("10000001"));
    // Not counted: blank, not zero.
    for (const auto &label : {nein.vd, nein.v85, nein.vmax, nein.vred, nein.vuebertretung})
        EXPECT_EQ(label, QString());

    // The same table is asked about again, which shows that the earlier answer is not remembered
    // and that declining left the table usable.
    const StatistikErgebnis ja = Statistik(gross, 85, QStringLiteral("50"), deutsch(), [&] {
        ++fragen;
        return true;
    });
    EXPECT_EQ(fragen, 2);
    EXPECT_EQ(ja.anzdFzge, QStringLiteral("10000001"));
    EXPECT_EQ(ja.vmax, QStringLiteral("70"));
    EXPECT_NE(ja.vd, QStringLiteral("0"));

    Datentabelle kleiner = grosseTabelle(kFrageUeberAnzahl);
    // Here nieFragen is the actual check, because a question at exactly the limit would fail the
    // test.
    const StatistikErgebnis ohne = Statistik(kleiner, 85, QStringLiteral("50"), deutsch(), nieFragen());
    EXPECT_FALSE(ohne.gefragt);
    EXPECT_EQ(ohne.anzdFzge, QStringLiteral("10000000"));
    EXPECT_EQ(ohne.vmax, QStringLiteral("70"));
}

TEST(Statistik, LaesstDieTabelleInDatumZeitOrdnung)
{
    // File order is not chronological; the statistics sort by V1 and back.
    const std::vector<Datensatz> datensaetze{Datensatz::plus(kTag, minute(9, 0), 80, 70),
                                             Datensatz::plus(kTag - 3, minute(9, 0), 50, 45),
                                             Datensatz::minus(kTag, minute(8, 0), 70),
                                             Datensatz::plus(kTag + 1, minute(0, 0), 60, 55)};
    Datentabelle t = tabelleAus(datensaetze, true);
    // The rank is 3, which in V1 order 50, 60, 70, 80 is the 70. In date order the third V1 is 80,
    // so a skipped sort by V1 would show here.
    const StatistikErgebnis e = Statistik(t, 85, QStringLiteral("65"), deutsch(), nieFragen());
    EXPECT_EQ(e.v85, QStringLiteral("70"));
    EXPECT_TRUE(t.istNachDatumZeitSortiert());
    // The "-" row has an empty V2 cell, which leaves two blanks between its V1 and its direction.
    EXPECT_EQ(test::zeilenTexte(t), QStringList({"2007-11-18 09:00 50 45 +", "2007-11-21 08:00 70  -",
                                                 "2007-11-21 09:00 80 70 +", "2007-11-22 00:00 60 55 +"}));
}

// The number is read with the regional settings and rounded half to even: "84,5" gives 84 and
// "99,5" gives 100. Text that is no number, or one too large for 16 bits such as "40000", keeps
// the old x. The range message depends on the resulting x, so an empty box with an old x of 150
// still reports.
TEST(VProzentBox, NeuesXUndBereichsmeldung)
{
    struct Fall {
        const char *text;
        int16_t altesX;
        int16_t x;
        bool meldung;
    };
    // No translator is installed here, so the German texts depend on earlier English tests having
    // switched the language back.
    const StartfensterTexte texte = StartfensterTexte::anwenden(QStringLiteral("km/h"));
    for (const Fall &f : {Fall{"90", 85, 90, false}, Fall{"1", 85, 1, false}, Fall{"99", 85, 99, false},
                          Fall{"150", 85, 150, true}, Fall{"100", 85, 100, true}, Fall{"0", 85, 0, true},
                          Fall{"-5", 85, -5, true}, Fall{"84,5", 85, 84, false}, Fall{"85,5", 85, 86, false},
                          Fall{"99,5", 85, 100, true}, Fall{"", 85, 85, false}, Fall{"abc", 85, 85, false},
                          Fall{"", 150, 150, true}, Fall{"40000", 85, 85, false}, Fall{"8.5", 85, 85, false}}) {
        const ProzentAenderung a = VProzentBox_Change(QLatin1String(f.text), f.altesX, deutsch(), texte);
        EXPECT_EQ(a.x, f.x) << '"' << f.text << '"';
        EXPECT_EQ(a.bereichsmeldung, f.meldung) << '"' << f.text << '"';
    }
}

TEST(VProzentBox, TitelUndLegendeDeutsch)
{
    const StartfensterTexte texte = StartfensterTexte::anwenden(QStringLiteral("km/h"));
    const ProzentAenderung a = VProzentBox_Change(QStringLiteral("90"), 85, deutsch(), texte);
    EXPECT_EQ(a.d1Titel, QStringLiteral("Vd, V90, Vmax vs. Uhrzeit"));
    EXPECT_EQ(a.d6Titel, QStringLiteral("Vd, V90, Vmax, Anzahl der Messwerte vs. Wochentag"));
    EXPECT_EQ(a.legV85, QStringLiteral("V90 ... 90% der Fahrzeuge fahren langsamer"));

    // The titles take the box text as typed, the legend the whole number x.
    const ProzentAenderung gerundet = VProzentBox_Change(QStringLiteral("84,5"), 85, deutsch(), texte);
    EXPECT_EQ(gerundet.d1Titel, QStringLiteral("Vd, V84,5, Vmax vs. Uhrzeit"));
    EXPECT_EQ(gerundet.legV85, QStringLiteral("V84 ... 84% der Fahrzeuge fahren langsamer"));

    // With an empty box the title has nothing to put behind its V, while the legend falls back to
    // the old x of 85.
    const ProzentAenderung keineZahl = VProzentBox_Change(QString(), 85, deutsch(), texte);
    EXPECT_EQ(keineZahl.d1Titel, QStringLiteral("Vd, V, Vmax vs. Uhrzeit"));
    EXPECT_EQ(keineZahl.legV85, QStringLiteral("V85 ... 85% der Fahrzeuge fahren langsamer"));

    EXPECT_EQ(texte.prozentBereichText, QStringLiteral("Wert muss zwischen 1 und 99 liegen!"));
    EXPECT_EQ(texte.prozentBereichTitel, QStringLiteral("VProzent"));
}

TEST(Statistik, FrageTextDeutsch)
{
    const StartfensterTexte texte = StartfensterTexte::anwenden(QStringLiteral("km/h"));
    EXPECT_EQ(texte.frageTitel, QStringLiteral("Statistikberechnung"));
    EXPECT_EQ(texte.frageText(),
              QStringLiteral("Soll die Statistik sofort berechnet werden?\r\n"
                             "Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine "
                             "Minute dauern!\r\n"
                             "Ja - Statistik sofort berechnen.\r\n"
                             "Nein - Die Daten werden vorher gefiltert."));
}

using StatistikEnglisch = test::EnglischTest;

// The alias gives these tests their own suite name, while the shared fixture installs English
// before the body and German after it.
TEST_F(StatistikEnglisch, FrageTitelUndLegende)
{
    // The texts have to be built inside the body, after the fixture has installed the translator.
    const StartfensterTexte texte = StartfensterTexte::anwenden(QStringLiteral("mph"));
    EXPECT_EQ(texte.frageTitel, QStringLiteral("Calculation of statistics"));
    EXPECT_EQ(texte.frageText(),
              QStringLiteral("Do you want to calculate the statistics immediately?\r\n"
                             "The database contains more than 100,000 records, the calculation may take more than "
                             "one minute!\r\n"
                             "Yes - Calculate the statistics immediately.\r\n"
                             "No - The database will be filtered before."));

    // A value out of range still goes into the titles and the legend; just the flag tells the
    // caller to show the message.
    const ProzentAenderung a = VProzentBox_Change(QStringLiteral("150"), 85, englisch(), texte);
    EXPECT_TRUE(a.bereichsmeldung);
    EXPECT_EQ(texte.prozentBereichText, QStringLiteral("Choose a value between 1 and 99!"));
    EXPECT_EQ(texte.prozentBereichTitel, QStringLiteral("Vpercent"));
    EXPECT_EQ(a.d1Titel, QStringLiteral("Va, V150, Vmax vs. Time"));
    EXPECT_EQ(a.d6Titel, QStringLiteral("Va, V150, Vmax, Number of records vs. Weekday"));
    EXPECT_EQ(a.legV85, QStringLiteral("V150 ... 150% of the vehicles are driving at"));
}

}  // namespace
}  // namespace tvd
