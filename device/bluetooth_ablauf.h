#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace tvd {

// One exchange with the radar display over its Bluetooth serial link, as a
// state machine: connection check, record count, download of the memory,
// clearing it, and the seven settings. It is fed with events (start, port
// opened, received bytes, timer expired, the answer of the save prompt, the
// outcome of a file operation, Abbrechen) and answers each with the actions
// its driver carries out in order. It never waits and reads the clock only
// through the function it was given, so a test runs every timeout at once.
class BluetoothAblauf
{
public:
    // The steps of an exchange; a message and a check mark belong to one.
    enum class Schritt {
        Keiner,
        Schwellen,       // the thresholds are checked before the port is opened
        Port,
        Verbindung,      // "n"
        Anzahl,          // "a"
        Download,        // 0x15 and the memory dump
        Loeschen,        // "l", "l"
        Uhrzeit,         // "st"
        Datum,           // "sd"
        UntereSchwelle,  // "su"
        ObereSchwelle,   // "so"
        Blinkmodus,      // "sb"
        Bidirektional,   // "sn"
        Helligkeit,      // "sh"
    };

    // Why a step failed: its message is chosen by step and reason.
    enum class Fehler {
        KeineAntwort,     // the wait ended by timeout (during the download: the link was lost)
        FalscheAnzahl,    // more or fewer bytes than the reply has
        FalscheAntwort,   // the right number of bytes, but no accepted reply
        Ungueltig,        // a threshold is no whole number from 0 to 200
        NichtVerfuegbar,  // the port cannot be opened or refuses the settings
        Schreibfehler,    // the download file cannot be written
        Laenge,           // the dump ended, but its length is not what the record count implies
        Leer,             // the dump held no record: nothing was written
        Abgebrochen,      // Abbrechen, or Ctrl+C in tvd-cli
        Verloren,         // the line went away (link closed, adapter pulled)
    };

    // How the exchange ended.
    enum class Ergebnis {
        Laeuft,
        Erfolg,
        UngueltigeSchwelle,
        PortNichtVerfuegbar,
        KeineAntwort,
        FalscheAnzahl,
        FalscheAntwort,
        Unterbrochen,  // the dump stopped before its end mark
        Schreibfehler,
        Abgebrochen,
        FalscheLaenge,  // the dump is longer or shorter than the record count implies
        Leer,           // every step done, but the device held no record
        Verloren,       // the line went away
    };

    enum class Helligkeit { Automatisch, Permanent100, Permanent75 };

    // The values of the window's controls when START is pressed; the defaults
    // are the window's design state.
    struct Werte {
        QString untereSchwelle = QStringLiteral("0");  // as typed
        QString obereSchwelle = QStringLiteral("200");
        bool blinkend = true;
        bool speicherLoeschen = true;
        bool bidirektional = false;
        Helligkeit helligkeit = Helligkeit::Automatisch;
        bool downloadUeberspringen = false;
    };

    struct Aktion {
        enum class Art {
            PortOeffnen,        // open the port; answer with portGeoeffnet()
            Verbunden,          // the port runs at zahl bps
            EingangVerwerfen,   // discard what the port has received so far
            Senden,             // bytes
            TimerStarten,       // (re)start the timer once with zahl ms
            TimerStoppen,
            Anzahl,             // the device holds zahl records
            DateiAnfragen,      // ask for the download file; answer with speicherort()
            DownloadBeginnt,    // the progress bar appears
            DateiBeginnen,      // open pfad for writing; answer with dateiErgebnis()
            DateiAnhaengen,     // append bytes
            DateiAbschliessen,  // the download is complete: replace the file with it; answer with dateiErgebnis()
            DateiAufbewahren,   // the download is not complete: keep what came beside the file, never over it
            DateiVerwerfen,     // nothing (or no record) came: leave the file as it was
            LoeschenFragen,     // clear zahl records without a download? answer with loeschenBeantwortet()
            Fortschritt,        // the progress bar shows zahl (0 to 100)
            Haken,              // schritt succeeded
            Meldung,            // show the message of schritt and fehler
            Uebergabe,          // the complete download in pfad opens in the main window
            Ende,               // the exchange is over with ergebnis
        };
        Art art = Art::Ende;
        QByteArray bytes;
        qint64 zahl = 0;
        Schritt schritt = Schritt::Keiner;
        Fehler fehler = Fehler::KeineAntwort;
        Ergebnis ergebnis = Ergebnis::Laeuft;
        QString pfad;

        bool operator==(const Aktion &) const = default;
    };
    using Aktionen = QList<Aktion>;

    // uhr: the PC clock, read once when the time step starts.
    explicit BluetoothAblauf(std::function<QDateTime()> uhr = {});

