#pragma once

#include <QString>

namespace tvd {

// True when the path names an existing file that is not a folder; false
// otherwise and on any error.
bool dateiExistiert(const QString &pfad);

// The system's temporary folder, with its trailing separator when mitTrenner
// is set; empty when the system names none.
QString temporaererOrdner(bool mitTrenner);

}  // namespace tvd
