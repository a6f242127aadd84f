/*
 * Shows the sites of a library, the deployments of the chosen site and an overview by year, and
 * starts each change, export and hand-over to the main window. Reading and writing go to
 * m_steuerung as two functions: the first works on the Archiv and fills a shared result, the
 * second puts that result into the widgets. A reload runs from stellenLaden through stellenZeigen
 * to einsaetzeLaden, with m_stelle as the chosen site and m_markieren as the deployments to select
 * afterwards. Whatever changes the state ends in aktionenZeigen, which recomputes the buttons. The
 * target must be set on the controller before a load is started.
 */
#include "archivfenster.h"

#include "archivmodelle.h"
#include "archivsteuerung.h"
#include "archivziel.h"
#include "interaktion.h"
#include "jahresuebersicht.h"
#include "startfenster.h"
#include "zieldatei.h"
#include "zugang.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace tvd {

namespace {

// The year box's lowest value stands for every year.
constexpr int kAlleJahre = 1999;

// Leaves the button without a text, since Sprache_Archiv labels it once all widgets exist. The
// name only becomes the object name; it is read as UTF-8 because one of them, Öffnen, goes beyond
// ASCII.
QPushButton *knopf(const char *name, QWidget *eltern)
{
    auto *k = new QPushButton(eltern);
    k->setObjectName(QString::fromUtf8(name));
    k->setAutoDefault(false);
    return k;
}

// Builds a read-only table on top of a sorting model. Row numbers in the view are therefore sorted
// rows and must be mapped to the source model before they index its data.
QTableView *liste(const char *name, QWidget *eltern, QSortFilterProxyModel *sortierung)
{
    auto *t = new QTableView(eltern);
    t->setObjectName(QString::fromUtf8(name));
    t->setModel(sortierung);
    t->setSortingEnabled(true);
    // auswahl relies on this: selectedRows() returns only rows that are selected in all their
    // columns.
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setAlternatingRowColors(true);
    t->setWordWrap(false);
    t->verticalHeader()->hide();
    t->horizontalHeader()->setHighlightSections(false);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

// Puts a sorting layer over a list model. It compares the values under kSortierRolle instead of
// the displayed text, so a cell's wording and its place in the order are independent of each
// other.
QSortFilterProxyModel *sortierung(QAbstractItemModel *quelle, QObject *eltern)
{
    auto *s = new QSortFilterProxyModel(eltern);
    s->setSourceModel(quelle);
    s->setSortRole(kSortierRolle);
    s->setSortLocaleAware(true);
    return s;
}

// Gives name and place as one line, such as "Hauptstraße, Musterstadt", or the name alone when the
// place is empty. The result is plain text and needs escaping before it goes into rich text.
QString stelleText(const Messstelle &m)
{
    return m.ort.isEmpty() ? m.name : m.name + QStringLiteral(", ") + m.ort;
}

}  // namespace

// Keeps only the ziel part of the given target. A password contained in it is not taken over; if
// the server demands one, nichtGeoeffnet asks for it.
Archivfenster::Archivfenster(Interaktion &interaktion, Startfenster &haupt, const QString &ziel, QWidget *eltern)
    : QWidget(eltern, Qt::Window), m_interaktion(interaktion), m_haupt(haupt), m_ziel(archivzielTrennen(ziel).ziel)
{
    setObjectName(QStringLiteral("Archiv"));
    // Must exist before aufbauen, which connects the cancel button to it.
    m_steuerung = new Archivsteuerung(this);
    aufbauen();
    connect(m_steuerung, &Archivsteuerung::fortschritt, this, &Archivfenster::fortschrittZeigen);
    connect(m_steuerung, &Archivsteuerung::beschaeftigtGeaendert, this, &Archivfenster::beschaeftigtZeigen);
    connect(m_steuerung, &Archivsteuerung::nichtGeoeffnet, this, &Archivfenster::nichtGeoeffnet);
    // Only the step from closed to open hides the message and refreshes the buttons; a further
    // signal while open changes nothing.
    connect(m_steuerung, &Archivsteuerung::geoeffnet, this, [this] {
        if (!m_offen) {
            m_offen = true;
            m_meldung->hide();
            aktionenZeigen();
        }
    });
    connect(m_steuerung, &Archivsteuerung::speicherFehlt, this,
            [this] { fehlerMelden(StartfensterTexte::anwenden(m_haupt.basisEinstellungen().einheit).speicherFehlt); });
    // Whether the current file can be added depends on the main window, so a change there
    // refreshes the buttons here.
    connect(&m_haupt, &Startfenster::dateiGeaendert, this, &Archivfenster::aktionenZeigen);
    Sprache_Archiv();
    m_zielFeld->setText(m_ziel);
    // Comes last, when the signals that report the outcome are connected and the widgets they
    // change have their texts.
    oeffnenVersuchen();
}

// Deletes the controller by hand. As a child object it would otherwise go only in the QObject base
// destructor, after members such as m_ablage, while its work may still be writing into that
// folder.
Archivfenster::~Archivfenster()
{
    // Running work ends before the window's folder goes.
    delete m_steuerung;
    m_steuerung = nullptr;
}

// An empty m_ziel stands for the user's own library and is resolved at each call, so the field can
// stay empty and show its placeholder.
QString Archivfenster::ziel() const
{
    return m_ziel.isEmpty() ? Archiv::standardziel() : m_ziel;
}

// ---------------------------------------------------------------- layout

void Archivfenster::aufbauen()
{
    // Creates the widgets without texts; Sprache_Archiv fills those in afterwards.
    auto *haupt = new QVBoxLayout(this);

    auto *zielZeile = new QHBoxLayout;
    m_zielText = new QLabel(this);
    m_zielFeld = new QLineEdit(this);
    m_zielFeld->setObjectName(QStringLiteral("ArchivZiel"));
    m_zielFeld->setClearButtonEnabled(true);
    // As buddy of the field, the label passes its keyboard shortcut on to it.
    m_zielText->setBuddy(m_zielFeld);
    m_verbinden = knopf("ArchivVerbinden", this);
    zielZeile->addWidget(m_zielText);
    zielZeile->addWidget(m_zielFeld, 1);
    zielZeile->addWidget(m_verbinden);
    haupt->addLayout(zielZeile);

    // What the library said when it could not be opened; the window's
    // actions stay off meanwhile.
    m_meldung = new QLabel(this);
    m_meldung->setObjectName(QStringLiteral("ArchivMeldung"));
    m_meldung->setWordWrap(true);
    m_meldung->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_meldung->setFrameShape(QFrame::StyledPanel);
    m_meldung->setStyleSheet(QStringLiteral("QLabel { background: #fdecea; color: #7a1c12; padding: 6px; }"));
    m_meldung->hide();
    haupt->addWidget(m_meldung);

    m_reiter = new QTabWidget(this);
    m_reiter->setObjectName(QStringLiteral("ArchivReiter"));
    // The order is fixed: index 0 holds the sites and index 1 the overview. The Find shortcut and
    // Sprache_Archiv address the tabs by these numbers.
    m_reiter->addTab(stellenseiteAufbauen(), QString());
    m_reiter->addTab(uebersichtsseiteAufbauen(), QString());
    haupt->addWidget(m_reiter, 1);

    auto *unten = new QHBoxLayout;
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("ArchivStatus"));
    m_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_status->setMinimumWidth(120);
    m_fortschrittText = new QLabel(this);
    m_fortschrittText->setObjectName(QStringLiteral("ArchivFortschrittText"));
    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setObjectName(QStringLiteral("ArchivFortschritt"));
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setFixedWidth(180);
    m_abbrechen = knopf("ArchivAbbrechen", this);
    // The three progress widgets keep their space while hidden, so the status line does not jump
    // when work starts or ends.
    for (QWidget *w : std::initializer_list<QWidget *>{m_fortschrittText, m_fortschritt, m_abbrechen}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        w->hide();
    }
    unten->addWidget(m_status, 1);
    unten->addWidget(m_fortschrittText);
    unten->addWidget(m_fortschritt);
    unten->addWidget(m_abbrechen);
    haupt->addLayout(unten);

