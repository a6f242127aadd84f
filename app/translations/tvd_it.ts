<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagramma %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Giorno × ora</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Postazione e file</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Numero di misurazioni</translation>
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
        <translation>Eccesso di velocità (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Velocità consentita (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Direzione +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Direzione −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Deviazione standard (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolata (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, intervallo al 95%, limite inferiore (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, intervallo al 95%, limite superiore (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Quota sopra %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>V1 media dei veicoli sopra %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effetto del display</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Veicoli con V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Troppo veloci all&apos;arrivo, sopra %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Di cui rallentati a %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Di cui rallentati (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Di cui rallentati di 3 %1 o più (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Riduzione media dei troppo veloci (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Riduzione media degli altri (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Effetto proprio del display (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Effetto proprio, intervallo al 95%, limite inferiore (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Effetto proprio, intervallo al 95%, limite superiore (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Ambito e origine</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>nessuno: tutti i record del file</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Primo record</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Ultimo record</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Giorni con dati</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Esclusi perché non plausibili (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Versione del programma</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Creato il</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>Le misurazioni continuano su %1 fogli: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Numero di misurazioni per giorno della settimana e ora</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 per giorno della settimana e ora (%1, da %2 misurazioni)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Quota sopra %1 %2 per giorno della settimana e ora (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Nome della direzione +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Nome della direzione −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display durante la misurazione</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Limite di plausibilità (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>File di dati</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Misurazioni nel file</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Direzioni</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>entrambe</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>una</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Serie di misurazioni</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Qualità dei dati</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Interruzioni oltre 2 ore</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, valore massimo del dispositivo</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 sopra V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display acceso</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>misura nascosta</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Il tempo va all&apos;indietro in una serie di misurazioni</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>La soglia inferiore o superiore è fuori dall&apos;intervallo previsto (da 0 a 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Impostazione delle soglie</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Questa porta non è disponibile!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Apertura della porta</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Stabilimento della connessione</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>Nessuna risposta dal dispositivo radar!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Errore durante l&apos;interrogazione!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Risposta errata dal dispositivo radar!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Numero di record</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>Cancella memoria TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>Nessuna risposta durante la cancellazione della memoria!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Errore durante la cancellazione della memoria!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Risposta errata dal dispositivo radar durante la cancellazione della memoria!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>Impostazione ora TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>Nessuna risposta durante l&apos;impostazione dell&apos;ora!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Errore durante l&apos;impostazione dell&apos;ora!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione dell&apos;ora!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>Impostazione data TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>Nessuna risposta durante l&apos;impostazione della data!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Errore durante l&apos;impostazione della data!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione della data!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>Impostazioni TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>Nessuna risposta durante l&apos;impostazione della soglia inferiore!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Errore durante l&apos;impostazione della soglia inferiore!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione della soglia inferiore!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>Nessuna risposta durante l&apos;impostazione della soglia superiore!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Errore durante l&apos;impostazione della soglia superiore!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione della soglia superiore!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>Nessuna risposta durante l&apos;impostazione della modalità lampeggio!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Errore durante l&apos;impostazione della modalità lampeggio!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione della modalità lampeggio!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Nessuna risposta durante l&apos;impostazione del rilevamento bidirezionale dei dati!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Errore durante l&apos;impostazione del rilevamento bidirezionale dei dati!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione del rilevamento bidirezionale dei dati!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>Nessuna risposta durante l&apos;impostazione della luminosità dei LED!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Errore durante l&apos;impostazione della luminosità dei LED!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Risposta errata dal dispositivo radar durante l&apos;impostazione della luminosità dei LED!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>Connessione Bluetooth interrotta!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Impossibile scrivere il file %1:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>Il trasferimento dei dati è difettoso: attesi %1 byte (%2 record), ricevuti %3 byte. La memoria del dispositivo radar non è stata cancellata, le impostazioni non sono state inviate.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>La memoria del dispositivo radar è vuota. Non è stato scritto nulla in %1.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>Il trasferimento è stato annullato.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>Connessione all&apos;interfaccia persa!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>I %1 byte ricevuti si trovano in %2; il file scelto è rimasto invariato.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>I dati sono stati salvati completamente in %1 e la memoria del dispositivo radar è stata cancellata.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>La memoria del dispositivo radar è stata cancellata senza trasferimento dei dati.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>Il dispositivo radar contiene %1 record. Cancellare la memoria senza trasferimento dei dati? I record andranno persi.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nuovo.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>File di statistica del traffico (*.TVD)|*.TVD|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Sostituire il file già esistente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>&amp;Chiudi</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Nome file: senza titolo</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Decompressione dei dati</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>Questo file non ha un formato TVD valido !</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>Impossibile aprire!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Misurazioni avviate:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>il:                  alle:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Numero di record:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>File - Informazioni</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Filtraggio della direzione di marcia</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Eliminazione dei record</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Filtraggio dei record</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>Valori del filtro non validi!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Calcolare subito la statistica?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>Il database contiene più di 100.000 record, il calcolo può durare più di un minuto!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Sì - calcolare subito la statistica.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>No - i dati vengono prima filtrati.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Calcolo della statistica</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Calcolo della velocità media</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>Il valore deve essere compreso tra 1 e 99!</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>VPercento</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Vd, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax per ora del giorno</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, numero di misurazioni per giorno della settimana</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% dei veicoli viaggia più lentamente</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Esportazione dei dati</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Creazione del diagramma</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>L&apos;intervallo deve essere un orario da 00:01 a 23:59 (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>L&apos;intervallo deve essere un numero positivo di almeno 0,01.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Sostituire il file già esistente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>File di testo (*.txt)|*.txt|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Impossibile scrivere il file %1:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Vd   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Data|&gt;Ora|&gt;V1|&gt;V2|&gt;Dir.</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Data|&gt;Ora|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Via ..., direzione ..., limite .. %1</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 o SL1 è fuori dall&apos;intervallo consentito (da 0 a 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Salvato: %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>File di statistica del traffico (*.TVD)|*.TVD|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Ora   |&gt;     Vd|&gt;     V</translation>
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
        <translation>Ora</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Velocità (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Velocità|&gt;Numero</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Numero di misurazioni</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Ora   |&gt;  Numero</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Numero medio di misurazioni</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Data, ora |&gt;  Numero</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Data, ora</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Velocità </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Nota: x % dei veicoli viaggia più lentamente o al massimo a y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Giorno|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Numero</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Numero </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> fino a </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> </translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Creazione del rapporto della postazione</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>File PDF (*.pdf)|*.pdf|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>Dopo il filtro non resta alcuna misurazione: non c&apos;è nulla da riportare.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>La velocità consentita non è un numero.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>Non è stato possibile completare l&apos;output.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 non è un file normale e non viene aperto.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>Il file %1 è più grande di %2 MiB e non viene aperto.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>Il diagramma 4 avrebbe %1 righe, al massimo ne sono possibili %2. Scegliere un intervallo più ampio, ad es. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>Il diagramma 4 avrebbe %1 righe, al massimo ne sono possibili %2. Scegliere un periodo più breve.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>La memoria non è sufficiente per questo lavoro. I dati restano come erano.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Periodo da %1 a %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Ora da %1 a %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 da %1 a %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Direzione %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>Tutti i record del file, senza filtro</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Filtrato: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, poi </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Il file %1 non può essere letto: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>Il file %1 è vuoto.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>Il file termina a metà di un record: gli ultimi %1 byte non sono stati valutati.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 «%2» non è un orario. Atteso hh:mm, p. es. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 «%2» non è un numero intero.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Ora di inizio</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Ora di fine</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Ora da</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Ora a</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Velocità da</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Velocità a</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>La velocità da (%1) supera la velocità a (%2); non resterebbe alcun veicolo.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>Il periodo non ha una data valida.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>Il giorno della settimana non è valido.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 non è un file normale e non viene sostituito.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Pagine web (*.html)|*.html|Tutti i file (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Sistema operativo</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Kernel</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Architettura del processore</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Versione di Qt</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (compilato con %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Schermo %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 pixel, %3 dpi, scala %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Schermo</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Impostazioni locali</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD software di analisi</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Versione 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Questo programma analizza le misurazioni del display di velocità TVD. I risultati servono alla statistica del traffico e non sono idonei a sanzionare eccessi di velocità. Non si garantisce la completezza e la correttezza delle analisi.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informazioni di &amp;sistema...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Informazioni di sistema</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version 5.2</source>
        <translation>Versione 5.2</translation>
    </message>
    <message>
        <source>Auswertesoftware</source>
        <translation>Software di analisi</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – analisi dei dati di misura del display di velocità TVD</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>Le misurazioni servono esclusivamente alla statistica del traffico, non al controllo della velocità.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Arc&amp;hivio:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Archivio personale (%1) – oppure una connessione PostgreSQL, ad es. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Vuoto: l&apos;archivio personale di questo utente. Un file SQLite o una connessione PostgreSQL (libpq); la password viene chiesta alla connessione e non viene salvata.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Co&amp;nnetti</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Postazioni</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Riepilogo</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Ce&amp;rca:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Nome, località o nota</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>&amp;Aggiungi file attuale</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Aggiungere all&apos;archivio il file aperto nella finestra principale</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>Aggiungi &amp;file...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>A&amp;pri</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>Aprire l&apos;installazione nella finestra principale (Invio)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Modifica...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>Rimuovere dall&apos;archivio le installazioni scelte o, senza selezione, la postazione (Canc)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>Rapporto della &amp;postazione...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>&amp;Confronta...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Confrontare due installazioni della postazione: nascosta come A, display acceso come B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Anno:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>tutti gli anni</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>Prima l&apos;installazione peggiore: secondo V85 oltre la velocità consentita A della postazione; installazioni senza A alla fine.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>Stam&amp;pa riepilogo annuale...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>Esporta &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>Esporta &amp;GeoJSON...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display acceso</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modo</translation>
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
        <translation>Posto</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Postazione</translation>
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
        <translation>Il server dell&apos;archivio %1 richiede una password.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>La password per %1 non è stata accettata. Riprovare:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>Impossibile aprire l&apos;archivio %1; non è stato modificato.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>L&apos;archivio è vuoto. Aggiungere il file della finestra principale o altri file; ognuno va a una postazione.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>consentito %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>senza velocità consentita</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>«+» %1, «−» %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>posizione %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>Nessun file è aperto nella finestra principale.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>L&apos;archivio non è aperto; il file non è stato aggiunto.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Aggiunta dei file all&apos;archivio …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>Impossibile salvare la postazione:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Aggiunti: %1 nuovi, %2 già nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Annullato dopo %1 file su %2.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Non aggiunti:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>Non esiste una cartella di lavoro per i file dell&apos;archivio: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>Lettura dell&apos;installazione dall&apos;archivio …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>Impossibile leggere l&apos;installazione dall&apos;archivio:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Modifica dell&apos;archivio …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>La modifica non è stata salvata:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>Rimuovere l&apos;installazione %1 (%2) dall&apos;archivio? Il file non viene cancellato, solo la sua copia nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>Rimuovere le %1 installazioni scelte dall&apos;archivio? I file non vengono cancellati, solo le loro copie nell&apos;archivio.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>Rimuovere dall&apos;archivio la postazione %1 con tutte le sue installazioni (%2)?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Non tutto è stato rimosso:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>La postazione è stata rimossa.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Rimosse: %1 installazioni.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Sostituire il file già esistente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Riepilogo_annuale_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Riepilogo.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>File PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Disegno del riepilogo annuale …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Postazioni.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Postazioni.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>File CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>File GeoJSON (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>Esportazione delle postazioni …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Effetto netto (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: la velocità consentita della postazione. V85 interpolata. Effetto netto: quanto più frenano tra V1 e V2 i veicoli che arrivano troppo veloci rispetto agli altri.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Installazioni del punto di misura</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Panoramica delle installazioni</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Elenco dei punti di misura</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Svuota il campo archivio</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Svuota il campo di ricerca</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Trasferimento dati Bluetooth</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>&amp;Porta seriale Bluetooth COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Record in memoria:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - luminosità:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(La regolazione automatica della luminosità consente un risparmio energetico medio giornaliero del 50%!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Il trasferimento è ancora in corso. Interromperlo e chiudere la finestra?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Aggiungi all&apos;&amp;archivio</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>Salta &amp;trasferimento dati</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>Soglia di velocità &amp;inferiore:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>Soglia di &amp;velocità superiore:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>&amp;Display lampeggiante (risparmio energetico 60%):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>Cancella &amp;memoria</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>Rilevamento &amp;bidirezionale</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>&amp;Regolazione automatica</translation>
    </message>
    <message>
        <source>Permanent &amp;100 %</source>
        <translation>Permanente &amp;100 %</translation>
    </message>
    <message>
        <source>Permanent &amp;75 %</source>
        <translation>Permanente &amp;75 %</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>A&amp;nnulla</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Tabella dati</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>I dati del diagramma come tabella (%1); %1 o Esc torna al diagramma</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Tabella dati: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copia diagramma</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Nessun dato.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Serie di dati: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: da %2 a %3, %4 valori.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valori</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Secondo asse Y (%1): da %2 a %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Asse Y (%1): da %2 a %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: nessun valore.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: valore massimo %2 a %3, valore minimo %4 a %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Trasferimento dati XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Velocità di trasmissione:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Record ricevuti:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Tentativo:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Tentativi totali:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Questa porta non è disponibile!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Apertura della porta</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>File di statistica del traffico (*.TVD)|*.TVD|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Sostituire il file già esistente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Impossibile scrivere il file %1:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>La cartella non esiste.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>La destinazione è una cartella.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>Spazio esaurito sul supporto dati.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>Il trasferimento è stato terminato e il mittente interrotto.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>I %1 blocchi ricevuti (%2 byte) si trovano in %3; %4 non è stato modificato.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Il trasferimento è incompleto: dopo dieci tentativi falliti consecutivi sono stati ricevuti solo %1 blocchi (%2 byte). Si trovano in %3; il file contiene solo una parte della memoria dell&apos;apparecchio.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Il trasferimento è stato interrotto: sono stati ricevuti solo %1 blocchi (%2 byte). Si trovano in %3; il file contiene solo una parte della memoria dell&apos;apparecchio.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>La connessione all&apos;interfaccia è stata persa: sono stati ricevuti solo %1 blocchi (%2 byte). Si trovano in %3; il file contiene solo una parte della memoria dell&apos;apparecchio.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>La connessione all&apos;interfaccia è stata persa prima di ricevere un blocco; %1 non è stato modificato.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>Non è stato ricevuto alcun blocco; %1 non è stato modificato.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Il trasferimento è stato interrotto prima di ricevere un blocco; %1 non è stato modificato.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nuovo.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Il trasferimento è ancora in corso. Interromperlo e chiudere la finestra?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>Il trasferimento è completo. Aggiungere %1 anche all&apos;archivio?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Porta:</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Interrompi</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Titolo del diagramma</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Velocità (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagramma Vd, V%1, Vmax per ora del giorno</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagramma Numero di misurazioni per velocità</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Numero di misurazioni</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagramma Numero medio di misurazioni per ora del giorno</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Numero medio di misurazioni</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagramma Numero di misurazioni nel periodo di misura</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Data, ora</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagramma Velocità per percentuale di misurazioni</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Nota: x % dei veicoli viaggia più lentamente o al massimo a y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagramma Vd, V%1, Vmax, numero di misurazioni per giorno della settimana</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>Impossibile stampare il diagramma:
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Numero di misurazioni ................................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Velocità media ............................................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>%1% dei veicoli viaggia più lentamente o al massimo a ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Velocità massima ........................................................</translation>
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
        <translation>Periodo: </translation>
    </message>
    <message>
        <source>Anzahl der Messwerte </source>
        <translation>Numero di misurazioni </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Velocità media </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Velocità massima </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD funzioni di esportazione</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Rapporti di velocità:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>Esporta &amp;tutti i record</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>&amp;Esporta i record filtrati</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Panoramica giornaliera per direzione</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Guida – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Testo della guida</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Riepilogo annuale %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Riepilogo di tutte le installazioni</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Riepilogo annuale</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>tutte le installazioni</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>tutte le installazioni (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>dal %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>fino al %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Postazioni: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Installazioni: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>ordinato per V85 − limite, il maggiore prima</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Località</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Modus</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Erlaubt</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − limite</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Oltre il limite</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Oltre il limite + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Effetto netto</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display acceso</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>Nessuna installazione in questo periodo.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Effetto netto: quanto più frenano davanti al display i veicoli che arrivano troppo veloci rispetto agli altri veicoli. Campo vuoto: il valore non è determinabile.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 e velocità consentita per installazione</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>velocità consentita</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Velocità (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Posizione e postazione</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · stampato il %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>Impossibile disegnare il riepilogo.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Aggiungi all&apos;archivio</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Aggiungere il file %1 all&apos;archivio. Scegliere la sua postazione o crearne una nuova.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Aggiungere %1 file all&apos;archivio: %2. Scegliere la loro postazione o crearne una nuova.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Modifica installazione</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>L&apos;installazione %1 appartiene alla postazione scelta; i suoi dati valgono per tutte le sue installazioni.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Modifica postazione</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>I dati valgono per tutte le installazioni di questa postazione; i loro indicatori vengono ricalcolati.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Postazione:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Nome (via):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>&amp;Località:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>La&amp;titudine (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>Lon&amp;gitudine (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>V&amp;elocità consentita:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Direzione «+»:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Direzione «−»:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>N&amp;ota sulla postazione:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display durante la misura:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Nota sull&apos;&amp;installazione:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Nuova postazione</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>ad es. Via Roma 12</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>ad es. Paesenuovo</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>ad es. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>ad es. verso il centro</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>ad es. verso l&apos;esterno</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display acceso</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>nascosto</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>Una postazione ha bisogno di un nome, ad esempio la via.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>La latitudine deve restare vuota o essere un numero da −90 a 90 gradi.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>La longitudine deve restare vuota o essere un numero da −180 a 180 gradi.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>Una posizione ha bisogno di latitudine e longitudine.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La velocità consentita deve restare vuota o essere un numero intero da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Rapporto della postazione</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Misurazione</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Numero di misurazioni</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Serie di misurazioni nel file</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Velocità media Vd</translation>
    </message>
    <message>
        <source>V15</source>
        <translation>V15</translation>
    </message>
    <message>
        <source>V50 (Median)</source>
        <translation>V50 (mediana)</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>95-%-Intervall von V85</source>
        <translation>Intervallo al 95% di V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>solo da N = 20</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Velocità massima Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Intervallo di 10 %1 più frequente</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>di cui veicoli nell&apos;intervallo</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Quota sopra %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Solo %1 misurazioni: V85 e il suo intervallo di confidenza si basano su pochi veicoli e sono incerti. V85 diventa affidabile a partire da circa 100 misurazioni.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effetto del display</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Veicoli con V2 (verso il display)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Troppo veloci all&apos;arrivo (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>di cui rallentati fino al limite (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>di cui hanno rallentato (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Riduzione media V1 − V2 dei troppo veloci</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Riduzione media V1 − V2 degli altri</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>Nessuna misurazione con V2: l&apos;effetto del display non è misurabile.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Qualità dei dati (intero file, senza filtro)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 misurazioni</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Interruzioni oltre 2 ore</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Il tempo va all&apos;indietro in una serie di misurazioni</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Serie %1, record %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (valore massimo del dispositivo)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Giorno della settimana e ora</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Numero di misurazioni per giorno della settimana e ora</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Quota sopra %1 %2 in % per giorno della settimana e ora</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Veicoli troppo veloci all&apos;arrivo che hanno rallentato a %1 %2 o meno, in % per ora</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>tutti i giorni</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Ambito e fonte</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>nessuno: tutti i record del file</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Giorni con dati</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Display durante la misurazione</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display acceso</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>misura nascosta</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Direzioni</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>entrambe</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Esclusi perché non plausibili (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolato)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Velocità media dei veicoli oltre %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>File %1 · SHA-256 %2 · TVD Auswertung %3 · creato il %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Effetto proprio del display</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95%: da %2 a %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>Di quanto i veicoli arrivati troppo veloci rallentano di più tra V1 e V2 rispetto agli altri veicoli: la parte della riduzione attribuibile al display.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>non determinabile (servono almeno 2 veicoli con V2 per gruppo)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>di cui rallentati di almeno 3 %1</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: l&apos;85% dei veicoli viaggia al massimo a %2 %3; il %4 viaggia a più di 10 %3 oltre i %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>L&apos;85% dei veicoli viaggia al massimo a %1 %2; il %3 supera il limite di oltre 10 %2.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>Il maggior numero di veicoli oltre 20 sopra il limite: %1, ore %2–%3.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>Il display riduce la velocità dei conducenti troppo veloci di %1 %2 in più rispetto a quella degli altri.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>Un effetto proprio del display non è dimostrabile (95%: da %1 a %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Senza misurazioni con V2 l&apos;effetto del display non è determinabile.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 veicoli: sufficienti per un V85 stabile.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Solo %1 veicoli: troppo pochi per un V85 stabile.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Volume di traffico</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Giorni completi (esclusi il primo e l&apos;ultimo)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Veicoli al giorno</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>per giorno feriale (lun–ven)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>per giorno del fine settimana (sab, dom)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Ora di punta</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>ore %1–%2, %3 al giorno</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>nessun giorno completo nei dati</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Superamenti oltre %1 %2 dopo la detrazione della tolleranza</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolleranza 3 km/h fino a 100 km/h, oltre il 3% (arrotondato per eccesso); classi in km/h oltre il limite.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>entro la tolleranza</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>Le 10 misurazioni più alte</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(valore massimo del dispositivo)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>Per la polizia: ore con più veicoli oltre %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Giorno della settimana e ora, numero nell&apos;intero periodo e media per ciascun giorno di quel tipo.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, ore %2–%3: %4 veicoli, %5 al giorno</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Veicoli troppo veloci all&apos;arrivo al giorno e quota rallentata a %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Numero medio di misurazioni al giorno, per giorno della settimana e ora</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Grigio con numero: meno di 30 veicoli, troppo pochi per una quota.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>Il titolo indica %1 %3, la valutazione usa la velocità consentita %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Giorno della settimana</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Veicoli</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>al giorno</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Scala di colori da %1 (chiaro) a %2 (scuro).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Dati di: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 valori da %3 a %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: valore massimo %2 a %3, minimo %4 a %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: nessun valore.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Postazione</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>Dati della postazione per il rapporto della postazione su %1. Vengono salvati per questo file.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>Pos&amp;tazione (via, località):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Direzione «+»:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Direzione «−»:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Display durante la misura:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>V&amp;elocità consentita:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>&amp;Plausibile fino a:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>ad es. verso il centro</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>ad es. verso l&apos;esterno</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indicato</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>display acceso</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>misura nascosta</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>I veicoli con V1 superiore sono considerati misure errate e non vengono contati nel rapporto. Vuoto: nessun limite.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La velocità consentita deve essere un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>Il limite di plausibilità deve restare vuoto o essere un numero intero da %1 a %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>Il limite di plausibilità (%1 %3) deve essere superiore alla velocità consentita (%2 %3).</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - statistica del traffico</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Esporta...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>E&amp;sci</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Trasferimento dati</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Ricevi dati via &amp;RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>Trasferimento dati &amp;Bluetooth</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Opzioni...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Apri</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Trasferimento dati</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Trasferimento dati Bluetooth</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Funzioni di filtro</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Da:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistica</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Numero di misurazioni:</translation>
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
        <translation>Eccesso di velocità:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagramma %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Numero di misurazioni per velocità</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Numero medio di misurazioni per ora del giorno</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Numero di misurazioni nel periodo di misura</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Velocità per percentuale di misurazioni</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Intervallo:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>ore</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Velocità all&apos;ingresso nell&apos;area</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>di rilevamento (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Velocità all&apos;uscita dall&apos;area</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>di rilevamento (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Velocità media</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>o al massimo a questa velocità</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Velocità massima</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Riduzione media della velocità</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>dovuta al display (V1 meno V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Rapporto della postazione...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Confronto...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Archivio...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archivio</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Cartelle di lavoro (*.xlsx)|*.xlsx|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Scrittura della cartella di lavoro</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Esporta come cartella di la&amp;voro...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Periodo dal</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Periodo al</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Ora da</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Ora a</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Giorno da</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Giorno a</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Velocità da</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Velocità a</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Percentuale x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Dati del diagramma</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Crea diagramma %1</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Intervallo diagramma %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Diagramma %1 tridimensionale</translation>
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
        <translation>Numero di misurazioni</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Velocità media Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Velocità percentile V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Riduzione media Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Velocità massima Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Eccesso di velocità</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Risultato: %1 misurazioni, statistica non calcolata</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Risultato: %1 misurazioni, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % sopra %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>Data ini&amp;ziale:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>&amp;Data finale:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Ora &amp;iniziale:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>Ora fi&amp;nale:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>&amp;Ora:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Giorno:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>Velocit&amp;à:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>Dir&amp;ezione:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>Fi&amp;ltra</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>&amp;Ricarica tutti i dati</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>&amp;Cancella dati del diagramma</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>&amp;Velocità consentita:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>Ca&amp;mpo di testo nel diagramma</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Rapporto della postazione come pagina &amp;web...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Testo per i diagrammi</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Conclusione</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 non è confrontabile: un lato non ha misurazioni</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 è passato da %1 a %2 %3; con meno di 20 misurazioni su un lato non c&apos;è intervallo</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>la quota oltre %1 %2 non è confrontabile</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>Intervallo al 95 %</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Esito</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>nessun intervallo</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>nessuna variazione chiara</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>da %1 a %2</translation>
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
        <translation>Intervallo al 95 % di V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Quota oltre %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Troppo veloci all&apos;arrivo, con V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Di cui hanno rallentato (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Allineato alla composizione del traffico di A</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Misurazioni (B ponderato)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Numero effettivo</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Escluse (celle di un solo lato)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Consentito: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Allineato alla composizione del traffico di A: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Confronto prima – dopo</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: nessuna variazione chiara, %1 e %2 %3 (intervallo al 95 % della differenza da %4 a %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, scesa da %2 a %3 %4 (intervallo al 95 % della differenza da %5 a %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, salita da %2 a %3 %4 (intervallo al 95 % della differenza da %5 a %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>la quota sopra %1 %2: nessuna variazione chiara, %3 % e %4 % (intervallo al 95 % della differenza da %5 a %6 punti percentuali)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>la quota sopra %1 %2: %3, scesa da %4 % a %5 % (intervallo al 95 % della differenza da %6 a %7 punti percentuali)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>la quota sopra %1 %2: %3, salita da %4 % a %5 % (intervallo al 95 % della differenza da %6 a %7 punti percentuali)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (complementare)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Nessun abbinamento: A e B non hanno celle tipo di giorno × ora in comune.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A è calcolato dai valori non arrotondati e può differire di %1 dalla differenza dei valori mostrati.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Esito: nessuna variazione chiara se l&apos;intervallo al 95 % contiene 0; piccola variazione se esclude 0 ma rientra in ±%1 %2 (quote: ±%3 punti percentuali); variazione netta se sta del tutto oltre.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 e la quota sopra %1 %2 sono i valori principali. Le altre righe sono complementari: se si verificano molte righe al 5 % ciascuna, alcune mostrano una variazione per puro caso.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>piccola variazione</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>variazione netta</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Abbinato al traffico di A: nessun confronto, A e B non hanno celle tipo di giorno × ora in comune.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>L&apos;abbinamento ha escluso %1 misure di A e %2 di B, in celle tipo di giorno × ora presenti in un solo lato.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>velocità consentita propria</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Di cui rallentati a %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Consentito (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 e le quote sopra %1 e sopra %2 %3 sono i valori principali. Le altre righe sono complementari: se si verificano molte righe al 5 % ciascuna, alcune mostrano una variazione per puro caso.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Entrambi i lati sono misurati con entrambe le velocità consentite (A: %1, B: %2 %3); le righe sull&apos;effetto del display misurano ogni lato con la propria.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Consentito A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Consentito B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · creato il %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Confronto</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (prima)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (dopo)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Confronta</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Stampa...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>questo file</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>altro file:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Scegli file...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Periodo dal:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>al:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>File di statistica del traffico (*.TVD)|*.TVD|Tutti i file (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Scegliere un file per %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>Il file %1 non può essere valutato.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>I valori di filtro della finestra principale non sono validi.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>Impossibile stampare il confronto: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Rilevanza:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>punti percentuali</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>Gli altri valori di filtro della finestra principale valgono per entrambi i lati.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>Direzione &amp;opposta come controllo</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: la direzione −, che il display non vede; B: la direzione +, verso cui è rivolto il display; entrambe sull&apos;intero periodo di questo file.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Direzione:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Consentito:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Rilevanza velocità</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Rilevanza quota</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tabella di confronto</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>altro file</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Scegli file</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Periodo dal</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Periodo al</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Velocità consentita</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Curve cumulative della velocità, A e B</translation>
    </message>
</context>
</TS>
