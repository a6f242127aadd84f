#pragma once

#include "bluetooth_ablauf.h"
#include "bluetooth_texte.h"

#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

class QTemporaryFile;

namespace tvd {

class SerielleSchnittstelle;

// One exchange with the radar display over a serial line: the state machine
// fed with what the line brings and with the ticks of its timer, never
// blocking the thread. The Bluetooth window and tvd-cli both drive it; every
// visible effect comes as a signal. The download is written as it arrives
// into a working file beside the chosen one. Only a complete download
// replaces the chosen file; an incomplete one is kept under a name of its own
// beside it (never over a file that holds data), and one that brought no
// record leaves the chosen file alone.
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
    // The answer to loeschenFragen(): Yes clears the memory without a download.
    void loeschenBeantwortet(bool ja);
    // Abbrechen: the running wait ends at once, the exchange stops with that
    // step's message and the port is closed.
    void abbrechen();

    bool laeuft() const { return m_ablauf.laeuft(); }
    Ergebnis ergebnis() const { return m_ablauf.ergebnis(); }
    Schritt fehlschritt() const { return m_ablauf.fehlschritt(); }
    // The exchange got past the port.
    bool portWarOffen() const { return m_portWarOffen; }
    // The device was changed (cleared or set): START is not offered again.
    bool geraetVeraendert() const { return m_ablauf.geraetVeraendert(); }
    bool speicherGeloescht() const { return m_ablauf.speicherGeloescht(); }
    // Where the complete download was saved, or empty.
    const QString &gespeicherteDatei() const { return m_gespeichert; }
    // Where an incomplete download was kept, or empty.
    const QString &aufbewahrteDatei() const { return m_aufbewahrt; }
    qint64 erwarteteBytes() const { return m_ablauf.erwarteteBytes(); }
    qint64 empfangeneBytes() const { return m_ablauf.empfangeneBytes(); }

    // The name an incomplete download into ziel is kept under: the first
    // free one of "ziel.part", "ziel.2.part", ...
    static QString teilpfad(const QString &ziel);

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
    // Clear anzahl records without a download? Answer with loeschenBeantwortet().
    void loeschenFragen(qint64 anzahl);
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
    void aufbewahren();
    QString meldungstext(const BluetoothAblauf::Aktion &a) const;

    SerielleSchnittstelle &m_port;
    BluetoothAblauf m_ablauf;
    BluetoothTexte m_texte;
    QTimer m_timer;
    std::unique_ptr<QTemporaryFile> m_datei;  // the working file of the download
    bool m_dateiDefekt = false;                // a write to it failed
    QString m_dateipfad;
    QString m_dateiFehler;
    QString m_gespeichert;
    QString m_aufbewahrt;
    QString m_portname;
    double m_zeitfaktor = 1.0;
    bool m_portWarOffen = false;
    // Events that come while the actions of another are carried out (a
    // message box or the save prompt runs the event loop) wait here.
    std::deque<std::function<BluetoothAblauf::Aktionen()>> m_warteschlange;
    bool m_inArbeit = false;
};

}  // namespace tvd
