// The printed page of a diagram window, measured where it counts: in the PDF
// it becomes (word boxes from pdftotext) and, for lines and pictures, in an image.
#include "chart_control.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "wmf_logo.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace tvd;

struct Wort {
    QString text;
    QRectF box;  // points, from the page's top left
    int seite = 0;
};

// The words of a PDF with their boxes, from pdftotext -bbox; fails the test
// when the tool is missing or refuses the file.
std::vector<Wort> woerterLesen(const QString &pdf)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) {
        ADD_FAILURE() << "pdftotext not found; install poppler-utils";
        return {};
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    std::vector<Wort> woerter;
    QXmlStreamReader xml(p.readAllStandardOutput());
    int seite = -1;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++seite;
        } else if (xml.name() == QLatin1String("word")) {
            const auto a = xml.attributes();
            const QPointF oben(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble());
            const QPointF unten(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble());
            woerter.push_back({xml.readElementText(), QRectF(oben, unten), seite});
        }
    }
    if (xml.hasError())
        ADD_FAILURE() << "pdftotext output unreadable: " << xml.errorString().toStdString();
    return woerter;
}

// Every place where the words of phrase stand one after the other, as the
// union of their boxes.
std::vector<QRectF> fundstellen(const std::vector<Wort> &woerter, const QString &phrase, int seite = 0)
{
    const QStringList teile = phrase.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<QRectF> treffer;
    for (size_t i = 0; i + teile.size() <= woerter.size(); ++i) {
        QRectF box;
        bool passt = true;
        for (qsizetype k = 0; k < teile.size() && passt; ++k) {
            const Wort &w = woerter[i + k];
            passt = w.seite == seite && w.text == teile[k];
            box = k == 0 ? w.box : box.united(w.box);
        }
        if (passt)
            treffer.push_back(box);
    }
    return treffer;
}

// A placeable metafile that fills its whole frame with one colour.
QByteArray flaechenLogo(QRgb farbe)
{
    QByteArray b;
    const auto wort = [&b](int w) {
        b.append(static_cast<char>(w & 0xFF));
        b.append(static_cast<char>((w >> 8) & 0xFF));
    };
    const auto wort32 = [&wort](quint32 w) {
        wort(static_cast<int>(w & 0xFFFF));
        wort(static_cast<int>(w >> 16));
    };
    wort32(0x9AC6CDD7u);
    for (int w : {0, 0, 0, 300, 100, 1440, 0, 0})
        wort(w);
    quint16 summe = 0;
    for (int i = 0; i < 10; ++i)
        summe ^= static_cast<quint16>(static_cast<uchar>(b[2 * i]) | (static_cast<uchar>(b[2 * i + 1]) << 8));
    wort(summe);
    const std::vector<std::vector<int>> saetze = {
        {0x02FA, 5, 0, 0, 0, 0},                                               // null pen
        {0x02FC, 0, qRed(farbe) | (qGreen(farbe) << 8), qBlue(farbe), 0},  // solid brush
        {0x012D, 0},
        {0x012D, 1},
        {0x041B, 100, 300, 0, 0},  // rectangle: bottom, right, top, left
        {0x0000}};
    int laenge = 9;
    for (const auto &s : saetze)
        laenge += 2 + static_cast<int>(s.size());
    for (int w : {1, 9, 0x0300})
        wort(w);
    wort32(static_cast<quint32>(laenge));
    wort(2);
    wort32(16);
    wort(0);
    for (const auto &s : saetze) {
        wort32(static_cast<quint32>(2 + s.size()));
        for (int w : s)
            wort(w);
    }
    return b;
}

// A small day of three series, with labels that cannot be mistaken for the
// page's own words.
ChartControl kleinesDiagramm()
{
    ChartControl c;
    c.setChartTyp(ChartTyp::Linie2D);
    c.setDatenraster(3, 6);
    for (int s = 0; s < 3; ++s) {
        c.setSpaltenbeschriftung(s, QStringLiteral("Reihe %1").arg(QChar(u'A' + s)));
        for (int r = 0; r < 6; ++r)
            c.setPunkt(r, s, 28 + 6 * s + 3 * std::sin(r));
    }
    for (int r = 0; r < 6; ++r)
        c.setZeilenbeschriftung(r, QStringLiteral("%1:00").arg(6 + 3 * r, 2, 10, QLatin1Char('0')));
    return c;
}

