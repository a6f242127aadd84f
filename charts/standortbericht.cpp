/*
 * Writes a site report as a PDF: a portrait summary, a landscape page of weekday-by-hour maps, one
 * page for each diagram that could be built and an optional comparison page.
 * standortberichtSchreiben first analyses the table and builds the diagrams, because the total
 * page count is printed from the first page on. Its pages then share one painter on one PDF
 * writer. Blatt turns millimetres into device units for the summary, the maps and the page
 * captions, and Zahlen formats the figures. The drawing helpers pass a y position down the page,
 * mostly returning where the next item starts.
 */
#include "standortbericht.h"

#include "chart_control.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "diagramm_uebertragen.h"
#include "diagrammauftrag.h"
#include "kalender.h"
#include "runden.h"
#include "standortanalyse.h"
#include "wmf_logo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>

namespace tvd {

// Many of these texts are templates. The drawing code fills %1, %2 and %3 through arg, so a
// translation must keep the same placeholders, though it may put them in another order.
StandortberichtTexte StandortberichtTexte::anwenden()
{
    StandortberichtTexte t;
    t.titel = QCoreApplication::translate("tvd::StandortberichtTexte", "Standortbericht");
    t.seite = QCoreApplication::translate("tvd::StandortberichtTexte", "Seite %1 von %2");
    t.zeitraum = QCoreApplication::translate("tvd::StandortberichtTexte", "Zeitraum:");
    t.abschnittMessung = QCoreApplication::translate("tvd::StandortberichtTexte", "Messung");
    t.anzahl = QCoreApplication::translate("tvd::StandortberichtTexte", "Anzahl der Messwerte");
    t.laeufe = QCoreApplication::translate("tvd::StandortberichtTexte", "Messläufe in der Datei");
    t.abschnittGeschwindigkeiten = QCoreApplication::translate("tvd::StandortberichtTexte", "Geschwindigkeiten");
    t.vd = QCoreApplication::translate("tvd::StandortberichtTexte", "Durchschnittsgeschwindigkeit Vd");
    t.v15 = QCoreApplication::translate("tvd::StandortberichtTexte", "V15");
    t.v50 = QCoreApplication::translate("tvd::StandortberichtTexte", "V50 (Median)");
    t.v85 = QCoreApplication::translate("tvd::StandortberichtTexte", "V85");
    t.intervall = QCoreApplication::translate("tvd::StandortberichtTexte", "95-%-Intervall von V85");
    t.ohneIntervall = QCoreApplication::translate("tvd::StandortberichtTexte", "erst ab N = 20");
    t.v95 = QCoreApplication::translate("tvd::StandortberichtTexte", "V95");
    t.vmax = QCoreApplication::translate("tvd::StandortberichtTexte", "Maximalgeschwindigkeit Vmax");
    t.pace = QCoreApplication::translate("tvd::StandortberichtTexte", "Häufigstes 10-%1-Band");
    t.paceWert = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 … %2 %3");
    t.paceAnzahl = QCoreApplication::translate("tvd::StandortberichtTexte", "davon Fahrzeuge im Band");
    t.ueber = QCoreApplication::translate("tvd::StandortberichtTexte", "Anteil über %1 %2");
    t.warnung = QCoreApplication::translate("tvd::StandortberichtTexte", "Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen "
                   "und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.");
    t.abschnittWirkung = QCoreApplication::translate("tvd::StandortberichtTexte", "Wirkung der Anzeige");
    t.mitV2 = QCoreApplication::translate("tvd::StandortberichtTexte", "Fahrzeuge mit V2 (auf die Anzeige zu)");
    t.zuSchnell = QCoreApplication::translate("tvd::StandortberichtTexte", "Zu schnell bei Ankunft (V1 > %1 %2)");
    t.aufLimit = QCoreApplication::translate("tvd::StandortberichtTexte", "davon auf das Limit gebremst (V2 ≤ %1 %2)");
    t.langsamer = QCoreApplication::translate("tvd::StandortberichtTexte", "davon langsamer geworden (V2 < V1)");
    t.reduktionZuSchnell = QCoreApplication::translate("tvd::StandortberichtTexte", "Mittlere Reduktion V1 − V2 der zu Schnellen");
    t.reduktionUebrige = QCoreApplication::translate("tvd::StandortberichtTexte", "Mittlere Reduktion V1 − V2 der Übrigen");
    t.klassenTitel = QCoreApplication::translate("tvd::StandortberichtTexte", "V1 − V2 (%1)");
    t.ohneV2 = QCoreApplication::translate("tvd::StandortberichtTexte", "Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.");
    t.abschnittQualitaet = QCoreApplication::translate("tvd::StandortberichtTexte", "Datenqualität (ganze Datei, ohne Filter)");
    t.laufZeile = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 %2: %3 Messwerte");
    t.luecken = QCoreApplication::translate("tvd::StandortberichtTexte", "Lücken über 2 Stunden");
    t.lueckeZeile = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 bis %2");
    t.ruecksprunge = QCoreApplication::translate("tvd::StandortberichtTexte", "Zeit läuft in einem Messlauf rückwärts");
    t.ruecksprungZeile = QCoreApplication::translate("tvd::StandortberichtTexte", "Messlauf %1, Datensatz %2");
    t.amAnschlag = QCoreApplication::translate("tvd::StandortberichtTexte", "V1 = 255 (Höchstwert des Geräts)");
    t.v2UeberV1 = QCoreApplication::translate("tvd::StandortberichtTexte", "V2 > V1 + 20");
    t.weitere = QCoreApplication::translate("tvd::StandortberichtTexte", "… und %1 weitere");
    t.prozent = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 %");
    t.heatTitel = QCoreApplication::translate("tvd::StandortberichtTexte", "Wochentag und Uhrzeit");
    t.heatAnzahl = QCoreApplication::translate("tvd::StandortberichtTexte", "Anzahl der Messwerte je Wochentag und Stunde");
    t.heatAnteil = QCoreApplication::translate("tvd::StandortberichtTexte", "Anteil über %1 %2 in % je Wochentag und Stunde");
    t.heatAufLimit = QCoreApplication::translate("tvd::StandortberichtTexte", "Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde");
    t.stunde = QCoreApplication::translate("tvd::StandortberichtTexte", "Stunde");
    t.alleTage = QCoreApplication::translate("tvd::StandortberichtTexte", "alle Tage");
    return t;
}

// Replaces the last suffix and keeps the folder: for "ort.dat" the suffix has 3 characters, so 4
// are cut with the dot, giving "ort_Standortbericht.pdf". A name without a suffix is kept whole
// and only extended.
QString standortberichtVorschlag(const QString &datendatei)
{
    const QFileInfo info(datendatei);
    const QString stamm = info.suffix().isEmpty() ? datendatei : datendatei.chopped(info.suffix().size() + 1);
    return stamm + QStringLiteral("_Standortbericht.pdf");
}

namespace {

const QColor kText(0x22, 0x22, 0x22);
const QColor kGrau(0x66, 0x66, 0x66);
const QColor kLinie(0xbb, 0xbb, 0xbb);
const QColor kLeer(0xf2, 0xf2, 0xf2);
const QColor kWarnung(0xd9, 0x5f, 0x02);

// Sequential colour scales, light to dark (after ColorBrewer's Blues and OrRd).
constexpr std::array<QRgb, 9> kBlau = {0xf7fbff, 0xdeebf7, 0xc6dbef, 0x9ecae1, 0x6baed6,
                                       0x4292c6, 0x2171b5, 0x08519c, 0x08306b};
constexpr std::array<QRgb, 9> kRot = {0xfff7ec, 0xfee8c8, 0xfdd49e, 0xfdbb84, 0xfc8d59,
                                      0xef6548, 0xd7301f, 0xb30000, 0x7f0000};

// Blends linearly between neighbouring colours of a scale. Nine colours make eight steps, so t =
// 0.5 becomes 4.0 and hits the fifth colour exactly, while t = 0.55 becomes 4.4 and lies 40 % of
// the way from the fifth to the sixth. Values outside 0 to 1 take the end colours.
QColor farbeAuf(const std::array<QRgb, 9> &skala, double t)
{
    t = std::clamp(t, 0.0, 1.0) * static_cast<double>(skala.size() - 1);
    // The index stops at 7 so that i + 1 stays inside the array. At t = 1 the scaled value is 8, i
    // is 7 and f is 1, which yields the last colour.
    const size_t i = std::min(static_cast<size_t>(t), skala.size() - 2);
    const double f = t - static_cast<double>(i);
    const QColor a(skala[i]), b(skala[i + 1]);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * f),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * f),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * f));
}

