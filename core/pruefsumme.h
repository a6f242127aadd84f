#pragma once

#include <QByteArray>
#include <QString>

namespace tvd {

// The SHA-256 of the file at pfad in lower-case hex, read as it is now;
// empty when it cannot be read.
QByteArray dateiSha256(const QString &pfad);

}  // namespace tvd
