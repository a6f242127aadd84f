// The site library on a SQLite file: adding a large file (decode, analysis,
// one transaction with its bytes), listing a thousand deployments from their
// cached figures, and copying a library of a thousand into an empty one.
#include "archiv.h"
#include "verkehrsgenerator.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cmath>
#include <map>

namespace {

using namespace tvd;

// Yields a year of generated two-way traffic capped at n records; the same n and saat are meant to
// identify one input, so callers vary saat to get different files.
QByteArray datei(int64_t n, uint64_t saat)
{
    GeneratorOptionen o;
    o.tage = 365;
    // Aims about 10 % above n so that the cap in hoechstens decides the count: for n = 1,000,000,
    // 1,000,000 / 315.36 * 1.1 is about 3488.1, rounded up to 3489 a day; for n = 2,000 it is 7.
    o.proTag = static_cast<int>(std::ceil(static_cast<double>(n) / (o.tage * 0.864) * 1.1));
    o.bidirektional = true;
    o.laeufe = 12;
    o.hoechstens = n;
    o.seed = saat;
    return verkehrErzeugen(o);
}

// Never returns null: a failed open ends the process through qFatal, so callers dereference the
// result unchecked.
std::unique_ptr<Archiv> oeffnen(const QString &ziel)
{
    QString fehler;
    auto a = Archiv::oeffnen(ziel, fehler);
    if (!a)
        qFatal("cannot open %s: %s", qPrintable(ziel), qPrintable(fehler));
    return a;
}

// A library of n small deployments (2,000 records each) at ten sites.
const QString &bibliothek(int n)
{
    // Static, so the folder outlives every benchmark that reuses a path from fertig and is removed
    // at program exit.
    static QTemporaryDir dir;
    static std::map<int, QString> fertig;
    if (auto it = fertig.find(n); it != fertig.end())
        return it->second;
    const QString ziel = dir.filePath(QStringLiteral("archiv_%1.sqlite").arg(n));
    auto a = oeffnen(ziel);
    std::vector<int64_t> stellen;
    for (int s = 0; s < 10; ++s) {
        Messstelle m;
        m.name = QStringLiteral("Straße %1").arg(s);
        m.erlaubt = 50;
        stellen.push_back(*a->messstelleSpeichern(m));
    }
    // Sites are filled in turn, 100 deployments each for n = 1000, and seeds run from 1 to n so
    // that no two deployments share one.
    for (int i = 0; i < n; ++i)
        a->einsatzHinzufuegen(stellen[static_cast<size_t>(i % 10)], datei(2000, static_cast<uint64_t>(i) + 1),
                              QStringLiteral("e%1.TVD").arg(i), Einsatzmodus::Anzeige);
    // Recorded only once filled; the returned reference stays valid because later insertions into
    // a std::map do not move its elements.
    return fertig.emplace(n, ziel).first->second;
}

void BM_ArchivHinzufuegen(benchmark::State &state)
{
    const QByteArray bytes = datei(state.range(0), 7);
    QTemporaryDir dir;
    int runde = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new file each round keeps the same bytes from meeting an earlier copy. Opening and
        // creating the site are untimed, but closing the archive at the end of the round is timed.
        auto a = oeffnen(dir.filePath(QStringLiteral("a%1.sqlite").arg(runde++)));
        Messstelle m;
        m.name = QStringLiteral("Hauptstraße");
        m.erlaubt = 50;
        const int64_t s = *a->messstelleSpeichern(m);
        state.ResumeTiming();
        const auto r = a->einsatzHinzufuegen(s, bytes, QStringLiteral("gross.TVD"), Einsatzmodus::Anzeige);
        if (!r || !r->neu)
            state.SkipWithError("not added");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ArchivHinzufuegen)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ArchivListe(benchmark::State &state)
{
    const QString &ziel = bibliothek(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Opening is part of the measured time; building the library, before the loop, is not.
        auto a = oeffnen(ziel);
        const auto stellen = a->messstellen();
        const auto alle = a->einsaetze();
        if (alle.size() != static_cast<size_t>(state.range(0)) || stellen.size() != 10)
            state.SkipWithError("wrong count");
        benchmark::DoNotOptimize(alle.data());
    }
}
BENCHMARK(BM_ArchivListe)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_ArchivKopieren(benchmark::State &state)
{
    // Shares the library file with BM_ArchivListe for the same n; whichever runs first builds it.
    const QString &quelle = bibliothek(static_cast<int>(state.range(0)));
    QTemporaryDir dir;
    int runde = 0;
    for (auto _ : state) {
        auto von = oeffnen(quelle);
        auto nach = oeffnen(dir.filePath(QStringLiteral("k%1.sqlite").arg(runde++)));
        QString fehler;
        if (!Archiv::kopieren(*von, *nach, fehler))
            state.SkipWithError(qPrintable(fehler));
    }
}
BENCHMARK(BM_ArchivKopieren)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
