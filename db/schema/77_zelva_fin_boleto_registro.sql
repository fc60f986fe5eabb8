-- Schema ZELVA_FIN, the boletos that leave the program's own engine: those
-- registered and rendered by the boleto-registration service (PlugBoleto),
-- with the history of every call made to it, those of the accounts that
-- print through the outside boleto component (CobreBemX), and what the
-- standard duplicata reads of the notes, customers and companies.

-- A title included at the service keeps the service's id of its boleto
-- (null while it is not linked) and the kind of remittance of the account
-- it went through.
ALTER TABLE ZELVA_FIN.TITULO_RECEBER ADD ID_INTEGRACAO_PLUGBOLETO VARCHAR2(60);
ALTER TABLE ZELVA_FIN.TITULO_RECEBER ADD TIPO_REMESSA VARCHAR2(20);

-- The account's collection set-up: its kind of remittance, how the
-- service prints its boletos (TipoImpressao), whether its boletos print
-- through the outside component (UTILIZA_COBREBEMX 1), its assignor code
-- and digit, its boleto prefix and agency post, and its own boleto
-- observation (used when UTILIZA_OBSERVACAO_BOLETO is 1; its placeholders
-- take the long texts when GERAR_OBS_PADRAO_VARIAVEIS is 1).
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD TIPO_REMESSA VARCHAR2(20);
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD TIPO_IMPRESSAO_PLUGBOLETO NUMBER(2) DEFAULT 0;
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD UTILIZA_COBREBEMX NUMBER(1) DEFAULT 0;
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD CODIGO_CEDENTE VARCHAR2(20);
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD DIGITO_CEDENTE VARCHAR2(2);
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD PREFIXO_BOLETO VARCHAR2(10);
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD POSTO_AGENCIA VARCHAR2(10);
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD UTILIZA_OBSERVACAO_BOLETO NUMBER(1) DEFAULT 0;
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD OBSERVACAO_BOLETO VARCHAR2(500);
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD GERAR_OBS_PADRAO_VARIAVEIS NUMBER(1) DEFAULT 0;

-- The HTML of a bank's personalised receipt on the outside component's
-- boletos; without one the component prints its own layout.
ALTER TABLE ZELVA_FIN.BANCO ADD HTML_BOLETO_COBREBEMX CLOB;

-- The company's folder of the outside component's bar-code images and
-- banner.
ALTER TABLE ZELVA_FIN.PARAMETROS ADD CAMINHO_IMAGENS_COBREBEMX VARCHAR2(255);

-- DESCONTO_ABATIMENTO_BOLETO 1: a title's agreed abatement goes on its
-- boleto as a discount, unless its observation already speaks of it.
ALTER TABLE ZELVA_VEN.PARAMETROS ADD DESCONTO_ABATIMENTO_BOLETO NUMBER(1) DEFAULT 0;

-- The collection parameters of an account for a kind of charge: the
-- operation and assignor code some banks take from here, whether its
-- titles are registered through PlugBoleto (REMESSA_PLUGBOLETO 1; the kind
-- of charge is then the covenant at the service), and the due date of the
-- bank certificate kept at the service with the days before it that the
-- inclusion starts to warn.
CREATE TABLE ZELVA_FIN.PARAMETROS_COBRANCA (
    SEQUENCIAL_CONTA_CORRENTE      NUMBER(10) NOT NULL,
    ID_ESPECIE_COBRANCA            NUMBER(10) NOT NULL,
    CODIGO_OPERACAO                VARCHAR2(10),
    CODIGO_CEDENTE                 VARCHAR2(20),
    DIGITO_CEDENTE                 VARCHAR2(2),
    REMESSA_PLUGBOLETO             NUMBER(1) DEFAULT 0,
    CERTIFICADO_BOLETO_DIAS_AVISO  NUMBER(4) DEFAULT 0,
    CERTIFICADO_BOLETO_VENCIMENTO  DATE,
    CONSTRAINT PK_PARAMETROS_COBRANCA PRIMARY KEY (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA)
);
GRANT SELECT ON ZELVA_FIN.PARAMETROS_COBRANCA TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIN.PARAMETROS_COBRANCA TO ZELVA_USER;

-- A boleto kept with its title: the PDF and its file name, its value, and
-- where it was made (ORIGEM 'A' invoicing, 'M' by hand) with the reason
-- given for making it again.
ALTER TABLE ZELVA_FIN.TITULO_RECEBER_BOLETO ADD NOME_ARQUIVO VARCHAR2(255);
ALTER TABLE ZELVA_FIN.TITULO_RECEBER_BOLETO ADD BOLETO_IMPRESSO BLOB;
ALTER TABLE ZELVA_FIN.TITULO_RECEBER_BOLETO ADD ORIGEM VARCHAR2(1);
ALTER TABLE ZELVA_FIN.TITULO_RECEBER_BOLETO ADD JUSTIFICATIVA VARCHAR2(400);
ALTER TABLE ZELVA_FIN.TITULO_RECEBER_BOLETO ADD VALOR_BOLETO NUMBER(15,2);

-- Every call made to PlugBoleto for a title: what was sent (a JSON body or
-- the address queried), what came back, "Sucesso" or "Erro" and why.
-- Written by ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG alone, so the
-- screens only read it.
CREATE TABLE ZELVA_FIN.HISTORICO_PLUGBOLETO (
    ID_HISTORICO_PLUGBOLETO    NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_RECEBER  NUMBER(10),
    JSON                       CLOB,
    JSON_RETORNO               CLOB,
    RESULTADO                  VARCHAR2(20),
    MENSAGEM                   VARCHAR2(4000),
    USUARIO                    VARCHAR2(30),
    DATA                       DATE
);
CREATE INDEX ZELVA_FIN.IX_HISTORICO_PLUGBOLETO_TITULO ON ZELVA_FIN.HISTORICO_PLUGBOLETO (SEQUENCIAL_TITULO_RECEBER);
GRANT SELECT ON ZELVA_FIN.HISTORICO_PLUGBOLETO TO ZELVA_USER, ZELVA_CONSULTA;
CREATE SEQUENCE ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO START WITH 1 INCREMENT BY 1;

-- The company's e-mail of its finance department, the sender of its
-- boletos.
ALTER TABLE ZELVA_FIS.EMPRESA ADD EMAIL_FINANCEIRO VARCHAR2(200);

-- The boleto observation looks up, title by title, the note and the order
-- a title came from, by the title's key; the title list reads the note's key
-- from the index alone.
CREATE INDEX ZELVA_FIN.IX_RELACIONAMENTO_TIT_RECEBER ON ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER,
    SEQUENCIAL_NOTA_SAIDA);
