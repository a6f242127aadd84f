/*
 * Runs whole transfers through the event loop, with a simulated device on the other side of the
 * port, and then tests the working file that keeps received blocks beside the target. The device
 * listens to what the transfer writes and feeds its next block or EOT back into the port, so each
 * answer triggers the next step until beendet is emitted. A transfer test opens the port, starts
 * and then waits for that signal, with its spy set up before the start. The working file tests
 * need no port; they look at the folder on disk before and after the file is finished.
 */
#include "speicher_schnittstelle.h"
#include "xmodem_arbeitsdatei.h"
#include "xmodem_uebertragung.h"

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using tvd::SpeicherSchnittstelle;
using tvd::XModemArbeitsdatei;
using tvd::XModemEmpfaenger;
using tvd::XModemUebertragung;
using Ende = XModemEmpfaenger::Ende;

namespace {

constexpr int kFrist = 10000;  // ms; a deadline, not a pause

QByteArray nutzlast(int bytes)
{
    // Adding i / 128 makes blocks differ: 128 * 13 is 128 modulo 256, so without it every second
    // block would be the same. With it, blocks 0, 1 and 2 start with 0, 129 and 2.
    QByteArray d(bytes, Qt::Uninitialized);
    for (int i = 0; i < bytes; ++i)
        d[i] = static_cast<char>((i * 13 + i / 128) & 0xFF);
    return d;
}

// A device sending its memory as an XModem sender does: a block after every
// NAK or ACK, EOT when all is sent. Its faults are set per test.
class Sender : public QObject
{
public:
    // Keeps a reference to the port, so the port has to outlive the sender; the tests declare it
    // first for that reason.
    Sender(SpeicherSchnittstelle &port, QByteArray daten)
        : m_port(port)
        , m_daten(std::move(daten))
    {
        // Connecting to a member function needs no Q_OBJECT here, and with this as receiver the
        // connection ends when the sender is destroyed.
        connect(&port, &SpeicherSchnittstelle::geschrieben, this, &Sender::antworten);
    }

    int naksUeberhoeren = 0;     // the device is not listening yet
    int verstummenNach = -1;     // the device stops after this many blocks
    bool erstesAckVerpasst = false;

private:
    // m_index is 0 before the first NAK, then the block being sent, one past the last block for
    // EOT, and two past it when done. ACK moves on and NAK repeats. With two blocks: NAK sends
    // block 1, ACK block 2, ACK the EOT, NAK the EOT again, and the last ACK nothing.
    void antworten(const QByteArray &bytes)
    {
        for (char c : bytes) {
            if (c == XModemEmpfaenger::kNak && naksUeberhoeren > 0) {
                --naksUeberhoeren;
                continue;
            }
            if (c == XModemEmpfaenger::kAck) {
                // The flag clears itself, so block 1 is repeated once and its second ACK moves on.
                if (m_index == 1 && erstesAckVerpasst)
                    erstesAckVerpasst = false;  // sends block 1 again
                else
                    ++m_index;
            } else if (c == XModemEmpfaenger::kNak && m_index == 0) {
                m_index = 1;
            }
            // The default of -1 never matches, because index 0 is caught first. With
            // verstummenNach at 2, the ACK for block 2 sets the index to 3 and nothing more is
            // sent; a NAK leaves the index there, so the silence lasts.
            if (m_index == 0 || m_index - 1 == verstummenNach)
                continue;
            // Rounded up: 0 bytes give 0 blocks, 1 and 128 give 1, and 129 give 2. With no blocks,
            // the first NAK is answered with EOT straight away.
            const int anzahl = static_cast<int>((m_daten.size() + 127) / 128);
            if (m_index > anzahl + 1)
                continue;  // the receiver acknowledged our EOT
            m_port.einspeisen(m_index > anzahl ? QByteArray(1, XModemEmpfaenger::kEot) : block(m_index));
        }
    }

