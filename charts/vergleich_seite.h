#pragma once

#include "vergleich.h"

#include <QString>
#include <QStringList>

class QPainter;
class QPaintDevice;

namespace tvd {

class ChartControl;

// What the printed comparison page shows.
struct Vergleichsseite {
    Vergleich vergleich;
    VergleichsseiteHerkunft a, b;
    QString kopf;     // the diagram text of the main window
    QString einheit = QStringLiteral("km/h");
    Regional regional;
    QString titel;    // the page's heading
    // The main window's file and its filters in words when the comparison
    // was made: a site report takes the page only for the same.
    QString hauptdatei;
    QStringList filter;
};

// The page's heading in the current language.
QString vergleichsseiteTitel();

// Both cumulative speed curves with the allowed speed, as the page and the
// web page draw them.
void vergleichChartEinrichten(ChartControl &chart, const Vergleichsseite &seite);

// Paints the comparison on one landscape sheet of geraet: heading, the table
// of both sides and their differences, both cumulative speed curves with the
// allowed speed, and the verdict. Text sizes follow the sheet in millimetres.
void vergleichsseiteZeichnen(QPainter &painter, QPaintDevice &geraet, const Vergleichsseite &seite);
// The same on a painter of its own; false when the device could not be
// painted on or not finished (a printer or file that fails).
[[nodiscard]] bool vergleichsseiteZeichnen(QPaintDevice &geraet, const Vergleichsseite &seite);

}  // namespace tvd
