/*
 * Tests the display on its own, with no line and no event loop: bytes go in through empfangen(),
 * and the returned list of Sendung entries holds the reply bytes, the pause before them and their
 * occasion. The display reads a stream, so its state carries over from call to call and a command
 * may be split anywhere. One group of tests covers the right replies, the checks on values and the
 * clearing in two steps. The other switches on faults through a Fehlverhalten given at
 * construction, and checks that they hit the chosen step and leave the others as they were.
 */
#include "radargeraet.h"

#include <gtest/gtest.h>

#include <random>

// Printed by GoogleTest in failure messages: the bytes, not their addresses.
void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toPercentEncoding(" .:?").toStdString() << '"';
}

namespace tvd {
namespace {

// Ten bytes 0x1A close a dump, also that of an empty memory.
const QByteArray kEnde(10, '\x1A');

// Everything the display sends for these bytes, pauses left out.
QByteArray gesendet(const std::vector<Sendung> &sendungen)
{
    QByteArray b;
    for (const Sendung &s : sendungen)
        b += s.bytes;
    return b;
}

// Byte i is i * 7 mod 251, so 251 bytes in a row all differ: the data starts 0, 7, 14 and wraps
// for the first time at byte 36 (252 mod 251 = 1). A byte that is lost or moved therefore shows in
// a comparison.
QByteArray speicherMit(qsizetype datensaetze)
{
    QByteArray s;
    for (qsizetype i = 0; i < datensaetze * 5; ++i)
        s += static_cast<char>(i * 7 % 251);
    return s;
}

struct BefehlFall {
    const char *name;
    QByteArray gesendet;
    QByteArray antwort;
};

class RadargeraetBefehl : public testing::TestWithParam<BefehlFall> {};

// A command has no terminator; its letters fix its length, as with su and its three digits. The
// replies to the s commands repeat the command in capitals and then give the value set or OK.
TEST_P(RadargeraetBefehl, AntwortetByteFuerByteWieVerlangt)
{
    Radargeraet g(speicherMit(1000));
    EXPECT_EQ(gesendet(g.empfangen(GetParam().gesendet)), GetParam().antwort);
}

// The case name becomes part of the test name, so it must be unique and free of blanks and
// punctuation. The case Datum takes 29.02.26 although 2026 has no such day: the date is not held
// against a calendar.
INSTANTIATE_TEST_SUITE_P(
    Befehle, RadargeraetBefehl,
    testing::Values(BefehlFall{"Verbindung", "n", "N OK\r\n"},
                    // 1000 records are hex 3E8, in capitals.
                    BefehlFall{"Anzahl", "a", "HEX0003E8\r\n"},
                    BefehlFall{"Loeschen", "ll", "L?\r\nOK\r\n"},
                    BefehlFall{"Uhrzeit", "st0907", "ST09:07\r\n09:07\r\n"},
                    BefehlFall{"Mitternacht", "st0000", "ST00:00\r\n00:00\r\n"},
                    BefehlFall{"Datum", "sd290226", "SD29.02.26\r\n29.02.26\r\n"},
                    BefehlFall{"UntereSchwelle", "su005", "SU005\r\nOK\r\n"},
                    BefehlFall{"ObereSchwelle", "so200", "SO200\r\nOK\r\n"},
                    BefehlFall{"Blinkend", "sb14", "SB14\r\nOK\r\n"},
                    BefehlFall{"NichtBlinkend", "sb00", "SB00\r\nOK\r\n"},
                    BefehlFall{"Bidirektional", "sn1", "SN1\r\nOK\r\n"},
                    BefehlFall{"EineRichtung", "sn0", "SN0\r\nOK\r\n"},
                    BefehlFall{"HelligkeitAuto", "sh0", "SH0\r\nOK\r\n"},
                    BefehlFall{"Helligkeit75", "sh3", "SH3\r\nOK\r\n"},
                    BefehlFall{"Helligkeit100", "sh4", "SH4\r\nOK\r\n"}),
    [](const testing::TestParamInfo<BefehlFall> &i) { return std::string(i.param.name); });

// The whole exchange as the program sends it, the dump in the middle.
const QByteArray kAustausch = QByteArray("nna\x15ll") + "a\x15" + "st1234sd050326su030so200sb00sn1sh4";

// The replies to kAustausch: n twice, the count as six capital hex digits, the dump with its end
// mark, the clearing in two replies, and then count and dump once more, now 0 and the end mark
// alone. The settings follow. 37 records give HEX000025.
QByteArray austauschAntworten(const QByteArray &speicher)
{
    return "N OK\r\nN OK\r\nHEX" + QByteArray::number(speicher.size() / 5, 16).toUpper().rightJustified(6, '0')
           + "\r\n" + speicher + kEnde + "L?\r\nOK\r\nHEX000000\r\n" + kEnde
           + "ST12:34\r\n12:34\r\nSD05.03.26\r\n05.03.26\r\nSU030\r\nOK\r\nSO200\r\nOK\r\nSB00\r\nOK\r\n"
             "SN1\r\nOK\r\nSH4\r\nOK\r\n";
}

// The values are kept as they were sent, with leading zeros, while time and date get their
// separators.
const QByteArray kEinstellungenNachAustausch = "time=12:34\ndate=05.03.26\nlower=030\nupper=200\nblink=00\n"
                                               "bidirectional=1\nbrightness=4\ncleared=yes\n";

// How the bytes are cut into calls must not matter: the same 42 bytes go in at once, one by one
// and in random pieces, and the same replies and settings must come out.
TEST(Radargeraet, LiestEinenBytestromGleichWieDieLeitungIhnTeilt)
{
    const QByteArray speicher = speicherMit(37);
    Radargeraet ganz(speicher);
    EXPECT_EQ(gesendet(ganz.empfangen(kAustausch)), austauschAntworten(speicher));
    EXPECT_EQ(ganz.einstellungen().alsText(), kEinstellungenNachAustausch);

    Radargeraet einzeln(speicher);
    QByteArray b;
    for (char c : kAustausch)
        b += gesendet(einzeln.empfangen(QByteArray(1, c)));
    EXPECT_EQ(b, austauschAntworten(speicher));
    EXPECT_EQ(einzeln.einstellungen().alsText(), kEinstellungenNachAustausch);

    // The fixed seed cuts the 20 rounds alike on every run, so a failing round can be repeated.
    std::mt19937 zufall(5);
    for (int runde = 0; runde < 20; ++runde) {
        Radargeraet g(speicher);
        QByteArray antworten;
        for (qsizetype i = 0; i < kAustausch.size();) {
            // Pieces of 1 to 5 bytes, the last cut down to what is left, since sliced() must not
            // reach past the end.
            const qsizetype n = std::min<qsizetype>(kAustausch.size() - i, zufall() % 5 + 1);
            antworten += gesendet(g.empfangen(kAustausch.sliced(i, n)));
            i += n;
        }
        EXPECT_EQ(antworten, austauschAntworten(speicher)) << "round " << runde;
    }
}

// The count is rounded down: 4 bytes are no record, 9 bytes are one. The dump still sends the odd
// bytes at the end. The last row, 5 * 0xABCDE = 3518550 bytes, checks the capitals and the leading
// zero.
TEST(Radargeraet, AnzahlIstSpeicherlaengeDurchFuenf)
{
    for (const auto &[laenge, antwort] : std::vector<std::pair<qsizetype, QByteArray>>{
             {0, "HEX000000\r\n"},
             {4, "HEX000000\r\n"},
             {9, "HEX000001\r\n"},
             {5 * 0xABCDE, "HEX0ABCDE\r\n"},
         }) {
        Radargeraet g(QByteArray(laenge, '\x01'));
        EXPECT_EQ(gesendet(g.empfangen("a")), antwort) << laenge;
        EXPECT_EQ(gesendet(g.empfangen("\x15")), QByteArray(laenge, '\x01') + kEnde) << laenge;
    }
}

// The first l just asks, and the records go with the second. The question stays open between
// calls, so the two may come apart from each other.
TEST(Radargeraet, LoeschenLeertDenSpeicherErstNachDemZweitenL)
{
    Radargeraet g(speicherMit(3));
    EXPECT_EQ(gesendet(g.empfangen("l")), "L?\r\n");
    EXPECT_EQ(g.datensaetze(), 3) << "a lone l clears nothing";
    EXPECT_FALSE(g.einstellungen().geloescht);

    // Anything but the second l calls the clearing off and is itself heard.
    EXPECT_EQ(gesendet(g.empfangen("a")), "HEX000003\r\n");
    EXPECT_EQ(gesendet(g.empfangen("l")), "L?\r\n");
    EXPECT_EQ(gesendet(g.empfangen("l")), "OK\r\n");
    EXPECT_TRUE(g.einstellungen().geloescht);
    EXPECT_EQ(gesendet(g.empfangen("a")), "HEX000000\r\n");
    // An empty memory still gives a dump, a single entry with the end mark, and that entry counts
    // as a complete dump.
    const std::vector<Sendung> abzug = g.empfangen("\x15");
    EXPECT_EQ(gesendet(abzug), kEnde);
    ASSERT_EQ(abzug.size(), 1u);
    EXPECT_EQ(abzug.back().anlass, Sendung::Anlass::AbzugVollstaendig);
}

struct UngueltigFall {
    const char *name;
    QByteArray gesendet;
    QByteArray antwort;  // of the bytes after the fault
};

class RadargeraetUngueltig : public testing::TestWithParam<UngueltigFall> {};

// Nothing is set by a fault, and the command after it is still heard.
TEST_P(RadargeraetUngueltig, UebergehtDenFehlerUndHoertDenNaechstenBefehl)
{
    Radargeraet g(speicherMit(2));
    EXPECT_EQ(gesendet(g.empfangen(GetParam().gesendet)), GetParam().antwort);
    // Compared with settings that were never touched, so a value left behind by a rejected command
    // would show.
    EXPECT_EQ(g.einstellungen().alsText(), Geraeteeinstellungen().alsText());
    EXPECT_EQ(g.datensaetze(), 2);
}

// There are two kinds of fault. A character that does not fit breaks the command off at once and
// is then read afresh, so the n in st12n is answered. A value of full length that is not allowed
// is read to its end and dropped, so st2400 takes its four digits and the n behind it stands
// alone. The length 9 in the first case is needed because of the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Fehler, RadargeraetUngueltig,
    testing::Values(UngueltigFall{"ZeilenendenUndFremdeBuchstaben", QByteArray("\r\nxyz?N\0n", 9), "N OK\r\n"},
                    UngueltigFall{"SOhneBekanntenZweitenBuchstaben", "sxn", "N OK\r\n"},
                    UngueltigFall{"SVorBefehl", "sa", "HEX000002\r\n"},
                    UngueltigFall{"UhrzeitAbgebrochen", "st12n", "N OK\r\n"},
                    UngueltigFall{"SchwelleAbgebrochen", "su0 a", "HEX000002\r\n"},
                    UngueltigFall{"StundeZuGross", "st2400n", "N OK\r\n"},
                    UngueltigFall{"MinuteZuGross", "st1260n", "N OK\r\n"},
                    UngueltigFall{"TagNull", "sd000126n", "N OK\r\n"},
                    UngueltigFall{"MonatDreizehn", "sd011326n", "N OK\r\n"},
                    UngueltigFall{"BlinkmodusFremd", "sb15n", "N OK\r\n"},
                    UngueltigFall{"BidirektionalFremd", "sn2n", "N OK\r\n"},
                    UngueltigFall{"HelligkeitFremd", "sh1n", "N OK\r\n"},
                    UngueltigFall{"LoeschenNichtBestaetigt", "la", "L?\r\nHEX000002\r\n"}),
    [](const testing::TestParamInfo<UngueltigFall> &i) { return std::string(i.param.name); });

TEST(Radargeraet, UnbestaetigtesLoeschenLaesstDenFolgendenBefehlWirken)
{
    Radargeraet g(speicherMit(2));
    // The s calls off the clearing that l asked for and also begins sn1, so it must not be
    // swallowed.
    g.empfangen("lsn1");
    EXPECT_EQ(g.einstellungen().bidirektional, QStringLiteral("1"));
    EXPECT_FALSE(g.einstellungen().geloescht);
}

// Every step with the command that reaches it and its right reply.
struct Schritt {
    // The short name under which a fault is set. The bytes in gesendet differ from it where digits
    // or the second l follow.
    const char *befehl;
    QByteArray gesendet;
    QByteArray antwort;
};

// The replies hold for a fresh device with two records. The order matters, because
// geraetebefehle() is compared with it below. The dump is not in this list, as it has no such
// name.
const std::vector<Schritt> &alleSchritte()
{
    static const std::vector<Schritt> s = {
        {"n", "n", "N OK\r\n"},
        {"a", "a", "HEX000002\r\n"},
        {"l", "ll", "L?\r\nOK\r\n"},
        {"st", "st2359", "ST23:59\r\n23:59\r\n"},
        {"sd", "sd311299", "SD31.12.99\r\n31.12.99\r\n"},
        {"su", "su030", "SU030\r\nOK\r\n"},
        {"so", "so120", "SO120\r\nOK\r\n"},
        {"sb", "sb14", "SB14\r\nOK\r\n"},
        {"sn", "sn0", "SN0\r\nOK\r\n"},
        {"sh", "sh3", "SH3\r\nOK\r\n"},
    };
    return s;
}

// The tests below dereference the result of geraeteschrittAusBefehl() unchecked, so a name it does
// not know has to fail here.
TEST(RadargeraetFehlverhalten, AlleSchritteHabenIhrenBefehlsnamen)
{
    QStringList namen;
    for (const Schritt &s : alleSchritte()) {
        EXPECT_TRUE(geraeteschrittAusBefehl(QLatin1String(s.befehl)).has_value()) << s.befehl;
        namen.append(QLatin1String(s.befehl));
    }
    EXPECT_EQ(geraetebefehle(), namen);
    EXPECT_FALSE(geraeteschrittAusBefehl(QStringLiteral("x")).has_value());
    // Names are case-sensitive: n is known, N is not.
    EXPECT_FALSE(geraeteschrittAusBefehl(QStringLiteral("N")).has_value());
}

// A wrong reply keeps the length of the right one, so a reader that waits for that many bytes gets
// them and has to notice the content.
TEST(RadargeraetFehlverhalten, FalscheAntwortHatDieRichtigeLaengeUndWirktDoch)
{
    for (const Schritt &s : alleSchritte()) {
        SCOPED_TRACE(s.befehl);
        Fehlverhalten f;
        f.falsch = {*geraeteschrittAusBefehl(QLatin1String(s.befehl))};
        Radargeraet g(speicherMit(2), f);
        const QByteArray antwort = gesendet(g.empfangen(s.gesendet));
        EXPECT_EQ(antwort.size(), s.antwort.size());
        EXPECT_NE(antwort, s.antwort);
        // Also not the other reply a step accepts, and not even its first letters.
        EXPECT_NE(antwort.left(2), s.antwort.left(2));
        // Only that step: the next one answers right.
        EXPECT_EQ(gesendet(g.empfangen(s.befehl == QByteArray("n") ? "a" : "n")),
                  s.befehl == QByteArray("n") ? "HEX000002\r\n" : "N OK\r\n");
    }
}

TEST(RadargeraetFehlverhalten, StummerSchrittAntwortetNichtUndWirktDoch)
{
    for (const Schritt &s : alleSchritte()) {
        SCOPED_TRACE(s.befehl);
        Fehlverhalten f;
        f.stumm = {*geraeteschrittAusBefehl(QLatin1String(s.befehl))};
        Radargeraet g(speicherMit(2), f);
        EXPECT_EQ(gesendet(g.empfangen(s.gesendet)), QByteArray());
        EXPECT_EQ(gesendet(g.empfangen(s.befehl == QByteArray("n") ? "a" : "n")),
                  s.befehl == QByteArray("n") ? "HEX000002\r\n" : "N OK\r\n");
    }
    // The silence covers the reply alone: ll still empties the memory and st0815 still sets the
    // time.
    Fehlverhalten f;
    f.stumm = {Geraeteschritt::Loeschen, Geraeteschritt::Uhrzeit};
    Radargeraet g(speicherMit(2), f);
    g.empfangen("llst0815");
    EXPECT_EQ(g.datensaetze(), 0);
    EXPECT_EQ(g.einstellungen().uhrzeit, QStringLiteral("08:15"));
}

TEST(RadargeraetFehlverhalten, ZuLangeUndErsetzteAntwortNurBeiIhremSchritt)
{
    for (const Schritt &s : alleSchritte()) {
        SCOPED_TRACE(s.befehl);
        const Geraeteschritt schritt = *geraeteschrittAusBefehl(QLatin1String(s.befehl));
        const QByteArray naechster = s.befehl == QByteArray("n") ? "a" : "n";
        const QByteArray naechsteAntwort = s.befehl == QByteArray("n") ? "HEX000002\r\n" : "N OK\r\n";

        // Each fault gets a device of its own, so that the two are seen apart.
        Fehlverhalten zuLang;
        zuLang.zuLang = {schritt};
        Radargeraet g(speicherMit(2), zuLang);
        // "l" answers twice, each reply one byte too long.
        EXPECT_EQ(gesendet(g.empfangen(s.gesendet)), s.befehl == QByteArray("l") ? "L?\r\nXOK\r\nX" : s.antwort + 'X');
        EXPECT_EQ(gesendet(g.empfangen(naechster)), naechsteAntwort);

        Fehlverhalten ersatz;
        // The substitute takes the place of each reply of the step, so ll, which has two, gives it
        // twice.
        ersatz.ersatz[schritt] = "E\r\n";
        Radargeraet h(speicherMit(2), ersatz);
        EXPECT_EQ(gesendet(h.empfangen(s.gesendet)), s.befehl == QByteArray("l") ? "E\r\nE\r\n" : "E\r\n");
        EXPECT_EQ(gesendet(h.empfangen(naechster)), naechsteAntwort);
    }
}

// Each step of the program's exchange silences the display's reply to the
// command that step sends, and only that one.
TEST(RadargeraetFehlverhalten, SchrittDesAustauschsTrifftSeinenBefehl)
{
    using S = BluetoothAblauf::Schritt;
    // The commands are checked crosswise: with one step silenced, each of the eleven commands goes
    // to a device of its own, and the reply must be missing exactly where command and step belong
    // together. ll is sent in full so that both of its replies are covered.
    const std::vector<std::pair<S, QByteArray>> faelle = {
        {S::Verbindung, "n"},     {S::Anzahl, "a"},        {S::Download, "\x15"},      {S::Loeschen, "ll"},
        {S::Uhrzeit, "st1027"},   {S::Datum, "sd240326"},  {S::UntereSchwelle, "su030"}, {S::ObereSchwelle, "so120"},
        {S::Blinkmodus, "sb14"},  {S::Bidirektional, "sn1"}, {S::Helligkeit, "sh4"},
    };
    for (const auto &[schritt, befehl] : faelle) {
        SCOPED_TRACE(befehl.toStdString());
        const auto g = geraeteschrittVon(schritt);
        ASSERT_TRUE(g.has_value());
        Fehlverhalten f;
        f.stumm = {*g};
        for (const auto &[anderer, andererBefehl] : faelle) {
            Radargeraet r(speicherMit(2), f);
            EXPECT_EQ(gesendet(r.empfangen(andererBefehl)).isEmpty(), anderer == schritt) << andererBefehl.toStdString();
        }
    }
    // These steps have no command at the display, so there is no reply that could be silenced.
    for (S ohne : {S::Keiner, S::Schwellen, S::Port})
        EXPECT_FALSE(geraeteschrittVon(ohne).has_value());
}

TEST(RadargeraetFehlverhalten, VerpassteVerbindungenErreichenDasGeraetNie)
{
    Fehlverhalten f;
    // Of four n the first two are lost on the way: they get no reply, and the device counts two
    // requests.
    f.verpassteVerbindungen = 2;
    Radargeraet g(speicherMit(2), f);
    EXPECT_TRUE(g.empfangen("n").empty());
    EXPECT_TRUE(g.empfangen("n").empty());
    EXPECT_EQ(gesendet(g.empfangen("nn")), "N OK\r\nN OK\r\n");
    EXPECT_EQ(g.verbindungsanfragen(), 2);
}

TEST(RadargeraetFehlverhalten, DieLeitungStoertDenAbzugNachDemAbbruch)
{
    const QByteArray speicher = speicherMit(4);
    Fehlverhalten f;
    // The stop comes first and the disturbance second. Of 30 bytes the device sends 12, then byte
    // 3 is taken out, which leaves 11 in pieces of 5, 5 and 1. The other way round 12 bytes would
    // arrive.
    f.abzugAbbrechenNach = 12;
    f.abzugStueck = 5;
    f.abzugStoerung = [](QByteArray &d) { d.remove(3, 1); };
    Radargeraet g(speicher, f);
    const std::vector<Sendung> abzug = g.empfangen("\x15");
    EXPECT_EQ(gesendet(abzug), speicher.left(3) + speicher.sliced(4, 8));
    ASSERT_EQ(abzug.size(), 3u);
    EXPECT_EQ(abzug.back().bytes.size(), 1);
}

// The pauses by the display's clock: replies 20 ms after their command, the
// late first "n" at 1600 ms, what came meanwhile 10 ms apart right behind it.
TEST(RadargeraetFehlverhalten, PausenNachDerUhrDesGeraets)
{
    Fehlverhalten f;
    f.antwortNachMs = 20;
    f.ersteVerbindungSpaetMs = 1600;
    f.nachzueglerAbstandMs = 10;
    f.abzugStueck = 40;
    f.abzugPauseMs = 7;
    Radargeraet g(speicherMit(10), f);
    struct Fall {
        QByteArray bytes;
        qint64 jetztMs;
        std::vector<int> pausen;
    };
    // The rows run in order on one device, so their times must not go back. The n at 1500 ms is
    // answered at 1500 + 1600 = 3100 ms. Commands before that moment, at 3000 and 3099 ms, queue
    // up with pauses of 10 ms, and the one at 3100 ms gets the normal 20 ms again. The dump of 60
    // bytes goes out as 40 and 20, the second piece 7 ms after the first.
    const Fall faelle[] = {
        {"a", 1000, {20}},        {"n", 1500, {1600}},    {"nn", 3000, {10, 10}},
        {"a", 3099, {10}},        {"a", 3100, {20}},      {"\x15", 3200, {20, 7}},
    };
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.jetztMs);
        std::vector<int> pausen;
        for (const Sendung &s : g.empfangen(fall.bytes, fall.jetztMs))
            pausen.push_back(s.vorherMs);
        EXPECT_EQ(pausen, fall.pausen);
    }
}