    QByteArray block(int index) const
    {
        QByteArray d = m_daten.mid((index - 1) * 128, 128);
        // Only a short last block gets the 0x1A filling; for a full one the count is 0 and nothing
        // is appended.
        d.append(128 - d.size(), '\x1a');
        unsigned sum = 0;
        for (char c : d)
            sum += static_cast<unsigned char>(c);
        QByteArray b;
        b.append(XModemEmpfaenger::kSoh);
        b.append(static_cast<char>(index & 0xFF));
        b.append(static_cast<char>(255 - (index & 0xFF)));
        return b + d + QByteArray(1, static_cast<char>(sum & 0xFF));
    }

    SpeicherSchnittstelle &m_port;
    QByteArray m_daten;
    int m_index = 0;  // running index of the block sent last
};

struct Fall {
    const char *name;
    int bytes;
};

void PrintTo(const Fall &f, std::ostream *os)
{
    *os << f.name;
}

class VollstaendigeUebertragung : public testing::TestWithParam<Fall> {};

TEST_P(VollstaendigeUebertragung, DatenUndAntwortenStimmen)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    const QByteArray daten = nutzlast(GetParam().bytes);
    Sender sender(port, daten);
    // Both spies exist before the start, so the exact signal counts below include the first block.
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    QSignalSpy fortschritt(&u, &XModemUebertragung::fortschritt);

    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    EXPECT_EQ(port.baudrate(), 9600);
    u.starten();
    EXPECT_TRUE(u.laeuft());
    ASSERT_TRUE(beendet.wait(kFrist));

    const int bloecke = static_cast<int>((daten.size() + 127) / 128);
    QByteArray erwartet = daten;
    // The receiver cannot tell filling from data, so it keeps whole blocks: 129 bytes come back as
    // 256, the last 127 of them 0x1A.
    erwartet.append(bloecke * 128 - daten.size(), '\x1a');
    EXPECT_EQ(u.daten(), erwartet);
    EXPECT_EQ(u.empfaenger().ende(), Ende::Eot);
    EXPECT_EQ(u.empfaenger().bloecke(), bloecke);
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 0);
    // The first EOT is answered with NAK; the sender's repeat gets the ACK.
    EXPECT_EQ(port.gesendet(), QByteArray(1, XModemEmpfaenger::kNak) + QByteArray(bloecke, XModemEmpfaenger::kAck)
                                   + XModemEmpfaenger::kNak + XModemEmpfaenger::kAck);
    // Progress is reported once per accepted block; the EOT exchange adds none.
    EXPECT_EQ(fortschritt.count(), bloecke);
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_FALSE(u.laeuft());
    // The end of a transfer leaves the port open, and closing it is a separate call.
    EXPECT_TRUE(port.istOffen());
    u.portSchliessen();
    EXPECT_FALSE(port.istOffen());
}

// The sizes give 0, 1, 1, 2 and 301 blocks. The last passes number 255, so block 256 goes out as 0
// and block 257 as 1.
INSTANTIATE_TEST_SUITE_P(Groessen, VollstaendigeUebertragung,
                         testing::Values(Fall{"KeinBlock", 0}, Fall{"EinByte", 1}, Fall{"EinBlock", 128},
                                         Fall{"EinBlockUndEinByte", 129},
                                         Fall{"UeberBlocknummer255", 300 * 128 + 5}),
                         [](const testing::TestParamInfo<Fall> &i) { return std::string(i.param.name); });

TEST(XModemUebertragung, VerpasstesAckLiefertDenBlockNurEinmal)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    const QByteArray daten = nutzlast(3 * 128);
    Sender sender(port, daten);
    // The receiver gets block 1 twice. The data must hold it once, and the total stays 0 because a
    // repeat with a correct checksum is no failed attempt.
    sender.erstesAckVerpasst = true;
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.daten(), daten);
    EXPECT_EQ(u.empfaenger().ende(), Ende::Eot);
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 0);
}

