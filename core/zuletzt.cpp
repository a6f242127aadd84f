/*
 * Keeps the recent files in a fixed array, most recent first, and reorders it in place. A known
 * path is moved up by nachVorn(), a new one shifts the whole array.
 */
#include "zuletzt.h"

#include <algorithm>

namespace tvd {

namespace {

bool gueltig(int k)
{
    return k >= 1 && k <= ZuletztListe::anzahl;
}

}  // namespace

const ZuletztEintrag &ZuletztListe::eintrag(int k) const
{
    // Static, so that the returned reference outlives the call.
    static const ZuletztEintrag leer;
    return gueltig(k) ? m_eintraege[static_cast<size_t>(k - 1)] : leer;
}

int ZuletztListe::position(const QString &pfad) const
{
    for (int k = 1; k <= anzahl; ++k) {
        if (m_eintraege[static_cast<size_t>(k - 1)].pfad == pfad)
            return k;
    }
    return 0;
}

int ZuletztListe::eintragen(const QString &titel, const QString &pfad)
{
    const int j = position(pfad);
    if (j == 1)
        return 0;
    if (j > 1)
        return nachVorn(j);
    // Moving from the back keeps an entry from being overwritten before it has moved on.
    std::move_backward(m_eintraege.begin(), m_eintraege.end() - 1, m_eintraege.end());
    m_eintraege[0] = {titel, pfad};
    return anzahl;
}

int ZuletztListe::nachVorn(int k)
{
    if (!gueltig(k))
        return 0;
    // With k = 3, A B C D E becomes C A B D E.
    std::rotate(m_eintraege.begin(), m_eintraege.begin() + (k - 1), m_eintraege.begin() + k);
    return k;
}

QString ZuletztListe::menuetext(int k) const
{
    if (!gueltig(k))
        return {};
    return QStringLiteral("&%1 ").arg(k) + eintrag(k).titel;
}

bool ZuletztListe::anzeigbar(int k) const
{
    // A caption of at least four characters: the three of the prefix and a title.
    return menuetext(k).size() >= 4;
}

}  // namespace tvd
