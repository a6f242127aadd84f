// The chart widget shows its chart filling the widget.
#include "chart_widget.h"
#include "kontrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>

namespace {

using namespace tvd;

// Of the series' hue: anti-aliased edges change brightness, not hue.
int pixelInFarbe(const QImage &bild, const QRect &bereich, const QColor &farbe)
{
    int n = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y)
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            const QColor c = QColor::fromRgb(bild.pixel(x, y));
            const int d = std::abs(c.hsvHue() - farbe.hsvHue());
            n += c.hsvSaturation() >= 80 && c.value() >= 60 && std::min(d, 360 - d) < 15;
        }
    return n;
}

TEST(ChartWidget, ZeigtDieReihenImFenster)
{
    ChartWidget fenster;
    ChartControl &chart = fenster.chart();
    chart.setDatenraster(2, 24);
    for (int s = 0; s < 2; ++s) {
        chart.setSpaltenbeschriftung(s, QStringLiteral("Reihe %1").arg(s + 1));
        for (int r = 0; r < 24; ++r)
            chart.setPunkt(r, s, 20 + 10 * s + 5 * std::sin(r * 0.7));
    }
    fenster.resize(700, 450);
    const QImage bild = fenster.grab().toImage();
    EXPECT_GT(pixelInFarbe(bild, QRect(100, 60, 500, 320), ChartControl::reihenfarbe(0)), 50);
    EXPECT_GT(pixelInFarbe(bild, QRect(100, 60, 500, 320), ChartControl::reihenfarbe(1)), 50);
}

// With the focus the chart wears a 2-pixel frame that stands out from the
// chart and from the window around it; without, there is none.
TEST(ChartWidget, FokusrahmenNurMitFokus)
{
    QWidget fenster;
    auto *chart = new ChartWidget(&fenster);
    auto *anderes = new QWidget(&fenster);
    anderes->setFocusPolicy(Qt::StrongFocus);
    chart->setFocusPolicy(Qt::StrongFocus);
    chart->setGeometry(10, 10, 500, 300);
    anderes->setGeometry(10, 320, 50, 20);
    fenster.resize(520, 350);
    fenster.show();
    QApplication::setActiveWindow(&fenster);

    const QColor rahmen = fokusrahmenFarbe(chart->palette());
    EXPECT_GE(kontrastverhaeltnis(rahmen, Qt::white), 3.0);
    EXPECT_GE(kontrastverhaeltnis(rahmen, chart->palette().color(QPalette::Window)), 3.0);
    // Even where the palette's own highlight is pale.
    QPalette blass = chart->palette();
    blass.setColor(QPalette::Highlight, QColor(0xa0, 0xc8, 0xf0));
    EXPECT_GE(kontrastverhaeltnis(fokusrahmenFarbe(blass), Qt::white), 3.0);

    // Both pixels across the frame's width, on all four sides.
    const auto amRand = [&](const QImage &bild) {
        int n = 0;
        const int w = bild.width() - 1, h = bild.height() - 1;
        for (const QPoint p : {QPoint(0, h / 2), QPoint(1, h / 2), QPoint(w, h / 2), QPoint(w - 1, h / 2),
                               QPoint(w / 2, 0), QPoint(w / 2, 1), QPoint(w / 2, h), QPoint(w / 2, h - 1)})
            n += QColor::fromRgb(bild.pixel(p)) == rahmen;
        return n;
    };
    anderes->setFocus();
    ASSERT_FALSE(chart->hasFocus());
    EXPECT_EQ(amRand(chart->grab().toImage()), 0);
    chart->setFocus();
    ASSERT_TRUE(chart->hasFocus());
    EXPECT_EQ(amRand(chart->grab().toImage()), 8);
}

}  // namespace

int main(int argc, char **argv)
{
    // Test discovery runs without the test's environment; draw off screen there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
