<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>BackupFile</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>«%1» no es una copia de seguridad de Cumulet: </translation>
    </message>
    <message>
        <source>it does not begin as one.</source>
        <translation>no empieza como una.</translation>
    </message>
    <message>
        <source>it was written by a newer Cumulet.</source>
        <translation>la escribió una versión más reciente de Cumulet.</translation>
    </message>
    <message>
        <source>its header is damaged.</source>
        <translation>su cabecera está dañada.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, beyond the %3 a Cumulet backup may hold.</source>
        <translation>su cabecera indica %1 bytes para %2, más de los %3 que puede contener una copia de seguridad de Cumulet.</translation>
    </message>
    <message>
        <source>its header claims %1 bytes for %2, more than the file could hold.</source>
        <translation>su cabecera indica %1 bytes para %2, más de los que podría contener el archivo.</translation>
    </message>
    <message>
        <source>the journal</source>
        <translation>el diario</translation>
    </message>
    <message>
        <source>the settings</source>
        <translation>la configuración</translation>
    </message>
    <message>
        <source>its header claims %1 days, more than a journal of %2 bytes can hold.</source>
        <translation>su cabecera indica %1 días, más de los que puede contener un diario de %2 bytes.</translation>
    </message>
    <message>
        <source>its header claims no days but a last day, %1.</source>
        <translation>su cabecera no indica ningún día, pero sí un último día: %1.</translation>
    </message>
    <message>
        <source>it is cut short.</source>
        <translation>está incompleta.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>its data is damaged.</source>
        <translation>sus datos están dañados.</translation>
    </message>
    <message>
        <source>its data does not hold the %1 bytes its header claims.</source>
        <translation>sus datos no contienen los %1 bytes que indica su cabecera.</translation>
    </message>
    <message>
        <source>its data is damaged (%1).</source>
        <translation>sus datos están dañados (%1).</translation>
    </message>
    <message>
        <source>its data unpacks to more than the %1 bytes its header claims.</source>
        <translation>sus datos descomprimidos superan los %1 bytes que indica su cabecera.</translation>
    </message>
    <message>
        <source>its data is cut short.</source>
        <translation>sus datos están incompletos.</translation>
    </message>
</context>
<context>
    <name>BackupInfo</name>
    <message>
        <source>Closing</source>
        <translation>Al cerrar</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Before importing %1</source>
        <translation>Antes de importar %1</translation>
    </message>
    <message>
        <source>Before restoring</source>
        <translation>Antes de restaurar</translation>
    </message>
</context>
<context>
    <name>BackupPrompts</name>
    <message>
        <source>Nothing was imported, because the journal could not be backed up first. </source>
        <translation>No se importó nada porque antes no se pudo hacer una copia de seguridad del diario. </translation>
    </message>
    <message>
        <source>The journal &apos;cu.mdb&apos; is %1. Restore the backup of %2 (%3 %4)?</source>
        <translation>El diario «cu.mdb» está %1. ¿Restaurar la copia de seguridad del %2 (%3 %4)?</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>ausente</translation>
    </message>
    <message>
        <source>damaged</source>
        <translation>dañado</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the backup&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>BackupReader</name>
    <message>
        <source>&apos;%1&apos; is not a Cumulet backup: </source>
        <translation>«%1» no es una copia de seguridad de Cumulet: </translation>
    </message>
    <message>
        <source>The backup &apos;%1&apos; is damaged: </source>
        <translation>La copia de seguridad «%1» está dañada: </translation>
    </message>
    <message>
        <source>its journal</source>
        <translation>su archivo de diario</translation>
    </message>
    <message>
        <source>its settings</source>
        <translation>su archivo de configuración</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>%1 up to %2</source>
        <translation>%1 hasta el %2</translation>
    </message>
    <message>
        <source>its header claims %1, but its journal holds %2.</source>
        <translation>su cabecera indica %1, pero su diario contiene %2.</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup &apos;%1&apos; cannot be restored: </source>
        <translation>La copia de seguridad «%1» no se puede restaurar: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>No se restauró nada: antes no se pudo hacer una copia de seguridad del diario tal como está. </translation>
    </message>
    <message>
        <source>The damaged journal &apos;%1&apos; could not be kept aside as &apos;%2&apos;; nothing was restored.</source>
        <translation>El diario dañado «%1» no se pudo apartar como «%2»; no se restauró nada.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>La copia del diario no está íntegra: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into &apos;%1&apos;: </source>
        <translation>No se pudo hacer la copia de seguridad del diario en «%1»: </translation>
    </message>
    <message>
        <source>the folder cannot be made.</source>
        <translation>no se puede crear la carpeta.</translation>
    </message>
