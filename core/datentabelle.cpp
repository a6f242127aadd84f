#include "datentabelle.h"

#include "kalender.h"

#include <algorithm>
#include <array>

namespace tvd {

QStringList Spaltenkopf::zellen() const
{
    QStringList z = text.split(QLatin1Char('|'));
    for (QString &s : z) {
        if (s.startsWith(QLatin1Char('>')) || s.startsWith(QLatin1Char('<')) || s.startsWith(QLatin1Char('^')))
            s.remove(0, 1);
    }
    return z;
}

QString Datentabelle::zelle(int zeile, int spalte) const
{
    if (zeile < 1 || zeile > anzahl() || spalte < 0 || spalte >= spaltenanzahl())
        return {};
    const Datensatz &d = m_zeilen[static_cast<size_t>(zeile - 1)];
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

void Datentabelle::setzeDekodiert(std::vector<Datensatz> datensaetze)
{
    m_dekodiert = std::make_shared<const std::vector<Datensatz>>(std::move(datensaetze));
}

QByteArray Datentabelle::dekodierterText() const
{
    return tvd::dekodierterText(*m_dekodiert);
}

void Datentabelle::ladeAusDekodiert()
{
    m_zeilen = *m_dekodiert;
    m_geladen = true;
}

void Datentabelle::markieren(int zeile)
{
    if (zeile >= 1 && zeile <= anzahl())
        m_zeilen[static_cast<size_t>(zeile - 1)].zeitbits |= Datensatz::kMarke;
}

int Datentabelle::markierteAnzahl() const
{
    return static_cast<int>(std::count_if(m_zeilen.begin(), m_zeilen.end(),
                                          [](const Datensatz &d) { return d.markiert(); }));
}

void Datentabelle::markierteEntfernen()
{
    const auto rest = std::remove_if(m_zeilen.begin(), m_zeilen.end(), [](const Datensatz &d) { return d.markiert(); });
    m_zeilen.erase(rest, m_zeilen.end());
    nachDatumZeitSortieren();
}

void Datentabelle::leeren()
{
    m_zeilen.clear();
    m_zeilen.shrink_to_fit();
    m_geladen = true;
}

void Datentabelle::nachV1Sortieren()
{
    // V1 is one byte: a stable counting sort is one pass to count and one to place.
    std::array<size_t, 257> start{};
    for (const Datensatz &d : m_zeilen)
        ++start[d.v1 + 1u];
    for (size_t i = 1; i < start.size(); ++i)
        start[i] += start[i - 1];
    std::vector<Datensatz> sortiert(m_zeilen.size());
    for (const Datensatz &d : m_zeilen)
        sortiert[start[d.v1]++] = d;
    m_zeilen.swap(sortiert);
}

bool Datentabelle::istNachDatumZeitSortiert() const
{
    return std::is_sorted(m_zeilen.begin(), m_zeilen.end(), [](const Datensatz &a, const Datensatz &b) {
        return a.zeitschluessel() < b.zeitschluessel();
    });
}

void Datentabelle::nachDatumZeitSortieren()
{
    if (istNachDatumZeitSortiert())
        return;
    // Least-significant-digit radix sort on the minute since the earliest row;
    // a file spans days to months, so two 16-bit passes cover it. Marked rows
    // take the largest key and so end up at the bottom.
    int64_t kleinster = INT64_MAX;
    int64_t groesster = INT64_MIN;
    for (const Datensatz &d : m_zeilen) {
        if (d.markiert())
            continue;
        const int64_t s = d.zeitschluessel();
        kleinster = std::min(kleinster, s);
        groesster = std::max(groesster, s);
    }
    if (kleinster <= groesster && groesster - kleinster >= int64_t{0xFFFFFFFF}) {
        std::stable_sort(m_zeilen.begin(), m_zeilen.end(), [](const Datensatz &a, const Datensatz &b) {
            return a.zeitschluessel() < b.zeitschluessel();
        });
        return;
    }
    const auto schluessel = [kleinster](const Datensatz &d) -> uint32_t {
        return d.markiert() ? 0xFFFFFFFFu : static_cast<uint32_t>(d.zeitschluessel() - kleinster);
    };
    std::vector<Datensatz> puffer(m_zeilen.size());
    std::vector<size_t> zaehler(65537);
    for (int schicht = 0; schicht < 2; ++schicht) {
        const int shift = 16 * schicht;
        std::fill(zaehler.begin(), zaehler.end(), 0);
        for (const Datensatz &d : m_zeilen)
            ++zaehler[((schluessel(d) >> shift) & 0xFFFFu) + 1u];
        if (zaehler[1 + ((schluessel(m_zeilen.front()) >> shift) & 0xFFFFu)] == m_zeilen.size())
            continue;  // every key shares this digit
        for (size_t i = 1; i < zaehler.size(); ++i)
            zaehler[i] += zaehler[i - 1];
        for (const Datensatz &d : m_zeilen)
            puffer[zaehler[(schluessel(d) >> shift) & 0xFFFFu]++] = d;
        m_zeilen.swap(puffer);
    }
}

QByteArray dekodierterText(const std::vector<Datensatz> &datensaetze)
{
    // At most 1+10+1+5+1+3+1+3+1+1+2 = 29 bytes a line.
    QByteArray text(static_cast<qsizetype>(datensaetze.size()) * 29, Qt::Uninitialized);
    char *out = text.data();
    int32_t letzterTag = INT32_MIN;
    char datum[10];
    for (const Datensatz &d : datensaetze) {
        if (d.tag != letzterTag) {
            datumSchreiben(datum, d.tag);
            letzterTag = d.tag;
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
    }
    text.truncate(out - text.data());
    return text;
}

}  // namespace tvd