Druckseite beispielseite(const ChartControl *chart)
{
    Druckseite s;
    s.chart = chart;
    s.kopf = QStringLiteral("Hauptstraße 12, Fahrtrichtung Nord");
    s.zeitraum = QStringLiteral("Montag, 3. März 2025, 06:00 Uhr bis Sonntag, 9. März 2025, 22:00 Uhr");
    s.anzahl = QStringLiteral("12345");
    s.vd = QStringLiteral("52,3");
    s.vx = QStringLiteral("61");
    s.vmax = QStringLiteral("97");
    s.dateiname = QStringLiteral("/daten/messung/test.TVD");
    s.texte = DiagrammfensterTexte::anwenden(1, QStringLiteral("km/h"), 85);
    return s;
}

// The page's measures in points: the printable area and, per text size, the
// Arial metrics the rules speak of.
struct Masse {
    QRectF druckbereich;  // on the sheet
    double W = 0, H = 0;
    double punkteProPixel = 0;
    QPdfWriter *geraet = nullptr;

    double groesse(double k) const { return H * 25.4 / 72 / 200 * k; }
    QFontMetricsF metrik(double k) const
    {
        QFont f(QStringLiteral("Arial"));
        f.setPointSizeF(groesse(k));
        return QFontMetricsF(f, geraet);
    }
    double breite(double k, const QString &t) const { return metrik(k).horizontalAdvance(t) * punkteProPixel; }
    double hoehe(double k) const { return metrik(k).height() * punkteProPixel; }
};

struct Gedruckt {
    Masse masse;
    std::vector<Wort> woerter;
};

// Prints seite on one sheet of the layout given and, when asked, draws
// zweiteSeite on a second sheet; returns the measures and the words.

Gedruckt drucken(const QString &pfad, const QPageLayout &layout, const Druckseite &seite,
                 const std::function<void(QPainter &, QPdfWriter &)> &zweiteSeite = {})
{
    Gedruckt g;
    {
        QPdfWriter w(pfad);
        w.setPageLayout(layout);
        g.masse.druckbereich = w.pageLayout().paintRect(QPageLayout::Point);
        g.masse.W = g.masse.druckbereich.width();
        g.masse.H = g.masse.druckbereich.height();
        g.masse.punkteProPixel = 72.0 / w.resolution();
        QPainter p(&w);
        seiteZeichnen(p, w, seite);
        if (zweiteSeite) {
            w.newPage();
            zweiteSeite(p, w);
        }
    }
    g.woerter = woerterLesen(pfad);
    // Word boxes count from the sheet's corner; the rules from the printable area's.
    for (Wort &w : g.woerter)
        w.box.translate(-g.masse.druckbereich.topLeft());
    return g;
}

// Text tops from pdftotext come from the font's ascent in the PDF, not from the
// painter's metrics; with the font Qt embeds they agree with the painter's top
// to a few hundredths of a point, and so do the left and right edges.
constexpr double obenToleranz = 0.5;
constexpr double xToleranz = 0.5;

// --- One A4 landscape page with margins that differ left and top -----------

class SeiteImPdf : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        verzeichnis = new QTemporaryDir;
        diagramm = new ChartControl(kleinesDiagramm());
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 15, 12, 15),
                                 QPageLayout::Millimeter);
        // Metrics need a device at the printer's resolution; the printing writer
        // is gone once its PDF is closed.
        messer = new QPdfWriter(verzeichnis->filePath(QStringLiteral("messer.pdf")));
        messer->setPageLayout(layout);
        gedruckt = new Gedruckt(
            drucken(verzeichnis->filePath(QStringLiteral("seite.pdf")), layout, beispielseite(diagramm)));
        gedruckt->masse.geraet = messer;
    }
    static void TearDownTestSuite()
    {
        delete gedruckt;
        delete messer;
        delete diagramm;
        delete verzeichnis;
    }

    static const Masse &m() { return gedruckt->masse; }
    static QRectF einmal(const QString &phrase)
    {
        const auto t = fundstellen(gedruckt->woerter, phrase);
        EXPECT_EQ(t.size(), 1u) << "\"" << phrase.toStdString() << "\" on the page";
        return t.empty() ? QRectF() : t.front();
    }
    static double oben() { return 0.77 * m().H; }
    static double h() { return m().hoehe(10); }

    static inline QTemporaryDir *verzeichnis = nullptr;
    static inline ChartControl *diagramm = nullptr;
    static inline QPdfWriter *messer = nullptr;
    static inline Gedruckt *gedruckt = nullptr;
};

