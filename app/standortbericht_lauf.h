#pragma once

#include "standortbericht.h"

#include <QObject>
#include <QString>
#include <atomic>

class QThread;

namespace tvd {

// The site report written on a worker thread, so that the window stays
// responsive while a large file's report is made: each new percentage is
// signalled, and the run can be stopped between pages. The file
// is written through the safe writer: whole, or not at all.
class StandortberichtLauf : public QObject
{
    Q_OBJECT

public:
    // The PDF, or the same as one web page.
    enum class Format { Pdf, Webseite };

    StandortberichtLauf(StandortberichtEingabe eingabe, QString pfad, QObject *eltern = nullptr,
                        Format format = Format::Pdf);
    // Stops a running report and waits for its thread; the file is then left
    // as it was.
    ~StandortberichtLauf() override;

    void starten();
    void abbrechen() { m_abbrechen = true; }
    int fortschritt() const { return m_fortschritt.load(); }
    bool laeuft() const;
    const QString &pfad() const { return m_pfad; }
    // What the report is made of; the worker only reads it.
    const StandortberichtEingabe &eingabe() const { return m_eingabe; }

signals:
    // From the worker thread, once per new percentage; connect queued.
    void fortschrittGeaendert(int prozent);
    // On the thread that made the run, once the worker has ended. grund tells
    // why a report could not be written; a stopped run is not a failure of
    // the file and ends with ok false and an empty grund.
    void fertig(bool ok, const QString &grund);

private:
    StandortberichtEingabe m_eingabe;
    QString m_pfad;
    Format m_format;
    QThread *m_thread = nullptr;
    std::atomic<int> m_fortschritt{0};
    std::atomic<bool> m_abbrechen{false};
    bool m_ok = false;
    QString m_grund;
};

}  // namespace tvd
