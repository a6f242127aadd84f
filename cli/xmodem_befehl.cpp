/*
 * Receives one XModem transfer and turns its outcome into an exit code. The working file is opened
 * first, then the port; accepted data flows from the transfer through a write callback into the
 * file while the event loop runs. After the loop, where the data ended up is judged first and how
 * the transfer ended second, so a complete transfer whose data missed the target still counts as a
 * failure.
 */
#include "befehl.h"

#include "qt_schnittstelle.h"
#include "signal_abbruch.h"
#include "xmodem_arbeitsdatei.h"
#include "xmodem_uebertragung.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tvd {

// Receives an XModem transfer on the running application's event loop and
// writes what was accepted to OUT. Progress and messages are reported as they
// come.
int xmodemLauf(Sitzung &s, Ausgabe &o)
{
    const auto &melden = o.melden;
    const QString portname = s.a.position(0);
    const QString ziel = s.a.position(1);

    // The target is checked, and its working file made, before the first NAK:
    // a target that cannot be written never starts a transfer.
    XModemArbeitsdatei datei;
    // Noted before anything is written, so that the closing message can tell an untouched target
    // from one that never existed.
    const bool zielGab = QFileInfo::exists(ziel);
    if (!datei.oeffnen(ziel)) {
        QString grund;
        switch (datei.grund()) {
        case XModemArbeitsdatei::Grund::OrdnerFehlt:
            grund = QStringLiteral("its folder does not exist");
            break;
        case XModemArbeitsdatei::Grund::ZielIstOrdner:
            grund = QStringLiteral("it is a folder");
            break;
        default:
            grund = datei.fehlertext();
            break;
        }
        melden(QStringLiteral("tvd-cli: cannot write '%1': %2; nothing was sent to the sender\n").arg(ziel, grund));
        return kNichtLesbar;
    }

    // The transfer works through port and is later given a callback into datei, so both are
    // declared before it and outlive it.
    QtSchnittstelle port;
    XModemUebertragung uebertragung(port);
    if (!uebertragung.portOeffnen(portname)) {
        // The working file is already open here, so this early exit has to finish it just as the
        // normal path does.
        datei.abschliessen();
        melden(QStringLiteral("tvd-cli: cannot open port '%1'\n").arg(portname));
        return kNichtLesbar;
    }
    uebertragung.setSchreiber([&datei](const QByteArray &d) { return datei.anhaengen(d); });
    QObject::connect(&uebertragung, &XModemUebertragung::fortschritt, [&uebertragung, &melden] {
        const XModemEmpfaenger &e = uebertragung.empfaenger();
        melden(QStringLiteral("blocks %1, records %2, retry %3, retries total %4\n")
                   .arg(e.bloecke())
                   .arg(e.datensaetze())
                   .arg(e.wiederholung())
                   .arg(e.wiederholungenGesamt()));
    });
    // Queued, because exit() has no effect before exec() runs: an end reported while starten() is
    // still at work is then delivered once the loop is up. The 0 says nothing about success; the
    // outcome is read from ende() below.
    QObject::connect(&uebertragung, &XModemUebertragung::beendet, qApp, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    const auto melder = abbruchBeiSignal([&uebertragung] { uebertragung.abbrechen(); });
    uebertragung.starten();
    melden(QStringLiteral("waiting for the sender on %1 (Ctrl+C ends the transfer)\n").arg(portname));
    QCoreApplication::exec();
    uebertragung.portSchliessen();

    const XModemEmpfaenger::Ende ende = uebertragung.empfaenger().ende();
    const XModemArbeitsdatei::Verbleib verbleib = datei.abschliessen();
    const qint64 bytes = datei.bytes();
    // Counted in blocks of 128 bytes: 1280 bytes read as "10 blocks, 1280 bytes".
    const QString umfang = QStringLiteral("%1 blocks, %2 bytes").arg(bytes / 128).arg(bytes);
    if (verbleib == XModemArbeitsdatei::Verbleib::InArbeitsdatei) {
        const QString grund = datei.grund() == XModemArbeitsdatei::Grund::KeinSpeicherplatz
                                  ? QStringLiteral("no space left on the device (%1)").arg(datei.fehlertext())
                                  : datei.fehlertext();
        const QString abbruch = ende == XModemEmpfaenger::Ende::Schreibfehler
                                    ? QStringLiteral("the transfer ended and the sender was cancelled; ")
                                    : QString();
        // One arg() call with all values fills the places in a single pass, so a file name that
        // itself contains %2 is not filled in again.
        melden(QStringLiteral("tvd-cli: cannot write '%1': %2; %3%4 received are kept in '%5', '%1' is unchanged\n")
                   .arg(ziel, grund, abbruch, umfang, datei.arbeitsdatei()));
        return kNichtLesbar;
    }
    // Nothing was kept, so even a proper end of transmission without a block counts as incomplete.
    if (verbleib == XModemArbeitsdatei::Verbleib::Nirgends) {
        const QString ziels = zielGab ? QStringLiteral("'%1' is unchanged").arg(ziel)
                                      : QStringLiteral("'%1' was not created").arg(ziel);
        if (ende == XModemEmpfaenger::Ende::Abbruch)
            melden(QStringLiteral("transfer cancelled before any block was received: %1\n").arg(ziels));
        else if (ende == XModemEmpfaenger::Ende::Verloren)
            melden(QStringLiteral("the port went away before any block was received: %1\n").arg(ziels));
        else
            melden(QStringLiteral("no block received: %1\n").arg(ziels));
        return kUebertragungUnvollstaendig;
    }
    // Only Eot counts as complete; the other endings leave a partial file at the target and share
    // the return value below the switch.
    switch (ende) {
    case XModemEmpfaenger::Ende::Eot:
        melden(QStringLiteral("transfer complete: %1\n").arg(umfang));
        return kOk;
    case XModemEmpfaenger::Ende::ZuVieleFehler:
        melden(QStringLiteral("transfer failed after ten failed attempts in a row: partial file, %1 kept in '%2'\n")
                   .arg(umfang, ziel));
        break;
    case XModemEmpfaenger::Ende::Verloren:
        melden(QStringLiteral("the port went away: partial file, %1 kept in '%2'\n").arg(umfang, ziel));
        break;
    case XModemEmpfaenger::Ende::Abbruch:
    case XModemEmpfaenger::Ende::Keins:
    case XModemEmpfaenger::Ende::Schreibfehler:
        melden(QStringLiteral("transfer cancelled: partial file, %1 kept in '%2'\n").arg(umfang, ziel));
        break;
    }
    return kUebertragungUnvollstaendig;
}

}  // namespace tvd
