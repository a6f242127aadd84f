#pragma once

#include "bluetooth_ablauf.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace tvd {

// The steps of the Bluetooth exchange, each one command of the radar display.
enum class Geraeteschritt {
    Verbindung,      // "n"
    Anzahl,          // "a"
    Abzug,           // 0x15, answered by the dump of the memory
    Loeschen,        // "l", "l"
    Uhrzeit,         // "st" hh mm
    Datum,           // "sd" dd MM yy
    UntereSchwelle,  // "su" ddd
    ObereSchwelle,   // "so" ddd
    Blinkmodus,      // "sb" 14|00
    Bidirektional,   // "sn" 1|0
    Helligkeit,      // "sh" 0|3|4
};

// The display's step for a step of the program's exchange; nothing for the
// steps that send no command.
std::optional<Geraeteschritt> geraeteschrittVon(BluetoothAblauf::Schritt schritt);
// The step by its command letters ("n", "st", ...); the dump has none.
std::optional<Geraeteschritt> geraeteschrittAusBefehl(const QString &befehl);
// All command letters, in the order of the exchange.
QStringList geraetebefehle();

// How the simulated display behaves and misbehaves, for tests of the
// program's checks. The times are those of the display's clock, which its
// driver passes in (virtual in the tests, real on the pseudo-terminal).
struct Fehlverhalten {
    int antwortNachMs = 0;                  // every reply, and the dump's first piece, this long after its command
    int ersteVerbindungSpaetMs = 0;         // the first "n" is answered this late (a display waking up)
    int nachzueglerAbstandMs = 0;           // replies to what came while that late reply was still out, this far apart
    int verpassteVerbindungen = 0;          // the first "n" that never reach the display
    bool doppelt = false;                   // every reply, the dump too, goes out twice
    std::set<Geraeteschritt> falsch;        // reply of the right length, wrong text
    std::set<Geraeteschritt> zuLang;        // reply with one byte too many
    std::set<Geraeteschritt> stumm;         // no reply, the command is still carried out
    std::map<Geraeteschritt, QByteArray> ersatz;  // a reply of the display's own choosing
    qsizetype abzugAbbrechenNach = -1;      // the dump stops after this many bytes (-1: never)
    int abzugPauseMs = 0;                   // pause before each chunk of the dump after the first
    qsizetype abzugStueck = 0;              // chunk size of the dump (0: one piece)
    std::function<void(QByteArray &)> abzugStoerung;  // the line's damage to the dump (a byte lost or doubled)
};

// What the display was told by the settings commands, as received; empty
// while not sent.
struct Geraeteeinstellungen {
    QString uhrzeit;         // hh:mm
    QString datum;           // dd.MM.yy
    QString untereSchwelle;  // three digits
    QString obereSchwelle;
    QString blinkmodus;      // 14 or 00
    QString bidirektional;   // 1 or 0
    QString helligkeit;      // 0, 3 or 4
    bool geloescht = false;  // the memory was cleared

    // key=value lines: time, date, lower, upper, blink, bidirectional,
    // brightness, cleared (yes/no).
    QByteArray alsText() const;
};

// Bytes for the line, sent after a pause; a device answers one command after
// the other, so a pause holds back everything behind it.
struct Sendung {
    enum class Anlass { Antwort, AbzugVollstaendig, HelligkeitGesetzt };

    QByteArray bytes;
    int vorherMs = 0;  // after the one before it, or after its command if the line is idle
    Anlass anlass = Anlass::Antwort;  // marks the last piece of a whole dump and the reply to "sh"
};

// The radar display as the Bluetooth exchange sees it: a stream of command
// bytes in, its replies and the dump of its memory out. Pure; the line and
// the clock belong to whoever drives it.
class Radargeraet
{
public:
    explicit Radargeraet(QByteArray speicher, Fehlverhalten fehlverhalten = {});

    // Takes bytes received at jetztMs, however the line split or joined them,
    // and returns what the display sends in answer, in order.
    std::vector<Sendung> empfangen(QByteArrayView bytes, qint64 jetztMs = 0);

    // One line per finished, dropped or ignored command, for --log.
    void setProtokoll(std::function<void(const QString &)> protokoll) { m_protokoll = std::move(protokoll); }

    const QByteArray &speicher() const { return m_speicher; }
    // A record is 5 bytes of the memory, a start record or a vehicle.
    qsizetype datensaetze() const { return m_speicher.size() / 5; }
    const Geraeteeinstellungen &einstellungen() const { return m_einstellungen; }
    // How many "n" the display heard.
    int verbindungsanfragen() const { return m_verbindungsanfragen; }
    // After a dump cut short the display hears nothing more.
    bool verstummt() const { return m_zustand == Zustand::Verstummt; }

private:
    enum class Zustand { Bereit, NachS, Argument, LoeschenBestaetigen, Verstummt };

    void byte(char b);
    void bereit(char b);
    void argumentFertig();
    void antworten(Geraeteschritt schritt, QByteArray text, Sendung::Anlass anlass = Sendung::Anlass::Antwort);
    void abzugSenden();
    int antwortpause() const;
    void protokollieren(const QString &zeile) const;

    QByteArray m_speicher;
    Fehlverhalten m_fehl;
    Geraeteeinstellungen m_einstellungen;
    Zustand m_zustand = Zustand::Bereit;
    Geraeteschritt m_befehl = Geraeteschritt::Verbindung;
    int m_argumentLaenge = 0;
    QByteArray m_argument;
    bool m_ersteVerbindung = true;
    int m_verbindungsanfragen = 0;
    int m_verpasst = 0;
    qint64 m_jetztMs = 0;
    qint64 m_spaetBisMs = -1;  // when the late first reply goes out
    std::vector<Sendung> m_ausgang;
    std::function<void(const QString &)> m_protokoll;
};

}  // namespace tvd
