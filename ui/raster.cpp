/*
 * Answers a QTableView's requests for cells, headings and alignment, and copies selected cells to
 * the clipboard. Both models split a heading string at '|' into names and alignment flags and
 * answer heading requests through the same helper. DatensatzModell reads its cells from a borrowed
 * table on demand, ErgebnisModell from rows it owns, and both replace their contents inside a
 * model reset. Raster measures headings and cells through the model, so column widths depend on
 * what it holds when setBreiten runs.
 */
#include "raster.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

namespace tvd {

namespace {

// Only '>' marks a right-aligned column; '<' and '^' are stripped but count as left. ">Uhrzeit|>
// Vd" gives "Uhrzeit" and "     Vd", both flagged right, with the inner spaces kept. Both lists
// end up equally long, and an empty text still yields one empty name.
void kopfZerlegen(const QString &text, QStringList &kopf, std::vector<bool> &rechts)
{
    kopf.clear();
    rechts.clear();
    for (QString s : text.split(QLatin1Char('|'))) {
        const bool r = s.startsWith(QLatin1Char('>'));
        if (r || s.startsWith(QLatin1Char('<')) || s.startsWith(QLatin1Char('^')))
            s.remove(0, 1);
        kopf << s;
        rechts.push_back(r);
    }
}

QVariant ausrichtung(bool rechts)
{
    return QVariant::fromValue(Qt::Alignment((rechts ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
}

// Sections past the last name get empty text and left alignment, since DatensatzModell can report
// more columns than the heading names.
QVariant kopfDaten(const QStringList &kopf, const std::vector<bool> &rechts, int abschnitt, int rolle)
{
    if (rolle == Qt::DisplayRole)
        return abschnitt < kopf.size() ? kopf[abschnitt] : QString();
    if (rolle == Qt::TextAlignmentRole)
        return ausrichtung(static_cast<size_t>(abschnitt) < rechts.size() && rechts[static_cast<size_t>(abschnitt)]);
    return {};
}

}  // namespace

// Stores only the pointer, so the table must stay alive while it is shown; null gives zero rows.
// Call it again when the row count changes, because the view learns of that through the reset.
void DatensatzModell::zeigen(const Datentabelle *tabelle, const Spaltenkopf &kopf)
{
    beginResetModel();
    m_tabelle = tabelle;
    kopfZerlegen(kopf.text, m_kopf, m_rechts);
    endResetModel();
}

void DatensatzModell::setKopf(const Spaltenkopf &kopf)
{
    QStringList neu;
    std::vector<bool> rechts;
    kopfZerlegen(kopf.text, neu, rechts);
    // A different number of names can change columnCount, which needs a full reset; otherwise
    // announcing the headings is enough, and the selection survives.
    if (neu.size() != m_kopf.size()) {
        zeigen(m_tabelle, kopf);
        return;
    }
    m_kopf = neu;
    m_rechts = rechts;
    emit headerDataChanged(Qt::Horizontal, 0, static_cast<int>(m_kopf.size()) - 1);
}

int DatensatzModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() || !m_tabelle ? 0 : m_tabelle->sichtbareZeilen();
}

int DatensatzModell::columnCount(const QModelIndex &eltern) const
{
    if (eltern.isValid())
        return 0;
    // The columns of the table, but no fewer than the heading names: a five
    // column table keeps its columns while a four-column heading is applied.
    const int spalten = m_tabelle ? m_tabelle->spaltenanzahl() : 4;
    // Without a table the count starts from 4: six names give 6 columns, three names still 4.
    return std::max(spalten, static_cast<int>(m_kopf.size()));
}

QVariant DatensatzModell::data(const QModelIndex &index, int rolle) const
{
    if (!m_tabelle || !index.isValid())
        return {};
    // The view counts rows from 0, the table from 1.
    if (rolle == Qt::DisplayRole)
        return m_tabelle->zelle(index.row() + 1, index.column());
    if (rolle == Qt::TextAlignmentRole)
        return ausrichtung(static_cast<size_t>(index.column()) < m_rechts.size() && m_rechts[static_cast<size_t>(index.column())]);
    return {};
}

QVariant DatensatzModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    return kopfDaten(m_kopf, m_rechts, abschnitt, rolle);
}

void ErgebnisModell::zeigen(const QString &kopf, std::vector<QStringList> zeilen)
{
    beginResetModel();
    kopfZerlegen(kopf, m_kopf, m_rechts);
    m_zeilen = std::move(zeilen);
    endResetModel();
}

int ErgebnisModell::rowCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_zeilen.size());
}

