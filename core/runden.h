#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

namespace tvd {

// Quotient zaehler / nenner rounded to a whole number, an exact half going to the
// even neighbour. nenner must be positive. Any signed integer type, 128 bits
// included, where products outgrow 64.
template <typename Ganz>
constexpr Ganz rundeHalbGeradeGanz(Ganz zaehler, Ganz nenner) noexcept
{
    Ganz q = zaehler / nenner;
    Ganz r = zaehler % nenner;
    if (r < 0) {  // floor division
        r += nenner;
        --q;
    }
    const Ganz doppelt = 2 * r;
    if (doppelt > nenner || (doppelt == nenner && (q & 1) != 0))
        ++q;
    return q;
}

constexpr int64_t rundeHalbGerade(int64_t zaehler, int64_t nenner) noexcept
{
    return rundeHalbGeradeGanz<int64_t>(zaehler, nenner);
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
