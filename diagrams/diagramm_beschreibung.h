#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tvd {

// A result table as the diagram data grid Grid2 shows it.
struct Ergebnistabelle {
    // Headings separated by "|"; a leading ">" right-aligns the column.
    QString kopf;
    // The rows below the heading, one cell text per column.
    std::vector<QStringList> zeilen;
    // Column widths in twips, -1 for the grid's default; empty: all default.
    std::vector<int> spaltenbreiten;
};

enum class Diagrammart { Linie2D, Linie3D, Balken2D, Balken3D };

// What a series shows. It fixes the series' colour, marker and dash in every
// chart, window and page alike, wherever the series stands in its chart.
// SeiteA and SeiteB are the comparison's before and after curves; Erlaubt is
// the allowed speed drawn as a line.
enum class Messgroesse { Unbestimmt, Vd, Vx, Vmax, Anzahl, V2, Erlaubt, SeiteA, SeiteB };

// What a builder asks the chart renderer to draw. The data form a grid of
// rows (categories along the X axis) and series; everything here is plain
// values, the renderer decides how it looks.
struct Diagrammbeschreibung {
    Diagrammart art = Diagrammart::Linie2D;
    // View of the 3D kinds, in degrees; set by the builders for both kinds.
    double rotation = 0;
    double elevation = 0;
    // One label per row, shown on the category axis.
    QStringList zeilenbeschriftungen;
    // One name per series, used in the legend; an empty name means the
    // builder sets none (no legend entry).
    QStringList reihennamen;
    // What each series shows, in the order of werte; a missing entry is
    // Unbestimmt and the chart styles that series by its position.
    std::vector<Messgroesse> groessen;
    // The heading over the categories in the chart's data table ("Uhrzeit",
    // "Wochentag"); empty: the X axis title stands there.
    QString kategorienname;
    // werte[series][row]; nullopt is an empty point: no point or bar, and a
    // line breaks there.
    std::vector<std::vector<std::optional<double>>> werte;
    // Line width per series in the old chart's units (30 thin, 40 for the
    // 3D bars); a renderer scales them, relative sizes are what matter.
    std::vector<int> linienbreiten;
    QString xAchsentitel;
    QString yAchsentitel;
    // Category labels on the tick marks between the categories instead of
    // under their middles (Diagram 5: 0, 10, … 100 % sit on the ticks).
    bool labelsAnTicks = false;
    // Category-axis spacing the builder sets (Diagrams 4 and 5): categories
    // per tick mark and per label, as asked; the chart refuses a spacing
    // below 1 and keeps the one it had. Unset: the chart spaces them itself.
    std::optional<int> kategorienProTick;
    std::optional<int> kategorienProLabel;
    // Where the value axis ends at most (the comparison's speed axis above
    // V99.9); unset: at the highest value.
    std::optional<double> wertobergrenze;
};

}  // namespace tvd
