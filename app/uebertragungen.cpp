/*
 * Builds each of the two download windows when it is first asked for and afterwards brings the
 * existing one to the front. Their signals are passed on as this object's own. The QPointer
 * members turn null when a window is destroyed, so the next request builds a new one.
 */
#include "uebertragungen.h"

#include "qt_schnittstelle.h"

namespace tvd {

namespace {

void nachVorn(QWidget *w)
{
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace

Uebertragungen::Uebertragungen(Interaktion &interaktion, Ordnerablage letzterOrdner, Platzgeber platzGeben,
                               QObject *eltern)
    : QObject(eltern),
      m_interaktion(interaktion),
      m_letzterOrdner(std::move(letzterOrdner)),
      m_platzGeben(std::move(platzGeben))
{
}

Uebertragungen::~Uebertragungen()
{
    // Deleting null does nothing, so a window that was not opened or is already gone needs no
    // check.
    delete m_due.data();
    delete m_bt.data();
}

std::unique_ptr<SerielleSchnittstelle> Uebertragungen::port() const
{
    // Asked once per new window; a factory set later does not reach a window that already exists.
    if (m_portFabrik)
        return m_portFabrik();
    return std::make_unique<QtSchnittstelle>();
}

void Uebertragungen::rs232Zeigen()
{
    if (!m_due) {
        m_due = new DUe(m_interaktion, port(), m_letzterOrdner);
        m_due->Sprache_DUE();
        connect(m_due, &DUe::uebernehmen, this, &Uebertragungen::uebernehmen);
        connect(m_due, &DUe::imArchivAblegen, this, &Uebertragungen::imArchivAblegen);
        if (m_platzGeben)
            m_platzGeben(*m_due);
    }
    nachVorn(m_due);
}

void Uebertragungen::btZeigen(const QString &einheit, const Regional &regional)
{
    if (!m_bt) {
        m_bt = new BT(m_interaktion, port(), m_letzterOrdner, einheit, regional);
        connect(m_bt, &BT::uebernehmen, this, &Uebertragungen::uebernehmen);
        connect(m_bt, &BT::imArchivAblegen, this, &Uebertragungen::imArchivAblegen);
        m_bt->setVorgaben(m_btVorgaben);
        // Kept here so the values outlast the window and reach its successor through
        // setVorgaben().
        connect(m_bt, &BT::vorgabenGesendet, this,
                [this](const BluetoothVorgaben &v) { m_btVorgaben = vorgabenMerken(m_btVorgaben, v); });
        if (m_platzGeben)
            m_platzGeben(*m_bt);
    }
    nachVorn(m_bt);
}

}  // namespace tvd
