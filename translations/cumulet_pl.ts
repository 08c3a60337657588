<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>„%1” nie jest kopią zapasową Cumuleta: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>nie zaczyna się jak kopia zapasowa.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>została zapisana przez nowszą wersję Cumuleta.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>jej nagłówek jest uszkodzony.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>jej nagłówek podaje %1 bajtów dla %2, więcej niż %3, które może zawierać kopia zapasowa Cumuleta.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>jej nagłówek podaje %1 bajtów dla %2, więcej niż plik mógłby pomieścić.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>dziennika</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>ustawień</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>jej nagłówek podaje %1 dni, więcej niż może zawierać dziennik o rozmiarze %2 bajtów.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>jej nagłówek nie podaje żadnych dni, ale podaje ostatni dzień: %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>jest niekompletna.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>brak pamięci.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>jej dane są uszkodzone.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>jej dane nie zawierają %1 bajtów podanych w nagłówku.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>jej dane są uszkodzone (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>jej dane po rozpakowaniu przekraczają %1 bajtów podanych w nagłówku.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>jej dane są niekompletne.</translation>
    </message>
</context>
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Przy zamykaniu</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręczna</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Przed importem %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Przed przywróceniem</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>Nic nie zaimportowano, ponieważ najpierw nie udało się wykonać kopii zapasowej dziennika. </translation>
    </message>
    <message>
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>Dziennik „cu.mdb” jest %1. Przywrócić kopię zapasową z %2 (%3 %4)?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>nieobecny</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>uszkodzony</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>days</source>
        <translation>dni</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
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
        <translation>„%1” nie jest kopią zapasową Cumuleta: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>Kopia zapasowa „%1” jest uszkodzona: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>jej plik dziennika</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>jej plik ustawień</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 do %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>jej nagłówek podaje %1, ale jej dziennik zawiera %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>Nie można przywrócić kopii zapasowej „%1”: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>Nic nie przywrócono: najpierw nie udało się wykonać kopii zapasowej dziennika w obecnym stanie. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>Nie udało się odłożyć uszkodzonego dziennika „%1” jako „%2”; nic nie przywrócono.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>Kopia dziennika nie jest w porządku: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
        <translation>Nie udało się wykonać kopii zapasowej dziennika w „%1”: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>nie można utworzyć folderu.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
        <translation>Rok albo miesiąc wybranego roku; ostatni wiersz to suma roku</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Dni zapisane w dzienniku</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Śr. rano</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Średnia temperatur porannych (bez dni bez wartości)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Śr. dzień</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Średnia temperatur dziennych (bez dni bez wartości)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Śr. wieczór</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Średnia temperatur wieczornych (bez dni bez wartości)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższa</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>Najwyższa ze wszystkich temperatur porannych, dziennych i wieczornych</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Najwyższa dnia</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Pierwszy dzień, w którym osiągnięto najwyższą temperaturę (dwukrotne kliknięcie pokazuje dzień)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Najniższa</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>Najniższa ze wszystkich temperatur porannych, dziennych i wieczornych</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Najniższa dnia</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Pierwszy dzień, w którym osiągnięto najniższą temperaturę (dwukrotne kliknięcie pokazuje dzień)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Dni z przymrozkiem</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
        <translation>Dni, w których najniższa temperatura była poniżej zera (0 °C lub 32 °F, według jednostki dziennika)</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Dni mroźne</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Dni, w których najwyższa temperatura pozostała poniżej zera (0 °C lub 32 °F)</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Dni letnie</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Dni, w których najwyższa temperatura osiągnęła 25 °C (77 °F) lub więcej</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Ostatni wiosenny przymrozek</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Ostatni dzień z przymrozkiem od stycznia do czerwca (tylko lata; dwukrotne kliknięcie pokazuje dzień)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Pierwszy jesienny przymrozek</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Pierwszy dzień z przymrozkiem od lipca do grudnia (tylko lata; dwukrotne kliknięcie pokazuje dzień)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Odchylenie</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Średnia temperatura dzienna minus norma: średnia temperatura dzienna tego miesiąca (wszystkich dni dla roku) w całym dzienniku</translation>
    </message>
    <message>
        <source>Days of the type &quot;%1&quot;</source>
        <translation>Dni typu „%1”</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Najdłuższa seria</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Typ pogody najdłuższej serii kolejnych dni jednego typu (przy remisie pierwsza)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Dni serii</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Długość najdłuższej serii w dniach</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Seria od</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Pierwszy dzień najdłuższej serii (dwukrotne kliknięcie pokazuje dzień)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> Silnik bazy danych zgłasza: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>Nie udało się odczytać pliku „%1”: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>Plik „%1” jest pusty: nie jest bazą danych SQLite.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>Plik „%1” jest bazą danych Microsoft Access (Jet), a nie bazą danych SQLite. Wyeksportuj jego dane do pliku tekstowego i zaimportuj go do nowego dziennika Cumuleta.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>Plik „%1” nie jest bazą danych SQLite.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>Nie znaleziono pliku „%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>„%1” nie jest plikiem.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>Nie udało się otworzyć „%1”: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>plik ustawień</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>dziennik</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>Nie udało się odczytać ani zmienić pliku „%2” (%1).%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>Nie można zapisać zmiany: folder „%1” jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>Nie można zapisać zmiany: „%1” jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>Plik „%2” (%1) jest uszkodzony: Cumulet nie może go odczytać ani zmienić. Przywróć go z kopii zapasowej.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>Nie można zapisać zmiany: dysk z plikiem „%1” jest pełny.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>Plik „%2” (%1) jest zajęty: inny program właśnie do niego zapisuje. Spróbuj ponownie.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>Za mało pamięci, aby pracować na pliku „%2” (%1).%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>Nie udało się odczytać ani zapisać pliku „%2” (%1): zawiódł dysk lub system plików.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>Nie udało się otworzyć pliku „%2” (%1).%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>pole w cudzysłowie nie jest zamknięte</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>po cudzysłowie zamykającym jest tekst</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>cudzysłów w polu bez cudzysłowów</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>Eksport CSV: %1 dni z listy</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>Eksport CSV: cały dziennik</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>Za mało pamięci na kopię dziennika.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>brak pamięci.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>brak odpowiedzi</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>Nie można utworzyć schematu dziennika w pamięci.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 ma tabelę „%2” bez identyfikatorów wierszy.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 ma tabelę „%2” z innymi kolumnami niż w Cumulecie.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 nie jest bazą danych SQLite.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 ma strony po %2 bajtów, a takiego rozmiaru Cumulet nigdy nie tworzy.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 jest w trybie WAL.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 nie ma %2 bajtów podanych w kopii zapasowej.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 zawiera obiekt „%3” (%2), którego Cumulet nigdy nie tworzy.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 ma obiekt „%3” (%2) utworzony inaczej niż w Cumulecie.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 nie zawiera obiektu „%3” (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
        <translation>krótki format daty systemu (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dzień/miesiąc/rok</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>miesiąc/dzień/rok</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>rok/miesiąc/dzień</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 odczytane jako %2: %3</translation>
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
        <translation>Te wartości można zmieniać.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Wybierz typ pogody, aby wprowadzić dane.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Brak typu pogody</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Typ pogody</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Obraz pogody: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Rano</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Wieczór</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Temperatura rano</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Temperatura w dzień</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Temperatura wieczorem</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Poprzedni dzień</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Następny dzień</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Zapisać zmiany z dnia %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>Czy na pewno usunąć ten dzień?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>Nie udało się usunąć dnia %1. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>data %1 ma %2 znaków; plik zachowuje pierwsze %3.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>typ pogody %1 ma %2 znaków; plik zostawia go pusty.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>poranna</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzienna</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>wieczorna</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>temperatura %1 %2 ma %3 znaków; plik zachowuje %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>notatka ma %1 znaków; plik zachowuje pierwsze %2.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>wiersz %1 (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>Nie można odczytać „%1”: to potok lub urządzenie, którego import nie może odczytać dwa razy, jak tego potrzebuje</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>Nie można odczytać pliku %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>„%1” nie jest datą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>„%1” nie jest liczbą dla %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Odczytano wierszy: %1; dni dodane: %2, zastąpione: %3, pominięte: %4.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>Temperatury w „%1” zapisano z więcej niż jednym separatorem dziesiętnym, więc żaden sposób odczytu nie jest pewny; nic nie zaimportowano:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 więcej</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Nieznany błąd</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Błąd przy otwieraniu pliku pomocy. Upewnij się, że zainstalowano przeglądarkę PDF.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>wykres</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Zapisz dane jako CSV…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Zapisz dane jako CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>nie można utworzyć rysunku</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>nie można utworzyć obrazu</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Obraz PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Rysunek SVG (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Zapisz jako obraz…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Zapisz jako obraz</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>the file &apos;%1&apos;</source>
        <translation>plik „%1”</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
        <translation>Wiersz %1 w %2 jest dłuższy niż %3 bajtów, czego nie ma żaden wiersz pliku dziennika; nie jest odczytywany</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 ma więcej niż %2 wierszy, więcej niż 10 000 lat dni; nie jest odczytywany</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 ma więcej niż %2 bajtów, więcej niż zajmuje 10 000 lat dni; nie jest odczytywany</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Eksport zapisuje dane pogodowe do pliku tekstowego.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Import przywraca dane pogodowe z pliku tekstowego.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Import/eksport danych</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Zawartość pliku wymiany</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>Eksport nie zapisze żadnego dnia: lista nie pokazuje żadnego, a eksport zapisuje tylko to, co pokazuje lista.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>Eksport zapisze %1 z listy od %2 do %3, nie cały dziennik.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 dzień</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 dni</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>Czy na pewno zaimportować dane pogodowe z pliku tekstowego?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Odczytywanie danych pogodowych…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Niektóre wartości są dłuższe niż ich kolumny w pliku, który zachowa je skrócone:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

Eksportować mimo to?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Eksportowanie danych pogodowych…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Importowanie danych pogodowych…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>„%1” nie jest plikiem wymiany programu Cumulet.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>Daty w tym pliku można odczytać na więcej niż jeden sposób:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

Jak zapisano jego daty?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Daty odczytane jako </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Błąd przy zapisie danych.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>Pominięto 1 wiersz pliku; pozostałe zaimportowano.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>Pominięto wiersze pliku: %1; pozostałe zaimportowano.</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>Dziennik nie ma pola „%1”</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>temperatura „%2” (%1) nie jest liczbą</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Odczytano wierszy: %1; dni dodane: %2, zastąpione: %3, pominięte: %4.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Wiersz 1: nagłówek nie jest „%1”; nic nie odczytano</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 pól zamiast 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>„%1” nie jest datą w formacie YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>typ „%1” nie jest kodem od 0 do 12</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>rano</translation>
    </message>
    <message>
        <source>day</source>
        <translation>dzień</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>wieczór</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>Nie można nadpisać „%1”: to jeden z plików dziennika (jego bazy danych i kopie zapasowe). Wybierz inną nazwę.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>Nie można zablokować dziennika w „%1” do przywracania: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet ma otwarty ten dziennik; najpierw go zamknij.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>„%1” jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>nie udało się odłożyć kopii ustawień.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> Przywracanie zostanie dokończone przy następnym uruchomieniu Cumuleta lub cumulet-tool z tym dziennikiem.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>Przywracanie dziennika w „%1” zostało przerwane i nie można go dokończyć: </translation>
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
        <translation>Dni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Typ pogody</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Rano</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Wieczór</translation>
    </message>
    <message>
        <source>date</source>
        <translation>data</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>typ pogody</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>temperatura rano</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>temperatura w dzień</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>temperatura wieczorem</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Sortuj według: %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Pierwszy dzień okresu</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Ostatni dzień okresu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Tych wartości nie można zmieniać.  Klawisz SPACJA szybko zmienia kolejność.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Preferencje</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Jednostka temperatury:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Stopnie Celsjusza</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Stopnie Fahrenheita</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Jednostka temperatury</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Strona:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Typ pogody</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperatury</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Inny program używa dziennika w „%1”, więc Cumulet nie może go teraz otworzyć. Wybierz Ponów, gdy tamten program skończy, albo Zakończ.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Statystyka pogody</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Tydzień </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Wszystkie wybrane lata wchodzą do każdego okresu (widok tygodni/miesięcy)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>W tym okresie nie ma danych.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>sty</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>lut</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>kwi</translation>
    </message>
    <message>
        <source>May</source>
        <translation>maj</translation>
    </message>
    <message>
        <source>June</source>
        <translation>cze</translation>
    </message>
    <message>
        <source>July</source>
        <translation>lip</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>wrz</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>paź</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>lis</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>gru</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>O programie Cumulet…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Żółte słońce z promieniami na niebieskim kwadracie</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Strona WWW:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>Znaleziono 1 dzień</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>Znalezione dni: %1</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Znajdź:</translation>
    </message>
    <message>
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Słowa w notatkach; &quot;fraza&quot; w cudzysłowie</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Typy pogody</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Żaden</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>below</source>
        <translation>poniżej</translation>
    </message>
    <message>
        <source>above</source>
        <translation>powyżej</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>Dla dowolnej z trzech temperatur</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Warunek temperatury</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Wróć do wyszukiwania</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Znalezione dni</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Pokaż dzień</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>W tym dniu</translation>
    </message>
    <message>
        <source>The selected day&apos;s date in every year</source>
        <translation>Data wybranego dnia w każdym roku</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>„%1” nie jest poprawną liczbą</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>„%1” nie jest poprawną datą</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>Pierwsza data jest po ostatniej</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Wpisz słowo lub wybierz filtr.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>W tym dniu: %1, tylko w latach przestępnych, od najnowszych.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>W tym dniu: %1, w każdym roku dziennika, od najnowszych.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Rano</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Wieczór</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>&amp;Import/eksport…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Eksportuj &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>&amp;Przywróć z kopii zapasowej…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Szczegóły</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>&amp;Poprzedni dzień</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>&amp;Następny dzień</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Dzisiaj</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>P&amp;ierwszy</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Poprzedni</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Następny</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>&amp;Ostatni</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Statystyka…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencje…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>P&amp;odsumowanie…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>&amp;Pomoc programu Cumulet</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>&amp;W tym dniu</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Znajdź…</translation>
    </message>
    <message>
        <source>Import &amp;table...</source>
        <translation>Importuj &amp;tabelę…</translation>
    </message>
</context>
<context>
    <name>TPrintSelectForm</name>
    <message>
        <source>Date range:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Okres do wydruku</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Przywróć z kopii zapasowej</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Kopie zapasowe dziennika, od najnowszej:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Kiedy</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Dlaczego</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Ostatni dzień</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Nie ma jeszcze kopii zapasowych dziennika.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>Przywrócić kopię zapasową z %1 (%2)?

Najpierw zostanie wykonana kopia dziennika w obecnym stanie, więc można to cofnąć.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyka</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Pierwszy dzień okresu</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Ostatni dzień okresu</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Odśwież</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Wykres temperatury</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Wykres liniowy temperatury dziennej w okresie</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Wykres typów pogody</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Wykres słupkowy liczby dni każdego typu pogody</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Typ pogody</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Tydzień</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Miesiąc</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystkie</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Odznacz wszystkie</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Czekaj…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Dni według typu pogody</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Temperatury według tygodni</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Temperatury według miesięcy</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Temperatury według dni</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Podsumowanie</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Okres</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>Kopiuj tabelę do schowka, rozdzieloną tabulatorami</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Zapisz jako CSV…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Tabela podsumowania</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Kolor według typu pogody</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Kolor według temperatury dziennej</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Wszystkie lata</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Wybierz rok (lub kliknij go dwukrotnie), aby zobaczyć go w skrócie</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Kliknij dzień, aby go pokazać</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Zapisz jako CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Plik CSV (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Dwukrotne kliknięcie pokazuje ten dzień</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>Nie można odczytać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>średnik</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>pionowa kreska</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>przecinek</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>Nie wybrano kolumny z datą.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>Daty w tabeli można odczytać w więcej niż jednej kolejności: %1. Wybierz kolejność dnia, miesiąca i roku.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>Liczby w tabeli używają więcej niż jednego separatora dziesiętnego (%1). Wybierz separator.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>„%1” nie jest datą</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>„%1” nie jest temperaturą</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>Odczytano wierszy: %1; dni dodane: %2, zastąpione: %3, pominięte: %4.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 dni pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>„%1” nie zawiera wierszy tabeli.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... i %1 więcej.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importuj tabelę</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 wierszy, %3, separator: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Rano:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>D&amp;zień:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Wieczór:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>&amp;Typ pogody:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Kolumny do notatki</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>&amp;Notatka:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>Zapis tabeli</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>Według dat</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>Według liczb</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Kropka (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Przecinek (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>Jednostka dziennika (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, przeliczone na %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, przeliczone na %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Zastąp je</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Zachowaj je</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Uzupełnij tylko puste pola</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>K&amp;olejność dat:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>Separator dzi&amp;esiętny:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Jednostka:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>I&amp;stniejące dni:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Słowa pogodowe i ich typy</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Słowo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Typ pogody</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>Słowa &amp;pogodowe:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>Pierwsze wiersze tak, jak zostaną zapisane</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Pogoda</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Rano</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Dzień</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Wieczór</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notatka</translation>
    </message>
    <message>
        <source>Skipped because</source>
        <translation>Pominięto, bo</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>Podg&amp;ląd:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importuj</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(bez typu)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>Temperatury są przeliczane na %1 i zaokrąglane do jednego miejsca po przecinku.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>Baza danych „%1” nie ma tabeli „%2”.</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>Tabela „%1” w „%2” nie ma pola „%3”.</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>Pole „%1” tabeli „%2” w „%3” ma typ „%4”, a nie %5.</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Słonecznie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bezchmurnie</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>Przew. słon.</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Częśc. zachm.</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Przel. opady</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Burza</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Wietrznie</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Gęsta mgła</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Słonecznie</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Bezchmurnie</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Przeważnie słonecznie</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Częściowo pochmurno</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Przel. opady</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Deszcz</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Śnieg</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Burza</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Wietrznie</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Mgła</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Gęsta mgła</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>Błąd! Nie można utworzyć pliku </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>Rok w skrócie</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>Dni roku %1 w dwunastu wierszach miesięcy, kolor według: %2. Strzałki przechodzą z dnia na dzień, Enter pokazuje dzień.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>temperatura w dzień</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>typ pogody</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Temperatura dzienna, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Brak wpisu</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Rano %1, w dzień %2, wieczorem %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Rok %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>Brak dziennika w „%1” (brakuje %2). Uruchom Cumulet z menu aplikacji, podaj folder dziennika przez --journal albo utwórz tu pusty dziennik poleceniem cumulet-tool init.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet prowadzi osobisty dziennik pogody.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Otwórz dziennik w &lt;folder&gt; (cu.mdb i setup.mdb) zamiast w folderze roboczym.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Nie można otworzyć folderu dziennika „%1”.</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Utwórz pusty dziennik (cu.mdb i setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Zapisz dziennik do pliku wymiany.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Scal plik wymiany z dziennikiem.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Wypisz statystykę okresu.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Zapisz raport okresu jako PDF.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Wypisz dni, których notatki, typ lub temperatury pasują.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Wypisz dzień kalendarza w każdym roku dziennika.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Wypisz podsumowanie klimatu dla lat lub miesięcy.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup&apos;s path.</source>
        <translation>Wykonaj teraz kopię zapasową dziennika i wypisz jej ścieżkę.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>Wypisz kopie zapasowe, od najnowszej.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Przywróć kopię zapasową po wykonaniu kopii dziennika w obecnym stanie.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Polecenia:</translation>
    </message>
    <message>
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
        <translation>„cumulet-tool help POLECENIE” pokazuje opcje polecenia.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Działa na dzienniku Cumulet w folderze roboczym, bez okna.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Pracuj na dzienniku w &lt;folder&gt; zamiast w folderze roboczym. Nazwy plików nadal odnoszą się do folderu roboczego.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Polecenie do wykonania.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>Nie można otworzyć folderu dziennika „%1”.</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>Pokaż pomoc tego polecenia i zakończ.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Brak pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Wykonuje kopię zapasową dziennika z folderu roboczego do jego folderu „backups” i wypisuje ścieżkę kopii.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Wypisuje kopie zapasowe dziennika, od najnowszej, po jednej w wierszu: data i godzina, rodzaj, dni, ostatni dzień i nazwa pliku, rozdzielone tabulatorami. Tabulator, koniec wiersza lub ukośnik odwrotny w nazwie importowanego pliku jest zapisywany jako \t, \n lub \\.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>Kopia zapasowa: ścieżka lub nazwa w folderze „backups”.</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Zastępuje dziennik i ustawienia w folderze roboczym kopią zapasową FILE, po wykonaniu ich kopii w obecnym stanie.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>Plik CSV.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Brak wartości po „--csv”.</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Zapisuje cały dziennik jako plik CSV.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Scala plik CSV z dziennikiem. Wiersz, którego nie można odczytać, jest pomijany i wymieniany, a status wynosi wtedy 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>Nie można otworzyć pliku %1 (lub nie jest to tekst UTF-8)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>Plik wymiany.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>Brak FILE.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Zapisz zamiast tego dziennik jako plik CSV &lt;FILE&gt;.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Zapisuje dziennik jako plik wymiany. Wartość dłuższa niż jej kolumna jest zapisywana tak, jak pozwala kolumna; każda jest zgłaszana, a status wynosi wtedy 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>Kolejność dat w pliku: system, dmy, mdy lub ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Scal zamiast tego plik CSV &lt;FILE&gt; (bez innych opcji).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Scala plik wymiany z dziennikiem. Kolejność dat w pliku jest ustalana na podstawie samych dat; --dates ją podaje. Wiersz, którego nie można odczytać, jest pomijany i wymieniany, a status wynosi wtedy 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates musi mieć wartość system, dmy, mdy lub ymd, a nie „%1”.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Nie można otworzyć pliku %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>„%1” nie jest plikiem wymiany programu Cumulet.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>Daty w „%1” można odczytać w kilku kolejnościach, które dają różne dni; nic nie zaimportowano:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Podaj %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> lub </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Błąd przy zapisie danych.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Tworzy pusty dziennik (cu.mdb i setup.mdb, czytelne tylko dla właściciela) w folderze roboczym; nigdy nie nadpisuje istniejącego.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>„%1” już istnieje: nic nie utworzono.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Zapisuje raport dziennika z folderu roboczego za dany okres jako plik PDF, tak jak pokazuje go podgląd wydruku.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>Pierwszy dzień.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>Ostatni dzień.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>Plik PDF.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>„--%1” wymaga daty w formacie YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>Brak „--pdf”.</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from jest po --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Nie można zapisać „%1”</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Wypisuje dni, których notatka zawiera każde słowo (bez względu na wielkość liter i akcenty; argument ze spacjami lub słowa w podwójnym cudzysłowie tworzą frazę), podanych typów, z temperaturą poniżej lub powyżej T, w podanym zakresie dat.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Wypisuje ten sam dzień kalendarza (bez --date dzisiejszy) w każdym roku dziennika, od najnowszego; 29 lutego tylko w latach przestępnych.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>„%1” nie jest typem pogody (nazwą ani kodem od 1 do 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Podaj --below albo --above, nie oba.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>„%1” nie jest prawidłową wartością zmiennoprzecinkową.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Daty zapisuje się jako YYYY-MM-DD, a nie „%1”.</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Wpisz słowo lub wybierz filtr.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Wypisuje statystykę dziennika z folderu roboczego za dany okres: jeden wiersz na punkt wykresu (etykieta, wartość, kolor) na standardowe wyjście, tekst stanu na standardowe wyjście błędów.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: temperatura dzienna; type: dni każdego typu pogody.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Jeden punkt wykresu na dzień, tydzień lub miesiąc.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>Liczone typy pogody (od 1 do 12); wszystkie, gdy nie podano.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>„%1” podano dwa razy.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>Brak „%1”.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Daty zapisuje się jako YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>Tryb to temp lub type, a nie „%1”.</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>Okres to day, week lub month, a nie „%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>„%1” nie jest typem pogody od 1 do 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>Podsumowanie klimatologiczne dziennika: jeden wiersz na rok lub z --year jeden wiersz na miesiąc tego roku i wiersz sumy. Bez --csv tabela tak, jak pokazuje ją okno Podsumowanie, rozdzielana tabulatorami; z --csv CSV według RFC 4180 z datami ISO i pełną dokładnością.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>Rok, którego miesiące są podsumowywane.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>Zapisz CSV.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>Rok zapisuje się jako YYYY, a nie „%1”.</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Scala z dziennikiem tabelę z innego źródła (CSV lub TSV z arkusza kalkulacyjnego, dzienny plik stacji pogodowej), z kolumnami przypisanymi przez opcje. Kolumna to nazwa z nagłówka lub numer od 1. Bez opcji kolumny wypisywane jest przypisanie, które odgadłoby narzędzie, i nic nie jest importowane (status 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>Tabela.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>Kolumna daty.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>Kolumna temperatury rannej.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>Kolumna temperatury dziennej.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>Kolumna temperatury wieczornej.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>Kolumna pogody; jej słowa są przypisywane do typów.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Kolumna do notatki; można ją podać wielokrotnie, każda jest wtedy zapisywana jako „Etykieta: wartość”.</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Słowa pogodowe i ich typy (nazwa lub kod 0–12), obok odgadniętych lub zamiast nich: „drizzle=Showers,fair=1”.</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>Kolejność dat: dmy, mdy, ymd lub system; bez tej opcji ustalana na podstawie dat.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>Separator dziesiętny, . lub ,; bez tej opcji ustalany na podstawie liczb.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>Jednostka tabeli, C lub F; jej temperatury są przeliczane na jednostkę dziennika z dokładnością do jednego miejsca po przecinku. Bez tej opcji jednostka dziennika.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Co się dzieje z dniami, które dziennik już ma: replace (domyślnie; pola, których tabela nie przypisuje, zostają), keep lub fill (uzupełnij tylko puste pola).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>Nie podano pliku tabeli.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>„%1” nie zawiera wierszy tabeli.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 wierszy, %3, separator: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>Nic nie zaimportowano: podaj kolumny do zaimportowania, na przykład te powyżej.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>Tabela nie ma kolumny „%1”.</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>Brak „--date”: potrzebne są dni tabeli.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>„%1” to nie dmy, mdy, ymd ani system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>„%1” nie jest separatorem dziesiętnym (. lub ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>„%1” nie jest jednostką (C lub F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>„%1” to nie replace, keep ani fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>„%1” nie jest w postaci WORD=TYPE z nazwą lub kodem typu pogody.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 odczytuje „%2” jako %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>Daty można odczytać w więcej niż jednej kolejności (%1); wybierz jedną za pomocą --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>Liczby używają więcej niż jednego separatora dziesiętnego (%1); wybierz jeden za pomocą --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>Brak typu pogody dla „%1” (%2 dni); podaj go za pomocą --types.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Scal z dziennikiem tabelę z innego źródła (CSV lub TSV) z przypisanymi kolumnami.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>Nie można uruchomić polecenia %1: „%2”: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Spróbuj „cumulet-tool --help”.</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Nie podano polecenia. Spróbuj „cumulet-tool --help”.</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Nieznane polecenie „%1”. Spróbuj „cumulet-tool --help”.</translation>
    </message>
</context>
</TS>
