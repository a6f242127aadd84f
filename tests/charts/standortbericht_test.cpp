// The site report's PDF, read back with pdftotext -bbox: its summary pages
// keep every word on the sheet and apart from every other, in German and in
// English, with small and with large figures; a stopped report writes nothing.
#include "kalender.h"
#include "sicher_schreiben.h"
#include "sprache.h"
#include "standortanalyse.h"
#include "standortbericht.h"
#include "runden.h"
#include "tabelle_laden.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <csignal>
#include <map>
#include <sys/resource.h>
#include <random>
#include <vector>

namespace {

using namespace tvd;

// One word as pdftotext cut it. Texts set too close together come back as a single word, which is
// what the count checks of the layout test rely on.
struct Wort {
    QString text;
    QRectF box;  // points, from the page's top left
};

// A page with its size in the same points as the word boxes, so the two compare without scaling.
struct Seite {
    QSizeF groesse;
    std::vector<Wort> woerter;
};

// Runs pdftotext on the file and collects its words page by page, in document order. Failures are
// recorded with ADD_FAILURE and an empty list, since the fatal ASSERT macros need a function
// returning void; a caller that needs pages has to assert on their number.
std::vector<Seite> seitenLesen(const QString &pdf)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) {
        ADD_FAILURE() << "pdftotext not found; install poppler-utils";
        return {};
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // False covers both a program that did not start and one still running after 60 seconds; the
    // exit code only counts once it has finished.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    std::vector<Seite> seiten;
    QXmlStreamReader xml(p.readAllStandardOutput());
    // The reader also reports its end on malformed XML, so the loop stops there and the pages read
    // so far are returned.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("page")) {
            // A page element comes before its words, so a word belongs to the last page pushed.
            seiten.push_back({QSizeF(a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble()), {}});
        } else if (xml.name() == QLatin1String("word") && !seiten.empty()) {
            // Built before readElementText, which moves the reader on past this element.
            const QRectF box(QPointF(a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble()),
                             QPointF(a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()));
            seiten.back().woerter.push_back({xml.readElementText(), box});
        }
    }
    return seiten;
}

// Minutes on one continuous scale, so that times on different days can be subtracted. The product
// is widened to 64 bits before the multiplication.
int64_t moment(const Datensatz &d)
{
    return int64_t{d.tag} * 1440 + d.minute();
}

// A table of n vehicles over a fortnight from these runs; the second half of
// them is read backwards in time inside its run when rueckwaerts is set, and
// every run after the first leaves a pause of three hours.
StandortberichtEingabe eingabe(int n, int laeufe, bool rueckwaerts, int64_t erlaubt)
{
    std::mt19937 zufall(11);
    std::normal_distribution<double> tempo(52, 10);
    std::vector<Datensatz> d;
    std::vector<Messlauf> l;
    const int32_t start = tagesnummer(2020, 3, 2);
    const int jeLauf = n / laeufe;
    for (int r = 0; r < laeufe; ++r) {
        const int64_t basis = int64_t{start} * 1440 + int64_t{r} * (14 * 1440 / laeufe) + (r > 0 ? 180 : 0);
        l.push_back({static_cast<int32_t>(basis / 1440), static_cast<int>(basis % 1440), jeLauf});
        for (int i = 0; i < jeLauf; ++i) {
            const int64_t schritt = rueckwaerts && i == jeLauf / 2 ? -3 : 1;
            const int64_t m = basis + (i == 0 ? 0 : (moment(d.back()) - basis) + schritt * ((i % 7) + 1));
            const int v1 = std::clamp(static_cast<int>(tempo(zufall)), 5, 255);
            const int32_t t = static_cast<int32_t>(m / 1440);
            const int minute = static_cast<int>(m % 1440);
            d.push_back(i % 4 == 3 ? Datensatz::minus(t, minute, static_cast<uint8_t>(v1))
                                   : Datensatz::plus(t, minute, static_cast<uint8_t>(v1),
                                                     static_cast<uint8_t>(std::clamp(v1 - 6 + i % 9, 0, 255))));
        }
    }
    StandortberichtEingabe e;
    e.tabelle.setDekodiert(d);
    e.tabelle.setBidirektional(true);
    const Zeitraum z = rtf_to_grid(e.tabelle);
    e.laeufe = l;
    e.erlaubt = erlaubt;
    e.kopf = QStringLiteral("Teststraße 7, Fahrtrichtung Nord, vor der Grundschule am Marktplatz");
    e.zeitraum = QStringLiteral("Montag, 2. März 2020, 00:00 Uhr bis Sonntag, 15. März 2020, 23:59 Uhr");
    e.startdatum = z.startdatum.value_or(QDate());
    e.enddatum = z.enddatum.value_or(QDate());
    e.statistik = {QString::number(n), QStringLiteral("52,0"), QStringLiteral("64"), QStringLiteral("99"),
                   QStringLiteral("3,0"), QStringLiteral("30")};
    e.dateiname = QStringLiteral("/daten/standorte/teststrasse/2020-03/teststrasse_nord.TVD");
    e.regional = Regional(QLocale(QLocale::German, QLocale::Germany));
    e.texte = StandortberichtTexte::anwenden();
    e.standort.ort = QStringLiteral("Teststraße 7, Musterstadt");
    e.standort.richtungPlus = QStringLiteral("stadteinwärts");
    e.standort.richtungMinus = QStringLiteral("stadtauswärts");
    e.version = QStringLiteral("9.9.9");
    e.sha256 = QByteArray(64, 'a');
    e.erstellt = QDate(2027, 1, 1);
    return e;
}

