/*
 * Turns an interval text into whole minutes and splits the day into intervals of that length: how
 * many there are, which one a minute belongs to and how each is labelled. intervallLesen refuses
 * 00:00, and the other functions need that, since the count and the index divide by the interval.
 */
#include "tagesintervall.h"

#include "kalender.h"
#include "regional.h"
#include "runden.h"

#include <cmath>

namespace tvd {

std::optional<int> intervallLesen(const QString &text)
{
    // uhrzeitLesen also takes seconds; an interval has whole minutes only.
    if (text.count(QLatin1Char(':')) != 1)
        return std::nullopt;
    const auto sekunden = uhrzeitLesen(text);
    if (!sekunden || *sekunden == 0)
        return std::nullopt;
    return *sekunden / 60;
}

int intervallAnzahl(int intervallMinuten)
{
    const double s = intervallMinuten / 1440.0;
    // nearbyint in the default rounding mode takes halves to even.
    return static_cast<int>(std::nearbyint(86399.0 / 86400.0 / s + 1.0)) - 1;
}

int intervallIndex(int minuteDesTages, int intervallMinuten)
{
    const double t = minuteDesTages / 1440.0;
    const double s = intervallMinuten / 1440.0;
    return static_cast<int>(t / s);
}

// Minutes from 1440 on are filled too and run past the last interval: with 60 minutes, entry 2047
// is 34.
std::array<int, 2048> intervallIndizes(int intervallMinuten)
{
    std::array<int, 2048> indizes{};
    for (int minute = 0; minute < 2048; ++minute)
        indizes[static_cast<size_t>(minute)] = intervallIndex(minute, intervallMinuten);
    return indizes;
}

QString intervallBeschriftung(int k, int intervallMinuten)
{
    char zeit[5];
    zeitSchreiben(zeit, k * intervallMinuten);
    return QString::fromLatin1(zeit, 5);
}

QString zehntelOhneNullen(int64_t zehntel, QChar trenner)
{
    if (zehntel % 10 == 0)
        return QString::number(zehntel / 10);
    return zehntelFormatieren(zehntel, trenner);
}

}  // namespace tvd
