#pragma once

#include <QString>

namespace tvd {

// The ISO 639-1 code behind one of the program's language codes ("CZ" is "cs",
// "SE" is "sv"); empty for German, the built-in language, and for unknown codes.
QString isoSprachcode(const QString &programmcode);

// Installs the translator of the program's language code in the application,
// replacing the one installed before. German and unknown codes leave the
// built-in German texts. Qt's own texts (standard buttons, file and print
// dialogs) follow with the system's Qt catalogue of the language, German for
// German; where the system's catalogue is incomplete (Swedish) the program's
// own translation of those texts fills in. Returns false when
// the program's own translation was expected but could not be loaded.
bool spracheInstallieren(const QString &programmcode);

// The ISO 639-1 code of the texts in use ("de" until another language is
// installed), for documents that state their language.
QString installierterSprachcode();

}  // namespace tvd
