-- What the web hooks of the integration platform learn of: the product
-- account a shipped box was taken from when it left another product's
-- stock, and the EFD item type of the materials that count.

-- One movement of a product's stock account: "E" in, "S" out.
CREATE TABLE ZELVA_VEN.CONTA_CORRENTE_PRODUTO (
    SEQUENCIAL_CONTA_CORRENTE  NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_PRODUTO         NUMBER(10) NOT NULL,
    CODIGO_ALMOXARIFADO        NUMBER(6),
    TIPO_MOVIMENTO             VARCHAR2(1),
    QUANTIDADE                 NUMBER(15,4),
    PESO                       NUMBER(15,3),
    DATA_MOVIMENTO             DATE
);
GRANT SELECT ON ZELVA_VEN.CONTA_CORRENTE_PRODUTO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_VEN.CONTA_CORRENTE_PRODUTO TO ZELVA_USER;

ALTER TABLE ZELVA_VEN.ITEM_PEDIDO_LOTE ADD SEQ_CONTA_CORRENTE_ENTRADA NUMBER(10);
ALTER TABLE ZELVA_MAT.MATERIAL ADD TIPO_ITEM_EFD VARCHAR2(2);
