#include "vergleich.h"

#include "diagramm5.h"
#include "kalender.h"
#include "runden.h"
#include "standortanalyse.h"
#include "statistik.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>

namespace tvd {

namespace {

constexpr double kZ = 1.96;
constexpr size_t kZellen = 7 * 24;

// One side as the comparison reads it: V1 by weekday-hour cell, and per cell
// the counts behind the display's effect, so that every figure can be had
// plain or with a weight per cell without a second pass over the records.
struct Verteilung {
    std::vector<uint32_t> v1;  // [cell × 256 + V1]
    std::array<int64_t, kZellen> anzahl{}, mitV2{}, zuSchnell{}, aufLimit{}, langsamer{};
};

Verteilung verteilen(const std::vector<Datensatz> &zeilen, int a)
{
    Verteilung s;
    s.v1.assign(kZellen * 256, 0);
    int32_t letzterTag = std::numeric_limits<int32_t>::min();
    size_t tagBasis = 0;
    for (const Datensatz &d : zeilen) {
        if (d.tag != letzterTag) {
            letzterTag = d.tag;
            tagBasis = static_cast<size_t>(wochentag(d.tag) - 1) * 24;
        }
        const size_t c = tagBasis + static_cast<size_t>(std::min(d.minute() / 60, 23));
        ++s.v1[c * 256 + d.v1];
        if (d.hatV2()) {
            ++s.mitV2[c];
            if (d.v1 > a) {
                ++s.zuSchnell[c];
                s.aufLimit[c] += d.v2 <= a;
                s.langsamer[c] += d.v2 < d.v1;
            }
        }
    }
    for (size_t c = 0; c < kZellen; ++c) {
        int64_t n = 0;
        for (size_t v = 0; v < 256; ++v)
            n += s.v1[c * 256 + v];
        s.anzahl[c] = n;
    }
    return s;
}

// The smallest V1 whose cumulative weight reaches anteil of the total. The
// tolerance keeps a product such as 0.85 × 20 from missing the 17th record.
int gewichtetesQuantil(const std::array<double, 256> &h, double gesamt, double anteil)
{
    const double ziel = anteil * gesamt * (1 - 1e-12);
    double kumuliert = 0;
    for (int v = 0; v < 256; ++v) {
        kumuliert += h[static_cast<size_t>(v)];
        if (h[static_cast<size_t>(v)] > 0 && kumuliert >= ziel)
            return v;
    }
    int v = 255;
    while (v > 0 && h[static_cast<size_t>(v)] == 0)
        --v;
    return v;
}

Vergleichsanteil anteil(const std::array<int64_t, kZellen> &teil, const std::array<int64_t, kZellen> &ganzes,
                        const std::array<double, kZellen> &w)
{
    Vergleichsanteil r;
    double quadrate = 0;
    for (size_t c = 0; c < kZellen; ++c) {
        r.teil += w[c] * static_cast<double>(teil[c]);
        r.ganzes += w[c] * static_cast<double>(ganzes[c]);
        quadrate += w[c] * w[c] * static_cast<double>(ganzes[c]);
    }
    r.nEff = quadrate > 0 ? r.ganzes * r.ganzes / quadrate : 0;
    return r;
}

// What the plain and the matched figures share: count, shares, mean and
// variance over the V1 histogram h that the weights w make of s.
Vergleichskennwerte grundkennwerte(const Verteilung &s, const std::array<double, kZellen> &w, int a,
                                   std::array<double, 256> &h)
{
    Vergleichskennwerte k;
    h.fill(0);
    double quadrate = 0;
    for (size_t c = 0; c < kZellen; ++c) {
        if (w[c] == 0 || s.anzahl[c] == 0)
            continue;
        for (size_t v = 0; v < 256; ++v)
            h[v] += w[c] * s.v1[c * 256 + v];
        quadrate += w[c] * w[c] * static_cast<double>(s.anzahl[c]);
    }
    double gesamt = 0, summe = 0, ueber = 0;
    for (size_t v = 0; v < 256; ++v) {
        gesamt += h[v];
        summe += static_cast<double>(v) * h[v];
        if (static_cast<int>(v) > a)
            ueber += h[v];
    }
    k.anzahl = gesamt;
    k.ueber = {ueber, gesamt, 0};
    k.zuSchnell = anteil(s.zuSchnell, s.mitV2, w);
    k.aufLimit = anteil(s.aufLimit, s.zuSchnell, w);
    k.langsamer = anteil(s.langsamer, s.zuSchnell, w);
    if (gesamt <= 0)
        return k;
    k.nEff = gesamt * gesamt / quadrate;
    k.ueber.nEff = k.nEff;
    k.vd = summe / gesamt;
    if (k.nEff > 1) {
        double abweichung = 0;
        for (size_t v = 0; v < 256; ++v) {
            const double d = static_cast<double>(v) - *k.vd;
            abweichung += h[v] * d * d;
        }
        k.varianz = abweichung / gesamt * k.nEff / (k.nEff - 1);
    }
    return k;
}

// The plain figures: every record weighs 1, percentiles by the statistics
// panel's rank rule.
Vergleichskennwerte kennwerte(const Verteilung &s, int a)
{
    std::array<double, kZellen> eins;
    eins.fill(1.0);
    std::array<double, 256> h;
    Vergleichskennwerte k = grundkennwerte(s, eins, a, h);
    if (k.anzahl <= 0)
        return k;
    std::array<int64_t, 256> ganz{};
    for (size_t v = 0; v < 256; ++v)
        ganz[v] = static_cast<int64_t>(h[v]);
    const auto n = static_cast<int64_t>(k.anzahl);
    k.v50 = vxAusHaeufigkeit(ganz, n, 50);
    k.v85 = vxAusHaeufigkeit(ganz, n, 85);
    k.v95 = vxAusHaeufigkeit(ganz, n, 95);
    k.v999 = v999AusHaeufigkeit(ganz, n);
    k.kurve.assign(101, 0);
    for (int x = 1; x <= 100; ++x)
        k.kurve[static_cast<size_t>(x)] = vxAusHaeufigkeit(ganz, n, x).value_or(0);
    if (n >= kIntervallAbAnzahl) {
        const auto [unten, oben] = v85IntervallRaenge(n);
        // The k-th smallest is the smallest V1 whose count reaches k.
        k.v85Intervall = std::pair<int, int>{gewichtetesQuantil(h, 1, static_cast<double>(unten)),
                                             gewichtetesQuantil(h, 1, static_cast<double>(oben))};
    }
    return k;
}

// The matched figures: percentiles by cumulative weight.
Vergleichskennwerte abgeglicheneKennwerte(const Verteilung &s, const std::array<double, kZellen> &w, int a)
{
    std::array<double, 256> h;
    Vergleichskennwerte k = grundkennwerte(s, w, a, h);
    const double gesamt = k.anzahl;
    if (gesamt <= 0)
        return k;
    k.v50 = gewichtetesQuantil(h, gesamt, 0.50);
    k.v85 = gewichtetesQuantil(h, gesamt, 0.85);
    k.v95 = gewichtetesQuantil(h, gesamt, 0.95);
    // The site analysis' ranks, over the effective number of records: with
    // every weight 1 they are its ranks exactly.
    if (k.nEff >= static_cast<double>(kIntervallAbAnzahl)) {
        const double m = 0.85 * k.nEff;
        const double halb = kZ * std::sqrt(k.nEff * 0.85 * 0.15);
        const double unten = std::max(1.0, std::floor(m - halb));
        const double oben = std::min(k.nEff, std::ceil(m + halb));
        k.v85Intervall = std::pair<int, int>{gewichtetesQuantil(h, gesamt, unten / k.nEff),
                                             gewichtetesQuantil(h, gesamt, std::min(1.0, oben / k.nEff))};
    }
    return k;
}

Vergleichsdifferenz anteilDifferenz(const Vergleichsanteil &a, const Vergleichsanteil &b)
{
    Vergleichsdifferenz d;
    const auto pa = a.wert(), pb = b.wert();
    if (!pa || !pb)
        return d;
    d.wert = *pb - *pa;
    d.intervall = newcombeIntervall(*pa, a.nEff, *pb, b.nEff);
    return d;
}

Vergleichsdifferenzen differenzen(const Vergleichskennwerte &a, const Vergleichskennwerte &b)
{
    Vergleichsdifferenzen d;
    if (a.vd && b.vd) {
        d.vd.wert = *b.vd - *a.vd;
        if (a.varianz && b.varianz)
            d.vd.intervall = welchIntervall(*a.vd, *a.varianz, a.nEff, *b.vd, *b.varianz, b.nEff);
    }
    if (a.v85 && b.v85) {
        const double wert = *b.v85 - *a.v85;
        d.v85.wert = wert;
        if (a.v85Intervall && b.v85Intervall) {
            // Each side's interval read as ± 1.96 standard errors.
            const double sA = (a.v85Intervall->second - a.v85Intervall->first) / (2 * kZ);
            const double sB = (b.v85Intervall->second - b.v85Intervall->first) / (2 * kZ);
            const double halb = kZ * std::sqrt(sA * sA + sB * sB);
            d.v85.intervall = std::pair<double, double>{wert - halb, wert + halb};
        }
    }
    d.ueber = anteilDifferenz(a.ueber, b.ueber);
    d.zuSchnell = anteilDifferenz(a.zuSchnell, b.zuSchnell);
    d.aufLimit = anteilDifferenz(a.aufLimit, b.aufLimit);
    d.langsamer = anteilDifferenz(a.langsamer, b.langsamer);
    return d;
}

QString prozent(const Vergleichsanteil &p, const Regional &r)
{
    return vergleichZahl(*p.wert() * 100, r);
}

// "V85 fell by 4 km/h (95 % interval 3,2 to 4,8 km/h)" and its kin.
QString v85Satz(const Vergleichskennwerte &a, const Vergleichskennwerte &b, const Vergleichsdifferenz &d,
                const Regional &r, const QString &einheit)
{
    if (!d.wert)
        return QCoreApplication::translate("tvd::Vergleich", "V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen");
    const QString von = QString::number(*a.v85), nach = QString::number(*b.v85);
    if (!d.intervall)
        return QCoreApplication::translate("tvd::Vergleich", "V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall")
            .arg(von, nach, einheit);
    const auto [unten, oben] = *d.intervall;
    const QString betrag = QString::number(std::abs(*d.wert));
    if (d.veraendert() && *d.wert < 0)
        return QCoreApplication::translate("tvd::Vergleich", "V85 sank um %1 %2 (95-%-Intervall %3 bis %4 %2)")
            .arg(betrag, einheit, vergleichZahl(-oben, r), vergleichZahl(-unten, r));
    if (d.veraendert())
        return QCoreApplication::translate("tvd::Vergleich", "V85 stieg um %1 %2 (95-%-Intervall %3 bis %4 %2)")
            .arg(betrag, einheit, vergleichZahl(unten, r), vergleichZahl(oben, r));
    return QCoreApplication::translate("tvd::Vergleich", "V85 ohne klare Änderung: %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)")
        .arg(von, nach, einheit, vergleichZahl(unten, r), vergleichZahl(oben, r));
}

QString anteilSatz(const Vergleichskennwerte &a, const Vergleichskennwerte &b, const Vergleichsdifferenz &d,
                   int64_t erlaubt, const Regional &r, const QString &einheit)
{
    const QString grenze = QString::number(erlaubt);
    if (!d.wert)
        return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2 lässt sich nicht vergleichen").arg(grenze, einheit);
    const QString von = prozent(a.ueber, r), nach = prozent(b.ueber, r);
    if (d.veraendert() && *d.wert < 0)
        return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2 sank von %3 % auf %4 %").arg(grenze, einheit, von, nach);
    if (d.veraendert())
        return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2 stieg von %3 % auf %4 %").arg(grenze, einheit, von, nach);
    return QCoreApplication::translate("tvd::Vergleich", "der Anteil über %1 %2 ohne klare Änderung (%3 % und %4 %)").arg(grenze, einheit, von, nach);
}

}  // namespace

std::optional<std::pair<double, double>> welchIntervall(double mittelA, double varianzA, double nA, double mittelB,
                                                        double varianzB, double nB)
{
    if (nA <= 0 || nB <= 0)
        return std::nullopt;
    const double d = mittelB - mittelA;
    const double halb = kZ * std::sqrt(varianzA / nA + varianzB / nB);
    return std::pair<double, double>{d - halb, d + halb};
}

std::pair<double, double> wilsonIntervall(double p, double n)
{
    if (n <= 0)
        return {0.0, 1.0};
    const double z2 = kZ * kZ;
    const double nenner = 1 + z2 / n;
    const double mitte = (p + z2 / (2 * n)) / nenner;
    const double halb = kZ / nenner * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    return {std::max(0.0, mitte - halb), std::min(1.0, mitte + halb)};
}

std::pair<double, double> newcombeIntervall(double pA, double nA, double pB, double nB)
{
    const auto [lA, uA] = wilsonIntervall(pA, nA);
    const auto [lB, uB] = wilsonIntervall(pB, nB);
    const double d = pB - pA;
    return {d - std::sqrt((pB - lB) * (pB - lB) + (uA - pA) * (uA - pA)),
            d + std::sqrt((uB - pB) * (uB - pB) + (pA - lA) * (pA - lA))};
}

Vergleich vergleichen(const std::vector<Datensatz> &a, const std::vector<Datensatz> &b, int64_t erlaubt)
{
    Vergleich v;
    v.erlaubt = erlaubt;
    // Against speeds of one byte every A below 0 acts as -1 and every A above 255 as 255.
    const int grenze = static_cast<int>(std::clamp<int64_t>(erlaubt, -1, 255));
    const Verteilung sA = verteilen(a, grenze);
    const Verteilung sB = verteilen(b, grenze);

    v.a = kennwerte(sA, grenze);
    v.b = kennwerte(sB, grenze);
    v.differenz = differenzen(v.a, v.b);

    // B weighed to A's count in each cell; a cell only one side holds cannot be
    // matched and is left out on both sides.
    std::array<double, kZellen> wA{}, wB{};
    for (size_t c = 0; c < kZellen; ++c) {
        const int64_t nA = sA.anzahl[c], nB = sB.anzahl[c];
        if (nA > 0 && nB > 0) {
            wA[c] = 1.0;
            wB[c] = static_cast<double>(nA) / static_cast<double>(nB);
        } else if (nA > 0 || nB > 0) {
            v.ausgelassenA += nA;
            v.ausgelassenB += nB;
            ++v.ausgelasseneZellen;
        }
    }
    // The matched intervals take B's effective number of records
    // (Σw)² ÷ Σw²: weights far from 1 rest on fewer vehicles than B counts.
    v.abgeglichenA = abgeglicheneKennwerte(sA, wA, grenze);
    v.abgeglichenB = abgeglicheneKennwerte(sB, wB, grenze);
    v.abgeglichen = differenzen(v.abgeglichenA, v.abgeglichenB);
    return v;
}

Vergleichstabelle vergleichTabelle(const Vergleich &v, const VergleichsseiteHerkunft &a,
                                   const VergleichsseiteHerkunft &b, const Regional &r, const QString &einheit)
{
    Vergleichstabelle t;
    t.kopf = QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("B − A"),
                         QCoreApplication::translate("tvd::Vergleich", "95-%-Intervall"), QCoreApplication::translate("tvd::Vergleich", "Befund")};
    const auto zahl = [&r](const std::optional<double> &w) { return w ? vergleichZahl(*w, r) : QString(); };
    const auto ganz = [](const std::optional<int> &w) { return w ? QString::number(*w) : QString(); };
    const auto befund = [](const Vergleichsdifferenz &d) {
        if (!d.wert)
            return QString();
        if (!d.intervall)
            return QCoreApplication::translate("tvd::Vergleich", "kein Intervall");
        return d.veraendert() ? QCoreApplication::translate("tvd::Vergleich", "Veränderung") : QCoreApplication::translate("tvd::Vergleich", "keine klare Änderung");
    };
    const auto intervall = [&r](const Vergleichsdifferenz &d, double faktor) {
        return d.intervall ? QCoreApplication::translate("tvd::Vergleich", "%1 bis %2").arg(vergleichZahl(d.intervall->first * faktor, r),
                                                 vergleichZahl(d.intervall->second * faktor, r))
                           : QString();
    };
    const auto zeile = [&](const QString &name, const QString &wa, const QString &wb, const Vergleichsdifferenz *d,
                           double faktor) {
        t.zeilen.push_back(QStringList{name, wa, wb,
                                       d && d->wert ? vergleichZahl(*d->wert * faktor, r) : QString(),
                                       d ? intervall(*d, faktor) : QString(), d ? befund(*d) : QString()});
    };
    const auto prozent = [&r](const Vergleichsanteil &p) {
        return p.wert() ? vergleichZahl(*p.wert() * 100, r) : QString();
    };
    const auto v85Intervall = [](const Vergleichskennwerte &k) {
        return k.v85Intervall ? QStringLiteral("%1 – %2").arg(k.v85Intervall->first).arg(k.v85Intervall->second)
                              : QString();
    };
    const QString grenze = QString::number(v.erlaubt);
    const auto figuren = [&](const Vergleichskennwerte &ka, const Vergleichskennwerte &kb,
                             const Vergleichsdifferenzen &d) {
        zeile(QCoreApplication::translate("tvd::Vergleich", "Vd (%1)").arg(einheit), zahl(ka.vd), zahl(kb.vd), &d.vd, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "V50 (%1)").arg(einheit), ganz(ka.v50), ganz(kb.v50), nullptr, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "V85 (%1)").arg(einheit), ganz(ka.v85), ganz(kb.v85), &d.v85, 1);
        t.zeilen.back()[3] = d.v85.wert ? QString::number(std::lround(*d.v85.wert)) : QString();
        zeile(QCoreApplication::translate("tvd::Vergleich", "95-%-Intervall von V85"), v85Intervall(ka), v85Intervall(kb), nullptr, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "V95 (%1)").arg(einheit), ganz(ka.v95), ganz(kb.v95), nullptr, 1);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Anteil über %1 %2 (%)").arg(grenze, einheit), prozent(ka.ueber), prozent(kb.ueber), &d.ueber, 100);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Zu schnell bei Ankunft, mit V2 (%)"), prozent(ka.zuSchnell), prozent(kb.zuSchnell),
              &d.zuSchnell, 100);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Davon auf %1 %2 gebremst (%)").arg(grenze, einheit), prozent(ka.aufLimit), prozent(kb.aufLimit),
              &d.aufLimit, 100);
        zeile(QCoreApplication::translate("tvd::Vergleich", "Davon langsamer geworden (%)"), prozent(ka.langsamer), prozent(kb.langsamer), &d.langsamer, 100);
    };
    const auto zeitraum = [&r](const VergleichsseiteHerkunft &h) {
        return h.von.isValid() ? QStringLiteral("%1 – %2").arg(r.kurzesDatum(h.von), r.kurzesDatum(h.bis)) : QString();
    };
    zeile(QCoreApplication::translate("tvd::Vergleich", "Datei"), a.datei, b.datei, nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Zeitraum"), zeitraum(a), zeitraum(b), nullptr, 1);
    const auto anzahl = [](double n) { return QString::number(std::llround(n)); };
    t.zeilen.push_back(QStringList{QCoreApplication::translate("tvd::Vergleich", "Messungen"), anzahl(v.a.anzahl), anzahl(v.b.anzahl),
                                   QString::number(std::llround(v.b.anzahl - v.a.anzahl)), QString(), QString()});
    figuren(v.a, v.b, v.differenz);
    t.abgeglichenAb = t.zeilen.size();
    zeile(QCoreApplication::translate("tvd::Vergleich", "Auf den Verkehrsmix von A abgeglichen"), QString(), QString(), nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Messungen (B gewichtet)"), anzahl(v.abgeglichenA.anzahl), anzahl(v.abgeglichenB.anzahl), nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Effektive Anzahl"), vergleichZahl(v.abgeglichenA.nEff, r), vergleichZahl(v.abgeglichenB.nEff, r),
          nullptr, 1);
    zeile(QCoreApplication::translate("tvd::Vergleich", "Ausgelassen (Zellen nur einer Seite)"), QString::number(v.ausgelassenA),
          QString::number(v.ausgelassenB), nullptr, 1);
    figuren(v.abgeglichenA, v.abgeglichenB, v.abgeglichen);
    return t;
}

