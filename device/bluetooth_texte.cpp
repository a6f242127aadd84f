#include "bluetooth_texte.h"

#include <QCoreApplication>

namespace tvd {

BluetoothTexte BluetoothTexte::anwenden(const QString &einheit)
{
    BluetoothTexte t;
    t.einheit = einheit;
    t.schwelleText =
        QCoreApplication::translate("BT", "Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen "
                                          "Bereichs (0 bis 200 %1)")
            .arg(einheit);
    t.schwelleTitel = QCoreApplication::translate("BT", "Schwelleneinstellung");
    t.portText = QCoreApplication::translate("BT", "Diese Schnittstelle ist nicht verfügbar!");
    t.portTitel = QCoreApplication::translate("BT", "Öffnen der Schnittstelle");

    t.verbindung = {QCoreApplication::translate("BT", "Verbindungsaufbau"), QCoreApplication::translate("BT", "Keine Reaktion des Radargerätes!"), QCoreApplication::translate("BT", "Fehler bei der Abfrage!"),
                    QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes!")};
    t.anzahl = t.verbindung;
    t.anzahl.titel = QCoreApplication::translate("BT", "Anzahl der Datensätze");
    t.loeschen = {QCoreApplication::translate("BT", "TVD Speicher löschen"), QCoreApplication::translate("BT", "Keine Reaktion beim Löschen des Speichers!"),
                  QCoreApplication::translate("BT", "Fehler beim Löschen des Speichers!"),
                  QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Löschen des Speichers!")};
    t.uhrzeit = {QCoreApplication::translate("BT", "TVD Uhrzeiteinstellung"), QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen der Uhrzeit!"),
                 QCoreApplication::translate("BT", "Fehler beim Einstellen der Uhrzeit!"),
                 QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!")};
    t.datum = {QCoreApplication::translate("BT", "TVD Datumseinstellung"), QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen des Datums!"),
               QCoreApplication::translate("BT", "Fehler beim Einstellen des Datums!"),
               QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen des Datums!")};
    const QString einstellung = QCoreApplication::translate("BT", "TVD Einstellung");
    t.untereSchwelle = {einstellung, QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen der unteren Schwelle!"),
                        QCoreApplication::translate("BT", "Fehler beim Einstellen der unteren Schwelle!"),
                        QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!")};
    t.obereSchwelle = {einstellung, QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen der oberen Schwelle!"),
                       QCoreApplication::translate("BT", "Fehler beim Einstellen der oberen Schwelle!"),
                       QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!")};
    t.blinkmodus = {einstellung, QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen des Blinkmodus!"),
                    QCoreApplication::translate("BT", "Fehler beim Einstellen des Blinkmodus!"),
                    QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!")};
    t.bidirektional = {einstellung, QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!"),
                       QCoreApplication::translate("BT", "Fehler beim Einstellen der bidirektionalen Datenerfassung!"),
                       QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!")};
    t.helligkeit = {einstellung, QCoreApplication::translate("BT", "Keine Reaktion beim Einstellen der LED-Helligkeit!"),
                    QCoreApplication::translate("BT", "Fehler beim Einstellen der LED-Helligkeit!"),
                    QCoreApplication::translate("BT", "Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!")};

    t.unterbrochen = QCoreApplication::translate("BT", "Bluetooth Verbindung unterbrochen!");
    t.schreibfehler = QCoreApplication::translate("BT", "Die Datei %1 konnte nicht geschrieben werden:\n%2");
    t.dateiVorschlag = QCoreApplication::translate("BT", "Neu.TVD");
    t.dateiFilter = QCoreApplication::translate("BT", "Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*");
    t.ueberschreibenVor = QCoreApplication::translate("BT", "Soll die bereits existierende Datei ");
    t.ueberschreibenNach = QCoreApplication::translate("BT", " ersetzt werden?");
    t.schliessen = QCoreApplication::translate("BT", "Schließen");
    return t;
}

BluetoothTexte::Meldung BluetoothTexte::meldung(BluetoothAblauf::Schritt schritt,
                                                BluetoothAblauf::Fehler fehler) const
{
    using S = BluetoothAblauf::Schritt;
    using F = BluetoothAblauf::Fehler;
    switch (schritt) {
    case S::Keiner:
        return {};
    case S::Schwellen:
        return {schwelleText, schwelleTitel, Symbol::Fehler};
    case S::Port:
        return {portText, portTitel, Symbol::Keins};
    case S::Download:
        if (fehler == F::Schreibfehler)
            return {schreibfehler, programmtitel(), Symbol::Fehler};
        return {unterbrochen, programmtitel(), Symbol::Fehler};
    default:
        break;
    }
    const Schritttexte *st = nullptr;
    Symbol symbol = Symbol::Keins;
    switch (schritt) {
    case S::Verbindung:
        st = &verbindung;
        symbol = Symbol::Fehler;
        break;
    case S::Anzahl:
        st = &anzahl;
        symbol = Symbol::Fehler;
        break;
    case S::Loeschen:
        st = &loeschen;
        break;
    case S::Uhrzeit:
        st = &uhrzeit;
        break;
    case S::Datum:
        st = &datum;
        break;
    case S::UntereSchwelle:
        st = &untereSchwelle;
        break;
    case S::ObereSchwelle:
        st = &obereSchwelle;
        break;
    case S::Blinkmodus:
        st = &blinkmodus;
        break;
    case S::Bidirektional:
        st = &bidirektional;
        break;
    default:
        st = &helligkeit;
        break;
    }
    switch (fehler) {
    case F::FalscheAnzahl:
        return {st->falscheAnzahl, st->titel, symbol};
    case F::FalscheAntwort:
        return {st->falscheAntwort, st->titel, symbol};
    default:
        return {st->keineAntwort, st->titel, symbol};
    }
}

}  // namespace tvd
