-- Demo data for the main job: two companies, the configuration row, error
-- messages, demo users and their rights. The host gives the application role
-- its password and grants it to every user after these scripts: the
-- password is a value of the installation, never written in a file.

INSERT INTO ZELVA.CONFIG_ZELVA (ID_CONFIG, DESCRICAO, VERSAO_BANCO, ATIVA_LOG_AUDITORIA, VALIDAR_CNPJ_CPF,
                                MOEDA_NACIONAL, MASCARA_CNPJ, MASCARA_CPF)
VALUES (1, 'Instalação de demonstração', '1.0', 1, 1, 1, '99.999.999/9999-99;0;_', '999.999.999-99;0;_');

INSERT INTO ZELVA.PARAMETERS (NAME) VALUES ('demonstracao');

INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CNPJ, INSCRICAO_ESTADUAL,
                               ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, RAMO_ATIVIDADE)
VALUES (1, 'Comercial Ipê Amarelo Ltda', 'Ipê Amarelo', 'J', '11.222.333/0001-81', '110.042.490.114',
        'Rua das Palmeiras', '120', 'Centro', 'São Paulo', 'SP', '01010-000', '(11) 3222-1000', 'COMERCIO');

INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CNPJ, INSCRICAO_ESTADUAL,
                               ENDERECO, NUMERO, BAIRRO, CIDADE, UF, CEP, TELEFONE, RAMO_ATIVIDADE)
VALUES (2, 'Indústria de Alimentos Serra Azul S.A.', 'Serra Azul', 'J', '44.555.666/0001-81', '062/0012340',
        'Rodovia BR-116', 'km 45', 'Distrito Industrial', 'Caxias do Sul', 'RS', '95100-000', '(54) 3211-4500',
        'INDUSTRIA');

INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM)
    VALUES ('ORA-00001', 'Registro já cadastrado.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM)
    VALUES ('ORA-01400', 'Campo obrigatório não informado.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM)
    VALUES ('ORA-01438', 'Valor maior que a precisão permitida para o campo.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM)
    VALUES ('ORA-02291', 'Registro relacionado não encontrado.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM)
    VALUES ('ORA-02292', 'Registro possui dependentes e não pode ser excluído.');

INSERT INTO ZELVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (1, 'Exportação de clientes', 1);
INSERT INTO ZELVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (2, 'Exportação de pedidos (antiga)', 0);

INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CNPJ_CPF, CIDADE, UF,
                                DATA_CADASTRO, ATIVA)
VALUES (ZELVA_VEN.SEQ_ENTIDADE.NEXTVAL, 'Distribuidora Vale Verde Ltda', 'Vale Verde', 'J', '44.555.666/0002-62',
        'Campinas', 'SP', TO_DATE('02/01/2024', 'DD/MM/YYYY'), 1);
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, NOME_FANTASIA, TIPO_PESSOA, CNPJ_CPF, CIDADE, UF,
                                DATA_CADASTRO, ATIVA)
VALUES (ZELVA_VEN.SEQ_ENTIDADE.NEXTVAL, 'João Carlos Pereira', NULL, 'F', '529.982.247-25',
        'Belo Horizonte', 'MG', TO_DATE('15/03/2024', 'DD/MM/YYYY'), 0);

-- Demo users; their passwords are in the README. The engine keeps only a
-- salted hash of each.
CREATE USER DEMO IDENTIFIED BY demo;
CREATE USER CONSULTA IDENTIFIED BY consulta;

-- Outside the application (a statement typed in "zelva-host sql") both read
-- and write only what every session writes for itself. DEMO works in the
-- application, which puts its role in force for him; CONSULTA is not given
-- it, so even there he only reads.
GRANT ZELVA_CONSULTA TO DEMO;
GRANT ZELVA_SESSAO TO DEMO;
GRANT ZELVA_USER TO DEMO;
GRANT ZELVA_CONSULTA TO CONSULTA;
GRANT ZELVA_SESSAO TO CONSULTA;

-- CONSULTA only reads.
INSERT INTO ZELVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('DEMO', 0, 0, 0);
INSERT INTO ZELVA.DIREITO_USUARIO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES ('CONSULTA', 1, 1, 1);

-- The two users as employees; only DEMO may accept customer returns on a
-- loading list.
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO)
    VALUES (1, 'Usuário de Demonstração', 'DEMO', 1);
INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, PERMITE_CLIENTE_DEV_ROMANEIO)
    VALUES (2, 'Usuário de Consulta', 'CONSULTA', 0);

COMMIT;
