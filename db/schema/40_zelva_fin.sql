-- Schema ZELVA_FIN: banks, the company's accounts, payable titles with their
-- payment modalities, and the electronic payment batches sent to the banks.

-- The bank registry. LEIAUTE_PAGFOR names the layout of the bank's payment
-- files ("CNAB 240", "CNAB 400", "CNAB 500", ...); the version and density
-- are what the bank asks for in its CNAB 240 file header.
CREATE TABLE ZELVA_FIN.BANCO (
    CODIGO_BANCO                   NUMBER(4) NOT NULL PRIMARY KEY,
    NOME_BANCO                     VARCHAR2(60) NOT NULL,
    CODIGO_ISPB                    VARCHAR2(8),
    LEIAUTE_PAGFOR                 VARCHAR2(10),
    VERSAO_LEIAUTE_ARQUIVO_PAGFOR  VARCHAR2(3),
    DENSIDADE_GRAVACAO_PAGFOR      VARCHAR2(5)
);

CREATE TABLE ZELVA_FIN.AGENCIA (
    CODIGO_BANCO    NUMBER(4) NOT NULL,
    CODIGO_AGENCIA  VARCHAR2(10) NOT NULL,
    DIGITO_AGENCIA  VARCHAR2(2),
    NOME_AGENCIA    VARCHAR2(60),
    ENDERECO        VARCHAR2(100),
    CIDADE          VARCHAR2(60),
    UF              VARCHAR2(2),
    CONSTRAINT PK_AGENCIA PRIMARY KEY (CODIGO_BANCO, CODIGO_AGENCIA)
);

-- The company's own bank accounts. DIGITO_CONTA may carry two characters:
-- the account digit and the agency/account digit some banks use.
-- LEIAUTE_PAGFOR, when set, overrides the bank's layout for this account
-- (one bank may take CNAB 240 from one account and Pagfor from another).
CREATE TABLE ZELVA_FIN.CONTA_CORRENTE (
    SEQUENCIAL_CONTA_CORRENTE  NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA             NUMBER(4) NOT NULL,
    CODIGO_BANCO               NUMBER(4) NOT NULL,
    CODIGO_AGENCIA             VARCHAR2(10) NOT NULL,
    NUMERO_CONTA               VARCHAR2(20) NOT NULL,
    DIGITO_CONTA               VARCHAR2(2),
    NOME_CONTA                 VARCHAR2(60),
    CODIGO_CONVENIO_PAGFOR     VARCHAR2(20),
    LEIAUTE_PAGFOR             VARCHAR2(10),
    ATIVA                      NUMBER(1) DEFAULT 1
);

CREATE SEQUENCE ZELVA_FIN.SEQ_CONTA_CORRENTE START WITH 1 INCREMENT BY 1;

-- The kinds the settlement of a paid title is booked with.
CREATE TABLE ZELVA_FIN.HISTORICO_BANCARIO (
    CODIGO_HISTORICO_BANCARIO  NUMBER(6) NOT NULL PRIMARY KEY,
    DESCRICAO                  VARCHAR2(60) NOT NULL
);

CREATE TABLE ZELVA_FIN.ESPECIE_MOVIMENTO (
    CODIGO_ESPECIE_MOVIMENTO  NUMBER(4) NOT NULL PRIMARY KEY,
    DESCRICAO                 VARCHAR2(60) NOT NULL,
    TIPO_ESPECIE              VARCHAR2(1)
);

CREATE TABLE ZELVA_FIN.TIPO_BAIXA (
    CODIGO_TIPO_BAIXA  NUMBER(4) NOT NULL PRIMARY KEY,
    DESCRICAO          VARCHAR2(60) NOT NULL
);

-- The sending parameters of one account. DIRETORIO_ARQUIVO_REMESSA is joined
-- to the file name as it is, so it is stored with its closing separator.
-- SEQUENCIAL_PAGA_ELETRONICO counts the files sent; IDENTIFICACAO_EMPRESA is
-- the company's code at the bank.
CREATE TABLE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO (
    SEQUENCIAL_CONTA_CORRENTE   NUMBER(10) NOT NULL PRIMARY KEY,
    QUANTIDADE_APROVACAO        NUMBER(2) DEFAULT 1,
    CODIGO_TIPO_BAIXA           NUMBER(4),
    CODIGO_ESPECIE_MOVIMENTO    NUMBER(4),
    CODIGO_HISTORICO_BANCARIO   NUMBER(6),
    DIRETORIO_ARQUIVO_REMESSA   VARCHAR2(255),
    DIRETORIO_ARQUIVO_RETORNO   VARCHAR2(255),
    NUMERO_PAGAMENTO            NUMBER(10) DEFAULT 0,
    SEQUENCIAL_PAGA_ELETRONICO  NUMBER(10) DEFAULT 0,
    IDENTIFICACAO_EMPRESA       VARCHAR2(20),
    CONTA_COMPLEMENTAR          VARCHAR2(10)
);