TEST_F(SeiteImPdf, KopfMittigUeberDemDiagramm)
{
    const QRectF kopf = einmal(QStringLiteral("Hauptstraße 12, Fahrtrichtung Nord"));
    EXPECT_NEAR(kopf.center().x(), m().W / 2, xToleranz);
    EXPECT_NEAR(kopf.top(), 0.19 * m().H, obenToleranz);
}

TEST_F(SeiteImPdf, TitelSitztAufDerOberkanteDesKastens)
{
    const QRectF titel = einmal(QStringLiteral("Statistik"));
    EXPECT_NEAR(titel.left(), 0.075 * m().W, xToleranz);
    EXPECT_NEAR(titel.center().y(), oben(), obenToleranz);
}

TEST_F(SeiteImPdf, ZeitraumZeileMitLabelLinksUndTextMittig)
{
    const double y0 = oben() + h();
    const QRectF label = einmal(QStringLiteral("Zeitraum:"));
    EXPECT_NEAR(label.left(), 0.075 * m().W, xToleranz);
    EXPECT_NEAR(label.top(), y0, obenToleranz);
    const QRectF zeitraum = einmal(beispielseite(nullptr).zeitraum);
    EXPECT_NEAR(zeitraum.center().x(), m().W / 2, xToleranz);
    EXPECT_NEAR(zeitraum.top(), y0, obenToleranz);
    // Size 12, not the box's 10.
    EXPECT_NEAR(zeitraum.width(), m().breite(12, beispielseite(nullptr).zeitraum), xToleranz);
}

TEST_F(SeiteImPdf, ZeilenSpaltenUndWerte)
{
    const DiagrammfensterTexte t = beispielseite(nullptr).texte;
    const double spalte = 0.075 * m().W;
    const double S = spalte + m().breite(10, t.druckPerzentil) + m().breite(10, QStringLiteral(" "));
    const double P = S + m().breite(10, QStringLiteral("Vmax 200000"));
    const double U = P + m().breite(10, QStringLiteral(",3 "));
    const double y1 = oben() + 3 * h();

    struct Zeile {
        QString label, symbol, wert;
        double y;
        double wertUeberP;  // how far the value stands beyond the value edge
    };
    const double nachkomma = m().breite(10, QStringLiteral(",3"));
    const Zeile zeilen[] = {{t.druckAnzahl, QString(), QStringLiteral("12345"), y1, 0},
                            {t.druckMittel, t.symbolMittel, QStringLiteral("52,3"), y1 + 1.5 * h(), nachkomma},
                            {t.druckPerzentil, t.symbolPerzentil, QStringLiteral("61"), y1 + 3 * h(), 0},
                            {t.druckMaximum, t.symbolMaximum, QStringLiteral("97"), y1 + 4.5 * h(), 0}};
    for (const Zeile &z : zeilen) {
        SCOPED_TRACE(z.label.toStdString());
        const QRectF label = einmal(z.label);
        EXPECT_NEAR(label.left(), spalte, xToleranz);
        EXPECT_NEAR(label.top(), z.y, obenToleranz);
        const QRectF wert = einmal(z.wert);
        EXPECT_NEAR(wert.right(), P + z.wertUeberP, xToleranz);
        EXPECT_NEAR(wert.top(), z.y, obenToleranz);
        if (!z.symbol.isEmpty()) {
            const QRectF symbol = einmal(z.symbol);
            EXPECT_NEAR(symbol.left(), S, xToleranz);
            EXPECT_NEAR(symbol.top(), z.y, obenToleranz);
        }
    }
    // The unit beside every speed, and nowhere else on the page.
    const auto einheiten = fundstellen(gedruckt->woerter, t.einheit);
    ASSERT_EQ(einheiten.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(einheiten[i].left(), U, xToleranz);
        EXPECT_NEAR(einheiten[i].top(), zeilen[i + 1].y, obenToleranz);
    }
}

