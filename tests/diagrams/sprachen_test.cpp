// Every text composed with the unit or the percentage x, in all nine
// languages: the unit and x of the moment are in it, and every language but
// German says the rest in words of its own.
#include "diagramm1.h"
#include "diagramm2.h"
#include "diagramm3.h"
#include "diagramm4.h"
#include "diagramm5.h"
#include "diagramm6.h"
#include "diagramm_texte.h"
#include "sprache.h"
#include "statistik.h"
#include "texte.h"

#include "../core/test_hilfen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using namespace tvd;

// Neither is a default, so a text that keeps "km/h" or "85" shows.
const QString kEinheit = QStringLiteral("mph");
// Has to differ from 85 and must not contain it as text, since the test searches for both as plain
// substrings.
constexpr int kX = 90;

// One text together with the checks that apply to it. The name appears only in the trace of a
// failure.
struct Zusammensetzung {
    const char *name;
    // A function, not a finished string: the text has to be composed anew on each call, in the
    // language installed at that moment. Storing strings would freeze the language in which the
    // list was built.
    std::function<QString()> text;
    bool mitEinheit;
    bool mitX;
    // False where the text is the program's symbols alone ("V90"), the same in every language.
    bool eigeneWorte = true;
};

// Three "+" records are enough. An empty table would not do, because the builders then leave the
// header empty and there would be no text to search.
Datentabelle wenigeFahrten()
{
    // 2 March 2020 was a Monday.
    const int32_t montag = test::tag(2020, 3, 2);
    return test::tabelleAus({Datensatz::plus(montag, 8 * 60, 50, 45), Datensatz::plus(montag, 9 * 60, 60, 52),
                             Datensatz::plus(montag + 1, 8 * 60 + 30, 55, 50)});
}

// The regional settings stay German whatever language is installed, so between two runs only the
// translated words can change, not the way numbers are written.
Diagramm1Ergebnis diagramm1()
{
    Diagramm1Eingabe e;
    e.prozent = kX;
    e.texte = Diagramm1Texte::anwenden(kEinheit);
    e.regional = test::deutsch();
    return diagramm1Erstellen(wenigeFahrten(), e);
}

Diagramm6Ergebnis diagramm6()
{
    Diagramm6Eingabe e;
    e.prozent = kX;
    e.texte = Diagramm6Texte::anwenden(kEinheit);
    e.regional = test::deutsch();
    return diagramm6Erstellen(wenigeFahrten(), e);
}

// Passes 90 as the typed text and 85 as the number beside it. A title that took the wrong one of
// the two would contain "85" and be caught.
ProzentAenderung prozentfeld()
{
    return VProzentBox_Change(QString::number(kX), 85, test::deutsch(), StartfensterTexte::anwenden(kEinheit));
}

// feld is a pointer to member, so one helper serves every text of the window. The texts object is
// a temporary; returning the QString by value keeps the result valid after it is gone.
QString fenster(int nummer, QString DiagrammfensterTexte::*feld)
{
    return DiagrammfensterTexte::anwenden(nummer, kEinheit, kX).*feld;
}

