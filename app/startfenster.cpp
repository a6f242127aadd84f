/*
 * Drives the main window: it carries a file from loading through filtering and statistics to
 * diagrams, reports and exports. m_auswertung holds the current evaluation; loading, filtering and
 * counting a large table run through m_arbeit on a copy, which is taken over only when the work
 * has ended. The site report and the workbook are separate runs that work on values gathered
 * beforehand, and a set m_bericht or m_mappe blocks a second one. m_einst holds the settings,
 * which einstellungen() combines with the live state and closeEvent() writes. The widgets must
 * exist before startEinrichtung() fills them.
 */
#include "startfenster.h"
#include "gestaltung.h"
#include "zugang.h"

#include "arbeitsmappe.h"
#include "archivfenster.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "export_form.h"
#include "interaktion.h"
#include "raster.h"
#include "pruefsumme.h"
#include "sprache.h"
#include "standortbericht.h"
#include "standortbericht_lauf.h"
#include "vergleich_dialog.h"
#include "wmf_logo.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedLayout>
#include <QStatusBar>

namespace tvd {

namespace {

// Turns minutes since midnight into a time with two digits for each part: 540 gives 540 / 60 = 9
// and 540 % 60 = 0, so "09:00".
QString zeitText(int minuten)
{
    return QStringLiteral("%1:%2").arg(minuten / 60, 2, 10, QLatin1Char('0')).arg(minuten % 60, 2, 10, QLatin1Char('0'));
}

// The 25 entries of the time boxes: the full hours, then 23:59.
QStringList zeitliste()
{
    QStringList l;
    for (int h = 0; h < 24; ++h)
        l << zeitText(h * 60);
    l << QStringLiteral("23:59");
    return l;
}

}  // namespace

// The callbacks handed to the members capture this and read m_einst, m_fensterlagen and m_arbeit
// when they are called, not here. They therefore see the folder and the unit in force at that
// moment, and must not be called while the members are still being built.
Startfenster::Startfenster(Interaktion &interaktion, QString iniPfad, Regional regional, QWidget *eltern)
    : QMainWindow(eltern),
      m_interaktion(interaktion),
      m_iniPfad(std::move(iniPfad)),
      m_auswertung(std::move(regional)),
      m_exporte(m_auswertung, interaktion, *this, m_texte, ordnerablage(), this),
      m_uebertragungen(interaktion, ordnerablage(), [this](QWidget &f) { m_fensterlagen.einrichten(f); }),
      m_diagramme(m_auswertung, interaktion, m_texte,
                  {[this](int n, const Diagrammeingabefehler &fehler) { return eingabeAnnehmen(n, fehler); },
                   [this](const QString &kopf, std::vector<QStringList> zeilen, const std::vector<int> &breiten) {
                       diagrammdatenZeigen(kopf, std::move(zeilen), breiten);
                   },
                   [this](const QString &text, Hintergrundlauf::Arbeit arbeit, std::function<void()> uebergabe) {
                       m_arbeit->starten(text, std::move(arbeit), std::move(uebergabe));
                   },
                   [this] { return m_einst.letzterOrdner; },
                   [this](QWidget &f) { return m_fensterlagen.einrichten(f); }})
{
    zugangEinrichten();
    gestaltungEinrichten();
    // A download keeps the filter controls and the recent files as they are.
    connect(&m_uebertragungen, &Uebertragungen::uebernehmen, this,
            [this](const QString &pfad) { laden(pfad, Filter::Behalten); });
    // Queued: the download window closes first, then the site is asked for.
    connect(&m_uebertragungen, &Uebertragungen::imArchivAblegen, this, &Startfenster::imArchivAblegen,
            Qt::QueuedConnection);
    setObjectName(QStringLiteral("Startfenster"));
    aufbauen();
    // The observer comes after aufbauen() because tabelleZeigen() writes to the filter label, the
    // model and the table view.
    m_auswertung.setTabellenbeobachter([this](Tabellenaenderung art) { tabelleZeigen(art); });
    startEinrichtung();
}

// The body runs while every member is still alive. Child objects left to the base class would be
// deleted only after m_auswertung and the other members are gone, while their work might still
// refer to them. Deleting a null pointer does nothing, so no check is needed for runs and windows
// that do not exist.
Startfenster::~Startfenster()
{
    // Running work is stopped before what it reports to goes.
    delete m_arbeit;
    // The export dialog has no parent; it goes with the main window all the same.
    delete m_exportForm.data();
    // A report or workbook still being made is stopped; its file is left as it was.
    delete m_bericht;
    delete m_mappe;
    // The library's window has no parent; its work is stopped with it.
    delete m_archiv.data();
}

// ---------------------------------------------------------------- start

void Startfenster::startEinrichtung()
{
    // Texts first, then the entries, then the default choice, and the connections last. Connected
    // earlier, each entry and default set here would already call filterwerteUebernehmen(); as it
    // is, one call passes on the finished state.
    Sprache_Startfenster();
    const QStringList zeiten = zeitliste();
    for (QComboBox *c : {m_startzeit, m_endzeit, m_zeitVon, m_zeitBis})
        c->addItems(zeiten);
    m_startzeit->setCurrentIndex(0);
    m_zeitVon->setCurrentIndex(0);
    // Index 24 is the last of the 25 entries, 23:59, so the preset span covers the whole day.
    m_endzeit->setCurrentIndex(24);
    m_zeitBis->setCurrentIndex(24);
    const QStringList tage = m_auswertung.regional().wochentage();
    m_starttag->addItems(tage);
    m_endtag->addItems(tage);
    QStringList geschwindigkeiten;
    for (int v = 10; v <= 250; v += 10)
        geschwindigkeiten << QString::number(v);
    m_vmin->addItems(geschwindigkeiten);
    m_vmax->addItems(geschwindigkeiten);
    m_modell->zeigen(&tabelle(), m_texte.spaltenkopf(false));
    m_grid1->setBreiten({880, 570});
    filterStandardSetzen();
    filterwerteUebernehmen();
    // From here on the evaluation follows every filter control.
    for (QDateEdit *d : {m_startdatum, m_enddatum})
        connect(d, &QDateEdit::dateChanged, this, &Startfenster::filterwerteUebernehmen);
    for (QComboBox *c : {m_startzeit, m_endzeit, m_zeitVon, m_zeitBis, m_starttag, m_endtag, m_vmin, m_vmax, m_rAuswahl})
        connect(c, &QComboBox::currentTextChanged, this, &Startfenster::filterwerteUebernehmen);
}

void Startfenster::filterStandardSetzen()
{
    // Sets the controls to the default filter; both dates and the start and end times of the
    // period are left alone, since they come from the file through zeitraumSetzen().
    const FilterWerte w = Einstellungen_Init();
    m_rAuswahl->setCurrentText(w.richtung);
    m_zeitVon->setCurrentIndex(0);
    // The index is set before the text: in a box with an edit field setCurrentText() changes only
    // the text, in one without it selects only an entry that matches. The index thus gives a
    // defined position in either case.
    m_zeitVon->setCurrentText(w.zeitVon);
    m_zeitBis->setCurrentIndex(24);
    m_zeitBis->setCurrentText(w.zeitBis);
    // Weekdays count from 1 in the filter values and from 0 in the box: day 1 is index 0.
    // filterwerteLesen() adds the 1 again.
    m_starttag->setCurrentIndex(w.starttag - 1);
    m_endtag->setCurrentIndex(w.endtag - 1);
    m_vmin->setCurrentText(w.vmin);
    m_vmax->setCurrentText(w.vmax);
}

// Puts loaded settings into the window. m_einst is replaced first, because the steps after it, and
// the handlers they set off, read the unit and other values from there.
void Startfenster::einstellungenUebernehmen(const Einstellungen &e)
{
    m_einst = e;
    m_uebertragungen.setBtVorgaben(e.bluetooth);
    m_fensterlagen.setLagen(e.fensterlagen);
    const ZuletztListe liste(e.zuletzt);
    for (int k = 1; k <= ZuletztListe::anzahl; ++k) {
        QAction *f = m_f[static_cast<size_t>(k - 1)];
        f->setText(liste.menuetext(k));
        f->setVisible(liste.anzeigbar(k));
    }
    m_trenn6->setVisible(liste.anzeigbar(1));
    // The percentage goes into the evaluation before the box, as vProzentGeaendert() compares the
    // text with it. A box that already shows the number would not signal a change, so the handler
    // is then called directly.
    m_auswertung.setX(e.x);
    // Filling the box runs its change handling, which renames the captions.
    if (m_vProzent->text() == QString::number(e.x))
        vProzentGeaendert(m_vProzent->text());
    else
        m_vProzent->setText(QString::number(e.x));
    m_verlaubt->setText(e.erlaubt);
    Sprache_Startfenster();
    // An empty stored text leaves the heading field as it is after the captions were set.
    if (!e.diagrammtext.isEmpty())
        m_text1->setText(e.diagrammtext);
    m_schritte[0]->setText(e.d1schritte);
    m_schritte[1]->setText(e.d2schritte);
    m_schritte[2]->setText(e.d3schritte);
    m_schritte[3]->setText(e.d4schritte);
    m_d3d[0]->setChecked(e.d13d);
    m_d3d[1]->setChecked(e.d23d);
    m_d3d[2]->setChecked(e.d33d);
    m_d3d[3]->setChecked(e.d43d);
}

// Starts from m_einst, where language, unit, last folder, recent files and sites are kept up to
// date, and overwrites what other objects hold in its newer form. The window itself is not
// changed, so this can be called at any time.
Einstellungen Startfenster::einstellungen() const
{
    Einstellungen e = m_einst;
    e.bluetooth = m_uebertragungen.btVorgaben();
    e.fensterlagen = m_fensterlagen.lagen();
    // The window's own geometry is taken only while it is visible. Before its first showing, the
    // stored position is kept instead of being replaced by one the user never saw.
    if (isVisible())
        e.fensterlagen.insert(objectName(), saveGeometry());
    e.x = m_auswertung.x();
    e.erlaubt = m_auswertung.verlaubt();
    const Diagrammvorgaben &v = m_auswertung.diagrammvorgaben();
    e.diagrammtext = v.kopf;
    e.d1schritte = v.intervalle[0];
    e.d2schritte = v.intervalle[1];
    e.d3schritte = v.intervalle[2];
    e.d4schritte = v.intervalle[3];
    e.d13d = v.dreiD[0];
    e.d23d = v.dreiD[1];
    e.d33d = v.dreiD[2];
    e.d43d = v.dreiD[3];
    return e;
}

// Only stores both values; captions already on screen change with the next Sprache_Startfenster().
void Startfenster::setSpracheUndEinheit(const QString &sprache, const QString &einheit)
{
    m_einst.sprache = sprache;
    m_einst.einheit = einheit;
}

void Startfenster::platzNehmen()
{
    m_fensterlagen.einrichten(*this);
}

// Hides the items but keeps the list in m_einst.zuletzt. The next file entered can bring them
// back, through zuletztAnzeigen() with sichtbarMachen set.
void Startfenster::zuletztVerbergen()
{
    for (QAction *f : m_f)
        f->setVisible(false);
    m_trenn6->setVisible(false);
}

bool Startfenster::INIspeichern()
{
    QString grund;
    // The prefix tvd:: is needed: without it the name would mean this method, which hides the free
    // function of the same name. A failed write is told with its reason here, so callers need no
    // message of their own.
    if (tvd::INIspeichern(einstellungen(), m_iniPfad, &grund))
        return true;
    m_interaktion.meldung(this, m_texte.schreibfehler.arg(QDir::toNativeSeparators(m_iniPfad), grund), QString(),
                          Interaktion::Symbol::Fehler);
    return false;
}

// ---------------------------------------------------------------- files

Ordnerablage Startfenster::ordnerablage()
{
    // A getter and a setter for the last folder, shared by exports and transfers, so that a folder
    // chosen in one is offered in the other. Both capture this and must not outlive the window.
    return {[this] { return m_einst.letzterOrdner; }, [this](const QString &ordner) { m_einst.letzterOrdner = ordner; }};
}

void Startfenster::oeffnen()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    const auto wahl = m_interaktion.dateiOeffnen(
        this, m_einst.letzterOrdner,
        QCoreApplication::translate("Startfenster", "Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*"));
    if (!wahl)
        return;
    // Both kinds of separator are looked for and the later one counts. In "C:\Daten\a.TVD" it is
    // at position 8, and left(8) gives "C:\Daten". A path without a separator gives -1 and keeps
    // the folder as it was.
    const qsizetype trenner = std::max(wahl->pfad.lastIndexOf(QLatin1Char('/')), wahl->pfad.lastIndexOf(QLatin1Char('\\')));
    if (trenner >= 0)
        m_einst.letzterOrdner = wahl->pfad.left(trenner);
    // The file enters the recent files once it has opened.
    laden(wahl->pfad, Filter::Zuruecksetzen, wahl->titel);
}