</context>
<context>
    <name>ClimateSummary</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>The year, or the month of the chosen year; the last row is the year&apos;s total</source>
        <translation>El año, o el mes del año elegido; la última fila es el total del año</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Days recorded in the journal</source>
        <translation>Días anotados en el diario</translation>
    </message>
    <message>
        <source>Mean morning</source>
        <translation>Media mañana</translation>
    </message>
    <message>
        <source>Mean of the morning temperatures (days without one left out)</source>
        <translation>Media de las temperaturas de la mañana (sin los días sin valor)</translation>
    </message>
    <message>
        <source>Mean day</source>
        <translation>Media día</translation>
    </message>
    <message>
        <source>Mean of the day temperatures (days without one left out)</source>
        <translation>Media de las temperaturas del día (sin los días sin valor)</translation>
    </message>
    <message>
        <source>Mean evening</source>
        <translation>Media noche</translation>
    </message>
    <message>
        <source>Mean of the evening temperatures (days without one left out)</source>
        <translation>Media de las temperaturas de la noche (sin los días sin valor)</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Highest of all morning, day and evening temperatures</source>
        <translation>La más alta de las temperaturas de mañana, día y noche</translation>
    </message>
    <message>
        <source>Highest on</source>
        <translation>Máxima el</translation>
    </message>
    <message>
        <source>First day the highest temperature was reached (double-click to show the day)</source>
        <translation>Primer día en que se alcanzó la temperatura máxima (doble clic para ver el día)</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lowest of all morning, day and evening temperatures</source>
        <translation>La más baja de las temperaturas de mañana, día y noche</translation>
    </message>
    <message>
        <source>Lowest on</source>
        <translation>Mínima el</translation>
    </message>
    <message>
        <source>First day the lowest temperature was reached (double-click to show the day)</source>
        <translation>Primer día en que se alcanzó la temperatura mínima (doble clic para ver el día)</translation>
    </message>
    <message>
        <source>Frost days</source>
        <translation>Días de helada</translation>
    </message>
    <message>
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal&apos;s unit)</source>
        <translation>Días cuya temperatura más baja estuvo bajo cero (0 °C o 32 °F, según la unidad del diario)</translation>
    </message>
    <message>
        <source>Ice days</source>
        <translation>Días de hielo</translation>
    </message>
    <message>
        <source>Days whose highest temperature stayed below freezing (0 °C or 32 °F)</source>
        <translation>Días cuya temperatura más alta se quedó bajo cero (0 °C o 32 °F)</translation>
    </message>
    <message>
        <source>Summer days</source>
        <translation>Días de verano</translation>
    </message>
    <message>
        <source>Days whose highest temperature reached 25 °C (77 °F) or more</source>
        <translation>Días cuya temperatura más alta llegó a 25 °C (77 °F) o más</translation>
    </message>
    <message>
        <source>Last spring frost</source>
        <translation>Última helada de primavera</translation>
    </message>
    <message>
        <source>Last frost day from January to June (years only; double-click to show the day)</source>
        <translation>Último día de helada de enero a junio (solo años; doble clic para ver el día)</translation>
    </message>
    <message>
        <source>First autumn frost</source>
        <translation>Primera helada de otoño</translation>
    </message>
    <message>
        <source>First frost day from July to December (years only; double-click to show the day)</source>
        <translation>Primer día de helada de julio a diciembre (solo años; doble clic para ver el día)</translation>
    </message>
    <message>
        <source>Departure</source>
        <translation>Anomalía</translation>
    </message>
    <message>
        <source>Mean day temperature minus its normal: the mean day temperature of that calendar month (of all days for a year) over the whole journal</source>
        <translation>Temperatura media del día menos su normal: la temperatura media del día de ese mes (de todos los días para un año) en todo el diario</translation>
    </message>
    <message>
        <source>Days of the type &quot;%1&quot;</source>
        <translation>Días de tipo «%1»</translation>
    </message>
    <message>
        <source>Longest run</source>
        <translation>Racha más larga</translation>
    </message>
    <message>
        <source>Weather type of the longest run of consecutive days of one type (the first on ties)</source>
        <translation>Tipo de tiempo de la racha más larga de días seguidos de un mismo tipo (la primera si hay empate)</translation>
    </message>
    <message>
        <source>Run days</source>
        <translation>Días de racha</translation>
    </message>
    <message>
        <source>Length of the longest run in days</source>
        <translation>Duración de la racha más larga en días</translation>
    </message>
    <message>
        <source>Run from</source>
        <translation>Racha desde</translation>
    </message>
    <message>
        <source>First day of the longest run (double-click to show the day)</source>
        <translation>Primer día de la racha más larga (doble clic para ver el día)</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source> The database engine reports: </source>
        <translation> El motor de base de datos informa: </translation>
    </message>
    <message>
        <source>Could not read file &apos;%1&apos;: %2.</source>
        <translation>No se pudo leer el archivo «%1»: %2.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is empty: it is not an SQLite database.</source>
        <translation>El archivo «%1» está vacío: no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is a Microsoft Access (Jet) database, not an SQLite database. Export its data to a text file and import it into a new Cumulet journal.</source>
        <translation>El archivo «%1» es una base de datos de Microsoft Access (Jet), no una base de datos SQLite. Exporte sus datos a un archivo de texto e impórtelo en un diario nuevo de Cumulet.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; is not an SQLite database.</source>
        <translation>El archivo «%1» no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;.</source>
        <translation>No se encontró el archivo «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a file.</source>
        <translation>«%1» no es un archivo.</translation>
    </message>
    <message>
        <source>Could not open &apos;%1&apos;: %2</source>
        <translation>No se pudo abrir «%1»: %2</translation>
    </message>
    <message>
        <source>settings file</source>
        <translation>archivo de configuración</translation>
    </message>
    <message>
        <source>journal</source>
        <translation>diario</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or changed.%3</source>
        <translation>No se pudo leer ni modificar el %1 «%2».%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the folder &apos;%1&apos; is read-only.</source>
        <translation>No se puede guardar el cambio: la carpeta «%1» es de solo lectura.</translation>
    </message>
    <message>
        <source>The change cannot be saved: &apos;%1&apos; is read-only.</source>
        <translation>No se puede guardar el cambio: «%1» es de solo lectura.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is damaged: Cumulet cannot read or change it. Restore it from a backup copy.%3</source>
        <translation>El %1 «%2» está dañado: Cumulet no puede leerlo ni modificarlo. Restáurelo desde una copia de seguridad.%3</translation>
    </message>
    <message>
        <source>The change cannot be saved: the disk of &apos;%1&apos; is full.</source>
        <translation>No se puede guardar el cambio: el disco de «%1» está lleno.</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; is busy: another program is writing to it. Try again.</source>
        <translation>El %1 «%2» está ocupado: otro programa está escribiendo en él. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>There is not enough memory to work on the %1 &apos;%2&apos;.%3</source>
        <translation>No hay memoria suficiente para trabajar con el %1 «%2».%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be read or written: the disk or the file system failed.%3</source>
        <translation>No se pudo leer ni escribir el %1 «%2»: falló el disco o el sistema de archivos.%3</translation>
    </message>
    <message>
        <source>The %1 &apos;%2&apos; could not be opened.%3</source>
        <translation>No se pudo abrir el %1 «%2».%3</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>a quoted field is not closed</source>
        <translation>un campo entre comillas no está cerrado</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>hay texto tras unas comillas de cierre</translation>
    </message>
    <message>
        <source>a quote inside an unquoted field</source>
        <translation>unas comillas dentro de un campo sin comillas</translation>
    </message>
</context>
<context>
    <name>CsvExport</name>
    <message>
        <source>Export CSV: the %1 days listed</source>
        <translation>Exportar CSV: los %1 días de la lista</translation>
    </message>
    <message>
        <source>Export CSV: the whole journal</source>
        <translation>Exportar CSV: todo el diario</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>DatabaseImage</name>
    <message>
        <source>No memory for a copy of the journal.</source>
        <translation>No hay memoria suficiente para una copia del diario.</translation>
    </message>
    <message>
        <source>out of memory.</source>
        <translation>no hay memoria suficiente.</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>sin respuesta</translation>
    </message>
</context>
<context>
    <name>DatabaseShape</name>
    <message>
        <source>The journal&apos;s schema cannot be made in memory.</source>
        <translation>No se puede crear en memoria el esquema del diario.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; without row ids.</source>
        <translation>%1 tiene la tabla «%2» sin identificadores de fila.</translation>
    </message>
    <message>
        <source>%1 has the table &apos;%2&apos; with other columns than Cumulet&apos;s.</source>
        <translation>%1 tiene la tabla «%2» con otras columnas que las de Cumulet.</translation>
    </message>
    <message>
        <source>%1 is no SQLite database.</source>
        <translation>%1 no es una base de datos SQLite.</translation>
    </message>
    <message>
        <source>%1 has pages of %2 bytes, a size Cumulet never makes.</source>
        <translation>%1 tiene páginas de %2 bytes, un tamaño que Cumulet nunca crea.</translation>
    </message>
    <message>
        <source>%1 is in WAL mode.</source>
        <translation>%1 está en modo WAL.</translation>
    </message>
    <message>
        <source>%1 is not the %2 bytes the backup claims.</source>
        <translation>%1 no tiene los %2 bytes que indica la copia de seguridad.</translation>
    </message>
    <message>
        <source>%1 holds the %2 &apos;%3&apos;, which Cumulet never makes.</source>
        <translation>%1 contiene el objeto «%3» (%2), que Cumulet nunca crea.</translation>
    </message>
    <message>
        <source>%1 has the %2 &apos;%3&apos; made otherwise than Cumulet&apos;s.</source>
        <translation>%1 tiene el objeto «%3» (%2) creado de otra forma que el de Cumulet.</translation>
    </message>
    <message>
        <source>%1 lacks the %2 &apos;%3&apos;.</source>
        <translation>%1 no contiene el objeto «%3» (%2).</translation>
    </message>
</context>
<context>
    <name>DateOrder</name>
    <message>
        <source>the system&apos;s short date format (%1)</source>
        <translation>el formato de fecha corto del sistema (%1)</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>año/mes/día</translation>
    </message>
    <message>
        <source>%1 read as %2: %3</source>
        <translation>%1 leído como %2: %3</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <extracomment>The form of the example&apos;s date, as QLocale::toString reads it.</extracomment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
