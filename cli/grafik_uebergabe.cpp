#include "grafik_uebergabe.h"

#include "befehl.h"

#include <QCoreApplication>
#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tvd {

namespace {

char **aufrufArgv = nullptr;

// Replaces this process by tvd-cli-grafik from the same folder with the same
// arguments, so exit status, output and signals are that command's own.
// Returns only when it cannot be started.
int uebergeben(Ausgabe &o)
{
    const QString programm = QCoreApplication::applicationDirPath() + QStringLiteral("/tvd-cli-grafik");
    const QByteArray pfad = QFile::encodeName(programm);
    if (aufrufArgv) {
        std::fflush(nullptr);
        ::execv(pfad.constData(), aufrufArgv);
    }
    const int grund = aufrufArgv ? errno : ENOEXEC;
    o.fehler += lokal(QStringLiteral("tvd-cli: cannot run %1: %2\n").arg(programm, QString::fromLocal8Bit(std::strerror(grund))));
    return kNichtLesbar;
}

}  // namespace

void grafikUebergabeVorbereiten(char **argv)
{
    aufrufArgv = argv;
}

int diagrammBildLauf(Sitzung &, Ausgabe &o, const QString &)
{
    return uebergeben(o);
}

int siteReportLauf(Sitzung &, Ausgabe &o)
{
    return uebergeben(o);
}

int vergleichHtmlLauf(Sitzung &, Ausgabe &o)
{
    return uebergeben(o);
}

int xmodemLauf(Sitzung &, Ausgabe &o)
{
    return uebergeben(o);
}

int bluetoothLauf(Sitzung &, Ausgabe &o)
{
    return uebergeben(o);
}

int archivLauf(Sitzung &, Ausgabe &o)
{
    return uebergeben(o);
}

int arbeitsmappeLauf(Sitzung &, Ausgabe &o)
{
    return uebergeben(o);
}

}  // namespace tvd