TEST(RadargeraetFehlverhalten, DoppeltSendetJedeAntwortZweimal)
{
    Fehlverhalten f;
    f.doppelt = true;
    const QByteArray speicher = speicherMit(4);
    Radargeraet g(speicher, f);
    // The whole reply is repeated as a block, not line by line: both lines of su030 come and then
    // both again, and a dump is repeated together with its end mark.
    EXPECT_EQ(gesendet(g.empfangen("n")), "N OK\r\nN OK\r\n");
    EXPECT_EQ(gesendet(g.empfangen("su030")), "SU030\r\nOK\r\nSU030\r\nOK\r\n");
    EXPECT_EQ(gesendet(g.empfangen("\x15")), speicher + kEnde + speicher + kEnde);
}

TEST(RadargeraetFehlverhalten, NurDasErsteNKommtSpaetUndHaeltAllesDahinterAuf)
{
    Fehlverhalten f;
    f.ersteVerbindungSpaetMs = 1800;
    Radargeraet g(speicherMit(2), f);
    // Without antwortNachMs the replies have no pause of their own, so the 1800 ms stem from the
    // late first n alone.
    const std::vector<Sendung> erste = g.empfangen("n");
    ASSERT_EQ(erste.size(), 1u);
    EXPECT_EQ(erste[0].bytes, "N OK\r\n");
    EXPECT_EQ(erste[0].vorherMs, 1800);
    // The second try is answered too, right after the first: a device that
    // handles one command after the other.
    const std::vector<Sendung> zweite = g.empfangen("nn");
    ASSERT_EQ(zweite.size(), 2u);
    EXPECT_EQ(zweite[0].vorherMs, 0);
    EXPECT_EQ(zweite[1].vorherMs, 0);
    EXPECT_EQ(gesendet(zweite), "N OK\r\nN OK\r\n");
}

