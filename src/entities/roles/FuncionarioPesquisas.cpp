#include "entities/roles/FuncionarioPesquisas.h"

namespace zelva::pesquisa_funcionario {

// clang-format off
const CampoPesquisa kEmpresa{
    .coluna = "CODIGO_EMPRESA",
    .pesquisa = "SELECT /*PRG #4375*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_EMPRESA \"Código\" FROM ZELVA_FIS.EMPRESA"
                " ORDER BY RAZAO_SOCIAL",
    .resultado = 2, .palavra = false,
    .tabela = "ZELVA_FIS.EMPRESA", .descricao = "RAZAO_SOCIAL", .chave = "CODIGO_EMPRESA",
    .destino = "RAZAO_SOCIAL_EMPRESA"};
// Active cost objects the employee may not use yet.
const CampoPesquisa kObjetoCusto{
    .coluna = "CODIGO_OBJETO_CUSTO",
    .pesquisa = "SELECT /*PRG #4375*/ OC.DESCRICAO \"Descrição\", OC.CODIGO_OBJETO_CUSTO \"Código\"\n"
                "  FROM ZELVA_GER.OBJETO_CUSTO OC\n"
                " WHERE OC.ATIVO = 1\n"
                "   AND NOT EXISTS (SELECT 1 FROM ZELVA_GER.OBJETO_CUSTO_FUNCIONARIO OCF\n"
                "                    WHERE OCF.CODIGO_OBJETO_CUSTO = OC.CODIGO_OBJETO_CUSTO\n"
                "                      AND OCF.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO)\n"
                "   AND OC.DESCRICAO LIKE :WordSearch\n"
                " ORDER BY OC.DESCRICAO",
    .tabela = "ZELVA_GER.OBJETO_CUSTO", .descricao = "DESCRICAO", .chave = "CODIGO_OBJETO_CUSTO",
    .destino = "DESCRICAO_OBJETO_CUSTO"};
// The database's users that hold ZELVA_USER, but the schema's owner.
const CampoPesquisa kUsuario{
    .coluna = "USERNAME",
    .pesquisa = "SELECT /*PRG #4375*/ U.NAME USERNAME, U.USER# USER_ID\n"
                "  FROM SYS.USER$ U\n"
                " WHERE EXISTS (SELECT 1 FROM SYS.SYSAUTH$ P, SYS.USER$ R\n"
                "                WHERE P.GRANTEE# = U.USER# AND P.PRIVILEGE# = R.USER# AND R.NAME = 'ZELVA_USER')\n"
                "   AND U.NAME <> 'ZELVA'\n"
                "   AND U.NAME LIKE :WordSearch\n"
                " ORDER BY U.NAME",
    .resultado = 1, .pesquisaSemSaida = true};
const CampoPesquisa kConta{
    .coluna = "NUMERO_CONTA",
    .pesquisa = "SELECT /*PRG #4375*/ CC.DESCRICAO \"Descrição\", CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\",\n"
                "       CC.CODIGO_CONTA_CONTABIL \"Código\"\n"
                "  FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
                " WHERE CC.DESCRICAO LIKE :WordSearch\n"
                "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
                "   AND CC.ATIVA = 1\n"
                "   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
                "        OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL FI\n"
                "                                  WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))\n"
                " ORDER BY CC.CLASSIFICACAO",
    .tabela = "ZELVA_FIS.CONTA_CONTABIL", .descricao = "DESCRICAO", .chave = "CONTA", .destino = "DESCRICAO_CONTA",
    .saidaSempre = true};
const CampoPesquisa kFuncao{
    .coluna = "CODIGO_FUNCAO",
    .pesquisa = "SELECT /*PRG #4375*/ FU.DESCRICAO \"Descrição\", FU.CODIGO_FUNCAO \"Código\" FROM ZELVA_RH.FUNCAO FU\n"
                " WHERE FU.DESCRICAO LIKE :WordSearch ORDER BY FU.DESCRICAO",
    .tabela = "ZELVA_RH.FUNCAO", .descricao = "DESCRICAO", .chave = "CODIGO_FUNCAO", .destino = "DESCRICAO_FUNCAO"};
const CampoPesquisa kUfRg{
    .coluna = "UF_EMISSAO_RG",
    .pesquisa = "SELECT /*PRG #4375*/ NOME \"Nome\", UF \"U.F.\" FROM ZELVA_MAT.ESTADO WHERE NOME LIKE :WordSearch"
                " ORDER BY NOME",
    .pesquisaSemSaida = true};
const CampoPesquisa kSeguradora{
    .coluna = "ID_SEGURADORA",
    .pesquisa = "SELECT /*PRG #4375*/ S.ID_SEGURADORA \"Código\", S.NOME \"Nome\" FROM ZELVA_FIS.SEGURADORA S\n"
                " WHERE S.NOME LIKE :WordSearch ORDER BY S.NOME",
    .resultado = 1,
    .tabela = "ZELVA_FIS.SEGURADORA", .descricao = "NOME", .chave = "ID_SEGURADORA", .destino = "NOME_SEGURADORA",
    .saidaSempre = true};
const CampoPesquisa kFpas{
    .coluna = "CODIGO_FPAS",
    .pesquisa = "SELECT /*PRG #4375*/ CODIGO_FPAS \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_RH.FPAS ORDER BY CODIGO_FPAS",
    .resultado = 1, .palavra = false,
    .tabela = "ZELVA_RH.FPAS", .descricao = "DESCRICAO", .chave = "CODIGO_FPAS", .destino = "DESCRICAO_FPAS",
    .saidaSempre = true};
const CampoPesquisa kFuncionario{
    .coluna = "CODIGO_FUNCIONARIO",
    .pesquisa = "SELECT /*PRG #4375*/ NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\" FROM ZELVA_RH.FUNCIONARIO\n"
                " WHERE NOME LIKE :WordSearch ORDER BY NOME"};
// clang-format on

}  // namespace zelva::pesquisa_funcionario
