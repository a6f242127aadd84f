/*
 * Draws a ranked table of deployments and a bar chart of their V85 onto a paint device, or into a
 * PDF file. jahresuebersichtZeichnen turns the data into finished cell texts, lets aufbauen
 * measure the whole layout without drawing, and then draws page by page from those measures.
 * Measuring and drawing must therefore use the same fonts and widths. The font last set on the
 * Blatt is shared state that text heights and widths depend on, so each step sets its font before
 * it measures or writes. Lengths are in millimetres until the chart is drawn.
 */
#include "jahresuebersicht.h"

#include "blatt.h"
#include "chart_control.h"
#include "diagramm_beschreibung.h"
#include "diagramm_uebertragen.h"
#include "kalender.h"
#include "runden.h"
#include "sicher_schreiben.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <array>
#include <cmath>
#include <set>

namespace tvd {

namespace {

// The site report's grey, as its text and rule colours (blatt.h).
const QColor kGrau(0x66, 0x66, 0x66);
const QColor kBand(0xf4, 0xf4, 0xf4);

// Left and right margin in mm; a sheet 297 mm wide leaves 267 mm for the content.
constexpr double kRand = 15;
// The size the table starts with. aufbauen may reduce it twice, by a factor of at least 0.8 each
// time, so it stays at or above 5.44 points.
constexpr double kTabellenpunkte = 8.5;
// Below this height a chart under the table would be too flat to read.
constexpr double kChartMindesthoehe = 80;
// Chart units per millimetre: its axis text comes out at about 8 points.
constexpr double kChartEinheitenJeMm = 2.5;

// The wording of one drawing. Texts with %1 are patterns, filled in where they are used.
struct Texte {
    QString titel, zeitraum, alle, alleVonBis, ab, bis, messstellen, einsaetze, ordnung;
    QString rang, messstelle, ort, zeitraumSpalte, modus, anzahl, erlaubt, v85, v85UeberErlaubt, ueberA, ueberA10,
        netto;
    QString modusAn, modusVerdeckt;
    QString keiner, notiz;
    QString chartTitel, reiheErlaubt, achseTempo, achseKategorie;
    QString seite, fuss;