Diagrammbeschreibung vergleichDiagramm(const Vergleich &v, const QString &einheit)
{
    const Diagramm5Texte texte = Diagramm5Texte::anwenden(einheit);
    Diagrammbeschreibung d;
    d.art = Diagrammart::Linie2D;
    d.rotation = 30;
    d.elevation = 20;
    for (int x = 0; x <= 100; ++x)
        d.zeilenbeschriftungen << QString::number(x);
    d.reihennamen = QStringList{QStringLiteral("A"), QStringLiteral("B"),
                                QCoreApplication::translate("tvd::Vergleich", "Erlaubt: %1 %2").arg(v.erlaubt).arg(einheit)};
    for (const Vergleichskennwerte *k : {&v.a, &v.b}) {
        std::vector<std::optional<double>> reihe(101);
        for (size_t x = 1; x < k->kurve.size(); ++x)
            reihe[x] = k->kurve[x];
        d.werte.push_back(std::move(reihe));
    }
    std::vector<std::optional<double>> grenze(101, static_cast<double>(v.erlaubt));
    grenze[0] = std::nullopt;
    d.werte.push_back(std::move(grenze));
    d.linienbreiten = {30, 30, 20};
    d.xAchsentitel = texte.achseX;
    d.yAchsentitel = texte.achseY;
    d.kategorienProTick = 5;
    d.kategorienProLabel = 10;
    return d;
}

