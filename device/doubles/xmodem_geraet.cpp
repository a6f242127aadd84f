/*
 * Plays the sending side of XModem. Each byte the receiver writes reaches antworten(), which moves
 * m_block on after an ACK, keeps it after a NAK and feeds the block or EOT due back into the port.
 */
#include "xmodem_geraet.h"

#include "speicher_schnittstelle.h"
#include "xmodem_empfaenger.h"

namespace tvd {

XModemGeraet::XModemGeraet(SpeicherSchnittstelle &port, QByteArray daten, QObject *eltern)
    : QObject(eltern), m_port(port), m_daten(std::move(daten))
{
    // 300 bytes get 84 more to make 384; the outer remainder adds nothing to whole blocks.
    m_daten.append((128 - m_daten.size() % 128) % 128, '\x1A');
    connect(&port, &SpeicherSchnittstelle::geschrieben, this, [this](const QByteArray &bytes) {
        for (char c : bytes)
            antworten(c);
    });
}

void XModemGeraet::antworten(char c)
{
    const qsizetype bloecke = m_daten.size() / 128;
    if (m_block > bloecke)
        return;  // the EOT was acknowledged: done
    if (c == XModemEmpfaenger::kAck)
        ++m_block;
    else if (c != XModemEmpfaenger::kNak)
        return;
    // This ACK was for the EOT: with 3 blocks, m_block has just gone from 3 to 4.
    if (m_block > bloecke)
        return;
    if (m_stummNach >= 0 && m_gesendet >= m_stummNach)
        return;
    const qsizetype anfang = static_cast<qsizetype>(m_block) * 128;
    if (anfang >= m_daten.size()) {
        // Repeated after every NAK, as common senders do.
        m_port.einspeisen(QByteArray(1, XModemEmpfaenger::kEot));
        return;
    }
    const QByteArray nutz = m_daten.mid(anfang, 128);
    // Numbers start at 1 and wrap to 0 after 255.
    const auto nummer = static_cast<uint8_t>(m_block + 1);
    QByteArray block;
    block += XModemEmpfaenger::kSoh;
    block += static_cast<char>(nummer);
    block += static_cast<char>(255 - nummer);
    block += nutz;
    uint8_t summe = 0;
    for (char b : nutz)
        summe = static_cast<uint8_t>(summe + static_cast<uint8_t>(b));
    block += static_cast<char>(summe);
    ++m_gesendet;
    m_port.einspeisen(block);
}

}  // namespace tvd
