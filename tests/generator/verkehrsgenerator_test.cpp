/*
 * Generates traffic from a set of options and checks what comes out: repeatability, cutting off,
 * days and runs, the shape of the week and the day, the share of directions and the speeds. Tests
 * that need the file's run list or flags pack with verkehrErzeugen and read back with entpacken;
 * the ones on traffic shape and speed take the records straight from datensaetzeErzeugen. The
 * first two tests compare both paths, so a result on one also counts for the other. The
 * statistical bounds hold for fixed seeds, so a change in how random numbers are drawn can shift
 * them.
 */
#include "verkehrsgenerator.h"

#include "entpacken.h"
#include "kalender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace tvd {
namespace {

// Does not check the result itself: callers test gueltig before they use the records.
EntpackErgebnis erzeugenUndEntpacken(const GeneratorOptionen &o)
{
    const QByteArray bytes = verkehrErzeugen(o);
    return entpacken(QByteArrayView(bytes));
}

// Minutes on one continuous scale, so that times on different days compare directly: day 2 at
// 00:30 gives 2 * 1440 + 30 = 2910. Widening comes before the multiplication, which could overflow
// 32 bits.
int64_t moment(const Datensatz &d) { return int64_t{d.tag} * 1440 + d.minute(); }

TEST(Verkehrsgenerator, EinSeedGibtImmerDieselbeDatei)
{
    GeneratorOptionen o;
    o.bidirektional = true;
    o.laeufe = 2;
    const QByteArray a = verkehrErzeugen(o);
    EXPECT_EQ(a, verkehrErzeugen(o));
    o.seed = 2;
    EXPECT_NE(a, verkehrErzeugen(o));

    // The fast path for benchmarks yields the same vehicles as the file.
    const EntpackErgebnis e = entpacken(QByteArrayView(a));
    // Back to the seed that made a; with 2 still set, the records would belong to another file.
    o.seed = 1;
    ASSERT_TRUE(e.gueltig);
    EXPECT_EQ(e.datensaetze, datensaetzeErzeugen(o));
}

TEST(Verkehrsgenerator, HoechstensSchneidetAbOhneDenRestZuAendern)
{
    GeneratorOptionen o;
    const std::vector<Datensatz> alle = datensaetzeErzeugen(o);
    o.hoechstens = 1000;
    const std::vector<Datensatz> teil = datensaetzeErzeugen(o);
    ASSERT_EQ(teil.size(), 1000u);
    // This form of std::equal takes its length from teil alone, so alle must hold at least 1000
    // records.
    EXPECT_TRUE(std::equal(teil.begin(), teil.end(), alle.begin()));
    EXPECT_EQ(entpacken(QByteArrayView(verkehrErzeugen(o))).datensaetze, teil);
}

struct ZeitraumFall {
    int tage;
    int laeufe;
    QDate start;
};

class VerkehrsgeneratorZeitraum : public testing::TestWithParam<ZeitraumFall> {};

TEST_P(VerkehrsgeneratorZeitraum, TageUndLaeufeWieVerlangt)
{
    const ZeitraumFall f = GetParam();
    GeneratorOptionen o;
    o.tage = f.tage;
    o.laeufe = f.laeufe;
    o.start = f.start;
    const EntpackErgebnis e = erzeugenUndEntpacken(o);
    ASSERT_TRUE(e.gueltig);
    ASSERT_FALSE(e.datensaetze.empty());

    std::set<int32_t> tage;
    for (const Datensatz &d : e.datensaetze)
        tage.insert(d.tag);
    // Size, first and last day together rule out gaps and stray days: 7 distinct days from D to D
    // + 6 can only be all of them.
    EXPECT_EQ(tage.size(), static_cast<size_t>(f.tage));
    EXPECT_EQ(*tage.begin(), ausQDate(f.start));
    EXPECT_EQ(*tage.rbegin(), ausQDate(f.start) + f.tage - 1);

    ASSERT_EQ(e.laeufe.size(), static_cast<size_t>(f.laeufe));
    EXPECT_EQ(e.laeufe.front().tag, ausQDate(f.start));
    EXPECT_EQ(e.laeufe.front().minute, 0);

    // Every run has vehicles, all of them after its own start and before the
    // next one, in time order.
    size_t i = 0;
    // Lets the first record be bounded by its run's start alone. It is not reset per run, so the
    // order is checked across run boundaries too.
    int64_t vorher = INT64_MIN;
    for (size_t r = 0; r < e.laeufe.size(); ++r) {
        const int64_t beginn = int64_t{e.laeufe[r].tag} * 1440 + e.laeufe[r].minute;
        const int64_t naechster = r + 1 < e.laeufe.size()
                                      ? int64_t{e.laeufe[r + 1].tag} * 1440 + e.laeufe[r + 1].minute
                                      : INT64_MAX;
        EXPECT_GT(e.laeufe[r].anzahl, 0) << "run " << r;
        for (int k = 0; k < e.laeufe[r].anzahl; ++k, ++i) {
            const int64_t t = moment(e.datensaetze[i]);
            // Equal times pass, since several vehicles may share a minute.
            ASSERT_GE(t, std::max(beginn, vorher)) << "record " << i;
            ASSERT_LT(t, naechster) << "record " << i;
            vorher = t;
        }
    }
    // The counts of the runs must add up to all records, with none left over after the last run.
    EXPECT_EQ(i, e.datensaetze.size());
}

// Sixty days in two runs need no extra start record: each run stays within
// the minute offset's reach.
INSTANTIATE_TEST_SUITE_P(Faelle, VerkehrsgeneratorZeitraum,
                         testing::Values(ZeitraumFall{7, 1, QDate(2026, 3, 2)}, ZeitraumFall{1, 1, QDate(2026, 3, 7)},
                                         ZeitraumFall{14, 3, QDate(2025, 12, 25)},
                                         ZeitraumFall{3, 5, QDate(2029, 12, 29)},
                                         ZeitraumFall{60, 2, QDate(2026, 1, 1)}));

TEST(Verkehrsgenerator, WochenendenUndNaechteSindRuhiger)
{
    GeneratorOptionen o;
    o.tage = 28;
    o.start = QDate(2026, 3, 2);  // a Monday: four of every weekday
    const std::vector<Datensatz> d = datensaetzeErzeugen(o);

    // Indexed by weekday from 1 to 7, with 6 and 7 the weekend; slot 0 stays unused.
    std::array<double, 8> proWochentag{};
    std::array<int, 24> werktagsStunden{};
    for (const Datensatz &x : d) {
        const int w = wochentag(x.tag);
        // Each weekday occurs four times in the 28 days, so a quarter per vehicle sums to the
        // average for one such day.
        proWochentag[static_cast<size_t>(w)] += 1.0 / 4;
        if (w <= 5)
            ++werktagsStunden[static_cast<size_t>(x.minute() / 60)];
    }
    double werktag = 0;
    for (int w = 1; w <= 5; ++w)
        werktag += proWochentag[static_cast<size_t>(w)] / 5;
    // proTag is the volume of an average working day, not of the whole week; the weekend ratios
    // below build on it.
    EXPECT_NEAR(werktag, o.proTag, o.proTag * 0.05);
    EXPECT_NEAR(proWochentag[6] / werktag, 0.60, 0.05);
    EXPECT_NEAR(proWochentag[7] / werktag, 0.45, 0.05);

    // Gives the busiest hour from von up to but not including bis, as an hour of the day; the
    // earliest wins a tie.
    const auto spitze = [&](int von, int bis) {
        return static_cast<int>(std::max_element(werktagsStunden.begin() + von, werktagsStunden.begin() + bis)
                                - werktagsStunden.begin());
    };
    const int morgens = spitze(0, 12);
    const int abends = spitze(12, 24);
    EXPECT_GE(morgens, 6);
    EXPECT_LE(morgens, 8);
    EXPECT_GE(abends, 15);
    EXPECT_LE(abends, 18);
    const int niedrigereSpitze = std::min(werktagsStunden[static_cast<size_t>(morgens)],
                                          werktagsStunden[static_cast<size_t>(abends)]);
    // Each night hour must stay below a fifth of the lower peak. Multiplying avoids integer
    // division: against a peak of 1000, 199 passes and 200 fails.
    for (int h = 0; h <= 4; ++h)
        EXPECT_LT(werktagsStunden[static_cast<size_t>(h)] * 5, niedrigereSpitze) << "hour " << h;
}

struct RichtungFall {
    bool bidirektional;
    double minusAnteil;
    double erwartet;
};

class VerkehrsgeneratorRichtung : public testing::TestWithParam<RichtungFall> {};

TEST_P(VerkehrsgeneratorRichtung, MinusAnteilWieVerlangt)
{
    const RichtungFall f = GetParam();
    GeneratorOptionen o;
    o.bidirektional = f.bidirektional;
    o.minusAnteil = f.minusAnteil;
    const EntpackErgebnis e = erzeugenUndEntpacken(o);
    ASSERT_TRUE(e.gueltig);
    const auto minus = std::count_if(e.datensaetze.begin(), e.datensaetze.end(),
                                     [](const Datensatz &d) { return d.istMinus(); });
    // The flag read back must match the traffic: a minusAnteil of 0.5 has no effect while
    // bidirektional is off.
    EXPECT_EQ(e.bidirektional, f.erwartet > 0);
    EXPECT_NEAR(static_cast<double>(minus) / static_cast<double>(e.datensaetze.size()), f.erwartet, 0.03);
}

INSTANTIATE_TEST_SUITE_P(Faelle, VerkehrsgeneratorRichtung,
                         testing::Values(RichtungFall{false, 0.5, 0.0}, RichtungFall{true, 0.5, 0.5},
                                         RichtungFall{true, 0.2, 0.2}, RichtungFall{true, 1.0, 1.0}));

struct TempoFall {
    int limit;
    bool mittelAmLimit;  // false where the clamps at 5 or 255 shift the spread
};

class VerkehrsgeneratorTempo : public testing::TestWithParam<TempoFall> {};

TEST_P(VerkehrsgeneratorTempo, V1UmDasLimitV2EtwasDarunter)
{
    const TempoFall f = GetParam();
    GeneratorOptionen o;
    o.tage = 28;
    o.limit = f.limit;
    const std::vector<Datensatz> d = datensaetzeErzeugen(o);
    // Enough vehicles for the averages to settle and for the rare outliers to turn up.
    ASSERT_GT(d.size(), 10000u);

    // Beyond 30 above the limit lies nothing but the rare fast outliers.
    double summe = 0, quadrate = 0, reduktion = 0;
    size_t normal = 0, ausreisser = 0;
    for (const Datensatz &x : d) {
        ASSERT_GE(x.v1, 5);
        ASSERT_LE(x.v2, x.v1);
        ASSERT_LE(x.v1 - x.v2, 8);
        reduktion += x.v1 - x.v2;
        // At a limit of 50, 80 and above counts as an outlier. These stay out of mean and spread,
        // which they would pull up, but their reduction has already been added, so that average
        // divides by all records.
        if (x.v1 >= f.limit + 30) {
            ++ausreisser;
            continue;
        }
        summe += x.v1;
        quadrate += static_cast<double>(x.v1) * x.v1;
        ++normal;
    }
    if (f.mittelAmLimit) {
        const double n = static_cast<double>(d.size());
        EXPECT_NEAR(reduktion / n, 4.0, 0.2);
        const double mittel = summe / static_cast<double>(normal);
        EXPECT_NEAR(mittel, f.limit, 0.5);
        // Standard deviation as the root of the mean square minus the squared mean.
        EXPECT_NEAR(std::sqrt(quadrate / static_cast<double>(normal) - mittel * mittel), 8.0, 1.0);
        EXPECT_GT(ausreisser, 0u);
        EXPECT_LT(static_cast<double>(ausreisser) / n, 0.003);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, VerkehrsgeneratorTempo,
                         testing::Values(TempoFall{30, true}, TempoFall{50, true}, TempoFall{100, true},
                                         TempoFall{8, false}, TempoFall{250, false}));

}  // namespace
}  // namespace tvd
