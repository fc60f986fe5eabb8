/*
 * Describes the pick-list searches of the employee form as constant data: the SQL that lists the
 * choices, the column that receives the chosen value and, for most fields, the table that turns a
 * stored key back into a description. The number in resultado is the position, counted from 1, of
 * the result in the select list, so SQL and number must change together. Fields used singly are
 * named constants; pesquisasFolha returns a static array that ties each payroll search to the
 * names of its edit and button. There, the CAGED entry picks CODIGO_CAGED while its key is
 * ID_CAGED, hence its extra colunaEscolhida.
 */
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
// Offers active accounts without child accounts, in classification order, and takes the account
// number in column 2, not the internal code in column 4. Accounts may belong to the employee's
// company or to a company that lists it as a branch: if company 7 is a branch of company 1, the
// accounts of both appear. The parentheses around the OR are needed, since AND binds tighter and
// the second half would otherwise skip the description, child and active conditions. With a null
// :CODIGO_EMPRESA neither half is true and the list is empty.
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
// The usual shape of these searches: description first, code second, filtered and sorted by
// description. As in the other entries that leave resultado out, the value to store is in column
// 2. A row whose description is null is not found even with a pattern of '%', because LIKE on null
// is not true.
const CampoPesquisa kFuncao{
    .coluna = "CODIGO_FUNCAO",
    .pesquisa = "SELECT /*PRG #4375*/ FU.DESCRICAO \"Descrição\", FU.CODIGO_FUNCAO \"Código\" FROM ZELVA_RH.FUNCAO FU\n"
                " WHERE FU.DESCRICAO LIKE :WordSearch ORDER BY FU.DESCRICAO",
    .tabela = "ZELVA_RH.FUNCAO", .descricao = "DESCRICAO", .chave = "CODIGO_FUNCAO", .destino = "DESCRICAO_FUNCAO"};
// Lists states by name but stores the abbreviation in column 2. There is no table, key or
// destination here, so no description is looked up for the stored value. The SQL text is reused by
// kUfNascimento and kUfCarteira below, so a change to its columns or their order affects all three
// fields.
const CampoPesquisa kUfRg{
    .coluna = "UF_EMISSAO_RG",
    .pesquisa = "SELECT /*PRG #4375*/ NOME \"Nome\", UF \"U.F.\" FROM ZELVA_MAT.ESTADO WHERE NOME LIKE :WordSearch"
                " ORDER BY NOME",
    .pesquisaSemSaida = true};
// The code comes first in this select, so resultado has to be 1; position 2 would hand the
// insurer's name to ID_SEGURADORA. The typed word is still compared with the name, and the list is
// sorted by it.
const CampoPesquisa kSeguradora{
    .coluna = "ID_SEGURADORA",
    .pesquisa = "SELECT /*PRG #4375*/ S.ID_SEGURADORA \"Código\", S.NOME \"Nome\" FROM ZELVA_FIS.SEGURADORA S\n"
                " WHERE S.NOME LIKE :WordSearch ORDER BY S.NOME",
    .resultado = 1,
    .tabela = "ZELVA_FIS.SEGURADORA", .descricao = "NOME", .chave = "ID_SEGURADORA", .destino = "NOME_SEGURADORA",
    .saidaSempre = true};
// The query has no :WordSearch, so palavra is false, as in kEmpresa: the whole table is listed and
// there is no typed word to bind. Adding a LIKE filter means changing that flag too. The rows are
// in code order, and the code is also the first column, hence resultado 1.
const CampoPesquisa kFpas{
    .coluna = "CODIGO_FPAS",
    .pesquisa = "SELECT /*PRG #4375*/ CODIGO_FPAS \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_RH.FPAS ORDER BY CODIGO_FPAS",
    .resultado = 1, .palavra = false,
    .tabela = "ZELVA_RH.FPAS", .descricao = "DESCRICAO", .chave = "CODIGO_FPAS", .destino = "DESCRICAO_FPAS",
    .saidaSempre = true};
