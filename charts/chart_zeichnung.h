#pragma once

#include "chart_control.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QRectF>
#include <QString>

// What the flat and the perspective views of ChartControl draw alike: sizes,
// fonts, axis numbers and titles, the colours of text, axes and grid.
namespace tvd::chartzeichnung {

inline const QColor textFarbe(0x33, 0x33, 0x33);
inline const QColor achsenFarbe(0x55, 0x55, 0x55);
inline const QColor gitterFarbe(0xe3, 0xe3, 0xe3);

// The size unit for a target: 1 on a 960 x 600 chart.
double einheitFuer(const QRectF &ziel);
QFont schrift(double pixel);
// An axis number with as many decimals as the step needs.
QString zahlText(const QLocale &locale, double v, double schritt);
double titelHoehe(const Achsentitel &t, double u);
// An axis title centred on mitte, kept inside rahmen.
void titelZeichnen(QPainter &p, const Achsentitel &t, double u, QPointF mitte, double drehung, const QRectF &rahmen);
// The widest axis number of the division.
double breiteste(const QLocale &locale, const QFontMetricsF &fm, const Achsenteilung &t);

}  // namespace tvd::chartzeichnung
