/*
 * Carries out the actions of the site library command on an opened library: adding a data file,
 * listing deployments and sites, showing, fetching or removing one deployment, exporting, the
 * overview PDF and copying. archivLauf picks the action, opens the library it needs and passes it
 * by reference to one function per action. Results are collected in o.aus and messages in
 * o.fehler, while exported files go through schreiben. The functions lean on the command's own
 * check for the number of positions and for options that belong together, so that check must run
 * first.
 */
#include "befehl.h"

#include "archiv.h"
#include "archiv_export.h"
#include "jahresuebersicht.h"
#include "sicher_schreiben.h"
#include "standort_json.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace tvd {

namespace {

// Rounds to two decimals by scaling, so 47.256 becomes 4725.6, then 4726, then 47.26. A missing
// value becomes JSON null, which keeps it apart from a real 0.
QJsonValue zahl(const std::optional<double> &d)
{
    return d ? QJsonValue(std::round(*d * 100) / 100) : QJsonValue();
}

// The text counterpart of zahl: same rounding, but with two fixed decimals, so 47.5 is printed as
// 47.50. A missing value is an empty string, which leaves its column in place.
QString zahlText(const std::optional<double> &d)
{
    if (!d)
        return QString();
    return QString::number(std::round(*d * 100) / 100, 'f', 2);
}

// A missing moment gives an empty string; the JSON rows test for that case themselves and write
// null instead.
QString moment(const std::optional<int64_t> &m)
{
    return m ? isoMoment(*m) : QString();
}

// The whole text must be a number above zero: "12" is taken, while "12a", "0" and "-3" give
// nullopt.
std::optional<int64_t> idLesen(const QString &text)
{
    bool ok = false;
    const qlonglong id = text.toLongLong(&ok);
    return ok && id > 0 ? std::optional<int64_t>(id) : std::nullopt;
}

// A coordinate as GIS tools write it: decimal point, within its range.
std::optional<double> koordinate(const QString &text, double grenze)
{
    // The C locale keeps the result independent of --locale. The finite test is needed beside the
    // range because the parser also knows words for infinity and not-a-number. With grenze 90,
    // "-90" passes and "90.5" is refused.
    bool ok = false;
    const double d = QLocale::c().toDouble(text, &ok);
    return ok && std::isfinite(d) && std::abs(d) <= grenze ? std::optional<double>(d) : std::nullopt;
}

// Writes bytes to pfad through sicherSchreiben. The callback counts a short write as a failure,
// and the reason is reported here, so callers have only to choose the exit code.
bool schreiben(const QString &pfad, const QByteArray &bytes, Ausgabe &o)
{
    QString grund;
    if (sicherSchreiben(pfad, [&](QIODevice &d) { return d.write(bytes) == bytes.size(); }, &grund))
        return true;
    o.fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(pfad, grund));
    return false;
}

