#include "entpacken.h"

#include "kalender.h"
#include "regional.h"
#include "texte.h"

#include <QTime>
#include <cmath>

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

}  // namespace

EntpackErgebnis entpacken(QByteArrayView datei, const Fortschritt &fortschritt)
{
    EntpackErgebnis e;
    const auto *b = reinterpret_cast<const uint8_t *>(datei.data());
    const qsizetype laenge = datei.size();

    // n is only used for the size test and the progress; a file of 7 bytes or
    // less holds fewer than 1.5 records.
    const double n = std::nearbyint(static_cast<double>(laenge) / 5.0);
    if (n <= 1.0)
        return e;
    if (!(b[0] >= 254 && b[2] <= 99 && b[3] <= 151 && b[4] <= 59))
        return e;
    e.gueltig = true;
    e.datensaetze.reserve(static_cast<size_t>(laenge / 5));

    int64_t basis = int64_t{kNullTag} * 1440;  // minutes since 1970-01-01
    int letztesProzent = -1;
    const qsizetype ganze = laenge - laenge % 5;
    for (qsizetype pos = 0, c = 0; pos < ganze; pos += 5, ++c) {
        if (fortschritt && c % 100 == 0) {
            const int p = static_cast<int>(std::min<double>(100.0, static_cast<double>(c) / n * 100.0));
            if (p != letztesProzent) {
                fortschritt(p);
                letztesProzent = p;
            }
        }
        const uint8_t *r = b + pos;
        if (r[0] >= 254) {
            if (r[3] <= 23 && r[4] <= 59) {
                const int tag = (r[0] == 255 ? 16 : 0) + (r[1] >> 4);
                basis = int64_t{startdatum(tag, r[1] & 0x0F, zweistelligesJahr(r[2]))} * 1440 + r[3] * 60 + r[4];
            }
            const int64_t tagnr = basis >= 0 ? basis / 1440 : -((-basis + 1439) / 1440);
            e.laeufe.push_back({static_cast<int32_t>(tagnr), static_cast<int>(basis - tagnr * 1440), 0});
            continue;
        }
        if (r[0] == 0x1A && r[1] == 0x1A && r[2] == 0x1A && r[3] == 0x1A)
            break;
        const int64_t moment = basis + r[0] * 256 + r[1];
        const int64_t tagnr = moment >= 0 ? moment / 1440 : -((-moment + 1439) / 1440);
        const int minute = static_cast<int>(moment - tagnr * 1440);
        if (r[4] == 127) {
            e.datensaetze.push_back(Datensatz::minus(static_cast<int32_t>(tagnr), minute, r[2]));
            e.bidirektional = true;
        } else {
            e.datensaetze.push_back(Datensatz::plus(static_cast<int32_t>(tagnr), minute, r[2], r[3]));
        }
        if (!e.laeufe.empty())
            ++e.laeufe.back().anzahl;
    }
    if (fortschritt && letztesProzent != 100)
        fortschritt(100);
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
