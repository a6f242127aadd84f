#include "arbeitsmappe.h"
#include "datensatz_export.h"
#include "datentabelle.h"
#include "diagramm1.h"
#include "diagramm2.h"
#include "diagramm3.h"
#include "diagramm4.h"
#include "diagramm5.h"
#include "diagramm6.h"
#include "entpacken.h"
#include "filter.h"
#include "regional.h"
#include "speed_report.h"
#include "standortanalyse.h"
#include "statistik.h"
#include "tabelle_laden.h"
#include "texte.h"
#include "vergleich.h"
#include "verkehrsgenerator.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <QLocale>
#include <cmath>
#include <map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

using namespace tvd;

// A busy two-way road for a year, cut at exactly n vehicles; made once per size.
const QByteArray &datei(int64_t n)
{
    static std::map<int64_t, QByteArray> dateien;
    auto it = dateien.find(n);
    if (it == dateien.end()) {
        GeneratorOptionen o;
        o.tage = 365;
        // A week averages 0.864 working days' traffic a day; 10 % to spare.
        o.proTag = static_cast<int>(std::ceil(static_cast<double>(n) / (o.tage * 0.864) * 1.1));
        o.bidirektional = true;
        o.laeufe = 12;
        o.hoechstens = n;
        it = dateien.emplace(n, verkehrErzeugen(o)).first;
    }
    return it->second;
}

const Regional &regional()
{
    static const Regional r(QLocale(QLocale::German, QLocale::Germany));
    return r;
}

// Where the large arrays land. Fresh pages: every iteration pays the first-touch
// page faults, as the first open in a program does. Recycled: the arrays reuse
// heap pages that earlier iterations freed, as later opens may. glibc's own
// adaptive threshold picks one or the other depending on earlier allocations,
// which makes figures jump; so both are pinned and shown. Arrays above 32 MiB
// are always fresh.
enum Seiten : int64_t { kFrisch = 0, kWiederverwendet = 1 };

void seitenWaehlen(int64_t seiten)
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, seiten == kFrisch ? 1 << 20 : 32 << 20);
    mallopt(M_TRIM_THRESHOLD, seiten == kFrisch ? 2 << 20 : 1 << 30);
#else
    (void)seiten;
#endif
}

// What opening a file does: decode, load the rows, compute the panel.
StatistikErgebnis oeffnen(const QByteArray &bytes, Datentabelle &tabelle)
{
    EntpackErgebnis e = entpacken(QByteArrayView(bytes));
    tabelle.setBidirektional(e.bidirektional);
    tabelle.setDekodiert(std::move(e.datensaetze), e.nachDatumZeit);
    rtf_to_grid(tabelle);
    return Statistik(tabelle, 85, QStringLiteral("50"), regional(), [] { return true; });
}

void zaehlerSetzen(benchmark::State &state, int64_t n)
{
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["records"] = static_cast<double>(n);
}

