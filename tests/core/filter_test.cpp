/*
 * Checks how filtern narrows a Datentabelle by period, time of day, weekday, V1 and direction, and
 * what state the table is in afterwards. The parameterised suites share one path: records go into
 * a table, allesBehalten supplies a filter wide enough not to interfere, the case overrides the
 * fields under test, and the rows left after filtern are compared in order. filtern changes the
 * table in place, so a second call works on what the first one left, and Neu_laden goes back to
 * the decoded records. A value that cannot be read must leave the table as it was and name its
 * field. The remaining tests cover the reading of times, the texts shown to the user, reloading
 * and empty tables.
 */
#include "filter.h"

#include "datentabelle.h"
#include "kalender.h"
#include "regional.h"
#include "statistik.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

#include <functional>

namespace tvd {
namespace {

using test::deutsch;
using test::englisch;
using test::minute;
using test::tabelleAus;
using test::tabelleAusDatei;
using test::tag;
using test::zeilenTexte;

// Filter values that keep every record of these days: the defaults with a
// period that covers them.
FilterWerte allesBehalten(int32_t erster, int32_t letzter)
{
    // Fields other than the period keep their defaults, and the default upper speed is 254. A
    // record with V1 255 is therefore still removed unless the test raises vmax.
    FilterWerte w = Einstellungen_Init();
    w.startdatum = alsQDate(erster);
    w.startzeit = QStringLiteral("00:00");
    w.enddatum = alsQDate(letzter);
    // Records carry whole minutes and the end is inclusive, so 23:59 takes in the last minute of
    // the day.
    w.endzeit = QStringLiteral("23:59");
    return w;
}

// One shared day for tests in which the date must not decide anything; their records differ by
// minute, which also fixes their order after sorting.
const int32_t kTag = tag(2007, 11, 21);

// ---- time window ----------------------------------------------------------

struct ZeitFall {
    // Both bounds are inclusive. When von is later than bis the window runs across midnight
    // instead of being empty.
    const char *von;
    const char *bis;
    QStringList bleiben;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// struct. Without it a failing case would be listed as raw bytes.
void PrintTo(const ZeitFall &f, std::ostream *os)
{
    *os << f.von << " .. " << f.bis;
}

class Zeitfenster : public ::testing::TestWithParam<ZeitFall>
{
};

TEST_P(Zeitfenster, BehaeltNurZeitenImFenster)
{
    const ZeitFall &f = GetParam();
    std::vector<Datensatz> datensaetze;
    // The minutes sit on the bounds used by the cases and on both ends of the day, so an exclusive
    // comparison or a wrong wrap at midnight changes the list.
    for (const int m : {minute(0, 0), minute(5, 0), minute(6, 0), minute(12, 0), minute(22, 0), minute(23, 30),
                        minute(23, 59)})
        datensaetze.push_back(Datensatz::plus(kTag, m, 50, 45));
    Datentabelle t = tabelleAus(datensaetze);
    FilterWerte w = allesBehalten(kTag, kTag);
    w.zeitVon = QLatin1String(f.von);
    w.zeitBis = QLatin1String(f.bis);
    const FilterErgebnis e = filtern(t, w, deutsch());
    ASSERT_FALSE(e.ungueltig);
    QStringList zeiten;
    // Cell rows count from 1 up to and including anzahl(), and column 1 holds the time as text.
    for (int z = 1; z <= t.anzahl(); ++z)
        zeiten << t.zelle(z, 1);
    EXPECT_EQ(zeiten, f.bleiben);
}

// Bounds are compared to the second while a record counts as the start of its minute. 06:00 is
// 21600 s and falls before 06:00:30 at 21630 s, and 22:00 at 79200 s falls after 21:59:59 at 79199
// s. Equal bounds keep that single minute and do not wrap, whereas 23:59 to 00:00 wraps and keeps
// just the two minutes around midnight.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zeitfenster,
    ::testing::Values(ZeitFall{"22:00", "06:00", {"00:00", "05:00", "06:00", "22:00", "23:30", "23:59"}},
                      ZeitFall{"06:00", "22:00", {"06:00", "12:00", "22:00"}},
                      ZeitFall{"6:00", "22:00", {"06:00", "12:00", "22:00"}},
                      ZeitFall{"06:00:30", "22:00", {"12:00", "22:00"}},
                      ZeitFall{"06:00", "21:59:59", {"06:00", "12:00"}},
                      ZeitFall{"00:00", "23:59", {"00:00", "05:00", "06:00", "12:00", "22:00", "23:30", "23:59"}},
                      ZeitFall{"12:00", "12:00", {"12:00"}},
                      ZeitFall{"23:59", "00:00", {"00:00", "23:59"}}));

// ---- weekdays ---------------------------------------------------------------

struct TagFall {
    // Both ends are included, and a start after the end wraps over Sunday: 5 to 1 means Friday,
    // Saturday, Sunday and Monday.
    int starttag;
    int endtag;
    std::vector<int> bleiben;  // Qt's day of week, 1 Monday .. 7 Sunday
};

void PrintTo(const TagFall &f, std::ostream *os)
{
    *os << f.starttag << " .. " << f.endtag;
}

class Wochentage : public ::testing::TestWithParam<TagFall>
{
};

TEST_P(Wochentage, BehaeltNurTageImBereich)
{
    const TagFall &f = GetParam();
    // Nine days starting on a Thursday, each weekday at least once.
    const QDate erster(2026, 12, 10);
    // Nine days from a Thursday end on the Friday of the next week, so Thursday and Friday occur
    // twice. A filter that kept only the first match of a weekday would show up here.
    std::vector<Datensatz> datensaetze;
    for (int i = 0; i < 9; ++i)
        datensaetze.push_back(Datensatz::plus(ausQDate(erster.addDays(i)), minute(12, 0), 50, 45));
    Datentabelle t = tabelleAus(datensaetze);
    // The period is taken from the first and last record, so the weekday is the only thing that
    // can remove a row.
    FilterWerte w = allesBehalten(datensaetze.front().tag, datensaetze.back().tag);
    w.starttag = f.starttag;
    w.endtag = f.endtag;
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);

