#include "chart_control.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

using namespace tvd;

// A long measurement period as Diagram 4 shows it: 3,000 intervals, some empty.
void linienchart3000(benchmark::State &state)
{
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(1, 3000);
    chart.setKategorienAutomatisch(false);
    chart.setKategorienProTick(96);
    chart.setKategorienProLabel(4);
    for (int r = 0; r < 3000; ++r) {
        chart.setZeilenbeschriftung(r, QStringLiteral("%1.%2 %3:00").arg(1 + r / 96).arg(3).arg((r / 4) % 24));
        const double v = 40 + 35 * std::sin(r * 2 * M_PI / 96) + (r * 7919 % 13);
        if (r % 97 == 5)
            chart.setPunktLeer(r, 0);
        else
            chart.setPunkt(r, 0, v);
    }
    chart.setLinienbreite(0, 30);
    chart.setAchsentitel(Achse::X, QStringLiteral("Datum, Uhrzeit"));
    chart.setAchsentitel(Achse::Y, QStringLiteral("Anzahl der Messwerte"));
    QImage bild(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&bild);
        chart.zeichnen(p, QRectF(0, 0, 1600, 1000));
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(linienchart3000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
