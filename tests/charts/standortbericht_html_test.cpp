// The site report as a web page, read back as XML: what the user typed stays
// text, the tables hold the analysis's figures, every table, chart and
// heading is of the form assistive technology reads, and every colour pair
// of the report (the PDF's too) reads at 4.5:1.
#include "kalender.h"
#include "kontrast.h"
#include "runden.h"
#include "sprache.h"
#include "standortanalyse.h"
#include "standortbericht.h"
#include "standortbericht_html.h"
#include "standortbericht_inhalt.h"
#include "tabelle_laden.h"
#include "vergleich.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <functional>
#include <map>

namespace {

using namespace tvd;

// Two directions over five days from Monday 2 March 2020: on each day 40
// vehicles at 07:00 to 07:39, a tenth of them fast, and at 22:00 a few.
StandortberichtEingabe eingabe()
{
    std::vector<Datensatz> d;
    const int32_t start = tagesnummer(2020, 3, 2);
    for (int32_t tag = start; tag < start + 5; ++tag) {
        for (int i = 0; i < 40; ++i) {
            const uint8_t v1 = static_cast<uint8_t>(i % 10 == 0 ? 78 : 40 + i % 17);
            d.push_back(i % 3 == 2 ? Datensatz::minus(tag, 7 * 60 + i, v1)
                                   : Datensatz::plus(tag, 7 * 60 + i, v1, static_cast<uint8_t>(v1 - i % 5)));
        }
        for (int i = 0; i < 3 + tag - start; ++i)
            d.push_back(Datensatz::plus(tag, 22 * 60 + i, 61, 52));
    }
    StandortberichtEingabe e;
    e.tabelle.setDekodiert(d);
    e.tabelle.setBidirektional(true);
    const Zeitraum z = rtf_to_grid(e.tabelle);
    e.laeufe = {{start, 7 * 60, static_cast<int>(d.size())}};
    e.erlaubt = 50;
    e.startdatum = z.startdatum.value_or(QDate());
    e.enddatum = z.enddatum.value_or(QDate());
    e.zeitraum = QStringLiteral("2.3.2020 bis 6.3.2020");
    e.dateiname = QStringLiteral("/daten/geheim/ordner/schulweg.TVD");
    e.regional = Regional(QLocale(QLocale::German, QLocale::Germany));
    e.texte = StandortberichtTexte::anwenden();
    e.standort.ort = QStringLiteral("Schulweg 3 <b>fett</b> & \"Ecke\"");
    e.standort.richtungPlus = QStringLiteral("<script>alert('+')</script>");
    e.standort.richtungMinus = QStringLiteral("stadtauswärts'><img src=x onerror=alert(1)>");
    e.standort.notiz = QStringLiteral("Baustelle </td></table><a href=\"https://example.org\">hier</a>\x01");
    e.version = QStringLiteral("9.9.9");
    e.sha256 = QByteArray(64, 'c');
    e.erstellt = QDate(2027, 1, 1);
    return e;
}

// The page as a tree of what matters here.
struct Knoten {
    QString name;
    std::map<QString, QString> attribute;
    QString text;  // all text below it
    std::vector<Knoten> kinder;

    void alle(const QString &n, std::vector<const Knoten *> &aus) const
    {
        if (name == n)
            aus.push_back(this);
        for (const Knoten &k : kinder)
            k.alle(n, aus);
    }
    std::vector<const Knoten *> alle(const QString &n) const
    {
        std::vector<const Knoten *> aus;
        alle(n, aus);
        return aus;
    }
};

// Parsed as XML: the writer emits well-formed markup, so that any text that
// broke out of its element shows as an error or as an element of its own.
Knoten lesen(const QByteArray &html, QString &fehler)
{
    QByteArray ohneDoctype = html;
    ohneDoctype.replace("<!DOCTYPE html>", "");
    QXmlStreamReader xml(ohneDoctype);
    Knoten wurzel;
    std::vector<Knoten *> stapel{&wurzel};
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            Knoten k;
            k.name = xml.name().toString();
            for (const QXmlStreamAttribute &a : xml.attributes())
                k.attribute[a.name().toString()] = a.value().toString();
            stapel.back()->kinder.push_back(std::move(k));
            stapel.push_back(&stapel.back()->kinder.back());
            break;
        }
        case QXmlStreamReader::EndElement:
            stapel.pop_back();
            break;
        case QXmlStreamReader::Characters:
            for (Knoten *k : stapel)
                k->text += xml.text();
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        fehler = xml.errorString() + QStringLiteral(" at line %1").arg(xml.lineNumber());
    return wurzel;
}

class StandortberichtHtml : public ::testing::Test
{
protected:
    void TearDown() override { spracheInstallieren(QStringLiteral("DE")); }
};