TEST_F(SeiteImPdf, WerteStehenRechtsbuendigUndDasMittelMitNachkommaDaneben)
{
    // Independent of any computed edge: the whole numbers share one right edge,
    // and the mean overhangs it by its decimal.
    const QRectF anzahl = einmal(QStringLiteral("12345"));
    const QRectF vx = einmal(QStringLiteral("61"));
    const QRectF vmax = einmal(QStringLiteral("97"));
    const QRectF vd = einmal(QStringLiteral("52,3"));
    EXPECT_NEAR(vx.right(), anzahl.right(), 0.5);
    EXPECT_NEAR(vmax.right(), anzahl.right(), 0.5);
    EXPECT_NEAR(vd.right() - anzahl.right(), m().breite(10, QStringLiteral(",3")), 0.5);
    // Rows in order, 1.5 lines apart.
    EXPECT_NEAR(vd.top() - anzahl.top(), 1.5 * h(), 0.5);
    EXPECT_NEAR(vx.top() - vd.top(), 1.5 * h(), 0.5);
    EXPECT_NEAR(vmax.top() - vx.top(), 1.5 * h(), 0.5);
}

TEST_F(SeiteImPdf, LabelsMitPunktenSoBreitWieDasPerzentilLabel)
{
    const DiagrammfensterTexte t = beispielseite(nullptr).texte;
    // Unpadded, ending in its own three dots.
    const QRectF perzentil = einmal(t.druckPerzentil);
    const double punkt = m().breite(10, QStringLiteral("."));
    for (const QString &label : {t.druckAnzahl, t.druckMittel, t.druckMaximum}) {
        SCOPED_TRACE(label.toStdString());
        const auto stellen = fundstellen(gedruckt->woerter, label);
        ASSERT_EQ(stellen.size(), 1u);
        // The word right after the label on its line: the dots.
        const Wort *nach = nullptr;
        for (const Wort &w : gedruckt->woerter)
            if (std::abs(w.box.top() - stellen[0].top()) < 0.5 && w.box.left() > stellen[0].right()
                && (!nach || w.box.left() < nach->box.left()))
                nach = &w;
        ASSERT_TRUE(nach);
        EXPECT_FALSE(nach->text.isEmpty());
        EXPECT_EQ(nach->text, QString(nach->text.size(), QLatin1Char('.')));
        EXPECT_GE(nach->box.right(), perzentil.right() - punkt);
        EXPECT_LE(nach->box.right(), perzentil.right() + punkt + 0.5);
    }
}

TEST_F(SeiteImPdf, FusszeileRechtsUnterDemKasten)
{
    const QRectF pfad = einmal(QStringLiteral("/daten/messung/test.TVD"));
    EXPECT_NEAR(pfad.right(), 0.95 * m().W, xToleranz);
    EXPECT_NEAR(pfad.top(), 0.96 * m().H, obenToleranz);
    EXPECT_NEAR(pfad.width(), m().breite(6, QStringLiteral("/daten/messung/test.TVD")), xToleranz);
}

// --- Text sizes follow the printable height ---------------------------------

TEST(SeiteSchriftgroesse, WaechstMitDerDruckbarenHoehe)
{
    QTemporaryDir verzeichnis;
    struct Blatt {
        const char *name;
        QPageLayout layout;
        double hoeheMm;  // printable
    };
    const Blatt blaetter[] = {
        {"A4 landscape", QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, {}), 210},
        {"A3 landscape", QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, {}), 297},
        // 220 mm of paper, 200 printable: the margins do not count.
        {"200 mm printable",
         QPageLayout(QPageSize(QSizeF(300, 220), QPageSize::Millimeter), QPageLayout::Portrait,
                     QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter),
         200},
    };
    const QString kopf = beispielseite(nullptr).kopf;
    const QString fuss = beispielseite(nullptr).dateiname;
    for (const Blatt &b : blaetter) {
        SCOPED_TRACE(b.name);
        // The second sheet holds the header in 14-point Arial, measured by the same tool.
        const Gedruckt g = drucken(verzeichnis.filePath(QStringLiteral("groesse.pdf")), b.layout,
                                   beispielseite(nullptr), [&](QPainter &p, QPdfWriter &w) {
                                       QFont f(QStringLiteral("Arial"));
                                       f.setPointSizeF(14);
                                       p.setFont(f);
                                       p.drawText(QPointF(0.1 * w.width(), 0.5 * w.height()), kopf);
                                   });
        ASSERT_NEAR(g.masse.H * 25.4 / 72, b.hoeheMm, 0.5);
        const auto seiteKopf = fundstellen(g.woerter, kopf);
        const auto seiteFuss = fundstellen(g.woerter, fuss);
        const auto bezug = fundstellen(g.woerter, kopf, 1);
        ASSERT_EQ(seiteKopf.size(), 1u);
        ASSERT_EQ(seiteFuss.size(), 1u);
        ASSERT_EQ(bezug.size(), 1u);
        const double faktor = b.hoeheMm / 200;
        EXPECT_NEAR(seiteKopf[0].height() / bezug[0].height(), faktor, 0.01);
        EXPECT_NEAR(seiteKopf[0].width() / bezug[0].width(), faktor, 0.01);
        // The footer is size 6 to the header's 14 on every sheet.
        EXPECT_NEAR(seiteFuss[0].height() / seiteKopf[0].height(), 6.0 / 14.0, 0.01);
    }
}