    connect(m_verbinden, &QPushButton::clicked, this, &Archivfenster::verbinden);
    connect(m_zielFeld, &QLineEdit::returnPressed, this, &Archivfenster::verbinden);
    connect(m_abbrechen, &QPushButton::clicked, m_steuerung, &Archivsteuerung::abbrechen);
    resize(1120, 640);
}

// Builds the first tab: search field and site list on the left, the chosen site with its
// deployments and buttons on the right. Choosing on the left drives the right through
// stelleGewaehlt, and the selection on the right drives the buttons through aktionenZeigen.
QWidget *Archivfenster::stellenseiteAufbauen()
{
    // Has no parent yet; addTab in aufbauen takes ownership of the page.
    auto *seite = new QWidget;
    auto *teiler = new QSplitter(Qt::Horizontal, seite);
    teiler->setObjectName(QStringLiteral("ArchivTeiler"));
    teiler->setChildrenCollapsible(false);

    auto *links = new QWidget(teiler);
    auto *linksL = new QVBoxLayout(links);
    linksL->setContentsMargins(0, 0, 0, 0);
    auto *sucheZeile = new QHBoxLayout;
    m_sucheText = new QLabel(links);
    m_suche = new QLineEdit(links);
    m_suche->setObjectName(QStringLiteral("ArchivSuche"));
    m_suche->setClearButtonEnabled(true);
    m_sucheText->setBuddy(m_suche);
    sucheZeile->addWidget(m_sucheText);
    sucheZeile->addWidget(m_suche, 1);
    linksL->addLayout(sucheZeile);
    m_stellen = new QListWidget(links);
    m_stellen->setObjectName(QStringLiteral("Messstellen"));
    m_stellen->setSelectionMode(QAbstractItemView::SingleSelection);
    // Room for a street and its town side by side.
    m_stellen->setMinimumWidth(m_stellen->fontMetrics().horizontalAdvance(QStringLiteral("Hauptstraße 123, Musterstadt"))
                               + 2 * m_stellen->frameWidth() + 24);
    linksL->addWidget(m_stellen, 1);
    // This action is in no menu, so it must be added to the window for its shortcut to work. It
    // switches to the first tab before setting the focus, because a field on a hidden page cannot
    // take it.
    auto *suchen = new QAction(this);
    suchen->setShortcut(QKeySequence::Find);
    suchen->setShortcutContext(Qt::WindowShortcut);
    addAction(suchen);
    connect(suchen, &QAction::triggered, this, [this] {
        m_reiter->setCurrentIndex(0);
        m_suche->setFocus();
        m_suche->selectAll();
    });

    auto *rechts = new QWidget(teiler);
    auto *rechtsL = new QVBoxLayout(rechts);
    rechtsL->setContentsMargins(0, 0, 0, 0);
    m_stellenangaben = new QLabel(rechts);
    m_stellenangaben->setObjectName(QStringLiteral("StellenAngaben"));
    m_stellenangaben->setWordWrap(true);
    m_stellenangaben->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rechtsL->addWidget(m_stellenangaben);
    m_einsatzmodell = new Einsatzmodell(m_haupt.regional(), this);
    // The sorting model sits between Einsatzmodell and the view, which is why auswahl maps rows to
    // the source and einsaetzeLaden maps them back.
    m_einsatzsortierung = sortierung(m_einsatzmodell, this);
    m_einsaetze = liste("Einsaetze", rechts, m_einsatzsortierung);
    // Several rows can be selected because comparing takes two deployments and removing takes one
    // or more.
    m_einsaetze->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_einsaetze->sortByColumn(Einsatzmodell::Zeitraum, Qt::AscendingOrder);
    rechtsL->addWidget(m_einsaetze, 1);

    m_aktuelleDatei = knopf("AktuelleDateiAblegen", rechts);
    m_dateien = knopf("DateienAblegen", rechts);
    m_oeffnen = knopf("Öffnen", rechts);
    m_bearbeiten = knopf("Bearbeiten", rechts);
    m_entfernen = knopf("Entfernen", rechts);
    m_standortbericht = knopf("Standortbericht", rechts);
    m_vergleichen = knopf("Vergleichen", rechts);
    auto *knoepfe = new QGridLayout;
    knoepfe->addWidget(m_aktuelleDatei, 0, 0);
    knoepfe->addWidget(m_dateien, 0, 1);
    knoepfe->addWidget(m_oeffnen, 1, 0);
    knoepfe->addWidget(m_bearbeiten, 1, 1);
    knoepfe->addWidget(m_entfernen, 1, 2);
    knoepfe->addWidget(m_standortbericht, 1, 3);
    knoepfe->addWidget(m_vergleichen, 1, 4);
    // The empty sixth column takes the spare width, so the buttons stay together on the left.
    knoepfe->setColumnStretch(5, 1);
    rechtsL->addLayout(knoepfe);

    teiler->addWidget(links);
    teiler->addWidget(rechts);
    // Extra width goes to the deployments; the site list keeps its size when the window grows.
    teiler->setStretchFactor(0, 0);
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({240, 880});
    auto *l = new QVBoxLayout(seite);
    l->addWidget(teiler);

    // Delete removes what is selected, Enter or a double click opens it.
    auto *loeschen = new QAction(this);
    loeschen->setShortcut(QKeySequence::Delete);
    // The shortcut works only while one of the two lists has the focus. Delete in the search field
    // therefore still edits the text there.
    loeschen->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    m_einsaetze->addAction(loeschen);
    m_stellen->addAction(loeschen);
    // Disabling the button does not disable this action, so its state is checked here before
    // anything is removed.
    connect(loeschen, &QAction::triggered, this, [this] {
        if (m_entfernen->isEnabled())
            entfernen();
    });
    connect(m_einsaetze, &QTableView::activated, this, [this] {
        if (m_oeffnen->isEnabled())
            oeffnen();
    });

    // Each change of the text starts a new search; there is no separate search button.
    connect(m_suche, &QLineEdit::textChanged, this, &Archivfenster::stellenLaden);
    connect(m_stellen, &QListWidget::itemSelectionChanged, this, &Archivfenster::stelleGewaehlt);
    // The selection model came into being when liste set the model. Setting another model on the
    // view would create a new one, and this connection would no longer fire.
    connect(m_einsaetze->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Archivfenster::aktionenZeigen);
    connect(m_aktuelleDatei, &QPushButton::clicked, this, &Archivfenster::aktuelleDateiAblegen);
    connect(m_dateien, &QPushButton::clicked, this, &Archivfenster::dateienWaehlen);
    connect(m_oeffnen, &QPushButton::clicked, this, &Archivfenster::oeffnen);
    connect(m_bearbeiten, &QPushButton::clicked, this, &Archivfenster::bearbeiten);
    connect(m_entfernen, &QPushButton::clicked, this, &Archivfenster::entfernen);
    connect(m_standortbericht, &QPushButton::clicked, this, &Archivfenster::standortbericht);
    connect(m_vergleichen, &QPushButton::clicked, this, &Archivfenster::vergleichen);
    return seite;
}

