#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace tvd {

class Interaktion;

// The settings' last-used folder as the prompts reach it: read and written
// through the settings holder, so no window keeps a reference into the
// settings and none outlives them with one.
struct Ordnerablage {
    std::function<QString()> lesen;
    std::function<void(const QString &)> setzen;
};

// The texts of a save prompt in the current language.
struct ZieldateiTexte {
    QString vorschlag;           // the proposed name, e.g. "Neu.TVD"
    QString filter;              // description|pattern|...
    QString ueberschreibenVor;   // the replace question, before the path
    QString ueberschreibenNach;  // and after it
};

// The save prompt of the download windows, the exports and the site report:
// it opens in letzterOrdner (the home folder while that is empty), and the
// folder of every chosen file becomes the new letzterOrdner. A file that
// exists is replaced only after Yes; No shows the prompt again in the folder
// just chosen with the name just chosen; Cancel counts as a cancelled prompt.
std::optional<QString> zieldateiWaehlen(Interaktion &interaktion, QWidget *eltern, const Ordnerablage &letzterOrdner,
                                        const ZieldateiTexte &texte);

}  // namespace tvd
