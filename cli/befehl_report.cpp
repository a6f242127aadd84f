/*
 * Prints the daily speed report for the filtered records of one file. The report parameters are
 * checked first, then the file is loaded and filtered, and only then are the remaining fields
 * filled from the session and the report built.
 */
#include "befehl.h"

#include "speed_report.h"

namespace tvd {

namespace {

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    const Aufruf &a = s.a;
    // Options not given fall back to 35, 90 and 15, kept as text because the check below reads
    // them with the regional settings.
    ReportParameter p = berichtParameter(s.texte, a.werte.value(QStringLiteral("--v1"), QStringLiteral("35")),
                                         a.werte.value(QStringLiteral("--v2"), QStringLiteral("90")),
                                         a.werte.value(QStringLiteral("--sl1"), QStringLiteral("15")));
    // Refused as the export dialog refuses them, before any file is read.
    if (!reportParameterPruefen(p.v1, p.v2, p.sl1, s.regional)) {
        fehler += lokal(s.texte.berichtParameterText + QLatin1Char('\n'));
        return kBerichtParameter;
    }
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    // Nothing for the empty table: the program asks for no file then.
    if (s.auswertung.tabelle().istLeer())
        return kOk;
    // These values come from the evaluation and are taken after loading and filtering.
    p.verlaubt = s.auswertung.verlaubt();
    p.p = s.auswertung.x();
    // Each end falls back separately: with only --start-date given, the end is the one in the
    // filter values.
    p.startdatum = s.startdatum.value_or(s.auswertung.filterwerte().startdatum);
    p.enddatum = s.enddatum.value_or(s.auswertung.filterwerte().enddatum);
    aus += SpeedReport(s.auswertung.tabelle(), p, s.regional).text;
    return kOk;
}

}  // namespace

Befehl befehlReport()
{
    return {"report",
            {QStringLiteral("FILE [FILTER] [--percent X] [--allowed A] [--v1 35] [--v2 90] [--sl1 15]")},
            {QStringLiteral("the daily speed report by direction over the period"),
            QStringLiteral("(--start-date to --end-date, else the file's first to last day)")},
            zusammen({gemeinsameOptionen(), filterOptionen(), {{"--percent"}, {"--allowed"}, {"--v1"}, {"--v2"}, {"--sl1"}}}),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
