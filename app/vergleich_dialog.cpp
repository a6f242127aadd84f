/*
 * Compares two sides, each with its file, period, direction and allowed speed, and shows the
 * result as table, cumulative curves and verdict. vergleichen() takes both choices through wahl()
 * and gives them to a background run; the run's fertig handler checks both sides with geladen()
 * and stores the result in m_ergebnis. anzeigen() and drucken() work from that stored result, not
 * from the controls. A non-null m_lauf means a run is in progress, and for that time an override
 * cursor is set that must be taken back exactly once.
 */
#include "vergleich_dialog.h"

#include "chart_tabelle.h"
#include "chart_widget.h"
#include "diagramm_uebertragen.h"
#include "interaktion.h"
#include "texte.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tvd {

// Builds the sides, the row of buttons and margins, the splitter and the text lines below it. No
// comparison is made here. seiteAufbauen() has to run before the dates are set, because it creates
// the fields of m_a and m_b.
VergleichDialog::VergleichDialog(Interaktion &interaktion, const Auswertung &haupt, int64_t erlaubt,
                                 const QString &einheit, const QString &kopf, QWidget *eltern)
    : QDialog(eltern), m_interaktion(interaktion), m_haupt(haupt), m_erlaubt(erlaubt), m_einheit(einheit),
      m_kopf(kopf)
{
    setObjectName(QStringLiteral("Vergleich"));
    setWindowTitle(tr("Vergleich"));
    auto *haupt_ = new QVBoxLayout(this);
    auto *seiten = new QHBoxLayout;
    seiten->addWidget(seiteAufbauen(m_a, QStringLiteral("A"), tr("A (vorher)")));
    seiten->addWidget(seiteAufbauen(m_b, QStringLiteral("B"), tr("B (nachher)")));
    haupt_->addLayout(seiten);

    // By default the period splits in two halves of whole days: the week
    // before and the week after on a two-week file.
    const QDate erster = haupt.filterwerte().startdatum, letzter = haupt.filterwerte().enddatum;
    // Both end days count, hence the + 1; without two valid dates it is taken as one day.
    const qint64 tage = erster.isValid() && letzter.isValid() ? erster.daysTo(letzter) + 1 : 1;
    // From the 1st to the 14th there are 14 days: 14 / 2 - 1 = 6 days after the 1st is the 7th, so
    // A gets 1 to 7 and B 8 to 14. Of an odd number B gets the extra day. For a single day max()
    // keeps the offset at 0, and both sides get that same day.
    const QDate mitte = erster.addDays(std::max<qint64>(tage / 2, 1) - 1);
    m_a.von->setDate(erster);
    m_a.bis->setDate(mitte);
    m_b.von->setDate(tage > 1 ? mitte.addDays(1) : erster);
    m_b.bis->setDate(letzter);

    auto *hinweis = new QLabel(tr("Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten."), this);
    hinweis->setWordWrap(true);
    haupt_->addWidget(hinweis);
    auto *knoepfe = new QHBoxLayout;
    m_kontrolle = new QPushButton(tr("&Gegenrichtung als Kontrolle"), this);
    m_kontrolle->setObjectName(QStringLiteral("GleichzeitigeKontrolle"));
    m_kontrolle->setToolTip(tr("A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige "
                               "schaut; beide über den ganzen Zeitraum dieser Datei."));
    // The control compares the two directions of one file, so it needs a table that records the
    // direction.
    m_kontrolle->setEnabled(haupt.tabelle().istBidirektional());
    knoepfe->addWidget(m_kontrolle);
    knoepfe->addStretch(1);
    // The relevance margins: a change wholly beyond them is a clear one.
    const auto marge = [this, knoepfe](const QString &name, const QString &beschriftung, double wert,
                                       const QString &einheitText) {
        // Creates a label and its field, adds both to the button row and returns the field so that
        // its value can be read later. The label is the field's buddy, so a mnemonic in the
        // caption leads to the field.
        auto *text = new QLabel(beschriftung, this);
        auto *feld = new QDoubleSpinBox(this);
        feld->setObjectName(name);
        feld->setLocale(m_haupt.regional().locale());
        feld->setRange(0, 100);
        feld->setDecimals(1);
        feld->setSingleStep(0.5);
        feld->setValue(wert);
        feld->setPrefix(QStringLiteral("± "));
        feld->setSuffix(QLatin1Char(' ') + einheitText);
        text->setBuddy(feld);
        knoepfe->addWidget(text);
        knoepfe->addWidget(feld);
        return feld;
    };
    // A default-constructed object supplies the starting margins, so they are not repeated here.
    const Vergleichsmargen vorgabe;
    m_margeTempo = marge(QStringLiteral("MargeTempo"), tr("&Relevanz:"), vorgabe.tempo, einheit);
    m_margeAnteil = marge(QStringLiteral("MargeAnteil"), QString(), vorgabe.anteil, tr("Prozentpunkte"));
    m_margeTempo->setAccessibleName(tr("Relevanz Geschwindigkeit"));
    m_margeAnteil->setAccessibleName(tr("Relevanz Anteil"));
    m_vergleichen = new QPushButton(tr("&Vergleichen"), this);
    m_vergleichen->setObjectName(QStringLiteral("Vergleichen"));
    m_vergleichen->setDefault(true);
    m_drucken = new QPushButton(tr("&Drucken..."), this);
    m_drucken->setObjectName(QStringLiteral("Drucken"));
    // Stays off until a comparison has succeeded; drucken() has nothing to draw before that.
    m_drucken->setEnabled(false);
    knoepfe->addWidget(m_vergleichen);
    knoepfe->addWidget(m_drucken);
    haupt_->addLayout(knoepfe);

    m_teiler = new QSplitter(Qt::Horizontal, this);
    m_tabelle = new QTableWidget(this);
    m_tabelle->setObjectName(QStringLiteral("Vergleichstabelle"));
    m_tabelle->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tabelle->verticalHeader()->hide();
    m_tabelle->setAlternatingRowColors(true);
    m_tabelle->setWordWrap(false);
    m_tabelle->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_chart = new ChartWidget(this);
    m_chart->setObjectName(QStringLiteral("Vergleichsdiagramm"));
    m_tabelle->setAccessibleName(tr("Vergleichstabelle"));
    m_chart->setZugang(tr("Summenkurven der Geschwindigkeit, A und B"), m_einheit);
    m_chart->setMinimumSize(320, 280);
    m_kurvendaten = new ChartTabelle(m_chart, this);
    // The chart's tool tip names the key.
    addAction(m_kurvendaten->umschaltAktion());
    m_teiler->addWidget(m_tabelle);
    m_teiler->addWidget(m_chart);
    m_teiler->addWidget(m_kurvendaten);
    m_teiler->setStretchFactor(2, 0);
    // Shown, the curves' table takes its room from the chart, down to the chart's minimum.
    connect(m_kurvendaten, &ChartTabelle::sichtbarkeitGeaendert, this, [this](bool sichtbar) {
        // Just the chart and the curves' table share their room anew; the comparison table at
        // index 0 keeps its width. Nothing is done on hiding.
        QList<int> g = m_teiler->sizes();
        if (!sichtbar || g.size() < 3)
            return;
        // With a size hint of 200, a chart of 380 and its minimum of 320, 60 pixels can be spared:
        // the data table gets 60 and the chart 320. The outer max() keeps the width from going
        // negative when the chart is already at its minimum.
        const int daten = std::max(0, std::min(m_kurvendaten->sizeHint().width(), g[1] - m_chart->minimumWidth()));
        g[1] = g[1] + g[2] - daten;
        g[2] = daten;
        m_teiler->setSizes(g);
    });
    // The table is as wide as its columns need (see tabelleEinpassen), the
    // chart takes what the dialog has beyond that.
    m_teiler->setStretchFactor(0, 0);
    m_teiler->setStretchFactor(1, 1);
    // Starting values; tabelleEinpassen() replaces them once there is a result.
    m_teiler->setSizes({940, 340});
    haupt_->addWidget(m_teiler, 1);
    m_urteil = new QLabel(this);
    m_urteil->setObjectName(QStringLiteral("Urteil"));
    m_urteil->setWordWrap(true);
    m_urteil->setTextInteractionFlags(Qt::TextSelectableByMouse);
    haupt_->addWidget(m_urteil);
    // What the table needs said: how B − A is taken, what the findings mean.
    m_hinweise = new QLabel(this);
    m_hinweise->setObjectName(QStringLiteral("Hinweise"));
    m_hinweise->setWordWrap(true);
    m_hinweise->setTextInteractionFlags(Qt::TextSelectableByMouse);
    {
        QFont f = m_hinweise->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        m_hinweise->setFont(f);
    }
    haupt_->addWidget(m_hinweise);
    // Where the printed page went, when it went into a file.
    m_gespeichert = new QLabel(this);
    m_gespeichert->setObjectName(QStringLiteral("Gespeichert"));
    m_gespeichert->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Appears after a page has been printed into a file, see drucken().
    m_gespeichert->hide();
    haupt_->addWidget(m_gespeichert);

    connect(m_kontrolle, &QPushButton::clicked, this, &VergleichDialog::kontrolleVorgeben);
    connect(m_vergleichen, &QPushButton::clicked, this, &VergleichDialog::vergleichen);
    connect(m_drucken, &QPushButton::clicked, this, &VergleichDialog::drucken);
    resize(1280, 780);
}

