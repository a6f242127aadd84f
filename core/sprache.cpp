#include "sprache.h"

#include <QCoreApplication>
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

bool spracheInstallieren(const QString &programmcode)
{
    static std::unique_ptr<QTranslator> aktuell;
    if (aktuell) {
        QCoreApplication::removeTranslator(aktuell.get());
        aktuell.reset();
    }
    const QString iso = isoSprachcode(programmcode);
    if (iso.isEmpty())
        return true;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral(":/i18n/tvd_%1.qm").arg(iso)))
        return false;
    QCoreApplication::installTranslator(t.get());
    aktuell = std::move(t);
    return true;
}

}  // namespace tvd
