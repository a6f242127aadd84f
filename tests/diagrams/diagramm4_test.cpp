/*
 * Tests the builder that counts records per time interval between two dates and returns the counts
 * as a table and as a chart description. Helpers make an input and single records; a test passes
 * both to diagramm4Erstellen and reads rows, labels, axis steps, beeps and refusals from the
 * result. Intervals are laid end to end from midnight of the first day, and a record outside them
 * shows up as a beep. The axis rule and the row limit are also called directly, without a table.
 */
#include "diagramm4.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

namespace {

using namespace tvd;
using tvd::test::minute;
using tvd::test::tag;

// Leaves dreiD and kategorienProLabelBisher at their defaults; tests that depend on them set them
// afterwards. Both dates belong to the period, so 2 to 3 June is two days.
Diagramm4Eingabe eingabe(const QDate &start, const QDate &ende, const QString &intervall = QStringLiteral("01:00"))
{
    Diagramm4Eingabe e;
    e.intervall = intervall;
    e.startdatum = start;
    e.enddatum = ende;
    e.texte = Diagramm4Texte::anwenden(QStringLiteral("km/h"));
    e.regional = test::deutsch();
    return e;
}

Datensatz fahrzeug(int32_t t, int stunde, int min)
{
    return Datensatz::plus(t, minute(stunde, min), 50, 0);
}

const QDate k2Juni(2020, 6, 2);
const QDate k3Juni(2020, 6, 3);

// An empty table is recognised before the interval is judged: even with 00:00, which the next test
// expects to be refused, intervallUngueltig must stay false.
TEST(Diagramm4, LeereTabelleErstelltNichtsUndPiepstNicht)
{
    const Datentabelle leer;
    for (const char *s : {"01:00", "00:00"}) {
        const Diagramm4Ergebnis e = diagramm4Erstellen(leer, eingabe(k2Juni, k3Juni, QString::fromLatin1(s)));
        EXPECT_FALSE(e.gebaut) << s;
        EXPECT_FALSE(e.intervallUngueltig) << s;
        EXPECT_EQ(e.beeps, 0) << s;
        EXPECT_TRUE(e.tabelle.zeilen.empty()) << s;
    }
}

// The table holds a record, since an empty one would leave both flags false whatever the interval.
// On refusal not even the header is filled in.
TEST(Diagramm4, UngueltigesIntervallErstelltNichts)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 6, 2), 8, 0)});
    for (const char *s : {"00:00", "1,5", "01:00:30", ""}) {
        const Diagramm4Ergebnis e = diagramm4Erstellen(t, eingabe(k2Juni, k3Juni, QString::fromLatin1(s)));
        EXPECT_FALSE(e.gebaut) << s;
        EXPECT_TRUE(e.intervallUngueltig) << s;
        EXPECT_TRUE(e.tabelle.kopf.isEmpty()) << s;
    }
}

TEST(Diagramm4, ZweiBisDritterJuniStuendlichMitDatumAnJedemNeuenTag)
{
    // The record of 3 June comes first, so the counts must not depend on table order. 13:59
    // belongs to row 13, while 14:00 and 14:59 share row 14: an interval includes its start and
    // excludes its end.
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 6, 3), 0, 30), fahrzeug(tag(2020, 6, 2), 13, 59),
                                             fahrzeug(tag(2020, 6, 2), 14, 0), fahrzeug(tag(2020, 6, 2), 14, 59)});
    const Diagramm4Ergebnis e = diagramm4Erstellen(t, eingabe(k2Juni, k3Juni));
    ASSERT_TRUE(e.gebaut);
    EXPECT_EQ(e.beeps, 0);
    ASSERT_EQ(e.tabelle.zeilen.size(), 48u);
    for (size_t r = 0; r < 48; ++r) {
        const int stunde = static_cast<int>(r % 24);
        // The first row of a day shows the date in place of its time. Row 37, for example, has 37
        // % 24 = 13 and reads 13:00.
        const QString erwartet = r == 0    ? QStringLiteral("02.06.2020")
                               : r == 24   ? QStringLiteral("03.06.2020")
                                           : QStringLiteral("%1:00").arg(stunde, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(e.tabelle.zeilen[r][0], erwartet) << r;
        const char *anzahl = r == 24 ? "1" : r == 13 ? "1" : r == 14 ? "2" : "0";
        EXPECT_EQ(e.tabelle.zeilen[r][1], QString::fromLatin1(anzahl)) << r;
    }
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Datum, Uhrzeit |>  Anzahl"));
    EXPECT_EQ(e.tabelle.spaltenbreiten, std::vector<int>({1500, -1}));
}

