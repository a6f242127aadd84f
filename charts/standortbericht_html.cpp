/*
 * Builds self-contained HTML pages with inline styles and inline SVG: a full site report, or a
 * single comparison. The report is computed first (the analysis, then six diagrams that take a
 * value from it), and then written strictly from top to bottom into one growing string held by a
 * page writer. That string goes into a document shell and leaves as UTF-8. Plain text is escaped
 * as it enters the page, while ready markup is appended untouched, so each caller of the raw path
 * escapes its own text. Charts are followed by a table of their data. Cancelling is signalled by
 * an empty result, which the device-writing variant turns into false.
 */
#include "standortbericht_html.h"

#include "diagramm_uebertragen.h"
#include "kalender.h"
#include "runden.h"
#include "standortbericht_inhalt.h"
#include "vergleich.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace tvd {

namespace {

using namespace bericht;

// Every text that goes into the page passes here: markup characters become
// entities, and control characters that no document may hold are dropped.
QString esc(const QString &text)
{
    // The text is filtered character by character into a copy and escaped once at the end, so
    // callers must pass plain text. Text that already holds entities would come out with its
    // ampersands escaped a second time.
    QString sauber;
    sauber.reserve(text.size());
    for (const QChar c : text) {
        // Newline and tab are the two characters below 0x20 that survive. A carriage return is
        // dropped too, so "\r\n" ends up as "\n".
        if (c.unicode() < 0x20 && c != QLatin1Char('\n') && c != QLatin1Char('\t'))
            continue;
        // These two code points are noncharacters that XML forbids, and they lie far above the
        // control range tested before.
        if (c.unicode() == 0xfffe || c.unicode() == 0xffff)
            continue;
        sauber += c;
    }
    // toHtmlEscaped covers <, >, & and the double quote, but not the apostrophe. That one is
    // replaced afterwards, because the ampersand of "&#39;" would otherwise be escaped itself.
    // With both quotes handled, the result also fits inside a quoted attribute.
    return sauber.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// Gives the #rrggbb form that CSS takes, e.g. #f2f4f7. Any alpha of the colour is lost.
QString farbe(const QColor &c)
{
    return c.name(QColor::HexRgb);
}

// The style sheet: the report's palette (text on white and on the light
// grounds at 4.5:1 or more) and a print layout with a page per section.
QString stil()
{
    // The numbered places %1 to %7 are filled in one pass by the seven arguments at the end, in
    // that order. Grey is passed twice, for %2 and for %4. A percent sign followed by something
    // other than a digit, as in "width: 100%;", is left alone, so a new rule must not put a digit
    // right after a percent sign unless it means a colour.
    return QStringLiteral(R"(
:root { color: %1; background: #ffffff; }
body { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; line-height: 1.45; margin: 0 auto; max-width: 64rem; padding: 1rem 1.5rem 2rem; }
h1 { font-size: 1.8rem; margin: 0.2rem 0; }
h2 { font-size: 1.35rem; margin: 2rem 0 0.6rem; padding-bottom: 0.2rem; border-bottom: 2px solid %2; }
h3 { font-size: 1.1rem; margin: 1.3rem 0 0.4rem; }
p, li { max-width: 48rem; }
.ort { font-size: 1.15rem; margin: 0; }
.zeitraum, .hinweis, footer { color: %2; }
.befund { background: %3; padding: 0.6rem 0.9rem; border-left: 4px solid %4; }
.warnung { color: %5; font-weight: bold; border: 2px solid %5; padding: 0.5rem 0.8rem; }
table { border-collapse: collapse; margin: 0.4rem 0 1rem; }
caption { text-align: left; font-weight: bold; padding: 0.2rem 0; }
th, td { padding: 0.2rem 0.6rem; border-bottom: 1px solid %6; vertical-align: top; }
th { text-align: left; font-weight: normal; }
thead th { font-weight: bold; background: %7; border-bottom: 2px solid %2; }
td.z, th.z { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.auffaellig { color: %5; font-weight: bold; }
.karte th, .karte td { padding: 0.1rem 0.12rem; font-size: 0.72rem; text-align: center; border: 1px solid #ffffff; }
.karte th[scope="row"] { text-align: left; }
.skala { display: inline-block; width: 12rem; height: 0.8rem; vertical-align: middle; border: 1px solid %6; }
figure { margin: 0.5rem 0 1.2rem; }
figure svg { width: 100%; max-width: 60rem; height: auto; display: block; }
figure svg, figure svg * { font-family: "DejaVu Sans", Arial, Helvetica, sans-serif; }
.vh { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); white-space: nowrap; }
details { margin: 0.3rem 0 1rem; }
summary { cursor: pointer; color: %1; font-weight: bold; }
.breit { overflow-x: auto; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  section.seite { break-before: page; }
  h2, h3, caption { break-after: avoid; }
  figure, tr { break-inside: avoid; }
  .breit { overflow: visible; }
  details > :not(summary) { display: block; }
  * { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
}
)")
        .arg(farbe(kText), farbe(kGrau), farbe(kBefundGrund), farbe(kGrau), farbe(kWarnung), farbe(kLinie),
             farbe(QColor(0xf2, 0xf4, 0xf7)));
}

// The page as it is written, from the top; headings keep their levels.
class Seite
{
public:
    // Appends markup exactly as given. Text from the input has to go through esc() before it gets
    // here.
    void roh(const QString &html) { m_html += html; }
    void element(const char *tag, const QString &text, const QString &klasse = QString())
    {
        // The three texts are inserted in a single pass, so a "%1" inside the text itself is
        // printed and not taken for a place to fill. The tag and the class go in unescaped and are
        // meant to be constants.
        m_html += QStringLiteral("<%1%2>%3</%1>\n")
                      .arg(QLatin1String(tag),
                           klasse.isEmpty() ? QString() : QStringLiteral(" class=\"%1\"").arg(klasse), esc(text));
    }
    void absatz(const QString &text, const QString &klasse = QString()) { element("p", text, klasse); }
    void ueberschrift(int ebene, const QString &text)
    {
        // The level is filled in before the text. In the other order, a "%2" or similar in the
        // heading could be caught by the second arg().
        m_html += QStringLiteral("<h%1>%2</h%1>\n").arg(ebene).arg(esc(text));
        // Kept unescaped, because caption() compares it with the plain text it is given.
        m_letzteUeberschrift = text;
    }
    // A caption that repeats the heading right above it is there for those
    // who jump from table to table, not for the eye.
    QString caption(const QString &text) const
    {
        // Only the most recent heading counts. A table whose caption equals it gets the class
        // "vh", which shrinks it to a clipped pixel but leaves it readable for screen readers;
        // with any other heading in between, the caption is shown.
        return QStringLiteral("<caption%1>%2</caption>\n")
            .arg(text == m_letzteUeberschrift ? QStringLiteral(" class=\"vh\"") : QString(), esc(text));
    }
    // neueSeite: on paper it starts a sheet, as in the PDF.
    void abschnittAuf(int ebene, const QString &titel, bool neueSeite = false)
    {
        // The class "seite" has an effect in print alone, where the style sheet gives it a page
        // break. Sections are not tracked, so each call needs its own abschnittZu() later, on
        // every path that keeps the page.
        m_html += neueSeite ? QStringLiteral("<section class=\"seite\">\n") : QStringLiteral("<section>\n");
        ueberschrift(ebene, titel);
    }
    void abschnittZu() { m_html += QStringLiteral("</section>\n"); }

    // A table of figures: a label per row as its header, one value per column.
    void kennzahlen(const QString &beschriftung, const QStringList &spalten,
                    const std::vector<std::pair<QString, QStringList>> &zeilen,
                    const std::vector<bool> &auffaellig = {})
    {
        // The caption must be the first child of the table in HTML, so it is written before the
        // head.
        m_html += QStringLiteral("<table>\n") + caption(beschriftung);
        // Without column names there is no head at all, which suits the two-column form of label
        // and value.
        if (!spalten.isEmpty()) {
            // The empty cell stands above the row labels and keeps the column heads over their
            // values.
            m_html += QStringLiteral("<thead><tr><td></td>");
            for (const QString &s : spalten)
                m_html += QStringLiteral("<th scope=\"col\" class=\"z\">%1</th>").arg(esc(s));
            m_html += QStringLiteral("</tr></thead>\n");
        }
        m_html += QStringLiteral("<tbody>\n");
        for (size_t i = 0; i < zeilen.size(); ++i) {
            // The flags may be shorter than the rows or absent, and rows without a flag are
            // printed plainly. A set flag marks all values of its row, giving the class "z
            // auffaellig", but not the label.
            const bool hervor = i < auffaellig.size() && auffaellig[i];
            m_html += QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(esc(zeilen[i].first));
            for (const QString &w : zeilen[i].second)
                m_html += QStringLiteral("<td class=\"z%1\">%2</td>").arg(hervor ? QStringLiteral(" auffaellig") : QString(), esc(w));
            m_html += QStringLiteral("</tr>\n");
        }
        m_html += QStringLiteral("</tbody></table>\n");
    }

    // A list as a table: a head per column, the first cell of a row heads it.
    void liste(const QString &beschriftung, const QStringList &kopf, const std::vector<QStringList> &zeilen,
               const QList<bool> &rechts = {})
    {
        // The wrapper lets a wide table scroll sideways on a narrow screen instead of stretching
        // the page.
        m_html += QStringLiteral("<div class=\"breit\"><table>\n") + caption(beschriftung) + QStringLiteral("<thead><tr>");
        // value(i) yields false past the end of the list, so a missing or short alignment list
        // means left-aligned columns, and surplus entries are ignored.
        for (qsizetype i = 0; i < kopf.size(); ++i)
            m_html += QStringLiteral("<th scope=\"col\"%1>%2</th>")
                          .arg(rechts.value(i) ? QStringLiteral(" class=\"z\"") : QString(), esc(kopf[i]));
        m_html += QStringLiteral("</tr></thead>\n<tbody>\n");
        for (const QStringList &z : zeilen) {
            m_html += QStringLiteral("<tr>");
            // The cell count follows the row and not the head. A row of another length is written
            // as it is, so callers keep both in step.
            for (qsizetype i = 0; i < z.size(); ++i) {
                const QString klasse = rechts.value(i) ? QStringLiteral(" class=\"z\"") : QString();
                // Cell 0 becomes the row's header so that a screen reader can announce it with
                // each value.
                m_html += i == 0 ? QStringLiteral("<th scope=\"row\"%1>%2</th>").arg(klasse, esc(z[i]))
                                 : QStringLiteral("<td%1>%2</td>").arg(klasse, esc(z[i]));
            }
            m_html += QStringLiteral("</tr>\n");
        }
        m_html += QStringLiteral("</tbody></table></div>\n");
    }

    // Gives a reference into this object. It holds what has been written so far, without the
    // document shell.
    const QString &html() const { return m_html; }

private:
    // Grows by appending only, so the order of the calls is the order on the page.
    QString m_html;
    // Plain text of the latest heading, empty until the first one is written.
    QString m_letzteUeberschrift;
};

// The chart as inline SVG, named for assistive technology by a summary of
// its data; QSvgGenerator's document wrapper and fixed size are dropped, so
// the picture scales with the page.
QString svgVon(const ChartControl &chart, const QSize &groesse, const QString &zusammenfassung)
{
    QString svg = QString::fromUtf8(chart.vektorbild(groesse));
    // What comes before the root element, such as an XML declaration or a doctype, is not allowed
    // in the middle of an HTML body and is cut off.
    const qsizetype anfang = svg.indexOf(QStringLiteral("<svg"));
    // Without a root element the result is empty. The figure around it then stays empty, while the
    // data table that follows is still written.
    if (anfang < 0)
        return QString();
    svg = svg.mid(anfang);
    // The first ">" ends the root's start tag. The text is split just before it, so the attribute
    // removal below touches the root alone and not the widths and heights of the shapes inside.
    const qsizetype kopfEnde = svg.indexOf(QLatin1Char('>'));
    QString kopf = svg.left(kopfEnde);
    // The leading whitespace is part of the match, so "stroke-width" would not be hit and no
    // double gaps remain. A viewBox is not in the list and survives; it is what lets the picture
    // scale. The namespace declarations can go because an HTML parser assigns the SVG namespace by
    // itself.
    static const QRegularExpression weg(QStringLiteral(R"(\s(width|height|xmlns(:\w+)?|version|baseProfile)="[^"]*")"));
    kopf.remove(weg);
    kopf += QStringLiteral(" role=\"img\" aria-label=\"%1\"").arg(esc(zusammenfassung));
    // This part still begins with the ">" of the start tag, which is why the new title is inserted
    // at position 1, directly after it.
    QString rumpf = svg.mid(kopfEnde);
    // The match is non-greedy, so it ends at the nearest closing tag, and the dot also matches
    // line breaks because these elements may span lines.
    static const QRegularExpression titel(QStringLiteral("<title>.*?</title>|<desc>.*?</desc>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // The old titles have to go before the new one is inserted, or this removal would delete the
    // new one too.
    rumpf.remove(titel);
    rumpf.insert(1, QStringLiteral("\n<title>%1</title>").arg(esc(zusammenfassung)));
    return kopf + rumpf.trimmed() + QLatin1Char('\n');
}

using Reihen = std::vector<std::vector<std::optional<double>>>;
using Texte = std::vector<std::vector<QString>>;

// The values of series as a table shows them: whole numbers as they are,
// others to one decimal (halves to even) when a series holds any.
Texte texteVon(const Reihen &werte, const Regional &r)
{
    Texte texte;
    for (const auto &reihe : werte) {
        // Decided per series, so one series may show whole numbers beside another with decimals.
        // Missing values do not count against it.
        const bool ganz = std::all_of(reihe.begin(), reihe.end(),
                                      [](const std::optional<double> &v) { return !v || *v == std::floor(*v); });
        std::vector<QString> t;
        for (const auto &v : reihe) {
            if (!v)
                t.push_back(Zahlen::strich());
            else if (ganz)
                t.push_back(QString::number(static_cast<int64_t>(*v)));
            else
                t.push_back(zehntelFormatieren(static_cast<int64_t>(std::nearbyint(*v * 10)), r.dezimaltrennzeichen()));
        }
        texte.push_back(std::move(t));
    }
    return texte;
}

// What a chart shows, in words: how many points along which span, and per
// series its highest and lowest value and where.
QString zusammenfassung(const StandortberichtTexte &t, const QString &name, const QStringList &kategorien,
                        const QStringList &reihen, const Reihen &werte, const Texte &texte)
{
    QStringList saetze;
    // The span is named by the first and the last category. value(0) copes with an empty list, but
    // last() must not be called on one, hence the test.
    saetze << t.chartZusammenfassung.arg(name)
                  .arg(kategorien.size())
                  .arg(kategorien.value(0), kategorien.isEmpty() ? QString() : kategorien.last());
    for (size_t s = 0; s < werte.size(); ++s) {
        const QString reihe = reihen.value(static_cast<qsizetype>(s));
        // Positions are kept instead of values, since they also lead to the category and to the
        // formatted text.
        std::optional<size_t> hoch, tief;
        for (size_t i = 0; i < werte[s].size(); ++i) {
            if (!werte[s][i])
                continue;
            // The comparison is strict, so the first of several equal values is named. For 12, 40,
            // 40, 7 the highest is at position 1 and the lowest at position 3. The lowest uses the
            // same rule.
            if (!hoch || *werte[s][i] > *werte[s][*hoch])
                hoch = i;
            if (!tief || *werte[s][i] < *werte[s][*tief])
                tief = i;
        }
        // A series that is empty or has nothing but missing values gets a sentence of its own.
        // Past this point both positions are set, because the first value present sets both.
        if (!hoch) {
            saetze << t.ohneWerte.arg(reihe);
            continue;
        }
        // The numbers come from the formatted texts, so summary and table agree to the digit. This
        // requires texte to have the same shape as werte.
        saetze << t.reiheZusammenfassung.arg(reihe, texte[s][*hoch], kategorien.value(static_cast<qsizetype>(*hoch)),
                                             texte[s][*tief], kategorien.value(static_cast<qsizetype>(*tief)));
    }
    return saetze.join(QLatin1Char(' '));
}

// A chart with its data: the picture named by its summary, then the table,
// a row per category and a column per series.
void chartMitDaten(Seite &seite, const StandortberichtTexte &t, const ChartControl &chart, const QSize &groesse,
                   const QString &name, const QString &kategorie, const QStringList &kategorien,
                   const QStringList &reihen, const Reihen &werte, const Texte &texte)
{
    seite.roh(QStringLiteral("<figure>\n"));
    seite.roh(svgVon(chart, groesse, zusammenfassung(t, name, kategorien, reihen, werte, texte)));
    seite.roh(QStringLiteral("</figure>\n"));
    // The head and the alignment list grow together: the category on the left, then one
    // right-aligned column for each series.
    QStringList kopf{kategorie};
    QList<bool> rechts{false};
    for (size_t s = 0; s < werte.size(); ++s) {
        kopf << reihen.value(static_cast<qsizetype>(s));
        rechts << true;
    }
    std::vector<QStringList> zeilen;
    // The categories determine the number of rows. A series with fewer texts is filled up with
    // dashes, and texts beyond the last category are not shown.
    for (qsizetype i = 0; i < kategorien.size(); ++i) {
        QStringList z{kategorien[i]};
        for (const auto &reihe : texte) {
            const size_t k = static_cast<size_t>(i);
            z << (k < reihe.size() ? reihe[k] : Zahlen::strich());
        }
        zeilen.push_back(std::move(z));
    }
    seite.liste(t.datenZu.arg(name), kopf, zeilen, rechts);
}

void heatmapSchreiben(Seite &seite, const Heatmap &h, const StandortberichtTexte &t, bool mitWenige)
{
    seite.ueberschrift(3, h.titel);
    seite.roh(QStringLiteral("<div class=\"breit\"><table class=\"karte\">\n") + seite.caption(h.titel)
              + QStringLiteral("<thead><tr><th scope=\"col\">%1</th>").arg(esc(t.spalteWochentag + QStringLiteral(" / ") + t.stunde)));
    // The hours 0 to 23 head the columns, so each row of cells is expected to hold 24 entries in
    // that order.
    for (int s = 0; s < 24; ++s)
        seite.roh(QStringLiteral("<th scope=\"col\">%1</th>").arg(s));
    seite.roh(QStringLiteral("</tr></thead>\n<tbody>\n"));
    for (size_t r = 0; r < h.zellen.size(); ++r) {
        seite.roh(QStringLiteral("<tr><th scope=\"row\">%1</th>").arg(esc(h.zeilen.value(static_cast<qsizetype>(r)))));
        // Background and text colour come as a pair from the cell and are set inline, because they
        // differ from cell to cell and no class could carry them.
        for (const Heatmap::Zelle &c : h.zellen[r])
            seite.roh(QStringLiteral("<td style=\"background:%1;color:%2\">%3</td>")
                          .arg(farbe(c.grund), farbe(c.schrift), esc(c.text)));
        seite.roh(QStringLiteral("</tr>\n"));
    }
    seite.roh(QStringLiteral("</tbody></table></div>\n"));
    // The scale as a bar of its colours with both ends named.
    QStringList stufen;
    // The palette is reached through a pointer that must be set. Its colours become evenly spaced
    // stops of a CSS gradient from left to right, so three colours would sit at 0, 50 and 100
    // percent.
    for (size_t i = 0; i < h.skala->size(); ++i)
        stufen << farbe(QColor((*h.skala)[i]));
    seite.roh(QStringLiteral("<p class=\"hinweis\"><span class=\"skala\" style=\"background:linear-gradient(to right,%1)\">"
                             "</span> %2</p>\n")
                  .arg(stufen.join(QLatin1Char(',')), esc(t.farbskala.arg(h.skalaUnten, h.skalaOben))));
    if (mitWenige)
        seite.absatz(t.heatWenige, QStringLiteral("hinweis"));
}

// The comparison: both sides, the table with its differences, the curves and the verdict.
void vergleichSchreiben(Seite &seite, const Vergleichsseite &s, int ebene, const StandortberichtTexte &t,
                        const QString &filter)
{
    // Below level 1 the comparison is part of a report and starts a new sheet in print. As the
    // page's top heading it must not, or the break would come before any content.
    seite.abschnittAuf(ebene, s.titel, ebene > 1);
    if (!s.kopf.isEmpty())
        seite.absatz(s.kopf, QStringLiteral("zeitraum"));
    if (!filter.isEmpty())
        seite.absatz(filter, QStringLiteral("zeitraum"));
    // Taken as a modifiable copy, since its first two rows are printed as paragraphs and then
    // removed.
    Vergleichstabelle tab = vergleichTabelle(s.vergleich, s.a, s.b, s.regional, s.einheit);
    // Each side by its file's name and its period, as on the printed page:
    // the table's own rows of both would name the folders.
    for (size_t i = 0; i < 2 && tab.zeilen.size() > 1; ++i)
        seite.absatz(QStringLiteral("%1: %2, %3")
                         .arg(i == 0 ? QStringLiteral("A") : QStringLiteral("B"),
                              QFileInfo(i == 0 ? s.a.datei : s.b.datei).fileName(),
                              tab.zeilen[1].value(static_cast<qsizetype>(i + 1))));
    // The two rows shown above are dropped here. The minimum keeps the range valid for a shorter
    // table.
    tab.zeilen.erase(tab.zeilen.begin(), tab.zeilen.begin() + std::min<std::ptrdiff_t>(2, std::ssize(tab.zeilen)));
    // The index of the matched part moves by the same two rows, e.g. from 5 to 3. The subtraction
    // is capped because the index is unsigned and would wrap around below 2.
    tab.abgeglichenAb -= std::min<size_t>(2, tab.abgeglichenAb);
    seite.roh(QStringLiteral("<div class=\"breit\"><table>\n") + seite.caption(s.titel) + QStringLiteral("<thead><tr>"));
    // Columns 0 and 5 are left-aligned as text and the others right-aligned as figures. The body
    // cells below apply the same rule, so a change in the column order has to be made in both.
    for (qsizetype i = 0; i < tab.kopf.size(); ++i)
        seite.roh(QStringLiteral("<th scope=\"col\"%1>%2</th>")
                      .arg(i == 0 || i == 5 ? QString() : QStringLiteral(" class=\"z\""), esc(tab.kopf[i])));
    seite.roh(QStringLiteral("</tr></thead>\n<tbody>\n"));
    for (size_t i = 0; i < tab.zeilen.size(); ++i) {
        const QStringList &z = tab.zeilen[i];
        // Index 0 is left out because a matched part has to follow some other rows. From the
        // heading row only the first cell is printed, stretched over all columns, and a new tbody
        // groups the rows after it.
        if (i == tab.abgeglichenAb && i > 0) {
            // The matched figures open with a heading row of their own.
            seite.roh(QStringLiteral("</tbody>\n<tbody>\n<tr><th scope=\"colgroup\" colspan=\"%1\"><strong>%2</strong></th></tr>\n")
                          .arg(std::max<qsizetype>(1, tab.kopf.size()))
                          .arg(esc(z.value(0))));
            continue;
        }
        seite.roh(QStringLiteral("<tr>"));
        for (qsizetype k = 0; k < z.size(); ++k) {
            const QString klasse = k == 0 || k == 5 ? QString() : QStringLiteral(" class=\"z\"");
            seite.roh(k == 0 ? QStringLiteral("<th scope=\"row\">%1</th>").arg(esc(z[k]))
                             : QStringLiteral("<td%1>%2</td>").arg(klasse, esc(z[k])));
        }
        seite.roh(QStringLiteral("</tr>\n"));
    }
    seite.roh(QStringLiteral("</tbody></table></div>\n"));
    // The verdict is worked out from the same comparison, region and unit as the table, so the two
    // are in agreement about what is compared.
    seite.absatz(vergleichUrteil(s.vergleich, s.regional, s.einheit), QStringLiteral("befund"));
    for (const QString &h : tab.hinweise)
        seite.absatz(h, QStringLiteral("hinweis"));

    ChartControl chart;
    vergleichChartEinrichten(chart, s);
    // The description supplies the categories, series names and values for the summary and the
    // data table, while the picture comes from the chart set up just before.
    const Diagrammbeschreibung d = vergleichDiagramm(s.vergleich, s.einheit);
    chartMitDaten(seite, t, chart, QSize(760, 420), s.titel, d.xAchsentitel, d.zeilenbeschriftungen, d.reihennamen,
                  d.werte, texteVon(d.werte, s.regional));
    seite.abschnittZu();
}

// Wraps the finished body in the document shell. All four parts are filled in one pass, so percent
// signs in the style sheet or the body cannot be mistaken for places. Title and language are
// escaped here, the body is not; an empty language falls back to "de".
QString dokument(const QString &sprache, const QString &titel, const QString &rumpf)
{
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\" />\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\n"
                          "<meta name=\"generator\" content=\"TVD Auswertung\" />\n<title>%2</title>\n<style>%3</style>\n"
                          "</head>\n<body>\n%4</body>\n</html>\n")
        .arg(esc(sprache.isEmpty() ? QStringLiteral("de") : sprache), esc(titel), stil(), rumpf);
}

}  // namespace

// Returns the whole report as UTF-8, or an empty array if cancelled. The cancel flag is read
// before each diagram is built and again before each is written, so a request between those points
// takes effect at the next one or not at all.
QByteArray standortberichtHtml(const StandortberichtEingabe &e, const Fortschritt &fortschritt,
                               const std::atomic<bool> *abbrechen)
{
    // The progress callback may be empty, so the steps below report through this wrapper without
    // testing it each time.
    const auto melden = [&fortschritt](int prozent) {
        if (fortschritt)
            fortschritt(prozent);
    };
    // The flag is optional as well; with a null pointer the run cannot be cancelled.
    const auto abgebrochen = [abbrechen] { return abbrechen && abbrechen->load(); };
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);

    melden(0);
    // Comes first because the diagrams take a value from the analysis, and nearly all sections
    // read it.
    const Standortanalyse a = analysieren(e);
    melden(10);
    std::array<Diagrammseite, 6> diagramme;
    for (int n = 1; n <= 6; ++n) {
        if (abgebrochen())
            return {};
        diagrammseiteBauen(diagramme[static_cast<size_t>(n - 1)], n, e, a.alle.v999);
        // The diagrams fill the stretch from 10 to 58 percent in steps of 8: 18 after the first,
        // 58 after the sixth.
        melden(10 + n * 8);
    }

    Seite s;
    // Used three times: here as paragraphs, later as the heading line of the comparison, and in
    // the document title.
    const QStringList kopf = ueberschrift(e);
    s.roh(QStringLiteral("<header>\n"));
    s.ueberschrift(1, t.titel);
    for (const QString &k : kopf)
        s.absatz(k, QStringLiteral("ort"));
    s.absatz(umfangZeitraum(a, e), QStringLiteral("zeitraum"));
    s.roh(QStringLiteral("</header>\n<main>\n"));

    // The finding first, then what would make a reader doubt it.
    s.abschnittAuf(2, t.befund);
    s.absatz(befundText(a, e, z), QStringLiteral("befund"));
    // Appears only if the helper returns a speed; the text then sets that speed against the
    // permitted one.
    if (const std::optional<int> kopfTempo = abweichendesKopftempo(e))
        s.absatz(t.kopfTempo.arg(*kopfTempo).arg(e.erlaubt).arg(e.einheit), QStringLiteral("warnung"));
    if (a.kleineStichprobe)
        s.absatz(t.warnung.arg(a.anzahl), QStringLiteral("warnung"));
    s.abschnittZu();

    // The scope.
    {
        std::vector<std::pair<QString, QStringList>> zeilen;
        std::vector<bool> auffaellig;
        // Adds the row and its flag together, so the two lists passed to kennzahlen() cannot drift
        // apart.
        const auto zeile = [&](const QString &label, const QString &wert, bool hervor = false) {
            zeilen.push_back({label, {wert}});
            auffaellig.push_back(hervor);
        };
        // The test covers the start alone and the end is then read unconditionally, so the
        // analysis has to set both or neither.
        zeile(t.zeitraum, a.von ? t.datenVonBis.arg(z.moment(*a.von), z.moment(*a.bis)) : Zahlen::strich());
        zeile(t.filterZeile, filterText(e));
        zeile(t.tageMitDaten, QString::number(a.tageMitDaten));
        zeile(t.laeufe, QString::number(a.qualitaet.laeufe.size()));
        zeile(t.modus, modusText(e));
        if (a.jeRichtung)
            zeile(t.richtungen, t.richtungenWert.arg(richtungsname(e, false), richtungsname(e, true)));
        // The row exists only when the site has an upper limit for plausible values. It is
        // highlighted once at least one reading was counted, so a zero is still shown, but
        // plainly.
        if (e.standort.plausibelBis)
            zeile(t.unplausibel.arg(*e.standort.plausibelBis).arg(e.einheit), QString::number(a.unplausibel),
                  a.unplausibel > 0);
        // A note of nothing but whitespace counts as absent.
        if (!e.standort.notiz.trimmed().isEmpty())
            zeile(t.notiz, e.standort.notiz.trimmed());
        s.abschnittAuf(2, t.abschnittUmfang);
        s.kennzahlen(t.abschnittUmfang, {}, zeilen, auffaellig);
        s.absatz(quellzeile(e), QStringLiteral("hinweis"));
        s.abschnittZu();
    }

    // The speeds: one column, or "+", "−" and both.
    {
        const Geschwindigkeitstabelle g = geschwindigkeitstabelle(a, e, z);
        s.abschnittAuf(2, t.abschnittGeschwindigkeiten);
        // The caption repeats the section's heading and is therefore hidden from view.
        s.kennzahlen(t.abschnittGeschwindigkeiten, g.koepfe, g.zeilen);
        // A table of its own with a single row, left out when the analysis holds no such range.
        if (a.pace)
            s.kennzahlen(t.pace.arg(e.einheit), {},
                         {{t.pace.arg(e.einheit),
                           {QStringLiteral("%1 (%2)").arg(t.paceWert.arg(a.pace->von).arg(a.pace->bis).arg(e.einheit),
                                                          z.anteil(a.pace->anteilZehntel))}}});
        s.abschnittZu();
    }
    melden(65);

    // The display's effect: its own effect first, then the shares and the classes of V1 − V2.
    {
        const Standortanalyse::Wirkung &w = a.wirkung;
        s.abschnittAuf(2, t.abschnittWirkung);
        std::vector<std::pair<QString, QStringList>> zeilen;
        zeilen.push_back({t.mitV2, {QString::number(w.anzahl)}});
        // With a count of zero the table ends after its first row, and a note takes the place of
        // the shares and the chart.
        if (w.anzahl == 0) {
            s.kennzahlen(t.abschnittWirkung, {}, zeilen);
            s.absatz(t.ohneV2, QStringLiteral("hinweis"));
        } else {
            // The value and both ends of its interval are stored in tenths. If it is missing, the
            // row stays with a dash and the note below the table changes to match.
            zeilen.push_back({t.nettoreduktion,
                              {w.nettoreduktion
                                   ? t.nettoreduktionWert.arg(z.zehntel(w.nettoreduktion->wertZehntel),
                                                              z.zehntel(w.nettoreduktion->intervallZehntel.first),
                                                              z.zehntel(w.nettoreduktion->intervallZehntel.second),
                                                              e.einheit)
                                   : Zahlen::strich()}});
            zeilen.push_back({t.zuSchnell.arg(z.erlaubt(), e.einheit), {z.anteil(w.zuSchnellZehntel)}});
            zeilen.push_back({t.aufLimit.arg(z.erlaubt(), e.einheit), {z.anteil(w.aufLimitZehntel)}});
            zeilen.push_back({t.langsamer, {z.anteil(w.langsamerZehntel)}});
            zeilen.push_back({t.langsamer3.arg(e.einheit), {z.anteil(w.langsamer3Zehntel)}});
            zeilen.push_back({t.reduktionZuSchnell, {z.tempoZehntel(w.reduktionZuSchnellZehntel)}});
            zeilen.push_back({t.reduktionUebrige, {z.tempoZehntel(w.reduktionUebrigeZehntel)}});
            s.kennzahlen(t.abschnittWirkung, {}, zeilen);
            s.absatz(w.nettoreduktion ? t.nettoreduktionText : t.ohneNettoreduktion, QStringLiteral("hinweis"));

            ChartControl chart;
            klassenChartEinrichten(chart, a, e);
            // One series only. The counts are whole numbers, so their texts are made directly, in
            // the same loop, which keeps both lists equally long.
            Reihen werte(1);
            Texte texte(1);
            for (const int64_t k : w.klassen) {
                werte[0].push_back(static_cast<double>(k));
                texte[0].push_back(QString::number(k));
            }
            // The class names are matched to the counts by position, so their order must be that
            // of w.klassen.
            chartMitDaten(s, t, chart, QSize(600, 300), t.klassenTitel.arg(e.einheit), t.spalteKlasse,
                          reduktionsklassenNamen(), {t.spalteAnzahl}, werte, texte);
        }
        s.abschnittZu();
    }

    // Volume and the excess classes.
    {
        const Standortanalyse::Verkehrsmenge &m = a.verkehrsmenge;
        s.abschnittAuf(2, t.abschnittVerkehr, true);
        std::vector<std::pair<QString, QStringList>> zeilen{{t.vollstaendigeTage, {QString::number(m.vollstaendigeTage)}}};
        // The daily averages and the peak hour are listed only if there is at least one complete
        // day; otherwise the count of 0 stands alone with a note below.
        if (m.vollstaendigeTage > 0) {
            zeilen.push_back({t.dtv, {z.zehntelOderStrich(m.dtvZehntel)}});
            zeilen.push_back({t.dtvWerktage, {z.zehntelOderStrich(m.dtvWerktageZehntel)}});
            zeilen.push_back({t.dtvWochenende, {z.zehntelOderStrich(m.dtvWochenendeZehntel)}});
            // The hour is given as a span from its start to the next hour: 7 is passed as 7 and 8,
            // and 23 as 23 and 24.
            zeilen.push_back({t.spitzenstunde,
                              {m.spitzenstunde ? t.spitzenstundeWert.arg(m.spitzenstunde->stunde)
                                                     .arg(m.spitzenstunde->stunde + 1)
                                                     .arg(z.zehntel(m.spitzenstunde->mittelZehntel))
                                               : Zahlen::strich()}});
        }
        s.kennzahlen(t.abschnittVerkehr, {}, zeilen);
        if (m.vollstaendigeTage == 0)
            s.absatz(t.ohneVollstaendigenTag, QStringLiteral("hinweis"));
        s.abschnittZu();
    }
    // The whole section is optional and is missing when the analysis has not filled these classes.
    if (a.bussgeldklassen) {
        const QString titel = t.abschnittBussgeld.arg(z.erlaubt(), e.einheit);
        s.abschnittAuf(2, titel);
        const QStringList namen = bussgeldklassenNamen(e);
        std::vector<QStringList> zeilen;
        // Names and counts are paired by index, so the analysis must hold at least as many classes
        // as there are names.
        for (qsizetype i = 0; i < namen.size(); ++i)
            zeilen.push_back({namen[i], QString::number((*a.bussgeldklassen)[static_cast<size_t>(i)])});
        s.liste(titel, {t.spalteKlasse, t.spalteFahrzeuge}, zeilen, {false, true});
        s.absatz(t.bussgeldErklaerung, QStringLiteral("hinweis"));
        s.abschnittZu();
    }

    // The highest readings and the hours for the police.
    {
        s.abschnittAuf(2, t.abschnittSpitzen);
        QStringList kopfzeile{t.spalteZeitpunkt, QStringLiteral("V1 (%1)").arg(e.einheit),
                              QStringLiteral("V2 (%1)").arg(e.einheit)};
        // The direction column appears in the head and in the rows under the same condition, which
        // keeps them equally wide.
        if (a.jeRichtung)
            kopfzeile << t.spalteRichtung;
        std::vector<QStringList> zeilen;
        for (const Standortanalyse::Spitze &p : a.hoechste) {
            // From 255 upwards V1 is followed by a blank and a mark: 254 is printed bare, 255 with
            // the mark. A missing V2 becomes a dash.
            QStringList zl{z.moment(p.zeitpunkt),
                           QString::number(p.v1) + (p.v1 >= 255 ? QLatin1Char(' ') + t.amAnschlagMarke : QString()),
                           p.v2 ? QString::number(*p.v2) : Zahlen::strich()};
            // Here p.minus is an optional truth value. The first test asks whether a direction is
            // known, and the dereferenced value then says which one.
            if (a.jeRichtung)
                zl << (p.minus ? richtungsname(e, *p.minus) : Zahlen::strich());
            zeilen.push_back(std::move(zl));
        }
        // Four alignments are passed even when there are three columns; liste() does not look at
        // the surplus one.
        s.liste(t.abschnittSpitzen, kopfzeile, zeilen, {false, true, true, false});
        s.abschnittZu();

        // The threshold lies 20 above the permitted speed, so 50 gives 70 in the title.
        const QString titel = t.abschnittPolizei.arg(a.erlaubt + 20).arg(e.einheit);
        s.abschnittAuf(2, titel);
        s.absatz(t.polizeiErklaerung, QStringLiteral("hinweis"));
        const QStringList tage = e.regional.wochentage();
        std::vector<QStringList> polizei;
        // Each pair of weekday and hour serves directly as an index into the tables of the
        // analysis, so it must lie within their bounds.
        for (const auto &[w, h] : polizeiZellen(a)) {
            const int64_t n = a.wocheStunde[static_cast<size_t>(w)][static_cast<size_t>(h)].ueberA20;
            const int tageDieserArt = a.tageJeWochentag[static_cast<size_t>(w)];
            // The count is multiplied by 10 before the division so that one decimal is kept: 7
            // readings on 2 such days give 70 / 2 = 35 tenths, or 3.5 per day. Without a day of
            // that kind a dash is shown and nothing is divided by zero.
            polizei.push_back({tage.value(w), QStringLiteral("%1–%2").arg(h).arg(h + 1), QString::number(n),
                               tageDieserArt > 0 ? z.zehntel(rundeHalbGerade(n * 10, tageDieserArt)) : Zahlen::strich()});
        }
        // An empty selection is stated in a sentence instead of being shown as a table without
        // rows.
        if (polizei.empty())
            s.absatz(t.polizeiKeine);
        else
            s.liste(titel, {t.spalteWochentag, t.stunde, t.spalteFahrzeuge, t.spalteJeTag}, polizei,
                    {false, false, true, true});
        s.abschnittZu();
    }

    // The effect by day: does it wear off?
    if (!a.wirkung.jeTag.empty()) {
        const QString titel = t.abschnittJeTag.arg(z.erlaubt(), e.einheit);
        s.abschnittAuf(2, titel);
        ChartControl chart;
        jeTagChartEinrichten(chart, a, e);
        QStringList tage;
        // Series 0 is a count and series 1 a percentage. The names passed to chartMitDaten() below
        // must keep this order.
        Reihen werte(2);
        Texte texte(2);
        for (const auto &tag : a.wirkung.jeTag) {
            tage << e.regional.kurzesDatum(alsQDate(tag.tag));
            werte[0].push_back(static_cast<double>(tag.zuSchnell));
            texte[0].push_back(QString::number(tag.zuSchnell));
            // The share is stored in tenths of a percent, so 873 becomes 87.3 for the summary. A
            // day without a share stays empty here and is passed over when the highest and lowest
            // are sought.
            werte[1].push_back(tag.aufLimitZehntel ? std::optional<double>(static_cast<double>(*tag.aufLimitZehntel) / 10.0)
                                                   : std::nullopt);
            texte[1].push_back(z.zehntelOderStrich(tag.aufLimitZehntel));
        }
        chartMitDaten(s, t, chart, QSize(800, 300), titel, t.spalteDatum, tage,
                      {t.zuSchnell.arg(z.erlaubt(), e.einheit), t.aufLimit.arg(z.erlaubt(), e.einheit) + QStringLiteral(" (%)")},
                      werte, texte);
        s.abschnittZu();
    }

    // The data quality of the whole file.
    {
        const Standortanalyse::Datenqualitaet &q = a.qualitaet;
        s.abschnittAuf(2, t.abschnittQualitaet);
        // The list of flags runs parallel to the five rows. The number of runs is never
        // highlighted; the other four are as soon as they are above zero.
        s.kennzahlen(t.abschnittQualitaet, {},
                     {{t.laeufe, {QString::number(q.laeufe.size())}},
                      {t.luecken, {QString::number(q.luecken.size())}},
                      {t.ruecksprunge, {QString::number(q.ruecksprunge.size())}},
                      {t.amAnschlag, {QString::number(q.amAnschlag)}},
                      {t.v2UeberV1, {QString::number(q.v2UeberV1Plus20)}}},
                     {false, !q.luecken.empty(), !q.ruecksprunge.empty(), q.amAnschlag > 0, q.v2UeberV1Plus20 > 0});
        if (!q.laeufe.empty()) {
            s.ueberschrift(3, t.laeufe);
            std::vector<QStringList> zeilen;
            for (size_t i = 0; i < q.laeufe.size(); ++i) {
                const Messlauf &l = q.laeufe[i];
                // Runs are numbered from 1. The start is kept as minutes of the day and split for
                // QTime: 605 gives 10 and 5, that is 10:05.
                zeilen.push_back({QString::number(i + 1),
                                  e.regional.kurzesDatum(alsQDate(l.tag)) + QLatin1Char(' ')
                                      + e.regional.kurzeZeit(QTime(l.minute / 60, l.minute % 60)),
                                  QString::number(l.anzahl)});
            }
            s.liste(t.laeufe, {t.spalteMesslauf, t.spalteBeginn, t.spalteAnzahl}, zeilen, {true, false, true});
        }
        if (!q.luecken.empty()) {
            s.ueberschrift(3, t.luecken);
            std::vector<QStringList> zeilen;
            for (const Standortanalyse::Luecke &l : q.luecken)
                zeilen.push_back({z.moment(l.von), z.moment(l.bis)});
            // No alignment list is given, so both columns are left-aligned.
            s.liste(t.luecken, {t.spalteBeginn, t.spalteEnde}, zeilen);
        }
        if (!q.ruecksprunge.empty()) {
            s.ueberschrift(3, t.ruecksprunge);
            std::vector<QStringList> zeilen;
            // Run and record numbers are printed as the analysis gives them, without adding 1.
            for (const Standortanalyse::Ruecksprung &r : q.ruecksprunge)
                zeilen.push_back({QString::number(r.lauf), QString::number(r.datensatz)});
            s.liste(t.ruecksprunge, {t.spalteMesslauf, t.spalteDatensatz}, zeilen, {true, true});
        }
        s.abschnittZu();
    }
    melden(75);

    // The weekday-hour maps.
    {
        s.abschnittAuf(2, t.heatTitel, true);
        // The three maps are addressed by position. Only the second is written with the extra note
        // below its scale.
        const std::array<Heatmap, 3> karten = heatmapsBauen(a, e);
        heatmapSchreiben(s, karten[0], t, false);
        heatmapSchreiben(s, karten[1], t, true);
        heatmapSchreiben(s, karten[2], t, false);
        s.abschnittZu();
    }

    // The six diagrams, each with the data grid its window shows.
    for (const Diagrammseite &d : diagramme) {
        // Checked once more for each diagram, because producing the SVG is work too. The part of
        // the page already written is thrown away.
        if (abgebrochen())
            return {};
        // A diagram that was not built leaves no trace, neither a heading nor an empty figure.
        if (!d.gebaut)
            continue;
        s.abschnittAuf(2, d.texte.titel, true);
        // The figure is written here and not through chartMitDaten(), because the table comes
        // ready-made from the diagram and can have other columns than the series of the summary.
        s.roh(QStringLiteral("<figure>\n"));
        s.roh(svgVon(d.chart, QSize(760, 440),
                     zusammenfassung(t, d.texte.titel, d.diagramm.zeilenbeschriftungen, d.diagramm.reihennamen,
                                     d.diagramm.werte, texteVon(d.diagramm.werte, e.regional))));
        s.roh(QStringLiteral("</figure>\n"));
        QStringList kopfzeile;
        QList<bool> rechts;
        // The head is one string with "|" between the columns, and a leading ">" marks a
        // right-aligned one. "A|>B" thus gives a left column A and a right column B; the mark is
        // removed before the name is shown.
        for (QString spalte : d.tabelle.kopf.split(QLatin1Char('|'))) {
            rechts << spalte.startsWith(QLatin1Char('>'));
            if (rechts.last())
                spalte.remove(0, 1);
            kopfzeile << spalte;
        }
        s.liste(t.datenZu.arg(d.texte.titel), kopfzeile, d.tabelle.zeilen, rechts);
        s.abschnittZu();
    }
    melden(95);

    // A null pointer means there is no comparison to add, and the section is left out.
    if (const Vergleichsseite *v = passenderVergleich(e)) {
        // Copied because the original is const and its heading line is replaced by that of this
        // report.
        Vergleichsseite mitKopf = *v;
        mitKopf.kopf = kopf.join(QStringLiteral(" · "));
        vergleichSchreiben(s, mitKopf, 2, t, t.filterZeile + QStringLiteral(": ") + filterText(e));
    }
    s.roh(QStringLiteral("</main>\n<footer>\n"));
    s.absatz(quellzeile(e));
    s.roh(QStringLiteral("</footer>\n"));

    QString titel = t.titel;
    if (!kopf.isEmpty())
        titel += QStringLiteral(" – ") + kopf.join(QStringLiteral(", "));
    // The encoding has to match the charset declared in the document's head.
    const QByteArray html = dokument(t.sprache, titel, s.html()).toUtf8();
    melden(100);
    return html;
}

// Builds the complete page in memory before the first byte is written, so a cancelled run leaves
// the device untouched. The device must already be open for writing, and it is not closed here.
bool standortberichtHtmlSchreiben(QIODevice &ziel, const StandortberichtEingabe &e, const Fortschritt &fortschritt,
                                  const std::atomic<bool> *abbrechen)
{
    const QByteArray html = standortberichtHtml(e, fortschritt, abbrechen);
    // The flag is read again because a request made after the last diagram does not empty the
    // result. Without this test such a page would still be written.
    if (html.isEmpty() || (abbrechen && abbrechen->load()))
        return false;
    // A short write and the error value -1 both differ from the size and give false. In that case
    // part of the page may already be on the device.
    return ziel.write(html) == html.size();
}

// Makes a page with nothing but the comparison. It shares the section code with the report, but
// has no progress and cannot be cancelled.
QByteArray vergleichHtml(const Vergleichsseite &seite, const VergleichHtmlQuelle &quelle)
{
    StandortberichtTexte t = StandortberichtTexte::anwenden();
    Seite s;
    s.roh(QStringLiteral("<main>\n"));
    // The page's heading is the comparison's own: it is the one h1.
    Seite innen;
    // Level 1 makes the section's heading the h1 and suppresses the page break; the empty filter
    // leaves out the filter line.
    vergleichSchreiben(innen, seite, 1, t, QString());
    s.roh(innen.html());
    s.roh(QStringLiteral("</main>\n<footer>\n"));
    const QString a = QFileInfo(seite.a.datei).fileName(), b = QFileInfo(seite.b.datei).fileName();
    // The paths are compared in full, not the bare names. One file compared with itself is named
    // once, while two files of the same name in different folders are both listed.
    s.absatz((seite.a.datei == seite.b.datei ? a : QStringLiteral("A: %1 · B: %2").arg(a, b)) + QStringLiteral(" · ")
             + QCoreApplication::translate("tvd::Vergleich", "TVD Auswertung %1 · erstellt am %2")
                   .arg(quelle.version, seite.regional.kurzesDatum(quelle.erstellt)));
    s.roh(QStringLiteral("</footer>\n"));
    // The language comes from the source details passed in, and the title is that of the
    // comparison.
    return dokument(quelle.sprache, seite.titel, s.html()).toUtf8();
}

}  // namespace tvd
