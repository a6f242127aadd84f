/*
 * Checks the chart's drawing from the outside, by pixels and SVG text, and the axis and label
 * arithmetic by properties that must hold over tables of cases. A test fills a ChartControl
 * through its setters, paints it on a white image and looks for pixels of a series' hue;
 * plotflaeche(), kategorieMitte() and teilung() tell where these have to be. They must be asked
 * with the same rectangle the chart was painted in, or the positions do not match.
 * setDatenraster() comes before points, labels and axis assignment, because it discards them.
 */
#include "chart_control.h"
#include "standortanalyse.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <cmath>

namespace {

using namespace tvd;

// Starts at 0,0 and is the size of the image malen() returns, so positions from
// plotflaeche(bildRechteck) can be used directly as pixel coordinates.
const QRectF bildRechteck(0, 0, 900, 560);

// A new QImage has undefined content, so it is filled first. White has no saturation and is not
// mistaken for a series colour by inFarbe().
QImage malen(const ChartControl &chart)
{
    QImage bild(bildRechteck.size().toSize(), QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    chart.zeichnen(p, bildRechteck);
    return bild;
}

// Of the series' hue: anti-aliased edges and the 3D shading change brightness, not hue.
bool inFarbe(QRgb pixel, const QColor &farbe)
{
    // Grey, white and near-black pixels are left out first, as their hue is undefined or
    // unreliable. This keeps text, grid and background from counting.
    const QColor c = QColor::fromRgb(pixel);
    if (c.hsvSaturation() < 80 || c.value() < 60)
        return false;
    // Hue is an angle, so the shorter way round counts: 355 and 5 differ by 350, which gives 10
    // and is a match.
    const int d = std::abs(c.hsvHue() - farbe.hsvHue());
    return std::min(d, 360 - d) < 15;
}

// The area has to lie inside the image, because QImage::pixel() has no valid answer outside it.
// The right and bottom edges of a QRect are inclusive, hence the <= in both loops.
int pixelInFarbe(const QImage &bild, const QRect &bereich, const QColor &farbe)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x)
            n += inFarbe(bild.pixel(x, y), farbe);
    return n;
}

// Series s swings by at most 5 around 20 + 10 * s, so series 0 stays within 15 to 25 and series 1
// within 25 to 35, and neither covers the other. Note the argument order: the grid takes columns
// first, setPunkt() takes the row first.
void fuellen(ChartControl &chart, int spalten, int zeilen)
{
    chart.setDatenraster(spalten, zeilen);
    for (int s = 0; s < spalten; ++s) {
        chart.setSpaltenbeschriftung(s, QStringLiteral("Reihe %1").arg(s + 1));
        for (int r = 0; r < zeilen; ++r)
            chart.setPunkt(r, s, 20 + 10 * s + 5 * std::sin(r * 0.7));
    }
    for (int r = 0; r < zeilen; ++r)
        chart.setZeilenbeschriftung(r, QString::number(r));
}

class ChartTypen : public ::testing::TestWithParam<ChartTyp> {};

TEST_P(ChartTypen, ZeichnetDieReihenInDieFlaeche)
{
    ChartControl chart;
    fuellen(chart, 2, 12);
    chart.setChartTyp(GetParam());
    // Set for the 2D types as well, which have to draw their series regardless of it.
    chart.setAnsicht3D(30, 20);
    const QImage bild = malen(chart);
    // Both series' colours show in the middle of the chart.
    const QRect mitte = bildRechteck.adjusted(150, 100, -150, -100).toRect();
    // The middle area is 600 by 360 pixels, so colour close to the frame does not count towards
    // the 50 pixels needed.
    EXPECT_GT(pixelInFarbe(bild, mitte, ChartControl::reihenfarbe(0)), 50);
    EXPECT_GT(pixelInFarbe(bild, mitte, ChartControl::reihenfarbe(1)), 50);
}

INSTANTIATE_TEST_SUITE_P(ChartControl, ChartTypen,
                         ::testing::Values(ChartTyp::Linie2D, ChartTyp::Balken2D, ChartTyp::Linie3D,
                                           ChartTyp::Balken3D));

