#pragma once

#include "chart_control.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <algorithm>

// What the flat and the perspective views of ChartControl draw alike: sizes,
// fonts, axis numbers and titles, the colours of text, axes and grid.
namespace tvd::chartzeichnung {

inline const QColor textFarbe(0x33, 0x33, 0x33);
inline const QColor achsenFarbe(0x55, 0x55, 0x55);
inline const QColor gitterFarbe(0xe3, 0xe3, 0xe3);

// The size unit for a target: 1 on a 960 x 600 chart.
double einheitFuer(const QRectF &ziel);
// The smallest text a chart writes, in the painter's units: 8 points on the
// device it paints into, whatever the painter's scale. Without a painter, a
// screen at 96 dpi.
double mindestschrift(const QPainter *p);
// A font of that many pixels, never below mindest: a crowded axis drops
// labels rather than shrink them out of reading.
QFont schrift(double pixel, double mindest);
// An axis number with as many decimals as the step needs.
QString zahlText(const QLocale &locale, double v, double schritt);
// The height a title takes where it has platz along its axis (wrapped there if need be).
double titelHoehe(const Achsentitel &t, double u, double mindest, double platz = 1e9);
// An axis title centred on mitte, kept inside rahmen.
void titelZeichnen(QPainter &p, const Achsentitel &t, double u, double mindest, QPointF mitte, double drehung,
                   const QRectF &rahmen);
// The widest axis number of the division.
double breiteste(const QLocale &locale, const QFontMetricsF &fm, const Achsenteilung &t);

// Marker radius for a line of that width, and the spacing of a bar's hatch.
inline double markerRadius(double linienbreite, double u) { return std::max(linienbreite * 1.6, 4.5 * u); }
inline double schraffurAbstand(double u) { return 6 * u; }
// A series' line pen: its dash drawn so that it still reads with round caps.
QPen linienStift(const QColor &farbe, double breite, Qt::PenStyle strich);
// A marker of the form, radius about r, filled with the colour and ringed in
// white so it stands off the line and its neighbours.
void markerZeichnen(QPainter &p, QPointF mitte, double r, Markerform form, const QColor &farbe, double rand);
// White hatch lines over a filled area, abstand apart.
void schraffurZeichnen(QPainter &p, const QPolygonF &flaeche, Schraffur art, double abstand, double breite);

}  // namespace tvd::chartzeichnung
