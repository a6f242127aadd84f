// The diagram window, driven through its controls as a user would: what it
// shows after loading, how it lays itself out, and what it prints.
#include "chart_widget.h"
#include "diagrammfenster.h"
#include "rollbereich.h"
#include "skript_interaktion.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPrinterInfo>
#include <QClipboard>
#include <QMimeData>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTableView>
#include <QTextEdit>
#include <QTemporaryDir>
#include <QToolBar>
#include <QStatusBar>
#include <QDir>
#include <QtTest>
#include <unistd.h>

#include <memory>

using namespace tvd;

// Achse travels through the data table of texteUndAchsentitelNachDemLaden, and addColumn and
// QFETCH hand values on through Qt's meta-type system. The macro has to stand outside any
// namespace, hence the qualified name.
Q_DECLARE_METATYPE(tvd::Achse)

namespace {

const QString kopf = QStringLiteral("Hauptstraße 12, Fahrtrichtung Nord");
const QString zeitraum = QStringLiteral("Montag, 3. März 2025, 06:00 Uhr bis Sonntag, 9. März 2025, 22:00 Uhr");
const QString dateiname = QStringLiteral("/daten/messung/nord.TVD");
// In the order setStatistik takes them, as finished text: the tests that print expect "52,3" in
// the PDF exactly as written here, decimal comma included.
const QStringList statistik = {QStringLiteral("12345"), QStringLiteral("52,3"), QStringLiteral("61"),
                               QStringLiteral("97")};

// Output of a poppler tool on pdf; empty with a reason in fehler when the tool
// is missing or fails.
QString popplerAusgabe(const QString &werkzeug, const QString &pdf, QString &fehler)
{
    // Searches the PATH and gives an empty string when nothing is found, so a machine without the
    // tool fails with a readable reason and not with a process that never started.
    const QString programm = QStandardPaths::findExecutable(werkzeug);
    if (programm.isEmpty()) {
        fehler = werkzeug + QStringLiteral(" not found; install poppler-utils");
        return {};
    }
    QProcess p;
    QStringList argumente{pdf};
    // Without an output name pdftotext writes a text file beside the PDF; "-" sends the text to
    // standard output, where it is read below. pdfinfo prints there anyway and gets the PDF's name
    // alone.
    if (werkzeug == QLatin1String("pdftotext"))
        argumente << QStringLiteral("-");
    p.start(programm, argumente);
    // Waits at most 60 seconds. The exit code is asked only once the process has ended. After a
    // timeout the destructor of p kills the tool on return.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        fehler = werkzeug + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A main window whose file-name caption already shows another file.
struct Hauptfenster {
    // Has to stay declared before beschriftung, whose initializer uses its address as the parent.
    // The label belongs to the widget, which deletes it.
    QWidget widget;
    QLabel *beschriftung = new QLabel(QStringLiteral("/daten/messung/sued.TVD"), &widget);
    Hauptfenster() { beschriftung->setObjectName(QStringLiteral("Dateiname")); }
};

// Sets the texts that the printing tests look for later. Returns its argument and takes no
// ownership.
Diagrammfenster *gefuellt(Diagrammfenster *f)
{
    f->setKopf(kopf);
    f->setZeitraum(zeitraum);
    f->setStatistik(statistik[0], statistik[1], statistik[2], statistik[3]);
    f->setDateiname(dateiname);
    return f;
}

// A filled window on its own, as the main window creates them: no parent.
std::unique_ptr<Diagrammfenster> eigenesFenster(SkriptInteraktion &interaktion, int nummer,
                                                const QString &logo = QStringLiteral(TVD_LOGO))
{
    // The null is the parent, so the window is a top-level one and the unique_ptr is its only
    // owner. With the delete-on-close attribute left on, closing the window would delete an object
    // that the pointer deletes again.
    auto f = std::make_unique<Diagrammfenster>(nummer, interaktion, QStringLiteral("km/h"), 85, nullptr, logo);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    gefuellt(f.get());
    return f;
}

// The position is relative to the widget's parent. A missing widget gives an empty rectangle
// instead of a crash; callers either test for that or compare with positions an empty rectangle
// cannot meet.
QRect geometrie(const QWidget &f, const char *name)
{
    const auto *w = f.findChild<QWidget *>(QString::fromLatin1(name));
    return w ? w->geometry() : QRect();
}

// Recognises the button by the string stored as the action's data, so its caption and icon may
// change freely. Null when the toolbar or the action is missing.
QAction *druckAktion(Diagrammfenster &f)
{
    auto *leiste = f.findChild<QToolBar *>(QStringLiteral("Toolbar1"));
    if (!leiste)
        return nullptr;
    for (QAction *a : leiste->actions())
        if (a->data().toString() == QLatin1String("Print"))
            return a;
    return nullptr;
}

}  // namespace

// QTest::qExec runs the private slots as tests, and a slot ending in _data supplies the rows for
// the slot of the same name. Because Q_OBJECT stands in a .cpp file, the generated .moc has to be
// included at the end.
class DiagrammfensterTest : public QObject
{
    Q_OBJECT

private slots:
    void steuerelementeMitIhrenNamen();
    void texteUndAchsentitelNachDemLaden_data();
    void texteUndAchsentitelNachDemLaden();
    void anordnungFolgtDerFlaeche_data();
    void anordnungFolgtDerFlaeche();
    void druckenGibtEineQuerseiteMitDenWerten();
    void druckenAbgebrochenSchreibtNichts();
    void ohneDruckerSchlaegtDerDialogEinePdfVor();
    void strgCKopiertDasDiagramm();
    void strgTFuehrtZuDenDatenUndZurueck_data();
    void strgTFuehrtZuDenDatenUndZurueck();
    void logoAusDerDatei_data();
    void logoAusDerDatei();
    void fusszeileNenntDieEigeneDatei_data();
    void fusszeileNenntDieEigeneDatei();
    void allesLesbarUndOhneUeberlappung_data();
    void allesLesbarUndOhneUeberlappung();
    void druckFehlerWirdGemeldet();
    void druckordnerFolgtDerDateiOderDemLetztenOrdner();

private:
    // Clicks the print button and returns the text of the PDF printed; empty
    // with the reason in fehler when nothing was printed.
    QString druckenUndLesen(Diagrammfenster &f, const QString &pdf, QString &fehler);

