-- Schema ZELVA_FIN, and what it reads of the other schemas: the payment
-- receipts of payable titles (settlement kinds, invoice settlements,
-- reversals, the payee's bank and address, the title with its charges and
-- discounts worked out) and the due dates of purchase notes.

-- A settlement kind that pays a title (PAGAR 1) and how: TIPO 'B' through a
-- bank movement, 'C' by a pre-dated cheque, 'D' in cash; the receipts list
-- only these. 'N' cancels.
ALTER TABLE ZELVA_FIN.TIPO_BAIXA ADD PAGAR NUMBER(1) DEFAULT 0;

-- The supplier's own bank account, printed on its receipts.
ALTER TABLE ZELVA_MAT.FORNECEDOR ADD CODIGO_BANCO NUMBER(4);
ALTER TABLE ZELVA_MAT.FORNECEDOR ADD CODIGO_AGENCIA VARCHAR2(10);
ALTER TABLE ZELVA_MAT.FORNECEDOR ADD DIGITO_AGENCIA VARCHAR2(2);
ALTER TABLE ZELVA_MAT.FORNECEDOR ADD CONTA_CORRENTE VARCHAR2(20);
ALTER TABLE ZELVA_MAT.FORNECEDOR ADD DIGITO_CONTA_CORRENTE VARCHAR2(2);

-- A customer paid through a payable title (a refund) signs its receipt with
-- its document and address.
ALTER TABLE ZELVA_FIN.CLIENTE ADD TIPO_PESSOA VARCHAR2(1) DEFAULT 'J';
ALTER TABLE ZELVA_FIN.CLIENTE ADD CNPJ_CPF VARCHAR2(18);
ALTER TABLE ZELVA_FIN.CLIENTE ADD ENDERECO VARCHAR2(100);
ALTER TABLE ZELVA_FIN.CLIENTE ADD NUMERO VARCHAR2(10);
ALTER TABLE ZELVA_FIN.CLIENTE ADD CIDADE VARCHAR2(60);
ALTER TABLE ZELVA_FIN.CLIENTE ADD FONE VARCHAR2(20);

-- A payable title with what it owes on the day it was settled (today while
-- it is open): the fine once past its first due date, the daily interest
-- for each day past it and the agreed interest; the discount up to its
-- date, the abatement and the daily discount for each day before the first
-- due date. VALOR_LIQUIDO is the value with those added and taken off, so a
-- receipt that prints the four figures adds up.
CREATE VIEW ZELVA_FIN.V_TITULO_PAGAR AS
SELECT D.*,
       D.MULTA_DEVIDA + D.MORA_DEVIDA + D.VALOR_JUROS ACRESCIMOS,
       D.DESCONTO_DEVIDO + D.ABATIMENTO + D.DESCONTO_DIARIO_DEVIDO DESCONTOS,
       D.VALOR + D.MULTA_DEVIDA + D.MORA_DEVIDA + D.VALOR_JUROS
         - D.DESCONTO_DEVIDO - D.ABATIMENTO - D.DESCONTO_DIARIO_DEVIDO VALOR_LIQUIDO
  FROM (SELECT R.*,
               CASE WHEN R.DATA_REFERENCIA > R.PRIMEIRO_VENCIMENTO THEN R.MULTA ELSE 0 END MULTA_DEVIDA,
               NVL(R.MORA_DIARIA * GREATEST(R.DATA_REFERENCIA - R.PRIMEIRO_VENCIMENTO, 0), 0) MORA_DEVIDA,
               CASE WHEN R.DATA_DESCONTO IS NOT NULL AND R.DATA_REFERENCIA <= TRUNC(R.DATA_DESCONTO)
                    THEN DECODE(R.TIPO_DESCONTO, 'P', ROUND(R.VALOR * R.DESCONTO / 100, 2), R.DESCONTO)
                    ELSE 0 END DESCONTO_DEVIDO,
               NVL(R.DESCONTO_DIARIO * GREATEST(R.PRIMEIRO_VENCIMENTO - R.DATA_REFERENCIA, 0), 0) DESCONTO_DIARIO_DEVIDO
          FROM (SELECT T.SEQUENCIAL_TITULO_PAGAR, T.CODIGO_EMPRESA, T.CODIGO_FORNECEDOR, T.CODIGO_CLIENTE,
                       T.SEQUENCIAL_ESPECIE_TITULO, T.NUMERO_TITULO, T.CODIGO_INDICE, T.ORIGEM, T.DATA_EMISSAO,
                       T.DATA_VENCIMENTO, T.DATA_VENCIMENTO_ORIGINAL, T.DATA_DESCONTO, T.DATA_BAIXA, T.OBSERVACAO,
                       NVL(T.VALOR_TITULO, 0) VALOR, NVL(T.MULTA, 0) MULTA, NVL(T.MORA_DIARIA, 0) MORA_DIARIA,
                       NVL(T.VALOR_JUROS, 0) VALOR_JUROS, NVL(T.DESCONTO, 0) DESCONTO, T.TIPO_DESCONTO,
                       NVL(T.DESCONTO_DIARIO, 0) DESCONTO_DIARIO, NVL(T.ABATIMENTO, 0) ABATIMENTO,
                       TRUNC(NVL(T.DATA_BAIXA, SYSDATE)) DATA_REFERENCIA,
                       TRUNC(NVL(T.DATA_VENCIMENTO_ORIGINAL, T.DATA_VENCIMENTO)) PRIMEIRO_VENCIMENTO
                  FROM ZELVA_FIN.TITULO_PAGAR T) R) D;
GRANT SELECT ON ZELVA_FIN.V_TITULO_PAGAR TO ZELVA_USER, ZELVA_CONSULTA;