// One page, laid out in millimetres from its top left corner; texts are
// placed by their top edge and measured in the font the device really has.
class Blatt
{
public:
    // Keeps references to the painter and the device, so both must outlive the sheet. The factors
    // come from the logical resolution: at 1200 dpi one millimetre is 1200 / 25.4, about 47.24
    // units. Horizontal and vertical factors are separate because a device may resolve them
    // differently.
    Blatt(QPainter &p, QPaintDevice &geraet)
        : m_p(p), m_geraet(geraet), m_proMm(geraet.logicalDpiX() / 25.4), m_proMmY(geraet.logicalDpiY() / 25.4)
    {
    }

    double breiteMm() const { return m_geraet.width() / m_proMm; }
    double hoeheMm() const { return m_geraet.height() / m_proMmY; }
    QPointF punkt(double x, double y) const { return {x * m_proMm, y * m_proMmY}; }
    QRectF rechteck(double x, double y, double b, double h) const
    {
        return {x * m_proMm, y * m_proMmY, b * m_proMm, h * m_proMmY};
    }
    double mmY(double geraeteeinheiten) const { return geraeteeinheiten / m_proMmY; }

    // Sets the font on the painter and remembers it for measuring. The two must stay the same, or
    // widths and line heights would not fit the text drawn; call this before any measuring or
    // writing, since a new sheet has not set a font on the painter.
    void schrift(double punkte, bool fett = false)
    {
        m_schrift = QFont(QStringLiteral("Arial"));
        m_schrift.setPointSizeF(punkte);
        m_schrift.setBold(fett);
        m_p.setFont(m_schrift);
    }
    QFontMetricsF metrik() const { return QFontMetricsF(m_schrift, &m_geraet); }
    double breite(const QString &t) const { return metrik().horizontalAdvance(t) / m_proMm; }
    double zeile() const { return metrik().height() / m_proMmY; }

    // drawText places the baseline, so the ascent is added to make y the top edge. The pen is set
    // for each text because linie and other drawing leave theirs on the painter.
    void text(double x, double y, const QString &t, const QColor &farbe = kText)
    {
        m_p.setPen(farbe);
        m_p.drawText(QPointF(x * m_proMm, y * m_proMmY + metrik().ascent()), t);
    }
    void textRechts(double rechts, double y, const QString &t, const QColor &farbe = kText)
    {
        text(rechts - breite(t), y, t, farbe);
    }
    void textMitte(double mitte, double y, const QString &t, const QColor &farbe = kText)
    {
        text(mitte - breite(t) / 2, y, t, farbe);
    }
    // Cut with an ellipsis where it would run past the width.
    QString passend(const QString &t, double breiteMm, Qt::TextElideMode art = Qt::ElideRight) const
    {
        // The metrics count in device units, hence the conversion of the width. A text that fits
        // comes back unchanged.
        return metrik().elidedText(t, art, breiteMm * m_proMm);
    }
    void linie(double x1, double y1, double x2, double y2, const QColor &farbe = kLinie, double staerkeMm = 0.2)
    {
        QPen stift(farbe);
        stift.setWidthF(staerkeMm * m_proMm);
        m_p.setPen(stift);
        m_p.drawLine(punkt(x1, y1), punkt(x2, y2));
    }
    void flaeche(double x, double y, double b, double h, const QBrush &pinsel)
    {
        m_p.fillRect(rechteck(x, y, b, h), pinsel);
    }
    // Wrapped text in a box of the width; returns its height.
    double absatz(double x, double y, double b, const QString &t, const QColor &farbe = kText)
    {
        // The box is 1000 mm high, taller than the A4 sheets used here, so its height does not
        // limit the wrapping; the height really taken is measured by boundingRect with the same
        // flags.
        const QRectF r = rechteck(x, y, b, 1000);
        const int art = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF belegt = m_p.boundingRect(r, art, t);
        m_p.setPen(farbe);
        m_p.drawText(r, art, t);
        return mmY(belegt.height());
    }

