-- The points of sale of company 1 reach the document server with the ERP's
-- account and know its contingency reasons.
UPDATE ZELVA_PDV.PARAMETROS
   SET (EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, EDOC_DELIMITADOR) =
       (SELECT EDOC_HOST, EDOC_PORTA, EDOC_GRUPO, EDOC_USUARIO, EDOC_SENHA, NVL(EDOC_DELIMITADOR, '|')
          FROM ZELVA_NFE.PARAMETROS WHERE CODIGO_EMPRESA = 1),
       EDOC_MOTIVOS_CONTINGENCIA = 'Falha de comunicação com a SEFAZ;SEFAZ fora do ar'
 WHERE CODIGO_EMPRESA = 1;
