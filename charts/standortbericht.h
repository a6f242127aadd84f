#pragma once

#include "auswertung.h"
#include "datentabelle.h"
#include "entpacken.h"
#include "regional.h"
#include "standortanalyse.h"
#include "vergleich_seite.h"

#include <QDate>
#include <QString>
#include <QStringList>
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
    // The scope, the source and the new figures.
    QString abschnittUmfang;
    QString datenVonBis;     // %1 first, %2 last record
    QString filterZeile;     // the label of the filters
    QString ohneFilter;
    QString tageMitDaten;
    QString modus;           // the label of the display mode
    QString modusAn, modusVerdeckt, modusUnbekannt;
    QString richtungen;      // the label: "+" and "−" named
    QString richtungenWert;  // %1 name of "+", %2 of "−"
    QString beide;           // the column of both directions
    QString unplausibel;     // %1 the limit, %2 unit
    QString notiz;
    QString sd;
    QString v85Interpoliert;
    QString intervallInterpoliert;
    QString ueberPlus;       // %1 A + 10 or + 20, %2 unit
    QString mittelUeber;     // %1 A, %2 unit
    QString fussQuelle;      // %1 file, %2 SHA-256, %3 version, %4 date
    QString nettoreduktion;
    QString nettoreduktionWert;   // %1 value, %2 lower, %3 upper, %4 unit
    QString nettoreduktionText;   // what the net effect means
    QString ohneNettoreduktion;
    QString langsamer3;           // %1 unit
    QString befund;               // the heading of the finding
    QString befundRichtung;       // %1 direction, %2 V85, %3 unit, %4 share > A + 10, %5 A
    QString befundAlle;           // %1 V85, %2 unit, %3 share > A + 10
    QString befundSpitze;         // %1 weekday, %2 from hour, %3 to hour
    QString befundWirkung;        // %1 net reduction, %2 unit
    QString befundKeineWirkung;   // %1 lower, %2 upper, %3 unit
    QString befundOhneV2;
    QString befundGenug;          // %1 N
    QString befundZuWenig;        // %1 N
    QString abschnittVerkehr;
    QString vollstaendigeTage;
    QString dtv, dtvWerktage, dtvWochenende;
    QString spitzenstunde;        // label
    QString spitzenstundeWert;    // %1 from hour, %2 to hour, %3 mean per day
    QString ohneVollstaendigenTag;
    QString abschnittBussgeld;    // %1 A, %2 unit
    QString bussgeldErklaerung;
    QString bussgeldInnerhalb;
    QString abschnittSpitzen;
    QString spitzeZeile;          // %1 moment, %2 V1, %3 V2, %4 unit
    QString amAnschlagMarke;
    QString abschnittPolizei;     // %1 A + 20, %2 unit
    QString polizeiErklaerung;
    QString polizeiZeile;         // %1 weekday, %2 from hour, %3 to hour, %4 count, %5 per day
    QString polizeiKeine;
    QString abschnittJeTag;       // %1 A, %2 unit
    QString heatAnzahlJeTag;      // the count map, as means per day
    QString heatWenige;           // why some share cells are grey
    QString kopfTempo;            // %1 the speed in the heading, %2 A, %3 unit
    // The web page: its language, the heads of its table columns and the
    // words that stand for its charts.
    QString sprache;              // ISO 639-1
    QString spalteZeitpunkt, spalteRichtung, spalteWochentag, spalteFahrzeuge, spalteJeTag, spalteDatum;
    QString spalteKlasse, spalteAnzahl, spalteBeginn, spalteEnde, spalteMesslauf, spalteDatensatz;
    QString farbskala;            // %1 the light end, %2 the dark end
    QString datenZu;              // %1 the chart's name
    QString chartZusammenfassung; // %1 name, %2 count of points, %3 first, %4 last label
    QString reiheZusammenfassung; // %1 series, %2 highest, %3 where, %4 lowest, %5 where
    QString ohneWerte;            // a series with no values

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
    // What the user said of the site (the heading, the directions' names,
    // the display mode, a note, the plausibility limit).
    Standortangaben standort;
    // The filters in force, each in words, as the main window lists them;
    // empty: the whole file.
    QStringList filter;
    QString version;   // the program's
    QByteArray sha256; // of the data file, in hex; empty: not known
    // The heading as the template leaves it, which is not printed as a site's name.
    QString kopfVorlage;
    QDate erstellt;    // the day the report was made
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
// path without its extension, then "_Standortbericht.pdf" (or ".html").
QString standortberichtVorschlag(const QString &datendatei, const QString &endung = QStringLiteral("pdf"));

}  // namespace tvd