// --- Lines and pictures, in an image ----------------------------------------

bool dunkel(QRgb c)
{
    return qGray(c) < 128;
}

// Whether a dark pixel lies within 3 pixels of row y in column x (of column x in row y).
bool linieBeiZeile(const QImage &bild, int x, double y)
{
    for (int d = -3; d <= 3; ++d)
        if (dunkel(bild.pixel(x, qRound(y) + d)))
            return true;
    return false;
}
bool linieBeiSpalte(const QImage &bild, double x, int y)
{
    for (int d = -3; d <= 3; ++d)
        if (dunkel(bild.pixel(qRound(x) + d, y)))
            return true;
    return false;
}

// Share of the columns in [von, bis) with a dark pixel near row y.
double anteilZeile(const QImage &bild, double von, double bis, double y)
{
    int n = 0, dunkle = 0;
    for (int x = qCeil(von); x < bis; ++x, ++n)
        dunkle += linieBeiZeile(bild, x, y);
    return n ? double(dunkle) / n : 0;
}

double anteilSpalte(const QImage &bild, double x, double von, double bis)
{
    int n = 0, dunkle = 0;
    for (int y = qCeil(von); y < bis; ++y, ++n)
        dunkle += linieBeiSpalte(bild, x, y);
    return n ? double(dunkle) / n : 0;
}

// A4 landscape at 200 dpi, so millimetres and text sizes are real.
QImage a4Bild()
{
    QImage bild(2339, 1654, QImage::Format_RGB32);
    bild.setDotsPerMeterX(7874);
    bild.setDotsPerMeterY(7874);
    bild.fill(Qt::white);
    return bild;
}

TEST(SeiteKasten, OberkanteHatEineLueckeFuerDenTitel)
{
    QImage bild = a4Bild();
    Druckseite seite = beispielseite(nullptr);
    // Underscores sit well below the middle of the title, so the gap's row is free of them.
    seite.texte.druckTitel = QStringLiteral("________");
    ASSERT_TRUE(seiteZeichnen(bild, seite));

    const double W = bild.width(), H = bild.height();
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(bild.heightMM() / 200.0 * 10);
    const double t = QFontMetricsF(f, &bild).horizontalAdvance(seite.texte.druckTitel);
    ASSERT_GT(t, 0.02 * W);
    const double rand = 4;  // line ends and anti-aliasing
    EXPECT_GT(anteilZeile(bild, 0.05 * W + rand, 0.075 * W - rand, 0.77 * H), 0.99) << "top edge, left of the title";
    EXPECT_LT(anteilZeile(bild, 0.075 * W + rand, 0.075 * W + t - rand, 0.77 * H), 0.01) << "gap under the title";
    EXPECT_GT(anteilZeile(bild, 0.075 * W + t + rand, 0.95 * W - rand, 0.77 * H), 0.99)
        << "top edge, right of the title";
    EXPECT_GT(anteilZeile(bild, 0.05 * W + rand, 0.95 * W - rand, 0.95 * H), 0.99) << "bottom edge";
    EXPECT_GT(anteilSpalte(bild, 0.05 * W, 0.77 * H + rand, 0.95 * H - rand), 0.99) << "left edge";
    EXPECT_GT(anteilSpalte(bild, 0.95 * W, 0.77 * H + rand, 0.95 * H - rand), 0.99) << "right edge";
    // Nothing beyond the box's corners: the edges stop there.
    EXPECT_LT(anteilZeile(bild, 0.95 * W + rand, W - 1, 0.77 * H), 0.01);
    EXPECT_LT(anteilSpalte(bild, 0.05 * W, 0.95 * H + rand, H - 1), 0.01);
}

