/*
 * Describes the site-report command as a Befehl value: its usage lines, help text, accepted
 * options, the positional FILE, its own argument check and siteReportLauf, the function that runs
 * it.
 */
#include "befehl.h"

namespace tvd {

namespace {

std::optional<QString> pruefen(const Aufruf &a)
{
    if (const auto grund = dateiFehlt(a, 1))
        return grund;
    // One output is enough and both may be given together, so only the absence of both is refused.
    // The reason from dateiFehlt is returned earlier and wins when both checks would fail.
    if (!a.werte.contains(QStringLiteral("--pdf")) && !a.werte.contains(QStringLiteral("--html")))
        return QStringLiteral("site-report needs --pdf OUT or --html OUT");
    return std::nullopt;
}

}  // namespace

Befehl befehlSiteReport()
{
    return {"site-report",
            {QStringLiteral("FILE --pdf OUT | --html OUT [FILTER] [--allowed A] [--percent X] [--header TEXT]"),
             QStringLiteral("[--site TEXT] [--direction-plus NAME] [--direction-minus NAME]"),
             QStringLiteral("[--mode on|stealth] [--note TEXT] [--plausible-max V]")},
            {QStringLiteral("the site report as PDF (A4): summary, weekday-hour"),
             QStringLiteral("heatmaps and the six diagrams at their default interval;"),
             QStringLiteral("with --html the same as one self-contained web page (tables,"),
             QStringLiteral("inline SVG charts with text alternatives), also beside --pdf")},
            zusammen({gemeinsameOptionen(), filterOptionen(),
                      standortOptionen(), {{"--percent"}, {"--allowed"}, {"--pdf"}, {"--html"}, {"--header"}}}),
            {QStringLiteral("FILE")},
            pruefen,
            siteReportLauf};
}

}  // namespace tvd
