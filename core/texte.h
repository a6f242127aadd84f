#pragma once

#include "datentabelle.h"

#include <QString>

namespace tvd {

// The message texts of the main window in the current language, composed with
// the unit and x when they are applied. German is built in; other languages come
// from the translator installed for the program (see sprache.h).
struct StartfensterTexte {
    QString einheit = QStringLiteral("km/h");

    QString dateinameUnbenannt;
    QString fortschrittEntpacken;
    QString ungueltigText;
    QString ungueltigTitel;
    QString nichtLesbarText;  // %1 the file, %2 the system's reason
    QString leerText;         // %1 the file
    QString restBytesText;    // %1 the bytes left out
    QString infoErsteZeile;
    QString infoSpaltenkoepfe;
    QString infoAnzahlKopf;
    QString infoTitel;
    QString fortschrittRichtung;
    QString fortschrittLoeschen;
    QString fortschrittFiltern;
    QString filterUngueltig;
    QString speicherFehlt;
    QString frageZeile1;
    QString frageZeile2;
    QString frageJa;
    QString frageNein;
    QString frageTitel;
    QString fortschrittStatistik;
    QString prozentBereichText;
    QString prozentBereichTitel;
    QString titelVorX;
    QString d1TitelNachX;
    QString d6TitelNachX;
    QString legendeNachX;
    QString exportFortschritt;
    QString diagrammFortschritt;
    QString intervallUngueltig;      // Diagram 1 and the other time-of-day diagrams
    QString klassenbreiteUngueltig;  // Diagram 2
    QString ueberschreibenVor;
    QString ueberschreibenNach;
    QString exportFilter;
    QString schreibfehler;  // composed with the path and the reason
    QString berichtZeit;
    QString berichtGesamt;
    QString berichtVd;
    QString richtungText;
    QString kopfBidirektional;
    QString kopfEinfach;  // composed with the unit
    QString diagrammtextVorlage;  // the header of the diagrams, composed with the unit
    QString berichtParameterText;
    QString berichtParameterTitel;
    QString geschriebenMeldung;  // composed with the path
    QString standortberichtFortschritt;
    QString standortberichtFilter;
    QString standortberichtWebFilter;
    QString standortberichtLeer;     // the filter left no records
    QString erlaubtUngueltig;        // the allowed speed is no number

    // Fills every text in the language of the installed translator.
    static StartfensterTexte anwenden(const QString &einheit);

    // The four lines of the large-table question joined by CR LF.
    QString frageText() const;
    // The heading string and column widths of the record view for the flag.
    Spaltenkopf spaltenkopf(bool bidirektional) const;
};

}  // namespace tvd
