/*
 * Keeps the measurement rows, puts them in order and writes them out as cell, export and decoded
 * text. A load lets the rows share the decoded records, and code that is about to change rows in
 * place first gets its own copy through eigeneZeilen, so a reload finds the decoded records
 * unchanged. m_nachDatumZeit carries what is known of the order from one step to the next; where
 * it is false the order is merely unknown, and a scan decides. Storage of replaced rows goes to
 * m_puffer, from which the next filter result can be built.
 */
#include "datentabelle.h"

#include "kalender.h"

#include <algorithm>
#include <array>

namespace tvd {

QStringList Spaltenkopf::zellen() const
{
    // Splitting comes before stripping, so each cell loses at most one leading mark: "a|>b" gives
    // "a" and "b". An empty text still gives one empty cell.
    QStringList z = text.split(QLatin1Char('|'));
    for (QString &s : z) {
        if (s.startsWith(QLatin1Char('>')) || s.startsWith(QLatin1Char('<')) || s.startsWith(QLatin1Char('^')))
            s.remove(0, 1);
    }
    return z;
}

QString Datentabelle::zelle(int zeile, int spalte) const
{
    // Rows count from 1 and columns from 0. Column 4, the direction, exists only in a
    // bidirectional table, so otherwise it reads as empty.
    if (zeile < 1 || zeile > anzahl() || spalte < 0 || spalte >= spaltenanzahl())
        return {};
    const Datensatz &d = (*m_zeilen)[static_cast<size_t>(zeile - 1)];
    char puffer[16];
    char *ende = puffer;
    switch (spalte) {
    case 0:
        if (d.markiert())
            return QStringLiteral("9");
        ende = datumSchreiben(puffer, d.tag);
        break;
    case 1:
        ende = zeitSchreiben(puffer, d.minute());
        break;
    case 2:
        ende = zahlSchreiben(puffer, d.v1);
        break;
    case 3:
        // V2 is stored as a number even for "-" records, where it means nothing; an empty cell
        // keeps it from being read as a speed.
        if (d.istMinus())
            return {};
        ende = zahlSchreiben(puffer, d.v2);
        break;
    default:
        return d.istMinus() ? QStringLiteral("-") : QStringLiteral("+");
    }
    return QString::fromLatin1(puffer, ende - puffer);
}

char *Datentabelle::exportzeileSchreiben(char *out, const Datensatz &d) const
{
    // The date is written for marked rows too, unlike in zelle, which shows "9" for them.
    out = datumSchreiben(out, d.tag);
    *out++ = '\t';
    out = zeitSchreiben(out, d.minute());
    *out++ = '\t';
    out = zahlSchreiben(out, d.v1);
    *out++ = '\t';
    if (d.hatV2())
        out = zahlSchreiben(out, d.v2);
    *out++ = '\t';
    if (m_bidirektional) {
        *out++ = d.istMinus() ? '-' : '+';
        *out++ = '\t';
    }
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

void Datentabelle::setDekodiert(std::vector<Datensatz> datensaetze, bool nachDatumZeit)
{
    // Spare rows of the previous file would only hold memory.
    m_puffer = {};
    // The rows still show the previous records until ladeAusDekodiert points them at these.
    m_dekodiert = std::make_shared<std::vector<Datensatz>>(std::move(datensaetze));
    m_dekodiertNachDatumZeit = nachDatumZeit || m_dekodiert->empty();
}

QByteArray Datentabelle::dekodierterText() const
{
    return tvd::dekodierterText(*m_dekodiert);
}

std::vector<Datensatz> &Datentabelle::eigeneZeilen()
{
    // A count above 1 means that the decoded records or a copy of the table use the same vector;
    // writing into it would change them too.
    if (m_zeilen.use_count() > 1)
        m_zeilen = std::make_shared<std::vector<Datensatz>>(*m_zeilen);
    return *m_zeilen;
}

void Datentabelle::zeilenAufheben()
{
    // Moving from a shared vector would empty the decoded records as well. The move leaves the
    // rows empty, so a caller must set m_zeilen anew straight afterwards.
    if (m_zeilen.use_count() == 1 && m_zeilen->capacity() > m_puffer.capacity()) {
        m_puffer = std::move(*m_zeilen);
        m_puffer.clear();
    }
}

std::vector<Datensatz> Datentabelle::puffer()
{
    std::vector<Datensatz> p = std::move(m_puffer);
    p.clear();
    return p;
}

void Datentabelle::ladeAusDekodiert()
{
    zeilenAufheben();
    m_zeilen = m_dekodiert;
    m_nachDatumZeit = m_dekodiertNachDatumZeit;
    m_geladen = true;
}

void Datentabelle::ersetzeZeilen(std::vector<Datensatz> zeilen, bool nachDatumZeit)
{
    zeilenAufheben();
    m_zeilen = std::make_shared<std::vector<Datensatz>>(std::move(zeilen));
    // Set before the sort, which returns at once when the flag is true; a wrong true would leave
    // the rows out of order unnoticed.
    m_nachDatumZeit = nachDatumZeit;
    m_geladen = true;
    nachDatumZeitSortieren();
}

void Datentabelle::markieren(int zeile)
{
    if (zeile >= 1 && zeile <= anzahl()) {
        eigeneZeilen()[static_cast<size_t>(zeile - 1)].zeitbits |= Datensatz::kMarke;
        // A marked row sorts after every other.
        m_nachDatumZeit = false;
    }
}

int Datentabelle::markierteAnzahl() const
{
    return static_cast<int>(std::count_if(m_zeilen->begin(), m_zeilen->end(),
                                          [](const Datensatz &d) { return d.markiert(); }));
}

void Datentabelle::markierteEntfernen()
{
    // Counting first spares a shared table the copy that eigeneZeilen would make for nothing.
    if (markierteAnzahl() > 0) {
        std::vector<Datensatz> &z = eigeneZeilen();
        z.erase(std::remove_if(z.begin(), z.end(), [](const Datensatz &d) { return d.markiert(); }), z.end());
    }
    nachDatumZeitSortieren();
}

void Datentabelle::leeren()
{
    zeilenAufheben();
    // A new vector rather than clear(), which would also wipe decoded records shared with the
    // rows; ladeAusDekodiert can still bring them back.
    m_zeilen = std::make_shared<std::vector<Datensatz>>();
    m_nachDatumZeit = true;
    m_geladen = true;
}

size_t Datentabelle::speicherbedarf() const
{
    size_t plaetze = m_dekodiert->capacity() + m_puffer.capacity();
    // Shared rows are the same vector as the decoded records and must not count twice.
    if (m_zeilen != m_dekodiert)
        plaetze += m_zeilen->capacity();
    return plaetze * sizeof(Datensatz);
}

void Datentabelle::nachV1Sortieren()
{
    // V1 is one byte: a stable counting sort is one pass to count and one to place.
    const std::vector<Datensatz> &alt = *m_zeilen;
    // The count of value v goes into slot v + 1, so after the running sum start[v] is the number
    // of rows with a smaller V1. For 50, 30, 50 that gives start[30] = 0 and start[50] = 1, and
    // the rows go to places 1, 0 and 2.
    std::array<size_t, 257> start{};
    for (const Datensatz &d : alt)
        ++start[d.v1 + 1u];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<Datensatz> sortiert(alt.size());
    for (const Datensatz &d : alt)
        sortiert[start[d.v1]++] = d;
    m_zeilen = std::make_shared<std::vector<Datensatz>>(std::move(sortiert));
    m_nachDatumZeit = false;
    ++m_umordnungen;
}

bool Datentabelle::istNachDatumZeitSortiert() const
{
    return m_nachDatumZeit || std::is_sorted(m_zeilen->begin(), m_zeilen->end(), [](const Datensatz &a, const Datensatz &b) {
        return a.zeitschluessel() < b.zeitschluessel();
    });
}

void Datentabelle::nachDatumZeitSortieren()
{
    const bool schonGeordnet = istNachDatumZeitSortiert();
    // Set even when nothing moves, so that a scan which found the rows in order is not repeated.
    m_nachDatumZeit = true;
    if (schonGeordnet)
        return;
    ++m_umordnungen;
    // Least-significant-digit radix sort on the minute since the earliest row;
    // a file spans days to months, so two 16-bit passes cover it. Marked rows
    // take the largest key and so end up at the bottom.
    std::vector<Datensatz> &zeilen = eigeneZeilen();
    // With every row marked these stay at their start values; the test kleinster <= groesster then
    // keeps the subtraction from overflowing.
    int64_t kleinster = INT64_MAX;
    int64_t groesster = INT64_MIN;
    for (const Datensatz &d : zeilen) {
        if (d.markiert())
            continue;
        const int64_t s = d.zeitschluessel();
        kleinster = std::min(kleinster, s);
        groesster = std::max(groesster, s);
    }
    // Small tables, and spans a 32-bit minute key cannot hold, sort by comparison.
    if (zeilen.size() < 65536 || (kleinster <= groesster && groesster - kleinster >= int64_t{0xFFFFFFFF})) {
        std::stable_sort(zeilen.begin(), zeilen.end(), [](const Datensatz &a, const Datensatz &b) {
            return a.zeitschluessel() < b.zeitschluessel();
        });
        return;
    }
    // Real keys stay below 0xFFFFFFFF, as wider spans were sorted above, so none can tie with a
    // marked row. With the earliest row at day 1, minute 0, a row at day 2, minute 30 gets key
    // 1470.
    const auto schluessel = [kleinster](const Datensatz &d) -> uint32_t {
        return d.markiert() ? 0xFFFFFFFFu : static_cast<uint32_t>(d.zeitschluessel() - kleinster);
    };
    std::vector<Datensatz> puffer(zeilen.size());
    std::vector<size_t> zaehler(65537);
    for (int schicht = 0; schicht < 2; ++schicht) {
        const int shift = 16 * schicht;
        std::fill(zaehler.begin(), zaehler.end(), 0);
        for (const Datensatz &d : zeilen)
            ++zaehler[((schluessel(d) >> shift) & 0xFFFFu) + 1u];
        // Tested before the running sum, while the slots still hold plain counts. Without marked
        // rows, a span under 65536 minutes (about 45 days) has 0 as its upper digit throughout and
        // needs one pass only.
        if (zaehler[1 + ((schluessel(zeilen.front()) >> shift) & 0xFFFFu)] == zeilen.size())
            continue;  // every key shares this digit
        for (size_t i = 1; i < zaehler.size(); ++i)
            zaehler[i] += zaehler[i - 1];
        // Going through the rows in their present order keeps equal digits in sequence; the second
        // pass relies on this to preserve the order made by the first.
        for (const Datensatz &d : zeilen)
            puffer[zaehler[(schluessel(d) >> shift) & 0xFFFFu]++] = d;
        zeilen.swap(puffer);
    }
}

namespace {

// Writes the line of one record; at most 29 bytes. datum caches the date text
// of the day in tag, as consecutive records mostly share a day.
inline char *textzeile(char *out, const Datensatz &d, int32_t &tag, char (&datum)[10]) noexcept
{
    // The callers start tag at INT32_MIN, so the first record fills datum before it is copied.
    if (d.tag != tag) {
        datumSchreiben(datum, d.tag);
        tag = d.tag;
    }
    *out++ = '\t';
    out = std::copy_n(datum, 10, out);
    *out++ = '\t';
    out = zeitSchreiben(out, d.minute());
    *out++ = '\t';
    out = zahlSchreiben(out, d.v1);
    *out++ = '\t';
    if (d.hatV2())
        out = zahlSchreiben(out, d.v2);
    *out++ = '\t';
    *out++ = d.istMinus() ? '-' : '+';
    *out++ = '\r';
    *out++ = '\n';
    return out;
}

constexpr size_t kZeileHoechstens = 29;

}  // namespace

QByteArray dekodierterText(const std::vector<Datensatz> &datensaetze)
{
    // Sized for the longest possible lines and left uninitialised; truncate then cuts it to the
    // bytes written.
    QByteArray text(static_cast<qsizetype>(datensaetze.size() * kZeileHoechstens), Qt::Uninitialized);
    char *out = text.data();
    int32_t tag = INT32_MIN;
    char datum[10];
    for (const Datensatz &d : datensaetze)
        out = textzeile(out, d, tag, datum);
    text.truncate(out - text.data());
    return text;
}

bool dekodiertenTextSchreiben(const std::vector<Datensatz> &datensaetze,
                              const std::function<bool(const char *daten, size_t laenge)> &senke)
{
    constexpr size_t kStueck = 65536;
    // The limit is tested only after a whole line, so a piece may pass kStueck by up to 28 bytes
    // but never splits a line.
    std::vector<char> puffer(kStueck + kZeileHoechstens);
    char *const anfang = puffer.data();
    char *out = anfang;
    int32_t tag = INT32_MIN;
    char datum[10];
    for (const Datensatz &d : datensaetze) {
        out = textzeile(out, d, tag, datum);
        if (static_cast<size_t>(out - anfang) >= kStueck) {
            if (!senke(anfang, static_cast<size_t>(out - anfang)))
                return false;
            out = anfang;
        }
    }
    // The last, shorter piece; without records senke is not called and the result is true.
    return out == anfang || senke(anfang, static_cast<size_t>(out - anfang));
}

}  // namespace tvd
