#pragma once

#include "bluetooth_ablauf.h"
#include "bluetooth_texte.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class QSaveFile;

namespace tvd {

class SerielleSchnittstelle;

// One exchange with the radar display over a serial line: the state machine
// fed with what the line brings and with the ticks of its timer, never
// blocking the thread. The Bluetooth window and tvd-cli both drive it; every
// visible effect comes as a signal. The download is written through a
// QSaveFile as it arrives and replaces the chosen file at its end, complete or
// not; a download that never started leaves the file alone.
class BluetoothUebertragung : public QObject
{
    Q_OBJECT

public:
    using Schritt = BluetoothAblauf::Schritt;
    using Ergebnis = BluetoothAblauf::Ergebnis;

    explicit BluetoothUebertragung(SerielleSchnittstelle &port, QObject *eltern = nullptr);
    ~BluetoothUebertragung() override;

    // The message texts (Sprache_BT); German with km/h until set.
    void setTexte(const BluetoothTexte &texte) { m_texte = texte; }
    const BluetoothTexte &texte() const { return m_texte; }

    // START: checks the thresholds, opens port (a name or a device path) and
    // runs the exchange. Ends at once, with beendet(), when the thresholds
    // are refused or the port is not available.
    void starten(const QString &port, const BluetoothAblauf::Werte &werte);
    // The answers to dateiAnfragen().
    void dateiGewaehlt(const QString &pfad);
    void dateiwahlAbgebrochen();
    // Abbrechen: the running wait ends at once, the exchange stops with that
    // step's message and the port is closed.
    void abbrechen();

    bool laeuft() const { return m_ablauf.laeuft(); }
    Ergebnis ergebnis() const { return m_ablauf.ergebnis(); }
    Schritt fehlschritt() const { return m_ablauf.fehlschritt(); }
    // The exchange got past the port: START stays disabled afterwards.
    bool portWarOffen() const { return m_portWarOffen; }

    // For tests: the timer's periods may be scaled (1.0 real time), and the
    // PC clock replaced.
    void setZeitfaktor(double faktor) { m_zeitfaktor = faktor; }
    void setUhr(std::function<QDateTime()> uhr);

signals:
    // The port is open; text is the rate, as "9600 bps" (for dut1).
    void verbunden(const QString &text);
    // The device holds this many records (AnzdDatensätze).
    void datensaetze(qint64 anzahl);
    // Ask for the download file; answer with dateiGewaehlt() or dateiwahlAbgebrochen().
    void dateiAnfragen();
    // The download starts: the progress bar appears.
    void downloadBeginnt();
    void fortschritt(int prozent);
    // A step succeeded: its check mark appears (Loeschen … Helligkeit).
    void haken(tvd::BluetoothAblauf::Schritt schritt);
    // A step failed; every message ends the exchange.
    void meldung(const QString &text, const QString &titel, tvd::BluetoothTexte::Symbol symbol);
    // The complete download is in pfad: the main window opens it.
    void uebergabe(const QString &pfad);
    // The exchange is over and the port closed.
    void beendet(tvd::BluetoothAblauf::Ergebnis ergebnis);

private:
    void einspeisen(std::function<BluetoothAblauf::Aktionen()> ereignis);
    void ausfuehren(const BluetoothAblauf::Aktion &a);
    void lesen();

    SerielleSchnittstelle &m_port;
    BluetoothAblauf m_ablauf;
    BluetoothTexte m_texte;
    QTimer m_timer;
    std::unique_ptr<QSaveFile> m_datei;
    QString m_dateipfad;
    QString m_dateiFehler;
    QString m_portname;
    double m_zeitfaktor = 1.0;
    bool m_portWarOffen = false;
    // Events that come while the actions of another are carried out (a
    // message box or the save prompt runs the event loop) wait here.
    std::deque<std::function<BluetoothAblauf::Aktionen()>> m_warteschlange;
    bool m_inArbeit = false;
};

}  // namespace tvd