// Writes reports into a temporary directory of its own for each test, which is removed together
// with the fixture.
class Standortbericht : public ::testing::Test
{
protected:
    // The layout test switches to English; this puts German back even when an assertion ended the
    // test early, so the next one does not inherit the language.
    void TearDown() override { spracheInstallieren(QStringLiteral("DE")); }

    // Expects the write to succeed and shows the reason if not. The path is returned either way,
    // so the caller's own checks still run on it.
    QString schreiben(const StandortberichtEingabe &e, const QString &name)
    {
        const QString pfad = m_dir.filePath(name);
        QString grund;
        EXPECT_TRUE(sicherSchreiben(pfad, [&e](QIODevice &d) { return standortberichtSchreiben(d, e); }, &grund))
            << grund.toStdString();
        return pfad;
    }

    QTemporaryDir m_dir;
};

TEST_F(Standortbericht, ZusammenfassungUndHeatmapsOhneUeberlappungAufDemBlatt)
{
    struct Fall {
        const char *sprache;
        int n;
        int laeufe;
        bool rueckwaerts;
    };
    // Few vehicles with the warning and long finding lists; many with
    // six-digit counts; both in German and in English, whose labels are longer.
    for (const Fall &f : {Fall{"DE", 60, 30, true}, Fall{"EN", 60, 30, true}, Fall{"DE", 400000, 3, false},
                          Fall{"EN", 400000, 3, false}}) {
        spracheInstallieren(QLatin1String(f.sprache));
        StandortberichtEingabe e = eingabe(f.n, f.laeufe, f.rueckwaerts, 50);
        e.texte = StandortberichtTexte::anwenden();
        const std::vector<Seite> seiten = seitenLesen(schreiben(e, QStringLiteral("bericht.pdf")));
        ASSERT_EQ(seiten.size(), 9u) << f.sprache << " " << f.n;
        for (size_t s = 0; s < 3; ++s) {
            const Seite &seite = seiten[s];
            const QRectF blatt(QPointF(0, 0), seite.groesse);
            ASSERT_GT(seite.woerter.size(), 30u);
            for (size_t i = 0; i < seite.woerter.size(); ++i) {
                const Wort &w = seite.woerter[i];
                EXPECT_TRUE(blatt.contains(w.box)) << f.sprache << " " << f.n << " page " << s + 1 << ": '"
                                                   << w.text.toStdString() << "' leaves the sheet";
                for (size_t k = i + 1; k < seite.woerter.size(); ++k) {
                    const QRectF schnitt = w.box.intersected(seite.woerter[k].box);
                    EXPECT_FALSE(schnitt.width() > 0.3 && schnitt.height() > 0.3)
                        << f.sprache << " " << f.n << " page " << s + 1 << ": '" << w.text.toStdString() << "' and '"
                        << seite.woerter[k].text.toStdString() << "' overlap";
                }
            }
        }
        // Touching texts would come back as one word: every class count and
        // every cell count stands as a word of its own.
        const Standortanalyse a = standortAnalysieren(e.tabelle.zeilen(), e.erlaubt, e.tabelle.dekodiert(), e.laeufe);
        const auto woerterZaehlen = [](const Seite &seite) {
            std::map<QString, int> n;
            for (const Wort &w : seite.woerter)
                ++n[w.text];
            return n;
        };
        std::map<QString, int> erste = woerterZaehlen(seiten[0]);
        for (const int64_t k : a.wirkung.klassen)
            EXPECT_GE(erste[QString::number(k)], 1) << f.sprache << " " << f.n << ": class count " << k;
        // The count map shows the mean per day of each weekday, to one decimal.
        std::map<QString, int> dritte = woerterZaehlen(seiten[2]);
        std::map<QString, int> zellen;
        for (size_t w = 0; w < 7; ++w)
            for (const auto &z : a.wocheStunde[w])
                if (z.anzahl > 0)
                    ++zellen[zehntelFormatieren(rundeHalbGerade(z.anzahl * 10, a.tageJeWochentag[w]), QLatin1Char(','))];
        for (const auto &[text, anzahl] : zellen)
            EXPECT_GE(dritte[text], anzahl) << f.sprache << " " << f.n << ": cell mean " << text.toStdString();

        // The summary and the volume page portrait, the rest landscape.
        EXPECT_LT(seiten[0].groesse.width(), seiten[0].groesse.height());
        EXPECT_LT(seiten[1].groesse.width(), seiten[1].groesse.height());
        for (size_t s = 2; s < seiten.size(); ++s)
            EXPECT_GT(seiten[s].groesse.width(), seiten[s].groesse.height()) << "page " << s + 1;
    }
}

