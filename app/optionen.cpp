/*
 * Lets the user pick a language and a speed unit on two tabs and keeps the pick until the caller
 * fetches it. One table of languages drives the buttons, their ids and the list of codes, so an id
 * is also an index into that list. Clicks write the pending values; auswahlZeigen() goes the other
 * way and sets the buttons from those values. Cancelling restores the starting values before the
 * dialog reports its rejection.
 */
#include "optionen.h"

#include "rollbereich.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace tvd {

namespace {

// Both label of the button and value handed to the caller; auswahlZeigen() compares with it, so a
// unit written differently selects nothing.
const QString kmh = QStringLiteral("km/h");
const QString mph = QStringLiteral("mph");

struct Sprachknopf {
    const char *code;
    const char16_t *text;
};

// Each language under its own name, so a user can find it whatever is set now.
constexpr Sprachknopf sprachknoepfe[] = {
    {"CZ", u"Cesky"},    {"DE", u"Deutsch"},  {"EN", u"English"},
    {"ES", u"Español"},  {"FR", u"Français"}, {"IT", u"Italiano"},
    {"HU", u"Magyar"},   {"NL", u"Nederlands"}, {"SE", u"Svenska"},
};

// Numbers the buttons from 0 in list order, and the click handlers rely on those numbers. The page
// has no parent here; the tab widget takes it over, and the layout makes the buttons its children.
QWidget *reiterseite(QButtonGroup *gruppe, const QList<QRadioButton *> &knoepfe)
{
    auto *seite = new QWidget;
    auto *spalte = new QVBoxLayout(seite);
    spalte->setContentsMargins(18, 14, 18, 14);
    spalte->setSpacing(8);
    int id = 0;
    for (QRadioButton *k : knoepfe) {
        gruppe->addButton(k, id++);
        spalte->addWidget(k);
    }
    // Takes up the spare height, so the two units stay at the top of a page sized for nine
    // languages.
    spalte->addStretch(1);
    return seite;
}

}  // namespace

const QStringList &Optionen::sprachcodes()
{
    // Built once, at the first call, in the order of the button table; a new language therefore
    // needs an entry in that table alone.
    static const QStringList codes = [] {
        QStringList l;
        for (const auto &s : sprachknoepfe)
            l << QString::fromLatin1(s.code);
        return l;
    }();
    return codes;
}

Optionen::Optionen(const QString &sprache, const QString &einheit, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_anfangSprache(sprache),
      m_anfangEinheit(einheit),
      m_sprache(sprache),
      m_einheit(einheit)
{
    setObjectName(QStringLiteral("Optionen"));
    setWindowTitle(QStringLiteral("Options"));

    m_sprachknoepfe = new QButtonGroup(this);
    m_einheitknoepfe = new QButtonGroup(this);

    QList<QRadioButton *> sprachen;
    for (const auto &s : sprachknoepfe) {
        auto *k = new QRadioButton(QString::fromUtf16(s.text));
        k->setObjectName(QString::fromLatin1(s.code));
        sprachen << k;
    }
    auto *kmhKnopf = new QRadioButton(kmh);
    kmhKnopf->setObjectName(QStringLiteral("kmh_Button"));
    auto *mphKnopf = new QRadioButton(mph);
    mphKnopf->setObjectName(QStringLiteral("mph_Button"));

    m_reiter = new QTabWidget;
    m_reiter->setObjectName(QStringLiteral("SSTab1"));
    m_reiter->addTab(reiterseite(m_sprachknoepfe, sprachen), QStringLiteral("Language - Sprache"));
    m_reiter->addTab(reiterseite(m_einheitknoepfe, {kmhKnopf, mphKnopf}), QStringLiteral("Units - Einheiten"));
    m_reiter->setCurrentIndex(0);
    m_reiter->setMinimumWidth(320);

    auto *ok = new QPushButton(QStringLiteral("OK"));
    ok->setObjectName(QStringLiteral("OK_button"));
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(QStringLiteral("Cancel"));
    abbrechen->setObjectName(QStringLiteral("Cancel_Button"));
    auto *knopfzeile = new QHBoxLayout;
    knopfzeile->addStretch(1);
    knopfzeile->addWidget(ok);
    knopfzeile->addWidget(abbrechen);

    auto *haupt = new QVBoxLayout(this);
    // Ties the dialog's size to the layout's size hint, so the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    haupt->addWidget(m_reiter);
    haupt->addLayout(knopfzeile);

    // idClicked comes from a click, by the user or through click(), but not from setChecked().
    // Showing a choice therefore does not change it. Id 1, for example, stores "DE".
    connect(m_sprachknoepfe, &QButtonGroup::idClicked, this,
            [this](int id) { m_sprache = sprachcodes().value(id); });
    connect(m_einheitknoepfe, &QButtonGroup::idClicked, this,
            [this](int id) { m_einheit = id == 0 ? kmh : mph; });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    rollbarMachen(*this);

    auswahlZeigen();
}

// click() runs the same handlers as the mouse, so button and pending value change together;
// setChecked() would leave the values empty. Any unit other than "mph" selects km/h.
void Optionen::ersterStartVorbelegen(const QString &einheit)
{
    m_sprachknoepfe->button(int(sprachcodes().indexOf(QStringLiteral("DE"))))->click();
    m_einheitknoepfe->button(einheit == QLatin1String("mph") ? 1 : 0)->click();
}

void Optionen::reject()
{
    // Restored before the base class sends rejected(), so a receiver that asks for the choice gets
    // the starting values.
    m_sprache = m_anfangSprache;
    m_einheit = m_anfangEinheit;
    auswahlZeigen();
    QDialog::reject();
}

void Optionen::auswahlZeigen()
{
    // An exclusive group refuses to uncheck its last button; lift that for the
    // moment so an empty or unknown value shows no button at all.
    const auto zeigen = [](QButtonGroup *gruppe, int id) {
        gruppe->setExclusive(false);
        for (QAbstractButton *k : gruppe->buttons())
            k->setChecked(gruppe->id(k) == id);
        gruppe->setExclusive(true);
    };
    // A code that is not in the list gives -1, which matches no button as the ids start at 0; "FR"
    // gives 4 and checks the fifth button. The unit uses -1 in the same way.
    zeigen(m_sprachknoepfe, int(sprachcodes().indexOf(m_sprache)));
    zeigen(m_einheitknoepfe, m_einheit == kmh ? 0 : m_einheit == mph ? 1 : -1);
}

}  // namespace tvd
