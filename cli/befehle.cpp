#include "befehle.h"

#include "auswertung.h"
#include "chart_control.h"
#include "datensatz_export.h"
#include "datentabelle.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "diagramm_uebertragen.h"
#include "diagrammauftrag.h"
#include "entpacken.h"
#include "filter.h"
#include "regional.h"
#include "sicher_schreiben.h"
#include "speed_report.h"
#include "standort_json.h"
#include "standortanalyse.h"
#include "standortbericht.h"
#include "sprache.h"
#include "statistik.h"
#include "tabelle_laden.h"
#include "texte.h"
#include "vergleich.h"
#include "vergleich_json.h"
#include "verkehrsgenerator.h"
#include "wmf_logo.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>
#include <optional>

namespace tvd {

QByteArray cliBenutzung()
{
    return QByteArrayLiteral(
        "Usage: tvd-cli COMMAND FILE [OPTIONS]\n"
        "\n"
        "Commands:\n"
        "  decode FILE                      the decoded text of a .TVD file\n"
        "  runs FILE                        the measurement runs: date, time, TAB, count\n"
        "  stats FILE [FILTER] [--percent X] [--allowed A]\n"
        "                                   the statistics panel: count, Vd, Vx, Vmax, Vred, speeding\n"
        "  table FILE [FILTER]              the table as the export of filtered records writes it\n"
        "  diagram N FILE [FILTER] [--interval S] [--percent X] [--3d]\n"
        "          [--svg OUT | --png OUT | --pdf OUT] [--header TEXT]\n"
        "                                   the data grid of diagram N (1: speeds by time of day,\n"
        "                                   interval h:mm, default 01:00; 2: count by speed class,\n"
        "                                   class width, default 5; 3: records per visit by time of\n"
        "                                   day and 4: records over the period, interval h:mm,\n"
        "                                   default 01:00, 4 ends with #axis, ticks, labels;\n"
        "                                   5: speed by share of records;\n"
        "                                   6: speeds and count by weekday, no --3d), TAB-separated;\n"
        "                                   with --svg or\n"
        "                                   --png also the chart as SVG or as a 1600x1000 PNG, with\n"
        "                                   --pdf the printed page (landscape A4) whose heading is\n"
        "                                   --header (default: the main window's template)\n"
        "  report FILE [FILTER] [--percent X] [--allowed A] [--v1 35] [--v2 90] [--sl1 15]\n"
        "                                   the daily speed report by direction over the period\n"
        "                                   (--start-date to --end-date, else the file's first to last day)\n"
        "  summary FILE [FILTER] [--allowed A]\n"
        "                                   the site's figures as one JSON object: percentiles V15 to\n"
        "                                   V95 with the 95 % interval of V85, pace, Vmax, share above\n"
        "                                   A, the display's effect, weekday by hour, data quality\n"
        "  site-report FILE --pdf OUT [FILTER] [--allowed A] [--percent X] [--header TEXT]\n"
        "                                   the site report as PDF (A4): summary, weekday-hour\n"
        "                                   heatmaps and the six diagrams at their default interval\n"
        "  compare FILE_A FILE_B [--a-start-date D --a-end-date D --b-start-date D --b-end-date D]\n"
        "          [FILTER] [--allowed A] [--json]\n"
        "                                   before and after: the figures of A and B, the differences\n"
        "                                   B - A with 95 % intervals, plain and with B matched to A's\n"
        "                                   weekday-hour mix, and the verdict; TAB-separated, or with\n"
        "                                   --json one JSON object. A side's dates are whole days and\n"
        "                                   take the place of --start-date and --end-date for it\n"
        "  generate OUT [--seed S] [--days D] [--per-day M] [--bidirectional] [--runs R]\n"
        "               [--start YYYY-MM-DD]\n"
        "                                   writes a .TVD file of generated traffic; a file above\n"
        "                                   512 MiB (D x M x 5 bytes), which no load would open, is\n"
        "                                   bad usage\n"
        "  xmodem PORT OUT                  receives the device memory by XModem over the serial\n"
        "                                   port PORT (a name or a device path) at 9600 bps 8N1\n"
        "                                   into OUT; progress on standard error\n"
        "  bluetooth PORT [OUT] [--skip-download] [--keep-memory] [--lower N] [--upper N]\n"
        "            [--yes] [--blink 0|1] [--bidirectional 0|1] [--brightness auto|100|75]\n"
        "                                   the exchange of the Bluetooth window over the serial\n"
        "                                   port PORT: connection check, record count, the memory\n"
        "                                   into OUT (replaced) and cleared, then the device's time,\n"
        "                                   date, thresholds (default 0 and 200), blink mode\n"
        "                                   (default 1), bidirectional detection (default 0) and LED\n"
        "                                   brightness (default auto); without OUT no download and\n"
        "                                   no clearing; --language and --unit for its messages;\n"
        "                                   a dump that is not what the record count implies is\n"
        "                                   kept beside OUT and nothing is cleared; --skip-download\n"
        "                                   clears the memory unsaved only with --yes (else add\n"
        "                                   --keep-memory)\n"
        "\n"
        "Only regular files up to 512 MiB are read; a FIFO, a device, a folder or a larger\n"
        "file is refused (exit status 1).\n"
        "\n"
        "Options of every command reading FILE:\n"
        "  --locale NAME      regional settings (de_DE, en_US, ...; default: the system's)\n"
        "  --language CODE    language of the texts: DE, EN, CZ, FR, IT, NL, SE, HU, ES (default DE)\n"
        "  --unit km/h|mph    unit label of headings (default km/h)\n"
        "\n"
        "FILTER (any of them runs the filter; the others keep their defaults):\n"
        "  --start-date YYYY-MM-DD --start-time hh:mm --end-date YYYY-MM-DD --end-time hh:mm\n"
        "  --time-from hh:mm --time-to hh:mm --weekday-from 1..7 --weekday-to 1..7\n"
        "  --vmin N --vmax N --direction +|-|+-\n"
        "Every value is checked before FILE is read (--percent a whole number 1..99, numbers\n"
        "in the locale's form, no start after the end); a bad one is bad usage.\n"
        "\n"
        "Exit status: 0 success, 1 file cannot be read or written (also standard output),\n"
        "2 bad usage: an unknown or malformed option, a start after the end, or a period\n"
        "that would give diagram 4 more than 1,000,000 rows (the message names a coarser\n"
        "interval),\n"
        "3 not a valid .TVD file, 4 report parameters out of range, 5 transfer failed or cut\n"
        "short (what was received is written all the same), or a step of the Bluetooth\n"
        "exchange failed (its message on standard error), 6 the device memory held no\n"
        "record (OUT left as it was).\n");
}

namespace {

QByteArray lokal(const QString &s)
{
    return s.toUtf8();
}

// The diagrams "diagram" builds.
const QStringList kDiagrammnummern = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};

// The chart outputs of "diagram"; one at a time.
const QStringList kBildoptionen = {QStringLiteral("--svg"), QStringLiteral("--png"), QStringLiteral("--pdf")};

struct Aufruf {
    QString befehl;
    QString datei;
    QString datei2;  // B of "compare"
    QString nummer;  // the diagram of "diagram N"
    QHash<QString, QString> werte;
    QSet<QString> schalter;
};

// The options each command takes; true when the option has a value.
const QHash<QString, bool> &optionenVon(const QString &befehl)
{
    static const QHash<QString, bool> gemeinsam = {
        {QStringLiteral("--locale"), true}, {QStringLiteral("--language"), true}, {QStringLiteral("--unit"), true}};
    static const QStringList filter = {
        QStringLiteral("--start-date"), QStringLiteral("--start-time"), QStringLiteral("--end-date"),
        QStringLiteral("--end-time"),   QStringLiteral("--time-from"),  QStringLiteral("--time-to"),
        QStringLiteral("--weekday-from"), QStringLiteral("--weekday-to"), QStringLiteral("--vmin"),
        QStringLiteral("--vmax"),       QStringLiteral("--direction")};
    static const QHash<QString, bool> einfach = gemeinsam;
    static const QHash<QString, bool> tabelle = [] {
        QHash<QString, bool> o = gemeinsam;
        for (const QString &f : filter)
            o.insert(f, true);
        return o;
    }();
    static const QHash<QString, bool> stats = [] {
        QHash<QString, bool> o = tabelle;
        o.insert(QStringLiteral("--percent"), true);
        o.insert(QStringLiteral("--allowed"), true);
        return o;
    }();
    static const QHash<QString, bool> report = [] {
        QHash<QString, bool> o = stats;
        o.insert(QStringLiteral("--v1"), true);
        o.insert(QStringLiteral("--v2"), true);
        o.insert(QStringLiteral("--sl1"), true);
        return o;
    }();
    static const QHash<QString, bool> generate = {
        {QStringLiteral("--seed"), true}, {QStringLiteral("--days"), true},
        {QStringLiteral("--per-day"), true}, {QStringLiteral("--bidirectional"), false},
        {QStringLiteral("--runs"), true}, {QStringLiteral("--start"), true}};
    static const QHash<QString, bool> diagramm = [] {
        QHash<QString, bool> o = stats;
        o.remove(QStringLiteral("--allowed"));
        o.insert(QStringLiteral("--interval"), true);
        o.insert(QStringLiteral("--3d"), false);
        for (const QString &ausgabe : kBildoptionen)
            o.insert(ausgabe, true);
        o.insert(QStringLiteral("--header"), true);
        return o;
    }();
    static const QHash<QString, bool> summary = [] {
        QHash<QString, bool> o = tabelle;
        o.insert(QStringLiteral("--allowed"), true);
        return o;
    }();
    static const QHash<QString, bool> standortbericht = [] {
        QHash<QString, bool> o = stats;
        o.insert(QStringLiteral("--pdf"), true);
        o.insert(QStringLiteral("--header"), true);
        return o;
    }();
    static const QHash<QString, bool> vergleich = [] {
        QHash<QString, bool> o = summary;
        for (const char *seite : {"--a-start-date", "--a-end-date", "--b-start-date", "--b-end-date"})
            o.insert(QString::fromLatin1(seite), true);
        o.insert(QStringLiteral("--json"), false);
        return o;
    }();
    static const QHash<QString, bool> keine;
    if (befehl == QLatin1String("compare"))
        return vergleich;
    if (befehl == QLatin1String("summary"))
        return summary;
    if (befehl == QLatin1String("site-report"))
        return standortbericht;
    if (befehl == QLatin1String("decode") || befehl == QLatin1String("runs"))
        return einfach;
    if (befehl == QLatin1String("table"))
        return tabelle;
    if (befehl == QLatin1String("stats"))
        return stats;
    if (befehl == QLatin1String("report"))
        return report;
    if (befehl == QLatin1String("generate"))
        return generate;
    if (befehl == QLatin1String("diagram"))
        return diagramm;
    return keine;
}

// Parses the command line; on failure returns the reason.
std::optional<QString> zerlegen(const QStringList &args, Aufruf &a)
{
    if (args.isEmpty())
        return QStringLiteral("no command given");
    a.befehl = args.front();
    const auto &optionen = optionenVon(a.befehl);
    if (optionen.isEmpty())
        return QStringLiteral("unknown command '%1'").arg(a.befehl);
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &arg = args[i];
        if (arg.startsWith(QLatin1String("--"))) {
            const auto it = optionen.constFind(arg);
            if (it == optionen.cend())
                return QStringLiteral("unknown option '%1' for %2").arg(arg, a.befehl);
            if (!it.value()) {
                a.schalter.insert(arg);
                continue;
            }
            if (i + 1 >= args.size())
                return QStringLiteral("option '%1' needs a value").arg(arg);
            if (a.werte.contains(arg))
                return QStringLiteral("option '%1' given twice").arg(arg);
            a.werte.insert(arg, args[++i]);
        } else if (a.befehl == QLatin1String("diagram") && a.nummer.isNull()) {
            a.nummer = arg;
        } else if (a.datei.isNull()) {
            a.datei = arg;
        } else if (a.befehl == QLatin1String("compare") && a.datei2.isNull()) {
            a.datei2 = arg;
        } else {
            return QStringLiteral("unexpected argument '%1'").arg(arg);
        }
    }
    if (a.befehl == QLatin1String("diagram") && !kDiagrammnummern.contains(a.nummer))
        return QStringLiteral("diagram needs its number, one of %1").arg(kDiagrammnummern.join(QStringLiteral(", ")));
    if (a.datei.isEmpty())
        return QStringLiteral("no file given");
    if (a.befehl == QLatin1String("compare") && a.datei2.isEmpty())
        return QStringLiteral("compare needs two files, A and B");
    qsizetype bilder = 0;
    for (const QString &ausgabe : kBildoptionen)
        bilder += a.werte.contains(ausgabe) ? 1 : 0;
    if (bilder > 1)
        return QStringLiteral("give only one of --svg, --png and --pdf");
    return std::nullopt;
}