// Creates the controls of one side and stores their pointers in s. name, "A" or "B", is the prefix
// of the object names and of the accessible names; titel is what the box shows. The connections
// below keep a reference to s, so s must live as long as the controls, as the members m_a and m_b
// do.
QWidget *VergleichDialog::seiteAufbauen(Seite &s, const QString &name, const QString &titel)
{
    auto *rahmen = new QGroupBox(titel, this);
    rahmen->setObjectName(name);
    auto *l = new QGridLayout(rahmen);
    s.diese = new QRadioButton(tr("diese Datei"), rahmen);
    s.diese->setObjectName(name + QStringLiteral("DieseDatei"));
    s.andere = new QRadioButton(tr("andere Datei:"), rahmen);
    s.andere->setObjectName(name + QStringLiteral("AndereDatei"));
    auto *gruppe = new QButtonGroup(rahmen);
    gruppe->addButton(s.diese);
    gruppe->addButton(s.andere);
    s.diese->setChecked(true);
    s.waehlen = new QPushButton(tr("Datei wählen..."), rahmen);
    s.waehlen->setObjectName(name + QStringLiteral("DateiWaehlen"));
    s.datei = new QLabel(QDir::toNativeSeparators(m_haupt.datei()), rahmen);
    s.datei->setObjectName(name + QStringLiteral("Datei"));
    s.datei->setTextInteractionFlags(Qt::TextSelectableByMouse);
    s.datei->setMinimumWidth(200);
    s.von = new QDateEdit(rahmen);
    s.von->setObjectName(name + QStringLiteral("Von"));
    s.bis = new QDateEdit(rahmen);
    s.bis->setObjectName(name + QStringLiteral("Bis"));
    for (QDateEdit *d : {s.von, s.bis}) {
        d->setCalendarPopup(true);
        d->setLocale(m_haupt.regional().locale());
    }
    // Direction and allowed speed start as the main window has them.
    s.richtung = new QComboBox(rahmen);
    s.richtung->setObjectName(name + QStringLiteral("Richtung"));
    s.richtung->addItems({QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("+-")});
    const int richtung = s.richtung->findText(m_haupt.filterwerte().richtung);
    // findText() gives -1 for a direction that is not in the list; the side then starts with both
    // directions, "+-".
    s.richtung->setCurrentIndex(richtung >= 0 ? richtung : 2);
    s.erlaubt = new QSpinBox(rahmen);
    s.erlaubt->setObjectName(name + QStringLiteral("Erlaubt"));
    s.erlaubt->setRange(0, 999);
    // Clamped while still 64 bits wide, so the cast to int cannot overflow: 1200 becomes 999.
    s.erlaubt->setValue(static_cast<int>(std::clamp<int64_t>(m_erlaubt, 0, 999)));
    s.erlaubt->setSuffix(QLatin1Char(' ') + m_einheit);
    l->addWidget(s.diese, 0, 0);
    l->addWidget(s.andere, 1, 0);
    l->addWidget(s.waehlen, 1, 1);
    l->addWidget(s.datei, 2, 0, 1, 4);
    l->addWidget(new QLabel(tr("Zeitraum von:"), rahmen), 3, 0);
    l->addWidget(s.von, 3, 1);
    l->addWidget(new QLabel(tr("bis:"), rahmen), 3, 2);
    l->addWidget(s.bis, 3, 3);
    // Puts the label in the given column and its field in the next one, and ties the two together
    // as buddies.
    const auto beschriftet = [&](const QString &text, QWidget *feld, int zeile, int spalte) {
        auto *beschriftung = new QLabel(text, rahmen);
        beschriftung->setBuddy(feld);
        l->addWidget(beschriftung, zeile, spalte);
        l->addWidget(feld, zeile, spalte + 1);
    };
    beschriftet(tr("Richtung:"), s.richtung, 4, 0);
    beschriftet(tr("Erlaubt:"), s.erlaubt, 4, 2);
    // Both sides have the same labels: a screen reader says which side a control is on.
    const auto benennen = [&name](QWidget *w, const QString &text) { w->setAccessibleName(name + QStringLiteral(": ") + text); };
    // The side's letter goes in front, as in "A: diese Datei".
    benennen(s.diese, tr("diese Datei"));
    benennen(s.andere, tr("andere Datei"));
    benennen(s.waehlen, tr("Datei wählen"));
    benennen(s.von, tr("Zeitraum von"));
    benennen(s.bis, tr("Zeitraum bis"));
    benennen(s.richtung, tr("Richtung"));
    benennen(s.erlaubt, tr("Erlaubte Geschwindigkeit"));
    connect(s.waehlen, &QPushButton::clicked, this, [this, &s] { dateiWaehlen(s); });
    // Fires on switching in either direction. On the way to the other file it shows s.pfad, which
    // is empty as long as none has been chosen.
    connect(s.diese, &QRadioButton::toggled, this, [this, &s](bool an) {
        s.datei->setText(QDir::toNativeSeparators(an ? m_haupt.datei() : s.pfad));
    });
    return rahmen;
}

