#pragma once

#include "entpacken.h"
#include "tabelle_laden.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tvd {

class Datentabelle;
class Regional;

// The filter controls of the main window, as their texts and positions.
struct FilterWerte {
    QDate startdatum;
    QString startzeit;
    QDate enddatum;
    QString endzeit;
    QString zeitVon;   // Zeit_von
    QString zeitBis;   // Zeit_bis
    int starttag = 1;  // position 1 (Monday) .. 7 (Sunday) in Starttag
    int endtag = 7;
    QString vmin;      // filtervmin
    QString vmax;      // filtervmax
    QString richtung;  // RAuswahl

    bool operator==(const FilterWerte &) const = default;
};

// The defaults of the direction, time-window, weekday and speed controls; the
// period fields are left empty (table loading sets them).
FilterWerte Einstellungen_Init();

// The defaults with the period of a loaded table.
FilterWerte filterwerteFuer(const Zeitraum &zeitraum);

struct FilterErgebnis {
    bool ungueltig = false;  // "Filterwerte sind ungültig!": nothing removed
    int beeps = 0;
};

// Runs the direction stage and the main stage on the table.
FilterErgebnis filtern(Datentabelle &tabelle, const FilterWerte &werte, const Regional &regional,
                       const Fortschritt &fortschritt = {});

// What a table holds, in a line for the user: all records of the file (no
// filter), or the filters that made it in the order they ran, each naming
// its period and every part that differs from the defaults.
QString filterbeschreibung(const std::vector<FilterWerte> &filter, const Regional &regional);

// Reload: all records again from the decoded text; nullopt (and nothing done)
// when there is no decoded text.
std::optional<Zeitraum> Neu_laden(Datentabelle &tabelle);

}  // namespace tvd