    QPainter &painter() { return m_p; }

private:
    QPainter &m_p;
    QPaintDevice &m_geraet;
    double m_proMm;
    double m_proMmY;
    QFont m_schrift;
};

// Distance in millimetres from the sheet's left and right edge on the summary and map pages. The
// page layout itself has zero margins, so this is what keeps their content off the edge.
constexpr double kRand = 15;
// Factor on the font's line height from one figure to the next.
constexpr double kZeilenabstand = 1.3;

// A section heading with a rule under it; returns where its content starts.
double abschnitt(Blatt &b, double x, double y, double breite, const QString &titel)
{
    // Leaves the bold heading font set, so whoever writes below a heading has to choose a font
    // first; zeile does so itself.
    b.schrift(12, true);
    b.text(x, y, titel);
    const double unten = y + b.zeile() + 0.6;
    b.linie(x, unten, x + breite, unten, kGrau, 0.3);
    return unten + 1.6;
}

// A figure: its label on the left, its value right-aligned; returns the next line.
double zeile(Blatt &b, double x, double y, double breite, const QString &label, const QString &wert,
             const QColor &wertFarbe = kText)
{
    // The value is measured first, in its own bold font, because it is printed whole and the label
    // gets what is left. In an 86 mm column with a 20 mm value, the label is cut at 64 mm, which
    // keeps a gap of 2 mm.
    b.schrift(10, true);
    const double wertBreite = b.breite(wert);
    b.textRechts(x + breite, y, wert, wertFarbe);
    b.schrift(10);
    b.text(x, y, b.passend(label, breite - wertBreite - 2));
    return y + b.zeile() * kZeilenabstand;
}

// Drawing a page ends its texts at the footer: page number and data file.
void fusszeile(Blatt &b, const QString &seite, const QString &datei)
{
    // The text starts 10 mm above the sheet's lower edge and the rule 1.5 mm higher. Content above
    // should therefore end before 11.5 mm from the bottom.
    const double y = b.hoeheMm() - 10;
    b.linie(kRand, y - 1.5, b.breiteMm() - kRand, y - 1.5);
    b.schrift(7);
    b.text(kRand, y, seite, kGrau);
    // The page number is printed whole, and the file name gets the rest less 10 mm. It is
    // shortened in the middle, so that the start of the path and the file's own name at the end
    // tend to survive.
    const double platz = b.breiteMm() - 2 * kRand - b.breite(seite) - 10;
    b.textRechts(b.breiteMm() - kRand, y, b.passend(datei, platz, Qt::ElideMiddle), kGrau);
}

// The figures as the page shows them, in the locale's decimal form.
class Zahlen
{
public:
    // Holds a reference to the input, which must live as long as this object. The conversions that
    // take an optional turn a missing value into a dash, so the callers need not check.
    Zahlen(const StandortberichtEingabe &e) : m_e(e), m_trenner(e.regional.dezimaltrennzeichen()) {}

    QString tempo(const std::optional<int> &v) const
    {
        return v ? QStringLiteral("%1 %2").arg(*v).arg(m_e.einheit) : strich();
    }
    QString tempoZehntel(const std::optional<int64_t> &z) const
    {
        return z ? QStringLiteral("%1 %2").arg(zehntelFormatieren(*z, m_trenner), m_e.einheit) : strich();
    }
    // Shares are counted in tenths of a percent, so 125 stands for 12.5 %.
    QString anteil(const std::optional<int64_t> &z) const
    {
        return z ? m_e.texte.prozent.arg(zehntelFormatieren(*z, m_trenner)) : strich();
    }
    QString zehntel(int64_t z) const { return zehntelFormatieren(z, m_trenner); }
    QString erlaubt() const { return QString::number(m_e.erlaubt); }
    // Takes minutes on a scale where multiples of 1440 are midnights. C++ division rounds towards
    // zero, so a negative moment needs the correction: −30 gives day 0 and minute −30, which
    // becomes day −1 and minute 1410, that is 23:30 of the day before.
    QString moment(int64_t minuten) const
    {
        int64_t tag = minuten / 1440, minute = minuten % 1440;
        if (minute < 0) {
            minute += 1440;
            --tag;
        }
        return m_e.regional.kurzesDatum(alsQDate(static_cast<int32_t>(tag))) + QLatin1Char(' ')
               + m_e.regional.kurzeZeit(QTime(static_cast<int>(minute / 60), static_cast<int>(minute % 60)));
    }
    static QString strich() { return QStringLiteral("–"); }

private:
    const StandortberichtEingabe &m_e;
    QChar m_trenner;
};