TEST_F(StandortberichtHtml, TexteDesBenutzersBleibenText)
{
    const StandortberichtEingabe e = eingabe();
    const QByteArray html = standortberichtHtml(e);
    ASSERT_FALSE(html.isEmpty());
    QString fehler;
    const Knoten seite = lesen(html, fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    for (const char *element : {"script", "img", "a", "b", "iframe"})
        EXPECT_TRUE(seite.alle(QString::fromLatin1(element)).empty()) << element;
    // The texts arrive whole, as text, where the report names them.
    const QString alles = seite.text;
    EXPECT_TRUE(alles.contains(QStringLiteral("Schulweg 3 <b>fett</b> & \"Ecke\"")));
    EXPECT_TRUE(alles.contains(e.standort.richtungPlus));
    EXPECT_TRUE(alles.contains(e.standort.richtungMinus));
    EXPECT_TRUE(alles.contains(QStringLiteral("Baustelle </td></table><a href=\"https://example.org\">hier</a>")));
    EXPECT_FALSE(html.contains('\x01'));
    // The page names the file, never its folder.
    EXPECT_TRUE(alles.contains(QStringLiteral("schulweg.TVD")));
    EXPECT_FALSE(html.contains("/daten/geheim"));
    // An attribute that a name could have broken into: none but the page's own.
    for (const Knoten *k : seite.alle(QStringLiteral("td")))
        for (const auto &[name, wert] : k->attribute)
            EXPECT_TRUE(name == QLatin1String("class") || name == QLatin1String("style")) << name.toStdString();
}

TEST_F(StandortberichtHtml, GliederungTabellenUndBilderSindLesbar)
{
    for (const char *sprache : {"DE", "EN"}) {
        spracheInstallieren(QLatin1String(sprache));
        StandortberichtEingabe e = eingabe();
        e.texte = StandortberichtTexte::anwenden();
        QString fehler;
        const Knoten seite = lesen(standortberichtHtml(e), fehler);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        const std::vector<const Knoten *> html = seite.alle(QStringLiteral("html"));
        ASSERT_EQ(html.size(), 1u);
        EXPECT_EQ(html[0]->attribute.at(QStringLiteral("lang")), QString::fromLatin1(sprache).toLower());

        // One h1, then no level skipped on the way down.
        std::vector<int> ebenen;
        std::function<void(const Knoten &)> sammeln = [&](const Knoten &k) {
            static const QRegularExpression h(QStringLiteral("^h([1-6])$"));
            const auto m = h.match(k.name);
            if (m.hasMatch())
                ebenen.push_back(m.captured(1).toInt());
            for (const Knoten &kind : k.kinder)
                sammeln(kind);
        };
        sammeln(seite);
        ASSERT_FALSE(ebenen.empty());
        EXPECT_EQ(ebenen.front(), 1);
        EXPECT_EQ(std::count(ebenen.begin(), ebenen.end(), 1), 1);
        for (size_t i = 1; i < ebenen.size(); ++i)
            EXPECT_LE(ebenen[i], ebenen[i - 1] + 1) << sprache << ": h" << ebenen[i] << " after h" << ebenen[i - 1];
        // The six diagrams and the report's own sections each under an h2.
        EXPECT_GE(std::count(ebenen.begin(), ebenen.end(), 2), 15) << sprache;

        const std::vector<const Knoten *> tabellen = seite.alle(QStringLiteral("table"));
        EXPECT_GE(tabellen.size(), 15u);
        for (const Knoten *t : tabellen) {
            const std::vector<const Knoten *> caption = t->alle(QStringLiteral("caption"));
            ASSERT_EQ(caption.size(), 1u) << sprache;
            EXPECT_FALSE(caption[0]->text.trimmed().isEmpty());
            const std::vector<const Knoten *> th = t->alle(QStringLiteral("th"));
            ASSERT_FALSE(th.empty()) << caption[0]->text.toStdString();
            for (const Knoten *k : th)
                EXPECT_TRUE(k->attribute.count(QStringLiteral("scope"))) << caption[0]->text.toStdString();
        }
        // The V1 − V2 chart, the effect by day and the six diagrams.
        const std::vector<const Knoten *> bilder = seite.alle(QStringLiteral("svg"));
        EXPECT_EQ(bilder.size(), 8u) << sprache;
        for (const Knoten *b : bilder) {
            EXPECT_EQ(b->attribute.at(QStringLiteral("role")), QStringLiteral("img"));
            const QString label = b->attribute.at(QStringLiteral("aria-label"));
            const std::vector<const Knoten *> titel = b->alle(QStringLiteral("title"));
            ASSERT_EQ(titel.size(), 1u);
            EXPECT_EQ(titel[0]->text, label);
            // A summary that names figures, not just the chart's name.
            EXPECT_TRUE(label.contains(QRegularExpression(QStringLiteral("\\d")))) << label.toStdString();
        }
    }
}

// The cells of one heatmap table: [row][hour] → (text, background, colour).
struct Zelle {
    QString text;
    QColor grund, schrift;
};
std::vector<std::vector<Zelle>> karte(const Knoten &tabelle)
{
    std::vector<std::vector<Zelle>> zeilen;
    for (const Knoten *tr : tabelle.alle(QStringLiteral("tr"))) {
        std::vector<Zelle> z;
        for (const Knoten &td : tr->kinder) {
            if (td.name != QLatin1String("td"))
                continue;
            static const QRegularExpression stil(QStringLiteral("background:(#[0-9a-f]{6});color:(#[0-9a-f]{6})"));
            const auto m = stil.match(td.attribute.count(QStringLiteral("style")) ? td.attribute.at(QStringLiteral("style")) : QString());
            z.push_back({td.text, m.hasMatch() ? QColor(m.captured(1)) : QColor(), m.hasMatch() ? QColor(m.captured(2)) : QColor()});
        }
        if (!z.empty())
            zeilen.push_back(std::move(z));
    }
    return zeilen;
}

TEST_F(StandortberichtHtml, ZahlenWieDieAnalyse)
{
    const StandortberichtEingabe e = eingabe();
    const Standortanalyse a = standortAnalysieren(e.tabelle.zeilen(), e.erlaubt, e.tabelle.dekodiert(), e.laeufe);
    QString fehler;
    const Knoten seite = lesen(standortberichtHtml(e), fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();

    // The speeds: a row per figure, "+", "−" and both in columns.
    const auto zeileMit = [&seite](const QString &kopf) -> QStringList {
        for (const Knoten *tr : seite.alle(QStringLiteral("tr"))) {
            if (tr->kinder.empty() || tr->kinder[0].name != QLatin1String("th") || tr->kinder[0].text != kopf)
                continue;
            QStringList werte;
            for (size_t i = 1; i < tr->kinder.size(); ++i)
                werte << tr->kinder[i].text;
            return werte;
        }
        return {};
    };
    ASSERT_TRUE(a.jeRichtung);
    EXPECT_EQ(zeileMit(e.texte.anzahl),
              (QStringList{QString::number((*a.jeRichtung)[0].anzahl), QString::number((*a.jeRichtung)[1].anzahl),
                           QString::number(a.anzahl)}));
    const auto v85 = [](const Geschwindigkeiten &g) {
        return zehntelFormatieren(rundeHalbGerade((*g.perzentileHundertstel)[2], 10), QLatin1Char(','))
               + QStringLiteral(" km/h");
    };
    EXPECT_EQ(zeileMit(e.texte.v85Interpoliert), (QStringList{v85((*a.jeRichtung)[0]), v85((*a.jeRichtung)[1]), v85(a.alle)}));
    EXPECT_EQ(zeileMit(e.texte.mitV2), QStringList{QString::number(a.wirkung.anzahl)});

    // The heatmaps cell by cell: the mean per day of that weekday, and the
    // share above A, grey with the count below 30 vehicles.
    std::vector<const Knoten *> karten;
    for (const Knoten *t : seite.alle(QStringLiteral("table")))
        if (t->attribute.count(QStringLiteral("class")) && t->attribute.at(QStringLiteral("class")) == QLatin1String("karte"))
            karten.push_back(t);
    ASSERT_EQ(karten.size(), 3u);
    const auto anzahl = karte(*karten[0]);
    const auto anteil = karte(*karten[1]);
    ASSERT_EQ(anzahl.size(), 7u);
    ASSERT_EQ(anteil.size(), 7u);
    int grau = 0, gefuellt = 0;
    for (size_t w = 0; w < 7; ++w) {
        ASSERT_EQ(anzahl[w].size(), 24u);
        for (size_t h = 0; h < 24; ++h) {
            const Standortanalyse::Zelle &z = a.wocheStunde[w][h];
            const QString mittel = z.anzahl > 0 ? zehntelFormatieren(rundeHalbGerade(z.anzahl * 10, a.tageJeWochentag[w]),
                                                                    QLatin1Char(','))
                                                : QString();
            EXPECT_EQ(anzahl[w][h].text, mittel) << w << " " << h;
            QString erwartet;
            const bool wenige = z.anzahl > 0 && z.anzahl < bericht::kAnteilAbFahrzeugen;
            if (wenige) {
                erwartet = QStringLiteral("(%1)").arg(z.anzahl);
                ++grau;
                EXPECT_EQ(anteil[w][h].grund, bericht::kLeer);
            } else if (z.uebertretungZehntel) {
                erwartet = zehntelFormatieren(*z.uebertretungZehntel, QLatin1Char(','));
                ++gefuellt;
            }
            EXPECT_EQ(anteil[w][h].text, erwartet) << w << " " << h;
        }
    }
    // The fixture has both kinds of cells.
    EXPECT_GT(grau, 0);
    EXPECT_GT(gefuellt, 0);
    // Every number in a cell at 4.5:1 against its colour.
    for (const Knoten *k : karten) {
        for (const auto &zeile : karte(*k)) {
            for (const Zelle &c : zeile) {
                if (!c.text.isEmpty()) {
                    EXPECT_GE(kontrastverhaeltnis(c.grund, c.schrift), 4.5)
                        << c.grund.name().toStdString() << " / " << c.schrift.name().toStdString();
                }
            }
        }
    }
}

TEST_F(StandortberichtHtml, VergleichNurUeberDieselbeDateiUndDenselbenFilter)
{
    StandortberichtEingabe e = eingabe();
    auto v = std::make_shared<Vergleichsseite>();
    v->vergleich = vergleichen(e.tabelle.zeilen(), e.tabelle.zeilen(), 50, 50, {});
    v->a.datei = v->b.datei = e.dateiname;
    v->regional = e.regional;
    v->titel = QStringLiteral("Vorher <und> nachher");
    v->hauptdatei = e.dateiname;
    e.vergleich = v;
    const struct {
        QStringList filter;
        bool dabei;
    } faelle[] = {{{}, true}, {{QStringLiteral("Richtung +")}, false}};
    for (const auto &f : faelle) {
        e.filter = f.filter;
        QString fehler;
        const Knoten seite = lesen(standortberichtHtml(e), fehler);
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        bool gefunden = false;
        for (const Knoten *h : seite.alle(QStringLiteral("h2")))
            gefunden |= h->text == v->titel;
        EXPECT_EQ(gefunden, f.dabei) << f.filter.join(' ').toStdString();
        // Its curves come as a ninth picture with their data.
        EXPECT_EQ(seite.alle(QStringLiteral("svg")).size(), f.dabei ? 9u : 8u);
    }
    // Alone, its own title is the page's one h1.
    QString fehler;
    const Knoten allein = lesen(vergleichHtml(*v, {QStringLiteral("9.9.9"), QDate(2027, 1, 1), QStringLiteral("de")}), fehler);
    ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
    const auto h1 = allein.alle(QStringLiteral("h1"));
    ASSERT_EQ(h1.size(), 1u);
    EXPECT_EQ(h1[0]->text, v->titel);
    EXPECT_EQ(allein.alle(QStringLiteral("svg")).size(), 1u);
}

TEST_F(StandortberichtHtml, AbgebrochenSchreibtNichts)
{
    const StandortberichtEingabe e = eingabe();
    std::atomic<bool> abbrechen{true};
    QByteArray ziel;
    QBuffer puffer(&ziel);
    puffer.open(QIODevice::WriteOnly);
    EXPECT_FALSE(standortberichtHtmlSchreiben(puffer, e, {}, &abbrechen));
    EXPECT_TRUE(ziel.isEmpty());
}

// Every step of the heatmaps' colour scales and the colours between them
// carry their number at 4.5:1, and so do the report's text colours on each
// ground they stand on.
TEST(StandortberichtKontrast, SkalenUndSchriftfarben)
{
    for (const bericht::Farbskala *skala : {&bericht::kBlau, &bericht::kRot, &bericht::kGruen}) {
        for (const QRgb stufe : *skala) {
            const QColor grund(stufe);
            EXPECT_GE(kontrastverhaeltnis(grund, lesbareSchrift(grund)), 4.5) << grund.name().toStdString();
        }
        for (int i = 0; i <= 100; ++i) {
            const QColor grund = bericht::farbeAuf(*skala, i / 100.0);
            EXPECT_GE(kontrastverhaeltnis(grund, lesbareSchrift(grund)), 4.5) << grund.name().toStdString();
        }
    }
    for (const QColor &schrift : {bericht::kText, bericht::kGrau, bericht::kWarnung})
        for (const QColor &grund : {QColor(Qt::white), bericht::kLeer, bericht::kBefundGrund})
            EXPECT_GE(kontrastverhaeltnis(schrift, grund), 4.5)
                << schrift.name().toStdString() << " on " << grund.name().toStdString();
}

// The cells the PDF draws come from the same maps: each number in black or
// white, whichever reads better, never the old white on mid-blue.
TEST(StandortberichtKontrast, HeatmapZellenWieGezeichnet)
{
    const StandortberichtEingabe e = eingabe();
    const Standortanalyse a = bericht::analysieren(e);
    for (const bericht::Heatmap &h : bericht::heatmapsBauen(a, e)) {
        for (const auto &zeile : h.zellen) {
            for (const bericht::Heatmap::Zelle &z : zeile) {
                EXPECT_EQ(z.schrift, lesbareSchrift(z.grund));
                EXPECT_GE(kontrastverhaeltnis(z.grund, z.schrift), 4.5);
            }
        }
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