void Startfenster::zuletztEintragen(const QString &titel, const QString &pfad)
{
    ZuletztListe liste(m_einst.zuletzt);
    // bis tells how many items, counted from the top, need a new text; with 0 the menu stays as it
    // is.
    const int bis = liste.eintragen(titel, pfad);
    m_einst.zuletzt = liste.eintraege();
    if (bis > 0)
        zuletztAnzeigen(bis, true);
}

void Startfenster::zuletztAnzeigen(int bis, bool sichtbarMachen)
{
    const ZuletztListe liste(m_einst.zuletzt);
    // The list counts from 1 and m_f from 0: with bis = 3 the items m_f[0] to m_f[2] get new
    // texts.
    for (int k = 1; k <= bis; ++k)
        m_f[static_cast<size_t>(k - 1)]->setText(liste.menuetext(k));
    if (!sichtbarMachen)
        return;
    // Items are only ever made visible here.
    for (int k = 1; k <= ZuletztListe::anzahl; ++k) {
        if (liste.anzeigbar(k))
            m_f[static_cast<size_t>(k - 1)]->setVisible(true);
    }
    if (m_f[0]->isVisible())
        m_trenn6->setVisible(true);
}

void Startfenster::zuletztOeffnen(int k)
{
    ZuletztListe liste(m_einst.zuletzt);
    // The path is read before nachVorn() reorders the list, after which number k may be a
    // different file.
    const QString pfad = liste.eintrag(k).pfad;
    const int bis = liste.nachVorn(k);
    if (bis == 0)
        return;
    m_einst.zuletzt = liste.eintraege();
    zuletztAnzeigen(bis, false);
    laden(pfad, Filter::Zuruecksetzen);
}