// The floor: one plain pass over the bytes of the file.
void BM_BytesSummieren(benchmark::State &state)
{
    const QByteArray &bytes = datei(state.range(0));
    for (auto _ : state) {
        uint64_t summe = 0;
        for (const char c : bytes)
            summe += static_cast<uint8_t>(c);
        benchmark::DoNotOptimize(summe);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    zaehlerSetzen(state, state.range(0));
}
BENCHMARK(BM_BytesSummieren)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_EntpackenLadenStatistik(benchmark::State &state)
{
    const int64_t n = state.range(0);
    const QByteArray &bytes = datei(n);
    seitenWaehlen(state.range(1));
    {
        Datentabelle vorlauf;  // lets recycled pages exist before the first timed pass
        oeffnen(bytes, vorlauf);
    }
    double bytesProDatensatz = 0;
    for (auto _ : state) {
        Datentabelle tabelle;
        const StatistikErgebnis s = oeffnen(bytes, tabelle);
        if (tabelle.anzahl() != n || !s.v85 || s.v85->isEmpty()) {
            state.SkipWithError("the table or the panel is wrong");
            break;
        }
        bytesProDatensatz = static_cast<double>(tabelle.speicherbedarf()) / static_cast<double>(n);
    }
    state.counters["table_bytes_per_record"] = bytesProDatensatz;
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_EntpackenLadenStatistik)
    ->ArgNames({"records", "recycled"})
    ->Args({1'000'000, kFrisch})
    ->Args({1'000'000, kWiederverwendet})
    ->Unit(benchmark::kMillisecond);
// One pass takes most of a second: give it a few.
BENCHMARK(BM_EntpackenLadenStatistik)
    ->ArgNames({"records", "recycled"})
    ->Args({10'000'000, kFrisch})
    ->MinTime(2.0)
    ->Unit(benchmark::kMillisecond);

void BM_Filtern(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Datentabelle tabelle;
    oeffnen(datei(n), tabelle);
    // Working days in the daytime, every speed a display can show.
    FilterWerte werte = filterwerteFuer(zeitraumDerTabelle(tabelle));
    werte.zeitVon = QStringLiteral("06:00");
    werte.zeitBis = QStringLiteral("22:00");
    werte.starttag = 1;
    werte.endtag = 5;
    werte.vmin = QStringLiteral("0");
    werte.vmax = QStringLiteral("254");
    int64_t uebrig = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Neu_laden(tabelle);  // keeps the last result's storage, which the filter builds into
        state.ResumeTiming();
        const FilterErgebnis f = filtern(tabelle, werte, regional());
        if (f.ungueltig) {
            state.SkipWithError("the filter values were not accepted");
            break;
        }
        uebrig = tabelle.anzahl();
    }
    state.counters["kept"] = static_cast<double>(uebrig);
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_Filtern)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_DekodierterText(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Datentabelle tabelle;
    oeffnen(datei(n), tabelle);
    seitenWaehlen(state.range(1));
    tabelle.dekodierterText();
    qsizetype laenge = 0;
    for (auto _ : state) {
        const QByteArray text = tabelle.dekodierterText();
        laenge = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * laenge);
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_DekodierterText)
    ->ArgNames({"records", "recycled"})
    ->Args({1'000'000, kFrisch})
    ->Args({1'000'000, kWiederverwendet})
    ->Unit(benchmark::kMillisecond);

// The way an export writes the text: in 64 KiB pieces, never the whole text
// at once (the sink here only sums the bytes, as a file write would read them).
void BM_DekodierterTextStueckweise(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Datentabelle tabelle;
    oeffnen(datei(n), tabelle);
    size_t laenge = 0;
    for (auto _ : state) {
        laenge = 0;
        uint64_t summe = 0;
        dekodiertenTextSchreiben(tabelle.dekodiert(), [&](const char *daten, size_t l) {
            for (size_t i = 0; i < l; ++i)
                summe += static_cast<unsigned char>(daten[i]);
            laenge += l;
            return true;
        });
        benchmark::DoNotOptimize(summe);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(laenge));
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_DekodierterTextStueckweise)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A month of a two-way road, n vehicles in all: the speed report's case.
Datentabelle monat(int64_t n)
{
    GeneratorOptionen o;
    o.tage = 30;
    // Barely more than a month's traffic, so that the cut falls on the last day.
    o.proTag = static_cast<int>(std::ceil(static_cast<double>(n) / (o.tage * 0.864) * 1.01));
    o.bidirektional = true;
    o.hoechstens = n;
    Datentabelle tabelle;
    oeffnen(verkehrErzeugen(o), tabelle);
    return tabelle;
}

