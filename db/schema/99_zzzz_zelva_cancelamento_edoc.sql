-- What the cancellation of an invoiced loading list's notes reads: the
-- physical receptions of the goods that came back, and whether the company
-- asks for one (or makes it itself) when a sale is withdrawn.

-- A physical reception of returned goods: normal ('N') receptions of an
-- outgoing note, closed once DATA_ENCERRAMENTO is set.
CREATE TABLE ZELVA_VEN.RECEPCAO_PRODUTO (
    ID_RECEPCAO_PRODUTO    NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA         NUMBER(4) NOT NULL,
    TIPO_RECEPCAO          VARCHAR2(1) DEFAULT 'N',
    DATA_RECEPCAO          DATE,
    DATA_ENCERRAMENTO      DATE,
    SEQUENCIAL_NOTA_SAIDA  NUMBER(10)
);
CREATE INDEX ZELVA_VEN.IX_RECEPCAO_PRODUTO_NOTA ON ZELVA_VEN.RECEPCAO_PRODUTO (SEQUENCIAL_NOTA_SAIDA);
GRANT SELECT ON ZELVA_VEN.RECEPCAO_PRODUTO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_VEN.RECEPCAO_PRODUTO TO ZELVA_USER;

-- The items received belong to their reception.
ALTER TABLE ZELVA_VEN.ITEM_RECEPCAO_PRODUTO ADD ID_RECEPCAO_PRODUTO NUMBER(10);
CREATE INDEX ZELVA_VEN.IX_ITEM_RECEPCAO_RECEPCAO ON ZELVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_RECEPCAO_PRODUTO);

-- A withdrawn sale of reader-shipped goods needs a closed reception (1);
-- the company receives them itself (1), one reception per note.
ALTER TABLE ZELVA_VEN.PARAMETROS ADD EXIGE_RECEPCAO_CANCELAMENTO NUMBER(1) DEFAULT 0;
ALTER TABLE ZELVA_VEN.PARAMETROS ADD REALIZA_RECEPCAO_AUTO NUMBER(1) DEFAULT 0;
