// The main window's site report, driven as a user would, without a display.
#include "fenster_fixture.h"

#include <QCryptographicHash>
#include "standortbericht_lauf.h"

#include <QPlainTextEdit>

// The site report from the menu Datei: the site dialog, the file prompt, the
// work on a worker with the progress display, and what the user is told.
class StandortberichtTest : public FensterFixture
{
    Q_OBJECT

private:
    QAction *aktion() const { return kind<QAction>("Standortbericht"); }
    template <typename T>
    static T *feld(Standortdialog &d, const char *name)
    {
        // findChild gives null when the name or the type T does not match. QVERIFY cannot be used
        // here, as it returns without a value, so a missing field ends the whole test program with
        // its name.
        T *w = d.findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no field %s", name);
        return w;
    }
    // What the user says of a site, every field away from its default; the
    // note with a TAB and a line break.
    static Standortangaben musterstandort()
    {
        // Serves both as what is typed and as what is expected back, so the texts carry no blanks
        // at their ends. A field added to Standortangaben needs a value here that differs from its
        // default, or the comparisons would not notice its loss.
        Standortangaben a;
        a.ort = QStringLiteral("Hauptstraße 5, Musterstadt");
        a.richtungPlus = QStringLiteral("stadteinwärts");
        a.richtungMinus = QStringLiteral("stadtauswärts");
        a.modus = Standortangaben::Modus::Verdeckt;
        a.notiz = QStringLiteral("Schild verdeckt\n\tab 14 Uhr Baustelle");
        a.plausibelBis = 120;
        return a;
    }
    QProgressBar *fortschritt() const { return kind<QProgressBar>("ProgressBar1"); }
    void laden(const QByteArray &bytes)
    {
        // The name given here decides the expected suggestions and footers: vier.TVD leads to
        // vier_Standortbericht.pdf. What the load itself said is forgotten at the end, so a test
        // counts calls from zero, and the choice for the next file prompt is queued after this
        // returns.
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), bytes));
        m_fenster->oeffnen();
        fertigWarten();
        m_skript->vergessen();
    }
    static QString pdfText(const QString &pfad)
    {
        // The last argument "-" sends the text to standard output. A tool that is missing, fails
        // or takes over 30 seconds gives a marker text instead: a check that something is
        // contained then fails, but a check that something is absent would pass, so it needs a
        // positive check beside it.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QStringLiteral("<pdftotext failed>");
        return QString::fromUtf8(p.readAllStandardOutput());
    }

