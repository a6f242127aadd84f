/*
 * Removes the entries for v's port before prepending v, so that port appears once.
 */
#include "bluetooth_vorgaben.h"

namespace tvd {

BluetoothVorgabenListe vorgabenMerken(BluetoothVorgabenListe vorgaben, const BluetoothVorgaben &v)
{
    vorgaben.removeIf([&v](const BluetoothVorgaben &alt) { return alt.port == v.port; });
    vorgaben.prepend(v);
    return vorgaben;
}

}  // namespace tvd