// Found by fuzzing: a silent first "n" must not delay the reply before it.
TEST(RadargeraetFehlverhalten, StummesErstesNVerzoegertNichtsAnderes)
{
    Fehlverhalten f;
    f.ersteVerbindungSpaetMs = 500;
    f.stumm = {Geraeteschritt::Verbindung};
    Radargeraet g(speicherMit(2), f);
    // Both a are answered and the n between them is not. Its 500 ms belong to the missing reply
    // and must fall away with it, instead of landing on the a before or the a after.
    const std::vector<Sendung> s = g.empfangen("ana");
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].vorherMs, 0);
    EXPECT_EQ(s[1].vorherMs, 0);
}

TEST(RadargeraetFehlverhalten, AbgebrochenerAbzugVerstummtDasGeraet)
{
    const QByteArray speicher = speicherMit(6);
    const QByteArray abzug = speicher + kEnde;
    // The dump has 30 + 10 = 40 bytes. The stops cover a dump with no byte sent, one with a single
    // byte, one cut within a piece (17 = 8 + 8 + 1) and one that lacks just the last byte of the
    // end mark.
    for (qsizetype nach : {qsizetype{0}, qsizetype{1}, qsizetype{17}, abzug.size() - 1}) {
        SCOPED_TRACE(nach);
        Fehlverhalten f;
        f.abzugAbbrechenNach = nach;
        f.abzugStueck = 8;
        Radargeraet g(speicher, f);
        ASSERT_EQ(gesendet(g.empfangen("n")), "N OK\r\n");
        // The commands come in the same call, right behind the dump request. After the cut they
        // must be neither answered nor carried out.
        const std::vector<Sendung> teil = g.empfangen(QByteArray("\x15") + "nsu030");
        EXPECT_EQ(gesendet(teil), abzug.left(nach));
        // The mark for a complete dump must not appear, even when a single byte is missing.
        for (const Sendung &s : teil)
            EXPECT_NE(s.anlass, Sendung::Anlass::AbzugVollstaendig);
        EXPECT_TRUE(g.verstummt());
        EXPECT_TRUE(g.empfangen("nll").empty());
        EXPECT_EQ(g.datensaetze(), 6);
        EXPECT_TRUE(g.einstellungen().untereSchwelle.isEmpty());
    }
    // A stop at or past the end cuts nothing.
    Fehlverhalten f;
    f.abzugAbbrechenNach = abzug.size();
    Radargeraet g(speicher, f);
    EXPECT_EQ(gesendet(g.empfangen("\x15")), abzug);
    EXPECT_FALSE(g.verstummt());
    EXPECT_EQ(gesendet(g.empfangen("n")), "N OK\r\n");
}

