// The main window and the start-up, driven as a user would, without a display
// and with every dialog answered by the scripted seam.
#include "fenster_fixture.h"

class StartfensterTest : public FensterFixture
{
    Q_OBJECT

private:
    QString text(const char *name) const { return kind<QLabel>(name)->text(); }
    QAbstractItemModel *grid1() const { return kind<Raster>("Grid1")->model(); }
    QString iniPfad() const { return m_dir.filePath(QStringLiteral("tvd.ini")); }
    void oeffnen(const QString &pfad)
    {
        m_skript->waehleDatei(pfad);
        m_fenster->oeffnen();
        fertigWarten();
    }
    QStringList statistik() const
    {
        return {text("AnzdFzge"), text("Vd"), text("V85"), text("Vmax"), text("Vred"), text("Vübertretung")};
    }

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        // The window goes before the language is changed back, so it never has to live through the
        // change.
        m_fenster.reset();
        spracheInstallieren(QStringLiteral("DE"));
    }

    void oeffnenZeigtTabelleZeitraumUndStatistik()
    {
        const QString pfad = datei(QStringLiteral("vier.TVD"), vierFahrzeuge());
        oeffnen(pfad);

        QCOMPARE(text("Dateiname"), pfad);
        QCOMPARE(grid1()->rowCount(), 4);
        QCOMPARE(grid1()->columnCount(), 4);
        // The heading carries the unit. Columns 0 and 1 are date and time, and V1 follows.
        QCOMPARE(grid1()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("V1 (km/h)"));
        QCOMPARE(grid1()->index(3, 0).data().toString(), QStringLiteral("2007-11-19"));
        QCOMPARE(grid1()->index(3, 1).data().toString(), QStringLiteral("08:23"));
        // 880 twips for the date at the least.
        QVERIFY(kind<Raster>("Grid1")->columnWidth(0) >= 880 * kind<Raster>("Grid1")->logicalDpiX() / 1440);
        // The period fields take the first and the last record, 08:20 and 08:23, not the start of
        // the measurement at 08:15 that the message names.
        QCOMPARE(kind<QDateEdit>("Startdatum")->date(), QDate(2007, 11, 19));
        QCOMPARE(kind<QComboBox>("Startzeit")->currentText(), QStringLiteral("08:20"));
        QCOMPARE(kind<QDateEdit>("Enddatum")->date(), QDate(2007, 11, 19));
        QCOMPARE(kind<QComboBox>("Endzeit")->currentText(), QStringLiteral("08:23"));
        // For 50, 60, 70 and 80 the mean is 260 / 4 = 65,0. V85 has rank 0.85 × 4 = 3.4, which
        // gives the third value, 70. Each V2 is 5 below its V1, hence 5,0.
        QCOMPARE(statistik(), (QStringList{"4", "65,0", "70", "80", "5,0", "0"}));

        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].titel, QStringLiteral("Datei - Information"));
        QCOMPARE(meldungen[0].text, QStringLiteral("Messungen wurden gestartet:\r\nam:               um:\tAnzahl der "
                                                   "Datensätze:\r\n19.11.2007  08:15\t4\r\n"));
        QCOMPARE(m_skript->aufrufeDerArt(Art::Oeffnen)[0].text,
                 QStringLiteral("Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*"));
        // This window is never shown, so the checks ask for visibility relative to it. The bar is
        // hidden again after loading, and the direction choice stays hidden for a file with one
        // direction.
        QVERIFY(!kind<QProgressBar>("ProgressBar1")->isVisibleTo(m_fenster.get()));
        QVERIFY(!kind<QComboBox>("RAuswahl")->isVisibleTo(m_fenster.get()));
        QCOMPARE(m_fenster->basisEinstellungen().letzterOrdner, m_dir.path());
        // The file is entered as the first recent one, with its digit as the shortcut key. The
        // separator appears with the first entry.
        QCOMPARE(m_fenster->findChild<QAction *>(QStringLiteral("F1"))->text(), QStringLiteral("&1 vier.TVD"));
        QVERIFY(m_fenster->findChild<QAction *>(QStringLiteral("trenn6"))->isVisible());
    }

    void passtAufEinenKleinenBildschirmOhneZuSpringen()
    {
        // 1024 × 768 less a title bar and a panel.
        const QSize mindest = m_fenster->minimumSizeHint().expandedTo(m_fenster->minimumSize());
        // minimumSizeHint comes from the layout and minimumSize may have been set by hand;
        // expandedTo takes the larger of the two in each dimension, which approximates the real
        // lower limit.
        QVERIFY2(mindest.width() <= 1024 && mindest.height() <= 720,
                 qPrintable(QStringLiteral("%1 x %2").arg(mindest.width()).arg(mindest.height())));
        m_fenster->resize(1024, 720);
        m_fenster->show();
        // The left edge of Frame8 in window coordinates. It must not move between a file with five
        // columns and one with four, or the panels would jump at each opening.
        const auto links = [this] { return kind<QGroupBox>("Frame8")->mapTo(m_fenster.get(), QPoint()).x(); };
        // Layout changes are carried out from the event loop; without this the edge would be read
        // before the panels are in place.
        QCoreApplication::processEvents();
        const int vorher = links();
        oeffnen(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        QCoreApplication::processEvents();
        QCOMPARE(links(), vorher);
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        QCoreApplication::processEvents();
        QCOMPARE(links(), vorher);
        // Every record column is in view.
        const auto *grid = kind<Raster>("Grid1");
        // If the sum of the column widths fits into the viewport, the grid needs no sideways
        // scrolling. The file loaded last has four columns.
        int spalten = 0;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            spalten += grid->columnWidth(c);
        QVERIFY(spalten <= grid->viewport()->width());
    }

    void tabVerlaesstDasRasterUndErreichtAllePanele()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_fenster->show();
        // Only an active window has a focus widget. Without the wait, focusWidget could be null in
        // the loop below.
        QVERIFY(QTest::qWaitForWindowActive(m_fenster.get()));
        kind<Raster>("Grid1")->setFocus();
        QList<QWidget *> besucht;
        // 80 presses have to be enough to go round the window once. If many more controls are
        // added, the grid may not be reached again and the check below fails.
        for (int i = 0; i < 80; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            besucht << QApplication::focusWidget();
        }
        // Tab leaves the grid at once and comes round to it again, through
        // every diagram panel.
        QVERIFY(besucht.first() != kind<Raster>("Grid1"));
        QVERIFY(besucht.contains(kind<Raster>("Grid1")));
        for (const char *knopf : {"D1Button", "D2Button", "D3Button", "D4Button", "D5Button", "D6Button"})
            QVERIFY2(besucht.contains(kind<QPushButton>(knopf)), knopf);
    }

    void bidirektionaleDateiZeigtRichtung()
    {
        oeffnen(datei(QStringLiteral("zwei.TVD"), zweiRichtungen()));
        QCOMPARE(grid1()->columnCount(), 5);
        QCOMPARE(grid1()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Rtg."));
        // The second record has no V2. Its cell is empty rather than 0, and the direction still
        // stands in its own column.
        QCOMPARE(grid1()->index(1, 3).data().toString(), QString());
        QCOMPARE(grid1()->index(1, 4).data().toString(), QStringLiteral("-"));
        QVERIFY(kind<QComboBox>("RAuswahl")->isVisibleTo(m_fenster.get()));
        QVERIFY(kind<QLabel>("RichtungText")->isVisibleTo(m_fenster.get()));

        // Opening a one-direction file afterwards hides them and drops the column.
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        // The column count must fall back from 5 to 4: the model follows the file, not the widest
        // one seen so far.
        QCOMPARE(grid1()->columnCount(), 4);
        QVERIFY(!kind<QComboBox>("RAuswahl")->isVisibleTo(m_fenster.get()));
    }

    void ungueltigeDateiLeertDieTabelle()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_skript->vergessen();
        const QString kaputt = datei(QStringLiteral("kaputt.TVD"), QByteArray("\xFD\x3B\x07\x08\x0F\x00\x05\x39", 8));
        oeffnen(kaputt);

        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Diese Datei hat kein gültiges TVD-Format !"));
        QCOMPARE(meldungen[0].titel, QStringLiteral("Öffnen nicht möglich!"));
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Warnung);
        QCOMPARE(text("Dateiname"), QStringLiteral("Dateiname: unbenannt"));
        QCOMPARE(grid1()->rowCount(), 1);  // the one blank row
        QCOMPARE(grid1()->index(0, 0).data().toString(), QString());
        QCOMPARE(statistik(), (QStringList{"0", "0", "0", "0", "0", "0"}));
        QCOMPARE(kind<QComboBox>("Startzeit")->currentText(), QString());
        QCOMPARE(kind<QDateEdit>("Startdatum")->date(), QDate(2007, 11, 19));
        // A file that did not open does not enter the recent files.
        QCOMPARE(m_fenster->basisEinstellungen().zuletzt[0].pfad, m_dir.filePath(QStringLiteral("vier.TVD")));
        QCOMPARE(m_fenster->basisEinstellungen().zuletzt[1].pfad, QString());
    }

    // Each bad file says what is wrong with it and stays out of the recent
    // files; a file cut inside a record opens with a note of the bytes left
    // out, padding and what follows the end mark do not.
    void schlechteDateienSagenWasIhnenFehlt_data()
    {
        QTest::addColumn<bool>("vorhanden");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<bool>("geoeffnet");
        QTest::addColumn<QString>("text");  // the message's start, or the note at the end of the information
        const QByteArray gut = vierFahrzeuge();
        QTest::newRow("leer") << true << QByteArray() << false << QStringLiteral("Die Datei %1 ist leer.");
        QTest::newRow("fehlt") << false << QByteArray() << false
                               << QStringLiteral("Die Datei %1 kann nicht gelesen werden: ");
        QTest::newRow("mitten im Datensatz")
            << true << gut + QByteArray("\x01\x02\x03", 3) << true
            << QStringLiteral("Die Datei endet mitten in einem Datensatz: die letzten 3 Byte wurden nicht ausgewertet.");
        QTest::newRow("mit 0x1A aufgefüllt") << true << gut + QByteArray(3, '\x1A') << true << QString();
        QTest::newRow("nach der Endmarke")
            << true << gut + QByteArray(10, '\x1A') + QByteArray("\x01\x02", 2) << true << QString();
    }
    void schlechteDateienSagenWasIhnenFehlt()
    {
        QFETCH(bool, vorhanden);
        QFETCH(QByteArray, inhalt);
        QFETCH(bool, geoeffnet);
        QFETCH(QString, text);
        const QString pfad = vorhanden ? datei(QStringLiteral("datei.TVD"), inhalt) : m_dir.filePath(QStringLiteral("fehlt.TVD"));
        oeffnen(pfad);
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        const QString &m = meldungen[0].text;
        if (geoeffnet) {
            QCOMPARE(meldungen[0].titel, m_fenster->texte().infoTitel);
            if (text.isEmpty())
                QVERIFY2(!m.contains(QLatin1String("mitten in einem Datensatz")), qPrintable(m));
            else
                QVERIFY2(m.endsWith(QLatin1String("\r\n") + text), qPrintable(m));
            QCOMPARE(m_fenster->basisEinstellungen().zuletzt[0].pfad, pfad);
        } else {
            QCOMPARE(meldungen[0].titel, QStringLiteral("Öffnen nicht möglich!"));
            QVERIFY2(m.startsWith(text.arg(pfad)), qPrintable(m));
            QCOMPARE(m_fenster->basisEinstellungen().zuletzt[0].pfad, QString());
        }
    }

    // A pipe would block the window and a device exhaust its memory: each is
    // refused by name, and the table is emptied as for an invalid file.
    void keineGewoehnlicheDateiWirdBenannt()
    {
        const QString rohr = m_dir.filePath(QStringLiteral("rohr.TVD"));
        // mkfifo takes the path in the file system's own encoding and returns 0 when the pipe was
        // made. Opening it for reading would wait for a writer that never comes.
        QCOMPARE(mkfifo(QFile::encodeName(rohr).constData(), 0600), 0);
        for (const QString &pfad : {rohr, QStringLiteral("/dev/zero")}) {
            // A valid file is loaded before each of the two paths; otherwise the empty table could
            // be left over from the pass before.
            oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
            m_skript->vergessen();
            oeffnen(pfad);
            const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
            QCOMPARE(meldungen.size(), 1);
            QCOMPARE(meldungen[0].text, pfad + QStringLiteral(" ist keine gewöhnliche Datei und wird nicht geöffnet."));
            QCOMPARE(meldungen[0].titel, QStringLiteral("Öffnen nicht möglich!"));
            QCOMPARE(text("Dateiname"), QStringLiteral("Dateiname: unbenannt"));
            QCOMPARE(statistik().front(), QStringLiteral("0"));
        }
    }

    // The device's whole century at one minute: refused with a coarser
    // interval before anything is built.
    void diagramm4MitZuVielenZeilenNenntEinGroeberesIntervall()
    {
        TvdSchreiber s;
        s.start(1930, 1, 1, 0, 0);
        s.messung(1, 50, 45);
        s.start(2029, 12, 31, 0, 0);
        s.messung(1, 60, 55);
        oeffnen(datei(QStringLiteral("jahrhundert.TVD"), s.bytes()));
        m_skript->vergessen();
        kind<QLineEdit>("d4schritte")->setText(QStringLiteral("00:01"));
        kind<QPushButton>("D4Button")->click();
        fertigWarten();
        const auto m = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(m.size(), 1);
        QVERIFY2(m[0].text.startsWith(QStringLiteral("Diagramm 4 hätte ")), qPrintable(m[0].text));
        QVERIFY2(m[0].text.endsWith(QStringLiteral("Bitte wählen Sie ein gröberes Intervall, z. B. 01:00.")), qPrintable(m[0].text));
        QVERIFY(!m_fenster->diagrammfenster(4));
    }

    void abgebrochenerDialogAendertNichts()
    {
        const QString pfad = datei(QStringLiteral("vier.TVD"), vierFahrzeuge());
        oeffnen(pfad);
        const Einstellungen vorher = m_fenster->basisEinstellungen();
        m_skript->brichDateiwahlAb();
        m_fenster->oeffnen();
        fertigWarten();
        QCOMPARE(text("Dateiname"), pfad);
        QCOMPARE(grid1()->rowCount(), 4);
        QVERIFY(m_fenster->basisEinstellungen() == vorher);
    }

    void zuletztGeoeffneteWandernNachOben()
    {
        Einstellungen e = m_fenster->einstellungen();
        QStringList pfade;
        for (int i = 1; i <= 6; ++i)
            pfade << datei(QStringLiteral("f%1.TVD").arg(i), vierFahrzeuge());
        for (int i = 0; i < 5; ++i)
            e.zuletzt[static_cast<size_t>(i)] = {QStringLiteral("f%1.TVD").arg(i + 1), pfade[i]};
        m_fenster->einstellungenUebernehmen(e);
        const auto reihenfolge = [this] {
            QStringList l;
            for (const ZuletztEintrag &z : m_fenster->basisEinstellungen().zuletzt)
                l << z.titel;
            return l;
        };
        const auto beschriftung = [this](int k) {
            return m_fenster->findChild<QAction *>(QStringLiteral("F%1").arg(k))->text();
        };

        oeffnen(pfade[2]);  // entry 3 moves to the top
        QCOMPARE(reihenfolge(), (QStringList{"f3.TVD", "f1.TVD", "f2.TVD", "f4.TVD", "f5.TVD"}));
        QCOMPARE(beschriftung(1), QStringLiteral("&1 f3.TVD"));
        QCOMPARE(beschriftung(3), QStringLiteral("&3 f2.TVD"));
        oeffnen(pfade[2]);  // already entry 1: unchanged, loaded again
        QCOMPARE(reihenfolge(), (QStringList{"f3.TVD", "f1.TVD", "f2.TVD", "f4.TVD", "f5.TVD"}));
        QCOMPARE(text("AnzdFzge"), QStringLiteral("4"));
        oeffnen(pfade[5]);  // a sixth file drops the oldest
        QCOMPARE(reihenfolge(), (QStringList{"f6.TVD", "f3.TVD", "f1.TVD", "f2.TVD", "f4.TVD"}));
        m_fenster->findChild<QAction *>(QStringLiteral("F4"))->trigger();
        fertigWarten();
        QCOMPARE(reihenfolge(), (QStringList{"f2.TVD", "f6.TVD", "f3.TVD", "f1.TVD", "f4.TVD"}));
        QCOMPARE(text("Dateiname"), pfade[1]);
        QCOMPARE(beschriftung(5), QStringLiteral("&5 f4.TVD"));

        // Paths differing only in letter case are different entries.
        const QString gross = datei(QStringLiteral("F2.TVD"), vierFahrzeuge());
        oeffnen(gross);
        QCOMPARE(reihenfolge(), (QStringList{"F2.TVD", "f2.TVD", "f6.TVD", "f3.TVD", "f1.TVD"}));

        // A recent file that is gone gives the invalid-file message and stays on top.
        QFile::remove(pfade[0]);
        m_skript->vergessen();
        m_fenster->findChild<QAction *>(QStringLiteral("F5"))->trigger();
        fertigWarten();
        QCOMPARE(reihenfolge().front(), QStringLiteral("f1.TVD"));
        // It cannot be read, and the message says why.
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).front().text.startsWith(
            QStringLiteral("Die Datei %1 kann nicht gelesen werden: ").arg(pfade[0])));
    }

    // What the diagram controls hold reaches the evaluation as it is typed,
    // and the settings write it from there.
    void diagrammvorgabenFolgenDenFeldern()
    {
        // Typed keys are added where the cursor stands, at the end of the default text, so the
        // heading must end with " Nord".
        QTest::keyClicks(kind<QLineEdit>("Text1"), QStringLiteral(" Nord"));
        kind<QLineEdit>("d3schritte")->setText(QStringLiteral("00:30"));
        kind<QCheckBox>("D23D")->click();
        kind<QCheckBox>("D53D")->click();

        // The evaluation's defaults are read before anything is saved, which shows that typing
        // alone has changed them. Fields left alone keep their values, "01:00" and "5".
        const Diagrammvorgaben &v = m_fenster->auswertung().diagrammvorgaben();
        QCOMPARE(v.kopf, kind<QLineEdit>("Text1")->text());
        QVERIFY(v.kopf.endsWith(QStringLiteral(" Nord")));
        QCOMPARE(v.intervalle, (std::array<QString, 4>{"01:00", "5", "00:30", "01:00"}));
        // The order is diagram 1 to 5; the clicks on 2 and 5 switch just these on.
        QCOMPARE(v.dreiD, (std::array<bool, 5>{false, true, false, false, true}));

        QVERIFY(m_fenster->INIspeichern());
        // Read back from the disk, not from the window. The settings keep four of the five 3D
        // choices, so the comparison below leaves out the fifth.
        const auto e = einstellungenLaden(iniPfad());
        QVERIFY(e);
        QCOMPARE(e->diagrammtext, v.kopf);
        QCOMPARE((QStringList{e->d1schritte, e->d2schritte, e->d3schritte, e->d4schritte}),
                 (QStringList{"01:00", "5", "00:30", "01:00"}));
        QCOMPARE((std::array<bool, 4>{e->d13d, e->d23d, e->d33d, e->d43d}),
                 (std::array<bool, 4>{false, true, false, false}));
    }

    // The record view is reset once per change of the table, and not for a
    // step that changed nothing.
    void rasterEinmalJeTabellenaenderung()
    {
        QSignalSpy zurueckgesetzt(grid1(), &QAbstractItemModel::modelReset);
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        QCOMPARE(zurueckgesetzt.size(), 1);
        kind<QComboBox>("filtervmin")->setCurrentText(QStringLiteral("60"));
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(zurueckgesetzt.size(), 2);
        QCOMPARE(grid1()->rowCount(), 3);
        kind<QComboBox>("filtervmax")->setCurrentText(QStringLiteral("abc"));
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(zurueckgesetzt.size(), 2);
        QTest::mouseClick(kind<QPushButton>("Neu_laden"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(zurueckgesetzt.size(), 3);
        QCOMPARE(grid1()->rowCount(), 4);
    }

    void filternUndNeuLaden()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        kind<QComboBox>("filtervmin")->setCurrentText(QStringLiteral("60"));
        kind<QLineEdit>("Verlaubt")->setText(QStringLiteral("70"));
        QCOMPARE(text("Filterstand"), QStringLiteral("Alle Datensätze der Datei, ohne Filter"));
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(grid1()->rowCount(), 3);
        QCOMPARE(statistik(), (QStringList{"3", "70,0", "80", "80", "5,0", "33"}));
        // Beside the statistics: what the table holds now.
        QCOMPARE(text("Filterstand"),
                 QStringLiteral("Gefiltert: Zeitraum 19.11.2007 08:20 bis 19.11.2007 08:23; V1 60 bis 254"));

        // A window that holds none of them leaves the empty table.
        kind<QComboBox>("Zeit_von")->setCurrentText(QStringLiteral("22:00"));
        kind<QComboBox>("Zeit_bis")->setCurrentText(QStringLiteral("06:00"));
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(grid1()->rowCount(), 1);
        QCOMPARE(statistik(), (QStringList{"0", "0", "0", "0", "0", "0"}));

        QTest::mouseClick(kind<QPushButton>("Neu_laden"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(grid1()->rowCount(), 4);
        QCOMPARE(text("AnzdFzge"), QStringLiteral("4"));
        // The controls keep the filter; the line says the table does not.
        QCOMPARE(text("Filterstand"), QStringLiteral("Alle Datensätze der Datei, ohne Filter"));
        QCOMPARE(kind<QComboBox>("filtervmin")->currentText(), QStringLiteral("60"));  // controls kept

        // Opening a file resets the filter controls.
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        QCOMPARE(kind<QComboBox>("filtervmin")->currentText(), QStringLiteral("0"));
        QCOMPARE(kind<QComboBox>("filtervmax")->currentText(), QStringLiteral("254"));
        QCOMPARE(kind<QComboBox>("Zeit_bis")->currentText(), QStringLiteral("23:59"));
        QCOMPARE(kind<QComboBox>("Endtag")->currentIndex(), 6);
    }

    void ungueltigeFilterwerteEntfernenNichts()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_skript->vergessen();
        kind<QComboBox>("filtervmax")->setCurrentText(QStringLiteral("abc"));
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        fertigWarten();
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        // The message names the field and what it expects.
        QCOMPARE(meldungen[0].text,
                 QStringLiteral("Filterwerte sind ungültig!\r\nGeschwindigkeit bis „abc“ ist keine ganze Zahl."));
        QCOMPARE(meldungen[0].titel, QString());
        QCOMPARE(grid1()->rowCount(), 4);
        QCOMPARE(text("AnzdFzge"), QStringLiteral("4"));
    }

    void prozentfeldBenenntUmUndMeldetDenBereich()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        m_skript->vergessen();
        auto *box = kind<QLineEdit>("VProzentBox");
        box->setText(QStringLiteral("90"));
        // Vx follows at once: rank 3.6 of 50, 60, 70, 80 is the fourth.
        QCOMPARE(text("V85"), QStringLiteral("80"));
        QCOMPARE(text("D1Titel"), QStringLiteral("Vd, V90, Vmax vs. Uhrzeit"));
        QCOMPARE(text("D6Titel"), QStringLiteral("Vd, V90, Vmax, Anzahl der Messwerte vs. Wochentag"));
        QCOMPARE(text("LegV85"), QStringLiteral("V90 ... 90% der Fahrzeuge fahren langsamer"));
        QCOMPARE(m_fenster->auswertung().x(), int16_t{90});
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).isEmpty());

        box->setText(QStringLiteral("150"));
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Wert muss zwischen 1 und 99 liegen!"));
        QCOMPARE(meldungen[0].titel, QStringLiteral("VProzent"));
        // Refused: the box and every caption keep 90, and so does Vx.
        QCOMPARE(kind<QLineEdit>("VProzentBox")->text(), QStringLiteral("90"));
        QCOMPARE(m_fenster->auswertung().x(), int16_t{90});
        QCOMPARE(text("V85"), QStringLiteral("80"));
        QCOMPARE(text("LegV85"), QStringLiteral("V90 ... 90% der Fahrzeuge fahren langsamer"));
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(text("V85"), QStringLiteral("80"));
        QCOMPARE(m_skript->beeps(), 0);

        // The allowed speed: the share follows at once, blank while no number;
        // leaving the field with no number says so.
        auto *erlaubt = kind<QLineEdit>("Verlaubt");
        erlaubt->setText(QStringLiteral("65"));
        QCOMPARE(text("Vübertretung"), QStringLiteral("50"));
        m_skript->vergessen();
        erlaubt->setText(QStringLiteral("x"));
        QCOMPARE(text("Vübertretung"), QString());
        emit erlaubt->editingFinished();
        const auto erlaubtMeldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(erlaubtMeldungen.size(), 1);
        QCOMPARE(erlaubtMeldungen[0].text, QStringLiteral("Die erlaubte Geschwindigkeit ist keine Zahl."));
        erlaubt->setText(QStringLiteral("70"));
        emit erlaubt->editingFinished();
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);
        QCOMPARE(text("Vübertretung"), QStringLiteral("25"));

        box->setText(QString());  // no number: x stays
        QCOMPARE(m_fenster->auswertung().x(), int16_t{90});
    }

    // F1 opens the help: every figure, every diagram and both downloads, in
    // German, and in English for the other languages.
    void hilfeErklaertJedenKennwertUndJedesDiagramm_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("begriffe");
        QTest::newRow("DE") << "DE" << "Hilfe – TVD Auswertung"
                            << QStringList{"V1:", "V2:", "Vd:", "V85", "Vmax:", "Vred:", "Geschwindigkeitsübertretung:",
                                           "Erlaubte Geschwindigkeit:", "„+“ und „−“", "Intervall", "Diagramm 1:",
                                           "Diagramm 2:", "Diagramm 3:", "Diagramm 4:", "Diagramm 5:", "Diagramm 6:",
                                           "Abgeglichen", "RS232", "Bluetooth"};
        QTest::newRow("EN") << "EN" << "Help – TVD Auswertung"
                            << QStringList{"V1:", "V2:", "Va (Vd):", "V85", "Vmax:", "Vred:", "Speed violations:",
                                           "Speed limit:", "\"+\" and \"−\"", "Interval", "Diagram 1:", "Diagram 6:",
                                           "Matched", "RS232", "Bluetooth"};
        QTest::newRow("FR") << "FR" << "Aide – TVD Auswertung" << QStringList{"Speed violations:", "Diagram 5:"};
    }
    void hilfeErklaertJedenKennwertUndJedesDiagramm()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, titel);
        QFETCH(QStringList, begriffe);
        spracheInstallieren(sprache);
        m_fenster->Sprache_Startfenster();
        auto *aktion = m_fenster->findChild<QAction *>(QStringLiteral("Hilfetext"));
        QVERIFY(aktion);
        QCOMPARE(aktion->shortcut(), QKeySequence(QKeySequence::HelpContents));
        aktion->trigger();
        Hilfefenster *h = m_fenster->hilfefenster();
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->windowTitle(), titel);
        const QString text = h->text();
        for (const QString &b : begriffe)
            QVERIFY2(text.contains(b), qPrintable(sprache + QLatin1String(": ") + b));
        // One window: F1 again brings it forward.
        aktion->trigger();
        QCOMPARE(m_fenster->hilfefenster(), h);
        spracheInstallieren(QStringLiteral("DE"));
    }

    // Switching the language keeps a site text the user typed, replaces the
    // template that was not touched, and takes the open diagram windows along.
    void sprachwechselBehaeltDenOrtstextUndNimmtDieFensterMit()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        kind<QPushButton>("D1Button")->click();
        fertigWarten();
        QCOMPARE(m_fenster->diagrammfenster(1)->windowTitle(), QStringLiteral("Diagramm Vd, V85, Vmax vs. Uhrzeit"));
        auto *text1 = kind<QLineEdit>("Text1");
        QCOMPARE(text1->text(), QStringLiteral("Straße ..., Fahrtrichtung ..., .. km/h Beschränkung"));
        const auto wechseln = [this](const QString &code) {
            spracheInstallieren(code);
            m_fenster->setSpracheUndEinheit(code, QStringLiteral("km/h"));
            m_fenster->Sprache_Startfenster();
        };
        // The chart's legend and axis titles go along, the figures stay.
        const auto chartTexte = [this] {
            const ChartControl &c = m_fenster->diagrammfenster(1)->chart();
            return QStringList{c.spaltenbeschriftung(0), c.spaltenbeschriftung(1), c.spaltenbeschriftung(2),
                               c.achsentitel(Achse::X).text, c.achsentitel(Achse::Y).text};
        };
        const std::optional<double> punkt = m_fenster->diagrammfenster(1)->chart().punkt(8, 0);
        QVERIFY(punkt);
        QCOMPARE(chartTexte(), (QStringList{"Vmax ", "V85  ", "Vd   ", "Uhrzeit", "Geschwindigkeit (km/h)"}));
        wechseln(QStringLiteral("EN"));
        QCOMPARE(text1->text(), QStringLiteral("Street ..., direction ..., .. km/h speed restriction"));
        QCOMPARE(m_fenster->diagrammfenster(1)->windowTitle(), QStringLiteral("Diagram Va, V85, Vmax vs. Time"));
        QCOMPARE(chartTexte(), (QStringList{"Vmax", "V85  ", "Va   ", "Time", "Speed (km/h)"}));
        QCOMPARE(m_fenster->diagrammfenster(1)->chart().punkt(8, 0), punkt);
        text1->setText(QStringLiteral("Hauptstraße, Richtung Süd"));
        wechseln(QStringLiteral("DE"));
        QCOMPARE(text1->text(), QStringLiteral("Hauptstraße, Richtung Süd"));
        QCOMPARE(m_fenster->diagrammfenster(1)->windowTitle(), QStringLiteral("Diagramm Vd, V85, Vmax vs. Uhrzeit"));
        QCOMPARE(chartTexte(), (QStringList{"Vmax ", "V85  ", "Vd   ", "Uhrzeit", "Geschwindigkeit (km/h)"}));
    }

    // The captions composed with the unit and x when the texts are applied, in
    // a window of each language: unit and x of the moment, the words the language's own.
    void zusammengesetzteTexteJeSprache_data()
    {
        QTest::addColumn<QString>("sprache");
        for (const char *code : {"DE", "EN", "CZ", "FR", "IT", "NL", "SE", "HU", "ES"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void zusammengesetzteTexteJeSprache()
    {
        QFETCH(QString, sprache);
        // The flag tells what a caption must carry: the unit when true, the percentage x when
        // false. Each row is checked for the new value and for the absence of the usual one.
        const struct {
            const char *name;
            bool mitEinheit;
        } beschriftungen[] = {{"LegV1b", true}, {"LegV2b", true}, {"Text1", true},
                              {"LegV85", false}, {"D1Titel", false}, {"D6Titel", false}};
        const auto texte = [this, &beschriftungen](const QString &code) {
            // The language is installed before the window is built and its settings are applied.
            // Each call makes its own window and leaves the fixture's alone.
            spracheInstallieren(code);
            Startfenster f(*m_skript, m_dir.filePath(QStringLiteral("tvd.ini")),
                           Regional(QLocale(QLocale::German, QLocale::Germany)));
            Einstellungen e;
            e.sprache = code;
            // Unit and x both differ from the usual km/h and 85, so a caption that was translated
            // but not composed again is noticed.
            e.einheit = QStringLiteral("mph");
            e.x = 90;
            f.einstellungenUebernehmen(e);
            QStringList t;
            for (const auto &b : beschriftungen) {
                const QString name = QString::fromLatin1(b.name);
                // One of the names is an input field, the others are labels. Looking for the input
                // field first and falling back to the label lets one loop read both.
                const auto *zeile = f.findChild<QLineEdit *>(name);
                t << (zeile ? zeile->text() : f.findChild<QLabel *>(name)->text());
            }
            // Added after the loop, so it is the last entry and has no row in the table above; it
            // holds the unit alone.
            t << f.findChild<QLabel *>(QStringLiteral("Label7"))->text();
            return t;
        };
        // German is read first as the reference and the row's own language after it. In the row DE
        // both are the same.
        const QStringList deutsch = texte(QStringLiteral("DE"));
        const QStringList eigene = texte(sprache);
        for (qsizetype i = 0; i < std::ssize(beschriftungen); ++i) {
            const QString &t = eigene[i];
            const QByteArray was = QByteArray(beschriftungen[i].name) + ": " + t.toUtf8();
            if (beschriftungen[i].mitEinheit)
                QVERIFY2(t.contains(QLatin1String("mph")) && !t.contains(QLatin1String("km/h")), was);
            else
                QVERIFY2(t.contains(QLatin1String("90")) && !t.contains(QLatin1String("85")), was);
            // A caption equal to the German one would mean that its translation is missing. For
            // German itself the comparison makes no sense and is left out.
            if (sprache != QLatin1String("DE"))
                QVERIFY2(t != deutsch[i], was);
        }
        QCOMPARE(eigene.last(), QStringLiteral("mph"));
    }

    // Loading, filtering and the statistics of a large table run on a worker
    // under the progress display and its Abbrechen; what would start more
    // work waits. Stopped, each leaves what the window showed before.
    void abbrechenLaesstDenVorigenStand()
    {
        const QString vier = datei(QStringLiteral("vier.TVD"), vierFahrzeuge());
        const QString gross = datei(QStringLiteral("gross.TVD"), vieleFahrzeuge(kFrageUeberAnzahl + 1));
        oeffnen(vier);
        const QStringList vorher = statistik();
        kind<QComboBox>("filtervmin")->setCurrentText(QStringLiteral("60"));
        auto *abbrechen = kind<QPushButton>("ArbeitAbbrechen");
        QVERIFY(!abbrechen->isVisibleTo(m_fenster.get()));
        m_skript->vergessen();

        m_skript->waehleDatei(gross);
        m_fenster->oeffnen();
        QVERIFY(m_fenster->beschaeftigt());
        QVERIFY(abbrechen->isVisibleTo(m_fenster.get()));
        QCOMPARE(text("ProgressInfo"), m_fenster->texte().fortschrittEntpacken);
        for (const char *name : {"Filtern", "Neu_laden", "D1Button", "D6Button"})
            QVERIFY2(!kind<QPushButton>(name)->isEnabled(), name);
        QVERIFY(!kind<QAction>("Öffnen")->isEnabled());
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        fertigWarten();
        QCOMPARE(text("Dateiname"), vier);
        QCOMPARE(grid1()->rowCount(), 4);
        QCOMPARE(statistik(), vorher);
        QCOMPARE(kind<QComboBox>("filtervmin")->currentText(), QStringLiteral("60"));
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).isEmpty());
        QVERIFY(!abbrechen->isVisibleTo(m_fenster.get()));
        for (const char *name : {"Filtern", "Neu_laden", "D1Button", "D6Button"})
            QVERIFY2(kind<QPushButton>(name)->isEnabled(), name);
        QVERIFY(kind<QAction>("Öffnen")->isEnabled());

        // A stopped filter leaves the table as it was.
        QTest::mouseClick(kind<QPushButton>("Filtern"), Qt::LeftButton);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        fertigWarten();
        QCOMPARE(grid1()->rowCount(), 4);
        QCOMPARE(statistik(), vorher);

        // Stopped statistics of a large table read as after No to the question.
        m_skript->antworte(Interaktion::Antwort::Nein);
        oeffnen(gross);
        m_skript->antworte(Interaktion::Antwort::Ja);
        QTest::mouseClick(kind<QPushButton>("Neu_laden"), Qt::LeftButton);
        QCOMPARE(text("ProgressInfo"), m_fenster->texte().fortschrittStatistik);
        QTest::mouseClick(abbrechen, Qt::LeftButton);
        fertigWarten();
        QCOMPARE(statistik(), (QStringList{"10000001", "", "", "", "", ""}));
        QCOMPARE(grid1()->rowCount(), 10000001);
    }

    void grosseTabelleFragtVorDerStatistik()
    {
        const QString gross = datei(QStringLiteral("gross.TVD"), vieleFahrzeuge(kFrageUeberAnzahl + 1));
        m_skript->antworte(Interaktion::Antwort::Nein);
        oeffnen(gross);
        const auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 1);
        QCOMPARE(fragen[0].titel, QStringLiteral("Statistikberechnung"));
        QVERIFY(fragen[0].text.startsWith(QStringLiteral("Soll die Statistik sofort berechnet werden?\r\n")));
        // Not counted: the figures are blank, not zero.
        QCOMPARE(statistik(), (QStringList{"10000001", "", "", "", "", ""}));

        m_skript->vergessen();
        m_skript->antworte(Interaktion::Antwort::Ja);
        QTest::mouseClick(kind<QPushButton>("Neu_laden"), Qt::LeftButton);
        fertigWarten();
        QCOMPARE(text("AnzdFzge"), QStringLiteral("10000001"));
        QCOMPARE(text("Vmax"), QStringLiteral("79"));
        QCOMPARE(m_skript->aufrufeDerArt(Art::Frage).size(), 1);
    }

    // After Diagram 5 the records stand in date-and-time order, also those of
    // a large table the statistics did not sort.
    void diagramm5OrdnetDieDatensaetzeNachDatumUndZeit()
    {
        std::vector<Datensatz> rueckwaerts;
        for (int i = kFrageUeberAnzahl; i >= 0; --i)
            rueckwaerts.push_back(Datensatz::plus(tagesnummer(2020, 1, 1) + i / 8 / 1440, i / 8 % 1440, 50, 20));
        m_skript->antworte(Interaktion::Antwort::Nein);
        oeffnen(datei(QStringLiteral("rueckwaerts.TVD"), kodieren(rueckwaerts)));
        QVERIFY(!m_fenster->tabelle().istNachDatumZeitSortiert());
        kind<QPushButton>("D5Button")->click();
        fertigWarten();
        QVERIFY(m_fenster->tabelle().istNachDatumZeitSortiert());
        QCOMPARE(grid1()->index(0, 0).data().toString(), QStringLiteral("2020-01-01"));
        QCOMPARE(grid1()->index(0, 1).data().toString(), QStringLiteral("00:00"));
    }

    void strgCKopiertAusGrid2()
    {
        // The keys below need a shown window, and isVisible on the two grids would otherwise be
        // false for both.
        m_fenster->show();
        m_fenster->diagrammdatenZeigen(QStringLiteral(">Geschw.|>Anzahl"), {{"10", "3"}, {"15", "7"}, {"20", "1"}});
        auto *grid2 = kind<Raster>("Grid2");
        QVERIFY(grid2->isVisible());
        // The two grids take turns: while diagram data is shown, the record grid is hidden.
        QVERIFY(!kind<Raster>("Grid1")->isVisible());
        // Selects two rows of two columns out of three rows, so the copy must leave out the last
        // one.
        grid2->selectionModel()->select(QItemSelection(grid2->model()->index(0, 0), grid2->model()->index(1, 1)),
                                        QItemSelectionModel::Select);
        // A known text in the clipboard shows whether a key copied at all. Ctrl+Shift+C must leave
        // it there.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(grid2, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("vorher"));
        QTest::keyClick(grid2, Qt::Key_C, Qt::ControlModifier);
        // Tabs stand between columns and a single CR between rows, with nothing after the last row
        // and no heading.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10\t3\r15\t7"));
        // Put back before the second shortcut; the text copied by Ctrl+C would otherwise make
        // Ctrl+Insert pass without doing anything.
        QApplication::clipboard()->setText(QStringLiteral("vorher"));
        QTest::keyClick(grid2, Qt::Key_Insert, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("10\t3\r15\t7"));

        QTest::mouseClick(kind<QPushButton>("Diagrammdaten_löschen"), Qt::LeftButton);
        QVERIFY(!grid2->isVisible());
        QVERIFY(kind<Raster>("Grid1")->isVisible());
    }

    void beendenSchreibtAlleZeilen()
    {
        oeffnen(datei(QStringLiteral("vier.TVD"), vierFahrzeuge()));
        kind<QLineEdit>("VProzentBox")->setText(QStringLiteral("90"));
        m_fenster->show();
        QWidget anderes;
        anderes.show();
        m_fenster->beenden();
        QVERIFY(!m_fenster->isVisible());
        QVERIFY(!anderes.isVisible());

        QFile f(iniPfad());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        QCOMPARE(zeilen.size(), 25);  // 23 lines and the window's place, each ended by CR LF
        QVERIFY(zeilen[23].startsWith("Fenster\tStartfenster\t"));
        QCOMPARE(zeilen[0], QByteArray("DE\r"));
        QCOMPARE(zeilen[3], QByteArray("vier.TVD\r"));
        QCOMPARE(zeilen[5], QByteArray("\r"));  // empty recent entries stay as empty lines
        QCOMPARE(zeilen[13], QByteArray(" 90\r"));
        QCOMPARE(zeilen[15], QByteArray("01:00\r"));
    }

    // The percentage and the allowed speed of the panel are the user's: the
    // next start shows them again.
    void prozentUndErlaubteGeschwindigkeitBleibenUeberDenNeustart()
    {
        kind<QLineEdit>("VProzentBox")->setText(QStringLiteral("90"));
        kind<QLineEdit>("Verlaubt")->setText(QStringLiteral("50"));
        QVERIFY(m_fenster->INIspeichern());
        const std::optional<Einstellungen> e = einstellungenLaden(iniPfad());
        QVERIFY(e.has_value());
        fensterAnlegen();
        m_fenster->einstellungenUebernehmen(*e);
        QCOMPARE(kind<QLineEdit>("VProzentBox")->text(), QStringLiteral("90"));
        QCOMPARE(kind<QLineEdit>("Verlaubt")->text(), QStringLiteral("50"));
        QCOMPARE(m_fenster->auswertung().x(), int16_t{90});
        QCOMPARE(m_fenster->auswertung().verlaubt(), QStringLiteral("50"));
    }

    void einstellungenSchreibfehlerWirdEinmalGemeldet()
    {
        // A folder where the settings file should be: the write must fail.
        QFile::remove(iniPfad());
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("tvd.ini")));
        m_fenster->show();
        m_skript->vergessen();
        m_fenster->beenden();
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);  // written once, at the end
        QVERIFY(meldungen[0].text.startsWith(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(iniPfad())));
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Fehler);
        // rmdir removes only an empty folder, so this also shows that the failed write left
        // nothing inside.
        QVERIFY(QDir(m_dir.path()).rmdir(QStringLiteral("tvd.ini")));
    }
};

