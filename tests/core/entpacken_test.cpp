/*
 * Checks the decoder that turns a file of 5-byte records into dated measurements, a list of runs
 * and a few flags. The first tests build raw bytes with tvdDatei, pass them to entpacken and
 * compare the result with fixed text or fields, so they pin down the format itself. The later ones
 * take the shared files of entpackfaelle and hold the other ways in, entpackenGelesen,
 * entpackenZaehlen and decoding with progress, against plain entpacken. They prove agreement only,
 * and so rest on the fixed values of the first tests.
 */
#include "entpacken.h"

#include "datentabelle.h"
#include "kalender.h"
#include "texte.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tvd {
namespace {

using test::dekodiert;
using test::deutsch;
using test::englisch;
using test::minute;
using test::Roh;
using test::tag;
using test::tvdDatei;

// Start record 2007-11-19 08:15: day base 16 + offset 3, month 11, year 07.
constexpr Roh kStart{255, 0x3B, 7, 8, 15};

// Bytes 0 and 1 of a measurement are its minute offset, bytes 2 and 3 the two speed columns and
// byte 4 the direction. Offset 5 on 08:15 thus gives 08:20. Only 127 in byte 4 means "-", while
// its neighbours 126 and 128 still mean "+". For "-" the exit column stays empty although byte 3
// holds 99. The speeds 0 and 255 pass through unchanged.
TEST(Entpacken, DekodierterTextByteGenau)
{
    const QByteArray datei = tvdDatei({kStart, {0, 5, 57, 49, 0}, {0, 5, 44, 99, 127}, {0, 8, 0, 255, 3},
                                       {0, 9, 255, 0, 126}, {0, 9, 101, 7, 128}});
    EXPECT_EQ(dekodiert(datei), QByteArray("\t2007-11-19\t08:20\t57\t49\t+\r\n"
                                           "\t2007-11-19\t08:20\t44\t\t-\r\n"
                                           "\t2007-11-19\t08:23\t0\t255\t+\r\n"
                                           "\t2007-11-19\t08:24\t255\t0\t+\r\n"
                                           "\t2007-11-19\t08:24\t101\t7\t+\r\n"));
}

TEST(Entpacken, MinutenversatzUeberTagesMonatsUndJahresgrenzen)
{
    // The offset is two bytes, high byte first: {5, 220} is 5 * 256 + 220 = 1500 minutes, or 25
    // hours, which takes 23:00 on the 19th to 00:00 on the 21st. Each offset counts from the start
    // of its run and not from the record before, so the next line, +59, falls back to 23:59 on the
    // 19th. {253, 255} is the largest offset there is, because 254 and 255 in byte 0 mark a start
    // record.
    const QByteArray datei = tvdDatei({
        {255, 0x3B, 7, 23, 0},  // 2007-11-19 23:00
        {5, 220, 1, 1, 0},      // +1500 min
        {0, 59, 2, 2, 0},       // +59
        {0, 60, 3, 3, 0},       // +60, midnight
        {255, 0xFC, 7, 23, 59}, // 2007-12-31 23:59
        {0, 1, 4, 4, 0},
        {254, 0xC2, 8, 0, 0},   // 2008-02-12, a leap year
        {253, 255, 5, 5, 0},    // +65023 min: 45 days and 3:43
        {255, 0xC2, 8, 0, 0},   // 2008-02-28
        {5, 160, 6, 6, 0},      // +1440
    });
    // The rows are expected in file order. The decoder does not sort them, although the second
    // lies two days before the first.
    EXPECT_EQ(dekodiert(datei), QByteArray("\t2007-11-21\t00:00\t1\t1\t+\r\n"
                                           "\t2007-11-19\t23:59\t2\t2\t+\r\n"
                                           "\t2007-11-20\t00:00\t3\t3\t+\r\n"
                                           "\t2008-01-01\t00:00\t4\t4\t+\r\n"
                                           "\t2008-03-28\t03:43\t5\t5\t+\r\n"
                                           "\t2008-02-29\t00:00\t6\t6\t+\r\n"));
}

// The base of a start record, seen through a measurement at offset 0 and the run list.
struct StartFall {
    // The five raw bytes of the start record. The fields below hold the date and time they must
    // yield, already carried over into a real calendar date.
    Roh start;
    int jahr, monat, tag, stunde, minute;
    const char *warum;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay beside
// the struct. It lets a failing case show its reason instead of a dump of bytes.
void PrintTo(const StartFall &f, std::ostream *os)
{
    *os << f.warum;
}

class Startdatensatz : public ::testing::TestWithParam<StartFall>
{
};

TEST_P(Startdatensatz, GibtDieBasis)
{
    const StartFall &f = GetParam();
    // With offset 0 the measurement carries the base itself, so one call checks the base twice: in
    // the date of the record and in the entry of the run.
    const EntpackErgebnis e = entpacken(tvdDatei({f.start, {0, 0, 50, 40, 0}}));
    ASSERT_TRUE(e.gueltig);
    // An assertion that ends the test, since the next line reads element 0. The same holds for the
    // run list below.
    ASSERT_EQ(e.datensaetze.size(), 1u);
    EXPECT_EQ(e.datensaetze[0], Datensatz::plus(tag(f.jahr, f.monat, f.tag), minute(f.stunde, f.minute), 50, 40));
    ASSERT_EQ(e.laeufe.size(), 1u);
    EXPECT_EQ(e.laeufe[0].tag, tag(f.jahr, f.monat, f.tag));
    EXPECT_EQ(e.laeufe[0].minute, minute(f.stunde, f.minute));
}

// Byte 0 chooses the day base, 16 for 255 and 0 for 254; the high half of byte 1 is added to it
// and the low half is the month. Days and months out of range carry over instead of failing. For
// {255, 0xF2, 7} the day is 16 + 15 = 31 and the month 2; February 2007 has 28 days, so the result
// is 3 March, and in the leap year 2008 it is 2 March. Year bytes 0 to 29 mean 20xx, 30 to 99 mean
// 19xx.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Startdatensatz,
    ::testing::Values(StartFall{{255, 0x3B, 7, 8, 15}, 2007, 11, 19, 8, 15, "day base 16 plus 3"},
                      StartFall{{254, 0x3B, 7, 8, 15}, 2007, 11, 3, 8, 15, "day base 0 plus 3"},
                      StartFall{{254, 0xF1, 7, 0, 0}, 2007, 1, 15, 0, 0, "largest offset on base 0"},
                      StartFall{{255, 0x01, 7, 23, 59}, 2007, 1, 16, 23, 59, "base 16 alone"},
                      StartFall{{254, 0x01, 7, 0, 0}, 2006, 12, 31, 0, 0, "day 0 is the last day of the month before"},
                      StartFall{{254, 0x03, 8, 0, 0}, 2008, 2, 29, 0, 0, "day 0 of March in a leap year"},
                      StartFall{{254, 0x1D, 7, 0, 0}, 2008, 1, 1, 0, 0, "month 13 is January of the next year"},
                      StartFall{{254, 0x0D, 7, 0, 0}, 2007, 12, 31, 0, 0, "month 13, day 0"},
                      StartFall{{254, 0x5F, 7, 0, 0}, 2008, 3, 5, 0, 0, "month 15 is March of the next year"},
                      StartFall{{254, 0x10, 7, 0, 0}, 2006, 12, 1, 0, 0, "month 0 is December of the year before"},
                      StartFall{{254, 0x00, 7, 0, 0}, 2006, 11, 30, 0, 0, "month 0, day 0"},
                      StartFall{{255, 0xF2, 7, 0, 0}, 2007, 3, 3, 0, 0, "31 February 2007"},
                      StartFall{{255, 0xF2, 8, 0, 0}, 2008, 3, 2, 0, 0, "31 February 2008"},
                      StartFall{{255, 0xF4, 7, 0, 0}, 2007, 5, 1, 0, 0, "31 April"},
                      StartFall{{254, 0x11, 0, 0, 0}, 2000, 1, 1, 0, 0, "year 00"},
                      StartFall{{255, 0xFC, 29, 23, 59}, 2029, 12, 31, 23, 59, "year 29 is the last of 20xx"},
                      StartFall{{254, 0x11, 30, 0, 0}, 1930, 1, 1, 0, 0, "year 30 is the first of 19xx"},
                      StartFall{{255, 0xFC, 99, 23, 59}, 1999, 12, 31, 23, 59, "year 99"},
                      StartFall{{254, 0x01, 30, 0, 0}, 1929, 12, 31, 0, 0, "day 0 before the window"}));

TEST(Entpacken, StartdatensatzOhneUhrzeitBehaeltDieVorigeBasis)
{
    // Hour 24 and minute 60 cannot form a time: the new run keeps the base of
    // the previous one, date included, and is still listed.
    const QByteArray datei = tvdDatei({kStart, {0, 5, 57, 49, 0}, {255, 0x4C, 8, 24, 0}, {0, 10, 58, 48, 0},
                                       {254, 0x11, 9, 12, 60}, {0, 20, 59, 47, 0}, {0, 21, 60, 46, 0}});
    // Offsets 10, 20 and 21 are all added to 2007-11-19 08:15, giving 08:25, 08:35 and 08:36. Had
    // the dates of the two unusable start records been taken over, the rows would show December
    // 2008 and January 2009.
    const EntpackErgebnis e = entpacken(datei);
    EXPECT_EQ(dekodierterText(e.datensaetze), QByteArray("\t2007-11-19\t08:20\t57\t49\t+\r\n"
                                                         "\t2007-11-19\t08:25\t58\t48\t+\r\n"
                                                         "\t2007-11-19\t08:35\t59\t47\t+\r\n"
                                                         "\t2007-11-19\t08:36\t60\t46\t+\r\n"));
    // Three entries with the same start are right here: each start record opens its own run with
    // its own count, even when it could not set a new base.
    EXPECT_EQ(laufliste(e.laeufe, deutsch()), QStringLiteral("19.11.2007  08:15\t1\r\n"
                                                             "19.11.2007  08:15\t1\r\n"
                                                             "19.11.2007  08:15\t2\r\n"));
}

TEST(Entpacken, ErsterStartOhneUhrzeitZaehltAbDemNullpunkt)
{
    // Hour 151 passes the first-record test but forms no time of day, so the
    // records up to the next start are dated from 1899-12-30 00:00.
    const EntpackErgebnis e =
        entpacken(tvdDatei({{255, 0x3B, 7, 151, 0}, {0, 0, 50, 45, 0}, {5, 220, 51, 46, 0}, kStart, {0, 1, 52, 47, 0}}));
    // The offset {5, 220} is 1500 minutes, so the second record lands 25 hours after the zero
    // point, on 1899-12-31 at 01:00. The next usable start record then sets a normal base again.
    ASSERT_TRUE(e.gueltig);
    EXPECT_EQ(dekodierterText(e.datensaetze), QByteArray("\t1899-12-30\t00:00\t50\t45\t+\r\n"
                                                         "\t1899-12-31\t01:00\t51\t46\t+\r\n"
                                                         "\t2007-11-19\t08:16\t52\t47\t+\r\n"));
    EXPECT_EQ(laufliste(e.laeufe, deutsch()), QStringLiteral("30.12.1899  00:00\t2\r\n"
                                                             "19.11.2007  08:15\t1\r\n"));
}

TEST(Entpacken, SpaeteresJahrUeber99IstDasJahrSelbst)
{
    // Only the first record is checked, so a later start record may carry any year byte.
    const EntpackErgebnis e = entpacken(tvdDatei({kStart, {254, 0x11, 150, 6, 30}, {0, 30, 50, 45, 0},
                                                  {255, 0xFC, 255, 23, 59}, {0, 1, 51, 46, 0}}));
    ASSERT_TRUE(e.gueltig);
    ASSERT_EQ(e.datensaetze.size(), 2u);
    // Year bytes above 99 get no century added: 150 stays the year 150, and 06:30 plus 30 minutes
    // gives 07:00. In the second run one minute after 23:59 on 31 December of year 255 carries
    // into year 256.
    EXPECT_EQ(e.datensaetze[0], Datensatz::plus(tag(150, 1, 1), minute(7, 0), 50, 45));
    EXPECT_EQ(e.datensaetze[1], Datensatz::plus(tag(256, 1, 1), minute(0, 0), 51, 46));
}

// A whole file and whether the decoder must accept it. Unlike StartFall it holds finished bytes,
// because some cases are about the length of the file and are not a multiple of five.
struct PruefFall {
    QByteArray datei;
    bool gueltig;
    const char *warum;
};

void PrintTo(const PruefFall &f, std::ostream *os)
{
    *os << f.warum;
}

class ErsterDatensatz : public ::testing::TestWithParam<PruefFall>
{
};

TEST_P(ErsterDatensatz, EntscheidetUeberDieGueltigkeit)
{
    const PruefFall &f = GetParam();
    const EntpackErgebnis e = entpacken(f.datei);
    EXPECT_EQ(e.gueltig, f.gueltig);
    // A rejected file must leave nothing behind that a caller could take for data: no records, no
    // runs and no direction flag.
    if (!f.gueltig) {
        EXPECT_TRUE(e.datensaetze.empty());
        EXPECT_TRUE(e.laeufe.empty());
        EXPECT_FALSE(e.bidirektional);
    }
}

// Adds one complete measurement so that the file has 10 bytes and passes the length test. Then
// only the start record under test can decide about validity.
QByteArray mitMessung(const Roh &start)
{
    return tvdDatei({start, {0, 1, 50, 45, 0}});
}

// The cases come in pairs on both sides of each limit: at least 8 bytes, byte 0 at least 254, byte
// 2 at most 99, byte 3 at most 151 and byte 4 at most 59. The limit for the hour is far above 23,
// so a valid file may still begin with a time that cannot exist;
// ErsterStartOhneUhrzeitZaehltAbDemNullpunkt covers what follows from that.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ErsterDatensatz,
    ::testing::Values(PruefFall{QByteArray(), false, "empty file"},
                      PruefFall{tvdDatei({kStart}), false, "one record"},
                      PruefFall{tvdDatei({kStart}) + QByteArray(2, '\0'), false, "7 bytes"},
                      PruefFall{tvdDatei({kStart}) + QByteArray(3, '\0'), true, "8 bytes"},
                      PruefFall{mitMessung({253, 0x3B, 7, 8, 15}), false, "byte 0 = 253"},
                      PruefFall{mitMessung({0, 5, 57, 49, 0}), false, "a measurement first"},
                      PruefFall{mitMessung({254, 0x3B, 7, 8, 15}), true, "byte 0 = 254"},
                      PruefFall{mitMessung({255, 0x3B, 99, 8, 15}), true, "byte 2 = 99"},
                      PruefFall{mitMessung({255, 0x3B, 100, 8, 15}), false, "byte 2 = 100"},
                      PruefFall{mitMessung({255, 0x3B, 7, 151, 15}), true, "byte 3 = 151"},
                      PruefFall{mitMessung({255, 0x3B, 7, 152, 15}), false, "byte 3 = 152"},
                      PruefFall{mitMessung({255, 0x3B, 7, 8, 59}), true, "byte 4 = 59"},
                      PruefFall{mitMessung({255, 0x3B, 7, 8, 60}), false, "byte 4 = 60"},
                      PruefFall{mitMessung({255, 0x00, 7, 8, 15}), true, "month and day bytes are not checked"}));