TEST(Diagramm4, BeschriftungenFuerAndereIntervalle)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 6, 2), 8, 0)});
    const struct {
        const char *intervall;
        QDate ende;
        // Whole intervals in the period: 30 days of 96 quarter hours make 2880, and two days are
        // 2880 minutes, which at 420 make 6.86 and are cut to 6.
        size_t anzahl;
        const char *zweite;
        const char *letzte;
    } faelle[] = {
        {"00:30", k2Juni, 48, "00:30", "23:30"},
        {"00:15", QDate(2020, 7, 1), 2880, "00:15", "23:45"},
        // 07:00 does not divide the day: the second day starts at 04:00.
        {"07:00", k3Juni, 6, "07:00", "11:00"},
    };
    for (const auto &f : faelle) {
        const Diagramm4Ergebnis e = diagramm4Erstellen(t, eingabe(k2Juni, f.ende, QString::fromLatin1(f.intervall)));
        ASSERT_EQ(e.tabelle.zeilen.size(), f.anzahl) << f.intervall;
        EXPECT_EQ(e.tabelle.zeilen[0][0], QStringLiteral("02.06.2020")) << f.intervall;
        EXPECT_EQ(e.tabelle.zeilen[1][0], QString::fromLatin1(f.zweite)) << f.intervall;
        EXPECT_EQ(e.tabelle.zeilen.back()[0], QString::fromLatin1(f.letzte)) << f.intervall;
        EXPECT_EQ(e.diagramm.zeilenbeschriftungen.size(), static_cast<qsizetype>(f.anzahl));
    }
    // Over a month one date label a day, at the first interval of the day.
    const Diagramm4Ergebnis monat = diagramm4Erstellen(t, eingabe(k2Juni, QDate(2020, 7, 1), QStringLiteral("00:15")));
    int daten = 0;
    for (size_t r = 0; r < monat.tabelle.zeilen.size(); ++r) {
        const bool datum = monat.tabelle.zeilen[r][0].contains(QLatin1Char('.'));
        EXPECT_EQ(datum, r % 96 == 0) << r;
        daten += datum;
    }
    EXPECT_EQ(daten, 30);
    // With 07:00 the day changes inside an interval: 21:00 on the first day,
    // then 04:00 of the next day is its first row and carries the date.
    const Diagramm4Ergebnis sieben = diagramm4Erstellen(t, eingabe(k2Juni, k3Juni, QStringLiteral("07:00")));
    QStringList beschriftungen;
    for (const QStringList &z : sieben.tabelle.zeilen)
        beschriftungen.append(z[0]);
    EXPECT_EQ(beschriftungen, QStringList({"02.06.2020", "07:00", "14:00", "21:00", "03.06.2020", "11:00"}));
}

// A record either lands in a row or adds one beep. The cases sit a minute apart on both sides of
// the start, the end and the cut-off after the last whole interval.
TEST(Diagramm4, DatensaetzeAusserhalbDerIntervallePiepenUndZaehlenNicht)
{
    const int32_t zweiter = tag(2020, 6, 2);
    const struct {
        const char *name;
        Datensatz datensatz;
        const char *intervall;
        int beeps;
    } faelle[] = {
        {"vor dem Start", fahrzeug(zweiter - 1, 23, 59), "01:00", 1},
        {"erste Minute", fahrzeug(zweiter, 0, 0), "01:00", 0},
        {"letzte Minute", fahrzeug(zweiter + 1, 23, 59), "01:00", 0},
        {"nach dem Ende", fahrzeug(zweiter + 2, 0, 0), "01:00", 1},
        // 2 days at 01:40: 28 whole intervals up to 22:40 of the second day.
        {"im abgeschnittenen Rest", fahrzeug(zweiter + 1, 22, 40), "01:40", 1},
        {"vor dem Rest", fahrzeug(zweiter + 1, 22, 39), "01:40", 0},
    };
    for (const auto &f : faelle) {
        const Diagramm4Ergebnis e =
            diagramm4Erstellen(test::tabelleAus({f.datensatz}), eingabe(k2Juni, k3Juni, QString::fromLatin1(f.intervall)));
        ASSERT_TRUE(e.gebaut) << f.name;
        EXPECT_EQ(e.beeps, f.beeps) << f.name;
        int64_t summe = 0;
        for (const QStringList &z : e.tabelle.zeilen)
            summe += z[1].toInt();
        // With one record per case the rows add up to 1 if it was counted and 0 if it beeped, so
        // it can be neither lost nor both counted and reported.
        EXPECT_EQ(summe, 1 - f.beeps) << f.name;
    }
}

