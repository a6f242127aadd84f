#pragma once

#include "datensatz.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace tvd {

// Heading string for the record view ("|" between columns, a leading ">"
// right-aligns) and the column widths in twips; -1 means the view's default.
struct Spaltenkopf {
    QString text;
    std::vector<int> breiten;

    // The heading cells without their alignment marks.
    QStringList zellen() const;
};

// The loaded measurement table: the rows left by loading and filtering, the
// bidirectional flag, and the decoded records of the whole file, from which the
// decoded text is written on demand and from which reload rebuilds the rows.
class Datentabelle
{
public:
    // Record count N; 0 for the empty table.
    int anzahl() const { return static_cast<int>(m_zeilen->size()); }
    // Rows of the view below the heading: none before the first load, the one
    // blank row of an empty table, otherwise N.
    int sichtbareZeilen() const { return m_zeilen->empty() ? (m_geladen ? 1 : 0) : anzahl(); }
    bool istLeer() const { return m_zeilen->empty(); }
    int spaltenanzahl() const { return m_bidirektional ? 5 : 4; }

    bool istBidirektional() const { return m_bidirektional; }
    void setBidirektional(bool b) { m_bidirektional = b; }

    // Cell text, row 1..N, column 0..4; empty outside the table.
    QString zelle(int zeile, int spalte) const;
    // Writes one data row as the filtered export does (each cell followed by
    // TAB, CR LF) into out; returns the end. Needs room for 32 bytes.
    char *exportzeileSchreiben(char *out, const Datensatz &d) const;

    // The rows in table order; the filter, the statistics and the diagrams read these.
    const std::vector<Datensatz> &zeilen() const { return *m_zeilen; }
    // Replaces the rows (the filter's result); they are put in date-and-time
    // order. nachDatumZeit says that they are known to be in that order already
    // (rows kept in order from a table in order).
    void ersetzeZeilen(std::vector<Datensatz> zeilen, bool nachDatumZeit = false);
    // An empty vector for building new rows in, with the capacity of rows this
    // table let go of before (a reload after a filter), so that filtering again
    // touches no fresh memory.
    std::vector<Datensatz> puffer();
    // Takes the spare rows of another table (a working copy of this one).
    void pufferUebernehmen(Datentabelle &von) { m_puffer = std::move(von.m_puffer); }

    // Replaces the decoded records kept beside the table (a decode);
    // nachDatumZeit says that they are known to be in date-and-time order.
    void setDekodiert(std::vector<Datensatz> datensaetze, bool nachDatumZeit = false);
    const std::vector<Datensatz> &dekodiert() const { return *m_dekodiert; }
    bool hatDekodiertenText() const { return !m_dekodiert->empty(); }
    // The decoded text of the whole file, byte for byte as the decoder defines it.
    QByteArray dekodierterText() const;

    // Rebuilds the rows from the decoded records, in file order.
    void ladeAusDekodiert();

    void markieren(int zeile);
    int markierteAnzahl() const;
    // Removes the marked rows and leaves the rest in date-and-time order; when
    // every row is marked the table becomes empty.
    void markierteEntfernen();
    // The one-blank-row table.
    void leeren();

    // Bytes held for records: the decoded records, the rows when they are not
    // shared with those, and the spare rows.
    size_t speicherbedarf() const;

    void nachV1Sortieren();
    void nachDatumZeitSortieren();
    bool istNachDatumZeitSortiert() const;
    // The rows are known to be in date-and-time order without looking at them:
    // as decoded in order, or as sorted since.
    bool bekanntNachDatumZeit() const { return m_nachDatumZeit; }
    // How often a sort has moved rows: a caller sees whether the order changed
    // without scanning the table again.
    uint64_t umordnungen() const { return m_umordnungen; }

private:
    // The rows share the decoded records after a load until something changes
    // them, so a loaded table costs 8 bytes a record, a filtered one 16 at most.
    std::vector<Datensatz> &eigeneZeilen();
    // Keeps the storage of rows no one else shares for puffer().
    void zeilenAufheben();

    using Zeilen = std::shared_ptr<std::vector<Datensatz>>;
    Zeilen m_zeilen = std::make_shared<std::vector<Datensatz>>();
    Zeilen m_dekodiert = m_zeilen;
    std::vector<Datensatz> m_puffer;
    bool m_bidirektional = false;
    bool m_geladen = false;
    // What is known of the order, so that sorting an ordered table costs no
    // pass over it: of the rows, and of the decoded records.
    bool m_nachDatumZeit = true;
    bool m_dekodiertNachDatumZeit = true;
    uint64_t m_umordnungen = 0;
};

// The decoded text of a sequence of records: per record TAB, date, TAB, time,
// TAB, V1, TAB, V2 (empty for "-"), TAB, direction, CR LF.
QByteArray dekodierterText(const std::vector<Datensatz> &datensaetze);

// The same text handed out in pieces of about 64 KiB, for writing a file
// without holding the whole text; stops early when senke returns false.
bool dekodiertenTextSchreiben(const std::vector<Datensatz> &datensaetze,
                              const std::function<bool(const char *daten, size_t laenge)> &senke);

}  // namespace tvd
