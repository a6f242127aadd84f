#pragma once

#include "diagramm_texte.h"

#include <QString>
#include <functional>

class QPaintDevice;
class QPainter;

namespace tvd {

class ChartControl;
class WmfLogo;

// Everything a diagram window puts on its printed page, read back from its
// controls.
struct Druckseite {
    const ChartControl *chart = nullptr;
    const WmfLogo *banner = nullptr;     // nullptr: no banner
    const WmfLogo *kleinesLogo = nullptr;
    QString kopf;       // Text1
    QString zeitraum;
    QString anzahl;     // AnzdFzge
    QString vd;
    QString vx;         // V85
    QString vmax;
    QString dateiname;  // full path of the data file, in the footer
    DiagrammfensterTexte texte;
};

// The statistics box starts at 0.77 of the height, inside the chart's frame
// (0.21 + 0.6); the chart leaves that band and a small gap blank, so no axis
// label disappears under the box.
inline constexpr double kChartFreiUnten = (0.21 + 0.6 - 0.77 + 0.01) / 0.6;

// "logo.wmf" in the program's folder: the banner and small logo of every page
// and diagram window.
QString standardLogoPfad();

// Paints the diagram's page on one sheet of geraet. W and H are the device's
// printable width and height; text sizes follow the height in millimetres
// (size(k) = H / 200 × k points), so a taller sheet gets larger text. The
// statistics box is measured in the font the device really has: it grows
// below 0.95·H when its rows need more room, and the box's text shrinks only
// when the page could not hold it otherwise. False when the painter could not
// start on geraet or could not finish (a printer or file that fails).
[[nodiscard]] bool seiteZeichnen(QPaintDevice &geraet, const Druckseite &seite);

// The same onto a painter already open on geraet.
void seiteZeichnen(QPainter &painter, QPaintDevice &geraet, const Druckseite &seite);

// The texts of the count, mean and maximum rows, padded with dots one at a
// time while the percentile label is still wider (widths by breite).
QString mitPunktenAuffuellen(const QString &label, double perzentilBreite,
                             const std::function<double(const QString &)> &breite);

}  // namespace tvd
