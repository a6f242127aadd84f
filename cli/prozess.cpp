#include "befehle.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tvd {

int cliProzess(const QStringList &argumente)
{
    QByteArray aus;
    QByteArray fehler;
    // The transfers run on the application's event loop and report as they go.
    const auto melden = [](const QString &text) {
        const QByteArray b = text.toLocal8Bit();
        std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
        std::fflush(stderr);
    };
    int code = cliAusfuehren(argumente, aus, fehler, melden);
    int schreibfehler = 0;
    if (!aus.isEmpty()
        && std::fwrite(aus.constData(), 1, static_cast<size_t>(aus.size()), stdout) != static_cast<size_t>(aus.size()))
        schreibfehler = errno;
    if (!fehler.isEmpty())
        std::fwrite(fehler.constData(), 1, static_cast<size_t>(fehler.size()), stderr);
    // Output that never arrived is a failure, whichever command wrote it: a
    // full disk behind a redirection must not look like success.
    if (std::fflush(stdout) != 0 && schreibfehler == 0)
        schreibfehler = errno;
    if (schreibfehler != 0 || std::ferror(stdout)) {
        const int grund = schreibfehler;
        std::fprintf(stderr, "tvd-cli: cannot write standard output: %s\n",
                     grund != 0 ? std::strerror(grund) : "write error");
        if (code == kOk)
            code = kNichtLesbar;
    }
    return code;
}

}  // namespace tvd
