<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>« %1 » n’est pas une sauvegarde Cumulet : </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>elle ne commence pas comme telle.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>elle a été écrite par une version plus récente de Cumulet.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>son en-tête est endommagé.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>son en-tête annonce %1 octets pour %2, au-delà des %3 qu’une sauvegarde Cumulet peut contenir.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>son en-tête annonce %1 octets pour %2, plus que le fichier ne pourrait en contenir.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>le journal</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>les paramètres</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>son en-tête annonce %1 jours, plus qu’un journal de %2 octets ne peut en contenir.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>son en-tête n’annonce aucun jour, mais un dernier jour : %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>elle est tronquée.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>mémoire insuffisante.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>ses données sont endommagées.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>ses données ne contiennent pas les %1 octets annoncés par son en-tête.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>ses données sont endommagées (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>ses données décompressées dépassent les %1 octets annoncés par son en-tête.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>ses données sont tronquées.</translation>
    </message>
</context>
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
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the backup&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>« %1 » n’est pas une sauvegarde Cumulet : </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>La sauvegarde « %1 » est endommagée : </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>son fichier de journal</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>son fichier de paramètres</translation>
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
        <source>%1 up to %2</source>
        <translation>%1 jusqu’au %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>son en-tête annonce %1, mais son journal contient %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>La sauvegarde « %1 » ne peut pas être restaurée : </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Rien n’a été restauré : le journal dans son état actuel n’a pas pu être sauvegardé au préalable. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>Le journal endommagé « %1 » n’a pas pu être mis de côté sous « %2 » ; rien n’a été restauré.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>La copie du journal n’est pas saine : </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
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
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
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
        <source>Days of the type &quot;%1&quot;</source>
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
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> Le moteur de base de données signale : </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>Impossible de lire le fichier « %1 » : %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>Le fichier « %1 » est vide : ce n’est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>Le fichier « %1 » est une base de données Microsoft Access (Jet), pas une base de données SQLite. Exportez ses données dans un fichier texte, puis importez celui-ci dans un nouveau journal Cumulet.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>Le fichier « %1 » n’est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Le fichier « %1 » est introuvable.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>« %1 » n’est pas un fichier.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>Impossible d’ouvrir « %1 » : %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>fichier de paramètres</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>journal</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>Le %1 « %2 » n’a pu être ni lu ni modifié.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>La modification ne peut pas être enregistrée : le dossier « %1 » est en lecture seule.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>La modification ne peut pas être enregistrée : « %1 » est en lecture seule.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>Le %1 « %2 » est endommagé : Cumulet ne peut ni le lire ni le modifier. Restaurez-le à partir d’une sauvegarde.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>La modification ne peut pas être enregistrée : le disque de « %1 » est plein.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>Le %1 « %2 » est occupé : un autre programme y écrit. Réessayez.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>La mémoire est insuffisante pour travailler sur le %1 « %2 ».%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>Le %1 « %2 » n’a pu être ni lu ni écrit : le disque ou le système de fichiers a échoué.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>Le %1 « %2 » n’a pas pu être ouvert.%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un champ entre guillemets n’est pas fermé</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>du texte suit un guillemet fermant</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>un guillemet dans un champ sans guillemets</translation>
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
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>La mémoire est insuffisante pour une copie du journal.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>mémoire insuffisante.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>aucune réponse</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>Le schéma du journal ne peut pas être créé en mémoire.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 contient la table « %2 » sans identifiants de ligne.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 contient la table « %2 » avec d’autres colonnes que celles de Cumulet.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 n’est pas une base de données SQLite.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 a des pages de %2 octets, une taille que Cumulet ne crée jamais.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 est en mode WAL.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 ne fait pas les %2 octets annoncés par la sauvegarde.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 contient l’objet « %3 » (%2), que Cumulet ne crée jamais.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 contient l’objet « %3 » (%2) créé autrement que celui de Cumulet.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 ne contient pas l’objet « %3 » (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the example&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>d MMMM yyyy</translation>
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
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>&apos;%1&apos; is not a date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>« %1 » n’est pas un nombre pour %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 lignes lues : %2 jours ajoutés, %3 remplacés, %4 ignorés.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file &apos;%1&apos;</source>
        <translation>le fichier « %1 »</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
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
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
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
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>Le journal n’a pas de champ « %1 »</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>la température « %2 » (%1) n’est pas un nombre</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 lignes lues : %2 jours ajoutés, %3 remplacés, %4 ignorés.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Ligne 1 : l’en-tête n’est pas « %1 » ; rien n’a été lu</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 champs au lieu de 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>« %1 » n’est pas une date au format YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>le type « %1 » n’est pas un code de 0 à 12</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>matin</translation>
    </message>
    <message>
        <source>day</source>
        <translation>journée</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>soir</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>Impossible d’écraser « %1 » : c’est l’un des fichiers du journal (ses bases de données et sauvegardes). Choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>Le journal dans « %1 » ne peut pas être verrouillé pour la restauration : %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet a ce journal ouvert ; fermez-le d’abord.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>« %1 » est en lecture seule.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>les paramètres n’ont pas pu être copiés de côté.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> La restauration sera terminée au prochain démarrage de Cumulet ou de cumulet-tool sur ce journal.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>Une restauration du journal dans « %1 » a été interrompue et ne peut pas être terminée : </translation>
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
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Mots des notes ; &quot;une expression&quot; entre guillemets droits</translation>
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
        <source>The selected day&apos;s date in every year</source>
        <translation>La date du jour choisi dans chaque année</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>« %1 » n’est pas un nombre valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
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
    <message>
        <source>Import &amp;table...</source>
        <translation>Importer un &amp;tableau…</translation>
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
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossible d’ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossible de lire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barre verticale</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgule</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>Aucune colonne n’est choisie pour la date.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>Les dates du tableau peuvent se lire dans plus d’un ordre : %1. Choisissez l’ordre du jour, du mois et de l’année.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>Les nombres du tableau utilisent plus d’un séparateur décimal (%1). Choisissez le séparateur.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>« %1 » n’est pas une date</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>« %1 » n’est pas une température</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 lignes lues : %2 jours ajoutés, %3 remplacés, %4 ignorés.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 jours conservés tels quels.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1 : %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>« %1 » ne contient aucune ligne de tableau.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Rien n’a été importé.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importer un tableau</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1 : %2 lignes, %3, séparateur : %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Matin :</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Journée :</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Soir :</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>&amp;Type de temps :</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Colonnes reprises dans la note</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Note :</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>Écriture du tableau</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>D’après les dates</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>D’après les nombres</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Point (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Virgule (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>Celle du journal (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, convertis en %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, convertis en %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Les remplacer</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Les conserver</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Remplir seulement leurs champs vides</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>&amp;Ordre des dates :</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>Séparateur dé&amp;cimal :</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unité :</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>Jours &amp;existants :</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Libellés météo et leurs types</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Type de temps</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>&amp;Libellés météo :</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>Les premières lignes telles qu’elles seront enregistrées</translation>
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
    <message>
        <source>Skipped because</source>
        <translation>Ignorée, car</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Aperçu :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucune)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(aucun type)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>Les températures sont converties en %1 et arrondies à une décimale.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>La base de données « %1 » n’a pas de table « %2 ».</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>La table « %1 » de « %2 » n’a pas de champ « %3 ».</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>Le champ « %1 » de la table « %2 » de « %3 » est de type « %4 », pas %5.</translation>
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
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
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
        <source>Back up the journal now and print the backup&apos;s path.</source>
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
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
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
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Impossible d’ouvrir le dossier du journal « %1 ».</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>Afficher l’aide de cette commande et quitter.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Rien n’a été importé.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Le fichier de sauvegarde manque.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Sauvegarde le journal du dossier de travail dans son dossier « backups » et affiche le chemin de la sauvegarde.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Liste les sauvegardes du journal, de la plus récente à la plus ancienne, une par ligne : date et heure, genre, jours, dernier jour et nom du fichier, séparés par des tabulations. Une tabulation, un saut de ligne ou une barre oblique inverse dans le nom du fichier importé s’écrit \t, \n ou \\.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>La sauvegarde : un chemin, ou un nom dans le dossier « backups ».</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Remplace le journal et les paramètres du dossier de travail par la sauvegarde FILE, après les avoir sauvegardés tels qu’ils sont.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>Le fichier CSV.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Valeur manquante après « --csv ».</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Écrit tout le journal dans un fichier CSV.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Fusionne un fichier CSV dans le journal. Une ligne illisible est ignorée et signalée, et le code de sortie est alors 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>Impossible d’ouvrir le fichier %1 (ou ce n’est pas du texte UTF-8)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>Le fichier d’échange.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>FILE manquant.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Écrire plutôt le journal dans le fichier CSV &lt;FILE&gt;.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Écrit le journal dans un fichier d’échange. Une valeur plus longue que sa colonne est écrite comme la colonne le permet ; chacune est signalée, et le code de sortie est alors 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>L’ordre des dates du fichier : system, dmy, mdy ou ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Fusionner plutôt le fichier CSV &lt;FILE&gt; (aucune autre option).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Fusionne un fichier d’échange dans le journal. L’ordre des dates du fichier est déduit des dates elles-mêmes ; --dates l’impose. Une ligne illisible est ignorée et signalée, et le code de sortie est alors 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates doit valoir system, dmy, mdy ou ymd, pas « %1 ».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>« %1 » n’est pas un fichier d’échange Cumulet.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>Les dates de « %1 » se lisent dans plusieurs ordres qui donnent des jours différents ; rien n’a été importé :</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Indiquez %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> ou </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Erreur à l’écriture des données.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Crée un journal vide (cu.mdb et setup.mdb, lisibles par leur seul propriétaire) dans le dossier de travail ; n’en écrase jamais un.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>« %1 » existe déjà : rien n’a été créé.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Enregistre le rapport du journal du dossier de travail sur une période dans un fichier PDF, tel que l’aperçu avant impression le montre.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>Le premier jour.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>Le dernier jour.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>Le fichier PDF.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>« --%1 » demande une date au format YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>« --pdf » manque.</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from est après --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Impossible d’écrire « %1 »</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Liste les jours dont la note contient chaque mot (sans tenir compte de la casse ni des accents ; un argument avec des espaces, ou des mots entre guillemets droits, forme une expression), des types donnés, avec une température inférieure ou supérieure à T, entre les dates.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Liste le même jour du calendrier (aujourd’hui sans --date) dans chaque année du journal, du plus récent au plus ancien ; le 29 février dans les années bissextiles seulement.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>« %1 » n’est pas un type de temps (un nom ou un code de 1 à 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Indiquez --below ou --above, pas les deux.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>« %1 » n’est pas un nombre à virgule flottante valide.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Les dates s’écrivent YYYY-MM-DD, pas « %1 ».</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Saisissez un mot ou choisissez un filtre.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Affiche les statistiques du journal du dossier de travail sur une période : une ligne par point du graphique (libellé, valeur, couleur) sur la sortie standard, le texte d’état sur la sortie d’erreur.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp : la température de la journée ; type : les jours de chaque type de temps.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Un point du graphique par jour, semaine ou mois.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>Les types de temps comptés (1 à 12) ; tous s’ils ne sont pas indiqués.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>« %1 » est indiqué deux fois.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>« %1 » manque.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Les dates s’écrivent YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>Le mode est temp ou type, pas « %1 ».</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>La période est day, week ou month, pas « %1 ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>« %1 » n’est pas un type de temps de 1 à 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>Le résumé climatique du journal : une ligne par année, ou avec --year une ligne par mois de cette année et une ligne de total. Sans --csv, le tableau tel que la fenêtre Résumé le montre, séparé par des tabulations ; avec --csv, du CSV RFC 4180 avec des dates ISO et une précision complète.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>L’année dont les mois sont résumés.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>Écrire du CSV.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>L’année s’écrit YYYY, pas « %1 ».</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Fusionne dans le journal un tableau venu d’ailleurs (CSV ou TSV d’un tableur, fichier quotidien d’une station météo), ses colonnes attribuées par les options. Une colonne est un nom de l’en-tête ou un numéro à partir de 1. Sans option de colonne, l’attribution que l’outil devinerait est affichée, et rien n’est importé (code 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>Le tableau.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>La colonne de la date.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>La colonne de la température du matin.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>La colonne de la température de la journée.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>La colonne de la température du soir.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>La colonne du temps, ses libellés attribués à des types.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Une colonne pour la note ; peut être répétée, chacune s’écrit alors « Libellé : valeur ».</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Libellés météo et leurs types (un nom ou un code de 0 à 12), en plus ou à la place de ceux devinés : « drizzle=Showers,fair=1 ».</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>L’ordre des dates : dmy, mdy, ymd ou system ; sans elle, déduit des dates.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>Le séparateur décimal, . ou , ; sans elle, déduit des nombres.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>L’unité du tableau, C ou F ; ses températures sont converties dans celle du journal, à une décimale. Sans elle, celle du journal.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Ce que deviennent les jours que le journal contient déjà : replace (par défaut ; les champs que le tableau n’attribue pas restent), keep, ou fill (remplir seulement leurs champs vides).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Aucun fichier de tableau indiqué.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>« %1 » ne contient aucune ligne de tableau.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1 : %2 lignes, %3, séparateur : %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Rien n’a été importé : indiquez les colonnes à importer, par exemple celles ci-dessus.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>Le tableau n’a pas de colonne « %1 ».</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>« --date » manque : les jours du tableau sont nécessaires.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>« %1 » n’est ni dmy, ni mdy, ni ymd, ni system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>« %1 » n’est pas un séparateur décimal (. ou ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>« %1 » n’est pas une unité (C ou F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>« %1 » n’est ni replace, ni keep, ni fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>« %1 » n’est pas WORD=TYPE avec le nom ou le code d’un type de temps.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 lit « %2 » comme %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>Les dates se lisent dans plus d’un ordre (%1) ; choisissez-en un avec --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>Les nombres utilisent plus d’un séparateur décimal (%1) ; choisissez-en un avec --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Aucun type de temps pour « %1 » (%2 jours) ; indiquez-en un avec --types.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Fusionner dans le journal un tableau venu d’ailleurs (CSV ou TSV), ses colonnes attribuées.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>La commande %1 ne peut pas démarrer : « %2 » : %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Essayez « cumulet-tool --help ».</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Aucune commande indiquée. Essayez « cumulet-tool --help ».</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Commande inconnue « %1 ». Essayez « cumulet-tool --help ».</translation>
    </message>
</context>
</TS>
