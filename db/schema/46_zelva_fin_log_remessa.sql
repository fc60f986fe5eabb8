-- The document of the item a payment file refused (the title's number, a
-- transfer's document), so that the rejection names it: a transfer has no
-- title key to look it up by.
ALTER TABLE ZELVA_FIN.LOG_REMESSA_PAGFOR ADD DOCUMENTO VARCHAR2(60);
