#pragma once

#include "standortanalyse.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tvd {

class Interaktion;

// Asked before the site report: the site, the names of both directions (for
// a file that holds both), the display mode during the measurement, a note,
// a plausibility limit and the allowed speed. Holds only what is entered;
// the caller takes it over when the dialog is accepted.
class Standortdialog : public QDialog
{
    Q_OBJECT

public:
    // angaben: what the fields start from; beideRichtungen: the file holds
    // both directions, so their names are asked for; erlaubt: the allowed
    // speed the main window reads; datei: the data file's path, named in the
    // dialog.
    Standortdialog(Interaktion &interaktion, const Standortangaben &angaben, bool beideRichtungen, int64_t erlaubt,
                   const QString &einheit, const QString &datei, QWidget *eltern = nullptr);

    void Sprache_Standortdialog();

    // What was entered, valid once the dialog is accepted. For a file with
    // one direction the names of the directions stay those it started from.
    const Standortangaben &angaben() const { return m_angaben; }
    int64_t erlaubt() const { return m_erlaubt; }

    // OK and Enter: a speed that cannot be taken is told and selected for
    // correction, and the dialog stays open.
    void accept() override;

private:
    bool eingabeLesen();
    void ablehnen(QLineEdit *feld, const QString &text);

    Interaktion &m_interaktion;
    Standortangaben m_angaben;
    int64_t m_erlaubt;
    QString m_einheit;
    QString m_datei;
    bool m_beideRichtungen;

    QLabel *m_hinweis = nullptr;
    QFormLayout *m_formular = nullptr;
    // The captions of the rows: site, "+", "−", mode, note, allowed speed, limit.
    std::array<QLabel *, 7> m_beschriftungen{};
    QLineEdit *m_ort = nullptr;
    QLineEdit *m_plus = nullptr;
    QLineEdit *m_minus = nullptr;
    QComboBox *m_modus = nullptr;
    QPlainTextEdit *m_notiz = nullptr;
    QLineEdit *m_erlaubtFeld = nullptr;
    QLabel *m_erlaubtEinheit = nullptr;
    QLineEdit *m_plausibel = nullptr;
    QLabel *m_plausibelEinheit = nullptr;
    QLabel *m_plausibelHinweis = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_abbrechen = nullptr;
};

// How the main window shows the dialog: its result, QDialog::Accepted or
// Rejected. By default exec(); the tests and the screenshot tool fill it in
// and press its buttons instead.
using Standortabfrage = std::function<int(Standortdialog &)>;

}  // namespace tvd
