#pragma once

#include "datensatz.h"
#include "diagramm_beschreibung.h"
#include "regional.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tvd {

// A share with what its interval needs: the (weighted) records counted and the
// (weighted) records it is a share of, and the effective number of records
// behind that whole.
struct Vergleichsanteil {
    double teil = 0;
    double ganzes = 0;
    double nEff = 0;
    std::optional<double> wert() const
    {
        return ganzes > 0 ? std::optional<double>(teil / ganzes) : std::nullopt;
    }
};

// The figures of one side. Plain: every record weighs 1 and the percentiles
// take the statistics panel's rank rule, so they equal the site report's.
// Matched: the records weighed by their weekday-hour cell, a percentile is the
// smallest V1 whose cumulative weight reaches its share of the total.
struct Vergleichskennwerte {
    double anzahl = 0;   // records, or their total weight
    double nEff = 0;     // (Σw)² ÷ Σw²: N when every weight is 1
    std::optional<double> vd;
    // The variance of V1 that Welch's interval needs: Σw(x − Vd)² ÷ Σw,
    // times nEff ÷ (nEff − 1), the sample variance when every weight is 1.
    std::optional<double> varianz;
    std::optional<int> v50, v85, v95;
    std::optional<std::pair<int, int>> v85Intervall;  // from nEff = 20 on
    Vergleichsanteil ueber;      // V1 > A, of all
    Vergleichsanteil zuSchnell;  // V1 > A, of those with a V2
    Vergleichsanteil aufLimit;   // V2 <= A, of the too fast with a V2
    Vergleichsanteil langsamer;  // V2 < V1, of the too fast with a V2
    // The plain side's Vx for x = 1 … 100 by the panel's rank, Diagram 5's
    // curve (index 0 unused); empty without records and for matched figures.
    std::vector<int> kurve;
    // V99.9 of the plain side, where its chart's speed axis may end.
    std::optional<int> v999;
};

// A difference B − A and its 95 % interval; no interval where a side lacks
// what it needs (no records, below 20 for V85, one record for the mean).
struct Vergleichsdifferenz {
    std::optional<double> wert;
    std::optional<std::pair<double, double>> intervall;
    // The interval lies wholly on one side of 0.
    bool veraendert() const
    {
        return intervall && (intervall->first > 0 || intervall->second < 0);
    }
};

struct Vergleichsdifferenzen {
    Vergleichsdifferenz vd, v85, ueber, zuSchnell, aufLimit, langsamer;
};

struct Vergleich {
    int64_t erlaubt = 250;
    Vergleichskennwerte a, b;
    Vergleichsdifferenzen differenz;
    // A over the weekday-hour cells both sides hold, B reweighted to A's count there.
    Vergleichskennwerte abgeglichenA, abgeglichenB;
    Vergleichsdifferenzen abgeglichen;
    // Records in cells the other side left empty, which the matching leaves out.
    int64_t ausgelassenA = 0, ausgelassenB = 0;
    int ausgelasseneZellen = 0;
};

// Compares the records of A and B (each a table after its filter) over the
// allowed speed A_lim erlaubt.
Vergleich vergleichen(const std::vector<Datensatz> &a, const std::vector<Datensatz> &b, int64_t erlaubt);

// Welch's interval of mean B − mean A with z = 1.96, from each side's mean,
// variance and effective number of records.
std::optional<std::pair<double, double>> welchIntervall(double mittelA, double varianzA, double nA, double mittelB,
                                                        double varianzB, double nB);
// Wilson's score interval of a share p of n records, z = 1.96.
std::pair<double, double> wilsonIntervall(double p, double n);
// Newcombe's hybrid score interval of pB − pA (his method 10).
std::pair<double, double> newcombeIntervall(double pA, double nA, double pB, double nB);

// The verdict in words, in the current language: the plain figures, then those
// matched on the traffic mix; numbers with the locale's decimal separator.
QString vergleichUrteil(const Vergleich &v, const Regional &regional, const QString &einheit);

// What the comparison itself does not know of a side: its file and period.
struct VergleichsseiteHerkunft {
    QString datei;
    QDate von, bis;
};

// The comparison as a table in the current language: a heading row, then per
// figure A, B, B − A, its 95 % interval and the finding, first plain, then on
// A's traffic mix. Shares in percent, their differences in percentage points.
struct Vergleichstabelle {
    QStringList kopf;
    std::vector<QStringList> zeilen;
    // The row that opens the matched figures, a heading of its own.
    size_t abgeglichenAb = 0;
};
Vergleichstabelle vergleichTabelle(const Vergleich &v, const VergleichsseiteHerkunft &a,
                                   const VergleichsseiteHerkunft &b, const Regional &regional, const QString &einheit);

// Both sides' cumulative speed curves as Diagram 5 draws one (shares 0 … 100 %
// along X, 0 % empty, a tick every 5 and a label every 10), and the allowed
// speed as a third, flat line.
Diagrammbeschreibung vergleichDiagramm(const Vergleich &v, const QString &einheit);

// A figure shown with one decimal, rounded with halves to even.
QString vergleichZahl(double wert, const Regional &regional);

}  // namespace tvd
