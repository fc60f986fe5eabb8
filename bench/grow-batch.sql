-- Grows a payment batch of an embedded database to @itens items, keeping
-- only the items of the modalities listed in @modalidades ('01,03,41'): the
-- remaining title items are repeated, in their order, under new item numbers
-- after the highest one. Run on the SQLite file itself (bench/grow-demo-batch
-- and bench/payment_bench), with @lote, @itens and @modalidades bound.
DELETE FROM "ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"
 WHERE SEQUENCIAL_PAGAMENTO = @lote
   AND ID_TITULO_PAGAR_MODALIDADE NOT IN (
       SELECT M.ID_TITULO_PAGAR_MODALIDADE
         FROM "ZELVA_FIN.TITULO_PAGAR_MODALIDADE" M
        WHERE instr(',' || @modalidades || ',', ',' || M.MODALIDADE_PAGAMENTO || ',') > 0);
DELETE FROM "ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA"
 WHERE SEQUENCIAL_PAGAMENTO = @lote
   AND instr(',' || @modalidades || ',', ',' || MODALIDADE_PAGAMENTO || ',') = 0;
WITH RECURSIVE
  modelo(k, titulo, modalidade) AS (
    SELECT row_number() OVER (ORDER BY SEQUENCIAL_ITEM_PAGAMENTO) - 1, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE
      FROM "ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"
     WHERE SEQUENCIAL_PAGAMENTO = @lote),
  existentes(quantos) AS (
    SELECT (SELECT count(*) FROM modelo)
           + (SELECT count(*) FROM "ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA" WHERE SEQUENCIAL_PAGAMENTO = @lote)),
  n(i) AS (
    SELECT quantos FROM existentes
    UNION ALL
    SELECT i + 1 FROM n WHERE i + 1 < @itens)
INSERT INTO "ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"
       (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
SELECT (SELECT max(SEQUENCIAL_ITEM_PAGAMENTO) FROM "ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO") + 1 + n.i, @lote,
       modelo.titulo, modelo.modalidade
  FROM n JOIN modelo ON modelo.k = n.i % (SELECT count(*) FROM modelo)
 WHERE n.i < @itens;
