/*
 * Writes a finished site analysis and the details of its source as one JSON text. standortJson
 * builds a tree of Json values from the inside out, moves the parts into a root object and has
 * schreiben lay it out once at the end. Speeds and shares arrive as whole tenths or hundredths and
 * are turned into digits without floating point. A missing figure becomes null and its key stays,
 * so the set of keys does not depend on the data. Fields appear in the order in which they were
 * added.
 */
#include "standort_json.h"

#include "kalender.h"
#include "runden.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace tvd {

namespace {

// A JSON value whose numbers are written as given: whole numbers, or tenths
// with exactly one decimal.
class Json
{
public:
    static Json null() { return Json(Art::Null); }
    static Json zahl(int64_t z)
    {
        // m_roh holds finished JSON text that is later written out untouched, so each factory must
        // leave it valid by itself.
        Json j(Art::Roh);
        j.m_roh = QByteArray::number(static_cast<qlonglong>(z));
        return j;
    }
    static Json zehntel(int64_t z)
    {
        Json j(Art::Roh);
        // The decimal point is fixed, whatever the regional settings, because JSON knows no
        // decimal comma: 455 becomes 45.5.
        j.m_roh = zehntelFormatieren(z, QLatin1Char('.')).toLatin1();
        return j;
    }
    static Json hundertstel(int64_t h)
    {
        Json j(Art::Roh);
        // The sign is written separately because -5 / 100 is 0 in integers and would lose it: -5
        // becomes -0.05. The padding keeps the zero in 4507, which becomes 45.07 and not 45.7.
        const int64_t betrag = h < 0 ? -h : h;
        j.m_roh = (h < 0 ? "-" : "") + QByteArray::number(static_cast<qlonglong>(betrag / 100)) + '.'
                  + QByteArray::number(static_cast<qlonglong>(betrag % 100)).rightJustified(2, '0');
        return j;
    }
    static Json wahrheit(bool b)
    {
        Json j(Art::Roh);
        j.m_roh = b ? "true" : "false";
        return j;
    }
    static Json text(const QString &t)
    {
        Json j(Art::Roh);
        j.m_roh = QByteArray(1, '"');
        // Works on UTF-8 bytes. Bytes of characters beyond ASCII are copied unchanged, which JSON
        // allows.
        for (const char c : t.toUtf8()) {
            // Only the backslash is added here; the quote or backslash itself follows in the else
            // branch below.
            if (c == '"' || c == '\\')
                j.m_roh += '\\';
            if (static_cast<unsigned char>(c) < 0x20)
                j.m_roh += "\\u00" + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
            else
                j.m_roh += c;
        }
        j.m_roh += '"';
        return j;
    }
    static Json liste() { return Json(Art::Liste); }
    static Json objekt() { return Json(Art::Objekt); }
    // Turns an optional into a value or null. wandeln is called only when there is a value, so it
    // need not handle the empty case.
    template <typename T, typename F>
    static Json oder(const std::optional<T> &wert, F wandeln)
    {
        return wert ? wandeln(*wert) : null();
    }

    // Returns the object itself so that calls can be chained. Members must be added before the
    // first kompakt(), because the stored text is not renewed here.
    Json &anhaengen(Json j)
    {
        m_elemente.push_back(std::move(j));
        return *this;
    }
    // Adds name and value together, so that both vectors keep the same length and index. A name is
    // not checked for duplicates and is written without escaping, so it must be plain text.
    Json &feld(const char *name, Json wert)
    {
        m_namen.push_back(name);
        m_elemente.push_back(std::move(wert));
        return *this;
    }

    // The member of an object by its name, taken out of it.
    Json feldNehmen(const char *name)
    {
        // The names are compared by content, not by pointer, and the first match wins. The emptied
        // member stays in the object under its name, so an object that has given up a member
        // should not be written itself. A name that is not found gives null.
        for (size_t i = 0; i < m_namen.size(); ++i) {
            if (qstrcmp(m_namen[i], name) == 0)
                return std::move(m_elemente[i]);
        }
        return null();
    }

