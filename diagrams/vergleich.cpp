/*
 * Compares two sets of speed records, A and B, and renders the result as a table, a chart
 * description and a verdict in words. vergleichen runs first: it reduces each side once to
 * histograms per day-type-hour cell and derives plain figures from them. It then derives matched
 * figures, in which B is weighted to A's traffic mix, and for both versions the differences B − A
 * with 95 % intervals. The table, chart and verdict functions only read the finished Vergleich.
 * Shares and their differences are kept as fractions of 1 and become percent or percentage points
 * only when text is made. A figure that cannot be had stays nullopt through the whole chain and
 * ends as an empty cell or a sentence of its own.
 */
#include "vergleich.h"

#include "diagramm5.h"
#include "kalender.h"
#include "runden.h"
#include "standortanalyse.h"
#include "statistik.h"

#include <QCoreApplication>
#include <boost/math/distributions/students_t.hpp>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tvd {

namespace {

// The two-sided 95 % point of the normal distribution. The share intervals and both V85 intervals
// rest on it; the difference of means takes Student's t instead, in welchIntervall.
constexpr double kZ = 1.96;
// Monday to Friday, Saturday, Sunday, each by hour.
constexpr size_t kZellen = 3 * 24;

// Maps a date to the row of its cells: weekday numbers 1 to 5 share row 0, 6 gives row 1 and 7
// gives row 2. The callers multiply the row by 24 and add the hour.
size_t tagestyp(int32_t tag)
{
    const int w = wochentag(tag);
    return w <= 5 ? 0 : static_cast<size_t>(w - 5);
}

// One side as the comparison reads it: V1 by day-type-hour cell, and per cell
// the counts behind the display's effect, so that every figure can be had
// plain or with a weight per cell without a second pass over the records.
struct Verteilung {
    // One flat block of 72 × 256 counters. A record on a Tuesday at 14:30 with V1 = 52 falls in
    // cell 0 × 24 + 14 = 14 and counts at index 14 × 256 + 52 = 3636; on a Saturday its cell would
    // be 1 × 24 + 14 = 38.
    std::vector<uint32_t> v1;  // [cell × 256 + V1]
    std::array<int64_t, kZellen> anzahl{}, mitV2{}, zuSchnell{}, aufLimit{}, langsamer{};
};

// Makes the single pass over one side's records. The parameter a is that side's own allowed speed
// and shapes only the counts of the display's effect; V1 is stored whole, so shares above either
// limit can still be taken later.
Verteilung verteilen(const std::vector<Datensatz> &zeilen, int a)
{
    Verteilung s;
    s.v1.assign(kZellen * 256, 0);
    int32_t letzterTag = std::numeric_limits<int32_t>::min();
    size_t tagBasis = 0;
    for (const Datensatz &d : zeilen) {
        // The weekday is worked out again only when the date changes, which saves the calendar
        // step for runs of records from one day. Unsorted records still land in the right cell,
        // just with more lookups.
        if (d.tag != letzterTag) {
            letzterTag = d.tag;
            tagBasis = tagestyp(d.tag) * 24;
        }
        // The 11-bit minute field can hold up to 2047, which would give hour 34 and a cell of
        // another day type or past the end of the arrays. Such hours are counted in the last hour,
        // 23.
        const size_t c = tagBasis + static_cast<size_t>(std::min(d.minute() / 60, 23));
        ++s.v1[c * 256 + d.v1];
        // The effect of the display can be judged only where a second speed exists, so the chain
        // narrows: records with a V2, of these the ones too fast by V1, and of those the ones that
        // reached the limit or at least slowed down.
        if (d.hatV2()) {
            ++s.mitV2[c];
            if (d.v1 > a) {
                ++s.zuSchnell[c];
                s.aufLimit[c] += d.v2 <= a;
                s.langsamer[c] += d.v2 < d.v1;
            }
        }
    }
    // The cell totals are summed from the histogram afterwards, so they agree with it by
    // construction and the record loop carries one counter less.
    for (size_t c = 0; c < kZellen; ++c) {
        int64_t n = 0;
        for (size_t v = 0; v < 256; ++v)
            n += s.v1[c * 256 + v];
        s.anzahl[c] = n;
    }
    return s;
}

// Builds a share from per-cell counts under the weights w. teil and ganzes must use the same
// cells, and teil must count a subset of ganzes for the quotient to be a share.
Vergleichsanteil anteil(const std::array<int64_t, kZellen> &teil, const std::array<int64_t, kZellen> &ganzes,
                        const std::array<double, kZellen> &w)
{
    Vergleichsanteil r;
    double quadrate = 0;
    for (size_t c = 0; c < kZellen; ++c) {
        r.teil += w[c] * static_cast<double>(teil[c]);
        r.ganzes += w[c] * static_cast<double>(ganzes[c]);
        quadrate += w[c] * w[c] * static_cast<double>(ganzes[c]);
    }
    // The effective number (Σw)² ÷ Σw². With all weights 1 it is the plain count. With 100 records
    // at weight 0.5 and 10 at weight 2 the weighted sum is 70 and the sum of squares 65, so 4900 ÷
    // 65 ≈ 75 records' worth of certainty remain. An empty base gives 0 and avoids the division.
    r.nEff = quadrate > 0 ? r.ganzes * r.ganzes / quadrate : 0;
    return r;
}

// The two allowed speeds, each as a whole speed of one byte can be compared
// with: every A below 0 acts as -1 and every A above 255 as 255.
struct Grenzen {
    int a, b;
};

// Clamping before the narrowing keeps a 64-bit limit from being cut to an unrelated int. The
// comparisons come out as with the real value, because V1 and V2 lie in 0 … 255: 300 becomes 255,
// which no speed exceeds, and −7 becomes −1, which even 0 exceeds.
int grenzeFuerByte(int64_t erlaubt)
{
    return static_cast<int>(std::clamp<int64_t>(erlaubt, -1, 255));
}

// What the plain and the matched figures share: count, shares, mean and
// variance over the V1 histogram h that the weights w make of s.
Vergleichskennwerte grundkennwerte(const Verteilung &s, const std::array<double, kZellen> &w, Grenzen g,
                                   std::array<double, 256> &h)
{
    // The array h is an output as well: the callers take their percentiles from it, so it is
    // cleared here and must not be read before this call.
    Vergleichskennwerte k;
    h.fill(0);
    double quadrate = 0;
    for (size_t c = 0; c < kZellen; ++c) {
        // A cell with weight 0 was left out of the matching, and an empty one adds nothing;
        // skipping both saves 256 steps each.
        if (w[c] == 0 || s.anzahl[c] == 0)
            continue;
        for (size_t v = 0; v < 256; ++v)
            h[v] += w[c] * s.v1[c * 256 + v];
        quadrate += w[c] * w[c] * static_cast<double>(s.anzahl[c]);
    }
    double gesamt = 0, summe = 0, ueberA = 0, ueberB = 0;
    for (size_t v = 0; v < 256; ++v) {
        gesamt += h[v];
        summe += static_cast<double>(v) * h[v];
        // The cast to int matters: a limit of −1 compared with the unsigned v would turn into a
        // huge number, and no speed would count as above it.
        if (static_cast<int>(v) > g.a)
            ueberA += h[v];
        if (static_cast<int>(v) > g.b)
            ueberB += h[v];
    }
    k.anzahl = gesamt;
    // The effective number starts at 0 and is filled in below once it is known. An empty side
    // returns before that, with its mean, variance and percentiles unset.
    k.ueberA = {ueberA, gesamt, 0};
    k.ueberB = {ueberB, gesamt, 0};
    k.zuSchnell = anteil(s.zuSchnell, s.mitV2, w);
    k.aufLimit = anteil(s.aufLimit, s.zuSchnell, w);
    k.langsamer = anteil(s.langsamer, s.zuSchnell, w);
    if (gesamt <= 0)
        return k;
    // quadrate is above 0 here, since a positive gesamt needs at least one cell with both a weight
    // and a record.
    k.nEff = gesamt * gesamt / quadrate;
    k.ueberA.nEff = k.nEff;
    k.ueberB.nEff = k.nEff;
    k.vd = summe / gesamt;
    if (k.nEff > 1) {
        double abweichung = 0;
        for (size_t v = 0; v < 256; ++v) {
            const double d = static_cast<double>(v) - *k.vd;
            abweichung += h[v] * d * d;
        }
        // The weighted counterpart of the sample variance. With all weights 1, nEff equals gesamt
        // and the expression becomes the squared deviations ÷ (N − 1). At nEff of 1 or less the
        // divisor would be zero or negative, so the variance stays unset.
        k.varianz = abweichung / gesamt * k.nEff / (k.nEff - 1);
    }
    return k;
}

// The plain figures: every record weighs 1, the percentiles and the V85
// interval the site report's.
Vergleichskennwerte kennwerte(const Verteilung &s, Grenzen g, int eigene)
{
    std::array<double, kZellen> eins;
    eins.fill(1.0);
    std::array<double, 256> h;
    Vergleichskennwerte k = grundkennwerte(s, eins, g, h);
    if (k.anzahl <= 0)
        return k;
    // With weights of 1 the histogram holds whole numbers, so the casts lose nothing, and the
    // integer routines shared with the site report can be used on it.
    std::array<int64_t, 256> ganz{};
    for (size_t v = 0; v < 256; ++v)
        ganz[v] = static_cast<int64_t>(h[v]);
    const auto n = static_cast<int64_t>(k.anzahl);
    const Geschwindigkeiten gs = geschwindigkeitenAus(ganz, eigene);
    if (gs.perzentileHundertstel) {
        // The array holds the percentiles for 0.15, 0.5, 0.85 and 0.95 in that order, hence the
        // indices 1 to 3. Hundredths are divided down to speed units, so 4523 becomes 45.23.
        k.v50 = static_cast<double>((*gs.perzentileHundertstel)[1]) / 100;
        k.v85 = static_cast<double>((*gs.perzentileHundertstel)[2]) / 100;
        k.v95 = static_cast<double>((*gs.perzentileHundertstel)[3]) / 100;
    }
    if (gs.v85IntervallHundertstel)
        k.v85Intervall = std::pair<double, double>{static_cast<double>(gs.v85IntervallHundertstel->first) / 100,
                                                   static_cast<double>(gs.v85IntervallHundertstel->second) / 100};
    k.v999 = v999AusHaeufigkeit(ganz, n);
    // The curve holds the whole speeds for x = 1 … 100 under their own index. Entry 0 is only a
    // filler, which vergleichDiagramm skips.
    k.kurve.assign(101, 0);
    for (int x = 1; x <= 100; ++x)
        k.kurve[static_cast<size_t>(x)] = vxAusHaeufigkeit(ganz, n, x).value_or(0);
    return k;
}

// The matched figures: the same interpolation over the cumulative weight, the
// V85 interval's width from the effective number of records.
Vergleichskennwerte abgeglicheneKennwerte(const Verteilung &s, const std::array<double, kZellen> &w, Grenzen g)
{
    std::array<double, 256> h;
    Vergleichskennwerte k = grundkennwerte(s, w, g, h);
    const double gesamt = k.anzahl;
    if (gesamt <= 0)
        return k;
    const auto q = [&](double p) { return gewichtetesPerzentilHundertstel(h, gesamt, p) / 100; };
    k.v50 = q(0.50);
    k.v85 = q(0.85);
    k.v95 = q(0.95);
    if (k.nEff >= static_cast<double>(kIntervallAbAnzahl)) {
        // The interval is taken in the ranks and then read off as speeds. At nEff = 100 the half
        // width is about 0.07, so it runs from Q(0.78) to Q(0.92). At nEff = 20 it is about 0.157
        // and the upper rank passes 1, where the percentile function clips it.
        const double halb = kZ * std::sqrt(0.85 * 0.15 / k.nEff);
        k.v85Intervall = std::pair<double, double>{q(0.85 - halb), q(0.85 + halb)};
    }
    return k;
}

// Gives b − a as a fraction. The margin is set even if a side has no share; value and interval are
// then both absent. Otherwise both are set, which anteilSatz relies on when it reads the interval
// unchecked.
Vergleichsdifferenz anteilDifferenz(const Vergleichsanteil &a, const Vergleichsanteil &b, double marge)
{
    Vergleichsdifferenz d;
    d.marge = marge;
    const auto pa = a.wert(), pb = b.wert();
    if (!pa || !pb)
        return d;
    d.wert = *pb - *pa;
    // The effective numbers take the place of the record counts, so a matched share that rests on
    // a few heavy weights gets a wider interval.
    d.intervall = newcombeIntervall(*pa, a.nEff, *pb, b.nEff);
    return d;
}

// Serves the plain and the matched pair alike and forms every difference as b − a, so a negative
// value means that B is lower. The margins come first because they hold even where no difference
// can be formed.
Vergleichsdifferenzen differenzen(const Vergleichskennwerte &a, const Vergleichskennwerte &b,
                                  const Vergleichsmargen &m)
{
    Vergleichsdifferenzen d;
    d.vd.marge = m.tempo;
    d.v85.marge = m.tempo;
    if (a.vd && b.vd) {
        d.vd.wert = *b.vd - *a.vd;
        if (a.varianz && b.varianz && a.nEff > 1 && b.nEff > 1)
            d.vd.intervall = welchIntervall(*a.vd, *a.varianz, a.nEff, *b.vd, *b.varianz, b.nEff);
    }
    if (a.v85 && b.v85) {
        const double wert = *b.v85 - *a.v85;
        d.v85.wert = wert;
        if (a.v85Intervall && b.v85Intervall) {
            // Each side's interval read as ± 1.96 standard errors; interpolated,
            // neither is of zero width, nor then is this one.
            const double sA = (a.v85Intervall->second - a.v85Intervall->first) / (2 * kZ);
            const double sB = (b.v85Intervall->second - b.v85Intervall->first) / (2 * kZ);
            const double halb = kZ * std::sqrt(sA * sA + sB * sB);
            d.v85.intervall = std::pair<double, double>{wert - halb, wert + halb};
        }
    }
    // The share margin is given in percentage points, while the shares are fractions: 5 points
    // become 0.05.
    const double punkte = m.anteil / 100;
    d.ueberA = anteilDifferenz(a.ueberA, b.ueberA, punkte);
    d.ueberB = anteilDifferenz(a.ueberB, b.ueberB, punkte);
    d.zuSchnell = anteilDifferenz(a.zuSchnell, b.zuSchnell, punkte);
    d.aufLimit = anteilDifferenz(a.aufLimit, b.aufLimit, punkte);
    d.langsamer = anteilDifferenz(a.langsamer, b.langsamer, punkte);
    return d;
}

// Needs a share that exists, as it dereferences wert() unchecked. anteilSatz calls it only after
// d.wert, which is set only when both sides have a share.
QString prozent(const Vergleichsanteil &p, const Regional &r)
{
    return vergleichZahl(*p.wert() * 100, r);
}

// "V85: kleine Änderung, sank von 45,2 auf 44,6 km/h (…)" and its kin.
QString v85Satz(const Vergleichskennwerte &a, const Vergleichskennwerte &b, const Vergleichsdifferenz &d,
                const Regional &r, const QString &einheit)
{
    if (!d.wert)
        return QCoreApplication::translate("tvd::Vergleich", "V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen");
    const QString von = vergleichZahl(*a.v85, r), nach = vergleichZahl(*b.v85, r);
    const auto befund = d.befund();
    if (!befund)
        return QCoreApplication::translate("tvd::Vergleich", "V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall")
            .arg(von, nach, einheit);
    const QString unten = vergleichGrenze(d.intervall->first, r), oben = vergleichGrenze(d.intervall->second, r);
    if (*befund == Befund::KeineKlare)
        return QCoreApplication::translate("tvd::Vergleich", "V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)")
            .arg(von, nach, einheit, unten, oben);
    if (*d.wert < 0)
        return QCoreApplication::translate("tvd::Vergleich", "V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)")
            .arg(befundText(*befund), von, nach, einheit, unten, oben);
    return QCoreApplication::translate("tvd::Vergleich", "V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)")
        .arg(befundText(*befund), von, nach, einheit, unten, oben);
}

// Works like v85Satz but has no wording for a missing interval, because newcombeIntervall returns
// one for any count. Values and bounds are multiplied by 100 here to read as percent and
// percentage points.
QString anteilSatz(const Vergleichsanteil &a, const Vergleichsanteil &b, const Vergleichsdifferenz &d,
                   int64_t erlaubt, const Regional &r, const QString &einheit)
{
    const QString grenze = QString::number(erlaubt);
    if (!d.wert)
        return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2 lässt sich nicht vergleichen").arg(grenze, einheit);
    const QString von = prozent(a, r), nach = prozent(b, r);
    const Befund befund = d.befund().value_or(Befund::KeineKlare);
    const QString unten = vergleichGrenze(d.intervall->first * 100, r), oben = vergleichGrenze(d.intervall->second * 100, r);
    if (befund == Befund::KeineKlare)
        return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)")
            .arg(grenze, einheit, von, nach, unten, oben);
    if (*d.wert < 0)
        return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)")
            .arg(grenze, einheit, befundText(befund), von, nach, unten, oben);
    return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)")
        .arg(grenze, einheit, befundText(befund), von, nach, unten, oben);
}

