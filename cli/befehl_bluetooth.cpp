/*
 * Defines the bluetooth command: its usage, options and positionals, a check of the argument
 * combination, and bluetoothLauf as the function that runs it. The check returns the reason for a
 * refusal, or nullopt when the combination may run.
 */
#include "befehl.h"

namespace tvd {

namespace {

std::optional<QString> pruefen(const Aufruf &a)
{
    if (a.positionen.isEmpty())
        return QStringLiteral("bluetooth needs PORT and at most one OUT");
    const bool ueberspringen = a.schalter.contains(QStringLiteral("--skip-download"));
    // Without a download there is nothing to put into OUT, so PORT alone passes here and PORT with
    // OUT is refused.
    if (ueberspringen && a.positionen.size() == 2)
        return QStringLiteral("--skip-download writes no OUT");
    // Clearing unsaved records has to be asked for: --skip-download alone is refused, while adding
    // either --keep-memory or --yes passes. Without --skip-download neither of them is required.
    if (ueberspringen && !a.schalter.contains(QStringLiteral("--keep-memory")) && !a.schalter.contains(QStringLiteral("--yes")))
        return QStringLiteral("--skip-download clears the device memory without saving it: add --yes to clear it "
                              "all the same, or --keep-memory to keep it");
    return std::nullopt;
}

}  // namespace

Befehl befehlBluetooth()
{
    // An option entry with false is a switch, looked up in schalter; an entry with only a name
    // takes a value, looked up in werte.
    return {"bluetooth",
            {QStringLiteral("PORT [OUT] [--skip-download] [--keep-memory] [--lower N] [--upper N]"),
             QStringLiteral("          [--yes] [--blink 0|1] [--bidirectional 0|1] [--brightness auto|100|75]")},
            {QStringLiteral("the exchange of the Bluetooth window over the serial"),
             QStringLiteral("port PORT: connection check, record count, the memory"),
             QStringLiteral("into OUT (replaced) and cleared, then the device's time,"),
             QStringLiteral("date, thresholds (default 0 and 200), blink mode"),
             QStringLiteral("(default 1), bidirectional detection (default 0) and LED"),
             QStringLiteral("brightness (default auto); without OUT no download and"),
             QStringLiteral("no clearing; --language and --unit for its messages;"),
             QStringLiteral("a dump that is not what the record count implies is"),
             QStringLiteral("kept beside OUT and nothing is cleared; --skip-download"),
             QStringLiteral("clears the memory unsaved only with --yes (else add"),
             QStringLiteral("--keep-memory)")},
            {{"--skip-download", false}, {"--keep-memory", false}, {"--yes", false}, {"--lower"}, {"--upper"},
             {"--blink"}, {"--bidirectional"}, {"--brightness"}, {"--language"}, {"--unit"}},
            {QStringLiteral("PORT"), QStringLiteral("OUT")},
            pruefen,
            bluetoothLauf};
}

}  // namespace tvd
