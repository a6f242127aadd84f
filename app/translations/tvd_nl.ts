<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Weekdag × uur</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Locatie en bestand</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Aantal metingen</translation>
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
        <translation>Snelheidsovertreding (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Toegestane snelheid (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Snelheden</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Richting +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Richting −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Standaardafwijking (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 geïnterpoleerd (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, 95%-interval, ondergrens (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, 95%-interval, bovengrens (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Aandeel boven %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>Gemiddelde V1 van de voertuigen boven %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effect van het display</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Voertuigen met V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Te snel bij aankomst, boven %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Waarvan afgeremd tot %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Waarvan langzamer geworden (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Waarvan 3 %1 of meer langzamer (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Gemiddelde vermindering van de te snellen (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Gemiddelde vermindering van de overige (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Eigen effect van het display (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Eigen effect, 95%-interval, ondergrens (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Eigen effect, 95%-interval, bovengrens (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Omvang en herkomst</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>geen: alle records van het bestand</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Eerste record</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Laatste record</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Dagen met gegevens</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Weggelaten als niet plausibel (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Programmaversie</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Gemaakt op</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>De metingen staan op %1 bladen: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Aantal metingen per weekdag en uur</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 per weekdag en uur (%1, vanaf %2 metingen)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Aandeel boven %1 %2 per weekdag en uur (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Weekdag</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Naam van richting +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Naam van richting −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display tijdens de meting</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>niet opgegeven</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Plausibiliteitsgrens (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Gegevensbestand</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Metingen in het bestand</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Richtingen</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>één</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Meetreeksen</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Reeks</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Gegevenskwaliteit</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Onderbrekingen langer dan 2 uur</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, de hoogste waarde van het apparaat</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 boven V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display aan</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>verborgen meting</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Tijd loopt terug binnen een meetreeks</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>De onderste of bovenste drempel ligt buiten het toegestane bereik (0 tot 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Drempelinstelling</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Deze poort is niet beschikbaar!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Openen van de poort</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Verbinding maken</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>Geen reactie van het radarapparaat!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Fout bij het opvragen!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Onjuist antwoord van het radarapparaat!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Aantal records</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>TVD-geheugen wissen</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>Geen reactie bij het wissen van het geheugen!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Fout bij het wissen van het geheugen!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het wissen van het geheugen!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>TVD-tijdinstelling</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>Geen reactie bij het instellen van de tijd!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Fout bij het instellen van de tijd!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de tijd!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>TVD-datuminstelling</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>Geen reactie bij het instellen van de datum!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Fout bij het instellen van de datum!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de datum!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>TVD-instelling</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>Geen reactie bij het instellen van de onderste drempel!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Fout bij het instellen van de onderste drempel!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de onderste drempel!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>Geen reactie bij het instellen van de bovenste drempel!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Fout bij het instellen van de bovenste drempel!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de bovenste drempel!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>Geen reactie bij het instellen van de knippermodus!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Fout bij het instellen van de knippermodus!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de knippermodus!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Geen reactie bij het instellen van de bidirectionele gegevensregistratie!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Fout bij het instellen van de bidirectionele gegevensregistratie!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de bidirectionele gegevensregistratie!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>Geen reactie bij het instellen van de LED-helderheid!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Fout bij het instellen van de LED-helderheid!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Onjuist antwoord van het radarapparaat bij het instellen van de LED-helderheid!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>Bluetooth-verbinding onderbroken!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Het bestand %1 kon niet worden geschreven:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>De gegevensoverdracht is beschadigd: %1 bytes verwacht (%2 records), %3 bytes ontvangen. Het geheugen van het radarapparaat is niet gewist, de instellingen zijn niet verzonden.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>Het geheugen van het radarapparaat is leeg. Er is niets naar %1 geschreven.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>De overdracht is afgebroken.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>Verbinding met de poort verloren!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>De %1 ontvangen bytes staan in %2; het gekozen bestand is ongewijzigd gebleven.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>De gegevens zijn volledig opgeslagen in %1 en het geheugen van het radarapparaat is gewist.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>Het geheugen van het radarapparaat is gewist zonder gegevensoverdracht.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>Het radarapparaat bevat %1 records. Het geheugen wissen zonder gegevensoverdracht? De records gaan daarbij verloren.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nieuw.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Verkeersstatistiekbestanden (*.TVD)|*.TVD|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Moet het reeds bestaande bestand </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> worden vervangen?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>S&amp;luiten</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Bestandsnaam: naamloos</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Gegevens worden uitgepakt</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>Dit bestand heeft geen geldig TVD-formaat !</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>Openen niet mogelijk!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Metingen zijn gestart:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>op:                om:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Aantal records:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>Bestand - Informatie</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Rijrichting wordt gefilterd</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Records worden verwijderd</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Records worden gefilterd</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>Filterwaarden zijn ongeldig!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Moet de statistiek direct worden berekend?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>De database bevat meer dan 100.000 records, de berekening kan langer dan een minuut duren!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Ja - statistiek direct berekenen.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>Nee - de gegevens worden eerst gefilterd.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Berekening van de statistiek</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Gemiddelde snelheid wordt berekend</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>Waarde moet tussen 1 en 99 liggen!</translation>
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
        <translation>, Vmax per tijdstip</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, aantal metingen per weekdag</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% van de voertuigen rijdt langzamer</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Gegevens worden geëxporteerd</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Diagram wordt gemaakt</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>Het interval moet een tijd van 00:01 tot 23:59 zijn (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>Het interval moet een positief getal van minstens 0,01 zijn.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Moet het reeds bestaande bestand </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> worden vervangen?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Tekstbestanden (*.txt)|*.txt|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Het bestand %1 kon niet worden geschreven:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Vd   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Richting:</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Datum|&gt;Tijd|&gt;V1|&gt;V2|&gt;Richt.</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Datum|&gt;Tijd|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Straat ..., rijrichting ..., maximumsnelheid .. %1</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 of SL1 ligt buiten het toegestane bereik (0 tot 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Opgeslagen: %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Verkeersstatistiekbestanden (*.TVD)|*.TVD|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Tijd  |&gt;     Vd|&gt;     V</translation>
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
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Snelheid (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Snelheid|&gt;Aantal</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Tijd  |&gt;  Aantal</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Gemiddeld aantal metingen</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Datum, tijd |&gt;  Aantal</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Datum, tijd</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Snelheid </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Opmerking: x % van de voertuigen rijdt langzamer of maximaal y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Weekdag|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Aantal</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Aantal </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> uur tot </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> uur</translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Locatierapport wordt gemaakt</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>Na het filter blijft er geen meting over: er is niets te rapporteren.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>De toegestane snelheid is geen getal.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>De uitvoer kon niet worden voltooid.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 is geen gewoon bestand en wordt niet geopend.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>Het bestand %1 is groter dan %2 MiB en wordt niet geopend.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>Diagram 4 zou %1 regels hebben, maximaal %2 zijn mogelijk. Kies een grover interval, bijv. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>Diagram 4 zou %1 regels hebben, maximaal %2 zijn mogelijk. Kies een kortere periode.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>Er is niet genoeg werkgeheugen voor dit werk. De gegevens blijven zoals ze waren.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Periode %1 tot %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Tijd %1 tot %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 %1 tot %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Richting %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>Alle records van het bestand, zonder filter</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Gefilterd: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, daarna </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Het bestand %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>Het bestand %1 is leeg.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>Het bestand eindigt midden in een record: de laatste %1 bytes zijn niet geëvalueerd.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 ‘%2’ is geen tijd. Verwacht wordt uu:mm, bijv. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 ‘%2’ is geen geheel getal.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Tijd van</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Tijd tot</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Snelheid van</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Snelheid tot</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>De snelheid van (%1) ligt boven de snelheid tot (%2); er zou geen voertuig overblijven.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>De periode heeft geen geldige datum.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>De weekdag is ongeldig.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 is geen gewoon bestand en wordt niet vervangen.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Webpagina&apos;s (*.html)|*.html|Alle bestanden (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Besturingssysteem</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Processorarchitectuur</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Qt-versie</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (gebouwd met %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Scherm %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 pixels, %3 dpi, schaal %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Scherm</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Landinstelling</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD analysesoftware</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Versie 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Dit programma analyseert de meetwaarden van het snelheidsdisplay TVD. De resultaten dienen voor verkeersstatistiek en zijn niet geschikt voor het bestraffen van snelheidsovertredingen. Voor de volledigheid en juistheid van de analyses wordt geen garantie gegeven.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeeminfo...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Systeeminformatie</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version 5.2</source>
        <translation>Versie 5.2</translation>
    </message>
    <message>
        <source>Auswertesoftware</source>
        <translation>Analysesoftware</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – analyse van de meetgegevens van het snelheidsdisplay TVD</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>De meetwaarden dienen uitsluitend voor verkeersstatistiek, niet voor verkeershandhaving.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Arc&amp;hief:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Eigen archief (%1) – of een PostgreSQL-verbinding, bijv. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Leeg: het eigen archief van deze gebruiker. Een SQLite-bestand of een PostgreSQL-verbinding (libpq); een wachtwoord wordt bij het verbinden gevraagd en niet opgeslagen.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Verbi&amp;nden</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Locaties</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Overzicht</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Zo&amp;eken:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Naam, plaats of notitie</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>&amp;Huidig bestand opslaan</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Het in het hoofdvenster geopende bestand in het archief opslaan</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>&amp;Bestanden opslaan...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>O&amp;penen</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>De plaatsing in het hoofdvenster openen (Enter)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Bewerken...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>De gekozen plaatsingen of, zonder selectie, de locatie uit het archief verwijderen (Del)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Locatierapport...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>Ver&amp;gelijken...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Twee plaatsingen van de locatie vergelijken: verborgen als A, display aan als B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Jaar:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>alle jaren</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>De slechtste plaatsing eerst: naar V85 boven de toegestane snelheid A van de locatie; plaatsingen zonder A aan het eind.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>Jaaroverzicht af&amp;drukken...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>&amp;CSV exporteren...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>&amp;GeoJSON exporteren...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display aan</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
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
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Locatie</translation>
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
        <translation>De server van het archief %1 vraagt om een wachtwoord.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>Het wachtwoord voor %1 is niet geaccepteerd. Nogmaals:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>Het archief %1 kan niet worden geopend; het is niet gewijzigd.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>Het archief is leeg. Sla het bestand van het hoofdvenster of andere bestanden op; elk hoort bij een locatie.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>toegestaan %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>zonder toegestane snelheid</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>„+” %1, „−” %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>ligging %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>In het hoofdvenster is geen bestand geopend.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>Het archief is niet geopend; het bestand is niet opgeslagen.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Bestanden worden in het archief opgeslagen …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>De locatie kon niet worden opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Opgeslagen: %1 nieuw, %2 al in het archief.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Afgebroken na %1 van %2 bestanden.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Niet opgeslagen:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>Er is geen werkmap voor de bestanden van het archief: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>De plaatsing wordt uit het archief gelezen …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>De plaatsing kon niet uit het archief worden gelezen:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Het archief wordt gewijzigd …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>De wijziging is niet opgeslagen:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>De plaatsing %1 (%2) uit het archief verwijderen? Het bestand zelf wordt niet gewist, alleen de kopie in het archief.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>De %1 gekozen plaatsingen uit het archief verwijderen? De bestanden zelf worden niet gewist, alleen de kopieën in het archief.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>De locatie %1 met al haar plaatsingen (%2) uit het archief verwijderen?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Niet alles is verwijderd:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>De locatie is verwijderd.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Verwijderd: %1 plaatsingen.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Moet het reeds bestaande bestand </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> worden vervangen?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Jaaroverzicht_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Overzicht.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>PDF-bestanden (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Het jaaroverzicht wordt getekend …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Locaties.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Locaties.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>CSV-bestanden (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>GeoJSON-bestanden (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>De locaties worden geëxporteerd …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Netto-effect (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: de toegestane snelheid van de locatie. V85 geïnterpoleerd. Netto-effect: hoeveel meer de te snel naderenden tussen V1 en V2 remmen dan de overige.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Inzetten van de meetlocatie</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Overzicht van de inzetten</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Lijst van meetlocaties</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Archiefveld leegmaken</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Zoekveld leegmaken</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth-gegevensoverdracht</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>Seriële Bluetooth-&amp;poort COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Records in geheugen:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - helderheid:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(Automatische helderheidsregeling bespaart gemiddeld 50% stroom per dag!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>De overdracht loopt nog. Afbreken en het venster sluiten?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>In &amp;archief opslaan</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Poort</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>&amp;Gegevensoverdracht overslaan</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Onderste snelheidsdrempel:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Bovenste snelheidsdrempel:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>&amp;Knipperende weergave (60% stroombesparing):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>Geheugen &amp;wissen</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>B&amp;idirectionele registratie</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>Automatische &amp;regeling</translation>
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
        <translation>A&amp;nnuleren</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Gegevenstabel</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>De gegevens van het diagram als tabel (%1); %1 of Esc gaat terug naar het diagram</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Gegevenstabel: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Diagram kopiëren</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Reeks %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Geen gegevens.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Gegevensreeksen: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: %2 tot %3, %4 waarden.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Waarden</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Tweede Y-as (%1): %2 tot %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Y-as (%1): %2 tot %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: geen waarden.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: hoogste waarde %2 bij %3, laagste waarde %4 bij %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Gegevensoverdracht XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Overdrachtssnelheid:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Ontvangen records:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Herhaling:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Herhalingen totaal:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Deze poort is niet beschikbaar!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Openen van de poort</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Verkeersstatistiekbestanden (*.TVD)|*.TVD|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Moet het reeds bestaande bestand </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> worden vervangen?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Het bestand %1 kon niet worden geschreven:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>Het doel is een map.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>Geen vrije ruimte op de gegevensdrager.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>De overdracht is beëindigd en de zender afgebroken.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>De %1 ontvangen blokken (%2 bytes) staan in %3; %4 is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>De overdracht is onvolledig: na tien mislukte pogingen op rij zijn slechts %1 blokken (%2 bytes) ontvangen. Ze staan in %3; het bestand bevat slechts een deel van het apparaatgeheugen.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>De overdracht is afgebroken: slechts %1 blokken (%2 bytes) zijn ontvangen. Ze staan in %3; het bestand bevat slechts een deel van het apparaatgeheugen.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>De verbinding met de interface is verbroken: slechts %1 blokken (%2 bytes) zijn ontvangen. Ze staan in %3; het bestand bevat slechts een deel van het apparaatgeheugen.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>De verbinding met de interface is verbroken voordat er een blok was ontvangen; %1 is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>Er is geen blok ontvangen; %1 is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>De overdracht is afgebroken voordat er een blok was ontvangen; %1 is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nieuw.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>De overdracht loopt nog. Afbreken en het venster sluiten?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>De overdracht is volledig. Moet %1 ook in het archief worden opgeslagen?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Poort:</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Afbreken</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Diagramkop</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Snelheid (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagram Vd, V%1, Vmax per tijdstip</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagram Aantal metingen per snelheid</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagram Gemiddeld aantal metingen per tijdstip</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Gemiddeld aantal metingen</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagram Aantal metingen over de meetperiode</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Datum, tijd</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagram Snelheid per procentueel aandeel metingen</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Opmerking: x % van de voertuigen rijdt langzamer of maximaal y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagram Vd, V%1, Vmax, aantal metingen per weekdag</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Afdrukken</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>Het diagram kon niet worden afgedrukt:
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Aantal metingen ......................................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Gemiddelde snelheid ..............................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>%1% van de voertuigen rijdt langzamer of maximaal ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Maximale snelheid ..................................................</translation>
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
        <translation>Periode: </translation>
    </message>
    <message>
        <source>Anzahl der Messwerte </source>
        <translation>Aantal metingen </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Gemiddelde snelheid </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Maximale snelheid </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD exportfuncties</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Snelheidsrapporten:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>Alle &amp;records exporteren</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>&amp;Gefilterde records exporteren</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Dagoverzicht per richting</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Annuleren</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Help – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Helptekst</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Jaaroverzicht %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Overzicht van alle inzetten</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Jaaroverzicht</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Periode: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>alle plaatsingen</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>alle plaatsingen (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>vanaf %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>tot %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Locaties: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Plaatsingen: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>gesorteerd op V85 − limiet, grootste eerst</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Erlaubt</source>
        <translation>Limiet</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − limiet</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Boven limiet</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Boven limiet + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Netto-effect</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display aan</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>In deze periode is er geen plaatsing.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Netto-effect: hoeveel meer de te snel aankomende voertuigen voor het display remmen dan de overige voertuigen. Een leeg veld: de waarde is niet te bepalen.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 en toegestane snelheid per plaatsing</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>toegestane snelheid</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Snelheid (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Rang en locatie</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · afgedrukt op %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>Het overzicht kon niet worden getekend.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>In archief opslaan</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Het bestand %1 in het archief opslaan. Kies de locatie of maak een nieuwe aan.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>%1 bestanden in het archief opslaan: %2. Kies de locatie of maak een nieuwe aan.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Plaatsing bewerken</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>De plaatsing %1 hoort bij de gekozen locatie; haar gegevens gelden voor al haar plaatsingen.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Locatie bewerken</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>De gegevens gelden voor alle plaatsingen van deze locatie; hun kengetallen worden opnieuw berekend.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Locatie:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Naam (straat):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>Pl&amp;aats:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>&amp;Breedte (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>&amp;Lengte (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>&amp;Toegestane snelheid:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Richting „+”:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Richting „−”:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>No&amp;titie bij de locatie:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display tijdens de meting:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Notitie bij de &amp;plaatsing:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Nieuwe locatie</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>bijv. Hoofdstraat 12</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>bijv. Voorbeeldstad</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>bijv. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>bijv. richting centrum</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>bijv. uit het centrum</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display aan</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>verborgen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>Een locatie heeft een naam nodig, bijvoorbeeld de straat.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>De breedte moet leeg blijven of een getal van −90 tot 90 graden zijn.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>De lengte moet leeg blijven of een getal van −180 tot 180 graden zijn.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>Een ligging heeft breedte en lengte nodig.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>De toegestane snelheid moet leeg blijven of een geheel getal van %1 tot %2 zijn.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Locatierapport</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Meting</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Meetreeksen in het bestand</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Snelheden</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Gemiddelde snelheid Vd</translation>
    </message>
    <message>
        <source>V15</source>
        <translation>V15</translation>
    </message>
    <message>
        <source>V50 (Median)</source>
        <translation>V50 (mediaan)</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>95-%-Intervall von V85</source>
        <translation>95%-interval van V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>pas vanaf N = 20</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Hoogste snelheid Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Drukste band van 10 %1</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>waarvan voertuigen in de band</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Aandeel boven %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Slechts %1 metingen: V85 en het betrouwbaarheidsinterval ervan berusten op weinig voertuigen en zijn onzeker. V85 wordt betrouwbaar vanaf ongeveer 100 metingen.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effect van het display</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Voertuigen met V2 (naar het display toe)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Te snel bij aankomst (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>waarvan geremd tot de limiet (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>waarvan langzamer geworden (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Gemiddelde afname V1 − V2, te snel</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Gemiddelde afname V1 − V2, overige</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>Geen metingen met V2: het effect van het display kan niet worden gemeten.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Gegevenskwaliteit (heel bestand, zonder filter)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 metingen</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Onderbrekingen van meer dan 2 uur</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Tijd loopt terug binnen een meetreeks</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Meetreeks %1, record %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (hoogste waarde van het apparaat)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… en nog %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Weekdag en tijdstip</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Aantal metingen per weekdag en uur</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Aandeel boven %1 %2 in % per weekdag en uur</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Te snel aangekomen voertuigen die tot %1 %2 of minder afremden, in % per uur</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Uur</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>alle dagen</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Omvang en bron</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>geen: alle records van het bestand</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Dagen met gegevens</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display tijdens de meting</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display aan</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>verborgen meting</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>niet opgegeven</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Richtingen</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Weggelaten als niet plausibel (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (geïnterpoleerd)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Gemiddelde snelheid van voertuigen boven %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>Bestand %1 · SHA-256 %2 · TVD Auswertung %3 · gemaakt op %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Eigen effect van het display</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95%: %2 tot %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>Zoveel meer remmen de te snel aankomende voertuigen tussen V1 en V2 af dan de overige voertuigen: het deel van de afname dat aan het display is toe te schrijven.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>niet te bepalen (per groep minstens 2 voertuigen met V2 nodig)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>waarvan minstens 3 %1 langzamer</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: 85% van de voertuigen rijdt hoogstens %2 %3; %4 rijdt meer dan 10 %3 harder dan %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>85% van de voertuigen rijdt hoogstens %1 %2; %3 rijdt meer dan 10 %2 te hard.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>De meeste voertuigen meer dan 20 te hard: %1, %2–%3 uur.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>Het display verlaagt de snelheid van te snelle bestuurders met %1 %2 meer dan die van de overige.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>Een eigen effect van het display is niet aantoonbaar (95%: %1 tot %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Zonder metingen met V2 is het effect van het display niet te bepalen.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 voertuigen: genoeg voor een stabiele V85.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Slechts %1 voertuigen: te weinig voor een stabiele V85.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Verkeersintensiteit</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Volledige dagen (zonder eerste en laatste)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Voertuigen per dag</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>per werkdag (ma–vr)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>per weekenddag (za, zo)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Spitsuur</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>%1–%2 uur, %3 per dag</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>geen volledige dag in de gegevens</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Overschrijdingen boven %1 %2 na aftrek van de tolerantie</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolerantie 3 km/h tot 100 km/h, daarboven 3% (naar boven afgerond); klassen in km/h te hard.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>binnen de tolerantie</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>De 10 hoogste metingen</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(hoogste waarde van het apparaat)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>Voor de politie: uren met de meeste voertuigen boven %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Weekdag en uur, aantal over de hele periode en gemiddeld per zo&apos;n dag.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, %2–%3 uur: %4 voertuigen, %5 per dag</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Te snel aangekomen voertuigen per dag en aandeel afgeremd tot %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Gemiddeld aantal metingen per dag, naar weekdag en uur</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Grijs met aantal: minder dan 30 voertuigen, te weinig voor een aandeel.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>De kop noemt %1 %3; de cijfers gebruiken de toegestane snelheid %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Weekdag</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Voertuigen</translation>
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
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Meetreeks</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Kleurschaal van %1 (licht) tot %2 (donker).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Gegevens van: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 waarden van %3 tot %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: hoogste waarde %2 bij %3, laagste %4 bij %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: geen waarden.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Locatie</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>Gegevens van de locatie voor het locatierapport over %1. Ze worden voor dit bestand bewaard.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Locatie (straat, plaats):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Richting „+”:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Richting „−”:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display tijdens de meting:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Notitie:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>&amp;Toegestane snelheid:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>&amp;Plausibel tot:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>bijv. richting centrum</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>bijv. uit het centrum</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>niet opgegeven</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display aan</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>verborgen meting</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Voertuigen met een V1 daarboven gelden als foutieve meting en tellen in het rapport niet mee. Leeg: geen grens.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>De toegestane snelheid moet een geheel getal van %1 tot %2 zijn.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>De plausibiliteitsgrens moet leeg blijven of een geheel getal van %1 tot %2 zijn.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>De plausibiliteitsgrens (%1 %3) moet boven de toegestane snelheid (%2 %3) liggen.</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - verkeersstatistiek</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Exporteren...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Gegevensoverdracht</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Gegevens ontvangen via &amp;RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>&amp;Bluetooth-gegevensoverdracht</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Opties...</translation>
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
        <translation>Openen</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporteren</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Gegevensoverdracht</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth-gegevensoverdracht</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Filterfuncties</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Aantal metingen:</translation>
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
        <translation>Snelheidsovertreding:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Aantal metingen per snelheid</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Gemiddeld aantal metingen per tijdstip</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Aantal metingen over de meetperiode</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Snelheid per procentueel aandeel metingen</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>uur</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Snelheid bij het binnenkomen van</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>het detectiebereik (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Snelheid bij het verlaten van</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>het detectiebereik (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Gemiddelde snelheid</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>of maximaal met deze snelheid</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Maximale snelheid</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Gemiddelde snelheidsvermindering</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>door het display (V1 min V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Locatierapport...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Vergelijken...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Archief...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archief</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Werkmappen (*.xlsx)|*.xlsx|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Werkmap wordt geschreven</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Exporteren als &amp;werkmap...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Periode van</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Periode tot</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Tijd van</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Tijd tot</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Weekdag van</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Weekdag tot</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Snelheid van</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Snelheid tot</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Percentage x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Meetwaarden</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Diagramgegevens</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Diagram %1 maken</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Interval diagram %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Diagram %1 driedimensionaal</translation>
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
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Gemiddelde snelheid Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Percentielsnelheid V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Gemiddelde verlaging Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximale snelheid Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Snelheidsovertreding</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Resultaat: %1 metingen, statistiek niet berekend</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Resultaat: %1 metingen, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % boven %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>Begi&amp;ndatum:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>Einddat&amp;um:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Beginti&amp;jd:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>&amp;Eindtijd:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>&amp;Tijd:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Weekdag:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>&amp;Snelheid:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>&amp;Richting:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>&amp;Filteren</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>Alle gegevens opnieuw &amp;laden</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>&amp;Diagramgegevens wissen</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>T&amp;oegestane snelheid:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>Tekstveld &amp;in diagram</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Locatierapport als web&amp;pagina...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Tekst voor de diagrammen</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Conclusie</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 is niet te vergelijken: één kant heeft geen metingen</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 ging van %1 naar %2 %3; met minder dan 20 metingen aan één kant is er geen interval</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>het aandeel boven %1 %2 is niet te vergelijken</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>95%-interval</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Bevinding</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>geen interval</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>geen duidelijke verandering</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 tot %2</translation>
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
        <translation>95%-interval van V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Aandeel boven %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Te snel bij aankomst, met V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Daarvan langzamer geworden (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Afgestemd op de verkeersmix van A</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Metingen (B gewogen)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Effectief aantal</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Weggelaten (cellen van maar één kant)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Toegestaan: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Afgestemd op de verkeersmix van A: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Vergelijking voor – na</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: geen duidelijke verandering, %1 en %2 %3 (95%-interval van het verschil %4 tot %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, gedaald van %2 naar %3 %4 (95%-interval van het verschil %5 tot %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, gestegen van %2 naar %3 %4 (95%-interval van het verschil %5 tot %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>het aandeel boven %1 %2: geen duidelijke verandering, %3 % en %4 % (95%-interval van het verschil %5 tot %6 procentpunten)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>het aandeel boven %1 %2: %3, gedaald van %4 % naar %5 % (95%-interval van het verschil %6 tot %7 procentpunten)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>het aandeel boven %1 %2: %3, gestegen van %4 % naar %5 % (95%-interval van het verschil %6 tot %7 procentpunten)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (aanvullend)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Geen afstemming: A en B hebben geen gemeenschappelijke dagtype-uurcellen.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A is berekend uit de niet-afgeronde waarden en kan %1 afwijken van het verschil van de getoonde waarden.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Bevinding: geen duidelijke verandering als het 95%-interval 0 bevat; kleine verandering als het 0 uitsluit maar binnen ±%1 %2 reikt (aandelen: ±%3 procentpunten); duidelijke verandering als het daar geheel buiten ligt.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 en het aandeel boven %1 %2 zijn de hoofdwaarden. De overige rijen zijn aanvullend: als veel rijen elk op 5 % worden getoetst, tonen sommige puur door toeval een verandering.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>kleine verandering</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>duidelijke verandering</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Afgestemd op de verkeersmix van A: geen vergelijking, A en B hebben geen gemeenschappelijke dagtype-uurcellen.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>De afstemming liet %1 metingen van A en %2 van B weg, in dagtype-uurcellen die maar één kant heeft.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>de eigen toegestane snelheid</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Daarvan afgeremd tot %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Toegestaan (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 en de aandelen boven %1 en boven %2 %3 zijn de hoofdwaarden. De overige rijen zijn aanvullend: als veel rijen elk op 5 % worden getoetst, tonen sommige puur door toeval een verandering.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Beide zijden worden aan beide toegestane snelheden gemeten (A: %1, B: %2 %3); de rijen over het effect van het display meten elke zijde aan haar eigen.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Toegestaan A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Toegestaan B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · gemaakt op %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Vergelijking</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (voor)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (na)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Vergelijken</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>dit bestand</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>ander bestand:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Bestand kiezen...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Periode van:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>tot:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Verkeersstatistiekbestanden (*.TVD)|*.TVD|Alle bestanden (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Kies een bestand voor %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>Het bestand %1 kan niet worden geëvalueerd.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>De filterwaarden van het hoofdvenster zijn ongeldig.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>De vergelijking kon niet worden afgedrukt: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Relevantie:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>procentpunten</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>De overige filterwaarden van het hoofdvenster gelden voor beide zijden.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>&amp;Tegenrichting als controle</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: de richting −, die het display niet ziet; B: de richting +, waar het display naar kijkt; beide over de hele periode van dit bestand.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Richting:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Toegestaan:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Relevantie snelheid</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Relevantie aandeel</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Vergelijkingstabel</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>ander bestand</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Periode van</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Periode tot</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Richting</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Toegestane snelheid</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Cumulatieve snelheidscurven, A en B</translation>
    </message>
</context>
</TS>
