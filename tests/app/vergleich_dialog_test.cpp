// The comparison from the menu Extras, driven through its controls with the
// scripted seam: the two weeks of the sample file against each other, another
// file as B, the printed page, and the page the site report then gains.
#include "chart_widget.h"
#include "kalender.h"
#include "kodieren.h"
#include "skript_interaktion.h"
#include "sprache.h"
#include "startfenster.h"
#include "vergleich.h"
#include "vergleich_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace tvd;
using Art = SkriptInteraktion::Art;

namespace {

// TVD_BEISPIELE must come from the build as a string literal, because the file name is joined to
// it at compile time.
const QString kZweiWochen = QStringLiteral(TVD_BEISPIELE "/two_weeks_both_directions.TVD");

// Waits for pdftotext and takes the text from its standard output, which the last argument "-"
// selects. A failure comes back as a marker text, so a caller looking for words on the page fails
// there and can print the marker. A check that something is absent would pass on the marker and
// needs such a search before it.
QString pdfText(const QString &pfad)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    // waitForFinished also gives false when the program could not be started, so a missing tool
    // ends here as well as a run of more than 30 seconds.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The records of the days von … bis, picked from the whole table by day number.
std::vector<Datensatz> tage(const std::vector<Datensatz> &alle, const QDate &von, const QDate &bis)
{
    std::vector<Datensatz> d;
    const int32_t erster = tagesnummer(von.year(), von.month(), von.day());
    const int32_t letzter = tagesnummer(bis.year(), bis.month(), bis.day());
    for (const Datensatz &x : alle) {
        // Both ends count: for 7 to 13 September a record of the 13th is kept and one of the 14th
        // is not, so two adjoining weeks share no record.
        if (x.tag >= erster && x.tag <= letzter)
            d.push_back(x);
    }
    return d;
}

}  // namespace

class VergleichDialogTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<SkriptInteraktion> m_skript;
    std::unique_ptr<Startfenster> m_fenster;

    // The window loads on a worker: waits until it took the file over.
    void fertigWarten() const { QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->beschaeftigt(), 30000); }

    template <typename T>
    T *kind(QObject *in, const char *name) const
    {
        T *w = in->findChild<T *>(QString::fromUtf8(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QAction *aktion() const { return kind<QAction>(m_fenster.get(), "Vergleich"); }
    void laden(const QString &pfad)
    {
        m_skript->waehleDatei(pfad);
        m_fenster->oeffnen();
        fertigWarten();
        m_skript->vergessen();
    }
    VergleichDialog *oeffnen()
    {
        aktion()->trigger();
        return m_fenster->vergleichDialog();
    }
    QString zelle(VergleichDialog *d, int zeile, int spalte) const
    {
        const QTableWidgetItem *i = kind<QTableWidget>(d, "Vergleichstabelle")->item(zeile, spalte);
        return i ? i->text() : QString();
    }
    // The first row whose first cell reads name, or -1.
    int zeileVon(VergleichDialog *d, const QString &name) const
    {
        const QTableWidget *t = kind<QTableWidget>(d, "Vergleichstabelle");
        for (int z = 0; z < t->rowCount(); ++z) {
            if (zelle(d, z, 0) == name)
                return z;
        }
        return -1;
    }

private slots:
    void init()
    {
        spracheInstallieren(QStringLiteral("DE"));
        m_skript = std::make_unique<SkriptInteraktion>();
        m_fenster = std::make_unique<Startfenster>(*m_skript, m_dir.filePath(QStringLiteral("tvd.ini")),
                                                   Regional(QLocale(QLocale::German, QLocale::Germany)));
        Einstellungen e;
        e.sprache = QStringLiteral("DE");
        m_fenster->einstellungenUebernehmen(e);
        // The site dialog before the report is answered with OK.
        m_fenster->setStandortabfrage([](Standortdialog &d) {
            d.findChild<QPushButton *>(QStringLiteral("OK_button"))->click();
            return d.result();
        });
        m_skript->vergessen();
    }
    void cleanup()
    {
        m_fenster.reset();
        spracheInstallieren(QStringLiteral("DE"));
    }

    // The curves' chart is a named chart with a summary; Ctrl+T puts the focus
    // on its data as a table in the dialog, a row per share 0 … 100 %.
    void strgTFuehrtZuDenKurvendaten()
    {
        laden(kZweiWochen);
        kind<QLineEdit>(m_fenster.get(), "Verlaubt")->setText(QStringLiteral("50"));
        VergleichDialog *d = oeffnen();
        QVERIFY(d);
        d->vergleichen();
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        QVERIFY(d->ergebnis());
        d->show();
        QApplication::setActiveWindow(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        auto *chart = kind<ChartWidget>(d, "Vergleichsdiagramm");
        chart->setFocus();
        QTRY_VERIFY(chart->hasFocus());
        QVERIFY(!chart->accessibleName().isEmpty());
        const QString beschreibung = chart->accessibleDescription();
        QVERIFY2(beschreibung.contains(QStringLiteral("A: höchster Wert")) && beschreibung.contains(QStringLiteral("B: höchster Wert")),
                 qPrintable(beschreibung));
        // The chart's tool tip names the key.
        QVERIFY(chart->toolTip().contains(QKeySequence(Qt::CTRL | Qt::Key_T).toString(QKeySequence::NativeText)));

        QTest::keyClick(chart, Qt::Key_T, Qt::ControlModifier);
        auto *tabelle = qobject_cast<QTableView *>(QApplication::focusWidget());
        QVERIFY(tabelle);
        QVERIFY(tabelle != kind<QTableWidget>(d, "Vergleichstabelle"));
        QVERIFY(tabelle->isVisible());
        QVERIFY(tabelle->accessibleName().contains(chart->accessibleName()));
        QCOMPARE(tabelle->model()->rowCount(), 101);
        QCOMPARE(tabelle->model()->columnCount(), 1 + chart->chart().spalten());
        QCOMPARE(tabelle->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("A (km/h)"));
        QVERIFY(chart->width() >= chart->minimumWidth());
        // Esc goes back to the chart; the dialog stays open.
        QTest::keyClick(tabelle, Qt::Key_Escape);
        QVERIFY(d->isVisible());
        QCOMPARE(QApplication::focusWidget(), chart);
        QVERIFY(!tabelle->isVisible());
    }

    void menuepunktUnterExtrasNurMitGeladenerDatei()
    {
        QVERIFY(kind<QMenu>(m_fenster.get(), "Extras")->actions().contains(aktion()));
        QCOMPARE(aktion()->text(), QStringLiteral("&Vergleich..."));
        QVERIFY(!aktion()->isEnabled());
        laden(kZweiWochen);
        QVERIFY(aktion()->isEnabled());
        spracheInstallieren(QStringLiteral("EN"));
        // The action's text is checked only after both steps, first the new language, then the
        // window setting its texts again.
        m_fenster->Sprache_Startfenster();
        QCOMPARE(aktion()->text(), QStringLiteral("&Compare..."));
    }

    // Default: the first week against the second, the table as the pure
    // comparison of those days' records gives it.
    void ersteGegenZweiteWocheWieDieReineRechnung()
    {
        laden(kZweiWochen);
        kind<QLineEdit>(m_fenster.get(), "Verlaubt")->setText(QStringLiteral("50"));
        VergleichDialog *d = oeffnen();
        QVERIFY(d);
        QCOMPARE(kind<QDateEdit>(d, "AVon")->date(), QDate(2026, 9, 7));
        QCOMPARE(kind<QDateEdit>(d, "ABis")->date(), QDate(2026, 9, 13));
        QCOMPARE(kind<QDateEdit>(d, "BVon")->date(), QDate(2026, 9, 14));
        QCOMPARE(kind<QDateEdit>(d, "BBis")->date(), QDate(2026, 9, 20));
        QVERIFY(!kind<QPushButton>(d, "Drucken")->isEnabled());
        QTest::mouseClick(kind<QPushButton>(d, "Vergleichen"), Qt::LeftButton);
        // Both sides are read and compared on a worker; meanwhile the button waits.
        QVERIFY(d->laeuft());
        QVERIFY(!kind<QPushButton>(d, "Vergleichen")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        QVERIFY(kind<QPushButton>(d, "Vergleichen")->isEnabled());
        QVERIFY(d->ergebnis());
        QVERIFY(kind<QPushButton>(d, "Drucken")->isEnabled());

        const std::vector<Datensatz> &alle = m_fenster->tabelle().zeilen();
        const Vergleich erwartet = vergleichen(tage(alle, QDate(2026, 9, 7), QDate(2026, 9, 13)),
                                               tage(alle, QDate(2026, 9, 14), QDate(2026, 9, 20)), 50);
        // Both directions on both sides, as the main window's filter has them.
        QCOMPARE(d->ergebnis()->a.richtung, QStringLiteral("+-"));
        const Vergleichstabelle t =
            vergleichTabelle(erwartet, {{}, {}, {}, QStringLiteral("+-")}, {{}, {}, {}, QStringLiteral("+-")},
                             m_fenster->regional(), QStringLiteral("km/h"));
        QCOMPARE(kind<QTableWidget>(d, "Vergleichstabelle")->rowCount(), static_cast<int>(t.zeilen.size()));
        // After the file and period rows, which name what the pure run was not told.
        for (size_t z = 2; z < t.zeilen.size(); ++z) {
            for (int s = 0; s < t.zeilen[z].size(); ++s)
                QCOMPARE(zelle(d, static_cast<int>(z), s), t.zeilen[z][s]);
        }
        const int messungen = zeileVon(d, QStringLiteral("Messungen"));
        QCOMPARE(zelle(d, messungen, 1).toLongLong() + zelle(d, messungen, 2).toLongLong(),
                 static_cast<qlonglong>(alle.size()));
        // The period breaks after its dash; the file stands by its name, the path in the tool tip.
        QCOMPARE(zelle(d, 1, 1), QStringLiteral("07.09.2026 –\n13.09.2026"));
        const QTableWidgetItem *datei = kind<QTableWidget>(d, "Vergleichstabelle")->item(0, 2);
        QCOMPARE(datei->text(), QStringLiteral("two_weeks_both_directions.TVD"));
        QCOMPARE(datei->toolTip(), QDir::toNativeSeparators(kZweiWochen));
        QCOMPARE(kind<QLabel>(d, "Urteil")->text(),
                 vergleichUrteil(erwartet, m_fenster->regional(), QStringLiteral("km/h")));
        const ChartControl &chart = kind<ChartWidget>(d, "Vergleichsdiagramm")->chart();
        QCOMPARE(chart.spalten(), 3);
        QCOMPARE(chart.zeilen(), 101);
        QVERIFY(m_skript->aufrufe().isEmpty());

        // The relevance margins the dialog holds reach the comparison.
        QCOMPARE(kind<QDoubleSpinBox>(d, "MargeTempo")->value(), 1.0);
        QCOMPARE(kind<QDoubleSpinBox>(d, "MargeAnteil")->value(), 2.0);
        kind<QDoubleSpinBox>(d, "MargeTempo")->setValue(2.5);
        kind<QDoubleSpinBox>(d, "MargeAnteil")->setValue(4);
        d->vergleichen();
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        QCOMPARE(d->ergebnis()->vergleich.margen.tempo, 2.5);
        QCOMPARE(d->ergebnis()->vergleich.margen.anteil, 4.0);
        const Vergleich breiter = vergleichen(tage(alle, QDate(2026, 9, 7), QDate(2026, 9, 13)),
                                              tage(alle, QDate(2026, 9, 14), QDate(2026, 9, 20)), 50, {2.5, 4});
        QCOMPARE(kind<QLabel>(d, "Hinweise")->text(),
                 vergleichTabelle(breiter, {}, {}, m_fenster->regional(), QStringLiteral("km/h")).hinweise.join(QLatin1Char('\n')));
    }

    // In every language the dialog's table shows all its columns without
    // scrolling sideways, beside a chart of at least its smallest width, and
    // the printed page holds every cell of the table whole, none cut short,
    // and the verdict and notes below it.
    void tabelleUndDruckseiteGanzInJederSprache()
    {
        laden(kZweiWochen);
        kind<QLineEdit>(m_fenster.get(), "Verlaubt")->setText(QStringLiteral("50"));
        // Compared without blanks: the text extraction drops some around the minus sign.
        const auto ohneLeer = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
        for (const char *code : {"DE", "EN", "CZ", "FR", "IT", "NL", "SE", "HU", "ES"}) {
            const QString sprache = QString::fromLatin1(code);
            QVERIFY(spracheInstallieren(sprache));
            QPointer<VergleichDialog> d = oeffnen();
            QVERIFY(d);
            // As on a screen wider than the test's own: the dialog opens fitted into its screen.
            d->resize(1280, 780);
            // The longest table: both directions apart, a limit of each side's own.
            QTest::mouseClick(kind<QPushButton>(d, "GleichzeitigeKontrolle"), Qt::LeftButton);
            kind<QSpinBox>(d, "BErlaubt")->setValue(30);
            QTest::mouseClick(kind<QPushButton>(d, "Vergleichen"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
            QVERIFY(d->ergebnis());
            QCoreApplication::processEvents();
            QVERIFY2(kind<QTableWidget>(d, "Vergleichstabelle")->horizontalScrollBar()->maximum() == 0, code);
            QVERIFY2(kind<ChartWidget>(d, "Vergleichsdiagramm")->width() >= 320, code);

            const QString pdf = m_dir.filePath(QStringLiteral("vergleich_%1.pdf").arg(sprache));
            m_skript->druckeNach(pdf);
            QTest::mouseClick(kind<QPushButton>(d, "Drucken"), Qt::LeftButton);
            const QString seite = ohneLeer(pdfText(pdf));
            const Vergleichsseite &s = *d->ergebnis();
            const Vergleichstabelle t = vergleichTabelle(s.vergleich, s.a, s.b, s.regional, s.einheit);
            QStringList texte = t.kopf;
            for (size_t z = 2; z < t.zeilen.size(); ++z)
                texte += t.zeilen[z];
            // The verdict and every note below the table, none cut off.
            texte += t.hinweise;
            texte += vergleichUrteil(s.vergleich, s.regional, s.einheit);
            for (const QString &text : texte)
                QVERIFY2(seite.contains(ohneLeer(text)), qPrintable(sprache + QStringLiteral(": ") + text));
            QVERIFY2(!seite.contains(QChar(0x2026)), code);

            d->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!d);
        }
    }

    // Each side's own direction and allowed speed reach the comparison; the
    // preset puts the direction the display does not face beside the one it
    // faces, over the whole file.
    void eigeneRichtungUndGrenzeJeSeiteUndDieGegenrichtungAlsKontrolle()
    {
        laden(kZweiWochen);
        kind<QLineEdit>(m_fenster.get(), "Verlaubt")->setText(QStringLiteral("50"));
        VergleichDialog *d = oeffnen();
        QCOMPARE(kind<QSpinBox>(d, "AErlaubt")->value(), 50);
        QCOMPARE(kind<QComboBox>(d, "BRichtung")->currentText(), QStringLiteral("+-"));
        QVERIFY(kind<QPushButton>(d, "GleichzeitigeKontrolle")->isEnabled());
        QTest::mouseClick(kind<QPushButton>(d, "GleichzeitigeKontrolle"), Qt::LeftButton);
        QCOMPARE(kind<QComboBox>(d, "ARichtung")->currentText(), QStringLiteral("-"));
        QCOMPARE(kind<QComboBox>(d, "BRichtung")->currentText(), QStringLiteral("+"));
        QCOMPARE(kind<QDateEdit>(d, "AVon")->date(), QDate(2026, 9, 7));
        QCOMPARE(kind<QDateEdit>(d, "ABis")->date(), QDate(2026, 9, 20));
        QCOMPARE(kind<QDateEdit>(d, "BVon")->date(), QDate(2026, 9, 7));
        QCOMPARE(kind<QDateEdit>(d, "BBis")->date(), QDate(2026, 9, 20));
        kind<QSpinBox>(d, "BErlaubt")->setValue(30);
        d->vergleichen();
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        QVERIFY(d->ergebnis());

        const std::vector<Datensatz> &alle = m_fenster->tabelle().zeilen();
        std::vector<Datensatz> minus, plus;
        for (const Datensatz &x : alle)
            (x.hatV2() ? plus : minus).push_back(x);
        QVERIFY(!minus.empty() && !plus.empty());
        const Vergleich erwartet = vergleichen(minus, plus, 50, 30);
        const Vergleich &v = d->ergebnis()->vergleich;
        QCOMPARE(v.erlaubtA, int64_t{50});
        QCOMPARE(v.erlaubtB, int64_t{30});
        QCOMPARE(v.a.anzahl, erwartet.a.anzahl);
        QCOMPARE(v.b.anzahl, erwartet.b.anzahl);
        QCOMPARE(v.differenz.ueberB.wert, erwartet.differenz.ueberB.wert);
        // Both yardsticks are rows of their own; the direction row names each side's.
        QVERIFY(zeileVon(d, QStringLiteral("Anteil über 50 km/h (%)")) >= 0);
        QVERIFY(zeileVon(d, QStringLiteral("Anteil über 30 km/h (%)")) >= 0);
        const int richtung = zeileVon(d, QStringLiteral("Richtung"));
        QCOMPARE(zelle(d, richtung, 1), QStringLiteral("-"));
        QCOMPARE(zelle(d, richtung, 2), QStringLiteral("+"));
        const int erlaubt = zeileVon(d, QStringLiteral("Erlaubt (km/h)"));
        QCOMPARE(zelle(d, erlaubt, 1), QStringLiteral("50"));
        QCOMPARE(zelle(d, erlaubt, 2), QStringLiteral("30"));
        QCOMPARE(kind<ChartWidget>(d, "Vergleichsdiagramm")->chart().spalten(), 4);
    }

    void andereDateiUeberDieNahtstelle()
    {
        laden(kZweiWochen);
        VergleichDialog *d = oeffnen();
        // A cancelled prompt keeps this file.
        m_skript->brichDateiwahlAb();
        QTest::mouseClick(kind<QPushButton>(d, "BDateiWaehlen"), Qt::LeftButton);
        QVERIFY(kind<QRadioButton>(d, "BDieseDatei")->isChecked());

        TvdSchreiber s;
        s.start(2026, 9, 14, 8, 0);
        for (int i = 0; i < 30; ++i)
            s.messung(i, static_cast<uint8_t>(40 + i), static_cast<uint8_t>(38 + i));
        const QString andere = m_dir.filePath(QStringLiteral("nachher.TVD"));
        QFile f(andere);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(s.bytes());
        f.close();
        m_skript->waehleDatei(andere);
        QTest::mouseClick(kind<QPushButton>(d, "BDateiWaehlen"), Qt::LeftButton);
        QVERIFY(kind<QRadioButton>(d, "BAndereDatei")->isChecked());
        QCOMPARE(m_skript->aufrufeDerArt(Art::Oeffnen).size(), 2);
        d->vergleichen();
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        QVERIFY(d->ergebnis());
        QCOMPARE(d->ergebnis()->b.datei, andere);
        QCOMPARE(zelle(d, zeileVon(d, QStringLiteral("Messungen")), 2), QStringLiteral("30"));

        // A file that is no data file is reported and leaves the last result.
        const QString kaputt = m_dir.filePath(QStringLiteral("kaputt.TVD"));
        QFile k(kaputt);
        QVERIFY(k.open(QIODevice::WriteOnly));
        k.write("kein TVD");
        k.close();
        m_skript->waehleDatei(kaputt);
        QTest::mouseClick(kind<QPushButton>(d, "BDateiWaehlen"), Qt::LeftButton);
        m_skript->vergessen();
        d->vergleichen();
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        QCOMPARE(m_skript->aufrufeDerArt(Art::Meldung).size(), 1);
        QCOMPARE(d->ergebnis()->b.datei, andere);
    }

    void druckseiteUndSeiteImStandortbericht()
    {
        laden(kZweiWochen);
        kind<QLineEdit>(m_fenster.get(), "Verlaubt")->setText(QStringLiteral("50"));
        VergleichDialog *d = oeffnen();
        d->vergleichen();
        QTRY_VERIFY_WITH_TIMEOUT(!d->laeuft(), 30000);
        const QString pdf = m_dir.filePath(QStringLiteral("vergleich.pdf"));
        m_skript->druckeNach(pdf);
        QTest::mouseClick(kind<QPushButton>(d, "Drucken"), Qt::LeftButton);
        QCOMPARE(m_skript->aufrufeDerArt(Art::Drucken).size(), 1);
        // Where the page went, as the exports say it.
        QCOMPARE(kind<QLabel>(d, "Gespeichert")->text(), QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(pdf));
        const QString seite = pdfText(pdf);
        QVERIFY2(seite.contains(QStringLiteral("Vergleich vorher – nachher")), qPrintable(seite));
        QVERIFY(seite.contains(QStringLiteral("A: two_weeks_both_directions.TVD, 07.09.2026 – 13.09.2026")));
        QVERIFY(seite.contains(QStringLiteral("Anteil über 50 km/h (%)")));
        QVERIFY(seite.contains(QStringLiteral("Auf den Verkehrsmix von A abgeglichen")));
        // The page names the file, never its folder.
        QVERIFY(seite.contains(QStringLiteral("two_weeks_both_directions.TVD")));
        QVERIFY(!seite.contains(QFileInfo(kZweiWochen).absolutePath()));

        // The site report made after it ends with the comparison.
        const QString bericht = m_dir.filePath(QStringLiteral("bericht.pdf"));
        m_skript->waehleDatei(bericht);
        kind<QAction>(m_fenster.get(), "Standortbericht")->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(!m_fenster->standortbericht(), 60000);
        const QString text = pdfText(bericht);
        QVERIFY2(text.contains(QStringLiteral("Seite 10 von 10")), qPrintable(text.right(3000)));
        QVERIFY(text.contains(QStringLiteral("Vergleich vorher – nachher")));
    }
};

int main(int argc, char **argv)
{
    // Must exist before init() builds the first window. The number of failed tests becomes the
    // exit code.
    QApplication app(argc, argv);
    VergleichDialogTest t;
    return QTest::qExec(&t, argc, argv);
}

#include "vergleich_dialog_test.moc"
