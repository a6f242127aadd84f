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

// The figures of one side. The percentiles are interpolated: a whole speed v
// stands for [v − 0.5, v + 0.5). Plain: every record weighs 1, so they are the
// site report's. Matched: the records weighed by their day-type-hour cell, the
// cumulative weight in place of the count.
struct Vergleichskennwerte {
    double anzahl = 0;   // records, or their total weight
    double nEff = 0;     // (Σw)² ÷ Σw²: N when every weight is 1
    std::optional<double> vd;
    // The variance of V1 that Welch's interval needs: Σw(x − Vd)² ÷ Σw,
    // times nEff ÷ (nEff − 1), the sample variance when every weight is 1.
    std::optional<double> varianz;
    std::optional<double> v50, v85, v95;
    // Q(0.85 ∓ 1.96·√(0.85·0.15 ÷ nEff)), from nEff = 20 on.
    std::optional<std::pair<double, double>> v85Intervall;
    // V1 above side A's and above side B's allowed speed, of all: one
    // yardstick for both sides, so that a new limit does not move it.
    Vergleichsanteil ueberA, ueberB;
    // The display's effect, each side against its own allowed speed A, the one
    // its display was set to:
    Vergleichsanteil zuSchnell;  // V1 > A, of those with a V2
    Vergleichsanteil aufLimit;   // V2 <= A, of the too fast with a V2
    Vergleichsanteil langsamer;  // V2 < V1, of the too fast with a V2
    // The plain side's Vx for x = 1 … 100 by the panel's rank, Diagram 5's
    // curve (index 0 unused); empty without records and for matched figures.
    std::vector<int> kurve;
    // V99.9 of the plain side, where its chart's speed axis may end.
    std::optional<int> v999;
};

// How much a change must be to count as more than a small one: ±tempo in
// speed units for Vd and V85, ±anteil in percentage points for the shares.
struct Vergleichsmargen {
    double tempo = 1.0;
    double anteil = 2.0;
};

// What a difference's interval says against 0 and the margin ±δ.
enum class Befund {
    KeineKlare,  // it holds 0
    Klein,       // it excludes 0 but reaches inside ±δ
    Deutlich,    // it lies wholly beyond ±δ
};

// A difference B − A and its 95 % interval; no interval where a side lacks
// what it needs (no records, below 20 for V85, one record for the mean).
struct Vergleichsdifferenz {
    std::optional<double> wert;
    std::optional<std::pair<double, double>> intervall;
    double marge = 0;  // δ, in the unit of wert
    // The interval lies wholly on one side of 0.
    bool veraendert() const
    {
        return intervall && (intervall->first > 0 || intervall->second < 0);
    }
    std::optional<Befund> befund() const
    {
        if (!intervall)
            return std::nullopt;
        if (!veraendert())
            return Befund::KeineKlare;
        return intervall->first > marge || intervall->second < -marge ? Befund::Deutlich : Befund::Klein;
    }
};

struct Vergleichsdifferenzen {
    Vergleichsdifferenz vd, v85, ueberA, ueberB, zuSchnell, aufLimit, langsamer;
};

struct Vergleich {
    // Each side's allowed speed.
    int64_t erlaubtA = 250, erlaubtB = 250;
    bool eineGrenze() const { return erlaubtA == erlaubtB; }
    Vergleichsmargen margen;
    Vergleichskennwerte a, b;
    Vergleichsdifferenzen differenz;
    // A over the day-type-hour cells (Monday to Friday, Saturday, Sunday, each
    // by hour) both sides hold, B reweighted to A's count there.
    Vergleichskennwerte abgeglichenA, abgeglichenB;
    Vergleichsdifferenzen abgeglichen;
    // Records in cells the other side left empty, which the matching leaves out.
    int64_t ausgelassenA = 0, ausgelassenB = 0;
    int ausgelasseneZellen = 0;
};

// Compares the records of A and B (each a table after its filter), A under
// the allowed speed erlaubtA and B under erlaubtB.
Vergleich vergleichen(const std::vector<Datensatz> &a, const std::vector<Datensatz> &b, int64_t erlaubtA,
                      int64_t erlaubtB, const Vergleichsmargen &margen = {});
// Both sides under one allowed speed.
inline Vergleich vergleichen(const std::vector<Datensatz> &a, const std::vector<Datensatz> &b, int64_t erlaubt,
                             const Vergleichsmargen &margen = {})
{
    return vergleichen(a, b, erlaubt, erlaubt, margen);
}

// Welch's interval of mean B − mean A: Student's t at 0.975 with the
// Welch–Satterthwaite degrees of freedom, from each side's mean, variance and
// effective number of records; none below two effective records a side.
std::optional<std::pair<double, double>> welchIntervall(double mittelA, double varianzA, double nA, double mittelB,
                                                        double varianzB, double nB);
// Wilson's score interval of a share p of n records, z = 1.96.
std::pair<double, double> wilsonIntervall(double p, double n);
// Newcombe's hybrid score interval of pB − pA (his method 10).
std::pair<double, double> newcombeIntervall(double pA, double nA, double pB, double nB);

// The verdict in words, in the current language: the plain figures, then those
// matched on the traffic mix; numbers with the locale's decimal separator.
QString vergleichUrteil(const Vergleich &v, const Regional &regional, const QString &einheit);

// What the comparison itself does not know of a side: its file, period and
// direction ("+", "-" or "+-"; a file of one direction holds only "+").
struct VergleichsseiteHerkunft {
    QString datei;
    QDate von, bis;
    QString richtung;
};

// The comparison as a table in the current language: a heading row, then per
// figure A, B, B − A, its 95 % interval and the finding, first plain, then on
// A's traffic mix. Shares in percent, their differences in percentage points.
struct Vergleichstabelle {
    QStringList kopf;
    std::vector<QStringList> zeilen;
    // The row that opens the matched figures, a heading of its own.
    size_t abgeglichenAb = 0;
    // What the table needs said below it.
    QStringList hinweise;
};
Vergleichstabelle vergleichTabelle(const Vergleich &v, const VergleichsseiteHerkunft &a,
                                   const VergleichsseiteHerkunft &b, const Regional &regional, const QString &einheit);

// Both sides' cumulative speed curves as Diagram 5 draws one (shares 0 … 100 %
// along X, 0 % empty, a tick every 5 and a label every 10), and the allowed
// speed as a third, flat line.
Diagrammbeschreibung vergleichDiagramm(const Vergleich &v, const QString &einheit);

// A figure shown with one decimal, rounded with halves to even.
QString vergleichZahl(double wert, const Regional &regional);
// An interval's end: one decimal, or as many more (up to six) as a nonzero
// end needs not to show as 0,0 and hide on which side of 0 it lies.
QString vergleichGrenze(double wert, const Regional &regional);
// A finding in words: "keine klare Änderung", "kleine Änderung", "deutliche Änderung".
QString befundText(Befund b);

}  // namespace tvd
