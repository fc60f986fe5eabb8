-- The note header's energy and utility panel defaults its connection type
-- and tension group from the company's purchasing parameters.
ALTER TABLE ZELVA_MAT.PARAMETRO_MATERIAIS ADD CODIGO_TIPO_LIGACAO NUMBER(4);
ALTER TABLE ZELVA_MAT.PARAMETRO_MATERIAIS ADD CODIGO_GRUPO_TENSAO NUMBER(4);

-- A model of an electronic document takes its access key on the note.
ALTER TABLE ZELVA_FIS.MODELO_DOCUMENTO_EFD ADD ELETRONICO NUMBER(1) DEFAULT 0;
