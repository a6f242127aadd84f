<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Weekday × hour</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Site and file</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Vd (%1)</source>
        <translation>Va (%1)</translation>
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
        <translation>Speed violations (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Speed limit (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Speeds</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Direction +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Direction −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Standard deviation (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolated (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, 95 % interval, lower end (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, 95 % interval, upper end (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Share above %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>Mean V1 of the vehicles above %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effect of the display</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Vehicles with V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Too fast on arrival, above %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Of those, slowed to %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Of those, slowed down (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Of those, slowed by 3 %1 or more (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Mean reduction of the too fast (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Mean reduction of the others (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Net effect of the display (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Net effect, 95 % interval, lower end (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Net effect, 95 % interval, upper end (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Scope and source</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>none: every record of the file</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>First record</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Last record</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Days with data</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Left out as implausible (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Written on</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>The measurements continue over %1 sheets: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Number of records by weekday and hour</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 by weekday and hour (%1, from %2 records)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Share above %1 %2 by weekday and hour (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Name of direction +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Name of direction −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display during the measurement</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not stated</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Plausibility limit (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Records in the file</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Directions</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>both</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>one</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Measurement runs</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Data quality</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Gaps over 2 hours</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, the highest value the device stores</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 above V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>measuring covertly</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Time running backwards within a run</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>The lower or upper speed threshold is out of the valid range (0 to 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Invalid speed threshold</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>This COM-Port is not available!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Opening the COM-Port</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Communication error</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>No reaction from Radar-device!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Error during transmission!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Wrong answer from Radar-device!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>TVD Speicher löschen</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>No reaction at clearing the memory!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Error at clearing the memory!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Wrong answer at clearing the memory!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>TVD time settings</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>No reaction at setting time!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Error at setting time!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Wrong answer from Radar-device at setting time!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>TVD date settings</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>No reaction at setting date!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Error at setting date!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Wrong answer from Radar-device at setting date!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>TVD settings</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>No reaction at setting the lower threshold!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Error at setting the lower threshold!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Wrong answer from Radar-device at setting the lower threshold!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>No reaction at setting the upper threshold!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Error at setting the upper threshold!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Wrong answer from Radar-device at setting the upper threshold!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>No reaction at setting the blinkmode!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Error at setting the blinkmode!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Wrong answer from Radar-device at setting the blinkmode!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>No reaction at setting bidirectional detection!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Error at setting bidirectional detection!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Wrong answer from Radar-device at setting bidirectional detection!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>No reaction at setting LED brightness!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Error at setting LED brightness!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Wrong answer at setting LED brightness!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>Bluetooth connection interrupted!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>The file %1 could not be written:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>The data transfer is damaged: %1 bytes expected (%2 records), %3 bytes received. The memory of the Radar-device was not cleared, the settings were not sent.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>The memory of the Radar-device is empty. Nothing was written to %1.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>The transfer was cancelled.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>Connection to the port lost!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>The %1 bytes received are in %2; the chosen file was left unchanged.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>The data were saved completely in %1 and the memory of the Radar-device was cleared.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>The memory of the Radar-device was cleared without a data transfer.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>The radar device holds %1 records in its memory. Clear it without a data transfer? The records will be lost.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>New.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Traffic Data Files (*.TVD)|*.TVD|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Do you want to replace the existing file </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>Cl&amp;ose</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Filename: Untitled</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Decompressing traffic data</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>This file has no TVD-format!</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>File cannot be opened!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Measurement was started:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>on:               at:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Number of records:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>File - Information</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Filtering driving direction</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Deleting records</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Filtering records</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>Invalid filter settings!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Do you want to calculate the statistics immediately?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>The database contains more than 100,000 records, the calculation may take more than one minute!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Yes - Calculate the statistics immediately.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>No - The database will be filtered before.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Calculation of statistics</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Calculating average speed</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>Choose a value between 1 and 99!</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>Vpercent</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Va, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax vs. Time</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, Number of records vs. Weekday</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% of the vehicles are driving at</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Date|&gt;Time|&gt;V1|&gt;V2|&gt;Dir.</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Date|&gt;Time|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Traffic Data Files (*.TVD)|*.TVD|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Exporting traffic data</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Do you want to replace the existing file </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Text Files (*.txt)|*.txt|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>The file %1 could not be written:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Va   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>The interval must be a time from 00:01 to 23:59 (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>The interval must be a positive number of at least 0.01.</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Time  |&gt;     Va|&gt;     V</translation>
    </message>
    <message>
        <source>|&gt;     Vmax</source>
        <translation>|&gt;     Vmax</translation>
    </message>
    <message>
        <source>Vmax </source>
        <translation>Vmax</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Speed (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Speed|&gt;Count</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Time  |&gt;  Count</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Date, time |&gt;  Count</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Date, Time</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Creating diagram</translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> o&apos;clock to </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> o&apos;clock</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Street ..., direction ..., .. %1 speed restriction</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 or SL1 is outside the valid range (0 to 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Speed </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Comment: x % of vehicles are driving at or below y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Weekday|&gt;    Va|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Count</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Creating site report</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF Files (*.pdf)|*.pdf|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>The filter leaves no records: there is nothing to report.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>The allowed speed is not a number.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>The output could not be completed.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 is not a regular file and is not opened.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>The file %1 is larger than %2 MiB and is not opened.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>Diagram 4 would have %1 rows; at most %2 are possible. Please choose a coarser interval, e.g. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>Diagram 4 would have %1 rows; at most %2 are possible. Please choose a shorter period.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>There is not enough memory for this work. The data stay as they were.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Period %1 to %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Time %1 to %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 %1 to %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Direction %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>All records of the file, no filter</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Filtered: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, then </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>The file %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>The file %1 is empty.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>The file ends in the middle of a record: its last %1 bytes were not evaluated.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 “%2” is no time of day. Expected is hh:mm, e.g. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 “%2” is no whole number.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Begin time</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Speed from</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Speed to</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>The speed from (%1) lies above the speed to (%2); no vehicle would be left.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>The period has no valid date.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>The weekday is invalid.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 is not a regular file and is not replaced.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Web pages (*.html)|*.html|All Files (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operating system</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>CPU architecture</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Qt version</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Screen %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 pixels, %3 dpi, scale %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Locale</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD analysing software</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Version 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>This program analyses the measurements of the TVD speed display. The results serve traffic statistics and are not suitable for prosecuting speeding offences. No warranty is given that the analyses are complete or correct.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;System Info...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>System information</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (built with %2)</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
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
        <translation>Analysing software</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – analysis of TVD speed display data</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>The measurements serve traffic statistics only, not traffic enforcement.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Li&amp;brary:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Your own library (%1) – or a PostgreSQL connection, e.g. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Empty: this user&apos;s own library. A SQLite file or a PostgreSQL connection (libpq); a password is asked for when connecting and never stored.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Co&amp;nnect</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Sites</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Overview</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Sea&amp;rch:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Name, town or note</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>&amp;Add current file</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Add the file open in the main window to the library</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>A&amp;dd files...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>O&amp;pen</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>Open the deployment in the main window (Enter)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Edit...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>Remove the selected deployments or, with none selected, the site from the library (Del)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Site report...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>&amp;Compare...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Compare two deployments of the site: covert as A, display on as B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Year:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>all years</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>The worst deployment first: by V85 above the site&apos;s speed limit A; deployments without A at the end.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>&amp;Print annual overview...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>Export &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>Export &amp;GeoJSON...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>covert</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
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
        <translation>File</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Site</translation>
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
        <translation>The server of the library %1 asks for a password.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>The password for %1 was not accepted. Please try again:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>The library %1 cannot be opened; it was left unchanged.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>The library is empty. Add the main window&apos;s file or other files; each goes to a site.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>limit %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>no speed limit given</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>“+” %1, “−” %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>position %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>No file is open in the main window.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>The library is not open; the file was not added.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Adding files to the library …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>The site could not be saved:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Added: %1 new, %2 already in the library.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Cancelled after %1 of %2 files.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Not added:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>There is no working folder for the library&apos;s files: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>Reading the deployment from the library …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>The deployment could not be read from the library:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Changing the library …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>The change was not saved:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>Remove the deployment %1 (%2) from the library? The file itself is not deleted, only its copy in the library.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>Remove the %1 selected deployments from the library? The files themselves are not deleted, only their copies in the library.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>Remove the site %1 with all its deployments (%2) from the library?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Not everything was removed:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>The site was removed.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Removed: %1 deployments.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Do you want to replace the existing file </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Annual_overview_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Overview.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>PDF files (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Drawing the annual overview …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Sites.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Sites.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>CSV files (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>GeoJSON files (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>Exporting the sites …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Net effect (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: the site&apos;s speed limit. V85 interpolated. Net effect: how much more the vehicles arriving too fast brake between V1 and V2 than the others.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Deployments of the site</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Overview of deployments</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>List of measuring sites</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Clear library field</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Clear search field</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth data transfer</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>Serial Bluetooth &amp;Port COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Records in memory:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED brightness:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(Automatic adjustment reduces the average daily current consumption by 50%!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>The transfer is still running. Cancel it and close the window?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Add to &amp;library</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Interface</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>Skip &amp;file transfer</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>Lower speed &amp;threshold:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Upper speed threshold:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>Activate &amp;blinkmode (Reduces current consumption by 60%):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>Clear &amp;memory</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>Activate bidirectional &amp;recording</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>&amp;Automatic adjustment</translation>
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
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Data table</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>The chart&apos;s data as a table (%1); %1 or Esc returns to the chart</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Data table: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copy chart</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>No data.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Data series: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: %2 to %3, %4 values.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Second Y axis (%1): %2 to %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Y axis (%1): %2 to %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: no values.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: highest value %2 at %3, lowest value %4 at %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Data transfer Xmodem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Transmission speed:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Records received:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Retry:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Total retries:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>This COM-Port is not available!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Opening COM-Port</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Traffic Data Files (*.TVD)|*.TVD|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Do you want to replace the existing file </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>The file %1 could not be written:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>The folder does not exist.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>The target is a folder.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>No space left on the storage device.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>The transfer was ended and the sender cancelled.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>The %1 blocks received (%2 bytes) are in %3; %4 was not changed.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>The transfer is incomplete: after ten failed attempts in a row only %1 blocks (%2 bytes) were received. They are in %3; the file holds only part of the device memory.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>The transfer was cancelled: only %1 blocks (%2 bytes) were received. They are in %3; the file holds only part of the device memory.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>The connection to the port was lost: only %1 blocks (%2 bytes) were received. They are in %3; the file holds only part of the device memory.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>The connection to the port was lost before any block was received; %1 was not changed.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>No block was received; %1 was not changed.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>The transfer was cancelled before any block was received; %1 was not changed.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>New.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>The transfer is still running. Cancel it and close the window?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>The transfer is complete. Add %1 to the library as well?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Interface:</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Diagram heading</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>The diagram could not be printed:
%1</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Speed (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagram Va, V%1, Vmax vs. Time</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagram Number of records vs. Speed</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagram Average number of records vs. Time</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagram Number of records vs. Period of time</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Date, Time</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagram Speed vs. No. of records percentile</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Comment: x % of vehicles are driving at or below y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagram Va, V%1, Vmax, Number of records vs. Weekday</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Number of records ...........................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Average speed ................................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>%1% of the vehicles are driving slower or up to ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Maximum speed .............................................</translation>
    </message>
    <message>
        <source>Vd</source>
        <translation>Va</translation>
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
        <translation>Number of records </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Average speed </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Maximum speed </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD export functions</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Speed reports:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>&amp;Export the whole file(s)</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>Export &amp;the filtered database</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Daily overview for each direction</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancel</translation>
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
        <translation>Help text</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Annual overview %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Overview of all deployments</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Annual overview</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Period: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>all deployments</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>all deployments (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>until %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Sites: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Deployments: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>ordered by V85 − limit, largest first</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rank</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Town</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Erlaubt</source>
        <translation>Limit</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − limit</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Above limit</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Above limit + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Net effect</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>covert</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>There is no deployment in this period.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Net effect: how much more the vehicles arriving too fast brake before the display than the other vehicles. An empty cell: the figure cannot be determined.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 and allowed speed per deployment</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>allowed speed</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Speed (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Rank and site</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · printed on %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>The overview could not be drawn.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Add to library</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Add the file %1 to the library. Choose its site or create a new one.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Add %1 files to the library: %2. Choose their site or create a new one.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Edit deployment</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>The deployment %1 belongs to the chosen site; its details apply to all its deployments.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Edit site</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>The details apply to all deployments of this site; their figures are computed again.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Site:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Name (street):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>&amp;Town:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>&amp;Latitude (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>L&amp;ongitude (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Speed &amp;limit:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Direction “+”:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Direction “−”:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>Site &amp;note:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display during the measurement:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Deployment no&amp;te:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>New site</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>e.g. 12 High Street</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>e.g. Sampletown</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>e.g. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>e.g. into town</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>e.g. out of town</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>covert</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>A site needs a name, such as the street.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>The latitude must stay empty or be a number from −90 to 90 degrees.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>The longitude must stay empty or be a number from −180 to 180 degrees.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>A position needs both latitude and longitude.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>The speed limit must stay empty or be a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Site report</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Measurement</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Measurement runs in the file</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Speeds</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Average speed Va</translation>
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
        <translation>95 % interval of V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>from N = 20 only</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximum speed Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Busiest 10 %1 band (pace)</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>vehicles in the band</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Share above %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Only %1 records: V85 and its confidence interval rest on few vehicles and are uncertain. V85 becomes reliable from about 100 records.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effect of the display</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Vehicles with V2 (approaching the display)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Too fast on arrival (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>of those, slowed to the limit (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>of those, slowed down (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Mean reduction V1 − V2, too fast</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Mean reduction V1 − V2, the others</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>No records with V2: the effect of the display cannot be measured.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Data quality (whole file, no filter)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 records</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Gaps over 2 hours</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Time running backwards within a run</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Run %1, record %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (the device&apos;s ceiling)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Weekday and time of day</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Number of records by weekday and hour</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Share above %1 %2 in % by weekday and hour</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Vehicles too fast on arrival that slowed to %1 %2 or less, in % by hour</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>all days</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Scope and source</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>none: all records of the file</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Days with data</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display during the measurement</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>measuring covertly</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not stated</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Directions</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>both</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Left out as implausible (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Standard deviation</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolated)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Mean speed of vehicles above %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>File %1 · SHA-256 %2 · TVD Auswertung %3 · created on %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Net effect of the display</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95%: %2 to %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>This is how much more the vehicles arriving too fast slow down between V1 and V2 than the other vehicles: the part of the reduction attributable to the display.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>cannot be determined (at least 2 vehicles with V2 needed in each group)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>of those, slowed by at least 3 %1</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: 85% of vehicles drive at %2 %3 or less; %4 drive more than 10 %3 faster than %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>85% of vehicles drive at %1 %2 or less; %3 exceed the limit by more than 10 %2.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>Most vehicles more than 20 over the limit: %1, %2:00–%3:00.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>The display lowers the speed of speeding drivers by %1 %2 more than that of the others.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>A net effect of the display cannot be shown (95%: %1 to %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Without records with V2, the effect of the display cannot be determined.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 vehicles: enough for a stable V85.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Only %1 vehicles: too few for a stable V85.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Traffic volume</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Complete days (excluding the first and last)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Vehicles per day</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>per weekday (Mon–Fri)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>per weekend day (Sat, Sun)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Peak hour</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>%1:00–%2:00, %3 per day</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>no complete day in the data</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Speeding over %1 %2 after deducting the tolerance</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolerance 3 km/h up to 100 km/h, 3% above that (rounded up); classes in km/h over the limit.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>within the tolerance</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>The 10 highest readings</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(the device&apos;s ceiling)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>For the police: hours with the most vehicles above %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Weekday and hour, count over the whole period and mean per such day.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, %2:00–%3:00: %4 vehicles, %5 per day</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Vehicles too fast on arrival per day, and share slowed to %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Mean number of records per day, by weekday and hour</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Grey with a count: fewer than 30 vehicles, too few for a share.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>The heading names %1 %3; the figures use the allowed speed %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>per day</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Class</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Colour scale from %1 (light) to %2 (dark).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Data of: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 values from %3 to %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: highest value %2 at %3, lowest %4 at %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: no values.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>Details of the site for the site report on %1. They are saved for this file.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Site (street, town):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Direction “+”:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Direction “−”:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display during the measurement:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Note:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Speed &amp;limit:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>&amp;Plausible up to:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>e.g. into town</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>e.g. out of town</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>not stated</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display on</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>measuring covertly</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Vehicles with a V1 above it count as false readings and are left out of the report. Empty: no limit.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>The speed limit must be a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>The plausibility limit must be empty or a whole number from %1 to %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>The plausibility limit (%1 %3) must be above the speed limit (%2 %3).</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - traffic statistics</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>Clo&amp;se</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>T&amp;ransfer</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>&amp;Receive data over RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>&amp;Bluetooth data transfer</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>O&amp;ptions...</translation>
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
        <translation>Open</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Data transfer</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth data transfer</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Filter functions</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Number of records:</translation>
    </message>
    <message>
        <source>Vd</source>
        <translation>Va</translation>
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
        <translation>Speed violations:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagram %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>No. of records vs. Speed</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Average number of records vs. Time</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>No. of records vs. Period of time</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Speed vs. No. of records percentile</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>hrs.</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Speed at entering the radar</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>detection range (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Speed at leaving the radar</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>detection range (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Va ..... Average speed</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>or below this speed</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Maximum speed</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Average reduction of speed through</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>the radar display (V1 minus V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Site report...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Compare...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Library...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Library</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Workbooks (*.xlsx)|*.xlsx|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Writing the workbook</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Export as &amp;workbook...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Period from</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Period to</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Time from</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Time to</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Weekday from</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Weekday to</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Speed from</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Speed to</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Percentage x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Measured values</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Diagram data</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Create diagram %1</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Interval diagram %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Diagram %1 three-dimensional</translation>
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
        <translation>Number of records</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Average speed Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Percentile speed V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Mean reduction Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximum speed Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Speed violations</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Result: %1 records, statistics not calculated</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Result: %1 records, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % above %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Ca&amp;ncel</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>&amp;Begin date:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>End &amp;date:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Be&amp;gin time:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>&amp;End time:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>Ti&amp;me:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Weekday:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>Directi&amp;on:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>F&amp;ilter</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>Reload &amp;all traffic data</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>&amp;Clear diagram data</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>Speed &amp;limit:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>Te&amp;xtfield in diagrams</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Site report as web &amp;page...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Text for the diagrams</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 cannot be compared: one side has no measurements</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 went from %1 to %2 %3; with fewer than 20 measurements on a side there is no interval</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>the share above %1 %2 cannot be compared</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>95 % interval</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>no interval</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>no clear change</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 to %2</translation>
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
        <translation>95 % interval of V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Share above %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Too fast on arrival, with V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Of those, slowed down (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Measurements</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Matched to A&apos;s traffic mix</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Measurements (B weighted)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Effective count</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Left out (cells of one side only)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Allowed: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Matched to A&apos;s traffic mix: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Before and after comparison</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: no clear change, %1 and %2 %3 (95 % interval of the difference %4 to %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, fell from %2 to %3 %4 (95 % interval of the difference %5 to %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, rose from %2 to %3 %4 (95 % interval of the difference %5 to %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>the share above %1 %2: no clear change, %3 % and %4 % (95 % interval of the difference %5 to %6 percentage points)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>the share above %1 %2: %3, fell from %4 % to %5 % (95 % interval of the difference %6 to %7 percentage points)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>the share above %1 %2: %3, rose from %4 % to %5 % (95 % interval of the difference %6 to %7 percentage points)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (secondary)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>No matching: A and B share no day-type-hour cells.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A is computed from the unrounded figures and may differ by %1 from the difference of the figures shown.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Finding: no clear change when the 95 % interval holds 0; small change when it excludes 0 but reaches into ±%1 %2 (shares: ±%3 percentage points); clear change when it lies wholly beyond that.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 and the share above %1 %2 are the primary figures. The other rows are secondary: when many rows are each tested at 5 %, some show a change by chance alone.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>small change</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>clear change</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Matched to A&apos;s traffic mix: no comparison, A and B share no day-type-hour cells.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>The matching left out %1 measurements of A and %2 of B, in day-type-hour cells that only one side has.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>its own allowed speed</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Of those, slowed to %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Allowed (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 and the shares above %1 and above %2 %3 are the primary figures. The other rows are secondary: when many rows are each tested at 5 %, some show a change by chance alone.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Both sides are measured against both allowed speeds (A: %1, B: %2 %3); the rows on the display&apos;s effect measure each side against its own.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Allowed A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Allowed B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · created on %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (before)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (after)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>this file</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>another file:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Choose file...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Period from:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Traffic Data Files (*.TVD)|*.TVD|All Files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Please choose a file for %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>The file %1 cannot be evaluated.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>The main window&apos;s filter values are not valid.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>The comparison could not be printed: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Relevance:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>percentage points</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>The main window&apos;s other filter values apply to both sides.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>&amp;Other direction as control</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: the direction −, which the display does not face; B: the direction +, which it faces; both over this file&apos;s whole period.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Direction:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Allowed:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Relevance speed</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Relevance share</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Comparison table</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>another file</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choose file</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Period from</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Period to</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Cumulative speed curves, A and B</translation>
    </message>
</context>
</TS>
