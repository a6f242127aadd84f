/*
 * Checks that diagrammBauen turns an order into the same result as the builder its number stands
 * for. auftrag makes an order, zweiTage the table it runs on, and direkt brings the differing
 * results of the six builders into the one shape that erwarteGleich compares field by field.
 * Orders with unusable input must come back unbuilt with a reason, and diagrammauftragPruefen must
 * reach the same verdict without seeing a table. Nothing is shared between the tests but
 * constants, so they can run in any order.
 */
#include "diagrammauftrag.h"

#include "diagramm1.h"
#include "diagramm2.h"
#include "diagramm3.h"
#include "diagramm4.h"
#include "diagramm5.h"
#include "diagramm6.h"
#include "texte.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using namespace tvd;
using tvd::test::minute;
using tvd::test::tag;
using Art = Diagrammeingabefehler::Art;

// These are the two days on which zweiTage has its records. Shifting one without the other would
// leave diagram 4 a period that misses records.
const QDate k2Juni(2020, 6, 2);
const QDate k3Juni(2020, 6, 3);

// Five records over two days, three "+" with V2 and two "-" without. The second day matters for
// diagram 4: at 00:30 its 96 rows are 2 × 48, so a lost start or end date changes the result.
Datentabelle zweiTage()
{
    const int32_t d = tag(2020, 6, 2);
    return test::tabelleAus({Datensatz::plus(d, minute(7, 10), 48, 40), Datensatz::minus(d, minute(7, 40), 63),
                             Datensatz::plus(d, minute(13, 5), 71, 65), Datensatz::plus(d + 1, minute(0, 20), 35, 30),
                             Datensatz::minus(d + 1, minute(22, 55), 90)},
                            true);
}

// Values unlike every default, so a field the dispatcher drops changes the result.
Diagrammauftrag auftrag(int nummer, std::optional<QString> intervall)
{
    Diagrammauftrag a;
    a.nummer = nummer;
    a.intervall = std::move(intervall);
    // Diagram 6's input is given no dreiD by the direct call below, so its order leaves the flag
    // off; for every other number it is on, and the flat kind in the result would show that it got
    // lost.
    a.dreiD = nummer != 6;
    a.prozent = 40;
    a.startdatum = k2Juni;
    a.enddatum = k3Juni;
    a.kategorienProLabelBisher = 3;
    a.einheit = QStringLiteral("mph");
    a.regional = test::englisch();
    return a;
}

// What a builder called directly gives, in the dispatcher's shape.
template <typename Ergebnis>
Diagrammergebnis direkt(Ergebnis &&r)
{
    // Moves the table and the diagram out of r even if r is an lvalue, so pass a temporary or a
    // result no longer needed. fehler keeps its default, which is why erwarteGleich checks the
    // error of the dispatcher's result on its own instead of comparing it.
    Diagrammergebnis e;
    e.gebaut = r.gebaut;
    e.beeps = r.beeps;
    e.tabelle = std::move(r.tabelle);
    e.diagramm = std::move(r.diagramm);
    return e;
}

// Neither type can be deduced from the argument, so each call names the input and its texts. Only
// the texts and the regional settings are filled in; whatever else a builder takes from the order
// has to be set by the caller, or it stays at the input's default.
template <typename Eingabe, typename Texte>
Eingabe gemeinsam(const Diagrammauftrag &a)
{
    Eingabe e;
    e.texte = Texte::anwenden(a.einheit);
    e.regional = a.regional;
    return e;
}

// The first two checks look at ist alone: two results that were both left unbuilt would otherwise
// compare equal and pass. fall goes into each message, since the same lines run for many cases.
void erwarteGleich(const Diagrammergebnis &ist, const Diagrammergebnis &soll, const std::string &fall)
{
    EXPECT_TRUE(ist.gebaut) << fall;
    EXPECT_FALSE(ist.fehler.ungueltig()) << fall;
    EXPECT_EQ(ist.gebaut, soll.gebaut) << fall;
    EXPECT_EQ(ist.beeps, soll.beeps) << fall;
    EXPECT_EQ(ist.tabelle.kopf, soll.tabelle.kopf) << fall;
    EXPECT_EQ(ist.tabelle.zeilen, soll.tabelle.zeilen) << fall;
    EXPECT_EQ(ist.tabelle.spaltenbreiten, soll.tabelle.spaltenbreiten) << fall;
    const Diagrammbeschreibung &i = ist.diagramm, &s = soll.diagramm;
    EXPECT_EQ(i.art, s.art) << fall;
    EXPECT_EQ(i.zeilenbeschriftungen, s.zeilenbeschriftungen) << fall;
    EXPECT_EQ(i.reihennamen, s.reihennamen) << fall;
    // Compared inside EXPECT_TRUE, so a failure reports only that the values differ, not which
    // ones.
    EXPECT_TRUE(i.werte == s.werte) << fall;
    EXPECT_EQ(i.xAchsentitel, s.xAchsentitel) << fall;
    EXPECT_EQ(i.yAchsentitel, s.yAchsentitel) << fall;
    EXPECT_EQ(i.kategorienProTick, s.kategorienProTick) << fall;
    EXPECT_EQ(i.kategorienProLabel, s.kategorienProLabel) << fall;
}

