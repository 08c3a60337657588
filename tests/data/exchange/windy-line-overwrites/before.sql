INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-12-23', 1, 0, 1, 2, 'Before');
INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-12-24', 7, 1, 2, 3, 'Rain all day');
