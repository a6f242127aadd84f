// The site library on both of its stores: a SQLite file, and a real
// PostgreSQL server when TVD_TEST_PG names one (a libpq connection string; the
// test suite starts a throwaway cluster for it). Each PostgreSQL test works in
// a schema of its own.
#include "archiv.h"
#include "archiv_export.h"
#include "kodieren.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <atomic>
#include <thread>

using namespace tvd;

namespace {

// Gives an empty array both for a file that cannot be opened and for one with no content, so a
// caller that depends on real content has to check isEmpty() first.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// TVD_BEISPIELE has to be defined as a string literal, since it is joined with the literal beside
// it at compile time.
const QString kZweiWochen = QStringLiteral(TVD_BEISPIELE "/two_weeks_both_directions.TVD");
const QString kEineWoche = QStringLiteral(TVD_BEISPIELE "/one_week_one_direction.TVD");

// A small file of n records from 30 km/h up, one a minute from 7:00.
QByteArray kleineDatei(int n, int tag = 2)
{
    // The tag argument sets only the day of March 2026. Files with the same n but different days
    // therefore differ in their start.
    TvdSchreiber s;
    s.start(2026, 3, tag, 7, 0);
    // The first value runs from 30 to 69 and then starts over, the second stays 2 below it: record
    // 0 has 30 and 28, record 39 has 69 and 67, record 40 has 30 and 28 again.
    for (int i = 0; i < n; ++i)
        s.messung(i, static_cast<uint8_t>(30 + i % 40), static_cast<uint8_t>(28 + i % 40));
    return s.bytes();
}

// Runs SQL on a store directly, beside the library.
class Direkt
{
public:
    // Qt keeps its connections in one registry by name, and adding a name that exists replaces the
    // older connection. The random part of the name lets several of these objects live beside each
    // other and beside the library's own connections.
    explicit Direkt(const QString &ziel)
        : m_name(QStringLiteral("direkt_") + QUuid::createUuid().toString(QUuid::WithoutBraces))
    {
        // The handle is a local and only the name is kept as a member. A stored QSqlDatabase would
        // still be in use when the destructor removes the connection.
        QSqlDatabase db =
            QSqlDatabase::addDatabase(Archiv::istServer(ziel) ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), m_name);
        // The QPSQL driver appends the connect options to the connection string it hands to libpq,
        // so the whole target goes through unsplit, including the search_path that the fixture
        // adds.
        if (Archiv::istServer(ziel))
            db.setConnectOptions(ziel);
        else
            db.setDatabaseName(ziel);
        // A failed open is not reported here. It shows up as a test failure at the first
        // ausfuehren(), which then does not run its statement.
        m_offen = db.open();
    }
    ~Direkt()
    {
        // The temporary handle ends with this statement and the queries in ausfuehren() are
        // locals, so nothing refers to the connection any more when the next line removes it. The
        // order matters: removeDatabase() on a connection in use makes Qt warn and leaves its
        // queries broken.
        QSqlDatabase::database(m_name).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    // A failure is recorded without ending the test. The return value lets a caller stop if the
    // following steps depend on this statement.
    bool ausfuehren(const QString &sql)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        const bool ok = m_offen && q.exec(sql);
        if (!ok)
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }
    // Binds the values to the question marks by position, in list order. File content has to go
    // this way: a QByteArray is bound as binary data, which SQL text could not carry unchanged.
    bool ausfuehren(const QString &sql, const QVariantList &werte)
    {
        QSqlQuery q(QSqlDatabase::database(m_name));
        q.prepare(sql);
        for (const QVariant &w : werte)
            q.addBindValue(w);
        const bool ok = m_offen && q.exec();
        if (!ok)
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }

private:
    QString m_name;
    bool m_offen = false;
};

// The test parameter: each TEST_P of ArchivTest below runs once for each of these values.
enum class Speicher { Sqlite, Postgres };

