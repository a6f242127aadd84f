#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace tvd {

// The receiving side of XModem (128-byte blocks, 8-bit checksum) as a state
// machine: it is fed with received bytes and with the ticks of its timer, and
// answers with the bytes to send, the data to keep and the timer period to use.
// It never waits and knows no clock, so a test runs minutes of line time at
// once.
class XModemEmpfaenger
{
public:
    static constexpr char kSoh = 0x01;
    static constexpr char kEot = 0x04;
    static constexpr char kAck = 0x06;
    static constexpr char kNak = 0x15;
    static constexpr char kCan = 0x18;
    static constexpr int kBlocklaenge = 132;

    // Schreibfehler: the accepted data could not be kept. Verloren: the port
    // went away (the adapter was pulled). Every end but Eot and Verloren
    // cancels the sender.
    enum class Ende { Keins, Eot, ZuVieleFehler, Abbruch, Schreibfehler, Verloren };

    struct Antwort {
        QByteArray senden;       // bytes for the line, in order
        QByteArray daten;        // data of accepted blocks, to append to the file
        int timerMs = 0;         // restart the timer with this period; 0 leaves it
    };

    // The first NAK and the 10-second period of the wait for the sender.
    Antwort starten();
    // Bytes from the line.
    Antwort empfangen(QByteArrayView bytes);
    // The timer's period has passed.
    Antwort tick();
    // Abbruch: the transfer ends now and the sender is told so.
    Antwort abbrechen();
    // The data of the last answer could not be written: instead of its ACKs
    // the sender gets CAN, so it does not take the transfer for a success.
    // verworfen: the blocks of that answer, which no longer count as received.
    Antwort schreibfehler(int verworfen = 0);
    // The port is gone: the transfer ends now, with nothing left to send.
    Antwort verbindungVerloren();

    bool beendet() const { return m_ende != Ende::Keins; }
    Ende ende() const { return m_ende; }
    int bloecke() const { return m_bloecke; }
    // Received records as the window shows them: 25.6 per block, rounded.
    int datensaetze() const;
    // Failed attempts at the current block, and in the whole transfer.
    int wiederholung() const { return m_wiederholung; }
    int wiederholungenGesamt() const { return m_wiederholungenGesamt; }
    int timerPeriodeMs() const { return m_timerMs; }

private:
    Ende m_ende = Ende::Keins;
    int m_bloecke = 0;
    int m_wiederholung = 0;
    int m_wiederholungenGesamt = 0;
    int m_timerMs = 0;

    // Verwerfen: noise on the line; everything is dropped until the tick, then NAK.
    // NachEot: the first EOT got a NAK; a sender that is really done repeats it.
    enum class Zustand { WartetAufBlock, Sammelt, WartetAufTick, Verwerfen, NachEot };

    void verarbeiten(Antwort &a);
    void bewerten(Antwort &a);
    void fehlschlag(Antwort &a, bool nakSenden);
    void beenden(Antwort &a, Ende ende);

    Zustand m_zustand = Zustand::WartetAufBlock;
    unsigned char m_erwartet = 1;
    QByteArray m_eingang;   // received, not yet taken into a block attempt
    QByteArray m_block;
};

}  // namespace tvd
