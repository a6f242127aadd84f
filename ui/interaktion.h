#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QMessageBox;
class QPrinter;
class QWidget;

namespace tvd {

// The one seam for modal interaction: message boxes, questions, file dialogs
// and the beep. Windows call it; the Qt implementation shows real dialogs, the
// scripted one (skript_interaktion.h) answers and records every call for tests.
class Interaktion
{
public:
    enum class Symbol { Keins, Information, Warnung, Frage, Fehler };
    // JaNeinVorgabeNein: Enter and Escape answer No, for a question whose Yes destroys data.
    enum class Knoepfe { JaNein, JaNeinAbbrechen, JaNeinVorgabeNein };
    enum class Antwort { Ja, Nein, Abbrechen };

    struct Dateiwahl {
        QString pfad;   // full path
        QString titel;  // the file name without folder
    };

    virtual ~Interaktion() = default;

    // A message box with an OK button. An empty title means the application title "TVD".
    virtual void meldung(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol) = 0;
    virtual Antwort frage(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol,
                          Knoepfe knoepfe) = 0;
    // filter in the program's form: description|pattern|description|pattern...
    virtual std::optional<Dateiwahl> dateiOeffnen(QWidget *eltern, const QString &ordner, const QString &filter) = 0;
    // Several files at once, in the order chosen; empty when cancelled.
    virtual std::vector<Dateiwahl> dateienOeffnen(QWidget *eltern, const QString &ordner, const QString &filter) = 0;
    virtual std::optional<Dateiwahl> dateiSpeichern(QWidget *eltern, const QString &ordner, const QString &vorschlag,
                                                    const QString &filter) = 0;
    virtual void beep() = 0;
    // A password asked for once, its characters hidden; nullopt when cancelled.
    // The caller keeps it for the run at most, never in a file.
    virtual std::optional<QString> passwort(QWidget *eltern, const QString &text, const QString &titel) = 0;
    // The print dialog for drucker: true when the user chose to print, with the
    // choices applied to drucker. Selection and page ranges are not offered: the
    // program prints one whole page, to a printer or into a PDF file.
    virtual bool drucken(QWidget *eltern, QPrinter &drucker) = 0;
};

// "Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*" as a Qt name
// filter list: "Verkehrsstatistikdateien (*.TVD);;Alle Dateien (*)". The
// pattern of each pair is the one that applies, whatever its description says;
// "*.*" becomes "*", so that files without an extension are listed too.
QString qtDateifilter(const QString &programmfilter);

// Names a print job after its data file and what it prints ("<file>_<art>",
// or art alone without a file) and, where no printer is installed, points it
// at a PDF file of that name beside the data file, which the print dialog
// then offers. Where that folder cannot be written (an installed example),
// or there is no file, the file goes to ausweichordner, else the home folder.
void druckauftragBenennen(QPrinter &drucker, const QString &datendatei, const QString &art,
                          const QString &ausweichordner = QString());
// The folder that proposal goes to.
QString druckordner(const QString &datendatei, const QString &ausweichordner);

// The message box QtInteraktion shows: the title ("TVD" when empty), the icon
// and the text, with an OK button for a message (frage empty) or Yes and No,
// and Cancel where asked, for a question.
std::unique_ptr<QMessageBox> meldungsfenster(QWidget *eltern, const QString &text, const QString &titel,
                                             Interaktion::Symbol symbol, std::optional<Interaktion::Knoepfe> frage);

// The dialogs of Qt: QMessageBox, QFileDialog, QPrintDialog, QApplication::beep.
// While one of them is open the application's override cursor (the wait
// cursor of long work) is lifted; it is back when the call returns.
class QtInteraktion : public Interaktion
{
public:
    void meldung(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol) override;
    Antwort frage(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol, Knoepfe knoepfe) override;
    std::optional<Dateiwahl> dateiOeffnen(QWidget *eltern, const QString &ordner, const QString &filter) override;
    std::vector<Dateiwahl> dateienOeffnen(QWidget *eltern, const QString &ordner, const QString &filter) override;
    std::optional<Dateiwahl> dateiSpeichern(QWidget *eltern, const QString &ordner, const QString &vorschlag,
                                            const QString &filter) override;
    void beep() override;
    std::optional<QString> passwort(QWidget *eltern, const QString &text, const QString &titel) override;
    bool drucken(QWidget *eltern, QPrinter &drucker) override;
};

}  // namespace tvd
