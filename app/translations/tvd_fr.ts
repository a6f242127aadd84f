<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Arbeitsmappe</name>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagramme %1</translation>
    </message>
    <message>
        <source>Wochentag × Stunde</source>
        <translation>Jour × heure</translation>
    </message>
    <message>
        <source>Standort und Datei</source>
        <translation>Site et fichier</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Nombre de mesures</translation>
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
        <translation>Excès de vitesse (%)</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit (%1)</source>
        <translation>Vitesse autorisée (%1)</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Richtung +</source>
        <translation>Sens +</translation>
    </message>
    <message>
        <source>Richtung −</source>
        <translation>Sens −</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Standardabweichung (%1)</source>
        <translation>Écart type (%1)</translation>
    </message>
    <message>
        <source>V%1 interpoliert (%2)</source>
        <translation>V%1 interpolée (%2)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall von (%1)</source>
        <translation>V85, intervalle à 95 %, borne inférieure (%1)</translation>
    </message>
    <message>
        <source>V85, 95-%-Intervall bis (%1)</source>
        <translation>V85, intervalle à 95 %, borne supérieure (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Part au-dessus de %1 %2 (%)</translation>
    </message>
    <message>
        <source>Mittlere V1 der Fahrzeuge über %1 %2 (%2)</source>
        <translation>V1 moyenne des véhicules au-dessus de %1 %2 (%2)</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effet de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2</source>
        <translation>Véhicules avec V2</translation>
    </message>
    <message>
        <source>Zu schnell bei der Einfahrt, über %1 %2 (%)</source>
        <translation>Trop rapides à l&apos;arrivée, au-dessus de %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon auf %1 %2 gebremst (%)</source>
        <translation>Dont ralentis à %1 %2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Dont ralentis (%)</translation>
    </message>
    <message>
        <source>Davon um 3 %1 oder mehr langsamer (%)</source>
        <translation>Dont ralentis de 3 %1 ou plus (%)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der zu Schnellen (%1)</source>
        <translation>Réduction moyenne des trop rapides (%1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion der übrigen (%1)</source>
        <translation>Réduction moyenne des autres (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige (%1)</source>
        <translation>Effet propre de l&apos;afficheur (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall von (%1)</source>
        <translation>Effet propre, intervalle à 95 %, borne inférieure (%1)</translation>
    </message>
    <message>
        <source>Eigene Wirkung, 95-%-Intervall bis (%1)</source>
        <translation>Effet propre, intervalle à 95 %, borne supérieure (%1)</translation>
    </message>
    <message>
        <source>Umfang und Herkunft</source>
        <translation>Portée et source</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>aucun : tous les enregistrements du fichier</translation>
    </message>
    <message>
        <source>Erster Datensatz</source>
        <translation>Premier enregistrement</translation>
    </message>
    <message>
        <source>Letzter Datensatz</source>
        <translation>Dernier enregistrement</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Jours avec données</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Écartées car non plausibles (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Programmversion</source>
        <translation>Version du programme</translation>
    </message>
    <message>
        <source>Erstellt am</source>
        <translation>Créé le</translation>
    </message>
    <message>
        <source>Die Messungen stehen auf %1 Blättern: %2.</source>
        <translation>Les mesures s&apos;étendent sur %1 feuilles : %2.</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Nombre de mesures par jour de la semaine et par heure</translation>
    </message>
    <message>
        <source>V85 je Wochentag und Stunde (%1, ab %2 Messwerten)</source>
        <translation>V85 par jour de la semaine et par heure (%1, à partir de %2 mesures)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 je Wochentag und Stunde (%)</source>
        <translation>Part au-dessus de %1 %2 par jour de la semaine et par heure (%)</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Name der Richtung +</source>
        <translation>Nom du sens +</translation>
    </message>
    <message>
        <source>Name der Richtung −</source>
        <translation>Nom du sens −</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Afficheur pendant la mesure</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Plausibilitätsgrenze (%1)</source>
        <translation>Limite de plausibilité (%1)</translation>
    </message>
    <message>
        <source>Datendatei</source>
        <translation>Fichier de données</translation>
    </message>
    <message>
        <source>Messwerte in der Datei</source>
        <translation>Mesures dans le fichier</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>eine</source>
        <translation>un seul</translation>
    </message>
    <message>
        <source>Messläufe</source>
        <translation>Séries de mesures</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Datenqualität</source>
        <translation>Qualité des données</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Interruptions de plus de 2 heures</translation>
    </message>
    <message>
        <source>V1 = 255, der höchste Wert des Geräts</source>
        <translation>V1 = 255, valeur maximale de l&apos;appareil</translation>
    </message>
    <message>
        <source>V2 über V1 + 20</source>
        <translation>V2 au-dessus de V1 + 20</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>afficheur allumé</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>mesure discrète</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Le temps recule au sein d&apos;une série de mesures</translation>
    </message>
</context>
<context>
    <name>BT</name>
    <message>
        <source>Die untere oder obere Schwelle liegt ausserhalb des vorgegebenen Bereichs (0 bis 200 %1)</source>
        <translation>Le seuil inférieur ou supérieur est hors de la plage prévue (0 à 200 %1)</translation>
    </message>
    <message>
        <source>Schwelleneinstellung</source>
        <translation>Réglage des seuils</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Ce port n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Ouverture du port</translation>
    </message>
    <message>
        <source>Verbindungsaufbau</source>
        <translation>Établissement de la connexion</translation>
    </message>
    <message>
        <source>Keine Reaktion des Radargerätes!</source>
        <translation>Pas de réaction de l&apos;appareil radar !</translation>
    </message>
    <message>
        <source>Fehler bei der Abfrage!</source>
        <translation>Erreur lors de l&apos;interrogation !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar !</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze</source>
        <translation>Nombre d&apos;enregistrements</translation>
    </message>
    <message>
        <source>TVD Speicher löschen</source>
        <translation>Effacer la mémoire TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Löschen des Speichers!</source>
        <translation>Pas de réaction lors de l&apos;effacement de la mémoire !</translation>
    </message>
    <message>
        <source>Fehler beim Löschen des Speichers!</source>
        <translation>Erreur lors de l&apos;effacement de la mémoire !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Löschen des Speichers!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors de l&apos;effacement de la mémoire !</translation>
    </message>
    <message>
        <source>TVD Uhrzeiteinstellung</source>
        <translation>Réglage de l&apos;heure TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der Uhrzeit!</source>
        <translation>Pas de réaction lors du réglage de l&apos;heure !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der Uhrzeit!</source>
        <translation>Erreur lors du réglage de l&apos;heure !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der Uhrzeit!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage de l&apos;heure !</translation>
    </message>
    <message>
        <source>TVD Datumseinstellung</source>
        <translation>Réglage de la date TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Datums!</source>
        <translation>Pas de réaction lors du réglage de la date !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Datums!</source>
        <translation>Erreur lors du réglage de la date !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Datums!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage de la date !</translation>
    </message>
    <message>
        <source>TVD Einstellung</source>
        <translation>Réglages TVD</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der unteren Schwelle!</source>
        <translation>Pas de réaction lors du réglage du seuil inférieur !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der unteren Schwelle!</source>
        <translation>Erreur lors du réglage du seuil inférieur !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der unteren Schwelle!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage du seuil inférieur !</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der oberen Schwelle!</source>
        <translation>Pas de réaction lors du réglage du seuil supérieur !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der oberen Schwelle!</source>
        <translation>Erreur lors du réglage du seuil supérieur !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der oberen Schwelle!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage du seuil supérieur !</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen des Blinkmodus!</source>
        <translation>Pas de réaction lors du réglage du mode clignotant !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen des Blinkmodus!</source>
        <translation>Erreur lors du réglage du mode clignotant !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen des Blinkmodus!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage du mode clignotant !</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Pas de réaction lors du réglage de la saisie bidirectionnelle des données !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Erreur lors du réglage de la saisie bidirectionnelle des données !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der bidirektionalen Datenerfassung!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage de la saisie bidirectionnelle des données !</translation>
    </message>
    <message>
        <source>Keine Reaktion beim Einstellen der LED-Helligkeit!</source>
        <translation>Pas de réaction lors du réglage de la luminosité des LED !</translation>
    </message>
    <message>
        <source>Fehler beim Einstellen der LED-Helligkeit!</source>
        <translation>Erreur lors du réglage de la luminosité des LED !</translation>
    </message>
    <message>
        <source>Falsche Antwort des Radargerätes beim Einstellen der LED-Helligkeit!</source>
        <translation>Réponse incorrecte de l&apos;appareil radar lors du réglage de la luminosité des LED !</translation>
    </message>
    <message>
        <source>Bluetooth Verbindung unterbrochen!</source>
        <translation>Connexion Bluetooth interrompue !</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2</translation>
    </message>
    <message>
        <source>Die Datenübertragung ist fehlerhaft: %1 Bytes erwartet (%2 Datensätze), %3 Bytes empfangen. Der Speicher des Radargerätes wurde nicht gelöscht, die Einstellungen wurden nicht übertragen.</source>
        <translation>Le transfert des données est défectueux : %1 octets attendus (%2 enregistrements), %3 octets reçus. La mémoire de l&apos;appareil radar n&apos;a pas été effacée, les réglages n&apos;ont pas été transmis.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes ist leer. In %1 wurde nichts geschrieben.</source>
        <translation>La mémoire de l&apos;appareil radar est vide. Rien n&apos;a été écrit dans %1.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen.</source>
        <translation>Le transfert a été annulé.</translation>
    </message>
    <message>
        <source>Verbindung zur Schnittstelle verloren!</source>
        <translation>Connexion à l&apos;interface perdue !</translation>
    </message>
    <message>
        <source>Die %1 empfangenen Bytes liegen in %2; die gewählte Datei blieb unverändert.</source>
        <translation>Les %1 octets reçus se trouvent dans %2 ; le fichier choisi est resté inchangé.</translation>
    </message>
    <message>
        <source>Die Daten wurden vollständig in %1 gespeichert und der Speicher des Radargerätes gelöscht.</source>
        <translation>Les données ont été enregistrées intégralement dans %1 et la mémoire de l&apos;appareil radar a été effacée.</translation>
    </message>
    <message>
        <source>Der Speicher des Radargerätes wurde ohne Datenübertragung gelöscht.</source>
        <translation>La mémoire de l&apos;appareil radar a été effacée sans transfert des données.</translation>
    </message>
    <message>
        <source>Im Speicher des Radargerätes sind %1 Datensätze. Soll er ohne Datenübertragung gelöscht werden? Die Datensätze gehen dabei verloren.</source>
        <translation>L&apos;appareil radar contient %1 enregistrements. Effacer la mémoire sans transfert des données ? Les enregistrements seront perdus.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nouveau.TVD</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|alle Dateien (*.*)|*.*</source>
        <translation>Fichiers de statistiques de trafic (*.TVD)|*.TVD|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Voulez-vous remplacer le fichier existant </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Sc&amp;hließen</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>Startfenster</name>
    <message>
        <source>Dateiname: unbenannt</source>
        <translation>Nom du fichier : sans titre</translation>
    </message>
    <message>
        <source>Daten werden entpackt</source>
        <translation>Décompression des données</translation>
    </message>
    <message>
        <source>Diese Datei hat kein gültiges TVD-Format !</source>
        <translation>Ce fichier n&apos;est pas au format TVD valide !</translation>
    </message>
    <message>
        <source>Öffnen nicht möglich!</source>
        <translation>Ouverture impossible !</translation>
    </message>
    <message>
        <source>Messungen wurden gestartet:</source>
        <translation>Mesures démarrées :</translation>
    </message>
    <message>
        <source>am:               um:</source>
        <translation>le :                à :</translation>
    </message>
    <message>
        <source>Anzahl der Datensätze:</source>
        <translation>Nombre d&apos;enregistrements :</translation>
    </message>
    <message>
        <source>Datei - Information</source>
        <translation>Fichier - Informations</translation>
    </message>
    <message>
        <source>Fahrtrichtung wird gefiltert</source>
        <translation>Filtrage du sens de circulation</translation>
    </message>
    <message>
        <source>Datensätze werden gelöscht</source>
        <translation>Suppression des enregistrements</translation>
    </message>
    <message>
        <source>Datensätze werden gefiltert</source>
        <translation>Filtrage des enregistrements</translation>
    </message>
    <message>
        <source>Filterwerte sind ungültig!</source>
        <translation>Valeurs de filtre non valides !</translation>
    </message>
    <message>
        <source>Soll die Statistik sofort berechnet werden?</source>
        <translation>Calculer les statistiques immédiatement ?</translation>
    </message>
    <message>
        <source>Die Datenbank enthält mehr als 100.000 Datensätze, die Berechnung kann mehr als eine Minute dauern!</source>
        <translation>La base de données contient plus de 100 000 enregistrements, le calcul peut durer plus d&apos;une minute !</translation>
    </message>
    <message>
        <source>Ja - Statistik sofort berechnen.</source>
        <translation>Oui - calculer les statistiques immédiatement.</translation>
    </message>
    <message>
        <source>Nein - Die Daten werden vorher gefiltert.</source>
        <translation>Non - les données seront d&apos;abord filtrées.</translation>
    </message>
    <message>
        <source>Statistikberechnung</source>
        <translation>Calcul des statistiques</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit wird errechnet</source>
        <translation>Calcul de la vitesse moyenne</translation>
    </message>
    <message>
        <source>Wert muss zwischen 1 und 99 liegen!</source>
        <translation>La valeur doit être comprise entre 1 et 99 !</translation>
    </message>
    <message>
        <source>VProzent</source>
        <translation>VPourcent</translation>
    </message>
    <message>
        <source>Vd, V</source>
        <translation>Vd, V</translation>
    </message>
    <message>
        <source>, Vmax vs. Uhrzeit</source>
        <translation>, Vmax en fonction de l&apos;heure</translation>
    </message>
    <message>
        <source>, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>, Vmax, nombre de mesures par jour de la semaine</translation>
    </message>
    <message>
        <source>% der Fahrzeuge fahren langsamer</source>
        <translation>% des véhicules roulent moins vite</translation>
    </message>
    <message>
        <source>Daten werden exportiert</source>
        <translation>Exportation des données</translation>
    </message>
    <message>
        <source>Diagramm wird erstellt</source>
        <translation>Création du diagramme</translation>
    </message>
    <message>
        <source>Das Intervall muss eine Uhrzeit von 00:01 bis 23:59 sein (h:mm).</source>
        <translation>L&apos;intervalle doit être une durée de 00:01 à 23:59 (h:mm).</translation>
    </message>
    <message>
        <source>Das Intervall muss eine positive Zahl ab 0,01 sein.</source>
        <translation>L&apos;intervalle doit être un nombre positif d&apos;au moins 0,01.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Voulez-vous remplacer le fichier existant </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*</source>
        <translation>Fichiers texte (*.txt)|*.txt|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Heure</translation>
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
        <translation>Sens :</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Zeit|&gt;V1|&gt;V2|&gt;Rtg.</source>
        <translation>&gt;Date|&gt;Heure|&gt;V1|&gt;V2|&gt;Sens</translation>
    </message>
    <message>
        <source>&gt;Datum|&gt;Uhrzeit|&gt;V1 (%1)|&gt;V2 (%1)</source>
        <translation>&gt;Date|&gt;Heure|&gt;V1 (%1)|&gt;V2 (%1)</translation>
    </message>
    <message>
        <source>Straße ..., Fahrtrichtung ..., .. %1 Beschränkung</source>
        <translation>Rue ..., sens ..., limitation à .. %1</translation>
    </message>
    <message>
        <source>V1, V2 oder SL1 liegt ausserhalb des vorgegebenen Bereichs (0 bis 200, V1 + 10 &lt; V2)</source>
        <translation>V1, V2 ou SL1 est en dehors de la plage autorisée (0 à 200, V1 + 10 &lt; V2)</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Gespeichert: %1</source>
        <translation>Enregistré : %1</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Fichiers de statistiques de trafic (*.TVD)|*.TVD|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;     Vd|&gt;     V</source>
        <translation>&gt;Heure |&gt;     Vd|&gt;     V</translation>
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
        <translation>Heure</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Vitesse (%1)</translation>
    </message>
    <message>
        <source>&gt;Geschw.|&gt;Anzahl</source>
        <translation>&gt;Vitesse|&gt;Nombre</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>&gt;Uhrzeit|&gt;  Anzahl</source>
        <translation>&gt;Heure |&gt;  Nombre</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Nombre moyen de mesures</translation>
    </message>
    <message>
        <source>&gt;Datum, Uhrzeit |&gt;  Anzahl</source>
        <translation>&gt;Date, heure |&gt;  Nombre</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Date, heure</translation>
    </message>
    <message>
        <source>&gt;Vx    |&gt;Geschw. </source>
        <translation>&gt;Vx    |&gt;Vitesse </translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Remarque : x % des véhicules roulent moins vite ou au plus à y %1</translation>
    </message>
    <message>
        <source>&gt; Wochentag|&gt;    Vd|&gt;    V</source>
        <translation>&gt; Jour|&gt;    Vd|&gt;    V</translation>
    </message>
    <message>
        <source>|&gt;    Vmax|&gt;  Anzahl</source>
        <translation>|&gt;    Vmax|&gt;  Nombre</translation>
    </message>
    <message>
        <source>Anzahl </source>
        <translation>Nombre </translation>
    </message>
    <message>
        <source> Uhr bis </source>
        <translation> h jusqu&apos;au </translation>
    </message>
    <message>
        <source> Uhr</source>
        <translation> h</translation>
    </message>
    <message>
        <source>Standortbericht wird erstellt</source>
        <translation>Création du rapport de site</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf|Alle Dateien (*.*)|*.*</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Nach dem Filter ist kein Messwert übrig: es gibt nichts zu berichten.</source>
        <translation>Après le filtrage, il ne reste aucune mesure : il n&apos;y a rien à rapporter.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit ist keine Zahl.</source>
        <translation>La vitesse autorisée n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>Die Ausgabe konnte nicht vollständig erstellt werden.</source>
        <translation>La sortie n&apos;a pas pu être terminée.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht geöffnet.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Die Datei %1 ist größer als %2 MiB und wird nicht geöffnet.</source>
        <translation>Le fichier %1 dépasse %2 Mio et n&apos;est pas ouvert.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie ein gröberes Intervall, z. B. %3.</source>
        <translation>Le diagramme 4 aurait %1 lignes, %2 au maximum sont possibles. Veuillez choisir un intervalle plus grand, p. ex. %3.</translation>
    </message>
    <message>
        <source>Diagramm 4 hätte %1 Zeilen, höchstens %2 sind möglich. Bitte wählen Sie einen kürzeren Zeitraum.</source>
        <translation>Le diagramme 4 aurait %1 lignes, %2 au maximum sont possibles. Veuillez choisir une période plus courte.</translation>
    </message>
    <message>
        <source>Für diese Arbeit reicht der Arbeitsspeicher nicht. Die Daten bleiben, wie sie waren.</source>
        <translation>La mémoire vive ne suffit pas pour ce travail. Les données restent telles qu&apos;elles étaient.</translation>
    </message>
    <message>
        <source>Zeitraum %1 bis %2</source>
        <translation>Période %1 à %2</translation>
    </message>
    <message>
        <source>Uhrzeit %1 bis %2</source>
        <translation>Heure %1 à %2</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>V1 %1 bis %2</source>
        <translation>V1 %1 à %2</translation>
    </message>
    <message>
        <source>Richtung %1</source>
        <translation>Sens %1</translation>
    </message>
    <message>
        <source>Alle Datensätze der Datei, ohne Filter</source>
        <translation>Tous les enregistrements du fichier, sans filtre</translation>
    </message>
    <message>
        <source>Gefiltert: %1</source>
        <translation>Filtré : %1</translation>
    </message>
    <message>
        <source>, danach </source>
        <translation>, puis </translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht gelesen werden: %2</source>
        <translation>Le fichier %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Die Datei %1 ist leer.</source>
        <translation>Le fichier %1 est vide.</translation>
    </message>
    <message>
        <source>Die Datei endet mitten in einem Datensatz: die letzten %1 Byte wurden nicht ausgewertet.</source>
        <translation>Le fichier se termine au milieu d&apos;un enregistrement : ses %1 derniers octets n&apos;ont pas été évalués.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine Uhrzeit. Erwartet wird hh:mm, z. B. 07:30.</source>
        <translation>%1 « %2 » n&apos;est pas une heure. Format attendu : hh:mm, p. ex. 07:30.</translation>
    </message>
    <message>
        <source>%1 „%2“ ist keine ganze Zahl.</source>
        <translation>%1 « %2 » n&apos;est pas un nombre entier.</translation>
    </message>
    <message>
        <source>Startzeit</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>Endzeit</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Heure de</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Heure à</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Vitesse de</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Vitesse à</translation>
    </message>
    <message>
        <source>Die Geschwindigkeit von (%1) liegt über der bis (%2); es bliebe kein Fahrzeug übrig.</source>
        <translation>La vitesse de (%1) est supérieure à la vitesse à (%2) ; aucun véhicule ne resterait.</translation>
    </message>
    <message>
        <source>Der Zeitraum hat kein gültiges Datum.</source>
        <translation>La période n&apos;a pas de date valide.</translation>
    </message>
    <message>
        <source>Der Wochentag ist ungültig.</source>
        <translation>Le jour de la semaine n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>%1 ist keine gewöhnliche Datei und wird nicht ersetzt.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire et n&apos;est pas remplacé.</translation>
    </message>
    <message>
        <source>Webseiten (*.html)|*.html|Alle Dateien (*.*)|*.*</source>
        <translation>Pages web (*.html)|*.html|Tous les fichiers (*.*)|*.*</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Betriebssystem</source>
        <translation>Système d&apos;exploitation</translation>
    </message>
    <message>
        <source>Kernel</source>
        <translation>Noyau</translation>
    </message>
    <message>
        <source>Prozessorarchitektur</source>
        <translation>Architecture du processeur</translation>
    </message>
    <message>
        <source>Qt-Version</source>
        <translation>Version de Qt</translation>
    </message>
    <message>
        <source>%1 (erstellt mit %2)</source>
        <translation>%1 (compilé avec %2)</translation>
    </message>
    <message>
        <source>Plattform</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>Bildschirm %1</source>
        <translation>Écran %1</translation>
    </message>
    <message>
        <source>%1 × %2 Pixel, %3 dpi, Skalierung %4</source>
        <translation>%1 × %2 pixels, %3 ppp, mise à l&apos;échelle %4</translation>
    </message>
    <message>
        <source>Bildschirm</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>keiner</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Gebietsschema</source>
        <translation>Paramètres régionaux</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Vardexon TVD Auswertesoftware</source>
        <translation>Vardexon TVD logiciel d&apos;analyse</translation>
    </message>
    <message>
        <source>Version 5.2</source>
        <translation>Version 5.2</translation>
    </message>
    <message>
        <source>Dieses Programm wertet die Messwerte der Geschwindigkeitsanzeige TVD aus. Die Ergebnisse dienen der Verkehrsstatistik und eignen sich nicht zur Ahndung von Geschwindigkeitsüberschreitungen. Für die Vollständigkeit und Richtigkeit der Auswertungen wird keine Gewähr übernommen.</source>
        <translation>Ce programme analyse les mesures de l&apos;indicateur de vitesse TVD. Les résultats servent aux statistiques de trafic et ne conviennent pas à la sanction des excès de vitesse. Aucune garantie n&apos;est donnée quant à l&apos;exhaustivité et à l&apos;exactitude des analyses.</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Informations &amp;système...</translation>
    </message>
    <message>
        <source>Systeminformation</source>
        <translation>Informations système</translation>
    </message>
    <message>
        <source>Schließen</source>
        <translation>Fermer</translation>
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
        <translation>Logiciel d&apos;analyse</translation>
    </message>
    <message>
        <source>Vardexon – Auswertung der Messdaten der Geschwindigkeitsanzeige TVD</source>
        <translation>Vardexon – analyse des données de mesure de l&apos;indicateur de vitesse TVD</translation>
    </message>
    <message>
        <source>Die Messwerte dienen ausschließlich der Verkehrsstatistik, nicht der Verkehrsüberwachung.</source>
        <translation>Les mesures servent exclusivement aux statistiques de trafic, et non au contrôle routier.</translation>
    </message>
</context>
<context>
    <name>tvd::Archivfenster</name>
    <message>
        <source>Archiv</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Arc&amp;hiv:</source>
        <translation>Arc&amp;hives :</translation>
    </message>
    <message>
        <source>Eigenes Archiv (%1) – oder eine PostgreSQL-Verbindung, z. B. host=/run/postgresql dbname=tvd</source>
        <translation>Vos propres archives (%1) – ou une connexion PostgreSQL, p. ex. host=/run/postgresql dbname=tvd</translation>
    </message>
    <message>
        <source>Leer: das eigene Archiv dieses Benutzers. Eine SQLite-Datei oder eine PostgreSQL-Verbindung (libpq); ein Passwort wird beim Verbinden erfragt und nicht gespeichert.</source>
        <translation>Vide : les archives propres à cet utilisateur. Un fichier SQLite ou une connexion PostgreSQL (libpq) ; un mot de passe est demandé à la connexion et n&apos;est jamais enregistré.</translation>
    </message>
    <message>
        <source>Verbi&amp;nden</source>
        <translation>Co&amp;nnecter</translation>
    </message>
    <message>
        <source>&amp;Messstellen</source>
        <translation>&amp;Sites</translation>
    </message>
    <message>
        <source>&amp;Übersicht</source>
        <translation>&amp;Vue d&apos;ensemble</translation>
    </message>
    <message>
        <source>Su&amp;chen:</source>
        <translation>Reche&amp;rcher :</translation>
    </message>
    <message>
        <source>Name, Ort oder Notiz</source>
        <translation>Nom, commune ou note</translation>
    </message>
    <message>
        <source>&amp;Aktuelle Datei ablegen</source>
        <translation>&amp;Ajouter le fichier actuel</translation>
    </message>
    <message>
        <source>Die im Hauptfenster geöffnete Datei im Archiv ablegen</source>
        <translation>Ajouter aux archives le fichier ouvert dans la fenêtre principale</translation>
    </message>
    <message>
        <source>&amp;Dateien ablegen...</source>
        <translation>Ajouter &amp;des fichiers...</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen</source>
        <translation>O&amp;uvrir</translation>
    </message>
    <message>
        <source>Den Einsatz im Hauptfenster öffnen (Eingabetaste)</source>
        <translation>Ouvrir le déploiement dans la fenêtre principale (Entrée)</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>&amp;Entfernen</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Die gewählten Einsätze oder, ohne Auswahl, die Messstelle aus dem Archiv entfernen (Entf)</source>
        <translation>Retirer des archives les déploiements choisis ou, sans sélection, le site (Suppr)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>Rapport de &amp;site...</translation>
    </message>
    <message>
        <source>&amp;Vergleichen...</source>
        <translation>&amp;Comparer...</translation>
    </message>
    <message>
        <source>Zwei Einsätze der Messstelle vergleichen: verdeckt als A, Anzeige an als B</source>
        <translation>Comparer deux déploiements du site : discret comme A, afficheur allumé comme B</translation>
    </message>
    <message>
        <source>&amp;Jahr:</source>
        <translation>&amp;Année :</translation>
    </message>
    <message>
        <source>alle Jahre</source>
        <translation>toutes les années</translation>
    </message>
    <message>
        <source>Der schlechteste Einsatz zuerst: nach V85 über der erlaubten Geschwindigkeit A der Messstelle; Einsätze ohne A am Ende.</source>
        <translation>Le pire déploiement d&apos;abord : selon V85 au-dessus de la vitesse autorisée A du site ; les déploiements sans A à la fin.</translation>
    </message>
    <message>
        <source>Jahresübersicht d&amp;rucken...</source>
        <translation>Im&amp;primer le bilan annuel...</translation>
    </message>
    <message>
        <source>&amp;CSV exportieren...</source>
        <translation>Exporter en &amp;CSV...</translation>
    </message>
    <message>
        <source>&amp;GeoJSON exportieren...</source>
        <translation>Exporter en &amp;GeoJSON...</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>afficheur allumé</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>discret</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Période</translation>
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
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rang</translation>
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
        <translation>Le serveur des archives %1 demande un mot de passe.</translation>
    </message>
    <message>
        <source>Das Passwort für %1 wurde nicht angenommen. Bitte noch einmal:</source>
        <translation>Le mot de passe pour %1 n&apos;a pas été accepté. Veuillez réessayer :</translation>
    </message>
    <message>
        <source>Das Archiv %1 lässt sich nicht öffnen; es wurde nicht verändert.
%2</source>
        <translation>Impossible d&apos;ouvrir les archives %1 ; elles n&apos;ont pas été modifiées.
%2</translation>
    </message>
    <message>
        <source>Das Archiv ist leer. Legen Sie die Datei des Hauptfensters oder andere Dateien ab; jede kommt zu einer Messstelle.</source>
        <translation>Les archives sont vides. Ajoutez le fichier de la fenêtre principale ou d&apos;autres fichiers ; chacun est rattaché à un site.</translation>
    </message>
    <message>
        <source>erlaubt %1 %2</source>
        <translation>autorisé %1 %2</translation>
    </message>
    <message>
        <source>ohne erlaubte Geschwindigkeit</source>
        <translation>sans vitesse autorisée</translation>
    </message>
    <message>
        <source>„+“ %1, „−“ %2</source>
        <translation>« + » %1, « − » %2</translation>
    </message>
    <message>
        <source>Lage %1; %2</source>
        <translation>position %1 ; %2</translation>
    </message>
    <message>
        <source>Im Hauptfenster ist keine Datei geöffnet.</source>
        <translation>Aucun fichier n&apos;est ouvert dans la fenêtre principale.</translation>
    </message>
    <message>
        <source>Das Archiv ist nicht geöffnet; die Datei wurde nicht abgelegt.</source>
        <translation>Les archives ne sont pas ouvertes ; le fichier n&apos;a pas été ajouté.</translation>
    </message>
    <message>
        <source>Dateien werden im Archiv abgelegt …</source>
        <translation>Ajout des fichiers aux archives …</translation>
    </message>
    <message>
        <source>Die Messstelle konnte nicht gespeichert werden:
%1</source>
        <translation>Impossible d&apos;enregistrer le site :
%1</translation>
    </message>
    <message>
        <source>Abgelegt: %1 neu, %2 schon im Archiv.</source>
        <translation>Ajoutés : %1 nouveaux, %2 déjà dans les archives.</translation>
    </message>
    <message>
        <source>Abgebrochen nach %1 von %2 Dateien.</source>
        <translation>Annulé après %1 fichiers sur %2.</translation>
    </message>
    <message>
        <source>Nicht abgelegt:</source>
        <translation>Non ajoutés :</translation>
    </message>
    <message>
        <source>Für die Dateien des Archivs gibt es keinen Arbeitsordner: %1</source>
        <translation>Il n&apos;y a pas de dossier de travail pour les fichiers des archives : %1</translation>
    </message>
    <message>
        <source>Der Einsatz wird aus dem Archiv gelesen …</source>
        <translation>Lecture du déploiement depuis les archives …</translation>
    </message>
    <message>
        <source>Der Einsatz ließ sich nicht aus dem Archiv lesen:
%1</source>
        <translation>Impossible de lire le déploiement depuis les archives :
%1</translation>
    </message>
    <message>
        <source>Das Archiv wird geändert …</source>
        <translation>Modification des archives …</translation>
    </message>
    <message>
        <source>Die Änderung wurde nicht gespeichert:
%1</source>
        <translation>La modification n&apos;a pas été enregistrée :
%1</translation>
    </message>
    <message>
        <source>Den Einsatz %1 (%2) aus dem Archiv entfernen? Die Datei wird dabei nicht gelöscht, nur ihre Kopie im Archiv.</source>
        <translation>Retirer le déploiement %1 (%2) des archives ? Le fichier lui-même n&apos;est pas supprimé, seulement sa copie dans les archives.</translation>
    </message>
    <message>
        <source>Die %1 gewählten Einsätze aus dem Archiv entfernen? Die Dateien werden dabei nicht gelöscht, nur ihre Kopien im Archiv.</source>
        <translation>Retirer les %1 déploiements choisis des archives ? Les fichiers eux-mêmes ne sont pas supprimés, seulement leurs copies dans les archives.</translation>
    </message>
    <message>
        <source>Die Messstelle %1 mit allen ihren Einsätzen (%2) aus dem Archiv entfernen?</source>
        <translation>Retirer des archives le site %1 avec tous ses déploiements (%2) ?</translation>
    </message>
    <message>
        <source>Nicht alles wurde entfernt:
%1</source>
        <translation>Tout n&apos;a pas été retiré :
%1</translation>
    </message>
    <message>
        <source>Die Messstelle wurde entfernt.</source>
        <translation>Le site a été retiré.</translation>
    </message>
    <message>
        <source>Entfernt: %1 Einsätze.</source>
        <translation>Retirés : %1 déploiements.</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Voulez-vous remplacer le fichier existant </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Jahresuebersicht_%1.pdf</source>
        <translation>Bilan_annuel_%1.pdf</translation>
    </message>
    <message>
        <source>Uebersicht.pdf</source>
        <translation>Vue_d_ensemble.pdf</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>Die Jahresübersicht wird gezeichnet …</source>
        <translation>Dessin du bilan annuel …</translation>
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
        <translation>Fichiers CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>GeoJSON-Dateien (*.geojson)|*.geojson</source>
        <translation>Fichiers GeoJSON (*.geojson)|*.geojson</translation>
    </message>
    <message>
        <source>Die Messstellen werden exportiert …</source>
        <translation>Export des sites …</translation>
    </message>
    <message>
        <source>Nettowirkung (%1)</source>
        <translation>Effet net (%1)</translation>
    </message>
    <message>
        <source>A: die erlaubte Geschwindigkeit der Messstelle. V85 interpoliert. Nettowirkung: wie viel mehr die zu schnell Ankommenden zwischen V1 und V2 bremsen als die übrigen.</source>
        <translation>A : la vitesse autorisée du site. V85 interpolée. Effet net : de combien les véhicules arrivant trop vite freinent davantage entre V1 et V2 que les autres.</translation>
    </message>
    <message>
        <source>Einsätze der Messstelle</source>
        <translation>Déploiements du site</translation>
    </message>
    <message>
        <source>Übersicht der Einsätze</source>
        <translation>Vue d&apos;ensemble des déploiements</translation>
    </message>
    <message>
        <source>Liste der Messstellen</source>
        <translation>Liste des sites de mesure</translation>
    </message>
    <message>
        <source>Archivfeld leeren</source>
        <translation>Effacer le champ des archives</translation>
    </message>
    <message>
        <source>Suchfeld leeren</source>
        <translation>Effacer le champ de recherche</translation>
    </message>
</context>
<context>
    <name>tvd::BT</name>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Transfert de données Bluetooth</translation>
    </message>
    <message>
        <source>Serieller Bluetooth Anschluß an CO&amp;M:</source>
        <translation>&amp;Port série Bluetooth COM :</translation>
    </message>
    <message>
        <source>Datensätze im Speicher:</source>
        <translation>Enregistrements en mémoire :</translation>
    </message>
    <message>
        <source>Uhrzeit:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Datum:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>LED - Helligkeit:</source>
        <translation>LED - luminosité :</translation>
    </message>
    <message>
        <source>(Automatischer Helligkeitsregelung ermöglicht 50% Stromersparnis im Tagesdurchschnitt!)</source>
        <translation>(Le réglage automatique de la luminosité permet 50% d&apos;économie d&apos;énergie en moyenne journalière !)</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Le transfert est encore en cours. Faut-il l&apos;interrompre et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>Im &amp;Archiv ablegen</source>
        <translation>Ajouter aux &amp;archives</translation>
    </message>
    <message>
        <source>Schnittstelle</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Datenübertragung überspringen</source>
        <translation>Ignorer le &amp;transfert de données</translation>
    </message>
    <message>
        <source>&amp;Untere Geschwindigkeitsschwelle:</source>
        <translation>Seuil de vitesse &amp;inférieur :</translation>
    </message>
    <message>
        <source>&amp;Obere Geschwindigkeitsschwelle:</source>
        <translation>Seuil de &amp;vitesse supérieur :</translation>
    </message>
    <message>
        <source>Anzeige &amp;blinkend (60% Stromersparnis):</source>
        <translation>Affichage &amp;clignotant (60% d&apos;économie d&apos;énergie) :</translation>
    </message>
    <message>
        <source>&amp;Speicher löschen</source>
        <translation>&amp;Effacer la mémoire</translation>
    </message>
    <message>
        <source>B&amp;idirektionale Datenerfassung</source>
        <translation>Acquisition &amp;bidirectionnelle</translation>
    </message>
    <message>
        <source>Automatische &amp;Regelung</source>
        <translation>&amp;Réglage automatique</translation>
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
        <translation>A&amp;nnuler</translation>
    </message>
</context>
<context>
    <name>tvd::ChartTabelle</name>
    <message>
        <source>Datentabelle</source>
        <translation>Tableau de données</translation>
    </message>
    <message>
        <source>Die Daten des Diagramms als Tabelle (%1); %1 oder Esc führt zum Diagramm zurück</source>
        <translation>Les données du diagramme sous forme de tableau (%1) ; %1 ou Échap revient au diagramme</translation>
    </message>
    <message>
        <source>Datentabelle: %1</source>
        <translation>Tableau de données : %1</translation>
    </message>
</context>
<context>
    <name>tvd::ChartWidget</name>
    <message>
        <source>Diagramm kopieren</source>
        <translation>Copier le diagramme</translation>
    </message>
</context>
<context>
    <name>tvd::ChartZusammenfassung</name>
    <message>
        <source>Kategorie</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Reihe %1</source>
        <translation>Série %1</translation>
    </message>
    <message>
        <source>Keine Daten.</source>
        <translation>Aucune donnée.</translation>
    </message>
    <message>
        <source>Datenreihen: %1.</source>
        <translation>Séries de données : %1.</translation>
    </message>
    <message>
        <source>%1: %2 bis %3, %4 Werte.</source>
        <translation>%1 : de %2 à %3, %4 valeurs.</translation>
    </message>
    <message>
        <source>Werte</source>
        <translation>Valeurs</translation>
    </message>
    <message>
        <source>Zweite Y-Achse (%1): %2 bis %3.</source>
        <translation>Second axe Y (%1) : de %2 à %3.</translation>
    </message>
    <message>
        <source>Y-Achse (%1): %2 bis %3.</source>
        <translation>Axe Y (%1) : de %2 à %3.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1 : aucune valeur.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster Wert %4 bei %5.</source>
        <translation>%1 : valeur la plus haute %2 à %3, valeur la plus basse %4 à %5.</translation>
    </message>
</context>
<context>
    <name>tvd::DUe</name>
    <message>
        <source>Datenübertragung XModem</source>
        <translation>Transfert de données XModem</translation>
    </message>
    <message>
        <source>Übertragungsgeschwindigkeit:</source>
        <translation>Vitesse de transmission :</translation>
    </message>
    <message>
        <source>Empfangene Datensätze:</source>
        <translation>Enregistrements reçus :</translation>
    </message>
    <message>
        <source>Wiederholung:</source>
        <translation>Nouvel essai :</translation>
    </message>
    <message>
        <source>Wiederholungen gesamt:</source>
        <translation>Nouveaux essais au total :</translation>
    </message>
    <message>
        <source>Diese Schnittstelle ist nicht verfügbar!</source>
        <translation>Ce port n&apos;est pas disponible !</translation>
    </message>
    <message>
        <source>Öffnen der Schnittstelle</source>
        <translation>Ouverture du port</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Fichiers de statistiques de trafic (*.TVD)|*.TVD|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Soll die bereits existierende Datei </source>
        <translation>Voulez-vous remplacer le fichier existant </translation>
    </message>
    <message>
        <source> ersetzt werden?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Die Datei %1 konnte nicht geschrieben werden:
%2</source>
        <translation>Impossible d&apos;écrire le fichier %1 :
%2</translation>
    </message>
    <message>
        <source>Der Ordner existiert nicht.</source>
        <translation>Le dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Das Ziel ist ein Ordner.</source>
        <translation>La cible est un dossier.</translation>
    </message>
    <message>
        <source>Kein Speicherplatz auf dem Datenträger.</source>
        <translation>Plus d&apos;espace libre sur le support de données.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde beendet und der Sender abgebrochen.</source>
        <translation>Le transfert a été arrêté et l&apos;émetteur interrompu.</translation>
    </message>
    <message>
        <source>Die empfangenen %1 Blöcke (%2 Bytes) stehen in %3; %4 wurde nicht verändert.</source>
        <translation>Les %1 blocs reçus (%2 octets) se trouvent dans %3 ; %4 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Die Übertragung ist unvollständig: nach zehn Fehlversuchen in Folge wurden nur %1 Blöcke (%2 Bytes) empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Le transfert est incomplet : après dix tentatives échouées consécutives, seuls %1 blocs (%2 octets) ont été reçus. Ils se trouvent dans %3 ; le fichier ne contient qu&apos;une partie de la mémoire de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>Le transfert a été interrompu : seuls %1 blocs (%2 octets) ont été reçus. Ils se trouvent dans %3 ; le fichier ne contient qu&apos;une partie de la mémoire de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren: nur %1 Blöcke (%2 Bytes) wurden empfangen. Sie stehen in %3; die Datei enthält nur einen Teil des Gerätespeichers.</source>
        <translation>La connexion à l&apos;interface a été perdue : seuls %1 blocs (%2 octets) ont été reçus. Ils se trouvent dans %3 ; le fichier ne contient qu&apos;une partie de la mémoire de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Die Verbindung zur Schnittstelle ging verloren, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>La connexion à l&apos;interface a été perdue avant la réception d&apos;un bloc ; %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Es wurde kein Block empfangen; %1 wurde nicht verändert.</source>
        <translation>Aucun bloc n&apos;a été reçu ; %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Die Übertragung wurde abgebrochen, bevor ein Block empfangen wurde; %1 wurde nicht verändert.</source>
        <translation>Le transfert a été interrompu avant la réception d&apos;un bloc ; %1 n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Neu.TVD</source>
        <translation>Nouveau.TVD</translation>
    </message>
    <message>
        <source>Die Übertragung läuft noch. Soll sie abgebrochen und das Fenster geschlossen werden?</source>
        <translation>Le transfert est encore en cours. Faut-il l&apos;interrompre et fermer la fenêtre ?</translation>
    </message>
    <message>
        <source>Die Übertragung ist vollständig. Soll %1 auch im Archiv abgelegt werden?</source>
        <translation>Le transfert est complet. Ajouter aussi %1 aux archives ?</translation>
    </message>
    <message>
        <source>&amp;Schnittstelle:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>S&amp;TART</source>
        <translation>&amp;START</translation>
    </message>
    <message>
        <source>&amp;Abbruch</source>
        <translation>&amp;Interrompre</translation>
    </message>
</context>
<context>
    <name>tvd::Diagrammfenster</name>
    <message>
        <source>Diagrammüberschrift</source>
        <translation>Titre du diagramme</translation>
    </message>
</context>
<context>
    <name>tvd::DiagrammfensterTexte</name>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Vitesse (%1)</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax vs. Uhrzeit</source>
        <translation>Diagramme Vd, V%1, Vmax en fonction de l&apos;heure</translation>
    </message>
    <message>
        <source>Uhrzeit</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Diagramme Nombre de mesures en fonction de la vitesse</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Diagramm gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Diagramme Nombre moyen de mesures en fonction de l&apos;heure</translation>
    </message>
    <message>
        <source>Anzahl der Messwerten</source>
        <translation>Nombre moyen de mesures</translation>
    </message>
    <message>
        <source>Diagramm Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Diagramme Nombre de mesures sur la période de mesure</translation>
    </message>
    <message>
        <source>Datum, Uhrzeit</source>
        <translation>Date, heure</translation>
    </message>
    <message>
        <source>Diagramm Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Diagramme Vitesse en fonction du pourcentage de mesures</translation>
    </message>
    <message>
        <source>Vx (%) Hinweis: x % der Fahrzeuge, fahren langsamer oder maximal y %1</source>
        <translation>Vx (%) Remarque : x % des véhicules roulent moins vite ou au plus à y %1</translation>
    </message>
    <message>
        <source>Diagramm Vd, V%1, Vmax, Anzahl der Messwerte vs. Wochentag</source>
        <translation>Diagramme Vd, V%1, Vmax, nombre de mesures par jour de la semaine</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden:
%1</source>
        <translation>Impossible d&apos;imprimer le diagramme :
%1</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte .............................................</source>
        <translation>Nombre de mesures .............................................</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit ..................................</source>
        <translation>Vitesse moyenne ..................................................</translation>
    </message>
    <message>
        <source>%1% der Fahrzeuge fahren langsamer oder maximal ...</source>
        <translation>%1% des véhicules roulent moins vite ou au plus à ...</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit ..........................................</source>
        <translation>Vitesse maximale .................................................</translation>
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
        <translation>Période : </translation>
    </message>
    <message>
        <source>Anzahl der Messwerte </source>
        <translation>Nombre de mesures </translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit </source>
        <translation>Vitesse moyenne </translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit </source>
        <translation>Vitesse maximale </translation>
    </message>
</context>
<context>
    <name>tvd::Export_Form</name>
    <message>
        <source>TVD Exportfunktionen</source>
        <translation>TVD fonctions d&apos;exportation</translation>
    </message>
    <message>
        <source>Geschwindigkeitsberichte:</source>
        <translation>Rapports de vitesse :</translation>
    </message>
    <message>
        <source>&amp;Alle Datensätze exportieren</source>
        <translation>&amp;Exporter tous les enregistrements</translation>
    </message>
    <message>
        <source>&amp;Gefilterte Datensätze exportieren</source>
        <translation>Exporter &amp;les enregistrements filtrés</translation>
    </message>
    <message>
        <source>&amp;Tagesüberblick getrennt nach Richtung</source>
        <translation>Aperçu &amp;journalier par sens</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>A&amp;bbrechen</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>tvd::Hilfefenster</name>
    <message>
        <source>Hilfe – TVD Auswertung</source>
        <translation>Aide – TVD Auswertung</translation>
    </message>
    <message>
        <source>:/hilfe/hilfe_de.md</source>
        <comment>the resource holding the help of this language</comment>
        <translation>:/hilfe/hilfe_en.md</translation>
    </message>
    <message>
        <source>Hilfetext</source>
        <translation>Texte d&apos;aide</translation>
    </message>
</context>
<context>
    <name>tvd::Jahresuebersicht</name>
    <message>
        <source>Jahresübersicht %1</source>
        <translation>Bilan annuel %1</translation>
    </message>
    <message>
        <source>Übersicht aller Einsätze</source>
        <translation>Vue d&apos;ensemble de tous les déploiements</translation>
    </message>
    <message>
        <source>Jahresübersicht</source>
        <translation>Bilan annuel</translation>
    </message>
    <message>
        <source>Zeitraum: %1</source>
        <translation>Période : %1</translation>
    </message>
    <message>
        <source>alle Einsätze</source>
        <translation>tous les déploiements</translation>
    </message>
    <message>
        <source>alle Einsätze (%1)</source>
        <translation>tous les déploiements (%1)</translation>
    </message>
    <message>
        <source>ab %1</source>
        <translation>à partir du %1</translation>
    </message>
    <message>
        <source>bis %1</source>
        <translation>jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Messstellen: %1</source>
        <translation>Sites : %1</translation>
    </message>
    <message>
        <source>Einsätze: %1</source>
        <translation>Déploiements : %1</translation>
    </message>
    <message>
        <source>geordnet nach V85 − erlaubt, größte zuerst</source>
        <translation>classé par V85 − limite, le plus grand d&apos;abord</translation>
    </message>
    <message>
        <source>Rang</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Messstelle</source>
        <translation>Site</translation>
    </message>
    <message>
        <source>Ort</source>
        <translation>Localité</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Période</translation>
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
        <translation>Au-dessus de la limite</translation>
    </message>
    <message>
        <source>Über erlaubt + 10</source>
        <translation>Au-dessus de la limite + 10</translation>
    </message>
    <message>
        <source>Nettowirkung</source>
        <translation>Effet net</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>afficheur allumé</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>discret</translation>
    </message>
    <message>
        <source>In diesem Zeitraum liegt kein Einsatz.</source>
        <translation>Aucun déploiement dans cette période.</translation>
    </message>
    <message>
        <source>Nettowirkung: so viel mehr bremsen die zu schnell Ankommenden vor der Anzeige als die übrigen Fahrzeuge. Ein leeres Feld: der Wert ist nicht bestimmbar.</source>
        <translation>Effet net : de combien les véhicules arrivant trop vite freinent davantage devant l&apos;afficheur que les autres véhicules. Case vide : la valeur ne peut pas être déterminée.</translation>
    </message>
    <message>
        <source>V85 und erlaubte Geschwindigkeit je Einsatz</source>
        <translation>V85 et vitesse autorisée par déploiement</translation>
    </message>
    <message>
        <source>erlaubte Geschwindigkeit</source>
        <translation>vitesse autorisée</translation>
    </message>
    <message>
        <source>Geschwindigkeit (%1)</source>
        <translation>Vitesse (%1)</translation>
    </message>
    <message>
        <source>Rang und Messstelle</source>
        <translation>Rang et site</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · gedruckt am %2</source>
        <translation>TVD Auswertung %1 · imprimé le %2</translation>
    </message>
    <message>
        <source>Die Übersicht ließ sich nicht zeichnen.</source>
        <translation>Impossible de dessiner la vue d&apos;ensemble.</translation>
    </message>
</context>
<context>
    <name>tvd::Messstellendialog</name>
    <message>
        <source>Im Archiv ablegen</source>
        <translation>Ajouter aux archives</translation>
    </message>
    <message>
        <source>Die Datei %1 im Archiv ablegen. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Ajouter le fichier %1 aux archives. Choisissez son site ou créez-en un nouveau.</translation>
    </message>
    <message>
        <source>%1 Dateien im Archiv ablegen: %2. Wählen Sie ihre Messstelle oder legen Sie eine neue an.</source>
        <translation>Ajouter %1 fichiers aux archives : %2. Choisissez leur site ou créez-en un nouveau.</translation>
    </message>
    <message>
        <source>Einsatz bearbeiten</source>
        <translation>Modifier le déploiement</translation>
    </message>
    <message>
        <source>Der Einsatz %1 gehört zur gewählten Messstelle; ihre Angaben gelten für alle ihre Einsätze.</source>
        <translation>Le déploiement %1 appartient au site choisi ; ses données valent pour tous ses déploiements.</translation>
    </message>
    <message>
        <source>Messstelle bearbeiten</source>
        <translation>Modifier le site</translation>
    </message>
    <message>
        <source>Die Angaben gelten für alle Einsätze dieser Messstelle; ihre Kennwerte werden neu berechnet.</source>
        <translation>Les données valent pour tous les déploiements de ce site ; leurs indicateurs sont recalculés.</translation>
    </message>
    <message>
        <source>&amp;Messstelle:</source>
        <translation>&amp;Site :</translation>
    </message>
    <message>
        <source>&amp;Name (Straße):</source>
        <translation>&amp;Nom (rue) :</translation>
    </message>
    <message>
        <source>O&amp;rt:</source>
        <translation>&amp;Commune :</translation>
    </message>
    <message>
        <source>&amp;Breite (WGS 84):</source>
        <translation>La&amp;titude (WGS 84) :</translation>
    </message>
    <message>
        <source>&amp;Länge (WGS 84):</source>
        <translation>Lon&amp;gitude (WGS 84) :</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Vitesse a&amp;utorisée :</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Sens « + » :</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Sens « − » :</translation>
    </message>
    <message>
        <source>No&amp;tiz zur Messstelle:</source>
        <translation>N&amp;ote sur le site :</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Afficheur pendant la mesure :</translation>
    </message>
    <message>
        <source>Notiz zum &amp;Einsatz:</source>
        <translation>Note sur le &amp;déploiement :</translation>
    </message>
    <message>
        <source>Neue Messstelle</source>
        <translation>Nouveau site</translation>
    </message>
    <message>
        <source>z. B. Hauptstraße 12</source>
        <translation>p. ex. 12 rue Principale</translation>
    </message>
    <message>
        <source>z. B. Musterstadt</source>
        <translation>p. ex. Villeneuve</translation>
    </message>
    <message>
        <source>z. B. %1</source>
        <translation>p. ex. %1</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>p. ex. vers le centre</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>p. ex. vers la sortie</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>afficheur allumé</translation>
    </message>
    <message>
        <source>verdeckt</source>
        <translation>discret</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Eine Messstelle braucht einen Namen, etwa die Straße.</source>
        <translation>Un site a besoin d&apos;un nom, par exemple la rue.</translation>
    </message>
    <message>
        <source>Die Breite muss leer bleiben oder eine Zahl von −90 bis 90 Grad sein.</source>
        <translation>La latitude doit rester vide ou être un nombre de −90 à 90 degrés.</translation>
    </message>
    <message>
        <source>Die Länge muss leer bleiben oder eine Zahl von −180 bis 180 Grad sein.</source>
        <translation>La longitude doit rester vide ou être un nombre de −180 à 180 degrés.</translation>
    </message>
    <message>
        <source>Eine Lage braucht Breite und Länge.</source>
        <translation>Une position a besoin de la latitude et de la longitude.</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La vitesse autorisée doit rester vide ou être un nombre entier de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>tvd::StandortberichtTexte</name>
    <message>
        <source>Standortbericht</source>
        <translation>Rapport de site</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>Zeitraum:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Messung</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Messläufe in der Datei</source>
        <translation>Séries de mesures dans le fichier</translation>
    </message>
    <message>
        <source>Geschwindigkeiten</source>
        <translation>Vitesses</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Vitesse moyenne Vd</translation>
    </message>
    <message>
        <source>V15</source>
        <translation>V15</translation>
    </message>
    <message>
        <source>V50 (Median)</source>
        <translation>V50 (médiane)</translation>
    </message>
    <message>
        <source>V85</source>
        <translation>V85</translation>
    </message>
    <message>
        <source>95-%-Intervall von V85</source>
        <translation>Intervalle à 95 % de V85</translation>
    </message>
    <message>
        <source>erst ab N = 20</source>
        <translation>seulement à partir de N = 20</translation>
    </message>
    <message>
        <source>V95</source>
        <translation>V95</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Vitesse maximale Vmax</translation>
    </message>
    <message>
        <source>Häufigstes 10-%1-Band</source>
        <translation>Tranche de 10 %1 la plus fréquente</translation>
    </message>
    <message>
        <source>%1 … %2 %3</source>
        <translation>%1 … %2 %3</translation>
    </message>
    <message>
        <source>davon Fahrzeuge im Band</source>
        <translation>dont véhicules dans la tranche</translation>
    </message>
    <message>
        <source>Anteil über %1 %2</source>
        <translation>Part au-dessus de %1 %2</translation>
    </message>
    <message>
        <source>Nur %1 Messwerte: V85 und sein Vertrauensbereich beruhen auf wenigen Fahrzeugen und sind unsicher. Belastbar wird V85 ab etwa 100 Messwerten.</source>
        <translation>Seulement %1 mesures : V85 et son intervalle de confiance reposent sur peu de véhicules et sont incertains. V85 devient fiable à partir d&apos;environ 100 mesures.</translation>
    </message>
    <message>
        <source>Wirkung der Anzeige</source>
        <translation>Effet de l&apos;afficheur</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V2 (auf die Anzeige zu)</source>
        <translation>Véhicules avec V2 (vers l&apos;afficheur)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft (V1 &gt; %1 %2)</source>
        <translation>Trop rapides à l&apos;arrivée (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>davon auf das Limit gebremst (V2 ≤ %1 %2)</source>
        <translation>dont freinés jusqu&apos;à la limite (V2 ≤ %1 %2)</translation>
    </message>
    <message>
        <source>davon langsamer geworden (V2 &lt; V1)</source>
        <translation>dont ont ralenti (V2 &lt; V1)</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der zu Schnellen</source>
        <translation>Réduction moy. V1 − V2, trop rapides</translation>
    </message>
    <message>
        <source>Mittlere Reduktion V1 − V2 der Übrigen</source>
        <translation>Réduction moy. V1 − V2, autres</translation>
    </message>
    <message>
        <source>V1 − V2 (%1)</source>
        <translation>V1 − V2 (%1)</translation>
    </message>
    <message>
        <source>Keine Messwerte mit V2: die Wirkung der Anzeige lässt sich nicht messen.</source>
        <translation>Aucune mesure avec V2 : l&apos;effet de l&apos;afficheur ne peut pas être mesuré.</translation>
    </message>
    <message>
        <source>Datenqualität (ganze Datei, ohne Filter)</source>
        <translation>Qualité des données (fichier entier, sans filtre)</translation>
    </message>
    <message>
        <source>%1 %2: %3 Messwerte</source>
        <translation>%1 %2 : %3 mesures</translation>
    </message>
    <message>
        <source>Lücken über 2 Stunden</source>
        <translation>Interruptions de plus de 2 heures</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Zeit läuft in einem Messlauf rückwärts</source>
        <translation>Le temps recule au sein d&apos;une série de mesures</translation>
    </message>
    <message>
        <source>Messlauf %1, Datensatz %2</source>
        <translation>Série %1, enregistrement %2</translation>
    </message>
    <message>
        <source>V1 = 255 (Höchstwert des Geräts)</source>
        <translation>V1 = 255 (valeur maximale de l&apos;appareil)</translation>
    </message>
    <message>
        <source>V2 &gt; V1 + 20</source>
        <translation>V2 &gt; V1 + 20</translation>
    </message>
    <message>
        <source>… und %1 weitere</source>
        <translation>… et %1 autres</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Wochentag und Uhrzeit</source>
        <translation>Jour de la semaine et heure</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte je Wochentag und Stunde</source>
        <translation>Nombre de mesures par jour de la semaine et par heure</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 in % je Wochentag und Stunde</source>
        <translation>Part au-dessus de %1 %2 en % par jour de la semaine et par heure</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene, die auf %1 %2 oder weniger gebremst haben, in % je Stunde</source>
        <translation>Véhicules trop rapides à l&apos;arrivée ayant freiné à %1 %2 ou moins, en % par heure</translation>
    </message>
    <message>
        <source>Stunde</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>alle Tage</source>
        <translation>tous les jours</translation>
    </message>
    <message>
        <source>Umfang und Quelle</source>
        <translation>Périmètre et source</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>keiner: alle Datensätze der Datei</source>
        <translation>aucun : tous les enregistrements du fichier</translation>
    </message>
    <message>
        <source>Tage mit Daten</source>
        <translation>Jours avec données</translation>
    </message>
    <message>
        <source>Anzeige während der Messung</source>
        <translation>Afficheur pendant la mesure</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>afficheur allumé</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>mesure discrète</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Richtungen</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>+ %1, − %2</source>
        <translation>+ %1, − %2</translation>
    </message>
    <message>
        <source>beide</source>
        <translation>les deux</translation>
    </message>
    <message>
        <source>Ausgelassen als unplausibel (V1 &gt; %1 %2)</source>
        <translation>Écartées car non plausibles (V1 &gt; %1 %2)</translation>
    </message>
    <message>
        <source>Notiz</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Standardabweichung</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>V85 (interpoliert)</source>
        <translation>V85 (interpolé)</translation>
    </message>
    <message>
        <source>Mittel der Fahrzeuge über %1 %2</source>
        <translation>Vitesse moyenne des véhicules au-dessus de %1 %2</translation>
    </message>
    <message>
        <source>Datei %1 · SHA-256 %2 · TVD Auswertung %3 · erstellt am %4</source>
        <translation>Fichier %1 · SHA-256 %2 · TVD Auswertung %3 · créé le %4</translation>
    </message>
    <message>
        <source>Eigene Wirkung der Anzeige</source>
        <translation>Effet propre de l&apos;afficheur</translation>
    </message>
    <message>
        <source>%1 %4 (95 %: %2 bis %3)</source>
        <translation>%1 %4 (95 % : %2 à %3)</translation>
    </message>
    <message>
        <source>So viel mehr bremsen die zu schnell Ankommenden zwischen V1 und V2 als die übrigen Fahrzeuge: der Teil der Reduktion, der der Anzeige zuzuschreiben ist.</source>
        <translation>Écart de freinage entre V1 et V2 des véhicules arrivant trop vite par rapport aux autres véhicules : la part de la réduction imputable à l&apos;afficheur.</translation>
    </message>
    <message>
        <source>nicht bestimmbar (je Gruppe mindestens 2 Fahrzeuge mit V2 nötig)</source>
        <translation>non déterminable (au moins 2 véhicules avec V2 nécessaires par groupe)</translation>
    </message>
    <message>
        <source>davon um mindestens 3 %1 langsamer</source>
        <translation>dont ralentis d&apos;au moins 3 %1</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>%1: 85 % der Fahrzeuge fahren höchstens %2 %3; %4 fahren mehr als 10 %3 schneller als %5 %3.</source>
        <translation>%1 : 85 % des véhicules roulent à %2 %3 au plus ; %4 roulent à plus de 10 %3 au-dessus de %5 %3.</translation>
    </message>
    <message>
        <source>85 % der Fahrzeuge fahren höchstens %1 %2; %3 fahren mehr als 10 %2 zu schnell.</source>
        <translation>85 % des véhicules roulent à %1 %2 au plus ; %3 dépassent la limite de plus de 10 %2.</translation>
    </message>
    <message>
        <source>Die meisten mehr als 20 zu schnell: %1, %2–%3 Uhr.</source>
        <translation>Le plus d&apos;excès de plus de 20 : %1, %2 h–%3 h.</translation>
    </message>
    <message>
        <source>Die Anzeige senkt die Geschwindigkeit der zu schnellen Fahrer um %1 %2 mehr als die der übrigen.</source>
        <translation>L&apos;afficheur réduit la vitesse des conducteurs trop rapides de %1 %2 de plus que celle des autres.</translation>
    </message>
    <message>
        <source>Eine eigene Wirkung der Anzeige ist nicht nachweisbar (95 %: %1 bis %2 %3).</source>
        <translation>Aucun effet propre de l&apos;afficheur n&apos;est démontrable (95 % : %1 à %2 %3).</translation>
    </message>
    <message>
        <source>Ohne Messwerte mit V2 lässt sich die Wirkung der Anzeige nicht bestimmen.</source>
        <translation>Sans mesures avec V2, l&apos;effet de l&apos;afficheur ne peut pas être déterminé.</translation>
    </message>
    <message>
        <source>%1 Fahrzeuge: genug für ein stabiles V85.</source>
        <translation>%1 véhicules : assez pour un V85 stable.</translation>
    </message>
    <message>
        <source>Nur %1 Fahrzeuge: zu wenige für ein stabiles V85.</source>
        <translation>Seulement %1 véhicules : trop peu pour un V85 stable.</translation>
    </message>
    <message>
        <source>Verkehrsmenge</source>
        <translation>Volume de trafic</translation>
    </message>
    <message>
        <source>Vollständige Tage (ohne ersten und letzten)</source>
        <translation>Jours complets (sans le premier ni le dernier)</translation>
    </message>
    <message>
        <source>Fahrzeuge je Tag</source>
        <translation>Véhicules par jour</translation>
    </message>
    <message>
        <source>je Werktag (Mo–Fr)</source>
        <translation>par jour ouvrable (lun.–ven.)</translation>
    </message>
    <message>
        <source>je Wochenendtag (Sa, So)</source>
        <translation>par jour de week-end (sam., dim.)</translation>
    </message>
    <message>
        <source>Spitzenstunde</source>
        <translation>Heure de pointe</translation>
    </message>
    <message>
        <source>%1–%2 Uhr, %3 je Tag</source>
        <translation>%1 h–%2 h, %3 par jour</translation>
    </message>
    <message>
        <source>kein vollständiger Tag in den Daten</source>
        <translation>aucun jour complet dans les données</translation>
    </message>
    <message>
        <source>Überschreitungen über %1 %2 nach Abzug der Toleranz</source>
        <translation>Dépassements au-delà de %1 %2 après déduction de la tolérance</translation>
    </message>
    <message>
        <source>Toleranz 3 km/h bis 100 km/h, darüber 3 % (aufgerundet); Klassen in km/h zu schnell.</source>
        <translation>Tolérance de 3 km/h jusqu&apos;à 100 km/h, 3 % au-delà (arrondi au supérieur) ; classes en km/h au-dessus de la limite.</translation>
    </message>
    <message>
        <source>innerhalb der Toleranz</source>
        <translation>dans la tolérance</translation>
    </message>
    <message>
        <source>Die 10 höchsten Messwerte</source>
        <translation>Les 10 mesures les plus élevées</translation>
    </message>
    <message>
        <source>%1   V1 %2 %4   V2 %3</source>
        <translation>%1   V1 %2 %4   V2 %3</translation>
    </message>
    <message>
        <source>(Höchstwert des Geräts)</source>
        <translation>(valeur maximale de l&apos;appareil)</translation>
    </message>
    <message>
        <source>Für die Polizei: Stunden mit den meisten Fahrzeugen über %1 %2</source>
        <translation>Pour la police : heures avec le plus de véhicules au-dessus de %1 %2</translation>
    </message>
    <message>
        <source>Wochentag und Stunde, Anzahl im ganzen Zeitraum und im Mittel je solchem Tag.</source>
        <translation>Jour de la semaine et heure, nombre sur toute la période et moyenne par jour de ce type.</translation>
    </message>
    <message>
        <source>%1, %2–%3 Uhr: %4 Fahrzeuge, %5 je Tag</source>
        <translation>%1, %2 h–%3 h : %4 véhicules, %5 par jour</translation>
    </message>
    <message>
        <source>keine</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Zu schnell Angekommene je Tag und Anteil auf %1 %2 gebremst</source>
        <translation>Véhicules trop rapides à l&apos;arrivée par jour et part freinée à %1 %2</translation>
    </message>
    <message>
        <source>Mittlere Anzahl der Messwerte je Tag, nach Wochentag und Stunde</source>
        <translation>Nombre moyen de mesures par jour, par jour de la semaine et par heure</translation>
    </message>
    <message>
        <source>Grau mit Anzahl: weniger als 30 Fahrzeuge, zu wenige für einen Anteil.</source>
        <translation>Gris avec nombre : moins de 30 véhicules, trop peu pour une part.</translation>
    </message>
    <message>
        <source>Die Überschrift nennt %1 %3, ausgewertet ist mit der erlaubten Geschwindigkeit %2 %3.</source>
        <translation>Le titre indique %1 %3, l&apos;évaluation utilise la vitesse autorisée %2 %3.</translation>
    </message>
    <message>
        <source>Zeitpunkt</source>
        <translation>Moment</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Wochentag</source>
        <translation>Jour de la semaine</translation>
    </message>
    <message>
        <source>Fahrzeuge</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>je Tag</source>
        <translation>par jour</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Klasse</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Beginn</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Messlauf</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Datensatz</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Farbskala von %1 (hell) bis %2 (dunkel).</source>
        <translation>Échelle de couleurs de %1 (clair) à %2 (foncé).</translation>
    </message>
    <message>
        <source>Daten zu: %1</source>
        <translation>Données de : %1</translation>
    </message>
    <message>
        <source>%1: %2 Werte von %3 bis %4.</source>
        <translation>%1 : %2 valeurs de %3 à %4.</translation>
    </message>
    <message>
        <source>%1: höchster Wert %2 bei %3, niedrigster %4 bei %5.</source>
        <translation>%1 : valeur la plus haute %2 à %3, la plus basse %4 à %5.</translation>
    </message>
    <message>
        <source>%1: keine Werte.</source>
        <translation>%1 : aucune valeur.</translation>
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
        <translation>Informations sur le site pour le rapport de site de %1. Elles sont enregistrées pour ce fichier.</translation>
    </message>
    <message>
        <source>S&amp;tandort (Straße, Ort):</source>
        <translation>&amp;Site (rue, localité) :</translation>
    </message>
    <message>
        <source>Richtung „+“:</source>
        <translation>Sens « + » :</translation>
    </message>
    <message>
        <source>Richtung „−“:</source>
        <translation>Sens « − » :</translation>
    </message>
    <message>
        <source>&amp;Anzeige während der Messung:</source>
        <translation>&amp;Afficheur pendant la mesure :</translation>
    </message>
    <message>
        <source>&amp;Notiz:</source>
        <translation>&amp;Note :</translation>
    </message>
    <message>
        <source>&amp;Erlaubte Geschwindigkeit:</source>
        <translation>Vitesse a&amp;utorisée :</translation>
    </message>
    <message>
        <source>&amp;Plausibel bis:</source>
        <translation>&amp;Plausible jusqu&apos;à :</translation>
    </message>
    <message>
        <source>z. B. stadteinwärts</source>
        <translation>p. ex. vers le centre</translation>
    </message>
    <message>
        <source>z. B. stadtauswärts</source>
        <translation>p. ex. vers la sortie</translation>
    </message>
    <message>
        <source>nicht angegeben</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Anzeige an</source>
        <translation>afficheur allumé</translation>
    </message>
    <message>
        <source>verdeckt messend</source>
        <translation>mesure discrète</translation>
    </message>
    <message>
        <source>Fahrzeuge mit V1 darüber gelten als Fehlmessung und zählen im Bericht nicht mit. Leer: keine Grenze.</source>
        <translation>Les véhicules dont la V1 dépasse cette valeur sont considérés comme des erreurs de mesure et ne comptent pas dans le rapport. Vide : aucune limite.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Die erlaubte Geschwindigkeit muss eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La vitesse autorisée doit être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze muss leer bleiben oder eine ganze Zahl von %1 bis %2 sein.</source>
        <translation>La limite de plausibilité doit rester vide ou être un nombre entier de %1 à %2.</translation>
    </message>
    <message>
        <source>Die Plausibilitätsgrenze (%1 %3) muss über der erlaubten Geschwindigkeit (%2 %3) liegen.</source>
        <translation>La limite de plausibilité (%1 %3) doit être supérieure à la vitesse autorisée (%2 %3).</translation>
    </message>
</context>
<context>
    <name>tvd::Startfenster</name>
    <message>
        <source>Vardexon TVD - Verkehrsstatistik</source>
        <translation>Vardexon TVD - statistiques de trafic</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Exportieren...</source>
        <translation>&amp;Exporter...</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Daten&amp;übertragung</source>
        <translation>&amp;Transfert</translation>
    </message>
    <message>
        <source>Über &amp;RS232 Daten empfangen...</source>
        <translation>Recevoir des données via &amp;RS232...</translation>
    </message>
    <message>
        <source>&amp;Bluetooth Datenübertragung</source>
        <translation>Transfert de données &amp;Bluetooth</translation>
    </message>
    <message>
        <source>E&amp;xtras</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Optionen...</source>
        <translation>&amp;Options...</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Inf&amp;o</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Datenübertragung</source>
        <translation>Transfert de données</translation>
    </message>
    <message>
        <source>Bluetooth Datenübertragung</source>
        <translation>Transfert de données Bluetooth</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Filterfunktionen</source>
        <translation>Fonctions de filtre</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>À :</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte:</source>
        <translation>Nombre de mesures :</translation>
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
        <translation>Excès de vitesse :</translation>
    </message>
    <message>
        <source>Diagramm %1</source>
        <translation>Diagramme %1</translation>
    </message>
    <message>
        <source>Erstellen</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Geschwindigkeit</source>
        <translation>Nombre de mesures en fonction de la vitesse</translation>
    </message>
    <message>
        <source>Gemittelte Anzahl an Messwerten vs. Uhrzeit</source>
        <translation>Nombre moyen de mesures en fonction de l&apos;heure</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte vs. Messzeitraum</source>
        <translation>Nombre de mesures sur la période de mesure</translation>
    </message>
    <message>
        <source>Geschwindigkeit vs. prozentueller Anteil an Messwerten</source>
        <translation>Vitesse en fonction du pourcentage de mesures</translation>
    </message>
    <message>
        <source>Intervall:</source>
        <translation>Intervalle :</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Légende</translation>
    </message>
    <message>
        <source>V1 ..... Geschwindigkeit bei der Einfahrt in  den</source>
        <translation>V1 ..... Vitesse à l&apos;entrée dans la</translation>
    </message>
    <message>
        <source>Erfassungsbereich (%1)</source>
        <translation>zone de détection (%1)</translation>
    </message>
    <message>
        <source>V2 ..... Geschwindigkeit bei der Ausfahrt aus</source>
        <translation>V2 ..... Vitesse à la sortie de la</translation>
    </message>
    <message>
        <source>dem Erfassungsbereich (%1)</source>
        <translation>zone de détection (%1)</translation>
    </message>
    <message>
        <source>Vd ..... Durchschnittsgeschwindigkeit</source>
        <translation>Vd ..... Vitesse moyenne</translation>
    </message>
    <message>
        <source>oder maximal diese Geschwindigkeit</source>
        <translation>ou au plus à cette vitesse</translation>
    </message>
    <message>
        <source>Vmax . Maximalgeschwindigkeit</source>
        <translation>Vmax . Vitesse maximale</translation>
    </message>
    <message>
        <source>Vred .. Durchschnittliche Reduktion der</source>
        <translation>Vred .. Réduction moyenne de la vitesse</translation>
    </message>
    <message>
        <source>Geschwindigkeit durch die Anzeige (V1 minus V2)</source>
        <translation>due à l&apos;afficheur (V1 moins V2)</translation>
    </message>
    <message>
        <source>&amp;Standortbericht...</source>
        <translation>&amp;Rapport de site...</translation>
    </message>
    <message>
        <source>&amp;Vergleich...</source>
        <translation>&amp;Comparer...</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Archiv...</source>
        <translation>Arc&amp;hives...</translation>
    </message>
    <message>
        <source>Archiv</source>
        <translation>Archives</translation>
    </message>
    <message>
        <source>Arbeitsmappen (*.xlsx)|*.xlsx|Alle Dateien (*.*)|*.*</source>
        <translation>Classeurs (*.xlsx)|*.xlsx|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Arbeitsmappe wird geschrieben</source>
        <translation>Écriture du classeur</translation>
    </message>
    <message>
        <source>Als Arbeits&amp;mappe exportieren...</source>
        <translation>Exporter en &amp;classeur...</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Période du</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Période au</translation>
    </message>
    <message>
        <source>Uhrzeit von</source>
        <translation>Heure de</translation>
    </message>
    <message>
        <source>Uhrzeit bis</source>
        <translation>Heure à</translation>
    </message>
    <message>
        <source>Wochentag von</source>
        <translation>Jour de</translation>
    </message>
    <message>
        <source>Wochentag bis</source>
        <translation>Jour à</translation>
    </message>
    <message>
        <source>Geschwindigkeit von</source>
        <translation>Vitesse de</translation>
    </message>
    <message>
        <source>Geschwindigkeit bis</source>
        <translation>Vitesse à</translation>
    </message>
    <message>
        <source>Prozent x</source>
        <translation>Pourcentage x</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valeurs mesurées</translation>
    </message>
    <message>
        <source>Diagrammdaten</source>
        <translation>Données du diagramme</translation>
    </message>
    <message>
        <source>Diagramm %1 erstellen</source>
        <translation>Créer le diagramme %1</translation>
    </message>
    <message>
        <source>Intervall Diagramm %1</source>
        <translation>Intervalle du diagramme %1</translation>
    </message>
    <message>
        <source>Diagramm %1 dreidimensional</source>
        <translation>Diagramme %1 en trois dimensions</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1 : %2 %3</translation>
    </message>
    <message>
        <source>Anzahl der Messwerte</source>
        <translation>Nombre de mesures</translation>
    </message>
    <message>
        <source>Durchschnittsgeschwindigkeit Vd</source>
        <translation>Vitesse moyenne Vd</translation>
    </message>
    <message>
        <source>Perzentilgeschwindigkeit V%1</source>
        <translation>Vitesse centile V%1</translation>
    </message>
    <message>
        <source>Mittlere Reduktion Vred</source>
        <translation>Réduction moyenne Vred</translation>
    </message>
    <message>
        <source>Maximalgeschwindigkeit Vmax</source>
        <translation>Vitesse maximale Vmax</translation>
    </message>
    <message>
        <source>Geschwindigkeitsübertretung</source>
        <translation>Excès de vitesse</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Statistik nicht berechnet</source>
        <translation>Résultat : %1 mesures, statistiques non calculées</translation>
    </message>
    <message>
        <source>Ergebnis: %1 Messwerte, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</source>
        <translation>Résultat : %1 mesures, Vd %2 %3, V%4 %5 %3, Vmax %6 %3, Vred %7 %3</translation>
    </message>
    <message>
        <source>, %1 % über %2 %3</source>
        <translation>, %1 % au-dessus de %2 %3</translation>
    </message>
    <message>
        <source>Abbre&amp;chen</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Startdatum:</source>
        <translation>&amp;Date de début :</translation>
    </message>
    <message>
        <source>&amp;Enddatum:</source>
        <translation>Date de fi&amp;n :</translation>
    </message>
    <message>
        <source>Start&amp;zeit:</source>
        <translation>Heure de dé&amp;but :</translation>
    </message>
    <message>
        <source>E&amp;ndzeit:</source>
        <translation>&amp;Heure de fin :</translation>
    </message>
    <message>
        <source>&amp;Uhrzeit:</source>
        <translation>He&amp;ure :</translation>
    </message>
    <message>
        <source>&amp;Wochentag:</source>
        <translation>&amp;Jour :</translation>
    </message>
    <message>
        <source>&amp;Geschwindigkeit:</source>
        <translation>&amp;Vitesse :</translation>
    </message>
    <message>
        <source>&amp;Richtung:</source>
        <translation>&amp;Sens :</translation>
    </message>
    <message>
        <source>&amp;Filtern</source>
        <translation>Fi&amp;ltrer</translation>
    </message>
    <message>
        <source>&amp;Alle Daten neu laden</source>
        <translation>&amp;Recharger toutes les données</translation>
    </message>
    <message>
        <source>Diagrammdaten &amp;löschen</source>
        <translation>&amp;Effacer les données du diagramme</translation>
    </message>
    <message>
        <source>Erlau&amp;bte Geschwindigkeit:</source>
        <translation>V&amp;itesse autorisée :</translation>
    </message>
    <message>
        <source>&amp;Textfeld im Diagramm</source>
        <translation>&amp;Champ de texte du diagramme</translation>
    </message>
    <message>
        <source>Standortbericht als &amp;Webseite...</source>
        <translation>Rapport de site en page &amp;web...</translation>
    </message>
    <message>
        <source>Text für die Diagramme</source>
        <translation>Texte des diagrammes</translation>
    </message>
</context>
<context>
    <name>tvd::Vergleich</name>
    <message>
        <source>Urteil</source>
        <translation>Conclusion</translation>
    </message>
    <message>
        <source>V85 lässt sich nicht vergleichen: eine Seite hat keine Messungen</source>
        <translation>V85 ne peut pas être comparé : un côté n&apos;a aucune mesure</translation>
    </message>
    <message>
        <source>V85 ging von %1 auf %2 %3; unter 20 Messungen auf einer Seite gibt es kein Intervall</source>
        <translation>V85 est passé de %1 à %2 %3 ; avec moins de 20 mesures d&apos;un côté, il n&apos;y a pas d&apos;intervalle</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2 lässt sich nicht vergleichen</source>
        <translation>la part au-dessus de %1 %2 ne peut pas être comparée</translation>
    </message>
    <message>
        <source>95-%-Intervall</source>
        <translation>Intervalle à 95 %</translation>
    </message>
    <message>
        <source>Befund</source>
        <translation>Constat</translation>
    </message>
    <message>
        <source>kein Intervall</source>
        <translation>pas d&apos;intervalle</translation>
    </message>
    <message>
        <source>keine klare Änderung</source>
        <translation>pas de changement net</translation>
    </message>
    <message>
        <source>%1 bis %2</source>
        <translation>%1 à %2</translation>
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
        <translation>Intervalle à 95 % de V85</translation>
    </message>
    <message>
        <source>V95 (%1)</source>
        <translation>V95 (%1)</translation>
    </message>
    <message>
        <source>Anteil über %1 %2 (%)</source>
        <translation>Part au-dessus de %1 %2 (%)</translation>
    </message>
    <message>
        <source>Zu schnell bei Ankunft, mit V2 (%)</source>
        <translation>Trop rapides à l&apos;arrivée, avec V2 (%)</translation>
    </message>
    <message>
        <source>Davon langsamer geworden (%)</source>
        <translation>Dont ont ralenti (%)</translation>
    </message>
    <message>
        <source>Datei</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Zeitraum</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Messungen</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen</source>
        <translation>Ajusté à la composition du trafic de A</translation>
    </message>
    <message>
        <source>Messungen (B gewichtet)</source>
        <translation>Mesures (B pondéré)</translation>
    </message>
    <message>
        <source>Effektive Anzahl</source>
        <translation>Effectif équivalent</translation>
    </message>
    <message>
        <source>Ausgelassen (Zellen nur einer Seite)</source>
        <translation>Écartées (cellules d&apos;un seul côté)</translation>
    </message>
    <message>
        <source>Erlaubt: %1 %2</source>
        <translation>Autorisé : %1 %2</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: %1; %2.</source>
        <translation>Ajusté à la composition du trafic de A : %1 ; %2.</translation>
    </message>
    <message>
        <source>Vergleich vorher – nachher</source>
        <translation>Comparaison avant – après</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Remarque</translation>
    </message>
    <message>
        <source>V85: keine klare Änderung, %1 und %2 %3 (95-%-Intervall der Differenz %4 bis %5 %3)</source>
        <translation>V85 : pas de changement net, %1 et %2 %3 (intervalle à 95 % de la différence %4 à %5 %3)</translation>
    </message>
    <message>
        <source>V85: %1, sank von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85 : %1, baisse de %2 à %3 %4 (intervalle à 95 % de la différence %5 à %6 %4)</translation>
    </message>
    <message>
        <source>V85: %1, stieg von %2 auf %3 %4 (95-%-Intervall der Differenz %5 bis %6 %4)</source>
        <translation>V85 : %1, hausse de %2 à %3 %4 (intervalle à 95 % de la différence %5 à %6 %4)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: keine klare Änderung, %3 % und %4 % (95-%-Intervall der Differenz %5 bis %6 Prozentpunkte)</source>
        <translation>la part au-dessus de %1 %2 : pas de changement net, %3 % et %4 % (intervalle à 95 % de la différence %5 à %6 points de pourcentage)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, sank von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>la part au-dessus de %1 %2 : %3, baisse de %4 % à %5 % (intervalle à 95 % de la différence %6 à %7 points de pourcentage)</translation>
    </message>
    <message>
        <source>der Anteil über %1 %2: %3, stieg von %4 % auf %5 % (95-%-Intervall der Differenz %6 bis %7 Prozentpunkte)</source>
        <translation>la part au-dessus de %1 %2 : %3, hausse de %4 % à %5 % (intervalle à 95 % de la différence %6 à %7 points de pourcentage)</translation>
    </message>
    <message>
        <source>%1 (ergänzend)</source>
        <translation>%1 (complémentaire)</translation>
    </message>
    <message>
        <source>Kein Abgleich: A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Pas d&apos;appariement : A et B n&apos;ont aucune cellule type de jour × heure en commun.</translation>
    </message>
    <message>
        <source>B − A ist aus den ungerundeten Werten gerechnet und kann von der Differenz der gezeigten Werte um %1 abweichen.</source>
        <translation>B − A est calculé à partir des valeurs non arrondies et peut s&apos;écarter de %1 de la différence des valeurs affichées.</translation>
    </message>
    <message>
        <source>Befund: keine klare Änderung, wenn das 95-%-Intervall 0 enthält; kleine Änderung, wenn es 0 ausschließt, aber in ±%1 %2 (Anteile: ±%3 Prozentpunkte) hineinreicht; deutliche Änderung, wenn es ganz außerhalb davon liegt.</source>
        <translation>Constat : pas de changement net si l&apos;intervalle à 95 % contient 0 ; petit changement s&apos;il exclut 0 mais atteint ±%1 %2 (parts : ±%3 points de pourcentage) ; changement net s&apos;il se situe entièrement au-delà.</translation>
    </message>
    <message>
        <source>V85 und der Anteil über %1 %2 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 et la part au-dessus de %1 %2 sont les valeurs principales. Les autres lignes sont complémentaires : si de nombreuses lignes sont testées chacune à 5 %, certaines montrent un changement par simple hasard.</translation>
    </message>
    <message>
        <source>kleine Änderung</source>
        <translation>petit changement</translation>
    </message>
    <message>
        <source>deutliche Änderung</source>
        <translation>changement net</translation>
    </message>
    <message>
        <source>Auf den Verkehrsmix von A abgeglichen: kein Vergleich, A und B haben keine gemeinsamen Tagestyp-Stunden-Zellen.</source>
        <translation>Apparié au trafic de A : pas de comparaison, A et B n&apos;ont aucune cellule type de jour × heure en commun.</translation>
    </message>
    <message>
        <source>Der Abgleich ließ %1 Messungen von A und %2 von B aus, in Tagestyp-Stunden-Zellen, die nur eine Seite hat.</source>
        <translation>L&apos;appariement a écarté %1 mesures de A et %2 de B, dans des cellules type de jour × heure qu&apos;un seul côté possède.</translation>
    </message>
    <message>
        <source>das eigene erlaubte Tempo</source>
        <translation>sa propre vitesse autorisée</translation>
    </message>
    <message>
        <source>Davon auf %1 gebremst (%)</source>
        <translation>Dont ralentis à %1 (%)</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Erlaubt (%1)</source>
        <translation>Autorisé (%1)</translation>
    </message>
    <message>
        <source>V85 und die Anteile über %1 und über %2 %3 sind die Hauptwerte. Die übrigen Zeilen sind ergänzend: werden viele Zeilen zu je 5 % geprüft, zeigen einige allein durch Zufall eine Änderung.</source>
        <translation>V85 et les parts au-dessus de %1 et de %2 %3 sont les valeurs principales. Les autres lignes sont complémentaires : si de nombreuses lignes sont testées chacune à 5 %, certaines montrent un changement par simple hasard.</translation>
    </message>
    <message>
        <source>Beide Seiten werden an beiden erlaubten Geschwindigkeiten gemessen (A: %1, B: %2 %3); die Zeilen zur Wirkung der Anzeige misst jede Seite an ihrer eigenen.</source>
        <translation>Les deux côtés sont mesurés aux deux vitesses autorisées (A : %1, B : %2 %3) ; les lignes sur l&apos;effet de l&apos;afficheur mesurent chaque côté à la sienne.</translation>
    </message>
    <message>
        <source>Erlaubt A: %1 %2</source>
        <translation>Autorisé A : %1 %2</translation>
    </message>
    <message>
        <source>Erlaubt B: %1 %2</source>
        <translation>Autorisé B : %1 %2</translation>
    </message>
    <message>
        <source>TVD Auswertung %1 · erstellt am %2</source>
        <translation>TVD Auswertung %1 · créé le %2</translation>
    </message>
</context>
<context>
    <name>tvd::VergleichDialog</name>
    <message>
        <source>Vergleich</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>A (vorher)</source>
        <translation>A (avant)</translation>
    </message>
    <message>
        <source>B (nachher)</source>
        <translation>B (après)</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Comparer</translation>
    </message>
    <message>
        <source>&amp;Drucken...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>diese Datei</source>
        <translation>ce fichier</translation>
    </message>
    <message>
        <source>andere Datei:</source>
        <translation>autre fichier :</translation>
    </message>
    <message>
        <source>Datei wählen...</source>
        <translation>Choisir un fichier...</translation>
    </message>
    <message>
        <source>Zeitraum von:</source>
        <translation>Période du :</translation>
    </message>
    <message>
        <source>bis:</source>
        <translation>au :</translation>
    </message>
    <message>
        <source>Verkehrsstatistikdateien (*.TVD)|*.TVD|Alle Dateien (*.*)|*.*</source>
        <translation>Fichiers de statistiques de trafic (*.TVD)|*.TVD|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Bitte wählen Sie eine Datei für %1.</source>
        <translation>Veuillez choisir un fichier pour %1.</translation>
    </message>
    <message>
        <source>Die Datei %1 kann nicht ausgewertet werden.</source>
        <translation>Le fichier %1 ne peut pas être évalué.</translation>
    </message>
    <message>
        <source>Die Filterwerte des Hauptfensters sind ungültig.</source>
        <translation>Les valeurs de filtre de la fenêtre principale ne sont pas valides.</translation>
    </message>
    <message>
        <source>Der Vergleich konnte nicht gedruckt werden: %1</source>
        <translation>La comparaison n&apos;a pas pu être imprimée : %1</translation>
    </message>
    <message>
        <source>&amp;Relevanz:</source>
        <translation>&amp;Pertinence :</translation>
    </message>
    <message>
        <source>Prozentpunkte</source>
        <translation>points de pourcentage</translation>
    </message>
    <message>
        <source>Die übrigen Filterwerte des Hauptfensters gelten für beide Seiten.</source>
        <translation>Les autres valeurs de filtre de la fenêtre principale s&apos;appliquent aux deux côtés.</translation>
    </message>
    <message>
        <source>&amp;Gegenrichtung als Kontrolle</source>
        <translation>Sens &amp;opposé comme témoin</translation>
    </message>
    <message>
        <source>A: die Richtung −, die die Anzeige nicht sieht; B: die Richtung +, auf die die Anzeige schaut; beide über den ganzen Zeitraum dieser Datei.</source>
        <translation>A : le sens −, que l&apos;afficheur ne voit pas ; B : le sens +, face à l&apos;afficheur ; les deux sur toute la période de ce fichier.</translation>
    </message>
    <message>
        <source>Richtung:</source>
        <translation>Sens :</translation>
    </message>
    <message>
        <source>Erlaubt:</source>
        <translation>Autorisé :</translation>
    </message>
    <message>
        <source>Relevanz Geschwindigkeit</source>
        <translation>Pertinence vitesse</translation>
    </message>
    <message>
        <source>Relevanz Anteil</source>
        <translation>Pertinence part</translation>
    </message>
    <message>
        <source>Vergleichstabelle</source>
        <translation>Tableau de comparaison</translation>
    </message>
    <message>
        <source>andere Datei</source>
        <translation>autre fichier</translation>
    </message>
    <message>
        <source>Datei wählen</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Zeitraum von</source>
        <translation>Période du</translation>
    </message>
    <message>
        <source>Zeitraum bis</source>
        <translation>Période au</translation>
    </message>
    <message>
        <source>Richtung</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Erlaubte Geschwindigkeit</source>
        <translation>Vitesse autorisée</translation>
    </message>
    <message>
        <source>Summenkurven der Geschwindigkeit, A und B</source>
        <translation>Courbes cumulées des vitesses, A et B</translation>
    </message>
</context>
</TS>
