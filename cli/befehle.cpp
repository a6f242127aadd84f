/*
 * Routes a command line to one entry of a fixed command table and composes the help texts from
 * that same table, so a command added there is both found and listed. Control passes from the
 * lookup through option parsing to a Sitzung, which holds the parsed call, dates, texts and
 * evaluation, and then to the command's ausfuehren, whose return value becomes the exit status.
 * Calls refused before that end with code 2 and the full usage. The session is built anew for each
 * run, while the table lives as long as the process.
 */
#include "befehle.h"

#include "befehl.h"
#include "sprache.h"

#include <algorithm>

namespace tvd {

namespace {

const char kDateien[] =
    "Only regular files up to 512 MiB are read; a FIFO, a device, a folder or a larger\n"
    "file is refused (exit status 1).\n";

const char kGemeinsam[] =
    "Options of every command reading FILE:\n"
    "  --locale NAME      regional settings (de_DE, en_US, ...; default: the system's)\n"
    "  --language CODE    language of the texts: DE, EN, CZ, FR, IT, NL, SE, HU, ES (default DE)\n"
    "  --unit km/h|mph    unit label of headings (default km/h)\n";

const char kFilter[] =
    "FILTER (any of them runs the filter; the others keep their defaults):\n"
    "  --start-date YYYY-MM-DD --start-time hh:mm --end-date YYYY-MM-DD --end-time hh:mm\n"
    "  --time-from hh:mm --time-to hh:mm --weekday-from 1..7 --weekday-to 1..7\n"
    "  --vmin N --vmax N --direction +|-|+-\n"
    "Every value is checked before FILE is read (--percent a whole number 1..99, numbers\n"
    "in the locale's form, no start after the end); a bad one is bad usage.\n";

// These numbers repeat enum Ausgang in befehle.h, 0 to 6; a code changed or added there has to be
// changed here too.
const char kAusgang[] =
    "Exit status: 0 success, 1 file cannot be read or written (also standard output),\n"
    "2 bad usage: an unknown or malformed option, a start after the end, or a period\n"
    "that would give diagram 4 more than 1,000,000 rows (the message names a coarser\n"
    "interval),\n"
    "3 not a valid .TVD file, 4 report parameters out of range, 5 transfer failed or cut\n"
    "short (what was received is written all the same), or a step of the Bluetooth\n"
    "exchange failed (its message on standard error), 6 the device memory held no\n"
    "record (OUT left as it was).\n";

// The usage's left column: a call that fits leaves room for its description
// on the same line.
constexpr qsizetype kSpalte = 35;

// Names are plain C strings, so their characters are compared; comparing the pointers would depend
// on where each literal is stored.
bool hatOption(const Befehl &b, const char *name)
{
    return std::any_of(b.optionen.begin(), b.optionen.end(),
                       [name](const Option &o) { return qstrcmp(o.name, name) == 0; });
}

}  // namespace

const std::vector<Befehl> &befehle()
{
    // Built on the first call and kept, so pointers into it, such as those befehlNamens returns,
    // stay valid. The order here is the order of the commands in the usage.
    static const std::vector<Befehl> alle = {
        befehlDecode(),     befehlRuns(),    befehlStats(),    befehlTable(),
        befehlDiagram(),    befehlReport(),  befehlSummary(),  befehlSiteReport(),
        befehlWorkbook(),   befehlCompare(), befehlGenerate(), befehlXmodem(),
        befehlBluetooth(),  befehlArchive(),
    };
    return alle;
}

// The match is exact, including case; nullptr means there is no such command.
const Befehl *befehlNamens(const QString &name)
{
    for (const Befehl &b : befehle()) {
        if (name == QLatin1String(b.name))
            return &b;
    }
    return nullptr;
}

QByteArray cliBenutzung()
{
    QString text = QStringLiteral("Usage: tvd-cli COMMAND FILE [OPTIONS]\n"
                                  "       tvd-cli COMMAND --help      that command's usage\n"
                                  "       tvd-cli --version           the program's version\n"
                                  "\n"
                                  "Commands:\n");
    for (const Befehl &b : befehle()) {
        const QString erste = QStringLiteral("  %1 %2").arg(QLatin1String(b.name), b.aufruf.front());
        // A copy, because takeFirst below removes the line already printed beside the call,
        // leaving the rest for the loop.
        QStringList beschreibung = b.beschreibung;
        // Fewer than 34 characters leaves at least two blanks before the description. "  table
        // FILE [FILTER]" has 21 and is padded with 14 to reach column 35; a longer call, or one of
        // several lines, gets its description underneath. The first case needs a description of at
        // least one line.
        if (b.aufruf.size() == 1 && erste.size() < kSpalte - 1) {
            text += erste.leftJustified(kSpalte) + beschreibung.takeFirst() + u'\n';
        } else {
            text += erste + u'\n';
            for (qsizetype i = 1; i < b.aufruf.size(); ++i)
                text += QStringLiteral("  ") + b.aufruf[i] + u'\n';
        }
        for (const QString &zeile : beschreibung)
            text += QString(kSpalte, u' ') + zeile + u'\n';
    }
    return text.toUtf8() + '\n' + kDateien + '\n' + kGemeinsam + '\n' + kFilter + '\n' + kAusgang;
}

QByteArray befehlsBenutzung(const Befehl &b)
{
    const QString vorspann = QStringLiteral("Usage: tvd-cli ");
    QString text = vorspann + QLatin1String(b.name) + u' ' + b.aufruf.front() + u'\n';
    // Further call lines are indented by the 15 characters of the prefix, so they line up under
    // the command name.
    for (qsizetype i = 1; i < b.aufruf.size(); ++i)
        text += QString(vorspann.size(), u' ') + b.aufruf[i] + u'\n';
    text += u'\n';
    for (const QString &zeile : b.beschreibung)
        text += QStringLiteral("  ") + zeile + u'\n';
    QByteArray benutzung = text.toUtf8();
    // One option stands for its whole group: --locale brings the common options' text and
    // --start-date the filter's. Removing either from its group would drop that text from the
    // command's help.
    if (hatOption(b, "--locale"))
        benutzung += QByteArray("\n") + kGemeinsam;
    if (hatOption(b, "--start-date"))
        benutzung += QByteArray("\n") + kFilter;
    if (b.positionen.contains(QStringLiteral("FILE")) || b.positionen.contains(QStringLiteral("FILE_A")))
        benutzung += QByteArray("\n") + kDateien;
    return benutzung + '\n' + kAusgang;
}

int cliAusfuehren(const QStringList &argumente, QByteArray &aus, QByteArray &fehler)
{
    // Messages reported during the run join the other errors in the same buffer, in the order they
    // occur. Capturing by reference is fine because the callback is used within this call, while
    // fehler is alive.
    return cliAusfuehren(argumente, aus, fehler, [&fehler](const QString &text) { fehler += text.toUtf8(); });
}

int cliAusfuehren(const QStringList &argumente, QByteArray &aus, QByteArray &fehler,
                  const std::function<void(const QString &)> &melden)
{
    const auto ist = [](const QString &arg, std::initializer_list<const char *> namen) {
        return std::any_of(namen.begin(), namen.end(), [&arg](const char *n) { return arg == QLatin1String(n); });
    };
    // Recognised only as the sole argument; with anything after it, --help is looked up as a
    // command name and refused as unknown.
    if (argumente.size() == 1 && ist(argumente[0], {"--help", "-h"})) {
        aus += cliBenutzung();
        return kOk;
    }
    if (argumente.size() == 1 && ist(argumente[0], {"--version"})) {
        aus += "tvd-cli " TVD_VERSION "\n";
        return kOk;
    }
    // Returns the exit code as well as writing the message, so each refusal below is a single
    // return statement.
    const auto benutzungsfehler = [&fehler](const QString &grund) {
        fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(grund)) + cliBenutzung();
        return kFalscheBenutzung;
    };
    if (argumente.isEmpty())
        return benutzungsfehler(QStringLiteral("no command given"));
    const Befehl *befehl = befehlNamens(argumente.front());
    if (!befehl)
        return benutzungsfehler(QStringLiteral("unknown command '%1'").arg(argumente.front()));
    // Tested before the options are parsed, so "stats --help" works without FILE. Only the place
    // directly after the command name counts.
    if (argumente.size() >= 2 && ist(argumente[1], {"--help", "-h"})) {
        aus += befehlsBenutzung(*befehl);
        return kOk;
    }
    Aufruf a;
    // The system's locale is the starting value, handed to the parser together with the empty
    // call.
    QLocale locale = QLocale::system();
    if (const auto grund = aufrufZerlegen(*befehl, argumente.mid(1), a, locale))
        return benutzungsfehler(*grund);

