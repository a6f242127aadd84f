/*
 * Reads a ChartControl without changing it and puts its content into words. chartZusammenfassung
 * gathers whole sentences in a fixed order (the series, the categories, the range of each value
 * axis, then the extremes of each series) and joins them with spaces at the end. Its headings come
 * from reihentitel and kategorientitel and its numbers from chartWert, so a table that uses the
 * same three functions matches the spoken text.
 */
#include "chart_zusammenfassung.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>

namespace tvd {

namespace {

// The switch has no default, so a compiler that checks enum switches can point here when
// Messgroesse grows. Until a new value is listed it counts as no speed and gets no unit.
bool istGeschwindigkeit(Messgroesse g)
{
    switch (g) {
    case Messgroesse::Vd:
    case Messgroesse::Vx:
    case Messgroesse::Vmax:
    case Messgroesse::V2:
    case Messgroesse::Erlaubt:
    case Messgroesse::SeiteA:
    case Messgroesse::SeiteB: return true;
    case Messgroesse::Anzahl:
    case Messgroesse::Unbestimmt: break;
    }
    return false;
}

// A hidden title comes back empty, just like a blank one, so callers need a single isEmpty() test
// before they fall back.
QString achsentitelText(const ChartControl &chart, Achse achse)
{
    const Achsentitel t = chart.achsentitel(achse);
    return t.sichtbar ? t.text.simplified() : QString();
}

}  // namespace

QString chartWert(const ChartControl &chart, double wert)
{
    // Rounding happens on tenths: 3.25 gives 32.5, which goes to the even 32 and is written as 3.2
    // with the locale's decimal sign.
    const double zehntel = std::nearbyint(wert * 10);
    // Tested after rounding, so 49.96 becomes 500 tenths and is written as 50, not 50.0. The
    // integer cast also turns a negative zero, as from -0.04, into a plain 0.
    if (std::fmod(zehntel, 10) == 0)
        return chart.locale().toString(static_cast<qlonglong>(zehntel / 10));
    return chart.locale().toString(zehntel / 10, 'f', 1);
}

QString kategorientitel(const ChartControl &chart)
{
    const QString eigener = chart.kategorienname().simplified();
    if (!eigener.isEmpty())
        return eigener;
    const QString x = achsentitelText(chart, Achse::X);
    return x.isEmpty() ? QCoreApplication::translate("tvd::ChartZusammenfassung", "Kategorie") : x;
}

QString reihentitel(const ChartControl &chart, int spalte, const QString &einheit)
{
    const QString name = chart.spaltenbeschriftung(spalte).simplified();
    if (name.isEmpty()) {
        // A nameless series borrows the title of the axis it is drawn against, without adding a
        // unit. If that is empty or hidden too, it is numbered from 1, so column 0 is "Reihe 1".
        const QString achse = achsentitelText(chart, chart.aufSekundaerachse(spalte) ? Achse::Y2 : Achse::Y);
        return achse.isEmpty() ? QCoreApplication::translate("tvd::ChartZusammenfassung", "Reihe %1").arg(spalte + 1) : achse;
    }
    // The unit is added once at most: "V85" with "km/h" becomes "V85 (km/h)", while a name that
    // already contains "km/h" stays as it is.
    if (istGeschwindigkeit(chart.groesse(spalte)) && !einheit.isEmpty() && !name.contains(einheit))
        return QStringLiteral("%1 (%2)").arg(name, einheit);
    return name;
}

QString chartZusammenfassung(const ChartControl &chart, const QString &einheit)
{
    // The sentences below read the labels of row 0 and of the last row, so an empty grid has to
    // leave here.
    if (chart.spalten() == 0 || chart.zeilen() == 0)
        return QCoreApplication::translate("tvd::ChartZusammenfassung", "Keine Daten.");
    QStringList saetze;

    QStringList reihen;
    for (int s = 0; s < chart.spalten(); ++s)
        reihen << reihentitel(chart, s, einheit);
    saetze << QCoreApplication::translate("tvd::ChartZusammenfassung", "Datenreihen: %1.").arg(reihen.join(QStringLiteral("; ")));

    // The count is the number of rows in the grid, rows without any value included.
    saetze << QCoreApplication::translate("tvd::ChartZusammenfassung", "%1: %2 bis %3, %4 Werte.")
                  .arg(kategorientitel(chart), chart.zeilenbeschriftung(0).simplified(),
                       chart.zeilenbeschriftung(chart.zeilen() - 1).simplified())
                  .arg(chart.zeilen());

    // The value axes as the values span them, each with its title.
    for (const bool zweite : {false, true}) {
        // The bounds start crossed over, so lo > hi after the loops means that no value was found
        // for this axis. It then gets no sentence, which keeps the second axis out of charts that
        // don't use it.
        double lo = INFINITY, hi = -INFINITY;
        for (int s = 0; s < chart.spalten(); ++s) {
            if (chart.aufSekundaerachse(s) != zweite)
                continue;
            for (int z = 0; z < chart.zeilen(); ++z)
                if (const auto v = chart.punkt(z, s)) {
                    lo = std::min(lo, *v);
                    hi = std::max(hi, *v);
                }
        }
        if (lo > hi)
            continue;
        QString titel = achsentitelText(chart, zweite ? Achse::Y2 : Achse::Y);
        if (titel.isEmpty())
            titel = QCoreApplication::translate("tvd::ChartZusammenfassung", "Werte");
        saetze << (zweite ? QCoreApplication::translate("tvd::ChartZusammenfassung", "Zweite Y-Achse (%1): %2 bis %3.") : QCoreApplication::translate("tvd::ChartZusammenfassung", "Y-Achse (%1): %2 bis %3."))
                      .arg(titel, chartWert(chart, lo), chartWert(chart, hi));
    }

    for (int s = 0; s < chart.spalten(); ++s) {
        // Row numbers are kept instead of values, because the sentence also needs the row's label.
        // The first filled cell sets both, so testing hoch later covers tief as well. For 30, 50,
        // 50, 20 hoch is row 1 and tief is row 3.
        std::optional<int> hoch, tief;
        for (int z = 0; z < chart.zeilen(); ++z) {
            const auto v = chart.punkt(z, s);
            if (!v)
                continue;
            // The first of equal values: where the series first gets there.
            if (!hoch || *v > *chart.punkt(*hoch, s))
                hoch = z;
            if (!tief || *v < *chart.punkt(*tief, s))
                tief = z;
        }
        // The bare name is used here, since the unit follows each value in this sentence. A
        // nameless series takes the fallback of reihentitel.
        const QString name = chart.spaltenbeschriftung(s).simplified().isEmpty() ? reihentitel(chart, s, einheit)
                                                                                : chart.spaltenbeschriftung(s).simplified();
        if (!hoch) {
            saetze << QCoreApplication::translate("tvd::ChartZusammenfassung", "%1: keine Werte.").arg(name);
            continue;
        }
        // A pattern for one value: with "km/h" it is "%1 km/h", which turns 52 into "52 km/h".
        // Counts and other quantities get the number alone.
        const QString mitEinheit = istGeschwindigkeit(chart.groesse(s)) && !einheit.isEmpty()
                                       ? QStringLiteral("%1 ") + einheit
                                       : QStringLiteral("%1");
        saetze << QCoreApplication::translate("tvd::ChartZusammenfassung", "%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.")
                      .arg(name, mitEinheit.arg(chartWert(chart, *chart.punkt(*hoch, s))),
                           chart.zeilenbeschriftung(*hoch).simplified(),
                           mitEinheit.arg(chartWert(chart, *chart.punkt(*tief, s))),
                           chart.zeilenbeschriftung(*tief).simplified());
    }
    return saetze.join(QLatin1Char(' '));
}

}  // namespace tvd
