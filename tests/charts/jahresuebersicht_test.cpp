// The overview across sites as a PDF, read back with pdftotext -layout: every
// deployment on a line of its own, worst first, with its V85 rounded halves to
// even in the locale's form; a long table continues under its heading row;
// an empty period says so; every page has its footer; German and English.
#include "jahresuebersicht.h"

#include "kalender.h"
#include "sprache.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace tvd;

// The pages as pdftotext lays them out, each split into its lines.
std::vector<QStringList> seitenLesen(const QString &pdf)
{
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (programm.isEmpty()) {
        ADD_FAILURE() << "pdftotext not found; install poppler-utils";
        return {};
    }
    QProcess p;
    p.start(programm, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed on " << pdf.toStdString();
        return {};
    }
    QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    // pdftotext ends the last page with a form feed too.
    if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty())
        seiten.removeLast();
    std::vector<QStringList> ergebnis;
    for (const QString &s : seiten)
        ergebnis.push_back(s.split(QLatin1Char('\n')));
    return ergebnis;
}

bool hatWort(const QString &zeile, const QString &wort)
{
    return zeile.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(wort);
}

// The first line of the page holding text, or -1.
qsizetype zeileMit(const QStringList &seite, const QString &text)
{
    for (qsizetype i = 0; i < seite.size(); ++i)
        if (seite[i].contains(text))
            return i;
    return -1;
}

struct Erwartet {
    QString name;
    QString v85;  // as printed; empty: no figure
};

Uebersichtszeile zeile(int nummer, const QString &name, std::optional<double> v85, int64_t erlaubt)
{
    Uebersichtszeile z;
    z.messstelle.id = nummer;
    z.messstelle.name = name;
    z.messstelle.ort = QStringLiteral("Musterstadt");
    z.messstelle.erlaubt = erlaubt;
    const int64_t beginn = int64_t{tagesnummer(2026, 3, 2) + 7 * nummer} * 1440 + 7 * 60;
    z.einsatz.erster = beginn;
    z.einsatz.letzter = beginn + 9 * 1440 + 600;
    z.einsatz.anzahl = 1000 + nummer;
    z.einsatz.modus = nummer % 2 ? Einsatzmodus::Verdeckt : Einsatzmodus::Anzeige;
    z.einsatz.kennwerte.v85 = v85;
    if (v85) {
        z.einsatz.kennwerte.ueberA = 43.2;
        z.einsatz.kennwerte.ueberA10 = 9.8;
        z.einsatz.kennwerte.netto = 2.3;
        z.v85UeberErlaubt = *v85 - static_cast<double>(erlaubt);
    }
    return z;
}

struct Fall {
    const char *name;
    const char *sprache;
    QLocale locale;
    QDate von, bis;
    std::vector<Uebersichtszeile> zeilen;
    std::vector<Erwartet> erwartet;
    // Texts of the current language: the heading row, the page number, the
    // sentence of an empty period and the words naming the period.
    QString kopf, seite, leer, zeitraum, chart;
    size_t seiten;
};

// Three deployments whose V85 lies on a half, and one without figures:
// 58.45 and 38.25 go down to the even tenth and 58.35 up; printf-style
// rounding of the binary double prints 58.5 for the first.
std::vector<Uebersichtszeile> halbe()
{
    return {zeile(1, QStringLiteral("Hauptstraße 12"), 58.45, 50), zeile(2, QStringLiteral("Schulweg"), 58.35, 50),
            zeile(3, QStringLiteral("Am Markt"), 38.25, 30), zeile(4, QStringLiteral("Ohne Werte"), std::nullopt, 50)};
}

// n deployments, V85 falling by 0.3 from 70.0.
std::vector<Uebersichtszeile> reihe(int n)
{
    std::vector<Uebersichtszeile> z;
    for (int i = 0; i < n; ++i)
        z.push_back(zeile(i + 1, QStringLiteral("Teststraße %1").arg(i + 1, 2, 10, QLatin1Char('0')), (700 - 3 * i) / 10.0, 50));
    return z;
}

