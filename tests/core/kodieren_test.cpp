/*
 * Sends lists of records through kodieren and back through entpacken, which must return them
 * unchanged and in order. The cases also fix how many start records the encoder spends, counted in
 * the raw bytes by startdatensaetze. The later tests drive TvdSchreiber directly and hold its
 * bytes, its refusals and its end marker against literal values. There a start comes first,
 * because a measurement carries its time as minutes since the last start.
 */
#include "kodieren.h"

#include "entpacken.h"
#include "kalender.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <random>

namespace tvd {
namespace {

using test::minute;
using test::tag;
using test::tvdDatei;

// The number of start records in the bytes (every record is whole).
int startdatensaetze(const QByteArray &bytes)
{
    int n = 0;
    // A first byte of 254 or 255 marks a start. The largest offset, 65023, is 0xFDFF, so the high
    // byte of a measurement ends at 253 and cannot be mistaken for one. Where char is signed, 255
    // would read as -1 without the cast and no start would be counted.
    for (qsizetype i = 0; i + 5 <= bytes.size(); i += 5)
        n += static_cast<uint8_t>(bytes[i]) >= 254;
    return n;
}

struct RundreiseFall {
    std::vector<Datensatz> datensaetze;
    int starts;  // start records the encoder needs
    const char *warum;
};

void PrintTo(const RundreiseFall &f, std::ostream *os)
{
    *os << f.warum;
}

class Rundreise : public ::testing::TestWithParam<RundreiseFall>
{
};

TEST_P(Rundreise, DekodierenGibtDieDatensaetzeZurueck)
{
    const RundreiseFall &f = GetParam();
    const QByteArray bytes = kodieren(f.datensaetze);
    // An encoder that wrote a start before every record would still pass the comparison below; the
    // count rules that out.
    EXPECT_EQ(startdatensaetze(bytes), f.starts);
    const EntpackErgebnis e = entpacken(bytes);
    ASSERT_TRUE(e.gueltig);
    EXPECT_EQ(e.datensaetze, f.datensaetze);
    bool minus = false;
    for (const Datensatz &d : f.datensaetze)
        minus = minus || d.istMinus();
    EXPECT_EQ(e.bidirektional, minus);
}

const int32_t kTag = tag(2007, 11, 19);

// Offsets count from the last start, not from the record before. Day 45 at 11:43 lies 45 * 1440 +
// 223 = 65023 minutes after 8:00 and still fits. For the end marker, 4 * 1440 + 922 = 6682 =
// 0x1A1A, so that record needs a new start and the next one follows at offset 1. In the last case
// the fourth record is earlier than the third but 60 minutes after its base, so it needs no start
// of its own.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Rundreise,
    ::testing::Values(
        RundreiseFall{{Datensatz::plus(kTag, minute(8, 20), 57, 49), Datensatz::minus(kTag, minute(8, 20), 44),
                       Datensatz::plus(kTag, minute(8, 20), 0, 255), Datensatz::plus(kTag + 1, minute(0, 0), 255, 0)},
                      1, "one run, both directions, extreme speeds"},
        RundreiseFall{{Datensatz::plus(kTag, minute(8, 0), 50, 45), Datensatz::plus(kTag + 45, minute(11, 43), 51, 46)},
                      1, "largest offset, 65023 minutes"},
        RundreiseFall{{Datensatz::plus(kTag, minute(8, 0), 50, 45), Datensatz::plus(kTag + 45, minute(11, 44), 51, 46)},
                      2, "one minute beyond the largest offset"},
        RundreiseFall{{Datensatz::plus(kTag, minute(8, 0), 50, 45), Datensatz::plus(kTag + 800, minute(3, 7), 51, 46),
                       Datensatz::plus(kTag + 800, minute(3, 8), 52, 47)},
                      2, "a gap of years"},
        RundreiseFall{{Datensatz::plus(kTag, minute(8, 0), 50, 45), Datensatz::plus(kTag, minute(7, 59), 51, 46)},
                      2, "a record before the base"},
        // Offset 0x1A1A with V1 and V2 0x1A would read as the end of data.
        RundreiseFall{{Datensatz::plus(kTag, minute(0, 0), 50, 45), Datensatz::plus(kTag + 4, minute(15, 22), 26, 26),
                       Datensatz::plus(kTag + 4, minute(15, 23), 26, 26)},
                      2, "bytes of the end marker"},
        RundreiseFall{{Datensatz::plus(kTag, minute(0, 0), 50, 45), Datensatz::plus(kTag + 4, minute(15, 22), 26, 27),
                       Datensatz::minus(kTag + 4, minute(15, 22), 26)},
                      1, "next to the end marker"},
        RundreiseFall{{Datensatz::plus(tag(1930, 1, 1), minute(0, 0), 1, 2), Datensatz::plus(tag(1999, 12, 31), minute(23, 59), 3, 4),
                       Datensatz::plus(tag(2000, 1, 1), minute(0, 0), 5, 6), Datensatz::minus(tag(2029, 12, 31), minute(23, 59), 7)},
                      3, "edges of the two-digit year window"},
        RundreiseFall{{Datensatz::plus(tag(2008, 2, 28), minute(23, 59), 1, 2), Datensatz::plus(tag(2008, 2, 29), minute(0, 0), 3, 4),
                       Datensatz::plus(tag(2008, 3, 1), minute(0, 0), 5, 6), Datensatz::plus(tag(2009, 1, 1), minute(0, 0), 7, 8)},
                      2, "leap day and year end"},
        RundreiseFall{{Datensatz::plus(tag(2007, 11, 16), minute(6, 0), 1, 2), Datensatz::plus(tag(2007, 11, 15), minute(5, 0), 3, 4),
                       Datensatz::plus(tag(2007, 11, 16), minute(5, 0), 5, 6), Datensatz::plus(tag(2007, 11, 15), minute(6, 0), 7, 8)},
                      2, "days 16 and 15 on either day base"}));

TEST(Kodieren, ZufaelligeFolgenUeberstehenDieRundreise)
{
    // Mostly short gaps as on a road, now and then a long one or a step back.
    std::mt19937 zufall(20071119);
    std::uniform_int_distribution<int> v(0, 255);
    std::uniform_int_distribution<int> art(0, 99);
    for (int durchlauf = 0; durchlauf < 20; ++durchlauf) {
        std::vector<Datensatz> datensaetze;
        int64_t moment = int64_t{tag(1990, 1, 1)} * 1440 + std::uniform_int_distribution<int>(0, 20 * 525600)(zufall);
        for (int i = 0; i < 500; ++i) {
            // Three steps in a hundred jump to around or beyond the largest offset, two go back
            // and may land before the base. A step of 0 puts records into the same minute, whose
            // order must survive too.
            const int a = art(zufall);
            if (a < 3)
                moment += std::uniform_int_distribution<int>(65000, 200000)(zufall);
            else if (a < 5)
                moment -= std::uniform_int_distribution<int>(1, 3000)(zufall);
            else
                moment += std::uniform_int_distribution<int>(0, 30)(zufall);
            const int32_t t = static_cast<int32_t>(moment / 1440);
            const int m = static_cast<int>(moment % 1440);
            datensaetze.push_back(art(zufall) < 20 ? Datensatz::minus(t, m, static_cast<uint8_t>(v(zufall)))
                                                   : Datensatz::plus(t, m, static_cast<uint8_t>(v(zufall)),
                                                                     static_cast<uint8_t>(v(zufall))));
        }
        const EntpackErgebnis e = entpacken(kodieren(datensaetze));
        ASSERT_TRUE(e.gueltig);
        ASSERT_EQ(e.datensaetze, datensaetze) << "run " << durchlauf;
    }
}

TEST(Kodieren, StartdatensatzBytes)
{
    struct Fall {
        int jahr, monat, tag, stunde, minute;
        test::Roh bytes;
    };
    // Across the rows the first byte is 254 up to day 15 and 255 from day 16, and the high half of
    // the second byte counts the day from there: 19 gives 255 and 3. The low half is the month.
    // The year keeps its last two digits.
    for (const Fall &f : {Fall{2007, 11, 19, 8, 15, {255, 0x3B, 7, 8, 15}}, Fall{2007, 11, 15, 8, 15, {254, 0xFB, 7, 8, 15}},
                          Fall{2007, 11, 16, 8, 15, {255, 0x0B, 7, 8, 15}}, Fall{2000, 1, 1, 0, 0, {254, 0x11, 0, 0, 0}},
                          Fall{1999, 12, 31, 23, 59, {255, 0xFC, 99, 23, 59}}, Fall{2029, 12, 31, 23, 59, {255, 0xFC, 29, 23, 59}},
                          Fall{1930, 1, 1, 0, 0, {254, 0x11, 30, 0, 0}}}) {
        TvdSchreiber s;
        ASSERT_TRUE(s.start(f.jahr, f.monat, f.tag, f.stunde, f.minute));
        EXPECT_EQ(s.bytes(), tvdDatei({f.bytes})) << f.jahr << '-' << f.monat << '-' << f.tag;
    }
}

TEST(Kodieren, WeistAbWasDieDateiNichtFassenKann)
{
    TvdSchreiber s;
    // Two year digits cover 1930 to 2029; 1929 would be written like 2029 and 2030 like 1930. A
    // refused call must leave the bytes untouched.
    EXPECT_FALSE(s.start(1929, 12, 31, 23, 59));
    EXPECT_FALSE(s.start(2030, 1, 1, 0, 0));
    EXPECT_FALSE(s.start(2007, 13, 1, 0, 0));
    EXPECT_FALSE(s.start(2007, 11, 19, 24, 0));
    EXPECT_FALSE(s.start(2007, 11, 19, 8, 60));
    EXPECT_FALSE(s.datensatz(Datensatz::plus(tag(2030, 1, 1), 0, 50, 45)));
    EXPECT_TRUE(s.bytes().isEmpty());

    ASSERT_TRUE(s.start(2007, 11, 19, 8, 15));
    EXPECT_TRUE(s.messung(65023, 1, 2));
    // 65024 is 0xFE00, and its high byte 254 would read as a start record.
    EXPECT_FALSE(s.messung(65024, 1, 2));
    EXPECT_FALSE(s.messung(-1, 1, 2));
    EXPECT_EQ(s.bytes().size(), 10);
}

TEST(Kodieren, MessungUndEndmarke)
{
    TvdSchreiber s;
    ASSERT_TRUE(s.start(2007, 11, 19, 8, 15));
    ASSERT_TRUE(s.messung(5, 57, 49));
    // For the other direction the 99 passed as V2 is written as 0 and the last byte becomes 127.
    ASSERT_TRUE(s.messung(5, 44, 99, true));
    // The marker does not close the writer: the next measurement is appended with its offset still
    // taken from the same start. The decoder stops at the marker and returns two of the three.
    s.endmarke();
    ASSERT_TRUE(s.messung(6, 58, 48));
    EXPECT_EQ(s.bytes(), tvdDatei({{255, 0x3B, 7, 8, 15}, {0, 5, 57, 49, 0}, {0, 5, 44, 0, 127},
                                   {0x1A, 0x1A, 0x1A, 0x1A, 0x1A}, {0, 6, 58, 48, 0}}));
    EXPECT_EQ(entpacken(s.bytes()).datensaetze.size(), 2u);
}

}  // namespace
}  // namespace tvd
