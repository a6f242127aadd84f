/*
 * Checks how the settings record is turned into text, parsed back, saved to disk and located in
 * one of two folders, and finally what counts as an existing file. Most text tests start from
 * vollerDatensatz, write it with einstellungenText, alter or extend the bytes, and compare what
 * einstellungenLesen returns. The disk tests work in temporary folders and look at leftovers as
 * well as at results. The fixture EinstellungenOrte adds a program folder and a user folder, so
 * that the path chosen for reading and the one chosen for writing can be checked against each
 * other. Some tests change process limits, mounts or permissions and undo that before they assert
 * on the outcome.
 */
#include "allgemein.h"
#include "einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/resource.h>

namespace tvd {

// Readable failures: gtest would otherwise dump the record as raw bytes.
void PrintTo(const Einstellungen &e, std::ostream *os)
{
    *os << einstellungenText(e).replace("\r\n", "|").toStdString();
}

namespace {

// Returns a marker text when the file can't be opened, so that a missing file never compares equal
// to an empty one.
QByteArray dateiInhalt(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Opening for writing empties an existing file or creates a new one. Empty content succeeds too,
// since 0 bytes written equals size 0; the tests use this to make empty files.
bool dateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// Every field away from its default, texts with blanks at their ends, umlauts
// and characters outside Latin-1, so that a reader which trims texts or a
// writer in the wrong character set is caught.
Einstellungen vollerDatensatz()
{
    Einstellungen e;
    e.sprache = QStringLiteral("CZ");
    e.einheit = QStringLiteral("mph");
    e.letzterOrdner = QStringLiteral("/home/jiří/Messungen Straße");
    // Titles and paths are numbered from 1 to 5, so an entry that lands in the wrong slot shows up
    // as a difference.
    for (int k = 0; k < 5; ++k) {
        e.zuletzt[k].titel = QStringLiteral("Messung %1.TVD").arg(k + 1);
        e.zuletzt[k].pfad = QStringLiteral("/daten/Brücke/Messung %1.TVD").arg(k + 1);
    }
    e.x = 90;
    e.diagrammtext = QStringLiteral(" Hauptstraße, Fahrtrichtung Süd, 30 mph Beschränkung ");
    e.d1schritte = QStringLiteral("00:30");
    e.d13d = true;
    // The blanks on both sides belong to the text and must come back, while number lines may be
    // trimmed.
    e.d2schritte = QStringLiteral(" 10 ");
    e.d23d = false;
    e.d3schritte = QStringLiteral("02:00");
    e.d33d = true;
    e.d43d = true;
    e.d4schritte = QStringLiteral("00:15");
    return e;
}

// The record a reader must produce from the first n lines of f's file: lines
// it saw come from f, the others keep their defaults.
Einstellungen ersteZeilen(const Einstellungen &f, int n)
{
    // Starts from the defaults and overwrites just the fields whose line number is at most n. This
    // restates the file's line order independently of the reader, so a change to the format must
    // be made here too.
    Einstellungen e;
    const auto nimm = [n](int zeile, auto &ziel, const auto &quelle) {
        if (zeile <= n)
            ziel = quelle;
    };
    nimm(1, e.sprache, f.sprache);
    nimm(2, e.einheit, f.einheit);
    nimm(3, e.letzterOrdner, f.letzterOrdner);
    for (int k = 0; k < 5; ++k) {
        nimm(4 + 2 * k, e.zuletzt[k].titel, f.zuletzt[k].titel);
        nimm(5 + 2 * k, e.zuletzt[k].pfad, f.zuletzt[k].pfad);
    }
    nimm(14, e.x, f.x);
    nimm(15, e.diagrammtext, f.diagrammtext);
    nimm(16, e.d1schritte, f.d1schritte);
    nimm(17, e.d13d, f.d13d);
    nimm(18, e.d2schritte, f.d2schritte);
    nimm(19, e.d23d, f.d23d);
    nimm(20, e.d3schritte, f.d3schritte);
    nimm(21, e.d33d, f.d33d);
    // In the file the step text of the fourth diagram stands before its flag, as with the other
    // three, although vollerDatensatz sets them the other way round.
    nimm(22, e.d4schritte, f.d4schritte);
    nimm(23, e.d43d, f.d43d);
    return e;
}

// The line end follows the last line as well, so a caller who wants a file with an unfinished last
// line has to cut it off.
QByteArray zeilenText(const QList<QByteArray> &zeilen, const QByteArray &ende = "\r\n")
{
    QByteArray text;
    for (const QByteArray &z : zeilen)
        text += z + ende;
    return text;
}

// Writing and then reading must give back an equal record. The records cover both ends of the
// 16-bit range of x, zero, and texts that are empty in between filled ones.
TEST(EinstellungenText, VolleDatensaetzeUeberlebenSchreibenUndLesen)
{
    Einstellungen kleinstes = vollerDatensatz();
    kleinstes.x = -32768;
    Einstellungen groesstes = vollerDatensatz();
    groesstes.x = 32767;
    Einstellungen nullProzent = vollerDatensatz();
    nullProzent.x = 0;
    nullProzent.d13d = nullProzent.d33d = nullProzent.d43d = false;
    // d23d is the one flag that is false in the full record. Here all four are reversed, so
    // between the two records each flag makes the trip once as true and once as false.
    nullProzent.d23d = true;
    // With the language alone set, the remaining lines are written from the defaults and must read
    // back as those same defaults.
    Einstellungen nurSprache;
    nurSprache.sprache = QStringLiteral("DE");
    Einstellungen lueckenhaft = vollerDatensatz();
    // An empty entry between filled ones must keep its two blank lines. If the writer skipped it,
    // entries 2 and 3 would move up and the lines after the list would be read as the wrong
    // fields.
    lueckenhaft.zuletzt[1] = {};
    lueckenhaft.zuletzt[4] = {};
    lueckenhaft.diagrammtext.clear();
    for (const Einstellungen &e : {vollerDatensatz(), kleinstes, groesstes, nullProzent, nurSprache, lueckenhaft}) {
        const std::optional<Einstellungen> gelesen = einstellungenLesen(einstellungenText(e));
        ASSERT_TRUE(gelesen.has_value());
        EXPECT_EQ(*gelesen, e);
    }
}

TEST(EinstellungenText, SchreibtGenauDieDreiundzwanzigZeilen)
{
    Einstellungen standard;
    standard.sprache = QStringLiteral("DE");
    // Five empty recent entries with two lines each. The default file adds up as 3 lines before
    // them, these 10, then x and the diagram text, then 8 diagram lines: 3 + 10 + 2 + 8 = 23.
    const QByteArray leer10 = QByteArray("\r\n").repeated(10);
    // Flags are written as a blank and a digit, while the step texts carry no added blank. That is
    // why \" 0\" and \"5\" differ in form.
    const QByteArray diagrammeStandard = "01:00\r\n 0\r\n5\r\n 0\r\n01:00\r\n 0\r\n01:00\r\n 0\r\n";

    Einstellungen negativ = standard;
    // A negative number puts its minus sign where a non-negative one has its leading blank: \"-3\"
    // against \" 85\".
    negativ.x = -3;
    negativ.d23d = negativ.d43d = true;
    negativ.letzterOrdner = QStringLiteral("C:\\Straße");
    negativ.zuletzt[2] = {QStringLiteral("a.TVD"), QStringLiteral("C:\\a.TVD")};

    struct Fall {
        Einstellungen e;
        QByteArray erwartet;
    };
    // The bytes are spelled out to pin the file to UTF-8, with ß as C3 9F. The literal is split
    // before the e because a hex escape takes in all hex digits that follow it.
    const Fall faelle[] = {
        {standard, "DE\r\nkm/h\r\n\r\n" + leer10 + " 85\r\n\r\n" + diagrammeStandard},
        {negativ, "DE\r\nkm/h\r\nC:\\Stra\xc3\x9f" "e\r\n\r\n\r\n\r\n\r\na.TVD\r\nC:\\a.TVD\r\n\r\n\r\n\r\n\r\n"
                  "-3\r\n\r\n01:00\r\n 0\r\n5\r\n 1\r\n01:00\r\n 0\r\n01:00\r\n 1\r\n"},
    };
    for (const Fall &f : faelle) {
        const QByteArray text = einstellungenText(f.e);
        EXPECT_EQ(text, f.erwartet);
        // 23 lines, each ended by CR LF and by no bare LF.
        EXPECT_EQ(text.count("\r\n"), 23);
        EXPECT_EQ(text.count('\n'), 23);
        EXPECT_TRUE(text.endsWith("\r\n"));
    }
}

// A number line may have blanks or a tab around its value. Whatever doesn't read as a whole leaves
// that one field at its default, and the other lines still count.
TEST(EinstellungenLesen, ZahlenzeilenMitLeerzeichenOderUnlesbar)
{
    // Each case replaces one line of a file written from the defaults.
    Einstellungen basis;
    basis.sprache = QStringLiteral("DE");
    struct Fall {
        int zeile;
        QByteArray text;
        // An edit applied to the default record, so a case names just the field it changes;
        // unveraendert stands for a line that is ignored.
        std::function<void(Einstellungen &)> erwartet;
    };
    const auto x = [](int16_t wert) { return [wert](Einstellungen &e) { e.x = wert; }; };
    const auto unveraendert = [](Einstellungen &) {};
    const auto d13d = [](Einstellungen &e) { e.d13d = true; };
    const auto d43d = [](Einstellungen &e) { e.d43d = true; };
    // 32767 and -32768 are the last values a 16-bit field can hold, and one step beyond either end
    // keeps the default instead of wrapping or clamping. For the flags 1 alone means true; 2 and
    // -1 don't count as true.
    const Fall faelle[] = {
        {14, " 85 ", x(85)},
        {14, "90", x(90)},
        {14, "  90   ", x(90)},
        {14, " 90\t", x(90)},
        {14, "-5", x(-5)},
        {14, " -5 ", x(-5)},
        {14, "32767", x(32767)},
        {14, "-32768", x(-32768)},
        {14, "32768", unveraendert},
        {14, "-32769", unveraendert},
        {14, "", unveraendert},
        {14, "neunzig", unveraendert},
        {14, "9 0", unveraendert},
        {14, "90%", unveraendert},
        {14, "0x5A", unveraendert},
        {17, " 1", d13d},
        {17, "1", d13d},
        {17, " 1 ", d13d},
        {23, " 1", d43d},
        {23, "1 ", d43d},
        {17, " 0", unveraendert},
        {17, "2", unveraendert},
        {17, "-1", unveraendert},
        {17, "ja", unveraendert},
        {17, "", unveraendert},
        {23, "1x", unveraendert},
    };
    // Splitting at LF leaves the CR on each piece and yields a 24th, empty piece after the final
    // line end. That piece is removed, since joining the list again would turn it into an extra
    // line.
    QList<QByteArray> basisZeilen = einstellungenText(basis).split('\n');
    basisZeilen.removeLast();
    for (const Fall &f : faelle) {
        QList<QByteArray> zeilen = basisZeilen;
        // Case numbers count lines from 1 and the list from 0. The CR is put back because the
        // pieces are later joined with a bare LF.
        zeilen[f.zeile - 1] = f.text + "\r";
        Einstellungen erwartet = basis;
        f.erwartet(erwartet);
        const std::optional<Einstellungen> gelesen = einstellungenLesen(zeilenText(zeilen, "\n"));
        ASSERT_TRUE(gelesen.has_value()) << f.text.toStdString();
        EXPECT_EQ(*gelesen, erwartet) << "line " << f.zeile << ": '" << f.text.toStdString() << "'";
    }
}

TEST(EinstellungenLesen, EnglischeDateiMitZweiLetztenDateien)
{
    // All 23 lines are written out by hand, so this test doesn't depend on the writer: a mistake
    // shared by writer and reader would pass a round trip but not this.
    const QList<QByteArray> zeilen = {
        "EN", "mph", "/home/anna/TVD",
        "Main Street.TVD", "/home/anna/TVD/Main Street.TVD",
        "School.TVD", "/home/anna/TVD/School.TVD",
        "", "", "", "", "", "",
        " 90", "Main Street, northbound, 30 mph limit",
        "00:30", " 1", "10", " 0", "01:00", " 0", "02:00", " 1",
    };
    // Windows line ends, bare LF and a last line without its end read alike.
    QByteArray ohneLetztesEnde = zeilenText(zeilen);
    // Takes away the CR LF after the last flag. That flag is expected to be true, so a reader that
    // loses an unfinished last line fails here.
    ohneLetztesEnde.chop(2);
    for (const QByteArray &inhalt : {zeilenText(zeilen), zeilenText(zeilen, "\n"), ohneLetztesEnde}) {
        const std::optional<Einstellungen> e = einstellungenLesen(inhalt);
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->sprache, QStringLiteral("EN"));
        EXPECT_EQ(e->einheit, QStringLiteral("mph"));
        EXPECT_EQ(e->letzterOrdner, QStringLiteral("/home/anna/TVD"));
        // The extra parentheses keep the macro from taking the comma inside the braces as a
        // separator between its arguments.
        EXPECT_EQ(e->zuletzt[0], (ZuletztEintrag{QStringLiteral("Main Street.TVD"), QStringLiteral("/home/anna/TVD/Main Street.TVD")}));
        EXPECT_EQ(e->zuletzt[1], (ZuletztEintrag{QStringLiteral("School.TVD"), QStringLiteral("/home/anna/TVD/School.TVD")}));
        // The six empty lines must read as three empty entries, not be skipped; otherwise \" 90\"
        // would become a title.
        for (int k = 2; k < 5; ++k)
            EXPECT_TRUE(e->zuletzt[k].titel.isEmpty() && e->zuletzt[k].pfad.isEmpty()) << k;
        EXPECT_EQ(e->x, 90);
        EXPECT_EQ(e->diagrammtext, QStringLiteral("Main Street, northbound, 30 mph limit"));
        EXPECT_EQ(e->d1schritte, QStringLiteral("00:30"));
        EXPECT_TRUE(e->d13d);
        EXPECT_EQ(e->d2schritte, QStringLiteral("10"));
        EXPECT_FALSE(e->d23d);
        EXPECT_EQ(e->d3schritte, QStringLiteral("01:00"));
        EXPECT_FALSE(e->d33d);
        EXPECT_EQ(e->d4schritte, QStringLiteral("02:00"));
        EXPECT_TRUE(e->d43d);
    }
}

TEST(EinstellungenLesen, OhneSpracheFragtDerStartUndDerRestBleibt)
{
    // A file with nothing but blank lines gives no record at all, which differs from the cases
    // below, where a record comes back without a usable language.
    for (const QByteArray &inhalt : {QByteArray(), QByteArray("\r\n"), QByteArray("\n"), QByteArray(" \r\n\r\n")})
        EXPECT_FALSE(einstellungenLesen(inhalt).has_value()) << inhalt.toStdString();

    // A blank or unknown language is asked for at the start; the recent files
    // and the unit must survive it, or OK would write them away.
    const QByteArray rest = zeilenText({"mph", "", "a.TVD", "/a.TVD"});
    for (const QByteArray &erste : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("  \r\n"), QByteArray("XX\r\n")}) {
        const std::optional<Einstellungen> e = einstellungenLesen(erste + rest);
        ASSERT_TRUE(e.has_value()) << erste.toStdString();
        // Having a record is not enough to skip the question at the start; ersterStart also looks
        // at the language in it.
        EXPECT_TRUE(ersterStart(e));
        EXPECT_EQ(e->einheit, QStringLiteral("mph"));
        EXPECT_EQ(e->zuletzt[0], (ZuletztEintrag{QStringLiteral("a.TVD"), QStringLiteral("/a.TVD")}));
    }
    // Codes as an editor may leave them.
    const std::optional<Einstellungen> klein = einstellungenLesen(zeilenText({" en ", "MPH "}));
    // The two codes are trimmed and matched without regard to case, then stored in their usual
    // spelling: \" en \" becomes EN and \"MPH \" becomes mph.
    ASSERT_TRUE(klein.has_value());
    EXPECT_FALSE(ersterStart(klein));
    EXPECT_EQ(klein->sprache, QStringLiteral("EN"));
    EXPECT_EQ(klein->einheit, QStringLiteral("mph"));
}

TEST(EinstellungenLesen, KurzeDateienBehaltenDieStandardwerte)
{
    const Einstellungen voll = vollerDatensatz();
    // The pieces keep their CR, so adding LF restores the original line end. The empty piece after
    // the last line has index 23, which the loop never reaches.
    const QList<QByteArray> zeilen = einstellungenText(voll).split('\n');
    // Cuts the file after each line in turn, even between a title and its path. Lines that are
    // present must count and the rest must keep their defaults, with no error for a short file.
    for (int n = 1; n <= 23; ++n) {
        QByteArray inhalt;
        for (int i = 0; i < n; ++i)
            inhalt += zeilen[i] + '\n';
        const std::optional<Einstellungen> gelesen = einstellungenLesen(inhalt);
        ASSERT_TRUE(gelesen.has_value()) << n;
        EXPECT_EQ(*gelesen, ersteZeilen(voll, n)) << n << " lines";
    }
    // Lines after the 23rd are a later version's: they are written back as read.
    const QByteArray laenger = einstellungenText(voll) + "Rest\r\n 1\r\n";
    const std::optional<Einstellungen> mehr = einstellungenLesen(laenger);
    ASSERT_TRUE(mehr.has_value());
    // The leading blank of the second line must be kept, because lines the reader doesn't know are
    // carried through unchanged.
    EXPECT_EQ(mehr->weitereZeilen, (QStringList{QStringLiteral("Rest"), QStringLiteral(" 1")}));
    EXPECT_EQ(einstellungenText(*mehr), laenger);
}

// What the Bluetooth window last sent, per port, survives the next start, and
// the lines keep their place before anything a later version wrote.
TEST(EinstellungenLesen, BluetoothWerteJePort)
{
    Einstellungen e = vollerDatensatz();
    BluetoothVorgaben rfcomm;
    rfcomm.port = QStringLiteral("/dev/rfcomm0");
    rfcomm.untereSchwelle = QStringLiteral("30");
    // The blank in front of 120 checks that the thresholds are kept as text and not normalised as
    // numbers.
    rfcomm.obereSchwelle = QStringLiteral(" 120");
    rfcomm.blinkend = false;
    rfcomm.speicherLoeschen = false;
    rfcomm.bidirektional = true;
    rfcomm.helligkeit = BluetoothAblauf::Helligkeit::Permanent75;
    // Sets the port and the brightness alone, so its line shows the defaults: thresholds 0 and
    // 200, then flags 1, 1 and 0. The blank in the port name does no harm, as TAB separates the
    // fields.
    BluetoothVorgaben com;
    com.port = QStringLiteral("COM 4");
    com.helligkeit = BluetoothAblauf::Helligkeit::Permanent100;
    e.bluetooth = {rfcomm, com};
    e.weitereZeilen = {QStringLiteral("Zukunft\t1")};
    // The fields after the port are the lower and upper threshold, the flags blinkend,
    // speicherLoeschen and bidirektional, and the brightness as a number. For rfcomm this gives
    // 30, \" 120\", 0, 0, 1 and 3. Reordering the brightness values would change the meaning of
    // stored files.
    const QByteArray text = einstellungenText(e);
    EXPECT_TRUE(text.endsWith("Bluetooth\t/dev/rfcomm0\t30\t 120\t0\t0\t1\t3\r\n"
                              "Bluetooth\tCOM 4\t0\t200\t1\t1\t0\t4\r\n"
                              "Zukunft\t1\r\n"))
        << text.toStdString();
    EXPECT_EQ(einstellungenLesen(text), e);

    // A damaged line is no port's values, but it is not dropped either; a
    // port name that would break its line is not stored.
    const QByteArray kaputt = "Bluetooth\tCOM1\t0\t200\t2\t1\t0\t0";
    const std::optional<Einstellungen> gelesen = einstellungenLesen(einstellungenText(vollerDatensatz()) + kaputt);
    ASSERT_TRUE(gelesen.has_value());
    EXPECT_TRUE(gelesen->bluetooth.isEmpty());
    EXPECT_EQ(gelesen->weitereZeilen, QStringList{QString::fromLatin1(kaputt)});
    Einstellungen mitTab = vollerDatensatz();
    BluetoothVorgaben tab;
    tab.port = QStringLiteral("a\tb");
    mitTab.bluetooth = {tab};
    // Compares with the text of a record that has no ports, so neither the whole line nor a part
    // of it may appear.
    EXPECT_EQ(einstellungenText(mitTab), einstellungenText(vollerDatensatz()));
}

// The allowed speed lives after line 23, only when it is not the default;
// the first such line counts, an empty one keeps the default.
TEST(EinstellungenLesen, ErlaubteGeschwindigkeit)
{
    Einstellungen e = vollerDatensatz();
    // The full record leaves this field at its default, and in that case no line is written for
    // it. Files without the setting therefore keep their 23 lines.
    EXPECT_FALSE(einstellungenText(e).contains("Erlaubt"));
    e.erlaubt = QStringLiteral("50");
    e.weitereZeilen = {QStringLiteral("Zukunft\t1")};
    const QByteArray text = einstellungenText(e);
    EXPECT_TRUE(text.endsWith("Erlaubt\t50\r\nZukunft\t1\r\n")) << text.toStdString();
    EXPECT_EQ(einstellungenLesen(text), e);

    const QByteArray basis = einstellungenText(vollerDatensatz());
    // Shows the three rules in turn: of 30 and 70 the first wins, an empty value gives the default
    // 250, and blanks around a value are trimmed while the decimal comma stays, since the value is
    // text.
    const struct {
        QByteArray zeilen;
        QString erlaubt;
    } faelle[] = {{"Erlaubt\t30\r\nErlaubt\t70", QStringLiteral("30")},
                  {"Erlaubt\t", QStringLiteral("250")},
                  {"Erlaubt\t 62,5 ", QStringLiteral("62,5")}};
    for (const auto &f : faelle) {
        const std::optional<Einstellungen> g = einstellungenLesen(basis + f.zeilen);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->erlaubt, f.erlaubt) << f.zeilen.toStdString();
    }
}