    // Looked up anew for each drawing instead of being kept in static constants, so the texts
    // follow the language set at that moment.
    static Texte anwenden()
    {
        Texte t;
        t.titel = QCoreApplication::translate("tvd::Jahresuebersicht", "Jahresübersicht");
        t.zeitraum = QCoreApplication::translate("tvd::Jahresuebersicht", "Zeitraum: %1");
        t.alle = QCoreApplication::translate("tvd::Jahresuebersicht", "alle Einsätze");
        t.alleVonBis = QCoreApplication::translate("tvd::Jahresuebersicht", "alle Einsätze (%1)");
        t.ab = QCoreApplication::translate("tvd::Jahresuebersicht", "ab %1");
        t.bis = QCoreApplication::translate("tvd::Jahresuebersicht", "bis %1");
        t.messstellen = QCoreApplication::translate("tvd::Jahresuebersicht", "Messstellen: %1");
        t.einsaetze = QCoreApplication::translate("tvd::Jahresuebersicht", "Einsätze: %1");
        t.ordnung = QCoreApplication::translate("tvd::Jahresuebersicht", "geordnet nach V85 − erlaubt, größte zuerst");
        t.rang = QCoreApplication::translate("tvd::Jahresuebersicht", "Rang");
        t.messstelle = QCoreApplication::translate("tvd::Jahresuebersicht", "Messstelle");
        t.ort = QCoreApplication::translate("tvd::Jahresuebersicht", "Ort");
        t.zeitraumSpalte = QCoreApplication::translate("tvd::Jahresuebersicht", "Zeitraum");
        t.modus = QCoreApplication::translate("tvd::Jahresuebersicht", "Modus");
        t.anzahl = QCoreApplication::translate("tvd::Jahresuebersicht", "N");
        t.erlaubt = QCoreApplication::translate("tvd::Jahresuebersicht", "Erlaubt");
        t.v85 = QCoreApplication::translate("tvd::Jahresuebersicht", "V85");
        t.v85UeberErlaubt = QCoreApplication::translate("tvd::Jahresuebersicht", "V85 − erlaubt");
        t.ueberA = QCoreApplication::translate("tvd::Jahresuebersicht", "Über erlaubt");
        t.ueberA10 = QCoreApplication::translate("tvd::Jahresuebersicht", "Über erlaubt + 10");
        t.netto = QCoreApplication::translate("tvd::Jahresuebersicht", "Nettowirkung");
        t.modusAn = QCoreApplication::translate("tvd::Jahresuebersicht", "Anzeige an");
        t.modusVerdeckt = QCoreApplication::translate("tvd::Jahresuebersicht", "verdeckt");
        t.keiner = QCoreApplication::translate("tvd::Jahresuebersicht", "In diesem Zeitraum liegt kein Einsatz.");
        t.notiz = QCoreApplication::translate(
            "tvd::Jahresuebersicht",
            "Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen "
            "Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.");
        t.chartTitel = QCoreApplication::translate("tvd::Jahresuebersicht", "V85 und erlaubte Geschwindigkeit je Einsatz");
        t.reiheErlaubt = QCoreApplication::translate("tvd::Jahresuebersicht", "erlaubte Geschwindigkeit");
        t.achseTempo = QCoreApplication::translate("tvd::Jahresuebersicht", "Geschwindigkeit (%1)");
        t.achseKategorie = QCoreApplication::translate("tvd::Jahresuebersicht", "Rang und Messstelle");
        t.seite = QCoreApplication::translate("tvd::Jahresuebersicht", "Seite %1 von %2");
        t.fuss = QCoreApplication::translate("tvd::Jahresuebersicht", "TVD Auswertung %1 · gedruckt am %2");
        return t;
    }
};

// Rounds towards the earlier day for negative minutes as well: -1 and -1440 give day -1, -1441
// gives day -2. Plain division would put -1 on day 0.
QDate tagVon(int64_t minuten)
{
    const int64_t tag = minuten >= 0 ? minuten / 1440 : -((-minuten + 1439) / 1440);
    return alsQDate(static_cast<int32_t>(tag));
}

// A figure the library keeps as a double, to one decimal with halves to
// even: the figures are hundredths or tenths at heart, so they are taken back
// to whole hundredths first.
QString zehntel(const std::optional<double> &wert, QChar trenner, bool plus = false)
{
    // A missing or non-finite figure gives an empty cell, which the note under the table explains.
    if (!wert || !std::isfinite(*wert))
        return {};
    // A tie such as 52.15 has no exact double; as 5215 hundredths it is a true half again and can
    // be rounded to even. The plus sign is decided after rounding, so 0.04 does not come out as
    // "+0,0".
    const int64_t z = rundeHalbGerade(static_cast<int64_t>(std::nearbyint(*wert * 100)), 10);
    return (plus && z > 0 ? QStringLiteral("+") : QString()) + zehntelFormatieren(z, trenner);
}

// The order of the columns on paper and the index into each row array. The heading list in
// tabelleBauen is filled by position and must follow the same order; kSpalten stays last because
// it serves as the count.
enum Spalte { Rang, Name, Ort, Zeitraum, Modus, Anzahl, Erlaubt, V85, Differenz, UeberA, UeberA10, Netto, kSpalten };

// Finished texts only, so that aufbauen measures exactly the strings that tabelleZeichnen draws.
struct Tabelle {
    std::array<QString, kSpalten> kopf, einheit;
    std::vector<std::array<QString, kSpalten>> zeilen;
};

// Columns of words run from the left; figures end at the right so that their digits stand below
// each other.
bool rechtsbuendig(int spalte)
{
    return spalte != Name && spalte != Ort && spalte != Zeitraum && spalte != Modus;
}

QString vonBis(const Regional &r, const QDate &von, const QDate &bis)
{
    if (von == bis)
        return r.kurzesDatum(von);
    return QStringLiteral("%1 – %2").arg(r.kurzesDatum(von), r.kurzesDatum(bis));
}

// Takes the rows in the order given and numbers them from 1; nothing is sorted here. The page head
// announces an order by V85 − erlaubt, so u.zeilen has to arrive in that order.
Tabelle tabelleBauen(const Jahresuebersicht &u, const Texte &t)
{
    Tabelle tab;
    tab.kopf = {t.rang, t.messstelle, t.ort, t.zeitraumSpalte, t.modus, t.anzahl, t.erlaubt, t.v85,
                t.v85UeberErlaubt, t.ueberA, t.ueberA10, t.netto};
    // A heading that wraps keeps "V85 − A" and "A + 10" together.
    for (QString &k : tab.kopf)
        k.replace(QStringLiteral(" − "), QStringLiteral("\u00a0−\u00a0")).replace(QStringLiteral(" + "), QStringLiteral("\u00a0+\u00a0"));
    const QString prozent = QStringLiteral("%");
    // Columns without an entry here keep an empty unit, and tabelleZeichnen then leaves their unit
    // line blank.
    for (int s : {Erlaubt, V85, Differenz, Netto})
        tab.einheit[s] = u.einheit;
    tab.einheit[UeberA] = tab.einheit[UeberA10] = prozent;
    const QChar trenner = u.regional.dezimaltrennzeichen();
    int rang = 0;
    for (const Uebersichtszeile &z : u.zeilen) {
        const Einsatz &e = z.einsatz;
        const Einsatzkennwerte &k = e.kennwerte;
        std::array<QString, kSpalten> c;
        c[Rang] = QString::number(++rang);
        c[Name] = z.messstelle.name.simplified();
        c[Ort] = z.messstelle.ort.simplified();
        // The period needs both ends; with one of them missing the cell stays empty.
        if (e.erster && e.letzter)
            c[Zeitraum] = vonBis(u.regional, tagVon(*e.erster), tagVon(*e.letzter));
        c[Modus] = e.modus == Einsatzmodus::Verdeckt ? t.modusVerdeckt : t.modusAn;
        c[Anzahl] = QString::number(e.anzahl);
        if (z.messstelle.erlaubt)
            c[Erlaubt] = QString::number(*z.messstelle.erlaubt);
        c[V85] = zehntel(k.v85, trenner);
        c[Differenz] = zehntel(z.v85UeberErlaubt, trenner, true);
        c[UeberA] = zehntel(k.ueberA, trenner);
        c[UeberA10] = zehntel(k.ueberA10, trenner);
        c[Netto] = zehntel(k.netto, trenner);
        tab.zeilen.push_back(std::move(c));
    }
    return tab;
}

// The period as asked; an open end is the first or last deployment's day.
QString zeitraumText(const Jahresuebersicht &u, const Texte &t)
{
    // The two ends are searched for separately, because the rows need not be in order of date and
    // either end may be missing in a row.
    std::optional<QDate> erster, letzter;
    for (const Uebersichtszeile &z : u.zeilen) {
        if (z.einsatz.erster && (!erster || tagVon(*z.einsatz.erster) < *erster))
            erster = tagVon(*z.einsatz.erster);
        if (z.einsatz.letzter && (!letzter || tagVon(*z.einsatz.letzter) > *letzter))
            letzter = tagVon(*z.einsatz.letzter);
    }
    const Regional &r = u.regional;
    // Where one end is open, max and min keep the range from running backwards: asked from 1 March
    // with the latest deployment on 20 February, the text is just 1 March. Without any date to
    // close the range it reads "ab" or "bis".
    QString text;
    if (!u.von.isValid() && !u.bis.isValid())
        text = erster && letzter ? t.alleVonBis.arg(vonBis(r, *erster, *letzter)) : t.alle;
    else if (u.von.isValid() && u.bis.isValid())
        text = vonBis(r, u.von, u.bis);
    else if (u.von.isValid())
        text = letzter ? vonBis(r, u.von, std::max(u.von, *letzter)) : t.ab.arg(r.kurzesDatum(u.von));
    else
        text = erster ? vonBis(r, std::min(u.bis, *erster), u.bis) : t.bis.arg(r.kurzesDatum(u.bis));
    return t.zeitraum.arg(text);
}

// Counts different sites, since one site can have several deployments. A site with id 0 is told
// apart by name and place; the line break between them keeps "AB" + "C" from matching "A" + "BC",
// and keeps such a key from matching a number.
int messstellenZahl(const Jahresuebersicht &u)
{
    std::set<QString> stellen;
    for (const Uebersichtszeile &z : u.zeilen)
        stellen.insert(z.messstelle.id != 0 ? QString::number(z.messstelle.id)
                                            : z.messstelle.name + QLatin1Char('\n') + z.messstelle.ort);
    return static_cast<int>(stellen.size());
}

// Where everything goes, worked out before the first page is drawn so that
// every footer can say how many pages there are.
struct Aufbau {
    // The size the table is finally set in, after any reduction to fit the sheet.
    double punkte = kTabellenpunkte;
    // As aufbauen hands them over, the widths include the gap kLuft; a cell's text has the width
    // less kLuft, with half the gap on either side.
    std::array<double, kSpalten> breiten{};
    double tabellenbreite = 0;
    double kopfOben = 0, kopfHoehe = 0;  // the heading row of the table
    double zeilenhoehe = 0;
    double notizHoehe = 0;
    double unten = 0;  // the last line the content may reach
    // The defaults from here on describe an overview without rows: no table page, no page for the
    // chart, one page in all. aufbauen returns them as they are in that case.
    size_t zeilenJeSeite = 1;
    size_t tabellenseiten = 0;
    bool chartEigeneSeite = false;
    int seiten = 1;
};

constexpr double kLuft = 2.2;  // between two columns, mm

// The top of each page: title, period and what it covers; returns where the content starts.
double seitenkopf(Blatt &b, const Jahresuebersicht &u, const Texte &t, bool zeichnen)
{
    // With zeichnen false this only measures. Both ways run through the same fonts and wrapping,
    // so the height aufbauen plans with is the height the drawn head takes. The title is cut to
    // one line and can't change that height; the line of facts below it may wrap.
    const double innen = b.breiteMm() - 2 * kRand;
    double y = 10;
    b.schrift(16, true);
    if (zeichnen)
        b.text(kRand, y, b.passend(u.titel.trimmed().isEmpty() ? t.titel : u.titel, innen));
    y += b.zeile();
    b.schrift(9);
    QStringList teile{zeitraumText(u, t), t.messstellen.arg(messstellenZahl(u)), t.einsaetze.arg(u.zeilen.size())};
    // The order is named only where there are rows to be ordered.
    if (!u.zeilen.empty())
        teile << t.ordnung;
    const QString umfang = teile.join(QStringLiteral(" · "));
    const double hoehe = b.umbruchHoehe(umfang, innen);
    if (zeichnen)
        b.umbruch(kRand, y, innen, hoehe + 1, umfang, Qt::AlignLeft | Qt::AlignTop, kGrau);
    return y + hoehe + 4;
}

// The height of the rule above the footer. On a sheet 210 mm high it lies at 197.5 mm, and
// aufbauen ends the content 3 mm above it.
double fussOben(const Blatt &b)
{
    return b.hoeheMm() - 12.5;
}

void fusszeile(Blatt &b, const Texte &t, const Jahresuebersicht &u, int seite, int seiten)
{
    const double y = fussOben(b) + 1.5;
    b.linie(kRand, fussOben(b), b.breiteMm() - kRand, fussOben(b));
    b.schrift(7);
    const QString nummer = t.seite.arg(seite).arg(seiten);
    b.text(kRand, y, nummer, kGrau);
    // Without a valid date of creation the footer carries the current day.
    const QDate tag = u.erstellt.isValid() ? u.erstellt : QDate::currentDate();
    const QString quelle = t.fuss.arg(u.version, u.regional.kurzesDatum(tag));
    // The source line gets what the page number leaves over, less a gap of 10 mm. It is cut in the
    // middle, so the program's name at the start and the date at the end are the last to go.
    const double platz = b.breiteMm() - 2 * kRand - b.breite(nummer) - 10;
    b.textRechts(b.breiteMm() - kRand, y, b.passend(quelle, platz, Qt::ElideMiddle), kGrau);
}

// Plans the pages without drawing. The order matters: the column widths decide how headings wrap,
// the heading height decides how many rows fit, and the rows decide where the chart goes.
Aufbau aufbauen(Blatt &b, const Jahresuebersicht &u, const Texte &t, const Tabelle &tab)
{
    Aufbau a;
    const double innen = b.breiteMm() - 2 * kRand;
    a.kopfOben = seitenkopf(b, u, t, false);
    a.unten = fussOben(b) - 3;
    if (tab.zeilen.empty())
        return a;

    // The columns are as wide as their texts. A table too wide for the sheet
    // first lets its headings wrap, then cuts the names of sites and places,
    // and beyond that is set smaller.
    const auto laengstesWort = [&b](const QString &text) {
        // Splits at ordinary spaces only. The no-break spaces that tabelleBauen put in hold
        // "erlaubt + 10" together as one word, so a column never gets narrower than that.
        double w = 0;
        for (const QString &wort : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            w = std::max(w, b.breite(wort));
        return w;
    };
    // Each round measures afresh at the current size, and the third is taken as it is.
    for (int versuch = 0; versuch < 3; ++versuch) {
        // Three widths per column: the widest cell or unit, the heading on one line, and the
        // heading's longest word, which is as far as wrapping can narrow it.
        std::array<double, kSpalten> zellen{}, kopf{}, wort{};
        b.schrift(a.punkte);
        for (const auto &z : tab.zeilen)
            for (int s = 0; s < kSpalten; ++s)
                zellen[s] = std::max(zellen[s], b.breite(z[s]));
        // Units are drawn 1.5 points smaller than the cells, so they are measured that way too.
        b.schrift(a.punkte - 1.5);
        for (int s = 0; s < kSpalten; ++s)
            zellen[s] = std::max(zellen[s], b.breite(tab.einheit[s]));
        b.schrift(a.punkte, true);
        for (int s = 0; s < kSpalten; ++s) {
            kopf[s] = b.breite(tab.kopf[s]);
            wort[s] = laengstesWort(tab.kopf[s]);
        }
        // Twelve gaps of 2.2 mm take 26.4 mm, which leaves 240.6 mm of a 267 mm line for the
        // texts.
        const auto summe = [](const std::array<double, kSpalten> &w) {
            double x = 0;
            for (double v : w)
                x += v + kLuft;
            return x;
        };
        for (int s = 0; s < kSpalten; ++s)
            a.breiten[s] = std::max(zellen[s], kopf[s]);
        // The heading that saves most wraps first, one at a time, so that
        // only as many wrap as the sheet needs.
        while (summe(a.breiten) > innen) {
            // A heading of 24 mm over cells of 12 mm with a longest word of 15 mm saves 9 mm. Once
            // wrapped, a column has nothing more to save, so each is chosen at most once and the
            // loop ends.
            int beste = -1;
            double ersparnis = 0;
            for (int s = 0; s < kSpalten; ++s) {
                const double e = a.breiten[s] - std::max(zellen[s], wort[s]);
                if (e > ersparnis) {
                    ersparnis = e;
                    beste = s;
                }
            }
            // No heading can save anything more, although the table is still too wide.
            if (beste < 0)
                break;
            a.breiten[beste] = std::max(zellen[beste], wort[beste]);
        }
        double zuViel = summe(a.breiten) - innen;
        if (zuViel > 0) {
            // Names and places are not cut below 22 mm or below the longest word of their heading.
            const double mindestens = 22;
            double spielraum = 0;
            for (int s : {Name, Ort})
                spielraum += std::max(0.0, a.breiten[s] - std::max(mindestens, wort[s]));
            // Both columns give up the same share of what they can spare. With 10 mm too much and
            // 30 and 10 mm to spare the share is 0.25, so they lose 7.5 and 2.5 mm. At a share of
            // 1 the rest is left to the smaller type; with nothing to spare the division is
            // skipped.
            const double anteil = spielraum > 0 ? std::min(1.0, zuViel / spielraum) : 0;
            for (int s : {Name, Ort})
                a.breiten[s] -= anteil * std::max(0.0, a.breiten[s] - std::max(mindestens, wort[s]));
            zuViel = summe(a.breiten) - innen;
        }
        if (zuViel <= 0 || versuch == 2)
            break;
        // With 30 mm too much on 267 mm the factor is 267 / 297, about 0.9. The gaps between the
        // columns don't shrink with the type, so the next round has to measure again.
        a.punkte *= std::max(0.8, innen / (innen + zuViel));
    }
    // Room left over goes to every column alike, up to the sheet's width.
    double summe = 0;
    // Adds the gap to each width in place while summing; from here on breiten include kLuft.
    for (double &w : a.breiten)
        summe += (w += kLuft);
    // All widths grow by one factor: a sum of 240 mm on a 267 mm line makes a column of 20 mm
    // 22.25 mm wide.
    if (summe < innen)
        for (double &w : a.breiten)
            w *= innen / summe;
    a.tabellenbreite = 0;
    for (double w : a.breiten)
        a.tabellenbreite += w;

    b.schrift(a.punkte, true);
    // The tallest heading at its final width sets the height for all, which is why this waits
    // until the widths are settled.
    double titel = 0;
    for (int s = 0; s < kSpalten; ++s)
        titel = std::max(titel, b.umbruchHoehe(tab.kopf[s], a.breiten[s] - kLuft));
    b.schrift(a.punkte - 1.5);
    a.kopfHoehe = titel + b.zeile() + 1.2;
    b.schrift(a.punkte);
    a.zeilenhoehe = b.zeile() * 1.35;
    b.schrift(7);
    a.notizHoehe = b.umbruchHoehe(t.notiz, innen) + 2;

    // The note stands under the table on each of its pages, so its height is taken off every time.
    const double platz = a.unten - a.notizHoehe - a.kopfOben - a.kopfHoehe;
    // At least one row per page, so that the division below has no zero divisor where less than a
    // row fits.
    a.zeilenJeSeite = std::max<size_t>(1, static_cast<size_t>(std::floor(platz / a.zeilenhoehe)));
    // Rounded up: 45 rows at 20 a page make 64 / 20 = 3 pages, the last of them with 5 rows.
    a.tabellenseiten = (tab.zeilen.size() + a.zeilenJeSeite - 1) / a.zeilenJeSeite;
    // The chart goes under the last rows where it has room enough.
    const size_t letzte = tab.zeilen.size() - (a.tabellenseiten - 1) * a.zeilenJeSeite;
    const double frei = a.unten - (a.kopfOben + a.kopfHoehe + static_cast<double>(letzte) * a.zeilenhoehe + a.notizHoehe + 4);
    a.chartEigeneSeite = frei < kChartMindesthoehe;
    // Has to match the number of pages jahresuebersichtZeichnen starts, since each footer prints
    // it as the total.
    a.seiten = static_cast<int>(a.tabellenseiten) + (a.chartEigeneSeite ? 1 : 0);
    return a;
}

// The table's rows von … bis on one page; returns where the table ends.
double tabelleZeichnen(Blatt &b, const Aufbau &a, const Tabelle &tab, const Texte &t, size_t von, size_t bis)
{
    // Starts at the planned height, which is also where the drawn page head ends.
    double y = a.kopfOben;
    b.schrift(a.punkte - 1.5);
    // Taken while the small font is set; the loop below switches fonts for each column.
    const double einheitZeile = b.zeile();
    double x = kRand;
    for (int s = 0; s < kSpalten; ++s) {
        const double w = a.breiten[s] - kLuft;
        // Headings sit at the bottom of their row, so one of a single line stands right above its
        // unit, beside others that wrap.
        const int ausrichtung = (rechtsbuendig(s) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignBottom;
        b.schrift(a.punkte, true);
        b.umbruch(x + kLuft / 2, y, w, a.kopfHoehe - einheitZeile - 1.2, tab.kopf[s], ausrichtung, kBlattText);
        b.schrift(a.punkte - 1.5);
        if (!tab.einheit[s].isEmpty()) {
            if (rechtsbuendig(s))
                b.textRechts(x + kLuft / 2 + w, y + a.kopfHoehe - einheitZeile - 0.8, tab.einheit[s], kGrau);
            else
                b.text(x + kLuft / 2, y + a.kopfHoehe - einheitZeile - 0.8, tab.einheit[s], kGrau);
        }
        x += a.breiten[s];
    }
    y += a.kopfHoehe;
    b.linie(kRand, y, kRand + a.tabellenbreite, y, kGrau, 0.3);

    b.schrift(a.punkte);
    // Half of the extra row height goes above the text, which centres it in its band.
    const double versatz = (a.zeilenhoehe - b.zeile()) / 2;
    // The bands are counted from the first row of the page, so each page begins with a plain row.
    for (size_t i = von; i < bis; ++i) {
        // Every other row on a light band, so a long row is followed by eye.
        if ((i - von) % 2 == 1)
            b.flaeche(kRand, y, a.tabellenbreite, a.zeilenhoehe, kBand);
        x = kRand;
        for (int s = 0; s < kSpalten; ++s) {
            const double w = a.breiten[s] - kLuft;
            // A cell exactly as wide as its column is not cut for a rounding error.
            const QString &zelle = tab.zeilen[i][s];
            const QString text = b.breite(zelle) <= w + 0.05 ? zelle : b.passend(zelle, w);
            if (rechtsbuendig(s))
                b.textRechts(x + kLuft / 2 + w, y + versatz, text);
            else
                b.text(x + kLuft / 2, y + versatz, text);
            x += a.breiten[s];
        }
        y += a.zeilenhoehe;
    }
    b.linie(kRand, y, kRand + a.tabellenbreite, y);
    b.schrift(7);
    b.umbruch(kRand, y + 1.5, b.breiteMm() - 2 * kRand, a.notizHoehe, t.notiz, Qt::AlignLeft | Qt::AlignTop, kGrau);
    // The end includes the note, so a chart that follows on the same page starts below it.
    return y + a.notizHoehe;
}

// Every deployment's V85 beside its allowed speed, in the table's order.
void chartZeichnen(Blatt &b, const Jahresuebersicht &u, const Texte &t, double oben, double unten)
{
    const double innen = b.breiteMm() - 2 * kRand;
    b.schrift(11, true);
    b.text(kRand, oben, t.chartTitel);
    // The chart gets the space from below its title down to unten.
    oben += b.zeile() + 1.5;

    Diagrammbeschreibung d;
    d.art = Diagrammart::Balken2D;
    d.reihennamen = {t.reiheErlaubt, t.v85};
    d.groessen = {Messgroesse::Erlaubt, Messgroesse::Vx};
    d.werte.resize(2);
    d.linienbreiten = {30, 30};
    d.xAchsentitel = t.achseKategorie;
    d.yAchsentitel = t.achseTempo.arg(u.einheit);
    // Each row adds one label and one value to both series, even where a value is missing. That
    // keeps bar and label on the same index; an empty optional becomes an empty point.
    for (const Uebersichtszeile &z : u.zeilen) {
        d.zeilenbeschriftungen << z.messstelle.name.simplified();
        d.werte[0].push_back(z.messstelle.erlaubt ? std::optional<double>(static_cast<double>(*z.messstelle.erlaubt))
                                                  : std::nullopt);
        d.werte[1].push_back(z.einsatz.kennwerte.v85);
    }
    ChartControl chart;
    chart.setLocale(u.regional.locale());
    diagrammUebertragen(chart, d);
    // diagrammUebertragen leaves the axis titles alone, so they are set here from the description.
    chart.setAchsentitel(Achse::X, d.xAchsentitel, 11, true);
    chart.setAchsentitel(Achse::Y, d.yAchsentitel, 11, true);

    // Drawn in chart units and scaled up, so its text is about the table's size.
    const QRectF ziel = b.rechteck(kRand, oben, innen, unten - oben);
    // Device units per chart unit. At 2.5 chart units per mm, a width of 267 mm is 667.5 units for
    // the chart to lay itself out in.
    const double skala = b.proMm() / kChartEinheitenJeMm;
    const QRectF logisch(0, 0, ziel.width() / skala, ziel.height() / skala);

    // Each label is the rank and as much of the site's name as its category
    // has room for; where even a little of the name does not fit, the rank
    // alone, which the table resolves. The chart thins labels that still touch.
    const QRectF plot = chart.plotflaeche(logisch);
    // Gives a font size for measuring the labels. A chart 667.5 units wide and 200 high has the
    // ratios 0.70 and 0.33; the lower limit of 0.6 applies, and the font is 7 pixels.
    const double einheit = std::max(0.6, std::min(logisch.width() / 960.0, logisch.height() / 600.0));
    QFont f;
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(12 * einheit))));
    const QFontMetricsF fm(f);
    // The room of one category less a margin: a plot 600 units wide with 10 rows and einheit 0.6
    // leaves 60 − 4.8 − 2 = 53.2 units for each label.
    const double platz = plot.width() / std::max<double>(1, static_cast<double>(u.zeilen.size())) - 8 * einheit - 2;
    for (int i = 0; i < d.zeilenbeschriftungen.size(); ++i) {
        const QString rang = QString::number(i + 1);
        const QString name = d.zeilenbeschriftungen[i];
        const QString voll = name.isEmpty() ? rang : rang + QLatin1Char(' ') + name;
        QString label = fm.elidedText(voll, Qt::ElideRight, platz);
        // For rank 7 a label cut to "7 A…" has 4 characters, fewer than 1 + 4, and becomes "7"; "7
        // Ab…" has 5 and stays.
        if (label != voll && label.size() < rang.size() + 4)
            label = rang;
        // Replaces the full name that diagrammUebertragen had set for this row.
        chart.setZeilenbeschriftung(i, label);
    }

