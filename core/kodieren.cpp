/*
 * Builds the five-byte records that entpacken reads. A start record sets the base moment, and each
 * measurement stores its distance from it in minutes. datensatz chooses between continuing the run
 * and starting a new one, while messung relies on the caller having set a base.
 */
#include "kodieren.h"

#include "kalender.h"

namespace tvd {

bool TvdSchreiber::start(int jahr, int monat, int tag, int stunde, int minute)
{
    if (jahr < 1930 || jahr > 2029 || monat < 1 || monat > 12 || tag < 1 || tag > 31 || stunde < 0
        || stunde > 23 || minute < 0 || minute > 59)
        return false;
    // The day is split: 255 stands for 16 added to the high nibble of the second byte. 17 March
    // 2024, 14:05 becomes 255, 0x13, 24, 14, 5.
    const char b[5] = {static_cast<char>(tag >= 16 ? 255 : 254),
                       static_cast<char>(((tag % 16) << 4) | monat),
                       static_cast<char>(jahr % 100), static_cast<char>(stunde), static_cast<char>(minute)};
    m_bytes.append(b, 5);
    m_basis = int64_t{tagesnummer(jahr, monat, tag)} * 1440 + stunde * 60 + minute;
    m_hatBasis = true;
    return true;
}

bool TvdSchreiber::start(int32_t tagnr, int minuteDesTages)
{
    const Ymd d = kalenderdatum(tagnr);
    return start(d.jahr, d.monat, d.tag, minuteDesTages / 60, minuteDesTages % 60);
}

bool TvdSchreiber::messung(int offset, uint8_t v1, uint8_t v2, bool minus)
{
    // The high byte must stay at 253 or below, because 254 and 255 introduce a start record.
    if (offset < 0 || offset > 253 * 256 + 255)
        return false;
    const char b[5] = {static_cast<char>(offset >> 8), static_cast<char>(offset & 0xFF), static_cast<char>(v1),
                       static_cast<char>(minus ? 0 : v2), static_cast<char>(minus ? 127 : 0)};
    m_bytes.append(b, 5);
    return true;
}

bool TvdSchreiber::datensatz(const Datensatz &d)
{
    const int64_t moment = int64_t{d.tag} * 1440 + d.minute();
    const uint8_t v2 = d.istMinus() ? 0 : d.v2;
    const auto erreichbar = [&] {
        if (!m_hatBasis)
            return false;
        const int64_t offset = moment - m_basis;
        if (offset < 0 || offset > 253 * 256 + 255)
            return false;
        // Bytes 0..3 all 0x1A would end the data.
        return !(offset == 0x1A1A && d.v1 == 0x1A && v2 == 0x1A);
    };
    // A new start lies at the record's own moment, so the offset becomes 0 and can no longer match
    // the end marker. If the start is refused, nothing is written.
    if (!erreichbar() && !start(d.tag, d.minute()))
        return false;
    return messung(static_cast<int>(moment - m_basis), d.v1, v2, d.istMinus());
}

void TvdSchreiber::endmarke()
{
    m_bytes.append("\x1A\x1A\x1A\x1A\x1A", 5);
}

QByteArray kodieren(const std::vector<Datensatz> &datensaetze)
{
    TvdSchreiber s;
    // A refused record adds no bytes and the loop goes on; no end marker is appended.
    for (const Datensatz &d : datensaetze)
        s.datensatz(d);
    return s.bytes();
}

}  // namespace tvd
