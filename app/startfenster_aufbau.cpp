// The main window's controls, menus and toolbar as they are built.

#include "startfenster.h"

#include "beschriftung.h"
#include "interaktion.h"
#include "raster.h"
#include "rollbereich.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace tvd {

namespace {

// The caller passes the start text, so a figure never shows empty before the first result. The
// label belongs to `eltern`, and the statistics panel keeps the returned pointer to change the
// text later.
QLabel *wert(const char *name, QWidget *eltern, const QString &text)
{
    QLabel *l = beschriftung(name, eltern, Qt::AlignRight | Qt::AlignVCenter);
    l->setText(text);
    // A figure a keyboard user can land on, so that a screen reader reads it
    // with its caption (its accessible name).
    l->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // This has to come after `setTextInteractionFlags`: with keyboard selection switched on,
    // QLabel sets its own focus policy to click focus, which would take the figure out of the Tab
    // chain again.
    l->setFocusPolicy(Qt::TabFocus);
    // Reserves room for six digits, so the columns do not jump when a figure grows from "0" to
    // "12345". It is a minimum only; a longer text still widens the label.
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("100000")));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

// The box gets an object name but no title here. Its parent owns it, so callers need not delete
// it.
QGroupBox *rahmen(const char *name, QWidget *eltern)
{
    auto *g = new QGroupBox(eltern);
    g->setObjectName(QString::fromUtf8(name));
    return g;
}

// The box comes back without entries. `editierbar` decides two things: whether free text may be
// typed, and how much width is reserved.
QComboBox *auswahl(const char *name, QWidget *eltern, bool editierbar)
{
    auto *c = new QComboBox(eltern);
    c->setObjectName(QString::fromUtf8(name));
    c->setEditable(editierbar);
    // Without this, pressing Enter on typed text in an editable box would append that text to the
    // list. With it, a typed time such as "07:13" stays in the edit line and the list is
    // unchanged.
    c->setInsertPolicy(QComboBox::NoInsert);
    // As wide as the longest entry ("23:59", "250", a weekday), not as the
    // list is long: the window must fit a small screen.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // Counted in characters: 5 holds "23:59" in the boxes that accept typing, 8 is for those that
    // only offer a choice, which here are `Starttag` and `Endtag`.
    c->setMinimumContentsLength(editierbar ? 5 : 8);
    return c;
}

// The label that names one field, for a screen reader and a mnemonic.
QLabel *fuer(QLabel *l, QWidget *feld)
{
    // The field must already exist when this is called. The label is returned so that the call can
    // sit directly inside `addWidget`.
    l->setBuddy(feld);
    return l;
}

// Paints the logo in memory from proportions of the given size, so one routine serves both the
// square 64x64 window icon and the 120x40 picture in the top row. The left 62 percent carries the
// lettering, the right part the display.
QPixmap logoBild(int breite, int hoehe)
{
    QPixmap p(breite, hoehe);
    // A new pixmap has undefined content, and the rounded rectangle leaves the corners untouched.
    // Without the fill, stray pixels could show there.
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, breite, hoehe);
    g.setColorAt(0, QColor(0x1f, 0x4e, 0x79));
    g.setColorAt(1, QColor(0x2e, 0x75, 0xb6));
    m.setBrush(g);
    m.setPen(Qt::NoPen);
    m.drawRoundedRect(QRectF(0, 0, breite, hoehe), 6, 6);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Half the height in whole pixels: 20 for the 40 pixel picture, 32 for the 64 pixel icon. A
    // pixel size rather than a point size keeps the lettering in proportion whatever the screen's
    // resolution.
    f.setPixelSize(hoehe * 5 / 10);
    m.setFont(f);
    m.setPen(Qt::white);
    m.drawText(QRectF(0, 0, breite * 0.62, hoehe), Qt::AlignCenter, QStringLiteral("TVD"));
    // A small speed display: the digits a driver sees.
    const QRectF anzeige(breite * 0.62, hoehe * 0.2, breite * 0.32, hoehe * 0.6);
    m.setBrush(QColor(0x10, 0x10, 0x10));
    // The white pen from the lettering is still active, so the dark display gets a thin white
    // outline. At 120x40 the box starts at x = 74.4, y = 8 and measures 38.4 by 24.
    m.drawRoundedRect(anzeige, 3, 3);
    f.setPixelSize(hoehe * 4 / 10);
    m.setFont(f);
    m.setPen(QColor(0x7c, 0xff, 0x5a));
    m.drawText(anzeige, Qt::AlignCenter, QStringLiteral("48"));
    return p;
}

}  // namespace