TEST(RadargeraetFehlverhalten, AbzugInStueckenMitPausen)
{
    const QByteArray speicher = speicherMit(10);  // 50 bytes, 60 with the end
    Fehlverhalten f;
    f.abzugStueck = 16;
    f.abzugPauseMs = 40;
    Radargeraet g(speicher, f);
    const std::vector<Sendung> abzug = g.empfangen("\x15");
    // 60 bytes in pieces of 16 give 16, 16, 16 and 12. The pause stands before each piece but the
    // first, and the last piece alone carries the mark for the complete dump.
    ASSERT_EQ(abzug.size(), 4u);
    const std::vector<qsizetype> laengen = {16, 16, 16, 12};
    for (size_t i = 0; i < abzug.size(); ++i) {
        EXPECT_EQ(abzug[i].bytes.size(), laengen[i]);
        EXPECT_EQ(abzug[i].vorherMs, i == 0 ? 0 : 40);
        EXPECT_EQ(abzug[i].anlass, i + 1 == abzug.size() ? Sendung::Anlass::AbzugVollstaendig : Sendung::Anlass::Antwort);
    }
    EXPECT_EQ(gesendet(abzug), speicher + kEnde);
}

TEST(RadargeraetFehlverhalten, HelligkeitMeldetDasEndeDerEinstellungenAuchWennStumm)
{
    for (bool stumm : {false, true}) {
        Fehlverhalten f;
        if (stumm)
            f.stumm = {Geraeteschritt::Helligkeit};
        Radargeraet g({}, f);
        // The silenced n in the test with ana leaves no entry, but for sh4 the entry stays with
        // empty bytes, because it carries the mark HelligkeitGesetzt. A caller can thus tell that
        // the brightness was set even when there is nothing to send.
        const std::vector<Sendung> s = g.empfangen("sb14sh4");
        ASSERT_EQ(s.size(), 2u);
        EXPECT_EQ(s[0].anlass, Sendung::Anlass::Antwort);
        EXPECT_EQ(s[1].anlass, Sendung::Anlass::HelligkeitGesetzt);
        EXPECT_EQ(s[1].bytes.isEmpty(), stumm);
    }
}