bool ganzeZahlIn(const QString &text, qint64 min, qint64 max)
{
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    return ok && v >= min && v <= max;
}

QDate datumLesen(const QString &text)
{
    return QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
}

// The directions the filter knows, and how they may be typed.
const QHash<QString, QString> kRichtungen = {
    {QStringLiteral("+"), QStringLiteral("+")},       {QStringLiteral("-"), QStringLiteral("-")},
    {QStringLiteral("\u2212"), QStringLiteral("-")},  {QStringLiteral("+-"), QStringLiteral("+-")},
    {QStringLiteral("+\u2212"), QStringLiteral("+-")}};

// Every option value of every command is checked here, before any file is
// read: a value the window would refuse or misread is bad usage, never a
// figure computed from a default. The locale comes first, since numbers are
// read in its form; the direction is brought to the filter's spelling.
std::optional<QString> optionenPruefen(Aufruf &a, QLocale &locale)
{
    if (a.werte.contains(QStringLiteral("--locale"))) {
        const QString name = a.werte.value(QStringLiteral("--locale"));
        locale = QLocale(name);
        if (locale.language() == QLocale::C && name != QLatin1String("C"))
            return QStringLiteral("unknown locale '%1'").arg(name);
    }
    const QString sprache = a.werte.value(QStringLiteral("--language"), QStringLiteral("DE"));
    if (sprache != QLatin1String("DE") && isoSprachcode(sprache).isEmpty())
        return QStringLiteral("unknown language code '%1'").arg(sprache);
    const Regional regional(locale);
    using Pruefer = std::function<bool(const QString &)>;
    const auto ganz = [](qint64 min, qint64 max) -> Pruefer {
        return [min, max](const QString &t) { return ganzeZahlIn(t, min, max); };
    };
    const Pruefer datum = [](const QString &t) { return datumLesen(t).isValid(); };
    const Pruefer uhrzeit = [](const QString &t) { return uhrzeitLesen(t).has_value(); };
    const Pruefer v = [&regional](const QString &t) { return regional.int16Lesen(t).has_value(); };
    const struct {
        const char *option;
        Pruefer gueltig;
        const char *erwartet;
    } pruefungen[] = {
        {"--unit", [](const QString &t) { return t == QLatin1String("km/h") || t == QLatin1String("mph"); },
         "km/h or mph"},
        {"--percent", ganz(1, 99), "a whole number from 1 to 99"},
        {"--allowed", [&regional](const QString &t) { return regional.ganzzahlLesen(t).has_value(); },
         "a number in the locale's form"},
        {"--direction", [](const QString &t) { return kRichtungen.contains(t); }, "+, - or +-"},
        {"--start-date", datum, "a date YYYY-MM-DD"},
        {"--end-date", datum, "a date YYYY-MM-DD"},
        {"--a-start-date", datum, "a date YYYY-MM-DD"},
        {"--a-end-date", datum, "a date YYYY-MM-DD"},
        {"--b-start-date", datum, "a date YYYY-MM-DD"},
        {"--b-end-date", datum, "a date YYYY-MM-DD"},
        {"--start", datum, "a date YYYY-MM-DD"},
        {"--start-time", uhrzeit, "a time of day hh:mm"},
        {"--end-time", uhrzeit, "a time of day hh:mm"},
        {"--time-from", uhrzeit, "a time of day hh:mm"},
        {"--time-to", uhrzeit, "a time of day hh:mm"},
        {"--weekday-from", ganz(1, 7), "a whole number from 1 to 7"},
        {"--weekday-to", ganz(1, 7), "a whole number from 1 to 7"},
        {"--vmin", v, "a number in the locale's form"},
        {"--vmax", v, "a number in the locale's form"},
        {"--days", ganz(1, 3650), "a whole number from 1 to 3650"},
        {"--per-day", ganz(0, 1000000), "a whole number from 0 to 1000000"},
        {"--runs", ganz(1, 1000), "a whole number from 1 to 1000"},
        {"--seed", [](const QString &t) { bool ok = false; t.toULongLong(&ok); return ok; }, "a whole number"},
    };
    for (const auto &p : pruefungen) {
        const QString name = QString::fromLatin1(p.option);
        if (a.werte.contains(name) && !p.gueltig(a.werte.value(name)))
            return QStringLiteral("%1 must be %2, not '%3'").arg(name, QString::fromLatin1(p.erwartet), a.werte.value(name));
    }
    if (a.werte.contains(QStringLiteral("--direction")))
        a.werte.insert(QStringLiteral("--direction"), kRichtungen.value(a.werte.value(QStringLiteral("--direction"))));

    // A period that ends before it starts selects nothing; it is a slip, not a
    // question. The times count where both dates are given and equal.
    const auto wert = [&a](const QString &praefix, const char *name) {
        return a.werte.value(praefix + QLatin1String(name));
    };
    for (const QString &praefix : {QStringLiteral("--"), QStringLiteral("--a-"), QStringLiteral("--b-")}) {
        const QString start = wert(praefix, "start-date"), ende = wert(praefix, "end-date");
        if (start.isEmpty() || ende.isEmpty())
            continue;
        const QDate von = datumLesen(start), bis = datumLesen(ende);
        if (von > bis)
            return QStringLiteral("%1start-date %2 lies after %1end-date %3").arg(praefix, start, ende);
        const QString startzeit = a.werte.value(QStringLiteral("--start-time"));
        const QString endzeit = a.werte.value(QStringLiteral("--end-time"));
        if (praefix == QLatin1String("--") && von == bis && !startzeit.isEmpty() && !endzeit.isEmpty()
            && *uhrzeitLesen(startzeit) > *uhrzeitLesen(endzeit))
            return QStringLiteral("--start-date %1 --start-time %2 lies after --end-date %3 --end-time %4")
                .arg(start, startzeit, ende, endzeit);
    }
    return std::nullopt;
}

