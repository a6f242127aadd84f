// The main window's exports, driven as a user would, without a display.
#include "fenster_fixture.h"

// The export dialog and the three exports, with the shared file prompt.
class ExportTest : public FensterFixture
{
    Q_OBJECT

private:
    static QByteArray inhalt(const QString &pfad)
    {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void laden(const QByteArray &bytes)
    {
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), bytes));
        m_fenster->oeffnen();
        fertigWarten();
        m_skript->vergessen();
    }
    // The export dialog is a window of its own, not a child of the main window.
    static Export_Form *dialog()
    {
        Export_Form *gefunden = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *d = qobject_cast<Export_Form *>(w)) {
                if (gefunden)
                    qFatal("two export dialogs");
                gefunden = d;
            }
        }
        return gefunden;
    }

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        m_fenster.reset();
    }

    void ueberschreibenNurNachJa()
    {
        laden(vierFahrzeuge());
        const QString ziel = datei(QStringLiteral("vier.txt"), "alt");
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Nein);  // asks for a file again
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Ja);
        m_fenster->exporte().gefilterte_expo();
        fertigWarten();

        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern.size(), 2);
        QCOMPARE(speichern[0].vorschlag, m_dir.filePath(QStringLiteral("vier.txt")));
        QCOMPARE(speichern[0].text, QStringLiteral("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*"));
        // After "No" the dialog opens again in the folder just chosen.
        QCOMPARE(speichern[1].titel, m_dir.path());
        QCOMPARE(speichern[1].vorschlag, QStringLiteral("vier.txt"));
        const auto fragen = m_skript->aufrufeDerArt(Art::Frage);
        QCOMPARE(fragen.size(), 2);
        QCOMPARE(fragen[0].text, QStringLiteral("Soll die bereits existierende Datei ") + ziel + QStringLiteral(" ersetzt werden?"));
        QCOMPARE(fragen[0].titel, QStringLiteral("Vardexon TVD"));
        QCOMPARE(inhalt(ziel), QByteArray("Datum\tUhrzeit\tV1 (km/h)\tV2 (km/h)\t\r\n"
                                         "2007-11-19\t08:20\t50\t45\t\r\n2007-11-19\t08:21\t60\t55\t\r\n"
                                         "2007-11-19\t08:22\t70\t65\t\r\n2007-11-19\t08:23\t80\t75\t\r\n"));
        // The status bar names the written file.
        QVERIFY(m_fenster->statusBar()->currentMessage().contains(QDir::toNativeSeparators(ziel)));
    }

    void nurEinExportdialog()
    {
        m_fenster->show();
        m_fenster->exportZeigen();
        Export_Form *erster = dialog();
        QVERIFY(erster && erster->isVisible());
        // Without a parent the dialog is a top-level window, which dialog() relies on to find it.
        QVERIFY(!erster->parentWidget());
        m_fenster->findChild<QAction *>(QStringLiteral("Exportieren"))->trigger();
        QCOMPARE(dialog(), erster);  // the open one, brought to the front
    }

    void abbrechenSchreibtNichtsAberMerktDenOrdner()
    {
        laden(vierFahrzeuge());
        QDir(m_dir.path()).mkdir(QStringLiteral("anders"));
        const QString ziel = datei(QStringLiteral("anders/bericht.txt"), "alt");
        m_skript->waehleDatei(ziel);
        m_skript->antworte(Interaktion::Antwort::Abbrechen);
        m_fenster->exporte().alle_expo();
        fertigWarten();
        QCOMPARE(inhalt(ziel), QByteArray("alt"));
        QCOMPARE(m_fenster->basisEinstellungen().letzterOrdner, m_dir.filePath(QStringLiteral("anders")));
    }

    void alleDatensaetzeAuchNachDemFilter()
    {
        laden(zweiRichtungen());
        m_fenster->findChild<QComboBox *>(QStringLiteral("RAuswahl"))->setCurrentText(QStringLiteral("-"));
        m_fenster->filternClick();
        fertigWarten();
        QCOMPARE(m_fenster->tabelle().anzahl(), 1);
        const QString alle = m_dir.filePath(QStringLiteral("alle.txt"));
        const QString gefiltert = m_dir.filePath(QStringLiteral("gefiltert.txt"));
        m_skript->waehleDatei(alle);
        m_fenster->exporte().alle_expo();
        fertigWarten();
        m_skript->waehleDatei(gefiltert);
        m_fenster->exporte().gefilterte_expo();
        fertigWarten();
        QCOMPARE(inhalt(alle), QByteArray("\t2007-11-21\t08:17\t57\t49\t+\r\n\t2007-11-21\t08:18\t44\t\t-\r\n"));
        QCOMPARE(inhalt(gefiltert), QByteArray("Datum\tZeit\tV1\tV2\tRtg.\t\r\n2007-11-21\t08:18\t44\t\t-\t\r\n"));
    }

    void ohneDateiVorschlagImLetztenOrdner()
    {
        const QString ziel = m_dir.filePath(QStringLiteral("leer.txt"));
        m_skript->waehleDatei(ziel);
        m_fenster->exporte().alle_expo();
        fertigWarten();
        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern[0].vorschlag, QStringLiteral(".txt"));
        QCOMPARE(speichern[0].titel, QDir::homePath());
        QCOMPARE(inhalt(ziel), QByteArray());
        // The filtered export of an empty table does not even ask.
        m_skript->vergessen();
        m_fenster->exporte().gefilterte_expo();
        fertigWarten();
        QVERIFY(m_skript->aufrufe().isEmpty());
    }

    void schreibfehlerWirdGemeldet()
    {
        laden(vierFahrzeuge());
        const QString ziel = m_dir.filePath(QStringLiteral("fehlt/ordner/x.txt"));
        m_skript->waehleDatei(ziel);
        m_fenster->exporte().gefilterte_expo();
        fertigWarten();
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY(meldungen[0].text.startsWith(QStringLiteral("Die Datei ") + ziel + QStringLiteral(" konnte nicht geschrieben werden:")));
        QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Fehler);
        QVERIFY(!m_fenster->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"))->isVisibleTo(m_fenster.get()));
    }

    void dialogPrueftDieBerichtsparameter()
    {
        laden(vierFahrzeuge());
        m_fenster->show();
        m_fenster->findChild<QAction *>(QStringLiteral("Exportieren"))->trigger();
        Export_Form *d = dialog();
        QVERIFY(d && d->isVisible());
        QVERIFY(d->findChild<QRadioButton *>(QStringLiteral("Alle_OptButton"))->isChecked());
        QCOMPARE(d->findChild<QLabel *>(QStringLiteral("ELabel3"))->text(), QStringLiteral("km/h"));
        d->findChild<QRadioButton *>(QStringLiteral("SpeedRep_OptButton"))->click();
        d->findChild<QLineEdit *>(QStringLiteral("V2"))->setText(QStringLiteral("45"));
        d->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();

        auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QCOMPARE(meldungen[0].text, QStringLiteral("V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 < V2)"));
        QCOMPARE(meldungen[0].titel, QStringLiteral("Einstellungen"));
        QVERIFY(d->isVisible());
        QCOMPARE(d->findChild<QLineEdit *>(QStringLiteral("V2"))->text(), QStringLiteral("45"));
        QVERIFY(m_skript->aufrufeDerArt(Art::Speichern).isEmpty());

        const QString ziel = m_dir.filePath(QStringLiteral("bericht.txt"));
        m_skript->waehleDatei(ziel);
        d->findChild<QLineEdit *>(QStringLiteral("V2"))->setText(QStringLiteral("46"));
        d->findChild<QPushButton *>(QStringLiteral("OKButton"))->click();
        QTRY_VERIFY(!dialog());  // closed and gone
        fertigWarten();
        const QList<QByteArray> zeilen = inhalt(ziel).split('\n');
        QCOMPARE(zeilen.size(), 35);  // one block: 33 rows and the empty line
        QCOMPARE(zeilen[0], QByteArray("Montag, 19. November 2007, Richtung: +") + QByteArray(12, '\t') + '\r');
        QCOMPARE(zeilen[1].count('\t'), 12);  // 13 columns for 35 and 46
        QVERIFY(zeilen[12].startsWith("08:00\t4\t"));

        // A new showing starts from the defaults.
        m_fenster->exportZeigen();
        QCOMPARE(dialog()->findChild<QLineEdit *>(QStringLiteral("V2"))->text(), QStringLiteral("90"));
        QVERIFY(dialog()->findChild<QRadioButton *>(QStringLiteral("Alle_OptButton"))->isChecked());
    }
};

int main(int argc, char **argv)
{
    // One application serves the whole run and outlives the test object, whose windows need it.
    QApplication app(argc, argv);
    ExportTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "startfenster_export_test.moc"
