/*
 * Runs an exchange as a loop between m_ablauf and the outside. Bytes from the port, timer ticks
 * and the user's answers enter as events; the state machine answers each with a list of actions,
 * which ausfuehren() performs on port, timer and working file or passes on as signals. Results,
 * such as whether the port opened, go back in as further events. The queue in einspeisen() keeps
 * them in order, so the actions of one are finished before the next is evaluated.
 */
#include "bluetooth_uebertragung.h"

#include "serielle_schnittstelle.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace tvd {

using Art = BluetoothAblauf::Aktion::Art;

// The port is held by reference and not owned; it has to outlive this object, whose destructor may
// still close it.
BluetoothUebertragung::BluetoothUebertragung(SerielleSchnittstelle &port, QObject *eltern)
    : QObject(eltern)
    , m_port(port)
    , m_texte(BluetoothTexte::anwenden(QStringLiteral("km/h")))
{
    m_timer.setSingleShot(true);
    // A coarse timer may end the 3 s of silence early and cut a dump that
    // pauses just under it.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setObjectName(QStringLiteral("Timer1"));
    // Member and child at once: members are destroyed before QObject deletes its children, so the
    // timer has left the list by then and is not deleted twice.
    m_timer.setParent(this);
    connect(&m_port, &SerielleSchnittstelle::empfangen, this, &BluetoothUebertragung::lesen);
    connect(&m_port, &SerielleSchnittstelle::verloren, this,
            [this] { einspeisen([this] { return m_ablauf.verbindungVerloren(); }); });
    connect(&m_timer, &QTimer::timeout, this, [this] { einspeisen([this] { return m_ablauf.tick(); }); });
}

BluetoothUebertragung::~BluetoothUebertragung()
{
    // Gone without Abbrechen: what came of a download is kept beside the
    // chosen file, which stays as it was.
    if (m_datei)
        aufbewahren();
    if (m_ablauf.laeuft() && m_port.istOffen())
        m_port.schliessen();
}

// With "a.TVD.part" and "a.TVD.2.part" present, the result is "a.TVD.3.part". The name is not
// reserved, so aufbewahren() still checks its rename.
QString BluetoothUebertragung::teilpfad(const QString &ziel)
{
    QString pfad = ziel + QStringLiteral(".part");
    for (int i = 2; QFileInfo::exists(pfad); ++i)
        pfad = ziel + QStringLiteral(".%1.part").arg(i);
    return pfad;
}

void BluetoothUebertragung::aufbewahren()
{
    if (!m_datei)
        return;
    m_datei->close();
    // Read before the object goes. The file itself survives the reset because its automatic
    // removal is off.
    const QString arbeit = m_datei->fileName();
    m_datei.reset();
    const QString teil = teilpfad(m_dateipfad);
    // Renaming never replaces a file; should it fail, the working file keeps the bytes.
    m_aufbewahrt = QFile::rename(arbeit, teil) ? teil : arbeit;
}

// The clock is handed over when the state machine is built, so the whole machine is replaced and
// an earlier result goes with it. During an exchange the call is ignored.
void BluetoothUebertragung::setUhr(std::function<QDateTime()> uhr)
{
    if (!m_ablauf.laeuft())
        m_ablauf = BluetoothAblauf(std::move(uhr));
}

void BluetoothUebertragung::starten(const QString &port, const BluetoothAblauf::Werte &werte)
{
    if (m_ablauf.laeuft())
        return;
    // All of this has to be set before the event is fed in, since its actions may run before
    // einspeisen() returns.
    m_portname = port;
    m_portWarOffen = false;
    m_gespeichert.clear();
    m_aufbewahrt.clear();
    // werte is copied, as the event may wait in the queue longer than the caller's reference
    // lives.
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

void BluetoothUebertragung::loeschenBeantwortet(bool ja)
{
    einspeisen([this, ja] { return m_ablauf.loeschenBeantwortet(ja); });
}

void BluetoothUebertragung::abbrechen()
{
    einspeisen([this] { return m_ablauf.abbrechen(); });
}

// The outermost call drains the queue; a call made from within an action just appends and returns.
// PortOeffnen, for example, queues portGeoeffnet(), which is evaluated after the remaining actions
// of its list. The state machine is thus not entered again while a list is being worked off.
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
        // Bytes arriving after the end are left in the port. During an exchange one read takes all
        // that is waiting, so a later queued event may find none.
        if (!m_ablauf.laeuft())
            return BluetoothAblauf::Aktionen();
        return m_ablauf.empfangen(m_port.lesen(m_port.wartend()));
    });
}

