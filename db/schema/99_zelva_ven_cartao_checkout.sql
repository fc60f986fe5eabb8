-- The card checkout of sales orders: the order's payment link and card
-- state, the collection kind that pays through the checkout, the items'
-- prices and weights its link describes, and the card history's event
-- columns.

-- ID_LINK and URL_LINK: the order's payment link at the checkout;
-- ORDER_NUMBER_LINK the checkout's order number once paid; CARTAO_SITUACAO
-- "P" link waiting, "A" authorised or paid, "R" refused, "C" cancelled.
-- PERC_PRE_AUTORIZACAO: the surcharge in percent the pre-authorisation adds
-- to the order's value.
ALTER TABLE ZELVA_VEN.PEDIDO ADD ID_LINK VARCHAR2(100);
ALTER TABLE ZELVA_VEN.PEDIDO ADD URL_LINK VARCHAR2(400);
ALTER TABLE ZELVA_VEN.PEDIDO ADD ORDER_NUMBER_LINK VARCHAR2(100);
ALTER TABLE ZELVA_VEN.PEDIDO ADD CARTAO_SITUACAO VARCHAR2(1);
ALTER TABLE ZELVA_VEN.PEDIDO ADD DATA_ALTERACAO DATE;
ALTER TABLE ZELVA_VEN.PEDIDO ADD PERC_PRE_AUTORIZACAO NUMBER(9,4);
ALTER TABLE ZELVA_VEN.PEDIDO ADD SEQUENCIAL_CONDICAO_PAGAMENTO NUMBER(10);

-- TIPO_INTEGRACAO_API 1 (in the fiscal documents' schema) marks the kind
-- paid through the checkout; ID_INTEGRACAO_API its API row.
ALTER TABLE ZELVA_FIN.ESPECIE_COBRANCA ADD ID_INTEGRACAO_API NUMBER(10);
ALTER TABLE ZELVA_FIN.ESPECIE_COBRANCA ADD PREC_ACRESC_PRE_AUTORIZADO NUMBER(9,4) DEFAULT 0;
ALTER TABLE ZELVA_FIN.ESPECIE_COBRANCA ADD ID_AUTO_TEXTO_INTEGRACAO NUMBER(10);

-- The unit a product's weight is in ("KG"); whether it is sold by unit is
-- "U" in its UNIDADE_MEDIDA, its weight per unit the item's average stock
-- weight, else the product's net weight.
ALTER TABLE ZELVA_VEN.PRODUTO ADD UNIDADE_PESO VARCHAR2(6);

-- The card history as the checkout writes it: the moment of recording is
-- DATA_TRANSACAO, which the checkout reads as DATA; DATA_EVENTO the moment
-- of the event at the checkout, LINK_PREAUTORIZACAO the link's address.
ALTER TABLE ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO ADD DATA DATE GENERATED ALWAYS AS (DATA_TRANSACAO) VIRTUAL;
ALTER TABLE ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO ADD DATA_EVENTO DATE;
ALTER TABLE ZELVA_VEN.HISTORICO_TRANSACAO_CARTAO ADD LINK_PREAUTORIZACAO VARCHAR2(400);
CREATE SEQUENCE ZELVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO START WITH 100000 INCREMENT BY 1;
GRANT SELECT ON ZELVA_VEN.SQ_HISTORICO_TRANSACAO_CARTAO TO ZELVA_USER;
GRANT EXECUTE ON ZELVA_VEN.PKG_PEDIDO TO ZELVA_USER;

-- Where the customer gets the payment links of its orders.
ALTER TABLE ZELVA_FIN.CLIENTE ADD EMAIL_LINK_PAGAMENTO VARCHAR2(200);