// Each number reaches its own builder with every value of the order, and an
// unset interval is the panel's default.
TEST(Diagrammauftrag, JedeNummerBautIhrDiagrammMitAllenWertenDesAuftrags)
{
    // The lambdas below hold this table by reference, and diagrammBauen gets the same one, so a
    // difference can only come from how the order was passed on.
    const Datentabelle t = zweiTage();
    // The position is the diagram's number minus one, so the order of the lambdas matters. Each
    // one spells out by hand which fields of the order its diagram uses; a field added to a
    // builder's input has to be added here too, or the test compares against a default.
    const std::function<Diagrammergebnis(const Diagrammauftrag &, const QString &)> builder[] = {
        [&](const Diagrammauftrag &a, const QString &intervall) {
            auto e = gemeinsam<Diagramm1Eingabe, Diagramm1Texte>(a);
            e.intervall = intervall;
            e.dreiD = a.dreiD;
            e.prozent = a.prozent;
            return direkt(diagramm1Erstellen(t, e));
        },
        [&](const Diagrammauftrag &a, const QString &intervall) {
            auto e = gemeinsam<Diagramm2Eingabe, Diagramm2Texte>(a);
            // The order has a single interval field; for diagram 2 it carries the class width,
            // "10" rather than a time.
            e.klassenbreite = intervall;
            e.dreiD = a.dreiD;
            return direkt(diagramm2Erstellen(t, e));
        },
        [&](const Diagrammauftrag &a, const QString &intervall) {
            auto e = gemeinsam<Diagramm3Eingabe, Diagramm3Texte>(a);
            e.intervall = intervall;
            e.dreiD = a.dreiD;
            return direkt(diagramm3Erstellen(t, e));
        },
        [&](const Diagrammauftrag &a, const QString &intervall) {
            auto e = gemeinsam<Diagramm4Eingabe, Diagramm4Texte>(a);
            e.intervall = intervall;
            e.dreiD = a.dreiD;
            // Only diagram 4 takes the period and the earlier label spacing from the order.
            e.startdatum = a.startdatum;
            e.enddatum = a.enddatum;
            e.kategorienProLabelBisher = a.kategorienProLabelBisher;
            return direkt(diagramm4Erstellen(t, e));
        },
        [&](const Diagrammauftrag &a, const QString &) {
            auto e = gemeinsam<Diagramm5Eingabe, Diagramm5Texte>(a);
            e.dreiD = a.dreiD;
            return direkt(diagramm5Erstellen(t, e));
        },
        [&](const Diagrammauftrag &a, const QString &) {
            auto e = gemeinsam<Diagramm6Eingabe, Diagramm6Texte>(a);
            e.prozent = a.prozent;
            return direkt(diagramm6Erstellen(t, e));
        },
    };
    const struct {
        // Used as builder[nummer - 1], so it must stay within 1 to 6 here.
        int nummer;
        const char *intervall;  // nullptr: unset
        const char *standard;   // the panel's default the builder then gets
        // -1 skips the count. For diagrams 1 and 3 it is one day divided by the interval: 1440 /
        // 30 = 48, 1440 / 120 = 12. Diagram 4 has that for both days of the period.
        int zeilen;
    } faelle[] = {
        {1, "00:30", "", 48},  {1, nullptr, "01:00", 24}, {2, "10", "", -1},     {2, nullptr, "5", -1},
        {3, "02:00", "", 12},  {3, nullptr, "01:00", 24}, {4, "00:30", "", 96}, {4, nullptr, "01:00", 48},
        {5, nullptr, "", 101}, {6, nullptr, "", 7},
    };
    for (const auto &f : faelle) {
        // The pointer has to be tested first, because building a std::string from nullptr is
        // undefined.
        const std::string fall = std::to_string(f.nummer) + " " + (f.intervall ? f.intervall : "(unset)");
        const std::optional<QString> intervall =
            f.intervall ? std::optional<QString>(QString::fromLatin1(f.intervall)) : std::nullopt;
        const Diagrammauftrag a = auftrag(f.nummer, intervall);
        const Diagrammergebnis ist = diagrammBauen(t, a);
        // The default applies only when the interval is unset. For diagrams 5 and 6 it is an empty
        // string that their lambdas ignore.
        const Diagrammergebnis soll = builder[f.nummer - 1](a, intervall.value_or(QString::fromLatin1(f.standard)));
        erwarteGleich(ist, soll, fall);
        // Equality alone would also hold if both sides went wrong in the same way; the fixed count
        // ties them to a known number.
        if (f.zeilen >= 0) {
            EXPECT_EQ(static_cast<int>(ist.tabelle.zeilen.size()), f.zeilen) << fall;
        }
        // Diagram 6 is left out because its order was made with dreiD off.
        if (f.nummer != 6) {
            EXPECT_TRUE(ist.diagramm.art == Diagrammart::Linie3D || ist.diagramm.art == Diagrammart::Balken3D) << fall;
        }
    }
}