// Adds one data file under a site and prints the deployment's id. The options are checked first,
// then the file is read and looked up, and the site is touched only after that; a wrong option, an
// unreadable file or a known one therefore leaves the sites unchanged. The site has to be saved or
// created before the deployment, which is stored under the site's id.
int hinzufuegen(Sitzung &s, Archiv &archiv, Ausgabe &o)
{
    const Aufruf &a = s.a;
    const QString pfad = a.position(1);
    Messstelle neu;
    neu.name = a.werte.value(QStringLiteral("--site")).trimmed();
    neu.ort = a.werte.value(QStringLiteral("--place")).trimmed();
    if (neu.name.isEmpty()) {
        o.fehler += "tvd-cli: --site needs a name\n";
        return kFalscheBenutzung;
    }
    // Testing --lat is enough, as the command's check refuses one coordinate without the other.
    if (a.werte.contains(QStringLiteral("--lat"))) {
        neu.breite = koordinate(a.werte.value(QStringLiteral("--lat")), 90);
        neu.laenge = koordinate(a.werte.value(QStringLiteral("--lon")), 180);
        if (!neu.breite || !neu.laenge) {
            o.fehler += "tvd-cli: --lat must be -90 to 90 and --lon -180 to 180, with a decimal point\n";
            return kFalscheBenutzung;
        }
    }
    if (a.werte.contains(QStringLiteral("--allowed")))
        neu.erlaubt = s.regional.ganzzahlLesen(a.werte.value(QStringLiteral("--allowed")));
    neu.richtungPlus = a.werte.value(QStringLiteral("--direction-plus"));
    neu.richtungMinus = a.werte.value(QStringLiteral("--direction-minus"));

    QString grund;
    const std::optional<QByteArray> bytes = datendateiLesen(pfad, grund);
    if (!bytes) {
        o.fehler += lokal(QStringLiteral("tvd-cli: cannot read %1: %2\n").arg(pfad, grund));
        return kNichtLesbar;
    }
    // A file already kept changes nothing, not even a site.
    if (const std::optional<int64_t> id = archiv.einsatzFinden(*bytes)) {
        // The id goes to standard output just as for a new deployment, so a script gets it either
        // way; the remark goes to standard error.
        o.fehler += lokal(QStringLiteral("tvd-cli: %1 is already in the library as %2\n").arg(pfad).arg(*id));
        o.aus += QByteArray::number(static_cast<qlonglong>(*id)) + '\n';
        return kOk;
    }
    // An existing site keeps its details unless this call gives them anew.
    int64_t stelle = 0;
    // Name and place together identify a site, both trimmed above. Without --place the lookup runs
    // with an empty place.
    if (std::optional<Messstelle> m = archiv.messstelleFinden(neu.name, neu.ort)) {
        // Kept for comparison, so that the site is saved only when this call really changes
        // something.
        const Messstelle vorher = *m;
        if (neu.breite) {
            m->breite = neu.breite;
            m->laenge = neu.laenge;
        }
        if (neu.erlaubt)
            m->erlaubt = neu.erlaubt;
        // Asks whether the option was given, not whether it has text: an empty value replaces the
        // stored name, while a missing option keeps it.
        if (a.werte.contains(QStringLiteral("--direction-plus")))
            m->richtungPlus = neu.richtungPlus;
        if (a.werte.contains(QStringLiteral("--direction-minus")))
            m->richtungMinus = neu.richtungMinus;
        if (!(*m == vorher) && !archiv.messstelleSpeichern(*m)) {
            o.fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(archiv.fehler()));
            return kNichtLesbar;
        }
        stelle = m->id;
    } else {
        const std::optional<int64_t> id = archiv.messstelleAnlegen(neu);
        if (!id) {
            o.fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(archiv.fehler()));
            return kNichtLesbar;
        }
        stelle = *id;
    }
    // Without --mode the value is "on"; a text that cannot be read as a mode falls back to
    // Anzeige.
    const Einsatzmodus modus =
        einsatzmodusLesen(a.werte.value(QStringLiteral("--mode"), QStringLiteral("on"))).value_or(Einsatzmodus::Anzeige);
    const auto r = archiv.einsatzHinzufuegen(stelle, *bytes, QFileInfo(pfad).fileName(), modus,
                                             a.werte.value(QStringLiteral("--note")));
    // einsatzHinzufuegen reports one kind of failure, so the bytes are evaluated once more to tell
    // the causes apart. If that fails too, the file is at fault and kUngueltigeDatei is returned;
    // otherwise the library's own error is shown with kNichtLesbar.
    if (!r) {
        // The bytes were read; what fails now is that they are no data file,
        // or the library itself.
        if (!einsatzAuswerten(*bytes, pfad, {}, {}, modus, {})) {
            o.fehler += lokal(s.texte.ungueltigTitel + QLatin1String(": ") + s.texte.ungueltigText + QLatin1Char('\n'));
            return kUngueltigeDatei;
        }
        o.fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(archiv.fehler()));
        return kNichtLesbar;
    }
    // The insert can itself find the deployment present although the lookup above did not. That is
    // no error: the existing id is printed and the exit code stays kOk.
    if (!r->neu)
        o.fehler += lokal(QStringLiteral("tvd-cli: %1 is already in the library as %2\n").arg(pfad).arg(r->id));
    o.aus += QByteArray::number(static_cast<qlonglong>(r->id)) + '\n';
    return kOk;
}

