#pragma once

#include <QAbstractTableModel>
#include <QTableView>

class QAction;

namespace tvd {

class ChartWidget;

// The chart's data as a table: a row per category, a column per series, the
// headings with their units. It reads the chart live; ChartWidget's geaendert
// reloads it.
class ChartTabellenmodell : public QAbstractTableModel {
    Q_OBJECT

public:
    ChartTabellenmodell(const ChartWidget &chart, QObject *eltern = nullptr);

    int rowCount(const QModelIndex &eltern = {}) const override;
    int columnCount(const QModelIndex &eltern = {}) const override;
    QVariant data(const QModelIndex &index, int rolle = Qt::DisplayRole) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle = Qt::DisplayRole) const override;

    void neuLaden();

private:
    const ChartWidget &m_chart;
};

// The data behind a chart for keyboard and screen reader, in the chart's
// window: Ctrl+T (the action, added to the window) shows the table and puts the
// focus in it; Ctrl+T again or Esc hides it and goes back to the chart.
class ChartTabelle : public QTableView {
    Q_OBJECT

public:
    ChartTabelle(ChartWidget *chart, QWidget *eltern = nullptr);

    // The window's action for the key; its text and tooltip name the key.
    QAction *umschaltAktion() const { return m_aktion; }
    void umschalten();
    void zeigen();
    void zurueckZumChart();
    // Texts in the current language.
    void Sprache_Tabelle();

signals:
    void sichtbarkeitGeaendert(bool sichtbar);

protected:
    void keyPressEvent(QKeyEvent *ereignis) override;
    void changeEvent(QEvent *ereignis) override;

private:
    ChartWidget *m_chart;
    ChartTabellenmodell *m_modell;
    QAction *m_aktion;
};

}  // namespace tvd
