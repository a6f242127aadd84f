#pragma once

#include "auswertung.h"
#include "datentabelle.h"
#include "entpacken.h"
#include "regional.h"
#include "vergleich_seite.h"

#include <QDate>
#include <QString>
#include <atomic>
#include <memory>
#include <vector>

class QIODevice;

namespace tvd {

class WmfLogo;

// The texts of the site report in the current language; those with %1 … are
// composed with figures, the unit and the allowed speed when drawn.
struct StandortberichtTexte {
    QString titel;
    QString seite;  // %1 of %2
    QString zeitraum;
    QString abschnittMessung;
    QString anzahl;
    QString laeufe;
    QString abschnittGeschwindigkeiten;
    QString vd;
    QString v15;
    QString v50;
    QString v85;
    QString intervall;
    QString ohneIntervall;
    QString v95;
    QString vmax;
    QString pace;        // %1 the unit
    QString paceWert;    // %1 … %2 %3
    QString paceAnzahl;  // %1 vehicles, %2 share
    QString ueber;       // %1 A, %2 unit
    QString warnung;     // %1 N
    QString abschnittWirkung;
    QString mitV2;
    QString zuSchnell;   // %1 A, %2 unit
    QString aufLimit;    // %1 A, %2 unit
    QString langsamer;
    QString reduktionZuSchnell;
    QString reduktionUebrige;
    QString klassenTitel;  // %1 unit
    QString ohneV2;
    QString abschnittQualitaet;
    QString laufZeile;   // %1 date, %2 time, %3 count
    QString luecken;
    QString lueckeZeile;  // %1 from, %2 to
    QString ruecksprunge;
    QString ruecksprungZeile;  // %1 run, %2 record
    QString amAnschlag;
    QString v2UeberV1;
    QString weitere;     // %1 more
    QString prozent;     // %1 a share
    QString heatTitel;
    QString heatAnzahl;
    QString heatAnteil;  // %1 A, %2 unit
    QString heatAufLimit;  // %1 A, %2 unit
    QString stunde;
    QString alleTage;  // the row of the hourly strip

    static StandortberichtTexte anwenden();
};

// What the report is made of: the evaluation's state when it was asked for.
// A copy of the table shares its rows, so taking one is cheap and leaves the
// evaluation free to change while the report is drawn elsewhere.
struct StandortberichtEingabe {
    Datentabelle tabelle;           // after the filter, with the whole file's records beside it
    std::vector<Messlauf> laeufe;   // the file's runs
    int64_t erlaubt = 250;          // the allowed speed A
    int prozent = 85;               // x: Diagrams 1 and 6 and the pages' statistics box
    QString kopf;                   // the diagram text of the main window
    QString zeitraum;               // the period as the diagram windows name it
    QDate startdatum, enddatum;     // the period's days: Diagram 4's axis
    Statistikanzeige statistik;     // the panel, as the diagram pages show it
    QString dateiname;              // full path of the data file
    QString einheit = QStringLiteral("km/h");
    Regional regional;
    std::shared_ptr<const WmfLogo> logo;  // nullptr: no banner and no small logo
    StandortberichtTexte texte;
    // The last comparison made in this session, as its own last page.
    std::shared_ptr<const Vergleichsseite> vergleich;
};

// Writes the site report as PDF into ziel: the summary, the weekday-hour
// heatmaps, then the printed page of each of the six diagrams at its default
// interval, and the comparison when one is given. fortschritt gets 0 … 100
// (from the calling thread); abbrechen, when given, is read between the pages
// and stops the report. False when the
// report was stopped or the PDF could not be written. Draws with QPainter
// only, so it may run on a worker thread.
bool standortberichtSchreiben(QIODevice &ziel, const StandortberichtEingabe &eingabe,
                              const Fortschritt &fortschritt = {}, const std::atomic<bool> *abbrechen = nullptr);

// The file name proposed for the report of a data file: the data file's
// path without its extension, then "_Standortbericht.pdf".
QString standortberichtVorschlag(const QString &datendatei);

}  // namespace tvd
