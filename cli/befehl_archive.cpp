/*
 * Describes the archive command and checks its line before anything is opened. A table gives each
 * action's number of arguments, its required option and its short usage; pruefen looks the first
 * position up there and then tests the option pairs that the table cannot express. The entry
 * returned at the end ties this check and the usage text to archivLauf, which compares the same
 * action names. A new action therefore belongs in the table, in the usage texts and in archivLauf.
 */
#include "befehl.h"

namespace tvd {

namespace {

// What each action needs after it: its positions and its one required option.
struct Aktion {
    const char *name;
    int positionen;
    const char *pflicht;  // an option it cannot do without, or nullptr
    const char *aufruf;
};

// The number counts the arguments after the action's own name. export and copy have no required
// option here because their rules involve two options each; pruefen tests those separately.
constexpr Aktion kAktionen[] = {
    {"init", 0, nullptr, "init"},
    {"add", 1, "--site", "add FILE --site NAME"},
    {"list", 0, nullptr, "list"},
    {"sites", 0, nullptr, "sites"},
    {"show", 1, nullptr, "show ID"},
    {"get", 2, nullptr, "get ID OUT"},
    {"remove", 1, nullptr, "remove ID"},
    {"export", 0, nullptr, "export --csv OUT | --geojson OUT"},
    {"overview", 0, "--pdf", "overview --pdf OUT"},
    {"copy", 0, nullptr, "copy --from DB --to DB"},
};

// Returns the reason for refusing the line, or nullopt when it is good. The count is tested before
// the options, so a missing argument shows the action's usage.
std::optional<QString> pruefen(const Aufruf &a)
{
    if (a.positionen.isEmpty())
        return QStringLiteral("archive needs an action: init, add, list, sites, show, get, remove, export, overview, copy");
    const QString name = a.position(0);
    for (const Aktion &k : kAktionen) {
        if (name != QLatin1String(k.name))
            continue;
        // The action itself is a position too: "get 3 out.bin" has three, which matches 2 + 1.
        // Extra arguments are refused like missing ones.
        if (a.positionen.size() != k.positionen + 1)
            return QStringLiteral("usage: archive %1").arg(QLatin1String(k.aufruf));
        if (k.pflicht && !a.werte.contains(QLatin1String(k.pflicht)))
            return QStringLiteral("archive %1 needs %2").arg(name, QLatin1String(k.pflicht));
        // Equal answers mean both options or neither, and both cases are refused.
        if (name == QLatin1String("export")
            && a.werte.contains(QStringLiteral("--csv")) == a.werte.contains(QStringLiteral("--geojson")))
            return QStringLiteral("archive export needs one of --csv OUT and --geojson OUT");
        if (name == QLatin1String("copy")
            && (!a.werte.contains(QStringLiteral("--from")) || !a.werte.contains(QStringLiteral("--to"))))
            return QStringLiteral("archive copy needs --from DB and --to DB");
        // Tested for whichever action was found; hinzufuegen relies on it when it looks at --lat
        // alone.
        if (a.werte.contains(QStringLiteral("--lat")) != a.werte.contains(QStringLiteral("--lon")))
            return QStringLiteral("--lat and --lon go together");
        return std::nullopt;
    }
    return QStringLiteral("unknown archive action '%1'").arg(name);
}

}  // namespace

// Three position names are declared because get takes the most: the action, the id and the output
// path. --json is the one switch in the list added here; the others expect a value.
Befehl befehlArchive()
{
    return {"archive",
            {QStringLiteral("ACTION [ARGS] [--db DB]"),
             QStringLiteral("  init | add FILE --site NAME [--place P] [--lat X --lon Y] [--allowed A]"),
             QStringLiteral("       [--mode on|stealth] [--note T] [--direction-plus N] [--direction-minus N]"),
             QStringLiteral("  | list [--json] | sites [--json]"),
             QStringLiteral("  | show ID | get ID OUT | remove ID | export --csv OUT | --geojson OUT"),
             QStringLiteral("  | overview [--year Y] --pdf OUT | copy --from DB --to DB")},
            {QStringLiteral("the site library: every deployment with the file's own"),
             QStringLiteral("bytes and its cached summary. DB is a SQLite file or a"),
             QStringLiteral("libpq connection string (host=... dbname=... or a"),
             QStringLiteral("postgresql:// URI; the password from libpq's password file"),
             QStringLiteral("or PGPASSWORD); default the user's own library. A file"),
             QStringLiteral("already in the library adds nothing (exit 0). show prints"),
             QStringLiteral("a deployment's cached summary, get writes its bytes, copy"),
             QStringLiteral("moves a library into an empty one and checks every file")},
            zusammen({gemeinsameOptionen(),
                      {{"--db"}, {"--site"}, {"--place"}, {"--lat"}, {"--lon"}, {"--allowed"}, {"--mode"}, {"--note"},
                       {"--direction-plus"}, {"--direction-minus"}, {"--json", false}, {"--csv"}, {"--geojson"},
                       {"--year"}, {"--pdf"}, {"--from"}, {"--to"}}}),
            {QStringLiteral("ACTION"), QStringLiteral("ARG"), QStringLiteral("ARG")},
            pruefen,
            archivLauf};
}

}  // namespace tvd
