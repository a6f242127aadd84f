#pragma once

#include "bluetooth_vorgaben.h"
#include "standortanalyse.h"
#include "zuletzt.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tvd {

// What the user said of the site of one data file, under the file's absolute path.
struct Standorteintrag {
    QString pfad;
    Standortangaben angaben;
    bool operator==(const Standorteintrag &) const = default;
};
// The files' site details, the one last confirmed first; at most
// kStandorteHoechstens, so the settings file does not grow without bound.
using Standortliste = QList<Standorteintrag>;
inline constexpr qsizetype kStandorteHoechstens = 50;

// The speeds of the site details (the allowed speed and the plausibility
// limit): whole km/h or mph in this range, as far as the device measures.
inline constexpr int kGeschwindigkeitMindestens = 1;
inline constexpr int kGeschwindigkeitHoechstens = 255;
// Such a speed as typed or stored: digits only, within that range; nullopt
// otherwise.
std::optional<int> geschwindigkeitLesen(const QString &text);

// The entry of the file at pfad, or nullptr.
const Standortangaben *standortSuchen(const Standortliste &liste, const QString &pfad);
// Puts the file's entry first, replacing an older one of the same file; the
// oldest entries beyond kStandorteHoechstens are dropped.
void standortMerken(Standortliste &liste, const QString &pfad, const Standortangaben &angaben);

// The settings record, the 23 lines of "tvd.ini" in their order.
struct Einstellungen {
    QString sprache;                         // 1: "DE", "EN", "CZ", ...
    QString einheit = QStringLiteral("km/h"); // 2
    QString letzterOrdner;                   // 3: without trailing separator
    ZuletztListe::Eintraege zuletzt;         // 4..13: title, path of entries 1..5
    int16_t x = 85;                          // 14
    QString diagrammtext;                    // 15: Text1
    QString d1schritte = QStringLiteral("01:00");  // 16
    bool d13d = false;                       // 17
    QString d2schritte = QStringLiteral("5");      // 18
    bool d23d = false;                       // 19
    QString d3schritte = QStringLiteral("01:00");  // 20
    bool d33d = false;                       // 21
    QString d4schritte = QStringLiteral("01:00");  // 22
    bool d43d = false;                       // 23
    // After line 23: what the Bluetooth window last sent, per port, the most
    // recent first; one line "Bluetooth", TAB, port, TAB, lower and upper
    // threshold as typed, blink, clearing and bidirectional as 0 or 1, and the
    // brightness as the device's digit (0 automatic, 4 100 %, 3 75 %).
    BluetoothVorgabenListe bluetooth;
    // After line 23: the allowed speed of the statistics panel as typed, in
    // a line "Erlaubt", TAB, text; written only when it is not the default.
    QString erlaubt = QStringLiteral("250");
    // After line 23: where each window stood when it was last closed, per
    // object name; one line "Fenster", TAB, name, TAB, Qt's saved geometry
    // in Base64.
    QMap<QString, QByteArray> fensterlagen;
    // After line 23: the site details per data file, the most recent first;
    // one line "Standort", then path, place, the name of "+", the name of
    // "−", the display mode (0 not stated, 1 display on, 2 measuring
    // covertly), note and plausibility limit (empty: none), each after a
    // TAB. The texts have "%", TAB, line breaks and the other control
    // characters percent-encoded.
    Standortliste standorte;
    // After line 23: the site library the Archiv window opens, a SQLite file
    // or a libpq connection string; empty: the user's own. One line
    // "Archiv", TAB, text, written only when it is not empty. A password in
    // it is never written: the window asks for one when the server wants it.
    QString archiv;
    // Further lines after 23, as they were read: what a later version of the
    // program keeps there is written back unchanged.
    QStringList weitereZeilen;

    friend bool operator==(const Einstellungen &, const Einstellungen &) = default;
};

// Reads the file's content. nullopt only when it holds nothing but blanks. A
// language code that is missing or unknown leaves sprache empty (the start
// then asks for it) while every other line is still taken. Missing later lines
// and numbers that cannot be read leave their fields at the defaults; blanks
// around numbers and codes, a byte order mark and LF-only lines are accepted.
std::optional<Einstellungen> einstellungenLesen(const QByteArray &inhalt);

// True when the settings name no language: the start-up asks for it first.
inline bool ersterStart(const std::optional<Einstellungen> &e)
{
    return !e || e->sprache.isEmpty();
}

// The 23 lines, each ended by CR LF; numbers preceded by a blank when not negative.
QByteArray einstellungenText(const Einstellungen &e);

// Where "tvd.ini" lives. The program's folder is often not writable once
// installed; then the same file goes into the user's configuration folder,
// and a file there is read first.
struct Einstellungsorte {
    QString programmordner;   // the folder of the executable
    QString benutzerordner;   // the user's configuration folder for this program

    QString lesepfad() const;      // the file to read at start
    QString schreibpfad() const;   // the file INIspeichern writes

    // The same decision with the test for "can a file be written here" given;
    // it is asked about the program folder and, if present, its "tvd.ini".
    // Creates the user folder when the choice falls on it. With
    // programmdateiMeiden the program folder's file is never chosen (it is
    // there but could not be read).
    QString schreibpfad(const std::function<bool(const QString &)> &beschreibbar,
                        bool programmdateiMeiden = false) const;
};

// Whether a file can be written at the path: for a folder, whether a new file
// can be created and removed in it; for a file, whether it may be replaced.
bool beschreibbar(const QString &pfad);

// The executable's folder and "tvd" in the generic configuration folder
// (~/.config/tvd on Linux). Needs a QCoreApplication.
Einstellungsorte standardEinstellungsorte();

// Reads the settings from the given file; nullopt for a missing, empty or
// unreadable file. unlesbar, when given, is set when a file is there but could
// not be read: it must then not be replaced by what the program holds.
std::optional<Einstellungen> einstellungenLaden(const QString &pfad, bool *unlesbar = nullptr);

// Writes the whole file atomically; false when it could not be written (the
// old file is then untouched) and fehler, when given, holds the reason.
bool INIspeichern(const Einstellungen &e, const QString &pfad, QString *fehler = nullptr);

}  // namespace tvd
