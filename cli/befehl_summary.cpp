/*
 * Prints the site's figures as one JSON object. The file is loaded and filtered first; the
 * analysis then takes the table's rows, the speed limit, the decoding result and the measurement
 * runs.
 */
#include "befehl.h"

#include "standort_json.h"
#include "standortanalyse.h"

namespace tvd {

namespace {

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    const Datentabelle &t = s.auswertung.tabelle();
    // If erlaubt() holds no value, the analysis gets 0 as the limit.
    aus += standortJson(
        standortAnalysieren(t.zeilen(), s.auswertung.erlaubt().value_or(0), t.dekodiert(), s.auswertung.laeufe()));
    return kOk;
}

}  // namespace

Befehl befehlSummary()
{
    return {"summary",
            {QStringLiteral("FILE [FILTER] [--allowed A]")},
            {QStringLiteral("the site's figures as one JSON object: percentiles V15 to"),
            QStringLiteral("V95 with the 95 % interval of V85, pace, Vmax, share above"),
            QStringLiteral("A, the display's effect, weekday by hour, data quality")},
            zusammen({gemeinsameOptionen(), filterOptionen(), {{"--allowed"}}}),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
