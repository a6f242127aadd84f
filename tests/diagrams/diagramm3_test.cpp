/*
 * Checks the chart of record counts by time of day. Its central rule is the visit: a run of
 * neighbouring records in table order that fall into the same interval. The value of an interval
 * is its number of records divided by its number of visits, so the order of the records matters
 * and the date does not. The tests lay out such runs with fahrzeug and anhaengen, pass them
 * through test::tabelleAus to diagramm3Erstellen and read single cells back with zelleVon. Beeps,
 * too, are counted per visit.
 */
#include "diagramm3.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

namespace {

using namespace tvd;
using tvd::test::minute;
using tvd::test::tag;

Diagramm3Eingabe eingabe(const QString &intervall = QStringLiteral("01:00"))
{
    Diagramm3Eingabe e;
    e.intervall = intervall;
    e.texte = Diagramm3Texte::anwenden(QStringLiteral("km/h"));
    e.regional = test::deutsch();
    return e;
}

// The speed is fixed at 50 because these tests look only at how many records there are and when
// they occur.
Datensatz fahrzeug(int32_t t, int stunde, int min)
{
    return Datensatz::plus(t, minute(stunde, min), 50, 0);
}

// anzahl vehicles on day t in the minutes from stunde:min on.
void anhaengen(std::vector<Datensatz> &r, int32_t t, int stunde, int min, int anzahl)
{
    // The minutes run from min to 59 and then start again at min, so any number of vehicles stays
    // within the hour. min must be below 60, or the remainder would divide by zero.
    for (int i = 0; i < anzahl; ++i)
        r.push_back(fahrzeug(t, stunde, min + i % (60 - min)));
}

// A missing row or cell gives an empty text, which is distinct from the 0 of an interval without
// records.
QString zelleVon(const Diagramm3Ergebnis &e, const QString &zeit)
{
    for (const QStringList &z : e.tabelle.zeilen)
        if (z.front() == zeit)
            return z.value(1);
    return {};
}

TEST(Diagramm3, LeereTabelleErstelltNichtsUndPiepstNicht)
{
    const Datentabelle leer;
    // 00:00 is refused once there are records, but an empty table is decided first and does not
    // set the flag.
    for (const char *s : {"01:00", "00:00"}) {
        const Diagramm3Ergebnis e = diagramm3Erstellen(leer, eingabe(QString::fromLatin1(s)));
        EXPECT_FALSE(e.gebaut) << s;
        EXPECT_FALSE(e.intervallUngueltig) << s;
        EXPECT_EQ(e.beeps, 0) << s;
        EXPECT_TRUE(e.tabelle.zeilen.empty()) << s;
    }
}

// Only the flag tells this outcome from an empty table: neither is built.
TEST(Diagramm3, UngueltigesIntervallErstelltNichts)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 3, 2), 8, 0)});
    for (const char *s : {"00:00", "1,5", "01:00:30", ""}) {
        const Diagramm3Ergebnis e = diagramm3Erstellen(t, eingabe(QString::fromLatin1(s)));
        EXPECT_FALSE(e.gebaut) << s;
        EXPECT_TRUE(e.intervallUngueltig) << s;
        EXPECT_TRUE(e.tabelle.kopf.isEmpty()) << s;
    }
}

TEST(Diagramm3, ZeilenSindDieIntervalleDesTagesAbGanzenMinuten)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 3, 2), 8, 0)});
    const struct {
        const char *intervall;
        size_t anzahl;
        const char *zweite;
        const char *letzte;
    } faelle[] = {{"01:00", 24, "01:00", "23:00"}, {"00:30", 48, "00:30", "23:30"},
                  {"00:07", 206, "00:07", "23:55"}, {"00:22", 65, "00:22", "23:28"}};
    for (const auto &f : faelle) {
        const Diagramm3Ergebnis e = diagramm3Erstellen(t, eingabe(QString::fromLatin1(f.intervall)));
        ASSERT_TRUE(e.gebaut) << f.intervall;
        ASSERT_EQ(e.tabelle.zeilen.size(), f.anzahl) << f.intervall;
        EXPECT_EQ(e.tabelle.zeilen[0][0], QStringLiteral("00:00"));
        EXPECT_EQ(e.tabelle.zeilen[1][0], QString::fromLatin1(f.zweite));
        EXPECT_EQ(e.tabelle.zeilen.back()[0], QString::fromLatin1(f.letzte));
        // Chart labels and table rows must match in number, since both run over the same
        // intervals.
        EXPECT_EQ(e.diagramm.zeilenbeschriftungen.size(), static_cast<qsizetype>(f.anzahl));
    }
}

