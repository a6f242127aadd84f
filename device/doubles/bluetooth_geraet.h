#pragma once

#include "bluetooth_ablauf.h"
#include "radargeraet.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

namespace tvd {

class SpeicherSchnittstelle;

// The radar display model on an in-memory line, on a real event loop, for the
// tests of the exchange and of the window and for the screenshot program. Its
// faults are switched on per step before the first byte reaches it.
class BluetoothGeraet : public QObject
{
    Q_OBJECT

public:
    using Schritt = BluetoothAblauf::Schritt;

    // speicher: the memory it dumps, a whole number of 5-byte records.
    BluetoothGeraet(SpeicherSchnittstelle &port, QByteArray speicher, QObject *eltern = nullptr);

    // No reply at all to the command of this step.
    void setStummBei(Schritt s) { einfuegen(m_fehl.stumm, s); }
    // A reply of the right length with a wrong text.
    void setFalschBei(Schritt s) { einfuegen(m_fehl.falsch, s); }
    // A reply with one byte too many.
    void setZuLangBei(Schritt s) { einfuegen(m_fehl.zuLang, s); }
    // The device wakes up only ms after the first "n" reaches it; then it
    // answers everything it got meanwhile, in order, one reply after the
    // other (a slow link).
    void setWachNach(int ms) { m_fehl.ersteVerbindungSpaetMs = ms; }
    // Every reply, the dump too, goes out twice, in one piece.
    void setDoppelt(bool doppelt) { m_fehl.doppelt = doppelt; }
    // The dump stops after this many bytes, and the device stays silent.
    void setDumpStoppNach(qsizetype bytes) { m_fehl.abzugAbbrechenNach = bytes; }
    // The dump goes out in pieces of this size, one per pass of the event loop.
    void setDumpStueck(qsizetype bytes) { m_fehl.abzugStueck = qMax<qsizetype>(1, bytes); }
    // The line's damage to the dump (a byte lost or doubled), applied before it goes out.
    void setDumpStoerung(std::function<void(QByteArray &)> stoerung) { m_fehl.abzugStoerung = std::move(stoerung); }
    // Scales the delays as the exchange's timer is scaled.
    void setZeitfaktor(double faktor) { m_zeitfaktor = faktor; }

    // What the device was told.
    struct Einstellungen {
        QByteArray uhrzeit;  // "hh:mm"
        QByteArray datum;    // "dd.MM.yy"
        QByteArray untereSchwelle;
        QByteArray obereSchwelle;
        QByteArray blinkmodus;
        QByteArray bidirektional;
        QByteArray helligkeit;
        bool geloescht = false;
    };
    Einstellungen einstellungen() const;
    const QByteArray &speicher() const { return m_geraet ? m_geraet->speicher() : m_speicher; }
    int nAnfragen() const { return m_geraet ? m_geraet->verbindungsanfragen() : 0; }

private:
    void einfuegen(std::set<Geraeteschritt> &menge, Schritt s);
    void empfangen(const QByteArray &bytes);
    void weiter();
    int echteMs(int ms) const;

    SpeicherSchnittstelle &m_port;
    QByteArray m_speicher;
    Fehlverhalten m_fehl;
    std::optional<Radargeraet> m_geraet;  // made at the first byte, with the faults set until then
    QElapsedTimer m_uhr;
    std::deque<Sendung> m_warteschlange;
    QTimer m_pause;
    double m_zeitfaktor = 1.0;
};

}  // namespace tvd
