#pragma once

#include "archiv.h"
#include "regional.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <vector>

namespace tvd {

// The texts of the library's lists in the current language.
struct Archivlistentexte {
    QStringList einsatzKopf;      // the columns of Einsatzmodell, in order
    QStringList uebersichtKopf;   // the columns of Uebersichtsmodell, in order
    std::array<QString, 2> modus;  // Anzeige an, verdeckt
    QString einheit = QStringLiteral("km/h");
};

// A figure of the library's lists: tenths with the regional separator, "–"
// where it does not exist. The library keeps V85 from its hundredths and the
// shares and the net effect from their tenths; hundertstel says which, so the
// text is rounded as the site report rounds it (halves to even).
QString kennwertText(const std::optional<double> &wert, QChar dezimal, bool hundertstel = false);
// V85 of a deployment; for a file with both directions each direction's
// behind it: "58,4 (+ 59,0 / − 57,1)".
QString v85Text(const Einsatzkennwerte &k, QChar dezimal);
// The share above the allowed speed, per direction as V85 is.
QString ueberText(const Einsatzkennwerte &k, QChar dezimal);
// First to last record in short dates; one date for a single day.
QString zeitraumText(const Einsatz &e, const Regional &regional);
QDate tagVon(const std::optional<int64_t> &minuten);

// Where a list keeps the figure a column sorts by: numbers as numbers.
inline constexpr int kSortierRolle = Qt::UserRole;

// The deployments of one site, a row each: period, mode, N, V85, share above
// the allowed speed, net effect of the display, file name.
class Einsatzmodell : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Spalte { Zeitraum, Modus, Anzahl, V85, Ueber, Wirkung, Datei, Spalten };

    Einsatzmodell(Regional regional, QObject *eltern = nullptr);

    void zeigen(std::vector<Einsatz> einsaetze);
    void setTexte(const Archivlistentexte &texte);
    const std::vector<Einsatz> &einsaetze() const { return m_einsaetze; }

    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    Regional m_regional;
    Archivlistentexte m_texte;
    std::vector<Einsatz> m_einsaetze;
};

// The overview across sites, worst first as the library ranks it.
class Uebersichtsmodell : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Spalte { Rang, Stelle, Zeitraum, Modus, V85, Erlaubt, V85UeberErlaubt, Ueber, Ueber10, Wirkung, Spalten };

    Uebersichtsmodell(Regional regional, QObject *eltern = nullptr);

    void zeigen(std::vector<Uebersichtszeile> zeilen);
    void setTexte(const Archivlistentexte &texte);
    const std::vector<Uebersichtszeile> &zeilen() const { return m_zeilen; }

    int rowCount(const QModelIndex &eltern = QModelIndex()) const override;
    int columnCount(const QModelIndex &eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    Regional m_regional;
    Archivlistentexte m_texte;
    std::vector<Uebersichtszeile> m_zeilen;
};

}  // namespace tvd