// Where the windows stood: one line per window after line 23; a line that is
// not Base64 or has no name is dropped, and a name with a TAB is not written.
TEST(EinstellungenLesen, Fensterlagen)
{
    Einstellungen e = vollerDatensatz();
    // The length is given because the data contains a zero byte; without it the array would end
    // after four bytes. The six bytes become the eight Base64 characters AdnQywAD, with no
    // padding.
    e.fensterlagen.insert(QStringLiteral("Startfenster"), QByteArray("\x01\xD9\xD0\xCB\x00\x03", 6));
    e.fensterlagen.insert(QStringLiteral("Vergleich"), QByteArray("lage"));
    const QByteArray text = einstellungenText(e);
    EXPECT_TRUE(text.contains("Fenster\tStartfenster\tAdnQywAD\r\n")) << text.toStdString();
    EXPECT_EQ(einstellungenLesen(text), e);

    const QByteArray basis = einstellungenText(vollerDatensatz());
    // Three damaged lines: characters that aren't Base64, an empty name in front of valid data,
    // and a name with no data field. None of them may leave an entry behind, not even one with an
    // empty value.
    const std::optional<Einstellungen> kaputt =
        einstellungenLesen(basis + "Fenster\tStartfenster\t#!\r\nFenster\t\tbGFnZQ==\r\nFenster\tVergleich\r\n");
    ASSERT_TRUE(kaputt.has_value());
    EXPECT_TRUE(kaputt->fensterlagen.isEmpty());
    Einstellungen tab = vollerDatensatz();
    tab.fensterlagen.insert(QStringLiteral("a\tb"), QByteArray("x"));
    EXPECT_EQ(einstellungenText(tab), basis);
}