TEST(ChartControl, LeererPunktLaesstEineLueckeInDerLinie)
{
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(1, 5);
    for (int r = 0; r < 5; ++r)
        chart.setPunkt(r, 0, 10);
    // Empties the middle one of five equal points. Without the gap the line would run straight
    // through at the same height.
    chart.setPunktLeer(2, 0);
    ASSERT_FALSE(chart.punkt(2, 0).has_value());
    const QImage bild = malen(chart);
    const QRectF plot = chart.plotflaeche(bildRechteck);
    const QColor farbe = ChartControl::reihenfarbe(0);
    // Counts the series' pixels in a strip one pixel wide over the full height of the plot.
    auto spalte = [&](double x) {
        return pixelInFarbe(bild, QRect(static_cast<int>(x), static_cast<int>(plot.top()), 1,
                                        static_cast<int>(plot.height())),
                            farbe);
    };
    const double band = chart.kategorieMitte(plot, 1) - chart.kategorieMitte(plot, 0);
    // Between points 0 and 1 the line runs; around the empty point nothing.
    EXPECT_GT(spalte(chart.kategorieMitte(plot, 0) + band / 2), 0);
    // Scans from a quarter band after point 1 to a quarter band before point 3. The margins leave
    // room for what is drawn at these two points themselves.
    for (double x = chart.kategorieMitte(plot, 1) + band * 0.25; x < chart.kategorieMitte(plot, 3) - band * 0.25; x += 2)
        EXPECT_EQ(spalte(x), 0) << "x " << x;
}

TEST(ChartControl, ZweiteAchseHatTitelUndSkaliertIhreReihen)
{
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(2, 3);
    for (int r = 0; r < 3; ++r) {
        chart.setPunkt(r, 0, 50);
        // The middle value is half of its neighbours, so a series placed by the wrong axis or
        // drawn flat would miss the expected height.
        chart.setPunkt(r, 1, r == 1 ? 2500 : 5000);
    }
    chart.setAufSekundaerachse(1, true);
    chart.setAchsentitel(Achse::Y, QStringLiteral("Geschwindigkeit"));
    chart.setAchsentitel(Achse::Y2, QStringLiteral("Anzahl der Messwerte"));
    ASSERT_TRUE(chart.hatSekundaerachse());

    const QString svg = QString::fromUtf8(chart.vektorbild());
    EXPECT_TRUE(svg.contains(QStringLiteral("Anzahl der Messwerte")));
    EXPECT_TRUE(svg.contains(QStringLiteral("Geschwindigkeit")));

    // The series on the second axis sits where that axis puts 2500, inside the plot.
    const QImage bild = malen(chart);
    const QRectF plot = chart.plotflaeche(bildRechteck);
    const Achsenteilung t = chart.teilung(Achse::Y2, plot.height(), 1);
    ASSERT_GE(t.max, 5000);
    // Turns the value into a pixel row, counted upwards from the bottom because y grows downwards.
    // On an axis from 0 to 5000, the value 2500 lies half the plot height above the bottom.
    const double erwartet = plot.bottom() - (2500 - t.min) / (t.max - t.min) * plot.height();
    const int x = static_cast<int>(chart.kategorieMitte(plot, 1));
    double summe = 0;
    int n = 0;
    // The mean row of the coloured pixels gives the middle of the stroke, whatever its width.
    for (int y = static_cast<int>(plot.top()); y < plot.bottom(); ++y)
        if (inFarbe(bild.pixel(x, y), ChartControl::reihenfarbe(1))) {
            summe += y;
            ++n;
        }
    ASSERT_GT(n, 0);
    EXPECT_NEAR(summe / n, erwartet, 6);

    // As bars the series on the second axis ends at the same height.
    chart.setChartTyp(ChartTyp::Balken2D);
    const QImage balken = malen(chart);
    const double band = chart.kategorieMitte(plot, 1) - chart.kategorieMitte(plot, 0);
    // A fifth of a band to the right of the category's centre, where the bar of the second series
    // stands beside that of the first.
    const int xBalken = static_cast<int>(chart.kategorieMitte(plot, 1) + band * 0.2);
    int oben = -1;
    // Searches from the top and stops at the first coloured pixel, which is the upper end of the
    // bar.
    for (int y = static_cast<int>(plot.top()); y < plot.bottom() && oben < 0; ++y)
        if (inFarbe(balken.pixel(xBalken, y), ChartControl::reihenfarbe(1)))
            oben = y;
    ASSERT_GE(oben, 0);
    // The expected height was computed for the line chart. It applies to the bars only if the axis
    // still ends at the same value.
    ASSERT_EQ(chart.teilung(Achse::Y2, plot.height(), 1).max, t.max);
    EXPECT_NEAR(oben, erwartet, 3);

    // Without a series or title on it the second axis is not drawn.
    chart.setAufSekundaerachse(1, false);
    // The title keeps its text but is switched off by the last argument, so the check on the SVG
    // shows that it is really left out and not just empty.
    chart.setAchsentitel(Achse::Y2, QStringLiteral("Anzahl der Messwerte"), 12, false);
    EXPECT_FALSE(chart.hatSekundaerachse());
    EXPECT_FALSE(QString::fromUtf8(chart.vektorbild()).contains(QStringLiteral("Anzahl der Messwerte")));
}

