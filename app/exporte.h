#pragma once

#include "entpacken.h"
#include "zieldatei.h"

#include <QString>
#include <functional>
#include <optional>

class QIODevice;
class QWidget;

namespace tvd {

class Auswertung;
class Interaktion;
struct StartfensterTexte;

// What the exports show of their work in the main window.
class ExportAnzeige
{
public:
    virtual ~ExportAnzeige() = default;
    // The records are shown again, from their first row.
    virtual void datensaetzeZeigen() = 0;
    // A file was written: the user is told which.
    virtual void geschrieben(const QString &pfad) = 0;
    // Runs arbeit on a worker under the progress display with text; then, on
    // the window's thread, uebergabe when it ran to its end, otherwise
    // abgebrochen.
    virtual void imHintergrund(const QString &text, std::function<void(const Fortschritt &)> arbeit,
                               std::function<void()> uebergabe, std::function<void()> abgebrochen) = 0;
};

// The three exports of the export dialog over the evaluation, with their
// shared file prompt. The dialog calls these; the main window owns them. Each
// is written on a worker from the table as it stood when it was asked for.
class Exporte
{
public:
    // letzterOrdner: the settings' last-used folder, updated by the prompt.
    Exporte(Auswertung &auswertung, Interaktion &interaktion, ExportAnzeige &anzeige, const StartfensterTexte &texte,
            Ordnerablage letzterOrdner, QWidget *eltern);

    // The confirmed target path, or nothing when the user gives up.
    std::optional<QString> Exportdatei_waehlen();
    // The same prompt with its overwrite question for another kind of file:
    // vorschlag is the proposed path, filter in the program's form.
    std::optional<QString> dateiWaehlen(QString vorschlag, const QString &filter);
    void alle_expo();
    void gefilterte_expo();
    // The daily speed report; the parameters are checked by the dialog.
    void SpeedReport(const QString &v1, const QString &v2, const QString &sl1);

    const Auswertung &auswertung() const { return m_auswertung; }

private:
    // Writes through the safe writer on a worker and tells the user how it
    // ended; danach follows on the window's thread either way.
    void schreiben(const QString &pfad, std::function<bool(QIODevice &, const Fortschritt &)> schreiber,
                   std::function<void()> danach = {});

    Auswertung &m_auswertung;
    Interaktion &m_interaktion;
    ExportAnzeige &m_anzeige;
    const StartfensterTexte &m_texte;
    Ordnerablage m_letzterOrdner;
    QWidget *m_eltern;
};

}  // namespace tvd
