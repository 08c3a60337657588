<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="it_IT">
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
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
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
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>Il backup «%1» non può essere ripristinato: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Non è stato ripristinato nulla: prima non è stato possibile fare il backup del diario com’è ora. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>Il diario danneggiato «%1» non ha potuto essere messo da parte come «%2»; non è stato ripristinato nulla.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>La copia del diario non è integra: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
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
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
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
        <source>Days of the type "%1"</source>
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
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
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
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>'%1' is not a date</source>
        <translation>«%1» non è una data</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>«%1» non è un numero per %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Lette %1 righe: %2 giorni aggiunti, %3 sostituiti, %4 saltati.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file '%1'</source>
        <translation>il file «%1»</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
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
        <source>'%1' is not a Cumulet exchange file.</source>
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
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>Impossibile sovrascrivere «%1»: è uno dei file del diario (i suoi database e backup). Scegliete un altro nome.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>Il diario in «%1» non può essere bloccato per il ripristino: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet ha questo diario aperto; chiudetelo prima.</translation>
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
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Parole nelle note; "una frase" tra virgolette doppie</translation>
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
        <source>The selected day's date in every year</source>
        <translation>La data del giorno scelto in ogni anno</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>«%1» non è un numero valido</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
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
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument '%1'.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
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
        <source>Back up the journal now and print the backup's path.</source>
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
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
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
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Impossibile aprire la cartella del diario «%1».</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>Mostra la guida di questo comando ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Non è stato importato nulla.</translation>
    </message>
</context>
</TS>