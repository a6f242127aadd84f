// Series told apart without colour, one colour per quantity in every diagram,
// readable text at any size, and the summary a screen reader gives of a chart.
#include "chart_control.h"
#include "chart_zusammenfassung.h"
#include "diagramm_texte.h"
#include "diagramm_uebertragen.h"
#include "diagrammauftrag.h"
#include "kontrast.h"
#include "vergleich.h"
#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <map>

namespace tvd {
namespace {

constexpr Messgroesse alleGroessen[] = {Messgroesse::Vd,      Messgroesse::Vx,     Messgroesse::Vmax,
                                        Messgroesse::Anzahl,  Messgroesse::V2,     Messgroesse::Erlaubt,
                                        Messgroesse::SeiteA, Messgroesse::SeiteB};

// Two weekdays, a vehicle every ten minutes from 06:00 to 19:50 in both
// directions, the speeds rising and falling through the day.
std::vector<Datensatz> fahrten(int32_t tag, int grundtempo)
{
    std::vector<Datensatz> d;
    for (int m = 6 * 60; m < 20 * 60; m += 10) {
        const int v = grundtempo + (m / 10) % 17;
        d.push_back(Datensatz::plus(tag, m, static_cast<uint8_t>(v), static_cast<uint8_t>(v - 3)));
        d.push_back(Datensatz::minus(tag, m + 5, static_cast<uint8_t>(v + 4)));
    }
    return d;
}

std::vector<Datensatz> zweiTage()
{
    std::vector<Datensatz> d = fahrten(test::tag(2020, 3, 2), 38);
    const std::vector<Datensatz> zweiter = fahrten(test::tag(2020, 3, 3), 44);
    d.insert(d.end(), zweiter.begin(), zweiter.end());
    return d;
}

struct Gebaut {
    QString name;
    ChartControl chart;
    std::vector<Messgroesse> erwartet;
};

// Every diagram, flat and (where it has one) in 3D, and the comparison, as the
// windows set up their charts.
std::vector<Gebaut> alleDiagramme()
{
    const Datentabelle tabelle = test::tabelleAus(zweiTage(), true);
    const std::map<int, std::vector<Messgroesse>> groessen = {
        {1, {Messgroesse::Vmax, Messgroesse::Vx, Messgroesse::Vd}},
        {2, {Messgroesse::Anzahl}},
        {3, {Messgroesse::Anzahl}},
        {4, {Messgroesse::Anzahl}},
        {5, {Messgroesse::Vx}},
        {6, {Messgroesse::Vd, Messgroesse::Vx, Messgroesse::Vmax, Messgroesse::Anzahl}},
    };
    std::vector<Gebaut> alle;
    for (const auto &[nummer, erwartet] : groessen) {
        for (const bool dreiD : {false, true}) {
            if (dreiD && nummer == 6)
                continue;
            Diagrammauftrag auftrag;
            auftrag.nummer = nummer;
            auftrag.dreiD = dreiD;
            auftrag.startdatum = QDate(2020, 3, 2);
            auftrag.enddatum = QDate(2020, 3, 3);
            auftrag.regional = test::deutsch();
            const Diagrammergebnis r = diagrammBauen(tabelle, auftrag);
            EXPECT_TRUE(r.gebaut) << nummer;
            Gebaut g{QStringLiteral("Diagramm %1%2").arg(nummer).arg(dreiD ? " 3D" : ""), {}, erwartet};
            diagrammEinrichten(g.chart, r.diagramm, nummer,
                               DiagrammfensterTexte::anwenden(nummer, QStringLiteral("km/h"), 85));
            alle.push_back(std::move(g));
        }
    }
    const std::vector<Datensatz> d = zweiTage();
    const auto mitte = d.begin() + static_cast<std::ptrdiff_t>(d.size() / 2);
    for (const auto &[a, b] : {std::pair<int64_t, int64_t>{50, 50}, {50, 30}}) {
        const Vergleich v = vergleichen({d.begin(), mitte}, {mitte, d.end()}, a, b);
        Gebaut g{QStringLiteral("Vergleich %1/%2").arg(a).arg(b), {}, {Messgroesse::SeiteA, Messgroesse::SeiteB}};
        for (int i = 0; i < (a == b ? 1 : 2); ++i)
            g.erwartet.push_back(Messgroesse::Erlaubt);
        diagrammUebertragen(g.chart, vergleichDiagramm(v, QStringLiteral("km/h")));
        alle.push_back(std::move(g));
    }
    return alle;
}

// Pixels of exactly this colour: the fill of bars and the cores of lines and markers.
int pixelGenau(const QImage &bild, const QColor &farbe)
{
    int n = 0;
    const QRgb ziel = farbe.rgb();
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += (bild.pixel(x, y) & 0xffffff) == (ziel & 0xffffff);
    return n;
}

QImage malen(const ChartControl &chart, QSize groesse = QSize(900, 560))
{
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    chart.zeichnen(p, QRectF(QPointF(0, 0), groesse));
    return bild;
}

TEST(Reihenstil, JedeFarbeHebtSichVomWeissAb)
{
    for (Messgroesse g : alleGroessen) {
        const QColor c = ChartControl::stilFuer(g).farbe;
        EXPECT_GE(kontrastverhaeltnis(c, Qt::white), 3.0) << static_cast<int>(g) << " " << c.name().toStdString();
        for (Messgroesse h : alleGroessen)
            if (h != g)
                EXPECT_NE(c, ChartControl::stilFuer(h).farbe) << static_cast<int>(g) << " and " << static_cast<int>(h);
    }
    // Series of no known quantity, as the site report draws some.
    for (int s = 0; s < 12; ++s)
        EXPECT_GE(kontrastverhaeltnis(ChartControl::reihenfarbe(s), Qt::white), 3.0) << s;
}

TEST(Reihenstil, JedeGroesseHatInAllenDiagrammenIhreFarbe)
{
    std::map<Messgroesse, QColor> gesehen;
    for (const Gebaut &g : alleDiagramme()) {
        SCOPED_TRACE(g.name.toStdString());
        ASSERT_EQ(g.chart.spalten(), static_cast<int>(g.erwartet.size()));
        const QImage bild = malen(g.chart);
        for (int s = 0; s < g.chart.spalten(); ++s) {
            const Messgroesse q = g.chart.groesse(s);
            EXPECT_EQ(q, g.erwartet[static_cast<size_t>(s)]) << "series " << s;
            const QColor c = g.chart.reihenstil(s).farbe;
            const auto [it, neu] = gesehen.emplace(q, c);
            EXPECT_EQ(it->second, c) << "series " << s << " of quantity " << static_cast<int>(q);
            // And the chart paints it in that colour (3D shades its faces;
            // the legend's sample keeps the colour itself).
            EXPECT_GT(pixelGenau(bild, c), 20) << "series " << s << " " << c.name().toStdString();
        }
    }
    EXPECT_EQ(gesehen.size(), 7u);  // all but V2, which the site report brings
}

TEST(Reihenstil, ReihenEinesDiagrammsUnterscheidenSichOhneFarbe)
{
    for (const Gebaut &g : alleDiagramme()) {
        SCOPED_TRACE(g.name.toStdString());
        const ChartControl &c = g.chart;
        std::vector<int> balken;
        for (int s = 0; s < c.spalten(); ++s) {
            if (!c.istLinie(s)) {
                balken.push_back(s);
                continue;
            }
            for (int t = s + 1; t < c.spalten(); ++t) {
                if (!c.istLinie(t))
                    continue;
                // Two allowed speeds are one quantity, each at its own height.
                if (c.groesse(s) == Messgroesse::Erlaubt && c.groesse(t) == Messgroesse::Erlaubt)
                    continue;
                EXPECT_NE(c.reihenstil(s).marker, c.reihenstil(t).marker) << s << " " << t;
                EXPECT_NE(c.reihenstil(s).strich, c.reihenstil(t).strich) << s << " " << t;
            }
        }
        // Bars side by side: a hatch on one of them, and different lightness.
        for (size_t j = 1; j < balken.size(); ++j) {
            const Reihenstil a = c.reihenstil(balken[j - 1]), b = c.reihenstil(balken[j]);
            EXPECT_NE(a.schraffur, b.schraffur) << balken[j - 1] << " " << balken[j];
            EXPECT_GE(kontrastverhaeltnis(a.farbe, b.farbe), 1.5) << balken[j - 1] << " " << balken[j];
        }
    }
    // The comparison's two curves lie on top of each other: they differ in lightness too.
    EXPECT_GE(kontrastverhaeltnis(ChartControl::stilFuer(Messgroesse::SeiteA).farbe,
                                  ChartControl::stilFuer(Messgroesse::SeiteB).farbe),
              1.5);
}

// Along a flat line: how often the line's colour starts again, across the plot.
int stuecke(const QImage &bild, int y, int von, int bis, const QColor &farbe)
{
    int n = 0;
    bool vorher = false;
    for (int x = von; x < bis; ++x) {
        const QColor p = QColor::fromRgb(bild.pixel(x, y));
        const bool an = kontrastverhaeltnis(p, Qt::white) >= 1.6 && std::abs(p.hsvHue() - farbe.hsvHue()) < 20;
        n += an && !vorher;
        vorher = an;
    }
    return n;
}

TEST(ChartControl, StrichUndMarkerStattFarbe)
{
    // Two flat lines, one solid, one dashed, with a marker on every point.
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Linie2D);
    chart.setDatenraster(2, 6);
    chart.setGroesse(0, Messgroesse::Vd);
    chart.setGroesse(1, Messgroesse::Vx);
    for (int r = 0; r < 6; ++r) {
        chart.setPunkt(r, 0, 33);
        chart.setPunkt(r, 1, 67);
    }
    const QImage bild = malen(chart);
    const QRectF plot = chart.plotflaeche(QRectF(0, 0, 900, 560));
    const Achsenteilung t = chart.teilung(Achse::Y, plot.height(), 1);
    const auto zeileVon = [&](double v) {
        return static_cast<int>(std::lround(plot.bottom() - (v - t.min) / (t.max - t.min) * plot.height()));
    };
    // Between the markers: one stroke, or a row of dashes.
    for (int r = 0; r + 1 < 6; ++r) {
        const int von = static_cast<int>(chart.kategorieMitte(plot, r)) + 15;
        const int bis = static_cast<int>(chart.kategorieMitte(plot, r + 1)) - 15;
        EXPECT_EQ(stuecke(bild, zeileVon(33), von, bis, chart.reihenstil(0).farbe), 1) << r;
        EXPECT_GE(stuecke(bild, zeileVon(67), von, bis, chart.reihenstil(1).farbe), 4) << r;
    }

