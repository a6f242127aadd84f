/*
 * Gathers the wording of a diagram window and of its printed statistics, and composes the line
 * that states the measuring period. Title and axis texts depend on the diagram number, while the
 * statistics labels are the same for all diagrams apart from percentage and unit. The strings are
 * translated at the moment of the call and then stored as plain text, so a change of language
 * needs a new call.
 */
#include "diagramm_texte.h"

#include "regional.h"

#include <QCoreApplication>
#include <QTime>

namespace tvd {

DiagrammfensterTexte DiagrammfensterTexte::anwenden(int nummer, const QString &einheit, int prozent)
{
    DiagrammfensterTexte t;
    const QString x = QString::number(prozent);
    // Composed once before the switch because most diagrams use the speed with its unit as an axis
    // text.
    const QString geschwindigkeit = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Geschwindigkeit (%1)").arg(einheit);
    switch (nummer) {
    case 1:
        t.titel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Diagramm Vd, V%1, Vmax vs. Uhrzeit").arg(x);
        t.erstesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Uhrzeit");
        t.zweitesAchsen = geschwindigkeit;
        break;
    case 2:
        t.titel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Diagramm Anzahl der Messwerte vs. Geschwindigkeit");
        t.erstesAchsen = geschwindigkeit;
        t.zweitesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Anzahl der Messwerte");
        break;
    case 3:
        t.titel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit");
        t.erstesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Uhrzeit");
        t.zweitesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Anzahl der Messwerten");
        break;
    case 4:
        t.titel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Diagramm Anzahl der Messwerte vs. Messzeitraum");
        t.erstesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Datum, Uhrzeit");
        t.zweitesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Anzahl der Messwerte");
        break;
    case 5:
        t.titel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten");
        // Only %1 is a place marker here. The other percent signs have no digit after them, so arg
        // leaves them in the text.
        t.erstesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1").arg(einheit);
        t.zweitesAchsen = geschwindigkeit;
        break;
    // Diagram 6 has no case of its own, so any number outside 1 to 5 gets its texts as well.
    default:
        t.titel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag").arg(x);
        t.erstesAchsen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Anzahl der Messwerte");
        t.zweitesAchsen = geschwindigkeit;
        break;
    }
    t.druckenTipp = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Drucken");
    // This %1 stays in the stored text; whoever shows the message has to fill it in.
    t.druckFehler = QCoreApplication::translate("tvd::DiagrammfensterTexte",
                                                "Das Diagramm konnte nicht gedruckt werden:\n%1");
    t.statistikRahmen = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Statistik");
    t.zeitraumLabel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Zeitraum:");
    // The dots belong to the source text, which is the key for finding the translation. Changing
    // their number here without changing the translation files would bring back the German text.
    t.anzahlLabel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Anzahl der Messwerte .............................................");
    t.mittelLabel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Durchschnittsgeschwindigkeit ..................................");
    // Just the first percent sign starts a marker: with 85 the text begins "85% der Fahrzeuge".
    t.perzentilLabel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "%1% der Fahrzeuge fahren langsamer oder maximal ...").arg(x);
    t.maximumLabel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Maximalgeschwindigkeit ..........................................");
    t.symbolMittel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Vd");
    // The number is appended after translation, so 85 gives V85 and one translated letter serves
    // every percentage.
    t.symbolPerzentil = QCoreApplication::translate("tvd::DiagrammfensterTexte", "V") + x;
    t.symbolMaximum = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Vmax");
    t.einheit = einheit;

    // The printed labels end in a space instead of a row of dots, which makes them separate source
    // texts with translations of their own.
    t.druckTitel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Statistik");
    t.druckZeitraum = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Zeitraum: ");
    t.druckAnzahl = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Anzahl der Messwerte ");
    t.druckMittel = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Durchschnittsgeschwindigkeit ");
    // The percentile line is the exception and keeps its dots. It copies the label, so it must
    // come after perzentilLabel is set.
    t.druckPerzentil = t.perzentilLabel;
    t.druckMaximum = QCoreApplication::translate("tvd::DiagrammfensterTexte", "Maximalgeschwindigkeit ");
    return t;
}

// Joins both ends of the period in the form date, time "Uhr bis" date, time "Uhr", with the dates
// in the long regional format.
QString diagrammZeitraum(const Regional &regional, const QDate &start, const QString &startzeit, const QDate &ende,
                         const QString &endzeit)
{
    // Turns a time text into the short regional format by way of seconds since midnight: 07:30 is
    // 27000 seconds or 27000000 milliseconds for QTime. A text that cannot be read as a time is
    // shown unchanged.
    const auto zeit = [&regional](const QString &text) {
        const auto sekunden = uhrzeitLesen(text);
        return sekunden ? regional.kurzeZeit(QTime::fromMSecsSinceStartOfDay(*sekunden * 1000)) : text;
    };
    // These joining words are looked up in the context Startfenster, unlike the texts above; the
    // context is part of the translation key. Their spaces separate them from the times.
    return regional.langesDatum(start) + QStringLiteral(", ") + zeit(startzeit)
         + QCoreApplication::translate("Startfenster", " Uhr bis ") + regional.langesDatum(ende)
         + QStringLiteral(", ") + zeit(endzeit) + QCoreApplication::translate("Startfenster", " Uhr");
}

}  // namespace tvd
