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

-- An employee, with the database user he works as and the entity that
-- holds his own addresses.
CREATE TABLE ZELVA_RH.FUNCIONARIO (
    ID_FUNCIONARIO        NUMBER(10) NOT NULL PRIMARY KEY,
    NOME                  VARCHAR2(100),
    USERNAME              VARCHAR2(30),
    ID_ENTIDADE           NUMBER(10),
    CTE_PERMITIR_FATURAR  NUMBER(1)
);
