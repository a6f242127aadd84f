/*
 * Builds small WMF metafiles in memory or reads the shipped logo, loads them through WmfLogo and
 * judges the result by whether loading succeeds and by single pixels of a rendered image.
 * WmfSchreiber collects records in m_koerper, and bytes() wraps them in both file headers just
 * before loading. malen() then paints the loaded logo on white and nahe() compares colours with a
 * tolerance. The damage tests use the same writer with one field spoiled, or cut and alter the
 * real logo. main() has to create the QGuiApplication before the tests run, because drawing text
 * needs it.
 */
#include "wmf_logo.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace {

using namespace tvd;

// Writes metafiles for the tests, including deliberately broken ones.
class WmfSchreiber
{
public:
    // bytes() writes the box as left, top, right, bottom. The default of 200 x 100 matches the
    // image size in the shape tests, so record coordinates there are also pixel positions.
    QRect rahmen{0, 0, 200, 100};
    // Number of object slots announced in the header. fuellung() uses two of them; creating more
    // objects than announced makes the file invalid.
    int objekte = 8;
    bool pruefsummeFalsch = false;
    quint32 schluessel = 0x9AC6CDD7u;

    // Appends one record. Its size counts 16-bit words including the header: two for the size
    // itself, one for the function, then the parameters, so a rectangle with four parameters gets
    // 7. Most parameters stand in the reverse order of the drawing call: {60, 90, 20, 10} is
    // bottom, right, top, left. Negative values wrap to 16 bits, so -10 is stored as 0xFFF6.
    WmfSchreiber &satz(quint16 funktion, std::initializer_list<int> worte)
    {
        wort32(m_koerper, 3 + static_cast<quint32>(worte.size()));
        wort(m_koerper, funktion);
        for (int w : worte)
            wort(m_koerper, static_cast<quint16>(w));
        return *this;
    }
    // A record with a size field of its own choosing.
    WmfSchreiber &roh(quint32 groesse, quint16 funktion, std::initializer_list<int> worte)
    {
        // The size goes out unchecked and may disagree with the words that follow, which satz()
        // cannot produce.
        wort32(m_koerper, groesse);
        wort(m_koerper, funktion);
        for (int w : worte)
            wort(m_koerper, static_cast<quint16>(w));
        return *this;
    }
    // The colour takes two words, red and green in the first and blue in the second. For rot these
    // are 0x00DC and 0. The zeros around them are the solid style and the unused hatch.
    WmfSchreiber &pinsel(QRgb c) { return satz(0x02FC, {0, farbeLo(c), farbeHi(c), 0}); }
    // Pen style 5 draws no outline, so the pixels checked near an edge show either the brush or
    // the background.
    WmfSchreiber &nullStift() { return satz(0x02FA, {5, 0, 0, 0, 0}); }
    // i is a slot number, not a handle. Objects take the lowest free slot in the order they are
    // created.
    WmfSchreiber &waehlen(int i) { return satz(0x012D, {i}); }
    // Null pen in slot 0, solid brush of c in slot 1, both selected.
    WmfSchreiber &fuellung(QRgb c) { return nullStift().pinsel(c).waehlen(0).waehlen(1); }

