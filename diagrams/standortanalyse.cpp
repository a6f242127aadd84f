#include "standortanalyse.h"

#include "kalender.h"
#include "runden.h"
#include "statistik.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace tvd {

namespace {

using Haeufigkeit = std::array<int64_t, 256>;

std::optional<int64_t> anteilZehntel(int64_t teil, int64_t ganzes)
{
    if (ganzes <= 0)
        return std::nullopt;
    return rundeHalbGerade(teil * 1000, ganzes);
}

std::optional<int64_t> mittelZehntel(int64_t summe, int64_t anzahl)
{
    if (anzahl <= 0)
        return std::nullopt;
    return rundeHalbGerade(summe * 10, anzahl);
}

// The k-th smallest V1, k in 1..n.
int wertAmRang(const Haeufigkeit &h, int64_t k)
{
    int64_t kumuliert = 0;
    for (int v = 0; v < 256; ++v) {
        kumuliert += h[static_cast<size_t>(v)];
        if (kumuliert >= k)
            return v;
    }
    return 255;
}

// The class of every V1 − V2 from −255 to 255, at index V1 − V2 + 255.
constexpr std::array<uint8_t, 511> kKlasseVon = [] {
    std::array<uint8_t, 511> k{};
    for (int d = -255; d <= 255; ++d) {
        uint8_t klasse = 0;
        while (d > kReduktionsklassen[klasse].second)
            ++klasse;
        k[static_cast<size_t>(d + 255)] = klasse;
    }
    return k;
}();

int64_t moment(const Datensatz &d)
{
    return int64_t{d.tag} * 1440 + d.minute();
}

// The gaps of moments given in any order: the minutes that hold a record,
// as bits over the span from the earliest to the latest, read in ascending
// order. A year is 64 KiB of bits, and the whole span the device can date,
// some 130 years, 9 MiB: more than a handful of records deserve.
std::vector<Standortanalyse::Luecke> lueckenUngeordnet(const std::vector<Datensatz> &datensaetze, int64_t erster,
                                                       int64_t letzter)
{
    const uint64_t spanne = static_cast<uint64_t>(letzter - erster) + 1;
    std::vector<Standortanalyse::Luecke> luecken;
    // A few records spread over decades are sorted rather than mapped.
    if (spanne / 64 > 4 * datensaetze.size() + 4096) {
        std::vector<int64_t> momente;
        momente.reserve(datensaetze.size());
        for (const Datensatz &d : datensaetze)
            momente.push_back(moment(d));
        std::sort(momente.begin(), momente.end());
        for (size_t i = 1; i < momente.size(); ++i) {
            if (momente[i] - momente[i - 1] > kLueckeAbMinuten)
                luecken.push_back({momente[i - 1], momente[i]});
        }
        return luecken;
    }
    std::vector<uint64_t> belegt((spanne + 63) / 64, 0);
    for (const Datensatz &d : datensaetze) {
        const uint64_t i = static_cast<uint64_t>(moment(d) - erster);
        belegt[i / 64] |= uint64_t{1} << (i % 64);
    }
    int64_t vorher = -1;
    for (size_t w = 0; w < belegt.size(); ++w) {
        for (uint64_t bits = belegt[w]; bits != 0; bits &= bits - 1) {
            const int64_t jetzt = static_cast<int64_t>(w * 64) + std::countr_zero(bits);
            if (vorher >= 0 && jetzt - vorher > kLueckeAbMinuten)
                luecken.push_back({erster + vorher, erster + jetzt});
            vorher = jetzt;
        }
    }
    return luecken;
}


using Breit = __int128;

// To the nearest whole number, halves to even (the default rounding mode).
int64_t halbGerade(double x)
{
    return static_cast<int64_t>(std::nearbyint(x));
}

// The sample standard deviation in tenths from n, ΣV and ΣV². Its square in
// hundredths is p / q = 100·(n·ΣV² − (ΣV)²) / (n·(n − 1)); the root is taken
// in integers, so that a root lying exactly on a half tenth is seen as one
// and goes to the even neighbour, as every other figure does.
std::optional<int64_t> standardabweichungZehntel(int64_t n, int64_t s1, int64_t s2)
{
    if (n < 2)
        return std::nullopt;
    const Breit p = 100 * (Breit{n} * s2 - Breit{s1} * s1);
    const Breit q = Breit{n} * (n - 1);
    // The double root is off by far less than one; s ends as ⌊√(p / q)⌋.
    int64_t s = static_cast<int64_t>(std::sqrt(static_cast<double>(p) / static_cast<double>(q)));
    while (s > 0 && Breit{s} * s * q > p)
        --s;
    while (Breit{s + 1} * (s + 1) * q <= p)
        ++s;
    // √(p / q) against s + ½, squared and times four to stay in integers.
    const Breit vier = 4 * p;
    const Breit mitte = Breit{2 * s + 1} * (2 * s + 1) * q;
    if (vier > mitte || (vier == mitte && (s & 1) != 0))
        ++s;
    return s;
}

// Q(k / 100) in hundredths, exactly: with t = k·n / 100 the quotient is
// 100·v − 50 + (k·n − 100·C(v − 1)) / n(v), rounded once. Empty speeds are
// passed over, so that at t = 0 the smallest speed held is taken.
int64_t perzentilHundertstelGenau(const Haeufigkeit &h, int64_t n, int64_t k)
{
    const int64_t t100 = k * n;
    int64_t vorher = 0;
    int oben = 0;
    for (int v = 0; v < 256; ++v) {
        const int64_t nv = h[static_cast<size_t>(v)];
        if (nv == 0)
            continue;
        if (100 * (vorher + nv) >= t100)
            return rundeHalbGerade((100 * int64_t{v} - 50) * nv + t100 - 100 * vorher, nv);
        vorher += nv;
        oben = v;
    }
    return 100 * int64_t{oben} + 50;
}

// Q(p) in hundredths before rounding, with t = p·n in double precision. The
// histogram holds counts, or weights with n their sum; C(v) then is the
// cumulative weight.
template <typename T>
double perzentilHundertstelUngerundet(const std::array<T, 256> &h, double n, double p)
{
    const double t = std::clamp(p, 0.0, 1.0) * n;
    T vorher = 0;
    int oben = 0;
    for (int v = 0; v < 256; ++v) {
        const T nv = h[static_cast<size_t>(v)];
        if (nv <= 0)
            continue;
        if (static_cast<double>(vorher + nv) >= t)
            return static_cast<double>(100 * v - 50)
                   + 100.0 * (t - static_cast<double>(vorher)) / static_cast<double>(nv);
        vorher += nv;
        oben = v;
    }
    return 100.0 * oben + 50.0;
}

// The fine classes by the upper end of each but the last.
constexpr std::array<int64_t, 10> kBussgeldklasseBis = {0, 10, 15, 20, 25, 30, 40, 50, 60, 70};

size_t bussgeldklasse(int64_t ueberToleranz)
{
    size_t k = 0;
    while (k < kBussgeldklasseBis.size() && ueberToleranz > kBussgeldklasseBis[k])
        ++k;
    return k;
}

// How many Mondays … Sundays lie from von to bis, both included.
std::array<int64_t, 7> wochentageZaehlen(int32_t von, int32_t bis)
{
    std::array<int64_t, 7> k{};
    if (bis < von)
        return k;
    const int64_t tage = int64_t{bis} - von + 1;
    k.fill(tage / 7);
    const int erster = wochentag(von) - 1;
    for (int64_t i = 0; i < tage % 7; ++i)
        ++k[static_cast<size_t>((erster + i) % 7)];
    return k;
}

}  // namespace

