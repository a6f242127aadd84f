#pragma once

#include "entpacken.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>

class QPushButton;
class QThread;

namespace tvd {

class Fortschrittsanzeige;

// Thrown by a run's progress report once the run is to stop: the work on the
// worker unwinds at its next report. The work changes only its own snapshot,
// so nothing the window shows is left half changed.
struct Abgebrochen {};

// One piece of the main window's work on a worker thread: the work reports
// its progress through the callback it is given, which also ends it when the
// run is stopped.
class Hintergrundlauf : public QObject
{
    Q_OBJECT

public:
    using Arbeit = std::function<void(const Fortschritt &fortschritt)>;
    // KeinSpeicher: the work needed more memory than there was.
    enum class Ende { Fertig, Abgebrochen, KeinSpeicher };

    explicit Hintergrundlauf(Arbeit arbeit, QObject *eltern = nullptr);
    // Stops a running worker and waits for it.
    ~Hintergrundlauf() override;

    void starten();
    void abbrechen() { m_abbrechen = true; }
    // Blocks until the worker has ended; fertig still comes through the
    // event loop.
    void warten();

signals:
    // From the worker, once per new percentage; connect queued.
    void fortschrittGeaendert(int prozent);
    // On the thread that made the run, once the worker has ended.
    void fertig(Ende ende);

private:
    Arbeit m_arbeit;
    QThread *m_thread = nullptr;
    std::atomic<int> m_prozent{-1};
    std::atomic<bool> m_abbrechen{false};
    Ende m_ende = Ende::Fertig;
};

// The main window's work off its thread, one piece at a time, under the
// window's progress display and its Abbrechen button. What the work makes is
// handed over whole on the window's thread; stopped work hands over nothing.
class Hintergrundarbeit : public QObject
{
    Q_OBJECT

public:
    Hintergrundarbeit(Fortschrittsanzeige &anzeige, QPushButton *abbrechenKnopf, QObject *eltern = nullptr);
    // Stops the running work and waits for it; nothing is handed over.
    ~Hintergrundarbeit() override;

    // Runs arbeit on a worker, showing text in the progress display. Then, on
    // the window's thread: uebergabe when the work ran to its end, otherwise
    // abgebrochen (stopped by Abbrechen, by newer work or for lack of memory).
    // uebergabe may start the next piece. Work started while other work runs
    // stops that first.
    void starten(const QString &text, Hintergrundlauf::Arbeit arbeit, std::function<void()> uebergabe,
                 std::function<void()> abgebrochen = {});
    bool laeuft() const { return m_lauf != nullptr; }
    // Stops the running work; its end comes through the event loop.
    void abbrechen();

signals:
    // True when work begins while none ran, false once no work is left.
    void beschaeftigt(bool ja);
    // Work was given up for lack of memory.
    void speicherFehlt();

private:
    void beendet(Hintergrundlauf *lauf, Hintergrundlauf::Ende ende);
    void anzeigeBeenden(Hintergrundlauf *lauf);
    void melden(bool ja);

    Fortschrittsanzeige &m_anzeige;
    QPushButton *m_knopf;
    Hintergrundlauf *m_lauf = nullptr;
    std::function<void()> m_uebergabe;
    std::function<void()> m_abgebrochen;
    bool m_gemeldet = false;
};

}  // namespace tvd
