-- The demo's first item of note 6201 with the name of its ICMS code, and
-- the foreign tax's article and box that the IVA tab shows to a company
-- that works with IVA.
UPDATE ZELVA_MAT.ITEM_ENTRADA SET DESCRICAO_SITUACAO_TRIBUTARIA = 'Tributada integralmente', IVA_INCISO = 'a',
       IVA_CAIXA = '10'
 WHERE ID_ITEM_ENTRADA = 6201;
