// The Bluetooth exchange fed with arbitrary replies in arbitrary pieces, timer
// ticks, answers of the save prompt, file outcomes, Abbrechen, a lost line and
// the answer to clearing without a download. It must never crash, it ends once
// and then stays quiet, the download it writes is only ever what the device
// sent during the download, in order, and only a download of exactly the
// length the record count implies is handed over or lets the memory be cleared.
//
// The input: one byte of switches (bit 0 blink, 1 clearing, 2 bidirectional,
// 3 skip the download, 4-5 brightness, 7 an upper threshold from the next
// byte), then control bytes whose top three bits choose the event: 0 a tick,
// 1 the port opened (bit 0: or not), 2 the save prompt's answer (bit 0: a
// file, else cancelled), 3 a file outcome (bit 0: ok), 4 Abbrechen (low bits
// 2: the line lost; 3: the answer to clearing, bit 2 Yes), 5 the
// first (low bits + 1) bytes of the device's correct replies (0x1F: all),
// 6-7 a good reply or raw bytes from the input.
#include "bluetooth_ablauf.h"
#include "radargeraet.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

using tvd::BluetoothAblauf;
using Art = BluetoothAblauf::Aktion::Art;

void pruefen(bool bedingung)
{
    if (!bedingung)
        std::abort();
}

struct Beobachter {
    bool dateiOffen = false;     // DateiBeginnen acknowledged, not yet closed
    bool dateiAngefragt = false;
    bool dateiAbgeschlossen = false;
    bool antwortAusstehend = false;  // a DateiBeginnen or DateiAbschliessen awaits its outcome
    bool beendet = false;
    QByteArray datei;            // everything appended
    int haken = -1;              // the last check mark, as a step number
    bool gefragt = false;        // clearing without a download was asked
    bool ja = false;             // ... and answered Yes

    void aktionen(const BluetoothAblauf &ablauf, const BluetoothAblauf::Aktionen &a, bool ausEmpfang,
                  QByteArrayView empfangen)
    {
        const bool offenVorher = dateiOffen;
        QByteArray angehaengt;
        for (const auto &x : a) {
            pruefen(!beendet);  // nothing after the end
            switch (x.art) {
            case Art::DateiAnhaengen:
                pruefen(dateiOffen && ausEmpfang);
                angehaengt += x.bytes;
                break;
            case Art::DateiAnfragen:
                dateiAngefragt = true;
                break;
            case Art::DateiBeginnen:
                pruefen(dateiAngefragt && !dateiOffen && !x.pfad.isEmpty());
                antwortAusstehend = true;
                break;
            case Art::DateiAbschliessen:
                pruefen(dateiOffen);
                dateiOffen = false;
                dateiAbgeschlossen = true;
                antwortAusstehend = true;
                break;
            case Art::DateiVerwerfen:
            case Art::DateiAufbewahren:
                pruefen(dateiOffen);
                dateiOffen = false;
                break;
            case Art::LoeschenFragen:
                pruefen(!dateiAngefragt && x.zahl > 0);
                gefragt = true;
                break;
            case Art::Fortschritt:
                pruefen(x.zahl >= 0 && x.zahl <= 100);
                break;
            case Art::TimerStarten:
                pruefen(x.zahl > 0 && x.zahl <= 5000);
                break;
            case Art::Haken:
                // Each at most once, in the order of the steps.
                pruefen(static_cast<int>(x.schritt) > haken);
                haken = static_cast<int>(x.schritt);
                // Cleared only after a whole download, or after Yes to the question.
                if (x.schritt == BluetoothAblauf::Schritt::Loeschen) {
                    if (dateiAngefragt)
                        pruefen(dateiAbgeschlossen && datei.size() == ablauf.erwarteteBytes());
                    else
                        pruefen(!gefragt || ja);
                }
                break;
            case Art::Uebergabe:
                // Only a download that ended with its mark and was written.
                pruefen(dateiAbgeschlossen && datei.endsWith(QByteArray(10, '\x1A'))
                        && datei.size() == ablauf.erwarteteBytes());
                break;
            case Art::Ende:
                beendet = true;
                pruefen(x.ergebnis == ablauf.ergebnis() && x.ergebnis != BluetoothAblauf::Ergebnis::Laeuft);
                break;
            default:
                break;
            }
        }
        // Every piece that comes during the download goes to the file whole,
        // and nothing else does.
        if (!angehaengt.isEmpty())
            pruefen(offenVorher && angehaengt == empfangen);
        if (offenVorher && ausEmpfang)
            pruefen(angehaengt == empfangen);
        datei += angehaengt;
        pruefen(beendet == ablauf.beendet());
    }
};

