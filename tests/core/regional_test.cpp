/*
 * Checks how dates, times and numbers are written and read in German and English form, and how
 * quotients are rounded and shown with one decimal place. Most tests are tables of input and
 * expected result, in which kein stands for text that must be refused instead of being read as
 * some number. A tie goes to the even neighbour in typed numbers and in computed quotients alike.
 * No test depends on another.
 */
#include "regional.h"
#include "runden.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <optional>

namespace tvd {
namespace {

using test::deutsch;
using test::englisch;

TEST(Regional, DatumsformenUndNamenJeGebietsschema)
{
    // Day 14 cannot pass for a month, so a swapped order would show.
    const QDate d(2026, 12, 14);
    EXPECT_EQ(deutsch().kurzesDatum(d), QStringLiteral("14.12.2026"));
    EXPECT_EQ(englisch().kurzesDatum(d), QStringLiteral("12/14/2026"));
    // Single-digit days and months keep the locale's own padding.
    EXPECT_EQ(deutsch().kurzesDatum(QDate(2007, 1, 5)), QStringLiteral("05.01.2007"));
    EXPECT_EQ(englisch().kurzesDatum(QDate(2007, 1, 5)), QStringLiteral("1/5/2007"));

    // The clock of the Bluetooth window: seconds, no time zone.
    EXPECT_EQ(deutsch().langeZeit(QTime(7, 5, 9)), QStringLiteral("07:05:09"));
    // Depending on its version, the locale data puts a narrow no-break space or a plain blank
    // before PM. Both are removed so that the check holds for either.
    EXPECT_EQ(englisch().langeZeit(QTime(19, 5, 9)).remove(QChar(0x202F)).remove(u' '), QStringLiteral("7:05:09PM"));

    EXPECT_EQ(deutsch().dezimaltrennzeichen(), QLatin1Char(','));
    EXPECT_EQ(englisch().dezimaltrennzeichen(), QLatin1Char('.'));

    // Monday comes first, as in QDate::dayOfWeek(), where it is 1; the name for such a number sits
    // at that number less one.
    EXPECT_EQ(deutsch().wochentage(),
              QStringList({"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"}));
    EXPECT_EQ(englisch().wochentage(),
              QStringList({"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"}));
}

struct ZahlFall {
    bool deutschesFormat;
    const char *text;
    std::optional<int64_t> ganzzahl;
};

void PrintTo(const ZahlFall &f, std::ostream *os)
{
    *os << (f.deutschesFormat ? "de_DE " : "en_US ") << '"' << f.text << '"';
}

class ZahlLesen : public ::testing::TestWithParam<ZahlFall>
{
};

TEST_P(ZahlLesen, RundetHalbeZurGeradenNachbarzahl)
{
    const ZahlFall &f = GetParam();
    const Regional r = f.deutschesFormat ? deutsch() : englisch();
    EXPECT_EQ(r.ganzzahlLesen(QString::fromUtf8(f.text)), f.ganzzahl);
}

constexpr std::nullopt_t kein = std::nullopt;

// Digits after the 5 decide whether there is a tie: 64,5 goes to the even 64, while 64,50001 lies
// above the middle and gives 65. Blanks may surround a number but not split it, so "1 000" and "-
// 1" are refused. The expected value is an optional because a typed 0 and a refusal are different
// results.
INSTANTIATE_TEST_SUITE_P(Faelle, ZahlLesen,
                         ::testing::Values(
                             // whole numbers, blanks and signs
                             ZahlFall{true, "65", 65}, ZahlFall{true, " 7 ", 7}, ZahlFall{true, "+7", 7},
                             ZahlFall{true, "-12", -12}, ZahlFall{true, "0", 0}, ZahlFall{true, "007", 7},
                             // halves go to the even neighbour, on both sides of zero
                             ZahlFall{true, "0,5", 0}, ZahlFall{true, "1,5", 2}, ZahlFall{true, "64,5", 64},
                             ZahlFall{true, "65,5", 66}, ZahlFall{true, "-2,5", -2}, ZahlFall{true, "-3,5", -4},
                             ZahlFall{true, "64,50001", 65}, ZahlFall{true, "64,49999", 64},
                             ZahlFall{true, ",5", 0}, ZahlFall{true, "5,", 5},
                             // only the locale's decimal separator, never a group separator
                             ZahlFall{false, "64.5", 64}, ZahlFall{false, "65.5", 66},
                             ZahlFall{true, "64.5", kein}, ZahlFall{false, "64,5", kein},
                             ZahlFall{true, "1.000", kein}, ZahlFall{false, "1,000", kein},
                             ZahlFall{true, "1,2,3", kein},
                             // not a number
                             ZahlFall{true, "abc", kein}, ZahlFall{true, "", kein}, ZahlFall{true, "  ", kein},
                             ZahlFall{true, ",", kein}, ZahlFall{true, "-", kein}, ZahlFall{true, "--1", kein},
                             ZahlFall{true, "- 1", kein}, ZahlFall{true, "1e3", kein}, ZahlFall{true, "12a", kein},
                             ZahlFall{true, "1 000", kein},
                             // very long texts: a whole part beyond 64 bits is refused, endless
                             // decimals must neither overflow nor change a plain rounding
                             ZahlFall{true, "99999999999999999999", kein},
                             ZahlFall{true, "0,0000000000000000000000000000000000000000000000000000000000000000000001", 0},
                             ZahlFall{true, "2,5000000000000000000000000000000000000000000000000000000000000000000000", 2},
                             ZahlFall{true, "3,5000000000000000000000000000000000000000000000000000000000000000000000", 4},
                             ZahlFall{true, "7,9999999999999999999999999999999999999999999999999999999999999999999999", 8},
                             ZahlFall{false, "-0,0000000000000000000000001", kein},
                             ZahlFall{false, "-0.0000000000000000000000001", 0}));

TEST(Regional, Int16LesenNimmtNurWasIn16BitPasst)
{
    const Regional r = deutsch();
    struct Fall {
        const char *text;
        std::optional<int16_t> wert;
    };
    // Rounding comes first, the range check after it. 32767,5 becomes the even 32768 and no longer
    // fits, while -32768,5 is outside the range as typed but becomes -32768 and is accepted.
    for (const Fall &f : {Fall{"32767", 32767}, Fall{"32768", kein}, Fall{"-32768", -32768},
                          Fall{"-32769", kein}, Fall{"32766,5", 32766}, Fall{"32767,4", 32767},
                          Fall{"32767,5", kein}, Fall{"-32768,5", -32768}, Fall{"-32767,5", -32768},
                          Fall{"100000", kein}, Fall{"abc", kein}}) {
        EXPECT_EQ(r.int16Lesen(QString::fromLatin1(f.text)), f.wert) << f.text;
    }
}

TEST(Regional, ZahlLesenBehaeltDieDezimalstellen)
{
    // The exact value, not only its rounding, is available to callers.
    const auto d = deutsch().zahlLesen(QStringLiteral("-12,050"));
    ASSERT_TRUE(d.has_value());
    // The value is the mantissa divided by ten to the power of nachkomma: -12050 / 1000 = -12.05.
    // The trailing 0 still counts as a decimal place.
    EXPECT_EQ(d->mantisse, -12050);
    EXPECT_EQ(d->nachkomma, 3);
}

TEST(Uhrzeit, LiestStundenMinutenUndSekunden)
{
    struct Fall {
        const char *text;
        std::optional<int> sekunden;
    };
    // The result is seconds since midnight, so 86399 is the largest. Hours may have one or two
    // digits, but minutes and seconds need exactly two: 6:00 is read, 12:5 is refused. 24:00 does
    // not count as the end of a day.
    for (const Fall &f : {
             Fall{"00:00", 0}, Fall{"06:00", 6 * 3600}, Fall{"6:00", 6 * 3600}, Fall{"23:59", 23 * 3600 + 59 * 60},
             Fall{"23:59:59", 86399}, Fall{"06:00:30", 6 * 3600 + 30}, Fall{" 7:05 ", 7 * 3600 + 300},
             Fall{"0:00", 0},
             // no time of day
             Fall{"24:00", kein}, Fall{"12:60", kein}, Fall{"12:00:60", kein}, Fall{"12:5", kein},
             Fall{"12:005", kein}, Fall{"12:00:5", kein}, Fall{"123:00", kein}, Fall{"12", kein},
             Fall{":30", kein}, Fall{"12:", kein}, Fall{"1:00:00:00", kein}, Fall{"", kein}, Fall{"ab:cd", kein},
             Fall{"-1:00", kein}, Fall{"12.30", kein}, Fall{"12:30 Uhr", kein}}) {
        EXPECT_EQ(uhrzeitLesen(QString::fromLatin1(f.text)), f.sekunden) << '"' << f.text << '"';
    }
}

TEST(Runden, QuotientHalbeZurGeradenNachbarzahl)
{
    struct Fall {
        int64_t zaehler, nenner, ergebnis;
    };
    // Negative quotients need rows of their own because C++ division cuts towards zero: -11 / 4 is
    // -2 with remainder -3 and must still become -3. 10 / 4 = 2.5 is a tie and goes down to 2, 14
    // / 4 = 3.5 goes up to 4.
    for (const Fall &f : {Fall{5, 2, 2}, Fall{7, 2, 4}, Fall{1, 2, 0}, Fall{3, 2, 2}, Fall{-1, 2, 0},
                          Fall{-3, 2, -2}, Fall{-5, 2, -2}, Fall{-7, 2, -4}, Fall{10, 4, 2}, Fall{14, 4, 4},
                          Fall{11, 4, 3}, Fall{9, 4, 2}, Fall{-9, 4, -2}, Fall{-11, 4, -3}, Fall{0, 7, 0},
                          Fall{1, 3, 0}, Fall{2, 3, 1}, Fall{-2, 3, -1}, Fall{6535, 100, 65}}) {
        EXPECT_EQ(rundeHalbGerade(f.zaehler, f.nenner), f.ergebnis) << f.zaehler << '/' << f.nenner;
    }
}

TEST(Runden, ZahlenformatEineNachkommastelle)
{
    struct Fall {
        int64_t zaehler, nenner;
        const char *deutsch;
        const char *englisch;
    };
    // The tie is judged in tenths: 1307 / 20 = 65.35 is 653.5 tenths and goes to 654, 261 / 4 =
    // 65.25 is 652.5 and goes to 652. In -1 / 2 the whole part is 0, so the sign cannot come from
    // it. 123456 gets no group separator.
    for (const Fall &f : {Fall{65, 1, "65,0", "65.0"}, Fall{0, 5, "0,0", "0.0"}, Fall{1, 20, "0,0", "0.0"},
                          Fall{3, 20, "0,2", "0.2"}, Fall{1307, 20, "65,4", "65.4"}, Fall{261, 4, "65,2", "65.2"},
                          Fall{-9, 4, "-2,2", "-2.2"}, Fall{-47, 20, "-2,4", "-2.4"}, Fall{-1, 2, "-0,5", "-0.5"},
                          Fall{123456, 1, "123456,0", "123456.0"}}) {
        EXPECT_EQ(einDezimalFormatieren(f.zaehler, f.nenner, QLatin1Char(',')), QLatin1String(f.deutsch));
        EXPECT_EQ(einDezimalFormatieren(f.zaehler, f.nenner, QLatin1Char('.')), QLatin1String(f.englisch));
    }
}

}  // namespace
}  // namespace tvd
