/*
 * Supplies the wording of the main window as plain strings, looked up once and then kept in a
 * struct. anwenden asks the application's translators for each text and puts the unit into the two
 * that name it. The remaining markers stay in the strings for whoever shows the message. frageText
 * and spaltenkopf build on the stored strings, so they give useful results only on an object that
 * came from anwenden.
 */
#include "texte.h"

#include <QCoreApplication>

namespace tvd {

// The German literal is both the key of the lookup, together with the context "Startfenster", and
// the text used when no translation is found. Changing a literal, even by one space, therefore
// loses its translations until the catalogues follow. The strings are a snapshot: after another
// language is installed or the unit changes, anwenden must be called again. The unit itself is not
// translated.
StartfensterTexte StartfensterTexte::anwenden(const QString &einheit)
{
    StartfensterTexte t;
    t.einheit = einheit;
    t.dateinameUnbenannt = QCoreApplication::translate("Startfenster", "Dateiname: unbenannt");
    t.fortschrittEntpacken = QCoreApplication::translate("Startfenster", "Daten werden entpackt");
    t.ungueltigText = QCoreApplication::translate("Startfenster", "Diese Datei hat kein gültiges TVD-Format !");
    t.ungueltigTitel = QCoreApplication::translate("Startfenster", "Öffnen nicht möglich!");
    // %1 and %2 survive the lookup and are filled when the message is shown. A translation may
    // change their order but has to keep both.
    t.nichtLesbarText = QCoreApplication::translate("Startfenster", "Die Datei %1 kann nicht gelesen werden: %2");
    t.leerText = QCoreApplication::translate("Startfenster", "Die Datei %1 ist leer.");
    t.restBytesText = QCoreApplication::translate(
        "Startfenster", "Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.");
    t.infoErsteZeile = QCoreApplication::translate("Startfenster", "Messungen wurden gestartet:");
    t.infoSpaltenkoepfe = QCoreApplication::translate("Startfenster", "am:               um:");
    t.infoAnzahlKopf = QCoreApplication::translate("Startfenster", "Anzahl der Datensätze:");
    t.infoTitel = QCoreApplication::translate("Startfenster", "Datei - Information");
    t.fortschrittRichtung = QCoreApplication::translate("Startfenster", "Fahrtrichtung wird gefiltert");
    t.fortschrittLoeschen = QCoreApplication::translate("Startfenster", "Datensätze werden gelöscht");
    t.fortschrittFiltern = QCoreApplication::translate("Startfenster", "Datensätze werden gefiltert");
    t.filterUngueltig = QCoreApplication::translate("Startfenster", "Filterwerte sind ungültig!");
    t.speicherFehlt = QCoreApplication::translate(
        "Startfenster", "Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.");
    t.frageZeile1 = QCoreApplication::translate("Startfenster", "Soll die Statistik sofort berechnet werden?");
    t.frageZeile2 = QCoreApplication::translate("Startfenster", "Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!");
    t.frageJa = QCoreApplication::translate("Startfenster", "Ja - Statistik sofort berechnen.");
    t.frageNein = QCoreApplication::translate("Startfenster", "Nein - Die Daten werden vorher gefiltert.");
    t.frageTitel = QCoreApplication::translate("Startfenster", "Statistikberechnung");
    t.fortschrittStatistik = QCoreApplication::translate("Startfenster", "Durchschnittsgeschwindigkeit wird errechnet");
    t.prozentBereichText = QCoreApplication::translate("Startfenster", "Wert muss zwischen 1 und 99 liegen!");
    t.prozentBereichTitel = QCoreApplication::translate("Startfenster", "VProzent");
    // These pieces are joined around x by VProzentBox_Change: "Vd, V", 85 and ", Vmax vs. Uhrzeit"
    // give "Vd, V85, Vmax vs. Uhrzeit". The comma and space at a joint belong to the piece, so a
    // translation has to keep them.
    t.titelVorX = QCoreApplication::translate("Startfenster", "Vd, V");
    t.d1TitelNachX = QCoreApplication::translate("Startfenster", ", Vmax vs. Uhrzeit");
    t.d6TitelNachX = QCoreApplication::translate("Startfenster", ", Vmax, Anzahl der Messwerte vs. Wochentag");
    t.legendeNachX = QCoreApplication::translate("Startfenster", "% der Fahrzeuge fahren langsamer");
    t.exportFortschritt = QCoreApplication::translate("Startfenster", "Daten werden exportiert");
    t.diagrammFortschritt = QCoreApplication::translate("Startfenster", "Diagramm wird erstellt");
    t.intervallUngueltig = QCoreApplication::translate(
        "Startfenster", "Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).");
    t.klassenbreiteUngueltig = QCoreApplication::translate("Startfenster", "Das Intervall muss eine positive Zahl ab 0,01 sein.");
    // Two halves of one question with a name between them; the space at the inner end of each half
    // keeps the name apart from the words.
    t.ueberschreibenVor = QCoreApplication::translate("Startfenster", "Soll die bereits existierende Datei ");
    t.ueberschreibenNach = QCoreApplication::translate("Startfenster", " ersetzt werden?");
    // Descriptions and patterns alternate, separated by bars, so a translation may change the
    // descriptions but not the bars or patterns. Qt's own file dialogs expect another form, with
    // ";;" between the filters.
    t.exportFilter = QCoreApplication::translate("Startfenster", "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*");
    t.schreibfehler = QCoreApplication::translate("Startfenster", "Die Datei %1 konnte nicht geschrieben werden:\n%2");
    t.berichtZeit = QCoreApplication::translate("Startfenster", "Zeit");
    t.berichtGesamt = QCoreApplication::translate("Startfenster", "Gesamt");
    t.berichtVd = QCoreApplication::translate("Startfenster", "Vd   ");
    t.richtungText = QCoreApplication::translate("Startfenster", "Richtung:");
    // One heading per column, separated by bars. The number of headings has to match the widths in
    // spaltenkopf, five here and four in kopfEinfach, in every translation.
    t.kopfBidirektional = QCoreApplication::translate("Startfenster", ">Datum|>Zeit|>V1|>V2|>Rtg.");
    // arg replaces every occurrence of the lowest marker, so a single call fills both columns:
    // with km/h the last two headings become ">V1 (km/h)" and ">V2 (km/h)".
    t.kopfEinfach = QCoreApplication::translate("Startfenster", ">Datum|>Uhrzeit|>V1 (%1)|>V2 (%1)").arg(einheit);
    t.diagrammtextVorlage =
        QCoreApplication::translate("Startfenster", "Straße ..., Fahrtrichtung ..., .. %1 Beschränkung").arg(einheit);
    t.berichtParameterText = QCoreApplication::translate(
        "Startfenster", "V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 < V2)");
    t.berichtParameterTitel = QCoreApplication::translate("Startfenster", "Einstellungen");
    t.geschriebenMeldung = QCoreApplication::translate("Startfenster", "Gespeichert: %1");
    t.standortberichtFortschritt = QCoreApplication::translate("Startfenster", "Standortbericht wird erstellt");
    t.standortberichtFilter = QCoreApplication::translate("Startfenster", "PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*");
    t.standortberichtWebFilter =
        QCoreApplication::translate("Startfenster", "Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*");
    t.standortberichtLeer = QCoreApplication::translate(
        "Startfenster", "Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.");
    t.erlaubtUngueltig = QCoreApplication::translate("Startfenster", "Die erlaubte Geschwindigkeit ist keine Zahl.");
    return t;
}

// The line break stands between the lines only, with none after the last. The parts are already
// translated, so nothing is looked up here.
QString StartfensterTexte::frageText() const
{
    return frageZeile1 + QLatin1String("\r\n") + frageZeile2 + QLatin1String("\r\n") + frageJa
           + QLatin1String("\r\n") + frageNein;
}

// Heading and widths are chosen together because they belong to each other by position: the first
// width goes with the first heading. A column added to one of the strings needs its width at the
// same place in the list.
Spaltenkopf StartfensterTexte::spaltenkopf(bool bidirektional) const
{
    if (bidirektional)
        return {kopfBidirektional, {880, 540, 600, 600, -1}};
    return {kopfEinfach, {880, 570, -1, -1}};
}

}  // namespace tvd
