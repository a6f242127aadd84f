/*
 * Runs pieces of library work one at a time, each on a new background worker, and returns to the
 * owner's thread for the handover. auftrag starts naechster when nothing is going on; after that
 * the handler of each finished worker calls naechster again until the queue is empty. m_lauf
 * identifies the current worker, m_uebergibt covers the time in which handlers run, and
 * m_generation separates results for an earlier target from current ones.
 */
#include "archivsteuerung.h"

#include "archiv.h"

#include <memory>

namespace tvd {

Archivsteuerung::Archivsteuerung(QObject *eltern) : QObject(eltern) {}

Archivsteuerung::~Archivsteuerung()
{
    m_warteschlange.clear();
    // m_lauf is already null when the delete begins, so a fertig arriving during it fails the
    // comparison with lauf and hands nothing over.
    delete std::exchange(m_lauf, nullptr);
}

void Archivsteuerung::setZiel(const QString &ziel, const QString &passwort)
{
    m_ziel = ziel;
    m_passwort = passwort;
    m_warteschlange.clear();
    // What still runs on the old library hands nothing over.
    ++m_generation;
}

void Archivsteuerung::auftrag(const QString &text, Arbeit arbeit, Uebergabe uebergabe, const QString &art)
{
    // Pieces with an empty art never displace each other. The running piece has already left the
    // queue and is not affected.
    if (!art.isEmpty())
        std::erase_if(m_warteschlange, [&art](const Auftrag &a) { return a.art == art; });
    m_warteschlange.push_back({text, std::move(arbeit), std::move(uebergabe), art});
    // During a handover m_lauf is already null, so m_uebergibt is tested too; the new piece then
    // waits for the naechster at the end of the handler.
    if (!m_lauf && !m_uebergibt) {
        emit beschaeftigtGeaendert(true);
        naechster();
    }
}

void Archivsteuerung::abbrechen()
{
    if (m_lauf)
        m_lauf->abbrechen();
}

void Archivsteuerung::naechster()
{
    if (m_warteschlange.empty()) {
        emit beschaeftigtGeaendert(false);
        return;
    }
    Auftrag a = std::move(m_warteschlange.front());
    m_warteschlange.pop_front();
    // What the worker reports back, read on this thread once it has ended.
    auto oeffnungsfehler = std::make_shared<QString>();
    auto offen = std::make_shared<bool>(false);
    // Target and password are captured as copies, so a later setZiel does not change them under
    // the running worker.
    m_lauf = new Hintergrundlauf(
        [ziel = m_ziel, passwort = m_passwort, arbeit = std::move(a.arbeit), oeffnungsfehler,
         offen](const Fortschritt &fortschritt) {
            QString fehler;
            // A text in oeffnungsfehler is also the sign that opening failed, hence the "?" for an
            // empty message.
            const std::unique_ptr<Archiv> archiv = Archiv::oeffnen(ziel, fehler, passwort);
            if (!archiv) {
                *oeffnungsfehler = fehler.isEmpty() ? QStringLiteral("?") : fehler;
                return;
            }
            *offen = true;
            arbeit(*archiv, fortschritt);
        },
        this);
    Hintergrundlauf *lauf = m_lauf;
    const QString text = a.text;
    if (!text.isEmpty()) {
        connect(lauf, &Hintergrundlauf::fortschrittGeaendert, this,
                [this, lauf, text](int p) {
                    if (lauf == m_lauf)
                        emit fortschritt(text, p);
                });
        emit fortschritt(text, 0);
    }
    connect(lauf, &Hintergrundlauf::fertig, this,
            [this, lauf, uebergabe = std::move(a.uebergabe), oeffnungsfehler, offen,
             generation = m_generation](Hintergrundlauf::Ende ende) {
                if (lauf != m_lauf)
                    return;
                m_lauf = nullptr;
                // The worker is the sender of the signal being handled, so it must not be deleted
                // directly here.
                lauf->deleteLater();
                // Whatever the handlers queue runs after them, in turn; a
                // question they ask must not start a second worker meanwhile.
                m_uebergibt = true;
                if (generation != m_generation) {
                    // Another library was chosen meanwhile.
                } else if (!oeffnungsfehler->isEmpty()) {
                    m_warteschlange.clear();
                    emit nichtGeoeffnet(*oeffnungsfehler);
                } else {
                    if (*offen)
                        emit geoeffnet();
                    if (ende == Hintergrundlauf::Ende::KeinSpeicher)
                        emit speicherFehlt();
                    // Stopped before the library was open, nothing was done.
                    if (uebergabe && *offen)
                        uebergabe(ende == Hintergrundlauf::Ende::Fertig);
                }
                m_uebergibt = false;
                naechster();
            });
    lauf->starten();
}

}  // namespace tvd