</context>
<context>
    <name>DayView</name>
    <message>
        <source>These are changeable values.</source>
        <translation>Estos valores se pueden cambiar.</translation>
    </message>
    <message>
        <source>Add data by selecting weather type.</source>
        <translation>Elija un tipo de tiempo para anotar datos.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>No weather type</source>
        <translation>Sin tipo de tiempo</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Picture of the weather: %1</source>
        <translation>Imagen del tiempo: %1</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Morning temperature</source>
        <translation>Temperatura de la mañana</translation>
    </message>
    <message>
        <source>Day temperature</source>
        <translation>Temperatura del día</translation>
    </message>
    <message>
        <source>Evening temperature</source>
        <translation>Temperatura de la noche</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Previous day</source>
        <translation>Día anterior</translation>
    </message>
    <message>
        <source>Next day</source>
        <translation>Día siguiente</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>¿Guardar los cambios del %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Do you really want to delete this day?</source>
        <translation>¿Seguro que quiere eliminar este día?</translation>
    </message>
    <message>
        <source>The day %1 could not be deleted. %2</source>
        <translation>No se pudo eliminar el día %1. %2</translation>
    </message>
</context>
<context>
    <name>ExchangeFit</name>
    <message>
        <source>the date %1 is %2 characters; the file keeps the first %3.</source>
        <translation>la fecha %1 tiene %2 caracteres; el archivo guarda los %3 primeros.</translation>
    </message>
    <message>
        <source>the weather type %1 is %2 characters; the file leaves it empty.</source>
        <translation>el tipo de tiempo %1 tiene %2 caracteres; el archivo lo deja vacío.</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>de la mañana</translation>
    </message>
    <message>
        <source>day</source>
        <translation>del día</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>de la noche</translation>
    </message>
    <message>
        <source>the %1 temperature %2 is %3 characters; the file keeps %4.</source>
        <translation>la temperatura %1 %2 tiene %3 caracteres; el archivo guarda %4.</translation>
    </message>
    <message>
        <source>the note is %1 characters; the file keeps the first %2.</source>
        <translation>la nota tiene %1 caracteres; el archivo guarda los %2 primeros.</translation>
    </message>
    <message>
        <source>line %1 (%2): %3</source>
        <translation>línea %1 (%2): %3</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
</context>
<context>
    <name>ExchangeLineReader</name>
    <message>
        <source>Cannot read &apos;%1&apos;: it is a pipe or a device, which an import cannot read twice as it needs to</source>
        <translation>No se puede leer «%1»: es una tubería o un dispositivo, que una importación no puede leer dos veces como necesita</translation>
    </message>
    <message>
        <source>Cannot read file %1</source>
        <translation>No se puede leer el archivo %1</translation>
    </message>
</context>
<context>
    <name>ExchangeMerge</name>
    <message>
        <source>&apos;%1&apos; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number for %2</source>
        <translation>«%1» no es un número para %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 líneas leídas: %2 días añadidos, %3 reemplazados, %4 omitidos.</translation>
    </message>
    <message>
        <source>The temperatures of &apos;%1&apos; are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
        <translation>Las temperaturas de «%1» están escritas con más de un separador decimal, así que ninguna lectura es segura; no se importó nada:</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Error while opening helpfile. Please make sure that a PDF viewer is installed.</source>
        <translation>Error al abrir el archivo de ayuda. Compruebe que hay un visor de PDF instalado.</translation>
    </message>
</context>
<context>
    <name>ImageExport</name>
    <message>
        <source>chart</source>
        <translation>gráfico</translation>
    </message>
    <message>
        <source>Save data as CSV...</source>
        <translation>Guardar datos como CSV…</translation>
    </message>
    <message>
        <source>Save data as CSV</source>
        <translation>Guardar datos como CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>the drawing cannot be made</source>
        <translation>no se puede crear el dibujo</translation>
    </message>
    <message>
        <source>the picture cannot be made</source>
        <translation>no se puede crear la imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>Dibujo SVG (*.svg)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as image...</source>
        <translation>Guardar como imagen…</translation>
    </message>
    <message>
        <source>Save as image</source>
        <translation>Guardar como imagen</translation>
    </message>
</context>
<context>
    <name>ImportLimits</name>
    <message>
        <source>the file</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>the file &apos;%1&apos;</source>
        <translation>el archivo «%1»</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal&apos;s file is; it is not read</source>
        <translation>La línea %1 de %2 supera los %3 bytes, como ninguna línea de un archivo del diario; no se lee</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than 10,000 years of days; it is not read</source>
        <translation>%1 tiene más de %2 líneas, más de 10.000 años de días; no se lee</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than 10,000 years of days take; it is not read</source>
        <translation>%1 supera los %2 bytes, más de lo que ocupan 10.000 años de días; no se lee</translation>
    </message>
</context>
<context>
    <name>ImportPanel</name>
    <message>
        <source>Use export data to create a textfile of your weather data.</source>
        <translation>Exportar escribe sus datos meteorológicos en un archivo de texto.</translation>
    </message>
    <message>
        <source>Use import data to restore your weather data from a textfile.</source>
        <translation>Importar recupera sus datos meteorológicos de un archivo de texto.</translation>
    </message>
    <message>
        <source> Import/Export data</source>
        <translation> Importar/exportar datos</translation>
    </message>
    <message>
        <source>Exchange file contents</source>
        <translation>Contenido del archivo de intercambio</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Choose the file</source>
        <translation>Elegir el archivo</translation>
    </message>
    <message>
        <source>Export writes no days: the list shows none, and the export writes only what it lists.</source>
        <translation>La exportación no escribe ningún día: la lista no muestra ninguno y solo se exporta lo que muestra.</translation>
    </message>
    <message>
        <source>Export writes the %1 listed from %2 to %3, not the whole journal.</source>
        <translation>La exportación escribe los %1 de la lista del %2 al %3, no todo el diario.</translation>
    </message>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>Do you really want to import weather data from a textfile?

</source>
        <translation>¿Seguro que quiere importar datos meteorológicos de un archivo de texto?

</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Reading weather data...</source>
        <translation>Leyendo datos meteorológicos…</translation>
    </message>
    <message>
        <source>Some values are longer than their columns in the file, which keeps them shortened:

</source>
        <translation>Algunos valores superan sus columnas en el archivo, que los guarda recortados:

</translation>
    </message>
    <message>
        <source>

Export all the same?</source>
        <translation>

¿Exportar de todos modos?</translation>
    </message>
    <message>
        <source>Exporting weather data...</source>
        <translation>Exportando datos meteorológicos…</translation>
    </message>
    <message>
        <source>. Nothing was imported.</source>
        <translation>. No se importó nada.</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Importing weather data...</source>
        <translation>Importando datos meteorológicos…</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> No se importó nada.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>«%1» no es un archivo de intercambio de Cumulet.</translation>
    </message>
    <message>
        <source>The dates of this file can be read in more than one way:

</source>
        <translation>Las fechas de este archivo se pueden leer de más de una manera:

</translation>
    </message>
    <message>
        <source>

How are its dates written?</source>
        <translation>

¿Cómo están escritas sus fechas?</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source> Dates read as </source>
        <translation> Fechas leídas como </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Error al escribir los datos.</translation>
    </message>
    <message>
        <source>1 line of the file was skipped; the others were imported.</source>
        <translation>Se omitió 1 línea del archivo; las demás se importaron.</translation>
    </message>
    <message>
        <source>%1 lines of the file were skipped; the others were imported.</source>
        <translation>Se omitieron %1 líneas del archivo; las demás se importaron.</translation>
    </message>
