/*
 * Turns the data grid into filled quadrilaterals in a box-shaped world and paints them with
 * QPainter. zeichnen3D first reserves margins for legend, titles and value labels, then fits the
 * projected box into what is left, so that later world points share one scale and one offset. Bars
 * give a few faces apiece and line series give ribbon pieces; both kinds go into one list that is
 * sorted by depth and painted over walls and grid. There is no depth buffer, so paint order alone
 * decides what covers what. Labels and titles come last because they hang on projected edges.
 */
#include "chart_control.h"
#include "chart_zeichnung.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <optional>

// The perspective views (3D bars and lines): a small camera projects the
// chart's box onto the target, and the faces are painted back to front.
namespace tvd {

namespace {

using namespace chartzeichnung;

// In the world x runs along the categories, y up with the values and z into the depth, one slot
// per series. After Kamera::drehen the same struct holds camera axes, so keep track of which of
// the two a value is in.
struct Vek {
    double x, y, z;
};

Vek minus(Vek a, Vek b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vek kreuz(Vek a, Vek b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
double punktprodukt(Vek a, Vek b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Camera that turns around the chart's centre by the rotation and looks down by
// the elevation, with a moderate perspective.
struct Kamera {
    // The point the camera turns around; it lands on (0, 0) of the camera's picture.
    Vek mitte;
    // The sines and cosines are kept because a chart projects thousands of points with the same
    // two angles. abstand is how far the eye sits from mitte.
    double cr, sr, ce, se, abstand;

    // Five times the box size keeps the perspective mild and the divisor in bild positive: the box
    // used here has a half diagonal of about 1.36 at most, while abstand is at least 1.2 * 5 = 6.
    Kamera(Vek m, double rotationGrad, double elevationGrad, double groesse)
        : mitte(m), abstand(groesse * 5)
    {
        // The diagrams ask for steep angles (up to 50 degrees each); taken
        // literally a long category axis shrinks to a diagonal, so the camera
        // turns by part of them.
        const double r = rotationGrad * 0.45 * M_PI / 180.0;
        // The clamp comes before the factor, so the tilt ends at 80 * 0.6 = 48 degrees and the
        // view never becomes a plan from straight above. An elevation of 50 is drawn as 30
        // degrees, a rotation of 50 as 22.5.
        const double e = std::clamp(elevationGrad, -80.0, 80.0) * 0.6 * M_PI / 180.0;
        cr = std::cos(r);
        sr = std::sin(r);
        ce = std::cos(e);
        se = std::sin(e);
    }

    // Rotation only: world direction into camera axes (x right, y up, z away).
    Vek drehen(Vek v) const
    {
        // First the turn around the vertical axis, then the tilt. In this order xc does not depend
        // on v.y, so upright edges stay upright but for the slight convergence of the perspective.
        const double xc = v.x * cr + v.z * sr;
        const double zc = -v.x * sr + v.z * cr;
        return {xc, v.y * ce + zc * se, zc * ce - v.y * se};
    }
    Vek kamera(Vek p) const { return drehen(minus(p, mitte)); }
    QPointF bild(Vek p, double *tiefe = nullptr) const
    {
        const Vek c = kamera(p);
        if (tiefe)
            *tiefe = c.z;
        // Points in the plane of mitte keep their size, farther ones shrink: with abstand 6 and
        // c.z 0.3 the factor is 6 / 6.3, about 0.95. The y is negated because Qt's y grows
        // downwards.
        const double f = abstand / (abstand + c.z);
        return {c.x * f, -c.y * f};
    }
    // Is a face with this outward normal turned towards the eye?
    bool sichtbar(Vek mittelpunkt, Vek normale) const
    {
        const Vek c = kamera(mittelpunkt);
        const Vek n = drehen(normale);
        // The second vector leads from the face's centre to the eye, which sits at (0, 0,
        // -abstand) in camera axes. A face seen exactly edge-on gives 0 and counts as hidden.
        return punktprodukt(n, {-c.x, -c.y, -abstand - c.z}) > 0;
    }
};

// One quadrilateral in target coordinates with everything needed to paint it. Sorting tears the
// faces away from their series, so colours, dash and marker have to travel with each face.
struct Flaeche {
    QPolygonF ecken;
    double gruppe;  // depth of the whole box or ribbon piece, so its faces stay together
    double tiefe;
    QColor fuellung;
    QColor rand;
    QLineF kante = {};
    // Stays 0 for the faces of bars. The marker search and the paint loop tell ribbon pieces from
    // bar faces by this being above 0.
    double kantenbreite = 0;
    QColor kantenfarbe = {};
    Qt::PenStyle strich = Qt::SolidLine;
    double strichversatz = 0;  // where the dash stands at the start of the edge, in line widths
    Schraffur schraffur = Schraffur::Keine;
    // A marker on the ribbon's front edge, painted with its piece so nearer
    // pieces cover it as they cover the ribbon.
    std::optional<QPointF> marker = {};
    Markerform markerform = Markerform::Keine;
    QColor markerfarbe = {};
};

QColor mischen(const QColor &a, const QColor &b, double t)
{
    // t = 0 gives a and t = 1 gives b. The alpha of both is dropped, so the result is opaque.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace

// Changes font, pen and brush without putting them back; zeichnen wraps the call in save and
// restore and has already set the clip and the white ground.
void ChartControl::zeichnen3D(QPainter &p, const QRectF &ziel) const
{
    const double u = einheitFuer(ziel);
    // Handed to every function that measures or paints text here, so that measured and painted
    // sizes agree.
    const double mindest = mindestschrift(&p);
    const double rand = 12 * u;
    const QFont f = schrift(12 * u, mindest);
    const QFontMetricsF fm(f);
    p.setFont(f);

    // Measured with the very width of the legend rectangle below; another width could break the
    // rows differently when legendeZeichnen paints them.
    const double lh = legendenHoehe(ziel.width() - 2 * rand, u, mindest);
    const QRectF legende(ziel.left() + rand, ziel.top() + rand * 0.7, ziel.width() - 2 * rand, lh);
    const bool mitY2 = hatSekundaerachse();
    // The box's height depends on the margins, these on the width of the value labels, and these
    // on the axis steps. An estimate of the height breaks that circle.
    const double hoeheSchaetzung = (ziel.height() - lh) * 0.6;
    // teilung allows one step per 48 units of this size, so a step gets about 2.2 text heights or
    // more. A text height of 30 gives 1.375, which is one step per 66 pixels.
    const double stufe = std::max(u, fm.height() * 2.2 / 48);
    const Achsenteilung ty = teilung(Achse::Y, hoeheSchaetzung, stufe);
    const Achsenteilung ty2 = teilung(Achse::Y2, hoeheSchaetzung, stufe);

    // Room for the titles as the flat view has it about; a long one wraps.
    const double tx = titelHoehe(m_titel[0], u, mindest, ziel.width() - 32 * u);
    // The side titles stand upright, so the room they may fill is a height and not a width.
    const double tyh = titelHoehe(m_titel[1], u, mindest, (ziel.height() - lh) * 0.7);
    const double ty2h = mitY2 ? titelHoehe(m_titel[2], u, mindest, (ziel.height() - lh) * 0.7) : 0;
    // Left and right make room for title, numbers and gaps. With u = 1, a title 20 high and
    // numbers up to 30 wide, the left margin is 12 + 28 + 30 + 12 = 82.
    QRectF frei = ziel.adjusted(rand + (tyh > 0 ? tyh + 8 * u : 0) + breiteste(m_locale, fm, ty) + 12 * u,
                                rand * 0.7 + lh + rand + fm.height() / 2,
                                -(rand + (ty2h > 0 ? ty2h + 8 * u : 0) + (mitY2 ? breiteste(m_locale, fm, ty2) + 12 * u : rand)),
                                -(rand + fm.height() * 1.4 + 8 * u + (tx > 0 ? tx + 4 * u : 0)));

    // World box: height 0.62, one depth slot per series, and as wide (1 to
    // 2.6) as makes its picture fill a wide frame instead of floating in it.
    const int ns = std::max(1, m_spalten);
    const double H = 0.62;
    const int n = std::max(1, m_zeilen);
    // A slot is at least 0.07 deep, until the total reaches 0.45 and the series share that. Three
    // series over 24 categories give 3 * 0.07 = 0.21; over 4 categories they would want 0.975 and
    // get 0.45, or 0.15 each.
    const double D = std::min(0.45, ns * std::max(1.3 / n, 0.07));
    const double slot = D / ns;
    // Centre and eye distance both depend on the width, so each width that is tried needs a camera
    // of its own.
    const auto kameraFuer = [&](double breite) {
        return Kamera({breite / 2, H / 2, D / 2}, m_rotation, m_elevation, std::max(1.2, breite));
    };
    const auto huelleFuer = [&](const Kamera &k, double breite) {
        QPolygonF ecken;
        // The three bits of i pick the corner: i = 5 is binary 101, which is x = breite, y = 0, z
        // = D.
        for (int i = 0; i < 8; ++i)
            ecken << k.bild({(i & 1) ? breite : 0, (i & 2) ? H : 0, (i & 4) ? D : 0});
        return ecken.boundingRect();
    };
    double W = 1.0;
    const double sollVerhaeltnis = frei.width() / std::max(1e-9, frei.height());
    // The picture's proportions do not follow W linearly, so each round corrects the last guess.
    // If 2.4 is wanted and W = 1 gives 1.5, the next guess is 1.6.
    for (int i = 0; i < 4; ++i) {
        const QRectF h = huelleFuer(kameraFuer(W), W);
        const double ist = h.width() / std::max(1e-9, h.height());
        W = std::clamp(W * sollVerhaeltnis / ist, 1.0, 2.6);
    }
    const double band = W / n;
    const Kamera kam = kameraFuer(W);
    const QRectF huelle = huelleFuer(kam, W);
    // One factor for both directions, the smaller one, so the box keeps its shape and fits on both
    // sides.
    const double skala = std::min(frei.width() / std::max(1e-9, huelle.width()),
                                  frei.height() / std::max(1e-9, huelle.height()));
    const QPointF versatz = frei.center() - huelle.center() * skala;
    auto bild = [&](Vek v, double *tiefe = nullptr) { return versatz + kam.bild(v, tiefe) * skala; };
    auto hoehe = [&](const Achsenteilung &t, double v) {
        // Values beyond the axis are held at the box's edge, as happens to those above an upper
        // limit. On an axis from 0 to 200 the value 50 lands at 0.25 * 0.62 = 0.155.
        return std::clamp((v - t.min) / (t.max - t.min), 0.0, 1.0) * H;
    };

    auto viereck = [&](Vek a, Vek b, Vek c, Vek d) {
        return QPolygonF({bild(a), bild(b), bild(c), bild(d)});
    };
    const bool bodenSichtbar = m_elevation > 0;
    // A wall is wanted where its inner side faces the eye, which is the far side of the box. If
    // the inner side at x = 0 is turned away, the wall at x = W takes its place; wandZ is chosen
    // the same way for front and back.
    const double wandX = kam.sichtbar({0, H / 2, D / 2}, {1, 0, 0}) ? 0 : W;
    const double wandZ = kam.sichtbar({W / 2, H / 2, D}, {0, 0, -1}) ? D : 0;

    // Walls and floor: pale panels with the grid, always behind the data.
    p.setPen(QPen(QColor(0xcf, 0xcf, 0xcf), std::max(1.0, 0.8 * u)));
    p.setBrush(QColor(0xf6, 0xf6, 0xf6));
    p.drawPolygon(viereck({0, 0, wandZ}, {W, 0, wandZ}, {W, H, wandZ}, {0, H, wandZ}));
    p.setBrush(QColor(0xf0, 0xf0, 0xf0));
    p.drawPolygon(viereck({wandX, 0, 0}, {wandX, 0, D}, {wandX, H, D}, {wandX, H, 0}));
    if (bodenSichtbar) {
        p.setBrush(QColor(0xea, 0xea, 0xea));
        p.drawPolygon(viereck({0, 0, 0}, {W, 0, 0}, {W, 0, D}, {0, 0, D}));
    }
    p.setPen(QPen(QColor(0xdc, 0xdc, 0xdc), std::max(1.0, 0.8 * u)));
    // Starts at 1 because step 0 is the walls' lower edge, which their outline has drawn already.
    // The grid follows the primary axis alone.
    for (int i = 1; i <= ty.schritte(); ++i) {
        const double y = hoehe(ty, ty.wert(i));
        p.drawLine(bild({0, y, wandZ}), bild({W, y, wandZ}));
        p.drawLine(bild({wandX, y, 0}), bild({wandX, y, D}));
    }

    // Data as faces, drawn far to near.
    std::vector<Flaeche> flaechen;
    // Direction towards the light: from above, a little from the left and the front. Its length is
    // close to 1, so the dot product with a unit normal is nearly the cosine. The ribbons use it;
    // the sides of bars have fixed tones.
    const Vek licht{-0.35, 0.85, -0.4};
    for (int s = 0; s < m_spalten; ++s) {
        const Achsenteilung &t = m_sekundaer[s] ? ty2 : ty;
        const Reihenstil stil = reihenstil(s);
        const QColor c = stil.farbe;
        const double z0 = s * slot;
        if (!istLinie(s)) {
            // Bars stand on zero, or on the end of the axis nearest to zero if zero is not on it.
            // From -50 to 100 the base lies a third of the way up.
            const double basis = hoehe(t, std::clamp(0.0, t.min, t.max));
            const double zA = z0 + slot * 0.15, zB = z0 + slot * 0.85;
            for (int r = 0; r < m_zeilen; ++r) {
                const auto v = punkt(r, s);
                if (!v)
                    continue;
                const double xA = r * band + band * 0.15, xB = (r + 1) * band - band * 0.15;
                const double yA = std::min(basis, hoehe(t, *v)), yB = std::max(basis, hoehe(t, *v));
                // A bar without height would leave side faces without area, so it is left out.
                if (yB - yA < 1e-9)
                    continue;
                double gruppe = 0;
                // Called for the depth alone; the returned picture point is not needed.
                bild({(xA + xB) / 2, (yA + yB) / 2, (zA + zB) / 2}, &gruppe);
                struct Seite {
                    Vek n;
                    std::array<Vek, 4> e;
                    int ton;
                };
                // Corners run around the face, so e[0] and e[2] are opposite and their mean is the
                // centre. The underside is left out. A tone of 100 or more goes to darker(), a
                // smaller one is mirrored for lighter(): 70 becomes lighter(130).
                const std::array<Seite, 5> seiten = {{
                    {{0, 0, -1}, {{{xA, yA, zA}, {xB, yA, zA}, {xB, yB, zA}, {xA, yB, zA}}}, 100},
                    {{0, 0, 1}, {{{xA, yA, zB}, {xB, yA, zB}, {xB, yB, zB}, {xA, yB, zB}}}, 140},
                    {{-1, 0, 0}, {{{xA, yA, zA}, {xA, yA, zB}, {xA, yB, zB}, {xA, yB, zA}}}, 125},
                    {{1, 0, 0}, {{{xB, yA, zA}, {xB, yA, zB}, {xB, yB, zB}, {xB, yB, zA}}}, 125},
                    {{0, 1, 0}, {{{xA, yB, zA}, {xB, yB, zA}, {xB, yB, zB}, {xA, yB, zB}}}, 70},
                }};
                for (const Seite &sd : seiten) {
                    const Vek m{(sd.e[0].x + sd.e[2].x) / 2, (sd.e[0].y + sd.e[2].y) / 2, (sd.e[0].z + sd.e[2].z) / 2};
                    // Skipping the hidden sides is more than thrift: the visible faces of a convex
                    // box do not overlap one another in the picture.
                    if (!kam.sichtbar(m, sd.n))
                        continue;
                    double tiefe = 0;
                    bild(m, &tiefe);
                    const QColor fuell = sd.ton >= 100 ? c.darker(sd.ton) : c.lighter(100 + (100 - sd.ton));
                    Flaeche fl{viereck(sd.e[0], sd.e[1], sd.e[2], sd.e[3]), gruppe, tiefe, fuell, c.darker(150)};
                    fl.schraffur = stil.schraffur;
                    flaechen.push_back(fl);
                }
            }
        } else {
            // A ribbon whose depth grows with the series' line width.
            // Dense series get a thinner ribbon, or every zigzag turns into a wall.
            const double anteil =
                std::clamp(0.3 + m_breiten[s] / 100.0, 0.3, 0.9) * std::clamp(150.0 / n, 0.25, 1.0);
            // Centred in the slot. A line width of 20 gives 0.3 + 0.2 = 0.5, and 300 categories
            // halve that, so the ribbon takes the middle quarter.
            const double zA = z0 + slot * (1 - anteil) / 2, zB = z0 + slot * (1 + anteil) / 2;
            // Must stay above 0: the dash offset is divided by it, and it marks the face as a
            // ribbon piece.
            const double kantenbreite = std::max(1.0, m_breiten[s] / 20.0 * u);
            double strecke = 0;
            // Markers as in the flat view: no closer than about 18 units on screen.
            const double bandBild = QLineF(bild({0, 0, 0}), bild({band, 0, 0})).length();
            const int markerSchritt = std::max(1, static_cast<int>(std::ceil(18 * u / std::max(1e-9, bandBild))));
            // Series take turns with their markers: with a step of 4 and three series the offsets
            // are 0, 1 and 2. This versatz hides the outer one by name, but bild still uses the
            // outer one.
            const int versatz = s * markerSchritt / ns;
            auto band3 = [&](Vek a, Vek b, std::optional<QPointF> marker) {
                const Vek q[4] = {{a.x, a.y, zA}, {b.x, b.y, zA}, {b.x, b.y, zB}, {a.x, a.y, zB}};
                Vek nv = kreuz(minus(q[1], q[0]), minus(q[3], q[0]));
                const double len = std::sqrt(punktprodukt(nv, nv));
                if (len > 0)
                    nv = {nv.x / len, nv.y / len, nv.z / len};
                // The cross product points up or down depending on the order of the corners;
                // turned upwards, it can be compared with the light. A level piece gets 0.85, a
                // rising one leans left into the light and a falling one away from it.
                if (nv.y < 0)
                    nv = {-nv.x, -nv.y, -nv.z};
                const double hell = std::clamp(punktprodukt(nv, licht), 0.0, 1.0);
                double tiefe = 0;
                bild({(a.x + b.x) / 2, (a.y + b.y) / 2, (zA + zB) / 2}, &tiefe);
                const QColor fuell = mischen(c.darker(125), c.lighter(135), hell);
                // The outline has the colour of the fill, so neighbouring pieces join without a
                // visible seam.
                Flaeche fl{viereck(q[0], q[1], q[2], q[3]), tiefe, tiefe, fuell, fuell,
                           QLineF(bild(q[0]), bild(q[1])), kantenbreite, c.darker(115)};
                fl.strich = stil.strich;
                // Qt counts dash offsets in line widths: 30 pixels drawn so far at a width of 2 is
                // an offset of 15. Without it each piece would begin the pattern anew.
                fl.strichversatz = strecke / kantenbreite;
                strecke += fl.kante.length();
                fl.marker = marker;
                fl.markerform = stil.marker;
                fl.markerfarbe = c;
                flaechen.push_back(fl);
            };
            for (int r = 0; r < m_zeilen; ++r) {
                const auto v = punkt(r, s);
                if (!v)
                    continue;
                const double x = (r + 0.5) * band, y = hoehe(t, *v);
                const auto naechster = r + 1 < m_zeilen ? punkt(r + 1, s) : std::nullopt;
                const bool vorher = r > 0 && punkt(r - 1, s).has_value();
                // The difference can be negative, which does no harm since it is compared with 0
                // only. A point without neighbours gets its marker whatever its turn.
                const bool mitMarker = (r - versatz) % markerSchritt == 0 || (!vorher && !naechster);
                const std::optional<QPointF> marker =
                    mitMarker ? std::optional<QPointF>(bild({x, y, zA})) : std::nullopt;
                // A piece starts at its left point and carries that point's marker. A lone point
                // gets a level stub half a band wide, and the last point of a run has no piece of
                // its own.
                if (naechster)
                    band3({x, y, 0}, {x + band, hoehe(t, *naechster), 0}, marker);
                else if (!vorher)
                    band3({x - band * 0.25, y, 0}, {x + band * 0.25, y, 0}, marker);
                else if (marker)
                    // The last point of a run ends the piece before it; its
                    // marker goes with that piece.
                    for (auto it = flaechen.rbegin(); it != flaechen.rend(); ++it)
                        if (it->kantenbreite > 0) {
                            // A piece holds one marker. If its left point has taken the place
                            // already, the marker of the last point is dropped.
                            if (!it->marker)
                                it->marker = marker;
                            break;
                        }
            }
        }
    }
    // Larger depth is farther away and comes first. Comparing the group before the face keeps the
    // sides of one bar from mixing with those of its neighbours; equal depths keep the order of
    // the series.
    std::stable_sort(flaechen.begin(), flaechen.end(), [](const Flaeche &a, const Flaeche &b) {
        return a.gruppe != b.gruppe ? a.gruppe > b.gruppe : a.tiefe > b.tiefe;
    });
    for (const Flaeche &fl : flaechen) {
        p.setBrush(fl.fuellung);
        p.setPen(QPen(fl.rand, std::max(0.6, 0.6 * u)));
        p.drawPolygon(fl.ecken);
        schraffurZeichnen(p, fl.ecken, fl.schraffur, schraffurAbstand(u), std::max(1.0, 1.2 * u));
        if (fl.kantenbreite > 0) {
            // The ribbon's front edge carries the line itself, with the series' dash.
            QPen stift = linienStift(fl.kantenfarbe, fl.kantenbreite, fl.strich);
            stift.setDashOffset(fl.strichversatz);
            p.setPen(stift);
            p.drawLine(fl.kante);
        }
        if (fl.marker)
            markerZeichnen(p, *fl.marker, markerRadius(fl.kantenbreite, u), fl.markerform, fl.markerfarbe,
                           std::max(1.0, 0.8 * u));
    }

    // Value labels beside the outer front edges, category labels under the front.
    const QPen achsenStift(achsenFarbe, std::max(1.0, u));
    // Start at the opposite sides, so that the first label replaces them. The side titles are
    // placed next to the outermost label afterwards.
    double labelsLinks = ziel.right(), labelsRechts = ziel.left();
    auto wertachse = [&](const Achsenteilung &t, bool rechts) {
        const double x = rechts ? W : 0;
        for (int i = 0; i <= t.schritte(); ++i) {
            const double y = hoehe(t, t.wert(i));
            const QPointF a = bild({x, y, 0}), b = bild({x, y, D});
            // Depending on the turn, the front or the back edge of the box lies farther out in the
            // picture; the numbers go beside that one so they do not cover the walls.
            const QPointF q = rechts ? (a.x() > b.x() ? a : b) : (a.x() < b.x() ? a : b);
            const QString text = zahlText(m_locale, t.wert(i), t.schritt);
            const double w = fm.horizontalAdvance(text) + 2;
            p.setPen(textFarbe);
            const QRectF box(rechts ? q.x() + 6 * u : q.x() - 6 * u - w, q.y() - fm.height() / 2, w, fm.height());
            p.drawText(box, (rechts ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, text);
            if (rechts)
                labelsRechts = std::max(labelsRechts, box.right());
            else
                labelsLinks = std::min(labelsLinks, box.left());
        }
    };
    wertachse(ty, false);
    if (mitY2)
        wertachse(ty2, true);
    p.setPen(achsenStift);
    p.drawLine(bild({0, 0, 0}), bild({W, 0, 0}));

    std::vector<double> mitten(m_zeilen), breiten(m_zeilen, 0.0);
    std::vector<double> unterkante(m_zeilen);
    for (int r = 0; r < m_zeilen; ++r) {
        const QPointF q = bild({m_labelsAnTicks ? r * band : (r + 0.5) * band, 0, 0});
        mitten[r] = q.x();
        // Kept per category, since the turned front edge runs at a slant and each label hangs
        // below its own point.
        unterkante[r] = q.y();
    }
    const int jedes = labelSchritt();
    // Rows between the steps keep a width of 0, which labelsAuswaehlen reads as no label. The step
    // has to be at least 1 for the loop to end; setKategorienProLabel refuses less.
    for (int r = 0; r < m_zeilen; r += jedes)
        breiten[r] = m_zeilenText[r].isEmpty() ? 0 : fm.horizontalAdvance(m_zeilenText[r]);
    const std::vector<int> labels = labelsAuswaehlen(mitten, breiten, jedes, 8 * u);
    const std::vector<int> ticks = m_kategorienAutomatisch ? std::vector<int>() : tickPositionen();
    for (int k : ticks) {
        const QPointF q = bild({k * band, 0, 0});
        p.drawLine(q, q + QPointF(0, 5 * u));
    }
    p.setPen(textFarbe);
    double labelUnten = bild({0, 0, 0}).y();
    for (int r : labels) {
        if (m_zeilenText[r].isEmpty())
            continue;
        const double w = breiten[r] + 2;
        p.drawText(QRectF(mitten[r] - w / 2, unterkante[r] + 7 * u, w, fm.height()), Qt::AlignCenter, m_zeilenText[r]);
        labelUnten = std::max(labelUnten, unterkante[r] + 7 * u + fm.height());
    }
    // The edge's ends count as well, so the title clears the axis even when no label was painted.
    labelUnten = std::max({labelUnten, bild({0, 0, 0}).y(), bild({W, 0, 0}).y()});

    const QPointF linksOben = bild({0, H, 0}), linksUnten = bild({0, 0, 0});
    titelZeichnen(p, m_titel[0], u, mindest, {frei.center().x(), labelUnten + 4 * u + tx / 2}, 0, ziel);
    // titelZeichnen centres the title on the point it gets. Turned by 90 degrees, its height lies
    // along x, hence tyh / 2 there.
    titelZeichnen(p, m_titel[1], u, mindest, {labelsLinks - 8 * u - tyh / 2, (linksOben.y() + linksUnten.y()) / 2}, -90, ziel);
    if (mitY2) {
        const QPointF rechtsOben = bild({W, H, 0}), rechtsUnten = bild({W, 0, 0});
        titelZeichnen(p, m_titel[2], u, mindest, {labelsRechts + 8 * u + ty2h / 2, (rechtsOben.y() + rechtsUnten.y()) / 2}, 90,
                     ziel);
    }
    legendeZeichnen(p, legende, u, mindest);
}

}  // namespace tvd
