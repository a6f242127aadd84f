/*
 * Turns a placeable Windows metafile into a list of drawing steps and paints that list into a
 * target rectangle. Loading checks both headers, then plays the records once, in file order,
 * against a table of objects and a current drawing state. Each drawing record becomes one step
 * holding copies of the pen, brush, font and window transform in force at that moment. Painting
 * needs only these steps and the bounding box, so it can be repeated at different sizes without
 * the file's bytes. A record that reads past its own parameters makes the whole load fail, so a
 * caller gets no half-loaded logo.
 */
#include "wmf_logo.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <cstdint>
#include <variant>

namespace tvd {

namespace {

constexpr quint32 placeableSchluessel = 0x9AC6CDD7u;
// Both headers are fixed in size, 22 + 18 = 40 bytes, and the records start right behind them.
constexpr int placeableLaenge = 22;
constexpr int standardKopfLaenge = 18;

// Record functions.
enum : quint16 {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_SETBKMODE = 0x0102,
    META_SETPOLYFILLMODE = 0x0106,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_SETVIEWPORTORG = 0x020D,
    META_SETVIEWPORTEXT = 0x020E,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_ROUNDRECT = 0x061C,
    META_CREATEREGION = 0x06FF,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_EXTTEXTOUT = 0x0A32,
};

// Little-endian reader over one span; every read is checked, a failed read
// sets the error flag and yields 0 so callers check once at the end.
class Leser
{
public:
    Leser(const char *daten, qsizetype laenge) : m_daten(daten), m_laenge(laenge) {}

    // Compares with what is left instead of adding n to the position, so a huge n cannot overflow.
    // The position never passes the length, which keeps the difference at zero or above.
    bool reicht(qsizetype n) const { return n >= 0 && n <= m_laenge - m_pos; }
    bool fehler() const { return m_fehler; }
    qsizetype rest() const { return m_laenge - m_pos; }

    quint16 u16()
    {
        if (!reicht(2))
            return scheitern();
        // Read as unsigned, since a plain char of 0x80 or more could be negative and would spill
        // ones into the high byte.
        const auto *p = reinterpret_cast<const unsigned char *>(m_daten + m_pos);
        m_pos += 2;
        return static_cast<quint16>(p[0] | (p[1] << 8));
    }
    qint16 s16() { return static_cast<qint16>(u16()); }
    quint32 u32()
    {
        // Two statements, because the order of two calls inside one expression is not fixed. The
        // bytes D7 CD C6 9A give lo 0xCDD7 and hi 0x9AC6, together 0x9AC6CDD7.
        const quint32 lo = u16();
        const quint32 hi = u16();
        return lo | (hi << 16);
    }
    quint8 u8()
    {
        if (!reicht(1))
            return scheitern();
        return static_cast<quint8>(m_daten[m_pos++]);
    }
    QByteArray bytes(qsizetype n)
    {
        if (!reicht(n)) {
            scheitern();
            return {};
        }
        // A copy of its own, so the result does not depend on the reader's buffer. After a failed
        // read it is empty, and only the error flag tells that from a request for 0 bytes.
        QByteArray b(m_daten + m_pos, n);
        m_pos += n;
        return b;
    }
    void ueberspringen(qsizetype n)
    {
        if (!reicht(n))
            scheitern();
        else
            m_pos += n;
    }
    QColor farbe()
    {
        // Declarators run left to right, so the bytes are taken as red, green, blue. The fourth is
        // read only to leave the position behind the colour.
        const int r = u8(), g = u8(), b = u8();
        u8();
        return QColor(r, g, b);
    }

private:
    quint16 scheitern()
    {
        // The flag is never cleared, and moving to the end makes each later read of at least one
        // byte fail as well. A caller can therefore read a whole record and test once.
        m_fehler = true;
        m_pos = m_laenge;
        return 0;
    }