    // The expected list follows the records and not the order of bleiben, with repeats. For 5 to 1
    // the days run 4 5 6 7 1 2 3 4 5, which leaves 5 6 7 1 5.
    std::vector<int> erwartet;
    for (int i = 0; i < 9; ++i) {
        const int wt = erster.addDays(i).dayOfWeek();
        if (std::find(f.bleiben.begin(), f.bleiben.end(), wt) != f.bleiben.end())
            erwartet.push_back(wt);
    }
    std::vector<int> geblieben;
    for (const Datensatz &d : t.zeilen())
        geblieben.push_back(alsQDate(d.tag).dayOfWeek());
    EXPECT_EQ(geblieben, erwartet);
}

// 7 to 6 wraps round the whole week, while equal days such as 1 to 1 select that one weekday and
// not a full turn.
INSTANTIATE_TEST_SUITE_P(Faelle, Wochentage,
                         ::testing::Values(TagFall{5, 1, {5, 6, 7, 1}}, TagFall{2, 4, {2, 3, 4}}, TagFall{3, 3, {3}},
                                           TagFall{7, 1, {7, 1}}, TagFall{1, 7, {1, 2, 3, 4, 5, 6, 7}},
                                           TagFall{7, 6, {1, 2, 3, 4, 5, 6, 7}}, TagFall{1, 1, {1}}));

// ---- speed ------------------------------------------------------------------

struct GeschwindigkeitFall {
    // Selects the locale passed to filtern, which decides whether a comma or a point is the
    // decimal sign in vmin and vmax.
    bool deutschesFormat;
    const char *vmin;
    const char *vmax;
    QStringList bleiben;  // V1 of the rows left
};

void PrintTo(const GeschwindigkeitFall &f, std::ostream *os)
{
    *os << (f.deutschesFormat ? "de_DE " : "en_US ") << f.vmin << " .. " << f.vmax;
}

class Geschwindigkeit : public ::testing::TestWithParam<GeschwindigkeitFall>
{
};

TEST_P(Geschwindigkeit, PrueftNurV1)
{
    const GeschwindigkeitFall &f = GetParam();
    // V2 is chosen to contradict V1: it must play no part.
    Datentabelle t = tabelleAus({Datensatz::plus(kTag, 1, 0, 40), Datensatz::plus(kTag, 2, 29, 40),
                                 Datensatz::plus(kTag, 3, 30, 100), Datensatz::plus(kTag, 4, 50, 0),
                                 Datensatz::plus(kTag, 5, 51, 40), Datensatz::plus(kTag, 6, 254, 40),
                                 Datensatz::plus(kTag, 7, 255, 40)});
    FilterWerte w = allesBehalten(kTag, kTag);
    w.vmin = QLatin1String(f.vmin);
    w.vmax = QLatin1String(f.vmax);
    ASSERT_FALSE(filtern(t, w, f.deutschesFormat ? deutsch() : englisch()).ungueltig);
    // Column 2 is V1. The minutes rise with V1 in the test data, so the rows left are also in
    // rising order of speed.
    QStringList v1;
    for (int z = 1; z <= t.anzahl(); ++z)
        v1 << t.zelle(z, 2);
    EXPECT_EQ(v1, f.bleiben);
}

// The case 29,5 to 50,5 pins the rounding of halves. Rounding up would give an upper bound of 51
// and keep the 51; rounding down would give a lower bound of 29 and keep the 29. The bounds may
// lie far outside real speeds, from -32768 to 32767, and surrounding blanks or a plus sign are
// accepted. Only a vmax of 255 or more lets V1 255 through.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Geschwindigkeit,
    ::testing::Values(GeschwindigkeitFall{true, "30", "50", {"30", "50"}},
                      GeschwindigkeitFall{true, "0", "254", {"0", "29", "30", "50", "51", "254"}},
                      GeschwindigkeitFall{true, "-10", "29", {"0", "29"}},
                      GeschwindigkeitFall{true, "-32768", "32767", {"0", "29", "30", "50", "51", "254", "255"}},
                      GeschwindigkeitFall{true, "29,5", "50,5", {"30", "50"}},   // 30 and 50, halves to even
                      GeschwindigkeitFall{true, "28,5", "51,5", {"29", "30", "50", "51"}},  // 28 and 52
                      GeschwindigkeitFall{false, "29.5", "50.5", {"30", "50"}},
                      GeschwindigkeitFall{true, " 30 ", "+50", {"30", "50"}},
                      GeschwindigkeitFall{true, "50", "50", {"50"}}));

