-- The address the company's invoicing mail goes out from: the sender of
-- the carrier e-mails of the loading lists.
ALTER TABLE ZELVA_FIS.EMPRESA ADD EMAIL_FATURAMENTO VARCHAR2(200);
