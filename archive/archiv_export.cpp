/*
 * Turns the library's sites into rows for other programs, as CSV or as GeoJSON. stellenstaende
 * reads the open Archiv and pairs each site with its number of deployments and the latest of them.
 * stellenCsv and stellenGeojson work on that list alone, without the database, so one reading can
 * feed both. A site without deployments stays in either output, and a missing figure becomes an
 * empty cell in the CSV and null in the GeoJSON.
 */
#include "archiv_export.h"

#include "standort_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace tvd {

namespace {

QString moment(const std::optional<int64_t> &m)
{
    return m ? isoMoment(*m) : QString();
}

// Two decimals at most, as the cached figures hold them; never "1e+02".
QString zahl(const std::optional<double> &d)
{
    if (!d)
        return QString();
    // 'f' with two places guarantees a decimal point, so the loop below cannot eat zeros of the
    // whole part: 100 becomes "100.00", then "100.", then "100"; 52.3 ends as "52.3".
    QString t = QString::number(std::round(*d * 100) / 100, 'f', 2);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

// A CSV cell for free text, quoted just when a separator, quote or line break in it would split
// the row.
QString feld(const QString &t)
{
    if (!t.contains(QLatin1Char(',')) && !t.contains(QLatin1Char('"')) && !t.contains(QLatin1Char('\n'))
        && !t.contains(QLatin1Char('\r')))
        return t;
    QString q = t;
    // Inner quotes are doubled before the outer pair goes on, otherwise that pair would be doubled
    // too: Hof "Nord" becomes "Hof ""Nord""".
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QJsonValue jsonZahl(const std::optional<double> &d)
{
    // Null and not Undefined: QJsonObject drops a key given an Undefined value, and the property
    // would vanish from the feature.
    return d ? QJsonValue(std::round(*d * 100) / 100) : QJsonValue(QJsonValue::Null);
}

}  // namespace

std::vector<Stellenstand> stellenstaende(Archiv &archiv)
{
    std::vector<Stellenstand> staende;
    // Read once for all sites and matched in memory below, instead of one query per site.
    const std::vector<Einsatz> alle = archiv.einsaetze();
    for (Messstelle &m : archiv.messstellen()) {
        // m is moved from here on; the loop below must use s.messstelle.
        Stellenstand s{std::move(m), 0, std::nullopt};
        for (const Einsatz &e : alle) {
            if (e.messstelle != s.messstelle.id)
                continue;
            ++s.einsaetze;
            // The latest is the one with the greatest last record; one without records counts as
            // minute 0. With last records 100, 300, 200 the second stays. On a tie >= lets the
            // later in the list win, which is the one that began later, as einsaetze sorts by
            // first record.
            if (!s.letzter || e.letzter.value_or(0) >= s.letzter->letzter.value_or(0))
                s.letzter = e;
        }
        staende.push_back(std::move(s));
    }
    return staende;
}

QByteArray stellenCsv(const std::vector<Stellenstand> &staende)
{
    QStringList zeilen;
    // Seven columns of the site, then eight of its latest deployment; the cells below follow by
    // position alone, so a new column needs its cell in both branches.
    zeilen << QStringLiteral("site_id,name,place,latitude,longitude,allowed,deployments,latest_first,latest_last,"
                             "latest_mode,latest_count,v85,above_limit_share,above_limit_10_share,net_effect");
    for (const Stellenstand &s : staende) {
        const Messstelle &m = s.messstelle;
        QStringList f{QString::number(m.id),
                      feld(m.name),
                      feld(m.ort),
                      m.breite ? QString::number(*m.breite, 'f', 6) : QString(),
                      m.laenge ? QString::number(*m.laenge, 'f', 6) : QString(),
                      m.erlaubt ? QString::number(*m.erlaubt) : QString(),
                      QString::number(s.einsaetze)};
        if (s.letzter) {
            const Einsatz &e = *s.letzter;
            f << moment(e.erster) << moment(e.letzter) << einsatzmodusText(e.modus) << QString::number(e.anzahl)
              << zahl(e.kennwerte.v85) << zahl(e.kennwerte.ueberA) << zahl(e.kennwerte.ueberA10)
              << zahl(e.kennwerte.netto);
        } else {
            // One empty cell for each latest column, so that every row keeps 15 cells.
            for (int i = 0; i < 8; ++i)
                f << QString();
        }
        zeilen << f.join(QLatin1Char(','));
    }
    // The last row gets its line end too; an empty list still gives the header line.
    return (zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray stellenGeojson(const std::vector<Stellenstand> &staende)
{
    QJsonArray features;
    for (const Stellenstand &s : staende) {
        const Messstelle &m = s.messstelle;
        QJsonObject eigenschaften{
            {QStringLiteral("site_id"), static_cast<qint64>(m.id)},
            {QStringLiteral("name"), m.name},
            {QStringLiteral("place"), m.ort},
            {QStringLiteral("allowed"), m.erlaubt ? QJsonValue(static_cast<qint64>(*m.erlaubt)) : QJsonValue()},
            {QStringLiteral("direction_plus"), m.richtungPlus},
            {QStringLiteral("direction_minus"), m.richtungMinus},
            {QStringLiteral("deployments"), s.einsaetze},
        };
        const auto setzen = [&eigenschaften](const char *name, const QJsonValue &w) {
            eigenschaften.insert(QString::fromLatin1(name), w);
        };
        if (s.letzter) {
            const Einsatz &e = *s.letzter;
            setzen("latest_first", moment(e.erster));
            setzen("latest_last", moment(e.letzter));
            setzen("latest_mode", einsatzmodusText(e.modus));
            setzen("latest_count", static_cast<qint64>(e.anzahl));
            setzen("v85", jsonZahl(e.kennwerte.v85));
            setzen("above_limit_share", jsonZahl(e.kennwerte.ueberA));
            setzen("above_limit_10_share", jsonZahl(e.kennwerte.ueberA10));
            setzen("net_effect", jsonZahl(e.kennwerte.netto));
        } else {
            // The same keys as above, set to null, so that all features carry the same properties.
            for (const char *name : {"latest_first", "latest_last", "latest_mode", "latest_count", "v85",
                                     "above_limit_share", "above_limit_10_share", "net_effect"})
                setzen(name, QJsonValue());
        }
        QJsonValue geometrie;
        // GeoJSON wants longitude before latitude. With either one missing the geometry stays
        // null, and the site is still listed.
        if (m.breite && m.laenge)
            geometrie = QJsonObject{{QStringLiteral("type"), QStringLiteral("Point")},
                                    {QStringLiteral("coordinates"), QJsonArray{*m.laenge, *m.breite}}};
        features.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("Feature")},
                                    {QStringLiteral("id"), static_cast<qint64>(m.id)},
                                    {QStringLiteral("geometry"), geometrie},
                                    {QStringLiteral("properties"), eigenschaften}});
    }
    const QJsonObject sammlung{{QStringLiteral("type"), QStringLiteral("FeatureCollection")},
                               {QStringLiteral("features"), features}};
    return QJsonDocument(sammlung).toJson(QJsonDocument::Indented);
}

}  // namespace tvd
