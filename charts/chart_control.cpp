/*
 * Keeps the grid of values with the settings of each column, and paints the chart from them. The
 * setters only store; the work happens in zeichnen, which works out a layout for the flat view and
 * hands it to zeichnen2D, or leaves everything to zeichnen3D. Both views share the helpers in
 * chartzeichnung for fonts, markers, hatching and titles, as well as the axis division, the choice
 * of labels and the legend. Text is measured with the same smallest font size it is painted with,
 * or reserved room and painted text would drift apart. setDatenraster resets the per-column
 * settings, so it comes before them.
 */
#include "chart_control.h"
#include "chart_zeichnung.h"
#include "kontrast.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSvgGenerator>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tvd {

namespace {

// Marks an empty cell. NaN compares unequal even to itself, so test with isnan or go through
// punkt, which turns it into nullopt.
constexpr double leer = std::numeric_limits<double>::quiet_NaN();

// Muted, well separated colours, as the common plotting libraries use them;
// reihenfarbe darkens the light ones until they stand out from white.
constexpr std::array<QRgb, 10> palette = {0x1f77b4, 0xff7f0e, 0x2ca02c, 0xd62728, 0x9467bd,
                                          0x8c564b, 0xe377c2, 0x7f7f7f, 0xbcbd22, 0x17becf};

// Markers and dashes of the series of no known quantity, by position.
constexpr std::array<Markerform, 5> markerReihe = {Markerform::Kreis, Markerform::Quadrat, Markerform::Dreieck,
                                                   Markerform::Raute, Markerform::DreieckUnten};
// Four dashes against five markers: the pairs of both repeat only after 20 columns, although the
// colours start again after 10.
constexpr std::array<Qt::PenStyle, 4> strichReihe = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine, Qt::DotLine};

}  // namespace