// The site details per data file: one line each after line 23, texts
// percent-encoded where they would break the line; they read back as they
// were, before anything a later version wrote.
TEST(EinstellungenLesen, StandorteJeDatei)
{
    Standortangaben voll;
    // The percent sign has to be encoded itself, as %25, or the reader would take it for the start
    // of an escape.
    voll.ort = QStringLiteral("Hauptstraße 5, 100% Baustelle");
    voll.richtungPlus = QStringLiteral("stadteinwärts");
    voll.richtungMinus = QStringLiteral("stadtauswärts");
    voll.modus = Standortangaben::Modus::Anzeige;
    // CR, LF and TAB would each end a line or a field, so they are stored as %0D, %0A and %09.
    // Umlauts don't disturb the line and stay plain UTF-8.
    voll.notiz = QStringLiteral("Zeile 1\r\n\tZeile 2\n");
    voll.plausibelBis = 120;
    Standortangaben verdeckt;
    verdeckt.modus = Standortangaben::Modus::Verdeckt;
    Einstellungen e = vollerDatensatz();
    // The order of the list is the order of the lines. The second entry has default details and a
    // TAB in its path: it is still written, and its path is encoded like the other texts.
    e.standorte = {{QStringLiteral("/daten/Brücke/Messung 1.TVD"), voll},
                   {QStringLiteral("/daten/a\tb.TVD"), Standortangaben()},
                   {QStringLiteral("/daten/c.TVD"), verdeckt}};
    e.weitereZeilen = {QStringLiteral("Zukunft\t1")};
    const QByteArray text = einstellungenText(e);
    // Eight fields per line: the keyword, path, place, the two directions, the display mode as 0,
    // 1 or 2, the note and the limit. An unset limit is an empty field, so a line can end in TABs
    // that must not be trimmed away.
    const QByteArray erwartet = QStringLiteral("Standort\t/daten/Brücke/Messung 1.TVD\tHauptstraße 5, 100%25 Baustelle\t"
                                               "stadteinwärts\tstadtauswärts\t1\tZeile 1%0D%0A%09Zeile 2%0A\t120\r\n"
                                               "Standort\t/daten/a%09b.TVD\t\t\t\t0\t\t\r\n"
                                               "Standort\t/daten/c.TVD\t\t\t\t2\t\t\r\n"
                                               "Zukunft\t1\r\n")
                                    .toUtf8();
    EXPECT_TRUE(text.endsWith(erwartet)) << text.toStdString();
    EXPECT_EQ(einstellungenLesen(text), e);

    // A line that does not read is dropped, not kept for a later version;
    // the first line of a file counts.
    const QByteArray gut = "Standort\t/gut.TVD\tOrt\t\t\t0\t\t";
    // Each line breaks one rule. The field count must be exactly eight, a percent sign needs two
    // hex digits, the mode ends at 2, and the limits 0 and 256 are refused. The last line is well
    // formed but repeats a path.
    const struct {
        const char *name;
        QByteArray zeile;
    } kaputt[] = {
        {"ein Feld zu wenig", "Standort\t/a.TVD\tOrt\t\t\t0\t"},
        {"ein Feld zu viel", "Standort\t/a.TVD\tOrt\t\t\t0\t\t\t"},
        {"% ohne zwei Ziffern", "Standort\t/a.TVD\tOrt%2\t\t\t0\t\t"},
        {"% mit Buchstaben", "Standort\t/a.TVD\tOrt\t\t\t0\t%zz\t"},
        {"unbekannte Anzeige", "Standort\t/a.TVD\tOrt\t\t\t3\t\t"},
        {"Grenze 0", "Standort\t/a.TVD\tOrt\t\t\t0\t\t0"},
        {"Grenze 256", "Standort\t/a.TVD\tOrt\t\t\t0\t\t256"},
        {"Grenze keine Zahl", "Standort\t/a.TVD\tOrt\t\t\t0\t\t12a"},
        {"ohne Pfad", "Standort\t\tOrt\t\t\t0\t\t"},
        {"derselbe Pfad noch einmal", "Standort\t/gut.TVD\tSpäter\t\t\t0\t\t"},
    };
    const QByteArray basis = einstellungenText(vollerDatensatz());
    for (const auto &k : kaputt) {
        // The good line comes first, so each case shows two things at once: the damaged line adds
        // no entry, and it doesn't spoil the one already read.
        const std::optional<Einstellungen> g = einstellungenLesen(basis + gut + "\r\n" + k.zeile + "\r\n");
        ASSERT_TRUE(g.has_value()) << k.name;
        ASSERT_EQ(g->standorte.size(), 1) << k.name;
        EXPECT_EQ(g->standorte[0].pfad, QStringLiteral("/gut.TVD")) << k.name;
        EXPECT_EQ(g->standorte[0].angaben.ort, QStringLiteral("Ort")) << k.name;
        // Here damaged lines vanish, whereas a damaged Bluetooth line is kept among the further
        // lines and written back.
        EXPECT_TRUE(g->weitereZeilen.isEmpty()) << k.name;
    }
    // Encoded by hand, an umlaut reads as its UTF-8 bytes.
    const std::optional<Einstellungen> vonHand = einstellungenLesen(basis + "Standort\t/a.TVD\tBr%C3%BCcke\t\t\t0\t\t");
    ASSERT_TRUE(vonHand.has_value());
    ASSERT_EQ(vonHand->standorte.size(), 1);
    EXPECT_EQ(vonHand->standorte[0].angaben.ort, QStringLiteral("Brücke"));
}

