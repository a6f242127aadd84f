#pragma once

#include <QColor>

namespace tvd {

// Contrast as WCAG 2.1 measures it: relative luminance of sRGB, and the ratio
// (L1 + 0.05) / (L2 + 0.05) of the lighter to the darker colour, 1 … 21.
// Text needs 4.5:1, lines, markers and focus frames 3:1.
double relativeLuminanz(const QColor &farbe);
double kontrastverhaeltnis(const QColor &a, const QColor &b);

// Black or white, whichever reads better on the background.
QColor lesbareSchrift(const QColor &hintergrund);

// The colour darkened (or lightened, on a dark partner) in small steps until
// it reaches the ratio against the partner; unchanged if it already does.
QColor mitKontrast(const QColor &farbe, const QColor &partner, double verhaeltnis);

}  // namespace tvd
