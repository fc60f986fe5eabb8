-- Whether the company may switch the document server to FS-DA contingency
-- (null allows it).
ALTER TABLE ZELVA_VEN.PARAMETROS ADD PERMITE_CONTIGENCIA_FSDA NUMBER(1);