void Startfenster::dateiLaden(const QString &pfad)
{
    laden(pfad, Filter::Zuruecksetzen);
}

void Startfenster::dateiLaden(const QString &pfad, std::function<void()> danach)
{
    laden(pfad, Filter::Zuruecksetzen, std::nullopt, std::move(danach));
}

// Loads a file in two steps: the first function reads into the copy and the report on the worker,
// the second takes both over once that has ended. The shared pointers keep them alive for both
// functions. zuletztTitel is given only for a file chosen in the open dialog and leads to an entry
// in the recent files; danach runs only if the file was read.
void Startfenster::laden(const QString &pfad, Filter filter, std::optional<QString> zuletztTitel,
                         std::function<void()> danach)
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    // The file is read and its table made on a copy: a stopped load leaves
    // the evaluation and the controls as they were.
    auto kopie = std::make_shared<Auswertung>(m_auswertung.arbeitskopie());
    auto bericht = std::make_shared<Entpackbericht>();
    m_arbeit->starten(
        m_texte.fortschrittEntpacken,
        [kopie, bericht, pfad](const Fortschritt &fortschritt) {
            *bericht = kopie->dateiEntpacken(pfad, fortschritt);
            kopie->tabelleLaden();
        },
        [this, kopie, bericht, filter, pfad, zuletztTitel, danach] {
            const bool gelesen = bericht->status == Entpackbericht::Status::Gelesen;
            if (gelesen && zuletztTitel)
                zuletztEintragen(*zuletztTitel, pfad);
            geladen(std::move(*kopie), *bericht, filter, pfad);
            if (!gelesen || !danach)
                return;
            // The statistics of a large table may still be counted on a worker.
            const auto weiter = [this, pfad, danach] {
                // While the statistics were being counted, another file may have been loaded;
                // danach was meant for this one and is then dropped.
                if (m_auswertung.datei() == pfad)
                    danach();
            };
            // geladen() ends with statistikSchritt(), which may have started a new run on
            // m_arbeit. The single-shot connection calls danach at the next change of the busy
            // state and not again for later runs.
            if (m_arbeit->laeuft())
                connect(m_arbeit, &Hintergrundarbeit::beschaeftigt, this, weiter, Qt::SingleShotConnection);
            else
                weiter();
        });
}

// Takes over the loaded copy and brings the window into line with it, whether or not the file
// could be read. The filter controls return to their defaults before the file's period is entered.
void Startfenster::geladen(Auswertung &&kopie, const Entpackbericht &e, Filter filter, const QString &pfad)
{
    if (filter == Filter::Zuruecksetzen)
        filterStandardSetzen();
    m_auswertung.uebernehmen(std::move(kopie));
    dateinameZeigen();
    const bool gelesen = e.status == Entpackbericht::Status::Gelesen;
    m_richtungText->setVisible(gelesen && tabelle().istBidirektional());
    m_rAuswahl->setVisible(gelesen && tabelle().istBidirektional());
    zeitraumSetzen(m_auswertung.zeitraum());
    // Called directly as well, although the controls are connected: a control whose value did not
    // change sends no signal, and the evaluation taken over must still hold what the controls
    // show.
    filterwerteUebernehmen();
    if (gelesen) {
        QString info = dateiinformation(e.laeufe, m_auswertung.regional(), m_texte);
        if (e.restBytes > 0)
            info += QLatin1String("\r\n") + m_texte.restBytesText.arg(e.restBytes);
        m_interaktion.meldung(this, info, m_texte.infoTitel, Interaktion::Symbol::Keins);
    } else {
        // A pipe, a device or a huge file is named as such, a file that
        // cannot be read with the system's reason, an empty one as empty;
        // anything else is the invalid-file message.
        const QString name = QDir::toNativeSeparators(pfad);
        const QString text = e.abgelehnt ? e.grund
                             : e.status == Entpackbericht::Status::NichtLesbar
                                 ? m_texte.nichtLesbarText.arg(name, e.grund)
                             : e.leer ? m_texte.leerText.arg(name)
                                      : m_texte.ungueltigText;
        m_interaktion.meldung(this, text, m_texte.ungueltigTitel, Interaktion::Symbol::Warnung);
    }
    // This also runs after a file that could not be read, so that the figures belong to the table
    // now held and not to the one before.
    statistikSchritt();
}

