#include "befehl.h"

#include "statistik.h"

namespace tvd {

namespace {

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    // Without a filter the figures are those of every record: counted as the
    // file is decoded, without building the table.
    if (const int code = filterGegeben(s.a) ? ladenUndFiltern(s, fehler) : zaehlenSchritt(s, fehler))
        return code;
    const Statistikanzeige &st = s.auswertung.statistik();
    const std::pair<const char *, QString> zeilen[] = {
        {"count", st.anzahl}, {"Vd", st.vd},     {"Vx", st.vx},
        {"Vmax", st.vmax},    {"Vred", st.vred}, {"speeding", st.uebertretung}};
    for (const auto &[name, wert] : zeilen)
        aus += QByteArray(name) + '\t' + lokal(wert) + "\r\n";
    return kOk;
}

}  // namespace

Befehl befehlStats()
{
    return {"stats",
            {QStringLiteral("FILE [FILTER] [--percent X] [--allowed A]")},
            {QStringLiteral("the statistics panel: count, Vd, Vx, Vmax, Vred, speeding")},
            zusammen({gemeinsameOptionen(), filterOptionen(), {{"--percent"}, {"--allowed"}}}),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
