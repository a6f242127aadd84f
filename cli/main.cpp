#include "befehle.h"
#include "bluetooth_befehl.h"
#include "xmodem_befehl.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// Drawing text needs a QGuiApplication; every other run stays free of any
// display.
bool zeichnet(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"--svg", "--png", "--pdf"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

}  // namespace

int main(int argc, char *argv[])
{
    std::unique_ptr<QCoreApplication> app;
    if (zeichnet(argc, argv)) {
        // A server has no display; the chart is drawn off screen all the same.
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The transfers run on the application's event loop and report as they go.
    if (argc > 1 && std::strcmp(argv[1], "xmodem") == 0)
        return tvd::xmodemAusfuehren(app->arguments().mid(2));
    if (argc > 1 && std::strcmp(argv[1], "bluetooth") == 0)
        return tvd::bluetoothAusfuehren(app->arguments().mid(2));
    QByteArray aus;
    QByteArray fehler;
    const int code = tvd::cliAusfuehren(app->arguments().mid(1), aus, fehler);
    if (!aus.isEmpty() && std::fwrite(aus.constData(), 1, static_cast<size_t>(aus.size()), stdout)
                              != static_cast<size_t>(aus.size()))
        return tvd::kNichtLesbar;
    if (!fehler.isEmpty())
        std::fwrite(fehler.constData(), 1, static_cast<size_t>(fehler.size()), stderr);
    if (std::fflush(stdout) != 0)
        return tvd::kNichtLesbar;
    return code;
}
