/*
 * Draws one chart for the screen and for the clipboard through the same drawing call, so both show
 * the same content. Painting and copying take their size from one shared area, which leaves out
 * the strip reserved at the bottom. The copy shortcuts and the context menu both end in kopieren.
 */
#include "chart_widget.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

namespace tvd {

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(320, 200);
}

QRectF ChartWidget::zeichenflaeche() const
{
    QRectF ziel(rect());
    // A share of 0.25 on a height of 400 leaves 300 for the chart.
    ziel.setHeight(ziel.height() * (1 - m_freiUnten));
    return ziel;
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_chart.zeichnen(p, zeichenflaeche());
}

void ChartWidget::kopieren() const
{
    // Never below 320 by 200, even when the reserved strip makes the visible chart smaller.
    const QSize groesse = zeichenflaeche().size().toSize().expandedTo(QSize(320, 200));
    auto *daten = new QMimeData;
    daten->setData(QStringLiteral("image/svg+xml"), m_chart.vektorbild(groesse));
    // Twice the screen size, so the picture stays sharp in a printed report.
    QImage bild(groesse * 2, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the image is handed on.
        QPainter p(&bild);
        p.scale(2, 2);
        m_chart.zeichnen(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    }
    daten->setImageData(bild);
    // The clipboard takes ownership of daten.
    QGuiApplication::clipboard()->setMimeData(daten);
}

void ChartWidget::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)
        || (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ControlModifier)) {
        kopieren();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menue(this);
    QAction *kopie = menue.addAction(QCoreApplication::translate("tvd::ChartWidget", "Diagramm kopieren"));
    kopie->setShortcut(QKeySequence::Copy);
    if (menue.exec(event->globalPos()) == kopie)
        kopieren();
}

}  // namespace tvd