// The share clauses: above A's allowed speed, and above B's where it differs.
QString anteilSaetze(const Vergleich &v, const Vergleichskennwerte &a, const Vergleichskennwerte &b,
                     const Vergleichsdifferenzen &d, const Regional &r, const QString &einheit)
{
    QString text = anteilSatz(a.ueberA, b.ueberA, d.ueberA, v.erlaubtA, r, einheit);
    if (!v.eineGrenze())
        text += QLatin1String("; ") + anteilSatz(a.ueberB, b.ueberB, d.ueberB, v.erlaubtB, r, einheit);
    return text;
}

}  // namespace

// Interval for mittelB − mittelA when the two variances may differ. For variances 100 and 120 over
// 50 and 40 records, qA = 2, qB = 3 and se2 = 5; the degrees of freedom are 25 ÷ (4/49 + 9/39) ≈
// 80, t is about 1.99 and the half width about 4.45.
std::optional<std::pair<double, double>> welchIntervall(double mittelA, double varianzA, double nA, double mittelB,
                                                        double varianzB, double nB)
{
    // Below two effective records a side (a matched side whose weight rests on
    // one vehicle) the degrees of freedom fall below 1 and t has no useful
    // quantile: Student's t there overflows.
    if (!(nA >= 2) || !(nB >= 2))
        return std::nullopt;
    const double d = mittelB - mittelA;
    const double qA = varianzA / nA, qB = varianzB / nB;
    const double se2 = qA + qB;
    // Without any spread there is nothing to be unsure of.
    if (!(se2 > 0))
        return std::pair<double, double>{d, d};
    // At least min(nA, nB) − 1 ≥ 1 by Welch–Satterthwaite; rounding may not know.
    const double freiheitsgrade = std::max(1.0, se2 * se2 / (qA * qA / (nA - 1) + qB * qB / (nB - 1)));
    if (!std::isfinite(se2) || std::isnan(freiheitsgrade))
        return std::nullopt;
    try {
        const boost::math::students_t verteilung(freiheitsgrade);
        // The 0.975 quantile leaves 2.5 % on either side, which makes the interval a two-sided 95
        // % one.
        const double halb = boost::math::quantile(verteilung, 0.975) * std::sqrt(se2);
        return std::pair<double, double>{d - halb, d + halb};
    } catch (const std::exception &) {
        // The library reports domain and overflow errors by throwing under its default policy.
        // Here that means only that there is no interval, and the mean difference itself is still
        // shown.
        return std::nullopt;
    }
}

