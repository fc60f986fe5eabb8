-- Schema ZELVA: the system's own tables (session hand-over, configuration,
-- error messages, user rights), and the roles every schema grants to.

-- ZELVA_USER is the application's role: what the screens' work needs. The
-- installation gives it its password once these scripts have run, and the
-- application puts it in force with SET ROLE. ZELVA_CONSULTA reads the
-- tables; ZELVA_SESSAO writes what every session writes for itself (the
-- hand-over rows, its preferences, the audit log). The rights and the
-- configuration are the owner's to change: every role only reads them.
CREATE ROLE ZELVA_USER;
CREATE ROLE ZELVA_CONSULTA;
CREATE ROLE ZELVA_SESSAO;

-- Rows the host writes before handing its session to the library; the
-- library reads those named '*BDE*...' in N_VALUE order and deletes them.
CREATE TABLE ZELVA.ZELVA_SESSION (
    NAME     VARCHAR2(100),
    N_VALUE  NUMBER,
    C_VALUE  VARCHAR2(4000)
);
-- The hand-over rows carry the session's password: no reader but the sessions.
GRANT SELECT, INSERT, DELETE ON ZELVA.ZELVA_SESSION TO ZELVA_USER, ZELVA_SESSAO;

-- The one configuration row of the installation.
CREATE TABLE ZELVA.CONFIG_ZELVA (
    ID_CONFIG            NUMBER(1) DEFAULT 1 NOT NULL PRIMARY KEY,
    DESCRICAO            VARCHAR2(100),
    VERSAO_BANCO         VARCHAR2(20),
    ATIVA_LOG_AUDITORIA  NUMBER(1),
    VALIDAR_CNPJ_CPF     NUMBER(1),
    MOEDA_NACIONAL       NUMBER(6),
    MASCARA_CNPJ         VARCHAR2(30),
    MASCARA_CPF          VARCHAR2(30)
);
GRANT SELECT ON ZELVA.CONFIG_ZELVA TO ZELVA_USER, ZELVA_CONSULTA;

CREATE TABLE ZELVA.PARAMETERS (
    NAME  VARCHAR2(100)
);
GRANT SELECT ON ZELVA.PARAMETERS TO ZELVA_USER, ZELVA_CONSULTA;

-- Texts shown to the user in place of a database error; CODIGO is the code
-- the error text carries ("ORA-00001") or the name of a constraint.
CREATE TABLE ZELVA.MENSAGEM_ERRO (
    CODIGO    VARCHAR2(200) NOT NULL PRIMARY KEY,
    MENSAGEM  VARCHAR2(4000)
);
GRANT SELECT ON ZELVA.MENSAGEM_ERRO TO ZELVA_USER, ZELVA_CONSULTA;

-- Rights withheld from a user: 1 means the user may not do it.
CREATE TABLE ZELVA.DIREITO_USUARIO (
    USUARIO    VARCHAR2(30) NOT NULL PRIMARY KEY,
    NO_INSERT  NUMBER(1) DEFAULT 0,
    NO_UPDATE  NUMBER(1) DEFAULT 0,
    NO_DELETE  NUMBER(1) DEFAULT 0
);
GRANT SELECT ON ZELVA.DIREITO_USUARIO TO ZELVA_USER, ZELVA_CONSULTA;

-- Per-user choices of a screen (its check boxes), one row per user and key;
-- PREFERENCIA holds an ini text.
CREATE TABLE ZELVA.PREFERENCIA_USUARIO (
    ID_PREFERENCIA_USUARIO  NUMBER NOT NULL PRIMARY KEY,
    USERNAME                VARCHAR2(30) NOT NULL,
    FORM                    VARCHAR2(200) NOT NULL,
    PREFERENCIA             BLOB,
    CONSTRAINT UK_PREFERENCIA_USUARIO UNIQUE (USERNAME, FORM)
);
GRANT SELECT ON ZELVA.PREFERENCIA_USUARIO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT SELECT, INSERT, UPDATE ON ZELVA.PREFERENCIA_USUARIO TO ZELVA_SESSAO;
GRANT INSERT, UPDATE, DELETE ON ZELVA.PREFERENCIA_USUARIO TO ZELVA_USER;

CREATE SEQUENCE ZELVA.SQ_PREFERENCIA_USUARIO START WITH 1 INCREMENT BY 1;

-- The audit log of the screens' changes.
CREATE TABLE ZELVA.LOG_ZELVA (
    USUARIO     VARCHAR2(30),
    DATA        DATE,
    FORM        VARCHAR2(200),
    ACTION      VARCHAR2(200),
    OBSERVACAO  VARCHAR2(4000)
);
GRANT SELECT ON ZELVA.LOG_ZELVA TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT ON ZELVA.LOG_ZELVA TO ZELVA_USER, ZELVA_SESSAO;