// If the dialog goes while a run is on, the fertig handler can no longer take back the cursor that
// vergleichen() set for the whole application, so it is restored here. Without a run there is no
// override of ours to remove.
VergleichDialog::~VergleichDialog()
{
    if (m_lauf) {
        delete m_lauf;
        QApplication::restoreOverrideCursor();
    }
}

// Starts in the folder of the side's last chosen file, or else in that of the main window's file.
// Cancelling leaves the side as it was.
void VergleichDialog::dateiWaehlen(Seite &s)
{
    const QString ordner = QFileInfo(s.pfad.isEmpty() ? m_haupt.datei() : s.pfad).absolutePath();
    const auto wahl = m_interaktion.dateiOeffnen(
        this, ordner, tr("Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*"));
    if (!wahl)
        return;
    // The path must be set before the button is checked, because the toggled handler shows s.pfad.
    s.pfad = wahl->pfad;
    s.andere->setChecked(true);
    // Needed when "andere Datei" was checked already: toggled does not fire then, and the label
    // would keep the old path.
    s.datei->setText(QDir::toNativeSeparators(s.pfad));
}

// Reads a side's controls into plain values that a background run can use without touching a
// widget. Where the other file is selected but none was chosen, it tells the user and returns
// nullopt.
std::optional<VergleichDialog::Seitenwahl> VergleichDialog::wahl(const Seite &s)
{
    const QString pfad = s.diese->isChecked() ? m_haupt.datei() : s.pfad;
    if (pfad.isEmpty()) {
        // The side's letter comes from the date field's object name: "AVon" gives "A".
        m_interaktion.meldung(this, tr("Bitte wählen Sie eine Datei für %1.").arg(s.von->objectName().left(1)),
                              QString(), Interaktion::Symbol::Information);
        return std::nullopt;
    }
    return Seitenwahl{pfad, s.von->date(), s.bis->date(), s.richtung->currentText(), s.erlaubt->value()};
}

