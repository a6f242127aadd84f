// The site analysis and its JSON over whatever a data file decodes to: runs of
// any length and order, times running backwards, dates across the device's
// whole span. Besides the sanitizers' checks it traps when the figures do
// not add up. The comparison of the table's first half with its second
// likewise: every record on one side, B weighing as much as A after the
// matching, each difference inside its interval.
#include "datentabelle.h"
#include "entpacken.h"
#include "standort_json.h"
#include "standortanalyse.h"
#include "tabelle_laden.h"
#include "vergleich.h"
#include "vergleich_json.h"

#include <cmath>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tvd;
    EntpackErgebnis e = entpacken(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!e.gueltig)
        return 0;
    Datentabelle tabelle;
    tabelle.setBidirektional(e.bidirektional);
    tabelle.setDekodiert(std::move(e.datensaetze));
    rtf_to_grid(tabelle);
    // The allowed speed from the input too, below 0 and above 255 included.
    const int64_t erlaubt = size > 0 ? static_cast<int64_t>(data[0]) * 2 - 100 : 50;

    // Every record in one weekday-hour cell, every record with a V2 in one
    // class, the gaps in time order and each long enough.
    const Standortanalyse a = standortAnalysieren(tabelle.zeilen(), erlaubt, tabelle.dekodiert(), e.laeufe);
    int64_t inZellen = 0;
    for (const auto &tag : a.wocheStunde)
        for (const auto &zelle : tag)
            inZellen += zelle.anzahl;
    int64_t inKlassen = 0;
    for (const int64_t k : a.wirkung.klassen)
        inKlassen += k;
    if (a.anzahl != tabelle.anzahl() || inZellen != a.anzahl || inKlassen != a.wirkung.anzahl)
        __builtin_trap();
    for (size_t i = 0; i < a.qualitaet.luecken.size(); ++i) {
        const auto &l = a.qualitaet.luecken[i];
        if (l.bis - l.von <= kLueckeAbMinuten || (i > 0 && l.von < a.qualitaet.luecken[i - 1].bis))
            __builtin_trap();
    }
    for (const auto &r : a.qualitaet.ruecksprunge) {
        if (r.lauf < 1 || r.datensatz < 2)
            __builtin_trap();
    }
    if (a.v85Intervall && (a.v85Intervall->first > *a.v85 || a.v85Intervall->second < *a.v85))
        __builtin_trap();
    if (!standortJson(a).endsWith("}\n"))
        __builtin_trap();

    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    const auto mitte = zeilen.begin() + static_cast<std::ptrdiff_t>(zeilen.size() / 2);
    const Vergleich v = vergleichen({zeilen.begin(), mitte}, {mitte, zeilen.end()}, erlaubt);
    if (v.a.anzahl + v.b.anzahl != static_cast<double>(zeilen.size())
        || std::abs(v.abgeglichenA.anzahl - v.abgeglichenB.anzahl) > 1e-6 * (1 + v.abgeglichenA.anzahl)
        || v.abgeglichenA.anzahl + static_cast<double>(v.ausgelassenA) != v.a.anzahl)
        __builtin_trap();
    for (const Vergleichsdifferenzen *ds : {&v.differenz, &v.abgeglichen}) {
        for (const Vergleichsdifferenz *d : {&ds->vd, &ds->v85, &ds->ueberA, &ds->ueberB, &ds->zuSchnell, &ds->aufLimit,
                                              &ds->langsamer}) {
            if (d->wert && !std::isfinite(*d->wert))
                __builtin_trap();
            if (d->intervall && (!(d->intervall->first <= *d->wert + 1e-9) || !(d->intervall->second >= *d->wert - 1e-9)))
                __builtin_trap();
        }
    }
    if (!vergleichJson(v, {}, {}, vergleichUrteil(v, Regional(), QStringLiteral("km/h"))).endsWith("}\n"))
        __builtin_trap();
    return 0;
}
