/*
 * Checks the speed report, a tab-separated text with one block of 33 rows for each day and
 * direction, and the check of its parameters. In a block, row 0 is the title, rows 1 to 3 are
 * headings and class bounds, rows 4 to 27 the hours, row 28 is blank and rows 29 to 32 are the day
 * windows. bericht builds a table, runs SpeedReport and lets bloecke cut the text into cells,
 * which the tests then address by row and column. Two tests compare raw bytes instead.
 */
#include "speed_report.h"

#include "../core/test_hilfen.h"
#include "kalender.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace tvd;
using namespace tvd::test;

// 2007-11-21 is a Wednesday.
const int32_t kTag = tag(2007, 11, 21);

// V1 and V2 get the same speed, so a result does not depend on which of the two is read. v has to
// fit a byte.
Datensatz plus(int32_t t, int stunde, int min, int v)
{
    return Datensatz::plus(t, minute(stunde, min), static_cast<uint8_t>(v), static_cast<uint8_t>(v));
}

Datensatz minusRecord(int32_t t, int stunde, int min, int v)
{
    return Datensatz::minus(t, minute(stunde, min), static_cast<uint8_t>(v));
}

// Sets the permitted speed and the period and leaves the rest at its defaults. The tests build on
// those: class bounds 35 and 90, percentile 85 and an offset of 15 for the second limit.
ReportParameter parameter(int32_t von, int32_t bis, const QString &verlaubt = QStringLiteral("50"))
{
    ReportParameter p;
    p.verlaubt = verlaubt;
    p.startdatum = alsQDate(von);
    p.enddatum = alsQDate(bis);
    return p;
}

using Block = std::vector<QStringList>;

// Splits a report into its blocks of 33 rows, checking the frame on the way:
// CR LF after every row, one empty line after every block, equal cell counts.
std::vector<Block> bloecke(const QByteArray &text)
{
    std::vector<Block> ergebnis;
    const QList<QByteArray> zeilen = text.split('\n');
    // The text ends in a line feed, so the last piece of the split is empty. An empty report gives
    // that one piece alone and therefore no blocks.
    EXPECT_TRUE(zeilen.back().isEmpty()) << "the report ends with CR LF";
    Block block;
    for (qsizetype i = 0; i + 1 < zeilen.size(); ++i) {
        EXPECT_TRUE(zeilen[i].endsWith('\r')) << "row " << i;
        const QString z = QString::fromUtf8(zeilen[i].chopped(1));
        // A block is stored when the empty line after it is reached. If that line is missing at
        // the end of the report, the full block stays in the buffer and the check after the loop
        // fails.
        if (block.size() == 33) {
            EXPECT_TRUE(z.isEmpty()) << "the empty line after a block";
            ergebnis.push_back(block);
            block.clear();
            continue;
        }
        block.push_back(z.split(QLatin1Char('\t')));
        // The width is compared with the title row, so that row has to be padded with tabs as
        // well.
        EXPECT_EQ(block.back().size(), block.front().size()) << "row " << block.size() - 1;
    }
    EXPECT_TRUE(block.empty()) << "an unfinished block";
    return ergebnis;
}

std::vector<Block> bericht(const std::vector<Datensatz> &zeilen, const ReportParameter &p, bool bidirektional = false,
                           int *beeps = nullptr)
{
    // beeps is an optional output: a caller that passes no pointer ignores the count.
    const ReportErgebnis e = SpeedReport(tabelleAus(zeilen, bidirektional), p, deutsch());
    if (beeps)
        *beeps = e.beeps;
    return bloecke(e.text);
}

// Row numbers of the four windows: from 07:00 to before 19:00, from 06:00 to before 22:00, from
// 06:00 to midnight, and the whole day.
constexpr int kZeile12 = 29, kZeile16 = 30, kZeile18 = 31, kZeile24 = 32;