// Hides the choice of store from the tests, which reach the library through m_ziel alone.
// GoogleTest builds a new fixture object for each test, so directory and schema are not shared
// between tests.
class ArchivTest : public testing::TestWithParam<Speicher>
{
protected:
    void SetUp() override
    {
        // A fatal failure or a skip in SetUp() keeps the test body from running, but TearDown() is
        // still called.
        ASSERT_TRUE(m_dir.isValid());
        if (GetParam() == Speicher::Sqlite) {
            m_ziel = m_dir.filePath(QStringLiteral("archiv.sqlite"));
            return;
        }
        const QString server = qEnvironmentVariable("TVD_TEST_PG");
        // The skip also returns from SetUp(), before a schema name is set, so TearDown() has
        // nothing to drop.
        if (server.isEmpty())
            GTEST_SKIP() << "TVD_TEST_PG names no PostgreSQL server (the suite's own run sets it)";
        // Id128 gives plain hex digits without braces or dashes. With the leading letter, the 16
        // digits kept form a name that SQL accepts without quotes.
        m_schema = QStringLiteral("t_") + QUuid::createUuid().toString(QUuid::Id128).left(16);
        // The schema has to exist before the library is opened: with a search_path that names no
        // existing schema PostgreSQL has nowhere to create tables. The temporary object closes its
        // connection at the end of the statement.
        Direkt(server).ausfuehren(QStringLiteral("CREATE SCHEMA %1").arg(m_schema));
        // Another keyword=value pair is appended here, so TVD_TEST_PG has to be in that form and
        // not a URI. Unqualified table names then resolve to the test's schema on every connection
        // opened with m_ziel, those of Direkt included.
        m_ziel = server + QStringLiteral(" options='-csearch_path=%1'").arg(m_schema);
    }
    void TearDown() override
    {
        // The name is empty for SQLite and after a skip. CASCADE is needed because the schema
        // still holds the library's tables.
        if (!m_schema.isEmpty())
            Direkt(qEnvironmentVariable("TVD_TEST_PG")).ausfuehren(QStringLiteral("DROP SCHEMA %1 CASCADE").arg(m_schema));
    }
    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. The result may therefore be null, and each caller asserts on it
    // before use.
    std::unique_ptr<Archiv> oeffnen()
    {
        QString fehler;
        auto a = Archiv::oeffnen(m_ziel, fehler);
        EXPECT_TRUE(a) << fehler.toStdString();
        return a;
    }
    // Every site made here gets the same place. As a library takes a name and place only once, a
    // test has to use a different name for each call. Passing std::nullopt makes a site without an
    // allowed speed. The result is 0 if saving failed.
    int64_t stelle(Archiv &a, const QString &name, std::optional<int64_t> erlaubt = 50)
    {
        Messstelle m;
        m.name = name;
        m.ort = QStringLiteral("Musterstadt");
        m.erlaubt = erlaubt;
        m.richtungPlus = QStringLiteral("stadteinwärts");
        const auto id = a.messstelleSpeichern(m);
        EXPECT_TRUE(id) << a.fehler().toStdString();
        return id.value_or(0);
    }

    QTemporaryDir m_dir;
    QString m_ziel;
    QString m_schema;
};

