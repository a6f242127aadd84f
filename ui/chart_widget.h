#pragma once

#include "chart_control.h"

#include <QWidget>

namespace tvd {

// Shows one chart filling the widget; the diagram windows own the chart through it.
// Ctrl+C (or Ctrl+Insert, or the context menu) copies the chart as a vector
// picture and as an image, for pasting into a report. To a screen reader it is
// a chart with a name and a summary of its data; with the focus it wears a frame.
class ChartWidget : public QWidget {
    Q_OBJECT

public:
    explicit ChartWidget(QWidget *parent = nullptr);

    // The name a screen reader gives the chart (its heading) and the unit of
    // its speed series, for the summary of its data.
    void setZugang(const QString &name, const QString &einheit);
    QString einheit() const { return m_einheit; }
    // After the chart's data changed: the summary follows, the chart repaints
    // and the data table reloads.
    void datenGeaendert();

    ChartControl &chart() { return m_chart; }
    const ChartControl &chart() const { return m_chart; }
    // Share of the widget's height at the bottom left blank (another control covers it).
    void setFreiUnten(double anteil) { m_freiUnten = anteil; update(); }

    // Puts the chart on the clipboard as SVG and as an image, at its size on screen.
    void kopieren() const;

signals:
    void geaendert();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QRectF zeichenflaeche() const;
    void beschreibungSetzen();

    ChartControl m_chart;
    double m_freiUnten = 0;
    QString m_einheit;
};

// The colour of the focus frame: the palette's highlight, darkened where it
// would not stand out by 3:1 from the white chart and from the window around it.
QColor fokusrahmenFarbe(const QPalette &palette);

}  // namespace tvd
