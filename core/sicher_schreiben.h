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

// The same for a writer that opens its output by name itself (libxlsxwriter
// writes its own zip): schreiber makes the whole file at the path it is given,
// a new file beside pfad, and says why when it cannot. Only when it returns
// true is that file renamed over pfad, keeping an existing target's
// permissions; otherwise it is removed and the target left as it was.
bool sicherSchreibenUeberPfad(const QString &pfad,
                              const std::function<bool(const QString &temp, QString &grund)> &schreiber,
                              QString *fehler);

}  // namespace tvd
