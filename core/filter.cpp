/*
 * Narrows a table of vehicle records to those that match a set of filter controls, and puts such
 * filters and their refusals into words. The control texts are parsed and checked first, so a
 * refused value leaves the table as it was. The direction stage then removes rows from the table
 * itself, and the main stage tests what is left for period, time of day, speed and weekday. Every
 * run works on the rows the last one left, so filters add up until the table is loaded again from
 * its decoded text.
 */
#include "filter.h"

#include "datentabelle.h"
#include "kalender.h"
#include "regional.h"

#include <QCoreApplication>
#include <algorithm>
#include <QStringList>

namespace tvd {

// These values are also the yardstick of filterbeschreibung, which compares texts and names only
// what differs from them. A changed default therefore changes the descriptions too.
FilterWerte Einstellungen_Init()
{
    FilterWerte w;
    w.zeitVon = QStringLiteral("00:00");
    w.zeitBis = QStringLiteral("23:59");
    w.starttag = 1;
    w.endtag = 7;
    w.vmin = QStringLiteral("0");
    w.vmax = QStringLiteral("254");
    w.richtung = QStringLiteral("+-");
    return w;
}

// A period without a date gives an invalid QDate, which filtern refuses with Filterfehler::Datum.
FilterWerte filterwerteFuer(const Zeitraum &zeitraum)
{
    FilterWerte w = Einstellungen_Init();
    w.startdatum = zeitraum.startdatum.value_or(QDate());
    w.startzeit = zeitraum.startzeit;
    w.enddatum = zeitraum.enddatum.value_or(QDate());
    w.endzeit = zeitraum.endzeit;
    return w;
}

namespace {

// Rows count from 1, and dividing by n + 1 keeps the figure below 100 even on the last row: row
// 300 of 599 reports 50, row 600 of 600 reports 99.
void fortschrittMelden(const Fortschritt &f, size_t zeile, size_t n)
{
    if (f && zeile % 100 == 0)
        f(static_cast<int>(static_cast<double>(zeile) / static_cast<double>(n + 1) * 100.0));
}

}  // namespace

FilterErgebnis filtern(Datentabelle &tabelle, const FilterWerte &werte, const Regional &regional,
                       const Fortschritt &fortschritt)
{
    FilterErgebnis e;
    if (tabelle.istLeer())
        return e;

    // Each of these may come back empty. They are dereferenced only after the checks below have
    // passed.
    const auto startzeit = filterzeitLesen(werte.startzeit);
    const auto endzeit = filterzeitLesen(werte.endzeit);
    const auto von = filterzeitLesen(werte.zeitVon);
    const auto bis = filterzeitLesen(werte.zeitBis);
    const auto vmin = regional.int16Lesen(werte.vmin);
    const auto vmax = regional.int16Lesen(werte.vmax);
    // The first value refused is named; a speed range upside down would
    // leave no vehicle and is refused as well.
    const std::pair<bool, Filterfehler> pruefungen[] = {
        {!werte.startdatum.isValid() || !werte.enddatum.isValid(), Filterfehler::Datum},
        {!startzeit, Filterfehler::Startzeit},
        {!endzeit, Filterfehler::Endzeit},
        {!von, Filterfehler::ZeitVon},
        {!bis, Filterfehler::ZeitBis},
        {werte.starttag < 1 || werte.starttag > 7 || werte.endtag < 1 || werte.endtag > 7, Filterfehler::Wochentag},
        {!vmin, Filterfehler::Vmin},
        {!vmax, Filterfehler::Vmax},
        {vmin && vmax && *vmin > *vmax, Filterfehler::VminUeberVmax}};
    // The order of the entries decides which error is reported when several values are wrong. All
    // conditions are evaluated before this loop starts, hence the test of vmin and vmax before
    // they are compared.
    for (const auto &[falsch, fehler] : pruefungen) {
        if (falsch) {
            e.ungueltig = true;
            e.fehler = fehler;
            return e;
        }
    }

    // Direction stage.
    if (tabelle.istBidirektional() && werte.richtung != QLatin1String("+-")) {
        // A text that is neither "+" nor "-" leaves both false, and every row is then marked.
        const bool plusBleibt = werte.richtung == QLatin1String("+");
        const bool minusBleibt = werte.richtung == QLatin1String("-");
        const int n = tabelle.anzahl();
        // markieren takes row numbers from 1, while zeilen() is indexed from 0.
        for (int z = 1; z <= n; ++z) {
            fortschrittMelden(fortschritt, static_cast<size_t>(z), static_cast<size_t>(n));
            const bool minus = tabelle.zeilen()[static_cast<size_t>(z - 1)].istMinus();
            if (minus ? !minusBleibt : !plusBleibt)
                tabelle.markieren(z);
        }
        if (tabelle.markierteAnzahl() == n)
            tabelle.leeren();
        else
            tabelle.markierteEntfernen();
    }
    if (tabelle.istLeer())
        return e;

    // Main stage. Times compare in seconds of the day: the controls may carry
    // seconds, the records are whole minutes.
    const int32_t startTag = ausQDate(werte.startdatum);
    const int32_t endTag = ausQDate(werte.enddatum);
    // A window that runs past midnight turns the test from "and" to "or". From 22:00 to 06:00 is
    // 79200 to 21600 seconds: 23:30 (84600) passes the first half, 02:00 (7200) the second, 12:00
    // (43200) neither. Equal times are no wrap and keep just that minute.
    const bool zeitUmbruch = *von > *bis;
    // Weekdays wrap the same way: 6 to 1 keeps Saturday, Sunday and Monday.
    const bool tagUmbruch = werte.endtag < werte.starttag;
    const int vonS = *von, bisS = *bis, startS = *startzeit, endS = *endzeit;
    const int vMin = *vmin, vMax = *vmax;
    const int tagVon = werte.starttag, tagBis = werte.endtag;

    // The kept rows are gathered into a new vector rather than marked and
    // dropped: the same rows in the same order, without copying the table first.
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    const size_t n = zeilen.size();
    // Dropping rows does not disturb the order of the others, so what was known about it before
    // the stage still holds for the result and is handed on with it.
    const bool nachDatumZeit = tabelle.bekanntNachDatumZeit();
    // Rows are appended without clearing, so this relies on puffer() handing over an empty vector.
    // With room for n rows, push_back never has to reallocate.
    std::vector<Datensatz> rest = tabelle.puffer();
    rest.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        fortschrittMelden(fortschritt, i + 1, n);
        const Datensatz &d = zeilen[i];
        // An end time of 17:00:30 (61230) keeps the records of 17:00 (61200) and drops those of
        // 17:01 (61260).
        const int s = d.minute() * 60;
        // The start time counts only on the first day and the end time only on the last; days in
        // between pass whole. The daily window is a separate test on each day.
        bool behalten = (d.tag > startTag || (d.tag == startTag && s >= startS))
                        && (d.tag < endTag || (d.tag == endTag && s <= endS));
        behalten = behalten && (zeitUmbruch ? (s >= vonS || s <= bisS) : (s >= vonS && s <= bisS));
        behalten = behalten && d.v1 >= vMin && d.v1 <= vMax;
        // The weekday is worked out only for rows that passed the cheaper comparisons. It is that
        // of the record's own date, so 02:00 on a Saturday counts as Saturday even in a window
        // that began on Friday evening.
        if (behalten) {
            const int w = wochentag(d.tag);
            behalten = tagUmbruch ? (w >= tagVon || w <= tagBis) : (w >= tagVon && w <= tagBis);
        }
        if (behalten)
            rest.push_back(d);
    }
    if (rest.empty())
        tabelle.leeren();
    else
        tabelle.ersetzeZeilen(std::move(rest), nachDatumZeit);
    return e;
}

