#include "speicher_schnittstelle.h"
#include "xmodem_uebertragung.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

using tvd::SpeicherSchnittstelle;
using tvd::XModemEmpfaenger;
using tvd::XModemUebertragung;
using Ende = XModemEmpfaenger::Ende;

namespace {

constexpr int kFrist = 10000;  // ms; a deadline, not a pause

QByteArray nutzlast(int bytes)
{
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
    Sender(SpeicherSchnittstelle &port, QByteArray daten)
        : m_port(port)
        , m_daten(std::move(daten))
    {
        connect(&port, &SpeicherSchnittstelle::geschrieben, this, &Sender::antworten);
    }

    int naksUeberhoeren = 0;     // the device is not listening yet
    int verstummenNach = -1;     // the device stops after this many blocks
    bool erstesAckVerpasst = false;

private:
    void antworten(const QByteArray &bytes)
    {
        for (char c : bytes) {
            if (c == XModemEmpfaenger::kNak && naksUeberhoeren > 0) {
                --naksUeberhoeren;
                continue;
            }
            if (c == XModemEmpfaenger::kAck) {
                if (m_index == 1 && erstesAckVerpasst)
                    erstesAckVerpasst = false;  // sends block 1 again
                else
                    ++m_index;
            } else if (c == XModemEmpfaenger::kNak && m_index == 0) {
                m_index = 1;
            }
            if (m_index == 0 || m_index - 1 == verstummenNach)
                continue;
            const int anzahl = static_cast<int>((m_daten.size() + 127) / 128);
            if (m_index > anzahl + 1)
                continue;  // the receiver acknowledged our EOT
            m_port.einspeisen(m_index > anzahl ? QByteArray(1, XModemEmpfaenger::kEot) : block(m_index));
        }
    }

    QByteArray block(int index) const
    {
        QByteArray d = m_daten.mid((index - 1) * 128, 128);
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
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    QSignalSpy fortschritt(&u, &XModemUebertragung::fortschritt);

    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    EXPECT_EQ(port.baudrate(), 9600);
    u.starten();
    EXPECT_TRUE(u.laeuft());
    ASSERT_TRUE(beendet.wait(kFrist));

    const int bloecke = static_cast<int>((daten.size() + 127) / 128);
    QByteArray erwartet = daten;
    erwartet.append(bloecke * 128 - daten.size(), '\x1a');
    EXPECT_EQ(u.daten(), erwartet);
    EXPECT_EQ(u.empfaenger().ende(), Ende::Eot);
    EXPECT_EQ(u.empfaenger().bloecke(), bloecke);
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 0);
    EXPECT_EQ(port.gesendet(), QByteArray(1, XModemEmpfaenger::kNak) + QByteArray(bloecke + 1, XModemEmpfaenger::kAck));
    EXPECT_EQ(fortschritt.count(), bloecke);
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_FALSE(u.laeuft());
    EXPECT_TRUE(port.istOffen());
    u.portSchliessen();
    EXPECT_FALSE(port.istOffen());
}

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
    u.setZeitfaktor(0.001);
    const QByteArray daten = nutzlast(2 * 128);
    Sender sender(port, daten);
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
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.empfaenger().ende(), Ende::ZuVieleFehler);
    EXPECT_EQ(port.gesendet(), QByteArray(11, XModemEmpfaenger::kNak));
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
    sender.verstummenNach = 2;
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    u.starten();
    ASSERT_TRUE(beendet.wait(kFrist));
    EXPECT_EQ(u.empfaenger().ende(), Ende::ZuVieleFehler);
    EXPECT_EQ(u.daten(), daten.left(2 * 128));
    EXPECT_EQ(u.empfaenger().wiederholungenGesamt(), 10);
}

TEST(XModemUebertragung, AbbruchBehaeltDieAngenommenenBloecke)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    const QByteArray daten = nutzlast(5 * 128);
    Sender sender(port, daten);
    sender.verstummenNach = 2;
    QSignalSpy beendet(&u, &XModemUebertragung::beendet);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    u.starten();
    QSignalSpy fortschritt(&u, &XModemUebertragung::fortschritt);
    while (u.empfaenger().bloecke() < 2)
        ASSERT_TRUE(fortschritt.wait(kFrist));
    EXPECT_TRUE(u.laeuft());
    u.abbrechen();
    EXPECT_EQ(beendet.count(), 1);
    EXPECT_FALSE(u.laeuft());
    EXPECT_EQ(u.empfaenger().ende(), Ende::Abbruch);
    EXPECT_EQ(u.daten(), daten.left(2 * 128));
    u.abbrechen();
    EXPECT_EQ(beendet.count(), 1);
}

TEST(XModemUebertragung, AltesRauschenVorDemStartWirdVerworfen)
{
    SpeicherSchnittstelle port;
    XModemUebertragung u(port);
    ASSERT_TRUE(u.portOeffnen(QStringLiteral("COM1")));
    port.einspeisen("noise before the start");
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
    for (const Fall &f : {Fall{"COM1", false, true}, Fall{"COM7", false, false}, Fall{"COM1", true, false}}) {
        SCOPED_TRACE(f.port);
        SpeicherSchnittstelle port;
        port.setEinstellungVerweigert(f.einstellungVerweigert);
        XModemUebertragung u(port);
        EXPECT_EQ(u.portOeffnen(QString::fromLatin1(f.port)), f.offen);
        EXPECT_EQ(port.istOffen(), f.offen);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
