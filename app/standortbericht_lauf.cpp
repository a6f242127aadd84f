/*
 * Runs one site report on a thread of its own and returns the outcome to the thread that owns the
 * object. The worker writes through sicherSchreiben() and leaves its result in m_ok and m_grund,
 * which the finished handler turns into fertig. An object serves for one run: m_thread is not
 * cleared until destruction, so a second starten() does nothing.
 */
#include "standortbericht_lauf.h"

#include "pruefsumme.h"
#include "sicher_schreiben.h"
#include "standortbericht_html.h"

#include <QThread>

namespace tvd {

StandortberichtLauf::StandortberichtLauf(StandortberichtEingabe eingabe, QString pfad, QObject *eltern,
                                         Format format)
    : QObject(eltern), m_eingabe(std::move(eingabe)), m_pfad(std::move(pfad)), m_format(format)
{
}

StandortberichtLauf::~StandortberichtLauf()
{
    // The flag is set before wait(); without it the wait would last until the whole report is
    // drawn.
    if (m_thread) {
        m_abbrechen = true;
        m_thread->wait();
        delete m_thread;
    }
}

bool StandortberichtLauf::laeuft() const
{
    return m_thread && !m_thread->isFinished();
}

void StandortberichtLauf::starten()
{
    if (m_thread)
        return;
    m_thread = QThread::create([this] {
        // The data file's checksum for the footers, read here: a large file
        // takes a while.
        if (m_eingabe.sha256.isEmpty() && !m_eingabe.dateiname.isEmpty())
            m_eingabe.sha256 = dateiSha256(m_eingabe.dateiname);
        QString grund;
        const bool ok = sicherSchreiben(
            m_pfad,
            [this](QIODevice &ziel) {
                const auto melden = [this](int p) {
                    // exchange() returns the previous value, so the reports 0, 1, 1, 2 signal 1
                    // and 2.
                    if (m_fortschritt.exchange(p) != p)
                        emit fortschrittGeaendert(p);
                };
                return m_format == Format::Webseite ? standortberichtHtmlSchreiben(ziel, m_eingabe, melden, &m_abbrechen)
                                                    : standortberichtSchreiben(ziel, m_eingabe, melden, &m_abbrechen);
            },
            &grund);
        m_ok = ok;
        m_grund = grund;
    });
    // Queued to this object's thread: m_ok and m_grund are read after the
    // worker wrote them.
    connect(m_thread, &QThread::finished, this, [this] {
        const bool gestoppt = m_abbrechen.load();
        emit fertig(m_ok && !gestoppt, gestoppt ? QString() : m_grund);
    });
    m_thread->start();
}

}  // namespace tvd