// Lists the deployments, one row each, as a JSON array or as tab-separated text under a header
// line. Both forms carry the same eleven values in the same order, so a new column has to be added
// to the header, the JSON object and the text row together.
int liste(Sitzung &s, Archiv &archiv, Ausgabe &o)
{
    const bool json = s.a.schalter.contains(QStringLiteral("--json"));
    std::vector<Messstelle> stellen = archiv.messstellen();
    // Searches the sites read once above, which spares a library call per deployment. An id
    // without a site gives an empty Messstelle, so the deployment is still listed, with blank name
    // and place.
    const auto stelle = [&stellen](int64_t id) {
        for (const Messstelle &m : stellen)
            if (m.id == id)
                return m;
        return Messstelle{};
    };
    QJsonArray zeilen;
    QStringList text{QStringLiteral("id\tsite\tplace\tmode\tfile\tsha256\tfirst\tlast\tcount\tv85\tabove_limit_share")};
    for (const Einsatz &e : archiv.einsaetze()) {
        const Messstelle m = stelle(e.messstelle);
        if (json) {
            // Missing moments and figures become null here, where the text row leaves the column
            // empty.
            zeilen.append(QJsonObject{{QStringLiteral("id"), static_cast<qint64>(e.id)},
                                      {QStringLiteral("site"), m.name},
                                      {QStringLiteral("place"), m.ort},
                                      {QStringLiteral("mode"), einsatzmodusText(e.modus)},
                                      {QStringLiteral("file"), e.dateiname},
                                      {QStringLiteral("sha256"), QString::fromLatin1(e.sha256)},
                                      {QStringLiteral("first"), e.erster ? QJsonValue(moment(e.erster)) : QJsonValue()},
                                      {QStringLiteral("last"), e.letzter ? QJsonValue(moment(e.letzter)) : QJsonValue()},
                                      {QStringLiteral("count"), static_cast<qint64>(e.anzahl)},
                                      {QStringLiteral("v85"), zahl(e.kennwerte.v85)},
                                      {QStringLiteral("above_limit_share"), zahl(e.kennwerte.ueberA)}});
        } else {
            text << QStringList{QString::number(e.id), m.name, m.ort, einsatzmodusText(e.modus), e.dateiname,
                                QString::fromLatin1(e.sha256), moment(e.erster), moment(e.letzter),
                                QString::number(e.anzahl), zahlText(e.kennwerte.v85), zahlText(e.kennwerte.ueberA)}
                        .join(QLatin1Char('\t'));
        }
    }
    // JSON goes out as the UTF-8 that toJson gives, while text passes through lokal. The lines are
    // joined with CR LF and the last one gets its own.
    o.aus += json ? QJsonDocument(zeilen).toJson(QJsonDocument::Indented) : lokal(text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return kOk;
}

// Lists the sites with their number of deployments, in the same two forms as liste. Coordinates
// are fixed to six decimals in the text, so 52.5 reads 52.500000, while JSON carries the stored
// number unrounded.
int stellen(Sitzung &s, Archiv &archiv, Ausgabe &o)
{
    const bool json = s.a.schalter.contains(QStringLiteral("--json"));
    QJsonArray zeilen;
    QStringList text{QStringLiteral("id\tname\tplace\tlatitude\tlongitude\tallowed\tdirection_plus\tdirection_minus\t"
                                    "deployments\tnote")};
    for (const Stellenstand &st : stellenstaende(archiv)) {
        const Messstelle &m = st.messstelle;
        if (json) {
            zeilen.append(QJsonObject{
                {QStringLiteral("id"), static_cast<qint64>(m.id)},
                {QStringLiteral("name"), m.name},
                {QStringLiteral("place"), m.ort},
                {QStringLiteral("latitude"), m.breite ? QJsonValue(*m.breite) : QJsonValue()},
                {QStringLiteral("longitude"), m.laenge ? QJsonValue(*m.laenge) : QJsonValue()},
                {QStringLiteral("allowed"), m.erlaubt ? QJsonValue(static_cast<qint64>(*m.erlaubt)) : QJsonValue()},
                {QStringLiteral("direction_plus"), m.richtungPlus},
                {QStringLiteral("direction_minus"), m.richtungMinus},
                {QStringLiteral("deployments"), st.einsaetze},
                {QStringLiteral("note"), m.notiz}});
        } else {
            // Works on a copy: a line break or tab inside the note would split the row or shift
            // its columns. The JSON form keeps the note as stored, since it escapes such
            // characters.
            QString notiz = m.notiz;
            notiz.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\t'), QLatin1Char(' '));
            text << QStringList{QString::number(m.id), m.name, m.ort,
                                m.breite ? QString::number(*m.breite, 'f', 6) : QString(),
                                m.laenge ? QString::number(*m.laenge, 'f', 6) : QString(),
                                m.erlaubt ? QString::number(*m.erlaubt) : QString(), m.richtungPlus, m.richtungMinus,
                                QString::number(st.einsaetze), notiz}
                        .join(QLatin1Char('\t'));
        }
    }
    o.aus += json ? QJsonDocument(zeilen).toJson(QJsonDocument::Indented) : lokal(text.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return kOk;
}

// Handles show, get and remove, which share the id check and the lookup. A malformed id is a usage
// error (kFalscheBenutzung), an id the library does not hold gives kNichtLesbar.
int einsatzBefehl(Sitzung &s, Archiv &archiv, Ausgabe &o, const QString &aktion)
{
    const std::optional<int64_t> id = idLesen(s.a.position(1));
    if (!id) {
        o.fehler += lokal(QStringLiteral("tvd-cli: '%1' is no deployment id\n").arg(s.a.position(1)));
        return kFalscheBenutzung;
    }
    // Looked up before the action is chosen, so all three give the same message for an unknown id.
    if (!archiv.einsatz(*id)) {
        o.fehler += lokal(QStringLiteral("tvd-cli: the library holds no deployment %1\n").arg(*id));
        return kNichtLesbar;
    }
    if (aktion == QLatin1String("show")) {
        const auto json = archiv.zusammenfassung(*id);
        if (!json) {
            o.fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(archiv.fehler()));
            return kNichtLesbar;
        }
        o.aus += *json;
        return kOk;
    }
    if (aktion == QLatin1String("get")) {
        const auto bytes = archiv.einsatzBytes(*id);
        if (!bytes) {
            o.fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(archiv.fehler()));
            return kNichtLesbar;
        }
        // Position 0 is the action and 1 the id, which makes 2 the output path. schreiben has
        // already reported a failure.
        return schreiben(s.a.position(2), *bytes, o) ? kOk : kNichtLesbar;
    }
    // Reached for remove: show and get have returned above, and archivLauf passes no other action
    // here. A further action added to that call needs its own branch before this line, or it would
    // delete the deployment.
    if (!archiv.einsatzEntfernen(*id)) {
        o.fehler += lokal(QStringLiteral("tvd-cli: %1\n").arg(archiv.fehler()));
        return kNichtLesbar;
    }
    return kOk;
}

