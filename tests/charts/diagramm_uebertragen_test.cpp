// The one mapping of a diagram description onto the chart, shared by the
// diagram window and tvd-cli: data, axis titles and plot view by diagram number.
#include "chart_control.h"
#include "diagramm_texte.h"
#include "diagramm_uebertragen.h"

#include <gtest/gtest.h>

namespace {

using namespace tvd;

// Two weekdays of four series, the last one a count, with one empty point.
Diagrammbeschreibung beschreibung()
{
    Diagrammbeschreibung d;
    d.art = Diagrammart::Balken2D;
    d.zeilenbeschriftungen = {QStringLiteral("Montag"), QStringLiteral("Dienstag")};
    d.reihennamen = {QStringLiteral("Vd"), QStringLiteral("V85"), QStringLiteral("Vmax"), QStringLiteral("Anzahl")};
    d.werte = {{45.5, 47}, {48, 50}, {50, std::nullopt}, {10, 12}};
    return d;
}

TEST(DiagrammEinrichten, TitelUndAnsichtJeDiagramm)
{
    struct Fall {
        int nummer;
        Achse ersteAchse;
        Achse ohneTitel;
        bool anzahlRechts;
    };
    const Fall faelle[] = {
        {1, Achse::X, Achse::Y2, false}, {2, Achse::X, Achse::Y2, false}, {3, Achse::X, Achse::Y2, false},
        {4, Achse::X, Achse::Y2, false}, {5, Achse::X, Achse::Y2, false}, {6, Achse::Y2, Achse::X, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.nummer);
        const DiagrammfensterTexte texte = DiagrammfensterTexte::anwenden(f.nummer, QStringLiteral("mph"), 90);
        // A chart that showed another diagram before: nothing of it may stay.
        ChartControl c;
        c.setAchsentitel(Achse::X, QStringLiteral("alt"), 8, true);
        c.setAchsentitel(Achse::Y2, QStringLiteral("alt"), 8, true);
        diagrammEinrichten(c, beschreibung(), f.nummer, texte);

        const Achsentitel erster = c.achsentitel(f.ersteAchse);
        EXPECT_EQ(erster.text, texte.erstesAchsen);
        EXPECT_TRUE(erster.sichtbar);
        EXPECT_EQ(erster.punkte, 12);
        const Achsentitel zweiter = c.achsentitel(Achse::Y);
        EXPECT_EQ(zweiter.text, texte.zweitesAchsen);
        EXPECT_TRUE(zweiter.sichtbar);
        EXPECT_EQ(zweiter.punkte, 12);
        EXPECT_FALSE(c.achsentitel(f.ohneTitel).sichtbar);
        EXPECT_EQ(c.aufSekundaerachse(3), f.anzahlRechts);
        for (int s = 0; s < 3; ++s)
            EXPECT_FALSE(c.aufSekundaerachse(s)) << s;

        // The data as described.
        EXPECT_EQ(c.chartTyp(), ChartTyp::Balken2D);
        ASSERT_EQ(c.spalten(), 4);
        ASSERT_EQ(c.zeilen(), 2);
        EXPECT_EQ(c.zeilenbeschriftung(1), QStringLiteral("Dienstag"));
        EXPECT_EQ(c.spaltenbeschriftung(3), QStringLiteral("Anzahl"));
        EXPECT_EQ(c.punkt(0, 0), 45.5);
        EXPECT_FALSE(c.punkt(1, 2).has_value());
        EXPECT_FALSE(c.labelsAnTicks());
    }
    // Labels on the ticks reach the chart, and a later diagram takes them off.
    ChartControl c;
    Diagrammbeschreibung anTicks = beschreibung();
    anTicks.labelsAnTicks = true;
    diagrammUebertragen(c, anTicks);
    EXPECT_TRUE(c.labelsAnTicks());
    diagrammUebertragen(c, beschreibung());
    EXPECT_FALSE(c.labelsAnTicks());
}

// The window sets the view when it loads, before any data: the same titles.
TEST(DiagrammEinrichten, AnsichtOhneDatenGleichDerMitDaten)
{
    for (int nummer = 1; nummer <= 6; ++nummer) {
        SCOPED_TRACE(nummer);
        const DiagrammfensterTexte texte = DiagrammfensterTexte::anwenden(nummer, QStringLiteral("km/h"), 85);
        ChartControl nurAnsicht, mitDaten;
        ansichtEinrichten(nurAnsicht, nummer, texte);
        diagrammEinrichten(mitDaten, beschreibung(), nummer, texte);
        for (Achse a : {Achse::X, Achse::Y, Achse::Y2}) {
            EXPECT_EQ(nurAnsicht.achsentitel(a).text, mitDaten.achsentitel(a).text);
            EXPECT_EQ(nurAnsicht.achsentitel(a).sichtbar, mitDaten.achsentitel(a).sichtbar);
        }
    }
}

}  // namespace
