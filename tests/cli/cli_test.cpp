/*
 * Drives the command line program in-process and compares its exit code, output bytes and error
 * text with expected values. Test inputs are small recordings built with TvdSchreiber, or files
 * made by the generate command, kept in a temporary directory that belongs to the fixture. Each
 * call goes through cli(), which hands the argument list to cliAusfuehren() and returns both
 * channels as a Lauf. Expected figures follow from the few vehicles in those recordings, so
 * changing a fixture file shifts the numbers in many tests. Refusals are checked along with their
 * order: bad options must be reported before an input file is opened.
 */
#include "befehle.h"
#include "befehl.h"
#include "kodieren.h"
#include "kalender.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace tvd;

// What one command call left behind. Output and errors are kept apart so that a test can demand
// that a refused call wrote nothing to the output.
struct Lauf {
    int code;
    // Raw bytes rather than text, because the tests pin the line ends (\r\n in the tables), the
    // tabs and the decimal separator exactly.
    QByteArray aus;
    QByteArray fehler;
};

// The list begins with the command name, not with a program name; an empty list therefore stands
// for a call without arguments and yields the usage text. Each call starts from a fresh Lauf, so
// results of several calls can be compared with each other.
Lauf cli(QStringList args)
{
    Lauf l;
    l.code = cliAusfuehren(args, l.aus, l.fehler);
    return l;
}

// GoogleTest builds a new fixture object for each test, so each test gets its own empty directory
// and fixed names such as vier.TVD cannot collide between tests.
class CliTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
    // directory that could not be created.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // Returns the full path, ready to be passed as a command argument. The file is closed when f
    // goes out of scope on return, which flushes the bytes before a command opens the path. A
    // second call with the same name replaces the earlier content.
    QString datei(const QString &name, const QByteArray &bytes)
    {
        const QString pfad = m_dir.filePath(name);
        QFile f(pfad);
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns a QString.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return pfad;
    }

    // 2007-11-19 (a Monday) 08:15, four "+" vehicles.
    QString vierFahrzeuge()
    {
        // The first argument of messung counts minutes from the start of the run: 08:15 plus 5
        // gives 08:20, and so on to 08:23. The V1 values 50, 60, 70, 80 have the mean 65, and each
        // V2 lies 5 below its V1, which is where the Vred of 5 in the statistics comes from.
        TvdSchreiber s;
        s.start(2007, 11, 19, 8, 15);
        s.messung(5, 50, 45);
        s.messung(6, 60, 55);
        s.messung(7, 70, 65);
        s.messung(8, 80, 75);
        return datei(QStringLiteral("vier.TVD"), s.bytes());
    }

    // One "+" and one "-" vehicle, then a second run with none.
    QString zweiRichtungen()
    {
        // The "-" vehicle has V2 0, which the text outputs show as an empty field and not as 0.
        // The second run exists only as a start record: runs lists it with count 0, while decode
        // and table have no line for it.
        TvdSchreiber s;
        s.start(2007, 11, 21, 8, 0);
        s.messung(17, 57, 49);
        s.messung(18, 44, 0, true);
        s.start(2007, 11, 22, 9, 30);
        return datei(QStringLiteral("zwei.TVD"), s.bytes());
    }

    // Removes the directory with everything in it when the fixture is destroyed, including files
    // the commands wrote there.
    QTemporaryDir m_dir;
};

TEST_F(CliTest, DecodeSchreibtDenDekodiertenTextAufsByteGenau)
{
    // The expected text has one line for each vehicle and none for the empty second run. Times are
    // start plus offset: 08:00 plus 17 and 18 minutes.
    const Lauf l = cli({QStringLiteral("decode"), zweiRichtungen()});
    EXPECT_EQ(l.code, kOk);
    EXPECT_EQ(l.aus, QByteArray("\t2007-11-21\t08:17\t57\t49\t+\r\n"
                                "\t2007-11-21\t08:18\t44\t\t-\r\n"));
    EXPECT_TRUE(l.fehler.isEmpty());
}

TEST_F(CliTest, RunsListetDatumZeitUndAnzahlJeLaufInDerLocale)
{
    // The same file is listed under two locales, so the only difference allowed is the date
    // format; time and count stay as they are.
    const QString f = zweiRichtungen();
    EXPECT_EQ(cli({QStringLiteral("runs"), f, QStringLiteral("--locale"), QStringLiteral("de_DE")}).aus,
              QByteArray("21.11.2007  08:00\t2\r\n22.11.2007  09:30\t0\r\n"));
    EXPECT_EQ(cli({QStringLiteral("runs"), f, QStringLiteral("--locale"), QStringLiteral("en_US")}).aus,
              QByteArray("11/21/2007  08:00\t2\r\n11/22/2007  09:30\t0\r\n"));
}

TEST_F(CliTest, StatsLiestOptionenWieDieFelderInDerGewaehltenLocale)
{
    const QString f = vierFahrzeuge();
    // The options go behind "stats FILE"; erwartet is the whole panel, so a changed label, order
    // or number of decimals fails as well.
    struct Fall {
        QStringList optionen;
        QByteArray erwartet;
    };
    // With 65 allowed, 70 and 80 are above it, 2 of 4 or 50 %. 85 % of 4 is 3.4 and selects rank
    // 3, V1 70; 10 % is 0.4 and still selects the lowest vehicle, 50. With --vmin 60 three
    // vehicles remain: the mean is 70, 85 % of 3 is 2.55 and selects rank 3, V1 80, and one of
    // three above 70 gives 33. The window from 22:00 to 06:00 runs over midnight and leaves out
    // 08:20 to 08:23; the empty panel shows a plain 0 without decimals.
    const Fall faelle[] = {
        {{QStringLiteral("--locale"), QStringLiteral("de_DE"), QStringLiteral("--allowed"), QStringLiteral("65")},
         "count\t4\r\nVd\t65,0\r\nVx\t70\r\nVmax\t80\r\nVred\t5,0\r\nspeeding\t50\r\n"},
        // 59,5 rounds to the even 60, so 60 itself is not above it.
        {{QStringLiteral("--locale"), QStringLiteral("de_DE"), QStringLiteral("--allowed"), QStringLiteral("59,5")},
         "count\t4\r\nVd\t65,0\r\nVx\t70\r\nVmax\t80\r\nVred\t5,0\r\nspeeding\t50\r\n"},
        {{QStringLiteral("--locale"), QStringLiteral("en_US"), QStringLiteral("--percent"), QStringLiteral("10")},
         "count\t4\r\nVd\t65.0\r\nVx\t50\r\nVmax\t80\r\nVred\t5.0\r\nspeeding\t0\r\n"},
        {{QStringLiteral("--locale"), QStringLiteral("de_DE"), QStringLiteral("--vmin"), QStringLiteral("60"),
          QStringLiteral("--allowed"), QStringLiteral("70")},
         "count\t3\r\nVd\t70,0\r\nVx\t80\r\nVmax\t80\r\nVred\t5,0\r\nspeeding\t33\r\n"},
        // A window that holds none of the vehicles empties the table.
        {{QStringLiteral("--locale"), QStringLiteral("de_DE"), QStringLiteral("--time-from"), QStringLiteral("22:00"),
          QStringLiteral("--time-to"), QStringLiteral("06:00")},
         "count\t0\r\nVd\t0\r\nVx\t0\r\nVmax\t0\r\nVred\t0\r\nspeeding\t0\r\n"},
    };
    // The option list is streamed into each failure message, since the loop would otherwise not
    // show which case failed.
    for (const Fall &fall : faelle) {
        const Lauf l = cli(QStringList{QStringLiteral("stats"), f} + fall.optionen);
        EXPECT_EQ(l.code, kOk) << fall.optionen.join(' ').toStdString();
        EXPECT_EQ(l.aus, fall.erwartet) << fall.optionen.join(' ').toStdString();
    }
}

