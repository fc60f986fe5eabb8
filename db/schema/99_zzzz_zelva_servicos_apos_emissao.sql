-- The credit programme's notes: the customer's analysis type sends the
-- notes of the FS-DA form while still in processing (1) or once
-- authorised (0); the order's transaction there, and when the note's
-- invoicing was cancelled there.
ALTER TABLE ZELVA_FIN.TIPO_ANALISE_CREDITO ADD SUPPLIER_ENVIO_NFE_FSDA NUMBER(1) DEFAULT 0;
ALTER TABLE ZELVA_FIN.CLIENTE ADD ID_TIPO_ANALISE_CREDITO NUMBER(10);
ALTER TABLE ZELVA_VEN.PEDIDO ADD SUPPLIER_CODIGO_TRANSACAO VARCHAR2(60);
ALTER TABLE ZELVA_NFE.NOTA_FISCAL ADD SUPPLIER_PAY_DATA_CANCELADA DATE;

-- What the credit programme's package did per note, newest last.
CREATE TABLE ZELVA_VEN.SUPPLIER_PAY_HISTORICO (
    ID_NOTA_FISCAL  NUMBER(10) NOT NULL,
    OPERACAO        VARCHAR2(30) NOT NULL,
    USUARIO         VARCHAR2(30),
    DATA            DATE
);
GRANT SELECT ON ZELVA_VEN.SUPPLIER_PAY_HISTORICO TO ZELVA_USER, ZELVA_CONSULTA;

-- The account's own account at the boleto-registration service.
ALTER TABLE ZELVA_FIN.CONTA_CORRENTE ADD ID_CONTA_PLUGBOLETO VARCHAR2(60);

-- The screens call the credit programme's package; it writes its history
-- with its definer's rights.
GRANT EXECUTE ON ZELVA_VEN.PKG_SUPPLIER_PAY TO ZELVA_USER;