    QByteArray bytes(bool mitEnde = true) const
    {
        // Working on a copy leaves m_koerper without an end record, so more records can be added
        // and bytes() called again.
        QByteArray koerper = m_koerper;
        if (mitEnde) {
            // The end record is a bare header: 3 words long, function 0, no parameters.
            wort32(koerper, 3);
            wort(koerper, 0);
        }
        QByteArray b;
        // From here to the reserved field come 20 bytes, the ten words the checksum covers.
        // Changing the length of this part would break the loop below.
        wort32(b, schluessel);
        wort(b, 0);
        // Right and bottom are computed from width and height because QRect::right() and bottom()
        // give one less, 199 instead of 200.
        for (int v : {rahmen.left(), rahmen.top(), rahmen.left() + rahmen.width(), rahmen.top() + rahmen.height()})
            wort(b, static_cast<quint16>(v));
        wort(b, 1440);
        wort32(b, 0);
        quint16 summe = 0;
        // XORs the ten words, low byte first. The cast to uchar matters: a plain char such as 0xD7
        // could be sign-extended and spoil the upper byte.
        for (int i = 0; i < 10; ++i)
            summe ^= static_cast<quint16>(static_cast<uchar>(b[2 * i]) | (static_cast<uchar>(b[2 * i + 1]) << 8));
        // Flipping the lowest bit guarantees a sum that differs from the right one.
        wort(b, pruefsummeFalsch ? summe ^ 1 : summe);
        wort(b, 1);
        wort(b, 9);
        wort(b, 0x0300);
        // The total is in 16-bit words and covers the 18-byte standard header and the records, but
        // not the 22 bytes in front. With nothing but an end record it is (18 + 6) / 2 = 12.
        wort32(b, static_cast<quint32>((18 + koerper.size()) / 2));
        wort(b, static_cast<quint16>(objekte));
        wort32(b, 0);
        wort(b, 0);
        return b + koerper;
    }

private:
    static int farbeLo(QRgb c) { return qRed(c) | (qGreen(c) << 8); }
    static int farbeHi(QRgb c) { return qBlue(c); }
    static void wort(QByteArray &b, quint16 w)
    {
        b.append(static_cast<char>(w & 0xFF));
        b.append(static_cast<char>(w >> 8));
    }
    static void wort32(QByteArray &b, quint32 w)
    {
        // Low word first, which together with wort() gives little-endian order for all four bytes.
        wort(b, static_cast<quint16>(w & 0xFFFF));
        wort(b, static_cast<quint16>(w >> 16));
    }
    // Records collected so far, without headers and without the end record.
    QByteArray m_koerper;
};

// Green and blue are 255 away from white, far beyond the tolerance of nahe(), so a pixel cannot
// pass as both colours.
constexpr QRgb rot = qRgb(220, 0, 0);
constexpr QRgb weiss = qRgb(255, 255, 255);

QImage malen(const WmfLogo &logo, QSize groesse)
{
    // A new QImage holds undefined pixels. The white fill is also what the "outside" checks look
    // for.
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(weiss);
    QPainter p(&bild);
    logo.zeichnen(p, QRectF(QPointF(0, 0), QSizeF(groesse)));
    return bild;
}

// Compares channel by channel and ignores alpha. The tolerance absorbs smoothing: with 40, a red
// of 185 still matches 220, while a half-covered edge pixel on white does not.
bool nahe(QRgb a, QRgb b, int toleranz = 40)
{
    return std::abs(qRed(a) - qRed(b)) <= toleranz && std::abs(qGreen(a) - qGreen(b)) <= toleranz
           && std::abs(qBlue(a) - qBlue(b)) <= toleranz;
}

