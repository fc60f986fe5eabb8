-- The layout a category of outgoing notes prints with on pre-printed forms,
-- by a company without electronic notes; 0 or none: not set up yet.
ALTER TABLE ZELVA_VEN.CATEGORIA_PEDIDO ADD ID_LAYOUT_NOTA_FISCAL NUMBER(10) DEFAULT 0;
