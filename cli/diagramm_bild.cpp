#include "befehl.h"

#include "chart_control.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "diagramm_uebertragen.h"
#include "diagrammauftrag.h"
#include "sicher_schreiben.h"
#include "wmf_logo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

namespace tvd {

namespace {

// Writes the chart of seite (--svg, --png) or the whole page (--pdf) to pfad,
// whole or not at all.
int bildSchreiben(const QString &art, const QString &pfad, const Druckseite &seite, QByteArray &fehler)
{
    // Fonts need the graphical application object; without it Qt aborts.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: drawing needs a QGuiApplication\n").arg(pfad));
        return kNichtLesbar;
    }
    const auto schreiber = [&](QIODevice &geraet) {
        if (art == QLatin1String("--svg")) {
            const QByteArray svg = seite.chart->vektorbild(QSize(1200, 750));
            return geraet.write(svg) == svg.size();
        }
        if (art == QLatin1String("--png")) {
            QImage bild(1600, 1000, QImage::Format_RGB32);
            bild.fill(Qt::white);
            QPainter p(&bild);
            seite.chart->zeichnen(p, QRectF(bild.rect()));
            p.end();
            return bild.save(&geraet, "PNG");
        }
        // The logo beside the program, as the window loads it; a missing or
        // damaged one leaves its places empty.
        const std::optional<WmfLogo> logo = WmfLogo::ausDatei(standardLogoPfad());
        Druckseite mitLogo = seite;
        mitLogo.banner = logo ? &*logo : nullptr;
        mitLogo.kleinesLogo = mitLogo.banner;
        QPdfWriter pdf(&geraet);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("tvd-cli"));
        // Our own painter rather than seiteZeichnen's: a painter that cannot
        // start or finish must fail the run, not leave an empty page.
        QPainter p;
        if (!p.begin(&pdf))
            return false;
        seiteZeichnen(p, pdf, mitLogo);
        return p.end();
    };
    QString grund;
    if (!sicherSchreiben(pfad, schreiber, &grund)) {
        fehler += lokal(QStringLiteral("tvd-cli: cannot write %1: %2\n").arg(pfad, grund));
        return kNichtLesbar;
    }
    return kOk;
}

}  // namespace

int diagrammBildLauf(Sitzung &s, Ausgabe &o, const QString &art)
{
    Diagrammergebnis g;
    if (const int code = diagrammRaster(s, o, g))
        return code;
    if (!g.gebaut)
        return kOk;
    const Aufruf &a = s.a;
    const int nummer = a.position(0).toInt();
    // The chart holds only values until it draws.
    const DiagrammfensterTexte fenster = DiagrammfensterTexte::anwenden(nummer, s.einheit, s.auswertung.x());
    ChartControl chart;
    diagrammEinrichten(chart, g.diagramm, nummer, fenster);
    chart.setLocale(s.regional.locale());

    // The page as the window prints it: the period the main window's controls
    // would hold and the statistics panel of the evaluation.
    Druckseite seite;
    seite.chart = &chart;
    seite.kopf = a.werte.value(QStringLiteral("--header"), s.texte.diagrammtextVorlage);
    const FilterWerte &w = s.auswertung.filterwerte();
    seite.zeitraum = diagrammZeitraum(s.regional, w.startdatum, w.startzeit, w.enddatum, w.endzeit);
    const Statistikanzeige &st = s.auswertung.statistik();
    seite.anzahl = st.anzahl;
    seite.vd = st.vd;
    seite.vx = st.vx;
    seite.vmax = st.vmax;
    seite.dateiname = QFileInfo(s.datei).absoluteFilePath();
    seite.texte = fenster;
    return bildSchreiben(art, a.werte.value(art), seite, o.fehler);
}

}  // namespace tvd