    // Settings every command shares; the values were checked above.
    const QString einheit = a.werte.value(QStringLiteral("--unit"), QStringLiteral("km/h"));
    // An absent option leaves its date empty, which keeps "not given" distinct from a given date.
    std::optional<QDate> startdatum, enddatum;
    if (a.werte.contains(QStringLiteral("--start-date")))
        startdatum = datumLesen(a.werte.value(QStringLiteral("--start-date")));
    if (a.werte.contains(QStringLiteral("--end-date")))
        enddatum = datumLesen(a.werte.value(QStringLiteral("--end-date")));
    // The defaults 1 and 7 span the whole week. toInt would turn text that is no number into 0, so
    // this relies on the earlier check.
    const int starttag = a.werte.value(QStringLiteral("--weekday-from"), QStringLiteral("1")).toInt();
    const int endtag = a.werte.value(QStringLiteral("--weekday-to"), QStringLiteral("7")).toInt();
    // Comes before the session is built, since the session's texts are created in its initialiser.
    spracheInstallieren(a.werte.value(QStringLiteral("--language"), QStringLiteral("DE")));

    // indexOf gives -1 for a command without a positional named FILE, so position() has to accept
    // that value.
    const QString datei = a.position(befehl->positionen.indexOf(QStringLiteral("FILE")));
    // The braces are evaluated from left to right and a is moved first, so whatever is needed from
    // it must be read above; afterwards the options are reached through s.a.
    Sitzung s{std::move(a),
              datei,
              einheit,
              Regional(locale),
              StartfensterTexte::anwenden(einheit),
              Auswertung(Regional(locale)),
              startdatum,
              enddatum,
              starttag,
              endtag};
    Ausgabe o{aus, fehler, melden};
    return befehl->ausfuehren(s, o);
}

}  // namespace tvd