QString vergleichZahl(double wert, const Regional &regional)
{
    return zehntelFormatieren(static_cast<int64_t>(std::nearbyint(wert * 10)), regional.dezimaltrennzeichen());
}

QString vergleichUrteil(const Vergleich &v, const Regional &regional, const QString &einheit)
{
    QString text = v85Satz(v.a, v.b, v.differenz.v85, regional, einheit) + QLatin1String("; ")
                   + anteilSatz(v.a, v.b, v.differenz.ueber, v.erlaubt, regional, einheit) + QLatin1Char('.');
    if (v.a.anzahl > 0 && v.b.anzahl > 0) {
        text += QLatin1Char(' ')
                + QCoreApplication::translate("tvd::Vergleich", "Auf den Verkehrsmix von A abgeglichen: %1; %2.")
                      .arg(v85Satz(v.abgeglichenA, v.abgeglichenB, v.abgeglichen.v85, regional, einheit),
                           anteilSatz(v.abgeglichenA, v.abgeglichenB, v.abgeglichen.ueber, v.erlaubt, regional,
                                      einheit));
        if (v.ausgelassenA > 0 || v.ausgelassenB > 0)
            text += QLatin1Char(' ')
                    + QCoreApplication::translate("tvd::Vergleich", "Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Wochentag-Stunden-Zellen, die nur "
                         "eine Seite hat.")
                          .arg(v.ausgelassenA)
                          .arg(v.ausgelassenB);
    }
    return text;
}

}  // namespace tvd
