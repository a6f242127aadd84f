#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"
#include "tagesintervall.h"

#include <QDate>
#include <QString>

namespace tvd {

class Datentabelle;

// The texts Diagram 4 puts into its grid heading and chart, in the current language.
struct Diagramm4Texte {
    QString kopf;
    QString achseX;
    QString achseY;
    QString zuVieleZeilen;  // %1 rows, %2 the bound, %3 a coarser interval
    QString zuLang;         // %1 rows, %2 the bound: no interval of a day is coarse enough
    static Diagramm4Texte anwenden(const QString &einheit);
};

// The controls Diagram 4 reads.
struct Diagramm4Eingabe {
    QString intervall = QStringLiteral("01:00");  // d4schritte
    bool dreiD = false;                           // D43D
    QDate startdatum;                             // Startdatum: the axis starts at its 00:00
    QDate enddatum;                               // Enddatum: the axis ends with this day
    // The label spacing the chart holds before the build (1 in a fresh chart).
    // A computed spacing below 1 is refused and the thinning doubles on from it.
    int kategorienProLabelBisher = 1;
    Diagramm4Texte texte;
    Regional regional;
};

struct Diagramm4Ergebnis {
    // False for a table without records, for a refused interval and for a
    // period too long for the interval: nothing is shown and Grid2 keeps what
    // it had.
    bool gebaut = false;
    bool intervallUngueltig = false;
    QString zuVieleZeilen;  // the message when the period needs too many rows
    // The first column is 1500 twips wide (tabelle.spaltenbreiten).
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
    int beeps = 0;
};

// The category-axis spacing of Diagram 4 for n rows over a period of tage
// days: a tick per day, and a label per hour thinned out by the length of the
// period. The label spacing is the last one asked of the chart; every value
// below 1 the chart refuses counts as a beep.
struct Diagramm4Achse {
    int kategorienProTick = 0;
    int kategorienProLabel = 0;
    int beeps = 0;
};
Diagramm4Achse diagramm4Achse(int64_t n, int64_t tage, int kategorienProLabelBisher = 1);

// The most rows Diagram 4 builds: each row costs a table row, a label and a
// chart point, so a century at one minute would take many gigabytes.
inline constexpr int64_t kDiagramm4HoechstensZeilen = 1'000'000;

// The rows the period of eingabe needs at its interval (0 for an interval
// that is no time of day or a period that ends before it starts).
int64_t diagramm4Zeilen(const Diagramm4Eingabe &eingabe);

// The message refusing a period that needs more than kDiagramm4HoechstensZeilen
// rows, naming the finest usual interval that keeps within them; empty when
// the diagram can be built.
QString diagramm4ZuVieleZeilen(const Diagramm4Eingabe &eingabe);

// Diagram 4: the number of records per interval, in consecutive intervals from
// the start of Startdatum to the end of Enddatum. A record outside them is not
// counted and beeps. A period that ends before it starts gives the heading only.
Diagramm4Ergebnis diagramm4Erstellen(const Datentabelle &tabelle, const Diagramm4Eingabe &eingabe,
                                     const Fortschritt &fortschritt = {});

}  // namespace tvd