// Added, added again, read back, removed: the bytes are the file's, the
// summary is the analysis of the file under the site's details, and the same
// bytes twice are one deployment.
TEST_P(ArchivTest, HinzufuegenDoppeltLesenEntfernen)
{
    auto a = oeffnen();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->schemaversion(), kSchemaversion);
    const int64_t s = stelle(*a, QStringLiteral("Hauptstraße 12"));
    const QByteArray bytes = lesen(kZweiWochen);
    ASSERT_FALSE(bytes.isEmpty());
    // The full path is passed in, while the stored name checked below is only its last part.
    const auto neu = a->einsatzHinzufuegen(s, bytes, kZweiWochen, Einsatzmodus::Verdeckt, QStringLiteral("vor der Schule"));
    ASSERT_TRUE(neu) << a->fehler().toStdString();
    EXPECT_TRUE(neu->neu);
    // The second call differs in file name and mode, so the match can only come from site and
    // bytes. The checks further down find the name and mode of the first call still in place.
    const auto wieder = a->einsatzHinzufuegen(s, bytes, QStringLiteral("Kopie.TVD"), Einsatzmodus::Anzeige);
    ASSERT_TRUE(wieder);
    EXPECT_FALSE(wieder->neu);
    EXPECT_EQ(wieder->id, neu->id);
    EXPECT_EQ(a->einsaetze().size(), 1u);

    EXPECT_EQ(a->einsatzBytes(neu->id), bytes);
    const auto e = a->einsatz(neu->id);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->dateiname, QStringLiteral("two_weeks_both_directions.TVD"));
    EXPECT_EQ(e->sha256, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(e->modus, Einsatzmodus::Verdeckt);
    const auto m = a->messstelle(s);
    ASSERT_TRUE(m);
    // The expected values come from the same analysis function the document's other tests use, fed
    // with the stored name, hash and site. This proves that the store returns what the analysis
    // gives, not that the figures themselves are right.
    const auto erwartet = einsatzAuswerten(bytes, e->dateiname, e->sha256, *m, Einsatzmodus::Verdeckt,
                                           QStringLiteral("vor der Schule"));
    ASSERT_TRUE(erwartet);
    EXPECT_EQ(a->zusammenfassung(neu->id), erwartet->json);
    EXPECT_EQ(e->kennwerte, erwartet->kennwerte);
    EXPECT_EQ(e->anzahl, erwartet->anzahl);
    EXPECT_EQ(e->erster, erwartet->erster);
    EXPECT_EQ(e->letzter, erwartet->letzter);
    // Both directions: a V85 of each.
    EXPECT_TRUE(e->kennwerte.v85Plus && e->kennwerte.v85Minus);

    // Bytes that are no data file are refused and leave nothing behind.
    EXPECT_FALSE(a->einsatzHinzufuegen(s, QByteArray("keine Messung"), QStringLiteral("x.TVD"), Einsatzmodus::Anzeige));
    // Still the one deployment from above: the refused call has not left a half-written row.
    EXPECT_EQ(a->einsaetze().size(), 1u);

    // After the removal both the record and its bytes are gone, and a second removal of the same
    // id reports false instead of succeeding silently.
    EXPECT_TRUE(a->einsatzEntfernen(neu->id));
    EXPECT_FALSE(a->einsatz(neu->id));
    EXPECT_FALSE(a->einsatzBytes(neu->id));
    EXPECT_FALSE(a->einsatzEntfernen(neu->id));
    // Reopened, the library holds what it was left with.
    a.reset();
    // The first object is released before this, so the answers below are read from the store and
    // not from anything it kept in memory.
    a = oeffnen();
    ASSERT_TRUE(a);
    // Removing the last deployment leaves its site in place.
    EXPECT_EQ(a->messstellen().size(), 1u);
    EXPECT_TRUE(a->einsaetze().empty());
}

// A site's allowed speed is part of its deployments' figures: changing it
// computes them again; removing the site removes its deployments.
TEST_P(ArchivTest, StelleAendernRechnetNeuUndEntfernenNimmtAllesMit)
{
    auto a = oeffnen();
    ASSERT_TRUE(a);
    const int64_t s = stelle(*a, QStringLiteral("Ringstraße"), 50);
    const auto id = a->einsatzHinzufuegen(s, lesen(kZweiWochen), kZweiWochen, Einsatzmodus::Anzeige);
    ASSERT_TRUE(id);
    const double bei50 = *a->einsatz(id->id)->kennwerte.ueberA;
    // The site is read back so that it carries its id. Saving it then changes the existing site,
    // whereas the id-less copy further down counts as a new one and is refused.
    Messstelle m = *a->messstelle(s);
    m.erlaubt = 30;
    // 53.5 and 10.25 have exact binary representations, so the comparison with == below is not
    // disturbed by rounding.
    m.breite = 53.5;
    m.laenge = 10.25;
    ASSERT_TRUE(a->messstelleSpeichern(m));
    EXPECT_EQ(*a->messstelle(s), m);
    const double bei30 = *a->einsatz(id->id)->kennwerte.ueberA;
    // Only the direction is checked: with the limit lowered from 50 to 30 the figure has to grow,
    // which an old value left in the store would not do.
    EXPECT_GT(bei30, bei50);
    // Matches the JSON text literally, including the single space after the colon, so a change of
    // the summary's formatting breaks this line too.
    EXPECT_TRUE(a->zusammenfassung(id->id)->contains("\"allowed\": 30"));

    // Search by part of the name, any case, umlauts included.
    const int64_t bahnhof = stelle(*a, QStringLiteral("Bahnhofstraße"));
    // One site per name and place: a second is refused, and made it is the first.
    Messstelle zweite;
    zweite.name = QStringLiteral("Bahnhofstraße");
    zweite.ort = QStringLiteral("Musterstadt");
    EXPECT_FALSE(a->messstelleSpeichern(zweite));
    EXPECT_EQ(a->messstelleAnlegen(zweite), bahnhof);
    // Ignoring case does not turn ß into SS, so this spelling finds nothing, while the next one
    // differs from the stored name only in the case of its first letter.
    EXPECT_EQ(a->messstellen(QStringLiteral("RINGSTRASSE")).size(), 0u);
    EXPECT_EQ(a->messstellen(QStringLiteral("ringstraße")).size(), 1u);
    EXPECT_EQ(a->messstellen(QStringLiteral("straße")).size(), 2u);

    EXPECT_TRUE(a->messstelleEntfernen(s));
    EXPECT_FALSE(a->einsatz(id->id));
    EXPECT_FALSE(a->einsatzBytes(id->id));
    EXPECT_EQ(a->messstellen().size(), 1u);
}