bool Startfenster::beschaeftigt() const
{
    return m_arbeit->laeuft();
}

void Startfenster::beschaeftigtZeigen(bool ja)
{
    // What would start more work on the table waits for the running work;
    // everything else, Abbrechen among it, stays usable.
    m_filtern->setEnabled(!ja);
    m_neuLaden->setEnabled(!ja);
    for (QPushButton *b : m_dButton)
        b->setEnabled(!ja);
    m_oeffnenAktion->setEnabled(!ja);
    m_toolAktionen[0]->setEnabled(!ja);
    for (QAction *f : m_f)
        f->setEnabled(!ja);
}

void Startfenster::beepen(int anzahl)
{
    for (int i = 0; i < anzahl; ++i)
        m_interaktion.beep();
}

void Startfenster::dateinameZeigen()
{
    m_dateiname->setText(m_auswertung.hatDatei() ? m_auswertung.datei() : m_texte.dateinameUnbenannt);
    // A set m_bericht or m_mappe means that run is still going. Checking it here keeps a file
    // loaded in the meantime from enabling the menu items too early; the end of the run enables
    // them.
    m_standortAktion->setEnabled(m_auswertung.hatDatei() && !m_bericht);
    m_standortWebAktion->setEnabled(m_standortAktion->isEnabled());
    m_mappeAktion->setEnabled(m_auswertung.hatDatei() && !m_mappe);
    m_vergleichAktion->setEnabled(m_auswertung.hatDatei());
    emit dateiGeaendert();
}

void Startfenster::filterstandZeigen()
{
    // The text comes from angewandteFilter(), not from filterwerte(), which follow the controls
    // even before anything is filtered with them.
    m_filterstand->setText(m_auswertung.hatDatei()
                               ? filterbeschreibung(m_auswertung.angewandteFilter(), m_auswertung.regional())
                               : QString());
}

void Startfenster::tabelleZeigen(Tabellenaenderung art)
{
    filterstandZeigen();
    const Spaltenkopf kopf = m_texte.spaltenkopf(tabelle().istBidirektional());
    m_modell->zeigen(&tabelle(), kopf);
    // New rows start at the top with their own layout; a new order keeps the
    // widths the user may have set.
    if (art == Tabellenaenderung::Zeilen) {
        m_grid1->setBreiten(kopf.breiten);
        m_grid1->clearSelection();
        m_grid1->scrollToTop();
    }
}

void Startfenster::zeitraumSetzen(const Zeitraum &z)
{
    // A missing date leaves its box unchanged, while the times are set in any case. Once
    // startEinrichtung() has connected the controls, each value that changes here also reaches the
    // evaluation through filterwerteUebernehmen().
    if (z.startdatum)
        m_startdatum->setDate(*z.startdatum);
    m_startzeit->setCurrentText(z.startzeit);
    if (z.enddatum)
        m_enddatum->setDate(*z.enddatum);
    m_endzeit->setCurrentText(z.endzeit);
}

void Startfenster::statistikSchritt()
{
    // A small table is counted at once; a large one is asked about first,
    // with the normal pointer, and then counted on a worker. Counted here, a
    // large table reads as after No: the question is asked only above
    // kFrageUeberAnzahl, and it is answered No here.
    const int n = tabelle().anzahl();
    // The limit itself still counts as small: a table of exactly kFrageUeberAnzahl rows is counted
    // at once, one row more brings the question.
    const bool gross = n > kFrageUeberAnzahl;
    // Shared by three cases: a small table, a large one answered with No, and a large one whose
    // count was stopped. The function passed in stands for the answer to the question, here No, so
    // no dialog opens from within the count.
    const auto hier = [this] {
        const StatistikErgebnis s = m_auswertung.statistikBerechnen([] { return false; });
        statistikZeigen();
        beepen(s.beeps);
        ergebnisAnsagen();
    };
    if (!gross) {
        hier();
        return;
    }
    if (m_interaktion.frage(this, m_texte.frageText(), m_texte.frageTitel, Interaktion::Symbol::Frage,
                            Interaktion::Knoepfe::JaNein)
        != Interaktion::Antwort::Ja) {
        hier();
        return;
    }
    // The user has already said Yes, so the copy is given true as its answer and the worker never
    // has to open a dialog. The evaluation gets the figures only when the copy is taken over.
    auto kopie = std::make_shared<Auswertung>(m_auswertung.arbeitskopie());
    auto s = std::make_shared<StatistikErgebnis>();
    m_arbeit->starten(
        m_texte.fortschrittStatistik,
        [kopie, s](const Fortschritt &fortschritt) {
            *s = kopie->statistikBerechnen([] { return true; }, fortschritt);
        },
        [this, kopie, s] {
            m_auswertung.uebernehmen(std::move(*kopie));
            statistikZeigen();
            beepen(s->beeps);
            ergebnisAnsagen();
        },
        // Stopped, the panel reads as after No to the question.
        hier);
}

