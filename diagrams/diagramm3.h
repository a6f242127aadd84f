#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"
#include "tagesintervall.h"

#include <QString>

namespace tvd {

class Datentabelle;

// The texts Diagram 3 puts into its grid heading and chart, in the current language.
struct Diagramm3Texte {
    QString kopf;
    QString achseX;
    QString achseY;
    static Diagramm3Texte anwenden(const QString &einheit);
};

// The controls Diagram 3 reads.
struct Diagramm3Eingabe {
    QString intervall = QStringLiteral("01:00");  // d3schritte
    bool dreiD = false;                           // D33D
    Diagramm3Texte texte;
    Regional regional;
};

struct Diagramm3Ergebnis {
    // False for a table without records and for a refused interval: nothing
    // is shown and Grid2 keeps what it had.
    bool gebaut = false;
    bool intervallUngueltig = false;
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
    int beeps = 0;
};

// Diagram 3: per interval of the day the records per visit, a visit being a
// run of consecutive records in table order that fall into the same interval.
// A visit past the last interval the rounding of N leaves is lost with one beep.
Diagramm3Ergebnis diagramm3Erstellen(const Datentabelle &tabelle, const Diagramm3Eingabe &eingabe,
                                     const Fortschritt &fortschritt = {});

}  // namespace tvd
