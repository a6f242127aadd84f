/*
 * Puts the program's questions, messages, file choices and print dialog on screen through Qt's
 * modal dialogs and translates between the program's terms and Qt's. The methods that open a
 * dialog first create an OhneWartecursor, so the wait cursor is gone until they return. Message
 * boxes are built by meldungsfenster and run by meldung and frage; the file dialogs pass their
 * filter through qtDateifilter. A print job is named by druckauftragBenennen, which takes the
 * folder for a PDF from druckordner, before drucken shows the dialog.
 */
#include "interaktion.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <vector>

namespace tvd {

namespace {

// "*.txt;*.csv" and "*.txt *.csv" alike, for comparing.
QString musterliste(QString muster)
{
    return muster.replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
}

}  // namespace

QString qtDateifilter(const QString &programmfilter)
{
    const QStringList teile = programmfilter.split(QLatin1Char('|'));
    QStringList filter;
    // Descriptions sit at even indexes and their patterns right behind them. A last description
    // without a pattern is dropped, and an empty filter gives an empty string.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QStringList muster = teile[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString &m : muster) {
            m = m.trimmed();
            // "*.*" means every file, but to Qt it needs a dot in the name.
            if (m == QLatin1String("*.*"))
                m = QStringLiteral("*");
        }
        // Qt reads the patterns from the parentheses of the description, so
        // a description that shows its pattern shows the one that applies.
        QString beschreibung = teile[i];
        // The comparison uses the raw pattern, before "*.*" became "*". "Alle Dateien (*.*)|*.*"
        // matches, is cut to "Alle Dateien " and ends as "Alle Dateien (*)"; "Text (alt)|*.txt"
        // does not match and becomes "Text (alt) (*.txt)".
        const qsizetype auf = beschreibung.lastIndexOf(QLatin1Char('('));
        if (auf >= 0 && beschreibung.endsWith(QLatin1Char(')'))
            && musterliste(beschreibung.mid(auf + 1, beschreibung.size() - auf - 2)) == musterliste(teile[i + 1]))
            beschreibung.truncate(auf);
        else
            beschreibung += QLatin1Char(' ');
        filter << beschreibung + QStringLiteral("(%1)").arg(muster.join(QLatin1Char(' ')));
    }
    return filter.join(QLatin1String(";;"));
}

