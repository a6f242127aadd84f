#pragma once

#include <QChar>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace tvd {

// The intervals of a day that Diagrams 1, 3 and 4 read from their "h:mm" boxes.

// An interval text "h:mm" as whole minutes above 00:00; nullopt for anything
// else, since 00:00 or a text that is no time gives no meaningful diagram.
std::optional<int> intervallLesen(const QString &text);

// Number of intervals of a day for an interval of m minutes, and the interval
// of a minute of the day. Both are computed on day fractions in double
// precision, so that an interval that does not divide the day behaves as
// users of the program know it (with 00:07 a record at 00:49 lands in 00:42).
int intervallAnzahl(int intervallMinuten);
int intervallIndex(int minuteDesTages, int intervallMinuten);

// intervallIndex for every value the 11-bit minute field of a record can
// hold, so that a pass over millions of records does no division.
std::array<int, 2048> intervallIndizes(int intervallMinuten);

// Label of interval k: the start k·m as "hh:mm" from the exact minutes.
QString intervallBeschriftung(int k, int intervallMinuten);

// Tenths as a plain number without trailing zeros: 523 → "52,3", 520 → "52".
QString zehntelOhneNullen(int64_t zehntel, QChar trenner);

}  // namespace tvd