// An end before the start is not refused: gebaut is true and the header is there, but no rows
// follow. Counting both dates, 1 June gives 0 days and 20 May gives -12, so zero and negative
// lengths are both covered.
TEST(Diagramm4, ZeitraumDerVorDemStartEndetGibtNurDenKopf)
{
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(2020, 6, 2), 8, 0), fahrzeug(tag(2020, 6, 3), 9, 0)});
    for (const QDate &ende : {QDate(2020, 6, 1), QDate(2020, 5, 20)}) {
        const Diagramm4Ergebnis e = diagramm4Erstellen(t, eingabe(k2Juni, ende));
        EXPECT_TRUE(e.gebaut);
        EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Datum, Uhrzeit |>  Anzahl"));
        EXPECT_TRUE(e.tabelle.zeilen.empty());
        EXPECT_TRUE(e.diagramm.zeilenbeschriftungen.isEmpty());
        EXPECT_EQ(e.beeps, 2);  // both records, no row for them
        EXPECT_FALSE(e.diagramm.kategorienProTick.has_value());
        EXPECT_FALSE(e.diagramm.kategorienProLabel.has_value());
    }
}

// The tick step is the number of intervals in a day, 24 at 01:00 and 96 at 00:15. The label step
// starts from the intervals in an hour and grows with the period, in these cases by a factor of 2
// for 2 days, 6 for 7, 12 for 14 and 24 for 30. At 00:15 over 30 days that is 4 * 24 = 96.
TEST(Diagramm4Achse, TickJeTagUndLabelsNachDerLaengeDesZeitraums)
{
    const struct {
        const char *intervall;
        int tage;
        int bisher;  // what the chart held before
        int proTick;
        int proLabel;
        // One beep per refused step. At 02:00 over 7 days with 3 held before, the label step goes
        // on from 3 in place of the refused 0 and ends at 3 * 6 = 18. Over one day nothing is
        // multiplied, and the result reports the refused 0 itself.
        int beeps;
    } faelle[] = {
        {"01:00", 1, 1, 24, 1, 0},    {"01:00", 2, 1, 24, 2, 0},   {"01:00", 7, 1, 24, 6, 0},
        {"01:00", 14, 1, 24, 12, 0},  {"01:00", 30, 1, 24, 24, 0}, {"00:15", 30, 1, 96, 96, 0},
        {"00:30", 1, 1, 48, 2, 0},
        // 02:00 gives half a label an hour, 0: refused, the chart keeps its own.
        {"02:00", 1, 1, 12, 0, 1},    {"02:00", 1, 5, 12, 0, 1},
        // The doublings then go on from what the chart held.
        {"02:00", 7, 1, 12, 6, 1},    {"02:00", 7, 3, 12, 18, 1},  {"02:00", 2, 5, 12, 10, 1},
        {"03:00", 7, 3, 8, 18, 1},
    };
    for (const auto &f : faelle) {
        const QDate ende = k2Juni.addDays(f.tage - 1);
        Diagramm4Eingabe in = eingabe(k2Juni, ende, QString::fromLatin1(f.intervall));
        in.kategorienProLabelBisher = f.bisher;
        const Diagramm4Ergebnis e = diagramm4Erstellen(test::tabelleAus({fahrzeug(tag(2020, 6, 2), 8, 0)}), in);
        const std::string name = std::string(f.intervall) + " " + std::to_string(f.tage) + " " + std::to_string(f.bisher);
        EXPECT_EQ(e.diagramm.kategorienProTick, f.proTick) << name;
        EXPECT_EQ(e.diagramm.kategorienProLabel, f.proLabel) << name;
        EXPECT_EQ(e.beeps, f.beeps) << name;
    }
}