// The bar chart of the V1 − V2 classes, with each class's count under it.
double klassenZeichnen(Blatt &b, double x, double y, double breite, double hoehe, const Standortanalyse &a,
                       const StandortberichtEingabe &e)
{
    // The order must match wirkung.klassen, since label and count are paired by index alone.
    static const std::array<const char *, 7> beschriftungen = {"≤−5", "−4…−1", "0", "1…4", "5…9", "10…14", "≥15"};
    ChartControl chart;
    chart.setChartTyp(ChartTyp::Balken2D);
    chart.setDatenraster(1, 7);
    chart.setLegendeSichtbar(false);
    chart.setLocale(e.regional.locale());
    chart.setSpaltenbeschriftung(0, e.texte.klassenTitel.arg(e.einheit));
    for (int i = 0; i < 7; ++i) {
        chart.setZeilenbeschriftung(i, QString::fromUtf8(beschriftungen[static_cast<size_t>(i)]));
        chart.setPunkt(i, 0, static_cast<double>(a.wirkung.klassen[static_cast<size_t>(i)]));
    }
    chart.setAchsentitel(Achse::X, e.texte.klassenTitel.arg(e.einheit), 11);

    // Drawn at the size of a small window and scaled up, as on the diagram pages.
    const QRectF ziel = b.rechteck(x, y, breite, hoehe);
    // The chart is laid out 190 units high whatever its real size, and the painter enlarges it. At
    // 1200 dpi a height of 62 mm is about 2929 device units, so the scale is about 15.4 and an 86
    // mm column becomes about 264 units wide.
    const double skala = ziel.height() / 190.0;
    // Starts at the origin because the painter is moved to the target's corner first; that corner
    // must be added again when positions are converted back below.
    const QRectF logisch(0, 0, ziel.width() / skala, ziel.height() / skala);
    QPainter &p = b.painter();
    p.save();
    p.translate(ziel.topLeft());
    p.scale(skala, skala);
    chart.zeichnen(p, logisch);
    // Puts the painter back to device units, which Blatt expects for the counts that follow.
    p.restore();

    // Each count within its category's width, in a smaller font where a
    // large count needs it.
    const QRectF plot = chart.plotflaeche(logisch);
    const double proMm = ziel.width() / breite;
    // Distance between two bars in millimetres: logical units times the scale give device units,
    // and dividing by proMm gives millimetres.
    const double abstand = (chart.kategorieMitte(plot, 1) - chart.kategorieMitte(plot, 0)) * skala / proMm;
    const double unten = y + hoehe + 0.5;
    b.schrift(9, true);
    const double hoehste = b.zeile();
    for (int i = 0; i < 7; ++i) {
        const QString anzahl = QString::number(a.wirkung.klassen[static_cast<size_t>(i)]);
        double punkte = 9;
        b.schrift(punkte, true);
        // Shrinks in half points from 9 down to 5 at the least. A count that is still too wide at
        // 5 points is printed in full all the same.
        while (b.breite(anzahl) > 0.92 * abstand && punkte > 5) {
            punkte -= 0.5;
            b.schrift(punkte, true);
        }
        // On one line with the others: a smaller count sits lower.
        b.textMitte((ziel.left() + chart.kategorieMitte(plot, i) * skala) / proMm,
                    unten + (hoehste - b.zeile()) * 0.8, anzahl);
    }
    // The row's height is taken from the 9 point font, so shrunken counts do not move what comes
    // below.
    return unten + hoehste * kZeilenabstand;
}

// At most so many entries of a list, then a line with how many are left out.
template <typename T, typename Text>
double liste(Blatt &b, double x, double y, double breite, const std::vector<T> &eintraege, size_t hoechstens,
             const StandortberichtTexte &t, Text text)
{
    b.schrift(8.5);
    // The line for the remainder counts against the limit: 10 entries with a limit of 6 show 5 and
    // then "5 more". The limit must be at least 1, because 0 − 1 would wrap round in size_t; the
    // callers pass 2 or more.
    const size_t zeigen = eintraege.size() <= hoechstens ? eintraege.size() : hoechstens - 1;
    for (size_t i = 0; i < zeigen; ++i) {
        b.text(x, y, b.passend(text(eintraege[i]), breite), kGrau);
        y += b.zeile() * 1.15;
    }
    if (zeigen < eintraege.size()) {
        b.text(x, y, t.weitere.arg(eintraege.size() - zeigen), kGrau);
        y += b.zeile() * 1.15;
    }
    return y;
}

