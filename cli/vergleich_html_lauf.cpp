/*
 * Writes the comparison of two evaluations as one HTML page. vergleichRechnen does the computing,
 * the result is put into a page structure, and the finished page is built in memory before the
 * target file is touched.
 */
#include "befehl.h"

#include "sicher_schreiben.h"
#include "sprache.h"
#include "standortbericht_html.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIODevice>

namespace tvd {

int vergleichHtmlLauf(Sitzung &s, Ausgabe &o)
{
    const QString pfad = s.a.werte.value(QStringLiteral("--html"));
    // The curves are drawn with fonts, which need the graphical application object.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        o.fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: drawing needs a QGuiApplication\n").arg(pfad));
        return kNichtLesbar;
    }
    int code = kOk;
    // Without a result, code holds the exit status set by vergleichRechnen, which is returned as
    // it stands.
    const std::optional<VergleichGerechnet> r = vergleichRechnen(s, o.fehler, code);
    if (!r)
        return code;
    Vergleichsseite seite;
    seite.vergleich = r->vergleich;
    seite.a = r->a;
    seite.b = r->b;
    seite.einheit = s.einheit;
    seite.regional = s.regional;
    seite.titel = vergleichsseiteTitel();
    const QByteArray html = vergleichHtml(
        seite, {QStringLiteral(TVD_VERSION), QDate::currentDate(), installierterSprachcode()});
    QString grund;
    // A write that takes fewer bytes than the page has counts as a failure, so a cut page is
    // reported instead of passing as complete.
    if (!sicherSchreiben(pfad, [&html](QIODevice &d) { return d.write(html) == html.size(); }, &grund)) {
        o.fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(pfad, grund));
        return kNichtLesbar;
    }
    return kOk;
}

}  // namespace tvd
