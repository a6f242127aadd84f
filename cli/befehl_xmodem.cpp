/*
 * Defines the xmodem command, which xmodemLauf carries out; the check refuses a call without both
 * PORT and OUT.
 */
#include "befehl.h"

namespace tvd {

namespace {

std::optional<QString> pruefen(const Aufruf &a)
{
    if (a.positionen.size() < 2)
        return QStringLiteral("xmodem needs PORT and OUT");
    return std::nullopt;
}

}  // namespace

Befehl befehlXmodem()
{
    // With an empty option list, this command's usage shows neither the shared options nor the
    // filter text.
    return {"xmodem",
            {QStringLiteral("PORT OUT")},
            {QStringLiteral("receives the device memory by XModem over the serial"),
             QStringLiteral("port PORT (a name or a device path) at 9600 bps 8N1"),
             QStringLiteral("into OUT; progress on standard error")},
            {},
            {QStringLiteral("PORT"), QStringLiteral("OUT")},
            pruefen,
            xmodemLauf};
}

}  // namespace tvd
