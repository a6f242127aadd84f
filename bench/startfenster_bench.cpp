// The main window on files of a million and of ten million vehicles: from the
// file being chosen until the table and the statistics show, and the filter
// and reload buttons. The work runs on a worker; "longest_stall_ms" is the
// longest the window's event loop went without a tick meanwhile (a precise
// 1 ms timer), the click's own handling and the hand-over included.
#include "skript_interaktion.h"
#include "startfenster.h"
#include "verkehrsgenerator.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

using namespace tvd;

namespace {

// Runs aktion, then the event loop until the window has no work left, and
// returns the longest gap between ticks in milliseconds.
double laengsteStockung(Startfenster &fenster, const std::function<void()> &aktion)
{
    QElapsedTimer uhr;
    uhr.start();
    qint64 letzte = 0, laengste = 0;
    int ticks = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 jetzt = uhr.nsecsElapsed();
        laengste = std::max(laengste, jetzt - letzte);
        letzte = jetzt;
        ++ticks;
    });
    ticker.start();
    letzte = uhr.nsecsElapsed();
    aktion();
    while (fenster.beschaeftigt())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // The tick after the hand-over closes its gap.
    const int bisher = ticks;
    while (ticks == bisher)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return static_cast<double>(laengste) / 1e6;
}

struct Umgebung {
    QTemporaryDir ordner;
    QString pfad;
    SkriptInteraktion skript;
    std::unique_ptr<Startfenster> fenster;

    explicit Umgebung(int64_t n)
    {
        GeneratorOptionen o;
        o.tage = 365;
        // For n = 1,000,000 this is 1,000,000 / 315.36 * 1.1 = 3488.08, rounded up to 3489; the
        // surplus lets hoechstens cut the traffic at n.
        o.proTag = static_cast<int>(std::ceil(static_cast<double>(n) / (o.tage * 0.864) * 1.1));
        o.bidirektional = true;
        o.laeufe = 12;
        o.hoechstens = n;
        pfad = ordner.filePath(QStringLiteral("gross.TVD"));
        QFile f(pfad);
        f.open(QIODevice::WriteOnly);
        f.write(verkehrErzeugen(o));
        f.close();
        fenster = std::make_unique<Startfenster>(skript, ordner.filePath(QStringLiteral("tvd.ini")),
                                                 Regional(QLocale(QLocale::German, QLocale::Germany)));
        fenster->show();
        // Delivers what show() queued, so that it doesn't fall into the first timed pass.
        QApplication::processEvents();
    }

    // Yes to the large-table question, then the window paints what it shows;
    // the longest stall of its event loop meanwhile.
    double oeffnen()
    {
        skript.antworte(Interaktion::Antwort::Ja);
        const double stockung = laengsteStockung(*fenster, [this] { fenster->dateiLaden(pfad); });
        fenster->repaint();
        return stockung;
    }
    double klicken(QPushButton *knopf)
    {
        skript.antworte(Interaktion::Antwort::Ja);
        const double stockung = laengsteStockung(*fenster, [knopf] { knopf->click(); });
        fenster->repaint();
        return stockung;
    }
    void pruefen(benchmark::State &state, int64_t n) const
    {
        const QString anzahl = fenster->findChild<QLabel *>(QStringLiteral("AnzdFzge"))->text();
        if (anzahl != QString::number(n) || fenster->findChild<QLabel *>(QStringLiteral("Vd"))->text() == QLatin1String("0"))
            state.SkipWithError("the statistics did not show");
    }
};

void BM_StartfensterOeffnen(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Umgebung u(n);
    double stockung = 0;
    for (auto _ : state)
        stockung = std::max(stockung, u.oeffnen());
    u.pruefen(state, n);
    state.counters["records"] = static_cast<double>(n);
    state.counters["longest_stall_ms"] = stockung;
}
BENCHMARK(BM_StartfensterOeffnen)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StartfensterFilternUndNeuLaden(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Umgebung u(n);
    u.oeffnen();
    u.fenster->findChild<QComboBox *>(QStringLiteral("Zeit_von"))->setCurrentText(QStringLiteral("06:00"));
    u.fenster->findChild<QComboBox *>(QStringLiteral("Zeit_bis"))->setCurrentText(QStringLiteral("22:00"));
    auto *filtern = u.fenster->findChild<QPushButton *>(QStringLiteral("Filtern"));
    auto *neuLaden = u.fenster->findChild<QPushButton *>(QStringLiteral("Neu_laden"));
    double stockung = 0;
    for (auto _ : state) {
        stockung = std::max(stockung, u.klicken(filtern));
        stockung = std::max(stockung, u.klicken(neuLaden));
    }
    u.pruefen(state, n);
    state.counters["longest_stall_ms"] = stockung;
}
BENCHMARK(BM_StartfensterFilternUndNeuLaden)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which picks its platform plugin while it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
