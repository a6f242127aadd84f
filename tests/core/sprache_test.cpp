#include "sprache.h"

#include "test_hilfen.h"

#include <QCoreApplication>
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
        // The system has no complete Swedish catalogue; the program's own part
        // gives the buttons, and leaves with the language.
        {"SE", "&Ja", "Avbryt"},
        {"EN", "&Yes", "Cancel"},
        {"HU", "&Igen", "Mégse"},
        {"DE", "&Ja", "Abbrechen"},
    };
    for (const Fall &f : faelle) {
        ASSERT_TRUE(spracheInstallieren(QString::fromLatin1(f.code))) << f.code;
        EXPECT_EQ(qtText("&Yes"), QString::fromUtf8(f.ja)) << f.code;
        EXPECT_EQ(qtText("Cancel"), QString::fromUtf8(f.abbrechen)) << f.code;
    }
}

// Every language code but German brings its own translation; German and an
// unknown code (a damaged settings file) leave the built-in German texts.
TEST(Sprache, JedeSpracheBringtIhreUebersetzung)
{
    test::qtAnwendungSicherstellen();
    QStringList gesehen;
    for (const char *code : {"CZ", "EN", "ES", "FR", "IT", "HU", "NL", "SE"}) {
        ASSERT_TRUE(spracheInstallieren(QString::fromLatin1(code))) << code;
        const QString text = programmText();
        EXPECT_NE(text, QStringLiteral("Auswertesoftware")) << code;
        EXPECT_FALSE(gesehen.contains(text)) << code << ": " << text.toStdString();
        gesehen << text;
    }
    for (const char *code : {"DE", "XX", "de", ""}) {
        ASSERT_TRUE(spracheInstallieren(QString::fromLatin1(code))) << code;
        EXPECT_EQ(programmText(), QStringLiteral("Auswertesoftware")) << code;
        EXPECT_EQ(qtText("&No"), QStringLiteral("&Nein")) << code;
    }
}
