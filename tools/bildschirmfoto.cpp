// Renders the program's windows to PNG files without a display, in a chosen
// language and with a data file loaded, so that anyone can look at them:
//   tvd-screenshot OUT_DIR [--file FILE] [--language CODE] [--unit km/h|mph] [--locale NAME] [--3d]
#include "archivfenster.h"
#include "auswertung.h"
#include "bluetooth_geraet.h"
#include "bt.h"
#include "diagrammfenster.h"
#include "due.h"
#include "einstellungen.h"
#include "export_form.h"
#include "frm_about.h"
#include "frm_splash.h"
#include "interaktion.h"
#include "optionen.h"
#include "skript_interaktion.h"
#include "sprache.h"
#include "speicher_schnittstelle.h"
#include "standortbericht_lauf.h"
#include "standortdialog.h"
#include "startfenster.h"
#include "verkehrsgenerator.h"
#include "xmodem_geraet.h"
#include "xmodem_uebertragung.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QListWidget>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>

namespace {

bool speichern(QWidget &w, const QString &pfad)
{
    w.show();
    QApplication::processEvents();
    const bool ok = w.grab().save(pfad);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(pfad));
    return ok;
}

// What the devices of the download windows hold: the data file, or a
// generated week.
QByteArray geraetespeicher(const QString &datei)
{
    QByteArray speicher;
    if (!datei.isEmpty()) {
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly))
            speicher = f.readAll();
    }
    if (speicher.isEmpty()) {
        tvd::GeneratorOptionen o;
        o.tage = 7;
        speicher = tvd::verkehrErzeugen(o);
    }
    return speicher;
}

// Every message and question the run met, once each, as the program shows
// them: Meldung01.png, Meldung02.png, ...
bool meldungenZeigen(const tvd::SkriptInteraktion &interaktion, const QString &aus)
{
    using Art = tvd::SkriptInteraktion::Art;
    bool ok = true;
    QSet<QString> gezeigt;
    int n = 0;
    for (const auto &a : interaktion.aufrufe()) {
        if ((a.art != Art::Meldung && a.art != Art::Frage) || gezeigt.contains(a.titel + QLatin1Char('\n') + a.text))
            continue;
        gezeigt.insert(a.titel + QLatin1Char('\n') + a.text);
        const auto box = tvd::meldungsfenster(nullptr, a.text, a.titel, a.symbol,
                                              a.art == Art::Frage ? std::optional(a.knoepfe) : std::nullopt);
        ok = speichern(*box, aus + QStringLiteral("/Meldung%1.png").arg(++n, 2, 10, QLatin1Char('0'))) && ok;
    }
    return ok;
}

bool grabSpeichern(QWidget &w, const QString &pfad)
{
    const bool ok = w.grab().save(pfad);
    std::fprintf(ok ? stdout : stderr, "%s %s\n", ok ? "wrote" : "cannot write", qPrintable(pfad));
    return ok;
}

