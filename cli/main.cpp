#include "befehle.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QByteArray aus;
    QByteArray fehler;
    const int code = tvd::cliAusfuehren(app.arguments().mid(1), aus, fehler);
    if (!aus.isEmpty() && std::fwrite(aus.constData(), 1, static_cast<size_t>(aus.size()), stdout)
                              != static_cast<size_t>(aus.size()))
        return tvd::kNichtLesbar;
    if (!fehler.isEmpty())
        std::fwrite(fehler.constData(), 1, static_cast<size_t>(fehler.size()), stderr);
    if (std::fflush(stdout) != 0)
        return tvd::kNichtLesbar;
    return code;
}
