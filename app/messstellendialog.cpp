/*
 * Edits one measuring site and, where files or a deployment are concerned, the mode and note of
 * that deployment. The constructor builds the fields, hides the rows the task does not need and
 * fills the rest from the preselected site; choosing another site fills them again. OK reads all
 * fields into a local site first and copies it to the result once every check has passed. A failed
 * check reports its field and keeps the dialog open. Saving is left to the caller, who reads the
 * result after acceptance.
 */
#include "messstellendialog.h"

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
#include <cmath>
#include <tuple>

namespace tvd {

namespace {

// Row numbers shared by the field array in the constructor and the label texts in
// Sprache_Messstellendialog(). Both arrays must follow this order, or a label names the wrong
// field. Zeilen stays last, as it gives the number of rows.
enum Zeile { WahlZeile, NameZeile, OrtZeile, BreiteZeile, LaengeZeile, ErlaubtZeile, PlusZeile, MinusZeile, NotizZeile,
             ModusZeile, EinsatzNotizZeile, Zeilen };

// Name and place as one entry of the choice, such as "Hauptstraße 12, Musterstadt"; without a
// place there is no trailing comma.
QString stelleText(const Messstelle &m)
{
    return m.ort.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.ort;
}

}  // namespace

// Has three outcomes: a number with ok true, nothing with ok true for an empty text, and nothing
// with ok false for a bad one. A caller must test ok before it takes an empty result for "no
// coordinate". " 48,137154 " gives 48.137154, while "1.234,5" becomes "1.234.5" and is refused.
std::optional<double> koordinateLesen(const QString &text, double grenze, QChar dezimal, bool &ok)
{
    ok = true;
    QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // Either separator, whatever the region: coordinates are often pasted
    // from a map in C notation, and none has digits to group.
    t.replace(dezimal, QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // The typographic minus, which the dialog's own messages use, is turned into the hyphen the C
    // locale reads.
    t.replace(QChar(0x2212), QLatin1Char('-'));
    bool zahl = false;
    const double w = QLocale::c().toDouble(t, &zahl);
    // The C locale also reads "nan" and "inf". A comparison with NaN is false, so the range test
    // alone would let it pass. The limit itself is allowed: 90 is a valid latitude.
    if (!zahl || !std::isfinite(w) || std::fabs(w) > grenze) {
        ok = false;
        return std::nullopt;
    }
    return w;
}

QString koordinateText(const std::optional<double> &wert, QChar dezimal)
{
    if (!wert)
        return QString();
    // Seven decimals are about a centimetre; the field shows no more than was stored.
    QString t = QString::number(*wert, 'f', 7);
    // The fixed format has a decimal point, which stops this loop before the whole part: 10 goes
    // from "10.0000000" to "10." and then to "10", not to "1". 11.5 ends as "11.5".
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t.replace(QLatin1Char('.'), dezimal);
}

Messstellendialog::Messstellendialog(Interaktion &interaktion, Messstellenvorgabe vorgabe, Regional regional,
                                     const QString &einheit, QWidget *eltern)
    : QDialog(eltern, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_interaktion(interaktion),
      m_vorgabe(std::move(vorgabe)),
      m_regional(std::move(regional)),
      m_einheit(einheit)
{
    setObjectName(QStringLiteral("Messstellendialog"));
    setModal(true);
    using Art = Messstellenvorgabe::Art;

    m_hinweis = new QLabel(this);
    m_hinweis->setObjectName(QStringLiteral("MessstelleHinweis"));
    m_hinweis->setWordWrap(true);

    m_wahl = new QComboBox(this);
    m_wahl->setObjectName(QStringLiteral("MessstelleWahl"));
    // Entry 0 stands for a new site and carries id 0; its text follows in
    // Sprache_Messstellendialog(). The ids are stored as qlonglong so that findData() below
    // compares values of the same type.
    m_wahl->addItem(QString(), QVariant::fromValue<qlonglong>(0));
    for (const Messstelle &m : m_vorgabe.stellen)
        m_wahl->addItem(stelleText(m), QVariant::fromValue<qlonglong>(m.id));
    const auto zeile = [this](const char *name) {
        auto *f = new QLineEdit(this);
        f->setObjectName(QString::fromUtf8(name));
        return f;
    };
    m_name = zeile("Name");
    m_ort = zeile("Ort");
    m_breite = zeile("Breite");
    m_laenge = zeile("Laenge");
    m_erlaubt = zahlenfeld("Erlaubt", this, QString());
    m_einheitText = new QLabel(einheit, this);
    auto *erlaubtZeile = new QHBoxLayout;
    erlaubtZeile->addWidget(m_erlaubt);
    erlaubtZeile->addWidget(m_einheitText);
    erlaubtZeile->addStretch(1);
    m_plus = zeile("RichtungPlus");
    m_minus = zeile("RichtungMinus");
    m_notiz = new QPlainTextEdit(this);
    m_notiz->setObjectName(QStringLiteral("Notiz"));
    m_notiz->setTabChangesFocus(true);
    // Room for three lines of text, plus the frame and the document margin above and below.
    m_notiz->setFixedHeight(m_notiz->fontMetrics().lineSpacing() * 3 + 2 * m_notiz->frameWidth()
                            + static_cast<int>(2 * m_notiz->document()->documentMargin()));
    m_modus = new QComboBox(this);
    m_modus->setObjectName(QStringLiteral("Modus"));
    // The order counts: the preselection below and the texts set later address these entries as 0
    // and 1. Reading the choice back goes by the stored value instead.
    m_modus->addItem(QString(), static_cast<int>(Einsatzmodus::Anzeige));
    m_modus->addItem(QString(), static_cast<int>(Einsatzmodus::Verdeckt));
    m_modus->setCurrentIndex(m_vorgabe.modus == Einsatzmodus::Verdeckt ? 1 : 0);
    m_einsatzNotiz = zeile("EinsatzNotiz");
    m_einsatzNotiz->setText(m_vorgabe.einsatzNotiz);

    // In the order of the row enum, since the loop pairs each field with its label by index.
    QWidget *felder[Zeilen] = {m_wahl, m_name, m_ort, m_breite, m_laenge, m_erlaubt, m_plus, m_minus, m_notiz,
                               m_modus, m_einsatzNotiz};
    m_formular = new QFormLayout;
    m_formular->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (int z = 0; z < Zeilen; ++z) {
        auto *b = new QLabel(this);
        b->setBuddy(felder[z]);
        m_beschriftungen.push_back(b);
        // This row holds the field together with its unit, so the layout goes in instead of the
        // field. The buddy set above still leads the label's shortcut to the field.
        if (z == ErlaubtZeile)
            m_formular->addRow(b, erlaubtZeile);
        else
            m_formular->addRow(b, felder[z]);
    }
    // A site alone has no deployment to speak of, nor another site to choose.
    const bool einsatz = m_vorgabe.art != Art::StelleBearbeiten;
    // Also decides where eingabeLesen() takes the site's id from: the choice if it is offered,
    // otherwise the preset.
    m_stellenwahl = einsatz && !m_vorgabe.stellen.empty();
    m_formular->setRowVisible(m_wahl, m_stellenwahl);
    m_formular->setRowVisible(m_modus, einsatz);
    m_formular->setRowVisible(m_einsatzNotiz, einsatz);

    std::tie(m_ok, m_abbrechen) = formulardialogAnordnen(*this, m_hinweis, m_formular);
    connect(m_wahl, &QComboBox::currentIndexChanged, this, &Messstellendialog::stelleZeigen);

    Sprache_Messstellendialog();
    // A preset id that is not in the list gives -1 and falls back to entry 0, a new site.
    const int start = m_wahl->findData(QVariant::fromValue<qlonglong>(m_vorgabe.gewaehlt));
    m_wahl->setCurrentIndex(start >= 0 ? start : 0);
    // Called directly because setting index 0 again sends no change signal, and the fields would
    // stay empty. If the index did change, the same values are merely filled in twice.
    stelleZeigen(m_wahl->currentIndex());
    setMinimumWidth(520);
    m_name->setFocus();
}

// Sets the texts that depend on the language and leaves entered values alone, so the fields need
// not be filled again after a call. The dialog's controls must exist beforehand.
void Messstellendialog::Sprache_Messstellendialog()
{
    using Art = Messstellenvorgabe::Art;
    QStringList namen;
    for (const QString &d : m_vorgabe.dateien)
        namen << QFileInfo(d).fileName();
    switch (m_vorgabe.art) {
    case Art::Ablegen:
        setWindowTitle(tr("Im Archiv ablegen"));
        m_hinweis->setText(
            (namen.size() == 1
                 ? tr("Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.")
                       .arg(namen.value(0))
                 : tr("%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.")
                       .arg(namen.size())
                       .arg(namen.join(QStringLiteral(", ")))));
        break;
    case Art::EinsatzBearbeiten:
        setWindowTitle(tr("Einsatz bearbeiten"));
        m_hinweis->setText(tr("Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.")
                               .arg(namen.join(QStringLiteral(", "))));
        break;
    case Art::StelleBearbeiten:
        setWindowTitle(tr("Messstelle bearbeiten"));
        m_hinweis->setText(tr("Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet."));
        break;
    }
    const QString texte[Zeilen] = {tr("&Messstelle:"),
                                   tr("&Name (Straße):"),
                                   tr("O&rt:"),
                                   tr("&Breite (WGS 84):"),
                                   tr("&Länge (WGS 84):"),
                                   tr("&Erlaubte Geschwindigkeit:"),
                                   tr("Richtung „+“:"),
                                   tr("Richtung „−“:"),
                                   tr("No&tiz zur Messstelle:"),
                                   tr("&Anzeige während der Messung:"),
                                   tr("Notiz zum &Einsatz:")};
    for (int z = 0; z < Zeilen; ++z)
        m_beschriftungen[static_cast<size_t>(z)]->setText(texte[z]);
    // Only this entry is translated; the others show the names and places of the sites.
    m_wahl->setItemText(0, tr("Neue Messstelle"));
    m_name->setPlaceholderText(tr("z. B. Hauptstraße 12"));
    m_ort->setPlaceholderText(tr("z. B. Musterstadt"));
    // The example runs through the same formatting as real values, so it shows the region's
    // separator: "48,137154" where that is a comma.
    m_breite->setPlaceholderText(tr("z. B. %1").arg(koordinateText(48.137154, m_regional.dezimaltrennzeichen())));
    m_laenge->setPlaceholderText(tr("z. B. %1").arg(koordinateText(11.576124, m_regional.dezimaltrennzeichen())));
    m_plus->setPlaceholderText(tr("z. B. stadteinwärts"));
    m_minus->setPlaceholderText(tr("z. B. stadtauswärts"));
    m_modus->setItemText(0, tr("Anzeige an"));
    m_modus->setItemText(1, tr("verdeckt"));
    m_ok->setText(tr("OK"));
    m_abbrechen->setText(tr("Abbrechen"));
}

// Replaces the site fields with the details of the chosen entry; anything typed there before is
// lost. The deployment's mode and note are not touched, as they do not belong to the site. An
// index without data reads as id 0 and is treated as a new site.
void Messstellendialog::stelleZeigen(int index)
{
    const int64_t id = m_wahl->itemData(index).toLongLong();
    Messstelle m;
    for (const Messstelle &s : m_vorgabe.stellen) {
        if (s.id == id)
            m = s;
    }
    // A new site starts blank except for the suggested speed, if the caller gave one.
    if (id == 0)
        m.erlaubt = m_vorgabe.erlaubtVorschlag;
    const QChar d = m_regional.dezimaltrennzeichen();
    m_name->setText(m.name);
    m_ort->setText(m.ort);
    m_breite->setText(koordinateText(m.breite, d));
    m_laenge->setText(koordinateText(m.laenge, d));
    m_erlaubt->setText(m.erlaubt ? QString::number(*m.erlaubt) : QString());
    m_plus->setText(m.richtungPlus);
    m_minus->setText(m.richtungMinus);
    m_notiz->setPlainText(m.notiz);
}

// Reports a refused entry and puts the cursor where it must be corrected; in a one-line field the
// text is selected, so typing replaces it.
void Messstellendialog::ablehnen(QWidget *feld, const QString &text)
{
    m_interaktion.meldung(this, text, QString(), Interaktion::Symbol::Warnung);
    feld->setFocus();
    if (auto *zeile = qobject_cast<QLineEdit *>(feld))
        zeile->selectAll();
}

// Checks from top to bottom and stops at the first refusal, so one message appears per attempt.
// The result is written only after the last check; a refused attempt leaves it as it was.
bool Messstellendialog::eingabeLesen()
{
    Messstelle m;
    // Without a choice on offer the combo box is hidden, and the id the caller gave is kept.
    m.id = m_stellenwahl ? m_wahl->currentData().toLongLong() : m_vorgabe.gewaehlt;
    m.name = m_name->text().trimmed();
    if (m.name.isEmpty()) {
        ablehnen(m_name, tr("Eine Messstelle braucht einen Namen, etwa die Straße."));
        return false;
    }
    m.ort = m_ort->text().trimmed();
    const QChar d = m_regional.dezimaltrennzeichen();
    bool ok = false;
    m.breite = koordinateLesen(m_breite->text(), 90, d, ok);
    if (!ok) {
        ablehnen(m_breite, tr("Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein."));
        return false;
    }
    m.laenge = koordinateLesen(m_laenge->text(), 180, d, ok);
    if (!ok) {
        ablehnen(m_laenge, tr("Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein."));
        return false;
    }
    // Both coordinates or neither. With only a latitude entered, the message leads to the empty
    // longitude field, and the other way round.
    if (m.breite.has_value() != m.laenge.has_value()) {
        ablehnen(m.breite ? m_laenge : m_breite, tr("Eine Lage braucht Breite und Länge."));
        return false;
    }
    const QString erlaubt = m_erlaubt->text().trimmed();
    // An empty field leaves the site without an allowed speed, which differs from a speed of 0.
    if (!erlaubt.isEmpty()) {
        const std::optional<int> v = geschwindigkeitLesen(erlaubt);
        if (!v) {
            ablehnen(m_erlaubt, tr("Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.")
                                    .arg(kGeschwindigkeitMindestens)
                                    .arg(kGeschwindigkeitHoechstens));
            return false;
        }
        m.erlaubt = *v;
    }
    m.richtungPlus = m_plus->text().trimmed();
    m.richtungMinus = m_minus->text().trimmed();
    m.notiz = m_notiz->toPlainText().trimmed();
    m_angabe.stelle = m;
    // Stays true for a new site and for an id that is not in the list. For a listed site the
    // comparison decides, so pressing OK without a change can be told from an edit.
    m_angabe.stelleGeaendert = true;
    for (const Messstelle &s : m_vorgabe.stellen) {
        if (s.id == m.id && m.id != 0)
            m_angabe.stelleGeaendert = !(s == m);
    }
    m_angabe.modus = static_cast<Einsatzmodus>(m_modus->currentData().toInt());
    m_angabe.einsatzNotiz = m_einsatzNotiz->text().trimmed();
    return true;
}

// The base class closes the dialog and reports acceptance, so it is called only when the result is
// complete.
void Messstellendialog::accept()
{
    if (eingabeLesen())
        QDialog::accept();
}

}  // namespace tvd
