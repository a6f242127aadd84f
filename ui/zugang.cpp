#include "zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace tvd {

namespace {

class AuswahlZugang : public QAccessibleWidget
{
public:
    explicit AuswahlZugang(QComboBox *c) : QAccessibleWidget(c, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return auswahl()->currentText();
        return QAccessibleWidget::text(t);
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
    QComboBox *auswahl() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *fabrik(const QString &klasse, QObject *objekt)
{
    if (klasse == QLatin1String("QComboBox") && objekt && objekt->isWidgetType())
        if (auto *c = qobject_cast<QComboBox *>(objekt))
            return new AuswahlZugang(c);
    return nullptr;
}

}  // namespace

void zugangEinrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(&fabrik);
        return true;
    }();
    (void)eingerichtet;
}

}  // namespace tvd
