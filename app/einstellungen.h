#pragma once

#include "zuletzt.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace tvd {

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

    friend bool operator==(const Einstellungen &, const Einstellungen &) = default;
};

// Reads the file's content. nullopt when line 1 is empty or missing: that is a
// first start. Missing later lines and numbers that cannot be read leave their
// fields at the defaults; blanks around numbers are accepted.
std::optional<Einstellungen> einstellungenLesen(const QByteArray &inhalt);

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
    // Creates the user folder when the choice falls on it.
    QString schreibpfad(const std::function<bool(const QString &)> &beschreibbar) const;
};

// Whether a file can be written at the path: for a folder, whether a new file
// can be created and removed in it; for a file, whether it may be replaced.
bool beschreibbar(const QString &pfad);

// The executable's folder and "tvd" in the generic configuration folder
// (~/.config/tvd on Linux). Needs a QCoreApplication.
Einstellungsorte standardEinstellungsorte();

// Reads the settings from the given file; nullopt for a missing or unreadable
// file or one without a language (first start).
std::optional<Einstellungen> einstellungenLaden(const QString &pfad);

// Writes the whole file atomically; false when it could not be written (the
// old file is then untouched) and fehler, when given, holds the reason.
bool INIspeichern(const Einstellungen &e, const QString &pfad, QString *fehler = nullptr);

}  // namespace tvd
