/*
 * Keeps a library of measuring sites and their data files in SQLite or PostgreSQL through Qt SQL.
 * Opening picks the driver from the target's text, refuses a foreign or newer database, brings the
 * schema up step by step and recomputes summaries that are out of date. An added file is
 * fingerprinted with SHA-256, analysed and stored with its bytes, a JSON summary and the figures
 * the lists need. Changing a site or deployment sets its analysis_version to 0, which makes
 * zusammenfassungenErneuern compute it again from the stored bytes. Writes run between beginnen
 * and abschliessen or zuruecknehmen, and failures leave their text in m_fehler.
 */
#include "archiv.h"

#include "auswertung.h"
#include "pruefsumme.h"
#include "standort_json.h"
#include "standortanalyse.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>
#include <QVariant>
#include <algorithm>

namespace tvd {

namespace {

// Where SQLite and PostgreSQL speak differently, and only here.
struct Dialekt {
    const char *schluessel;  // an id the database counts up
    const char *bytes;       // a column of raw bytes
    const char *beginnen;    // a transaction that takes the write lock at once
    const char *tabellen;    // the names of the tables the library sees
    // After rows were inserted with their own ids: the counter of table %1
    // goes on after them (SQLite's does by itself).
    const char *zaehlerNachziehen;
    bool eindeutigVerletzt(const QSqlError &f) const
    {
        const QString code = f.nativeErrorCode();
        // SQLite: SQLITE_CONSTRAINT_UNIQUE (2067) or its primary code 19;
        // PostgreSQL: SQLSTATE 23505.
        return code == QLatin1String("2067") || code == QLatin1String("19") || code == QLatin1String("1555")
               || code == QLatin1String("23505");
    }
};

// SQLite takes the lock at BEGIN IMMEDIATE, so that two programs adding at
// once wait for each other (busy timeout) instead of one failing when it
// upgrades a read lock.
// A server's library lives in the connection's current schema (search_path).
constexpr Dialekt kSqlite{"INTEGER PRIMARY KEY", "BLOB", "BEGIN IMMEDIATE",
                          "SELECT name FROM sqlite_master WHERE type = 'table'", nullptr};
// The setval statement is given false as its last argument, so the next id is exactly the number
// set: with a highest id of 7 the next row gets 8, and an empty table starts at 1.
constexpr Dialekt kPostgres{"BIGSERIAL PRIMARY KEY", "BYTEA", "BEGIN",
                            "SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema()",
                            "SELECT setval(pg_get_serial_sequence('%1', 'id'), (SELECT COALESCE(MAX(id), 0) + 1 FROM %1), false)"};

const Dialekt &dialekt(bool postgres)
{
    return postgres ? kPostgres : kSqlite;
}

// Qt keeps connections in one register for the whole process, and adding a name a second time
// replaces the connection that had it. The counter therefore gives each library opened its own
// name. Relaxed order is enough, as nothing but the number itself has to be unique between
// threads.
QString verbindungsname()
{
    static QAtomicInteger<int> zaehler;
    return QStringLiteral("tvd_archiv_%1").arg(zaehler.fetchAndAddRelaxed(1));
}

// The schema's steps: step n brings version n − 1 to n.
QStringList schritt(int version, const Dialekt &d)
{
    // A library that has passed a step does not run it again, so changing the text of an existing
    // case leaves older libraries without the change. A change to the tables needs a new case and
    // a higher kSchemaversion, up to which oeffnen migrates.
    switch (version) {
    case 1:
        return {
            QStringLiteral("CREATE TABLE tvd_schema (version INTEGER NOT NULL)"),
            QStringLiteral("INSERT INTO tvd_schema (version) VALUES (0)"),
            QStringLiteral("CREATE TABLE tvd_sites (id %1, name TEXT NOT NULL, place TEXT NOT NULL DEFAULT '', "
                           "latitude DOUBLE PRECISION, longitude DOUBLE PRECISION, allowed BIGINT, "
                           "direction_plus TEXT NOT NULL DEFAULT '', direction_minus TEXT NOT NULL DEFAULT '', "
                           "note TEXT NOT NULL DEFAULT '')")
                .arg(QLatin1String(d.schluessel)),
            QStringLiteral("CREATE TABLE tvd_deployments (id %1, site_id BIGINT NOT NULL REFERENCES tvd_sites(id), "
                           "mode TEXT NOT NULL, file_name TEXT NOT NULL, sha256 TEXT NOT NULL UNIQUE, "
                           "first_record TEXT, last_record TEXT, record_count BIGINT NOT NULL, added TEXT NOT NULL, "
                           "note TEXT NOT NULL DEFAULT '', summary TEXT, analysis_version INTEGER NOT NULL DEFAULT 0)")
                .arg(QLatin1String(d.schluessel)),
            // One site per street and place: two programs adding to a new
            // site at once make one.
            QStringLiteral("CREATE UNIQUE INDEX tvd_sites_name_place ON tvd_sites (name, place)"),
            // The bytes apart, so that no list ever reads them.
            QStringLiteral("CREATE TABLE tvd_deployment_files (deployment_id BIGINT PRIMARY KEY "
                           "REFERENCES tvd_deployments(id) ON DELETE CASCADE, bytes %1 NOT NULL)")
                .arg(QLatin1String(d.bytes)),
        };
    case 2:
        // The list's figures beside the summary, so that a list of a thousand
        // deployments reads numbers, not JSON.
        return {
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN v85 DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN above_share DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN above10_share DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN net_effect DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN v85_plus DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN v85_minus DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN above_plus DOUBLE PRECISION"),
            QStringLiteral("ALTER TABLE tvd_deployments ADD COLUMN above_minus DOUBLE PRECISION"),
            QStringLiteral("CREATE INDEX tvd_deployments_site ON tvd_deployments (site_id)"),
            // Figures computed before the columns existed are computed again.
            QStringLiteral("UPDATE tvd_deployments SET analysis_version = 0"),
        };
    default:
        return {};
    }
}

// einsatzLesen reads these columns by position, from id at 0 to above_minus at 17. A column added
// or moved here must be added or moved there as well, or values land in the wrong fields without
// an error.
const QString kEinsatzspalten = QStringLiteral(
    "id, site_id, mode, file_name, sha256, first_record, last_record, record_count, added, note, "
    "v85, above_share, above10_share, net_effect, v85_plus, v85_minus, above_plus, above_minus");

QString momentText(const std::optional<int64_t> &minuten)
{
    return minuten ? isoMoment(*minuten) : QString();
}

// The way back from momentText, in minutes since 1970. An empty text, which is what a deployment
// without records has stored, does not parse and gives nullopt just as NULL does.
std::optional<int64_t> momentLesen(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    const QDateTime t = QDateTime::fromString(v.toString(), QStringLiteral("yyyy-MM-ddTHH:mm"));
    if (!t.isValid())
        return std::nullopt;
    // Date and clock time are taken over as UTC, so that the computer's time zone and summer time
    // do not shift them: 1970-01-01T01:30 becomes 5400 seconds and so minute 90 everywhere.
    const QDateTime utc(t.date(), t.time(), Qt::UTC);
    return utc.toSecsSinceEpoch() / 60;
}

std::optional<double> zahl(const QVariant &v)
{
    // Without this test a NULL would be read as 0, and a figure that could not be computed would
    // look like a measured zero.
    if (v.isNull())
        return std::nullopt;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// A missing value becomes a null of the column's type, which the driver stores as NULL and zahl
// reads back as nullopt.
QVariant wert(const std::optional<double> &d)
{
    return d ? QVariant(*d) : QVariant(QMetaType(QMetaType::Double));
}

QVariant wert(const std::optional<int64_t> &d)
{
    return d ? QVariant(static_cast<qlonglong>(*d)) : QVariant(QMetaType(QMetaType::LongLong));
}

// Qt binds a null QString as SQL NULL, which the NOT NULL text columns refuse and which no "="
// comparison matches. It is therefore turned into an empty text that is not null.
QVariant text(const QString &t)
{
    return t.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(t);
}

// Expects a query over kEinsatzspalten standing on a row. A mode text that einsatzmodusLesen does
// not know counts as Anzeige.
Einsatz einsatzLesen(const QSqlQuery &q)
{
    Einsatz e;
    e.id = q.value(0).toLongLong();
    e.messstelle = q.value(1).toLongLong();
    e.modus = einsatzmodusLesen(q.value(2).toString()).value_or(Einsatzmodus::Anzeige);
    e.dateiname = q.value(3).toString();
    e.sha256 = q.value(4).toString().toLatin1();
    e.erster = momentLesen(q.value(5));
    e.letzter = momentLesen(q.value(6));
    e.anzahl = q.value(7).toLongLong();
    e.hinzugefuegt = QDateTime::fromString(q.value(8).toString(), Qt::ISODate);
    e.notiz = q.value(9).toString();
    Einsatzkennwerte &k = e.kennwerte;
    k.v85 = zahl(q.value(10));
    k.ueberA = zahl(q.value(11));
    k.ueberA10 = zahl(q.value(12));
    k.netto = zahl(q.value(13));
    k.v85Plus = zahl(q.value(14));
    k.v85Minus = zahl(q.value(15));
    k.ueberPlus = zahl(q.value(16));
    k.ueberMinus = zahl(q.value(17));
    return e;
}

// messstelleLesen takes these by position, 0 to 8, so the two change together.
const QString kStellenspalten =
    QStringLiteral("id, name, place, latitude, longitude, allowed, direction_plus, direction_minus, note");

Messstelle messstelleLesen(const QSqlQuery &q)
{
    Messstelle m;
    m.id = q.value(0).toLongLong();
    m.name = q.value(1).toString();
    m.ort = q.value(2).toString();
    m.breite = zahl(q.value(3));
    m.laenge = zahl(q.value(4));
    // toLongLong gives 0 for NULL, so a site without an allowed speed has to be told apart here,
    // before the conversion.
    if (!q.value(5).isNull())
        m.erlaubt = q.value(5).toLongLong();
    m.richtungPlus = q.value(6).toString();
    m.richtungMinus = q.value(7).toString();
    m.notiz = q.value(8).toString();
    return m;
}

// A libpq URI in the keyword form Qt's driver passes on: postgresql://user@host:port/db?k=v.
QString uriAlsSchluessel(const QString &uri)
{
    // A URI with user messung, host db, port 5432 and path /tvd becomes host='db' port='5432'
    // user='messung' dbname='tvd'. Parts that are missing are left out rather than passed on
    // empty, so that libpq's own defaults apply to them. Parameters after the question mark follow
    // as further keywords.
    const QUrl u(uri);
    QStringList teile;
    const auto teil = [&teile](const char *name, const QString &w) {
        if (w.isEmpty())
            return;
        QString v = w;
        // Backslashes are doubled first and quotes escaped second. The other way round, the
        // backslash just put before a quote would be doubled too, and the quote would end the
        // value early.
        v.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
        teile << QStringLiteral("%1='%2'").arg(QLatin1String(name), v);
    };
    teil("host", u.host());
    if (u.port() > 0)
        teil("port", QString::number(u.port()));
    teil("user", u.userName());
    teil("password", u.password());
    // The path begins with a slash that is not part of the database name; mid(1) drops it and
    // leaves nothing where the URI has no path.
    teil("dbname", u.path().mid(1));
    for (const auto &[k, v] : QUrlQuery(u).queryItems(QUrl::FullyDecoded))
        teil(k.toUtf8().constData(), v);
    return teile.join(QLatin1Char(' '));
}

}  // namespace

// These words are what the mode column holds, and einsatzmodusLesen turns them back. Changing one
// here would make stored rows unreadable to it.
QString einsatzmodusText(Einsatzmodus m)
{
    return m == Einsatzmodus::Verdeckt ? QStringLiteral("stealth") : QStringLiteral("on");
}

std::optional<Einsatzmodus> einsatzmodusLesen(const QString &text)
{
    if (text == QLatin1String("on"))
        return Einsatzmodus::Anzeige;
    if (text == QLatin1String("stealth"))
        return Einsatzmodus::Verdeckt;
    return std::nullopt;
}

// Analyses a file wholly in memory, without touching the database, so that einsatzHinzufuegen can
// call it before it opens a transaction. The site's speed, names and directions, the mode and the
// note all enter the result, which is why a change to one of them makes a stored summary out of
// date. Gives nullopt for bytes that do not unpack as Gelesen.
std::optional<Einsatzauswertung> einsatzAuswerten(const QByteArray &bytes, const QString &dateiname,
                                                  const QByteArray &sha256, const Messstelle &m, Einsatzmodus modus,
                                                  const QString &notiz)
{
    Auswertung a;
    if (a.bytesEntpacken(bytes, dateiname).status != Entpackbericht::Status::Gelesen)
        return std::nullopt;
    // The table has to be loaded before its rows are handed to the analysis below.
    a.tabelleLaden();
    Analyseoptionen optionen;
    optionen.erlaubt = m.erlaubt.value_or(0);
    const Standortanalyse s =
        standortAnalysieren(a.tabelle().zeilen(), optionen, a.tabelle().dekodiert(), a.laeufe());
    Standortquelle quelle;
    quelle.datei = dateiname;
    quelle.sha256 = sha256;
    quelle.version = QStringLiteral(TVD_VERSION);
    // The place is appended only where there is one: name Hauptstraße and place Musterdorf give
    // "Hauptstraße, Musterdorf", an empty place gives "Hauptstraße" without a trailing comma.
    quelle.standort.ort = m.ort.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.ort;
    quelle.standort.richtungPlus = m.richtungPlus;
    quelle.standort.richtungMinus = m.richtungMinus;
    quelle.standort.modus =
        modus == Einsatzmodus::Verdeckt ? Standortangaben::Modus::Verdeckt : Standortangaben::Modus::Anzeige;
    quelle.standort.notiz = notiz;
    Einsatzauswertung e;
    e.json = standortJson(s, quelle);
    e.erster = s.von;
    e.letzter = s.bis;
    e.anzahl = s.anzahl;
    // The analysis keeps whole hundredths and the library stores plain decimals: 5730 becomes
    // 57.3. Where there are no percentiles the figure stays empty and ends up as NULL.
    const auto v85 = [](const Geschwindigkeiten &g) -> std::optional<double> {
        return g.perzentileHundertstel ? std::optional<double>((*g.perzentileHundertstel)[2] / 100.0) : std::nullopt;
    };
    // Shares come in tenths, so 124 becomes 12.4. Index 0 fills ueberA and index 1 ueberA10; a
    // share that was not computed stays empty.
    const auto anteil = [](const Geschwindigkeiten &g, size_t i) -> std::optional<double> {
        const auto &z = g.ueberschreitung[i].anteilZehntel;
        return z ? std::optional<double>(*z / 10.0) : std::nullopt;
    };
    Einsatzkennwerte &k = e.kennwerte;
    k.v85 = v85(s.alle);
    k.ueberA = anteil(s.alle, 0);
    k.ueberA10 = anteil(s.alle, 1);
    if (s.wirkung.nettoreduktion)
        k.netto = s.wirkung.nettoreduktion->wertZehntel / 10.0;
    // Without a split by direction the four figures per direction stay empty. Entry 0 is the plus
    // direction and entry 1 the minus direction.
    if (s.jeRichtung) {
        k.v85Plus = v85((*s.jeRichtung)[0]);
        k.v85Minus = v85((*s.jeRichtung)[1]);
        k.ueberPlus = anteil((*s.jeRichtung)[0], 0);
        k.ueberMinus = anteil((*s.jeRichtung)[1], 0);
    }
    return e;
}

QString Archiv::standardziel()
{
    // The desktop program's own data folder, whichever program asks.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return basis + QStringLiteral("/Vardexon/TVD/archiv.sqlite");
}

// Decides from the text alone, without looking at the disk or the network, whether a target is a
// server or a file. Both ways of opening choose the driver by it.
bool Archiv::istServer(const QString &ziel)
{
    if (ziel.startsWith(QLatin1String("postgresql://")) || ziel.startsWith(QLatin1String("postgres://")))
        return true;
    // keyword=value pairs: the first word holds "=" and names a keyword.
    const QString erstes = ziel.trimmed().section(QLatin1Char(' '), 0, 0);
    const qsizetype gleich = erstes.indexOf(QLatin1Char('='));
    if (gleich <= 0)
        return false;
    // "host=db dbname=tvd" has the first word "host=db" and the keyword "host", so it is a server.
    // A path such as "/daten/a=b.sqlite" has slashes before its "=" and stays a file.
    for (const QChar c : erstes.left(gleich)) {
        if (!(c.isLetterOrNumber() || c == QLatin1Char('_')))
            return false;
    }
    return true;
}

// The connection's name is kept apart from the handle because the destructor needs it after the
// handle has been given up.
Archiv::Archiv(QSqlDatabase db, QString ziel, bool postgres)
    : m_db(std::move(db)), m_verbindung(m_db.connectionName()), m_ziel(std::move(ziel)), m_postgres(postgres)
{
}

Archiv::~Archiv()
{
    // Qt wants no handle to a connection left when it is removed, so the member is replaced by an
    // empty one first. Queries made from it must be gone by then too.
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_verbindung);
}

std::unique_ptr<Archiv> Archiv::oeffnen(const QString &ziel, QString &fehler, const QString &passwort)
{
    std::unique_ptr<Archiv> a;
    {
        // This block ends the local handle db before the later checks. If one of them fails, the
        // Archiv destructor removes the connection, and a handle still living here would keep it
        // in use. The early returns inside the block drop the handle themselves before they remove
        // the name.
        const bool postgres = istServer(ziel);
        const QString name = verbindungsname();
        QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
        if (!db.isValid()) {
            fehler = QStringLiteral("the Qt SQL driver for %1 is missing")
                         .arg(postgres ? QStringLiteral("PostgreSQL") : QStringLiteral("SQLite"));
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return nullptr;
        }
        if (postgres) {
            db.setConnectOptions(ziel.startsWith(QLatin1String("postgres")) ? uriAlsSchluessel(ziel) : ziel);
            if (!passwort.isEmpty())
                db.setPassword(passwort);
        } else {
            const QFileInfo datei(ziel);
            if (datei.exists() && !datei.isFile()) {
                fehler = QStringLiteral("%1 is not a file").arg(ziel);
                db = QSqlDatabase();
                QSqlDatabase::removeDatabase(name);
                return nullptr;
            }
            // SQLite creates a missing file but not a missing folder, so the folder is made first.
            QDir().mkpath(datei.absolutePath());
            db.setDatabaseName(ziel);
            // Two programs on one library wait for each other's changes.
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000"));
        }
        if (!db.open()) {
            fehler = db.lastError().text();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return nullptr;
        }
        a.reset(new Archiv(db, ziel, postgres));
    }
    if (!a->m_postgres) {
        // A file that is no SQLite database fails here, before anything is written.
        {
            // SQLite reads a file's content at the first query and not when it is opened, so
            // open() succeeds on a file of another kind and this harmless count brings the error
            // out. The inner block ends the query before a failure destroys the connection.
            QSqlQuery q(a->m_db);
            if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master"))) {
                fehler = QStringLiteral("%1 is not a library of this program: %2").arg(ziel, q.lastError().text());
                return nullptr;
            }
        }
        // Another program's file or a newer library is left as it is, its
        // journal mode included.
        if (!a->annehmbar()) {
            fehler = a->m_fehler;
            return nullptr;
        }
        // The foreign key setting belongs to the connection and has to be made at each opening,
        // whereas WAL is remembered in the file. Neither can be changed inside a transaction, so
        // both come before the migration.
        for (const char *pragma : {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL"}) {
            if (!a->ausfuehren(QString::fromLatin1(pragma))) {
                fehler = a->m_fehler;
                return nullptr;
            }
        }
    }
    if (!a->migrieren(kSchemaversion)) {
        fehler = a->m_fehler;
        return nullptr;
    }
    // Runs after the migration because it writes the columns that step 2 adds. Where no summary is
    // out of date this costs a single query.
    if (!a->zusammenfassungenErneuern()) {
        fehler = a->m_fehler;
        return nullptr;
    }
    return a;
}

std::unique_ptr<Archiv> Archiv::oeffnenBisVersion(const QString &ziel, int bis, QString &fehler)
{
    // Opens at the newest version first only if it already is there; a new
    // library is built to bis and no further.
    const bool postgres = istServer(ziel);
    const QString name = verbindungsname();
    QSqlDatabase db = QSqlDatabase::addDatabase(postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (postgres)
        db.setConnectOptions(ziel);
    else
        db.setDatabaseName(ziel);
    if (!db.open()) {
        fehler = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        return nullptr;
    }
    std::unique_ptr<Archiv> a(new Archiv(db, ziel, postgres));
    if (!a->migrieren(bis)) {
        fehler = a->m_fehler;
        return nullptr;
    }
    return a;
}

// For statements without bound values; texts from the user go through prepare instead. Success
// does not clear m_fehler, so its text means something only right after a failure.
bool Archiv::ausfuehren(const QString &sql)
{
    QSqlQuery q(m_db);
    if (!q.exec(sql)) {
        m_fehler = q.lastError().text();
        return false;
    }
    return true;
}

// Transactions do not nest in SQLite. A method that begins one must not be called while another is
// open, which is why messstelleSpeichern and einsatzAendern commit before they have the summaries
// renewed.
bool Archiv::beginnen()
{
    return ausfuehren(QString::fromLatin1(dialekt(m_postgres).beginnen));
}

// A COMMIT that fails may leave the transaction open, so it is rolled back here, and the reason
// reported is that of the COMMIT.
bool Archiv::abschliessen()
{
    if (ausfuehren(QStringLiteral("COMMIT")))
        return true;
    const QString grund = m_fehler;
    zuruecknehmen();
    m_fehler = grund;
    return false;
}

// The result is ignored on purpose: callers may come here after abschliessen has already rolled
// back, and then there is nothing left to undo. m_fehler is left as it stands, so the cause of the
// failure outlives the rollback.
void Archiv::zuruecknehmen()
{
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("ROLLBACK"));
}

// Gives 0 when the table cannot be read. Callers look for tvd_schema in tabellen() first, since in
// PostgreSQL a failed query makes the rest of the transaction unusable.
int Archiv::schemaversion() const
{
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT version FROM tvd_schema")) || !q.next())
        return 0;
    return q.value(0).toInt();
}

QStringList Archiv::tabellen()
{
    QStringList namen;
    QSqlQuery q(m_db);
    if (q.exec(QString::fromLatin1(dialekt(m_postgres).tabellen))) {
        while (q.next())
            namen << q.value(0).toString();
    }
    return namen;
}

// Reads without writing, so that a refused database stays as it was. An empty file passes as a new
// library of version 0, and an older version passes too, since migrieren brings it up.
bool Archiv::annehmbar()
{
    const QStringList tabellen = this->tabellen();
    const bool unsere = tabellen.contains(QStringLiteral("tvd_schema"));
    if (!unsere) {
        // SQLite: a file with tables is another program's. A server database
        // may hold other tables, but never ours without the schema table.
        const bool fremd = m_postgres ? (tabellen.contains(QStringLiteral("tvd_sites"))
                                         || tabellen.contains(QStringLiteral("tvd_deployments")))
                                      : !tabellen.isEmpty();
        if (fremd) {
            m_fehler = QStringLiteral("%1 holds another program's data, not a library of this program").arg(m_ziel);
            return false;
        }
    }
    const int version = unsere ? schemaversion() : 0;
    if (version > kSchemaversion) {
        m_fehler = QStringLiteral("the library %1 was written by a newer version of this program (schema %2, this "
                                  "program knows %3)")
                       .arg(m_ziel)
                       .arg(version)
                       .arg(kSchemaversion);
        return false;
    }
    return true;
}

// Each step is a transaction of its own together with its new version number. Table changes roll
// back in both databases, so a failed step leaves the library at the last version it reached. A
// library already at bis or beyond is left alone; there is no way down.
bool Archiv::migrieren(int bis)
{
    if (!annehmbar())
        return false;
    int version = tabellen().contains(QStringLiteral("tvd_schema")) ? schemaversion() : 0;
    while (version < bis) {
        if (!beginnen())
            return false;
        // Another program may have taken the step meanwhile.
        const int jetzt = this->tabellen().contains(QStringLiteral("tvd_schema")) ? schemaversion() : 0;
        // If both programs saw version 0 and the other finished step 1 while this one waited for
        // the lock, jetzt is 1: the empty transaction is dropped and the loop goes on with step 2
        // instead of creating the tables twice.
        if (jetzt > version) {
            zuruecknehmen();
            version = jetzt;
            continue;
        }
        for (const QString &sql : schritt(version + 1, dialekt(m_postgres))) {
            if (!ausfuehren(sql)) {
                const QString grund = m_fehler;
                zuruecknehmen();
                m_fehler = QStringLiteral("the library could not be brought to schema %1: %2").arg(version + 1).arg(grund);
                return false;
            }
        }
        // Step 1 inserts the row with version 0 itself, so there is a row to update from the first
        // step on.
        if (!ausfuehren(QStringLiteral("UPDATE tvd_schema SET version = %1").arg(version + 1)) || !abschliessen()) {
            zuruecknehmen();
            return false;
        }
        ++version;
    }
    return true;
}

// The INSERT hands back the new id in the same statement, which works alike in both databases and
// also when the id was given by the caller. The values must stand in the order of the question
// marks.
std::optional<int64_t> Archiv::einfuegen(const QString &sql, const std::vector<QVariant> &werte)
{
    QSqlQuery q(m_db);
    q.prepare(sql + QStringLiteral(" RETURNING id"));
    for (const QVariant &w : werte)
        q.addBindValue(w);
    if (!q.exec() || !q.next()) {
        m_fehler = q.lastError().text();
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

// With mitId the site keeps its own id, as kopieren needs it; otherwise the database counts one
// up. The id then goes first in the column list, the question marks and the values, so that the
// other eight keep their places.
std::optional<int64_t> Archiv::stelleEinfuegen(const Messstelle &m, bool mitId)
{
    std::vector<QVariant> werte = {text(m.name),    text(m.ort),          wert(m.breite),        wert(m.laenge),
                                   wert(m.erlaubt), text(m.richtungPlus), text(m.richtungMinus), text(m.notiz)};
    if (mitId)
        werte.insert(werte.begin(), QVariant(static_cast<qlonglong>(m.id)));
    return einfuegen(QStringLiteral("INSERT INTO tvd_sites (%1name, place, latitude, longitude, allowed, direction_plus, "
                                    "direction_minus, note) VALUES (%2?, ?, ?, ?, ?, ?, ?, ?)")
                         .arg(mitId ? QStringLiteral("id, ") : QString(), mitId ? QStringLiteral("?, ") : QString()),
                     werte);
}

// Writes two rows, the deployment and its bytes, and opens no transaction itself: the caller must
// have one open and roll it back on nullopt, or a deployment without its file could remain. The
// row is stamped with kAnalyseversion, so json and the figures in e must come from the current
// analysis; zusammenfassungenErneuern passes over such a row.
std::optional<int64_t> Archiv::einsatzEinfuegen(const Einsatz &e, const QByteArray &json, const QByteArray &bytes,
                                                bool mitId)
{
    const Einsatzkennwerte &k = e.kennwerte;
    // Nineteen values in the order of the columns named below. The time of adding is stored in UTC
    // whatever zone it came in.
    std::vector<QVariant> werte = {
        QVariant(static_cast<qlonglong>(e.messstelle)), QVariant(einsatzmodusText(e.modus)), text(e.dateiname),
        QVariant(QString::fromLatin1(e.sha256)), text(momentText(e.erster)), text(momentText(e.letzter)),
        QVariant(static_cast<qlonglong>(e.anzahl)), QVariant(e.hinzugefuegt.toUTC().toString(Qt::ISODate)),
        text(e.notiz), QVariant(QString::fromUtf8(json)), QVariant(kAnalyseversion), wert(k.v85), wert(k.ueberA),
        wert(k.ueberA10), wert(k.netto), wert(k.v85Plus), wert(k.v85Minus), wert(k.ueberPlus), wert(k.ueberMinus)};
    if (mitId)
        werte.insert(werte.begin(), QVariant(static_cast<qlonglong>(e.id)));
    const std::optional<int64_t> id = einfuegen(
        QStringLiteral("INSERT INTO tvd_deployments (%1site_id, mode, file_name, sha256, first_record, last_record, "
                       "record_count, added, note, summary, analysis_version, v85, above_share, above10_share, "
                       "net_effect, v85_plus, v85_minus, above_plus, above_minus) "
                       "VALUES (%2?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .arg(mitId ? QStringLiteral("id, ") : QString(), mitId ? QStringLiteral("?, ") : QString()),
        werte);
    if (!id)
        return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("INSERT INTO tvd_deployment_files (deployment_id, bytes) VALUES (?, ?)"));
    q.addBindValue(static_cast<qlonglong>(*id));
    q.addBindValue(bytes);
    if (!q.exec()) {
        m_fehler = q.lastError().text();
        return std::nullopt;
    }
    return id;
}

// An empty search text gives every site. A failed query gives an empty list as well, with its
// reason in m_fehler.
std::vector<Messstelle> Archiv::messstellen(const QString &suche)
{
    std::vector<Messstelle> alle;
    QSqlQuery q(m_db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM tvd_sites").arg(kStellenspalten))) {
        m_fehler = q.lastError().text();
        return alle;
    }
    while (q.next()) {
        Messstelle m = messstelleLesen(q);
        // Filtered here: SQLite's lower() knows no umlauts.
        if (suche.isEmpty() || m.name.contains(suche, Qt::CaseInsensitive) || m.ort.contains(suche, Qt::CaseInsensitive)
            || m.notiz.contains(suche, Qt::CaseInsensitive))
            alle.push_back(std::move(m));
    }
    // By name in the order of the user's language, then by place, and by id where name and place
    // are the same.
    std::sort(alle.begin(), alle.end(), [](const Messstelle &a, const Messstelle &b) {
        const int n = QString::localeAwareCompare(a.name, b.name);
        return n != 0 ? n < 0 : (a.ort != b.ort ? QString::localeAwareCompare(a.ort, b.ort) < 0 : a.id < b.id);
    });
    return alle;
}

// The shared lookup by id. The query returned already stands on its row, so callers read values
// without calling next(). An id that is not there is a failure with the text fehlt, in which %1
// becomes the id.
std::optional<QSqlQuery> Archiv::zeile(const QString &sql, int64_t id, const QString &fehlt)
{
    QSqlQuery q(m_db);
    q.prepare(sql);
    q.addBindValue(static_cast<qlonglong>(id));
    if (!q.exec()) {
        m_fehler = q.lastError().text();
        return std::nullopt;
    }
    if (!q.next()) {
        m_fehler = fehlt.arg(id);
        return std::nullopt;
    }
    return q;
}

std::optional<Messstelle> Archiv::messstelle(int64_t id)
{
    const auto q = zeile(QStringLiteral("SELECT %1 FROM tvd_sites WHERE id = ?").arg(kStellenspalten), id,
                         QStringLiteral("no site %1"));
    return q ? std::optional<Messstelle>(messstelleLesen(*q)) : std::nullopt;
}

// Matches name and place exactly, upper and lower case included; the unique index on the two
// allows one such site at most. A null place is looked up as the empty text under which it was
// stored.
std::optional<Messstelle> Archiv::messstelleFinden(const QString &name, const QString &ort)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT %1 FROM tvd_sites WHERE name = ? AND place = ? ORDER BY id").arg(kStellenspalten));
    q.addBindValue(text(name));
    q.addBindValue(text(ort));
    if (!q.exec() || !q.next())
        return std::nullopt;
    return messstelleLesen(q);
}

// An id of 0 makes a new site, another id changes the site that has it and fails if there is none.
// A second site with the same name and place is refused by the unique index, and the transaction
// is rolled back.
std::optional<int64_t> Archiv::messstelleSpeichern(const Messstelle &m)
{
    if (m.name.trimmed().isEmpty()) {
        m_fehler = QStringLiteral("a site needs a name");
        return std::nullopt;
    }
    std::optional<Messstelle> alt;
    if (m.id != 0) {
        alt = messstelle(m.id);
        if (!alt)
            return std::nullopt;
    }
    if (!beginnen())
        return std::nullopt;
    std::optional<int64_t> id;
    if (m.id == 0) {
        id = stelleEinfuegen(m, false);
    } else {
        const std::vector<QVariant> werte = {text(m.name),    text(m.ort),          wert(m.breite),
                                             wert(m.laenge),  wert(m.erlaubt),      text(m.richtungPlus),
                                             text(m.richtungMinus), text(m.notiz)};
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("UPDATE tvd_sites SET name = ?, place = ?, latitude = ?, longitude = ?, allowed = ?, "
                                 "direction_plus = ?, direction_minus = ?, note = ? WHERE id = ?"));
        for (const QVariant &w : werte)
            q.addBindValue(w);
        q.addBindValue(static_cast<qlonglong>(m.id));
        if (q.exec())
            id = m.id;
        else
            m_fehler = q.lastError().text();
        // The summaries carry the site's details: they are computed again.
        if (id && !ausfuehren(QStringLiteral("UPDATE tvd_deployments SET analysis_version = 0 WHERE site_id = %1").arg(m.id)))
            id.reset();
    }
    // The site's new details and the marks on its deployments are committed together, so no
    // summary with old details can pass as current.
    if (!id || !abschliessen()) {
        zuruecknehmen();
        return std::nullopt;
    }
    // This comes after the commit: if it fails, nullopt is returned although the site is already
    // changed. The deployments left keep version 0 and are taken up again at the next renewal.
    if (m.id != 0 && !zusammenfassungenErneuern())
        return std::nullopt;
    return id;
}

// Finds or makes. A site that exists already is returned by its id as it is, and the other details
// in m are not written to it.
std::optional<int64_t> Archiv::messstelleAnlegen(const Messstelle &m)
{
    if (const std::optional<Messstelle> da = messstelleFinden(m.name, m.ort))
        return da->id;
    Messstelle neu = m;
    neu.id = 0;
    if (const std::optional<int64_t> id = messstelleSpeichern(neu))
        return id;
    // Made by another program a moment ago.
    if (const std::optional<Messstelle> da = messstelleFinden(m.name, m.ort))
        return da->id;
    return std::nullopt;
}

// The order follows the references: the files are found through the deployments and so go first,
// and the site goes last because deployments refer to it without a cascade. An id that does not
// exist deletes nothing and still counts as success.
bool Archiv::messstelleEntfernen(int64_t id)
{
    if (!beginnen())
        return false;
    const QString n = QString::number(id);
    // The files go with their deployments (ON DELETE CASCADE), said here too
    // for a SQLite file opened without foreign keys.
    if (!ausfuehren(QStringLiteral("DELETE FROM tvd_deployment_files WHERE deployment_id IN "
                                   "(SELECT id FROM tvd_deployments WHERE site_id = %1)")
                        .arg(n))
        || !ausfuehren(QStringLiteral("DELETE FROM tvd_deployments WHERE site_id = %1").arg(n))
        || !ausfuehren(QStringLiteral("DELETE FROM tvd_sites WHERE id = %1").arg(n))) {
        zuruecknehmen();
        return false;
    }
    return abschliessen();
}

// Computes everything derived from the file again, the record times and count included, and stamps
// the current version. It begins no transaction; zusammenfassungenErneuern holds one around it. A
// file that cannot be analysed leaves the row unchanged.
bool Archiv::zusammenfassungSchreiben(int64_t einsatz, const Messstelle &m, const Einsatz &e, const QByteArray &bytes)
{
    const std::optional<Einsatzauswertung> a = einsatzAuswerten(bytes, e.dateiname, e.sha256, m, e.modus, e.notiz);
    if (!a) {
        m_fehler = QStringLiteral("deployment %1 holds no valid data file").arg(einsatz);
        return false;
    }
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE tvd_deployments SET summary = ?, analysis_version = ?, first_record = ?, "
                             "last_record = ?, record_count = ?, v85 = ?, above_share = ?, above10_share = ?, "
                             "net_effect = ?, v85_plus = ?, v85_minus = ?, above_plus = ?, above_minus = ? WHERE id = ?"));
    const Einsatzkennwerte &k = a->kennwerte;
    // The order is that of the question marks above, with the id last for the WHERE.
    for (const QVariant &w : {QVariant(QString::fromUtf8(a->json)), QVariant(kAnalyseversion),
                              text(momentText(a->erster)), text(momentText(a->letzter)),
                              QVariant(static_cast<qlonglong>(a->anzahl)), wert(k.v85), wert(k.ueberA),
                              wert(k.ueberA10), wert(k.netto), wert(k.v85Plus), wert(k.v85Minus), wert(k.ueberPlus),
                              wert(k.ueberMinus), QVariant(static_cast<qlonglong>(einsatz))})
        q.addBindValue(w);
    if (!q.exec()) {
        m_fehler = q.lastError().text();
        return false;
    }
    return true;
}

