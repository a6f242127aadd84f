/*
 * Carries a Diagrammbeschreibung over into a ChartControl. diagrammEinrichten is the full
 * sequence: data first, then the second axis for diagram 6, then the axis titles for the diagram's
 * number. diagrammUebertragen can also be used alone by a caller that sets its own titles
 * afterwards.
 */
#include "diagramm_uebertragen.h"

namespace tvd {

// Linie2D and any value outside the enum end at the last return, so the result is a plain line
// chart in doubt.
ChartTyp chartTypVon(Diagrammart art)
{
    switch (art) {
    case Diagrammart::Linie3D: return ChartTyp::Linie3D;
    case Diagrammart::Balken2D: return ChartTyp::Balken2D;
    case Diagrammart::Balken3D: return ChartTyp::Balken3D;
    case Diagrammart::Linie2D: break;
    }
    return ChartTyp::Linie2D;
}

void diagrammUebertragen(ChartControl &chart, const Diagrammbeschreibung &d)
{
    chart.setAnsicht3D(d.rotation, d.elevation);
    const int spalten = static_cast<int>(d.werte.size());
    const int zeilen = static_cast<int>(d.zeilenbeschriftungen.size());
    // The grid gets its size before anything is written by index. Columns follow the value series
    // and rows follow the row labels.
    chart.setDatenraster(spalten, zeilen);
    chart.setKategorienname(d.kategorienname);
    for (int z = 0; z < zeilen; ++z)
        chart.setZeilenbeschriftung(z, d.zeilenbeschriftungen[z]);
    // Names, quantities and line widths may be fewer than the series; the remaining series are not
    // touched here.
    for (int s = 0; s < spalten; ++s) {
        if (s < d.reihennamen.size())
            chart.setSpaltenbeschriftung(s, d.reihennamen[s]);
        if (s < static_cast<int>(d.groessen.size()))
            chart.setGroesse(s, d.groessen[static_cast<size_t>(s)]);
        const auto &reihe = d.werte[static_cast<size_t>(s)];
        // The row labels set the limit: with 24 labels a 25th value is dropped, and a series of 20
        // values leaves the last four rows unset.
        for (int z = 0; z < zeilen && z < static_cast<int>(reihe.size()); ++z) {
            if (const auto &w = reihe[static_cast<size_t>(z)])
                chart.setPunkt(z, s, *w);
            else
                chart.setPunktLeer(z, s);
        }
    }
    chart.setChartTyp(chartTypVon(d.art));
    chart.setLabelsAnTicks(d.labelsAnTicks);
    for (int s = 0; s < spalten && s < static_cast<int>(d.linienbreiten.size()); ++s)
        chart.setLinienbreite(s, d.linienbreiten[static_cast<size_t>(s)]);
    // One fixed step is enough to turn the automatic off for both ticks and labels; the step that
    // is not given is not set here.
    const bool fest = d.kategorienProTick || d.kategorienProLabel;
    chart.setKategorienAutomatisch(!fest);
    if (d.kategorienProTick)
        chart.setKategorienProTick(*d.kategorienProTick);
    if (d.kategorienProLabel)
        chart.setKategorienProLabel(*d.kategorienProLabel);
    chart.setWertobergrenze(d.wertobergrenze);
}

void ansichtEinrichten(ChartControl &chart, int nummer, const DiagrammfensterTexte &texte)
{
    // Both axes are written each time, one shown and one hidden, so a chart that is reused for
    // another number keeps no old title.
    const Achse erste = nummer == 6 ? Achse::Y2 : Achse::X;
    const Achse ohne = nummer == 6 ? Achse::X : Achse::Y2;
    chart.setAchsentitel(erste, texte.erstesAchsen, 12, true);
    chart.setAchsentitel(Achse::Y, texte.zweitesAchsen, 12, true);
    chart.setAchsentitel(ohne, QString(), 12, false);
}

void diagrammEinrichten(ChartControl &chart, const Diagrammbeschreibung &d, int nummer,
                        const DiagrammfensterTexte &texte)
{
    diagrammUebertragen(chart, d);
    // Diagram 6 shows speeds and counts: the count, its fourth series, has the
    // second value axis and its title to itself.
    if (nummer == 6 && chart.spalten() >= 4)
        chart.setAufSekundaerachse(3, true);
    ansichtEinrichten(chart, nummer, texte);
}

}  // namespace tvd