// Takes p as a fraction and n as a count that may be fractional. Its centre is drawn towards 0.5,
// so a share of 0 or 1 still gets an interval with width: p = 0 with n = 20 gives about 0 to 0.16.
// Without any records nothing is known, so it returns the full range.
std::pair<double, double> wilsonIntervall(double p, double n)
{
    if (n <= 0)
        return {0.0, 1.0};
    const double z2 = kZ * kZ;
    const double nenner = 1 + z2 / n;
    const double mitte = (p + z2 / (2 * n)) / nenner;
    const double halb = kZ / nenner * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // The clipping removes rounding errors that could push a bound just below 0 or above 1.
    return {std::max(0.0, mitte - halb), std::min(1.0, mitte + halb)};
}

// The lower bound pairs B's distance downwards with A's distance upwards, since that is how the
// difference gets smallest; the upper bound does the reverse. For 0.5 against 0.4 with 100 records
// each, the difference −0.1 gets about −0.23 to 0.04, which still contains 0.
std::pair<double, double> newcombeIntervall(double pA, double nA, double pB, double nB)
{
    const auto [lA, uA] = wilsonIntervall(pA, nA);
    const auto [lB, uB] = wilsonIntervall(pB, nB);
    const double d = pB - pA;
    return {d - std::sqrt((pB - lB) * (pB - lB) + (uA - pA) * (uA - pA)),
            d + std::sqrt((uB - pB) * (uB - pB) + (pA - lA) * (pA - lA))};
}