// The box of all pixels of one hue, in image pixels: anti-aliased edges are
// lighter, not of another hue.
QRect farbflaeche(const QImage &bild, const QColor &farbe)
{
    QRect r;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            const QColor c = QColor::fromRgb(bild.pixel(x, y));
            const int d = std::abs(c.hsvHue() - farbe.hsvHue());
            if (c.hsvSaturation() > 120 && c.value() > 60 && std::min(d, 360 - d) < 12)
                r |= QRect(x, y, 1, 1);
        }
    return r;
}

TEST(SeiteBilder, LogosInIhrenRahmen)
{
    const auto banner = WmfLogo::laden(flaechenLogo(qRgb(200, 0, 0)));
    const auto klein = WmfLogo::laden(flaechenLogo(qRgb(0, 0, 200)));
    ASSERT_TRUE(banner && klein);
    QImage bild = a4Bild();
    Druckseite seite = beispielseite(nullptr);
    seite.banner = &*banner;
    seite.kleinesLogo = &*klein;
    ASSERT_TRUE(seiteZeichnen(bild, seite));
    const double W = bild.width(), H = bild.height();

    const double b = 0.12 * W;
    struct Fall {
        const char *was;
        QColor farbe;
        QRectF soll;
    };
    for (const Fall &f : {Fall{"banner", QColor(200, 0, 0), QRectF(0.05 * W, 0.05 * H, 0.9 * W, 0.09 * W)},
                          Fall{"small logo", QColor(0, 0, 200), QRectF(0.82 * W, 0.94 * H - b / 3.15, b, b / 3.15)}}) {
        SCOPED_TRACE(f.was);
        const QRect ist = farbflaeche(bild, f.farbe);
        EXPECT_NEAR(ist.left(), f.soll.left(), 2);
        EXPECT_NEAR(ist.top(), f.soll.top(), 2);
        EXPECT_NEAR(ist.right() + 1, f.soll.right(), 2);
        EXPECT_NEAR(ist.bottom() + 1, f.soll.bottom(), 2);
    }
}

TEST(SeiteBilder, DiagrammInSeinemRahmenUndUeberDemKasten)
{
    const ChartControl diagramm = kleinesDiagramm();
    QImage ohne = a4Bild();
    QImage mit = a4Bild();
    ASSERT_TRUE(seiteZeichnen(ohne, beispielseite(nullptr)));
    ASSERT_TRUE(seiteZeichnen(mit, beispielseite(&diagramm)));
    QRect diagrammPixel;
    for (int y = 0; y < mit.height(); ++y)
        for (int x = 0; x < mit.width(); ++x)
            if (mit.pixel(x, y) != ohne.pixel(x, y))
                diagrammPixel |= QRect(x, y, 1, 1);
    ASSERT_FALSE(diagrammPixel.isEmpty());
    const double W = mit.width(), H = mit.height();
    // Inside its frame (0.05 W, 0.21 H, 0.9 W wide), and clear of the box's top
    // edge at 0.77 H so no axis label hides under the box.
    EXPECT_GE(diagrammPixel.left(), 0.05 * W - 1);
    EXPECT_LE(diagrammPixel.right(), 0.95 * W + 1);
    EXPECT_GE(diagrammPixel.top(), 0.21 * H - 1);
    EXPECT_LT(diagrammPixel.bottom(), 0.77 * H - 2);
    // And it uses the frame rather than a corner of it.
    EXPECT_GT(diagrammPixel.width(), 0.8 * 0.9 * W);
    EXPECT_GT(diagrammPixel.height(), 0.7 * (0.77 - 0.21) * H);
}

// --- A printer whose Arial is taller than ours -------------------------------