    // Shared by all tests and passed to the windows they build. Its record of calls carries over
    // from one test to the next, so a test that counts calls starts with vergessen(). The windows
    // are locals of the tests and are gone before it is.
    SkriptInteraktion m_interaktion;
    QTemporaryDir m_ordner;
};

// Queues the answer for the print dialog, clicks the button, then checks step by step that the
// dialog came once and that a file exists before reading its text. The callers show the window
// first and test fehler before they use the text.
QString DiagrammfensterTest::druckenUndLesen(Diagrammfenster &f, const QString &pdf, QString &fehler)
{
    m_interaktion.vergessen();
    // Asks for portrait on purpose: the landscape check in druckenGibtEineQuerseiteMitDenWerten
    // only means something when the dialog's answer says otherwise.
    m_interaktion.druckeNach(pdf, QPageLayout::Portrait);
    QAction *drucken = druckAktion(f);
    if (!drucken) {
        fehler = QStringLiteral("no print button");
        return {};
    }
    // Clicks the real button and does not trigger the action, so a button that is disabled or not
    // connected is noticed too. The toolbar needs no check here: druckAktion found the action in
    // it.
    QTest::mouseClick(f.findChild<QToolBar *>(QStringLiteral("Toolbar1"))->widgetForAction(drucken), Qt::LeftButton);
    if (m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Drucken).size() != 1) {
        fehler = QStringLiteral("the print dialog was not asked exactly once");
        return {};
    }
    // A file left by an earlier print would pass this check as well, so each caller prints to a
    // name of its own in the shared folder.
    if (!QFile::exists(pdf)) {
        fehler = QStringLiteral("no PDF written");
        return {};
    }
    return popplerAusgabe(QStringLiteral("pdftotext"), pdf, fehler);
}

void DiagrammfensterTest::steuerelementeMitIhrenNamen()
{
    for (int nummer = 1; nummer <= 6; ++nummer) {
        Diagrammfenster f(nummer, m_interaktion, QStringLiteral("km/h"), 85, nullptr, QStringLiteral(TVD_LOGO));
        f.setAttribute(Qt::WA_DeleteOnClose, false);
        // isVisible() is true only when the parents are shown too, so without this the checks
        // below would fail for each control.
        f.show();
        QCOMPARE(f.objectName(), QStringLiteral("Diagramm%1").arg(nummer));
        QVERIFY(f.findChild<QObject *>(QStringLiteral("imlToolbarIcons")));
        for (const char *name :
             {"Toolbar1", "logoimage", "Text1", "MSChart1", "Statistikframe", "Label3", "Zeitraum", "Label5",
              "Label20", "Label21", "Label22", "Label6", "Label2", "Label4", "AnzdFzge", "Vd", "V85", "Vmax", "Label7",
              "Label8", "Label9", "slogo"}) {
            const auto *w = f.findChild<QWidget *>(QString::fromLatin1(name));
            QVERIFY2(w, name);
            QVERIFY2(w->isVisible(), name);
        }
        // Kept out of the list above because it is expected to exist but stay hidden, even while
        // the window is shown.
        const auto *bild = f.findChild<QWidget *>(QStringLiteral("Picture1"));
        QVERIFY(bild);
        QVERIFY(!bild->isVisible());
    }
}

void DiagrammfensterTest::texteUndAchsentitelNachDemLaden_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<int>("prozent");
    QTest::addColumn<QString>("titel");
    // The titled axis besides Y: X for diagrams 1 to 5, Y2 for diagram 6. zweiterTitel belongs to
    // Y in each row, and whichever of X and Y2 is left over must show no title.
    QTest::addColumn<Achse>("ersteAchse");
    QTest::addColumn<QString>("ersterTitel");
    QTest::addColumn<QString>("zweiterTitel");

    const QString kmh = QStringLiteral("Geschwindigkeit (km/h)");
    const QString anzahl = QStringLiteral("Anzahl der Messwerte");
    QTest::newRow("1") << 1 << "km/h" << 85 << "Diagramm Vd, V85, Vmax vs. Uhrzeit" << Achse::X << "Uhrzeit" << kmh;
    QTest::newRow("2") << 2 << "km/h" << 85 << "Diagramm Anzahl der Messwerte vs. Geschwindigkeit" << Achse::X << kmh
                       << anzahl;
    QTest::newRow("3") << 3 << "km/h" << 85 << "Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit" << Achse::X
                       << "Uhrzeit" << "Anzahl der Messwerten";
    QTest::newRow("4") << 4 << "km/h" << 85 << "Diagramm Anzahl der Messwerte vs. Messzeitraum" << Achse::X
                       << "Datum, Uhrzeit" << anzahl;
    // The one row with another unit: "mph" has to reach both axis titles as well as the three unit
    // labels.
    QTest::newRow("5 mph") << 5 << "mph" << 85 << "Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten"
                           << Achse::X << "Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y mph"
                           << "Geschwindigkeit (mph)";
    // The one row with another percentage: 90 has to turn V85 into V90 in the window title and in
    // the label, and to lead the sentence of Label21.
    QTest::newRow("6 mit 90 %") << 6 << "km/h" << 90
                                << "Diagramm Vd, V90, Vmax, Anzahl der Messwerte vs. Wochentag" << Achse::Y2 << anzahl
                                << kmh;
}

