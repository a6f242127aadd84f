#pragma once

#include <QDate>
#include <cstdint>

namespace tvd {

// Day numbers count days since 1970-01-01 in the proleptic Gregorian calendar.
// The decoder, the table and the filter all work on them; QDate is only used
// at the edges (date pickers, regional formats).
struct Ymd {
    int jahr;
    int monat;  // 1..12
    int tag;    // 1..31
};

constexpr int32_t tagesnummer(int jahr, int monat, int tag) noexcept
{
    // Howard Hinnant's days_from_civil.
    jahr -= monat <= 2;
    const int era = (jahr >= 0 ? jahr : jahr - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(jahr - era * 400);
    const unsigned doy = (153u * static_cast<unsigned>(monat + (monat > 2 ? -3 : 9)) + 2u) / 5u
                         + static_cast<unsigned>(tag) - 1u;
    const unsigned doe = yoe * 365u + yoe / 4u - yoe / 100u + doy;
    return era * 146097 + static_cast<int32_t>(doe) - 719468;
}

constexpr Ymd kalenderdatum(int32_t tagnr) noexcept
{
    tagnr += 719468;
    const int era = (tagnr >= 0 ? tagnr : tagnr - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(tagnr - era * 146097);
    const unsigned yoe = (doe - doe / 1460u + doe / 36524u - doe / 146096u) / 365u;
    const unsigned doy = doe - (365u * yoe + yoe / 4u - yoe / 100u);
    const unsigned mp = (5u * doy + 2u) / 153u;
    const unsigned d = doy - (153u * mp + 2u) / 5u + 1u;
    const unsigned m = mp < 10u ? mp + 3u : mp - 9u;
    const int y = static_cast<int>(yoe) + era * 400 + (m <= 2u);
    return {y, static_cast<int>(m), static_cast<int>(d)};
}

// 1 = Monday ... 7 = Sunday (1970-01-01 was a Thursday).
constexpr int wochentag(int32_t tagnr) noexcept
{
    const int w = static_cast<int>((static_cast<int64_t>(tagnr) + 3) % 7);
    return (w < 0 ? w + 7 : w) + 1;
}

// The zero of the device's date arithmetic: 1899-12-30 00:00.
inline constexpr int32_t kNullTag = tagesnummer(1899, 12, 30);

inline constexpr int64_t kJulianOffset = 2440588;  // Julian day of 1970-01-01

inline QDate alsQDate(int32_t tagnr) { return QDate::fromJulianDay(tagnr + kJulianOffset); }
inline int32_t ausQDate(const QDate &d) { return static_cast<int32_t>(d.toJulianDay() - kJulianOffset); }

// Writes "yyyy-MM-dd" (10 chars) for years 0..9999; returns the end pointer.
char *datumSchreiben(char *out, int32_t tagnr) noexcept;
// Writes "hh:mm" (5 chars) for a minute of the day.
char *zeitSchreiben(char *out, int minuteDesTages) noexcept;
// Writes a number 0..255 without leading zeros.
char *zahlSchreiben(char *out, unsigned wert) noexcept;

}  // namespace tvd