// Builds the second tab: the year box and the export buttons above a table of ranked deployments.
// Its data comes later from uebersichtLaden.
QWidget *Archivfenster::uebersichtsseiteAufbauen()
{
    auto *seite = new QWidget;
    auto *l = new QVBoxLayout(seite);
    auto *zeile = new QHBoxLayout;
    m_jahrText = new QLabel(seite);
    m_jahr = new QSpinBox(seite);
    m_jahr->setObjectName(QStringLiteral("Jahr"));
    // A spin box shows its special text only at its minimum, so kAlleJahre has to be the lower
    // end. The first real year that can be chosen is 2000.
    m_jahr->setRange(kAlleJahre, 2099);
    m_jahr->setValue(QDate::currentDate().year());
    m_jahr->setGroupSeparatorShown(false);
    m_jahrText->setBuddy(m_jahr);
    m_drucken = knopf("JahresuebersichtDrucken", seite);
    m_csv = knopf("CsvExportieren", seite);
    m_geojson = knopf("GeojsonExportieren", seite);
    zeile->addWidget(m_jahrText);
    zeile->addWidget(m_jahr);
    zeile->addStretch(1);
    zeile->addWidget(m_drucken);
    zeile->addWidget(m_csv);
    zeile->addWidget(m_geojson);
    l->addLayout(zeile);
    m_rangfolge = new QLabel(seite);
    m_rangfolge->setWordWrap(true);
    l->addWidget(m_rangfolge);
    m_uebersichtsmodell = new Uebersichtsmodell(m_haupt.regional(), this);
    m_uebersichtssortierung = sortierung(m_uebersichtsmodell, this);
    m_uebersicht = liste("Uebersicht", seite, m_uebersichtssortierung);
    m_uebersicht->setSelectionMode(QAbstractItemView::SingleSelection);
    m_uebersicht->sortByColumn(Uebersichtsmodell::Rang, Qt::AscendingOrder);
    l->addWidget(m_uebersicht, 1);

    // Connected only after the current year was set above. Otherwise that first value would
    // already count as a choice by hand, and the latest year with records would not be looked up.
    connect(m_jahr, &QSpinBox::valueChanged, this, [this] {
        m_jahrVonHand = true;
        uebersichtLaden();
    });
    connect(m_drucken, &QPushButton::clicked, this, &Archivfenster::jahresuebersichtDrucken);
    connect(m_csv, &QPushButton::clicked, this, &Archivfenster::csvExportieren);
    connect(m_geojson, &QPushButton::clicked, this, &Archivfenster::geojsonExportieren);
    return seite;
}

// Sets the texts of the window and of both list models, including those that carry the speed unit.
// It needs the widgets and models from aufbauen and only overwrites, so it can be run again.
void Archivfenster::Sprache_Archiv()
{
    const QString einheit = m_haupt.basisEinstellungen().einheit;
    setWindowTitle(tr("Archiv"));
    m_zielText->setText(tr("Arc&hiv:"));
    m_zielFeld->setPlaceholderText(tr("Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd")
                                       .arg(QDir::toNativeSeparators(Archiv::standardziel())));
    m_zielFeld->setToolTip(tr("Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung "
                              "(libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert."));
    m_verbinden->setText(tr("Verbi&nden"));
    m_reiter->setTabText(0, tr("&Messstellen"));
    m_reiter->setTabText(1, tr("&Übersicht"));
    m_sucheText->setText(tr("Su&chen:"));
    // The lists have no label of their own; a screen reader names them.
    m_stellen->setAccessibleName(tr("Liste der Messstellen"));
    m_einsaetze->setAccessibleName(tr("Einsätze der Messstelle"));
    m_uebersicht->setAccessibleName(tr("Übersicht der Einsätze"));
    m_suche->setPlaceholderText(tr("Name, Ort oder Notiz"));
    leerenBenennen(*m_zielFeld, tr("Archivfeld leeren"));
    leerenBenennen(*m_suche, tr("Suchfeld leeren"));
    m_aktuelleDatei->setText(tr("&Aktuelle Datei ablegen"));
    m_aktuelleDatei->setToolTip(tr("Die im Hauptfenster geöffnete Datei im Archiv ablegen"));
    m_dateien->setText(tr("&Dateien ablegen..."));
    m_oeffnen->setText(tr("Ö&ffnen"));
    m_oeffnen->setToolTip(tr("Den Einsatz im Hauptfenster öffnen (Eingabetaste)"));
    m_bearbeiten->setText(tr("&Bearbeiten..."));
    m_entfernen->setText(tr("&Entfernen"));
    m_entfernen->setToolTip(tr("Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)"));
    m_standortbericht->setText(tr("&Standortbericht..."));
    m_vergleichen->setText(tr("&Vergleichen..."));
    m_vergleichen->setToolTip(tr("Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B"));
    m_jahrText->setText(tr("&Jahr:"));
    m_jahr->setSpecialValueText(tr("alle Jahre"));
    m_rangfolge->setText(tr("Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der "
                            "Messstelle; Einsätze ohne A am Ende."));
    m_drucken->setText(tr("Jahresübersicht d&rucken..."));
    m_csv->setText(tr("&CSV exportieren..."));
    m_geojson->setText(tr("&GeoJSON exportieren..."));
    m_abbrechen->setText(tr("Abbrechen"));

    // One set of texts serves both models: seven headings for the deployments and ten for the
    // overview. With the unit km/h, "V85 (%1)" becomes "V85 (km/h)".
    Archivlistentexte t;
    t.einheit = einheit;
    t.modus = {tr("Anzeige an"), tr("verdeckt")};
    t.einsatzKopf = {tr("Zeitraum"), tr("Modus"), tr("N"), tr("V85 (%1)").arg(einheit), tr("> A (%)"),
                     tr("Nettowirkung (%1)").arg(einheit), tr("Datei")};
    t.uebersichtKopf = {tr("Rang"),
                        tr("Messstelle"),
                        tr("Zeitraum"),
                        tr("Modus"),
                        tr("V85 (%1)").arg(einheit),
                        tr("A (%1)").arg(einheit),
                        tr("V85 − A"),
                        tr("> A (%)"),
                        tr("> A + 10 (%)"),
                        tr("Nettowirkung (%1)").arg(einheit)};
    m_einsatzmodell->setTexte(t);
    m_uebersichtsmodell->setTexte(t);
    for (QTableView *v : {m_einsaetze, m_uebersicht}) {
        v->horizontalHeader()->setToolTip(tr("A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. "
                                             "Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 "
                                             "bremsen als die übrigen."));
        // The new headings may be wider or narrower than the old ones, so the columns are fitted
        // again.
        v->resizeColumnsToContents();
    }
    // The description contains the allowed speed with its unit and is therefore rebuilt too.
    stelleBeschreiben();
}