void DiagrammfensterTest::texteUndAchsentitelNachDemLaden()
{
    QFETCH(int, nummer);
    QFETCH(QString, einheit);
    QFETCH(int, prozent);
    QFETCH(QString, titel);
    QFETCH(Achse, ersteAchse);
    QFETCH(QString, ersterTitel);
    QFETCH(QString, zweiterTitel);

    Diagrammfenster f(nummer, m_interaktion, einheit, prozent, nullptr, QStringLiteral(TVD_LOGO));
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(f.windowTitle(), titel);
    // A missing label yields a marker text, so the QCOMPARE that asked for it fails and shows the
    // name where a null pointer would crash the whole run.
    const auto text = [&f](const char *name) {
        const auto *l = f.findChild<QLabel *>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
    };
    const auto *rahmen = f.findChild<QGroupBox *>(QStringLiteral("Statistikframe"));
    QVERIFY(rahmen);
    QCOMPARE(rahmen->title(), QStringLiteral("Statistik"));
    QCOMPARE(text("Label3"), QStringLiteral("Zeitraum:"));
    // arg() replaces only the marker %1; the percent sign after it stays. With 90 the expected
    // text begins "90% der Fahrzeuge".
    QCOMPARE(text("Label21"), QStringLiteral("%1% der Fahrzeuge fahren langsamer oder maximal ...").arg(prozent));
    QCOMPARE(text("Label2"), QStringLiteral("V%1").arg(prozent));
    QCOMPARE(text("Label6"), QStringLiteral("Vd"));
    QCOMPARE(text("Label4"), QStringLiteral("Vmax"));
    // The screen's labels carry their dots themselves.
    QVERIFY(text("Label5").startsWith(QStringLiteral("Anzahl der Messwerte ...")));
    // Only the beginning is compared, up to the third dot, so the label may carry as many more
    // dots as its width needs.
    QVERIFY(text("Label20").startsWith(QStringLiteral("Durchschnittsgeschwindigkeit ...")));
    QVERIFY(text("Label22").startsWith(QStringLiteral("Maximalgeschwindigkeit ...")));
    for (const char *name : {"Label7", "Label8", "Label9"})
        QCOMPARE(text(name), einheit);

    // The axis titles come with the first layout.
    f.show();
    f.resize(800, 600);
    // Lets the pending resize and layout events run; the axis titles are read only after that.
    QCoreApplication::processEvents();
    const Achsentitel erster = f.chart().achsentitel(ersteAchse);
    QCOMPARE(erster.text, ersterTitel);
    QVERIFY(erster.sichtbar);
    const Achsentitel zweiter = f.chart().achsentitel(Achse::Y);
    QCOMPARE(zweiter.text, zweiterTitel);
    QVERIFY(zweiter.sichtbar);
    // For diagram 6, whose first axis is Y2, this is X; for the others it is Y2.
    const Achse andere = ersteAchse == Achse::X ? Achse::Y2 : Achse::X;
    QVERIFY(!f.chart().achsentitel(andere).sichtbar);
}

void DiagrammfensterTest::anordnungFolgtDerFlaeche_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QSize>("erste");
    QTest::addColumn<QSize>("zweite");
    QTest::newRow("1, wider") << 1 << QSize(700, 650) << QSize(1300, 800);
    QTest::newRow("6, narrower") << 6 << QSize(1200, 900) << QSize(640, 700);
}

