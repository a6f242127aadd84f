// The XModem receiver fed with arbitrary line bytes, ticks, an occasional
// Abbruch or write failure. It must never crash, its data must only ever be
// whole blocks, and only the sender's EOT ends it without cancelling the sender.
#include "xmodem_empfaenger.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void pruefen(const tvd::XModemEmpfaenger &e, const tvd::XModemEmpfaenger::Antwort &a, qint64 &daten)
{
    if (a.daten.size() % 128 != 0)
        std::abort();
    daten += a.daten.size();
    if (daten != qint64(e.bloecke()) * 128 || e.wiederholung() > 10 || e.wiederholung() > e.wiederholungenGesamt())
        std::abort();
    if (e.beendet() && (!a.daten.isEmpty() && e.ende() != tvd::XModemEmpfaenger::Ende::Eot))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    tvd::XModemEmpfaenger e;
    qint64 daten = 0;
    pruefen(e, e.starten(), daten);
    size_t i = 0;
    while (i < size) {
        const uint8_t steuer = data[i++];
        const bool warBeendet = e.beendet();
        tvd::XModemEmpfaenger::Antwort a;
        if (steuer < 0x10) {
            a = e.tick();
        } else if (steuer == 0x10) {
            a = e.abbrechen();
        } else if (steuer == 0x12) {
            a = e.schreibfehler();
        } else if (steuer == 0x11 && i + 128 <= size) {
            // A well-formed block with the number the receiver expects, so the
            // fuzzer reaches accepted blocks without guessing checksums.
            const auto nummer = static_cast<uint8_t>(e.bloecke() + 1);
            QByteArray b;
            b.append(tvd::XModemEmpfaenger::kSoh);
            b.append(static_cast<char>(nummer));
            b.append(static_cast<char>(255 - nummer));
            unsigned sum = 0;
            for (size_t k = 0; k < 128; ++k) {
                b.append(static_cast<char>(data[i + k]));
                sum += data[i + k];
            }
            b.append(static_cast<char>(sum & 0xFF));
            i += 128;
            a = e.empfangen(b);
        } else {
            const size_t n = std::min<size_t>(steuer & 0x3F, size - i);
            a = e.empfangen(QByteArrayView(reinterpret_cast<const char *>(data + i), static_cast<qsizetype>(n)));
            i += n;
        }
        if (warBeendet && (!a.senden.isEmpty() || !a.daten.isEmpty()))
            std::abort();  // nothing after the end
        const bool abgesagt = a.senden.endsWith(QByteArray(2, tvd::XModemEmpfaenger::kCan));
        if (!warBeendet && e.beendet() && abgesagt != (e.ende() != tvd::XModemEmpfaenger::Ende::Eot))
            std::abort();
        pruefen(e, a, daten);
    }
    return 0;
}
