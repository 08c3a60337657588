INSERT INTO setup (Nyckel, Gradformat) VALUES (1, 1);
