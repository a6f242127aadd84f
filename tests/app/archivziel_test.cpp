// Where the Archiv window's library is: a password typed into a connection
// string is taken out before anything is kept, and the settings file never
// holds one.
#include "archivarbeit.h"
#include "archivziel.h"
#include "einstellungen.h"

#include <gtest/gtest.h>

namespace tvd {

void PrintTo(const Archivziel &z, std::ostream *os)
{
    *os << '{' << z.ziel.toStdString() << " | " << z.passwort.toStdString() << '}';
}

namespace {

struct Fall {
    const char *eingabe;
    const char *ziel;
    const char *passwort;
};

TEST(Archivziel, DasPasswortKommtHerausDerRestBleibtWieGetippt)
{
    const Fall faelle[] = {
        {"/home/anna/archiv.sqlite", "/home/anna/archiv.sqlite", ""},
        {"  /home/anna/mit leer.sqlite ", "/home/anna/mit leer.sqlite", ""},
        {"host=/run/postgresql dbname=tvd", "host=/run/postgresql dbname=tvd", ""},
        {"host=db.example dbname=tvd password=geheim user=anna", "host=db.example dbname=tvd user=anna", "geheim"},
        {"host=db password = 'mit leer \\' und' dbname=tvd", "host=db dbname=tvd", "mit leer ' und"},
        {"host=db password=a\\ b", "host=db", "a b"},
        // A quoted value may hold what looks like a password pair.
        {"host=db application_name='password=x'", "host=db application_name='password=x'", ""},
        {"postgresql://anna:geheim@db.example:5433/tvd", "postgresql://anna@db.example:5433/tvd", "geheim"},
        {"postgresql://anna@db.example/tvd?password=p%20w&sslmode=require",
         "postgresql://anna@db.example/tvd?sslmode=require", "p w"},
    };
    for (const Fall &f : faelle) {
        const Archivziel z = archivzielTrennen(QString::fromUtf8(f.eingabe));
        EXPECT_EQ(z, (Archivziel{QString::fromUtf8(f.ziel), QString::fromUtf8(f.passwort)})) << f.eingabe;
    }
}

TEST(Archivziel, PasswortVerlangtErkenntDieWorteVonLibpq)
{
    EXPECT_TRUE(passwortVerlangt(QStringLiteral("connection to server on socket failed: fe_sendauth: no password supplied\nQPSQL: Unable to connect")));
    EXPECT_TRUE(passwortVerlangt(QStringLiteral("FATAL:  password authentication failed for user \"anna\"")));
    EXPECT_FALSE(passwortVerlangt(QStringLiteral("could not connect to server: No such file or directory")));
    EXPECT_FALSE(passwortVerlangt(QStringLiteral("file is not a database")));
}

// The settings keep the library in one line of its own, and a password
// typed into it never reaches the file.
TEST(Archivziel, EinstellungenBehaltenDieVerbindungOhnePasswort)
{
    Einstellungen e;
    e.sprache = QStringLiteral("DE");
    EXPECT_FALSE(einstellungenText(e).contains("Archiv"));
    e.archiv = QStringLiteral("host=db dbname=tvd password=geheim");
    const QByteArray text = einstellungenText(e);
    EXPECT_TRUE(text.contains("\r\nArchiv\thost=db dbname=tvd\r\n")) << text.toStdString();
    EXPECT_FALSE(text.contains("geheim"));
    const std::optional<Einstellungen> gelesen = einstellungenLesen(text);
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(gelesen->archiv, QStringLiteral("host=db dbname=tvd"));
    // A hand-edited line with a password is read without it.
    const std::optional<Einstellungen> vonHand = einstellungenLesen(einstellungenText(Einstellungen{}) + "Archiv\tpostgresql://a:b@h/d\r\n");
    ASSERT_TRUE(vonHand);
    EXPECT_EQ(vonHand->archiv, QStringLiteral("postgresql://a@h/d"));
    EXPECT_TRUE(vonHand->weitereZeilen.isEmpty());
}

// Before and after: stealth is the "before" side, else the earlier one.
TEST(Archivziel, VergleichsfolgeVerdecktVorAnzeigeSonstDieFruehere)
{
    const auto einsatz = [](int64_t id, Einsatzmodus m, int64_t erster) {
        Einsatz e;
        e.id = id;
        e.modus = m;
        e.erster = erster;
        return e;
    };
    using M = Einsatzmodus;
    struct Paar {
        Einsatz x, y;
        int64_t erstesA;
    };
    const Paar faelle[] = {
        {einsatz(1, M::Anzeige, 100), einsatz(2, M::Verdeckt, 900), 2},
        {einsatz(1, M::Verdeckt, 900), einsatz(2, M::Anzeige, 100), 1},
        {einsatz(1, M::Anzeige, 900), einsatz(2, M::Anzeige, 100), 2},
        {einsatz(3, M::Verdeckt, 100), einsatz(4, M::Verdeckt, 900), 3},
    };
    for (const Paar &p : faelle) {
        const auto [a, b] = vergleichsfolge(p.x, p.y);
        EXPECT_EQ(a.id, p.erstesA);
        EXPECT_NE(b.id, a.id);
    }
}

}  // namespace
}  // namespace tvd