// DejaVu Sans renamed "Arial" with its ascent and descent made half as large
// again, as a printer font with other metrics than the screen's would have.
// Registered for the life of the object.
class HoheSchrift {
public:
    HoheSchrift()
    {
        QFile datei(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        if (!datei.open(QIODevice::ReadOnly))
            return;
        QByteArray f = datei.readAll();
        const auto u16 = [&f](qsizetype o) { return quint16((uchar(f[o]) << 8) | uchar(f[o + 1])); };
        const auto u32 = [&](qsizetype o) { return (quint32(u16(o)) << 16) | u16(o + 2); };
        const auto setze16 = [&f](qsizetype o, int v) {
            f[o] = char((v >> 8) & 0xFF);
            f[o + 1] = char(v & 0xFF);
        };
        const auto strecken = [&](qsizetype o) { setze16(o, qRound(qint16(u16(o)) * 1.5)); };
        for (int t = 0; t < u16(4); ++t) {
            const qsizetype eintrag = 12 + 16 * t;
            const QByteArray tag = f.mid(eintrag, 4);
            const qsizetype o = u32(eintrag + 8);
            if (tag == "hhea") {
                strecken(o + 4);  // ascender
                strecken(o + 6);  // descender
            } else if (tag == "OS/2") {
                for (int feld : {68, 70, 74, 76})  // typo ascender, descender; win ascent, descent
                    strecken(o + feld);
            } else if (tag == "name") {
                // Family, full and PostScript names become "Arial"; shorter, so it
                // fits where the old name stood.
                const qsizetype texte = o + u16(o + 4);
                for (int r = 0; r < u16(o + 2); ++r) {
                    const qsizetype satz = o + 6 + 12 * r;
                    const int plattform = u16(satz), kennung = u16(satz + 6);
                    if (kennung != 1 && kennung != 4 && kennung != 6 && kennung != 16)
                        continue;
                    const qsizetype start = texte + u16(satz + 10);
                    const bool breit = plattform != 1;
                    const QByteArray name("Arial");
                    for (qsizetype i = 0; i < name.size(); ++i) {
                        if (breit) {
                            f[start + 2 * i] = 0;
                            f[start + 2 * i + 1] = name[i];
                        } else {
                            f[start + i] = name[i];
                        }
                    }
                    setze16(satz + 8, int(name.size() * (breit ? 2 : 1)));
                }
            }
        }
        m_id = QFontDatabase::addApplicationFontFromData(f);
    }
    ~HoheSchrift()
    {
        if (m_id >= 0)
            QFontDatabase::removeApplicationFont(m_id);
    }
    bool geladen() const { return m_id >= 0; }

private:
    int m_id = -1;
};

// The rows of the box follow the font the device really has: with a taller
// Arial every line, the Vmax row included, stays above the box's bottom edge,
// the footer below it and on the sheet, and the small logo in the box.
TEST(SeiteKasten, HaeltAlleZeilenAuchBeiHoehererSchrift)
{
    QTemporaryDir dir;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 15, 12, 15),
                             QPageLayout::Millimeter);
    const DiagrammfensterTexte t = beispielseite(nullptr).texte;
    const QString fuss = beispielseite(nullptr).dateiname;
    for (const bool hoch : {false, true}) {
        SCOPED_TRACE(hoch ? "taller Arial" : "Arial as installed");
        std::optional<HoheSchrift> schrift;
        if (hoch) {
            schrift.emplace();
            ASSERT_TRUE(schrift->geladen()) << "DejaVu Sans is needed (fonts-dejavu-core)";
        }
        const auto klein = WmfLogo::laden(flaechenLogo(qRgb(0, 0, 200)));
        ASSERT_TRUE(klein);
        Druckseite seite = beispielseite(nullptr);
        seite.kleinesLogo = &*klein;
        const Gedruckt g = drucken(dir.filePath(QStringLiteral("hoch-%1.pdf").arg(hoch)), layout, seite);
        const double H = g.masse.H;
        const auto maximum = fundstellen(g.woerter, t.druckMaximum.trimmed());
        const auto fussStelle = fundstellen(g.woerter, fuss);
        ASSERT_EQ(maximum.size(), 1u);
        ASSERT_EQ(fussStelle.size(), 1u);
        // The same page as an image, where the bottom edge can be found: the
        // lowest row below the rows that is dark across the box.
        QImage bild = a4Bild();
        bild.setDotsPerMeterX(qRound(bild.width() / (g.masse.W / 72 * 0.0254)));
        bild.setDotsPerMeterY(qRound(bild.height() / (H / 72 * 0.0254)));
        ASSERT_TRUE(seiteZeichnen(bild, seite));
        const double W = bild.width(), HB = bild.height();
        int kante = -1;
        for (int y = qRound(0.78 * HB); y < bild.height() && kante < 0; ++y)
            if (anteilZeile(bild, 0.06 * W, 0.8 * W, y) > 0.99 && !linieBeiZeile(bild, qRound(0.06 * W), y + 8))
                kante = y;
        ASSERT_GE(kante, 0) << "no bottom edge";
        const double kanteAnteil = double(kante) / HB;
        // Each row's words, the lowest (Vmax) one included, above the edge.
        for (const QString &wort : {t.druckMaximum.trimmed(), t.symbolMaximum, QStringLiteral("97")}) {
            const auto stellen = fundstellen(g.woerter, wort);
            ASSERT_FALSE(stellen.empty()) << wort.toStdString();
            EXPECT_LT(stellen.back().bottom() / H, kanteAnteil) << wort.toStdString();
        }
        EXPECT_GT(fussStelle[0].top() / H, kanteAnteil);
        EXPECT_LE(fussStelle[0].bottom(), H + 0.5);
        const QRect logo = farbflaeche(bild, QColor(0, 0, 200));
        EXPECT_LT(logo.bottom(), kante);
        // The box keeps its place where the rows fit, and grows for a taller font.
        if (hoch)
            EXPECT_GT(kanteAnteil, 0.955);
        else
            EXPECT_NEAR(kanteAnteil, 0.95, 0.005);
    }
}

