#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"

#include <QString>

#include <cstdint>

namespace tvd {

class Datentabelle;

// The texts Diagram 6 puts into its grid heading and chart, in the current language.
struct Diagramm6Texte {
    QString kopfVorX;   // grid heading up to the percentage: weekday, Vd, "V"
    QString kopfNachX;  // and after it: Vmax, count
    QString reiheVd;
    QString reiheVorX;  // series name of Vx before the percentage
    QString reiheVmax;
    QString reiheAnzahl;
    QString achseY;     // the speed axis, composed with the unit
    static Diagramm6Texte anwenden(const QString &einheit);
};

// The legend's names and the axis title of a Diagram 6 built for x = prozent.
void diagramm6Beschriften(Diagrammbeschreibung &c, const Diagramm6Texte &texte, int prozent);

// The controls Diagram 6 reads; its frame has no 3D switch and no interval.
struct Diagramm6Eingabe {
    int prozent = 85;  // x of the statistics panel, not range-checked here
    Diagramm6Texte texte;
    Regional regional;
};

struct Diagramm6Ergebnis {
    // False for a table without records: nothing is shown and Grid2 keeps what it had.
    bool gebaut = false;
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
    int beeps = 0;
};

// Diagram 6: Vd, Vx, Vmax and the count of V1 per weekday, Monday to Sunday,
// pooled over the whole table. The series are in that order, the count last.
Diagramm6Ergebnis diagramm6Erstellen(const Datentabelle &tabelle, const Diagramm6Eingabe &eingabe,
                                     const Fortschritt &fortschritt = {});

}  // namespace tvd
