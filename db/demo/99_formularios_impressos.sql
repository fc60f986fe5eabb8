-- Pre-printed forms: a stand-alone note of the plant whose load goes to two
-- consignees in two cities, for its transit guide and sanitary certificate;
-- the routines the installation prints them with; and the layouts of the
-- invoices printed on continuous forms.

UPDATE ZELVA_FIS.EMPRESA SET SIF = '2918' WHERE CODIGO_EMPRESA = 1;
UPDATE ZELVA_VEN.PARAMETROS SET SERIE_CERTIFICADO = '2', GRAUS_CERTIFICADO = 4, VIAS_CERTIFICADO = 3,
       INFORMAR_NUMERO_SIF = 1, IMPRIME_DADOS_CERTIFICADO = 0
 WHERE CODIGO_EMPRESA = 1;
UPDATE ZELVA.CONFIG_ZELVA SET IMPRIME_GUIA_TRANSITO = 'ex_impressao_guia_transito_lonvetra',
       IMPRIME_CERTIFICADO_INSPECAO = 'ex_impressao_certificado_sanitario_tavrelo';

INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, ENDERECO, NUMERO, CIDADE)
VALUES (7211, 'Distribuidora de Carnes Bom Corte Ltda', 'PR', 'Avenida Brasil', '1500', 'Londrina');
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF, ENDERECO, NUMERO, CIDADE)
VALUES (7212, 'Casa de Carnes Pampa S.A.', 'RS', 'Rua Voluntários da Pátria', '88', 'Porto Alegre');

INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME,
                               COMESTIVEL)
VALUES (7221, 'Traseiro bovino resfriado', 'KG', 'CARNE BOVINA RESFRIADA COM OSSO', 'PEÇAS', 1);
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, DESCRICAO_CERTIFICADO, ESPECIE_VOLUME,
                               COMESTIVEL)
VALUES (7222, 'Picanha bovina congelada', 'KG', 'CARNE BOVINA CONGELADA SEM OSSO', 'CAIXAS', 1);
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, UNIDADE_MEDIDA, COMESTIVEL)
VALUES (7223, 'Miúdos bovinos congelados', 'KG', 1);

INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ESPECIE, SERIE, CODIGO_CLIENTE,
                                  DATA_EMISSAO, SITUACAO, MARCA)
VALUES (7201, 1, 4711, 'NFA', '1', 7211, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'I', 'BOM CORTE');

INSERT INTO ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,
                                         DESCRICAO, UNIDADE, QUANTIDADE, PESO, CODIGO_CLIENTE)
VALUES (7231, 7201, 7221, 'Traseiro bovino resfriado', 'KG', 40, 3250.5, NULL);
INSERT INTO ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,
                                         DESCRICAO, UNIDADE, QUANTIDADE, PESO, CODIGO_CLIENTE)
VALUES (7232, 7201, 7222, 'Picanha bovina congelada', 'KG', 120, 2400, 7212);
INSERT INTO ZELVA_MAT.ITEM_NOTA_SERVICO (SEQUENCIAL_ITEM_NOTA_SERVICO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,
                                         DESCRICAO, UNIDADE, QUANTIDADE, PESO, CODIGO_CLIENTE)
VALUES (7233, 7201, 7223, 'Miúdos bovinos congelados', 'KG', 35, 700.25, 7212);

-- Two invoice forms; the first already designed.
INSERT INTO ZELVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)
VALUES (ZELVA_FIS.SQ_LAYOUT_NOTA_FISCAL.NEXTVAL, 'FORMULARIO CONTINUO 80 COLUNAS', 'modelo-relatorio 1
relatorio titulo="Nota fiscal em formulário contínuo" dados=RBpp_ItemNota papel=210x280 margens=8,8,10,10
banda tipo=titulo altura=60
texto esquerda=0 topo=0 largura=400 altura=18 fonte=11 negrito texto="Nota fiscal"
campo esquerda=420 topo=0 largura=200 altura=18 fonte=11 dados=RBpp_NotaFiscal campo=NUMERO_DOCUMENTO
campo esquerda=0 topo=24 largura=500 altura=16 dados=RBpp_NotaFiscal campo=NOME_DEST
banda tipo=detalhe altura=16
campo esquerda=0 topo=0 largura=360 altura=14 dados=RBpp_ItemNota campo=DESCRICAO
campo esquerda=380 topo=0 largura=90 altura=14 alinhamento=direita dados=RBpp_ItemNota campo=QUANTIDADE
');
INSERT INTO ZELVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT)
VALUES (ZELVA_FIS.SQ_LAYOUT_NOTA_FISCAL.NEXTVAL, 'FORMULARIO CONTINUO 132 COLUNAS', NULL);