// ---------------------------------------------------------------- library

void Archivfenster::verbinden()
{
    // Splits the field's text into target and password before anything else uses it.
    const Archivziel z = archivzielTrennen(m_zielFeld->text());
    // The password typed into the field is used, not shown again and not kept.
    m_zielFeld->setText(z.ziel);
    // A password belongs to one target, so a change of target forgets the old one. This has to
    // happen before the typed password is stored below, or that one would be lost. With the same
    // target, the known password stays and the button simply tries again.
    if (z.ziel != m_ziel) {
        m_ziel = z.ziel;
        m_passwort.clear();
        emit zielGewaehlt(m_ziel);
    }
    if (!z.passwort.isEmpty())
        m_passwort = z.passwort;
    oeffnenVersuchen();
}

// Drops everything shown from the previous library and starts over. The outcome arrives later
// through the geoeffnet or nichtGeoeffnet signal; until then the window counts as closed.
void Archivfenster::oeffnenVersuchen()
{
    m_offen = false;
    m_alle.clear();
    m_gefunden.clear();
    m_stellen->clear();
    m_einsatzmodell->zeigen({});
    m_uebersichtsmodell->zeigen({});
    // Has to precede allesLaden, or the loads would still be meant for the previous target.
    m_steuerung->setZiel(ziel(), m_passwort);
    aktionenZeigen();
    allesLaden();
}

// Handles a failed opening. A server that wants a password leads to a question and a new attempt,
// repeated until it succeeds, the user cancels or another error comes; anything else ends in the
// message above the tabs.
void Archivfenster::nichtGeoeffnet(const QString &fehler)
{
    if (Archiv::istServer(ziel()) && passwortVerlangt(fehler)) {
        // A password already held was part of the failed attempt, so the question then says that
        // it was not accepted.
        const QString frage = m_passwort.isEmpty()
                                  ? tr("Der Server des Archivs %1 verlangt ein Passwort.").arg(ziel())
                                  : tr("Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:").arg(ziel());
        if (const std::optional<QString> p = m_interaktion.passwort(this, frage, tr("Archiv"))) {
            m_passwort = *p;
            oeffnenVersuchen();
            // The new attempt has reset the window and reports its own outcome, so this failure is
            // not shown.
            return;
        }
    }
    m_offen = false;
    m_meldung->setText(tr("Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.\n%2")
                           .arg(QDir::toNativeSeparators(ziel()), fehler));
    m_meldung->show();
    m_alle.clear();
    m_gefunden.clear();
    m_stellen->clear();
    m_einsatzmodell->zeigen({});
    m_uebersichtsmodell->zeigen({});
    // m_offen is already false here, so the empty list is not described as an empty library.
    stelleBeschreiben();
    aktionenZeigen();
}

// Starts two loads only; the deployments follow from stellenZeigen once the chosen site is known.
void Archivfenster::allesLaden()
{
    stellenLaden();
    uebersichtLaden();
}

// Both functions share l: the first fills it, the second reads it when the work is done. The
// search text is copied beforehand, so the work does not read a widget.
void Archivfenster::stellenLaden()
{
    auto l = std::make_shared<Stellenliste>();
    m_steuerung->auftrag(
        QString(), [l, suche = m_suche->text()](Archiv &a, const Fortschritt &) { *l = stellenLesen(a, suche); },
        [this, l](bool) { stellenZeigen(*l); }, QStringLiteral("stellen"));
}

// Rebuilds the site list and settles which site is chosen. With site 7 chosen and a search that
// leaves sites 3 and 5, the first row wins and m_stelle becomes 3.
void Archivfenster::stellenZeigen(const Stellenliste &l)
{
    m_alle = l.alle;
    m_gefunden = l.gefunden;
    // Without the block, clearing and choosing a row would call stelleGewaehlt. That would
    // overwrite m_stelle before the loop compares with it, and start loads of its own.
    const QSignalBlocker sperre(m_stellen);
    m_stellen->clear();
    int gewaehlt = -1;
    for (const Messstelle &m : m_gefunden) {
        auto *eintrag = new QListWidgetItem(stelleText(m), m_stellen);
        // The row of a site changes with every search, so the entry carries the id by which it is
        // recognised.
        eintrag->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(m.id));
        if (m.id == m_stelle)
            gewaehlt = m_stellen->count() - 1;
    }
    // The chosen site stays chosen while the search leaves it; else the first.
    if (gewaehlt < 0 && m_stellen->count() > 0)
        gewaehlt = 0;
    if (gewaehlt >= 0)
        m_stellen->setCurrentRow(gewaehlt);
    // Becomes 0 when the search leaves no site; einsaetzeLaden then empties the table.
    m_stelle = gewaehlt >= 0 ? m_stellen->item(gewaehlt)->data(Qt::UserRole).toLongLong() : 0;
    stelleBeschreiben();
    einsaetzeLaden();
}

// Takes over a choice made in the list. An empty selection gives 0, which means that no site is
// chosen.
void Archivfenster::stelleGewaehlt()
{
    const QList<QListWidgetItem *> wahl = m_stellen->selectedItems();
    m_stelle = wahl.isEmpty() ? 0 : wahl.front()->data(Qt::UserRole).toLongLong();
    stelleBeschreiben();
    einsaetzeLaden();
}

// Searches the full list rather than the found sites. The result is a copy, so callers can keep it
// while a reload replaces m_alle. An id of 0, or one no longer in the library, gives nullopt.
std::optional<Messstelle> Archivfenster::gewaehlteStelle() const
{
    for (const Messstelle &m : m_alle) {
        if (m.id == m_stelle)
            return m;
    }
    return std::nullopt;
}

