/*
 * Asks for the details of the measuring site and hands them back only as a complete, checked set.
 * The constructor builds the fields from the given values without any visible text, and
 * Sprache_Standortdialog() then fills in the captions. OK leads through accept() to
 * eingabeLesen(), which checks the numbers before it writes anything to m_angaben and m_erlaubt. A
 * refused number goes to ablehnen(), and the dialog stays open with the earlier values still in
 * its members.
 */
#include "standortdialog.h"

#include "einstellungen.h"
#include "formulardialog.h"
#include "interaktion.h"
#include "zahlenfeld.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <tuple>

namespace tvd {

namespace {

using Modus = Standortangaben::Modus;

// The order of the mode box's entries.
constexpr Modus kModi[] = {Modus::Unbekannt, Modus::Anzeige, Modus::Verdeckt};

}  // namespace

Standortdialog::Standortdialog(Interaktion &interaktion, const Standortangaben &angaben, bool beideRichtungen,
                               int64_t erlaubt, const QString &einheit, const QString &datei, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_interaktion(interaktion),
      m_angaben(angaben),
      m_erlaubt(erlaubt),
      m_einheit(einheit),
      m_datei(datei),
      m_beideRichtungen(beideRichtungen)
{
    setObjectName(QStringLiteral("Standortdialog"));
    setModal(true);

    m_hinweis = new QLabel(this);
    m_hinweis->setWordWrap(true);

    m_ort = new QLineEdit(angaben.ort, this);
    m_ort->setObjectName(QStringLiteral("Ort"));
    m_plus = new QLineEdit(angaben.richtungPlus, this);
    m_plus->setObjectName(QStringLiteral("RichtungPlus"));
    m_minus = new QLineEdit(angaben.richtungMinus, this);
    m_minus->setObjectName(QStringLiteral("RichtungMinus"));
    m_modus = new QComboBox(this);
    m_modus->setObjectName(QStringLiteral("Modus"));
    // Each entry starts without text and carries its mode as data. Sprache_Standortdialog() names
    // the entries by position, so its texts 0 to 2 must stay in the order of kModi.
    for (const Modus m : kModi)
        m_modus->addItem(QString(), static_cast<int>(m));
    m_modus->setCurrentIndex(m_modus->findData(static_cast<int>(angaben.modus)));
    m_notiz = new QPlainTextEdit(angaben.notiz, this);
    m_notiz->setObjectName(QStringLiteral("Notiz"));
    // Tab moves on as in every other field; a few lines are room enough.
    m_notiz->setTabChangesFocus(true);
    // Four text lines, plus the frame and the document margin, each counted twice for top and
    // bottom; without these the fourth line would be cut off.
    m_notiz->setFixedHeight(m_notiz->fontMetrics().lineSpacing() * 4 + 2 * m_notiz->frameWidth()
                            + static_cast<int>(2 * m_notiz->document()->documentMargin()));

    m_erlaubtFeld = zahlenfeld("Erlaubt", this, QString::number(erlaubt));
    m_erlaubtEinheit = new QLabel(einheit, this);
    auto *erlaubtZeile = new QHBoxLayout;
    erlaubtZeile->addWidget(m_erlaubtFeld);
    erlaubtZeile->addWidget(m_erlaubtEinheit);
    erlaubtZeile->addStretch(1);

    // No limit shows as an empty field, which eingabeLesen() takes as no limit again.
    m_plausibel = zahlenfeld("PlausibelBis", this,
                             angaben.plausibelBis ? QString::number(*angaben.plausibelBis) : QString());
    m_plausibelEinheit = new QLabel(einheit, this);
    auto *plausibelZeile = new QHBoxLayout;
    plausibelZeile->addWidget(m_plausibel);
    plausibelZeile->addWidget(m_plausibelEinheit);
    plausibelZeile->addStretch(1);
    m_plausibelHinweis = new QLabel(this);
    m_plausibelHinweis->setWordWrap(true);

    for (QLabel *&b : m_beschriftungen)
        b = new QLabel(this);
    // The buddy makes the letter marked with & in a caption jump to its field. The last two rows
    // hold layouts rather than fields, so their captions name the number field itself.
    m_beschriftungen[0]->setBuddy(m_ort);
    m_beschriftungen[1]->setBuddy(m_plus);
    m_beschriftungen[2]->setBuddy(m_minus);
    m_beschriftungen[3]->setBuddy(m_modus);
    m_beschriftungen[4]->setBuddy(m_notiz);
    m_beschriftungen[5]->setBuddy(m_erlaubtFeld);
    m_beschriftungen[6]->setBuddy(m_plausibel);

    m_formular = new QFormLayout;
    m_formular->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    m_formular->addRow(m_beschriftungen[0], m_ort);
    m_formular->addRow(m_beschriftungen[1], m_plus);
    m_formular->addRow(m_beschriftungen[2], m_minus);
    m_formular->addRow(m_beschriftungen[3], m_modus);
    m_formular->addRow(m_beschriftungen[4], m_notiz);
    m_formular->addRow(m_beschriftungen[5], erlaubtZeile);
    m_formular->addRow(m_beschriftungen[6], plausibelZeile);
    m_formular->addRow(QString(), m_plausibelHinweis);
    // The names of the directions mean something only where the file has both.
    m_formular->setRowVisible(m_plus, beideRichtungen);
    m_formular->setRowVisible(m_minus, beideRichtungen);

    std::tie(m_ok, m_abbrechen) = formulardialogAnordnen(*this, m_hinweis, m_formular);

    // This needs the finished form: it sets texts on the mode box's entries and on both buttons,
    // which exist only after formulardialogAnordnen().
    Sprache_Standortdialog();
    setMinimumWidth(540);
    m_ort->setFocus();
}

void Standortdialog::Sprache_Standortdialog()
{
    setWindowTitle(tr("Standort"));
    m_hinweis->setText(tr("Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.")
                           .arg(QFileInfo(m_datei).fileName()));
    m_beschriftungen[0]->setText(tr("S&tandort (Straße, Ort):"));
    m_beschriftungen[1]->setText(tr("Richtung „+“:"));
    m_beschriftungen[2]->setText(tr("Richtung „−“:"));
    m_beschriftungen[3]->setText(tr("&Anzeige während der Messung:"));
    m_beschriftungen[4]->setText(tr("&Notiz:"));
    m_beschriftungen[5]->setText(tr("&Erlaubte Geschwindigkeit:"));
    m_beschriftungen[6]->setText(tr("&Plausibel bis:"));
    m_plus->setPlaceholderText(tr("z. B. stadteinwärts"));
    m_minus->setPlaceholderText(tr("z. B. stadtauswärts"));
    m_modus->setItemText(0, tr("nicht angegeben"));
    m_modus->setItemText(1, tr("Anzeige an"));
    m_modus->setItemText(2, tr("verdeckt messend"));
    m_plausibelHinweis->setText(
        tr("Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze."));
    m_ok->setText(tr("OK"));
    m_abbrechen->setText(tr("Abbrechen"));
}

// Tells why an entry was refused, then puts the focus into its field with everything selected, so
// that typing replaces the refused value at once.
void Standortdialog::ablehnen(QLineEdit *feld, const QString &text)
{
    m_interaktion.meldung(this, text, QString(), Interaktion::Symbol::Warnung);
    feld->setFocus();
    feld->selectAll();
}

// All checks come before the first assignment, so a refused entry changes neither m_angaben nor
// m_erlaubt.
bool Standortdialog::eingabeLesen()
{
    const std::optional<int> erlaubt = geschwindigkeitLesen(m_erlaubtFeld->text().trimmed());
    if (!erlaubt) {
        ablehnen(m_erlaubtFeld, tr("Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.")
                                    .arg(kGeschwindigkeitMindestens)
                                    .arg(kGeschwindigkeitHoechstens));
        return false;
    }
    const QString grenzeText = m_plausibel->text().trimmed();
    const std::optional<int> grenze = geschwindigkeitLesen(grenzeText);
    // An empty field is a valid answer and means no limit, so the text itself has to be looked at:
    // only a text that is there but gives no number is refused.
    if (!grenzeText.isEmpty() && !grenze) {
        ablehnen(m_plausibel, tr("Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.")
                                  .arg(kGeschwindigkeitMindestens)
                                  .arg(kGeschwindigkeitHoechstens));
        return false;
    }
    // The limit must lie above the allowed speed, not on it: with 50 allowed, 50 is refused here
    // and 51 passes. Without a limit there is nothing to compare.
    if (grenze && *grenze <= *erlaubt) {
        ablehnen(m_plausibel, tr("Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.")
                                  .arg(*grenze)
                                  .arg(*erlaubt)
                                  .arg(m_einheit));
        return false;
    }
    m_erlaubt = *erlaubt;
    m_angaben.ort = m_ort->text().trimmed();
    if (m_beideRichtungen) {
        m_angaben.richtungPlus = m_plus->text().trimmed();
        m_angaben.richtungMinus = m_minus->text().trimmed();
    }
    // The mode comes from the entry's data, not from its position, so it does not depend on the
    // numbering of the enum matching the box.
    m_angaben.modus = static_cast<Modus>(m_modus->currentData().toInt());
    m_angaben.notiz = m_notiz->toPlainText();
    m_angaben.plausibelBis = grenze;
    return true;
}

void Standortdialog::accept()
{
    if (eingabeLesen())
        QDialog::accept();
}

}  // namespace tvd