// Creates the widgets and models the rest of the class reaches through its members, so it must run
// before anything touches those. It is meant for one run per window: a second one would add
// another set of menus, a second toolbar and new connections.
void Startfenster::aufbauen()
{
    setWindowIcon(QIcon(logoBild(64, 64)));
    menuesAufbauen();

    auto *zentrum = new QWidget(this);
    auto *haupt = new Spaltenlayout(zentrum);
    haupt->setContentsMargins(6, 4, 6, 6);
    haupt->setSpacing(6);
    haupt->addWidget(obenAufbauen());

    auto *mitte = new QHBoxLayout;
    mitte->setSpacing(6);

    auto *rasterHalter = new QWidget(zentrum);
    // Both tables occupy the same place and only one is visible at a time. Switching the current
    // widget of this stack swaps them without moving the rest of the window.
    m_rasterStapel = new QStackedLayout(rasterHalter);
    m_rasterStapel->setContentsMargins(0, 0, 0, 0);
    m_grid1 = new Raster(rasterHalter);
    m_grid1->setObjectName(QStringLiteral("Grid1"));
    // Columns without a width of their own are as wide as a speed heading.
    m_grid1->horizontalHeader()->setDefaultSectionSize(
        m_grid1->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("V1 (km/h)")) + 20);
    m_modell = new DatensatzModell(this);
    m_grid1->setModel(m_modell);
    m_grid2 = new Raster(rasterHalter);
    m_grid2->setObjectName(QStringLiteral("Grid2"));
    // Only the result table is made copyable here; `m_grid1` keeps the default of `Raster`.
    m_grid2->setKopierbar(true);
    m_ergebnis = new ErgebnisModell(this);
    m_grid2->setModel(m_ergebnis);
    // The first widget added to a stacked layout becomes the current one, so the window opens with
    // `m_grid1`. Changing the order of these two calls would show the other table at the start.
    m_rasterStapel->addWidget(m_grid1);
    m_rasterStapel->addWidget(m_grid2);
    // Stretch 0 here against 1 for the panels on the right: extra window width goes to the panels,
    // not to the table.
    mitte->addWidget(rasterHalter, 0);

    auto *rechts = new QGridLayout;
    rechts->setSpacing(6);
    rechts->addWidget(zeitraumAufbauen(), 0, 0);
    rechts->addWidget(statistikAufbauen(), 0, 1);
    rechts->addWidget(filterAufbauen(), 1, 0);
    rechts->addWidget(legendeAufbauen(), 1, 1);
    rechts->addWidget(textfeldAufbauen(), 2, 0, 1, 2);
    // Spare height goes to the row with filter and legend. The period and statistics above it and
    // the text field below keep their natural height.
    rechts->setRowStretch(1, 1);
    // The columns share the width in the ratio 5 to 4, as far as their minimum widths allow: 900
    // pixels become about 500 and 400.
    rechts->setColumnStretch(0, 5);
    rechts->setColumnStretch(1, 4);
    mitte->addLayout(rechts, 1);
    // The middle part takes all spare height; the top row and the diagram panels were added
    // without stretch and keep theirs.
    haupt->addLayout(mitte, 1);

    haupt->addWidget(diagrammeAufbauen());
    // On a small screen or at a large scale the panels scroll rather than
    // being cut off: the window itself may be smaller than what it holds.
    auto *rollen = new Rollbereich(this);
    rollen->setWidget(zentrum);
    setCentralWidget(rollen);
    // The design size; on a smaller screen the start fits the window into it.
    resize(1180, 800);
}

