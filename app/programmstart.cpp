#include "programmstart.h"

#include "frm_about.h"
#include "frm_splash.h"
#include "optionen.h"
#include "sprache.h"
#include "startfenster.h"

namespace tvd {

Programmstart::Programmstart(Interaktion &interaktion, Einstellungsorte orte, Regional regional, QObject *eltern)
    : QObject(eltern), m_interaktion(interaktion), m_orte(std::move(orte)), m_regional(std::move(regional))
{
}

Programmstart::~Programmstart()
{
    delete m_fenster;
}

Optionen *Programmstart::optionen() const
{
    return m_optionen;
}

FrmSplash *Programmstart::splash() const
{
    return m_splash;
}

FrmAbout *Programmstart::about() const
{
    return m_about;
}

void Programmstart::starten()
{
    const std::optional<Einstellungen> e = einstellungenLaden(m_orte.lesepfad());
    if (e)
        spracheInstallieren(e->sprache);
    m_fenster = new Startfenster(m_interaktion, m_orte.schreibpfad(), m_regional);
    m_fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(m_fenster, &Startfenster::optionenGewuenscht, this, [this] { optionenOeffnen(false); });
    connect(m_fenster, &Startfenster::infoGewuenscht, this, &Programmstart::infoZeigen);

    if (!e) {
        // First start: the options dialog finishes the start-up.
        m_fenster->setEnabled(false);
        optionenOeffnen(true);
        return;
    }
    m_fenster->einstellungenUebernehmen(*e);
    splashZeigen(e->sprache, splashMs);
}

void Programmstart::splashZeigen(const QString &sprache, int ms)
{
    m_splash = new FrmSplash;
    m_splash->setAttribute(Qt::WA_DeleteOnClose);
    m_splash->Sprache_Splash(sprache);
    connect(m_splash, &FrmSplash::abgelaufen, this, [this] {
        m_fenster->show();
        m_fenster->setEnabled(true);
        if (m_splash)
            m_splash->close();
        emit gestartet();
    });
    m_splash->zeigenFuer(ms);
}

void Programmstart::optionenOeffnen(bool ersterStart)
{
    const Einstellungen &e = m_fenster->basisEinstellungen();
    m_optionen = new Optionen(ersterStart ? QString() : e.sprache, ersterStart ? QString() : e.einheit);
    if (ersterStart)
        m_optionen->ersterStartVorbelegen();
    connect(m_optionen, &QDialog::accepted, this, [this, ersterStart] { optionenBestaetigt(ersterStart); });
    connect(m_optionen, &QDialog::rejected, this, [this, ersterStart] { optionenVerworfen(ersterStart); });
    connect(m_optionen, &QDialog::finished, m_optionen, &QObject::deleteLater);
    m_optionen->open();
}

void Programmstart::optionenBestaetigt(bool ersterStart)
{
    m_fenster->setzeSpracheUndEinheit(m_optionen->gewaehlteSprache(), m_optionen->gewaehlteEinheit());
    m_fenster->INIspeichern();
    spracheInstallieren(m_optionen->gewaehlteSprache());
    if (ersterStart) {
        m_fenster->zuletztVerbergen();
        splashZeigen(m_optionen->gewaehlteSprache(), ersterStartSplashMs);
    }
    m_fenster->Sprache_Startfenster();
    if (!ersterStart)
        m_fenster->setEnabled(true);
}

void Programmstart::optionenVerworfen(bool ersterStart)
{
    if (ersterStart) {
        // German and km/h; the file is written when the main window closes.
        m_fenster->setzeSpracheUndEinheit(QStringLiteral("DE"), QStringLiteral("km/h"));
        spracheInstallieren(QStringLiteral("DE"));
        m_fenster->zuletztVerbergen();
        splashZeigen(QStringLiteral("DE"), ersterStartSplashMs);
        m_fenster->Sprache_Startfenster();
        return;
    }
    m_fenster->setEnabled(true);
}

void Programmstart::infoZeigen()
{
    if (!m_about) {
        m_about = new FrmAbout;
        m_about->setAttribute(Qt::WA_DeleteOnClose);
        m_about->Sprache_Info(m_fenster->basisEinstellungen().sprache);
    }
    m_about->show();
    m_about->raise();
}

}  // namespace tvd
