// Keyboard use of the grid: Tab leaves it, the arrow keys walk its cells.
#include "raster.h"

#include <QApplication>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

using namespace tvd;

// One window with the grid between two line edits, so that leaving it forwards and backwards ends
// at different widgets.
class RasterTest : public QObject
{
    Q_OBJECT

private slots:
    void tabVerlaesstDasRaster()
    {
        QWidget fenster;
        // Qt chains the focus in the order of creation, so davor, raster, danach is also the tab
        // order.
        auto *davor = new QLineEdit(&fenster);
        auto *raster = new Raster(&fenster);
        auto *danach = new QLineEdit(&fenster);
        auto *spalte = new QVBoxLayout(&fenster);
        for (QWidget *w : {static_cast<QWidget *>(davor), static_cast<QWidget *>(raster), static_cast<QWidget *>(danach)})
            spalte->addWidget(w);
        QStandardItemModel modell(3, 3);
        raster->setModel(&modell);
        fenster.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fenster));

        raster->setFocus();
        raster->setCurrentIndex(modell.index(0, 0));
        // The cell goes from 0,0 right to 0,1, down to 1,1 and left to 1,0, which stays current
        // for the rest of the test.
        QTest::keyClick(raster, Qt::Key_Right);
        QCOMPARE(raster->currentIndex(), modell.index(0, 1));
        QTest::keyClick(raster, Qt::Key_Down);
        QCOMPARE(raster->currentIndex(), modell.index(1, 1));
        QTest::keyClick(raster, Qt::Key_Left);
        QCOMPARE(raster->currentIndex(), modell.index(1, 0));

        QTest::keyClick(raster, Qt::Key_Tab);
        // Asks the window for its focus child, which does not depend on the window being active.
        QCOMPARE(fenster.focusWidget(), danach);
        // The grid kept its cell: Tab did not move it.
        QCOMPARE(raster->currentIndex(), modell.index(1, 0));

        // Tab has moved the focus on, so the grid needs it back before the way backwards can be
        // tried.
        raster->setFocus();
        QTest::keyClick(raster, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(fenster.focusWidget(), davor);
        QCOMPARE(raster->currentIndex(), modell.index(1, 0));
    }
};

QTEST_MAIN(RasterTest)

#include "raster_test.moc"
