SELECT NVL(zelva.pkg_zelva.get_NO_INSERT,0) NO_INSERT, NVL(zelva.pkg_zelva.get_NO_UPDATE,0) NO_UPDATE, NVL(zelva.pkg_zelva.get_NO_DELETE,0) NO_DELETE from DUAL

select * from zelva.zelva_session where name like '*BDE*%' order by n_value
*BDE*
=
delete zelva.zelva_session where name like '*BDE*%'

BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;
Data_Base

BEGIN ZELVA.SET_NLS_PARAMETERS; END;

BEGIN ZELVA.PKG_ZELVA.SET_EMPRESA(:empresa); END;
DEFAULT COMPANY

SELECT 
 FROM 
 WHERE 
 = :1
AND (
)
1

SELECT 
 FROM ZELVA.CONFIG_ZELVA

select ZELVA.PKG_ZELVA.Get_Empresa EMPRESA from dual

select UPPER(min(name)) NAME from ZELVA.parameters

SELECT name USERNAME, user# USER_ID
    FROM sys.user$
    WHERE exists (select * from sys.sysauth$ privs, sys.user$ role
                          where privs.grantee# = user$.user#
                            and privs.privilege# = role.user#
                            and role.name = :ROLE)
      AND name = USER

SELECT 
.NEXTVAL SEQUENCIAL FROM DUAL
Sequence 
 não existe!

select ZELVA.pkg_erro.MENSAGEM_PKG(:mensagem) mensagem from dual

DELETE ZELVA.CLAUSULA_IN WHERE CHAVE = :Chave

INSERT INTO ZELVA.CLAUSULA_IN ( CHAVE , 
VALUES ( :CHAVE , :DADOS )

BEGIN 
  UPDATE ZELVA.PREFERENCIA_USUARIO 
     SET PREFERENCIA = :PREFERENCIA 
   WHERE USERNAME = USER 
     AND FORM = :FORM; 
 IF SQL%NOTFOUND THEN 
 END IF; 
END;

begin
 begin
  insert into ZELVA.LOG_ZELVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO)
    values (USER, sysdate, :form, :action, :log ); 
  commit;
 EXCEPTION WHEN others THEN
   null;
 end;
end;

select ZELVA.pkg_erro.mensagem_erro(:1) mensagem from dual
1

BEGIN
  ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia;
END;
Data_Base

BEGIN
  ZELVA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia;
  DELETE ZELVA_FIS.INCONSISTENCIA_CONTABILIZACAO;
END;

SELECT * FROM (
)
/* Clausula WHERE */
/* Clausula ORDER BY */

SELECT T.*  FROM (
) T 
/* Clausula WHERE */
/* Clausula ORDER BY */

select  rpad(' ',2) conector, 
           rpad(' ',30) campo,
           rpad(' ',15) operador,
           rpad(' ',40) valor1,
           rpad(' ',40) valor2
    from dual
where 1 = 0
/* inserido para permitir alterar */
/* inserido para permitir inserir */
/* inserido para permitir excluir */

SELECT * FROM (
) X

SELECT * FROM ( 
 )
 WHERE 
 = :pChaveUnica

UPDATE DUAL SET DUMMY = DUMMY

SELECT * FROM ( 
) X
 where 
 and 1 = 0
 where 1 = 0
/* Clausula ORDER BY */
 order by

SELECT * FROM ( 
) X
 where 
/* Clausula ORDER BY */
 order by

SELECT * FROM ( 
) X

SELECT /*PRG #4760*/ * FROM DUAL
Data_Base
Data_Base
Database_Senha

SELECT PERMITE_CLIENTE_DEV_ROMANEIO
  FROM ZELVA_RH.FUNCIONARIO
 WHERE USERNAME = :USUARIO

Begin 
 COMMIT; 
End;

DELETE ZELVA_FIN.LOG_REMESSA_PAGFOR

SELECT to_char((To_number(:dadosFavorecido) + To_number(:valor)) * To_number(:tipoOperacao), 
FM999999999999000000000000000000
) retorno FROM dual
Data_Base

SELECT * FROM (
)
/* Clausula WHERE */
/* Clausula ORDER BY */
Contendo
Iniciado
Finalizado
=
<
<=
>
>=
<>

SELECT 
 FROM 
 WHERE 
 = :1
AND (
)

select user from dual

SELECT SYSDATE 
 FROM DUAL

select rownum, sequencial_titulo_pagar, id_titulo_pagar_modalidade
(retorno <> 'O' or retorno is null)

SELECT * FROM (
)
stored

SELECT COUNT(1) QTDE
C.CODIGO_EMPRESA = :CODIGO_EMPRESA

