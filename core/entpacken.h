#pragma once

#include "datensatz.h"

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
    std::vector<Messlauf> laeufe;
};

// Called with the percentage 0..100 every 100 records.
using Fortschritt = std::function<void(int prozent)>;

// Decodes the bytes of a .TVD file. Pure: reads nothing but the bytes.
EntpackErgebnis entpacken(QByteArrayView datei, const Fortschritt &fortschritt = {});

// The run list: per run the short date, two blanks, hh:mm, TAB, count, CR LF.
QString laufliste(const std::vector<Messlauf> &laeufe, const Regional &regional);

// The text of the file information box.
QString dateiinformation(const std::vector<Messlauf> &laeufe, const Regional &regional,
                         const StartfensterTexte &texte);

}  // namespace tvd
