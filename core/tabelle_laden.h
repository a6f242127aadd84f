#pragma once

#include "datentabelle.h"

#include <QDate>
#include <QString>
#include <optional>

namespace tvd {

// The values of the period controls after a load: the first and the last
// row's date and time. An empty table empties the times and keeps the dates.
struct Zeitraum {
    std::optional<QDate> startdatum;  // nullopt: the picker keeps its date
    QString startzeit;
    std::optional<QDate> enddatum;
    QString endzeit;
};

Zeitraum zeitraumDerTabelle(const Datentabelle &tabelle);

// Table loading after a decode: the rows from the decoded records for the
// table's flag, and the period controls.
Zeitraum rtf_to_grid(Datentabelle &tabelle);

}  // namespace tvd