// Axis numbers are written as the user's regional settings write numbers.
TEST(ChartControl, AchsenzahlenImGebietsschema)
{
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Balken2D);
    chart.setDatenraster(1, 2);
    chart.setPunkt(0, 0, 1200);
    // An axis that covers 6900 in round steps needs a label for 7000, a number long enough for a
    // thousands separator.
    chart.setPunkt(1, 0, 6900);
    const std::pair<QLocale, QString> faelle[] = {{QLocale(QLocale::German, QLocale::Germany), "7.000"},
                                                  {QLocale(QLocale::English, QLocale::UnitedStates), "7,000"}};
    for (const auto &[locale, zahl] : faelle) {
        chart.setLocale(locale);
        const QString svg = QString::fromUtf8(chart.vektorbild());
        // The brackets match the whole content of a text element, so the number is not found
        // inside a longer one.
        EXPECT_TRUE(svg.contains(QStringLiteral(">%1<").arg(zahl))) << zahl.toStdString();
    }
}

TEST(ChartControl, VektorbildIstSvgMitPfadenUndText)
{
    ChartControl chart;
    fuellen(chart, 3, 10);
    chart.setAchsentitel(Achse::X, QStringLiteral("Uhrzeit"));
    for (ChartTyp typ : {ChartTyp::Linie2D, ChartTyp::Balken3D}) {
        chart.setChartTyp(typ);
        QXmlStreamReader xml(chart.vektorbild());
        int pfade = 0, texte = 0;
        bool svg = false;
        // atEnd() also becomes true after a parse error, so malformed SVG ends the loop and is
        // then reported by hasError().
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement) {
                svg = svg || xml.name() == QLatin1String("svg");
                // The comparison adds 1 for each drawing element; any of the three kinds will do.
                pfade += xml.name() == QLatin1String("path") || xml.name() == QLatin1String("polyline") ||
                         xml.name() == QLatin1String("polygon");
                texte += xml.name() == QLatin1String("text");
            }
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_TRUE(svg);
        EXPECT_GT(pfade, 0);
        EXPECT_GT(texte, 0);
    }
}

TEST(ChartControl, ZeichnetAufEinePdfSeite)
{
    ChartControl vorlage;
    fuellen(vorlage, 2, 24);

    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        // The painter and then the writer are destroyed at the end of this block, which completes
        // the PDF. Read earlier, the buffer would hold an unfinished file.
        QPdfWriter schreiber(&puffer);
        QPainter p(&schreiber);
        const QRect seite = p.viewport();
        // Given as fractions of the page because the painter works in the writer's device pixels:
        // 5 % is left free at each side and 20 % above and below.
        vorlage.zeichnen(p, QRectF(seite.width() * 0.05, seite.height() * 0.2, seite.width() * 0.9, seite.height() * 0.6));
    }
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 2000);
}

