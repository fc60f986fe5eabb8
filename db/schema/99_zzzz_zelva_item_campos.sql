-- The tax field edits of a purchase-note item: the name of its IPI code as
-- the editor shows it, the foreign tax's article and box of the IVA tab,
-- and the formats of ICMS-ST retained without credit use.

ALTER TABLE ZELVA_MAT.ITEM_ENTRADA ADD DESCRICAO_SITUACAO_IPI VARCHAR2(200);
ALTER TABLE ZELVA_MAT.ITEM_ENTRADA ADD IVA_INCISO VARCHAR2(10);
ALTER TABLE ZELVA_MAT.ITEM_ENTRADA ADD IVA_CAIXA VARCHAR2(10);

-- 1: retained earlier by the substitute, only its value known; 2: worked
-- out on entry, with its own base and rate.
CREATE VIEW ZELVA_FIS.VW_FORMATO_ICMS_ST_RETIDO AS
SELECT 1 CODIGO, 'ICMS/ST Retido Anteriormente' DESCRICAO FROM DUAL
UNION ALL
SELECT 2 CODIGO, 'ICMS/ST Apurado no Momento da Entrada no Estabelecimento' DESCRICAO FROM DUAL;
GRANT SELECT ON ZELVA_FIS.VW_FORMATO_ICMS_ST_RETIDO TO ZELVA_USER, ZELVA_CONSULTA;
