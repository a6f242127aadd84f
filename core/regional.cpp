/*
 * Formats dates and times and reads numbers by the conventions of one QLocale. The constructor
 * derives the separator and two adjusted formats once, and the const methods only read them.
 * Number reading is layered: zahlLesen keeps the digits exact, ganzzahlLesen rounds them and
 * int16Lesen checks the range, with a failure passed up as nullopt. uhrzeitLesen stands apart and
 * accepts the same colon form under every locale.
 */
#include "regional.h"

#include "runden.h"

#include <limits>

namespace tvd {

int64_t Dezimal::gerundet() const
{
    // The divisor fits 64 bits up to nachkomma 18, the limit zahlLesen keeps. Mantisse 25 with one
    // decimal gives 2, 35 gives 4.
    int64_t teiler = 1;
    for (int i = 0; i < nachkomma; ++i)
        teiler *= 10;
    return rundeHalbGerade(mantisse, teiler);
}

Regional::Regional(const QLocale &locale) : m_locale(locale)
{
    const QString sep = locale.decimalPoint();
    m_dezimal = sep.isEmpty() ? QLatin1Char('.') : sep.at(0);
    QString f = locale.dateFormat(QLocale::ShortFormat);
    // The test comes first because replacing inside an existing "yyyy" would double it to eight
    // letters.
    if (!f.contains(QLatin1String("yyyy")))
        f.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    m_kurzesDatumsformat = f;

    // Drop the zone ("t" outside quotes) and the blanks that led up to it.
    const QString lang = locale.timeFormat(QLocale::LongFormat);
    QString ohneZone;
    bool zitat = false;
    for (const QChar c : lang) {
        // Quotes are copied along with their text, so the result is still a valid format.
        // "HH:mm:ss t" becomes "HH:mm:ss", and a run such as "tttt" is dropped letter by letter.
        if (c == QLatin1Char('\''))
            zitat = !zitat;
        if (!zitat && c == QLatin1Char('t')) {
            while (!ohneZone.isEmpty() && ohneZone.back().isSpace())
                ohneZone.chop(1);
            continue;
        }
        ohneZone.append(c);
    }
    // A zone at the front leaves its following blank behind, which is trimmed here.
    m_langesZeitformat = ohneZone.trimmed();
}

QString Regional::kurzesDatum(const QDate &d) const
{
    return m_locale.toString(d, m_kurzesDatumsformat);
}

QString Regional::langesDatum(const QDate &d) const
{
    return m_locale.toString(d, QLocale::LongFormat);
}

QString Regional::kurzeZeit(const QTime &t) const
{
    return m_locale.toString(t, QLocale::ShortFormat);
}

QString Regional::langeZeit(const QTime &t) const
{
    return m_locale.toString(t, m_langesZeitformat);
}

QStringList Regional::wochentage() const
{
    QStringList namen;
    for (int t = 1; t <= 7; ++t)
        namen << m_locale.standaloneDayName(t, QLocale::LongFormat);
    return namen;
}

std::optional<Dezimal> Regional::zahlLesen(const QString &text) const
{
    const QString s = text.trimmed();
    qsizetype i = 0;
    bool negativ = false;
    // Blanks are trimmed only around the whole text, so one between sign and digits is refused
    // below.
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        negativ = s[i] == u'-';
        ++i;
    }
    Dezimal d;
    bool ziffern = false;
    bool trennzeichen = false;
    // Leaves room for one more digit: a mantissa up to this limit, times 10 plus 9, still fits
    // int64_t.
    constexpr int64_t grenze = std::numeric_limits<int64_t>::max() / 10 - 10;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c >= u'0' && c <= u'9') {
            ziffern = true;
            if (d.mantisse > grenze || d.nachkomma == 18) {
                // Beyond 18 significant digits or 18 decimals only the rounding
                // could still change, and 10^nachkomma must stay within 64 bits;
                // digits after the separator are dropped, larger whole numbers
                // are refused.
                if (trennzeichen)
                    continue;
                return std::nullopt;
            }
            // With a comma as separator, "12,50" ends as mantissa 1250 with nachkomma 2.
            d.mantisse = d.mantisse * 10 + (c.unicode() - u'0');
            if (trennzeichen)
                ++d.nachkomma;
        } else if (c == m_dezimal && !trennzeichen) {
            trennzeichen = true;
        } else {
            return std::nullopt;
        }
    }
    // A lone sign or separator is refused, while a separator before or after digits is accepted.
    if (!ziffern)
        return std::nullopt;
    if (negativ)
        d.mantisse = -d.mantisse;
    return d;
}

std::optional<int64_t> Regional::ganzzahlLesen(const QString &text) const
{
    const auto d = zahlLesen(text);
    if (!d)
        return std::nullopt;
    return d->gerundet();
}

std::optional<int16_t> Regional::int16Lesen(const QString &text) const
{
    const auto v = ganzzahlLesen(text);
    // The range is tested after rounding: 32767.4 passes, but 32767.5 becomes 32768 and is
    // refused.
    if (!v || *v < std::numeric_limits<int16_t>::min() || *v > std::numeric_limits<int16_t>::max())
        return std::nullopt;
    return static_cast<int16_t>(*v);
}

std::optional<int> uhrzeitLesen(const QString &text)
{
    const QString s = text.trimmed();
    int teile[3] = {0, 0, 0};
    int anzahl = 0;
    int stellen = 0;
    // Runs one step past the last character so that the end of the text closes a part just as a
    // colon does.
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || s[i] == u':') {
            if (stellen == 0 || anzahl == 3)
                return std::nullopt;
            // Only the hour may have a single digit: "8:05" is read, "8:5" is not.
            if (anzahl > 0 && stellen != 2)
                return std::nullopt;
            ++anzahl;
            stellen = 0;
            continue;
        }
        const QChar c = s[i];
        // Checking anzahl here also keeps the index below within the three parts.
        if (c < u'0' || c > u'9' || anzahl == 3 || stellen == 2)
            return std::nullopt;
        teile[anzahl] = teile[anzahl] * 10 + (c.unicode() - u'0');
        ++stellen;
    }
    if (anzahl < 2 || teile[0] > 23 || teile[1] > 59 || teile[2] > 59)
        return std::nullopt;
    // Missing seconds count as 0; "08:30:15" gives 30615.
    return teile[0] * 3600 + teile[1] * 60 + teile[2];
}

}  // namespace tvd