int generieren(const Aufruf &a, QByteArray &fehler)
{
    GeneratorOptionen o;
    QString grund;
    const auto zahl = [&a](const char *name, auto vorgabe) {
        const QString n = QString::fromLatin1(name);
        return a.werte.contains(n) ? static_cast<decltype(vorgabe)>(a.werte.value(n).toLongLong()) : vorgabe;
    };
    o.tage = zahl("--days", o.tage);
    o.proTag = zahl("--per-day", o.proTag);
    o.laeufe = zahl("--runs", o.laeufe);
    if (a.werte.contains(QStringLiteral("--seed")))
        o.seed = a.werte.value(QStringLiteral("--seed")).toULongLong();
    if (a.werte.contains(QStringLiteral("--start")))
        o.start = datumLesen(a.werte.value(QStringLiteral("--start")));
    o.bidirektional = a.schalter.contains(QStringLiteral("--bidirectional"));
    if (o.start.year() < 1930 || o.start.addDays(o.tage - 1).year() > 2029) {
        fehler += "tvd-cli: the device's dates run from 1930 to 2029\n" + cliBenutzung();
        return kFalscheBenutzung;
    }
    // A file that no load would open is refused before its bytes are made.
    const auto zuGross = [&fehler](qint64 bytes) {
        fehler += lokal(QStringLiteral("tvd-cli: the file would take %1 bytes; a data file is opened up to %2 MiB\n")
                            .arg(bytes)
                            .arg(kGroessteDatendatei / (1024 * 1024)))
                  + cliBenutzung();
        return kFalscheBenutzung;
    };
    if (const qint64 geschaetzt = qint64{o.tage} * o.proTag * 5; geschaetzt > kGroessteDatendatei)
        return zuGross(geschaetzt);
    const QByteArray bytes = verkehrErzeugen(o);
    // Busy weekdays spread above the mean: the estimate may fall a little short.
    if (bytes.size() > kGroessteDatendatei)
        return zuGross(bytes.size());
    if (!sicherSchreiben(a.datei, [&bytes](QIODevice &d) { return d.write(bytes) == bytes.size(); }, &grund)) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(a.datei, grund));
        return kNichtLesbar;
    }
    return kOk;
}

