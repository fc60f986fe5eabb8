-- What "Documentos" reads of invoiced notes beside their titles.

-- How a loading list is distributed: "C" billed note by note.
ALTER TABLE ZELVA_VEN.ROMANEIO ADD DISTRIBUIR VARCHAR2(1);