TEST(SpeedReport, RechenbeispielGibtKlassenGrenzenUndWerte)
{
    std::vector<Datensatz> zeilen;
    // The sum is 360, so the mean is 360 ÷ 7 = 51.4. The squared deviations add up to about
    // 3047.7; divided by 7, not 6, they give the deviation 20.9. For V85, 7 × 0.15 = 1.05 rounds
    // to 1, so the fastest vehicle is passed over and 66 is the entry. Above 50 are 52, 66 and 95,
    // which is 3 ÷ 7 = 42.9 %.
    for (const int v : {30, 36, 40, 41, 52, 66, 95})
        zeilen.push_back(plus(kTag, 8, 10, v));
    int beeps = -1;
    const auto b = bericht(zeilen, parameter(kTag, kTag), false, &beeps);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(beeps, 0);
    EXPECT_EQ(b[0][0][0], QStringLiteral("Mittwoch, 21. November 2007, Richtung: +"));
    const QStringList erwartet = {"7", "66", "51,4", "20,9",
                                  // classes 5 to 17
                                  "1", "2", "1", "0", "1", "0", "0", "1", "0", "0", "0", "0", "1",
                                  "3", "42,9", "2", "28,6"};
    // Row 4 + 8 is the hour from 08:00, and mid(1) drops its label. That hour lies in all four
    // windows, so they repeat the same values.
    EXPECT_EQ(b[0][4 + 8].mid(1), erwartet);
    for (const int z : {kZeile12, kZeile16, kZeile18, kZeile24})
        EXPECT_EQ(b[0][z].mid(1), erwartet) << z;
}

TEST(SpeedReport, FesteZeilenMitDenVorgabenAufsByteGenau)
{
    const ReportErgebnis e = SpeedReport(tabelleAus({plus(kTag, 12, 0, 50)}), parameter(kTag, kTag), deutsch());
    const QList<QByteArray> z = e.text.split('\n');
    ASSERT_GT(z.size(), 33);
    // The title fills the first of 22 columns, and 21 tabs pad the row to full width.
    EXPECT_EQ(z[0], "Mittwoch, 21. November 2007, Richtung: +" + QByteArray(21, '\t') + '\r');
    EXPECT_EQ(z[1], "Zeit\tGesamt\tV85\tVd   \tSD\tVbin\tVbin\tVbin\tVbin\tVbin\tVbin\tVbin\tVbin\tVbin\tVbin\tVbin"
                    "\tVbin\tVbin\t>PSL\t>PSL%\t>SL1\t>SL1%\r");
    EXPECT_EQ(z[2], "\t\t\t\t\t0\t36\t41\t46\t51\t56\t61\t66\t71\t76\t81\t86\t91\t50\t50\t65\t65\r");
    EXPECT_EQ(z[3], "\t\t\t\t\t35\t40\t45\t50\t55\t60\t65\t70\t75\t80\t85\t90\t255\t\t\t\t\r");
    // The single record is at 12:00, so the midnight row shows how an hour without traffic is
    // written: "0" in each column, with no blank cells.
    QByteArray leer = "00:00";
    for (int i = 0; i < 21; ++i)
        leer += "\t0";
    EXPECT_EQ(z[4], leer + '\r');
    EXPECT_EQ(z[28], QByteArray(21, '\t') + '\r');
    EXPECT_EQ(z[33], "\r");
}

TEST(SpeedReport, TagesfensterNehmenIhreStundenEinschliesslich)
{
    struct Fall {
        int stunde, min;
        bool in12, in16, in18;
    };
    // The times lie on both sides of each window edge. A window takes its first hour and excludes
    // the hour at which it ends: 18:59 is inside the 12-hour window, 19:00 is not.
    const Fall faelle[] = {
        {5, 59, false, false, false}, {6, 0, false, true, true},  {7, 0, true, true, true},
        {18, 59, true, true, true},   {19, 0, false, true, true}, {21, 59, false, true, true},
        {22, 0, false, false, true},  {23, 59, false, false, true}, {0, 0, false, false, false},
    };
    for (const Fall &f : faelle) {
        const auto b = bericht({plus(kTag, f.stunde, f.min, 50)}, parameter(kTag, kTag));
        ASSERT_EQ(b.size(), 1u);
        const QString was = QStringLiteral("%1:%2").arg(f.stunde).arg(f.min);
        EXPECT_EQ(b[0][kZeile12][1], f.in12 ? "1" : "0") << was.toStdString();
        EXPECT_EQ(b[0][kZeile16][1], f.in16 ? "1" : "0") << was.toStdString();
        EXPECT_EQ(b[0][kZeile18][1], f.in18 ? "1" : "0") << was.toStdString();
        EXPECT_EQ(b[0][kZeile24][1], "1") << was.toStdString();
        for (int h = 0; h < 24; ++h)
            EXPECT_EQ(b[0][4 + h][1], h == f.stunde ? "1" : "0") << was.toStdString() << " hour " << h;
    }
}

