/*
 * Lists the measurement runs of one file. The unpacking step fills the vector passed to it, and
 * laufliste formats it with the session's regional settings; a nonzero code ends the command
 * without output.
 */
#include "befehl.h"

#include "entpacken.h"

namespace tvd {

namespace {

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    std::vector<Messlauf> laeufe;
    if (const int code = entpackenSchritt(s, &laeufe, fehler))
        return code;
    aus += lokal(laufliste(laeufe, s.regional));
    return kOk;
}

}  // namespace

Befehl befehlRuns()
{
    return {"runs",
            {QStringLiteral("FILE")},
            {QStringLiteral("the measurement runs: date, time, TAB, count")},
            gemeinsameOptionen(),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