std::pair<int64_t, int64_t> v85IntervallRaenge(int64_t n)
{
    const double nd = static_cast<double>(n);
    const double m = 0.85 * nd;
    const double h = 1.96 * std::sqrt(nd * 0.85 * 0.15);
    const int64_t unten = static_cast<int64_t>(std::floor(m - h));
    const int64_t oben = static_cast<int64_t>(std::ceil(m + h));
    return {std::max<int64_t>(1, unten), std::min<int64_t>(n, oben)};
}

Standortanalyse::Datenqualitaet datenqualitaetPruefen(const std::vector<Datensatz> &dekodiert,
                                                      const std::vector<Messlauf> &laeufe)
{
    Standortanalyse::Datenqualitaet q;
    q.laeufe = laeufe;

    // Where each run ends among the file's records; records past the counted
    // runs belong to the last one, and without runs the file is one.
    std::vector<size_t> laufEnde;
    size_t summe = 0;
    for (const Messlauf &l : laeufe) {
        summe += static_cast<size_t>(std::max(l.anzahl, 0));
        laufEnde.push_back(summe);
    }
    if (laufEnde.empty())
        laufEnde.push_back(dekodiert.size());
    laufEnde.back() = std::max(laufEnde.back(), dekodiert.size());

    // Records in time order, as a device with a steady clock writes them,
    // show their gaps on the way; otherwise they are found afterwards.
    bool geordnet = true;
    int64_t vorher = 0;
    int64_t erster = std::numeric_limits<int64_t>::max(), letzter = std::numeric_limits<int64_t>::min();
    size_t lauf = 0;
    for (size_t i = 0; i < dekodiert.size(); ++i) {
        const Datensatz &d = dekodiert[i];
        const int64_t m = moment(d);
        q.amAnschlag += d.v1 == 255;
        q.v2UeberV1Plus20 += d.hatV2() && int{d.v2} > int{d.v1} + 20;
        while (lauf + 1 < laufEnde.size() && i >= laufEnde[lauf])
            ++lauf;
        if (i > 0) {
            if (m < vorher) {
                geordnet = false;
                // A new run may start before the last one ended (the clock was
                // set back); within a run the time must not run backwards.
                const size_t laufAnfang = lauf == 0 ? 0 : laufEnde[lauf - 1];
                if (i != laufAnfang)
                    q.ruecksprunge.push_back({static_cast<int>(lauf) + 1, static_cast<int64_t>(i) + 1});
            } else if (geordnet && m - vorher > kLueckeAbMinuten) {
                q.luecken.push_back({vorher, m});
            }
        }
        vorher = m;
        erster = std::min(erster, m);
        letzter = std::max(letzter, m);
    }
    if (!geordnet)
        q.luecken = lueckenUngeordnet(dekodiert, erster, letzter);
    return q;
}