void DiagrammfensterTest::anordnungFolgtDerFlaeche()
{
    QFETCH(int, nummer);
    QFETCH(QSize, erste);
    QFETCH(QSize, zweite);

    Diagrammfenster f(nummer, m_interaktion, QStringLiteral("km/h"), 85, nullptr, QStringLiteral(TVD_LOGO));
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    gefuellt(&f);
    f.show();
    // The same window takes both sizes in turn, so the second pass also shows that nothing sticks
    // from the first layout. Row 1 grows from 700x650 to 1300x800, row 6 shrinks from 1200x900 to
    // 640x700.
    for (const QSize &groesse : {erste, zweite}) {
        f.resize(groesse);
        QCoreApplication::processEvents();
        const QWidget *flaeche = f.centralWidget();
        QVERIFY(flaeche);
        const double wf = flaeche->width(), hf = flaeche->height();
        // The proportions below are measured against the central widget, so it must really have
        // followed the window. The margins leave room for the bars around it: at 700x650 it has to
        // be wider than 560 and higher than 390.
        QVERIFY2(wf > 0.8 * groesse.width() && hf > 0.6 * groesse.height(), "central widget follows the window");
        // Positions are fractions of the area rounded to whole pixels, so one pixel either way is
        // accepted.
        const auto nahe = [](double ist, double soll) { return std::abs(ist - soll) <= 1; };
        const QString bei = QStringLiteral(" at %1x%2").arg(wf).arg(hf);

        const QRect statistik = geometrie(f, "Statistikframe");
        QVERIFY2(nahe(statistik.x(), 0.05 * wf) && nahe(statistik.y(), 0.77 * hf)
                     && nahe(statistik.width(), 0.9 * wf),
                 qPrintable(QStringLiteral("Statistikframe") + bei));
        const QRect text1 = geometrie(f, "Text1");
        QVERIFY2(nahe(text1.x(), 0.05 * wf) && nahe(text1.y(), 0.19 * hf) && nahe(text1.width(), 0.9 * wf),
                 qPrintable(QStringLiteral("Text1") + bei));
        // The chart spans the width from 0.21 Hf, or from below the header,
        // down to just above the box.
        const QRect chart = geometrie(f, "MSChart1");
        // The lower edge has to lie above the box but at most 8 pixels above its top. A header
        // that reaches below 0.21 of the height pushes the chart's top down, which is why the top
        // only has a lower bound.
        QVERIFY2(nahe(chart.x(), 0.05 * wf) && nahe(chart.width(), 0.9 * wf) && chart.top() >= 0.21 * hf - 1
                     && chart.top() > text1.bottom() && chart.bottom() < statistik.top()
                     && chart.bottom() >= statistik.top() - 8,
                 qPrintable(QStringLiteral("MSChart1") + bei));
        // The banner keeps its 10:1 shape, centred; it is 0.9 Wf wide unless
        // that would reach down to the header.
        const QRect logo = geometrie(f, "logoimage");
        // At 0.9 of the width the banner is 0.09 of it high. It fits when that height, started at
        // 0.05 of the area's height, ends at least 4 pixels above the header. For an area of
        // 700x600 with the header at 114, 63 is within 114 - 30 - 4 = 80, so the full 630 pixels
        // are demanded. When it does not fit, only shape, centring and distance are checked.
        const bool platz = 0.09 * wf <= text1.top() - 0.05 * hf - 4;
        QVERIFY2(nahe(logo.y(), 0.05 * hf) && nahe(logo.center().x(), wf / 2) && nahe(logo.height(), 0.1 * logo.width())
                     && logo.bottom() < text1.top() && (!platz || nahe(logo.width(), 0.9 * wf)),
                 qPrintable(QStringLiteral("logoimage") + bei));
    }
}

void DiagrammfensterTest::druckenGibtEineQuerseiteMitDenWerten()
{
    const auto f = eigenesFenster(m_interaktion, 1);
    f->show();
    const QString pdf = m_ordner.filePath(QStringLiteral("quer.pdf"));
    QString fehler;
    const QString text = druckenUndLesen(*f, pdf, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));

    // Portrait was asked for; the page is landscape all the same.
    const QString info = popplerAusgabe(QStringLiteral("pdfinfo"), pdf, fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    // pdfinfo gives width first, then height, in points; the two groups capture them as decimal
    // numbers.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s*([0-9.]+) x ([0-9.]+) pts")).match(info);
    QVERIFY2(m.hasMatch(), qPrintable(info));
    QVERIFY(m.captured(1).toDouble() > m.captured(2).toDouble());
    // The line break in the pattern keeps the 1 from matching the start of 10 or 12 pages.
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s*1\\n"))));
    // Each text has to come out in one piece: a heading or period wrapped onto two lines in the
    // print would not be found by contains().
    for (const QString &erwartet : QStringList{kopf, zeitraum, dateiname, QStringLiteral("Statistik")} + statistik)
        QVERIFY2(text.contains(erwartet), qPrintable(erwartet));
}

void DiagrammfensterTest::druckenAbgebrochenSchreibtNichts()
{
    const auto f = eigenesFenster(m_interaktion, 1);
    f->show();
    // A folder of its own, because the listing below must be empty and m_ordner may already hold
    // PDFs of other tests.
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("abgebrochen.pdf"));
    m_interaktion.vergessen();
    m_interaktion.brichDruckAb();
    m_interaktion.druckeNach(pdf);
    QAction *drucken = druckAktion(*f);
    QVERIFY(drucken);
    // The first print is cancelled and leaves the second answer for the next one.
    drucken->trigger();
    // Shows that the dialog did appear, so that the empty folder below is the result of cancelling
    // and not of a print that never began.
    QCOMPARE(m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Drucken).size(), 1);
    QVERIFY(QDir(ordner.path()).entryList(QDir::Files).isEmpty());
    drucken->trigger();
    // The record was not cleared between the two prints, so both calls are counted.
    QCOMPARE(m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Drucken).size(), 2);
    QVERIFY(QFile::exists(pdf));
}

// With no printer installed the dialog opens on a PDF file beside the data
// file, named after it and the diagram; the job carries the same name.
void DiagrammfensterTest::ohneDruckerSchlaegtDerDialogEinePdfVor()
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        QSKIP("a printer is installed here");
    const QString daten = m_ordner.filePath(QStringLiteral("nord.TVD"));
    // A real file in a writable folder: as druckordnerFolgtDerDateiOderDemLetztenOrdner shows, a
    // folder that cannot be written would be passed over for the proposal.
    QFile datei(daten);
    QVERIFY(datei.open(QIODevice::WriteOnly));
    datei.close();
    const auto f = eigenesFenster(m_interaktion, 2, QString());
    // Replaces the name that eigenesFenster has filled in, whose folder is not the test's.
    f->setDateiname(daten);
    m_interaktion.vergessen();
    // The dialog is cancelled because only what it was offered matters here; the last check makes
    // sure that the proposal alone creates no file.
    m_interaktion.brichDruckAb();
    f->DiagrammDrucken();
    const auto aufrufe = m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Drucken);
    QCOMPARE(aufrufe.size(), 1);
    QCOMPARE(aufrufe[0].text, QStringLiteral("nord_Diagramm2"));
    QCOMPARE(aufrufe[0].vorschlag, m_ordner.filePath(QStringLiteral("nord_Diagramm2.pdf")));
    QVERIFY(!QFile::exists(aufrufe[0].vorschlag));
}

