// The options dialog, the splash window and the about box, driven through
// their controls as a user would.
#include "frm_about.h"
#include "frm_splash.h"
#include "optionen.h"
#include "sprache.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTabWidget>
#include <QtTest>

using namespace tvd;

namespace {

// The callers use the result without a null check, so the dialog's tab widget has to keep the
// object name SSTab1.
QTabWidget *reiter(QDialog &d)
{
    return d.findChild<QTabWidget *>(QStringLiteral("SSTab1"));
}

// Names of the selected option buttons on one tab.
QStringList markiert(QDialog &d, int tab)
{
    // A list, not a single name, so that no selection and a double selection both show up in the
    // comparison. isChecked() does not depend on visibility, so the tab need not be in front.
    QStringList namen;
    for (const QRadioButton *k : reiter(d)->widget(tab)->findChildren<QRadioButton *>())
        if (k->isChecked())
            namen << k->objectName();
    return namen;
}

// Switches to the tab and checks that exactly the expected button is selected and visible.
void reiterPruefen(Optionen &d, int tab, const QString &erwartet)
{
    // The switch comes first because isVisible() is false for a button on a page that is not
    // current. The dialog must already be shown for the same reason.
    reiter(d)->setCurrentIndex(tab);
    // An empty expected name still checks something: that no option button on the tab is selected.
    QCOMPARE(markiert(d, tab), erwartet.isEmpty() ? QStringList() : QStringList{erwartet});
    if (!erwartet.isEmpty())
        QVERIFY(d.findChild<QRadioButton *>(erwartet)->isVisible());
}

// Works for option buttons and push buttons alike, since both are QAbstractButtons. A failed check
// returns from this helper only; the calling test goes on.
void klicken(QWidget &fenster, const QString &name)
{
    auto *k = fenster.findChild<QAbstractButton *>(name);
    QVERIFY2(k, qPrintable(name));
    // An option button takes clicks only on its circle and text, not on the
    // empty width the layout gives it; aim at the circle.
    QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(k->height() / 2, k->height() / 2));
}

enum class Verwerfen { CancelKnopf, Esc, Schliessfeld };

}  // namespace

// Lets the enum be a column type in a test table. The macro specialises a Qt template, so it
// stands outside the unnamed namespace.
Q_DECLARE_METATYPE(Verwerfen)

class FensterTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of declaration. A slot ending in _data fills the table
    // for the slot of the same name, which then runs once for each row.
    void optionenZeigtWahlJeReiter_data();
    void optionenZeigtWahlJeReiter();
    void optionenOkUebernimmtWahl();
    void optionenVerwerfen_data();
    void optionenVerwerfen();
    void optionenErsterStart();
    void splashSchliesstBeiTaste();
    void splashMeldetAblaufAuchNachTaste();
    void texteJeSprache_data();
    void texteJeSprache();
    void aboutZeigtSystemInfo();
    void cleanup();
};

// Qt Test calls this by its name after each test row, even a failed one. The installed language
// belongs to no single window, so an EN row of texteJeSprache would otherwise carry over into the
// next test.
void FensterTest::cleanup()
{
    spracheInstallieren(QStringLiteral("DE"));
}

// The first two columns go to the constructor; the last two name the button expected on tab 0 and
// on tab 1, empty for none.
void FensterTest::optionenZeigtWahlJeReiter_data()
{
    QTest::addColumn<QString>("sprache");
    QTest::addColumn<QString>("einheit");
    QTest::addColumn<QString>("sprachknopf");
    QTest::addColumn<QString>("einheitknopf");
    QTest::newRow("FR km/h") << "FR" << "km/h" << "FR" << "kmh_Button";
    QTest::newRow("SE mph") << "SE" << "mph" << "SE" << "mph_Button";
    QTest::newRow("CZ") << "CZ" << "km/h" << "CZ" << "kmh_Button";
    QTest::newRow("leer") << "" << "" << "" << "";
    // "fr" and "MPH" match no button, yet the getters must still hand back exactly these strings.
    QTest::newRow("Gross- und Kleinschreibung zählt") << "fr" << "MPH" << "" << "";
}