// The start-up with its settings file, through the real windows.
class ProgrammstartTest : public QObject
{
    Q_OBJECT

private:
    // The program folder and the user's folder, both inside the test's temporary folder, so the
    // real settings of whoever runs the tests are neither read nor written.
    static Einstellungsorte orte(const QTemporaryDir &d)
    {
        return {d.filePath(QStringLiteral("programm")), d.filePath(QStringLiteral("benutzer"))};
    }
    // Builds the start-up object without running it. Tests can still write a settings file or
    // attach a spy before they call starten.
    static std::unique_ptr<Programmstart> start(SkriptInteraktion &s, const QTemporaryDir &d)
    {
        QDir().mkpath(d.filePath(QStringLiteral("programm")));
        auto p = std::make_unique<Programmstart>(s, orte(d), Regional(QLocale(QLocale::German, QLocale::Germany)));
        // The splash times are cut to a millisecond each, or every test would wait for the full
        // display time.
        p->splashMs = 1;
        p->ersterStartSplashMs = 1;
        return p;
    }
    static QWidget *kind(Programmstart &p, const char *name)
    {
        return p.startfenster()->findChild<QWidget *>(QString::fromUtf8(name));
    }
    // A German start with a settings file, up to the shown main window.
    static std::unique_ptr<Programmstart> gestartetesProgramm(SkriptInteraktion &s, const QTemporaryDir &d,
                                                              const std::function<void(Startfenster &)> &vorDemZeigen = {})
    {
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        auto p = start(s, d);
        // With a language in the file the start goes through without the options dialog. Null is
        // returned if the write fails or the window does not appear in time, so callers check the
        // result before using it.
        if (!INIspeichern(e, orte(d).schreibpfad()))
            return nullptr;
        // Attached before starten, so that a signal sent early is not missed.
        QSignalSpy spion(p.get(), &Programmstart::gestartet);
        p->starten();
        // After starten the main window exists but is not shown yet. This is the one moment to
        // change its size before it is placed on the screen.
        if (vorDemZeigen)
            vorDemZeigen(*p->startfenster());
        if (!spion.wait(2000))
            return nullptr;
        return p;
    }

private slots:
    void cleanup() { spracheInstallieren(QStringLiteral("DE")); }

