-- Schema ZELVA_FIN: the texts of the banks' occurrence codes in payment
-- return files. The return readers keep the codes of each record (IR1 to IR5)
-- with the bank whose table they belong to (CODIGO_BANCO); the return screen
-- shows the text of each code from here.

CREATE TABLE ZELVA_FIN.OCORRENCIA_RETORNO (
    CODIGO_BANCO     NUMBER(4)     NOT NULL,
    DIGITO_BANCARIO  VARCHAR2(3)   NOT NULL,
    DESCRICAO        VARCHAR2(200),
    PRIMARY KEY (CODIGO_BANCO, DIGITO_BANCARIO)
);
GRANT SELECT ON ZELVA_FIN.OCORRENCIA_RETORNO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIN.OCORRENCIA_RETORNO TO ZELVA_USER;
