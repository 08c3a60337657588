<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="de_DE">
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Beim Schließen</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Von Hand</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Vor dem Import von %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Vor dem Wiederherstellen</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Es wurde nichts importiert, weil das Tagebuch vorher nicht gesichert werden konnte. </translation>
    </message>
    <message>
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>Das Tagebuch „cu.mdb“ ist %1. Die Sicherung vom %2 (%3 %4) wiederherstellen?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nicht vorhanden</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschädigt</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>Die Sicherung „%1“ kann nicht wiederhergestellt werden: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Es wurde nichts wiederhergestellt: Das Tagebuch konnte in seinem jetzigen Stand nicht vorher gesichert werden. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>Das beschädigte Tagebuch „%1“ konnte nicht als „%2“ beiseitegelegt werden; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>Die Kopie des Tagebuchs ist nicht in Ordnung: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
        <translation>Das Tagebuch konnte nicht in „%1“ gesichert werden: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>der Ordner kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
        <translation>Das Jahr oder der Monat des gewählten Jahres; die letzte Zeile ist die Summe des Jahres</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Im Tagebuch erfasste Tage</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Mittel morgens</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Mittel der Morgentemperaturen (Tage ohne Wert nicht mitgezählt)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Mittel tags</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Mittel der Tagestemperaturen (Tage ohne Wert nicht mitgezählt)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Mittel abends</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Mittel der Abendtemperaturen (Tage ohne Wert nicht mitgezählt)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchstwert</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>Höchste aller Morgen-, Tages- und Abendtemperaturen</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Höchstwert am</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Erster Tag, an dem der Höchstwert erreicht wurde (Doppelklick zeigt den Tag)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Tiefstwert</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>Tiefste aller Morgen-, Tages- und Abendtemperaturen</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Tiefstwert am</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Erster Tag, an dem der Tiefstwert erreicht wurde (Doppelklick zeigt den Tag)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Frosttage</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Eistage</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Sommertage</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Letzter Frühjahrsfrost</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Letzter Frosttag von Januar bis Juni (nur Jahre; Doppelklick zeigt den Tag)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Erster Herbstfrost</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Erster Frosttag von Juli bis Dezember (nur Jahre; Doppelklick zeigt den Tag)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Mittlere Tagestemperatur minus ihr Normalwert: die mittlere Tagestemperatur dieses Kalendermonats (aller Tage bei einem Jahr) über das ganze Tagebuch</translation>
    </message>
    <message>
        <source>Days of the type "%1"</source>
        <translation>Tage mit der Wetterlage „%1“</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Längste Folge</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Wetterlage der längsten Folge aufeinanderfolgender Tage gleicher Wetterlage (bei Gleichstand die erste)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Folgetage</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Länge der längsten Folge in Tagen</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Folge ab</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Erster Tag der längsten Folge (Doppelklick zeigt den Tag)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
        <translation>Tage, deren Tiefstwert unter dem Gefrierpunkt lag (0 °C oder 32 °F, je nach Einheit des Tagebuchs)</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Tage, deren Höchstwert unter dem Gefrierpunkt blieb (0 °C oder 32 °F)</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Tage, deren Höchstwert 25 °C (77 °F) oder mehr erreichte</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>CSV exportieren: die %1 aufgelisteten Tage</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>CSV exportieren: das ganze Tagebuch</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
        <translation>das kurze Datumsformat des Systems (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>Jahr/Monat/Tag</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 gelesen als %2: %3</translation>
    </message>
</context>
<context>
    <name>DayView</name>
    <message>
        <source>These are changeable values.</source>
        <translation>Diese Werte können geändert werden.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Wählen Sie eine Wetterlage, um Daten einzutragen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Keine Wetterlage</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Bild des Wetters: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Morgentemperatur</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Tagestemperatur</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Abendtemperatur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorheriger Tag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nächster Tag</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen am %1 speichern?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Möchten Sie diesen Tag wirklich löschen?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>Der Tag %1 konnte nicht gelöscht werden. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>das Datum %1 hat %2 Zeichen; die Datei behält die ersten %3.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>die Wetterlage %1 hat %2 Zeichen; die Datei lässt sie leer.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tages</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>die %1temperatur %2 hat %3 Zeichen; die Datei behält %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>die Notiz hat %1 Zeichen; die Datei behält die ersten %2.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>Zeile %1 (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>„%1“ kann nicht gelesen werden: Es ist eine Pipe oder ein Gerät, das ein Import nicht wie nötig zweimal lesen kann</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Die Datei %1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>'%1' is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>„%1“ ist keine Zahl für %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 Zeilen gelesen: %2 Tage hinzugefügt, %3 ersetzt, %4 übersprungen.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>Die Temperaturen in „%1“ sind mit mehr als einem Dezimaltrennzeichen geschrieben, daher ist keine Lesart sicher; es wurde nichts importiert:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Fehler beim Öffnen der Hilfedatei. Bitte stellen Sie sicher, dass ein PDF-Betrachter installiert ist.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>Diagramm</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Daten als CSV speichern …</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Daten als CSV speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>die Zeichnung kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>das Bild kann nicht erstellt werden</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Als Bild speichern …</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Als Bild speichern</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>the file '%1'</source>
        <translation>die Datei „%1“</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
        <translation>Zeile %1 von %2 ist länger als %3 Bytes, was keine Zeile einer Tagebuchdatei ist; sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 hat mehr als %2 Zeilen, mehr als 10.000 Jahre an Tagen; sie wird nicht gelesen</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 ist größer als %2 Bytes, mehr als 10.000 Jahre an Tagen brauchen; sie wird nicht gelesen</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Mit „Export“ schreiben Sie Ihre Wetterdaten in eine Textdatei.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Mit „Import“ holen Sie Ihre Wetterdaten aus einer Textdatei zurück.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Daten importieren/exportieren</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Inhalt der Austauschdatei</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Datei wählen</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>Der Export schreibt keine Tage: Die Liste zeigt keine, und der Export schreibt nur, was sie zeigt.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>Der Export schreibt die %1 der Liste vom %2 bis %3, nicht das ganze Tagebuch.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Möchten Sie wirklich Wetterdaten aus einer Textdatei importieren?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Wetterdaten werden gelesen …</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Einige Werte sind länger als ihre Spalten in der Datei und werden dort gekürzt:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Trotzdem exportieren?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Wetterdaten werden exportiert …</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Wetterdaten werden importiert …</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>'%1' is not a Cumulet exchange file.</source>
        <translation>„%1“ ist keine Cumulet-Austauschdatei.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>Die Daten dieser Datei lassen sich auf mehr als eine Weise lesen:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Wie sind ihre Daten geschrieben?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Daten gelesen als </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Fehler beim Schreiben der Daten.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>1 Zeile der Datei wurde übersprungen; die übrigen wurden importiert.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>%1 Zeilen der Datei wurden übersprungen; die übrigen wurden importiert.</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>„%1“ kann nicht überschrieben werden: Es ist eine der Dateien des Tagebuchs (seine Datenbanken und Sicherungen). Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>Das Tagebuch in „%1“ kann für die Wiederherstellung nicht gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet hat dieses Tagebuch geöffnet; schließen Sie es zuerst.</translation>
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
        <translation>Tage</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>Morgentemperatur</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>Tagestemperatur</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>Abendtemperatur</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Nach %1 sortieren</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Erster Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Letzter Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Diese Werte sind nicht änderbar.  Die LEERTASTE wechselt die Sortierung.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Einstellungen</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Temperaturformat:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Grad Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grad Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Temperaturformat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturen</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Ein anderes Programm verwendet das Tagebuch in „%1“, daher kann Cumulet es jetzt nicht öffnen. Wählen Sie „Wiederholen“, sobald das Programm fertig ist, oder „Beenden“.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Wetterstatistik</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Woche </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Alle gewählten Jahre fließen in jeden Abschnitt ein (Wochen-/Monatsansicht)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>In diesem Zeitraum wurden keine Daten gefunden.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>März</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dez</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>Über Cumulet …</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Eine gelbe Sonne mit Strahlen auf blauem Quadrat</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Webseite:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 Tag gefunden</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 Tage gefunden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Wörter in den Notizen; "eine Wendung" in doppelten Anführungszeichen</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Wetterlagen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>below</source>
        <translation>unter</translation>
    </message>
    <message>
        <source>above</source>
        <translation>über</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>Bei einer der drei Temperaturen</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Temperaturbedingung</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Zurück zur Suche</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Gefundene Tage</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Tag zeigen</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>An diesem Tag</translation>
    </message>
    <message>
        <source>The selected day's date in every year</source>
        <translation>Das Datum des gewählten Tages in jedem Jahr</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
        <translation>„%1“ ist kein gültiges Datum</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>Das erste Datum liegt nach dem letzten</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Geben Sie ein Wort ein oder wählen Sie einen Filter.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>An diesem Tag: %1, nur in Schaltjahren, neueste zuerst.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>An diesem Tag: %1, in jedem Jahr des Tagebuchs, neueste zuerst.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Wetter</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Abend</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>&amp;Import/Export …</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportieren …</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>Aus Sicherung &amp;wiederherstellen …</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Vorheriger Tag</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Erster</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Letzter</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik …</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen …</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>&amp;Zusammenfassung …</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>Cumulet-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>&amp;An diesem Tag</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen …</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Druckbereich wählen</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Aus Sicherung wiederherstellen</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Sicherungen des Tagebuchs, neueste zuerst:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Warum</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Es gibt noch keine Sicherungen des Tagebuchs.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>Die Sicherung vom %1 (%2) wiederherstellen?

Das Tagebuch wird vorher in seinem jetzigen Stand gesichert, dies lässt sich also rückgängig machen.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Erster Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Letzter Tag des Zeitraums</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Temperaturdiagramm</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Liniendiagramm der Tagestemperatur über den Zeitraum</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Wetterlagendiagramm</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Balkendiagramm der Anzahl Tage je Wetterlage</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Bitte warten …</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Tage je Wetterlage</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Temperaturen pro Woche</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Temperaturen pro Monat</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Temperaturen pro Tag</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>Die Tabelle tabulatorgetrennt in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Als CSV speichern …</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Tabelle der Zusammenfassung</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Farbe nach Wetterlage</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Farbe nach Tagestemperatur</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle Jahre</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Wählen Sie ein Jahr (oder doppelklicken Sie es), um es auf einen Blick zu sehen</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Klicken Sie auf einen Tag, um ihn zu zeigen</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Als CSV speichern</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Doppelklick zeigt diesen Tag</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Übw. sonnig</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Tw. bewölkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Schauer</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Windig</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Dichter Nebel</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Sonnig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Überwiegend sonnig</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Teilweise bewölkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Schauer</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Schnee</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Gewitter</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Windig</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Nebel</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Dichter Nebel</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Fehler! Die Datei kann nicht angelegt werden: </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>Das Jahr auf einen Blick</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>Die Tage von %1 in zwölf Monatszeilen, gefärbt nach %2. Die Pfeiltasten gehen von Tag zu Tag, die Eingabetaste zeigt den Tag.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>Tagestemperatur</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Tagestemperatur, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Kein Eintrag</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Morgens %1, tags %2, abends %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jahr %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Kein Tagebuch in „%1“ (%2 fehlt). Starten Sie Cumulet aus dem Anwendungsmenü, geben Sie den Ordner des Tagebuchs mit --journal an oder legen Sie hier mit cumulet-tool init ein leeres Tagebuch an.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet führt ein persönliches Wettertagebuch.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Das Tagebuch in &lt;folder&gt; (cu.mdb und setup.mdb) statt im Arbeitsordner öffnen.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Der Tagebuchordner „%1“ kann nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Ein leeres Tagebuch anlegen (cu.mdb und setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Das Tagebuch in eine Austauschdatei schreiben.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Eine Austauschdatei in das Tagebuch übernehmen.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Die Statistik eines Zeitraums ausgeben.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Den Bericht eines Zeitraums als PDF speichern.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Die Tage auflisten, deren Notizen, Wetterlage oder Temperaturen passen.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Einen Kalendertag in jedem Jahr des Tagebuchs auflisten.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Die Klimazusammenfassung je Jahr oder je Monat ausgeben.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup's path.</source>
        <translation>Das Tagebuch jetzt sichern und den Pfad der Sicherung ausgeben.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>Die Sicherungen auflisten, neueste zuerst.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Eine Sicherung wiederherstellen, nachdem das Tagebuch in seinem jetzigen Stand gesichert wurde.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
        <translation>„cumulet-tool help BEFEHL“ zeigt die Optionen eines Befehls.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Arbeitet ohne Fenster mit dem Cumulet-Tagebuch im Arbeitsordner.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Mit dem Tagebuch in &lt;folder&gt; statt im Arbeitsordner arbeiten. Dateinamen gelten weiter relativ zum Arbeitsordner.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Der auszuführende Befehl.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Der Tagebuchordner „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>Die Hilfe dieses Befehls zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
</context>
</TS>