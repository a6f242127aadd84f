/*
 * Feeds the cells of a table view straight from a chart, without a copy of its data, and moves the
 * keyboard focus between the two. Each change the chart signals resets the model and rebuilds the
 * texts, because the table's accessible name contains the chart's. Showing and hiding go through
 * zeigen and zurueckZumChart, which emit sichtbarkeitGeaendert only on a real change, so the
 * window can lay out both again.
 */
#include "chart_tabelle.h"

#include "chart_widget.h"
#include "chart_zusammenfassung.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>

namespace tvd {

ChartTabellenmodell::ChartTabellenmodell(const ChartWidget &chart, QObject *eltern)
    : QAbstractTableModel(eltern), m_chart(chart)
{
}

int ChartTabellenmodell::rowCount(const QModelIndex &eltern) const
{
    // A valid parent is a cell, and the cells of a flat table have no children.
    return eltern.isValid() ? 0 : m_chart.chart().zeilen();
}

int ChartTabellenmodell::columnCount(const QModelIndex &eltern) const
{
    // The extra column holds the categories: three series give four columns. Without rows there
    // are no columns, not even that one.
    return eltern.isValid() || m_chart.chart().zeilen() == 0 ? 0 : 1 + m_chart.chart().spalten();
}

QVariant ChartTabellenmodell::data(const QModelIndex &index, int rolle) const
{
    if (!index.isValid())
        return {};
    const ChartControl &c = m_chart.chart();
    if (rolle == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    if (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole)
        return {};
    if (index.column() == 0)
        return c.zeilenbeschriftung(index.row()).simplified();
    // Column 0 is the category, so column 3 reads series 2.
    const auto v = c.punkt(index.row(), index.column() - 1);
    // An empty point is no value, not a zero.
    return v ? chartWert(c, *v) : QStringLiteral("–");
}

QVariant ChartTabellenmodell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const
{
    if (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole)
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    if (richtung == Qt::Vertical)
        return abschnitt + 1;
    const ChartControl &c = m_chart.chart();
    return abschnitt == 0 ? kategorientitel(c) : reihentitel(c, abschnitt - 1, m_chart.einheit());
}

void ChartTabellenmodell::neuLaden()
{
    // The reset also clears the view's current cell; zeigen picks one again.
    beginResetModel();
    endResetModel();
}

ChartTabelle::ChartTabelle(ChartWidget *chart, QWidget *eltern)
    : QTableView(eltern), m_chart(chart), m_modell(new ChartTabellenmodell(*chart, this)), m_aktion(new QAction(this))
{
    setObjectName(QStringLiteral("Diagrammdaten"));
    setModel(m_modell);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setTabKeyNavigation(false);
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Hidden explicitly, so showing the window does not bring the table up with it.
    hide();

    m_aktion->setObjectName(QStringLiteral("DiagrammdatenZeigen"));
    m_aktion->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    m_aktion->setShortcutContext(Qt::WindowShortcut);
    connect(m_aktion, &QAction::triggered, this, &ChartTabelle::umschalten);
    connect(chart, &ChartWidget::geaendert, this, [this] {
        m_modell->neuLaden();
        Sprache_Tabelle();
    });
    Sprache_Tabelle();
}

void ChartTabelle::Sprache_Tabelle()
{
    const QString taste = m_aktion->shortcut().toString(QKeySequence::NativeText);
    m_aktion->setText(tr("Datentabelle"));
    // One arg fills both places, as it replaces every %1.
    m_aktion->setToolTip(tr("Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück")
                             .arg(taste));
    setAccessibleName(tr("Datentabelle: %1").arg(m_chart->accessibleName()));
    setToolTip(m_aktion->toolTip());
    m_chart->setToolTip(m_aktion->toolTip());
}

void ChartTabelle::umschalten()
{
    // Focus decides, not visibility: with the table open but the focus elsewhere, the key first
    // brings the focus here, and only the next press hides it.
    if (hasFocus())
        zurueckZumChart();
    else
        zeigen();
}

void ChartTabelle::zeigen()
{
    if (isHidden()) {
        show();
        emit sichtbarkeitGeaendert(true);
    }
    if (!currentIndex().isValid() && m_modell->rowCount() > 0)
        setCurrentIndex(m_modell->index(0, 0));
    setFocus(Qt::ShortcutFocusReason);
}

void ChartTabelle::zurueckZumChart()
{
    // The focus moves before the table hides; hiding a focused widget would make Qt choose the
    // next one itself.
    const bool warSichtbar = !isHidden();
    m_chart->setFocus(Qt::ShortcutFocusReason);
    if (warSichtbar) {
        hide();
        emit sichtbarkeitGeaendert(false);
    }
}

void ChartTabelle::keyPressEvent(QKeyEvent *ereignis)
{
    // Accepted here, Esc does not travel on to the diagram window, which would close on it.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        zurueckZumChart();
        ereignis->accept();
        return;
    }
    QTableView::keyPressEvent(ereignis);
}

void ChartTabelle::changeEvent(QEvent *ereignis)
{
    if (ereignis->type() == QEvent::LanguageChange)
        Sprache_Tabelle();
    QTableView::changeEvent(ereignis);
}

}  // namespace tvd