// Shows the figures as the evaluation holds them and calculates nothing, so it can be called
// whenever the percentage, the unit or the table has changed.
void Startfenster::statistikZeigen()
{
    const Statistikanzeige &s = m_auswertung.statistik();
    m_anzahl->setText(s.anzahl);
    m_vd->setText(s.vd);
    m_v85->setText(s.vx);
    m_vmaxLabel->setText(s.vmax);
    m_vred->setText(s.vred);
    m_vueber->setText(s.uebertretung);

    // Caption first, then the figure and its unit: what a screen reader says
    // on each figure, and the one line it says after every run.
    const QString &e = m_einst.einheit;
    // Joins caption, figure and unit for a screen reader: "Maximalgeschwindigkeit Vmax", "80" and
    // "km/h" give "Maximalgeschwindigkeit Vmax: 80 km/h". Without a unit the shorter pattern
    // avoids a trailing blank.
    const auto nennen = [](QLabel *l, const QString &titel, const QString &wert, const QString &einheit) {
        l->setAccessibleName(einheit.isEmpty() ? tr("%1: %2").arg(titel, wert)
                                               : tr("%1: %2 %3").arg(titel, wert, einheit));
    };
    const QString vx = QString::number(m_auswertung.x());
    nennen(m_anzahl, tr("Anzahl der Messwerte"), s.anzahl, QString());
    nennen(m_vd, tr("Durchschnittsgeschwindigkeit Vd"), s.vd, e);
    nennen(m_v85, tr("Perzentilgeschwindigkeit V%1").arg(vx), s.vx, e);
    nennen(m_vred, tr("Mittlere Reduktion Vred"), s.vred, e);
    nennen(m_vmaxLabel, tr("Maximalgeschwindigkeit Vmax"), s.vmax, e);
    nennen(m_vueber, tr("Geschwindigkeitsübertretung"), s.uebertretung, QStringLiteral("%"));
    if (!m_auswertung.hatDatei()) {
        m_anzahl->setAccessibleDescription(QString());
        return;
    }
    QString ansage;
    if (s.vd.isEmpty()) {
        // Not counted (a large table, answered No): no figures to read out.
        ansage = tr("Ergebnis: %1 Messwerte, Statistik nicht berechnet").arg(s.anzahl);
    } else {
        // All values are put in by one arg() call, so a % inside a value is not taken for a
        // placeholder. The unit %3 is used after each speed, as in "Vd 48 km/h, V85 56 km/h".
        ansage = tr("Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3")
                     .arg(s.anzahl, s.vd, e, vx, s.vx, s.vmax, s.vred);
        // Without a readable allowed speed there is nothing to be above, and this part of the
        // sentence is left out.
        if (const std::optional<int64_t> erlaubt = m_auswertung.erlaubt())
            ansage += tr(", %1 % über %2 %3").arg(s.uebertretung, QString::number(*erlaubt), e);
    }
    m_anzahl->setAccessibleDescription(ansage);
}

void Startfenster::ergebnisAnsagen()
{
    // Qt has no announcement a screen reader would speak unasked; the focus
    // on the new figures makes it read them.
    if (m_auswertung.hatDatei())
        m_anzahl->setFocus(Qt::OtherFocusReason);
}

FilterWerte Startfenster::filterwerteLesen() const
{
    FilterWerte w;
    w.startdatum = m_startdatum->date();
    w.startzeit = m_startzeit->currentText();
    w.enddatum = m_enddatum->date();
    w.endzeit = m_endzeit->currentText();
    w.zeitVon = m_zeitVon->currentText();
    w.zeitBis = m_zeitBis->currentText();
    // The box counts from 0, the filter from 1: the first entry becomes day 1, the seventh day 7.
    w.starttag = m_starttag->currentIndex() + 1;
    w.endtag = m_endtag->currentIndex() + 1;
    w.vmin = m_vmin->currentText();
    w.vmax = m_vmax->currentText();
    w.richtung = m_rAuswahl->currentText();
    return w;
}

// Only stores what the controls show; the table's rows stay the same until filternClick() is used.
void Startfenster::filterwerteUebernehmen()
{
    m_auswertung.setFilterwerte(filterwerteLesen());
}

void Startfenster::filternClick()
{
    // There is nothing to filter in an empty table, but the statistics are still brought up to
    // date.
    if (tabelle().istLeer()) {
        statistikSchritt();
        return;
    }
    m_rasterStapel->setCurrentWidget(m_grid1);
    // Filtered on a copy: a stopped filter leaves the table as it was.
    const FilterWerte w = filterwerteLesen();
    // w was read before the run and is passed by value to both functions. The filter controls stay
    // usable meanwhile, so reading them again at the end could name values in the message that
    // were not the ones filtered with.
    auto kopie = std::make_shared<Auswertung>(m_auswertung.arbeitskopie());
    auto f = std::make_shared<FilterErgebnis>();
    m_arbeit->starten(
        m_texte.fortschrittFiltern,
        [kopie, f, w](const Fortschritt &fortschritt) { *f = kopie->filtern(w, fortschritt); },
        [this, kopie, f, w] {
            // An invalid filter is explained and its copy thrown away, so the table stays as it
            // was. Beeps and statistics follow in both cases.
            if (f->ungueltig)
                m_interaktion.meldung(this, m_texte.filterUngueltig + QLatin1String("\r\n") + filterfehlerText(f->fehler, w),
                                      QString(), Interaktion::Symbol::Keins);
            else
                m_auswertung.uebernehmen(std::move(*kopie));
            beepen(f->beeps);
            statistikSchritt();
        });
}

void Startfenster::neuLadenClick()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    // Works directly on the evaluation, without a copy or worker. Without a result the controls
    // and figures stay untouched; otherwise the period returned goes back into the controls before
    // counting.
    const auto z = m_auswertung.neuLaden();
    if (!z)
        return;
    zeitraumSetzen(*z);
    statistikSchritt();
}

void Startfenster::diagrammdatenLoeschen()
{
    // Only turns back to the measurements; the rows in m_ergebnis stay until diagrammdatenZeigen()
    // replaces them.
    m_rasterStapel->setCurrentWidget(m_grid1);
}

void Startfenster::diagrammdatenZeigen(const QString &kopf, std::vector<QStringList> zeilen,
                                       const std::vector<int> &breiten)
{
    m_ergebnis->zeigen(kopf, std::move(zeilen));
    // Widths first follow the contents, then the given ones take precedence; with an empty list
    // the fitted widths remain. The view is brought to the front last, when it is complete.
    m_grid2->resizeColumnsToContents();
    if (!breiten.empty())
        m_grid2->setBreiten(breiten);
    m_rasterStapel->setCurrentWidget(m_grid2);
}

// ---------------------------------------------------------------- diagrams

bool Startfenster::eingabeAnnehmen(int n, const Diagrammeingabefehler &fehler)
{
    // true lets the diagram go ahead; false means that the user has already been told what is
    // wrong.
    if (!fehler.ungueltig())
        return true;
    m_interaktion.meldung(this, fehler.meldung(m_texte), QString(), Interaktion::Symbol::Warnung);
    // Diagrams count from 1 and the interval fields from 0, so diagram 2 leads to m_schritte[1]. A
    // diagram without such a field gets the message alone.
    if (n >= 1 && n <= static_cast<int>(m_schritte.size())) {
        m_schritte[static_cast<size_t>(n - 1)]->setFocus();
        m_schritte[static_cast<size_t>(n - 1)]->selectAll();
    }
    return false;
}

void Startfenster::diagrammClick(int n)
{
    m_diagramme.erstellen(n, m_einst.einheit);
}