Vergleich vergleichen(const std::vector<Datensatz> &a, const std::vector<Datensatz> &b, int64_t erlaubtA,
                      int64_t erlaubtB, const Vergleichsmargen &margen)
{
    Vergleich v;
    v.erlaubtA = erlaubtA;
    v.erlaubtB = erlaubtB;
    v.margen = margen;
    const Grenzen grenzen{grenzeFuerByte(erlaubtA), grenzeFuerByte(erlaubtB)};
    // Each side is distributed with its own limit, so the effect figures measure A against A's
    // speed and B against B's. The shares above a limit are later taken at both limits on both
    // sides.
    const Verteilung sA = verteilen(a, grenzen.a);
    const Verteilung sB = verteilen(b, grenzen.b);

    v.a = kennwerte(sA, grenzen, grenzen.a);
    v.b = kennwerte(sB, grenzen, grenzen.b);
    v.differenz = differenzen(v.a, v.b, margen);

    // B weighed to A's count in each cell; a cell only one side holds cannot be
    // matched and is left out on both sides.
    std::array<double, kZellen> wA{}, wB{};
    for (size_t c = 0; c < kZellen; ++c) {
        const int64_t nA = sA.anzahl[c], nB = sB.anzahl[c];
        if (nA > 0 && nB > 0) {
            wA[c] = 1.0;
            // With 30 records of A and 120 of B in a cell, each record of B weighs 0.25 and the
            // cell counts 30 on both sides. The matched totals of A and B therefore agree apart
            // from rounding. Cells left out keep the weight 0 from the initialisation.
            wB[c] = static_cast<double>(nA) / static_cast<double>(nB);
        } else if (nA > 0 || nB > 0) {
            v.ausgelassenA += nA;
            v.ausgelassenB += nB;
            ++v.ausgelasseneZellen;
        }
    }
    // The matched intervals take B's effective number of records
    // (Σw)² ÷ Σw²: weights far from 1 rest on fewer vehicles than B counts.
    v.abgeglichenA = abgeglicheneKennwerte(sA, wA, grenzen);
    v.abgeglichenB = abgeglicheneKennwerte(sB, wB, grenzen);
    v.abgeglichen = differenzen(v.abgeglichenA, v.abgeglichenB, margen);
    return v;
}

