<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Veckodag × timme</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Plats och fil</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Antal mätvärden</translation>
    </message>
    <message>
        <source>Vd (%1)</source>
        <translation>Vd (%1)</translation>
    </message>
    <message>
        <source>Vmax (%1)</source>
        <translation>Vmax (%1)</translation>
    </message>
    <message>
        <source>Vred (%1)</source>
        <translation>Vred (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung (%)</source>
        <translation>Hastighetsöverträdelse (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Tillåten hastighet (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Hastigheter</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Riktning +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Riktning −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Standardavvikelse (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolerad (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, 95 %-intervall, nedre gräns (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, 95 %-intervall, övre gräns (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Andel över %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>Medel-V1 för fordonen över %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Displayens effekt</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Fordon med V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>För snabba vid ankomst, över %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Varav inbromsade till %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Varav saktade in (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Varav minst 3 %1 långsammare (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Medelminskning för de för snabba (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Medelminskning för övriga (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Displayens egen effekt (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Egen effekt, 95 %-intervall, nedre gräns (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Egen effekt, 95 %-intervall, övre gräns (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Omfattning och källa</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>inget: alla poster i filen</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Första posten</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Sista posten</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Dagar med data</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Utelämnade som orimliga (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Programversion</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Skapad den</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>Mätningarna fortsätter på %1 blad: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Antal mätvärden per veckodag och timme</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 per veckodag och timme (%1, från %2 mätvärden)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Andel över %1 %2 per veckodag och timme (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Veckodag</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Namn på riktning +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Namn på riktning −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display under mätningen</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>inte angivet</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Rimlighetsgräns (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Datafil</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Mätvärden i filen</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Riktningar</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>båda</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>en</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Mätserier</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Början</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mätvärden</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Datakvalitet</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Luckor över 2 timmar</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, enhetens högsta värde</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 över V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display på</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>dold mätning</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Tiden går bakåt inom en mätserie</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>Den undre eller övre tröskeln ligger utanför det angivna intervallet (0 till 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Tröskelinställning</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Den här porten är inte tillgänglig!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Öppna porten</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Upprätta anslutning</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>Ingen reaktion från radarenheten!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Fel vid förfrågan!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Felaktigt svar från radarenheten!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Antal poster</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>Radera TVD-minnet</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>Ingen reaktion vid radering av minnet!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Fel vid radering av minnet!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Felaktigt svar från radarenheten vid radering av minnet!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>TVD-tidsinställning</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>Ingen reaktion vid inställning av tiden!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Fel vid inställning av tiden!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av tiden!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>TVD-datuminställning</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>Ingen reaktion vid inställning av datumet!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Fel vid inställning av datumet!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av datumet!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>TVD-inställning</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>Ingen reaktion vid inställning av den undre tröskeln!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Fel vid inställning av den undre tröskeln!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av den undre tröskeln!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>Ingen reaktion vid inställning av den övre tröskeln!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Fel vid inställning av den övre tröskeln!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av den övre tröskeln!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>Ingen reaktion vid inställning av blinkläget!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Fel vid inställning av blinkläget!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av blinkläget!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Ingen reaktion vid inställning av dubbelriktad datainsamling!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Fel vid inställning av dubbelriktad datainsamling!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av dubbelriktad datainsamling!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>Ingen reaktion vid inställning av LED-ljusstyrkan!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Fel vid inställning av LED-ljusstyrkan!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Felaktigt svar från radarenheten vid inställning av LED-ljusstyrkan!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>Bluetooth-anslutningen bröts!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Filen %1 kunde inte skrivas:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>Dataöverföringen är skadad: %1 byte förväntades (%2 poster), %3 byte togs emot. Radarenhetens minne raderades inte, inställningarna skickades inte.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>Radarenhetens minne är tomt. Ingenting skrevs till %1.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>Överföringen avbröts.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>Förbindelsen med porten förlorades!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>De %1 mottagna byten finns i %2; den valda filen lämnades oförändrad.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>Data sparades fullständigt i %1 och radarenhetens minne raderades.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>Radarenhetens minne raderades utan dataöverföring.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>Radarenheten innehåller %1 poster. Radera minnet utan dataöverföring? Posterna går då förlorade.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Ny.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Trafikstatistikfiler (*.TVD)|*.TVD|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Ska den redan befintliga filen </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ersättas?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>S&amp;täng</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Filnamn: namnlös</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Data packas upp</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>Den här filen har inget giltigt TVD-format !</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>Kan inte öppnas!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Mätningar startades:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>datum:          tid:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Antal poster:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>Fil - Information</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Körriktningen filtreras</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Poster tas bort</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Poster filtreras</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>Filtervärdena är ogiltiga!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Ska statistiken beräknas direkt?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>Databasen innehåller mer än 100 000 poster, beräkningen kan ta mer än en minut!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Ja - beräkna statistiken direkt.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>Nej - data filtreras först.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Statistikberäkning</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Medelhastigheten beräknas</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>Värdet måste ligga mellan 1 och 99!</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>VProcent</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Vd, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax per tid på dygnet</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, antal mätvärden per veckodag</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% av fordonen kör långsammare</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Data exporteras</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Diagrammet skapas</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>Intervallet måste vara en tid från 00:01 till 23:59 (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>Intervallet måste vara ett positivt tal på minst 0,01.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Ska den redan befintliga filen </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ersättas?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Textfiler (*.txt)|*.txt|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Filen %1 kunde inte skrivas:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Vd   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Riktning:</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Datum|&gt;Tid|&gt;V1|&gt;V2|&gt;Riktn.</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Datum|&gt;Tid|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Gata ..., körriktning ..., hastighetsgräns .. %1</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 eller SL1 ligger utanför det tillåtna intervallet (0 till 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Sparad: %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Trafikstatistikfiler (*.TVD)|*.TVD|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Tid   |&gt;     Vd|&gt;     V</translation>
    </message>
    <message>
        <source>|&gt;     Vmax</source>
        <translation>|&gt;     Vmax</translation>
    </message>
    <message>
        <source>Vmax </source>
        <translation>Vmax </translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Hastighet (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Hastighet|&gt;Antal</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Antal mätvärden</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Tid   |&gt;  Antal</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Genomsnittligt antal mätvärden</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Datum, tid |&gt;  Antal</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Datum, tid</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Hastighet </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Obs: x % av fordonen kör långsammare eller högst y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Veckodag|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Antal</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Antal </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> till </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> </translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Platsrapporten skapas</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF-filer (*.pdf)|*.pdf|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>Efter filtreringen återstår inga mätvärden: det finns inget att rapportera.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>Den tillåtna hastigheten är inget tal.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>Utdata kunde inte slutföras.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 är ingen vanlig fil och öppnas inte.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>Filen %1 är större än %2 MiB och öppnas inte.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>Diagram 4 skulle få %1 rader, högst %2 är möjliga. Välj ett grövre intervall, t.ex. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>Diagram 4 skulle få %1 rader, högst %2 är möjliga. Välj en kortare period.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>Arbetsminnet räcker inte för detta arbete. Data förblir som de var.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Period %1 till %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Tid %1 till %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 %1 till %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Riktning %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>Alla poster i filen, utan filter</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Filtrerat: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, sedan </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Filen %1 kan inte läsas: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>Filen %1 är tom.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>Filen slutar mitt i en post: de sista %1 byten utvärderades inte.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 ”%2” är ingen tid. Förväntat är hh:mm, t.ex. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 ”%2” är inget heltal.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Sluttid</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Tid från</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Tid till</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Hastighet från</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Hastighet till</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>Hastigheten från (%1) ligger över hastigheten till (%2); inget fordon skulle bli kvar.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>Perioden har inget giltigt datum.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>Veckodagen är ogiltig.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 är ingen vanlig fil och ersätts inte.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Webbsidor (*.html)|*.html|Alla filer (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operativsystem</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kärna</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Processorarkitektur</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Qt-version</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (byggd med %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Skärm %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 pixlar, %3 dpi, skalning %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Skärm</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Nationella inställningar</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Om programmet</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD analysprogram</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Version 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Detta program analyserar mätvärdena från hastighetsdisplayen TVD. Resultaten är avsedda för trafikstatistik och lämpar sig inte för att beivra hastighetsöverträdelser. Ingen garanti lämnas för att analyserna är fullständiga och korrekta.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminformation...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Systeminformation</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version 5.2</source>
        <translation>Version 5.2</translation>
    </message>
    <message>
        <source>Auswertesoftware</source>
        <translation>Analysprogram</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – analys av mätdata från hastighetsdisplayen TVD</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>Mätvärdena är endast avsedda för trafikstatistik, inte för trafikövervakning.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Ar&amp;kiv:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Eget arkiv (%1) – eller en PostgreSQL-anslutning, t.ex. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Tomt: användarens eget arkiv. En SQLite-fil eller en PostgreSQL-anslutning (libpq); ett lösenord efterfrågas vid anslutning och sparas aldrig.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>A&amp;nslut</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Platser</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>Ö&amp;versikt</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Sö&amp;k:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Namn, ort eller anteckning</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>Lägg till &amp;aktuell fil</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Lägg till filen som är öppen i huvudfönstret i arkivet</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>Lägg till &amp;filer...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>Ö&amp;ppna</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>Öppna placeringen i huvudfönstret (Retur)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Redigera...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>Ta bort de valda placeringarna eller, utan val, platsen från arkivet (Del)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Platsrapport...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>&amp;Jämför...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Jämför två placeringar på platsen: dold som A, display på som B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;År:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>alla år</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>Den sämsta placeringen först: efter V85 över platsens tillåtna hastighet A; placeringar utan A sist.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>Skriv &amp;ut årsöversikt...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>Exportera &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>Exportera &amp;GeoJSON...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display på</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>dold</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>V85 (%1)</source>
        <translation>V85 (%1)</translation>
    </message>
    <message>
        <source>&gt; A (%)</source>
        <translation>&gt; A (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>A (%1)</source>
        <translation>A (%1)</translation>
    </message>
    <message>
        <source>V85 − A</source>
        <translation>V85 − A</translation>
    </message>
    <message>
        <source>&gt; A + 10 (%)</source>
        <translation>&gt; A + 10 (%)</translation>
    </message>
    <message>
        <source>Der Server des Archivs %1 verlangt ein Passwort.</source>
        <translation>Servern för arkivet %1 kräver ett lösenord.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>Lösenordet för %1 godtogs inte. Försök igen:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>Arkivet %1 kan inte öppnas; det har inte ändrats.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>Arkivet är tomt. Lägg till huvudfönstrets fil eller andra filer; var och en hör till en plats.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>tillåtet %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>utan tillåten hastighet</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>”+” %1, ”−” %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>läge %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>Ingen fil är öppen i huvudfönstret.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>Arkivet är inte öppet; filen lades inte till.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Filer läggs till i arkivet …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>Platsen kunde inte sparas:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Tillagda: %1 nya, %2 redan i arkivet.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Avbrutet efter %1 av %2 filer.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Inte tillagda:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>Det finns ingen arbetsmapp för arkivets filer: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>Placeringen läses från arkivet …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>Placeringen kunde inte läsas från arkivet:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Arkivet ändras …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>Ändringen sparades inte:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>Ta bort placeringen %1 (%2) från arkivet? Själva filen raderas inte, bara dess kopia i arkivet.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>Ta bort de %1 valda placeringarna från arkivet? Själva filerna raderas inte, bara deras kopior i arkivet.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>Ta bort platsen %1 med alla dess placeringar (%2) från arkivet?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Allt togs inte bort:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>Platsen togs bort.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Borttagna: %1 placeringar.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Ska den redan befintliga filen </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ersättas?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Arsoversikt_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Oversikt.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>PDF-filer (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Årsöversikten ritas …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Platser.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Platser.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>CSV-filer (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>GeoJSON-filer (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>Platserna exporteras …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Nettoeffekt (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: platsens tillåtna hastighet. V85 interpolerad. Nettoeffekt: hur mycket mer de som kommer för fort bromsar mellan V1 och V2 än de övriga.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Mätplatsens uppsättningar</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Översikt över uppsättningar</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Lista över mätplatser</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Töm arkivfältet</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Töm sökfältet</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth-dataöverföring</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>Seriell Bluetooth-&amp;port COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Poster i minnet:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Tid:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - ljusstyrka:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(Automatisk reglering av ljusstyrkan sparar i dygnsgenomsnitt 50% ström!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Överföringen pågår fortfarande. Ska den avbrytas och fönstret stängas?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Lägg till i &amp;arkivet</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>&amp;Hoppa över dataöverföring</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Nedre hastighetströskel:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Övre hastighetströskel:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>&amp;Blinkande visning (60% strömbesparing):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>Radera &amp;minnet</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>&amp;Dubbelriktad registrering</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>Automatisk &amp;reglering</translation>
    </message>
    <message>
        <source>Permanent &amp;100 %</source>
        <translation>Permanent &amp;100 %</translation>
    </message>
    <message>
        <source>Permanent &amp;75 %</source>
        <translation>Permanent &amp;75 %</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>A&amp;vbryt</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Datatabell</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>Diagrammets data som tabell (%1); %1 eller Esc går tillbaka till diagrammet</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Datatabell: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Kopiera diagram</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Inga data.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Dataserier: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: %2 till %3, %4 värden.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Värden</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Andra Y-axeln (%1): %2 till %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Y-axel (%1): %2 till %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: inga värden.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: högsta värde %2 vid %3, lägsta värde %4 vid %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Dataöverföring XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Överföringshastighet:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Mottagna poster:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Försök:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Försök totalt:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Den här porten är inte tillgänglig!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Öppna porten</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Trafikstatistikfiler (*.TVD)|*.TVD|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Ska den redan befintliga filen </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ersättas?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Filen %1 kunde inte skrivas:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Mappen finns inte.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>Målet är en mapp.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>Inget ledigt utrymme på lagringsmediet.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>Överföringen avslutades och sändaren avbröts.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>De %1 mottagna blocken (%2 byte) finns i %3; %4 har inte ändrats.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Överföringen är ofullständig: efter tio misslyckade försök i rad togs bara %1 block (%2 byte) emot. De finns i %3; filen innehåller bara en del av apparatens minne.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Överföringen avbröts: bara %1 block (%2 byte) togs emot. De finns i %3; filen innehåller bara en del av apparatens minne.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Anslutningen till gränssnittet förlorades: bara %1 block (%2 byte) togs emot. De finns i %3; filen innehåller bara en del av apparatens minne.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Anslutningen till gränssnittet förlorades innan något block togs emot; %1 har inte ändrats.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>Inget block togs emot; %1 har inte ändrats.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Överföringen avbröts innan något block togs emot; %1 har inte ändrats.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Ny.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Överföringen pågår fortfarande. Ska den avbrytas och fönstret stängas?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>Överföringen är fullständig. Ska %1 även läggas till i arkivet?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Diagramrubrik</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Hastighet (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagram Vd, V%1, Vmax per tid på dygnet</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagram Antal mätvärden per hastighet</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Antal mätvärden</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagram Genomsnittligt antal mätvärden per tid på dygnet</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Genomsnittligt antal mätvärden</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagram Antal mätvärden under mätperioden</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Datum, tid</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagram Hastighet per procentuell andel mätvärden</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Obs: x % av fordonen kör långsammare eller högst y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagram Vd, V%1, Vmax, antal mätvärden per veckodag</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>Diagrammet kunde inte skrivas ut:
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Antal mätvärden ..............................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Medelhastighet ................................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>%1% av fordonen kör långsammare eller högst ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Maxhastighet ...................................................</translation>
    </message>
    <message>
        <source>Vd</source>
        <translation>Vd</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message>
        <source>Zeitraum: </source>
        <translation>Period: </translation>
    </message>
    <message>
        <source>Anzahl der Messwerte </source>
        <translation>Antal mätvärden </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Medelhastighet </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Maxhastighet </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD exportfunktioner</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Hastighetsrapporter:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>&amp;Exportera alla poster</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>Exportera &amp;filtrerade poster</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Dagsöversikt per riktning</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Avbryt</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Hjälp – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Hjälptext</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Årsöversikt %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Översikt över alla placeringar</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Årsöversikt</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>alla placeringar</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>alla placeringar (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>från %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>till %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Platser: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Placeringar: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>ordnat efter V85 − gräns, största först</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Läge</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Erlaubt</source>
        <translation>Gräns</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − gräns</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Över gräns</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Över gräns + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Nettoeffekt</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display på</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>dold</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>Ingen placering under denna period.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Nettoeffekt: hur mycket mer de fordon som kommer för fort bromsar framför displayen än övriga fordon. Tom ruta: värdet kan inte bestämmas.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 och tillåten hastighet per placering</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>tillåten hastighet</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Hastighet (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Rang och plats</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · utskrivet %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>Översikten kunde inte ritas.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Lägg till i arkivet</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Lägg till filen %1 i arkivet. Välj dess plats eller skapa en ny.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Lägg till %1 filer i arkivet: %2. Välj deras plats eller skapa en ny.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Redigera placering</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>Placeringen %1 hör till den valda platsen; dess uppgifter gäller för alla dess placeringar.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Redigera plats</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>Uppgifterna gäller för alla placeringar på platsen; deras nyckeltal räknas om.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Plats:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Namn (gata):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>&amp;Ort:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>&amp;Latitud (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>Lo&amp;ngitud (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>&amp;Tillåten hastighet:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Riktning ”+”:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Riktning ”−”:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>Ante&amp;ckning om platsen:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display under mätningen:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Anteckning om pla&amp;ceringen:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Ny plats</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>t.ex. Storgatan 12</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>t.ex. Exempelstad</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>t.ex. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>t.ex. in mot centrum</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>t.ex. ut från centrum</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display på</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>dold</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>En plats behöver ett namn, till exempel gatan.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>Latituden måste vara tom eller ett tal från −90 till 90 grader.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>Longituden måste vara tom eller ett tal från −180 till 180 grader.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>Ett läge behöver både latitud och longitud.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Den tillåtna hastigheten måste vara tom eller ett heltal från %1 till %2.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Platsrapport</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mätning</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Antal mätvärden</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Mätserier i filen</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Hastigheter</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Medelhastighet Vd</translation>
    </message>
    <message>
        <source>V15</source>
        <translation>V15</translation>
    </message>
    <message>
        <source>V50 (Median)</source>
        <translation>V50 (median)</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>95-%-Intervall von V85</source>
        <translation>95 %-intervall för V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>först från N = 20</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Högsta hastighet Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Vanligaste 10 %1-intervallet</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>varav fordon i intervallet</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Andel över %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Endast %1 mätvärden: V85 och dess konfidensintervall bygger på få fordon och är osäkra. V85 blir tillförlitligt från omkring 100 mätvärden.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Displayens effekt</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Fordon med V2 (mot displayen)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>För snabba vid ankomst (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>varav bromsade till gränsen (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>varav saktade in (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Medelsänkning V1 − V2, för snabba</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Medelsänkning V1 − V2, övriga</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>Inga mätvärden med V2: displayens effekt kan inte mätas.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Datakvalitet (hela filen, utan filter)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 mätvärden</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Luckor över 2 timmar</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Tiden går bakåt inom en mätserie</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Mätserie %1, post %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (enhetens högsta värde)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… och %1 till</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Veckodag och tid på dygnet</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Antal mätvärden per veckodag och timme</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Andel över %1 %2 i % per veckodag och timme</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>För snabbt ankommande som bromsade till %1 %2 eller mindre, i % per timme</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Timme</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>alla dagar</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Omfattning och källa</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>inget: alla poster i filen</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Dagar med data</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display under mätningen</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display på</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>dold mätning</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>inte angivet</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Riktningar</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>båda</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Utelämnade som orimliga (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Standardavvikelse</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolerat)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Medelhastighet för fordon över %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>Fil %1 · SHA-256 %2 · TVD Auswertung %3 · skapad %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Displayens egen effekt</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95 %: %2 till %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>Så mycket mer bromsar de som kommer för fort in mellan V1 och V2 än övriga fordon: den del av sänkningen som kan tillskrivas displayen.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>kan inte bestämmas (minst 2 fordon med V2 krävs i varje grupp)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>varav minst 3 %1 långsammare</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Bedömning</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: 85 % av fordonen kör högst %2 %3; %4 kör mer än 10 %3 fortare än %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>85 % av fordonen kör högst %1 %2; %3 kör mer än 10 %2 för fort.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>Flest fordon mer än 20 för fort: %1, kl. %2–%3.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>Displayen sänker hastigheten för förare som kör för fort med %1 %2 mer än för övriga.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>Någon egen effekt av displayen kan inte påvisas (95 %: %1 till %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Utan mätvärden med V2 går det inte att bestämma displayens effekt.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 fordon: tillräckligt för ett stabilt V85.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Endast %1 fordon: för få för ett stabilt V85.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Trafikflöde</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Hela dagar (utom första och sista)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Fordon per dag</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>per vardag (mån–fre)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>per helgdag (lör, sön)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Maxtimme</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>kl. %1–%2, %3 per dag</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>ingen hel dag i data</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Överträdelser över %1 %2 efter avdrag för tolerans</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolerans 3 km/h upp till 100 km/h, därutöver 3 % (avrundat uppåt); klasser i km/h för fort.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>inom toleransen</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>De 10 högsta mätvärdena</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(enhetens högsta värde)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>För polisen: timmar med flest fordon över %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Veckodag och timme, antal under hela perioden och i genomsnitt per sådan dag.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, kl. %2–%3: %4 fordon, %5 per dag</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>inga</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>För snabbt ankommande per dag och andel inbromsade till %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Genomsnittligt antal mätvärden per dag, efter veckodag och timme</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Grått med antal: färre än 30 fordon, för få för en andel.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>Rubriken anger %1 %3; siffrorna bygger på den tillåtna hastigheten %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Tidpunkt</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Veckodag</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Fordon</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>per dag</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Klass</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Början</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Mätserie</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Post</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Färgskala från %1 (ljus) till %2 (mörk).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Data för: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 värden från %3 till %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: högsta värde %2 vid %3, lägsta %4 vid %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: inga värden.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>Uppgifter om platsen för platsrapporten om %1. De sparas för den här filen.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Plats (gata, ort):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Riktning ”+”:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Riktning ”−”:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display under mätningen:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Anteckning:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>&amp;Tillåten hastighet:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>&amp;Rimlig upp till:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>t.ex. in mot centrum</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>t.ex. ut från centrum</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>inte angivet</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display på</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>dold mätning</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Fordon med V1 över värdet räknas som felmätningar och tas inte med i rapporten. Tomt: ingen gräns.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Den tillåtna hastigheten måste vara ett heltal från %1 till %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Rimlighetsgränsen måste vara tom eller ett heltal från %1 till %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>Rimlighetsgränsen (%1 %3) måste ligga över den tillåtna hastigheten (%2 %3).</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - trafikstatistik</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Exportera...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Dataöverföring</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Ta emot data via &amp;RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>&amp;Bluetooth-dataöverföring</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Verktyg</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Alternativ...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Dataöverföring</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth-dataöverföring</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Filterfunktioner</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Från:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Till:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Antal mätvärden:</translation>
    </message>
    <message>
        <source>Vd</source>
        <translation>Vd</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Vmax</source>
        <translation>Vmax</translation>
    </message>
    <message>
        <source>Vred</source>
        <translation>Vred</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung:</source>
        <translation>Hastighetsöverträdelse:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Antal mätvärden per hastighet</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Genomsnittligt antal mätvärden per tid på dygnet</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Antal mätvärden under mätperioden</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Hastighet per procentuell andel mätvärden</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>tim.</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Förklaring</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Hastighet vid infart i</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>detekteringsområdet (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Hastighet vid utfart ur</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>detekteringsområdet (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Medelhastighet</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>eller högst med denna hastighet</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Maxhastighet</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Genomsnittlig hastighetssänkning</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>genom displayen (V1 minus V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Platsrapport...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Jämförelse...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Arkiv...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Arbetsböcker (*.xlsx)|*.xlsx|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Arbetsboken skrivs</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Exportera som &amp;arbetsbok...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Period från</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Period till</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Tid från</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Tid till</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Veckodag från</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Veckodag till</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Hastighet från</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Hastighet till</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Procent x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mätvärden</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Diagramdata</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Skapa diagram %1</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Intervall diagram %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Diagram %1 tredimensionellt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Antal mätvärden</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Medelhastighet Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Percentilhastighet V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Medelsänkning Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maxhastighet Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Hastighetsöverträdelse</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Resultat: %1 mätvärden, statistik inte beräknad</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Resultat: %1 mätvärden, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % över %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Av&amp;bryt</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>&amp;Startdatum:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>Slutdatu&amp;m:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Startt&amp;id:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>Sl&amp;uttid:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>&amp;Tid:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>Ve&amp;ckodag:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>&amp;Hastighet:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>Ri&amp;ktning:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>&amp;Filtrera</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>&amp;Läs in alla data igen</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>&amp;Rensa diagramdata</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>Tillåt&amp;en hastighet:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>Te&amp;xtfält i diagrammet</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Platsrapport som &amp;webbsida...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Text för diagrammen</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Slutsats</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 kan inte jämföras: en sida saknar mätningar</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 gick från %1 till %2 %3; med färre än 20 mätningar på en sida finns inget intervall</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>andelen över %1 %2 kan inte jämföras</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>95 %-intervall</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Bedömning</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>inget intervall</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>ingen tydlig förändring</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 till %2</translation>
    </message>
    <message>
        <source>Vd (%1)</source>
        <translation>Vd (%1)</translation>
    </message>
    <message>
        <source>V50 (%1)</source>
        <translation>V50 (%1)</translation>
    </message>
    <message>
        <source>V85 (%1)</source>
        <translation>V85 (%1)</translation>
    </message>
    <message>
        <source>95-%-Intervall von V85</source>
        <translation>95 %-intervall för V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Andel över %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>För snabba vid ankomst, med V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Därav saktade ned (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mätningar</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Viktat efter A:s trafikmix</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Mätningar (B viktat)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Effektivt antal</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Utelämnade (celler med bara en sida)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Tillåtet: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Viktat efter A:s trafikmix: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Jämförelse före – efter</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Anmärkning</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: ingen tydlig förändring, %1 och %2 %3 (95 %-intervall för skillnaden %4 till %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, sjönk från %2 till %3 %4 (95 %-intervall för skillnaden %5 till %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, steg från %2 till %3 %4 (95 %-intervall för skillnaden %5 till %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>andelen över %1 %2: ingen tydlig förändring, %3 % och %4 % (95 %-intervall för skillnaden %5 till %6 procentenheter)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>andelen över %1 %2: %3, sjönk från %4 % till %5 % (95 %-intervall för skillnaden %6 till %7 procentenheter)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>andelen över %1 %2: %3, steg från %4 % till %5 % (95 %-intervall för skillnaden %6 till %7 procentenheter)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (kompletterande)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Ingen matchning: A och B har inga gemensamma dagtyp-timceller.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A är beräknat från de oavrundade värdena och kan skilja sig med %1 från skillnaden mellan de visade värdena.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Resultat: ingen tydlig förändring när 95 %-intervallet innehåller 0; liten förändring när det utesluter 0 men når in i ±%1 %2 (andelar: ±%3 procentenheter); tydlig förändring när det ligger helt utanför.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 och andelen över %1 %2 är huvudvärdena. Övriga rader är kompletterande: när många rader prövas på 5 % var visar några en förändring av ren slump.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>liten förändring</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>tydlig förändring</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Matchat mot A:s trafikmix: ingen jämförelse, A och B har inga gemensamma dagtyp-timceller.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>Matchningen utelämnade %1 mätningar från A och %2 från B, i dagtyp-timceller som bara ena sidan har.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>sin egen tillåtna hastighet</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Därav inbromsade till %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Tillåtet (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 och andelarna över %1 och över %2 %3 är huvudvärdena. Övriga rader är kompletterande: när många rader prövas på 5 % var visar några en förändring av ren slump.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Båda sidorna mäts mot båda tillåtna hastigheterna (A: %1, B: %2 %3); raderna om skyltens verkan mäter varje sida mot sin egen.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Tillåtet A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Tillåtet B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · skapad %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Jämförelse</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (före)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (efter)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Jämför</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Skriv ut...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>den här filen</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>en annan fil:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Välj fil...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Period från:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>till:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Trafikstatistikfiler (*.TVD)|*.TVD|Alla filer (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Välj en fil för %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>Filen %1 kan inte utvärderas.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>Huvudfönstrets filtervärden är ogiltiga.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>Jämförelsen kunde inte skrivas ut: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Relevans:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>procentenheter</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>Huvudfönstrets övriga filtervärden gäller för båda sidorna.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>&amp;Motsatt riktning som kontroll</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: riktningen −, som skylten inte ser; B: riktningen +, som skylten vänder sig mot; båda över filens hela period.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Riktning:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Tillåtet:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Relevans hastighet</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Relevans andel</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Jämförelsetabell</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>en annan fil</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Välj fil</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Period från</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Period till</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Tillåten hastighet</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Summakurvor för hastigheten, A och B</translation>
    </message>
</context>
</TS>