// Fills in the employee code alone; with no table or destination given, the name is not looked up
// again from it. The query sets no condition besides the name, so it does not separate employees
// by company or status. In kObjetoCusto the same column name is a bind that filters the list,
// whereas here it is the column being filled.
const CampoPesquisa kFuncionario{
    .coluna = "CODIGO_FUNCIONARIO",
    .pesquisa = "SELECT /*PRG #4375*/ NOME \"Nome\", CODIGO_FUNCIONARIO \"Código\" FROM ZELVA_RH.FUNCIONARIO\n"
                " WHERE NOME LIKE :WordSearch ORDER BY NOME"};
// The two SQL pieces are joined with nothing between them, so the space before WHERE is needed;
// without it the table name and the keyword would run together as CARGOWHERE. Other entries end
// the piece with a line break for the same purpose.
const CampoPesquisa kCargo{
    .coluna = "ID_CARGO",
    .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", ID_CARGO \"Código\" FROM ZELVA_RH.CARGO"
                " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
    .tabela = "ZELVA_RH.CARGO", .descricao = "DESCRICAO", .chave = "ID_CARGO", .destino = "DESCRICAO_CARGO"};
// The outsourced worker's personal data.
const CampoPesquisa kUfNascimento{.coluna = "UF_NASCIMENTO", .pesquisa = kUfRg.pesquisa, .pesquisaSemSaida = true};
// Takes its SQL from kUfRg, which has to stay above it: objects in one source file are initialised
// in the order they are written. Only the receiving column differs, so the states for the identity
// document, birth and work card are chosen independently.
const CampoPesquisa kUfCarteira{.coluna = "UF_EMISSAO_CARTEIRA", .pesquisa = kUfRg.pesquisa, .pesquisaSemSaida = true};
// Also the source of the SQL for the mother's and father's nationality below, so it has to be
// declared before them. Those entries share the text but not the other members, which are written
// out again in each one; a new lookup table or key must be changed in all three.
const CampoPesquisa kNacionalidade{
    .coluna = "CODIGO_NACIONALIDADE",
    .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", CODIGO_NACIONALIDADE \"Código\" FROM ZELVA_RH.NACIONALIDADE"
                " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
    .tabela = "ZELVA_RH.NACIONALIDADE", .descricao = "DESCRICAO", .chave = "CODIGO_NACIONALIDADE",
    .destino = "DESCRICAO_NACIONALIDADE"};
// The receiving column has the suffix _MAE, but the key stays CODIGO_NACIONALIDADE, because chave
// names the column of the lookup table and coluna that of the employee data. The separate
// destination keeps the mother's description from overwriting the worker's own.
const CampoPesquisa kNacionalidadeMae{
    .coluna = "CODIGO_NACIONALIDADE_MAE", .pesquisa = kNacionalidade.pesquisa,
    .tabela = "ZELVA_RH.NACIONALIDADE", .descricao = "DESCRICAO", .chave = "CODIGO_NACIONALIDADE",
    .destino = "DESCRICAO_NACIONALIDADE_MAE"};
// Differs from the mother's entry in its receiving column and destination alone. Both must carry
// the same suffix: with a destination left at _MAE, choosing the father's nationality would change
// the text beside the mother's.
const CampoPesquisa kNacionalidadePai{
    .coluna = "CODIGO_NACIONALIDADE_PAI", .pesquisa = kNacionalidade.pesquisa,
    .tabela = "ZELVA_RH.NACIONALIDADE", .descricao = "DESCRICAO", .chave = "CODIGO_NACIONALIDADE",
    .destino = "DESCRICAO_NACIONALIDADE_PAI"};
// Here the key has the same name in the employee data and in the lookup table, so coluna and chave
// are equal. They are still two settings: a renamed column on one side must not be carried over to
// the other.
const CampoPesquisa kEstadoCivil{
    .coluna = "CODIGO_ESTADO_CIVIL",
    .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", CODIGO_ESTADO_CIVIL \"Código\" FROM ZELVA_RH.ESTADO_CIVIL"
                " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
    .tabela = "ZELVA_RH.ESTADO_CIVIL", .descricao = "DESCRICAO", .chave = "CODIGO_ESTADO_CIVIL",
    .destino = "DESCRICAO_ESTADO_CIVIL", .saidaSempre = true};