// ---- unreadable values --------------------------------------------------------

struct UngueltigFall {
    const char *warum;
    Filterfehler fehler;  // the field named
    // Spoils one field of a filter that is otherwise readable, so the error reported can be traced
    // to that field.
    std::function<void(FilterWerte &)> aendern;
    // Defaults to German so that a case names the format only when it needs the English one.
    bool deutschesFormat = true;
};

void PrintTo(const UngueltigFall &f, std::ostream *os)
{
    *os << f.warum;
}

class UngueltigeWerte : public ::testing::TestWithParam<UngueltigFall>
{
};

TEST_P(UngueltigeWerte, EntfernenNichts)
{
    const UngueltigFall &f = GetParam();
    // Out of date-and-time order on purpose: an invalid filter must not even sort.
    Datentabelle t = tabelleAus({Datensatz::plus(kTag, 20, 60, 45), Datensatz::plus(kTag, 10, 255, 45),
                                 Datensatz::minus(kTag, 30, 40)},
                                true);
    // Taken before filtern, because the comparison at the end has to notice changed order as well
    // as missing rows.
    const QStringList vorher = zeilenTexte(t);
    FilterWerte w = allesBehalten(kTag, kTag);
    w.richtung = QStringLiteral("x");  // would remove every row
    w.vmax = QStringLiteral("50");     // would remove two rows
    // Has to run after the two assignments above. Some cases overwrite the vmax of 50, and the
    // case with vmin 60 is an error only because that 50 is already in place.
    f.aendern(w);
    const FilterErgebnis e = filtern(t, w, f.deutschesFormat ? deutsch() : englisch());
    EXPECT_TRUE(e.ungueltig);
    EXPECT_EQ(e.fehler, f.fehler);
    // The message is built from the error code together with the values, since it can quote the
    // text the user typed.
    EXPECT_FALSE(filterfehlerText(e.fehler, w).isEmpty());
    EXPECT_EQ(zeilenTexte(t), vorher);
}

