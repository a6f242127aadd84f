#include "bluetooth_befehl.h"

#include "befehle.h"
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
    std::fflush(stderr);
}

struct Aufruf {
    QString port;
    QString ziel;  // empty: no download, no clearing
    BluetoothAblauf::Werte werte;
    QString sprache = QStringLiteral("DE");
    QString einheit = QStringLiteral("km/h");
    bool ja = false;  // --yes: clear without a download
};

// The command line, or the reason it is no good.
std::optional<QString> zerlegen(const QStringList &argumente, Aufruf &a)
{
    QStringList positionen;
    bool ueberspringen = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString &arg = argumente[i];
        if (!arg.startsWith(QLatin1String("--"))) {
            positionen.append(arg);
            continue;
        }
        if (arg == QLatin1String("--skip-download")) {
            ueberspringen = true;
            continue;
        }
        if (arg == QLatin1String("--keep-memory")) {
            a.werte.speicherLoeschen = false;
            continue;
        }
        if (arg == QLatin1String("--yes")) {
            a.ja = true;
            continue;
        }
        static const QStringList mitWert = {
            QStringLiteral("--lower"),      QStringLiteral("--upper"),    QStringLiteral("--blink"),
            QStringLiteral("--bidirectional"), QStringLiteral("--brightness"), QStringLiteral("--language"),
            QStringLiteral("--unit")};
        if (!mitWert.contains(arg))
            return QStringLiteral("unknown option '%1' for bluetooth").arg(arg);
        if (i + 1 >= argumente.size())
            return QStringLiteral("%1 needs a value").arg(arg);
        const QString wert = argumente[++i];
        const auto schalter = [&](bool &ziel) -> std::optional<QString> {
            if (wert != QLatin1String("0") && wert != QLatin1String("1"))
                return QStringLiteral("%1 must be 0 or 1").arg(arg);
            ziel = wert == QLatin1String("1");
            return std::nullopt;
        };
        std::optional<QString> grund;
        if (arg == QLatin1String("--lower")) {
            a.werte.untereSchwelle = wert;  // checked as the window checks its field
        } else if (arg == QLatin1String("--upper")) {
            a.werte.obereSchwelle = wert;
        } else if (arg == QLatin1String("--blink")) {
            grund = schalter(a.werte.blinkend);
        } else if (arg == QLatin1String("--bidirectional")) {
            grund = schalter(a.werte.bidirektional);
        } else if (arg == QLatin1String("--brightness")) {
            static const QHash<QString, BluetoothAblauf::Helligkeit> stufen = {
                {QStringLiteral("auto"), BluetoothAblauf::Helligkeit::Automatisch},
                {QStringLiteral("100"), BluetoothAblauf::Helligkeit::Permanent100},
                {QStringLiteral("75"), BluetoothAblauf::Helligkeit::Permanent75}};
            if (!stufen.contains(wert))
                grund = QStringLiteral("--brightness must be auto, 100 or 75");
            a.werte.helligkeit = stufen.value(wert);
        } else if (arg == QLatin1String("--language")) {
            if (wert != QLatin1String("DE") && isoSprachcode(wert).isEmpty())
                grund = QStringLiteral("unknown language code '%1'").arg(wert);
            a.sprache = wert;
        } else {
            if (wert != QLatin1String("km/h") && wert != QLatin1String("mph"))
                grund = QStringLiteral("--unit must be km/h or mph");
            a.einheit = wert;
        }
        if (grund)
            return grund;
    }
    if (positionen.isEmpty() || positionen.size() > 2)
        return QStringLiteral("bluetooth needs PORT and at most one OUT");
    a.port = positionen[0];
    if (positionen.size() == 2) {
        if (ueberspringen)
            return QStringLiteral("--skip-download writes no OUT");
        a.ziel = positionen[1];
    }
    a.werte.downloadUeberspringen = ueberspringen;
    if (ueberspringen && a.werte.speicherLoeschen && !a.ja)
        return QStringLiteral("--skip-download clears the device memory without saving it: add --yes to clear it "
                              "all the same, or --keep-memory to keep it");
    return std::nullopt;
}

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

}  // namespace