void Startfenster::menuesAufbauen()
{
    // Each call appends to the end of the given menu, so the order of the calls below is the order
    // the user sees. The action belongs to the window and gets a name but no visible text yet.
    const auto aktion = [this](const char *name, QMenu *menue) {
        auto *a = new QAction(this);
        a->setObjectName(QString::fromUtf8(name));
        menue->addAction(a);
        return a;
    };
    // The menus, like their actions, start with an empty title; the object name is what identifies
    // them until a text is set.
    m_datei = menuBar()->addMenu(QString());
    m_datei->setObjectName(QStringLiteral("Datei"));
    m_oeffnenAktion = aktion("Öffnen", m_datei);
    m_oeffnenAktion->setShortcut(QKeySequence::Open);
    m_datei->addSeparator();
    m_exportAktion = aktion("Exportieren", m_datei);
    m_standortAktion = aktion("Standortbericht", m_datei);
    // Disabled from the start, as are the web page, workbook and comparison actions, so neither
    // click nor key can trigger them until they are enabled. Export and archive stay available.
    m_standortAktion->setEnabled(false);
    m_standortWebAktion = aktion("Standortbericht_Webseite", m_datei);
    m_standortWebAktion->setEnabled(false);
    m_mappeAktion = aktion("Arbeitsmappe", m_datei);
    m_mappeAktion->setEnabled(false);
    m_archivAktion = aktion("Archiv", m_datei);
    // Unlike the other separators this one is kept in a member and named, so it can be addressed
    // on its own together with the five entries that follow it.
    m_trenn6 = m_datei->addSeparator();
    m_trenn6->setObjectName(QStringLiteral("trenn6"));
    for (int k = 0; k < 5; ++k) {
        // Names run from F1 to F5 while the index runs from 0 to 4. The temporary byte array lives
        // until the end of the statement, which is long enough because `aktion` turns it into a
        // QString of its own.
        m_f[static_cast<size_t>(k)] = aktion(QStringLiteral("F%1").arg(k + 1).toUtf8().constData(), m_datei);
        // `k` is captured by value, so each entry keeps its own number; a reference would dangle
        // once the loop ends. `zuletztOeffnen` counts from 1: the action named F3 passes 3.
        connect(m_f[static_cast<size_t>(k)], &QAction::triggered, this, [this, k] { zuletztOeffnen(k + 1); });
    }
    m_datei->addSeparator();
    m_exit = aktion("Exit", m_datei);

    m_uebertragung = menuBar()->addMenu(QString());
    m_uebertragung->setObjectName(QStringLiteral("Datenübertragung"));
    m_rs232 = aktion("Daten_übertragen", m_uebertragung);
    m_bt = aktion("BT_DUE", m_uebertragung);
    m_extras = menuBar()->addMenu(QString());
    m_extras->setObjectName(QStringLiteral("Extras"));
    m_vergleichAktion = aktion("Vergleich", m_extras);
    m_vergleichAktion->setEnabled(false);
    m_extras->addSeparator();
    m_optionen = aktion("options", m_extras);
    m_hilfe = menuBar()->addMenu(QString());
    m_hilfe->setObjectName(QStringLiteral("Hilfe"));
    m_hilfeAktion = aktion("Hilfetext", m_hilfe);
    m_hilfeAktion->setShortcut(QKeySequence::HelpContents);
    m_info = aktion("Info", m_hilfe);

    connect(m_oeffnenAktion, &QAction::triggered, this, &Startfenster::oeffnen);
    connect(m_hilfeAktion, &QAction::triggered, this, &Startfenster::hilfeZeigen);
    connect(m_exit, &QAction::triggered, this, &Startfenster::beenden);
    connect(m_optionen, &QAction::triggered, this, &Startfenster::optionenZeigen);
    connect(m_info, &QAction::triggered, this, &Startfenster::infoZeigen);

    m_toolbar = addToolBar(QString());
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setIconSize(QSize(22, 22));
    // The position in this table is the index into `m_toolAktionen`, and the connections below
    // rely on it: 0 opens, 1 exports, 2 and 3 are the two transfers, 4 is the archive. Inserting
    // or moving a row means adjusting those indices and the size of the array as well.
    const std::pair<const char *, QStyle::StandardPixmap> knoepfe[] = {
        {"Open", QStyle::SP_DialogOpenButton},
        {"Export", QStyle::SP_DialogSaveButton},
        {"Datenübertragung", QStyle::SP_DriveHDIcon},
        {"BT_DUE", QStyle::SP_DriveNetIcon},
        {"Archiv", QStyle::SP_DirIcon},
    };
    for (size_t i = 0; i < m_toolAktionen.size(); ++i) {
        QAction *a = m_toolbar->addAction(style()->standardIcon(knoepfe[i].second), QString());
        // The prefix keeps the names distinct: "Archiv" and "BT_DUE" are also menu actions, and
        // "Datenübertragung" is a menu. The bare name is stored in the "key" property.
        a->setObjectName(QStringLiteral("Toolbar1_") + QString::fromUtf8(knoepfe[i].first));
        a->setProperty("key", QString::fromUtf8(knoepfe[i].first));
        m_toolAktionen[i] = a;
        // A separator goes in front of each button except the first, which gives four separators
        // for five buttons and none at the edge.
        if (i > 0)
            m_toolbar->insertSeparator(a);
    }
    // The buttons are actions of their own, not the ones from the menus. They share the slots, so
    // both ways do the same, but enabling, disabling or labelling one does not affect its
    // counterpart.
    connect(m_toolAktionen[0], &QAction::triggered, this, &Startfenster::oeffnen);
    connect(m_toolAktionen[1], &QAction::triggered, this, &Startfenster::exportZeigen);
    connect(m_toolAktionen[2], &QAction::triggered, this, &Startfenster::rs232Zeigen);
    connect(m_rs232, &QAction::triggered, this, &Startfenster::rs232Zeigen);
    connect(m_toolAktionen[3], &QAction::triggered, this, &Startfenster::btZeigen);
    connect(m_bt, &QAction::triggered, this, &Startfenster::btZeigen);
    connect(m_exportAktion, &QAction::triggered, this, &Startfenster::exportZeigen);
    // `qOverload<>` selects the version without parameters. The method name is overloaded, so its
    // plain address would be ambiguous and would not compile.
    connect(m_standortAktion, &QAction::triggered, this, qOverload<>(&Startfenster::standortberichtErstellen));
    connect(m_standortWebAktion, &QAction::triggered, this, &Startfenster::standortberichtWebseite);
    connect(m_vergleichAktion, &QAction::triggered, this, qOverload<>(&Startfenster::vergleichZeigen));
    connect(m_archivAktion, &QAction::triggered, this, &Startfenster::archivZeigen);
    connect(m_mappeAktion, &QAction::triggered, this, &Startfenster::arbeitsmappeExportieren);
    connect(m_toolAktionen[4], &QAction::triggered, this, &Startfenster::archivZeigen);
}

