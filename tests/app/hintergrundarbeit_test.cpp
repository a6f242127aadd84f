// The main window's work off its thread: what is handed over and when, what a
// stop, newer work and a lack of memory leave, and the busy signal.
#include "fortschrittsanzeige.h"
#include "hintergrundarbeit.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <memory>

using namespace tvd;

class HintergrundarbeitTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QWidget> m_fenster;
    QProgressBar *m_balken = nullptr;
    QLabel *m_info = nullptr;
    QPushButton *m_knopf = nullptr;
    std::unique_ptr<Fortschrittsanzeige> m_anzeige;
    std::unique_ptr<Hintergrundarbeit> m_arbeit;

    void warten() const { QTRY_VERIFY_WITH_TIMEOUT(!m_arbeit->laeuft(), 10000); }

    // Work that says it started and then runs until it is stopped.
    static void bisZumHalt(QSemaphore &gestartet, const Fortschritt &f)
    {
        gestartet.release();
        for (;;) {
            f(1);
            QThread::msleep(1);
        }
    }

private slots:
    void init()
    {
        m_fenster = std::make_unique<QWidget>();
        m_balken = new QProgressBar(m_fenster.get());
        m_balken->setRange(0, 100);
        m_info = new QLabel(m_fenster.get());
        m_knopf = new QPushButton(m_fenster.get());
        m_anzeige = std::make_unique<Fortschrittsanzeige>(m_balken, m_info);
        m_arbeit = std::make_unique<Hintergrundarbeit>(*m_anzeige, m_knopf);
        m_fenster->show();
    }
    void cleanup()
    {
        m_arbeit.reset();
        m_anzeige.reset();
        m_fenster.reset();
        QVERIFY(!QApplication::overrideCursor());
    }

    // The work runs on another thread while the window's loop goes on; its
    // progress shows, and what it made is handed over on the window's thread.
    void arbeitLaeuftNebenherUndWirdUebergeben()
    {
        QSemaphore weiter;
        QThread *arbeitsthread = nullptr;
        QThread *uebergabethread = nullptr;
        auto ergebnis = std::make_shared<int>(0);
        QSignalSpy beschaeftigt(m_arbeit.get(), &Hintergrundarbeit::beschaeftigt);
        m_arbeit->starten(
            QStringLiteral("Rechnet"),
            [&, ergebnis](const Fortschritt &f) {
                arbeitsthread = QThread::currentThread();
                f(40);
                weiter.acquire();
                *ergebnis = 42;
            },
            [&, ergebnis] {
                uebergabethread = QThread::currentThread();
                QCOMPARE(*ergebnis, 42);
            });
        QVERIFY(m_arbeit->laeuft());
        QVERIFY(m_knopf->isVisibleTo(m_fenster.get()));
        QCOMPARE(m_info->text(), QStringLiteral("Rechnet"));
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::BusyCursor);
        // The worker waits; the window's loop still delivers its progress.
        QTRY_COMPARE(m_balken->value(), 40);
        QVERIFY(m_arbeit->laeuft());
        weiter.release();
        warten();
        QVERIFY(arbeitsthread && arbeitsthread != QThread::currentThread());
        QCOMPARE(uebergabethread, QThread::currentThread());
        QVERIFY(!m_knopf->isVisibleTo(m_fenster.get()));
        QVERIFY(!m_info->isVisibleTo(m_fenster.get()));
        QCOMPARE(beschaeftigt.size(), 2);
        QCOMPARE(beschaeftigt[0][0].toBool(), true);
        QCOMPARE(beschaeftigt[1][0].toBool(), false);
    }

    // How each end reaches the window: only work that ran to its end hands
    // over, and the window hears of a lack of memory.
    void enden_data()
    {
        QTest::addColumn<QString>("wie");
        QTest::addColumn<bool>("uebergeben");
        QTest::addColumn<bool>("speicher");
        QTest::newRow("zu Ende") << "" << true << false;
        QTest::newRow("Abbrechen während der Arbeit") << "knopf" << false << false;
        QTest::newRow("Abbrechen nach der Arbeit, vor der Übergabe") << "spaet" << false << false;
        QTest::newRow("kein Speicher") << "speicher" << false << true;
    }
    void enden()
    {
        QFETCH(QString, wie);
        QFETCH(bool, uebergeben);
        QFETCH(bool, speicher);
        QSemaphore gestartet, weiter, getan;
        bool uebergabe = false, abgebrochen = false;
        QSignalSpy speicherFehlt(m_arbeit.get(), &Hintergrundarbeit::speicherFehlt);
        m_arbeit->starten(
            QStringLiteral("Arbeit"),
            [&, wie](const Fortschritt &f) {
                gestartet.release();
                weiter.acquire();
                if (wie == QLatin1String("speicher"))
                    throw std::bad_alloc();
                for (int p = 0; p <= 100; ++p)
                    f(p);
                getan.release();
            },
            [&] { uebergabe = true; }, [&] { abgebrochen = true; });
        gestartet.acquire();
        if (wie == QLatin1String("knopf"))
            m_knopf->click();
        weiter.release();
        if (wie == QLatin1String("spaet")) {
            // The worker is done, its end not yet taken on the window's thread.
            getan.acquire();
            m_knopf->click();
        }
        warten();
        QCOMPARE(uebergabe, uebergeben);
        QCOMPARE(abgebrochen, !uebergeben);
        QCOMPARE(speicherFehlt.size(), speicher ? 1 : 0);
    }

    // Newer work stops the running one at once: its stop is told, and its
    // result never comes. A hand-over that starts the next piece keeps the
    // window busy without a gap.
    void neuereArbeitUndKetten()
    {
        QSemaphore gestartet;
        QStringList ereignisse;
        QSignalSpy beschaeftigt(m_arbeit.get(), &Hintergrundarbeit::beschaeftigt);
        m_arbeit->starten(
            QStringLiteral("Alt"),
            [&](const Fortschritt &f) { bisZumHalt(gestartet, f); },
            [&] { ereignisse << QStringLiteral("alt übergeben"); },
            [&] { ereignisse << QStringLiteral("alt gestoppt"); });
        gestartet.acquire();
        m_arbeit->starten(
            QStringLiteral("Neu"), [](const Fortschritt &) {},
            [&] {
                ereignisse << QStringLiteral("neu übergeben");
                m_arbeit->starten(QStringLiteral("Danach"), [](const Fortschritt &) {},
                                  [&] { ereignisse << QStringLiteral("danach übergeben"); });
            });
        QCOMPARE(ereignisse, QStringList{QStringLiteral("alt gestoppt")});
        QCOMPARE(m_info->text(), QStringLiteral("Neu"));
        warten();
        QCOMPARE(ereignisse, (QStringList{QStringLiteral("alt gestoppt"), QStringLiteral("neu übergeben"),
                                          QStringLiteral("danach übergeben")}));
        QCOMPARE(beschaeftigt.size(), 2);
        QVERIFY(!m_info->isVisibleTo(m_fenster.get()));
    }

    // Going away stops the work and waits for it; nothing is handed over.
    void ohneFensterKeineUebergabe()
    {
        QSemaphore gestartet;
        bool uebergabe = false;
        m_arbeit->starten(
            QStringLiteral("Lang"),
            [&](const Fortschritt &f) { bisZumHalt(gestartet, f); },
            [&] { uebergabe = true; });
        gestartet.acquire();
        m_arbeit.reset();
        QCoreApplication::processEvents();
        QVERIFY(!uebergabe);
    }
};

QTEST_MAIN(HintergrundarbeitTest)
#include "hintergrundarbeit_test.moc"
