-- The dot-matrix printouts and the cheques: what the boleto forms, the
-- duplicatas and the cheque printing read of receivable titles, invoices,
-- customers and payments, and the cheque form's work list.

-- Receivable titles as the printouts read and mark them (the receivables'
-- schema gives the title whole, with the observations its boleto forms and
-- duplicatas print): the number of the pre-printed form a boleto went on
-- (NUMERO_TITULO_BANCO) with SITUACAO 'I', and the duplicata's state, 'G'
-- generated, 'I' printed.
ALTER TABLE ZELVA_FIN.TITULO_RECEBER ADD SITUACAO VARCHAR2(1);
ALTER TABLE ZELVA_FIN.TITULO_RECEBER ADD SITUACAO_DUPLICATA VARCHAR2(1);

-- Customers with their documents and addresses: the billing address is
-- where a duplicata is payable (the receivables' schema gives the name as
-- RAZAO_SOCIAL, the document as CGC and the postal code).
ALTER TABLE ZELVA_FIN.CLIENTE ADD INSCRICAO_ESTADUAL VARCHAR2(20);
ALTER TABLE ZELVA_FIN.CLIENTE ADD BAIRRO VARCHAR2(60);
ALTER TABLE ZELVA_FIN.CLIENTE ADD ENDERECO_COBRANCA VARCHAR2(100);
ALTER TABLE ZELVA_FIN.CLIENTE ADD NUMERO_COBRANCA VARCHAR2(10);
ALTER TABLE ZELVA_FIN.CLIENTE ADD BAIRRO_COBRANCA VARCHAR2(60);
ALTER TABLE ZELVA_FIN.CLIENTE ADD CIDADE_COBRANCA VARCHAR2(60);
ALTER TABLE ZELVA_FIN.CLIENTE ADD UF_COBRANCA VARCHAR2(2);
ALTER TABLE ZELVA_FIN.CLIENTE ADD CEP_COBRANCA VARCHAR2(9);
ALTER TABLE ZELVA_FIN.CLIENTE ADD CODIGO_CONTA_CONTABIL NUMBER(10);

-- A supplier's ledger account for the issued-cheque list.
ALTER TABLE ZELVA_MAT.FORNECEDOR ADD CODIGO_CONTA_CONTABIL NUMBER(10);

-- Outgoing invoices (the receivables' schema gives the note, the agents
-- and the kinds of charge), the sales orders and their items, as far as the
-- duplicatas read them: a shipping list (SEQUENCIAL_ROMANEIO) may carry a
-- merchant's order (TIPO_PEDIDO 'M'), whose duplicatas hang on the order.
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD DATA_SAIDA DATE;
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD SEQUENCIAL_ROMANEIO NUMBER(10);
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD SEQUENCIAL_PEDIDO NUMBER(10);
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD VALOR_TOTAL NUMBER(15,2);
ALTER TABLE ZELVA_MAT.NOTA_SAIDA ADD SITUACAO VARCHAR2(1);