TEST(Entpacken, AchtByteDateiIstGueltigOhneZeilen)
{
    // The three added bytes are the beginning of a measurement, too short to be decoded. The
    // length must be passed to QByteArray, since the literal begins with a zero byte and would
    // otherwise count as empty.
    const EntpackErgebnis e = entpacken(tvdDatei({kStart}) + QByteArray("\0\x05\x39", 3));
    ASSERT_TRUE(e.gueltig);
    EXPECT_TRUE(e.datensaetze.empty());
    ASSERT_EQ(e.laeufe.size(), 1u);
    EXPECT_EQ(e.laeufe[0].anzahl, 0);
}

TEST(Entpacken, EndmarkeBeendetDieDaten)
{
    const Roh messung{0, 5, 57, 49, 0};
    // Each of these records would be visible if decoding went on: another row, another run, and a
    // "-" record that would set the bidirectional flag. The checks in the loop rule out all three.
    const QByteArray nachDemEnde = tvdDatei({{0, 6, 58, 48, 0}, {254, 0x11, 8, 0, 0}, {0, 1, 59, 47, 127}});

    // Four bytes 0x1A end the data, whatever the fifth byte and whatever follows.
    for (const uint8_t fuenftes : {uint8_t{0x1A}, uint8_t{0}, uint8_t{127}}) {
        const EntpackErgebnis e = entpacken(tvdDatei({kStart, messung, {0x1A, 0x1A, 0x1A, 0x1A, fuenftes}}) + nachDemEnde);
        EXPECT_EQ(dekodierterText(e.datensaetze), QByteArray("\t2007-11-19\t08:20\t57\t49\t+\r\n"));
        EXPECT_FALSE(e.bidirektional);
        ASSERT_EQ(e.laeufe.size(), 1u);
        EXPECT_EQ(e.laeufe[0].anzahl, 1);
    }

    // One byte off the pattern is an ordinary record: offset 0x1A1A = 6682 minutes.
    EXPECT_EQ(dekodiert(tvdDatei({kStart, {0x1A, 0x1A, 0x1A, 0x1B, 0x1A}, messung})),
              QByteArray("\t2007-11-23\t23:37\t26\t27\t+\r\n"
                         "\t2007-11-19\t08:20\t57\t49\t+\r\n"));
    // In both neighbouring cases the changed byte shows up in the result. Here it is byte 2, so
    // the first speed reads 27. In the next one it is byte 0, which makes the offset 0x1B1A = 6938
    // minutes, 256 more than before, and moves the time from 23:37 to 03:53 on the following day.
    EXPECT_EQ(dekodiert(tvdDatei({kStart, {0x1A, 0x1A, 0x1B, 0x1A, 0x1A}})),
              QByteArray("\t2007-11-23\t23:37\t27\t26\t+\r\n"));
    EXPECT_EQ(dekodiert(tvdDatei({kStart, {0x1B, 0x1A, 0x1A, 0x1A, 0x1A}})),
              QByteArray("\t2007-11-24\t03:53\t26\t26\t+\r\n"));
    // The device pads its memory with 0x1A: a start record directly before the
    // padding gives a run without lines.
    const EntpackErgebnis e = entpacken(tvdDatei({kStart, messung, kStart}) + QByteArray(10, '\x1A'));
    ASSERT_EQ(e.laeufe.size(), 2u);
    EXPECT_EQ(e.laeufe[1].anzahl, 0);
}