TEST(SpeedReport, KlassenraenderUndGrenzenZaehlenNurDarueber)
{
    // L = 35, H = 90, N = 11; PSL 50, SL1 65.
    struct Fall {
        int v;
        int klasse;  // column
        int ueberPsl, ueberSl1;
    };
    // A class includes its upper bound, so 35 stays in the first class and 36 opens the next. The
    // limits count only faster vehicles: 50 is not above 50, 51 is. Column 5 holds all up to L and
    // column 17 all above H.
    const Fall faelle[] = {
        {0, 5, 0, 0},   {35, 5, 0, 0},  {36, 6, 0, 0},  {40, 6, 0, 0},  {41, 7, 0, 0},   {50, 8, 0, 0},
        {51, 9, 1, 0},  {65, 11, 1, 0}, {66, 12, 1, 1}, {90, 16, 1, 1}, {91, 17, 1, 1}, {255, 17, 1, 1},
    };
    for (const Fall &f : faelle) {
        const auto b = bericht({plus(kTag, 10, 0, f.v)}, parameter(kTag, kTag));
        ASSERT_EQ(b.size(), 1u);
        const QStringList &z = b[0][kZeile24];
        for (int s = 5; s <= 17; ++s)
            EXPECT_EQ(z[s], s == f.klasse ? "1" : "0") << "v " << f.v << " column " << s;
        EXPECT_EQ(z[18], QString::number(f.ueberPsl)) << f.v;
        // With one vehicle in the report a share can only be 100 or 0.
        EXPECT_EQ(z[19], f.ueberPsl ? "100" : "0") << f.v;
        EXPECT_EQ(z[20], QString::number(f.ueberSl1)) << f.v;
        EXPECT_EQ(z[21], f.ueberSl1 ? "100" : "0") << f.v;
    }
}

TEST(SpeedReport, KlassengrenzenRueckenAufVielfacheVonFuenf)
{
    struct Fall {
        QString v1, v2;
        int spalten;
        QString unten6, obenLetzte, untenUeber;  // row 2 column 6, row 3 column N + 5, row 2 column N + 6
    };
    // The bounds go to the nearest multiple of five: 38 and 92 become 40 and 90, which leaves ten
    // classes between them instead of eleven.
    const Fall faelle[] = {
        {"35", "90", 22, "36", "90", "91"},
        {"38", "92", 21, "41", "90", "91"},
        {"35", "46", 13, "36", "45", "46"},
        {"37", "93", 23, "36", "95", "96"},
    };
    for (const Fall &f : faelle) {
        ReportParameter p = parameter(kTag, kTag);
        p.v1 = f.v1;
        p.v2 = f.v2;
        const auto b = bericht({plus(kTag, 10, 0, 50)}, p);
        ASSERT_EQ(b.size(), 1u) << f.v1.toStdString();
        // Five leading columns, N classes between the bounds, one class below, one above and four
        // limit columns make N + 11. For 35 and 90, N = 55 ÷ 5 = 11 gives 22.
        const int n = f.spalten - 11;
        EXPECT_EQ(b[0][1].size(), f.spalten) << f.v1.toStdString();
        EXPECT_EQ(b[0][2][6], f.unten6) << f.v1.toStdString();
        EXPECT_EQ(b[0][3][n + 5], f.obenLetzte) << f.v1.toStdString();
        EXPECT_EQ(b[0][2][n + 6], f.untenUeber) << f.v1.toStdString();
        EXPECT_EQ(b[0][3][n + 6], "255") << f.v1.toStdString();
    }
}

