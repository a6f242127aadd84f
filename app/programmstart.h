#pragma once

#include "einstellungen.h"
#include "regional.h"

#include <QObject>
#include <QPointer>

namespace tvd {

class FrmAbout;
class FrmSplash;
class Interaktion;
class Optionen;
class Startfenster;

// The start-up: reads the settings, creates the main window hidden, shows the
// splash window and then the main window; without settings the options dialog
// comes first and finishes the start-up. Also answers the main window's menu
// items for the options dialog and the about box.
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

signals:
    // The main window is shown and enabled: the start-up is over.
    void gestartet();

private:
    void splashZeigen(const QString &sprache, int ms);
    void optionenOeffnen(bool ersterStart);
    void optionenBestaetigt(bool ersterStart);
    void optionenVerworfen(bool ersterStart);
    void infoZeigen();

    Interaktion &m_interaktion;
    Einstellungsorte m_orte;
    Regional m_regional;
    Startfenster *m_fenster = nullptr;
    // At a first start: what a file without a language held besides.
    std::optional<Einstellungen> m_ohneSprache;
    QPointer<Optionen> m_optionen;
    QPointer<FrmSplash> m_splash;
    QPointer<FrmAbout> m_about;
};

}  // namespace tvd