int bluetoothAusfuehren(const QStringList &argumente, const BluetoothUmgebung &umgebung)
{
    const auto melden = umgebung.melden ? umgebung.melden : std::function<void(const QString &)>(nachStderr);
    Aufruf a;
    if (const auto grund = zerlegen(argumente, a)) {
        melden(QStringLiteral("tvd-cli: %1\n").arg(*grund) + QString::fromUtf8(cliBenutzung()));
        return kFalscheBenutzung;
    }
    spracheInstallieren(a.sprache);

    QtSchnittstelle eigenerPort;
    SerielleSchnittstelle &port = umgebung.port ? *umgebung.port : eigenerPort;
    BluetoothUebertragung u(port);
    u.setTexte(BluetoothTexte::anwenden(a.einheit));
    u.setZeitfaktor(umgebung.zeitfaktor);
    if (umgebung.uhr)
        u.setUhr(umgebung.uhr);

    int prozent = -1;
    QObject::connect(&u, &BluetoothUebertragung::verbunden, &u, [&](const QString &text) {
        melden(QStringLiteral("port %1 open at %2; waiting for the device\n").arg(a.port, text));
    });
    QObject::connect(&u, &BluetoothUebertragung::datensaetze, &u,
                     [&](qint64 n) { melden(QStringLiteral("records in memory: %1\n").arg(n)); });
    QObject::connect(&u, &BluetoothUebertragung::dateiAnfragen, &u, [&] {
        if (a.ziel.isEmpty()) {
            melden(QStringLiteral("no OUT: download and clearing skipped\n"));
            u.dateiwahlAbgebrochen();
        } else {
            u.dateiGewaehlt(a.ziel);
        }
    });
    QObject::connect(&u, &BluetoothUebertragung::loeschenFragen, &u, [&](qint64 n) {
        // Only --yes gets this far.
        melden(QStringLiteral("clearing %1 records without a download (--yes)\n").arg(n));
        u.loeschenBeantwortet(a.ja);
    });
    QObject::connect(&u, &BluetoothUebertragung::downloadBeginnt, &u,
                     [&] { melden(QStringLiteral("downloading into %1\n").arg(a.ziel)); });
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

    const auto melder = abbruchBeiSignal([&u] { u.abbrechen(); });
    u.starten(a.port, a.werte);
    // Refused thresholds or an unavailable port end the exchange at once.
    if (u.laeuft()) {
        QObject::connect(&u, &BluetoothUebertragung::beendet, qApp, [] { QCoreApplication::exit(0); },
                         Qt::QueuedConnection);
        QCoreApplication::exec();
    }

    const Ergebnis e = u.ergebnis();
    if (e == Ergebnis::Erfolg) {
        melden(QStringLiteral("exchange complete\n"));
        return kOk;
    }
    if (e == Ergebnis::Leer) {
        melden(QStringLiteral("device memory is empty: nothing written to %1; settings sent\n").arg(a.ziel));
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
        melden(QStringLiteral("received bytes kept in %1; %2 left as it was\n").arg(u.aufbewahrteDatei(), a.ziel));
    if (u.speicherGeloescht()) {
        if (u.gespeicherteDatei().isEmpty())
            melden(QStringLiteral("device memory cleared without a download\n"));
        else
            melden(QStringLiteral("download saved in %1; device memory cleared\n").arg(u.gespeicherteDatei()));
    } else if (u.portWarOffen()) {
        melden(QStringLiteral("device memory not cleared\n"));
    }
    return e == Ergebnis::Schreibfehler ? kNichtLesbar : kUebertragungUnvollstaendig;
}

}  // namespace tvd
