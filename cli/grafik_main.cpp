#include "befehle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstring>
#include <memory>

namespace {

// Drawing text needs a QGuiApplication; every other run stays free of any
// display.
bool zeichnet(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        for (const char *option : {"--svg", "--png", "--pdf", "--html"}) {
            if (std::strcmp(argv[i], option) == 0)
                return true;
        }
    }
    return false;
}

}  // namespace

// tvd-cli-grafik: every command of tvd-cli; tvd-cli hands it those that draw
// or use the serial port.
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
    return tvd::cliProzess(app->arguments().mid(1));
}
