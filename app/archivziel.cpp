/*
 * Splits what the user typed as the library's location into a target without password and the
 * password itself. archivzielTrennen returns file paths trimmed, lets QUrl take a URI apart, and
 * gives other connection strings to paareLesen, whose pairs it sorts into password and rest.
 * passwortVerlangt works separately, on the error text of a failed connection.
 */
#include "archivziel.h"

#include "archiv.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <optional>
#include <vector>

namespace tvd {

namespace {

struct Paar {
    QString schluessel;
    QString wert;
    QString text;  // the pair as typed
};

// libpq's keyword=value form: blanks around "=" allowed, a value in ' quotes
// may hold blanks, a backslash takes the next character as it is.
std::optional<std::vector<Paar>> paareLesen(const QString &s)
{
    std::vector<Paar> paare;
    qsizetype i = 0;
    const qsizetype n = s.size();
    const auto leer = [&] {
        while (i < n && s[i].isSpace())
            ++i;
    };
    for (;;) {
        leer();
        if (i >= n)
            return paare;
        // Marks where the pair begins, so that its text can later be cut out with the quotes and
        // backslashes it was typed with.
        const qsizetype anfang = i;
        Paar p;
        while (i < n && s[i] != QLatin1Char('=') && !s[i].isSpace())
            p.schluessel += s[i++];
        leer();
        // A word without "=" makes the whole string unreadable: "host db" yields nullopt, not a
        // partial list.
        if (i >= n || s[i] != QLatin1Char('=') || p.schluessel.isEmpty())
            return std::nullopt;
        ++i;
        // Blanks after "=" are skipped even before an unquoted value, so "user= host=x" gives user
        // the value "host=x".
        leer();
        if (i < n && s[i] == QLatin1Char('\'')) {
            ++i;
            bool zu = false;
            while (i < n) {
                if (s[i] == QLatin1Char('\\') && i + 1 < n) {
                    p.wert += s[i + 1];
                    i += 2;
                } else if (s[i] == QLatin1Char('\'')) {
                    ++i;
                    zu = true;
                    break;
                } else {
                    p.wert += s[i++];
                }
            }
            // The end of the input came before the closing quote.
            if (!zu)
                return std::nullopt;
        } else {
            while (i < n && !s[i].isSpace()) {
                if (s[i] == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                p.wert += s[i++];
            }
        }
        p.text = s.mid(anfang, i - anfang);
        paare.push_back(std::move(p));
    }
}

}  // namespace

Archivziel archivzielTrennen(const QString &eingabe)
{
    const QString text = eingabe.trimmed();
    if (!Archiv::istServer(text))
        return {text, {}};
    if (text.startsWith(QLatin1String("postgresql://")) || text.startsWith(QLatin1String("postgres://"))) {
        QUrl url(text);
        if (!url.isValid())
            return {text, {}};
        // A password before the host takes precedence; the query parameter is used only if that
        // one is empty, but is removed in either case.
        QString passwort = url.password(QUrl::FullyDecoded);
        url.setPassword(QString());
        QUrlQuery abfrage(url);
        if (abfrage.hasQueryItem(QStringLiteral("password"))) {
            if (passwort.isEmpty())
                passwort = abfrage.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded);
            abfrage.removeAllQueryItems(QStringLiteral("password"));
            url.setQuery(abfrage);
        }
        return {url.toString(), passwort};
    }
    const std::optional<std::vector<Paar>> paare = paareLesen(text);
    if (!paare)
        return {text, {}};
    Archivziel z;
    QStringList rest;
    // For "host=db password='a b' user=x" this gives ziel "host=db user=x" and passwort "a b". If
    // password occurs twice, the last one counts.
    for (const Paar &p : *paare) {
        if (p.schluessel == QLatin1String("password"))
            z.passwort = p.wert;
        else
            rest << p.text;
    }
    z.ziel = rest.join(QLatin1Char(' '));
    return z;
}

bool passwortVerlangt(const QString &fehler)
{
    return fehler.contains(QLatin1String("no password supplied"))
           || fehler.contains(QLatin1String("password authentication failed"))
           || fehler.contains(QLatin1String("fe_sendauth"));
}

}  // namespace tvd
