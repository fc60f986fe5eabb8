-- Demo data: the inconsistencies the demo user's last online accounting
-- posting recorded, so that the list of them has rows to show.

INSERT INTO ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO)
    VALUES (1, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'NF-E 3521', 'NFE', '3521', 'Conta contábil do fornecedor não cadastrada.', 'DEMO');
INSERT INTO ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO)
    VALUES (1, TO_DATE('15/12/2026', 'DD/MM/YYYY'), 'TITULO 010001/1', 'DUP', '010001/1', 'Histórico padrão da baixa não informado.', 'DEMO');
INSERT INTO ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO, USUARIO)
    VALUES (1, TO_DATE('16/12/2026', 'DD/MM/YYYY'), 'PAGTO 5', 'PAG', '5', 'Centro de custo obrigatório para a conta 2.1.1.01.', 'DEMO');
