#pragma once

#include "archiv.h"
#include "regional.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tvd {

class Interaktion;

// What the site dialog starts from.
struct Messstellenvorgabe {
    // Ablegen: files go to a chosen or a new site, with a mode and a note of
    // their own; EinsatzBearbeiten: one deployment's site (another may be
    // chosen), mode and note; StelleBearbeiten: a site's details alone.
    enum class Art { Ablegen, EinsatzBearbeiten, StelleBearbeiten };
    Art art = Art::Ablegen;
    std::vector<Messstelle> stellen;  // the sites there are to choose from
    int64_t gewaehlt = 0;             // the site the fields start from; 0: a new one
    std::optional<int64_t> erlaubtVorschlag;  // a new site's allowed speed
    Einsatzmodus modus = Einsatzmodus::Anzeige;
    QString einsatzNotiz;
    QStringList dateien;  // the files being added, named in the dialog
};

// What was entered, valid once the dialog is accepted.
struct Messstellenangabe {
    Messstelle stelle;  // id 0: a new site
    bool stelleGeaendert = false;  // the details differ from the site's in the library
    Einsatzmodus modus = Einsatzmodus::Anzeige;
    QString einsatzNotiz;
};

// A coordinate as typed: a point, a comma or the regional separator, within
// ±grenze degrees; empty: none. ok is false for a text that is no such number.
std::optional<double> koordinateLesen(const QString &text, double grenze, QChar dezimal, bool &ok);
// A coordinate as the field shows it: up to seven decimals, the regional separator.
QString koordinateText(const std::optional<double> &wert, QChar dezimal);

// The site editor of the library: name, place, position, allowed speed, the
// names of both directions and a note; for a deployment also its mode
// (display on or stealth) and its own note. Holds only what is entered.
class Messstellendialog : public QDialog
{
    Q_OBJECT

public:
    Messstellendialog(Interaktion &interaktion, Messstellenvorgabe vorgabe, Regional regional, const QString &einheit,
                      QWidget *eltern = nullptr);

    void Sprache_Messstellendialog();
    const Messstellenangabe &angabe() const { return m_angabe; }

    // OK: a name is needed, and numbers that cannot be taken are told and
    // selected for correction; the dialog then stays open.
    void accept() override;

private:
    void stelleZeigen(int index);
    bool eingabeLesen();
    void ablehnen(QWidget *feld, const QString &text);

    Interaktion &m_interaktion;
    Messstellenvorgabe m_vorgabe;
    Regional m_regional;
    QString m_einheit;
    Messstellenangabe m_angabe;
    bool m_stellenwahl = false;  // another site may be chosen

    QLabel *m_hinweis = nullptr;
    QFormLayout *m_formular = nullptr;
    QComboBox *m_wahl = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_ort = nullptr;
    QLineEdit *m_breite = nullptr;
    QLineEdit *m_laenge = nullptr;
    QLineEdit *m_erlaubt = nullptr;
    QLabel *m_einheitText = nullptr;
    QLineEdit *m_plus = nullptr;
    QLineEdit *m_minus = nullptr;
    QPlainTextEdit *m_notiz = nullptr;
    QComboBox *m_modus = nullptr;
    QLineEdit *m_einsatzNotiz = nullptr;
    std::vector<QLabel *> m_beschriftungen;
    QPushButton *m_ok = nullptr;
    QPushButton *m_abbrechen = nullptr;
};

// How the Archiv window shows the dialog: its result, QDialog::Accepted or
// Rejected. By default exec(); tests and the screenshot tool fill it in and
// press its buttons instead.
using Messstellenabfrage = std::function<int(Messstellendialog &)>;

}  // namespace tvd
