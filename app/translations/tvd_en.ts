<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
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
        <translation>, Vmax, Number of vehicles vs. Weekday</translation>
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
</context>
</TS>
