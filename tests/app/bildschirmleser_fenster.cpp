// Opens every window of the program in turn on a real display, for the walker
// (bildschirmleser_rundgang.py) that reads them through the accessibility bus
// as a screen reader does:
//   tvd_bildschirmleser_fenster DE|EN DATA_FILE
// Line protocol: "SHOW <name>\t<window title>" on stdout once the window is
// exposed; the walker answers "NEXT" on stdin when it has read it; "END"
// after the last. A window with tabs is shown once per tab.
#include "archivfenster.h"
#include "bt.h"
#include "diagrammfenster.h"
#include "due.h"
#include "einstellungen.h"
#include "export_form.h"
#include "frm_about.h"
#include "hilfefenster.h"
#include "messstellendialog.h"
#include "optionen.h"
#include "skript_interaktion.h"
#include "sprache.h"
#include "standortdialog.h"
#include "startfenster.h"
#include "vergleich_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

[[noreturn]] void abbrechen(const QString &grund)
{
    std::fprintf(stderr, "tvd_bildschirmleser_fenster: %s\n", qPrintable(grund));
    std::fflush(stderr);
    std::exit(1);
}

// Waits with a deadline until bedingung holds; the program ends when it does not.
void warten(const std::function<bool()> &bedingung, const QString &was)
{
    QDeadlineTimer frist(60000);
    while (!bedingung()) {
        if (frist.hasExpired())
            abbrechen(QStringLiteral("timed out waiting for ") + was);
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// One line from the walker; the event loop keeps running meanwhile, since
// the walker's questions over the bus are answered by it.
QString zeileLesen()
{
    static QSocketNotifier leser(STDIN_FILENO, QSocketNotifier::Read);
    static QByteArray puffer;
    while (!puffer.contains('\n')) {
        QEventLoop schleife;
        QObject::connect(&leser, &QSocketNotifier::activated, &schleife, &QEventLoop::quit);
        leser.setEnabled(true);
        schleife.exec();
        char stueck[256];
        const ssize_t n = ::read(STDIN_FILENO, stueck, sizeof stueck);
        if (n <= 0)
            abbrechen(QStringLiteral("the walker went away"));
        puffer.append(stueck, n);
    }
    const qsizetype ende = puffer.indexOf('\n');
    const QString zeile = QString::fromUtf8(puffer.left(ende)).trimmed();
    puffer.remove(0, ende + 1);
    return zeile;
}

// Says that the window shows and waits for the walker to have read it;
// heben: brought to the front first (not while a menu of it is open).
void vorzeigen(const QString &name, QWidget &w, bool heben = true)
{
    if (heben) {
        w.show();
        w.raise();
        w.activateWindow();
    }
    if (!QTest::qWaitForWindowExposed(&w, 30000))
        abbrechen(name + QStringLiteral(" was not exposed"));
    QApplication::processEvents();
    std::printf("SHOW %s\t%s\n", qPrintable(name), qPrintable(w.windowTitle()));
    std::fflush(stdout);
    const QString antwort = zeileLesen();
    if (antwort != QLatin1String("NEXT"))
        abbrechen(QStringLiteral("unexpected answer: ") + antwort);
}

// Every page of the window's tabs, the first as it opened.
void zeigen(const QString &name, QWidget *w)
{
    if (!w)
        abbrechen(name + QStringLiteral(" did not open"));
    vorzeigen(name, *w);
    for (QTabWidget *reiter : w->findChildren<QTabWidget *>()) {
        const int vorher = reiter->currentIndex();
        for (int i = 0; i < reiter->count(); ++i) {
            if (i == vorher || !reiter->isTabVisible(i))
                continue;
            reiter->setCurrentIndex(i);
            vorzeigen(name + QStringLiteral(" / ") + reiter->tabText(i).remove(QLatin1Char('&')), *w);
        }
        reiter->setCurrentIndex(vorher);
    }
    // Each menu, open with its submenus: an item is on the bus only while
    // its menu shows.
    for (QMenuBar *leiste : w->findChildren<QMenuBar *>()) {
        for (QAction *a : leiste->actions()) {
            if (!a->menu() || !a->isVisible())
                continue;
            leiste->setActiveAction(a);
            QMenu *menue = a->menu();
            if (!QTest::qWaitForWindowExposed(menue, 30000))
                abbrechen(a->text() + QStringLiteral(" did not open"));
            for (QAction *unter : menue->actions()) {
                if (unter->menu() && unter->isVisible()) {
                    unter->menu()->popup(menue->mapToGlobal(menue->actionGeometry(unter).topRight()));
                    if (!QTest::qWaitForWindowExposed(unter->menu(), 30000))
                        abbrechen(unter->text() + QStringLiteral(" did not open"));
                }
            }
            vorzeigen(name + QStringLiteral(" / ") + a->text().remove(QLatin1Char('&')), *w, false);
            while (QWidget *offen = QApplication::activePopupWidget())
                offen->close();
        }
    }
}

void schliessen(QWidget *w)
{
    QPointer<QWidget> p(w);
    if (!p)
        return;
    p->close();
    if (p && !p->testAttribute(Qt::WA_DeleteOnClose))
        delete p.data();
    QApplication::processEvents();
}

template <typename T>
T *oberstesFenster()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

}  // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tvd_bildschirmleser_fenster"));
    if (argc != 3 || (qstrcmp(argv[1], "DE") != 0 && qstrcmp(argv[1], "EN") != 0)) {
        std::fputs("usage: tvd_bildschirmleser_fenster DE|EN DATA_FILE\n", stderr);
        return 2;
    }
    const QString sprache = QString::fromLatin1(argv[1]);
    const QString datei = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    const QString einheit = QStringLiteral("km/h");
    tvd::spracheInstallieren(sprache);
    const QLocale locale = sprache == QLatin1String("DE") ? QLocale(QLocale::German, QLocale::Germany)
                                                          : QLocale(QLocale::English, QLocale::UnitedStates);
    QLocale::setDefault(locale);

    QTemporaryDir ordner;
    tvd::SkriptInteraktion skript;
    tvd::Startfenster fenster(skript, ordner.filePath(QStringLiteral("tvd.ini")), tvd::Regional(locale));
    tvd::Einstellungen e;
    e.sprache = sprache;
    e.einheit = einheit;
    fenster.einstellungenUebernehmen(e);
    fenster.setArchivziel(ordner.filePath(QStringLiteral("archiv.sqlite")));
    fenster.dateiLaden(datei);
    warten([&] { return !fenster.beschaeftigt(); }, QStringLiteral("the file"));
    fenster.show();
    // The direction filter shows only once a file of both directions is loaded.
    if (auto *richtung = fenster.findChild<QComboBox *>(QStringLiteral("RAuswahl")); !richtung || !richtung->isVisible())
        abbrechen(QStringLiteral("no file of both directions loaded: ") + datei);
    zeigen(QStringLiteral("Startfenster"), &fenster);

    for (int n = 1; n <= 6; ++n) {
        fenster.diagrammClick(n);
        warten([&] { return !fenster.beschaeftigt(); }, QStringLiteral("diagram %1").arg(n));
        zeigen(QStringLiteral("Diagramm %1").arg(n), fenster.diagrammfenster(n));
        schliessen(fenster.diagrammfenster(n));
    }

    const auto ausloesen = [&fenster](const char *name) {
        QAction *a = fenster.findChild<QAction *>(QString::fromUtf8(name));
        if (!a)
            abbrechen(QStringLiteral("no action ") + QString::fromUtf8(name));
        a->trigger();
    };
    ausloesen("Exportieren");
    zeigen(QStringLiteral("Export"), oberstesFenster<tvd::Export_Form>());
    schliessen(oberstesFenster<tvd::Export_Form>());
    ausloesen("Vergleich");
    zeigen(QStringLiteral("Vergleich"), fenster.vergleichDialog());
    schliessen(fenster.vergleichDialog());
    ausloesen("Daten_übertragen");
    zeigen(QStringLiteral("DÜ"), fenster.due());
    schliessen(fenster.due());
    ausloesen("BT_DUE");
    zeigen(QStringLiteral("BT"), fenster.bt());
    schliessen(fenster.bt());
    ausloesen("Archiv");
    tvd::Archivfenster *archiv = fenster.archivfenster();
    if (archiv)
        warten([&] { return !archiv->beschaeftigt(); }, QStringLiteral("the library"));
    zeigen(QStringLiteral("Archiv"), archiv);
    schliessen(archiv);

    {
        tvd::Optionen optionen(sprache, einheit);
        zeigen(QStringLiteral("Optionen"), &optionen);
    }
    {
        tvd::Messstellendialog stelle(skript, tvd::Messstellenvorgabe{}, tvd::Regional(locale), einheit);
        stelle.Sprache_Messstellendialog();
        zeigen(QStringLiteral("Messstellendialog"), &stelle);
    }
    {
        tvd::Standortdialog standort(skript, tvd::Standortangaben{}, true, 50, einheit, datei);
        standort.Sprache_Standortdialog();
        zeigen(QStringLiteral("Standortdialog"), &standort);
    }
    {
        tvd::FrmAbout info;
        info.Sprache_Info(sprache);
        zeigen(QStringLiteral("Info"), &info);
    }
    fenster.hilfeZeigen();
    zeigen(QStringLiteral("Hilfe"), fenster.hilfefenster());
    schliessen(fenster.hilfefenster());

    std::printf("END\n");
    std::fflush(stdout);
    return 0;
}