// A value the window would refuse or misread is bad usage in every command
// that takes the option, before the file is read (it does not exist here).
TEST_F(CliTest, OptionenDieDasFensterAblehntSindBenutzungsfehlerInJedemBefehl)
{
    // Never created. If a command opened its input before checking the options, the result would
    // be kNichtLesbar and not kFalscheBenutzung, so the exit code alone proves the order.
    const QString f = m_dir.filePath(QStringLiteral("fehlt.TVD"));
    const QString pdf = m_dir.filePath(QStringLiteral("r.pdf"));
    const QString xlsx = m_dir.filePath(QStringLiteral("m.xlsx"));
    // Commands are grouped by the options they accept. A command in the wrong group would also end
    // in kFalscheBenutzung, but with an unknown option message, which the prefix check below tells
    // apart.
    const QList<QStringList> mitProzent = {{"stats", f}, {"report", f}, {"diagram", "1", f}, {"site-report", f, "--pdf", pdf},
                                           {"workbook", f, xlsx}};
    const QList<QStringList> mitErlaubt = {{"stats", f}, {"report", f}, {"summary", f}, {"site-report", f, "--pdf", pdf},
                                           {"workbook", f, xlsx}, {"compare", f, f}};
    // The commands that take --allowed take the filter as well; table and diagram 4 take the
    // filter without being in that group.
    const QList<QStringList> mitFilter = mitErlaubt + QList<QStringList>{{"table", f}, {"diagram", "4", f}};
    // befehle points to one of the three lists above, so those have to outlive this array. grund
    // is only the beginning of the message; repeated cases shorten it to the option name and "must
    // be". 85,5 is a valid number in de_DE and is refused because a percentage has to be whole,
    // whereas 59,5 for --allowed fails because en_US does not read the comma as a decimal
    // separator. With equal dates the times decide, so 09:00 to 08:59 on one day is refused.
    const struct {
        const QList<QStringList> *befehle;
        QStringList optionen;
        QByteArray grund;
    } faelle[] = {
        {&mitProzent, {"--percent", "0"}, "--percent must be a whole number from 1 to 99"},
        {&mitProzent, {"--percent", "100"}, "--percent must be"},
        {&mitProzent, {"--percent", "85,5", "--locale", "de_DE"}, "--percent must be"},
        {&mitProzent, {"--percent", "V85"}, "--percent must be"},
        {&mitErlaubt, {"--allowed", "fast"}, "--allowed must be a number"},
        {&mitErlaubt, {"--allowed", "59,5", "--locale", "en_US"}, "--allowed must be a number"},
        {&mitFilter, {"--direction", "x"}, "--direction must be +, - or +-"},
        {&mitFilter, {"--direction", "-+"}, "--direction must be"},
        {&mitFilter, {"--start-date", "2007-11-20", "--end-date", "2007-11-19"}, "--start-date 2007-11-20 lies after --end-date 2007-11-19"},
        {&mitFilter, {"--start-date", "2007-11-19", "--end-date", "2007-11-19", "--start-time", "09:00", "--end-time", "08:59"},
         "--start-date 2007-11-19 --start-time 09:00 lies after --end-date 2007-11-19 --end-time 08:59"},
        {&mitFilter, {"--end-date", "2007-02-30"}, "--end-date must be a date"},
        {&mitFilter, {"--start-time", "8:5"}, "--start-time must be a time of day"},
        {&mitFilter, {"--time-to", "24:00"}, "--time-to must be a time of day"},
        {&mitFilter, {"--weekday-from", "Mo"}, "--weekday-from must be a whole number from 1 to 7"},
        {&mitFilter, {"--vmin", "abc"}, "--vmin must be"},
        {&mitFilter, {"--vmax", "40000"}, "--vmax must be"},
    };
    // Runs each bad value against each command of its group, so a command that skips the shared
    // check shows up by name in the failure text.
    for (const auto &fall : faelle) {
        for (const QStringList &befehl : *fall.befehle) {
            const QStringList args = befehl + fall.optionen;
            const Lauf l = cli(args);
            const std::string was = args.join(' ').toStdString();
            EXPECT_EQ(l.code, kFalscheBenutzung) << was;
            EXPECT_TRUE(l.aus.isEmpty()) << was;
            // startsWith and not contains: the reason must come first, directly after the program
            // name, before anything else the command may add. The failure text is cut to 120 bytes
            // to stay readable.
            EXPECT_TRUE(l.fehler.startsWith("tvd-cli: " + fall.grund)) << was << ": " << l.fehler.left(120).toStdString();
        }
    }
    // A side of the comparison whose period ends before it starts.
    const Lauf seite = cli({"compare", f, f, "--b-start-date", "2020-02-01", "--b-end-date", "2020-01-31"});
    // The side options carry their own prefix, and the message has to name them as typed, with
    // --b-, so the user can tell which side is wrong.
    EXPECT_EQ(seite.code, kFalscheBenutzung);
    EXPECT_TRUE(seite.fehler.startsWith("tvd-cli: --b-start-date 2020-02-01 lies after --b-end-date")) << seite.fehler.toStdString();
}