// Sets both sides to the main window's file and whole period, so that they differ in direction: A
// gets "-" and B "+". The allowed speeds stay, and the comparison still has to be started.
void VergleichDialog::kontrolleVorgeben()
{
    const FilterWerte &w = m_haupt.filterwerte();
    for (Seite *s : {&m_a, &m_b}) {
        s->diese->setChecked(true);
        s->von->setDate(w.startdatum);
        s->bis->setDate(w.enddatum);
    }
    m_a.richtung->setCurrentText(QStringLiteral("-"));
    m_b.richtung->setCurrentText(QStringLiteral("+"));
}

// Presets both sides from code. Invalid dates and a missing allowed speed leave the control's
// present value, and the direction is not touched.
void VergleichDialog::seitenVorgeben(const Vergleichsvorgabe &a, const Vergleichsvorgabe &b)
{
    for (const auto &[s, v] : {std::pair<Seite *, const Vergleichsvorgabe *>{&m_a, &a}, {&m_b, &b}}) {
        // Compared as plain text: the same file written another way counts as the other file.
        if (v->pfad == m_haupt.datei()) {
            s->diese->setChecked(true);
        } else {
            // Path first, then the button, as in dateiWaehlen(): the toggled handler reads
            // s->pfad.
            s->pfad = v->pfad;
            s->andere->setChecked(true);
            s->datei->setText(QDir::toNativeSeparators(s->pfad));
        }
        if (v->von.isValid())
            s->von->setDate(v->von);
        if (v->bis.isValid())
            s->bis->setDate(v->bis);
        if (v->erlaubt)
            s->erlaubt->setValue(static_cast<int>(std::clamp<int64_t>(*v->erlaubt, 0, 999)));
    }
}