TEST(Diagramm3, ZaehltDatensaetzeProBesuchDesIntervalls)
{
    const int32_t a = tag(2020, 6, 2), b = tag(2020, 6, 3), c = tag(2020, 6, 4);
    // The 12:00 record ends the morning visit of each day, so 08:00 has three visits of 10 and its
    // value is 30 / 3 = 10.
    std::vector<Datensatz> dreiTage;  // 10 at 08:xx and one at 12:00 each day
    for (const int32_t t : {a, b, c}) {
        anhaengen(dreiTage, t, 8, 0, 10);
        anhaengen(dreiTage, t, 12, 0, 1);
    }
    // Without records in between, the change of date does not end the visit: 30 records / 1 visit
    // = 30.
    std::vector<Datensatz> gefiltert;  // only 08:xx: one visit over three days
    for (const int32_t t : {a, b, c})
        anhaengen(gefiltert, t, 8, 0, 10);
    // Going back to 08:30 after 09:15 opens a second visit: (5 + 1) / 2 = 3.
    std::vector<Datensatz> ungeordnet;  // 5 at 08:10, 2 at 09:15, 1 at 08:30
    anhaengen(ungeordnet, a, 8, 10, 5);
    anhaengen(ungeordnet, a, 9, 15, 2);
    anhaengen(ungeordnet, a, 8, 30, 1);
    std::vector<Datensatz> halbAbwaerts;  // 08:00 visits of 1, 1, 1, 2: 1,25
    std::vector<Datensatz> halbAufwaerts;  // 08:00 visits of 1, 2, 2, 2: 1,75
    for (const int groesse : {1, 1, 1, 2}) {
        anhaengen(halbAbwaerts, a, 8, 0, groesse);
        // The single 09:00 record separates the groups; without it all five records at 08:00 would
        // be one visit. Here 5 / 4 = 1,25 becomes 1,2, while 7 / 4 = 1,75 in the other list
        // becomes 1,8, which shows that halves go to the even digit.
        anhaengen(halbAbwaerts, a, 9, 0, 1);
    }
    for (const int groesse : {1, 2, 2, 2}) {
        anhaengen(halbAufwaerts, a, 8, 0, groesse);
        anhaengen(halbAufwaerts, a, 9, 0, 1);
    }
    const struct {
        const char *name;
        std::vector<Datensatz> zeilen;
        QString acht, neun, zwoelf;
    } faelle[] = {
        {"drei Tage", dreiTage, "10", "0", "1"},
        {"gefiltert", gefiltert, "30", "0", "0"},
        {"ungeordnet", ungeordnet, "3", "2", "0"},
        {"Haelfte abwaerts", halbAbwaerts, "1,2", "1", "0"},
        {"Haelfte aufwaerts", halbAufwaerts, "1,8", "1", "0"},
    };
    for (const auto &f : faelle) {
        const Diagramm3Ergebnis e = diagramm3Erstellen(test::tabelleAus(f.zeilen), eingabe());
        ASSERT_TRUE(e.gebaut) << f.name;
        EXPECT_EQ(e.beeps, 0) << f.name;
        EXPECT_EQ(zelleVon(e, QStringLiteral("08:00")), f.acht) << f.name;
        EXPECT_EQ(zelleVon(e, QStringLiteral("09:00")), f.neun) << f.name;
        EXPECT_EQ(zelleVon(e, QStringLiteral("12:00")), f.zwoelf) << f.name;
        // An hour that no case touches must read 0 and not be blank.
        EXPECT_EQ(zelleVon(e, QStringLiteral("07:00")), QStringLiteral("0")) << f.name;
    }
}

TEST(Diagramm3, BesuchNachDemLetztenIntervallGehtMitEinemPiepenVerloren)
{
    // With 00:22 the last row starts at 23:28 and ends at 23:50.
    const int32_t d = tag(2020, 3, 2);
    // 23:50 and 23:55 form one lost visit and the two records at 23:59 on the next day another, so
    // four dropped records cause only two beeps. 23:49 is the last minute that still has a row.
    const Datentabelle t = test::tabelleAus({fahrzeug(d, 23, 49), fahrzeug(d, 23, 50), fahrzeug(d, 23, 55),
                                             fahrzeug(d + 1, 8, 0), fahrzeug(d + 1, 23, 59),
                                             fahrzeug(d + 1, 23, 59)});
    const Diagramm3Ergebnis e = diagramm3Erstellen(t, eingabe(QStringLiteral("00:22")));
    ASSERT_EQ(e.tabelle.zeilen.size(), 65u);
    EXPECT_EQ(e.beeps, 2);
    EXPECT_EQ(e.tabelle.zeilen.back(), QStringList({"23:28", "1"}));
    // 08:00 is minute 480, and 480 / 22 = 21,8 puts it in row 21, which starts at 462 = 07:42.
    EXPECT_EQ(zelleVon(e, QStringLiteral("07:42")), QStringLiteral("1"));
}

