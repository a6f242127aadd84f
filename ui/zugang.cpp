/*
 * Puts an accessible interface of its own in place of Qt's for combo boxes. Once zugangEinrichten
 * has installed fabrik, Qt asks it for interfaces; it answers for QComboBox and returns null
 * otherwise, which leaves the choice to Qt. AuswahlZugang stores no text but reads the current
 * entry from the widget at each call.
 */
#include "zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace tvd {

namespace {

// The entry also as the combo box's text: AT-SPI has no value text, and a
// screen reader reads a combo box's entry from its text (or from the list
// Qt's own interface would add as a child).
class AuswahlZugang : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit AuswahlZugang(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: the text interface is a second base at another address, which a plain
        // this in a void pointer would miss.
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return auswahl()->currentText();
        return QAccessibleWidget::text(t);
    }

    QString text(int start, int ende) const override
    {
        // A negative ende means up to the end. For the entry "Diesel", 1 and 4 give mid(1, 3),
        // "ies".
        return auswahl()->currentText().mid(start, ende < 0 ? -1 : ende - start);
    }
    int characterCount() const override { return static_cast<int>(auswahl()->currentText().size()); }
    // The entry is offered for reading only: the selection is empty, the cursor stays at 0 and the
    // setters do nothing.
    void selection(int, int *start, int *ende) const override { *start = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int *start, int *ende) const override
    {
        *start = 0;
        *ende = characterCount();
        return QString();
    }

    QStringList actionNames() const override { return QStringList{showMenuAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == showMenuAction() || name == pressAction())
            auswahl()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    // The static cast holds because fabrik creates this class only for a QComboBox.
    QComboBox *auswahl() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    // Qt tries the base class names too, so a subclass of QComboBox also gets here.
    if (klasse == QLatin1String("QComboBox") && objekt && objekt->isWidgetType())
        if (auto *c = qobject_cast<QComboBox *>(objekt))
            return new AuswahlZugang(c);
    return nullptr;
}

}  // namespace

// Does nothing while the field has no clear button, so enable the button first.
void leerenBenennen(QLineEdit &feld, const QString &name)
{
    // Qt's own name for the action behind the button.
    if (auto *a = feld.findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction")))
        a->setText(name);
}

void zugangEinrichten()
{
    // The initialiser of a static local runs once, so later calls don't install the factory again.
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    (void)eingerichtet;
}

}  // namespace tvd
