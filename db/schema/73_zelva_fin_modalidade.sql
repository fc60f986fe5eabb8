-- What the payment modalities keep besides their record.

-- The peripherals of a workstation of a company (ESTACAO, the workstation
-- name in upper case): the serial port the bar-code and cheque readers open,
-- as its settings dialog names them. PORTA_LEITOR as the station knows it
-- ("COM2", "ttyUSB0"); BITS_SEGUNDOS_LEITOR 2400 to 38400; BITS_DADOS_LEITOR
-- 5 to 8; BITS_PARADA_LEITOR 1, 1.5 or 2; PARIDADE_LEITOR "Nenhum", "Par",
-- "Ímpar", "Marca" or "Espaço"; CONTROLE_FLUXO_LEITOR "Nenhum", "Hardware"
-- or "Software". A workstation without a row has no reader.
CREATE TABLE ZELVA_PCP.PARAMETRO_BALANCA (
    CODIGO_EMPRESA         NUMBER(4) NOT NULL,
    ESTACAO                VARCHAR2(60) NOT NULL,
    PORTA_LEITOR           VARCHAR2(60),
    BITS_SEGUNDOS_LEITOR   NUMBER(6),
    BITS_DADOS_LEITOR      NUMBER(1),
    BITS_PARADA_LEITOR     NUMBER(2,1),
    PARIDADE_LEITOR        VARCHAR2(10),
    CONTROLE_FLUXO_LEITOR  VARCHAR2(10),
    CONSTRAINT PK_PARAMETRO_BALANCA PRIMARY KEY (CODIGO_EMPRESA, ESTACAO)
);
GRANT SELECT ON ZELVA_PCP.PARAMETRO_BALANCA TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_PCP.PARAMETRO_BALANCA TO ZELVA_USER;