SELECT NVL(ZELVA_FIN.VALOR_INDICE(:INDICE, :DATA),1) COTACAO FROM DUAL

SELECT COUNT(1) QTDE

Select /*PRG# 3467*/ *

SELECT /*PRG# 3496*/ COLUMN_NAME

SELECT CODIGO_BARRA_PADRAO FROM ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = 
 AND ID_TIPO_CODBAR <> 
Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco.
.:: Informação ::.
Padrão

DELETE ZELVA_FIN.CONFIG_BOLETO
  WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR

Select /*PRG# 3467*/ nvl(max(ordem),0)+1 ordem

SELECT razao_social 
, codigo_fornecedor 
, cgc 
, nome_fantasia 
 FROM ZELVA_MAT.Fornecedor 
<Todos>

BEGIN 
 COMMIT; 
 END;

SELECT NOME 
, USERNAME 
 FROM ZELVA_RH.FUNCIONARIO WHERE APROVACAO_PAGAMENTO = 1 AND APROVACAO_MODO = 'A' AND USERNAME <> USER
APROVACAO_MODO IN ('V','A')

UPDATE ZELVA_FIN.TITULO_PAGAR
UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO
UPDATE ZELVA_FIN.INSTRUCAO_TITULO
UPDATE ZELVA_FIN.HISTORICO_OCORRENCIA

SELECT visualizar_titulo_pagar FROM ZELVA_RH.funcionario WHERE username = trim(user)

SELECT ZELVA_FIN.SQ_TITULO_PAGAR.NEXTVAL SEQUENCIAL FROM DUAL

select c.* from ZELVA_FIN.conta_corrente_agente c 
 where c.sequencial_pedido = :sequencial_pedido

SELECT /*PRG #4050*/ PERMITE_EXCLUIR_DISTRIB_FIN FROM ZELVA_RH.FUNCIONARIO
 WHERE USERNAME = USER
Usuário não possui permissão para 
 a Distribuição Financeira !

select /*PRG #4044*/ nvl(min(e.dias_minimo_vencimento),-1) dias_minimo_vencimento

SELECT /*PRG #1754*/ O.CODIGO_OBJETO_CUSTO
Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio!

SELECT /*PRG #4044*/ SUM(VALOR) TOTAL FROM ZELVA_FIN.CUSTO_TITULO_PAGAR 
 WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo

UPDATE ZELVA_FIN.TITULO_PAGAR
 SET VALOR = :VALOR
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR

BEGIN 
ZELVA_MAT.PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,:SEQUENCIAL_TITULO_PAGAR,:DATA_VENCIMENTO); 
  COMMIT; 
END;

SELECT /*PRG #4044*/ t.id_tabela_rateio \"Tabela\", t.descricao \"Descrição\" FROM zelva_ger.tabela_rateio t

begin     
   zelva_ger.pkg_tabela_rateio_item.incluir_custo_titulo_pagar(:p_id_tabela_rateio, :p_sequencial_titulo_pagar); 
   commit; 
 end;

SELECT /*PRG #6101*/ h.valor_n visualiza
 WHERE h.nome ='p$_visualiza_historico_titulo_pagar'

SELECT /*PRG #4046*/ CC.Conta || ' - ' ||CC.Descricao Conta_Contabil

SELECT /*PRG #6101*/ codigo_historico \"Código\", descricao \"Descrição\" FROM zelva_fis.historico order by descricao

select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" from zelva_fis.empresa where codigo_empresa in (select * from zelva.empresas_permitidas)

select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento 
  from dual
Data Fixa

select zelva_fin.sq_titulo_pagar.nextval sequencial from dual

SELECT /*PRG#6123*/  NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) Valor_UtilmaParcela

select /*PRG#6123*/ count(1) contador 
from   zelva_fin.titulo_pagar 
Operação não permitida! Já existe um título a pagar com este mesmo número, fornecedor, espécie e empresa!

SELECT descricao \"Descrição\", id_ocorrencia_pagar \"Código\" FROM zelva_fin.ocorrencia_pagar 
 WHERE descricao like :wordsearch

SELECT tipo_complemento, descricao, campo_modificacao, complemento tem_complemento,

SELECT  PERMITE_EXCLUIR_OCORRENCIA, 
Usuário não possui permissão para excluir a Ocorrência !
Operação não permitida! Usuário: 
, não tem permissão na Ocorrência à pagar.  Por favor, verifique!

SELECT /*PRG #4043*/

INSERT INTO zelva.clausula_in(numero)VALUES(NULL)

UPDATE ZELVA_FIN.TITULO_PAGAR_ANEXOS
   SET ARQUIVO = :ARQUIVO
WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS

BEGIN
ZELVA.SET_NLS_PARAMETERS;
END;

