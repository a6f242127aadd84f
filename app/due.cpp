/*
 * Runs one XModem download from a serial port into a file the user picks, with a small window that
 * shows the progress. START opens the port, asks for the target, opens the file and then starts
 * the transfer; a step that fails closes the port again if it was opened and ends the attempt.
 * While it runs, the transfer passes data to the file through a writer callback, and its progress
 * signal refreshes the counters. Its end signal leads to beendet(), which closes the port,
 * finishes the file, reports the outcome, emits the hand-over signals and closes the window.
 * Abbruch only asks the transfer to stop and leaves that work to beendet().
 */
#include "due.h"

#include "beschriftung.h"
#include "interaktion.h"
#include "serielle_schnittstelle.h"
#include "xmodem_uebertragung.h"
#include "zieldatei.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tvd {

// The transfer keeps working on *m_port, so m_port must be declared before m_uebertragung: it is
// then constructed first and destroyed last.
DUe::DUe(Interaktion &interaktion, std::unique_ptr<SerielleSchnittstelle> port, Ordnerablage letzterOrdner,
         QWidget *eltern)
    : QWidget(eltern, Qt::Window),
      m_interaktion(interaktion),
      m_port(std::move(port)),
      m_uebertragung(std::make_unique<XModemUebertragung>(*m_port)),
      m_letzterOrdner(std::move(letzterOrdner))
{
    setObjectName(QStringLiteral("DÜ"));
    // An accepted close also deletes the window, so it has to be created with new, and no caller
    // may rely on it after close().
    setAttribute(Qt::WA_DeleteOnClose);

    m_comNrBox = new QComboBox(this);
    m_comNrBox->setObjectName(QStringLiteral("ComNrBox"));
    // Editable: a Bluetooth serial device, a USB adapter or a pseudo-terminal
    // the system does not list can be typed in.
    m_comNrBox->setEditable(true);
    // Text typed into the box is used for this START but does not become an entry of the list.
    m_comNrBox->setInsertPolicy(QComboBox::NoInsert);
    m_comNrBox->addItems(m_port->portnamen());
    m_comNrBox->setMinimumContentsLength(14);

    // Builds a right-aligned counter that starts at 0. The minimum width has room for seven
    // digits, so the layout does not shift while the numbers grow.
    const auto wert = [this](const char *name) {
        QLabel *l = beschriftung(name, this, Qt::AlignRight | Qt::AlignVCenter);
        l->setText(QStringLiteral("0"));
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000")));
        return l;
    };
    m_anzahl = wert("AnzdDatensätze");
    m_ungueltig = wert("UngültigeDatensätze");
    m_wiederholungen = wert("Wiederholungen");

    auto *raster = new QGridLayout;
    QLabel *schnittstelle = beschriftung("Label2", this);
    schnittstelle->setBuddy(m_comNrBox);
    raster->addWidget(schnittstelle, 0, 0);
    raster->addWidget(m_comNrBox, 0, 1);
    raster->addWidget(beschriftung("Label1", this), 1, 0);
    QLabel *geschwindigkeit = beschriftung("Label3", this);
    geschwindigkeit->setText(QStringLiteral("9600 bps, 8N1"));
    raster->addWidget(geschwindigkeit, 1, 1);
    raster->addWidget(beschriftung("empfangen", this), 2, 0);
    raster->addWidget(m_anzahl, 2, 1);
    // This row pairs the "Wiederholung" caption with m_ungueltig: despite its name, the label
    // shows the receiver's wiederholung(), and the row below shows the total.
    raster->addWidget(beschriftung("Label5", this), 3, 0);
    raster->addWidget(m_ungueltig, 3, 1);
    raster->addWidget(beschriftung("Label4", this), 4, 0);
    raster->addWidget(m_wiederholungen, 4, 1);
    raster->setColumnStretch(1, 1);

    m_start = new QPushButton(this);
    m_start->setObjectName(QStringLiteral("StartButton"));
    m_start->setDefault(true);
    m_stop = new QPushButton(this);
    m_stop->setObjectName(QStringLiteral("StopButton"));
    m_stop->setEnabled(false);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(m_start);
    knoepfe->addWidget(m_stop);

    auto *haupt = new QVBoxLayout(this);
    haupt->addLayout(raster);
    haupt->addSpacing(8);
    haupt->addLayout(knoepfe);

    connect(m_start, &QPushButton::clicked, this, &DUe::startClick);
    connect(m_stop, &QPushButton::clicked, this, &DUe::stopClick);
    connect(m_uebertragung.get(), &XModemUebertragung::fortschritt, this, &DUe::zaehlerZeigen);
    connect(m_uebertragung.get(), &XModemUebertragung::beendet, this, &DUe::beendet);
    // Comes last because it dereferences the labels and buttons created above.
    Sprache_DUE();
}

