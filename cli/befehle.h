#pragma once

#include <QByteArray>
#include <QStringList>
#include <functional>

namespace tvd {

// Exit codes of tvd-cli.
enum Ausgang : int {
    kOk = 0,
    kNichtLesbar = 1,
    kFalscheBenutzung = 2,
    kUngueltigeDatei = 3,
    kBerichtParameter = 4,
    kUebertragungUnvollstaendig = 5,
    kGeraetLeer = 6,
};

// Runs one tvd-cli command line (without the program name). What the command
// writes to standard output and standard error is appended to aus and fehler.
int cliAusfuehren(const QStringList &argumente, QByteArray &aus, QByteArray &fehler);
// As above; melden takes the messages a transfer reports while it runs.
int cliAusfuehren(const QStringList &argumente, QByteArray &aus, QByteArray &fehler,
                  const std::function<void(const QString &)> &melden);

// The usage of every command.
QByteArray cliBenutzung();

// The command run as the whole process: what it has for standard output and
// standard error is written, and output that cannot be written fails it.
int cliProzess(const QStringList &argumente);

}  // namespace tvd