// Turns the load status of one side into a message and returns true just for a side that was read.
// pfad is used for the message text alone.
bool VergleichDialog::geladen(const Vergleichsseitenladung &seite, const QString &pfad)
{
    switch (seite.status) {
    case Vergleichsseitenladung::Status::NichtLesbar:
    case Vergleichsseitenladung::Status::Ungueltig:
        m_interaktion.meldung(this,
                              tr("Die Datei %1 kann nicht ausgewertet werden.").arg(QDir::toNativeSeparators(pfad))
                                  + (seite.grund.isEmpty() ? QString() : QStringLiteral("\n") + seite.grund),
                              QString(), Interaktion::Symbol::Fehler);
        return false;
    case Vergleichsseitenladung::Status::FilterUngueltig:
        m_interaktion.meldung(this, tr("Die Filterwerte des Hauptfensters sind ungültig."), QString(),
                              Interaktion::Symbol::Warnung);
        return false;
    case Vergleichsseitenladung::Status::Gelesen:
        break;
    }
    return true;
}

// Starts a comparison and returns at once; the result arrives in the fertig handler. The worker
// gets copies of the choices, filter values, regional settings and margins and does not read the
// controls.
void VergleichDialog::vergleichen()
{
    // One run at a time: a second one would overwrite m_lauf and set the override cursor twice.
    if (m_lauf)
        return;
    // B is looked at after A is complete, so the user sees one message at a time.
    const std::optional<Seitenwahl> a = wahl(m_a);
    if (!a)
        return;
    const std::optional<Seitenwahl> b = wahl(m_b);
    if (!b)
        return;
    // What the worker needs is taken now; the main window may load another
    // file meanwhile.
    struct Arbeit {
        Vergleichsseitenladung a, b;
        Vergleich vergleich;
    };
    // Shared by the worker, which fills it, and the handler, which reads it after the end, so it
    // lives until both have let go.
    auto arbeit = std::make_shared<Arbeit>();
    const FilterWerte basis = m_haupt.filterwerte();
    const Regional regional = m_haupt.regional();
    const Vergleichsmargen margen{m_margeTempo->value(), m_margeAnteil->value()};
    m_lauf = new Hintergrundlauf(
        [arbeit, a = *a, b = *b, basis, regional, margen](const Fortschritt &) {
            // Whole days: the main window's times belong to its own period.
            const auto laden = [&](const Seitenwahl &s) {
                // The callback ignores the filter values offered to it and returns the main
                // window's with this side's period and direction put in. Weekday, speed and the
                // other filters therefore hold for both sides.
                return vergleichsseiteLaden(s.pfad, regional, [&](const FilterWerte &) {
                    FilterWerte w = basis;
                    w.startdatum = s.von;
                    w.startzeit = QStringLiteral("00:00");
                    w.enddatum = s.bis;
                    w.endzeit = QStringLiteral("23:59");
                    w.richtung = s.richtung;
                    return std::optional<FilterWerte>(w);
                });
            };
            arbeit->a = laden(a);
            // On failure B is not loaded and keeps its initial status. The handler checks A first
            // and stops there, so B's status is not reported.
            if (arbeit->a.status != Vergleichsseitenladung::Status::Gelesen)
                return;
            arbeit->b = laden(b);
            if (arbeit->b.status != Vergleichsseitenladung::Status::Gelesen)
                return;
            // The tvd:: is needed because inside the class the member function vergleichen() hides
            // the free one. Each side is judged by its own allowed speed.
            arbeit->vergleich =
                tvd::vergleichen(arbeit->a.auswertung.tabelle().zeilen(), arbeit->b.auswertung.tabelle().zeilen(),
                                 a.erlaubt, b.erlaubt, margen);
        },
        this);
    connect(m_lauf, &Hintergrundlauf::fertig, this, [this, arbeit, a = *a, b = *b](Hintergrundlauf::Ende ende) {
        // The run is still emitting this signal, so it must not be deleted directly. Setting
        // m_lauf to null allows the next run and tells the destructor that the cursor is already
        // restored.
        m_lauf->deleteLater();
        m_lauf = nullptr;
        QApplication::restoreOverrideCursor();
        m_vergleichen->setEnabled(true);
        // Lack of memory gets its own message; after that the check below returns without looking
        // at the sides.
        if (ende == Hintergrundlauf::Ende::KeinSpeicher)
            m_interaktion.meldung(this, StartfensterTexte::anwenden(m_einheit).speicherFehlt, QString(),
                                  Interaktion::Symbol::Fehler);
        // The order matters: the sides are checked only after a complete run, and B only if A is
        // good, so at most one load error is shown.
        if (ende != Hintergrundlauf::Ende::Fertig || !geladen(arbeit->a, a.pfad) || !geladen(arbeit->b, b.pfad))
            return;
        // A new object is built for each result and put into m_ergebnis here, after the checks. A
        // failed or cancelled run thus leaves the previous result on screen and ready to print.
        auto seite = std::make_shared<Vergleichsseite>();
        seite->a = arbeit->a.herkunft;
        seite->b = arbeit->b.herkunft;
        seite->vergleich = std::move(arbeit->vergleich);
        seite->kopf = m_kopf;
        seite->einheit = m_einheit;
        seite->regional = m_haupt.regional();
        seite->titel = vergleichsseiteTitel();
        seite->hauptdatei = m_haupt.datei();
        seite->filter = filterbeschreibungen(m_haupt.angewandteFilter(), m_haupt.regional());
        m_ergebnis = std::move(seite);
        anzeigen();
        m_drucken->setEnabled(true);
        emit verglichen(m_ergebnis);
    });
    // Button and cursor are changed before the start, so the handler's undoing of both comes after
    // it.
    m_vergleichen->setEnabled(false);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    m_lauf->starten();
}