// The chart goes to the clipboard as SVG and as an image for a report.
void DiagrammfensterTest::strgCKopiertDasDiagramm()
{
    const auto f = eigenesFenster(m_interaktion, 2, QString());
    ChartControl &c = f->chart();
    // Series first, then rows, whereas setPunkt takes the row first. The loop gives the points 0,
    // 10 and 20 the labels <=5, <=10 and <=15.
    c.setDatenraster(1, 3);
    for (int r = 0; r < 3; ++r) {
        c.setZeilenbeschriftung(r, QStringLiteral("<=%1").arg(5 * (r + 1)));
        c.setPunkt(r, 0, 10 * r);
    }
    f->resize(900, 700);
    f->show();
    // Emptied first, so that what is found afterwards can only come from the key press.
    QGuiApplication::clipboard()->clear();
    QWidget *diagramm = f->findChild<QWidget *>(QStringLiteral("MSChart1"));
    QVERIFY(diagramm);
    QTest::keyClick(diagramm, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *daten = QGuiApplication::clipboard()->mimeData();
    QVERIFY(daten);
    const QByteArray svg = daten->data(QStringLiteral("image/svg+xml"));
    QVERIFY(svg.contains("<svg"));
    // The axis title of diagram 2 has to be in the SVG as searchable text, not as drawn outlines.
    QVERIFY(svg.contains("Geschwindigkeit (km/h)"));
    const QImage bild = qvariant_cast<QImage>(daten->imageData());
    QVERIFY(!bild.isNull());
    // The image has at least twice the widget's resolution, less 2 pixels for rounding: a chart
    // 500 pixels wide needs 998 or more.
    QVERIFY(bild.width() >= 2 * diagramm->width() - 2);

    // Cleared again, since the image from Ctrl+C would otherwise let the check for Ctrl+Insert
    // pass.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(diagramm, Qt::Key_Insert, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->mimeData()->hasImage());
}

void DiagrammfensterTest::strgTFuehrtZuDenDatenUndZurueck_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<QSize>("groesse");
    for (int n = 1; n <= 6; ++n)
        QTest::newRow(qPrintable(QStringLiteral("Diagramm %1").arg(n))) << n << QSize(1000, 800);
    // So narrow that the table lies over the chart instead of beside it.
    QTest::newRow("schmal") << 1 << QSize(10, 10);
}

