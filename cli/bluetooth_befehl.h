#pragma once

#include <QDateTime>
#include <QStringList>
#include <functional>

namespace tvd {

class SerielleSchnittstelle;

// What a test replaces in tvd-cli bluetooth: the line, the time and standard error.
struct BluetoothUmgebung {
    SerielleSchnittstelle *port = nullptr;  // nullptr: the named port through QSerialPort
    double zeitfaktor = 1.0;
    std::function<QDateTime()> uhr;                // the PC clock when empty
    std::function<void(const QString &)> melden;  // standard error when empty
};

// tvd-cli bluetooth PORT [OUT] [options] (arguments after the command name):
// one exchange with the radar display, as the Bluetooth window runs it, on the
// running application's event loop. Progress, each step's outcome and the
// message of a failed step go to standard error; after a failure the last
// line says where the data are and whether the device memory was cleared.
int bluetoothAusfuehren(const QStringList &argumente, const BluetoothUmgebung &umgebung = {});

}  // namespace tvd
