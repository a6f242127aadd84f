/*
 * Checks the serial port class on a real line: socat joins two pseudo-terminals, and a test opens
 * one end or both and passes bytes across. SetUp() starts socat and waits for both ends,
 * empfangen() collects an exact number of bytes from a port, and TearDown() stops socat. The ports
 * receive through the event loop, so the tests wait for bytes with signal spies and not by
 * sleeping.
 */
#include "qt_schnittstelle.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using tvd::QtSchnittstelle;

namespace {

constexpr int kFrist = 10000;  // ms; a deadline, not a pause

// Two ends of a line made by socat, opened by their full paths.
class QtSchnittstelleUeberPty : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_ordner.isValid());
        m_a = m_ordner.filePath(QStringLiteral("a"));
        m_b = m_ordner.filePath(QStringLiteral("b"));
        m_socat.start(QStringLiteral("socat"), {QStringLiteral("pty,raw,echo=0,link=") + m_a,
                                                QStringLiteral("pty,raw,echo=0,link=") + m_b});
        ASSERT_TRUE(m_socat.waitForStarted(kFrist)) << "socat is missing";
        QDeadlineTimer frist(kFrist);
        // waitForStarted() says just that the process runs. The links may appear later, and a port
        // opened before that would fail.
        while (!(QFileInfo::exists(m_a) && QFileInfo::exists(m_b))) {
            ASSERT_FALSE(frist.hasExpired()) << "socat made no pseudo-terminals";
            QThread::msleep(5);
        }
    }

    void TearDown() override
    {
        m_socat.terminate();
        m_socat.waitForFinished(kFrist);
    }

    // Reads from port until n bytes have come, or the deadline passes.
    static QByteArray empfangen(QtSchnittstelle &port, qint64 n)
    {
        // Exactly n bytes are taken, and a surplus stays in the port for the next call. After the
        // deadline the result is empty and the bytes that did come are left unread.
        QSignalSpy spy(&port, &QtSchnittstelle::empfangen);
        QDeadlineTimer frist(kFrist);
        while (port.wartend() < n && !frist.hasExpired())
            spy.wait(static_cast<int>(std::max<qint64>(1, frist.remainingTime())));
        return port.wartend() >= n ? port.lesen(n) : QByteArray();
    }

    QTemporaryDir m_ordner;
    QString m_a, m_b;
    QProcess m_socat;
};

TEST_F(QtSchnittstelleUeberPty, BytesGehenInBeideRichtungen)
{
    QtSchnittstelle a, b;
    ASSERT_TRUE(a.oeffnen(m_a));
    ASSERT_TRUE(b.oeffnen(m_b));
    EXPECT_TRUE(a.einstellen(9600));
    EXPECT_EQ(a.baudrate(), 9600);
    EXPECT_TRUE(a.istOffen());

    // The length is given because of the zero byte. 0x15 and 0x04 are control characters of a
    // terminal that is not raw, which would act on them instead of passing them on.
    const QByteArray alle("\x01\x15\x06\x04\x00\xff", 6);
    ASSERT_TRUE(a.schreiben(alle));
    EXPECT_EQ(empfangen(b, 2), alle.left(2));
    EXPECT_EQ(empfangen(b, 4), alle.mid(2));
    ASSERT_TRUE(b.schreiben("antwort"));
    EXPECT_EQ(empfangen(a, 7), QByteArray("antwort"));

    a.schliessen();
    EXPECT_FALSE(a.istOffen());
}

TEST_F(QtSchnittstelleUeberPty, EingangVerwerfenLeertDenPuffer)
{
    QtSchnittstelle a, b;
    ASSERT_TRUE(a.oeffnen(m_a));
    ASSERT_TRUE(b.oeffnen(m_b));
    ASSERT_TRUE(a.schreiben("alt"));
    QSignalSpy spy(&b, &QtSchnittstelle::empfangen);
    QDeadlineTimer frist(kFrist);
    // All three bytes must be in before the buffer is emptied, or a late one would mix with the
    // new ones.
    while (b.wartend() < 3 && !frist.hasExpired())
        spy.wait(100);
    ASSERT_EQ(b.wartend(), 3);
    b.eingangVerwerfen();
    EXPECT_EQ(b.wartend(), 0);
    ASSERT_TRUE(a.schreiben("neu"));
    EXPECT_EQ(empfangen(b, 3), QByteArray("neu"));
}

TEST_F(QtSchnittstelleUeberPty, VerschwundeneLeitungWirdGemeldetUndGeschlossen)
{
    // socat ends, as a Bluetooth link does when the adapter is pulled: the
    // pseudo-terminal is gone under the open port.
    QtSchnittstelle a;
    ASSERT_TRUE(a.oeffnen(m_a));
    QSignalSpy verloren(&a, &QtSchnittstelle::verloren);
    m_socat.kill();
    ASSERT_TRUE(m_socat.waitForFinished(kFrist));
    // The signal may already have come during waitForFinished(), and wait() would not count it.
    if (verloren.isEmpty())
        EXPECT_TRUE(verloren.wait(kFrist));
    EXPECT_EQ(verloren.size(), 1);
    EXPECT_FALSE(a.istOffen());
}

TEST(QtSchnittstelle, UnbekannterPortOeffnetNicht)
{
    for (const char *port : {"/nonexistent/tty", "", "ttyKEINPORT"}) {
        SCOPED_TRACE(port);
        QtSchnittstelle s;
        EXPECT_FALSE(s.oeffnen(QString::fromLatin1(port)));
        EXPECT_FALSE(s.istOffen());
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // QProcess and the signal spies need the application object.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
