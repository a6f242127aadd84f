#pragma once

#include "standortanalyse.h"

#include <QByteArray>
#include <QString>

namespace tvd {

// The site analysis as one JSON object for scripts and spreadsheets: keys in
// English, numbers with a decimal point whatever the locale (one-decimal
// figures always with their decimal, 12.0 rather than 12), null where a figure
// does not exist, moments as ISO 8601 text "yyyy-MM-ddThh:mm". Ends with LF.
QByteArray standortJson(const Standortanalyse &analyse);

// A moment (minutes since 1970-01-01) as "yyyy-MM-ddThh:mm".
QString isoMoment(int64_t minuten);

}  // namespace tvd
