#include "kontrast.h"

#include <algorithm>
#include <cmath>

namespace tvd {

namespace {

double linear(double kanal)
{
    return kanal <= 0.04045 ? kanal / 12.92 : std::pow((kanal + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminanz(const QColor &farbe)
{
    const QColor c = farbe.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double kontrastverhaeltnis(const QColor &a, const QColor &b)
{
    const double la = relativeLuminanz(a);
    const double lb = relativeLuminanz(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lesbareSchrift(const QColor &hintergrund)
{
    return kontrastverhaeltnis(hintergrund, Qt::black) >= kontrastverhaeltnis(hintergrund, Qt::white)
               ? QColor(Qt::black)
               : QColor(Qt::white);
}

QColor mitKontrast(const QColor &farbe, const QColor &partner, double verhaeltnis)
{
    if (kontrastverhaeltnis(farbe, partner) >= verhaeltnis)
        return farbe;
    QColor c = farbe.toHsl();
    const bool dunkler = relativeLuminanz(partner) > 0.18;
    // Lightness in steps of 1/255: the first colour that reaches the ratio,
    // so the hue stays and the change is no larger than it must be.
    for (int l = c.lightness(); kontrastverhaeltnis(c, partner) < verhaeltnis;) {
        l += dunkler ? -1 : 1;
        if (l < 0 || l > 255)
            return dunkler ? QColor(Qt::black) : QColor(Qt::white);
        c.setHsl(c.hslHue(), c.hslSaturation(), l, c.alpha());
    }
    return c.toRgb();
}

}  // namespace tvd
