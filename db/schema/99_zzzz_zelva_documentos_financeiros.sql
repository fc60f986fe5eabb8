-- The trade-bill layout "Documentos" prints with: blank for none, "PADRAO"
-- or the name of a customer's own routine.
ALTER TABLE ZELVA.CONFIG_ZELVA ADD IMPRIME_DUPLICATA VARCHAR2(60);