// Each row has six cells in the order of kopf. Values are formatted here and nowhere later, so all
// rounding happens at this point.
Vergleichstabelle vergleichTabelle(const Vergleich &v, const VergleichsseiteHerkunft &a,
                                   const VergleichsseiteHerkunft &b, const Regional &r, const QString &einheit)
{
    Vergleichstabelle t;
    t.kopf = QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B − A"),
                         QCoreApplication::translate("tvd::Vergleich", "95-%-Intervall"), QCoreApplication::translate("tvd::Vergleich", "Befund")};
    const auto zahl = [&r](const std::optional<double> &w) { return w ? vergleichZahl(*w, r) : QString(); };
    // V85 and the share above A are what the verdict speaks of; the other rows
    // are tested at 5 % each as well, and of many such tests some show a
    // change by chance alone.
    enum class Rang { Haupt, Ergaenzend };
    const auto befund = [](const Vergleichsdifferenz &d, Rang rang) {
        // A missing difference leaves the finding empty, while a difference without an interval is
        // said to have none; readers can thus tell missing data from too few records.
        if (!d.wert)
            return QString();
        const auto b = d.befund();
        const QString text = b ? befundText(*b) : QCoreApplication::translate("tvd::Vergleich", "kein Intervall");
        return rang == Rang::Haupt ? text : QCoreApplication::translate("tvd::Vergleich", "%1 (ergänzend)").arg(text);
    };
    const auto intervall = [&r](const Vergleichsdifferenz &d, double faktor) {
        return d.intervall ? QCoreApplication::translate("tvd::Vergleich", "%1 bis %2").arg(vergleichGrenze(d.intervall->first * faktor, r),
                                                 vergleichGrenze(d.intervall->second * faktor, r))
                           : QString();
    };
    // B − A from the unrounded figures, not from the two shown.
    const auto zeile = [&](const QString &name, const QString &wa, const QString &wb, const Vergleichsdifferenz *d,
                           double faktor, Rang rang = Rang::Ergaenzend) {
        t.zeilen.push_back(QStringList{name, wa, wb,
                                       d && d->wert ? vergleichZahl(*d->wert * faktor, r) : QString(),
                                       d ? intervall(*d, faktor) : QString(), d ? befund(*d, rang) : QString()});
    };
    const auto prozent = [&r](const Vergleichsanteil &p) {
        return p.wert() ? vergleichZahl(*p.wert() * 100, r) : QString();
    };
    const auto v85Intervall = [&r](const Vergleichskennwerte &k) {
        return k.v85Intervall
                   ? QStringLiteral("%1 – %2").arg(vergleichZahl(k.v85Intervall->first, r),
                                                   vergleichZahl(k.v85Intervall->second, r))
                   : QString();
    };
    const QString grenzeA = QString::number(v.erlaubtA), grenzeB = QString::number(v.erlaubtB);
    // With one allowed speed the display's rows name it; with two, each side
    // is measured against its own.
    const QString grenze = v.eineGrenze() ? QStringLiteral("%1 %2").arg(grenzeA, einheit)
                                          : QCoreApplication::translate("tvd::Vergleich", "das eigene erlaubte Tempo");
    // Called once for the plain and once for the matched figures, so both blocks have the same
    // rows in the same order. V50 and V95 are shown without a difference, as differenzen forms
    // none for them.
    const auto figuren = [&](const Vergleichskennwerte &ka, const Vergleichskennwerte &kb,
                             const Vergleichsdifferenzen &d) {
        zeile(QCoreApplication::translate("tvd::Vergleich", "Vd (%1)").arg(einheit), zahl(ka.vd), zahl(kb.vd), &d.vd, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "V50 (%1)").arg(einheit), zahl(ka.v50), zahl(kb.v50), nullptr, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "V85 (%1)").arg(einheit), zahl(ka.v85), zahl(kb.v85), &d.v85, 1, Rang::Haupt);
        zeile(QCoreApplication::translate("tvd::Vergleich", "95-%-Intervall von V85"), v85Intervall(ka), v85Intervall(kb), nullptr, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "V95 (%1)").arg(einheit), zahl(ka.v95), zahl(kb.v95), nullptr, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Anteil über %1 %2 (%)").arg(grenzeA, einheit), prozent(ka.ueberA), prozent(kb.ueberA), &d.ueberA, 100,
              Rang::Haupt);
        if (!v.eineGrenze())
            zeile(QCoreApplication::translate("tvd::Vergleich", "Anteil über %1 %2 (%)").arg(grenzeB, einheit), prozent(ka.ueberB), prozent(kb.ueberB),
                  &d.ueberB, 100, Rang::Haupt);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Zu schnell bei Ankunft, mit V2 (%)"), prozent(ka.zuSchnell), prozent(kb.zuSchnell),
              &d.zuSchnell, 100);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Davon auf %1 gebremst (%)").arg(grenze), prozent(ka.aufLimit), prozent(kb.aufLimit),
              &d.aufLimit, 100);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Davon langsamer geworden (%)"), prozent(ka.langsamer), prozent(kb.langsamer), &d.langsamer, 100);
    };
    const auto zeitraum = [&r](const VergleichsseiteHerkunft &h) {
        return h.von.isValid() ? QStringLiteral("%1 – %2").arg(r.kurzesDatum(h.von), r.kurzesDatum(h.bis)) : QString();
    };
    zeile(QCoreApplication::translate("tvd::Vergleich", "Datei"), a.datei, b.datei, nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Zeitraum"), zeitraum(a), zeitraum(b), nullptr, 1);
    // Only worth a row where a side is not the usual, the display's, direction.
    const auto ueblich = [](const QString &r) { return r.isEmpty() || r == QLatin1String("+"); };
    if (!ueblich(a.richtung) || !ueblich(b.richtung))
        zeile(QCoreApplication::translate("tvd::Vergleich", "Richtung"), a.richtung, b.richtung, nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Erlaubt (%1)").arg(einheit), grenzeA, grenzeB, nullptr, 1);
    // Matched counts are sums of fractional weights and can miss a whole number by a rounding
    // error, so they are rounded rather than cut.
    const auto anzahl = [](double n) { return QString::number(std::llround(n)); };
    // Added without zeile because the difference of two counts is shown as a whole number and has
    // neither an interval nor a finding.
    t.zeilen.push_back(QStringList{QCoreApplication::translate("tvd::Vergleich", "Messungen"), anzahl(v.a.anzahl), anzahl(v.b.anzahl),
                                   QString::number(std::llround(v.b.anzahl - v.a.anzahl)), QString(), QString()});
    figuren(v.a, v.b, v.differenz);
    // The index of the first row of the matched block. It has to be taken before the heading row
    // below is added.
    t.abgeglichenAb = t.zeilen.size();
    zeile(QCoreApplication::translate("tvd::Vergleich", "Auf den Verkehrsmix von A abgeglichen"), QString(), QString(), nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Messungen (B gewichtet)"), anzahl(v.abgeglichenA.anzahl), anzahl(v.abgeglichenB.anzahl), nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Effektive Anzahl"), vergleichZahl(v.abgeglichenA.nEff, r), vergleichZahl(v.abgeglichenB.nEff, r),
          nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Ausgelassen (Zellen nur einer Seite)"), QString::number(v.ausgelassenA),
          QString::number(v.ausgelassenB), nullptr, 1);
    figuren(v.abgeglichenA, v.abgeglichenB, v.abgeglichen);
    // Both sides hold records but share no cell, so the matched block above has empty figures; the
    // hint gives the reason.
    if (v.a.anzahl > 0 && v.b.anzahl > 0 && v.abgeglichenA.anzahl <= 0)
        t.hinweise << QCoreApplication::translate("tvd::Vergleich", "Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.");
    // For example 45.24 and 44.66 are shown as 45.2 and 44.7, which suggests −0.5, while the true
    // difference −0.58 is shown as −0.6.
    t.hinweise << QCoreApplication::translate("tvd::Vergleich", "B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.")
                      .arg(vergleichZahl(0.1, r))
               << QCoreApplication::translate("tvd::Vergleich", "Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.")
                      .arg(vergleichZahl(v.margen.tempo, r), einheit, vergleichZahl(v.margen.anteil, r))
               << (v.eineGrenze()
                       ? QCoreApplication::translate("tvd::Vergleich", "V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.")
                             .arg(grenzeA, einheit)
                       : QCoreApplication::translate("tvd::Vergleich", "V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.")
                             .arg(grenzeA, grenzeB, einheit));
    if (!v.eineGrenze())
        t.hinweise << QCoreApplication::translate("tvd::Vergleich", "Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.")
                          .arg(grenzeA, grenzeB, einheit);
    return t;
}

