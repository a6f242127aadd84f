/*
 * Runs one Bluetooth exchange from the command line and answers in code what a window would ask
 * its user. lauf connects handlers to BluetoothUebertragung, starts it and stays in the event loop
 * until beendet arrives. The handlers report through melden and settle the questions about a file
 * and about clearing from OUT and --yes. Afterwards the result becomes closing lines and an exit
 * code. bluetoothLauf comes with a session already parsed, while bluetoothAusfuehren parses the
 * arguments itself and can replace port, clock and output.
 */
#include "bluetooth_befehl.h"

#include "befehl.h"
#include "bluetooth_uebertragung.h"
#include "qt_schnittstelle.h"
#include "signal_abbruch.h"
#include "sprache.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdio>
#include <optional>

namespace tvd {

namespace {

using Schritt = BluetoothAblauf::Schritt;
using Ergebnis = BluetoothAblauf::Ergebnis;

void nachStderr(const QString &text)
{
    const QByteArray b = text.toLocal8Bit();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    // Flushed per message, so progress shows while the transfer is still running.
    std::fflush(stderr);
}

// The exchange's values from the checked options.
BluetoothAblauf::Werte werteVon(const Aufruf &a)
{
    // w starts with the defaults of Werte; a threshold that was not given keeps them.
    BluetoothAblauf::Werte w;
    // The thresholds are checked as the window checks its fields.
    w.untereSchwelle = a.werte.value(QStringLiteral("--lower"), w.untereSchwelle);
    w.obereSchwelle = a.werte.value(QStringLiteral("--upper"), w.obereSchwelle);
    // Without options blinking is on and bidirectional detection is off.
    w.blinkend = a.werte.value(QStringLiteral("--blink"), QStringLiteral("1")) == QLatin1String("1");
    w.bidirektional = a.werte.value(QStringLiteral("--bidirectional"), QStringLiteral("0")) == QLatin1String("1");
    static const QHash<QString, BluetoothAblauf::Helligkeit> stufen = {
        {QStringLiteral("auto"), BluetoothAblauf::Helligkeit::Automatisch},
        {QStringLiteral("100"), BluetoothAblauf::Helligkeit::Permanent100},
        {QStringLiteral("75"), BluetoothAblauf::Helligkeit::Permanent75}};
    w.helligkeit = stufen.value(a.werte.value(QStringLiteral("--brightness"), QStringLiteral("auto")));
    // Clearing is the default and --keep-memory turns it off, hence the negation.
    w.speicherLoeschen = !a.schalter.contains(QStringLiteral("--keep-memory"));
    w.downloadUeberspringen = a.schalter.contains(QStringLiteral("--skip-download"));
    return w;
}

// A step that is to be reported needs its own case; the default gives an empty text.
QString schrittname(Schritt s)
{
    switch (s) {
    case Schritt::Loeschen:
        return QStringLiteral("memory cleared");
    case Schritt::Uhrzeit:
        return QStringLiteral("time set");
    case Schritt::Datum:
        return QStringLiteral("date set");
    case Schritt::UntereSchwelle:
        return QStringLiteral("lower threshold set");
    case Schritt::ObereSchwelle:
        return QStringLiteral("upper threshold set");
    case Schritt::Blinkmodus:
        return QStringLiteral("blink mode set");
    case Schritt::Bidirektional:
        return QStringLiteral("bidirectional detection set");
    case Schritt::Helligkeit:
        return QStringLiteral("LED brightness set");
    default:
        return {};
    }
}

// Expects options that were already checked. Returns kOk, kGeraetLeer, kNichtLesbar for a write
// error, or kUebertragungUnvollstaendig for any other end.
int lauf(const Aufruf &a, const BluetoothUmgebung &umgebung, const std::function<void(const QString &)> &melden)
{
    const QString portname = a.position(0);
    const QString ziel = a.position(1);  // empty: no download, no clearing
    const bool ja = a.schalter.contains(QStringLiteral("--yes"));
    const QString einheit = a.werte.value(QStringLiteral("--unit"), QStringLiteral("km/h"));

    QtSchnittstelle eigenerPort;
    // Both possible ports outlive u: eigenerPort is declared before it, and a replaced port
    // belongs to the caller.
    SerielleSchnittstelle &port = umgebung.port ? *umgebung.port : eigenerPort;
    BluetoothUebertragung u(port);
    u.setTexte(BluetoothTexte::anwenden(einheit));
    u.setZeitfaktor(umgebung.zeitfaktor);
    if (umgebung.uhr)
        u.setUhr(umgebung.uhr);

    // Starts at -1 so that 0 % is reported too. Values 0, 0, 1 give two lines, since a repeated
    // percentage is dropped.
    int prozent = -1;
    QObject::connect(&u, &BluetoothUebertragung::verbunden, &u, [&](const QString &text) {
        melden(QStringLiteral("port %1 open at %2; waiting for the device\n").arg(portname, text));
    });
    QObject::connect(&u, &BluetoothUebertragung::datensaetze, &u,
                     [&](qint64 n) { melden(QStringLiteral("records in memory: %1\n").arg(n)); });
    // Stands in for the file dialog: each request is answered at once, with OUT or as a cancelled
    // choice.
    QObject::connect(&u, &BluetoothUebertragung::dateiAnfragen, &u, [&] {
        if (ziel.isEmpty()) {
            melden(QStringLiteral("no OUT: download and clearing skipped\n"));
            u.dateiwahlAbgebrochen();
        } else {
            u.dateiGewaehlt(ziel);
        }
    });
    QObject::connect(&u, &BluetoothUebertragung::loeschenFragen, &u, [&](qint64 n) {
        // Only --yes gets this far.
        melden(QStringLiteral("clearing %1 records without a download (--yes)\n").arg(n));
        u.loeschenBeantwortet(ja);
    });
    QObject::connect(&u, &BluetoothUebertragung::downloadBeginnt, &u,
                     [&] { melden(QStringLiteral("downloading into %1\n").arg(ziel)); });
    QObject::connect(&u, &BluetoothUebertragung::fortschritt, &u, [&](int p) {
        if (p != prozent)
            melden(QStringLiteral("download %1 %\n").arg(p));
        prozent = p;
    });
    QObject::connect(&u, &BluetoothUebertragung::haken, &u, [&](Schritt s) { melden(schrittname(s) + u'\n'); });
    QObject::connect(&u, &BluetoothUebertragung::uebergabe, &u,
                     [&](const QString &pfad) { melden(QStringLiteral("download complete: %1\n").arg(pfad)); });
    QObject::connect(&u, &BluetoothUebertragung::meldung, &u,
                     [&](const QString &text, const QString &titel, BluetoothTexte::Symbol) {
                         melden(QStringLiteral("tvd-cli: %1: %2\n").arg(titel, text));
                     });

    // Must stay in scope until the loop has ended, or signals no longer cancel the transfer. The
    // handlers above are connected before starten so that messages from a start that fails at once
    // are not lost.
    const auto melder = abbruchBeiSignal([&u] { u.abbrechen(); });
    u.starten(portname, werteVon(a));
    // Refused thresholds or an unavailable port end the exchange at once.
    if (u.laeuft()) {
        // Queued, so the exit is handled by the running loop after the code that emitted beendet
        // has returned. The 0 is not the exit code of the command; that follows from u.ergebnis()
        // below.
        QObject::connect(&u, &BluetoothUebertragung::beendet, qApp, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        QCoreApplication::exec();
    }

    // Reached both after the loop and when starten ended at once, so the result is read in one
    // place.
    const Ergebnis e = u.ergebnis();
    if (e == Ergebnis::Erfolg) {
        melden(QStringLiteral("exchange complete\n"));
        return kOk;
    }
    if (e == Ergebnis::Leer) {
        melden(QStringLiteral("device memory is empty: nothing written to %1; settings sent\n").arg(ziel));
        return kGeraetLeer;
    }
    // What became of the data, the last line saying whether the device still holds them.
    if (e == Ergebnis::Abgebrochen)
        melden(QStringLiteral("cancelled\n"));
    if (e == Ergebnis::FalscheLaenge)
        melden(QStringLiteral("download incomplete: expected %1 bytes, received %2\n")
                   .arg(u.erwarteteBytes())
                   .arg(u.empfangeneBytes()));
    if (!u.aufbewahrteDatei().isEmpty())
        melden(QStringLiteral("received bytes kept in %1; %2 left as it was\n").arg(u.aufbewahrteDatei(), ziel));
    // The memory can be cleared with or without a saved file, and the line says which. If the port
    // never opened, nothing is said about the memory, because the device was not reached.
    if (u.speicherGeloescht()) {
        if (u.gespeicherteDatei().isEmpty())
            melden(QStringLiteral("device memory cleared without a download\n"));
        else
            melden(QStringLiteral("download saved in %1; device memory cleared\n").arg(u.gespeicherteDatei()));
    } else if (u.portWarOffen()) {
        melden(QStringLiteral("device memory not cleared\n"));
    }
    // A write error shares its code with unreadable files; a cancelled or shortened transfer gives
    // kUebertragungUnvollstaendig.
    return e == Ergebnis::Schreibfehler ? kNichtLesbar : kUebertragungUnvollstaendig;
}

}  // namespace

// The empty BluetoothUmgebung means the real port, the PC clock and a time factor of 1.0.
int bluetoothLauf(Sitzung &s, Ausgabe &o)
{
    return lauf(s.a, {}, o.melden);
}

int bluetoothAusfuehren(const QStringList &argumente, const BluetoothUmgebung &umgebung)
{
    const auto melden = umgebung.melden ? umgebung.melden : std::function<void(const QString &)>(nachStderr);
    Aufruf a;
    QLocale locale = QLocale::system();
    // A refused command line ends here with its reason and the usage, before a port is opened.
    if (const auto grund = aufrufZerlegen(befehlBluetooth(), argumente, a, locale)) {
        melden(QStringLiteral("tvd-cli: %1\n").arg(*grund) + QString::fromUtf8(cliBenutzung()));
        return kFalscheBenutzung;
    }
    // Installed before lauf fetches its texts from BluetoothTexte::anwenden.
    spracheInstallieren(a.werte.value(QStringLiteral("--language"), QStringLiteral("DE")));
    return lauf(a, umgebung, melden);
}

}  // namespace tvd
