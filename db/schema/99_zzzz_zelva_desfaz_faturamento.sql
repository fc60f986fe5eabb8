-- What the manager writes of a CT-e's situation: its authorisation's date
-- and protocol; a CT-e imported from a third party may have its invoicing
-- undone in any situation.
ALTER TABLE ZELVA_FIS.CTE ADD DATA_AUTORIZACAO DATE;
ALTER TABLE ZELVA_FIS.CTE ADD NUMERO_PROTOCOLO VARCHAR2(20);
ALTER TABLE ZELVA_FIS.CTE ADD CTE_IMPORTADO_TERCEIRO NUMBER(1) DEFAULT 0;
-- An outgoing note whose order was invoiced again on another note: its own
-- invoicing may be undone whatever its situation.
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD SEQUENCIAL_PEDIDO_FATURADO NUMBER(10);

GRANT EXECUTE ON ZELVA_VEN.PKG_NOTA_SAIDA TO ZELVA_USER;