void Startfenster::vProzentGeaendert(const QString &text)
{
    const ProzentAenderung a = VProzentBox_Change(text, m_auswertung.x(), m_auswertung.regional(), m_texte);
    if (a.bereichsmeldung) {
        // Refused: no percentile outside 1 … 99; the box goes back to the
        // percentage in force, and so do the captions.
        m_interaktion.meldung(this, m_texte.prozentBereichText, m_texte.prozentBereichTitel, Interaktion::Symbol::Keins);
        // Putting the old number back runs this method again with a valid text. That inner call
        // sets the figures and captions, so the outer one simply returns.
        m_vProzent->setText(QString::number(m_auswertung.x()));
        return;
    }
    // The evaluation gets the percentage first, since statistikZeigen() reads both the figure and
    // the number in its caption from there.
    m_auswertung.setX(a.x);
    statistikZeigen();
    // The captions are looked up by object name; renaming one of these labels where it is created
    // must be matched here, as findChild() returns null for an unknown name.
    findChild<QLabel *>(QStringLiteral("D1Titel"))->setText(a.d1Titel);
    findChild<QLabel *>(QStringLiteral("D6Titel"))->setText(a.d6Titel);
    findChild<QLabel *>(QStringLiteral("LegV85"))->setText(a.legV85);
}

// ---------------------------------------------------------------- site report

std::optional<int64_t> Startfenster::erlaubtLesen()
{
    // An empty result has already been explained to the user, with the field focused and selected,
    // so callers just return.
    const std::optional<int64_t> erlaubt = m_auswertung.erlaubt();
    if (!erlaubt) {
        m_interaktion.meldung(this, m_texte.erlaubtUngueltig, QString(), Interaktion::Symbol::Warnung);
        m_verlaubt->setFocus();
        m_verlaubt->selectAll();
    }
    return erlaubt;
}

void Startfenster::standortberichtErstellen()
{
    standortberichtMit(std::nullopt, std::nullopt);
}

// Starts the dialog from a site handed in by the caller. That site is not remembered for the file,
// and without erlaubt the speed is read from the panel.
void Startfenster::standortberichtErstellen(const Standortangaben &vorgabe, std::optional<int64_t> erlaubt)
{
    standortberichtMit(vorgabe, erlaubt);
}

void Startfenster::standortberichtWebseite()
{
    standortberichtMit(std::nullopt, std::nullopt, true);
}

// Goes from the checks through the site dialog and the choice of the target to the run on the
// worker. Leaving either dialog ends it without a report; the site and the speed confirmed before
// that are kept.
void Startfenster::standortberichtMit(const std::optional<Standortangaben> &vorgabe,
                                      std::optional<int64_t> vorgabeErlaubt, bool webseite)
{
    if (!m_auswertung.hatDatei() || m_bericht)
        return;
    if (tabelle().istLeer()) {
        m_interaktion.meldung(this, m_texte.standortberichtLeer, QString(), Interaktion::Symbol::Information);
        return;
    }
    const std::optional<int64_t> erlaubt = vorgabeErlaubt ? vorgabeErlaubt : erlaubtLesen();
    if (!erlaubt)
        return;

    // The site as the user describes it, remembered for the file; the
    // allowed speed confirmed there is the panel's from now on.
    const QString datei = m_auswertung.datei();
    // Sites are stored under the absolute path, so a file opened by a relative path finds the same
    // entry.
    const QString schluessel = QFileInfo(datei).absoluteFilePath();
    const Standortangaben *bekannt = standortSuchen(m_einst.standorte, schluessel);
    // The fields start from the caller's site, else from the one remembered for the file, else
    // empty. bekannt points into the stored list and must not be used after standortMerken()
    // below, which may change that list.
    Standortdialog dialog(m_interaktion, vorgabe ? *vorgabe : bekannt ? *bekannt : Standortangaben(),
                          tabelle().istBidirektional(), *erlaubt, m_einst.einheit, datei, this);
    m_fensterlagen.einrichten(dialog);
    if (m_standortabfrage(dialog) != QDialog::Accepted)
        return;
    if (!vorgabe)
        standortMerken(m_einst.standorte, schluessel, dialog.angaben());
    m_verlaubt->setText(QString::number(dialog.erlaubt()));
    // A download taken over while the dialog was open brought another file.
    if (m_auswertung.datei() != datei || m_bericht || tabelle().istLeer())
        return;

    const std::optional<QString> pfad =
        webseite ? m_exporte.dateiWaehlen(standortberichtVorschlag(m_auswertung.datei(), QStringLiteral("html")),
                                          m_texte.standortberichtWebFilter)
                 : m_exporte.dateiWaehlen(standortberichtVorschlag(m_auswertung.datei()), m_texte.standortberichtFilter);
    if (!pfad)
        return;

    // What the report is made of is taken now; the window may change while
    // the worker draws it.
    StandortberichtEingabe e;
    e.tabelle = m_auswertung.tabelle();
    e.laeufe = m_auswertung.laeufe();
    e.erlaubt = dialog.erlaubt();
    e.prozent = m_auswertung.x();
    e.kopf = m_auswertung.diagrammvorgaben().kopf;
    e.kopfVorlage = m_texte.diagrammtextVorlage;
    const FilterWerte &w = m_auswertung.filterwerte();
    e.zeitraum = diagrammZeitraum(m_auswertung.regional(), w.startdatum, w.startzeit, w.enddatum, w.endzeit);
    e.startdatum = w.startdatum;
    e.enddatum = w.enddatum;
    e.statistik = m_auswertung.statistik();
    // With the file name set and no checksum given, the worker calculates the checksum itself, so
    // the window does not wait for it.
    e.dateiname = m_auswertung.datei();
    e.einheit = m_einst.einheit;
    e.regional = m_auswertung.regional();
    if (std::optional<WmfLogo> logo = WmfLogo::ausDatei(standardLogoPfad()))
        e.logo = std::make_shared<const WmfLogo>(std::move(*logo));
    e.texte = StandortberichtTexte::anwenden();
    e.vergleich = m_letzterVergleich;
    e.standort = dialog.angaben();
    e.filter = filterbeschreibungen(m_auswertung.angewandteFilter(), m_auswertung.regional());
    e.version = QCoreApplication::applicationVersion();
    e.erstellt = QDate::currentDate();

    m_bericht = new StandortberichtLauf(std::move(e), *pfad, this,
                                        webseite ? StandortberichtLauf::Format::Webseite : StandortberichtLauf::Format::Pdf);
    connect(m_bericht, &StandortberichtLauf::fertig, this, &Startfenster::standortberichtFertig);
    // The run's address is captured by value as the key for the progress display. m_bericht itself
    // may already be null or belong to another run when a queued percentage arrives.
    const StandortberichtLauf *lauf = m_bericht;
    connect(m_bericht, &StandortberichtLauf::fortschrittGeaendert, this,
            [this, lauf](int prozent) { m_anzeige->setzen(lauf, prozent); });
    m_standortAktion->setEnabled(false);
    m_standortWebAktion->setEnabled(false);
    m_anzeige->beginnen(lauf, m_texte.standortberichtFortschritt);
    // Started last, when the signals are connected and the display knows the run, so no percentage
    // and no end can be missed.
    m_bericht->starten();
}

