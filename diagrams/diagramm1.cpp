/*
 * Condenses speed records into three curves over the time of day, in two stages. One pass over the
 * records collects each day's speeds per interval; when the day changes, every filled list is
 * reduced to its maximum, percentile and mean, which are added to running sums. Afterwards the
 * sums are divided by the number of days that had values, and grid and chart are both filled from
 * the same rounded tenths. Records of one day must stand together in the table, because a day that
 * reappears later is counted as a further day.
 */
#include "diagramm1.h"

#include "datentabelle.h"
#include "runden.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace tvd {

Diagramm1Texte Diagramm1Texte::anwenden(const QString &einheit)
{
    Diagramm1Texte t;
    t.kopfVorX = QCoreApplication::translate("Startfenster", ">Uhrzeit|>     Vd|>     V");
    t.kopfNachX = QCoreApplication::translate("Startfenster", "|>     Vmax");
    t.reiheVmax = QCoreApplication::translate("Startfenster", "Vmax ");
    t.reiheVorX = QCoreApplication::translate("Startfenster", "V");
    t.reiheVd = QCoreApplication::translate("Startfenster", "Vd   ");
    t.achseX = QCoreApplication::translate("Startfenster", "Uhrzeit");
    t.achseY = QCoreApplication::translate("Startfenster", "Geschwindigkeit (%1)").arg(einheit);
    return t;
}

// Touches texts only, so a finished chart can be relabelled without reading the records again. The
// names must keep the order Vmax, Vx, Vd in which diagramm1Erstellen fills the value series.
void diagramm1Beschriften(Diagrammbeschreibung &c, const Diagramm1Texte &texte, int prozent)
{
    c.reihennamen = {texte.reiheVmax, texte.reiheVorX + QString::number(prozent) + QStringLiteral("  "), texte.reiheVd};
    c.xAchsentitel = texte.achseX;
    c.yAchsentitel = texte.achseY;
    c.kategorienname = texte.achseX;
}

// For 85 percent and 20 values, 20 * 15 / 100 = 3, plus 1 gives the fourth largest value. At 0
// percent the sum would be n + 1, which the minimum brings back to n. At 150 percent and 10 values
// it is -4, which the caller has to catch.
int64_t tagesPerzentilRang(int prozent, int64_t n)
{
    const int64_t r = rundeHalbGerade(n * (100 - prozent), 100) + 1;
    return std::min(r, n);
}

namespace {

struct Intervallsummen {
    int64_t mittelHundertstel = 0;  // sum of the daily means, in hundredths
    int64_t perzentile = 0;
    int64_t maxima = 0;
    int64_t tage = 0;
};

}  // namespace