QByteArray beispielLogo()
{
    // An unreadable file yields an empty array, so callers assert on the content or on a
    // successful load first.
    QFile f(QStringLiteral(TVD_LOGO));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// --- The shipped logo -------------------------------------------------------

TEST(WmfBeispiellogo, ZeichnetTafelZiffernUndSchrift)
{
    const auto logo = WmfLogo::ausDatei(QStringLiteral(TVD_LOGO));
    ASSERT_TRUE(logo);
    // 3.15 is also 630 / 200, the image size used below, so the logo fills the image without
    // margins.
    EXPECT_NEAR(logo->seitenverhaeltnis(), 3.15, 1e-9); // the small logo's frame
    // 5 logo units per pixel.
    const QImage bild = malen(*logo, QSize(630, 200));
    const QRgb bernstein = qRgb(0xFF, 0xB0, 0x00), dunkel = qRgb(0x20, 0x22, 0x26);
    struct Ort { const char *was; int x, y; QRgb farbe; };
    for (const Ort &o : {Ort{"outside the rounded corner", 1, 1, weiss},
                         Ort{"panel between the digits", 145, 100, dunkel},
                         Ort{"panel right of the word", 610, 30, dunkel},
                         Ort{"top bar of the 3", 90, 39, bernstein},
                         Ort{"middle bar of the 3", 90, 109, bernstein},
                         Ort{"no left bar on the 3", 53, 70, dunkel},
                         Ort{"left bar of the 0", 165, 70, bernstein},
                         Ort{"inside the 0", 202, 70, dunkel},
                         Ort{"rule under the word", 450, 164, bernstein}})
        EXPECT_TRUE(nahe(bild.pixel(o.x, o.y), o.farbe)) << o.was << ": " << std::hex << bild.pixel(o.x, o.y);

    // The shapes of the letters depend on the font, so light pixels are counted in a region
    // instead of checking points. 500 is about 2 % of its 240 x 100 pixels.
    int hell = 0;
    for (int y = 40; y < 140; ++y)
        for (int x = 330; x < 570; ++x)
            hell += nahe(bild.pixel(x, y), qRgb(0xF0, 0xF0, 0xF0), 30);
    EXPECT_GT(hell, 500) << "the word TVD is missing";
}

TEST(WmfBeispiellogo, JedesAbgeschnitteneStueckWirdAbgelehnt)
{
    const QByteArray b = beispielLogo();
    ASSERT_TRUE(WmfLogo::laden(b));
    // n starts at 0, the empty file, and stops one byte short of the whole, which was accepted
    // above.
    for (qsizetype n = 0; n < b.size(); ++n)
        EXPECT_FALSE(WmfLogo::laden(b.left(n))) << "prefix of " << n << " bytes";
}

TEST(WmfBeispiellogo, PdfBleibtVektor)
{
    const auto logo = WmfLogo::laden(beispielLogo());
    ASSERT_TRUE(logo);
    const QRegularExpression bildObjekt(QStringLiteral("/Subtype\\s*/Image"));
    auto pdf = [](const std::function<void(QPainter &)> &malen) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        {
            // The inner block matters: the painter is destroyed first, then the writer, which
            // completes the document before the buffer is read.
            QPdfWriter w(&puffer);
            QPainter p(&w);
            malen(p);
        }
        // Latin-1 maps each byte to one character, so the compressed parts of the PDF cannot upset
        // the search.
        return QString::fromLatin1(puffer.data());
    };
    // The check itself sees a picture when there is one.
    const QString mitBild = pdf([](QPainter &p) {
        QImage i(40, 40, QImage::Format_RGB32);
        i.fill(Qt::red);
        p.drawImage(0, 0, i);
    });
    ASSERT_TRUE(mitBild.contains(bildObjekt));

    const QString text = pdf([&](QPainter &p) { logo->zeichnen(p, QRectF(0, 0, 3000, 1000)); });
    EXPECT_FALSE(text.contains(bildObjekt));
}

// --- Shapes and mapping -----------------------------------------------------

struct FormFall
{
    const char *name;
    // Adds records after fuellung(rot), so slots 0 and 1 are taken and red is already selected.
    std::function<void(WmfSchreiber &)> aufbauen;
    QPoint innen; // in a 200 x 100 image, one pixel per unit
    QPoint aussen;
};

