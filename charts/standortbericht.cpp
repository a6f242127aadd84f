/*
 * Writes the site report as a PDF: one analysis feeds a summary page, a traffic page and a page of
 * heat maps, then come the diagrams and an optional comparison. standortberichtSchreiben calls the
 * page functions in order, with one QPainter on one QPdfWriter. They draw through a Blatt in
 * millimetres and pass a y position down the sheet: a helper draws its block at y and mostly
 * returns where the next one starts. Helpers change the painter's font and leave it changed, so a
 * width or line height is right only once the font of that text is set.
 */
#include "standortbericht.h"

#include "blatt.h"
#include "chart_control.h"
#include "diagramm_seite.h"
#include "diagramm_texte.h"
#include "diagramm_uebertragen.h"
#include "diagrammauftrag.h"
#include "kalender.h"
#include "runden.h"
#include "sprache.h"
#include "standortanalyse.h"
#include "standortbericht_inhalt.h"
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

// Takes a snapshot of the texts in the language installed at the moment of the call; after a
// change of language it has to be called again. Placeholders are filled by number, not by
// position, so a translation may reorder them but must keep each one. A percent sign without a
// digit after it, as in "%1 %", is left alone by QString::arg.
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
    t.abschnittUmfang = QCoreApplication::translate("tvd::StandortberichtTexte", "Umfang und Quelle");
    t.datenVonBis = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 bis %2");
    t.filterZeile = QCoreApplication::translate("tvd::StandortberichtTexte", "Filter");
    t.ohneFilter = QCoreApplication::translate("tvd::StandortberichtTexte", "keiner: alle Datensätze der Datei");
    t.tageMitDaten = QCoreApplication::translate("tvd::StandortberichtTexte", "Tage mit Daten");
    t.modus = QCoreApplication::translate("tvd::StandortberichtTexte", "Anzeige während der Messung");
    t.modusAn = QCoreApplication::translate("tvd::StandortberichtTexte", "Anzeige an");
    t.modusVerdeckt = QCoreApplication::translate("tvd::StandortberichtTexte", "verdeckt messend");
    t.modusUnbekannt = QCoreApplication::translate("tvd::StandortberichtTexte", "nicht angegeben");
    t.richtungen = QCoreApplication::translate("tvd::StandortberichtTexte", "Richtungen");
    t.richtungenWert = QCoreApplication::translate("tvd::StandortberichtTexte", "+ %1, − %2");
    t.beide = QCoreApplication::translate("tvd::StandortberichtTexte", "beide");
    t.unplausibel = QCoreApplication::translate("tvd::StandortberichtTexte", "Ausgelassen als unplausibel (V1 > %1 %2)");
    t.notiz = QCoreApplication::translate("tvd::StandortberichtTexte", "Notiz");
    t.sd = QCoreApplication::translate("tvd::StandortberichtTexte", "Standardabweichung");
    t.v85Interpoliert = QCoreApplication::translate("tvd::StandortberichtTexte", "V85 (interpoliert)");
    t.intervallInterpoliert = QCoreApplication::translate("tvd::StandortberichtTexte", "95-%-Intervall von V85");
    t.ueberPlus = QCoreApplication::translate("tvd::StandortberichtTexte", "Anteil über %1 %2");
    t.mittelUeber = QCoreApplication::translate("tvd::StandortberichtTexte", "Mittel der Fahrzeuge über %1 %2");
    t.fussQuelle = QCoreApplication::translate("tvd::StandortberichtTexte", "Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4");
    t.nettoreduktion = QCoreApplication::translate("tvd::StandortberichtTexte", "Eigene Wirkung der Anzeige");
    // The unit is %4 although it stands second in the text: the caller passes the value, the two
    // ends of the interval and the unit in that order.
    t.nettoreduktionWert = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 %4 (95 %: %2 bis %3)");
    t.nettoreduktionText = QCoreApplication::translate("tvd::StandortberichtTexte", "So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen "
                              "Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.");
    t.ohneNettoreduktion = QCoreApplication::translate("tvd::StandortberichtTexte", "nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)");
    t.langsamer3 = QCoreApplication::translate("tvd::StandortberichtTexte", "davon um mindestens 3 %1 langsamer");
    t.befund = QCoreApplication::translate("tvd::StandortberichtTexte", "Befund");
    t.befundRichtung = QCoreApplication::translate("tvd::StandortberichtTexte", "%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.");
    t.befundAlle = QCoreApplication::translate("tvd::StandortberichtTexte", "85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.");
    t.befundSpitze = QCoreApplication::translate("tvd::StandortberichtTexte", "Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.");
    t.befundWirkung = QCoreApplication::translate("tvd::StandortberichtTexte", "Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.");
    t.befundKeineWirkung = QCoreApplication::translate("tvd::StandortberichtTexte", "Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).");
    t.befundOhneV2 = QCoreApplication::translate("tvd::StandortberichtTexte", "Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.");
    t.befundGenug = QCoreApplication::translate("tvd::StandortberichtTexte", "%1 Fahrzeuge: genug für ein stabiles V85.");
    t.befundZuWenig = QCoreApplication::translate("tvd::StandortberichtTexte", "Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.");
    t.abschnittVerkehr = QCoreApplication::translate("tvd::StandortberichtTexte", "Verkehrsmenge");
    t.vollstaendigeTage = QCoreApplication::translate("tvd::StandortberichtTexte", "Vollständige Tage (ohne ersten und letzten)");
    t.dtv = QCoreApplication::translate("tvd::StandortberichtTexte", "Fahrzeuge je Tag");
    t.dtvWerktage = QCoreApplication::translate("tvd::StandortberichtTexte", "je Werktag (Mo–Fr)");
    t.dtvWochenende = QCoreApplication::translate("tvd::StandortberichtTexte", "je Wochenendtag (Sa, So)");
    t.spitzenstunde = QCoreApplication::translate("tvd::StandortberichtTexte", "Spitzenstunde");
    t.spitzenstundeWert = QCoreApplication::translate("tvd::StandortberichtTexte", "%1–%2 Uhr, %3 je Tag");
    t.ohneVollstaendigenTag = QCoreApplication::translate("tvd::StandortberichtTexte", "kein vollständiger Tag in den Daten");
    t.abschnittBussgeld = QCoreApplication::translate("tvd::StandortberichtTexte", "Überschreitungen über %1 %2 nach Abzug der Toleranz");
    t.bussgeldErklaerung = QCoreApplication::translate("tvd::StandortberichtTexte", "Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.");
    t.bussgeldInnerhalb = QCoreApplication::translate("tvd::StandortberichtTexte", "innerhalb der Toleranz");
    t.abschnittSpitzen = QCoreApplication::translate("tvd::StandortberichtTexte", "Die 10 höchsten Messwerte");
    // Filled in a chain of calls: the time takes %1, V1 takes %2, and the last call with two
    // strings takes the numbers still open, V2 for %3 and the unit for %4.
    t.spitzeZeile = QCoreApplication::translate("tvd::StandortberichtTexte", "%1   V1 %2 %4   V2 %3");
    t.amAnschlagMarke = QCoreApplication::translate("tvd::StandortberichtTexte", "(Höchstwert des Geräts)");
    t.abschnittPolizei = QCoreApplication::translate("tvd::StandortberichtTexte", "Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2");
    t.polizeiErklaerung = QCoreApplication::translate("tvd::StandortberichtTexte", "Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.");
    t.polizeiZeile = QCoreApplication::translate("tvd::StandortberichtTexte", "%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag");
    t.polizeiKeine = QCoreApplication::translate("tvd::StandortberichtTexte", "keine");
    t.abschnittJeTag = QCoreApplication::translate("tvd::StandortberichtTexte", "Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst");
    t.heatAnzahlJeTag = QCoreApplication::translate("tvd::StandortberichtTexte", "Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde");
    t.heatWenige = QCoreApplication::translate("tvd::StandortberichtTexte", "Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.");
    t.kopfTempo = QCoreApplication::translate("tvd::StandortberichtTexte", "Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.");
    // Read in the same call as the texts, so that the code and the wording belong to the same
    // installed language.
    t.sprache = installierterSprachcode();
    t.spalteZeitpunkt = QCoreApplication::translate("tvd::StandortberichtTexte", "Zeitpunkt");
    t.spalteRichtung = QCoreApplication::translate("tvd::StandortberichtTexte", "Richtung");
    t.spalteWochentag = QCoreApplication::translate("tvd::StandortberichtTexte", "Wochentag");
    t.spalteFahrzeuge = QCoreApplication::translate("tvd::StandortberichtTexte", "Fahrzeuge");
    t.spalteJeTag = QCoreApplication::translate("tvd::StandortberichtTexte", "je Tag");
    t.spalteDatum = QCoreApplication::translate("tvd::StandortberichtTexte", "Datum");
    t.spalteKlasse = QCoreApplication::translate("tvd::StandortberichtTexte", "Klasse");
    t.spalteAnzahl = QCoreApplication::translate("tvd::StandortberichtTexte", "Anzahl");
    t.spalteBeginn = QCoreApplication::translate("tvd::StandortberichtTexte", "Beginn");
    t.spalteEnde = QCoreApplication::translate("tvd::StandortberichtTexte", "Ende");
    t.spalteMesslauf = QCoreApplication::translate("tvd::StandortberichtTexte", "Messlauf");
    t.spalteDatensatz = QCoreApplication::translate("tvd::StandortberichtTexte", "Datensatz");
    t.farbskala = QCoreApplication::translate("tvd::StandortberichtTexte", "Farbskala von %1 (hell) bis %2 (dunkel).");
    t.datenZu = QCoreApplication::translate("tvd::StandortberichtTexte", "Daten zu: %1");
    t.chartZusammenfassung = QCoreApplication::translate("tvd::StandortberichtTexte", "%1: %2 Werte von %3 bis %4.");
    t.reiheZusammenfassung = QCoreApplication::translate("tvd::StandortberichtTexte", "%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.");
    t.ohneWerte = QCoreApplication::translate("tvd::StandortberichtTexte", "%1: keine Werte.");
    return t;
}

