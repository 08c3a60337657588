<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>”%1” är ingen säkerhetskopia från Cumulet: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>den börjar inte som en sådan.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>den skrevs av en nyare version av Cumulet.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>filhuvudet är skadat.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>filhuvudet anger %1 byte för %2, mer än de %3 som en säkerhetskopia från Cumulet får rymma.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>filhuvudet anger %1 byte för %2, mer än filen skulle kunna rymma.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>dagboken</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>inställningarna</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>filhuvudet anger %1 dagar, fler än en dagbok på %2 byte kan rymma.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>filhuvudet anger inga dagar men en sista dag, %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>den är ofullständig.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>slut på minne.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>dess data är skadade.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>dess data rymmer inte de %1 byte som filhuvudet anger.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>dess data är skadade (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>dess data blir större uppackade än de %1 byte som filhuvudet anger.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>dess data är ofullständiga.</translation>
    </message>
</context>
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
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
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
        <translation>”%1” är ingen säkerhetskopia från Cumulet: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>Säkerhetskopian ”%1” är skadad: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>dess dagboksfil</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>dess inställningsfil</translation>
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
        <source>%1 up to %2</source>
        <translation>%1 till och med %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>filhuvudet anger %1, men dess dagbok innehåller %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>Säkerhetskopian ”%1” kan inte återställas: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Inget återställdes: dagboken som den är nu kunde inte säkerhetskopieras först. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>Den skadade dagboken ”%1” kunde inte läggas undan som ”%2”; inget återställdes.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>Kopian av dagboken är inte hel: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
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
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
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
        <source>Days of the type &quot;%1&quot;</source>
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
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> Databasmotorn rapporterar: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>Det gick inte att läsa filen ”%1”: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>Filen ”%1” är tom: den är ingen SQLite-databas.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>Filen ”%1” är en Microsoft Access-databas (Jet), inte en SQLite-databas. Exportera dess data till en textfil och importera den i en ny Cumulet-dagbok.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>Filen ”%1” är ingen SQLite-databas.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Det gick inte att hitta filen ”%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>”%1” är ingen fil.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>Det gick inte att öppna ”%1”: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>inställningsfilen</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>dagboken</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>Det gick inte att läsa eller ändra %1 ”%2”.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>Ändringen kan inte sparas: mappen ”%1” är skrivskyddad.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>Ändringen kan inte sparas: ”%1” är skrivskyddad.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>Filen ”%2” (%1) är skadad: Cumulet kan inte läsa eller ändra den. Återställ den från en säkerhetskopia.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>Ändringen kan inte sparas: disken för ”%1” är full.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>Filen ”%2” (%1) är upptagen: ett annat program skriver till den. Försök igen.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>Det finns inte tillräckligt med minne för att arbeta med filen ”%2” (%1).%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>Det gick inte att läsa eller skriva filen ”%2” (%1): disken eller filsystemet fungerade inte.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>Det gick inte att öppna %1 ”%2”.%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>ett fält inom citattecken avslutas inte</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>text följer efter ett avslutande citattecken</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>ett citattecken i ett fält utan citattecken</translation>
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
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>Det finns inte tillräckligt med minne för en kopia av dagboken.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>slut på minne.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>inget svar</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>Dagbokens schema kan inte skapas i minnet.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 har tabellen ”%2” utan rad-id.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 har tabellen ”%2” med andra kolumner än Cumulets.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 är ingen SQLite-databas.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 har sidor på %2 byte, en storlek som Cumulet aldrig skapar.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 är i WAL-läge.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 är inte de %2 byte som säkerhetskopian anger.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 innehåller objektet ”%3” (%2), som Cumulet aldrig skapar.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 har objektet ”%3” (%2) skapat på ett annat sätt än Cumulets.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 saknar objektet ”%3” (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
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
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>&apos;%1&apos; is not a date</source>
        <translation>”%1” är inget datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>”%1” är inget tal för %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 rader lästa: %2 dagar tillagda, %3 ersatta, %4 överhoppade.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file &apos;%1&apos;</source>
        <translation>filen ”%1”</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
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
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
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
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>Dagboken har inget fält ”%1”</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>temperaturen ”%2” (%1) är inget tal</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 rader lästa: %2 dagar tillagda, %3 ersatta, %4 överhoppade.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Rad 1: rubrikraden är inte ”%1”; inget lästes</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 fält i stället för 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>”%1” är inget datum på formen YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>typen ”%1” är ingen kod från 0 till 12</translation>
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
        <translation>kväll</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>Kan inte skriva över ”%1”: det är en av dagbokens egna filer (dess databaser och säkerhetskopior). Välj ett annat namn.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>Dagboken i ”%1” kan inte låsas för återställningen: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet har den här dagboken öppen; stäng den först.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>”%1” är skrivskyddad.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>inställningarna kunde inte kopieras undan.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> Återställningen slutförs nästa gång Cumulet eller cumulet-tool startar med den här dagboken.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>En återställning av dagboken i ”%1” avbröts och kan inte slutföras: </translation>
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
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Ord i anteckningarna; &quot;en fras&quot; inom dubbla citattecken</translation>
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
        <source>The selected day&apos;s date in every year</source>
        <translation>Den valda dagens datum i varje år</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>”%1” är inget giltigt tal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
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
    <message>
        <source>Import &amp;table...</source>
        <translation>Importera &amp;tabell…</translation>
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
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan inte öppna filen ”%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan inte läsa filen ”%1”. %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabb</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>lodstreck</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>komma</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>Ingen kolumn är vald för datumet.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>Tabellens datum kan läsas i mer än en ordning: %1. Välj ordningen för dag, månad och år.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>Tabellens tal använder mer än ett decimaltecken (%1). Välj decimaltecken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>”%1” är inget datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>”%1” är ingen temperatur</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 rader lästa: %2 dagar tillagda, %3 ersatta, %4 överhoppade.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 dagar behölls som de var.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Rad %1: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>”%1” innehåller inga tabellrader.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Inget importerades.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... och %1 till.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importera tabell</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 rader, %3, avgränsare: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Morgon:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>Da&amp;g:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Kväll:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>Väder&amp;typ:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Kolumner till anteckningen</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Anteckning:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>Hur tabellen är skriven</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>Enligt datumen</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>Enligt talen</translation>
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
        <translation>Dagbokens (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, omräknat till %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, omräknat till %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Ersätt dem</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Behåll dem</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Fyll bara i tomma fält</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>Datum&amp;ordning:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>De&amp;cimaltecken:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Enhet:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>&amp;Befintliga dagar:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Väderord och deras typer</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Ord</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagar</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Vädertyp</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>&amp;Väderord:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>De första raderna så som de sparas</translation>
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
    <message>
        <source>Skipped because</source>
        <translation>Hoppades över eftersom</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Förhandsvisning:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importera</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ingen)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(ingen typ)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>Temperaturerna räknas om till %1 och avrundas till en decimal.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>Databasen ”%1” har ingen tabell ”%2”.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>Tabellen ”%1” i ”%2” har inget fält ”%3”.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>Fältet ”%1” i tabellen ”%2” i ”%3” har typen ”%4”, inte %5.</translation>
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
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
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
        <source>Back up the journal now and print the backup&apos;s path.</source>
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
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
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
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Kan inte öppna dagboksmappen ”%1”.</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>Visa hjälpen för det här kommandot och avsluta.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Inget importerades.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Säkerhetskopian saknas.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Säkerhetskopierar dagboken i arbetsmappen till dess mapp ”backups” och skriver ut säkerhetskopians sökväg.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Listar dagbokens säkerhetskopior, nyaste först, en per rad: datum och tid, sort, dagar, sista dag och filnamn, åtskilda av tabbar. En tabb, radbrytning eller ett omvänt snedstreck i den importerade filens namn skrivs som \t, \n eller \\.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>Säkerhetskopian: en sökväg eller ett namn i mappen ”backups”.</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Ersätter dagboken och inställningarna i arbetsmappen med säkerhetskopian FILE, efter att de säkerhetskopierats som de är nu.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>CSV-filen.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Värde saknas efter ”--csv”.</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Skriver hela dagboken som en CSV-fil.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Slår samman en CSV-fil med dagboken. En rad som inte kan läsas hoppas över och nämns, och statusen är då 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>Kan inte öppna filen %1 (eller så är den inte UTF-8-text)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>Utbytesfilen.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>FILE saknas.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Skriv i stället dagboken som CSV-filen &lt;FILE&gt;.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Skriver dagboken som en utbytesfil. Ett värde som är längre än sin kolumn skrivs så som kolumnen tillåter; vart och ett nämns, och statusen är då 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>Ordningen för filens datum: system, dmy, mdy eller ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Slå i stället samman CSV-filen &lt;FILE&gt; (inget annat alternativ).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Slår samman en utbytesfil med dagboken. Ordningen för filens datum avgörs av datumen själva; --dates anger den. En rad som inte kan läsas hoppas över och nämns, och statusen är då 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates måste vara system, dmy, mdy eller ymd, inte ”%1”.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan inte öppna filen %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>”%1” är ingen utbytesfil från Cumulet.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>Datumen i ”%1” kan läsas i flera ordningar som ger olika dagar; inget importerades:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Ange %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> eller </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Fel när uppgifterna skrevs.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Skapar en tom dagbok (cu.mdb och setup.mdb, läsbara endast för ägaren) i arbetsmappen; skriver aldrig över en befintlig.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>”%1” finns redan: inget skapades.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Sparar rapporten för dagboken i arbetsmappen över en period som en PDF-fil, så som förhandsgranskningen visar den.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>Den första dagen.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>Den sista dagen.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>PDF-filen.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>”--%1” behöver ett datum på formen YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>”--pdf” saknas.</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from är efter --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Kan inte skriva ”%1”</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Listar dagarna vars anteckning innehåller varje ord (skiftläge och accenter ignoreras; ett argument med blanksteg, eller ord inom dubbla citattecken, är en fras), av de angivna typerna, med en temperatur under eller över T, inom datumen.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Listar samma kalenderdag (i dag utan --date) i varje år i dagboken, nyaste först; 29 februari endast under skottår.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>”%1” är ingen vädertyp (ett namn eller en kod från 1 till 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Ange --below eller --above, inte båda.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>”%1” är inget giltigt flyttal.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Datum skrivs YYYY-MM-DD, inte ”%1”.</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Skriv ett ord eller välj ett filter.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Skriver ut statistiken för dagboken i arbetsmappen över en period: en rad per punkt i diagrammet (etikett, värde, färg) på standard ut, statustexten på standard fel.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: dagtemperaturen; type: dagarna för varje vädertyp.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>En punkt i diagrammet per dag, vecka eller månad.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>Vädertyperna som räknas (1 till 12); alla om inga anges.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>”%1” anges två gånger.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>”%1” saknas.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Datum skrivs YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>Läget är temp eller type, inte ”%1”.</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>Perioden är day, week eller month, inte ”%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>”%1” är ingen vädertyp från 1 till 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>Dagbokens klimatologiska sammanfattning: en rad per år, eller med --year en rad per månad det året och en summarad. Utan --csv tabellen så som fönstret Sammanfattning visar den, tabbavgränsad; med --csv CSV enligt RFC 4180 med ISO-datum och full precision.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>Året vars månader sammanfattas.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>Skriv CSV.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>Året skrivs YYYY, inte ”%1”.</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Slår samman en tabell från annat håll (CSV eller TSV från ett kalkylark, en väderstations dagsfil) med dagboken, med kolumnerna tilldelade av alternativen. En kolumn är ett namn i rubrikraden eller ett nummer från 1. Utan kolumnalternativ skrivs den tilldelning ut som verktyget skulle gissa, och inget importeras (status 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>Tabellen.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>Datumkolumnen.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>Kolumnen för morgontemperaturen.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>Kolumnen för dagtemperaturen.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>Kolumnen för kvällstemperaturen.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>Väderkolumnen, med orden tilldelade typer.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>En kolumn för anteckningen; kan anges flera gånger, var och en skrivs då som ”Etikett: värde”.</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Väderord och deras typer (ett namn eller en kod 0–12), utöver eller i stället för de gissade: ”drizzle=Showers,fair=1”.</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>Datumens ordning: dmy, mdy, ymd eller system; utan alternativet avgörs den av datumen.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>Decimaltecknet, . eller ,; utan alternativet avgörs det av talen.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>Tabellens enhet, C eller F; dess temperaturer räknas om till dagbokens med en decimal. Utan alternativet dagbokens.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Vad som händer med dagar som dagboken redan har: replace (standard; fält som tabellen inte tilldelar står kvar), keep eller fill (fyll bara i tomma fält).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Ingen tabellfil angiven.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>”%1” innehåller inga tabellrader.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 rader, %3, avgränsare: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Inget importerades: ange kolumnerna som ska importeras, till exempel de ovan.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>Tabellen har ingen kolumn ”%1”.</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>”--date” saknas: tabellens dagar behövs.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>”%1” är inte dmy, mdy, ymd eller system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>”%1” är inget decimaltecken (. eller ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>”%1” är ingen enhet (C eller F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>”%1” är inte replace, keep eller fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>”%1” är inte WORD=TYPE med en vädertyps namn eller kod.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 läser ”%2” som %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>Datumen kan läsas i mer än en ordning (%1); välj en med --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>Talen använder mer än ett decimaltecken (%1); välj ett med --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Ingen vädertyp för ”%1” (%2 dagar); ange en med --types.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Slå samman en tabell från annat håll (CSV eller TSV) med dagboken, med kolumnerna tilldelade.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>Kommandot %1 kan inte starta: ”%2”: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Prova ”cumulet-tool --help”.</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Inget kommando angivet. Prova ”cumulet-tool --help”.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Okänt kommando ”%1”. Prova ”cumulet-tool --help”.</translation>
    </message>
</context>
</TS>
