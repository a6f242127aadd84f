#include "pruefsumme.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace tvd {

QByteArray dateiSha256(const QString &pfad)
{
    // A pipe or a device would be read for ever: only a regular file.
    if (!QFileInfo(pfad).isFile())
        return {};
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&datei) || datei.error() != QFileDevice::NoError)
        return {};
    return hash.result().toHex();
}

}  // namespace tvd
