#include "sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace tvd {

QString isoSprachcode(const QString &programmcode)
{
    static const struct {
        const char *programm;
        const char *iso;
    } codes[] = {{"CZ", "cs"}, {"EN", "en"}, {"IT", "it"}, {"NL", "nl"},
                 {"SE", "sv"}, {"HU", "hu"}, {"ES", "es"}, {"FR", "fr"}};
    for (const auto &c : codes) {
        if (programmcode == QLatin1String(c.programm))
            return QString::fromLatin1(c.iso);
    }
    return {};
}

namespace {

using Katalog = std::unique_ptr<QTranslator>;

Katalog laden(const QString &datei, const QString &ordner = QString())
{
    auto t = std::make_unique<QTranslator>();
    return t->load(datei, ordner) ? std::move(t) : nullptr;
}

// Qt's own catalogues for the language (standard buttons, file and print
// dialogs) in the order of installing; Qt searches the last one first. The
// system's qtbase catalogue holds every text of the modules the program uses.
// Where the system has none, its older combined "qt_" catalogue covers part of
// them and the program brings the rest (Swedish).
std::vector<Katalog> qtKataloge(const QString &iso)
{
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    std::vector<Katalog> kataloge;
    if (Katalog t = laden(QStringLiteral("qtbase_") + iso, ordner)) {
        kataloge.push_back(std::move(t));
        return kataloge;
    }
    if (Katalog t = laden(QStringLiteral("qt_") + iso, ordner))
        kataloge.push_back(std::move(t));
    if (Katalog t = laden(QStringLiteral(":/i18n/qtbase_%1.qm").arg(iso)))
        kataloge.push_back(std::move(t));
    return kataloge;
}

void ersetzen(std::vector<Katalog> &aktuell, std::vector<Katalog> neu)
{
    for (const Katalog &t : aktuell)
        QCoreApplication::removeTranslator(t.get());
    aktuell = std::move(neu);
    for (const Katalog &t : aktuell)
        QCoreApplication::installTranslator(t.get());
}

void ersetzen(Katalog &aktuell, Katalog neu)
{
    if (aktuell)
        QCoreApplication::removeTranslator(aktuell.get());
    aktuell = std::move(neu);
    if (aktuell)
        QCoreApplication::installTranslator(aktuell.get());
}

QString &sprachcode()
{
    static QString code = QStringLiteral("de");
    return code;
}

}  // namespace

QString installierterSprachcode()
{
    return sprachcode();
}

bool spracheInstallieren(const QString &programmcode)
{
    static Katalog programm;
    static std::vector<Katalog> qt;
    const QString iso = isoSprachcode(programmcode);
    // German is the program's built-in language but not Qt's: its buttons and
    // dialogs need the German catalogue too.
    ersetzen(qt, qtKataloge(iso.isEmpty() ? QStringLiteral("de") : iso));

    ersetzen(programm, nullptr);
    sprachcode() = QStringLiteral("de");
    if (iso.isEmpty())
        return true;
    Katalog t = laden(QStringLiteral(":/i18n/tvd_%1.qm").arg(iso));
    if (!t)
        return false;
    ersetzen(programm, std::move(t));
    sprachcode() = iso;
    return true;
}

}  // namespace tvd
