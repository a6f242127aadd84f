/*
 * Checks the list of recently opened files: what opening a file or picking a menu item does to the
 * order, and what the menu shows afterwards. Lists are written as five-character strings, turned
 * into real entries by a helper and compared whole, so title, path and position are covered at
 * once. Menu positions count from 1.
 */
#include "zuletzt.h"

#include "test_hilfen.h"

#include <gtest/gtest.h>

using namespace tvd;

namespace {

// One letter per entry, '-' for an empty one: "ab---" is a.TVD and b.TVD.
ZuletztListe liste(const char *buchstaben)
{
    ZuletztListe::Eintraege e;
    // Stops at the end of the string or of the list, whichever comes first; positions not reached
    // keep a default entry.
    for (size_t i = 0; i < e.size() && buchstaben[i]; ++i) {
        if (buchstaben[i] != '-') {
            const QString name = QString(QLatin1Char(buchstaben[i])) + QStringLiteral(".TVD");
            e[i] = {name, QStringLiteral("/daten/") + name};
        }
    }
    return ZuletztListe(e);
}

QString pfad(char buchstabe)
{
    return QStringLiteral("/daten/%1.TVD").arg(QLatin1Char(buchstabe));
}

}  // namespace

TEST(ZuletztListe, EintragenNachDemOeffnen)
{
    struct Fall {
        const char *name;
        const char *vorher;
        const char *titel;
        char datei;
        const char *nachher;
        // Expected return value of eintragen: how many entries from the top need a new label.
        // Moving c up in "abcde" gives "cabde", where just the first three differ, hence 3.
        int neuZuBeschriften;
    };
    const Fall faelle[] = {
        {"neu in leerer Liste", "-----", "x.TVD", 'x', "x----", 5},
        {"neu in halber Liste", "ab---", "c.TVD", 'c', "cab--", 5},
        {"sechste Datei verdraengt die aelteste", "abcde", "f.TVD", 'f', "fabcd", 5},
        // Entry 1 keeps even its title: nothing changes.
        {"schon Eintrag 1", "abcde", "anders.TVD", 'a', "abcde", 0},
        // A known file keeps its stored title, whatever the dialog reports.
        {"Eintrag 3 nach oben", "abcde", "anders.TVD", 'c', "cabde", 3},
        {"Eintrag 2 nach oben", "ab---", "b.TVD", 'b', "ba---", 2},
        {"Eintrag 5 nach oben", "abcde", "e.TVD", 'e', "eabcd", 5},
        {"Gross- und Kleinschreibung zaehlt", "abcde", "A.TVD", 'A', "Aabcd", 5},
    };
    for (const Fall &f : faelle) {
        ZuletztListe l = liste(f.vorher);
        EXPECT_EQ(l.eintragen(QString::fromLatin1(f.titel), pfad(f.datei)), f.neuZuBeschriften) << f.name;
        // This also proves that the stored title survives: liste() derives c.TVD from the letter,
        // so taking over anders.TVD would fail here.
        EXPECT_EQ(l.eintraege(), liste(f.nachher).eintraege()) << f.name;
    }
}

TEST(ZuletztListe, MenuepunktNachVorn)
{
    struct Fall {
        int k;
        const char *nachher;
        int neuZuBeschriften;
    };
    // Picking item 1 returns 1 although the order stays, whereas eintragen returns 0 for a file
    // that is already on top.
    const Fall faelle[] = {
        {1, "abcde", 1}, {2, "bacde", 2}, {4, "dabce", 4}, {5, "eabcd", 5},
        // Not an item of the menu: nothing moves.
        {0, "abcde", 0}, {6, "abcde", 0}, {-1, "abcde", 0},
    };
    for (const Fall &f : faelle) {
        ZuletztListe l = liste("abcde");
        EXPECT_EQ(l.nachVorn(f.k), f.neuZuBeschriften) << f.k;
        EXPECT_EQ(l.eintraege(), liste(f.nachher).eintraege()) << f.k;
    }
}

TEST(ZuletztListe, MenuetexteUndSichtbarkeit)
{
    // The gap at entry 2 shows that emptiness is judged per position, not by where the list ends.
    const ZuletztListe l = liste("a-c--");
    struct Fall {
        int k;
        QString text;
        bool anzeigbar;
        QString pfad;
    };
    const Fall faelle[] = {
        {1, QStringLiteral("&1 a.TVD"), true, pfad('a')},
        {2, QStringLiteral("&2 "), false, QString()},
        {3, QStringLiteral("&3 c.TVD"), true, pfad('c')},
        {5, QStringLiteral("&5 "), false, QString()},
        {0, QString(), false, QString()},
        {6, QString(), false, QString()},
    };
    for (const Fall &f : faelle) {
        EXPECT_EQ(l.menuetext(f.k), f.text) << f.k;
        EXPECT_EQ(l.anzeigbar(f.k), f.anzeigbar) << f.k;
        EXPECT_EQ(l.eintrag(f.k).pfad, f.pfad) << f.k;
    }
    // position() counts from 1 and returns 0 for an unknown path; the comparison is
    // case-sensitive, so a capital C is unknown.
    EXPECT_EQ(l.position(pfad('c')), 3);
    EXPECT_EQ(l.position(pfad('C')), 0);
}

TEST(ZuletztListe, EineSitzungImMenue)
{
    // Five files opened in turn, the fourth item picked, then a file that is
    // entry 3 opened again: each step works on what the one before left.
    ZuletztListe l;
    // Opened in reverse order, so that a, opened last, ends up as entry 1.
    for (char c : {'e', 'd', 'c', 'b', 'a'})
        l.eintragen(QString(QLatin1Char(c)) + QStringLiteral(".TVD"), pfad(c));
    EXPECT_EQ(l.eintraege(), liste("abcde").eintraege());
    EXPECT_EQ(l.nachVorn(4), 4);
    EXPECT_EQ(l.eintraege(), liste("dabce").eintraege());
    // The file b is third in "dabce", hence the 3.
    EXPECT_EQ(l.eintragen(QStringLiteral("b.TVD"), pfad('b')), 3);
    EXPECT_EQ(l.eintraege(), liste("bdace").eintraege());
    for (int k = 1; k <= ZuletztListe::anzahl; ++k)
        EXPECT_TRUE(l.anzeigbar(k)) << k;
}
