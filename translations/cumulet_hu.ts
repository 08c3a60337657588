<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="hu_HU">
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Bezáráskor</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Kézi</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>%1 importálása előtt</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Visszaállítás előtt</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Semmi sem lett importálva, mert a naplóról előtte nem sikerült biztonsági mentést készíteni. </translation>
    </message>
    <message>
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>A „cu.mdb” napló %1. Visszaállítja a(z) %2 mentést (%3 %4)?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>hiányzik</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>sérült</translation>
    </message>
    <message>
        <source>day</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>days</source>
        <translation>nap</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>A(z) „%1” mentés nem állítható vissza: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Semmi sem lett visszaállítva: a napló jelenlegi állapotát előbb nem sikerült elmenteni. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>A sérült „%1” naplót nem sikerült „%2” néven félretenni; semmi sem lett visszaállítva.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>A napló másolata nem ép: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
        <translation>A naplót nem sikerült ide menteni: „%1”: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>a mappa nem hozható létre.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
        <translation>Az év vagy a választott év hónapja; az utolsó sor az év összesítése</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Napok</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>A naplóban rögzített napok</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Reggeli átlag</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>A reggeli hőmérsékletek átlaga (érték nélküli napok nélkül)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Nappali átlag</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>A nappali hőmérsékletek átlaga (érték nélküli napok nélkül)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Esti átlag</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Az esti hőmérsékletek átlaga (érték nélküli napok nélkül)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Legmagasabb</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>A reggeli, nappali és esti hőmérsékletek legmagasabbja</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Legmagasabb napja</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Az első nap, amikor a legmagasabb hőmérséklet előfordult (dupla kattintás megmutatja)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Legalacsonyabb</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>A reggeli, nappali és esti hőmérsékletek legalacsonyabbja</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Legalacsonyabb napja</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Az első nap, amikor a legalacsonyabb hőmérséklet előfordult (dupla kattintás megmutatja)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Fagyos napok</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Téli napok</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Nyári napok</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Utolsó tavaszi fagy</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Az utolsó fagyos nap januártól júniusig (csak éveknél; dupla kattintás megmutatja)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Első őszi fagy</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Az első fagyos nap júliustól decemberig (csak éveknél; dupla kattintás megmutatja)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>A nappali átlaghőmérséklet mínusz a sokéves átlaga: az adott naptári hónap (évnél az összes nap) nappali átlaghőmérséklete a teljes naplóban</translation>
    </message>
    <message>
        <source>Days of the type "%1"</source>
        <translation>„%1” típusú napok</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Leghosszabb sorozat</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Az azonos típusú egymást követő napok leghosszabb sorozatának időjárása (egyenlőségnél az első)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Sorozat napjai</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>A leghosszabb sorozat hossza napokban</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Sorozat kezdete</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>A leghosszabb sorozat első napja (dupla kattintás megmutatja)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
        <translation>Napok, amikor a legalacsonyabb hőmérséklet fagypont alatt volt (0 °C vagy 32 °F, a napló mértékegysége szerint)</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Napok, amikor a legmagasabb hőmérséklet is fagypont alatt maradt (0 °C vagy 32 °F)</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Napok, amikor a legmagasabb hőmérséklet elérte a 25 °C-ot (77 °F) vagy többet</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>CSV exportálása: a listázott %1 nap</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>CSV exportálása: a teljes napló</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fájl (*.csv)</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
        <translation>a rendszer rövid dátumformátuma (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>nap/hónap/év</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>hónap/nap/év</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>év/hónap/nap</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1, olvasva mint %2: %3</translation>
    </message>
</context>
<context>
    <name>DayView</name>
    <message>
        <source>These are changeable values.</source>
        <translation>Ezek az értékek módosíthatók.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Adatot az időjárás típusának kiválasztásával vihet fel.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Időjárás</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Nincs időjárástípus</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Időjárás típusa</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Az időjárás képe: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Reggel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nappal</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Reggeli hőmérséklet</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Nappali hőmérséklet</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Esti hőmérséklet</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Jegyzet</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Előző nap</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Következő nap</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Menti a(z) %1 módosításait?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Biztosan törli ezt a napot?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>A(z) %1 napot nem sikerült törölni. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>a(z) %1 dátum %2 karakter; a fájl az első %3 karaktert tartja meg.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>a(z) %1 időjárástípus %2 karakter; a fájlban üresen marad.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>reggeli</translation>
    </message>
    <message>
        <source>day</source>
        <translation>nappali</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>esti</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>a(z) %2 %1 hőmérséklet %3 karakter; a fájl ezt tartja meg: %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>a jegyzet %1 karakter; a fájl az első %2 karaktert tartja meg.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>%1. sor (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… és még %1</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>A(z) „%1” nem olvasható: csővezeték vagy eszköz, amelyet az importálás nem tud kétszer olvasni, pedig kellene</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>A(z) %1 fájl nem olvasható</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>'%1' is not a date</source>
        <translation>„%1” nem dátum</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>„%1” nem szám ehhez: %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 sor beolvasva: %2 nap hozzáadva, %3 lecserélve, %4 kihagyva.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>A(z) „%1” hőmérsékletei többféle tizedesjellel vannak írva, így egyik olvasatuk sem biztos; semmi sem lett importálva:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… és még %1</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Ismeretlen hiba</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Hiba a súgófájl megnyitásakor. Győződjön meg róla, hogy van telepítve PDF-megjelenítő.</translation>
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
        <translation>Adatok mentése CSV-ként…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Adatok mentése CSV-ként</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fájl (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>a rajz nem készíthető el</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>a kép nem készíthető el</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-kép (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-rajz (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Mentés képként…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Mentés képként</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>a fájl</translation>
    </message>
    <message>
        <source>the file '%1'</source>
        <translation>a(z) „%1” fájl</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
        <translation>%2 %1. sora hosszabb %3 bájtnál, amilyen naplófájlban nem fordul elő; nem kerül beolvasásra</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 több mint %2 sorból áll, több mint 10 000 év napjaiból; nem kerül beolvasásra</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 nagyobb %2 bájtnál, mint amennyit 10 000 év napjai foglalnak; nem kerül beolvasásra</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Az exportálással szövegfájlba írhatja az időjárási adatait.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Az importálással szövegfájlból töltheti vissza az időjárási adatait.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Adatok importálása/exportálása</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>A cserefájl tartalma</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Fájl kiválasztása</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>Az exportálás nem ír napot: a lista üres, és az exportálás csak azt írja, amit listáz.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>Az exportálás a listázott %1 napot írja %2 és %3 között, nem a teljes naplót.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Biztosan importál időjárási adatokat szövegfájlból?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Időjárási adatok olvasása…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Néhány érték hosszabb, mint az oszlopa a fájlban, ezért ott rövidítve marad:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Mégis exportálja?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Időjárási adatok exportálása…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>A(z) %1 fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Időjárási adatok importálása…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>'%1' is not a Cumulet exchange file.</source>
        <translation>A(z) „%1” nem Cumulet cserefájl.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>A fájl dátumai többféleképpen is olvashatók:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Hogyan vannak írva a dátumai?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> A dátumok olvasása: </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Hiba az adatok írásakor.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>A fájl 1 sora kimaradt; a többi importálva lett.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>A fájl %1 sora kimaradt; a többi importálva lett.</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>A(z) „%1” nem írható felül: a napló saját fájljainak egyike (adatbázisai és mentései). Válasszon másik nevet.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>A(z) „%1” mappában lévő napló nem zárolható a visszaállításhoz: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>A Cumulet nyitva tartja ezt a naplót; előbb zárja be.</translation>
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
        <translation>Napok</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Időjárás típusa</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Reggel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nappal</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>date</source>
        <translation>dátum</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>időjárás típusa</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>reggeli hőmérséklet</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>nappali hőmérséklet</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>esti hőmérséklet</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Rendezés: %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Az időszak első napja</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Az időszak utolsó napja</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Ezek az értékek nem módosíthatók.  A SZÓKÖZ gyorsan váltja a rendezést.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Beállítások</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Hőmérséklet:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Celsius-fok</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit-fok</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Hőmérséklet mértékegysége</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Oldal:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Időjárás</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Hőmérsékletek</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Egy másik program használja a naplót itt: „%1”, ezért a Cumulet most nem tudja megnyitni. Válassza az Újra gombot, ha az a program végzett, vagy a Kilépést.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Időjárási statisztika</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Hét </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Minden kiválasztott év beleszámít minden időszakba (heti/havi nézet)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>Ebben az időszakban nincs adat.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>jan.</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>febr.</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>márc.</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>ápr.</translation>
    </message>
    <message>
        <source>May</source>
        <translation>máj.</translation>
    </message>
    <message>
        <source>June</source>
        <translation>jún.</translation>
    </message>
    <message>
        <source>July</source>
        <translation>júl.</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>aug.</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>szept.</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>okt.</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>nov.</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>dec.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Napok</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>A Cumulet névjegye…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Sárga, sugaras nap kék négyzeten</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Honlap:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 nap található</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 nap található</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Keresés:</translation>
    </message>
    <message>
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Szavak a jegyzetekben; "kifejezés" idézőjelek között</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Időjárástípusok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Egyik sem</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>below</source>
        <translation>alatt</translation>
    </message>
    <message>
        <source>above</source>
        <translation>felett</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>A három hőmérséklet bármelyikén</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Hőmérsékleti feltétel</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Vissza a kereséshez</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Talált napok</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Nap mutatása</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>Ezen a napon</translation>
    </message>
    <message>
        <source>The selected day's date in every year</source>
        <translation>A kiválasztott nap dátuma minden évben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>„%1” nem érvényes szám</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
        <translation>„%1” nem érvényes dátum</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>Az első dátum későbbi az utolsónál</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Írjon be egy szót, vagy válasszon szűrőt.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>Ezen a napon: %1, csak a szökőévekben, a legújabb elöl.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>Ezen a napon: %1, a napló minden évében, a legújabb elöl.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Időjárás</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Reggel</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nappal</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Este</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Jegyzet</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fájl</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Nyomtatás…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>&amp;Importálás/exportálás…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>&amp;CSV exportálása…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>&amp;Visszaállítás mentésből…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Nézet</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Részletek</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Előző nap</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Következő nap</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Ma</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>S&amp;zerkesztés</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>El&amp;ső</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Előző</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Következő</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Utolsó</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Eszközök</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statisztika…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Beállítások…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>&amp;Összesítés…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>Cumulet &amp;súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>Ezen a &amp;napon</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Keresés…</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Nyomtatási időszak</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Visszaállítás mentésből</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>A napló mentései, a legújabb elöl:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Mikor</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Miért</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Napok</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Utolsó nap</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>A naplóról még nincs mentés.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>Visszaállítja a(z) %1 mentést (%2)?

A napló jelenlegi állapota előbb mentésre kerül, így ez visszavonható.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztika</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Az időszak első napja</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Az időszak utolsó napja</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Frissítés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Hőmérséklet-diagram</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>A nappali hőmérséklet vonaldiagramja az időszakban</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Időjárástípus-diagram</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Az egyes időjárástípusok napjainak oszlopdiagramja</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Hőmérséklet</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Időjárás típusa</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Nap</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Hónap</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Mind kijelölése</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Kijelölés törlése</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Várjon…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Napok időjárás-típusonként</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Hőmérséklet hetenként</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Hőmérséklet havonként</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Hőmérséklet naponként</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Összesítés</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Időszak:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Időszak</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>A táblázat másolása a vágólapra, tabulátorral elválasztva</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Mentés CSV-ként…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Összesítő táblázat</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Színezés időjárás szerint</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Színezés nappali hőmérséklet szerint</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Minden év</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Válasszon egy évet (vagy kattintson rá duplán) az áttekintéséhez</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Kattintson egy napra a megjelenítéséhez</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Mentés CSV-ként</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-fájl (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Dupla kattintás megmutatja ezt a napot</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Napos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Derült</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Főleg napos</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>R. felhős</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Felhős</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Zápor</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Eső</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Havazás</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Zivatar</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Szeles</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Köd</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Sűrű köd</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Napos</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Derült</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Túlnyomóan napos</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Részben felhős</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Felhős</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Zápor</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Eső</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Havazás</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Zivatar</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Szeles</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Köd</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Sűrű köd</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Hiba! A fájl nem hozható létre: </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>Az év áttekintése</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>%1 napjai tizenkét havi sorban, színezés: %2. A nyílbillentyűk napról napra lépnek, az Enter megmutatja a napot.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>nappali hőmérséklet</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>időjárás típusa</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Nappali hőmérséklet, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Nincs bejegyzés</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Reggel %1, nappal %2, este %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>%1. év</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Nincs napló itt: „%1” (hiányzik: %2). Indítsa a Cumuletet az alkalmazások menüjéből, adja meg a napló mappáját a --journal kapcsolóval, vagy hozzon létre itt üres naplót a cumulet-tool init paranccsal.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>A Cumulet személyes időjárásnaplót vezet.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Ennek a súgónak a megjelenítése és kilépés.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>A verzió megjelenítése és kilépés.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>A &lt;folder&gt; mappában lévő napló (cu.mdb és setup.mdb) megnyitása a munkamappa helyett.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>A(z) „%1” naplómappa nem nyitható meg.</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Üres napló létrehozása (cu.mdb és setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>A napló kiírása cserefájlba.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Cserefájl beolvasztása a naplóba.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Egy időszak statisztikájának kiírása.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Egy időszak jelentésének mentése PDF-be.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Azon napok listázása, amelyek jegyzete, típusa vagy hőmérséklete egyezik.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Egy naptári nap listázása a napló minden évében.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Az éghajlati összesítés kiírása évenként vagy havonként.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup's path.</source>
        <translation>A napló mentése most, és a mentés útvonalának kiírása.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>A mentések listázása, a legújabb elöl.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Mentés visszaállítása a napló jelenlegi állapotának mentése után.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Parancsok:</translation>
    </message>
    <message>
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
        <translation>A „cumulet-tool help PARANCS” megmutatja egy parancs kapcsolóit.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Ablak nélkül dolgozik a munkamappában lévő Cumulet naplón.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Ennek a súgónak a megjelenítése és kilépés.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>A verzió megjelenítése és kilépés.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>A &lt;folder&gt; mappában lévő naplón dolgozik a munkamappa helyett. A fájlnevek továbbra is a munkamappához képest értendők.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>A futtatandó parancs.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
        <translation>A(z) „%1” naplómappa nem nyitható meg.</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>A parancs súgójának megjelenítése és kilépés.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Semmi sem lett importálva.</translation>
    </message>
</context>
</TS>