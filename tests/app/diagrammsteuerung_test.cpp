// The main window's diagrams, driven as a user would, without a display.
#include "fenster_fixture.h"

// Erstellen of Diagrams 1 and 2: the data grid, the window and its contents.
class DiagrammTest : public FensterFixture
{
    Q_OBJECT

private:
    // The model is fetched from the widget on each call, so a test keeps no model pointer from
    // before a build.
    QAbstractItemModel *grid2() const { return kind<Raster>("Grid2")->model(); }
    // Collects the displayed texts of one row of Grid2. The list is as long as the model has
    // columns, so comparing it with an expected list checks the column count together with the
    // values.
    QStringList zeile(int r) const
    {
        QStringList z;
        for (int c = 0; c < grid2()->columnCount(); ++c)
            z << grid2()->index(r, c).data().toString();
        return z;
    }
    // The found pointer is used directly, so the name must be that of a QLabel inside f.
    static QString label(const Diagrammfenster *f, const char *name)
    {
        return f->findChild<QLabel *>(QString::fromUtf8(name))->text();
    }
    // The file choice is queued before oeffnen, which asks for it. Loading reports through the
    // same script, so vergessen drops those calls at the end and a test counts only what its own
    // clicks cause.
    void laden()
    {
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_fenster->oeffnen();
        fertigWarten();
        m_skript->vergessen();
    }

private slots:
    // QtTest calls init and cleanup around each test function and again around each data row, so
    // no row inherits a window from the one before.
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        // This check has to come before the reset, while the window still exists.
        ohneWartezeigerPruefen();
        m_fenster.reset();
    }

    void diagramm1FuelltGrid2UndFenster()
    {
        laden();
        // The text must be entered before the click, because the build copies it into the diagram
        // window, where it is compared further down.
        kind<QLineEdit>("Text1")->setText(QStringLiteral("Hauptstraße, Richtung Süd"));
        kind<QPushButton>("D1Button")->click();
        fertigWarten();

        // A successful build swaps the two grids. isVisibleTo asks about visibility relative to
        // the main window, so the answer doesn't depend on what covers it on a screen.
        QVERIFY(kind<Raster>("Grid2")->isVisibleTo(m_fenster.get()));
        QVERIFY(!kind<Raster>("Grid1")->isVisibleTo(m_fenster.get()));
        // One row per hour of the day, which makes the row index equal to the hour: row 8 is
        // 08:00.
        QCOMPARE(grid2()->rowCount(), 24);
        QCOMPARE(grid2()->headerData(1, Qt::Horizontal).toString().trimmed(), QStringLiteral("Vmax"));
        // Four records at 08:20 … 08:23 with 50, 60, 70 and 80: V85 is the second largest.
        QCOMPARE(zeile(8), (QStringList{"08:00", "80", "70", "65"}));
        // An hour without records is written as zeros in the grid, while the chart leaves the same
        // hour out as an empty point.
        QCOMPARE(zeile(9), (QStringList{"09:00", "0", "0", "0"}));
        QVERIFY(!kind<QProgressBar>("ProgressBar1")->isVisibleTo(m_fenster.get()));
        QCOMPARE(m_skript->beeps(), 0);

        Diagrammfenster *f = m_fenster->diagrammfenster(1);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->objectName(), QStringLiteral("Diagramm1"));
        QCOMPARE(f->windowTitle(), QStringLiteral("Diagramm Vd, V85, Vmax vs. Uhrzeit"));
        QVERIFY(!f->isModal());
        QCOMPARE(label(f, "Zeitraum"),
                 QStringLiteral("Montag, 19. November 2007, 08:20 Uhr bis Montag, 19. November 2007, 08:23 Uhr"));
        // The mean is (50 + 60 + 70 + 80) / 4 = 65. The window shows it with one decimal and a
        // decimal comma, the grid as plain 65.
        QCOMPARE((QStringList{label(f, "AnzdFzge"), label(f, "Vd"), label(f, "V85"), label(f, "Vmax")}),
                 (QStringList{"4", "65,0", "70", "80"}));
        QCOMPARE(f->findChild<QTextEdit *>(QStringLiteral("Text1"))->toPlainText(),
                 QStringLiteral("Hauptstraße, Richtung Süd"));
        const ChartControl &c = f->chart();
        QCOMPARE(c.chartTyp(), ChartTyp::Linie2D);
        QCOMPARE(c.spalten(), 3);
        QCOMPARE(c.zeilen(), 24);
        // The two trailing blanks belong to the caption and are compared literally.
        QCOMPARE(c.spaltenbeschriftung(1), QStringLiteral("V85  "));
        // Chart columns leave out the time column of the grid, so column 0 here is Vmax, the
        // grid's column 1.
        QCOMPARE(c.punkt(8, 0), std::optional<double>(80));
        QVERIFY(!c.punkt(9, 0));  // no records: a gap

        // A second build with 3D reuses the open window.
        kind<QCheckBox>("D13D")->setChecked(true);
        kind<QPushButton>("D1Button")->click();
        fertigWarten();
        // Comparing the pointers shows that the second build filled the same window and didn't
        // replace it.
        QCOMPARE(m_fenster->diagrammfenster(1), f);
        QCOMPARE(f->chart().chartTyp(), ChartTyp::Linie3D);
    }

    void diagramm2ZaehltKlassen()
    {
        laden();
        // The class width is typed with a decimal comma, as the German settings write it.
        kind<QLineEdit>("d2schritte")->setText(QStringLiteral("2,5"));
        kind<QCheckBox>("D23D")->setChecked(true);
        kind<QPushButton>("D2Button")->click();
        fertigWarten();

        // Row r ends at (r + 1) * 2.5, so the class of 80 is row 31 and the grid has 32 rows.
        QCOMPARE(grid2()->rowCount(), 32);  // up to the class of 80
        // The upper limit belongs to its class: the vehicle with exactly 50 is counted in row 19,
        // (19 + 1) * 2.5 = 50, and the next class stays empty.
        QCOMPARE(zeile(19), (QStringList{"<=50", "1"}));
        QCOMPARE(zeile(20), (QStringList{"<=52,5", "0"}));
        Diagrammfenster *f = m_fenster->diagrammfenster(2);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->windowTitle(), QStringLiteral("Diagramm Anzahl der Messwerte vs. Geschwindigkeit"));
        QCOMPARE(f->chart().chartTyp(), ChartTyp::Balken3D);
        QCOMPARE(f->chart().zeilen(), 32);
        QCOMPARE(f->chart().linienbreite(0), 40);
        QCOMPARE(f->chart().achsentitel(Achse::X).text, QStringLiteral("Geschwindigkeit (km/h)"));
        // Building one diagram must not open the window of another.
        QVERIFY(!m_fenster->diagrammfenster(1));
    }

    void ungueltigeEingabeWirdGemeldet_data()
    {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("meldung");
        // The accepted times end at 00:01 and 23:59. The rows try 00:00 and 24:00, the values just
        // outside, and texts that are no time at all.
        const QString zeit = QStringLiteral("Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).");
        QTest::newRow("00:00") << "D1Button" << "d1schritte" << "00:00" << zeit;
        QTest::newRow("kein Text") << "D1Button" << "d1schritte" << "eine Stunde" << zeit;
        QTest::newRow("Breite 0") << "D2Button" << "d2schritte" << "0" << "Das Intervall muss eine positive Zahl ab 0,01 sein.";
        QTest::newRow("Breite Text") << "D2Button" << "d2schritte" << "fünf" << "Das Intervall muss eine positive Zahl ab 0,01 sein.";
        QTest::newRow("Diagramm 3") << "D3Button" << "d3schritte" << "24:00" << zeit;
        QTest::newRow("Diagramm 4") << "D4Button" << "d4schritte" << "0" << zeit;
    }

    void ungueltigeEingabeWirdGemeldet()
    {
        QFETCH(QString, knopf);
        QFETCH(QString, feld);
        QFETCH(QString, wert);
        QFETCH(QString, meldung);
        laden();
        // The temporary UTF-8 array lives until the end of the full statement, so the pointer
        // passed to kind stays valid during the lookup.
        kind<QLineEdit>(feld.toUtf8().constData())->setText(wert);
        kind<QPushButton>(knopf.toUtf8().constData())->click();
        fertigWarten();
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        // The size is checked first because a failing QCOMPARE leaves the function, which keeps
        // m[0] from being read on an empty list.
        QCOMPARE(m.size(), 1);
        QCOMPARE(m[0].text, meldung);
        for (int n = 1; n <= 6; ++n)
            QVERIFY(!m_fenster->diagrammfenster(n));
        // After a refused input the view stays as it was, with Grid1 in front; only a successful
        // build brings Grid2 forward.
        QVERIFY(kind<Raster>("Grid1")->isVisibleTo(m_fenster.get()));
    }

    // A window built again after the percentage changed names the new one in
    // every text, on screen and on its page, beside the Vx it shows.
    void neuGebautesFensterFolgtDemProzentsatz_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QString>("titel");
        // Titles are given only for diagrams 1 and 6, whose titles contain the percentile. The
        // other rows pass an empty title, which skips the title comparison in the test.
        for (int n = 1; n <= 6; ++n)
            QTest::newRow(qPrintable(QStringLiteral("Diagramm %1").arg(n))) << n
                                                                          << (n == 1   ? "Diagramm Vd, V90, Vmax vs. Uhrzeit"
                                                                              : n == 6 ? "Diagramm Vd, V90, Vmax, Anzahl der Messwerte vs. Wochentag"
                                                                                       : "");
    }
    void neuGebautesFensterFolgtDemProzentsatz()
    {
        QFETCH(int, nummer);
        QFETCH(QString, titel);
        laden();
        auto *knopf = kind<QPushButton>(QStringLiteral("D%1Button").arg(nummer).toUtf8().constData());
        knopf->click();
        fertigWarten();
        Diagrammfenster *f = m_fenster->diagrammfenster(nummer);
        QVERIFY(f);
        QCOMPARE(label(f, "Label2"), QStringLiteral("V85"));
        // The new percentage is entered while the window is open, so the second click must renew
        // texts that the first build already set.
        kind<QLineEdit>("VProzentBox")->setText(QStringLiteral("90"));
        knopf->click();
        fertigWarten();
        QCOMPARE(m_fenster->diagrammfenster(nummer), f);
        QCOMPARE(f->prozent(), 90);
        if (!titel.isEmpty())
            QCOMPARE(f->windowTitle(), titel);
        QCOMPARE(label(f, "Label2"), QStringLiteral("V90"));
        QCOMPARE(label(f, "Label21"), QStringLiteral("90% der Fahrzeuge fahren langsamer oder maximal ..."));
        const Druckseite seite = f->druckseite();
        QCOMPARE(seite.texte.symbolPerzentil, QStringLiteral("V90"));
        // The printed wording is checked both ways: the new number is present and nothing of the
        // old one is left.
        QVERIFY(seite.texte.druckPerzentil.contains(QStringLiteral("90")));
        QVERIFY(!seite.texte.druckPerzentil.contains(QStringLiteral("85")));
        // Rank 3.6 of 50, 60, 70, 80 is the fourth.
        QCOMPARE(seite.vx, QStringLiteral("80"));
    }

    void escapeSchliesstDasDiagrammfenster()
    {
        laden();
        kind<QPushButton>("D2Button")->click();
        fertigWarten();
        // A QPointer turns null when the window is deleted. The wait below therefore proves
        // deletion, where a hidden window would still fail.
        QPointer<Diagrammfenster> f = m_fenster->diagrammfenster(2);
        QVERIFY(f && f->isVisible());
        QTest::keyClick(f, Qt::Key_Escape);
        QTRY_VERIFY(!f);
    }

    // Maximized the first time; built again after it was closed, a window
    // opens where the user left it.
    void diagrammfensterOeffnetWoEsGeschlossenWurde()
    {
        laden();
        kind<QPushButton>("D3Button")->click();
        fertigWarten();
        QPointer<Diagrammfenster> f = m_fenster->diagrammfenster(3);
        QVERIFY(f && f->isMaximized());
        // The window leaves the maximized state first, so that the geometry set below is that of a
        // normal window.
        f->showNormal();
        // The rectangle is measured from the free area of the window's own screen, so it doesn't
        // start under a panel or on another screen.
        const QRect frei = f->screen()->availableGeometry();
        const QRect platz(frei.topLeft() + QPoint(30, 20), QSize(720, 560));
        f->setGeometry(platz);
        QTest::keyClick(f, Qt::Key_Escape);
        // The old window must be gone before the next click, as an open one would be reused and
        // its saved place never read.
        QTRY_VERIFY(!f);
        // Places are filed under the window's object name.
        QVERIFY(m_fenster->fensterlagen().lagen().contains(QStringLiteral("Diagramm3")));
        kind<QPushButton>("D3Button")->click();
        fertigWarten();
        f = m_fenster->diagrammfenster(3);
        QVERIFY(f && !f->isMaximized());
        QCOMPARE(f->geometry(), platz);
    }

    void ohneDatensaetzeGeschiehtNichts()
    {
        // The interval is invalid on purpose. Without records not even this is reported, so the
        // missing records have to be noticed before the input is judged.
        kind<QLineEdit>("d1schritte")->setText(QStringLiteral("00:00"));
        for (const char *knopf : {"D1Button", "D2Button", "D3Button", "D4Button", "D5Button", "D6Button"}) {
            kind<QPushButton>(knopf)->click();
            fertigWarten();
        }
        QVERIFY(m_skript->aufrufe().isEmpty());
        for (int n = 1; n <= 6; ++n)
            QVERIFY(!m_fenster->diagrammfenster(n));
    }

    void diagrammeDreiBisSechs_data()
    {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<QStringList>("zeile");  // the row the four records fill
        QTest::addColumn<int>("zeilenIndex");
        // Monday 2007-11-19, 08:20 … 08:23, V1 50, 60, 70, 80.
        QTest::newRow("3") << 3 << 24 << QStringList{"08:00", "4"} << 8;
        QTest::newRow("4") << 4 << 24 << QStringList{"08:00", "4"} << 8;
        // Diagram 5 has one row per percentage from 0 to 100, hence 101. Row 85 holds the speed of
        // rank 0.85 * 4 = 3.4, the third value, 70.
        QTest::newRow("5") << 5 << 101 << QStringList{"85", "70"} << 85;
        // The columns are weekday, Vd, V85, Vmax and the count. Monday is row 0 because the week
        // starts there.
        QTest::newRow("6") << 6 << 7 << QStringList{"Montag", "65", "70", "80", "4"} << 0;
    }

    void diagrammeDreiBisSechs()
    {
        QFETCH(int, nummer);
        QFETCH(int, zeilen);
        QFETCH(QStringList, zeile);
        QFETCH(int, zeilenIndex);
        laden();
        kind<QPushButton>(QStringLiteral("D%1Button").arg(nummer).toUtf8().constData())->click();
        fertigWarten();
        QVERIFY(kind<Raster>("Grid2")->isVisibleTo(m_fenster.get()));
        QCOMPARE(grid2()->rowCount(), zeilen);
        // The fetched list hides the method of the same name, so the call needs this->.
        QCOMPARE(this->zeile(zeilenIndex), zeile);
        Diagrammfenster *f = m_fenster->diagrammfenster(nummer);
        QVERIFY(f && f->isVisible());
        QCOMPARE(f->objectName(), QStringLiteral("Diagramm%1").arg(nummer));
        QCOMPARE(f->chart().zeilen(), zeilen);
        QCOMPARE(f->druckseite().anzahl, QStringLiteral("4"));
        // After Diagram 5 the window leaves the records in date-and-time order.
        QVERIFY(m_fenster->tabelle().istNachDatumZeitSortiert());
        QCOMPARE(m_skript->beeps(), 0);
    }

    // Weekday names and dates follow the regional settings, the words the
    // program's language: French texts on a German system.
    void gebietsschemaNichtSprache()
    {
        // The language is installed before the settings are applied, as the main window's own
        // texts are already compared right after that call.
        spracheInstallieren(QStringLiteral("FR"));
        Einstellungen e;
        e.sprache = QStringLiteral("FR");
        m_fenster->einstellungenUebernehmen(e);
        QCOMPARE(kind<QGroupBox>("Frame1")->title(), QStringLiteral("Période"));
        const auto *starttag = kind<QComboBox>("Starttag");
        QCOMPARE(starttag->itemText(0), QStringLiteral("Montag"));
        QCOMPARE(starttag->itemText(6), QStringLiteral("Sonntag"));

        // laden is not used here, because it would forget the message that loading shows, and this
        // test reads that message.
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_fenster->oeffnen();
        fertigWarten();
        QCOMPARE(kind<QDateEdit>("Startdatum")->text(), QStringLiteral("19.11.2007"));
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].titel, QStringLiteral("Fichier - Informations"));
        QVERIFY2(meldungen[0].text.startsWith(QStringLiteral("Mesures démarrées :\r\n")), qPrintable(meldungen[0].text));
        QVERIFY2(meldungen[0].text.contains(QStringLiteral("19.11.2007  08:15")), qPrintable(meldungen[0].text));

        kind<QPushButton>("D6Button")->click();
        fertigWarten();
        QCOMPARE(zeile(0).first(), QStringLiteral("Montag"));
        QCOMPARE(zeile(6).first(), QStringLiteral("Sonntag"));
        Diagrammfenster *f = m_fenster->diagrammfenster(6);
        QVERIFY(f);
        QCOMPARE(f->windowTitle(), QStringLiteral("Diagramme Vd, V85, Vmax, nombre de mesures par jour de la semaine"));
        QCOMPARE(f->chart().zeilenbeschriftung(0), QStringLiteral("Montag"));
        // Both sources meet in one label: weekday and month come from the German settings, the
        // connecting words from the French texts.
        QCOMPARE(label(f, "Zeitraum"), QStringLiteral("Montag, 19. November 2007, 08:20 h jusqu'au "
                                                      "Montag, 19. November 2007, 08:23 h"));
    }

    void hauptfensterSchliesstDieDiagramme()
    {
        laden();
        kind<QPushButton>("D1Button")->click();
        fertigWarten();
        kind<QPushButton>("D2Button")->click();
        fertigWarten();
        QPointer<Diagrammfenster> d1 = m_fenster->diagrammfenster(1);
        QPointer<Diagrammfenster> d2 = m_fenster->diagrammfenster(2);
        QVERIFY(d1 && d2);
        m_fenster->close();
        // Windows closed with deleteLater go only when their deferred deletion is delivered.
        // Sending these events by hand avoids running the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!d1 && !d2);
    }

    void diagrammfensterBehaeltSeineDatei()
    {
        laden();
        // The path is kept as a copy, since the main window's own value changes with the second
        // file.
        const QString erste = m_fenster->auswertung().datei();
        kind<QPushButton>("D1Button")->click();
        fertigWarten();
        Diagrammfenster *f = m_fenster->diagrammfenster(1);
        // A window of its own: the main window can stand in front of it.
        QVERIFY(!f->parentWidget());
        QCOMPARE(f->druckseite().dateiname, erste);

        // Another file: the open window still prints the file and the figures
        // it was built from.
        m_skript->waehleDatei(datei(QStringLiteral("zwei.TVD"), vierFahrzeuge()));
        m_fenster->oeffnen();
        fertigWarten();
        // Makes sure the second file really replaced the first; otherwise the comparison below
        // would prove nothing.
        QVERIFY(m_fenster->auswertung().datei() != erste);
        QCOMPARE(f->druckseite().dateiname, erste);
        QCOMPARE(f->druckseite().anzahl, QStringLiteral("4"));
    }
};

int main(int argc, char **argv)
{
    // Widgets need a QApplication, so it is created before the test object. Locals are destroyed
    // in reverse order, so it also outlives the test and the windows it holds.
    QApplication app(argc, argv);
    DiagrammTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "diagrammsteuerung_test.moc"
