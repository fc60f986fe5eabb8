-- Schema ZELVA_RH: the settings of the social-security (GPS) payments and the
-- employees who use the system.

-- CODIGO_PAGAMENTO is the GPS payment code the tax records carry.
CREATE TABLE ZELVA_RH.PARAMETRO_PAGAMENTO_INSS (
    CODIGO_PARAMETRO_PAG_INSS  NUMBER(6) NOT NULL PRIMARY KEY,
    DESCRICAO                  VARCHAR2(60) NOT NULL,
    CODIGO_PAGAMENTO           VARCHAR2(6),
    TIPO_CONTRIBUINTE          VARCHAR2(2),
    ID_CONTRIBUINTE            VARCHAR2(18)
);
GRANT SELECT ON ZELVA_RH.PARAMETRO_PAGAMENTO_INSS TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_RH.PARAMETRO_PAGAMENTO_INSS TO ZELVA_USER;

-- The employees who use the system, by their database user, with the
-- entity that holds their own addresses; the flags are the finer rights
-- the screens read from the user's own row, so the application reads them
-- and never writes them.
CREATE TABLE ZELVA_RH.FUNCIONARIO (
    CODIGO_FUNCIONARIO            NUMBER(10) NOT NULL PRIMARY KEY,
    NOME                          VARCHAR2(60) NOT NULL,
    USERNAME                      VARCHAR2(30),
    ID_ENTIDADE                   NUMBER(10),
    PERMITE_CLIENTE_DEV_ROMANEIO  NUMBER(1) DEFAULT 0,
    CTE_PERMITIR_FATURAR          NUMBER(1),
    ALTERAR_MOVIMENTO_BANCARIO    NUMBER(1) DEFAULT 0,
    PERMITE_ALTERAR_CONTA_BANCARIO NUMBER(1) DEFAULT 0,
    VISUALIZA_PERC_LIMITE_PEDIDO  NUMBER(1) DEFAULT 0,
    PERMITE_ALTERAR_DADOS_SEGURO  NUMBER(1) DEFAULT 0,
    UF_EMISSAO_RG                 VARCHAR2(2),
    DATA_EMISSAO_RG               DATE,
    SEXO                          VARCHAR2(1)
);
GRANT SELECT ON ZELVA_RH.FUNCIONARIO TO ZELVA_USER, ZELVA_CONSULTA;