void BM_SpeedReport(benchmark::State &state)
{
    const int64_t n = state.range(0);
    const Datentabelle tabelle = monat(n);
    const Zeitraum z = zeitraumDerTabelle(tabelle);
    ReportParameter p;
    p.verlaubt = QStringLiteral("50");
    p.startdatum = z.startdatum.value_or(QDate());
    p.enddatum = z.enddatum.value_or(QDate());
    QByteArray text;
    for (auto _ : state) {
        ReportErgebnis e = SpeedReport(tabelle, p, regional());
        benchmark::DoNotOptimize(e.text.constData());
        text = std::move(e.text);
    }
    // A block ends with its last row's CR LF and the empty line.
    state.counters["blocks"] = static_cast<double>(text.count("\r\n\r\n"));
    state.counters["report_bytes"] = static_cast<double>(text.size());
    zaehlerSetzen(state, tabelle.anzahl());
}
BENCHMARK(BM_SpeedReport)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The export of filtered records written to /dev/null as it would be to a file.
void BM_GefilterterExport(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Datentabelle tabelle;
    oeffnen(datei(n), tabelle);
    const Spaltenkopf kopf = StartfensterTexte::anwenden(QStringLiteral("km/h")).spaltenkopf(true);
    QFile senke(QStringLiteral("/dev/null"));
    if (!senke.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        state.SkipWithError("/dev/null cannot be opened");
        return;
    }
    int meldungen = 0;
    for (auto _ : state) {
        if (!gefilterteExportSchreiben(tabelle, kopf, senke, [&meldungen](int) { ++meldungen; })) {
            state.SkipWithError("the export failed");
            break;
        }
    }
    benchmark::DoNotOptimize(meldungen);
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_GefilterterExport)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// A diagram builder with its default interval or class width over a year of traffic.
template <typename Eingabe, typename Texte, auto erstellen>
void diagrammMessen(benchmark::State &state)
{
    const int64_t n = state.range(0);
    Datentabelle tabelle;
    oeffnen(datei(n), tabelle);
    Eingabe eingabe;
    eingabe.texte = Texte::anwenden(QStringLiteral("km/h"));
    eingabe.regional = regional();
    for (auto _ : state) {
        const auto e = erstellen(tabelle, eingabe, Fortschritt{});
        benchmark::DoNotOptimize(e.tabelle.zeilen.data());
    }
    zaehlerSetzen(state, n);
}

void BM_Diagramm1(benchmark::State &state)
{
    diagrammMessen<Diagramm1Eingabe, Diagramm1Texte, &diagramm1Erstellen>(state);
}
BENCHMARK(BM_Diagramm1)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_Diagramm2(benchmark::State &state)
{
    diagrammMessen<Diagramm2Eingabe, Diagramm2Texte, &diagramm2Erstellen>(state);
}
BENCHMARK(BM_Diagramm2)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_Diagramm3(benchmark::State &state)
{
    diagrammMessen<Diagramm3Eingabe, Diagramm3Texte, &diagramm3Erstellen>(state);
}
BENCHMARK(BM_Diagramm3)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// Diagram 4 over the table's own period with the given interval.
void diagramm4Messen(benchmark::State &state, const Datentabelle &tabelle, const QString &intervall)
{
    const Zeitraum z = zeitraumDerTabelle(tabelle);
    Diagramm4Eingabe eingabe;
    eingabe.intervall = intervall;
    eingabe.startdatum = z.startdatum.value_or(QDate());
    eingabe.enddatum = z.enddatum.value_or(QDate());
    eingabe.texte = Diagramm4Texte::anwenden(QStringLiteral("km/h"));
    eingabe.regional = regional();
    size_t zeilen = 0;
    int beeps = 0;
    for (auto _ : state) {
        const Diagramm4Ergebnis e = diagramm4Erstellen(tabelle, eingabe, Fortschritt{});
        benchmark::DoNotOptimize(e.tabelle.zeilen.data());
        zeilen = e.tabelle.zeilen.size();
        beeps = e.beeps;
    }
    state.counters["rows"] = static_cast<double>(zeilen);
    state.counters["beeps"] = beeps;
    zaehlerSetzen(state, tabelle.anzahl());
}

// A year of traffic hour by hour.
void BM_Diagramm4(benchmark::State &state)
{
    Datentabelle tabelle;
    oeffnen(datei(state.range(0)), tabelle);
    diagramm4Messen(state, tabelle, QStringLiteral("01:00"));
}
BENCHMARK(BM_Diagramm4)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// A month at 00:15: 2880 rows, each with its own label.
void BM_Diagramm4Monat(benchmark::State &state)
{
    diagramm4Messen(state, monat(state.range(0)), QStringLiteral("00:15"));
}
BENCHMARK(BM_Diagramm4Monat)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_Diagramm5(benchmark::State &state)
{
    diagrammMessen<Diagramm5Eingabe, Diagramm5Texte, &diagramm5Erstellen>(state);
}
BENCHMARK(BM_Diagramm5)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

