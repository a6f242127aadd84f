#pragma once

#include "archiv.h"
#include "entpacken.h"
#include "messstellendialog.h"
#include "standortanalyse.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace tvd {

// The Archiv window's pieces of work on an open library, each a plain
// function that runs on the controller's worker: inputs in, a result out.

// The sites: all of them (for the site dialog) and those the search leaves.
struct Stellenliste {
    std::vector<Messstelle> alle;
    std::vector<Messstelle> gefunden;
};
Stellenliste stellenLesen(Archiv &archiv, const QString &suche);

// What became of each file that was to be added.
struct Ablage {
    enum class Ergebnis { Neu, SchonDa, Unlesbar, Abgelehnt };
    QString pfad;
    Ergebnis ergebnis = Ergebnis::Abgelehnt;
    int64_t einsatz = 0;  // Neu, SchonDa: the deployment
    QString grund;        // Unlesbar, Abgelehnt: why
};
struct Ablageergebnis {
    int64_t stelle = 0;     // the site the files went to; 0 when it could not be saved
    QString stellenfehler;  // why the site could not be saved
    std::vector<Ablage> dateien;  // in the order given, as far as the run came
};
// Saves the site when it is new or changed, then adds each file's bytes
// (read as a load reads them) as a deployment of it, reporting progress
// between the files. A stopped run (Abgebrochen from fortschritt) leaves the
// files added so far in the library and in ergebnis.
void ablegen(Archiv &archiv, const Messstellenangabe &angabe, const QStringList &pfade, const Fortschritt &fortschritt,
             Ablageergebnis &ergebnis);

// A deployment's file written whole under its own name into a folder of
// its own below ordner, for the main window to load; the path, or nullopt
// and fehler.
std::optional<QString> einsatzAuslagern(Archiv &archiv, int64_t einsatz, const QString &ordner, QString &fehler);

// The overview of one year (all years without one). Without a year asked
// for, the latest year with records is taken.
struct Uebersichtsergebnis {
    std::optional<int> jahr;
    std::vector<Uebersichtszeile> zeilen;
};
Uebersichtsergebnis uebersichtLesen(Archiv &archiv, std::optional<int> jahr, bool jahrWaehlen);

enum class Stellenformat { Csv, Geojson };
// Every site's latest figures written through the safe writer.
bool stellenExportieren(Archiv &archiv, Stellenformat format, const QString &pfad, QString &fehler);

// Two deployments of one site in the order of a before/after comparison:
// stealth before display on; otherwise the earlier first.
std::pair<Einsatz, Einsatz> vergleichsfolge(const Einsatz &x, const Einsatz &y);

// The site report's details of a deployment at its site.
Standortangaben standortangaben(const Messstelle &m, const Einsatz &e);

// Which actions the window offers in its state.
struct Archivzustand {
    bool offen = false;          // the library opened
    bool stelle = false;         // a site is chosen
    int einsaetze = 0;           // deployments selected
    bool hauptdatei = false;     // the main window has a file
    bool uebersicht = false;     // the overview lists a deployment
};
struct Archivaktionen {
    bool aktuelleDatei = false, dateien = false, oeffnen = false, bearbeiten = false, entfernen = false,
         standortbericht = false, vergleichen = false, drucken = false, exportieren = false;
    bool operator==(const Archivaktionen &) const = default;
};
Archivaktionen archivaktionen(const Archivzustand &z);

}  // namespace tvd