// A library of the first schema, written as that version wrote it, is brought
// forward on opening: nothing is lost, and the figures the new schema keeps
// are computed from the stored bytes.
TEST_P(ArchivTest, AeltereBibliothekWirdMigriert)
{
    {
        QString fehler;
        // Stopping at version 1 lets the library create the old tables itself. The block closes
        // this object before the rows are written over a separate connection.
        auto alt = Archiv::oeffnenBisVersion(m_ziel, 1, fehler);
        ASSERT_TRUE(alt) << fehler.toStdString();
        EXPECT_EQ(alt->schemaversion(), 1);
    }
    const QByteArray bytes = lesen(kEineWoche);
    const QByteArray sha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    {
        Direkt d(m_ziel);
        d.ausfuehren(QStringLiteral("INSERT INTO tvd_sites (name, place, allowed) VALUES ('Alte Straße', 'Altdorf', 30)"));
        // The subselects here and in the next statement work because each table holds exactly one
        // row at that point. The record count is written as 0, so the comparison of anzahl below
        // passes only if the migration counted the records from the bytes.
        d.ausfuehren(QStringLiteral("INSERT INTO tvd_deployments (site_id, mode, file_name, sha256, record_count, added) "
                                    "VALUES ((SELECT id FROM tvd_sites), 'on', 'Neu.TVD', ?, 0, '2026-01-01T00:00:00Z')"),
                     {QString::fromLatin1(sha)});
        d.ausfuehren(QStringLiteral("INSERT INTO tvd_deployment_files (deployment_id, bytes) "
                                    "VALUES ((SELECT id FROM tvd_deployments), ?)"),
                     {bytes});
    }
    auto a = oeffnen();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->schemaversion(), kSchemaversion);
    const std::vector<Einsatz> e = a->einsaetze();
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].dateiname, QStringLiteral("Neu.TVD"));
    EXPECT_EQ(a->einsatzBytes(e[0].id), bytes);
    // The mode stored as 'on' has to read back as Anzeige, and the note that the old row lacks has
    // to count as an empty one, or the summaries would differ.
    const auto erwartet = einsatzAuswerten(bytes, QStringLiteral("Neu.TVD"), sha, *a->messstelle(e[0].messstelle),
                                           Einsatzmodus::Anzeige, QString());
    ASSERT_TRUE(erwartet);
    EXPECT_EQ(e[0].kennwerte, erwartet->kennwerte);
    // Checked on its own because two sets of figures without values would also compare equal.
    EXPECT_TRUE(e[0].kennwerte.v85);
    EXPECT_EQ(e[0].anzahl, erwartet->anzahl);
    EXPECT_EQ(a->zusammenfassung(e[0].id), erwartet->json);
}

