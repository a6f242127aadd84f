#pragma once

#include "xmodem_empfaenger.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <functional>

namespace tvd {

class SerielleSchnittstelle;

// An XModem download over a serial line: the receiver fed with what the line
// brings and with the ticks of its timer, without ever blocking the thread.
// The window and tvd-cli both run their transfers through this.
class XModemUebertragung : public QObject
{
    Q_OBJECT

public:
    explicit XModemUebertragung(SerielleSchnittstelle &port, QObject *eltern = nullptr);

    // Opens the port at 9600 baud, 8N1; false when the port is not available
    // (it cannot be opened or refuses the settings).
    bool portOeffnen(const QString &port);
    // Starts the transfer on the open port: the first NAK goes out.
    void starten();
    // Ends the transfer at once and cancels the sender; what was accepted is kept.
    void abbrechen();
    // Closes the port if it is open.
    void portSchliessen();

    bool laeuft() const;
    // The data of every accepted block, in order.
    const QByteArray &daten() const { return m_daten; }
    const XModemEmpfaenger &empfaenger() const { return m_empfaenger; }

    // Takes the data of accepted blocks before they are acknowledged; when it
    // returns false the sender is cancelled instead and the transfer ends with
    // Ende::Schreibfehler.
    void setSchreiber(std::function<bool(const QByteArray &)> schreiber) { m_schreiber = std::move(schreiber); }

    // For tests: the timer's period may be scaled (1.0 real time).
    void setZeitfaktor(double faktor);

signals:
    // A counter of the receiver changed.
    void fortschritt();
    // The transfer has ended (EOT, too many failures, Abbruch, a write failure); see empfaenger().ende().
    void beendet();

private:
    void antworten(const XModemEmpfaenger::Antwort &a);
    void lesen();
    void tick();

    struct Stand {
        int bloecke = 0;
        int wiederholung = 0;
        int wiederholungenGesamt = 0;
        bool operator==(const Stand &) const = default;
    };

    SerielleSchnittstelle &m_port;
    XModemEmpfaenger m_empfaenger;
    QTimer m_timer;
    QByteArray m_daten;
    std::function<bool(const QByteArray &)> m_schreiber;
    double m_zeitfaktor = 1.0;
    bool m_laeuft = false;
    Stand m_stand;
};

}  // namespace tvd