// Results are captured by value, because their events run after this call has returned.
void BluetoothUebertragung::ausfuehren(const BluetoothAblauf::Aktion &a)
{
    switch (a.art) {
    case Art::PortOeffnen: {
        // Stays empty if the port does not open or refuses the rate; that is how the failure is
        // reported.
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
        // At least 1 ms: 3000 ms at a factor of 0.0001 gives 0.3, which rounds to 0 and is raised
        // to 1.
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
        m_dateiDefekt = false;
        // Beside the target, so the complete file is renamed over it in one step.
        m_datei = std::make_unique<QTemporaryFile>(a.pfad + QStringLiteral(".XXXXXX"));
        // The bytes have to outlast the object; a working file is deleted only by an explicit
        // remove().
        m_datei->setAutoRemove(false);
        const bool ok = m_datei->open();
        if (!ok) {
            m_dateiFehler = m_datei->errorString();
            m_datei.reset();
        }
        einspeisen([this, ok] { return m_ablauf.dateiErgebnis(ok); });
        break;
    }
    case Art::DateiAnhaengen:
        // A short write counts as a failure too. Later pieces are then skipped, so what is kept
        // stays an unbroken beginning of the download and the first reason is not overwritten.
        if (m_datei && !m_dateiDefekt && m_datei->write(a.bytes) != a.bytes.size()) {
            m_dateiDefekt = true;
            m_dateiFehler = m_datei->errorString();
        }
        break;
    case Art::DateiAbschliessen: {
        bool ok = false;
        if (m_datei) {
            // On the disk before the name says complete: the device's memory
            // may be cleared next, and then this file is the only copy.
            ok = !m_dateiDefekt && m_datei->flush();
            // flush() hands Qt's buffer to the system, fsync() waits for the disk. It needs the
            // open handle and so comes before close().
            if (ok && ::fsync(m_datei->handle()) != 0) {
                ok = false;
                m_dateiDefekt = true;
                m_dateiFehler = QString::fromLocal8Bit(std::strerror(errno));
            }
            if (ok) {
                m_datei->close();
                // Takes the error in place of an exception. Unlike QFile::rename(), this rename
                // replaces an existing target.
                std::error_code fehler;
                std::filesystem::rename(m_datei->fileName().toStdU16String(), m_dateipfad.toStdU16String(),
                                        fehler);
                ok = !fehler;
                if (!ok)
                    m_dateiFehler = QString::fromLocal8Bit(fehler.message());
            } else if (!m_dateiDefekt) {
                // Reached when flush() failed; a failed write or fsync() has already stored its
                // reason.
                m_dateiFehler = m_datei->errorString();
            }
            if (ok) {
                m_datei.reset();
                m_gespeichert = m_dateipfad;
            } else {
                aufbewahren();  // the whole download, under its own name
            }
        }
        einspeisen([this, ok] { return m_ablauf.dateiErgebnis(ok); });
        break;
    }
    case Art::DateiAufbewahren:
        aufbewahren();
        break;
    case Art::DateiVerwerfen:
        if (m_datei) {
            m_datei->remove();
            m_datei.reset();
        }
        break;
    case Art::LoeschenFragen:
        emit loeschenFragen(a.zahl);
        break;
    case Art::Fortschritt:
        emit fortschritt(static_cast<int>(a.zahl));
        break;
    case Art::Haken:
        emit haken(a.schritt);
        break;
    case Art::Meldung: {
        // Only title and symbol are used from here; the text goes through meldungstext(), which
        // fills the place holders.
        const BluetoothTexte::Meldung m = m_texte.meldung(a.schritt, a.fehler);
        emit meldung(meldungstext(a), m.titel, m.symbol);
        break;
    }
    case Art::Uebergabe:
        emit uebergabe(a.pfad);
        break;
    case Art::Ende:
        // Timer and port are shut down before the signal, so a receiver of beendet() finds the
        // line closed.
        m_timer.stop();
        if (m_port.istOffen())
            m_port.schliessen();
        emit beendet(a.ergebnis);
        break;
    }
}

// The message of the step, and then what became of the data: the user must
// know where the download is and whether the device still holds it.
QString BluetoothUebertragung::meldungstext(const BluetoothAblauf::Aktion &a) const
{
    using F = BluetoothAblauf::Fehler;
    const auto nativ = [](const QString &pfad) { return QDir::toNativeSeparators(pfad); };
    QString text = m_texte.meldung(a.schritt, a.fehler).text;
    // Both values go into one arg() call, so a "%2" inside the path is not taken for a place
    // holder.
    if (a.fehler == F::Schreibfehler)
        text = text.arg(nativ(m_dateipfad), m_dateiFehler);
    else if (a.fehler == F::Laenge)
        text = text.arg(m_ablauf.erwarteteBytes()).arg(m_ablauf.datensaetze()).arg(m_ablauf.empfangeneBytes());
    else if (a.fehler == F::Leer)
        text = text.arg(nativ(m_dateipfad));
    // The path is filled in last, after the number, for the same reason.
    if (!m_aufbewahrt.isEmpty())
        text += QLatin1Char('\n') + m_texte.aufbewahrt.arg(m_ablauf.empfangeneBytes()).arg(nativ(m_aufbewahrt));
    if (m_ablauf.speicherGeloescht()) {
        text += QLatin1Char('\n');
        text += m_gespeichert.isEmpty() ? m_texte.geloeschtOhneDownload
                                        : m_texte.gespeichertUndGeloescht.arg(nativ(m_gespeichert));
    }
    return text;
}

}  // namespace tvd
