#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"

#include <QString>

namespace tvd {

class Datentabelle;

// The texts Diagram 5 puts into its grid heading and chart, in the current language.
struct Diagramm5Texte {
    QString kopf;
    QString achseX;  // composed with the unit
    QString achseY;  // composed with the unit
    QString kategorienname;  // the shares' heading in a data table: "Vx (%)"
    static Diagramm5Texte anwenden(const QString &einheit);
};

// The controls Diagram 5 reads.
struct Diagramm5Eingabe {
    bool dreiD = false;  // D53D
    Diagramm5Texte texte;
    Regional regional;
};

struct Diagramm5Ergebnis {
    // False for a table without records: nothing is shown and Grid2 keeps what it had.
    bool gebaut = false;
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
    int beeps = 0;
};

// Diagram 5: the speed V1 at the percentile rank of every share 1 … 100 %, the
// same rank the statistics panel uses for Vx.
Diagramm5Ergebnis diagramm5Erstellen(const Datentabelle &tabelle, const Diagramm5Eingabe &eingabe,
                                     const Fortschritt &fortschritt = {});

}  // namespace tvd
