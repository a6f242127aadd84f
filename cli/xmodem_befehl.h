#pragma once

#include <QStringList>

namespace tvd {

// tvd-cli xmodem PORT OUT (arguments after the command name): receives an XModem
// transfer on the running application's event loop and writes what was
// accepted to OUT. Progress and messages go to standard error as they come.
int xmodemAusfuehren(const QStringList &argumente);

}  // namespace tvd