TEST(WmfFormen, FuelltWasDerDatensatzBeschreibt)
{
    // The rectangle spans (10, 20) to (90, 60), so (95, 40) lies 5 pixels to its right. A polygon
    // gives its count and then x, y pairs in normal order: the triangle ends where x + y = 100,
    // which puts (20, 20) inside and (80, 80) outside.
    const FormFall faelle[] = {
        {"rectangle", [](WmfSchreiber &w) { w.satz(0x041B, {60, 90, 20, 10}); }, {50, 40}, {95, 40}},
        {"ellipse", [](WmfSchreiber &w) { w.satz(0x0418, {100, 200, 0, 0}); }, {100, 50}, {5, 5}},
        {"round rectangle corner", [](WmfSchreiber &w) { w.satz(0x061C, {80, 80, 100, 200, 0, 0}); }, {100, 50}, {3, 3}},
        {"polygon", [](WmfSchreiber &w) { w.satz(0x0324, {3, 0, 0, 100, 0, 0, 100}); }, {20, 20}, {80, 80}},
        {"polypolygon hole", [](WmfSchreiber &w) {
             // Two polygons of four points each: the whole box and an inner one from (50, 25) to
             // (150, 75). Under the default alternate fill the doubly enclosed centre stays empty.
             w.satz(0x0538, {2, 4, 4, 0, 0, 200, 0, 200, 100, 0, 100, 50, 25, 150, 25, 150, 75, 50, 75});
         }, {20, 10}, {100, 50}},
        // Counter-clockwise from the right (east) to the top (north): the upper right quarter.
        {"pie", [](WmfSchreiber &w) { w.satz(0x081A, {0, 100, 50, 200, 100, 200, 0, 0}); }, {130, 30}, {70, 70}},
        {"chord", [](WmfSchreiber &w) { w.satz(0x0830, {0, 100, 50, 200, 100, 200, 0, 0}); }, {170, 25}, {70, 70}},
        {"window maps onto the box", [](WmfSchreiber &w) {
             // The window is 20 units wide and 10 high, so a unit is 10 pixels. The rectangle ends
             // at x = 10, pixel 100, between the two points checked.
             w.satz(0x020B, {0, 0}).satz(0x020C, {10, 20}).satz(0x041B, {10, 10, 0, 0});
         }, {90, 50}, {110, 50}},
        {"negative window extent flips", [](WmfSchreiber &w) {
             // With origin y = 10 and height -10, y = 10 lies at the top and y = 0 at the bottom.
             // The rectangle from y = 5 to 10 therefore fills the upper half, pixels 0 to 50.
             w.satz(0x020B, {10, 0}).satz(0x020C, {static_cast<int>(-10), 20}).satz(0x041B, {10, 10, 5, 0});
         }, {50, 25}, {50, 75}},
        {"unknown record skipped", [](WmfSchreiber &w) { w.satz(0x0999, {1, 2, 3}).satz(0x041B, {60, 90, 20, 10}); },
         {50, 40}, {95, 40}},
        {"restored state draws with the old brush", [](WmfSchreiber &w) {
             // Saves the state, then creates a hollow brush in slot 2 and selects it. Restoring
             // with -1 goes back to the last saved state; without that the rectangle would stay
             // unfilled.
             w.satz(0x001E, {}).satz(0x02FC, {1, 0, 0, 0}).waehlen(2).satz(0x0127, {static_cast<int>(-1)})
                 .satz(0x041B, {60, 90, 20, 10});
         }, {50, 40}, {95, 40}},
    };
    for (const FormFall &f : faelle) {
        WmfSchreiber w;
        w.fuellung(rot);
        f.aufbauen(w);
        const auto logo = WmfLogo::laden(w.bytes());
        ASSERT_TRUE(logo) << f.name;
        const QImage bild = malen(*logo, QSize(200, 100));
        EXPECT_TRUE(nahe(bild.pixel(f.innen), rot)) << f.name << " inside";
        EXPECT_TRUE(nahe(bild.pixel(f.aussen), weiss)) << f.name << " outside";
    }
}

TEST(WmfFormen, SkaliertInsZiel)
{
    WmfSchreiber w;
    w.fuellung(rot).satz(0x041B, {100, 200, 0, 0});
    const auto logo = WmfLogo::laden(w.bytes());
    ASSERT_TRUE(logo);
    // 2:1 into a square: kept, a centred band of half the height; stretched, all of it.
    struct Fall { Qt::AspectRatioMode modus; int y; bool rot; };
    // Kept, the logo is 200 x 100 and covers y 50 to 150, so 20 and 180 stay white. Stretched, it
    // covers 0 to 200, so even 5 and 195 are red.
    for (const Fall &f : {Fall{Qt::KeepAspectRatio, 20, false}, Fall{Qt::KeepAspectRatio, 60, true},
                          Fall{Qt::KeepAspectRatio, 140, true}, Fall{Qt::KeepAspectRatio, 180, false},
                          Fall{Qt::IgnoreAspectRatio, 5, true}, Fall{Qt::IgnoreAspectRatio, 195, true}}) {
        QImage bild(200, 200, QImage::Format_RGB32);
        bild.fill(weiss);
        QPainter p(&bild);
        logo->zeichnen(p, QRectF(0, 0, 200, 200), f.modus);
        p.end();
        EXPECT_TRUE(nahe(bild.pixel(100, f.y), f.rot ? rot : weiss)) << "mode " << f.modus << " y " << f.y;
    }
}

