/*
 * Paints the widget's chart into the widget's own rectangle, shortened at the bottom by the blank
 * share.
 */
#include "chart_widget.h"

#include <QPainter>

namespace tvd {

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(320, 200);
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRectF ziel(rect());
    ziel.setHeight(ziel.height() * (1 - m_freiUnten));
    m_chart.zeichnen(p, ziel);
}

}  // namespace tvd
