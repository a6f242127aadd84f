/*
 * Runs the workbook command: it loads and filters the data file, copies the evaluation's table,
 * runs, statistics and settings into one input record and has the workbook written to the second
 * position of the command line. While the write runs, three termination signals are turned into a
 * flag whose address the writer receives. The write's outcome then decides the exit code and the
 * message on standard error.
 */
#include "befehl.h"

#include "arbeitsmappe.h"

#include <atomic>
#include <csignal>
#include <iterator>

namespace tvd {

namespace {

std::atomic<bool> g_angehalten{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void anhalten(int)
{
    // A handler may touch very little, so it just sets the flag; the process carries on until the
    // writer reacts to it.
    g_angehalten = true;
}

// Ctrl+C, SIGTERM and SIGHUP stop the write as the window's Abbrechen does:
// the working file goes and the target stays as it was, where the default
// action would leave the working file behind. The previous handlers return
// afterwards.
class SignaleHalten
{
public:
    SignaleHalten()
    {
        // Cleared before the handlers go in: a flag left set by an earlier write would otherwise
        // stop this one at its start.
        g_angehalten = false;
        struct sigaction sa = {};
        sa.sa_handler = anhalten;
        sigemptyset(&sa.sa_mask);
        for (size_t i = 0; i < std::size(kSignale); ++i)
            sigaction(kSignale[i], &sa, &m_vorher[i]);
    }
    ~SignaleHalten()
    {
        // Slot i holds what kSignale[i] had before, so both loops must walk the same array in the
        // same order.
        for (size_t i = 0; i < std::size(kSignale); ++i)
            sigaction(kSignale[i], &m_vorher[i], nullptr);
    }
    // A copy would put the previous handlers back a second time, possibly while the original is
    // still meant to hold the signals.
    SignaleHalten(const SignaleHalten &) = delete;
    SignaleHalten &operator=(const SignaleHalten &) = delete;

private:
    static constexpr int kSignale[] = {SIGINT, SIGTERM, SIGHUP};
    struct sigaction m_vorher[std::size(kSignale)] = {};
};

}  // namespace

int arbeitsmappeLauf(Sitzung &s, Ausgabe &o)
{
    QByteArray &fehler = o.fehler;
    const QString pfad = s.a.position(1);
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    // As for the site report: with no records there is nothing to show.
    if (s.auswertung.tabelle().istLeer()) {
        fehler += "tvd-cli: no records for a workbook, nothing written\n";
        return kOk;
    }
    ArbeitsmappeEingabe e;
    e.tabelle = s.auswertung.tabelle();
    e.laeufe = s.auswertung.laeufe();
    e.statistik = s.auswertung.statistik();
    e.prozent = s.auswertung.x();
    // Without an allowed speed the input gets 0.
    e.erlaubt = s.auswertung.erlaubt().value_or(0);
    e.einheit = s.einheit;
    e.regional = s.regional;
    const FilterWerte &w = s.auswertung.filterwerte();
    e.startdatum = w.startdatum;
    e.enddatum = w.enddatum;
    const Standortquelle quelle = standortquelle(s, standortangabenAusOptionen(s.a));
    e.filter = quelle.filter;
    e.dateiname = quelle.datei;
    e.sha256 = quelle.sha256;
    e.version = quelle.version;
    // The site details go in as soon as one site option is given; with none of them e.standort
    // keeps its default.
    for (const Option &option : standortOptionen()) {
        if (s.a.werte.contains(QLatin1String(option.name)))
            e.standort = quelle.standort;
    }
    Arbeitsmappenergebnis r;
    {
        // The inner block ends the guard right after the write, so the earlier handlers are back
        // before the result is reported.
        SignaleHalten signale;
        r = arbeitsmappeSchreiben(pfad, e, {}, &g_angehalten);
    }
    switch (r.ausgang) {
    case Arbeitsmappenausgang::Geschrieben:
        return kOk;
    case Arbeitsmappenausgang::Abgebrochen:
        fehler += lokal(QStringLiteral("tvd-cli: %1 not written: stopped, the file is left as it was\n").arg(pfad));
        return kNichtLesbar;
    case Arbeitsmappenausgang::Fehlgeschlagen:
        break;
    }
    fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(pfad, r.grund));
    return kNichtLesbar;
}

}  // namespace tvd