// Shows m_ergebnis, which must be set. The table is filled in a fixed order: the cells, the column
// widths, the file names, the row heights, and then the division between table and chart.
void VergleichDialog::anzeigen()
{
    const Vergleichsseite &s = *m_ergebnis;
    Vergleichstabelle t = vergleichTabelle(s.vergleich, s.a, s.b, s.regional, s.einheit);
    // The sides' columns are as wide as their figures: the period breaks after
    // its dash, and the files stand by their names, cut to the column, with the
    // full path in the tool tip (and above, in the sides' boxes).
    const QString zeitraum = QCoreApplication::translate("tvd::Vergleich", "Zeitraum");
    // The row is recognised by its translated caption, so context and source text here must match
    // those that vergleichTabelle() uses. Columns 1 and 2 are the sides A and B.
    for (QStringList &zeile : t.zeilen)
        if (zeile[0] == zeitraum)
            for (int sp = 1; sp < 3; ++sp)
                zeile[sp].replace(QStringLiteral(" – "), QStringLiteral(" –\n"));
    // The first row holds the files. Its cells are emptied before the columns are measured, so
    // long paths do not widen them; the names follow after resizeColumnsToContents(). The table
    // must therefore have at least this one row.
    t.zeilen.front()[1].clear();
    t.zeilen.front()[2].clear();
    m_tabelle->clear();
    m_tabelle->setColumnCount(static_cast<int>(t.kopf.size()));
    m_tabelle->setHorizontalHeaderLabels(t.kopf);
    m_tabelle->setRowCount(static_cast<int>(t.zeilen.size()));
    for (int z = 0; z < static_cast<int>(t.zeilen.size()); ++z) {
        const QStringList &zeile = t.zeilen[static_cast<size_t>(z)];
        for (int sp = 0; sp < static_cast<int>(zeile.size()); ++sp) {
            auto *zelle = new QTableWidgetItem(zeile[sp]);
            // Columns 1 to 4 are set flush right; the caption and whatever comes after column 4
            // stay flush left.
            if (sp > 0 && sp < 5)
                zelle->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The row that opens the matched figures stands out.
            if (static_cast<size_t>(z) == t.abgeglichenAb) {
                QFont f = zelle->font();
                f.setBold(true);
                zelle->setFont(f);
            }
            m_tabelle->setItem(z, sp, zelle);
        }
    }
    // Has to come before the file names are put in, and the row heights after them, because the
    // periods now take two lines.
    m_tabelle->resizeColumnsToContents();
    for (int sp = 1; sp < 3; ++sp) {
        const QString &pfad = sp == 1 ? s.a.datei : s.b.datei;
        QTableWidgetItem *zelle = m_tabelle->item(0, sp);
        zelle->setText(QFileInfo(pfad).fileName());
        zelle->setToolTip(QDir::toNativeSeparators(pfad));
    }
    m_tabelle->resizeRowsToContents();
    tabelleEinpassen();

    ChartControl &chart = m_chart->chart();
    // Starting from a fresh chart drops the curves of the previous comparison, along with its
    // locale and axis titles, which is why these are set again below.
    chart = ChartControl();
    chart.setLocale(s.regional.locale());
    const Diagrammbeschreibung d = vergleichDiagramm(s.vergleich, s.einheit);
    diagrammUebertragen(chart, d);
    chart.setAchsentitel(Achse::X, d.xAchsentitel, 10, true);
    chart.setAchsentitel(Achse::Y, d.yAchsentitel, 10, true);
    // The chart was changed behind the widget's back through the reference, so the widget has to
    // be told.
    m_chart->datenGeaendert();
    m_urteil->setText(vergleichUrteil(s.vergleich, s.regional, s.einheit));
    m_hinweise->setText(t.hinweise.join(QLatin1Char('\n')));
}