// The cases sit just past what is accepted. 32767,5 rounds to 32768 and so leaves the range even
// though its whole part fits. In the German format the point in 1.000 is not taken as a thousands
// separator but refused, and 50,0 is refused in the English format. Hours end at 23, and an empty
// speed or time is an error, not a missing limit.
INSTANTIATE_TEST_SUITE_P(
    Faelle, UngueltigeWerte,
    ::testing::Values(UngueltigFall{"vmin abc", Filterfehler::Vmin, [](FilterWerte &w) { w.vmin = QStringLiteral("abc"); }},
                      UngueltigFall{"vmax empty", Filterfehler::Vmax, [](FilterWerte &w) { w.vmax.clear(); }},
                      UngueltigFall{"vmax 32768", Filterfehler::Vmax, [](FilterWerte &w) { w.vmax = QStringLiteral("32768"); }},
                      UngueltigFall{"vmax 32767,5", Filterfehler::Vmax, [](FilterWerte &w) { w.vmax = QStringLiteral("32767,5"); }},
                      UngueltigFall{"vmin -32769", Filterfehler::Vmin, [](FilterWerte &w) { w.vmin = QStringLiteral("-32769"); }},
                      UngueltigFall{"vmin 1.000", Filterfehler::Vmin, [](FilterWerte &w) { w.vmin = QStringLiteral("1.000"); }},
                      UngueltigFall{"vmax 50,0 in en_US", Filterfehler::Vmax, [](FilterWerte &w) { w.vmax = QStringLiteral("50,0"); }, false},
                      UngueltigFall{"Zeit_von 24:00", Filterfehler::ZeitVon, [](FilterWerte &w) { w.zeitVon = QStringLiteral("24:00"); }},
                      UngueltigFall{"Zeit_bis abc", Filterfehler::ZeitBis, [](FilterWerte &w) { w.zeitBis = QStringLiteral("abc"); }},
                      UngueltigFall{"Startzeit empty", Filterfehler::Startzeit, [](FilterWerte &w) { w.startzeit.clear(); }},
                      UngueltigFall{"Endzeit 24", Filterfehler::Endzeit, [](FilterWerte &w) { w.endzeit = QStringLiteral("24"); }},
                      UngueltigFall{"vmin over vmax", Filterfehler::VminUeberVmax,
                                    [](FilterWerte &w) { w.vmin = QStringLiteral("60"); }},
                      UngueltigFall{"Startdatum missing", Filterfehler::Datum, [](FilterWerte &w) { w.startdatum = QDate(); }}));

// ---- period -----------------------------------------------------------------

