#pragma once

#include "entpacken.h"
#include "tabelle_laden.h"

#include <QDate>
#include <QString>
#include <QStringList>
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

// Which filter value was refused, and why.
enum class Filterfehler { Keiner, Startzeit, Endzeit, ZeitVon, ZeitBis, Vmin, Vmax, VminUeberVmax, Datum, Wochentag };

struct FilterErgebnis {
    bool ungueltig = false;  // "Filterwerte sind ungültig!": nothing removed
    int beeps = 0;
    Filterfehler fehler = Filterfehler::Keiner;
};

// The line after "Filterwerte sind ungültig!" that names the field and the
// form it expects; empty for Keiner.
QString filterfehlerText(Filterfehler fehler, const FilterWerte &werte);

// A time of the filter controls in seconds of the day: hh:mm or hh:mm:ss as
// everywhere, and a bare hour ("7" is 07:00) as a user types it.
std::optional<int> filterzeitLesen(const QString &text);

// Runs the direction stage and the main stage on the table.
FilterErgebnis filtern(Datentabelle &tabelle, const FilterWerte &werte, const Regional &regional,
                       const Fortschritt &fortschritt = {});

// What a table holds, in a line for the user: all records of the file (no
// filter), or the filters that made it in the order they ran, each naming
// its period and every part that differs from the defaults.
QString filterbeschreibung(const std::vector<FilterWerte> &filter, const Regional &regional);
// One filter in words: its period and every part that differs from the
// defaults, as the line above names each of them.
QString filterbeschreibung(const FilterWerte &filter, const Regional &regional);
// The same, one text per filter in the order they ran; empty without a filter.
QStringList filterbeschreibungen(const std::vector<FilterWerte> &filter, const Regional &regional);

// Reload: all records again from the decoded text; nullopt (and nothing done)
// when there is no decoded text.
std::optional<Zeitraum> Neu_laden(Datentabelle &tabelle);

}  // namespace tvd
