-- The credit simulator and the credit-limit requests: the crops a credit may
-- be guaranteed by, with their prices, and what the customer's credit
-- situation reads besides the customer's own columns.

-- A crop taken as guarantee: its unit (a sack, an arroba), how much of the
-- unit a hectare yields and how many kilograms one unit weighs.
CREATE TABLE ZELVA_AGR.CULTURA (
    ID_CULTURA              NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_CULTURA          NUMBER(6) NOT NULL UNIQUE,
    DESCRICAO               VARCHAR2(60) NOT NULL,
    CODIGO_UNIDADE_MEDIDA   VARCHAR2(6),
    MEDIA_PRODUTIVIDADE_HA  NUMBER(15,4) DEFAULT 0,
    FATOR_CONVERSAO_KG      NUMBER(15,4) DEFAULT 0
);
GRANT SELECT ON ZELVA_AGR.CULTURA TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_AGR.CULTURA TO ZELVA_USER;

-- The price of one unit of a crop from a day on, until the next price.
CREATE TABLE ZELVA_AGR.CULTURA_PRECO (
    ID_CULTURA_PRECO  NUMBER(10) NOT NULL PRIMARY KEY,
    ID_CULTURA        NUMBER(10) NOT NULL REFERENCES ZELVA_AGR.CULTURA (ID_CULTURA),
    DATA              DATE NOT NULL,
    PRECO             NUMBER(15,4) NOT NULL,
    CONSTRAINT AGR_CULTURA_PRECO_DIA UNIQUE (ID_CULTURA, DATA)
);
GRANT SELECT ON ZELVA_AGR.CULTURA_PRECO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_AGR.CULTURA_PRECO TO ZELVA_USER;

-- The largest single order the customer may place; its head office's is
-- the network's.
ALTER TABLE ZELVA_FIN.CLIENTE ADD LIMITE_PEDIDO NUMBER(15,2);
-- The share of the credit limit an order of the category may go beyond it.
ALTER TABLE ZELVA_VEN.CATEGORIA_PEDIDO ADD TOLERANCIA NUMBER(7,4) DEFAULT 0;