// A chart in a narrow frame keeps every text inside it: axis titles longer
// than their room are set smaller instead of being cut off at the frame.
// Nothing is drawn on the frame's edge or outside it.
TEST(ChartControl, LangeAchsentitelBleibenImRahmen)
{
    ChartControl chart;
    fuellen(chart, 2, 24);
    chart.setAchsentitel(Achse::X, QStringLiteral("Vx (%) Megjegyzés: a járművek x %-a legfeljebb y km/h sebességgel halad"), 10);
    chart.setAchsentitel(Achse::Y, QStringLiteral("Sebesség (km/h), a mért járművek és az összes irány átlaga"), 10);
    chart.setAchsentitel(Achse::Y2, QStringLiteral("Mérések száma óránként és irányonként, minden napon"), 10);
    chart.setAufSekundaerachse(1, true);
    // The frame lies away from all edges of the larger image, so drawing that leaves it on any
    // side lands on pixels that can be checked.
    const QRect rahmen(90, 40, 240, 220);
    const QRect innen = rahmen.adjusted(2, 2, -2, -2);
    for (ChartTyp typ : {ChartTyp::Linie2D, ChartTyp::Balken3D}) {
        chart.setChartTyp(typ);
        QImage bild(510, 380, QImage::Format_ARGB32);
        bild.fill(Qt::white);
        {
            // The painter has to end before the image is read, hence the block of its own.
            QPainter p(&bild);
            chart.zeichnen(p, rahmen);
        }
        // Counts every pixel that is not pure white, so even a faint anti-aliased edge outside the
        // inner area fails the test.
        int aussen = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                aussen += !innen.contains(x, y) && bild.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_EQ(aussen, 0) << "chart type " << static_cast<int>(typ);
    }
}

TEST(ChartControl, DatenrasterVerwirftAltenInhaltUndAbstaendeNullWerdenAbgelehnt)
{
    ChartControl chart;
    chart.setDatenraster(2, 3);
    chart.setPunkt(1, 1, 7);
    chart.setZeilenbeschriftung(1, QStringLiteral("a"));
    chart.setAufSekundaerachse(1, true);
    // Only the number of rows changes, and cell 1,1 exists in both grids. Its value, the row label
    // and the axis assignment must still be gone.
    chart.setDatenraster(2, 4);
    EXPECT_EQ(chart.zeilen(), 4);
    EXPECT_FALSE(chart.punkt(1, 1).has_value());
    EXPECT_TRUE(chart.zeilenbeschriftung(1).isEmpty());
    EXPECT_FALSE(chart.aufSekundaerachse(1));
    // The 4 rows are numbered 0 to 3. Asking for row 4 gives no value and does not fail.
    EXPECT_FALSE(chart.punkt(4, 0).has_value());

    ASSERT_TRUE(chart.setKategorienProLabel(4));
    // A refused value returns false and leaves the earlier setting in force.
    EXPECT_FALSE(chart.setKategorienProLabel(0));
    EXPECT_EQ(chart.kategorienProLabel(), 4);
    ASSERT_TRUE(chart.setKategorienProTick(24));
    EXPECT_FALSE(chart.setKategorienProTick(-1));
    EXPECT_EQ(chart.kategorienProTick(), 24);
}

