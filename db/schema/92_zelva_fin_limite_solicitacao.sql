-- Credit-limit requests: written pending by the entity and customer forms and by
-- the request list, evaluated and approved by credit analysis. One table for all
-- of them, with every column either side reads.
CREATE TABLE ZELVA_FIN.LIMITE_SOLICITACAO (
    ID_LIMITE_SOLICITACAO        NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_CLIENTE               NUMBER(10) NOT NULL,
    DATA                         DATE NOT NULL,
    USUARIO                      VARCHAR2(30) NOT NULL,
    VALOR_SOLICITADO             NUMBER(15,2),
    VALOR_ANTERIOR               NUMBER(15,2),
    VALOR_APROVADO               NUMBER(15,2),
    VALOR_RECOMENDADO            NUMBER(15,2),
    SITUACAO                     VARCHAR2(1) DEFAULT 'P' NOT NULL
                                 CONSTRAINT FIN_LIMSOL_SITUACAO CHECK (SITUACAO IN ('P', 'E', 'A', 'C')),
    DATA_SITUACAO                DATE,
    MOTIVO                       VARCHAR2(400),
    OBSERVACAO                   VARCHAR2(2000),
    SEQUENCIAL_SITUACAO_CLIENTE  NUMBER(10),
    SITUACAO_APROVADA            NUMBER(10),
    DATA_APROVACAO               DATE,
    USUARIO_APROVACAO            VARCHAR2(30),
    ORIGEM                       VARCHAR2(2)
);
GRANT SELECT ON ZELVA_FIN.LIMITE_SOLICITACAO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIN.LIMITE_SOLICITACAO TO ZELVA_USER;
CREATE SEQUENCE ZELVA_FIN.SQ_LIMITE_SOLICITACAO START WITH 1000 INCREMENT BY 1;
CREATE INDEX ZELVA_FIN.IX_LIMITE_SOLICITACAO_CLIENTE ON ZELVA_FIN.LIMITE_SOLICITACAO (CODIGO_CLIENTE);
