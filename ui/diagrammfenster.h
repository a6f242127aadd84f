#pragma once

#include "chart_control.h"
#include "diagramm_beschreibung.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "wmf_logo.h"

#include <QHash>
#include <QIcon>
#include <QMainWindow>
#include <optional>

class QGroupBox;
class QLabel;
class QTextEdit;
class QToolBar;

namespace tvd {

class ChartTabelle;
class ChartWidget;
class Interaktion;

// The icon store of a diagram window's toolbar, looked up by key.
class Bildliste : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    void hinzufuegen(const QString &schluessel, const QIcon &icon) { m_icons.insert(schluessel, icon); }
    QIcon icon(const QString &schluessel) const { return m_icons.value(schluessel); }

private:
    QHash<QString, QIcon> m_icons;
};

// A metafile picture stretched to its frame; empty without a logo.
class LogoBild : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    void setLogo(std::optional<WmfLogo> logo);
    const WmfLogo *logo() const { return m_logo ? &*m_logo : nullptr; }

protected:
    void paintEvent(QPaintEvent *ereignis) override;

private:
    std::optional<WmfLogo> m_logo;
};

// One diagram window: banner, header text, chart and statistics box, printed on
// one landscape page. The six diagrams use the same window and differ only in
// their number: caption, axis titles, the header's height and the plot view.
// The builders fill it; the window computes nothing of its own. It keeps the
// file and the figures it was built from, so it prints them whatever the main
// window shows later, and it needs no parent: the main window creates it as a
// top-level window of its own.
class Diagrammfenster : public QMainWindow {
    Q_OBJECT

public:
    // nummer 1 … 6. Loading applies the texts with the unit and percentage given.
    // The logo comes from logoPfad (by default "logo.wmf" in the program folder).
    Diagrammfenster(int nummer, Interaktion &interaktion, const QString &einheit, int prozent,
                    QWidget *eltern = nullptr, const QString &logoPfad = QString());

    int nummer() const { return m_nummer; }

    // What the builders write before showing the window.
    // The percentage x the diagram is built with: every text of the window
    // and its page names it.
    void setProzent(int prozent);
    int prozent() const { return m_prozent; }
    void setKopf(const QString &text);
    void setZeitraum(const QString &text);
    void setStatistik(const QString &anzahl, const QString &vd, const QString &vx, const QString &vmax);
    // The full path of the data file, printed in the page's footer.
    void setDateiname(const QString &pfad);
    // Where a proposed PDF goes when the data file's folder cannot be written.
    void setAusweichordner(const QString &ordner) { m_ausweichordner = ordner; }
    // The builder's chart: data, axis titles and plot view of this window's number.
    void setDiagramm(const Diagrammbeschreibung &d);
    ChartControl &chart();
    const ChartControl &chart() const;

    void Sprache_Diagramm();
    void Sprache_Statistik();

    // Asks for a printer through the seam and prints the page; cancelling prints
    // nothing, a print that cannot be started or written is reported.
    void DiagrammDrucken();
    // The page as the window holds it now; the footer is the file set by setDateiname.
    Druckseite druckseite() const;

    const DiagrammfensterTexte &texte() const { return m_texte; }

protected:
    // Escape closes the window.
    void keyPressEvent(QKeyEvent *ereignis) override;
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void aufbauen();
    void anordnen();
    // The smallest size at which every label shows whole beside the chart's minimum.
    void mindestgroesseSetzen();
    void werkzeugGeklickt(QAction *aktion);

    int m_nummer;
    Interaktion &m_interaktion;
    QString m_einheit;
    int m_prozent;
    QString m_logoPfad;
    DiagrammfensterTexte m_texte;
    QString m_dateiname;
    QString m_ausweichordner;
    QString m_zeitraum;
    QString m_anzahl;
    QString m_vd;
    QString m_vx;
    QString m_vmax;

    QWidget *m_flaeche = nullptr;
    QToolBar *m_toolbar = nullptr;
    QAction *m_druckAktion = nullptr;
    Bildliste *m_icons = nullptr;
    LogoBild *m_logo = nullptr;
    QTextEdit *m_text1 = nullptr;
    ChartWidget *m_chart = nullptr;
    // The chart's data for the keyboard (Ctrl+T), beside the chart while shown.
    ChartTabelle *m_daten = nullptr;
    QGroupBox *m_statistik = nullptr;
    QLabel *m_picture1 = nullptr;
    LogoBild *m_slogo = nullptr;
    QHash<QString, QLabel *> m_labels;
};

}  // namespace tvd