// Loading, filtering and the diagrams end on a worker: until the window took
// over what they made.
void fertigWarten(tvd::Startfenster &fenster)
{
    QDeadlineTimer frist(120000);
    while (fenster.beschaeftigt() && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The RS232 download window before, during and after a transfer: a device on
// an in-memory line sends its memory, and the main window opens what arrived.
bool downloadZeigen(tvd::Startfenster &fenster, tvd::SkriptInteraktion &interaktion, const QByteArray &speicher,
                    const QString &aus)
{
    tvd::SpeicherSchnittstelle *port = nullptr;
    fenster.setPortFabrik([&port] {
        auto neu = std::make_unique<tvd::SpeicherSchnittstelle>();
        port = neu.get();
        return neu;
    });
    fenster.rs232Zeigen();
    QPointer<tvd::DUe> d = fenster.due();
    bool ok = speichern(*d, aus + QStringLiteral("/DUE.png"));

    tvd::XModemGeraet geraet(*port, speicher);
    QTemporaryDir ziel;
    interaktion.waehleDatei(ziel.filePath(QStringLiteral("download.TVD")));
    // Answers left from a small file's load would meet the library question.
    interaktion.antwortenVergessen();
    interaktion.antworte(tvd::Interaktion::Antwort::Nein);  // not into the library
    interaktion.antworte(tvd::Interaktion::Antwort::Ja);  // a large file: statistics at once
    bool laufendGespeichert = false;
    QObject::connect(&d->uebertragung(), &tvd::XModemUebertragung::fortschritt, d, [&] {
        if (!laufendGespeichert && d->uebertragung().empfaenger().bloecke() == 3) {
            laufendGespeichert = true;
            // Grabbed at once: processing events here would run the transfer on.
            ok = grabSpeichern(*d, aus + QStringLiteral("/DUE_laufend.png")) && ok;
        }
    });
    d->findChild<QPushButton *>(QStringLiteral("StartButton"))->click();
    QDeadlineTimer frist(60000);
    while (d && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (d || !laufendGespeichert) {
        std::fprintf(stderr, "the download did not finish\n");
        return false;
    }
    fertigWarten(fenster);
    return speichern(fenster, aus + QStringLiteral("/startfenster_nach_DUE.png")) && ok;
}

// Opens a new Bluetooth window on an in-memory line with the given ports;
// the line, or null when the main window showed an old window instead.
tvd::SpeicherSchnittstelle *btOeffnen(tvd::Startfenster &fenster, const QStringList &portnamen)
{
    tvd::SpeicherSchnittstelle *port = nullptr;
    fenster.setPortFabrik([&port, portnamen] {
        auto neu = std::make_unique<tvd::SpeicherSchnittstelle>();
        neu->setPortnamen(portnamen);
        port = neu.get();
        return neu;
    });
    fenster.btZeigen();
    if (!port)
        std::fprintf(stderr, "the Bluetooth window was not opened anew\n");
    return port;
}

// The Bluetooth window before, during and after an exchange with a scripted
// radar display on an in-memory line; the main window then opens the download.
bool bluetoothZeigen(tvd::Startfenster &fenster, tvd::SkriptInteraktion &interaktion, const QByteArray &speicher,
                     const QString &aus)
{
    tvd::SpeicherSchnittstelle *port = btOeffnen(fenster, {QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/rfcomm0")});
    if (!port)
        return false;
    QPointer<tvd::BT> bt = fenster.bt();
    // A tenth of the real waits: the pictures are the same.
    constexpr double kZeitfaktor = 0.1;
    bt->uebertragung().setZeitfaktor(kZeitfaktor);
    bool ok = speichern(*bt, aus + QStringLiteral("/BT.png"));

    tvd::BluetoothGeraet geraet(*port, speicher);
    geraet.setZeitfaktor(kZeitfaktor);
    geraet.setDumpStueck(std::max<qsizetype>(5, speicher.size() / 50));
    QTemporaryDir ziel;
    interaktion.waehleDatei(ziel.filePath(QStringLiteral("bluetooth.TVD")));
    interaktion.antworte(tvd::Interaktion::Antwort::Ja);  // a large file: statistics at once
    bool laufendGespeichert = false;
    QObject::connect(&bt->uebertragung(), &tvd::BluetoothUebertragung::haken, bt,
                     [&](tvd::BluetoothAblauf::Schritt s) {
                         if (s == tvd::BluetoothAblauf::Schritt::Datum) {
                             laufendGespeichert = true;
                             ok = grabSpeichern(*bt, aus + QStringLiteral("/BT_laufend.png")) && ok;
                         }
                     });
    bt->findChild<QPushButton *>(QStringLiteral("StartButton"))->click();
    QDeadlineTimer frist(60000);
    while (bt && bt->uebertragung().laeuft() && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!bt || bt->uebertragung().ergebnis() != tvd::BluetoothAblauf::Ergebnis::Erfolg || !laufendGespeichert) {
        std::fprintf(stderr, "the Bluetooth exchange did not finish\n");
        return false;
    }
    ok = speichern(*bt, aus + QStringLiteral("/BT_fertig.png")) && ok;
    bt->close();
    while (bt && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    fertigWarten(fenster);
    return speichern(fenster, aus + QStringLiteral("/startfenster_nach_BT.png")) && ok;
}

// What a user meets when things go wrong at the display: a dump that lost a
// byte on the link (its message names the bytes, the memory stays), and
// clearing a memory nobody saved (the question before it, answered No).
bool bluetoothFehlerZeigen(tvd::Startfenster &fenster, tvd::SkriptInteraktion &interaktion, const QByteArray &speicher,
                           const QString &aus)
{
    bool ok = true;
    for (const bool ueberspringen : {false, true}) {
        tvd::SpeicherSchnittstelle *port = btOeffnen(fenster, {QStringLiteral("/dev/rfcomm0")});
        if (!port)
            return false;
        QPointer<tvd::BT> bt = fenster.bt();
        constexpr double kZeitfaktor = 0.05;
        bt->uebertragung().setZeitfaktor(kZeitfaktor);
        tvd::BluetoothGeraet geraet(*port, speicher);
        geraet.setZeitfaktor(kZeitfaktor);
        geraet.setDumpStueck(std::max<qsizetype>(5, speicher.size() / 20));
        QTemporaryDir ziel;
        if (ueberspringen) {
            bt->findChild<QCheckBox *>(QStringLiteral("DUE_überspringen"))->setChecked(true);
            bt->findChild<QCheckBox *>(QStringLiteral("Speicher_löschen"))->setChecked(true);
            interaktion.antworte(tvd::Interaktion::Antwort::Nein);
        } else {
            geraet.setDumpStoerung([](QByteArray &d) { d.remove(d.size() / 2, 1); });
            interaktion.waehleDatei(ziel.filePath(QStringLiteral("bluetooth.TVD")));
        }
        bt->findChild<QPushButton *>(QStringLiteral("StartButton"))->click();
        QDeadlineTimer frist(60000);
        while (bt && bt->uebertragung().laeuft() && !frist.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        if (!bt || bt->uebertragung().laeuft()) {
            std::fprintf(stderr, "the faulty Bluetooth exchange did not end\n");
            return false;
        }
        if (!ueberspringen)
            ok = speichern(*bt, aus + QStringLiteral("/BT_Fehler.png")) && ok;
        else if (interaktion.aufrufeDerArt(tvd::SkriptInteraktion::Art::Frage).isEmpty()) {
            std::fprintf(stderr, "the Bluetooth window did not ask before clearing\n");
            ok = false;
        }
        bt->close();
        // The next opening must build a new window, not show the closing one.
        while (bt && !frist.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return ok;
}

// Until the library window has taken over what its worker read or changed.
bool archivWarten(tvd::Archivfenster &a, tvd::Startfenster &fenster)
{
    QDeadlineTimer frist(120000);
    while ((a.beschaeftigt() || fenster.beschaeftigt()) && !frist.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return !a.beschaeftigt();
}

// The site library: the data file at its site and, two weeks before it, a
// generated week measured covertly at another site, in a library of the
// run's own; the window with the site's deployments, the site dialog as a
// user fills it in, the overview of the year and its printed page.
bool archivZeigen(tvd::Startfenster &fenster, tvd::SkriptInteraktion &interaktion, const QString &datei,
                  const QString &ordner, const QString &aus)
{
    tvd::GeneratorOptionen o;
    o.tage = 7;
    o.limit = 30;
    {
        tvd::Auswertung beispiel;
        if (beispiel.dateiEntpacken(datei).status == tvd::Entpackbericht::Status::Gelesen) {
            beispiel.tabelleLaden();
            if (const auto start = beispiel.zeitraum().startdatum)
                o.start = start->addDays(-14);
        }
    }
    const QString woche = QDir(ordner).filePath(QStringLiteral("Schulweg_verdeckt.TVD"));
    {
        QFile f(woche);
        if (!f.open(QIODevice::WriteOnly) || f.write(tvd::verkehrErzeugen(o)) < 0)
            return false;
    }
    struct Stelle {
        QString name, ort, breite, laenge, erlaubt, plus, minus, notiz;
        int modus = 0;
    };
    // The position typed as the region writes numbers.
    const QChar dezimal = fenster.regional().dezimaltrennzeichen();
    Stelle stelle{QStringLiteral("Hauptstraße 12"), QStringLiteral("Musterstadt"),
                  QStringLiteral("48.137154").replace(QLatin1Char('.'), dezimal),
                  QStringLiteral("11.576124").replace(QLatin1Char('.'), dezimal), QStringLiteral("50"),
                  QStringLiteral("stadteinwärts"),
                  QStringLiteral("stadtauswärts"), QStringLiteral("vor der Grundschule, Anwohnerhinweise"), 0};
    bool dialog = false;
    fenster.setMessstellenabfrage([&](tvd::Messstellendialog &d) {
        const auto text = [&d](const char *name, const QString &t) {
            d.findChild<QLineEdit *>(QString::fromUtf8(name))->setText(t);
        };
        d.findChild<QComboBox *>(QStringLiteral("MessstelleWahl"))->setCurrentIndex(0);
        text("Name", stelle.name);
        text("Ort", stelle.ort);
        text("Breite", stelle.breite);
        text("Laenge", stelle.laenge);
        text("Erlaubt", stelle.erlaubt);
        text("RichtungPlus", stelle.plus);
        text("RichtungMinus", stelle.minus);
        d.findChild<QPlainTextEdit *>(QStringLiteral("Notiz"))->setPlainText(stelle.notiz);
        d.findChild<QComboBox *>(QStringLiteral("Modus"))->setCurrentIndex(stelle.modus);
        if (!dialog)
            dialog = speichern(d, aus + QStringLiteral("/Messstellendialog.png"));
        d.findChild<QPushButton *>(QStringLiteral("OK_button"))->click();
        return d.result();
    });
    fenster.archivZeigen();
    tvd::Archivfenster *a = fenster.archivfenster();
    if (!a || !archivWarten(*a, fenster) || !a->offen()) {
        std::fprintf(stderr, "the library window did not open its library\n");
        return false;
    }
    a->dateienAblegen({datei});
    archivWarten(*a, fenster);
    stelle = {QStringLiteral("Schulweg 3"), QStringLiteral("Musterstadt"), QString(), QString(), QStringLiteral("30"),
              QString(), QString(), QString(), 1};
    a->dateienAblegen({woche});
    archivWarten(*a, fenster);
    // The site of the data file, its deployment chosen.
    auto *liste = a->findChild<QListWidget *>(QStringLiteral("Messstellen"));
    if (liste->count() != 2) {
        std::fprintf(stderr, "the library holds %d sites, not the 2 added\n", liste->count());
        return false;
    }
    const auto gefunden = liste->findItems(QStringLiteral("Hauptstraße 12"), Qt::MatchStartsWith);
    if (!gefunden.isEmpty())
        liste->setCurrentItem(gefunden.front());
    archivWarten(*a, fenster);
    a->findChild<QTableView *>(QStringLiteral("Einsaetze"))->selectRow(0);
    // The window's own size; the offscreen screen is smaller than a laptop's.
    a->resize(1120, 640);
    bool ok = dialog;
    ok = speichern(*a, aus + QStringLiteral("/Archiv.png")) && ok;
    a->findChild<QTabWidget *>(QStringLiteral("ArchivReiter"))->setCurrentIndex(1);
    ok = speichern(*a, aus + QStringLiteral("/Archiv_Uebersicht.png")) && ok;
    const QString pdf = aus + QStringLiteral("/Jahresuebersicht.pdf");
    interaktion.waehleDatei(pdf);
    if (QFileInfo::exists(pdf))
        interaktion.antworte(tvd::Interaktion::Antwort::Ja);
    a->jahresuebersichtDrucken();
    archivWarten(*a, fenster);
    const bool gedruckt = QFileInfo::exists(pdf);
    std::fprintf(gedruckt ? stdout : stderr, "%s %s\n", gedruckt ? "wrote" : "cannot write", qPrintable(pdf));
    a->close();
    return gedruckt && ok;
}

}  // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(TVD_VERSION));
    QCommandLineParser p;
    p.addPositionalArgument(QStringLiteral("out"), QStringLiteral("folder for the PNG files"));
    p.addOption({QStringLiteral("file"), QStringLiteral("data file to load"), QStringLiteral("FILE")});
    p.addOption({QStringLiteral("language"), QStringLiteral("language code"), QStringLiteral("CODE"), QStringLiteral("DE")});
    p.addOption({QStringLiteral("unit"), QStringLiteral("km/h or mph"), QStringLiteral("UNIT"), QStringLiteral("km/h")});
    p.addOption({QStringLiteral("locale"), QStringLiteral("regional settings"), QStringLiteral("NAME"), QStringLiteral("de_DE")});
    p.addOption({QStringLiteral("3d"), QStringLiteral("diagrams in 3D")});
    p.addHelpOption();
    p.process(app);
    if (p.positionalArguments().size() != 1) {
        std::fputs(qPrintable(p.helpText()), stderr);
        return 2;
    }
    const QString aus = p.positionalArguments().front();
    const QString sprache = p.value(QStringLiteral("language"));
    // An unknown code would quietly give German pictures that pass for the language asked for.
    if (sprache != QLatin1String("DE") && tvd::isoSprachcode(sprache).isEmpty()) {
        std::fprintf(stderr, "tvd-screenshot: unknown language code '%s' (DE, EN, CZ, FR, IT, NL, SE, HU, ES)\n",
                     qPrintable(sprache));
        return 2;
    }
    QDir().mkpath(aus);
    tvd::spracheInstallieren(sprache);
    const QLocale locale(p.value(QStringLiteral("locale")));
    QLocale::setDefault(locale);

    tvd::SkriptInteraktion interaktion;
    QTemporaryDir ini;
    tvd::Startfenster fenster(interaktion, ini.filePath(QStringLiteral("tvd.ini")), tvd::Regional(locale));
    tvd::Einstellungen e;
    e.sprache = sprache;
    e.einheit = p.value(QStringLiteral("unit"));
    e.zuletzt[0] = {QStringLiteral("beispiel.TVD"), QStringLiteral("/tmp/beispiel.TVD")};
    fenster.einstellungenUebernehmen(e);
    // A library of the run's own, never the user's.
    fenster.setArchivziel(ini.filePath(QStringLiteral("archiv.sqlite")));
    if (p.isSet(QStringLiteral("file"))) {
        interaktion.antworte(tvd::Interaktion::Antwort::Ja);
        fenster.dateiLaden(QFileInfo(p.value(QStringLiteral("file"))).absoluteFilePath());
    }
    // Grabbed at once, while the file is being read: the progress display
    // with its Abbrechen.
    bool ok = !p.isSet(QStringLiteral("file")) || grabSpeichern(fenster, aus + QStringLiteral("/startfenster_laden.png"));
    fertigWarten(fenster);
    ok = speichern(fenster, aus + QStringLiteral("/startfenster.png")) && ok;
    const auto meldungen = interaktion.aufrufeDerArt(tvd::SkriptInteraktion::Art::Meldung);
    for (const auto &m : meldungen)
        std::printf("message box \"%s\":\n%s\n", qPrintable(m.titel), qPrintable(m.text));

    // The six diagrams, their windows, the data grid beside them and their printed pages.
    if (p.isSet(QStringLiteral("file"))) {
        for (int n = 1; n <= 6; ++n) {
            // Diagram 6 has no 3D switch.
            if (auto *dreiD = fenster.findChild<QCheckBox *>(QStringLiteral("D") + QString::number(n) + QStringLiteral("3D")))
                dreiD->setChecked(p.isSet(QStringLiteral("3d")));
            fenster.findChild<QPushButton *>(QStringLiteral("D%1Button").arg(n))->click();
            fertigWarten(fenster);
            tvd::Diagrammfenster *d = fenster.diagrammfenster(n);
            if (!d) {
                std::fprintf(stderr, "diagram %d was not built\n", n);
                ok = false;
                continue;
            }
            d->showNormal();
            d->resize(1400, 1000);
            ok = speichern(*d, aus + QStringLiteral("/Diagramm%1.png").arg(n)) && ok;
            const QString pdf = aus + QStringLiteral("/Diagramm%1.pdf").arg(n);
            interaktion.druckeNach(pdf);
            d->DiagrammDrucken();
            const bool gedruckt = QFileInfo::exists(pdf);
            std::fprintf(gedruckt ? stdout : stderr, "%s %s\n", gedruckt ? "wrote" : "cannot write", qPrintable(pdf));
            ok = gedruckt && ok;
        }
        ok = speichern(fenster, aus + QStringLiteral("/startfenster_Grid2.png")) && ok;

        // Before and after from the menu Extras: the first half of the period
        // against the second, its window and its printed page; the site
        // report below then ends with it.
        fenster.findChild<QLineEdit *>(QStringLiteral("Verlaubt"))->setText(QStringLiteral("50"));
        fenster.findChild<QAction *>(QStringLiteral("Vergleich"))->trigger();
        if (tvd::VergleichDialog *v = fenster.vergleichDialog()) {
            v->vergleichen();
            QDeadlineTimer frist(120000);
            while (v->laeuft() && !frist.hasExpired())
                QApplication::processEvents(QEventLoop::AllEvents, 50);
            ok = speichern(*v, aus + QStringLiteral("/Vergleich.png")) && ok;
            const QString pdf = aus + QStringLiteral("/Vergleich.pdf");
            interaktion.druckeNach(pdf);
            v->drucken();
            const bool gedruckt = QFileInfo::exists(pdf);
            std::fprintf(gedruckt ? stdout : stderr, "%s %s\n", gedruckt ? "wrote" : "cannot write", qPrintable(pdf));
            ok = gedruckt && v->ergebnis() && ok;
            v->close();
        } else {
            std::fprintf(stderr, "the comparison did not open\n");
            ok = false;
        }

        // The site report from the menu Datei, beside the diagram pages: its
        // dialog filled in as a user would, then the main window while the
        // report is being made.
        bool standortdialog = false;
        fenster.setStandortabfrage([&](tvd::Standortdialog &d) {
            const auto text = [&d](const char *name, const QString &t) {
                d.findChild<QLineEdit *>(QString::fromUtf8(name))->setText(t);
            };
            text("Ort", QStringLiteral("Hauptstraße 12, Musterstadt"));
            text("RichtungPlus", QStringLiteral("stadteinwärts"));
            text("RichtungMinus", QStringLiteral("stadtauswärts"));
            text("PlausibelBis", QStringLiteral("150"));
            d.findChild<QComboBox *>(QStringLiteral("Modus"))->setCurrentIndex(1);
            d.findChild<QPlainTextEdit *>(QStringLiteral("Notiz"))
                ->setPlainText(QStringLiteral("Messung nach Hinweisen der Anwohner\nvor der Grundschule"));
            standortdialog = speichern(d, aus + QStringLiteral("/Standortdialog.png"));
            d.findChild<QPushButton *>(QStringLiteral("OK_button"))->click();
            return d.result();
        });
        const QString bericht = aus + QStringLiteral("/Standortbericht.pdf");
        interaktion.waehleDatei(bericht);
        if (QFileInfo::exists(bericht))
            interaktion.antworte(tvd::Interaktion::Antwort::Ja);
        fenster.findChild<QAction *>(QStringLiteral("Standortbericht"))->trigger();
        if (tvd::StandortberichtLauf *lauf = fenster.standortbericht()) {
            QEventLoop warten;
            QObject::connect(lauf, &tvd::StandortberichtLauf::fertig, &warten, &QEventLoop::quit);
            ok = speichern(fenster, aus + QStringLiteral("/startfenster_Standortbericht.png")) && ok;
            if (fenster.standortbericht())
                warten.exec();
        }
        const bool berichtet = QFileInfo::exists(bericht)
                               && interaktion.aufrufeDerArt(tvd::SkriptInteraktion::Art::Meldung).size() == meldungen.size();
        std::fprintf(berichtet ? stdout : stderr, "%s %s\n", berichtet ? "wrote" : "cannot write", qPrintable(bericht));
        ok = berichtet && standortdialog && ok;

        // The same days, the direction away from the display as a control
        // beside the one facing it, the latter under a lower limit.
        fenster.findChild<QAction *>(QStringLiteral("Vergleich"))->trigger();
        if (tvd::VergleichDialog *v = fenster.vergleichDialog()) {
            if (QPushButton *k = v->findChild<QPushButton *>(QStringLiteral("GleichzeitigeKontrolle")); k && k->isEnabled()) {
                k->click();
                v->findChild<QSpinBox *>(QStringLiteral("BErlaubt"))->setValue(30);
                v->vergleichen();
                QDeadlineTimer frist(120000);
                while (v->laeuft() && !frist.hasExpired())
                    QApplication::processEvents(QEventLoop::AllEvents, 50);
                ok = speichern(*v, aus + QStringLiteral("/Vergleich_Kontrolle.png")) && ok;
                const QString pdf = aus + QStringLiteral("/Vergleich_Kontrolle.pdf");
                interaktion.druckeNach(pdf);
                v->drucken();
                const bool gedruckt = QFileInfo::exists(pdf);
                std::fprintf(gedruckt ? stdout : stderr, "%s %s\n", gedruckt ? "wrote" : "cannot write", qPrintable(pdf));
                ok = gedruckt && ok;
            }
            v->close();
        }
    }

    if (p.isSet(QStringLiteral("file")))
        ok = archivZeigen(fenster, interaktion, QFileInfo(p.value(QStringLiteral("file"))).absoluteFilePath(), ini.path(),
                          aus)
             && ok;

    const QByteArray speicher =
        geraetespeicher(p.isSet(QStringLiteral("file")) ? p.value(QStringLiteral("file")) : QString());
    ok = downloadZeigen(fenster, interaktion, speicher, aus) && ok;
    ok = bluetoothZeigen(fenster, interaktion, speicher, aus) && ok;
    ok = bluetoothFehlerZeigen(fenster, interaktion, speicher, aus) && ok;

    tvd::Export_Form export_(fenster.exporte(), fenster.texte(), interaktion);
    export_.Sprache_Export(e.einheit);
    ok = speichern(export_, aus + QStringLiteral("/Export_Form.png")) && ok;
    export_.hide();

    tvd::Optionen optionen(sprache, e.einheit);
    ok = speichern(optionen, aus + QStringLiteral("/optionen.png")) && ok;
    tvd::FrmSplash splash;
    splash.Sprache_Splash(sprache);
    ok = speichern(splash, aus + QStringLiteral("/frmSplash.png")) && ok;
    tvd::FrmAbout about;
    about.Sprache_Info(sprache);
    ok = speichern(about, aus + QStringLiteral("/frmAbout.png")) && ok;
    fenster.hilfeZeigen();
    ok = speichern(*fenster.hilfefenster(), aus + QStringLiteral("/Hilfe.png")) && ok;
    fenster.hilfefenster()->close();

    // The morning peak on weekdays: the line beside the statistics names the
    // filter; reloading brings every record back.
    if (p.isSet(QStringLiteral("file"))) {
        fenster.findChild<QComboBox *>(QStringLiteral("Zeit_von"))->setCurrentText(QStringLiteral("07:00"));
        fenster.findChild<QComboBox *>(QStringLiteral("Zeit_bis"))->setCurrentText(QStringLiteral("09:00"));
        fenster.findChild<QComboBox *>(QStringLiteral("Endtag"))->setCurrentIndex(4);
        fenster.findChild<QPushButton *>(QStringLiteral("Filtern"))->click();
        fertigWarten(fenster);
        ok = speichern(fenster, aus + QStringLiteral("/startfenster_gefiltert.png")) && ok;
        fenster.findChild<QPushButton *>(QStringLiteral("Neu_laden"))->click();
        fertigWarten(fenster);
    }

    // A file that is no data file, for the message it brings; then every
    // message of the run.
    {
        QFile kaputt(ini.filePath(QStringLiteral("kaputt.TVD")));
        if (kaputt.open(QIODevice::WriteOnly))
            kaputt.write("Dies ist keine Datei des Geraets.\r\n");
        kaputt.close();
        fenster.dateiLaden(kaputt.fileName());
        fertigWarten(fenster);
    }
    ok = meldungenZeigen(interaktion, aus) && ok;
    return ok ? 0 : 1;
}
