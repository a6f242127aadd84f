#include "sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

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

// Qt's own catalogue for the language (standard buttons, file and print
// dialogs), or null where the system has none.
std::unique_ptr<QTranslator> qtKatalog(const QString &iso)
{
    const QString ordner = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto t = std::make_unique<QTranslator>();
    // qtbase holds every text of the modules the program uses; the combined
    // "qt_" catalogue also pulls in modules that may be missing.
    for (const QString &name : {QStringLiteral("qtbase_"), QStringLiteral("qt_")}) {
        if (t->load(name + iso, ordner))
            return t;
    }
    return nullptr;
}

void ersetzen(std::unique_ptr<QTranslator> &aktuell, std::unique_ptr<QTranslator> neu)
{
    if (aktuell)
        QCoreApplication::removeTranslator(aktuell.get());
    aktuell = std::move(neu);
    if (aktuell)
        QCoreApplication::installTranslator(aktuell.get());
}

}  // namespace

bool spracheInstallieren(const QString &programmcode)
{
    static std::unique_ptr<QTranslator> programm;
    static std::unique_ptr<QTranslator> qt;
    const QString iso = isoSprachcode(programmcode);
    // German is the program's built-in language but not Qt's: its buttons and
    // dialogs need the German catalogue too.
    ersetzen(qt, qtKatalog(iso.isEmpty() ? QStringLiteral("de") : iso));

    ersetzen(programm, nullptr);
    if (iso.isEmpty())
        return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral(":/i18n/tvd_%1.qm").arg(iso)))
        return false;
    ersetzen(programm, std::move(t));
    return true;
}

}  // namespace tvd