    void ersterStartMitOk()
    {
        QTemporaryDir d;
        SkriptInteraktion s;
        auto p = start(s, d);
        QSignalSpy gestartet(p.get(), &Programmstart::gestartet);
        p->starten();
        QVERIFY(p->optionen());
        QVERIFY(p->optionen()->isVisible());
        // On a first start the main window is already built behind the dialog, hidden and
        // disabled, until the language is chosen.
        QVERIFY(!p->startfenster()->isVisible());
        QVERIFY(!p->startfenster()->isEnabled());
        QCOMPARE(p->optionen()->gewaehlteSprache(), QStringLiteral("DE"));
        QCOMPARE(p->optionen()->gewaehlteEinheit(), QStringLiteral("km/h"));

        p->optionen()->findChild<QAbstractButton *>(QStringLiteral("EN"))->click();
        // The click on OK only sets things going; the window is shown later from the event loop,
        // so the test waits for the signal.
        QTest::mouseClick(p->optionen()->findChild<QAbstractButton *>(QStringLiteral("OK_button")), Qt::LeftButton);
        QVERIFY(gestartet.wait(2000));
        QVERIFY(p->startfenster()->isVisible());
        QVERIFY(p->startfenster()->isEnabled());
        QCOMPARE(p->startfenster()->windowTitle(), QStringLiteral("Vardexon TVD - traffic statistics"));
        // No file has been opened yet, so the five recent entries and their separator must be
        // hidden, or the menu would show empty lines.
        for (const char *name : {"F1", "F2", "F3", "F4", "F5", "trenn6"})
            QVERIFY(!p->startfenster()->findChild<QAction *>(QString::fromUtf8(name))->isVisible());
        // Read while the window is still open: OK itself has written the choice, not the closing
        // of the window.
        const auto e = einstellungenLaden(orte(d).schreibpfad());
        QVERIFY(e);
        QCOMPARE(e->sprache, QStringLiteral("EN"));
        QCOMPARE(e->einheit, QStringLiteral("km/h"));
        p->startfenster()->close();
    }

