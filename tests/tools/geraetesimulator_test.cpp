// tvd-devsim driven over its pseudo-terminal through the program's own serial
// line, QSerialPort opening the path the simulator prints.

#include "entpacken.h"
#include "qt_schnittstelle.h"
#include "verkehrsgenerator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>

void PrintTo(const QByteArray &b, std::ostream *os)
{
    *os << '"' << b.toPercentEncoding(" .:?").toStdString() << '"';
}

namespace tvd {
namespace {

constexpr int kFrist = 10000;  // ms; a deadline, not a pause
const QByteArray kEnde(10, '\x1A');

QByteArray dateiLesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

bool dateiSchreiben(const QString &pfad, const QByteArray &bytes)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// One tvd-devsim; killed at the end of the test if still running.
class Simulator
{
public:
    Simulator()
    {
        QObject::connect(&m_prozess, &QProcess::readyReadStandardError,
                         [this] { m_fehlerausgabe += m_prozess.readAllStandardError(); });
    }

    ~Simulator()
    {
        if (m_prozess.state() != QProcess::NotRunning) {
            m_prozess.kill();
            m_prozess.waitForFinished(kFrist);
        }
    }

    // Starts it and reads the terminal's path from its first line; empty
    // when it printed none.
    QString starten(const QStringList &argumente)
    {
        m_prozess.start(QStringLiteral(TVD_DEVSIM), argumente);
        if (!m_prozess.waitForStarted(kFrist))
            return {};
        QDeadlineTimer frist(kFrist);
        while (!m_prozess.canReadLine() && m_prozess.state() == QProcess::Running && !frist.hasExpired())
            m_prozess.waitForReadyRead(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
        return QString::fromLocal8Bit(m_prozess.readLine()).trimmed();
    }

    // Waits until the log on standard error holds the text.
    bool protokollAbwarten(const QByteArray &text)
    {
        QSignalSpy spy(&m_prozess, &QProcess::readyReadStandardError);
        QDeadlineTimer frist(kFrist);
        while (!m_fehlerausgabe.contains(text) && !frist.hasExpired())
            spy.wait(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
        return m_fehlerausgabe.contains(text);
    }

    // The same without running the event loop, so nothing else is read meanwhile.
    bool protokollAbwartenOhneEreignisse(const QByteArray &text)
    {
        QDeadlineTimer frist(kFrist);
        while (!m_fehlerausgabe.contains(text) && !frist.hasExpired()) {
            m_prozess.setReadChannel(QProcess::StandardError);
            m_prozess.waitForReadyRead(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
            m_fehlerausgabe += m_prozess.readAllStandardError();
        }
        return m_fehlerausgabe.contains(text);
    }

    // Waits for the end; the exit code, or -1 after a crash or no end.
    int endeAbwarten()
    {
        if (m_prozess.state() != QProcess::NotRunning)
            m_prozess.waitForFinished(kFrist);
        if (m_prozess.state() != QProcess::NotRunning || m_prozess.exitStatus() != QProcess::NormalExit)
            return -1;
        m_fehlerausgabe += m_prozess.readAllStandardError();
        return m_prozess.exitCode();
    }

    // Whether it ends within ms, without running the event loop.
    bool endetInnerhalb(int ms) { return m_prozess.waitForFinished(ms); }

    void signal(int nummer) { ::kill(static_cast<pid_t>(m_prozess.processId()), nummer); }
    bool laeuft() const { return m_prozess.state() != QProcess::NotRunning; }
    const QByteArray &fehlerausgabe() const { return m_fehlerausgabe; }

private:
    QProcess m_prozess;
    QByteArray m_fehlerausgabe;
};

// Waits until at least n bytes have come, then takes all that are waiting, so
// a surplus shows up in the comparison.
QByteArray empfangen(QtSchnittstelle &port, qint64 n)
{
    QSignalSpy spy(&port, &QtSchnittstelle::empfangen);
    QDeadlineTimer frist(kFrist);
    while (port.wartend() < n && !frist.hasExpired())
        spy.wait(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
    return port.lesen(port.wartend());
}

class GeraetesimulatorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        m_speicherDatei = m_ordner.filePath(QStringLiteral("speicher.TVD"));
        m_einstellungenDatei = m_ordner.filePath(QStringLiteral("einstellungen.txt"));
    }

    QString pfad(const char *name) const { return m_ordner.filePath(QLatin1String(name)); }

    // A .TVD file of both directions, the memory in most tests.
    QByteArray speicherAnlegen()
    {
        GeneratorOptionen o;
        o.bidirektional = true;
        o.laeufe = 2;
        o.hoechstens = 300;
        const QByteArray s = verkehrErzeugen(o);
        EXPECT_TRUE(dateiSchreiben(m_speicherDatei, s));
        return s;
    }

    QTemporaryDir m_ordner;
    QString m_speicherDatei;
    QString m_einstellungenDatei;
};

QByteArray anzahlAntwort(qsizetype bytes)
{
    return "HEX" + QByteArray::number(bytes / 5, 16).toUpper().rightJustified(6, '0') + "\r\n";
}

// The commands of a whole exchange, each in the pieces the program sends it
// in, with the reply expected for it.
struct Schritt {
    QByteArrayList stuecke;
    QByteArray antwort;
};

std::vector<Schritt> austausch(const QByteArray &speicher)
{
    return {
        {{"n"}, "N OK\r\n"},
        {{"a"}, anzahlAntwort(speicher.size())},
        {{"\x15"}, speicher + kEnde},
        {{"l", "l"}, "L?\r\nOK\r\n"},
        {{"a"}, "HEX000000\r\n"},
        {{"\x15"}, kEnde},
        {{"st", "07", "45"}, "ST07:45\r\n07:45\r\n"},
        {{"sd", "28", "02", "27"}, "SD28.02.27\r\n28.02.27\r\n"},
        {{"su", "005"}, "SU005\r\nOK\r\n"},
        {{"so", "200"}, "SO200\r\nOK\r\n"},
        {{"sb", "14"}, "SB14\r\nOK\r\n"},
        {{"sn", "0"}, "SN0\r\nOK\r\n"},
        {{"sh", "3"}, "SH3\r\nOK\r\n"},
    };
}

const QByteArray kEinstellungenNachAustausch = "time=07:45\ndate=28.02.27\nlower=005\nupper=200\nblink=14\n"
                                               "bidirectional=0\nbrightness=3\ncleared=yes\n";

enum class Zerlegung { ByteFuerByte, WieDasProgramm, AllesAufEinmal };

class GeraetesimulatorAustausch : public GeraetesimulatorTest, public testing::WithParamInterface<Zerlegung> {};

TEST_P(GeraetesimulatorAustausch, BeantwortetDenGanzenAustauschUndMerktSichDieEinstellungen)
{
    const QByteArray speicher = speicherAnlegen();
    Simulator sim;
    const QString tty = sim.starten({QStringLiteral("--memory"), m_speicherDatei, QStringLiteral("--settings-out"),
                                     m_einstellungenDatei});
    ASSERT_FALSE(tty.isEmpty()) << sim.fehlerausgabe().toStdString();
    QtSchnittstelle port;
    ASSERT_TRUE(port.oeffnen(tty)) << tty.toStdString();
    ASSERT_TRUE(port.einstellen(115200));

    const std::vector<Schritt> schritte = austausch(speicher);
    if (GetParam() == Zerlegung::AllesAufEinmal) {
        QByteArray alles, antworten;
        for (const Schritt &s : schritte) {
            alles += s.stuecke.join();
            antworten += s.antwort;
        }
        ASSERT_TRUE(port.schreiben(alles));
        EXPECT_EQ(empfangen(port, antworten.size()), antworten);
    } else {
        for (const Schritt &s : schritte) {
            SCOPED_TRACE(s.stuecke.join().toStdString());
            for (const QByteArray &stueck : s.stuecke) {
                if (GetParam() == Zerlegung::WieDasProgramm) {
                    ASSERT_TRUE(port.schreiben(stueck));
                } else {
                    for (char c : stueck)
                        ASSERT_TRUE(port.schreiben(QByteArray(1, c)));
                }
            }
            EXPECT_EQ(empfangen(port, s.antwort.size()), s.antwort);
        }
    }

    // The line outlives the program's port: open it again, the memory is still empty.
    port.schliessen();
    ASSERT_TRUE(port.oeffnen(tty));
    ASSERT_TRUE(port.schreiben("a"));
    EXPECT_EQ(empfangen(port, 11), "HEX000000\r\n");

    sim.signal(SIGTERM);
    EXPECT_EQ(sim.endeAbwarten(), 0) << sim.fehlerausgabe().toStdString();
    EXPECT_EQ(dateiLesen(m_einstellungenDatei), kEinstellungenNachAustausch);
}

INSTANTIATE_TEST_SUITE_P(Zerlegungen, GeraetesimulatorAustausch,
                         testing::Values(Zerlegung::ByteFuerByte, Zerlegung::WieDasProgramm, Zerlegung::AllesAufEinmal),
                         [](const testing::TestParamInfo<Zerlegung> &i) {
                             switch (i.param) {
                             case Zerlegung::ByteFuerByte:
                                 return std::string("ByteFuerByte");
                             case Zerlegung::WieDasProgramm:
                                 return std::string("WieDasProgramm");
                             case Zerlegung::AllesAufEinmal:
                                 break;
                             }
                             return std::string("AllesAufEinmal");
                         });

// The memory as a dump, and the count the display gives for it.
QByteArray abzugHolen(const QStringList &argumente, QByteArray *anzahl)
{
    Simulator sim;
    const QString tty = sim.starten(argumente);
    QtSchnittstelle port;
    if (tty.isEmpty() || !port.oeffnen(tty))
        return "(no line)";
    port.schreiben("a");
    *anzahl = empfangen(port, 11);
    port.schreiben("\x15");
    QByteArray abzug;
    QSignalSpy spy(&port, &QtSchnittstelle::empfangen);
    QDeadlineTimer frist(kFrist);
    while (!abzug.endsWith(kEnde) && !frist.hasExpired()) {
        abzug += port.lesen(port.wartend());
        if (!abzug.endsWith(kEnde))
            spy.wait(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
    }
    return abzug;
}

TEST_F(GeraetesimulatorTest, ErzeugterSpeicherHaeltDieVerlangtenFahrzeuge)
{
    const auto erzeugt = [](const char *n, const char *seed) {
        return QStringList{QStringLiteral("--generate"), QLatin1String(n), QStringLiteral("--seed"),
                           QLatin1String(seed), QStringLiteral("--bidirectional")};
    };
    QByteArray anzahl;
    const QByteArray abzug = abzugHolen(erzeugt("500", "3"), &anzahl);
    ASSERT_TRUE(abzug.endsWith(kEnde)) << abzug.size();
    const QByteArray speicher = abzug.chopped(kEnde.size());
    EXPECT_EQ(anzahl, anzahlAntwort(speicher.size()));
    const EntpackErgebnis e = entpacken(QByteArrayView(speicher));
    ASSERT_TRUE(e.gueltig);
    EXPECT_EQ(e.datensaetze.size(), 500u);
    EXPECT_TRUE(e.bidirektional);

    QByteArray egal;
    EXPECT_EQ(abzugHolen(erzeugt("500", "3"), &egal), abzug) << "a seed gives one memory";
    EXPECT_NE(abzugHolen(erzeugt("500", "4"), &egal), abzug);
    EXPECT_EQ(abzugHolen(erzeugt("0", "4"), &anzahl), kEnde);
    EXPECT_EQ(anzahl, "HEX000000\r\n");
}

// A misbehaviour option, what is sent in one write and the whole reply.
struct FehlFall {
    const char *name;
    QStringList optionen;
    QByteArray senden;
    QByteArray antwort;
    int mindestensMs;  // the reply may not be complete earlier
};

// A start record and seven vehicles of both directions.
const QByteArray kKleinerSpeicher = QByteArray::fromHex("fe351a080f 0005393100 00062c007f 0007403b00"
                                                        "0009333000 000a322f00 000b343100 000c35337f");

void PrintTo(const FehlFall &f, std::ostream *os)
{
    *os << f.name;
}

class GeraetesimulatorFehlverhalten : public GeraetesimulatorTest, public testing::WithParamInterface<FehlFall> {};

TEST_P(GeraetesimulatorFehlverhalten, TutWasDieOptionSagt)
{
    ASSERT_EQ(kKleinerSpeicher.size(), 40);
    ASSERT_TRUE(dateiSchreiben(m_speicherDatei, kKleinerSpeicher));
    Simulator sim;
    const QString tty = sim.starten(QStringList{QStringLiteral("--memory"), m_speicherDatei} + GetParam().optionen);
    ASSERT_FALSE(tty.isEmpty()) << sim.fehlerausgabe().toStdString();
    QtSchnittstelle port;
    ASSERT_TRUE(port.oeffnen(tty));
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_TRUE(port.schreiben(GetParam().senden));
    EXPECT_EQ(empfangen(port, GetParam().antwort.size()), GetParam().antwort);
    EXPECT_GE(uhr.elapsed(), GetParam().mindestensMs);
}

INSTANTIATE_TEST_SUITE_P(
    Optionen, GeraetesimulatorFehlverhalten,
    testing::Values(
        FehlFall{"JedeAntwortZweimal", {"--answer-twice"}, "nsn1", "N OK\r\nN OK\r\nSN1\r\nOK\r\nSN1\r\nOK\r\n", 0},
        FehlFall{"FalscheBlinkantwort", {"--wrong-at", "sb"}, "sb14n", "sb14\r\nok\r\nN OK\r\n", 0},
        FehlFall{"FalscheAntwortenAnZweiSchritten", {"--wrong-at", "n,l"}, "nlla", "n ok\r\nl?\r\nok\r\nHEX000000\r\n", 0},
        FehlFall{"FalscheAnzahl", {"--wrong-at", "a"}, "a", "hex000008\r\n", 0},
        // Silence shows as the next reply coming first: the display answers in order.
        FehlFall{"StummBeiDerUnterenSchwelle", {"--silent-at", "su"}, "su030n", "N OK\r\n", 0},
        FehlFall{"StummBeiDerVerbindung", {"--silent-at", "n"}, "nna", "HEX000008\r\n", 0},
        FehlFall{"StummBeimLoeschen", {"--silent-at", "l", "--silent-at", "st"}, "llst1200a", "HEX000000\r\n", 0},
        FehlFall{"ErstesNSpaet", {"--late-first-n", "600"}, "n", "N OK\r\n", 600},
        FehlFall{"AbzugLangsamInStuecken",
                 {"--dump-chunk", "7", "--dump-delay-ms", "60"},
                 "\x15n",
                 kKleinerSpeicher + kEnde + "N OK\r\n",
                 6 * 60},  // 50 bytes in 8 chunks: 7 pauses, with room for a late timer
        FehlFall{"AbzugAbgebrochen", {"--dump-stop-after", "13"}, "\x15", kKleinerSpeicher.left(13), 0}),
    [](const testing::TestParamInfo<FehlFall> &i) { return std::string(i.param.name); });

// The program's connection check in the worst case: its second "n" goes out
// while the first is still unanswered, and both replies come as one.
TEST_F(GeraetesimulatorTest, SpaetesErstesNKommtMitDemZweitenZusammen)
{
    Simulator sim;
    const QString tty = sim.starten({QStringLiteral("--late-first-n"), QStringLiteral("400")});
    QtSchnittstelle port;
    ASSERT_TRUE(port.oeffnen(tty));
    QElapsedTimer uhr;
    uhr.start();
    ASSERT_TRUE(port.schreiben("n"));
    ASSERT_TRUE(port.schreiben("n"));
    EXPECT_EQ(empfangen(port, 1), "N OK\r\nN OK\r\n");
    EXPECT_GE(uhr.elapsed(), 400);
    // Later ones come at once, so well before a second delay.
    uhr.restart();
    ASSERT_TRUE(port.schreiben("n"));
    EXPECT_EQ(empfangen(port, 6), "N OK\r\n");
    EXPECT_LT(uhr.elapsed(), 400);
}

TEST_F(GeraetesimulatorTest, NachAbgebrochenemAbzugBleibtDasGeraetStumm)
{
    ASSERT_TRUE(dateiSchreiben(m_speicherDatei, kKleinerSpeicher));
    Simulator sim;
    const QString tty = sim.starten({QStringLiteral("--memory"), m_speicherDatei, QStringLiteral("--dump-stop-after"),
                                     QStringLiteral("13"), QStringLiteral("--log")});
    QtSchnittstelle port;
    ASSERT_TRUE(port.oeffnen(tty));
    ASSERT_TRUE(port.schreiben("\x15"));
    EXPECT_EQ(empfangen(port, 13), kKleinerSpeicher.left(13));
    ASSERT_TRUE(port.schreiben("n"));
    // The log line comes after anything the display would have sent for it.
    ASSERT_TRUE(sim.protokollAbwarten("1 bytes not heard")) << sim.fehlerausgabe().toStdString();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(port.wartend(), 0);
}

// Ends by itself once its last reply is read; the settings are written then.
TEST_F(GeraetesimulatorTest, EndetNachDemAbzugOderDenEinstellungen)
{
    // More than the terminal holds, so the last bytes are still on their way
    // when the display has written them all.
    const QByteArray grosserSpeicher = kKleinerSpeicher.repeated(5000);
    ASSERT_TRUE(dateiSchreiben(m_speicherDatei, grosserSpeicher));
    struct Fall {
        const char *option;
        QByteArray senden;
        QByteArray antwort;
        QByteArray einstellungen;
    };
    for (const Fall &f : {
             Fall{"--exit-after-dump", QByteArray("su020\x15"), "SU020\r\nOK\r\n" + grosserSpeicher + kEnde,
                  "time=\ndate=\nlower=020\nupper=\nblink=\nbidirectional=\nbrightness=\ncleared=no\n"},
             Fall{"--exit-after-settings", "st0000sd010130su000so000sb00sn1sh0",
                  "ST00:00\r\n00:00\r\nSD01.01.30\r\n01.01.30\r\nSU000\r\nOK\r\nSO000\r\nOK\r\nSB00\r\nOK\r\n"
                  "SN1\r\nOK\r\nSH0\r\nOK\r\n",
                  "time=00:00\ndate=01.01.30\nlower=000\nupper=000\nblink=00\nbidirectional=1\nbrightness=0\n"
                  "cleared=no\n"},
         }) {
        SCOPED_TRACE(f.option);
        QFile::remove(m_einstellungenDatei);
        Simulator sim;
        const QString tty = sim.starten({QStringLiteral("--memory"), m_speicherDatei, QLatin1String(f.option),
                                         QStringLiteral("--settings-out"), m_einstellungenDatei});
        QtSchnittstelle port;
        ASSERT_TRUE(port.oeffnen(tty));
        ASSERT_TRUE(port.schreiben(f.senden));
        EXPECT_EQ(empfangen(port, f.antwort.size()), f.antwort);
        EXPECT_EQ(sim.endeAbwarten(), 0) << sim.fehlerausgabe().toStdString();
        EXPECT_EQ(dateiLesen(m_einstellungenDatei), f.einstellungen);
    }
}

// A master that closes takes unread bytes with it, so a slow program must
// still get the whole dump.
TEST_F(GeraetesimulatorTest, EndetErstWennDieLetzteAntwortGelesenIst)
{
    ASSERT_TRUE(dateiSchreiben(m_speicherDatei, kKleinerSpeicher));
    Simulator sim;
    const QString tty = sim.starten({QStringLiteral("--memory"), m_speicherDatei, QStringLiteral("--exit-after-dump"),
                                     QStringLiteral("--log")});
    QtSchnittstelle port;
    ASSERT_TRUE(port.oeffnen(tty));
    ASSERT_TRUE(port.schreiben("\x15"));
    // The port reads only in the event loop, which stays still meanwhile.
    ASSERT_TRUE(sim.protokollAbwartenOhneEreignisse("0x15: dump")) << sim.fehlerausgabe().toStdString();
    // The dump is written now and lies unread; the display must not end yet.
    EXPECT_FALSE(sim.endetInnerhalb(300));
    EXPECT_EQ(empfangen(port, kKleinerSpeicher.size() + kEnde.size()), kKleinerSpeicher + kEnde);
    EXPECT_EQ(sim.endeAbwarten(), 0);
}

TEST_F(GeraetesimulatorTest, SignaleBeendenSauber)
{
    for (int nummer : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(nummer);
        QFile::remove(m_einstellungenDatei);
        Simulator sim;
        const QString tty = sim.starten({QStringLiteral("--settings-out"), m_einstellungenDatei});
        QtSchnittstelle port;
        ASSERT_TRUE(port.oeffnen(tty));
        ASSERT_TRUE(port.schreiben("sn1"));
        EXPECT_EQ(empfangen(port, 9), "SN1\r\nOK\r\n");
        sim.signal(nummer);
        EXPECT_EQ(sim.endeAbwarten(), 0) << sim.fehlerausgabe().toStdString();
        EXPECT_EQ(dateiLesen(m_einstellungenDatei),
                  "time=\ndate=\nlower=\nupper=\nblink=\nbidirectional=1\nbrightness=\ncleared=no\n");
    }

    // A settings file that cannot be written is an error, not a silent loss.
    Simulator sim;
    ASSERT_FALSE(sim.starten({QStringLiteral("--settings-out"), pfad("kein/ordner/datei")}).isEmpty());
    sim.signal(SIGTERM);
    EXPECT_EQ(sim.endeAbwarten(), 1);
    EXPECT_TRUE(sim.fehlerausgabe().contains("cannot write")) << sim.fehlerausgabe().toStdString();
}

TEST_F(GeraetesimulatorTest, FalscheAufrufeOeffnenKeineLeitung)
{
    ASSERT_TRUE(dateiSchreiben(m_speicherDatei, kKleinerSpeicher));
    struct Fall {
        QStringList argumente;
        int status;
        const char *meldung;
    };
    for (const Fall &f : {
             Fall{{"--wrong-at", "xx"}, 2, "--wrong-at takes one of n a l st sd su so sb sn sh"},
             Fall{{"--silent-at", "n,"}, 2, "--silent-at takes one of"},
             Fall{{"--memory", "/nonexistent/speicher.TVD"}, 1, "cannot read"},
             Fall{{"--memory", "x", "--generate", "5"}, 2, "exclude each other"},
             Fall{{"--seed", "3"}, 2, "go with --generate"},
             Fall{{"--generate", "-1"}, 2, "--generate needs"},
             Fall{{"--dump-chunk", "0"}, 2, "--dump-chunk needs a whole number from 1"},
             Fall{{"--late-first-n", "soon"}, 2, "--late-first-n needs"},
             Fall{{"--no-such-option"}, 2, "Unknown option"},
             Fall{{"extra"}, 2, "unexpected argument"},
         }) {
        SCOPED_TRACE(f.argumente.join(QLatin1Char(' ')).toStdString());
        Simulator sim;
        EXPECT_TRUE(sim.starten(f.argumente).isEmpty());
        EXPECT_EQ(sim.endeAbwarten(), f.status);
        EXPECT_TRUE(sim.fehlerausgabe().contains(f.meldung)) << sim.fehlerausgabe().toStdString();
    }
}

}  // namespace
}  // namespace tvd

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
