/*
 * Writes dates, times and small numbers as ASCII digits into a buffer the caller provides. The
 * public writers return the position after their last character, so calls can be chained; they add
 * no terminating zero and do not check the room left.
 */
#include "kalender.h"

namespace tvd {

namespace {
// Needs v below 100, since a larger tens value would give a character beyond '9'.
char *zweistellig(char *out, unsigned v) noexcept
{
    out[0] = static_cast<char>('0' + v / 10u);
    out[1] = static_cast<char>('0' + v % 10u);
    return out + 2;
}
}  // namespace

char *datumSchreiben(char *out, int32_t tagnr) noexcept
{
    const Ymd d = kalenderdatum(tagnr);
    // Years outside 0..9999 cannot come from the device's two-digit year plus a
    // 16-bit minute offset; clamp the text rather than write garbage.
    unsigned j = d.jahr < 0 ? 0u : (d.jahr > 9999 ? 9999u : static_cast<unsigned>(d.jahr));
    out[0] = static_cast<char>('0' + j / 1000u);
    out[1] = static_cast<char>('0' + j / 100u % 10u);
    out[2] = static_cast<char>('0' + j / 10u % 10u);
    out[3] = static_cast<char>('0' + j % 10u);
    out[4] = '-';
    zweistellig(out + 5, static_cast<unsigned>(d.monat));
    out[7] = '-';
    zweistellig(out + 8, static_cast<unsigned>(d.tag));
    return out + 10;
}

char *zeitSchreiben(char *out, int minuteDesTages) noexcept
{
    // Expects 0..1439; 1439 gives 23:59.
    const unsigned m = static_cast<unsigned>(minuteDesTages);
    zweistellig(out, m / 60u);
    out[2] = ':';
    zweistellig(out + 3, m % 60u);
    return out + 5;
}

char *zahlSchreiben(char *out, unsigned wert) noexcept
{
    // From 100 on the tens digit is written even when zero, so 105 does not become 15.
    if (wert >= 100u) {
        *out++ = static_cast<char>('0' + wert / 100u);
        *out++ = static_cast<char>('0' + wert / 10u % 10u);
    } else if (wert >= 10u) {
        *out++ = static_cast<char>('0' + wert / 10u);
    }
    *out++ = static_cast<char>('0' + wert % 10u);
    return out;
}

}  // namespace tvd
