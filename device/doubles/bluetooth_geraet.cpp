#include "bluetooth_geraet.h"

#include "speicher_schnittstelle.h"

#include <cmath>

namespace tvd {

BluetoothGeraet::BluetoothGeraet(SpeicherSchnittstelle &port, QByteArray speicher, QObject *eltern)
    : QObject(eltern)
    , m_port(port)
    , m_speicher(std::move(speicher))
{
    m_uhr.start();
    m_pause.setSingleShot(true);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        const Sendung s = std::move(m_warteschlange.front());
        m_warteschlange.pop_front();
        if (!s.bytes.isEmpty())
            m_port.einspeisen(s.bytes);
        weiter();
    });
    connect(&port, &SpeicherSchnittstelle::geschrieben, this, &BluetoothGeraet::empfangen);
}

void BluetoothGeraet::einfuegen(std::set<Geraeteschritt> &menge, Schritt s)
{
    if (const auto g = geraeteschrittVon(s))
        menge.insert(*g);
}

BluetoothGeraet::Einstellungen BluetoothGeraet::einstellungen() const
{
    if (!m_geraet)
        return {};
    const Geraeteeinstellungen &e = m_geraet->einstellungen();
    return {e.uhrzeit.toLatin1(),       e.datum.toLatin1(),         e.untereSchwelle.toLatin1(),
            e.obereSchwelle.toLatin1(), e.blinkmodus.toLatin1(),    e.bidirektional.toLatin1(),
            e.helligkeit.toLatin1(),    e.geloescht};
}

void BluetoothGeraet::empfangen(const QByteArray &bytes)
{
    if (!m_geraet) {
        // The replies heard while waking up come far enough apart to arrive
        // as separate pieces, whatever the time factor.
        m_fehl.nachzueglerAbstandMs = static_cast<int>(std::ceil(10 / m_zeitfaktor));
        m_geraet.emplace(m_speicher, m_fehl);
    }
    const auto jetzt = static_cast<qint64>(std::floor(m_uhr.elapsed() / m_zeitfaktor));
    for (Sendung &s : m_geraet->empfangen(bytes, jetzt))
        m_warteschlange.push_back(std::move(s));
    weiter();
}

// One sending per pass of the event loop at least, each after its pause:
// pieces of the dump arrive as pieces.
void BluetoothGeraet::weiter()
{
    if (m_pause.isActive() || m_warteschlange.empty())
        return;
    m_pause.start(echteMs(m_warteschlange.front().vorherMs));
}

int BluetoothGeraet::echteMs(int ms) const
{
    return ms <= 0 ? 0 : std::max(1, static_cast<int>(std::lround(ms * m_zeitfaktor)));
}

}  // namespace tvd
