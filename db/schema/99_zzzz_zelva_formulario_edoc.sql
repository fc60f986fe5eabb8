-- The layout a category of outgoing notes prints with on pre-printed forms,
-- by a company without electronic notes; 0 or none: not set up yet.
ALTER TABLE ZELVA_VEN.CATEGORIA_PEDIDO ADD ID_LAYOUT_NOTA_FISCAL NUMBER(10) DEFAULT 0;

-- The database users who may print second copies of freight letters.
CREATE TABLE ZELVA_FIS.PARAMETROS_USUARIO_2VIA (
    USUARIO  VARCHAR2(30) NOT NULL PRIMARY KEY
);
GRANT SELECT ON ZELVA_FIS.PARAMETROS_USUARIO_2VIA TO ZELVA_USER, ZELVA_CONSULTA;
GRANT INSERT, UPDATE, DELETE ON ZELVA_FIS.PARAMETROS_USUARIO_2VIA TO ZELVA_USER;