// Each entry sets either mitEinheit or mitX. The axis titles occur twice, once from the window's
// texts and once from the builder's, because the two are composed separately and could drift apart
// in translation.
std::vector<Zusammensetzung> zusammensetzungen()
{
    using D = DiagrammfensterTexte;
    std::vector<Zusammensetzung> z = {
        {"Kopf der Datensatzansicht", [] { return StartfensterTexte::anwenden(kEinheit).kopfEinfach; }, true, false},
        {"Vorlage des Diagrammtexts", [] { return StartfensterTexte::anwenden(kEinheit).diagrammtextVorlage; }, true,
         false},
        {"D1Titel", [] { return prozentfeld().d1Titel; }, false, true},
        {"D6Titel", [] { return prozentfeld().d6Titel; }, false, true},
        {"LegV85", [] { return prozentfeld().legV85; }, false, true},
        {"Diagramm 1 Titel", [] { return fenster(1, &D::titel); }, false, true},
        {"Diagramm 6 Titel", [] { return fenster(6, &D::titel); }, false, true},
        {"Diagramm 1 Y-Achse", [] { return fenster(1, &D::zweitesAchsen); }, true, false},
        {"Diagramm 2 X-Achse", [] { return fenster(2, &D::erstesAchsen); }, true, false},
        {"Diagramm 5 X-Achse", [] { return fenster(5, &D::erstesAchsen); }, true, false},
        {"Diagramm 5 Y-Achse", [] { return fenster(5, &D::zweitesAchsen); }, true, false},
        {"Diagramm 6 Y-Achse", [] { return fenster(6, &D::zweitesAchsen); }, true, false},
        {"Statistik Perzentilzeile", [] { return fenster(3, &D::perzentilLabel); }, false, true},
        {"Druck Perzentilzeile", [] { return fenster(4, &D::druckPerzentil); }, false, true},
        {"Statistik Perzentilsymbol", [] { return fenster(2, &D::symbolPerzentil); }, false, true, false},
        {"Builder 1 Y-Achse", [] { return Diagramm1Texte::anwenden(kEinheit).achseY; }, true, false},
        {"Builder 2 X-Achse", [] { return Diagramm2Texte::anwenden(kEinheit).achseX; }, true, false},
        {"Builder 5 X-Achse", [] { return Diagramm5Texte::anwenden(kEinheit).achseX; }, true, false},
        {"Builder 5 Y-Achse", [] { return Diagramm5Texte::anwenden(kEinheit).achseY; }, true, false},
        {"Builder 6 Y-Achse", [] { return Diagramm6Texte::anwenden(kEinheit).achseY; }, true, false},
        {"Grid2-Kopf Diagramm 1", [] { return diagramm1().tabelle.kopf; }, false, true},
        {"Grid2-Kopf Diagramm 6", [] { return diagramm6().tabelle.kopf; }, false, true},
        {"Reihen Diagramm 1", [] { return diagramm1().diagramm.reihennamen.join(QLatin1Char('|')); }, false, true,
         false},
        {"Reihen Diagramm 6", [] { return diagramm6().diagramm.reihennamen.join(QLatin1Char('|')); }, false, true},
    };
    return z;
}

class ZusammengesetzteTexte : public ::testing::TestWithParam<const char *>
{
protected:
    // The application object has to exist before a language is installed.
    void SetUp() override { test::qtAnwendungSicherstellen(); }
    // The installed language outlives the test, so German is put back for whatever runs next in
    // the same process.
    void TearDown() override { spracheInstallieren(QStringLiteral("DE")); }
};

TEST_P(ZusammengesetzteTexte, EnthaltenEinheitUndXInEigenenWorten)
{
    const QString code = QString::fromLatin1(GetParam());
    // Built once for both languages, so index i means the same text in the German list and in the
    // loop below.
    const std::vector<Zusammensetzung> liste = zusammensetzungen();
    // German is installed explicitly, as the texts for comparison must not depend on what ran
    // before. ASSERT stops here, since going on in a wrong language would make the comparison
    // meaningless.
    ASSERT_TRUE(spracheInstallieren(QStringLiteral("DE")));
    QStringList deutsch;
    for (const Zusammensetzung &z : liste)
        deutsch << z.text();

    ASSERT_TRUE(spracheInstallieren(code));
    for (size_t i = 0; i < liste.size(); ++i) {
        const Zusammensetzung &z = liste[i];
        const QString text = z.text();
        // Valid for this pass of the loop only; it adds the name and the full text to each failure
        // below.
        SCOPED_TRACE(std::string(z.name) + ": " + text.toStdString());
        if (z.mitEinheit) {
            // Both checks are needed: a translation could insert the unit in one place and still
            // have "km/h" written out in another.
            EXPECT_TRUE(text.contains(kEinheit));
            EXPECT_FALSE(text.contains(QLatin1String("km/h")));
        }
        if (z.mitX) {
            EXPECT_TRUE(text.contains(QString::number(kX)));
            EXPECT_FALSE(text.contains(QLatin1String("85")));
        }
        // With "DE" the text would be compared with itself, and symbols such as "V90" are meant to
        // be equal.
        if (z.eigeneWorte && code != QLatin1String("DE")) {
            EXPECT_NE(text, deutsch[static_cast<qsizetype>(i)]);
        }
    }
}

// The code becomes the last part of the test's name, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(NeunSprachen, ZusammengesetzteTexte,
                         ::testing::Values("DE", "EN", "CZ", "FR", "IT", "NL", "SE", "HU", "ES"),
                         [](const ::testing::TestParamInfo<const char *> &i) { return std::string(i.param); });

}  // namespace
