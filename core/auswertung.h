#pragma once

#include "datentabelle.h"
#include "entpacken.h"
#include "filter.h"
#include "regional.h"
#include "statistik.h"
#include "tabelle_laden.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tvd {

// The statistics panel as it reads: a figure whose step failed keeps its
// previous text; before any run the panel's initial captions.
struct Statistikanzeige {
    QString anzahl = QStringLiteral("0");
    QString vd = QStringLiteral("0,0");
    QString vx = QStringLiteral("0");
    QString vmax = QStringLiteral("0");
    QString vred = QStringLiteral("0,0");
    QString uebertretung = QStringLiteral("0");
};

// The diagram panels' settings as the main window's controls hold them: the
// header text of every diagram, the intervals of Diagrams 1 to 4 and the 3D
// switches of Diagrams 1 to 5. The settings, the site report, the comparison
// and the diagram orders read them here, never from the controls.
struct Diagrammvorgaben {
    QString kopf;
    std::array<QString, 4> intervalle;
    std::array<bool, 5> dreiD{};

    bool operator==(const Diagrammvorgaben &) const = default;
};

// How the table changed: its rows (loaded, filtered, all again) or only
// their order.
enum class Tabellenaenderung { Zeilen, Reihenfolge };

// What decoding a data file found.
struct Entpackbericht {
    enum class Status { Gelesen, NichtLesbar, Ungueltig };
    Status status = Status::Ungueltig;
    QString grund;                  // why the file could not be read
    // Refused before reading: not a regular file, or larger than
    // kGroessteDatendatei; grund is then a sentence for the user.
    bool abgelehnt = false;
    std::vector<Messlauf> laeufe;   // the measurement runs, for the file information
    bool leer = false;              // Ungueltig because the file holds no byte
    int restBytes = 0;              // Gelesen, but the file ends inside a record
};

// The largest data file that is opened: far above any device's memory, and a
// bound on what a load may take (a table of it already needs a few GB).
inline constexpr qint64 kGroessteDatendatei = qint64{512} * 1024 * 1024;

// One evaluation: the current data file, its decoded records, the table with
// the filter applied, the period and filter values, x, the allowed speed and
// the statistics panel. Free of widgets: the main window shows it and drives
// it, tvd-cli runs the same steps, so the two cannot drift apart.
// The bytes of a data file, read with the checks of a load (a regular file of
// at most kGroessteDatendatei); nullopt and grund when it cannot be read.
std::optional<QByteArray> datendateiLesen(const QString &pfad, QString &grund);

class Auswertung
{
public:
    explicit Auswertung(Regional regional = Regional());

    // A copy to work on away from the window's thread: it shares the records
    // (whatever changes them copies them first), takes the table's spare rows
    // and tells no observer. The original must not change meanwhile.
    Auswertung arbeitskopie();
    // Takes what the work on a copy made: file, runs, table, the filter that
    // made it, period and statistics. The filter values, x, the allowed speed and the diagram
    // settings stay this evaluation's own: the window's controls may have
    // changed them meanwhile. The figures that follow x and the allowed speed
    // are read again for them. The observer is told once when the table
    // changed.
    void uebernehmen(Auswertung &&kopie);

    const Regional &regional() const { return m_regional; }

    // The current data file's full path; empty while none is loaded.
    const QString &datei() const { return m_datei; }
    bool hatDatei() const { return !m_datei.isEmpty(); }

    // The load sequence, in three steps so that a window can show its messages
    // between them:
    // 1. Reads and decodes the file, which becomes the current one. A file that
    //    cannot be read or is no valid data file leaves an empty table and no
    //    current file. Only regular files up to kGroessteDatendatei are read,
    //    so a device, a pipe or a huge file can neither block nor exhaust memory.
    Entpackbericht dateiEntpacken(const QString &pfad, const Fortschritt &fortschritt = {});
    // Step 1 over bytes already read (a file kept in the site library); pfad
    // becomes the current file's name.
    Entpackbericht bytesEntpacken(QByteArrayView bytes, const QString &pfad, const Fortschritt &fortschritt = {});
    // Instead of all three: reads the file as step 1 does, but counts its
    // records for the statistics panel without keeping them. The table stays
    // empty; the panel, the runs and the current file are those of the file.
    Entpackbericht dateiZaehlen(const QString &pfad);
    // 2. The table's rows from the decoded records; the table's first and last
    //    record become the period of the filter values.
    const Zeitraum &tabelleLaden();
    // 3. The statistics panel from the table; leaves the table in date-and-time
    //    order. frage answers the large-table question.
    StatistikErgebnis statistikBerechnen(const GrosseTabelleFrage &frage, const Fortschritt &fortschritt = {});

