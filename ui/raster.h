#pragma once

#include "datentabelle.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <vector>

namespace tvd {

// Shows the Datentabelle: cells are produced when the view asks for them, so
// ten million rows cost nothing until they scroll into view.
class DatensatzModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit DatensatzModell(QObject *eltern = nullptr) : QAbstractTableModel(eltern) {}

    // The table changed (loaded, filtered, sorted); heading for its columns.
    void zeigen(const Datentabelle *tabelle, const Spaltenkopf &kopf);
    void setKopf(const Spaltenkopf &kopf);

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    const Datentabelle *m_tabelle = nullptr;
    QStringList m_kopf;
    std::vector<bool> m_rechts;
};

// A result table (the diagram data): headings with their alignment marks and rows of cells.
class ErgebnisModell : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit ErgebnisModell(QObject *eltern = nullptr) : QAbstractTableModel(eltern) {}

    // kopf in the heading-string form: ">Uhrzeit|>     Vd|...".
    void zeigen(const QString &kopf, std::vector<QStringList> zeilen);

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    QStringList m_kopf;
    std::vector<bool> m_rechts;
    std::vector<QStringList> m_zeilen;
};

// The grid control: column widths in twips; Tab leaves the grid, the arrow
// keys move between cells; with kopierbar set, Ctrl+C and
// Ctrl+Insert (Ctrl the only modifier) copy the selected cells as text, cells
// of a row joined by TAB, rows by CR.
class Raster : public QTableView
{
    Q_OBJECT

public:
    explicit Raster(QWidget *eltern = nullptr);

    void setBreiten(const std::vector<int> &twips);
    void setKopierbar(bool k) { m_kopierbar = k; }
    // The selected cells as the copy key puts them on the clipboard.
    QString auswahlText() const;

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    bool m_kopierbar = false;
};

}  // namespace tvd
