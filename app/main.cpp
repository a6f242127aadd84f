/*
 * Takes the command line to a running window. Help, version and usage errors end the program
 * early; a valid start makes its file path absolute and offers it to an instance that already
 * runs. Only if that instance does not take it over are the window and its start-up built here.
 * The file is then queued with the start-up object, which loads it once the event loop has brought
 * the main window up.
 */
#include "einstellungen.h"
#include "einzelinstanz.h"
#include "interaktion.h"
#include "programmstart.h"
#include "startfenster.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

const char kBenutzung[] =
    "Usage: tvd [FILE]\n"
    "Opens FILE, a .TVD file of the radar speed display, in TVD Auswertung. When the\n"
    "program runs already, FILE is opened there and its window comes to the front.\n"
    "\n"
    "  --help       this text\n"
    "  --version    the program's version\n"
    "\n"
    "Exit status: 0 success (also when the running program took FILE), 2 bad usage.\n";

int falscheBenutzung(const QString &grund)
{
    std::fprintf(stderr, "tvd: %s\n%s", grund.toLocal8Bit().constData(), kBenutzung);
    return 2;
}

}  // namespace

int main(int argc, char *argv[])
{
    // Answered before QApplication, which would need a display.
    for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tvd " TVD_VERSION "\n", stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kBenutzung, stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TVD"));
    QApplication::setOrganizationName(QStringLiteral("Vardexon"));
    QApplication::setApplicationVersion(QStringLiteral(TVD_VERSION));

    // What Qt left of the line (it takes its own options such as -platform).
    QStringList dateien;
    // Set by the first "--"; a second one is then taken as a file name.
    bool nurDateien = false;
    for (const QString &a : QApplication::arguments().mid(1)) {
        if (!nurDateien && a == QLatin1String("--")) {
            nurDateien = true;
            continue;
        }
        // The size test lets a lone "-" through as a file name.
        if (!nurDateien && a.size() > 1 && a.startsWith(u'-'))
            return falscheBenutzung(QStringLiteral("unknown option '%1'").arg(a));
        // The running program may have another working folder.
        dateien << QFileInfo(a).absoluteFilePath();
    }
    if (dateien.size() > 1)
        return falscheBenutzung(QStringLiteral("one file at a time"));

    tvd::Einzelinstanz instanz(tvd::Einzelinstanz::standardname());
    // An empty list is offered too, so a start without a file can still bring the running window
    // forward.
    switch (instanz.beginnen(dateien)) {
    case tvd::Einzelinstanz::Ergebnis::Uebergeben:
        return 0;
    case tvd::Einzelinstanz::Ergebnis::Allein:
        std::fputs("tvd: the running TVD Auswertung does not answer; this one runs on its own\n", stderr);
        break;
    case tvd::Einzelinstanz::Ergebnis::Erste:
        break;
    }

    tvd::QtInteraktion interaktion;
    tvd::Programmstart start(interaktion, tvd::standardEinstellungsorte());
    // Files from later starts take the same route as this one's: the start-up object holds one
    // path until the window can load it, and a newer path replaces a waiting one.
    QObject::connect(&instanz, &tvd::Einzelinstanz::dateienErhalten, &start, &tvd::Programmstart::uebernehmen);
    start.starten();
    // For tests of the installed program, which cannot look into its window:
    // what the window holds after every load, and what later starts hand over.
    if (qEnvironmentVariableIsSet("TVD_LADEMELDUNG")) {
        // The main window is made in starten(), so it can be asked for only after that call.
        const tvd::Startfenster *fenster = start.startfenster();
        QObject::connect(fenster, &tvd::Startfenster::dateiGeaendert, fenster, [fenster] {
            const tvd::Auswertung &a = fenster->auswertung();
            if (a.hatDatei())
                std::fprintf(stderr, "tvd: loaded %s: %d records\n", qPrintable(a.datei()), a.tabelle().anzahl());
            else
                std::fputs("tvd: no file loaded\n", stderr);
            std::fflush(stderr);
        });
        // The lambda captures nothing, so it needs no receiver whose lifetime would limit the
        // connection.
        QObject::connect(&instanz, &tvd::Einzelinstanz::dateienErhalten, [](const QStringList &erhalten) {
            std::fprintf(stderr, "tvd: handed over: %s\n", qPrintable(erhalten.join(u' ')));
            std::fflush(stderr);
        });
    }
    // At this point the path is only noted: loading waits for the splash to end, which needs the
    // event loop below.
    if (!dateien.isEmpty())
        start.dateiOeffnen(dateien.front());
    return app.exec();
}