// The chart is a named chart with a summary of its data; Ctrl+T puts the
// focus on the same data as a table in the window, Esc and Ctrl+T go back.
void DiagrammfensterTest::strgTFuehrtZuDenDatenUndZurueck()
{
    QFETCH(int, nummer);
    QFETCH(QSize, groesse);
    const auto f = eigenesFenster(m_interaktion, nummer, QString());
    Diagrammbeschreibung d;
    d.art = nummer == 6 ? Diagrammart::Balken2D : Diagrammart::Linie2D;
    d.zeilenbeschriftungen = {QStringLiteral("06:00"), QStringLiteral("07:00"), QStringLiteral("08:00"),
                              QStringLiteral("09:00"), QStringLiteral("10:00")};
    // The names come padded with spaces, yet the summary and the column heads below are expected
    // without them: "Vd (km/h)", "Vmax: höchster Wert".
    d.reihennamen = {QStringLiteral("Vd   "), QStringLiteral("V85  "), QStringLiteral("Vmax ")};
    d.groessen = {Messgroesse::Vd, Messgroesse::Vx, Messgroesse::Vmax};
    // One inner list per series, one value per row label. Vd has no value at 09:00, which tests
    // how a gap is shown.
    d.werte = {{41.5, 44, 47, std::nullopt, 45}, {48, 50, 55, 52, 51}, {60, 71, 66, 64, 58}};
    // The numbers are compared as German text, 41.5 as "41,5", so the result must not depend on
    // the locale of the machine.
    f->chart().setLocale(QLocale(QLocale::German, QLocale::Germany));
    f->setDiagramm(d);
    f->resize(groesse);
    f->show();
    QApplication::setActiveWindow(f.get());
    // Keyboard focus is only given inside the active window, so the focus checks below have to
    // wait for it.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    auto *chart = f->findChild<ChartWidget *>(QStringLiteral("MSChart1"));
    QVERIFY(chart);
    chart->setFocus();
    QTRY_VERIFY(chart->hasFocus());

    QAccessibleInterface *zugang = QAccessible::queryAccessibleInterface(chart);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::Chart);
    QCOMPARE(zugang->text(QAccessible::Name), f->windowTitle());
    // From the Vmax list 60, 71, 66, 64, 58: the highest value is the second, at 07:00, the lowest
    // the fifth, at 10:00.
    QVERIFY2(zugang->text(QAccessible::Description)
                 .contains(QStringLiteral("Vmax: höchster Wert 71 km/h bei 07:00, niedrigster Wert 58 km/h bei 10:00.")),
             qPrintable(zugang->text(QAccessible::Description)));
    // The key is named where the user sees the action.
    auto *aktion = f->findChild<QAction *>(QStringLiteral("DiagrammdatenZeigen"));
    QVERIFY(aktion);
    QVERIFY(f->findChild<QToolBar *>(QStringLiteral("Toolbar1"))->actions().contains(aktion));
    QVERIFY(aktion->toolTip().contains(aktion->shortcut().toString(QKeySequence::NativeText)));

    QTest::keyClick(chart, Qt::Key_T, Qt::ControlModifier);
    // Taking the table from the focus checks two things at once: the cast gives null when the key
    // press left the focus on anything but a table.
    auto *tabelle = qobject_cast<QTableView *>(QApplication::focusWidget());
    QVERIFY(tabelle);
    QVERIFY(tabelle->isVisible());
    QVERIFY(tabelle->window() == f.get());
    QVERIFY(tabelle->accessibleName().contains(f->windowTitle()));
    const QAbstractItemModel *m = tabelle->model();
    QCOMPARE(m->rowCount(), 5);
    // The row labels fill column 0 and the three series follow. Cell (1, 3) is therefore Vmax at
    // 07:00, and (3, 1) the missing Vd at 09:00, shown as a dash.
    QCOMPARE(m->columnCount(), 4);
    QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Vd (km/h)"));
    QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("71"));
    QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("41,5"));
    QCOMPARE(m->index(3, 1).data().toString(), QStringLiteral("–"));
    // The two sides must agree: table and chart overlap in the narrow row and only there. The
    // requested width of 10 serves as the mark of that row.
    QVERIFY(tabelle->geometry().intersects(chart->geometry()) == (groesse.width() < 100));

    // Arrow keys walk the cells.
    QTest::keyClick(tabelle, Qt::Key_Down);
    QTest::keyClick(tabelle, Qt::Key_Right);
    // One step down and one to the right end at (1, 1), so opening the table must have made the
    // top left cell the current one.
    QCOMPARE(tabelle->currentIndex().row(), 1);
    QCOMPARE(tabelle->currentIndex().column(), 1);

    QTest::keyClick(tabelle, Qt::Key_Escape);
    // Escape may close only the table; the window itself has to stay open.
    QVERIFY(f->isVisible());
    QCOMPARE(QApplication::focusWidget(), chart);
    QVERIFY(!tabelle->isVisible());
    QTest::keyClick(chart, Qt::Key_T, Qt::ControlModifier);
    // The same table object comes back, which is why the pointer taken at the first opening can
    // still be compared here.
    QCOMPARE(QApplication::focusWidget(), tabelle);
    QTest::keyClick(tabelle, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), chart);

    // New data: the summary and the table follow.
    d.werte[2][4] = 80;
    // Raises Vmax at 10:00 from the lowest value, 58, to the highest. The model and the accessible
    // interface fetched earlier are used on, so both must outlive a change of data.
    f->setDiagramm(d);
    QVERIFY(zugang->text(QAccessible::Description).contains(QStringLiteral("Vmax: höchster Wert 80 km/h bei 10:00")));
    QCOMPARE(m->index(4, 3).data().toString(), QStringLiteral("80"));
}

void DiagrammfensterTest::logoAusDerDatei_data()
{
    QTest::addColumn<QString>("pfad");
    QTest::addColumn<bool>("geladen");
    QTest::newRow("sample logo") << QStringLiteral(TVD_LOGO) << true;
    QTest::newRow("missing file") << QStringLiteral("fehlt/logo.wmf") << false;
}

