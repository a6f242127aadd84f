#include "speed_report.h"

#include "datentabelle.h"
#include "kalender.h"
#include "runden.h"
#include "texte.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace tvd {

namespace {

// Decimals of up to 18 places scaled to a common exponent overflow 64 bits.
using Breit = __int128;

Breit zehnHoch(int k)
{
    Breit p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

// An exact decimal with room for a sum of two entered numbers.
struct Genau {
    Breit mantisse = 0;
    int nachkomma = 0;
};

Genau genau(const Dezimal &d)
{
    return {d.mantisse, d.nachkomma};
}

Genau summe(const Genau &a, const Genau &b)
{
    const int k = std::max(a.nachkomma, b.nachkomma);
    return {a.mantisse * zehnHoch(k - a.nachkomma) + b.mantisse * zehnHoch(k - b.nachkomma), k};
}

int vergleich(const Genau &a, const Genau &b)
{
    const int k = std::max(a.nachkomma, b.nachkomma);
    const Breit x = a.mantisse * zehnHoch(k - a.nachkomma);
    const Breit y = b.mantisse * zehnHoch(k - b.nachkomma);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// For a whole v, v > x exactly when v > floor(x); clamped to the speeds a row holds.
int schwelle(const Genau &x)
{
    const Breit teiler = zehnHoch(x.nachkomma);
    Breit q = x.mantisse / teiler;
    if (x.mantisse % teiler != 0 && x.mantisse < 0)
        --q;
    return static_cast<int>(std::clamp<Breit>(q, -1, 255));
}

// Without trailing zeros, with the locale's separator: "50", "62,5".
QByteArray dezimalText(Genau x, const QByteArray &trenner)
{
    while (x.nachkomma > 0 && x.mantisse % 10 == 0) {
        x.mantisse /= 10;
        --x.nachkomma;
    }
    const bool negativ = x.mantisse < 0;
    Breit betrag = negativ ? -x.mantisse : x.mantisse;
    QByteArray ziffern;
    do {
        ziffern.prepend(static_cast<char>('0' + static_cast<int>(betrag % 10)));
        betrag /= 10;
    } while (betrag != 0);
    while (ziffern.size() <= x.nachkomma)
        ziffern.prepend('0');
    if (x.nachkomma > 0)
        ziffern.insert(ziffern.size() - x.nachkomma, trenner);
    if (negativ)
        ziffern.prepend('-');
    return ziffern;
}

// A figure in tenths: at most one decimal, a decimal 0 left out ("52", "42,9").
void zehntelAnhaengen(QByteArray &out, int64_t zehntel, const QByteArray &trenner)
{
    out += QByteArray::number(zehntel / 10);
    if (zehntel % 10 != 0) {
        out += trenner;
        out += static_cast<char>('0' + zehntel % 10);
    }
}

// sqrt(s / n) rounded to a whole number, an exact half to the even neighbour.
int64_t wurzelGerundet(int64_t s, int64_t n)
{
    int64_t u = static_cast<int64_t>(std::sqrt(static_cast<double>(s) / static_cast<double>(n)));
    while (u > 0 && u * u * n > s)
        --u;
    while ((u + 1) * (u + 1) * n <= s)
        ++u;
    // Compare s / n with (u + 1/2)^2.
    const int64_t links = 4 * s;
    const int64_t rechts = (2 * u + 1) * (2 * u + 1) * n;
    if (links > rechts || (links == rechts && (u & 1) != 0))
        ++u;
    return u;
}

constexpr int kStundenFach = 24;  // times past 23:59 cannot come from a file, but get a place
constexpr int kFaecher = 25;
constexpr int kSlots = 28;        // 24 hours, then [12], [16], [18], [24]

// Hours making up each day window.
struct Fenster {
    const char *name;
    int von;
    int bis;
};
constexpr std::array<Fenster, 4> kFenster = {{{"[12]", 7, 18}, {"[16]", 6, 21}, {"[18]", 6, 23}, {"[24]", 0, 23}}};

using Histogramm = std::array<uint32_t, 256>;

// Everything that stays the same for every block of one report.
struct Vorlage {
    int n = 0;       // fine classes
    int spalten = 0;
    std::array<uint8_t, 256> klasse{};  // class column minus 5, per speed
    int psl = 0;     // thresholds as whole speeds
    int sl1 = 0;
    int p = 85;
    QByteArray trenner;
    QByteArray richtung;   // "Richtung:" and a blank
    QByteArray kopfzeilen; // rows 1 to 3
    std::array<QByteArray, kSlots> beschriftung;
};

class Bericht
{
public:
    Bericht(const Datentabelle &tabelle, const Vorlage &v, const Regional &regional, const Fortschritt &fortschritt)
        : m_tabelle(tabelle), m_v(v), m_regional(regional), m_fortschritt(fortschritt)
    {
    }

    // One day and direction: the rows from the first of day d until a later
    // date appears. Rows of earlier dates in between belong to the block too,
    // as the scan only looks for a later date.
    void Tagesbericht(bool minus, int32_t d, size_t erste)
    {
        for (Histogramm &h : m_stunden)
            h.fill(0);
        melden(0);
        const std::vector<Datensatz> &zeilen = m_tabelle.zeilen();
        const bool bidirektional = m_tabelle.istBidirektional();
        for (size_t j = erste;;) {
            const Datensatz &r = zeilen[j];
            if (!bidirektional || r.istMinus() == minus) {
                const int stunde = std::min(r.minute() / 60, kStundenFach);
                ++m_stunden[static_cast<size_t>(stunde)][r.v1];
            }
            ++j;
            if (j % 100 == 0)
                melden(rundeHalbGerade(static_cast<int64_t>(j) * 100, static_cast<int64_t>(zeilen.size()) + 1));
            if (j >= zeilen.size() || zeilen[j].tag > d)
                break;
        }
        if (m_stunden[kStundenFach] != Histogramm{})
            ++m_beeps;  // no hour row for such a time

        m_text += m_regional.langesDatum(alsQDate(d)).toUtf8();
        m_text += m_v.richtung;
        m_text += minus ? '-' : '+';
        m_text += QByteArray(m_v.spalten - 1, '\t');
        m_text += "\r\n";
        m_text += m_v.kopfzeilen;
        for (int s = 0; s < kSlots; ++s) {
            if (s == kStundenFach) {
                m_text += QByteArray(m_v.spalten - 1, '\t');
                m_text += "\r\n";
            }
            slotZeile(s);
        }
        m_text += "\r\n";
    }

    QByteArray text() && { return std::move(m_text); }
    int beeps() const { return m_beeps; }

private:
    void melden(int prozent) const
    {
        if (m_fortschritt)
            m_fortschritt(prozent);
    }

    // The slot's speeds as counts per speed.
    Histogramm slotHistogramm(int s) const
    {
        if (s < 24)
            return m_stunden[static_cast<size_t>(s)];
        const Fenster &f = kFenster[static_cast<size_t>(s - 24)];
        Histogramm h{};
        const int bis = s == kSlots - 1 ? kStundenFach : f.bis;
        for (int stunde = f.von; stunde <= bis; ++stunde)
            for (size_t v = 0; v < 256; ++v)
                h[v] += m_stunden[static_cast<size_t>(stunde)][v];
        return h;
    }

    void Vbin(std::vector<int64_t> &zellen, int v, int64_t anzahl) const
    {
        zellen[static_cast<size_t>(5 + m_v.klasse[static_cast<size_t>(v)])] += anzahl;
        if (v > m_v.psl)
            zellen[static_cast<size_t>(m_v.n + 7)] += anzahl;
        if (v > m_v.sl1)
            zellen[static_cast<size_t>(m_v.n + 9)] += anzahl;
    }

    void slotZeile(int s)
    {
        const Histogramm h = slotHistogramm(s);
        // Counts by column; Vp, Vd, SD and the two shares are worked out below.
        std::vector<int64_t> zellen(static_cast<size_t>(m_v.spalten), 0);
        int64_t n = 0;
        int64_t summe = 0;
        int64_t quadrate = 0;
        for (int v = 0; v < 256; ++v) {
            const int64_t c = h[static_cast<size_t>(v)];
            if (c == 0)
                continue;
            n += c;
            summe += c * v;
            quadrate += c * v * v;
            Vbin(zellen, v, c);
        }
        m_text += m_v.beschriftung[static_cast<size_t>(s)];
        if (n == 0) {
            for (int i = 1; i < m_v.spalten; ++i)
                m_text += "\t0";
            m_text += "\r\n";
            return;
        }

        // Vp: the (k+1)-th highest speed, k = round(n × (100 − p) ÷ 100).
        const int64_t k = rundeHalbGerade(n * (100 - m_v.p), 100);
        int vp = -1;
        if (k >= 0 && k < n) {
            int64_t hoeher = 0;
            for (int v = 255; v >= 0; --v) {
                hoeher += h[static_cast<size_t>(v)];
                if (hoeher > k) {
                    vp = v;
                    break;
                }
            }
        } else {
            ++m_beeps;
        }
        const int64_t vd = rundeHalbGerade(summe * 10, n);
        // Σ(vd/10 − v)² × 100 = n·vd² − 20·vd·Σv + 100·Σv², so SD in tenths is
        // sqrt of that over n.
        const int64_t abweichung = n * vd * vd - 20 * vd * summe + 100 * quadrate;
        const int64_t sd = wurzelGerundet(abweichung, n);

        m_text += '\t';
        m_text += QByteArray::number(n);
        m_text += '\t';
        m_text += QByteArray::number(std::max(vp, 0));
        m_text += '\t';
        zehntelAnhaengen(m_text, vd, m_v.trenner);
        m_text += '\t';
        zehntelAnhaengen(m_text, sd, m_v.trenner);
        for (int i = 5; i <= m_v.n + 6; ++i) {
            m_text += '\t';
            m_text += QByteArray::number(zellen[static_cast<size_t>(i)]);
        }
        for (const int i : {m_v.n + 7, m_v.n + 9}) {
            m_text += '\t';
            m_text += QByteArray::number(zellen[static_cast<size_t>(i)]);
            m_text += '\t';
            zehntelAnhaengen(m_text, rundeHalbGerade(zellen[static_cast<size_t>(i)] * 1000, n), m_v.trenner);
        }
        m_text += "\r\n";
    }

    const Datentabelle &m_tabelle;
    const Vorlage &m_v;
    const Regional &m_regional;
    const Fortschritt &m_fortschritt;
    std::array<Histogramm, kFaecher> m_stunden{};
    QByteArray m_text;
    int m_beeps = 0;
};

QByteArray zeile(const QList<QByteArray> &zellen)
{
    return zellen.join('\t') + "\r\n";
}

Vorlage vorlage(const Klassengrenzen &g, const ReportParameter &parameter, const Regional &regional, int &beeps)
{
    Vorlage v;
    v.n = g.klassen();
    v.spalten = v.n + 11;
    for (int s = 0; s < 256; ++s)
        v.klasse[static_cast<size_t>(s)] = static_cast<uint8_t>(s <= g.l ? 0 : (s <= g.h ? (s - g.l + 4) / 5 : v.n + 1));
    v.trenner = QString(regional.dezimaltrennzeichen()).toUtf8();
    v.p = parameter.p;
    v.richtung = (QLatin1String(", ") + parameter.richtungText + QLatin1Char(' ')).toUtf8();

    const std::optional<Dezimal> psl = regional.zahlLesen(parameter.verlaubt);
    if (!psl)
        ++beeps;  // no allowed speed: the comparisons use 0, its cells stay empty
    const Genau pslWert = psl ? genau(*psl) : Genau{};
    const Genau sl1Wert = summe(pslWert, genau(g.offset));
    v.psl = schwelle(pslWert);
    v.sl1 = schwelle(sl1Wert);
    const QByteArray pslText = psl ? dezimalText(pslWert, v.trenner) : QByteArray();
    const QByteArray sl1Text = dezimalText(sl1Wert, v.trenner);

    QList<QByteArray> kopf = {parameter.zeit.toUtf8(), parameter.gesamt.toUtf8(),
                              "V" + QByteArray::number(parameter.p), parameter.vd.toUtf8(), "SD"};
    QList<QByteArray> unten(5), oben(5);
    unten << "0";
    oben << QByteArray::number(g.l);
    for (int j = 1; j <= v.n; ++j) {
        unten << QByteArray::number(g.l + 5 * (j - 1) + 1);
        oben << QByteArray::number(g.l + 5 * j);
    }
    unten << QByteArray::number(g.h + 1);
    oben << "255";
    for (int j = 0; j < v.n + 2; ++j)
        kopf << "Vbin";
    kopf << ">PSL" << ">PSL%" << ">SL1" << ">SL1%";
    unten << pslText << pslText << sl1Text << sl1Text;
    oben << QByteArray() << QByteArray() << QByteArray() << QByteArray();
    v.kopfzeilen = zeile(kopf) + zeile(unten) + zeile(oben);

    for (int s = 0; s < 24; ++s)
        v.beschriftung[static_cast<size_t>(s)] = QByteArray::number(100 + s).mid(1) + ":00";
    for (size_t f = 0; f < kFenster.size(); ++f)
        v.beschriftung[24 + f] = kFenster[f].name;
    return v;
}

}  // namespace

std::optional<Klassengrenzen> reportParameterPruefen(const QString &v1, const QString &v2, const QString &sl1,
                                                     const Regional &regional)
{
    const auto a = regional.zahlLesen(v1);
    const auto b = regional.zahlLesen(v2);
    const auto c = regional.zahlLesen(sl1);
    if (!a || !b || !c)
        return std::nullopt;
    const Genau null{}, zweihundert{200, 0}, zehn{10, 0};
    for (const Dezimal &d : {*a, *b, *c}) {
        if (vergleich(genau(d), null) < 0 || vergleich(genau(d), zweihundert) > 0)
            return std::nullopt;
    }
    if (vergleich(summe(genau(*a), zehn), genau(*b)) >= 0)
        return std::nullopt;
    // Halves to even on the exact value: 37,5 gives 35 + 5 × round(0,5) = 40.
    const auto fuenfer = [](const Dezimal &d) {
        return static_cast<int>(5 * rundeHalbGerade(d.mantisse, 5 * static_cast<int64_t>(zehnHoch(d.nachkomma))));
    };
    return Klassengrenzen{fuenfer(*a), fuenfer(*b), *c};
}

ReportErgebnis SpeedReport(const Datentabelle &tabelle, const ReportParameter &parameter, const Regional &regional,
                           const Fortschritt &fortschritt)
{
    ReportErgebnis ergebnis;
    const auto grenzen = reportParameterPruefen(parameter.v1, parameter.v2, parameter.sl1, regional);
    if (!grenzen) {
        ergebnis.beeps = 1;
        return ergebnis;
    }
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    if (zeilen.empty() || !parameter.startdatum.isValid())
        return ergebnis;

    const Vorlage v = vorlage(*grenzen, parameter, regional, ergebnis.beeps);

    // The first row of every day, found in one pass instead of a scan from
    // row 1 per day and direction.
    std::unordered_map<int32_t, size_t> erste;
    int32_t vorher = zeilen.front().tag;
    erste.emplace(vorher, 0);
    for (size_t i = 1; i < zeilen.size(); ++i) {
        if (zeilen[i].tag != vorher) {
            vorher = zeilen[i].tag;
            erste.emplace(vorher, i);
        }
    }
    // The first day always runs, even after the end day.
    const int32_t von = ausQDate(parameter.startdatum);
    const int32_t bis = parameter.enddatum.isValid() ? std::max(von, ausQDate(parameter.enddatum)) : von;
    std::vector<std::pair<int32_t, size_t>> tage;
    for (const auto &[tag, zeile] : erste) {
        if (tag >= von && tag <= bis)
            tage.emplace_back(tag, zeile);
    }
    std::sort(tage.begin(), tage.end());

    Bericht bericht(tabelle, v, regional, fortschritt);
    for (const bool minus : {false, true}) {
        if (minus && !tabelle.istBidirektional())
            break;
        for (const auto &[tag, zeile] : tage)
            bericht.Tagesbericht(minus, tag, zeile);
    }
    ergebnis.beeps += bericht.beeps();
    ergebnis.text = std::move(bericht).text();
    return ergebnis;
}

ReportParameter berichtParameter(const StartfensterTexte &texte, const QString &v1, const QString &v2,
                                 const QString &sl1)
{
    ReportParameter p;
    p.v1 = v1;
    p.v2 = v2;
    p.sl1 = sl1;
    p.richtungText = texte.richtungText;
    p.zeit = texte.berichtZeit;
    p.gesamt = texte.berichtGesamt;
    p.vd = texte.berichtVd;
    return p;
}

}  // namespace tvd