// Builds the top row and, beyond the visible widgets, also `m_anzeige` and `m_arbeit`. Work that
// reports progress can therefore not start before this has run.
QWidget *Startfenster::obenAufbauen()
{
    auto *oben = new QWidget(this);
    auto *l = new QHBoxLayout(oben);
    l->setContentsMargins(0, 0, 0, 0);
    m_dateiname = beschriftung("Dateiname", oben);
    m_dateiname->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_dateiname->setMinimumWidth(200);
    auto *fortschritt = new QProgressBar(oben);
    fortschritt->setObjectName(QStringLiteral("ProgressBar1"));
    fortschritt->setRange(0, 100);
    fortschritt->setMinimumWidth(120);
    fortschritt->setMaximumWidth(230);
    QLabel *fortschrittInfo = beschriftung("ProgressInfo", oben, Qt::AlignCenter);
    fortschrittInfo->setFrameShape(QFrame::StyledPanel);
    fortschrittInfo->setMinimumWidth(160);
    // Must be set before `m_arbeit` is made, because the constructor there dereferences this
    // pointer. The bar and the label stay owned by the row; the display object only receives
    // pointers to them.
    m_anzeige = std::make_unique<Fortschrittsanzeige>(fortschritt, fortschrittInfo);
    auto *abbrechen = new QPushButton(oben);
    abbrechen->setObjectName(QStringLiteral("ArbeitAbbrechen"));
    // The cancel button is handed over here and gets no click connection in this method.
    m_arbeit = new Hintergrundarbeit(*m_anzeige, abbrechen, this);
    connect(m_arbeit, &Hintergrundarbeit::beschaeftigt, this, &Startfenster::beschaeftigtZeigen);
    // The lambda reads `m_texte` when the signal arrives, not when it is connected, so the message
    // uses the wording in force at that moment.
    connect(m_arbeit, &Hintergrundarbeit::speicherFehlt, this, [this] {
        m_interaktion.meldung(this, m_texte.speicherFehlt, QString(), Interaktion::Symbol::Fehler);
    });
    auto *bild = beschriftung("Picture1", oben);
    bild->setPixmap(logoBild(120, 40));
    // The file name takes the spare width; the widgets to its right are added without stretch, and
    // the bar cannot grow beyond 230 pixels.
    l->addWidget(m_dateiname, 1);
    l->addWidget(fortschritt);
    l->addWidget(fortschrittInfo);
    l->addWidget(abbrechen);
    l->addWidget(bild);
    return oben;
}