TEST(WmfFormen, TextInTextfarbe)
{
    // worte refers to an array it does not own. Initialising the table directly with braces keeps
    // those arrays alive as long as faelle; a Fall returned from a function would dangle.
    struct Fall { const char *name; quint16 funktion; std::initializer_list<int> worte; };
    // "HH" at (20, 10), top aligned.
    const Fall faelle[] = {
        {"TEXTOUT", 0x0521, {2, 0x4848, 10, 20}},
        {"EXTTEXTOUT", 0x0A32, {10, 20, 2, 0, 0x4848}},
        {"EXTTEXTOUT with a clip rectangle and spacing", 0x0A32, {10, 20, 2, 4, 0, 0, 100, 200, 0x4848, 40, 40}},
    };
    for (const Fall &f : faelle) {
        WmfSchreiber w;
        // A negative height asks for the character height without internal leading, and 700 is
        // bold. The face name is packed two letters per word, low byte first: 0x6544 is "De". The
        // font lands in slot 0; red text and a transparent background follow.
        w.satz(0x02FB, {static_cast<int>(-60), 0, 0, 0, 700, 0, 0, 0, 0, 0x6544, 0x616A, 0x7556, 0}) // "DejaVu"
            .waehlen(0)
            .satz(0x0209, {220, 0})
            .satz(0x0102, {1})
            .satz(f.funktion, f.worte);
        const auto logo = WmfLogo::laden(w.bytes());
        ASSERT_TRUE(logo) << f.name;
        const QImage bild = malen(*logo, QSize(200, 100));
        int innen = 0, aussen = 0;
        // Everything above y = 10 or left of x = 20 counts as outside. A single red pixel there
        // means the text is misplaced, while 50 inside are enough to show it was drawn.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                (y < 10 || x < 20 ? aussen : innen) += nahe(bild.pixel(x, y), rot);
        EXPECT_GT(innen, 50) << f.name;
        EXPECT_EQ(aussen, 0) << f.name;
    }
}

// --- Damaged files ----------------------------------------------------------

struct DefektFall
{
    const char *name;
    // A function rather than the bytes, so a file is built when the loop reaches its case.
    std::function<QByteArray()> bytes;
};

