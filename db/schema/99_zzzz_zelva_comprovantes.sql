-- The receipts and the other printouts of a note read its items by the
-- note.
CREATE INDEX ZELVA_NFE.IX_ITEM_NOTA_NOTA_FISCAL ON ZELVA_NFE.ITEM_NOTA (ID_NOTA_FISCAL, NUMERO_ITEM);