// Writes the chart of seite (--svg, --png) or the whole page (--pdf) to pfad,
// whole or not at all.
int bildSchreiben(const QString &art, const QString &pfad, const Druckseite &seite, QByteArray &fehler)
{
    // Fonts need the graphical application object; without it Qt aborts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: drawing needs a QGuiApplication\n").arg(pfad));
        return kNichtLesbar;
    }
    const auto schreiber = [&](QIODevice &geraet) {
        if (art == QLatin1String("--svg")) {
            const QByteArray svg = seite.chart->vektorbild(QSize(1200, 750));
            return geraet.write(svg) == svg.size();
        }
        if (art == QLatin1String("--png")) {
            QImage bild(1600, 1000, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter p(&bild);
            seite.chart->zeichnen(p, QRectF(bild.rect()));
            p.end();
            return bild.save(&geraet, "PNG");
        }
        // The logo beside the program, as the window loads it; a missing or
        // damaged one leaves its places empty.
        const std::optional<WmfLogo> logo = WmfLogo::ausDatei(standardLogoPfad());
        Druckseite mitLogo = seite;
        mitLogo.banner = logo ? &*logo : nullptr;
        mitLogo.kleinesLogo = mitLogo.banner;
        QPdfWriter pdf(&geraet);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("tvd-cli"));
        // Our own painter rather than seiteZeichnen's: a painter that cannot
        // start or finish must fail the run, not leave an empty page.
        QPainter p;
        if (!p.begin(&pdf))
            return false;
        seiteZeichnen(p, pdf, mitLogo);
        return p.end();
    };
    QString grund;
    if (!sicherSchreiben(pfad, schreiber, &grund)) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(pfad, grund));
        return kNichtLesbar;
    }
    return kOk;
}