TEST(AchseTeilen, RundeSchritteDieDenBereichDecken)
{
    struct Fall {
        double lo, hi;
        int n;
    };
    // Among the cases are ranges without extent, such as 5 to 5, one given the wrong way round, 17
    // to 3, and a narrow one at a large offset, where rounding errors weigh most.
    const Fall faelle[] = {{0, 1, 5},      {0, 97, 10},   {0, 100, 10},  {3.2, 7.9, 6},    {-12, 48, 8},
                           {0, 0.037, 5},  {41, 63, 5},   {0, 123456, 8}, {-0.5, -0.1, 4}, {1e6, 1e6 + 3, 6},
                           {0, 5000, 5},   {0, 2, 2},     {5, 5, 4},     {0, 0, 4},       {17, 3, 5}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lo << " .. " << f.hi << " in " << f.n);
        const Achsenteilung t = achseTeilen(f.lo, f.hi, f.n);
        ASSERT_GT(t.schritt, 0);
        // Splits the step into a power of ten and a factor: 20 gives 10 and 2. The small addition
        // keeps a logarithm that comes out just under a whole number from being rounded down to
        // the next lower power.
        const double potenz = std::pow(10.0, std::floor(std::log10(t.schritt) + 1e-9));
        const double mantisse = t.schritt / potenz;
        EXPECT_TRUE(std::abs(mantisse - 1) < 1e-9 || std::abs(mantisse - 2) < 1e-9 || std::abs(mantisse - 5) < 1e-9)
            << "step " << t.schritt;
        EXPECT_LE(t.min, std::min(f.lo, f.hi) + 1e-9);
        EXPECT_GE(t.max, std::max(f.lo, f.hi) - 1e-9);
        // Both ends have to be whole multiples of the step, so that the labels are round numbers
        // too.
        EXPECT_NEAR(t.min / t.schritt, std::round(t.min / t.schritt), 1e-6);
        EXPECT_NEAR(t.max / t.schritt, std::round(t.max / t.schritt), 1e-6);
        EXPECT_LE(t.schritte(), f.n);
        EXPECT_GE(t.schritte(), 1);
        // The next smaller round step would need more than n steps.
        const double kleiner = mantisse > 1.5 ? t.schritt / (mantisse > 3 ? 2.5 : 2) : t.schritt / 2;
        // The next finer step turns 5 into 2, 2 into 1 and 1 into 0.5. For 0 to 97 in at most 10
        // steps the chosen 10 becomes 5, the range 0 to 100 then takes 20 steps, and so 10 was the
        // finest that fits.
        const double a = std::floor(std::min(f.lo, f.hi) / kleiner + 1e-9) * kleiner;
        const double b = std::ceil(std::max(f.lo, f.hi) / kleiner - 1e-9) * kleiner;
        // A range without extent is left out, as it has no span that could need more steps.
        if (f.lo != f.hi) {
            EXPECT_GT((b - a) / kleiner, f.n + 1e-9) << "step " << t.schritt << " is coarser than needed";
        }
    }
    const Achsenteilung t = achseTeilen(0, 97, 10);
    EXPECT_DOUBLE_EQ(t.schritt, 10);
    EXPECT_DOUBLE_EQ(t.max, 100);
}