// Every page says what it covers and where it comes from: the site and not
// the template, the filter in force, the period of the records in scope, and
// a footer with the file's name, never its folder, its checksum and the version.
TEST_F(Standortbericht, UmfangUndQuelleAufJederSeite)
{
    const auto text = [](const Seite &s) {
        QStringList w;
        for (const Wort &x : s.woerter)
            w << x.text;
        return w.join(QLatin1Char(' '));
    };
    struct Fall {
        const char *name;
        QStringList filter;
        QString kopf;
    };
    const QString vorlage = QStringLiteral("Straße ..., Fahrtrichtung ..., .. km/h Beschränkung");
    for (const Fall &f : {Fall{"ungefiltert", {}, vorlage},
                          Fall{"gefiltert", {QStringLiteral("Uhrzeit 07:00 bis 09:00"), QStringLiteral("Richtung +")}, vorlage}}) {
        StandortberichtEingabe e = eingabe(2000, 2, false, 50);
        e.filter = f.filter;
        e.kopf = f.kopf;
        e.kopfVorlage = vorlage;
        e.standort.ort.clear();
        const std::vector<Seite> seiten = seitenLesen(schreiben(e, QStringLiteral("umfang.pdf")));
        ASSERT_GE(seiten.size(), 3u) << f.name;
        const QString erste = text(seiten[0]);
        if (f.filter.isEmpty()) {
            EXPECT_TRUE(erste.contains(QStringLiteral("keiner: alle Datensätze der Datei"))) << f.name;
        } else {
            for (const QString &teil : f.filter)
                EXPECT_TRUE(erste.contains(teil)) << f.name << ": " << teil.toStdString();
        }
        // The first and last record in scope, not the filter's bounds.
        const Standortanalyse a = standortAnalysieren(e.tabelle.zeilen(), e.erlaubt, e.tabelle.dekodiert(), e.laeufe);
        ASSERT_TRUE(a.von && a.bis);
        const QString von = e.regional.kurzesDatum(alsQDate(static_cast<int32_t>(*a.von / 1440)));
        EXPECT_TRUE(erste.contains(von)) << von.toStdString();
        for (size_t s = 0; s < seiten.size(); ++s) {
            const QString alles = text(seiten[s]);
            EXPECT_FALSE(alles.contains(QStringLiteral("Fahrtrichtung ..."))) << f.name << " page " << s + 1;
            EXPECT_FALSE(alles.contains(QStringLiteral("/daten/standorte"))) << f.name << " page " << s + 1;
            EXPECT_TRUE(alles.contains(QStringLiteral("teststrasse_nord.TVD"))) << f.name << " page " << s + 1;
            EXPECT_TRUE(alles.contains(QString(64, QLatin1Char('a')))) << f.name << " page " << s + 1;
            EXPECT_TRUE(alles.contains(QStringLiteral("9.9.9"))) << f.name << " page " << s + 1;
        }
    }
}

