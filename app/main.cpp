#include "einstellungen.h"
#include "interaktion.h"
#include "programmstart.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TVD"));
    QApplication::setOrganizationName(QStringLiteral("Vardexon"));
    QApplication::setApplicationVersion(QStringLiteral(TVD_VERSION));

    tvd::QtInteraktion interaktion;
    tvd::Programmstart start(interaktion, tvd::standardEinstellungsorte());
    start.starten();
    return app.exec();
}