TEST(SpeedReport, BloeckeJeTagDannJeRichtung)
{
    const std::vector<Datensatz> zeilen = {plus(kTag, 8, 0, 50), minusRecord(kTag, 9, 0, 60),
                                           plus(kTag + 1, 8, 0, 70)};
    const auto titel = [](const std::vector<Block> &b) {
        QStringList t;
        for (const Block &block : b)
            t << block[0][0];
        return t;
    };
    const auto einfach = bericht({plus(kTag, 8, 0, 50), plus(kTag + 1, 8, 0, 70)}, parameter(kTag, kTag + 1));
    EXPECT_EQ(titel(einfach), QStringList({"Mittwoch, 21. November 2007, Richtung: +",
                                           "Donnerstag, 22. November 2007, Richtung: +"}));

    // All days of "+" come before the first day of "-", so block 2 is the first day again in the
    // other direction.
    const auto beide = bericht(zeilen, parameter(kTag, kTag + 1), true);
    EXPECT_EQ(titel(beide), QStringList({"Mittwoch, 21. November 2007, Richtung: +",
                                         "Donnerstag, 22. November 2007, Richtung: +",
                                         "Mittwoch, 21. November 2007, Richtung: -",
                                         "Donnerstag, 22. November 2007, Richtung: -"}));
    ASSERT_EQ(beide.size(), 4u);
    EXPECT_EQ(beide[0][kZeile24][1], "1");
    EXPECT_EQ(beide[0][kZeile24][3], "50");
    EXPECT_EQ(beide[2][kZeile24][3], "60");
    // The second day has no "-" record, but its block is there, all "0".
    for (int z = 4; z <= 32; ++z) {
        // Row 28 is the blank row between the hours and the windows and holds no zeros.
        if (z == 28)
            continue;
        for (int s = 1; s < 22; ++s)
            EXPECT_EQ(beide[3][z][s], "0") << z << ' ' << s;
    }

    // A one-direction table counts every row in its one pass.
    const auto ohneFlag = bericht(zeilen, parameter(kTag, kTag));
    ASSERT_EQ(ohneFlag.size(), 1u);
    EXPECT_EQ(ohneFlag[0][kZeile24][1], "2");
}

TEST(SpeedReport, TageOhneDatensaetzeBekommenKeinenBlock)
{
    const std::vector<Datensatz> zeilen = {plus(kTag, 8, 0, 50), plus(kTag + 2, 8, 0, 70)};
    struct Fall {
        int32_t von, bis;
        QStringList tage;  // the numbers of the days in the titles
    };
    // A day needs at least one record to get a block, so the empty day between the two is skipped,
    // and a period that lies wholly before the records gives an empty report.
    const Fall faelle[] = {
        {kTag, kTag + 2, {"21.", "23."}},
        {kTag + 1, kTag + 1, {}},
        {kTag - 5, kTag - 1, {}},
        // The first day runs even after the end day.
        {kTag + 2, kTag, {"23."}},
        {kTag + 1, kTag, {}},
        // The last row of the table still gets its block.
        {kTag + 1, kTag + 9, {"23."}},
    };
    for (const Fall &f : faelle) {
        QStringList tage;
        for (const Block &b : bericht(zeilen, parameter(f.von, f.bis)))
            tage << b[0][0].section(QLatin1Char(' '), 1, 1);
        EXPECT_EQ(tage, f.tage) << f.von - kTag << ".." << f.bis - kTag;
    }
}

TEST(SpeedReport, EinTagReichtVonSeinerErstenZeileBisZuEinemSpaeterenDatum)
{
    // Not in date order: the second day's scan starts at row 1 and takes the
    // first day's row below it, as only a later date ends it.
    const std::vector<Datensatz> zeilen = {plus(kTag + 1, 8, 0, 60), plus(kTag, 9, 0, 40), plus(kTag + 1, 10, 0, 70),
                                           plus(kTag, 11, 0, 30)};
    // The 09:00 row is counted in both blocks, so their totals add up to 5 for four records.
    const auto b = bericht(zeilen, parameter(kTag, kTag + 1));
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0][kZeile24][1], "1");   // the 09:00 row, then a later date
    EXPECT_EQ(b[0][4 + 9][1], "1");
    EXPECT_EQ(b[1][kZeile24][1], "4");   // every row from row 1 on
    EXPECT_EQ(b[1][4 + 11][1], "1");
}