// The same bytes are stored once in the whole library. If they are already there, the id of that
// deployment comes back with false, even when it belongs to another site, and modus and notiz are
// not applied to it. True goes with a newly added deployment.
std::optional<Archiv::Hinzugefuegt> Archiv::einsatzHinzufuegen(int64_t messstelle, const QByteArray &bytes,
                                                               const QString &dateiname, Einsatzmodus modus,
                                                               const QString &notiz)
{
    const std::optional<Messstelle> m = this->messstelle(messstelle);
    if (!m)
        return std::nullopt;
    // The fingerprint is kept as lower-case hex text. einsatzFinden and kopieren form it the same
    // way and compare it as text, so the three must stay alike.
    const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    // Asked up to three times: before the analysis to spare the work, inside the transaction
    // because the file may have been added during the analysis, and after a failure to see whether
    // another program was faster.
    const auto vorhanden = [&]() -> std::optional<int64_t> {
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT id FROM tvd_deployments WHERE sha256 = ?"));
        q.addBindValue(QString::fromLatin1(sha));
        if (q.exec() && q.next())
            return q.value(0).toLongLong();
        return std::nullopt;
    };
    if (const auto id = vorhanden())
        return Hinzugefuegt{*id, false};
    // The analysis before the transaction: a large file holds no lock meanwhile.
    const QString name = QFileInfo(dateiname).fileName();
    const std::optional<Einsatzauswertung> a = einsatzAuswerten(bytes, name, sha, *m, modus, notiz);
    if (!a) {
        m_fehler = QStringLiteral("%1 is not a valid data file").arg(name);
        return std::nullopt;
    }
    if (!beginnen())
        return std::nullopt;
    if (const auto id = vorhanden()) {
        zuruecknehmen();
        return Hinzugefuegt{*id, false};
    }
    Einsatz e;
    e.messstelle = messstelle;
    e.modus = modus;
    e.dateiname = name;
    e.sha256 = sha;
    e.erster = a->erster;
    e.letzter = a->letzter;
    e.anzahl = a->anzahl;
    e.hinzugefuegt = QDateTime::currentDateTimeUtc();
    e.notiz = notiz;
    e.kennwerte = a->kennwerte;
    const std::optional<int64_t> id = einsatzEinfuegen(e, a->json, bytes, false);
    const bool ok = id.has_value();
    if (!ok) {
        const QString grund = m_fehler;
        // The rollback comes before the next look, since PostgreSQL answers no query in a
        // transaction in which a statement has failed. If the UNIQUE fingerprint was the cause,
        // the other program's row is then found.
        zuruecknehmen();
        // Another program added the same bytes a moment before.
        if (const auto andere = vorhanden())
            return Hinzugefuegt{*andere, false};
        m_fehler = grund;
        return std::nullopt;
    }
    if (!abschliessen()) {
        if (const auto andere = vorhanden())
            return Hinzugefuegt{*andere, false};
        return std::nullopt;
    }
    return Hinzugefuegt{*id, true};
}

