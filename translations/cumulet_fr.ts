<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>À la fermeture</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Avant l’import de %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Avant la restauration</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Rien n’a été importé, car le journal n’a pas pu être sauvegardé au préalable. </translation>
    </message>
    <message>
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>Le journal « cu.mdb » est %1. Restaurer la sauvegarde du %2 (%3 %4) ?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>endommagé</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>La sauvegarde « %1 » ne peut pas être restaurée : </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Rien n’a été restauré : le journal dans son état actuel n’a pas pu être sauvegardé au préalable. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>Le journal endommagé « %1 » n’a pas pu être mis de côté sous « %2 » ; rien n’a été restauré.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>La copie du journal n’est pas saine : </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
        <translation>Le journal n’a pas pu être sauvegardé dans « %1 » : </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>le dossier ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
        <translation>L’année, ou le mois de l’année choisie ; la dernière ligne est le total de l’année</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Jours notés dans le journal</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Moy. matin</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Moyenne des températures du matin (jours sans valeur exclus)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Moy. journée</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Moyenne des températures de la journée (jours sans valeur exclus)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Moy. soir</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Moyenne des températures du soir (jours sans valeur exclus)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Maximum</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>La plus haute des températures du matin, de la journée et du soir</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Maximum le</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Premier jour où la température maximale a été atteinte (double-clic pour afficher le jour)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>La plus basse des températures du matin, de la journée et du soir</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Minimum le</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Premier jour où la température minimale a été atteinte (double-clic pour afficher le jour)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Jours de gel</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
        <translation>Jours dont la température la plus basse était sous zéro (0 °C ou 32 °F, selon l’unité du journal)</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Jours sans dégel</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Jours dont la température la plus haute est restée sous zéro (0 °C ou 32 °F)</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Jours d’été</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Jours dont la température la plus haute a atteint 25 °C (77 °F) ou plus</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Dernière gelée de printemps</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Dernier jour de gel de janvier à juin (années seulement ; double-clic pour afficher le jour)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Première gelée d’automne</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Premier jour de gel de juillet à décembre (années seulement ; double-clic pour afficher le jour)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Température moyenne de la journée moins sa normale : la température moyenne de la journée de ce mois (de tous les jours pour une année) sur tout le journal</translation>
    </message>
    <message>
        <source>Days of the type "%1"</source>
        <translation>Jours de type « %1 »</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Plus longue série</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Temps de la plus longue série de jours consécutifs d’un même type (la première en cas d’égalité)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Jours de série</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Longueur de la plus longue série en jours</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Série dès le</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Premier jour de la plus longue série (double-clic pour afficher le jour)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>Exporter en CSV : les %1 jours de la liste</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>Exporter en CSV : tout le journal</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
        <translation>le format de date court du système (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>année/mois/jour</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 lu comme %2 : %3</translation>
    </message>
</context>
<context>
    <name>DayView</name>
    <message>
        <source>These are changeable values.</source>
        <translation>Ces valeurs sont modifiables.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Choisissez un type de temps pour saisir des données.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Aucun type de temps</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Type de temps</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Image du temps : %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Matin</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Température du matin</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Température de la journée</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Température du soir</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Jour précédent</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Jour suivant</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Enregistrer les modifications du %1 ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Voulez-vous vraiment supprimer ce jour ?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>Le jour %1 n’a pas pu être supprimé. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>la date %1 compte %2 caractères ; le fichier garde les %3 premiers.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>le type de temps %1 compte %2 caractères ; le fichier le laisse vide.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>du matin</translation>
    </message>
    <message>
        <source>day</source>
        <translation>de la journée</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>du soir</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>la température %1 %2 compte %3 caractères ; le fichier garde %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>la note compte %1 caractères ; le fichier garde les %2 premiers.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>ligne %1 (%2) : %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>Impossible de lire « %1 » : c’est un tube ou un périphérique, qu’un import ne peut pas lire deux fois comme il le doit</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossible de lire le fichier %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>'%1' is not a date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>« %1 » n’est pas un nombre pour %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 lignes lues : %2 jours ajoutés, %3 remplacés, %4 ignorés.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>Les températures de « %1 » sont écrites avec plus d’un séparateur décimal, aucune lecture n’est donc sûre ; rien n’a été importé :</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 de plus</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Erreur à l’ouverture du fichier d’aide. Vérifiez qu’un lecteur PDF est installé.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>graphique</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Enregistrer les données en CSV…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Enregistrer les données en CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>le dessin ne peut pas être créé</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>l’image ne peut pas être créée</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dessin SVG (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Enregistrer comme image…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Enregistrer comme image</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>le fichier</translation>
    </message>
    <message>
        <source>the file '%1'</source>
        <translation>le fichier « %1 »</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
        <translation>La ligne %1 de %2 dépasse %3 octets, ce qu’aucune ligne d’un fichier de journal ne fait ; elle n’est pas lue</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 a plus de %2 lignes, plus de 10 000 ans de jours ; il n’est pas lu</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 dépasse %2 octets, plus que 10 000 ans de jours ; il n’est pas lu</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>L’export écrit vos données météo dans un fichier texte.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>L’import reprend vos données météo depuis un fichier texte.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Importer/exporter des données</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Contenu du fichier d’échange</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Choisir le fichier</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>L’export n’écrit aucun jour : la liste n’en montre aucun, et l’export n’écrit que ce qu’elle montre.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>L’export écrit les %1 de la liste du %2 au %3, pas tout le journal.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 jour</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 jours</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Voulez-vous vraiment importer des données météo depuis un fichier texte ?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Lecture des données météo…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Certaines valeurs dépassent leur colonne dans le fichier, qui les garde raccourcies :

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Exporter quand même ?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Export des données météo…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Rien n’a été importé.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Import des données météo…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Rien n’a été importé.</translation>
    </message>
    <message>
        <source>'%1' is not a Cumulet exchange file.</source>
        <translation>« %1 » n’est pas un fichier d’échange Cumulet.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>Les dates de ce fichier peuvent se lire de plusieurs façons :

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Comment ses dates sont-elles écrites ?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Dates lues comme </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Erreur à l’écriture des données.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>1 ligne du fichier a été ignorée ; les autres ont été importées.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>%1 lignes du fichier ont été ignorées ; les autres ont été importées.</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>Impossible d’écraser « %1 » : c’est l’un des fichiers du journal (ses bases de données et sauvegardes). Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>Le journal dans « %1 » ne peut pas être verrouillé pour la restauration : %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet a ce journal ouvert ; fermez-le d’abord.</translation>
    </message>
</context>
<context>
    <name>ListViewPanel</name>
    <message>
        <source> List</source>
        <translation> Liste</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Type de temps</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Matin</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>type de temps</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>température du matin</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>température de la journée</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>température du soir</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Trier par %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Premier jour de la période</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Dernier jour de la période</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Valeurs non modifiables.  ESPACE change rapidement l’ordre de tri.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Préférences</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Degrés Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Degrés Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Unité de température</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Page :</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Type de temps</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Températures</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Un autre programme utilise le journal dans « %1 », Cumulet ne peut donc pas l’ouvrir maintenant. Choisissez Réessayer quand ce programme aura fini, ou Quitter.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Statistiques météo</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Semaine </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Toutes les années choisies entrent dans chaque période (vue par semaine/mois)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>Aucune donnée dans cette période.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>janv.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>févr.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>avr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juil.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>août</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>déc.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>À propos de Cumulet…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Un soleil jaune rayonnant sur un carré bleu</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Site web :</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Courriel :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 jour trouvé</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 jours trouvés</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Mots des notes ; "une expression" entre guillemets droits</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Types de temps</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>below</source>
        <translation>sous</translation>
    </message>
    <message>
        <source>above</source>
        <translation>au-dessus de</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>Sur l’une des trois températures</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Condition de température</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Retour à la recherche</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Jours trouvés</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Afficher le jour</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Ce jour-là</translation>
    </message>
    <message>
        <source>The selected day's date in every year</source>
        <translation>La date du jour choisi dans chaque année</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre valide</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
        <translation>« %1 » n’est pas une date valide</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>La première date est après la dernière</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Saisissez un mot ou choisissez un filtre.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>Ce jour-là : %1, dans les années bissextiles seulement, du plus récent au plus ancien.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>Ce jour-là : %1, dans chaque année du journal, du plus récent au plus ancien.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Matin</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Journée</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Soir</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>I&amp;mporter/exporter…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exporter en &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>&amp;Restaurer une sauvegarde…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Jour &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Aujourd’hui</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>P&amp;remier</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédent</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Dernier</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiques…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>&amp;Résumé…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>&amp;Aide de Cumulet</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>&amp;Ce jour-là</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher…</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Période à imprimer</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurer une sauvegarde</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Sauvegardes du journal, de la plus récente à la plus ancienne :</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Pourquoi</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Il n’y a encore aucune sauvegarde du journal.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>Restaurer la sauvegarde du %1 (%2) ?

Le journal dans son état actuel est d’abord sauvegardé, l’opération peut donc être annulée.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Premier jour de la période</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Dernier jour de la période</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Graphique des températures</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Courbe de la température de la journée sur la période</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Graphique des types de temps</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Histogramme du nombre de jours de chaque type de temps</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Type de temps</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Patientez…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Jours par type de temps</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Températures par semaine</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Températures par mois</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Températures par jour</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>Copier le tableau dans le presse-papiers, séparé par des tabulations</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Enregistrer en CSV…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Tableau du résumé</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Couleur par type de temps</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Couleur par température de la journée</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Toutes les années</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Choisissez une année (ou double-cliquez dessus) pour la voir d’un coup d’œil</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Cliquez sur un jour pour l’afficher</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Enregistrer en CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Fichier CSV (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Double-clic pour afficher ce jour</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Ensoleillé</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Pl. ensol.</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Part. nuag.</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Averses</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Venteux</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Brouillard dense</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Ensoleillé</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Dégagé</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Plutôt ensoleillé</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Partiellement nuageux</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuageux</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Averses</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pluie</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neige</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Orage</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Venteux</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Brouillard</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Brouillard dense</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Erreur ! Impossible de créer le fichier </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>L’année d’un coup d’œil</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>Les jours de %1 en douze lignes de mois, colorés selon %2. Les flèches passent d’un jour à l’autre, Entrée affiche le jour.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>température de la journée</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>type de temps</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Température de la journée, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Aucune donnée</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Matin %1, journée %2, soir %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Année %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Aucun journal dans « %1 » (%2 est absent). Lancez Cumulet depuis le menu des applications, indiquez le dossier du journal avec --journal, ou créez ici un journal vide avec cumulet-tool init.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet tient un journal météo personnel.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Ouvrir le journal de &lt;folder&gt; (cu.mdb et setup.mdb) au lieu du dossier de travail.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Impossible d’ouvrir le dossier du journal « %1 ».</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Créer un journal vide (cu.mdb et setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Écrire le journal dans un fichier d’échange.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Fusionner un fichier d’échange dans le journal.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Afficher les statistiques d’une période.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Enregistrer le rapport d’une période en PDF.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Lister les jours dont les notes, le type ou les températures correspondent.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Lister un jour du calendrier dans chaque année du journal.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Afficher le résumé climatique par année ou par mois.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup's path.</source>
        <translation>Sauvegarder le journal maintenant et afficher le chemin de la sauvegarde.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>Lister les sauvegardes, de la plus récente à la plus ancienne.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Restaurer une sauvegarde, après avoir sauvegardé le journal tel qu’il est.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
        <translation>« cumulet-tool help COMMANDE » affiche les options d’une commande.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Travaille sur le journal Cumulet du dossier de travail, sans fenêtre.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Travailler sur le journal de &lt;folder&gt; au lieu du dossier de travail. Les noms de fichiers restent relatifs au dossier de travail.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>La commande à exécuter.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Impossible d’ouvrir le dossier du journal « %1 ».</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>Afficher l’aide de cette commande et quitter.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
</context>
</TS>