Geschwindigkeiten geschwindigkeitenAus(const Haeufigkeit &h, int64_t a)
{
    Geschwindigkeiten g;
    int64_t n = 0, s1 = 0, s2 = 0, summeUeberA = 0;
    for (size_t v = 0; v < 256; ++v) {
        const int64_t k = h[v];
        const int64_t vi = static_cast<int64_t>(v);
        n += k;
        s1 += vi * k;
        s2 += vi * vi * k;
        for (size_t i = 0; i < 3; ++i)
            g.ueberschreitung[i].anzahl += vi > a + 10 * static_cast<int64_t>(i) ? k : 0;
        summeUeberA += vi > a ? vi * k : 0;
    }
    g.anzahl = n;
    if (n == 0)
        return g;
    for (Geschwindigkeiten::Ueberschreitung &u : g.ueberschreitung)
        u.anteilZehntel = anteilZehntel(u.anzahl, n);
    g.mittelUeberAZehntel = mittelZehntel(summeUeberA, g.ueberschreitung[0].anzahl);
    g.vdZehntel = mittelZehntel(s1, n);
    g.sdZehntel = standardabweichungZehntel(n, s1, s2);
    g.v15 = vxAusHaeufigkeit(h, n, 15);
    g.v50 = vxAusHaeufigkeit(h, n, 50);
    g.v85 = vxAusHaeufigkeit(h, n, 85);
    g.v95 = vxAusHaeufigkeit(h, n, 95);
    g.v999 = v999AusHaeufigkeit(h, n);
    int vmax = 255;
    while (h[static_cast<size_t>(vmax)] == 0)
        --vmax;
    g.vmax = vmax;
    g.perzentileHundertstel = std::array<int64_t, 4>{
        perzentilHundertstelGenau(h, n, 15), perzentilHundertstelGenau(h, n, 50),
        perzentilHundertstelGenau(h, n, 85), perzentilHundertstelGenau(h, n, 95)};
    if (n >= kIntervallAbAnzahl) {
        const double halb = 1.96 * std::sqrt(0.85 * 0.15 / static_cast<double>(n));
        const double unten = perzentilHundertstelUngerundet(h, static_cast<double>(n), 0.85 - halb);
        const double oben = perzentilHundertstelUngerundet(h, static_cast<double>(n), 0.85 + halb);
        int64_t u = halbGerade(unten), o = halbGerade(oben);
        // Many records on one speed make the interval narrower than a
        // hundredth; rounded outwards rather than to the nearest, it keeps a
        // width and still holds both ends.
        if (u >= o) {
            u = static_cast<int64_t>(std::floor(unten));
            o = static_cast<int64_t>(std::ceil(oben));
        }
        g.v85IntervallHundertstel = std::pair{u, o};
    }
    return g;
}

