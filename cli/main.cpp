#include "befehle.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cerrno>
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

// Runs the command; what it has for standard output is written, not yet flushed.
int befehlAusfuehren(const QCoreApplication &app, int &schreibfehler)
{
    QByteArray aus;
    QByteArray fehler;
    // The transfers run on the application's event loop and report as they go.
    const auto melden = [](const QString &text) {
        const QByteArray b = text.toLocal8Bit();
        std::fwrite(b.constData(), 1, static_cast<size_t>(b.size()), stderr);
        std::fflush(stderr);
    };
    const int code = tvd::cliAusfuehren(app.arguments().mid(1), aus, fehler, melden);
    if (!aus.isEmpty()
        && std::fwrite(aus.constData(), 1, static_cast<size_t>(aus.size()), stdout) != static_cast<size_t>(aus.size()))
        schreibfehler = errno;
    if (!fehler.isEmpty())
        std::fwrite(fehler.constData(), 1, static_cast<size_t>(fehler.size()), stderr);
    return code;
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
    int schreibfehler = 0;
    int code = befehlAusfuehren(*app, schreibfehler);
    // Output that never arrived is a failure, whichever command wrote it: a
    // full disk behind a redirection must not look like success.
    if (std::fflush(stdout) != 0 && schreibfehler == 0)
        schreibfehler = errno;
    if (schreibfehler != 0 || std::ferror(stdout)) {
        const int grund = schreibfehler;
        std::fprintf(stderr, "tvd-cli: cannot write standard output: %s\n",
                     grund != 0 ? std::strerror(grund) : "write error");
        if (code == tvd::kOk)
            code = tvd::kNichtLesbar;
    }
    return code;
}