// The file last confirmed comes first and replaces its older entry; beyond
// 50 files the oldest go, in the list and in what is read.
TEST(EinstellungenLesen, HoechstensFuenfzigStandorte)
{
    Standortliste liste;
    // Each call puts its file at the front, so after 60 calls the newest, 60, is first. The cap of
    // 50 leaves 60 down to 11, and 10 is the youngest to be dropped.
    for (int k = 1; k <= 60; ++k) {
        Standortangaben a;
        a.ort = QString::number(k);
        standortMerken(liste, QStringLiteral("/d/%1.TVD").arg(k), a);
    }
    ASSERT_EQ(liste.size(), 50);
    EXPECT_EQ(liste.front().pfad, QStringLiteral("/d/60.TVD"));
    EXPECT_EQ(liste.back().pfad, QStringLiteral("/d/11.TVD"));
    EXPECT_EQ(standortSuchen(liste, QStringLiteral("/d/10.TVD")), nullptr);
    Standortangaben neu;
    neu.ort = QStringLiteral("neu");
    // File 30 is already in the list, so it moves to the front with its new details. The size
    // stays at 50 and 60 slips to second place.
    standortMerken(liste, QStringLiteral("/d/30.TVD"), neu);
    ASSERT_EQ(liste.size(), 50);
    EXPECT_EQ(liste.front().pfad, QStringLiteral("/d/30.TVD"));
    EXPECT_EQ(liste[1].pfad, QStringLiteral("/d/60.TVD"));
    // An unknown path gives a null pointer, so this has to stop the test before the next line
    // dereferences the result.
    ASSERT_NE(standortSuchen(liste, QStringLiteral("/d/30.TVD")), nullptr);
    EXPECT_EQ(*standortSuchen(liste, QStringLiteral("/d/30.TVD")), neu);

    QByteArray zeilen = einstellungenText(vollerDatensatz());
    for (int k = 1; k <= 60; ++k)
        zeilen += QStringLiteral("Standort\t/d/%1.TVD\t\t\t\t0\t\t\r\n").arg(k).toUtf8();
    const std::optional<Einstellungen> g = einstellungenLesen(zeilen);
    ASSERT_TRUE(g.has_value());
    ASSERT_EQ(g->standorte.size(), 50);
    EXPECT_EQ(g->standorte.back().pfad, QStringLiteral("/d/50.TVD"));
    Einstellungen zuViele = vollerDatensatz();
    // Appends directly, past the cap in standortMerken, to show that the writer limits the count
    // on its own.
    for (int k = 1; k <= 60; ++k)
        zuViele.standorte.append({QStringLiteral("/d/%1.TVD").arg(k), Standortangaben()});
    EXPECT_EQ(einstellungenText(zuViele).count("Standort\t"), 50);
}