</context>
<context>
    <name>JournalCsv</name>
    <message>
        <source>The journal has no field &apos;%1&apos;</source>
        <translation>El diario no tiene el campo «%1»</translation>
    </message>
    <message>
        <source>the %1 temperature &quot;%2&quot; is not a number</source>
        <translation>la temperatura «%2» (%1) no es un número</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 líneas leídas: %2 días añadidos, %3 reemplazados, %4 omitidos.</translation>
    </message>
    <message>
        <source>Line 1: the header is not &quot;%1&quot;; nothing was read</source>
        <translation>Línea 1: la cabecera no es «%1»; no se leyó nada</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
    <message>
        <source>%1 fields instead of 7</source>
        <translation>%1 campos en lugar de 7</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date written YYYY-MM-DD</source>
        <translation>«%1» no es una fecha con el formato YYYY-MM-DD</translation>
    </message>
    <message>
        <source>the type &quot;%1&quot; is not a code from 0 to 12</source>
        <translation>el tipo «%1» no es un código del 0 al 12</translation>
    </message>
    <message>
        <source>morning</source>
        <translation>mañana</translation>
    </message>
    <message>
        <source>day</source>
        <translation>día</translation>
    </message>
    <message>
        <source>evening</source>
        <translation>noche</translation>
    </message>
</context>
<context>
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over &apos;%1&apos;: it is one of the journal&apos;s own files (its databases and backups). Choose another name.</source>
        <translation>No se puede sobrescribir «%1»: es uno de los archivos del diario (sus bases de datos y copias de seguridad). Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in &apos;%1&apos; cannot be locked for the restore: %2.</source>
        <translation>El diario de «%1» no se puede bloquear para la restauración: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet tiene este diario abierto; ciérrelo primero.</translation>
    </message>
</context>
<context>
    <name>JournalSwap</name>
    <message>
        <source>&apos;%1&apos; is read-only.</source>
        <translation>«%1» es de solo lectura.</translation>
    </message>
    <message>
        <source>the settings could not be copied aside.</source>
        <translation>no se pudo apartar una copia de la configuración.</translation>
    </message>
    <message>
        <source> The restore will be finished when Cumulet or cumulet-tool next starts on this journal.</source>
        <translation> La restauración se completará la próxima vez que Cumulet o cumulet-tool se inicien con este diario.</translation>
    </message>
    <message>
        <source>A restore of the journal in &apos;%1&apos; was interrupted and cannot be finished: </source>
        <translation>Una restauración del diario en «%1» se interrumpió y no se puede completar: </translation>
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
        <translation>Días</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>date</source>
        <translation>fecha</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>tipo de tiempo</translation>
    </message>
    <message>
        <source>morning temperature</source>
        <translation>temperatura de la mañana</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>temperatura del día</translation>
    </message>
    <message>
        <source>evening temperature</source>
        <translation>temperatura de la noche</translation>
    </message>
    <message>
        <source>Sort by %1</source>
        <translation>Ordenar por %1</translation>
    </message>
    <message>
        <source>Date range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Primer día del periodo</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Último día del periodo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>These are non changeable values.  Use SPACE-key to change sortorder quickly.</source>
        <translation>Estos valores no se pueden cambiar.  La tecla ESPACIO cambia rápido el orden.</translation>
    </message>
</context>
<context>
    <name>PreferencesPanel</name>
    <message>
        <source> Preferences</source>
        <translation> Preferencias</translation>
    </message>
    <message>
        <source>Temperature format:</source>
        <translation>Unidad de temperatura:</translation>
    </message>
    <message>
        <source>Centigrade (Celsius)</source>
        <translation>Grados Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Grados Fahrenheit</translation>
    </message>
    <message>
        <source>Temperature format</source>
        <translation>Unidad de temperatura</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportLayout</name>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weather Type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Temperatures</source>
        <translation>Temperaturas</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>Another program is using the journal in &apos;%1&apos;, so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
        <translation>Otro programa está usando el diario de «%1», así que Cumulet no puede abrirlo ahora. Elija Reintentar cuando ese programa termine, o Salir.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Statistics</name>
    <message>
        <source>Weather Statistics</source>
        <translation>Estadísticas del tiempo</translation>
    </message>
    <message>
        <source> Week </source>
        <translation> Semana </translation>
    </message>
    <message>
        <source>All years selected are included in each period (week/month view)</source>
        <translation>Todos los años elegidos cuentan en cada periodo (vista por semana/mes)</translation>
    </message>
    <message>
        <source>No data was found within this range.</source>
        <translation>No hay datos en este periodo.</translation>
    </message>
    <message>
        <source>Jan</source>
        <translation>ene</translation>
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
        <translation>abr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>may</translation>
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
        <translation>ago</translation>
    </message>
    <message>
        <source>Sept</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>oct</translation>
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
        <translation>Días</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About Cumulet...</source>
        <translation>Acerca de Cumulet…</translation>
    </message>
    <message>
        <source>A yellow sun with rays on a blue square</source>
        <translation>Un sol amarillo con rayos sobre un cuadrado azul</translation>
    </message>
    <message>
        <source>Homepage:</source>
        <translation>Página web:</translation>
    </message>
    <message>
        <source>Email:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TFindForm</name>
    <message>
        <source>1 day found</source>
        <translation>1 día encontrado</translation>
    </message>
    <message>
        <source>%1 days found</source>
        <translation>%1 días encontrados</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Words in the notes; &quot;a phrase&quot; in double quotes</source>
        <translation>Palabras de las notas; &quot;una frase&quot; entre comillas dobles</translation>
    </message>
    <message>
        <source>Weather types</source>
        <translation>Tipos de tiempo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>below</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>above</source>
        <translation>sobre</translation>
    </message>
    <message>
        <source>On any of the three temperatures</source>
        <translation>En cualquiera de las tres temperaturas</translation>
    </message>
    <message>
        <source>Temperature condition</source>
        <translation>Condición de temperatura</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Back to Find</source>
        <translation>Volver a la búsqueda</translation>
    </message>
    <message>
        <source>Days found</source>
        <translation>Días encontrados</translation>
    </message>
    <message>
        <source>Show Day</source>
        <translation>Ver día</translation>
    </message>
    <message>
        <source>On This Day</source>
        <translation>En este día</translation>
    </message>
    <message>
        <source>The selected day&apos;s date in every year</source>
        <translation>La fecha del día elegido en cada año</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date</source>
        <translation>«%1» no es una fecha válida</translation>
    </message>
    <message>
        <source>The first date is after the last</source>
        <translation>La primera fecha es posterior a la última</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Escriba una palabra o elija un filtro.</translation>
    </message>
    <message>
        <source>On this day: %1, in the leap years only, newest first.</source>
        <translation>En este día: %1, solo en años bisiestos, los más recientes primero.</translation>
    </message>
    <message>
        <source>On this day: %1, in every year of the journal, newest first.</source>
        <translation>En este día: %1, en cada año del diario, los más recientes primero.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noche</translation>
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
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir…</translation>
    </message>
    <message>
        <source>&amp;Import/Export...</source>
        <translation>Importar/&amp;exportar…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Export &amp;CSV...</source>
        <translation>Exportar &amp;CSV…</translation>
    </message>
    <message>
        <source>&amp;Restore from backup...</source>
        <translation>&amp;Restaurar copia de seguridad…</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Lista</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Previous Day</source>
        <translation>Día &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Next Day</source>
        <translation>Día &amp;siguiente</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>&amp;First</source>
        <translation>&amp;Primero</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Anterior</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>&amp;Last</source>
        <translation>Ú&amp;ltimo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Statistics...</source>
        <translation>&amp;Estadísticas…</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Preferencias…</translation>
    </message>
    <message>
        <source>S&amp;ummary...</source>
        <translation>&amp;Resumen…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Cumulet &amp;Help</source>
        <translation>A&amp;yuda de Cumulet</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de…</translation>
    </message>
    <message>
        <source>&amp;On This Day</source>
        <translation>&amp;En este día</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar…</translation>
    </message>
    <message>
        <source>Import &amp;table...</source>
        <translation>Importar &amp;tabla…</translation>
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
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select print range</source>
        <translation>Periodo a imprimir</translation>
    </message>
