/*
 * Averages how many records fall into an interval each time the table enters it. The pass over the
 * records follows runs of equal interval index and, when the index changes, books the finished run
 * as one visit with its number of records. The average per interval then goes to the grid as text
 * and to the chart as a number. Table order therefore matters, and sorting the records differently
 * changes the result.
 */
#include "diagramm3.h"

#include "datentabelle.h"
#include "runden.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace tvd {

Diagramm3Texte Diagramm3Texte::anwenden(const QString &einheit)
{
    Q_UNUSED(einheit);  // no text of Diagram 3 carries the unit
    Diagramm3Texte t;
    t.kopf = QCoreApplication::translate("Startfenster", ">Uhrzeit|>  Anzahl");
    t.achseX = QCoreApplication::translate("Startfenster", "Uhrzeit");
    t.achseY = QCoreApplication::translate("Startfenster", "Anzahl der Messwerten");
    return t;
}

Diagramm3Ergebnis diagramm3Erstellen(const Datentabelle &tabelle, const Diagramm3Eingabe &eingabe,
                                     const Fortschritt &fortschritt)
{
    Diagramm3Ergebnis e;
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

    std::vector<int64_t> datensaetze(static_cast<size_t>(n), 0);
    std::vector<int64_t> besuche(static_cast<size_t>(n), 0);
    // Raises the visits and their records together, since one is later divided by the other.
    const auto besuchSchliessen = [&](int k, int64_t anzahl) {
        if (k >= n) {
            ++e.beeps;  // past the last interval the rounding of N left
            return;
        }
        ++besuche[static_cast<size_t>(k)];
        datensaetze[static_cast<size_t>(k)] += anzahl;
    };

    const int64_t gesamt = static_cast<int64_t>(zeilen.size());
    int zaehler = 0;
    // Starting with the first record's interval keeps the loop from booking an empty visit at the
    // beginning.
    int aktuell = indexVon[static_cast<size_t>(zeilen.front().minute())];
    int64_t imBesuch = 0;
    for (int64_t i = 0; i < gesamt; ++i) {
        if (zaehler == 100) {
            if (fortschritt)
                fortschritt(static_cast<int>((i + 1) * 100 / (gesamt + 1)));
            zaehler = 0;
        }
        ++zaehler;
        const int k = indexVon[static_cast<size_t>(zeilen[static_cast<size_t>(i)].minute())];
        // Only the interval is compared, not the day: records of two days in the same interval
        // with nothing in between form one visit. With hourly intervals, 08:10, 08:40, 09:05 and
        // then 08:20 of the next day make two visits to the 08:00 interval with three records.
        if (k != aktuell) {
            besuchSchliessen(aktuell, imBesuch);
            imBesuch = 0;
            aktuell = k;
        }
        ++imBesuch;
    }
    // The last run has no successor that would close it.
    besuchSchliessen(aktuell, imBesuch);

    const QChar trenner = eingabe.regional.dezimaltrennzeichen();
    Diagrammbeschreibung &c = e.diagramm;
    c.art = eingabe.dreiD ? Diagrammart::Linie3D : Diagrammart::Linie2D;
    c.rotation = 40;
    c.elevation = 20;
    c.reihennamen = {QString()};
    // All values start out empty, so an interval without visits needs no further step to become a
    // gap.
    c.werte.assign(1, std::vector<std::optional<double>>(static_cast<size_t>(n)));
    e.tabelle.zeilen.reserve(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        const QString beschriftung = intervallBeschriftung(k, m);
        const int64_t b = besuche[static_cast<size_t>(k)];
        // A visit has at least one record, so only an unvisited interval is 0: a gap.
        QString wert = QStringLiteral("0");
        if (b != 0) {
            // Multiplying by 10 first gives tenths: three records in two visits are 30 / 2 = 15,
            // shown as 1.5. The chart takes the same rounded figure as the grid.
            const int64_t zehntel = rundeHalbGerade(datensaetze[static_cast<size_t>(k)] * 10, b);
            wert = zehntelOhneNullen(zehntel, trenner);
            c.werte[0][static_cast<size_t>(k)] = static_cast<double>(zehntel) / 10.0;
        }
        e.tabelle.zeilen.push_back({beschriftung, wert});
        c.zeilenbeschriftungen.append(beschriftung);
    }
    e.tabelle.kopf = eingabe.texte.kopf;
    c.linienbreiten = {eingabe.dreiD ? 20 : 30};
    c.groessen = {Messgroesse::Anzahl};
    c.xAchsentitel = eingabe.texte.achseX;
    c.yAchsentitel = eingabe.texte.achseY;
    e.gebaut = true;
    return e;
}

}  // namespace tvd