// The table gets the width its columns need and the chart the rest. Where the
// dialog is too narrow for both, it grows as far as its screen allows; beyond
// that the table scrolls.
void VergleichDialog::tabelleEinpassen()
{
    // Brings pending layout changes into effect first; otherwise the splitter's width read below
    // could be out of date.
    layout()->activate();
    int breite = 2 * m_tabelle->frameWidth() + m_tabelle->verticalScrollBar()->sizeHint().width();
    for (int sp = 0; sp < m_tabelle->columnCount(); ++sp)
        breite += m_tabelle->columnWidth(sp);
    const int griff = m_teiler->handleWidth();
    int teilerBreite = m_teiler->width();
    // With 900 for the table, 5 for the handle, 320 for the chart and a splitter of 1100, 125
    // pixels are missing and the dialog should grow by that much. Zero or less means there is room
    // for both.
    const int fehlt = breite + griff + m_chart->minimumWidth() - teilerBreite;
    if (fehlt > 0) {
        int neu = width() + fehlt;
        if (const QScreen *s = screen())
            neu = std::min(neu, s->availableGeometry().width());
        // The screen's limit can lie below the present width; the dialog is then left as it is and
        // not made smaller.
        if (neu > width()) {
            // The growth is added by hand instead of reading the splitter's width again, so the
            // division below does not depend on when the layout follows the resize.
            teilerBreite += neu - width();
            resize(neu, height());
        }
    }
    // Where the room is still short, the table gives way and the chart keeps its minimum. With a
    // splitter of 1300 the table gets its 900 and the chart 1300 - 5 - 900 = 395.
    const int tabelle = std::min(breite, teilerBreite - griff - m_chart->minimumWidth());
    m_teiler->setSizes({tabelle, teilerBreite - griff - tabelle});
}

