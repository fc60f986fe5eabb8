-- The financial distribution of a purchase note, as its "Financeiro" page
-- keeps it: each row gives an amount to a commitment, a cost object and a
-- ledger account; ORIGEM 'M' marks the rows typed on the page.
ALTER TABLE ZELVA_MAT.NOTA_ENTRADA_CUSTO ADD CODIGO_CONTA_CONTABIL NUMBER(10);
ALTER TABLE ZELVA_MAT.NOTA_ENTRADA_CUSTO ADD ORIGEM VARCHAR2(1);
CREATE SEQUENCE ZELVA_MAT.SQ_NOTA_ENTRADA_CUSTO START WITH 10000 INCREMENT BY 1;
GRANT SELECT ON ZELVA_MAT.SQ_NOTA_ENTRADA_CUSTO TO ZELVA_USER;

-- A commitment may name its own ledger account; when it does not, its
-- accounts come by cost object from EMPENHO_CONTA.
ALTER TABLE ZELVA_GER.EMPENHO ADD CODIGO_CONTA_CONTABIL NUMBER(10);