int ErgebnisModell::columnCount(const QModelIndex &eltern) const
{
    return eltern.isValid() ? 0 : static_cast<int>(m_kopf.size());
}

QVariant ErgebnisModell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid())
        return {};
    const QStringList &zeile = m_zeilen[static_cast<size_t>(index.row())];
    if (rolle == Qt::DisplayRole)
        return index.column() < zeile.size() ? zeile[index.column()] : QString();
    // Needs no range check: columnCount is the length of m_kopf, and kopfZerlegen keeps m_rechts
    // equally long.
    if (rolle == Qt::TextAlignmentRole)
        return ausrichtung(m_rechts[static_cast<size_t>(index.column())]);
    return {};
}

QVariant ErgebnisModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (richtung != Qt::Horizontal)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    return kopfDaten(m_kopf, m_rechts, abschnitt, rolle);
}

Raster::Raster(QWidget *eltern) : QTableView(eltern)
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->hide();
    horizontalHeader()->setHighlightSections(false);
    // Keeps the user's selection to one block, which auswahlText copies as a rectangle.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    // Tab moves on to the next control, as in every other field of the
    // window; the arrow keys move between the cells.
    setTabKeyNavigation(false);
}

// Each column gets the largest of the wished, heading and content widths; a negative entry wishes
// for the default width. At 96 dpi, 1000 twips are 66.67 pixels, rounded to 67. Set the model
// first, or there is nothing to measure.
void Raster::setBreiten(const std::vector<int> &twips)
{
    const double dpi = logicalDpiX() > 0 ? logicalDpiX() : 96.0;
    const int standard = horizontalHeader()->defaultSectionSize();
    for (size_t i = 0; i < twips.size(); ++i) {
        // Twips are 1/1440 inch; the width must still hold the heading text.
        const int wunsch = twips[i] < 0 ? standard : static_cast<int>(twips[i] * dpi / 1440.0 + 0.5);
        // The twips were chosen for a small bitmap font; never cut a heading or
        // a cell of the rows in view.
        const QString kopf = model() ? model()->headerData(static_cast<int>(i), Qt::Horizontal).toString() : QString();
        const int kopfBreite = horizontalHeader()->fontMetrics().horizontalAdvance(kopf) + 16;
        const int inhalt = sizeHintForColumn(static_cast<int>(i));
        setColumnWidth(static_cast<int>(i), std::max({wunsch, kopfBreite, inhalt}));
    }
}

// Walks the bounding rectangle of the selection; two rows of two cells give a TAB b CR c TAB d,
// with no CR at the end. No selection gives an empty string.
QString Raster::auswahlText() const
{
    const QModelIndexList auswahl = selectionModel() ? selectionModel()->selectedIndexes() : QModelIndexList();
    if (auswahl.isEmpty() || !model())
        return {};
    int oben = INT_MAX, unten = -1, links = INT_MAX, rechts = -1;
    for (const QModelIndex &i : auswahl) {
        oben = std::min(oben, i.row());
        unten = std::max(unten, i.row());
        links = std::min(links, i.column());
        rechts = std::max(rechts, i.column());
    }
    QStringList zeilen;
    for (int r = oben; r <= unten; ++r) {
        QStringList zellen;
        for (int c = links; c <= rechts; ++c)
            zellen << model()->index(r, c).data().toString();
        zeilen << zellen.join(QLatin1Char('\t'));
    }
    return zeilen.join(QLatin1Char('\r'));
}

void Raster::keyPressEvent(QKeyEvent *ereignis)
{
    // The keypad flag is masked out so that Ctrl with the keypad's Insert copies too; Ctrl+Shift+C
    // does not match and goes on to QTableView.
    const bool nurStrg = (ereignis->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
    if (m_kopierbar && nurStrg && (ereignis->key() == Qt::Key_C || ereignis->key() == Qt::Key_Insert)) {
        QClipboard *ablage = QApplication::clipboard();
        ablage->clear();
        ablage->setText(auswahlText());
        ereignis->accept();
        return;
    }
    QTableView::keyPressEvent(ereignis);
}

}  // namespace tvd
