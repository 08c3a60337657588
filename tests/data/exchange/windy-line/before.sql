INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-12-24', 4, 12.5, 18, NULL, 'Windy');
