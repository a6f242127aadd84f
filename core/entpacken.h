#pragma once

#include "datensatz.h"
#include "zaehlung.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <vector>

namespace tvd {

class Regional;
struct StartfensterTexte;

// A measurement run: the base date and time of a start record, and the number
// of measurement records that followed it.
struct Messlauf {
    int32_t tag = 0;
    int minute = 0;
    int anzahl = 0;
};

struct EntpackErgebnis {
    bool gueltig = false;
    std::vector<Datensatz> datensaetze;  // file order
    bool bidirektional = false;          // a "-" record was met
    // The records came in date-and-time order, as most files do; the table
    // then need not look at them again before the statistics.
    bool nachDatumZeit = true;
    std::vector<Messlauf> laeufe;
    // Bytes at the end that make no whole record (1 … 4), where the file
    // neither ended at its end mark nor was padded with 0x1A: a cut file.
    int restBytes = 0;
};

// Called with the percentage 0..100 every 100 records.
using Fortschritt = std::function<void(int prozent)>;

// Decodes the bytes of a .TVD file. Pure: reads nothing but the bytes.
EntpackErgebnis entpacken(QByteArrayView datei, const Fortschritt &fortschritt = {});

// Reads up to laenge bytes to ziel; returns how many it read, or less than 0
// on an error.
using Leser = std::function<qsizetype(char *ziel, qsizetype laenge)>;

// The same for a file of at most laenge bytes that lesen reads, once. The
// bytes land at the end of the records' own memory and are decoded in place,
// so a file costs neither a copy nor memory of its own beside its records.
// A read error gives an invalid result.
EntpackErgebnis entpackenGelesen(qsizetype laenge, const Leser &lesen, const Fortschritt &fortschritt = {});

// Decodes a file of at most laenge bytes that lesen reads, piece by piece,
// into z without keeping the records: the result has the runs, the direction,
// the order and the cut bytes, but no records, and the memory it needs does not
// grow with the file. A read error gives an invalid result.
EntpackErgebnis entpackenZaehlen(qsizetype laenge, const Leser &lesen, Zaehlung &z);

// The run list: per run the short date, two blanks, hh:mm, TAB, count, CR LF.
QString laufliste(const std::vector<Messlauf> &laeufe, const Regional &regional);

// The text of the file information box.
QString dateiinformation(const std::vector<Messlauf> &laeufe, const Regional &regional,
                         const StartfensterTexte &texte);

}  // namespace tvd