// What is counted of one date. A table in date order makes one of these per
// date; one out of order makes more, merged afterwards.
struct Tageszaehlung {
    int32_t tag = 0;
    int64_t anzahl = 0;
    int64_t mitV2 = 0;
    int64_t zuSchnell = 0;  // with a V2 and V1 > A
    int64_t aufLimit = 0;   // of those, V2 <= A
};

// A candidate for the highest speeds; index is the position in the table.
struct Spitzenkandidat {
    int v1 = 0;
    int64_t moment = 0;
    size_t index = 0;
};

bool hoeherAls(const Spitzenkandidat &x, const Spitzenkandidat &y)
{
    if (x.v1 != y.v1)
        return x.v1 > y.v1;
    if (x.moment != y.moment)
        return x.moment < y.moment;
    return x.index < y.index;
}

constexpr size_t kHoechsteAnzahl = 10;

int v999AusHaeufigkeit(const std::array<int64_t, 256> &haeufigkeit, int64_t n)
{
    // The rank for 99.9 as perzentilRang takes it, but from the exact product:
    // 0.999 has no exact double.
    const int64_t rang999 = rundeHalbGerade(999 * n, 1000);
    return wertAmRang(haeufigkeit, std::clamp<int64_t>(rang999, 1, std::max<int64_t>(n, 1)));
}

int achsenobergrenze(int v999)
{
    return (v999 / 10 + 1) * 10;
}

int64_t interpoliertesPerzentilHundertstel(const std::array<int64_t, 256> &haeufigkeit, int64_t n, double p)
{
    return halbGerade(perzentilHundertstelUngerundet(haeufigkeit, static_cast<double>(n), p));
}

double gewichtetesPerzentilHundertstel(const std::array<double, 256> &gewichte, double gesamt, double p)
{
    return perzentilHundertstelUngerundet(gewichte, gesamt, p);
}

Standortanalyse standortAnalysieren(const std::vector<Datensatz> &zeilen, int64_t erlaubt,
                                    const std::vector<Datensatz> &dekodiert, const std::vector<Messlauf> &laeufe)
{
    Analyseoptionen optionen;
    optionen.erlaubt = erlaubt;
    return standortAnalysieren(zeilen, optionen, dekodiert, laeufe);
}

