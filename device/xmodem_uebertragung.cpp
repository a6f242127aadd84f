/*
 * Connects the receiver's state machine to a serial port and a timer. Bytes from the line, timer
 * ticks, a lost port and an abort each become a call to the receiver, and antworten() carries out
 * what it returns: data to the writer first, then bytes to the line, then the timer. m_laeuft
 * gates these inputs, so a signal arriving outside a transfer changes nothing.
 */
#include "xmodem_uebertragung.h"

#include "serielle_schnittstelle.h"

#include <cmath>

namespace tvd {

XModemUebertragung::XModemUebertragung(SerielleSchnittstelle &port, QObject *eltern)
    : QObject(eltern)
    , m_port(port)
{
    connect(&m_port, &SerielleSchnittstelle::empfangen, this, &XModemUebertragung::lesen);
    connect(&m_timer, &QTimer::timeout, this, &XModemUebertragung::tick);
    // A pulled adapter ends the transfer at once, not after ten silent periods.
    connect(&m_port, &SerielleSchnittstelle::verloren, this, [this] {
        if (m_laeuft)
            antworten(m_empfaenger.verbindungVerloren());
    });
}

bool XModemUebertragung::portOeffnen(const QString &port)
{
    if (!m_port.oeffnen(port))
        return false;
    if (!m_port.einstellen(9600)) {
        m_port.schliessen();
        return false;
    }
    return true;
}

void XModemUebertragung::starten()
{
    if (m_laeuft || !m_port.istOffen())
        return;
    m_daten.clear();
    // Has to happen before the first NAK: bytes left from earlier would be read as noise or as the
    // start of a block.
    m_port.eingangVerwerfen();
    m_laeuft = true;
    antworten(m_empfaenger.starten());
}

void XModemUebertragung::abbrechen()
{
    if (m_laeuft)
        antworten(m_empfaenger.abbrechen());
}

void XModemUebertragung::portSchliessen()
{
    if (m_port.istOffen())
        m_port.schliessen();
}

bool XModemUebertragung::laeuft() const
{
    return m_laeuft;
}

void XModemUebertragung::setZeitfaktor(double faktor)
{
    m_zeitfaktor = faktor;
}

void XModemUebertragung::antworten(const XModemEmpfaenger::Antwort &a)
{
    if (!a.daten.isEmpty() && m_schreiber && !m_schreiber(a.daten)) {
        // None of this answer goes out: its ACKs would confirm data we do not have.
        antworten(m_empfaenger.schreibfehler(static_cast<int>(a.daten.size() / 128)));
        return;
    }
    if (!a.senden.isEmpty())
        m_port.schreiben(a.senden);  // a failed write shows up as a missing answer
    m_daten += a.daten;
    // A small factor could round the period to 0 ms, and the timer would then fire on every pass
    // of the event loop.
    if (a.timerMs > 0)
        m_timer.start(std::max(1, static_cast<int>(std::lround(a.timerMs * m_zeitfaktor))));

    const Stand jetzt{m_empfaenger.bloecke(), m_empfaenger.wiederholung(), m_empfaenger.wiederholungenGesamt()};
    if (jetzt != m_stand) {
        m_stand = jetzt;
        emit fortschritt();
    }
    if (m_empfaenger.beendet()) {
        m_timer.stop();
        m_laeuft = false;
        emit beendet();
    }
}

void XModemUebertragung::lesen()
{
    while (m_laeuft && m_port.wartend() > 0)
        antworten(m_empfaenger.empfangen(m_port.lesen(m_port.wartend())));
}

void XModemUebertragung::tick()
{
    if (m_laeuft)
        antworten(m_empfaenger.tick());
}

}  // namespace tvd