TEST(XModemUebertragung, DritterNakBeantwortetGibtZweiWiederholungen)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    // Shortens the waiting periods, since two full ones of 10 s would outlast kFrist.
    u.setZeitfaktor(0.001);
    const QByteArray daten = nutzlast(2 * 128);
    Sender sender(port, daten);
    // The NAK from the start and the one after the first silent period go unheard; the third
    // starts the sender, which makes two failed attempts.
    sender.naksUeberhoeren = 2;
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.daten(), daten);
    EXPECT_EQ(u.empfaenger().ende(), Ende::Eot);
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 2);
    EXPECT_TRUE(port.gesendet().startsWith(QByteArray(3, XModemEmpfaenger::kNak) + XModemEmpfaenger::kAck));
}

TEST(XModemUebertragung, AbwesenderSenderGibtNachElfNaksAuf)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    u.setZeitfaktor(0.001);
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    // No sender is connected, so only the timer drives this run: one NAK from the start, ten from
    // silent periods, then two CANs.
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.empfaenger().ende(), Ende::ZuVieleFehler);
    EXPECT_EQ(port.gesendet(), QByteArray(11, XModemEmpfaenger::kNak) + QByteArray(2, XModemEmpfaenger::kCan));
    EXPECT_TRUE(u.daten().isEmpty());
    EXPECT_FALSE(u.laeuft());
}

TEST(XModemUebertragung, VerstummterSenderEndetNachZehnFehlversuchen)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    u.setZeitfaktor(0.001);
    const QByteArray daten = nutzlast(5 * 128);
    Sender sender(port, daten);
    // Blocks 1 and 2 arrive without a failure, so all ten counted attempts come from the silence
    // after them.
    sender.verstummenNach = 2;
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.empfaenger().ende(), Ende::ZuVieleFehler);
    EXPECT_EQ(u.daten(), daten.left(2 * 128));
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 10);
}

// Abbruch and a pulled adapter both end the transfer at once, keeping the
// accepted blocks, instead of ten silent periods later; only Abbruch still has
// a line to cancel the sender on.
TEST(XModemUebertragung, AbbruchUndVerlorenerPortBehaltenDieAngenommenenBloecke)
{
    for (const bool verloren : {false, true}) {
        SpeicherSchnittstelle port;
        XModemUebertragung u(port);
        const QByteArray daten = nutzlast(5 * 128);
        Sender sender(port, daten);
        sender.verstummenNach = 2;
        QSignalSpy beendet(&u, &XModemUebertragung::beendet);
        ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
        u.starten();
        QSignalSpy fortschritt(&u, &XModemUebertragung::fortschritt);
        // The count is tested before waiting, so a block accepted before the spy existed is not
        // waited for.
        while (u.empfaenger().bloecke() < 2)
            ASSERT_TRUE(fortschritt.wait(kFrist));
        EXPECT_TRUE(u.laeuft());
        // Time runs at full speed here, so a silent period may already have been counted.
        // Comparing with this value shows that the ending itself adds no attempt.
        const int wiederholungen = u.empfaenger().wiederholungenGesamt();
        // The loss reaches the transfer through the event loop and has to be waited for, whereas
        // abbrechen has emitted beendet by the time it returns.
        if (verloren) {
            port.verlieren();
            ASSERT_TRUE(beendet.wait(kFrist));
        } else {
            u.abbrechen();
        }
        EXPECT_EQ(beendet.count(), 1) << verloren;
        EXPECT_FALSE(u.laeuft());
        EXPECT_EQ(u.empfaenger().ende(), verloren ? Ende::Verloren : Ende::Abbruch);
        EXPECT_EQ(u.daten(), daten.left(2 * 128)) << verloren;
        EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), wiederholungen) << verloren;
        EXPECT_EQ(port.gesendet().endsWith(QByteArray(2, XModemEmpfaenger::kCan)), !verloren);
        // Aborting a transfer that is over must not emit beendet a second time.
        u.abbrechen();
        EXPECT_EQ(beendet.count(), 1);
    }
}