DUe::~DUe()
{
    // Gone without a hand-over: nobody is left to take it, but the blocks
    // accepted so far still land in the chosen file.
    m_uebertragung->disconnect(this);
    // The writer callback appends to m_datei, which is destroyed before m_uebertragung. Stopping
    // here, while both still exist, keeps a late block from reaching a dead file object.
    m_uebertragung->abbrechen();
    m_uebertragung->portSchliessen();
    // Also reached after beendet() has finished the file, or when no file was ever opened, so
    // abschliessen() has to allow both.
    m_datei.abschliessen();
}

void DUe::Sprache_DUE()
{
    setWindowTitle(tr("Datenübertragung XModem"));
    // The captions are found by object name and used without a null check: each name here must
    // match one given to beschriftung() in the constructor.
    findChild<QLabel *>(QStringLiteral("Label2"))->setText(tr("&Schnittstelle:"));
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(tr("Übertragungsgeschwindigkeit:"));
    findChild<QLabel *>(QStringLiteral("empfangen"))->setText(tr("Empfangene Datensätze:"));
    findChild<QLabel *>(QStringLiteral("Label5"))->setText(tr("Wiederholung:"));
    findChild<QLabel *>(QStringLiteral("Label4"))->setText(tr("Wiederholungen gesamt:"));
    m_start->setText(tr("S&TART"));
    m_stop->setText(tr("&Abbruch"));
    m_portText = tr("Diese Schnittstelle ist nicht verfügbar!");
    m_portTitel = tr("Öffnen der Schnittstelle");
    // Pairs of description and pattern, all separated by "|"; a translation has to keep the bars
    // and the patterns.
    m_filter = tr("Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*");
    m_vorschlag = tr("Neu.TVD");
    m_laeuftNoch = tr("Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?");
    // The question is made of two halves around the file name, hence the space at the end of this
    // one and at the start of the next.
    m_ueberschreibenVor = tr("Soll die bereits existierende Datei ");
    m_ueberschreibenNach = tr(" ersetzt werden?");
    m_schreibfehler = tr("Die Datei %1 konnte nicht geschrieben werden:\n%2");
    m_ordnerFehlt = tr("Der Ordner existiert nicht.");
    m_zielIstOrdner = tr("Das Ziel ist ein Ordner.");
    m_keinSpeicherplatz = tr("Kein Speicherplatz auf dem Datenträger.");
    m_senderAbgebrochen = tr("Die Übertragung wurde beendet und der Sender abgebrochen.");
    m_teilErhalten = tr("Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.");
    // This text, m_abgebrochen and m_verloren are filled by the same call in beendet(), so all
    // three need %1 as blocks, %2 as bytes and %3 as the file.
    m_unvollstaendig = tr("Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke "
                          "(%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.");
    m_abgebrochen = tr("Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in "
                       "%3; die Datei enthält nur einen Teil des Gerätespeichers.");
    m_keinBlock = tr("Es wurde kein Block empfangen; %1 wurde nicht verändert.");
    m_keinBlockAbgebrochen = tr("Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht "
                                "verändert.");
    m_verloren = tr("Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie "
                    "stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.");
    m_keinBlockVerloren = tr("Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 "
                             "wurde nicht verändert.");
    m_archivFrage = tr("Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?");
}

