<?xml version='1.0' encoding='utf-8'?>
<TS version="2.1" language="es_ES">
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
        <source>The journal 'cu.mdb' is %1. Restore the backup of %2 (%3 %4)?</source>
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
</context>
<context>
    <name>Backups</name>
    <message>
        <source>The backup '%1' cannot be restored: </source>
        <translation>La copia de seguridad «%1» no se puede restaurar: </translation>
    </message>
    <message>
        <source>Nothing was restored: the journal as it is now could not be backed up first. </source>
        <translation>No se restauró nada: antes no se pudo hacer una copia de seguridad del diario tal como está. </translation>
    </message>
    <message>
        <source>The damaged journal '%1' could not be kept aside as '%2'; nothing was restored.</source>
        <translation>El diario dañado «%1» no se pudo apartar como «%2»; no se restauró nada.</translation>
    </message>
    <message>
        <source>The copy of the journal is not sound: </source>
        <translation>La copia del diario no está íntegra: </translation>
    </message>
    <message>
        <source>The journal could not be backed up into '%1': </source>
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
        <source>The year, or the month of the chosen year; the last row is the year's total</source>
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
        <source>Days whose lowest temperature was below freezing (0 °C or 32 °F, by the journal's unit)</source>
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
        <source>Days of the type "%1"</source>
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
    <name>DateOrder</name>
    <message>
        <source>the system's short date format (%1)</source>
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
        <source>Cannot read '%1': it is a pipe or a device, which an import cannot read twice as it needs to</source>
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
        <source>'%1' is not a date</source>
        <translation>«%1» no es una fecha</translation>
    </message>
    <message>
        <source>'%1' is not a number for %2</source>
        <translation>«%1» no es un número para %2</translation>
    </message>
    <message>
        <source>Read %1 lines: %2 days added, %3 replaced, %4 skipped.</source>
        <translation>%1 líneas leídas: %2 días añadidos, %3 reemplazados, %4 omitidos.</translation>
    </message>
    <message>
        <source>The temperatures of '%1' are written with more than one decimal separator, so that no one way of reading them is sure; nothing was imported:</source>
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
        <source>the file '%1'</source>
        <translation>el archivo «%1»</translation>
    </message>
    <message>
        <source>Line %1 of %2 is longer than %3 bytes, which no line of a journal's file is; it is not read</source>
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
        <source>'%1' is not a Cumulet exchange file.</source>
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
    <name>JournalFiles</name>
    <message>
        <source>Cannot write over '%1': it is one of the journal's own files (its databases and backups). Choose another name.</source>
        <translation>No se puede sobrescribir «%1»: es uno de los archivos del diario (sus bases de datos y copias de seguridad). Elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>JournalLock</name>
    <message>
        <source>The journal in '%1' cannot be locked for the restore: %2.</source>
        <translation>El diario de «%1» no se puede bloquear para la restauración: %2.</translation>
    </message>
    <message>
        <source>Cumulet has this journal open; close it first.</source>
        <translation>Cumulet tiene este diario abierto; ciérrelo primero.</translation>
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
        <source>Another program is using the journal in '%1', so Cumulet cannot open it now. Choose Retry once that program is done with it, or Quit.</source>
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
        <source>Words in the notes; "a phrase" in double quotes</source>
        <translation>Palabras de las notas; "una frase" entre comillas dobles</translation>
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
        <source>The selected day's date in every year</source>
        <translation>La fecha del día elegido en cada año</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>«%1» no es un número válido</translation>
    </message>
    <message>
        <source>'%1' is not a valid date</source>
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
        <source>No journal in '%1' (%2 is missing). Start Cumulet from the applications menu, give the journal's folder with --journal, or create an empty journal here with cumulet-tool init.</source>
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
        <source>Unexpected argument '%1'.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Cannot open the journal folder '%1'.</source>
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
        <source>Back up the journal now and print the backup's path.</source>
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
        <source>'cumulet-tool help COMMAND' shows a command's options.</source>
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
        <source>Cannot open the journal folder '%1'.</source>
        <translation>No se puede abrir la carpeta del diario «%1».</translation>
    </message>
    <message>
        <source>Show this command's help and exit.</source>
        <translation>Mostrar la ayuda de esta orden y salir.</translation>
    </message>
    <message>
        <source>Unexpected argument '%1'.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>No se importó nada.</translation>
    </message>
</context>
</TS>