#pragma once

#include "auswertung.h"
#include "befehle.h"
#include "regional.h"
#include "standort_json.h"
#include "texte.h"
#include "vergleich.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace tvd {

struct Diagrammergebnis;

// An option of a command; a switch takes no value.
struct Option {
    const char *name;
    bool mitWert = true;
};

// A command line split by its command's entry.
struct Aufruf {
    QString befehl;
    QStringList positionen;  // in the order of Befehl::positionen
    QHash<QString, QString> werte;
    QSet<QString> schalter;

    QString position(qsizetype i) const { return positionen.value(i); }
};

// Where a command writes: standard output and standard error, collected, and
// melden for messages that must appear while a transfer runs.
struct Ausgabe {
    QByteArray &aus;
    QByteArray &fehler;
    std::function<void(const QString &)> melden;
};

// What every command shares once its line is checked: the options, the
// regional settings and texts, and the evaluation a file is loaded into.
struct Sitzung {
    Aufruf a;
    QString datei;  // FILE, for the commands that read one
    QString einheit;
    Regional regional;
    StartfensterTexte texte;
    Auswertung auswertung;
    std::optional<QDate> startdatum, enddatum;
    int starttag = 1, endtag = 7;
};

// One command of tvd-cli: its name, how it is called and what it does (the
// usage texts are made from these), its options and its run.
struct Befehl {
    const char *name;
    // After the name: the first line of the call, then its continuation
    // lines, indented from the name's first letter.
    QStringList aufruf;
    QStringList beschreibung;
    std::vector<Option> optionen;
    QStringList positionen;
    // Checks of the positions and of options that go together; without it,
    // a missing position is "no file given".
    std::optional<QString> (*pruefen)(const Aufruf &a) = nullptr;
    int (*ausfuehren)(Sitzung &s, Ausgabe &o) = nullptr;
};

// Every command, in the order of the usage text.
const std::vector<Befehl> &befehle();
const Befehl *befehlNamens(const QString &name);
// One command's usage.
QByteArray befehlsBenutzung(const Befehl &b);

// The options every command reading a file takes, and those of the filter.
std::vector<Option> gemeinsameOptionen();
// What the site dialog asks, as options of summary and site-report.
std::vector<Option> standortOptionen();
Standortangaben standortangabenAusOptionen(const Aufruf &a);
// The loaded file's name, checksum, the program's version and the filters
// in force, for the figures' source and scope.
Standortquelle standortquelle(const Sitzung &s, Standortangaben standort);
std::vector<Option> filterOptionen();
std::vector<Option> zusammen(std::initializer_list<std::vector<Option>> teile);

// The shared step before a command runs: splits the line (without the
// command's name) by the command's options and checks every value; locale
// becomes --locale's. Returns the reason when the line is no good.
std::optional<QString> aufrufZerlegen(const Befehl &b, const QStringList &argumente, Aufruf &a, QLocale &locale);
std::optional<QString> dateiFehlt(const Aufruf &a, qsizetype positionen);

// Reads and decodes the command's FILE into the evaluation; a failure is reported.
int entpackenSchritt(Sitzung &s, std::vector<Messlauf> *laeufe, QByteArray &fehler);
// The load sequence as the main window runs it, then the filter from the
// options given, x and the allowed speed, and the statistics.
int ladenUndFiltern(Sitzung &s, QByteArray &fehler);
// The same without a filter, for the statistics alone: x and the allowed
// speed, then the file's records counted as they are decoded, with no table.
int zaehlenSchritt(Sitzung &s, QByteArray &fehler);
// The filter options given, over the values w the load gave.
FilterWerte filterwerteAusOptionen(const Sitzung &s, FilterWerte w);
// Whether any filter option is given; only then does the filter run.
bool filterGegeben(const Aufruf &a);

QByteArray lokal(const QString &s);
QDate datumLesen(const QString &text);

// diagram's checks, load, build and data grid; g is what was built.
int diagrammRaster(Sitzung &s, Ausgabe &o, Diagrammergebnis &g);

// compare's two sides loaded, filtered and compared; a failure is reported.
struct VergleichGerechnet {
    Vergleich vergleich;
    VergleichsseiteHerkunft a, b;
};
std::optional<VergleichGerechnet> vergleichRechnen(const Sitzung &s, QByteArray &fehler, int &code);

// The runs that draw or use the serial port, which tvd-cli itself does not
// link: its own versions hand the whole command line over to tvd-cli-grafik
// beside it, which (as the tests) links these.
int diagrammBildLauf(Sitzung &s, Ausgabe &o, const QString &art);  // diagram with art one of --svg, --png, --pdf
int siteReportLauf(Sitzung &s, Ausgabe &o);
int vergleichHtmlLauf(Sitzung &s, Ausgabe &o);  // compare --html
int xmodemLauf(Sitzung &s, Ausgabe &o);
int bluetoothLauf(Sitzung &s, Ausgabe &o);
// The site library links Qt SQL, which tvd-cli itself does not load.
int archivLauf(Sitzung &s, Ausgabe &o);
// The workbook links libxlsxwriter, which tvd-cli itself does not load either.
int arbeitsmappeLauf(Sitzung &s, Ausgabe &o);

// The commands' entries, one file each.
Befehl befehlDecode();
Befehl befehlRuns();
Befehl befehlStats();
Befehl befehlTable();
Befehl befehlDiagram();
Befehl befehlReport();
Befehl befehlSummary();
Befehl befehlSiteReport();
Befehl befehlWorkbook();
Befehl befehlCompare();
Befehl befehlGenerate();
Befehl befehlXmodem();
Befehl befehlBluetooth();
Befehl befehlArchive();

}  // namespace tvd
