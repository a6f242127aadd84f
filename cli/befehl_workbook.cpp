/*
 * Describes the workbook command as a Befehl value; it differs from the report commands in taking
 * its output as a second positional argument instead of an option, and arbeitsmappeLauf does the
 * work.
 */
#include "befehl.h"

namespace tvd {

namespace {

std::optional<QString> pruefen(const Aufruf &a)
{
    if (const auto grund = dateiFehlt(a, 1))
        return grund;
    // The output name is recognised by its place alone: with just FILE the list has size 1 and the
    // call is refused. The ending .xlsx is not checked here.
    if (a.positionen.size() < 2)
        return QStringLiteral("workbook needs OUT.xlsx after FILE");
    return std::nullopt;
}

}  // namespace

Befehl befehlWorkbook()
{
    return {"workbook",
            {QStringLiteral("FILE OUT.xlsx [FILTER] [--allowed A] [--percent X] [--plausible-max V]"),
             QStringLiteral("[--site TEXT] [--direction-plus NAME] [--direction-minus NAME]"),
             QStringLiteral("[--mode on|stealth] [--note TEXT]")},
            {QStringLiteral("the workbook (.xlsx): statistics with the site's"),
             QStringLiteral("figures, scope and source; the records (on further"),
             QStringLiteral("sheets beyond 1,048,575); the six diagrams' data"),
             QStringLiteral("grids; weekday by hour; the site and the file's runs;"),
             QStringLiteral("figures, dates and times as numbers")},
            zusammen({gemeinsameOptionen(), filterOptionen(), standortOptionen(), {{"--percent"}, {"--allowed"}}}),
            {QStringLiteral("FILE"), QStringLiteral("OUT.xlsx")},
            pruefen,
            arbeitsmappeLauf};
}

}  // namespace tvd