SELECT  NVL(ROUND(DBMS_LOB.GETLENGTH(TPA.ARQUIVO)/1024/1024,0),0) TAMANHO

SELECT NOME_ARQUIVO, ARQUIVO FROM ZELVA_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS

SELECT /*PRG #6018 */ 
/*DESCRICAO_CAMPO*/
/*VALOR_CAMPO*/
/*NOME_CAMPO*/
   FROM DUAL

Select /*PRG #6018 */ C.* , MAX(C.posicao + C.tamanho - 1) over() posicao_maxima   From zelva_fin.V_Config_Boleto C  Where C.Id_Tipo_CodBar = :Id_Tipo_CodBar    and Tipo             = :Tipo  Order By Ordem

SELECT ID_TIPO_CODBAR FROM ZELVA_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = 
 AND CODIGO_BARRA_PADRAO = 1

SELECT /*PRG #6018 */ ID_PARAMETRO_PAGAMENTO_INSS, DESCRICAO   FROM ZELVA_RH.PARAMETRO_PAGAMENTO_INSS  WHERE CODIGO = :CODIGO_PARAMETRO_PAG_INSS

select /*PRG #6018 */ * from (
) where 
 = :codigo_filial
Filial

SELECT /*PRG #6018 */ * FROM ZELVA_PCP.parametro_balanca
 WHERE codigo_empresa = :codigo_empresa
   AND estacao        = :estacao

SELECT * FROM (
)
/* Clausula WHERE */
/* Clausula ORDER BY */
Contendo

SELECT * FROM (
) X
ORDER BY

Select CA1.Conta Rec_Acrescimo1, CA2.Conta Rec_Acrescimo2, CD1.Conta Rec_Desconto1, CD2.Conta Rec_Desconto2, 
Where P.codigo_empresa = :empresa

SELECT * FROM ZELVA_FIN.V_CHEQUE_PRE
WHERE TRUNC(DATA) = :DATA
AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence

select cancelar_liquidacao from zelva_rh.funcionario
where username = user

select sequencial_titulo_receber from zelva_fin.titulo_receber
decode(:codigo_empresa, 0, codigo_empresa, :codigo_empresa)
Empresa
codigo_empresa_local = :local

select C.sequencial_conta_corrente
where C.numero_conta = :conta
Número de Conta Corrente Inválido !

select zelva_fin.sq_cheque_pre.nextval sequence from dual
N

delete from work_recebimento

select distinct t.codigo_cliente from work_recebimento w, zelva_fin.titulo_receber t
ATENÇÃO: Os titulos devem ser do mesmo cliente !

SELECT COUNT(*) CONTADOR,
SUM(VALOR_LIQUIDO) VALOR

delete from zelva_fin.recebimento_fatura
 where sequencial_recebimento_fatura = :sequencial_recebimento_fatura

BEGIN
zelva_fin.pkg_cheque_pre.excluir(:sequencial_cheque_pre);
END;

DELETE FROM ZELVA_FIN.RECEBIMENTO_TITULO RT
WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = :movimento_bancario
AND RT.SEQUENCIAL_TITULO_RECEBER = :titulo

UPDATE ZELVA_FIN.TITULO_RECEBER
SET VALOR_RECEBIDO=0, CODIGO_TIPO_BAIXA=NULL, DATA_BAIXA=NULL, USUARIO_BAIXA=NULL
WHERE SEQUENCIAL_TITULO_RECEBER = :titulo

DELETE FROM ZELVA_FIN.MOVIMENTO_BANCARIO
UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO
SET VALOR=:valor

select i.sequencial_titulo_destino sequencial from zelva_fin.item_conversao_receber i 
 where i.sequencial_conversao = :sequencial_conversao

select * from zelva_fin.movimento_bancario

UPDATE work_recebimento
SET work_recebimento.sequencial_movimento_bancario = :movimento, 
    work_recebimento.data = :data

SELECT * FROM ( 
 ) 
Chave
Período
Espécie

SELECT * FROM (
)

SELECT * FROM ( 
 ) 
Chave

SELECT * FROM ( 
 )

SELECT * FROM (
) X
/* Clausula ORDER BY T */
ORDER BY

Merge.pdf
print
open
MORVENIXPlugBoleto.pdf

SELECT * FROM (
) X
ORDER BY 
 ASC /* ORDER ASC */
 DESC /* ORDER DESC */

SELECT
FROM
WHERE
= :1
AND (
)

begin
  ZELVA_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);
end;

BEGIN
  ZELVA_VEN.PKG_ENTIDADE.efetivar_pre_cadastro_cliente(:ID_ENTIDADE_PRE_CADASTRO);
COMMIT;
END;