-- Payable titles. The charges and discounts are the title's; how it is paid
-- (bank account, bar code, tax, PIX key) is in its modalities.
CREATE TABLE ZELVA_FIN.TITULO_PAGAR (
    SEQUENCIAL_TITULO_PAGAR   NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA            NUMBER(4) NOT NULL,
    CODIGO_FILIAL             NUMBER(4),
    CODIGO_FORNECEDOR         NUMBER(10) NOT NULL,
    NUMERO_TITULO             VARCHAR2(40) NOT NULL,
    TIPO_DOCUMENTO            VARCHAR2(2),
    DATA_EMISSAO              DATE,
    DATA_VENCIMENTO           DATE,
    DATA_VENCIMENTO_ORIGINAL  DATE,
    VALOR_TITULO              NUMBER(15,2),
    TIPO_DESCONTO             VARCHAR2(1) DEFAULT 'V',
    DESCONTO                  NUMBER(15,2) DEFAULT 0,
    DATA_DESCONTO             DATE,
    DESCONTO_DIARIO           NUMBER(15,2) DEFAULT 0,
    DESPESAS                  NUMBER(15,2) DEFAULT 0,
    ABATIMENTO                NUMBER(15,2) DEFAULT 0,
    MULTA                     NUMBER(15,2) DEFAULT 0,
    MORA_DIARIA               NUMBER(15,2) DEFAULT 0,
    TAXA_BOLETO               NUMBER(15,2) DEFAULT 0,
    VALOR_HONORARIO           NUMBER(15,2) DEFAULT 0,
    ORIGEM                    VARCHAR2(1),
    OBSERVACAO_PAGFOR         VARCHAR2(40),
    DATA_BAIXA                DATE,
    OBSERVACAO                VARCHAR2(4000)
);

CREATE SEQUENCE ZELVA_FIN.SEQ_TITULO_PAGAR START WITH 1 INCREMENT BY 1;

