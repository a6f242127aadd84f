// The site analysis and its JSON over whatever a data file decodes to: runs of
// any length and order, times running backwards, dates across the device's
// whole span. Besides the sanitizers' checks it traps when the figures do
// not add up.
#include "datentabelle.h"
#include "entpacken.h"
#include "standort_json.h"
#include "standortanalyse.h"
#include "tabelle_laden.h"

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
    return 0;
}
