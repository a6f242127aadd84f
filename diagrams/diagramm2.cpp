/*
 * Counts records per speed class, where class k holds the speeds above (k - 1) widths and up to k
 * widths. The width is read as an exact decimal, which also fixes the number of classes and the
 * labels. The records are first counted by raw speed; the 256 counts are then distributed over the
 * classes through a lookup table. Empty classes at the upper end are dropped before grid and chart
 * are filled.
 */
#include "diagramm2.h"

#include "datentabelle.h"

#include <QCoreApplication>

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace tvd {

Diagramm2Texte Diagramm2Texte::anwenden(const QString &einheit)
{
    Diagramm2Texte t;
    t.kopf = QCoreApplication::translate("Startfenster", ">Geschw.|>Anzahl");
    t.achseX = QCoreApplication::translate("Startfenster", "Geschwindigkeit (%1)").arg(einheit);
    t.achseY = QCoreApplication::translate("Startfenster", "Anzahl der Messwerte");
    return t;
}

namespace {

constexpr int kHoechsteKlassenanzahl = 25400;

// Gives 1 for n = 0. The result fits into 128 bits up to n = 38.
__int128 zehnHoch(int n)
{
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The class label k·w, exact, without trailing zeros.
QString klassenwert(int64_t k, const Dezimal &w, QChar trenner)
{
    // Integer arithmetic keeps the label exact: class 3 of width 2.5 is 3 * 25 = 75, split by 10
    // into 7 and 5.
    const __int128 produkt = static_cast<__int128>(k) * w.mantisse;
    const __int128 teiler = zehnHoch(w.nachkomma);
    QString text = QString::number(static_cast<qint64>(produkt / teiler));
    int64_t rest = static_cast<int64_t>(produkt % teiler);
    int stellen = w.nachkomma;
    while (stellen > 0 && rest % 10 == 0) {
        rest /= 10;
        --stellen;
    }
    // The remainder has lost its leading zeros and needs them back: width 0.05 leaves 5 with two
    // places, which must read 05. If no places are left, as with 2 * 2.5 = 5, the separator is
    // omitted too.
    if (stellen > 0)
        text += trenner + QString::number(rest).rightJustified(stellen, QLatin1Char('0'));
    return text;
}

}  // namespace

std::optional<Klassenbreite> klassenbreiteLesen(const QString &text, const Regional &regional)
{
    auto w = regional.zahlLesen(text);
    if (!w || w->mantisse <= 0)
        return std::nullopt;
    // Brings equal widths to one form without changing the value: 250 with two places becomes 25
    // with one.
    while (w->nachkomma > 0 && w->mantisse % 10 == 0) {
        w->mantisse /= 10;
        --w->nachkomma;
    }
    // N = round(254 ÷ w + 1) − 1 on the exact value, halves to even.
    const __int128 m = w->mantisse;
    const __int128 zaehler = 254 * zehnHoch(w->nachkomma) + m;
    __int128 q = zaehler / m;
    const __int128 r = zaehler % m;
    // Width 5 gives 259 / 5 = 51 remainder 4, rounded up to 52, so N = 51. Width 4 gives 258 / 4 =
    // 64 remainder 2, a tie that stays at the even 64, so N = 63 and the last class ends at 252. A
    // width of 509 or more gives N = 0.
    if (2 * r > m || (2 * r == m && (q & 1) != 0))
        ++q;
    const __int128 anzahl = q - 1;
    // A width of 0.01 gives exactly 25400 classes and is still accepted.
    if (anzahl > kHoechsteKlassenanzahl)
        return std::nullopt;
    return Klassenbreite{*w, static_cast<int>(anzahl)};
}

Diagramm2Ergebnis diagramm2Erstellen(const Datentabelle &tabelle, const Diagramm2Eingabe &eingabe,
                                     const Fortschritt &fortschritt)
{
    Diagramm2Ergebnis e;
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    if (zeilen.empty())
        return e;
    const auto breite = klassenbreiteLesen(eingabe.klassenbreite, eingabe.regional);
    if (!breite) {
        e.breiteUngueltig = true;
        return e;
    }
    const int n = breite->anzahl;

    // The class is computed on the double nearest the exact width; strtod
    // rounds correctly where mantissa ÷ 10^k in double could round twice.
    const double w = std::strtod(
        (std::to_string(breite->wert.mantisse) + "e-" + std::to_string(breite->wert.nachkomma)).c_str(), nullptr);
    std::array<int64_t, 256> klasseVon{};
    for (int v = 0; v < 256; ++v) {
        const double q = v / w;
        const double ganz = std::floor(q);
        // Rounds up, so a speed on a class limit belongs to the class ending there: with width 5,
        // speed 5 falls into class 1, 6 into class 2 and 0 into class 0.
        klasseVon[static_cast<size_t>(v)] = static_cast<int64_t>(q == ganz ? ganz : ganz + 1);
    }

    // Counting by speed keeps the pass over the records independent of the class width.
    std::array<int64_t, 256> haeufigkeit{};
    const int64_t gesamt = static_cast<int64_t>(zeilen.size());
    int zaehler = 0;
    for (int64_t i = 0; i < gesamt; ++i) {
        if (zaehler == 100) {
            if (fortschritt)
                fortschritt(static_cast<int>((i + 1) * 100 / (gesamt + 1)));
            zaehler = 0;
        }
        ++zaehler;
        ++haeufigkeit[zeilen[static_cast<size_t>(i)].v1];
    }

    std::vector<int64_t> anzahl(static_cast<size_t>(n) + 1, 0);  // index = class
    for (int v = 0; v < 256; ++v) {
        const int64_t h = haeufigkeit[static_cast<size_t>(v)];
        const int64_t k = klasseVon[static_cast<size_t>(v)];
        if (h == 0 || k == 0)  // class 0 (speed 0) is no row and no failure
            continue;
        // The signal counts records, not classes: with width 4 each record of speed 253 to 255
        // adds one.
        if (k > n)
            e.beeps += static_cast<int>(h);  // cut off by the rounding of N
        else
            anzahl[static_cast<size_t>(k)] += h;
    }
    // Empty classes between filled ones stay. If no class has a record, letzte reaches 0 and the
    // result is built without rows.
    int letzte = n;
    while (letzte > 0 && anzahl[static_cast<size_t>(letzte)] == 0)
        --letzte;

    // The bare labels belong to the text "1" only: "1,0" keeps its "<=".
    const bool ohneZeichen = eingabe.klassenbreite == QLatin1String("1");
    const QChar trenner = eingabe.regional.dezimaltrennzeichen();
    Diagrammbeschreibung &c = e.diagramm;
    c.art = eingabe.dreiD ? Diagrammart::Balken3D : Diagrammart::Balken2D;
    c.rotation = 30;
    c.elevation = 20;
    c.reihennamen = {QString()};
    c.werte.assign(1, {});
    e.tabelle.zeilen.reserve(static_cast<size_t>(letzte));
    for (int k = 1; k <= letzte; ++k) {
        const QString wert = klassenwert(k, breite->wert, trenner);
        const QString beschriftung = ohneZeichen ? wert : QStringLiteral("<=") + wert;
        const int64_t h = anzahl[static_cast<size_t>(k)];
        e.tabelle.zeilen.push_back({beschriftung, QString::number(h)});
        c.zeilenbeschriftungen.append(beschriftung);
        c.werte[0].push_back(static_cast<double>(h));  // an empty class is a bar of height 0
    }
    e.tabelle.kopf = eingabe.texte.kopf;
    c.linienbreiten = {eingabe.dreiD ? 40 : 30};
    c.groessen = {Messgroesse::Anzahl};
    c.xAchsentitel = eingabe.texte.achseX;
    c.yAchsentitel = eingabe.texte.achseY;
    e.gebaut = true;
    return e;
}

}  // namespace tvd