// The four fields are created in reading order, dates first and then times, because Tab follows
// the order of creation unless told otherwise.
QGroupBox *Startfenster::zeitraumAufbauen()
{
    QGroupBox *g = rahmen("Frame1", this);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    m_startdatum = new QDateEdit(g);
    m_startdatum->setObjectName(QStringLiteral("Startdatum"));
    m_enddatum = new QDateEdit(g);
    m_enddatum->setObjectName(QStringLiteral("Enddatum"));
    for (QDateEdit *d : {m_startdatum, m_enddatum}) {
        d->setCalendarPopup(true);
        // Format and locale are read once, here. A later change of the regional settings does not
        // reach these two fields by itself and has to be set on them again.
        d->setDisplayFormat(m_auswertung.regional().kurzesDatumsformat());
        d->setLocale(m_auswertung.regional().locale());
        d->setDate(QDate::currentDate());
    }
    // The time lists are still empty at this point; only the two date fields start with a value,
    // today's date.
    m_startzeit = auswahl("Startzeit", g, true);
    m_endzeit = auswahl("Endzeit", g, true);
    l->addWidget(fuer(beschriftung("Label2", g), m_startdatum), 0, 0);
    l->addWidget(m_startdatum, 0, 1);
    l->addWidget(fuer(beschriftung("Label3", g), m_enddatum), 0, 2);
    l->addWidget(m_enddatum, 0, 3);
    l->addWidget(fuer(beschriftung("Label1", g), m_startzeit), 1, 0);
    l->addWidget(m_startzeit, 1, 1);
    l->addWidget(fuer(beschriftung("Label28", g), m_endzeit), 1, 2);
    l->addWidget(m_endzeit, 1, 3);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    return g;
}

