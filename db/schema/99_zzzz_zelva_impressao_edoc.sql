-- The address the company's invoicing mail goes out from: the sender of
-- the carrier e-mails of the loading lists.
ALTER TABLE ZELVA_FIS.EMPRESA ADD EMAIL_FATURAMENTO VARCHAR2(200);

-- The company's documents are printed from PDFs the server renders (1),
-- or on the server's printers (0).
ALTER TABLE ZELVA_VEN.PARAMETROS ADD IMPRIME_DOCUMENTO_PDF NUMBER(1) DEFAULT 0;

-- The XML of the notes addressed to the company, as the authority's
-- distribution gave them, under the access key and the name of the zip it
-- came in.
CREATE TABLE ZELVA_FIS.MDE_XMLNFE (
    ID_MDE_XMLNFE     NUMBER(10) NOT NULL PRIMARY KEY,
    CHAVE_ACESSO      VARCHAR2(44) NOT NULL,
    ARQUIVO_XML       CLOB,
    ARQUIVO_ZIP_NOME  VARCHAR2(200),
    DATA_INCLUSAO     DATE DEFAULT SYSDATE
);
GRANT SELECT ON ZELVA_FIS.MDE_XMLNFE TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIS.MDE_XMLNFE TO ZELVA_USER;
