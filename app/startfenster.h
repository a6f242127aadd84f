#pragma once

#include "auswertung.h"
#include "bt.h"
#include "diagrammauftrag.h"
#include "diagrammsteuerung.h"
#include "due.h"
#include "einstellungen.h"
#include "fortschrittsanzeige.h"
#include "hilfefenster.h"
#include "hintergrundarbeit.h"
#include "messstellendialog.h"
#include "exporte.h"
#include "standortdialog.h"
#include "fensterlage.h"
#include "texte.h"
#include "uebertragungen.h"
#include "vergleich_dialog.h"

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStackedLayout;
class QToolBar;

namespace tvd {

class DatensatzModell;
class ErgebnisModell;

class Archivfenster;
class Export_Form;
class SerielleSchnittstelle;
class Interaktion;
class Raster;
class Diagrammfenster;
class StandortberichtLauf;
struct Diagrammbeschreibung;

// The main window: record grid, period, statistics, filter, legend, the text
// for the diagrams and the six diagram panels, with the menus and the toolbar.
class Startfenster : public QMainWindow, private ExportAnzeige
{
    Q_OBJECT

public:
    // iniPfad: where INIspeichern writes. regional: the user's regional settings.
    Startfenster(Interaktion &interaktion, QString iniPfad, Regional regional = Regional(),
                 QWidget *eltern = nullptr);
    ~Startfenster() override;

    // Takes the settings read at start into the window's fields and controls.
    void einstellungenUebernehmen(const Einstellungen &e);
    // The settings as the window holds them now.
    Einstellungen einstellungen() const;
    const Einstellungen &basisEinstellungen() const { return m_einst; }
    void setSpracheUndEinheit(const QString &sprache, const QString &einheit);
    // Takes the place the window had when it was last closed, or fits it
    // into its screen.
    void platzNehmen();
    // Where the windows stood, kept across starts.
    Fensterlagen &fensterlagen() { return m_fensterlagen; }
    // Hides the recent-files items and their separator (first start).
    void zuletztVerbergen();

    // Writes the settings file; false (and the user told why) when it could
    // not be written.
    bool INIspeichern();
    void Sprache_Startfenster();

    // The menu and button actions.
    void oeffnen();
    void zuletztOeffnen(int k);
    // Makes the path the current file and runs the load sequence, without the
    // open dialog and the recent-files list (the screenshot tool, benchmarks).
    void dateiLaden(const QString &pfad);
    // The same, then danach once the file is the current one and no work of
    // the window runs any more; not when it could not be read or another
    // file came first (a file from the site library, to report on it).
    void dateiLaden(const QString &pfad, std::function<void()> danach);
    void filternClick();
    void neuLadenClick();
    void diagrammdatenLoeschen();
    // Erstellen in diagram panel n (1 … 6).
    void diagrammClick(int n);
    void beenden();
    void optionenZeigen();
    void infoZeigen();
    // The help window (F1); one at a time.
    void hilfeZeigen();
    Hilfefenster *hilfefenster() const { return m_hilfefenster; }

    // The RS232 download window; one at a time.
    void rs232Zeigen();
    // The Bluetooth window; one at a time.
    void btZeigen();
    // Where the download windows get their serial line (tests: an in-memory one).
    void setPortFabrik(Uebertragungen::Portfabrik fabrik) { m_uebertragungen.setPortFabrik(std::move(fabrik)); }
    DUe *due() const { return m_uebertragungen.due(); }
    BT *bt() const { return m_uebertragungen.bt(); }
    // The values the Bluetooth window last sent, per port, for its next opening.
    const BluetoothVorgabenListe &btVorgaben() const { return m_uebertragungen.btVorgaben(); }
    void setBtVorgaben(const BluetoothVorgabenListe &vorgaben) { m_uebertragungen.setBtVorgaben(vorgaben); }

    // The site report of the table as it stands: asks for the site (the
    // details remembered for the file, the allowed speed), then for the PDF
    // file, then makes it on a worker while the window stays usable; one at
    // a time.
    void standortberichtErstellen();
    // The same with the site's details and allowed speed given (a deployment
    // of the site library); none given: the panel's allowed speed. The
    // details are not remembered for the file, which is a working copy.
    void standortberichtErstellen(const Standortangaben &vorgabe, std::optional<int64_t> erlaubt);
    // The same report as one web page, for readers who cannot use the PDF.
    void standortberichtWebseite();
    // How the site dialog is shown; by default modally with exec().
    void setStandortabfrage(Standortabfrage abfrage) { m_standortabfrage = std::move(abfrage); }
    // The report being made, or nullptr.
    StandortberichtLauf *standortbericht() const { return m_bericht; }