// The spellings the filter's direction takes, the typographic minus too.
TEST_F(CliTest, RichtungMitTypografischemMinus)
{
    // This file has one vehicle in each direction, so a misread direction changes the table.
    const QString f = zweiRichtungen();
    const struct {
        QString richtung, gleichWie;
    } faelle[] = {{QStringLiteral("\u2212"), QStringLiteral("-")}, {QStringLiteral("+\u2212"), QStringLiteral("+-")}};
    // Both spellings run on the same file and the outputs are compared with each other, so the
    // test does not depend on the table's layout.
    for (const auto &fall : faelle) {
        const Lauf l = cli({"table", f, "--direction", fall.richtung});
        EXPECT_EQ(l.code, kOk);
        EXPECT_EQ(l.aus, cli({"table", f, "--direction", fall.gleichWie}).aus);
    }
    // Guards the comparisons above: if the direction were ignored, all outputs would be equal and
    // the loop would pass without proving anything.
    EXPECT_NE(cli({"table", f, "--direction", "-"}).aus, cli({"table", f, "--direction", "+-"}).aus);
}

TEST_F(CliTest, TableSchreibtKopfUndZeilenInSpracheUndEinheit)
{
    const Lauf bidi = cli({QStringLiteral("table"), zweiRichtungen(), QStringLiteral("--direction"), QStringLiteral("+-")});
    // The direction column appears here and for "-" below, but not in the table without
    // --direction further down. Each line ends with a tab before \r\n, and that tab is part of the
    // format.
    EXPECT_EQ(bidi.code, kOk);
    EXPECT_EQ(bidi.aus, QByteArray("Datum\tZeit\tV1\tV2\tRtg.\t\r\n"
                                   "2007-11-21\t08:17\t57\t49\t+\t\r\n"
                                   "2007-11-21\t08:18\t44\t\t-\t\r\n"));

    const Lauf en = cli({QStringLiteral("table"), vierFahrzeuge(), QStringLiteral("--language"), QStringLiteral("EN"),
                         QStringLiteral("--unit"), QStringLiteral("mph"), QStringLiteral("--vmax"), QStringLiteral("60")});
    // --unit changes the column titles only: 50 and 45 stay as recorded and are not converted to
    // mph. The --vmax bound is inclusive, so the vehicle with V1 60 is kept while 70 and 80 drop
    // out.
    EXPECT_EQ(en.code, kOk);
    EXPECT_EQ(en.aus, QByteArray("Date\tTime\tV1 (mph)\tV2 (mph)\t\r\n"
                                 "2007-11-19\t08:20\t50\t45\t\r\n"
                                 "2007-11-19\t08:21\t60\t55\t\r\n"));

    const Lauf minus = cli({QStringLiteral("table"), zweiRichtungen(), QStringLiteral("--direction"), QStringLiteral("-")});
    EXPECT_EQ(minus.aus, QByteArray("Datum\tZeit\tV1\tV2\tRtg.\t\r\n2007-11-21\t08:18\t44\t\t-\t\r\n"));
}