TEST(XModemUebertragung, AltesRauschenVorDemStartWirdVerworfen)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    port.einspeisen("noise before the start");
    // Delivers what is still queued, so the noise arrives before the start. Counted as part of the
    // transfer, it would spoil the first attempt and the total would not be 0.
    QCoreApplication::processEvents();
    const QByteArray daten = nutzlast(128);
    Sender sender(port, daten);
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.daten(), daten);
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 0);
}

TEST(XModemUebertragung, PortNichtVerfuegbar)
{
    struct Fall {
        const char *port;
        bool einstellungVerweigert;
        bool offen;
    };
    // A name that cannot be opened and a port that refuses its settings both make portOeffnen
    // return false, and in the second case too the port must not stay open.
    for (const Fall &f : {Fall{"COM1", false, true}, Fall{"COM7", false, false}, Fall{"COM1", true, false}}) {
        SCOPED_TRACE(f.port);
        SpeicherSchnittstelle port;
        port.setEinstellungVerweigert(f.einstellungVerweigert);
        XModemUebertragung u(port);
        EXPECT_EQ(u.portOeffnen(QString::fromLatin1(f.port)), f.offen);
        EXPECT_EQ(port.istOffen(), f.offen);
    }
}

// The writer fails at the third block, as a full disk does: that block is
// never acknowledged, the sender is cancelled, and the blocks before it stay.
TEST(XModemUebertragung, SchreibfehlerBrichtDenSenderAbStattZuBestaetigen)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    const QByteArray daten = nutzlast(5 * 128);
    Sender sender(port, daten);
    QByteArray geschrieben;
    int aufrufe = 0;
    // geschrieben grows only on success, so call n finds n - 1 blocks in it: at the third call 256
    // bytes and two ACKs. Returning false there leaves it unchanged.
    u.setSchreiber([&](const QByteArray &d) {
        // Written before acknowledged: the ACKs sent so far cover only what was written.
        EXPECT_EQ(port.gesendet().count(XModemEmpfaenger::kAck), geschrieben.size() / 128);
        if (++aufrufe == 3)
            return false;
        geschrieben += d;
        return true;
    });
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.empfaenger().ende(), Ende::Schreibfehler);
    EXPECT_EQ(u.empfaenger().bloecke(), 2);  // the counters show what was kept
    EXPECT_EQ(geschrieben, daten.left(2 * 128));
    EXPECT_EQ(u.daten(), daten.left(2 * 128));
    const QByteArray can(2, XModemEmpfaenger::kCan);
    // Block 3 gets neither ACK nor NAK, just the two CANs, so the sender is not asked to repeat
    // it.
    EXPECT_EQ(port.gesendet(), QByteArray(1, XModemEmpfaenger::kNak) + QByteArray(2, XModemEmpfaenger::kAck) + can);
}