TEST(WmfDefekt, WirdAbgelehnt)
{
    // The inner lambda copies f, because the argument is a temporary that is gone by the time the
    // case runs.
    auto mit = [](const std::function<void(WmfSchreiber &)> &f) {
        return [f] {
            WmfSchreiber w;
            f(w);
            return w.bytes();
        };
    };
    // 0xFFFF is a count or index of -1 when read as signed. A size of 9 on the 7-word rectangle
    // swallows two of the end record's three words, leaving too little for another record. Index 8
    // is the first one past the default eight slots.
    const DefektFall faelle[] = {
        {"empty", [] { return QByteArray(); }},
        {"wrong key", mit([](WmfSchreiber &w) { w.schluessel = 0x9AC6CDD6u; })},
        // A wrong checksum means the box and scale cannot be trusted.
        {"wrong checksum", mit([](WmfSchreiber &w) { w.pruefsummeFalsch = true; })},
        {"empty bounding box", mit([](WmfSchreiber &w) { w.rahmen = QRect(10, 10, 0, 50); })},
        {"object table beyond the limit", mit([](WmfSchreiber &w) { w.objekte = WmfLogo::maxObjekte + 1; })},
        {"no end record", [] { return WmfSchreiber().fuellung(rot).bytes(false); }},
        {"huge record size", mit([](WmfSchreiber &w) { w.roh(0xFFFFFFFFu, 0x041B, {60, 90, 20, 10}); })},
        {"record size past the end", mit([](WmfSchreiber &w) { w.roh(9, 0x041B, {60, 90, 20, 10}); })},
        {"record smaller than its header", mit([](WmfSchreiber &w) { w.roh(2, 0x041B, {}); })},
        {"rectangle short of parameters", mit([](WmfSchreiber &w) { w.satz(0x041B, {60, 90}); })},
        {"negative polygon count", mit([](WmfSchreiber &w) { w.satz(0x0324, {0xFFFF, 0, 0, 10, 10}); })},
        {"polygon count past the record", mit([](WmfSchreiber &w) { w.satz(0x0324, {100, 0, 0, 10, 10}); })},
        {"negative polypolygon count", mit([](WmfSchreiber &w) { w.satz(0x0538, {0xFFFF, 1, 0, 0}); })},
        {"polypolygon counts past the record", mit([](WmfSchreiber &w) { w.satz(0x0538, {2, 1, 9, 0, 0}); })},
        {"negative text length", mit([](WmfSchreiber &w) { w.satz(0x0521, {0xFFFF, 0, 0}); })},
        {"text longer than the record", mit([](WmfSchreiber &w) { w.satz(0x0521, {400, 0x4141, 0, 0}); })},
        {"object index out of range", mit([](WmfSchreiber &w) { w.fuellung(rot).waehlen(8); })},
        {"deleted object selected", mit([](WmfSchreiber &w) { w.fuellung(rot).satz(0x01F0, {1}).waehlen(1); })},
        {"delete out of range", mit([](WmfSchreiber &w) { w.satz(0x01F0, {0xFFFF}); })},
        {"more objects than announced", mit([](WmfSchreiber &w) {
             // One slot for two brushes: the second creation finds no room.
             w.objekte = 1;
             w.pinsel(rot).pinsel(rot);
         })},
        {"saved states beyond the limit", mit([](WmfSchreiber &w) {
             // The <= writes one save more than the limit. The good file below uses exactly the
             // limit and must load.
             for (int i = 0; i <= WmfLogo::maxGespeicherteZustaende; ++i)
                 w.satz(0x001E, {});
         })},
        {"records beyond the limit", mit([](WmfSchreiber &w) {
             for (int i = 0; i <= WmfLogo::maxDatensaetze; ++i)
                 w.satz(0x0102, {1});
         })},
    };
    for (const DefektFall &f : faelle)
        EXPECT_FALSE(WmfLogo::laden(f.bytes())) << f.name;

    // The same writer makes good files: the refusals above are the defects'.
    WmfSchreiber gut;
    // Uses the record kinds of the damaged cases with valid counts. Slot 1 is deleted while its
    // brush is still selected, and the saves below are not restored; neither is a reason to refuse
    // a file.
    gut.fuellung(rot).satz(0x0324, {2, 0, 0, 10, 10}).satz(0x0521, {1, 0x41, 0, 0}).satz(0x01F0, {1});
    for (int i = 0; i < WmfLogo::maxGespeicherteZustaende; ++i)
        gut.satz(0x001E, {});
    EXPECT_TRUE(WmfLogo::laden(gut.bytes()));
}

TEST(WmfDefekt, VerfaelschteBytesZeichnenSicher)
{
    // Every single byte of the logo flipped: refused or drawn, never a crash
    // (the sanitizer build checks the reads).
    const QByteArray b = beispielLogo();
    ASSERT_FALSE(b.isEmpty());
    int gezeichnet = 0;
    for (qsizetype i = 0; i < b.size(); ++i) {
        QByteArray k = b;
        // XOR with a non-zero value changes the byte whatever it was. In the first 20 bytes this
        // also breaks the checksum.
        k[i] = static_cast<char>(k[i] ^ 0xA5);
        // A file that still loads is drawn as well, since bad values may do harm only while
        // painting.
        if (const auto logo = WmfLogo::laden(k)) {
            (void)malen(*logo, QSize(63, 20));
            ++gezeichnet;
        }
    }
    EXPECT_LT(gezeichnet, b.size()); // at least the header is guarded
}

TEST(WmfDatei, FehlendeDateiIstKeinLogo)
{
    EXPECT_FALSE(WmfLogo::ausDatei(QStringLiteral("/nonexistent/logo.wmf")));
}

} // namespace

int main(int argc, char **argv)
{
    // Must happen before the application object exists, since its constructor loads the platform
    // plugin. A platform set from outside is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