int uebersichtBefehl(Sitzung &s, Archiv &archiv, Ausgabe &o)
{
    Jahresuebersicht u;
    u.regional = s.regional;
    u.einheit = s.einheit;
    u.version = QStringLiteral(TVD_VERSION);
    if (s.a.werte.contains(QStringLiteral("--year"))) {
        const int jahr = s.a.werte.value(QStringLiteral("--year")).toInt();
        // The period covers the whole year with both end days: --year 2023 gives 1 January to 31
        // December 2023. Without the option von and bis keep their defaults and the title speaks
        // of all deployments.
        u.von = QDate(jahr, 1, 1);
        u.bis = QDate(jahr, 12, 31);
        u.titel = QCoreApplication::translate("tvd::Jahresuebersicht", "Jahresübersicht %1").arg(jahr);
    } else {
        u.titel = QCoreApplication::translate("tvd::Jahresuebersicht", "Übersicht aller Einsätze");
    }
    // The rows are fetched with the period set above, so this has to follow the branch.
    u.zeilen = archiv.uebersicht(u.von, u.bis);
    QString grund;
    if (!jahresuebersichtPdf(s.a.werte.value(QStringLiteral("--pdf")), u, grund)) {
        o.fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(s.a.werte.value(QStringLiteral("--pdf")), grund));
        return kNichtLesbar;
    }
    return kOk;
}