    void ersterStartMitAbbrechenSchreibtNichts()
    {
        QTemporaryDir d;
        SkriptInteraktion s;
        auto p = start(s, d);
        QSignalSpy gestartet(p.get(), &Programmstart::gestartet);
        p->starten();
        // English is chosen and then cancelled. The choice must be dropped: title and messages are
        // German, the language used when none was confirmed.
        p->optionen()->findChild<QAbstractButton *>(QStringLiteral("EN"))->click();
        QTest::mouseClick(p->optionen()->findChild<QAbstractButton *>(QStringLiteral("Cancel_Button")), Qt::LeftButton);
        QVERIFY(gestartet.wait(2000));
        QVERIFY(p->startfenster()->isEnabled());
        QCOMPARE(p->startfenster()->windowTitle(), QStringLiteral("Vardexon TVD - Verkehrsstatistik"));
        QCOMPARE(p->startfenster()->texte().filterUngueltig, QStringLiteral("Filterwerte sind ungültig!"));
        // Must come before close, which writes the file. After it this check could no longer tell
        // whether cancel had written something.
        QVERIFY(!QFile::exists(orte(d).lesepfad()));
        // Closing the window writes the German choice.
        p->startfenster()->close();
        const auto e = einstellungenLaden(orte(d).lesepfad());
        QVERIFY(e);
        QCOMPARE(e->sprache, QStringLiteral("DE"));
    }