-- One way of paying (part of) a title. MODALIDADE_PAGAMENTO is the FEBRABAN
-- "forma de lançamento" ("01" credit in account, "03" DOC, "41" TED, "30"
-- and "31" boletos, "11" bills with bar code, "16"-"18" taxes, "45" and "47"
-- PIX); VALOR is what this modality pays. TIPO_CONTA is "CC" or "PP";
-- TIPO_CONTA_TITULO_PAGAR the CNAB account kind ("01", "02", "12"). INDICE
-- is the currency index of the bar code (9, real, is kept as 1).
-- CODIGO_RASTREAMENTO identifies a tracked bill (DDA); the return files
-- find the modality again by it.
CREATE TABLE ZELVA_FIN.TITULO_PAGAR_MODALIDADE (
    ID_TITULO_PAGAR_MODALIDADE     NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_TITULO_PAGAR        NUMBER(10) NOT NULL,
    MODALIDADE_PAGAMENTO           VARCHAR2(3),
    VALOR                          NUMBER(15,2) NOT NULL,
    CODIGO_BANCO                   NUMBER(4),
    CODIGO_AGENCIA                 VARCHAR2(10),
    DIGITO_AGENCIA                 VARCHAR2(2),
    CONTA_CORRENTE                 VARCHAR2(20),
    DIGITO_CONTA_CORRENTE          VARCHAR2(2),
    TIPO_CONTA                     VARCHAR2(2),
    TIPO_CONTA_TITULO_PAGAR        VARCHAR2(2),
    FINALIDADE_DOC                 NUMBER(5),
    COMP_TIPO_SERVICO              VARCHAR2(2),
    CODIGO_COMPENSACAO             VARCHAR2(3),
    INSTRUCAO                      VARCHAR2(100),
    NUMERO_TITULO_BANCO            VARCHAR2(20),
    CARTEIRA                       VARCHAR2(3),
    NOSSO_NUMERO                   VARCHAR2(20),
    CODIGO_BARRA                   VARCHAR2(44),
    LINHA_DIGITAVEL                VARCHAR2(60),
    DIGITO_CODIGO_BARRA            VARCHAR2(1),
    INDICE                         NUMBER(2),
    FATOR_VENCIMENTO               VARCHAR2(4),
    VALOR_DOCUMENTO                NUMBER(15,2) DEFAULT 0,
    CAMPO_LIVRE                    VARCHAR2(25),
    DATA_VENCIMENTO_BOLETO         DATE,
    VALOR_NOMINAL_TITULO           NUMBER(15,2),
    CODIGO_RASTREAMENTO            VARCHAR2(44),
    CODIGO_MOTIVO_ALEGACAO         VARCHAR2(4),
    RECONHECIMENTO_DIVIDA          VARCHAR2(2),
    MOEDA                          VARCHAR2(1),
    RAZAO_SOCIAL_FAVORECIDO        VARCHAR2(100),
    TIPO_PESSOA_FAVORECIDO         VARCHAR2(1),
    CNPJ_FAVORECIDO                VARCHAR2(18),
    RAZAO_SOCIAL_PAGADOR           VARCHAR2(100),
    TIPO_PESSOA_PAGADOR            VARCHAR2(1),
    CNPJ_CPF_PAGADOR               VARCHAR2(18),
    RAZAO_SOCIAL_SACADOR           VARCHAR2(100),
    TIPO_PESSOA_SACADOR            VARCHAR2(1),
    CNPJ_CPF_SACADOR               VARCHAR2(18),
    HORA_CONSULTA_SALDO            DATE,
    CODIGO_PARAMETRO_PAG_INSS      NUMBER(6),
    TIPO_CONTRIBUINTE              VARCHAR2(2),
    ID_CONTRIBUINTE                VARCHAR2(18),
    NOME_CONTRIBUINTE              VARCHAR2(100),
    CODIGO_RECEITA_TRIBUTO         VARCHAR2(6),
    NUMERO_REFERENCIA_TRIBUTO      VARCHAR2(20),
    CODIGO_DIVIDA_ATIVA            VARCHAR2(20),
    INSCRICAO_ESTADUAL_TRIBUTO     VARCHAR2(20),
    NUMERO_PARCELA_NOTIFICACAO     VARCHAR2(20),
    EXERCICIO                      VARCHAR2(6),
    RENAVAM                        VARCHAR2(11),
    NOVO_RENAVAM                   VARCHAR2(11),
    UNIDADE_FEDERATIVA             VARCHAR2(2),
    CODIGO_MUNICIPIO               VARCHAR2(7),
    PLACA                          VARCHAR2(8),
    VALOR_RECEITA_BRUTA_ACUMULADA  NUMBER(15,2),
    VALOR_OUTRAS_ENTIDADES         NUMBER(15,2) DEFAULT 0,
    PAGAMENTO_FGTS                 NUMBER(1) DEFAULT 0,
    ID_FGTS                        VARCHAR2(16),
    NUMERO_LACRE_CONECT_SOCIAL     VARCHAR2(9),
    DIGITO_LACRE_CONECT_SOCIAL     VARCHAR2(2),
    TIPO_CHAVE                     VARCHAR2(2),
    CHAVE_PIX                      VARCHAR2(100),
    PIX_QRCODE                     VARCHAR2(500),
    INDICATIVO_FORMA_PAGAMENTO     VARCHAR2(2)
);

CREATE SEQUENCE ZELVA_FIN.SEQ_TITULO_PAGAR_MODALIDADE START WITH 1 INCREMENT BY 1;

-- The payment descriptions the modality codes stand for.
CREATE TABLE ZELVA_FIN.MODALIDADE_PAGAMENTO (
    MODALIDADE_PAGAMENTO  VARCHAR2(3) NOT NULL PRIMARY KEY,
    DESCRICAO             VARCHAR2(60) NOT NULL
);

-- A batch of payments of one account for one payment date. SITUACAO 'A'
-- awaits sending, 'G' is being written by one run (which claimed it),
-- 'E' was sent; TIPO 'E' is an electronic batch. NOME_ARQUIVO
-- is the name of the last file written for it, without folder and extension.
CREATE TABLE ZELVA_FIN.PAGAMENTO_ELETRONICO (
    SEQUENCIAL_PAGAMENTO       NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA             NUMBER(4) NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE  NUMBER(10) NOT NULL,
    NUMERO_PAGAMENTO           NUMBER(10),
    DATA                       DATE,
    USUARIO                    VARCHAR2(30),
    DATA_PAGAMENTO             DATE NOT NULL,
    SITUACAO                   VARCHAR2(1) DEFAULT 'A' NOT NULL,
    TIPO                       VARCHAR2(1) DEFAULT 'E' NOT NULL,
    REMESSA_PIX                NUMBER(1) DEFAULT 0,
    NOME_ARQUIVO               VARCHAR2(100),
    OBSERVACAO                 VARCHAR2(4000)
);