</context>
<context>
    <name>TRestoreForm</name>
    <message>
        <source>Restore from backup</source>
        <translation>Restaurar copia de seguridad</translation>
    </message>
    <message>
        <source>Backups of the journal, newest first:</source>
        <translation>Copias de seguridad del diario, la más reciente primero:</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Cuándo</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>There are no backups of the journal yet.</source>
        <translation>Todavía no hay copias de seguridad del diario.</translation>
    </message>
    <message>
        <source>Restore the backup of %1 (%2)?

The journal as it is now is backed up first, so this can be undone.</source>
        <translation>¿Restaurar la copia de seguridad del %1 (%2)?

Antes se guarda una copia del diario tal como está, así que se puede deshacer.</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TStatForm</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Select range:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>First day of the range</source>
        <translation>Primer día del periodo</translation>
    </message>
    <message>
        <source>Last day of the range</source>
        <translation>Último día del periodo</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Temperature chart</source>
        <translation>Gráfico de temperaturas</translation>
    </message>
    <message>
        <source>Line chart of the day temperature over the range</source>
        <translation>Gráfico de líneas de la temperatura del día en el periodo</translation>
    </message>
    <message>
        <source>Weather type chart</source>
        <translation>Gráfico de tipos de tiempo</translation>
    </message>
    <message>
        <source>Bar chart of the number of days of each weather type</source>
        <translation>Gráfico de barras del número de días de cada tipo de tiempo</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Wait...</source>
        <translation>Espere…</translation>
    </message>
    <message>
        <source>Days of each weather type</source>
        <translation>Días por tipo de tiempo</translation>
    </message>
    <message>
        <source>Temperatures per week</source>
        <translation>Temperaturas por semana</translation>
    </message>
    <message>
        <source>Temperatures per month</source>
        <translation>Temperaturas por mes</translation>
    </message>
    <message>
        <source>Temperatures per day</source>
        <translation>Temperaturas por día</translation>
    </message>
</context>
<context>
    <name>TSummaryForm</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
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
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy the table to the clipboard, tab-separated</source>
        <translation>Copiar la tabla al portapapeles, separada por tabuladores</translation>
    </message>
    <message>
        <source>Save as CSV...</source>
        <translation>Guardar como CSV…</translation>
    </message>
    <message>
        <source>Summary table</source>
        <translation>Tabla del resumen</translation>
    </message>
    <message>
        <source>Colour by weather type</source>
        <translation>Color por tipo de tiempo</translation>
    </message>
    <message>
        <source>Colour by day temperature</source>
        <translation>Color por temperatura del día</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Todos los años</translation>
    </message>
    <message>
        <source>Choose a year (or double-click one) to see it at a glance</source>
        <translation>Elija un año (o haga doble clic en uno) para verlo de un vistazo</translation>
    </message>
    <message>
        <source>Click a day to show it</source>
        <translation>Haga clic en un día para verlo</translation>
    </message>
    <message>
        <source>Save as CSV</source>
        <translation>Guardar como CSV</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Double-click to show this day</source>
        <translation>Doble clic para ver este día</translation>
    </message>
</context>
<context>
    <name>TableFile</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot read file &quot;%1&quot;. %2</source>
        <translation>No se puede leer el archivo «%1». %2</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
    </message>
    <message>
        <source>bar</source>
        <translation>barra vertical</translation>
    </message>
    <message>
        <source>comma</source>
        <translation>coma</translation>
    </message>
</context>
<context>
    <name>TableImport</name>
    <message>
        <source>No column is chosen for the date.</source>
        <translation>No se ha elegido ninguna columna para la fecha.</translation>
    </message>
    <message>
        <source>The dates of the table can be read in more than one order: %1. Choose the order of day, month and year.</source>
        <translation>Las fechas de la tabla se pueden leer en más de un orden: %1. Elija el orden de día, mes y año.</translation>
    </message>
    <message>
        <source>The numbers of the table use more than one decimal separator (%1). Choose the separator.</source>
        <translation>Los números de la tabla usan más de un separador decimal (%1). Elija el separador.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a temperature</source>
        <translation>«%1» no es una temperatura</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 líneas leídas: %2 días añadidos, %3 reemplazados, %4 omitidos.</translation>
    </message>
    <message>
        <source> %1 days kept as they were.</source>
        <translation> %1 días se mantuvieron como estaban.</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Línea %1: %2</translation>
    </message>
</context>
<context>
    <name>TableImportDialog</name>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>«%1» no contiene filas de una tabla.</translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation> No se importó nada.</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>Import table</source>
        <translation>Importar tabla</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4.</source>
        <translation>%1: %2 filas, %3, separador: %4.</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>&amp;Morning:</source>
        <translation>&amp;Mañana:</translation>
    </message>
    <message>
        <source>D&amp;ay:</source>
        <translation>&amp;Día:</translation>
    </message>
    <message>
        <source>&amp;Evening:</source>
        <translation>&amp;Noche:</translation>
    </message>
    <message>
        <source>&amp;Weather type:</source>
        <translation>&amp;Tipo de tiempo:</translation>
    </message>
    <message>
        <source>Columns into the note</source>
        <translation>Columnas que pasan a la nota</translation>
    </message>
    <message>
        <source>&amp;Note:</source>
        <translation>N&amp;ota:</translation>
    </message>
    <message>
        <source>How the table is written</source>
        <translation>Cómo está escrita la tabla</translation>
    </message>
    <message>
        <source>As the dates show</source>
        <translation>Según las fechas</translation>
    </message>
    <message>
        <source>As the numbers show</source>
        <translation>Según los números</translation>
    </message>
    <message>
        <source>Point (12.5)</source>
        <translation>Punto (12.5)</translation>
    </message>
    <message>
        <source>Comma (12,5)</source>
        <translation>Coma (12,5)</translation>
    </message>
    <message>
        <source>The journal&apos;s (%1)</source>
        <translation>La del diario (%1)</translation>
    </message>
    <message>
        <source>°C, converted to %1</source>
        <translation>°C, convertidos a %1</translation>
    </message>
    <message>
        <source>°F, converted to %1</source>
        <translation>°F, convertidos a %1</translation>
    </message>
    <message>
        <source>Replace them</source>
        <translation>Reemplazarlos</translation>
    </message>
    <message>
        <source>Keep them</source>
        <translation>Conservarlos</translation>
    </message>
    <message>
        <source>Fill only their empty fields</source>
        <translation>Rellenar solo sus campos vacíos</translation>
    </message>
    <message>
        <source>Da&amp;tes:</source>
        <translation>O&amp;rden de fechas:</translation>
    </message>
    <message>
        <source>De&amp;cimal separator:</source>
        <translation>Separador d&amp;ecimal:</translation>
    </message>
    <message>
        <source>&amp;Unit:</source>
        <translation>&amp;Unidad:</translation>
    </message>
    <message>
        <source>Days the journal &amp;has:</source>
        <translation>Días e&amp;xistentes:</translation>
    </message>
    <message>
        <source>Weather words and their types</source>
        <translation>Palabras del tiempo y sus tipos</translation>
    </message>
    <message>
        <source>Word</source>
        <translation>Palabra</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Weather type</source>
        <translation>Tipo de tiempo</translation>
    </message>
    <message>
        <source>Weather w&amp;ords:</source>
        <translation>&amp;Palabras del tiempo:</translation>
    </message>
    <message>
        <source>The first rows as they will be stored</source>
        <translation>Las primeras filas tal como se guardarán</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Weather</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Morning</source>
        <translation>Mañana</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Evening</source>
        <translation>Noche</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Skipped because</source>
        <translation>Omitida porque</translation>
    </message>
    <message>
        <source>&amp;Preview:</source>
        <translation>&amp;Vista previa:</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguna)</translation>
    </message>
    <message>
        <source>(no type)</source>
        <translation>(sin tipo)</translation>
    </message>
    <message>
        <source>Temperatures are converted to %1 and rounded to one decimal.</source>
        <translation>Las temperaturas se convierten a %1 y se redondean a un decimal.</translation>
    </message>
