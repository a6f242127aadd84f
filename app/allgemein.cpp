#include "allgemein.h"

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

}  // namespace tvd
