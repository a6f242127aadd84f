/*
 * Runs one piece of work at a time on a worker thread, with progress, a cancel button and a busy
 * pointer. Hintergrundlauf wraps the thread and reports by signals; Hintergrundarbeit owns the
 * current run and calls one of its two callbacks at the end. Stopping is cooperative: a flag is
 * set, and the next progress call in the work throws Abgebrochen, which unwinds it.
 */
#include "hintergrundarbeit.h"

#include "fortschrittsanzeige.h"

#include <QApplication>
#include <QPushButton>
#include <QThread>
#include <new>

namespace tvd {

Hintergrundlauf::Hintergrundlauf(Arbeit arbeit, QObject *eltern) : QObject(eltern), m_arbeit(std::move(arbeit)) {}

// Blocks until the work reports progress or ends. Without the wait the worker would go on using
// members already destroyed.
Hintergrundlauf::~Hintergrundlauf()
{
    if (m_thread) {
        m_abbrechen = true;
        m_thread->wait();
        delete m_thread;
    }
}

void Hintergrundlauf::starten()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        const Fortschritt fortschritt = [this](int p) {
            // Relaxed order is enough: the flag guards no other data.
            if (m_abbrechen.load(std::memory_order_relaxed))
                throw Abgebrochen{};
            // Sends changes only: after 40, the calls 41, 41, 42 emit two signals.
            if (m_prozent.exchange(p, std::memory_order_relaxed) != p)
                emit fortschrittGeaendert(p);
        };
        try {
            // Catches a stop that came before the work's first progress call.
            if (m_abbrechen)
                throw Abgebrochen{};
            m_arbeit(fortschritt);
            m_ende = Ende::Fertig;
        } catch (const Abgebrochen &) {
            m_ende = Ende::Abgebrochen;
        } catch (const std::bad_alloc &) {
            m_ende = Ende::KeinSpeicher;
        }
    });
    // Queued to this object's thread: m_ende is read after the worker wrote it.
    // Abbrechen pressed before then discards what the work made, even where
    // the worker was already done.
    connect(m_thread, &QThread::finished, this,
            [this] { emit fertig(m_abbrechen && m_ende == Ende::Fertig ? Ende::Abgebrochen : m_ende); });
    m_thread->start();
}

void Hintergrundlauf::warten()
{
    if (m_thread)
        m_thread->wait();
}

Hintergrundarbeit::Hintergrundarbeit(Fortschrittsanzeige &anzeige, QPushButton *abbrechenKnopf, QObject *eltern)
    : QObject(eltern), m_anzeige(anzeige), m_knopf(abbrechenKnopf)
{
    m_knopf->hide();
    connect(m_knopf, &QPushButton::clicked, this, &Hintergrundarbeit::abbrechen);
}

Hintergrundarbeit::~Hintergrundarbeit()
{
    if (m_lauf) {
        // Neither callback runs here: the run is deleted, and its queued end with it.
        Hintergrundlauf *lauf = std::exchange(m_lauf, nullptr);
        delete lauf;
        QApplication::restoreOverrideCursor();
    }
}

void Hintergrundarbeit::starten(const QString &text, Hintergrundlauf::Arbeit arbeit, std::function<void()> uebergabe,
                                std::function<void()> abgebrochen)
{
    if (m_lauf) {
        // The older work ends here and now; its queued end goes with it.
        Hintergrundlauf *alt = std::exchange(m_lauf, nullptr);
        alt->abbrechen();
        alt->warten();
        anzeigeBeenden(alt);
        delete alt;
        // The older work counts as stopped even if its worker had finished: its uebergabe is
        // dropped.
        if (const std::function<void()> a = std::exchange(m_abgebrochen, {}))
            a();
        m_uebergabe = {};
    }
    auto *lauf = new Hintergrundlauf(std::move(arbeit), this);
    m_lauf = lauf;
    m_uebergabe = std::move(uebergabe);
    m_abgebrochen = std::move(abgebrochen);
    // Both connections live as long as the run: a deleted run leaves no late
    // progress or end behind.
    connect(lauf, &Hintergrundlauf::fortschrittGeaendert, lauf, [this, lauf](int p) { m_anzeige.setzen(lauf, p); });
    connect(lauf, &Hintergrundlauf::fertig, lauf, [this, lauf](Hintergrundlauf::Ende ende) { beendet(lauf, ende); });
    // The busy pointer, not the hourglass: the window goes on taking clicks,
    // Abbrechen among them.
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // The override pointer set above is on a stack, so each start needs exactly one restore, in
    // anzeigeBeenden() or the destructor.
    m_anzeige.beginnen(lauf, text);
    m_knopf->setEnabled(true);
    m_knopf->show();
    melden(true);
    // Last, when callbacks, connections and display are ready for its signals.
    lauf->starten();
}

// Only asks for the stop; the display stays until beendet() hears from the worker.
void Hintergrundarbeit::abbrechen()
{
    if (m_lauf) {
        m_lauf->abbrechen();
        m_knopf->setEnabled(false);
    }
}

void Hintergrundarbeit::anzeigeBeenden(Hintergrundlauf *lauf)
{
    m_anzeige.beenden(lauf);
    m_knopf->hide();
    QApplication::restoreOverrideCursor();
}

void Hintergrundarbeit::beendet(Hintergrundlauf *lauf, Hintergrundlauf::Ende ende)
{
    if (lauf != m_lauf)
        return;
    // Cleared, like the callbacks below, before any callback is called, so that a callback can
    // start new work.
    m_lauf = nullptr;
    anzeigeBeenden(lauf);
    // Not deleted directly, since this call comes from the run's own signal.
    lauf->deleteLater();
    const std::function<void()> uebergabe = std::exchange(m_uebergabe, {});
    const std::function<void()> abgebrochen = std::exchange(m_abgebrochen, {});
    if (ende == Hintergrundlauf::Ende::Fertig) {
        if (uebergabe)
            uebergabe();
    } else {
        if (abgebrochen)
            abgebrochen();
        if (ende == Hintergrundlauf::Ende::KeinSpeicher)
            emit speicherFehlt();
    }
    // A callback that started new work has set m_lauf again, and the state stays busy.
    if (!m_lauf)
        melden(false);
}

void Hintergrundarbeit::melden(bool ja)
{
    // Work replaced by other work thus sends no second beschaeftigt(true).
    if (ja != m_gemeldet) {
        m_gemeldet = ja;
        emit beschaeftigt(ja);
    }
}

}  // namespace tvd