// A heading that names another speed than the one the figures use is remarked on.
TEST_F(Standortbericht, UeberschriftMitAndererGeschwindigkeitWirdAngemerkt)
{
    struct Fall {
        const char *ort;
        int64_t erlaubt;
        bool angemerkt;
    };
    for (const Fall &f : {Fall{"Schulweg 3, 30 km/h Zone", 50, true}, Fall{"Schulweg 3, 30 km/h Zone", 30, false},
                          Fall{"Schulweg 3", 50, false}, Fall{"B 27, 70 km/h, dann 50 km/h", 50, true}}) {
        StandortberichtEingabe e = eingabe(500, 1, false, f.erlaubt);
        e.standort.ort = QString::fromUtf8(f.ort);
        const std::vector<Seite> seiten = seitenLesen(schreiben(e, QStringLiteral("kopf.pdf")));
        ASSERT_FALSE(seiten.empty());
        QStringList woerter;
        for (const Wort &w : seiten[0].woerter)
            woerter << w.text;
        EXPECT_EQ(woerter.join(QLatin1Char(' ')).contains(QStringLiteral("Die Überschrift nennt")), f.angemerkt) << f.ort;
    }
}

// One absurd reading no longer stretches the speed axis of Diagram 2's page:
// its classes end above V99.9, while the statistics box keeps the true Vmax.
TEST_F(Standortbericht, EinAusreisserDehntDieAchseNicht)
{
    StandortberichtEingabe e = eingabe(5000, 1, false, 50);
    std::vector<Datensatz> d = e.tabelle.dekodiert();
    d.push_back(Datensatz::plus(d.back().tag, d.back().minute(), 249, 240));
    e.tabelle.setDekodiert(d);
    rtf_to_grid(e.tabelle);
    const std::vector<Seite> seiten = seitenLesen(schreiben(e, QStringLiteral("ausreisser.pdf")));
    ASSERT_EQ(seiten.size(), 9u);
    // The highest class the axis names: near V99.9 (about 80 here), not 250.
    int hoechste = 0;
    for (const Wort &w : seiten[4].woerter)
        if (w.text.startsWith(QStringLiteral("<=")))
            hoechste = std::max(hoechste, w.text.mid(2).toInt());
    EXPECT_GE(hoechste, 70);
    EXPECT_LE(hoechste, 100);
}

// The last comparison ends the report only when it was made on the same file
// under the same filter.
TEST_F(Standortbericht, VergleichNurBeiGleicherDateiUndGleichemFilter)
{
    struct Fall {
        const char *name;
        bool gleicheDatei;
        QStringList filter;
        size_t seiten;
    };
    const QStringList filter{QStringLiteral("Uhrzeit 07:00 bis 09:00")};
    for (const Fall &f : {Fall{"gleich", true, filter, 10}, Fall{"anderer Filter", true, {}, 9},
                          Fall{"andere Datei", false, filter, 9}}) {
        StandortberichtEingabe e = eingabe(2000, 2, false, 50);
        e.filter = filter;
        auto seite = std::make_shared<Vergleichsseite>();
        seite->titel = QStringLiteral("Vergleich vorher – nachher");
        seite->regional = e.regional;
        seite->hauptdatei = f.gleicheDatei ? e.dateiname : QStringLiteral("/anderswo/andere.TVD");
        seite->filter = f.filter;
        e.vergleich = seite;
        const std::vector<Seite> seiten = seitenLesen(schreiben(e, QStringLiteral("vergleich.pdf")));
        EXPECT_EQ(seiten.size(), f.seiten) << f.name;
    }
}

