/*
 * Formats tenths by splitting off the last digit in integer arithmetic, so -5 keeps its sign as
 * minus 0.5.
 */
#include "runden.h"

namespace tvd {

QString zehntelFormatieren(int64_t zehntel, QChar dezimaltrennzeichen)
{
    const bool negativ = zehntel < 0;
    // Unsigned negation also handles the smallest int64_t, whose magnitude int64_t cannot hold.
    const uint64_t betrag = negativ ? 0ull - static_cast<uint64_t>(zehntel) : static_cast<uint64_t>(zehntel);
    QString s;
    if (negativ)
        s += QLatin1Char('-');
    s += QString::number(betrag / 10u);
    s += dezimaltrennzeichen;
    s += QChar(u'0' + static_cast<char16_t>(betrag % 10u));
    return s;
}

}  // namespace tvd