// Works downwards with a running y: banner, title, header lines, period and, for a small sample, a
// warning box. Two columns follow with a y of their own each, and the data quality section starts
// below the longer one.
void ersteSeiteZeichnen(Blatt &b, const Standortanalyse &a, const StandortberichtEingabe &e, const QString &seite)
{
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    const double W = b.breiteMm();
    const double innen = W - 2 * kRand;
    double y = 10;
    if (e.logo) {
        // The banner is stretched to ten times as wide as it is high: 180 mm on upright A4, so 18
        // mm high. Without a logo the title moves up into its place.
        e.logo->zeichnen(b.painter(), b.rechteck(kRand, y, innen, innen / 10), Qt::IgnoreAspectRatio);
        y += innen / 10 + 4;
    }
    b.schrift(18, true);
    b.text(kRand, y, t.titel);
    y += b.zeile() + 1;
    b.schrift(12);
    // The pair of carriage return and line feed stands first in the pattern, so it counts as one
    // break and not as two with an empty line between. An empty header still takes up one blank
    // line.
    for (const QString &k : e.kopf.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n")))) {
        b.text(kRand, y, b.passend(k, innen));
        y += b.zeile();
    }
    b.schrift(10);
    y += 1;
    const double zeitraumBreite = b.breite(t.zeitraum + QLatin1Char(' '));
    b.text(kRand, y, t.zeitraum, kGrau);
    b.text(kRand + zeitraumBreite, y, b.passend(e.zeitraum, innen - zeitraumBreite));
    y += b.zeile() + 3;

    // The text goes first because the frame's height depends on how it wraps; h + 4 leaves 2 mm
    // above and below it.
    if (a.kleineStichprobe) {
        b.schrift(10, true);
        const double h = b.absatz(kRand + 3, y + 2, innen - 6, t.warnung.arg(a.anzahl), kWarnung);
        QPen stift(kWarnung);
        stift.setWidthF(b.rechteck(0, 0, 0.4, 0).width());
        b.painter().setPen(stift);
        // The frame is drawn after its text, so a brush left on the painter would fill over the
        // words.
        b.painter().setBrush(Qt::NoBrush);
        b.painter().drawRect(b.rechteck(kRand, y, innen, h + 4));
        y += h + 4 + 4;
    }

    // Two columns: the speeds on the left, the display's effect on the right.
    const double spalte = (innen - 8) / 2;
    // Two equal columns with 8 mm between them: on upright A4, 180 mm of content makes two of 86
    // mm, and the right one starts at 109 mm.
    const double links = kRand, rechts = kRand + spalte + 8;
    double yl = abschnitt(b, links, y, spalte, t.abschnittMessung);
    yl = zeile(b, links, yl, spalte, t.anzahl, QString::number(a.anzahl));
    yl = zeile(b, links, yl, spalte, t.laeufe, QString::number(a.qualitaet.laeufe.size()));
    yl += 3;
    yl = abschnitt(b, links, yl, spalte, t.abschnittGeschwindigkeiten);
    yl = zeile(b, links, yl, spalte, t.vd, z.tempoZehntel(a.vdZehntel));
    yl = zeile(b, links, yl, spalte, t.v15, z.tempo(a.v15));
    yl = zeile(b, links, yl, spalte, t.v50, z.tempo(a.v50));
    yl = zeile(b, links, yl, spalte, t.v85, z.tempo(a.v85));
    // The interval may be missing while V85 itself has a value; its row then says from which
    // sample size it exists. The range text of the 10-unit band serves here too.
    if (a.v85Intervall)
        yl = zeile(b, links, yl, spalte, t.intervall,
                   t.paceWert.arg(a.v85Intervall->first).arg(a.v85Intervall->second).arg(e.einheit));
    else
        yl = zeile(b, links, yl, spalte, t.intervall, t.ohneIntervall, kGrau);
    yl = zeile(b, links, yl, spalte, t.v95, z.tempo(a.v95));
    yl = zeile(b, links, yl, spalte, t.vmax, z.tempo(a.vmax));
    if (a.pace) {
        yl = zeile(b, links, yl, spalte, t.pace.arg(e.einheit),
                   t.paceWert.arg(a.pace->von).arg(a.pace->bis).arg(e.einheit));
        yl = zeile(b, links, yl, spalte, t.paceAnzahl,
                   QStringLiteral("%1 (%2)").arg(a.pace->anzahl).arg(z.anteil(a.pace->anteilZehntel)));
    } else {
        yl = zeile(b, links, yl, spalte, t.pace.arg(e.einheit), Zahlen::strich());
    }
    yl = zeile(b, links, yl, spalte, t.ueber.arg(z.erlaubt(), e.einheit), z.anteil(a.uebertretungZehntel));

    const Standortanalyse::Wirkung &w = a.wirkung;
    double yr = abschnitt(b, rechts, y, spalte, t.abschnittWirkung);
    yr = zeile(b, rechts, yr, spalte, t.mitV2, QString::number(w.anzahl));
    // With no vehicle that has a V2, the shares and the class chart have no basis, so one
    // paragraph takes their place.
    if (w.anzahl == 0) {
        b.schrift(10);
        yr += b.absatz(rechts, yr, spalte, t.ohneV2, kGrau) + 2;
    } else {
        yr = zeile(b, rechts, yr, spalte, t.zuSchnell.arg(z.erlaubt(), e.einheit), z.anteil(w.zuSchnellZehntel));
        yr = zeile(b, rechts, yr, spalte, t.aufLimit.arg(z.erlaubt(), e.einheit), z.anteil(w.aufLimitZehntel));
        yr = zeile(b, rechts, yr, spalte, t.langsamer, z.anteil(w.langsamerZehntel));
        yr = zeile(b, rechts, yr, spalte, t.reduktionZuSchnell, z.tempoZehntel(w.reduktionZuSchnellZehntel));
        yr = zeile(b, rechts, yr, spalte, t.reduktionUebrige, z.tempoZehntel(w.reduktionUebrigeZehntel));
        yr = klassenZeichnen(b, rechts, yr + 1, spalte, 62, a, e);
    }

    // The data quality across the page: the runs on the left, the findings on the right.
    const Standortanalyse::Datenqualitaet &q = a.qualitaet;
    y = std::max(yl, yr) + 4;
    y = abschnitt(b, kRand, y, innen, t.abschnittQualitaet);
    // Lists should end 17 mm above the sheet's lower edge, 5.5 mm above the footer's rule.
    const double fuss = b.hoeheMm() - 17;
    b.schrift(8.5);
    const double listenzeile = b.zeile() * 1.15;
    // Counts the list lines that fit between ab and the footer and divides them among anteil
    // lists: 40 mm at 4 mm a line are 10 lines, or 5 for each of two lists. The floor of 2 applies
    // before the division, so with two lists the result can be 1 and the caller has to raise it
    // again.
    const auto platz = [&](double ab, size_t anteil) {
        return static_cast<size_t>(std::max(2.0, std::floor((fuss - ab) / listenzeile))) / anteil;
    };
    b.schrift(10, true);
    b.text(links, y, t.laeufe);
    // The 6 mm allow for the list's own heading, which stands above its first entry.
    double yq = liste(b, links, y + b.zeile() * kZeilenabstand, spalte, q.laeufe, platz(y + 6, 1), t,
                      [&](const Messlauf &l) {
                          return t.laufZeile.arg(e.regional.kurzesDatum(alsQDate(l.tag)),
                                                 e.regional.kurzeZeit(QTime(l.minute / 60, l.minute % 60)))
                              .arg(l.anzahl);
                      });
    // In this section a finding's count changes to the warning colour as soon as it is not zero.
    double yf = zeile(b, rechts, y, spalte, t.luecken, QString::number(q.luecken.size()),
                      q.luecken.empty() ? kText : kWarnung);
    // Three figure rows still follow the first list, so about 5 mm for each is held back before
    // the gaps and the backward jumps share the rest. Both lists get the same limit, even if one
    // of them is short.
    const size_t jeListe = std::max<size_t>(2, platz(yf + 3 * 5, 2));
    yf = liste(b, rechts + 3, yf, spalte - 3, q.luecken, jeListe, t, [&](const Standortanalyse::Luecke &l) {
        return t.lueckeZeile.arg(z.moment(l.von), z.moment(l.bis));
    });
    yf = zeile(b, rechts, yf, spalte, t.ruecksprunge, QString::number(q.ruecksprunge.size()),
               q.ruecksprunge.empty() ? kText : kWarnung);
    yf = liste(b, rechts + 3, yf, spalte - 3, q.ruecksprunge, jeListe, t, [&](const Standortanalyse::Ruecksprung &r) {
        return t.ruecksprungZeile.arg(r.lauf).arg(r.datensatz);
    });
    yf = zeile(b, rechts, yf, spalte, t.amAnschlag, QString::number(q.amAnschlag), q.amAnschlag ? kWarnung : kText);
    yf = zeile(b, rechts, yf, spalte, t.v2UeberV1, QString::number(q.v2UeberV1Plus20),
               q.v2UeberV1Plus20 ? kWarnung : kText);
    (void)yq;
    (void)yf;

    fusszeile(b, seite, e.dateiname);
}