TEST(Entpacken, KurzerLetzterDatensatzWirdIgnoriert)
{
    const QByteArray ganz = tvdDatei({kStart, {0, 5, 57, 49, 0}});
    const QByteArray erwartet("\t2007-11-19\t08:20\t57\t49\t+\r\n");
    // The bytes left out are counted, but for padding with 0x1A.
    const std::pair<QByteArray, int> faelle[] = {
        {QByteArray("\0", 1), 1},          {QByteArray("\0\x06\x3A\x31", 4), 4}, {QByteArray("\xFF\x3B\x07\x09", 4), 4},
        {QByteArray("\x1A\x1A\x1A\x1A", 4), 0}, {QByteArray("\x00\x06\x3A", 3), 3}};
    // The remainders run from 1 to 4 bytes. One of them starts with 0xFF and would open a run if
    // it were complete, which is why the number of runs is checked as well as the text.
    for (const auto &[rest, ausgelassen] : faelle) {
        const EntpackErgebnis e = entpacken(ganz + rest);
        EXPECT_TRUE(e.gueltig);
        EXPECT_EQ(dekodierterText(e.datensaetze), erwartet) << rest.size() << " trailing bytes";
        EXPECT_EQ(e.laeufe.size(), 1u) << "a short start record opens no run";
        EXPECT_EQ(e.restBytes, ausgelassen) << rest.size() << " trailing bytes";
    }
    EXPECT_EQ(entpacken(ganz).restBytes, 0);
    // After the end mark nothing is a record, whole or not.
    EXPECT_EQ(entpacken(ganz + QByteArray(10, '\x1A') + QByteArray("\x01\x02", 2)).restBytes, 0);
}