void DiagrammfensterTest::logoAusDerDatei()
{
    QFETCH(QString, pfad);
    QFETCH(bool, geladen);
    // Puts the missing file's relative path into the temporary folder, where no test creates it;
    // the sample logo's path is used as it stands.
    if (!geladen)
        pfad = m_ordner.filePath(pfad);

    const auto f = eigenesFenster(m_interaktion, 1, pfad);
    f->show();
    for (const char *name : {"logoimage", "slogo"}) {
        const auto *logo = f->findChild<LogoBild *>(QString::fromLatin1(name));
        QVERIFY2(logo, name);
        // The widget is there in both cases; only the logo it holds is empty when the file could
        // not be loaded.
        QVERIFY2(bool(logo->logo()) == geladen, name);
    }
    // With or without a logo, the page carries the same texts.
    QString fehler;
    // The flag becomes 1 or 0 in the file name, so the two rows do not find each other's PDF.
    const QString text = druckenUndLesen(*f, m_ordner.filePath(QStringLiteral("logo-%1.pdf").arg(geladen)), fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    for (const QString &erwartet : QStringList{kopf, zeitraum, dateiname} + statistik)
        QVERIFY2(text.contains(erwartet), qPrintable(erwartet));
}

// The footer names the file the window was built from: not whatever the main
// window shows by now, and with or without a parent.
void DiagrammfensterTest::fusszeileNenntDieEigeneDatei_data()
{
    QTest::addColumn<bool>("mitEltern");
    QTest::newRow("inside a main window showing another file") << true;
    QTest::newRow("a window of its own") << false;
}

void DiagrammfensterTest::fusszeileNenntDieEigeneDatei()
{
    QFETCH(bool, mitEltern);
    // Has to be declared before f. Locals are destroyed in reverse order, so f leaves its parent
    // before that parent deletes its children; the other way round the parent would delete an
    // object on the stack.
    Hauptfenster haupt;
    Diagrammfenster f(1, m_interaktion, QStringLiteral("km/h"), 85, mitEltern ? &haupt.widget : nullptr,
                      QStringLiteral(TVD_LOGO));
    f.setAttribute(Qt::WA_DeleteOnClose, false);
    gefuellt(&f);
    f.show();
    // Checks the page's data first and the printed text below, so a failure tells whether the name
    // was wrong from the start or got lost in printing.
    QCOMPARE(f.druckseite().dateiname, dateiname);
    QString fehler;
    const QString text = druckenUndLesen(f, m_ordner.filePath(QStringLiteral("fuss-%1.pdf").arg(mitEltern)), fehler);
    QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
    QVERIFY(text.contains(dateiname));
    QVERIFY(!text.contains(haupt.beschriftung->text()));
}

// Every text of the window shows whole: the header's lines, each statistics
// label at its size hint, nothing overlapping, everything inside the window,
// at the design size and in a window made as small as it goes.
void DiagrammfensterTest::allesLesbarUndOhneUeberlappung_data()
{
    QTest::addColumn<int>("nummer");
    QTest::addColumn<bool>("entwurfsgroesse");
    QTest::addColumn<QString>("kopfText");
    QTest::addColumn<QString>("zeitraumText");
    // 8880 × 8595 twips, the window's size when it is restored. The labels'
    // widths are those of Arial's metrics (fonts-liberation); a wider font
    // makes the smallest window larger than the design size.
    QTest::newRow("1, design size") << 1 << true << kopf << zeitraum;
    QTest::newRow("2, design size") << 2 << true << kopf << zeitraum;
    QTest::newRow("6, design size, two header lines")
        << 6 << true << kopf + QStringLiteral("\nRichtung Nord, 50 km/h") << zeitraum;
    QTest::newRow("1, made small") << 1 << false << kopf << zeitraum;
    QTest::newRow("4, made small, long period")
        << 4 << false << kopf
        << QStringLiteral("Mittwoch, 24. September 2025, 06:00 Uhr bis Donnerstag, 30. Oktober 2025, 22:00 Uhr");
}

void DiagrammfensterTest::allesLesbarUndOhneUeberlappung()
{
    QFETCH(int, nummer);
    QFETCH(bool, entwurfsgroesse);
    QFETCH(QString, kopfText);
    QFETCH(QString, zeitraumText);

    const auto f = eigenesFenster(m_interaktion, nummer);
    f->setKopf(kopfText);
    f->setZeitraum(zeitraumText);
    f->show();
    const int dpi = f->logicalDpiY();
    // A twip is 1/1440 inch. At 96 dpi this gives 592 x 573 pixels. The multiplication has to come
    // first: 8880 / 1440 in whole numbers is 6 and would give only 576.
    const QSize entwurf(8880 * dpi / 1440, 8595 * dpi / 1440);
    const QSize gewuenscht = entwurfsgroesse ? entwurf : QSize(120, 90);
    f->resize(gewuenscht);
    QCoreApplication::processEvents();
    // Made smaller than its page, the window scrolls it: the page keeps its minimum.
    const auto *rollen = f->findChild<Rollbereich *>();
    QVERIFY(rollen && rollen->widget());
    const QWidget *seite = rollen->widget();
    // At the design size the window must take exactly the size asked for, so its minimum may not
    // be larger. Asked for 120x90, the page has to stay at or above its own minimum and be larger
    // than the request in both directions.
    if (entwurfsgroesse)
        QCOMPARE(f->size(), entwurf);
    else
        QVERIFY(seite->width() >= seite->minimumWidth() && seite->height() >= seite->minimumHeight()
                && seite->width() > gewuenscht.width() && seite->height() > gewuenscht.height());

    const QRect flaeche = seite->rect();
    const char *steuerelemente[] = {"logoimage", "Text1", "MSChart1", "Statistikframe"};
    for (const char *a : steuerelemente) {
        const QRect ra = geometrie(*f, a);
        // The test for an empty rectangle catches a control that geometrie did not find; an empty
        // one would overlap nothing and slip through the pairs below.
        QVERIFY2(!ra.isEmpty() && flaeche.contains(ra), a);
        for (const char *b : steuerelemente)
            if (a != b)
                QVERIFY2(!ra.intersects(geometrie(*f, b)), qPrintable(QStringLiteral("%1 and %2").arg(a, b)));
    }
    const auto *text1 = f->findChild<QTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text1);
    // When the text is no higher than the visible part of the field, no header line is scrolled
    // out of sight.
    QVERIFY(text1->document()->size().height() <= text1->viewport()->height());
    const auto *chart = f->findChild<QWidget *>(QStringLiteral("MSChart1"));
    QVERIFY(chart->width() >= chart->minimumWidth() && chart->height() >= chart->minimumHeight());

    const auto *rahmen = f->findChild<QGroupBox *>(QStringLiteral("Statistikframe"));
    QVERIFY(rahmen);
    const QRect innen = rahmen->contentsRect();
    QList<QWidget *> inhalt;
    for (QLabel *l : rahmen->findChildren<QLabel *>())
        inhalt << l;
    inhalt << rahmen->findChild<QWidget *>(QStringLiteral("slogo"));
    // Sixteen labels and the small logo. A control added to the box or removed from it has to be
    // reflected here, otherwise this check fails before the ones below begin.
    QCOMPARE(inhalt.size(), 17);
    for (const QWidget *w : inhalt) {
        QVERIFY2(w && w->isVisible(), w ? qPrintable(w->objectName()) : "slogo");
        const QString name = w->objectName();
        // A widget's geometry is relative to its direct parent, so the comparison holds for
        // children placed directly in the box.
        QVERIFY2(innen.contains(w->geometry()), qPrintable(name + QStringLiteral(" inside the box")));
        const auto *l = qobject_cast<const QLabel *>(w);
        // Only the logo is not a QLabel. Its width is 3.15 times its height, within a pixel: 20
        // high means 62 to 64 wide.
        if (!l) {
            // The small logo: there, and in its proportions.
            QVERIFY2(w->height() >= 10 && std::abs(w->width() - 3.15 * w->height()) <= 1, qPrintable(name));
        } else if (l->wordWrap()) {
            // A wrapping label needs the height of its lines at its width.
            QVERIFY2(w->width() >= w->minimumSizeHint().width() && w->height() >= w->heightForWidth(w->width()),
                     qPrintable(name));
        } else {
            // A label on one line that is smaller than its size hint would cut its text off; the
            // message gives both sizes.
            QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->sizeHint().height(),
                     qPrintable(QStringLiteral("%1: %2x%3 for a text of %4x%5")
                                    .arg(name)
                                    .arg(w->width())
                                    .arg(w->height())
                                    .arg(w->sizeHint().width())
                                    .arg(w->sizeHint().height())));
        }
        for (const QWidget *anderes : inhalt)
            if (anderes != w)
                QVERIFY2(!w->geometry().intersects(anderes->geometry()),
                         qPrintable(name + QStringLiteral(" and ") + anderes->objectName()));
    }
}

