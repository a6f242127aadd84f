/*
 * Lets the user pick one of three exports and hands the choice to Exporte on OK. The constructor
 * creates and lays out the widgets, most of them without text; Sprache_Export() then finds them by
 * object name and fills them, so it has to run before the dialog is shown and again after a change
 * of language. okClick() reads the radio buttons and fields and leaves the file prompt and the
 * writing to Exporte.
 */
#include "export_form.h"

#include "auswertung.h"
#include "exporte.h"
#include "interaktion.h"
#include "rollbereich.h"
#include "speed_report.h"
#include "texte.h"
#include "zahlenfeld.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tvd {

namespace {

// The object name is the handle by which Sprache_Export() finds a label again; a label made
// without text stays blank until then.
QLabel *beschriftung(const char *name, QWidget *eltern, const QString &text = {})
{
    auto *l = new QLabel(text, eltern);
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

}  // namespace

Export_Form::Export_Form(Exporte &exporte, const StartfensterTexte &texte, Interaktion &interaktion)
    : QDialog(nullptr), m_exporte(exporte), m_texte(texte), m_interaktion(interaktion)
{
    setObjectName(QStringLiteral("Export_Form"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);

    m_alle = new QRadioButton(this);
    m_alle->setObjectName(QStringLiteral("Alle_OptButton"));
    m_alle->setChecked(true);
    m_gefiltert = new QRadioButton(this);
    m_gefiltert->setObjectName(QStringLiteral("Filter_OptButton"));
    m_bericht = new QRadioButton(this);
    m_bericht->setObjectName(QStringLiteral("SpeedRep_OptButton"));
    // The group is exclusive and one button starts checked, so exactly one is checked at a time
    // and okClick() finds a branch to take.
    auto *gruppe = new QButtonGroup(this);
    for (QRadioButton *b : {m_alle, m_gefiltert, m_bericht})
        gruppe->addButton(b);

    m_v1 = zahlenfeld("V1", this, QStringLiteral("35"));
    m_v2 = zahlenfeld("V2", this, QStringLiteral("90"));
    m_sl1 = zahlenfeld("SL1", this, QStringLiteral("15"));
    // The labels name the fields for a screen reader.
    const auto benannt = [](QLabel *l, QWidget *feld) {
        // The buddy also gives the mnemonic its target: Alt+1 from "V&1:" moves the focus to the
        // V1 field.
        l->setBuddy(feld);
        return l;
    };
    // Columns 0 to 2 hold label, field and unit of V1 and V2, column 3 a gap of 24 pixels, columns
    // 4 to 6 the same three for SL1. The empty column 7 takes the spare width, so the fields stay
    // together on the left.
    auto *parameter = new QGridLayout;
    parameter->setContentsMargins(24, 0, 0, 0);
    parameter->addWidget(benannt(beschriftung("Label4", this, QStringLiteral("V&1:")), m_v1), 0, 0);
    parameter->addWidget(m_v1, 0, 1);
    parameter->addWidget(beschriftung("ELabel1", this), 0, 2);
    parameter->addWidget(benannt(beschriftung("Label5", this, QStringLiteral("V&2:")), m_v2), 1, 0);
    parameter->addWidget(m_v2, 1, 1);
    parameter->addWidget(beschriftung("ELabel2", this), 1, 2);
    parameter->addItem(new QSpacerItem(24, 1), 0, 3);
    parameter->addWidget(benannt(beschriftung("Label3", this, QStringLiteral("&Speed Limit SL1 = SL +")), m_sl1), 0, 4);
    parameter->addWidget(m_sl1, 0, 5);
    parameter->addWidget(beschriftung("ELabel3", this), 0, 6);
    parameter->setColumnStretch(7, 1);

    auto *links = new QVBoxLayout;
    links->addWidget(m_alle);
    links->addWidget(m_gefiltert);
    links->addSpacing(10);
    links->addWidget(beschriftung("Label1", this));
    auto *bericht = new QHBoxLayout;
    bericht->addSpacing(16);
    bericht->addWidget(m_bericht);
    links->addLayout(bericht);
    links->addLayout(parameter);
    links->addStretch(1);

    auto *ok = new QPushButton(this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    auto *abbrechen = new QPushButton(this);
    abbrechen->setObjectName(QStringLiteral("CancelButton"));
    auto *rechts = new QVBoxLayout;
    rechts->addWidget(ok);
    rechts->addWidget(abbrechen);
    rechts->addStretch(1);

    auto *haupt = new QHBoxLayout(this);
    haupt->addLayout(links, 1);
    haupt->addSpacing(12);
    haupt->addLayout(rechts);

    // Tab reads the parameters by rows: V1, the limit beside it, then V2.
    setTabOrder(m_v1, m_sl1);
    // Each call puts its second widget right after its first. Without the two calls Tab would
    // follow the order of creation: V1, V2, SL1.
    setTabOrder(m_sl1, m_v2);

    connect(ok, &QPushButton::clicked, this, &Export_Form::okClick);
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    rollbarMachen(*this);
}

// tr() looks the texts up at the moment of the call, so the translator has to be installed first.
// findChild() returns null for an unknown name and the result is used at once: an object name
// changed in the constructor must be changed here too.
void Export_Form::Sprache_Export(const QString &einheit)
{
    setWindowTitle(tr("TVD Exportfunktionen"));
    m_alle->setText(tr("&Alle Datensätze exportieren"));
    m_gefiltert->setText(tr("&Gefilterte Datensätze exportieren"));
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(tr("Geschwindigkeitsberichte:"));
    m_bericht->setText(tr("&Tagesüberblick getrennt nach Richtung"));
    findChild<QPushButton *>(QStringLiteral("OKButton"))->setText(tr("&OK"));
    findChild<QPushButton *>(QStringLiteral("CancelButton"))->setText(tr("A&bbrechen"));
    for (const char *name : {"ELabel1", "ELabel2", "ELabel3"})
        findChild<QLabel *>(QString::fromUtf8(name))->setText(einheit);
}

void Export_Form::okClick()
{
    hide();
    if (m_alle->isChecked())
        m_exporte.alle_expo();
    else if (m_gefiltert->isChecked())
        m_exporte.gefilterte_expo();
    else if (m_bericht->isChecked()) {
        // Tested here because SpeedReport() takes the three texts as they are and goes straight on
        // to the file prompt.
        if (!reportParameterPruefen(m_v1->text(), m_v2->text(), m_sl1->text(), m_exporte.auswertung().regional())) {
            m_interaktion.meldung(this, m_texte.berichtParameterText, m_texte.berichtParameterTitel,
                                  Interaktion::Symbol::Fehler);
            // The dialog stays, with what the user entered.
            show();
            // Leaves out accept(), so the dialog has no result yet and OK can be pressed again.
            return;
        }
        m_exporte.SpeedReport(m_v1->text(), m_v2->text(), m_sl1->text());
    }
    // Reached whatever became of the export, a file prompt the user gave up included. The dialog
    // is hidden already; accept() still sets its result and emits its closing signals.
    accept();
}

}  // namespace tvd