// Proposes a report name beside the data file: the last suffix goes, the folder stays.
// "messung.2026.dat" with endung "pdf" becomes "messung.2026_Standortbericht.pdf". endung comes
// without its dot, which is part of the text added here.
QString standortberichtVorschlag(const QString &datendatei, const QString &endung)
{
    // QFileInfo looks for the suffix in the file name alone, so a dot in a folder name cuts
    // nothing. The 1 added to the suffix length removes its dot as well.
    const QFileInfo info(datendatei);
    const QString stamm = info.suffix().isEmpty() ? datendatei : datendatei.chopped(info.suffix().size() + 1);
    return stamm + QStringLiteral("_Standortbericht.") + endung;
}

namespace {

using namespace bericht;

// Left and right margin in millimetres. The page layout itself has no margins, so text keeps off
// the paper's edge only through this value.
constexpr double kRand = 15;
// Factor on the line height for rows of figures; lists use their own, tighter spacing.
constexpr double kZeilenabstand = 1.3;

// A section heading with a rule under it; returns where its content starts.
double abschnitt(Blatt &b, double x, double y, double breite, const QString &titel)
{
    // The font comes first: both the test whether the heading fits and the line height depend on
    // it.
    b.schrift(12, true);
    // A long heading in a narrow column wraps rather than runs into the next.
    const double hoehe = b.breite(titel) <= breite ? b.zeile() : b.absatz(x, y, breite, titel);
    // A heading too long for the column was already drawn by absatz while its height was found, so
    // only the short one is still to be drawn here.
    if (b.breite(titel) <= breite)
        b.text(x, y, titel);
    // The rule lies 0.6 mm below the text and the content starts 1.6 mm below the rule: a heading
    // 5 mm high at y = 10 gives a rule at 15.6 and returns 17.2.
    const double unten = y + hoehe + 0.6;
    b.linie(x, unten, x + breite, unten, kGrau, 0.3);
    return unten + 1.6;
}

// A figure: its label on the left, its value right-aligned; returns the next line.
double zeile(Blatt &b, double x, double y, double breite, const QString &label, const QString &wert,
             const QColor &wertFarbe = kText)
{
    // The value is measured in bold, the font it is drawn in, because its width decides how much
    // room the label gets. The value is never shortened; the label is.
    b.schrift(10, true);
    const double wertBreite = b.breite(wert);
    b.textRechts(x + breite, y, wert, wertFarbe);
    b.schrift(10);
    // The label keeps 2 mm clear of the value: in a column of 86 mm with a value 20 mm wide it may
    // take 64 mm. The line height returned below is that of the regular 10 point font, which also
    // stays set for the caller.
    b.text(x, y, b.passend(label, breite - wertBreite - 2));
    return y + b.zeile() * kZeilenabstand;
}

// Drawing a page ends its texts at the footer: page number and the source,
// on two lines where one is too narrow for it, so the checksum stays whole.
void fusszeile(Blatt &b, const QString &seite, const QString &quelle)
{
    // Placed from the lower edge, not from where the content ended. The rule is 12.5 mm above the
    // edge; the page functions plan with 17 mm, which leaves 4.5 mm between content and rule.
    double y = b.hoeheMm() - 11;
    b.linie(kRand, y - 1.5, b.breiteMm() - kRand, y - 1.5);
    b.schrift(7);
    b.text(kRand, y, seite, kGrau);
    // What the page number and a gap of 10 mm leave between the margins.
    const double platz = b.breiteMm() - 2 * kRand - b.breite(seite) - 10;
    QStringList zeilen{quelle};
    // Searched for in the finished text, so a translation of the source line has to keep these
    // characters. Without them the result is -1, and the source stays on one line.
    const qsizetype trenner = quelle.indexOf(QStringLiteral(" · SHA-256"));
    // The second line starts 3 characters after the separator's beginning, which drops the space,
    // the dot and the space, so it opens with "SHA-256".
    if (b.breite(quelle) > platz && trenner > 0)
        zeilen = QStringList{quelle.left(trenner), quelle.mid(trenner + 3)};
    for (const QString &z : zeilen) {
        // Text that is still too wide loses its middle, so that its beginning and its end can both
        // be read.
        b.textRechts(b.breiteMm() - kRand, y, b.passend(z, platz, Qt::ElideMiddle), kGrau);
        y += b.zeile();
    }
}

// The bar chart of the V1 − V2 classes, with each class's count under it.
double klassenZeichnen(Blatt &b, double x, double y, double breite, double hoehe, const Standortanalyse &a,
                       const StandortberichtEingabe &e)
{
    // The chart lives for this call only. It is drawn straight into the page's painter, not
    // through an image.
    ChartControl chart;
    klassenChartEinrichten(chart, a, e);

    // Drawn at the size of a small window and scaled up, as on the diagram pages.
    const QRectF ziel = b.rechteck(x, y, breite, hoehe);
    // The chart gets a logical height of 190 whatever its size on paper, and a width that follows
    // from the same scale. A target of 62 mm at 1200 dpi is about 2929 units high, so the scale is
    // about 15.4; 86 mm of width then make about 264 logical units.
    const double skala = ziel.height() / 190.0;
    const QRectF logisch(0, 0, ziel.width() / skala, ziel.height() / skala);
    QPainter &p = b.painter();
    // Shift and scale hold for the chart alone. Without the restore after it, the counts below
    // would be drawn through the chart's scale too.
    p.save();
    p.translate(ziel.topLeft());
    p.scale(skala, skala);
    chart.zeichnen(p, logisch);
    p.restore();

    // Each count within its category's width, in a smaller font where a
    // large count needs it.
    const QRectF plot = chart.plotflaeche(logisch);
    // Device units per millimetre. A position in the chart becomes millimetres by multiplying with
    // skala and dividing by this, as for the distance between two categories in the next line.
    const double proMm = ziel.width() / breite;
    const double abstand = (chart.kategorieMitte(plot, 1) - chart.kategorieMitte(plot, 0)) * skala / proMm;
    const double unten = y + hoehe + 0.5;
    b.schrift(9, true);
    // The line height at the full 9 points, kept as the common measure: smaller counts are lowered
    // by their difference to it, and the value returned does not depend on how far the last count
    // shrank.
    const double hoehste = b.zeile();
    for (int i = 0; i < 7; ++i) {
        const QString anzahl = QString::number(a.wirkung.klassen[static_cast<size_t>(i)]);
        double punkte = 9;
        b.schrift(punkte, true);
        // Shrinks in half points until the count fits into 92 % of its category: with categories
        // 10 mm apart it may be 9.2 mm wide. At 5 points the loop ends, even if the count is still
        // wider.
        while (b.breite(anzahl) > 0.92 * abstand && punkte > 5) {
            punkte -= 0.5;
            b.schrift(punkte, true);
        }
        // On one line with the others: a smaller count sits lower.
        b.textMitte((ziel.left() + chart.kategorieMitte(plot, i) * skala) / proMm,
                    unten + (hoehste - b.zeile()) * 0.8, anzahl);
    }
    return unten + hoehste * kZeilenabstand;
}

// At most so many entries of a list, then a line with how many are left out.
template <typename T, typename Text>
double liste(Blatt &b, double x, double y, double breite, const std::vector<T> &eintraege, size_t hoechstens,
             const StandortberichtTexte &t, Text text)
{
    b.schrift(8.5);
    // A list that fits is shown whole. Otherwise one line is given up for the note on the rest: of
    // 10 entries with room for 4, 3 are shown and the note says 7. hoechstens must be at least 1,
    // because the subtraction is unsigned and 0 would wrap to a huge number.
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

// A figure with one value per column, right-aligned in columns of the width
// given at the right of the line; returns the next line.
double tabellenzeile(Blatt &b, double x, double y, double breite, double spaltenbreite, const QString &label,
                     const QStringList &werte, bool fett = false, const QColor &farbe = kText)
{
    // Values are bold in every row; fett changes the label alone, and the line height measured
    // after it.
    b.schrift(10, true);
    // Right edges are counted back from the last column, which ends at x + breite. Three values in
    // columns of 34 mm on a width of 180 mm end at 112, 146 and 180 mm from x, and the label gets
    // 180 - 102 - 1 = 77 mm.
    for (qsizetype i = 0; i < werte.size(); ++i)
        b.textRechts(x + breite - static_cast<double>(werte.size() - 1 - i) * spaltenbreite, y,
                     b.passend(werte[i], spaltenbreite - 1.5), farbe);
    b.schrift(10, fett);
    b.text(x, y, b.passend(label, breite - static_cast<double>(werte.size()) * spaltenbreite - 1));
    return y + b.zeile() * kZeilenabstand;
}

// The scope: what the figures cover, in words.
double umfangZeichnen(Blatt &b, double y, const Standortanalyse &a, const StandortberichtEingabe &e, const Zahlen &z)
{
    const StandortberichtTexte &t = e.texte;
    const double innen = b.breiteMm() - 2 * kRand;
    y = abschnitt(b, kRand, y, innen, t.abschnittUmfang);
    // Only a.von is tested, yet a.bis is read with it: the analysis has to set both or neither.
    y = zeile(b, kRand, y, innen, t.zeitraum,
              a.von ? t.datenVonBis.arg(z.moment(*a.von), z.moment(*a.bis)) : Zahlen::strich());
    // Filter and note may run over several lines, so they do not go through zeile: the label
    // stands in a column of 48 mm and the text wraps in the rest.
    const double labelBreite = 48;
    b.schrift(10);
    b.text(kRand, y, t.filterZeile);
    b.schrift(10, true);
    const QString filter = filterText(e);
    // absatz draws the text and returns its height. The larger of that and one line is used, so
    // that the next row clears the label even where the text is lower than a line.
    y += std::max(b.zeile(), b.absatz(kRand + labelBreite, y, innen - labelBreite, filter)) * kZeilenabstand;
    y = zeile(b, kRand, y, innen, t.tageMitDaten, QString::number(a.tageMitDaten));
    y = zeile(b, kRand, y, innen, t.laeufe, QString::number(a.qualitaet.laeufe.size()));
    const Standortangaben &st = e.standort;
    y = zeile(b, kRand, y, innen, t.modus, modusText(e));
    // Without a split by direction there is nothing to name, and the row is left out.
    if (a.jeRichtung)
        y = zeile(b, kRand, y, innen, t.richtungen, t.richtungenWert.arg(richtungsname(e, false), richtungsname(e, true)));
    // Appears only where a limit for plausible speeds is set, then also with a count of 0; a count
    // above 0 is shown in the warning colour.
    if (st.plausibelBis)
        y = zeile(b, kRand, y, innen, t.unplausibel.arg(*st.plausibelBis).arg(e.einheit), QString::number(a.unplausibel),
                  a.unplausibel ? kWarnung : kText);
    // A note of nothing but spaces counts as none and takes no row.
    if (!st.notiz.trimmed().isEmpty()) {
        b.schrift(10);
        b.text(kRand, y, t.notiz);
        y += std::max(b.zeile(), b.absatz(kRand + labelBreite, y, innen - labelBreite, st.notiz.trimmed())) * kZeilenabstand;
    }
    return y;
}

// Draws page one from top to bottom: logo, title, finding, scope, warnings, speeds and the
// display's effect. The optional blocks (logo, differing speed in the heading, small sample) take
// no space when they are absent, so what follows moves up.
void ersteSeiteZeichnen(Blatt &b, const Standortanalyse &a, const StandortberichtEingabe &e, const QString &seite)
{
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    const double W = b.breiteMm();
    const double innen = W - 2 * kRand;
    double y = 10;
    // The logo fills the width between the margins at a fixed ratio of 10 to 1, stretched if its
    // own differs: 180 mm wide makes 18 mm high, plus 4 mm of space.
    if (e.logo) {
        e.logo->zeichnen(b.painter(), b.rechteck(kRand, y, innen, innen / 10), Qt::IgnoreAspectRatio);
        y += innen / 10 + 4;
    }
    b.schrift(18, true);
    b.text(kRand, y, t.titel);
    y += b.zeile() + 1;
    b.schrift(12);
    for (const QString &k : ueberschrift(e)) {
        b.text(kRand, y, b.passend(k, innen));
        y += b.zeile();
    }
    y += 2;

    // The finding first, on a light ground.
    {
        // The ground has to be painted before the text that lies on it, so the text's height is
        // measured first, in the same font and the same width, innen - 6, in which absatz later
        // draws it. The 1000 mm are just a height the text will not reach.
        b.schrift(10);
        const QString befund = befundText(a, e, z);
        const QRectF r = b.painter().boundingRect(b.rechteck(kRand + 3, 0, innen - 6, 1000),
                                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, befund);
        // The box holds the heading line, the text and 5 mm of padding, of which 2 mm are above
        // the heading and 3 mm below the text.
        const double h = b.mmY(r.height()) + b.zeile() + 5;
        b.flaeche(kRand, y, innen, h, kBefundGrund);
        b.schrift(10, true);
        b.text(kRand + 3, y + 2, t.befund);
        b.schrift(10);
        b.absatz(kRand + 3, y + 2 + b.zeile(), innen - 6, befund);
        y += h + 4;
    }

    y = umfangZeichnen(b, y, a, e, z) + 2;

    if (const std::optional<int> kopfTempo = abweichendesKopftempo(e)) {
        b.schrift(10, true);
        // absatz draws and returns the height in one, so y moves past the warning by exactly what
        // it took, plus 3 mm.
        y += b.absatz(kRand, y, innen, t.kopfTempo.arg(*kopfTempo).arg(e.erlaubt).arg(e.einheit), kWarnung) + 3;
    }

    if (a.kleineStichprobe) {
        b.schrift(10, true);
        // Here the text comes first and the frame after it, since its height gives the frame's.
        // That works because the frame is drawn without a brush and so does not cover the text.
        const double h = b.absatz(kRand + 3, y + 2, innen - 6, t.warnung.arg(a.anzahl), kWarnung);
        QPen stift(kWarnung);
        // The painter wants its pen width in device units; rechteck converts the 0.4 mm.
        stift.setWidthF(b.rechteck(0, 0, 0.4, 0).width());
        b.painter().setPen(stift);
        b.painter().setBrush(Qt::NoBrush);
        b.painter().drawRect(b.rechteck(kRand, y, innen, h + 4));
        // 4 mm belong to the frame, 2 above the text and 2 below, and 4 mm are the space after it.
        y += h + 4 + 4;
    }

    // The speeds across the page: one column, or "+", "−" and both.
    const Geschwindigkeitstabelle g = geschwindigkeitstabelle(a, e, z);
    // With a split by direction the columns are narrower, to leave the labels more of the line.
    const double spaltenbreite = a.jeRichtung ? 34 : 40;
    y = abschnitt(b, kRand, y, innen, t.abschnittGeschwindigkeiten);
    // Column heads are drawn only if the table has any. They go through the same function as the
    // values, with the same column width, so that they stand exactly over them.
    if (!g.koepfe.isEmpty())
        y = tabellenzeile(b, kRand, y, innen, spaltenbreite, QString(), g.koepfe, true);
    for (const auto &[label, werte] : g.zeilen)
        y = tabellenzeile(b, kRand, y, innen, spaltenbreite, label, werte);
    // The band is one figure for all vehicles, not one per column, so it is a plain row under the
    // table.
    if (a.pace)
        y = zeile(b, kRand, y, innen, t.pace.arg(e.einheit),
                  QStringLiteral("%1 (%2)")
                      .arg(t.paceWert.arg(a.pace->von).arg(a.pace->bis).arg(e.einheit), z.anteil(a.pace->anteilZehntel)));
    y += 3;

    // The display's effect: its own effect first, then the shares; the
    // classes of V1 − V2 beside them.
    const Standortanalyse::Wirkung &w = a.wirkung;
    // Two equal columns with 8 mm between them: on 180 mm each is 86 mm wide, and the right one
    // starts at 15 + 86 + 8 = 109 mm.
    const double spalte = (innen - 8) / 2;
    const double links = kRand, rechts = kRand + spalte + 8;
    double yl = abschnitt(b, kRand, y, innen, t.abschnittWirkung);
    // The heading's rule covers the left column only, but both columns start at the same height
    // below it.
    double yr = yl;
    yl = zeile(b, links, yl, spalte, t.mitV2, QString::number(w.anzahl));
    // Without a vehicle that has V2 there are no shares and no classes to show: the right column
    // stays empty and a sentence takes the place of the figures.
    if (w.anzahl == 0) {
        b.schrift(10);
        yl += b.absatz(links, yl, spalte, t.ohneV2, kGrau) + 2;
    } else {
        // Its own effect leads: label, then the value with its interval below.
        b.schrift(10, true);
        b.text(links, yl, b.passend(t.nettoreduktion, spalte));
        yl += b.zeile() * kZeilenabstand;
        // The effect may be missing although vehicles with V2 exist, as it needs vehicles in both
        // groups. The label then stays, and the grey paragraph below gives the reason instead of
        // the explanation.
        if (w.nettoreduktion)
            yl = zeile(b, links + 3, yl, spalte - 3, QString(),
                       t.nettoreduktionWert.arg(z.zehntel(w.nettoreduktion->wertZehntel),
                                                z.zehntel(w.nettoreduktion->intervallZehntel.first),
                                                z.zehntel(w.nettoreduktion->intervallZehntel.second), e.einheit));
        b.schrift(8.5);
        yl += b.absatz(links, yl, spalte, w.nettoreduktion ? t.nettoreduktionText : t.ohneNettoreduktion, kGrau) + 2;
        yl = zeile(b, links, yl, spalte, t.zuSchnell.arg(z.erlaubt(), e.einheit), z.anteil(w.zuSchnellZehntel));
        yl = zeile(b, links, yl, spalte, t.aufLimit.arg(z.erlaubt(), e.einheit), z.anteil(w.aufLimitZehntel));
        yl = zeile(b, links, yl, spalte, t.langsamer, z.anteil(w.langsamerZehntel));
        yl = zeile(b, links, yl, spalte, t.langsamer3.arg(e.einheit), z.anteil(w.langsamer3Zehntel));
        yl = zeile(b, links, yl, spalte, t.reduktionZuSchnell, z.tempoZehntel(w.reduktionZuSchnellZehntel));
        yl = zeile(b, links, yl, spalte, t.reduktionUebrige, z.tempoZehntel(w.reduktionUebrigeZehntel));
        // Height left for the chart above the footer's 17 mm, less 8 mm for the counts under it,
        // held between 30 and 62 mm. On a sheet of 297 mm, yr = 200 leaves 72 and gives 62; yr =
        // 230 leaves 42, which is used as it is.
        const double platz = b.hoeheMm() - 17 - yr - 8;
        yr = klassenZeichnen(b, rechts, yr + 1, spalte, std::clamp(platz, 30.0, 62.0), a, e);
    }
    (void)yl;
    (void)yr;
    fusszeile(b, seite, quellzeile(e));
}

// Traffic volume, the excess classes, the highest readings, the hours for the
// police, the display's effect by day and the data quality.
void verkehrsseiteZeichnen(Blatt &b, const Standortanalyse &a, const StandortberichtEingabe &e, const QString &seite)
{
    // Both halves of a block start at the same y and grow separately in yl and yr; the next block
    // starts below the longer one.
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    const double innen = b.breiteMm() - 2 * kRand;
    const double spalte = (innen - 8) / 2;
    const double links = kRand, rechts = kRand + spalte + 8;
    double y = 12;

    // Left: the volume; right: the excess classes.
    const Standortanalyse::Verkehrsmenge &m = a.verkehrsmenge;
    double yl = abschnitt(b, links, y, spalte, t.abschnittVerkehr);
    yl = zeile(b, links, yl, spalte, t.vollstaendigeTage, QString::number(m.vollstaendigeTage));
    // The averages are per complete day, so without one there is nothing to divide by and a
    // sentence replaces them.
    if (m.vollstaendigeTage == 0) {
        b.schrift(10);
        yl += b.absatz(links, yl, spalte, t.ohneVollstaendigenTag, kGrau) + 2;
    } else {
        yl = zeile(b, links, yl, spalte, t.dtv, z.zehntelOderStrich(m.dtvZehntel));
        yl = zeile(b, links, yl, spalte, t.dtvWerktage, z.zehntelOderStrich(m.dtvWerktageZehntel));
        yl = zeile(b, links, yl, spalte, t.dtvWochenende, z.zehntelOderStrich(m.dtvWochenendeZehntel));
        // The hour is shown as a span: 16 becomes "16–17", the last hour of the day "23–24".
        yl = zeile(b, links, yl, spalte, t.spitzenstunde,
                   m.spitzenstunde ? t.spitzenstundeWert.arg(m.spitzenstunde->stunde)
                                         .arg(m.spitzenstunde->stunde + 1)
                                         .arg(z.zehntel(m.spitzenstunde->mittelZehntel))
                                   : Zahlen::strich());
    }
    // Stays at y when there are no excess classes, so that the left column alone decides where the
    // next block starts.
    double yr = y;
    if (a.bussgeldklassen) {
        // Labels by index, in the order of the counts in a.bussgeldklassen: index 0 is within the
        // tolerance and has a text of its own, index 2 is "11–15". A change to the classes has to
        // be made in both places. The dash is not ASCII, hence fromUtf8 below.
        static const std::array<const char *, 11> klassen = {"", "1–10", "11–15", "16–20", "21–25", "26–30",
                                                             "31–40", "41–50", "51–60", "61–70", "> 70"};
        yr = abschnitt(b, rechts, yr, spalte, t.abschnittBussgeld.arg(z.erlaubt(), e.einheit));
        for (size_t i = 0; i < klassen.size(); ++i)
            yr = zeile(b, rechts, yr, spalte,
                       i == 0 ? t.bussgeldInnerhalb : QStringLiteral("%1 %2").arg(QString::fromUtf8(klassen[i]), e.einheit),
                       QString::number((*a.bussgeldklassen)[i]));
        b.schrift(8);
        yr += b.absatz(rechts, yr, spalte, t.bussgeldErklaerung, kGrau) + 1;
    }
    y = std::max(yl, yr) + 4;

    // Left: the highest readings; right: the hours for the police.
    yl = abschnitt(b, links, y, spalte, t.abschnittSpitzen);
    b.schrift(8.5);
    for (const Standortanalyse::Spitze &s : a.hoechste) {
        QString text = t.spitzeZeile.arg(z.moment(s.zeitpunkt)).arg(s.v1).arg(s.v2 ? QString::number(*s.v2) : Zahlen::strich(),
                                                                            e.einheit);
        // The direction is optional for each reading; it is added only where it is known, as the
        // minus direction if true.
        if (s.minus)
            text += QStringLiteral("   ") + richtungsname(e, *s.minus);
        // A V1 at the device's highest value is marked in words and drawn in the warning colour.
        // If the line is too long, passend may cut the words, but the colour remains.
        if (s.v1 >= 255)
            text += QLatin1Char(' ') + t.amAnschlagMarke;
        b.text(links, yl, b.passend(text, spalte), s.v1 >= 255 ? kWarnung : kText);
        yl += b.zeile() * 1.2;
    }
    // The heading's limit, 20 above the allowed speed, has to match what anzahl reads below,
    // ueberA20.
    yr = abschnitt(b, rechts, y, spalte, t.abschnittPolizei.arg(a.erlaubt + 20).arg(e.einheit));
    b.schrift(8);
    yr += b.absatz(rechts, yr, spalte, t.polizeiErklaerung, kGrau) + 1;
    // Pairs of weekday and hour. The weekday is the index into wocheStunde, tageJeWochentag and
    // the list of day names alike, so all three must start with the same day.
    const std::vector<std::pair<int, int>> zellen = polizeiZellen(a);
    const auto anzahl = [&a](const std::pair<int, int> &c) {
        return a.wocheStunde[static_cast<size_t>(c.first)][static_cast<size_t>(c.second)].ueberA20;
    };
    b.schrift(8.5);
    if (zellen.empty()) {
        b.text(rechts, yr, t.polizeiKeine, kGrau);
        yr += b.zeile() * 1.2;
    }
    const QStringList tage = e.regional.wochentage();
    for (const auto &c : zellen) {
        const int tageDieserArt = a.tageJeWochentag[static_cast<size_t>(c.first)];
        // Mean per such day in tenths, in whole numbers: 20 vehicles on 3 Mondays give 200 / 3,
        // rounded to 67, shown as 6.7. A weekday that does not occur gets a dash, which also
        // avoids dividing by 0.
        const QString jeTag = tageDieserArt > 0 ? z.zehntel(rundeHalbGerade(anzahl(c) * 10, tageDieserArt)) : Zahlen::strich();
        b.text(rechts, yr,
               b.passend(t.polizeiZeile.arg(tage.value(c.first)).arg(c.second).arg(c.second + 1).arg(anzahl(c)).arg(jeTag),
                         spalte));
        yr += b.zeile() * 1.2;
    }
    y = std::max(yl, yr) + 4;

    // The effect by day: does it wear off?
    const auto &jeTag = a.wirkung.jeTag;
    // Without days there is no chart and no heading, and the data quality moves up.
    if (!jeTag.empty()) {
        y = abschnitt(b, kRand, y, innen, t.abschnittJeTag.arg(z.erlaubt(), e.einheit));
        ChartControl chart;
        jeTagChartEinrichten(chart, a, e);
        // 70 mm are kept free for the data quality below, and the chart takes the rest within 40
        // to 60 mm: on 297 mm with y = 165 that is 297 - 17 - 165 - 70 = 45.
        const double hoehe = std::clamp(b.hoeheMm() - 17 - y - 70, 40.0, 60.0);
        const QRectF ziel = b.rechteck(kRand, y, innen, hoehe);
        // The same scaling as for the V1 − V2 classes, here with a logical height of 220.
        const double skala = ziel.height() / 220.0;
        QPainter &p = b.painter();
        p.save();
        p.translate(ziel.topLeft());
        p.scale(skala, skala);
        chart.zeichnen(p, QRectF(0, 0, ziel.width() / skala, ziel.height() / skala));
        p.restore();
        y += hoehe + 4;
    }

    // The data quality across the page: the runs on the left, the findings on the right.
    const Standortanalyse::Datenqualitaet &q = a.qualitaet;
    y = abschnitt(b, kRand, y, innen, t.abschnittQualitaet);
    const double fuss = b.hoeheMm() - 17;
    // Set only to measure: font size and the factor 1.15 have to be those of liste, or the number
    // of lines computed from them would not match what it draws.
    b.schrift(8.5);
    const double listenzeile = b.zeile() * 1.15;
    // How many list lines fit between ab and the footer, shared among anteil lists. With 40 mm
    // left and lines of 4.2 mm that is 9, or 4 each for two lists. The floor of 2 is taken before
    // the cast, since a negative number must not become a size_t.
    const auto platz = [&](double ab, size_t anteil) {
        return static_cast<size_t>(std::max(2.0, std::floor((fuss - ab) / listenzeile))) / anteil;
    };
    b.schrift(10, true);
    b.text(links, y, t.laeufe);
    // The 6 mm stand for the label line above the list. A run's start is kept in minutes of the
    // day: 615 becomes 10:15.
    liste(b, links, y + b.zeile() * kZeilenabstand, spalte, q.laeufe, platz(y + 6, 1), t, [&](const Messlauf &l) {
        return t.laufZeile.arg(e.regional.kurzesDatum(alsQDate(l.tag)), e.regional.kurzeZeit(QTime(l.minute / 60, l.minute % 60)))
            .arg(l.anzahl);
    });
    double yf = zeile(b, rechts, y, spalte, t.luecken, QString::number(q.luecken.size()),
                      q.luecken.empty() ? kText : kWarnung);
    // Sets aside 15 mm for the three figures still to come, about 5 mm each, and halves the rest
    // between gaps and backward jumps. Half of platz's minimum of 2 would be 1, which leaves room
    // for the note alone, so 2 is enforced again here.
    const size_t jeListe = std::max<size_t>(2, platz(yf + 3 * 5, 2));
    yf = liste(b, rechts + 3, yf, spalte - 3, q.luecken, jeListe, t, [&](const Standortanalyse::Luecke &l) {
        return t.lueckeZeile.arg(z.moment(l.von), z.moment(l.bis));
    });
    // Starts where the list of gaps ended; an empty list takes no space, so the figures then
    // follow each other directly.
    yf = zeile(b, rechts, yf, spalte, t.ruecksprunge, QString::number(q.ruecksprunge.size()),
               q.ruecksprunge.empty() ? kText : kWarnung);
    yf = liste(b, rechts + 3, yf, spalte - 3, q.ruecksprunge, jeListe, t, [&](const Standortanalyse::Ruecksprung &r) {
        return t.ruecksprungZeile.arg(r.lauf).arg(r.datensatz);
    });
    yf = zeile(b, rechts, yf, spalte, t.amAnschlag, QString::number(q.amAnschlag), q.amAnschlag ? kWarnung : kText);
    zeile(b, rechts, yf, spalte, t.v2UeberV1, QString::number(q.v2UeberV1Plus20), q.v2UeberV1Plus20 ? kWarnung : kText);

    fusszeile(b, seite, quellzeile(e));
}

// A weekday-by-hour grid with its colour scale beside it; returns where it ends.
double heatmapZeichnen(Blatt &b, double y, double zellenHoehe, double beschriftungBreite, const Heatmap &h,
                       const QString &stundeText)
{
    // The grid is as high as h has rows; h.zeilen needs a label for each of them.
    const double W = b.breiteMm();
    b.schrift(11, true);
    b.text(kRand, y, h.titel);
    y += b.zeile() + 1;

    const double x0 = kRand + beschriftungBreite;
    const double skalaPlatz = 26;
    // The 24 hours share what the margins, the row labels and the colour scale leave: on 297 mm
    // with labels of 20 mm, (297 - 15 - 26 - 35) / 24 is about 9.2 mm.
    const double zellenBreite = (W - kRand - skalaPlatz - x0) / 24;
    b.schrift(7);
    b.text(kRand, y, stundeText, kGrau);
    for (int s = 0; s < 24; ++s)
        b.textMitte(x0 + (s + 0.5) * zellenBreite, y, QString::number(s), kGrau);
    y += b.zeile() + 0.5;

    const double oben = y;
    for (size_t r = 0; r < h.zellen.size(); ++r) {
        b.schrift(8);
        b.text(kRand, y + (zellenHoehe - b.zeile()) / 2, b.passend(h.zeilen[static_cast<qsizetype>(r)], beschriftungBreite - 2));
        for (size_t s = 0; s < 24; ++s) {
            const Heatmap::Zelle &zelle = h.zellen[r][s];
            const double x = x0 + static_cast<double>(s) * zellenBreite;
            // The ground is painted for cells without text too, so the grid has no holes.
            b.flaeche(x, y, zellenBreite, zellenHoehe, zelle.grund);
            const QString &text = zelle.text;
            if (text.isEmpty())
                continue;
            double punkte = 6.5;
            b.schrift(punkte);
            // The same shrinking as for the class counts, here from 6.5 down to 4 points. The text
            // is centred afterwards, with the line height of the size it ended at.
            while (b.breite(text) > zellenBreite - 0.6 && punkte > 4) {
                punkte -= 0.5;
                b.schrift(punkte);
            }
            b.textMitte(x + zellenBreite / 2, y + (zellenHoehe - b.zeile()) / 2, text, zelle.schrift);
        }
        y += zellenHoehe;
    }
    // White gaps between the cells.
    for (int s = 0; s <= 24; ++s)
        b.linie(x0 + s * zellenBreite, oben, x0 + s * zellenBreite, y, Qt::white, 0.35);
    // One line more than there are rows, so that the outer edges are white as well. The lines come
    // after all cells, as the next cell's ground would otherwise cover half of each.
    for (size_t r = 0; r <= h.zellen.size(); ++r)
        b.linie(x0, oben + static_cast<double>(r) * zellenHoehe, x0 + 24 * zellenBreite,
                oben + static_cast<double>(r) * zellenHoehe, Qt::white, 0.35);

    // The colour scale: light at the bottom, dark at the top.
    const double sx = x0 + 24 * zellenBreite + 4;
    const QRectF balken = b.rechteck(sx, oben, 4, y - oben);
    QLinearGradient verlauf(balken.bottomLeft(), balken.topLeft());
    // Spreads the colours evenly from 0 at the bottom to 1 at the top: five colours lie at 0,
    // 0.25, 0.5, 0.75 and 1. The scale needs at least two, because the divisor is its size less
    // one.
    for (size_t i = 0; i < h.skala->size(); ++i)
        verlauf.setColorAt(static_cast<double>(i) / static_cast<double>(h.skala->size() - 1), QColor((*h.skala)[i]));
    b.painter().fillRect(balken, verlauf);
    b.schrift(7);
    // A bar lower than two and a half text lines has no room for a label at each end; both then
    // stand on one line at half its height.
    if (y - oben >= 2.5 * b.zeile()) {
        b.text(sx + 5, oben - 0.3, h.skalaOben, kGrau);
        b.text(sx + 5, y - b.zeile() + 0.3, h.skalaUnten, kGrau);
    } else {
        b.text(sx + 5, oben + (y - oben - b.zeile()) / 2, h.skalaUnten + QStringLiteral(" … ") + h.skalaOben, kGrau);
    }
    return y;
}

// Draws page three, the heat maps, on a sheet in landscape. The three grids share label width and
// cell height, so their hours stand exactly below each other.
void zweiteSeiteZeichnen(Blatt &b, const Standortanalyse &a, const StandortberichtEingabe &e, const QString &seite)
{
    const StandortberichtTexte &t = e.texte;
    const Zahlen z(e);
    double y = 10;
    b.schrift(16, true);
    b.text(kRand, y, t.heatTitel);
    y += b.zeile();
    b.schrift(9);
    QStringList kopf = ueberschrift(e);
    kopf << umfangZeitraum(a, e);
    b.text(kRand, y, b.passend(kopf.join(QStringLiteral(" · ")), b.breiteMm() - 2 * kRand), kGrau);
    y += b.zeile() + 3;

    const QStringList tage = e.regional.wochentage();
    b.schrift(8);
    // Measured at 8 points, the size of the row labels. The 3 mm added further down outweigh the 2
    // mm heatmapZeichnen takes off again, so the longest label is not shortened.
    double beschriftung = std::max(b.breite(t.stunde), b.breite(t.alleTage));
    for (const QString &tag : tage)
        beschriftung = std::max(beschriftung, b.breite(tag));
    beschriftung += 3;

    // Room for two grids of seven rows and one of a single row.
    const double zellenHoehe = std::clamp((b.hoeheMm() - y - 14 - 3 * 13) / 15.0, 5.0, 10.0);

    // The cells' height above divides the space by 15 rows, 7 + 7 + 1: with y = 25 on 210 mm, (210
    // - 25 - 14 - 39) / 15 is about 8.8 mm.
    const std::array<Heatmap, 3> karten = heatmapsBauen(a, e);
    y = heatmapZeichnen(b, y, zellenHoehe, beschriftung, karten[0], t.stunde) + 5;
    y = heatmapZeichnen(b, y, zellenHoehe, beschriftung, karten[1], t.stunde);
    b.schrift(7);
    b.text(kRand, y + 0.5, t.heatWenige, kGrau);
    y += b.zeile() + 4;
    heatmapZeichnen(b, y, zellenHoehe, beschriftung, karten[2], t.stunde);

    fusszeile(b, seite, quellzeile(e));
}

// A4 without margins, so that positions count from the paper's edge and kRand is not added to a
// margin of the writer's.
QPageLayout seitenlayout(QPageLayout::Orientation ausrichtung)
{
    return QPageLayout(QPageSize(QPageSize::A4), ausrichtung, QMarginsF(0, 0, 0, 0));
}

}  // namespace

// Returns true only when the whole report was drawn. On false, because of a cancel or a failure,
// ziel may already hold part of a PDF, and the return value does not tell the two apart. Both
// fortschritt and abbrechen may be left empty.
bool standortberichtSchreiben(QIODevice &ziel, const StandortberichtEingabe &e, const Fortschritt &fortschritt,
                              const std::atomic<bool> *abbrechen)
{
    const auto melden = [&fortschritt](int prozent) {
        if (fortschritt)
            fortschritt(prozent);
    };
    // Asked between the steps, not within them, so a cancel takes effect once the current page or
    // diagram is done. The flag is atomic and may be set from another thread.
    const auto abgebrochen = [abbrechen] { return abbrechen && abbrechen->load(); };

    melden(0);
    const Standortanalyse a = analysieren(e);
    melden(5);
    // All diagrams are built before the PDF is begun, since only then is it known which of them
    // get a page. The array outlives the drawing, which points into it.
    std::array<Diagrammseite, 6> diagramme;
    for (int n = 1; n <= 6; ++n) {
        if (abgebrochen())
            return false;
        diagrammseiteBauen(diagramme[static_cast<size_t>(n - 1)], n, e, a.alle.v999);
        melden(5 + n * 5);
    }
    const Vergleichsseite *vergleich = passenderVergleich(e);
    // Three fixed pages, the diagrams that were built and perhaps the comparison: with four
    // diagrams and a comparison, 3 + 4 + 1 = 8. It has to agree with the pages begun below, or
    // "Seite %1 von %2" would be wrong.
    const int seiten = 3 + static_cast<int>(std::count_if(diagramme.begin(), diagramme.end(),
                                                          [](const Diagrammseite &s) { return s.gebaut; }))
                       + (vergleich ? 1 : 0);

    QPdfWriter pdf(&ziel);
    // Resolution and layout are set before the painter begins, because beginning opens the first
    // page with them.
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
        // A Blatt serves one page and is gone before the next begins, so nothing measured on one
        // sheet is carried to another.
        Blatt b(p, pdf);
        ersteSeiteZeichnen(b, a, e, e.texte.seite.arg(1).arg(seiten));
    }
    melden(40);
    // The cancel is tested first, so that no further page is begun after it. The painter is ended
    // by hand before leaving, while the writer still exists.
    if (abgebrochen() || !pdf.newPage()) {
        p.end();
        return false;
    }
    {
        Blatt b(p, pdf);
        verkehrsseiteZeichnen(b, a, e, e.texte.seite.arg(2).arg(seiten));
    }
    melden(45);