// Four writers on one library at once, each with its own connection as two
// programs have: every file arrives once, the same file added by all of them
// is one deployment, and nobody fails.
TEST_P(ArchivTest, GleichzeitigeSchreiberVerlierenNichts)
{
    int64_t s = 0;
    {
        // The library is created and brought to the current schema before the threads start, so
        // they compete over data and not over creating the tables.
        auto a = oeffnen();
        ASSERT_TRUE(a);
        s = stelle(*a, QStringLiteral("Schulweg"));
    }
    constexpr int kSchreiber = 4, kJe = 5;
    std::atomic<int> fehler{0}, neu{0};
    std::vector<std::thread> threads;
    const QByteArray gemeinsam = kleineDatei(50, 20);
    for (int t = 0; t < kSchreiber; ++t) {
        // The thread number is captured by value because the loop goes on changing it. The rest is
        // captured by reference, which holds because the threads are joined before those variables
        // go out of scope.
        threads.emplace_back([&, t] {
            QString grund;
            // A Qt SQL connection may be used only in the thread that created it, so each writer
            // opens the library for itself. Failures are counted and checked after the join.
            auto a = Archiv::oeffnen(m_ziel, grund);
            if (!a) {
                ++fehler;
                return;
            }
            // Every writer makes the same new site; one is made.
            Messstelle gemeinsameStelle;
            gemeinsameStelle.name = QStringLiteral("Neue Straße");
            const auto neueStelle = a->messstelleAnlegen(gemeinsameStelle);
            if (!neueStelle) {
                ++fehler;
                return;
            }
            for (int i = 0; i < kJe; ++i) {
                // Odd i goes to the site made beforehand, even i to the one the threads create.
                // The record counts do not repeat: writer 0 uses 40 to 44, writer 3 uses 55 to 59.
                // Writer 2 also reaches 50, the size of the shared file, but that one starts on
                // another day.
                const auto r = a->einsatzHinzufuegen(i % 2 ? s : *neueStelle, kleineDatei(40 + t * kJe + i),
                                                     QStringLiteral("f.TVD"), Einsatzmodus::Anzeige);
                if (!r)
                    ++fehler;
                else if (r->neu)
                    ++neu;
            }
            const auto r = a->einsatzHinzufuegen(s, gemeinsam, QStringLiteral("g.TVD"), Einsatzmodus::Anzeige);
            if (!r)
                ++fehler;
            else if (r->neu)
                ++neu;
        });
    }
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(fehler.load(), 0);
    // 4 writers with 5 files each make 20, and the shared file is new for just one of them: 21.
    EXPECT_EQ(neu.load(), kSchreiber * kJe + 1);
    auto a = oeffnen();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->einsaetze().size(), static_cast<size_t>(kSchreiber * kJe + 1));
    // The site made beforehand and the one that all writers asked for.
    EXPECT_EQ(a->messstellen().size(), 2u);
}

// Copied from one store into the other and back: the same sites, the same
// deployments with the same bytes and summaries; a target that is not empty
// is refused.
TEST_P(ArchivTest, KopierenInEinLeeresArchivVollstaendigUndGeprueft)
{
    auto a = oeffnen();
    ASSERT_TRUE(a);
    const int64_t s1 = stelle(*a, QStringLiteral("Erste"));
    const int64_t s2 = stelle(*a, QStringLiteral("Zweite"), std::nullopt);
    ASSERT_TRUE(a->einsatzHinzufuegen(s1, lesen(kZweiWochen), kZweiWochen, Einsatzmodus::Anzeige));
    ASSERT_TRUE(a->einsatzHinzufuegen(s1, kleineDatei(30), QStringLiteral("k.TVD"), Einsatzmodus::Verdeckt));
    ASSERT_TRUE(a->einsatzHinzufuegen(s2, lesen(kEineWoche), kEineWoche, Einsatzmodus::Anzeige, QStringLiteral("Notiz")));

    QString fehler;
    // The target is a SQLite file for both parameters, so the PostgreSQL run copies across stores
    // and the SQLite run from file to file.
    auto ziel = Archiv::oeffnen(m_dir.filePath(QStringLiteral("kopie.sqlite")), fehler);
    ASSERT_TRUE(ziel) << fehler.toStdString();
    int zuletzt = 0;
    // The callback's first argument counts finished deployments, and its last call has to report
    // all 3.
    ASSERT_TRUE(Archiv::kopieren(*a, *ziel, fehler, [&](int fertig, int) { zuletzt = fertig; })) << fehler.toStdString();
    EXPECT_EQ(zuletzt, 3);
    // The same ids, and the target counts on after them.
    EXPECT_EQ(ziel->messstellen(), a->messstellen());
    const std::vector<Einsatz> quelle = a->einsaetze(), kopie = ziel->einsaetze();
    ASSERT_EQ(kopie.size(), quelle.size());
    // Compares by position, so both lists have to come in the same order. The size check before it
    // keeps the index in range.
    for (size_t i = 0; i < quelle.size(); ++i) {
        EXPECT_EQ(kopie[i].id, quelle[i].id);
        EXPECT_EQ(kopie[i].sha256, quelle[i].sha256);
        EXPECT_EQ(kopie[i].kennwerte, quelle[i].kennwerte);
        EXPECT_EQ(kopie[i].notiz, quelle[i].notiz);
        // The copy keeps the time of the original entry and does not take the time of copying.
        EXPECT_EQ(kopie[i].hinzugefuegt, quelle[i].hinzugefuegt);
        EXPECT_EQ(ziel->einsatzBytes(kopie[i].id), a->einsatzBytes(quelle[i].id));
        EXPECT_EQ(ziel->zusammenfassung(kopie[i].id), a->zusammenfassung(quelle[i].id));
    }
    EXPECT_FALSE(Archiv::kopieren(*a, *ziel, fehler));
    EXPECT_TRUE(fehler.contains(QStringLiteral("not empty"))) << fehler.toStdString();
    EXPECT_EQ(ziel->einsaetze().size(), 3u);
    // Rows copied with their ids must not leave the target's id counter behind, or this insert
    // would be given an id already taken. Site s2 can be used directly because the site ids were
    // kept as well.
    const auto neu = ziel->einsatzHinzufuegen(s2, kleineDatei(33), QStringLiteral("n.TVD"), Einsatzmodus::Anzeige);
    ASSERT_TRUE(neu) << ziel->fehler().toStdString();
    EXPECT_GT(neu->id, quelle.back().id);

}

