#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QTabWidget;

namespace tvd {

// The options dialog: language of the user interface and unit text of the
// speed labels. Its texts are the same in every language. It only holds the
// pending choice; the caller takes it over on accepted() and applies it.
class Optionen : public QDialog
{
    Q_OBJECT

public:
    // sprache: a program code such as "DE" or "CZ"; einheit: "km/h" or "mph".
    // Either may be empty (first start) or unknown; then no button is selected.
    Optionen(const QString &sprache, const QString &einheit, QWidget *eltern = nullptr);

    // First start: German and km/h, chosen as if the user had clicked them.
    void ersterStartVorbelegen(const QString &einheit = QStringLiteral("km/h"));

    QString gewaehlteSprache() const { return m_sprache; }
    QString gewaehlteEinheit() const { return m_einheit; }

    // The nine language codes in the order of their buttons.
    static const QStringList &sprachcodes();

    // Cancel, Esc and the close box all come here; the pending choice returns
    // to what the dialog was opened with, so nothing of it reaches the caller.
    void reject() override;

private:
    void auswahlZeigen();

    QString m_anfangSprache;
    QString m_anfangEinheit;
    QString m_sprache;
    QString m_einheit;
    QTabWidget *m_reiter = nullptr;
    // Two groups, one per tab: each tab keeps showing its own pending choice.
    QButtonGroup *m_sprachknoepfe = nullptr;
    QButtonGroup *m_einheitknoepfe = nullptr;
};

}  // namespace tvd