    // Everything after the summary is read across the sheet.
    pdf.setPageLayout(seitenlayout(QPageLayout::Landscape));
    // A new layout holds from the next page on, so it is set before newPage; the other way round
    // this page would still be upright.
    if (abgebrochen() || !pdf.newPage()) {
        p.end();
        return false;
    }
    {
        Blatt b(p, pdf);
        zweiteSeiteZeichnen(b, a, e, e.texte.seite.arg(3).arg(seiten));
    }
    melden(55);

    // Raised just before it is printed, so the first diagram gets 4 and a diagram that was not
    // built leaves no gap in the numbers.
    int seitennummer = 3;
    for (size_t i = 0; i < diagramme.size(); ++i) {
        const Diagrammseite &d = diagramme[i];
        if (!d.gebaut)
            continue;
        if (abgebrochen() || !pdf.newPage()) {
            p.end();
            return false;
        }
        // Borrows chart and logo as plain pointers, which d and e keep alive beyond the drawing;
        // the logo's may be null.
        Druckseite seite;
        seite.chart = &d.chart;
        seite.banner = e.logo.get();
        seite.kleinesLogo = e.logo.get();
        seite.kopf = ueberschrift(e).join(QLatin1Char('\n'));
        seite.zeitraum = umfangZeitraum(a, e);
        // These four figures come from e.statistik, not from the analysis that fills the first
        // pages.
        seite.anzahl = e.statistik.anzahl;
        seite.vd = e.statistik.vd;
        seite.vx = e.statistik.vx;
        seite.vmax = e.statistik.vmax;
        // The field for the file name carries the whole source line, so the diagram pages name
        // their source as the others do.
        seite.dateiname = quellzeile(e);
        seite.texte = d.texte;
        seiteZeichnen(p, pdf, seite);
        // Above the banner, where the printed page leaves the sheet blank:
        // which diagram this is, and the report's page number.
        {
            Blatt b(p, pdf);
            b.schrift(8);
            // In shares of the sheet, not from kRand: on 297 by 210 mm the line is 4.2 mm from the
            // top and 14.85 mm from the left. The title may take 70 % of the width, which leaves
            // the right end to the page number.
            const double y = 0.02 * b.hoeheMm();
            const QString nummer = e.texte.seite.arg(++seitennummer).arg(seiten);
            b.text(0.05 * b.breiteMm(), y, b.passend(d.texte.titel, 0.7 * b.breiteMm()), kGrau);
            b.textRechts(0.95 * b.breiteMm(), y, nummer, kGrau);
        }
        // Six steps from 55 to 100 in whole numbers: 62 after the first, 70 after the second. A
        // skipped diagram reports nothing.
        melden(55 + static_cast<int>(i + 1) * 45 / 6);
    }
    if (vergleich) {
        if (abgebrochen() || !pdf.newPage()) {
            p.end();
            return false;
        }
        // Under the report's own heading, not the diagram text it was made with.
        Vergleichsseite mitKopf = *vergleich;
        // Changed in a copy, because the comparison belongs to the caller and is only lent here as
        // const.
        mitKopf.kopf = ueberschrift(e).join(QStringLiteral(" · "));
        vergleichsseiteZeichnen(p, pdf, mitKopf);
        Blatt b(p, pdf);
        b.schrift(8);
        b.textRechts(0.95 * b.breiteMm(), 0.02 * b.hoeheMm(), e.texte.seite.arg(++seitennummer).arg(seiten), kGrau);
        // Both sides ran under the report's filter: say which.
        b.text(0.05 * b.breiteMm(), 0.02 * b.hoeheMm(),
               b.passend(e.texte.filterZeile + QStringLiteral(": ")
                             + filterText(e),
                         0.7 * b.breiteMm()),
               kGrau);
        b.schrift(7);
        b.textRechts(0.95 * b.breiteMm(), b.hoeheMm() - 5, b.passend(quellzeile(e), 0.9 * b.breiteMm()), kGrau);
    }
    // Ending the painter completes the document, so its result decides whether the report counts
    // as written.
    return p.end();
}

}  // namespace tvd
