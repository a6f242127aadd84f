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

// The diagrams "diagram" builds.
const QStringList kDiagrammnummern = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                      QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};

// The chart outputs of "diagram"; one at a time.
const QStringList kBildoptionen = {QStringLiteral("--svg"), QStringLiteral("--png"), QStringLiteral("--pdf")};

std::optional<QString> pruefen(const Aufruf &a)
{
    if (!kDiagrammnummern.contains(a.position(0)))
        return QStringLiteral("diagram needs its number, one of %1").arg(kDiagrammnummern.join(QStringLiteral(", ")));
    if (const auto grund = dateiFehlt(a, 2))
        return grund;
    qsizetype bilder = 0;
    for (const QString &ausgabe : kBildoptionen)
        bilder += a.werte.contains(ausgabe) ? 1 : 0;
    if (bilder > 1)
        return QStringLiteral("give only one of --svg, --png and --pdf");
    return std::nullopt;
}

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

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    QByteArray &aus = o.aus;
    QByteArray &fehler = o.fehler;
    const Aufruf &a = s.a;
    const int nummer = a.position(0).toInt();
    const bool dreiD = a.schalter.contains(QStringLiteral("--3d"));
    // Options a diagram has no field for are bad usage, not silently ignored.
    const bool mitIntervall = nummer <= 4;
    if ((!mitIntervall && a.werte.contains(QStringLiteral("--interval"))) || (nummer == 6 && dreiD)) {
        fehler += lokal(QStringLiteral("tvd-cli: diagram %1 takes no %2\n")
                            .arg(nummer)
                            .arg(dreiD && nummer == 6 ? QStringLiteral("--3d") : QStringLiteral("--interval")))
                  + cliBenutzung();
        return kFalscheBenutzung;
    }
    Diagrammauftrag auftrag;
    auftrag.nummer = nummer;
    if (a.werte.contains(QStringLiteral("--interval")))
        auftrag.intervall = a.werte.value(QStringLiteral("--interval"));
    auftrag.dreiD = dreiD;
    auftrag.einheit = s.einheit;
    auftrag.regional = s.regional;
    // The interval is refused before any file is read, as the window refuses
    // it before building.
    if (const Diagrammeingabefehler f = diagrammauftragPruefen(auftrag); f.ungueltig()) {
        fehler += lokal(f.meldung(s.texte) + QLatin1Char('\n'));
        return kFalscheBenutzung;
    }
    if (const int code = ladenUndFiltern(s, fehler))
        return code;

    // The period the main window's date pickers would hold; one too long for
    // Diagram 4's interval is refused as the window refuses it.
    auftrag.prozent = s.auswertung.x();
    auftrag.startdatum = s.auswertung.filterwerte().startdatum;
    auftrag.enddatum = s.auswertung.filterwerte().enddatum;
    Diagrammergebnis g = diagrammBauen(s.auswertung.tabelle(), auftrag);
    if (g.fehler.ungueltig()) {
        fehler += lokal(g.fehler.meldung(s.texte) + QLatin1Char('\n'));
        return kFalscheBenutzung;
    }
    // The data grid: headings without their alignment marks, then the rows;
    // nothing for the empty table, where the builder does nothing.
    const Ergebnistabelle &t = g.tabelle;
    const Diagrammbeschreibung &beschreibung = g.diagramm;
    if (!g.gebaut)
        return kOk;
    aus += lokal(Spaltenkopf{t.kopf, {}}.zellen().join(QLatin1Char('\t'))) + "\r\n";
    for (const QStringList &zeile : t.zeilen)
        aus += lokal(zeile.join(QLatin1Char('\t'))) + "\r\n";

    // The chart holds only values until it draws, so it is set up without a
    // display too: Diagram 4 reports the axis spacing it ends up with.
    const DiagrammfensterTexte fenster = DiagrammfensterTexte::anwenden(nummer, s.einheit, s.auswertung.x());
    ChartControl chart;
    diagrammEinrichten(chart, beschreibung, nummer, fenster);
    chart.setLocale(s.regional.locale());
    if (nummer == 4)
        aus += "#axis\t" + QByteArray::number(chart.kategorienProTick()) + '\t'
               + QByteArray::number(chart.kategorienProLabel()) + "\r\n";

    QString art;
    for (const QString &ausgabe : kBildoptionen) {
        if (a.werte.contains(ausgabe))
            art = ausgabe;
    }
    if (art.isEmpty())
        return kOk;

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
    return bildSchreiben(art, a.werte.value(art), seite, fehler);
}

}  // namespace

Befehl befehlDiagram()
{
    return {"diagram",
            {QStringLiteral("N FILE [FILTER] [--interval S] [--percent X] [--3d]"),
            QStringLiteral("        [--svg OUT | --png OUT | --pdf OUT] [--header TEXT]")},
            {QStringLiteral("the data grid of diagram N (1: speeds by time of day,"),
            QStringLiteral("interval h:mm, default 01:00; 2: count by speed class,"),
            QStringLiteral("class width, default 5; 3: records per visit by time of"),
            QStringLiteral("day and 4: records over the period, interval h:mm,"),
            QStringLiteral("default 01:00, 4 ends with #axis, ticks, labels;"),
            QStringLiteral("5: speed by share of records;"),
            QStringLiteral("6: speeds and count by weekday, no --3d), TAB-separated;"),
            QStringLiteral("with --svg or"),
            QStringLiteral("--png also the chart as SVG or as a 1600x1000 PNG, with"),
            QStringLiteral("--pdf the printed page (landscape A4) whose heading is"),
            QStringLiteral("--header (default: the main window's template)")},
            zusammen({gemeinsameOptionen(), filterOptionen(),
                      {{"--percent"}, {"--interval"}, {"--3d", false}, {"--svg"}, {"--png"}, {"--pdf"}, {"--header"}}}),
            {QStringLiteral("N"),
            QStringLiteral("FILE")},
            pruefen,
            ausfuehren};
}

}  // namespace tvd