// Prints the last finished comparison, even if the controls have been changed since.
void VergleichDialog::drucken()
{
    if (!m_ergebnis)
        return;
    QPrinter drucker(QPrinter::HighResolution);
    // Set before the print dialog opens, so that the user can still change it there.
    druckauftragBenennen(drucker, m_ergebnis->a.datei, QStringLiteral("Vergleich"), m_ausweichordner);
    if (!m_interaktion.drucken(this, drucker))
        return;
    // One landscape page, whatever the dialog chose.
    drucker.setPageOrientation(QPageLayout::Landscape);
    if (!vergleichsseiteZeichnen(drucker, *m_ergebnis)) {
        // The message names the output file or, when printing on paper, the printer.
        const QString ziel = drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName();
        m_interaktion.meldung(this, tr("Der Vergleich konnte nicht gedruckt werden: %1").arg(ziel), QString(),
                              Interaktion::Symbol::Fehler);
    } else if (!drucker.outputFileName().isEmpty()) {
        // Reached after a successful print into a file. A real printer has no file name, so no
        // line is shown for it.
        m_gespeichert->setText(QCoreApplication::translate("Startfenster", "Gespeichert: %1")
                                   .arg(QDir::toNativeSeparators(drucker.outputFileName())));
        m_gespeichert->show();
    }
}

}  // namespace tvd