// Worst first by V85 − allowed speed; a period keeps the deployments that
// reach into it; the exports name every site, with or without a position.
TEST_P(ArchivTest, UebersichtUndExporte)
{
    auto a = oeffnen();
    ASSERT_TRUE(a);
    const int64_t streng = stelle(*a, QStringLiteral("Streng"), 30);
    const int64_t locker = stelle(*a, QStringLiteral("Locker"), 70);
    const int64_t ohne = stelle(*a, QStringLiteral("Ohne Limit"), std::nullopt);
    ASSERT_TRUE(a->einsatzHinzufuegen(locker, lesen(kZweiWochen), kZweiWochen, Einsatzmodus::Anzeige));
    ASSERT_TRUE(a->einsatzHinzufuegen(streng, lesen(kEineWoche), kEineWoche, Einsatzmodus::Anzeige));
    ASSERT_TRUE(a->einsatzHinzufuegen(ohne, kleineDatei(60), QStringLiteral("m.TVD"), Einsatzmodus::Anzeige));
    // The limits are 30, 70 and none. A site without a limit has no excess to rank by and comes
    // last.
    const std::vector<Uebersichtszeile> alle = a->uebersicht();
    ASSERT_EQ(alle.size(), 3u);
    EXPECT_EQ(alle[0].messstelle.name, QStringLiteral("Streng"));
    EXPECT_EQ(alle[1].messstelle.name, QStringLiteral("Locker"));
    EXPECT_FALSE(alle[2].v85UeberErlaubt);
    EXPECT_NEAR(*alle[0].v85UeberErlaubt, *alle[0].einsatz.kennwerte.v85 - 30, 1e-9);
    // March 2026 holds only the small file.
    const auto maerz = a->uebersicht(QDate(2026, 3, 1), QDate(2026, 3, 31));
    // The small file starts on 2 March 2026, inside the period, while both example files lie
    // wholly outside it.
    ASSERT_EQ(maerz.size(), 1u);
    EXPECT_EQ(maerz[0].messstelle.name, QStringLiteral("Ohne Limit"));

    Messstelle mit = *a->messstelle(streng);
    mit.breite = 52.52;
    mit.laenge = 13.405;
    ASSERT_TRUE(a->messstelleSpeichern(mit));
    // Taken after the position is saved, since both exports below are written from this one list.
    const auto staende = stellenstaende(*a);
    const QJsonDocument geo = QJsonDocument::fromJson(stellenGeojson(staende));
    ASSERT_TRUE(geo.isObject());
    EXPECT_EQ(geo[QStringLiteral("type")].toString(), QStringLiteral("FeatureCollection"));
    const QJsonArray features = geo[QStringLiteral("features")].toArray();
    ASSERT_EQ(features.size(), 3);
    int mitPunkt = 0;
    for (const QJsonValue &f : features) {
        const QJsonValue g = f[QStringLiteral("geometry")];
        // A site without a position stays in the collection with a null geometry, so there are 3
        // features but just one point.
        if (g.isNull())
            continue;
        ++mitPunkt;
        // GeoJSON puts the longitude first, the reverse of the order in which the site's fields
        // are set above.
        EXPECT_EQ(g[QStringLiteral("coordinates")].toArray(), (QJsonArray{13.405, 52.52}));
        EXPECT_EQ(f[QStringLiteral("properties")][QStringLiteral("allowed")].toInt(), 30);
    }
    EXPECT_EQ(mitPunkt, 1);
    const QList<QByteArray> zeilen = stellenCsv(staende).split('\n');
    EXPECT_EQ(zeilen.size(), 5);  // heading, three sites, the empty end
    EXPECT_TRUE(zeilen[0].startsWith("site_id,name,place"));
}