TEST(EinstellungenLesen, ZeichensatzUtf8OderAchtBit)
{
    struct Fall {
        QByteArray ordner;
        QString erwartet;
    };
    // A lone DF or E9 is not valid UTF-8, so those files are read as Latin-1. The same ß as C3 9F
    // is valid and decodes as UTF-8, and ř exists only in that reading.
    const Fall faelle[] = {
        {"C:\\Messungen\\Stra\xc3\x9f" "e", QStringLiteral("C:\\Messungen\\Straße")},
        {"C:\\Messungen\\Stra\xdf" "e", QStringLiteral("C:\\Messungen\\Straße")},
        {"D:\\Caf\xe9 \xc4pfel", QStringLiteral("D:\\Café Äpfel")},
        {"/home/ji\xc5\x99\xc3\xad", QStringLiteral("/home/jiří")},
        {"/nur/ascii", QStringLiteral("/nur/ascii")},
    };
    for (const Fall &f : faelle) {
        const std::optional<Einstellungen> e = einstellungenLesen(zeilenText({"DE", "km/h", f.ordner}));
        ASSERT_TRUE(e.has_value());
        EXPECT_EQ(e->letzterOrdner, f.erwartet) << f.ordner.toStdString();
    }
    // One 8-bit byte anywhere makes the whole file 8-bit, also its valid-looking lines.
    const std::optional<Einstellungen> gemischt =
        einstellungenLesen(zeilenText({"DE", "km/h", "/Stra\xc3\x9f" "e", "\xfc" "ber.TVD"}));
    // FC can't occur in UTF-8, so it decides for the whole file. The pair C3 9F in the folder line
    // then reads as two separate characters instead of one ß.
    ASSERT_TRUE(gemischt.has_value());
    EXPECT_EQ(gemischt->letzterOrdner, QString::fromLatin1("/Stra\xc3\x9f" "e"));
    EXPECT_EQ(gemischt->zuletzt[0].titel, QStringLiteral("über.TVD"));
    // An editor's byte-order mark is no part of the language code.
    const std::optional<Einstellungen> mitBom = einstellungenLesen("\xef\xbb\xbf" "EN\r\nmph\r\n");
    ASSERT_TRUE(mitBom.has_value());
    EXPECT_EQ(mitBom->sprache, QStringLiteral("EN"));
}

