#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"

#include <QString>
#include <optional>

namespace tvd {

class Datentabelle;

// The texts Diagram 2 puts into its grid heading and chart, in the current language.
struct Diagramm2Texte {
    QString kopf;
    QString achseX;  // composed with the unit
    QString achseY;
    static Diagramm2Texte anwenden(const QString &einheit);
};

// The controls Diagram 2 reads.
struct Diagramm2Eingabe {
    QString klassenbreite = QStringLiteral("5");  // d2schritte
    bool dreiD = false;                           // D23D
    Diagramm2Texte texte;
    Regional regional;
};

struct Diagramm2Ergebnis {
    // False for a table without records and for a refused class width.
    bool gebaut = false;
    bool breiteUngueltig = false;
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
    int beeps = 0;
};

// A class width: its exact value without trailing zeros, and the number of
// classes N it gives.
struct Klassenbreite {
    Dezimal wert;
    int anzahl = 0;
};

// Refuses a text that is no positive number in the locale, and widths so small
// (below about 0,01) that the table would run to more than 25 400 classes.
std::optional<Klassenbreite> klassenbreiteLesen(const QString &text, const Regional &regional);

// Diagram 2: the number of records per speed class of V1.
Diagramm2Ergebnis diagramm2Erstellen(const Datentabelle &tabelle, const Diagramm2Eingabe &eingabe,
                                     const Fortschritt &fortschritt = {});

}  // namespace tvd