// Refused and left as they are: a file that is no database, another
// program's database, a library of a newer schema.
TEST(ArchivDatei, BeschaedigtFremdOderNeuerWirdNieUeberschrieben)
{
    QTemporaryDir dir;
    const auto schreiben = [&](const QString &name, const QByteArray &inhalt) {
        // The file is closed when the lambda returns, so its content is on disk before the caller
        // uses the path.
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return dir.filePath(name);
    };
    // A SQLite file begins with a fixed header text, which 4096 times the letter x does not
    // contain.
    const QString kaputt = schreiben(QStringLiteral("kaputt.sqlite"), QByteArray(4096, 'x'));
    QString fremd = dir.filePath(QStringLiteral("fremd.sqlite"));
    Direkt(fremd).ausfuehren(QStringLiteral("CREATE TABLE kunden (name TEXT)"));
    QString neuer = dir.filePath(QStringLiteral("neuer.sqlite"));
    {
        QString f;
        // Opening a path where no file exists creates a library there. The next step only raises
        // its version number.
        ASSERT_TRUE(Archiv::oeffnen(neuer, f));
    }
    Direkt(neuer).ausfuehren(QStringLiteral("UPDATE tvd_schema SET version = 99"));
    struct Fall {
        QString pfad;
        const char *grund;
    };
    // Each case also names the expected reason, so a file refused for the wrong cause fails the
    // test.
    for (const Fall &f : {Fall{kaputt, "not a library"}, Fall{fremd, "another program"}, Fall{neuer, "newer version"}}) {
        SCOPED_TRACE(f.pfad.toStdString());
        const QByteArray vorher = lesen(f.pfad);
        QString fehler;
        EXPECT_FALSE(Archiv::oeffnen(f.pfad, fehler));
        EXPECT_TRUE(fehler.contains(QString::fromLatin1(f.grund))) << fehler.toStdString();
        // Compares the complete content, so even a changed header or an added table would be
        // noticed.
        EXPECT_EQ(lesen(f.pfad), vorher);
    }
}

// An equals sign alone does not make a target a server: two of the file names contain one as well,
// one of them even after a space.
TEST(ArchivZiel, ServerOderDatei)
{
    for (const char *server : {"host=/run/postgresql dbname=tvd", "dbname=tvd", "postgresql://amt@server/tvd",
                               "service=strassenamt"})
        EXPECT_TRUE(Archiv::istServer(QString::fromLatin1(server))) << server;
    for (const char *datei : {"/home/amt/archiv.sqlite", "archiv.sqlite", "C:/Daten/a=b.sqlite", "./x y=z"})
        EXPECT_FALSE(Archiv::istServer(QString::fromLatin1(datei))) << datei;
}

// The lambda supplies the last part of the test name, as in
// Speicher/ArchivTest.UebersichtUndExporte/Sqlite. GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Speicher, ArchivTest, testing::Values(Speicher::Sqlite, Speicher::Postgres),
                         [](const testing::TestParamInfo<Speicher> &i) {
                             return i.param == Speicher::Sqlite ? std::string("Sqlite") : std::string("Postgres");
                         });

}  // namespace

int main(int argc, char **argv)
{
    // Qt needs the application object before it loads the SQL driver plugins, which is why the
    // test has a main() of its own.
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
