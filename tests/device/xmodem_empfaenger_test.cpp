/*
 * Drives the receiver's protocol logic without a port or a clock: the calls return the bytes to
 * send, the data to keep and a timer period, and the tests stand in for the timer by calling tick.
 * The main part is a table of transfers; a row lists the steps fed in, in order, and the answers,
 * blocks and counters expected after the last one. The helpers build a block from its running
 * index, so one index gives both the input and the data to expect. Smaller tests then cover the
 * record count, the timer period and a second start.
 */
#include "xmodem_empfaenger.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

using tvd::XModemEmpfaenger;
using Ende = XModemEmpfaenger::Ende;

namespace {

constexpr char kSoh = XModemEmpfaenger::kSoh;
constexpr char kEot = XModemEmpfaenger::kEot;
constexpr char kAck = XModemEmpfaenger::kAck;
constexpr char kNak = XModemEmpfaenger::kNak;
constexpr char kCan = XModemEmpfaenger::kCan;

// The data of a block depend on its running index, so a block in the wrong
// place shows up in the data.
QByteArray nutzdaten(int index)
{
    // 31 is odd, so 256 consecutive indices all give different data; only then does the pattern
    // repeat, and block 257 carries the data of block 1. The loop writes all 128 bytes, so the
    // buffer needs no initial value.
    QByteArray d(128, Qt::Uninitialized);
    for (int i = 0; i < 128; ++i)
        d[i] = static_cast<char>((index * 31 + i * 7) & 0xFF);
    return d;
}

// Block of running index (1, 2, ...), numbered as the sender numbers it.
QByteArray block(int index)
{
    // The number on the line has eight bits and wraps: index 255 is sent as 255 and 0, index 256
    // as 0 and 255, index 257 as 1 and 254.
    const auto nummer = static_cast<unsigned char>(index & 0xFF);
    QByteArray b;
    b.append(kSoh);
    b.append(static_cast<char>(nummer));
    b.append(static_cast<char>(255 - nummer));
    const QByteArray d = nutzdaten(index);
    b.append(d);
    // The checksum covers the 128 data bytes, not the three header bytes, and keeps the low eight
    // bits. Block 1 adds up to 60864 and ends in 0xC0, block 2 to 64832 and ends in 0x40.
    unsigned sum = 0;
    for (char c : d)
        sum += static_cast<unsigned char>(c);
    b.append(static_cast<char>(sum & 0xFF));
    return b;
}

QByteArray eot()
{
    return QByteArray(1, kEot);
}

QByteArray mitFalscherSumme(int index)
{
    QByteArray b = block(index);
    // Offset 131 is the checksum, after 3 header bytes and 128 data bytes. Adding one changes it
    // even at 0xFF, where it wraps to 0, so header and data stay valid and only the sum is wrong.
    b[131] = static_cast<char>(b[131] + 1);
    return b;
}

QByteArray bloecke(int von, int bis)
{
    // Both ends are included, and the result is empty when bis is below von. The blocks form one
    // chunk, so a single empfangen call has to take them all.
    QByteArray b;
    for (int i = von; i <= bis; ++i)
        b += block(i);
    return b;
}

// Steps without a payload. The test turns them into calls of tick, abbrechen and schreibfehler,
// while a QByteArray step goes to empfangen.
struct Tick {};
struct Abbruch {};
struct Schreibfehler {};
using Schritt = std::variant<QByteArray, Tick, Abbruch, Schreibfehler>;

// The bytes one at a time, as a slow line delivers them.
std::vector<Schritt> byteweise(const QByteArray &bytes)
{
    std::vector<Schritt> s;
    for (char c : bytes)
        s.push_back(QByteArray(1, c));
    return s;
}

std::vector<Schritt> ticks(int n)
{
    // n must not be negative, since the cast would turn it into a huge size.
    return std::vector<Schritt>(static_cast<size_t>(n), Tick{});
}

std::vector<Schritt> verketten(std::initializer_list<std::vector<Schritt>> teile)
{
    // Lets a row mix ready-made step lists such as ticks(10) with braced single steps, which a
    // plain initializer list cannot splice in.
    std::vector<Schritt> s;
    for (const auto &t : teile)
        s.insert(s.end(), t.begin(), t.end());
    return s;
}

QByteArray b(std::initializer_list<char> bytes)
{
    // The explicit size keeps zero bytes, at which a constructor taking a C string would stop.
    return QByteArray(bytes.begin(), static_cast<qsizetype>(bytes.size()));
}

QByteArray mal(char c, int n)
{
    return QByteArray(n, c);
}

// One row of the table. The counters and the end state are compared once, after the last step, so
// a row that is to check a state in between has to stop there.
struct Fall {
    std::string name;
    std::vector<Schritt> schritte;
    QByteArray gesendet;         // everything the receiver sent, the first NAK included
    std::vector<int> angenommen; // running indices of the blocks whose data are kept
    Ende ende;
    // Failed attempts in a row, which an accepted block sets back to 0, while the total below
    // keeps growing: nine ticks, a block and nine more ticks leave 9 here and 18 there.
    int wiederholung;
    int wiederholungenGesamt;
    int timerMs;                 // period asked for last
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Fall; without it
// a failing row would be printed as raw bytes.
void PrintTo(const Fall &f, std::ostream *os)
{
    *os << f.name;
}

// Reading a row: for EinBlockUndEot the start sends NAK, block 1 gets ACK, the first EOT NAK and
// the second ACK. In the row with ten ticks, the start and the ticks give eleven NAKs, and the
// tenth tick adds two CANs. An EOT that turns out to be noise counts as a failed attempt of its
// own, so EotAnStelleDesSohIstEinFehlversuch has one tick but a total of 2.
const std::vector<Fall> &faelle()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static const std::vector<Fall> f = {
        {"EotAllein", {eot(), eot()}, b({kNak, kNak, kAck}), {}, Ende::Eot, 0, 0, 1000},
        {"EinBlockUndEot", {block(1), eot(), eot()}, b({kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 0, 1000},
        {"DritterNakNachZwanzigSekundenGibtZweiWiederholungen",
         verketten({ticks(2), {block(1), block(2), eot(), eot()}}),
         mal(kNak, 3) + b({kAck, kAck, kNak, kAck}), {1, 2}, Ende::Eot, 0, 2, 1000},
        // A lone 0x04 is answered with NAK: only a repeated EOT, or a silent
        // period after it, ends the transfer.
        {"EinzelnesEotEndetNachEinerStillenPeriode", {block(1), eot(), Tick{}},
         b({kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 0, 1000},
        {"EotAnStelleDesSohIstEinFehlversuch",
         {block(1), eot() + block(2).mid(1), Tick{}, block(2), eot(), eot()},
         b({kNak, kAck, kNak, kNak, kAck, kNak, kAck}), {1, 2}, Ende::Eot, 0, 2, 1000},
        {"EotAnStelleDesSohByteweise",
         verketten({{block(1)}, byteweise(eot() + block(2).mid(1)), {Tick{}, block(2), eot(), eot()}}),
         b({kNak, kAck, kNak, kNak, kAck, kNak, kAck}), {1, 2}, Ende::Eot, 0, 2, 1000},
        {"StoerbyteVorBlocknummerVierDieWieEotAussieht",
         verketten({{bloecke(1, 3)}, byteweise(QByteArray("x") + block(4).mid(1)), {Tick{}, block(4), eot(), eot()}}),
         b({kNak}) + mal(kAck, 3) + b({kNak, kAck, kNak, kAck}), {1, 2, 3, 4}, Ende::Eot, 0, 1, 1000},
        {"ZweiStoerEotsHintereinanderSindKeinEnde",
         {block(1), eot(), QByteArray(1, '\x7f'), Tick{}, eot(), block(2), eot(), eot()},
         b({kNak, kAck, kNak, kNak, kNak, kAck, kNak, kAck}), {1, 2}, Ende::Eot, 0, 3, 1000},
        {"SchreibfehlerBrichtDenSenderAb", {block(1), block(2), Schreibfehler{}, block(3), Tick{}},
         b({kNak, kAck, kAck, kCan, kCan}), {1, 2}, Ende::Schreibfehler, 0, 0, 1000},
        // Giving up cancels the sender, too.
        {"AbwesenderSenderGibtNachElfNaksAuf", ticks(10), mal(kNak, 11) + mal(kCan, 2), {}, Ende::ZuVieleFehler, 10, 10, 10000},
        {"NeunStilleZeitenBeendenNochNicht", ticks(9), mal(kNak, 10), {}, Ende::Keins, 9, 9, 10000},
        {"AbbruchVorDemErstenBlock", {Abbruch{}}, b({kNak, kCan, kCan}), {}, Ende::Abbruch, 0, 0, 10000},
        {"AbbruchBehaeltAngenommeneBloecke", {block(1), Abbruch{}, block(2)}, b({kNak, kAck, kCan, kCan}), {1}, Ende::Abbruch, 0, 0, 1000},
        {"FalschePruefsummeSofortNakOhneZaehlen",
         {mitFalscherSumme(1), block(1), eot(), eot()},
         b({kNak, kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 0, 1000},
        {"FalscheBlocknummerNakErstBeimTick",
         {block(2), Tick{}, block(1), eot(), eot()},
         b({kNak, kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 1, 1000},
        {"FalschesKomplementNakErstBeimTick",
         [] { QByteArray b = block(1); b[2] = 0; return std::vector<Schritt>{b, Tick{}}; }(),
         mal(kNak, 2), {}, Ende::Keins, 1, 1, 1000},
        {"BytesWaehrendDesWartensAufDenTickBeginnenDenNaechstenVersuch",
         {block(3), block(1), Tick{}, eot(), eot()},
         b({kNak, kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 1, 1000},
        // A sender that missed our ACK sends the block again: standard receivers
        // acknowledge the repeat and drop its data instead of refusing it.
        {"WiederholterBlockWirdBestaetigtUndVerworfenStattAbgelehnt",
         {block(1), block(1), block(2), eot(), eot()},
         b({kNak}) + mal(kAck, 3) + b({kNak, kAck}), {1, 2}, Ende::Eot, 0, 0, 1000},
        {"WiederholterBlockMitFalscherPruefsummeZaehltAlsFehlversuch",
         {block(1), mitFalscherSumme(1), Tick{}},
         b({kNak, kAck, kNak}), {1}, Ende::Keins, 1, 1, 1000},
        {"BlockNullVorDemErstenBlockIstKeineWiederholung",
         {block(0), Tick{}}, mal(kNak, 2), {}, Ende::Keins, 1, 1, 1000},
        {"WiederholterBlock255NachUeberlauf",
         {bloecke(1, 255), block(255), block(256), eot(), eot()},
         b({kNak}) + mal(kAck, 257) + b({kNak, kAck}), [] { std::vector<int> v; for (int i = 1; i <= 256; ++i) v.push_back(i); return v; }(),
         Ende::Eot, 0, 0, 1000},
        {"BlocknummernLaufenUeber255NachNull",
         {bloecke(1, 258), eot(), eot()},
         b({kNak}) + mal(kAck, 258) + b({kNak, kAck}), [] { std::vector<int> v; for (int i = 1; i <= 258; ++i) v.push_back(i); return v; }(),
         Ende::Eot, 0, 0, 1000},
        {"KurzerBlockNakBeimTick",
         {block(1).left(100), Tick{}, block(1), eot(), eot()},
         b({kNak, kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 1, 1000},
        {"BlockInEinzelnenBytes",
         [] { std::vector<Schritt> s; for (char c : block(1)) s.push_back(QByteArray(1, c)); return s; }(),
         b({kNak, kAck}), {1}, Ende::Keins, 0, 0, 1000},
        {"ZweiBloeckeInEinemStueck", {block(1) + block(2)}, b({kNak, kAck, kAck}), {1, 2}, Ende::Keins, 0, 0, 1000},
        // Noise is dropped with everything that follows it until the tick,
        // which asks for the block again.
        {"LeitungsrauschenBisZumTickVerworfenDannNak",
         {QByteArray("\xff\x00x", 3), block(1), Tick{}, block(1), eot(), eot()},
         b({kNak, kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 1, 1000},
        {"RauschenVorDemBlockVerwirftDenGanzenEingang",
         {QByteArray("x") + block(1), block(1), Tick{}, block(1), eot(), eot()},
         b({kNak, kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 1, 1000},
        // A silent line gets a NAK per period: a sender whose EOT or whose
        // ACK was lost repeats on it.
        {"StilleLeitungNachErstemBlockFragtMitNakNach",
         verketten({{block(1)}, ticks(10)}), b({kNak, kAck}) + mal(kNak, 10) + mal(kCan, 2), {1}, Ende::ZuVieleFehler, 10, 10, 1000},
        {"VerlorenesEotWirdNachEinerStillenPeriodeWiederholt",
         {block(1), Tick{}, eot(), eot()}, b({kNak, kAck, kNak, kNak, kAck}), {1}, Ende::Eot, 1, 1, 1000},
        {"AngenommenerBlockSetztDieWiederholungZurueck",
         verketten({{block(1)}, ticks(9), {block(2)}, ticks(9)}),
         b({kNak, kAck}) + mal(kNak, 9) + b({kAck}) + mal(kNak, 9), {1, 2}, Ende::Keins, 9, 18, 1000},
        {"BytesNachEotWerdenIgnoriert",
         {block(1), eot(), eot() + block(2), block(2), Tick{}},
         b({kNak, kAck, kNak, kAck}), {1}, Ende::Eot, 0, 0, 1000},
    };
    return f;
}

class XModemEmpfaengerFall : public testing::TestWithParam<Fall> {};

TEST_P(XModemEmpfaengerFall, Ablauf)
{
    const Fall &f = GetParam();
    XModemEmpfaenger e;
    auto a = e.starten();
    EXPECT_EQ(a.timerMs, 10000);
    // The start already sends the first NAK, so its output opens the sequence that the row
    // expects.
    QByteArray gesendet = a.senden;
    QByteArray daten = a.daten;
    for (const Schritt &s : f.schritte) {
        if (const auto *bytes = std::get_if<QByteArray>(&s))
            a = e.empfangen(*bytes);
        else if (std::holds_alternative<Tick>(s))
            a = e.tick();
        else if (std::holds_alternative<Abbruch>(s))
            a = e.abbrechen();
        else
            a = e.schreibfehler();
        // The answers are joined over all steps, so a row fixes their order but not the step that
        // gave each one. Steps after the end of a transfer run as well, and must add nothing.
        gesendet += a.senden;
        daten += a.daten;
    }
    QByteArray erwartet;
    for (int i : f.angenommen)
        erwartet += nutzdaten(i);

    // Hex pairs keep control bytes readable in a failure message.
    EXPECT_EQ(gesendet.toHex(' '), f.gesendet.toHex(' '));
    EXPECT_EQ(daten, erwartet);
    EXPECT_EQ(e.bloecke(), static_cast<int>(f.angenommen.size()));
    EXPECT_EQ(e.ende(), f.ende);
    EXPECT_EQ(e.beendet(), f.ende != Ende::Keins);
    EXPECT_EQ(e.wiederholung(), f.wiederholung);
    EXPECT_EQ(e.wiederholungenGesamt(), f.wiederholungenGesamt);
    EXPECT_EQ(e.timerPeriodeMs(), f.timerMs);
}

// The row names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, XModemEmpfaengerFall, testing::ValuesIn(faelle()),
                         [](const testing::TestParamInfo<Fall> &i) { return i.param.name; });

TEST(XModemEmpfaenger, DatensaetzeNachBloecken)
{
    // The expected count is blocks * 128 / 5, rounded to the nearest whole number: one block gives
    // 25.6 and so 26, two give 51.2 and so 51, and 782 give 20019.2 and so 20019.
    const std::vector<std::pair<int, int>> tabelle = {{0, 0}, {1, 26}, {2, 51}, {3, 77}, {4, 102}, {5, 128}, {10, 256}, {782, 20019}};
    XModemEmpfaenger e;
    e.starten();
    int n = 0;
    for (const auto &[bloecke, datensaetze] : tabelle) {
        // n carries over from row to row and only the blocks still lacking are sent, so the table
        // has to be in ascending order.
        for (; n < bloecke; ++n)
            e.empfangen(block(n + 1));
        ASSERT_EQ(e.bloecke(), bloecke);
        EXPECT_EQ(e.datensaetze(), datensaetze) << bloecke << " blocks";
    }
}

TEST(XModemEmpfaenger, TimerErstWartenDannEineSekundeJeVersuch)
{
    // A period of 0 means that the running timer is left alone. Getting 1000 again while the
    // period is already 1000 restarts it, so the second is counted from the first byte of each
    // attempt.
    XModemEmpfaenger e;
    EXPECT_EQ(e.starten().timerMs, 10000);
    EXPECT_EQ(e.tick().timerMs, 0);                       // the period stays
    EXPECT_EQ(e.empfangen(block(1).left(1)).timerMs, 1000); // first byte of an attempt restarts it
    EXPECT_EQ(e.empfangen(block(1).mid(1)).timerMs, 0);     // the rest of the same block does not
    EXPECT_EQ(e.empfangen(block(2).left(1)).timerMs, 1000); // the next attempt does
}

TEST(XModemEmpfaenger, NeuerStartSetztAllesZurueck)
{
    XModemEmpfaenger e;
    e.starten();
    // One accepted block, one failed attempt and an abort give the second start something to clear
    // in every value checked below.
    e.empfangen(block(1));
    e.tick();
    e.abbrechen();
    const auto a = e.starten();
    EXPECT_EQ(a.senden, QByteArray(1, kNak));
    EXPECT_FALSE(e.beendet());
    EXPECT_EQ(e.bloecke(), 0);
    EXPECT_EQ(e.wiederholungenGesamt(), 0);
    // Block 1 must come back with its data; had the earlier transfer been remembered, it would
    // pass for a repeat and its data would be dropped.
    EXPECT_EQ(e.empfangen(block(1)).daten, nutzdaten(1));
}

}  // namespace