CREATE SEQUENCE ZELVA_FIN.SEQ_PAGAMENTO_ELETRONICO START WITH 1 INCREMENT BY 1;

-- A payable title's modality in a batch. SEQUENCIAL_ITEM_PAGAMENTO travels in
-- the file and comes back in the bank's return, where RETORNO records what
-- the bank answered ('O' paid: such an item is never matched again).
CREATE TABLE ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (
    SEQUENCIAL_ITEM_PAGAMENTO   NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_PAGAMENTO        NUMBER(10) NOT NULL,
    SEQUENCIAL_TITULO_PAGAR     NUMBER(10) NOT NULL,
    ID_TITULO_PAGAR_MODALIDADE  NUMBER(10) NOT NULL,
    RETORNO                     VARCHAR2(2),
    DATA_RETORNO                DATE,
    OBSERVACAO_RETORNO          VARCHAR2(400)
);

CREATE SEQUENCE ZELVA_FIN.SEQ_ITEM_PAGAMENTO_ELETRONICO START WITH 1 INCREMENT BY 1;

-- A transfer between two of the company's own accounts inside a batch: from
-- the batch's account to SEQUENCIAL_CONTA_CORRENTE_DESTINO. TIPO_DOC is the
-- DOC or TED kind.
CREATE TABLE ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (
    ID_ITEM_PAGAMENTO_TRANSF            NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_PAGAMENTO                NUMBER(10) NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE_DESTINO   NUMBER(10) NOT NULL,
    DOCUMENTO                           VARCHAR2(30),
    COMPLEMENTO                         VARCHAR2(20),
    MODALIDADE_PAGAMENTO                VARCHAR2(3),
    FINALIDADE_DOC                      NUMBER(5),
    TIPO_CONTA_TITULO_PAGAR             VARCHAR2(2),
    TIPO_DOC                            VARCHAR2(1),
    VALOR                               NUMBER(15,2) NOT NULL,
    VALOR_DOCUMENTO                     NUMBER(15,2) DEFAULT 0,
    RETORNO                             VARCHAR2(2),
    DATA_RETORNO                        DATE,
    OBSERVACAO_RETORNO                  VARCHAR2(400)
);

CREATE SEQUENCE ZELVA_FIN.SEQ_ITEM_PAGAMENTO_TRANSF START WITH 1 INCREMENT BY 1;

-- The items a payment file refused, for the rejection report.
CREATE TABLE ZELVA_FIN.LOG_REMESSA_PAGFOR (
    SEQUENCIAL_TITULO_PAGAR  NUMBER(10),
    CODIGO_FORNECEDOR        NUMBER(10),
    OBSERVACAO               VARCHAR2(4000)
);

-- The batches with their account, bank and total, as the sending form lists
-- them.
CREATE VIEW ZELVA_FIN.V_PAGAMENTO_ELETRONICO AS
SELECT P.SEQUENCIAL_PAGAMENTO,
       P.CODIGO_EMPRESA,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,
       P.SEQUENCIAL_CONTA_CORRENTE,
       C.CODIGO_BANCO,
       B.NOME_BANCO,
       NVL(C.LEIAUTE_PAGFOR, B.LEIAUTE_PAGFOR) LEIAUTE_PAGFOR,
       C.CODIGO_AGENCIA,
       C.NUMERO_CONTA,
       C.DIGITO_CONTA,
       P.NUMERO_PAGAMENTO,
       P.DATA,
       P.USUARIO,
       P.DATA_PAGAMENTO,
       NVL((SELECT SUM(M.VALOR)
              FROM ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO I, ZELVA_FIN.TITULO_PAGAR_MODALIDADE M
             WHERE I.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO
               AND M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE), 0)
     + NVL((SELECT SUM(T.VALOR)
              FROM ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA T
             WHERE T.SEQUENCIAL_PAGAMENTO = P.SEQUENCIAL_PAGAMENTO), 0) VALOR_TOTAL,
       P.SITUACAO,
       P.TIPO,
       P.REMESSA_PIX,
       P.NOME_ARQUIVO
  FROM ZELVA_FIN.PAGAMENTO_ELETRONICO P,
       ZELVA_FIN.CONTA_CORRENTE C,
       ZELVA_FIN.BANCO B,
       ZELVA_FIS.EMPRESA E
 WHERE C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
   AND B.CODIGO_BANCO = C.CODIGO_BANCO
   AND E.CODIGO_EMPRESA = P.CODIGO_EMPRESA;
