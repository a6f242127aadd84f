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

Standortanalyse standortAnalysieren(const std::vector<Datensatz> &zeilen, int64_t erlaubt,
                                    const std::vector<Datensatz> &dekodiert, const std::vector<Messlauf> &laeufe)
{
    Standortanalyse e;
    e.erlaubt = erlaubt;
    // Against speeds of one byte every A below 0 acts as -1 and every A above 255 as 255.
    const int a = static_cast<int>(std::clamp<int64_t>(erlaubt, -1, 255));

    // One pass: V1 per weekday-hour cell, and the display's effect on the
    // vehicles with a V2. The speed figures are read from the cells after it.
    constexpr size_t kZellen = 7 * 24;
    std::vector<uint32_t> zelle(kZellen * 256, 0);
    std::array<int64_t, kZellen> jeZelle{};
    std::array<int64_t, 24> zuSchnellJeStunde{}, aufLimitJeStunde{};
    Standortanalyse::Wirkung &w = e.wirkung;
    int64_t zuSchnell = 0, aufLimit = 0, langsamer = 0, reduktionZuSchnell = 0, reduktionUebrige = 0;
    int64_t vonMoment = std::numeric_limits<int64_t>::max(), bisMoment = std::numeric_limits<int64_t>::min();
    int32_t letzterTag = std::numeric_limits<int32_t>::min();
    size_t tagBasis = 0;
    for (const Datensatz &d : zeilen) {
        if (d.tag != letzterTag) {
            letzterTag = d.tag;
            tagBasis = static_cast<size_t>(wochentag(d.tag) - 1) * 24;
        }
        const size_t stunde = static_cast<size_t>(std::min(d.minute() / 60, 23));
        ++zelle[(tagBasis + stunde) * 256 + d.v1];
        ++jeZelle[tagBasis + stunde];
        if (d.hatV2()) {
            const int differenz = int{d.v1} - int{d.v2};
            ++w.klassen[kKlasseVon[static_cast<size_t>(differenz + 255)]];
            ++w.anzahl;
            if (d.v1 > a) {
                ++zuSchnell;
                ++zuSchnellJeStunde[stunde];
                const bool amLimit = d.v2 <= a;
                aufLimit += amLimit;
                aufLimitJeStunde[stunde] += amLimit;
                langsamer += differenz > 0;
                reduktionZuSchnell += differenz;
            } else {
                reduktionUebrige += differenz;
            }
        }
        const int64_t m = moment(d);
        vonMoment = std::min(vonMoment, m);
        bisMoment = std::max(bisMoment, m);
    }
    w.zuSchnellZehntel = anteilZehntel(zuSchnell, w.anzahl);
    w.aufLimitZehntel = anteilZehntel(aufLimit, zuSchnell);
    w.langsamerZehntel = anteilZehntel(langsamer, zuSchnell);
    w.reduktionZuSchnellZehntel = mittelZehntel(reduktionZuSchnell, zuSchnell);
    w.reduktionUebrigeZehntel = mittelZehntel(reduktionUebrige, w.anzahl - zuSchnell);
    for (size_t s = 0; s < 24; ++s)
        w.aufLimitJeStundeZehntel[s] = anteilZehntel(aufLimitJeStunde[s], zuSchnellJeStunde[s]);

    Haeufigkeit h{};
    for (size_t c = 0; c < kZellen; ++c) {
        if (jeZelle[c] == 0)
            continue;
        Haeufigkeit hz{};
        int64_t ueberZ = 0;
        for (size_t v = 0; v < 256; ++v) {
            const int64_t k = zelle[c * 256 + v];
            hz[v] = k;
            h[v] += k;
            if (static_cast<int>(v) > a)
                ueberZ += k;
        }
        Standortanalyse::Zelle &z = e.wocheStunde[c / 24][c % 24];
        z.anzahl = jeZelle[c];
        z.uebertretungZehntel = anteilZehntel(ueberZ, z.anzahl);
        if (z.anzahl >= kZellenV85AbAnzahl)
            z.v85 = vxAusHaeufigkeit(hz, z.anzahl, 85);
    }

    int64_t n = 0, summe = 0, ueber = 0;
    for (size_t v = 0; v < 256; ++v) {
        n += h[v];
        summe += static_cast<int64_t>(v) * h[v];
        if (static_cast<int>(v) > a)
            ueber += h[v];
    }
    e.anzahl = n;
    e.kleineStichprobe = n < kKleineStichprobeBis;
    if (n > 0) {
        e.von = vonMoment;
        e.bis = bisMoment;
        e.vdZehntel = mittelZehntel(summe, n);
        e.v15 = vxAusHaeufigkeit(h, n, 15);
        e.v50 = vxAusHaeufigkeit(h, n, 50);
        e.v85 = vxAusHaeufigkeit(h, n, 85);
        e.v95 = vxAusHaeufigkeit(h, n, 95);
        int vmax = 255;
        while (h[static_cast<size_t>(vmax)] == 0)
            --vmax;
        e.vmax = vmax;
        e.uebertretungZehntel = anteilZehntel(ueber, n);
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
    }

    e.qualitaet = datenqualitaetPruefen(dekodiert, laeufe);
    return e;
}

}  // namespace tvd