TEST(Radargeraet, EinstellungenAlsSchluesselUndWert)
{
    EXPECT_EQ(Geraeteeinstellungen().alsText(),
              "time=\ndate=\nlower=\nupper=\nblink=\nbidirectional=\nbrightness=\ncleared=no\n");
    // 000 and 0 are values that were set and must differ from the empty text of a setting that was
    // not, so the settings are held as text and not as numbers.
    Radargeraet g({});
    g.empfangen("su000sh0");
    EXPECT_EQ(g.einstellungen().alsText(),
              "time=\ndate=\nlower=000\nupper=\nblink=\nbidirectional=\nbrightness=0\ncleared=no\n");
}

TEST(Radargeraet, ProtokolliertJedenBefehl)
{
    Radargeraet g(speicherMit(1));
    QStringList zeilen;
    g.setProtokoll([&zeilen](const QString &z) { zeilen.append(z); });
    // These twelve bytes give four entries: the n, the stray x in hex, st with its digits and the
    // resulting time, and sb with the value it refuses. What is dropped is logged as well as what
    // is carried out.
    g.empfangen("nxst0930sb15");
    ASSERT_EQ(zeilen.size(), 4);
    EXPECT_EQ(zeilen[0], QStringLiteral("n"));
    EXPECT_EQ(zeilen[1], QStringLiteral("ignored byte 0x78"));
    EXPECT_EQ(zeilen[2], QStringLiteral("st 0930 -> 09:30"));
    EXPECT_EQ(zeilen[3], QStringLiteral("sb 15: not a valid value, dropped"));
}

}  // namespace
}  // namespace tvd