// What every command reading a file shares: the options, the regional
// settings and texts, and the evaluation the file is loaded into.
struct Sitzung {
    Aufruf a;
    QString einheit;
    Regional regional;
    StartfensterTexte texte;
    Auswertung auswertung;
    std::optional<QDate> startdatum, enddatum;
    int starttag = 1, endtag = 7;
};

bool filterGegeben(const Aufruf &a)
{
    static const QStringList filterOptionen = {
        QStringLiteral("--start-date"), QStringLiteral("--start-time"), QStringLiteral("--end-date"),
        QStringLiteral("--end-time"),   QStringLiteral("--time-from"),  QStringLiteral("--time-to"),
        QStringLiteral("--weekday-from"), QStringLiteral("--weekday-to"), QStringLiteral("--vmin"),
        QStringLiteral("--vmax"),       QStringLiteral("--direction")};
    for (const QString &f : filterOptionen) {
        if (a.werte.contains(f))
            return true;
    }
    return false;
}

// Reads and decodes the file into the evaluation; a failure is reported.
int entpackenSchritt(Sitzung &s, std::vector<Messlauf> *laeufe, QByteArray &fehler)
{
    Entpackbericht e = s.auswertung.dateiEntpacken(s.a.datei);
    switch (e.status) {
    case Entpackbericht::Status::NichtLesbar:
        fehler += lokal(QStringLiteral("tvd-cli: cannot read %1: %2\n").arg(s.a.datei, e.grund));
        return kNichtLesbar;
    case Entpackbericht::Status::Ungueltig:
        fehler += lokal(s.texte.ungueltigTitel + QLatin1String(": ") + s.texte.ungueltigText + QLatin1Char('\n'));
        return kUngueltigeDatei;
    case Entpackbericht::Status::Gelesen:
        break;
    }
    if (laeufe)
        *laeufe = std::move(e.laeufe);
    return kOk;
}

// The load sequence as the main window runs it, then the filter from the
// options given, x and the allowed speed, and the statistics.
int ladenUndFiltern(Sitzung &s, QByteArray &fehler)
{
    const Aufruf &a = s.a;
    // x is set as the settings set it at start, before any file is loaded.
    if (a.werte.contains(QStringLiteral("--percent")))
        s.auswertung.setX(static_cast<int16_t>(a.werte.value(QStringLiteral("--percent")).toInt()));
    if (const int code = entpackenSchritt(s, nullptr, fehler))
        return code;
    s.auswertung.tabelleLaden();
    if (filterGegeben(a)) {
        FilterWerte w = s.auswertung.filterwerte();
        const auto wert = [&a](const char *name, QString &ziel) {
            const QString n = QString::fromLatin1(name);
            if (a.werte.contains(n))
                ziel = a.werte.value(n);
        };
        if (s.startdatum)
            w.startdatum = *s.startdatum;
        if (s.enddatum)
            w.enddatum = *s.enddatum;
        wert("--start-time", w.startzeit);
        wert("--end-time", w.endzeit);
        wert("--time-from", w.zeitVon);
        wert("--time-to", w.zeitBis);
        wert("--vmin", w.vmin);
        wert("--vmax", w.vmax);
        wert("--direction", w.richtung);
        w.starttag = s.starttag;
        w.endtag = s.endtag;
        if (s.auswertung.filtern(w).ungueltig) {
            // The window shows this and filters nothing; a batch run stops
            // rather than print unfiltered figures as if filtered.
            fehler += lokal(s.texte.filterUngueltig + QLatin1Char('\n'));
            return kFalscheBenutzung;
        }
    }
    s.auswertung.setVerlaubt(a.werte.value(QStringLiteral("--allowed"), s.auswertung.verlaubt()));
    s.auswertung.statistikBerechnen([] { return true; });
    return kOk;
}

