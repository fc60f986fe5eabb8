-- The points of sale of company 1 reach the document server with the ERP's
-- account and know its contingency reasons; coupon 5001 was rung up on the
-- morning of its sale, after the cash of Caixa 01 was closed the night
-- before, so it may be cancelled once authorised.
UPDATE ZELVA_PDV.PARAMETROS
   SET (EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR) =
       (SELECT EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, NVL(EDOC_DELIMITADOR, '|')
          FROM ZELVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1),
       EDOC_MOTIVOS_CONTINGENCIA = 'Falha de comunicação com a SEFAZ;SEFAZ fora do ar'
 WHERE CODIGO_EMPRESA = 1;
UPDATE ZELVA_PDV.CUPOM SET CRIACAO_DATA = TO_DATE('16/12/2026 11:02:00', 'DD/MM/YYYY HH24:MI:SS') WHERE ID_CUPOM = 5001;
INSERT INTO ZELVA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO, USUARIO)
VALUES (5001, 1, TO_DATE('15/12/2026 22:10:00', 'DD/MM/YYYY HH24:MI:SS'), 'DEMO');
