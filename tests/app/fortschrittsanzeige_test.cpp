// The main window's progress display: who shows progress, who may end it,
// and the held work coming back.
#include "fortschrittsanzeige.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QWidget>
#include <QtTest>

using namespace tvd;

// Drives a Fortschrittsanzeige with short step scripts and compares the owner, the visibility of
// bar and label, the text and the value once each script has run. The data rows give the script
// and the expected end state. The test body runs once per row with a new window, bar and label, so
// no row sees what another left behind. Two plain addresses stand for the owners A and B.
class FortschrittsanzeigeTest : public QObject
{
    Q_OBJECT

private slots:
    void schritte_data()
    {
        // Steps: "b<owner>:<text>" begins, "s<owner>:<percent>" sets, "e<owner>" ends.
        // Then the owner shown ('-' none), its text and value.
        QTest::addColumn<QString>("schritte");
        QTest::addColumn<QString>("besitzer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wert");
        QTest::newRow("nichts") << "" << "-" << "" << 0;
        QTest::newRow("beginnen und setzen") << "bA:Laden sA:40" << "A" << "Laden" << 40;
        QTest::newRow("über 100 begrenzt") << "bA:Laden sA:250" << "A" << "Laden" << 100;
        QTest::newRow("eigenes Ende") << "bA:Laden sA:40 eA" << "-" << "" << 0;
        QTest::newRow("fremdes Ende wirkt nicht") << "bA:Laden sA:40 eB" << "A" << "Laden" << 40;
        QTest::newRow("fremder Wert wirkt nicht") << "bA:Laden sA:40 sB:90" << "A" << "Laden" << 40;
        QTest::newRow("Übernahme") << "bB:Bericht sB:10 bA:Diagramm sA:70" << "A" << "Diagramm" << 70;
        QTest::newRow("gehaltene Arbeit zählt verdeckt")
            << "bB:Bericht bA:Diagramm sA:70 sB:30" << "A" << "Diagramm" << 70;
        // B stands at 10 when A takes over. B's 30 arrives while A is shown and is kept without
        // being drawn; A's end then brings back B's text with 30, not 10.
        QTest::newRow("gehaltene Arbeit zählt weiter und kommt zurück")
            << "bB:Bericht sB:10 bA:Diagramm sB:30 sA:70 eA" << "B" << "Bericht" << 30;
        QTest::newRow("gehaltene Arbeit endet unbemerkt")
            << "bB:Bericht bA:Diagramm sA:70 eB" << "A" << "Diagramm" << 70;
        QTest::newRow("nach beiden Enden leer") << "bB:Bericht bA:Diagramm eB eA" << "-" << "" << 0;
        // The same owner begins twice with no end between: the new text replaces the old one and
        // the 80 is dropped.
        QTest::newRow("neuer Beginn fängt bei 0 an") << "bA:Laden sA:80 bA:Statistik" << "A" << "Statistik" << 0;
    }

    void schritte()
    {
        QFETCH(QString, schritte);
        QFETCH(QString, besitzer);
        QFETCH(QString, text);
        QFETCH(int, wert);
        QWidget fenster;
        auto *balken = new QProgressBar(&fenster);
        balken->setRange(0, 100);
        auto *info = new QLabel(&fenster);
        Fortschrittsanzeige anzeige(balken, info);
        // isVisible is true only while the parents are shown too, so without this each row with an
        // owner would fail.
        fenster.show();
        const char a = 'A';
        const char b = 'B';
        const auto wer = [&](QChar c) -> const void * { return c == QLatin1Char('A') ? &a : &b; };
        for (const QString &s : schritte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Skips the kind, the owner and the colon: "sA:40" leaves "40". For "eA" the rest is
            // empty and not used. Steps are split at blanks, so a text in the table can't contain
            // one.
            const QString rest = s.mid(3);
            if (s[0] == QLatin1Char('b'))
                anzeige.beginnen(wer(s[1]), rest);
            else if (s[0] == QLatin1Char('s'))
                anzeige.setzen(wer(s[1]), rest.toInt());
            else
                anzeige.beenden(wer(s[1]));
        }
        const bool sichtbar = besitzer != QStringLiteral("-");
        QCOMPARE(anzeige.besitzer(), sichtbar ? wer(besitzer[0]) : nullptr);
        QCOMPARE(balken->isVisible(), sichtbar);
        QCOMPARE(info->isVisible(), sichtbar);
        QCOMPARE(info->text(), text);
        // With no owner the bar is hidden and its value is not compared; the 0 in those rows is
        // only a filler.
        if (sichtbar)
            QCOMPARE(balken->value(), wert);
    }
};

QTEST_MAIN(FortschrittsanzeigeTest)
#include "fortschrittsanzeige_test.moc"