TEST(Diagramm4Achse, TickUnterEinsWirdAbgelehnt)
{
    // One interval spread over three days: whole-number division gives 0 for the tick step and 0
    // as the start of the label step, hence two beeps.
    const Diagramm4Achse a = diagramm4Achse(1, 3);  // a third of a category a day
    EXPECT_EQ(a.kategorienProTick, 0);
    EXPECT_EQ(a.kategorienProLabel, 2);  // 0 refused; from the chart's 1 to 2
    EXPECT_EQ(a.beeps, 2);
}

// An interval without records is a missing value in the chart, whereas the table writes 0 for it.
TEST(Diagramm4, DiagrammZeigtAnzahlenUndLueckenAlsEineReihe)
{
    const int32_t d = tag(2020, 6, 2);
    const Datentabelle t = test::tabelleAus({fahrzeug(d, 1, 0), fahrzeug(d + 1, 3, 0), fahrzeug(d + 1, 3, 5)});
    const struct {
        bool dreiD;
        Diagrammart art;
        int breite;
    } faelle[] = {{false, Diagrammart::Linie2D, 30}, {true, Diagrammart::Linie3D, 20}};
    for (const auto &f : faelle) {
        Diagramm4Eingabe in = eingabe(k2Juni, k3Juni);
        in.dreiD = f.dreiD;
        const Diagrammbeschreibung c = diagramm4Erstellen(t, in).diagramm;
        EXPECT_EQ(c.art, f.art);
        EXPECT_EQ(c.rotation, 40);
        EXPECT_EQ(c.elevation, 20);
        EXPECT_EQ(c.linienbreiten, std::vector<int>({f.breite}));
        EXPECT_EQ(c.reihennamen, QStringList({QString()}));
        EXPECT_EQ(c.xAchsentitel, QStringLiteral("Datum, Uhrzeit"));
        EXPECT_EQ(c.yAchsentitel, QStringLiteral("Anzahl der Messwerte"));
        ASSERT_EQ(c.zeilenbeschriftungen.size(), 48);
        EXPECT_EQ(c.zeilenbeschriftungen[24], QStringLiteral("03.06.2020"));
        ASSERT_EQ(c.werte.size(), 1u);
        ASSERT_EQ(c.werte[0].size(), 48u);
        // Index 27 is 24 + 3, the 03:00 interval of the second day, where 03:00 and 03:05 together
        // give 2.
        for (size_t k = 0; k < 48; ++k)
            EXPECT_EQ(c.werte[0][k].has_value(), k == 1 || k == 27) << k;
        EXPECT_EQ(c.werte[0][1], 1.0);
        EXPECT_EQ(c.werte[0][27], 2.0);
    }
}

// The callback gets a percentage before records 101, 201 and so on, i * 100 / (anzahl + 1) in
// whole numbers. For 250 records that is 10100 / 251 = 40 and 20100 / 251 = 80. With 99 or 100
// records it is not called at all.
TEST(Diagramm4, MeldetFortschrittVorJedemHundertUndErstenDatensatz)
{
    for (const int anzahl : {99, 100, 101, 250}) {
        std::vector<Datensatz> r(static_cast<size_t>(anzahl), fahrzeug(tag(2020, 6, 2), 8, 0));
        std::vector<int> werte;
        diagramm4Erstellen(test::tabelleAus(r), eingabe(k2Juni, k3Juni), [&werte](int p) { werte.push_back(p); });
        std::vector<int> erwartet;
        for (int i = 101; i <= anzahl; i += 100)
            erwartet.push_back(i * 100 / (anzahl + 1));
        EXPECT_EQ(werte, erwartet) << anzahl;
    }
}

class Diagramm4Englisch : public test::EnglischTest
{
};

