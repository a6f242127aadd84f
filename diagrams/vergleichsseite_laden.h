#pragma once

#include "auswertung.h"
#include "vergleich.h"

#include <functional>
#include <optional>

namespace tvd {

// One side of a before-and-after comparison, loaded as the main window loads
// a file and then filtered; the comparison dialog and tvd-cli compare share it
// so that both read a side alike.
struct Vergleichsseitenladung {
    enum class Status { Gelesen, NichtLesbar, Ungueltig, FilterUngueltig };
    Status status = Status::Gelesen;
    QString grund;  // why the file could not be read, when it says
    Auswertung auswertung;
    // The file as given and the period of the filter values it ended with.
    VergleichsseiteHerkunft herkunft;
};

// filterwerte turns the values the load gives the file (its first and last
// record's period, the defaults otherwise) into those to filter with, or
// nullopt to keep every record.
Vergleichsseitenladung vergleichsseiteLaden(
    const QString &pfad, const Regional &regional,
    const std::function<std::optional<FilterWerte>(const FilterWerte &geladen)> &filterwerte);

}  // namespace tvd
