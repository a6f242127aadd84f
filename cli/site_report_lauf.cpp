/*
 * Turns a data file into a site report, written as PDF, as HTML or as both. The run first makes
 * sure that drawing is possible, then lets ladenUndFiltern load, filter and compute, and only then
 * copies the results out of the session into one input structure. Both writers draw from that same
 * structure, so the two outputs rest on the same figures. Failures collect as text in o.fehler and
 * as the returned exit code.
 */
#include "befehl.h"

#include "diagramm_seite.h"
#include "diagramm_uebertragen.h"
#include "sicher_schreiben.h"
#include "standortbericht.h"
#include "standortbericht_html.h"
#include "wmf_logo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace tvd {

int siteReportLauf(Sitzung &s, Ausgabe &o)
{
    QByteArray &fehler = o.fehler;
    const Aufruf &a = s.a;
    const QString pdf = a.werte.value(QStringLiteral("--pdf"));
    const QString html = a.werte.value(QStringLiteral("--html"));
    // Serves only the message below; with both outputs asked for, it names the PDF.
    const QString pfad = pdf.isEmpty() ? html : pdf;
    // Fonts need the graphical application object; without it Qt aborts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: drawing needs a QGuiApplication\n").arg(pfad));
        return kNichtLesbar;
    }
    // Any code other than zero ends the run here, and ladenUndFiltern has already put the reason
    // in fehler.
    if (const int code = ladenUndFiltern(s, fehler))
        return code;
    // As for the diagrams: with no records there is nothing to report.
    if (s.auswertung.tabelle().istLeer()) {
        fehler += "tvd-cli: no records to report, nothing written\n";
        return kOk;
    }
    StandortberichtEingabe e;
    e.tabelle = s.auswertung.tabelle();
    e.laeufe = s.auswertung.laeufe();
    e.erlaubt = s.auswertung.erlaubt().value_or(0);
    e.prozent = s.auswertung.x();
    e.kopf = a.werte.value(QStringLiteral("--header"), s.texte.diagrammtextVorlage);
    // These values begin as the table's own period and are replaced where options gave another, so
    // they must be read after filtering.
    const FilterWerte &w = s.auswertung.filterwerte();
    e.zeitraum = diagrammZeitraum(s.regional, w.startdatum, w.startzeit, w.enddatum, w.endzeit);
    e.startdatum = w.startdatum;
    e.enddatum = w.enddatum;
    e.statistik = s.auswertung.statistik();
    e.dateiname = QFileInfo(s.datei).absoluteFilePath();
    e.einheit = s.einheit;
    e.regional = s.regional;
    if (std::optional<WmfLogo> logo = WmfLogo::ausDatei(standardLogoPfad()))
        e.logo = std::make_shared<const WmfLogo>(std::move(*logo));
    e.texte = StandortberichtTexte::anwenden();
    e.kopfVorlage = s.texte.diagrammtextVorlage;
    const Standortquelle quelle = standortquelle(s, standortangabenAusOptionen(a));
    e.standort = quelle.standort;
    e.filter = quelle.filter;
    e.version = quelle.version;
    e.sha256 = quelle.sha256;
    e.erstellt = QDate::currentDate();
    // Each output whole or not at all; one that fails does not stop the other.
    int code = kOk;
    // code is set on failure and not reset on success, so a failed PDF followed by a good HTML
    // still ends in kNichtLesbar. An output that was not asked for has an empty path and is
    // skipped.
    const auto schreiben = [&](const QString &ziel, const std::function<bool(QIODevice &)> &schreiber) {
        QString grund;
        if (!ziel.isEmpty() && !sicherSchreiben(ziel, schreiber, &grund)) {
            fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(ziel, grund));
            code = kNichtLesbar;
        }
    };
    schreiben(pdf, [&e](QIODevice &d) { return standortberichtSchreiben(d, e); });
    schreiben(html, [&e](QIODevice &d) { return standortberichtHtmlSchreiben(d, e); });
    return code;
}

}  // namespace tvd
