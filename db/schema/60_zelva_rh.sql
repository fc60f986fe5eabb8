-- Schema ZELVA_RH: the settings of the social-security (GPS) payments.

-- CODIGO_PAGAMENTO is the GPS payment code the tax records carry.
CREATE TABLE ZELVA_RH.PARAMETRO_PAGAMENTO_INSS (
    CODIGO_PARAMETRO_PAG_INSS  NUMBER(6) NOT NULL PRIMARY KEY,
    DESCRICAO                  VARCHAR2(60) NOT NULL,
    CODIGO_PAGAMENTO           VARCHAR2(6),
    TIPO_CONTRIBUINTE          VARCHAR2(2),
    ID_CONTRIBUINTE            VARCHAR2(18)
);