// The flag is already set when the writing starts, so the writer has to report failure and the
// target must not appear.
TEST_F(Standortbericht, AngehaltenerBerichtSchreibtNichts)
{
    const StandortberichtEingabe e = eingabe(1000, 2, false, 50);
    const std::atomic<bool> halt{true};
    const QString pfad = m_dir.filePath(QStringLiteral("halt.pdf"));
    QString grund;
    EXPECT_FALSE(sicherSchreiben(pfad, [&](QIODevice &d) { return standortberichtSchreiben(d, e, {}, &halt); }, &grund));
    EXPECT_FALSE(QFileInfo::exists(pfad));
}

// A full disk anywhere in the report fails it with the reason and leaves no
// file: QPdfWriter never checks its writes, so this rests on the safe writer.
TEST_F(Standortbericht, VollerDatentraegerScheitertMitGrundOhneDatei)
{
    const StandortberichtEingabe e = eingabe(1000, 2, false, 50);
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    // Exceeding the limit raises SIGXFSZ, which by default ends the process. Ignored, the write
    // fails with an error instead, as on a full disk.
    const auto altesSignal = std::signal(SIGXFSZ, SIG_IGN);
    // Bytes per file, so that the failure comes at an early, a middle and a later point of the
    // report.
    for (const rlim_t grenze : {rlim_t{4096}, rlim_t{30000}, rlim_t{70000}}) {
        const QString pfad = m_dir.filePath(QStringLiteral("voll.pdf"));
        QString grund;
        rlimit eng = vorher;
        // Only the soft limit is lowered; with the hard one untouched, the process may raise it
        // again.
        eng.rlim_cur = grenze;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
        const bool ok = sicherSchreiben(pfad, [&e](QIODevice &d) { return standortberichtSchreiben(d, e); }, &grund);
        // Lifted before the expectations, so that the limit does not hit output of the test
        // program itself.
        setrlimit(RLIMIT_FSIZE, &vorher);
        EXPECT_FALSE(ok) << grenze;
        EXPECT_FALSE(grund.isEmpty()) << grenze;
        EXPECT_FALSE(QFileInfo::exists(pfad)) << grenze;
    }
    std::signal(SIGXFSZ, altesSignal);
    // Without the limit the report is larger than all of them.
    EXPECT_GT(QFileInfo(schreiben(e, QStringLiteral("ganz.pdf"))).size(), 70000);
}

TEST_F(Standortbericht, FortschrittSteigtBisHundert)
{
    const StandortberichtEingabe e = eingabe(1000, 2, false, 50);
    std::vector<int> werte;
    QString grund;
    ASSERT_TRUE(sicherSchreiben(
        m_dir.filePath(QStringLiteral("f.pdf")),
        [&](QIODevice &d) { return standortberichtSchreiben(d, e, [&werte](int p) { werte.push_back(p); }); }, &grund));
    // Fatal, because front() and back() below are undefined on an empty vector.
    ASSERT_FALSE(werte.empty());
    // Repeated values are allowed, falling ones are not.
    EXPECT_TRUE(std::is_sorted(werte.begin(), werte.end()));
    EXPECT_EQ(werte.front(), 0);
    EXPECT_EQ(werte.back(), 100);
}

TEST(StandortberichtVorschlag, DatendateiOhneEndungMitZusatz)
{
    struct Fall {
        const char *datei;
        const char *vorschlag;
    };
    // Covers an ending in either case, a dot in the folder name that must not be taken for one,
    // and a name without any ending.
    for (const Fall &f : {Fall{"/daten/nord.TVD", "/daten/nord_Standortbericht.pdf"},
                          Fall{"/daten/messung.2020/nord.tvd", "/daten/messung.2020/nord_Standortbericht.pdf"},
                          Fall{"/daten/ohne_endung", "/daten/ohne_endung_Standortbericht.pdf"}})
        EXPECT_EQ(standortberichtVorschlag(QString::fromUtf8(f.datei)), QString::fromUtf8(f.vorschlag));
}

}  // namespace

// An own main, because the platform must be chosen before QGuiApplication is constructed, and that
// object must exist while the tests work with fonts. A platform already set in the environment is
// kept.
int main(int argc, char **argv)
{
    // Test discovery runs without the test's environment; draw off screen there too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