CREATE TABLE ZELVA_VEN.PEDIDO (
    SEQUENCIAL_PEDIDO    NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA       NUMBER(4) NOT NULL,
    CODIGO_CLIENTE       NUMBER(10),
    SEQUENCIAL_ROMANEIO  NUMBER(10),
    TIPO_PEDIDO          VARCHAR2(1),
    -- What the order is worth and where it stands: 'P' pending (not yet
    -- invoiced, so it weighs on the customer's credit), 'F' invoiced, 'C'
    -- cancelled.
    VALOR_TOTAL          NUMBER(15,2) DEFAULT 0,
    SITUACAO             VARCHAR2(1) DEFAULT 'P'
);
GRANT SELECT ON ZELVA_VEN.PEDIDO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_VEN.PEDIDO TO ZELVA_USER;

CREATE TABLE ZELVA_VEN.ITEM_PEDIDO (
    SEQUENCIAL_ITEM_PEDIDO  NUMBER(10) NOT NULL PRIMARY KEY,
    SEQUENCIAL_PEDIDO       NUMBER(10) NOT NULL,
    DESCONTO_CONTRATUAL     NUMBER(9,4) DEFAULT 0
);
GRANT SELECT ON ZELVA_VEN.ITEM_PEDIDO TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_VEN.ITEM_PEDIDO TO ZELVA_USER;

-- Rural properties of the cooperative's producers, and the shop sales
-- (point of sale) made to them.
CREATE TABLE ZELVA_COOP.PROPRIEDADE_RURAL (
    ID_PROPRIEDADE_RURAL  NUMBER(10) NOT NULL PRIMARY KEY,
    DESCRICAO             VARCHAR2(100),
    INSCRICAO_PRODUTOR    VARCHAR2(20),
    ENDERECO              VARCHAR2(100),
    CIDADE                VARCHAR2(60),
    CEP                   VARCHAR2(9),
    UF                    VARCHAR2(2)
);
GRANT SELECT ON ZELVA_COOP.PROPRIEDADE_RURAL TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_COOP.PROPRIEDADE_RURAL TO ZELVA_USER;

CREATE TABLE ZELVA_FIN.VENDA_PDV (
    ID_VENDA_PDV          NUMBER(10) NOT NULL PRIMARY KEY,
    CODIGO_EMPRESA        NUMBER(4) NOT NULL,
    DATA                  DATE,
    ID_PROPRIEDADE_RURAL  NUMBER(10)
);
GRANT SELECT ON ZELVA_FIN.VENDA_PDV TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIN.VENDA_PDV TO ZELVA_USER;

-- (The receivables' schema gives what a receivable title came from, an
-- invoice, an order, a shop sale; an instruction's CAMPO_MODIFICACAO, 'A'
-- changing a title's abatement, a commercial agreement; and
-- CODIGO_COOPERATIVA above 0: the installation is a cooperative, whose
-- boleto forms carry the invoice numbers.) IMPRESSAO_VENCIMENTO_FAT 'O'
-- prints a duplicata's original due date; OBRIGATORIO_BANCO_PAGAR 1 leaves
-- payable titles without a bank out of the cheque receipts.
ALTER TABLE ZELVA.CONFIG_ZELVA ADD IMPRESSAO_VENCIMENTO_FAT VARCHAR2(1);
ALTER TABLE ZELVA.CONFIG_ZELVA ADD OBRIGATORIO_BANCO_PAGAR NUMBER(1) DEFAULT 0;

-- IMPRIMIR_VALOR_EXTENSO other than 0: a cheque's words line starts with
-- the amount in figures.
ALTER TABLE ZELVA_FIN.PARAMETROS ADD IMPRIMIR_VALOR_EXTENSO NUMBER(1) DEFAULT 0;

-- The parts of a payment: what the title was worth (the surcharges and
-- discounts taken back) and what was paid (VALOR). A part left empty
-- counts as none.
ALTER TABLE ZELVA_FIN.PAGAMENTO_TITULO ADD VALOR_LIQUIDO NUMBER(15,2) GENERATED ALWAYS AS (VALOR) VIRTUAL;
ALTER TABLE ZELVA_FIN.PAGAMENTO_TITULO
    ADD VALOR_BRUTO NUMBER(15,2) GENERATED ALWAYS AS
        (VALOR - NVL(ACRESCIMO1, 0) - NVL(ACRESCIMO2, 0) + NVL(DESCONTO1, 0) + NVL(DESCONTO2, 0)) VIRTUAL;

-- The cheque printing form's work list: the pending cheques of one open
-- form (ID_FORMULARIO, from the sequence, given at its creation), so that
-- two forms of one user never touch each other's rows. IMPRIME 1 is
-- pending, 0 numbered in a print batch; DOCUMENTO is "-" until then.
CREATE TABLE ZELVA_FIN.WORK_CHEQUE (
    ID_FORMULARIO                  NUMBER(10) NOT NULL,
    DOCUMENTO                      VARCHAR2(10) NOT NULL,
    NOMINAL                        VARCHAR2(40),
    VALOR                          NUMBER(12,2) NOT NULL,
    IMPRIME                        NUMBER(1),
    RECIBO                         NUMBER(1),
    SEQUENCIAL_MOVIMENTO_BANCARIO  NUMBER(10) NOT NULL,
    SEQUENCIAL_CONTA_CORRENTE      NUMBER(10) NOT NULL,
    DATA                           DATE,
    CONSTRAINT PK_WORK_CHEQUE PRIMARY KEY (ID_FORMULARIO, SEQUENCIAL_MOVIMENTO_BANCARIO)
);
CREATE INDEX ZELVA_FIN.AK_WORK_CHEQUE_DOCUMENTO ON ZELVA_FIN.WORK_CHEQUE (ID_FORMULARIO, DOCUMENTO);
GRANT SELECT, INSERT, UPDATE, DELETE ON ZELVA_FIN.WORK_CHEQUE TO ZELVA_USER;
GRANT SELECT ON ZELVA_FIN.WORK_CHEQUE TO ZELVA_CONSULTA;

CREATE SEQUENCE ZELVA_FIN.SQ_WORK_CHEQUE START WITH 1 INCREMENT BY 1;
