#pragma once

#include "chart_control.h"

#include <QWidget>

namespace tvd {

// Shows one chart filling the widget; the diagram windows own the chart through it.
class ChartWidget : public QWidget {
public:
    explicit ChartWidget(QWidget *parent = nullptr);

    ChartControl &chart() { return m_chart; }
    const ChartControl &chart() const { return m_chart; }
    // Share of the widget's height at the bottom left blank (another control covers it).
    void setFreiUnten(double anteil) { m_freiUnten = anteil; update(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ChartControl m_chart;
    double m_freiUnten = 0;
};

}  // namespace tvd
