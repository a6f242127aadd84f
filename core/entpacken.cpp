#include "entpacken.h"

#include "kalender.h"
#include "regional.h"
#include "texte.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tvd {

namespace {

// The date of a start record: the month is brought into 1..12 first (13 is
// January of the next year, 0 December of the year before), then the day is
// counted from the 1st of that month, so day 0 is the last day of the month before.
int32_t startdatum(int tag, int monat, int jahr)
{
    jahr += (monat - 1 >= 0 ? (monat - 1) / 12 : (monat - 12) / 12);
    monat = ((monat - 1) % 12 + 12) % 12 + 1;
    return tagesnummer(jahr, monat, 1) + (tag - 1);
}

int zweistelligesJahr(int byte)
{
    // 0..29 are 2000..2029, 30..99 are 1930..1999; larger values are taken as
    // the year itself, as the date arithmetic does with them.
    if (byte <= 29)
        return 2000 + byte;
    if (byte <= 99)
        return 1900 + byte;
    return byte;
}

// A file shorter than 1.5 records, or whose first record is no start record,
// is no data file.
bool gueltigerAnfang(const uint8_t *b, qsizetype laenge)
{
    if (std::nearbyint(static_cast<double>(laenge) / 5.0) <= 1.0)
        return false;
    return b[0] >= 254 && b[2] <= 99 && b[3] <= 151 && b[4] <= 59;
}

// The 0x1A padding of a cut file's last bytes makes no cut.
bool nurFuellbytes(const uint8_t *b, int anzahl)
{
    return std::all_of(b, b + anzahl, [](uint8_t x) { return x == 0x1A; });
}

// Decodes the records of a valid file piece by piece, in file order.
class Dekodierer
{
public:
    explicit Dekodierer(EntpackErgebnis &e) : m_e(e) { basisTeilen(m_basis, m_basistag, m_basisminute); }

    // Decodes the whole records in [r, ende) and hands each to ziel with its
    // number; false once the end mark was met, after which nothing more is
    // read. Record k is handed before the bytes of record k + 1 are read, so
    // ziel may write it to memory below r, as long as it goes nowhere beyond
    // where its bytes begin.
    template <class Ziel>
    bool weiter(const uint8_t *r, const uint8_t *const ende, Ziel &&ziel)
    {
        // In locals, which a write of ziel cannot touch.
        int64_t basis = m_basis;
        int32_t basistag = m_basistag;
        uint32_t basisminute = m_basisminute;
        int64_t untergrenze = m_untergrenze;
        unsigned merkmale = m_merkmale;
        size_t anzahl = m_anzahl;
        bool offen = true;
        for (; r < ende; r += 5) {
            if (r[0] >= 254) [[unlikely]] {
                const int64_t alteBasis = basis;
                if (r[3] <= 23 && r[4] <= 59) {
                    const int tag = (r[0] == 255 ? 16 : 0) + (r[1] >> 4);
                    basis = int64_t{startdatum(tag, r[1] & 0x0F, zweistelligesJahr(r[2]))} * 1440 + r[3] * 60 + r[4];
                    basisTeilen(basis, basistag, basisminute);
                }
                untergrenze += alteBasis - basis;
                laufBeenden(anzahl);
                m_e.laeufe.push_back({basistag, static_cast<int>(basisminute), 0});
                continue;
            }
            if (r[0] == 0x1A && r[1] == 0x1A && r[2] == 0x1A && r[3] == 0x1A) [[unlikely]] {
                // The end mark: what follows it is none of the records.
                offen = false;
                break;
            }
            const uint32_t versatz = static_cast<uint32_t>(r[0]) * 256 + r[1];
            const uint32_t imTag = basisminute + versatz;
            const uint32_t tage = imTag / 1440;
            // Without branches on the direction: in a file of both directions
            // it changes from one vehicle to the next.
            const unsigned istMinus = r[4] == 127;
            Datensatz d;
            d.tag = basistag + static_cast<int32_t>(tage);
            d.zeitbits = static_cast<uint16_t>((imTag - tage * 1440) | (istMinus << 15));
            d.v1 = r[2];
            d.v2 = static_cast<uint8_t>(r[3] & (istMinus - 1u));
            ziel(d, anzahl);
            ++anzahl;
            merkmale |= static_cast<unsigned>(static_cast<int64_t>(versatz) < untergrenze) | (istMinus << 1);
            untergrenze = versatz;
        }
        m_basis = basis;
        m_basistag = basistag;
        m_basisminute = basisminute;
        m_untergrenze = untergrenze;
        m_merkmale = merkmale;
        m_anzahl = anzahl;
        return offen;
    }

