-- The registry's names as its screens keep them, in upper case, so that the
-- entity search's default case finds what a clerk types.
UPDATE ZELVA_VEN.ENTIDADE SET NOME = UPPER(NOME), RAZAO_SOCIAL = UPPER(RAZAO_SOCIAL), NOME_FANTASIA = UPPER(NOME_FANTASIA);
