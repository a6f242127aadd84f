// The main window's site report, driven as a user would, without a display.
#include "fenster_fixture.h"

// The site report from the menu Datei: the file prompt, the work on a worker
// with the progress display, and what the user is told.
class StandortberichtTest : public FensterFixture
{
    Q_OBJECT

private:
    QAction *aktion() const { return kind<QAction>("Standortbericht"); }
    QProgressBar *fortschritt() const { return kind<QProgressBar>("ProgressBar1"); }
    void laden(const QByteArray &bytes)
    {
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), bytes));
        m_fenster->oeffnen();
        fertigWarten();
        m_skript->vergessen();
    }
    static QString pdfText(const QString &pfad)
    {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        m_fenster.reset();
        spracheInstallieren(QStringLiteral("DE"));
    }

    void menuepunktUnterDateiNurMitGeladenerDatei()
    {
        QVERIFY(kind<QMenu>("Datei")->actions().contains(aktion()));
        QCOMPARE(aktion()->text(), QStringLiteral("&Standortbericht..."));
        QVERIFY(!aktion()->isEnabled());
        laden(vierFahrzeuge());
        QVERIFY(aktion()->isEnabled());
        // A file that is no data file leaves none loaded.
        laden("kein TVD");
        QVERIFY(!aktion()->isEnabled());

        spracheInstallieren(QStringLiteral("EN"));
        m_fenster->Sprache_Startfenster();
        QCOMPARE(aktion()->text(), QStringLiteral("&Site report..."));
    }

    void berichtMitVorschlagFortschrittUndDatei()
    {
        laden(vierFahrzeuge());
        kind<QLineEdit>("Text1")->setText(QStringLiteral("Teststraße 7, Fahrtrichtung Nord"));
        kind<QLineEdit>("Verlaubt")->setText(QStringLiteral("62,5"));
        const QString ziel = m_dir.filePath(QStringLiteral("bericht.pdf"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();

        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern.size(), 1);
        QCOMPARE(speichern[0].vorschlag, m_dir.filePath(QStringLiteral("vier_Standortbericht.pdf")));
        QCOMPARE(speichern[0].text, QStringLiteral("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*"));
        // The report is made on a worker: the call returns at once, with the
        // progress shown, and the window learns of the end from its event loop.
        QVERIFY(m_fenster->standortbericht());
        QVERIFY(fortschritt()->isVisibleTo(m_fenster.get()));
        QCOMPARE(kind<QLabel>("ProgressInfo")->text(), QStringLiteral("Standortbericht wird erstellt"));
        QVERIFY(!aktion()->isEnabled());
        QVERIFY(!QApplication::overrideCursor());

        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->standortbericht(), 60000);
        QVERIFY(!fortschritt()->isVisibleTo(m_fenster.get()));
        QVERIFY(aktion()->isEnabled());
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).isEmpty());
        QVERIFY(m_fenster->statusBar()->currentMessage().contains(QDir::toNativeSeparators(ziel)));
        // The heading is the diagram text, the allowed speed the panel's (62,5 reads as 62).
        const QString text = pdfText(ziel);
        QVERIFY2(text.contains(QStringLiteral("Standortbericht")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Teststraße 7, Fahrtrichtung Nord")));
        QVERIFY(text.contains(QStringLiteral("Anteil über 62 km/h")));
        QVERIFY(text.contains(QStringLiteral("Seite 1 von 8")));
        QVERIFY(text.contains(m_fenster->auswertung().datei()));
    }

    void bestehendeDateiNurNachJa()
    {
        laden(vierFahrzeuge());
        const QString ziel = datei(QStringLiteral("alt.pdf"), "alt");
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Abbrechen);
        aktion()->trigger();
        QCOMPARE(m_skript->aufrufeDerArt(Art::Frage).size(), 1);
        QVERIFY(!m_fenster->standortbericht());
        QFile f(ziel);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("alt"));
    }

    void schreibfehlerWirdGemeldet_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("dateigrenze");  // bytes a file may grow to; 0: no limit
        QTest::newRow("fehlender Ordner") << "fehlt/ordner/bericht.pdf" << 0;
        // A full disk: the file takes part of a write and then no more.
        QTest::newRow("voller Datenträger") << "voll.pdf" << 4096;
    }

    void schreibfehlerWirdGemeldet()
    {
        QFETCH(QString, name);
        QFETCH(int, dateigrenze);
        laden(vierFahrzeuge());
        const QString ziel = m_dir.filePath(name);
        m_skript->waehleDatei(ziel);
        rlimit vorher{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (dateigrenze > 0) {
            rlimit eng = vorher;
            eng.rlim_cur = static_cast<rlim_t>(dateigrenze);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &eng), 0);
        }
        aktion()->trigger();
        const bool fertig = QTest::qWaitFor([this] { return !m_fenster->standortbericht(); }, 60000);
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(fertig);
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        const QString anfang = QStringLiteral("Die Datei ") + ziel + QStringLiteral(" konnte nicht geschrieben werden:\n");
        QVERIFY2(meldungen[0].text.startsWith(anfang), qPrintable(meldungen[0].text));
        QVERIFY2(meldungen[0].text.size() > anfang.size(), "no reason given");
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Fehler);
        QVERIFY(!fortschritt()->isVisibleTo(m_fenster.get()));
        QVERIFY(!QFileInfo::exists(m_dir.filePath(name.section(QLatin1Char('/'), 0, 0))));
        QVERIFY(aktion()->isEnabled());
    }

    void ohneMesswerteOderMitFalscherGeschwindigkeitKeineDateiwahl()
    {
        laden(vierFahrzeuge());
        kind<QComboBox>("filtervmin")->setCurrentText(QStringLiteral("200"));
        m_fenster->filternClick();
        fertigWarten();
        QCOMPARE(m_fenster->tabelle().anzahl(), 0);
        m_skript->vergessen();
        aktion()->trigger();
        auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten."));

        m_fenster->neuLadenClick();
        fertigWarten();
        kind<QLineEdit>("Verlaubt")->setText(QStringLiteral("fünfzig"));
        m_skript->vergessen();
        aktion()->trigger();
        meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Die erlaubte Geschwindigkeit ist keine Zahl."));
        QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());
        QVERIFY(!m_fenster->standortbericht());
    }

    void schliessenWaehrendDesBerichtsLaesstKeineHalbeDatei()
    {
        laden(vieleFahrzeuge(50000));
        const QString ziel = m_dir.filePath(QStringLiteral("gross.pdf"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();
        QVERIFY(m_fenster->standortbericht());
        m_fenster.reset();  // stops the worker and waits for it
        // Stopped before the end: no file; finished first: the whole report.
        QFile f(ziel);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray pdf = f.readAll();
            QVERIFY(pdf.startsWith("%PDF"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        }
        const QStringList reste = QDir(m_dir.path()).entryList({QStringLiteral("gross*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(reste.isEmpty() || reste == QStringList{QStringLiteral("gross.pdf")}, qPrintable(reste.join(' ')));
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    StandortberichtTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "standortbericht_lauf_test.moc"