    // Runs the filter with these values, which become the current ones.
    FilterErgebnis filtern(const FilterWerte &werte, const Fortschritt &fortschritt = {});
    // All records again; the period of the filter values follows the table.
    std::optional<Zeitraum> neuLaden();

    // The measurement runs of the current file, in file order.
    const std::vector<Messlauf> &laeufe() const { return m_laeufe; }

    const Datentabelle &tabelle() const { return m_tabelle; }
    // The records in date-and-time order, as the window leaves them after
    // Diagram 5, also where the statistics did not run on a large table.
    void tabelleNachDatumZeitSortieren();
    // Counts the changes of the table, one for each load, filter, reload or
    // reordering; a view that shows the table follows it.
    uint64_t tabellenstand() const { return m_tabellenstand; }
    // Told once after every change of the table, on the caller's thread; the
    // one place where a record view refreshes.
    void setTabellenbeobachter(std::function<void(Tabellenaenderung)> beobachter)
    {
        m_beobachter = std::move(beobachter);
    }
    const Zeitraum &zeitraum() const { return m_zeitraum; }
    // The filters that made the table as it stands, in the order they ran
    // (each works on what the one before left); none while the table holds
    // every record of the file (loaded or reloaded).
    const std::vector<FilterWerte> &angewandteFilter() const { return m_angewandt; }
    const FilterWerte &filterwerte() const { return m_filter; }
    // The values of the filter controls as they stand, also without filtering
    // (the period a diagram names).
    void setFilterwerte(const FilterWerte &werte) { m_filter = werte; }

    int16_t x() const { return m_x; }
    // A new percentage: Vx follows at once from the last computed table, or is
    // blank when the rank of x lies outside the table.
    void setX(int16_t x);
    const QString &verlaubt() const { return m_verlaubt; }
    // A new allowed speed text: the share follows at once, or is blank while
    // the text is no number.
    void setVerlaubt(const QString &text);
    // The allowed speed A as the statistics read it (a whole number, halves
    // to even); nullopt while the text is no number.
    std::optional<int64_t> erlaubt() const { return m_regional.ganzzahlLesen(m_verlaubt); }

    const Statistikanzeige &statistik() const { return m_statistik; }

    const Diagrammvorgaben &diagrammvorgaben() const { return m_vorgaben; }
    void setDiagrammvorgaben(const Diagrammvorgaben &v) { m_vorgaben = v; }
    void setDiagrammkopf(const QString &kopf) { m_vorgaben.kopf = kopf; }
    // Diagram n (1 … 4); other numbers have no interval and are ignored.
    void setIntervall(int n, const QString &text);
    // Diagram n (1 … 5); other numbers have no 3D view and are ignored.
    void setDreiD(int n, bool dreiD);

private:
    // Takes a decoded file as the current one, or clears the table, the runs
    // and the file where it could not be read or is invalid (false).
    bool dateiAnnehmen(const QString &pfad, EntpackErgebnis &e, Entpackbericht &bericht);
    void statistikUebernehmen(const StatistikErgebnis &s);
    void zeitraumUebernehmen(const Zeitraum &z);
    void tabelleGeaendert(Tabellenaenderung art);
    // Reorders through sortieren, counting a change only where the order moved.
    template <typename F>
    void ordnen(F &&sortieren);
    void vxNeu();
    void uebertretungNeu();

    Regional m_regional;
    QString m_datei;
    std::vector<Messlauf> m_laeufe;
    Datentabelle m_tabelle;
    Zeitraum m_zeitraum;
    FilterWerte m_filter = Einstellungen_Init();
    std::vector<FilterWerte> m_angewandt;
    int16_t m_x = 85;
    QString m_verlaubt = QStringLiteral("250");
    Statistikanzeige m_statistik;
    Diagrammvorgaben m_vorgaben;
    uint64_t m_tabellenstand = 0;
    std::function<void(Tabellenaenderung)> m_beobachter;
    // A copy's changes of its table, told when it is taken over.
    std::optional<Tabellenaenderung> m_offeneAenderung;
    // The V1 histogram of the last computing run, and its record count.
    std::optional<std::array<int64_t, 256>> m_haeufigkeit;
    int64_t m_n = 0;
};

}  // namespace tvd
