// The file of the command line, and the files later starts hand over: opened
// by the start-up as the menu opens any, once the window is there and free.
#include "fenster_fixture.h"

// Starts the program in a temporary folder and checks when a file handed to it is really opened. A
// file given before the start is held back until the splash is over; one handed over later by
// uebernehmen waits until a running load has ended or an open modal dialog is closed. Each test
// declares the folder and the scripted user before the Programmstart, so both outlive it. Most
// waiting goes through the event loop, and the messages recorded by the script show when a load is
// done.
class StartdateiTest : public QObject
{
    Q_OBJECT

    static Einstellungsorte orte(const QTemporaryDir &d)
    {
        // Both settings folders lie in the test's temporary folder, so the settings of the person
        // running the tests play no part.
        return {d.filePath(QStringLiteral("programm")), d.filePath(QStringLiteral("benutzer"))};
    }

    // A German start with a settings file, so that no options dialog comes first.
    static std::unique_ptr<Programmstart> programm(SkriptInteraktion &s, const QTemporaryDir &d)
    {
        QDir().mkpath(d.filePath(QStringLiteral("programm")));
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        if (!INIspeichern(e, orte(d).schreibpfad()))
            return nullptr;
        // The region is fixed to Germany, so the result does not depend on the machine's own. The
        // splash is cut to 50 ms, well within the 2000 ms the tests wait for the start.
        auto p = std::make_unique<Programmstart>(s, orte(d), Regional(QLocale(QLocale::German, QLocale::Germany)));
        p->splashMs = 50;
        return p;
    }

    static std::unique_ptr<Programmstart> gestartet(SkriptInteraktion &s, const QTemporaryDir &d)
    {
        auto p = programm(s, d);
        if (!p)
            return nullptr;
        // The spy has to exist before starten(), or an early signal would be missed. A start that
        // fails or takes too long gives null, which each caller checks first.
        QSignalSpy spion(p.get(), &Programmstart::gestartet);
        p->starten();
        if (!spion.wait(2000))
            return nullptr;
        return p;
    }

private slots:
    void cleanup() { spracheInstallieren(QStringLiteral("DE")); }

    void dateiDesAufrufsOeffnetNachDemStart_data()
    {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<int>("datensaetze");
        QTest::addColumn<Interaktion::Symbol>("symbol");
        QTest::newRow("Datendatei") << vierFahrzeuge() << 4 << Interaktion::Symbol::Keins;
        // A file that cannot be read as data also ends with exactly one message, but as a warning
        // and with no file loaded.
        QTest::newRow("keine Datendatei") << QByteArray("kein TVD") << 0 << Interaktion::Symbol::Warnung;
    }

    void dateiDesAufrufsOeffnetNachDemStart()
    {
        QFETCH(QByteArray, inhalt);
        QFETCH(int, datensaetze);
        QFETCH(Interaktion::Symbol, symbol);
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("messung.TVD"));
        QVERIFY(dateiSchreibenFuerTest(pfad, inhalt));
        SkriptInteraktion s;
        auto p = programm(s, d);
        QVERIFY(p);
        // Handed over before starten(), as a file on the command line would be.
        p->dateiOeffnen(pfad);
        QSignalSpy spion(p.get(), &Programmstart::gestartet);
        p->starten();
        // Under the splash nothing is read yet: its message would come
        // without the window.
        QVERIFY(!p->startfenster()->beschaeftigt());
        QVERIFY(s.aufrufe().isEmpty());

        QVERIFY(spion.wait(2000));
        QTRY_COMPARE(s.aufrufeDerArt(Art::Meldung).size(), 1);
        QVERIFY(!p->startfenster()->beschaeftigt());
        QCOMPARE(s.aufrufeDerArt(Art::Meldung).front().symbol, symbol);
        const Auswertung &a = p->startfenster()->auswertung();
        QCOMPARE(a.hatDatei(), datensaetze > 0);
        QCOMPARE(a.tabelle().anzahl(), datensaetze);
        if (datensaetze > 0)
            QCOMPARE(a.datei(), pfad);
        p->startfenster()->close();
    }

    void uebergebeneDateiWartetAufDieLaufendeArbeit()
    {
        QTemporaryDir d;
        const QString erste = d.filePath(QStringLiteral("erste.TVD"));
        const QString zweite = d.filePath(QStringLiteral("zweite.TVD"));
        QVERIFY(dateiSchreibenFuerTest(erste, vierFahrzeuge()));
        QVERIFY(dateiSchreibenFuerTest(zweite, zweiRichtungen()));
        SkriptInteraktion s;
        auto p = gestartet(s, d);
        QVERIFY(p);
        Startfenster &f = *p->startfenster();
        f.dateiLaden(erste);
        // Confirms that the first load is still running, so that the second file really has to
        // wait.
        QVERIFY(f.beschaeftigt());
        p->uebernehmen({zweite});

        // The first load is not stopped: both end with their message.
        QTRY_COMPARE(s.aufrufeDerArt(Art::Meldung).size(), 2);
        QTRY_VERIFY(!f.beschaeftigt());
        // The second file is opened last and stays: two records in both directions, where the
        // first has four.
        QCOMPARE(f.auswertung().datei(), zweite);
        QCOMPARE(f.tabelle().anzahl(), 2);
        QVERIFY(f.tabelle().istBidirektional());
        f.close();
    }

    void uebergebeneDateiWartetAufDenOffenenDialog()
    {
        QTemporaryDir d;
        const QString pfad = d.filePath(QStringLiteral("messung.TVD"));
        QVERIFY(dateiSchreibenFuerTest(pfad, vierFahrzeuge()));
        SkriptInteraktion s;
        auto p = gestartet(s, d);
        QVERIFY(p);
        Startfenster &f = *p->startfenster();
        // A question of the window's that still waits for its answer.
        auto *frage = new QDialog(&f);
        // Shown with show() and not exec(), which would hold the test in the dialog's own loop.
        // The check below makes sure that Qt counts it as the active modal window, without which
        // the waiting would prove nothing.
        frage->setModal(true);
        frage->show();
        QCOMPARE(QApplication::activeModalWidget(), frage);

        p->uebernehmen({pfad});
        // Several times as long as the program waits between looks.
        QTest::qWait(800);
        QVERIFY(!f.auswertung().hatDatei());
        QVERIFY(!f.beschaeftigt());

        // Closing the dialog is all that happens here: the file is not handed over again, so it
        // must have been kept while waiting.
        frage->reject();
        QTRY_COMPARE(f.auswertung().datei(), pfad);
        QTRY_COMPARE(s.aufrufeDerArt(Art::Meldung).size(), 1);
        QCOMPARE(f.tabelle().anzahl(), 4);
        f.close();
    }

    void spaetererStartHoltDasFensterNachVorn()
    {
        QTemporaryDir d;
        SkriptInteraktion s;
        auto p = gestartet(s, d);
        QVERIFY(p);
        Startfenster &f = *p->startfenster();
        f.showMinimized();
        QVERIFY(f.isMinimized());
        // Without a file: only to the front.
        p->uebernehmen({});
        QVERIFY(!f.isMinimized());
        QVERIFY(f.isVisible());
        QVERIFY(s.aufrufe().isEmpty());
        f.close();
    }
};

QTEST_MAIN(StartdateiTest)
#include "startdatei_test.moc"