// Opens a library and reports a failure with its name and reason. Callers need to test for null
// and return kNichtLesbar; the returned pointer owns the library and closes its lifetime with the
// caller's scope.
std::unique_ptr<Archiv> oeffnen(const QString &ziel, Ausgabe &o)
{
    QString grund;
    std::unique_ptr<Archiv> a = Archiv::oeffnen(ziel, grund);
    if (!a)
        o.fehler += lokal(QStringLiteral("tvd-cli: cannot open the library %1: %2\n").arg(ziel, grund));
    return a;
}

}  // namespace

int archivLauf(Sitzung &s, Ausgabe &o)
{
    const QString aktion = s.a.position(0);
    // Handled before the library of --db is opened, because copy names its own two and must not
    // touch the default one.
    if (aktion == QLatin1String("copy")) {
        const auto von = oeffnen(s.a.werte.value(QStringLiteral("--from")), o);
        if (!von)
            return kNichtLesbar;
        const auto nach = oeffnen(s.a.werte.value(QStringLiteral("--to")), o);
        if (!nach)
            return kNichtLesbar;
        QString grund;
        if (!Archiv::kopieren(*von, *nach, grund, [&o](int fertig, int gesamt) {
                // Reports every fiftieth deployment and the last: for 120 of them at 50, 100 and
                // 120. melden may be empty, and calling an empty std::function would throw.
                if (o.melden && (fertig == gesamt || fertig % 50 == 0))
                    o.melden(QStringLiteral("copied %1 of %2 deployments\n").arg(fertig).arg(gesamt));
            })) {
            o.fehler += lokal(QStringLiteral("tvd-cli: nothing was copied: %1\n").arg(grund));
            return kNichtLesbar;
        }
        return kOk;
    }
    const QString ziel = s.a.werte.value(QStringLiteral("--db"), Archiv::standardziel());
    const auto archiv = oeffnen(ziel, o);
    if (!archiv)
        return kNichtLesbar;
    // Opening the library above is all that init needs; the target is printed so the user sees
    // which one is in use.
    if (aktion == QLatin1String("init")) {
        o.aus += lokal(ziel) + '\n';
        return kOk;
    }
    if (aktion == QLatin1String("add"))
        return hinzufuegen(s, *archiv, o);
    if (aktion == QLatin1String("list"))
        return liste(s, *archiv, o);
    if (aktion == QLatin1String("sites"))
        return stellen(s, *archiv, o);
    if (aktion == QLatin1String("show") || aktion == QLatin1String("get") || aktion == QLatin1String("remove"))
        return einsatzBefehl(s, *archiv, o, aktion);
    if (aktion == QLatin1String("export")) {
        const std::vector<Stellenstand> staende = stellenstaende(*archiv);
        // The command's check lets exactly one of --csv and --geojson through, so without --csv
        // the path comes from --geojson.
        const bool csv = s.a.werte.contains(QStringLiteral("--csv"));
        const QString pfad = s.a.werte.value(csv ? QStringLiteral("--csv") : QStringLiteral("--geojson"));
        return schreiben(pfad, csv ? stellenCsv(staende) : stellenGeojson(staende), o) ? kOk : kNichtLesbar;
    }
    // What remains is overview: copy returned at the top, and the command's check has refused
    // unknown actions. A new action needs its own branch above.
    return uebersichtBefehl(s, *archiv, o);
}

}  // namespace tvd