// A time of the filter controls may be a bare hour, as a user types it.
TEST(Filter, ZeitAuchAlsBlosseStunde)
{
    // Results are seconds since midnight, so 07:30 gives 7 * 3600 + 30 * 60 = 27000. Blanks around
    // the text are ignored. A bare hour may have one or two digits, but minutes after a colon need
    // two, which is why 7:5 has no value. Unreadable text gives nullopt, which keeps it apart from
    // a valid 0 for midnight.
    const std::pair<const char *, std::optional<int>> faelle[] = {
        {"7", 7 * 3600}, {"07", 7 * 3600}, {" 23 ", 23 * 3600}, {"0", 0},          {"07:30", 7 * 3600 + 30 * 60},
        {"24", std::nullopt}, {"123", std::nullopt}, {"7:5", std::nullopt}, {"", std::nullopt}, {"x", std::nullopt}};
    for (const auto &[text, sekunden] : faelle)
        EXPECT_EQ(filterzeitLesen(QString::fromLatin1(text)), sekunden) << '"' << text << '"';
    // The whole sentence is compared because it must repeat the rejected text and show the
    // expected form.
    EXPECT_EQ(filterfehlerText(Filterfehler::ZeitVon, [] {
                  FilterWerte w = Einstellungen_Init();
                  w.zeitVon = QStringLiteral("7:5");
                  return w;
              }()),
              QStringLiteral("Uhrzeit von „7:5“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30."));
}

