/*
 * Supplies the wording of a diagram window and its printed page for a diagram number, a unit and a
 * percentile, and builds the line that names the measured period. Texts pass through
 * QCoreApplication::translate at the moment of the call, so a result keeps its language and has to
 * be built anew after a change of language.
 */
#include "diagramm_texte.h"

#include "regional.h"

#include <QCoreApplication>
#include <QTime>

namespace tvd {

namespace {

// The context is spelled out because a free function has none of its own; it has to match the
// context under which the translations are stored.
QString tr(const char *text)
{
    return QCoreApplication::translate("tvd::DiagrammfensterTexte", text);
}

}  // namespace

DiagrammfensterTexte DiagrammfensterTexte::anwenden(int nummer, const QString &einheit, int prozent)
{
    DiagrammfensterTexte t;
    const QString x = QString::number(prozent);
    const QString geschwindigkeit = tr("Geschwindigkeit (%1)").arg(einheit);
    switch (nummer) {
    case 1:
        t.titel = tr("Diagramm Vd, V%1, Vmax vs. Uhrzeit").arg(x);
        t.erstesAchsen = tr("Uhrzeit");
        t.zweitesAchsen = geschwindigkeit;
        break;
    case 2:
        t.titel = tr("Diagramm Anzahl der Messwerte vs. Geschwindigkeit");
        t.erstesAchsen = geschwindigkeit;
        t.zweitesAchsen = tr("Anzahl der Messwerte");
        break;
    case 3:
        t.titel = tr("Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit");
        t.erstesAchsen = tr("Uhrzeit");
        t.zweitesAchsen = tr("Anzahl der Messwerten");
        break;
    case 4:
        t.titel = tr("Diagramm Anzahl der Messwerte vs. Messzeitraum");
        t.erstesAchsen = tr("Datum, Uhrzeit");
        t.zweitesAchsen = tr("Anzahl der Messwerte");
        break;
    case 5:
        t.titel = tr("Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten");
        t.erstesAchsen = tr("Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1").arg(einheit);
        t.zweitesAchsen = geschwindigkeit;
        break;
    // Diagram 6 lands here, and so does a number outside 1 to 5.
    default:
        t.titel = tr("Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag").arg(x);
        t.erstesAchsen = tr("Anzahl der Messwerte");
        t.zweitesAchsen = geschwindigkeit;
        break;
    }
    t.druckenTipp = tr("Drucken");
    t.statistikRahmen = tr("Statistik");
    t.zeitraumLabel = tr("Zeitraum:");
    t.anzahlLabel = tr("Anzahl der Messwerte .............................................");
    t.mittelLabel = tr("Durchschnittsgeschwindigkeit ..................................");
    t.perzentilLabel = tr("%1% der Fahrzeuge fahren langsamer oder maximal ...").arg(x);
    t.maximumLabel = tr("Maximalgeschwindigkeit ..........................................");
    t.symbolMittel = tr("Vd");
    t.symbolPerzentil = tr("V") + x;
    t.symbolMaximum = tr("Vmax");
    t.einheit = einheit;

    t.druckTitel = tr("Statistik");
    t.druckZeitraum = tr("Zeitraum: ");
    t.druckAnzahl = tr("Anzahl der Messwerte ");
    t.druckMittel = tr("Durchschnittsgeschwindigkeit ");
    // The page sets its column by this label: seiteZeichnen pads the other three with dots until
    // they are as wide, so those end in a space here instead of carrying dots.
    t.druckPerzentil = t.perzentilLabel;
    t.druckMaximum = tr("Maximalgeschwindigkeit ");
    return t;
}

QString diagrammZeitraum(const Regional &regional, const QDate &start, const QString &startzeit, const QDate &ende,
                         const QString &endzeit)
{
    const auto zeit = [&regional](const QString &text) {
        // Seconds become milliseconds for QTime, so 3600 gives one o'clock. A time that cannot be
        // read appears in the line exactly as it was passed in.
        const auto sekunden = uhrzeitLesen(text);
        return sekunden ? regional.kurzeZeit(QTime::fromMSecsSinceStartOfDay(*sekunden * 1000)) : text;
    };
    return regional.langesDatum(start) + QStringLiteral(", ") + zeit(startzeit)
         + QCoreApplication::translate("Startfenster", " Uhr bis ") + regional.langesDatum(ende)
         + QStringLiteral(", ") + zeit(endzeit) + QCoreApplication::translate("Startfenster", " Uhr");
}

}  // namespace tvd
