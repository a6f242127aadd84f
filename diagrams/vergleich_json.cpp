/*
 * Turns a finished comparison into one JSON object by joining byte strings, without computing any
 * statistics of its own. Small converters make a token from a number, optional, string or date;
 * the builders for a side and for a set of differences combine these, and the last function nests
 * the results. Figures that could not be determined appear as null, so every key stays present
 * except a side's origin, which matched sides lack. No state is shared between calls.
 */
#include "vergleich_json.h"

#include "runden.h"

#include <cmath>
#include <optional>

namespace tvd {

namespace {

// Scales to whole tenths before formatting: 0.25 gives 2.5, which rounds to 2 in the default
// rounding mode. The point is fixed because JSON allows no decimal comma.
QByteArray zehntel(double wert)
{
    return zehntelFormatieren(static_cast<int64_t>(std::nearbyint(wert * 10)), QLatin1Char('.')).toLatin1();
}

// Two decimals, halves to even; never "-0.00".
QByteArray hundertstel(double wert)
{
    const auto h = static_cast<int64_t>(std::nearbyint(wert * 100));
    // The sign comes from the rounded integer, so -0.004 gives h = 0 and no minus. Negating as
    // unsigned also holds for the smallest int64_t.
    const uint64_t betrag = h < 0 ? 0ull - static_cast<uint64_t>(h) : static_cast<uint64_t>(h);
    // The padding keeps 1.05 from reading as 1.5: 105 % 100 is 5, written as "05".
    return (h < 0 ? QByteArray("-") : QByteArray()) + QByteArray::number(betrag / 100u) + '.'
           + QByteArray::number(betrag % 100u).rightJustified(2, '0');
}

template <typename T, typename F>
QByteArray oder(const std::optional<T> &wert, F wandeln)
{
    return wert ? wandeln(*wert) : QByteArray("null");
}

QByteArray text(const QString &t)
{
    QByteArray roh(1, '"');
    for (const char c : t.toUtf8()) {
        if (c == '"' || c == '\\')
            roh += '\\';
        if (static_cast<unsigned char>(c) < 0x20)
            roh += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        else
            roh += c;
    }
    return roh + '"';
}

QByteArray datum(const QDate &d)
{
    return d.isValid() ? text(d.toString(QStringLiteral("yyyy-MM-dd"))) : QByteArray("null");
}

QByteArray anteil(const Vergleichsanteil &a)
{
    return oder(a.wert(), [](double p) { return zehntel(p * 100); });
}

// h is null for matched figures, which then carry no file, period or direction.
QByteArray seite(const Vergleichskennwerte &k, const VergleichsseiteHerkunft *h)
{
    QByteArray j = "{";
    if (h)
        j += "\"file\": " + text(h->datei) + ", \"period\": [" + datum(h->von) + ", " + datum(h->bis)
             + "], \"direction\": " + (h->richtung.isEmpty() ? QByteArray("null") : text(h->richtung)) + ", ";
    // A matched count is a sum of weights and may be fractional, hence the rounding.
    j += "\"count\": " + QByteArray::number(static_cast<qlonglong>(std::llround(k.anzahl))) + ", \"effective_count\": " + zehntel(k.nEff);
    j += ", \"vd\": " + oder(k.vd, zehntel);
    j += ", \"v50\": " + oder(k.v50, hundertstel) + ", \"v85\": " + oder(k.v85, hundertstel);
    j += ", \"v85_interval\": "
         + oder(k.v85Intervall, [](const std::pair<double, double> &i) {
               return "[" + hundertstel(i.first) + ", " + hundertstel(i.second) + "]";
           });
    j += ", \"v95\": " + oder(k.v95, hundertstel);
    j += ", \"above_limit_share\": " + anteil(k.ueberA) + ", \"above_b_limit_share\": " + anteil(k.ueberB)
         + ", \"too_fast_share\": " + anteil(k.zuSchnell)
         + ", \"slowed_to_limit_share\": " + anteil(k.aufLimit) + ", \"slowed_share\": " + anteil(k.langsamer);
    return j + "}";
}

// Shares as differences in percentage points, everything with two decimals.
QByteArray differenz(const Vergleichsdifferenz &d, double faktor)
{
    // The factor touches only the printed numbers. Change and verdict are decided on the unrounded
    // values, so an interval from 0.004 to 0.5 prints as 0.00 to 0.50 and still counts as a
    // change.
    const auto skaliert = [faktor](double w) { return hundertstel(w * faktor); };
    QByteArray j = "{\"value\": " + oder(d.wert, skaliert) + ", \"interval\": ";
    j += oder(d.intervall, [&](const std::pair<double, double> &i) {
        return "[" + skaliert(i.first) + ", " + skaliert(i.second) + "]";
    });
    // Also false when there is no interval; only the null verdict tells that case apart.
    j += QByteArray(", \"change\": ") + (d.veraendert() ? "true" : "false");
    j += ", \"verdict\": " + oder(d.befund(), [](Befund b) {
        switch (b) {
        case Befund::KeineKlare:
            return QByteArray("\"none\"");
        case Befund::Klein:
            return QByteArray("\"small\"");
        case Befund::Deutlich:
            return QByteArray("\"clear\"");
        }
        return QByteArray("null");
    });
    return j + "}";
}

QByteArray differenzen(const Vergleichsdifferenzen &d)
{
    return "{\"vd\": " + differenz(d.vd, 1) + ", \"v85\": " + differenz(d.v85, 1)
           + ", \"above_limit_share\": " + differenz(d.ueberA, 100)
           + ", \"above_b_limit_share\": " + differenz(d.ueberB, 100) + ", \"too_fast_share\": "
           + differenz(d.zuSchnell, 100) + ", \"slowed_to_limit_share\": " + differenz(d.aufLimit, 100)
           + ", \"slowed_share\": " + differenz(d.langsamer, 100) + "}";
}

}  // namespace

QByteArray vergleichJson(const Vergleich &v, const VergleichsseiteHerkunft &a, const VergleichsseiteHerkunft &b,
                         const QString &urteil)
{
    // "allowed" is side A's allowed speed, the yardstick of "above_limit_share";
    // "allowed_b" side B's, that of "above_b_limit_share".
    QByteArray j = "{\"allowed\": " + QByteArray::number(static_cast<qlonglong>(v.erlaubtA))
                   + ", \"allowed_b\": " + QByteArray::number(static_cast<qlonglong>(v.erlaubtB));
    // The share margin is already in percentage points, so it is not scaled.
    j += ", \"margins\": {\"speed\": " + hundertstel(v.margen.tempo) + ", \"share\": " + hundertstel(v.margen.anteil) + "}";
    j += ",\n \"a\": " + seite(v.a, &a);
    j += ",\n \"b\": " + seite(v.b, &b);
    j += ",\n \"difference\": " + differenzen(v.differenz);
    j += ",\n \"matched\": {\"a\": " + seite(v.abgeglichenA, nullptr) + ",\n  \"b\": " + seite(v.abgeglichenB, nullptr)
         + ",\n  \"left_out\": {\"a\": " + QByteArray::number(static_cast<qlonglong>(v.ausgelassenA))
         + ", \"b\": " + QByteArray::number(static_cast<qlonglong>(v.ausgelassenB))
         + ", \"cells\": " + QByteArray::number(v.ausgelasseneZellen) + "}}";
    j += ",\n \"matched_difference\": " + differenzen(v.abgeglichen);
    j += ",\n \"verdict\": " + text(urteil) + "}\n";
    return j;
}

}  // namespace tvd
