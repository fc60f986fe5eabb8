-- The NF-e layout version a company's documents follow ("3.10" when not
-- set): the purchase notes offer the freight modalities that layout knows.
ALTER TABLE ZELVA_VEN.PARAMETROS ADD VERSAO_XML_NFE VARCHAR2(10);
