#pragma once

#include "archiv.h"
#include "archivarbeit.h"
#include "messstellendialog.h"

#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <QWidget>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QSpinBox;
class QSplitter;
class QTabWidget;
class QTableView;

namespace tvd {

class Archivsteuerung;
class Einsatzmodell;
class Interaktion;
class Startfenster;
class Uebersichtsmodell;

// The window "Archiv": the site library. Left the sites with a search box,
// right the chosen site's deployments; a second page ranks every deployment
// of a year, worst first. Files go in from the main window, from disk or
// from a download; a deployment opens in the main window from the bytes the
// library keeps, for its figures, its site report or a before/after
// comparison. The library is read and changed on a worker (Archivsteuerung);
// the window shows what comes back. Modeless; it hides when closed and lives
// as long as the main window, so the files it opened stay readable.
class Archivfenster : public QWidget
{
    Q_OBJECT

public:
    // ziel: the library as the settings keep it; empty: the user's own
    // (Archiv::standardziel()).
    Archivfenster(Interaktion &interaktion, Startfenster &haupt, const QString &ziel, QWidget *eltern = nullptr);
    ~Archivfenster() override;

    void Sprache_Archiv();

    // The actions of the buttons.
    void aktuelleDateiAblegen();
    void dateienWaehlen();
    // Asks for the site (prefilled from the chosen one), then adds the files
    // on a worker with progress.
    void dateienAblegen(const QStringList &pfade);
    void oeffnen();
    void bearbeiten();
    void entfernen();
    void standortbericht();
    void vergleichen();
    void jahresuebersichtDrucken();
    void csvExportieren();
    void geojsonExportieren();
    // Opens the library named in the field (empty: the user's own).
    void verbinden();

    // How the site dialog is shown; by default modally with exec().
    void setMessstellenabfrage(Messstellenabfrage abfrage) { m_abfrage = std::move(abfrage); }
    // True while work on the library runs or waits.
    bool beschaeftigt() const { return m_beschaeftigt; }
    // The library opened at the last try.
    bool offen() const { return m_offen; }
    // The library in use: the field's, or the user's own.
    QString ziel() const;

signals:
    // The field named another library; the settings keep it (no password).
    void zielGewaehlt(const QString &ziel);

protected:
    void changeEvent(QEvent *ereignis) override;
    void keyPressEvent(QKeyEvent *ereignis) override;

private:
    void aufbauen();
    QWidget *stellenseiteAufbauen();
    QWidget *uebersichtsseiteAufbauen();
    void oeffnenVersuchen();
    void nichtGeoeffnet(const QString &fehler);
    // Reads the sites, the chosen site's deployments and the overview anew.
    void allesLaden();
    void stellenLaden();
    void einsaetzeLaden();
    void uebersichtLaden();
    void stellenZeigen(const Stellenliste &l);
    void stelleGewaehlt();
    void stelleBeschreiben();
    void aktionenZeigen();
    void fortschrittZeigen(const QString &text, int prozent);
    void beschaeftigtZeigen(bool ja);
    void abgelegt(const Ablageergebnis &e, bool vollstaendig, int gesamt);
    // The deployments selected in the table, in the table's order.
    std::vector<Einsatz> auswahl() const;
    std::optional<Messstelle> gewaehlteStelle() const;
    // A deployment's file written into the window's folder, then weiter with its path.
    void auslagern(const std::vector<int64_t> &ids, std::function<void(const std::vector<QString> &)> weiter);
    std::optional<QString> speicherziel(const QString &vorschlag, const QString &filter);
    void exportieren(Stellenformat format);
    void gespeichert(const QString &pfad);
    void fehlerMelden(const QString &text);

    Interaktion &m_interaktion;
    Startfenster &m_haupt;
    Archivsteuerung *m_steuerung = nullptr;
    QString m_ziel;      // as the settings keep it
    QString m_passwort;  // for this run only
    bool m_offen = false;
    bool m_beschaeftigt = false;
    bool m_jahrVonHand = false;
    std::vector<Messstelle> m_alle, m_gefunden;
    int64_t m_stelle = 0;  // the chosen site
    std::vector<int64_t> m_markieren;  // deployments to select once listed
    QStringList m_ausstehend;  // files offered while the library was still being opened
    // The deployments opened in the main window, as files it reads.
    QTemporaryDir m_ablage;
    Messstellenabfrage m_abfrage = [](Messstellendialog &d) { return d.exec(); };

    QLabel *m_zielText = nullptr;
    QLineEdit *m_zielFeld = nullptr;
    QPushButton *m_verbinden = nullptr;
    QLabel *m_meldung = nullptr;
    QTabWidget *m_reiter = nullptr;
    QLabel *m_sucheText = nullptr;
    QLineEdit *m_suche = nullptr;
    QListWidget *m_stellen = nullptr;
    QLabel *m_stellenangaben = nullptr;
    QTableView *m_einsaetze = nullptr;
    Einsatzmodell *m_einsatzmodell = nullptr;
    QSortFilterProxyModel *m_einsatzsortierung = nullptr;
    QPushButton *m_aktuelleDatei = nullptr;
    QPushButton *m_dateien = nullptr;
    QPushButton *m_oeffnen = nullptr;
    QPushButton *m_bearbeiten = nullptr;
    QPushButton *m_entfernen = nullptr;
    QPushButton *m_standortbericht = nullptr;
    QPushButton *m_vergleichen = nullptr;
    QLabel *m_jahrText = nullptr;
    QSpinBox *m_jahr = nullptr;
    QLabel *m_rangfolge = nullptr;
    QTableView *m_uebersicht = nullptr;
    Uebersichtsmodell *m_uebersichtsmodell = nullptr;
    QSortFilterProxyModel *m_uebersichtssortierung = nullptr;
    QPushButton *m_drucken = nullptr;
    QPushButton *m_csv = nullptr;
    QPushButton *m_geojson = nullptr;
    QLabel *m_status = nullptr;
    QProgressBar *m_fortschritt = nullptr;
    QLabel *m_fortschrittText = nullptr;
    QPushButton *m_abbrechen = nullptr;
};

}  // namespace tvd
