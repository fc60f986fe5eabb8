-- The financial distribution of purchase notes on their "Financeiro" page.
-- Note 505 of Embalagens Araucária (9.000,00) is distributed whole: its two
-- rows name their ledger accounts. Note 6004 (980,00) has 800,00 on two
-- rows, packaging for sales and fleet maintenance for administration, and
-- 180,00 still to distribute. zelva-host screenshot TF_NotasEntradaDetalhe
-- --registro 6004 opens the page with its totals; TF_NotasEntradaDetalheCusto
-- --registro 6101 its first row.
UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_CONTA_CONTABIL = 3106, ORIGEM = 'M' WHERE ID_NOTA_ENTRADA_CUSTO = 1;
UPDATE ZELVA_MAT.NOTA_ENTRADA_CUSTO SET CODIGO_CONTA_CONTABIL = 3105, ORIGEM = 'M' WHERE ID_NOTA_ENTRADA_CUSTO = 2;
INSERT INTO ZELVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,
                                          CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
    VALUES (6101, 6004, 'EMP-2026-031', 20, 3106, 500.00, 'M');
INSERT INTO ZELVA_MAT.NOTA_ENTRADA_CUSTO (ID_NOTA_ENTRADA_CUSTO, SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO,
                                          CODIGO_CONTA_CONTABIL, VALOR, ORIGEM)
    VALUES (6102, 6004, 'EMP-2026-014', 10, 3105, 300.00, 'M');
