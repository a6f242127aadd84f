#pragma once

#include <QString>
#include <array>

namespace tvd {

struct ZuletztEintrag {
    QString titel;  // file name without folder, as shown in the menu
    QString pfad;   // full path

    friend bool operator==(const ZuletztEintrag &, const ZuletztEintrag &) = default;
};

// The five recent files of the menu "Datei", entry 1 the most recent. Entries
// and menu items are numbered 1 to 5 as the user sees them; an empty entry has
// an empty title and path. Paths compare as exact, case-sensitive text: the
// same file reached through two spellings is two entries.
class ZuletztListe
{
public:
    static constexpr int anzahl = 5;
    using Eintraege = std::array<ZuletztEintrag, anzahl>;

    ZuletztListe() = default;
    explicit ZuletztListe(const Eintraege &eintraege) : m_eintraege(eintraege) {}

    // For the settings file.
    const Eintraege &eintraege() const { return m_eintraege; }

    // Entry k (1 to 5); an empty entry for any other k.
    const ZuletztEintrag &eintrag(int k) const;

    // The position (1 to 5) of the first entry with this path, 0 when none has it.
    int position(const QString &pfad) const;

    // A file chosen in the open dialog. Already entry 1: nothing changes.
    // Entry j: it moves to the top with its stored title, entries 1 to j - 1
    // move down. New: it becomes entry 1 and the old entry 5 drops out.
    // Returns how many menu captions, from item 1 on, must be rewritten
    // (0, j or 5); afterwards every item that anzeigbar() allows is made
    // visible, and never one hidden.
    int eintragen(const QString &titel, const QString &pfad);

    // Menu item k picked: entry k moves to the top, entries 1 to k - 1 move
    // down, the rest stay. Returns how many captions, from item 1 on, must be
    // rewritten (k); 0 and no change for a k outside 1 to 5.
    int nachVorn(int k);

    // The caption of item k: "&k " followed by the title, the digit the access key.
    QString menuetext(int k) const;

    // Whether item k may be shown: its caption holds a title after the prefix.
    // The same test hides the empty items when the settings are read.
    bool anzeigbar(int k) const;

private:
    Eintraege m_eintraege;
};

}  // namespace tvd