void FensterTest::optionenZeigtWahlJeReiter()
{
    QFETCH(QString, sprache);
    QFETCH(QString, einheit);
    QFETCH(QString, sprachknopf);
    QFETCH(QString, einheitknopf);

    Optionen d(sprache, einheit);
    d.show();
    QCOMPARE(reiter(d)->currentIndex(), 0);
    // Checked before any tab change, so the selection is known to come from the constructor.
    QCOMPARE(markiert(d, 0), sprachknopf.isEmpty() ? QStringList() : QStringList{sprachknopf});
    // The unit goes first because the dialog opens on tab 0; going to tab 1 and back also shows
    // that switching leaves both selections alone.
    reiterPruefen(d, 1, einheitknopf);
    reiterPruefen(d, 0, sprachknopf);
    QCOMPARE(d.gewaehlteSprache(), sprache);
    QCOMPARE(d.gewaehlteEinheit(), einheit);
}

void FensterTest::optionenOkUebernimmtWahl()
{
    Optionen d(QStringLiteral("FR"), QStringLiteral("km/h"));
    QSignalSpy angenommen(&d, &QDialog::accepted);
    QSignalSpy verworfen(&d, &QDialog::rejected);
    d.show();

    klicken(d, QStringLiteral("EN"));
    reiter(d)->setCurrentIndex(1);
    klicken(d, QStringLiteral("mph_Button"));
    // The tabs are independent groups: choosing mph on tab 1 must not clear EN on tab 0.
    reiterPruefen(d, 0, QStringLiteral("EN"));
    reiterPruefen(d, 1, QStringLiteral("mph_Button"));

    klicken(d, QStringLiteral("OK_button"));
    QCOMPARE(angenommen.count(), 1);
    QCOMPARE(verworfen.count(), 0);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!d.isVisible());
    // The choice is read after the dialog has closed, so the getters must keep working on a hidden
    // dialog.
    QCOMPARE(d.gewaehlteSprache(), QStringLiteral("EN"));
    QCOMPARE(d.gewaehlteEinheit(), QStringLiteral("mph"));
}

void FensterTest::optionenVerwerfen_data()
{
    QTest::addColumn<Verwerfen>("weg");
    QTest::newRow("Cancel") << Verwerfen::CancelKnopf;
    QTest::newRow("Esc") << Verwerfen::Esc;
    QTest::newRow("Schliessfeld") << Verwerfen::Schliessfeld;
}

void FensterTest::optionenVerwerfen()
{
    QFETCH(Verwerfen, weg);
    Optionen d(QStringLiteral("FR"), QStringLiteral("km/h"));
    QSignalSpy angenommen(&d, &QDialog::accepted);
    QSignalSpy verworfen(&d, &QDialog::rejected);
    d.show();
    klicken(d, QStringLiteral("EN"));
    reiter(d)->setCurrentIndex(1);
    klicken(d, QStringLiteral("mph_Button"));
    // The getters follow the clicks at once, before OK. This also proves there is something to
    // undo: FR has become EN, and has to be FR again after the dismissal.
    QCOMPARE(d.gewaehlteSprache(), QStringLiteral("EN"));
    QCOMPARE(d.gewaehlteEinheit(), QStringLiteral("mph"));

    switch (weg) {
    case Verwerfen::CancelKnopf:
        klicken(d, QStringLiteral("Cancel_Button"));
        break;
    case Verwerfen::Esc:
        QTest::keyClick(&d, Qt::Key_Escape);
        break;
    case Verwerfen::Schliessfeld:
        // Closing a visible QDialog ends in reject(), so this way must give the same single
        // rejected signal as the other two.
        d.close();
        break;
    }

    QCOMPARE(verworfen.count(), 1);
    QCOMPARE(angenommen.count(), 0);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.gewaehlteSprache(), QStringLiteral("FR"));
    QCOMPARE(d.gewaehlteEinheit(), QStringLiteral("km/h"));
    // The buttons must go back as well as the getters, or the dialog would show EN while reporting
    // FR.
    QCOMPARE(markiert(d, 0), QStringList{QStringLiteral("FR")});
    QCOMPARE(markiert(d, 1), QStringList{QStringLiteral("kmh_Button")});
}

