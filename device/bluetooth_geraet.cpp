/*
 * Bytes written to the port collect in one input buffer; a parser takes complete commands off its
 * front and feeds the replies back into the same port. An incomplete setting command stays
 * buffered until later bytes complete it. Command replies share one exit that applies the faults
 * switched on for their step, while the memory dump bypasses it and goes out whole or piece by
 * piece on a timer. These faults change only what is sent: a setting or clearing still takes
 * effect when its reply is muted or falsified.
 */
#include "bluetooth_geraet.h"

#include "speicher_schnittstelle.h"

#include <cmath>

namespace tvd {

namespace {

// The commands that set a value: their letter after "s", the step and the
// length of the argument.
struct Stellbefehl {
    char buchstabe;
    BluetoothAblauf::Schritt schritt;
    // Commands carry no terminator, so this fixed byte count alone tells where the argument ends.
    int laenge;
};

constexpr Stellbefehl kStellbefehle[] = {
    {'t', BluetoothAblauf::Schritt::Uhrzeit, 4},        {'d', BluetoothAblauf::Schritt::Datum, 6},
    {'u', BluetoothAblauf::Schritt::UntereSchwelle, 3}, {'o', BluetoothAblauf::Schritt::ObereSchwelle, 3},
    {'b', BluetoothAblauf::Schritt::Blinkmodus, 2},     {'n', BluetoothAblauf::Schritt::Bidirektional, 1},
    {'h', BluetoothAblauf::Schritt::Helligkeit, 1},
};

}  // namespace

BluetoothGeraet::BluetoothGeraet(SpeicherSchnittstelle &port, QByteArray speicher, QObject *eltern)
    : QObject(eltern)
    , m_port(port)
    , m_speicher(std::move(speicher))
{
    connect(&port, &SpeicherSchnittstelle::geschrieben, this, [this](const QByteArray &bytes) {
        m_eingang += bytes;
        // The sleep happens once per object, because m_geschlafen stays set. Bytes that arrive
        // during it only collect in m_eingang.
        if (m_wachNachMs > 0 && !m_geschlafen) {
            m_geschlafen = true;
            m_wach = false;
            // At least 1 ms: 300 ms at a factor of 0.001 would round to 0.
            const int ms = std::max(1, static_cast<int>(std::lround(m_wachNachMs * m_zeitfaktor)));
            QTimer::singleShot(ms, this, [this] {
                m_wach = true;
                // Zero marks the replies of this pass for staggering; after the reset to -1, later
                // ones go out directly.
                m_staffel = 0;
                verarbeiten();
                m_staffel = -1;
            });
        }
        if (m_wach)
            verarbeiten();
    });
    // A zero interval fires once per pass of the event loop, so other events run between two
    // pieces.
    m_dumpTimer.setInterval(0);
    connect(&m_dumpTimer, &QTimer::timeout, this, &BluetoothGeraet::dumpWeiter);
}

void BluetoothGeraet::verarbeiten()
{
    const QByteArray ok("\r\nOK\r\n");
    // Each branch removes at least one byte or returns to wait for more, so the loop cannot spin
    // on the same input.
    while (!m_eingang.isEmpty()) {
        const char c = m_eingang[0];
        if (c == 'n') {
            m_eingang.remove(0, 1);
            ++m_nAnfragen;
            antworten(Schritt::Verbindung, "N OK\r\n");
        } else if (c == 'a') {
            m_eingang.remove(0, 1);
            // 50 bytes of memory are 10 records and give "HEX00000A".
            antworten(Schritt::Anzahl,
                      "HEX" + QByteArray::number(m_speicher.size() / 5, 16).toUpper().rightJustified(6, '0') + "\r\n");
        } else if (c == 0x15) {
            m_eingang.remove(0, 1);
            if (m_stumm.contains(Schritt::Download))
                continue;
            // A copy, so that cutting and damaging the dump leave m_speicher intact. The cut comes
            // first, and the damage function sees what remains.
            m_dump = m_speicher + QByteArray(10, '\x1A');
            if (m_dumpStopp >= 0)
                m_dump.truncate(m_dumpStopp);
            if (m_dumpStoerung)
                m_dumpStoerung(m_dump);
            m_dumpGesendet = 0;
            if (m_dumpStueck > 0) {
                m_dumpTimer.start();
            } else {
                m_port.einspeisen(m_dump);
                m_dumpGesendet = m_dump.size();
            }
        } else if (c == 'l') {
            m_eingang.remove(0, 1);
            // The first "l" asks, the second confirms.
            if (!m_erstesL) {
                // The flag changes even when the reply is muted, and other commands in between do
                // not reset it.
                m_erstesL = true;
                antworten(Schritt::Loeschen, "L?\r\n");
            } else {
                m_erstesL = false;
                m_speicher.clear();
                m_einstellungen.geloescht = true;
                antworten(Schritt::Loeschen, "OK\r\n");
            }
        } else if (c == 's') {
            if (m_eingang.size() < 2)
                return;
            const Stellbefehl *befehl = nullptr;
            for (const Stellbefehl &b : kStellbefehle) {
                if (b.buchstabe == m_eingang[1])
                    befehl = &b;
            }
            if (!befehl) {
                // Only the "s" goes; the next byte is then read as a possible command itself, so
                // "sa" still gets the record count.
                m_eingang.remove(0, 1);
                continue;
            }
            // Nothing has been removed yet, so the next call parses the command again from its
            // "s".
            if (m_eingang.size() < 2 + befehl->laenge)
                return;
            const QByteArray arg = m_eingang.mid(2, befehl->laenge);
            m_eingang.remove(0, 2 + befehl->laenge);
            const QByteArray kopf = "S" + QByteArray(1, static_cast<char>(befehl->buchstabe - 'a' + 'A'));
            switch (befehl->schritt) {
            case Schritt::Uhrzeit:
                // "st0930" stores "09:30" and is answered with "ST09:30", then "09:30" on a second
                // line.
                m_einstellungen.uhrzeit = arg.left(2) + ':' + arg.mid(2);
                antworten(befehl->schritt, kopf + m_einstellungen.uhrzeit + "\r\n" + m_einstellungen.uhrzeit + "\r\n");
                break;
            case Schritt::Datum:
                m_einstellungen.datum = arg.left(2) + '.' + arg.mid(2, 2) + '.' + arg.mid(4);
                antworten(befehl->schritt, kopf + m_einstellungen.datum + "\r\n" + m_einstellungen.datum + "\r\n");
                break;
            case Schritt::UntereSchwelle:
                m_einstellungen.untereSchwelle = arg;
                antworten(befehl->schritt, kopf + arg + ok);
                break;
            case Schritt::ObereSchwelle:
                m_einstellungen.obereSchwelle = arg;
                antworten(befehl->schritt, kopf + arg + ok);
                break;
            case Schritt::Blinkmodus:
                m_einstellungen.blinkmodus = arg;
                antworten(befehl->schritt, kopf + arg + ok);
                break;
            case Schritt::Bidirektional:
                m_einstellungen.bidirektional = arg;
                antworten(befehl->schritt, kopf + arg + ok);
                break;
            default:
                m_einstellungen.helligkeit = arg;
                antworten(befehl->schritt, kopf + arg + ok);
                break;
            }
        } else {
            // A byte that starts no command is dropped, as the device does.
            m_eingang.remove(0, 1);
        }
    }
}

void BluetoothGeraet::antworten(Schritt s, QByteArray antwort)
{
    if (m_stumm.contains(s))
        return;
    // Replacing the first byte keeps the length, and no reply starts with "X". Doubling comes
    // last, so both copies carry the faults.
    if (m_falsch.contains(s))
        antwort[0] = 'X';
    if (m_zuLang.contains(s))
        antwort += 'X';
    if (m_doppelt)
        antwort += antwort;
    // On waking, the first reply goes out at once and sets the counter to 1; the second follows
    // after 10 ms, the third after 20 ms.
    if (m_staffel <= 0) {
        m_port.einspeisen(antwort);
        if (m_staffel == 0)
            m_staffel = 1;
        return;
    }
    // Far enough apart to arrive as separate pieces, whatever the time factor.
    QTimer::singleShot(10 * m_staffel++, this, [this, antwort] { m_port.einspeisen(antwort); });
}

void BluetoothGeraet::dumpWeiter()
{
    const QByteArray stueck = m_dump.mid(m_dumpGesendet, m_dumpStueck);
    m_dumpGesendet += stueck.size();
    // A dump cut to zero bytes yields an empty piece: nothing is fed in, and the timer stops on
    // its first pass.
    if (!stueck.isEmpty())
        m_port.einspeisen(stueck);
    if (m_dumpGesendet >= m_dump.size())
        m_dumpTimer.stop();
}

}  // namespace tvd