    // The markers differ in form: a circle leaves the corners of its box
    // white, a square does not. Thick lines, so the markers are large.
    chart.setLinienbreite(0, 120);
    chart.setLinienbreite(1, 120);
    const QImage dick = malen(chart);
    const int x0 = static_cast<int>(std::lround(chart.kategorieMitte(plot, 0)));
    const auto ecke = [&](double v) {
        const QColor p = QColor::fromRgb(dick.pixel(x0 + 14, zeileVon(v) - 14));
        return kontrastverhaeltnis(p, Qt::white) >= 1.6;
    };
    EXPECT_FALSE(ecke(33));
    EXPECT_TRUE(ecke(67));
}

// Font sizes as the SVG picture writes them, in its pixels (1/72 inch).
std::vector<double> schriftgroessen(const QByteArray &svg)
{
    std::vector<double> g;
    const QRegularExpression muster(QStringLiteral("font-size=\"([0-9.]+)(pt|px)?\""));
    for (auto it = muster.globalMatch(QString::fromUtf8(svg)); it.hasNext();)
        g.push_back(it.next().captured(1).toDouble());
    return g;
}

TEST(ChartControl, SchriftNieUnterAchtPunkt)
{
    for (const Gebaut &g : alleDiagramme()) {
        SCOPED_TRACE(g.name.toStdString());
        for (const QSize groesse : {QSize(320, 200), QSize(500, 300)}) {
            const std::vector<double> groessen = schriftgroessen(g.chart.vektorbild(groesse));
            ASSERT_FALSE(groessen.empty());
            for (double pt : groessen)
                EXPECT_GE(pt, 8.0) << groesse.width() << " x " << groesse.height();
        }
    }
}

TEST(ChartZusammenfassung, NenntReihenAchsenUndDieExtreme)
{
    ChartControl c;
    c.setLocale(QLocale(QLocale::German, QLocale::Germany));
    c.setDatenraster(3, 4);
    const char *zeiten[] = {"06:00", "07:00", "08:00", "09:00"};
    for (int z = 0; z < 4; ++z)
        c.setZeilenbeschriftung(z, QString::fromLatin1(zeiten[z]));
    c.setSpaltenbeschriftung(0, QStringLiteral("Vd   "));
    c.setSpaltenbeschriftung(1, QStringLiteral("Anzahl "));
    c.setSpaltenbeschriftung(2, QStringLiteral("Vmax"));
    c.setGroesse(0, Messgroesse::Vd);
    c.setGroesse(1, Messgroesse::Anzahl);
    c.setGroesse(2, Messgroesse::Vmax);
    c.setAufSekundaerachse(1, true);
    const double vd[] = {41.5, 52, 47};
    const double anzahl[] = {10, 30, 5, 30};
    for (int z = 0; z < 3; ++z)
        c.setPunkt(z, 0, vd[z]);
    for (int z = 0; z < 4; ++z)
        c.setPunkt(z, 1, anzahl[z]);
    c.setAchsentitel(Achse::X, QStringLiteral("Uhrzeit"));
    c.setAchsentitel(Achse::Y, QStringLiteral("Geschwindigkeit (km/h)"));
    c.setAchsentitel(Achse::Y2, QStringLiteral("Anzahl der Messwerte"));

    const QString text = chartZusammenfassung(c, QStringLiteral("km/h"));
    for (const char *teil : {"Datenreihen: Vd (km/h); Anzahl; Vmax (km/h).",
                             "Uhrzeit: 06:00 bis 09:00, 4 Werte.",
                             "Y-Achse (Geschwindigkeit (km/h)): 41,5 bis 52.",
                             "Zweite Y-Achse (Anzahl der Messwerte): 5 bis 30.",
                             // The first of equal highest values; the empty point is no lowest.
                             "Vd: höchster Wert 52 km/h bei 07:00, niedrigster Wert 41,5 km/h bei 06:00.",
                             "Anzahl: höchster Wert 30 bei 07:00, niedrigster Wert 5 bei 08:00.",
                             "Vmax: keine Werte."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << "\nin: " << text.toStdString();

    // After new data the summary is of the new data.
    c.setPunkt(3, 0, 60.25);
    EXPECT_TRUE(chartZusammenfassung(c, QStringLiteral("km/h"))
                    .contains(QStringLiteral("Vd: höchster Wert 60,2 km/h bei 09:00")));
}

}  // namespace
}  // namespace tvd
