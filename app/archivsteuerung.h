#pragma once

#include "entpacken.h"
#include "hintergrundarbeit.h"

#include <QObject>
#include <QString>
#include <deque>
#include <functional>

namespace tvd {

class Archiv;

// The Archiv window's work on its library, off the window's thread. A
// library connection belongs to the thread that opened it, so every piece
// of work opens the library on its worker, does its reads or changes there
// and closes it again; the pieces run one after the other in the order
// given, so a list read after a change sees it.
class Archivsteuerung : public QObject
{
    Q_OBJECT

public:
    using Arbeit = std::function<void(Archiv &archiv, const Fortschritt &fortschritt)>;
    // vollstaendig: the work ran to its end; false after Abbrechen (what a
    // change had done by then stays done) or for lack of memory.
    using Uebergabe = std::function<void(bool vollstaendig)>;

    explicit Archivsteuerung(QObject *eltern = nullptr);
    // Stops the running piece and waits for it; nothing more is handed over.
    ~Archivsteuerung() override;

    // The library the next pieces open: a SQLite file or a libpq connection
    // string, and a password for this run only. Queued work is dropped.
    void setZiel(const QString &ziel, const QString &passwort = QString());
    const QString &ziel() const { return m_ziel; }

    // Runs arbeit on a worker, then uebergabe on this thread. text names
    // work whose progress is shown; empty for quick reads. Work of the same
    // art that still waits is replaced, so that typing into the search box
    // queues one read, not one per key.
    void auftrag(const QString &text, Arbeit arbeit, Uebergabe uebergabe, const QString &art = QString());
    bool beschaeftigt() const { return m_lauf != nullptr; }
    // Asks the running piece to stop at its next progress report.
    void abbrechen();

signals:
    // A piece with a text begins (prozent 0) or reports its progress.
    void fortschritt(const QString &text, int prozent);
    // True when work begins while none ran, false once none is left.
    void beschaeftigtGeaendert(bool ja);
    // The library could not be opened; the message is the library's. The
    // work waiting behind is dropped.
    void nichtGeoeffnet(const QString &fehler);
    // The last piece opened the library.
    void geoeffnet();
    void speicherFehlt();

private:
    struct Auftrag {
        QString text;
        Arbeit arbeit;
        Uebergabe uebergabe;
        QString art;
    };
    void naechster();

    QString m_ziel;
    QString m_passwort;
    std::deque<Auftrag> m_warteschlange;
    Hintergrundlauf *m_lauf = nullptr;
    bool m_uebergibt = false;
    int m_generation = 0;
};

}  // namespace tvd