// What the window shows of the table's filter: nothing beyond the period
// where a part keeps its default, and each filter in the order it ran.
TEST(Filter, BeschreibungNenntNurWasFiltert)
{
    FilterWerte zeitraum = Einstellungen_Init();
    zeitraum.startdatum = QDate(2026, 9, 7);
    zeitraum.startzeit = QStringLiteral("00:00");
    zeitraum.enddatum = QDate(2026, 9, 13);
    zeitraum.endzeit = QStringLiteral("23:59");
    // Copied from the plain period so that the two descriptions differ only by the parts set
    // below.
    FilterWerte alles = zeitraum;
    alles.zeitVon = QStringLiteral("07:00");
    alles.zeitBis = QStringLiteral("09:00");
    alles.starttag = 1;
    alles.endtag = 5;
    // Only vmin leaves its default here, yet the text must name both speeds, so the untouched 254
    // appears as the upper bound.
    alles.vmin = QStringLiteral("60");
    alles.richtung = QStringLiteral("+");
    FilterWerte richtung = zeitraum;
    richtung.richtung = QStringLiteral("-");
    const QString nurZeitraum = QStringLiteral("Zeitraum 07.09.2026 00:00 bis 13.09.2026 23:59");
    // Each case holds the filters in the order they were applied. An empty list stands for a table
    // that has not been filtered.
    const struct {
        std::vector<FilterWerte> filter;
        QString text;
    } faelle[] = {
        {{}, QStringLiteral("Alle Datensätze der Datei, ohne Filter")},
        {{zeitraum}, QStringLiteral("Gefiltert: ") + nurZeitraum},
        {{alles},
         QStringLiteral("Gefiltert: ") + nurZeitraum
             + QStringLiteral("; Uhrzeit 07:00 bis 09:00; Montag bis Freitag; V1 60 bis 254; Richtung +")},
        {{zeitraum, richtung}, QStringLiteral("Gefiltert: ") + nurZeitraum + QStringLiteral(", danach ") + nurZeitraum
                                   + QStringLiteral("; Richtung -")},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(filterbeschreibung(f.filter, deutsch()), f.text);
}

// V1 numbers the records 1 to 9, so the result names the rows directly. Record 5 at 07:00 is
// earlier than the 08:00 start time and record 6 at 23:59 later than the 17:00 end time, but both
// lie on days in between and stay. On the outer days the times count to the minute: 07:59 and
// 17:01 go, 08:00 and 17:00 stay. Records 1 and 9 are outside by date.
TEST(Filter, ZeitraumVergleichtZeitenNurAmStartUndEndtag)
{
    const int32_t start = tag(2007, 11, 19);
    const int32_t ende = tag(2007, 11, 25);
    Datentabelle t = tabelleAus({Datensatz::plus(start - 1, minute(23, 59), 1, 1), Datensatz::plus(start, minute(7, 59), 2, 2),
                                 Datensatz::plus(start, minute(8, 0), 3, 3), Datensatz::plus(start + 1, minute(0, 0), 4, 4),
                                 Datensatz::plus(start + 1, minute(7, 0), 5, 5), Datensatz::plus(ende - 1, minute(23, 59), 6, 6),
                                 Datensatz::plus(ende, minute(17, 0), 7, 7), Datensatz::plus(ende, minute(17, 1), 8, 8),
                                 Datensatz::plus(ende + 1, minute(0, 0), 9, 9)});
    FilterWerte w = Einstellungen_Init();
    w.startdatum = alsQDate(start);
    w.startzeit = QStringLiteral("08:00");
    w.enddatum = alsQDate(ende);
    w.endzeit = QStringLiteral("17:00");
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    QStringList v1;
    for (int z = 1; z <= t.anzahl(); ++z)
        v1 << t.zelle(z, 2);
    EXPECT_EQ(v1, QStringList({"3", "4", "5", "6", "7"}));

    // Start and end on one day.
    Datentabelle einTag = tabelleAus({Datensatz::plus(start, minute(7, 59), 1, 1), Datensatz::plus(start, minute(8, 0), 2, 2),
                                      Datensatz::plus(start, minute(12, 0), 3, 3), Datensatz::plus(start, minute(12, 1), 4, 4)});
    // The start date and 08:00 are still set from above. With both dates equal, the two times have
    // to bound the same day together.
    w.enddatum = alsQDate(start);
    w.endzeit = QStringLiteral("12:00");
    ASSERT_FALSE(filtern(einTag, w, deutsch()).ungueltig);
    EXPECT_EQ(zeilenTexte(einTag), QStringList({"2007-11-19 08:00 2 2", "2007-11-19 12:00 3 3"}));
}

// ---- direction ----------------------------------------------------------------

struct RichtungFall {
    // Compared as exact text: a blank or a swapped order makes it a different value.
    const char *richtung;
    QStringList bleiben;
};

void PrintTo(const RichtungFall &f, std::ostream *os)
{
    *os << '"' << f.richtung << '"';
}

class Richtung : public ::testing::TestWithParam<RichtungFall>
{
};

TEST_P(Richtung, BehaeltNurDieGewaehlteRichtung)
{
    const RichtungFall &f = GetParam();
    // The final true makes the table bidirectional, which adds a fifth column for the direction. A
    // minus record has a single speed, so its V2 is empty and the row text shows two blanks before
    // the sign.
    Datentabelle t = tabelleAus({Datensatz::plus(kTag, 1, 50, 45), Datensatz::minus(kTag, 2, 44),
                                 Datensatz::plus(kTag, 3, 51, 46), Datensatz::minus(kTag, 4, 43)},
                                true);
    FilterWerte w = allesBehalten(kTag, kTag);
    w.richtung = QLatin1String(f.richtung);
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    EXPECT_EQ(zeilenTexte(t), f.bleiben);
    // The number of columns belongs to the kind of table and not to its rows, so it must hold even
    // when no record is left.
    EXPECT_EQ(t.spaltenanzahl(), 5);
    // An empty result still has one visible row, and it is blank. Code that counts
    // sichtbareZeilen() therefore sees 1 where anzahl() gives 0.
    if (f.bleiben.isEmpty()) {
        EXPECT_EQ(t.sichtbareZeilen(), 1);
        EXPECT_TRUE(t.zelle(1, 0).isEmpty());
    }
}

// Any text other than the three known ones matches no record. Unlike an unreadable speed or time
// this is not an error: filtern runs and the table ends up empty.
INSTANTIATE_TEST_SUITE_P(
    Faelle, Richtung,
    ::testing::Values(RichtungFall{"+", {"2007-11-21 00:01 50 45 +", "2007-11-21 00:03 51 46 +"}},
                      RichtungFall{"-", {"2007-11-21 00:02 44  -", "2007-11-21 00:04 43  -"}},
                      RichtungFall{"+-", {"2007-11-21 00:01 50 45 +", "2007-11-21 00:02 44  -",
                                          "2007-11-21 00:03 51 46 +", "2007-11-21 00:04 43  -"}},
                      RichtungFall{"x", {}}, RichtungFall{"", {}}, RichtungFall{"-+", {}}, RichtungFall{" +", {}},
                      RichtungFall{"+ ", {}}));

TEST(Filter, RichtungZaehltNurBeiBidirektionalerTabelle)
{
    // Built without the bidirectional flag, so the table has no direction to compare and the minus
    // filter must not remove these plus records.
    Datentabelle t = tabelleAus({Datensatz::plus(kTag, 1, 50, 45), Datensatz::plus(kTag, 2, 51, 46)});
    FilterWerte w = allesBehalten(kTag, kTag);
    w.richtung = QStringLiteral("-");
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    EXPECT_EQ(t.anzahl(), 2);
}

// ---- whole runs ---------------------------------------------------------------

TEST(Filter, VorgabenEntfernenNurV1Von255)
{
    // A bidirectional file over a whole week, at the first and last minute of
    // the day, with the smallest and largest speeds.
    std::vector<Datensatz> datensaetze;
    // Three records a day give 21 in all. The minus record at noon has V1 255 and goes on each
    // day, which leaves 14. The plus record at 00:00 has its 255 in V2 and must stay.
    for (int i = 0; i < 7; ++i) {
        datensaetze.push_back(Datensatz::plus(kTag + i, minute(0, 0), 0, 255));
        datensaetze.push_back(Datensatz::minus(kTag + i, minute(12, 0), 255));
        datensaetze.push_back(Datensatz::plus(kTag + i, minute(23, 59), 254, 0));
    }
    Datentabelle t = tabelleAus(datensaetze, true);
    // The period comes from the table itself, so this covers the step from the loaded rows to the
    // filter defaults as well as the filtering.
    const FilterWerte w = filterwerteFuer(zeitraumDerTabelle(t));
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    // The records were added in order of date and time, so sorting cannot move them and the
    // expected list needs no sorting of its own.
    std::vector<Datensatz> erwartet;
    for (const Datensatz &d : datensaetze) {
        if (d.v1 != 255)
            erwartet.push_back(d);
    }
    EXPECT_EQ(t.zeilen(), erwartet);
}

TEST(Filter, ErgebnisInDatumZeitOrdnungUndDekodierterTextBleibt)
{
    // File order is not chronological when the device clock was set back.
    const QByteArray datei = test::tvdDatei({{255, 0x5B, 7, 8, 0}, {0, 1, 50, 45, 0}, {0, 2, 60, 55, 127},
                                             {254, 0x5B, 7, 8, 0}, {0, 1, 70, 65, 0}, {0, 2, 255, 65, 0}});
    Datentabelle t = tabelleAusDatei(datei);
    // Kept for comparison: filtering may change the rows but not the decoded text, which Neu_laden
    // needs to restore them.
    const QByteArray text = t.dekodierterText();
    FilterWerte w = allesBehalten(tag(2007, 11, 5), tag(2007, 11, 21));
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    // The row of 5 November comes first although the file has it after those of 21 November, so
    // filtern sorts as well as removes.
    EXPECT_EQ(zeilenTexte(t), QStringList({"2007-11-05 08:01 70 65 +", "2007-11-21 08:01 50 45 +",
                                           "2007-11-21 08:02 60  -"}));
    EXPECT_TRUE(t.istBidirektional());
    EXPECT_EQ(t.dekodierterText(), text);

    // A second filter narrows further.
    w.vmin = QStringLiteral("60");
    // Runs on the three rows still in the table, not on the file; only the row with V1 50 falls
    // below the new lower bound.
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    EXPECT_EQ(zeilenTexte(t), QStringList({"2007-11-05 08:01 70 65 +", "2007-11-21 08:02 60  -"}));

    // Reload brings back every record in file order, the period from the first
    // and last row as the file has them.
    const std::optional<Zeitraum> z = Neu_laden(t);
    ASSERT_TRUE(z.has_value());
    // The expected rows are unpacked from the file bytes again, so the check does not depend on
    // anything the table stored.
    EXPECT_EQ(t.zeilen(), entpacken(datei).datensaetze);
    EXPECT_TRUE(t.istBidirektional());
    // The start is later than the end here because the period copies the first and last row
    // instead of looking for the earliest and latest. The last row, at 08:02 on 5 November, is one
    // the filter had removed, so its return shows that the reload is complete.
    EXPECT_EQ(z->startdatum, QDate(2007, 11, 21));
    EXPECT_EQ(z->startzeit, QStringLiteral("08:01"));
    EXPECT_EQ(z->enddatum, QDate(2007, 11, 5));
    EXPECT_EQ(z->endzeit, QStringLiteral("08:02"));

    // Filtering again after the reload gives the same rows and leaves the
    // decoded records alone.
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    // w still carries vmin 60, so one pass over the reloaded rows must give what the two passes
    // before gave together.
    EXPECT_EQ(zeilenTexte(t), QStringList({"2007-11-05 08:01 70 65 +", "2007-11-21 08:02 60  -"}));
    EXPECT_EQ(t.dekodierterText(), text);
    ASSERT_TRUE(Neu_laden(t).has_value());
    EXPECT_EQ(t.zeilen(), entpacken(datei).datensaetze);
}

TEST(Filter, AllesEntferntGibtLeereTabelleUndNullStatistik)
{
    Datentabelle t = tabelleAus({Datensatz::plus(kTag, 1, 50, 45), Datensatz::plus(kTag, 2, 60, 55)});
    FilterWerte w = allesBehalten(kTag, kTag);
    w.vmin = QStringLiteral("100");
    ASSERT_FALSE(filtern(t, w, deutsch()).ungueltig);
    // All records are gone, but the table keeps its four columns and one blank visible row, as in
    // the direction test.
    EXPECT_EQ(t.anzahl(), 0);
    EXPECT_EQ(t.sichtbareZeilen(), 1);
    EXPECT_EQ(t.spaltenanzahl(), 4);
    EXPECT_TRUE(t.zelle(1, 0).isEmpty());

    // The callback sets the flag and also answers true. With no records to evaluate, Statistik
    // must fill its labels without calling it.
    bool gefragt = false;
    const StatistikErgebnis s = Statistik(t, 85, QStringLiteral("250"), deutsch(), [&] { return gefragt = true; });
    EXPECT_FALSE(gefragt);
    for (const auto &label : {s.anzdFzge, s.vd, s.v85, s.vmax, s.vred, s.vuebertretung})
        EXPECT_EQ(label, QStringLiteral("0"));

    // Filtering the empty table does nothing, not even complain about values.
    w.vmin = QStringLiteral("abc");
    // The check for an empty table has to come before the values are read; otherwise the
    // unreadable vmin would be reported as an error.
    EXPECT_FALSE(filtern(t, w, deutsch()).ungueltig);
    EXPECT_EQ(t.sichtbareZeilen(), 1);
}

TEST(Filter, NeuLadenOhneDekodiertenTextTutNichts)
{
    // A table that was never loaded has no visible row at all, unlike one emptied by a filter or
    // by an invalid file, which shows one blank row.
    Datentabelle nie;
    EXPECT_FALSE(Neu_laden(nie).has_value());
    EXPECT_EQ(nie.sichtbareZeilen(), 0);

    // After an invalid file the decoded text is empty as well.
    Datentabelle ungueltig = tabelleAusDatei(QByteArray("\xFD\x3B\x07\x08\x0F\x00\x05\x39\x31\x00", 10));
    // nullopt tells the caller that there is no new period to take over. The failed reload also
    // leaves the blank row and the count of 0 in place.
    EXPECT_FALSE(Neu_laden(ungueltig).has_value());
    EXPECT_EQ(ungueltig.sichtbareZeilen(), 1);
    EXPECT_EQ(ungueltig.anzahl(), 0);
}

}  // namespace
}  // namespace tvd
