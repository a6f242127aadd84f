#pragma once

#include "diagramm_beschreibung.h"

#include <QByteArray>
#include <QColor>
#include <QLocale>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPainter;

namespace tvd {

enum class ChartTyp { Balken3D, Balken2D, Linie3D, Linie2D };

enum class Achse { X, Y, Y2 };

// A value axis cut into round steps (1, 2 or 5 times a power of ten).
struct Achsenteilung {
    double min = 0;
    double max = 1;
    double schritt = 1;

    int schritte() const;
    double wert(int i) const { return min + i * schritt; }
};

// Round steps covering [lo, hi] with at most hoechstensSchritte steps
// (at least 1); the smallest round step that fits, so the axis is as fine as allowed.
Achsenteilung achseTeilen(double lo, double hi, int hoechstensSchritte);

// Which category labels to draw: every jedes-th from the first, thinned further
// by a whole multiple until no two neighbouring label boxes (centre, width)
// come closer than abstand. Returns the indices drawn, ascending.
std::vector<int> labelsAuswaehlen(const std::vector<double> &mitten, const std::vector<double> &breiten, int jedes,
                                  double abstand);

enum class Markerform { Keine, Kreis, Quadrat, Dreieck, Raute, DreieckUnten };
enum class Schraffur { Keine, Schraeg, Gegenschraeg };

// How a series is told apart: by its colour, and without colour by the marker
// on its points, the dash of its line and, as bars, the hatch over the fill.
struct Reihenstil {
    QColor farbe;
    Markerform marker = Markerform::Kreis;
    Qt::PenStyle strich = Qt::SolidLine;  // Solid, Dash, Dot, DashDot or DashDotDot
    Schraffur schraffur = Schraffur::Keine;
};

struct Achsentitel {
    QString text;
    double punkte = 12;
    bool sichtbar = false;
};

// Our chart: a grid of rows (categories) by columns (series), drawn as flat or
// perspective bars or lines into any paint device. Rows and columns count from 0.
class ChartControl {
public:
    ChartControl();

    void setChartTyp(ChartTyp typ) { m_typ = typ; }
    ChartTyp chartTyp() const { return m_typ; }

    // Degrees; the camera turns right by the rotation and looks down by the elevation.
    void setAnsicht3D(double rotation, double elevation);
    double rotation() const { return m_rotation; }
    double elevation() const { return m_elevation; }

    // Drops all earlier content: every point empty, labels and series settings reset.
    void setDatenraster(int spalten, int zeilen);
    int spalten() const { return m_spalten; }
    int zeilen() const { return m_zeilen; }

    void setSpaltenbeschriftung(int spalte, const QString &text);
    void setZeilenbeschriftung(int zeile, const QString &text);
    QString spaltenbeschriftung(int spalte) const;
    QString zeilenbeschriftung(int zeile) const;

    void setPunkt(int zeile, int spalte, double wert);
    void setPunktLeer(int zeile, int spalte);
    std::optional<double> punkt(int zeile, int spalte) const;

    // What a series shows; it decides the series' style (reihenstil).
    void setGroesse(int spalte, Messgroesse groesse);
    Messgroesse groesse(int spalte) const;
    // The style of a series: the fixed one of its quantity, or for a series of
    // no known quantity one by its position.
    Reihenstil reihenstil(int spalte) const;
    static Reihenstil stilFuer(Messgroesse groesse);

    // The heading over the categories in a table of the chart's data; empty:
    // the X axis title.
    void setKategorienname(const QString &text) { m_kategorienname = text; }
    QString kategorienname() const { return m_kategorienname; }

    // Widths in tenths of a point as the diagrams pass them (20, 30, 40).
    void setLinienbreite(int spalte, int breite);
    int linienbreite(int spalte) const;

