#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace tvd {

// Writes the file through schreiber so that it is replaced whole or not at all:
// a failed write leaves an existing file untouched. On failure fehler gets the
// reason. Every writer of the program goes through here: exports, report,
// settings and the outputs of tvd-cli.
bool sicherSchreiben(const QString &pfad, const std::function<bool(QIODevice &)> &schreiber, QString *fehler);

}  // namespace tvd