TEST(SpeedReport, PerzentilNimmtDenRangAusExaktenDezimalzahlen)
{
    struct Fall {
        int p;
        std::vector<int> speeds;
        QString vp;
        int beeps;  // one per slot without the entry
    };
    // The k fastest vehicles are passed over and the next one is the entry. For 41 to 50, k = 2
    // drops 50 and 49 and leaves 48; for 31 to 60, k = 4 leaves 56. For one vehicle at 85, 0.15
    // rounds to 0 and the vehicle itself is the entry.
    const Fall faelle[] = {
        {85, {41, 42, 43, 44, 45, 46, 47, 48, 49, 50}, "48", 0},  // k = round(1.5) = 2
        // k = round(4.5) = 4; 30 × (1 − 0.85) in double is above 4.5.
        {85, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50,
              51, 52, 53, 54, 55, 56, 57, 58, 59, 60}, "56", 0},
        {85, {57}, "57", 0},
        {40, {57}, "0", 2},  // k = 1 of 1: in its hour and in [24]
    };
    for (const Fall &f : faelle) {
        std::vector<Datensatz> zeilen;
        for (const int v : f.speeds)
            zeilen.push_back(plus(kTag, 3, 0, v));
        ReportParameter p = parameter(kTag, kTag);
        p.p = f.p;
        int beeps = -1;
        const auto b = bericht(zeilen, p, false, &beeps);
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0][1][2], QStringLiteral("V%1").arg(f.p));
        EXPECT_EQ(b[0][kZeile24][2], f.vp) << f.speeds.size() << " p " << f.p;
        EXPECT_EQ(b[0][4 + 3][2], f.vp) << f.speeds.size() << " p " << f.p;
        EXPECT_EQ(beeps, f.beeps) << f.speeds.size() << " p " << f.p;
        if (f.speeds.size() == 1) {
            // One vehicle has a deviation of 0, which a division by n − 1 could not give.
            EXPECT_EQ(b[0][kZeile24][4], "0");
        }
    }
}

TEST(SpeedReport, StandardabweichungRundetEineGenaueHaelfteZurGeradenZahl)
{
    struct Fall {
        int unter, gleich, ueber;  // vehicles at 49, 50 and 51: the mean is 50
        QString sd;
    };
    // Equal counts at 49 and 51 keep the mean at 50, so the mean square is the share of vehicles
    // off the mean: 578 ÷ 800 = 0.7225 and 18 ÷ 800 = 0.0225. Their roots lie exactly between two
    // tenths, and the even tenth is taken. Two vehicles at 49 and 51 give 1, as the divisor is n.
    const Fall faelle[] = {
        {289, 222, 289, "0,8"},  // mean square 0,7225: exactly 0,85
        {9, 782, 9, "0,2"},      // mean square 0,0225: exactly 0,15
        {1, 0, 1, "1"},
        {0, 5, 0, "0"},
    };
    for (const Fall &f : faelle) {
        std::vector<Datensatz> zeilen;
        for (const auto &[anzahl, v] : {std::pair{f.unter, 49}, {f.gleich, 50}, {f.ueber, 51}})
            for (int i = 0; i < anzahl; ++i)
                zeilen.push_back(plus(kTag, 14, 0, v));
        const auto b = bericht(zeilen, parameter(kTag, kTag));
        ASSERT_EQ(b.size(), 1u);
        EXPECT_EQ(b[0][kZeile24][3], "50");
        EXPECT_EQ(b[0][kZeile24][4], f.sd) << f.unter << '/' << f.gleich;
    }
}

