#include "interaktion.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace tvd {

QString qtDateifilter(const QString &programmfilter)
{
    const QStringList teile = programmfilter.split(QLatin1Char('|'));
    QStringList filter;
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        // Qt reads the patterns from the parentheses of the description.
        const QString muster = QString(teile[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        const QString endung = QStringLiteral("(%1)").arg(muster);
        filter << (teile[i].endsWith(endung) ? teile[i] : teile[i] + QLatin1Char(' ') + endung);
    }
    return filter.join(QLatin1String(";;"));
}

namespace {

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

void QtInteraktion::meldung(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol)
{
    QMessageBox box(qtSymbol(symbol), titelOderTvd(titel), text, QMessageBox::Ok, eltern);
    box.exec();
}

Interaktion::Antwort QtInteraktion::frage(QWidget *eltern, const QString &text, const QString &titel, Symbol symbol,
                                          Knoepfe knoepfe)
{
    QMessageBox::StandardButtons k = QMessageBox::Yes | QMessageBox::No;
    if (knoepfe == Knoepfe::JaNeinAbbrechen)
        k |= QMessageBox::Cancel;
    QMessageBox box(qtSymbol(symbol), titelOderTvd(titel), text, k, eltern);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Antwort::Ja;
    case QMessageBox::No:
        return Antwort::Nein;
    default:
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen;
    }
}

std::optional<Interaktion::Dateiwahl> QtInteraktion::dateiOeffnen(QWidget *eltern, const QString &ordner,
                                                                 const QString &filter)
{
    const QString pfad = QFileDialog::getOpenFileName(eltern, QString(), ordner, qtDateifilter(filter));
    if (pfad.isEmpty())
        return std::nullopt;
    return Dateiwahl{pfad, QFileInfo(pfad).fileName()};
}

std::optional<Interaktion::Dateiwahl> QtInteraktion::dateiSpeichern(QWidget *eltern, const QString &ordner,
                                                                   const QString &vorschlag, const QString &filter)
{
    // The program asks its own overwrite question.
    // The proposal may be a whole path (the data file's, with ".txt").
    const QString start = vorschlag.isEmpty()            ? ordner
                          : QFileInfo(vorschlag).isAbsolute() ? vorschlag
                                                             : ordner + QLatin1Char('/') + vorschlag;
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

bool QtInteraktion::drucken(QWidget *eltern, QPrinter &drucker)
{
    drucker.setCopyCount(1);
    QPrintDialog dialog(&drucker, eltern);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // Qt's file output writes a PDF: on a machine without a printer the only way
    // to the page, as a PDF printer would be elsewhere.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace tvd
