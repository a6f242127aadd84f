#pragma once

#include "standortanalyse.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tvd {

// The site analysis as one JSON object for scripts and spreadsheets: keys in
// English, numbers with a decimal point whatever the locale (one-decimal
// figures always with their decimal, 12.0 rather than 12), null where a figure
// does not exist, moments as ISO 8601 text "yyyy-MM-ddThh:mm". Ends with LF.
// Where the figures come from and what they cover, beside the analysis.
struct Standortquelle {
    QString datei;       // the data file's name, without its folder
    QByteArray sha256;   // its SHA-256 in hex; empty: not known
    QString version;     // the program's
    QStringList filter;  // the filters in force, each in words; empty: the whole file
    Standortangaben standort;
};

QByteArray standortJson(const Standortanalyse &analyse, const Standortquelle &quelle = {});

// A moment (minutes since 1970-01-01) as "yyyy-MM-ddThh:mm".
QString isoMoment(int64_t minuten);

}  // namespace tvd
