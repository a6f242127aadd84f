#pragma once

#include "chart_control.h"
#include "diagramm_beschreibung.h"
#include "diagramm_texte.h"

namespace tvd {

// Fills the chart from a builder's description in the order the builders use:
// view, data grid, labels and points, then chart type and line widths. The
// axis titles are left alone; ansichtEinrichten sets them.
void diagrammUebertragen(ChartControl &chart, const Diagrammbeschreibung &d);

// The view every diagram window gives its chart, by diagram number 1 … 6: the
// first axis title on X (on the second value axis in Diagram 6, whose count
// series is read against it), the second on Y, 12 points, and the plot view
// values. The other axis's title is hidden.
void ansichtEinrichten(ChartControl &chart, int nummer, const DiagrammfensterTexte &texte);

// The whole chart of diagram nummer: the description's data, then the view.
// The diagram window and tvd-cli both draw through this.
void diagrammEinrichten(ChartControl &chart, const Diagrammbeschreibung &d, int nummer,
                        const DiagrammfensterTexte &texte);

ChartTyp chartTypVon(Diagrammart art);

}  // namespace tvd
