#pragma once

#include <QDate>
#include <QString>

namespace tvd {

class Regional;

// The texts one diagram window applies when it is loaded, in the current
// language, composed with the unit and the percentage x of that moment.
struct DiagrammfensterTexte {
    QString titel;           // window caption
    QString erstesAchsen;    // first axis title (X, or Y2 in Diagram 6)
    QString zweitesAchsen;   // second axis title (Y)
    QString druckenTipp;     // tooltip of the print button
    QString druckFehler;     // a print that failed; %1 is the printer or the file
    // Statistics box on screen.
    QString statistikRahmen;
    QString zeitraumLabel;
    QString anzahlLabel;
    QString mittelLabel;
    QString perzentilLabel;
    QString maximumLabel;
    QString symbolMittel;
    QString symbolPerzentil;
    QString symbolMaximum;
    QString einheit;
    // The same box on paper: the labels there carry no dots of their own.
    QString druckTitel;
    QString druckZeitraum;
    QString druckAnzahl;
    QString druckMittel;
    QString druckPerzentil;
    QString druckMaximum;

    // nummer 1 … 6.
    static DiagrammfensterTexte anwenden(int nummer, const QString &einheit, int prozent);
};

// The period line the builders write into a diagram window: long date, short
// time, " Uhr bis ", long date, short time, " Uhr". A time text that is no time
// of day stands as it is.
QString diagrammZeitraum(const Regional &regional, const QDate &start, const QString &startzeit, const QDate &ende,
                         const QString &endzeit);

}  // namespace tvd