    // Category axis. The spacings refuse values below 1 (returns false, keeps the old one).
    void setKategorienAutomatisch(bool an) { m_kategorienAutomatisch = an; }
    bool kategorienAutomatisch() const { return m_kategorienAutomatisch; }
    bool setKategorienProTick(int n);
    int kategorienProTick() const { return m_proTick; }
    bool setKategorienProLabel(int n);
    int kategorienProLabel() const { return m_proLabel; }
    void setLabelsAnTicks(bool an) { m_labelsAnTicks = an; }
    bool labelsAnTicks() const { return m_labelsAnTicks; }

    void setAchsentitel(Achse achse, const QString &text, double punkte = 12, bool sichtbar = true);
    Achsentitel achsentitel(Achse achse) const;

    // Plot options: a series read against the second value axis, and a series
    // drawn as a line although the chart shows bars.
    void setAufSekundaerachse(int spalte, bool an);
    bool aufSekundaerachse(int spalte) const;
    void setAlsLinie(int spalte, bool an);
    bool alsLinie(int spalte) const;
    void setLegendeSichtbar(bool an) { m_legende = an; }
    // The primary value axis ends here at most; what lies above is cut off at
    // the plot's top edge. Unset: the axis reaches the highest value.
    void setWertobergrenze(std::optional<double> grenze) { m_obergrenze = grenze; }
    std::optional<double> wertobergrenze() const { return m_obergrenze; }
    // Axis numbers are written in this locale's form (decimal and group separators).
    void setLocale(const QLocale &locale) { m_locale = locale; }
    const QLocale &locale() const { return m_locale; }

    // Paints the whole chart (legend, axes, titles) into ziel.
    void zeichnen(QPainter &painter, const QRectF &ziel) const;

    // The chart as an SVG document, for printing and the clipboard.
    QByteArray vektorbild(const QSize &groesse = QSize(1200, 750)) const;

    // Where a flat chart puts its plot inside ziel and the centre of a category in
    // it; lets callers and tests find what was drawn.
    QRectF plotflaeche(const QRectF &ziel) const;
    double kategorieMitte(const QRectF &plot, int zeile) const;
    // Value scale of a flat chart's axis for the plot height given.
    Achsenteilung teilung(Achse achse, double plotHoehe, double einheit) const;
    bool hatSekundaerachse() const;
    // Whether the series is drawn as a line (the chart's kind, or alsLinie).
    bool istLinie(int spalte) const;

    // The colour of a series of no known quantity at this position; every one
    // stands out from the white ground by at least 3:1.
    static QColor reihenfarbe(int spalte);

private:
    struct Layout;
    Layout layout(const QRectF &ziel, double mindestschrift) const;
    void zeichnen2D(QPainter &p, const Layout &l) const;
    void zeichnen3D(QPainter &p, const QRectF &ziel) const;
    void legendeZeichnen(QPainter &p, const QRectF &bereich, double einheit, double mindestschrift) const;
    double legendenHoehe(double breite, double einheit, double mindestschrift) const;
    double legendenEintrag(int spalte, const QFontMetricsF &fm, double einheit) const;
    std::optional<std::pair<double, double>> wertebereich(bool sekundaer) const;
    std::vector<int> tickPositionen() const;
    int labelSchritt() const;

    ChartTyp m_typ = ChartTyp::Linie2D;
    double m_rotation = 30;
    double m_elevation = 20;
    int m_spalten = 0;
    int m_zeilen = 0;
    std::vector<double> m_werte;  // row-major, NaN = empty
    QStringList m_spaltenText;
    QStringList m_zeilenText;
    std::vector<int> m_breiten;
    std::vector<bool> m_sekundaer;
    std::vector<bool> m_linie;
    std::vector<Messgroesse> m_groessen;
    QString m_kategorienname;
    bool m_kategorienAutomatisch = true;
    int m_proTick = 1;
    int m_proLabel = 1;
    bool m_labelsAnTicks = false;
    Achsentitel m_titel[3];
    std::optional<double> m_obergrenze;
    bool m_legende = true;
    QLocale m_locale;
};

}  // namespace tvd
