-- The note header's energy and utility panel defaults its connection type
-- and tension group from the company's purchasing parameters.
ALTER TABLE ZELVA_MAT.PARAMETRO_MATERIAIS ADD CODIGO_TIPO_LIGACAO NUMBER(4);
ALTER TABLE ZELVA_MAT.PARAMETRO_MATERIAIS ADD CODIGO_GRUPO_TENSAO NUMBER(4);

-- A model of an electronic document takes its access key on the note.
ALTER TABLE ZELVA_FIS.MODELO_DOCUMENTO_EFD ADD ELETRONICO NUMBER(1) DEFAULT 0;

-- The differences between a note and the purchase orders it delivers, one
-- row each, written by the database's conference of the note; TIPO 'O'
-- marks the kind the screens show in red.
CREATE TABLE ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA (
    ID_NOTA_ENTRADA_DIVERGENCIA  NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_NOTA_ENTRADA      NUMBER(10) NOT NULL,
    TIPO                         VARCHAR2(1),
    DESCRICAO                    VARCHAR2(4000),
    VALOR_A                      VARCHAR2(60),
    VALOR_B                      VARCHAR2(60)
);
GRANT SELECT ON ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA TO ZELVA_USER;
