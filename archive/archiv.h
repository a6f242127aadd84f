#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tvd {

// A place where a display stood: the street and its town, where it lies, the
// allowed speed there and what its two directions are called.
struct Messstelle {
    int64_t id = 0;
    QString name;  // the street, e.g. "Hauptstraße 12"
    QString ort;   // the town
    std::optional<double> breite, laenge;  // WGS 84, degrees
    std::optional<int64_t> erlaubt;
    QString richtungPlus, richtungMinus;
    QString notiz;
    bool operator==(const Messstelle &) const = default;
};

enum class Einsatzmodus { Anzeige, Verdeckt };
// "on" and "stealth", as the library and tvd-cli write them.
QString einsatzmodusText(Einsatzmodus m);
std::optional<Einsatzmodus> einsatzmodusLesen(const QString &text);

// The figures a list shows of a deployment, taken from its cached summary:
// interpolated V85, the shares above A and A + 10 in percent, the net display
// effect in speed units; per direction for a file with both.
struct Einsatzkennwerte {
    std::optional<double> v85, ueberA, ueberA10, netto;
    std::optional<double> v85Plus, v85Minus, ueberPlus, ueberMinus;
    bool operator==(const Einsatzkennwerte &) const = default;
};

// One deployment: a data file at a site, kept whole in the library.
struct Einsatz {
    int64_t id = 0;
    int64_t messstelle = 0;
    Einsatzmodus modus = Einsatzmodus::Anzeige;
    QString dateiname;  // the file's name when it was added, without its folder
    QByteArray sha256;  // hex
    std::optional<int64_t> erster, letzter;  // first and last record, minutes since 1970-01-01
    int64_t anzahl = 0;
    QDateTime hinzugefuegt;  // UTC
    QString notiz;
    Einsatzkennwerte kennwerte;
};

// A line of the overview across sites.
struct Uebersichtszeile {
    Messstelle messstelle;
    Einsatz einsatz;
    // V85 − allowed speed, the ranking; none without either.
    std::optional<double> v85UeberErlaubt;
};

// How often the library's cached figures were computed differently: a
// deployment whose summary is of an older version is computed again.
inline constexpr int kAnalyseversion = 1;
// The schema this program writes; older libraries are brought forward.
inline constexpr int kSchemaversion = 2;

// The site library on Qt SQL: a SQLite file (the default, in the user's data
// folder) or a PostgreSQL server given by a libpq connection string. One
// schema and one code path for both; every change runs in one transaction.
class Archiv
{
public:
    ~Archiv();
    Archiv(const Archiv &) = delete;
    Archiv &operator=(const Archiv &) = delete;

    // The user's own library: archiv.sqlite in the program's data folder.
    static QString standardziel();
    // A libpq connection string (keyword=value pairs) or a postgresql:// URI,
    // as opposed to the path of a SQLite file.
    static bool istServer(const QString &ziel);

    // Opens the library at ziel, creating a new SQLite file or an empty
    // server schema, and brings an older schema forward. A file that is no
    // SQLite database, a database of another program or of a newer schema is
    // refused and left as it is: nullptr, and fehler says why. passwort is
    // for a server that asks for one (never stored).
    static std::unique_ptr<Archiv> oeffnen(const QString &ziel, QString &fehler, const QString &passwort = {});
    // As oeffnen, but a schema no further than bis (tests of the migration).
    static std::unique_ptr<Archiv> oeffnenBisVersion(const QString &ziel, int bis, QString &fehler);

    const QString &ziel() const { return m_ziel; }
    bool istPostgres() const { return m_postgres; }
    int schemaversion() const;
    // What went wrong with the last call that failed.
    const QString &fehler() const { return m_fehler; }

    // Sites by name and place; suche narrows to those whose name, place or
    // note holds it (any case).
    std::vector<Messstelle> messstellen(const QString &suche = {});
    std::optional<Messstelle> messstelle(int64_t id);
    // The site of that name and place, if there is one.
    std::optional<Messstelle> messstelleFinden(const QString &name, const QString &ort);
    // Inserts a new site (id 0) or changes one; its id, or nullopt (also when
    // another site has that name and place). A change computes its
    // deployments' figures again.
    std::optional<int64_t> messstelleSpeichern(const Messstelle &m);
    // The site of m's name and place, made from m when there is none yet;
    // safe when two programs make the same site at once.
    std::optional<int64_t> messstelleAnlegen(const Messstelle &m);
    // Removes a site with all its deployments.
    bool messstelleEntfernen(int64_t id);

