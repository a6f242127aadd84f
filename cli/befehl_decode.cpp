/*
 * Prints the decoded text of one file. The unpacking step has to succeed first, since the text is
 * read from the session's table; a nonzero code ends the command without output.
 */
#include "befehl.h"

namespace tvd {

namespace {

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    if (const int code = entpackenSchritt(s, nullptr, fehler))
        return code;
    aus += s.auswertung.tabelle().dekodierterText();
    return kOk;
}

}  // namespace

Befehl befehlDecode()
{
    return {"decode",
            {QStringLiteral("FILE")},
            {QStringLiteral("the decoded text of a .TVD file")},
            gemeinsameOptionen(),
            {QStringLiteral("FILE")},
            nullptr,
            ausfuehren};
}

}  // namespace tvd
