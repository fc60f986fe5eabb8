-- What "Documentos" prints beside the trade bills and boletos of invoiced
-- notes: the return voucher, the stubs still owed and the pallet voucher.

-- How a loading list is distributed: "C" billed note by note.
ALTER TABLE ZELVA_VEN.ROMANEIO ADD DISTRIBUIR VARCHAR2(1);

-- How the customer is settled for goods sent back: "C" a credit voucher,
-- spent once (VOUCHER_UTILIZADO 1).
ALTER TABLE ZELVA_VEN.BOLETIM_OCORRENCIA_DEV ADD OPCAO_DEVOLUCAO VARCHAR2(1);
ALTER TABLE ZELVA_VEN.BOLETIM_OCORRENCIA_DEV ADD VOUCHER_UTILIZADO NUMBER(1) DEFAULT 0;

-- The day the outgoing note's signed stub came back, and how many days a
-- company waits for it before it is owed (none: stubs are not followed).
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD DATA_RETORNO_CANHOTO DATE;
ALTER TABLE ZELVA_VEN.PARAMETROS ADD CANHOTO_PENDENTE_DIAS NUMBER(4);

-- The pallets a sales order leaves with, to come back with the carrier.
CREATE TABLE ZELVA_VEN.CONTROLE_PALLET (
    ID_CONTROLE_PALLET  NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_PEDIDO   NUMBER(10) NOT NULL,
    TIPO_PALLET         VARCHAR2(60),
    QUANTIDADE          NUMBER(10) DEFAULT 0
);
CREATE INDEX ZELVA_VEN.IX_CONTROLE_PALLET_PEDIDO ON ZELVA_VEN.CONTROLE_PALLET (SEQUENCIAL_PEDIDO);
GRANT SELECT ON ZELVA_VEN.CONTROLE_PALLET TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_VEN.CONTROLE_PALLET TO ZELVA_USER;