</context>
<context>
    <name>TableRead</name>
    <message>
        <source>The database &apos;%1&apos; has no table &apos;%2&apos;.</source>
        <translation>La base de datos «%1» no tiene la tabla «%2».</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; in &apos;%2&apos; has no field &apos;%3&apos;.</source>
        <translation>La tabla «%1» de «%2» no tiene el campo «%3».</translation>
    </message>
    <message>
        <source>The field &apos;%1&apos; of table &apos;%2&apos; in &apos;%3&apos; is of type &apos;%4&apos;, not %5.</source>
        <translation>El campo «%1» de la tabla «%2» de «%3» es de tipo «%4», no %5.</translation>
    </message>
</context>
<context>
    <name>WeatherTypeCaptions</name>
    <message>
        <source>Sunny</source>
        <translation>Soleado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Despejado</translation>
    </message>
    <message>
        <source>M Sunny</source>
        <translation>May. soleado</translation>
    </message>
    <message>
        <source>P Cloudy</source>
        <translation>Parc. nublado</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Chubascos</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Tormenta</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Ventoso</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Niebla densa</translation>
    </message>
</context>
<context>
    <name>WeatherTypes</name>
    <message>
        <source>Sunny</source>
        <translation>Soleado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Despejado</translation>
    </message>
    <message>
        <source>Mostly sunny</source>
        <translation>Mayormente soleado</translation>
    </message>
    <message>
        <source>Partly cloudy</source>
        <translation>Parcialmente nublado</translation>
    </message>
    <message>
        <source>Cloudy</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Showers</source>
        <translation>Chubascos</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Lluvia</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Nieve</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Tormenta</translation>
    </message>
    <message>
        <source>Windy</source>
        <translation>Ventoso</translation>
    </message>
    <message>
        <source>Fog</source>
        <translation>Niebla</translation>
    </message>
    <message>
        <source>Defense fog</source>
        <translation>Niebla densa</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>Error! Can not create file </source>
        <translation>¡Error! No se puede crear el archivo </translation>
    </message>
</context>
<context>
    <name>YearGlanceView</name>
    <message>
        <source>Year at a glance</source>
        <translation>El año de un vistazo</translation>
    </message>
    <message>
        <source>The days of %1 in twelve rows of months, coloured by %2. The arrow keys move from day to day, Enter shows the day.</source>
        <translation>Los días de %1 en doce filas de meses, coloreados por %2. Las flechas pasan de un día a otro, Intro muestra el día.</translation>
    </message>
    <message>
        <source>day temperature</source>
        <translation>temperatura del día</translation>
    </message>
    <message>
        <source>weather type</source>
        <translation>tipo de tiempo</translation>
    </message>
    <message>
        <source>Day temperature, %1</source>
        <translation>Temperatura del día, %1</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>Sin registro</translation>
    </message>
    <message>
        <source>Morning %1, day %2, evening %3</source>
        <translation>Mañana %1, día %2, noche %3</translation>
    </message>
    <message>
        <source>Year %1</source>
        <translation>Año %1</translation>
    </message>
</context>
<context>
    <name>cumulet</name>
    <message>
        <source>No journal in &apos;%1&apos; (%2 is missing). Start Cumulet from the applications menu, give the journal&apos;s folder with --journal, or create an empty journal here with cumulet-tool init.</source>
        <translation>No hay diario en «%1» (falta %2). Inicie Cumulet desde el menú de aplicaciones, indique la carpeta del diario con --journal o cree aquí un diario vacío con cumulet-tool init.</translation>
    </message>
    <message>
        <source>Cumulet keeps a personal weather journal.</source>
        <translation>Cumulet lleva un diario meteorológico personal.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Open the journal in &lt;folder&gt; (cu.mdb and setup.mdb) instead of the working folder.</source>
        <translation>Abrir el diario de &lt;folder&gt; (cu.mdb y setup.mdb) en lugar de la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>No se puede abrir la carpeta del diario «%1».</translation>
    </message>
