/*
 * Prints the analysis of one file's filtered records as JSON on standard output. The records are
 * loaded and filtered into the session's evaluation first; rows, decoding result and runs then go
 * from there into standortAnalysieren, and its result is joined with the source and site details.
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
    const Standortangaben standort = standortangabenAusOptionen(s.a);
    Analyseoptionen optionen;
    // Without an allowed speed the analysis receives 0, so 0 has to keep meaning "none given"
    // there.
    optionen.erlaubt = s.auswertung.erlaubt().value_or(0);
    // The comparison is with the exact label, so "mph" gives false.
    optionen.kmh = s.einheit == QLatin1String("km/h");
    optionen.plausibelBis = standort.plausibelBis;
    aus += standortJson(standortAnalysieren(t.zeilen(), optionen, t.dekodiert(), s.auswertung.laeufe()),
                        standortquelle(s, standort));
    return kOk;
}

}  // namespace

Befehl befehlSummary()
{
    // The nullptr stands where other commands name their check function: summary adds no argument
    // rule of its own.
    return {"summary",
            {QStringLiteral("FILE [FILTER] [--allowed A] [--plausible-max V] [--site TEXT]"),
             QStringLiteral("[--direction-plus NAME] [--direction-minus NAME] [--mode on|stealth] [--note TEXT]")},
            {QStringLiteral("the site's figures as one JSON object: percentiles V15 to"),
            QStringLiteral("V95 with the 95 % interval of V85, pace, Vmax, share above"),
            QStringLiteral("A, the display's effect, weekday by hour, data quality; per"),
            QStringLiteral("direction, spread, exceedances, fine classes, volume, top speeds,"),
            QStringLiteral("the scope, the source file's SHA-256 and the site")},
            zusammen({gemeinsameOptionen(), filterOptionen(), standortOptionen(), {{"--allowed"}}}),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