Standortanalyse standortAnalysieren(const std::vector<Datensatz> &zeilen, const Analyseoptionen &optionen,
                                    const std::vector<Datensatz> &dekodiert, const std::vector<Messlauf> &laeufe)
{
    Standortanalyse e;
    e.erlaubt = optionen.erlaubt;
    // Held where A, A + 20 and V1 − t − A fit an int: every speed of one byte
    // is above an A below -1000 by more than the last fine class, and none is
    // above one over 255.
    const int a = static_cast<int>(std::clamp<int64_t>(optionen.erlaubt, -1000, 1000));
    const int plausibelBis = optionen.plausibelBis.value_or(255);
    // A file has both directions once it holds a "-" record; the table stands
    // for the file where no decoded records are given.
    const std::vector<Datensatz> &datei = dekodiert.empty() ? zeilen : dekodiert;
    const bool beideRichtungen =
        std::any_of(datei.begin(), datei.end(), [](const Datensatz &d) { return d.istMinus(); });

    // One pass over the kept records: V1 per weekday-hour cell and per
    // direction, the counts per date, the hours of the first and the last
    // date, the highest speeds, and the display's effect on the vehicles with
    // a V2. Everything else is read from these afterwards.
    constexpr size_t kZellen = 7 * 24;
    std::vector<uint32_t> zelle(kZellen * 256, 0);
    std::array<int64_t, kZellen> jeZelle{};
    std::array<Haeufigkeit, 2> jeRichtung{};
    std::vector<Tageszaehlung> tage;
    Tageszaehlung *heute = nullptr;
    size_t tagBasis = 0;
    int32_t ersterTag = std::numeric_limits<int32_t>::max(), letzterTag = std::numeric_limits<int32_t>::min();
    std::array<int64_t, 24> ersterTagJeStunde{}, letzterTagJeStunde{};
    std::array<Spitzenkandidat, kHoechsteAnzahl> spitzen{};
    size_t spitzenAnzahl = 0;
    std::array<int64_t, 24> zuSchnellJeStunde{}, aufLimitJeStunde{};
    Standortanalyse::Wirkung &w = e.wirkung;
    int64_t zuSchnell = 0, aufLimit = 0, langsamer = 0, langsamer3 = 0;
    int64_t reduktionZuSchnell = 0, reduktionUebrige = 0, quadrateZuSchnell = 0, quadrateUebrige = 0;
    int64_t vonMoment = std::numeric_limits<int64_t>::max(), bisMoment = std::numeric_limits<int64_t>::min();
    for (size_t i = 0; i < zeilen.size(); ++i) {
        const Datensatz &d = zeilen[i];
        if (d.v1 > plausibelBis) {
            ++e.unplausibel;
            continue;
        }
        if (heute == nullptr || d.tag != heute->tag) {
            tagBasis = static_cast<size_t>(wochentag(d.tag) - 1) * 24;
            heute = &tage.emplace_back(Tageszaehlung{d.tag});
        }
        const size_t stunde = static_cast<size_t>(std::min(d.minute() / 60, 23));
        ++zelle[(tagBasis + stunde) * 256 + d.v1];
        ++jeZelle[tagBasis + stunde];
        ++jeRichtung[d.istMinus() ? 1 : 0][d.v1];
        ++heute->anzahl;
        if (d.hatV2()) {
            const int differenz = int{d.v1} - int{d.v2};
            ++w.klassen[kKlasseVon[static_cast<size_t>(differenz + 255)]];
            ++w.anzahl;
            ++heute->mitV2;
            if (d.v1 > a) {
                ++zuSchnell;
                ++zuSchnellJeStunde[stunde];
                ++heute->zuSchnell;
                const bool amLimit = d.v2 <= a;
                aufLimit += amLimit;
                aufLimitJeStunde[stunde] += amLimit;
                heute->aufLimit += amLimit;
                langsamer += differenz > 0;
                langsamer3 += differenz >= 3;
                reduktionZuSchnell += differenz;
                quadrateZuSchnell += differenz * differenz;
            } else {
                reduktionUebrige += differenz;
                quadrateUebrige += differenz * differenz;
            }
        }
        const int64_t m = moment(d);
        vonMoment = std::min(vonMoment, m);
        bisMoment = std::max(bisMoment, m);
        // The hours of the first and the last date, started afresh whenever an
        // earlier or a later date turns up: what is left of the hours' counts
        // without them belongs to the complete days.
        if (d.tag < ersterTag) {
            ersterTag = d.tag;
            ersterTagJeStunde.fill(0);
        }
        if (d.tag == ersterTag)
            ++ersterTagJeStunde[stunde];
        if (d.tag > letzterTag) {
            letzterTag = d.tag;
            letzterTagJeStunde.fill(0);
        }
        if (d.tag == letzterTag)
            ++letzterTagJeStunde[stunde];
        // Most records are slower than the tenth highest so far.
        if (spitzenAnzahl < kHoechsteAnzahl || d.v1 >= spitzen[kHoechsteAnzahl - 1].v1) {
            const Spitzenkandidat k{d.v1, m, i};
            if (spitzenAnzahl < kHoechsteAnzahl || hoeherAls(k, spitzen[kHoechsteAnzahl - 1])) {
                size_t j = std::min(spitzenAnzahl, kHoechsteAnzahl - 1);
                for (; j > 0 && hoeherAls(k, spitzen[j - 1]); --j)
                    spitzen[j] = spitzen[j - 1];
                spitzen[j] = k;
                spitzenAnzahl = std::min(spitzenAnzahl + 1, kHoechsteAnzahl);
            }
        }
    }

    w.zuSchnellZehntel = anteilZehntel(zuSchnell, w.anzahl);
    w.aufLimitZehntel = anteilZehntel(aufLimit, zuSchnell);
    w.langsamerZehntel = anteilZehntel(langsamer, zuSchnell);
    w.langsamer3Zehntel = anteilZehntel(langsamer3, zuSchnell);
    w.reduktionZuSchnellZehntel = mittelZehntel(reduktionZuSchnell, zuSchnell);
    const int64_t uebrige = w.anzahl - zuSchnell;
    w.reduktionUebrigeZehntel = mittelZehntel(reduktionUebrige, uebrige);
    for (size_t s = 0; s < 24; ++s)
        w.aufLimitJeStundeZehntel[s] = anteilZehntel(aufLimitJeStunde[s], zuSchnellJeStunde[s]);
    if (zuSchnell >= 2 && uebrige >= 2) {
        // The difference of the means exactly; Welch's standard error from the
        // sample variances is a root anyway, so double suffices for it.
        const Breit zaehler = Breit{reduktionZuSchnell} * uebrige - Breit{reduktionUebrige} * zuSchnell;
        const Breit nenner = Breit{zuSchnell} * uebrige;
        const auto varianz = [](int64_t n, int64_t summe, int64_t quadrate) {
            return static_cast<double>(Breit{n} * quadrate - Breit{summe} * summe)
                   / static_cast<double>(Breit{n} * (n - 1));
        };
        const double fehler = std::sqrt(varianz(zuSchnell, reduktionZuSchnell, quadrateZuSchnell)
                                            / static_cast<double>(zuSchnell)
                                        + varianz(uebrige, reduktionUebrige, quadrateUebrige)
                                              / static_cast<double>(uebrige));
        const double mitteZehntel = static_cast<double>(10 * zaehler) / static_cast<double>(nenner);
        const double halbZehntel = 10.0 * 1.96 * fehler;
        Standortanalyse::Wirkung::Nettoreduktion r;
        r.wertZehntel = static_cast<int64_t>(rundeHalbGeradeGanz<Breit>(10 * zaehler, nenner));
        r.intervallZehntel = {halbGerade(mitteZehntel - halbZehntel), halbGerade(mitteZehntel + halbZehntel)};
        w.nettoreduktion = r;
    }

    // The dates in order, each once.
    std::sort(tage.begin(), tage.end(),
              [](const Tageszaehlung &x, const Tageszaehlung &y) { return x.tag < y.tag; });
    size_t verschieden = 0;
    for (const Tageszaehlung &t : tage) {
        if (verschieden > 0 && tage[verschieden - 1].tag == t.tag) {
            Tageszaehlung &z = tage[verschieden - 1];
            z.anzahl += t.anzahl;
            z.mitV2 += t.mitV2;
            z.zuSchnell += t.zuSchnell;
            z.aufLimit += t.aufLimit;
        } else {
            tage[verschieden++] = t;
        }
    }
    tage.resize(verschieden);
    e.tageMitDaten = static_cast<int64_t>(tage.size());

    // The effect per date, from the first to the last date with a V2.
    const auto mitV2 = [](const Tageszaehlung &t) { return t.mitV2 > 0; };
    const auto ersterMitV2 = std::find_if(tage.begin(), tage.end(), mitV2);
    if (ersterMitV2 != tage.end()) {
        const auto letzterMitV2 = std::find_if(tage.rbegin(), tage.rend(), mitV2).base() - 1;
        const auto eintragVon = [](const Tageszaehlung &t) {
            Standortanalyse::Wirkung::Tag eintrag;
            eintrag.tag = t.tag;
            eintrag.zuSchnell = t.zuSchnell;
            eintrag.aufLimitZehntel = anteilZehntel(t.aufLimit, t.zuSchnell);
            return eintrag;
        };
        // A span longer than any deployment comes from a damaged file: then
        // only the dates that hold records, not centuries of empty days.
        if (letzterMitV2->tag - ersterMitV2->tag >= kWirkungJeTagHoechstens) {
            for (auto t = ersterMitV2; t != letzterMitV2 + 1; ++t)
                w.jeTag.push_back(eintragVon(*t));
        } else {
            w.jeTag.reserve(static_cast<size_t>(letzterMitV2->tag - ersterMitV2->tag) + 1);
            auto t = ersterMitV2;
            for (int32_t tag = ersterMitV2->tag; tag <= letzterMitV2->tag; ++tag) {
                if (t->tag == tag) {
                    w.jeTag.push_back(eintragVon(*t));
                    ++t;
                } else {
                    Standortanalyse::Wirkung::Tag leer;
                    leer.tag = tag;
                    w.jeTag.push_back(leer);
                }
            }
        }
    }

    Haeufigkeit h{};
    for (size_t c = 0; c < kZellen; ++c) {
        if (jeZelle[c] == 0)
            continue;
        Haeufigkeit hz{};
        int64_t ueberZ = 0, ueber20 = 0;
        for (size_t v = 0; v < 256; ++v) {
            const int64_t k = zelle[c * 256 + v];
            hz[v] = k;
            if (static_cast<int64_t>(v) > a)
                ueberZ += k;
            if (static_cast<int64_t>(v) > a + 20)
                ueber20 += k;
        }
        Standortanalyse::Zelle &z = e.wocheStunde[c / 24][c % 24];
        z.anzahl = jeZelle[c];
        z.ueberA20 = ueber20;
        z.uebertretungZehntel = anteilZehntel(ueberZ, z.anzahl);
        if (z.anzahl >= kZellenV85AbAnzahl)
            z.v85 = vxAusHaeufigkeit(hz, z.anzahl, 85);
    }
    for (size_t v = 0; v < 256; ++v)
        h[v] = jeRichtung[0][v] + jeRichtung[1][v];

    e.alle = geschwindigkeitenAus(h, a);
    if (beideRichtungen)
        e.jeRichtung = std::array<Geschwindigkeiten, 2>{geschwindigkeitenAus(jeRichtung[0], a),
                                                         geschwindigkeitenAus(jeRichtung[1], a)};

    const int64_t n = e.alle.anzahl;
    e.anzahl = n;
    e.kleineStichprobe = n < kKleineStichprobeBis;
    if (n > 0) {
        e.von = vonMoment;
        e.bis = bisMoment;
        e.vdZehntel = e.alle.vdZehntel;
        e.v15 = e.alle.v15;
        e.v50 = e.alle.v50;
        e.v85 = e.alle.v85;
        e.v95 = e.alle.v95;
        e.vmax = e.alle.vmax;
        e.uebertretungZehntel = e.alle.ueberschreitung[0].anteilZehntel;
        if (n >= kIntervallAbAnzahl) {
            const auto [unten, oben] = v85IntervallRaenge(n);
            e.v85Intervall = std::pair<int, int>{wertAmRang(h, unten), wertAmRang(h, oben)};
        }
        // Bands a … a + 9 that start above 246 hold a part of the band 246 … 255,
        // so they never win.
        std::array<int64_t, 257> bis{};
        for (size_t v = 0; v < 256; ++v)
            bis[v + 1] = bis[v] + h[v];
        Standortanalyse::Pace p;
        p.anzahl = -1;
        for (int von = 0; von + 9 <= 255; ++von) {
            const int64_t k = bis[static_cast<size_t>(von + 10)] - bis[static_cast<size_t>(von)];
            if (k > p.anzahl) {
                p.von = von;
                p.bis = von + 9;
                p.anzahl = k;
            }
        }
        p.anteilZehntel = *anteilZehntel(p.anzahl, n);
        e.pace = p;

        // The tolerance is 3 up to 100 km/h and 3 % of V1 rounded up above.
        if (optionen.kmh) {
            std::array<int64_t, 11> klassen{};
            for (int v = std::max(a + 1, 0); v < 256; ++v) {
                const int toleranz = v <= 100 ? 3 : (3 * v + 99) / 100;
                klassen[bussgeldklasse(v - toleranz - a)] += h[static_cast<size_t>(v)];
            }
            e.bussgeldklassen = klassen;
        }

        const std::array<int64_t, 7> wochentage = wochentageZaehlen(ersterTag, letzterTag);
        for (size_t i = 0; i < 7; ++i)
            e.tageJeWochentag[i] = static_cast<int>(wochentage[i]);
        // The complete days: the first and the last date are cut by the
        // measurement's start and end.
        Standortanalyse::Verkehrsmenge &vm = e.verkehrsmenge;
        vm.vollstaendigeTage = std::max<int64_t>(int64_t{letzterTag} - ersterTag - 1, 0);
        if (vm.vollstaendigeTage > 0) {
            const std::array<int64_t, 7> vollstaendig = wochentageZaehlen(ersterTag + 1, letzterTag - 1);
            const int64_t werktage = vollstaendig[0] + vollstaendig[1] + vollstaendig[2] + vollstaendig[3]
                                     + vollstaendig[4];
            const int64_t wochenende = vollstaendig[5] + vollstaendig[6];
            int64_t aufWerktagen = 0, amWochenende = 0;
            for (const Tageszaehlung &t : tage) {
                if (t.tag == ersterTag || t.tag == letzterTag)
                    continue;
                (wochentag(t.tag) <= 5 ? aufWerktagen : amWochenende) += t.anzahl;
            }
            vm.dtvZehntel = mittelZehntel(aufWerktagen + amWochenende, vm.vollstaendigeTage);
            vm.dtvWerktageZehntel = mittelZehntel(aufWerktagen, werktage);
            vm.dtvWochenendeZehntel = mittelZehntel(amWochenende, wochenende);
            Standortanalyse::Verkehrsmenge::Spitzenstunde spitze;
            int64_t meiste = -1;
            for (size_t s = 0; s < 24; ++s) {
                int64_t k = -ersterTagJeStunde[s] - letzterTagJeStunde[s];
                for (size_t t = 0; t < 7; ++t)
                    k += jeZelle[t * 24 + s];
                if (k > meiste) {
                    meiste = k;
                    spitze.stunde = static_cast<int>(s);
                }
            }
            spitze.mittelZehntel = *mittelZehntel(meiste, vm.vollstaendigeTage);
            vm.spitzenstunde = spitze;
        }

        for (size_t i = 0; i < spitzenAnzahl; ++i) {
            const Datensatz &d = zeilen[spitzen[i].index];
            Standortanalyse::Spitze s;
            s.zeitpunkt = spitzen[i].moment;
            s.v1 = d.v1;
            if (d.hatV2())
                s.v2 = d.v2;
            if (beideRichtungen)
                s.minus = d.istMinus();
            e.hoechste.push_back(s);
        }
    }

    e.qualitaet = datenqualitaetPruefen(dekodiert, laeufe);
    return e;
}

}  // namespace tvd
