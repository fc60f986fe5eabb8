-- A driver added to an authorised manifest by its event keeps the event's
-- number among the manifest's driver events: the authority refuses a
-- second event of one type under a number it already has. The drivers the
-- manifest was issued with have none.
ALTER TABLE ZELVA_FIS.MDFE_MOTORISTA ADD SEQUENCIA_EVENTO NUMBER(2);
