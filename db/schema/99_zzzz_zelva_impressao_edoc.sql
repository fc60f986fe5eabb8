-- The address the company's invoicing mail goes out from: the sender of
-- the carrier e-mails of the loading lists.
ALTER TABLE ZELVA_FIS.EMPRESA ADD EMAIL_FATURAMENTO VARCHAR2(200);

-- The company's documents are printed from PDFs the server renders (1),
-- or on the server's printers (0).
ALTER TABLE ZELVA_VEN.PARAMETROS ADD IMPRIME_DOCUMENTO_PDF NUMBER(1) DEFAULT 0;