TEST(Entpacken, RichtungUndBidirektionalesKennzeichen)
{
    const EntpackErgebnis plus = entpacken(tvdDatei({kStart, {0, 1, 50, 45, 0}, {0, 2, 51, 46, 126}, {0, 3, 52, 47, 128}}));
    EXPECT_FALSE(plus.bidirektional);
    // Byte 4 is 0, 126 and 128 in these records; none of them is 127, so neither a record nor the
    // file may count as "-".
    for (const Datensatz &d : plus.datensaetze)
        EXPECT_FALSE(d.istMinus());

    // One "-" record anywhere, even the last, makes the file bidirectional; its
    // byte 3 is not an exit speed.
    const EntpackErgebnis gemischt =
        entpacken(tvdDatei({kStart, {0, 1, 50, 45, 0}, {0, 2, 51, 46, 0}, {0, 3, 44, 200, 127}}));
    EXPECT_TRUE(gemischt.bidirektional);
    ASSERT_EQ(gemischt.datensaetze.size(), 3u);
    EXPECT_TRUE(gemischt.datensaetze[2].istMinus());
    // Splitting at the line feed leaves the carriage return at the end of the row, hence the "\r"
    // in the expected text. Byte 3 is 200 but must not appear.
    EXPECT_EQ(dekodierterText(gemischt.datensaetze).split('\n').at(2), QByteArray("\t2007-11-19\t08:18\t44\t\t-\r"));
}

