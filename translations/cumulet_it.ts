<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>«%1» non è un backup di Cumulet: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>non inizia come tale.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>è stato scritto da una versione più recente di Cumulet.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>la sua intestazione è danneggiata.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>la sua intestazione dichiara %1 byte per %2, oltre i %3 che un backup di Cumulet può contenere.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>la sua intestazione dichiara %1 byte per %2, più di quanti il file possa contenerne.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>il diario</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>le impostazioni</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>la sua intestazione dichiara %1 giorni, più di quanti ne possa contenere un diario di %2 byte.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>la sua intestazione non dichiara alcun giorno, ma un ultimo giorno: %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>è troncato.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>memoria insufficiente.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>i suoi dati sono danneggiati.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>i suoi dati non contengono i %1 byte dichiarati dalla sua intestazione.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>i suoi dati sono danneggiati (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>i suoi dati decompressi superano i %1 byte dichiarati dalla sua intestazione.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>i suoi dati sono troncati.</translation>
    </message>
</context>
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Alla chiusura</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Prima di importare %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Prima del ripristino</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Non è stato importato nulla perché prima non è stato possibile fare il backup del diario. </translation>
    </message>
    <message>
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>Il diario «cu.mdb» è %1. Ripristinare il backup del %2 (%3 %4)?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>mancante</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>danneggiato</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>days</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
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
        <translation>«%1» non è un backup di Cumulet: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>Il backup «%1» è danneggiato: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>il suo file del diario</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>il suo file delle impostazioni</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 fino al %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>la sua intestazione dichiara %1, ma il suo diario contiene %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>Il backup «%1» non può essere ripristinato: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Non è stato ripristinato nulla: prima non è stato possibile fare il backup del diario com’è ora. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>Il diario danneggiato «%1» non ha potuto essere messo da parte come «%2»; non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>La copia del diario non è integra: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
        <translation>Non è stato possibile fare il backup del diario in «%1»: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>la cartella non può essere creata.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
        <translation>L’anno, o il mese dell’anno scelto; l’ultima riga è il totale dell’anno</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Giorni registrati nel diario</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Media mattino</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Media delle temperature del mattino (esclusi i giorni senza valore)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Media giorno</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Media delle temperature del giorno (esclusi i giorni senza valore)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Media sera</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Media delle temperature della sera (esclusi i giorni senza valore)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Massima</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>La più alta fra le temperature di mattino, giorno e sera</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Massima il</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Primo giorno in cui è stata raggiunta la massima (doppio clic per mostrare il giorno)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Minima</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>La più bassa fra le temperature di mattino, giorno e sera</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Minima il</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Primo giorno in cui è stata raggiunta la minima (doppio clic per mostrare il giorno)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Giorni di gelo</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
        <translation>Giorni con la temperatura più bassa sotto zero (0 °C o 32 °F, secondo l’unità del diario)</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Giorni di ghiaccio</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Giorni con la temperatura più alta rimasta sotto zero (0 °C o 32 °F)</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Giorni estivi</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Giorni con la temperatura più alta di 25 °C (77 °F) o più</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Ultima gelata primaverile</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Ultimo giorno di gelo da gennaio a giugno (solo anni; doppio clic per mostrare il giorno)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Prima gelata autunnale</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Primo giorno di gelo da luglio a dicembre (solo anni; doppio clic per mostrare il giorno)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Scarto</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Temperatura media del giorno meno la sua norma: la temperatura media del giorno di quel mese (di tutti i giorni per un anno) sull’intero diario</translation>
    </message>
    <message>
        <source>Days of the type &quot;%1&quot;</source>
        <translation>Giorni di tipo «%1»</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Serie più lunga</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Tempo della serie più lunga di giorni consecutivi dello stesso tipo (la prima in caso di parità)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Giorni di serie</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Lunghezza della serie più lunga in giorni</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Serie dal</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Primo giorno della serie più lunga (doppio clic per mostrare il giorno)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> Il motore del database segnala: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>Impossibile leggere il file «%1»: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>Il file «%1» è vuoto: non è un database SQLite.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>Il file «%1» è un database Microsoft Access (Jet), non un database SQLite. Esportatene i dati in un file di testo e importatelo in un nuovo diario di Cumulet.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>Il file «%1» non è un database SQLite.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Impossibile trovare il file «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>«%1» non è un file.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>Impossibile aprire «%1»: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>file delle impostazioni</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>diario</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>Impossibile leggere o modificare il %1 «%2».%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>Impossibile salvare la modifica: la cartella «%1» è di sola lettura.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>Impossibile salvare la modifica: «%1» è di sola lettura.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>Il %1 «%2» è danneggiato: Cumulet non può leggerlo né modificarlo. Ripristinatelo da un backup.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>Impossibile salvare la modifica: il disco di «%1» è pieno.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>Il %1 «%2» è occupato: un altro programma vi sta scrivendo. Riprovate.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>Memoria insufficiente per lavorare sul %1 «%2».%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>Impossibile leggere o scrivere il %1 «%2»: si è verificato un guasto del disco o del file system.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>Impossibile aprire il %1 «%2».%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo tra virgolette non è chiuso</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>del testo segue le virgolette di chiusura</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>virgolette all’interno di un campo senza virgolette</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>Esporta CSV: i %1 giorni elencati</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>Esporta CSV: l’intero diario</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>Memoria insufficiente per una copia del diario.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>memoria insufficiente.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nessuna risposta</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>Impossibile creare in memoria lo schema del diario.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 ha la tabella «%2» senza ID di riga.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 ha la tabella «%2» con colonne diverse da quelle di Cumulet.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 non è un database SQLite.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 ha pagine di %2 byte, una dimensione che Cumulet non crea mai.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 è in modalità WAL.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 non ha i %2 byte dichiarati dal backup.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 contiene l’oggetto «%3» (%2), che Cumulet non crea mai.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 ha l’oggetto «%3» (%2) creato diversamente da quello di Cumulet.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 non contiene l’oggetto «%3» (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
        <translation>il formato breve di data del sistema (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>anno/mese/giorno</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 letto come %2: %3</translation>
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
        <translation>Questi valori si possono modificare.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Scegliete un tipo di tempo per inserire i dati.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Nessun tipo di tempo</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo di tempo</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Immagine del tempo: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mattino</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Temperatura del mattino</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Temperatura del giorno</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Temperatura della sera</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Giorno precedente</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Giorno successivo</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Salvare le modifiche del %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Eliminare davvero questo giorno?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>Non è stato possibile eliminare il giorno %1. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>la data %1 è di %2 caratteri; il file tiene i primi %3.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>il tipo di tempo %1 è di %2 caratteri; il file lo lascia vuoto.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>del mattino</translation>
    </message>
    <message>
        <source>day</source>
        <translation>del giorno</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>della sera</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>la temperatura %1 %2 è di %3 caratteri; il file tiene %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>la nota è di %1 caratteri; il file tiene i primi %2.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>riga %1 (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>Impossibile leggere «%1»: è una pipe o un dispositivo, che un’importazione non può leggere due volte come le serve</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Impossibile leggere il file %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>«%1» non è una data</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>«%1» non è un numero per %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Lette %1 righe: %2 giorni aggiunti, %3 sostituiti, %4 saltati.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>Le temperature di «%1» sono scritte con più di un separatore decimale, quindi nessuna lettura è sicura; non è stato importato nulla:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Errore sconosciuto</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Errore nell’aprire il file della guida. Verificate che sia installato un visualizzatore PDF.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>grafico</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Salva dati come CSV…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Salva dati come CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>il disegno non può essere creato</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>l’immagine non può essere creata</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Immagine PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Disegno SVG (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Salva come immagine…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Salva come immagine</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>the file &apos;%1&apos;</source>
        <translation>il file «%1»</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
        <translation>La riga %1 di %2 supera i %3 byte, come nessuna riga di un file del diario; non viene letta</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 ha più di %2 righe, più di 10.000 anni di giorni; non viene letto</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 supera i %2 byte, più di quanto occupano 10.000 anni di giorni; non viene letto</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Esporta scrive i vostri dati meteo in un file di testo.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Importa riprende i vostri dati meteo da un file di testo.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Importa/esporta dati</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Contenuto del file di scambio</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Scegli il file</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>L’esportazione non scrive giorni: l’elenco non ne mostra e si esporta solo ciò che mostra.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>L’esportazione scrive i %1 elencati dal %2 al %3, non l’intero diario.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 giorno</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 giorni</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Importare davvero dati meteo da un file di testo?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Lettura dei dati meteo…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Alcuni valori superano le loro colonne nel file, che li tiene accorciati:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Esportare comunque?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Esportazione dei dati meteo…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Importazione dei dati meteo…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>«%1» non è un file di scambio di Cumulet.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>Le date di questo file si possono leggere in più di un modo:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Come sono scritte le sue date?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Date lette come </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Errore nella scrittura dei dati.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>1 riga del file è stata saltata; le altre sono state importate.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>%1 righe del file sono state saltate; le altre sono state importate.</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>Il diario non ha il campo «%1»</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>la temperatura «%2» (%1) non è un numero</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Lette %1 righe: %2 giorni aggiunti, %3 sostituiti, %4 saltati.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Riga 1: l’intestazione non è «%1»; non è stato letto nulla</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 campi invece di 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>«%1» non è una data nel formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>il tipo «%1» non è un codice da 0 a 12</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>mattino</translation>
    </message>
    <message>
        <source>day</source>
        <translation>giorno</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>sera</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>Impossibile sovrascrivere «%1»: è uno dei file del diario (i suoi database e backup). Scegliete un altro nome.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>Il diario in «%1» non può essere bloccato per il ripristino: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet ha questo diario aperto; chiudetelo prima.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>«%1» è di sola lettura.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>non è stato possibile mettere da parte una copia delle impostazioni.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> Il ripristino sarà completato al prossimo avvio di Cumulet o di cumulet-tool su questo diario.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>Un ripristino del diario in «%1» è stato interrotto e non può essere completato: </translation>
    </message>
</context>
<context>
    <name>ListViewPanel</name>
    <message>
        <source> List</source>
        <translation> Elenco</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo di tempo</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mattino</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>tipo di tempo</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>temperatura del mattino</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>temperatura del giorno</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>temperatura della sera</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordina per %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Primo giorno del periodo</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Ultimo giorno del periodo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Valori non modificabili.  SPAZIO cambia rapidamente l’ordinamento.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Preferenze</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Unità di temperatura:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Gradi Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Gradi Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Pagina:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Tipo di tempo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperature</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Un altro programma sta usando il diario in «%1», quindi Cumulet non può aprirlo ora. Scegliete Riprova quando quel programma avrà finito, oppure Esci.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Statistiche meteo</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Settimana </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Tutti gli anni scelti rientrano in ogni periodo (vista per settimana/mese)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>Nessun dato in questo periodo.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>gen</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mag</translation>
    </message>
    <message>
        <source>June</source>
        <translation>giu</translation>
    </message>
    <message>
        <source>July</source>
        <translation>lug</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>set</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>ott</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dic</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>Informazioni su Cumulet…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Un sole giallo con i raggi su un quadrato blu</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Sito web:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 giorno trovato</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 giorni trovati</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Trova:</translation>
    </message>
    <message>
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Parole nelle note; &quot;una frase&quot; tra virgolette doppie</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Tipi di tempo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>below</source>
        <translation>sotto</translation>
    </message>
    <message>
        <source>above</source>
        <translation>sopra</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>Su una qualsiasi delle tre temperature</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Condizione di temperatura</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Torna alla ricerca</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Giorni trovati</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Mostra giorno</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>In questo giorno</translation>
    </message>
    <message>
        <source>The selected day&apos;s date in every year</source>
        <translation>La data del giorno scelto in ogni anno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» non è un numero valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» non è una data valida</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>La prima data è dopo l’ultima</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Scrivete una parola o scegliete un filtro.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>In questo giorno: %1, solo negli anni bisestili, dal più recente.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>In questo giorno: %1, in ogni anno del diario, dal più recente.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mattino</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Stampa…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>&amp;Importa/esporta…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Esporta &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>&amp;Ripristina da backup…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Elenco</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Giorno &amp;precedente</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Giorno &amp;successivo</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Oggi</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>P&amp;rimo</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Precedente</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Successivo</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ultimo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Strumenti</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiche…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferenze…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>&amp;Riepilogo…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>&amp;Guida di Cumulet</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>In &amp;questo giorno</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Trova…</translation>
    </message>
    <message>
        <source>Import &amp;table...</source>
        <translation>Importa &amp;tabella…</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Periodo da stampare</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Ripristina da backup</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Backup del diario, dal più recente:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Perché</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ultimo giorno</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Non ci sono ancora backup del diario.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>Ripristinare il backup del %1 (%2)?

Prima si fa il backup del diario com’è ora, quindi l’operazione si può annullare.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Primo giorno del periodo</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Ultimo giorno del periodo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Grafico delle temperature</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Grafico a linee della temperatura del giorno nel periodo</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Grafico dei tipi di tempo</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Grafico a barre del numero di giorni di ogni tipo di tempo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo di tempo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Attendere…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Giorni per tipo di tempo</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Temperature per settimana</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Temperature per mese</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Temperature per giorno</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Riepilogo</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>Copia la tabella negli appunti, separata da tabulazioni</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Salva come CSV…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Tabella di riepilogo</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Colore per tipo di tempo</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Colore per temperatura del giorno</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Tutti gli anni</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Scegliete un anno (o fateci doppio clic) per vederlo a colpo d’occhio</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Fate clic su un giorno per mostrarlo</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Salva come CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Doppio clic per mostrare questo giorno</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Impossibile leggere il file «%1». %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barra verticale</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>virgola</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>Non è scelta alcuna colonna per la data.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>Le date della tabella si possono leggere in più di un ordine: %1. Scegliete l’ordine di giorno, mese e anno.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>I numeri della tabella usano più di un separatore decimale (%1). Scegliete il separatore.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» non è una data</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>«%1» non è una temperatura</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Lette %1 righe: %2 giorni aggiunti, %3 sostituiti, %4 saltati.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 giorni lasciati com’erano.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Riga %1: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>«%1» non contiene righe di una tabella.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... e altri %1.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importa tabella</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 righe, %3, separatore: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Mattino:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Giorno:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Sera:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>&amp;Tipo di tempo:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Colonne da riportare nella nota</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Nota:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>Come è scritta la tabella</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>Secondo le date</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>Secondo i numeri</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punto (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Virgola (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>Quella del diario (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, convertiti in %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, convertiti in %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Sostituirli</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Mantenerli</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Riempire solo i campi vuoti</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>&amp;Ordine delle date:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>Separatore de&amp;cimale:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unità:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>Giorni &amp;esistenti:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Parole del tempo e i loro tipi</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo di tempo</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>&amp;Parole del tempo:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>Le prime righe come verranno salvate</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mattino</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Sera</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Skipped because</source>
        <translation>Saltata perché</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Anteprima:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nessuna)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(nessun tipo)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>Le temperature vengono convertite in %1 e arrotondate a un decimale.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>Il database «%1» non ha la tabella «%2».</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>La tabella «%1» in «%2» non ha il campo «%3».</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>Il campo «%1» della tabella «%2» in «%3» è di tipo «%4», non %5.</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Soleggiato</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sereno</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Poco nuv.</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Parz. nuv.</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Rovesci</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Temporale</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Ventoso</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Nebbia fitta</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Soleggiato</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Sereno</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Poco nuvoloso</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Parzialmente nuvoloso</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Rovesci</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Pioggia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Temporale</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Ventoso</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebbia</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Nebbia fitta</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Errore! Impossibile creare il file </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>L’anno a colpo d’occhio</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>I giorni del %1 in dodici righe di mesi, colorati per %2. Le frecce passano da un giorno all’altro, Invio mostra il giorno.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>temperatura del giorno</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>tipo di tempo</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Temperatura del giorno, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Nessuna registrazione</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Mattino %1, giorno %2, sera %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Anno %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Nessun diario in «%1» (manca %2). Avviate Cumulet dal menu delle applicazioni, indicate la cartella del diario con --journal o create qui un diario vuoto con cumulet-tool init.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet tiene un diario meteo personale.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Apre il diario in &lt;folder&gt; (cu.mdb e setup.mdb) invece che nella cartella di lavoro.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Impossibile aprire la cartella del diario «%1».</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Crea un diario vuoto (cu.mdb e setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Scrive il diario in un file di scambio.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Unisce un file di scambio al diario.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Mostra le statistiche di un periodo.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Salva il rapporto di un periodo in PDF.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Elenca i giorni le cui note, tipo o temperature corrispondono.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Elenca un giorno del calendario in ogni anno del diario.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Mostra il riepilogo climatico per anno o per mese.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup&apos;s path.</source>
        <translation>Fa ora il backup del diario e ne mostra il percorso.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>Elenca i backup, dal più recente.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Ripristina un backup, dopo aver fatto il backup del diario com’è.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Comandi:</translation>
    </message>
    <message>
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
        <translation>«cumulet-tool help COMANDO» mostra le opzioni di un comando.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Lavora sul diario di Cumulet nella cartella di lavoro, senza finestra.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Lavora sul diario in &lt;folder&gt; invece che nella cartella di lavoro. I nomi dei file restano relativi alla cartella di lavoro.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Il comando da eseguire.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Impossibile aprire la cartella del diario «%1».</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>Mostra la guida di questo comando ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Manca il file di backup.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Esegue il backup del diario della cartella di lavoro nella sua cartella «backups» e stampa il percorso del backup.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Elenca i backup del diario, dal più recente, uno per riga: data e ora, tipo, giorni, ultimo giorno e nome del file, separati da tabulazioni. Una tabulazione, un a capo o una barra rovesciata nel nome del file importato si scrive \t, \n o \\.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>Il backup: un percorso o un nome nella cartella «backups».</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Sostituisce il diario e le impostazioni della cartella di lavoro con il backup FILE, dopo averne fatto il backup così come sono.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>Il file CSV.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Manca un valore dopo «--csv».</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Scrive l’intero diario come file CSV.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Unisce un file CSV al diario. Una riga che non si può leggere viene saltata e segnalata, e lo stato è allora 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>Impossibile aprire il file %1 (o non è testo UTF-8)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>Il file di scambio.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>Manca FILE.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Scrivere invece il diario come file CSV &lt;FILE&gt;.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Scrive il diario come file di scambio. Un valore più lungo della sua colonna viene scritto come la colonna consente; ognuno viene segnalato, e lo stato è allora 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>L’ordine delle date del file: system, dmy, mdy o ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Unire invece il file CSV &lt;FILE&gt; (nessun’altra opzione).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Unisce un file di scambio al diario. L’ordine delle date del file si ricava dalle date stesse; --dates lo indica. Una riga che non si può leggere viene saltata e segnalata, e lo stato è allora 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates deve essere system, dmy, mdy o ymd, non «%1».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossibile aprire il file %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>«%1» non è un file di scambio di Cumulet.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>Le date di «%1» si leggono in più ordini che danno giorni diversi; non è stato importato nulla:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Indicate %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Errore nella scrittura dei dati.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Crea un diario vuoto (cu.mdb e setup.mdb, leggibili solo dal proprietario) nella cartella di lavoro; non ne sovrascrive mai uno.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>«%1» esiste già: non è stato creato nulla.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Salva il resoconto del diario della cartella di lavoro su un periodo come file PDF, come lo mostra l’anteprima di stampa.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>Il primo giorno.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>L’ultimo giorno.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>Il file PDF.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>«--%1» richiede una data nel formato YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>Manca «--pdf».</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from è dopo --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Impossibile scrivere «%1»</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Elenca i giorni la cui nota contiene ogni parola (senza badare a maiuscole e accenti; un argomento con spazi, o parole tra virgolette doppie, è una frase), dei tipi indicati, con una temperatura sotto o sopra T, entro le date.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Elenca lo stesso giorno del calendario (oggi senza --date) in ogni anno del diario, dal più recente; il 29 febbraio solo negli anni bisestili.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>«%1» non è un tipo di tempo (un nome o un codice da 1 a 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Indicate --below o --above, non entrambi.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«%1» non è un valore in virgola mobile valido.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Le date si scrivono YYYY-MM-DD, non «%1».</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Scrivete una parola o scegliete un filtro.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Stampa le statistiche del diario della cartella di lavoro su un periodo: una riga per punto del grafico (etichetta, valore, colore) sullo standard output, il testo di stato sullo standard error.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: la temperatura del giorno; type: i giorni di ogni tipo di tempo.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Un punto del grafico per giorno, settimana o mese.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>I tipi di tempo contati (da 1 a 12); tutti se non indicati.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>«%1» è indicato due volte.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>Manca «%1».</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Le date si scrivono YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>La modalità è temp o type, non «%1».</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>Il periodo è day, week o month, non «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>«%1» non è un tipo di tempo da 1 a 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>Il riepilogo climatologico del diario: una riga per anno o, con --year, una riga per mese di quell’anno e una riga del totale. Senza --csv la tabella come la mostra la finestra Riepilogo, separata da tabulazioni; con --csv CSV RFC 4180 con date ISO e precisione completa.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>L’anno di cui si riepilogano i mesi.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>Scrivere CSV.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>L’anno si scrive YYYY, non «%1».</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Unisce al diario una tabella proveniente da altrove (CSV o TSV di un foglio di calcolo, il file giornaliero di una stazione meteo), con le colonne assegnate dalle opzioni. Una colonna è un nome dell’intestazione o un numero da 1. Senza un’opzione di colonna viene stampata l’assegnazione che lo strumento ipotizzerebbe, e non viene importato nulla (stato 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>La tabella.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>La colonna della data.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>La colonna della temperatura del mattino.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>La colonna della temperatura del giorno.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>La colonna della temperatura della sera.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>La colonna del tempo, con le sue parole assegnate ai tipi.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Una colonna per la nota; si può ripetere, e ognuna viene allora scritta come «Etichetta: valore».</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Parole del tempo e i loro tipi (un nome o un codice 0-12), in aggiunta o al posto di quelle ipotizzate: «drizzle=Showers,fair=1».</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>L’ordine delle date: dmy, mdy, ymd o system; senza l’opzione si ricava dalle date.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>Il separatore decimale, . o ,; senza l’opzione si ricava dai numeri.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>L’unità della tabella, C o F; le sue temperature vengono convertite in quella del diario con un decimale. Senza l’opzione, quella del diario.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Che cosa succede ai giorni che il diario ha già: replace (predefinito; i campi che la tabella non assegna restano), keep, o fill (riempire solo i campi vuoti).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Nessun file di tabella indicato.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>«%1» non contiene righe di una tabella.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 righe, %3, separatore: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Non è stato importato nulla: indicate le colonne da importare, come quelle qui sopra.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>La tabella non ha la colonna «%1».</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>Manca «--date»: servono i giorni della tabella.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>«%1» non è dmy, mdy, ymd o system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>«%1» non è un separatore decimale (. o ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>«%1» non è un’unità (C o F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>«%1» non è replace, keep o fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>«%1» non è WORD=TYPE con il nome o il codice di un tipo di tempo.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 legge «%2» come %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>Le date si leggono in più di un ordine (%1); sceglietene uno con --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>I numeri usano più di un separatore decimale (%1); sceglietene uno con --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Nessun tipo di tempo per «%1» (%2 giorni); indicatene uno con --types.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Unire al diario una tabella proveniente da altrove (CSV o TSV), con le colonne assegnate.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>Il comando %1 non può avviarsi: «%2»: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Provate «cumulet-tool --help».</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Nessun comando indicato. Provate «cumulet-tool --help».</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Comando sconosciuto «%1». Provate «cumulet-tool --help».</translation>
    </message>
</context>
</TS>