    // The shift and scale apply to the chart alone; without the restore the footer drawn after it
    // would be scaled as well.
    QPainter &p = b.painter();
    p.save();
    p.translate(ziel.topLeft());
    p.scale(skala, skala);
    chart.zeichnen(p, logisch);
    p.restore();
}

}  // namespace

// False when the painter can't start, a further page can't be opened or the painter can't finish.
// The caller can't tell these cases apart, and some pages may already be drawn.
bool jahresuebersichtZeichnen(QPaintDevice &geraet, const Jahresuebersicht &u)
{
    QPainter p;
    if (!p.begin(&geraet))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Texte t = Texte::anwenden();
    const Tabelle tab = tabelleBauen(u, t);
    Blatt b(p, geraet);
    // Planned before the first stroke, because the first footer already needs the total.
    const Aufbau a = aufbauen(b, u, t, tab);
    // A device without pages (an image) gets the first page only.
    auto *seiten = dynamic_cast<QPagedPaintDevice *>(&geraet);
    // The number of the current page, counted up by neueSeite and printed in the footer.
    int seite = 0;
    const auto neueSeite = [&]() {
        // Opening the painter already provides the first page, so the first call just counts; a
        // newPage() here would leave a blank sheet in front. On a device without pages the second
        // call fails and the drawing returns false, with its first page done.
        if (seite++ == 0)
            return true;
        return seiten && seiten->newPage();
    };

    // Without rows the overview is one page with the head and a sentence in place of table and
    // chart.
    if (tab.zeilen.empty()) {
        neueSeite();
        const double y = seitenkopf(b, u, t, true);
        b.schrift(11);
        b.umbruch(kRand, y + 4, b.breiteMm() - 2 * kRand, 40, t.keiner, Qt::AlignLeft | Qt::AlignTop);
        fusszeile(b, t, u, 1, 1);
        return p.end();
    }
    double ende = 0;
    for (size_t s = 0; s < a.tabellenseiten; ++s) {
        if (!neueSeite()) {
            p.end();
            return false;
        }
        seitenkopf(b, u, t, true);
        const size_t von = s * a.zeilenJeSeite;
        ende = tabelleZeichnen(b, a, tab, t, von, std::min(tab.zeilen.size(), von + a.zeilenJeSeite));
        // The last table page gets its footer here only if the chart has a page of its own;
        // otherwise the chart still follows on it, and the footer after the chart serves both.
        if (s + 1 < a.tabellenseiten || a.chartEigeneSeite)
            fusszeile(b, t, u, seite, a.seiten);
    }
    if (a.chartEigeneSeite) {
        if (!neueSeite()) {
            p.end();
            return false;
        }
        // The call that draws the page head also returns the height where the chart may begin.
        chartZeichnen(b, u, t, seitenkopf(b, u, t, true), a.unten);
    } else {
        // ende is the value from the last table page, below its note.
        chartZeichnen(b, u, t, ende + 3, a.unten);
    }
    // By now seite has reached a.seiten, so the last footer shows the same number twice.
    fusszeile(b, t, u, seite, a.seiten);
    return p.end();
}