TEST(EinstellungenSpeichern, DateiErsetztDieAlteGanzUndWirdGelesen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("tvd.ini"));
    // The old file is longer than the new one: nothing of it may remain.
    ASSERT_TRUE(dateiSchreiben(pfad, QByteArray(4096, 'A')));
    const Einstellungen e = vollerDatensatz();
    ASSERT_TRUE(INIspeichern(e, pfad));
    EXPECT_EQ(dateiInhalt(pfad), einstellungenText(e));
    EXPECT_EQ(einstellungenLaden(pfad), e);
    // Hidden files are listed too, so a temporary file left beside the target would be noticed.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tvd.ini")});
}

TEST(EinstellungenSpeichern, LadenOhneBrauchbareDatei)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir d(ordner.path());
    // A folder that bears the name of a settings file is treated like a file that isn't there, not
    // like an unreadable one.
    ASSERT_TRUE(d.mkdir(QStringLiteral("ordner.ini")));
    ASSERT_TRUE(dateiSchreiben(d.filePath(QStringLiteral("leer.ini")), {}));
    ASSERT_TRUE(dateiSchreiben(d.filePath(QStringLiteral("ohne_sprache.ini")), "\r\nmph\r\n 90\r\n"));
    // 2 << 20 is 2 MiB. The file begins with a valid language line, so it is the size alone that
    // makes the loader refuse it.
    ASSERT_TRUE(dateiSchreiben(d.filePath(QStringLiteral("riesig.ini")), "DE\r\n" + QByteArray(2 << 20, 'x')));
    struct Fall {
        const char *name;
        bool gelesen;
        bool unlesbar;
    };
    const Fall faelle[] = {
        {"fehlt.ini", false, false},
        {"ordner.ini", false, false},
        {"leer.ini", false, false},
        {"ohne_sprache.ini", true, false},
        // Not a settings file of ours: never read whole, never replaced.
        {"riesig.ini", false, true},
    };
    for (const Fall &f : faelle) {
        // Starts with the opposite of the expected value, so the check passes only if the loader
        // sets the flag in each case, including when it is to be false.
        bool unlesbar = !f.unlesbar;
        const std::optional<Einstellungen> e = einstellungenLaden(d.filePath(QString::fromLatin1(f.name)), &unlesbar);
        EXPECT_TRUE(ersterStart(e)) << f.name;
        EXPECT_EQ(e.has_value(), f.gelesen) << f.name;
        EXPECT_EQ(unlesbar, f.unlesbar) << f.name;
    }
}

TEST(EinstellungenSpeichern, FehlschlagMeldetFalschUndLaesstAllesStehen)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir d(ordner.path());
    const QByteArray alt = "alter Inhalt\r\n";
    // A plain file used below as if it were a folder, so that a path through it can't be opened.
    ASSERT_TRUE(dateiSchreiben(d.filePath(QStringLiteral("im_weg")), alt));
    ASSERT_TRUE(d.mkdir(QStringLiteral("tvd.ini")));
    // Taken before the attempts, so that a folder created along the way, such as \"fehlt\", or a
    // leftover temporary file shows up as a difference.
    const QStringList vorher = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const char *ziel : {"fehlt/tvd.ini", "fehlt/auch/tvd.ini", "im_weg/tvd.ini", "tvd.ini"}) {
        // Declared anew for each target, so that a message from an earlier failure can't pass for
        // this one.
        QString fehler;
        EXPECT_FALSE(INIspeichern(vollerDatensatz(), d.filePath(QString::fromLatin1(ziel)), &fehler)) << ziel;
        // The reason is there for whoever reports it.
        EXPECT_FALSE(fehler.trimmed().isEmpty()) << ziel;
    }
    EXPECT_EQ(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), vorher);
    EXPECT_EQ(dateiInhalt(d.filePath(QStringLiteral("im_weg"))), alt);
    // The target that is itself a folder must still be there, with nothing written into it.
    EXPECT_TRUE(QDir(d.filePath(QStringLiteral("tvd.ini"))).isEmpty());
}

TEST(EinstellungenSpeichern, AbbruchMittenImSchreibenLaesstDieAlteDatei)
{
    // A file size limit makes the write fail half way even for root, which
    // permissions would not stop; a writer that empties the old file first
    // would leave it cut short.
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("tvd.ini"));
    Einstellungen alt;
    alt.sprache = QStringLiteral("DE");
    ASSERT_TRUE(INIspeichern(alt, pfad));
    const QByteArray alterInhalt = dateiInhalt(pfad);

    // Kept so that the limit can be put back; it applies to the whole process and would otherwise
    // make later tests fail.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit eng = vorher;
    // Lowers only the soft limit to 16 bytes, far less than the full record needs. The hard limit
    // stays as it was, so the process may raise the soft one again without special rights.
    eng.rlim_cur = 16;
    // Must come before the limit: by default this signal ends the process when a write passes the
    // limit. Once it is ignored, the write returns an error instead, which INIspeichern can
    // report.
    const auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &eng), 0);
    QString fehler;
    const bool ergebnis = INIspeichern(vollerDatensatz(), pfad, &fehler);
    // Limit and handler are restored before the first check, because reading results or printing
    // failures should not run under the 16-byte limit.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, alterHandler);

    EXPECT_FALSE(ergebnis);
    EXPECT_FALSE(fehler.trimmed().isEmpty());
    EXPECT_EQ(dateiInhalt(pfad), alterInhalt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("tvd.ini")});
}

