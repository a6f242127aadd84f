/*
 * Works out the captions of the statistics panel from a histogram of V1 and a few sums. Statistik
 * walks the table's rows in pieces into a Zaehlung, statistikAusZaehlung turns those counts into
 * text, and the table is sorted by date and time afterwards. Vx and the speeding share have
 * functions of their own that need just the histogram, so both can be worked out again without
 * another pass over the rows. VProzentBox_Change stands apart: it reads a new x and composes the
 * titles that mention it.
 */
#include "statistik.h"

#include "datentabelle.h"
#include "regional.h"
#include "runden.h"
#include "texte.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tvd {

// nearbyint follows the current rounding mode, by default halves to even: x = 50 with n = 5 gives
// 2.5 and so rank 2. A negative x yields a negative rank, which the caller has to reject.
int64_t perzentilRang(int x, int64_t n)
{
    const double k = std::nearbyint(static_cast<double>(x) / 100.0 * static_cast<double>(n));
    const int64_t r = static_cast<int64_t>(k);
    return r == 0 ? 1 : r;
}

std::optional<int> vxAusHaeufigkeit(const std::array<int64_t, 256> &haeufigkeit, int64_t n, int x)
{
    const int64_t k = perzentilRang(x, n);
    if (k < 1 || k > n)
        return std::nullopt;
    int64_t kumuliert = 0;
    // The first speed at which the running count reaches the rank is Vx. With speeds 40, 50, 50,
    // 60, 70 and rank 2 the count is 1 at 40 and 3 at 50, so the result is 50.
    for (int v = 0; v < 256; ++v) {
        kumuliert += haeufigkeit[static_cast<size_t>(v)];
        if (kumuliert >= k)
            return v;
    }
    return std::nullopt;
}

int64_t uebertretungAusHaeufigkeit(const std::array<int64_t, 256> &haeufigkeit, int64_t n, int64_t erlaubt)
{
    // The rounding below divides by n and needs it positive.
    if (n <= 0)
        return 0;
    int64_t nue = 0;
    for (int v = 0; v < 256; ++v) {
        if (v > erlaubt)
            nue += haeufigkeit[static_cast<size_t>(v)];
    }
    return rundeHalbGerade(nue * 100, n);
}

StatistikErgebnis statistikAusZaehlung(const Zaehlung &z, int x, const QString &verlaubt, const Regional &regional)
{
    StatistikErgebnis e;
    const QString null = QStringLiteral("0");
    const int64_t n = z.n;
    if (n == 0) {
        e.anzdFzge = e.vd = e.v85 = e.vmax = e.vred = e.vuebertretung = null;
        return e;
    }
    e.anzdFzge = QString::number(n);

    int64_t erlaubt = 0;
    // An unreadable allowed speed costs a beep but not the panel: erlaubt stays 0, and the share
    // then counts every record with V1 above 0.
    if (const auto a = regional.ganzzahlLesen(verlaubt))
        erlaubt = *a;
    else
        ++e.beeps;

    // The histogram of V1 stands for the sort by V1: rank, maximum and the sum
    // of V1 are read from it.
    const std::array<int64_t, 256> haeufigkeit = z.haeufigkeit();
    int64_t s1 = 0;
    for (size_t v = 0; v < 256; ++v)
        s1 += static_cast<int64_t>(v) * haeufigkeit[v];
    const QChar sep = regional.dezimaltrennzeichen();
    e.vuebertretung = QString::number(uebertretungAusHaeufigkeit(haeufigkeit, n, erlaubt));
    // The mean drop from V1 to V2, over the records with a V2. A difference of 25 over 4 records
    // is 62.5 tenths, shown as 6.2.
    e.vred = z.nr == 0 ? null : einDezimalFormatieren(z.s1r - z.s2r, z.nr, sep);
    e.vd = einDezimalFormatieren(s1, n, sep);

    if (const auto vx = vxAusHaeufigkeit(haeufigkeit, n, x))
        e.v85 = QString::number(*vx);
    else
        ++e.beeps;
    int vmax = 255;
    while (vmax > 0 && haeufigkeit[static_cast<size_t>(vmax)] == 0)
        --vmax;
    e.vmax = QString::number(vmax);
    e.haeufigkeit = haeufigkeit;
    return e;
}

StatistikErgebnis Statistik(Datentabelle &tabelle, int x, const QString &verlaubt, const Regional &regional,
                            const GrosseTabelleFrage &frage, const Fortschritt &fortschritt)
{
    const int64_t n = tabelle.anzahl();
    // A missing frage counts as No. This way out also skips the sort, so the rows keep their
    // order.
    if (n > kFrageUeberAnzahl && (!frage || !frage())) {
        // Not counted: the figures stay blank rather than read as zeros.
        StatistikErgebnis e;
        e.gefragt = true;
        e.anzdFzge = QString::number(n);
        e.vd = e.v85 = e.vmax = e.vred = e.vuebertretung = QString();
        return e;
    }

    Zaehlung z;
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    const Datensatz *const d = zeilen.data();
    const size_t gesamt = zeilen.size();
    size_t i = 0;
    while (i < gesamt) {
        // Progress every 100 records, so that the loop over them does nothing else.
        size_t stueckende = gesamt;
        // With 250 records the calls come at i = 100 and 200 and report 40 and 80. The callback
        // must not change the rows, since d points into them.
        if (fortschritt) {
            if (i >= 100)
                fortschritt(static_cast<int>(static_cast<double>(i + 1) / static_cast<double>(n + 1) * 100.0));
            stueckende = std::min(gesamt, i + 100);
        }
        z.zaehlen(d + i, stueckende - i);
        i = stueckende;
    }
    StatistikErgebnis e = statistikAusZaehlung(z, x, verlaubt, regional);
    e.gefragt = n > kFrageUeberAnzahl;
    tabelle.nachDatumZeitSortieren();
    return e;
}

// The titles carry the text as typed, the legend the number in use: after an unreadable entry they
// differ. An x outside 1 to 99 is still returned, with the flag set.
ProzentAenderung VProzentBox_Change(const QString &text, int16_t altesX, const Regional &regional,
                                    const StartfensterTexte &texte)
{
    ProzentAenderung a;
    a.x = regional.int16Lesen(text).value_or(altesX);
    a.bereichsmeldung = a.x <= 0 || a.x >= 100;
    a.d1Titel = texte.titelVorX + text + texte.d1TitelNachX;
    a.d6Titel = texte.titelVorX + text + texte.d6TitelNachX;
    const QString xs = QString::number(a.x);
    a.legV85 = QLatin1Char('V') + xs + QLatin1String(" ... ") + xs + texte.legendeNachX;
    return a;
}

}  // namespace tvd
