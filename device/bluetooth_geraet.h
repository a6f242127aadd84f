#pragma once

#include "bluetooth_ablauf.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

namespace tvd {

class SpeicherSchnittstelle;

// A radar display on an in-memory line, answering the Bluetooth commands as
// the device does, for the tests of the exchange and of the window. It reads
// a byte stream, not writes: a command may come in pieces or joined to the
// next. Its faults are switched on per step.
class BluetoothGeraet : public QObject
{
    Q_OBJECT

public:
    using Schritt = BluetoothAblauf::Schritt;

    // speicher: the memory it dumps, a whole number of 5-byte records.
    BluetoothGeraet(SpeicherSchnittstelle &port, QByteArray speicher, QObject *eltern = nullptr);

    // No reply at all to the command of this step.
    void setStummBei(Schritt s) { m_stumm.insert(s); }
    // A reply of the right length with a wrong text.
    void setFalschBei(Schritt s) { m_falsch.insert(s); }
    // A reply with one byte too many.
    void setZuLangBei(Schritt s) { m_zuLang.insert(s); }
    // The device wakes up only ms after the first byte reaches it; then it
    // answers everything it got meanwhile, in order, one reply after the
    // other (a slow link).
    void setWachNach(int ms) { m_wachNachMs = ms; }
    // Every reply goes out twice, in one piece.
    void setDoppelt(bool doppelt) { m_doppelt = doppelt; }
    // The dump stops after this many bytes, and the device stays silent.
    void setDumpStoppNach(qsizetype bytes) { m_dumpStopp = bytes; }
    // The dump goes out in pieces of this size, one per pass of the event loop.
    void setDumpStueck(qsizetype bytes) { m_dumpStueck = qMax<qsizetype>(1, bytes); }
    // The line's damage to the dump (a byte lost or doubled), applied before it goes out.
    void setDumpStoerung(std::function<void(QByteArray &)> stoerung) { m_dumpStoerung = std::move(stoerung); }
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
    const Einstellungen &einstellungen() const { return m_einstellungen; }
    const QByteArray &speicher() const { return m_speicher; }
    int nAnfragen() const { return m_nAnfragen; }

private:
    void verarbeiten();
    void antworten(Schritt s, QByteArray antwort);
    void dumpWeiter();

    SpeicherSchnittstelle &m_port;
    QByteArray m_speicher;
    QByteArray m_eingang;
    QSet<Schritt> m_stumm;
    QSet<Schritt> m_falsch;
    QSet<Schritt> m_zuLang;
    Einstellungen m_einstellungen;
    int m_wachNachMs = 0;
    bool m_wach = true;
    bool m_geschlafen = false;
    int m_staffel = -1;  // replies made on waking go out this many gaps apart
    bool m_doppelt = false;
    int m_nAnfragen = 0;
    bool m_erstesL = false;
    qsizetype m_dumpStopp = -1;
    std::function<void(QByteArray &)> m_dumpStoerung;
    qsizetype m_dumpStueck = 0;  // 0: the whole dump at once
    QByteArray m_dump;
    qsizetype m_dumpGesendet = 0;
    QTimer m_dumpTimer;
    double m_zeitfaktor = 1.0;
};

}  // namespace tvd