</context>
<context>
    <name>cumulet-tool</name>
    <message>
        <source>Create an empty journal (cu.mdb and setup.mdb).</source>
        <translation>Crear un diario vacío (cu.mdb y setup.mdb).</translation>
    </message>
    <message>
        <source>Write the journal to an exchange file.</source>
        <translation>Escribir el diario en un archivo de intercambio.</translation>
    </message>
    <message>
        <source>Merge an exchange file into the journal.</source>
        <translation>Combinar un archivo de intercambio con el diario.</translation>
    </message>
    <message>
        <source>Print the statistics of a date range.</source>
        <translation>Mostrar las estadísticas de un periodo.</translation>
    </message>
    <message>
        <source>Save the report of a date range as PDF.</source>
        <translation>Guardar el informe de un periodo como PDF.</translation>
    </message>
    <message>
        <source>List the days whose notes, type or temperatures match.</source>
        <translation>Listar los días cuyas notas, tipo o temperaturas coinciden.</translation>
    </message>
    <message>
        <source>List a calendar day in every year of the journal.</source>
        <translation>Listar un día del calendario en cada año del diario.</translation>
    </message>
    <message>
        <source>Print the climate summary per year or per month.</source>
        <translation>Mostrar el resumen climático por año o por mes.</translation>
    </message>
    <message>
        <source>Back up the journal now and print the backup&apos;s path.</source>
        <translation>Hacer ahora una copia de seguridad del diario y mostrar su ruta.</translation>
    </message>
    <message>
        <source>List the backups, newest first.</source>
        <translation>Listar las copias de seguridad, la más reciente primero.</translation>
    </message>
    <message>
        <source>Restore a backup, after backing up the journal as it is.</source>
        <translation>Restaurar una copia de seguridad, tras guardar una copia del diario tal como está.</translation>
    </message>
    <message>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <source>&apos;cumulet-tool help COMMAND&apos; shows a command&apos;s options.</source>
        <translation>«cumulet-tool help ORDEN» muestra las opciones de una orden.</translation>
    </message>
    <message>
        <source>Works on the Cumulet journal in the working folder, without a window.</source>
        <translation>Trabaja con el diario de Cumulet de la carpeta de trabajo, sin ventana.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
    </message>
    <message>
        <source>Work on the journal in &lt;folder&gt; instead of the working folder. File names are still taken from the working folder.</source>
        <translation>Trabajar con el diario de &lt;folder&gt; en lugar de la carpeta de trabajo. Los nombres de archivo siguen siendo relativos a la carpeta de trabajo.</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>La orden que se ejecuta.</translation>
    </message>
    <message>
        <source>Cannot open the journal folder &apos;%1&apos;.</source>
        <translation>No se puede abrir la carpeta del diario «%1».</translation>
    </message>
    <message>
        <source>Show this command&apos;s help and exit.</source>
        <translation>Mostrar la ayuda de esta orden y salir.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
    <message>
        <source>The backup file is missing.</source>
        <translation>Falta el archivo de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Backs up the journal in the working folder into its &apos;backups&apos; folder and prints the backup&apos;s path.</source>
        <translation>Hace una copia de seguridad del diario de la carpeta de trabajo en su carpeta «backups» y muestra la ruta de la copia.</translation>
    </message>
    <message>
        <source>Lists the journal&apos;s backups, newest first, one per line: date and time, kind, days, last day and file name, separated by tabs. A tab, line break or backslash in the imported file&apos;s name is written as \t, \n or \\.</source>
        <translation>Lista las copias de seguridad del diario, de la más reciente a la más antigua, una por línea: fecha y hora, tipo, días, último día y nombre del archivo, separados por tabuladores. Un tabulador, un salto de línea o una barra invertida en el nombre del archivo importado se escribe \t, \n o \\.</translation>
    </message>
    <message>
        <source>The backup: a path, or a name in the &apos;backups&apos; folder.</source>
        <translation>La copia de seguridad: una ruta o un nombre de la carpeta «backups».</translation>
    </message>
    <message>
        <source>Replaces the journal and settings in the working folder with the backup FILE, after backing them up as they are now.</source>
        <translation>Sustituye el diario y la configuración de la carpeta de trabajo por la copia de seguridad FILE, tras hacer una copia de ellos tal como están.</translation>
    </message>
    <message>
        <source>The CSV file.</source>
        <translation>El archivo CSV.</translation>
    </message>
    <message>
        <source>Missing value after &apos;--csv&apos;.</source>
        <translation>Falta un valor tras «--csv».</translation>
    </message>
    <message>
        <source>Writes the whole journal as a CSV file.</source>
        <translation>Escribe todo el diario como archivo CSV.</translation>
    </message>
    <message>
        <source>Merges a CSV file into the journal. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Combina un archivo CSV con el diario. Una línea que no se puede leer se omite y se indica, y el estado es entonces 3.</translation>
    </message>
    <message>
        <source>Cannot open file %1 (or it is not UTF-8 text)</source>
        <translation>No se puede abrir el archivo %1 (o no es texto UTF-8)</translation>
    </message>
    <message>
        <source>The exchange file.</source>
        <translation>El archivo de intercambio.</translation>
    </message>
    <message>
        <source>Missing FILE.</source>
        <translation>Falta FILE.</translation>
    </message>
    <message>
        <source>Write the journal as a CSV file &lt;FILE&gt; instead.</source>
        <translation>Escribir en su lugar el diario como archivo CSV &lt;FILE&gt;.</translation>
    </message>
    <message>
        <source>Writes the journal as an exchange file. A value longer than its column is written as the column allows; each is told, and the status is then 3.</source>
        <translation>Escribe el diario como archivo de intercambio. Un valor más largo que su columna se escribe como la columna lo permite; cada uno se indica, y el estado es entonces 3.</translation>
    </message>
    <message>
        <source>The order of the file&apos;s dates: system, dmy, mdy or ymd.</source>
        <translation>El orden de las fechas del archivo: system, dmy, mdy o ymd.</translation>
    </message>
    <message>
        <source>Merge the CSV file &lt;FILE&gt; instead (no other option).</source>
        <translation>Combinar en su lugar el archivo CSV &lt;FILE&gt; (ninguna otra opción).</translation>
    </message>
    <message>
        <source>Merges an exchange file into the journal. The order of the file&apos;s dates is found from the dates themselves; --dates gives it. A line that cannot be read is skipped and named, and the status is then 3.</source>
        <translation>Combina un archivo de intercambio con el diario. El orden de las fechas del archivo se deduce de las propias fechas; --dates lo indica. Una línea que no se puede leer se omite y se indica, y el estado es entonces 3.</translation>
    </message>
    <message>
        <source>--dates must be system, dmy, mdy or ymd, not &apos;%1&apos;.</source>
        <translation>--dates debe ser system, dmy, mdy o ymd, no «%1».</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a Cumulet exchange file.</source>
        <translation>«%1» no es un archivo de intercambio de Cumulet.</translation>
    </message>
    <message>
        <source>The dates of &apos;%1&apos; read in several orders that give different days; nothing was imported:</source>
        <translation>Las fechas de «%1» se leen en varios órdenes que dan días distintos; no se importó nada:</translation>
    </message>
    <message>
        <source>Give %1.</source>
        <translation>Indique %1.</translation>
    </message>
    <message>
        <source> or </source>
        <translation> o </translation>
    </message>
    <message>
        <source>Error while writing data.</source>
        <translation>Error al escribir los datos.</translation>
    </message>
    <message>
        <source>Creates an empty journal (cu.mdb and setup.mdb, readable by their owner only) in the working folder; never overwrites one.</source>
        <translation>Crea un diario vacío (cu.mdb y setup.mdb, legibles solo por su propietario) en la carpeta de trabajo; nunca sobrescribe uno existente.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists: nothing was created.
</source>
        <translation>«%1» ya existe: no se creó nada.
