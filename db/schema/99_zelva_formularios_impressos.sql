-- Pre-printed forms: the layouts of invoices printed on continuous forms,
-- and what the sanitary certificates and transit guides of an outgoing
-- note read of its items, products, company and settings.

-- One layout per pre-printed invoice form: its report template, found by
-- its description, in LAYOUT (empty until it is first designed).
CREATE TABLE ZELVA_FIS.LAYOUT_NOTA_FISCAL (
    ID_LAYOUT_NOTA_FISCAL  NUMBER(10) NOT NULL PRIMARY KEY,
    DESCRICAO              VARCHAR2(40),
    LAYOUT                 BLOB
);
GRANT SELECT ON ZELVA_FIS.LAYOUT_NOTA_FISCAL TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIS.LAYOUT_NOTA_FISCAL TO ZELVA_USER;
CREATE SEQUENCE ZELVA_FIS.SQ_LAYOUT_NOTA_FISCAL START WITH 1 INCREMENT BY 1;
GRANT SELECT ON ZELVA_FIS.SQ_LAYOUT_NOTA_FISCAL TO ZELVA_USER;

-- The items typed on a manual outgoing note (services, or goods shipped
-- under a stand-alone note). CODIGO_CLIENTE is the consignee of the item's
-- goods when it is not the note's own client: one note may carry the load
-- of several consignees.
CREATE TABLE ZELVA_MAT.ITEM_NOTA_SERVICO (
    SEQUENCIAL_ITEM_NOTA_SERVICO  NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_NOTA_SAIDA         NUMBER(10) NOT NULL,
    SEQUENCIAL_PRODUTO            NUMBER(10),
    DESCRICAO                     VARCHAR2(200),
    UNIDADE                       VARCHAR2(6),
    QUANTIDADE                    NUMBER(15,4),
    PESO                          NUMBER(15,3),
    CODIGO_CLIENTE                NUMBER(10)
);
GRANT SELECT ON ZELVA_MAT.ITEM_NOTA_SERVICO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_MAT.ITEM_NOTA_SERVICO TO ZELVA_USER;
CREATE INDEX ZELVA_MAT.IX_ITEM_NOTA_SERVICO_NOTA ON ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_NOTA_SAIDA);
CREATE SEQUENCE ZELVA_MAT.SQ_ITEM_NOTA_SERVICO START WITH 1 INCREMENT BY 1;
GRANT SELECT ON ZELVA_MAT.SQ_ITEM_NOTA_SERVICO TO ZELVA_USER;

-- The mark of the note's volumes.
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD MARCA VARCHAR2(60);

-- How a product is named and packed on a sanitary certificate, and whether
-- it is edible (1) or not (0).
ALTER TABLE ZELVA_VEN.PRODUTO ADD DESCRICAO_CERTIFICADO VARCHAR2(100);
ALTER TABLE ZELVA_VEN.PRODUTO ADD ESPECIE_VOLUME VARCHAR2(30);
ALTER TABLE ZELVA_VEN.PRODUTO ADD COMESTIVEL NUMBER(1) DEFAULT 0;

-- The plant's registration at the federal inspection service.
ALTER TABLE ZELVA_FIS.EMPRESA ADD SIF VARCHAR2(10);

-- The defaults of a company's certificates and guides: series, degrees and
-- copies; whether the user types the plant's inspection number (1), and
-- whether the forms print the issuing company's data (1).
ALTER TABLE ZELVA_VEN.PARAMETROS ADD SERIE_CERTIFICADO VARCHAR2(5);
ALTER TABLE ZELVA_VEN.PARAMETROS ADD GRAUS_CERTIFICADO NUMBER(4);
ALTER TABLE ZELVA_VEN.PARAMETROS ADD VIAS_CERTIFICADO NUMBER(2);
ALTER TABLE ZELVA_VEN.PARAMETROS ADD INFORMAR_NUMERO_SIF NUMBER(1) DEFAULT 0;
ALTER TABLE ZELVA_VEN.PARAMETROS ADD IMPRIME_DADOS_CERTIFICADO NUMBER(1) DEFAULT 0;

-- The print routines of the installation's transit guides and sanitary
-- certificates, by name; the name is also the key of the paper form.
ALTER TABLE ZELVA.CONFIG_ZELVA ADD IMPRIME_GUIA_TRANSITO VARCHAR2(100);
ALTER TABLE ZELVA.CONFIG_ZELVA ADD IMPRIME_CERTIFICADO_INSPECAO VARCHAR2(100);
