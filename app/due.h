#pragma once

#include "xmodem_arbeitsdatei.h"
#include "zieldatei.h"

#include <QString>
#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QPushButton;

namespace tvd {

class Interaktion;
class SerielleSchnittstelle;
class XModemUebertragung;

// The RS232 download window "DÜ": the device sends its memory by XModem; the
// accepted blocks are saved into a file of the user's choice, which then opens
// in the main window. Modeless; it closes itself when a transfer has ended.
class DUe : public QWidget
{
    Q_OBJECT

public:
    // port: the line the window drives. letzterOrdner: the settings' last-used
    // folder, where the save prompt opens and which it updates.
    DUe(Interaktion &interaktion, std::unique_ptr<SerielleSchnittstelle> port, Ordnerablage letzterOrdner,
        QWidget *eltern = nullptr);
    ~DUe() override;

    void Sprache_DUE();

    // START: port, save prompt, transfer.
    void startClick();
    // Abbruch: ends the transfer; what was accepted is saved and opened, as a
    // partial file with a message saying so.
    void stopClick();

    XModemUebertragung &uebertragung() { return *m_uebertragung; }

signals:
    // The transfer has ended and its blocks are in the chosen file: the main
    // window makes it the current data file and loads it. Not emitted when no
    // block came or the file could not be written: the file is then unchanged.
    void uebernehmen(const QString &pfad);
    // After a complete transfer the user chose to keep the file in the site
    // library too.
    void imArchivAblegen(const QString &pfad);

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    // Escape closes the window; while a transfer runs, only after asking.
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    std::optional<QString> dateiWaehlen();
    QString grundText() const;
    void zaehlerZeigen();
    void beendet();

    Interaktion &m_interaktion;
    std::unique_ptr<SerielleSchnittstelle> m_port;
    std::unique_ptr<XModemUebertragung> m_uebertragung;
    Ordnerablage m_letzterOrdner;
    XModemArbeitsdatei m_datei;

    QComboBox *m_comNrBox = nullptr;
    QLabel *m_anzahl = nullptr;
    QLabel *m_ungueltig = nullptr;
    QLabel *m_wiederholungen = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;

    QString m_portText;
    QString m_portTitel;
    QString m_filter;
    QString m_vorschlag;  // the proposed file name
    QString m_laeuftNoch;  // the question before Escape ends a transfer
    QString m_ueberschreibenVor;
    QString m_ueberschreibenNach;
    QString m_schreibfehler;
    QString m_ordnerFehlt;
    QString m_zielIstOrdner;
    QString m_keinSpeicherplatz;
    QString m_senderAbgebrochen;
    QString m_teilErhalten;
    QString m_unvollstaendig;
    QString m_abgebrochen;
    QString m_keinBlock;
    QString m_keinBlockAbgebrochen;
    QString m_verloren;
    QString m_keinBlockVerloren;
    QString m_archivFrage;
};

}  // namespace tvd
