#include "allgemein.h"

#include <QDir>
#include <QFileInfo>

namespace tvd {

bool dateiExistiert(const QString &pfad)
{
    if (pfad.isEmpty())
        return false;
    // isFile follows links and is false for folders, devices and sockets.
    const QFileInfo info(pfad);
    return info.exists() && info.isFile();
}

QString temporaererOrdner(bool mitTrenner)
{
    const QString ordner = QDir::tempPath();
    if (ordner.isEmpty())
        return {};
    // tempPath has no trailing separator, except for a root such as "/".
    if (mitTrenner)
        return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
    return ordner;
}

}  // namespace tvd
