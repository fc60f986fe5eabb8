-- Company 1's points of sale issue CF-e through a SAT when their state asks
-- for it: the SAT of Caixa 01 on the shop's network and the company's SAT
-- parameters. The coupons keep the time they were created, and Caixa 01
-- closed its cash the day before coupon 5001, which may still be
-- cancelled.
UPDATE ZELVA_PDV.PDV SET SAT_ENDERECO = 'sat-caixa01.loja.local', SAT_PORTA = 8091 WHERE SEQUENCIAL_PDV = 1;
UPDATE ZELVA_PDV.PARAMETROS
   SET SAT_DELIMITADOR = '|', SAT_CNPJ_SOFTWARE_HOUSE = '99.888.777/0001-60', SAT_VERSAO = '0.08', SAT_MODELO = '59',
       SAT_ASSINATURA = 'ASSINATURA-DEMO-DA-SOFTWARE-HOUSE'
 WHERE CODIGO_EMPRESA = 1;
UPDATE ZELVA_PDV.CUPOM SET CRIACAO_DATA = DATA_EMISSAO WHERE CRIACAO_DATA IS NULL;
INSERT INTO ZELVA_PDV.FECHAMENTO (ID_FECHAMENTO, SEQUENCIAL_PDV, DATA_FECHAMENTO, USUARIO)
VALUES (5101, 1, TO_DATE('15/12/2026 22:05:00', 'DD/MM/YYYY HH24:MI:SS'), 'DEMO');
