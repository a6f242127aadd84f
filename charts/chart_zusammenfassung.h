#pragma once

#include "chart_control.h"

#include <QString>

namespace tvd {

// What a screen reader says about a chart, taken from its data: the series
// with their quantity and unit, the ranges of the axes, and where each series
// is highest and lowest. einheit is the speed unit the speed series are in.
// In the current language.
QString chartZusammenfassung(const ChartControl &chart, const QString &einheit);

// The heading of a series in a table of the chart's data: its legend name
// with the unit of its quantity, or for a nameless series the title of the
// axis it is read against.
QString reihentitel(const ChartControl &chart, int spalte, const QString &einheit);
// The heading over the categories: the chart's own, else the X axis title.
QString kategorientitel(const ChartControl &chart);
// A value as the chart's data table and its summary write it: whole numbers
// bare, others to one decimal (half to even), in the chart's locale.
QString chartWert(const ChartControl &chart, double wert);

}  // namespace tvd
