<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="sv_SE">
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Vid stängning</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Före import av %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Före återställning</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Inget importerades, eftersom dagboken inte kunde säkerhetskopieras först. </translation>
    </message>
    <message>
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>Dagboken ”cu.mdb” är %1. Återställa säkerhetskopian från %2 (%3 %4)?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>borta</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>skadad</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>Säkerhetskopian ”%1” kan inte återställas: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Inget återställdes: dagboken som den är nu kunde inte säkerhetskopieras först. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>Den skadade dagboken ”%1” kunde inte läggas undan som ”%2”; inget återställdes.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>Kopian av dagboken är inte hel: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
        <translation>Dagboken kunde inte säkerhetskopieras till ”%1”: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>mappen kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
        <translation>Året, eller månaden i det valda året; sista raden är årets summa</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Dagar i dagboken</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Medel morgon</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Medel av morgontemperaturerna (dagar utan värde räknas inte)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Medel dag</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Medel av dagtemperaturerna (dagar utan värde räknas inte)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Medel kväll</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Medel av kvällstemperaturerna (dagar utan värde räknas inte)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Högsta</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>Högsta av alla morgon-, dag- och kvällstemperaturer</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Högsta den</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Första dagen då den högsta temperaturen nåddes (dubbelklicka för att visa dagen)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Lägsta</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>Lägsta av alla morgon-, dag- och kvällstemperaturer</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Lägsta den</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Första dagen då den lägsta temperaturen nåddes (dubbelklicka för att visa dagen)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Frostdagar</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
        <translation>Dagar då den lägsta temperaturen var under fryspunkten (0 °C eller 32 °F, efter dagbokens enhet)</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Isdagar</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Dagar då den högsta temperaturen stannade under fryspunkten (0 °C eller 32 °F)</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Sommardagar</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Dagar då den högsta temperaturen nådde 25 °C (77 °F) eller mer</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Sista vårfrost</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Sista frostdagen från januari till juni (bara år; dubbelklicka för att visa dagen)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Första höstfrost</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Första frostdagen från juli till december (bara år; dubbelklicka för att visa dagen)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Avvikelse</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Medeltemperatur dagtid minus normalvärdet: medeltemperaturen dagtid för den kalendermånaden (för alla dagar för ett år) i hela dagboken</translation>
    </message>
    <message>
        <source>Days of the type "%1"</source>
        <translation>Dagar av typen ”%1”</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Längsta följd</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Vädertypen för den längsta följden av dagar i rad med samma typ (den första vid lika)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Följddagar</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Längden på den längsta följden i dagar</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Följd från</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Första dagen i den längsta följden (dubbelklicka för att visa dagen)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summa</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>Exportera CSV: de %1 dagarna i listan</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>Exportera CSV: hela dagboken</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
        <translation>systemets korta datumformat (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dag/månad/år</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>månad/dag/år</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>år/månad/dag</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 läst som %2: %3</translation>
    </message>
</context>
<context>
    <name>DayView</name>
    <message>
        <source>These are changeable values.</source>
        <translation>De här värdena kan ändras.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Välj en vädertyp för att föra in uppgifter.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Väder</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Ingen vädertyp</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Vädertyp</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Bild av vädret: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgon</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Kväll</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Morgontemperatur</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Dagtemperatur</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Kvällstemperatur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Föregående dag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Nästa dag</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Spara ändringarna för %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Vill du verkligen ta bort den här dagen?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>Dagen %1 kunde inte tas bort. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>datumet %1 är %2 tecken; filen behåller de första %3.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>vädertypen %1 är %2 tecken; filen lämnar den tom.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>morgon</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>kvälls</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>%1temperaturen %2 är %3 tecken; filen behåller %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>anteckningen är %1 tecken; filen behåller de första %2.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>rad %1 (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… och %1 till</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>Kan inte läsa ”%1”: det är ett rör eller en enhet, som en import inte kan läsa två gånger som den behöver</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Kan inte läsa filen %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>'%1' is not a date</source>
        <translation>”%1” är inget datum</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>”%1” är inget tal för %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 rader lästa: %2 dagar tillagda, %3 ersatta, %4 överhoppade.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>Temperaturerna i ”%1” är skrivna med mer än ett decimaltecken, så inget sätt att läsa dem är säkert; inget importerades:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>rad %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… och %1 till</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Okänt fel</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Fel när hjälpfilen skulle öppnas. Kontrollera att en PDF-läsare är installerad.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>diagram</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Spara data som CSV…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Spara data som CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>ritningen kan inte skapas</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>bilden kan inte skapas</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-ritning (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Spara som bild…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Spara som bild</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>filen</translation>
    </message>
    <message>
        <source>the file '%1'</source>
        <translation>filen ”%1”</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
        <translation>Rad %1 i %2 är längre än %3 byte, vilket ingen rad i en dagboksfil är; den läses inte</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 har mer än %2 rader, mer än 10 000 år av dagar; den läses inte</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 är större än %2 byte, mer än 10 000 år av dagar tar; den läses inte</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Med export skriver du dina väderuppgifter till en textfil.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Med import hämtar du tillbaka dina väderuppgifter från en textfil.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Importera/exportera data</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Utbytesfilens innehåll</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importera</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Filnamn</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Välj filen</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>Exporten skriver inga dagar: listan visar inga, och exporten skriver bara det som listan visar.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>Exporten skriver de %1 i listan från %2 till %3, inte hela dagboken.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagar</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Vill du verkligen importera väderuppgifter från en textfil?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Läser väderuppgifter…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Vissa värden är längre än sina kolumner i filen, som behåller dem förkortade:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Exportera ändå?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Exporterar väderuppgifter…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Inget importerades.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan inte öppna filen %1</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Importerar väderuppgifter…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Inget importerades.</translation>
    </message>
    <message>
        <source>'%1' is not a Cumulet exchange file.</source>
        <translation>”%1” är ingen utbytesfil från Cumulet.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>Datumen i den här filen kan läsas på mer än ett sätt:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Hur är datumen skrivna?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Inget importerades.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Datum lästa som </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Fel när uppgifterna skrevs.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>1 rad i filen hoppades över; resten importerades.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>%1 rader i filen hoppades över; resten importerades.</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>Kan inte skriva över ”%1”: det är en av dagbokens egna filer (dess databaser och säkerhetskopior). Välj ett annat namn.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>Dagboken i ”%1” kan inte låsas för återställningen: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet har den här dagboken öppen; stäng den först.</translation>
    </message>
</context>
<context>
    <name>ListViewPanel</name>
    <message>
        <source> List</source>
        <translation> Lista</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Vädertyp</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgon</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Kväll</translation>
    </message>
    <message>
        <source>date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>vädertyp</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>morgontemperatur</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>dagtemperatur</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>kvällstemperatur</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sortera efter %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Periodens första dag</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Periodens sista dag</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Värdena kan inte ändras.  MELLANSLAG byter snabbt sorteringsordning.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Inställningar</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Temperaturenhet:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Grader Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grader Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Temperaturenhet</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Sida:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Vädertyp</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturer</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Ett annat program använder dagboken i ”%1”, så Cumulet kan inte öppna den nu. Välj Försök igen när det programmet är klart, eller Avsluta.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Väderstatistik</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Vecka </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Alla valda år ingår i varje period (vecko-/månadsvy)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>Inga uppgifter finns i den här perioden.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>feb</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>mars</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>juli</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>Om Cumulet…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>En gul sol med strålar på en blå kvadrat</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Webbplats:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-post:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 dag hittades</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 dagar hittades</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Sök:</translation>
    </message>
    <message>
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Ord i anteckningarna; "en fras" inom dubbla citattecken</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Vädertyper</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Inga</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>below</source>
        <translation>under</translation>
    </message>
    <message>
        <source>above</source>
        <translation>över</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>På någon av de tre temperaturerna</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Temperaturvillkor</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Tillbaka till sökningen</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Hittade dagar</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Visa dag</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>På denna dag</translation>
    </message>
    <message>
        <source>The selected day's date in every year</source>
        <translation>Den valda dagens datum i varje år</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>”%1” är inget giltigt tal</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
        <translation>”%1” är inget giltigt datum</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>Första datumet är efter det sista</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Skriv ett ord eller välj ett filter.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>På denna dag: %1, bara skottår, nyaste först.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>På denna dag: %1, i varje år i dagboken, nyaste först.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Väder</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Morgon</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Kväll</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Skriv &amp;ut…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>&amp;Importera/exportera…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportera &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>Åte&amp;rställ från säkerhetskopia…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detaljer</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Föregående dag</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Nästa dag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>I d&amp;ag</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Ta bort</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Första</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>F&amp;öregående</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nästa</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Sista</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>V&amp;erktyg</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistik…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Inställningar…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>Samman&amp;fattning…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>Cumulet-&amp;hjälp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>&amp;På denna dag</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Sök…</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Välj utskriftsperiod</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Återställ från säkerhetskopia</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Dagbokens säkerhetskopior, nyaste först:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>När</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Varför</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Sista dag</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Det finns inga säkerhetskopior av dagboken ännu.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>Återställa säkerhetskopian från %1 (%2)?

Dagboken som den är nu säkerhetskopieras först, så detta kan ångras.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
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
        <translation>Period:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Periodens första dag</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Periodens sista dag</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Temperaturdiagram</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Linjediagram över dagtemperaturen under perioden</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Vädertypsdiagram</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Stapeldiagram över antalet dagar av varje vädertyp</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Vädertyp</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Vecka</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Vänta…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Dagar per vädertyp</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Temperaturer per vecka</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Temperaturer per månad</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Temperaturer per dag</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Sammanfattning</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>Kopiera tabellen till urklipp, tabbavgränsad</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Spara som CSV…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Sammanfattningstabell</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Färg efter vädertyp</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Färg efter dagtemperatur</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alla år</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Välj ett år (eller dubbelklicka på ett) för att se det i överblick</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Klicka på en dag för att visa den</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Spara som CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fil (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Dubbelklicka för att visa den här dagen</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Soligt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Mest. soligt</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Halvklart</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Mulet</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Skurar</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regn</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snö</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Åska</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Blåsigt</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Dimma</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Tät dimma</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Soligt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Klart</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Mestadels soligt</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Halvklart</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Mulet</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Skurar</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regn</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Snö</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Åska</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Blåsigt</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Dimma</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Tät dimma</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Fel! Kan inte skapa filen </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>Året i överblick</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>Dagarna i %1 i tolv rader av månader, färgade efter %2. Piltangenterna flyttar från dag till dag, Enter visar dagen.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>dagtemperatur</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>vädertyp</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Dagtemperatur, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Inga uppgifter</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Morgon %1, dag %2, kväll %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>År %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Ingen dagbok i ”%1” (%2 saknas). Starta Cumulet från programmenyn, ange dagbokens mapp med --journal eller skapa en tom dagbok här med cumulet-tool init.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet för en personlig väderdagbok.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Öppna dagboken i &lt;folder&gt; (cu.mdb och setup.mdb) i stället för arbetsmappen.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Kan inte öppna dagboksmappen ”%1”.</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Skapa en tom dagbok (cu.mdb och setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Skriv dagboken till en utbytesfil.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Slå ihop en utbytesfil med dagboken.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Skriv ut statistiken för en period.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Spara rapporten för en period som PDF.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Lista dagarna vars anteckningar, typ eller temperaturer stämmer.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Lista en kalenderdag i varje år i dagboken.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Skriv ut klimatsammanfattningen per år eller per månad.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup's path.</source>
        <translation>Säkerhetskopiera dagboken nu och skriv ut säkerhetskopians sökväg.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>Lista säkerhetskopiorna, nyaste först.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Återställ en säkerhetskopia, efter att ha säkerhetskopierat dagboken som den är.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Kommandon:</translation>
    </message>
    <message>
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
        <translation>”cumulet-tool help KOMMANDO” visar ett kommandos flaggor.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Arbetar med Cumulet-dagboken i arbetsmappen, utan fönster.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Arbeta med dagboken i &lt;folder&gt; i stället för arbetsmappen. Filnamn utgår fortfarande från arbetsmappen.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Kommandot som ska köras.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Kan inte öppna dagboksmappen ”%1”.</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>Visa hjälpen för det här kommandot och avsluta.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Inget importerades.</translation>
    </message>
</context>
</TS>