void Startfenster::standortberichtFertig(bool ok, const QString &grund)
{
    // The path is copied before the run is let go. deleteLater() is used because this method is
    // called by a signal of that very object, and m_bericht is cleared before the menu items are
    // enabled, as they depend on it being free.
    const QString pfad = m_bericht->pfad();
    m_anzeige->beenden(m_bericht);
    m_bericht->deleteLater();
    m_bericht = nullptr;
    m_standortAktion->setEnabled(m_auswertung.hatDatei());
    m_standortWebAktion->setEnabled(m_auswertung.hatDatei());
    if (ok)
        geschrieben(pfad);
    else
        m_interaktion.meldung(this, m_texte.schreibfehler.arg(QDir::toNativeSeparators(pfad), grund), QString(),
                              Interaktion::Symbol::Fehler);
}

// ---------------------------------------------------------------- workbook

void Startfenster::arbeitsmappeExportieren()
{
    if (!m_auswertung.hatDatei() || m_mappe)
        return;
    if (tabelle().istLeer()) {
        m_interaktion.meldung(this, m_texte.standortberichtLeer, QString(), Interaktion::Symbol::Information);
        return;
    }
    const std::optional<int64_t> erlaubt = erlaubtLesen();
    if (!erlaubt)
        return;
    const QString datei = m_auswertung.datei();
    const QFileInfo info(datei);
    // The suffix and its dot are cut off: "messung.TVD" has a suffix of 3 characters, chopped(4)
    // leaves "messung", and the proposal is "messung.xlsx". A name without a suffix is kept whole.
    const QString stamm = info.suffix().isEmpty() ? datei : datei.chopped(info.suffix().size() + 1);
    const std::optional<QString> pfad = m_exporte.dateiWaehlen(
        stamm + QStringLiteral(".xlsx"), tr("Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*"));
    // While the file dialog was open, a download may have brought another file. The chosen target
    // was meant for the earlier one, so nothing is written then.
    if (!pfad || m_auswertung.datei() != datei || m_mappe)
        return;

    // The evaluation as it stands now; the window may change while the worker writes.
    auto e = std::make_shared<ArbeitsmappeEingabe>();
    e->tabelle = m_auswertung.tabelle();
    e->laeufe = m_auswertung.laeufe();
    e->statistik = m_auswertung.statistik();
    e->prozent = m_auswertung.x();
    e->erlaubt = *erlaubt;
    e->einheit = m_einst.einheit;
    e->regional = m_auswertung.regional();
    const FilterWerte &w = m_auswertung.filterwerte();
    e->startdatum = w.startdatum;
    e->enddatum = w.enddatum;
    e->filter = filterbeschreibungen(m_auswertung.angewandteFilter(), m_auswertung.regional());
    e->dateiname = info.fileName();
    e->version = QCoreApplication::applicationVersion();
    // The workbook does not ask for the site; it takes what the report's dialog stored under the
    // same absolute path, or leaves the fields at their defaults.
    if (const Standortangaben *bekannt = standortSuchen(m_einst.standorte, info.absoluteFilePath()))
        e->standort = *bekannt;
    // The worker fills this and the handler of fertig reads it after the work has ended; sharing
    // it keeps it alive for both without a lock.
    auto ergebnis = std::make_shared<Arbeitsmappenergebnis>();
    const QString ziel = *pfad;
    m_mappe = new Hintergrundlauf(
        [e, ergebnis, ziel, datei](const Fortschritt &fortschritt) {
            e->sha256 = dateiSha256(datei);
            // The writer stops at its own flag and leaves the target as it
            // was; the run's progress report says when by throwing.
            std::atomic<bool> halt{false};
            *ergebnis = arbeitsmappeSchreiben(
                ziel, *e,
                [&](int prozent) {
                    // The exception is caught inside the callback so that it does not pass through
                    // the writer, which stops at halt instead and can finish in good order. Once
                    // it has returned, the exception is thrown anew so that the run ends as
                    // stopped, not as done.
                    try {
                        fortschritt(prozent);
                    } catch (const Abgebrochen &) {
                        halt = true;
                    }
                },
                &halt);
            if (halt)
                throw Abgebrochen{};
        },
        this);
    const Hintergrundlauf *lauf = m_mappe;
    connect(m_mappe, &Hintergrundlauf::fortschrittGeaendert, this,
            [this, lauf](int prozent) { m_anzeige->setzen(lauf, prozent); });
    // Clears the run first and then tells its outcome. A stopped run fits none of the cases below
    // and ends without a message; a finished one may still have failed to write, which ergebnis
    // tells with its reason.
    connect(m_mappe, &Hintergrundlauf::fertig, this, [this, lauf, ergebnis, ziel](Hintergrundlauf::Ende ende) {
        m_anzeige->beenden(lauf);
        m_mappe->deleteLater();
        m_mappe = nullptr;
        m_mappeAktion->setEnabled(m_auswertung.hatDatei());
        if (ende == Hintergrundlauf::Ende::KeinSpeicher)
            m_interaktion.meldung(this, m_texte.speicherFehlt, QString(), Interaktion::Symbol::Fehler);
        else if (ende == Hintergrundlauf::Ende::Fertig && ergebnis->ausgang == Arbeitsmappenausgang::Geschrieben)
            geschrieben(ziel);
        else if (ende == Hintergrundlauf::Ende::Fertig)
            m_interaktion.meldung(this, m_texte.schreibfehler.arg(QDir::toNativeSeparators(ziel), ergebnis->grund),
                                  QString(), Interaktion::Symbol::Fehler);
    });
    m_mappeAktion->setEnabled(false);
    m_anzeige->beginnen(lauf, tr("Arbeitsmappe wird geschrieben"));
    m_mappe->starten();
}