// A grid of six columns: caption, figure and unit on the left, then the same again on the right.
// Rows with one long caption let it span the first four columns, so that their figure still lines
// up under the others in column 4.
QGroupBox *Startfenster::statistikAufbauen()
{
    QGroupBox *g = rahmen("Frame8", this);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->setVerticalSpacing(4);
    const auto einheit = [g](const char *name) { return beschriftung(name, g); };

    // Each caption is made before its figure: a screen reader reads them in
    // the order they were made.
    l->addWidget(beschriftung("Label35", g), 0, 0, 1, 4);
    m_anzahl = wert("AnzdFzge", g, QStringLiteral("0"));
    // The count has no unit label, so it spans the unit column as well.
    l->addWidget(m_anzahl, 0, 4, 1, 2);

    l->addWidget(beschriftung("Label37", g), 1, 0);
    m_vd = wert("Vd", g, QStringLiteral("0,0"));
    l->addWidget(m_vd, 1, 1);
    l->addWidget(einheit("Label7"), 1, 2);
    auto *vx = new QHBoxLayout;
    vx->setSpacing(2);
    vx->addWidget(beschriftung("Label21", g, Qt::AlignRight | Qt::AlignVCenter));
    m_vProzent = new QLineEdit(g);
    m_vProzent->setObjectName(QStringLiteral("VProzentBox"));
    m_vProzent->setMinimumWidth(m_vProzent->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    // Minimum and maximum are equal, which fixes the width at four digits plus 12 pixels, whatever
    // the layout has to spare.
    m_vProzent->setMaximumWidth(m_vProzent->minimumWidth());
    // Set before `textChanged` is connected at the end of this method, so `vProzentGeaendert` does
    // not run while the panel is only half built.
    m_vProzent->setText(QStringLiteral("85"));
    vx->addWidget(m_vProzent);
    l->addLayout(vx, 1, 3);
    m_v85 = wert("V85", g, QStringLiteral("0"));
    l->addWidget(m_v85, 1, 4);
    l->addWidget(einheit("Label12"), 1, 5);

    l->addWidget(beschriftung("Label6", g), 2, 0);
    m_vred = wert("Vred", g, QStringLiteral("0,0"));
    l->addWidget(m_vred, 2, 1);
    l->addWidget(einheit("Label13"), 2, 2);
    l->addWidget(beschriftung("Label22", g, Qt::AlignRight | Qt::AlignVCenter), 2, 3);
    m_vmaxLabel = wert("Vmax", g, QStringLiteral("0"));
    l->addWidget(m_vmaxLabel, 2, 4);
    l->addWidget(einheit("Label14"), 2, 5);

    l->addWidget(beschriftung("Label38", g), 3, 0, 1, 4);
    m_vueber = wert("Vübertretung", g, QStringLiteral("0"));
    l->addWidget(m_vueber, 3, 4);
    auto *prozent = beschriftung("Label39", g);
    prozent->setText(QStringLiteral("%"));
    l->addWidget(prozent, 3, 5);

    m_verlaubt = new QLineEdit(g);
    m_verlaubt->setObjectName(QStringLiteral("Verlaubt"));
    m_verlaubt->setAlignment(Qt::AlignRight);
    // As with the percentage, this start value is set before the connection exists. It therefore
    // causes no refresh and is not passed to `m_auswertung` from here.
    m_verlaubt->setText(QStringLiteral("250"));
    m_verlaubt->setMinimumWidth(m_verlaubt->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    m_verlaubt->setMaximumWidth(m_verlaubt->minimumWidth());
    l->addWidget(fuer(beschriftung("Label16", g), m_verlaubt), 4, 0, 1, 4);
    l->addWidget(m_verlaubt, 4, 4, Qt::AlignRight);
    l->addWidget(einheit("Label15"), 4, 5);
    l->setColumnStretch(0, 0);
    l->setColumnStretch(3, 1);
    connect(m_vProzent, &QLineEdit::textChanged, this, &Startfenster::vProzentGeaendert);
    // Runs on each change of the text, including half-typed numbers: typing "120" into an empty
    // field passes "1", "12" and "120", and the statistics are shown anew each time.
    connect(m_verlaubt, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_auswertung.setVerlaubt(text);
        statistikZeigen();
    });
    // A text that is no number is said when the field is left, not while it is typed.
    connect(m_verlaubt, &QLineEdit::editingFinished, this, [this] { erlaubtLesen(); });
    return g;
}

// Each filter is one row with a lower bound in column 1 and an upper bound in column 2, under the
// two column headings. The lists get no entries here apart from the direction box.
QGroupBox *Startfenster::filterAufbauen()
{
    QGroupBox *g = rahmen("Frame2", this);
    auto *l = new QGridLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->addWidget(beschriftung("Label8", g, Qt::AlignCenter), 0, 1);
    l->addWidget(beschriftung("Label29", g, Qt::AlignCenter), 0, 2);

    m_zeitVon = auswahl("Zeit_von", g, true);
    m_zeitBis = auswahl("Zeit_bis", g, true);
    // The row label can have only one buddy, the left box; its mnemonic leads there, and Tab goes
    // on to the right one.
    l->addWidget(fuer(beschriftung("Label9", g), m_zeitVon), 1, 0);
    l->addWidget(m_zeitVon, 1, 1);
    l->addWidget(m_zeitBis, 1, 2);

    m_starttag = auswahl("Starttag", g, false);
    m_endtag = auswahl("Endtag", g, false);
    l->addWidget(fuer(beschriftung("Label10", g), m_starttag), 2, 0);
    l->addWidget(m_starttag, 2, 1);
    l->addWidget(m_endtag, 2, 2);

    m_vmin = auswahl("filtervmin", g, true);
    m_vmax = auswahl("filtervmax", g, true);
    l->addWidget(fuer(beschriftung("Label11", g), m_vmin), 3, 0);
    l->addWidget(m_vmin, 3, 1);
    l->addWidget(m_vmax, 3, 2);

    m_richtungText = beschriftung("RichtungText", g);
    m_rAuswahl = auswahl("RAuswahl", g, true);
    // The first entry added to an empty box becomes the current one, so "+" is selected at the
    // start, even though the box is hidden.
    m_rAuswahl->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("+-")});
    // Done directly instead of through `fuer`, because the label is kept in a member and made
    // before its box.
    m_richtungText->setBuddy(m_rAuswahl);
    l->addWidget(m_richtungText, 4, 0);
    l->addWidget(m_rAuswahl, 4, 2);
    // The direction row keeps its room while hidden: a file of both
    // directions shows it without moving anything.
    for (QWidget *w : std::initializer_list<QWidget *>{m_richtungText, m_rAuswahl}) {
        // `sizePolicy()` returns a copy, so it has to be changed and then set back; changing the
        // copy alone would have no effect.
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    m_richtungText->hide();
    m_rAuswahl->hide();

    m_loeschen = new QPushButton(g);
    m_loeschen->setObjectName(QStringLiteral("Diagrammdaten_löschen"));
    m_neuLaden = new QPushButton(g);
    m_neuLaden->setObjectName(QStringLiteral("Neu_laden"));
    m_filtern = new QPushButton(g);
    m_filtern->setObjectName(QStringLiteral("Filtern"));
    // What the table holds now: all records, or the filters that made it.
    m_filterstand = beschriftung("Filterstand", g);
    m_filterstand->setWordWrap(true);
    m_filterstand->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // It takes the frame's spare room and asks for none: the window keeps the
    // size it has, and nothing moves when a file is loaded.
    m_filterstand->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    l->addWidget(m_filterstand, 5, 0, 1, 3);
    // Row 5 is the only one with stretch, which is what gives the filter text its height, since
    // its own size hint is ignored. It also keeps the buttons at the bottom.
    l->setRowStretch(5, 1);
    // Two rows of buttons: three long captions side by side would make the
    // window too wide for a small screen.
    l->addWidget(m_loeschen, 6, 0, 1, 2);
    l->addWidget(m_filtern, 6, 2);
    l->addWidget(m_neuLaden, 7, 1, 1, 2);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(2, 1);

    // Tab as the buttons are read: the row of two, then the one below.
    setTabOrder(m_loeschen, m_filtern);
    // By creation Tab would reach `m_neuLaden` before `m_filtern`. The two calls form a chain,
    // each placing its second widget right after its first, so they have to stay in this sequence.
    setTabOrder(m_filtern, m_neuLaden);

    connect(m_filtern, &QPushButton::clicked, this, &Startfenster::filternClick);
    connect(m_neuLaden, &QPushButton::clicked, this, &Startfenster::neuLadenClick);
    connect(m_loeschen, &QPushButton::clicked, this, &Startfenster::diagrammdatenLoeschen);
    return g;
}

