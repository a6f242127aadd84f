#include "befehl.h"

#include "diagramm_texte.h"
#include "diagrammauftrag.h"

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

}  // namespace

int diagrammRaster(Sitzung &s, Ausgabe &o, Diagrammergebnis &g)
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
    g = diagrammBauen(s.auswertung.tabelle(), auftrag);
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

    // Diagram 4's axis spacing as the chart takes it: the builder's fixed
    // one, else every category.
    if (nummer == 4) {
        const auto abstand = [](const std::optional<int> &n) { return n && *n >= 1 ? *n : 1; };
        aus += "#axis\t" + QByteArray::number(abstand(beschreibung.kategorienProTick)) + '\t'
               + QByteArray::number(abstand(beschreibung.kategorienProLabel)) + "\r\n";
    }
    return kOk;
}

namespace {

int ausfuehren(Sitzung &s, Ausgabe &o)
{
    for (const QString &art : kBildoptionen) {
        if (s.a.werte.contains(art))
            return diagrammBildLauf(s, o, art);
    }
    Diagrammergebnis g;
    return diagrammRaster(s, o, g);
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
