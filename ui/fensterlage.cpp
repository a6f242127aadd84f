/*
 * Keeps windows within their screen and stores where they stood, keyed by object name. einrichten
 * restores the stored geometry, fits it to the screen and installs the object as the window's
 * event filter. From then on Show fits the window again, while Hide and Close write its geometry
 * back to m_lagen.
 */
#include "fensterlage.h"

#include "rollbereich.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace tvd {

void inBildschirmEinpassen(QWidget &fenster)
{
    const QScreen *bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    // The frame around the window counts too, where the window system has one.
    QSize rahmen = fenster.frameGeometry().size() - fenster.geometry().size();
    if (rahmen.isNull() && !fenster.isVisible()) {
        // Not shown yet, the frame is not known: room for a title bar and borders.
        const int rand = 4;
        rahmen = QSize(2 * rand, 2 * rand + fenster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &fenster));
    }
    // The minimum size is applied last and wins: with 1280x720 free and an 8x38 frame the limit is
    // 1272x682, but a minimum width of 1300 stays 1300.
    const QSize groesse = fenster.size().boundedTo(frei.size() - rahmen).expandedTo(fenster.minimumSize());
    if (groesse != fenster.size())
        fenster.resize(groesse);
    const QSize aussen = groesse + rahmen;
    const QPoint ecke = fenster.frameGeometry().topLeft();
    // QRect::right() is left + width - 1, hence the + 1. The inner max keeps the upper bound from
    // falling below the lower one, which std::clamp forbids; a window too wide for the area
    // therefore starts at its left edge.
    const int x = std::clamp(ecke.x(), frei.left(), std::max(frei.left(), frei.right() + 1 - aussen.width()));
    const int y = std::clamp(ecke.y(), frei.top(), std::max(frei.top(), frei.bottom() + 1 - aussen.height()));
    if (QPoint(x, y) != ecke)
        fenster.move(x, y);
}

bool Fensterlagen::einrichten(QWidget &fenster)
{
    rollbarMachen(fenster);
    const auto lage = m_lagen.constFind(fenster.objectName());
    const bool bekannt = lage != m_lagen.constEnd() && fenster.restoreGeometry(*lage);
    inBildschirmEinpassen(fenster);
    fenster.installEventFilter(this);
    return bekannt;
}

void Fensterlagen::merken(const QWidget &fenster)
{
    // Windows without an object name would all share the empty key and overwrite each other's
    // place.
    if (!fenster.objectName().isEmpty())
        m_lagen.insert(fenster.objectName(), fenster.saveGeometry());
}

bool Fensterlagen::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // Shown, the frame is known where the window system tells it at once.
    if (ereignis->type() == QEvent::Show) {
        if (auto *w = qobject_cast<QWidget *>(objekt); w && w->isWindow() && !w->isMaximized() && !w->isFullScreen())
            inBildschirmEinpassen(*w);
    }
    if (ereignis->type() == QEvent::Hide || ereignis->type() == QEvent::Close) {
        if (auto *w = qobject_cast<QWidget *>(objekt); w && w->isWindow())
            merken(*w);
    }
    return QObject::eventFilter(objekt, ereignis);
}

}  // namespace tvd
