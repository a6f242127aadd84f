/*
 * Loads one file into an Auswertung, lets the caller's function derive the filter from the values
 * the load produced, and records the path and period the side ended with; the first step that
 * fails ends the load with its own status.
 */
#include "vergleichsseite_laden.h"

namespace tvd {

Vergleichsseitenladung vergleichsseiteLaden(
    const QString &pfad, const Regional &regional,
    const std::function<std::optional<FilterWerte>(const FilterWerte &geladen)> &filterwerte)
{
    Vergleichsseitenladung l{Vergleichsseitenladung::Status::Gelesen, {}, Auswertung(regional), {}};
    const Entpackbericht bericht = l.auswertung.dateiEntpacken(pfad);
    switch (bericht.status) {
    case Entpackbericht::Status::NichtLesbar:
        l.status = Vergleichsseitenladung::Status::NichtLesbar;
        break;
    case Entpackbericht::Status::Ungueltig:
        l.status = Vergleichsseitenladung::Status::Ungueltig;
        break;
    case Entpackbericht::Status::Gelesen:
        break;
    }
    if (l.status != Vergleichsseitenladung::Status::Gelesen) {
        l.grund = bericht.grund;
        return l;
    }
    l.auswertung.tabelleLaden();
    if (const std::optional<FilterWerte> w = filterwerte(l.auswertung.filterwerte())) {
        if (l.auswertung.filtern(*w).ungueltig) {
            l.status = Vergleichsseitenladung::Status::FilterUngueltig;
            return l;
        }
    }
    // Read again after filtering, so the origin carries the values now in force. A table with one
    // direction is given as "+", whatever direction the filter holds.
    const FilterWerte &w = l.auswertung.filterwerte();
    l.herkunft = {pfad, w.startdatum, w.enddatum,
                  l.auswertung.tabelle().istBidirektional() ? w.richtung : QStringLiteral("+")};
    return l;
}

}  // namespace tvd