// Names, quantities, values and line widths are parallel lists, one entry per series: A and B
// first, then the flat lines of the allowed speeds. A new series must be added to all four in the
// same order.
Diagrammbeschreibung vergleichDiagramm(const Vergleich &v, const QString &einheit)
{
    const Diagramm5Texte texte = Diagramm5Texte::anwenden(einheit);
    Diagrammbeschreibung d;
    d.art = Diagrammart::Linie2D;
    d.rotation = 30;
    d.elevation = 20;
    for (int x = 0; x <= 100; ++x)
        d.zeilenbeschriftungen << QString::number(x);
    d.reihennamen = QStringList{QStringLiteral("A"), QStringLiteral("B")};
    d.groessen = {Messgroesse::SeiteA, Messgroesse::SeiteB};
    d.kategorienname = texte.kategorienname;
    for (const Vergleichskennwerte *k : {&v.a, &v.b}) {
        std::vector<std::optional<double>> reihe(101);
        // Index 0 stays without a value, since no speed belongs to 0 %. The curve of an empty side
        // has no entries, so the loop does not run and the series stays blank throughout.
        for (size_t x = 1; x < k->kurve.size(); ++x)
            reihe[x] = k->kurve[x];
        d.werte.push_back(std::move(reihe));
    }
    // The allowed speed as a flat line, one per side where they differ.
    const auto grenzlinie = [&d](const QString &name, int64_t erlaubt) {
        d.reihennamen << name;
        d.groessen.push_back(Messgroesse::Erlaubt);
        std::vector<std::optional<double>> linie(101, static_cast<double>(erlaubt));
        linie[0] = std::nullopt;
        d.werte.push_back(std::move(linie));
        d.linienbreiten.push_back(20);
    };
    // Has to come before the calls of grenzlinie, which append their widths; assigned later, it
    // would wipe them out.
    d.linienbreiten = {30, 30};
    if (v.eineGrenze()) {
        grenzlinie(QCoreApplication::translate("tvd::Vergleich", "Erlaubt: %1 %2").arg(v.erlaubtA).arg(einheit), v.erlaubtA);
    } else {
        grenzlinie(QCoreApplication::translate("tvd::Vergleich", "Erlaubt A: %1 %2").arg(v.erlaubtA).arg(einheit), v.erlaubtA);
        grenzlinie(QCoreApplication::translate("tvd::Vergleich", "Erlaubt B: %1 %2").arg(v.erlaubtB).arg(einheit), v.erlaubtB);
    }
    d.xAchsentitel = texte.achseX;
    d.yAchsentitel = texte.achseY;
    d.kategorienProTick = 5;
    d.kategorienProLabel = 10;
    // The speed axis ends above V99.9 of both sides, not at a single highest reading.
    if (v.a.v999 || v.b.v999)
        d.wertobergrenze = achsenobergrenze(std::max(v.a.v999.value_or(0), v.b.v999.value_or(0)));
    return d;
}

