<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>„%1“ ist keine Cumulet-Sicherung: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>sie beginnt nicht wie eine Sicherung.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>sie wurde von einem neueren Cumulet geschrieben.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>ihr Dateikopf ist beschädigt.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>ihr Dateikopf gibt %1 Bytes für %2 an, mehr als die %3, die eine Cumulet-Sicherung enthalten darf.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>ihr Dateikopf gibt %1 Bytes für %2 an, mehr als die Datei enthalten könnte.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>die Tagebuchdatei</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>die Einstellungsdatei</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>ihr Dateikopf gibt %1 Tage an, mehr als ein Tagebuch von %2 Bytes enthalten kann.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>ihr Dateikopf gibt keine Tage, aber einen letzten Tag an: %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>sie ist unvollständig.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>ihre Daten sind beschädigt.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>ihre Daten enthalten nicht die %1 Bytes, die ihr Dateikopf angibt.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>ihre Daten sind beschädigt (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>ihre Daten ergeben entpackt mehr als die %1 Bytes, die ihr Dateikopf angibt.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>ihre Daten sind unvollständig.</translation>
    </message>
</context>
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
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the backup&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>d. MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>„%1“ ist keine Cumulet-Sicherung: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>Die Sicherung „%1“ ist beschädigt: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>ihre Tagebuchdatei</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>ihre Einstellungsdatei</translation>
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
        <source>%1 up to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>ihr Dateikopf gibt %1 an, ihr Tagebuch enthält aber %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>Die Sicherung „%1“ kann nicht wiederhergestellt werden: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Es wurde nichts wiederhergestellt: Das Tagebuch konnte in seinem jetzigen Stand nicht vorher gesichert werden. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>Das beschädigte Tagebuch „%1“ konnte nicht als „%2“ beiseitegelegt werden; es wurde nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>Die Kopie des Tagebuchs ist nicht in Ordnung: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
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
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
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
        <source>Days of the type &quot;%1&quot;</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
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
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> Das Datenbanksystem meldet: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>Die Datei „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>Die Datei „%1“ ist leer: Sie ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>Die Datei „%1“ ist eine Microsoft-Access-Datenbank (Jet), keine SQLite-Datenbank. Exportieren Sie ihre Daten in eine Textdatei und importieren Sie diese in ein neues Cumulet-Tagebuch.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>Die Datei „%1“ ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Die Datei „%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>„%1“ ist keine Datei.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>„%2“ (%1) konnte nicht gelesen oder geändert werden.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>Die Änderung kann nicht gespeichert werden: Der Ordner „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>Die Änderung kann nicht gespeichert werden: „%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>„%2“ (%1) ist beschädigt: Cumulet kann die Datei weder lesen noch ändern. Stellen Sie sie aus einer Sicherung wieder her.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>Die Änderung kann nicht gespeichert werden: Der Datenträger von „%1“ ist voll.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>„%2“ (%1) ist belegt: Ein anderes Programm schreibt gerade hinein. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>Für „%2“ (%1) ist nicht genug Arbeitsspeicher frei.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>„%2“ (%1) konnte nicht gelesen oder geschrieben werden: Der Datenträger oder das Dateisystem hat versagt.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>„%2“ (%1) konnte nicht geöffnet werden.%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ein Feld in Anführungszeichen wird nicht geschlossen</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>auf ein schließendes Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>ein Anführungszeichen in einem Feld ohne Anführungszeichen</translation>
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
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>Für eine Kopie des Tagebuchs ist nicht genug Arbeitsspeicher frei.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>nicht genug Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>keine Antwort</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>Das Schema des Tagebuchs kann im Arbeitsspeicher nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 hat die Tabelle „%2“ ohne Zeilen-IDs.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 hat die Tabelle „%2“ mit anderen Spalten als bei Cumulet.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 ist keine SQLite-Datenbank.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 hat Seiten von %2 Bytes, eine Größe, die Cumulet nie anlegt.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 ist im WAL-Modus.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 hat nicht die %2 Bytes, die die Sicherung angibt.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 enthält das Objekt „%3“ (%2), das Cumulet nie anlegt.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 hat das Objekt „%3“ (%2) anders angelegt als Cumulet.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 enthält das Objekt „%3“ (%2) nicht.</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the example&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>d. MMMM yyyy</translation>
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
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>&apos;%1&apos; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>„%1“ ist keine Zahl für %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 Zeilen gelesen: %2 Tage hinzugefügt, %3 ersetzt, %4 übersprungen.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file &apos;%1&apos;</source>
        <translation>die Datei „%1“</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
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
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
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
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>Das Tagebuch hat kein Feld „%1“</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>die Temperatur „%2“ (%1) ist keine Zahl</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 Zeilen gelesen: %2 Tage hinzugefügt, %3 ersetzt, %4 übersprungen.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Zeile 1: Die Kopfzeile ist nicht „%1“; es wurde nichts gelesen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 Felder statt 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>„%1“ ist kein Datum der Form YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>der Typ „%1“ ist kein Code von 0 bis 12</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>Morgen</translation>
    </message>
    <message>
        <source>day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>Abend</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>„%1“ kann nicht überschrieben werden: Es ist eine der Dateien des Tagebuchs (seine Datenbanken und Sicherungen). Wählen Sie einen anderen Namen.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>Das Tagebuch in „%1“ kann für die Wiederherstellung nicht gesperrt werden: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet hat dieses Tagebuch geöffnet; schließen Sie es zuerst.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>„%1“ ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>die Einstellungen konnten nicht beiseitekopiert werden.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> Die Wiederherstellung wird abgeschlossen, wenn Cumulet oder cumulet-tool das nächste Mal mit diesem Tagebuch startet.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>Eine Wiederherstellung des Tagebuchs in „%1“ wurde unterbrochen und kann nicht abgeschlossen werden: </translation>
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
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Wörter in den Notizen; &quot;eine Wendung&quot; in doppelten Anführungszeichen</translation>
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
        <source>The selected day&apos;s date in every year</source>
        <translation>Das Datum des gewählten Tages in jedem Jahr</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1“ ist keine gültige Zahl</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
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
    <message>
        <source>Import &amp;table...</source>
        <translation>&amp;Tabelle importieren …</translation>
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
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht gelesen werden. %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>senkrechter Strich</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>Komma</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>Für das Datum ist keine Spalte gewählt.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>Die Datumsangaben der Tabelle lassen sich in mehr als einer Reihenfolge lesen: %1. Wählen Sie die Reihenfolge von Tag, Monat und Jahr.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>Die Zahlen der Tabelle verwenden mehr als ein Dezimaltrennzeichen (%1). Wählen Sie das Trennzeichen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1“ ist kein Datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>„%1“ ist keine Temperatur</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 Zeilen gelesen: %2 Tage hinzugefügt, %3 ersetzt, %4 übersprungen.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 Tage blieben, wie sie waren.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>„%1“ enthält keine Tabellenzeilen.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Tabelle importieren</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 Zeilen, %3, Trennzeichen: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Morgen:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Tag:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Abend:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>Wetter&amp;lage:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Spalten für die Notiz</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notiz:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>So ist die Tabelle geschrieben</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>Aus den Datumsangaben</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>Aus den Zahlen</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punkt (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Komma (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>Die des Tagebuchs (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, umgerechnet in %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, umgerechnet in %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Nur leere Felder füllen</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>Datumsan&amp;gaben:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>De&amp;zimaltrennzeichen:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Einheit:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>Vor&amp;handene Tage:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Wetterwörter und ihre Wetterlagen</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Wort</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Wetterlage</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>&amp;Wetterwörter:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>Die ersten Zeilen, wie sie gespeichert werden</translation>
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
    <message>
        <source>Skipped because</source>
        <translation>Übersprungen, weil</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vorschau:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(keine Wetterlage)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>Die Temperaturen werden in %1 umgerechnet und auf eine Nachkommastelle gerundet.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>Die Datenbank „%1“ hat keine Tabelle „%2“.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>Die Tabelle „%1“ in „%2“ hat kein Feld „%3“.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>Das Feld „%1“ der Tabelle „%2“ in „%3“ hat den Typ „%4“, nicht %5.</translation>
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
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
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
        <source>Back up the journal now and print the backup&apos;s path.</source>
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
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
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
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Der Tagebuchordner „%1“ kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>Die Hilfe dieses Befehls zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Die Sicherungsdatei fehlt.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Sichert das Tagebuch im Arbeitsordner in dessen Ordner „backups“ und gibt den Pfad der Sicherung aus.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Listet die Sicherungen des Tagebuchs auf, neueste zuerst, eine je Zeile: Datum und Uhrzeit, Art, Tage, letzter Tag und Dateiname, durch Tabulatoren getrennt. Ein Tabulator, Zeilenumbruch oder Backslash im Namen der importierten Datei wird als \t, \n oder \\ geschrieben.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>Die Sicherung: ein Pfad oder ein Name im Ordner „backups“.</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Ersetzt Tagebuch und Einstellungen im Arbeitsordner durch die Sicherung FILE, nachdem sie in ihrem jetzigen Stand gesichert wurden.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>Die CSV-Datei.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Nach „--csv“ fehlt ein Wert.</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Schreibt das ganze Tagebuch als CSV-Datei.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Übernimmt eine CSV-Datei in das Tagebuch. Eine Zeile, die nicht gelesen werden kann, wird übersprungen und genannt; der Status ist dann 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>Die Datei %1 kann nicht geöffnet werden (oder sie ist kein UTF-8-Text)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>Die Austauschdatei.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>FILE fehlt.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Das Tagebuch stattdessen als CSV-Datei &lt;FILE&gt; schreiben.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Schreibt das Tagebuch als Austauschdatei. Ein Wert, der länger ist als seine Spalte, wird so geschrieben, wie die Spalte es zulässt; jeder wird genannt, und der Status ist dann 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>Die Reihenfolge der Datumsangaben der Datei: system, dmy, mdy oder ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Stattdessen die CSV-Datei &lt;FILE&gt; übernehmen (keine andere Option).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Übernimmt eine Austauschdatei in das Tagebuch. Die Reihenfolge der Datumsangaben wird aus den Daten selbst erkannt; --dates gibt sie vor. Eine Zeile, die nicht gelesen werden kann, wird übersprungen und genannt; der Status ist dann 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates muss system, dmy, mdy oder ymd sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>„%1“ ist keine Cumulet-Austauschdatei.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>Die Datumsangaben von „%1“ lassen sich in mehreren Reihenfolgen lesen, die verschiedene Tage ergeben; es wurde nichts importiert:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Geben Sie %1 an.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> oder </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Fehler beim Schreiben der Daten.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Legt im Arbeitsordner ein leeres Tagebuch an (cu.mdb und setup.mdb, nur für ihren Eigentümer lesbar); überschreibt nie ein vorhandenes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>„%1“ ist bereits vorhanden: Es wurde nichts angelegt.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Speichert den Bericht des Tagebuchs im Arbeitsordner über einen Zeitraum als PDF-Datei, wie ihn die Druckvorschau zeigt.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>Der erste Tag.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>Der letzte Tag.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>Die PDF-Datei.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>„--%1“ braucht ein Datum der Form YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>„--pdf“ fehlt.</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from liegt nach --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>„%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Listet die Tage auf, deren Notiz jedes Wort enthält (ohne Rücksicht auf Groß- und Kleinschreibung und Akzente; ein Argument mit Leerzeichen oder Wörter in doppelten Anführungszeichen sind eine Wortgruppe), mit den angegebenen Wetterlagen, mit einer Temperatur unter oder über T, innerhalb der Daten.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Listet denselben Kalendertag (ohne --date den heutigen) in jedem Jahr des Tagebuchs auf, neueste zuerst; den 29. Februar nur in Schaltjahren.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>„%1“ ist keine Wetterlage (ein Name oder ein Code von 1 bis 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Geben Sie --below oder --above an, nicht beides.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1“ ist keine gültige Gleitkommazahl.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Datumsangaben werden YYYY-MM-DD geschrieben, nicht „%1“.</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Geben Sie ein Wort ein oder wählen Sie einen Filter.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Gibt die Statistik des Tagebuchs im Arbeitsordner über einen Zeitraum aus: eine Zeile je Punkt des Diagramms (Beschriftung, Wert, Farbe) auf der Standardausgabe, den Statustext auf der Standardfehlerausgabe.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: die Tagestemperatur; type: die Tage jeder Wetterlage.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Ein Punkt im Diagramm je Tag, Woche oder Monat.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>Die gezählten Wetterlagen (1 bis 12); ohne Angabe alle.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>„%1“ ist zweimal angegeben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>„%1“ fehlt.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Datumsangaben werden YYYY-MM-DD geschrieben.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>Der Modus ist temp oder type, nicht „%1“.</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>Der Zeitabschnitt ist day, week oder month, nicht „%1“.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>„%1“ ist keine Wetterlage von 1 bis 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>Die Klimazusammenfassung des Tagebuchs: eine Zeile je Jahr oder mit --year eine Zeile je Monat dieses Jahres und eine Summenzeile. Ohne --csv die Tabelle, wie sie das Fenster Zusammenfassung zeigt, durch Tabulatoren getrennt; mit --csv CSV nach RFC 4180 mit ISO-Datumsangaben und voller Genauigkeit.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>Das Jahr, dessen Monate zusammengefasst werden.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>CSV schreiben.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>Das Jahr wird YYYY geschrieben, nicht „%1“.</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Übernimmt eine Tabelle von anderswo (CSV oder TSV einer Tabellenkalkulation, die Tagesdatei einer Wetterstation) in das Tagebuch, ihre Spalten durch die Optionen zugeordnet. Eine Spalte ist ein Name aus der Kopfzeile oder eine Nummer ab 1. Ohne Spaltenoption wird die Zuordnung ausgegeben, die das Werkzeug vermuten würde, und nichts importiert (Status 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>Die Tabelle.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>Die Datumsspalte.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>Die Spalte der Morgentemperatur.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>Die Spalte der Tagestemperatur.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>Die Spalte der Abendtemperatur.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>Die Wetterspalte; ihre Wörter werden Wetterlagen zugeordnet.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Eine Spalte für die Notiz; darf mehrfach angegeben werden, jede wird dann als „Bezeichnung: Wert“ geschrieben.</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Wetterwörter und ihre Wetterlagen (ein Name oder ein Code 0–12), neben oder statt der vermuteten: „drizzle=Showers,fair=1“.</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>Die Reihenfolge der Datumsangaben: dmy, mdy, ymd oder system; ohne die Option aus den Datumsangaben erkannt.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>Das Dezimaltrennzeichen, . oder ,; ohne die Option aus den Zahlen erkannt.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>Die Einheit der Tabelle, C oder F; ihre Temperaturen werden auf eine Nachkommastelle in die des Tagebuchs umgerechnet. Ohne die Option die des Tagebuchs.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Was aus Tagen wird, die das Tagebuch schon hat: replace (Vorgabe; Felder, die die Tabelle nicht zuordnet, bleiben), keep oder fill (nur ihre leeren Felder füllen).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Keine Tabellendatei angegeben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>„%1“ enthält keine Tabellenzeilen.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 Zeilen, %3, Trennzeichen: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Es wurde nichts importiert: Geben Sie die zu importierenden Spalten an, etwa die obigen.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>Die Tabelle hat keine Spalte „%1“.</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>„--date“ fehlt: Die Tage der Tabelle werden gebraucht.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>„%1“ ist nicht dmy, mdy, ymd oder system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>„%1“ ist kein Dezimaltrennzeichen (. oder ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>„%1“ ist keine Einheit (C oder F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>„%1“ ist nicht replace, keep oder fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>„%1“ ist nicht WORD=TYPE mit dem Namen oder Code einer Wetterlage.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 liest „%2“ als %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>Die Datumsangaben lassen sich in mehr als einer Reihenfolge lesen (%1); wählen Sie eine mit --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>Die Zahlen verwenden mehr als ein Dezimaltrennzeichen (%1); wählen Sie eines mit --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Keine Wetterlage für „%1“ (%2 Tage); geben Sie eine mit --types an.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Eine Tabelle von anderswo (CSV oder TSV) mit zugeordneten Spalten in das Tagebuch übernehmen.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>Der Befehl %1 kann nicht starten: „%2“: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Siehe „cumulet-tool --help“.</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Kein Befehl angegeben. Siehe „cumulet-tool --help“.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Unbekannter Befehl „%1“. Siehe „cumulet-tool --help“.</translation>
    </message>
</context>
</TS>