std::optional<QString> DUe::dateiWaehlen()
{
    return zieldateiWaehlen(m_interaktion, this, m_letzterOrdner,
                            {m_vorschlag, m_filter, m_ueberschreibenVor, m_ueberschreibenNach});
}

void DUe::startClick()
{
    if (m_uebertragung->laeuft())
        return;
    // The port is opened before the save prompt, so an unavailable one is reported before the user
    // has chosen a file. The window stays open for another choice.
    if (!m_uebertragung->portOeffnen(m_comNrBox->currentText().trimmed())) {
        m_interaktion.meldung(this, m_portText, m_portTitel, Interaktion::Symbol::Keins);
        return;
    }
    const auto ziel = dateiWaehlen();
    if (!ziel) {
        // Nothing is written; the window goes as after a transfer.
        m_uebertragung->portSchliessen();
        close();
        return;
    }
    // The target is checked before the first NAK: one that cannot be written
    // is refused here, and the sender never hears from us.
    if (!m_datei.oeffnen(*ziel)) {
        // Unlike a cancelled prompt, a refused target leaves the window open, and START can be
        // pressed again.
        m_uebertragung->portSchliessen();
        m_interaktion.meldung(this, m_schreibfehler.arg(QDir::toNativeSeparators(*ziel), grundText()), QString(),
                              Interaktion::Symbol::Fehler);
        return;
    }
    // Must be set before starten(), so that the first block already has somewhere to go. The
    // result of anhaengen() is returned to the transfer.
    m_uebertragung->setSchreiber([this](const QByteArray &d) { return m_datei.anhaengen(d); });
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
    m_comNrBox->setEnabled(false);
    // Works only after the button has been enabled, since a disabled widget cannot take the focus.
    m_stop->setFocus();
    // The busy pointer over this window while the transfer runs; Abbruch
    // still takes its click.
    setCursor(Qt::BusyCursor);
    zaehlerZeigen();
    m_uebertragung->starten();
}

QString DUe::grundText() const
{
    // Known causes get a translated text, and a full disk adds the file's own error text in
    // brackets. The remaining causes fall through to that error text alone.
    switch (m_datei.grund()) {
    case XModemArbeitsdatei::Grund::OrdnerFehlt:
        return m_ordnerFehlt;
    case XModemArbeitsdatei::Grund::ZielIstOrdner:
        return m_zielIstOrdner;
    case XModemArbeitsdatei::Grund::KeinSpeicherplatz:
        return m_keinSpeicherplatz + QLatin1String(" (") + m_datei.fehlertext() + QLatin1Char(')');
    case XModemArbeitsdatei::Grund::System:
    case XModemArbeitsdatei::Grund::Keiner:
        break;
    }
    return m_datei.fehlertext();
}

void DUe::stopClick()
{
    m_uebertragung->abbrechen();
}

void DUe::zaehlerZeigen()
{
    const XModemEmpfaenger &e = m_uebertragung->empfaenger();
    m_anzahl->setText(QString::number(e.datensaetze()));
    m_ungueltig->setText(QString::number(e.wiederholung()));
    m_wiederholungen->setText(QString::number(e.wiederholungenGesamt()));
}

