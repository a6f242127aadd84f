#include "rollbereich.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QVBoxLayout>

namespace tvd {

Rollbereich::Rollbereich(QWidget *eltern) : QScrollArea(eltern)
{
    setObjectName(QStringLiteral("Rollbereich"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    // Tab brings a control into view by itself; a mnemonic, a click in the
    // program or its own moves of the focus do not.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *jetzt) {
        if (jetzt && widget() && widget()->isAncestorOf(jetzt))
            ensureWidgetVisible(jetzt);
    });
}

QSize Rollbereich::sizeHint() const
{
    if (!widget())
        return QScrollArea::sizeHint();
    const int rand = 2 * frameWidth();
    return widget()->sizeHint().expandedTo(widget()->minimumSizeHint()) + QSize(rand, rand);
}

Rollbereich *rollbarMachen(QWidget &fenster)
{
    QLayout *layout = fenster.layout();
    if (!layout || qobject_cast<QMainWindow *>(&fenster))
        return nullptr;
    // Made scrollable before: the layout holds the scroll area alone.
    if (layout->count() == 1)
        if (auto *schon = qobject_cast<Rollbereich *>(layout->itemAt(0)->widget()))
            return schon;
    auto *inhalt = new QWidget;
    inhalt->setObjectName(QStringLiteral("Rollinhalt"));
    // The style gives a window wider margins than a widget inside it; the
    // content keeps the window's.
    const QMargins rand = layout->contentsMargins();
    // Qt hands a layout over from one widget to another with its controls.
    inhalt->setLayout(layout);
    layout->setContentsMargins(rand);
    auto *rollen = new Rollbereich(&fenster);
    rollen->setWidget(inhalt);
    auto *aussen = new QVBoxLayout(&fenster);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rollen);
    return rollen;
}

}  // namespace tvd
