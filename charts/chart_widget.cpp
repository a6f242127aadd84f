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
    m_chart.zeichnen(p, QRectF(rect()));
}

}  // namespace tvd
