#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTime>
#include <cstdint>
#include <optional>

namespace tvd {

// An exact decimal number: mantisse × 10^-nachkomma.
struct Dezimal {
    int64_t mantisse = 0;
    int nachkomma = 0;

    // Rounded to a whole number, halves to the even neighbour.
    int64_t gerundet() const;
};

// The user's regional settings as the program reads and writes them: date and
// time forms, weekday names and the decimal separator, all from one QLocale.
class Regional
{
public:
    Regional() : Regional(QLocale::system()) {}
    explicit Regional(const QLocale &locale);

    const QLocale &locale() const { return m_locale; }

    // Short date with a four-digit year (a two-digit year would be ambiguous
    // next to the device's own two-digit year window).
    QString kurzesDatum(const QDate &d) const;
    // The short date's format with a four-digit year, for date fields.
    const QString &kurzesDatumsformat() const { return m_kurzesDatumsformat; }
    QString langesDatum(const QDate &d) const;
    QString kurzeZeit(const QTime &t) const;
    // Hours, minutes and seconds in the locale's long form, without the time
    // zone that QLocale's long form carries (a clock beside the date).
    QString langeZeit(const QTime &t) const;
    // The seven full weekday names, Monday first.
    QStringList wochentage() const;
    QChar dezimaltrennzeichen() const { return m_dezimal; }

    // A number text: optional blanks, optional sign, digits with at most one
    // decimal separator of this locale; no group separators, no exponent.
    std::optional<Dezimal> zahlLesen(const QString &text) const;
    // The same, rounded to a whole number with halves to even.
    std::optional<int64_t> ganzzahlLesen(const QString &text) const;
    // As ganzzahlLesen, but only when the result fits a signed 16-bit number.
    std::optional<int16_t> int16Lesen(const QString &text) const;

private:
    QLocale m_locale;
    QChar m_dezimal;
    QString m_kurzesDatumsformat;
    QString m_langesZeitformat;
};

// A time-of-day text "h:mm" or "h:mm:ss" (hours 0..23), as seconds of the day.
std::optional<int> uhrzeitLesen(const QString &text);

}  // namespace tvd