    // A file whose language line is blank asks for the language like a first
    // start, but OK keeps what else it held: recent files, unit, percentage.
    void ohneSpracheBleibtDerRestDerDatei()
    {
        QTemporaryDir d;
        SkriptInteraktion s;
        auto p = start(s, d);
        Einstellungen alt;
        alt.sprache = QStringLiteral("EN");
        alt.einheit = QStringLiteral("mph");
        alt.zuletzt[0] = {QStringLiteral("a.TVD"), QStringLiteral("/x/a.TVD")};
        alt.x = 90;
        // A line beyond those the program knows. It has to survive the reading and writing, so a
        // file from a program with more settings loses nothing.
        alt.weitereZeilen = {QStringLiteral("spaeter")};
        QByteArray inhalt = einstellungenText(alt);
        inhalt.remove(0, 2);  // "EN" gone, its line end stays
        QVERIFY(dateiSchreibenFuerTest(orte(d).schreibpfad(), inhalt));

        QSignalSpy gestartet(p.get(), &Programmstart::gestartet);
        p->starten();
        QVERIFY(p->optionen());
        // The dialog starts with the unit from the file, not with the default km/h; OK would
        // otherwise overwrite it.
        QCOMPARE(p->optionen()->gewaehlteEinheit(), QStringLiteral("mph"));
        p->optionen()->findChild<QAbstractButton *>(QStringLiteral("FR"))->click();
        QTest::mouseClick(p->optionen()->findChild<QAbstractButton *>(QStringLiteral("OK_button")), Qt::LeftButton);
        QVERIFY(gestartet.wait(2000));
        QVERIFY(p->startfenster()->findChild<QAction *>(QStringLiteral("F1"))->isVisible());
        QCOMPARE(p->startfenster()->findChild<QAction *>(QStringLiteral("F1"))->text(), QStringLiteral("&1 a.TVD"));
        // The file from before with only the language replaced: whatever else differs has been
        // lost on the way.
        Einstellungen erwartet = alt;
        erwartet.sprache = QStringLiteral("FR");
        const auto e = einstellungenLaden(orte(d).lesepfad());
        QVERIFY(e);
        QCOMPARE(e->zuletzt, erwartet.zuletzt);
        QCOMPARE(e->einheit, erwartet.einheit);
        QCOMPARE(e->x, erwartet.x);
        QCOMPARE(e->weitereZeilen, erwartet.weitereZeilen);
        QCOMPARE(e->sprache, erwartet.sprache);
        p->startfenster()->close();
    }

