INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-12-24', 1, 2, 3, 4, 'Kvar');