int befehlDecode(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    if (const int code = entpackenSchritt(s, nullptr, fehler))
        return code;
    aus += s.auswertung.tabelle().dekodierterText();
    return kOk;
}

int befehlRuns(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    std::vector<Messlauf> laeufe;
    if (const int code = entpackenSchritt(s, &laeufe, fehler))
        return code;
    aus += lokal(laufliste(laeufe, s.regional));
    return kOk;
}

int befehlStats(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    const Statistikanzeige &st = s.auswertung.statistik();
    const std::pair<const char *, QString> zeilen[] = {
        {"count", st.anzahl}, {"Vd", st.vd},     {"Vx", st.vx},
        {"Vmax", st.vmax},    {"Vred", st.vred}, {"speeding", st.uebertretung}};
    for (const auto &[name, wert] : zeilen)
        aus += QByteArray(name) + '\t' + lokal(wert) + "\r\n";
    return kOk;
}

// The table as the export of filtered records writes it: heading row and
// rows, each cell followed by TAB; nothing for the empty table, as the export
// writes no file then.
int befehlTable(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    const Datentabelle &tabelle = s.auswertung.tabelle();
    if (tabelle.istLeer())
        return kOk;
    for (const QString &kopf : s.texte.spaltenkopf(tabelle.istBidirektional()).zellen())
        aus += lokal(kopf) + '\t';
    aus += "\r\n";
    const qsizetype anfang = aus.size();
    aus.resize(anfang + static_cast<qsizetype>(tabelle.anzahl()) * 32);
    char *out = aus.data() + anfang;
    for (const Datensatz &d : tabelle.zeilen())
        out = tabelle.exportzeileSchreiben(out, d);
    aus.truncate(out - aus.constData());
    return kOk;
}

int befehlReport(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    const Aufruf &a = s.a;
    ReportParameter p = berichtParameter(s.texte, a.werte.value(QStringLiteral("--v1"), QStringLiteral("35")),
                                         a.werte.value(QStringLiteral("--v2"), QStringLiteral("90")),
                                         a.werte.value(QStringLiteral("--sl1"), QStringLiteral("15")));
    // Refused as the export dialog refuses them, before any file is read.
    if (!reportParameterPruefen(p.v1, p.v2, p.sl1, s.regional)) {
        fehler += lokal(s.texte.berichtParameterText + QLatin1Char('\n'));
        return kBerichtParameter;
    }
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    // Nothing for the empty table: the program asks for no file then.
    if (s.auswertung.tabelle().istLeer())
        return kOk;
    p.verlaubt = s.auswertung.verlaubt();
    p.p = s.auswertung.x();
    p.startdatum = s.startdatum.value_or(s.auswertung.filterwerte().startdatum);
    p.enddatum = s.enddatum.value_or(s.auswertung.filterwerte().enddatum);
    aus += SpeedReport(s.auswertung.tabelle(), p, s.regional).text;
    return kOk;
}

int befehlSummary(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    const Datentabelle &t = s.auswertung.tabelle();
    aus += standortJson(
        standortAnalysieren(t.zeilen(), s.auswertung.erlaubt().value_or(0), t.dekodiert(), s.auswertung.laeufe()));
    return kOk;
}

int befehlSiteReport(Sitzung &s, QByteArray &fehler)
{
    const Aufruf &a = s.a;
    if (!a.werte.contains(QStringLiteral("--pdf"))) {
        fehler += "tvd-cli: site-report needs --pdf OUT\n" + cliBenutzung();
        return kFalscheBenutzung;
    }
    const QString pfad = a.werte.value(QStringLiteral("--pdf"));
    // Fonts need the graphical application object; without it Qt aborts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: drawing needs a QGuiApplication\n").arg(pfad));
        return kNichtLesbar;
    }
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    // As for the diagrams: with no records there is nothing to report.
    if (s.auswertung.tabelle().istLeer()) {
        fehler += "tvd-cli: no records to report, nothing written\n";
        return kOk;
    }
    StandortberichtEingabe e;
    e.tabelle = s.auswertung.tabelle();
    e.laeufe = s.auswertung.laeufe();
    e.erlaubt = s.auswertung.erlaubt().value_or(0);
    e.prozent = s.auswertung.x();
    e.kopf = a.werte.value(QStringLiteral("--header"), s.texte.diagrammtextVorlage);
    const FilterWerte &w = s.auswertung.filterwerte();
    e.zeitraum = diagrammZeitraum(s.regional, w.startdatum, w.startzeit, w.enddatum, w.endzeit);
    e.startdatum = w.startdatum;
    e.enddatum = w.enddatum;
    e.statistik = s.auswertung.statistik();
    e.dateiname = QFileInfo(a.datei).absoluteFilePath();
    e.einheit = s.einheit;
    e.regional = s.regional;
    if (std::optional<WmfLogo> logo = WmfLogo::ausDatei(standardLogoPfad()))
        e.logo = std::make_shared<const WmfLogo>(std::move(*logo));
    e.texte = StandortberichtTexte::anwenden();
    QString grund;
    if (!sicherSchreiben(pfad, [&e](QIODevice &d) { return standortberichtSchreiben(d, e); }, &grund)) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(pfad, grund));
        return kNichtLesbar;
    }
    return kOk;
}

