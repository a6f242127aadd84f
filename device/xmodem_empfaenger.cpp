#include "xmodem_empfaenger.h"

namespace tvd {

namespace {

constexpr int kWarteMs = 10000;
constexpr int kBlockMs = 1000;
constexpr int kMaxFehlversuche = 10;

unsigned char byteAn(const QByteArray &b, int i)
{
    return static_cast<unsigned char>(b[i]);
}

unsigned char pruefsumme(const QByteArray &block)
{
    unsigned sum = 0;
    for (int i = 3; i < XModemEmpfaenger::kBlocklaenge - 1; ++i)
        sum += byteAn(block, i);
    return static_cast<unsigned char>(sum & 0xFF);
}

}  // namespace

XModemEmpfaenger::Antwort XModemEmpfaenger::starten()
{
    *this = XModemEmpfaenger();
    Antwort a;
    a.senden.append(kNak);
    a.timerMs = m_timerMs = kWarteMs;
    return a;
}

XModemEmpfaenger::Antwort XModemEmpfaenger::empfangen(QByteArrayView bytes)
{
    Antwort a;
    if (beendet() || bytes.isEmpty())
        return a;
    m_eingang.append(bytes.data(), bytes.size());
    verarbeiten(a);
    return a;
}

XModemEmpfaenger::Antwort XModemEmpfaenger::tick()
{
    Antwort a;
    if (beendet())
        return a;
    switch (m_zustand) {
    case Zustand::WartetAufBlock:
        // A silent period asks again: the sender may be waiting for an answer
        // that the line lost (our ACK, or its EOT), and repeats on a NAK.
        fehlschlag(a, true);
        break;
    case Zustand::NachEot:
        // A whole period of silence after the EOT: no block was under way, so
        // the EOT was the sender's end even if it never repeats it.
        a.senden.append(kAck);
        beenden(a, Ende::Eot);
        break;
    case Zustand::Verwerfen:
    case Zustand::Sammelt:
    case Zustand::WartetAufTick:
        // The block came short, was wrong or was noise: ask for it again now.
        m_block.clear();
        m_zustand = Zustand::WartetAufBlock;
        fehlschlag(a, true);
        if (!beendet())
            verarbeiten(a);
        break;
    }
    return a;
}

XModemEmpfaenger::Antwort XModemEmpfaenger::abbrechen()
{
    Antwort a;
    if (!beendet())
        beenden(a, Ende::Abbruch);
    return a;
}

XModemEmpfaenger::Antwort XModemEmpfaenger::schreibfehler(int verworfen)
{
    Antwort a;
    if (beendet())
        return a;
    m_bloecke -= qBound(0, verworfen, m_bloecke);
    beenden(a, Ende::Schreibfehler);
    return a;
}

XModemEmpfaenger::Antwort XModemEmpfaenger::verbindungVerloren()
{
    Antwort a;
    if (!beendet())
        beenden(a, Ende::Verloren);
    return a;
}

void XModemEmpfaenger::beenden(Antwort &a, Ende ende)
{
    m_ende = ende;
    m_eingang.clear();
    m_block.clear();
    // Every end but the sender's own: two CANs in a row make it give up at
    // once instead of retrying into a line nobody reads.
    if (ende != Ende::Eot && ende != Ende::Verloren)
        a.senden.append(QByteArray(2, kCan));
}

int XModemEmpfaenger::datensaetze() const
{
    // 25.6 records per block, rounded: never a tie, since 25.6 * n is a multiple of 0.2.
    return static_cast<int>((qint64(m_bloecke) * 256 + 5) / 10);
}

void XModemEmpfaenger::verarbeiten(Antwort &a)
{
    while (!beendet() && !m_eingang.isEmpty()) {
        switch (m_zustand) {
        case Zustand::WartetAufTick:
            return;  // the bytes wait for the next attempt
        case Zustand::Verwerfen:
            m_eingang.clear();
            return;
        case Zustand::NachEot:
            if (m_eingang[0] == kEot) {
                a.senden.append(kAck);
                beenden(a, Ende::Eot);
                return;
            }
            // More bytes after the EOT: it was a noise byte in the middle of a
            // block, not the end.
            m_zustand = Zustand::WartetAufBlock;
            fehlschlag(a, false);
            break;
        case Zustand::WartetAufBlock: {
            // A new attempt: from its first byte on the block has one timer period.
            a.timerMs = m_timerMs = kBlockMs;
            const char erstes = m_eingang[0];
            if (erstes == kSoh) {
                m_zustand = Zustand::Sammelt;
                break;
            }
            if (erstes == kEot) {
                // A lone 0x04 may be noise; a sender that is done sends EOT
                // again after this NAK.
                m_eingang.remove(0, 1);
                a.senden.append(kNak);
                m_zustand = Zustand::NachEot;
                break;
            }
            // Noise, or the tail of a block whose start was lost: whatever
            // follows until the tick is dropped, so no data byte passes for
            // SOH or EOT.
            m_eingang.clear();
            m_zustand = Zustand::Verwerfen;
            return;
        }
        case Zustand::Sammelt: {
            const qsizetype rest = kBlocklaenge - m_block.size();
            m_block.append(m_eingang.left(rest));
            m_eingang.remove(0, qMin(rest, m_eingang.size()));
            if (m_block.size() < kBlocklaenge)
                return;
            bewerten(a);
            break;
        }
        }
    }
}

void XModemEmpfaenger::bewerten(Antwort &a)
{
    const unsigned char nummer = byteAn(m_block, 1);
    const unsigned char komplement = byteAn(m_block, 2);
    const bool summeStimmt = pruefsumme(m_block) == byteAn(m_block, kBlocklaenge - 1);
    const unsigned char vorige = static_cast<unsigned char>(m_erwartet - 1);

    if (nummer == m_erwartet && komplement == 255 - m_erwartet) {
        if (summeStimmt) {
            a.senden.append(kAck);
            a.daten.append(m_block.constData() + 3, 128);
            m_erwartet = static_cast<unsigned char>(m_erwartet + 1);
            m_wiederholung = 0;
            ++m_bloecke;
        } else {
            a.senden.append(kNak);
        }
        m_block.clear();
        m_zustand = Zustand::WartetAufBlock;
    } else if (m_bloecke > 0 && nummer == vorige && komplement == 255 - vorige && summeStimmt) {
        // The sender missed our ACK and sent the last block again: acknowledge
        // it, or it would retry this block until it gives up.
        a.senden.append(kAck);
        m_block.clear();
        m_zustand = Zustand::WartetAufBlock;
    } else {
        m_zustand = Zustand::WartetAufTick;
    }
}

void XModemEmpfaenger::fehlschlag(Antwort &a, bool nakSenden)
{
    ++m_wiederholung;
    ++m_wiederholungenGesamt;
    if (nakSenden)
        a.senden.append(kNak);
    if (m_wiederholung >= kMaxFehlversuche)
        beenden(a, Ende::ZuVieleFehler);
}

}  // namespace tvd
