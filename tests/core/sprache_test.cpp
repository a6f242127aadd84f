#include "sprache.h"

#include "test_hilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>

using namespace tvd;

namespace {

QString qtText(const char *text)
{
    return QCoreApplication::translate("QPlatformTheme", text);
}

QString programmText()
{
    return QCoreApplication::translate("frmSplash", "Auswertesoftware");
}

}  // namespace

// Qt's own standard buttons follow the program's language, German included.
TEST(Sprache, QtTexteFolgenDerProgrammsprache)
{
    test::qtAnwendungSicherstellen();
    struct Fall {
        const char *code;
        const char *ja;
        const char *abbrechen;
    };
    const Fall faelle[] = {
        {"EN", "&Yes", "Cancel"},
        {"DE", "&Ja", "Abbrechen"},
        {"FR", "&Oui", "Annuler"},
        // Back again: the catalogue before is replaced, not stacked.
        {"EN", "&Yes", "Cancel"},
        {"IT", "&Sì", "Annulla"},
        {"DE", "&Ja", "Abbrechen"},
    };
    for (const Fall &f : faelle) {
        // French and Italian may lack the program's own translation still;
        // Qt's texts do not depend on it.
        spracheInstallieren(QString::fromLatin1(f.code));
        EXPECT_EQ(qtText("&Yes"), QString::fromUtf8(f.ja)) << f.code;
        EXPECT_EQ(qtText("Cancel"), QString::fromUtf8(f.abbrechen)) << f.code;
    }
}

TEST(Sprache, QtKatalogEntscheidetNichtUeberDieProgrammsprache)
{
    test::qtAnwendungSicherstellen();
    // Whether a language installs depends on the program's own translation
    // alone; a missing Qt catalogue of the system (Swedish) only leaves Qt's
    // texts in English.
    for (const char *code : {"CZ", "DE", "EN", "ES", "FR", "IT", "HU", "NL", "SE"}) {
        const QString c = QString::fromLatin1(code);
        const bool eigene = QFile::exists(QStringLiteral(":/i18n/tvd_%1.qm").arg(isoSprachcode(c)));
        EXPECT_EQ(spracheInstallieren(c), c == QLatin1String("DE") || eigene) << code;
        EXPECT_EQ(programmText() != QStringLiteral("Auswertesoftware"), eigene) << code;
    }
    ASSERT_TRUE(spracheInstallieren(QStringLiteral("DE")));
    EXPECT_EQ(programmText(), QStringLiteral("Auswertesoftware"));
    EXPECT_EQ(qtText("&No"), QStringLiteral("&Nein"));
}