// Composes the line above the deployments from the parts the site has, joined by dots, with the
// note on lines of its own.
void Archivfenster::stelleBeschreiben()
{
    const std::optional<Messstelle> m = gewaehlteStelle();
    if (!m) {
        // The hint appears only when an open library has no sites at all. A search without a hit
        // leaves the text empty.
        m_stellenangaben->setText(m_offen && m_alle.empty()
                                      ? tr("Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere "
                                           "Dateien ab; jede kommt zu einer Messstelle.")
                                      : QString());
        return;
    }
    const QString einheit = m_haupt.basisEinstellungen().einheit;
    QStringList teile;
    // The label shows rich text, so texts of the site are escaped; a name like "A<B" could
    // otherwise be read as markup.
    teile << QStringLiteral("<b>%1</b>").arg(stelleText(*m).toHtmlEscaped());
    teile << (m->erlaubt ? tr("erlaubt %1 %2").arg(*m->erlaubt).arg(einheit) : tr("ohne erlaubte Geschwindigkeit"));
    if (!m->richtungPlus.isEmpty() || !m->richtungMinus.isEmpty())
        teile << tr("„+“ %1, „−“ %2").arg(m->richtungPlus.toHtmlEscaped(), m->richtungMinus.toHtmlEscaped());
    // A position is shown only when both values exist. They are separated by a semicolon because
    // the decimal sign may itself be a comma.
    if (m->breite && m->laenge) {
        const QChar d = m_haupt.regional().dezimaltrennzeichen();
        teile << tr("Lage %1; %2").arg(koordinateText(m->breite, d), koordinateText(m->laenge, d));
    }
    QString text = teile.join(QStringLiteral(" · "));
    // Line breaks are converted after escaping; the other way round, the inserted tags would show
    // up as text.
    if (!m->notiz.isEmpty())
        text += QStringLiteral("<br>") + m->notiz.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    m_stellenangaben->setText(text);
}

// Loads the deployments of the chosen site and restores the selection afterwards.
void Archivfenster::einsaetzeLaden()
{
    // Without a site there is nothing to ask the library for, but the table and the buttons must
    // still be brought up to date.
    if (m_stelle == 0) {
        m_einsatzmodell->zeigen({});
        aktionenZeigen();
        return;
    }
    auto e = std::make_shared<std::vector<Einsatz>>();
    m_steuerung->auftrag(
        QString(), [e, stelle = m_stelle](Archiv &a, const Fortschritt &) { *e = a.einsaetze(stelle); },
        [this, e, stelle = m_stelle](bool) {
            // Another site may have been chosen while this load ran, and its own load brings the
            // right rows. Returning before m_markieren is taken leaves the marked ids to that
            // load.
            if (stelle != m_stelle)
                return;
            // The selection follows the deployments, not their rows.
            std::vector<int64_t> behalten = std::exchange(m_markieren, {});
            // Ids left by adding or editing come first and are used once, as the exchange empties
            // m_markieren. Without them, the current selection is kept; it must be read before
            // zeigen replaces the rows it refers to.
            if (behalten.empty()) {
                for (const Einsatz &x : auswahl())
                    behalten.push_back(x.id);
            }
            m_einsatzmodell->zeigen(std::move(*e));
            m_einsaetze->resizeColumnsToContents();
            QItemSelection wahl;
            const std::vector<Einsatz> &alle = m_einsatzmodell->einsaetze();
            for (size_t i = 0; i < alle.size(); ++i) {
                if (std::find(behalten.begin(), behalten.end(), alle[i].id) != behalten.end()) {
                    // Position i counts in the model's order, while the view shows the sorted one,
                    // so the index is mapped. The range runs to the last column because auswahl
                    // sees only complete rows.
                    const QModelIndex q = m_einsatzsortierung->mapFromSource(m_einsatzmodell->index(static_cast<int>(i), 0));
                    wahl.select(q, q.siblingAtColumn(Einsatzmodell::Spalten - 1));
                }
            }
            m_einsaetze->selectionModel()->select(wahl, QItemSelectionModel::ClearAndSelect);
            // Called directly as well, because no selection signal comes when the selection was
            // empty before and stays empty.
            aktionenZeigen();
        },
        QStringLiteral("einsaetze"));
}

// Loads the overview for the year in the box. Until the user picks a year, uebersichtLesen ignores
// the box and chooses the latest year with records, which is then shown in it.
void Archivfenster::uebersichtLaden()
{
    auto u = std::make_shared<Uebersichtsergebnis>();
    const std::optional<int> jahr = m_jahr->value() == kAlleJahre ? std::nullopt : std::optional<int>(m_jahr->value());
    m_steuerung->auftrag(
        QString(),
        [u, jahr, waehlen = !m_jahrVonHand](Archiv &a, const Fortschritt &) { *u = uebersichtLesen(a, jahr, waehlen); },
        [this, u](bool) {
            // Asked again, since the user may have picked a year while the load ran; the box must
            // not jump back then. The block keeps setValue from looking like such a pick and from
            // starting another load.
            if (!m_jahrVonHand) {
                const QSignalBlocker sperre(m_jahr);
                m_jahr->setValue(u->jahr.value_or(kAlleJahre));
            }
            m_uebersichtsmodell->zeigen(std::move(u->zeilen));
            m_uebersicht->resizeColumnsToContents();
            aktionenZeigen();
        },
        QStringLiteral("uebersicht"));
}

