-- Schema ZELVA_VEN, what the boleto run reads of a sales order (made by
-- the dot-matrix printouts' schema): the order's number, which a bank may
-- print as the boleto's document number, and its sales agent.
ALTER TABLE ZELVA_VEN.PEDIDO ADD NUMERO_PEDIDO NUMBER(10);
ALTER TABLE ZELVA_VEN.PEDIDO ADD CODIGO_REPRESENTANTE NUMBER(10);