    // Made once per value: writing asks for it at every level.
    const QByteArray &kompakt() const
    {
        if (!m_kompakt)
            m_kompakt = kompaktBilden();
        return *m_kompakt;
    }

    // Builds the one-line form, such as {"count": 3, "share": null}. The members are asked through
    // kompakt(), so their texts are stored as well and schreiben finds them ready when it
    // descends.
    QByteArray kompaktBilden() const
    {
        switch (m_art) {
        case Art::Null:
            return "null";
        case Art::Roh:
            return m_roh;
        case Art::Liste:
        case Art::Objekt: {
            QByteArray s = m_art == Art::Liste ? "[" : "{";
            for (size_t i = 0; i < m_elemente.size(); ++i) {
                if (i > 0)
                    s += ", ";
                if (m_art == Art::Objekt)
                    s += '"' + QByteArray(m_namen[i]) + "\": ";
                s += m_elemente[i].kompakt();
            }
            return s + (m_art == Art::Liste ? "]" : "}");
        }
        }
        // Each of the four kinds has returned above; this only closes the function.
        return {};
    }

    // A value that fits the line stays on it, and so does a list of plain
    // values; a longer one puts each of its members on a line of its own.
    QByteArray schreiben(int einzug, qsizetype schonBelegt) const
    {
        const QByteArray &k = kompakt();
        // An empty list counts as plain too, so it stays "[]". A list of lists does not and may be
        // broken up.
        const bool nurSkalare = m_art == Art::Liste && std::all_of(m_elemente.begin(), m_elemente.end(), [](const Json &j) {
            return j.m_art == Art::Null || j.m_art == Art::Roh;
        });
        // schonBelegt is what the line already holds before this value. With 20 taken, a value of
        // 80 stays on the line and one of 81 is broken up. Sizes are bytes, so an umlaut counts as
        // two.
        if ((m_art != Art::Liste && m_art != Art::Objekt) || nurSkalare || schonBelegt + k.size() <= 100)
            return k;
        const QByteArray innen(einzug + 2, ' ');
        QByteArray s = m_art == Art::Liste ? "[\n" : "{\n";
        for (size_t i = 0; i < m_elemente.size(); ++i) {
            QByteArray zeile = innen;
            if (m_art == Art::Objekt)
                zeile += '"' + QByteArray(m_namen[i]) + "\": ";
            // The extra 1 reserves room for the comma that may follow. At indent 2 the key "count"
            // with its colon and space fills 11 bytes, so the value is measured from 12 and may
            // have up to 88.
            zeile += m_elemente[i].schreiben(einzug + 2, zeile.size() + 1);
            s += zeile + (i + 1 < m_elemente.size() ? ",\n" : "\n");
        }
        // The closing bracket goes back to the indent of the line that opened the value. The last
        // member got no comma, since JSON forbids a trailing one.
        return s + QByteArray(einzug, ' ') + (m_art == Art::Liste ? "]" : "}");
    }

private:
    // Roh covers numbers, truth values and strings alike, since their text is already final. Only
    // Liste and Objekt have members.
    enum class Art { Null, Roh, Liste, Objekt };
    explicit Json(Art art) : m_art(art) {}

