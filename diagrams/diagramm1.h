#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"
#include "tagesintervall.h"

#include <QString>
#include <optional>

namespace tvd {

class Datentabelle;

// The texts Diagram 1 puts into its grid heading and chart, in the current language.
struct Diagramm1Texte {
    QString kopfVorX;   // grid heading up to the percentage: time, Vd, "V"
    QString kopfNachX;  // and after it: Vmax
    QString reiheVmax;
    QString reiheVorX;  // series name of Vx before the percentage
    QString reiheVd;
    QString achseX;
    QString achseY;     // composed with the unit
    static Diagramm1Texte anwenden(const QString &einheit);
};

// The legend's names and the axis titles of a Diagram 1 built for x = prozent.
void diagramm1Beschriften(Diagrammbeschreibung &c, const Diagramm1Texte &texte, int prozent);

// The controls Diagram 1 reads.
struct Diagramm1Eingabe {
    QString intervall = QStringLiteral("01:00");  // d1schritte
    bool dreiD = false;                           // D13D
    int prozent = 85;                             // x of the statistics panel
    Diagramm1Texte texte;
    Regional regional;
};

struct Diagramm1Ergebnis {
    // False for a table without records and for a refused interval: nothing
    // is shown and Grid2 keeps what it had.
    bool gebaut = false;
    bool intervallUngueltig = false;
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
    int beeps = 0;
};

// Rank (1 = largest) of a day's percentile value among n values sorted
// descending; below 1 for a percentage above 100, never above n.
int64_t tagesPerzentilRang(int prozent, int64_t n);

// Diagram 1: per interval of the day the mean over days of the daily maximum,
// percentile and mean of V1.
Diagramm1Ergebnis diagramm1Erstellen(const Datentabelle &tabelle, const Diagramm1Eingabe &eingabe,
                                     const Fortschritt &fortschritt = {});

}  // namespace tvd