// A refused order builds nothing, whether the table is empty or not, and says
// why in the caller's texts; the check alone gives the same answer.
TEST(Diagrammauftrag, UngueltigeEingabeBautNichtsUndNenntDenGrund)
{
    // Strings found nowhere else, so a match proves that the message came from the texts handed
    // in.
    StartfensterTexte texte;
    texte.intervallUngueltig = QStringLiteral("Intervall?");
    texte.klassenbreiteUngueltig = QStringLiteral("Klassenbreite?");
    const struct {
        int nummer;
        const char *intervall;
        QDate start, ende;
        // The reason expected from the check and from the build alike; it also selects the message
        // check further down.
        Art art;
    } faelle[] = {
        {1, "00:00", k2Juni, k3Juni, Art::Intervall},
        {1, "", k2Juni, k3Juni, Art::Intervall},
        {2, "0", k2Juni, k3Juni, Art::Klassenbreite},
        {2, "fünf", k2Juni, k3Juni, Art::Klassenbreite},
        {3, "24:00", k2Juni, k3Juni, Art::Intervall},
        {4, "1,5", k2Juni, k3Juni, Art::Intervall},
        // Three years at one minute: far more rows than Diagram 4 builds.
        {4, "00:01", QDate(2020, 1, 1), QDate(2022, 12, 31), Art::ZuVieleZeilen},
    };
    const Datentabelle voll = zweiTage();
    const Datentabelle leer;
    for (const auto &f : faelle) {
        const std::string fall = std::to_string(f.nummer) + " " + f.intervall;
        // fromUtf8 rather than fromLatin1, because "fünf" holds a character beyond ASCII.
        Diagrammauftrag a = auftrag(f.nummer, QString::fromUtf8(f.intervall));
        // Replaces the two June days. The last case spans 366 + 365 + 365 = 1096 days, at 1440
        // minutes each 1,578,240 rows.
        a.startdatum = f.start;
        a.enddatum = f.ende;
        EXPECT_EQ(diagrammauftragPruefen(a).art, f.art) << fall;
        // The empty table must not hide the error: an order with good input also builds nothing
        // from it, but then without a reason.
        for (const Datentabelle *t : {&voll, &leer}) {
            const Diagrammergebnis e = diagrammBauen(*t, a);
            EXPECT_FALSE(e.gebaut) << fall;
            EXPECT_EQ(e.fehler.art, f.art) << fall;
            EXPECT_EQ(e.beeps, 0) << fall;
            EXPECT_TRUE(e.tabelle.zeilen.empty()) << fall;
            EXPECT_TRUE(e.diagramm.werte.empty()) << fall;
        }
        const QString meldung = diagrammBauen(voll, a).fehler.meldung(texte);
        switch (f.art) {
        case Art::Intervall:
            EXPECT_EQ(meldung, texte.intervallUngueltig) << fall;
            break;
        case Art::Klassenbreite:
            EXPECT_EQ(meldung, texte.klassenbreiteUngueltig) << fall;
            break;
        // Only the case with too many rows gets here, as the other reasons have a case of their
        // own. Its message holds a computed value, so just that part is looked for.
        default:
            // Diagram 4 names a coarser interval that fits.
            EXPECT_TRUE(meldung.contains(QStringLiteral("00:02"))) << fall;
            break;
        }
    }
}

// What passes: the row bound only once the order names its period (tvd-cli
// checks before it has read the file), an interval the diagram has no box for,
// and an empty table, which builds nothing without complaint.
TEST(Diagrammauftrag, GueltigeEingabe)
{
    const struct {
        int nummer;
        const char *intervall;
        bool mitZeitraum;
        bool leer;
        // Passing the check and being built are separate: numbers 7 and 0 have no builder, and the
        // order is still accepted without an error while nothing is drawn.
        bool gebaut;
    } faelle[] = {
        {4, "00:01", false, false, true}, {5, "00:00", true, false, true}, {6, "x", true, false, true},
        {1, "01:00", true, true, false},  {7, "01:00", true, false, false}, {0, "01:00", true, false, false},
    };
    for (const auto &f : faelle) {
        const std::string fall = std::to_string(f.nummer) + " " + f.intervall;
        Diagrammauftrag a = auftrag(f.nummer, QString::fromLatin1(f.intervall));
        // Without dates the check has no period to count rows from, so one minute passes. The
        // build then works on the two days of zweiTage and succeeds.
        if (!f.mitZeitraum) {
            a.startdatum = {};
            a.enddatum = {};
        }
        EXPECT_FALSE(diagrammauftragPruefen(a).ungueltig()) << fall;
        const Diagrammergebnis e = diagrammBauen(f.leer ? Datentabelle() : zweiTage(), a);
        EXPECT_FALSE(e.fehler.ungueltig()) << fall;
        EXPECT_EQ(e.gebaut, f.gebaut) << fall;
        // The header is empty exactly when nothing was built, so callers may see neither a header
        // without a diagram nor the reverse.
        EXPECT_EQ(e.tabelle.kopf.isEmpty(), !f.gebaut) << fall;
    }
}

}  // namespace