// Rounds to tenths; in the default rounding mode halves go to the even digit, so 45.25 becomes 452
// tenths.
QString vergleichZahl(double wert, const Regional &regional)
{
    return zehntelFormatieren(static_cast<int64_t>(std::nearbyint(wert * 10)), regional.dezimaltrennzeichen());
}

// Formats an interval bound so that one close to 0 does not read as 0.0. The finding depends on
// whether the interval contains 0, and a rounded zero would seem to contradict it.
QString vergleichGrenze(double wert, const Regional &regional)
{
    if (wert == 0 || std::nearbyint(wert * 10) != 0)
        return vergleichZahl(wert, regional);
    // As many decimals as the first nonzero digit needs, up to six.
    int stellen = 2;
    double faktor = 100;
    // For 0.004 the factor 100 still rounds to 0 and 1000 gives 4, so three decimals are used and
    // the text is 0.004 with the local separator. At six decimals the search ends, and a still
    // smaller value shows only zeros.
    while (stellen < 6 && std::nearbyint(std::abs(wert) * faktor) == 0) {
        ++stellen;
        faktor *= 10;
    }
    const auto teile = static_cast<int64_t>(std::nearbyint(std::abs(wert) * faktor));
    // The sign is written by hand because the digits come from the absolute value; the integer
    // part is 0 for every value that gets here. Padding restores the leading zeros, so 3 at two
    // decimals becomes 03.
    QString text = wert < 0 ? QStringLiteral("-0") : QStringLiteral("0");
    text += regional.dezimaltrennzeichen();
    text += QString::number(teile).rightJustified(stellen, QLatin1Char('0'));
    return text;
}

