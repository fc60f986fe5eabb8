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

-- A stored secret the application sends on (the password or token of an
-- outside service, a certificate's password) is read by the application's
-- role alone, in the code that sends it: ZELVA.PKG_COLUNA_PROTEGIDA.PROTEGER
-- names the column and its reader, and every other session that may read
-- the table reads that column as NULL, while the rest of the row stays
-- open to ZELVA_CONSULTA. On Oracle the package's body gives each such
-- column a column-masking policy of Virtual Private Database
-- (DBMS_RLS.ADD_POLICY with sec_relevant_cols => the column and
-- sec_relevant_cols_opt => DBMS_RLS.ALL_ROWS, for which the owner needs
-- EXECUTE on DBMS_RLS granted by SYS) whose function answers '1 = 1' for
-- the owner and for a session with the reader role in force
-- (SYS_CONTEXT('SYS_SESSION_ROLES', 'ZELVA_USER') = 'TRUE'), '1 = 0' for
-- any other; the table's grants stay as they are.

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
    MOEDA_ESTRANGEIRA1   NUMBER(6),
    PLANO_CONTAS_UNIFICADO NUMBER(1) DEFAULT 0,
    MASCARA_CNPJ         VARCHAR2(30),
    MASCARA_CPF          VARCHAR2(30),
    -- 1: slaughter lot numbers are reserved to each cattle rancher by hand.
    LOTES_ABATE_MANUAL_RESERVADOS NUMBER(1) DEFAULT 0,
    -- The caption of a rural property's producer registration outside Brazil.
    NOMENCLATURA_INSC_PRODUTOR VARCHAR2(40),
    -- Subcontracted carriers: whether the type must suit the person type, and
    -- the payable account, company and title species of 'CF' and 'CI'.
    CTE_VALIDA_CAD_SUBCONTRATADO NUMBER(1) DEFAULT 0,
    CTE_CODIGO_EMPENHO_CF        VARCHAR2(30),
    CTE_EMPRESA_TITULO_CF        NUMBER(4),
    CTE_ESPECIE_TITULO_CF        NUMBER(10),
    CTE_CODIGO_EMPENHO_CIOT      VARCHAR2(30),
    CTE_EMPRESA_TITULO_CIOT      NUMBER(4),
    CTE_ESPECIE_TITULO_CIOT      NUMBER(10),
    CODIGO_RE_FUNCIONARIO VARCHAR2(1),
    CODIGO_FUNCAO_MOTORISTA VARCHAR2(10)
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

-- A session writes only its own user's rows of the audit log and of the
-- preferences; the owner, who installs and repairs, writes any.
CREATE TRIGGER ZELVA.TG_LOG_ZELVA_USUARIO BEFORE INSERT ON ZELVA.LOG_ZELVA FOR EACH ROW
BEGIN
  IF USER <> 'ZELVA' AND (:NEW.USUARIO IS NULL OR :NEW.USUARIO <> USER) THEN
    RAISE_APPLICATION_ERROR(-20901, 'Uma sessão só grava o registro de auditoria em nome do próprio usuário.');
  END IF;
END;
/
CREATE TRIGGER ZELVA.TG_PREFERENCIA_USUARIO_INS BEFORE INSERT ON ZELVA.PREFERENCIA_USUARIO FOR EACH ROW
BEGIN
  IF USER <> 'ZELVA' AND :NEW.USERNAME <> USER THEN
    RAISE_APPLICATION_ERROR(-20902, 'Uma sessão só grava as preferências do próprio usuário.');
  END IF;
END;
/
CREATE TRIGGER ZELVA.TG_PREFERENCIA_USUARIO_UPD BEFORE UPDATE ON ZELVA.PREFERENCIA_USUARIO FOR EACH ROW
BEGIN
  IF USER <> 'ZELVA' AND (:OLD.USERNAME <> USER OR :NEW.USERNAME <> USER) THEN
    RAISE_APPLICATION_ERROR(-20902, 'Uma sessão só grava as preferências do próprio usuário.');
  END IF;
END;
/
CREATE TRIGGER ZELVA.TG_PREFERENCIA_USUARIO_DEL BEFORE DELETE ON ZELVA.PREFERENCIA_USUARIO FOR EACH ROW
BEGIN
  IF USER <> 'ZELVA' AND :OLD.USERNAME <> USER THEN
    RAISE_APPLICATION_ERROR(-20902, 'Uma sessão só grava as preferências do próprio usuário.');
  END IF;
END;
/

-- Lists of keys that reach an IN clause: a caller fills one under a key of
-- its own (one row per value, in the column of its kind), names it in its
-- statement as a sub-select on that key, and empties it after. On Oracle
-- this is a session's temporary table.
CREATE TABLE ZELVA.CLAUSULA_IN (
    CHAVE     NUMBER(10) NOT NULL,
    NUMERO    NUMBER,
    DATA      DATE,
    CARACTER  VARCHAR2(4000)
);
-- Every session fills and empties its own lists.
GRANT SELECT, INSERT, DELETE ON ZELVA.CLAUSULA_IN TO ZELVA_USER, ZELVA_SESSAO;
GRANT SELECT ON ZELVA.CLAUSULA_IN TO ZELVA_CONSULTA;

-- The processes that send e-mail notifications (1 receivables, 2
-- purchasing, ...), with the sender proposed for them.
CREATE TABLE ZELVA.PROCESSO_NOTIFICACAO (
    ID_PROCESSO_NOTIFICACAO  NUMBER(10) NOT NULL PRIMARY KEY,
    DESCRICAO                VARCHAR2(100),
    REMETENTE_DEFAULT        VARCHAR2(200)
);
GRANT SELECT ON ZELVA.PROCESSO_NOTIFICACAO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA.PROCESSO_NOTIFICACAO TO ZELVA_USER;

-- Stored subjects and messages a notification may start from.
CREATE TABLE ZELVA.AUTO_TEXTO (
    ID_AUTO_TEXTO            NUMBER(10) NOT NULL PRIMARY KEY,
    ID_PROCESSO_NOTIFICACAO  NUMBER(10) NOT NULL REFERENCES ZELVA.PROCESSO_NOTIFICACAO (ID_PROCESSO_NOTIFICACAO),
    ASSUNTO                  VARCHAR2(200),
    MENSAGEM                 VARCHAR2(4000),
    NOME                     VARCHAR2(100)
);
GRANT SELECT ON ZELVA.AUTO_TEXTO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA.AUTO_TEXTO TO ZELVA_USER;

-- The queue of e-mails: the library writes a row per recipient with
-- ENVIADO = 0, its attachments beside it; a sender outside the library
-- sends them.
CREATE TABLE ZELVA.NOTIFICACAO (
    ID_NOTIFICACAO           NUMBER(10) NOT NULL PRIMARY KEY,
    ID_PROCESSO_NOTIFICACAO  NUMBER(10),
    DATA_CRIACAO             DATE,
    USUARIO_CRIACAO          VARCHAR2(30),
    TIPO                     VARCHAR2(1),
    REMETENTE                VARCHAR2(200),
    DESTINATARIO             VARCHAR2(4000),
    ASSUNTO                  VARCHAR2(400),
    MENSAGEM                 CLOB,
    ENVIADO                  NUMBER(1) DEFAULT 0,
    TABELA                   VARCHAR2(100),
    CHAVE                    VARCHAR2(100),
    CODIGO_EMPRESA           NUMBER(6),
    TENTATIVA                NUMBER(3) DEFAULT 0,
    NOTIFICACAO_EXPIRADA     NUMBER(1) DEFAULT 0,
    MSG_ERRO                 VARCHAR2(4000),
    DATA_ENVIO               DATE
);
-- The application queues, and puts a failed one back (its attempts and
-- expiry reset); the sender, the owner's, counts TENTATIVA and writes
-- MSG_ERRO and DATA_ENVIO.
GRANT SELECT ON ZELVA.NOTIFICACAO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT ON ZELVA.NOTIFICACAO TO ZELVA_USER;
GRANT UPDATE ON ZELVA.NOTIFICACAO TO ZELVA_USER;

CREATE SEQUENCE ZELVA.SQ_NOTIFICACAO START WITH 1 INCREMENT BY 1;

CREATE TABLE ZELVA.NOTIFICACAO_ANEXO (
    ID_NOTIFICACAO_ANEXO  NUMBER(10) NOT NULL PRIMARY KEY,
    ID_NOTIFICACAO        NUMBER(10) NOT NULL REFERENCES ZELVA.NOTIFICACAO (ID_NOTIFICACAO),
    ANEXO                 BLOB,
    NOME_ARQUIVO          VARCHAR2(260)
);
GRANT SELECT ON ZELVA.NOTIFICACAO_ANEXO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT ON ZELVA.NOTIFICACAO_ANEXO TO ZELVA_USER;

CREATE SEQUENCE ZELVA.SQ_NOTIFICACAO_ANEXO START WITH 1 INCREMENT BY 1;

-- The companies a user is limited to (ZELVA.PERMISSAO_EMPRESA): a user with
-- no row here sees every company.
CREATE TABLE ZELVA.EMPRESA_USUARIO (
    USUARIO         VARCHAR2(30) NOT NULL,
    CODIGO_EMPRESA  NUMBER(4) NOT NULL,
    CONSTRAINT PK_EMPRESA_USUARIO PRIMARY KEY (USUARIO, CODIGO_EMPRESA)
);
GRANT SELECT ON ZELVA.EMPRESA_USUARIO TO ZELVA_USER, ZELVA_CONSULTA;