TEST(LabelsAuswaehlen, AusgewaehlteLabelsUeberlappenNie)
{
    struct Fall {
        int anzahl;
        double abstandMitten;
        double breite;
        int jedes;
    };
    const Fall faelle[] = {{96, 8, 40, 1},  {96, 8, 40, 4},  {24, 40, 30, 1},  {3000, 0.5, 70, 1},
                           {30, 20, 19, 1}, {7, 100, 60, 1}, {101, 6, 25, 10}, {50, 10, 500, 1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.anzahl << " labels " << f.breite << " wide every " << f.abstandMitten
                                        << ", each " << f.jedes);
        std::vector<double> mitten(f.anzahl), breiten(f.anzahl);
        for (int i = 0; i < f.anzahl; ++i) {
            // Evenly spaced centres, starting at 10. Every third label is 1.4 times as wide as the
            // others.
            mitten[i] = 10 + i * f.abstandMitten;
            // Alternate widths so the check is not only about uniform labels.
            breiten[i] = f.breite * (i % 3 == 1 ? 1.4 : 1.0);
        }
        const double luecke = 4;
        const auto auswahl = labelsAuswaehlen(mitten, breiten, f.jedes, luecke);
        ASSERT_FALSE(auswahl.empty());
        EXPECT_EQ(auswahl.front(), 0);
        // The distance between the first two chosen labels has to hold for all that follow. With a
        // single label there is nothing to compare, and the total number stands in.
        const int schritt = auswahl.size() > 1 ? auswahl[1] - auswahl[0] : f.anzahl;
        EXPECT_EQ(schritt % f.jedes, 0);
        for (size_t k = 1; k < auswahl.size(); ++k) {
            const int a = auswahl[k - 1], b = auswahl[k];
            EXPECT_EQ(b - a, schritt);
            // Measured from the right edge of one label to the left edge of the next, since the
            // widths differ.
            EXPECT_GE((mitten[b] - breiten[b] / 2) - (mitten[a] + breiten[a] / 2), luecke) << a << " / " << b;
        }
        // When every wanted label fits, none is dropped.
        if (f.abstandMitten - f.breite * 1.4 >= luecke) {
            // The condition assumes the widest labels. In this table only 7 labels 100 apart and
            // 60 wide meet it: 100 - 84 leaves 16, and all 7 have to stay. The division rounds up
            // because the first label is always wanted.
            EXPECT_EQ(static_cast<int>(auswahl.size()), (f.anzahl + f.jedes - 1) / f.jedes);
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    // Test discovery runs without the test's environment; draw off screen there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is read in this constructor, so the variable has to be set before it.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // Tests register themselves before main() starts, so those defined below it run as well.
    return RUN_ALL_TESTS();
}

namespace tvd {
namespace {

// A cut-off speed axis ends at its limit whatever a single reading says, and
// nothing is drawn above the plot; the second axis is left alone.
TEST(ChartControl, WertobergrenzeSchneidetDieAchseAb)
{
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(2, 3);
    // 249 plays the single outlier that would stretch the axis if no limit were set.
    const double werte[] = {40, 55, 249};
    for (int r = 0; r < 3; ++r) {
        chart.setPunkt(r, 0, werte[r]);
        chart.setPunkt(r, 1, 300 * (r + 1));
    }
    chart.setAufSekundaerachse(1, true);
    const QRectF plot = chart.plotflaeche(QRectF(0, 0, 640, 480));
    // Confirms that without a limit the axis does reach the outlier. Otherwise the checks after it
    // would prove nothing.
    EXPECT_GE(chart.teilung(Achse::Y, plot.height(), 1).max, 249);
    chart.setWertobergrenze(70);
    const Achsenteilung t = chart.teilung(Achse::Y, plot.height(), 1);
    EXPECT_GE(t.max, 70);
    // The axis may round the limit of 70 up to its next step, but must stay far from 249.
    EXPECT_LT(t.max, 100);
    EXPECT_GE(chart.teilung(Achse::Y2, plot.height(), 1).max, 900);

    // Drawn directly and as the SVG picture (which keeps no clip of the
    // painter), nothing of the series stands above the plot.
    QImage direkt(640, 480, QImage::Format_RGB32);
    direkt.fill(Qt::white);
    QPainter p(&direkt);
    chart.zeichnen(p, QRectF(0, 0, 640, 480));
    // Ends painting before the image is read; the painter itself lives until the end of the test.
    p.end();
    QImage svg(640, 480, QImage::Format_RGB32);
    svg.fill(Qt::white);
    // Rendered back at the size it was written in, so the same pixel coordinates apply to both
    // pictures.
    QSvgRenderer leser(chart.vektorbild(QSize(640, 480)));
    ASSERT_TRUE(leser.isValid());
    QPainter q(&svg);
    leser.render(&q, QRectF(0, 0, 640, 480));
    q.end();
    // Asked for again because the limit changes the axis and its labels, which may move the plot.
    const QRectF flaeche = chart.plotflaeche(QRectF(0, 0, 640, 480));
    const QColor reihe = ChartControl::reihenfarbe(0);
    for (const QImage *bild : {&direkt, &svg}) {
        // Makes sure the series is drawn at all, since an empty picture would pass the check above
        // the plot.
        EXPECT_GT(pixelInFarbe(*bild, flaeche.toRect(), reihe), 20);
        // Half a line's width of the stroke may stand over the edge.
        for (int y = 0; y < static_cast<int>(flaeche.top()) - 2; ++y)
            for (int x = static_cast<int>(flaeche.left()); x < static_cast<int>(flaeche.right()); ++x)
                ASSERT_FALSE(inFarbe(bild->pixel(x, y), reihe))
                    << x << "," << y << " above the plot" << (bild == &svg ? " in the SVG" : "");
    }
}

TEST(Achsenobergrenze, NaechsteZehnerzahlUeberV999)
{
    // The result is strictly above the input, so a value that is already a multiple of ten moves
    // on to the next one: 87 gives 90, but 90 gives 100.
    for (const auto &[v999, grenze] : {std::pair{0, 10}, {87, 90}, {90, 100}, {99, 100}, {255, 260}})
        EXPECT_EQ(achsenobergrenze(v999), grenze) << v999;
}

}  // namespace
}  // namespace tvd
