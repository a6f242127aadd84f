#include "befehl.h"

#include "datentabelle.h"

namespace tvd {

namespace {

// The table as the export of filtered records writes it: heading row and
// rows, each cell followed by TAB; nothing for the empty table, as the export
// writes no file then.
int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    const Datentabelle &tabelle = s.auswertung.tabelle();
    if (tabelle.istLeer())
        return kOk;
    for (const QString &kopf : s.texte.spaltenkopf(tabelle.istBidirektional()).zellen())
        aus += lokal(kopf) + '\t';
    aus += "\r\n";
    const qsizetype anfang = aus.size();
    aus.resize(anfang + static_cast<qsizetype>(tabelle.anzahl()) * 32);
    char *out = aus.data() + anfang;
    for (const Datensatz &d : tabelle.zeilen())
        out = tabelle.exportzeileSchreiben(out, d);
    aus.truncate(out - aus.constData());
    return kOk;
}

}  // namespace

Befehl befehlTable()
{
    return {"table",
            {QStringLiteral("FILE [FILTER]")},
            {QStringLiteral("the table as the export of filtered records writes it")},
            zusammen({gemeinsameOptionen(), filterOptionen()}),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
