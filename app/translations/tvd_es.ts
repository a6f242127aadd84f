<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>el:               a las:</translation>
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
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copiar diagrama</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Transferencia de datos XModem</translation>
    </message>
    <message>
        <source>Schnittstelle:</source>
        <translation>Puerto:</translation>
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
        <source>START</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Abbruch</source>
        <translation>Interrumpir</translation>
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
        <source>Alle Datensätze exportieren</source>
        <translation>Exportar todos los registros</translation>
    </message>
    <message>
        <source>Gefilterte Datensätze exportieren</source>
        <translation>Exportar los registros filtrados</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Informes de velocidad:</translation>
    </message>
    <message>
        <source>Tagesüberblick getrennt nach Richtung</source>
        <translation>Resumen diario por sentido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancelar</translation>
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
        <source>Startdatum:</source>
        <translation>Fecha inicial:</translation>
    </message>
    <message>
        <source>Enddatum:</source>
        <translation>Fecha final:</translation>
    </message>
    <message>
        <source>Startzeit:</source>
        <translation>Hora inicial:</translation>
    </message>
    <message>
        <source>Endzeit:</source>
        <translation>Hora final:</translation>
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
        <source>Uhrzeit:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Wochentag:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>Geschwindigkeit:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Sentido:</translation>
    </message>
    <message>
        <source>Filtern</source>
        <translation>Filtrar</translation>
    </message>
    <message>
        <source>Alle Daten neu laden</source>
        <translation>Recargar todos los datos</translation>
    </message>
    <message>
        <source>Diagrammdaten löschen</source>
        <translation>Borrar datos del diagrama</translation>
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
        <source>Erlaubte Geschwindigkeit:</source>
        <translation>Velocidad permitida:</translation>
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
        <source>Textfeld im Diagramm</source>
        <translation>Campo de texto del diagrama</translation>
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
</context>
</TS>