// A weekday-by-hour grid (or a single row) coloured by value, with the value
// in each cell and a colour scale beside it; returns where it ends.
struct Heatmap {
    QString titel;
    QStringList zeilen;
    // A missing value paints the cell in the empty grey; a value of 0 takes the lightest colour of
    // the scale instead. Each row needs 24 entries here and in texte, as the drawing loop does not
    // check.
    std::vector<std::vector<std::optional<double>>> werte;  // [row][hour]
    std::vector<std::vector<QString>> texte;
    // The value that gets the darkest colour. Cell values are divided by it, so it must be above
    // zero.
    double hoechstwert = 1;
    QString skalaOben, skalaUnten;
    // Points to one of the constant scales above and does not own it.
    const std::array<QRgb, 9> *skala = &kBlau;
};

double heatmapZeichnen(Blatt &b, double y, double zellenHoehe, double beschriftungBreite, const Heatmap &h,
                       const QString &stundeText)
{
    const double W = b.breiteMm();
    b.schrift(11, true);
    b.text(kRand, y, h.titel);
    y += b.zeile() + 1;

    const double x0 = kRand + beschriftungBreite;
    // Millimetres kept free on the right: 4 of gap, then the 4 mm bar, 1 mm of gap and 17 mm for
    // its labels.
    const double skalaPlatz = 26;
    // The 24 hours share what the labels and the scale leave. On A4 across, with a label column of
    // 22 mm, x0 is 37 and 297 − 15 − 26 − 37 = 219 mm remain, about 9.1 mm for each hour.
    const double zellenBreite = (W - kRand - skalaPlatz - x0) / 24;
    b.schrift(7);
    b.text(kRand, y, stundeText, kGrau);
    // The half places each number over the middle of its hour's column.
    for (int s = 0; s < 24; ++s)
        b.textMitte(x0 + (s + 0.5) * zellenBreite, y, QString::number(s), kGrau);
    y += b.zeile() + 0.5;

    const double oben = y;
    for (size_t r = 0; r < h.werte.size(); ++r) {
        b.schrift(8);
        b.text(kRand, y + (zellenHoehe - b.zeile()) / 2, b.passend(h.zeilen[static_cast<qsizetype>(r)], beschriftungBreite - 2));
        for (size_t s = 0; s < 24; ++s) {
            const std::optional<double> &wert = h.werte[r][s];
            const double x = x0 + static_cast<double>(s) * zellenBreite;
            const QColor farbe = wert ? farbeAuf(*h.skala, *wert / h.hoechstwert) : kLeer;
            b.flaeche(x, y, zellenBreite, zellenHoehe, farbe);
            const QString &text = h.texte[r][s];
            // The colour is already painted, so a cell without text just stays blank.
            if (text.isEmpty())
                continue;
            // Light text on dark cells.
            const bool dunkel = 0.299 * farbe.redF() + 0.587 * farbe.greenF() + 0.114 * farbe.blueF() < 0.55;
            double punkte = 6.5;
            b.schrift(punkte);
            // Texts shrink from 6.5 points in half points down to 4 so that they keep 0.3 mm free
            // on either side; at 4 points they are printed even if wider.
            while (b.breite(text) > zellenBreite - 0.6 && punkte > 4) {
                punkte -= 0.5;
                b.schrift(punkte);
            }
            b.textMitte(x + zellenBreite / 2, y + (zellenHoehe - b.zeile()) / 2, text,
                        dunkel ? QColor(Qt::white) : kText);
        }
        y += zellenHoehe;
    }
    // White gaps between the cells.
    for (int s = 0; s <= 24; ++s)
        b.linie(x0 + s * zellenBreite, oben, x0 + s * zellenBreite, y, Qt::white, 0.35);
    // One line more than there are rows, so that the outer edges are trimmed as well. The lines
    // come after all fills, since a neighbouring cell would otherwise paint over half of them.
    for (size_t r = 0; r <= h.werte.size(); ++r)
        b.linie(x0, oben + static_cast<double>(r) * zellenHoehe, x0 + 24 * zellenBreite,
                oben + static_cast<double>(r) * zellenHoehe, Qt::white, 0.35);

    // The colour scale: light at the bottom, dark at the top.
    const double sx = x0 + 24 * zellenBreite + 4;
    const QRectF balken = b.rechteck(sx, oben, 4, y - oben);
    // Runs from the bottom to the top, so stop 0, the lightest colour, lies at the low end.
    QLinearGradient verlauf(balken.bottomLeft(), balken.topLeft());
    // Nine evenly spaced stops, at 0, 1/8 and so on up to 1, are the same steps farbeAuf uses, so
    // the bar shows the colours the cells really get.
    for (size_t i = 0; i < h.skala->size(); ++i)
        verlauf.setColorAt(static_cast<double>(i) / static_cast<double>(h.skala->size() - 1), QColor((*h.skala)[i]));
    b.painter().fillRect(balken, verlauf);
    b.schrift(7);
    // Two labels need about two and a half lines of height. The single-row map is too low for that
    // and gets one label with both ends of the scale, centred beside the bar.
    if (y - oben >= 2.5 * b.zeile()) {
        b.text(sx + 5, oben - 0.3, h.skalaOben, kGrau);
        b.text(sx + 5, y - b.zeile() + 0.3, h.skalaUnten, kGrau);
    } else {
        b.text(sx + 5, oben + (y - oben - b.zeile()) / 2, h.skalaUnten + QStringLiteral(" … ") + h.skalaOben, kGrau);
    }
    return y;
}

