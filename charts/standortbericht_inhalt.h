#pragma once

// What the site report says, apart from how it is laid out: the PDF and the
// web page compose their figures, sentences and colours here, so that both
// show the same.

#include "blatt.h"
#include "chart_control.h"
#include "diagramm_beschreibung.h"
#include "diagramm_texte.h"
#include "standortanalyse.h"
#include "standortbericht.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace tvd::bericht {

// Text and rules on white; every text colour here reads at 4.5:1 or more on
// white and on the light grounds below.
inline const QColor kText = kBlattText;
inline const QColor kGrau(0x66, 0x66, 0x66);
inline const QColor kLinie = kBlattLinie;
inline const QColor kLeer(0xf2, 0xf2, 0xf2);      // a heatmap cell without a figure
inline const QColor kWarnung(0xb3, 0x4d, 0x00);
inline const QColor kBefundGrund(0xee, 0xf3, 0xf8);

// Sequential colour scales, light to dark (after ColorBrewer's Blues, Greens and OrRd).
using Farbskala = std::array<QRgb, 9>;
inline constexpr Farbskala kBlau = {0xf7fbff, 0xdeebf7, 0xc6dbef, 0x9ecae1, 0x6baed6,
                                    0x4292c6, 0x2171b5, 0x08519c, 0x08306b};
inline constexpr Farbskala kGruen = {0xf7fcf5, 0xe5f5e0, 0xc7e9c0, 0xa1d99b, 0x74c476,
                                     0x41ab5d, 0x238b45, 0x006d2c, 0x00441b};
inline constexpr Farbskala kRot = {0xfff7ec, 0xfee8c8, 0xfdd49e, 0xfdbb84, 0xfc8d59,
                                   0xef6548, 0xd7301f, 0xb30000, 0x7f0000};

// The colour at t (0 … 1) of a scale, between its steps.
QColor farbeAuf(const Farbskala &skala, double t);

// A share of a weekday-hour cell is shown from this many vehicles on.
inline constexpr int64_t kAnteilAbFahrzeugen = 30;

// The figures as the report shows them, in the locale's decimal form.
class Zahlen
{
public:
    explicit Zahlen(const StandortberichtEingabe &e);

    QString tempo(const std::optional<int> &v) const;
    QString tempoZehntel(const std::optional<int64_t> &z) const;
    QString anteil(const std::optional<int64_t> &z) const;
    QString zehntel(int64_t z) const;
    // Hundredths shown to one decimal, halves to even.
    QString tempoHundertstel(const std::optional<int64_t> &h) const;
    QString zehntelOderStrich(const std::optional<int64_t> &z) const;
    QString erlaubt() const;
    QString moment(int64_t minuten) const;
    static QString strich();

private:
    const StandortberichtEingabe &m_e;
    QChar m_trenner;
};

// The figures of the report, over the table, A, the unit and the plausibility limit.
Standortanalyse analysieren(const StandortberichtEingabe &e);

// Where the figures come from: the data file's name (never its folder), its
// checksum, the program and the day.
QString quellzeile(const StandortberichtEingabe &e);
// The heading: the site as the user named it; else the diagram text, unless
// it is the untouched template, which names no site.
QStringList ueberschrift(const StandortberichtEingabe &e);
QString richtungsname(const StandortberichtEingabe &e, bool minus);
// The period the records in scope cover: the first and the last record.
QString umfangZeitraum(const Standortanalyse &a, const StandortberichtEingabe &e);
// A speed the heading names that is not the allowed speed of the figures.
std::optional<int> abweichendesKopftempo(const StandortberichtEingabe &e);
// The finding in plain words.
QString befundText(const Standortanalyse &a, const StandortberichtEingabe &e, const Zahlen &z);
QString modusText(const StandortberichtEingabe &e);
QString filterText(const StandortberichtEingabe &e);
// The weekday-hour cells for the police: the 10 with the most vehicles above
// A + 20, the most first, on a tie the week's order; (weekday, hour).
std::vector<std::pair<int, int>> polizeiZellen(const Standortanalyse &a);
// The speed figures of the summary: a column per direction ("+", "−",
// both; no heads for a file of one direction) and a row per figure, for
// the PDF and the web page alike.
struct Geschwindigkeitstabelle {
    QStringList koepfe;
    std::vector<std::pair<QString, QStringList>> zeilen;
};
Geschwindigkeitstabelle geschwindigkeitstabelle(const Standortanalyse &a, const StandortberichtEingabe &e,
                                                const Zahlen &z);
// Labels of the V1 − V2 classes and of the excess classes after the tolerance.
QStringList reduktionsklassenNamen();
QStringList bussgeldklassenNamen(const StandortberichtEingabe &e);

// The comparison that belongs to the report: one made on the same file under
// the same filter; else none.
const Vergleichsseite *passenderVergleich(const StandortberichtEingabe &e);

// A weekday-by-hour grid (or a single row), each cell with its colour, its
// text and the colour that text reads best in.
struct Heatmap {
    QString titel;
    QStringList zeilen;
    struct Zelle {
        QColor grund = kLeer;
        QColor schrift = Qt::black;
        QString text;
        bool wenige = false;  // grey: too few vehicles for a share
    };
    std::vector<std::vector<Zelle>> zellen;  // [row][hour]
    QString skalaOben, skalaUnten;
    const Farbskala *skala = &kBlau;
};
// The three maps: mean count per day, share above A, share of the too fast
// slowed to A by hour.
std::array<Heatmap, 3> heatmapsBauen(const Standortanalyse &a, const StandortberichtEingabe &e);

// The bar chart of the V1 − V2 classes and the chart of the effect by day.
void klassenChartEinrichten(ChartControl &chart, const Standortanalyse &a, const StandortberichtEingabe &e);
void jeTagChartEinrichten(ChartControl &chart, const Standortanalyse &a, const StandortberichtEingabe &e);

// One diagram at its default interval, as its window would show it.
struct Diagrammseite {
    bool gebaut = false;
    ChartControl chart;
    DiagrammfensterTexte texte;
    Diagrammbeschreibung diagramm;  // as drawn (Diagram 2 capped)
    Ergebnistabelle tabelle;        // the data grid the window shows
};
void diagrammseiteBauen(Diagrammseite &s, int nummer, const StandortberichtEingabe &e, std::optional<int> v999);

}  // namespace tvd::bericht
