#include "standort_json.h"

#include "kalender.h"
#include "runden.h"

#include <algorithm>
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
        Json j(Art::Roh);
        j.m_roh = QByteArray::number(static_cast<qlonglong>(z));
        return j;
    }
    static Json zehntel(int64_t z)
    {
        Json j(Art::Roh);
        j.m_roh = zehntelFormatieren(z, QLatin1Char('.')).toLatin1();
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
        for (const char c : t.toUtf8()) {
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
    static Json liste(std::vector<Json> elemente = {})
    {
        Json j(Art::Liste);
        j.m_elemente = std::move(elemente);
        return j;
    }
    static Json objekt(std::vector<std::pair<const char *, Json>> felder)
    {
        Json j(Art::Objekt);
        for (auto &[name, wert] : felder) {
            j.m_namen.push_back(name);
            j.m_elemente.push_back(std::move(wert));
        }
        return j;
    }
    template <typename T, typename F>
    static Json oder(const std::optional<T> &wert, F wandeln)
    {
        return wert ? wandeln(*wert) : null();
    }

    void anhaengen(Json j) { m_elemente.push_back(std::move(j)); }

    QByteArray kompakt() const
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
        return {};
    }

    // A value that fits the line stays on it, and so does a list of plain
    // values; a longer one puts each of its members on a line of its own.
    QByteArray schreiben(int einzug, qsizetype schonBelegt) const
    {
        const QByteArray k = kompakt();
        const bool nurSkalare = m_art == Art::Liste && std::all_of(m_elemente.begin(), m_elemente.end(), [](const Json &j) {
            return j.m_art == Art::Null || j.m_art == Art::Roh;
        });
        if ((m_art != Art::Liste && m_art != Art::Objekt) || nurSkalare || schonBelegt + k.size() <= 100)
            return k;
        const QByteArray innen(einzug + 2, ' ');
        QByteArray s = m_art == Art::Liste ? "[\n" : "{\n";
        for (size_t i = 0; i < m_elemente.size(); ++i) {
            QByteArray zeile = innen;
            if (m_art == Art::Objekt)
                zeile += '"' + QByteArray(m_namen[i]) + "\": ";
            zeile += m_elemente[i].schreiben(einzug + 2, zeile.size() + 1);
            s += zeile + (i + 1 < m_elemente.size() ? ",\n" : "\n");
        }
        return s + QByteArray(einzug, ' ') + (m_art == Art::Liste ? "]" : "}");
    }

private:
    enum class Art { Null, Roh, Liste, Objekt };
    explicit Json(Art art) : m_art(art) {}

    Art m_art;
    QByteArray m_roh;
    std::vector<const char *> m_namen;
    std::vector<Json> m_elemente;
};

Json zehntelOderNull(const std::optional<int64_t> &z)
{
    return Json::oder(z, Json::zehntel);
}

Json zahlOderNull(const std::optional<int> &z)
{
    return Json::oder(z, [](int v) { return Json::zahl(v); });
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
    if (minute < 0) {
        minute += 1440;
        --tag;
    }
    char text[16];
    char *ende = datumSchreiben(text, static_cast<int32_t>(tag));
    *ende++ = 'T';
    ende = zeitSchreiben(ende, static_cast<int>(minute));
    return QString::fromLatin1(text, ende - text);
}

QByteArray standortJson(const Standortanalyse &a)
{
    const Standortanalyse::Wirkung &w = a.wirkung;
    const Standortanalyse::Datenqualitaet &q = a.qualitaet;

    Json pace = Json::oder(a.pace, [](const Standortanalyse::Pace &p) {
        return Json::objekt({{"from", Json::zahl(p.von)},
                             {"to", Json::zahl(p.bis)},
                             {"count", Json::zahl(p.anzahl)},
                             {"share", Json::zehntel(p.anteilZehntel)}});
    });
    Json klassen = Json::liste();
    for (const int64_t k : w.klassen)
        klassen.anhaengen(Json::zahl(k));
    Json jeStunde = Json::liste();
    for (const auto &s : w.aufLimitJeStundeZehntel)
        jeStunde.anhaengen(zehntelOderNull(s));
    Json wocheStunde = Json::liste();
    for (const auto &tag : a.wocheStunde) {
        Json zeile = Json::liste();
        for (const Standortanalyse::Zelle &z : tag)
            zeile.anhaengen(Json::objekt({{"count", Json::zahl(z.anzahl)},
                                          {"v85", zahlOderNull(z.v85)},
                                          {"above_limit_share", zehntelOderNull(z.uebertretungZehntel)}}));
        wocheStunde.anhaengen(std::move(zeile));
    }
    Json laeufe = Json::liste();
    for (const Messlauf &l : q.laeufe)
        laeufe.anhaengen(Json::objekt({{"start", Json::text(isoMoment(int64_t{l.tag} * 1440 + l.minute))},
                                       {"count", Json::zahl(l.anzahl)}}));
    Json luecken = Json::liste();
    for (const Standortanalyse::Luecke &l : q.luecken)
        luecken.anhaengen(Json::liste({Json::text(isoMoment(l.von)), Json::text(isoMoment(l.bis))}));
    Json ruecksprunge = Json::liste();
    for (const Standortanalyse::Ruecksprung &r : q.ruecksprunge)
        ruecksprunge.anhaengen(Json::liste({Json::zahl(r.lauf), Json::zahl(r.datensatz)}));

    const Json wurzel = Json::objekt({
        {"allowed", Json::zahl(a.erlaubt)},
        {"period", a.von ? Json::liste({momentOderNull(a.von), momentOderNull(a.bis)}) : Json::null()},
        {"count", Json::zahl(a.anzahl)},
        {"vd", zehntelOderNull(a.vdZehntel)},
        {"v15", zahlOderNull(a.v15)},
        {"v50", zahlOderNull(a.v50)},
        {"v85", zahlOderNull(a.v85)},
        {"v95", zahlOderNull(a.v95)},
        {"v85_interval", Json::oder(a.v85Intervall,
                                    [](const std::pair<int, int> &i) {
                                        return Json::liste({Json::zahl(i.first), Json::zahl(i.second)});
                                    })},
        {"small_sample", Json::wahrheit(a.kleineStichprobe)},
        {"pace", std::move(pace)},
        {"vmax", zahlOderNull(a.vmax)},
        {"above_limit_share", zehntelOderNull(a.uebertretungZehntel)},
        {"effectiveness", Json::objekt({
                              {"count", Json::zahl(w.anzahl)},
                              {"too_fast_share", zehntelOderNull(w.zuSchnellZehntel)},
                              {"slowed_to_limit_share", zehntelOderNull(w.aufLimitZehntel)},
                              {"slowed_share", zehntelOderNull(w.langsamerZehntel)},
                              {"mean_reduction_too_fast", zehntelOderNull(w.reduktionZuSchnellZehntel)},
                              {"mean_reduction_others", zehntelOderNull(w.reduktionUebrigeZehntel)},
                              {"classes", std::move(klassen)},
                              {"slowed_to_limit_share_by_hour", std::move(jeStunde)},
                          })},
        {"weekday_hour", std::move(wocheStunde)},
        {"quality", Json::objekt({
                        {"runs", std::move(laeufe)},
                        {"gaps", std::move(luecken)},
                        {"backwards", std::move(ruecksprunge)},
                        {"at_ceiling", Json::zahl(q.amAnschlag)},
                        {"v2_above_v1_plus_20", Json::zahl(q.v2UeberV1Plus20)},
                    })},
    });
    return wurzel.schreiben(0, 0) + '\n';
}

}  // namespace tvd
