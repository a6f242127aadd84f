#include "bluetooth_uebertragung.h"

#include "serielle_schnittstelle.h"

#include <QDir>
#include <QSaveFile>
#include <cmath>

namespace tvd {

using Art = BluetoothAblauf::Aktion::Art;

BluetoothUebertragung::BluetoothUebertragung(SerielleSchnittstelle &port, QObject *eltern)
    : QObject(eltern)
    , m_port(port)
    , m_texte(BluetoothTexte::anwenden(QStringLiteral("km/h")))
{
    m_timer.setSingleShot(true);
    connect(&m_port, &SerielleSchnittstelle::empfangen, this, &BluetoothUebertragung::lesen);
    connect(&m_timer, &QTimer::timeout, this, [this] { einspeisen([this] { return m_ablauf.tick(); }); });
}

BluetoothUebertragung::~BluetoothUebertragung()
{
    // Gone without Abbrechen: a download file not yet committed is dropped
    // with its QSaveFile, and the chosen file stays as it was.
    if (m_ablauf.laeuft() && m_port.istOffen())
        m_port.schliessen();
}

void BluetoothUebertragung::setUhr(std::function<QDateTime()> uhr)
{
    if (!m_ablauf.laeuft())
        m_ablauf = BluetoothAblauf(std::move(uhr));
}

void BluetoothUebertragung::starten(const QString &port, const BluetoothAblauf::Werte &werte)
{
    if (m_ablauf.laeuft())
        return;
    m_portname = port;
    m_portWarOffen = false;
    einspeisen([this, werte] { return m_ablauf.starten(werte); });
}

void BluetoothUebertragung::dateiGewaehlt(const QString &pfad)
{
    einspeisen([this, pfad] { return m_ablauf.speicherort(pfad); });
}

void BluetoothUebertragung::dateiwahlAbgebrochen()
{
    einspeisen([this] { return m_ablauf.speicherort(std::nullopt); });
}

void BluetoothUebertragung::abbrechen()
{
    einspeisen([this] { return m_ablauf.abbrechen(); });
}

void BluetoothUebertragung::einspeisen(std::function<BluetoothAblauf::Aktionen()> ereignis)
{
    m_warteschlange.push_back(std::move(ereignis));
    if (m_inArbeit)
        return;
    m_inArbeit = true;
    while (!m_warteschlange.empty()) {
        const auto naechstes = std::move(m_warteschlange.front());
        m_warteschlange.pop_front();
        for (const BluetoothAblauf::Aktion &a : naechstes())
            ausfuehren(a);
    }
    m_inArbeit = false;
}

void BluetoothUebertragung::lesen()
{
    // The bytes are taken when their turn comes, so a discard ordered before
    // them still reaches them.
    einspeisen([this] {
        if (!m_ablauf.laeuft())
            return BluetoothAblauf::Aktionen();
        return m_ablauf.empfangen(m_port.lesen(m_port.wartend()));
    });
}

void BluetoothUebertragung::ausfuehren(const BluetoothAblauf::Aktion &a)
{
    switch (a.art) {
    case Art::PortOeffnen: {
        std::optional<int> baud;
        if (m_port.oeffnen(m_portname)) {
            // The line keeps the rate the port opens with (QSerialPort: 9600).
            const int rate = m_port.baudrate() > 0 ? m_port.baudrate() : 9600;
            if (m_port.einstellen(rate))
                baud = rate;
            else
                m_port.schliessen();
        }
        m_portWarOffen = baud.has_value();
        einspeisen([this, baud] { return m_ablauf.portGeoeffnet(baud); });
        break;
    }
    case Art::Verbunden:
        emit verbunden(QStringLiteral("%1 bps").arg(a.zahl));
        break;
    case Art::EingangVerwerfen:
        m_port.eingangVerwerfen();
        break;
    case Art::Senden:
        m_port.schreiben(a.bytes);  // a failed write shows up as a missing reply
        break;
    case Art::TimerStarten:
        m_timer.start(std::max(1, static_cast<int>(std::lround(static_cast<double>(a.zahl) * m_zeitfaktor))));
        break;
    case Art::TimerStoppen:
        m_timer.stop();
        break;
    case Art::Anzahl:
        emit datensaetze(a.zahl);
        break;
    case Art::DateiAnfragen:
        emit dateiAnfragen();
        break;
    case Art::DownloadBeginnt:
        emit downloadBeginnt();
        break;
    case Art::DateiBeginnen: {
        m_dateipfad = a.pfad;
        m_datei = std::make_unique<QSaveFile>(a.pfad);
        const bool ok = m_datei->open(QIODevice::WriteOnly);
        if (!ok) {
            m_dateiFehler = m_datei->errorString();
            m_datei.reset();
        }
        einspeisen([this, ok] { return m_ablauf.dateiErgebnis(ok); });
        break;
    }
    case Art::DateiAnhaengen:
        // A failed write is remembered by the file and fails its commit.
        if (m_datei)
            m_datei->write(a.bytes);
        break;
    case Art::DateiAbschliessen: {
        bool ok = false;
        if (m_datei) {
            ok = m_datei->commit();
            if (!ok)
                m_dateiFehler = m_datei->errorString();
            m_datei.reset();
        }
        einspeisen([this, ok] { return m_ablauf.dateiErgebnis(ok); });
        break;
    }
    case Art::DateiVerwerfen:
        if (m_datei) {
            m_datei->cancelWriting();
            m_datei.reset();
        }
        break;
    case Art::Fortschritt:
        emit fortschritt(static_cast<int>(a.zahl));
        break;
    case Art::Haken:
        emit haken(a.schritt);
        break;
    case Art::Meldung: {
        BluetoothTexte::Meldung m = m_texte.meldung(a.schritt, a.fehler);
        if (a.fehler == BluetoothAblauf::Fehler::Schreibfehler)
            m.text = m.text.arg(QDir::toNativeSeparators(m_dateipfad), m_dateiFehler);
        emit meldung(m.text, m.titel, m.symbol);
        break;
    }
    case Art::Uebergabe:
        emit uebergabe(a.pfad);
        break;
    case Art::Ende:
        m_timer.stop();
        if (m_port.istOffen())
            m_port.schliessen();
        emit beendet(a.ergebnis);
        break;
    }
}

}  // namespace tvd
