-- Schema ZELVA_RH: the settings of the social-security (GPS) payments.

-- CODIGO_PAGAMENTO is the GPS payment code the tax records carry.
CREATE TABLE ZELVA_RH.PARAMETRO_PAGAMENTO_INSS (
    CODIGO_PARAMETRO_PAG_INSS  NUMBER(6) NOT NULL PRIMARY KEY,
    DESCRICAO                  VARCHAR2(60) NOT NULL,
    CODIGO_PAGAMENTO           VARCHAR2(6),
    TIPO_CONTRIBUINTE          VARCHAR2(2),
    ID_CONTRIBUINTE            VARCHAR2(18)
);

-- The employees who use the system, by their database user; the flags are
-- the finer rights the screens read from the user's own row.
CREATE TABLE ZELVA_RH.FUNCIONARIO (
    CODIGO_FUNCIONARIO            NUMBER(10) NOT NULL PRIMARY KEY,
    NOME                          VARCHAR2(60) NOT NULL,
    USERNAME                      VARCHAR2(30),
    PERMITE_CLIENTE_DEV_ROMANEIO  NUMBER(1) DEFAULT 0
);
