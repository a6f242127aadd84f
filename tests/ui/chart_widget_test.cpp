// The chart widget shows its chart filling the widget.
#include "chart_widget.h"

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
