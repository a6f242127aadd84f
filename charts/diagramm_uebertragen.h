#pragma once

#include "chart_control.h"
#include "diagramm_beschreibung.h"

namespace tvd {

// Fills the chart from a builder's description in the order the builders use:
// view, data grid, labels and points, then chart type and line widths. The
// axis titles are left alone; the diagram window sets its own.
void diagrammUebertragen(ChartControl &chart, const Diagrammbeschreibung &d);

ChartTyp chartTypVon(Diagrammart art);

}  // namespace tvd