std::optional<int> filterzeitLesen(const QString &text)
{
    const QString s = text.trimmed();
    // The test for an empty text matters: all_of is true for no characters and toInt would give 0,
    // so a blank field would pass as midnight. "7" gives 25200, "24" nothing.
    if (!s.isEmpty() && s.size() <= 2 && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); })) {
        const int stunde = s.toInt();
        return stunde <= 23 ? std::optional<int>(stunde * 3600) : std::nullopt;
    }
    return uhrzeitLesen(s);
}

QString filterfehlerText(Filterfehler fehler, const FilterWerte &w)
{
    // The name is translated through a variable, which the translation tools cannot see;
    // QT_TRANSLATE_NOOP at each call marks the literal for them.
    const auto feld = [](const char *name) { return QCoreApplication::translate("Startfenster", name); };
    // Both values go into one arg call, so a "%1" or "%2" typed by the user is shown as it is and
    // not replaced.
    const auto zeit = [&feld](const char *name, const QString &text) {
        return QCoreApplication::translate("Startfenster", "%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.")
            .arg(feld(name), text);
    };
    const auto zahl = [&feld](const char *name, const QString &text) {
        return QCoreApplication::translate("Startfenster", "%1 „%2“ ist keine ganze Zahl.").arg(feld(name), text);
    };
    switch (fehler) {
    case Filterfehler::Keiner:
        return {};
    case Filterfehler::Startzeit:
        return zeit(QT_TRANSLATE_NOOP("Startfenster", "Startzeit"), w.startzeit);
    case Filterfehler::Endzeit:
        return zeit(QT_TRANSLATE_NOOP("Startfenster", "Endzeit"), w.endzeit);
    case Filterfehler::ZeitVon:
        return zeit(QT_TRANSLATE_NOOP("Startfenster", "Uhrzeit von"), w.zeitVon);
    case Filterfehler::ZeitBis:
        return zeit(QT_TRANSLATE_NOOP("Startfenster", "Uhrzeit bis"), w.zeitBis);
    case Filterfehler::Vmin:
        return zahl(QT_TRANSLATE_NOOP("Startfenster", "Geschwindigkeit von"), w.vmin);
    case Filterfehler::Vmax:
        return zahl(QT_TRANSLATE_NOOP("Startfenster", "Geschwindigkeit bis"), w.vmax);
    case Filterfehler::VminUeberVmax:
        return QCoreApplication::translate(
                   "Startfenster", "Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.")
            .arg(w.vmin, w.vmax);
    case Filterfehler::Datum:
        return QCoreApplication::translate("Startfenster", "Der Zeitraum hat kein gültiges Datum.");
    case Filterfehler::Wochentag:
        return QCoreApplication::translate("Startfenster", "Der Wochentag ist ungültig.");
    }
    return {};
}


