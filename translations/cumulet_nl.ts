<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="nl_NL">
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
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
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
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>De back-up ‘%1’ kan niet worden hersteld: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Er is niets hersteld: van het dagboek zoals het nu is kon eerst geen back-up worden gemaakt. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>Het beschadigde dagboek ‘%1’ kon niet apart worden gezet als ‘%2’; er is niets hersteld.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>De kopie van het dagboek is niet in orde: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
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
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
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
        <source>Days of the type "%1"</source>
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
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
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
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>'%1' is not a date</source>
        <translation>‘%1’ is geen datum</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>‘%1’ is geen getal voor %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 regels gelezen: %2 dagen toegevoegd, %3 vervangen, %4 overgeslagen.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file '%1'</source>
        <translation>het bestand ‘%1’</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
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
        <source>'%1' is not a Cumulet exchange file.</source>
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
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>Kan ‘%1’ niet overschrijven: het is een van de eigen bestanden van het dagboek (databases en back-ups). Kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>Het dagboek in ‘%1’ kan niet worden vergrendeld voor het herstellen: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet heeft dit dagboek open; sluit het eerst.</translation>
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
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Woorden in de notities; "een zinsdeel" tussen dubbele aanhalingstekens</translation>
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
        <source>The selected day's date in every year</source>
        <translation>De datum van de gekozen dag in elk jaar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>‘%1’ is geen geldig getal</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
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
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument '%1'.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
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
        <source>Back up the journal now and print the backup's path.</source>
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
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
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
        <source>Cannot open the journal folder '%1'.</source>
        <translation>Kan de dagboekmap ‘%1’ niet openen.</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>De hulp bij deze opdracht tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Er is niets geïmporteerd.</translation>
    </message>
</context>
</TS>