TEST_F(Diagramm4Englisch, NimmtDieUebersetzungUndDasKurzeDatumDesGebiets)
{
    // eingabe() would fill in the German region, so the input is built by hand. The interval keeps
    // its default, which has to yield 48 rows for two days.
    Diagramm4Eingabe in;
    in.startdatum = k2Juni;
    in.enddatum = k3Juni;
    in.texte = Diagramm4Texte::anwenden(QStringLiteral("mph"));
    in.regional = test::englisch();
    const Diagramm4Ergebnis e = diagramm4Erstellen(test::tabelleAus({fahrzeug(tag(2020, 6, 2), 2, 0)}), in);
    EXPECT_EQ(e.tabelle.kopf, QStringLiteral(">Date, time |>  Count"));
    ASSERT_EQ(e.tabelle.zeilen.size(), 48u);
    EXPECT_EQ(e.tabelle.zeilen[0][0], test::englisch().kurzesDatum(k2Juni));
    EXPECT_EQ(e.tabelle.zeilen[24][0], test::englisch().kurzesDatum(k3Juni));
    // Without this the two comparisons above would also pass if the English region formatted dates
    // the German way.
    EXPECT_NE(e.tabelle.zeilen[24][0], QStringLiteral("03.06.2020"));
    EXPECT_EQ(e.diagramm.xAchsentitel, QStringLiteral("Date, Time"));
    EXPECT_EQ(e.diagramm.yAchsentitel, QStringLiteral("Number of records"));
}

}  // namespace

// A long period at a fine interval is refused before anything is allocated,
// with the finest usual interval that keeps within a million rows.
TEST(Diagramm4, ZuVieleZeilenNennenEinGroeberesIntervall)
{
    const QString grob = QStringLiteral(
        "Diagramm 4 hätte %1 Zeilen, höchstens 1.000.000 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %2.");
    const struct {
        QDate start, ende;
        const char *intervall;
        int64_t zeilen;
        // Empty if the period fits. Otherwise the text proposes an interval that does: for 36 525
        // days 00:30 still makes 1 753 200 rows, while 01:00 makes 876 600.
        QString meldung;
    } faelle[] = {
        // 1930 to 2029, the device's whole calendar: 36 525 days.
        {QDate(1930, 1, 1), QDate(2029, 12, 31), "00:01", 52'596'000, grob.arg(QStringLiteral("52.596.000"), QStringLiteral("01:00"))},
        {QDate(1930, 1, 1), QDate(2029, 12, 31), "00:30", 1'753'200, grob.arg(QStringLiteral("1.753.200"), QStringLiteral("01:00"))},
        {QDate(1930, 1, 1), QDate(2029, 12, 31), "00:53", 992'377, QString()},
        // 694 days at one minute fit, 695 do not.
        {QDate(2020, 1, 1), QDate(2021, 11, 24), "00:01", 999'360, QString()},
        {QDate(2020, 1, 1), QDate(2021, 11, 25), "00:01", 1'000'800, grob.arg(QStringLiteral("1.000.800"), QStringLiteral("00:02"))},
        // No interval of a day fits: only a shorter period helps.
        {QDate(1, 1, 1), QDate(2029, 12, 31), "01:00", 17'785'848,
         QStringLiteral("Diagramm 4 hätte 17.785.848 Zeilen, höchstens 1.000.000 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.")},
    };
    // The table must hold records, because an empty one leaves gebaut false as well and the
    // refusal would prove nothing.
    const Datentabelle t = test::tabelleAus({fahrzeug(tag(1930, 1, 1), 0, 1), fahrzeug(tag(2029, 12, 31), 0, 1)});
    for (const auto &f : faelle) {
        const Diagramm4Eingabe ein = eingabe(f.start, f.ende, QString::fromLatin1(f.intervall));
        const std::string was = f.start.toString(Qt::ISODate).toStdString() + " " + f.intervall;
        EXPECT_EQ(diagramm4Zeilen(ein), f.zeilen) << was;
        EXPECT_EQ(diagramm4ZuVieleZeilen(ein), f.meldung) << was;
        // Accepted cases end here, so the tables of nearly a million rows are not built.
        if (f.meldung.isEmpty())
            continue;
        const Diagramm4Ergebnis e = diagramm4Erstellen(t, ein);
        EXPECT_FALSE(e.gebaut) << was;
        EXPECT_EQ(e.zuVieleZeilen, f.meldung) << was;
        EXPECT_TRUE(e.tabelle.zeilen.empty()) << was;
    }
}