// Before and after: each side loaded and filtered as "summary" does, its own
// dates in place of --start-date and --end-date. A side's dates are whole
// days: the period's times are otherwise the file's first and last record's,
// which would cut the start of a later week.
int befehlCompare(const Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    struct Seite {
        Sitzung sitzung;
        VergleichsseiteHerkunft herkunft;
    };
    std::vector<Seite> seiten;
    for (const char buchstabe : {'a', 'b'}) {
        Aufruf a = s.a;
        if (buchstabe == 'b')
            a.datei = s.a.datei2;
        std::optional<QDate> start = s.startdatum, ende = s.enddatum;
        const QString eigenStart = QStringLiteral("--%1-start-date").arg(QLatin1Char(buchstabe));
        const QString eigenEnde = QStringLiteral("--%1-end-date").arg(QLatin1Char(buchstabe));
        if (a.werte.contains(eigenStart)) {
            start = datumLesen(a.werte.value(eigenStart));
            a.werte.insert(QStringLiteral("--start-date"), a.werte.value(eigenStart));
            if (!a.werte.contains(QStringLiteral("--start-time")))
                a.werte.insert(QStringLiteral("--start-time"), QStringLiteral("00:00"));
        }
        if (a.werte.contains(eigenEnde)) {
            ende = datumLesen(a.werte.value(eigenEnde));
            a.werte.insert(QStringLiteral("--end-date"), a.werte.value(eigenEnde));
            if (!a.werte.contains(QStringLiteral("--end-time")))
                a.werte.insert(QStringLiteral("--end-time"), QStringLiteral("23:59"));
        }
        Seite seite{Sitzung{a, s.einheit, s.regional, s.texte, Auswertung(s.regional), start, ende, s.starttag,
                            s.endtag},
                    {}};
        if (const int code = ladenUndFiltern(seite.sitzung, fehler))
            return code;
        const FilterWerte &w = seite.sitzung.auswertung.filterwerte();
        seite.herkunft = {QFileInfo(a.datei).absoluteFilePath(), w.startdatum, w.enddatum};
        seiten.push_back(std::move(seite));
    }
    const Auswertung &a = seiten[0].sitzung.auswertung;
    const Vergleich v = vergleichen(a.tabelle().zeilen(), seiten[1].sitzung.auswertung.tabelle().zeilen(),
                                    a.erlaubt().value_or(0));
    const QString urteil = vergleichUrteil(v, s.regional, s.einheit);
    if (s.a.schalter.contains(QStringLiteral("--json"))) {
        aus += vergleichJson(v, seiten[0].herkunft, seiten[1].herkunft, urteil);
        return kOk;
    }
    const Vergleichstabelle t = vergleichTabelle(v, seiten[0].herkunft, seiten[1].herkunft, s.regional, s.einheit);
    aus += lokal(t.kopf.join(QLatin1Char('\t'))) + "\r\n";
    for (const QStringList &zeile : t.zeilen)
        aus += lokal(zeile.join(QLatin1Char('\t'))) + "\r\n";
    aus += lokal(QCoreApplication::translate("tvd::Vergleich", "Urteil") + QLatin1Char('\t') + urteil) + "\r\n";
    return kOk;
}

