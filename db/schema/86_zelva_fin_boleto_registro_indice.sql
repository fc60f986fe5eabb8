-- The boleto observation looks up, title by title, the note and the order
-- a title came from: by the title's key, which this index serves. (The
-- table comes from the cheques' or the receivables' schema; this file runs
-- after both.)
CREATE INDEX ZELVA_FIN.IX_RELACIONAMENTO_TIT_RECEBER ON ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER);