TEST(Entpacken, DreiLaeufeMitIhrenAnzahlen)
{
    // The middle run is empty and has to keep its place in the list with count 0. The offsets 59,
    // 61 and 200 of the last run pass midnight, yet the records still count for the run that began
    // on 16 January.
    const QByteArray datei = tvdDatei({kStart, {0, 1, 50, 45, 0}, {0, 2, 51, 46, 127},
                                       {254, 0x5C, 7, 7, 5},  // 2007-12-05 07:05, no measurements
                                       {255, 0x01, 8, 23, 0}, // 2008-01-16 23:00
                                       {0, 59, 52, 47, 0}, {0, 61, 53, 48, 0}, {0, 200, 54, 49, 0}});
    const EntpackErgebnis e = entpacken(datei);
    ASSERT_EQ(e.laeufe.size(), 3u);
    EXPECT_EQ(laufliste(e.laeufe, deutsch()), QStringLiteral("19.11.2007  08:15\t2\r\n"
                                                             "05.12.2007  07:05\t0\r\n"
                                                             "16.01.2008  23:00\t3\r\n"));
    EXPECT_EQ(laufliste(e.laeufe, englisch()), QStringLiteral("11/19/2007  08:15\t2\r\n"
                                                              "12/5/2007  07:05\t0\r\n"
                                                              "1/16/2008  23:00\t3\r\n"));
    int summe = 0;
    for (const Messlauf &l : e.laeufe)
        summe += l.anzahl;
    // Every record belongs to exactly one run, so the counts must add up to the number of records.
    EXPECT_EQ(summe, static_cast<int>(e.datensaetze.size()));
}

