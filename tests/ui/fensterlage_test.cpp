// Where windows open: fitted into their screen, and where they were closed.
#include "fensterlage.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

using namespace tvd;

class FensterlageTest : public QObject
{
    Q_OBJECT

private slots:
    // Larger than the screen or partly off it, a window comes back whole
    // onto the available area; one that fits stays where it is.
    void einpassen_data()
    {
        QTest::addColumn<QRect>("vorher");
        QTest::addColumn<QSize>("mindest");
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("passt") << QRect(frei.topLeft() + QPoint(10, 10), QSize(200, 150)) << QSize();
        QTest::newRow("zu gross") << QRect(frei.topLeft(), frei.size() * 2) << QSize();
        QTest::newRow("rechts unten hinaus")
            << QRect(frei.bottomRight() - QPoint(100, 50), QSize(300, 200)) << QSize();
        QTest::newRow("links oben hinaus") << QRect(frei.topLeft() - QPoint(150, 80), QSize(300, 200)) << QSize();
        QTest::newRow("Mindestgröße gilt") << QRect(frei.topLeft(), frei.size() * 2) << QSize(frei.width() + 50, 10);
    }
    void einpassen()
    {
        QFETCH(QRect, vorher);
        QFETCH(QSize, mindest);
        QWidget w;
        if (mindest.isValid())
            w.setMinimumSize(mindest);
        w.setGeometry(vorher);
        inBildschirmEinpassen(w);
        const QRect frei = w.screen()->availableGeometry();
        if (mindest.isValid()) {
            // No smaller than its minimum, even where the screen is smaller.
            QCOMPARE(w.width(), mindest.width());
            QCOMPARE(w.x(), frei.left());
            return;
        }
        QVERIFY2(frei.contains(w.geometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                             .arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height())));
        if (frei.contains(vorher))
            QCOMPARE(w.geometry(), vorher);
        else if (vorher.width() <= frei.width())
            QCOMPARE(w.size(), vorher.size());
    }

    // A window opens where one of its name was last hidden; another name,
    // or none kept, leaves it as it stands.
    void lageBleibtUeberDasSchliessen()
    {
        Fensterlagen lagen;
        const QRect frei = QGuiApplication::primaryScreen()->availableGeometry();
        const QRect platz(frei.topLeft() + QPoint(40, 30), QSize(320, 240));
        {
            QWidget w;
            w.setObjectName(QStringLiteral("Vergleich"));
            lagen.einrichten(w);
            w.setGeometry(platz);
            w.show();
            QVERIFY(QTest::qWaitForWindowExposed(&w));
            w.hide();
        }
        QVERIFY(lagen.lagen().contains(QStringLiteral("Vergleich")));
        Fensterlagen neu;
        neu.setLagen(lagen.lagen());
        QWidget wieder;
        wieder.setObjectName(QStringLiteral("Vergleich"));
        wieder.resize(500, 400);
        QVERIFY(neu.einrichten(wieder));
        QCOMPARE(wieder.geometry(), platz);
        QWidget anderer;
        anderer.setObjectName(QStringLiteral("Anderes"));
        anderer.setGeometry(QRect(frei.topLeft() + QPoint(5, 5), QSize(111, 99)));
        QVERIFY(!neu.einrichten(anderer));
        QCOMPARE(anderer.size(), QSize(111, 99));
    }
};

QTEST_MAIN(FensterlageTest)
#include "fensterlage_test.moc"
