INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-06-01', 1, 10, 20, 15, 'Kept as it was');
