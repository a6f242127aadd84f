#pragma once

#include "datensatz.h"

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace tvd {

// Writes .TVD bytes: the decoder's twin, used by the traffic generator, the
// tests and the device simulator.
class TvdSchreiber
{
public:
    // A start record for the date and time. Years 1930..2029 only (the device's
    // two-digit window); returns false and writes nothing otherwise.
    bool start(int jahr, int monat, int tag, int stunde, int minute);
    bool start(int32_t tagnr, int minuteDesTages);
    // A measurement record minutes after the last start; offset 0..65023.
    bool messung(int offset, uint8_t v1, uint8_t v2, bool minus = false);
    // A record at its date and time; writes a new start record first when the
    // moment cannot be reached from the current one (before it, too far after
    // it, or when the record's bytes would read as the end marker).
    bool datensatz(const Datensatz &d);
    // Four bytes 0x1A and a fifth, as the device ends its memory.
    void endmarke();
    void roh(const QByteArray &bytes) { m_bytes += bytes; }

    const QByteArray &bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
    int64_t m_basis = -1;  // minutes since 1970-01-01 of the last start; -1: none
    bool m_hatBasis = false;
};

// The bytes of a file holding these records, starting runs as needed.
QByteArray kodieren(const std::vector<Datensatz> &datensaetze);

}  // namespace tvd