// ---------------------------------------------------------------- comparison

void Startfenster::vergleichZeigen()
{
    if (!m_auswertung.hatDatei())
        return;
    // There is one comparison at a time: an open dialog comes to the front and is not given the
    // speed and heading again.
    if (m_vergleich) {
        m_vergleich->raise();
        m_vergleich->activateWindow();
        return;
    }
    const std::optional<int64_t> erlaubt = erlaubtLesen();
    if (!erlaubt)
        return;
    // The untouched template names no site: the page then has no heading line.
    const QString kopf = m_auswertung.diagrammvorgaben().kopf;
    // The heading is compared with the template without regard to blanks at either end; if they
    // are equal, an empty text is passed.
    m_vergleich = new VergleichDialog(m_interaktion, m_auswertung, *erlaubt, m_einst.einheit,
                                     kopf.trimmed() == m_texte.diagrammtextVorlage.trimmed() ? QString() : kopf, this);
    m_vergleich->setAttribute(Qt::WA_DeleteOnClose);
    m_fensterlagen.einrichten(*m_vergleich);
    m_vergleich->setAusweichordner(m_einst.letzterOrdner);
    // The shared page outlives the dialog, and the next site report takes it along as its
    // comparison.
    connect(m_vergleich, &VergleichDialog::verglichen, this,
            [this](std::shared_ptr<const Vergleichsseite> seite) { m_letzterVergleich = std::move(seite); });
    m_vergleich->show();
}

void Startfenster::vergleichZeigen(const Vergleichsvorgabe &a, const Vergleichsvorgabe &b)
{
    // The site's allowed speed is the panel's while its file is open.
    if (a.erlaubt && b.erlaubt && *a.erlaubt == *b.erlaubt)
        m_verlaubt->setText(QString::number(*a.erlaubt));
    vergleichZeigen();
    // Without an open file or a readable speed no dialog was made, and the presets are dropped.
    if (m_vergleich)
        m_vergleich->seitenVorgeben(a, b);
}

// ---------------------------------------------------------------- library

Archivfenster *Startfenster::archivfenster() const
{
    return m_archiv;
}

void Startfenster::setMessstellenabfrage(Messstellenabfrage abfrage)
{
    // Kept for a library window made later and passed on to one that already exists.
    m_messstellenabfrage = std::move(abfrage);
    if (m_archiv && m_messstellenabfrage)
        m_archiv->setMessstellenabfrage(m_messstellenabfrage);
}

void Startfenster::archivZeigen()
{
    if (!m_archiv) {
        // Made at the first use and found again on later calls while it exists; it has no parent,
        // so the destructor deletes it.
        m_archiv = new Archivfenster(m_interaktion, *this, m_einst.archiv);
        if (m_messstellenabfrage)
            m_archiv->setMessstellenabfrage(m_messstellenabfrage);
        // A newly chosen target goes into the settings at once, so it is saved at the end and
        // offered to the next library window.
        connect(m_archiv, &Archivfenster::zielGewaehlt, this, [this](const QString &ziel) { m_einst.archiv = ziel; });
        m_fensterlagen.einrichten(*m_archiv);
    }
    m_archiv->show();
    m_archiv->raise();
    m_archiv->activateWindow();
}

void Startfenster::imArchivAblegen(const QString &pfad)
{
    // After the download's own load and its messages, not in between them.
    if (m_arbeit->laeuft()) {
        // Waits for one change of the busy state and then checks again from the start. That
        // matters because a finished load may at once start counting a large table: the second
        // call finds that work running and waits once more.
        connect(m_arbeit, &Hintergrundarbeit::beschaeftigt, this, [this, pfad] { imArchivAblegen(pfad); },
                Qt::SingleShotConnection);
        return;
    }
    archivZeigen();
    m_archiv->dateienAblegen({pfad});
}

// ---------------------------------------------------------------- exports

void Startfenster::exportZeigen()
{
    if (!m_exportForm) {
        // Its own window, made anew for every showing so its fields start from
        // their defaults.
        m_exportForm = new Export_Form(m_exporte, m_texte, m_interaktion);
        m_exportForm->setAttribute(Qt::WA_DeleteOnClose);
        m_exportForm->Sprache_Export(m_einst.einheit);
    }
    m_exportForm->show();
    m_exportForm->raise();
    m_exportForm->activateWindow();
}

void Startfenster::datensaetzeZeigen()
{
    m_rasterStapel->setCurrentWidget(m_grid1);
    m_grid1->setCurrentIndex(m_modell->index(0, 0));
}

void Startfenster::geschrieben(const QString &pfad)
{
    // The line disappears after 10000 ms, ten seconds. Success is told here without a dialog,
    // while failures use a message the user must answer.
    statusBar()->showMessage(m_texte.geschriebenMeldung.arg(QDir::toNativeSeparators(pfad)), 10000);
}

// ---------------------------------------------------------------- transfers

void Startfenster::rs232Zeigen()
{
    m_uebertragungen.rs232Zeigen();
}

void Startfenster::btZeigen()
{
    m_uebertragungen.btZeigen(m_einst.einheit, m_auswertung.regional());
}

// ---------------------------------------------------------------- windows

void Startfenster::optionenZeigen()
{
    // The window disables itself before asking for the dialog; enabling it again is up to whoever
    // answers the signal.
    setEnabled(false);
    emit optionenGewuenscht();
}

void Startfenster::hilfeZeigen()
{
    if (!m_hilfefenster) {
        // A window of its own beside the main window, gone with it.
        m_hilfefenster = new Hilfefenster(this);
        m_hilfefenster->setAttribute(Qt::WA_DeleteOnClose);
        m_fensterlagen.einrichten(*m_hilfefenster);
    }
    m_hilfefenster->show();
    m_hilfefenster->raise();
    m_hilfefenster->activateWindow();
}

void Startfenster::infoZeigen()
{
    emit infoGewuenscht();
}

void Startfenster::beenden()
{
    close();
}

void Startfenster::closeEvent(QCloseEvent *ereignis)
{
    // The one write of the settings at the end of the run.
    INIspeichern();
    // The export and library windows have no parent and would stay open without this, keeping the
    // program running after its main window is gone.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible())
            w->close();
    }
    ereignis->accept();
}

}  // namespace tvd
