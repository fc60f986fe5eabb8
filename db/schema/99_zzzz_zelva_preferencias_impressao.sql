-- The print preference rows are written by the manager screen as well as
-- read: each row takes its own id from the sequence, and the screen saves
-- a changed row by that id.
ALTER TABLE ZELVA.USUARIO_PREFERENCIAS ADD ID_USUARIO_PREFERENCIAS NUMBER(10);
CREATE SEQUENCE ZELVA.SQ_USUARIO_PREFERENCIAS START WITH 1 INCREMENT BY 1;
GRANT SELECT ON ZELVA.SQ_USUARIO_PREFERENCIAS TO ZELVA_USER;