TEST(Entpacken, DateiinformationDeutsch)
{
    const EntpackErgebnis e = entpacken(tvdDatei({kStart, {0, 1, 50, 45, 0}, {254, 0x5C, 7, 7, 5}}));
    // The dates follow the language argument and the headings come from the texts, so the two have
    // to be chosen to match. An empty run is listed here too.
    EXPECT_EQ(dateiinformation(e.laeufe, deutsch(), StartfensterTexte::anwenden(QStringLiteral("km/h"))),
              QStringLiteral("Messungen wurden gestartet:\r\n"
                             "am:               um:\tAnzahl der Datensätze:\r\n"
                             "19.11.2007  08:15\t1\r\n"
                             "05.12.2007  07:05\t0\r\n"));
}

using EntpackenEnglisch = test::EnglischTest;

TEST_F(EntpackenEnglisch, Dateiinformation)
{
    const EntpackErgebnis e = entpacken(tvdDatei({kStart, {0, 1, 50, 45, 0}, {254, 0x5C, 7, 7, 5}}));
    const StartfensterTexte texte = StartfensterTexte::anwenden(QStringLiteral("mph"));
    EXPECT_EQ(dateiinformation(e.laeufe, englisch(), texte), QStringLiteral("Measurement was started:\r\n"
                                                                           "on:               at:\tNumber of records:\r\n"
                                                                           "11/19/2007  08:15\t1\r\n"
                                                                           "12/5/2007  07:05\t0\r\n"));
    EXPECT_EQ(texte.infoTitel, QStringLiteral("File - Information"));
    EXPECT_EQ(texte.ungueltigText, QStringLiteral("This file has no TVD-format!"));
    EXPECT_EQ(texte.ungueltigTitel, QStringLiteral("File cannot be opened!"));
    EXPECT_EQ(texte.dateinameUnbenannt, QStringLiteral("Filename: Untitled"));
}

TEST(Entpacken, FortschrittSteigtBisHundert)
{
    // 1000 records, reported every 100.
    QByteArray datei = tvdDatei({kStart});
    // Together with the start record this makes 1000 records. The remainder of 200 keeps the
    // offset in byte 1 alone, and with byte 0 at zero none of them can be taken for a start record
    // or the end mark.
    for (int i = 0; i < 999; ++i)
        datei += tvdDatei({{0, static_cast<uint8_t>(i % 200), 50, 45, 0}});
    std::vector<int> werte;
    entpacken(datei, [&](int p) { werte.push_back(p); });
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(werte.front(), 0);
    EXPECT_EQ(werte.back(), 100);
    // The values need not rise strictly, as std::is_sorted accepts repeats. What counts is that
    // progress never goes back between the first 0 and the last 100.
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    EXPECT_GE(werte.size(), 10u);
}

}  // namespace
}  // namespace tvd

