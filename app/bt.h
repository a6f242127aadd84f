#pragma once

#include "bluetooth_uebertragung.h"
#include "bluetooth_vorgaben.h"
#include "regional.h"
#include "zieldatei.h"

#include <QDateTime>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTimer;

namespace tvd {

class Interaktion;
class SerielleSchnittstelle;

// The Bluetooth window "BT": one press of START runs one exchange with the
// radar display (connection check, record count, download into a file of the
// user's choice, clearing, then clock, date, thresholds and modes). The
// window reads its controls, hands them to the exchange and shows what comes
// back; a complete download opens in the main window. Modeless; after an
// exchange it stays open until Schließen.
class BT : public QWidget
{
    Q_OBJECT

public:
    // port: the link the window drives. letzterOrdner: the settings' last-used
    // folder, where the save prompt opens and which it updates. einheit: the
    // unit text beside the thresholds. regional: the forms of the clock.
    BT(Interaktion &interaktion, std::unique_ptr<SerielleSchnittstelle> port, Ordnerablage letzterOrdner,
       const QString &einheit, Regional regional = Regional(), QWidget *eltern = nullptr);
    ~BT() override;

    // The texts of the window and of its messages in the current language.
    void Sprache_BT(const QString &einheit);

    // The values last sent, per port: the first one's port is preselected
    // and its values fill the controls; choosing another port with values
    // of its own fills them with those.
    void setVorgaben(const BluetoothVorgabenListe &vorgaben);

    // START: runs the exchange with the values of the controls.
    void startClick();
    // Abbrechen (Schließen once the exchange has ended): the running wait ends
    // at once, the port is closed and the window goes.
    void stopClick();

    BluetoothUebertragung &uebertragung() { return *m_uebertragung; }
    // The PC clock the window shows and the exchange sends (tests and screenshots).
    void setUhr(std::function<QDateTime()> uhr);

signals:
    // A complete download is in pfad: the main window makes it the current
    // data file and loads it.
    void uebernehmen(const QString &pfad);
    // Im Archiv ablegen, pressed after a complete download: the file at pfad
    // goes into the site library too.
    void imArchivAblegen(const QString &pfad);
    // An exchange sent every value of v to the display on v.port.
    void vorgabenGesendet(const tvd::BluetoothVorgaben &v);

protected:
    void closeEvent(QCloseEvent *ereignis) override;
    // Escape closes the window; while an exchange runs, only after asking.
    void keyPressEvent(QKeyEvent *ereignis) override;
    void showEvent(QShowEvent *ereignis) override;

private:
    void aufbauen();
    void groesseSetzen();
    void uhrZeigen();
    BluetoothAblauf::Werte werteLesen() const;
    void vorgabenZeigen(const BluetoothVorgaben &v);
    void portGewechselt(const QString &port);
    void loeschenFragen(qint64 anzahl);
    void verbunden(const QString &text);
    void datensaetze(qint64 anzahl);
    void dateiAnfragen();
    void downloadBeginnt();
    void haken(BluetoothAblauf::Schritt schritt);
    void meldung(const QString &text, const QString &titel, BluetoothTexte::Symbol symbol);
    void beendet(BluetoothAblauf::Ergebnis ergebnis);

    Interaktion &m_interaktion;
    std::unique_ptr<SerielleSchnittstelle> m_port;
    std::unique_ptr<BluetoothUebertragung> m_uebertragung;
    Ordnerablage m_letzterOrdner;
    Regional m_regional;
    std::function<QDateTime()> m_uhr;
    BluetoothTexte m_texte;
    QString m_abbrechenText;
    bool m_zentriert = false;
    BluetoothVorgabenListe m_vorgaben;
    BluetoothVorgaben m_gestartet;  // what the running exchange sends

    QCheckBox *m_ueberspringen = nullptr;
    QLabel *m_dut1 = nullptr;
    QComboBox *m_comNrBox = nullptr;
    QLabel *m_anzahl = nullptr;
    QProgressBar *m_fortschritt = nullptr;
    QLabel *m_uhrzeit = nullptr;
    QLabel *m_datum = nullptr;
    QLineEdit *m_su = nullptr;
    QLineEdit *m_so = nullptr;
    QCheckBox *m_blinkend = nullptr;
    QCheckBox *m_speicherLoeschen = nullptr;
    QCheckBox *m_bidirektional = nullptr;
    QRadioButton *m_shAuto = nullptr;
    QRadioButton *m_sh100 = nullptr;
    QRadioButton *m_sh75 = nullptr;
    QPushButton *m_start = nullptr;
    QPushButton *m_stop = nullptr;
    QPushButton *m_ablegen = nullptr;
    QString m_heruntergeladen;  // the complete download, for Im Archiv ablegen
    QTimer *m_timer2 = nullptr;
};

}  // namespace tvd