QStringList filterbeschreibungen(const std::vector<FilterWerte> &filter, const Regional &regional)
{
    QStringList beschreibungen;
    for (const FilterWerte &f : filter)
        beschreibungen << filterbeschreibung(f, regional);
    return beschreibungen;
}

QString filterbeschreibung(const FilterWerte &f, const Regional &regional)
{
    const FilterWerte standard = Einstellungen_Init();
    const auto bis = [](const char *text, const QString &von, const QString &bis) {
        return QCoreApplication::translate("Startfenster", text).arg(von, bis);
    };
    QStringList teile;
    // The period has no default to compare with, so it is always named.
    teile << bis(QT_TRANSLATE_NOOP("Startfenster", "Zeitraum %1 bis %2"),
                 regional.kurzesDatum(f.startdatum) + QLatin1Char(' ') + f.startzeit,
                 regional.kurzesDatum(f.enddatum) + QLatin1Char(' ') + f.endzeit);
    // One changed end is enough to name the whole pair, here and for weekdays and speeds: a lower
    // speed of 30 alone reads "V1 30 bis 254".
    if (f.zeitVon != standard.zeitVon || f.zeitBis != standard.zeitBis)
        teile << bis(QT_TRANSLATE_NOOP("Startfenster", "Uhrzeit %1 bis %2"), f.zeitVon, f.zeitBis);
    if (f.starttag != standard.starttag || f.endtag != standard.endtag) {
        const QStringList tage = regional.wochentage();
        // Position 1 is index 0 of the list; a position outside it is shown as a number.
        const auto tag = [&tage](int t) { return t >= 1 && t <= tage.size() ? tage[t - 1] : QString::number(t); };
        teile << bis(QT_TRANSLATE_NOOP("Startfenster", "%1 bis %2"), tag(f.starttag), tag(f.endtag));
    }
    if (f.vmin != standard.vmin || f.vmax != standard.vmax)
        teile << bis(QT_TRANSLATE_NOOP("Startfenster", "V1 %1 bis %2"), f.vmin, f.vmax);
    if (f.richtung != standard.richtung)
        teile << QCoreApplication::translate("Startfenster", "Richtung %1").arg(f.richtung);
    return teile.join(QStringLiteral("; "));
}


QString filterbeschreibung(const std::vector<FilterWerte> &filter, const Regional &regional)
{
    if (filter.empty())
        return QCoreApplication::translate("Startfenster", "Alle Datensätze der Datei, ohne Filter");
    const QStringList beschreibungen = filterbeschreibungen(filter, regional);
    // Each filter ran on what the one before it left.
    return QCoreApplication::translate("Startfenster", "Gefiltert: %1")
        .arg(beschreibungen.join(QCoreApplication::translate("Startfenster", ", danach ")));
}

// The period is taken after the load, so it comes from the full set of records and not from the
// filtered rows.
std::optional<Zeitraum> Neu_laden(Datentabelle &tabelle)
{
    if (!tabelle.hatDekodiertenText())
        return std::nullopt;
    tabelle.ladeAusDekodiert();
    return zeitraumDerTabelle(tabelle);
}

}  // namespace tvd
