/*
 * Counts records along a continuous time axis from the start date to the end date, unlike a
 * summary by time of day. The number of rows follows from period and interval alone and is checked
 * against the limit before any memory is reserved for it. Each record is then placed by its
 * distance in minutes from midnight of the start date. Finally the rows are labelled and the
 * spacing of ticks and labels is worked out from the number of rows and days.
 */
#include "diagramm4.h"

#include "datentabelle.h"
#include "kalender.h"
#include "runden.h"

#include <QCoreApplication>

#include <vector>

namespace tvd {

Diagramm4Texte Diagramm4Texte::anwenden(const QString &einheit)
{
    Q_UNUSED(einheit);  // no text of Diagram 4 carries the unit
    Diagramm4Texte t;
    t.kopf = QCoreApplication::translate("Startfenster", ">Datum, Uhrzeit |>  Anzahl");
    t.achseX = QCoreApplication::translate("Startfenster", "Datum, Uhrzeit");
    t.achseY = QCoreApplication::translate("Startfenster", "Anzahl der Messwerte");
    t.zuVieleZeilen = QCoreApplication::translate(
        "Startfenster",
        "Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.");
    t.zuLang = QCoreApplication::translate(
        "Startfenster", "Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.");
    return t;
}

namespace {

// Both end days count, and a partial interval at the end is dropped: seven days at 60 minutes give
// 168 rows, one day at 420 minutes gives 3. An invalid date or an end before the start gives 0.
int64_t zeilenDesZeitraums(const QDate &start, const QDate &ende, int64_t minuten)
{
    if (!start.isValid() || !ende.isValid() || minuten <= 0)
        return 0;
    const int64_t tage = ende.toJulianDay() - start.toJulianDay() + 1;
    return tage > 0 ? tage * 1440 / minuten : 0;
}

}  // namespace

int64_t diagramm4Zeilen(const Diagramm4Eingabe &eingabe)
{
    const auto minuten = intervallLesen(eingabe.intervall);
    return minuten ? zeilenDesZeitraums(eingabe.startdatum, eingabe.enddatum, *minuten) : 0;
}

// An empty text means the limit is kept. An unreadable interval also yields 0 rows and thus an
// empty text, so diagramm4Erstellen checks the interval first.
QString diagramm4ZuVieleZeilen(const Diagramm4Eingabe &eingabe)
{
    const int64_t zeilen = diagramm4Zeilen(eingabe);
    if (zeilen <= kDiagramm4HoechstensZeilen)
        return {};
    const QLocale &l = eingabe.regional.locale();
    const QString anzahl = l.toString(static_cast<qlonglong>(zeilen));
    const QString grenze = l.toString(static_cast<qlonglong>(kDiagramm4HoechstensZeilen));
    // The intervals users pick, finest first; the first that fits is named.
    for (const int m : {1, 2, 5, 10, 15, 20, 30, 60, 120, 180, 240, 360, 480, 720}) {
        // An interval as fine as the chosen one or finer gives at least as many rows, so the one
        // named here is coarser than the user's.
        if (zeilenDesZeitraums(eingabe.startdatum, eingabe.enddatum, m) <= kDiagramm4HoechstensZeilen)
            return eingabe.texte.zuVieleZeilen.arg(anzahl, grenze, intervallBeschriftung(1, m));
    }
    // Reached when even 720 minutes, two rows a day, are too many.
    return eingabe.texte.zuLang.arg(anzahl, grenze);
}

// Aims at one tick per day and at labels that thin out as the period grows. Four days at 60
// minutes have 96 rows: a tick every 24, and label spacings of 1, 2 and finally 4. Seven days take
// one step more and end at 6.
Diagramm4Achse diagramm4Achse(int64_t n, int64_t tage, int kategorienProLabelBisher)
{
    Diagramm4Achse a;
    if (tage < 1)
        return a;
    a.kategorienProTick = static_cast<int>(rundeHalbGerade(n, tage));
    if (a.kategorienProTick < 1)
        ++a.beeps;
    // Each thinning step reads back what the chart holds, which after a
    // refused value is still its earlier spacing.
    int64_t imChart = kategorienProLabelBisher;
    // A value below 1 is still stored in the result and counted as a beep, but the next step goes
    // on from the last accepted spacing.
    const auto setzen = [&](int64_t l) {
        a.kategorienProLabel = static_cast<int>(l);
        if (l < 1)
            ++a.beeps;
        else
            imChart = l;
    };
    setzen(rundeHalbGerade(n, tage * 24));
    double spanne = static_cast<double>(tage);
    for (int schritt = 0; spanne > 1.5; ++schritt) {
        // Twice, then half as much again, then twice: 1, 2, 4, 6, 12, 24.
        setzen(schritt == 2 ? rundeHalbGerade(imChart * 3, 2) : imChart * 2);
        spanne /= 2;
    }
    return a;
}

Diagramm4Ergebnis diagramm4Erstellen(const Datentabelle &tabelle, const Diagramm4Eingabe &eingabe,
                                     const Fortschritt &fortschritt)
{
    Diagramm4Ergebnis e;
    const std::vector<Datensatz> &zeilen = tabelle.zeilen();
    if (zeilen.empty())
        return e;
    const auto minuten = intervallLesen(eingabe.intervall);
    if (!minuten) {
        e.intervallUngueltig = true;
        return e;
    }
    e.zuVieleZeilen = diagramm4ZuVieleZeilen(eingabe);
    if (!e.zuVieleZeilen.isEmpty())
        return e;
    const int64_t m = *minuten;
    const bool zeitraumGueltig = eingabe.startdatum.isValid() && eingabe.enddatum.isValid();
    const int32_t start = zeitraumGueltig ? ausQDate(eingabe.startdatum) : 0;
    // Without two valid dates the period has no days. The result is then still built, but without
    // rows, and every record counts as a beep.
    const int64_t tage = zeitraumGueltig ? int64_t{ausQDate(eingabe.enddatum)} - start + 1 : 0;
    const int64_t n = tage > 0 ? tage * 1440 / m : 0;

    std::vector<int64_t> anzahl(static_cast<size_t>(n), 0);
    const int64_t startMinute = int64_t{start} * 1440;
    const int64_t gesamt = static_cast<int64_t>(zeilen.size());
    int zaehler = 0;
    for (int64_t i = 0; i < gesamt; ++i) {
        if (zaehler == 100) {
            if (fortschritt)
                fortschritt(static_cast<int>((i + 1) * 100 / (gesamt + 1)));
            zaehler = 0;
        }
        ++zaehler;
        const Datensatz &d = zeilen[static_cast<size_t>(i)];
        // With 60-minute intervals, a record at 08:30 on the second day lies 1440 + 510 = 1950
        // minutes after the start and falls into row 32.
        const int64_t ab = int64_t{d.tag} * 1440 + d.minute() - startMinute;
        // Integer division rounds towards zero, so a record 30 minutes before the start would land
        // in row 0 without the separate case.
        const int64_t k = ab < 0 ? -1 : ab / m;
        if (k < 0 || k >= n) {
            ++e.beeps;  // before the start, or after the last whole interval
            continue;
        }
        ++anzahl[static_cast<size_t>(k)];
    }

    Diagrammbeschreibung &c = e.diagramm;
    c.art = eingabe.dreiD ? Diagrammart::Linie3D : Diagrammart::Linie2D;
    c.rotation = 40;
    c.elevation = 20;
    c.reihennamen = {QString()};
    c.werte.assign(1, std::vector<std::optional<double>>(static_cast<size_t>(n)));
    e.tabelle.zeilen.reserve(static_cast<size_t>(n));
    int32_t letzterTag = start;
    for (int64_t k = 0; k < n; ++k) {
        const int64_t ab = k * m;
        const int32_t tagDerZeile = start + static_cast<int32_t>(ab / 1440);
        QString beschriftung;
        // The first row of each day shows the date in place of its time, even if it does not begin
        // at midnight: at 420 minutes, row 4 starts at 04:00 on the second day and carries the
        // date.
        if (k == 0 || tagDerZeile != letzterTag) {
            beschriftung = eingabe.regional.kurzesDatum(alsQDate(tagDerZeile));
            letzterTag = tagDerZeile;
        } else {
            char zeit[5];
            zeitSchreiben(zeit, static_cast<int>(ab % 1440));
            // The buffer has no terminating zero, so the length must be passed.
            beschriftung = QString::fromLatin1(zeit, 5);
        }
        const int64_t h = anzahl[static_cast<size_t>(k)];
        // An interval without records is a gap in the chart, while the grid shows 0.
        if (h != 0)
            c.werte[0][static_cast<size_t>(k)] = static_cast<double>(h);
        e.tabelle.zeilen.push_back({beschriftung, QString::number(h)});
        c.zeilenbeschriftungen.append(beschriftung);
    }
    e.tabelle.kopf = eingabe.texte.kopf;
    e.tabelle.spaltenbreiten = {1500, -1};
    c.linienbreiten = {eingabe.dreiD ? 20 : 30};
    c.groessen = {Messgroesse::Anzahl};
    c.xAchsentitel = eingabe.texte.achseX;
    c.yAchsentitel = eingabe.texte.achseY;
    // Without days there is no spacing to compute, and both fields of the chart keep their
    // defaults.
    if (tage >= 1) {
        const Diagramm4Achse achse = diagramm4Achse(n, tage, eingabe.kategorienProLabelBisher);
        c.kategorienProTick = achse.kategorienProTick;
        c.kategorienProLabel = achse.kategorienProLabel;
        e.beeps += achse.beeps;
    }
    e.gebaut = true;
    return e;
}

}  // namespace tvd