// Stacks three maps: counts, shares above the limit, and one row of drivers who braked to the
// limit. They share one cell height and one label width so that the hours line up. The 15 rows
// split the free height: on a 210 mm sheet with 24 mm used, (210 − 24 − 14 − 39) / 15 gives about
// 8.9 mm; the result is held between 5 and 10 mm.
void zweiteSeiteZeichnen(Blatt &b, const Standortanalyse &a, const StandortberichtEingabe &e, const QString &seite)
{
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    double y = 10;
    b.schrift(16, true);
    b.text(kRand, y, t.heatTitel);
    y += b.zeile();
    b.schrift(9);
    // The header's lines are joined into one here, as only a single line is set aside for header
    // and period together.
    const QString kopf = e.kopf.split(QRegularExpression(QStringLiteral("\\r\\n|\\r|\\n"))).join(QStringLiteral(" · "));
    b.text(kRand, y, b.passend(kopf + QStringLiteral(" · ") + e.zeitraum, b.breiteMm() - 2 * kRand), kGrau);
    y += b.zeile() + 3;

    const QStringList tage = e.regional.wochentage();
    b.schrift(8);
    // All three maps use the widest of these texts, so their columns start at the same x. The
    // names are measured in the 8 point font in which heatmapZeichnen writes them.
    double beschriftung = std::max(b.breite(t.stunde), b.breite(t.alleTage));
    for (const QString &tag : tage)
        beschriftung = std::max(beschriftung, b.breite(tag));
    // heatmapZeichnen cuts row names at 2 mm less than this width, so 3 mm leave the widest name
    // uncut.
    beschriftung += 3;

    // Room for two grids of seven rows and one of a single row.
    const double zellenHoehe = std::clamp((b.hoeheMm() - y - 14 - 3 * 13) / 15.0, 5.0, 10.0);

    Heatmap anzahl;
    anzahl.titel = t.heatAnzahl;
    anzahl.zeilen = tage;
    anzahl.skala = &kBlau;
    int64_t meiste = 0;
    for (const auto &tag : a.wocheStunde)
        for (const auto &zelle : tag)
            meiste = std::max(meiste, zelle.anzahl);
    // Without a single reading the maximum is 0; the 1 keeps the divisor above zero, while the
    // scale's label still shows the true maximum.
    anzahl.hoechstwert = static_cast<double>(std::max<int64_t>(meiste, 1));
    anzahl.skalaOben = QString::number(meiste);
    anzahl.skalaUnten = QStringLiteral("0");
    for (const auto &tag : a.wocheStunde) {
        std::vector<std::optional<double>> werte;
        std::vector<QString> texte;
        for (const auto &zelle : tag) {
            // An hour without readings becomes an empty grey cell rather than a coloured 0.
            werte.push_back(zelle.anzahl > 0 ? std::optional<double>(static_cast<double>(zelle.anzahl)) : std::nullopt);
            texte.push_back(zelle.anzahl > 0 ? QString::number(zelle.anzahl) : QString());
        }
        anzahl.werte.push_back(std::move(werte));
        anzahl.texte.push_back(std::move(texte));
    }
    y = heatmapZeichnen(b, y, zellenHoehe, beschriftung, anzahl, t.stunde) + 5;

    // Shares are coloured up to the largest one, rounded up to 10 %, so that
    // a site where few are too fast still shows where they are.
    const auto anteilsKarte = [&](const QString &titel, const std::vector<std::vector<std::optional<int64_t>>> &zehntel,
                                  const QStringList &zeilen) {
        Heatmap h;
        h.titel = titel;
        h.zeilen = zeilen;
        h.skala = &kRot;
        int64_t groesster = 0;
        for (const auto &r : zehntel)
            for (const auto &w : r)
                groesster = std::max(groesster, w.value_or(0));
        // Works in tenths of a percent: a largest share of 234 gives (234 + 99) / 100 = 3, so the
        // scale ends at 300, which is 30 %. An exact 200 stays 200. The scale never ends below
        // 100, or 10 %, so tiny shares do not look dramatic.
        const int64_t oben = std::max<int64_t>(100, (groesster + 99) / 100 * 100);
        h.hoechstwert = static_cast<double>(oben);
        h.skalaOben = t.prozent.arg(oben / 10);
        h.skalaUnten = t.prozent.arg(0);
        for (const auto &r : zehntel) {
            std::vector<std::optional<double>> werte;
            std::vector<QString> texte;
            for (const auto &w : r) {
                // A share of 0 is a real result and keeps its colour and its text; only an hour
                // with no share at all is left grey.
                werte.push_back(w ? std::optional<double>(static_cast<double>(*w)) : std::nullopt);
                texte.push_back(w ? z.zehntel(*w) : QString());
            }
            h.werte.push_back(std::move(werte));
            h.texte.push_back(std::move(texte));
        }
        return h;
    };
    std::vector<std::vector<std::optional<int64_t>>> ueber;
    for (const auto &tag : a.wocheStunde) {
        std::vector<std::optional<int64_t>> r;
        for (const auto &zelle : tag)
            r.push_back(zelle.uebertretungZehntel);
        ueber.push_back(std::move(r));
    }
    y = heatmapZeichnen(b, y, zellenHoehe, beschriftung,
                        anteilsKarte(t.heatAnteil.arg(z.erlaubt(), e.einheit), ueber, tage), t.stunde) + 5;

    // Copied into a vector so that the single row can pass through the same map builder as the
    // seven weekdays.
    const std::vector<std::optional<int64_t>> jeStunde(a.wirkung.aufLimitJeStundeZehntel.begin(),
                                                       a.wirkung.aufLimitJeStundeZehntel.end());
    heatmapZeichnen(b, y, zellenHoehe, beschriftung,
                    anteilsKarte(t.heatAufLimit.arg(z.erlaubt(), e.einheit), {jeStunde},
                                 {t.alleTage}),
                    t.stunde);

    fusszeile(b, seite, e.dateiname);
}

// One diagram at its default interval, as its window would show it.
struct Diagrammseite {
    // The chart holds a diagram only when this is true; otherwise the page is left out and not
    // counted.
    bool gebaut = false;
    ChartControl chart;
    DiagrammfensterTexte texte;
};

void diagrammseiteBauen(Diagrammseite &s, int nummer, const StandortberichtEingabe &e)
{
    // Fields not set here keep the defaults of Diagrammauftrag.
    Diagrammauftrag auftrag;
    auftrag.nummer = nummer;
    auftrag.prozent = e.prozent;
    auftrag.startdatum = e.startdatum;
    auftrag.enddatum = e.enddatum;
    auftrag.einheit = e.einheit;
    auftrag.regional = e.regional;
    const Diagrammergebnis r = diagrammBauen(e.tabelle, auftrag);
    s.gebaut = r.gebaut;
    s.texte = DiagrammfensterTexte::anwenden(nummer, e.einheit, e.prozent);
    if (s.gebaut) {
        diagrammEinrichten(s.chart, r.diagramm, nummer, s.texte);
        // The axis numbers then follow the same regional settings as the figures on the other
        // pages.
        s.chart.setLocale(e.regional.locale());
    }
}

