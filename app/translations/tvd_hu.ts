<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>%1. diagram</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Nap × óra</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Helyszín és fájl</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Mérések száma</translation>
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
        <translation>Sebességtúllépés (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Megengedett sebesség (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Sebességek</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Összes</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Irány +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Irány −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Szórás (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolált (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, 95%-os intervallum alsó határa (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, 95%-os intervallum felső határa (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>%1 %2 feletti arány (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>A %1 %2 feletti járművek átlagos V1-e (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>A kijelző hatása</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Járművek V2-vel</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Túl gyors érkezéskor, %1 %2 felett (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Ebből %1 %2 sebességre lassított (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Ebből lassított (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Ebből legalább 3 %1 lassulás (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>A túl gyorsak átlagos lassulása (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>A többiek átlagos lassulása (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>A kijelző saját hatása (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Saját hatás, 95%-os intervallum alsó határa (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Saját hatás, 95%-os intervallum felső határa (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Terjedelem és forrás</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>nincs: a fájl összes rekordja</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Első rekord</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Utolsó rekord</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Adatot tartalmazó napok</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Nem hihetőként kihagyva (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Programverzió</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>A mérések %1 munkalapon folytatódnak: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Mérések száma a hét napjai és órák szerint</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 a hét napjai és órák szerint (%1, %2 méréstől)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>%1 %2 feletti arány a hét napjai és órák szerint (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>A hét napja</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Település</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>A + irány neve</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>A − irány neve</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Kijelző a mérés alatt</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>nincs megadva</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Hihetőségi határ (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Adatfájl</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Mérések a fájlban</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Irányok</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>mindkettő</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>egy</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Mérési sorozatok</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Sorozat</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Adatminőség</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>2 óránál hosszabb szünetek</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, a készülék legnagyobb értéke</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 nagyobb, mint V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>kijelző bekapcsolva</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>rejtett mérés</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Az idő visszafelé halad egy mérési sorozatban</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>Az alsó vagy a felső küszöb kívül esik a megadott tartományon (0 és 200 %1 között)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Küszöbbeállítás</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Ez a port nem érhető el!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Port megnyitása</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Kapcsolatfelvétel</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>A radarkészülék nem reagál!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Hiba a lekérdezés során!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Hibás válasz a radarkészüléktől!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Rekordok száma</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>TVD memória törlése</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>Nincs reakció a memória törlésekor!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Hiba a memória törlésekor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Hibás válasz a radarkészüléktől a memória törlésekor!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>TVD időbeállítás</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>Nincs reakció az idő beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Hiba az idő beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Hibás válasz a radarkészüléktől az idő beállításakor!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>TVD dátumbeállítás</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>Nincs reakció a dátum beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Hiba a dátum beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Hibás válasz a radarkészüléktől a dátum beállításakor!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>TVD beállítás</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>Nincs reakció az alsó küszöb beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Hiba az alsó küszöb beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Hibás válasz a radarkészüléktől az alsó küszöb beállításakor!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>Nincs reakció a felső küszöb beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Hiba a felső küszöb beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Hibás válasz a radarkészüléktől a felső küszöb beállításakor!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>Nincs reakció a villogási mód beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Hiba a villogási mód beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Hibás válasz a radarkészüléktől a villogási mód beállításakor!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Nincs reakció a kétirányú adatgyűjtés beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Hiba a kétirányú adatgyűjtés beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Hibás válasz a radarkészüléktől a kétirányú adatgyűjtés beállításakor!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>Nincs reakció a LED-fényerő beállításakor!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Hiba a LED-fényerő beállításakor!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Hibás válasz a radarkészüléktől a LED-fényerő beállításakor!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>A Bluetooth-kapcsolat megszakadt!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>A(z) %1 fájlt nem sikerült írni:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>Az adatátvitel hibás: %1 bájt várt (%2 rekord), %3 bájt érkezett. A radarkészülék memóriája nem lett törölve, a beállítások nem lettek elküldve.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>A radarkészülék memóriája üres. A(z) %1 fájlba semmi sem íródott.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>Az átvitel megszakítva.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>A kapcsolat a porttal megszakadt!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>A(z) %1 fogadott bájt itt található: %2; a kiválasztott fájl változatlan maradt.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>Az adatok teljesen mentve lettek ide: %1, és a radarkészülék memóriája törölve lett.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>A radarkészülék memóriája adatátvitel nélkül lett törölve.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>A radarkészülék %1 rekordot tartalmaz. Törli a memóriát adatátvitel nélkül? A rekordok elvesznek.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Új.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Forgalomstatisztikai fájlok (*.TVD)|*.TVD|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Lecserélje a már létező </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> fájlt?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>&amp;Bezárás</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Fájlnév: névtelen</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Adatok kicsomagolása</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>Ez a fájl nem érvényes TVD-formátumú !</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>A megnyitás nem lehetséges!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Mérések kezdete:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>dátum:          idő:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Rekordok száma:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>Fájl - Információ</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Haladási irány szűrése</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Rekordok törlése</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Rekordok szűrése</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>A szűrési értékek érvénytelenek!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Kiszámítsa azonnal a statisztikát?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>Az adatbázis több mint 100 000 rekordot tartalmaz, a számítás egy percnél tovább is tarthat!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Igen - a statisztika azonnali kiszámítása.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>Nem - az adatok előbb szűrésre kerülnek.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Statisztika számítása</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Átlagsebesség számítása</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>Az értéknek 1 és 99 között kell lennie!</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>VSzázalék</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Vd, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax napszak szerint</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, mérések száma a hét napjai szerint</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>%-a a járműveknek lassabban halad</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Adatok exportálása</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Diagram készítése</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>Az időköznek 00:01 és 23:59 közötti időnek kell lennie (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>Az időköznek legalább 0,01 értékű pozitív számnak kell lennie.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Lecserélje a már létező </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> fájlt?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Szöveges fájlok (*.txt)|*.txt|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>A(z) %1 fájlt nem sikerült írni:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Vd   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Irány:</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Dátum|&gt;Idő|&gt;V1|&gt;V2|&gt;Irány</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Dátum|&gt;Idő|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Utca ..., haladási irány ..., .. %1 sebességkorlátozás</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 vagy SL1 kívül esik a megengedett tartományon (0-tól 200-ig, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Mentve: %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Forgalomstatisztikai fájlok (*.TVD)|*.TVD|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Idő   |&gt;     Vd|&gt;     V</translation>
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
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Sebesség (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Sebesség|&gt;Darab</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Mérések száma</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Idő   |&gt;  Darab</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Átlagos mérésszám</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Dátum, idő |&gt;  Darab</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Dátum, idő</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Sebesség </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Megjegyzés: a járművek x %-a legfeljebb y %1 sebességgel halad</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Nap|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Darab</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Darabszám </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> órától </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> óráig</translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Helyszíni jelentés készítése</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>PDF-fájlok (*.pdf)|*.pdf|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>A szűrés után nem maradt mérés: nincs miről jelentést készíteni.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>A megengedett sebesség nem szám.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>A kimenetet nem sikerült befejezni.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 nem közönséges fájl, ezért nem nyílik meg.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>A(z) %1 fájl nagyobb, mint %2 MiB, ezért nem nyílik meg.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>A 4. diagramnak %1 sora lenne, legfeljebb %2 lehetséges. Válasszon nagyobb időközt, pl. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>A 4. diagramnak %1 sora lenne, legfeljebb %2 lehetséges. Válasszon rövidebb időszakot.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>Ehhez a munkához nem elég a memória. Az adatok változatlanok maradnak.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Időszak: %1 – %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Időpont: %1 – %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1: %1 – %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Irány: %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>A fájl összes rekordja, szűrés nélkül</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Szűrve: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, majd </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>A(z) %1 fájl nem olvasható: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>A(z) %1 fájl üres.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>A fájl egy rekord közepén ér véget: az utolsó %1 bájt nem lett kiértékelve.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1: „%2” nem időpont. Elvárt formátum: óó:pp, pl. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1: „%2” nem egész szám.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Kezdési idő</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Befejezési idő</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Időpont ettől</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Időpont eddig</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Sebesség ettől</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Sebesség eddig</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>A kezdő sebesség (%1) nagyobb a záró sebességnél (%2); nem maradna jármű.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>Az időszaknak nincs érvényes dátuma.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>A hét napja érvénytelen.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 nem közönséges fájl, ezért nem cserélődik le.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Weboldalak (*.html)|*.html|Minden fájl (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Operációs rendszer</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Rendszermag</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Processzor-architektúra</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Qt-verzió</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (fordítva: %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Képernyő %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 képpont, %3 dpi, méretezés %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Képernyő</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Területi beállítás</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD kiértékelő szoftver</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Verzió 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Ez a program a TVD sebességkijelző mérési adatait értékeli ki. Az eredmények forgalmi statisztikai célokat szolgálnak, és nem alkalmasak a gyorshajtás szankcionálására. A kiértékelések teljességéért és helyességéért nem vállalunk felelősséget.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Rendszerinformáció...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Rendszerinformáció</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version 5.2</source>
        <translation>Verzió 5.2</translation>
    </message>
    <message>
        <source>Auswertesoftware</source>
        <translation>Kiértékelő szoftver</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – a TVD sebességkijelző mérési adatainak kiértékelése</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>A mérési adatok kizárólag forgalmi statisztikai célokat szolgálnak, nem közlekedési ellenőrzést.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Archívum</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Arc&amp;hívum:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Saját archívum (%1) – vagy PostgreSQL-kapcsolat, pl. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Üres: a felhasználó saját archívuma. SQLite-fájl vagy PostgreSQL-kapcsolat (libpq); a jelszót csatlakozáskor kérdezi a program, és nem tárolja.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Csatla&amp;kozás</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Helyszínek</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>Á&amp;ttekintés</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Ke&amp;resés:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Név, település vagy megjegyzés</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>&amp;Aktuális fájl mentése</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>A főablakban megnyitott fájl mentése az archívumba</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>&amp;Fájlok mentése...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>Meg&amp;nyitás</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>A kihelyezés megnyitása a főablakban (Enter)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Szerkesztés...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Eltávolítás</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>A kijelölt kihelyezések vagy kijelölés nélkül a helyszín eltávolítása az archívumból (Del)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Helyszíni jelentés...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>Össze&amp;hasonlítás...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>A helyszín két kihelyezésének összehasonlítása: rejtett mint A, bekapcsolt kijelző mint B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Év:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>minden év</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>A legrosszabb kihelyezés elöl: a V85 és a helyszín megengedett sebessége (A) különbsége szerint; A nélküli kihelyezések a végén.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>Éves áttekintés &amp;nyomtatása...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>&amp;CSV exportálása...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>&amp;GeoJSON exportálása...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>kijelző bekapcsolva</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>rejtett</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mód</translation>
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
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Hely</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Helyszín</translation>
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
        <translation>A(z) %1 archívum kiszolgálója jelszót kér.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>A(z) %1 jelszavát nem fogadta el. Kérem, újra:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>A(z) %1 archívum nem nyitható meg; nem változott.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>Az archívum üres. Mentse a főablak fájlját vagy más fájlokat; mindegyik egy helyszínhez kerül.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>megengedett %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>megengedett sebesség nélkül</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>„+” %1, „−” %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>hely %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>A főablakban nincs megnyitott fájl.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>Az archívum nincs megnyitva; a fájl nem lett mentve.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Fájlok mentése az archívumba …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>A helyszín nem menthető:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Mentve: %1 új, %2 már az archívumban.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Megszakítva %2 fájlból %1 után.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Nem mentve:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>Nincs munkamappa az archívum fájljai számára: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>A kihelyezés beolvasása az archívumból …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>A kihelyezés nem olvasható be az archívumból:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Az archívum módosítása …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>A módosítás nem lett mentve:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>Eltávolítja a(z) %1 (%2) kihelyezést az archívumból? Maga a fájl nem törlődik, csak a másolata az archívumban.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>Eltávolítja a kijelölt %1 kihelyezést az archívumból? Maguk a fájlok nem törlődnek, csak a másolataik az archívumban.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>Eltávolítja a(z) %1 helyszínt az összes kihelyezésével (%2) együtt az archívumból?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Nem minden lett eltávolítva:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>A helyszín eltávolítva.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Eltávolítva: %1 kihelyezés.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Lecseréli a már létező </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> fájlt?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Eves_attekintes_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Attekintes.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>PDF-fájlok (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Az éves áttekintés rajzolása …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Helyszinek.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Helyszinek.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>CSV-fájlok (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>GeoJSON-fájlok (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>A helyszínek exportálása …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Nettó hatás (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: a helyszín megengedett sebessége. V85 interpolált. Nettó hatás: mennyivel jobban fékeznek V1 és V2 között a túl gyorsan érkezők, mint a többiek.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>A mérési hely telepítései</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Telepítések áttekintése</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Mérési helyek listája</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Archívummező törlése</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Keresőmező törlése</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth adatátvitel</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>Soros Bluetooth &amp;port COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Rekordok a memóriában:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Időpont:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Dátum:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - fényerő:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(Az automatikus fényerő-szabályozás napi átlagban 50% áramtakarékosságot tesz lehetővé!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Az átvitel még folyamatban van. Megszakítja, és bezárja az ablakot?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Mentés az &amp;archívumba</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>A&amp;datátvitel kihagyása</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>A&amp;lsó sebességküszöb:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Felső sebességküszöb:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>&amp;Villogó kijelzés (60% áramtakarékosság):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>Memória &amp;törlése</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>&amp;Kétirányú adatrögzítés</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>A&amp;utomatikus szabályozás</translation>
    </message>
    <message>
        <source>Permanent &amp;100 %</source>
        <translation>Állandó &amp;100 %</translation>
    </message>
    <message>
        <source>Permanent &amp;75 %</source>
        <translation>Állandó &amp;75 %</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Adattáblázat</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>A diagram adatai táblázatként (%1); %1 vagy Esc: vissza a diagramhoz</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Adattáblázat: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Diagram másolása</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Kategória</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>%1. adatsor</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Nincs adat.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Adatsorok: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: %2 – %3, %4 érték.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Értékek</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Második Y tengely (%1): %2 – %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Y tengely (%1): %2 – %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: nincs érték.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: legmagasabb érték %2 itt: %3, legalacsonyabb érték %4 itt: %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Adatátvitel XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Átviteli sebesség:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Fogadott rekordok:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Ismétlés:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Ismétlések összesen:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Ez a port nem érhető el!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Port megnyitása</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Forgalomstatisztikai fájlok (*.TVD)|*.TVD|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Lecserélje a már létező </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> fájlt?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>A(z) %1 fájlt nem sikerült írni:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>A mappa nem létezik.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>A cél egy mappa.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>Nincs szabad hely az adathordozón.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>Az átvitel befejeződött, a küldő megszakítva.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>A fogadott %1 blokk (%2 bájt) itt található: %3; %4 nem változott.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Az átvitel hiányos: tíz egymást követő sikertelen kísérlet után csak %1 blokk (%2 bájt) érkezett. Itt találhatók: %3; a fájl a készülék memóriájának csak egy részét tartalmazza.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Az átvitel megszakadt: csak %1 blokk (%2 bájt) érkezett. Itt találhatók: %3; a fájl a készülék memóriájának csak egy részét tartalmazza.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Megszakadt a kapcsolat az interfésszel: csak %1 blokk (%2 bájt) érkezett. Itt találhatók: %3; a fájl a készülék memóriájának csak egy részét tartalmazza.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Megszakadt a kapcsolat az interfésszel, mielőtt egy blokk is érkezett volna; %1 nem változott.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>Egyetlen blokk sem érkezett; %1 nem változott.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Az átvitel megszakadt, mielőtt egy blokk is érkezett volna; %1 nem változott.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Új.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Az átvitel még folyamatban van. Megszakítja, és bezárja az ablakot?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>Az átvitel teljes. Mentse a(z) %1 fájlt az archívumba is?</translation>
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
        <translation>&amp;Megszakítás</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Diagram fejléce</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Sebesség (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagram: Vd, V%1, Vmax napszak szerint</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagram: Mérések száma sebesség szerint</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Mérések száma</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagram: Átlagos mérésszám napszak szerint</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Átlagos mérésszám</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagram: Mérések száma a mérési időszakban</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Dátum, idő</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagram: Sebesség a mérések százalékos aránya szerint</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Megjegyzés: a járművek x %-a legfeljebb y %1 sebességgel halad</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagram: Vd, V%1, Vmax, mérések száma a hét napjai szerint</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Nyomtatás</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>A diagramot nem sikerült kinyomtatni:
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Mérések száma ...........................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Átlagsebesség .............................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>A járművek %1%-a legfeljebb ennyivel halad ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Maximális sebesség ....................................</translation>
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
        <translation>Időszak: </translation>
    </message>
    <message>
        <source>Anzahl der Messwerte </source>
        <translation>Mérések száma </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Átlagsebesség </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Maximális sebesség </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD exportfunkciók</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Sebességjelentések:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>&amp;Összes rekord exportálása</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>Szűrt &amp;rekordok exportálása</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Napi áttekintés irányonként</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Mégse</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Súgó – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Súgószöveg</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Éves áttekintés %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Az összes kihelyezés áttekintése</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Éves áttekintés</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Időszak: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>minden kihelyezés</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>minden kihelyezés (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>kezdete: %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>vége: %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Helyszínek: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Kihelyezések: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>V85 − határ szerint rendezve, a legnagyobb elöl</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Sorszám</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Település</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Erlaubt</source>
        <translation>Határ</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − határ</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Határ felett</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Határ + 10 felett</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Nettó hatás</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>kijelző bekapcsolva</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>rejtett</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>Ebben az időszakban nincs kihelyezés.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Nettó hatás: a túl gyorsan érkező járművek ennyivel jobban fékeznek a kijelző előtt, mint a többi jármű. Üres mező: az érték nem határozható meg.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 és megengedett sebesség kihelyezésenként</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>megengedett sebesség</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Sebesség (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Sorszám és helyszín</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Oldal: %1 / %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · nyomtatva: %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>Az áttekintést nem sikerült megrajzolni.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Mentés az archívumba</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>A(z) %1 fájl mentése az archívumba. Válassza ki a helyszínét, vagy hozzon létre újat.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>%1 fájl mentése az archívumba: %2. Válassza ki a helyszínüket, vagy hozzon létre újat.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Kihelyezés szerkesztése</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>A(z) %1 kihelyezés a kiválasztott helyszínhez tartozik; annak adatai minden kihelyezésére érvényesek.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Helyszín szerkesztése</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>Az adatok a helyszín minden kihelyezésére érvényesek; mutatóikat a program újraszámolja.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Helyszín:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Név (utca):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>&amp;Település:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>&amp;Szélesség (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>H&amp;osszúság (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Megengedett &amp;sebesség:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>„+” irány:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>„−” irány:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>Megje&amp;gyzés a helyszínhez:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Kijelző a mérés alatt:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Megjegyzés a &amp;kihelyezéshez:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Új helyszín</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>pl. Fő utca 12.</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>pl. Mintaváros</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>pl. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>pl. befelé a városba</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>pl. kifelé a városból</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>kijelző bekapcsolva</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>rejtett</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>A helyszínnek név kell, például az utca.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>A szélesség maradjon üres, vagy legyen −90 és 90 fok közötti szám.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>A hosszúság maradjon üres, vagy legyen −180 és 180 fok közötti szám.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>A helyhez szélesség és hosszúság is kell.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>A megengedett sebesség maradjon üres, vagy legyen %1 és %2 közötti egész szám.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Helyszíni jelentés</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Oldal: %1 / %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Mérések száma</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Mérési sorozatok a fájlban</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Sebességek</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Átlagsebesség Vd</translation>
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
        <translation>V85 95%-os intervalluma</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>csak N = 20-tól</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximális sebesség Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Leggyakoribb 10 %1-es sáv</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>ebből járművek a sávban</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>%1 %2 feletti arány</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Csak %1 mérés: a V85 és konfidenciaintervalluma kevés járművön alapul, ezért bizonytalan. A V85 nagyjából 100 méréstől megbízható.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>A kijelző hatása</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Járművek V2-vel (a kijelző felé)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Túl gyorsan érkezők (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>ebből a határértékre lassított (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>ebből lassított (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Átlagos csökkenés V1 − V2, túl gyorsak</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Átlagos csökkenés V1 − V2, többiek</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>Nincs V2-t tartalmazó mérés: a kijelző hatása nem mérhető.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Adatminőség (teljes fájl, szűrés nélkül)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 mérés</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>2 óránál hosszabb kiesések</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Az idő visszafelé halad egy mérési sorozatban</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>%1. sorozat, %2. rekord</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (a készülék legnagyobb értéke)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… és további %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>A hét napja és napszak</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Mérések száma a hét napjai és órák szerint</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>%1 %2 feletti arány %-ban a hét napjai és órák szerint</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Túl gyorsan érkezők, akik %1 %2-ra vagy az alá lassítottak, %-ban óránként</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Óra</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>minden nap</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Terjedelem és forrás</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Szűrő</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>nincs: a fájl összes rekordja</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Adatot tartalmazó napok</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Kijelző a mérés alatt</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>kijelző bekapcsolva</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>rejtett mérés</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>nincs megadva</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Irányok</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>mindkettő</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Nem hihetőként kihagyva (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Szórás</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolált)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>%1 %2 feletti járművek átlagsebessége</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>Fájl: %1 · SHA-256: %2 · TVD Auswertung %3 · készült: %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>A kijelző saját hatása</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95%: %2 – %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>Ennyivel lassítanak többet V1 és V2 között a túl gyorsan érkezők, mint a többi jármű: a csökkenésnek ez a része tudható be a kijelzőnek.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>nem határozható meg (csoportonként legalább 2 jármű szükséges V2-vel)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>ebből legalább 3 %1 értékkel lassított</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Megállapítás</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: a járművek 85%-a legfeljebb %2 %3 sebességgel halad; a járművek %4-a több mint 10 %3 értékkel gyorsabban halad, mint %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>A járművek 85%-a legfeljebb %1 %2 sebességgel halad; a járművek %3-a több mint 10 %2 értékkel túllépi a határértéket.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>A legtöbb 20-nál nagyobb túllépés: %1, %2–%3 óra.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>A kijelző a túl gyors járművezetők sebességét %1 %2 értékkel jobban csökkenti, mint a többiekét.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>A kijelző saját hatása nem mutatható ki (95%: %1 – %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>V2-t tartalmazó mérések nélkül a kijelző hatása nem határozható meg.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 jármű: elegendő egy stabil V85-höz.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Csak %1 jármű: túl kevés egy stabil V85-höz.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Forgalomnagyság</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Teljes napok (az első és az utolsó nélkül)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Jármű naponta</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>munkanaponként (H–P)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>hétvégi naponként (Szo, V)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Csúcsóra</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>%1–%2 óra, naponta %3</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>az adatokban nincs teljes nap</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>%1 %2 feletti túllépések a tűrés levonása után</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tűrés 100 km/h-ig 3 km/h, felette 3% (felfelé kerekítve); osztályok a túllépés km/h-ban kifejezett mértéke szerint.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>a tűrésen belül</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>A 10 legnagyobb mért érték</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(a készülék legnagyobb értéke)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>A rendőrség számára: órák a legtöbb %1 %2 feletti járművel</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>A hét napja és óra, darabszám a teljes időszakban és átlagosan egy ilyen napon.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, %2–%3 óra: %4 jármű, naponta %5</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Túl gyorsan érkezők naponta és közülük %1 %2 sebességre lassítók aránya</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Mérések átlagos száma naponta, a hét napjai és órák szerint</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Szürke, számmal: 30-nál kevesebb jármű, túl kevés egy arány megadásához.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>A cím %1 %3 sebességet említ, a kiértékelés a megengedett %2 %3 sebességgel készült.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>A hét napja</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Járművek</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>naponta</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Osztály</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Darab</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Kezdet</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Vége</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Sorozat</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Színskála: %1 (világos) – %2 (sötét).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Adatok: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 érték, %3 és %4 között.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: legnagyobb érték %2 (%3), legkisebb %4 (%5).</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: nincs érték.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Helyszín</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>A helyszín adatai a(z) %1 helyszíni jelentéséhez. Ehhez a fájlhoz tárolódnak.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Helyszín (utca, település):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>„+” irány:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>„−” irány:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Kijelző a mérés alatt:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Megjegyzés:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Megengedett &amp;sebesség:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>H&amp;ihető felső határ:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>pl. befelé a városba</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>pl. kifelé a városból</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>nincs megadva</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>kijelző bekapcsolva</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>rejtett mérés</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Az ennél nagyobb V1-ű járművek hibás mérésnek számítanak, és a jelentésben nem szerepelnek. Üres: nincs határ.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>A megengedett sebességnek %1 és %2 közötti egész számnak kell lennie.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>A hihetőségi határnak üresnek vagy %1 és %2 közötti egész számnak kell lennie.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>A hihetőségi határnak (%1 %3) a megengedett sebesség (%2 %3) felett kell lennie.</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - forgalmi statisztika</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Megnyitás...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Exportálás...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Adatátvitel</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Adatok fogadása &amp;RS232-n keresztül...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>&amp;Bluetooth adatátvitel</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Eszközök</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Beállítások...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Megnyitás</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Adatátvitel</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Bluetooth adatátvitel</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Szűrőfunkciók</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Ettől:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Eddig:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Mérések száma:</translation>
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
        <translation>Sebességtúllépés:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>%1. diagram</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Mérések száma sebesség szerint</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Átlagos mérésszám napszak szerint</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Mérések száma a mérési időszakban</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Sebesség a mérések százalékos aránya szerint</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Időköz:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Jelmagyarázat</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Sebesség az érzékelési tartományba</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>való belépéskor (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Sebesség az érzékelési tartományból</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>való kilépéskor (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Átlagsebesség</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>vagy legfeljebb ezzel a sebességgel</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Maximális sebesség</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. A sebesség átlagos csökkenése</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>a kijelző hatására (V1 mínusz V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Helyszíni jelentés...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>Ö&amp;sszehasonlítás...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Archívum...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archívum</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Munkafüzetek (*.xlsx)|*.xlsx|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>A munkafüzet írása</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Exportálás &amp;munkafüzetként...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Időszak ettől</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Időszak eddig</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Időpont ettől</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Időpont eddig</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Nap ettől</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Nap eddig</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Sebesség ettől</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Sebesség eddig</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Százalék x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mért értékek</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Diagram adatai</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>%1. diagram létrehozása</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>%1. diagram intervalluma</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>%1. diagram háromdimenziós</translation>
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
        <translation>Mérések száma</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Átlagsebesség Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Percentilis sebesség V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Átlagos csökkenés Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Maximális sebesség Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Sebességtúllépés</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Eredmény: %1 mérés, a statisztika nincs kiszámítva</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Eredmény: %1 mérés, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % %2 %3 felett</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>Kezdő &amp;dátum:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>&amp;Záró dátum:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>&amp;Kezdő időpont:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>Zá&amp;ró időpont:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>Idő&amp;pont:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Nap:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>Se&amp;besség:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>&amp;Irány:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>&amp;Szűrés</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>&amp;Összes adat újratöltése</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>Diagramadatok &amp;törlése</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>Me&amp;gengedett sebesség:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>Szö&amp;vegmező a diagramon</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Helyszíni jelentés &amp;weboldalként...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>A diagramok szövege</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Értékelés</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>A V85 nem hasonlítható össze: az egyik oldalon nincs mérés</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>A V85 %1 értékről %2 %3 értékre változott; ha az egyik oldalon 20-nál kevesebb a mérés, nincs intervallum</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>a(z) %1 %2 feletti arány nem hasonlítható össze</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>95%-os intervallum</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Megállapítás</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>nincs intervallum</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>nincs egyértelmű változás</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 – %2</translation>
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
        <translation>V85 95%-os intervalluma</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>%1 %2 feletti arány (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Érkezéskor túl gyors, V2-vel (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Ebből lassított (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mérések</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Az A forgalmi összetételéhez igazítva</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Mérések (B súlyozva)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Effektív elemszám</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Kihagyva (csak az egyik oldalon lévő cellák)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Megengedett: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Az A forgalmi összetételéhez igazítva: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Előtte–utána összehasonlítás</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Megjegyzés</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: nincs egyértelmű változás, %1 és %2 %3 (a különbség 95%-os intervalluma %4 – %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, %2 értékről %3 %4 értékre csökkent (a különbség 95%-os intervalluma %5 – %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, %2 értékről %3 %4 értékre nőtt (a különbség 95%-os intervalluma %5 – %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>a(z) %1 %2 feletti arány: nincs egyértelmű változás, %3 % és %4 % (a különbség 95%-os intervalluma %5 – %6 százalékpont)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>a(z) %1 %2 feletti arány: %3, %4 %-ról %5 %-ra csökkent (a különbség 95%-os intervalluma %6 – %7 százalékpont)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>a(z) %1 %2 feletti arány: %3, %4 %-ról %5 %-ra nőtt (a különbség 95%-os intervalluma %6 – %7 százalékpont)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (kiegészítő)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Nincs illesztés: A-nak és B-nek nincs közös naptípus–óra cellája.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>A B − A a kerekítetlen értékekből számolt, és %1 értékkel eltérhet a látható értékek különbségétől.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Megállapítás: nincs egyértelmű változás, ha a 95%-os intervallum tartalmazza a 0-t; kis változás, ha kizárja a 0-t, de belenyúlik a ±%1 %2 sávba (arányoknál ±%3 százalékpont); egyértelmű változás, ha teljesen azon kívül esik.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>A V85 és a(z) %1 %2 feletti arány a fő értékek. A többi sor kiegészítő: ha sok sort egyenként 5%-os szinten vizsgálunk, néhány pusztán véletlenül változást mutat.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>kis változás</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>egyértelmű változás</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>A forgalmi összetételéhez illesztve: nincs összehasonlítás, A-nak és B-nek nincs közös naptípus–óra cellája.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>Az illesztés kihagyta A %1 és B %2 mérését olyan naptípus–óra cellákban, amelyek csak az egyik oldalon vannak.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>a saját megengedett</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Ebből %1 sebességre lassított (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Megengedett (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>A V85 és a(z) %1, illetve %2 %3 feletti arány a fő értékek. A többi sor kiegészítő: ha sok sort egyenként 5%-os szinten vizsgálunk, néhány pusztán véletlenül változást mutat.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Mindkét oldalt mindkét megengedett sebességhez mérjük (A: %1, B: %2 %3); a kijelző hatásáról szóló sorok minden oldalt a sajátjához mérik.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Megengedett A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Megengedett B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · készült: %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (előtte)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (utána)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>Össze&amp;hasonlítás</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Nyomtatás...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>ez a fájl</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>másik fájl:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Fájl kiválasztása...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Időszak ettől:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>eddig:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Forgalomstatisztikai fájlok (*.TVD)|*.TVD|Minden fájl (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Válasszon fájlt ehhez: %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>A(z) %1 fájl nem értékelhető ki.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>A főablak szűrőértékei érvénytelenek.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>Az összehasonlítás nem nyomtatható ki: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Relevancia:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>százalékpont</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>A főablak többi szűrőértéke mindkét oldalra érvényes.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>&amp;Ellenirány kontrollként</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: a − irány, amely felé a kijelző nem néz; B: a + irány, amely felé néz; mindkettő a fájl teljes időszakára.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Irány:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Megengedett:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Relevancia sebesség</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Relevancia arány</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Összehasonlító táblázat</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>másik fájl</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Fájl kiválasztása</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Időszak ettől</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Időszak eddig</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Irány</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Megengedett sebesség</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>A sebesség összegzett görbéi, A és B</translation>
    </message>
</context>
</TS>
