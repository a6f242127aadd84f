/*
 * Paints a chart, copies it to the clipboard and describes it to assistive technology. The
 * accessible description is a text computed from the chart and its unit, so it goes stale unless
 * beschreibungSetzen runs after either changes; setZugang and datenGeaendert do that before they
 * emit geaendert, so listeners find it current. The copied picture takes its size from the same
 * area as the painting on screen.
 */
#include "chart_widget.h"

#include "chart_zusammenfassung.h"
#include "kontrast.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

namespace {

// A chart to assistive technology, not a blank client area.
QAccessibleInterface *chartZugang(const QString &klasse, QObject *objekt)
{
    // Null for other classes lets Qt go on to its other factories.
    if (klasse == QLatin1String("tvd::ChartWidget") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(objekt), QAccessible::Chart);
    return nullptr;
}

}  // namespace

QColor fokusrahmenFarbe(const QPalette &palette)
{
    const QColor umgebung = palette.color(QPalette::Window);
    QColor c = mitKontrast(palette.color(QPalette::Highlight), Qt::white, 3.0);
    return mitKontrast(c, umgebung, 3.0);
}

ChartWidget::ChartWidget(QWidget *parent) : QWidget(parent)
{
    // The static runs its initialiser once per process, so further charts do not install the
    // factory again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&chartZugang);
        return true;
    }();
    (void)eingerichtet;
    setMinimumSize(320, 200);
    beschreibungSetzen();
}

void ChartWidget::setZugang(const QString &name, const QString &einheit)
{
    setAccessibleName(name);
    m_einheit = einheit;
    beschreibungSetzen();
    emit geaendert();
}

void ChartWidget::datenGeaendert()
{
    beschreibungSetzen();
    update();
    emit geaendert();
}

void ChartWidget::beschreibungSetzen()
{
    setAccessibleDescription(chartZusammenfassung(m_chart, m_einheit));
}

void ChartWidget::focusInEvent(QFocusEvent *event)
{
    update();
    QWidget::focusInEvent(event);
}

void ChartWidget::focusOutEvent(QFocusEvent *event)
{
    update();
    QWidget::focusOutEvent(event);
}

void ChartWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        beschreibungSetzen();
    QWidget::changeEvent(event);
}

QRectF ChartWidget::zeichenflaeche() const
{
    QRectF ziel(rect());
    // With a share of 0.25, a widget 400 pixels high gives the chart the upper 300.
    ziel.setHeight(ziel.height() * (1 - m_freiUnten));
    return ziel;
}

void ChartWidget::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    m_chart.zeichnen(p, zeichenflaeche());
    if (hasFocus()) {
        // Inside the widget, over the chart's own white margin.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(fokusrahmenFarbe(palette()), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path; one pixel inwards keeps the whole stroke
        // visible.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ChartWidget::kopieren() const
{
    // Not below 320 × 200, even where the blank share makes the area lower: 400 × 150 becomes 400
    // × 200.
    const QSize groesse = zeichenflaeche().size().toSize().expandedTo(QSize(320, 200));
    auto *daten = new QMimeData;
    daten->setData(QStringLiteral("image/svg+xml"), m_chart.vektorbild(groesse));
    // Twice the screen size, so the picture stays sharp in a printed report.
    QImage bild(groesse * 2, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The block ends the painter before the image is passed on. Scaled by 2, a chart laid out
        // at 400 × 200 fills 800 × 400 pixels.
        QPainter p(&bild);
        p.scale(2, 2);
        m_chart.zeichnen(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    }
    daten->setImageData(bild);
    // The clipboard takes ownership of the data.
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
    // Shows the key beside the entry; keyPressEvent handles the key itself, as this action lives
    // only as long as the menu.
    kopie->setShortcut(QKeySequence::Copy);
    if (menue.exec(event->globalPos()) == kopie)
        kopieren();
}

}  // namespace tvd
