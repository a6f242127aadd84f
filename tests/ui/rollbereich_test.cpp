// A window that holds more than its screen has room for scrolls, and is as
// large as before where the room is there.
#include "rollbereich.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

using namespace tvd;

class RollbereichTest : public QObject
{
    Q_OBJECT

private slots:
    void fensterRolltUndBehaeltSeineBedienelemente()
    {
        QWidget fenster;
        auto *raster = new QGridLayout(&fenster);
        std::vector<QLineEdit *> felder;
        for (int i = 0; i < 20; ++i) {
            auto *beschriftung = new QLabel(QStringLiteral("Feld &%1").arg(QChar(u'a' + i)), &fenster);
            auto *feld = new QLineEdit(&fenster);
            feld->setObjectName(QStringLiteral("feld%1").arg(i));
            beschriftung->setBuddy(feld);
            raster->addWidget(beschriftung, i, 0);
            raster->addWidget(feld, i, 1);
            felder.push_back(feld);
        }
        const QSize vorher = fenster.sizeHint();
        const QSize mindestVorher = fenster.minimumSizeHint();

        Rollbereich *rollen = rollbarMachen(fenster);
        QVERIFY(rollen);
        // Once only.
        QCOMPARE(rollbarMachen(fenster), rollen);
        QCOMPARE(fenster.findChildren<Rollbereich *>().size(), 1);
        // The controls are there by name, with their labels, inside the scrolled part.
        for (QLineEdit *feld : felder) {
            QCOMPARE(fenster.findChild<QLineEdit *>(feld->objectName()), feld);
            QVERIFY(rollen->widget()->isAncestorOf(feld));
        }
        QCOMPARE(fenster.findChild<QLabel *>()->buddy(), felder.front());
        // As large as before where there is room; far smaller where there is not.
        QCOMPARE(fenster.sizeHint(), vorher);
        QVERIFY(fenster.minimumSizeHint().height() < mindestVorher.height() / 2);
        QCOMPARE(rollen->focusPolicy(), Qt::NoFocus);

        fenster.resize(vorher.width(), mindestVorher.height() / 3);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));
        QVERIFY(rollen->verticalScrollBar()->isVisible());
        QCOMPARE(rollen->verticalScrollBar()->value(), 0);
        // The last field, reached by the keyboard, is scrolled into view.
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        felder[18]->setFocus();
        QTest::keyClick(felder[18], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), felder[19]);
        QVERIFY(rollen->verticalScrollBar()->value() > 0);
        const auto imBlick = [rollen](QWidget *w) {
            return rollen->viewport()->rect().contains(QRect(w->mapTo(rollen->viewport(), QPoint(0, 0)), w->size()));
        };
        QVERIFY(imBlick(felder[19]));
        // A mnemonic brings its field into view as well.
        QVERIFY(!imBlick(felder[1]));
        QTest::keyClick(&fenster, Qt::Key_B, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), felder[1]);
        QVERIFY(imBlick(felder[1]));
    }

    // The main window's column does not follow its width: a wrapped text
    // growing by a line does not bring a scroll bar that moves the panels.
    void spalteOhneHoeheNachBreite()
    {
        QWidget inhalt;
        auto *spalte = new Spaltenlayout(&inhalt);
        auto *text = new QLabel(QStringLiteral("kurz"), &inhalt);
        text->setWordWrap(true);
        spalte->addWidget(text);
        QVERIFY(text->hasHeightForWidth());
        QVERIFY(!spalte->hasHeightForWidth());
    }
};

QTEST_MAIN(RollbereichTest)
#include "rollbereich_test.moc"