// Gives each test a new temporary root with an existing program folder. The user folder is only
// named, not created, so the tests can see whether choosing it as the place to write creates it.
class EinstellungenOrte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works with paths below
        // a root that doesn't exist.
        ASSERT_TRUE(wurzel.isValid());
        programm = wurzel.filePath(QStringLiteral("programm"));
        benutzer = wurzel.filePath(QStringLiteral("konfiguration/tvd"));
        ASSERT_TRUE(QDir().mkpath(programm));
    }

    QString programmIni() const { return QDir(programm).filePath(QStringLiteral("tvd.ini")); }
    QString benutzerIni() const { return QDir(benutzer).filePath(QStringLiteral("tvd.ini")); }
    // Built anew on each call from the two paths. Tests that need an empty or read-only folder put
    // together their own pair instead.
    Einstellungsorte orte() const { return {programm, benutzer}; }

    // Removes the whole tree when the test object is destroyed. A test that takes away permissions
    // or mounts something inside must undo that before then.
    QTemporaryDir wurzel;
    QString programm;
    QString benutzer;
};

TEST_F(EinstellungenOrte, LesenZuerstAusDemBenutzerordner)
{
    struct Fall {
        bool programmDatei;
        bool benutzerDatei;
        bool benutzerOrdnerStattDatei;
        bool erwartetBenutzer;
    };
    // The user file wins whenever it exists as a file. With neither file present the program path
    // is returned all the same, and a folder in place of the user file doesn't count.
    const Fall faelle[] = {
        {false, false, false, false},
        {true, false, false, false},
        {false, true, false, true},
        {true, true, false, true},
        {true, false, true, false},
    };
    for (const Fall &f : faelle) {
        QDir(benutzer).removeRecursively();
        QFile::remove(programmIni());
        // The user folder exists in every round, so it must be the file in it that decides, not
        // the folder.
        ASSERT_TRUE(QDir().mkpath(benutzer));
        if (f.programmDatei) {
            ASSERT_TRUE(dateiSchreiben(programmIni(), "DE\r\n"));
        }
        if (f.benutzerDatei) {
            ASSERT_TRUE(dateiSchreiben(benutzerIni(), "EN\r\n"));
        }
        if (f.benutzerOrdnerStattDatei) {
            ASSERT_TRUE(QDir().mkpath(benutzerIni()));
        }
        EXPECT_EQ(orte().lesepfad(), f.erwartetBenutzer ? benutzerIni() : programmIni())
            << f.programmDatei << f.benutzerDatei << f.benutzerOrdnerStattDatei;
    }
}

TEST_F(EinstellungenOrte, SchreibenInDenProgrammordnerNurWennErBeschreibbarIst)
{
    struct Fall {
        bool ordnerBeschreibbar;
        bool programmDatei;
        bool dateiBeschreibbar;
        bool benutzerDatei;
        bool erwartetBenutzer;
    };
    // The program folder is chosen only if it is writable, its file is writable or absent, and no
    // user file exists. A writable file in a folder that isn't writable is not enough, as the
    // fourth row shows.
    const Fall faelle[] = {
        {true, false, false, false, false},
        {true, true, true, false, false},
        {false, false, false, false, true},
        {false, true, true, false, true},
        {true, true, false, false, true},
        {true, false, false, true, true},
        {true, true, true, true, true},
        {false, true, true, true, true},
    };
    for (const Fall &f : faelle) {
        // Removes the parent as well, so choosing the user folder has to create both levels.
        QDir(wurzel.filePath(QStringLiteral("konfiguration"))).removeRecursively();
        QFile::remove(programmIni());
        if (f.programmDatei) {
            ASSERT_TRUE(dateiSchreiben(programmIni(), "DE\r\n"));
        }
        if (f.benutzerDatei) {
            ASSERT_TRUE(QDir().mkpath(benutzer));
            ASSERT_TRUE(dateiSchreiben(benutzerIni(), "EN\r\n"));
        }
        // Stands in for real permissions, which root would ignore, so the table gives the same
        // result under any account. Inside this loop the name hides the function beschreibbar that
        // a later test calls.
        QSet<QString> beschreibbar;
        if (f.ordnerBeschreibbar)
            beschreibbar.insert(programm);
        if (f.dateiBeschreibbar)
            beschreibbar.insert(programmIni());
        const auto pruefen = [&beschreibbar](const QString &p) { return beschreibbar.contains(p); };

        const QString gewaehlt = orte().schreibpfad(pruefen);
        EXPECT_EQ(gewaehlt, f.erwartetBenutzer ? benutzerIni() : programmIni())
            << f.ordnerBeschreibbar << f.programmDatei << f.dateiBeschreibbar << f.benutzerDatei;
        // The chosen user folder is there to be written into.
        EXPECT_EQ(QFileInfo(benutzer).isDir(), f.erwartetBenutzer || f.benutzerDatei);
        // Whatever is written there is what the next start reads.
        if (f.erwartetBenutzer) {
            // Saving makes the user file exist, and from then on the reading side prefers it even
            // if a program file is present. Without that agreement the next start would show old
            // settings.
            ASSERT_TRUE(INIspeichern(vollerDatensatz(), gewaehlt));
            EXPECT_EQ(orte().lesepfad(), gewaehlt);
        }
    }
}

TEST_F(EinstellungenOrte, OhneBenutzerordnerBleibtNurDerProgrammordner)
{
    // With no user folder there is nothing to fall back on, so the program path is returned even
    // though the check refuses everything. The caller then learns of the failure from the save
    // itself.
    const Einstellungsorte nurProgramm{programm, QString()};
    EXPECT_EQ(nurProgramm.lesepfad(), programmIni());
    EXPECT_EQ(nurProgramm.schreibpfad([](const QString &) { return false; }), programmIni());
}

