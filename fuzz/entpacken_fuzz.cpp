// Feeds arbitrary bytes through the whole road of a data file: decode, load,
// statistics, filter, reload, the decoded text and the run list. Besides the
// sanitizers' checks it traps when the pieces disagree with each other.
#include "datentabelle.h"
#include "entpacken.h"
#include "filter.h"
#include "kalender.h"
#include "kodieren.h"
#include "regional.h"
#include "statistik.h"
#include "tabelle_laden.h"

#include <QLocale>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tvd;
    static const Regional regional(QLocale(QLocale::German, QLocale::Germany));

    EntpackErgebnis e = entpacken(QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)));
    if (!e.gueltig) {
        if (!e.datensaetze.empty() || !e.laeufe.empty())
            __builtin_trap();
        return 0;
    }
    size_t imLauf = 0;
    for (const Messlauf &l : e.laeufe)
        imLauf += static_cast<size_t>(l.anzahl);
    if (imLauf != e.datensaetze.size())
        __builtin_trap();
    (void)laufliste(e.laeufe, regional);

    Datentabelle tabelle;
    tabelle.setBidirektional(e.bidirektional);
    const std::vector<Datensatz> kopie = e.datensaetze;
    tabelle.setDekodiert(std::move(e.datensaetze));
    const QByteArray text = tabelle.dekodierterText();
    if (static_cast<size_t>(text.count('\n')) != kopie.size())
        __builtin_trap();

    const Zeitraum z = rtf_to_grid(tabelle);
    (void)Statistik(tabelle, 85, QStringLiteral("50"), regional, [] { return true; });
    if (!tabelle.istNachDatumZeitSortiert())
        __builtin_trap();
    FilterWerte w = filterwerteFuer(z);
    w.zeitVon = QStringLiteral("22:00");
    w.zeitBis = QStringLiteral("06:00");
    w.richtung = QStringLiteral("-");
    (void)filtern(tabelle, w, regional);
    if (tabelle.anzahl() > static_cast<int>(kopie.size()))
        __builtin_trap();
    (void)Neu_laden(tabelle);
    if (tabelle.zeilen() != kopie)
        __builtin_trap();

    // Records the encoder can reach (the device's 1930..2029) come back unchanged.
    const QByteArray wieder = kodieren(kopie);
    const EntpackErgebnis r = entpacken(wieder);
    bool erreichbar = true;
    for (const Datensatz &d : kopie) {
        const int jahr = alsQDate(d.tag).year();
        erreichbar = erreichbar && jahr >= 1930 && jahr <= 2029;
    }
    if (erreichbar && !kopie.empty() && (!r.gueltig || r.datensaetze != kopie))
        __builtin_trap();
    return 0;
}