bool jahresuebersichtPdf(const QString &pfad, const Jahresuebersicht &u, QString &fehler)
{
    // Drawn into memory first: a page that fails to draw leaves the old file
    // as it was, and the file is then written in one go.
    QByteArray bytes;
    {
        // The inner block ends the writer and then the buffer, in reverse order of declaration,
        // before bytes is written to the file.
        QBuffer puffer(&bytes);
        puffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&puffer);
        // At 1200 dots per inch a millimetre is about 47 device units, fine enough for thin rules
        // and small type.
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("TVD Auswertung"));
        pdf.setTitle(u.titel);
        // No page margins, so the device covers the whole sheet and the margins in this code, such
        // as kRand, count from the paper's edge.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(0, 0, 0, 0)));
        if (!jahresuebersichtZeichnen(pdf, u)) {
            fehler = QCoreApplication::translate("tvd::Jahresuebersicht", "Die Übersicht ließ sich nicht zeichnen.");
            return false;
        }
    }
    QString grund;
    // A write that takes fewer bytes than there are counts as a failure. fehler is set only when
    // the result is false.
    if (!sicherSchreiben(pfad, [&bytes](QIODevice &d) { return d.write(bytes) == bytes.size(); }, &grund)) {
        fehler = grund;
        return false;
    }
    return true;
}

}  // namespace tvd