// Every language gives its own texts; weekday names and dates still follow
// the locale, whatever the language.
TEST_F(CliTest, JedeSpracheMitIhrenTextenDasGebietsschemaFuerDaten)
{
    const QString f = vierFahrzeuge();
    // Headers seen so far. A header that turns up twice means that two languages share their
    // texts, for instance because one fell back to the other.
    QList<QByteArray> koepfe;
    // A new language has to be added here by hand; the loop does not ask the program which codes
    // it knows.
    for (const char *code : {"DE", "EN", "CZ", "FR", "IT", "NL", "SE", "HU", "ES"}) {
        const Lauf l = cli({QStringLiteral("table"), f, QStringLiteral("--language"), QString::fromLatin1(code),
                            QStringLiteral("--unit"), QStringLiteral("mph")});
        // Fatal, because without a successful run there is no header to cut out and compare.
        ASSERT_EQ(l.code, kOk) << code;
        const QByteArray kopf = l.aus.left(l.aus.indexOf("\r\n"));
        EXPECT_TRUE(kopf.contains("V1 (mph)\tV2 (mph)")) << code << ": " << kopf.toStdString();
        EXPECT_FALSE(koepfe.contains(kopf)) << code << ": " << kopf.toStdString();
        koepfe << kopf;
    }

    // Language and locale are set to different countries on purpose: the column title must be
    // French and the weekday names German. The row for Montag holds Vd 65, V85 70, Vmax 80 and the
    // count 4. Sonntag has no vehicles and must still get a row.
    const Lauf d6 = cli({QStringLiteral("diagram"), QStringLiteral("6"), f, QStringLiteral("--language"),
                         QStringLiteral("FR"), QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(d6.code, kOk);
    EXPECT_TRUE(d6.aus.startsWith(" Jour\t")) << d6.aus.left(60).toStdString();
    EXPECT_TRUE(d6.aus.contains("\r\nMontag\t65\t70\t80\t4\r\n")) << d6.aus.toStdString();
    EXPECT_TRUE(d6.aus.contains("\r\nSonntag\t")) << d6.aus.toStdString();
}

TEST_F(CliTest, DiagramSchreibtKopfUndZeilenDesDatenrasters)
{
    // 08:20 … 08:23 with V1 50, 60, 70, 80: Vmax 80, V85 the second largest, Vd 65.
    const Lauf d1 = cli({QStringLiteral("diagram"), QStringLiteral("1"), vierFahrzeuge(), QStringLiteral("--interval"),
                         QStringLiteral("06:00"), QStringLiteral("--locale"), QStringLiteral("de_DE")});
    // Six hours give four rows for the day, and 08:20 to 08:23 fall into the one that starts at
    // 06:00. Intervals without vehicles are written as zeros and not left out, so the number of
    // rows depends on the interval alone.
    EXPECT_EQ(d1.code, kOk);
    EXPECT_EQ(d1.aus, QByteArray("Uhrzeit\t     Vmax\t     V85\t     Vd\r\n"
                                 "00:00\t0\t0\t0\r\n"
                                 "06:00\t80\t70\t65\r\n"
                                 "12:00\t0\t0\t0\r\n"
                                 "18:00\t0\t0\t0\r\n"));

    const Lauf d1en = cli({QStringLiteral("diagram"), QStringLiteral("1"), vierFahrzeuge(), QStringLiteral("--interval"),
                           QStringLiteral("12:00"), QStringLiteral("--percent"), QStringLiteral("30"),
                           QStringLiteral("--language"), QStringLiteral("EN"), QStringLiteral("--3d")});
    // The column title follows --percent, so V85 becomes V30. 30 % of 4 is 1.2 and selects rank 1,
    // V1 50. A twelve hour interval leaves two rows, with the vehicles in the first. --3d is
    // accepted here although only the text grid is written.
    EXPECT_EQ(d1en.code, kOk);
    EXPECT_EQ(d1en.aus, QByteArray("Time  \t     Vmax\t     V30\t     Va\r\n"
                                   "00:00\t80\t50\t65\r\n"
                                   "12:00\t0\t0\t0\r\n"));

    // Width 25: 50 in <=50, 60 and 70 in <=75, 80 in <=100; empty classes above are trimmed.
    const Lauf d2 = cli({QStringLiteral("diagram"), QStringLiteral("2"), vierFahrzeuge(), QStringLiteral("--interval"),
                         QStringLiteral("25"), QStringLiteral("--locale"), QStringLiteral("de_DE")});
    // Each class includes its upper bound: V1 50 counts in <=50 and not in <=75. Empty classes
    // below the first vehicle stay, so <=25 appears with 0.
    EXPECT_EQ(d2.code, kOk);
    EXPECT_EQ(d2.aus, QByteArray("Geschw.\tAnzahl\r\n<=25\t0\r\n<=50\t1\r\n<=75\t2\r\n<=100\t1\r\n"));

    const Lauf d2komma = cli({QStringLiteral("diagram"), QStringLiteral("2"), vierFahrzeuge(), QStringLiteral("--interval"),
                              QStringLiteral("37,5"), QStringLiteral("--locale"), QStringLiteral("de_DE")});
    // A fractional width is read and written in the locale. The bounds are multiples of 37,5: the
    // values 50, 60 and 70 fall into <=75 and 80 into <=112,5.
    EXPECT_EQ(d2komma.aus, QByteArray("Geschw.\tAnzahl\r\n<=37,5\t0\r\n<=75\t3\r\n<=112,5\t1\r\n"));
}

TEST_F(CliTest, DiagrammeDreiBisSechsSchreibenIhrRaster)
{
    // Monday 2007-11-19, 08:20 … 08:23, V1 50, 60, 70, 80: one visit of four
    // records in the 06:00 interval.
    const auto diagramm = [this](const char *nummer, QStringList mehr) {
        return cli(QStringList{QStringLiteral("diagram"), QString::fromLatin1(nummer), vierFahrzeuge(),
                               QStringLiteral("--locale"), QStringLiteral("de_DE")}
                   + mehr);
    };
    const Lauf d3 = diagramm("3", {QStringLiteral("--interval"), QStringLiteral("06:00")});
    EXPECT_EQ(d3.code, kOk);
    EXPECT_EQ(d3.aus, QByteArray("Uhrzeit\t  Anzahl\r\n00:00\t0\r\n06:00\t4\r\n12:00\t0\r\n18:00\t0\r\n"));

    // The day's first row carries the date; the axis line comes last.
    const Lauf d4 = diagramm("4", {QStringLiteral("--interval"), QStringLiteral("06:00")});
    EXPECT_EQ(d4.code, kOk);
    // Splitting at \n leaves the \r on each line and adds an empty piece after the last line end.
    // Seven pieces are therefore the header, four intervals, the axis line and that empty one. The
    // size is asserted fatally because the fixed indexes below would otherwise run past the end.
    const QList<QByteArray> z4 = d4.aus.split('\n');
    ASSERT_EQ(z4.size(), 7);
    EXPECT_EQ(z4[1], "19.11.2007\t0\r");
    EXPECT_EQ(z4[2], "06:00\t4\r");
    EXPECT_TRUE(z4[5].startsWith("#axis\t4\t")) << z4[5].constData();

    // Vx of every percentage; 85 % is rank 3 of 4 as in the statistics.
    const Lauf d5 = diagramm("5", {QStringLiteral("--3d")});
    EXPECT_EQ(d5.code, kOk);
    const QList<QByteArray> z5 = d5.aus.split('\n');
    // One header, the 101 percentages from 0 to 100 and the empty last piece make 103. The row for
    // p percent is at index p + 1, so 85 is at 86. The row for 0 percent holds 0 and not the
    // lowest speed.
    ASSERT_EQ(z5.size(), 103);
    EXPECT_EQ(z5[1], "0\t0\r");
    EXPECT_EQ(z5[86], "85\t70\r");
    EXPECT_EQ(z5[101], "100\t80\r");

    const Lauf d6 = diagramm("6", {QStringLiteral("--percent"), QStringLiteral("90")});
    EXPECT_EQ(d6.code, kOk);
    const QList<QByteArray> z6 = d6.aus.split('\n');
    // Header, seven weekdays and the empty last piece. 90 % of 4 is 3.6 and selects rank 4, so V90
    // equals Vmax here, both 80; Dienstag shows the row of a day without vehicles.
    ASSERT_EQ(z6.size(), 9);
    EXPECT_TRUE(z6[0].contains("V90"));
    EXPECT_EQ(z6[1], "Montag\t65\t80\t80\t4\r");
    EXPECT_EQ(z6[2], "Dienstag\t0\t0\t0\t0\r");
}

TEST_F(CliTest, DiagramLehntEinSinnlosesIntervallVorDemLesenAb)
{
    const QString fehlt = QStringLiteral("/nonexistent/missing.TVD");
    // What counts as an interval depends on the diagram: 5 and 25 would be class widths for
    // diagram 2 but are not times for diagrams 1 and 3. A zero interval is refused in either form,
    // because no finite number of rows could cover a range with it.
    const struct {
        const char *nummer;
        const char *intervall;
    } faelle[] = {{"1", "00:00"}, {"1", "1:30:00"}, {"1", "5"}, {"2", "0"},  {"2", "-5"},
                  {"2", "fast"},  {"3", "00:00"},   {"3", "25"}, {"4", "0:00"}, {"4", "x"}};
    for (const auto &f : faelle) {
        const Lauf l = cli({QStringLiteral("diagram"), QString::fromLatin1(f.nummer), fehlt, QStringLiteral("--interval"),
                            QString::fromLatin1(f.intervall), QStringLiteral("--locale"), QStringLiteral("de_DE")});
        EXPECT_EQ(l.code, kFalscheBenutzung) << f.nummer << " " << f.intervall;
        EXPECT_TRUE(l.aus.isEmpty());
        // The text is German although only --locale is given; the message must be the one about
        // the interval and not one about the missing file.
        EXPECT_TRUE(l.fehler.startsWith("Das Intervall muss")) << l.fehler.constData();
    }
    // Here the file exists and no options are given, so the diagram number is the only thing left
    // to refuse.
    for (const char *nummer : {"0", "7", "x"}) {
        const Lauf l = cli({QStringLiteral("diagram"), QString::fromLatin1(nummer), vierFahrzeuge()});
        EXPECT_EQ(l.code, kFalscheBenutzung) << nummer;
    }
    // Options a diagram has no field for.
    const QStringList ohneFeld[] = {{QStringLiteral("5"), QStringLiteral("--interval"), QStringLiteral("01:00")},
                                    {QStringLiteral("6"), QStringLiteral("--interval"), QStringLiteral("01:00")},
                                    {QStringLiteral("6"), QStringLiteral("--3d")}};
    // The first entry is the diagram number and has to stand before the file; f.mid(1) puts the
    // remaining entries behind it.
    for (const QStringList &f : ohneFeld) {
        const Lauf l = cli(QStringList{QStringLiteral("diagram"), f[0], vierFahrzeuge()} + f.mid(1));
        EXPECT_EQ(l.code, kFalscheBenutzung) << f.join(' ').toStdString();
        EXPECT_TRUE(l.aus.isEmpty());
    }
}

// Twenty bytes spanning the device's century, one vehicle at 00:01 at each
// end: at one minute Diagram 4 would need 52 million rows.
TEST_F(CliTest, Diagramm4LehntZuVieleZeilenMitGroeberemIntervallAb)
{
    // Two runs with one vehicle each are enough: the number of rows depends on the period covered,
    // not on the amount of data, so a tiny file can ask for a huge grid.
    TvdSchreiber s;
    s.start(1930, 1, 1, 0, 0);
    s.messung(1, 50, 45);
    s.start(2029, 12, 31, 0, 0);
    s.messung(1, 60, 55);
    // Fatal check of the premise that the file really is this small.
    ASSERT_EQ(s.bytes().size(), 20);
    const QString f = datei(QStringLiteral("jahrhundert.TVD"), s.bytes());
    // From 1930 to 2029 there are 36525 days; times 1440 minutes that is 52,596,000 rows. The
    // second case sets no interval: 17,785,848 rows are 741,077 days of 24 hours, counted from the
    // requested start date and not from the first vehicle. The advice differs with the cause, a
    // coarser interval in the first case and a shorter period in the second.
    const struct {
        QStringList optionen;
        QByteArray meldung;
    } faelle[] = {
        {{"--interval", "00:01"}, "Diagramm 4 hätte 52.596.000 Zeilen, höchstens 1.000.000 sind möglich. "
                                  "Bitte wählen Sie ein gröberes Intervall, z. B. 01:00.\n"},
        {{"--start-date", "0001-01-01"}, "Diagramm 4 hätte 17.785.848 Zeilen, höchstens 1.000.000 sind möglich. "
                                         "Bitte wählen Sie einen kürzeren Zeitraum.\n"},
    };
    for (const auto &fall : faelle) {
        const Lauf l = cli(QStringList{"diagram", "4", f, "--locale", "de_DE"} + fall.optionen);
        EXPECT_EQ(l.code, kFalscheBenutzung) << fall.optionen.join(' ').toStdString();
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_EQ(l.fehler, fall.meldung);
    }
    // The same period at a coarser interval is built.
    const Lauf tage = cli({"diagram", "4", f, "--interval", "12:00", "--locale", "de_DE"});
    EXPECT_EQ(tage.code, kOk) << tage.fehler.toStdString();
    // One header line, two rows for each of the 36525 days and the axis line. That is about 73,000
    // rows, well below the limit of 1,000,000.
    EXPECT_EQ(tage.aus.count("\r\n"), 1 + 2 * 36525 + 1);
}

// generate refuses a file no load would open, before making its bytes.
TEST_F(CliTest, GenerateLehntUnoeffenbareGroessenAb)
{
    const QString ziel = m_dir.filePath(QStringLiteral("riesig.TVD"));
    // 512 MiB are 536,870,912 bytes. The second case has 108 million vehicles in 540,000,000
    // bytes, 5 bytes each, so it lies just above the limit; 107 days would need 535,000,000. The
    // first case is far beyond it.
    const QStringList faelle[] = {
        {"--days", "3650", "--per-day", "1000000", "--start", "1990-01-01"},
        {"--days", "108", "--per-day", "1000000", "--start", "2020-01-01"},  // 540 000 000 bytes
    };
    for (const QStringList &optionen : faelle) {
        const Lauf l = cli(QStringList{"generate", ziel} + optionen);
        EXPECT_EQ(l.code, kFalscheBenutzung) << optionen.join(' ').toStdString();
        EXPECT_TRUE(l.fehler.contains("512 MiB")) << l.fehler.toStdString();
        // A refusal must not leave an empty or partial file behind. The successful call after the
        // loop writes to the same path, so it has to stay last.
        EXPECT_FALSE(QFile::exists(ziel));
    }
    // The last day the device can date still fits.
    EXPECT_EQ(cli({"generate", ziel, "--days", "1", "--per-day", "10", "--start", "2029-12-31"}).code, kOk);
}

TEST_F(CliTest, ReportSchreibtEinenBlockJeTagAufsByteGenau)
{
    // V1 35, V2 46: L 35, H 45, two fine classes, 13 columns; SL1 = 65 + 15.
    const Lauf l = cli({QStringLiteral("report"), vierFahrzeuge(), QStringLiteral("--locale"), QStringLiteral("de_DE"),
                        QStringLiteral("--allowed"), QStringLiteral("65"), QStringLiteral("--v1"), QStringLiteral("35"),
                        QStringLiteral("--v2"), QStringLiteral("46")});
    ASSERT_EQ(l.code, kOk) << l.fehler.toStdString();
    // The figures shared by the 08:00 row and the summary rows. SD: the deviations from 65 are
    // -15, -5, 5 and 15, their squares add up to 500, and 500 / 4 = 125 has the root 11,2, so the
    // division is by n and not n - 1. All four vehicles are at 46 or more and land in the last
    // speed class. Two of them exceed 65, which is 50 %; none exceeds SL1, because 80 is not above
    // 80.
    const QByteArray figuren = "\t4\t70\t65\t11,2\t0\t0\t0\t4\t2\t50\t0\t0\r\n";
    QByteArray erwartet = "Montag, 19. November 2007, Richtung: +" + QByteArray(12, '\t') + "\r\n"
                          "Zeit\tGesamt\tV85\tVd   \tSD\tVbin\tVbin\tVbin\tVbin\t>PSL\t>PSL%\t>SL1\t>SL1%\r\n"
                          "\t\t\t\t\t0\t36\t41\t46\t65\t65\t80\t80\r\n"
                          "\t\t\t\t\t35\t40\t45\t255\t\t\t\t\r\n";
    // The 24 hours are always listed, with zeros where nothing was measured. 100 + h without its
    // first digit pads the hour: 108 becomes 08.
    for (int h = 0; h < 24; ++h) {
        erwartet += QByteArray::number(100 + h).mid(1) + ":00";
        erwartet += h == 8 ? figuren : QByteArray("\t0").repeated(12) + "\r\n";
    }
    erwartet += QByteArray(12, '\t') + "\r\n";
    // The four vehicles at 08:20 to 08:23 fall into each of these windows, so the four summary
    // rows repeat the same figures.
    for (const char *fenster : {"[12]", "[16]", "[18]", "[24]"})
        erwartet += fenster + figuren;
    erwartet += "\r\n";
    EXPECT_EQ(l.aus, erwartet);

    const Lauf en = cli({QStringLiteral("report"), vierFahrzeuge(), QStringLiteral("--locale"), QStringLiteral("en_US"),
                         QStringLiteral("--language"), QStringLiteral("EN")});
    // The date format follows the locale, while the words Direction, Time and Total follow the
    // language, which is why both options are given.
    ASSERT_EQ(en.code, kOk);
    EXPECT_TRUE(en.aus.startsWith("Monday, November 19, 2007, Direction: +\t")) << en.aus.left(60).toStdString();
    EXPECT_TRUE(en.aus.contains("\r\nTime\tTotal\tV85\tVa   \tSD\t")) << en.aus.left(200).toStdString();
}

TEST_F(CliTest, ReportLehntParameterWieDerExportdialogAb)
{
    const QString f = vierFahrzeuge();
    // 35 + 10 is not less than 45, so V2 45 is just refused, while the report test above passes
    // with 46. 201 is one above the upper bound. Text that is no number in the locale gets the
    // same message as a value out of range. The message stays German in the last case, as --locale
    // does not choose the language.
    const QStringList faelle[] = {
        {QStringLiteral("--v1"), QStringLiteral("35"), QStringLiteral("--v2"), QStringLiteral("45")},
        {QStringLiteral("--sl1"), QStringLiteral("201")},
        {QStringLiteral("--v1"), QStringLiteral("abc")},
        {QStringLiteral("--locale"), QStringLiteral("en_US"), QStringLiteral("--v1"), QStringLiteral("35,5")},
    };
    for (const QStringList &optionen : faelle) {
        const Lauf l = cli(QStringList{QStringLiteral("report"), f} + optionen);
        // These refusals have an exit code of their own, distinct from kFalscheBenutzung, so
        // callers can tell bad report parameters from bad usage.
        EXPECT_EQ(l.code, kBerichtParameter) << optionen.join(' ').toStdString();
        EXPECT_TRUE(l.aus.isEmpty());
        EXPECT_EQ(l.fehler, "V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 < V2)\n");
    }
    const Lauf en = cli({QStringLiteral("report"), f, QStringLiteral("--language"), QStringLiteral("EN"),
                         QStringLiteral("--v2"), QStringLiteral("44")});
    // Only V2 is given, so it is checked against the default of V1: the condition covers the pair
    // even when the user sets one half. The call after this shows that 35,5 is accepted once the
    // locale reads the comma.
    EXPECT_EQ(en.code, kBerichtParameter);
    EXPECT_EQ(en.fehler, "V1, V2 or SL1 is outside the valid range (0 to 200, V1 + 10 < V2)\n");
    EXPECT_EQ(cli({QStringLiteral("report"), f, QStringLiteral("--v1"), QStringLiteral("35,5"), QStringLiteral("--locale"),
                   QStringLiteral("de_DE")}).code,
              kOk);
}

TEST_F(CliTest, FehlerGebenIhrenAusgangscodeUndEineMeldung)
{
    const QString gut = vierFahrzeuge();
    // Can be opened but is rejected as a recording. Together with the missing path and the
    // directory below it separates kUngueltigeDatei from kNichtLesbar.
    const QString kurz = datei(QStringLiteral("kurz.TVD"), QByteArray("\xFE\x3B\x07\x08", 4) + "\x0F\x00");
    struct Fall {
        QStringList args;
        int code;
        QByteArray meldung;
    };
    // Cases about usage use the readable file gut, so that the option or command is the only
    // cause. decode refuses --vmin because it takes no filter. The format message follows
    // --language, whereas usage messages are matched by their English text.
    const Fall faelle[] = {
        {{}, kFalscheBenutzung, "Usage:"},
        {{QStringLiteral("frobnicate"), gut}, kFalscheBenutzung, "unknown command"},
        {{QStringLiteral("stats")}, kFalscheBenutzung, "no file given"},
        {{QStringLiteral("decode"), gut, QStringLiteral("--vmin"), QStringLiteral("3")}, kFalscheBenutzung, "unknown option"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--unit"), QStringLiteral("m/s")}, kFalscheBenutzung, "--unit"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--locale"), QStringLiteral("xx_nowhere")}, kFalscheBenutzung, "unknown locale"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--language"), QStringLiteral("KL")}, kFalscheBenutzung, "unknown language"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--weekday-from"), QStringLiteral("8")}, kFalscheBenutzung, "--weekday-from"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--start-date"), QStringLiteral("2007-13-01")}, kFalscheBenutzung, "--start-date"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--allowed")}, kFalscheBenutzung, "needs a value"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--vmax"), QStringLiteral("abc")}, kFalscheBenutzung, "--vmax"},
        {{QStringLiteral("stats"), gut, QStringLiteral("--vmax"), QStringLiteral("40000")}, kFalscheBenutzung, "--vmax"},
        {{QStringLiteral("table"), gut, QStringLiteral("--time-from"), QStringLiteral("24:00")}, kFalscheBenutzung, "--time-from"},
        {{QStringLiteral("decode"), m_dir.filePath(QStringLiteral("fehlt.TVD"))}, kNichtLesbar, "cannot read"},
        {{QStringLiteral("decode"), m_dir.path()}, kNichtLesbar, "cannot read"},
        {{QStringLiteral("decode"), kurz}, kUngueltigeDatei, "Diese Datei hat kein gültiges TVD-Format !"},
        {{QStringLiteral("stats"), kurz, QStringLiteral("--language"), QStringLiteral("EN")}, kUngueltigeDatei,
         "This file has no TVD-format!"},
        {{QStringLiteral("generate"), m_dir.filePath(QStringLiteral("g.TVD")), QStringLiteral("--days"), QStringLiteral("0")},
         kFalscheBenutzung, "--days"},
        {{QStringLiteral("generate"), m_dir.filePath(QStringLiteral("kein/ordner/g.TVD"))}, kNichtLesbar, "cannot write"},
        {{QStringLiteral("diagram"), QStringLiteral("1"), gut, QStringLiteral("--png"), m_dir.filePath(QStringLiteral("d.png")),
          QStringLiteral("--pdf"), m_dir.filePath(QStringLiteral("d.pdf"))},
         kFalscheBenutzung, "only one of"},
    };
    for (const Fall &f : faelle) {
        const Lauf l = cli(f.args);
        const std::string was = f.args.join(' ').toStdString();
        EXPECT_EQ(l.code, f.code) << was;
        // In these cases a failed call writes nothing to the output, so a caller who redirects it
        // does not end up with half a table.
        EXPECT_TRUE(l.aus.isEmpty()) << was;
        EXPECT_TRUE(l.fehler.contains(f.meldung)) << was << ": " << l.fehler.toStdString();
    }
}