void DUe::beendet()
{
    unsetCursor();
    zaehlerZeigen();
    m_uebertragung->portSchliessen();
    m_stop->setEnabled(false);
    // Two separate facts decide the outcome: ende tells why the transfer stopped, verbleib where
    // the received bytes are now.
    const XModemEmpfaenger::Ende ende = m_uebertragung->empfaenger().ende();
    const XModemArbeitsdatei::Verbleib verbleib = m_datei.abschliessen();
    const QString ziel = QDir::toNativeSeparators(m_datei.ziel());
    const qint64 bytes = m_datei.bytes();
    // An XModem block carries 128 data bytes: 1280 bytes are reported as 10 blocks.
    const QString bloecke = QString::number(bytes / 128);
    // The window is hidden before any message appears, which is why the messages below have no
    // parent.
    hide();
    switch (verbleib) {
    case XModemArbeitsdatei::Verbleib::InArbeitsdatei: {
        QString text = m_schreibfehler.arg(ziel, grundText());
        // The extra line appears only if writing failed during the transfer, not if the data
        // merely failed to reach the target at the end.
        if (ende == XModemEmpfaenger::Ende::Schreibfehler)
            text += QLatin1Char('\n') + m_senderAbgebrochen;
        // All values go into one arg() call, so a "%1" inside a path is not taken for a
        // placeholder.
        text += QLatin1Char('\n')
                + m_teilErhalten.arg(bloecke, QString::number(bytes),
                                     QDir::toNativeSeparators(m_datei.arbeitsdatei()), ziel);
        m_interaktion.meldung(nullptr, text, QString(), Interaktion::Symbol::Fehler);
        break;
    }
    case XModemArbeitsdatei::Verbleib::Nirgends:
        // An end other than Abbruch or Verloren gets the general text, even a regular Eot that
        // brought no data.
        m_interaktion.meldung(nullptr,
                              (ende == XModemEmpfaenger::Ende::Abbruch    ? m_keinBlockAbgebrochen
                               : ende == XModemEmpfaenger::Ende::Verloren ? m_keinBlockVerloren
                                                                           : m_keinBlock)
                                  .arg(ziel),
                              QString(), Interaktion::Symbol::Warnung);
        break;
    case XModemArbeitsdatei::Verbleib::ImZiel:
        // A part is opened like a whole download, but never without saying so.
        if (ende != XModemEmpfaenger::Ende::Eot)
            m_interaktion.meldung(nullptr,
                                  (ende == XModemEmpfaenger::Ende::Abbruch    ? m_abgebrochen
                                   : ende == XModemEmpfaenger::Ende::Verloren ? m_verloren
                                                                               : m_unvollstaendig)
                                      .arg(bloecke, QString::number(bytes), ziel),
                                  QString(), Interaktion::Symbol::Warnung);
        // Asked before the hand-over: the window closes itself, so the offer
        // cannot wait in it. Only a whole memory goes into the library.
        const bool ablegen = ende == XModemEmpfaenger::Ende::Eot
                             && m_interaktion.frage(nullptr, m_archivFrage.arg(ziel), windowTitle(),
                                                    Interaktion::Symbol::Frage, Interaktion::Knoepfe::JaNein)
                                    == Interaktion::Antwort::Ja;
        // Emitted for partial files too, and before imArchivAblegen, so the file is handed over as
        // current data first.
        emit uebernehmen(m_datei.ziel());
        if (ablegen)
            emit imArchivAblegen(m_datei.ziel());
        break;
    }
    // Every outcome ends here; closeEvent() then closes the port a second time, and the window is
    // deleted.
    close();
}

void DUe::keyPressEvent(QKeyEvent *ereignis)
{
    // Only a plain Escape is handled here; Escape with a modifier goes to the base class like
    // other keys.
    if (ereignis->key() != Qt::Key_Escape || ereignis->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(ereignis);
        return;
    }
    // With no transfer running, the window closes without a question. Any answer but Ja keeps both
    // window and transfer.
    if (m_uebertragung->laeuft()
        && m_interaktion.frage(this, m_laeuftNoch, windowTitle(), Interaktion::Symbol::Frage,
                               Interaktion::Knoepfe::JaNein)
               != Interaktion::Antwort::Ja)
        return;
    close();
}

void DUe::closeEvent(QCloseEvent *ereignis)
{
    // Closing the window in the middle of a transfer is an Abbruch: what was
    // accepted is still saved and opened before the window goes.
    if (m_uebertragung->laeuft())
        m_uebertragung->abbrechen();
    // Also needed when nothing is running, and repeated after beendet(), so portSchliessen() has
    // to accept a port that is already closed.
    m_uebertragung->portSchliessen();
    ereignis->accept();
}

}  // namespace tvd
