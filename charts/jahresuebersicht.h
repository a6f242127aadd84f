#pragma once

#include "archiv.h"
#include "regional.h"

#include <QPaintDevice>
#include <QString>
#include <vector>

namespace tvd {

// The overview across sites as it is printed: every deployment of a period,
// worst first, with its shares and the display's net effect, and a chart of
// every site's V85 against its allowed speed.
struct Jahresuebersicht {
    QString titel;     // e.g. "Jahresübersicht 2026"
    QDate von, bis;    // the period asked for; invalid: open at that end
    std::vector<Uebersichtszeile> zeilen;  // as Archiv::uebersicht gives them
    Regional regional;
    QString einheit = QStringLiteral("km/h");
    QString version;   // the program's, for the footer
    QDate erstellt;    // the day printed, for the footer; invalid: today
};

// Draws the overview on the pages of geraet (a QPrinter or QPdfWriter, A4
// landscape), as many as the table needs; false when the painter could not
// begin. The texts are in the current language.
bool jahresuebersichtZeichnen(QPaintDevice &geraet, const Jahresuebersicht &u);

// The overview as a PDF file at pfad, written whole or not at all; false and
// fehler when it could not be written.
bool jahresuebersichtPdf(const QString &pfad, const Jahresuebersicht &u, QString &fehler);

}  // namespace tvd
