#pragma once

#include "bluetooth_ablauf.h"

#include <QString>

namespace tvd {

// The message texts of the Bluetooth window in the current language, composed
// with the unit when they are applied (Sprache_BT). German is built in; the
// other languages come from the installed translator. tvd-cli reports with
// the same texts.
struct BluetoothTexte {
    enum class Symbol { Keins, Fehler };

    struct Meldung {
        QString text;
        QString titel;
        Symbol symbol = Symbol::Keins;
    };

    // The texts of one device step: its title and its three failures.
    struct Schritttexte {
        QString titel;
        QString keineAntwort;
        QString falscheAnzahl;
        QString falscheAntwort;
    };

    QString einheit = QStringLiteral("km/h");
    QString schwelleText;  // composed with the unit
    QString schwelleTitel;
    QString portText;
    QString portTitel;
    Schritttexte verbindung;
    Schritttexte anzahl;
    Schritttexte loeschen;
    Schritttexte uhrzeit;
    Schritttexte datum;
    Schritttexte untereSchwelle;
    Schritttexte obereSchwelle;
    Schritttexte blinkmodus;
    Schritttexte bidirektional;
    Schritttexte helligkeit;
    QString unterbrochen;
    QString schreibfehler;  // %1 the file, %2 the reason
    QString laenge;         // %1 bytes expected, %2 records, %3 bytes received
    QString leer;           // %1 the chosen file
    QString abgebrochen;
    QString verloren;
    QString aufbewahrt;               // %1 bytes, %2 where they are
    QString gespeichertUndGeloescht;  // %1 the file
    QString geloeschtOhneDownload;
    QString loeschenFrage;            // %1 records
    QString dateiVorschlag;
    QString dateiFilter;
    QString ueberschreibenVor;
    QString ueberschreibenNach;
    QString schliessen;  // the stop button once the exchange has ended

    // The title of the messages of the link and of the overwrite question.
    static QString programmtitel() { return QStringLiteral("Vardexon TVD"); }

    static BluetoothTexte anwenden(const QString &einheit);

    // The message of a failed step as the exchange reports it, with the
    // place holders of its text (write error, length, empty memory) open.
    Meldung meldung(BluetoothAblauf::Schritt schritt, BluetoothAblauf::Fehler fehler) const;
};

}  // namespace tvd