    struct Hinzugefuegt {
        int64_t id = 0;
        bool neu = false;  // false: the same bytes were already in the library as id
    };
    // Adds the bytes of a data file as a deployment of site messstelle, with
    // its summary. The same bytes twice add nothing. nullopt when the bytes
    // are no data file or the library refused the change.
    std::optional<Hinzugefuegt> einsatzHinzufuegen(int64_t messstelle, const QByteArray &bytes, const QString &dateiname,
                                                   Einsatzmodus modus, const QString &notiz = {});
    // The deployment holding exactly these bytes, if there is one.
    std::optional<int64_t> einsatzFinden(const QByteArray &bytes);
    // The deployments of one site, or of all, by their first record.
    std::vector<Einsatz> einsaetze(std::optional<int64_t> messstelle = std::nullopt);
    std::optional<Einsatz> einsatz(int64_t id);
    std::optional<QByteArray> einsatzBytes(int64_t id);
    // The cached summary, the JSON that tvd-cli summary writes for the file
    // under the site's allowed speed and details.
    std::optional<QByteArray> zusammenfassung(int64_t id);
    // Changes a deployment's site, mode and note.
    bool einsatzAendern(const Einsatz &e);
    bool einsatzEntfernen(int64_t id);

    // Every deployment whose records reach into von … bis (whole days; an
    // invalid date leaves that end open), worst first: by V85 − allowed speed,
    // those without either last.
    std::vector<Uebersichtszeile> uebersicht(const QDate &von = {}, const QDate &bis = {});

    // Recomputes the summaries of an older analysis; the number done, or
    // nullopt on a failure.
    std::optional<int> zusammenfassungenErneuern(const std::function<void(int fertig, int gesamt)> &fortschritt = {});

    // Copies every site and deployment of von into nach, which must be empty,
    // in one transaction, and checks that every file arrived byte for byte.
    static bool kopieren(Archiv &von, Archiv &nach, QString &fehler,
                         const std::function<void(int fertig, int gesamt)> &fortschritt = {});

private:
    Archiv(QSqlDatabase db, QString ziel, bool postgres);
    // False for a database of another program or of a newer schema.
    bool annehmbar();
    bool migrieren(int bis);
    QStringList tabellen();
    bool ausfuehren(const QString &sql);
    bool beginnen();
    bool abschliessen();
    void zuruecknehmen();
    bool zusammenfassungSchreiben(int64_t einsatz, const Messstelle &m, const Einsatz &e, const QByteArray &bytes);
    std::optional<int64_t> einfuegen(const QString &sql, const std::vector<QVariant> &werte);
    // The row of id, positioned on; nullopt after saying in fehlt (with %1)
    // what is missing.
    std::optional<QSqlQuery> zeile(const QString &sql, int64_t id, const QString &fehlt);
    // A site's row, a deployment's row with its file; with their own ids
    // (a copy) or with new ones.
    std::optional<int64_t> stelleEinfuegen(const Messstelle &m, bool mitId);
    std::optional<int64_t> einsatzEinfuegen(const Einsatz &e, const QByteArray &json, const QByteArray &bytes,
                                            bool mitId);

    QSqlDatabase m_db;
    QString m_verbindung;
    QString m_ziel;
    bool m_postgres = false;
    QString m_fehler;
};

// The figures of a deployment as its cached summary computes them: decodes
// bytes, analyses them under the site's allowed speed and returns the summary
// JSON and the list figures; nullopt for bytes that are no data file.
struct Einsatzauswertung {
    QByteArray json;
    Einsatzkennwerte kennwerte;
    std::optional<int64_t> erster, letzter;
    int64_t anzahl = 0;
};
std::optional<Einsatzauswertung> einsatzAuswerten(const QByteArray &bytes, const QString &dateiname,
                                                  const QByteArray &sha256, const Messstelle &m, Einsatzmodus modus,
                                                  const QString &notiz);

}  // namespace tvd