    // Asks for a target and writes the evaluation as one spreadsheet workbook
    // on a worker, the window usable meanwhile; one at a time.
    void arbeitsmappeExportieren();
    // The workbook being written, or nullptr.
    Hintergrundlauf *arbeitsmappe() const { return m_mappe; }

    // Before and after: the comparison dialog for the file loaded; one at a time.
    void vergleichZeigen();
    // The same with both sides set (two deployments of the site library).
    void vergleichZeigen(const Vergleichsvorgabe &a, const Vergleichsvorgabe &b);
    VergleichDialog *vergleichDialog() const { return m_vergleich; }

    // The site library's window; one, kept while the main window lives, so
    // that the files it opened stay where the main window read them.
    void archivZeigen();
    Archivfenster *archivfenster() const;
    // A downloaded file into the library, as "Aktuelle Datei ablegen" does.
    void imArchivAblegen(const QString &pfad);
    // The library the Archiv window opens; empty: the user's own. Tests and
    // the screenshot tool set it before the window is made.
    void setArchivziel(const QString &ziel) { m_einst.archiv = ziel; }
    // How the Archiv window shows its site dialog; by default exec().
    void setMessstellenabfrage(Messstellenabfrage abfrage);
    // The last-used folder of the settings, for the prompts of the exports,
    // the download windows and the library's outputs.
    Ordnerablage ordnerablage();

    // The export dialog; one at a time.
    void exportZeigen();
    Exporte &exporte() { return m_exporte; }
    const Regional &regional() const { return m_auswertung.regional(); }

    // Shows a result table in Grid2 in place of the record grid.
    // breiten: column widths in twips (-1 the grid's default), or none.
    void diagrammdatenZeigen(const QString &kopf, std::vector<QStringList> zeilen, const std::vector<int> &breiten = {});

    const Auswertung &auswertung() const { return m_auswertung; }
    const Datentabelle &tabelle() const { return m_auswertung.tabelle(); }
    const StartfensterTexte &texte() const { return m_texte; }
    // Loading, filtering, the statistics of a large table and the diagrams
    // run on a worker; true while one does.
    bool beschaeftigt() const;
    Hintergrundarbeit &hintergrundarbeit() { return *m_arbeit; }
    // The open window of diagram n (1 … 6), or nullptr.
    Diagrammfenster *diagrammfenster(int n) const { return m_diagramme.fenster(n); }

signals:
    // The options dialog and the about box belong to the start-up code, which
    // answers these.
    void optionenGewuenscht();
    void infoGewuenscht();
    // The current file may have changed (loaded, or none after a failed load).
    void dateiGeaendert();

protected:
    void closeEvent(QCloseEvent *ereignis) override;

private:
    // The allowed speed for the site report and the comparison; a text that is
    // no number is reported and left selected for correction.
    std::optional<int64_t> erlaubtLesen();
    void aufbauen();
    void menuesAufbauen();
    QWidget *obenAufbauen();
    QGroupBox *zeitraumAufbauen();
    QGroupBox *statistikAufbauen();
    QGroupBox *filterAufbauen();
    QGroupBox *legendeAufbauen();
    QGroupBox *textfeldAufbauen();
    QWidget *diagrammeAufbauen();

    // Makes the file the current one and loads it with its statistics. A
    // download keeps the filter controls; opening a file resets them.
    enum class Filter { Zuruecksetzen, Behalten };
    // zuletztTitel: the title under which the file enters the recent files
    // once it has opened.
    void laden(const QString &pfad, Filter filter, std::optional<QString> zuletztTitel = std::nullopt,
               std::function<void()> danach = {});
    void standortberichtMit(const std::optional<Standortangaben> &vorgabe, std::optional<int64_t> erlaubt,
                            bool webseite = false);
    void zuletztEintragen(const QString &titel, const QString &pfad);
    void startEinrichtung();
    void filterStandardSetzen();
    // Rewrites the captions of recent items 1 … bis; sichtbarMachen shows
    // every item that holds a file.
    void zuletztAnzeigen(int bis, bool sichtbarMachen);

    // The load's end on the window's thread: the copy it made is taken over.
    void geladen(Auswertung &&kopie, const Entpackbericht &e, Filter filter, const QString &pfad);
    void statistikSchritt();
    void beschaeftigtZeigen(bool ja);
    void statistikZeigen();
    // After a run of the statistics: the focus to the count, which carries
    // the summary of all figures as its description.
    void ergebnisAnsagen();
    void dateinameZeigen();
    void standortberichtFertig(bool ok, const QString &grund);
    void zeitraumSetzen(const Zeitraum &z);
    // The record view follows every change of the evaluation's table here.
    void tabelleZeigen(Tabellenaenderung art);
    void filterstandZeigen();
    void rasterbreiteSetzen();
    void namenSetzen();
    void vProzentGeaendert(const QString &text);
    void beepen(int anzahl);
    FilterWerte filterwerteLesen() const;
    // The filter controls changed: the evaluation follows them.
    void filterwerteUebernehmen();

