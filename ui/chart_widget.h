#pragma once

#include "chart_control.h"

#include <QWidget>

namespace tvd {

// Shows one chart filling the widget; the diagram windows own the chart through it.
// Ctrl+C (or Ctrl+Insert, or the context menu) copies the chart as a vector
// picture and as an image, for pasting into a report.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(QWidget *parent = nullptr);

    ChartControl &chart() { return m_chart; }
    const ChartControl &chart() const { return m_chart; }
    // Share of the widget's height at the bottom left blank (another control covers it).
    void setFreiUnten(double anteil) { m_freiUnten = anteil; update(); }

    // Puts the chart on the clipboard as SVG and as an image, at its size on screen.
    void kopieren() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QRectF zeichenflaeche() const;

    ChartControl m_chart;
    double m_freiUnten = 0;
};

}  // namespace tvd
