/*
 * Rebuilds the table from its decoded text, or empties it when there is none, and reads the values
 * of the period controls off its first and last rows.
 */
#include "tabelle_laden.h"

#include "kalender.h"

namespace tvd {

Zeitraum zeitraumDerTabelle(const Datentabelle &tabelle)
{
    Zeitraum z;
    if (tabelle.istLeer())
        return z;
    const Datensatz &erste = tabelle.zeilen().front();
    const Datensatz &letzte = tabelle.zeilen().back();
    z.startdatum = alsQDate(erste.tag);
    z.startzeit = tabelle.zelle(1, 1);
    z.enddatum = alsQDate(letzte.tag);
    // zelle() counts the records from 1, so the last is anzahl().
    z.endzeit = tabelle.zelle(tabelle.anzahl(), 1);
    return z;
}

Zeitraum rtf_to_grid(Datentabelle &tabelle)
{
    if (tabelle.hatDekodiertenText())
        tabelle.ladeAusDekodiert();
    else
        tabelle.leeren();
    return zeitraumDerTabelle(tabelle);
}

}  // namespace tvd
