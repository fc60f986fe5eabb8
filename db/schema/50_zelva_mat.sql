-- Schema ZELVA_MAT: suppliers.

-- CNPJ_CPF is kept as typed, punctuation included; TIPO_PESSOA 'F' is a
-- person (CPF), anything else a company (CNPJ).
CREATE TABLE ZELVA_MAT.FORNECEDOR (
    CODIGO_FORNECEDOR  NUMBER(10) NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL       VARCHAR2(100) NOT NULL,
    NOME_FANTASIA      VARCHAR2(60),
    TIPO_PESSOA        VARCHAR2(1),
    CNPJ_CPF           VARCHAR2(18),
    INSCRICAO_ESTADUAL VARCHAR2(20),
    ENDERECO           VARCHAR2(100),
    NUMERO             VARCHAR2(10),
    BAIRRO             VARCHAR2(60),
    CIDADE             VARCHAR2(60),
    UF                 VARCHAR2(2),
    CEP                VARCHAR2(9),
    EMAIL              VARCHAR2(100),
    FONE               VARCHAR2(20),
    ATIVO              NUMBER(1) DEFAULT 1
);

CREATE SEQUENCE ZELVA_MAT.SEQ_FORNECEDOR START WITH 1 INCREMENT BY 1;