    void einstellungenWerdenGelesen()
    {
        QTemporaryDir d;
        SkriptInteraktion s;
        Einstellungen e;
        e.sprache = QStringLiteral("EN");
        e.einheit = QStringLiteral("mph");
        e.zuletzt[0] = {QStringLiteral("a.TVD"), QStringLiteral("/x/a.TVD")};
        e.zuletzt[1] = {QStringLiteral("b.TVD"), QStringLiteral("/x/b.TVD")};
        e.x = 90;
        auto p = start(s, d);
        QVERIFY(INIspeichern(e, orte(d).schreibpfad()));
        QSignalSpy gestartet(p.get(), &Programmstart::gestartet);
        p->starten();
        QVERIFY(!p->optionen());
        QVERIFY(gestartet.wait(2000));
        Startfenster &f = *p->startfenster();
        QCOMPARE(f.findChild<QAction *>(QStringLiteral("F1"))->text(), QStringLiteral("&1 a.TVD"));
        QCOMPARE(f.findChild<QAction *>(QStringLiteral("F2"))->text(), QStringLiteral("&2 b.TVD"));
        QVERIFY(f.findChild<QAction *>(QStringLiteral("F2"))->isVisible());
        QVERIFY(!f.findChild<QAction *>(QStringLiteral("F3"))->isVisible());
        QCOMPARE(f.findChild<QLineEdit *>(QStringLiteral("VProzentBox"))->text(), QStringLiteral("90"));
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("D1Titel"))->text(), QStringLiteral("Va, V90, Vmax vs. Time"));
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("D6Titel"))->text(),
                 QStringLiteral("Va, V90, Vmax, Number of records vs. Weekday"));
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("LegV1b"))->text(), QStringLiteral("detection range (mph)"));
        QCOMPARE(f.findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
                 QStringLiteral("Street ..., direction ..., .. mph speed restriction"));

        // Options from the menu: OK with German re-applies the texts at once.
        f.findChild<QAction *>(QStringLiteral("options"))->trigger();
        QVERIFY(!f.isEnabled());
        QCOMPARE(p->optionen()->gewaehlteSprache(), QStringLiteral("EN"));
        p->optionen()->findChild<QAbstractButton *>(QStringLiteral("DE"))->click();
        p->optionen()->findChild<QAbstractButton *>(QStringLiteral("kmh_Button"))->click();
        QTest::mouseClick(p->optionen()->findChild<QAbstractButton *>(QStringLiteral("OK_button")), Qt::LeftButton);
        QVERIFY(f.isEnabled());
        QCOMPARE(f.windowTitle(), QStringLiteral("Vardexon TVD - Verkehrsstatistik"));
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("LegV1b"))->text(), QStringLiteral("Erfassungsbereich (km/h)"));
        QCOMPARE(einstellungenLaden(orte(d).lesepfad())->einheit, QStringLiteral("km/h"));
        f.close();
    }

    // Options from the menu switch the main window to each of the seven
    // further languages at once, keep the unit, and write the choice.
    void optionenSchaltenInJedeSpracheUm_data()
    {
        QTest::addColumn<QString>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("legende");
        // The legend in each row contains mph, so it checks two things at once: the words have
        // changed and the unit has not.
        QTest::newRow("CZ") << "CZ" << "Vardexon TVD - dopravní statistika" << "detekční oblasti (mph)";
        QTest::newRow("FR") << "FR" << "Vardexon TVD - statistiques de trafic" << "zone de détection (mph)";
        QTest::newRow("IT") << "IT" << "Vardexon TVD - statistica del traffico" << "di rilevamento (mph)";
        QTest::newRow("NL") << "NL" << "Vardexon TVD - verkeersstatistiek" << "het detectiebereik (mph)";
        QTest::newRow("SE") << "SE" << "Vardexon TVD - trafikstatistik" << "detekteringsområdet (mph)";
        QTest::newRow("HU") << "HU" << "Vardexon TVD - forgalmi statisztika" << "való belépéskor (mph)";
        QTest::newRow("ES") << "ES" << "Vardexon TVD - estadística de tráfico" << "zona de detección (mph)";
    }

    void optionenSchaltenInJedeSpracheUm()
    {
        QFETCH(QString, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, legende);
        QTemporaryDir d;
        SkriptInteraktion s;
        Einstellungen e;
        e.sprache = QStringLiteral("EN");
        // Set apart from the default, so that a switch of language which fell back to km/h would
        // be noticed.
        e.einheit = QStringLiteral("mph");
        auto p = start(s, d);
        QVERIFY(INIspeichern(e, orte(d).schreibpfad()));
        QSignalSpy gestartet(p.get(), &Programmstart::gestartet);
        p->starten();
        QVERIFY(gestartet.wait(2000));
        Startfenster &f = *p->startfenster();

        f.findChild<QAction *>(QStringLiteral("options"))->trigger();
        // The buttons in the dialog are named after the language codes, so the row's code finds
        // the right one.
        p->optionen()->findChild<QAbstractButton *>(sprache)->click();
        QTest::mouseClick(p->optionen()->findChild<QAbstractButton *>(QStringLiteral("OK_button")), Qt::LeftButton);
        QCOMPARE(f.windowTitle(), titel);
        QCOMPARE(f.findChild<QLabel *>(QStringLiteral("LegV1b"))->text(), legende);
        QCOMPARE(einstellungenLaden(orte(d).lesepfad())->sprache, sprache);
        f.close();
    }

    // Centred where it fits, fitted into the screen where it was larger.
    void hauptfensterMittigAufDemBildschirm_data()
    {
        QTest::addColumn<bool>("passt");
        QTest::newRow("kleiner als der Bildschirm") << true;
        QTest::newRow("groesser als der Bildschirm") << false;
    }

    void hauptfensterMittigAufDemBildschirm()
    {
        QFETCH(bool, passt);
        QTemporaryDir d;
        SkriptInteraktion s;
        auto p = gestartetesProgramm(s, d, [passt](Startfenster &f) {
            const QRect frei = f.screen()->availableGeometry();
            // The offscreen screen is smaller than the window: make it fit.
            f.setMinimumSize(1, 1);
            f.resize(passt ? frei.size() / 2 : frei.size() + QSize(300, 200));
        });
        QVERIFY(p);
        Startfenster &f = *p->startfenster();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        const QRect frei = f.screen()->availableGeometry();
        const QRect g = f.frameGeometry();
        // Either way the whole window stands on the screen.
        QVERIFY2(frei.contains(g), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height())));
        if (passt) {
            QVERIFY2(qAbs(g.center().x() - frei.center().x()) <= 2 && qAbs(g.center().y() - frei.center().y()) <= 2,
                     qPrintable(QStringLiteral("%1,%2 in %3,%4").arg(g.center().x()).arg(g.center().y())
                                    .arg(frei.center().x()).arg(frei.center().y())));
        } else {
            // Too large: made smaller, into the screen's corner.
            QCOMPARE(g.topLeft(), frei.topLeft());
        }
        f.close();
    }

    // The options dialog disables the main window only: a diagram window
    // stays in use while it is open.
    void optionenSperrenNurDasHauptfenster()
    {
        QTemporaryDir d;
        SkriptInteraktion s;
        auto p = gestartetesProgramm(s, d);
        QVERIFY(p);
        Startfenster &f = *p->startfenster();
        // An input field without a parent serves as the diagram window: it is a top-level window,
        // and typed keys can be read back from it.
        QLineEdit diagrammfenster;
        diagrammfenster.show();
        // The window handle that the keys are sent to exists only after the window has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&diagrammfenster));
        // Keys go to a window through the platform's event queue, where a modal
        // dialog would hold them back.
        const auto tippen = [&diagrammfenster](char c) { QTest::keyClick(diagrammfenster.windowHandle(), c); };

        {
            // The check itself: an application-modal dialog does block the window.
            QDialog modal;
            // The dialog lives only inside these braces. Its end lifts the block; left open, it
            // would also hold back the keys of the real check below.
            modal.setWindowModality(Qt::ApplicationModal);
            modal.show();
            tippen('x');
            QCOMPARE(diagrammfenster.text(), QString());
        }

        f.findChild<QAction *>(QStringLiteral("options"))->trigger();
        Optionen *o = p->optionen();
        QVERIFY(o);
        QVERIFY(o->isVisible());
        QVERIFY(!f.isEnabled());
        // The lock comes from disabling the main window, not from modality, which would hit the
        // other windows too.
        QCOMPARE(o->windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QVERIFY(o->windowHandle());
        // The link to the main window lets the window system keep the dialog in front of it,
        // although it is not modal.
        QCOMPARE(o->windowHandle()->transientParent(), f.windowHandle());
        QVERIFY(diagrammfenster.isEnabled());
        tippen('a');
        tippen('b');
        // Just the two letters typed while the options were open: the 'x' was held back by the
        // modal dialog and is not delivered later.
        QCOMPARE(diagrammfenster.text(), QStringLiteral("ab"));

        QTest::mouseClick(o->findChild<QAbstractButton *>(QStringLiteral("Cancel_Button")), Qt::LeftButton);
        // Cancel has to unlock the main window as OK does, or it could not be used any more.
        QVERIFY(f.isEnabled());
        f.close();
    }
};

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Adds up the failures of both classes, so a failure in the first is not hidden by a good run
    // of the second.
    int fehler = 0;
    {
        // Each test object has its own block and is gone before the next one starts, and both end
        // before the application does.
        StartfensterTest t;
        fehler += QTest::qExec(&t, argc, argv);
    }
    {
        ProgrammstartTest t;
        fehler += QTest::qExec(&t, argc, argv);
    }
    return fehler;
}

#include "startfenster_test.moc"
