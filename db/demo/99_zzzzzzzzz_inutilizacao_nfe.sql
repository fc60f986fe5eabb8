-- Number ranges company 1 voided: two of its NF-e series 1, one of its
-- service notes (series S1) and one range sent without protocol, which the
-- list of NF-e voidings leaves out.
-- zelva-host screenshot TF_Inutilizacao_eDoc x.png shows the NF-e list.
UPDATE ZELVA_VEN.PARAMETROS SET SERIE_NFSE = 'S1' WHERE CODIGO_EMPRESA = 1;
INSERT INTO ZELVA_MAT.INUTILIZACAO_NFE (ID_INUTILIZACAO_NFE, SERIE, NUMERO_INICIAL, NUMERO_FINAL, DATA_CRIACAO,
       USUARIO_CRIACAO, MOTIVO, CODIGO_EMPRESA, NUMERO_PROTOCOLO, INDICADOR_OPERACAO)
SELECT I.ID, I.SERIE, I.INICIAL, I.FINAL, TO_DATE(I.DATA, 'DD/MM/YYYY HH24:MI:SS'), 'DEMO', I.MOTIVO, 1, I.PROTOCOLO,
       I.OPERACAO
  FROM (SELECT 9801 ID, '1' SERIE, 4410 INICIAL, 4415 FINAL, '03/11/2026 10:12:00' DATA,
               'Falha no sistema de emissão pulou a numeração' MOTIVO, '135260004410001' PROTOCOLO, 1 OPERACAO FROM DUAL
        UNION ALL SELECT 9802, '1', 4702, 4702, '28/11/2026 16:40:00', 'Nota de entrada digitada em duplicidade',
               '135260004702002', 0 FROM DUAL
        UNION ALL SELECT 9803, 'S1', 290, 292, '10/12/2026 09:05:00', 'Numeração de RPS saltada na migração do sistema',
               '135260000290003', 1 FROM DUAL
        UNION ALL SELECT 9804, '1', 4800, 4801, '15/12/2026 11:00:00', 'Faixa enviada sem resposta da autoridade',
               NULL, 1 FROM DUAL) I;