    const char *m_daten;
    qsizetype m_laenge;
    qsizetype m_pos = 0;
    bool m_fehler = false;
};

struct Stift { QPen pen; };
struct Pinsel { QBrush brush; };
struct Schrift
{
    QFont font;
    // Degrees counter-clockwise, while QPainter turns clockwise; zeichnen changes the sign.
    qreal drehung = 0;
};
struct Platzhalter {}; // palettes, regions, pattern brushes: hold a slot, are ignored
using Objekt = std::variant<std::monostate, Stift, Pinsel, Schrift, Platzhalter>;

// The state that drawing records use, in logical units. Saving and restoring copy it whole, so the
// current position and the window go back together with pen, brush and font.
struct Zustand
{
    QPen pen = QPen(Qt::black, 0);
    QBrush brush = QBrush(Qt::white);
    Schrift schrift;
    QColor textfarbe = Qt::black;
    QColor hintergrund = Qt::white;
    bool deckend = true;
    // The flag word as recorded; zeichnen takes it apart, because the offsets need the text's
    // measured size.
    int ausrichtung = 0;
    Qt::FillRule fuellregel = Qt::OddEvenFill;
    QPointF position;
    QPointF fensterUrsprung;
    QSizeF fensterGroesse{0, 0}; // none until set
};

Stift stiftLesen(Leser &l)
{
    const quint16 stil = l.u16();
    const qint16 breite = l.s16();
    // The pen width is recorded as a point of which only x counts; y is read to reach the colour.
    l.s16();
    const QColor c = l.farbe();
    QPen pen(c);
    // Only the low four bits hold the dash style. The bits above them, for caps and joins, are
    // passed over: flat caps and mitred joins are set for all pens below.
    switch (stil & 0x0F) {
    case 1: pen.setStyle(Qt::DashLine); break;
    case 2: pen.setStyle(Qt::DotLine); break;
    case 3: pen.setStyle(Qt::DashDotLine); break;
    case 4: pen.setStyle(Qt::DashDotDotLine); break;
    case 5: pen.setStyle(Qt::NoPen); break;
    default: pen.setStyle(Qt::SolidLine); break;
    }
    // Width 0 is one device pixel whatever the scale.
    if (breite <= 0) {
        pen.setWidthF(1);
        pen.setCosmetic(true);
    } else {
        pen.setWidthF(breite);
    }
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::FlatCap);
    return {pen};
}

Pinsel pinselLesen(Leser &l)
{
    const quint16 stil = l.u16();
    const QColor c = l.farbe();
    // Read for every style, before any return, so that a record cut short sets the error flag even
    // where the hatch is not used.
    const quint16 schraffur = l.u16();
    if (stil == 1)
        return {QBrush(Qt::NoBrush)};
    if (stil == 2) {
        // Indexed by the hatch number 0 to 5; a higher one falls back to a solid fill in the same
        // colour.
        static const Qt::BrushStyle muster[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return {QBrush(c, schraffur < 6 ? muster[schraffur] : Qt::SolidPattern)};
    }
    return {QBrush(c)};
}

Schrift schriftLesen(Leser &l)
{
    const qint16 hoehe = l.s16();
    l.s16(); // width: let the face decide
    const qint16 neigung = l.s16();
    l.s16();
    const qint16 gewicht = l.s16();
    const quint8 kursiv = l.u8(), unterstrichen = l.u8(), durchgestrichen = l.u8();
    // Character set, precisions, quality and pitch are skipped, so the name and the texts are read
    // as Latin-1 whatever character set the record asks for.
    l.ueberspringen(5);
    // The face name fills the rest of the record, up to 32 bytes, zero-ended.
    QByteArray name = l.bytes(std::min<qsizetype>(32, std::max<qsizetype>(0, l.rest())));
    // What follows the first zero is filler. Without a zero all the bytes read belong to the name,
    // and an empty name becomes Arial.
    const qsizetype ende = name.indexOf('\0');
    if (ende >= 0)
        name.truncate(ende);
    QFont f(name.isEmpty() ? QStringLiteral("Arial") : QString::fromLatin1(name));
    // Negative heights are the character height, positive ones the cell
    // height; close enough for a logo. 0 is the device's default.
    const int pixel = hoehe == 0 ? 12 : std::abs(static_cast<int>(hoehe));
    // A pixel here is one logical unit, which the step's transform scales later. Heights of -24
    // and 24 both give 24.
    f.setPixelSize(std::max(1, pixel));
    if (gewicht > 0)
        f.setWeight(static_cast<QFont::Weight>(std::clamp(static_cast<int>(gewicht), 1, 1000)));
    f.setItalic(kursiv != 0);
    f.setUnderline(unterstrichen != 0);
    f.setStrikeOut(durchgestrichen != 0);
    // The angle is recorded in tenths of a degree: 900 becomes 90.0.
    return {f, neigung / 10.0};
}

QRectF rechteckLesen(Leser &l)
{
    // Metafile records hold a call's parameters last to first, hence bottom, right, top, left.
    // Normalizing swaps corners recorded the wrong way round, so width and height are not
    // negative.
    const qint16 unten = l.s16(), rechts = l.s16(), oben = l.s16(), links = l.s16();
    return QRectF(QPointF(links, oben), QPointF(rechts, unten)).normalized();
}

// Parametric angle on the ellipse of r towards p, in Qt's degrees.
qreal winkel(const QRectF &r, const QPointF &p)
{
    // Dividing by the radii turns the ellipse into a circle, and y is negated because it grows
    // downwards while the angles run counter-clockwise. For a box from (0,0) to (200,100), the
    // point (100,0) gives atan2(1, 0), which is 90 degrees. The lower limit on the radii keeps a
    // flat box from dividing by zero.
    const QPointF m = r.center();
    const qreal rx = std::max<qreal>(r.width() / 2, 1e-9), ry = std::max<qreal>(r.height() / 2, 1e-9);
    return std::atan2(-(p.y() - m.y()) / ry, (p.x() - m.x()) / rx) * 180.0 / M_PI;
}

// Plays the records of one file. rahmen must be set before spielen, since welt scales to it, and
// schritte counts only when spielen returned true. Only the object table is reset at the start, so
// each file takes a new Spieler.
class Spieler
{
public:
    std::vector<WmfLogo::Schritt> schritte;
    QRectF rahmen;

    bool spielen(const char *daten, qsizetype laenge, int objektAnzahl)
    {
        m_objekte.assign(static_cast<size_t>(objektAnzahl), Objekt{});
        Leser datei(daten, laenge);
        for (int n = 0; n < WmfLogo::maxDatensaetze; ++n) {
            if (!datei.reicht(6))
                return false; // ended without the end record
            // The size is in 16-bit words and includes the three words of size and function. A
            // size of 5 means 10 bytes, of which 4 are parameters.
            const quint32 worte = datei.u32();
            const quint16 funktion = datei.u16();
            // At least 3 words, or the parameter length would be negative. The upper bound counts
            // the 6 bytes already read back in, so the record has to end within the data.
            if (worte < 3 || worte > static_cast<quint32>((datei.rest() + 6) / 2))
                return false;
            const qsizetype parameterLaenge = static_cast<qsizetype>(worte) * 2 - 6;
            const QByteArray parameter = datei.bytes(parameterLaenge);
            if (datei.fehler())
                return false;
            if (funktion == META_EOF)
                return true;
            // A reader over this record alone keeps a wrong count from running into the next
            // record. Parameters left unread are dropped with it.
            Leser l(parameter.constData(), parameter.size());
            if (!datensatz(funktion, l) || l.fehler())
                return false;
        }
        // The limit on records was reached before an end record came.
        return false;
    }

private:
    // The index is the number by which later records name an object. The table keeps the size the
    // header gave.
    std::vector<Objekt> m_objekte;
    // Oldest first.
    std::vector<Zustand> m_gespeichert;
    Zustand z;
    // Summed over the whole file, so many small polygons meet the same limit as one large one.
    qsizetype m_punkte = 0;

    // Takes the lowest free slot, as the file's numbering relies on it: with slots 0, 1 and 2
    // filled and 1 deleted, the next object becomes number 1. Another choice would make later
    // selections pick the wrong object.
    bool neuesObjekt(Objekt o)
    {
        for (Objekt &frei : m_objekte) {
            if (std::holds_alternative<std::monostate>(frei)) {
                frei = std::move(o);
                return true;
            }
        }
        return false; // more objects alive than the header announced
    }

    // Maps logical units to the bounding box; in Qt the leftmost factor applies first. With the
    // window at (0,0) sized 2000 x 1000 and a box at (100,50) sized 1000 x 500, the point
    // (400,200) is halved to (200,100) and moved to (300,150). Worked out anew for each step,
    // because the window may change between records.
    QTransform welt() const
    {
        // Without a window the logical units are the bounding box's units.
        if (z.fensterGroesse.width() == 0 || z.fensterGroesse.height() == 0)
            return {};
        // The window is what the bounding box shows; a negative extent flips.
        return QTransform::fromTranslate(-z.fensterUrsprung.x(), -z.fensterUrsprung.y())
               * QTransform::fromScale(rahmen.width() / z.fensterGroesse.width(),
                                       rahmen.height() / z.fensterGroesse.height())
               * QTransform::fromTranslate(rahmen.left(), rahmen.top());
    }

    // Stores copies of the current state, so records that follow do not alter a step already made.
    // Open lines pass false for gefuellt and get no brush.
    void form(const QPainterPath &pfad, bool gefuellt)
    {
        WmfLogo::Schritt s;
        s.art = WmfLogo::Schritt::Art::Form;
        s.welt = welt();
        s.pfad = pfad;
        s.pfad.setFillRule(z.fuellregel);
        s.stift = z.pen;
        s.pinsel = gefuellt ? z.brush : QBrush(Qt::NoBrush);
        schritte.push_back(std::move(s));
    }

    bool punkteLesen(Leser &l, int anzahl, QPolygonF &poly)
    {
        // Each point takes 4 bytes. Testing this before reserving memory keeps a false count from
        // asking for more than the record can hold.
        if (anzahl < 0 || !l.reicht(static_cast<qsizetype>(anzahl) * 4))
            return false;
        m_punkte += anzahl;
        if (m_punkte > WmfLogo::maxPunkte)
            return false;
        poly.reserve(anzahl);
        for (int i = 0; i < anzahl; ++i) {
            // Point lists hold x before y, unlike the single points of other records, which come y
            // first.
            const qint16 x = l.s16(), y = l.s16();
            poly << QPointF(x, y);
        }
        return true;
    }

    // Keeps the anchor and the alignment unresolved, since the text's width is known only on the
    // device that paints it.
    void text(const QPointF &p, const QByteArray &bytes)
    {
        WmfLogo::Schritt s;
        s.art = WmfLogo::Schritt::Art::Text;
        s.welt = welt();
        s.text = QString::fromLatin1(bytes);
        s.schrift = z.schrift.font;
        s.drehung = z.schrift.drehung;
        s.punkt = p;
        s.textfarbe = z.textfarbe;
        s.hintergrund = z.hintergrund;
        s.deckend = z.deckend;
        s.ausrichtung = z.ausrichtung;
        schritte.push_back(std::move(s));
    }

    void bogen(quint16 funktion, Leser &l)
    {
        // Last to first again: the end point, the start point, then the box.
        const qint16 ey = l.s16(), ex = l.s16(), sy = l.s16(), sx = l.s16();
        const QRectF r = rechteckLesen(l);
        if (l.fehler())
            return;
        const qreal start = winkel(r, QPointF(sx, sy));
        // With the start at 90 and the end at 0 the difference is -90, which becomes a sweep of
        // 270.
        qreal laenge = winkel(r, QPointF(ex, ey)) - start;
        if (laenge <= 0)
            laenge += 360; // counter-clockwise; equal ends are the full ellipse
        QPainterPath p;
        // A pie starts at the centre, so arcTo adds the line out to the rim and closing adds the
        // one back. A chord joins the two ends of the arc directly, and a plain arc stays open and
        // unfilled.
        if (funktion == META_PIE) {
            p.moveTo(r.center());
            p.arcTo(r, start, laenge);
            p.closeSubpath();
        } else {
            p.arcMoveTo(r, start);
            p.arcTo(r, start, laenge);
            if (funktion == META_CHORD)
                p.closeSubpath();
        }
        form(p, funktion != META_ARC);
    }

    // False fails the whole file. A case may return true after a failed read, because spielen
    // tests the reader's error flag right afterwards.
    bool datensatz(quint16 funktion, Leser &l)
    {
        switch (funktion) {
        case META_SETWINDOWORG: {
            const qint16 y = l.s16(), x = l.s16();
            z.fensterUrsprung = QPointF(x, y);
            return true;
        }
        case META_SETWINDOWEXT: {
            const qint16 h = l.s16(), b = l.s16();
            z.fensterGroesse = QSizeF(b, h);
            return true;
        }
        case META_SETVIEWPORTORG:
        case META_SETVIEWPORTEXT:
            // The bounding box decides where the logo goes; a viewport only
            // matters to the device the file was recorded on.
            l.s16();
            l.s16();
            return true;
        case META_SAVEDC:
            if (m_gespeichert.size() >= static_cast<size_t>(WmfLogo::maxGespeicherteZustaende))
                return false;
            m_gespeichert.push_back(z);
            return true;
        case META_RESTOREDC: {
            // With three states saved, -1 gives index 2 and 1 gives index 0. The restored state
            // and all newer ones leave the stack, so 2 or 0 remain. The object table is not part
            // of the state and stays as it is.
            const int n = l.s16();
            const int stapel = static_cast<int>(m_gespeichert.size());
            // Negative: relative to the newest; positive: absolute (1 = oldest).
            const int ziel = n < 0 ? stapel + n : n - 1;
            if (ziel < 0 || ziel >= stapel)
                return true; // nothing to restore; GDI ignores it too
            z = m_gespeichert[static_cast<size_t>(ziel)];
            m_gespeichert.resize(static_cast<size_t>(ziel));
            return true;
        }
        case META_CREATEPENINDIRECT:
            return neuesObjekt(stiftLesen(l));
        case META_CREATEBRUSHINDIRECT:
            return neuesObjekt(pinselLesen(l));
        case META_CREATEFONTINDIRECT:
            return neuesObjekt(schriftLesen(l));
        case META_CREATEPALETTE:
        case META_CREATEPATTERNBRUSH:
        case META_DIBCREATEPATTERNBRUSH:
        case META_CREATEREGION:
            return neuesObjekt(Platzhalter{});
        case META_SELECTOBJECT: {
            const quint16 i = l.u16();
            if (l.fehler() || i >= m_objekte.size())
                return false;
            // The state receives a copy, so a pen stays in use after its object is deleted. A
            // placeholder changes nothing, while an empty slot fails the file.
            const Objekt &o = m_objekte[i];
            if (const auto *s = std::get_if<Stift>(&o))
                z.pen = s->pen;
            else if (const auto *p = std::get_if<Pinsel>(&o))
                z.brush = p->brush;
            else if (const auto *f = std::get_if<Schrift>(&o))
                z.schrift = *f;
            else if (std::holds_alternative<std::monostate>(o))
                return false;
            return true;
        }
        case META_DELETEOBJECT: {
            const quint16 i = l.u16();
            if (l.fehler() || i >= m_objekte.size())
                return false;
            m_objekte[i] = std::monostate{};
            return true;
        }
        case META_SETBKMODE:
            z.deckend = l.u16() == 2;
            return true;
        case META_SETBKCOLOR:
            z.hintergrund = l.farbe();
            return true;
        case META_SETTEXTCOLOR:
            z.textfarbe = l.farbe();
            return true;
        case META_SETTEXTALIGN:
            z.ausrichtung = l.u16();
            return true;
        case META_SETPOLYFILLMODE:
            z.fuellregel = l.u16() == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            return true;
        case META_MOVETO: {
            const qint16 y = l.s16(), x = l.s16();
            z.position = QPointF(x, y);
            return true;
        }
        case META_LINETO: {
            const qint16 y = l.s16(), x = l.s16();
            // Each line is a step of its own and moves the position to its end, where the next
            // line starts.
            QPainterPath p(z.position);
            p.lineTo(x, y);
            z.position = QPointF(x, y);
            if (!l.fehler())
                form(p, false);
            return true;
        }
        case META_RECTANGLE:
        case META_ELLIPSE: {
            const QRectF r = rechteckLesen(l);
            QPainterPath p;
            if (funktion == META_RECTANGLE)
                p.addRect(r);
            else
                p.addEllipse(r);
            if (!l.fehler())
                form(p, true);
            return true;
        }
        case META_ROUNDRECT: {
            const qint16 h = l.s16(), b = l.s16();
            const QRectF r = rechteckLesen(l);
            QPainterPath p;
            // GDI gives the corner ellipse's size, Qt its radii.
            p.addRoundedRect(r, std::abs(b) / 2.0, std::abs(h) / 2.0);
            if (!l.fehler())
                form(p, true);
            return true;
        }
        case META_POLYGON:
        case META_POLYLINE: {
            const int anzahl = l.s16();
            QPolygonF poly;
            if (l.fehler() || !punkteLesen(l, anzahl, poly))
                return false;
            QPainterPath p;
            p.addPolygon(poly);
            if (funktion == META_POLYGON)
                p.closeSubpath();
            form(p, funktion == META_POLYGON);
            return true;
        }
        case META_POLYPOLYGON: {
            const int polygone = l.s16();
            // Checked before the list of counts is allocated. All counts come first, then the
            // points of all polygons one after another.
            if (l.fehler() || polygone < 0 || !l.reicht(static_cast<qsizetype>(polygone) * 2))
                return false;
            std::vector<int> anzahlen(static_cast<size_t>(polygone));
            for (int &a : anzahlen)
                a = l.s16();
            // One path for all polygons, so that the fill rule acts across them: with the odd-even
            // rule, a square inside another leaves a hole.
            QPainterPath p;
            for (int a : anzahlen) {
                QPolygonF poly;
                if (!punkteLesen(l, a, poly))
                    return false;
                p.addPolygon(poly);
                p.closeSubpath();
            }
            form(p, true);
            return true;
        }
        case META_TEXTOUT: {
            const int laenge = l.s16();
            if (laenge < 0)
                return false;
            const QByteArray b = l.bytes(laenge);
            // The string is padded to whole words: 5 characters take 6 bytes. Without this skip, y
            // and x would be read one byte off.
            l.ueberspringen(laenge % 2);
            const qint16 y = l.s16(), x = l.s16();
            if (!l.fehler())
                text(QPointF(x, y), b);
            return true;
        }
        case META_EXTTEXTOUT: {
            const qint16 y = l.s16(), x = l.s16();
            const int laenge = l.s16();
            const quint16 optionen = l.u16();
            if (laenge < 0)
                return false;
            // The rectangle's four words are present only if one of these bits is set, and they
            // stand before the string, so they must be passed to reach it.
            if (optionen & 0x0006) // clipping or opaque rectangle: not needed for a logo
                l.ueberspringen(8);
            const QByteArray b = l.bytes(laenge);
            // The character spacing array may follow; the font's own is used.
            if (!l.fehler())
                text(QPointF(x, y), b);
            return true;
        }
        case META_ARC:
        case META_PIE:
        case META_CHORD:
            bogen(funktion, l);
            return true;
        default:
            // A skipped record takes no object slot. A record type that creates an object needs a
            // case above, even if only for a placeholder, or the numbers of later objects shift.
            return true; // not needed for a logo
        }
    }
};

} // namespace

std::optional<WmfLogo> WmfLogo::laden(const QByteArray &bytes)
{
    // The size test covers both headers, so the header reads below cannot run out of data.
    Leser kopf(bytes.constData(), bytes.size());
    if (!kopf.reicht(placeableLaenge + standardKopfLaenge))
        return std::nullopt;
    if (kopf.u32() != placeableSchluessel)
        return std::nullopt;
    kopf.u16(); // handle, always 0 on disk
    const qint16 links = kopf.s16(), oben = kopf.s16(), rechts = kopf.s16(), unten = kopf.s16();
    const quint16 zoll = kopf.u16();
    kopf.u32();
    const quint16 pruefsumme = kopf.u16();
    // The checksum is the only guard of the box and scale: a mismatch means a
    // damaged start, so the file is refused.
    quint16 x = 0;
    // The exclusive or of the first ten words, the 20 bytes before the checksum itself.
    Leser summe(bytes.constData(), placeableLaenge - 2);
    for (int i = 0; i < 10; ++i)
        x ^= summe.u16();
    if (x != pruefsumme || zoll == 0)
        return std::nullopt;
    const QRectF rahmen = QRectF(QPointF(links, oben), QPointF(rechts, unten)).normalized();
    // zeichnen divides by both sides of the box, so an empty one is refused here.
    if (rahmen.width() <= 0 || rahmen.height() <= 0)
        return std::nullopt;

    const quint16 typ = kopf.u16();
    const quint16 kopfWorte = kopf.u16();
    kopf.u16(); // version
    kopf.u32(); // file size: not trusted, the records are checked one by one
    const quint16 objekte = kopf.u16();
    kopf.u32();
    kopf.u16();
    // The header gives its own length in words, and 9 words are the 18 bytes assumed for the start
    // of the records. The object count is limited before the table is sized by it.
    if ((typ != 1 && typ != 2) || kopfWorte != 9 || objekte > maxObjekte)
        return std::nullopt;

    Spieler spieler;
    spieler.rahmen = rahmen;
    const qsizetype start = placeableLaenge + standardKopfLaenge;
    if (!spieler.spielen(bytes.constData() + start, bytes.size() - start, objekte))
        return std::nullopt;

    WmfLogo logo;
    logo.m_rahmen = rahmen;
    logo.m_einheitenProZoll = zoll;
    logo.m_schritte = std::move(spieler.schritte);
    return logo;
}

std::optional<WmfLogo> WmfLogo::ausDatei(const QString &pfad)
{
    QFile f(pfad);
    // A logo is small; anything huge is not one.
    if (!f.open(QIODevice::ReadOnly) || f.size() > 16 * 1024 * 1024)
        return std::nullopt;
    return laden(f.readAll());
}

void WmfLogo::zeichnen(QPainter &painter, const QRectF &ziel, Qt::AspectRatioMode modus) const
{
    if (ziel.width() <= 0 || ziel.height() <= 0)
        return;
    // For a box of 2000 x 1000 and a target of 400 x 400 the factors are 0.2 and 0.4. Keeping the
    // ratio takes 0.2 and centres 400 x 200 with 100 free above and below. Expanding takes 0.4 and
    // reaches 200 beyond the target on the left and right, as no clip is set here.
    qreal mx = ziel.width() / m_rahmen.width(), my = ziel.height() / m_rahmen.height();
    if (modus != Qt::IgnoreAspectRatio)
        mx = my = modus == Qt::KeepAspectRatio ? std::min(mx, my) : std::max(mx, my);
    const QSizeF groesse(m_rahmen.width() * mx, m_rahmen.height() * my);
    const QPointF ecke(ziel.center().x() - groesse.width() / 2, ziel.center().y() - groesse.height() / 2);
    // Ends with the painter's own transform, because setTransform below replaces it; ziel thus
    // stays in the caller's coordinates.
    const QTransform aussen = QTransform::fromTranslate(-m_rahmen.left(), -m_rahmen.top())
                              * QTransform::fromScale(mx, my)
                              * QTransform::fromTranslate(ecke.x(), ecke.y()) * painter.worldTransform();

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Schritt &s : m_schritte) {
        // Set afresh for each step, which also drops the shift and rotation of a text step before
        // it.
        painter.setTransform(s.welt * aussen);
        if (s.art == Schritt::Art::Form) {
            painter.setPen(s.stift);
            painter.setBrush(s.pinsel);
            painter.drawPath(s.pfad);
            continue;
        }
        painter.setFont(s.schrift);
        const QFontMetricsF fm(s.schrift, painter.device());
        const qreal breite = fm.horizontalAdvance(s.text);
        // Where the baseline starts, relative to the anchor point. A centred text 80 wide starts
        // at -40; a bottom-aligned one has its baseline raised by the descent.
        QPointF p;
        switch (s.ausrichtung & 0x06) {
        case 6: p.setX(-breite / 2); break; // centre
        case 2: p.setX(-breite); break;     // right
        default: break;
        }
        switch (s.ausrichtung & 0x18) {
        case 24: break; // baseline
        case 8: p.setY(-fm.descent()); break;
        default: p.setY(fm.ascent()); break; // top
        }
        // Moving to the anchor first makes the text turn about the anchor rather than about its
        // own corner.
        painter.translate(s.punkt);
        painter.rotate(-s.drehung);
        // The background goes under the text and turns with it, so it is filled after the rotation
        // and before the text is drawn.
        if (s.deckend)
            painter.fillRect(QRectF(p.x(), p.y() - fm.ascent(), breite, fm.height()), s.hintergrund);
        painter.setPen(s.textfarbe);
        painter.drawText(p, s.text);
    }
    painter.restore();
}

} // namespace tvd