Diagramm1Ergebnis diagramm1Erstellen(const Datentabelle &tabelle, const Diagramm1Eingabe &eingabe,
                                     const Fortschritt &fortschritt)
{
    Diagramm1Ergebnis e;
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    if (zeilen.empty())
        return e;
    const auto minuten = intervallLesen(eingabe.intervall);
    if (!minuten) {
        e.intervallUngueltig = true;
        return e;
    }
    const int m = *minuten;
    const int n = intervallAnzahl(m);

    const std::array<int, 2048> indexVon = intervallIndizes(m);

    std::vector<Intervallsummen> summen(static_cast<size_t>(n));
    std::vector<std::vector<uint8_t>> listen(static_cast<size_t>(n));
    std::vector<int> belegt;  // intervals with values on the current day
    const int p = eingabe.prozent;

    // Works through belegt instead of all intervals. Each list named there holds at least one
    // value, which max_element and the division by anzahl both rely on.
    const auto tagSchliessen = [&] {
        for (const int k : belegt) {
            std::vector<uint8_t> &liste = listen[static_cast<size_t>(k)];
            Intervallsummen &z = summen[static_cast<size_t>(k)];
            const int64_t anzahl = static_cast<int64_t>(liste.size());
            int64_t summe = 0;
            for (const uint8_t v : liste)
                summe += v;
            z.maxima += *std::max_element(liste.begin(), liste.end());
            ++z.tage;
            const int64_t rang = tagesPerzentilRang(p, anzahl);
            if (rang >= 1) {
                const auto ziel = liste.begin() + (rang - 1);
                // Puts just the value of the wanted rank in its place, largest first, without
                // sorting the whole list.
                std::nth_element(liste.begin(), ziel, liste.end(), std::greater<>());
                z.perzentile += *ziel;
            } else {
                ++e.beeps;  // no value of that rank; the day still counts
            }
            // Each day is rounded to hundredths before it is added, so every day weighs the same
            // however many records it has. Speeds 50, 51 and 51 give 15200 / 3, hence 5067.
            z.mittelHundertstel += rundeHalbGerade(summe * 100, anzahl);
            liste.clear();
        }
        belegt.clear();
    };

    const int64_t gesamt = static_cast<int64_t>(zeilen.size());
    int zaehler = 0;
    int32_t tag = zeilen.front().tag;
    for (int64_t i = 0; i < gesamt; ++i) {
        // The first report comes at i = 100, then one every 100 records. Dividing by gesamt + 1
        // keeps the figure below 100.
        if (zaehler == 100) {
            if (fortschritt)
                fortschritt(static_cast<int>((i + 1) * 100 / (gesamt + 1)));
            zaehler = 0;
        }
        ++zaehler;
        const Datensatz &d = zeilen[static_cast<size_t>(i)];
        if (d.tag != tag) {
            tagSchliessen();
            tag = d.tag;
        }
        const int k = indexVon[static_cast<size_t>(d.minute())];
        if (k >= n) {
            ++e.beeps;  // past the last interval the rounding of N left
            continue;
        }
        std::vector<uint8_t> &liste = listen[static_cast<size_t>(k)];
        // An empty list means the interval has no value yet on this day, so each interval enters
        // belegt once per day.
        if (liste.empty())
            belegt.push_back(k);
        liste.push_back(d.v1);
    }
    // No change of day follows the last record, so its day is closed here.
    tagSchliessen();

    // Columns in their final order: time, Vmax, Vx, Vd.
    const QChar trenner = eingabe.regional.dezimaltrennzeichen();
    const QString null = QStringLiteral("0");
    e.tabelle.zeilen.reserve(static_cast<size_t>(n));
    std::vector<std::array<int64_t, 3>> zehntel(static_cast<size_t>(n), {0, 0, 0});
    for (int k = 0; k < n; ++k) {
        QStringList zeile{intervallBeschriftung(k, m), null, null, null};
        const Intervallsummen &z = summen[static_cast<size_t>(k)];
        if (z.tage != 0) {
            auto &w = zehntel[static_cast<size_t>(k)];
            w[0] = rundeHalbGerade(z.maxima * 10, z.tage);
            w[1] = rundeHalbGerade(z.perzentile * 10, z.tage);
            // The sum is in hundredths, so dividing by ten times the days gives tenths: 5067 +
            // 4800 over two days is 9867 / 20, hence 493 or 49.3.
            w[2] = rundeHalbGerade(z.mittelHundertstel, z.tage * 10);
            for (int c = 0; c < 3; ++c)
                zeile[c + 1] = zehntelOhneNullen(w[static_cast<size_t>(c)], trenner);
        }
        e.tabelle.zeilen.push_back(std::move(zeile));
    }

    // The heading reads time, Vd, Vx, Vmax; its pieces move with their columns.
    const QString prozent = QString::number(p);
    QStringList koepfe = (eingabe.texte.kopfVorX + prozent + eingabe.texte.kopfNachX).split(QLatin1Char('|'));
    // A translated heading that does not split into four pieces is left in its own order.
    if (koepfe.size() == 4)
        koepfe = {koepfe[0], koepfe[3], koepfe[2], koepfe[1]};
    e.tabelle.kopf = koepfe.join(QLatin1Char('|'));

    Diagrammbeschreibung &c = e.diagramm;
    c.art = eingabe.dreiD ? Diagrammart::Linie3D : Diagrammart::Linie2D;
    c.rotation = 50;
    c.elevation = 50;
    c.werte.assign(3, std::vector<std::optional<double>>(static_cast<size_t>(n)));
    for (int k = 0; k < n; ++k) {
        c.zeilenbeschriftungen.append(e.tabelle.zeilen[static_cast<size_t>(k)][0]);
        for (size_t r = 0; r < 3; ++r) {
            const int64_t w = zehntel[static_cast<size_t>(k)][r];
            // A value of 0 is an interval without records: a gap in the line.
            if (w != 0)
                c.werte[r][static_cast<size_t>(k)] = static_cast<double>(w) / 10.0;
        }
    }
    c.linienbreiten = {30, 30, 30};
    c.groessen = {Messgroesse::Vmax, Messgroesse::Vx, Messgroesse::Vd};
    diagramm1Beschriften(c, eingabe.texte, eingabe.prozent);
    e.gebaut = true;
    return e;
}

}  // namespace tvd