void FensterTest::optionenErsterStart()
{
    // Braces, because with round brackets this line would declare a function instead of a dialog.
    Optionen d{QString(), QString()};
    QSignalSpy angenommen(&d, &QDialog::accepted);
    d.show();
    // The constructor selects nothing for empty strings, as the row "leer" shows; the preset of DE
    // and km/h comes from this call alone.
    d.ersterStartVorbelegen();
    QCOMPARE(d.gewaehlteSprache(), QStringLiteral("DE"));
    QCOMPARE(d.gewaehlteEinheit(), QStringLiteral("km/h"));
    QCOMPARE(reiter(d)->currentIndex(), 0);
    reiterPruefen(d, 0, QStringLiteral("DE"));
    reiterPruefen(d, 1, QStringLiteral("kmh_Button"));

    // OK without a single click on an option must accept the preset values.
    klicken(d, QStringLiteral("OK_button"));
    QCOMPARE(angenommen.count(), 1);
    QCOMPARE(d.gewaehlteSprache(), QStringLiteral("DE"));
    QCOMPARE(d.gewaehlteEinheit(), QStringLiteral("km/h"));
}

void FensterTest::splashSchliesstBeiTaste()
{
    for (const Qt::Key taste : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_A, Qt::Key_F1}) {
        // A new window for each key, since the key before has closed the last one.
        FrmSplash s;
        s.show();
        QVERIFY(s.isVisible());
        QTest::keyClick(&s, taste);
        QVERIFY2(!s.isVisible(), qPrintable(QKeySequence(taste).toString()));
    }
}

void FensterTest::splashMeldetAblaufAuchNachTaste()
{
    // As the start-up uses it: deleted when closed.
    QPointer<FrmSplash> s = new FrmSplash;
    s->setAttribute(Qt::WA_DeleteOnClose);
    QSignalSpy abgelaufen(s.data(), &FrmSplash::abgelaufen);
    // Even with a time of 0 the signal must not come from inside this call; the count is still 0
    // further down.
    s->zeigenFuer(0);
    QVERIFY(s->isVisible());
    QTest::keyClick(s.data(), Qt::Key_Return);
    QVERIFY(!s->isVisible());
    // What a running event loop does next; the window must outlive it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The QPointer turns null as soon as the window is deleted, so this shows that closing by key
    // has not destroyed it yet.
    QVERIFY(s);
    QCOMPARE(abgelaufen.count(), 0);
    // wait() runs the event loop until the signal arrives or its timeout passes.
    QVERIFY(abgelaufen.wait());
    QCOMPARE(abgelaufen.count(), 1);
    // Deletion is due only after the signal, and may take further turns of the event loop, hence
    // the retrying check.
    QTRY_VERIFY(s.isNull());
}