TEST(SpeedReport, ErlaubteGeschwindigkeitGenauGelesenOderNull)
{
    struct Fall {
        QString verlaubt;
        QString psl, sl1;  // row 2
        QString ueberPsl, ueberSl1;
        int beeps;
    };
    // Speeds 10, 20, 62, 63, 78; offset 15.
    const Fall faelle[] = {
        {"abc", "", "15", "5", "4", 1},
        {"", "", "15", "5", "4", 1},
        {"62,5", "62,5", "77,5", "2", "1", 0},
        {"50,0", "50", "65", "3", "1", 0},
        {"062,50", "62,5", "77,5", "2", "1", 0},
        {"-5", "-5", "10", "5", "4", 0},
    };
    for (const Fall &f : faelle) {
        std::vector<Datensatz> zeilen;
        for (const int v : {10, 20, 62, 63, 78})
            zeilen.push_back(plus(kTag, 10, 0, v));
        int beeps = -1;
        const auto b = bericht(zeilen, parameter(kTag, kTag, f.verlaubt), false, &beeps);
        ASSERT_EQ(b.size(), 1u);
        const QStringList &kopf = b[0][2];
        // The last four cells are the count and share columns of both limits, so each limit stands
        // there twice.
        EXPECT_EQ(kopf.mid(18), QStringList({f.psl, f.psl, f.sl1, f.sl1})) << f.verlaubt.toStdString();
        EXPECT_EQ(b[0][kZeile24][18], f.ueberPsl) << f.verlaubt.toStdString();
        EXPECT_EQ(b[0][kZeile24][20], f.ueberSl1) << f.verlaubt.toStdString();
        EXPECT_EQ(beeps, f.beeps) << f.verlaubt.toStdString();
    }
}

TEST(SpeedReport, EnglischeEinstellungenSchreibenIhrDatumUndTrennzeichen)
{
    // The labels come from the parameters, while the date and the decimal sign come from the
    // regional settings, so a report in English needs both.
    ReportParameter p = parameter(kTag, kTag, QStringLiteral("62.5"));
    p.richtungText = QStringLiteral("Direction:");
    p.zeit = QStringLiteral("Time");
    p.gesamt = QStringLiteral("Total");
    p.vd = QStringLiteral("Va   ");
    const ReportErgebnis e =
        SpeedReport(tabelleAus({plus(kTag, 8, 0, 50), plus(kTag, 8, 5, 53)}), p, englisch());
    const auto b = bloecke(e.text);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0][0][0], QStringLiteral("Wednesday, November 21, 2007, Direction: +"));
    EXPECT_EQ(b[0][1].mid(0, 4), QStringList({"Time", "Total", "V85", "Va   "}));
    EXPECT_EQ(b[0][2][18], "62.5");
    // (50 + 53) ÷ 2 = 51.5, written with the point of the English settings.
    EXPECT_EQ(b[0][kZeile24][3], "51.5");
}

TEST(SpeedReport, AbgelehnteParameterGebenKeinenBerichtUndEinenBeep)
{
    ReportParameter p = parameter(kTag, kTag);
    // With V1 at its default of 35, V2 has to be above 45, so 45 itself is rejected. The report is
    // then empty instead of partly written.
    p.v2 = QStringLiteral("45");
    const ReportErgebnis e = SpeedReport(tabelleAus({plus(kTag, 8, 0, 50)}), p, deutsch());
    EXPECT_TRUE(e.text.isEmpty());
    EXPECT_EQ(e.beeps, 1);
}

