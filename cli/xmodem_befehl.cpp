#include "xmodem_befehl.h"

#include "befehle.h"
#include "qt_schnittstelle.h"
#include "sicher_schreiben.h"
#include "signal_abbruch.h"
#include "xmodem_uebertragung.h"

#include <QCoreApplication>
#include <QIODevice>
#include <cstdio>

namespace tvd {

namespace {

void melden(const QString &text)
{
    const QByteArray b = text.toLocal8Bit();
    std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
    std::fflush(stderr);
}

}  // namespace

int xmodemAusfuehren(const QStringList &argumente)
{
    if (argumente.size() != 2 || argumente[0].startsWith(QLatin1String("--"))
        || argumente[1].startsWith(QLatin1String("--"))) {
        melden(QStringLiteral("tvd-cli: xmodem needs PORT and OUT\n") + QString::fromUtf8(cliBenutzung()));
        return kFalscheBenutzung;
    }
    const QString &portname = argumente[0];
    const QString &ziel = argumente[1];

    QtSchnittstelle port;
    XModemUebertragung uebertragung(port);
    if (!uebertragung.portOeffnen(portname)) {
        melden(QStringLiteral("tvd-cli: cannot open port '%1'\n").arg(portname));
        return kNichtLesbar;
    }
    QObject::connect(&uebertragung, &XModemUebertragung::fortschritt, [&uebertragung] {
        const XModemEmpfaenger &e = uebertragung.empfaenger();
        melden(QStringLiteral("blocks %1, records %2, retry %3, retries total %4\n")
                   .arg(e.bloecke())
                   .arg(e.datensaetze())
                   .arg(e.wiederholung())
                   .arg(e.wiederholungenGesamt()));
    });
    QObject::connect(&uebertragung, &XModemUebertragung::beendet, qApp, [] { QCoreApplication::exit(0); },
                     Qt::QueuedConnection);
    const auto melder = abbruchBeiSignal([&uebertragung] { uebertragung.abbrechen(); });
    uebertragung.starten();
    melden(QStringLiteral("waiting for the sender on %1 (Ctrl+C ends the transfer)\n").arg(portname));
    QCoreApplication::exec();
    uebertragung.portSchliessen();

    QString fehler;
    const QByteArray &daten = uebertragung.daten();
    if (!sicherSchreiben(ziel, [&daten](QIODevice &d) { return d.write(daten) == daten.size(); }, &fehler)) {
        melden(QStringLiteral("tvd-cli: cannot write '%1': %2\n").arg(ziel, fehler));
        return kNichtLesbar;
    }
    const XModemEmpfaenger &e = uebertragung.empfaenger();
    switch (e.ende()) {
    case XModemEmpfaenger::Ende::Eot:
        melden(QStringLiteral("transfer complete: %1 blocks, %2 bytes\n").arg(e.bloecke()).arg(daten.size()));
        return kOk;
    case XModemEmpfaenger::Ende::ZuVieleFehler:
        melden(QStringLiteral("transfer failed after ten failed attempts in a row: %1 blocks kept\n").arg(e.bloecke()));
        break;
    case XModemEmpfaenger::Ende::Abbruch:
    case XModemEmpfaenger::Ende::Keins:
        melden(QStringLiteral("transfer cut short: %1 blocks kept\n").arg(e.bloecke()));
        break;
    }
    return kUebertragungUnvollstaendig;
}

}  // namespace tvd