// The radar display model with a memory of two records answers every command
// it is sent; the fuzzer decides when and in what pieces its replies arrive,
// so the exchange gets past its first steps and into the download and the
// settings.
struct Geraet {
    tvd::Radargeraet modell{QByteArray("0123456789")};
    QByteArray ausgang;  // replies not yet delivered

    void gesendet(const QByteArray &bytes)
    {
        for (const tvd::Sendung &s : modell.empfangen(bytes))
            ausgang += s.bytes;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    BluetoothAblauf ablauf([] { return QDateTime(QDate(2026, 3, 24), QTime(10, 27)); });
    Beobachter b;
    size_t i = 0;
    const auto naechstes = [&]() -> uint8_t { return i < size ? data[i++] : 0; };

    Geraet geraet;
    const auto beantworten = [&geraet](const BluetoothAblauf::Aktionen &a) {
        for (const auto &x : a) {
            if (x.art == Art::Senden)
                geraet.gesendet(x.bytes);
            else if (x.art == Art::EingangVerwerfen)
                geraet.ausgang.clear();
        }
        return a;
    };

    BluetoothAblauf::Werte werte;
    const uint8_t schalter = naechstes();
    werte.blinkend = schalter & 1;
    werte.speicherLoeschen = schalter & 2;
    werte.bidirektional = schalter & 4;
    werte.downloadUeberspringen = schalter & 8;
    werte.helligkeit = static_cast<BluetoothAblauf::Helligkeit>((schalter >> 4) % 3);
    if (schalter & 0x80)
        werte.obereSchwelle = QString::number(naechstes());
    b.aktionen(ablauf, beantworten(ablauf.starten(werte)), false, {});

    while (i < size) {
        const uint8_t steuer = naechstes();
        BluetoothAblauf::Aktionen a;
        QByteArray stueck;
        switch (steuer >> 5) {
        case 0:
            a = ablauf.tick();
            break;
        case 1:
            a = ablauf.portGeoeffnet(steuer & 1 ? std::optional<int>(9600) : std::nullopt);
            break;
        case 2:
            a = ablauf.speicherort(steuer & 1 ? std::optional<QString>(QStringLiteral("x.TVD")) : std::nullopt);
            break;
        case 3:
            a = ablauf.dateiErgebnis(steuer & 1);
            if (b.antwortAusstehend) {
                b.antwortAusstehend = false;
                if ((steuer & 1) && !b.dateiAbgeschlossen)
                    b.dateiOffen = true;
            }
            break;
        case 4:
            if ((steuer & 3) == 2) {
                a = ablauf.verbindungVerloren();
            } else if ((steuer & 3) == 3) {
                a = ablauf.loeschenBeantwortet(steuer & 4);
                for (const auto &x : a)
                    b.ja = b.ja || (x.art == Art::Senden && x.bytes == "l");
            } else {
                a = ablauf.abbrechen();
            }
            break;
        case 5:
            // The device's replies, all of them or the first few bytes.
            stueck = (steuer & 0x1F) == 0x1F ? geraet.ausgang : geraet.ausgang.left((steuer & 0x1F) + 1);
            geraet.ausgang.remove(0, stueck.size());
            a = ablauf.empfangen(stueck);
            break;
        default: {
            // Replies the machine would take for good ones are likely among
            // random bytes only by luck; offer them whole now and then.
            static const char *const gute[] = {"N OK\r\n", "HEX000002\r\n", "L?\r\nOK\r\n", "ST10:27\r\n10:27\r\n",
                                               "SD24.03.26\r\n24.03.26\r\n", "SU000\r\nOK\r\n", "SO200\r\nOK\r\n",
                                               "SB14\r\nOK\r\n", "SN0\r\nOK\r\n", "SH0\r\nOK\r\n",
                                               "\x1A\x1A\x1A\x1A\x1A\x1A\x1A\x1A\x1A\x1A"};
            if ((steuer & 0x1F) < 11) {
                stueck = gute[steuer & 0x1F];
            } else {
                const size_t n = std::min<size_t>((steuer & 0x1F) + 1, size - i);
                stueck = QByteArray(reinterpret_cast<const char *>(data + i), static_cast<qsizetype>(n));
                i += n;
            }
            a = ablauf.empfangen(stueck);
            break;
        }
        }
        b.aktionen(ablauf, beantworten(a), !stueck.isEmpty(), stueck);
    }
    return 0;
}
