<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagrama %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Día × hora</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Emplazamiento y archivo</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Número de mediciones</translation>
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
        <translation>Exceso de velocidad (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Velocidad permitida (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Sentido +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Sentido −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Desviación estándar (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolada (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, intervalo del 95 %, límite inferior (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, intervalo del 95 %, límite superior (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Proporción por encima de %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>V1 media de los vehículos por encima de %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Efecto del indicador</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Vehículos con V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Demasiado rápidos a la llegada, por encima de %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>De ellos, frenaron a %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>De ellos, redujeron la velocidad (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>De ellos, redujeron 3 %1 o más (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Reducción media de los demasiado rápidos (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Reducción media de los demás (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Efecto propio del indicador (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Efecto propio, intervalo del 95 %, límite inferior (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Efecto propio, intervalo del 95 %, límite superior (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Alcance y origen</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>ninguno: todos los registros del archivo</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Días con datos</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Excluidas por no plausibles (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Versión del programa</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Creado el</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>Las mediciones ocupan %1 hojas: %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Número de mediciones por día de la semana y hora</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 por día de la semana y hora (%1, a partir de %2 mediciones)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Proporción por encima de %1 %2 por día de la semana y hora (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Nombre del sentido +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Nombre del sentido −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Indicador durante la medición</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Límite de plausibilidad (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Archivo de datos</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Mediciones en el archivo</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Sentidos</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>ambos</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Series de mediciones</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Calidad de los datos</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Interrupciones de más de 2 horas</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, el valor máximo del equipo</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 por encima de V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>pantalla encendida</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>medición oculta</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>La hora retrocede en una serie de mediciones</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>El umbral inferior o superior está fuera del rango previsto (0 a 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Ajuste de umbrales</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>¡Este puerto no está disponible!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Apertura del puerto</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Establecimiento de la conexión</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>¡El equipo de radar no responde!</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>¡Error en la consulta!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>¡Respuesta incorrecta del equipo de radar!</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Número de registros</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>Borrar memoria del TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>¡Sin respuesta al borrar la memoria!</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>¡Error al borrar la memoria!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al borrar la memoria!</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>Ajuste de hora del TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>¡Sin respuesta al ajustar la hora!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>¡Error al ajustar la hora!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar la hora!</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>Ajuste de fecha del TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>¡Sin respuesta al ajustar la fecha!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>¡Error al ajustar la fecha!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar la fecha!</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>Ajustes del TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>¡Sin respuesta al ajustar el umbral inferior!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>¡Error al ajustar el umbral inferior!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar el umbral inferior!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>¡Sin respuesta al ajustar el umbral superior!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>¡Error al ajustar el umbral superior!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar el umbral superior!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>¡Sin respuesta al ajustar el modo intermitente!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>¡Error al ajustar el modo intermitente!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar el modo intermitente!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>¡Sin respuesta al ajustar el registro bidireccional de datos!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>¡Error al ajustar el registro bidireccional de datos!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar el registro bidireccional de datos!</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>¡Sin respuesta al ajustar el brillo de los LED!</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>¡Error al ajustar el brillo de los LED!</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>¡Respuesta incorrecta del equipo de radar al ajustar el brillo de los LED!</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>¡Conexión Bluetooth interrumpida!</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>No se pudo escribir el archivo %1:
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>La transferencia de datos es defectuosa: se esperaban %1 bytes (%2 registros), se recibieron %3 bytes. La memoria del equipo de radar no se borró, los ajustes no se enviaron.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>La memoria del equipo de radar está vacía. No se escribió nada en %1.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>La transferencia se ha cancelado.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>¡Se perdió la conexión con la interfaz!</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>Los %1 bytes recibidos están en %2; el archivo elegido no se modificó.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>Los datos se guardaron completos en %1 y la memoria del equipo de radar se borró.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>La memoria del equipo de radar se borró sin transferencia de datos.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>El equipo de radar contiene %1 registros. ¿Borrar la memoria sin transferencia de datos? Los registros se perderán.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nuevo.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Archivos de estadística de tráfico (*.TVD)|*.TVD|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>¿Desea reemplazar el archivo ya existente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>C&amp;errar</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Nombre de archivo: sin título</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Descomprimiendo los datos</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>¡Este archivo no tiene un formato TVD válido!</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>¡No se puede abrir!</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Mediciones iniciadas:</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>el:                 a las:</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Número de registros:</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>Archivo - Información</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Filtrando el sentido de circulación</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Eliminando registros</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Filtrando registros</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>¡Los valores del filtro no son válidos!</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>¿Calcular la estadística inmediatamente?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>¡La base de datos contiene más de 100.000 registros, el cálculo puede durar más de un minuto!</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Sí - calcular la estadística inmediatamente.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>No - los datos se filtrarán antes.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Cálculo de la estadística</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Calculando la velocidad media</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>¡El valor debe estar entre 1 y 99!</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>VPorcentaje</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Vd, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax según la hora</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, número de mediciones según el día de la semana</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% de los vehículos circula más despacio</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Exportando los datos</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Creando el diagrama</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>El intervalo debe ser una hora de 00:01 a 23:59 (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>El intervalo debe ser un número positivo de al menos 0,01.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>¿Desea reemplazar el archivo ya existente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Archivos de texto (*.txt)|*.txt|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>No se pudo escribir el archivo %1:
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Vd   </source>
        <translation>Vd   </translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Sentido:</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Fecha|&gt;Hora|&gt;V1|&gt;V2|&gt;Sent.</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Fecha|&gt;Hora|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Calle ..., sentido ..., límite de .. %1</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 o SL1 está fuera del rango permitido (0 a 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Archivos de estadística de tráfico (*.TVD)|*.TVD|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Hora  |&gt;     Vd|&gt;     V</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Velocidad (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Velocidad|&gt;Cantidad</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Número de mediciones</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Hora  |&gt;  Cantidad</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Número medio de mediciones</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Fecha, hora |&gt;  Cantidad</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Fecha, hora</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Velocidad </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Nota: el x % de los vehículos circula más despacio o como máximo a y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Día|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Cantidad</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Cantidad </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> h hasta el </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Creando el informe del emplazamiento</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>Archivos PDF (*.pdf)|*.pdf|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>Tras el filtro no queda ninguna medición: no hay nada que informar.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>La velocidad permitida no es un número.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>No se pudo completar la salida.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 no es un archivo normal y no se abre.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>El archivo %1 es mayor que %2 MiB y no se abre.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>El diagrama 4 tendría %1 filas; como máximo son posibles %2. Elija un intervalo más amplio, p. ej. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>El diagrama 4 tendría %1 filas; como máximo son posibles %2. Elija un período más corto.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>La memoria no es suficiente para este trabajo. Los datos quedan como estaban.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Periodo de %1 a %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Hora de %1 a %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 de %1 a %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Sentido %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>Todos los registros del archivo, sin filtro</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Filtrado: %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, después </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>El archivo %1 no se puede leer: %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>El archivo %1 está vacío.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>El archivo termina en medio de un registro: sus últimos %1 bytes no se evaluaron.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 «%2» no es una hora. Se espera hh:mm, p. ej. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 «%2» no es un número entero.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Hora desde</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Hora hasta</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Velocidad desde</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Velocidad hasta</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>La velocidad desde (%1) es mayor que la velocidad hasta (%2); no quedaría ningún vehículo.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>El periodo no tiene una fecha válida.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>El día de la semana no es válido.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 no es un archivo normal y no se reemplaza.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Páginas web (*.html)|*.html|Todos los archivos (*.*)|*.*</translation>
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
        <translation>Núcleo</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Arquitectura del procesador</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Versión de Qt</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (compilado con %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Pantalla %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 píxeles, %3 ppp, escala %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Configuración regional</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD software de análisis</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Versión 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Este programa analiza las mediciones del indicador de velocidad TVD. Los resultados sirven para la estadística de tráfico y no son aptos para sancionar excesos de velocidad. No se garantiza que los análisis sean completos y correctos.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Información del &amp;sistema...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Información del sistema</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>frmSplash</name>
    <message>
        <source>Version 5.2</source>
        <translation>Versión 5.2</translation>
    </message>
    <message>
        <source>Auswertesoftware</source>
        <translation>Software de análisis</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – análisis de los datos de medición del indicador de velocidad TVD</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>Las mediciones sirven exclusivamente para la estadística de tráfico, no para la vigilancia del tráfico.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Bi&amp;blioteca:</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Biblioteca propia (%1) – o una conexión PostgreSQL, p. ej. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Vacío: la biblioteca propia de este usuario. Un archivo SQLite o una conexión PostgreSQL (libpq); la contraseña se pide al conectar y nunca se guarda.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Co&amp;nectar</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Emplazamientos</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>Res&amp;umen</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Bu&amp;scar:</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Nombre, localidad o nota</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>&amp;Guardar archivo actual</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Guardar en la biblioteca el archivo abierto en la ventana principal</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>Guardar a&amp;rchivos...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>A&amp;brir</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>Abrir la instalación en la ventana principal (Intro)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Editar...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>Quitar de la biblioteca las instalaciones elegidas o, sin selección, el emplazamiento (Supr)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Informe del emplazamiento...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>&amp;Comparar...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Comparar dos instalaciones del emplazamiento: oculta como A, pantalla encendida como B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Año:</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>todos los años</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>La peor instalación primero: según V85 por encima de la velocidad permitida A del emplazamiento; instalaciones sin A al final.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>Im&amp;primir resumen anual...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>Exportar &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>Exportar &amp;GeoJSON...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>pantalla encendida</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>oculta</translation>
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
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Emplazamiento</translation>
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
        <translation>El servidor de la biblioteca %1 pide una contraseña.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>La contraseña para %1 no fue aceptada. Inténtelo de nuevo:</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>No se puede abrir la biblioteca %1; no se ha modificado.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>La biblioteca está vacía. Guarde el archivo de la ventana principal u otros archivos; cada uno va a un emplazamiento.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>permitido %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>sin velocidad permitida</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>«+» %1, «−» %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>posición %1; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>No hay ningún archivo abierto en la ventana principal.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>La biblioteca no está abierta; el archivo no se ha guardado.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Guardando archivos en la biblioteca …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>No se pudo guardar el emplazamiento:
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Guardados: %1 nuevos, %2 ya en la biblioteca.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Cancelado tras %1 de %2 archivos.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>No guardados:</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>No hay carpeta de trabajo para los archivos de la biblioteca: %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>Leyendo la instalación de la biblioteca …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>No se pudo leer la instalación de la biblioteca:
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Modificando la biblioteca …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>El cambio no se ha guardado:
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>¿Quitar la instalación %1 (%2) de la biblioteca? El archivo no se borra, solo su copia en la biblioteca.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>¿Quitar las %1 instalaciones elegidas de la biblioteca? Los archivos no se borran, solo sus copias en la biblioteca.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>¿Quitar de la biblioteca el emplazamiento %1 con todas sus instalaciones (%2)?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>No se ha quitado todo:
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>El emplazamiento se ha quitado.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Quitadas: %1 instalaciones.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>¿Desea reemplazar el archivo ya existente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Resumen_anual_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Resumen.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>Archivos PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Dibujando el resumen anual …</translation>
    </message>
    <message>
        <source>Messstellen.csv</source>
        <translation>Emplazamientos.csv</translation>
    </message>
    <message>
        <source>Messstellen.geojson</source>
        <translation>Emplazamientos.geojson</translation>
    </message>
    <message>
        <source>CSV-Dateien (*.csv)|*.csv</source>
        <translation>Archivos CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>Archivos GeoJSON (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>Exportando los emplazamientos …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Efecto neto (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A: la velocidad permitida del emplazamiento. V85 interpolada. Efecto neto: cuánto más frenan entre V1 y V2 los que llegan demasiado rápido que los demás.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Instalaciones del punto de medición</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Resumen de las instalaciones</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Lista de puntos de medición</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Vaciar el campo de la biblioteca</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Vaciar el campo de búsqueda</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Transferencia de datos Bluetooth</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>&amp;Puerto serie Bluetooth COM:</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Registros en memoria:</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - brillo:</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(¡La regulación automática del brillo ahorra de media un 50% de energía al día!)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>La transferencia sigue en curso. ¿Interrumpirla y cerrar la ventana?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Guardar en la &amp;biblioteca</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>&amp;Omitir transferencia de datos</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>&amp;Umbral de velocidad inferior:</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>Umbral de &amp;velocidad superior:</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>&amp;Indicación intermitente (60% de ahorro de energía):</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>Borrar &amp;memoria</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>&amp;Registro bidireccional</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>Regulación &amp;automática</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Tabla de datos</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>Los datos del diagrama como tabla (%1); %1 o Esc vuelve al diagrama</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Tabla de datos: %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copiar diagrama</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Serie %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Sin datos.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Series de datos: %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1: de %2 a %3, %4 valores.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valores</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Segundo eje Y (%1): de %2 a %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Eje Y (%1): de %2 a %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: sin valores.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1: valor más alto %2 en %3, valor más bajo %4 en %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Transferencia de datos XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Velocidad de transmisión:</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Registros recibidos:</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Reintento:</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Reintentos totales:</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>¡Este puerto no está disponible!</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Apertura del puerto</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Archivos de estadística de tráfico (*.TVD)|*.TVD|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>¿Desea reemplazar el archivo ya existente </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>No se pudo escribir el archivo %1:
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>La carpeta no existe.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>El destino es una carpeta.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>No queda espacio en el soporte de datos.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>La transferencia se terminó y el emisor se canceló.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>Los %1 bloques recibidos (%2 bytes) están en %3; %4 no se ha modificado.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>La transferencia está incompleta: tras diez intentos fallidos seguidos solo se recibieron %1 bloques (%2 bytes). Están en %3; el archivo contiene solo una parte de la memoria del aparato.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>La transferencia se canceló: solo se recibieron %1 bloques (%2 bytes). Están en %3; el archivo contiene solo una parte de la memoria del aparato.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Se perdió la conexión con la interfaz: solo se recibieron %1 bloques (%2 bytes). Están en %3; el archivo contiene solo una parte de la memoria del aparato.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Se perdió la conexión con la interfaz antes de recibir ningún bloque; %1 no se ha modificado.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>No se recibió ningún bloque; %1 no se ha modificado.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>La transferencia se canceló antes de recibir ningún bloque; %1 no se ha modificado.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nuevo.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>La transferencia sigue en curso. ¿Interrumpirla y cerrar la ventana?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>La transferencia está completa. ¿Guardar %1 también en la biblioteca?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Interrumpir</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Encabezado del diagrama</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Velocidad (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagrama Vd, V%1, Vmax según la hora</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagrama Número de mediciones según la velocidad</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Número de mediciones</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagrama Número medio de mediciones según la hora</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Número medio de mediciones</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagrama Número de mediciones en el periodo de medición</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Fecha, hora</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagrama Velocidad según el porcentaje de mediciones</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Nota: el x % de los vehículos circula más despacio o como máximo a y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagrama Vd, V%1, Vmax, número de mediciones según el día de la semana</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>No se pudo imprimir el diagrama:
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Número de mediciones ..................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Velocidad media ............................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>El %1% de los vehículos no supera ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Velocidad máxima ..........................</translation>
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
        <translation>Número de mediciones </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Velocidad media </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Velocidad máxima </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD funciones de exportación</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Informes de velocidad:</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>&amp;Exportar todos los registros</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>Exportar &amp;los registros filtrados</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>&amp;Resumen diario por sentido</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Ayuda – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Texto de ayuda</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Resumen anual %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Resumen de todas las instalaciones</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Resumen anual</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Periodo: %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>todas las instalaciones</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>todas las instalaciones (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>desde el %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>hasta el %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Emplazamientos: %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Instalaciones: %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>ordenado por V85 − límite, el mayor primero</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Localidad</translation>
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
        <source>Erlaubt</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>V85 − erlaubt</source>
        <translation>V85 − límite</translation>
    </message>
    <message>
        <source>Über erlaubt</source>
        <translation>Por encima del límite</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Por encima del límite + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Efecto neto</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>pantalla encendida</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>oculto</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>No hay ninguna instalación en este periodo.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Efecto neto: cuánto más frenan ante el indicador los vehículos que llegan demasiado rápido que los demás vehículos. Campo vacío: el valor no se puede determinar.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 y velocidad permitida por instalación</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>velocidad permitida</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Velocidad (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Puesto y emplazamiento</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · impreso el %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>No se pudo dibujar el resumen.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Guardar en la biblioteca</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Guardar el archivo %1 en la biblioteca. Elija su emplazamiento o cree uno nuevo.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Guardar %1 archivos en la biblioteca: %2. Elija su emplazamiento o cree uno nuevo.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Editar instalación</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>La instalación %1 pertenece al emplazamiento elegido; sus datos valen para todas sus instalaciones.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Editar emplazamiento</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>Los datos valen para todas las instalaciones de este emplazamiento; sus indicadores se recalculan.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Emplazamiento:</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Nombre (calle):</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>Locali&amp;dad:</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>La&amp;titud (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>Lon&amp;gitud (WGS 84):</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>&amp;Velocidad permitida:</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Sentido «+»:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Sentido «−»:</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>N&amp;ota del emplazamiento:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Pantalla durante la medición:</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Nota de la &amp;instalación:</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Nuevo emplazamiento</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>p. ej. Calle Mayor 12</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>p. ej. Villanueva</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>p. ej. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>p. ej. hacia el centro</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>p. ej. desde el centro</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>pantalla encendida</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>oculta</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>Un emplazamiento necesita un nombre, por ejemplo la calle.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>La latitud debe quedar vacía o ser un número de −90 a 90 grados.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>La longitud debe quedar vacía o ser un número de −180 a 180 grados.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>Una posición necesita latitud y longitud.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La velocidad permitida debe quedar vacía o ser un número entero de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Informe del emplazamiento</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Medición</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Número de mediciones</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Series de mediciones en el archivo</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Velocidades</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Velocidad media Vd</translation>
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
        <translation>Intervalo del 95 % de V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>solo a partir de N = 20</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Velocidad máxima Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Intervalo de 10 %1 más frecuente</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>de ellos, vehículos en el intervalo</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Proporción por encima de %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Solo %1 mediciones: V85 y su intervalo de confianza se basan en pocos vehículos y son inciertos. V85 es fiable a partir de unas 100 mediciones.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Efecto del indicador</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Vehículos con V2 (hacia el indicador)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Llegan demasiado rápido (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>de ellos, bajan al límite (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>de ellos, reducen la velocidad (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Red. media V1 − V2, demasiado rápidos</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Red. media V1 − V2, los demás</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>No hay mediciones con V2: no se puede medir el efecto del indicador.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Calidad de los datos (archivo completo, sin filtro)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2: %3 mediciones</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Interrupciones de más de 2 horas</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>La hora retrocede en una serie de mediciones</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Serie %1, registro %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (valor máximo del equipo)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Día de la semana y hora</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Número de mediciones por día de la semana y hora</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Proporción por encima de %1 %2 en % por día de la semana y hora</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Vehículos demasiado rápidos a la llegada que frenaron a %1 %2 o menos, en % por hora</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>todos los días</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Alcance y fuente</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>ninguno: todos los registros del archivo</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Días con datos</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Indicador durante la medición</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>pantalla encendida</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>medición oculta</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Sentidos</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>ambos</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Excluidas por no plausibles (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolada)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Velocidad media de los vehículos por encima de %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>Archivo %1 · SHA-256 %2 · TVD Auswertung %3 · creado el %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Efecto propio del indicador</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95 %: %2 a %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>Cuánto más frenan entre V1 y V2 los vehículos que llegan demasiado rápido que los demás vehículos: la parte de la reducción atribuible al indicador.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>no determinable (se necesitan al menos 2 vehículos con V2 por grupo)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>de ellos, al menos 3 %1 más lentos</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1: el 85 % de los vehículos circula como máximo a %2 %3; el %4 circula a más de 10 %3 por encima de %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>El 85 % de los vehículos circula como máximo a %1 %2; el %3 supera el límite en más de 10 %2.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>Mayor número de excesos de más de 20: %1, %2–%3 h.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>El indicador reduce la velocidad de los conductores demasiado rápidos %1 %2 más que la de los demás.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>No se puede demostrar un efecto propio del indicador (95 %: %1 a %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Sin mediciones con V2 no se puede determinar el efecto del indicador.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 vehículos: suficientes para una V85 estable.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Solo %1 vehículos: demasiado pocos para una V85 estable.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Intensidad de tráfico</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Días completos (sin el primero ni el último)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Vehículos por día</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>por día laborable (lun–vie)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>por día de fin de semana (sáb, dom)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Hora punta</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>%1–%2 h, %3 por día</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>ningún día completo en los datos</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Excesos por encima de %1 %2 tras descontar la tolerancia</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolerancia de 3 km/h hasta 100 km/h, por encima el 3 % (redondeado hacia arriba); clases en km/h por encima del límite.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>dentro de la tolerancia</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>Las 10 mediciones más altas</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(valor máximo del equipo)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>Para la policía: horas con más vehículos por encima de %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Día de la semana y hora, número en todo el período y media por cada día de ese tipo.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, %2–%3 h: %4 vehículos, %5 por día</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Vehículos demasiado rápidos al llegar por día y proporción que frenó a %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Número medio de mediciones por día, según día de la semana y hora</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Gris con número: menos de 30 vehículos, demasiado pocos para una proporción.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>El título indica %1 %3; las cifras usan la velocidad permitida %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Momento</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Día de la semana</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>por día</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Escala de colores de %1 (claro) a %2 (oscuro).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Datos de: %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1: %2 valores de %3 a %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1: valor máximo %2 en %3, mínimo %4 en %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1: sin valores.</translation>
    </message>
</context>
<context>
    <name>tvd::Standortdialog</name>
    <message>
        <source>Standort</source>
        <translation>Emplazamiento</translation>
    </message>
    <message>
        <source>Angaben zum Standort für den Standortbericht über %1. Sie werden für diese Datei gespeichert.</source>
        <translation>Datos del emplazamiento para el informe del emplazamiento de %1. Se guardan para este archivo.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Emplazamiento (calle, localidad):</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Sentido «+»:</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Sentido «−»:</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Pantalla durante la medición:</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>&amp;Velocidad permitida:</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>Plau&amp;sible hasta:</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>p. ej. hacia el centro</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>p. ej. desde el centro</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>pantalla encendida</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>medición oculta</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Los vehículos con V1 superior se consideran mediciones erróneas y no se cuentan en el informe. Vacío: sin límite.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La velocidad permitida debe ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>El límite de plausibilidad debe quedar vacío o ser un número entero de %1 a %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>El límite de plausibilidad (%1 %3) debe ser mayor que la velocidad permitida (%2 %3).</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - estadística de tráfico</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Transferencia</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Recibir datos por &amp;RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>Transferencia de datos &amp;Bluetooth</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Opciones...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Transferencia de datos</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Transferencia de datos Bluetooth</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Funciones de filtro</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Estadística</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Número de mediciones:</translation>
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
        <translation>Exceso de velocidad:</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagrama %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Número de mediciones según la velocidad</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Número medio de mediciones según la hora</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Número de mediciones en el periodo de medición</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Velocidad según el porcentaje de mediciones</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Intervalo:</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Velocidad al entrar en la</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>zona de detección (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Velocidad al salir de la</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>zona de detección (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Velocidad media</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>o como máximo a esta velocidad</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Velocidad máxima</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Reducción media de la velocidad</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>debida al indicador (V1 menos V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Informe del emplazamiento...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Comparar...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Ayuda</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>&amp;Biblioteca...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Libros de trabajo (*.xlsx)|*.xlsx|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Escribiendo el libro de trabajo</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Exportar como &amp;libro de trabajo...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Período desde</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Período hasta</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Hora desde</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Hora hasta</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Día desde</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Día hasta</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Velocidad desde</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Velocidad hasta</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Porcentaje x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valores medidos</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Datos del diagrama</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Crear diagrama %1</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Intervalo del diagrama %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Diagrama %1 tridimensional</translation>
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
        <translation>Número de mediciones</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Velocidad media Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Velocidad percentil V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Reducción media Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Velocidad máxima Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Exceso de velocidad</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Resultado: %1 mediciones, estadística no calculada</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Resultado: %1 mediciones, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % por encima de %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>&amp;Fecha inicial:</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>F&amp;echa final:</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Hora &amp;inicial:</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>Hora fi&amp;nal:</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>H&amp;ora:</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>&amp;Velocidad:</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>&amp;Sentido:</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>Fi&amp;ltrar</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>&amp;Recargar todos los datos</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>&amp;Borrar datos del diagrama</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>Velocidad &amp;permitida:</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>Ca&amp;mpo de texto del diagrama</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Informe del emplazamiento como página &amp;web...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Texto para los diagramas</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Conclusión</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 no se puede comparar: un lado no tiene mediciones</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 pasó de %1 a %2 %3; con menos de 20 mediciones en un lado no hay intervalo</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>la proporción por encima de %1 %2 no se puede comparar</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>Intervalo del 95 %</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>sin intervalo</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>sin cambio claro</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 a %2</translation>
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
        <translation>Intervalo del 95 % de V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Proporción por encima de %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Demasiado rápidos al llegar, con V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>De ellos, redujeron la velocidad (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Ajustado a la composición del tráfico de A</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Mediciones (B ponderado)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Número efectivo</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Excluidas (celdas de un solo lado)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Permitido: %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Ajustado a la composición del tráfico de A: %1; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Comparación antes – después</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85: sin cambio claro, %1 y %2 %3 (intervalo del 95 % de la diferencia de %4 a %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, bajó de %2 a %3 %4 (intervalo del 95 % de la diferencia de %5 a %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85: %1, subió de %2 a %3 %4 (intervalo del 95 % de la diferencia de %5 a %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>la proporción por encima de %1 %2: sin cambio claro, %3 % y %4 % (intervalo del 95 % de la diferencia de %5 a %6 puntos porcentuales)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>la proporción por encima de %1 %2: %3, bajó del %4 % al %5 % (intervalo del 95 % de la diferencia de %6 a %7 puntos porcentuales)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>la proporción por encima de %1 %2: %3, subió del %4 % al %5 % (intervalo del 95 % de la diferencia de %6 a %7 puntos porcentuales)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (complementario)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Sin emparejamiento: A y B no tienen celdas de tipo de día × hora en común.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A se calcula con los valores sin redondear y puede diferir en %1 de la diferencia de los valores mostrados.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Resultado: sin cambio claro si el intervalo del 95 % contiene 0; cambio pequeño si excluye 0 pero entra en ±%1 %2 (proporciones: ±%3 puntos porcentuales); cambio claro si queda totalmente fuera.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 y la proporción por encima de %1 %2 son los valores principales. Las demás filas son complementarias: si se prueban muchas filas al 5 % cada una, algunas muestran un cambio por puro azar.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>cambio pequeño</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>cambio claro</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Emparejado con la mezcla de tráfico de A: sin comparación, A y B no tienen celdas de tipo de día × hora en común.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>El emparejamiento dejó fuera %1 mediciones de A y %2 de B, en celdas de tipo de día × hora que solo tiene un lado.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>su propia velocidad permitida</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>De ellos, frenaron a %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Permitido (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 y las proporciones por encima de %1 y de %2 %3 son los valores principales. Las demás filas son complementarias: si se prueban muchas filas al 5 % cada una, algunas muestran un cambio por puro azar.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Ambos lados se miden con ambas velocidades permitidas (A: %1, B: %2 %3); las filas sobre el efecto del panel miden cada lado con la suya.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Permitido A: %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Permitido B: %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · creado el %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (antes)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (después)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Comparar</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>este archivo</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>otro archivo:</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Elegir archivo...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Período desde:</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Archivos de estadística de tráfico (*.TVD)|*.TVD|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Elija un archivo para %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>El archivo %1 no se puede evaluar.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>Los valores de filtro de la ventana principal no son válidos.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>No se pudo imprimir la comparación: %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Relevancia:</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>puntos porcentuales</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>Los demás valores de filtro de la ventana principal se aplican a ambos lados.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>Sentido &amp;contrario como control</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A: el sentido −, que el panel no ve; B: el sentido +, hacia el que mira el panel; ambos en todo el periodo de este archivo.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Sentido:</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Permitido:</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Relevancia velocidad</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Relevancia proporción</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tabla de comparación</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>otro archivo</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Elegir archivo</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Período desde</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Período hasta</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Velocidad permitida</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Curvas acumuladas de velocidad, A y B</translation>
    </message>
</context>
</TS>
