-- The note header's coded fields: the own-transport modality of the
-- addressee, company 1 on NF-e layout 4.00, and the producer's note stored
-- with its modality's letter (F, the addressee's freight).
INSERT INTO ZELVA_FIS.MODALIDADE_FRETE_NFE (CODIGO_MODALIDADE_FRETE, DESCRICAO) VALUES ('4', 'Transporte Próprio por conta do Destinatário');
UPDATE ZELVA_VEN.PARAMETROS SET VERSAO_XML_NFE = '4.00' WHERE CODIGO_EMPRESA = 1;
UPDATE ZELVA_MAT.NOTA_ENTRADA SET TIPO_FRETE = 'F' WHERE SEQUENCIAL_NOTA_ENTRADA = 6601;
