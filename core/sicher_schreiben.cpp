#include "sicher_schreiben.h"

#include <QSaveFile>

namespace tvd {

bool sicherSchreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiber, QString *fehler)
{
    // Unbuffered: a buffered QSaveFile may lose a short write and still commit
    // the truncated file; every write is checked instead.
    QSaveFile datei(pfad);
    const auto scheitern = [&] {
        if (fehler)
            *fehler = datei.errorString();
        datei.cancelWriting();
        return false;
    };
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return scheitern();
    if (!schreiber(datei) || datei.error() != QFileDevice::NoError)
        return scheitern();
    if (!datei.commit()) {
        if (fehler)
            *fehler = datei.errorString();
        return false;
    }
    return true;
}

}  // namespace tvd
