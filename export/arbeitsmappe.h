#pragma once

#include "auswertung.h"
#include "datentabelle.h"
#include "entpacken.h"
#include "regional.h"
#include "standortanalyse.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

namespace tvd {

// What the workbook is made of: the evaluation's state when it was asked for.
// A copy of the table shares its rows, so taking one is cheap and leaves the
// evaluation free to change while a worker writes the file.
struct ArbeitsmappeEingabe {
    Datentabelle tabelle;          // after the filter, with the whole file's records beside it
    std::vector<Messlauf> laeufe;  // the file's runs
    Statistikanzeige statistik;    // the panel as it reads
    int prozent = 85;              // x of Vx and of Diagrams 1 and 6
    int64_t erlaubt = 250;         // the allowed speed A as the statistics read it
    QString einheit = QStringLiteral("km/h");
    Regional regional;
    // The filters in force, each in words; empty: every record of the file.
    QStringList filter;
    // The period of the filter values: Diagram 4's axis.
    QDate startdatum, enddatum;
    QString dateiname;             // the data file; only its name is written, never its folder
    QByteArray sha256;             // of the data file, in hex
    QString version;               // the program's
    // What the user said of the site; its plausibility limit leaves records
    // out of the site's figures, as in the site report.
    std::optional<Standortangaben> standort;
    QDate erstellt;                // the day written; invalid: today
};

enum class Arbeitsmappenausgang { Geschrieben, Abgebrochen, Fehlgeschlagen };

struct Arbeitsmappenergebnis {
    Arbeitsmappenausgang ausgang = Arbeitsmappenausgang::Fehlgeschlagen;
    QString grund;               // why it failed: the system's or the library's reason
    int messungsblaetter = 0;    // the record sheets written
};

// A sheet holds 1,048,576 rows; the first is the heading.
inline constexpr int64_t kMessungenJeBlatt = 1'048'575;

// How many record sheets n records fill (one, with its heading, for none).
int messungsblaetter(int64_t n);

// Writes the workbook to pfad: the statistics panel with the site's speed
// figures, scope and source; the records (on further sheets beyond one
// sheet's rows); the data grid of every diagram at its default interval; the
// weekday × hour table; the site and the file. Dates, times and figures are
// numbers with number formats, not texts. Sheet names and captions are in
// the installed language.
// Rows are written through libxlsxwriter's constant-memory mode, so memory
// does not grow with the records; its working files lie beside the target.
// The file replaces pfad only when everything was written; a failure or a
// stop (abbrechen, looked at between pieces of rows and sheets, and once the
// file is packed) leaves pfad as it was and nothing beside it. fortschritt
// gets 0 … 100, each percentage once, on the thread that writes.
Arbeitsmappenergebnis arbeitsmappeSchreiben(const QString &pfad, const ArbeitsmappeEingabe &eingabe,
                                            const Fortschritt &fortschritt = {},
                                            const std::atomic<bool> *abbrechen = nullptr);

}  // namespace tvd