    // What the exports show here.
    void datensaetzeZeigen() override;
    void geschrieben(const QString &pfad) override;
    void imHintergrund(const QString &text, Hintergrundlauf::Arbeit arbeit, std::function<void()> uebergabe,
                       std::function<void()> abgebrochen) override
    {
        m_arbeit->starten(text, std::move(arbeit), std::move(uebergabe), std::move(abgebrochen));
    }
    // Diagram n's order: false after telling the user why it cannot be
    // built, with the panel's interval box selected for correction.
    bool eingabeAnnehmen(int n, const Diagrammeingabefehler &fehler);

    Interaktion &m_interaktion;
    QString m_iniPfad;
    Auswertung m_auswertung;
    Einstellungen m_einst;
    StartfensterTexte m_texte;
    Exporte m_exporte;
    QPointer<Export_Form> m_exportForm;
    Uebertragungen m_uebertragungen;
    Fensterlagen m_fensterlagen;

    DatensatzModell *m_modell = nullptr;
    ErgebnisModell *m_ergebnis = nullptr;
    QStackedLayout *m_rasterStapel = nullptr;

    // Controls named as the program names them.
    QMenu *m_datei = nullptr;
    QMenu *m_uebertragung = nullptr;
    QMenu *m_extras = nullptr;
    QMenu *m_hilfe = nullptr;
    QAction *m_oeffnenAktion = nullptr;
    QAction *m_exportAktion = nullptr;
    QAction *m_standortAktion = nullptr;
    QAction *m_standortWebAktion = nullptr;
    QAction *m_mappeAktion = nullptr;
    QAction *m_trenn6 = nullptr;
    std::array<QAction *, 5> m_f{};
    QAction *m_exit = nullptr;
    QAction *m_rs232 = nullptr;
    QAction *m_bt = nullptr;
    QAction *m_optionen = nullptr;
    QAction *m_vergleichAktion = nullptr;
    QAction *m_archivAktion = nullptr;
    QAction *m_info = nullptr;
    QAction *m_hilfeAktion = nullptr;
    QPointer<Hilfefenster> m_hilfefenster;
    QToolBar *m_toolbar = nullptr;
    std::array<QAction *, 5> m_toolAktionen{};

    QLabel *m_dateiname = nullptr;  // shows the current file; the path lives in m_auswertung
    std::unique_ptr<Fortschrittsanzeige> m_anzeige;
    Hintergrundarbeit *m_arbeit = nullptr;
    Raster *m_grid1 = nullptr;
    Raster *m_grid2 = nullptr;

    QDateEdit *m_startdatum = nullptr;
    QDateEdit *m_enddatum = nullptr;
    QComboBox *m_startzeit = nullptr;
    QComboBox *m_endzeit = nullptr;
    QComboBox *m_zeitVon = nullptr;
    QComboBox *m_zeitBis = nullptr;
    QComboBox *m_starttag = nullptr;
    QComboBox *m_endtag = nullptr;
    QComboBox *m_vmin = nullptr;
    QComboBox *m_vmax = nullptr;
    QLabel *m_richtungText = nullptr;
    QLabel *m_filterstand = nullptr;
    QComboBox *m_rAuswahl = nullptr;
    QPushButton *m_filtern = nullptr;
    QPushButton *m_neuLaden = nullptr;
    QPushButton *m_loeschen = nullptr;

    QLabel *m_anzahl = nullptr;
    QLabel *m_vd = nullptr;
    QLabel *m_v85 = nullptr;
    QLabel *m_vmaxLabel = nullptr;
    QLabel *m_vred = nullptr;
    QLabel *m_vueber = nullptr;
    QLineEdit *m_vProzent = nullptr;
    QLineEdit *m_verlaubt = nullptr;

    QLineEdit *m_text1 = nullptr;
    std::array<QLineEdit *, 4> m_schritte{};
    std::array<QCheckBox *, 5> m_d3d{};
    std::array<QPushButton *, 6> m_dButton{};
    Diagrammsteuerung m_diagramme;

    StandortberichtLauf *m_bericht = nullptr;
    Hintergrundlauf *m_mappe = nullptr;
    Standortabfrage m_standortabfrage = [](Standortdialog &d) { return d.exec(); };
    QPointer<VergleichDialog> m_vergleich;
    QPointer<Archivfenster> m_archiv;
    Messstellenabfrage m_messstellenabfrage;
    // The last comparison of this session: the site report adds its page.
    std::shared_ptr<const Vergleichsseite> m_letzterVergleich;
};

}  // namespace tvd