// The installed translator and the code given to the window are separate columns. With EN
// installed, "en" or "XX" must still give the German text, so the exact code decides and not the
// translator alone.
void FensterTest::texteJeSprache_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("uebersetzer");
    QTest::addColumn<QString>("sprachcode");
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("text");
    QTest::newRow("Splash DE") << "frmSplash" << "DE" << "DE" << "lblCompanyProduct" << "Auswertesoftware";
    QTest::newRow("Splash EN") << "frmSplash" << "EN" << "EN" << "lblCompanyProduct" << "Analysing software";
    QTest::newRow("Splash Produkt EN") << "frmSplash" << "EN" << "EN" << "lblProductName" << "TVD";
    QTest::newRow("Splash unbekannt") << "frmSplash" << "EN" << "en" << "lblCompanyProduct" << "Auswertesoftware";
    QTest::newRow("Info DE") << "frmAbout" << "DE" << "DE" << "lblTitle" << "Vardexon TVD Auswertesoftware";
    QTest::newRow("Info EN") << "frmAbout" << "EN" << "EN" << "lblTitle" << "Vardexon TVD analysing software";
    QTest::newRow("Info Knopf EN") << "frmAbout" << "EN" << "EN" << "cmdSysInfo" << "&System Info...";
    QTest::newRow("Info unbekannt") << "frmAbout" << "EN" << "XX" << "lblTitle" << "Vardexon TVD Auswertesoftware";
}

void FensterTest::texteJeSprache()
{
    QFETCH(QString, fenster);
    QFETCH(QString, uebersetzer);
    QFETCH(QString, sprachcode);
    QFETCH(QString, beschriftung);
    QFETCH(QString, text);

    // Built German first; then the caller installs the translator and applies.
    FrmSplash splash;
    FrmAbout about;
    QVERIFY(spracheInstallieren(uebersetzer));
    QWidget *w = &splash;
    if (fenster == QLatin1String("frmAbout")) {
        about.Sprache_Info(sprachcode);
        w = &about;
        QCOMPARE(about.windowTitle(), QStringLiteral("Info"));
    } else {
        splash.Sprache_Splash(sprachcode);
    }
    QCOMPARE(w->objectName(), fenster);
    QWidget *ziel = w->findChild<QWidget *>(beschriftung);
    QVERIFY(ziel);
    // The target may be a label or a button such as cmdSysInfo, and the two share no text() in a
    // common base class. A button's text includes the & of its shortcut.
    if (auto *l = qobject_cast<QLabel *>(ziel))
        QCOMPARE(l->text(), text);
    else
        QCOMPARE(qobject_cast<QAbstractButton *>(ziel)->text(), text);

    // Whatever the language, the notices are never left empty.
    const QStringList notizen = fenster == QLatin1String("frmAbout")
                                    ? QStringList{QStringLiteral("lblDisclaimer")}
                                    : QStringList{QStringLiteral("lblCompany"), QStringLiteral("lblWarning")};
    for (const QString &n : notizen)
        QVERIFY2(!w->findChild<QLabel *>(n)->text().isEmpty(), qPrintable(n));
}

void FensterTest::aboutZeigtSystemInfo()
{
    const QString info = systemInfoText();
    // The expected parts are asked from Qt at run time, so the test does not depend on the machine
    // it runs on.
    for (const QString &teil : {QString::fromLatin1(qVersion()), QGuiApplication::platformName(),
                                QSysInfo::currentCpuArchitecture(), QSysInfo::kernelVersion()})
        QVERIFY2(info.contains(teil), qPrintable(teil));

    FrmAbout about;
    about.show();
    klicken(about, QStringLiteral("cmdSysInfo"));
    // The window is looked up after the click has returned, so it must be a child of the about box
    // and must not block while open.
    auto *fenster = about.findChild<QDialog *>();
    QVERIFY(fenster);
    QVERIFY(fenster->isVisible());
    auto *text = fenster->findChild<QPlainTextEdit *>();
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->toPlainText(), info);

    // A second click brings the same window forward rather than opening another.
    fenster->close();
    // The pointer from the first click is used again below, so closing may only hide the window,
    // not delete it.
    klicken(about, QStringLiteral("cmdSysInfo"));
    QCOMPARE(about.findChildren<QDialog *>().size(), 1);
    QVERIFY(fenster->isVisible());
}

// Creates the application object that widgets need before running the slots. The moc file is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(FensterTest)
#include "fenster_test.moc"