INSERT INTO ZELVA.CLAUSULA_IN ( CHAVE , 
 ) 
VALUES ( :CHAVE , :DADOS )
Tipo de dado inválido!

SELECT /*PRG # 4373*/ Nome \"Familia\", Codigo_Familia \"Código\" FROM ZELVA_MAT.Familia

SELECT /*PRG # 4373*/ Nome \"Grupo\", Codigo_Grupo \"Código\" FROM ZELVA_MAT.Grupo WHERE (Grupo.Codigo_Familia = %s)

SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\" FROM ZELVA_MAT.MATERIAL WHERE NOME LIKE :wordsearch AND CODIGO_FAMILIA = %d AND CODIGO_GRUPO = %d

SELECT /*PRG # 4371*/ Descricao \"Descrição\",        Codigo_Historico \"Código\" FROM ZELVA_FIS.Historico WHERE Descricao like :wordsearch

SELECT /*PRG # 4371*/ E.Codigo_Empresa \"Código\", E.Razao_Social \"Razão Social\"   FROM ZELVA_FIS.EMPRESA E WHERE Exists (Select 1 from zelva_fis.conta_contabil c where c.codigo_empresa = e.codigo_empresa ) ORDER BY E.Razao_Social
Conta
Código
Classificação
Descrição

SELECT /*PRG # 4372*/ Descricao \"Descrição\", Sequencial_Categoria_Entrada \"Categoria Entrada\" FROM ZELVA_MAT.Categoria_Nota_Entrada WHERE ativa = 1 and Descricao like :wordsearch

SELECT CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\",        C.DESCRICAO \"Cidade\", C.UF \"Estado\"   FROM ZELVA_FIN.CEP, ZELVA_FIN.CIDADE C  WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE

SELECT Descricao \"Descrição\", Codigo_Unidade_Medida \"Código\" 
FROM ZELVA_Mat.Unidade_Medida

BEGIN
 ZELVA_MAT.ATUALIZA_NOTA_ENTRADA(:SEQUENCIAL_NOTA);
END;

SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA 
%s não é um código válido.

select /*PRG #1757*/ round(:valor,:casas_decimais) valor from dual

BEGIN
 zelva_mat.pkg_lote_validade.gera_lote_validade(:sequencial_item,:codigo_material);
COMMIT;
END;

SELECT  ABS(NVL(:ALIQUOTA_ICMS,0) - NVL(:ALIQUOTA_ICMS_ORIGEM,0))DIFERENCIAL_ALIQUOTA

select user from dual
update
F_NotasEntradaDetalhe
(Alteração) Numero Antigo da Nota: 
 - 
Numero Novo da Nota: 
 - Usuário: 
 - Data:

SELECT
  TMP.
 AS 
 ,TMP.
 FROM ( SELECT V.*
FROM ZELVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC V
WHERE V.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
) TMP

insert
Retorno MDFE - 
 -

SELECT count(1)over() qtde_nfe, numero_recibo, chave_acesso, id_nota_fiscal, situacao, arquivo_nfe, numero_documento FROM ZELVA_NFE.NOTA_FISCAL WHERE NUMERO_RECIBO = :P_RECIBO

begin
end;
Data_Base

BEGIN
END;
Data_Base

select user \"USER\" from dual

SELECT SYSDATE \"Data\" FROM DUAL

DELETE ZELVA.CLAUSULA_IN WHERE CHAVE = :Chave
Tipo de dado inválido!

SELECT 
.NEXTVAL SEQUENCIAL FROM DUAL
Data_Base
Sequence 
 não existe!

SELECT SEQUENCIAL_PEDIDO FROM ZELVA_VEN.PEDIDO
Authenticate

Update concluído

select fuso_horario from zelva_mat.estado where uf = :pUF
data_base

insert
INCLUSÃO

update
ALTERAÇÃO

update
CONSULTA

delete
EXCLUSÃO

update
PATCH

delete
insert
update

insert
update
delete

select /* PRG #5123 */ codigo_motivo_devolucao_venda \"Código\", descricao \"Descrição\" from zelva_ven.motivo_devolucao_venda
Contendo

begin /* PRG #5123 */ 
 end;

SELECT numero FROM zelva.clausula_in WHERE chave = 0

SELECT l.*
Código
Descrição

SELECT * FROM ZELVA_FIS.LAYOUT_NOTA_FISCAL L
WHERE L.DESCRICAO = :NOME

SELECT * FROM (
) WHERE to_char(
) = 
lblPsq

BEGIN I(2; COMMIT; IN); COMMIT; INSERT INTO ZELVA.T (ID) VALUES (2); END;

SELECT TO_CHAR(ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(7222222222222222222222222222222222222222222222222222222222222222010)) FROM DUAL
