-- A fiscal classification whose goods are exempt of PIS/COFINS: the CFOP's
-- PIS/COFINS rules reach such a returned item only when its customer is a
-- final consumer.
ALTER TABLE ZELVA_FIS.CLASSIFICACAO_FISCAL ADD ISENCAO_PIS_COFINS NUMBER(1) DEFAULT 0;
