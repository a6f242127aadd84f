#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace tvd {

// Quotient zaehler / nenner rounded to a whole number, an exact half going to the
// even neighbour. nenner must be positive.
constexpr int64_t rundeHalbGerade(int64_t zaehler, int64_t nenner) noexcept
{
    int64_t q = zaehler / nenner;
    int64_t r = zaehler % nenner;
    if (r < 0) {  // floor division
        r += nenner;
        --q;
    }
    const int64_t doppelt = 2 * r;
    if (doppelt > nenner || (doppelt == nenner && (q & 1) != 0))
        ++q;
    return q;
}

// A value given in tenths as the "###0.0" number format shows it: at least one
// digit before the separator, exactly one after it, no grouping.
QString zehntelFormatieren(int64_t zehntel, QChar dezimaltrennzeichen);

// zaehler / nenner rounded to one decimal (halves to even) and formatted as above.
inline QString einDezimalFormatieren(int64_t zaehler, int64_t nenner, QChar dezimaltrennzeichen)
{
    return zehntelFormatieren(rundeHalbGerade(zaehler * 10, nenner), dezimaltrennzeichen);
}

}  // namespace tvd
