#pragma once

#include "interaktion.h"

#include <QList>
#include <QPageLayout>
#include <QStringList>
#include <deque>

namespace tvd {

// Answers every modal call from a script and records it, so that tests never
// block on a dialog. An unscripted question answers No (Cancel where offered),
// an unscripted file dialog is cancelled.
class SkriptInteraktion : public Interaktion
{
public:
    enum class Art { Meldung, Frage, Oeffnen, Speichern, Beep, Drucken, OeffnenMehrere, Passwort };

    struct Aufruf {
        Art art;
        QString text;    // message text; the filter for file dialogs; the print job's name
        QString titel;   // title; the folder for file dialogs; the printer's name
        Symbol symbol = Symbol::Keins;
        QString vorschlag;  // proposed file; the PDF file the print dialog opens with
        // A wait cursor was set when the dialog came: the user would have
        // answered it under the hourglass.
        bool wartezeiger = false;
        Knoepfe knoepfe = Knoepfe::JaNein;  // the buttons of a question
    };

    void antworte(Antwort a) { m_antworten.push_back(a); }
    // Drops the answers no question has taken yet.
    void antwortenVergessen() { m_antworten.clear(); }
    void waehleDatei(const QString &pfad) { m_dateien.push_back(pfad); }
    void brichDateiwahlAb() { m_dateien.push_back(QString()); }
    // The next dialog for several files chooses these; an empty list cancels
    // it. Unscripted: cancelled.
    void waehleDateien(const QStringList &pfade) { m_mehrere.push_back(pfade); }
    // The next password prompt is answered with p; brichPasswortAb cancels
    // it. Unscripted: cancelled.
    void gibPasswort(const QString &p) { m_passwoerter.push_back(p); }
    void brichPasswortAb() { m_passwoerter.push_back(std::nullopt); }
    // The next print dialog prints into a PDF file at pfad, as if the user had
    // picked that orientation; brichDruckAb cancels it. Unscripted: cancelled.
    void druckeNach(const QString &pfad, QPageLayout::Orientation ausrichtung = QPageLayout::Portrait)
    {
        m_drucke.push_back({pfad, ausrichtung});
    }
    void brichDruckAb() { m_drucke.push_back({QString(), QPageLayout::Portrait}); }

    const QList<Aufruf> &aufrufe() const { return m_aufrufe; }
    QList<Aufruf> aufrufeDerArt(Art art) const;
    int beeps() const { return static_cast<int>(aufrufeDerArt(Art::Beep).size()); }
    void vergessen() { m_aufrufe.clear(); }

    void meldung(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol) override;
    Antwort frage(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol, Knoepfe knoepfe) override;
    std::optional<Dateiwahl> dateiOeffnen(QWidget *eltern, const QString &ordner, const QString &filter) override;
    std::vector<Dateiwahl> dateienOeffnen(QWidget *eltern, const QString &ordner, const QString &filter) override;
    std::optional<Dateiwahl> dateiSpeichern(QWidget *eltern, const QString &ordner, const QString &vorschlag,
                                            const QString &filter) override;
    void beep() override;
    std::optional<QString> passwort(QWidget *eltern, const QString &text, const QString &titel) override;
    bool drucken(QWidget *eltern, QPrinter &drucker) override;

private:
    std::optional<Dateiwahl> naechsteDatei();

    QList<Aufruf> m_aufrufe;
    std::deque<Antwort> m_antworten;
    std::deque<QString> m_dateien;
    std::deque<QStringList> m_mehrere;
    std::deque<std::optional<QString>> m_passwoerter;
    std::deque<std::pair<QString, QPageLayout::Orientation>> m_drucke;
};

}  // namespace tvd