TEST_F(CliTest, BildausgabeOhneGrafischeAnwendungSchreibtDasRasterAberKeineDatei)
{
    // This test runs on a QCoreApplication, where drawing text would abort.
    const QString ziel = m_dir.filePath(QStringLiteral("d.svg"));
    const Lauf l = cli({QStringLiteral("diagram"), QStringLiteral("2"), vierFahrzeuge(), QStringLiteral("--interval"),
                        QStringLiteral("25"), QStringLiteral("--svg"), ziel});
    // Grid and picture are separate results: the text is already in the output when the picture
    // fails. This is a case where a nonzero exit code comes with a filled output.
    EXPECT_EQ(l.code, kNichtLesbar);
    EXPECT_EQ(l.aus, QByteArray("Geschw.\tAnzahl\r\n<=25\t0\r\n<=50\t1\r\n<=75\t2\r\n<=100\t1\r\n"));
    EXPECT_TRUE(l.fehler.contains("cannot write")) << l.fehler.toStdString();
    EXPECT_FALSE(QFile::exists(ziel));
}

TEST_F(CliTest, GenerateSchreibtEineDateiDieDieAnderenBefehleLesen)
{
    const QString pfad = m_dir.filePath(QStringLiteral("gen.TVD"));
    const Lauf g = cli({QStringLiteral("generate"), pfad, QStringLiteral("--days"), QStringLiteral("3"),
                        QStringLiteral("--per-day"), QStringLiteral("200"), QStringLiteral("--bidirectional"),
                        QStringLiteral("--runs"), QStringLiteral("2"), QStringLiteral("--seed"), QStringLiteral("9"),
                        QStringLiteral("--start"), QStringLiteral("2025-06-02")});
    // Fatal, since the remaining checks read the generated file.
    ASSERT_EQ(g.code, kOk) << g.fehler.toStdString();

    const Lauf runs = cli({QStringLiteral("runs"), pfad, QStringLiteral("--locale"), QStringLiteral("de_DE")});
    ASSERT_EQ(runs.code, kOk);
    EXPECT_TRUE(runs.aus.startsWith("02.06.2025  00:00\t")) << runs.aus.toStdString();
    // A lower bound only; the test fixes the date and time of the first run but not how the
    // vehicles are spread over the runs.
    EXPECT_GE(runs.aus.count("\r\n"), 2);

    const Lauf tabelle = cli({QStringLiteral("table"), pfad, QStringLiteral("--direction"), QStringLiteral("+-")});
    ASSERT_EQ(tabelle.code, kOk);
    EXPECT_TRUE(tabelle.aus.startsWith("Datum\tZeit\tV1\tV2\tRtg.\t\r\n"));
    // At least one vehicle in the "-" direction must exist, which shows that --bidirectional had
    // an effect.
    EXPECT_TRUE(tabelle.aus.contains("\t-\t\r\n"));

    // The same seed writes the same bytes.
    const QString zweiter = m_dir.filePath(QStringLiteral("gen2.TVD"));
    cli({QStringLiteral("generate"), zweiter, QStringLiteral("--days"), QStringLiteral("3"), QStringLiteral("--per-day"),
         QStringLiteral("200"), QStringLiteral("--bidirectional"), QStringLiteral("--runs"), QStringLiteral("2"),
         QStringLiteral("--seed"), QStringLiteral("9"), QStringLiteral("--start"), QStringLiteral("2025-06-02")});
    // The arguments of both calls have to stay identical except for the path. The exit code of the
    // second call is not looked at; if it wrote no file, opening b fails here.
    QFile a(pfad), b(zweiter);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(CliTest, SummaryGiltDemGefiltertenDieDatenqualitaetDerGanzenDatei)
{
    // 08:20 … 08:23 with V1 50, 60, 70, 80; the filter keeps 60 and above.
    const QString f = vierFahrzeuge();
    const Lauf l = cli({QStringLiteral("summary"), f, QStringLiteral("--vmin"), QStringLiteral("60"),
                        QStringLiteral("--allowed"), QStringLiteral("65")});
    ASSERT_EQ(l.code, kOk) << l.fehler.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(l.aus).object();
    // Three vehicles pass the filter, with the mean 70. Two of them, 70 and 80, are above 65: 2 of
    // 3 is 66.7 after rounding to one decimal. A missing key would read as 0 and fail these checks
    // too.
    EXPECT_EQ(o.value(QStringLiteral("count")).toInt(), 3);
    EXPECT_EQ(o.value(QStringLiteral("vd")).toDouble(), 70.0);
    EXPECT_EQ(o.value(QStringLiteral("above_limit_share")).toDouble(), 66.7);
    const QJsonArray laeufe = o.value(QStringLiteral("quality")).toObject().value(QStringLiteral("runs")).toArray();
    ASSERT_EQ(laeufe.size(), 1);
    // The quality block ignores the filter and counts all four vehicles. Its start is that of the
    // run, 08:15, and not the time of the first vehicle at 08:20.
    EXPECT_EQ(laeufe[0].toObject().value(QStringLiteral("count")).toInt(), 4);
    EXPECT_EQ(laeufe[0].toObject().value(QStringLiteral("start")).toString(), QStringLiteral("2007-11-19T08:15"));
}

TEST_F(CliTest, SummaryLiestDieErlaubteGeschwindigkeitWieDasStatistikfeld)
{
    const QString f = vierFahrzeuge();
    // Takes locale and limit as typed, so that the cases below differ only in those two texts.
    const auto summary = [&f](const char *locale, const char *erlaubt) {
        return cli({QStringLiteral("summary"), f, QStringLiteral("--locale"), QLatin1String(locale),
                    QStringLiteral("--allowed"), QString::fromUtf8(erlaubt)});
    };
    // 62,5 reads as 62 and 64,5 as 64, halves to even: 70 and 80 are above both.
    const Lauf dezimal = summary("de_DE", "62,5");
    ASSERT_EQ(dezimal.code, kOk);
    // The whole JSON is compared: the rounded limit must be used throughout, with no trace of the
    // 62,5 that was typed.
    EXPECT_EQ(dezimal.aus, summary("de_DE", "62").aus);
    EXPECT_EQ(QJsonDocument::fromJson(dezimal.aus).object().value(QStringLiteral("allowed")).toInt(), 62);
    EXPECT_EQ(QJsonDocument::fromJson(dezimal.aus).object().value(QStringLiteral("above_limit_share")).toDouble(), 50.0);
    // 60,5 reads as 60 (even), so V1 60 is not above it; 61,5 reads as 62.
    EXPECT_EQ(QJsonDocument::fromJson(summary("de_DE", "60,5").aus).object().value(QStringLiteral("allowed")).toInt(), 60);
    // The two halves together pin the rounding mode: 60,5 going to 60 rules out rounding halves
    // up, and 61,5 going to 62 rules out cutting off the fraction.
    EXPECT_EQ(QJsonDocument::fromJson(summary("de_DE", "61,5").aus).object().value(QStringLiteral("allowed")).toInt(), 62);
    // A text that is no number in the locale is refused, not read as 0.
    const Lauf falsch = summary("en_US", "62,5");
    EXPECT_EQ(falsch.code, kFalscheBenutzung);
    EXPECT_TRUE(falsch.aus.isEmpty());
}

// COMMAND --help prints that command's usage, reads no file and names every
// option the command takes; the table holds every command, the transfers too.
TEST_F(CliTest, JederBefehlNenntSeineBenutzungUndAlleSeineOptionen)
{
    // The order counts, because the names are compared as a list with the program's command table.
    // A new command needs a row at the same position here. The phrase in aus has to occur both in
    // the command's own help and in the overall usage; filter says whether the help explains the
    // filter options.
    const struct {
        const char *befehl;
        const char *aus;  // a phrase of its own description
        bool filter;
    } faelle[] = {
        {"decode", "the decoded text", false},           {"runs", "the measurement runs", false},
        {"stats", "the statistics panel", true},         {"table", "export of filtered records", true},
        {"diagram", "the data grid of diagram N", true}, {"report", "the daily speed report", true},
        {"summary", "one JSON object", true},            {"site-report", "the site report as PDF", true},
        {"workbook", "the workbook (.xlsx)", true},      {"compare", "before and after", true},
        {"generate", "generated traffic", false},        {"xmodem", "by XModem", false},
        {"bluetooth", "the Bluetooth window", false},    {"archive", "the site library", false},
    };
    // Taken from the program's own table, so a command that is added or removed there without a
    // change here fails the comparison.
    QStringList namen;
    for (const Befehl &b : befehle())
        namen.append(QLatin1String(b.name));
    QStringList erwartet;
    for (const auto &fall : faelle)
        erwartet.append(QLatin1String(fall.befehl));
    EXPECT_EQ(namen, erwartet);
    const QByteArray alle = cli({QStringLiteral("--help")}).aus;
    for (const auto &fall : faelle) {
        SCOPED_TRACE(fall.befehl);
        for (const char *hilfe : {"--help", "-h"}) {
            const Lauf l = cli({QLatin1String(fall.befehl), QLatin1String(hilfe)});
            EXPECT_EQ(l.code, kOk);
            EXPECT_TRUE(l.fehler.isEmpty()) << l.fehler.toStdString();
            EXPECT_TRUE(l.aus.startsWith(QByteArray("Usage: tvd-cli ") + fall.befehl + ' ')) << l.aus.toStdString();
            EXPECT_TRUE(l.aus.contains(fall.aus)) << l.aus.toStdString();
            // Checked in both directions: a command without filter options must not show the
            // filter section.
            EXPECT_EQ(l.aus.contains("FILTER (any of them"), fall.filter);
            EXPECT_TRUE(l.aus.contains("Exit status:"));
            // The options come from the command's own table entry, so a newly added option is
            // covered without touching this test. A name that is not found is skipped here; the
            // comparison of the name lists has already reported it.
            if (const Befehl *b = befehlNamens(QLatin1String(fall.befehl))) {
                for (const Option &o : b->optionen)
                    EXPECT_TRUE(l.aus.contains(o.name)) << o.name;
            }
        }
        // The overall usage lists it with the same description.
        EXPECT_TRUE(alle.contains(QByteArray("\n  ") + fall.befehl + ' '));
        EXPECT_TRUE(alle.contains(fall.aus));
    }
}

TEST_F(CliTest, VersionIstDieDesProjekts)
{
    const Lauf l = cli({QStringLiteral("--version")});
    EXPECT_EQ(l.code, kOk);
    // The macro has to expand to a string literal, as it is joined with its neighbours at compile
    // time.
    EXPECT_EQ(l.aus, QByteArray("tvd-cli " TVD_PROJEKTVERSION "\n"));
    // The comparison above would accept whatever the macro holds; the pattern also demands three
    // numbers separated by dots, without a suffix.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^tvd-cli [0-9]+\\.[0-9]+\\.[0-9]+\n$")).match(QString::fromUtf8(l.aus)).hasMatch());
    EXPECT_TRUE(l.fehler.isEmpty());
}

}  // namespace

int main(int argc, char **argv)
{
    // The translator needs an application object.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // The application object lives in main until the tests have finished. It has to stay a
    // QCoreApplication, because the test for picture output relies on there being no graphical
    // application.
    return RUN_ALL_TESTS();
}
