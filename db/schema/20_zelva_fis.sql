-- Schema ZELVA_FIS: companies.

CREATE TABLE ZELVA_FIS.EMPRESA (
    CODIGO_EMPRESA      NUMBER(4) NOT NULL PRIMARY KEY,
    RAZAO_SOCIAL        VARCHAR2(100) NOT NULL,
    NOME_FANTASIA       VARCHAR2(60),
    TIPO_PESSOA         VARCHAR2(1) DEFAULT 'J',
    CNPJ                VARCHAR2(18),
    INSCRICAO_ESTADUAL  VARCHAR2(20),
    ENDERECO            VARCHAR2(100),
    NUMERO              VARCHAR2(10),
    BAIRRO              VARCHAR2(60),
    CIDADE              VARCHAR2(60),
    UF                  VARCHAR2(2),
    CEP                 VARCHAR2(9),
    TELEFONE            VARCHAR2(20),
    RAMO_ATIVIDADE      VARCHAR2(60),
    LOGOTIPO            BLOB
);

-- Inconsistencies of the online accounting posting, written by
-- ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia for the error
-- dialog to list. USUARIO is the session that wrote them, so that clearing
-- one user's list leaves another's, still on screen, alone.
CREATE TABLE ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO (
    CODIGO_EMPRESA  NUMBER(4),
    DATA            DATE,
    CHAVE           VARCHAR2(100),
    ESPECIE         VARCHAR2(30),
    DOCUMENTO       VARCHAR2(60),
    DESCRICAO_ERRO  VARCHAR2(4000),
    USUARIO         VARCHAR2(30) NOT NULL
);
