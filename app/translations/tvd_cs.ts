<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Graf %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Den v týdnu × hodina</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Místo měření a soubor</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Počet měření</translation>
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
        <translation>Překročení rychlosti (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Povolená rychlost (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Rychlosti</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Směr +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Směr −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Směrodatná odchylka (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolovaná (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, 95% interval, dolní mez (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, 95% interval, horní mez (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Podíl nad %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>Průměrná V1 vozidel nad %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Účinek ukazatele</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Vozidla s V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Příliš rychlá při vjezdu, nad %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Z nich zpomalila na %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Z nich zpomalila (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Z nich zpomalila o 3 %1 a více (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Průměrné snížení u příliš rychlých (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Průměrné snížení u ostatních (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Vlastní účinek ukazatele (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Vlastní účinek, 95% interval, dolní mez (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Vlastní účinek, 95% interval, horní mez (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Rozsah a původ</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>žádný: všechny záznamy souboru</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>První záznam</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Poslední záznam</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Dny s daty</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Vynecháno jako nevěrohodné (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Verze programu</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Vytvořeno dne</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>Měření pokračují na %1 listech: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Počet měření podle dne v týdnu a hodiny</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 podle dne v týdnu a hodiny (%1, od %2 měření)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Podíl nad %1 %2 podle dne v týdnu a hodiny (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Den v týdnu</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Místo měření</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Obec</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Název směru +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Název směru −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Ukazatel během měření</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>neuvedeno</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Mez věrohodnosti (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Datový soubor</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Měření v souboru</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Směry</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>oba</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Série měření</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Kvalita dat</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Mezery delší než 2 hodiny</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, nejvyšší hodnota přístroje</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 nad V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>displej zapnutý</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>skryté měření</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Čas v sérii měření běží zpět</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>Dolní nebo horní práh leží mimo stanovený rozsah (0 až 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Nastavení prahů</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Toto rozhraní není k dispozici!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Otevření rozhraní</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Navázání spojení</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>Radarové zařízení nereaguje!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Chyba při dotazu!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Chybná odpověď radarového zařízení!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Počet záznamů</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>Vymazání paměti TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>Žádná reakce při mazání paměti!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Chyba při mazání paměti!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Chybná odpověď radarového zařízení při mazání paměti!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>Nastavení času TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>Žádná reakce při nastavování času!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Chyba při nastavování času!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování času!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>Nastavení data TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>Žádná reakce při nastavování data!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Chyba při nastavování data!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování data!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>Nastavení TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>Žádná reakce při nastavování dolního prahu!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Chyba při nastavování dolního prahu!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování dolního prahu!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>Žádná reakce při nastavování horního prahu!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Chyba při nastavování horního prahu!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování horního prahu!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>Žádná reakce při nastavování režimu blikání!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Chyba při nastavování režimu blikání!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování režimu blikání!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Žádná reakce při nastavování obousměrného sběru dat!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Chyba při nastavování obousměrného sběru dat!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování obousměrného sběru dat!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>Žádná reakce při nastavování jasu LED!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Chyba při nastavování jasu LED!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Chybná odpověď radarového zařízení při nastavování jasu LED!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>Bluetooth spojení přerušeno!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Soubor %1 nelze zapsat:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>Přenos dat je poškozený: očekáváno %1 bajtů (%2 záznamů), přijato %3 bajtů. Paměť radarového zařízení nebyla vymazána, nastavení nebyla odeslána.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>Paměť radarového zařízení je prázdná. Do %1 nebylo nic zapsáno.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>Přenos byl přerušen uživatelem.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>Spojení s rozhraním bylo ztraceno!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>Přijatých %1 bajtů je uloženo v %2; zvolený soubor zůstal beze změny.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>Data byla úplně uložena do %1 a paměť radarového zařízení byla vymazána.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>Paměť radarového zařízení byla vymazána bez přenosu dat.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>Radarové zařízení obsahuje %1 záznamů. Vymazat paměť bez přenosu dat? Záznamy budou ztraceny.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nový.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Soubory dopravní statistiky (*.TVD)|*.TVD|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Má být již existující soubor </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> nahrazen?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>&amp;Zavřít</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Název souboru: bez názvu</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Data se rozbalují</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>Tento soubor nemá platný formát TVD !</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>Otevření není možné!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Měření byla zahájena:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>datum:          čas:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Počet záznamů:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>Soubor - informace</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Filtruje se směr jízdy</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Záznamy se mažou</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Záznamy se filtrují</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>Hodnoty filtru jsou neplatné!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Má se statistika vypočítat ihned?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>Databáze obsahuje více než 100 000 záznamů, výpočet může trvat déle než minutu!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Ano - statistiku vypočítat ihned.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>Ne - data se nejprve vyfiltrují.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Výpočet statistiky</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Počítá se průměrná rychlost</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>Hodnota musí být mezi 1 a 99!</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>VProcenta</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Vd, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax podle denní doby</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, počet měření podle dne v týdnu</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% vozidel jede pomaleji</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Data se exportují</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Vytváří se graf</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>Interval musí být čas od 00:01 do 23:59 (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>Interval musí být kladné číslo alespoň 0,01.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Má být již existující soubor </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> nahrazen?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Textové soubory (*.txt)|*.txt|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Soubor %1 nelze zapsat:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Vd   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Datum|&gt;Čas|&gt;V1|&gt;V2|&gt;Směr</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Datum|&gt;Čas|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Ulice ..., směr jízdy ..., omezení rychlosti .. %1</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 nebo SL1 leží mimo povolený rozsah (0 až 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Uloženo: %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Soubory dopravní statistiky (*.TVD)|*.TVD|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Čas   |&gt;     Vd|&gt;     V</translation>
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
        <translation>Čas</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Rychlost (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Rychlost|&gt;Počet</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Počet měření</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Čas   |&gt;  Počet</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Průměrný počet měření</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Datum, čas |&gt;  Počet</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Datum, čas</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Rychlost </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Pozn.: x % vozidel jede pomaleji nebo nejvýše y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Den v týdnu|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Počet</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Počet </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> hod. až </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> hod.</translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Vytváří se zpráva o místě měření</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>Soubory PDF (*.pdf)|*.pdf|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>Po filtrování nezbylo žádné měření: není o čem podat zprávu.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>Povolená rychlost není číslo.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>Výstup nebylo možné dokončit.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 není běžný soubor a nebude otevřen.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>Soubor %1 je větší než %2 MiB a nebude otevřen.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>Diagram 4 by měl %1 řádků, možných je nejvýše %2. Zvolte prosím hrubší interval, např. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>Diagram 4 by měl %1 řádků, možných je nejvýše %2. Zvolte prosím kratší období.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>Pro tuto práci nestačí operační paměť. Data zůstávají beze změny.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Období %1 až %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Čas %1 až %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 %1 až %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Směr %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>Všechny záznamy souboru, bez filtru</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Filtrováno: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, potom </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Soubor %1 nelze přečíst: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>Soubor %1 je prázdný.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>Soubor končí uprostřed záznamu: posledních %1 bajtů nebylo vyhodnoceno.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 „%2“ není čas. Očekává se hh:mm, např. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 „%2“ není celé číslo.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Počáteční čas</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Koncový čas</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Čas od</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Čas do</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Rychlost od</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Rychlost do</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>Rychlost od (%1) je vyšší než rychlost do (%2); nezůstalo by žádné vozidlo.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>Období nemá platné datum.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>Den v týdnu je neplatný.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 není běžný soubor a nebude nahrazen.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Webové stránky (*.html)|*.html|Všechny soubory (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operační systém</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Jádro</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Architektura procesoru</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Verze Qt</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (sestaveno s %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Obrazovka %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 pixelů, %3 dpi, měřítko %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Obrazovka</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Národní prostředí</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD vyhodnocovací software</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Verze 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Tento program vyhodnocuje naměřené hodnoty ukazatele rychlosti TVD. Výsledky slouží dopravní statistice a nejsou vhodné k postihu za překročení rychlosti. Za úplnost a správnost vyhodnocení se nepřebírá žádná záruka.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Informace o systému...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Informace o systému</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version 5.2</source>
        <translation>Verze 5.2</translation>
    </message>
    <message>
        <source>Auswertesoftware</source>
        <translation>Vyhodnocovací software</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – vyhodnocení dat ukazatele rychlosti TVD</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>Naměřené hodnoty slouží výhradně dopravní statistice, nikoli dohledu nad provozem.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Arc&amp;hiv:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Vlastní archiv (%1) – nebo připojení PostgreSQL, např. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Prázdné: vlastní archiv tohoto uživatele. Soubor SQLite nebo připojení PostgreSQL (libpq); heslo se zadává při připojení a neukládá se.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Přip&amp;ojit</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Místa měření</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>Pře&amp;hled</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Hl&amp;edat:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Název, obec nebo poznámka</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>Uložit &amp;aktuální soubor</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Uložit soubor otevřený v hlavním okně do archivu</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>Uložit &amp;soubory...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>Ot&amp;evřít</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>Otevřít nasazení v hlavním okně (Enter)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>U&amp;pravit...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>Odst&amp;ranit</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>Odstranit vybraná nasazení, nebo bez výběru místo měření, z archivu (Del)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Zpráva o místě měření...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>Po&amp;rovnat...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Porovnat dvě nasazení místa měření: skryté jako A, displej zapnutý jako B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Rok:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>všechny roky</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>Nejhorší nasazení první: podle V85 nad povolenou rychlostí A místa měření; nasazení bez A na konci.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>&amp;Tisk ročního přehledu...</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>displej zapnutý</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>skryté</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Režim</translation>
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
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Místo měření</translation>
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
        <translation>Server archivu %1 vyžaduje heslo.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>Heslo pro %1 nebylo přijato. Zadejte je znovu:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>Archiv %1 nelze otevřít; nebyl změněn.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>Archiv je prázdný. Uložte soubor hlavního okna nebo jiné soubory; každý patří k jednomu místu měření.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>povoleno %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>bez povolené rychlosti</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>„+“ %1, „−“ %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>poloha %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>V hlavním okně není otevřen žádný soubor.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>Archiv není otevřen; soubor nebyl uložen.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Soubory se ukládají do archivu …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>Místo měření nelze uložit:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Uloženo: %1 nových, %2 již v archivu.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Zrušeno po %1 z %2 souborů.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Neuloženo:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>Pro soubory archivu neexistuje pracovní složka: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>Nasazení se načítá z archivu …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>Nasazení nelze načíst z archivu:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Archiv se mění …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>Změna nebyla uložena:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>Odstranit nasazení %1 (%2) z archivu? Soubor se nesmaže, jen jeho kopie v archivu.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>Odstranit %1 vybraná nasazení z archivu? Soubory se nesmažou, jen jejich kopie v archivu.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>Odstranit místo měření %1 se všemi jeho nasazeními (%2) z archivu?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Ne vše bylo odstraněno:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>Místo měření bylo odstraněno.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Odstraněno: %1 nasazení.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Má být již existující soubor </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> nahrazen?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Rocni_prehled_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Prehled.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>Soubory PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Roční přehled se kreslí …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Mista_mereni.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Mista_mereni.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>Soubory CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>Soubory GeoJSON (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>Místa měření se exportují …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Čistý účinek (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: povolená rychlost místa měření. V85 interpolovaná. Čistý účinek: o kolik více brzdí příliš rychle přijíždějící mezi V1 a V2 než ostatní.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Nasazení měřicího místa</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Přehled nasazení</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Seznam měřicích míst</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Vymazat pole archivu</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Vymazat pole hledání</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth přenos dat</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>Sériové Bluetooth připojení na &amp;COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Záznamy v paměti:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Čas:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - jas:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(Automatická regulace jasu umožňuje v denním průměru úsporu proudu 50%!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Přenos stále probíhá. Má být přerušen a okno zavřeno?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Uložit do &amp;archivu</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Rozhraní</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>&amp;Přeskočit přenos dat</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Dolní rychlostní práh:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Horní rychlostní práh:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>&amp;Blikající zobrazení (úspora proudu 60%):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>&amp;Vymazat paměť</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>&amp;Obousměrný záznam dat</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>Automatická &amp;regulace</translation>
    </message>
    <message>
        <source>Permanent &amp;100 %</source>
        <translation>Trvale &amp;100 %</translation>
    </message>
    <message>
        <source>Permanent &amp;75 %</source>
        <translation>Trvale &amp;75 %</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>Zr&amp;ušit</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Tabulka dat</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>Data diagramu jako tabulka (%1); %1 nebo Esc vrátí zpět na diagram</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Tabulka dat: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Kopírovat graf</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Řada %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Žádná data.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Datové řady: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: %2 až %3, %4 hodnot.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Hodnoty</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Druhá osa Y (%1): %2 až %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Osa Y (%1): %2 až %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: žádné hodnoty.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: nejvyšší hodnota %2 při %3, nejnižší hodnota %4 při %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Přenos dat XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Přenosová rychlost:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Přijaté záznamy:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Opakování:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Opakování celkem:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Toto rozhraní není k dispozici!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Otevření rozhraní</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Soubory dopravní statistiky (*.TVD)|*.TVD|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Má být již existující soubor </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> nahrazen?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Soubor %1 nelze zapsat:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Složka neexistuje.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>Cíl je složka.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>Na datovém nosiči není volné místo.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>Přenos byl ukončen a odesílatel přerušen.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>Přijatých bloků: %1 (%2 bajtů) je uloženo v %3; %4 nebyl změněn.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Přenos je neúplný: po deseti neúspěšných pokusech za sebou bylo přijato jen %1 bloků (%2 bajtů). Jsou uloženy v %3; soubor obsahuje jen část paměti přístroje.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Přenos byl přerušen: bylo přijato jen %1 bloků (%2 bajtů). Jsou uloženy v %3; soubor obsahuje jen část paměti přístroje.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Spojení s rozhraním bylo ztraceno: bylo přijato jen %1 bloků (%2 bajtů). Jsou uloženy v %3; soubor obsahuje jen část paměti přístroje.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Spojení s rozhraním bylo ztraceno dříve, než byl přijat jakýkoli blok; %1 nebyl změněn.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>Nebyl přijat žádný blok; %1 nebyl změněn.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Přenos byl přerušen dříve, než byl přijat jakýkoli blok; %1 nebyl změněn.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nový.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Přenos stále probíhá. Má být přerušen a okno zavřeno?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>Přenos je úplný. Má být %1 uložen také do archivu?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Rozhraní:</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Přerušit</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Nadpis grafu</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Rychlost (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Graf Vd, V%1, Vmax podle denní doby</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Graf počtu měření podle rychlosti</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Počet měření</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Graf průměrného počtu měření podle denní doby</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Průměrný počet měření</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Graf počtu měření během období měření</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Datum, čas</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Graf rychlosti podle procentního podílu měření</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Pozn.: x % vozidel jede pomaleji nebo nejvýše y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Graf Vd, V%1, Vmax, počet měření podle dne v týdnu</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Tisk</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>Graf nelze vytisknout:
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Období:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Počet měření ..........................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Průměrná rychlost ..................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>%1% vozidel jede pomaleji nebo nejvýše ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Maximální rychlost .................................</translation>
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
        <translation>Období: </translation>
    </message>
    <message>
        <source>Anzahl der Messwerte </source>
        <translation>Počet měření </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Průměrná rychlost </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Maximální rychlost </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD funkce exportu</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Zprávy o rychlosti:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>&amp;Exportovat všechny záznamy</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>Exportovat &amp;filtrované záznamy</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Denní přehled podle směru</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Zrušit</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Nápověda – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Text nápovědy</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Roční přehled %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Přehled všech nasazení</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Roční přehled</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Období: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>všechna nasazení</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>všechna nasazení (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>od %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Místa měření: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Nasazení: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>seřazeno podle V85 − povolená, největší první</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Pořadí</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Místo měření</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Obec</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Erlaubt</source>
        <translation>Povolená</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − povolená</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Nad povolenou</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Nad povolenou + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Čistý účinek</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>displej zapnutý</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>skryté</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>V tomto období není žádné nasazení.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Čistý účinek: o kolik více brzdí vozidla přijíždějící příliš rychle před ukazatelem než ostatní vozidla. Prázdné pole: hodnotu nelze určit.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 a povolená rychlost pro každé nasazení</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>povolená rychlost</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Rychlost (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Pořadí a místo měření</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · vytištěno %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>Přehled nelze vykreslit.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Uložit do archivu</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Uložit soubor %1 do archivu. Vyberte jeho místo měření nebo založte nové.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Uložit %1 souborů do archivu: %2. Vyberte jejich místo měření nebo založte nové.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Upravit nasazení</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>Nasazení %1 patří k vybranému místu měření; jeho údaje platí pro všechna jeho nasazení.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Upravit místo měření</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>Údaje platí pro všechna nasazení tohoto místa měření; jejich ukazatele se přepočítají.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Místo měření:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Název (ulice):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>&amp;Obec:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>Zeměpisná &amp;šířka (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>Zeměpisná &amp;délka (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Po&amp;volená rychlost:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Směr „+“:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Směr „−“:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>Poz&amp;námka k místu měření:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Displej během měření:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Poznámka k &amp;nasazení:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Nové místo měření</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>např. Hlavní 12</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>např. Vzorov</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>např. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>např. do centra</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>např. z centra</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>displej zapnutý</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>skryté</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>Místo měření potřebuje název, například ulici.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>Zeměpisná šířka musí zůstat prázdná nebo být číslo od −90 do 90 stupňů.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>Zeměpisná délka musí zůstat prázdná nebo být číslo od −180 do 180 stupňů.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>Poloha potřebuje šířku i délku.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Povolená rychlost musí zůstat prázdná nebo být celé číslo od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Zpráva o místě měření</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Období:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Počet měření</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Série měření v souboru</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Rychlosti</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Průměrná rychlost Vd</translation>
    </message>
    <message>
        <source>V15</source>
        <translation>V15</translation>
    </message>
    <message>
        <source>V50 (Median)</source>
        <translation>V50 (medián)</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>95-%-Intervall von V85</source>
        <translation>95% interval V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>až od N = 20</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximální rychlost Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Nejčetnější pásmo 10 %1</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>z toho vozidel v pásmu</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Podíl nad %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Jen %1 měření: V85 a jeho interval spolehlivosti vycházejí z malého počtu vozidel a jsou nejisté. Spolehlivá je V85 zhruba od 100 měření.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Účinek ukazatele</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Vozidla s V2 (jedoucí k ukazateli)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Příliš rychlá při příjezdu (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>z toho zpomalila na limit (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>z toho zpomalila (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Průměrné snížení V1 − V2 u příliš rychlých</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Průměrné snížení V1 − V2 u ostatních</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>Žádná měření s V2: účinek ukazatele nelze změřit.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Kvalita dat (celý soubor, bez filtru)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 měření</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Mezery delší než 2 hodiny</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 až %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Čas v sérii měření běží zpět</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Série %1, záznam %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (maximální hodnota zařízení)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… a %1 dalších</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Den v týdnu a denní doba</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Počet měření podle dne v týdnu a hodiny</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Podíl nad %1 %2 v % podle dne v týdnu a hodiny</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Příliš rychle přijíždějící, kteří zpomalili na %1 %2 nebo méně, v % podle hodiny</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>všechny dny</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Rozsah a zdroj</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtr</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>žádný: všechny záznamy souboru</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Dny s daty</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Ukazatel během měření</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>displej zapnutý</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>skryté měření</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>neuvedeno</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Směry</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>oba</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Vynecháno jako nevěrohodné (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Směrodatná odchylka</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolovaná)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Průměrná rychlost vozidel nad %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>Soubor %1 · SHA-256 %2 · TVD Auswertung %3 · vytvořeno %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Vlastní účinek ukazatele</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95 %: %2 až %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>O tolik více zpomalí vozidla přijíždějící příliš rychle mezi V1 a V2 než ostatní vozidla: část snížení, kterou lze připsat ukazateli.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>nelze určit (v každé skupině jsou nutná alespoň 2 vozidla s V2)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>z toho zpomalila alespoň o 3 %1</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: 85 % vozidel jede nejvýše %2 %3; %4 jede o více než 10 %3 rychleji než %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>85 % vozidel jede nejvýše %1 %2; %3 překračuje limit o více než 10 %2.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>Nejvíce vozidel o více než 20 nad limitem: %1, %2–%3 h.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>Ukazatel snižuje rychlost příliš rychlých řidičů o %1 %2 více než rychlost ostatních.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>Vlastní účinek ukazatele nelze prokázat (95 %: %1 až %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Bez měření s V2 nelze účinek ukazatele určit.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 vozidel: dost pro stabilní V85.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Jen %1 vozidel: příliš málo pro stabilní V85.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Intenzita dopravy</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Úplné dny (bez prvního a posledního)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Vozidla za den</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>za pracovní den (Po–Pá)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>za víkendový den (So, Ne)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Špičková hodina</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>%1–%2 h, %3 za den</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>v datech není žádný úplný den</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Překročení nad %1 %2 po odečtení tolerance</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolerance 3 km/h do 100 km/h, nad touto rychlostí 3 % (zaokrouhleno nahoru); třídy v km/h nad limitem.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>v rámci tolerance</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>10 nejvyšších naměřených hodnot</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(maximální hodnota zařízení)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>Pro policii: hodiny s nejvíce vozidly nad %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Den v týdnu a hodina, počet za celé období a průměr na jeden takový den.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, %2–%3 h: %4 vozidel, %5 za den</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Příliš rychle přijíždějící za den a podíl zpomalených na %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Průměrný počet měření za den podle dne v týdnu a hodiny</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Šedě s počtem: méně než 30 vozidel, příliš málo pro určení podílu.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>Nadpis uvádí %1 %3, vyhodnoceno je s povolenou rychlostí %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Okamžik</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Den v týdnu</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Vozidla</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>za den</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Třída</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Počet</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Záznam</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Barevná škála od %1 (světlá) do %2 (tmavá).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Data k: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 hodnot od %3 do %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: nejvyšší hodnota %2 při %3, nejnižší %4 při %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: žádné hodnoty.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Místo měření</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>Údaje o místě měření pro zprávu o místě měření k souboru %1. Ukládají se pro tento soubor.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Místo (ulice, obec):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Směr „+“:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Směr „−“:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Displej během měření:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>Poz&amp;námka:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Po&amp;volená rychlost:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>&amp;Věrohodné do:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>např. do centra</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>např. z centra</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>neuvedeno</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>displej zapnutý</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>skryté měření</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Vozidla s V1 nad touto hodnotou se považují za chybná měření a ve zprávě se nezapočítávají. Prázdné: bez hranice.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Povolená rychlost musí být celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Hranice věrohodnosti musí zůstat prázdná nebo být celé číslo od %1 do %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>Hranice věrohodnosti (%1 %3) musí být vyšší než povolená rychlost (%2 %3).</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - dopravní statistika</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Soubor</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Otevřít...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Exportovat...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Přenos dat</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Příjem dat přes &amp;RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>&amp;Bluetooth přenos dat</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Nástroje</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Možnosti...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o</source>
        <translation>&amp;Informace</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Přenos dat</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth přenos dat</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistika</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Počet měření:</translation>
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
        <translation>Překročení rychlosti:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Graf %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Počet měření podle rychlosti</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Průměrný počet měření podle denní doby</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Počet měření během období měření</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Rychlost podle procentního podílu měření</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Interval:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>hod.</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Rychlost při vjezdu do</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>detekční oblasti (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Rychlost při výjezdu z</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>detekční oblasti (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Průměrná rychlost</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>nebo nejvýše touto rychlostí</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Maximální rychlost</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Průměrné snížení rychlosti</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>vlivem ukazatele (V1 minus V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Zpráva o místě měření...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Porovnání...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Archiv...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archiv</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Sešity (*.xlsx)|*.xlsx|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Zapisuje se sešit</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Exportovat jako &amp;sešit...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Období od</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Období do</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Čas od</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Čas do</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Den v týdnu od</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Den v týdnu do</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Rychlost od</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Rychlost do</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Procento x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Naměřené hodnoty</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Data grafu</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Vytvořit graf %1</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Interval grafu %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Graf %1 trojrozměrně</translation>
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
        <translation>Počet měření</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Průměrná rychlost Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Percentilová rychlost V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Průměrné snížení Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximální rychlost Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Překročení rychlosti</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Výsledek: %1 měření, statistika nevypočtena</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Výsledek: %1 měření, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % nad %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>P&amp;očáteční datum:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>&amp;Koncové datum:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Počát&amp;eční čas:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>Kon&amp;cový čas:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>&amp;Čas:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Den v týdnu:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>&amp;Rychlost:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>S&amp;měr:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>&amp;Filtrovat</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>Znovu načíst &amp;všechna data</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>Smazat data &amp;grafu</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>Povo&amp;lená rychlost:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>&amp;Textové pole v grafu</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Zpráva o místě měření jako &amp;webová stránka...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Text pro grafy</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Závěr</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 nelze porovnat: jedna strana nemá žádná měření</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 se změnila z %1 na %2 %3; při méně než 20 měřeních na jedné straně není interval k dispozici</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>podíl nad %1 %2 nelze porovnat</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>95% interval</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Výsledek</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>bez intervalu</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>bez jasné změny</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 až %2</translation>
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
        <translation>95% interval V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Podíl nad %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Příliš rychle při příjezdu, s V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Z nich zpomalilo (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Období</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Měření</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Přizpůsobeno skladbě provozu A</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Měření (B váženě)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Efektivní počet</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Vynecháno (buňky jen jedné strany)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Povoleno: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Po přizpůsobení skladbě provozu A: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Porovnání před a po</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Poznámka</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: žádná jasná změna, %1 a %2 %3 (95% interval rozdílu %4 až %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, klesla z %2 na %3 %4 (95% interval rozdílu %5 až %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, stoupla z %2 na %3 %4 (95% interval rozdílu %5 až %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>podíl nad %1 %2: žádná jasná změna, %3 % a %4 % (95% interval rozdílu %5 až %6 procentních bodů)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>podíl nad %1 %2: %3, klesl z %4 % na %5 % (95% interval rozdílu %6 až %7 procentních bodů)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>podíl nad %1 %2: %3, stoupl z %4 % na %5 % (95% interval rozdílu %6 až %7 procentních bodů)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (doplňkové)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Bez vyrovnání: A a B nemají žádné společné buňky typ dne × hodina.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A je spočteno z nezaokrouhlených hodnot a může se od rozdílu zobrazených hodnot lišit o %1.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Nález: žádná jasná změna, když 95% interval obsahuje 0; malá změna, když 0 vylučuje, ale zasahuje do ±%1 %2 (podíly: ±%3 procentních bodů); zřetelná změna, když leží celý mimo tuto mez.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 a podíl nad %1 %2 jsou hlavní hodnoty. Ostatní řádky jsou doplňkové: když se mnoho řádků testuje každý na 5 %, některé ukážou změnu jen náhodou.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>malá změna</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>zřetelná změna</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Vyrovnáno na dopravní mix A: bez srovnání, A a B nemají žádné společné buňky typ dne × hodina.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>Vyrovnání vynechalo %1 měření z A a %2 z B v buňkách typ dne × hodina, které má jen jedna strana.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>vlastní povolenou rychlost</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Z nich zpomalilo na %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Povoleno (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 a podíly nad %1 a nad %2 %3 jsou hlavní hodnoty. Ostatní řádky jsou doplňkové: když se mnoho řádků testuje každý na 5 %, některé ukážou změnu jen náhodou.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Obě strany se měří oběma povolenými rychlostmi (A: %1, B: %2 %3); řádky o účinku displeje měří každou stranu její vlastní.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Povoleno A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Povoleno B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · vytvořeno %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Porovnání</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (před)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (po)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Porovnat</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>tento soubor</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>jiný soubor:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Vybrat soubor...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Období od:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Soubory dopravní statistiky (*.TVD)|*.TVD|Všechny soubory (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Vyberte prosím soubor pro %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>Soubor %1 nelze vyhodnotit.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>Hodnoty filtru hlavního okna jsou neplatné.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>Porovnání nelze vytisknout: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Relevance:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>procentních bodů</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>Ostatní hodnoty filtru hlavního okna platí pro obě strany.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>&amp;Opačný směr jako kontrola</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: směr −, ke kterému displej nesměřuje; B: směr +, ke kterému displej směřuje; obojí za celé období tohoto souboru.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Směr:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Povoleno:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Relevance rychlosti</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Relevance podílu</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Srovnávací tabulka</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>jiný soubor</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Období od</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Období do</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Směr</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Povolená rychlost</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Součtové křivky rychlosti, A a B</translation>
    </message>
</context>
</TS>