// A header of two lines: each centred, the second one line lower, and the
// chart moves down below it instead of running under the text.
TEST(SeiteKopf, MehrereZeilenUntereinanderUndDasDiagrammDarunter)
{
    QTemporaryDir dir;
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 15, 12, 15),
                             QPageLayout::Millimeter);
    const ChartControl diagramm = kleinesDiagramm();
    Druckseite seite = beispielseite(&diagramm);
    seite.kopf = QStringLiteral("Hauptstraße 12\r\nRichtung Nord, 50 km/h");
    const Gedruckt g = drucken(dir.filePath(QStringLiteral("kopf.pdf")), layout, seite);
    const auto erste = fundstellen(g.woerter, QStringLiteral("Hauptstraße 12"));
    const auto zweite = fundstellen(g.woerter, QStringLiteral("Richtung Nord, 50 km/h"));
    ASSERT_EQ(erste.size(), 1u);
    ASSERT_EQ(zweite.size(), 1u);
    const double W = g.masse.W, H = g.masse.H;
    QPdfWriter messer(dir.filePath(QStringLiteral("messer.pdf")));
    messer.setPageLayout(layout);
    Masse m = g.masse;
    m.geraet = &messer;
    const double zeile = m.hoehe(14);
    EXPECT_NEAR(erste[0].center().x(), W / 2, xToleranz);
    EXPECT_NEAR(zweite[0].center().x(), W / 2, xToleranz);
    EXPECT_NEAR(erste[0].top(), 0.19 * H, obenToleranz);
    EXPECT_NEAR(zweite[0].top(), 0.19 * H + zeile, obenToleranz);

    // The chart's topmost text (its legend) stands below the second line.
    double diagrammOben = H;
    for (const Wort &w : g.woerter) {
        if (w.text == QLatin1String("Reihe"))
            diagrammOben = std::min(diagrammOben, w.box.top());
    }
    EXPECT_GT(diagrammOben, zweite[0].bottom());
}

// --- Padding the labels -----------------------------------------------------

TEST(MitPunktenAuffuellen, BisMindestensSoBreitWieDasPerzentilLabel)
{
    // One unit per character keeps the cases readable.
    const auto zeichen = [](const QString &t) { return double(t.size()); };
    struct Fall {
        const char *was;
        QString label;
        double perzentil;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"percentile narrower", QStringLiteral("Anzahl "), 4, QStringLiteral("Anzahl ")},
        {"same width", QStringLiteral("Anzahl "), 7, QStringLiteral("Anzahl ")},
        {"wider by whole dots", QStringLiteral("Anzahl "), 10, QStringLiteral("Anzahl ...")},
        {"wider by a fraction of a dot", QStringLiteral("Anzahl "), 9.5, QStringLiteral("Anzahl ...")},
        {"empty label", QString(), 2, QStringLiteral("..")},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(mitPunktenAuffuellen(f.label, f.perzentil, zeichen), f.erwartet) << f.was;
}

TEST(MitPunktenAuffuellen, EndetAuchWennNichtsBreiterWird)
{
    const QString t = mitPunktenAuffuellen(QStringLiteral("x"), 1.0, [](const QString &) { return 0.0; });
    EXPECT_TRUE(t.startsWith(QLatin1Char('x')));
    EXPECT_LE(t.size(), 1001);
}

}  // namespace

int main(int argc, char **argv)
{
    // Test discovery runs without the test's environment; draw off screen there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