// The select labels "Descrição" and "Código" are headings for the list, while descricao and chave
// need the real column names of ZELVA_RH.COR_RACA. Changing a heading therefore leaves the lookup
// intact, but swapping the two selected columns would also require resultado to be set to 1.
const CampoPesquisa kCorRaca{
    .coluna = "CODIGO_COR_RACA",
    .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", CODIGO_COR_RACA \"Código\" FROM ZELVA_RH.COR_RACA"
                " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
    .tabela = "ZELVA_RH.COR_RACA", .descricao = "DESCRICAO", .chave = "CODIGO_COR_RACA",
    .destino = "DESCRICAO_COR_RACA"};
// clang-format on

std::span<const PesquisaFolha> pesquisasFolha()
{
    // clang-format off
    static const PesquisaFolha campos[] = {
    {"dbeTipoFolha", "btnTipoFolha", {.coluna = "ID_TIPO_FOLHA",
        .pesquisa = "SELECT /*PRG #4375*/ T.DESCRICAO \"Descrição\", T.ID_TIPO_FOLHA \"Código\" FROM ZELVA_RH.TIPO_FOLHA T"
                    " WHERE T.DESCRICAO LIKE :WordSearch ORDER BY T.DESCRICAO",
        .tabela = "ZELVA_RH.TIPO_FOLHA", .descricao = "DESCRICAO", .chave = "ID_TIPO_FOLHA", .destino = "DESCRICAO_TIPO_FOLHA"}},
    {"dbeSindicato", "btnSindicato", {.coluna = "ID_SINDICATO",
        .pesquisa = "SELECT /*PRG #4375*/ T.NOME \"Nome\", T.ID_SINDICATO \"Código\" FROM ZELVA_RH.SINDICATO T"
                    " WHERE T.NOME LIKE :WordSearch ORDER BY T.NOME",
        .tabela = "ZELVA_RH.SINDICATO", .descricao = "NOME", .chave = "ID_SINDICATO", .destino = "NOME_SINDICATO"}},
    {"dbeTipoFuncionario", "btnTipoFuncionario", {.coluna = "ID_TIPO_FUNCIONARIO",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", ID_TIPO_FUNCIONARIO \"Código\" FROM ZELVA_RH.TIPO_FUNCIONARIO"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.TIPO_FUNCIONARIO", .descricao = "DESCRICAO", .chave = "ID_TIPO_FUNCIONARIO", .destino = "DESCRICAO_TIPO_FUNCIONARIO"}},
    {"dbeHorario", "btnHorario", {.coluna = "ID_HORARIO_TRABALHO",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", ID_HORARIO_TRABALHO \"Código\" FROM ZELVA_RH.HORARIO_TRABALHO"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.HORARIO_TRABALHO", .descricao = "DESCRICAO", .chave = "ID_HORARIO_TRABALHO", .destino = "DESCRICAO_HORARIO_TRABALHO"}},
    {"dbeGrauInstrucao", "btnGrauInstrucao", {.coluna = "CODIGO_GRAU_INSTRUCAO",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", CODIGO_GRAU_INSTRUCAO \"Código\" FROM ZELVA_RH.GRAU_INSTRUCAO"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.GRAU_INSTRUCAO", .descricao = "DESCRICAO", .chave = "CODIGO_GRAU_INSTRUCAO", .destino = "DESCRICAO_GRAU_INSTRUCAO"}},
    {"dbeTipoPagamento", "btnTipoPagamento", {.coluna = "ID_TIPO_PAGAMENTO",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", ID_TIPO_PAGAMENTO \"Código\" FROM ZELVA_RH.TIPO_PAGAMENTO"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.TIPO_PAGAMENTO", .descricao = "DESCRICAO", .chave = "ID_TIPO_PAGAMENTO", .destino = "DESCRICAO_TIPO_PAGAMENTO"}},
    {"dbeBanco", "btnBanco", {.coluna = "CODIGO_BANCO",
        .pesquisa = "SELECT /*PRG #4375*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO"
                    " WHERE NOME LIKE :WordSearch ORDER BY NOME",
        .tabela = "ZELVA_FIN.BANCO", .descricao = "NOME", .chave = "CODIGO_BANCO", .destino = "NOME_BANCO"}},
    {"dbeVinculo", "btnVinculo", {.coluna = "CODIGO_VINCULO_EMPREGATICIO",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Nome\", CODIGO_VINCULO_EMPREGATICIO \"Código\" FROM ZELVA_RH.VINCULO_EMPREGATICIO"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.VINCULO_EMPREGATICIO", .descricao = "DESCRICAO", .chave = "CODIGO_VINCULO_EMPREGATICIO", .destino = "DESCRICAO_VINCULO_EMPREGATICIO"}},
    {"dbeJornada", "btnJornada", {.coluna = "ID_JORNADA_TRABALHO",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", ID_JORNADA_TRABALHO \"Código\" FROM ZELVA_RH.JORNADA_TRABALHO"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.JORNADA_TRABALHO", .descricao = "DESCRICAO", .chave = "ID_JORNADA_TRABALHO", .destino = "DESCRICAO_JORNADA_TRABALHO"}},
    {"dbePlanoSaude", "btnPlanoSaude", {.coluna = "ID_PLANO_SAUDE",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", ID_PLANO_SAUDE \"Código\" FROM ZELVA_RH.PLANO_SAUDE"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO",
        .tabela = "ZELVA_RH.PLANO_SAUDE", .descricao = "DESCRICAO", .chave = "ID_PLANO_SAUDE", .destino = "DESCRICAO_PLANO_SAUDE"}},
    {"dbeOcorrenciaSefip", "btnOcorrenciaSefip", {.coluna = "CODIGO_OCORRENCIA_SEFIP",
        .pesquisa = "SELECT /*PRG #4375*/ CODIGO_OCORRENCIA_SEFIP \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_RH.OCORRENCIA_SEFIP"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY CODIGO_OCORRENCIA_SEFIP", .resultado = 1,
        .tabela = "ZELVA_RH.OCORRENCIA_SEFIP", .descricao = "DESCRICAO", .chave = "CODIGO_OCORRENCIA_SEFIP", .destino = "DESCRICAO_OCORRENCIA_SEFIP"}},
    {"dbeCategoria", "btnCategoria", {.coluna = "ID_CATEGORIA_TRABALHADOR",
        .pesquisa = "SELECT /*PRG #4375*/ DESCRICAO \"Descrição\", CODIGO_CATEGORIA_TRABALHADOR \"Código\", ID_CATEGORIA_TRABALHADOR \"Chave\""
                    " FROM ZELVA_RH.CATEGORIA_TRABALHADOR WHERE DESCRICAO LIKE :WordSearch ORDER BY DESCRICAO", .resultado = 3,
        .tabela = "ZELVA_RH.CATEGORIA_TRABALHADOR", .descricao = "DESCRICAO", .chave = "ID_CATEGORIA_TRABALHADOR", .destino = "DESCRICAO_CATEGORIA"}},
    {"dbeCaged", "btnCaged", {.coluna = "ID_CAGED_ADMISSAO",
        .pesquisa = "SELECT /*PRG #4375*/ CODIGO_CAGED \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_RH.CAGED"
                    " WHERE DESCRICAO LIKE :WordSearch ORDER BY CODIGO_CAGED", .resultado = 1,
        .tabela = "ZELVA_RH.CAGED", .descricao = "DESCRICAO", .chave = "ID_CAGED", .destino = "DESCRICAO_CAGEDA",
        .colunaEscolhida = "CODIGO_CAGED"}},
    {"dbeBancoFgts", "btnBancoFgts", {.coluna = "CODIGO_BANCO_FGTS",
        .pesquisa = "SELECT /*PRG #4375*/ T.NOME \"Nome\", T.CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO T"
                    " WHERE T.NOME LIKE :WordSearch ORDER BY T.NOME",
        .tabela = "ZELVA_FIN.BANCO", .descricao = "NOME", .chave = "CODIGO_BANCO", .destino = "NOME_BANCO_FGTS", .saidaSempre = true}},
    };
    // clang-format on
    return campos;
}

}  // namespace zelva::pesquisa_funcionario
