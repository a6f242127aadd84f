/*
 * Builds the message texts of the radar display exchange and picks the right one for a failed
 * step. Control runs in two stages: anwenden() looks up the strings in the current language and
 * returns them in a filled BluetoothTexte, and meldung() later only selects among those stored
 * strings. A change of language or unit therefore takes effect only through a new call of
 * anwenden(). The German source texts double as lookup keys, so editing one detaches its existing
 * translations.
 */
#include "bluetooth_texte.h"

#include <QCoreApplication>

namespace tvd {

namespace {

// Texts marked with QT_TRANSLATE_NOOP("BT", ...) are found by lupdate there.
QString bt(const char *quelle)
{
    // Without a matching translation, translate() returns the source text itself, which is how
    // German works with no translator installed. The result is UTF-8 decoded, so the umlauts in
    // the literals rely on this file being compiled as UTF-8.
    return QCoreApplication::translate("BT", quelle);
}

// Title, no reply, wrong byte count, wrong reply.
BluetoothTexte::Schritttexte schritt(const char *titel, const char *keineAntwort, const char *falscheAnzahl,
                                     const char *falscheAntwort)
{
    // Aggregate initialisation: the order here must match the member order of Schritttexte. All
    // four are strings, so a swapped pair would still compile and show the wrong message.
    return {bt(titel), bt(keineAntwort), bt(falscheAnzahl), bt(falscheAntwort)};
}

}  // namespace

// Starts from a default object and fills the texts one after the other. The unit goes into
// schwelleText alone; the other place holders stay open because their values are known only during
// an exchange.
BluetoothTexte BluetoothTexte::anwenden(const QString &einheit)
{
    BluetoothTexte t;
    t.einheit = einheit;
    // The lookup comes before arg(), since the key in the translation holds the literal %1. With
    // the unit "km/h" the German text ends in "(0 bis 200 km/h)".
    t.schwelleText = bt(QT_TRANSLATE_NOOP(
                            "BT", "Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)"))
                         .arg(einheit);
    t.schwelleTitel = bt(QT_TRANSLATE_NOOP("BT", "Schwelleneinstellung"));
    t.portText = bt(QT_TRANSLATE_NOOP("BT", "Diese Schnittstelle ist nicht verfügbar!"));
    t.portTitel = bt(QT_TRANSLATE_NOOP("BT", "Öffnen der Schnittstelle"));

    t.verbindung = schritt(QT_TRANSLATE_NOOP("BT", "Verbindungsaufbau"),
                           QT_TRANSLATE_NOOP("BT", "Keine Reaktion des Radargerätes!"),
                           QT_TRANSLATE_NOOP("BT", "Fehler bei der Abfrage!"),
                           QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes!"));
    // The record count shares the three failure texts of the connection check and differs in its
    // title only. The copy has to follow the filling of t.verbindung, or it would take over empty
    // strings.
    t.anzahl = t.verbindung;
    t.anzahl.titel = bt(QT_TRANSLATE_NOOP("BT", "Anzahl der Datensätze"));
    t.loeschen = schritt(QT_TRANSLATE_NOOP("BT", "TVD Speicher löschen"),
                         QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Löschen des Speichers!"),
                         QT_TRANSLATE_NOOP("BT", "Fehler beim Löschen des Speichers!"),
                         QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Löschen des Speichers!"));
    t.uhrzeit = schritt(QT_TRANSLATE_NOOP("BT", "TVD Uhrzeiteinstellung"),
                        QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen der Uhrzeit!"),
                        QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen der Uhrzeit!"),
                        QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!"));
    t.datum = schritt(QT_TRANSLATE_NOOP("BT", "TVD Datumseinstellung"),
                      QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen des Datums!"),
                      QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen des Datums!"),
                      QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen des Datums!"));
    // Still the untranslated key: QT_TRANSLATE_NOOP only marks the literal for lupdate, and
    // schritt() translates it at each of the five uses below.
    const char *einstellung = QT_TRANSLATE_NOOP("BT", "TVD Einstellung");
    t.untereSchwelle =
        schritt(einstellung, QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen der unteren Schwelle!"),
                QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen der unteren Schwelle!"),
                QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!"));
    t.obereSchwelle =
        schritt(einstellung, QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen der oberen Schwelle!"),
                QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen der oberen Schwelle!"),
                QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!"));
    t.blinkmodus = schritt(einstellung, QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen des Blinkmodus!"),
                           QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen des Blinkmodus!"),
                           QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!"));
    t.bidirektional = schritt(
        einstellung, QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!"),
        QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen der bidirektionalen Datenerfassung!"),
        QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!"));
    t.helligkeit =
        schritt(einstellung, QT_TRANSLATE_NOOP("BT", "Keine Reaktion beim Einstellen der LED-Helligkeit!"),
                QT_TRANSLATE_NOOP("BT", "Fehler beim Einstellen der LED-Helligkeit!"),
                QT_TRANSLATE_NOOP("BT", "Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!"));

    t.unterbrochen = bt(QT_TRANSLATE_NOOP("BT", "Bluetooth Verbindung unterbrochen!"));
    t.schreibfehler = bt(QT_TRANSLATE_NOOP("BT", "Die Datei %1 konnte nicht geschrieben werden:\n%2"));
    // The adjacent literals join into one string, and that whole string is the lookup key.
    t.laenge = bt(QT_TRANSLATE_NOOP(
        "BT", "Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der "
              "Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen."));
    t.leer = bt(QT_TRANSLATE_NOOP("BT", "Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben."));
    t.abgebrochen = bt(QT_TRANSLATE_NOOP("BT", "Die Übertragung wurde abgebrochen."));
    t.verloren = bt(QT_TRANSLATE_NOOP("BT", "Verbindung zur Schnittstelle verloren!"));
    t.aufbewahrt = bt(QT_TRANSLATE_NOOP(
        "BT", "Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert."));
    t.gespeichertUndGeloescht = bt(QT_TRANSLATE_NOOP(
        "BT", "Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht."));
    t.geloeschtOhneDownload =
        bt(QT_TRANSLATE_NOOP("BT", "Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht."));
    t.loeschenFrage = bt(QT_TRANSLATE_NOOP(
        "BT", "Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? "
              "Die Datensätze gehen dabei verloren."));
    t.dateiVorschlag = bt(QT_TRANSLATE_NOOP("BT", "Neu.TVD"));
    // Two pairs of description and pattern divided by bars. Qt's own file dialogs separate filters
    // with ";;" instead, so they cannot take this string unchanged.
    t.dateiFilter = bt(QT_TRANSLATE_NOOP("BT", "Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*"));
    // The question comes in two halves around the file name; the blank at the end of this one and
    // at the start of the next keep the name apart from the words.
    t.ueberschreibenVor = bt(QT_TRANSLATE_NOOP("BT", "Soll die bereits existierende Datei "));
    t.ueberschreibenNach = bt(QT_TRANSLATE_NOOP("BT", " ersetzt werden?"));
    t.schliessen = bt(QT_TRANSLATE_NOOP("BT", "Sc&hließen"));
    return t;
}

// Decides from the general to the particular: first the steps with a single message, then the
// reasons common to the remaining steps, then the download, and last the device commands with
// three texts each. For example, Uhrzeit with FalscheAnzahl passes the first three stages and
// gives "Fehler beim Einstellen der Uhrzeit!" under the title "TVD Uhrzeiteinstellung", without a
// symbol.
BluetoothTexte::Meldung BluetoothTexte::meldung(BluetoothAblauf::Schritt schritt,
                                                BluetoothAblauf::Fehler fehler) const
{
    using S = BluetoothAblauf::Schritt;
    using F = BluetoothAblauf::Fehler;
    // Keiner, Schwellen and Port return here without a look at fehler.
    switch (schritt) {
    case S::Keiner:
        return {};
    case S::Schwellen:
        return {schwelleText, schwelleTitel, Symbol::Fehler};
    case S::Port:
        return {portText, portTitel, Symbol::Keins};
    default:
        break;
    }
    // These hold in every step.
    if (fehler == F::Abgebrochen)
        return {abgebrochen, programmtitel(), Symbol::Keins};
    if (fehler == F::Verloren)
        return {verloren, programmtitel(), Symbol::Fehler};
    if (schritt == S::Download) {
        switch (fehler) {
        case F::Schreibfehler:
            return {schreibfehler, programmtitel(), Symbol::Fehler};
        case F::Laenge:
            return {laenge, programmtitel(), Symbol::Fehler};
        case F::Leer:
            return {leer, programmtitel(), Symbol::Keins};
        // Chiefly KeineAntwort, which during the dump means that the link was lost.
        default:
            return {unterbrochen, programmtitel(), Symbol::Fehler};
        }
    }
    // Points into this object, which saves copying four strings; the default branch below makes
    // sure it is set before use.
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
    // Helligkeit arrives here, and so would a step newly added to the enum: it needs its own case,
    // or it would report the brightness texts.
    default:
        st = &helligkeit;
        break;
    }
    switch (fehler) {
    case F::FalscheAnzahl:
        return {st->falscheAnzahl, st->titel, symbol};
    case F::FalscheAntwort:
        return {st->falscheAntwort, st->titel, symbol};
    // KeineAntwort, and as a fallback each reason that has no text of its own for a device
    // command.
    default:
        return {st->keineAntwort, st->titel, symbol};
    }
}

}  // namespace tvd