TEST_F(EinstellungenOrte, WasKeineDateiIstOderUnlesbarWarBleibtStehen)
{
    // Reports each path as writable, so in this test permissions can't be the reason for a choice.
    const auto alles = [](const QString &) { return true; };
    // A folder where the file belongs is no file to replace.
    ASSERT_TRUE(QDir().mkpath(programmIni()));
    EXPECT_EQ(orte().schreibpfad(alles), benutzerIni());
    ASSERT_TRUE(QDir(programmIni()).removeRecursively());
    // A file that could not be read is not overwritten with what was not read.
    ASSERT_TRUE(dateiSchreiben(programmIni(), "DE\r\n"));
    // The call above may have created the user folder, but no file is in it, so nothing there
    // draws the choice away from the program folder. The two calls differ only in the last
    // argument.
    EXPECT_EQ(orte().schreibpfad(alles, false), programmIni());
    EXPECT_EQ(orte().schreibpfad(alles, true), benutzerIni());
}

// The program folder on a read-only file system, as on a mounted installation
// medium: root may write into read-only folders, so only a real mount shows it.
TEST_F(EinstellungenOrte, NurLesbaresDateisystem)
{
    const QString mountpunkt = wurzel.filePath(QStringLiteral("nurlesbar"));
    ASSERT_TRUE(QDir().mkpath(mountpunkt));
    // The system calls take bytes, not a QString, so the path is converted in the way Qt encodes
    // file names.
    const QByteArray punkt = QFile::encodeName(mountpunkt);
    ASSERT_EQ(::mount("tmpfs", punkt.constData(), "tmpfs", MS_RDONLY, "size=64k"), 0)
        << "mounting a read-only tmpfs needs root: " << std::strerror(errno);
    const Einstellungsorte aufNurLesbarem{mountpunkt, benutzer};
    // Called without a check of its own, so the real probe runs against the mounted file system.
    const QString gewaehlt = aufNurLesbarem.schreibpfad();
    // Both folders lie on the mount, so the user folder can't be created either. A path still
    // comes back, and it is the save that has to fail.
    const Einstellungsorte beideNurLesbar{mountpunkt, QDir(mountpunkt).filePath(QStringLiteral("tvd"))};
    const QString auchNurLesbar = beideNurLesbar.schreibpfad();
    QString fehler;
    // Results are only collected while the file system is mounted, and nothing here can leave the
    // test early. It is unmounted before the checks, so the temporary root can be removed
    // afterwards.
    const bool geschrieben = INIspeichern(vollerDatensatz(), auchNurLesbar, &fehler);
    ::umount(punkt.constData());

    EXPECT_EQ(gewaehlt, benutzerIni());
    EXPECT_FALSE(geschrieben);
    // The message names the cause, not a guess at permissions.
    EXPECT_TRUE(fehler.contains(QStringLiteral("Read-only file system"))) << fehler.toStdString();
}

TEST_F(EinstellungenOrte, EchteRechteDesDateisystems)
{
    // The function asks about something that exists: a path that isn't there is not writable, even
    // when its folder would allow the file to be created.
    EXPECT_TRUE(beschreibbar(programm));
    EXPECT_FALSE(beschreibbar(wurzel.filePath(QStringLiteral("fehlt"))));
    EXPECT_FALSE(beschreibbar(programmIni()));
    EXPECT_EQ(orte().schreibpfad(), programmIni());
    // The probe leaves nothing behind.
    EXPECT_TRUE(QDir(programm).isEmpty());

    // Leaves the owner reading and entering but takes away writing, so no new file can be created
    // in the folder.
    ASSERT_TRUE(QFile::setPermissions(programm, QFile::ReadOwner | QFile::ExeOwner));
    QFile probe(QDir(programm).filePath(QStringLiteral("probe")));
    // Finds out by trying whether permissions bind this process at all. For root the file opens
    // despite them, and it is removed again at once.
    const bool rechteGreifen = !probe.open(QIODevice::WriteOnly);
    if (!rechteGreifen)
        probe.remove();
    const bool ordnerBeschreibbar = beschreibbar(programm);
    const QString gewaehlt = orte().schreibpfad();
    // Restored before the skip and the checks, since the skip leaves the test at that point and
    // the temporary folder could not be emptied without write permission.
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!rechteGreifen)
        GTEST_SKIP() << "running with rights that ignore file permissions (root); the decision is covered above";
    EXPECT_FALSE(ordnerBeschreibbar);
    EXPECT_EQ(gewaehlt, benutzerIni());
    EXPECT_TRUE(QFileInfo(benutzer).isDir());
}

TEST(EinstellungenAllgemein, DateiExistiertNurFuerDateien)
{
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QDir d(ordner.path());
    ASSERT_TRUE(dateiSchreiben(d.filePath(QStringLiteral("messung.TVD")), "x"));
    // An empty file still exists; its size plays no part in the answer.
    ASSERT_TRUE(dateiSchreiben(d.filePath(QStringLiteral("leer.TVD")), {}));
    ASSERT_TRUE(d.mkdir(QStringLiteral("ordner.TVD")));
    // Links are judged by what they point to: one to a file counts, one to a folder doesn't, and
    // one whose target is gone doesn't either.
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("messung.TVD")), d.filePath(QStringLiteral("verweis.TVD"))));
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("ordner.TVD")), d.filePath(QStringLiteral("ordnerverweis"))));
    ASSERT_TRUE(QFile::link(d.filePath(QStringLiteral("fehlt.TVD")), d.filePath(QStringLiteral("kaputt.TVD"))));
    struct Fall {
        QString pfad;
        bool erwartet;
    };
    // Wildcards are taken as plain characters, so \"*.TVD\" is false although matching files are
    // there. A trailing slash asks for a folder, and a device such as /dev/null is not a regular
    // file.
    const Fall faelle[] = {
        {d.filePath(QStringLiteral("messung.TVD")), true},
        {d.filePath(QStringLiteral("leer.TVD")), true},
        {d.filePath(QStringLiteral("verweis.TVD")), true},
        {d.filePath(QStringLiteral("ordner.TVD")), false},
        {d.filePath(QStringLiteral("ordnerverweis")), false},
        {d.filePath(QStringLiteral("kaputt.TVD")), false},
        {d.filePath(QStringLiteral("fehlt.TVD")), false},
        {d.filePath(QStringLiteral("*.TVD")), false},
        {d.filePath(QStringLiteral("messung.TV?")), false},
        {d.filePath(QStringLiteral("messung.TVD/")), false},
        {ordner.path(), false},
        {QString(), false},
        {QStringLiteral("/dev/null"), false},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(dateiExistiert(f.pfad), f.erwartet) << f.pfad.toStdString();
}

}  // namespace
}  // namespace tvd
