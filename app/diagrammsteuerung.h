#pragma once

#include "diagrammauftrag.h"
#include "entpacken.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace tvd {

class Auswertung;
class Diagrammfenster;
class Interaktion;
struct Diagrammbeschreibung;
struct StartfensterTexte;

// The six diagram windows of the main window: an order from the panel values
// and the evaluation, built on a worker, and the window shown.
class Diagrammsteuerung
{
public:
    // What the main window does for a diagram besides its window.
    struct Ansicht {
        // False after telling the user why the order of diagram n cannot
        // be built.
        std::function<bool(int n, const Diagrammeingabefehler &fehler)> eingabeAnnehmen;
        // The built data in place of the records; breiten in twips.
        std::function<void(const QString &kopf, std::vector<QStringList> zeilen, const std::vector<int> &breiten)>
            datenZeigen;
        // Runs arbeit on a worker under the progress display with text, and
        // uebergabe on the window's thread when it ran to its end.
        std::function<void(const QString &text, std::function<void(const Fortschritt &)> arbeit,
                           std::function<void()> uebergabe)>
            imHintergrund;
        // The last-used folder: a printed PDF goes there when the data
        // file's folder cannot be written.
        std::function<QString()> letzterOrdner;
        // Gives a new window the place it had when last closed, and keeps
        // its place from then on; false where it had none.
        std::function<bool(QWidget &fenster)> platzGeben;
    };

    Diagrammsteuerung(Auswertung &auswertung, Interaktion &interaktion, const StartfensterTexte &texte,
                      Ansicht ansicht);
    // The windows have no parent; they go with their owner.
    ~Diagrammsteuerung();
    Diagrammsteuerung(const Diagrammsteuerung &) = delete;
    Diagrammsteuerung &operator=(const Diagrammsteuerung &) = delete;

    // Diagram n (1 … 6) of the table as it stands, in the unit given.
    void erstellen(int n, const QString &einheit);
    // The open windows apply the texts of the language now installed.
    void spracheAnwenden();
    // The open window of diagram n, or nullptr.
    Diagrammfenster *fenster(int n) const;

private:
    Diagrammauftrag auftrag(int n, const QString &einheit) const;
    // Fills window n (opened when needed) with what the evaluation holds
    // now, the builder's chart and the percentage it was built with, and
    // shows it.
    void zeigen(const Diagrammauftrag &a, const Diagrammbeschreibung &d);

    Auswertung &m_auswertung;
    Interaktion &m_interaktion;
    const StartfensterTexte &m_texte;
    Ansicht m_ansicht;
    std::array<QPointer<Diagrammfenster>, 6> m_fenster{};
    // What each window shows and the order it was built for: a language
    // switch gives it the new texts.
    struct Gebaut {
        Diagrammauftrag auftrag;
        Diagrammbeschreibung diagramm;
    };
    std::array<Gebaut, 6> m_gebaut{};
};

}  // namespace tvd