std::vector<Erwartet> reiheErwartet(int n, QChar trenner)
{
    std::vector<Erwartet> e;
    for (int i = 0; i < n; ++i)
        e.push_back({QStringLiteral("Teststraße %1").arg(i + 1, 2, 10, QLatin1Char('0')),
                     QStringLiteral("%1%2%3").arg((700 - 3 * i) / 10).arg(trenner).arg((700 - 3 * i) % 10)});
    return e;
}

class Jahresuebersicht_ : public ::testing::Test
{
protected:
    void TearDown() override { spracheInstallieren(QStringLiteral("DE")); }
    QTemporaryDir m_dir;
};

TEST_F(Jahresuebersicht_, TabelleSeitenUndFusszeileWieGedruckt)
{
    const QLocale de(QLocale::German, QLocale::Germany), en(QLocale::English, QLocale::UnitedStates);
    const std::vector<Erwartet> halbeDe = {{QStringLiteral("Hauptstraße 12"), QStringLiteral("58,4")},
                                           {QStringLiteral("Schulweg"), QStringLiteral("58,4")},
                                           {QStringLiteral("Am Markt"), QStringLiteral("38,2")},
                                           {QStringLiteral("Ohne Werte"), QString()}};
    std::vector<Erwartet> halbeEn = halbeDe;
    for (Erwartet &e : halbeEn)
        e.v85.replace(QLatin1Char(','), QLatin1Char('.'));
    const QString deKopf = QStringLiteral("Rang"), enKopf = QStringLiteral("Rank");
    const QString deChart = QStringLiteral("V85 und erlaubte Geschwindigkeit je Einsatz"),
                  enChart = QStringLiteral("V85 and allowed speed per deployment");
    const QDate jan(2026, 1, 1), dez(2026, 12, 31);
    // Forty rows need a second page; thirty fill the first, and the chart
    // takes a page of its own.
    const std::vector<Fall> faelle = {
        {"halbe", "DE", de, jan, dez, halbe(), halbeDe, deKopf, QStringLiteral("Seite %1 von %2"), {},
         QStringLiteral("01.01.2026 – 31.12.2026"), deChart, 1},
        {"vierzig", "DE", de, {}, {}, reihe(40), reiheErwartet(40, QLatin1Char(',')), deKopf,
         QStringLiteral("Seite %1 von %2"), {}, QStringLiteral("alle Einsätze (09.03.2026 – "), deChart, 2},
        {"dreißig", "DE", de, jan, dez, reihe(30), reiheErwartet(30, QLatin1Char(',')), deKopf,
         QStringLiteral("Seite %1 von %2"), {}, QStringLiteral("01.01.2026 – 31.12.2026"), deChart, 2},
        {"halbe englisch", "EN", en, jan, dez, halbe(), halbeEn, enKopf, QStringLiteral("Page %1 of %2"), {},
         QStringLiteral("1/1/2026 – 12/31/2026"), enChart, 1},
        {"vierzig englisch", "EN", en, {}, {}, reihe(40), reiheErwartet(40, QLatin1Char('.')), enKopf,
         QStringLiteral("Page %1 of %2"), {}, QStringLiteral("all deployments (3/9/2026 – "), enChart, 2},
        {"leer", "DE", de, jan, {}, {}, {}, deKopf, QStringLiteral("Seite %1 von %2"),
         QStringLiteral("In diesem Zeitraum liegt kein Einsatz."), QStringLiteral("ab 01.01.2026"), deChart, 1},
        {"leer englisch", "EN", en, {}, {}, {}, {}, enKopf, QStringLiteral("Page %1 of %2"),
         QStringLiteral("There is no deployment in this period."), QStringLiteral("all deployments"), enChart, 1},
    };
    for (const Fall &f : faelle) {
        ASSERT_TRUE(spracheInstallieren(QLatin1String(f.sprache))) << f.name;
        Jahresuebersicht u;
        u.titel = QStringLiteral("Übersicht Testjahr");
        u.von = f.von;
        u.bis = f.bis;
        u.zeilen = f.zeilen;
        u.regional = Regional(f.locale);
        u.version = QStringLiteral("9.8.7");
        u.erstellt = QDate(2027, 1, 15);
        const QString pfad = m_dir.filePath(QStringLiteral("uebersicht.pdf"));
        QString fehler;
        ASSERT_TRUE(jahresuebersichtPdf(pfad, u, fehler)) << f.name << ": " << fehler.toStdString();
        const std::vector<QStringList> seiten = seitenLesen(pfad);
        ASSERT_FALSE(seiten.empty()) << f.name;
        EXPECT_EQ(seiten.size(), f.seiten) << f.name;
        const QString erste = seiten[0].join(QLatin1Char('\n'));
        EXPECT_TRUE(erste.contains(f.zeitraum)) << f.name << ": " << erste.toStdString();
        const int n = static_cast<int>(seiten.size());
        for (int s = 0; s < n; ++s) {
            const QString text = seiten[static_cast<size_t>(s)].join(QLatin1Char('\n'));
            EXPECT_TRUE(text.contains(f.seite.arg(s + 1).arg(n))) << f.name << " page " << s + 1;
            EXPECT_TRUE(text.contains(QStringLiteral("TVD Auswertung 9.8.7"))) << f.name << " page " << s + 1;
            EXPECT_TRUE(text.contains(u.regional.kurzesDatum(u.erstellt))) << f.name << " page " << s + 1;
            EXPECT_TRUE(text.contains(u.titel)) << f.name << " page " << s + 1;
        }

        if (f.zeilen.empty()) {
            EXPECT_TRUE(erste.contains(f.leer)) << f.name << ": " << erste.toStdString();
            EXPECT_FALSE(erste.contains(f.kopf)) << f.name << ": a table without rows";
            EXPECT_FALSE(erste.contains(f.chart)) << f.name << ": a chart without bars";
            continue;
        }
        // Each row on its own line, after the last one, below its page's
        // heading row and above its footer, with its V85 as a word of that line.
        size_t seiteVorher = 0;
        qsizetype zeileVorher = -1;
        for (const Erwartet &e : f.erwartet) {
            size_t s = seiteVorher;
            qsizetype z = -1;
            for (; s < seiten.size() && z < 0; ++s)
                z = zeileMit(seiten[s], e.name);
            ASSERT_GE(z, 0) << f.name << ": " << e.name.toStdString() << " missing";
            --s;
            EXPECT_TRUE(s > seiteVorher || z > zeileVorher) << f.name << ": " << e.name.toStdString() << " out of order";
            const QString &text = seiten[s][z];
            // A row without figures ends with its allowed speed: nothing stands in for them.
            if (e.v85.isEmpty()) {
                const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
                EXPECT_EQ(woerter.isEmpty() ? QString() : woerter.back(), QStringLiteral("50"))
                    << f.name << ": " << text.toStdString();
            } else {
                EXPECT_TRUE(hatWort(text, e.v85)) << f.name << ": " << text.toStdString();
            }
            const qsizetype kopf = zeileMit(seiten[s], f.kopf);
            EXPECT_TRUE(kopf >= 0 && kopf < z) << f.name << ": no heading row above " << e.name.toStdString();
            EXPECT_LT(z, zeileMit(seiten[s], f.seite.arg(s + 1).arg(n))) << f.name << ": " << e.name.toStdString()
                                                                       << " runs into the footer";
            seiteVorher = s;
            zeileVorher = z;
        }
        EXPECT_TRUE(seiten.back().join(QLatin1Char('\n')).contains(f.chart)) << f.name << ": no chart on the last page";
    }
}

// The file is written whole or not at all: a folder that does not exist is
// reported and leaves nothing behind.
TEST_F(Jahresuebersicht_, UnerreichbaresZielWirdGemeldet)
{
    Jahresuebersicht u;
    u.titel = QStringLiteral("Übersicht");
    u.zeilen = halbe();
    u.regional = Regional(QLocale(QLocale::German, QLocale::Germany));
    const QString pfad = m_dir.filePath(QStringLiteral("fehlt/uebersicht.pdf"));
    QString fehler;
    EXPECT_FALSE(jahresuebersichtPdf(pfad, u, fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_FALSE(QFile::exists(pfad));
}

}  // namespace
