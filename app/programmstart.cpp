#include "programmstart.h"

#include "frm_about.h"
#include "frm_splash.h"
#include "optionen.h"
#include "sprache.h"
#include "startfenster.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace tvd {

namespace {

// Centred on the free area of its screen (without panels and docks). A window
// larger than that area keeps its top left corner, and so its title bar, on
// the screen.
void zentrieren(QWidget &fenster)
{
    const QScreen *bildschirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect frei = bildschirm->availableGeometry();
    const QSize groesse = fenster.frameGeometry().size();
    fenster.move(std::max(frei.left(), frei.left() + (frei.width() - groesse.width()) / 2),
                 std::max(frei.top(), frei.top() + (frei.height() - groesse.height()) / 2));
}

}  // namespace

Programmstart::Programmstart(Interaktion &interaktion, Einstellungsorte orte, Regional regional, QObject *eltern)
    : QObject(eltern), m_interaktion(interaktion), m_orte(std::move(orte)), m_regional(std::move(regional))
{
    m_spaeter.setSingleShot(true);
    m_spaeter.setInterval(200);
    connect(&m_spaeter, &QTimer::timeout, this, &Programmstart::wartendeOeffnen);
}

Programmstart::~Programmstart()
{
    delete m_fenster;
}

Optionen *Programmstart::optionen() const
{
    return m_optionen;
}

void Programmstart::starten()
{
    const QString lesepfad = m_orte.lesepfad();
    bool unlesbar = false;
    const std::optional<Einstellungen> e = einstellungenLaden(lesepfad, &unlesbar);
    if (!ersterStart(e))
        spracheInstallieren(e->sprache);
    // A file beside the program that could not be read is left as it is; the
    // settings of this run go to the user's folder instead.
    const bool programmdateiMeiden = unlesbar && lesepfad == QDir(m_orte.programmordner).filePath(QStringLiteral("tvd.ini"));
    m_fenster = new Startfenster(m_interaktion, m_orte.schreibpfad(&beschreibbar, programmdateiMeiden), m_regional);
    m_fenster->setAttribute(Qt::WA_DeleteOnClose, false);
    connect(m_fenster, &Startfenster::optionenGewuenscht, this, [this] { optionenOeffnen(false); });
    connect(m_fenster, &Startfenster::infoGewuenscht, this, &Programmstart::infoZeigen);

    if (ersterStart(e)) {
        // First start: the options dialog finishes the start-up. A file that
        // only lacks its language keeps everything else it holds.
        m_ohneSprache = e;
        if (e)
            m_fenster->einstellungenUebernehmen(*e);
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
        zentrieren(*m_fenster);
        m_fenster->platzNehmen();
        m_fenster->show();
        m_fenster->setEnabled(true);
        if (m_splash)
            m_splash->close();
        m_gestartet = true;
        wartendeOeffnen();
        emit gestartet();
    });
    m_splash->zeigenFuer(ms);
}

void Programmstart::optionenOeffnen(bool ersterStart)
{
    const Einstellungen &e = m_fenster->basisEinstellungen();
    m_optionen = new Optionen(ersterStart ? QString() : e.sprache, ersterStart ? QString() : e.einheit);
    if (ersterStart)
        m_optionen->ersterStartVorbelegen(m_ohneSprache ? m_ohneSprache->einheit : QStringLiteral("km/h"));
    connect(m_optionen, &QDialog::accepted, this, [this, ersterStart] { optionenBestaetigt(ersterStart); });
    connect(m_optionen, &QDialog::rejected, this, [this, ersterStart] { optionenVerworfen(ersterStart); });
    connect(m_optionen, &QDialog::finished, m_optionen, &QObject::deleteLater);
    // Only the main window waits for the dialog: it disables itself. The
    // diagram and transfer windows stay in use, so the dialog is not modal;
    // it is kept above the main window instead.
    m_optionen->setWindowModality(Qt::NonModal);
    if (QWindow *haupt = m_fenster->windowHandle()) {
        m_optionen->winId();
        m_optionen->windowHandle()->setTransientParent(haupt);
    }
    m_optionen->show();
}

void Programmstart::optionenBestaetigt(bool ersterStart)
{
    m_fenster->setSpracheUndEinheit(m_optionen->gewaehlteSprache(), m_optionen->gewaehlteEinheit());
    m_fenster->INIspeichern();
    spracheInstallieren(m_optionen->gewaehlteSprache());
    if (ersterStart) {
        if (!m_ohneSprache)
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
        m_fenster->setSpracheUndEinheit(QStringLiteral("DE"),
                                        m_ohneSprache ? m_ohneSprache->einheit : QStringLiteral("km/h"));
        spracheInstallieren(QStringLiteral("DE"));
        if (!m_ohneSprache)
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

void Programmstart::dateiOeffnen(const QString &pfad)
{
    m_wartend = pfad;
    wartendeOeffnen();
}

void Programmstart::uebernehmen(const QStringList &dateien)
{
    if (!dateien.isEmpty())
        dateiOeffnen(dateien.last());
    nachVorn();
}

void Programmstart::wartendeOeffnen()
{
    if (!m_gestartet || m_wartend.isEmpty())
        return;
    // A load now would stop the window's own work, or hand its result over
    // under a dialog that still waits for an answer about the old table;
    // the menu's Öffnen cannot be reached then either.
    if (m_fenster->beschaeftigt() || QApplication::activeModalWidget()) {
        m_spaeter.start();
        return;
    }
    m_fenster->dateiLaden(std::exchange(m_wartend, QString()));
}

void Programmstart::nachVorn()
{
    QWidget *vorn = m_fenster && m_fenster->isVisible() ? static_cast<QWidget *>(m_fenster) : m_optionen.data();
    if (QWidget *dialog = QApplication::activeModalWidget())
        vorn = dialog;
    if (!vorn)
        return;
    if (vorn->isMinimized())
        vorn->setWindowState(vorn->windowState() & ~Qt::WindowMinimized);
    vorn->raise();
    vorn->activateWindow();
}

}  // namespace tvd