QString befundText(Befund b)
{
    switch (b) {
    case Befund::KeineKlare:
        return QCoreApplication::translate("tvd::Vergleich", "keine klare Änderung");
    case Befund::Klein:
        return QCoreApplication::translate("tvd::Vergleich", "kleine Änderung");
    case Befund::Deutlich:
        return QCoreApplication::translate("tvd::Vergleich", "deutliche Änderung");
    }
    return QString();
}

// Words the plain comparison first and adds the matched one only if both sides hold records. With
// an empty side the first sentence already says that nothing can be compared.
QString vergleichUrteil(const Vergleich &v, const Regional &regional, const QString &einheit)
{
    QString text = v85Satz(v.a, v.b, v.differenz.v85, regional, einheit) + QLatin1String("; ")
                   + anteilSaetze(v, v.a, v.b, v.differenz, regional, einheit) + QLatin1Char('.');
    if (v.a.anzahl > 0 && v.b.anzahl > 0 && v.abgeglichenA.anzahl <= 0) {
        text += QLatin1Char(' ')
                + QCoreApplication::translate("tvd::Vergleich", "Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.");
    } else if (v.a.anzahl > 0 && v.b.anzahl > 0) {
        // Both clauses go into a single arg call, which replaces the markers in one pass. Chained
        // calls would search the inserted clauses again, and these contain percent signs of their
        // own.
        text += QLatin1Char(' ')
                + QCoreApplication::translate("tvd::Vergleich", "Auf den Verkehrsmix von A abgeglichen: %1; %2.")
                      .arg(v85Satz(v.abgeglichenA, v.abgeglichenB, v.abgeglichen.v85, regional, einheit),
                           anteilSaetze(v, v.abgeglichenA, v.abgeglichenB, v.abgeglichen, regional, einheit));
        if (v.ausgelassenA > 0 || v.ausgelassenB > 0)
            text += QLatin1Char(' ')
                    + QCoreApplication::translate("tvd::Vergleich", "Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur "
                         "eine Seite hat.")
                          .arg(v.ausgelassenA)
                          .arg(v.ausgelassenB);
    }
    return text;
}

}  // namespace tvd