// Returns copies of the selected deployments in the order shown on screen.
std::vector<Einsatz> Archivfenster::auswahl() const
{
    std::vector<Einsatz> e;
    QModelIndexList zeilen = m_einsaetze->selectionModel()->selectedRows();
    // selectedRows() promises no order, so the rows are sorted by their place in the view.
    std::sort(zeilen.begin(), zeilen.end(), [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
    for (const QModelIndex &q : zeilen) {
        const int z = m_einsatzsortierung->mapToSource(q).row();
        // An index that cannot be mapped has row -1 and is skipped.
        if (z >= 0 && z < static_cast<int>(m_einsatzmodell->einsaetze().size()))
            e.push_back(m_einsatzmodell->einsaetze()[static_cast<size_t>(z)]);
    }
    return e;
}

// Gathers the window's state, lets archivaktionen decide and passes the answer to the buttons. It
// has to run after each change to the library, the site, the selection, the overview or the main
// window's file; the rules themselves belong in archivaktionen.
void Archivfenster::aktionenZeigen()
{
    Archivzustand z;
    z.offen = m_offen;
    z.stelle = gewaehlteStelle().has_value();
    z.einsaetze = static_cast<int>(auswahl().size());
    z.hauptdatei = m_haupt.auswertung().hatDatei();
    z.uebersicht = !m_uebersichtsmodell->zeilen().empty();
    const Archivaktionen a = archivaktionen(z);
    m_aktuelleDatei->setEnabled(a.aktuelleDatei);
    m_dateien->setEnabled(a.dateien);
    m_oeffnen->setEnabled(a.oeffnen);
    m_bearbeiten->setEnabled(a.bearbeiten);
    m_entfernen->setEnabled(a.entfernen);
    m_standortbericht->setEnabled(a.standortbericht);
    m_vergleichen->setEnabled(a.vergleichen);
    m_drucken->setEnabled(a.drucken);
    m_csv->setEnabled(a.exportieren);
    m_geojson->setEnabled(a.exportieren);
    // The search is not part of Archivaktionen; it depends only on the library being open.
    m_suche->setEnabled(m_offen);
}

// Makes the progress widgets visible with the first report, not when the work begins.
void Archivfenster::fortschrittZeigen(const QString &text, int prozent)
{
    m_fortschrittText->setText(text);
    m_fortschritt->setValue(prozent);
    for (QWidget *w : std::initializer_list<QWidget *>{m_fortschrittText, m_fortschritt, m_abbrechen})
        w->show();
    m_abbrechen->setEnabled(true);
    setCursor(Qt::BusyCursor);
}

// The start of work is only noted, so work that reports no progress shows no bar. The end hides
// the bar and deals with files that had to wait.
void Archivfenster::beschaeftigtZeigen(bool ja)
{
    m_beschaeftigt = ja;
    if (ja)
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{m_fortschrittText, m_fortschritt, m_abbrechen})
        w->hide();
    unsetCursor();
    // The waiting list is emptied before the call, so files that have to wait once more are not
    // lost. If the library did not open, dateienAblegen says so instead of dropping them silently.
    if (!m_ausstehend.isEmpty())
        dateienAblegen(std::exchange(m_ausstehend, {}));
}

void Archivfenster::fehlerMelden(const QString &text)
{
    m_interaktion.meldung(this, text, tr("Archiv"), Interaktion::Symbol::Fehler);
}

void Archivfenster::gespeichert(const QString &pfad)
{
    // Uses the text from the main window's translation context, so both windows report a saved
    // file in the same words.
    m_status->setText(QCoreApplication::translate("Startfenster", "Gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
}

// ---------------------------------------------------------------- adding

void Archivfenster::aktuelleDateiAblegen()
{
    // Checked at the moment of the call, independent of whether the button was enabled.
    if (!m_haupt.auswertung().hatDatei()) {
        m_interaktion.meldung(this, tr("Im Hauptfenster ist keine Datei geöffnet."), tr("Archiv"),
                              Interaktion::Symbol::Information);
        return;
    }
    dateienAblegen({m_haupt.auswertung().datei()});
}

void Archivfenster::dateienWaehlen()
{
    const std::vector<Interaktion::Dateiwahl> wahl = m_interaktion.dateienOeffnen(
        this, m_haupt.ordnerablage().lesen(),
        QCoreApplication::translate("Startfenster", "Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*"));
    if (wahl.empty())
        return;
    QStringList pfade;
    for (const Interaktion::Dateiwahl &d : wahl)
        pfade << d.pfad;
    // The folder of the first file is the one remembered for the next choice.
    m_haupt.ordnerablage().setzen(QFileInfo(pfade.front()).absolutePath());
    dateienAblegen(pfade);
}

// The common way in for the current file, chosen files and files that waited. It asks for the site
// and the mode once and applies the answer to all paths given.
void Archivfenster::dateienAblegen(const QStringList &pfade)
{
    if (pfade.isEmpty())
        return;
    // A window just made is still opening its library: the files wait for it.
    if (!m_offen && m_beschaeftigt) {
        m_ausstehend += pfade;
        return;
    }
    // Not open and not busy means that the opening has already failed, so waiting would not help.
    if (!m_offen) {
        m_interaktion.meldung(this, tr("Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt."), tr("Archiv"),
                              Interaktion::Symbol::Warnung);
        return;
    }
    // Prepares the dialog. The speed proposal below is made only if the main window's text can be
    // read as a number and differs from the default of a fresh Einstellungen; an untouched default
    // is not offered.
    Messstellenvorgabe v;
    v.art = Messstellenvorgabe::Art::Ablegen;
    v.stellen = m_alle;
    v.gewaehlt = m_stelle;
    v.dateien = pfade;
    // A new site starts from the allowed speed the main window works with.
    if (const std::optional<int> erlaubt = geschwindigkeitLesen(m_haupt.auswertung().verlaubt().trimmed());
        erlaubt && m_haupt.auswertung().verlaubt().trimmed() != Einstellungen().erlaubt)
        v.erlaubtVorschlag = *erlaubt;
    Messstellendialog dialog(m_interaktion, v, m_haupt.regional(), m_haupt.basisEinstellungen().einheit, this);
    // Anything but acceptance ends here, before the library is touched.
    if (m_abfrage(dialog) != QDialog::Accepted)
        return;
    const Messstellenangabe angabe = dialog.angabe();
    auto ergebnis = std::make_shared<Ablageergebnis>();
    // Kept separately because a stopped run lists fewer files in its result than were asked for.
    const int gesamt = static_cast<int>(pfade.size());
    m_status->clear();
    // ablegen fills ergebnis file by file, so even a stopped run hands abgelegt everything that
    // was added up to then.
    m_steuerung->auftrag(
        tr("Dateien werden im Archiv abgelegt …"),
        [ergebnis, angabe, pfade](Archiv &a, const Fortschritt &f) { ablegen(a, angabe, pfade, f, *ergebnis); },
        [this, ergebnis, gesamt](bool vollstaendig) { abgelegt(*ergebnis, vollstaendig, gesamt); });
}

// Reports a run of adding and reloads the lists with the site and its files chosen.
void Archivfenster::abgelegt(const Ablageergebnis &e, bool vollstaendig, int gesamt)
{
    // ablegen sets the site before it reads the first file, so 0 means that no file was tried.
    if (e.stelle == 0) {
        fehlerMelden(tr("Die Messstelle konnte nicht gespeichert werden:\n%1").arg(e.stellenfehler));
        return;
    }
    int neu = 0, schonDa = 0;
    QStringList abgelehnt;
    // Files that were already in the library are marked like new ones, so the user sees where they
    // are.
    m_markieren.clear();
    for (const Ablage &a : e.dateien) {
        switch (a.ergebnis) {
        case Ablage::Ergebnis::Neu:
            ++neu;
            m_markieren.push_back(a.einsatz);
            break;
        case Ablage::Ergebnis::SchonDa:
            ++schonDa;
            m_markieren.push_back(a.einsatz);
            break;
        case Ablage::Ergebnis::Unlesbar:
        case Ablage::Ergebnis::Abgelehnt:
            abgelehnt << QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(a.pfad), a.grund);
            break;
        }
    }
    QString status = tr("Abgelegt: %1 neu, %2 schon im Archiv.").arg(neu).arg(schonDa);
    // A run stopped after five of eight files says so; files that were refused count among the
    // five.
    if (!vollstaendig)
        status += QLatin1Char(' ') + tr("Abgebrochen nach %1 von %2 Dateien.").arg(e.dateien.size()).arg(gesamt);
    m_status->setText(status);
    // Set before the reload, so stellenZeigen finds this site and keeps it chosen.
    m_stelle = e.stelle;
    // Clearing the search would start a load of its own through textChanged, in addition to
    // allesLaden below.
    m_suche->blockSignals(true);
    // The site the files went to must be in the list.
    if (!m_suche->text().isEmpty())
        m_suche->clear();
    m_suche->blockSignals(false);
    allesLaden();
    if (!abgelehnt.isEmpty())
        m_interaktion.meldung(this, tr("Nicht abgelegt:") + QLatin1Char('\n') + abgelehnt.join(QLatin1Char('\n')),
                              tr("Archiv"), Interaktion::Symbol::Warnung);
}

// ---------------------------------------------------------------- deployments

void Archivfenster::auslagern(const std::vector<int64_t> &ids, std::function<void(const std::vector<QString> &)> weiter)
{
    // Common first half of opening, reporting and comparing: it writes the deployments into the
    // window's working folder and then calls weiter. Without a valid folder weiter is not called.
    if (!m_ablage.isValid()) {
        fehlerMelden(tr("Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1").arg(m_ablage.errorString()));
        return;
    }
    struct Ergebnis {
        std::vector<QString> pfade;
        QString fehler;
    };
    auto r = std::make_shared<Ergebnis>();
    m_steuerung->auftrag(
        tr("Der Einsatz wird aus dem Archiv gelesen …"),
        [r, ids, ordner = m_ablage.path()](Archiv &a, const Fortschritt &) {
            // The first failure ends the loop. The finish notices it because there are fewer paths
            // than ids; a partial result is never passed on.
            for (const int64_t id : ids) {
                const std::optional<QString> p = einsatzAuslagern(a, id, ordner, r->fehler);
                if (!p)
                    return;
                r->pfade.push_back(*p);
            }
        },
        [this, r, n = ids.size(), weiter = std::move(weiter)](bool vollstaendig) {
            // After a cancelled run nothing follows, not even a message.
            if (!vollstaendig)
                return;
            if (r->pfade.size() != n) {
                fehlerMelden(tr("Der Einsatz ließ sich nicht aus dem Archiv lesen:\n%1").arg(r->fehler));
                return;
            }
            // The paths are in the order of the ids, which vergleichen relies on.
            weiter(r->pfade);
        });
}

void Archivfenster::oeffnen()
{
    const std::vector<Einsatz> e = auswahl();
    // front() below needs exactly one deployment, so this holds even if the method is called while
    // the button is off.
    if (e.size() != 1)
        return;
    auslagern({e.front().id}, [this](const std::vector<QString> &pfade) {
        m_haupt.dateiLaden(pfade.front());
        m_haupt.raise();
        m_haupt.activateWindow();
    });
}

void Archivfenster::standortbericht()
{
    const std::vector<Einsatz> e = auswahl();
    const std::optional<Messstelle> m = gewaehlteStelle();
    if (e.size() != 1 || !m)
        return;
    // Site and deployment are captured as copies, because the selection may have changed by the
    // time the file is written and loaded.
    auslagern({e.front().id}, [this, stelle = *m, einsatz = e.front()](const std::vector<QString> &pfade) {
        m_haupt.raise();
        // The report is requested from within the callback given to dateiLaden, not right after
        // the call, since it is about the file being loaded.
        m_haupt.dateiLaden(pfade.front(), [this, stelle, einsatz] {
            m_haupt.standortberichtErstellen(standortangaben(stelle, einsatz), stelle.erlaubt);
        });
    });
}

void Archivfenster::vergleichen()
{
    const std::vector<Einsatz> e = auswahl();
    const std::optional<Messstelle> m = gewaehlteStelle();
    if (e.size() != 2 || !m)
        return;
    // From here on, a is the stealth deployment, or the earlier one when both have the same mode.
    // The ids go out in this order, so pfade[0] belongs to a and pfade[1] to b.
    const auto [a, b] = vergleichsfolge(e[0], e[1]);
    auslagern({a.id, b.id}, [this, a, b, erlaubt = m->erlaubt](const std::vector<QString> &pfade) {
        // Both sides get the same allowed speed, because the two deployments belong to one site.
        const Vergleichsvorgabe va{pfade[0], tagVon(a.erster), tagVon(a.letzter), erlaubt};
        const Vergleichsvorgabe vb{pfade[1], tagVon(b.erster), tagVon(b.letzter), erlaubt};
        m_haupt.raise();
        m_haupt.dateiLaden(pfade[0], [this, va, vb] { m_haupt.vergleichZeigen(va, vb); });
    });
}

// Edits the selected deployment together with its site, or the site alone when no deployment is
// selected. Several deployments at once are refused.
void Archivfenster::bearbeiten()
{
    const std::vector<Einsatz> e = auswahl();
    const std::optional<Messstelle> m = gewaehlteStelle();
    if (e.size() > 1 || !m)
        return;
    Messstellenvorgabe v;
    v.stellen = m_alle;
    v.gewaehlt = m->id;
    std::optional<Einsatz> einsatz;
    if (e.size() == 1) {
        einsatz = e.front();
        v.art = Messstellenvorgabe::Art::EinsatzBearbeiten;
        v.modus = einsatz->modus;
        v.einsatzNotiz = einsatz->notiz;
        v.dateien = {einsatz->dateiname};
    } else {
        v.art = Messstellenvorgabe::Art::StelleBearbeiten;
    }
    Messstellendialog dialog(m_interaktion, v, m_haupt.regional(), m_haupt.basisEinstellungen().einheit, this);
    if (m_abfrage(dialog) != QDialog::Accepted)
        return;
    const Messstellenangabe angabe = dialog.angabe();
    struct Ergebnis {
        int64_t stelle = 0;
        QString fehler;
    };
    auto r = std::make_shared<Ergebnis>();
    m_steuerung->auftrag(
        tr("Das Archiv wird geändert …"),
        [r, angabe, einsatz](Archiv &a, const Fortschritt &) {
            // The site comes first, as in ablegen: a new one has id 0 until it is saved, and the
            // deployment needs its real id.
            int64_t stelle = angabe.stelle.id;
            if (stelle == 0 || angabe.stelleGeaendert) {
                const std::optional<int64_t> id = a.messstelleSpeichern(angabe.stelle);
                if (!id) {
                    r->fehler = a.fehler();
                    return;
                }
                stelle = *id;
            }
            r->stelle = stelle;
            // The deployment is written only if its site, mode or note differs from before.
            if (einsatz && (einsatz->messstelle != stelle || einsatz->modus != angabe.modus
                            || einsatz->notiz != angabe.einsatzNotiz)) {
                // Starting from a copy keeps the fields that the dialog does not offer.
                Einsatz neu = *einsatz;
                neu.messstelle = stelle;
                neu.modus = angabe.modus;
                neu.notiz = angabe.einsatzNotiz;
                if (!a.einsatzAendern(neu))
                    r->fehler = a.fehler();
            }
        },
        [this, r, einsatz](bool) {
            // The site may have been saved although the deployment was not. The error is reported
            // and the window still reloads, so it shows what the library now holds.
            if (!r->fehler.isEmpty())
                fehlerMelden(tr("Die Änderung wurde nicht gespeichert:\n%1").arg(r->fehler));
            // Still 0 when the site could not be saved; the previous choice then stays.
            if (r->stelle != 0)
                m_stelle = r->stelle;
            // Marks the deployment by its id, so it is selected again even after moving to another
            // site.
            if (einsatz)
                m_markieren = {einsatz->id};
            allesLaden();
        });
}

// Removes the selected deployments or, if none is selected, the chosen site with all of its
// deployments.
void Archivfenster::entfernen()
{
    const std::vector<Einsatz> e = auswahl();
    const std::optional<Messstelle> m = gewaehlteStelle();
    if (e.empty() && !m)
        return;
    // The wording follows the extent: one deployment is named with its period, several are
    // counted, and a site is named with the number of deployments that go with it.
    QString frage;
    if (e.size() == 1)
        frage = tr("Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im "
                   "Archiv.")
                    .arg(e.front().dateiname, zeitraumText(e.front(), m_haupt.regional()));
    else if (e.size() > 1)
        frage = tr("Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre "
                   "Kopien im Archiv.")
                    .arg(e.size());
    else
        frage = tr("Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?")
                    .arg(stelleText(*m))
                    .arg(m_einsatzmodell->einsaetze().size());
    // No is the preset answer, so a careless Enter removes nothing.
    if (m_interaktion.frage(this, frage, tr("Archiv"), Interaktion::Symbol::Warnung,
                            Interaktion::Knoepfe::JaNeinVorgabeNein)
        != Interaktion::Antwort::Ja)
        return;
    std::vector<int64_t> ids;
    for (const Einsatz &x : e)
        ids.push_back(x.id);
    auto fehler = std::make_shared<QString>();
    auto entfernt = std::make_shared<int>(0);
    m_steuerung->auftrag(
        tr("Das Archiv wird geändert …"),
        [ids, stelle = m ? m->id : 0, fehler, entfernt](Archiv &a, const Fortschritt &) {
            // An empty list of ids means the site itself. The check at the top ensures that a site
            // is chosen in that case.
            if (ids.empty()) {
                if (a.messstelleEntfernen(stelle))
                    ++*entfernt;
                else
                    *fehler = a.fehler();
                return;
            }
            // A failure does not stop the loop. Of three deployments with one refused, the count
            // is 2, and fehler holds the text of the latest failure.
            for (const int64_t id : ids) {
                if (a.einsatzEntfernen(id))
                    ++*entfernt;
                else
                    *fehler = a.fehler();
            }
        },
        [this, fehler, entfernt, stelle = e.empty()](bool) {
            if (!fehler->isEmpty())
                fehlerMelden(tr("Nicht alles wurde entfernt:\n%1").arg(*fehler));
            m_status->setText(stelle ? tr("Die Messstelle wurde entfernt.") : tr("Entfernt: %1 Einsätze.").arg(*entfernt));
            // Here stelle is a flag for "no deployment was selected", unlike the id of the same
            // name in the work above. With m_stelle at 0, stellenZeigen moves on to the first site
            // in the list.
            if (stelle)
                m_stelle = 0;
            // The reload runs after failures too, as part of the selection may be gone.
            allesLaden();
        });
}

// ---------------------------------------------------------------- overview

std::optional<QString> Archivfenster::speicherziel(const QString &vorschlag, const QString &filter)
{
    // Gives nullopt when no target was settled on; the callers then return without starting any
    // work.
    return zieldateiWaehlen(m_interaktion, this, m_haupt.ordnerablage(),
                            {vorschlag, filter, tr("Soll die bereits existierende Datei "), tr(" ersetzt werden?")});
}

// Writes the overview as a PDF. The choice of file and everything taken from the windows is
// settled first; the work then only reads the rows and draws.
void Archivfenster::jahresuebersichtDrucken()
{
    const std::optional<int> jahr = m_jahr->value() == kAlleJahre ? std::nullopt : std::optional<int>(m_jahr->value());
    const std::optional<QString> pfad = speicherziel(
        jahr ? tr("Jahresuebersicht_%1.pdf").arg(*jahr) : tr("Uebersicht.pdf"), tr("PDF-Dateien (*.pdf)|*.pdf"));
    if (!pfad)
        return;
    Jahresuebersicht u;
    u.titel = jahr ? QCoreApplication::translate("tvd::Jahresuebersicht", "Jahresübersicht %1").arg(*jahr)
                   : QCoreApplication::translate("tvd::Jahresuebersicht", "Übersicht aller Einsätze");
    // For 2023 the period runs from 1 January to 31 December 2023. For all years, both dates keep
    // their defaults.
    if (jahr) {
        u.von = QDate(*jahr, 1, 1);
        u.bis = QDate(*jahr, 12, 31);
    }
    u.regional = m_haupt.regional();
    u.einheit = m_haupt.basisEinstellungen().einheit;
    u.version = QCoreApplication::applicationVersion();
    auto fehler = std::make_shared<QString>();
    auto ok = std::make_shared<bool>(false);
    m_steuerung->auftrag(
        tr("Die Jahresübersicht wird gezeichnet …"),
        [u, jahr, pfad = *pfad, fehler, ok](Archiv &a, const Fortschritt &) mutable {
            // The rows are read afresh instead of being taken from the table. The false keeps
            // uebersichtLesen from choosing another year than the one in title and file name.
            u.zeilen = uebersichtLesen(a, jahr, false).zeilen;
            *ok = jahresuebersichtPdf(pfad, u, *fehler);
        },
        [this, pfad = *pfad, fehler, ok](bool vollstaendig) {
            // A cancelled run reports neither success nor an error.
            if (!vollstaendig)
                return;
            if (*ok)
                gespeichert(pfad);
            else
                fehlerMelden(QCoreApplication::translate("Startfenster", "Die Datei %1 konnte nicht geschrieben werden:\n%2")
                                 .arg(QDir::toNativeSeparators(pfad), *fehler));
        });
}

// Common path of both exports. The format decides the proposed name and the filter here, and the
// contents in stellenExportieren.
void Archivfenster::exportieren(Stellenformat format)
{
    const bool csv = format == Stellenformat::Csv;
    const std::optional<QString> pfad = speicherziel(csv ? tr("Messstellen.csv") : tr("Messstellen.geojson"),
                                                     csv ? tr("CSV-Dateien (*.csv)|*.csv")
                                                         : tr("GeoJSON-Dateien (*.geojson)|*.geojson"));
    if (!pfad)
        return;
    // Shared with the work, which sets them, and the finish, which reads them after this method
    // has long returned.
    auto fehler = std::make_shared<QString>();
    auto ok = std::make_shared<bool>(false);
    m_steuerung->auftrag(
        tr("Die Messstellen werden exportiert …"),
        [format, pfad = *pfad, fehler, ok](Archiv &a, const Fortschritt &) {
            *ok = stellenExportieren(a, format, pfad, *fehler);
        },
        [this, pfad = *pfad, fehler, ok](bool vollstaendig) {
            if (!vollstaendig)
                return;
            if (*ok)
                gespeichert(pfad);
            else
                fehlerMelden(QCoreApplication::translate("Startfenster", "Die Datei %1 konnte nicht geschrieben werden:\n%2")
                                 .arg(QDir::toNativeSeparators(pfad), *fehler));
        });
}

// A slot without parameters, since the button's signal cannot supply the format.
void Archivfenster::csvExportieren()
{
    exportieren(Stellenformat::Csv);
}

void Archivfenster::geojsonExportieren()
{
    exportieren(Stellenformat::Geojson);
}

// ---------------------------------------------------------------- window

void Archivfenster::changeEvent(QEvent *ereignis)
{
    // The main window may have opened another file meanwhile.
    if (ereignis->type() == QEvent::ActivationChange && isActiveWindow())
        aktionenZeigen();
    // The base class gets each event, including the activation handled above.
    QWidget::changeEvent(ereignis);
}

void Archivfenster::keyPressEvent(QKeyEvent *ereignis)
{
    // A plain QWidget window does not close on Escape as a dialog does. Only the bare key counts;
    // with a modifier it goes on to the base class.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(ereignis);
}

}  // namespace tvd
