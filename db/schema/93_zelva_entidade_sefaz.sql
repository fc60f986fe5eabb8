-- The taxpayer-registry look-up, the entity's activation rights and the
-- customers' pre-registration queue.

-- The registry's answers of the last day, by CNPJ and state, so that a
-- second look-up of the same taxpayer within a day asks nobody. DATA is
-- when the row was written.
CREATE TABLE ZELVA.CACHE_CADASTRO (
    CNPJ  VARCHAR2(18) NOT NULL,
    UF    VARCHAR2(2) NOT NULL,
    XML   VARCHAR2(4000),
    DATA  DATE NOT NULL
);
CREATE INDEX ZELVA.IX_CACHE_CADASTRO ON ZELVA.CACHE_CADASTRO (CNPJ, UF);
GRANT SELECT ON ZELVA.CACHE_CADASTRO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA.CACHE_CADASTRO TO ZELVA_USER;

-- How a company's fiscal documents go out: MENSAGEIRO 'M' through the
-- e-document server, 'N' through the fiscal component kit, which signs
-- with the certificate named here. Only 'M' exactly chooses the server:
-- 'm' or 'M ' (the column takes two characters) are the kit's.
ALTER TABLE ZELVA_NFE.PARAMETROS ADD MENSAGEIRO VARCHAR2(2) DEFAULT 'M';
ALTER TABLE ZELVA_NFE.PARAMETROS ADD CAMINHO_CERTIFICADO VARCHAR2(260);
ALTER TABLE ZELVA_NFE.PARAMETROS ADD SENHA_CERTIFICADO VARCHAR2(60);
-- The certificate's password opens its key for the signature.
BEGIN
  ZELVA.PKG_COLUNA_PROTEGIDA.PROTEGER('ZELVA_NFE.PARAMETROS', 'SENHA_CERTIFICADO', 'ZELVA_USER');
END;
/

-- Who may inactivate and who may re-activate an entity.
ALTER TABLE ZELVA_RH.FUNCIONARIO ADD PERMITE_BLOQUEAR_ENTIDADE NUMBER(1) DEFAULT 0;
ALTER TABLE ZELVA_RH.FUNCIONARIO ADD PERMITE_DESBLOQUEAR_ENTIDADE NUMBER(1) DEFAULT 0;

-- Customers pre-registered by other programs of the ERP, waiting in the
-- queue (SITUACAO 'P') until an entitled user turns them into an entity
-- with its customer ('E', ID_ENTIDADE filled) or cancels them with a
-- reason ('C').
CREATE TABLE ZELVA_VEN.ENTIDADE_PRE_CADASTRO (
    ID_ENTIDADE_PRE_CADASTRO  NUMBER(10) NOT NULL PRIMARY KEY,
    ID_ENTIDADE               NUMBER(10),
    RAZAO_SOCIAL              VARCHAR2(100) NOT NULL,
    FANTASIA                  VARCHAR2(60),
    ENDERECO                  VARCHAR2(100),
    ENDERECO_NUMERO           VARCHAR2(10),
    ENDERECO_COMPLEMENTO      VARCHAR2(60),
    ENDERECO_BAIRRO           VARCHAR2(60),
    CIDADE                    VARCHAR2(60),
    CEP                       VARCHAR2(9),
    UF                        VARCHAR2(2),
    ID_PAIS                   NUMBER(10),
    E_MAIL                    VARCHAR2(200),
    CAIXA_POSTAL              VARCHAR2(10),
    FONE                      VARCHAR2(20),
    FAX                       VARCHAR2(20),
    CELULAR                   VARCHAR2(20),
    CONTATO                   VARCHAR2(60),
    TIPO_ENTIDADE             VARCHAR2(1) DEFAULT 'J',
    CPF_CNPJ                  VARCHAR2(18),
    RG_INSCRICAO              VARCHAR2(20),
    INSCRICAO_MUNICIPAL       VARCHAR2(20),
    DATA_EFETIVACAO           DATE,
    DATA_CADASTRO             DATE,
    DATA_NASCIMENTO           DATE,
    DATA_CANCELAMENTO         DATE,
    SITUACAO                  VARCHAR2(1) DEFAULT 'P' NOT NULL
                              CONSTRAINT VEN_PRECAD_SITUACAO CHECK (SITUACAO IN ('P', 'E', 'C')),
    MOTIVO_CANCELAMENTO       VARCHAR2(2000),
    SUGESTAO_LIMITE_CREDITO   NUMBER(15,2),
    SEQUENCIAL_REGIAO_VENDA   NUMBER(10),
    SEQUENCIAL_TABELA_PRECO   NUMBER(10),
    USUARIO_CRIACAO           VARCHAR2(30),
    OBSERVACAO                VARCHAR2(2000),
    CODIGO_REPRESENTANTE      NUMBER(10),
    USUARIO_CRIACAO_EFETIVA   VARCHAR2(30)
);
CREATE INDEX ZELVA_VEN.IX_PRE_CADASTRO_SITUACAO ON ZELVA_VEN.ENTIDADE_PRE_CADASTRO (SITUACAO, USUARIO_CRIACAO);
GRANT SELECT ON ZELVA_VEN.ENTIDADE_PRE_CADASTRO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_VEN.ENTIDADE_PRE_CADASTRO TO ZELVA_USER;
CREATE SEQUENCE ZELVA_VEN.SQ_ENTIDADE_PRE_CADASTRO START WITH 1000 INCREMENT BY 1;

-- When an occurrence row was written, beside the day it tells of.
ALTER TABLE ZELVA_FIN.OCORRENCIA_CLIENTE ADD DATA_CRIACAO DATE;