namespace chartzeichnung {

// Sizes are designed for a 960 x 600 chart and grow with the target, so a
// printed page at 1200 dpi looks like the window.
double einheitFuer(const QRectF &ziel)
{
    // The tighter direction decides: 1920 x 600 gives min(2, 1) = 1. Below 0.6 the lines and gaps
    // stop shrinking.
    return std::max(0.6, std::min(ziel.width() / 960.0, ziel.height() / 600.0));
}

double mindestschrift(const QPainter *p)
{
    // What is used without a painter or a device, as plotflaeche does.
    double dpi = 96;
    double skala = 1;
    if (p && p->device()) {
        dpi = p->device()->logicalDpiY();
        // The root of the determinant is the mean scale of the transform, and it ignores rotation.
        // A transform that flattens everything gives 0 and is passed over, since the scale is
        // divided by below.
        const double det = std::abs(p->combinedTransform().determinant());
        if (det > 0)
            skala = std::sqrt(det);
    }
    // Eight points in the painter's own units: 10.67 at 96 dpi, and 5.33 if the painter enlarges
    // by 2, because the enlargement makes up the rest.
    return 8.0 * dpi / 72.0 / skala;
}

QFont schrift(double pixel, double mindest)
{
    QFont f;
    // setPixelSize wants a whole number above 0. Rounding up keeps the smallest size from being
    // undercut; the tiny subtraction keeps 12.0000001 from becoming 13.
    f.setPixelSize(std::max(1, static_cast<int>(std::ceil(std::max(pixel, mindest) - 1e-6))));
    return f;
}

QPen linienStift(const QColor &farbe, double breite, Qt::PenStyle strich)
{
    // The round cap matters for the dots below: a dash of 0.01 widths is almost nothing by itself,
    // and the two half caps make it a dot one width across.
    QPen stift(farbe, breite, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // In line widths; the round caps eat half a width into each gap.
    switch (strich) {
    case Qt::DashLine: stift.setDashPattern({3.5, 2.5}); break;
    case Qt::DotLine: stift.setDashPattern({0.01, 2.2}); break;
    case Qt::DashDotLine: stift.setDashPattern({3.5, 2.2, 0.01, 2.2}); break;
    case Qt::DashDotDotLine: stift.setDashPattern({3.5, 2.2, 0.01, 2.2, 0.01, 2.2}); break;
    default: break;
    }
    return stift;
}

void markerZeichnen(QPainter &p, QPointF m, double r, Markerform form, const QColor &farbe, double rand)
{
    if (form == Markerform::Keine)
        return;
    p.save();
    // The white outline lifts the marker off its own line and off others that cross it.
    p.setPen(QPen(Qt::white, rand, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(farbe);
    switch (form) {
    case Markerform::Kreis: p.drawEllipse(m, r, r); break;
    // A side of 1.8 r gives an area of 3.24 r², close to the circle's 3.14 r², so both look about
    // equally heavy.
    case Markerform::Quadrat: p.drawRect(QRectF(m.x() - r * 0.9, m.y() - r * 0.9, r * 1.8, r * 1.8)); break;
    case Markerform::Dreieck:
        p.drawPolygon(QPolygonF({m + QPointF(0, -r * 1.25), m + QPointF(r * 1.1, r * 0.75), m + QPointF(-r * 1.1, r * 0.75)}));
        break;
    case Markerform::DreieckUnten:
        p.drawPolygon(QPolygonF({m + QPointF(0, r * 1.25), m + QPointF(r * 1.1, -r * 0.75), m + QPointF(-r * 1.1, -r * 0.75)}));
        break;
    case Markerform::Raute:
        p.drawPolygon(QPolygonF({m + QPointF(0, -r * 1.3), m + QPointF(r * 1.1, 0), m + QPointF(0, r * 1.3), m + QPointF(-r * 1.1, 0)}));
        break;
    case Markerform::Keine: break;
    }
    p.restore();
}

void schraffurZeichnen(QPainter &p, const QPolygonF &flaeche, Schraffur art, double abstand, double breite)
{
    // Fewer than three corners enclose nothing, and a spacing of 0 or less would keep the loop
    // below from ever reaching its end.
    if (art == Schraffur::Keine || flaeche.size() < 3 || abstand <= 0)
        return;
    const QRectF r = flaeche.boundingRect();
    QPainterPath rand;
    rand.addPolygon(flaeche);
    p.save();
    // Intersecting keeps the clip that is already set, such as the plot's edge in the flat view.
    p.setClipPath(rand, Qt::IntersectClip);
    p.setPen(QPen(Qt::white, breite, Qt::SolidLine, Qt::FlatCap));
    // Lines at 45 degrees across the box; anchored to the painter's origin, so
    // neighbouring bars of one series carry one continuous pattern.
    const double richtung = art == Schraffur::Schraeg ? 1 : -1;
    // lo and hi are the smallest and largest k whose line still touches the box. For x from 10 to
    // 30, y from 0 to 20 and a rising sum they are 10 and 50; with a spacing of 8 the lines run
    // from k = 8 to 48.
    const double lo = richtung > 0 ? r.left() + r.top() : r.left() - r.bottom();
    const double hi = richtung > 0 ? r.right() + r.bottom() : r.right() - r.top();
    for (double k = std::floor(lo / abstand) * abstand; k <= hi; k += abstand) {
        // x + richtung * y = k
        p.drawLine(QPointF(k - richtung * r.top(), r.top()), QPointF(k - richtung * r.bottom(), r.bottom()));
    }
    p.restore();
}

QString zahlText(const QLocale &locale, double v, double schritt)
{
    int stellen = 0;
    // As many decimals as the step needs: 0.05 gives 1.3, rounded up to 2. The small subtraction
    // keeps 0.1 at one decimal if the logarithm comes out a hair above 1. Steps of 1 and more show
    // none.
    if (schritt < 1)
        stellen = static_cast<int>(std::ceil(-std::log10(schritt) - 1e-9));
    // Adding up steps may leave something like -1e-17 where zero is meant, which could be printed
    // with a minus sign.
    if (std::abs(v) < schritt * 1e-9)
        v = 0;
    return locale.toString(v, 'f', stellen);
}

namespace {

// A title's font and lines for the room it has: one line at its size, or set
// smaller to fit; below the smallest size it wraps at the words (three lines
// at most, the last cut short only if even they do not hold it).
struct Titelsatz {
    QFont schrift;
    QStringList zeilen;
};

Titelsatz titelSetzen(const Achsentitel &t, double u, double mindest, double platz)
{
    // Title sizes are in points; 4 / 3 turns them into pixels at 96 dpi, so 12 points are 16
    // pixels at u = 1.
    Titelsatz satz{schrift(t.punkte * 4.0 / 3.0 * u, mindest), {t.text}};
    const double w = QFontMetricsF(satz.schrift).horizontalAdvance(t.text);
    if (w <= platz)
        return satz;
    // Text width grows about in step with the font size: 16 pixels, 400 wide, in a room of 300
    // becomes 12 pixels. schrift may lift the result to the smallest size again, so the width has
    // to be measured anew.
    satz.schrift = schrift(std::floor(satz.schrift.pixelSize() * platz / w), mindest);
    const QFontMetricsF fm(satz.schrift);
    if (fm.horizontalAdvance(t.text) <= platz)
        return satz;
    satz.zeilen.clear();
    QString zeile;
    for (const QString &wort : t.text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString laenger = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        // The first word of a line is taken whatever its width, or a word wider than the room
        // would leave an empty line before it. Such a word is cut short at the end.
        if (!zeile.isEmpty() && fm.horizontalAdvance(laenger) > platz) {
            satz.zeilen << zeile;
            zeile = wort;
        } else {
            zeile = laenger;
        }
    }
    satz.zeilen << zeile;
    constexpr int hoechstens = 3;
    if (satz.zeilen.size() > hoechstens) {
        // Everything from the third line on is joined into one, so the ellipsis below shows that
        // text is missing; dropping the lines would hide it.
        const QString rest = satz.zeilen.mid(hoechstens - 1).join(QLatin1Char(' '));
        satz.zeilen = satz.zeilen.first(hoechstens - 1);
        satz.zeilen << rest;
    }
    for (QString &z : satz.zeilen)
        if (fm.horizontalAdvance(z) > platz)
            z = fm.elidedText(z, Qt::ElideRight, platz);
    return satz;
}

double titelPlatz(QPointF mitte, double drehung, const QRectF &rahmen, double u)
{
    // Any angle but 0 is treated as upright, so the room is then taken from the frame's height.
    const bool waagrecht = drehung == 0;
    // The title is centred, so the nearer border limits it on both sides. In a frame 960 wide with
    // the centre at 500 and u = 1, that is 2 * 460 - 8 = 912.
    return std::max(10.0, 2 * (waagrecht ? std::min(mitte.x() - rahmen.left(), rahmen.right() - mitte.x())
                                         : std::min(mitte.y() - rahmen.top(), rahmen.bottom() - mitte.y())) -
                              8 * u);
}

}  // namespace

double titelHoehe(const Achsentitel &t, double u, double mindest, double platz)
{
    if (!t.sichtbar || t.text.isEmpty())
        return 0;
    // The height of one line at full size is the least that is reserved, so a title that is merely
    // set smaller does not change the layout. A hidden or empty title takes no room.
    const double eine = QFontMetricsF(schrift(t.punkte * 4.0 / 3.0 * u, mindest)).height();
    const Titelsatz satz = titelSetzen(t, u, mindest, platz);
    return std::max(eine, satz.zeilen.size() * QFontMetricsF(satz.schrift).height());
}

// An axis title centred on mitte, kept inside rahmen: a title longer than the
// room it has there is set smaller, down to the smallest size, then wrapped.
void titelZeichnen(QPainter &p, const Achsentitel &t, double u, double mindest, QPointF mitte, double drehung,
                   const QRectF &rahmen)
{
    if (!t.sichtbar || t.text.isEmpty())
        return;
    const double platz = titelPlatz(mitte, drehung, rahmen, u);
    const Titelsatz satz = titelSetzen(t, u, mindest, platz);
    const QFontMetricsF fm(satz.schrift);
    p.save();
    p.setFont(satz.schrift);
    p.setPen(textFarbe);
    // Move first, then turn: the title then rotates around mitte, and the lines below can be laid
    // out around (0, 0).
    p.translate(mitte);
    p.rotate(drehung);
    const double h = fm.height();
    // Starts half the block's height above the centre, so one line or three are equally centred.
    double y = -h * satz.zeilen.size() / 2;
    for (const QString &zeile : satz.zeilen) {
        const double w = fm.horizontalAdvance(zeile);
        // A little wider than measured, so that rounding does not cut the outer letters.
        p.drawText(QRectF(-w / 2 - 2, y, w + 4, h), Qt::AlignCenter, zeile);
        y += h;
    }
    p.restore();
}

double breiteste(const QLocale &locale, const QFontMetricsF &fm, const Achsenteilung &t)
{
    double w = 0;
    // Measures exactly the texts the axes paint, with the same step and so the same decimals.
    for (int i = 0; i <= t.schritte(); ++i)
        w = std::max(w, fm.horizontalAdvance(zahlText(locale, t.wert(i), t.schritt)));
    return w;
}

}  // namespace chartzeichnung

using namespace chartzeichnung;

int Achsenteilung::schritte() const
{
    // Rounded and not cut off: (0.3 - 0) / 0.1 comes out just below 3 in floating point, and
    // truncation would lose the last mark.
    return static_cast<int>(std::lround((max - min) / schritt));
}

Achsenteilung achseTeilen(double lo, double hi, int hoechstensSchritte)
{
    // A range with NaN or infinity has no usable logarithm, so the default division is returned.
    if (!std::isfinite(lo) || !std::isfinite(hi))
        return {};
    if (hi < lo)
        std::swap(lo, hi);
    // One single value needs a range around it: 50 becomes 45 to 55, and 0 becomes 0 to 1.
    if (hi == lo) {
        const double rand = lo == 0 ? 1 : std::abs(lo) * 0.1;
        lo -= lo == 0 ? 0 : rand;
        hi += rand;
    }
    const int n = std::max(1, hoechstensSchritte);
    // The power of ten at or below the ideal step. For 0 to 87 in 5 steps the ideal is 17.4, so
    // the search starts at 10: that needs 9 steps, the next one, 20, needs 5, and the result is 0
    // to 100 by 20.
    double potenz = std::pow(10.0, std::floor(std::log10((hi - lo) / n)));
    // Walk up the 1-2-5 ladder until the rounded-out range fits in n steps.
    for (int versuch = 0; versuch < 40; ++versuch) {
        for (double m : {1.0, 2.0, 5.0}) {
            const double schritt = m * potenz;
            // The tolerance keeps a limit that already lies on a mark where it is. 0.3 / 0.1 comes
            // out slightly below 3, and a plain floor would add a needless step below.
            const double a = std::floor(lo / schritt + 1e-9) * schritt;
            const double b = std::ceil(hi / schritt - 1e-9) * schritt;
            if ((b - a) / schritt <= n + 1e-9)
                return {a, b, schritt};
        }
        potenz *= 10;
    }
    // Reached for example when one step is allowed and the range spans zero: rounding outwards
    // then takes two steps at any size. The raw range as a single step is the way out.
    return {lo, hi, hi - lo};
}

namespace {

// 1, 2, 3, 4, 6, 8, 12, 16, 24, ...
int naechsterFaktor(int k)
{
    // From 4 on the factors are powers of two and three times powers of two. A power of two grows
    // by half (4 to 6, 8 to 12), the others by a third (6 to 8, 12 to 16), and both divisions come
    // out even.
    if (k < 4)
        return k + 1;
    return (k & (k - 1)) == 0 ? k / 4 * 6 : k / 3 * 4;
}

}  // namespace

std::vector<int> labelsAuswaehlen(const std::vector<double> &mitten, const std::vector<double> &breiten, int jedes,
                                  double abstand)
{
    const int n = static_cast<int>(std::min(mitten.size(), breiten.size()));
    std::vector<int> auswahl;
    if (n == 0)
        return auswahl;
    // A step of 0 would leave the loops below standing still.
    jedes = std::max(1, jedes);
    // Multiples 1, 2, 3, 4, 6, 8, 12, ... keep hours and days on even marks.
    for (int k = 1;; k = naechsterFaktor(k)) {
        const int schritt = jedes * k;
        bool frei = true;
        int vorher = -1;
        for (int i = 0; i < n && frei; i += schritt) {
            // Rows without text take no room and are not compared, so a label is measured against
            // the last one that has text.
            if (breiten[i] <= 0)
                continue;
            // Compares the gap between two neighbouring labels with the wanted distance. Labels 50
            // wide on bands of 30 overlap at k = 1; at k = 2 the centres are 60 apart, which
            // leaves 10 and satisfies a distance of 8.
            if (vorher >= 0 && mitten[i] - breiten[i] / 2 - (mitten[vorher] + breiten[vorher] / 2) < abstand)
                frei = false;
            vorher = i;
        }
        // Once the step reaches n, row 0 is the only one left, so the search ends even when
        // nothing fits. The selection may hold rows without text; the callers skip those when
        // painting.
        if (frei || schritt >= n) {
            for (int i = 0; i < n; i += schritt)
                auswahl.push_back(i);
            return auswahl;
        }
    }
}

ChartControl::ChartControl()
{
    // One empty cell, so that the arrays for columns and rows have their sizes from the start.
    setDatenraster(1, 1);
}

void ChartControl::setAnsicht3D(double rotation, double elevation)
{
    // Both in degrees and stored as given; Kamera softens them, and limits the elevation, when the
    // chart is painted.
    m_rotation = rotation;
    m_elevation = elevation;
}

void ChartControl::setDatenraster(int spalten, int zeilen)
{
    // Throws away values, captions, widths, axis flags, line flags and quantities. Titles, chart
    // type, tick spacing and view angles remain. Negative counts become an empty grid.
    m_spalten = std::max(0, spalten);
    m_zeilen = std::max(0, zeilen);
    // Stored row by row. The product is formed as size_t, so large grids do not overflow int.
    m_werte.assign(static_cast<size_t>(m_spalten) * m_zeilen, leer);
    m_spaltenText = QStringList(m_spalten, QString());
    m_zeilenText = QStringList(m_zeilen, QString());
    m_breiten.assign(m_spalten, 20);
    m_sekundaer.assign(m_spalten, false);
    m_linie.assign(m_spalten, false);
    m_groessen.assign(m_spalten, Messgroesse::Unbestimmt);
    m_kategorienname.clear();
}

void ChartControl::setSpaltenbeschriftung(int spalte, const QString &text)
{
    // Here and in the other setters for a column or row, an index outside the grid is ignored
    // without a message.
    if (spalte >= 0 && spalte < m_spalten)
        m_spaltenText[spalte] = text;
}

void ChartControl::setZeilenbeschriftung(int zeile, const QString &text)
{
    if (zeile >= 0 && zeile < m_zeilen)
        m_zeilenText[zeile] = text;
}

QString ChartControl::spaltenbeschriftung(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten ? m_spaltenText[spalte] : QString();
}

QString ChartControl::zeilenbeschriftung(int zeile) const
{
    return zeile >= 0 && zeile < m_zeilen ? m_zeilenText[zeile] : QString();
}

void ChartControl::setPunkt(int zeile, int spalte, double wert)
{
    // With 3 columns, row 2 and column 1 are at 2 * 3 + 1 = 7. A NaN passed as wert makes the cell
    // empty, which is how setPunktLeer works.
    if (zeile >= 0 && zeile < m_zeilen && spalte >= 0 && spalte < m_spalten)
        m_werte[static_cast<size_t>(zeile) * m_spalten + spalte] = wert;
}

void ChartControl::setPunktLeer(int zeile, int spalte)
{
    setPunkt(zeile, spalte, leer);
}

std::optional<double> ChartControl::punkt(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= m_zeilen || spalte < 0 || spalte >= m_spalten)
        return std::nullopt;
    const double v = m_werte[static_cast<size_t>(zeile) * m_spalten + spalte];
    // The drawing code treats nullopt as a gap: no bar, and the line breaks off there.
    if (std::isnan(v))
        return std::nullopt;
    return v;
}

void ChartControl::setLinienbreite(int spalte, int breite)
{
    // The flat view and the legend divide the width by 10 and multiply it by u, so the default of
    // 20 is a line of 2 units. Widths of 0 or less leave the old one in place.
    if (spalte >= 0 && spalte < m_spalten && breite > 0)
        m_breiten[spalte] = breite;
}

int ChartControl::linienbreite(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten ? m_breiten[spalte] : 0;
}

bool ChartControl::setKategorienProTick(int n)
{
    // tickPositionen moves on by this number, and 0 would keep it in its loop forever. The old
    // value stays when false is returned.
    if (n < 1)
        return false;
    m_proTick = n;
    return true;
}

bool ChartControl::setKategorienProLabel(int n)
{
    if (n < 1)
        return false;
    // Also the step of the loops that measure labels in both views, hence the same lower limit.
    m_proLabel = n;
    return true;
}

void ChartControl::setAchsentitel(Achse achse, const QString &text, double punkte, bool sichtbar)
{
    // The painting code reads the titles as m_titel[0], [1] and [2] for below, left and right, so
    // the numeric values of Achse must keep matching. A size of 0 or less becomes 12 points.
    m_titel[static_cast<int>(achse)] = {text, punkte > 0 ? punkte : 12, sichtbar};
}

Achsentitel ChartControl::achsentitel(Achse achse) const
{
    return m_titel[static_cast<int>(achse)];
}

void ChartControl::setAufSekundaerachse(int spalte, bool an)
{
    if (spalte >= 0 && spalte < m_spalten)
        m_sekundaer[spalte] = an;
}

bool ChartControl::aufSekundaerachse(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten && m_sekundaer[spalte];
}

void ChartControl::setAlsLinie(int spalte, bool an)
{
    if (spalte >= 0 && spalte < m_spalten)
        m_linie[spalte] = an;
}

bool ChartControl::alsLinie(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten && m_linie[spalte];
}

bool ChartControl::istLinie(int spalte) const
{
    // A line chart makes every column a line whatever its flag says; in the bar charts the flag
    // decides, which allows bars and lines in one picture.
    return m_typ == ChartTyp::Linie2D || m_typ == ChartTyp::Linie3D || alsLinie(spalte);
}

bool ChartControl::hatSekundaerachse() const
{
    const Achsentitel &t = m_titel[static_cast<int>(Achse::Y2)];
    // A visible title is enough to bring up the right axis, even with no column on it; teilung
    // then gives it 0 to 1.
    if (t.sichtbar && !t.text.isEmpty())
        return true;
    return std::any_of(m_sekundaer.begin(), m_sekundaer.end(), [](bool b) { return b; });
}

QColor ChartControl::reihenfarbe(int spalte)
{
    // Starts again after ten columns, and a negative column counts as 0.
    return mitKontrast(QColor(palette[static_cast<size_t>(std::max(0, spalte)) % palette.size()]), Qt::white, 3.0);
}

void ChartControl::setGroesse(int spalte, Messgroesse groesse)
{
    if (spalte >= 0 && spalte < m_spalten)
        m_groessen[static_cast<size_t>(spalte)] = groesse;
}

Messgroesse ChartControl::groesse(int spalte) const
{
    return spalte >= 0 && spalte < m_spalten ? m_groessen[static_cast<size_t>(spalte)] : Messgroesse::Unbestimmt;
}

// One colour per quantity in every chart. Each stands out from white by at
// least 3:1; the three speeds Diagram 6 sets side by side as bars differ in
// lightness too (Vx light, Vd middle, Vmax dark), and the hatch on Vx and the
// count tells neighbouring bars apart without any colour. The comparison's
// curves, which lie close together, differ in lightness as well.
Reihenstil ChartControl::stilFuer(Messgroesse g)
{
    switch (g) {
    case Messgroesse::Vd: return {QColor(0x1f62ad), Markerform::Kreis, Qt::SolidLine, Schraffur::Keine};
    case Messgroesse::Vx: return {QColor(0xd26c00), Markerform::Quadrat, Qt::DashLine, Schraffur::Schraeg};
    case Messgroesse::Vmax: return {QColor(0x7a1d40), Markerform::Dreieck, Qt::DashDotLine, Schraffur::Keine};
    case Messgroesse::Anzahl: return {QColor(0x2e7d32), Markerform::Raute, Qt::SolidLine, Schraffur::Gegenschraeg};
    case Messgroesse::V2: return {QColor(0x6a3d9a), Markerform::DreieckUnten, Qt::DashDotDotLine, Schraffur::Schraeg};
    case Messgroesse::Erlaubt: return {QColor(0x555555), Markerform::Keine, Qt::DotLine, Schraffur::Keine};
    case Messgroesse::SeiteA: return {QColor(0x00878a), Markerform::Kreis, Qt::SolidLine, Schraffur::Keine};
    case Messgroesse::SeiteB: return {QColor(0x8a1f6c), Markerform::Quadrat, Qt::DashLine, Schraffur::Schraeg};
    case Messgroesse::Unbestimmt: break;
    }
    // For Unbestimmt, which reihenstil does not pass on but styles by the column's position.
    return {};
}

Reihenstil ChartControl::reihenstil(int spalte) const
{
    const Messgroesse g = groesse(spalte);
    // A known quantity looks the same in whichever column it stands; the position counts only for
    // the rest. Column 5 then gets the sixth colour, the first marker, the second dash and, being
    // odd, the hatch.
    if (g != Messgroesse::Unbestimmt)
        return stilFuer(g);
    const size_t i = static_cast<size_t>(std::max(0, spalte));
    return {reihenfarbe(spalte), markerReihe[i % markerReihe.size()], strichReihe[i % strichReihe.size()],
            i % 2 == 1 ? Schraffur::Schraeg : Schraffur::Keine};
}

std::optional<std::pair<double, double>> ChartControl::wertebereich(bool sekundaer) const
{
    // Turned round on purpose: the first finite value replaces both ends. If lo is still above hi
    // after the loops, the axis has no values.
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    bool balken = false;
    for (int s = 0; s < m_spalten; ++s) {
        if (m_sekundaer[s] != sekundaer)
            continue;
        // One bar column is enough to pull the whole axis to zero, also for the lines that share
        // it.
        balken = balken || !istLinie(s);
        for (int r = 0; r < m_zeilen; ++r) {
            const double v = m_werte[static_cast<size_t>(r) * m_spalten + s];
            if (std::isfinite(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
        }
    }
    if (lo > hi)
        return std::nullopt;
    // Bars stand on zero; lines too unless their values sit far from it.
    if (balken || (lo >= 0 && lo <= hi * 0.5))
        lo = std::min(lo, 0.0);
    // The mirror image of the rule above for values below zero: -100 to -40 reaches up to 0, while
    // -100 to -80 keeps its own range.
    if (balken || (hi <= 0 && hi >= lo * 0.5))
        hi = std::max(hi, 0.0);
    // The limit holds for the primary axis, and it has to lie above lo or the range would turn
    // over. achseTeilen still rounds the end outwards to a full step, so the axis may finish a
    // little above it.
    if (!sekundaer && m_obergrenze && hi > *m_obergrenze && *m_obergrenze > lo)
        hi = *m_obergrenze;
    return std::make_pair(lo, hi);
}

Achsenteilung ChartControl::teilung(Achse achse, double plotHoehe, double einheit) const
{
    const auto b = wertebereich(achse == Achse::Y2);
    // One step per 48 units of height: 480 units give 10. Very low plots still get 2 and tall ones
    // no more than 10.
    const int n = std::clamp(static_cast<int>(plotHoehe / (48 * einheit)), 2, 10);
    if (!b)
        return achseTeilen(0, 1, n);
    return achseTeilen(b->first, b->second, n);
}

int ChartControl::labelSchritt() const
{
    return m_kategorienAutomatisch ? 1 : m_proLabel;
}

std::vector<int> ChartControl::tickPositionen() const
{
    std::vector<int> t;
    const int schritt = m_kategorienAutomatisch ? 1 : m_proTick;
    // These are the borders between categories, so they run from 0 to m_zeilen inclusive, one more
    // than there are rows.
    for (int k = 0; k <= m_zeilen; k += schritt)
        t.push_back(k);
    // The axis ends with a tick even if the spacing does not come out even: 10 rows by 4 give 0,
    // 4, 8, 10.
    if (t.empty() || t.back() != m_zeilen)
        t.push_back(m_zeilen);
    return t;
}

double ChartControl::kategorieMitte(const QRectF &plot, int zeile) const
{
    // An empty grid counts as one band, so there is no division by 0.
    const double band = plot.width() / std::max(1, m_zeilen);
    return plot.left() + (zeile + 0.5) * band;
}

// A legend entry: its sample (a stretch of line long enough to show the dash,
// with the marker, or a swatch), the name, and the gap to the next entry.
double ChartControl::legendenEintrag(int s, const QFontMetricsF &fm, double u) const
{
    // A line named in 60 pixels takes 34 + 6 + 60 + 12 = 112 at u = 1, a bar 92. legendeZeichnen
    // moves on by the same sum, so whoever changes a part here has to change the painting with it.
    return (istLinie(s) ? 34 : 14) * u + 6 * u + fm.horizontalAdvance(m_spaltenText[s]) + 12 * u;
}

// Legend entries flow in centred rows above the plot.
double ChartControl::legendenHoehe(double breite, double einheit, double mindest) const
{
    if (!m_legende)
        return 0;
    const QFontMetricsF fm(schrift(12 * einheit, mindest));
    int zeilen = 0;
    // Starts beyond the width, so the first entry opens a row by the ordinary rule. Columns
    // without a caption do not count, and with none at all the height is 0.
    double x = breite + 1;
    for (int s = 0; s < m_spalten; ++s) {
        if (m_spaltenText[s].isEmpty())
            continue;
        const double w = legendenEintrag(s, fm, einheit);
        // legendeZeichnen breaks its rows by the same comparison. If the two differed, rows would
        // run out of the reserved height into the plot.
        if (x + w > breite) {
            ++zeilen;
            x = 0;
        }
        x += w;
    }
    return zeilen * fm.height() * 1.5;
}

void ChartControl::legendeZeichnen(QPainter &p, const QRectF &bereich, double u, double mindest) const
{
    if (!m_legende || bereich.height() <= 0)
        return;
    const QFont f = schrift(12 * u, mindest);
    const QFontMetricsF fm(f);
    const double zeilenHoehe = fm.height() * 1.5;
    std::vector<std::vector<int>> reihen;
    // Again beyond the width, which also makes sure that reihen has a row before back() is used.
    double x = bereich.width() + 1;
    std::vector<double> breiten;
    for (int s = 0; s < m_spalten; ++s) {
        if (m_spaltenText[s].isEmpty())
            continue;
        const double w = legendenEintrag(s, fm, u);
        if (x + w > bereich.width()) {
            reihen.emplace_back();
            breiten.push_back(0);
            x = 0;
        }
        reihen.back().push_back(s);
        breiten.back() += w;
        x += w;
    }
    p.save();
    p.setFont(f);
    for (size_t r = 0; r < reihen.size(); ++r) {
        // The row's sum includes the gap after its last entry; without taking that off, the row
        // would sit 12 units' half too far to the left.
        double lx = bereich.center().x() - (breiten[r] - 12 * u) / 2;
        const double my = bereich.top() + (r + 0.5) * zeilenHoehe;
        for (int s : reihen[r]) {
            const Reihenstil stil = reihenstil(s);
            const double probe = (istLinie(s) ? 34 : 14) * u;
            if (istLinie(s)) {
                // The same width as in the flat plot, so sample and curve look alike and the dash
                // has the same rhythm.
                const double breite = std::max(1.0, m_breiten[s] / 10.0 * u);
                p.setPen(linienStift(stil.farbe, breite, stil.strich));
                p.drawLine(QPointF(lx, my), QPointF(lx + probe, my));
                markerZeichnen(p, QPointF(lx + probe / 2, my), markerRadius(breite, u), stil.marker, stil.farbe,
                               std::max(1.0, 0.8 * u));
            } else {
                const QRectF feld(lx, my - 7 * u, 14 * u, 14 * u);
                p.setPen(QPen(stil.farbe.darker(130), std::max(1.0, 0.8 * u)));
                p.setBrush(stil.farbe);
                p.drawRect(feld);
                schraffurZeichnen(p, QPolygonF(feld), stil.schraffur, schraffurAbstand(u), std::max(1.0, 1.2 * u));
            }
            p.setPen(textFarbe);
            const double tw = fm.horizontalAdvance(m_spaltenText[s]);
            p.drawText(QRectF(lx + probe + 6 * u, my - fm.height() / 2, tw + 2, fm.height()),
                       Qt::AlignLeft | Qt::AlignVCenter, m_spaltenText[s]);
            lx += legendenEintrag(s, fm, u);
        }
    }
    p.restore();
}

// What layout works out and zeichnen2D paints from. All rectangles are in target coordinates, and
// the numbers belong to one target and one smallest font size, so it must not be reused for
// another.
struct ChartControl::Layout {
    QRectF ziel;
    double u = 1;
    double mindest = 0;
    double tx = 0, ty = 0, ty2 = 0;  // the axis titles' heights
    // From the plot's bottom to the category labels: clear of the lowest value's number.
    double labelAbstand = 0;
    QRectF legende;
    QRectF plot;
    Achsenteilung y;
    Achsenteilung y2;
    bool mitY2 = false;
};

ChartControl::Layout ChartControl::layout(const QRectF &ziel, double mindest) const
{
    Layout l;
    l.ziel = ziel;
    l.u = einheitFuer(ziel);
    l.mindest = mindest;
    const double u = l.u;
    const double rand = 12 * u;
    const double tick = 5 * u;
    const QFontMetricsF fm(schrift(12 * u, mindest));
    const double lh = legendenHoehe(ziel.width() - 2 * rand, u, mindest);
    l.legende = QRectF(ziel.left() + rand, ziel.top() + rand * 0.7, ziel.width() - 2 * rand, lh);
    l.mitY2 = hatSekundaerachse();

    const double oben = rand + lh + (lh > 0 ? rand * 0.5 : 0) + fm.height() * 0.6;
    // Fewer steps where the numbers, kept at their smallest size, would crowd.
    const double stufe = std::max(u, fm.height() * 2.2 / 48);
    l.labelAbstand = std::max(tick + 3 * u, fm.height() / 2 + 2 * u);
    // Fills in everything that depends on the title heights. The order inside matters: the height
    // gives the axis steps, the steps give the width of the numbers, and these give the side
    // margins.
    const auto setzen = [&](double tx, double ty, double ty2) {
        l.tx = tx;
        l.ty = ty;
        l.ty2 = l.mitY2 ? ty2 : 0;
        const double unten =
            rand + l.labelAbstand - 3 * u + fm.height() * 1.2 + (tx > 0 ? tx + 4 * u : 0);
        // At least 10, so a tiny target does not turn the plot inside out.
        const double hoehe = std::max(10.0, ziel.height() - oben - unten);
        l.y = teilung(Achse::Y, hoehe, stufe);
        l.y2 = teilung(Achse::Y2, hoehe, stufe);
        const double links = rand + (ty > 0 ? ty + 8 * u : 0) + breiteste(m_locale, fm, l.y) + tick + 4 * u;
        double rechts = rand * 2;
        if (l.mitY2)
            rechts = rand + (ty2 > 0 ? ty2 + 8 * u : 0) + breiteste(m_locale, fm, l.y2) + tick + 4 * u;
        l.plot = QRectF(ziel.left() + links, ziel.top() + oben, std::max(10.0, ziel.width() - links - rechts), hoehe);
    };
    // First pass, without a limit on the titles' room, since that room is known only once there is
    // a plot.
    setzen(titelHoehe(m_titel[0], u, mindest), titelHoehe(m_titel[1], u, mindest), titelHoehe(m_titel[2], u, mindest));
    // Titles too long for their side at the smallest size wrap: once the plot
    // is known, the room they have there, and the lines they then take.
    const QPointF mitte = l.plot.center();
    // The same reckoning as in titelPlatz: twice the way to the nearer border, less 8 units.
    const double breit = 2 * std::min(mitte.x() - ziel.left(), ziel.right() - mitte.x()) - 8 * u;
    const double hoch = 2 * std::min(mitte.y() - ziel.top(), ziel.bottom() - mitte.y()) - 8 * u;
    const double tx = titelHoehe(m_titel[0], u, mindest, breit);
    const double ty = titelHoehe(m_titel[1], u, mindest, hoch);
    const double ty2 = titelHoehe(m_titel[2], u, mindest, hoch);
    // A second pass only if a title now needs another height. It is not repeated after that;
    // titelZeichnen measures the room once more and fits the text to what there really is.
    if (tx != l.tx || ty != l.ty || (l.mitY2 && ty2 != l.ty2))
        setzen(tx, ty, ty2);
    return l;
}

QRectF ChartControl::plotflaeche(const QRectF &ziel) const
{
    // Without a painter the smallest font size is that of 96 dpi. A painter with another
    // resolution or scale can get other margins, so the result matches the painted plot where both
    // sizes agree.
    return layout(ziel, mindestschrift(nullptr)).plot;
}

void ChartControl::zeichnen(QPainter &painter, const QRectF &ziel) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Set before anything is painted, so both views stay inside the target; restore takes it away
    // again along with the pens and fonts they leave behind.
    painter.setClipRect(ziel);
    painter.fillRect(ziel, Qt::white);
    if (m_typ == ChartTyp::Balken3D || m_typ == ChartTyp::Linie3D)
        zeichnen3D(painter, ziel);
    else
        zeichnen2D(painter, layout(ziel, mindestschrift(&painter)));
    painter.restore();
}

void ChartControl::zeichnen2D(QPainter &p, const Layout &l) const
{
    const double u = l.u;
    const QRectF &plot = l.plot;
    const double tick = 5 * u;
    const QFont f = schrift(12 * u, l.mindest);
    const QFontMetricsF fm(f);
    p.setFont(f);
    const int n = std::max(1, m_zeilen);
    const double band = plot.width() / n;

    auto yPos = [&](const Achsenteilung &t, double v) {
        // Flipped, because Qt's y grows downwards: t.min lies on the plot's bottom. Unlike in the
        // perspective view nothing is clamped, so values above a cut axis land above the plot and
        // each user has to deal with them.
        return plot.bottom() - (v - t.min) / (t.max - t.min) * plot.height();
    };

    // Horizontal grid at the primary axis' steps.
    p.setPen(QPen(gitterFarbe, std::max(1.0, 0.8 * u)));
    for (int i = 0; i <= l.y.schritte(); ++i) {
        const double y = yPos(l.y, l.y.wert(i));
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }

    // Category labels: the wanted spacing, thinned until they no longer touch.
    std::vector<double> mitten(m_zeilen), breiten(m_zeilen);
    for (int r = 0; r < m_zeilen; ++r) {
        mitten[r] = m_labelsAnTicks ? plot.left() + r * band : kategorieMitte(plot, r);
        breiten[r] = 0;
    }
    const int jedes = labelSchritt();
    // Rows off the wanted step stay at width 0, so labelsAuswaehlen does not count them as labels.
    for (int r = 0; r < m_zeilen; r += jedes)
        breiten[r] = m_zeilenText[r].isEmpty() ? 0 : fm.horizontalAdvance(m_zeilenText[r]);
    const std::vector<int> labels = labelsAuswaehlen(mitten, breiten, jedes, 8 * u);

    // Automatic: a tick under each label, so a dense axis stays calm;
    // otherwise the asked spacing on the category borders.
    std::vector<double> tickX;
    std::vector<int> ticks;
    if (m_kategorienAutomatisch) {
        for (int r : labels)
            tickX.push_back(mitten[r]);
    } else {
        ticks = tickPositionen();
        for (int k : ticks)
            tickX.push_back(plot.left() + k * band);
    }
    // More than two ticks means that there is at least one border inside the plot; from 80 on the
    // lines would fill it with grey.
    if (!m_kategorienAutomatisch && ticks.size() > 2 && ticks.size() < 80) {
        p.setPen(QPen(gitterFarbe, std::max(1.0, 0.8 * u)));
        for (int k : ticks)
            if (k > 0 && k < m_zeilen)
                p.drawLine(QPointF(plot.left() + k * band, plot.top()), QPointF(plot.left() + k * band, plot.bottom()));
    }

    // Series: bars first, lines on top.
    p.save();
    // Room above for the points at the top, none where the axis is cut off.
    p.setClipRect(plot.adjusted(-20 * u, m_obergrenze ? 0 : -20 * u, 20 * u, 1), Qt::IntersectClip);
    std::vector<int> balken;
    for (int s = 0; s < m_spalten; ++s)
        if (!istLinie(s))
            balken.push_back(s);
    if (!balken.empty()) {
        // Four fifths of the band belong to the bars, the rest parts the categories. With a band
        // of 100 and two columns each bar is 40 wide, and the first starts 40 left of the middle.
        const double gruppe = band * 0.8;
        const double bw = gruppe / balken.size();
        for (size_t j = 0; j < balken.size(); ++j) {
            const int s = balken[j];
            const Achsenteilung &t = m_sekundaer[s] ? l.y2 : l.y;
            // On an axis without zero the bars stand on the end nearest to it, which keeps the
            // base inside the plot.
            const double basis = yPos(t, std::clamp(0.0, t.min, t.max));
            const Reihenstil stil = reihenstil(s);
            // Hatched only where the bar is wide enough to show a pattern.
            const bool schraffiert = stil.schraffur != Schraffur::Keine && bw > 5 * u;
            for (int r = 0; r < m_zeilen; ++r) {
                const auto v = punkt(r, s);
                if (!v)
                    continue;
                const double x = kategorieMitte(plot, r) - gruppe / 2 + j * bw;
                // With an upper limit the bar is cut at the plot's top here, so its outline closes
                // there and it does not rely on the clip.
                const double y = m_obergrenze ? std::max(yPos(t, *v), plot.top()) : yPos(t, *v);
                // Values below the base hang downwards; sorting the two y keeps the rectangle's
                // height from becoming negative.
                const QRectF balken(QPointF(x, std::min(y, basis)), QPointF(x + bw, std::max(y, basis)));
                p.setBrush(stil.farbe);
                p.setPen(Qt::NoPen);
                p.drawRect(balken);
                if (schraffiert)
                    schraffurZeichnen(p, QPolygonF(balken), stil.schraffur, schraffurAbstand(u), std::max(1.0, 1.2 * u));
                // Parts neighbouring bars by a thin white line. On narrower bars it would eat up
                // much of the colour.
                if (bw > 6 * u) {
                    p.setPen(QPen(Qt::white, 0.8 * u));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(balken);
                }
            }
        }
    }
    // Markers at most every so far apart; the series of one chart take turns,
    // so their markers do not hide one another where the lines meet.
    std::vector<int> linien;
    for (int s = 0; s < m_spalten; ++s)
        if (istLinie(s))
            linien.push_back(s);
    // Categories from one marker to the next: bands of 5 pixels at u = 1 give 3.6, rounded up to
    // 4. The lower bound on the band avoids a division by 0.
    const int markerSchritt = std::max(1, static_cast<int>(std::ceil(18 * u / std::max(1e-9, band))));
    for (size_t j = 0; j < linien.size(); ++j) {
        const int s = linien[j];
        const Achsenteilung &t = m_sekundaer[s] ? l.y2 : l.y;
        const Reihenstil stil = reihenstil(s);
        const QColor c = stil.farbe;
        const double breite = std::max(1.0, m_breiten[s] / 10.0 * u);
        QPen stift = linienStift(c, breite, stil.strich);
        p.setBrush(Qt::NoBrush);
        // The current run of points without a gap. abschliessen paints it and empties it, so it
        // may be called at any time, also with nothing collected.
        QPolygonF lauf;
        auto abschliessen = [&] {
            if (lauf.size() > 1) {
                // Short pieces: the raster stroker slows down badly on one long
                // zigzag. Each piece goes on with the dash where the last ended.
                constexpr int stueck = 64;
                double strecke = 0;
                for (int i = 0; i + 1 < lauf.size(); i += stueck) {
                    // One point more than the step, so that neighbouring pieces share an end point
                    // and no segment is lost. 100 points become 0 to 64 and 64 to 99.
                    const int n = std::min<int>(stueck + 1, lauf.size() - i);
                    stift.setDashOffset(strecke / breite);
                    p.setPen(stift);
                    p.drawPolyline(lauf.constData() + i, n);
                    // Counts the segments just painted, each once, as the shared point ends one
                    // piece and starts the next. Divided by the width, this is the next dash
                    // offset.
                    for (int k = i; k + 1 < i + n; ++k)
                        strecke += QLineF(lauf[k], lauf[k + 1]).length();
                }
            } else if (lauf.size() == 1 && stil.marker == Markerform::Keine) {
                // A lone point between gaps would vanish as a line.
                p.save();
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                // Series with a marker need no such dot, since a lone point gets its marker
                // further down.
                p.drawEllipse(lauf[0], breite * 1.2, breite * 1.2);
                p.restore();
            }
            lauf.clear();
        };
        // Where the axis is cut off, a line leaves at the top edge and comes
        // back there: cut here, not by the painter's clip, which an SVG
        // picture does not keep.
        const double oben = plot.top();
        // The last point whether shown or cut off; it tells on which side of the top edge the line
        // came from. A gap clears it, so no crossing is worked out across missing values.
        std::optional<QPointF> vorher;
        const auto amRand = [oben](const QPointF &a, const QPointF &b) {
            // Straight interpolation to the height of the top edge. From y 60 to y -40 with the
            // edge at 10 the factor is 0.5, halfway in x. The callers make sure that the points
            // lie on different sides, so the divisor is not 0.
            return QPointF(a.x() + (b.x() - a.x()) * (oben - a.y()) / (b.y() - a.y()), oben);
        };
        for (int r = 0; r < m_zeilen; ++r) {
            const auto v = punkt(r, s);
            if (!v) {
                abschliessen();
                vorher.reset();
                continue;
            }
            const QPointF q(kategorieMitte(plot, r), yPos(t, *v));
            if (m_obergrenze && q.y() < oben) {
                // The line leaves here: it gets its end on the edge and the run is closed. If the
                // point before was above as well, there is nothing to add and the run is empty.
                if (vorher && vorher->y() >= oben)
                    lauf.append(amRand(*vorher, q));
                abschliessen();
            } else {
                // The line comes back: the new run starts on the edge and not at the first point
                // below it.
                if (m_obergrenze && vorher && vorher->y() < oben)
                    lauf.append(amRand(*vorher, q));
                lauf.append(q);
            }
            vorher = q;
        }
        abschliessen();
        const double rad = markerRadius(breite, u);
        // Spreads the first markers over one step: with three lines and a step of 4 they begin at
        // rows 0, 1 and 2.
        const int versatz = static_cast<int>(j) * markerSchritt / static_cast<int>(linien.size());
        for (int r = 0; r < m_zeilen; ++r) {
            const auto v = punkt(r, s);
            if (!v)
                continue;
            const QPointF q(kategorieMitte(plot, r), yPos(t, *v));
            // Points above a cut axis get no marker, in keeping with the line that ends at the
            // edge.
            if (m_obergrenze && q.y() < oben)
                continue;
            // A point alone between gaps always gets its marker.
            const bool allein = (r == 0 || !punkt(r - 1, s)) && (r + 1 >= m_zeilen || !punkt(r + 1, s));
            if ((r - versatz) % markerSchritt == 0 || allein)
                markerZeichnen(p, q, rad, stil.marker, c, std::max(1.0, 0.8 * u));
        }
    }
    p.restore();

    // Spines left and bottom (and right for the second axis), ticks outward.
    const QPen achsenStift(achsenFarbe, std::max(1.0, u));
    p.setPen(achsenStift);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.bottomLeft(), plot.topLeft());
    if (l.mitY2)
        p.drawLine(plot.bottomRight(), plot.topRight());
    auto wertachse = [&](const Achsenteilung &t, bool rechts) {
        const double x = rechts ? plot.right() : plot.left();
        for (int i = 0; i <= t.schritte(); ++i) {
            const double y = yPos(t, t.wert(i));
            p.setPen(achsenStift);
            p.drawLine(QPointF(x, y), QPointF(rechts ? x + tick : x - tick, y));
            p.setPen(textFarbe);
            const QString text = zahlText(m_locale, t.wert(i), t.schritt);
            const double w = fm.horizontalAdvance(text) + 2;
            const QRectF box(rechts ? x + tick + 4 * u : x - tick - 4 * u - w, y - fm.height() / 2, w, fm.height());
            p.drawText(box, (rechts ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
        }
    };
    wertachse(l.y, false);
    if (l.mitY2)
        wertachse(l.y2, true);
    p.setPen(achsenStift);
    // Painted after the series and outside their clip, so the ticks below the plot are not cut
    // off.
    for (double x : tickX)
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + tick));
    p.setPen(textFarbe);
    for (int r : labels) {
        if (m_zeilenText[r].isEmpty())
            continue;
        const double w = breiten[r] + 2;
        p.drawText(QRectF(mitten[r] - w / 2, plot.bottom() + l.labelAbstand, w, fm.height()), Qt::AlignCenter,
                   m_zeilenText[r]);
    }

    const double m = l.mindest;
    // The same sum that layout set aside below the plot, with half the title's height because the
    // point is its centre. Change one and the other must follow, or the title runs into the
    // labels.
    titelZeichnen(p, m_titel[0], u, m, {plot.center().x(), plot.bottom() + l.labelAbstand + fm.height() * 1.2 + l.tx / 2},
                  0, l.ziel);
    // Measured from the target's border, 12 units in as the margin in layout; the turned title's
    // height lies along x.
    titelZeichnen(p, m_titel[1], u, m, {l.ziel.left() + 12 * u + l.ty / 2, plot.center().y()}, -90, l.ziel);
    if (l.mitY2)
        titelZeichnen(p, m_titel[2], u, m, {l.ziel.right() - 12 * u - l.ty2 / 2, plot.center().y()}, 90, l.ziel);
    legendeZeichnen(p, l.legende, u, m);
}

QByteArray ChartControl::vektorbild(const QSize &groesse) const
{
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setSize(groesse);
    // Equal to the size, so one unit of the picture is one pixel of groesse and the painting needs
    // no transform.
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle(QStringLiteral("Diagramm"));
    {
        // In a block of its own, because the generator finishes the document when the painter
        // ends. Reading daten while the painter still lives would give an incomplete picture.
        QPainter p(&svg);
        zeichnen(p, QRectF(QPointF(0, 0), groesse));
    }
    return daten;
}

}  // namespace tvd
