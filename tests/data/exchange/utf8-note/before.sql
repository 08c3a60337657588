INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-02-29', 8, -1, NULL, NULL, 'Снег и ☃, 雪 🌧 Väder');
