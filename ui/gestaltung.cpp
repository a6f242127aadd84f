#include "gestaltung.h"

#include "kontrast.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRegion>

namespace tvd {

namespace {

constexpr double kText = 4.5;

QColor deckend(const QColor &farbe, const QColor &grund)
{
    const double a = farbe.alphaF();
    return QColor::fromRgbF(static_cast<float>(farbe.redF() * a + grund.redF() * (1 - a)),
                            static_cast<float>(farbe.greenF() * a + grund.greenF() * (1 - a)),
                            static_cast<float>(farbe.blueF() * a + grund.blueF() * (1 - a)));
}

// Controls a keyboard user lands on. A focusable label is a figure read out.
bool bekommtRahmen(const QWidget *w)
{
    if (!w || w->isWindow())
        return false;
    return qobject_cast<const QLabel *>(w) || qobject_cast<const QAbstractButton *>(w)
           || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
           || qobject_cast<const QAbstractSlider *>(w) || qobject_cast<const QAbstractItemView *>(w);
}

// The line edit inside a combo box or spin box: the frame goes round the whole.
QWidget *rahmenZiel(QWidget *w)
{
    if (qobject_cast<QLineEdit *>(w) && w->parentWidget()
        && (qobject_cast<QComboBox *>(w->parentWidget()) || qobject_cast<QAbstractSpinBox *>(w->parentWidget())))
        return w->parentWidget();
    return w;
}

// The frame round the control with the focus: a child of its window, above
// everything, passing the mouse through, so no panel edge clips it (Qt's
// own focus frame is a sibling of the control and is cut off by a tight
// parent such as a button box). It follows the control when it or a parent
// moves, as when a scroll area scrolls it.
class Fokusrahmen : public QWidget
{
public:
    static constexpr int kBreite = 2;

    explicit Fokusrahmen(QWidget *fenster) : QWidget(fenster)
    {
        setObjectName(QStringLiteral("Fokusrahmen"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

    void folgen(QWidget *ziel)
    {
        for (QObject *o : std::as_const(m_beobachtet))
            if (o)
                o->removeEventFilter(this);
        m_beobachtet.clear();
        m_ziel = ziel;
        if (!ziel) {
            hide();
            return;
        }
        if (parentWidget() != ziel->window())
            setParent(ziel->window());
        for (QWidget *w = ziel; w && w != ziel->window(); w = w->parentWidget()) {
            w->installEventFilter(this);
            m_beobachtet.append(w);
        }
        anpassen();
    }

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override
    {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            anpassen();
            break;
        default:
            break;
        }
        return QWidget::eventFilter(objekt, ereignis);
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::WindowText), kBreite, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(kBreite / 2.0, kBreite / 2.0, -kBreite / 2.0, -kBreite / 2.0));
    }

private:
    void anpassen()
    {
        if (!m_ziel || !m_ziel->isVisible()) {
            hide();
            return;
        }
        // Round the part of the control that is in view.
        const QRect sichtbar = m_ziel->visibleRegion().boundingRect();
        if (sichtbar.isEmpty()) {
            hide();
            return;
        }
        const QRect lage(m_ziel->mapTo(parentWidget(), sichtbar.topLeft()), sichtbar.size());
        setGeometry(lage.adjusted(-kBreite - 1, -kBreite - 1, kBreite + 1, kBreite + 1));
        const QRegion ring = QRegion(rect()) - QRegion(rect().adjusted(kBreite, kBreite, -kBreite, -kBreite));
        setMask(ring);
        show();
        raise();
        update();
    }

    QPointer<QWidget> m_ziel;
    QList<QPointer<QObject>> m_beobachtet;
};

}  // namespace

QPalette lesbarePalette(const QPalette &palette)
{
    QPalette p = palette;
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        const QColor schrift = p.color(gruppe, QPalette::HighlightedText);
        const QColor markierung = p.color(gruppe, QPalette::Highlight);
        if (kontrastverhaeltnis(markierung, schrift) < kText)
            p.setColor(gruppe, QPalette::Highlight, mitKontrast(markierung, schrift, kText));
        const QColor grund = p.color(gruppe, QPalette::Base);
        const QColor platzhalter = deckend(p.color(gruppe, QPalette::PlaceholderText), grund);
        if (kontrastverhaeltnis(platzhalter, grund) < kText)
            p.setColor(gruppe, QPalette::PlaceholderText, mitKontrast(platzhalter, grund, kText));
    }
    return p;
}

QColor leiseSchrift(const QPalette &palette)
{
    const QColor grund = palette.color(QPalette::Window);
    return mitKontrast(deckend(palette.color(QPalette::PlaceholderText), grund), grund, kText);
}

void gestaltungEinrichten()
{
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!app || app->property("tvdGestaltung").toBool())
        return;
    app->setProperty("tvdGestaltung", true);
    QApplication::setPalette(lesbarePalette(QApplication::palette()));

    // One frame follows the focus from window to window.
    static QPointer<Fokusrahmen> rahmen;
    QObject::connect(app, &QApplication::focusChanged, app, [](QWidget *, QWidget *jetzt) {
        QWidget *ziel = jetzt ? rahmenZiel(jetzt) : nullptr;
        if (!bekommtRahmen(ziel)) {
            if (rahmen)
                rahmen->folgen(nullptr);
            return;
        }
        if (!rahmen)
            rahmen = new Fokusrahmen(ziel->window());
        rahmen->folgen(ziel);
    });
}

}  // namespace tvd