// Lays out ten labels that read as six entries. The texts are not set here; only the names,
// wrapping, indents and gaps are.
QGroupBox *Startfenster::legendeAufbauen()
{
    QGroupBox *g = rahmen("LegFrame", this);
    auto *l = new QVBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    l->setSpacing(0);
    // The order is the order on screen. A trailing "b" marks the second line of the entry before
    // it, and both the indent and the gap below depend on that letter.
    const char *namen[] = {"LegV1", "LegV1b", "LegV2", "LegV2b", "LegVd", "LegV85", "LegV85b", "LegVmax", "LegVred", "LegVredb"};
    for (const char *name : namen) {
        QLabel *z = beschriftung(name, g);
        // The legend gives way on a narrow screen rather than widen the window.
        z->setWordWrap(true);
        // A minimum of one pixel overrides the width the label would otherwise insist on, so the
        // layout may squeeze it and let the text wrap.
        z->setMinimumWidth(1);
        // Continuation lines are indented under the text of their first line.
        if (QByteArray(name).endsWith('b'))
            z->setIndent(z->fontMetrics().horizontalAdvance(QStringLiteral("V1 ..... ")));
        l->addWidget(z);
        // The gap closes an entry: after a "b" line, or after the two entries that have only one
        // line. So "LegV85" is followed directly by "LegV85b", and the space comes after that.
        if (QByteArray(name).endsWith('b') || QByteArray(name) == "LegVd" || QByteArray(name) == "LegVmax")
            l->addSpacing(4);
    }
    // Collects spare height below the last label, so the lines stay together at the top.
    l->addStretch(1);
    return g;
}

QGroupBox *Startfenster::textfeldAufbauen()
{
    QGroupBox *g = rahmen("Frame9", this);
    auto *l = new QHBoxLayout(g);
    l->setContentsMargins(6, 4, 6, 6);
    m_text1 = new QLineEdit(g);
    m_text1->setObjectName(QStringLiteral("Text1"));
    QFont f = m_text1->font();
    f.setPointSize(12);
    m_text1->setFont(f);
    // Each change of the text is passed on at once as the diagram heading, so there is no separate
    // step to confirm it.
    connect(m_text1, &QLineEdit::textChanged, this, [this](const QString &t) { m_auswertung.setDiagrammkopf(t); });
    l->addWidget(m_text1);
    return g;
}

