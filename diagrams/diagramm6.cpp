/*
 * Reduces a table of records to one histogram of V1 per weekday and reads mean, percentile speed,
 * maximum and count from it. Each weekday then fills one grid row and one position in each of the
 * four chart series, in the same pass, so grid and chart cannot drift apart. The texts come in
 * ready-made through the input, and diagramm6Beschriften applies the names separately, so a
 * finished diagram can be relabelled without counting again. An empty table returns before
 * anything is filled in.
 */
#include "diagramm6.h"

#include "datentabelle.h"
#include "kalender.h"
#include "runden.h"
#include "statistik.h"

#include <QCoreApplication>

#include <array>
#include <vector>

namespace tvd {

Diagramm6Texte Diagramm6Texte::anwenden(const QString &einheit)
{
    Diagramm6Texte t;
    t.kopfVorX = QCoreApplication::translate("Startfenster", "> Wochentag|>    Vd|>    V");
    t.kopfNachX = QCoreApplication::translate("Startfenster", "|>    Vmax|>  Anzahl");
    t.reiheVd = QCoreApplication::translate("Startfenster", "Vd   ");
    t.reiheVorX = QCoreApplication::translate("Startfenster", "V");
    t.reiheVmax = QCoreApplication::translate("Startfenster", "Vmax ");
    t.reiheAnzahl = QCoreApplication::translate("Startfenster", "Anzahl ");
    t.achseY = QCoreApplication::translate("Startfenster", "Geschwindigkeit (%1)").arg(einheit);
    return t;
}

// The four names stand in the order of the series in werte: mean, percentile speed, maximum,
// count. The percentage goes into the second name, so 85 gives "V85" plus padding when the prefix
// is "V". It has to be the percentage the figures were built with.
void diagramm6Beschriften(Diagrammbeschreibung &c, const Diagramm6Texte &texte, int prozent)
{
    c.reihennamen = {texte.reiheVd, texte.reiheVorX + QString::number(prozent) + QStringLiteral("    "), texte.reiheVmax,
                     texte.reiheAnzahl};
    c.yAchsentitel = texte.achseY;
    // The first heading column loses its alignment mark and padding: "> Wochentag|…" becomes
    // "Wochentag".
    c.kategorienname = texte.kopfVorX.section(QLatin1Char('|'), 0, 0).remove(QLatin1Char('>')).trimmed();
}

namespace {

// Tenths as a plain number without trailing zeros: 455 → "45,5", 450 → "45".
QString zehntelOhneNullen(int64_t zehntel, QChar trenner)
{
    if (zehntel % 10 == 0)
        return QString::number(zehntel / 10);
    return zehntelFormatieren(zehntel, trenner);
}

}  // namespace

Diagramm6Ergebnis diagramm6Erstellen(const Datentabelle &tabelle, const Diagramm6Eingabe &eingabe,
                                     const Fortschritt &fortschritt)
{
    Diagramm6Ergebnis e;
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    if (zeilen.empty())
        return e;
    if (fortschritt)
        fortschritt(0);

    // A histogram of V1 per weekday holds everything the sorted lists would:
    // count, sum, maximum and the speed at any rank.
    std::array<std::array<int64_t, 256>, 7> haeufigkeit{};
    const int64_t gesamt = static_cast<int64_t>(zeilen.size());
    int zaehler = 0;
    int32_t tag = zeilen.front().tag;
    // The weekday number starts at 1 and the histogram rows at 0. Reading the first record is
    // allowed only because the empty table has already returned.
    std::array<int64_t, 256> *woche = &haeufigkeit[static_cast<size_t>(wochentag(tag) - 1)];
    for (int64_t i = 0; i < gesamt; ++i) {
        // Progress is reported once per hundred records. With 1000 records the first report comes
        // at i = 100 and gives 101 * 100 / 1001 = 10; the divisor gesamt + 1 keeps the value below
        // 100.
        if (zaehler == 100) {
            if (fortschritt)
                fortschritt(static_cast<int>((i + 1) * 100 / (gesamt + 1)));
            zaehler = 0;
        }
        ++zaehler;
        const Datensatz &d = zeilen[static_cast<size_t>(i)];
        // Records come day by day: the weekday changes rarely.
        if (d.tag != tag) {
            tag = d.tag;
            woche = &haeufigkeit[static_cast<size_t>(wochentag(tag) - 1)];
        }
        ++(*woche)[d.v1];
    }

    const int p = eingabe.prozent;
    const QString prozent = QString::number(p);
    const QChar trenner = eingabe.regional.dezimaltrennzeichen();
    const QStringList namen = eingabe.regional.wochentage();
    Diagrammbeschreibung &c = e.diagramm;
    c.werte.assign(4, std::vector<std::optional<double>>(7));
    e.tabelle.zeilen.reserve(7);
    for (size_t w = 0; w < 7; ++w) {
        const QString name = namen.value(static_cast<int>(w));
        // A weekday without records keeps these zeros in the grid, while its chart points stay
        // empty.
        QStringList zeile{name, QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
        c.zeilenbeschriftungen.append(name);
        const std::array<int64_t, 256> &h = haeufigkeit[w];
        int64_t n = 0;
        int64_t summe = 0;
        int vmax = 0;
        // Speeds rise through the loop, so the last bin in use is the maximum. Two records at 40
        // and one at 50 give n = 3, summe = 130 and vmax = 50.
        for (int v = 0; v < 256; ++v) {
            n += h[static_cast<size_t>(v)];
            summe += h[static_cast<size_t>(v)] * v;
            if (h[static_cast<size_t>(v)] != 0)
                vmax = v;
        }
        // The guard also keeps the division by n valid. For a sum of 130 over 3 records, 1300 / 3
        // rounds to 433 tenths, shown as 43 and 3 tenths with the regional separator.
        if (n > 0) {
            // Sums of whole speeds: the mean to one decimal is exact in integers.
            const int64_t vdZehntel = rundeHalbGerade(summe * 10, n);
            zeile[1] = zehntelOhneNullen(vdZehntel, trenner);
            zeile[3] = QString::number(vmax);
            zeile[4] = QString::number(n);
            std::optional<int> vx = vxAusHaeufigkeit(h, n, p);
            if (vx)
                zeile[2] = QString::number(*vx);
            else
                ++e.beeps;  // no speed at that rank: Vx stays 0
            // A value of 0 is drawn as no bar.
            const auto punkt = [](double wert) { return wert != 0 ? std::optional<double>(wert) : std::nullopt; };
            // The chart takes the mean as a number, 433 tenths as 43.3, not the formatted cell
            // text.
            c.werte[0][w] = punkt(static_cast<double>(vdZehntel) / 10.0);
            c.werte[1][w] = punkt(vx.value_or(0));
            c.werte[2][w] = punkt(vmax);
            c.werte[3][w] = punkt(static_cast<double>(n));
        }
        e.tabelle.zeilen.push_back(std::move(zeile));
    }

    // The percentage completes the third column title: the first part ends in "V", and the second
    // begins with the next column separator.
    e.tabelle.kopf = eingabe.texte.kopfVorX + prozent + eingabe.texte.kopfNachX;
    c.art = Diagrammart::Balken2D;
    c.groessen = {Messgroesse::Vd, Messgroesse::Vx, Messgroesse::Vmax, Messgroesse::Anzahl};
    diagramm6Beschriften(c, eingabe.texte, p);
    e.gebaut = true;
    return e;
}

}  // namespace tvd