// A print that cannot be written says so, and leaves nothing behind.
void DiagrammfensterTest::druckFehlerWirdGemeldet()
{
    const auto f = eigenesFenster(m_interaktion, 2);
    f->show();
    // The folder "fehlt" is never created, so the file cannot be opened for writing.
    const QString pdf = m_ordner.filePath(QStringLiteral("fehlt/seite.pdf"));
    m_interaktion.vergessen();
    m_interaktion.druckeNach(pdf);
    f->DiagrammDrucken();
    QCOMPARE(m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Drucken).size(), 1);
    // The same record also holds the print dialog; filtering by kind leaves the message boxes
    // alone, and exactly one is expected.
    const auto meldungen = m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Meldung);
    QCOMPARE(meldungen.size(), 1);
    QCOMPARE(meldungen[0].symbol, Interaktion::Symbol::Fehler);
    QVERIFY2(meldungen[0].text.startsWith(QStringLiteral("Das Diagramm konnte nicht gedruckt werden")),
             qPrintable(meldungen[0].text));
    QVERIFY(meldungen[0].text.contains(pdf));
    QVERIFY(!QFileInfo::exists(pdf));

    // A print that works brings no message box; a page that went into a
    // file names it in the status bar, as the exports do.
    m_interaktion.vergessen();
    const QString geht = m_ordner.filePath(QStringLiteral("geht.pdf"));
    m_interaktion.druckeNach(geht);
    f->DiagrammDrucken();
    // Counts from the last vergessen(), so the message of the failed print above is not seen here.
    QVERIFY(m_interaktion.aufrufeDerArt(SkriptInteraktion::Art::Meldung).isEmpty());
    QVERIFY(QFileInfo::exists(geht));
    QCOMPARE(f->statusBar()->currentMessage(), QStringLiteral("Gespeichert: ") + QDir::toNativeSeparators(geht));
}

// Where a proposed PDF goes: beside the data file, else the last-used
// folder, else the home folder.
void DiagrammfensterTest::druckordnerFolgtDerDateiOderDemLetztenOrdner()
{
    const QString daten = m_ordner.filePath(QStringLiteral("daten.TVD"));
    QFile d(daten);
    QVERIFY(d.open(QIODevice::WriteOnly));
    d.close();
    QDir(m_ordner.path()).mkdir(QStringLiteral("zuletzt"));
    const QString zuletzt = m_ordner.filePath(QStringLiteral("zuletzt"));
    QCOMPARE(druckordner(daten, zuletzt), m_ordner.path());
    QCOMPARE(druckordner(QString(), zuletzt), zuletzt);
    // Neither a data file nor an existing last folder is left, so the home folder is the last
    // resort.
    QCOMPARE(druckordner(QString(), m_ordner.filePath(QStringLiteral("fehlt"))), QDir::homePath());
    // Root may write whatever the permission bits say, so the case of a read-only folder cannot be
    // set up there.
    if (geteuid() != 0) {
        // A folder the user may not write, as an installed example's.
        QDir(m_ordner.path()).mkdir(QStringLiteral("fest"));
        const QString fest = m_ordner.filePath(QStringLiteral("fest/beispiel.TVD"));
        QFile b(fest);
        QVERIFY(b.open(QIODevice::WriteOnly));
        b.close();
        // The sample file had to be created before this, since the folder takes no new files
        // afterwards. Read and execute remain, so the folder can still be entered and listed.
        QVERIFY(QFile::setPermissions(m_ordner.filePath(QStringLiteral("fest")),
                                      QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QCOMPARE(druckordner(fest, zuletzt), zuletzt);
        // Makes the folder writable again; otherwise the temporary folder could not remove the
        // file in it when it cleans up.
        QFile::setPermissions(m_ordner.filePath(QStringLiteral("fest")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                                | QFileDevice::ExeOwner);
    }
}

int main(int argc, char **argv)
{
    // Has to happen before QApplication is built, which picks the platform then. A value already
    // set in the environment is kept, so the tests can also be run on a real screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DiagrammfensterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "diagrammfenster_test.moc"