std::optional<int64_t> Archiv::einsatzFinden(const QByteArray &bytes)
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT id FROM tvd_deployments WHERE sha256 = ?"));
    q.addBindValue(QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex()));
    if (q.exec() && q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

// Without a site the deployments of the whole library. A failed query gives an empty list and sets
// m_fehler.
std::vector<Einsatz> Archiv::einsaetze(std::optional<int64_t> messstelle)
{
    std::vector<Einsatz> alle;
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    QString sql = QStringLiteral("SELECT %1 FROM tvd_deployments").arg(kEinsatzspalten);
    if (messstelle)
        sql += QStringLiteral(" WHERE site_id = %1").arg(*messstelle);
    // The times are texts that sort as the moments do. Deployments without records have an empty
    // text and come first; the id settles equal times.
    sql += QStringLiteral(" ORDER BY first_record, id");
    if (!q.exec(sql)) {
        m_fehler = q.lastError().text();
        return alle;
    }
    while (q.next())
        alle.push_back(einsatzLesen(q));
    return alle;
}

std::optional<Einsatz> Archiv::einsatz(int64_t id)
{
    const auto q = zeile(QStringLiteral("SELECT %1 FROM tvd_deployments WHERE id = ?").arg(kEinsatzspalten), id,
                         QStringLiteral("no deployment %1"));
    return q ? std::optional<Einsatz>(einsatzLesen(*q)) : std::nullopt;
}

std::optional<QByteArray> Archiv::einsatzBytes(int64_t id)
{
    const auto q = zeile(QStringLiteral("SELECT bytes FROM tvd_deployment_files WHERE deployment_id = ?"), id,
                         QStringLiteral("no deployment %1"));
    return q ? std::optional<QByteArray>(q->value(0).toByteArray()) : std::nullopt;
}

std::optional<QByteArray> Archiv::zusammenfassung(int64_t id)
{
    const auto q = zeile(QStringLiteral("SELECT summary FROM tvd_deployments WHERE id = ?"), id,
                         QStringLiteral("no deployment %1"));
    return q ? std::optional<QByteArray>(q->value(0).toString().toUtf8()) : std::nullopt;
}

// Takes over site, mode and note; the other fields of e are ignored, since they follow from the
// stored file. Both ids are checked first, so that a wrong one ends with its own message before
// anything is written.
bool Archiv::einsatzAendern(const Einsatz &e)
{
    if (!einsatz(e.id) || !messstelle(e.messstelle))
        return false;
    if (!beginnen())
        return false;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("UPDATE tvd_deployments SET site_id = ?, mode = ?, note = ?, analysis_version = 0 WHERE id = ?"));
    q.addBindValue(static_cast<qlonglong>(e.messstelle));
    q.addBindValue(einsatzmodusText(e.modus));
    q.addBindValue(text(e.notiz));
    q.addBindValue(static_cast<qlonglong>(e.id));
    if (!q.exec()) {
        m_fehler = q.lastError().text();
        zuruecknehmen();
        return false;
    }
    // The change is committed before the summaries are renewed, so false may also mean that the
    // change stands and a summary is still to be computed.
    return abschliessen() && zusammenfassungenErneuern().has_value();
}

