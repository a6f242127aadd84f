#pragma once

#include "bluetooth_ablauf.h"

#include <QList>
#include <QString>

namespace tvd {

// The values an exchange of the Bluetooth window sent to the display on one
// port. The window starts from them, so a device set to measure both
// directions is not turned back to the design defaults by the next exchange.
struct BluetoothVorgaben {
    QString port;
    QString untereSchwelle = QStringLiteral("0");  // as typed
    QString obereSchwelle = QStringLiteral("200");
    bool blinkend = true;
    bool speicherLoeschen = true;
    bool bidirektional = false;
    BluetoothAblauf::Helligkeit helligkeit = BluetoothAblauf::Helligkeit::Automatisch;

    bool operator==(const BluetoothVorgaben &) const = default;
};

// Per port, the most recently used first.
using BluetoothVorgabenListe = QList<BluetoothVorgaben>;

// vorgaben with v in front, replacing the earlier values of v's port.
BluetoothVorgabenListe vorgabenMerken(BluetoothVorgabenListe vorgaben, const BluetoothVorgaben &v);

}  // namespace tvd
