-- The service items' dialog looks a tax classification up by its code,
-- which is the NCM the classification is registered under.
ALTER TABLE ZELVA_FIS.CLASSIFICACAO_FISCAL ADD CODIGO_CLASSIFICACAO VARCHAR2(10) GENERATED ALWAYS AS (CODIGO_NCM) VIRTUAL;
