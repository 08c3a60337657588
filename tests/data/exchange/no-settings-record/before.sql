INSERT INTO CU (Datum, Typ, Temp1, Temp2, Temp3, Notering) VALUES ('2004-12-24', 6, -3.5, 0.25, 1e-7, 'Snöblandat regn');