// Each test gets a fresh temporary folder that is removed with the fixture, so the file lists
// below hold only what that test created.
class Arbeitsdatei : public testing::Test
{
protected:
    QTemporaryDir m_dir;
    QString pfad(const char *name) const { return m_dir.filePath(QString::fromUtf8(name)); }
    QStringList dateien() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot); }
    static QByteArray inhalt(const QString &p)
    {
        QFile f(p);
        // The marker text keeps a missing file apart from an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void anlegen(const char *name, const QByteArray &d) const
    {
        QFile f(pfad(name));
        // A failed ASSERT leaves only this helper, not the test that called it. The file is closed
        // on return, so its content is on disk when the test goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
};

TEST_F(Arbeitsdatei, ZielWirdVorDemErstenNakAbgelehnt)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("ordner")));
    struct Fall {
        QString ziel;
        XModemArbeitsdatei::Grund grund;
    };
    // The folder is missing, the target is itself a folder, or the system refuses to create a
    // file, as under /proc on Linux. Only the last comes with an error text from the system.
    for (const Fall &f : {Fall{pfad("fehlt/aus.TVD"), XModemArbeitsdatei::Grund::OrdnerFehlt},
                          Fall{pfad("ordner"), XModemArbeitsdatei::Grund::ZielIstOrdner},
                          Fall{QStringLiteral("/proc/aus.TVD"), XModemArbeitsdatei::Grund::System}}) {
        SCOPED_TRACE(f.ziel.toStdString());
        XModemArbeitsdatei a;
        EXPECT_FALSE(a.oeffnen(f.ziel));
        EXPECT_EQ(a.grund(), f.grund);
        EXPECT_EQ(a.grund() == XModemArbeitsdatei::Grund::System, !a.fehlertext().isEmpty());
    }
    // A refused target must leave no working file behind; the folder made above is not listed, as
    // dateien returns files only.
    EXPECT_TRUE(dateien().isEmpty());
}

TEST_F(Arbeitsdatei, BloeckeLiegenSofortNebenDemZielUndErsetzenEsAmEnde)
{
    anlegen("aus.TVD", "alte Daten");
    XModemArbeitsdatei a;
    ASSERT_TRUE(a.oeffnen(pfad("aus.TVD")));
    EXPECT_EQ(QFileInfo(a.arbeitsdatei()).absolutePath(), QFileInfo(m_dir.path()).absoluteFilePath());
    EXPECT_NE(QFileInfo(a.arbeitsdatei()).fileName(), QStringLiteral("aus.TVD"));
    const QByteArray daten = nutzlast(3 * 128);
    // The pieces may differ in length, here 128 and 256 bytes. The working file is read while it
    // is still open, so the bytes must have reached it when anhaengen returns.
    ASSERT_TRUE(a.anhaengen(QByteArrayView(daten).first(128)));
    ASSERT_TRUE(a.anhaengen(QByteArrayView(daten).sliced(128)));
    // What a crash would leave: the blocks in the working file, the target as it was.
    EXPECT_EQ(inhalt(a.arbeitsdatei()), daten);
    EXPECT_EQ(inhalt(pfad("aus.TVD")), QByteArray("alte Daten"));
    EXPECT_EQ(a.abschliessen(), XModemArbeitsdatei::Verbleib::ImZiel);
    EXPECT_EQ(inhalt(pfad("aus.TVD")), daten);
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("aus.TVD")});
}

TEST_F(Arbeitsdatei, OhneDatenBleibtDasZielUnberuehrt)
{
    anlegen("aus.TVD", "alte Daten");
    XModemArbeitsdatei a;
    ASSERT_TRUE(a.oeffnen(pfad("aus.TVD")));
    // The target and the working file, which exists as soon as oeffnen succeeds. Finishing without
    // data removes it again instead of replacing the target with an empty file.
    EXPECT_EQ(dateien().size(), 2);
    EXPECT_EQ(a.abschliessen(), XModemArbeitsdatei::Verbleib::Nirgends);
    EXPECT_EQ(inhalt(pfad("aus.TVD")), QByteArray("alte Daten"));
    EXPECT_EQ(dateien(), QStringList{QStringLiteral("aus.TVD")});
}

TEST_F(Arbeitsdatei, ZweiDownloadsTeilenKeineArbeitsdatei)
{
    XModemArbeitsdatei a;
    XModemArbeitsdatei b;
    ASSERT_TRUE(a.oeffnen(pfad("aus.TVD")));
    // Both are open on the same target at once, so a name derived from the target alone would make
    // them write into one file.
    ASSERT_TRUE(b.oeffnen(pfad("aus.TVD")));
    EXPECT_NE(a.arbeitsdatei(), b.arbeitsdatei());
}

}  // namespace

int main(int argc, char **argv)
{
    // Timers and the waiting spies need an application object, so it is created before any test
    // runs.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