// Unlike messstelleEntfernen, an id that does not exist is a failure here. The bytes are deleted
// first because their row refers to the deployment.
bool Archiv::einsatzEntfernen(int64_t id)
{
    if (!einsatz(id))
        return false;
    if (!beginnen())
        return false;
    const QString n = QString::number(id);
    if (!ausfuehren(QStringLiteral("DELETE FROM tvd_deployment_files WHERE deployment_id = %1").arg(n))
        || !ausfuehren(QStringLiteral("DELETE FROM tvd_deployments WHERE id = %1").arg(n))) {
        zuruecknehmen();
        return false;
    }
    return abschliessen();
}

// Takes the deployments that overlap the period, not just those lying wholly in it. An invalid
// date leaves its end open. With von on 1 May, one whose last record is at 23:59 on 30 April drops
// out, and one that reaches 00:00 on 1 May stays.
std::vector<Uebersichtszeile> Archiv::uebersicht(const QDate &von, const QDate &bis)
{
    std::vector<Uebersichtszeile> zeilen;
    std::vector<Messstelle> stellen = messstellen();
    const auto stelle = [&stellen](int64_t id) -> const Messstelle * {
        for (const Messstelle &m : stellen)
            if (m.id == id)
                return &m;
        return nullptr;
    };
    // Texts "yyyy-MM-ddThh:mm" compare as the moments do.
    const QString anfang = von.isValid() ? von.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00") : QString();
    const QString ende = bis.isValid() ? bis.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T23:59") : QString();
    for (Einsatz &e : einsaetze()) {
        // Without records there is no period to compare, so such deployments do not appear even
        // when both ends are open.
        if (!e.erster || !e.letzter)
            continue;
        if (!anfang.isEmpty() && isoMoment(*e.letzter) < anfang)
            continue;
        if (!ende.isEmpty() && isoMoment(*e.erster) > ende)
            continue;
        const Messstelle *m = stelle(e.messstelle);
        if (!m)
            continue;
        // e is moved from here, so the lines below read z.einsatz instead.
        Uebersichtszeile z{*m, std::move(e), std::nullopt};
        // A v85 of 57.3 where 50 is allowed gives 7.3; a v85 below the allowed speed gives a
        // negative number. If either is missing the value stays empty.
        if (z.einsatz.kennwerte.v85 && m->erlaubt)
            z.v85UeberErlaubt = *z.einsatz.kennwerte.v85 - static_cast<double>(*m->erlaubt);
        zeilen.push_back(std::move(z));
    }
    // The largest excess comes first and rows without a value come last. The first test keeps the
    // second from comparing an empty value with a number. Equal rows keep the order of einsaetze,
    // by first record.
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const Uebersichtszeile &a, const Uebersichtszeile &b) {
        if (a.v85UeberErlaubt.has_value() != b.v85UeberErlaubt.has_value())
            return a.v85UeberErlaubt.has_value();
        return a.v85UeberErlaubt && *a.v85UeberErlaubt > *b.v85UeberErlaubt;
    });
    return zeilen;
}