    // Ends the file, whose last rest bytes (0 … 4) made no whole record;
    // returns how many records were handed.
    size_t abschliessen(int rest)
    {
        // The first record of a valid file starts a run, so every record belongs to one.
        laufBeenden(m_anzahl);
        m_e.bidirektional = (m_merkmale & 2) != 0;
        m_e.nachDatumZeit = (m_merkmale & 1) == 0;
        m_e.restBytes = rest;
        return m_anzahl;
    }

private:
    // The base of the run split into its day and minute of the day (0..1439):
    // a record's day and minute then need only an unsigned division of a small number.
    static void basisTeilen(int64_t basis, int32_t &tag, uint32_t &minute)
    {
        const int64_t t = basis >= 0 ? basis / 1440 : -((-basis + 1439) / 1440);
        tag = static_cast<int32_t>(t);
        minute = static_cast<uint32_t>(basis - t * 1440);
    }
    void laufBeenden(size_t anzahl)
    {
        if (!m_e.laeufe.empty())
            m_e.laeufe.back().anzahl = static_cast<int>(anzahl - m_laufanfang);
        m_laufanfang = anzahl;
    }

    EntpackErgebnis &m_e;
    // The base of the run in minutes since 1970-01-01.
    int64_t m_basis = int64_t{kNullTag} * 1440;
    int32_t m_basistag = 0;
    uint32_t m_basisminute = 0;
    // The order: a record is out of order when its offset from the base lies
    // below untergrenze, the previous record's key less the base.
    int64_t m_untergrenze = INT64_MIN / 2;
    // Bit 0: a record out of order; bit 1: a "-" record.
    unsigned m_merkmale = 0;
    size_t m_anzahl = 0;
    size_t m_laufanfang = 0;
};

// Decodes the records of a valid file held whole in memory, hands each to ziel
// (as Dekodierer::weiter does) and returns how many it handed.
template <class Ziel>
size_t dekodieren(const uint8_t *b, qsizetype laenge, Ziel &&ziel, EntpackErgebnis &e, const Fortschritt &fortschritt)
{
    // Looked at before anything is written: the tail may share memory with what ziel writes.
    int rest = static_cast<int>(laenge % 5);
    if (nurFuellbytes(b + laenge - rest, rest))
        rest = 0;
    // n is only used for the progress.
    const double n = std::nearbyint(static_cast<double>(laenge) / 5.0);
    Dekodierer d(e);
    int letztesProzent = -1;
    const uint8_t *r = b;
    const uint8_t *const dateiende = b + (laenge - laenge % 5);
    bool offen = true;
    while (offen && r < dateiende) {
        // Progress every 100 records, so that the loop over them does nothing else.
        const uint8_t *stueckende = dateiende;
        if (fortschritt) {
            const qsizetype c = (r - b) / 5;
            const int p = static_cast<int>(std::min<double>(100.0, static_cast<double>(c) / n * 100.0));
            if (p != letztesProzent) {
                fortschritt(p);
                letztesProzent = p;
            }
            stueckende = dateiende - r > 500 ? r + 500 : dateiende;
        }
        offen = d.weiter(r, stueckende, ziel);
        r = stueckende;
    }
    if (fortschritt && letztesProzent != 100)
        fortschritt(100);
    return d.abschliessen(offen ? rest : 0);
}

// Writes the records to out, record k to out[k].
struct Schreiben {
    Datensatz *out;
    void operator()(const Datensatz &d, size_t k) const noexcept { out[k] = d; }
};

}  // namespace