namespace {

// Long work sets a wait cursor for the whole application; a dialog that asks
// the user something must not wear it. The cursors are lifted while the
// dialog is open and put back in the same order afterwards.
class OhneWartecursor
{
public:
    OhneWartecursor()
    {
        // Override cursors form a stack, so the loop runs until none is left. Each is copied
        // before restoreOverrideCursor, which removes the one the pointer refers to.
        while (const QCursor *c = QApplication::overrideCursor()) {
            m_cursor.push_back(*c);
            QApplication::restoreOverrideCursor();
        }
    }
    ~OhneWartecursor()
    {
        // The list holds the former top cursor first. Walking it backwards sets the bottom one
        // first: with B lying on A, the list is B, A and the calls set A, then B.
        for (auto c = m_cursor.rbegin(); c != m_cursor.rend(); ++c)
            QApplication::setOverrideCursor(*c);
    }
    // A copy would put the same cursors back a second time, leaving override cursors that no one
    // takes off.
    OhneWartecursor(const OhneWartecursor &) = delete;
    OhneWartecursor &operator=(const OhneWartecursor &) = delete;

private:
    std::vector<QCursor> m_cursor;
};

QString titelOderTvd(const QString &titel)
{
    return titel.isEmpty() ? QStringLiteral("TVD") : titel;
}

QMessageBox::Icon qtSymbol(Interaktion::Symbol s)
{
    switch (s) {
    case Interaktion::Symbol::Information:
        return QMessageBox::Information;
    case Interaktion::Symbol::Warnung:
        return QMessageBox::Warning;
    case Interaktion::Symbol::Frage:
        return QMessageBox::Question;
    case Interaktion::Symbol::Fehler:
        return QMessageBox::Critical;
    case Interaktion::Symbol::Keins:
        break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

// Tries the folders in order: the data file's own if the file exists and the folder is writable,
// then ausweichordner if it is an existing writable folder. The home folder is the last resort and
// is not checked.
QString druckordner(const QString &datendatei, const QString &ausweichordner)
{
    const QFileInfo daten(datendatei);
    if (daten.exists() && QFileInfo(daten.absolutePath()).isWritable())
        return daten.absolutePath();
    if (!ausweichordner.isEmpty() && QFileInfo(ausweichordner).isDir() && QFileInfo(ausweichordner).isWritable())
        return ausweichordner;
    return QDir::homePath();
}

void druckauftragBenennen(QPrinter &drucker, const QString &datendatei, const QString &art,
                          const QString &ausweichordner)
{
    const QFileInfo daten(datendatei);
    // completeBaseName drops only the last suffix: "a.b.TVD" with art "Seite" gives "a.b_Seite".
    const QString name = daten.exists() ? daten.completeBaseName() + QLatin1Char('_') + art : art;
    drucker.setDocName(name);
    // With a printer installed the output file name stays untouched. The ".pdf" suffix is what
    // makes QPrinter write PDF.
    if (QPrinterInfo::availablePrinters().isEmpty())
        drucker.setOutputFileName(QDir(druckordner(datendatei, ausweichordner)).filePath(name + QStringLiteral(".pdf")));
}

std::unique_ptr<QMessageBox> meldungsfenster(QWidget *eltern, const QString &text, const QString &titel,
                                             Interaktion::Symbol symbol, std::optional<Interaktion::Knoepfe> frage)
{
    QMessageBox::StandardButtons k = QMessageBox::Ok;
    if (frage) {
        k = QMessageBox::Yes | QMessageBox::No;
        if (*frage == Interaktion::Knoepfe::JaNeinAbbrechen)
            k |= QMessageBox::Cancel;
    }
    auto box = std::make_unique<QMessageBox>(qtSymbol(symbol), titelOderTvd(titel), text, k, eltern);
    // An empty optional compares unequal to every value, so a plain message skips this and keeps
    // its single OK button.
    if (frage == Interaktion::Knoepfe::JaNeinVorgabeNein) {
        box->setDefaultButton(QMessageBox::No);
        box->setEscapeButton(QMessageBox::No);
    }
    return box;
}

void QtInteraktion::meldung(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol)
{
    OhneWartecursor ohne;
    // The box lives only until the end of this statement, so it is gone before ohne puts the wait
    // cursor back.
    meldungsfenster(eltern, text, titel, symbol, std::nullopt)->exec();
}

Interaktion::Antwort QtInteraktion::frage(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol,
                                          Knoepfe knoepfe)
{
    OhneWartecursor ohne;
    switch (meldungsfenster(eltern, text, titel, symbol, knoepfe)->exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        // Whatever is neither Yes nor No counts as No for JaNein, which has no cancel answer to
        // give, and as Abbrechen otherwise. For JaNeinVorgabeNein Escape already arrives as No,
        // through the escape button set in meldungsfenster.
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
    }
}

std::optional<Interaktion::Dateiwahl> QtInteraktion::dateiOeffnen(QWidget *eltern, const QString &ordner,
                                                                 const QString &filter)
{
    OhneWartecursor ohne;
    const QString pfad = QFileDialog::getOpenFileName(eltern, QString(), ordner, qtDateifilter(filter));
    if (pfad.isEmpty())
        return std::nullopt;
    return Dateiwahl{pfad, QFileInfo(pfad).fileName()};
}

std::vector<Interaktion::Dateiwahl> QtInteraktion::dateienOeffnen(QWidget *eltern, const QString &ordner,
                                                                  const QString &filter)
{
    OhneWartecursor ohne;
    std::vector<Dateiwahl> wahl;
    for (const QString &pfad : QFileDialog::getOpenFileNames(eltern, QString(), ordner, qtDateifilter(filter)))
        wahl.push_back({pfad, QFileInfo(pfad).fileName()});
    return wahl;
}

// The dialog starts in ordner when there is no proposal, at the proposal itself when that is an
// absolute path (ordner is then ignored), and otherwise at the two joined: "/d" and "a.txt" give
// "/d/a.txt". Nothing is written here, and the path returned may name an existing file.
std::optional<Interaktion::Dateiwahl> QtInteraktion::dateiSpeichern(QWidget *eltern, const QString &ordner,
                                                                   const QString &vorschlag, const QString &filter)
{
    // The program asks its own overwrite question.
    // The proposal may be a whole path (the data file's, with ".txt").
    const QString start = vorschlag.isEmpty()            ? ordner
                          : QFileInfo(vorschlag).isAbsolute() ? vorschlag
                                                             : ordner + QLatin1Char('/') + vorschlag;
    OhneWartecursor ohne;
    const QString pfad = QFileDialog::getSaveFileName(eltern, QString(), start, qtDateifilter(filter), nullptr,
                                                      QFileDialog::DontConfirmOverwrite);
    if (pfad.isEmpty())
        return std::nullopt;
    return Dateiwahl{pfad, QFileInfo(pfad).fileName()};
}

void QtInteraktion::beep()
{
    QApplication::beep();
}

std::optional<QString> QtInteraktion::passwort(QWidget *eltern, const QString &text, const QString &titel)
{
    OhneWartecursor ohne;
    bool ok = false;
    const QString p = QInputDialog::getText(eltern, titelOderTvd(titel), text, QLineEdit::Password, QString(), &ok);
    // ok, not the text, tells cancelling apart: an empty password that was confirmed comes back as
    // an empty string, not as nullopt.
    if (!ok)
        return std::nullopt;
    return p;
}

bool QtInteraktion::drucken(QWidget *eltern, QPrinter &drucker)
{
    // Resets the count before the dialog opens, so that it starts at one copy whatever drucker
    // held before; the user can still raise it there.
    drucker.setCopyCount(1);
    OhneWartecursor ohne;
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt's file output writes a PDF: on a machine without a printer the only way
    // to the page, as a PDF printer would be elsewhere.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    // Nothing is printed here. The caller draws the page on drucker after true and must leave it
    // alone after false.
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tvd
