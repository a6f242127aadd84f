/*
 * Stands in for the user. Each call from the program is first recorded in m_aufrufe; a call that
 * needs a reply then takes the front entry of a queue the script filled beforehand, or declines
 * when that queue is empty. dateiOeffnen and dateiSpeichern share m_dateien through naechsteDatei,
 * so their paths must be queued in the order the two dialogs will come.
 */
#include "skript_interaktion.h"

#include <QGuiApplication>

#include <QPrinter>

#include <QFileInfo>

namespace tvd {

QList<SkriptInteraktion::Aufruf> SkriptInteraktion::aufrufeDerArt(Art art) const
{
    QList<Aufruf> r;
    for (const Aufruf &a : m_aufrufe) {
        if (a.art == art)
            r << a;
    }
    return r;
}

void SkriptInteraktion::meldung(QWidget *, const QString &text, const QString &titel, Symbol symbol)
{
    // overrideCursor() returns null when no override cursor is set, so the flag holds the state at
    // the moment of the call.
    m_aufrufe << Aufruf{Art::Meldung, text, titel, symbol, {}, QGuiApplication::overrideCursor() != nullptr};
}

Interaktion::Antwort SkriptInteraktion::frage(QWidget *, const QString &text, const QString &titel, Symbol symbol,
                                              Knoepfe knoepfe)
{
    m_aufrufe << Aufruf{Art::Frage, text, titel, symbol, {}, QGuiApplication::overrideCursor() != nullptr, knoepfe};
    // A queued answer is returned as it stands, without a check that knoepfe offers it.
    if (m_antworten.empty())
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
    const Antwort a = m_antworten.front();
    m_antworten.pop_front();
    return a;
}

std::optional<Interaktion::Dateiwahl> SkriptInteraktion::naechsteDatei()
{
    if (m_dateien.empty())
        return std::nullopt;
    const QString pfad = m_dateien.front();
    m_dateien.pop_front();
    // An empty path is a scripted cancel. It is already popped here, so the dialog after it gets
    // the next entry.
    if (pfad.isEmpty())
        return std::nullopt;
    return Dateiwahl{pfad, QFileInfo(pfad).fileName()};
}

std::optional<Interaktion::Dateiwahl> SkriptInteraktion::dateiOeffnen(QWidget *, const QString &ordner,
                                                                      const QString &filter)
{
    m_aufrufe << Aufruf{Art::Oeffnen, filter, ordner, Symbol::Keins, {}, QGuiApplication::overrideCursor() != nullptr};
    return naechsteDatei();
}

std::vector<Interaktion::Dateiwahl> SkriptInteraktion::dateienOeffnen(QWidget *, const QString &ordner,
                                                                     const QString &filter)
{
    m_aufrufe << Aufruf{Art::OeffnenMehrere, filter, ordner, Symbol::Keins, {},
                        QGuiApplication::overrideCursor() != nullptr};
    std::vector<Dateiwahl> wahl;
    if (m_mehrere.empty())
        return wahl;
    // An empty list adds nothing but is still popped below, so it cancels exactly one dialog.
    for (const QString &pfad : m_mehrere.front())
        wahl.push_back({pfad, QFileInfo(pfad).fileName()});
    m_mehrere.pop_front();
    return wahl;
}

std::optional<Interaktion::Dateiwahl> SkriptInteraktion::dateiSpeichern(QWidget *, const QString &ordner,
                                                                        const QString &vorschlag,
                                                                        const QString &filter)
{
    m_aufrufe << Aufruf{Art::Speichern, filter, ordner, Symbol::Keins, vorschlag, QGuiApplication::overrideCursor() != nullptr};
    return naechsteDatei();
}

bool SkriptInteraktion::drucken(QWidget *, QPrinter &drucker)
{
    // Recorded before the printer is changed below, so the entry keeps the file name and printer
    // the caller had set.
    m_aufrufe << Aufruf{Art::Drucken, drucker.docName(), drucker.printerName(), Symbol::Keins,
                        drucker.outputFileName(), QGuiApplication::overrideCursor() != nullptr};
    if (m_drucke.empty())
        return false;
    const auto [pfad, ausrichtung] = m_drucke.front();
    m_drucke.pop_front();
    if (pfad.isEmpty())
        return false;
    // Set explicitly so that a path without the .pdf suffix also yields a PDF.
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    drucker.setPageOrientation(ausrichtung);
    return true;
}

std::optional<QString> SkriptInteraktion::passwort(QWidget *, const QString &text, const QString &titel)
{
    m_aufrufe << Aufruf{Art::Passwort, text, titel, Symbol::Keins, {}, QGuiApplication::overrideCursor() != nullptr};
    if (m_passwoerter.empty())
        return std::nullopt;
    // Only nullopt cancels; unlike an empty path, an empty password is a real answer.
    const std::optional<QString> p = m_passwoerter.front();
    m_passwoerter.pop_front();
    return p;
}

void SkriptInteraktion::beep()
{
    m_aufrufe << Aufruf{Art::Beep, {}, {}, Symbol::Keins, {}};
}

}  // namespace tvd
