#pragma once

#include <QString>

namespace tvd {

// True when the path names an existing file that is not a folder; false
// otherwise and on any error.
bool dateiExistiert(const QString &pfad);

}  // namespace tvd