// Returns how many summaries were renewed, 0 if none was out of date. Each deployment has its own
// transaction: after a failure or a break the ones already done stay done, and the next call goes
// on with the rest.
std::optional<int> Archiv::zusammenfassungenErneuern(const std::function<void(int fertig, int gesamt)> &fortschritt)
{
    std::vector<int64_t> alt;
    {
        // The ids are gathered first and the query ends with this block, so that no read is open
        // on the table while the loop below changes it.
        QSqlQuery q(m_db);
        if (!q.exec(QStringLiteral("SELECT id FROM tvd_deployments WHERE analysis_version < %1 ORDER BY id")
                        .arg(kAnalyseversion))) {
            m_fehler = q.lastError().text();
            return std::nullopt;
        }
        while (q.next())
            alt.push_back(q.value(0).toLongLong());
    }
    int fertig = 0;
    for (const int64_t id : alt) {
        const std::optional<Einsatz> e = einsatz(id);
        const std::optional<Messstelle> m = e ? messstelle(e->messstelle) : std::nullopt;
        const std::optional<QByteArray> bytes = e ? einsatzBytes(id) : std::nullopt;
        if (!e || !m || !bytes)
            return std::nullopt;
        if (!beginnen())
            return std::nullopt;
        if (!zusammenfassungSchreiben(id, *m, *e, *bytes) || !abschliessen()) {
            zuruecknehmen();
            return std::nullopt;
        }
        ++fertig;
        // Reported after the commit, so a number once shown stands for summaries that are stored.
        if (fortschritt)
            fortschritt(fertig, static_cast<int>(alt.size()));
    }
    return fertig;
}

