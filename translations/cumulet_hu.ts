<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>A(z) „%1” nem Cumulet-mentés: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>nem úgy kezdődik, mint egy mentés.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>a Cumulet egy újabb változata írta.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>a fejléce sérült.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>a fejléce %1 bájtot jelez ehhez: %2, többet, mint a Cumulet-mentésben megengedett %3.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>a fejléce %1 bájtot jelez ehhez: %2, többet, mint amennyit a fájl tartalmazhat.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>a napló</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>a beállítások</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>a fejléce %1 napot jelez, többet, mint amennyi egy %2 bájtos naplóban elfér.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>a fejléce nem jelez napokat, utolsó napot viszont igen: %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>csonka.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>elfogyott a memória.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>az adatai sérültek.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>az adatai nem tartalmazzák a fejlécben jelzett %1 bájtot.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>az adatai sérültek (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>az adatai kicsomagolva meghaladják a fejlécben jelzett %1 bájtot.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>az adatai csonkák.</translation>
    </message>
</context>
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
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>A „cu.mdb” napló %1. Visszaállítja a %2 napon készült mentést (%3 %4)?</translation>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the backup&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>yyyy. MMMM d.</translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>A(z) „%1” nem Cumulet-mentés: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>A(z) „%1” mentés sérült: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>a naplófájlja</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>a beállításfájlja</translation>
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
        <source>%1 up to %2</source>
        <translation>%1, utolsó nap: %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>a fejléce szerint: %1, a naplója viszont ezt tartalmazza: %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>A(z) „%1” mentés nem állítható vissza: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Semmi sem lett visszaállítva: a napló jelenlegi állapotát előbb nem sikerült elmenteni. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>A sérült „%1” naplót nem sikerült „%2” néven félretenni; semmi sem lett visszaállítva.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>A napló másolata nem ép: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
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
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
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
        <source>Days of the type &quot;%1&quot;</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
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
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> Az adatbázismotor jelentése: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>A(z) „%1” fájl nem olvasható: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>A(z) „%1” fájl üres: nem SQLite-adatbázis.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>A(z) „%1” fájl Microsoft Access (Jet) adatbázis, nem SQLite-adatbázis. Exportálja az adatait egy szövegfájlba, és importálja azt egy új Cumulet-naplóba.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>A(z) „%1” fájl nem SQLite-adatbázis.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>A(z) „%1” fájl nem található.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>A(z) „%1” nem fájl.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>A(z) „%1” nem nyitható meg: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>beállításfájl</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>napló</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>A(z) %1 („%2”) nem olvasható és nem módosítható.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>A módosítás nem menthető: a(z) „%1” mappa csak olvasható.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>A módosítás nem menthető: a(z) „%1” csak olvasható.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>A(z) %1 („%2”) sérült: a Cumulet nem tudja olvasni és módosítani. Állítsa vissza egy biztonsági mentésből.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>A módosítás nem menthető: a(z) „%1” lemeze megtelt.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>A(z) %1 („%2”) foglalt: egy másik program éppen ír bele. Próbálja újra.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>Nincs elég memória a(z) %1 („%2”) kezeléséhez.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>A(z) %1 („%2”) nem olvasható és nem írható: a lemez vagy a fájlrendszer hibát jelzett.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>A(z) %1 („%2”) nem nyitható meg.%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>egy idézőjeles mező nincs lezárva</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>záró idézőjel után szöveg következik</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>idézőjel egy idézőjelek nélküli mezőben</translation>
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
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>Nincs elég memória a napló másolatához.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>elfogyott a memória.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>nincs válasz</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>A napló sémája nem hozható létre a memóriában.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1: a(z) „%2” tábla sorazonosítók nélküli.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1: a(z) „%2” tábla oszlopai eltérnek a Cumuletétől.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 nem SQLite-adatbázis.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 %2 bájtos lapokból áll, ilyen méretet a Cumulet sosem hoz létre.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 WAL módban van.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 mérete nem a mentésben jelzett %2 bájt.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 tartalmazza a(z) „%3” objektumot (%2), amelyet a Cumulet sosem hoz létre.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1: a(z) „%3” objektum (%2) másképp készült, mint a Cumuleté.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 nem tartalmazza a(z) „%3” objektumot (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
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
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the example&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>yyyy. MMMM d.</translation>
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
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>&apos;%1&apos; is not a date</source>
        <translation>„%1” nem dátum</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>„%1” nem szám ehhez: %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 sor beolvasva: %2 nap hozzáadva, %3 lecserélve, %4 kihagyva.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file &apos;%1&apos;</source>
        <translation>a(z) „%1” fájl</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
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
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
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
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>A naplóban nincs „%1” mező</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>a(z) „%2” hőmérséklet (%1) nem szám</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 sor beolvasva: %2 nap hozzáadva, %3 lecserélve, %4 kihagyva.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>1. sor: a fejléc nem „%1”; semmi sem lett beolvasva</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 mező 7 helyett</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>„%1” nem YYYY-MM-DD formátumú dátum</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>a(z) „%1” típus nem 0 és 12 közötti kód</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>reggel</translation>
    </message>
    <message>
        <source>day</source>
        <translation>nappal</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>este</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>A(z) „%1” nem írható felül: a napló saját fájljainak egyike (adatbázisai és mentései). Válasszon másik nevet.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>A(z) „%1” mappában lévő napló nem zárolható a visszaállításhoz: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>A Cumulet nyitva tartja ezt a naplót; előbb zárja be.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>a(z) „%1” csak olvasható.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>a beállításokat nem sikerült félremásolni.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> A visszaállítás a Cumulet vagy a cumulet-tool következő indításakor fejeződik be ezen a naplón.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>A(z) „%1” mappában lévő napló visszaállítása megszakadt, és nem fejezhető be: </translation>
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
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Szavak a jegyzetekben; &quot;kifejezés&quot; idézőjelek között</translation>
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
        <source>The selected day&apos;s date in every year</source>
        <translation>A kiválasztott nap dátuma minden évben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nem érvényes szám</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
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
    <message>
        <source>Import &amp;table...</source>
        <translation>&amp;Táblázat importálása…</translation>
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
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>A(z) „%1” fájl nem nyitható meg. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>A(z) „%1” fájl nem olvasható. %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>pontosvessző</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulátor</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>függőleges vonal</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>vessző</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>Nincs kiválasztva oszlop a dátumhoz.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>A táblázat dátumai többféle sorrendben is olvashatók: %1. Válassza ki a nap, a hónap és az év sorrendjét.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>A táblázat számai többféle tizedesjelet használnak (%1). Válassza ki a tizedesjelet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1” nem dátum</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>„%1” nem hőmérséklet</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 sor beolvasva: %2 nap hozzáadva, %3 lecserélve, %4 kihagyva.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 nap változatlan maradt.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>%1. sor: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>A(z) „%1” nem tartalmaz táblázatsorokat.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... és még %1.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Táblázat importálása</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 sor, %3, elválasztó: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Oszlopok</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dátum:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Reggel:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Nappal:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Este:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>Időjárás &amp;típusa:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>A jegyzetbe kerülő oszlopok</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Jegyzet:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>A táblázat írásmódja</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>A dátumok alapján</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>A számok alapján</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Pont (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Vessző (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>A naplóé (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, átszámítva: %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, átszámítva: %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Felülírás</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Megtartás</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Csak az üres mezők kitöltése</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>Dátumok &amp;sorrendje:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>Ti&amp;zedesjel:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Mértékegység:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>Meglé&amp;vő napok:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Időjárási szavak és típusaik</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Szó</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Napok</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Időjárás típusa</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>Időjárási sz&amp;avak:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>Az első sorok úgy, ahogy mentésre kerülnek</translation>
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
    <message>
        <source>Skipped because</source>
        <translation>Kihagyva, mert</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>E&amp;lőnézet:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importálás</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nincs)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(nincs típus)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>A hőmérsékletek %1 egységre lesznek átszámítva, egy tizedesjegyre kerekítve.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>A(z) „%1” adatbázisban nincs „%2” tábla.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>A(z) „%2” „%1” táblájában nincs „%3” mező.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>A(z) „%3” „%2” táblájának „%1” mezője „%4” típusú, nem %5.</translation>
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
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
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
        <source>Back up the journal now and print the backup&apos;s path.</source>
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
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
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
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>A(z) „%1” naplómappa nem nyitható meg.</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>A parancs súgójának megjelenítése és kilépés.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Váratlan argumentum: „%1”.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Semmi sem lett importálva.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Hiányzik a mentésfájl.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Biztonsági mentést készít a munkamappában lévő naplóról annak „backups” mappájába, és kiírja a mentés útvonalát.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Listázza a napló mentéseit, a legújabbal kezdve, soronként egyet: dátum és idő, fajta, napok, utolsó nap és fájlnév, tabulátorral elválasztva. Az importált fájl nevében lévő tabulátor, sortörés vagy fordított perjel \t, \n vagy \\ alakban jelenik meg.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>A mentés: egy útvonal vagy egy név a „backups” mappában.</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Lecseréli a munkamappában lévő naplót és beállításokat a FILE mentésre, miután a jelenlegi állapotukról mentés készült.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>A CSV-fájl.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Hiányzik az érték a „--csv” után.</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>A teljes naplót CSV-fájlként írja ki.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Egy CSV-fájlt olvaszt be a naplóba. A nem olvasható sorokat kihagyja és megnevezi, ilyenkor az állapotkód 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>A(z) %1 fájl nem nyitható meg (vagy nem UTF-8 szöveg)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>A cserefájl.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>Hiányzik a FILE.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>A napló kiírása inkább a(z) &lt;FILE&gt; CSV-fájlba.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>A naplót cserefájlként írja ki. Az oszlopánál hosszabb értéket úgy írja ki, ahogy az oszlop engedi; mindegyiket jelzi, ilyenkor az állapotkód 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>A fájl dátumainak sorrendje: system, dmy, mdy vagy ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Inkább a(z) &lt;FILE&gt; CSV-fájl beolvasztása (más kapcsoló nélkül).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Egy cserefájlt olvaszt be a naplóba. A fájl dátumainak sorrendjét magukból a dátumokból állapítja meg; a --dates megadja. A nem olvasható sorokat kihagyja és megnevezi, ilyenkor az állapotkód 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>A --dates értéke system, dmy, mdy vagy ymd lehet, nem „%1”.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>A(z) %1 fájl nem nyitható meg</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>A(z) „%1” nem Cumulet cserefájl.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>A(z) „%1” dátumai többféle sorrendben olvashatók, és ezek más-más napot adnak; semmi sem lett importálva:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Adja meg ezt: %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> vagy </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Hiba az adatok írásakor.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Üres naplót hoz létre (cu.mdb és setup.mdb, csak a tulajdonosuk olvashatja) a munkamappában; meglévőt sosem ír felül.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>A(z) „%1” már létezik: semmi sem jött létre.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>A munkamappában lévő napló egy időszakra szóló jelentését PDF-fájlba menti, ahogy a nyomtatási kép mutatja.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>Az első nap.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>Az utolsó nap.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>A PDF-fájl.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>A „--%1” YYYY-MM-DD formátumú dátumot vár.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>Hiányzik a „--pdf”.</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>A --from későbbi, mint a --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>A(z) „%1” nem írható</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Listázza azokat a napokat, amelyek jegyzete minden szót tartalmaz (a kis- és nagybetűk és az ékezetek nem számítanak; a szóközt tartalmazó argumentum vagy az idézőjelek közötti szavak kifejezést alkotnak), a megadott típusokból, T alatti vagy feletti hőmérséklettel, a dátumokon belül.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Listázza ugyanazt a naptári napot (--date nélkül a mait) a napló minden évében, a legújabbal kezdve; február 29-ét csak szökőévekben.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>A(z) „%1” nem időjárástípus (egy név vagy egy 1 és 12 közötti kód).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>A --below vagy a --above közül csak az egyiket adja meg.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>A(z) „%1” nem érvényes lebegőpontos érték.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>A dátumok alakja YYYY-MM-DD, nem „%1”.</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Írjon be egy szót, vagy válasszon szűrőt.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Kiírja a munkamappában lévő napló statisztikáját egy időszakra: a diagram minden pontjáról egy sort (felirat, érték, szín) a szabványos kimenetre, az állapotszöveget a szabványos hibakimenetre.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: a nappali hőmérséklet; type: az egyes időjárástípusok napjai.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Naponta, hetente vagy havonta egy pont a diagramon.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>A számolt időjárástípusok (1–12); ha nincs megadva, mind.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>A(z) „%1” kétszer szerepel.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>Hiányzik a(z) „%1”.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>A dátumok alakja YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>A mód temp vagy type lehet, nem „%1”.</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>Az időszak day, week vagy month lehet, nem „%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>A(z) „%1” nem 1 és 12 közötti időjárástípus.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>A napló éghajlati összesítése: évenként egy sor, vagy --year esetén az adott év minden hónapjára egy sor és egy összesítő sor. --csv nélkül a táblázat úgy, ahogy az Összesítés ablak mutatja, tabulátorral elválasztva; --csv esetén RFC 4180 szerinti CSV ISO-dátumokkal és teljes pontossággal.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>Az év, amelynek hónapjait összesíti.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>CSV kiírása.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>Az év alakja YYYY, nem „%1”.</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Máshonnan származó táblázatot (táblázatkezelő CSV- vagy TSV-fájlját, egy időjárás-állomás napi fájlját) olvaszt be a naplóba, az oszlopokat a kapcsolók szerint megfeleltetve. Egy oszlop a fejléc egy neve vagy egy 1-től kezdődő szám. Oszlopkapcsoló nélkül kiírja azt a megfeleltetést, amelyet az eszköz kitalálna, és semmit sem importál (állapotkód: 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>A táblázat.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>A dátum oszlopa.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>A reggeli hőmérséklet oszlopa.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>A nappali hőmérséklet oszlopa.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>Az esti hőmérséklet oszlopa.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>Az időjárás oszlopa; szavai típusokhoz rendelve.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Egy oszlop a jegyzethez; többször is megadható, ilyenkor mindegyik „Címke: érték” alakban kerül be.</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Időjárási szavak és típusaik (egy név vagy egy 0–12 közötti kód) a kitaláltak mellett vagy helyett: „drizzle=Showers,fair=1”.</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>A dátumok sorrendje: dmy, mdy, ymd vagy system; enélkül a dátumokból derül ki.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>A tizedesjel, . vagy ,; enélkül a számokból derül ki.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>A táblázat mértékegysége, C vagy F; hőmérsékleteit a napló mértékegységére számítja át egy tizedesjegyre. Enélkül a naplóé.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Mi történjen a naplóban már meglévő napokkal: replace (alapértelmezés; a táblázat által meg nem feleltetett mezők maradnak), keep, vagy fill (csak az üres mezők kitöltése).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Nincs megadva táblázatfájl.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>A(z) „%1” nem tartalmaz táblázatsorokat.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 sor, %3, elválasztó: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Semmi sem lett importálva: adja meg az importálandó oszlopokat, például a fentieket.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>A táblázatnak nincs „%1” oszlopa.</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>Hiányzik a „--date”: szükség van a táblázat napjaira.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>A(z) „%1” nem dmy, mdy, ymd vagy system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>A(z) „%1” nem tizedesjel (. vagy ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>A(z) „%1” nem mértékegység (C vagy F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>A(z) „%1” nem replace, keep vagy fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>A(z) „%1” nem WORD=TYPE alakú, egy időjárástípus nevével vagy kódjával.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 szerint „%2” = %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>A dátumok többféle sorrendben olvashatók (%1); válasszon egyet a --dates kapcsolóval.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>A számok többféle tizedesjelet használnak (%1); válasszon egyet a --decimal kapcsolóval.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Nincs időjárástípus ehhez: „%1” (%2 nap); adjon meg egyet a --types kapcsolóval.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Máshonnan származó táblázat (CSV vagy TSV) beolvasztása a naplóba, az oszlopok megfeleltetésével.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>A(z) %1 parancs nem indítható: „%2”: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Lásd: „cumulet-tool --help”.</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Nincs megadva parancs. Lásd: „cumulet-tool --help”.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Ismeretlen parancs: „%1”. Lásd: „cumulet-tool --help”.</translation>
    </message>
</context>
</TS>