    Art m_art;
    QByteArray m_roh;
    // Filled for objects only, where m_namen[i] belongs to m_elemente[i]. The pointers are kept,
    // not the texts, so the names must outlive the value, as string literals do.
    std::vector<const char *> m_namen;
    std::vector<Json> m_elemente;
    // Mutable because the const methods kompakt and schreiben fill it on first use.
    mutable std::optional<QByteArray> m_kompakt;
};

Json zehntelOderNull(const std::optional<int64_t> &z)
{
    return Json::oder(z, Json::zehntel);
}

Json zahlOderNull(const std::optional<int> &z)
{
    return Json::oder(z, [](int v) { return Json::zahl(v); });
}

// A list of exactly two values, used for the lower and upper end of an interval.
Json paar(Json a, Json b)
{
    return Json::liste().anhaengen(std::move(a)).anhaengen(std::move(b));
}

// The speed figures of one set of records.
Json geschwindigkeitenJson(const Geschwindigkeiten &g)
{
    // The four percentiles come together or not at all: either an object with four numbers or a
    // single null. The array is expected in the order 15, 50, 85, 95.
    Json perzentile = Json::oder(g.perzentileHundertstel, [](const std::array<int64_t, 4> &p) {
        Json o = Json::objekt();
        o.feld("v15", Json::hundertstel(p[0]))
            .feld("v50", Json::hundertstel(p[1]))
            .feld("v85", Json::hundertstel(p[2]))
            .feld("v95", Json::hundertstel(p[3]));
        return o;
    });
    Json ueber = Json::objekt();
    // The loop below takes one name per entry of ueberschreitung, by position. A further entry
    // there needs a further name here, or the access runs past the array.
    const char *const namen[] = {"above", "above_10", "above_20"};
    for (size_t i = 0; i < g.ueberschreitung.size(); ++i) {
        Json u = Json::objekt();
        u.feld("count", Json::zahl(g.ueberschreitung[i].anzahl))
            .feld("share", zehntelOderNull(g.ueberschreitung[i].anteilZehntel));
        ueber.feld(namen[i], std::move(u));
    }
    Json o = Json::objekt();
    // The whole-number v15 to v95 and the finer values under percentiles are separate inputs;
    // neither is derived from the other here. feldNehmen later asks for some of these keys by
    // name, so renaming one here without the other would silently give null at the top level.
    o.feld("count", Json::zahl(g.anzahl))
        .feld("vd", zehntelOderNull(g.vdZehntel))
        .feld("sd", zehntelOderNull(g.sdZehntel))
        .feld("v15", zahlOderNull(g.v15))
        .feld("v50", zahlOderNull(g.v50))
        .feld("v85", zahlOderNull(g.v85))
        .feld("v95", zahlOderNull(g.v95))
        .feld("percentiles", std::move(perzentile))
        .feld("v85_interval_interpolated",
              Json::oder(g.v85IntervallHundertstel,
                         [](const std::pair<int64_t, int64_t> &i) {
                             return paar(Json::hundertstel(i.first), Json::hundertstel(i.second));
                         }))
        .feld("vmax", zahlOderNull(g.vmax))
        .feld("exceedance", std::move(ueber))
        .feld("mean_above_limit", zehntelOderNull(g.mittelUeberAZehntel));
    return o;
}

Json momentOderNull(const std::optional<int64_t> &m)
{
    return Json::oder(m, [](int64_t v) { return Json::text(isoMoment(v)); });
}

}  // namespace

QString isoMoment(int64_t minuten)
{
    int64_t tag = minuten / 1440;
    int64_t minute = minuten % 1440;
    // Division in C++ rounds towards zero, so moments before day 0 need a correction. Minute -1
    // first gives day 0 and minute -1, then day -1 and minute 1439, which is 23:59. Minute 2900
    // needs none: day 2, minute 20.
    if (minute < 0) {
        minute += 1440;
        --tag;
    }
    // A date of ten characters, the T and a time as hh:mm fill the 16 exactly. No terminating zero
    // is kept, so the length comes from the two pointers.
    char text[16];
    char *ende = datumSchreiben(text, static_cast<int32_t>(tag));
    *ende++ = 'T';
    ende = zeitSchreiben(ende, static_cast<int>(minute));
    return QString::fromLatin1(text, ende - text);
}

