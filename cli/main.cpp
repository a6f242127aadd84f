#include "befehle.h"
#include "grafik_uebergabe.h"

#include <QCoreApplication>

// tvd-cli links QtCore alone and starts as such; the commands that draw or use
// the serial port are handed over to tvd-cli-grafik.
int main(int argc, char *argv[])
{
    tvd::grafikUebergabeVorbereiten(argv);
    QCoreApplication app(argc, argv);
    return tvd::cliProzess(app.arguments().mid(1));
}
