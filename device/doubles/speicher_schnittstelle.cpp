/*
 * Keeps a serial line as two buffers: einspeisen() fills m_eingang, which lesen() drains, and
 * schreiben() collects in m_gesendet. Arrivals and loss are signalled through zero-delay timers,
 * but geschrieben() is emitted inside schreiben(), so a directly connected device answers before
 * that call returns.
 */
#include "speicher_schnittstelle.h"

#include <QTimer>

namespace tvd {

SpeicherSchnittstelle::SpeicherSchnittstelle(QObject *eltern)
    : SerielleSchnittstelle(eltern)
{
}

void SpeicherSchnittstelle::einspeisen(const QByteArray &bytes)
{
    m_eingang += bytes;
    // The announcement already pending covers these bytes too.
    if (m_meldungAnstehend)
        return;
    m_meldungAnstehend = true;
    // Announced later, so a device answering inside geschrieben() does not
    // feed the receiver while it is still busy with the previous bytes.
    QTimer::singleShot(0, this, [this] {
        m_meldungAnstehend = false;
        // By now the bytes may have been read or the line closed.
        if (m_offen && !m_eingang.isEmpty())
            emit empfangen();
    });
}

void SpeicherSchnittstelle::verlieren()
{
    if (!m_offen)
        return;
    m_offen = false;
    QTimer::singleShot(0, this, [this] { emit verloren(); });
}

bool SpeicherSchnittstelle::oeffnen(const QString &port)
{
    // A failed attempt also closes a line that was open.
    m_offen = m_portnamen.contains(port);
    if (m_offen)
        m_gesendet.clear();
    return m_offen;
}

bool SpeicherSchnittstelle::einstellen(int baud)
{
    if (!m_offen || m_einstellungVerweigert)
        return false;
    m_baud = baud;
    return true;
}

bool SpeicherSchnittstelle::schreiben(const QByteArray &bytes)
{
    if (!m_offen)
        return false;
    m_gesendet += bytes;
    emit geschrieben(bytes);
    return true;
}

QByteArray SpeicherSchnittstelle::lesen(qint64 hoechstens)
{
    const QByteArray teil = m_eingang.left(hoechstens);
    m_eingang.remove(0, teil.size());
    return teil;
}

}  // namespace tvd
