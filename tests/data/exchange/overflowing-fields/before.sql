INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-03-01', 12345, 1.5, -1.23456789012345e-6, 7, 'Shifted');
