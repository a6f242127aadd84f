#pragma once

#include "einstellungen.h"
#include "regional.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

namespace tvd {

class FrmAbout;
class FrmSplash;
class Interaktion;
class Optionen;
class Startfenster;

// The start-up: reads the settings, creates the main window hidden, shows the
// splash window and then the main window; without settings the options dialog
// comes first and finishes the start-up. Then it opens the file of the command
// line, and later those that further starts hand over. Also answers the main
// window's menu items for the options dialog and the about box.
class Programmstart : public QObject
{
    Q_OBJECT

public:
    Programmstart(Interaktion &interaktion, Einstellungsorte orte, Regional regional = Regional(),
                  QObject *eltern = nullptr);
    ~Programmstart() override;

    // Splash durations; tests make them short.
    int splashMs = 2000;
    int ersterStartSplashMs = 1250;

    void starten();

    Startfenster *startfenster() const { return m_fenster; }
    Optionen *optionen() const;

    // Opens the file as the main window loads any (table, statistics and
    // its message, or the message of a bad file): once the start-up is over
    // and the window is free, that is no work of its own runs and no dialog
    // waits for an answer. A later file replaces one still waiting.
    void dateiOeffnen(const QString &pfad);
    // The files of a later start of the program: the last one is opened,
    // and the main window comes to the front.
    void uebernehmen(const QStringList &dateien);
    // The main window in front, or what it waits for: the options dialog of
    // a first start, a dialog that waits for an answer.
    void nachVorn();

signals:
    // The main window is shown and enabled: the start-up is over.
    void gestartet();

private:
    void splashZeigen(const QString &sprache, int ms);
    void optionenOeffnen(bool ersterStart);
    void optionenBestaetigt(bool ersterStart);
    void optionenVerworfen(bool ersterStart);
    void infoZeigen();
    void wartendeOeffnen();

    Interaktion &m_interaktion;
    Einstellungsorte m_orte;
    Regional m_regional;
    Startfenster *m_fenster = nullptr;
    // At a first start: what a file without a language held besides.
    std::optional<Einstellungen> m_ohneSprache;
    QPointer<Optionen> m_optionen;
    QPointer<FrmSplash> m_splash;
    QPointer<FrmAbout> m_about;
    bool m_gestartet = false;
    QString m_wartend;
    // Looks again while the window is busy or a dialog is open; a dialog
    // does not tell when it closes.
    QTimer m_spaeter;
};

}  // namespace tvd
