// One program per user: two instances in this process, each under a socket
// name of the test's own scratch folder, so that a program the user runs is
// never reached.
#include "einzelinstanz.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <future>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace tvd;
using Ergebnis = Einzelinstanz::Ergebnis;

namespace {

// A Unix socket bound at pfad; with zuhoeren it takes connections (and never
// answers), without it is what a crashed program leaves behind. -1 on failure.
int rohesSocket(const QString &pfad, bool zuhoeren)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(pfad);
    if (p.size() >= qsizetype(sizeof adresse.sun_path)) {
        ::close(fd);
        return -1;
    }
    std::memcpy(adresse.sun_path, p.constData(), size_t(p.size()));
    if (::bind(fd, reinterpret_cast<sockaddr *>(&adresse), sizeof adresse) != 0
        || (zuhoeren && ::listen(fd, 4) != 0)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// A later start, on a thread of its own: it blocks until the first one,
// served by this thread's event loop, has answered.
std::future<Ergebnis> spaeterStarten(const QString &name, const QStringList &dateien)
{
    return std::async(std::launch::async, [name, dateien] {
        Einzelinstanz zweite(name);
        return zweite.beginnen(dateien);
    });
}

// Its result, with this thread's event loop running meanwhile: the first
// instance has to answer. Haengt, when the later start had not ended in time.
enum class Ausgang { Uebergeben, Erste, Allein, Haengt };

Ausgang abwarten(std::future<Ergebnis> &f)
{
    QDeadlineTimer frist(10000);
    while (f.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (frist.hasExpired())
            return Ausgang::Haengt;
        QTest::qWait(5);
    }
    switch (f.get()) {
    case Ergebnis::Uebergeben:
        return Ausgang::Uebergeben;
    case Ergebnis::Erste:
        return Ausgang::Erste;
    case Ergebnis::Allein:
        break;
    }
    return Ausgang::Allein;
}

}  // namespace

class EinzelinstanzTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_nr = 0;

    // A name of its own for every case, so that one case's leftovers never
    // meet the next.
    QString neuerName() { return m_dir.filePath(QStringLiteral("instanz-%1").arg(++m_nr)); }

private slots:
    void zweiterStartUebergibtSeineDateien_data()
    {
        QTest::addColumn<QStringList>("dateien");
        QTest::newRow("eine Datei") << QStringList{QStringLiteral("/daten/Messung Hauptstraße 1.TVD")};
        // A start without a file only brings the window to the front.
        QTest::newRow("ohne Datei") << QStringList{};
    }

    void zweiterStartUebergibtSeineDateien()
    {
        QFETCH(QStringList, dateien);
        const QString name = neuerName();
        Einzelinstanz erste(name);
        QSignalSpy erhalten(&erste, &Einzelinstanz::dateienErhalten);
        QCOMPARE(erste.beginnen({}), Ergebnis::Erste);

        auto zweite = spaeterStarten(name, dateien);
        QCOMPARE(abwarten(zweite), Ausgang::Uebergeben);
        QTRY_COMPARE(erhalten.count(), 1);
        QCOMPARE(erhalten.at(0).at(0).toStringList(), dateien);

        // And every later start too: the first one keeps listening.
        auto dritte = spaeterStarten(name, {QStringLiteral("/b.TVD")});
        QCOMPARE(abwarten(dritte), Ausgang::Uebergeben);
        QTRY_COMPARE(erhalten.count(), 2);
        QCOMPARE(erhalten.at(1).at(0).toStringList(), QStringList{QStringLiteral("/b.TVD")});
    }

    void verwaisterNameWirdUebernommen()
    {
        const QString name = neuerName();
        const int fd = rohesSocket(name, false);
        QVERIFY(fd >= 0);
        ::close(fd);
        QVERIFY(QFileInfo::exists(name));

        Einzelinstanz erste(name);
        QSignalSpy erhalten(&erste, &Einzelinstanz::dateienErhalten);
        QCOMPARE(erste.beginnen({QStringLiteral("/a.TVD")}), Ergebnis::Erste);
        // It really listens under the name now.
        auto zweite = spaeterStarten(name, {QStringLiteral("/c.TVD")});
        QCOMPARE(abwarten(zweite), Ausgang::Uebergeben);
        QTRY_COMPARE(erhalten.count(), 1);
        QCOMPARE(erhalten.at(0).at(0).toStringList(), QStringList{QStringLiteral("/c.TVD")});
    }

    void nameEinesStummenProgrammsBleibtStehen()
    {
        // A program that takes the connection but never answers (it hangs):
        // its name is not taken from it, and the start runs on its own soon.
        const QString name = neuerName();
        const int fd = rohesSocket(name, true);
        QVERIFY(fd >= 0);
        Einzelinstanz start(name);
        start.wartezeitMs = 300;
        QElapsedTimer uhr;
        uhr.start();
        QCOMPARE(start.beginnen({QStringLiteral("/a.TVD")}), Ergebnis::Allein);
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
        QVERIFY(QFileInfo::exists(name));
        ::close(fd);
    }

    void fremdeBytesBleibenOhneFolgen()
    {
        const QString name = neuerName();
        Einzelinstanz erste(name);
        QSignalSpy erhalten(&erste, &Einzelinstanz::dateienErhalten);
        QCOMPARE(erste.beginnen({}), Ergebnis::Erste);

        QLocalSocket fremd;
        fremd.connectToServer(name);
        QVERIFY(fremd.waitForConnected(2000));
        fremd.write(QByteArray(64, '\x7f'));
        QVERIFY(fremd.waitForBytesWritten(2000));
        // The first one hangs up on it and answers nothing.
        QTRY_COMPARE(fremd.state(), QLocalSocket::UnconnectedState);
        QCOMPARE(fremd.bytesAvailable(), 0);
        QCOMPARE(erhalten.count(), 0);

        auto zweite = spaeterStarten(name, {QStringLiteral("/d.TVD")});
        QCOMPARE(abwarten(zweite), Ausgang::Uebergeben);
        QTRY_COMPARE(erhalten.count(), 1);
    }
};

QTEST_GUILESS_MAIN(EinzelinstanzTest)
#include "einzelinstanz_test.moc"
