// The workbook from the menu Datei: the file prompt, the work on a worker with
// the progress display, the file read back, and a target that cannot be written.
#include "fenster_fixture.h"

#include <QProcess>

class ArbeitsmappeMenueTest : public FensterFixture
{
    Q_OBJECT

private:
    QAction *aktion() const { return kind<QAction>("Arbeitsmappe"); }
    void laden(const QByteArray &bytes)
    {
        m_skript->waehleDatei(datei(QStringLiteral("vier.TVD"), bytes));
        m_fenster->oeffnen();
        fertigWarten();
        m_skript->vergessen();
    }
    // The record sheet's rows as "V1 V2" texts, read back with openpyxl.
    static QString messungen(const QString &pfad)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"),
                 QStringLiteral("import openpyxl,sys\n"
                                "ws = openpyxl.load_workbook(sys.argv[1])['Messungen']\n"
                                "print(';'.join(f'{r[2]} {r[3]}' for r in ws.iter_rows(min_row=2, values_only=True)))"),
                 pfad});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return QStringLiteral("<openpyxl failed: %1>").arg(QString::fromUtf8(p.readAllStandardError()));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

private slots:
    void init() { fensterAnlegen(); }
    void cleanup()
    {
        ohneWartezeigerPruefen();
        m_fenster.reset();
        spracheInstallieren(QStringLiteral("DE"));
    }

    void menuepunktNurMitGeladenerDatei()
    {
        QVERIFY(kind<QMenu>("Datei")->actions().contains(aktion()));
        QCOMPARE(aktion()->text(), QStringLiteral("Als Arbeits&mappe exportieren..."));
        QVERIFY(!aktion()->isEnabled());
        laden(vierFahrzeuge());
        QVERIFY(aktion()->isEnabled());
        spracheInstallieren(QStringLiteral("EN"));
        m_fenster->Sprache_Startfenster();
        QCOMPARE(aktion()->text(), QStringLiteral("Export as &workbook..."));
    }

    // Proposed beside the data file; written on a worker while the progress
    // shows; the filtered records are what the workbook holds.
    void mappeAufDemArbeiterMitDenGefiltertenMessungen()
    {
        laden(vierFahrzeuge());
        kind<QComboBox>("filtervmin")->setCurrentText(QStringLiteral("60"));
        kind<QPushButton>("Filtern")->click();
        fertigWarten();
        const QString ziel = m_dir.filePath(QStringLiteral("mappe.xlsx"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();
        const auto speichern = m_skript->aufrufeDerArt(Art::Speichern);
        QCOMPARE(speichern.size(), 1);
        QCOMPARE(speichern[0].vorschlag, m_dir.filePath(QStringLiteral("vier.xlsx")));
        QVERIFY(m_fenster->arbeitsmappe());
        QVERIFY(!aktion()->isEnabled());
        QCOMPARE(kind<QLabel>("ProgressInfo")->text(), QStringLiteral("Arbeitsmappe wird geschrieben"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->arbeitsmappe(), 60000);
        QVERIFY(aktion()->isEnabled());
        QVERIFY(m_skript->aufrufeDerArt(Art::Meldung).isEmpty());
        QVERIFY(m_fenster->statusBar()->currentMessage().contains(QDir::toNativeSeparators(ziel)));
        QCOMPARE(messungen(ziel), QStringLiteral("60 55;70 65;80 75"));
    }

    // A folder that does not exist: the user is told why, and nothing is written.
    void zielNichtSchreibbarWirdGemeldet()
    {
        laden(vierFahrzeuge());
        const QString ziel = m_dir.filePath(QStringLiteral("fehlt/mappe.xlsx"));
        m_skript->waehleDatei(ziel);
        aktion()->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->arbeitsmappe(), 60000);
        const auto meldungen = m_skript->aufrufeDerArt(Art::Meldung);
        QCOMPARE(meldungen.size(), 1);
        QVERIFY2(meldungen[0].text.contains(QDir::toNativeSeparators(ziel)), qPrintable(meldungen[0].text));
        QVERIFY(!QFileInfo::exists(ziel));
        QVERIFY(!m_fenster->statusBar()->currentMessage().contains(QStringLiteral("mappe.xlsx")));
    }
};

QTEST_MAIN(ArbeitsmappeMenueTest)
#include "arbeitsmappe_menue_test.moc"