    // START: checks the thresholds, then asks for the port.
    Aktionen starten(const Werte &werte);
    // The port is open at baud bps, or (nullopt) it is not available.
    Aktionen portGeoeffnet(std::optional<int> baud);
    // Bytes from the line.
    Aktionen empfangen(QByteArrayView bytes);
    // The timer has run out.
    Aktionen tick();
    // The answer of the save prompt: the chosen file, or nullopt when cancelled.
    Aktionen speicherort(const std::optional<QString> &pfad);
    // Whether the last DateiBeginnen or DateiAbschliessen succeeded.
    Aktionen dateiErgebnis(bool ok);
    // The answer to LoeschenFragen.
    Aktionen loeschenBeantwortet(bool ja);
    // Abbrechen: the running wait ends at once and the exchange stops.
    Aktionen abbrechen();
    // The line is gone: the exchange stops at once.
    Aktionen verbindungVerloren();

    bool laeuft() const { return m_zustand != Zustand::Bereit && m_zustand != Zustand::Beendet; }
    bool beendet() const { return m_zustand == Zustand::Beendet; }
    Ergebnis ergebnis() const { return m_ergebnis; }
    // The step that failed, or Keiner.
    Schritt fehlschritt() const { return m_fehlschritt; }
    // Records in the device as it reported them.
    qint64 datensaetze() const { return m_datensaetze; }
    // The length of a complete dump: every record and the end mark; -1
    // before the count is known.
    qint64 erwarteteBytes() const { return m_datensaetze < 0 ? -1 : m_datensaetze * 5 + kEndemarkenLaenge; }
    // Bytes of the dump received so far.
    qint64 empfangeneBytes() const { return m_dateilaenge; }
    // The device confirmed clearing its memory.
    bool speicherGeloescht() const { return m_geloescht; }
    // A command that changes the device (clearing, a setting) went out; before
    // that a new START may try again.
    bool geraetVeraendert() const { return m_veraendert; }

    // The device ends its dump with exactly this many bytes 0x1A.
    static constexpr int kEndemarkenLaenge = 10;

    // The three digits a threshold goes out as, or nullopt when the text is
    // not a whole number from 0 to 200 (blanks around it allowed).
    static std::optional<QByteArray> schwellenziffern(const QString &text);

private:
    enum class Zustand {
        Bereit,
        PortWarten,
        Anfangspause,
        Teilpause,      // a pause between two parts of a command
        Antwort,        // waiting for a reply
        Nachlauf,       // waiting for the late reply to the first "n"
        Dateiwahl,
        Rueckfrage,     // clearing without a download waits for the user's Yes
        DateiOeffnen,
        ErstesByte,
        Download,
        DateiSchliessen,
        Schlusspause,
        Beendet,
    };

    // One command: its parts go out in order, an empty part is a pause; then
    // the reply of laenge bytes is awaited for periodeMs.
    struct Befehl {
        Schritt schritt = Schritt::Keiner;
        QList<QByteArray> teile;
        qsizetype laenge = 0;
        int periodeMs = 0;
        QList<QByteArray> antworten;
    };

    void weiter(Aktionen &a);
    void befehlBeginnen(Aktionen &a, Befehl befehl);
    void teileSenden(Aktionen &a);
    void antwortBewerten(Aktionen &a, bool zeitUm);
    void downloadBeginnen(Aktionen &a);
    void downloadEmpfangen(Aktionen &a, QByteArrayView bytes);
    void downloadEnde(Aktionen &a);
    bool endemarkeDa() const;
    void unterbrechen(Aktionen &a, Fehler fehler, Ergebnis ergebnis);
    void fehlschlag(Aktionen &a, Schritt schritt, Fehler fehler, Ergebnis ergebnis);
    void beenden(Aktionen &a, Ergebnis ergebnis);
    void timer(Aktionen &a, int ms);
    void vorgemerktenAbbruchPruefen(Aktionen &a);
    Befehl befehlFuer(Schritt schritt);

    std::function<QDateTime()> m_uhr;
    Werte m_werte;
    QByteArray m_untereZiffern;
    QByteArray m_obereZiffern;
    Zustand m_zustand = Zustand::Bereit;
    Ergebnis m_ergebnis = Ergebnis::Laeuft;
    Schritt m_fehlschritt = Schritt::Keiner;
    QList<Schritt> m_plan;  // the steps still to come
    Befehl m_befehl;
    qsizetype m_teil = 0;   // next part of m_befehl to send
    int m_versuch = 0;      // of the connection check
    QByteArray m_eingang;   // received and waiting
    QDateTime m_zeitpunkt;  // the clock at the time step
    qint64 m_datensaetze = -1;
    QString m_pfad;
    qint64 m_dateilaenge = 0;
    QByteArray m_letzteZehn;
    bool m_vollstaendig = false;  // the dump ended with its end mark and the file is written
    bool m_leer = false;          // the dump held no record
    bool m_geloescht = false;
    bool m_veraendert = false;
    // Abbrechen or a lost line while an answer of the driver is on its way.
    std::optional<std::pair<Fehler, Ergebnis>> m_vorgemerkt;
};

}  // namespace tvd
