-- Schema ZELVA_GER, what the receivables read of it: the groups of the
-- commitments a receivable title is booked to, and the invoice settlements
-- that wait for approval.

-- A receivable title's commitment belongs to a group of TIPO 'R' (revenue)
-- or 'I' (non-operating); the other groups are expenses.
CREATE TABLE ZELVA_GER.GRUPO_EMPENHO (
    CODIGO_GRUPO_EMPENHO  NUMBER(6) NOT NULL PRIMARY KEY,
    DESCRICAO             VARCHAR2(100),
    TIPO                  VARCHAR2(1)
);
GRANT SELECT ON ZELVA_GER.GRUPO_EMPENHO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_GER.GRUPO_EMPENHO TO ZELVA_USER;

ALTER TABLE ZELVA_GER.EMPENHO ADD CODIGO_GRUPO_EMPENHO NUMBER(6);

-- A single-title settlement typed while the approval is on: it becomes a
-- ZELVA_FIN.RECEBIMENTO_FATURA row once approved (SITUACAO 'P' pending).
CREATE TABLE ZELVA_GER.RECEBIMENTO_FATURA_WF (
    ID_RECEBIMENTO_FATURA_WF   NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_RECEBER  NUMBER(10) NOT NULL,
    CODIGO_TIPO_BAIXA          NUMBER(4),
    DATA                       DATE,
    VALOR_BRUTO                NUMBER(15,2),
    VALOR_LIQUIDO              NUMBER(15,2),
    ACRESCIMO1                 NUMBER(15,2),
    ACRESCIMO2                 NUMBER(15,2),
    DESCONTO1                  NUMBER(15,2),
    DESCONTO2                  NUMBER(15,2),
    VALOR_COTACAO              NUMBER(15,6),
    OBSERVACAO                 VARCHAR2(4000),
    SITUACAO                   VARCHAR2(1) DEFAULT 'P',
    USUARIO                    VARCHAR2(30),
    DATA_CRIACAO               DATE
);
GRANT SELECT ON ZELVA_GER.RECEBIMENTO_FATURA_WF TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_GER.RECEBIMENTO_FATURA_WF TO ZELVA_USER;
