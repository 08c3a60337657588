<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>‘%1’ is geen back-up van Cumulet: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>deze begint niet als een back-up.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>deze is geschreven door een nieuwere versie van Cumulet.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>de bestandskop is beschadigd.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>de bestandskop noemt %1 bytes voor %2, meer dan de %3 die een back-up van Cumulet mag bevatten.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>de bestandskop noemt %1 bytes voor %2, meer dan het bestand zou kunnen bevatten.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>het dagboek</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>de instellingen</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>de bestandskop noemt %1 dagen, meer dan een dagboek van %2 bytes kan bevatten.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>de bestandskop noemt geen dagen, maar wel een laatste dag: %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>deze is onvolledig.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>de gegevens zijn beschadigd.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>de gegevens bevatten niet de %1 bytes die de bestandskop noemt.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>de gegevens zijn beschadigd (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>de uitgepakte gegevens zijn groter dan de %1 bytes die de bestandskop noemt.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>de gegevens zijn onvolledig.</translation>
    </message>
</context>
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Bij afsluiten</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Voor het importeren van %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Voor het herstellen</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Er is niets geïmporteerd, omdat er eerst geen back-up van het dagboek gemaakt kon worden. </translation>
    </message>
    <message>
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>Het dagboek ‘cu.mdb’ is %1. De back-up van %2 (%3 %4) herstellen?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>afwezig</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>beschadigd</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dagen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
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
        <translation>‘%1’ is geen back-up van Cumulet: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>De back-up ‘%1’ is beschadigd: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>het dagboekbestand erin</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>het instellingenbestand erin</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 tot en met %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>de bestandskop noemt %1, maar het dagboek erin bevat %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>De back-up ‘%1’ kan niet worden hersteld: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Er is niets hersteld: van het dagboek zoals het nu is kon eerst geen back-up worden gemaakt. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>Het beschadigde dagboek ‘%1’ kon niet apart worden gezet als ‘%2’; er is niets hersteld.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>De kopie van het dagboek is niet in orde: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
        <translation>Van het dagboek kon geen back-up worden gemaakt in ‘%1’: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>de map kan niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
        <translation>Het jaar, of de maand van het gekozen jaar; de laatste rij is het totaal van het jaar</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Dagen in het dagboek</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Gem. ochtend</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Gemiddelde van de ochtendtemperaturen (dagen zonder waarde niet meegeteld)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Gem. overdag</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Gemiddelde van de dagtemperaturen (dagen zonder waarde niet meegeteld)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Gem. avond</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Gemiddelde van de avondtemperaturen (dagen zonder waarde niet meegeteld)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Hoogste</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>Hoogste van alle ochtend-, dag- en avondtemperaturen</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Hoogste op</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Eerste dag waarop de hoogste temperatuur werd bereikt (dubbelklik toont de dag)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Laagste</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>Laagste van alle ochtend-, dag- en avondtemperaturen</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Laagste op</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Eerste dag waarop de laagste temperatuur werd bereikt (dubbelklik toont de dag)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Vorstdagen</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
        <translation>Dagen waarop de laagste temperatuur onder het vriespunt lag (0 °C of 32 °F, naar de eenheid van het dagboek)</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>IJsdagen</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Dagen waarop de hoogste temperatuur onder het vriespunt bleef (0 °C of 32 °F)</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Zomerse dagen</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Dagen waarop de hoogste temperatuur 25 °C (77 °F) of meer bereikte</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Laatste voorjaarsvorst</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Laatste vorstdag van januari tot juni (alleen jaren; dubbelklik toont de dag)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Eerste herfstvorst</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Eerste vorstdag van juli tot december (alleen jaren; dubbelklik toont de dag)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Gemiddelde dagtemperatuur min de normale waarde: de gemiddelde dagtemperatuur van die kalendermaand (van alle dagen voor een jaar) over het hele dagboek</translation>
    </message>
    <message>
        <source>Days of the type &quot;%1&quot;</source>
        <translation>Dagen van het type ‘%1’</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Langste reeks</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Weertype van de langste reeks opeenvolgende dagen van één type (bij gelijkstand de eerste)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Reeksdagen</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Lengte van de langste reeks in dagen</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Reeks vanaf</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Eerste dag van de langste reeks (dubbelklik toont de dag)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> De database-engine meldt: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>Kan het bestand ‘%1’ niet lezen: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>Het bestand ‘%1’ is leeg: het is geen SQLite-database.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>Het bestand ‘%1’ is een Microsoft Access-database (Jet), geen SQLite-database. Exporteer de gegevens naar een tekstbestand en importeer dat in een nieuw Cumulet-dagboek.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>Het bestand ‘%1’ is geen SQLite-database.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Kan het bestand ‘%1’ niet vinden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>‘%1’ is geen bestand.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>Kan ‘%1’ niet openen: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>instellingenbestand</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>dagboek</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>Het %1 ‘%2’ kon niet worden gelezen of gewijzigd.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>De wijziging kan niet worden opgeslagen: de map ‘%1’ is alleen-lezen.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>De wijziging kan niet worden opgeslagen: ‘%1’ is alleen-lezen.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>Het %1 ‘%2’ is beschadigd: Cumulet kan het niet lezen of wijzigen. Herstel het uit een back-up.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>De wijziging kan niet worden opgeslagen: de schijf van ‘%1’ is vol.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>Het %1 ‘%2’ is bezet: een ander programma schrijft erin. Probeer het opnieuw.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>Er is niet genoeg geheugen om met het %1 ‘%2’ te werken.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>Het %1 ‘%2’ kon niet worden gelezen of geschreven: de schijf of het bestandssysteem faalde.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>Het %1 ‘%2’ kon niet worden geopend.%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>een veld tussen aanhalingstekens wordt niet afgesloten</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>er staat tekst na een sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>een aanhalingsteken in een veld zonder aanhalingstekens</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>CSV exporteren: de %1 dagen in de lijst</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>CSV exporteren: het hele dagboek</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
</context>
<context>
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>Onvoldoende geheugen voor een kopie van het dagboek.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>onvoldoende geheugen.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>geen antwoord</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>Het schema van het dagboek kan niet in het geheugen worden aangemaakt.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 heeft de tabel ‘%2’ zonder rij-id’s.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 heeft de tabel ‘%2’ met andere kolommen dan die van Cumulet.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 is geen SQLite-database.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 heeft pagina’s van %2 bytes, een grootte die Cumulet nooit maakt.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 staat in WAL-modus.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 is niet de %2 bytes die de back-up noemt.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 bevat het object ‘%3’ (%2), dat Cumulet nooit maakt.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 heeft het object ‘%3’ (%2) anders gemaakt dan dat van Cumulet.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 mist het object ‘%3’ (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
        <translation>de korte datumnotatie van het systeem (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dag/maand/jaar</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>maand/dag/jaar</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>jaar/maand/dag</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 gelezen als %2: %3</translation>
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
        <translation>Deze waarden kunnen worden gewijzigd.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Kies een weertype om gegevens in te voeren.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Geen weertype</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Weertype</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Afbeelding van het weer: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Ochtend</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Overdag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Ochtendtemperatuur</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Dagtemperatuur</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Avondtemperatuur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Vorige dag</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Volgende dag</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Wijzigingen van %1 opslaan?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Wilt u deze dag echt verwijderen?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>De dag %1 kon niet worden verwijderd. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>de datum %1 is %2 tekens; het bestand houdt de eerste %3.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>het weertype %1 is %2 tekens; het bestand laat het leeg.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>ochtend</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dag</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>avond</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>de %1temperatuur %2 is %3 tekens; het bestand houdt %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>de notitie is %1 tekens; het bestand houdt de eerste %2.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>regel %1 (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>Kan ‘%1’ niet lezen: het is een pipe of apparaat, dat een import niet twee keer kan lezen zoals nodig is</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Kan het bestand %1 niet lezen</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>‘%1’ is geen datum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>‘%1’ is geen getal voor %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 regels gelezen: %2 dagen toegevoegd, %3 vervangen, %4 overgeslagen.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>De temperaturen in ‘%1’ zijn met meer dan één decimaalteken geschreven, dus geen enkele lezing is zeker; er is niets geïmporteerd:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Onbekende fout</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Fout bij het openen van het helpbestand. Controleer of er een PDF-viewer is geïnstalleerd.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>grafiek</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Gegevens opslaan als CSV…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Gegevens opslaan als CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>de tekening kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>de afbeelding kan niet worden gemaakt</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-afbeelding (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-tekening (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Opslaan als afbeelding…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Opslaan als afbeelding</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>het bestand</translation>
    </message>
    <message>
        <source>the file &apos;%1&apos;</source>
        <translation>het bestand ‘%1’</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
        <translation>Regel %1 van %2 is langer dan %3 bytes, wat geen regel van een dagboekbestand is; hij wordt niet gelezen</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 heeft meer dan %2 regels, meer dan 10.000 jaar aan dagen; het wordt niet gelezen</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 is groter dan %2 bytes, meer dan 10.000 jaar aan dagen inneemt; het wordt niet gelezen</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Met exporteren schrijft u uw weergegevens naar een tekstbestand.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Met importeren haalt u uw weergegevens terug uit een tekstbestand.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Gegevens importeren/exporteren</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Inhoud van het uitwisselingsbestand</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporteer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Bestand kiezen</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>De export schrijft geen dagen: de lijst toont er geen, en de export schrijft alleen wat de lijst toont.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>De export schrijft de %1 in de lijst van %2 tot %3, niet het hele dagboek.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dagen</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Wilt u echt weergegevens uit een tekstbestand importeren?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Weergegevens lezen…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Sommige waarden zijn langer dan hun kolommen in het bestand, dat ze ingekort bewaart:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Toch exporteren?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Weergegevens exporteren…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan het bestand %1 niet openen</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Weergegevens importeren…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>‘%1’ is geen uitwisselingsbestand van Cumulet.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>De datums in dit bestand zijn op meer dan één manier te lezen:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Hoe zijn de datums geschreven?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Datums gelezen als </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Fout bij het schrijven van de gegevens.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>1 regel van het bestand is overgeslagen; de rest is geïmporteerd.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>%1 regels van het bestand zijn overgeslagen; de rest is geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>Het dagboek heeft geen veld ‘%1’</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>de temperatuur ‘%2’ (%1) is geen getal</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 regels gelezen: %2 dagen toegevoegd, %3 vervangen, %4 overgeslagen.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Regel 1: de kopregel is niet ‘%1’; er is niets gelezen</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 velden in plaats van 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>‘%1’ is geen datum in de vorm YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>het type ‘%1’ is geen code van 0 tot en met 12</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>ochtend</translation>
    </message>
    <message>
        <source>day</source>
        <translation>overdag</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>avond</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>Kan ‘%1’ niet overschrijven: het is een van de eigen bestanden van het dagboek (databases en back-ups). Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>Het dagboek in ‘%1’ kan niet worden vergrendeld voor het herstellen: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet heeft dit dagboek open; sluit het eerst.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>‘%1’ is alleen-lezen.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>de instellingen konden niet apart worden gekopieerd.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> Het herstel wordt voltooid wanneer Cumulet of cumulet-tool de volgende keer met dit dagboek start.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>Een herstel van het dagboek in ‘%1’ is onderbroken en kan niet worden voltooid: </translation>
    </message>
</context>
<context>
    <name>ListViewPanel</name>
    <message>
        <source> List</source>
        <translation> Lijst</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Weertype</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Ochtend</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Overdag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>date</source>
        <translation>datum</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>weertype</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>ochtendtemperatuur</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>dagtemperatuur</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>avondtemperatuur</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sorteren op %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Eerste dag van de periode</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Laatste dag van de periode</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Deze waarden zijn niet te wijzigen.  SPATIE wisselt snel de sortering.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Voorkeuren</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Temperatuureenheid:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Graden Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Graden Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Temperatuureenheid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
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
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Weertype</translation>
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
        <translation>Een ander programma gebruikt het dagboek in ‘%1’, dus Cumulet kan het nu niet openen. Kies Opnieuw proberen zodra dat programma klaar is, of Afsluiten.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Weerstatistiek</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Week </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Alle gekozen jaren tellen mee in elke periode (week-/maandweergave)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>Er zijn geen gegevens in deze periode.</translation>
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
        <translation>mrt</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>mei</translation>
    </message>
    <message>
        <source>June</source>
        <translation>jun</translation>
    </message>
    <message>
        <source>July</source>
        <translation>jul</translation>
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
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>Over Cumulet…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Een gele zon met stralen op een blauw vierkant</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 dag gevonden</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 dagen gevonden</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Zoeken:</translation>
    </message>
    <message>
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Woorden in de notities; &quot;een zinsdeel&quot; tussen dubbele aanhalingstekens</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Weertypen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>below</source>
        <translation>onder</translation>
    </message>
    <message>
        <source>above</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>Bij een van de drie temperaturen</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Temperatuurvoorwaarde</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Terug naar zoeken</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Gevonden dagen</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Dag tonen</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Op deze dag</translation>
    </message>
    <message>
        <source>The selected day&apos;s date in every year</source>
        <translation>De datum van de gekozen dag in elk jaar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>‘%1’ is geen geldig getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>‘%1’ is geen geldige datum</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>De eerste datum ligt na de laatste</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Typ een woord of kies een filter.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>Op deze dag: %1, alleen in schrikkeljaren, nieuwste eerst.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>Op deze dag: %1, in elk jaar van het dagboek, nieuwste eerst.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Ochtend</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Overdag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Af&amp;drukken…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>&amp;Importeren/exporteren…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>A&amp;fsluiten</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exporteren…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>&amp;Herstellen uit back-up…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lijst</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Vo&amp;rige dag</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Volgende dag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Vandaa&amp;g</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Eerste</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>V&amp;orige</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Volgende</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Laatste</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statistiek…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Voorkeuren…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>Sa&amp;menvatting…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>Cumulet-&amp;help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>&amp;Op deze dag</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Zoeken…</translation>
    </message>
    <message>
        <source>Import &amp;table...</source>
        <translation>&amp;Tabel importeren…</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Afdrukperiode kiezen</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Herstellen uit back-up</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Back-ups van het dagboek, nieuwste eerst:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wanneer</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Waarom</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Er zijn nog geen back-ups van het dagboek.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>De back-up van %1 (%2) herstellen?

Van het dagboek zoals het nu is wordt eerst een back-up gemaakt, dus dit kan ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiek</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Eerste dag van de periode</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Laatste dag van de periode</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Temperatuurgrafiek</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Lijngrafiek van de dagtemperatuur over de periode</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Weertypegrafiek</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Staafgrafiek van het aantal dagen per weertype</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Weertype</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alles deselecteren</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Even geduld…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Dagen per weertype</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Temperaturen per week</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Temperaturen per maand</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Temperaturen per dag</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Samenvatting</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>De tabel naar het klembord kopiëren, gescheiden door tabs</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Opslaan als CSV…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Samenvattingstabel</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Kleur naar weertype</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Kleur naar dagtemperatuur</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Alle jaren</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Kies een jaar (of dubbelklik erop) om het in één oogopslag te zien</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Klik op een dag om hem te tonen</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Opslaan als CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-bestand (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Dubbelklik toont deze dag</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet openen. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Kan het bestand ‘%1’ niet lezen. %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>puntkomma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>verticale streep</translation>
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
        <translation>Er is geen kolom gekozen voor de datum.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>De datums van de tabel zijn in meer dan één volgorde te lezen: %1. Kies de volgorde van dag, maand en jaar.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>De getallen van de tabel gebruiken meer dan één decimaalteken (%1). Kies het decimaalteken.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>‘%1’ is geen datum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>‘%1’ is geen temperatuur</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 regels gelezen: %2 dagen toegevoegd, %3 vervangen, %4 overgeslagen.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 dagen bleven zoals ze waren.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Regel %1: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>‘%1’ bevat geen rijen van een tabel.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... en nog %1.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Tabel importeren</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 rijen, %3, scheidingsteken: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Ochtend:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>Overda&amp;g:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Avond:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>&amp;Weertype:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Kolommen voor de notitie</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notitie:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>Hoe de tabel geschreven is</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>Volgens de datums</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>Volgens de getallen</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punt (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Komma (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>Die van het dagboek (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, omgerekend naar %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, omgerekend naar %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Behouden</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Alleen lege velden invullen</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>Datumvo&amp;lgorde:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>Decimaal&amp;teken:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Eenheid:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>&amp;Bestaande dagen:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Weerwoorden en hun types</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Woord</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Weertype</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>Weerwoo&amp;rden:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>De eerste rijen zoals ze worden opgeslagen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Weer</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Ochtend</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Overdag</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Avond</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Skipped because</source>
        <translation>Overgeslagen omdat</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Voorbeeld:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importeren</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(geen type)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>De temperaturen worden omgerekend naar %1 en afgerond op één decimaal.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>De database ‘%1’ heeft geen tabel ‘%2’.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>De tabel ‘%1’ in ‘%2’ heeft geen veld ‘%3’.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>Het veld ‘%1’ van de tabel ‘%2’ in ‘%3’ is van het type ‘%4’, niet %5.</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Zonnig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Helder</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Overw. zonnig</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Half bewolkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewolkt</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Buien</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Sneeuw</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Onweer</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Winderig</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mist</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Dichte mist</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Zonnig</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Helder</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Overwegend zonnig</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Half bewolkt</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Bewolkt</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Buien</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Regen</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Sneeuw</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Onweer</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Winderig</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mist</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Dichte mist</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Fout! Kan het bestand niet maken: </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>Het jaar in één oogopslag</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>De dagen van %1 in twaalf rijen van maanden, gekleurd naar %2. De pijltjestoetsen gaan van dag tot dag, Enter toont de dag.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>dagtemperatuur</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>weertype</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Dagtemperatuur, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Geen gegevens</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Ochtend %1, overdag %2, avond %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Jaar %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Geen dagboek in ‘%1’ (%2 ontbreekt). Start Cumulet vanuit het toepassingenmenu, geef de map van het dagboek op met --journal, of maak hier een leeg dagboek met cumulet-tool init.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet houdt een persoonlijk weerdagboek bij.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Het dagboek in &lt;folder&gt; (cu.mdb en setup.mdb) openen in plaats van de werkmap.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Kan de dagboekmap ‘%1’ niet openen.</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Een leeg dagboek maken (cu.mdb en setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Het dagboek naar een uitwisselingsbestand schrijven.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Een uitwisselingsbestand in het dagboek samenvoegen.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>De statistiek van een periode tonen.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Het verslag van een periode als PDF opslaan.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>De dagen tonen waarvan notities, type of temperaturen overeenkomen.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Een kalenderdag in elk jaar van het dagboek tonen.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>De klimaatsamenvatting per jaar of per maand tonen.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup&apos;s path.</source>
        <translation>Nu een back-up van het dagboek maken en het pad ervan tonen.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>De back-ups tonen, nieuwste eerst.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Een back-up herstellen, na een back-up van het dagboek zoals het is.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Opdrachten:</translation>
    </message>
    <message>
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
        <translation>‘cumulet-tool help OPDRACHT’ toont de opties van een opdracht.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Werkt zonder venster met het Cumulet-dagboek in de werkmap.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze hulp tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Met het dagboek in &lt;folder&gt; werken in plaats van de werkmap. Bestandsnamen blijven relatief aan de werkmap.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>De uit te voeren opdracht.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Kan de dagboekmap ‘%1’ niet openen.</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>De hulp bij deze opdracht tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Het back-upbestand ontbreekt.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Maakt een back-up van het dagboek in de werkmap in de map ‘backups’ ervan en toont het pad van de back-up.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Toont de back-ups van het dagboek, nieuwste eerst, één per regel: datum en tijd, soort, dagen, laatste dag en bestandsnaam, gescheiden door tabs. Een tab, regeleinde of backslash in de naam van het geïmporteerde bestand wordt geschreven als \t, \n of \\.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>De back-up: een pad of een naam in de map ‘backups’.</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Vervangt het dagboek en de instellingen in de werkmap door de back-up FILE, nadat er eerst een back-up van is gemaakt zoals ze nu zijn.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>Het CSV-bestand.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Waarde ontbreekt na ‘--csv’.</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Schrijft het hele dagboek als CSV-bestand.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Voegt een CSV-bestand samen met het dagboek. Een regel die niet te lezen is, wordt overgeslagen en genoemd; de status is dan 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>Kan het bestand %1 niet openen (of het is geen UTF-8-tekst)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>Het uitwisselingsbestand.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>FILE ontbreekt.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Het dagboek in plaats daarvan als CSV-bestand &lt;FILE&gt; schrijven.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Schrijft het dagboek als uitwisselingsbestand. Een waarde die langer is dan haar kolom, wordt geschreven zoals de kolom toelaat; elke wordt genoemd, en de status is dan 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>De volgorde van de datums in het bestand: system, dmy, mdy of ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>In plaats daarvan het CSV-bestand &lt;FILE&gt; samenvoegen (geen andere optie).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Voegt een uitwisselingsbestand samen met het dagboek. De volgorde van de datums wordt uit de datums zelf afgeleid; --dates geeft haar op. Een regel die niet te lezen is, wordt overgeslagen en genoemd; de status is dan 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates moet system, dmy, mdy of ymd zijn, niet ‘%1’.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Kan het bestand %1 niet openen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>‘%1’ is geen uitwisselingsbestand van Cumulet.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>De datums van ‘%1’ zijn in meerdere volgordes te lezen die verschillende dagen geven; er is niets geïmporteerd:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Geef %1 op.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> of </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Fout bij het schrijven van de gegevens.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Maakt een leeg dagboek (cu.mdb en setup.mdb, alleen leesbaar voor hun eigenaar) in de werkmap; overschrijft er nooit een.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>‘%1’ bestaat al: er is niets aangemaakt.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Slaat het verslag van het dagboek in de werkmap over een periode op als PDF-bestand, zoals het afdrukvoorbeeld het toont.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>De eerste dag.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>De laatste dag.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>Het PDF-bestand.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>‘--%1’ heeft een datum in de vorm YYYY-MM-DD nodig.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>‘--pdf’ ontbreekt.</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from ligt na --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Kan ‘%1’ niet schrijven</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Toont de dagen waarvan de notitie elk woord bevat (hoofdletters en accenten tellen niet; een argument met spaties, of woorden tussen dubbele aanhalingstekens, is een woordgroep), van de opgegeven types, met een temperatuur onder of boven T, binnen de datums.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Toont dezelfde kalenderdag (zonder --date vandaag) in elk jaar van het dagboek, nieuwste eerst; 29 februari alleen in schrikkeljaren.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>‘%1’ is geen weertype (een naam of een code van 1 tot en met 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Geef --below of --above op, niet beide.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>‘%1’ is geen geldige drijvendekommawaarde.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Datums worden geschreven als YYYY-MM-DD, niet ‘%1’.</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Typ een woord of kies een filter.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Toont de statistiek van het dagboek in de werkmap over een periode: één regel per punt van de grafiek (label, waarde, kleur) op de standaarduitvoer, de statustekst op de standaardfoutuitvoer.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: de temperatuur overdag; type: de dagen van elk weertype.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Eén punt in de grafiek per dag, week of maand.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>De getelde weertypes (1 tot en met 12); alle als ze niet zijn opgegeven.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>‘%1’ is twee keer opgegeven.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>‘%1’ ontbreekt.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Datums worden geschreven als YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>De modus is temp of type, niet ‘%1’.</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>De periode is day, week of month, niet ‘%1’.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>‘%1’ is geen weertype van 1 tot en met 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>De klimatologische samenvatting van het dagboek: één rij per jaar, of met --year één rij per maand van dat jaar en een totaalrij. Zonder --csv de tabel zoals het venster Samenvatting die toont, gescheiden door tabs; met --csv CSV volgens RFC 4180 met ISO-datums en volledige precisie.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>Het jaar waarvan de maanden worden samengevat.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>CSV schrijven.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>Het jaar wordt geschreven als YYYY, niet ‘%1’.</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Voegt een tabel van elders (CSV of TSV uit een spreadsheet, het dagbestand van een weerstation) samen met het dagboek, de kolommen toegewezen met de opties. Een kolom is een naam uit de kopregel of een nummer vanaf 1. Zonder kolomoptie wordt de toewijzing getoond die het programma zou raden, en wordt niets geïmporteerd (status 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>De tabel.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>De datumkolom.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>De kolom met de ochtendtemperatuur.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>De kolom met de temperatuur overdag.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>De kolom met de avondtemperatuur.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>De weerkolom; de woorden erin worden aan types toegewezen.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Een kolom voor de notitie; mag vaker worden opgegeven, elke wordt dan geschreven als ‘Label: waarde’.</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Weerwoorden en hun types (een naam of een code 0-12), naast of in plaats van de geraden: ‘drizzle=Showers,fair=1’.</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>De volgorde van de datums: dmy, mdy, ymd of system; zonder deze optie afgeleid uit de datums.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>Het decimaalteken, . of ,; zonder deze optie afgeleid uit de getallen.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>De eenheid van de tabel, C of F; de temperaturen worden omgerekend naar die van het dagboek, op één decimaal. Zonder deze optie die van het dagboek.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Wat er gebeurt met dagen die het dagboek al heeft: replace (standaard; velden die de tabel niet toewijst, blijven), keep, of fill (alleen lege velden invullen).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Geen tabelbestand opgegeven.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>‘%1’ bevat geen rijen van een tabel.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 rijen, %3, scheidingsteken: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Er is niets geïmporteerd: geef de te importeren kolommen op, zoals die hierboven.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>De tabel heeft geen kolom ‘%1’.</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>‘--date’ ontbreekt: de dagen van de tabel zijn nodig.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>‘%1’ is geen dmy, mdy, ymd of system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>‘%1’ is geen decimaalteken (. of ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>‘%1’ is geen eenheid (C of F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>‘%1’ is geen replace, keep of fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>‘%1’ is geen WORD=TYPE met de naam of code van een weertype.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 leest ‘%2’ als %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>De datums zijn in meer dan één volgorde te lezen (%1); kies er een met --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>De getallen gebruiken meer dan één decimaalteken (%1); kies er een met --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Geen weertype voor ‘%1’ (%2 dagen); geef er een op met --types.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Een tabel van elders (CSV of TSV) met toegewezen kolommen samenvoegen met het dagboek.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>De opdracht %1 kan niet starten: ‘%2’: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Probeer ‘cumulet-tool --help’.</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Geen opdracht opgegeven. Probeer ‘cumulet-tool --help’.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Onbekende opdracht ‘%1’. Probeer ‘cumulet-tool --help’.</translation>
    </message>
</context>
</TS>
