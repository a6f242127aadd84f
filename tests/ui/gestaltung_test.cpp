// Contrast of the palette the program sets, and the frame that shows where
// the keyboard is.
#include "gestaltung.h"
#include "kontrast.h"
#include "rollbereich.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

using namespace tvd;

class GestaltungTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { gestaltungEinrichten(); }

    // Qt's own palette puts white on #308cc6 (3.69:1) for every selection;
    // the program's reaches 4.5:1 in the same hue and leaves the rest alone.
    void jederTextAufSeinemGrundLesbar()
    {
        const QPalette qt = QStyleFactory::create(QStringLiteral("Fusion"))->standardPalette();
        QVERIFY(kontrastverhaeltnis(qt.color(QPalette::Highlight), qt.color(QPalette::HighlightedText)) < 4.5);
        const QPalette p = lesbarePalette(qt);
        const std::pair<QPalette::ColorRole, QPalette::ColorRole> paare[] = {
            {QPalette::Highlight, QPalette::HighlightedText}, {QPalette::Base, QPalette::Text},
            {QPalette::Window, QPalette::WindowText},         {QPalette::Button, QPalette::ButtonText},
            {QPalette::Base, QPalette::PlaceholderText},      {QPalette::ToolTipBase, QPalette::ToolTipText},
        };
        for (const auto gruppe : {QPalette::Active, QPalette::Inactive})
            for (const auto &[grund, schrift] : paare)
                QVERIFY2(kontrastverhaeltnis(p.color(gruppe, grund), p.color(gruppe, schrift)) >= 4.5,
                         qPrintable(QStringLiteral("%1 on %2").arg(schrift).arg(grund)));
        QCOMPARE(p.color(QPalette::Highlight).hslHue(), qt.color(QPalette::Highlight).hslHue());
        QCOMPARE(p.color(QPalette::Window), qt.color(QPalette::Window));
        QCOMPARE(p.color(QPalette::Text), qt.color(QPalette::Text));
        // The application runs with it.
        QVERIFY(kontrastverhaeltnis(QApplication::palette().color(QPalette::Highlight),
                                    QApplication::palette().color(QPalette::HighlightedText))
                >= 4.5);
        QVERIFY(kontrastverhaeltnis(leiseSchrift(p), p.color(QPalette::Window)) >= 4.5);
    }

    // A high-contrast palette of the system comes through as it is.
    void hoherKontrastBleibtWieErIst()
    {
        QPalette hoch(QColor(Qt::white), QColor(Qt::black));
        hoch.setColor(QPalette::Base, Qt::black);
        hoch.setColor(QPalette::Text, Qt::white);
        hoch.setColor(QPalette::Highlight, QColor(0xff, 0xff, 0x00));
        hoch.setColor(QPalette::HighlightedText, Qt::black);
        hoch.setColor(QPalette::PlaceholderText, QColor(0xc0, 0xc0, 0xc0));
        QCOMPARE(lesbarePalette(hoch), hoch);
    }

    // The frame stands round the control with the focus on all four sides,
    // two pixels in the text colour, also where a tight parent would cut a
    // frame drawn beside the control; it moves on and goes with the focus.
    void fokusrahmenRundUmDasBedienelement()
    {
        QWidget fenster;
        auto *l = new QVBoxLayout(&fenster);
        auto *feld = new QLineEdit(&fenster);
        auto *kasten = new QCheckBox(QStringLiteral("Kasten"), &fenster);
        auto *knopfleiste = new QWidget(&fenster);
        auto *k = new QHBoxLayout(knopfleiste);
        k->setContentsMargins(0, 0, 0, 0);
        auto *knopf = new QPushButton(QStringLiteral("OK"), knopfleiste);
        k->addWidget(knopf);
        l->addWidget(feld);
        l->addWidget(kasten);
        l->addWidget(knopfleiste);
        fenster.resize(300, 160);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));

        const QColor schrift = fenster.palette().color(QPalette::WindowText);
        QVERIFY(kontrastverhaeltnis(schrift, fenster.palette().color(QPalette::Window)) >= 3.0);
        for (QWidget *ziel : std::initializer_list<QWidget *>{feld, kasten, knopf}) {
            ziel->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), ziel);
            auto *rahmen = fenster.findChild<QWidget *>(QStringLiteral("Fokusrahmen"));
            QVERIFY(rahmen);
            QTRY_VERIFY(rahmen->isVisible());
            const QRect um(ziel->mapTo(&fenster, QPoint(0, 0)), ziel->size());
            QVERIFY(rahmen->geometry().contains(um.adjusted(-2, -2, 2, 2)));
            const QImage bild = fenster.grab().toImage();
            const QRect r = rahmen->geometry();
            const QPoint mitte = r.center();
            // Both pixels of the line on each side.
            for (const QPoint &p : {QPoint(mitte.x(), r.top()), QPoint(mitte.x(), r.top() + 1),
                                    QPoint(mitte.x(), r.bottom()), QPoint(mitte.x(), r.bottom() - 1),
                                    QPoint(r.left(), mitte.y()), QPoint(r.left() + 1, mitte.y()),
                                    QPoint(r.right(), mitte.y()), QPoint(r.right() - 1, mitte.y())})
                QVERIFY2(QColor(bild.pixel(p * bild.devicePixelRatio())) == schrift,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(ziel->metaObject()->className()).arg(p.x()).arg(p.y())));
            // Clicks go through it to the control.
            QVERIFY(rahmen->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        fenster.setFocus();
        QTRY_VERIFY(!fenster.findChild<QWidget *>(QStringLiteral("Fokusrahmen"))->isVisible());
    }

    // In a window that scrolls, the frame follows the control Tab brings into view.
    void fokusrahmenFolgtBeimRollen()
    {
        QWidget fenster;
        auto *l = new QVBoxLayout(&fenster);
        QList<QLineEdit *> felder;
        for (int i = 0; i < 30; ++i)
            l->addWidget(felder.emplace_back(new QLineEdit(QString::number(i), &fenster)));
        QVERIFY(rollbarMachen(fenster));
        fenster.resize(200, 150);
        fenster.show();
        QApplication::setActiveWindow(&fenster);
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        felder.first()->setFocus();
        for (int i = 0; i < 25; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QLineEdit *ziel = felder[25];
        QTRY_COMPARE(QApplication::focusWidget(), ziel);
        QCoreApplication::processEvents();
        const auto *rahmen = fenster.findChild<QWidget *>(QStringLiteral("Fokusrahmen"));
        QVERIFY(rahmen && rahmen->isVisible());
        const QRect um(ziel->mapTo(&fenster, QPoint(0, 0)), ziel->size());
        QVERIFY(fenster.rect().contains(um));
        QTRY_VERIFY(rahmen->geometry().contains(um.adjusted(-2, -2, 2, 2)));
    }
};

QTEST_MAIN(GestaltungTest)
#include "gestaltung_test.moc"
