#pragma once

#include "diagramm_beschreibung.h"
#include "entpacken.h"
#include "regional.h"

#include <QDate>
#include <QString>

#include <optional>

namespace tvd {

class Datentabelle;
struct StartfensterTexte;

// What the six diagram panels, tvd-cli and the site report ask for: one
// diagram with the values its builder reads.
struct Diagrammauftrag {
    int nummer = 1;  // 1 … 6
    // The panel's interval box, for Diagram 2 its class width; unset: the
    // diagram's default. Diagrams 5 and 6 have none.
    std::optional<QString> intervall;
    bool dreiD = false;  // Diagram 6 has no 3D view
    int prozent = 85;    // x: Diagrams 1 and 6
    // The period of the filter values: Diagram 4's axis.
    QDate startdatum;
    QDate enddatum;
    // The label spacing Diagram 4's chart holds before the build (1 in a fresh chart).
    int kategorienProLabelBisher = 1;
    QString einheit = QStringLiteral("km/h");
    Regional regional;
};

// Why an order was refused before anything was built.
struct Diagrammeingabefehler {
    enum class Art { Keiner, Intervall, Klassenbreite, ZuVieleZeilen };
    Art art = Art::Keiner;
    // Diagram 4's message for a period too long for its interval.
    QString zuVieleZeilen;

    bool ungueltig() const { return art != Art::Keiner; }
    // The sentence the user is shown, in the language of texte.
    QString meldung(const StartfensterTexte &texte) const;
};

struct Diagrammergebnis {
    // False for an empty table, a refused order and a number outside 1 … 6:
    // nothing is shown and Grid2 keeps what it had.
    bool gebaut = false;
    Diagrammeingabefehler fehler;
    int beeps = 0;
    Ergebnistabelle tabelle;
    Diagrammbeschreibung diagramm;
};

// The check diagrammBauen makes first, for callers that refuse an order
// before they start work (reading a file, showing progress). It needs no
// table; Diagram 4's row bound counts only when the order names its period.
Diagrammeingabefehler diagrammauftragPruefen(const Diagrammauftrag &auftrag);

// Builds the diagram the order names from the table, with the texts of the
// current language.
Diagrammergebnis diagrammBauen(const Datentabelle &tabelle, const Diagrammauftrag &auftrag,
                               const Fortschritt &fortschritt = {});

// Gives a diagram the order built the legend's names and the axis titles of
// the current language, as diagrammBauen would now; the figures stay.
void diagrammtexteAnwenden(Diagrammbeschreibung &d, const Diagrammauftrag &auftrag);

}  // namespace tvd