QPageLayout seitenlayout(QPageLayout::Orientation ausrichtung)
{
    // Without margins the device's width and height are those of the whole sheet, so positions in
    // Blatt count from the paper's edge.
    return QPageLayout(QPageSize(QPageSize::A4), ausrichtung, QMarginsF(0, 0, 0, 0));
}

}  // namespace

// Returns false when cancelled, when the painter cannot start, or when a page or the end of the
// document fails. By then ziel may already hold part of a document, so the caller must not treat
// its content as a report. Cancelling is checked between diagrams and before new pages, so a step
// already begun still runs to its end.
bool standortberichtSchreiben(QIODevice &ziel, const StandortberichtEingabe &e, const Fortschritt &fortschritt,
                              const std::atomic<bool> *abbrechen)
{
    // The progress callback is optional; calling an empty std::function would throw.
    const auto melden = [&fortschritt](int prozent) {
        if (fortschritt)
            fortschritt(prozent);
    };
    // A null pointer means the run cannot be cancelled.
    const auto abgebrochen = [abbrechen] { return abbrechen && abbrechen->load(); };

    melden(0);
    const Standortanalyse a = standortAnalysieren(e.tabelle.zeilen(), e.erlaubt, e.tabelle.dekodiert(), e.laeufe);
    melden(5);
    // All six are built before the first page is drawn, since only then is it known how many pages
    // follow. They stay in this array until the end because the pages point into it.
    std::array<Diagrammseite, 6> diagramme;
    for (int n = 1; n <= 6; ++n) {
        if (abgebrochen())
            return false;
        diagrammseiteBauen(diagramme[static_cast<size_t>(n - 1)], n, e);
        melden(5 + n * 5);
    }
    // The two fixed pages, the diagrams that were built and the comparison: with five diagrams and
    // a comparison, 2 + 5 + 1 = 8.
    const int seiten = 2 + static_cast<int>(std::count_if(diagramme.begin(), diagramme.end(),
                                                          [](const Diagrammseite &s) { return s.gebaut; }))
                       + (e.vergleich ? 1 : 0);

    QPdfWriter pdf(&ziel);
    pdf.setResolution(1200);
    pdf.setCreator(QStringLiteral("TVD Auswertung"));
    pdf.setTitle(e.texte.titel);
    pdf.setPageLayout(seitenlayout(QPageLayout::Portrait));
    QPainter p;
    if (!p.begin(&pdf))
        return false;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    {
        Blatt b(p, pdf);
        ersteSeiteZeichnen(b, a, e, e.texte.seite.arg(1).arg(seiten));
    }
    melden(45);

    // Everything after the summary is read across the sheet.
    pdf.setPageLayout(seitenlayout(QPageLayout::Landscape));
    // The landscape layout applies from this new page on, so it has to be set after the summary is
    // drawn and before newPage.
    if (abgebrochen() || !pdf.newPage()) {
        p.end();
        return false;
    }
    {
        Blatt b(p, pdf);
        zweiteSeiteZeichnen(b, a, e, e.texte.seite.arg(2).arg(seiten));
    }
    melden(55);

    // Counts sheets, not diagram numbers: if diagram 3 is missing, diagram 4 follows diagram 2
    // directly and is page 5.
    int seitennummer = 2;
    for (size_t i = 0; i < diagramme.size(); ++i) {
        const Diagrammseite &d = diagramme[i];
        if (!d.gebaut)
            continue;
        if (abgebrochen() || !pdf.newPage()) {
            p.end();
            return false;
        }
        Druckseite seite;
        // The page only borrows the chart and the logo; both outlive the call. A null logo simply
        // leaves out the banner and the small logo.
        seite.chart = &d.chart;
        seite.banner = e.logo.get();
        seite.kleinesLogo = e.logo.get();
        seite.kopf = e.kopf;
        seite.zeitraum = e.zeitraum;
        seite.anzahl = e.statistik.anzahl;
        seite.vd = e.statistik.vd;
        seite.vx = e.statistik.vx;
        seite.vmax = e.statistik.vmax;
        seite.dateiname = e.dateiname;
        seite.texte = d.texte;
        // The overload that takes the painter is needed here, as the painter is already open on
        // the PDF and cannot begin a second time.
        seiteZeichnen(p, pdf, seite);
        // Above the banner, where the printed page leaves the sheet blank:
        // which diagram this is, and the report's page number.
        {
            // seiteZeichnen restores the painter's state when it is done, so a new sheet can place
            // the captions in plain device units.
            Blatt b(p, pdf);
            b.schrift(8);
            const double y = 0.02 * b.hoeheMm();
            const QString nummer = e.texte.seite.arg(++seitennummer).arg(seiten);
            // The title may take 70 % of the width, from 5 % to 75 %, which leaves the last fifth
            // of the line for the page number.
            b.text(0.05 * b.breiteMm(), y, b.passend(d.texte.titel, 0.7 * b.breiteMm()), kGrau);
            b.textRechts(0.95 * b.breiteMm(), y, nummer, kGrau);
        }
        // Integer arithmetic, multiplied before it is divided: the first diagram reports 55 + 45 /
        // 6 = 62 and the sixth exactly 100. A diagram that was skipped reports nothing.
        melden(55 + static_cast<int>(i + 1) * 45 / 6);
    }
    if (e.vergleich) {
        if (abgebrochen() || !pdf.newPage()) {
            p.end();
            return false;
        }
        // The comparison comes last and keeps the landscape layout, so its page number equals the
        // total.
        vergleichsseiteZeichnen(p, pdf, *e.vergleich);
        Blatt b(p, pdf);
        b.schrift(8);
        b.textRechts(0.95 * b.breiteMm(), 0.02 * b.hoeheMm(), e.texte.seite.arg(++seitennummer).arg(seiten), kGrau);
    }
    // Ending the painter completes the document, and a failure there makes the whole report fail.
    return p.end();
}

}  // namespace tvd