int befehlDiagram(Sitzung &s, QByteArray &aus, QByteArray &fehler)
{
    const Aufruf &a = s.a;
    const int nummer = a.nummer.toInt();
    const bool dreiD = a.schalter.contains(QStringLiteral("--3d"));
    // Options a diagram has no field for are bad usage, not silently ignored.
    const bool mitIntervall = nummer <= 4;
    if ((!mitIntervall && a.werte.contains(QStringLiteral("--interval"))) || (nummer == 6 && dreiD)) {
        fehler += lokal(QStringLiteral("tvd-cli: diagram %1 takes no %2\n")
                            .arg(nummer)
                            .arg(dreiD && nummer == 6 ? QStringLiteral("--3d") : QStringLiteral("--interval")))
                  + cliBenutzung();
        return kFalscheBenutzung;
    }
    Diagrammauftrag auftrag;
    auftrag.nummer = nummer;
    if (a.werte.contains(QStringLiteral("--interval")))
        auftrag.intervall = a.werte.value(QStringLiteral("--interval"));
    auftrag.dreiD = dreiD;
    auftrag.einheit = s.einheit;
    auftrag.regional = s.regional;
    // The interval is refused before any file is read, as the window refuses
    // it before building.
    if (const Diagrammeingabefehler f = diagrammauftragPruefen(auftrag); f.ungueltig()) {
        fehler += lokal(f.meldung(s.texte) + QLatin1Char('\n'));
        return kFalscheBenutzung;
    }
    if (const int code = ladenUndFiltern(s, fehler))
        return code;

    // The period the main window's date pickers would hold; one too long for
    // Diagram 4's interval is refused as the window refuses it.
    auftrag.prozent = s.auswertung.x();
    auftrag.startdatum = s.auswertung.filterwerte().startdatum;
    auftrag.enddatum = s.auswertung.filterwerte().enddatum;
    Diagrammergebnis g = diagrammBauen(s.auswertung.tabelle(), auftrag);
    if (g.fehler.ungueltig()) {
        fehler += lokal(g.fehler.meldung(s.texte) + QLatin1Char('\n'));
        return kFalscheBenutzung;
    }
    // The data grid: headings without their alignment marks, then the rows;
    // nothing for the empty table, where the builder does nothing.
    const Ergebnistabelle &t = g.tabelle;
    const Diagrammbeschreibung &beschreibung = g.diagramm;
    if (!g.gebaut)
        return kOk;
    aus += lokal(Spaltenkopf{t.kopf, {}}.zellen().join(QLatin1Char('\t'))) + "\r\n";
    for (const QStringList &zeile : t.zeilen)
        aus += lokal(zeile.join(QLatin1Char('\t'))) + "\r\n";

    // The chart holds only values until it draws, so it is set up without a
    // display too: Diagram 4 reports the axis spacing it ends up with.
    const DiagrammfensterTexte fenster = DiagrammfensterTexte::anwenden(nummer, s.einheit, s.auswertung.x());
    ChartControl chart;
    diagrammEinrichten(chart, beschreibung, nummer, fenster);
    chart.setLocale(s.regional.locale());
    if (nummer == 4)
        aus += "#axis\t" + QByteArray::number(chart.kategorienProTick()) + '\t'
               + QByteArray::number(chart.kategorienProLabel()) + "\r\n";

    QString art;
    for (const QString &ausgabe : kBildoptionen) {
        if (a.werte.contains(ausgabe))
            art = ausgabe;
    }
    if (art.isEmpty())
        return kOk;

    // The page as the window prints it: the period the main window's controls
    // would hold and the statistics panel of the evaluation.
    Druckseite seite;
    seite.chart = &chart;
    seite.kopf = a.werte.value(QStringLiteral("--header"), s.texte.diagrammtextVorlage);
    const FilterWerte &w = s.auswertung.filterwerte();
    seite.zeitraum = diagrammZeitraum(s.regional, w.startdatum, w.startzeit, w.enddatum, w.endzeit);
    const Statistikanzeige &st = s.auswertung.statistik();
    seite.anzahl = st.anzahl;
    seite.vd = st.vd;
    seite.vx = st.vx;
    seite.vmax = st.vmax;
    seite.dateiname = QFileInfo(a.datei).absoluteFilePath();
    seite.texte = fenster;
    return bildSchreiben(art, a.werte.value(art), seite, fehler);
}

}  // namespace

int cliAusfuehren(const QStringList &argumente, QByteArray &aus, QByteArray &fehler)
{
    if (argumente.size() == 1 && (argumente[0] == QLatin1String("--help") || argumente[0] == QLatin1String("-h"))) {
        aus += cliBenutzung();
        return kOk;
    }
    Aufruf a;
    if (const auto grund = zerlegen(argumente, a)) {
        fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(*grund)) + cliBenutzung();
        return kFalscheBenutzung;
    }
    QLocale locale = QLocale::system();
    if (const auto grund = optionenPruefen(a, locale)) {
        fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(*grund)) + cliBenutzung();
        return kFalscheBenutzung;
    }
    if (a.befehl == QLatin1String("generate"))
        return generieren(a, fehler);

    // Settings every reading command shares; the values were checked above.
    const QString sprache = a.werte.value(QStringLiteral("--language"), QStringLiteral("DE"));
    const QString einheit = a.werte.value(QStringLiteral("--unit"), QStringLiteral("km/h"));
    std::optional<QDate> startdatum, enddatum;
    if (a.werte.contains(QStringLiteral("--start-date")))
        startdatum = datumLesen(a.werte.value(QStringLiteral("--start-date")));
    if (a.werte.contains(QStringLiteral("--end-date")))
        enddatum = datumLesen(a.werte.value(QStringLiteral("--end-date")));
    const int starttag = a.werte.value(QStringLiteral("--weekday-from"), QStringLiteral("1")).toInt();
    const int endtag = a.werte.value(QStringLiteral("--weekday-to"), QStringLiteral("7")).toInt();

    spracheInstallieren(sprache);
    Sitzung s{a, einheit, Regional(locale), StartfensterTexte::anwenden(einheit), Auswertung(Regional(locale)),
              startdatum, enddatum, starttag, endtag};
    if (a.befehl == QLatin1String("decode"))
        return befehlDecode(s, aus, fehler);
    if (a.befehl == QLatin1String("runs"))
        return befehlRuns(s, aus, fehler);
    if (a.befehl == QLatin1String("stats"))
        return befehlStats(s, aus, fehler);
    if (a.befehl == QLatin1String("report"))
        return befehlReport(s, aus, fehler);
    if (a.befehl == QLatin1String("diagram"))
        return befehlDiagram(s, aus, fehler);
    if (a.befehl == QLatin1String("summary"))
        return befehlSummary(s, aus, fehler);
    if (a.befehl == QLatin1String("compare"))
        return befehlCompare(s, aus, fehler);
    if (a.befehl == QLatin1String("site-report"))
        return befehlSiteReport(s, fehler);
    return befehlTable(s, aus, fehler);
}

}  // namespace tvd