void BM_Diagramm6(benchmark::State &state)
{
    diagrammMessen<Diagramm6Eingabe, Diagramm6Texte, &diagramm6Erstellen>(state);
}
BENCHMARK(BM_Diagramm6)->Arg(1'000'000)->Arg(10'000'000)->Unit(benchmark::kMillisecond);

// The site report's figures over a year of traffic: the table, the allowed
// speed, and the whole file's records and runs for the data quality.
void BM_Standortanalyse(benchmark::State &state)
{
    const int64_t n = state.range(0);
    EntpackErgebnis e = entpacken(QByteArrayView(datei(n)));
    if (state.range(1) != 0) {
        // The second half of the year first, as after a clock set back: the
        // gaps then need the records sorted.
        std::rotate(e.datensaetze.begin(), e.datensaetze.begin() + static_cast<ptrdiff_t>(n / 2),
                    e.datensaetze.end());
    }
    for (auto _ : state) {
        const Standortanalyse a = standortAnalysieren(e.datensaetze, 50, e.datensaetze, e.laeufe);
        if (a.anzahl != n || !a.v85) {
            state.SkipWithError("the analysis is wrong");
            break;
        }
        benchmark::DoNotOptimize(a.qualitaet.luecken.data());
    }
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_Standortanalyse)
    ->ArgNames({"records", "unsorted"})
    ->Args({1'000'000, 0})
    ->Args({1'000'000, 1})
    ->Unit(benchmark::kMillisecond);

// Before and after: two periods of 1,000,000 vehicles each (the second with
// another seed and a lower limit, so its figures differ), compared plain and
// matched on the traffic mix. Target: under 100 ms.
void BM_Vergleich(benchmark::State &state)
{
    const int64_t n = state.range(0);
    GeneratorOptionen o;
    o.tage = 400;
    o.proTag = 4000;
    o.bidirektional = true;
    o.hoechstens = n;
    const std::vector<Datensatz> a = datensaetzeErzeugen(o);
    o.seed = 2;
    o.limit = 45;
    o.start = o.start.addDays(400);
    const std::vector<Datensatz> b = datensaetzeErzeugen(o);
    for (auto _ : state) {
        const Vergleich v = vergleichen(a, b, 50);
        if (v.a.anzahl != static_cast<double>(n) || !v.abgeglichen.v85.wert) {
            state.SkipWithError("the comparison is wrong");
            break;
        }
        benchmark::DoNotOptimize(v.abgeglichen.v85.intervall);
    }
    zaehlerSetzen(state, 2 * n);
}
BENCHMARK(BM_Vergleich)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The workbook of a year's 1,000,000 vehicles, both directions: statistics,
// the records, six diagram grids, weekday × hour, site and runs, written
// whole into a scratch folder. Target: under 5 s.
void BM_Arbeitsmappe(benchmark::State &state)
{
    const int64_t n = state.range(0);
    ArbeitsmappeEingabe e;
    const StatistikErgebnis s = oeffnen(datei(n), e.tabelle);
    e.statistik = {s.anzdFzge.value_or(QString()), s.vd.value_or(QString()), s.v85.value_or(QString()),
                   s.vmax.value_or(QString()), s.vred.value_or(QString()), s.vuebertretung.value_or(QString())};
    e.erlaubt = 50;
    e.regional = regional();
    e.dateiname = QStringLiteral("jahr.TVD");
    e.version = QStringLiteral("bench");
    const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("jahr.xlsx"));
    for (auto _ : state) {
        const Arbeitsmappenergebnis r = arbeitsmappeSchreiben(pfad, e);
        if (r.ausgang != Arbeitsmappenausgang::Geschrieben) {
            state.SkipWithError(("the workbook was not written: " + r.grund).toStdString().c_str());
            break;
        }
    }
    state.counters["bytes_per_record"] = static_cast<double>(QFileInfo(pfad).size()) / static_cast<double>(n);
    zaehlerSetzen(state, n);
}
BENCHMARK(BM_Arbeitsmappe)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