// Copies a whole library into an empty one, for instance from a file to a server. Everything is
// written in one transaction of the target, so after a failure the target is as empty as before.
// The source is only read.
bool Archiv::kopieren(Archiv &von, Archiv &nach, QString &fehler,
                      const std::function<void(int fertig, int gesamt)> &fortschritt)
{
    if (!nach.messstellen().empty() || !nach.einsaetze().empty()) {
        fehler = QStringLiteral("the target library %1 is not empty").arg(nach.ziel());
        return false;
    }
    const std::vector<Messstelle> stellen = von.messstellen();
    const std::vector<Einsatz> einsaetze = von.einsaetze();
    if (!nach.beginnen()) {
        fehler = nach.fehler();
        return false;
    }
    // Ends the copy in one step: rolls the target back, passes the reason on and returns false for
    // the caller to return. It may be used only after nach.beginnen() has succeeded.
    const auto scheitern = [&](const QString &grund) {
        nach.zuruecknehmen();
        fehler = grund;
        return false;
    };
    std::vector<std::pair<int64_t, int64_t>> neueIds;
    // Sites go first because the deployments refer to them.
    for (const Messstelle &m : stellen) {
        // The ids go along, so that what names a deployment by its id still does.
        const std::optional<int64_t> id = nach.stelleEinfuegen(m, true);
        if (!id)
            return scheitern(nach.fehler());
        neueIds.emplace_back(m.id, *id);
    }
    const auto neueStelle = [&neueIds](int64_t alt) -> std::optional<int64_t> {
        for (const auto &[a, n] : neueIds)
            if (a == alt)
                return n;
        return std::nullopt;
    };
    int fertig = 0;
    for (const Einsatz &e : einsaetze) {
        const std::optional<int64_t> stelle = neueStelle(e.messstelle);
        const std::optional<QByteArray> bytes = von.einsatzBytes(e.id);
        const std::optional<QByteArray> json = von.zusammenfassung(e.id);
        // A deployment lacking its site, its bytes or its summary stops the copy; none is left out
        // in silence.
        if (!stelle || !bytes || !json)
            return scheitern(von.fehler());
        // The copy is checked against the fingerprint the source keeps.
        if (QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256).toHex() != e.sha256)
            return scheitern(QStringLiteral("deployment %1 in %2 does not match its SHA-256").arg(e.id).arg(von.ziel()));
        // The copy keeps the time of adding, the figures and the fingerprint of the source.
        // Nothing is analysed anew, since the summary goes along as stored.
        Einsatz kopie = e;
        kopie.messstelle = *stelle;
        const std::optional<int64_t> id = nach.einsatzEinfuegen(kopie, *json, *bytes, true);
        if (!id)
            return scheitern(nach.fehler());
        // Read back inside the transaction: what the target holds is what came.
        QSqlQuery zurueck(nach.m_db);
        zurueck.prepare(QStringLiteral("SELECT bytes FROM tvd_deployment_files WHERE deployment_id = ?"));
        zurueck.addBindValue(static_cast<qlonglong>(*id));
        if (!zurueck.exec() || !zurueck.next() || zurueck.value(0).toByteArray() != *bytes)
            return scheitern(QStringLiteral("deployment %1 did not arrive whole in %2").arg(e.id).arg(nach.ziel()));
        ++fertig;
        if (fortschritt)
            fortschritt(fertig, static_cast<int>(einsaetze.size()));
    }
    // Rows with given ids do not advance PostgreSQL's counter, so the next site or deployment
    // added would get an id already taken. In SQLite the pointer is null and the step falls away.
    if (const char *nachziehen = dialekt(nach.m_postgres).zaehlerNachziehen) {
        for (const char *tabelle : {"tvd_sites", "tvd_deployments"}) {
            if (!nach.ausfuehren(QString::fromLatin1(nachziehen).arg(QLatin1String(tabelle))))
                return scheitern(nach.fehler());
        }
    }
    // No scheitern here, since abschliessen rolls back by itself when the COMMIT fails.
    if (!nach.abschliessen()) {
        fehler = nach.fehler();
        return false;
    }
    return true;
}

}  // namespace tvd
