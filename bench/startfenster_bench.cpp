// The main window on a file of a million vehicles: from the file being chosen
// until the table and the statistics show, and the filter and reload buttons.
// Each of these runs on the user-interface thread, so its time is also the
// longest the window is unresponsive.
#include "skript_interaktion.h"
#include "startfenster.h"
#include "verkehrsgenerator.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <memory>

using namespace tvd;

namespace {

// Members are destroyed in reverse order, so the window goes before the skript handed to its
// constructor, and before the temporary folder is removed with the vehicle file and tvd.ini in it.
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

    // Yes to the large-table question, then the window paints what it shows.
    void oeffnen()
    {
        skript.antworte(Interaktion::Antwort::Ja);
        fenster->dateiLaden(pfad);
        // repaint() paints before it returns, where update() would only queue the painting and
        // leave it out of the measured time.
        fenster->repaint();
    }
    // Called after the timed loop. The count is compared as plain digits, 1000000 without
    // separators, and the label names must match the window's object names.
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
    for (auto _ : state)
        u.oeffnen();
    u.pruefen(state, n);
    state.counters["records"] = static_cast<double>(n);
}
// Wall-clock time is what counts here, as it is how long the window is blocked.
BENCHMARK(BM_StartfensterOeffnen)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// One iteration is a filter and a reload together. It ends with the reload, so pruefen can expect
// all n vehicles again.
void BM_StartfensterFilternUndNeuLaden(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Umgebung u(n);
    u.oeffnen();
    u.fenster->findChild<QComboBox *>(QStringLiteral("Zeit_von"))->setCurrentText(QStringLiteral("06:00"));
    u.fenster->findChild<QComboBox *>(QStringLiteral("Zeit_bis"))->setCurrentText(QStringLiteral("22:00"));
    auto *filtern = u.fenster->findChild<QPushButton *>(QStringLiteral("Filtern"));
    auto *neuLaden = u.fenster->findChild<QPushButton *>(QStringLiteral("Neu_laden"));
    for (auto _ : state) {
        // Each click gets its own answer, given beforehand because click() runs the handler before
        // it returns.
        u.skript.antworte(Interaktion::Antwort::Ja);
        filtern->click();
        u.fenster->repaint();
        u.skript.antworte(Interaktion::Antwort::Ja);
        neuLaden->click();
        u.fenster->repaint();
    }
    u.pruefen(state, n);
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
