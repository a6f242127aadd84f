#include "datentabelle.h"

#include "kalender.h"
#include "tabelle_laden.h"
#include "sprache.h"
#include "texte.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace tvd {
namespace {

using test::minute;
using test::tabelleAus;
using test::tabelleAusDatei;
using test::tag;
using test::tvdDatei;
using test::zeilenTexte;

// 2007-11-21: a "+" record at 08:17 and a "-" record at 08:18, then one at 23:59.
QByteArray beispielDatei()
{
    return tvdDatei({{255, 0x5B, 7, 8, 15}, {0, 2, 57, 49, 0}, {0, 3, 44, 0, 127}, {3, 176, 7, 255, 0}});
}

TEST(Datentabelle, ZellenMitUndOhneRichtungsspalte)
{
    Datentabelle zwei = tabelleAusDatei(beispielDatei());
    ASSERT_TRUE(zwei.istBidirektional());
    EXPECT_EQ(zwei.spaltenanzahl(), 5);
    EXPECT_EQ(zwei.anzahl(), 3);
    EXPECT_EQ(zeilenTexte(zwei), QStringList({"2007-11-21 08:17 57 49 +", "2007-11-21 08:18 44  -",
                                              "2007-11-21 23:59 7 255 +"}));

    // The same records without the flag: four columns, the direction is not a cell.
    Datentabelle eins = tabelleAus(zwei.dekodiert(), false);
    EXPECT_EQ(eins.spaltenanzahl(), 4);
    EXPECT_EQ(zeilenTexte(eins), QStringList({"2007-11-21 08:17 57 49", "2007-11-21 08:18 44 ",
                                              "2007-11-21 23:59 7 255"}));

    // Outside the table every cell is empty.
    for (const auto &[zeile, spalte] : {std::pair{0, 0}, std::pair{4, 0}, std::pair{1, -1}, std::pair{1, 5}})
        EXPECT_TRUE(zwei.zelle(zeile, spalte).isEmpty()) << zeile << ',' << spalte;
    EXPECT_TRUE(eins.zelle(1, 4).isEmpty());
}

TEST(Datentabelle, LeereTabelle)
{
    Datentabelle t;
    EXPECT_EQ(t.anzahl(), 0);
    EXPECT_EQ(t.sichtbareZeilen(), 0);  // nothing loaded yet
    EXPECT_TRUE(t.istLeer());

    // A valid file without measurements: one blank row, record count 0, and the
    // period times emptied while the date pickers keep their dates.
    Datentabelle leer = tabelleAusDatei(tvdDatei({{255, 0x5B, 7, 8, 15}, {255, 0x5B, 7, 9, 15}}));
    EXPECT_EQ(leer.anzahl(), 0);
    EXPECT_EQ(leer.sichtbareZeilen(), 1);
    EXPECT_TRUE(leer.istLeer());
    EXPECT_TRUE(leer.zelle(1, 0).isEmpty());
    EXPECT_TRUE(leer.dekodierterText().isEmpty());
    const Zeitraum z = zeitraumDerTabelle(leer);
    EXPECT_FALSE(z.startdatum.has_value());
    EXPECT_FALSE(z.enddatum.has_value());
    EXPECT_TRUE(z.startzeit.isEmpty());
    EXPECT_TRUE(z.endzeit.isEmpty());

    // An invalid file gives no decoded text and the same empty table; loading
    // it keeps the flag and columns of the table as they were.
    Datentabelle vorher = tabelleAusDatei(beispielDatei());
    vorher.setDekodiert(entpacken(QByteArray("\xFD\x3B\x07\x08\x0F\x00\x05\x39\x31\x00", 10)).datensaetze);
    const Zeitraum nachUngueltig = rtf_to_grid(vorher);
    EXPECT_EQ(vorher.anzahl(), 0);
    EXPECT_EQ(vorher.sichtbareZeilen(), 1);
    EXPECT_EQ(vorher.spaltenanzahl(), 5);
    EXPECT_FALSE(nachUngueltig.startdatum.has_value());
    EXPECT_TRUE(nachUngueltig.endzeit.isEmpty());
}

TEST(Datentabelle, ZeitraumAusErsterUndLetzterZeileInDateiordnung)
{
    // The device clock was set back: the last record in the file is the earliest.
    const Datentabelle t = tabelleAusDatei(tvdDatei({{255, 0x5B, 7, 8, 15}, {0, 2, 57, 49, 0}, {0, 200, 58, 48, 0},
                                                     {254, 0x5B, 7, 6, 0}, {0, 30, 59, 47, 0}}));
    const Zeitraum z = zeitraumDerTabelle(t);
    EXPECT_EQ(z.startdatum, QDate(2007, 11, 21));
    EXPECT_EQ(z.startzeit, QStringLiteral("08:17"));
    EXPECT_EQ(z.enddatum, QDate(2007, 11, 5));
    EXPECT_EQ(z.endzeit, QStringLiteral("06:30"));
    EXPECT_EQ(t.zelle(3, 0), QStringLiteral("2007-11-05"));  // loading does not sort
}

TEST(Datentabelle, DekodierterTextUndZellenStimmenUeberein)
{
    // Table loading cuts each line at TAB and drops the leading empty field; the
    // fifth field is the direction, a column only when the table is bidirectional.
    for (const bool bidirektional : {false, true}) {
        const Datentabelle t = tabelleAus(entpacken(beispielDatei()).datensaetze, bidirektional);
        const QByteArray text = t.dekodierterText();
        ASSERT_TRUE(text.endsWith("\r\n"));
        const QList<QByteArray> zeilen = text.chopped(2).split('\n');
        ASSERT_EQ(zeilen.size(), t.anzahl());
        for (int z = 1; z <= t.anzahl(); ++z) {
            const QByteArray &zeile = zeilen[z - 1];
            ASSERT_TRUE(zeile.endsWith('\r') || z == t.anzahl());
            QList<QByteArray> felder = (zeile.endsWith('\r') ? zeile.chopped(1) : zeile).split('\t');
            ASSERT_EQ(felder.size(), 6);
            EXPECT_TRUE(felder[0].isEmpty());
            for (int s = 0; s < t.spaltenanzahl(); ++s)
                EXPECT_EQ(QString::fromLatin1(felder[s + 1]), t.zelle(z, s)) << "row " << z << " column " << s;
        }
    }
}

TEST(Datentabelle, DekodierterTextBleibtBeimFilternUndSortieren)
{
    Datentabelle t = tabelleAusDatei(beispielDatei());
    const QByteArray vorher = t.dekodierterText();
    t.markieren(2);
    t.markierteEntfernen();
    t.nachV1Sortieren();
    EXPECT_EQ(t.anzahl(), 2);
    EXPECT_EQ(t.dekodierterText(), vorher);
    EXPECT_EQ(vorher, dekodierterText(entpacken(beispielDatei()).datensaetze));
}

TEST(Datentabelle, KopienSindUnabhaengig)
{
    const Datentabelle original = tabelleAusDatei(beispielDatei());
    const QStringList zeilen = zeilenTexte(original);
    Datentabelle kopie = original;
    kopie.markieren(1);
    kopie.markierteEntfernen();
    kopie.nachV1Sortieren();
    EXPECT_EQ(kopie.anzahl(), 2);
    EXPECT_EQ(zeilenTexte(original), zeilen);
    EXPECT_EQ(original.dekodierterText(), kopie.dekodierterText());
    kopie.ladeAusDekodiert();
    EXPECT_EQ(zeilenTexte(kopie), zeilen);
}

TEST(Datentabelle, DekodierterTextInStuecken)
{
    // Enough records for several pieces.
    std::vector<Datensatz> datensaetze;
    for (int i = 0; i < 8000; ++i) {
        const int32_t t = tag(2007, 11, 21) + i / 1440;
        datensaetze.push_back(i % 5 ? Datensatz::plus(t, i % 1440, static_cast<uint8_t>(i), static_cast<uint8_t>(i / 7))
                                    : Datensatz::minus(t, i % 1440, static_cast<uint8_t>(i)));
    }
    const QByteArray ganz = dekodierterText(datensaetze);
    QByteArray stuecke;
    int aufrufe = 0;
    EXPECT_TRUE(dekodiertenTextSchreiben(datensaetze, [&](const char *daten, size_t laenge) {
        stuecke.append(daten, static_cast<qsizetype>(laenge));
        ++aufrufe;
        return true;
    }));
    EXPECT_EQ(stuecke, ganz);
    EXPECT_GT(aufrufe, 1);

    // A sink that fails stops the writing at once.
    int nachFehler = 0;
    EXPECT_FALSE(dekodiertenTextSchreiben(datensaetze, [&](const char *, size_t) {
        ++nachFehler;
        return false;
    }));
    EXPECT_EQ(nachFehler, 1);

    // No records, no call.
    EXPECT_TRUE(dekodiertenTextSchreiben({}, [](const char *, size_t) {
        ADD_FAILURE() << "called for an empty text";
        return true;
    }));
}

TEST(Datentabelle, NachV1SortiertNumerisch)
{
    const int32_t d = tag(2007, 11, 21);
    std::vector<Datensatz> datensaetze{Datensatz::plus(d, 1, 9, 1),   Datensatz::plus(d, 2, 100, 2),
                                       Datensatz::minus(d, 3, 20),    Datensatz::plus(d, 4, 255, 4),
                                       Datensatz::plus(d, 5, 0, 5),   Datensatz::plus(d, 6, 100, 6),
                                       Datensatz::plus(d - 1, 7, 2, 7)};
    Datentabelle t = tabelleAus(datensaetze, true);
    t.nachV1Sortieren();
    QStringList v1;
    for (int z = 1; z <= t.anzahl(); ++z)
        v1 << t.zelle(z, 2);
    // Text order would put "100" before "2" and "9".
    EXPECT_EQ(v1, QStringList({"0", "2", "9", "20", "100", "100", "255"}));
    // Whole rows move: every record is still there once.
    std::vector<Datensatz> danach = t.zeilen();
    const auto kleiner = [](const Datensatz &a, const Datensatz &b) { return a.zeitschluessel() < b.zeitschluessel(); };
    std::sort(danach.begin(), danach.end(), kleiner);
    std::sort(datensaetze.begin(), datensaetze.end(), kleiner);
    EXPECT_EQ(danach, datensaetze);
}

// The sort by date and time is text order on the date cell, then the time cell.
QStringList inTextordnung(const Datentabelle &t)
{
    QStringList zeilen;
    for (int z = 1; z <= t.anzahl(); ++z)
        zeilen << t.zelle(z, 0) + QLatin1Char(' ') + t.zelle(z, 1);
    std::stable_sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

QStringList datumUndZeit(const Datentabelle &t)
{
    QStringList zeilen;
    for (int z = 1; z <= t.anzahl(); ++z)
        zeilen << t.zelle(z, 0) + QLatin1Char(' ') + t.zelle(z, 1);
    return zeilen;
}

// Marks every 7th row if asked, sorts the table and compares with the text
// order of its cells.
void pruefeSortierung(Datentabelle g, bool markieren)
{
    if (markieren) {
        for (int z = 1; z <= g.anzahl(); z += 7)
            g.markieren(z);
    }
    const int marken = g.markierteAnzahl();
    const QStringList erwartet = inTextordnung(g);
    g.nachDatumZeitSortieren();
    // Marked rows are dropped right after this sort, so only their place counts.
    const qsizetype echte = g.anzahl() - marken;
    EXPECT_EQ(datumUndZeit(g).first(echte), erwartet.first(echte));
    for (int z = g.anzahl() - marken + 1; z <= g.anzahl(); ++z)
        ASSERT_EQ(g.zelle(z, 0), QStringLiteral("9"));
}

TEST(Datentabelle, NachDatumZeitSortiertUngeordneteZeilen)
{
    const int32_t d = tag(2007, 11, 21);
    Datentabelle t = tabelleAus({Datensatz::plus(d, minute(8, 0), 1, 1), Datensatz::plus(d - 1, minute(23, 59), 2, 2),
                                 Datensatz::plus(d + 400, minute(0, 0), 3, 3), Datensatz::plus(d, minute(7, 59), 4, 4),
                                 Datensatz::plus(d - 1, minute(0, 0), 5, 5), Datensatz::plus(d, minute(8, 0), 6, 6)});
    t.nachDatumZeitSortieren();
    EXPECT_EQ(datumUndZeit(t), QStringList({"2007-11-20 00:00", "2007-11-20 23:59", "2007-11-21 07:59",
                                            "2007-11-21 08:00", "2007-11-21 08:00", "2008-12-25 00:00"}));
    EXPECT_TRUE(t.istNachDatumZeitSortiert());
}

TEST(Datentabelle, NachDatumZeitSortiertKleineUndGrosseTabellen)
{
    // Spread over decades and across the dates of the device's zero, with marks:
    // the result must be the text order of the cells, marks ("9") last. Large
    // tables take another way through the sort than small ones.
    for (const int anzahl : {3000, 70000}) {
        std::mt19937 zufall(42);
        std::uniform_int_distribution<int32_t> tage(tag(1899, 12, 30), tag(2029, 12, 31));
        std::uniform_int_distribution<int> minuten(0, 1439);
        std::vector<Datensatz> viele;
        for (int i = 0; i < anzahl; ++i)
            viele.push_back(Datensatz::plus(i % 3 ? tage(zufall) : tag(2007, 11, 21) + i % 40, minuten(zufall), 50, 40));
        pruefeSortierung(tabelleAus(viele), true);
    }
}

// A large table over one week, unmarked: keys that differ in their low bits only.
TEST(Datentabelle, NachDatumZeitSortiertGrosseTabelleEinerWoche)
{
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> minuten(0, 7 * 1440 - 1);
    std::vector<Datensatz> viele;
    for (int i = 0; i < 70000; ++i) {
        const int m = minuten(zufall);
        viele.push_back(Datensatz::plus(tag(2029, 12, 25) + m / 1440, m % 1440, static_cast<uint8_t>(i), 40));
    }
    pruefeSortierung(tabelleAus(viele), false);
}

// A large table whose moments differ only in their high bits: 65536 minutes apart.
TEST(Datentabelle, NachDatumZeitSortiertGrosseTabelleMitFernenMomenten)
{
    const int64_t frueh = int64_t{tag(2007, 11, 21)} * 1440 + minute(8, 0);
    const int64_t spaet = frueh + 65536;
    std::vector<Datensatz> viele;
    for (int i = 0; i < 70000; ++i) {
        const int64_t m = i % 2 ? frueh : spaet;
        viele.push_back(Datensatz::plus(static_cast<int32_t>(m / 1440), static_cast<int>(m % 1440), 50, 40));
    }
    Datentabelle t = tabelleAus(viele);
    t.nachDatumZeitSortieren();
    EXPECT_EQ(t.zelle(1, 0) + QLatin1Char(' ') + t.zelle(1, 1), QStringLiteral("2007-11-21 08:00"));
    EXPECT_EQ(t.zelle(35000, 0) + QLatin1Char(' ') + t.zelle(35000, 1), QStringLiteral("2007-11-21 08:00"));
    EXPECT_EQ(t.zelle(35001, 0) + QLatin1Char(' ') + t.zelle(35001, 1), QStringLiteral("2008-01-05 20:16"));
    EXPECT_TRUE(t.istNachDatumZeitSortiert());
}

// A table decoded in order is known to be in order until something reorders
// it: every change that may break the order must let the next sort look again.
TEST(Datentabelle, BekannteReihenfolgeNachJederAenderung)
{
    const int32_t d = tag(2007, 11, 21);
    const std::vector<Datensatz> geordnet = {Datensatz::plus(d, minute(7, 0), 60, 50), Datensatz::plus(d, minute(8, 0), 40, 30),
                                             Datensatz::plus(d, minute(9, 0), 50, 40), Datensatz::plus(d + 1, minute(0, 0), 30, 20)};
    struct Fall {
        const char *name;
        std::function<void(Datentabelle &)> aendern;
        QStringList danach;  // date and time after nachDatumZeitSortieren
    };
    const QStringList alle = {"2007-11-21 07:00", "2007-11-21 08:00", "2007-11-21 09:00", "2007-11-22 00:00"};
    const std::vector<Fall> faelle = {
        {"nothing", [](Datentabelle &) {}, alle},
        {"by V1", [](Datentabelle &t) { t.nachV1Sortieren(); }, alle},
        {"marked", [](Datentabelle &t) { t.markieren(2); }, {"2007-11-21 07:00", "2007-11-21 09:00", "2007-11-22 00:00", "9 08:00"}},
        {"marked, removed", [](Datentabelle &t) { t.markieren(1); t.markierteEntfernen(); },
         {"2007-11-21 08:00", "2007-11-21 09:00", "2007-11-22 00:00"}},
        {"rows out of order", [&](Datentabelle &t) { t.ersetzeZeilen({geordnet[3], geordnet[0]}); },
         {"2007-11-21 07:00", "2007-11-22 00:00"}},
        {"by V1, then all again", [](Datentabelle &t) { t.nachV1Sortieren(); t.ladeAusDekodiert(); }, alle},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Datentabelle t;
        t.setDekodiert(geordnet, true);
        t.ladeAusDekodiert();
        EXPECT_TRUE(t.bekanntNachDatumZeit());
        f.aendern(t);
        t.nachDatumZeitSortieren();
        EXPECT_EQ(datumUndZeit(t), f.danach);
        EXPECT_TRUE(t.istNachDatumZeitSortiert());
        EXPECT_TRUE(t.bekanntNachDatumZeit());
    }
    // Decoded out of order and said so: the sort moves the rows.
    Datentabelle t;
    t.setDekodiert({geordnet[2], geordnet[0]}, false);
    t.ladeAusDekodiert();
    EXPECT_FALSE(t.istNachDatumZeitSortiert());
    t.nachDatumZeitSortieren();
    EXPECT_EQ(t.umordnungen(), 1u);
    EXPECT_EQ(datumUndZeit(t), QStringList({"2007-11-21 07:00", "2007-11-21 09:00"}));
}

TEST(Datentabelle, MarkierteZeilenWerdenEntfernt)
{
    const int32_t d = tag(2007, 11, 21);
    Datentabelle t = tabelleAus({Datensatz::plus(d, minute(9, 0), 1, 1), Datensatz::plus(d, minute(8, 0), 2, 2),
                                 Datensatz::plus(d + 1, minute(7, 0), 3, 3), Datensatz::plus(d - 1, minute(6, 0), 4, 4)});
    t.markieren(1);
    t.markieren(4);
    t.markieren(4);  // marking twice is one mark
    t.markieren(0);  // outside the table: nothing
    t.markieren(5);
    EXPECT_EQ(t.markierteAnzahl(), 2);
    EXPECT_EQ(t.zelle(1, 0), QStringLiteral("9"));
    EXPECT_EQ(t.zelle(1, 1), QStringLiteral("09:00"));  // only the date cell carries the mark

    t.nachDatumZeitSortieren();
    const QStringList sortiert = zeilenTexte(t);
    EXPECT_EQ(sortiert.first(2), QStringList({"2007-11-21 08:00 2 2", "2007-11-22 07:00 3 3"}));
    EXPECT_TRUE(sortiert[2].startsWith(QLatin1String("9 ")) && sortiert[3].startsWith(QLatin1String("9 "))) << sortiert.join(u'|').toStdString();

    t.markierteEntfernen();
    EXPECT_EQ(zeilenTexte(t), QStringList({"2007-11-21 08:00 2 2", "2007-11-22 07:00 3 3"}));
    EXPECT_EQ(t.markierteAnzahl(), 0);

    t.leeren();
    EXPECT_EQ(t.anzahl(), 0);
    EXPECT_EQ(t.sichtbareZeilen(), 1);
    EXPECT_TRUE(t.zelle(1, 0).isEmpty());
}

struct KopfFall {
    bool englisch;
    bool bidirektional;
    const char *einheit;
    const char *text;
    std::vector<int> breiten;
    QStringList zellen;
};

void PrintTo(const KopfFall &f, std::ostream *os)
{
    *os << (f.englisch ? "EN " : "DE ") << (f.bidirektional ? "bidirectional " : "") << f.einheit;
}

// Every language case runs under the English fixture; German is the built-in
// language, installed again for the German cases.
class Kopfzeile : public test::EnglischTest, public ::testing::WithParamInterface<KopfFall>
{
};

TEST_P(Kopfzeile, TextUndBreiten)
{
    const KopfFall &f = GetParam();
    if (!f.englisch) {
        ASSERT_TRUE(spracheInstallieren(QStringLiteral("DE")));
    }
    const Spaltenkopf k = StartfensterTexte::anwenden(QLatin1String(f.einheit)).spaltenkopf(f.bidirektional);
    EXPECT_EQ(k.text, QString::fromUtf8(f.text));
    EXPECT_EQ(k.breiten, f.breiten);
    EXPECT_EQ(k.zellen(), f.zellen);
    EXPECT_EQ(static_cast<int>(k.breiten.size()), f.bidirektional ? 5 : 4);
}

constexpr int kStandard = -1;

INSTANTIATE_TEST_SUITE_P(
    Faelle, Kopfzeile,
    ::testing::Values(
        KopfFall{false, true, "km/h", ">Datum|>Zeit|>V1|>V2|>Rtg.", {880, 540, 600, 600, kStandard},
                 {"Datum", "Zeit", "V1", "V2", "Rtg."}},
        KopfFall{false, false, "km/h", ">Datum|>Uhrzeit|>V1 (km/h)|>V2 (km/h)", {880, 570, kStandard, kStandard},
                 {"Datum", "Uhrzeit", "V1 (km/h)", "V2 (km/h)"}},
        KopfFall{false, false, "mph", ">Datum|>Uhrzeit|>V1 (mph)|>V2 (mph)", {880, 570, kStandard, kStandard},
                 {"Datum", "Uhrzeit", "V1 (mph)", "V2 (mph)"}},
        KopfFall{true, true, "mph", ">Date|>Time|>V1|>V2|>Dir.", {880, 540, 600, 600, kStandard},
                 {"Date", "Time", "V1", "V2", "Dir."}},
        KopfFall{true, false, "km/h", ">Date|>Time|>V1 (km/h)|>V2 (km/h)", {880, 570, kStandard, kStandard},
                 {"Date", "Time", "V1 (km/h)", "V2 (km/h)"}},
        KopfFall{true, false, "mph", ">Date|>Time|>V1 (mph)|>V2 (mph)", {880, 570, kStandard, kStandard},
                 {"Date", "Time", "V1 (mph)", "V2 (mph)"}}));

}  // namespace
}  // namespace tvd
