#pragma once

#include <QString>

namespace tvd {

// Where the Archiv window's library is, as the user typed it, with any
// password taken out: the settings keep ziel, the password lives for the
// run only.
struct Archivziel {
    QString ziel;      // a SQLite file or a libpq connection string without a password
    QString passwort;  // the password the text carried, if any
    bool operator==(const Archivziel &) const = default;
};

// Takes the password out of a libpq connection string (keyword=value pairs,
// values quoted with ' where they hold blanks) or a postgresql:// URI; the
// rest stays as typed. A path of a SQLite file comes back unchanged.
Archivziel archivzielTrennen(const QString &eingabe);

// Whether a server refused the connection for want of a (right) password, as
// libpq words it; the window then asks for one.
bool passwortVerlangt(const QString &fehler);

}  // namespace tvd
