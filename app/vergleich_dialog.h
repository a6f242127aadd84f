#pragma once

#include "auswertung.h"
#include "hintergrundarbeit.h"
#include "vergleich_seite.h"
#include "vergleichsseite_laden.h"

#include <QDate>
#include <QDialog>
#include <memory>
#include <optional>

class QSplitter;

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QSpinBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace tvd {

class ChartTabelle;
class ChartWidget;
class Interaktion;

// A side of the comparison as another window sets it: its file (the main
// window's own when it is that one), its whole days and, where known, its
// allowed speed.
struct Vergleichsvorgabe {
    QString pfad;
    QDate von, bis;
    std::optional<int64_t> erlaubt;
};

// Before and after: two evaluations A and B, each this file or another .TVD
// file over a period of whole days, in a direction and under an allowed
// speed of its own, with the main window's other filter values; shows both
// sides, their differences and both speed curves, and prints them on one page.
class VergleichDialog : public QDialog
{
    Q_OBJECT

public:
    // haupt: the main window's evaluation (its file, filter values and
    // allowed speed erlaubt); kopf: its diagram text.
    VergleichDialog(Interaktion &interaktion, const Auswertung &haupt, int64_t erlaubt, const QString &einheit,
                    const QString &kopf, QWidget *eltern = nullptr);
    // A comparison still being made is stopped.
    ~VergleichDialog() override;

    // Runs the comparison with the controls as they stand, on a worker: both
    // files are read and compared while the dialog stays usable. A file that
    // cannot be read or a filter that cannot run is reported.
    void vergleichen();
    // True while a comparison is being made.
    bool laeuft() const { return m_lauf != nullptr; }
    // The page through the print dialog, to a printer or into a PDF file;
    // where the data file's folder cannot be written, a proposed PDF goes to
    // ordner.
    void drucken();
    void setAusweichordner(const QString &ordner) { m_ausweichordner = ordner; }
    // Sets both sides: file, days and allowed speed; the result shown so far
    // stays until the next comparison.
    void seitenVorgeben(const Vergleichsvorgabe &a, const Vergleichsvorgabe &b);
    // The last comparison shown, or nullptr.
    std::shared_ptr<const Vergleichsseite> ergebnis() const { return m_ergebnis; }

signals:
    void verglichen(std::shared_ptr<const Vergleichsseite> seite);

private:
    struct Seite {
        QRadioButton *diese = nullptr;
        QRadioButton *andere = nullptr;
        QPushButton *waehlen = nullptr;
        QLabel *datei = nullptr;
        QDateEdit *von = nullptr;
        QDateEdit *bis = nullptr;
        QComboBox *richtung = nullptr;
        QSpinBox *erlaubt = nullptr;
        QString pfad;  // the other file
    };
    QWidget *seiteAufbauen(Seite &s, const QString &name, const QString &titel);
    void dateiWaehlen(Seite &s);
    // The side's records after the filter, or nullopt after telling the user why not.
    // The file and whole days of side s; nullopt after asking for a file.
    struct Seitenwahl {
        QString pfad;
        QDate von, bis;
        QString richtung;
        int64_t erlaubt = 0;
    };
    std::optional<Seitenwahl> wahl(const Seite &s);
    // False after telling why side s could not be loaded.
    bool geladen(const Vergleichsseitenladung &seite, const QString &pfad);
    // The direction away from the display as A beside the one facing it as B,
    // this file's whole period: the same time, the same weather, one side
    // that the display does not speak to.
    void kontrolleVorgeben();
    void anzeigen();
    void tabelleEinpassen();

    Interaktion &m_interaktion;
    const Auswertung &m_haupt;
    int64_t m_erlaubt;
    QString m_einheit;
    QString m_kopf;
    Seite m_a, m_b;
    QPushButton *m_kontrolle = nullptr;
    QPushButton *m_vergleichen = nullptr;
    QPushButton *m_drucken = nullptr;
    QSplitter *m_teiler = nullptr;
    QTableWidget *m_tabelle = nullptr;
    ChartWidget *m_chart = nullptr;
    // The curves' data for the keyboard (Ctrl+T), right of the chart while shown.
    ChartTabelle *m_kurvendaten = nullptr;
    QLabel *m_urteil = nullptr;
    QLabel *m_hinweise = nullptr;
    QLabel *m_gespeichert = nullptr;
    // How large a change must be to count as clear: speeds, shares.
    QDoubleSpinBox *m_margeTempo = nullptr;
    QDoubleSpinBox *m_margeAnteil = nullptr;
    QString m_ausweichordner;
    std::shared_ptr<const Vergleichsseite> m_ergebnis;
    Hintergrundlauf *m_lauf = nullptr;
};

}  // namespace tvd