// Builds the six diagram panels from one table. `m_schritte`, `m_d3d` and `m_dButton` are indexed
// by the position in it, from 0, while the calls to `m_auswertung` and `diagrammClick` count from
// 1.
QWidget *Startfenster::diagrammeAufbauen()
{
    auto *reihe = new QWidget(this);
    auto *l = new QHBoxLayout(reihe);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    const struct {
        // A null pointer means the panel lacks that control. `schritte` decides for the interval
        // label and the unit too, so these three must be given or left out together.
        const char *rahmen, *titel, *intervallLabel, *schritte, *einheit, *dreiD, *knopf;
    } panele[] = {
        {"Frame4", "D1Titel", "Label4", "d1schritte", "Label18", "D13D", "D1Button"},
        {"Frame5", "Label17", "Label25", "d2schritte", "Label24", "D23D", "D2Button"},
        {"Frame3", "Label19", "Label26", "d3schritte", "Label36", "D33D", "D3Button"},
        {"Frame6", "Label23", "Label27", "d4schritte", "Label45", "D43D", "D4Button"},
        {"Frame7", "D5Titel", nullptr, nullptr, nullptr, "D53D", "D5Button"},
        {"Frame10", "D6Titel", nullptr, nullptr, nullptr, nullptr, "D6Button"},
    };
    // Panels 5 and 6 get no interval field and panel 6 no 3D box, so `m_schritte[4]`,
    // `m_schritte[5]` and `m_d3d[5]` are not assigned here. Code that walks these arrays has to
    // allow for that.
    for (size_t i = 0; i < 6; ++i) {
        const auto &p = panele[i];
        QGroupBox *g = rahmen(p.rahmen, reihe);
        auto *v = new QGridLayout(g);
        QLabel *titel = beschriftung(p.titel, g, Qt::AlignLeft | Qt::AlignTop);
        QFont f = titel->font();
        f.setBold(true);
        titel->setFont(f);
        titel->setWordWrap(true);
        // Keeps room for three lines even when a title needs only one, so that the controls below
        // start at the same height in neighbouring panels.
        titel->setMinimumHeight(titel->fontMetrics().lineSpacing() * 3);
        v->addWidget(titel, 0, 0, 1, 3);
        if (p.schritte) {
            v->addWidget(beschriftung(p.intervallLabel, g), 1, 0);
            auto *s = new QLineEdit(g);
            s->setObjectName(QString::fromUtf8(p.schritte));
            s->setAlignment(Qt::AlignRight);
            s->setMinimumWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("000:00")) + 16);
            // Lets the field grow to one and a half times its minimum: 60 pixels could become 90,
            // but no more.
            s->setMaximumWidth(s->minimumWidth() * 3 / 2);
            m_schritte[i] = s;
            connect(s, &QLineEdit::textChanged, this,
                    [this, i](const QString &t) { m_auswertung.setIntervall(static_cast<int>(i) + 1, t); });
            v->addWidget(s, 1, 1);
            v->addWidget(beschriftung(p.einheit, g), 1, 2);
        }
        if (p.dreiD) {
            auto *c = new QCheckBox(QStringLiteral("3D:"), g);
            c->setObjectName(QString::fromUtf8(p.dreiD));
            // Puts the caption to the left of the tick box, so that it reads "3D:" followed by the
            // box.
            c->setLayoutDirection(Qt::RightToLeft);
            m_d3d[i] = c;
            connect(c, &QCheckBox::toggled, this,
                    [this, i](bool an) { m_auswertung.setDreiD(static_cast<int>(i) + 1, an); });
            v->addWidget(c, 2, 0, 1, 2, Qt::AlignLeft);
        }
        auto *k = new QPushButton(g);
        k->setObjectName(QString::fromUtf8(p.knopf));
        m_dButton[i] = k;
        // Row 3 stays empty and takes the spare height. This pushes the buttons in row 4 to the
        // bottom edge, level across panels with fewer controls.
        v->setRowStretch(3, 1);
        v->addWidget(k, 4, 0, 1, 3);
        l->addWidget(g, 1);
    }
    for (int i = 0; i < 6; ++i)
        connect(m_dButton[i], &QPushButton::clicked, this, [this, i] { diagrammClick(i + 1); });
    // These must come after the loop: the fields exist only then, and the connections made there
    // carry the start values onwards. Setting the second field to "5" calls `setIntervall(2,
    // "5")`, so the evaluation starts with the same intervals the window shows.
    m_schritte[0]->setText(QStringLiteral("01:00"));
    m_schritte[1]->setText(QStringLiteral("5"));
    m_schritte[2]->setText(QStringLiteral("01:00"));
    m_schritte[3]->setText(QStringLiteral("01:00"));
    return reihe;
}

}  // namespace tvd