namespace tvd {
namespace {

using test::tvdDatei;

constexpr test::Roh kBeginn{255, 0x3B, 7, 8, 15};

// Files whose decoding takes every path: runs, both directions, order broken
// within a run and across runs, the end mark, a cut last record, too short.
std::vector<QByteArray> entpackfaelle()
{
    // One long run of 2500 measurements whose offset is simply i, so its times rise steadily. Byte
    // 0 reaches only 2499 / 256 = 9, far from the start marks and from 0x1A. Every seventh record
    // is a "-" one.
    QByteArray lang = tvdDatei({kBeginn});
    for (int i = 0; i < 2500; ++i)
        lang += tvdDatei({{static_cast<uint8_t>(i / 256), static_cast<uint8_t>(i % 256), static_cast<uint8_t>(i % 97),
                           static_cast<uint8_t>(i % 89), static_cast<uint8_t>(i % 7 == 0 ? 127 : 0)}});
    // The order cases turn on a single minute. The first run has a record at 08:20; a second run
    // from 08:00 puts offset 19 at 08:19, one minute back, and offset 20 at exactly 08:20. After
    // the start record with hour 99 the old base of 08:15 remains, so offset 4 gives 08:19 and
    // goes back as well.
    return {
        tvdDatei({kBeginn, {0, 1, 50, 45, 0}, {0, 2, 51, 46, 127}, {0, 2, 52, 47, 0}}),
        tvdDatei({kBeginn, {0, 5, 50, 45, 0}, {0, 4, 51, 46, 0}}),                     // back within a run
        tvdDatei({kBeginn, {0, 5, 50, 45, 0}, {255, 0x3B, 7, 8, 0}, {0, 19, 51, 46, 0}}),  // next run earlier
        tvdDatei({kBeginn, {0, 5, 50, 45, 0}, {255, 0x3B, 7, 8, 0}, {0, 20, 51, 46, 0}}),  // next run at the same minute
        tvdDatei({kBeginn, {0, 5, 50, 45, 0}, {254, 0x5C, 7, 7, 5}, {0, 0, 51, 46, 0}}),   // next run later
        tvdDatei({kBeginn, {0, 5, 50, 45, 0}, {255, 0x3B, 7, 99, 0}, {0, 4, 51, 46, 0}}),  // a start record without time
        tvdDatei({kBeginn, {0, 1, 50, 45, 0}, {0x1A, 0x1A, 0x1A, 0x1A, 0}, {0, 0, 51, 46, 0}}),
        tvdDatei({{255, 0x10, 255, 23, 59}, {253, 255, 1, 2, 0}, {0, 0, 3, 4, 127}}),       // year 255: before 1970
        tvdDatei({kBeginn, {0, 1, 50, 45, 0}}) + QByteArray("\0\x02\x33", 3),
        tvdDatei({kBeginn}).left(4) + QByteArray(4, '\0'),
        tvdDatei({kBeginn}) + QByteArray(3, '\0'),
        QByteArray("\0\0\0\0\0\0\0\0\0\0", 10),
        QByteArray(),
        lang,
        lang.left(lang.size() - 2),
    };
}

// Everything but the records.
void gleichBisAufDieDatensaetze(const EntpackErgebnis &e, const EntpackErgebnis &erwartet)
{
    EXPECT_EQ(e.gueltig, erwartet.gueltig);
    EXPECT_EQ(e.bidirektional, erwartet.bidirektional);
    EXPECT_EQ(e.nachDatumZeit, erwartet.nachDatumZeit);
    EXPECT_EQ(e.restBytes, erwartet.restBytes);
    // Guards the index in the loop below. A failure here leaves only this helper; the calling test
    // goes on with its next check.
    ASSERT_EQ(e.laeufe.size(), erwartet.laeufe.size());
    for (size_t i = 0; i < e.laeufe.size(); ++i) {
        EXPECT_EQ(e.laeufe[i].tag, erwartet.laeufe[i].tag);
        EXPECT_EQ(e.laeufe[i].minute, erwartet.laeufe[i].minute);
        EXPECT_EQ(e.laeufe[i].anzahl, erwartet.laeufe[i].anzahl);
    }
}

TEST(Entpacken, GelesenGleichtDemEntpackenDerBytes)
{
    for (const QByteArray &datei : entpackfaelle()) {
        const EntpackErgebnis erwartet = entpacken(datei);
        // The reader may deliver fewer bytes than announced (a file that shrank).
        for (const qsizetype angekuendigt : {datei.size(), datei.size() + 3, datei.size() + 1000}) {
            // The callback gets a buffer for the announced length and returns how many bytes it
            // really filled. Only those may be decoded: 1000 surplus bytes taken as zeros would
            // otherwise add up to 200 measurements.
            const EntpackErgebnis e = entpackenGelesen(angekuendigt, [&](char *ziel, qsizetype laenge) {
                EXPECT_EQ(laenge, angekuendigt);
                // Copying the whole file is within bounds because the announced size is never
                // smaller than the file.
                std::copy(datei.begin(), datei.end(), ziel);
                return datei.size();
            });
            SCOPED_TRACE(testing::Message() << datei.size() << " bytes, " << angekuendigt << " announced");
            EXPECT_EQ(e.datensaetze, erwartet.datensaetze);
            gleichBisAufDieDatensaetze(e, erwartet);
        }
    }
}

// Decoding in pieces, as the progress and the counting do, changes nothing.
TEST(Entpacken, StueckweiseGleichtDemGanzen)
{
    std::vector<QByteArray> faelle = entpackfaelle();
    // More than the counting reads at once, with runs across its borders.
    QByteArray gross = tvdDatei({kBeginn});
    // Gives 40000 measurements and five start records, 200025 bytes in all. The added starts come
    // at i = 8999, 17999, 26999 and 35999 and lower the month in byte 1 from 11 through 10 and 9
    // to 8, so later runs lie earlier and the order breaks between runs. The offset i / 60 goes on
    // growing across them.
    for (int i = 0; i < 40000; ++i) {
        if (i % 9000 == 8999)
            gross += tvdDatei({{255, static_cast<uint8_t>(0x3B - i / 9000), 7, 8, 15}});
        gross += tvdDatei({{static_cast<uint8_t>(i / 60 / 256), static_cast<uint8_t>(i / 60 % 256),
                            static_cast<uint8_t>(i % 251), static_cast<uint8_t>(i % 83),
                            static_cast<uint8_t>(i % 5 == 0 ? 127 : 0)}});
    }
    // A record out of order just where a piece begins: record k of the file
    // goes back within its run.
    const auto zurueckBei = [](int k) {
        // The start record is number 0 and the loop adds numbers 1 to k - 1 with offsets from 10
        // upwards, at most 173 for k = 16384, which still fits one byte. Record k then drops to
        // offset 0 and the last one rises again. A check that began afresh with each piece would
        // see 0 and 1 in order and miss the step back, so the last time must be carried over.
        QByteArray d = tvdDatei({kBeginn});
        for (int i = 1; i < k; ++i)
            d += tvdDatei({{0, static_cast<uint8_t>(10 + i / 100), 50, 45, 0}});
        return d + tvdDatei({{0, 0, 50, 45, 0}, {0, 1, 50, 45, 0}});
    };
    faelle.push_back(zurueckBei(100));
    faelle.push_back(zurueckBei(16384));
    faelle.push_back(gross);
    // Two cut tails after many pieces: one of padding alone, one that merely ends in 0x1A. The
    // count of left-out bytes has to agree with plain decoding for both.
    faelle.push_back(gross + QByteArray("\x1A\x1A", 2));
    faelle.push_back(gross + QByteArray("\x01\x1A", 2));
    for (const QByteArray &datei : faelle) {
        SCOPED_TRACE(testing::Message() << datei.size() << " bytes");
        const EntpackErgebnis erwartet = entpacken(datei);
        const EntpackErgebnis mitFortschritt = entpacken(datei, [](int) {});
        EXPECT_EQ(mitFortschritt.datensaetze, erwartet.datensaetze);
        gleichBisAufDieDatensaetze(mitFortschritt, erwartet);

        // The expected count is taken over all decoded records at once, as the measure for the
        // piecewise one.
        Zaehlung soll;
        soll.zaehlen(erwartet.datensaetze.data(), erwartet.datensaetze.size());
        for (const qsizetype angekuendigt : {datei.size(), datei.size() + 1000}) {
            Zaehlung z;
            // Read position kept across the calls of the reader, because the counting fetches the
            // file in several pieces.
            qsizetype gelesen = 0;
            const EntpackErgebnis e = entpackenZaehlen(
                angekuendigt,
                [&](char *ziel, qsizetype laenge) {
                    // Hands out at most what is left, so once the file is used up the reader
                    // returns 0. With 1000 bytes too many announced, the counting has to take this
                    // as the end of the data and not as an error.
                    const qsizetype n = std::min(laenge, datei.size() - gelesen);
                    std::copy(datei.begin() + gelesen, datei.begin() + gelesen + n, ziel);
                    gelesen += n;
                    return n;
                },
                z);
            // Counting keeps no records; their content goes into z alone, while runs and flags are
            // still returned.
            EXPECT_TRUE(e.datensaetze.empty());
            gleichBisAufDieDatensaetze(e, erwartet);
            EXPECT_EQ(z.n, soll.n);
            EXPECT_EQ(z.haeufigkeit(), soll.haeufigkeit());
            EXPECT_EQ(z.s1r, soll.s1r);
            EXPECT_EQ(z.s2r, soll.s2r);
            EXPECT_EQ(z.nr, soll.nr);
        }
    }
}

TEST(Entpacken, LesefehlerGibtUngueltig)
{
    const QByteArray datei = entpackfaelle().front();
    // A negative return value reports a read error, in contrast to a short count, which is
    // accepted.
    const EntpackErgebnis e = entpackenGelesen(datei.size(), [](char *, qsizetype) { return qsizetype{-1}; });
    EXPECT_FALSE(e.gueltig);
    EXPECT_TRUE(e.datensaetze.empty());
    // Counting, the error may come after the first piece.
    bool erstes = true;
    Zaehlung z;
    const EntpackErgebnis g = entpackenZaehlen(1'000'000, [&](char *ziel, qsizetype laenge) {
        // std::exchange returns the old value and stores false, so the first call passes and the
        // second one fails.
        if (!std::exchange(erstes, false)) 
            return qsizetype{-1};
        // Fills the piece with zeros before the file is laid over its beginning. Zeros decode as
        // ordinary measurements, whereas 0x1A would end the data and the failing second read might
        // never be asked for.
        std::fill(ziel, ziel + laenge, '\0');
        std::copy(datei.begin(), datei.end(), ziel);
        return laenge;
    }, z);
    EXPECT_FALSE(g.gueltig);
    // The first piece did contain a start record, but its run must not survive the later error.
    EXPECT_TRUE(g.laeufe.empty());
}

TEST(Entpacken, ReihenfolgeWieDieDerTabelle)
{
    for (const QByteArray &datei : entpackfaelle()) {
        const EntpackErgebnis e = entpacken(datei);
        // Computes the order independently from the finished records. Equal neighbours count as
        // ordered, and so does an empty list, which means nachDatumZeit has to be true for
        // rejected files and for files without measurements.
        const bool geordnet =
            std::is_sorted(e.datensaetze.begin(), e.datensaetze.end(),
                           [](const Datensatz &a, const Datensatz &b) { return a.zeitschluessel() < b.zeitschluessel(); });
        EXPECT_EQ(e.nachDatumZeit, geordnet) << datei.size() << " bytes";
    }
}

}  // namespace
}  // namespace tvd