TEST(Diagramm3, KopfUndDiagrammBeschreibenDieEineReihe)
{
    const int32_t d = tag(2020, 3, 2);
    const Datentabelle t = test::tabelleAus({fahrzeug(d, 1, 0), fahrzeug(d, 3, 0), fahrzeug(d, 3, 5)});
    const struct {
        bool dreiD;
        // The line width depends on the chart type, 30 flat and 20 in 3D; rotation and elevation
        // are the same for both.
        Diagrammart art;
        int breite;
    } faelle[] = {{false, Diagrammart::Linie2D, 30}, {true, Diagrammart::Linie3D, 20}};
    for (const auto &f : faelle) {
        Diagramm3Eingabe in = eingabe();
        in.dreiD = f.dreiD;
        const Diagramm3Ergebnis e = diagramm3Erstellen(t, in);
        EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Uhrzeit|>  Anzahl"));
        const Diagrammbeschreibung &c = e.diagramm;
        EXPECT_EQ(c.art, f.art);
        EXPECT_EQ(c.rotation, 40);
        EXPECT_EQ(c.elevation, 20);
        EXPECT_EQ(c.linienbreiten, std::vector<int>({f.breite}));
        EXPECT_EQ(c.reihennamen, QStringList({QString()}));
        EXPECT_EQ(c.xAchsentitel, QStringLiteral("Uhrzeit"));
        EXPECT_EQ(c.yAchsentitel, QStringLiteral("Anzahl der Messwerten"));
        EXPECT_FALSE(c.kategorienProTick.has_value());
        EXPECT_FALSE(c.kategorienProLabel.has_value());
        ASSERT_EQ(c.werte.size(), 1u);
        ASSERT_EQ(c.werte[0].size(), 24u);
        // Intervals without records are gaps, the others points.
        for (size_t k = 0; k < 24; ++k)
            EXPECT_EQ(c.werte[0][k].has_value(), k == 1 || k == 3) << k;
        EXPECT_EQ(c.werte[0][1], 1.0);
        // 03:00 and 03:05 follow each other within one interval, so they are one visit of two
        // records.
        EXPECT_EQ(c.werte[0][3], 2.0);
    }
}

TEST(Diagramm3, MeldetFortschrittVorJedemHundertUndErstenDatensatz)
{
    for (const int anzahl : {99, 100, 101, 250}) {
        std::vector<Datensatz> r(static_cast<size_t>(anzahl), fahrzeug(tag(2020, 3, 2), 8, 0));
        std::vector<int> werte;
        diagramm3Erstellen(test::tabelleAus(r), eingabe(), [&werte](int p) { werte.push_back(p); });
        std::vector<int> erwartet;
        // With 101 records the only call reports 101 × 100 / 102 = 99; with 100 or fewer there is
        // none.
        for (int i = 101; i <= anzahl; i += 100)
            erwartet.push_back(i * 100 / (anzahl + 1));
        EXPECT_EQ(werte, erwartet) << anzahl;
    }
}

// Adds nothing to the base fixture and only gives the English test its own suite name.
class Diagramm3Englisch : public test::EnglischTest
{
};

TEST_F(Diagramm3Englisch, NimmtDieUebersetzungUndDasTrennzeichenDesGebiets)
{
    const int32_t d = tag(2020, 3, 2);
    // The interval is left at the default of Diagramm3Eingabe, and the expected 02:00 row relies
    // on it.
    Diagramm3Eingabe in;
    in.texte = Diagramm3Texte::anwenden(QStringLiteral("mph"));
    in.regional = test::englisch();
    // 02:00 visited twice with 1 and 2 records: 1.5.
    const Diagramm3Ergebnis e = diagramm3Erstellen(
        test::tabelleAus({fahrzeug(d, 2, 0), fahrzeug(d, 5, 0), fahrzeug(d, 2, 1), fahrzeug(d, 2, 2)}), in);
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Time  |>  Count"));
    EXPECT_EQ(zelleVon(e, QStringLiteral("02:00")), QStringLiteral("1.5"));
    EXPECT_EQ(e.diagramm.xAchsentitel, QStringLiteral("Time"));
    EXPECT_EQ(e.diagramm.yAchsentitel, QStringLiteral("Number of records"));
}

}  // namespace