EntpackErgebnis entpacken(QByteArrayView datei, const Fortschritt &fortschritt)
{
    EntpackErgebnis e;
    const auto *b = reinterpret_cast<const uint8_t *>(datei.data());
    if (!gueltigerAnfang(b, datei.size()))
        return e;
    e.gueltig = true;
    e.datensaetze.resize(static_cast<size_t>(datei.size() / 5));
    e.datensaetze.resize(dekodieren(b, datei.size(), Schreiben{e.datensaetze.data()}, e, fortschritt));
    return e;
}

EntpackErgebnis entpackenGelesen(qsizetype laenge, const Leser &lesen, const Fortschritt &fortschritt)
{
    EntpackErgebnis e;
    // The bytes go to the end of room for laenge / 5 + 2 records: with
    // laenge = 5q + r they begin at 3q + 16 - r, so the bytes of record k lie
    // at or above 8k + 8, where the decoded record k ends.
    std::vector<Datensatz> platz(static_cast<size_t>(laenge / 5 + 2));
    char *const speicher = reinterpret_cast<char *>(platz.data());
    const qsizetype versatz = static_cast<qsizetype>(platz.size() * sizeof(Datensatz)) - laenge;
    const qsizetype gelesen = lesen(speicher + versatz, laenge);
    if (gelesen < 0 || gelesen > laenge)
        return e;
    const auto *b = reinterpret_cast<const uint8_t *>(speicher + versatz);
    if (!gueltigerAnfang(b, gelesen))
        return e;
    e.gueltig = true;
    platz.resize(dekodieren(b, gelesen, Schreiben{platz.data()}, e, fortschritt));
    e.datensaetze = std::move(platz);
    return e;
}

EntpackErgebnis entpackenZaehlen(qsizetype laenge, const Leser &lesen, Zaehlung &z)
{
    EntpackErgebnis e;
    // A piece of whole records, small enough to stay in the processor's cache.
    constexpr qsizetype kStueck = 5 * 16384;
    std::vector<uint8_t> puffer(static_cast<size_t>(kStueck));
    Dekodierer d(e);
    const auto zaehlen = [&z](const Datensatz &s, size_t k) { z.zaehlen(s, k & 3); };
    qsizetype gelesen = 0;
    qsizetype vorrat = 0;  // bytes at the front of puffer that made no whole record yet
    bool offen = true;
    for (bool erstes = true;; erstes = false) {
        const qsizetype wunsch = std::min(kStueck - vorrat, laenge - gelesen);
        const qsizetype n = wunsch > 0 ? lesen(reinterpret_cast<char *>(puffer.data()) + vorrat, wunsch) : 0;
        if (n < 0 || n > wunsch)
            return {};
        gelesen += n;
        vorrat += n;
        // The reader gives less than it was asked for only at the end of the file.
        const bool amEnde = n < wunsch || gelesen == laenge;
        if (erstes && !gueltigerAnfang(puffer.data(), vorrat))
            return {};
        const qsizetype ganze = vorrat - vorrat % 5;
        offen = d.weiter(puffer.data(), puffer.data() + ganze, zaehlen);
        std::copy(puffer.begin() + ganze, puffer.begin() + vorrat, puffer.begin());
        vorrat -= ganze;
        if (!offen || amEnde)
            break;
    }
    e.gueltig = true;
    int rest = static_cast<int>(vorrat);
    if (!offen || nurFuellbytes(puffer.data(), rest))
        rest = 0;
    d.abschliessen(rest);
    return e;
}

QString laufliste(const std::vector<Messlauf> &laeufe, const Regional &regional)
{
    QString text;
    for (const Messlauf &l : laeufe) {
        char zeit[5];
        zeitSchreiben(zeit, l.minute);
        text += regional.kurzesDatum(alsQDate(l.tag));
        text += QLatin1String("  ");
        text += QLatin1String(zeit, 5);
        text += QLatin1Char('\t');
        text += QString::number(l.anzahl);
        text += QLatin1String("\r\n");
    }
    return text;
}

QString dateiinformation(const std::vector<Messlauf> &laeufe, const Regional &regional,
                         const StartfensterTexte &texte)
{
    return texte.infoErsteZeile + QLatin1String("\r\n") + texte.infoSpaltenkoepfe + QLatin1Char('\t')
           + texte.infoAnzahlKopf + QLatin1String("\r\n") + laufliste(laeufe, regional);
}

}  // namespace tvd