</translation>
    </message>
    <message>
        <source>Saves the report of the journal in the working folder over a date range as a PDF file, as the print preview shows it.</source>
        <translation>Guarda el informe del diario de la carpeta de trabajo de un periodo como archivo PDF, tal como lo muestra la vista previa de impresión.</translation>
    </message>
    <message>
        <source>The first day.</source>
        <translation>El primer día.</translation>
    </message>
    <message>
        <source>The last day.</source>
        <translation>El último día.</translation>
    </message>
    <message>
        <source>The PDF file.</source>
        <translation>El archivo PDF.</translation>
    </message>
    <message>
        <source>&apos;--%1&apos; needs a date written YYYY-MM-DD.</source>
        <translation>«--%1» necesita una fecha con el formato YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>&apos;--pdf&apos; is missing.</source>
        <translation>Falta «--pdf».</translation>
    </message>
    <message>
        <source>--from is after --to.</source>
        <translation>--from es posterior a --to.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>No se puede escribir «%1»</translation>
    </message>
    <message>
        <source>Lists the days whose note holds every word (case and accents ignored; an argument with blanks, or words in double quotes, is a phrase), of the given types, with a temperature below or above T, within the dates.</source>
        <translation>Lista los días cuya nota contiene todas las palabras (sin distinguir mayúsculas ni acentos; un argumento con espacios, o palabras entre comillas dobles, es una frase), de los tipos dados, con una temperatura inferior o superior a T, dentro de las fechas.</translation>
    </message>
    <message>
        <source>Lists the same calendar day (today without --date) in every year of the journal, newest first; 29 February in the leap years only.</source>
        <translation>Lista el mismo día del calendario (hoy sin --date) en cada año del diario, del más reciente al más antiguo; el 29 de febrero solo en los años bisiestos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type (a name or a code from 1 to 12).</source>
        <translation>«%1» no es un tipo de tiempo (un nombre o un código del 1 al 12).</translation>
    </message>
    <message>
        <source>Give --below or --above, not both.</source>
        <translation>Indique --below o --above, no ambos.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value.</source>
        <translation>«%1» no es un valor de coma flotante válido.</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD, not &apos;%1&apos;.</source>
        <translation>Las fechas se escriben YYYY-MM-DD, no «%1».</translation>
    </message>
    <message>
        <source>Type a word or choose a filter.</source>
        <translation>Escriba una palabra o elija un filtro.</translation>
    </message>
    <message>
        <source>Prints the statistics of the journal in the working folder over a date range: one line per chart point (label, value, colour) on standard output, the status text on standard error.</source>
        <translation>Muestra las estadísticas del diario de la carpeta de trabajo de un periodo: una línea por punto del gráfico (etiqueta, valor, color) en la salida estándar y el texto de estado en la salida de error.</translation>
    </message>
    <message>
        <source>temp: the day temperature; type: the days of each weather type.</source>
        <translation>temp: la temperatura del día; type: los días de cada tipo de tiempo.</translation>
    </message>
    <message>
        <source>One chart point per day, week or month.</source>
        <translation>Un punto del gráfico por día, semana o mes.</translation>
    </message>
    <message>
        <source>The weather types counted (1 to 12); all when not given.</source>
        <translation>Los tipos de tiempo contados (1 a 12); todos si no se indican.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is given twice.</source>
        <translation>«%1» se indica dos veces.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is missing.</source>
        <translation>Falta «%1».</translation>
    </message>
    <message>
        <source>Dates are written YYYY-MM-DD.</source>
        <translation>Las fechas se escriben YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>The mode is temp or type, not &apos;%1&apos;.</source>
        <translation>El modo es temp o type, no «%1».</translation>
    </message>
    <message>
        <source>The period is day, week or month, not &apos;%1&apos;.</source>
        <translation>El periodo es day, week o month, no «%1».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a weather type from 1 to 12.</source>
        <translation>«%1» no es un tipo de tiempo del 1 al 12.</translation>
    </message>
    <message>
        <source>The climatological summary of the journal: one row per year, or with --year one row per month of that year and a total row. Without --csv the table as the Summary window shows it, tab-separated; with --csv RFC 4180 CSV with ISO dates and full precision.</source>
        <translation>El resumen climatológico del diario: una fila por año o, con --year, una fila por mes de ese año y una fila de total. Sin --csv, la tabla tal como la muestra la ventana Resumen, separada por tabuladores; con --csv, CSV según RFC 4180 con fechas ISO y precisión completa.</translation>
    </message>
    <message>
        <source>The year whose months are summarised.</source>
        <translation>El año cuyos meses se resumen.</translation>
    </message>
    <message>
        <source>Write CSV.</source>
        <translation>Escribir CSV.</translation>
    </message>
    <message>
        <source>The year is written YYYY, not &apos;%1&apos;.</source>
        <translation>El año se escribe YYYY, no «%1».</translation>
    </message>
    <message>
        <source>Merges a table from elsewhere (a spreadsheet&apos;s CSV or TSV, a weather station&apos;s daily file) into the journal, its columns mapped by the options. A column is a header name or a number from 1. Without a column option the mapping the tool would guess is printed, and nothing is imported (status 2).</source>
        <translation>Combina con el diario una tabla de otra procedencia (CSV o TSV de una hoja de cálculo, el archivo diario de una estación meteorológica), con sus columnas asignadas por las opciones. Una columna es un nombre de la cabecera o un número desde 1. Sin opción de columna se muestra la asignación que la herramienta supondría, y no se importa nada (estado 2).</translation>
    </message>
    <message>
        <source>The table.</source>
        <translation>La tabla.</translation>
    </message>
    <message>
        <source>The date column.</source>
        <translation>La columna de la fecha.</translation>
    </message>
    <message>
        <source>The morning temperature column.</source>
        <translation>La columna de la temperatura de la mañana.</translation>
    </message>
    <message>
        <source>The day temperature column.</source>
        <translation>La columna de la temperatura del día.</translation>
    </message>
    <message>
        <source>The evening temperature column.</source>
        <translation>La columna de la temperatura de la noche.</translation>
    </message>
    <message>
        <source>The weather column, its words mapped to types.</source>
        <translation>La columna del tiempo, con sus palabras asignadas a tipos.</translation>
    </message>
    <message>
        <source>A column for the note; may be given again, each then written as &quot;Label: value&quot;.</source>
        <translation>Una columna para la nota; se puede repetir, y cada una se escribe entonces como «Etiqueta: valor».</translation>
    </message>
    <message>
        <source>Weather words and their types (a name or a code 0-12), beside or instead of the guessed ones: &quot;drizzle=Showers,fair=1&quot;.</source>
        <translation>Palabras del tiempo y sus tipos (un nombre o un código 0-12), además de las supuestas o en su lugar: «drizzle=Showers,fair=1».</translation>
    </message>
    <message>
        <source>The order of the dates: dmy, mdy, ymd or system; found from the dates without it.</source>
        <translation>El orden de las fechas: dmy, mdy, ymd o system; sin ella, se deduce de las fechas.</translation>
    </message>
    <message>
        <source>The decimal separator, . or ,; found from the numbers without it.</source>
        <translation>El separador decimal, . o ,; sin ella, se deduce de los números.</translation>
    </message>
    <message>
        <source>The table&apos;s unit, C or F; its temperatures are converted to the journal&apos;s to one decimal. Without it, the journal&apos;s.</source>
        <translation>La unidad de la tabla, C o F; sus temperaturas se convierten a la del diario con un decimal. Sin ella, la del diario.</translation>
    </message>
    <message>
        <source>What becomes of days the journal has: replace (the default; fields the table does not map stay), keep, or fill only their empty fields.</source>
        <translation>Qué pasa con los días que ya tiene el diario: replace (por defecto; los campos que la tabla no asigna se mantienen), keep o fill (rellenar solo sus campos vacíos).</translation>
    </message>
    <message>
        <source>No table file given.</source>
        <translation>No se indicó ningún archivo de tabla.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds no rows of a table.</source>
        <translation>«%1» no contiene filas de una tabla.</translation>
    </message>
    <message>
        <source>%1: %2 rows, %3, separated by %4</source>
        <translation>%1: %2 filas, %3, separador: %4</translation>
    </message>
    <message>
        <source>Nothing was imported: give the columns to import, such as the ones above.</source>
        <translation>No se importó nada: indique las columnas que se importan, como las de arriba.</translation>
    </message>
    <message>
        <source>The table has no column &apos;%1&apos;.</source>
        <translation>La tabla no tiene la columna «%1».</translation>
    </message>
    <message>
        <source>Missing &apos;--date&apos;: the table&apos;s days are needed.</source>
        <translation>Falta «--date»: se necesitan los días de la tabla.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not dmy, mdy, ymd or system.</source>
        <translation>«%1» no es dmy, mdy, ymd ni system.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a decimal separator (. or ,).</source>
        <translation>«%1» no es un separador decimal (. o ,).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a unit (C or F).</source>
        <translation>«%1» no es una unidad (C o F).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not replace, keep or fill.</source>
        <translation>«%1» no es replace, keep ni fill.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not WORD=TYPE with a weather type&apos;s name or code.</source>
        <translation>«%1» no es WORD=TYPE con el nombre o el código de un tipo de tiempo.</translation>
    </message>
    <message>
        <source>%1 reads &apos;%2&apos; as %3</source>
        <translation>%1 lee «%2» como %3</translation>
    </message>
    <message>
        <source>The dates read in more than one order (%1); choose one with --dates.</source>
        <translation>Las fechas se leen en más de un orden (%1); elija uno con --dates.</translation>
    </message>
    <message>
        <source>The numbers use more than one decimal separator (%1); choose one with --decimal.</source>
        <translation>Los números usan más de un separador decimal (%1); elija uno con --decimal.</translation>
    </message>
    <message>
        <source>No weather type for &apos;%1&apos; (%2 days); give one with --types.</source>
        <translation>No hay tipo de tiempo para «%1» (%2 días); indique uno con --types.</translation>
    </message>
    <message>
        <source>Merge a table from elsewhere (CSV or TSV) into the journal, its columns mapped.</source>
        <translation>Combinar con el diario una tabla de otra procedencia (CSV o TSV), con sus columnas asignadas.</translation>
    </message>
    <message>
        <source>The %1 command cannot start: &apos;%2&apos;: %3.</source>
        <translation>El comando %1 no puede iniciarse: «%2»: %3.</translation>
    </message>
    <message>
        <source>Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Pruebe «cumulet-tool --help».</translation>
    </message>
    <message>
        <source>No command given. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>No se indicó ningún comando. Pruebe «cumulet-tool --help».</translation>
    </message>
    <message>
        <source>Unknown command &apos;%1&apos;. Try &apos;cumulet-tool --help&apos;.</source>
        <translation>Comando desconocido «%1». Pruebe «cumulet-tool --help».</translation>
    </message>
</context>
</TS>
