-- The divergences of note 6001 from its purchase order: a price and a
-- quantity of the kind shown in red ('O'), and a term of another kind.
INSERT INTO ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, DESCRICAO,
       VALOR_A, VALOR_B)
    VALUES (1, 6001, 'O', 'Preço unitário do item 1 difere do da ordem de compra 2026/81', '12,50', '12,35');
INSERT INTO ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, DESCRICAO,
       VALOR_A, VALOR_B)
    VALUES (2, 6001, 'O', 'Quantidade do item 1 acima da pendente na ordem de compra', '1.200,000', '1.000,000');
INSERT INTO ZELVA_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, SEQUENCIAL_NOTA_ENTRADA, TIPO, DESCRICAO,
       VALOR_A, VALOR_B)
    VALUES (3, 6001, 'P', 'Prazo de pagamento difere do da ordem de compra', '28 dias', '30 dias');