TEST(SpeedReport, GleichtDemReferenzbericht)
{
    // Three days of both directions; the period leaves out the last one, and
    // the second has only "+" records. V1 37,5 gives L = 40 (7,5 to the even 8).
    struct Zeile {
        // tag is the number of days after kTag, so the rows with 3 lie outside the period, which
        // ends at kTag + 2.
        int tag, stunde, min, v;
        bool minus;
    };
    const Zeile roh[] = {
        {0, 5, 59, 44, false},  {0, 6, 0, 38, false},  {0, 6, 45, 52, true},   {0, 7, 0, 61, false},
        {0, 7, 30, 40, false},  {0, 7, 31, 53, true},  {0, 8, 15, 80, false},  {0, 8, 16, 81, false},
        {0, 12, 0, 35, true},   {0, 18, 59, 57, false}, {0, 19, 0, 66, true},  {0, 21, 59, 45, false},
        {0, 22, 0, 72, false},  {0, 23, 59, 30, true}, {1, 0, 5, 99, false},   {1, 7, 10, 47, false},
        {1, 7, 20, 53, false},  {1, 7, 40, 60, false}, {1, 17, 0, 41, false},  {3, 9, 0, 50, false},
        {3, 9, 5, 55, true},
    };
    std::vector<Datensatz> zeilen;
    // The list is already in order of date and time. The scan of a day needs this, as it ends at
    // the first later date.
    for (const Zeile &z : roh)
        zeilen.push_back(z.minus ? minusRecord(kTag + z.tag, z.stunde, z.min, z.v)
                                 : plus(kTag + z.tag, z.stunde, z.min, z.v));
    ReportParameter p = parameter(kTag, kTag + 2, QStringLiteral("52,5"));
    p.v1 = QStringLiteral("37,5");
    p.v2 = QStringLiteral("80");
    // The second limit is 52.5 + 7.5 = 60, so the vehicle at exactly 60 is not above it and the
    // one at 61 is.
    p.sl1 = QStringLiteral("7,5");
    const ReportErgebnis e = SpeedReport(tabelleAus(zeilen, true), p, deutsch());

    QFile datei(QStringLiteral(TVD_FIXTURES "/speed_report_zwei_richtungen.txt"));
    // Opened without text mode, so CR LF reaches the comparison unchanged. The check is fatal,
    // because an unopened file would read as empty and show up as a wrong report.
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(e.text, datei.readAll());
    EXPECT_EQ(e.beeps, 0);
}

TEST(ReportParameter, GeprueftWieDerDialogSiePrueft)
{
    struct Fall {
        QString v1, v2, sl1;
        bool deutsch;
        std::optional<std::pair<int, int>> grenzen;  // L and H when accepted
    };
    // V1 and V2 have to lie within 0 to 200, the offset too, and V2 has to be more than 10 above
    // V1. These rules apply to the numbers as entered and not to the rounded bounds: 45,01 passes
    // although it becomes H = 45. A comma is a decimal sign in the German settings and makes the
    // text invalid in the English ones.
    const Fall faelle[] = {
        {"35", "90", "15", true, std::pair{35, 90}},
        {"35", "45", "15", true, std::nullopt},
        {"35", "46", "15", true, std::pair{35, 45}},
        {"35", "45,01", "0", true, std::pair{35, 45}},
        {"35", "90", "200", true, std::pair{35, 90}},
        {"35", "90", "201", true, std::nullopt},
        {"35", "201", "15", true, std::nullopt},
        {"-1", "90", "15", true, std::nullopt},
        {"0", "200", "0", true, std::pair{0, 200}},
        {"abc", "90", "15", true, std::nullopt},
        {"35", "abc", "15", true, std::nullopt},
        {"35", "90", "abc", true, std::nullopt},
        {"35", "90", "", true, std::nullopt},
        {"35,5", "90", "15", true, std::pair{35, 90}},
        {"35,5", "90", "15", false, std::nullopt},
        {"35.5", "90", "15", false, std::pair{35, 90}},
        // Halves to even: 37,5 ÷ 5 = 7,5 gives 8, 32,5 ÷ 5 = 6,5 gives 6.
        {"37,5", "92,5", "15", true, std::pair{40, 90}},
        {"32,5", "87,5", "15", true, std::pair{30, 90}},
        {"37", "93", "15", true, std::pair{35, 95}},
        {"38", "92", "15", true, std::pair{40, 90}},
    };
    for (const Fall &f : faelle) {
        const auto g = reportParameterPruefen(f.v1, f.v2, f.sl1, f.deutsch ? deutsch() : englisch());
        const std::string was = (f.v1 + '/' + f.v2 + '/' + f.sl1).toStdString();
        // Fatal, because the lines below dereference the expected bounds as soon as a result
        // exists.
        ASSERT_EQ(g.has_value(), f.grenzen.has_value()) << was;
        if (g) {
            EXPECT_EQ(g->l, f.grenzen->first) << was;
            EXPECT_EQ(g->h, f.grenzen->second) << was;
        }
    }
}

}  // namespace
