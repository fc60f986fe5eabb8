-- The manifest's insurance as its TX2 names it: who insures the cargo
-- (RESPONSAVEL_SEGURO 1 or 4 the issuer, 2 or 5 the contractor), that
-- party's CNPJ and the insurer's.
ALTER TABLE ZELVA_FIS.MDFE_SEGURO ADD RESPONSAVEL_SEGURO NUMBER(1);
ALTER TABLE ZELVA_FIS.MDFE_SEGURO ADD CNPJ_RESPONSAVEL VARCHAR2(14);
ALTER TABLE ZELVA_FIS.SEGURADORA ADD CNPJ VARCHAR2(14);
