/*
 * Times three jobs: drawing a long line chart into an image, writing a diagram page as PDF, and
 * producing a site report from a million records. Each benchmark prepares its input before the
 * timed loop, and the made-up data is computed without random numbers in the charts, so those runs
 * draw the same picture. main() sets up Qt without a display before the benchmarks run, since the
 * drawing needs a QGuiApplication.
 */
#include "chart_control.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "standortbericht.h"
#include "statistik.h"
#include "tabelle_laden.h"
#include "verkehrsgenerator.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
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
        // With 96 rows to a day and four to an hour, row 100 is labelled "2.3 1:00". The day
        // simply counts on, up to 32 in the last rows.
        chart.setZeilenbeschriftung(r, QStringLiteral("%1.%2 %3:00").arg(1 + r / 96).arg(3).arg((r / 4) % 24));
        // A daily wave between 5 and 75 plus a repeatable scatter of 0 to 12, so neighbouring
        // points differ and the line is not smooth.
        const double v = 40 + 35 * std::sin(r * 2 * M_PI / 96) + (r * 7919 % 13);
        // Leaves out rows 5, 102, 199 and so on, 31 in all. As 97 is one more than a day's 96
        // rows, the gap moves along by one row each day.
        if (r % 97 == 5)
            chart.setPunktLeer(r, 0);
        else
            chart.setPunkt(r, 0, v);
    }
    chart.setLinienbreite(0, 30);
    chart.setAchsentitel(Achse::X, QStringLiteral("Datum, Uhrzeit"));
    chart.setAchsentitel(Achse::Y, QStringLiteral("Anzahl der Messwerte"));
    QImage bild(1600, 1000, QImage::Format_ARGB32_Premultiplied);
    // Only painting is timed; the chart and the image are reused from round to round.
    for (auto _ : state) {
        QPainter p(&bild);
        chart.zeichnen(p, QRectF(0, 0, 1600, 1000));
        p.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}
BENCHMARK(linienchart3000)->Unit(benchmark::kMillisecond);

// The printed page of Diagram 1 (24 intervals, three series) as a 1200 dpi PDF,
// what the print button hands to the printer.
void druckseitePdf(benchmark::State &state)
{
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(3, 24);
    for (int r = 0; r < 24; ++r) {
        chart.setZeilenbeschriftung(r, QStringLiteral("%1:00").arg(r, 2, 10, QLatin1Char('0')));
        for (int s = 0; s < 3; ++s)
            chart.setPunkt(r, s, 50 + 10 * s + 5 * std::sin(r));
    }
    chart.setAchsentitel(Achse::X, QStringLiteral("Uhrzeit"));
    chart.setAchsentitel(Achse::Y, QStringLiteral("Geschwindigkeit (km/h)"));
    Druckseite seite;
    seite.chart = &chart;
    seite.kopf = QStringLiteral("Hauptstraße 12, Fahrtrichtung Nord, 50 km/h Beschränkung");
    seite.zeitraum = QStringLiteral("Montag, 3. März 2025, 06:00 Uhr bis Sonntag, 9. März 2025, 22:00 Uhr");
    seite.anzahl = QStringLiteral("123456");
    seite.vd = QStringLiteral("52,3");
    seite.vx = QStringLiteral("61");
    seite.vmax = QStringLiteral("97");
    seite.dateiname = QStringLiteral("/daten/messung/test.TVD");
    seite.texte = DiagrammfensterTexte::anwenden(1, QStringLiteral("km/h"), 85);
    for (auto _ : state) {
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the writer before the size of the buffer is taken, so nothing
            // is still to be written by then.
            QPdfWriter pdf(&puffer);
            pdf.setPageSize(QPageSize(QPageSize::A4));
            pdf.setPageOrientation(QPageLayout::Landscape);
            pdf.setResolution(1200);
            if (!seiteZeichnen(pdf, seite))
                state.SkipWithError("the page could not be printed");
        }
        benchmark::DoNotOptimize(puffer.data().size());
    }
}
BENCHMARK(druckseitePdf)->Unit(benchmark::kMillisecond);

// The site report of a year of two-way traffic cut at a million vehicles:
// from the loaded evaluation (what the menu item does), or from the file's
// bytes on (what tvd-cli site-report does: decode, load, statistics, report).
void standortbericht(benchmark::State &state)
{
    // 365 days of 3500 vehicles would be 1,277,500, so this limit is what ends the generated data.
    const int64_t n = 1'000'000;
    GeneratorOptionen o;
    o.tage = 365;
    o.proTag = 3500;
    o.bidirektional = true;
    o.laeufe = 12;
    o.hoechstens = n;
    const QByteArray bytes = verkehrErzeugen(o);
    const Regional regional(QLocale(QLocale::German, QLocale::Germany));
    // Decodes the bytes and fills the table, the runs, the period and the statistics of e. It
    // serves both variants: once for the template, and in each round when the benchmark starts
    // from the file's bytes.
    const auto laden = [&](StandortberichtEingabe &e) {
        EntpackErgebnis d = entpacken(QByteArrayView(bytes));
        e.tabelle.setBidirektional(d.bidirektional);
        e.tabelle.setDekodiert(std::move(d.datensaetze));
        const Zeitraum z = rtf_to_grid(e.tabelle);
        const StatistikErgebnis s = Statistik(e.tabelle, 85, QStringLiteral("50"), regional, [] { return true; });
        e.laeufe = std::move(d.laeufe);
        e.startdatum = z.startdatum.value_or(QDate());
        e.enddatum = z.enddatum.value_or(QDate());
        // The values are dereferenced unchecked, so Statistik() must have delivered all six; the
        // generated table is never empty.
        e.statistik = {*s.anzdFzge, *s.vd, *s.v85, *s.vmax, *s.vred, *s.vuebertretung};
    };
    StandortberichtEingabe vorlage;
    vorlage.erlaubt = 50;
    vorlage.kopf = QStringLiteral("Hauptstraße 12, Fahrtrichtung Nord, 50 km/h Beschränkung");
    vorlage.zeitraum = QStringLiteral("Montag, 2. März 2026, 00:00 Uhr bis Montag, 1. März 2027, 23:59 Uhr");
    vorlage.dateiname = QStringLiteral("/daten/jahr.TVD");
    vorlage.regional = regional;
    vorlage.texte = StandortberichtTexte::anwenden();
    laden(vorlage);
    const bool abDatei = state.range(0) != 0;
    qint64 groesse = 0;
    for (auto _ : state) {
        // The copy of the template, a million records included, is made inside the timed loop and
        // counts in both variants.
        StandortberichtEingabe e = vorlage;
        if (abDatei)
            laden(e);
        QBuffer puffer;
        puffer.open(QIODevice::WriteOnly);
        // The count check makes sure that a million records really were loaded, as the "records"
        // counter claims.
        if (e.tabelle.anzahl() != n || !standortberichtSchreiben(puffer, e)) {
            state.SkipWithError("no report");
            break;
        }
        groesse = puffer.size();
    }
    state.counters["pdf_bytes"] = static_cast<double>(groesse);
    state.counters["records"] = static_cast<double>(n);
}
// Argument 0 starts from the loaded evaluation, 1 from the file's bytes.
BENCHMARK(standortbericht)->ArgName("from_file")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // Must precede the QGuiApplication, which picks its platform plugin when constructed. A
    // platform set in the environment is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes its own options out of argv first, and the benchmark library then parses what is
    // left.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