private slots:
    // QtTest calls this before each test function and again before each data row, so no row sees
    // the window of another.
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        // cleanup also runs after a failed check. The language is shared by the whole program and
        // one test switches it to English, so it is put back to German here and not at the end of
        // that test.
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

        // The window already exists at this point, so its texts are set again by
        // Sprache_Startfenster after the new language is installed.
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
        // The answer to the file prompt has to be queued before the trigger, because dialog and
        // prompt are both dealt with inside trigger().
        m_skript->waehleDatei(ziel);
        aktion()->trigger();

        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern.size(), 1);
        // The suggestion takes the folder and base name of the loaded file: vier.TVD becomes
        // vier_Standortbericht.pdf beside it.
        QCOMPARE(speichern[0].vorschlag, m_dir.filePath(QStringLiteral("vier_Standortbericht.pdf")));
        QCOMPARE(speichern[0].text, QStringLiteral("PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*"));
        // The report is made on a worker: the call returns at once, with the
        // progress shown, and the window learns of the end from its event loop.
        QVERIFY(m_fenster->standortbericht());
        // isVisibleTo asks whether the bar would show if the window did, so the check also holds
        // when the window itself is not on a screen.
        QVERIFY(fortschritt()->isVisibleTo(m_fenster.get()));
        QCOMPARE(kind<QLabel>("ProgressInfo")->text(), QStringLiteral("Standortbericht wird erstellt"));
        QVERIFY(!aktion()->isEnabled());
        QVERIFY(!QApplication::overrideCursor());

        // The macro keeps the event loop running while it waits, which the window needs to learn
        // of the worker's end. A plain sleep would leave standortbericht() set until the timeout.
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
        // The total is fixed for these four vehicles, so a change that adds or drops a page of the
        // report shows up here.
        QVERIFY(text.contains(QStringLiteral("Seite 1 von 9")));
        // The footer names the data file, never its folder, with its checksum.
        QVERIFY(text.contains(QStringLiteral("Datei vier.TVD")));
        QVERIFY(!text.contains(m_dir.path()));
        QFile daten(m_fenster->auswertung().datei());
        QVERIFY(daten.open(QIODevice::ReadOnly));
        // The checksum is worked out anew from the file the window holds. It has to stand in the
        // extracted text as one unbroken run of 64 lower-case hex digits, so a footer that wraps
        // it fails too; the last 400 characters are printed then.
        const QString sha = QString::fromLatin1(QCryptographicHash::hash(daten.readAll(), QCryptographicHash::Sha256).toHex());
        QVERIFY2(text.contains(QStringLiteral("SHA-256 ") + sha), qPrintable(text.right(400)));
    }

    // The same report as a web page: right below the PDF's item and enabled
    // with it, the site dialog first, its own file name and type, made on
    // the worker, and both items wait while it runs.
    void webseiteUnterDemBerichtWieDerBericht()
    {
        QAction *web = kind<QAction>("Standortbericht_Webseite");
        const QList<QAction *> menue = kind<QMenu>("Datei")->actions();
        QCOMPARE(menue.indexOf(web), menue.indexOf(aktion()) + 1);
        QCOMPARE(web->text(), QStringLiteral("Standortbericht als &Webseite..."));
        QVERIFY(!web->isEnabled());
        laden(vierFahrzeuge());
        QVERIFY(web->isEnabled());

        // The function is handed the open site dialog, fills it in and returns the result of the
        // button pressed. The place name holds angle brackets and an ampersand, which a web page
        // must escape to show them as typed.
        m_standortantwort = [this](Standortdialog &d) {
            feld<QLineEdit>(d, "Ort")->setText(QStringLiteral("Am <Markt> & Söhne"));
            return druecken(d, "OK_button");
        };
        const QString ziel = m_dir.filePath(QStringLiteral("bericht.html"));
        m_skript->waehleDatei(ziel);
        web->trigger();
        QCOMPARE(m_standortdialoge, 1);
        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern.size(), 1);
        QCOMPARE(speichern[0].vorschlag, m_dir.filePath(QStringLiteral("vier_Standortbericht.html")));
        QCOMPARE(speichern[0].text, QStringLiteral("Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*"));
        QVERIFY(m_fenster->standortbericht());
        QVERIFY(!web->isEnabled());
        QVERIFY(!aktion()->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->standortbericht(), 60000);
        QVERIFY(web->isEnabled());
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).isEmpty());
        QVERIFY(m_fenster->statusBar()->currentMessage().contains(QDir::toNativeSeparators(ziel)));

        QFile seite(ziel);
        QVERIFY(seite.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(seite.readAll());
        // The comparison is exact down to the line break after the doctype, and the language mark
        // follows the German the test runs in.
        QVERIFY(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"de\">")));
        QVERIFY2(html.contains(QStringLiteral("Am &lt;Markt&gt; &amp; Söhne")), qPrintable(html.left(2000)));
        QVERIFY(html.contains(QStringLiteral("Datei vier.TVD")));
        QVERIFY(!html.contains(m_dir.path()));
    }

    // The dialog starts from what was said of this file before, with the
    // panel's allowed speed as a whole number, and asks for the directions'
    // names only where the file has both. Cancel ends the report and keeps
    // nothing of what was typed.
    // The diagram text left as the template names no site: no page prints it.
    void vorlageAlsUeberschriftWirdNichtGedruckt()
    {
        laden(vierFahrzeuge());
        const QString vorlage = kind<QLineEdit>("Text1")->text();
        // Makes sure that the field still holds the untouched template with its dots; with any
        // other text the check at the end would prove nothing.
        QVERIFY(vorlage.contains(QStringLiteral("...")));
        const QString ziel = m_dir.filePath(QStringLiteral("vorlage.pdf"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->standortbericht(), 60000);
        const QString text = pdfText(ziel);
        // Shows that the PDF was really read, since the marker text of a failed pdftotext would
        // pass the check for absence that follows.
        QVERIFY(text.contains(QStringLiteral("Standortbericht")));
        // Ten characters are enough to find the template, even if a heading were wrapped or cut
        // further along.
        QVERIFY2(!text.contains(vorlage.left(10)), qPrintable(vorlage));
    }

    void dialogVorbelegtUndAbbrechenBehaeltNichts_data()
    {
        QTest::addColumn<bool>("beide");      // the file holds both directions
        QTest::addColumn<bool>("gemerkt");    // the entry is this file's (else another file's)
        QTest::addColumn<QString>("verlaubt");
        QTest::addColumn<QString>("erlaubt");  // the dialog's allowed speed
        QTest::newRow("gemerkt, beide Richtungen") << true << true << "50" << "50";
        // The panel's 62,5 is cut to 62 for the dialog, not rounded up to 63. The file holds one
        // direction only, so both name fields must be hidden.
        QTest::newRow("gemerkt, eine Richtung") << false << true << "62,5" << "62";
        QTest::newRow("nur eine andere Datei gemerkt") << true << false << "250" << "250";
    }

    void dialogVorbelegtUndAbbrechenBehaeltNichts()
    {
        QFETCH(bool, beide);
        QFETCH(bool, gemerkt);
        QFETCH(QString, verlaubt);
        QFETCH(QString, erlaubt);
        const QString pfad = datei(QStringLiteral("messung.TVD"), beide ? zweiRichtungen() : vierFahrzeuge());
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        // Entries are found by the path of the data file. In the last row the path is that of
        // andere.TVD, so nothing of the entry may turn up in the dialog for messung.TVD.
        e.standorte = {{gemerkt ? pfad : m_dir.filePath(QStringLiteral("andere.TVD")), musterstandort()}};
        m_fenster->einstellungenUebernehmen(e);
        m_skript->waehleDatei(pfad);
        m_fenster->oeffnen();
        fertigWarten();
        kind<QLineEdit>("Verlaubt")->setText(verlaubt);
        m_skript->vergessen();

        QStringList felder;
        std::pair<bool, bool> richtungen;
        m_standortantwort = [&](Standortdialog &d) {
            // The order in which the texts are collected must match the expected list below: the
            // five line fields, then the mode, then the note.
            for (const char *name : {"Ort", "RichtungPlus", "RichtungMinus", "Erlaubt", "PlausibelBis"})
                felder << feld<QLineEdit>(d, name)->text();
            felder << feld<QComboBox>(d, "Modus")->currentText() << feld<QPlainTextEdit>(d, "Notiz")->toPlainText();
            richtungen = {feld<QLineEdit>(d, "RichtungPlus")->isVisibleTo(&d),
                          feld<QLineEdit>(d, "RichtungMinus")->isVisibleTo(&d)};
            // Typed, then thrown away.
            feld<QLineEdit>(d, "Ort")->setText(QStringLiteral("Anderswo"));
            feld<QLineEdit>(d, "Erlaubt")->setText(QStringLiteral("30"));
            return druecken(d, "Cancel_button");
        };
        aktion()->trigger();

        QCOMPARE(m_standortdialoge, 1);
        const Standortangaben m = musterstandort();
        // The direction names are expected in the row with one direction as well: their fields are
        // hidden there but still filled. Without an entry for the file all is empty or "nicht
        // angegeben", except the allowed speed, which comes from the panel.
        const QStringList erwartet =
            gemerkt ? QStringList{m.ort, m.richtungPlus, m.richtungMinus, erlaubt, QStringLiteral("120"),
                                  QStringLiteral("verdeckt messend"), m.notiz}
                    : QStringList{QString(), QString(), QString(), erlaubt, QString(),
                                  QStringLiteral("nicht angegeben"), QString()};
        QCOMPARE(felder, erwartet);
        QCOMPARE(richtungen, std::pair(beide, beide));
        // No call of any kind: after Cancel there is neither a file prompt nor a message.
        QVERIFY(m_skript->aufrufe().isEmpty());
        QVERIFY(!m_fenster->standortbericht());
        QCOMPARE(m_fenster->einstellungen().standorte, e.standorte);
        // The panel keeps its own text, so 62,5 stays as it is and becomes neither the dialog's 62
        // nor the 30 typed before Cancel.
        QCOMPARE(kind<QLineEdit>("Verlaubt")->text(), verlaubt);
    }

    // OK: the details are remembered for the file, in the settings file too,
    // the allowed speed goes back to the panel, and the report is made of
    // them, with the filters in words, the version and today's date.
    void okMerktDieAngabenUndFuelltDenBericht_data()
    {
        QTest::addColumn<QStringList>("vmin");  // one filter run per entry
        QTest::newRow("ohne Filter") << QStringList{};
        QTest::newRow("ein Filter") << QStringList{"40"};
        QTest::newRow("zwei Filter nacheinander") << QStringList{"40", "30"};
    }

    void okMerktDieAngabenUndFuelltDenBericht()
    {
        QFETCH(QStringList, vmin);
        const QString pfad = datei(QStringLiteral("zwei.TVD"), zweiRichtungen());
        m_skript->waehleDatei(pfad);
        m_fenster->oeffnen();
        fertigWarten();
        // Each run is waited for before the next begins, so the runs follow one another in the
        // order of the list.
        for (const QString &v : vmin) {
            kind<QComboBox>("filtervmin")->setCurrentText(v);
            m_fenster->filternClick();
            fertigWarten();
        }
        // Both vehicles pass 40 and 30, so the rows differ only in the filters named and the file
        // keeps its two directions, which the dialog's name fields depend on.
        QCOMPARE(m_fenster->tabelle().anzahl(), 2);
        kind<QLineEdit>("Verlaubt")->setText(QStringLiteral("50"));
        m_skript->vergessen();
        m_standortantwort = [](Standortdialog &d) {
            const Standortangaben m = musterstandort();
            // Blanks around the one-line texts and the limit are not kept.
            feld<QLineEdit>(d, "Ort")->setText(QLatin1Char(' ') + m.ort + QLatin1Char(' '));
            feld<QLineEdit>(d, "RichtungPlus")->setText(m.richtungPlus);
            feld<QLineEdit>(d, "RichtungMinus")->setText(m.richtungMinus);
            feld<QComboBox>(d, "Modus")->setCurrentText(QStringLiteral("verdeckt messend"));
            feld<QPlainTextEdit>(d, "Notiz")->setPlainText(m.notiz);
            feld<QLineEdit>(d, "Erlaubt")->setText(QStringLiteral("30"));
            feld<QLineEdit>(d, "PlausibelBis")->setText(QStringLiteral(" 120 "));
            return druecken(d, "OK_button");
        };
        // The row's tag makes the file name, so no row meets a file of another. An existing file
        // would bring up the question whether to replace it.
        const QString ziel = m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".pdf"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();

        // The dialog comes before the file prompt.
        QCOMPARE(m_standortdialoge, 1);
        QCOMPARE(m_skript->aufrufeDerArt(Art::Speichern).size(), 1);
        QVERIFY(m_fenster->standortbericht());
        // The reference points into the running report, which is gone once the window has learned
        // of its end. That needs the event loop, so e is read only before the wait below.
        const StandortberichtEingabe &e = m_fenster->standortbericht()->eingabe();
        QCOMPARE(e.standort, musterstandort());
        QCOMPARE(e.erlaubt, int64_t{30});
        QCOMPARE(kind<QLineEdit>("Verlaubt")->text(), QStringLiteral("30"));
        // One text per filter run, in the order of the runs: for 40 and then 30 the first holds
        // "V1 40 bis " and the second "V1 30 bis ".
        QCOMPARE(e.filter.size(), vmin.size());
        for (qsizetype k = 0; k < vmin.size(); ++k)
            QVERIFY2(e.filter[k].contains(QStringLiteral("V1 %1 bis ").arg(vmin[k])), qPrintable(e.filter[k]));
        // The version set in main().
        QCOMPARE(e.version, QStringLiteral("4.5.6"));
        QCOMPARE(e.erstellt, QDate::currentDate());
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->standortbericht(), 60000);
        QVERIFY(QFileInfo::exists(ziel));

        // Exactly one entry under the full path, with the blanks typed around the place and the
        // limit gone.
        const Standortliste gemerkt{{pfad, musterstandort()}};
        QCOMPARE(m_fenster->einstellungen().standorte, gemerkt);
        // Saving and reading back goes through the real file, so the line break and the TAB in the
        // note must survive the settings format as well.
        QVERIFY(m_fenster->INIspeichern());
        const std::optional<Einstellungen> gelesen = einstellungenLaden(m_dir.filePath(QStringLiteral("tvd.ini")));
        QVERIFY(gelesen);
        QCOMPARE(gelesen->standorte, gemerkt);
    }

    // A speed the dialog cannot take is named, its field selected for
    // correction, and neither the report nor the details go on from there.
    void eingabeFehlerWirdGemeldet_data()
    {
        QTest::addColumn<QString>("erlaubt");
        QTest::addColumn<QString>("grenze");
        QTest::addColumn<QString>("meldung");  // empty: taken
        QTest::addColumn<QString>("feldname");  // the field selected
        QTest::addColumn<int>("grenzeWert");   // as the report gets it; 0 none
        const QString erlaubtFalsch = QStringLiteral("Die erlaubte Geschwindigkeit muss eine ganze Zahl von 1 bis 255 sein.");
        const QString grenzeFalsch =
            QStringLiteral("Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von 1 bis 255 sein.");
        QTest::newRow("erlaubt keine Zahl") << "fünfzig" << "" << erlaubtFalsch << "Erlaubt" << 0;
        QTest::newRow("erlaubt mit Komma") << "62,5" << "" << erlaubtFalsch << "Erlaubt" << 0;
        // 0 and 256 lie just outside the range of 1 to 255, one on each side.
        QTest::newRow("erlaubt 0") << "0" << "" << erlaubtFalsch << "Erlaubt" << 0;
        QTest::newRow("erlaubt 256") << "256" << "" << erlaubtFalsch << "Erlaubt" << 0;
        QTest::newRow("Grenze keine Zahl") << "50" << "hundert" << grenzeFalsch << "PlausibelBis" << 0;
        QTest::newRow("Grenze negativ") << "50" << "-120" << grenzeFalsch << "PlausibelBis" << 0;
        QTest::newRow("Grenze 256") << "50" << "256" << grenzeFalsch << "PlausibelBis" << 0;
        // The limit must be greater than the allowed speed, not equal to it: 50 with 50 is
        // refused, 50 with 51 in the next row is taken.
        QTest::newRow("Grenze gleich der erlaubten")
            << "50" << "50"
            << "Die Plausibilitätsgrenze (50 km/h) muss über der erlaubten Geschwindigkeit (50 km/h) liegen."
            << "PlausibelBis" << 0;
        QTest::newRow("Grenze knapp darüber") << "50" << "51" << "" << "" << 51;
        // With the highest allowed speed no valid limit is left above it, so the field stays empty
        // and the report gets none.
        QTest::newRow("höchste erlaubte, keine Grenze") << "255" << "" << "" << "" << 0;
    }

    void eingabeFehlerWirdGemeldet()
    {
        QFETCH(QString, erlaubt);
        QFETCH(QString, grenze);
        QFETCH(QString, meldung);
        QFETCH(QString, feldname);
        QFETCH(int, grenzeWert);
        laden(vierFahrzeuge());
        // None of the rows types 40, so finding it in the panel afterwards proves that a refused
        // entry was not carried over.
        kind<QLineEdit>("Verlaubt")->setText(QStringLiteral("40"));
        m_skript->vergessen();
        QString ausgewaehlt;
        m_standortantwort = [&](Standortdialog &d) {
            feld<QLineEdit>(d, "Erlaubt")->setText(erlaubt);
            feld<QLineEdit>(d, "PlausibelBis")->setText(grenze);
            // The selection is read right after the press, while the dialog still exists. The
            // locals are captured by reference, which holds because the dialog runs inside
            // trigger().
            const int ergebnis = druecken(d, "OK_button");
            if (!feldname.isEmpty())
                ausgewaehlt = d.findChild<QLineEdit *>(feldname)->selectedText();
            return ergebnis;
        };
        m_skript->waehleDatei(m_dir.filePath(QString::fromUtf8(QTest::currentDataTag()) + QStringLiteral(".pdf")));
        aktion()->trigger();

        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        if (!meldung.isEmpty()) {
            QCOMPARE(meldungen.size(), 1);
            QCOMPARE(meldungen[0].text, meldung);
            // The whole wrong entry must be selected, so that typing replaces it: for "62,5" all
            // four characters.
            QCOMPARE(ausgewaehlt, feldname == QLatin1String("Erlaubt") ? erlaubt : grenze);
            // A refusal leaves nothing half done: no file prompt, no report, no remembered
            // details, and the panel unchanged.
            QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());
            QVERIFY(!m_fenster->standortbericht());
            QVERIFY(m_fenster->einstellungen().standorte.isEmpty());
            QCOMPARE(kind<QLineEdit>("Verlaubt")->text(), QStringLiteral("40"));
            return;
        }
        QVERIFY(meldungen.isEmpty());
        QVERIFY(m_fenster->standortbericht());
        const StandortberichtEingabe &e = m_fenster->standortbericht()->eingabe();
        QCOMPARE(e.erlaubt, int64_t{erlaubt.toInt()});
        // In the table 0 stands for no limit, which the report holds as an empty optional and not
        // as a speed of 0.
        QCOMPARE(e.standort.plausibelBis, grenzeWert ? std::optional<int>(grenzeWert) : std::nullopt);
        QCOMPARE(kind<QLineEdit>("Verlaubt")->text(), erlaubt);
        // Lets the report end before cleanup takes the window away; closing during the work has a
        // test of its own.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->standortbericht(), 60000);
    }

    void bestehendeDateiNurNachJa()
    {
        laden(vierFahrzeuge());
        const QString ziel = datei(QStringLiteral("alt.pdf"), "alt");
        m_skript->waehleDatei(ziel);
        // The answer is queued for the question that follows the choice of an existing file.
        // Cancelling there must start no report and leave the old content byte for byte.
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
        // The limit holds for every file this program writes, not just the report, so the old
        // values are kept and put back as soon as the report has ended.
        rlimit vorher{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error, as on a full disk.
        const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (dateigrenze > 0) {
            rlimit eng = vorher;
            // Only the soft limit is lowered. The hard one stays, so the process can raise the
            // soft limit again without special rights.
            eng.rlim_cur = static_cast<rlim_t>(dateigrenze);
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &eng), 0);
        }
        aktion()->trigger();
        // The result is kept and checked later: a QTRY_VERIFY that failed here would return at
        // once and leave the limit and the signal changed for the tests that follow.
        const bool fertig = QTest::qWaitFor([this] { return !m_fenster->standortbericht(); }, 60000);
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, altesSignal);
        QVERIFY(fertig);
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        // After this opening the message must go on with a reason, whose wording is left to the
        // system; hence the check on the length alone.
        const QString anfang = QStringLiteral("Die Datei ") + ziel + QStringLiteral(" konnte nicht geschrieben werden:\n");
        QVERIFY2(meldungen[0].text.startsWith(anfang), qPrintable(meldungen[0].text));
        QVERIFY2(meldungen[0].text.size() > anfang.size(), "no reason given");
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Fehler);
        QVERIFY(!fortschritt()->isVisibleTo(m_fenster.get()));
        // Takes the first part of the name: "fehlt" for the missing folder, which must not have
        // been created, and "voll.pdf" itself for the full disk, where no partial file may stay
        // behind.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(name.section(QLatin1Char('/'), 0, 0))));
        QVERIFY(aktion()->isEnabled());
    }

    void ohneMesswerteOderMitFalscherGeschwindigkeitKeineDateiwahl()
    {
        laden(vierFahrzeuge());
        // None of the four vehicles reaches 200, so the filter leaves an empty table, which is
        // checked before the report is asked for.
        kind<QComboBox>("filtervmin")->setCurrentText(QStringLiteral("200"));
        m_fenster->filternClick();
        fertigWarten();
        QCOMPARE(m_fenster->tabelle().anzahl(), 0);
        m_skript->vergessen();
        aktion()->trigger();
        auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten."));

        // Loading anew brings the filtered vehicles back, so that the second message is about the
        // speed and not about the empty table again.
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
        // So many vehicles make it likely that the worker is still busy when the window goes. The
        // test does not depend on it and accepts either outcome.
        laden(vieleFahrzeuge(50000));
        const QString ziel = m_dir.filePath(QStringLiteral("gross.pdf"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();
        QVERIFY(m_fenster->standortbericht());
        m_fenster.reset();  // stops the worker and waits for it
        // Stopped before the end: no file; finished first: the whole report.
        QFile f(ziel);
        if (f.open(QIODevice::ReadOnly)) {
            // A file that is there must be complete: the PDF header at its start and the end mark
            // as its last text.
            const QByteArray pdf = f.readAll();
            QVERIFY(pdf.startsWith("%PDF"));
            QVERIFY(pdf.trimmed().endsWith("%%EOF"));
        }
        // Hidden files are listed too, so a temporary file left beside the target would be found.
        // The data file is called vier.TVD and does not match the pattern.
        const QStringList reste = QDir(m_dir.path()).entryList({QStringLiteral("gross*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(reste.isEmpty() || reste == QStringList{QStringLiteral("gross.pdf")}, qPrintable(reste.join(' ')));
    }
};

int main(int argc, char **argv)
{
    // A main of its own instead of QTEST_MAIN, because the version has to be set before a window
    // is made; the report is checked for it. The number of failed tests becomes the exit code.
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral("4.5.6"));
    StandortberichtTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "standortbericht_lauf_test.moc"