// Only formats what the analysis holds. The parts are built as local values and moved into their
// parent, so a part must not be used again after the call that takes it.
QByteArray standortJson(const Standortanalyse &a, const Standortquelle &quelle)
{
    const Standortanalyse::Wirkung &w = a.wirkung;
    const Standortanalyse::Datenqualitaet &q = a.qualitaet;

    // Built by moving each part into its place: a value is never copied.
    Json pace = Json::oder(a.pace, [](const Standortanalyse::Pace &p) {
        Json o = Json::objekt();
        o.feld("from", Json::zahl(p.von))
            .feld("to", Json::zahl(p.bis))
            .feld("count", Json::zahl(p.anzahl))
            .feld("share", Json::zehntel(p.anteilZehntel));
        return o;
    });
    Json klassen = Json::liste();
    for (const int64_t k : w.klassen)
        klassen.anhaengen(Json::zahl(k));
    Json jeStunde = Json::liste();
    // An hour without a share is written as null instead of being skipped, because the position in
    // the list is all that names the hour.
    for (const auto &s : w.aufLimitJeStundeZehntel)
        jeStunde.anhaengen(zehntelOderNull(s));
    Json wirkung = Json::objekt();
    wirkung.feld("count", Json::zahl(w.anzahl))
        .feld("too_fast_share", zehntelOderNull(w.zuSchnellZehntel))
        .feld("slowed_to_limit_share", zehntelOderNull(w.aufLimitZehntel))
        .feld("slowed_share", zehntelOderNull(w.langsamerZehntel))
        .feld("mean_reduction_too_fast", zehntelOderNull(w.reduktionZuSchnellZehntel))
        .feld("mean_reduction_others", zehntelOderNull(w.reduktionUebrigeZehntel))
        .feld("classes", std::move(klassen))
        .feld("slowed_to_limit_share_by_hour", std::move(jeStunde));

    Json wocheStunde = Json::liste();
    // Nested lists without keys: the position in the outer list stands for the weekday, the one in
    // the inner list for the hour. Cells with a count of 0 are therefore written too.
    for (const auto &tag : a.wocheStunde) {
        Json zeile = Json::liste();
        for (const Standortanalyse::Zelle &z : tag) {
            Json zelle = Json::objekt();
            zelle.feld("count", Json::zahl(z.anzahl))
                .feld("v85", zahlOderNull(z.v85))
                .feld("above_limit_share", zehntelOderNull(z.uebertretungZehntel));
            zeile.anhaengen(std::move(zelle));
        }
        wocheStunde.anhaengen(std::move(zeile));
    }

    Json laeufe = Json::liste();
    for (const Messlauf &l : q.laeufe) {
        Json lauf = Json::objekt();
        // The day is widened before the multiplication; in 32 bits the product would overflow
        // above day 1,491,308.
        lauf.feld("start", Json::text(isoMoment(int64_t{l.tag} * 1440 + l.minute))).feld("count", Json::zahl(l.anzahl));
        laeufe.anhaengen(std::move(lauf));
    }
    Json luecken = Json::liste();
    for (const Standortanalyse::Luecke &l : q.luecken)
        luecken.anhaengen(Json::liste().anhaengen(Json::text(isoMoment(l.von))).anhaengen(Json::text(isoMoment(l.bis))));
    Json ruecksprunge = Json::liste();
    // Each entry is a pair of numbers, first the run and then the record, passed on as the
    // analysis counted them.
    for (const Standortanalyse::Ruecksprung &r : q.ruecksprunge)
        ruecksprunge.anhaengen(Json::liste().anhaengen(Json::zahl(r.lauf)).anhaengen(Json::zahl(r.datensatz)));
    Json qualitaet = Json::objekt();
    qualitaet.feld("runs", std::move(laeufe))
        .feld("gaps", std::move(luecken))
        .feld("backwards", std::move(ruecksprunge))
        .feld("at_ceiling", Json::zahl(q.amAnschlag))
        .feld("v2_above_v1_plus_20", Json::zahl(q.v2UeberV1Plus20));

    // What the figures cover, where they come from, and the site.
    Json filter = Json::liste();
    // Without filters this stays an empty list, not null.
    for (const QString &f : quelle.filter)
        filter.anhaengen(Json::text(f));
    Json umfang = Json::objekt();
    umfang.feld("first", momentOderNull(a.von))
        .feld("last", momentOderNull(a.bis))
        .feld("days_with_data", Json::zahl(a.tageMitDaten))
        .feld("filter", std::move(filter));
    Json herkunft = Json::objekt();
    herkunft.feld("file", Json::text(quelle.datei))
        .feld("sha256", quelle.sha256.isEmpty() ? Json::null() : Json::text(QString::fromLatin1(quelle.sha256)))
        .feld("version", Json::text(quelle.version));
    const Standortangaben &st = quelle.standort;
    // Site details left empty become null, so a reader can tell a missing entry from a text.
    const auto textOderNull = [](const QString &t) { return t.isEmpty() ? Json::null() : Json::text(t); };
    Json ort = Json::objekt();
    // The mode has three outcomes: "on" for Anzeige, "stealth" for Verdeckt, and null for anything
    // else.
    ort.feld("place", textOderNull(st.ort))
        .feld("direction_plus", textOderNull(st.richtungPlus))
        .feld("direction_minus", textOderNull(st.richtungMinus))
        .feld("mode", st.modus == Standortangaben::Modus::Anzeige    ? Json::text(QStringLiteral("on"))
                      : st.modus == Standortangaben::Modus::Verdeckt ? Json::text(QStringLiteral("stealth"))
                                                                     : Json::null())
        .feld("note", textOderNull(st.notiz))
        .feld("plausible_max", zahlOderNull(st.plausibelBis));

    // Index 0 is the plus direction and index 1 the minus direction, each with the same full set
    // of figures as the whole table. Without a split by direction the whole field is null.
    Json jeRichtung = Json::oder(a.jeRichtung, [](const std::array<Geschwindigkeiten, 2> &r) {
        Json o = Json::objekt();
        o.feld("+", geschwindigkeitenJson(r[0])).feld("-", geschwindigkeitenJson(r[1]));
        return o;
    });
    // Eleven counts, told apart only by their position; a class with no vehicles has to stay as 0.
    Json bussgeld = Json::oder(a.bussgeldklassen, [](const std::array<int64_t, 11> &k) {
        Json l = Json::liste();
        for (const int64_t n : k)
            l.anhaengen(Json::zahl(n));
        return l;
    });
    const Standortanalyse::Verkehrsmenge &m = a.verkehrsmenge;
    // Without a complete day the peak hour is written as null even if the analysis holds one. The
    // daily averages depend on their own optionals instead.
    const bool mitTagen = m.vollstaendigeTage > 0;
    Json menge = Json::objekt();
    menge.feld("complete_days", Json::zahl(m.vollstaendigeTage))
        .feld("adt", zehntelOderNull(m.dtvZehntel))
        .feld("adt_weekdays", zehntelOderNull(m.dtvWerktageZehntel))
        .feld("adt_weekend", zehntelOderNull(m.dtvWochenendeZehntel))
        .feld("peak_hour", Json::oder(mitTagen ? m.spitzenstunde : std::nullopt,
                                      [](const Standortanalyse::Verkehrsmenge::Spitzenstunde &sp) {
                                          Json o = Json::objekt();
                                          o.feld("hour", Json::zahl(sp.stunde)).feld("mean", Json::zehntel(sp.mittelZehntel));
                                          return o;
                                      }));
    Json tageJeWochentag = Json::liste();
    for (const int t : a.tageJeWochentag)
        tageJeWochentag.anhaengen(Json::zahl(t));
    Json hoechste = Json::liste();
    // The entries keep the order of the analysis; nothing is sorted here. The direction has three
    // states: true gives "-", false gives "+", and an unset value gives null.
    for (const Standortanalyse::Spitze &sp : a.hoechste) {
        Json o = Json::objekt();
        o.feld("at", Json::text(isoMoment(sp.zeitpunkt)))
            .feld("v1", Json::zahl(sp.v1))
            .feld("v2", zahlOderNull(sp.v2))
            .feld("direction", Json::oder(sp.minus, [](bool minus) {
                      return Json::text(minus ? QStringLiteral("-") : QStringLiteral("+"));
                  }));
        hoechste.anhaengen(std::move(o));
    }
    Json jeTag = Json::liste();
    for (const Standortanalyse::Wirkung::Tag &t : w.jeTag) {
        Json o = Json::objekt();
        // The moment is midnight of that day; its first ten characters are the date, and the T and
        // the time are cut off.
        o.feld("date", Json::text(isoMoment(int64_t{t.tag} * 1440).left(10)))
            .feld("too_fast", Json::zahl(t.zuSchnell))
            .feld("slowed_to_limit_share", zehntelOderNull(t.aufLimitZehntel));
        jeTag.anhaengen(std::move(o));
    }
    Json effekt = Json::objekt();
    effekt.feld("slowed_3_share", zehntelOderNull(w.langsamer3Zehntel))
        .feld("net_reduction", Json::oder(w.nettoreduktion,
                                          [](const Standortanalyse::Wirkung::Nettoreduktion &n) {
                                              Json o = Json::objekt();
                                              o.feld("value", Json::zehntel(n.wertZehntel))
                                                  .feld("interval", paar(Json::zehntel(n.intervallZehntel.first),
                                                                         Json::zehntel(n.intervallZehntel.second)));
                                              return o;
                                          }))
        .feld("by_day", std::move(jeTag));

    // The new figures of all records sit at the top level beside the old ones.
    Json alle = geschwindigkeitenJson(a.alle);
    Json wurzel = Json::objekt();
    // Only three members of alle are taken over below; it is never written as a whole, because the
    // top level has its own count, vd and percentile fields. Each member can be taken only once,
    // since feldNehmen empties it. The period is null without a first moment, otherwise a list of
    // first and last.
    wurzel.feld("allowed", Json::zahl(a.erlaubt))
        .feld("period", a.von ? Json::liste().anhaengen(momentOderNull(a.von)).anhaengen(momentOderNull(a.bis))
                              : Json::null())
        .feld("count", Json::zahl(a.anzahl))
        .feld("vd", zehntelOderNull(a.vdZehntel))
        .feld("v15", zahlOderNull(a.v15))
        .feld("v50", zahlOderNull(a.v50))
        .feld("v85", zahlOderNull(a.v85))
        .feld("v95", zahlOderNull(a.v95))
        .feld("v85_interval", Json::oder(a.v85Intervall,
                                         [](const std::pair<int, int> &i) {
                                             return Json::liste().anhaengen(Json::zahl(i.first)).anhaengen(
                                                 Json::zahl(i.second));
                                         }))
        .feld("small_sample", Json::wahrheit(a.kleineStichprobe))
        .feld("pace", std::move(pace))
        .feld("vmax", zahlOderNull(a.vmax))
        .feld("above_limit_share", zehntelOderNull(a.uebertretungZehntel))
        .feld("effectiveness", std::move(wirkung))
        .feld("weekday_hour", std::move(wocheStunde))
        .feld("quality", std::move(qualitaet))
        .feld("scope", std::move(umfang))
        .feld("source", std::move(herkunft))
        .feld("site", std::move(ort))
        .feld("sd", zehntelOderNull(a.alle.sdZehntel))
        .feld("percentiles", alle.feldNehmen("percentiles"))
        .feld("v85_interval_interpolated", alle.feldNehmen("v85_interval_interpolated"))
        .feld("exceedance", alle.feldNehmen("exceedance"))
        .feld("mean_above_limit", zehntelOderNull(a.alle.mittelUeberAZehntel))
        .feld("by_direction", std::move(jeRichtung))
        .feld("fine_classes", std::move(bussgeld))
        .feld("volume", std::move(menge))
        .feld("days_per_weekday", std::move(tageJeWochentag))
        .feld("top_speeds", std::move(hoechste))
        .feld("implausible_left_out", Json::zahl(a.unplausibel))
        .feld("effect", std::move(effekt));
    // The root starts at indent 0 on an empty line, and the text ends with a line feed.
    return wurzel.schreiben(0, 0) + '\n';
}

}  // namespace tvd
