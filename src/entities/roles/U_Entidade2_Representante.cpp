/*
 * Keeps the agent (representante) record of the entity open in the entity detail, and the lists
 * that hang on the agent's code: customers, categories, lines, regions, sellers, substitutes,
 * commission criteria. A table of names declares queries, controls and handlers; the constructor
 * ties it to the members, opens the record by entity id and then the lists by agent code. List
 * buttons mostly go through SalvaAntes first, because a list row needs the code of a written
 * agent. A new row gets its key and that code in ListaAfterInsert, passes its query's BeforePost
 * check, if it has one, and gravaJa sends it. FormShow adapts the pages to the company and the
 * record, and FormClose keeps the form open while criteria or required lists are not in order.
 */
#include "entities/roles/U_Entidade2_Representante.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/ListasEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "entities/roles/CampoPesquisa.h"
#include "entities/roles/ClientesRepresentante.h"
#include "entities/roles/RepresentanteRegras.h"
#include "entities/roles/U_CriterioPagamentoComissao.h"
#include "entities/roles/U_Entidade2_RepresentanteCateg.h"
#include "entities/roles/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_EspCobranca.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Linha.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"
#include "entities/roles/U_Entidade2_Representante_Detalhe_Suplente.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Set by the constructor and cleared by the destructor, but only when it still points at the form
// being destroyed. It is null while no agent form exists, so a user of it has to test it first.
TF_Entidade2_Representante* F_Entidade2_Representante = nullptr;

namespace {

using forms::Event;
using forms::Kind;
using forms::ReadOnlyRule;

// Whether another row of the agent (by the key column) already holds the
// value.
bool outraLinhaTem(const char* tabela, const char* chave, const char* coluna, TQuery& q)
{
    // Table and column names are put into the text because a bind parameter can stand for a value
    // only, not for an identifier; they come from literals in this file. The three names go in
    // with one arg call, so a name that held a percent sign and a digit would not be replaced
    // again. The values themselves are bound.
    const QString sql = QStringLiteral(
                            "SELECT /* PRG #4379 */ COUNT(*) FROM %1 WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                            " AND %2 = :VALOR AND %3 <> :CHAVE")
                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(coluna), QString::fromLatin1(chave));
    // The values are those of the row being posted, so the check sees what is about to be written.
    // For example, a row with key 50 that links region 3 to agent 7 counts the rows of agent 7
    // with region 3 and a key other than 50. The key must be filled by now, as ListaAfterInsert
    // does: in SQL a comparison with null is not true, so a null key would count nothing and let a
    // duplicate through. A null value likewise finds no duplicate.
    return PegaValorConsulta(sql, {{QStringLiteral("CODIGO_REPRESENTANTE"), q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()},
                                   {QStringLiteral("VALOR"), q.FieldByName(QString::fromLatin1(coluna)).Value()},
                                   {QStringLiteral("CHAVE"), q.FieldByName(QString::fromLatin1(chave)).AsFloat()}})
               .toDouble()
           > 0;
}

// The legend's "Não Atualizado": a link whose ATUALIZADO is "1".
bool ClienteNaoAtualizado(TQuery& clientes, int row)
{
    // FindField is tested for null in the loop below, so a query that does not carry the column
    // gives false instead of a failure while a grid is being painted.
    const TField* atualizado = clientes.FindField(QStringLiteral("ATUALIZADO"));
    // RowText takes a column index, while FindField gives the field itself, so the loop turns one
    // into the other by comparing addresses. The given row is read by number, which leaves the
    // query's current row where it is; moving it during painting would also move the user's
    // selection.
    for (int i = 0; atualizado && i < clientes.FieldCount(); ++i)
        if (&clientes.Fields(i) == atualizado)
            return clientes.RowText(row, i) == u"1";
    // Reached when the query has no such column; the row is then shown like an up-to-date one.
    return false;
}

// clang-format off
const CampoPesquisa kObjetoCusto{
    .coluna = "CODIGO_OBJETO_CUSTO",
    .pesquisa = "SELECT /* PRG #4379 */ CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_GER.OBJETO_CUSTO\n"
                " WHERE UPPER(DESCRICAO) LIKE :WordSearch ORDER BY CODIGO_OBJETO_CUSTO",
    .resultado = 1,
    .tabela = "ZELVA_GER.OBJETO_CUSTO", .descricao = "DESCRICAO", .chave = "CODIGO_OBJETO_CUSTO",
    .destino = "DESCRICAO_OBJ_CUSTO", .saidaSempre = true};

// Everything here is joined by name: a dataset to its update object, a data source to its dataset,
// a control to its parent, source and lookup button, a column to its grid, a handler to its
// control. The names are plain text, so the compiler does not notice a misspelled one. A renamed
// member has to be renamed here and in the constructor's list alike.
const forms::FormDeclaration& declaracao()
{
    // Built once, at the first call, and shared by later forms, so it must hold nothing of a
    // single form. Columns joined in for display, such as DESCRICAO_CONTA, are left out of the
    // insert and update statements, and the WHERE clauses use the OLD_ key, the one the row was
    // read with. The lists of price tables, payment conditions, quotas and sellers have no update
    // statement: their rows are linked or unlinked, not changed. With cachedUpdates a posted row
    // stays in the query until it is sent.
    static const forms::FormDeclaration d{
    .datasets =
        {{.name = "qryRepresentante",
          .sql = "SELECT /* PRG #4379 */ R.ID_ENTIDADE, R.CODIGO_REPRESENTANTE, R.RAZAO_SOCIAL, R.NOME_FANTASIA, R.ENDERECO, R.NUMERO,\n"
                 "       R.BAIRRO, R.CIDADE, R.CEP, R.UF, R.E_MAIL, R.FONE, R.FAX, R.CAIXA_POSTAL, R.FONE_CELULAR, R.CGC_CPF,\n"
                 "       R.INSCRICAO_ESTADUAL_RG, R.TIPO_PESSOA, R.TIPO_AGENTE, R.COMISSAO, R.COMISSAO_AVISTA, R.COMISSAO_OUTROS,\n"
                 "       R.PERCENTUAL_FATURAMENTO, R.PERCENTUAL_RECEBIMENTO, R.CODIGO_FUNCIONARIO, R.ID_TIPO_COMISSAO,\n"
                 "       R.ID_TIPO_FECHAMENTO_COMISSAO, R.BLOQUEIO_AUTOMATICO, R.VERIFICA_LIMITE_CREDITO, R.RECEBE_COMISSAO_EQUIPE,\n"
                 "       R.ID_TIPO_COMISSAO_EQUIPE, NVL(R.BASE_COMISSAO_SUPERVISOR, 'C') BASE_COMISSAO_SUPERVISOR,\n"
                 "       R.DATA_ALTERACAO_TIPO_COMISSAO, R.USUARIO_ALTERA_TIPO_COMISSAO, R.VENDA_PADRAO, R.VENDA_BALCAO,\n"
                 "       R.VENDA_TELEFONE, R.VENDA_VISITA, R.DESCONTO_PROMOCIONAL, R.DESCONTO_CONCEDIDO, R.DESCONTO_ESPECIAL,\n"
                 "       R.PERCENTUAL_LIMITE_PEDIDO, R.CODIGO_CONTA_CONTABIL, R.CODIGO_OBJETO_CUSTO, R.SENHA_POCKET,\n"
                 "       R.ABATIMENTO_AUTOMATICO_TIT, R.ACESSAR_COBRANCA, R.PARTICIPA_CAMPANHA_VENDA, R.CODIGO_GERENTE,\n"
                 "       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TE.DESCRICAO DESCRICAO_TIPO_COMISSAO_EQUIPE, TE.COMPOSICAO,\n"
                 "       TF.DESCRICAO DESC_TIPO_FECHAMENTO_COMISSAO, CC.CONTA NUMERO_CONTA, CC.DESCRICAO DESCRICAO_CONTA,\n"
                 "       OC.DESCRICAO DESCRICAO_OBJ_CUSTO\n"
                 "  FROM ZELVA_FIN.REPRESENTANTE R, ZELVA_FIN.TIPO_COMISSAO TC, ZELVA_FIN.TIPO_COMISSAO TE,\n"
                 "       ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO TF, ZELVA_FIS.CONTA_CONTABIL CC, ZELVA_GER.OBJETO_CUSTO OC\n"
                 " WHERE TC.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO\n"
                 "   AND TE.ID_TIPO_COMISSAO (+) = R.ID_TIPO_COMISSAO_EQUIPE\n"
                 "   AND TF.ID_TIPO_FECHAMENTO_COMISSAO (+) = R.ID_TIPO_FECHAMENTO_COMISSAO\n"
                 "   AND CC.CODIGO_CONTA_CONTABIL (+) = R.CODIGO_CONTA_CONTABIL\n"
                 "   AND OC.CODIGO_OBJETO_CUSTO (+) = R.CODIGO_OBJETO_CUSTO\n"
                 "   AND R.ID_ENTIDADE = :ID_ENTIDADE",
          .params = "ID_ENTIDADE", .update = "usqlRepresentante",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_FIN.REPRESENTANTE (ID_ENTIDADE, CODIGO_REPRESENTANTE, RAZAO_SOCIAL,\n"
                       "       NOME_FANTASIA, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, UF, E_MAIL, FONE, FAX, CAIXA_POSTAL, FONE_CELULAR,\n"
                       "       CGC_CPF, INSCRICAO_ESTADUAL_RG, TIPO_PESSOA, TIPO_AGENTE, COMISSAO, COMISSAO_AVISTA, COMISSAO_OUTROS,\n"
                       "       PERCENTUAL_FATURAMENTO, PERCENTUAL_RECEBIMENTO, CODIGO_FUNCIONARIO, ID_TIPO_COMISSAO,\n"
                       "       ID_TIPO_FECHAMENTO_COMISSAO, BLOQUEIO_AUTOMATICO, VERIFICA_LIMITE_CREDITO, RECEBE_COMISSAO_EQUIPE,\n"
                       "       ID_TIPO_COMISSAO_EQUIPE, BASE_COMISSAO_SUPERVISOR, DATA_ALTERACAO_TIPO_COMISSAO,\n"
                       "       USUARIO_ALTERA_TIPO_COMISSAO, VENDA_PADRAO, VENDA_BALCAO, VENDA_TELEFONE, VENDA_VISITA,\n"
                       "       DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_ESPECIAL, PERCENTUAL_LIMITE_PEDIDO,\n"
                       "       CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO, SENHA_POCKET, ABATIMENTO_AUTOMATICO_TIT, ACESSAR_COBRANCA,\n"
                       "       PARTICIPA_CAMPANHA_VENDA, CODIGO_GERENTE)\n"
                       "VALUES (:ID_ENTIDADE, :CODIGO_REPRESENTANTE, :RAZAO_SOCIAL,\n"
                       "       :NOME_FANTASIA, :ENDERECO, :NUMERO, :BAIRRO, :CIDADE, :CEP, :UF, :E_MAIL, :FONE, :FAX, :CAIXA_POSTAL, :FONE_CELULAR,\n"
                       "       :CGC_CPF, :INSCRICAO_ESTADUAL_RG, :TIPO_PESSOA, :TIPO_AGENTE, :COMISSAO, :COMISSAO_AVISTA, :COMISSAO_OUTROS,\n"
                       "       :PERCENTUAL_FATURAMENTO, :PERCENTUAL_RECEBIMENTO, :CODIGO_FUNCIONARIO, :ID_TIPO_COMISSAO,\n"
                       "       :ID_TIPO_FECHAMENTO_COMISSAO, :BLOQUEIO_AUTOMATICO, :VERIFICA_LIMITE_CREDITO, :RECEBE_COMISSAO_EQUIPE,\n"
                       "       :ID_TIPO_COMISSAO_EQUIPE, :BASE_COMISSAO_SUPERVISOR, :DATA_ALTERACAO_TIPO_COMISSAO,\n"
                       "       :USUARIO_ALTERA_TIPO_COMISSAO, :VENDA_PADRAO, :VENDA_BALCAO, :VENDA_TELEFONE, :VENDA_VISITA,\n"
                       "       :DESCONTO_PROMOCIONAL, :DESCONTO_CONCEDIDO, :DESCONTO_ESPECIAL, :PERCENTUAL_LIMITE_PEDIDO,\n"
                       "       :CODIGO_CONTA_CONTABIL, :CODIGO_OBJETO_CUSTO, :SENHA_POCKET, :ABATIMENTO_AUTOMATICO_TIT, :ACESSAR_COBRANCA,\n"
                       "       :PARTICIPA_CAMPANHA_VENDA, :CODIGO_GERENTE)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_FIN.REPRESENTANTE\n"
                       "   SET ID_ENTIDADE = :ID_ENTIDADE, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE, RAZAO_SOCIAL = :RAZAO_SOCIAL,\n"
                       "       NOME_FANTASIA = :NOME_FANTASIA, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE,\n"
                       "       CEP = :CEP, UF = :UF, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX, CAIXA_POSTAL = :CAIXA_POSTAL,\n"
                       "       FONE_CELULAR = :FONE_CELULAR, CGC_CPF = :CGC_CPF, INSCRICAO_ESTADUAL_RG = :INSCRICAO_ESTADUAL_RG,\n"
                       "       TIPO_PESSOA = :TIPO_PESSOA, TIPO_AGENTE = :TIPO_AGENTE, COMISSAO = :COMISSAO, COMISSAO_AVISTA = :COMISSAO_AVISTA,\n"
                       "       COMISSAO_OUTROS = :COMISSAO_OUTROS, PERCENTUAL_FATURAMENTO = :PERCENTUAL_FATURAMENTO,\n"
                       "       PERCENTUAL_RECEBIMENTO = :PERCENTUAL_RECEBIMENTO, CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO,\n"
                       "       ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO, ID_TIPO_FECHAMENTO_COMISSAO = :ID_TIPO_FECHAMENTO_COMISSAO,\n"
                       "       BLOQUEIO_AUTOMATICO = :BLOQUEIO_AUTOMATICO, VERIFICA_LIMITE_CREDITO = :VERIFICA_LIMITE_CREDITO,\n"
                       "       RECEBE_COMISSAO_EQUIPE = :RECEBE_COMISSAO_EQUIPE, ID_TIPO_COMISSAO_EQUIPE = :ID_TIPO_COMISSAO_EQUIPE,\n"
                       "       BASE_COMISSAO_SUPERVISOR = :BASE_COMISSAO_SUPERVISOR, DATA_ALTERACAO_TIPO_COMISSAO = :DATA_ALTERACAO_TIPO_COMISSAO,\n"
                       "       USUARIO_ALTERA_TIPO_COMISSAO = :USUARIO_ALTERA_TIPO_COMISSAO, VENDA_PADRAO = :VENDA_PADRAO,\n"
                       "       VENDA_BALCAO = :VENDA_BALCAO, VENDA_TELEFONE = :VENDA_TELEFONE, VENDA_VISITA = :VENDA_VISITA,\n"
                       "       DESCONTO_PROMOCIONAL = :DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO = :DESCONTO_CONCEDIDO,\n"
                       "       DESCONTO_ESPECIAL = :DESCONTO_ESPECIAL, PERCENTUAL_LIMITE_PEDIDO = :PERCENTUAL_LIMITE_PEDIDO,\n"
                       "       CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,\n"
                       "       SENHA_POCKET = :SENHA_POCKET, ABATIMENTO_AUTOMATICO_TIT = :ABATIMENTO_AUTOMATICO_TIT,\n"
                       "       ACESSAR_COBRANCA = :ACESSAR_COBRANCA, PARTICIPA_CAMPANHA_VENDA = :PARTICIPA_CAMPANHA_VENDA,\n"
                       "       CODIGO_GERENTE = :CODIGO_GERENTE\n"
                       " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
          .cachedUpdates = true},
         {.name = "Q_Tipo_Comissao",
          .sql = "SELECT /* PRG #4379 */ * FROM ZELVA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO",
          .params = "ID_TIPO_COMISSAO"},
         {.name = "Q_Tipo_Comissao_Variavel",
          .sql = "SELECT /* PRG #4379 */ * FROM ZELVA_FIN.TIPO_COMISSAO_VARIAVEL WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO\n"
                 " ORDER BY FAIXA_INICIAL",
          .params = "ID_TIPO_COMISSAO"},
         {.name = "Q_Bloqueio",
          .sql = "SELECT /* PRG #4379 */ ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, DECODE(TIPO, 'B', 'Bloqueado', 'Desbloqueado') TIPO, USUARIO\n"
                 "  FROM ZELVA_FIN.HIST_BLOQUEIO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY DATA",
          .params = "CODIGO_REPRESENTANTE"},
         // The active and the excluded links differ in their filter alone.
         {.name = "Q_Cliente_Representante",
          .sql = "SELECT /* PRG #4379 */ 0 SELECAO, CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE,\n"
                 "       CI.DESCRICAO DESCRICAO_CIDADE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.FONE, C.E_MAIL, C.ENDERECO,\n"
                 "       C.BAIRRO, C.CEP, C.NUMERO, CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO, CR.ATUALIZADO\n"
                 "  FROM ZELVA_FIN.CLIENTE_REPRESENTANTE CR, ZELVA_FIN.CLIENTE C, ZELVA_FIN.CIDADE CI\n"
                 " WHERE C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE AND CI.ID_CIDADE (+) = C.CODIGO_CIDADE\n"
                 "   AND NVL(CR.CODIGO_REPRESENTANTE, 0) = :CODIGO_REPRESENTANTE\n"
                 "   AND ((:EXCLUIDOS = 0 AND CR.DATA_EXCLUSAO IS NULL) OR (:EXCLUIDOS = 1 AND CR.DATA_EXCLUSAO IS NOT NULL))\n"
                 " ORDER BY CI.DESCRICAO, C.RAZAO_SOCIAL",
          .params = "CODIGO_REPRESENTANTE;EXCLUIDOS", .update = "Upd_Cliente_Representante",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)\n"
                       "VALUES (:ID_CLIENTE_REPRESENTANTE, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = :DATA_EXCLUSAO, USUARIO_EXCLUSAO = :USUARIO_EXCLUSAO\n"
                       " WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE",
          .deleteSql = "UPDATE /* PRG #4379 */ ZELVA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = DECODE(DATA_EXCLUSAO, NULL, SYSDATE, NULL),\n"
                       "       USUARIO_EXCLUSAO = DECODE(DATA_EXCLUSAO, NULL, USER, NULL)\n"
                       " WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE",
          .cachedUpdates = true},
         {.name = "Q_Categoria_Pedido",
          .sql = "SELECT /* PRG #4379 */ CR.ID_CATEGORIA_PEDIDO_REPRESENT, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CATEGORIA_PEDIDO,\n"
                 "       CR.\"DEFAULT\", DECODE(CR.\"DEFAULT\", 1, 'Sim', NULL) DESCRICAO_DEFAULT, C.DESCRICAO\n"
                 "  FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR, ZELVA_VEN.CATEGORIA_PEDIDO C\n"
                 " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = CR.SEQUENCIAL_CATEGORIA_PEDIDO AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY CR.SEQUENCIAL_CATEGORIA_PEDIDO",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Categoria_Pedido",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE (ID_CATEGORIA_PEDIDO_REPRESENT, CODIGO_REPRESENTANTE,\n"
                       "       SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\")\n"
                       "VALUES (:ID_CATEGORIA_PEDIDO_REPRESENT, :CODIGO_REPRESENTANTE, :SEQUENCIAL_CATEGORIA_PEDIDO, :DEFAULT)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,\n"
                       "       \"DEFAULT\" = :DEFAULT WHERE ID_CATEGORIA_PEDIDO_REPRESENT = :OLD_ID_CATEGORIA_PEDIDO_REPRESENT",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE WHERE ID_CATEGORIA_PEDIDO_REPRESENT = :OLD_ID_CATEGORIA_PEDIDO_REPRESENT",
          .cachedUpdates = true},
         {.name = "Q_Tabela_Preco",
          .sql = "SELECT /* PRG #4379 */ TR.ID_TABELA_PRECO_REPRESENTANTE, TR.CODIGO_REPRESENTANTE, TR.SEQUENCIAL_TABELA_PRECO,\n"
                 "       T.NUMERO_TABELA, T.DESCRICAO, T.TIPO_PRECO\n"
                 "  FROM ZELVA_VEN.TABELA_PRECO_REPRESENTANTE TR, ZELVA_VEN.TABELA_PRECO T\n"
                 " WHERE T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY T.NUMERO_TABELA",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Tabela_Preco",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.TABELA_PRECO_REPRESENTANTE (ID_TABELA_PRECO_REPRESENTANTE, CODIGO_REPRESENTANTE,\n"
                       "       SEQUENCIAL_TABELA_PRECO) VALUES (:ID_TABELA_PRECO_REPRESENTANTE, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO)",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.TABELA_PRECO_REPRESENTANTE WHERE ID_TABELA_PRECO_REPRESENTANTE = :OLD_ID_TABELA_PRECO_REPRESENTANTE",
          .cachedUpdates = true},
         {.name = "Q_Condicao_Pagamento",
          .sql = "SELECT /* PRG #4379 */ CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
                 "       C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, COUNT(*) QTDE_PARCELAS\n"
                 "  FROM ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES CR, ZELVA_VEN.CONDICAO_PAGAMENTO C, ZELVA_VEN.PARCELA_CONDICAO P\n"
                 " WHERE C.SEQUENCIAL_CONDICAO_PAGAMENTO = CR.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                 "   AND P.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = C.SEQUENCIAL_CONDICAO_PAGAMENTO\n"
                 "   AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " GROUP BY CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CONDICAO_PAGAMENTO,\n"
                 "          C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO\n"
                 " ORDER BY C.CODIGO_CONDICAO_PAGAMENTO",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Condicao_Pagamento",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES (ID_CONDICAO_PAGAMENTO_REPRES, CODIGO_REPRESENTANTE,\n"
                       "       SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (:ID_CONDICAO_PAGAMENTO_REPRES, :CODIGO_REPRESENTANTE, :SEQUENCIAL_CONDICAO_PAGAMENTO)",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES WHERE ID_CONDICAO_PAGAMENTO_REPRES = :OLD_ID_CONDICAO_PAGAMENTO_REPRES",
          .cachedUpdates = true},
         {.name = "Q_Cota",
          .sql = "SELECT /* PRG #4379 */ CR.ID_COTA_VENDA_REPRESENTANTE, CR.CODIGO_REPRESENTANTE, CR.ID_COTA_VENDA, C.CODIGO_COTA,\n"
                 "       C.DESCRICAO, DECODE(C.ESPECIE, 'QT', 'Quantidade Vendida', 'Valor Vendido') ESPECIE,\n"
                 "       DECODE(C.VOLUME_GERAL, 0, 'Não', 'Sim') VOLUME_GERAL\n"
                 "  FROM ZELVA_VEN.COTA_VENDA_REPRESENTANTE CR, ZELVA_VEN.COTA_VENDA C\n"
                 " WHERE C.ID_COTA_VENDA = CR.ID_COTA_VENDA AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY C.CODIGO_COTA",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Cota",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.COTA_VENDA_REPRESENTANTE (ID_COTA_VENDA_REPRESENTANTE, CODIGO_REPRESENTANTE,\n"
                       "       ID_COTA_VENDA) VALUES (:ID_COTA_VENDA_REPRESENTANTE, :CODIGO_REPRESENTANTE, :ID_COTA_VENDA)",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.COTA_VENDA_REPRESENTANTE WHERE ID_COTA_VENDA_REPRESENTANTE = :OLD_ID_COTA_VENDA_REPRESENTANTE",
          .cachedUpdates = true},
         {.name = "Q_Setor",
          .sql = "SELECT /* PRG #4379 */ DISTINCT SEQUENCIAL_SETOR_VENDA, NOME_SETOR FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE\n"
                 " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND SEQUENCIAL_REGIAO_REPRESENTANT > 0 ORDER BY NOME_SETOR",
          .params = "CODIGO_REPRESENTANTE"},
         {.name = "Q_Regiao_Venda",
          .sql = "SELECT /* PRG #4379 */ SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE, SEQUENCIAL_REGIAO_VENDA, NOME_REGIAO,\n"
                 "       SEQUENCIAL_SETOR_VENDA, NOME_SETOR\n"
                 "  FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE\n"
                 " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA\n"
                 " ORDER BY NOME_REGIAO",
          .params = "CODIGO_REPRESENTANTE;SEQUENCIAL_SETOR_VENDA", .update = "UPD_Regiao_Venda",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.V_REGIAO_REPRESENTANTE (SEQUENCIAL_REGIAO_REPRESENTANT, CODIGO_REPRESENTANTE,\n"
                       "       SEQUENCIAL_REGIAO_VENDA) VALUES (:SEQUENCIAL_REGIAO_REPRESENTANT, :CODIGO_REPRESENTANTE, :SEQUENCIAL_REGIAO_VENDA)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_VEN.V_REGIAO_REPRESENTANTE SET SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,\n"
                       "       CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.V_REGIAO_REPRESENTANTE WHERE SEQUENCIAL_REGIAO_REPRESENTANT = :OLD_SEQUENCIAL_REGIAO_REPRESENTANT",
          .cachedUpdates = true},
         {.name = "Q_Linha",
          .sql = "SELECT /* PRG #4379 */ LR.SEQUENCIAL_LINHA_REPRESENTANTE, LR.CODIGO_REPRESENTANTE, LR.SEQUENCIAL_LINHA,\n"
                 "       NVL(LR.PRINCIPAL, 0) PRINCIPAL, DECODE(LR.PRINCIPAL, 1, 'Sim', 'Não') AGENTE_PRINCIPAL,\n"
                 "       LR.DESCONTO, LR.ACRESCIMO, L.CODIGO_LINHA, L.SIGLA, L.DESCRICAO DESCRICAO_LINHA,\n"
                 "       (SELECT NVL(MAX(V.VALOR), 0) FROM ZELVA_VEN.VERBA_LINHA V\n"
                 "         WHERE V.CODIGO_REPRESENTANTE = LR.CODIGO_REPRESENTANTE AND V.SEQUENCIAL_LINHA = LR.SEQUENCIAL_LINHA) VALOR\n"
                 "  FROM ZELVA_VEN.LINHA_REPRESENTANTE LR, ZELVA_VEN.LINHA L\n"
                 " WHERE L.SEQUENCIAL_LINHA (+) = LR.SEQUENCIAL_LINHA AND LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY L.DESCRICAO",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Linha",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.LINHA_REPRESENTANTE (SEQUENCIAL_LINHA_REPRESENTANTE, CODIGO_REPRESENTANTE, SEQUENCIAL_LINHA,\n"
                       "       PRINCIPAL, DESCONTO, ACRESCIMO) VALUES (:SEQUENCIAL_LINHA_REPRESENTANTE, :CODIGO_REPRESENTANTE, :SEQUENCIAL_LINHA,\n"
                       "       :PRINCIPAL, :DESCONTO, :ACRESCIMO)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_VEN.LINHA_REPRESENTANTE SET SEQUENCIAL_LINHA = :SEQUENCIAL_LINHA, PRINCIPAL = :PRINCIPAL,\n"
                       "       DESCONTO = :DESCONTO, ACRESCIMO = :ACRESCIMO WHERE SEQUENCIAL_LINHA_REPRESENTANTE = :OLD_SEQUENCIAL_LINHA_REPRESENTANTE",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.LINHA_REPRESENTANTE WHERE SEQUENCIAL_LINHA_REPRESENTANTE = :OLD_SEQUENCIAL_LINHA_REPRESENTANTE",
          .cachedUpdates = true},
         {.name = "Q_Especie_Pagamento",
          .sql = "SELECT /* PRG #4379 */ E.ID_ESPECIE_COBRANCA_REPRES, E.CODIGO_REPRESENTANTE, E.ID_ESPECIE_COBRANCA, E.PEDIDO_MINIMO,\n"
                 "       EC.DESCRICAO, DECODE(EC.TIPO, 'CO', 'COBRANÇA', 'CA', 'CARTEIRA', 'CH', 'CHEQUE PRÉ', 'A VISTA') TIPO\n"
                 "  FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES E, ZELVA_FIN.ESPECIE_COBRANCA EC\n"
                 " WHERE EC.ID_ESPECIE_COBRANCA (+) = E.ID_ESPECIE_COBRANCA AND E.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY EC.DESCRICAO",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Especie_Pagamento",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_FIN.ESPECIE_COBRANCA_REPRES (ID_ESPECIE_COBRANCA_REPRES, CODIGO_REPRESENTANTE, ID_ESPECIE_COBRANCA,\n"
                       "       PEDIDO_MINIMO) VALUES (:ID_ESPECIE_COBRANCA_REPRES, :CODIGO_REPRESENTANTE, :ID_ESPECIE_COBRANCA, :PEDIDO_MINIMO)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_FIN.ESPECIE_COBRANCA_REPRES SET ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, PEDIDO_MINIMO = :PEDIDO_MINIMO\n"
                       " WHERE ID_ESPECIE_COBRANCA_REPRES = :OLD_ID_ESPECIE_COBRANCA_REPRES",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA_REPRES = :OLD_ID_ESPECIE_COBRANCA_REPRES",
          .cachedUpdates = true},
         {.name = "Q_AgenteVendedor",
          .sql = "SELECT /* PRG #4379 */ AV.ID_AGENTE_VENDEDOR, AV.CODIGO_REPRESENTANTE, AV.CODIGO_VENDEDOR, R.NOME_FANTASIA \"NOME VENDEDOR\",\n"
                 "       R.CODIGO_GERENTE\n"
                 "  FROM ZELVA_FIN.AGENTE_VENDEDOR AV, ZELVA_FIN.REPRESENTANTE R\n"
                 " WHERE R.CODIGO_REPRESENTANTE = AV.CODIGO_VENDEDOR AND AV.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY AV.CODIGO_VENDEDOR",
          .params = "CODIGO_REPRESENTANTE", .update = "Upd_AgenteVendedor",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_FIN.AGENTE_VENDEDOR (ID_AGENTE_VENDEDOR, CODIGO_REPRESENTANTE, CODIGO_VENDEDOR)\n"
                       "VALUES (:ID_AGENTE_VENDEDOR, :CODIGO_REPRESENTANTE, :CODIGO_VENDEDOR)",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_FIN.AGENTE_VENDEDOR WHERE ID_AGENTE_VENDEDOR = :OLD_ID_AGENTE_VENDEDOR",
          .cachedUpdates = true},
         {.name = "Q_Numeracao_Pedidos",
          .sql = "SELECT /* PRG #4379 */ ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE, SEQUENCIAL_GRUPO, VALOR_LIMITE, ULTIMO_PEDIDO\n"
                 "  FROM ZELVA_VEN.PEDIDO_CONTROLE_NUMERO WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_Numeracao_Pedidos",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_VEN.PEDIDO_CONTROLE_NUMERO (ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE,\n"
                       "       SEQUENCIAL_GRUPO, VALOR_LIMITE, ULTIMO_PEDIDO) VALUES (:ID_PEDIDO_CONTROLE_NUMERO, :CODIGO_REPRESENTANTE,\n"
                       "       :SEQUENCIAL_GRUPO, :VALOR_LIMITE, :ULTIMO_PEDIDO)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_VEN.PEDIDO_CONTROLE_NUMERO SET SEQUENCIAL_GRUPO = :SEQUENCIAL_GRUPO,\n"
                       "       VALOR_LIMITE = :VALOR_LIMITE, ULTIMO_PEDIDO = :ULTIMO_PEDIDO WHERE ID_PEDIDO_CONTROLE_NUMERO = :OLD_ID_PEDIDO_CONTROLE_NUMERO",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_VEN.PEDIDO_CONTROLE_NUMERO WHERE ID_PEDIDO_CONTROLE_NUMERO = :OLD_ID_PEDIDO_CONTROLE_NUMERO",
          .cachedUpdates = true},
         {.name = "Q_Suplente",
          .sql = "SELECT /* PRG #4379 */ S.ID_SUPLENTE, S.CODIGO_REPRESENTANTE, S.CODIGO_SUPLENTE, TRUNC(S.DATA_INICIAL) DATA_INICIAL,\n"
                 "       TRUNC(S.DATA_FINAL) DATA_FINAL, R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL\n"
                 "  FROM ZELVA_FIN.SUPLENTE S, ZELVA_FIN.REPRESENTANTE R\n"
                 " WHERE R.CODIGO_REPRESENTANTE (+) = S.CODIGO_SUPLENTE AND S.CODIGO_REPRESENTANTE = :REPRESENTANTE\n"
                 " ORDER BY S.DATA_INICIAL",
          .params = "REPRESENTANTE", .update = "UPD_Suplente",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_FIN.SUPLENTE (ID_SUPLENTE, CODIGO_REPRESENTANTE, CODIGO_SUPLENTE, DATA_INICIAL, DATA_FINAL)\n"
                       "VALUES (:ID_SUPLENTE, :CODIGO_REPRESENTANTE, :CODIGO_SUPLENTE, :DATA_INICIAL, :DATA_FINAL)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_FIN.SUPLENTE SET CODIGO_SUPLENTE = :CODIGO_SUPLENTE, DATA_INICIAL = :DATA_INICIAL,\n"
                       "       DATA_FINAL = :DATA_FINAL WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_FIN.SUPLENTE WHERE ID_SUPLENTE = :OLD_ID_SUPLENTE",
          .cachedUpdates = true},
         {.name = "Q_PagamentoComissao",
          .sql = "SELECT /* PRG #4379 */ C.ID_CRITERIO_PAGAMENTO_COMISSAO, C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA,\n"
                 "       C.SEQUENCIAL_ESPECIE_TITULO, C.PERCENTUAL_PAGAMENTO, C.ID_ENTIDADE, ET.CODIGO_ESPECIE, ET.DESCRICAO,\n"
                 "       E.CODIGO_ENTIDADE, E.NOME, EM.RAZAO_SOCIAL EMPRESA,\n"
                 "       SUM(C.PERCENTUAL_PAGAMENTO) OVER (PARTITION BY C.CODIGO_REPRESENTANTE, C.CODIGO_EMPRESA) PERCENTUAL_TOTAL\n"
                 "  FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO C, ZELVA_FIN.ESPECIE_TITULO ET, ZELVA_FIN.REPRESENTANTE R,\n"
                 "       ZELVA_VEN.ENTIDADE E, ZELVA_FIS.EMPRESA EM\n"
                 " WHERE ET.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO\n"
                 "   AND R.CODIGO_REPRESENTANTE = C.CODIGO_REPRESENTANTE\n"
                 "   AND E.ID_ENTIDADE = C.ID_ENTIDADE\n"
                 "   AND EM.CODIGO_EMPRESA = C.CODIGO_EMPRESA\n"
                 "   AND C.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE\n"
                 " ORDER BY C.CODIGO_EMPRESA, E.NOME",
          .params = "CODIGO_REPRESENTANTE", .update = "UPD_PagamentoComissao",
          .insertSql = "INSERT /* PRG #4379 */ INTO ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE,\n"
                       "       CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO, ID_ENTIDADE)\n"
                       "VALUES (:ID_CRITERIO_PAGAMENTO_COMISSAO, :CODIGO_REPRESENTANTE, :CODIGO_EMPRESA, :SEQUENCIAL_ESPECIE_TITULO,\n"
                       "       :PERCENTUAL_PAGAMENTO, :ID_ENTIDADE)",
          .modifySql = "UPDATE /* PRG #4379 */ ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO SET CODIGO_EMPRESA = :CODIGO_EMPRESA,\n"
                       "       SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO, PERCENTUAL_PAGAMENTO = :PERCENTUAL_PAGAMENTO,\n"
                       "       ID_ENTIDADE = :ID_ENTIDADE WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO",
          .deleteSql = "DELETE /* PRG #4379 */ FROM ZELVA_FIN.CRITERIO_PAGAMENTO_COMISSAO\n"
                       " WHERE ID_CRITERIO_PAGAMENTO_COMISSAO = :OLD_ID_CRITERIO_PAGAMENTO_COMISSAO",
          .cachedUpdates = true}},
    .dataSources = {{.name = "DS_Representante", .dataset = "qryRepresentante"},
                    {.name = "DS_Tipo_Comissao", .dataset = "Q_Tipo_Comissao"},
                    {.name = "DS_Tipo_Comissao_Variavel", .dataset = "Q_Tipo_Comissao_Variavel"},
                    {.name = "DS_Bloqueio", .dataset = "Q_Bloqueio"},
                    {.name = "DS_Cliente_Representante", .dataset = "Q_Cliente_Representante"},
                    {.name = "DS_Categoria_Pedido", .dataset = "Q_Categoria_Pedido"},
                    {.name = "DS_Tabela_Preco", .dataset = "Q_Tabela_Preco"},
                    {.name = "DS_Condicao_Pagamento", .dataset = "Q_Condicao_Pagamento"},
                    {.name = "DS_Setor", .dataset = "Q_Setor"},
                    {.name = "DS_Regiao_Venda", .dataset = "Q_Regiao_Venda"},
                    {.name = "DS_Linha", .dataset = "Q_Linha"},
                    {.name = "DS_Especie_Pagamento", .dataset = "Q_Especie_Pagamento"},
                    {.name = "DS_AgenteVendedor", .dataset = "Q_AgenteVendedor"},
                    {.name = "DS_Numeracao_Pedidos", .dataset = "Q_Numeracao_Pedidos"},
                    {.name = "DS_Cota", .dataset = "Q_Cota"},
                    {.name = "DS_Suplente", .dataset = "Q_Suplente"},
                    {.name = "DS_PagamentoComissao", .dataset = "Q_PagamentoComissao"}},
    .controls =
        {{.name = "PageControl1", .kind = Kind::PageControl, .row = 0},

         {.name = "tsComissoes", .kind = Kind::Page, .parent = "PageControl1", .caption = "Comissões", .grid = true},
         {.name = "rgTipoAgente", .kind = Kind::RadioGroup, .parent = "tsComissoes", .row = 0, .column = 0, .dataSource = "DS_Representante", .field = "TIPO_AGENTE", .caption = "Tipo do Agente", .items = "Gerente;Supervisor;Vendedor;Representante;Filial;Suplente;Promotor;Demonstrador;Operador de Telemarketing;Atendente", .values = "G;S;V;R;D;P;T;M;O;A", .rowSpan = 3},
         {.name = "pnlTipos", .kind = Kind::Panel, .parent = "tsComissoes", .row = 0, .column = 1, .flat = true, .columnSpan = 2},
         {.name = "edtTipoComissao", .parent = "pnlTipos", .row = 0, .dataSource = "DS_Representante", .field = "ID_TIPO_COMISSAO", .caption = "Tipo Comissão", .width = 70, .lookup = "sbTipoComissao"},
         {.name = "sbTipoComissao", .kind = Kind::LookupButton, .parent = "pnlTipos", .row = 0, .column = 1},
         {.name = "dbtTipoComissao", .kind = Kind::Text, .parent = "pnlTipos", .row = 0, .column = 2, .dataSource = "DS_Representante", .field = "DESCRICAO_TIPO_COMISSAO", .width = 260},
         {.name = "edtTipoFechamento", .parent = "pnlTipos", .row = 1, .dataSource = "DS_Representante", .field = "ID_TIPO_FECHAMENTO_COMISSAO", .caption = "Tipo Fechamento Comissão", .width = 70, .lookup = "sbTipoFechamento"},
         {.name = "sbTipoFechamento", .kind = Kind::LookupButton, .parent = "pnlTipos", .row = 1, .column = 1},
         {.name = "dbtTipoFechamento", .kind = Kind::Text, .parent = "pnlTipos", .row = 1, .column = 2, .dataSource = "DS_Representante", .field = "DESC_TIPO_FECHAMENTO_COMISSAO", .width = 260},
         {.name = "gbComposicao", .kind = Kind::GroupBox, .parent = "tsComissoes", .row = 1, .column = 1, .caption = "Composição"},
         {.name = "dbtComissaoFixa", .kind = Kind::Text, .parent = "gbComposicao", .row = 0, .dataSource = "DS_Tipo_Comissao", .field = "COMISSAO_FIXA", .caption = "Fixa", .width = 60, .alignRight = true},
         {.kind = Kind::Label, .parent = "gbComposicao", .row = 0, .column = 1, .caption = "%"},
         {.name = "dbtComissaoVariavel", .kind = Kind::Text, .parent = "gbComposicao", .row = 1, .dataSource = "DS_Tipo_Comissao", .field = "COMISSAO_VARIAVEL", .caption = "Variável", .width = 60, .alignRight = true},
         {.kind = Kind::Label, .parent = "gbComposicao", .row = 1, .column = 1, .caption = "%"},
         {.name = "gbFormaPagamento", .kind = Kind::GroupBox, .parent = "tsComissoes", .row = 1, .column = 2, .caption = "Forma de Pagamento"},
         {.name = "dbtFaturamento", .kind = Kind::Text, .parent = "gbFormaPagamento", .row = 0, .dataSource = "DS_Tipo_Comissao", .field = "FATURAMENTO", .caption = "Faturamento", .width = 60, .alignRight = true},
         {.kind = Kind::Label, .parent = "gbFormaPagamento", .row = 0, .column = 1, .caption = "%"},
         {.name = "dbtLiquidacao", .kind = Kind::Text, .parent = "gbFormaPagamento", .row = 1, .dataSource = "DS_Tipo_Comissao", .field = "LIQUIDACAO", .caption = "Liquidação", .width = 60, .alignRight = true},
         {.kind = Kind::Label, .parent = "gbFormaPagamento", .row = 1, .column = 1, .caption = "%"},
         {.name = "gbLogTipoComissao", .kind = Kind::GroupBox, .parent = "tsComissoes", .row = 2, .column = 1, .caption = "Log Tipo Comissão"},
         {.name = "dbtDataAlteracao", .kind = Kind::Text, .parent = "gbLogTipoComissao", .row = 0, .dataSource = "DS_Representante", .field = "DATA_ALTERACAO_TIPO_COMISSAO", .caption = "Data Alteração", .width = 150},
         {.name = "dbtUsuarioAlteracao", .kind = Kind::Text, .parent = "gbLogTipoComissao", .row = 1, .dataSource = "DS_Representante", .field = "USUARIO_ALTERA_TIPO_COMISSAO", .caption = "Usuário Alteração", .width = 150},
         {.name = "gbComissaoEquipe", .kind = Kind::GroupBox, .parent = "tsComissoes", .row = 2, .column = 2, .caption = "Recebe Comissão por Equipe"},
         {.name = "chkRecebeComissaoEquipe", .kind = Kind::CheckBox, .parent = "gbComissaoEquipe", .row = 0, .dataSource = "DS_Representante", .field = "RECEBE_COMISSAO_EQUIPE", .caption = "Recebe Comissão por Equipe", .values = "1;0"},
         {.name = "edtTipoComissaoEquipe", .parent = "gbComissaoEquipe", .row = 1, .dataSource = "DS_Representante", .field = "ID_TIPO_COMISSAO_EQUIPE", .caption = "Tipo Comissão", .width = 70, .lookup = "sbTipoComissaoEquipe"},
         {.name = "sbTipoComissaoEquipe", .kind = Kind::LookupButton, .parent = "gbComissaoEquipe", .row = 1, .column = 1},
         {.name = "dbtTipoComissaoEquipe", .kind = Kind::Text, .parent = "gbComissaoEquipe", .row = 1, .column = 2, .dataSource = "DS_Representante", .field = "DESCRICAO_TIPO_COMISSAO_EQUIPE"},
         {.name = "rgBaseComissao", .kind = Kind::RadioGroup, .parent = "gbComissaoEquipe", .row = 2, .dataSource = "DS_Representante", .field = "BASE_COMISSAO_SUPERVISOR", .caption = "Base para o Cálculo", .items = "Valor Comissão Equipe;Valor Liquidação Equipe", .values = "C;L"},
         {.name = "pcCriterios", .kind = Kind::PageControl, .parent = "tsComissoes", .row = 3, .column = 0, .columnSpan = 3},
         {.name = "tsComissaoVariavel", .kind = Kind::Page, .parent = "pcCriterios", .caption = "Critério para Comissão Variável"},
         {.name = "dbgComissaoVariavel", .kind = Kind::Grid, .parent = "tsComissaoVariavel", .row = 0, .dataSource = "DS_Tipo_Comissao_Variavel", .readOnly = ReadOnlyRule::Always},
         {.name = "tsPagamentoComissao", .kind = Kind::Page, .parent = "pcCriterios", .caption = "Critério para Pagamento Comissão"},
         {.name = "dbgComissao", .kind = Kind::Grid, .parent = "tsPagamentoComissao", .row = 0, .dataSource = "DS_PagamentoComissao", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_comissao", .kind = Kind::Button, .parent = "tsPagamentoComissao", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_mod_comissao", .kind = Kind::Button, .parent = "tsPagamentoComissao", .row = 0, .column = 2, .caption = "Modifica", .stacked = true},
         {.name = "b_del_comissao", .kind = Kind::Button, .parent = "tsPagamentoComissao", .row = 0, .column = 3, .caption = "Exclui", .stacked = true},
         {.name = "dbtPercentualTotal", .kind = Kind::Text, .parent = "tsPagamentoComissao", .row = 1, .dataSource = "DS_PagamentoComissao", .field = "PERCENTUAL_TOTAL", .caption = "Percentual Total", .width = 70, .alignRight = true},

         {.name = "TbsCliente", .kind = Kind::Page, .parent = "PageControl1", .caption = "Clientes"},
         {.name = "b_seleciona_todos", .kind = Kind::Button, .parent = "TbsCliente", .row = 0, .column = 0, .caption = "Selecionar Todos"},
         {.name = "b_desmarca_todos", .kind = Kind::Button, .parent = "TbsCliente", .row = 0, .column = 1, .caption = "Desmarcar Todos"},
         {.name = "b_inverte_selecao", .kind = Kind::Button, .parent = "TbsCliente", .row = 0, .column = 2, .caption = "Inverter Seleção"},
         {.name = "rbAtivo", .kind = Kind::RadioButton, .parent = "TbsCliente", .row = 0, .column = 3, .caption = "Ativo", .pushRight = true},
         {.name = "rbExcluido", .kind = Kind::RadioButton, .parent = "TbsCliente", .row = 0, .column = 4, .caption = "Excluído"},
         {.name = "dbgCliente", .kind = Kind::Grid, .parent = "TbsCliente", .row = 1, .dataSource = "DS_Cliente_Representante", .readOnly = ReadOnlyRule::Always},
         {.name = "b_adiciona_cliente", .kind = Kind::Button, .parent = "TbsCliente", .row = 1, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_exclui_cliente", .kind = Kind::Button, .parent = "TbsCliente", .row = 1, .column = 2, .caption = "Exclui", .stacked = true},
         {.name = "b_ativa_cliente", .kind = Kind::Button, .parent = "TbsCliente", .row = 1, .column = 3, .caption = "Ativa", .stacked = true},
         {.kind = Kind::Label, .parent = "TbsCliente", .row = 2, .caption = "<span style=\"color:#c00000\">&#9632;</span> Não Atualizado"},

         {.name = "TbsHistoricoBloqueio", .kind = Kind::Page, .parent = "PageControl1", .caption = "Histórico Bloqueio"},
         {.name = "dbgBloqueio", .kind = Kind::Grid, .parent = "TbsHistoricoBloqueio", .row = 0, .dataSource = "DS_Bloqueio", .readOnly = ReadOnlyRule::Always},

         {.name = "Preferencias", .kind = Kind::Page, .parent = "PageControl1", .caption = "Preferências", .grid = true},
         {.name = "pnlVenda", .kind = Kind::Panel, .parent = "Preferencias", .row = 0, .column = 0, .flat = true, .grid = true, .columnSpan = 4},
         {.name = "chkBloqueioAutomatico", .kind = Kind::CheckBox, .parent = "pnlVenda", .row = 0, .column = 0, .dataSource = "DS_Representante", .field = "BLOQUEIO_AUTOMATICO", .caption = "Bloqueio automático para os Clientes", .values = "1;0"},
         {.name = "chkVerificaLimiteCredito", .kind = Kind::CheckBox, .parent = "pnlVenda", .row = 1, .column = 0, .dataSource = "DS_Representante", .field = "VERIFICA_LIMITE_CREDITO", .caption = "Verifica Limite de Crédito", .values = "1;0"},
         {.name = "chkParticipaCampanhaVenda", .kind = Kind::CheckBox, .parent = "pnlVenda", .row = 2, .column = 0, .dataSource = "DS_Representante", .field = "PARTICIPA_CAMPANHA_VENDA", .caption = "Participa Campanha Venda", .values = "1;0"},
         {.name = "gbAtendimento", .kind = Kind::GroupBox, .parent = "pnlVenda", .row = 0, .column = 1, .caption = "Atendimento", .grid = true, .rowSpan = 3},
         {.name = "rgVendaPadrao", .kind = Kind::RadioGroup, .parent = "gbAtendimento", .row = 0, .column = 0, .dataSource = "DS_Representante", .field = "VENDA_PADRAO", .caption = "Padrão", .items = "Balcão;Telefone;Visita", .values = "BA;TE;VI"},
         {.name = "gbVendaPermitida", .kind = Kind::GroupBox, .parent = "gbAtendimento", .row = 0, .column = 1, .caption = "Permitido"},
         {.name = "chkVendaBalcao", .kind = Kind::CheckBox, .parent = "gbVendaPermitida", .row = 0, .dataSource = "DS_Representante", .field = "VENDA_BALCAO", .caption = "Balcão", .values = "1;0"},
         {.name = "chkVendaTelefone", .kind = Kind::CheckBox, .parent = "gbVendaPermitida", .row = 1, .dataSource = "DS_Representante", .field = "VENDA_TELEFONE", .caption = "Telefone", .values = "1;0"},
         {.name = "chkVendaVisita", .kind = Kind::CheckBox, .parent = "gbVendaPermitida", .row = 2, .dataSource = "DS_Representante", .field = "VENDA_VISITA", .caption = "Visita", .values = "1;0"},
         {.name = "gbDescontos", .kind = Kind::GroupBox, .parent = "pnlVenda", .row = 0, .column = 2, .caption = "Descontos no Pedido"},
         {.name = "chkDescontoPromocional", .kind = Kind::CheckBox, .parent = "gbDescontos", .row = 0, .dataSource = "DS_Representante", .field = "DESCONTO_PROMOCIONAL", .caption = "Promocional", .values = "1;0"},
         {.name = "gbFinanceiro", .kind = Kind::GroupBox, .parent = "pnlVenda", .row = 1, .column = 2, .caption = "Financeiro", .rowSpan = 2},
         {.name = "chkAbatimentoAutomatico", .kind = Kind::CheckBox, .parent = "gbFinanceiro", .row = 0, .dataSource = "DS_Representante", .field = "ABATIMENTO_AUTOMATICO_TIT", .caption = "Abatimento Automático", .values = "1;0"},
         {.name = "rgCobranca", .kind = Kind::RadioGroup, .parent = "pnlVenda", .row = 0, .column = 3, .dataSource = "DS_Representante", .field = "ACESSAR_COBRANCA", .caption = "Cobrança", .items = "Permitir;Não permitir", .values = "1;0", .rowSpan = 3},
         {.name = "rgAgrupamento", .kind = Kind::GroupBox, .parent = "Preferencias", .row = 1, .column = 0, .caption = "Tipo de Agente", .width = 170},
         {.name = "rbAtacado", .kind = Kind::RadioButton, .parent = "rgAgrupamento", .row = 0, .column = 0, .caption = "Atacado"},
         {.name = "rbVarejo", .kind = Kind::RadioButton, .parent = "rgAgrupamento", .row = 0, .column = 1, .caption = "Varejo"},
         {.name = "gbContabilidade", .kind = Kind::GroupBox, .parent = "Preferencias", .row = 1, .column = 1, .caption = "Contabilidade"},
         {.name = "edtContaContabil", .parent = "gbContabilidade", .row = 0, .dataSource = "DS_Representante", .field = "NUMERO_CONTA", .caption = "Conta", .width = 90, .lookup = "sbContaContabil"},
         {.name = "sbContaContabil", .kind = Kind::LookupButton, .parent = "gbContabilidade", .row = 0, .column = 1},
         {.name = "dbtContaContabil", .kind = Kind::Text, .parent = "gbContabilidade", .row = 0, .column = 2, .dataSource = "DS_Representante", .field = "DESCRICAO_CONTA"},
         {.name = "gbAcrescimoMaximo", .kind = Kind::GroupBox, .parent = "Preferencias", .row = 1, .column = 2, .caption = "Acréscimo Máx. Pedido"},
         {.name = "edtPercentualLimite", .parent = "gbAcrescimoMaximo", .row = 0, .dataSource = "DS_Representante", .field = "PERCENTUAL_LIMITE_PEDIDO", .caption = "% Máx. Item", .width = 70, .lookup = "sbContaContabil"},
         {.name = "gbPocket", .kind = Kind::GroupBox, .parent = "Preferencias", .row = 1, .column = 3, .caption = "Pocket"},
         {.name = "edtSenhaPocket", .parent = "gbPocket", .row = 0, .dataSource = "DS_Representante", .field = "SENHA_POCKET", .caption = "Senha Pocket", .width = 120, .lookup = "sbContaContabil"},
         {.name = "gbNumeracao", .kind = Kind::GroupBox, .parent = "Preferencias", .row = 2, .column = 0, .caption = "Numeração dos Pedidos", .columnSpan = 3},
         {.name = "edtLote", .parent = "gbNumeracao", .row = 0, .column = 0, .dataSource = "DS_Numeracao_Pedidos", .field = "SEQUENCIAL_GRUPO", .caption = "Lote", .width = 90},
         {.name = "edtLimite", .parent = "gbNumeracao", .row = 0, .column = 1, .dataSource = "DS_Numeracao_Pedidos", .field = "VALOR_LIMITE", .caption = "Limite", .width = 90},
         {.name = "edtUltimoPedido", .parent = "gbNumeracao", .row = 0, .column = 2, .dataSource = "DS_Numeracao_Pedidos", .field = "ULTIMO_PEDIDO", .caption = "Último Pedido", .width = 90},
         {.name = "b_add_numeracao", .kind = Kind::Button, .parent = "gbNumeracao", .row = 0, .column = 3, .caption = "Adiciona"},
         {.name = "b_del_numeracao", .kind = Kind::Button, .parent = "gbNumeracao", .row = 0, .column = 4, .caption = "Exclui"},
         {.name = "gbObjetoCusto", .kind = Kind::GroupBox, .parent = "Preferencias", .row = 2, .column = 3, .caption = "Objeto de Custo"},
         {.name = "edtObjetoCusto", .parent = "gbObjetoCusto", .row = 0, .dataSource = "DS_Representante", .field = "CODIGO_OBJETO_CUSTO", .caption = "Obj.", .width = 50, .lookup = "sbObjetoCusto"},
         {.name = "sbObjetoCusto", .kind = Kind::LookupButton, .parent = "gbObjetoCusto", .row = 0, .column = 1},
         {.name = "dbtObjetoCusto", .kind = Kind::Text, .parent = "gbObjetoCusto", .row = 0, .column = 2, .dataSource = "DS_Representante", .field = "DESCRICAO_OBJ_CUSTO"},
         {.name = "pcListas", .kind = Kind::PageControl, .parent = "Preferencias", .row = 3, .column = 0, .columnSpan = 4},
         {.name = "tsCategoria", .kind = Kind::Page, .parent = "pcListas", .caption = "Categoria Pedido"},
         {.name = "dbgCategoria", .kind = Kind::Grid, .parent = "tsCategoria", .row = 0, .dataSource = "DS_Categoria_Pedido", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_categoria", .kind = Kind::Button, .parent = "tsCategoria", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_mod_categoria", .kind = Kind::Button, .parent = "tsCategoria", .row = 0, .column = 2, .caption = "Modifica", .stacked = true},
         {.name = "b_del_categoria", .kind = Kind::Button, .parent = "tsCategoria", .row = 0, .column = 3, .caption = "Exclui", .stacked = true},
         {.name = "b_todas_categoria", .kind = Kind::Button, .parent = "tsCategoria", .row = 0, .column = 4, .caption = "Adicionar Todas", .stacked = true},
         {.name = "tsLinha", .kind = Kind::Page, .parent = "pcListas", .caption = "Linhas"},
         {.name = "dbgLinha", .kind = Kind::Grid, .parent = "tsLinha", .row = 0, .dataSource = "DS_Linha", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_linha", .kind = Kind::Button, .parent = "tsLinha", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_mod_linha", .kind = Kind::Button, .parent = "tsLinha", .row = 0, .column = 2, .caption = "&Modifica", .stacked = true},
         {.name = "b_del_linha", .kind = Kind::Button, .parent = "tsLinha", .row = 0, .column = 3, .caption = "Exclui", .stacked = true},
         {.name = "b_todas_linha", .kind = Kind::Button, .parent = "tsLinha", .row = 0, .column = 4, .caption = "Adicionar Todas", .stacked = true},
         {.name = "tsTabelaPreco", .kind = Kind::Page, .parent = "pcListas", .caption = "Tabelas de Preço"},
         {.name = "dbgTabelaPreco", .kind = Kind::Grid, .parent = "tsTabelaPreco", .row = 0, .dataSource = "DS_Tabela_Preco", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_tabela", .kind = Kind::Button, .parent = "tsTabelaPreco", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_del_tabela", .kind = Kind::Button, .parent = "tsTabelaPreco", .row = 0, .column = 2, .caption = "Exclui", .stacked = true},
         {.name = "b_todas_tabela", .kind = Kind::Button, .parent = "tsTabelaPreco", .row = 0, .column = 3, .caption = "Adicionar Todas", .stacked = true},
         {.name = "tsCondicao", .kind = Kind::Page, .parent = "pcListas", .caption = "Condições de Pagamento"},
         {.name = "dbgCondicao", .kind = Kind::Grid, .parent = "tsCondicao", .row = 0, .dataSource = "DS_Condicao_Pagamento", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_condicao", .kind = Kind::Button, .parent = "tsCondicao", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_del_condicao", .kind = Kind::Button, .parent = "tsCondicao", .row = 0, .column = 2, .caption = "Exclui", .stacked = true},
         {.name = "b_todas_condicao", .kind = Kind::Button, .parent = "tsCondicao", .row = 0, .column = 3, .caption = "Adicionar Todas", .stacked = true},
         {.name = "tsRegiao", .kind = Kind::Page, .parent = "pcListas", .caption = "Regiões de Venda"},
         {.name = "dbgSetor", .kind = Kind::Grid, .parent = "tsRegiao", .row = 0, .column = 0, .dataSource = "DS_Setor", .readOnly = ReadOnlyRule::Always},
         {.name = "dbgRegiao", .kind = Kind::Grid, .parent = "tsRegiao", .row = 0, .column = 1, .dataSource = "DS_Regiao_Venda", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_regiao", .kind = Kind::Button, .parent = "tsRegiao", .row = 0, .column = 2, .caption = "Adiciona", .stacked = true},
         {.name = "b_del_regiao", .kind = Kind::Button, .parent = "tsRegiao", .row = 0, .column = 3, .caption = "Exclui", .stacked = true},
         {.name = "b_todas_regiao", .kind = Kind::Button, .parent = "tsRegiao", .row = 0, .column = 4, .caption = "Adicionar Todas", .stacked = true},
         {.name = "tsEspecie", .kind = Kind::Page, .parent = "pcListas", .caption = "Espécie Pagamento"},
         {.name = "dbgEspecie", .kind = Kind::Grid, .parent = "tsEspecie", .row = 0, .dataSource = "DS_Especie_Pagamento", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_especie", .kind = Kind::Button, .parent = "tsEspecie", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_mod_especie", .kind = Kind::Button, .parent = "tsEspecie", .row = 0, .column = 2, .caption = "Modifica", .stacked = true},
         {.name = "b_del_especie", .kind = Kind::Button, .parent = "tsEspecie", .row = 0, .column = 3, .caption = "Exclui", .stacked = true},
         {.name = "b_todas_especie", .kind = Kind::Button, .parent = "tsEspecie", .row = 0, .column = 4, .caption = "Adicionar Todas", .stacked = true},
         {.name = "tsCotas", .kind = Kind::Page, .parent = "pcListas", .caption = "Cotas"},
         {.name = "dbgCota", .kind = Kind::Grid, .parent = "tsCotas", .row = 0, .dataSource = "DS_Cota", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_cota", .kind = Kind::Button, .parent = "tsCotas", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true, .menuOf = "dbgCota", .shortcut = "Ins"},
         {.name = "b_del_cota", .kind = Kind::Button, .parent = "tsCotas", .row = 0, .column = 2, .caption = "Exclui", .stacked = true, .menuOf = "dbgCota", .shortcut = "Ctrl+Del"},
         {.name = "b_todas_cota", .kind = Kind::Button, .parent = "tsCotas", .row = 0, .column = 3, .caption = "Adicionar Todas", .stacked = true},

         {.name = "TabSheet3", .kind = Kind::Page, .parent = "PageControl1", .caption = "Equipe Vendas"},
         {.name = "edtGerente", .parent = "TabSheet3", .row = 0, .dataSource = "DS_Representante", .field = "CODIGO_GERENTE", .caption = "Gerente", .width = 80, .lookup = "sbGerente"},
         {.name = "sbGerente", .kind = Kind::LookupButton, .parent = "TabSheet3", .row = 0, .column = 1},
         {.name = "lblGerente", .kind = Kind::Label, .parent = "TabSheet3", .row = 0, .column = 2},
         {.name = "dbgVendedor", .kind = Kind::Grid, .parent = "TabSheet3", .row = 1, .dataSource = "DS_AgenteVendedor", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_vendedor", .kind = Kind::Button, .parent = "TabSheet3", .row = 1, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_del_vendedor", .kind = Kind::Button, .parent = "TabSheet3", .row = 1, .column = 2, .caption = "Exclui", .stacked = true},

         {.name = "TabSheet4", .kind = Kind::Page, .parent = "PageControl1", .caption = "Suplente"},
         {.name = "dbgSuplente", .kind = Kind::Grid, .parent = "TabSheet4", .row = 0, .dataSource = "DS_Suplente", .readOnly = ReadOnlyRule::Always},
         {.name = "b_add_suplente", .kind = Kind::Button, .parent = "TabSheet4", .row = 0, .column = 1, .caption = "Adiciona", .stacked = true},
         {.name = "b_mod_suplente", .kind = Kind::Button, .parent = "TabSheet4", .row = 0, .column = 2, .caption = "Modifica", .stacked = true},
         {.name = "b_del_suplente", .kind = Kind::Button, .parent = "TabSheet4", .row = 0, .column = 3, .caption = "Exclui", .stacked = true}},
    .columns = {{.grid = "dbgComissaoVariavel", .field = "TIPO", .caption = "Tipo", .width = 90},
                {.grid = "dbgComissaoVariavel", .field = "DESCRICAO", .caption = "Descrição", .width = 240},
                {.grid = "dbgComissaoVariavel", .field = "FAIXA_INICIAL", .caption = "De %", .width = 70},
                {.grid = "dbgComissaoVariavel", .field = "FAIXA_FINAL", .caption = "Até %", .width = 70},
                {.grid = "dbgComissaoVariavel", .field = "PREMIO", .caption = "Prêmio %", .width = 70},
                {.grid = "dbgComissao", .field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 60},
                {.grid = "dbgComissao", .field = "CODIGO_ESPECIE", .caption = "Código Espécie", .width = 100},
                {.grid = "dbgComissao", .field = "PERCENTUAL_PAGAMENTO", .caption = "% Pagamento", .width = 90},
                {.grid = "dbgComissao", .field = "CODIGO_ENTIDADE", .caption = "Código Entidade", .width = 100},
                {.grid = "dbgComissao", .field = "NOME", .caption = "Razão Social", .width = 260},
                {.grid = "dbgCliente", .field = "SELECAO", .caption = "Sel.", .width = 34, .checkValues = "1;0"},
                {.grid = "dbgCliente", .field = "CODIGO_CLIENTE", .caption = "Código", .width = 60},
                {.grid = "dbgCliente", .field = "CGC", .caption = "CNPJ", .width = 130},
                {.grid = "dbgCliente", .field = "RAZAO_SOCIAL", .caption = "Razão Social", .width = 220},
                {.grid = "dbgCliente", .field = "DESCRICAO_CIDADE", .caption = "Cidade", .width = 120},
                {.grid = "dbgCliente", .field = "NOME_FANTAZIA", .caption = "Fantasia", .width = 140},
                {.grid = "dbgCliente", .field = "FONE", .caption = "Telefone", .width = 100},
                {.grid = "dbgCliente", .field = "E_MAIL", .caption = "E-Mail", .width = 160},
                {.grid = "dbgCliente", .field = "ENDERECO", .caption = "Endereço", .width = 180},
                {.grid = "dbgCliente", .field = "BAIRRO", .caption = "Bairro", .width = 100},
                {.grid = "dbgCliente", .field = "CEP", .caption = "CEP", .width = 80},
                {.grid = "dbgBloqueio", .field = "DATA", .caption = "Data", .width = 90, .format = "dd/mm/yyyy"},
                {.grid = "dbgBloqueio", .field = "MOTIVO", .caption = "Motivo", .width = 320},
                {.grid = "dbgBloqueio", .field = "TIPO", .caption = "Tipo", .width = 100},
                {.grid = "dbgBloqueio", .field = "USUARIO", .caption = "Usuário", .width = 100},
                {.grid = "dbgCategoria", .field = "SEQUENCIAL_CATEGORIA_PEDIDO", .caption = "Código", .width = 60},
                {.grid = "dbgCategoria", .field = "DESCRICAO", .caption = "Nome", .width = 260},
                {.grid = "dbgCategoria", .field = "DESCRICAO_DEFAULT", .caption = "Padrão", .width = 60},
                {.grid = "dbgLinha", .field = "AGENTE_PRINCIPAL", .caption = "Principal", .width = 60},
                {.grid = "dbgLinha", .field = "CODIGO_LINHA", .caption = "Código", .width = 60},
                {.grid = "dbgLinha", .field = "DESCRICAO_LINHA", .caption = "Descrição", .width = 200},
                {.grid = "dbgLinha", .field = "ACRESCIMO", .caption = "Acréscimo", .width = 80},
                {.grid = "dbgLinha", .field = "DESCONTO", .caption = "Desconto", .width = 80},
                {.grid = "dbgLinha", .field = "VALOR", .caption = "Verba Atual", .width = 90},
                {.grid = "dbgTabelaPreco", .field = "NUMERO_TABELA", .caption = "Número", .width = 70},
                {.grid = "dbgTabelaPreco", .field = "DESCRICAO", .caption = "Descrição", .width = 260},
                {.grid = "dbgTabelaPreco", .field = "TIPO_PRECO", .caption = "Preço", .width = 100},
                {.grid = "dbgCondicao", .field = "CODIGO_CONDICAO_PAGAMENTO", .caption = "Código", .width = 70},
                {.grid = "dbgCondicao", .field = "DESCRICAO", .caption = "Descrição", .width = 240},
                {.grid = "dbgCondicao", .field = "QTDE_PARCELAS", .caption = "Qtde. Parcelas", .width = 90},
                {.grid = "dbgSetor", .field = "SEQUENCIAL_SETOR_VENDA", .caption = "Setor", .width = 60},
                {.grid = "dbgSetor", .field = "NOME_SETOR", .caption = "Descrição", .width = 200},
                {.grid = "dbgRegiao", .field = "SEQUENCIAL_REGIAO_VENDA", .caption = "Região", .width = 60},
                {.grid = "dbgRegiao", .field = "NOME_REGIAO", .caption = "Descrição", .width = 220},
                {.grid = "dbgEspecie", .field = "ID_ESPECIE_COBRANCA", .caption = "Código", .width = 60},
                {.grid = "dbgEspecie", .field = "DESCRICAO", .caption = "Descrição", .width = 220},
                {.grid = "dbgEspecie", .field = "TIPO", .caption = "Tipo", .width = 100},
                {.grid = "dbgEspecie", .field = "PEDIDO_MINIMO", .caption = "Pedido Mínimo", .width = 100},
                {.grid = "dbgCota", .field = "CODIGO_COTA", .caption = "Código", .width = 60},
                {.grid = "dbgCota", .field = "DESCRICAO", .caption = "Descrição", .width = 240},
                {.grid = "dbgCota", .field = "ESPECIE", .caption = "Espécie", .width = 130},
                {.grid = "dbgCota", .field = "VOLUME_GERAL", .caption = "Volume Geral de Vendas", .width = 140},
                {.grid = "dbgVendedor", .field = "CODIGO_VENDEDOR", .caption = "Código", .width = 70},
                {.grid = "dbgVendedor", .field = "NOME VENDEDOR", .caption = "Vendedor", .width = 280},
                {.grid = "dbgSuplente", .field = "CODIGO_SUPLENTE", .caption = "Código", .width = 60},
                {.grid = "dbgSuplente", .field = "RAZAO_SOCIAL", .caption = "Suplente", .width = 220},
                {.grid = "dbgSuplente", .field = "DATA_INICIAL", .caption = "Data Inicial", .width = 90},
                {.grid = "dbgSuplente", .field = "DATA_FINAL", .caption = "Data Final", .width = 90},
                {.grid = "dbgSuplente", .field = "FONE", .caption = "Telefone", .width = 120},
                {.grid = "dbgSuplente", .field = "FONE_CELULAR", .caption = "Celular", .width = 110},
                {.grid = "dbgSuplente", .field = "E_MAIL", .caption = "E-Mail", .width = 180}},
    .handlers = {{.control = "qryRepresentante", .event = Event::AfterInsert, .handler = "qryRepresentanteAfterInsert"},
                 {.control = "qryRepresentante", .event = Event::BeforePost, .handler = "qryRepresentanteBeforePost"},
                 {.control = "Q_Tipo_Comissao", .event = Event::AfterScroll, .handler = "Q_Tipo_ComissaoAfterScroll"},
                 {.control = "Q_Categoria_Pedido", .event = Event::AfterInsert, .handler = "Q_Categoria_PedidoAfterInsert"},
                 {.control = "Q_Categoria_Pedido", .event = Event::BeforePost, .handler = "Q_Categoria_PedidoBeforePost"},
                 {.control = "Q_Tabela_Preco", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Condicao_Pagamento", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Cota", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Setor", .event = Event::AfterScroll, .handler = "Q_SetorAfterScroll"},
                 {.control = "Q_Regiao_Venda", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Regiao_Venda", .event = Event::BeforePost, .handler = "Q_Regiao_VendaBeforePost"},
                 {.control = "Q_Linha", .event = Event::AfterInsert, .handler = "Q_LinhaAfterInsert"},
                 {.control = "Q_Linha", .event = Event::BeforePost, .handler = "Q_LinhaBeforePost"},
                 {.control = "Q_Especie_Pagamento", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Especie_Pagamento", .event = Event::BeforePost, .handler = "Q_Especie_PagamentoBeforePost"},
                 {.control = "Q_AgenteVendedor", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Numeracao_Pedidos", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Numeracao_Pedidos", .event = Event::AfterPost, .handler = "Q_Numeracao_PedidosAfterPost"},
                 {.control = "Q_Suplente", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_Suplente", .event = Event::BeforePost, .handler = "Q_SuplenteBeforePost"},
                 {.control = "Q_PagamentoComissao", .event = Event::AfterInsert, .handler = "ListaAfterInsert"},
                 {.control = "Q_PagamentoComissao", .event = Event::BeforePost, .handler = "Q_PagamentoComissaoBeforePost"},
                 {.control = "sbTipoComissao", .event = Event::Click, .handler = "sbTipoComissaoClick"},
                 {.control = "edtTipoComissao", .event = Event::Exit, .handler = "edtTipoComissaoExit"},
                 {.control = "sbTipoFechamento", .event = Event::Click, .handler = "sbTipoFechamentoClick"},
                 {.control = "edtTipoFechamento", .event = Event::Exit, .handler = "edtTipoFechamentoExit"},
                 {.control = "chkRecebeComissaoEquipe", .event = Event::Click, .handler = "chkRecebeComissaoEquipeClick"},
                 {.control = "sbTipoComissaoEquipe", .event = Event::Click, .handler = "sbTipoComissaoEquipeClick"},
                 {.control = "edtTipoComissaoEquipe", .event = Event::Exit, .handler = "edtTipoComissaoEquipeExit"},
                 {.control = "b_add_comissao", .event = Event::Click, .handler = "b_add_comissaoClick"},
                 {.control = "b_mod_comissao", .event = Event::Click, .handler = "b_mod_comissaoClick"},
                 {.control = "dbgComissao", .event = Event::DblClick, .handler = "b_mod_comissaoClick"},
                 {.control = "b_del_comissao", .event = Event::Click, .handler = "b_del_comissaoClick"},
                 {.control = "b_seleciona_todos", .event = Event::Click, .handler = "b_seleciona_todosClick"},
                 {.control = "b_desmarca_todos", .event = Event::Click, .handler = "b_desmarca_todosClick"},
                 {.control = "b_inverte_selecao", .event = Event::Click, .handler = "b_inverte_selecaoClick"},
                 {.control = "rbAtivo", .event = Event::Click, .handler = "rbAtivoClick"},
                 {.control = "rbExcluido", .event = Event::Click, .handler = "rbExcluidoClick"},
                 {.control = "b_adiciona_cliente", .event = Event::Click, .handler = "b_adiciona_clienteClick"},
                 {.control = "b_exclui_cliente", .event = Event::Click, .handler = "b_exclui_clienteClick"},
                 {.control = "b_ativa_cliente", .event = Event::Click, .handler = "b_ativa_clienteClick"},
                 {.control = "rbAtacado", .event = Event::Click, .handler = "rbAtacadoClick"},
                 {.control = "rbVarejo", .event = Event::Click, .handler = "rbVarejoClick"},
                 {.control = "sbContaContabil", .event = Event::Click, .handler = "sbContaContabilClick"},
                 {.control = "edtContaContabil", .event = Event::Exit, .handler = "edtContaContabilExit"},
                 {.control = "sbObjetoCusto", .event = Event::Click, .handler = "sbObjetoCustoClick"},
                 {.control = "edtObjetoCusto", .event = Event::Exit, .handler = "edtObjetoCustoExit"},
                 {.control = "b_add_numeracao", .event = Event::Click, .handler = "b_add_numeracaoClick"},
                 {.control = "b_del_numeracao", .event = Event::Click, .handler = "b_del_numeracaoClick"},
                 {.control = "b_add_categoria", .event = Event::Click, .handler = "b_add_categoriaClick"},
                 {.control = "b_mod_categoria", .event = Event::Click, .handler = "b_mod_categoriaClick"},
                 {.control = "dbgCategoria", .event = Event::DblClick, .handler = "b_mod_categoriaClick"},
                 {.control = "b_del_categoria", .event = Event::Click, .handler = "b_del_categoriaClick"},
                 {.control = "b_add_linha", .event = Event::Click, .handler = "b_add_linhaClick"},
                 {.control = "b_mod_linha", .event = Event::Click, .handler = "b_mod_linhaClick"},
                 {.control = "dbgLinha", .event = Event::DblClick, .handler = "b_mod_linhaClick"},
                 {.control = "b_add_tabela", .event = Event::Click, .handler = "b_add_tabelaClick"},
                 {.control = "b_add_condicao", .event = Event::Click, .handler = "b_add_condicaoClick"},
                 {.control = "b_add_regiao", .event = Event::Click, .handler = "b_add_regiaoClick"},
                 {.control = "b_add_especie", .event = Event::Click, .handler = "b_add_especieClick"},
                 {.control = "b_mod_especie", .event = Event::Click, .handler = "b_mod_especieClick"},
                 {.control = "dbgEspecie", .event = Event::DblClick, .handler = "b_mod_especieClick"},
                 {.control = "b_add_cota", .event = Event::Click, .handler = "b_add_cotaClick"},
                 {.control = "b_del_linha", .event = Event::Click, .handler = "b_del_listaClick"},
                 {.control = "b_del_tabela", .event = Event::Click, .handler = "b_del_listaClick"},
                 {.control = "b_del_condicao", .event = Event::Click, .handler = "b_del_listaClick"},
                 {.control = "b_del_regiao", .event = Event::Click, .handler = "b_del_listaClick"},
                 {.control = "b_del_especie", .event = Event::Click, .handler = "b_del_listaClick"},
                 {.control = "b_del_cota", .event = Event::Click, .handler = "b_del_listaClick"},
                 {.control = "b_todas_categoria", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "b_todas_linha", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "b_todas_tabela", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "b_todas_condicao", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "b_todas_regiao", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "b_todas_especie", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "b_todas_cota", .event = Event::Click, .handler = "b_todasClick"},
                 {.control = "sbGerente", .event = Event::Click, .handler = "sbGerenteClick"},
                 {.control = "edtGerente", .event = Event::Exit, .handler = "edtGerenteExit"},
                 {.control = "b_add_vendedor", .event = Event::Click, .handler = "b_add_vendedorClick"},
                 {.control = "b_del_vendedor", .event = Event::Click, .handler = "b_del_vendedorClick"},
                 {.control = "b_add_suplente", .event = Event::Click, .handler = "b_add_suplenteClick"},
                 {.control = "b_mod_suplente", .event = Event::Click, .handler = "b_mod_suplenteClick"},
                 {.control = "b_del_suplente", .event = Event::Click, .handler = "b_del_suplenteClick"}},
    };
    return d;
}
// clang-format on

}  // namespace

// The order of the steps matters: the builder first creates what the members point to, then come
// the settings the table does not state, then the dialogs that work on this form, and the record
// and its lists are opened last. The lists need the agent's code, which only the opened record can
// give.
TF_Entidade2_Representante::TF_Entidade2_Representante(QWidget* parent)
    : TF_Entidade2_Papel(TPapel::Representante, "F_Entidade2_Representante", QStringLiteral("Agente"), parent)
{
    // Set before anything is built, so code that runs during the build and looks for the agent
    // form through this pointer finds this one. A second form would take the pointer over, which
    // is why the destructor compares before clearing it.
    F_Entidade2_Representante = this;
    // Each entry pairs a member with the name the table uses for it; datasets, update objects,
    // sources, controls and handlers are all passed the same way. A named control or a handler
    // added to the table needs its member in the header and its line here. The unnamed percent
    // labels have no member and so no line.
    forms::FormBuilder(declaracao())
        .Build(*this, {ZELVA_MEMBER(qryRepresentante),
                       ZELVA_MEMBER(usqlRepresentante),
                       ZELVA_MEMBER(DS_Representante),
                       ZELVA_MEMBER(Q_Tipo_Comissao),
                       ZELVA_MEMBER(DS_Tipo_Comissao),
                       ZELVA_MEMBER(Q_Tipo_Comissao_Variavel),
                       ZELVA_MEMBER(DS_Tipo_Comissao_Variavel),
                       ZELVA_MEMBER(Q_Bloqueio),
                       ZELVA_MEMBER(DS_Bloqueio),
                       ZELVA_MEMBER(Q_Cliente_Representante),
                       ZELVA_MEMBER(Upd_Cliente_Representante),
                       ZELVA_MEMBER(DS_Cliente_Representante),
                       ZELVA_MEMBER(Q_Categoria_Pedido),
                       ZELVA_MEMBER(UPD_Categoria_Pedido),
                       ZELVA_MEMBER(DS_Categoria_Pedido),
                       ZELVA_MEMBER(Q_Tabela_Preco),
                       ZELVA_MEMBER(UPD_Tabela_Preco),
                       ZELVA_MEMBER(DS_Tabela_Preco),
                       ZELVA_MEMBER(Q_Condicao_Pagamento),
                       ZELVA_MEMBER(UPD_Condicao_Pagamento),
                       ZELVA_MEMBER(DS_Condicao_Pagamento),
                       ZELVA_MEMBER(Q_Cota),
                       ZELVA_MEMBER(UPD_Cota),
                       ZELVA_MEMBER(DS_Cota),
                       ZELVA_MEMBER(Q_Setor),
                       ZELVA_MEMBER(DS_Setor),
                       ZELVA_MEMBER(Q_Regiao_Venda),
                       ZELVA_MEMBER(UPD_Regiao_Venda),
                       ZELVA_MEMBER(DS_Regiao_Venda),
                       ZELVA_MEMBER(Q_Linha),
                       ZELVA_MEMBER(UPD_Linha),
                       ZELVA_MEMBER(DS_Linha),
                       ZELVA_MEMBER(Q_Especie_Pagamento),
                       ZELVA_MEMBER(UPD_Especie_Pagamento),
                       ZELVA_MEMBER(DS_Especie_Pagamento),
                       ZELVA_MEMBER(Q_AgenteVendedor),
                       ZELVA_MEMBER(Upd_AgenteVendedor),
                       ZELVA_MEMBER(DS_AgenteVendedor),
                       ZELVA_MEMBER(Q_Numeracao_Pedidos),
                       ZELVA_MEMBER(UPD_Numeracao_Pedidos),
                       ZELVA_MEMBER(DS_Numeracao_Pedidos),
                       ZELVA_MEMBER(Q_Suplente),
                       ZELVA_MEMBER(UPD_Suplente),
                       ZELVA_MEMBER(DS_Suplente),
                       ZELVA_MEMBER(Q_PagamentoComissao),
                       ZELVA_MEMBER(UPD_PagamentoComissao),
                       ZELVA_MEMBER(DS_PagamentoComissao),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(tsComissoes),
                       ZELVA_MEMBER(rgTipoAgente),
                       ZELVA_MEMBER(pnlTipos),
                       ZELVA_MEMBER(edtTipoComissao),
                       ZELVA_MEMBER(sbTipoComissao),
                       ZELVA_MEMBER(dbtTipoComissao),
                       ZELVA_MEMBER(edtTipoFechamento),
                       ZELVA_MEMBER(sbTipoFechamento),
                       ZELVA_MEMBER(dbtTipoFechamento),
                       ZELVA_MEMBER(gbComposicao),
                       ZELVA_MEMBER(dbtComissaoFixa),
                       ZELVA_MEMBER(dbtComissaoVariavel),
                       ZELVA_MEMBER(gbFormaPagamento),
                       ZELVA_MEMBER(dbtFaturamento),
                       ZELVA_MEMBER(dbtLiquidacao),
                       ZELVA_MEMBER(gbLogTipoComissao),
                       ZELVA_MEMBER(dbtDataAlteracao),
                       ZELVA_MEMBER(dbtUsuarioAlteracao),
                       ZELVA_MEMBER(gbComissaoEquipe),
                       ZELVA_MEMBER(chkRecebeComissaoEquipe),
                       ZELVA_MEMBER(edtTipoComissaoEquipe),
                       ZELVA_MEMBER(sbTipoComissaoEquipe),
                       ZELVA_MEMBER(dbtTipoComissaoEquipe),
                       ZELVA_MEMBER(rgBaseComissao),
                       ZELVA_MEMBER(pcCriterios),
                       ZELVA_MEMBER(tsComissaoVariavel),
                       ZELVA_MEMBER(dbgComissaoVariavel),
                       ZELVA_MEMBER(tsPagamentoComissao),
                       ZELVA_MEMBER(dbgComissao),
                       ZELVA_MEMBER(b_add_comissao),
                       ZELVA_MEMBER(b_mod_comissao),
                       ZELVA_MEMBER(b_del_comissao),
                       ZELVA_MEMBER(dbtPercentualTotal),
                       ZELVA_MEMBER(TbsCliente),
                       ZELVA_MEMBER(b_seleciona_todos),
                       ZELVA_MEMBER(b_desmarca_todos),
                       ZELVA_MEMBER(b_inverte_selecao),
                       ZELVA_MEMBER(rbAtivo),
                       ZELVA_MEMBER(rbExcluido),
                       ZELVA_MEMBER(dbgCliente),
                       ZELVA_MEMBER(b_adiciona_cliente),
                       ZELVA_MEMBER(b_exclui_cliente),
                       ZELVA_MEMBER(b_ativa_cliente),
                       ZELVA_MEMBER(TbsHistoricoBloqueio),
                       ZELVA_MEMBER(dbgBloqueio),
                       ZELVA_MEMBER(Preferencias),
                       ZELVA_MEMBER(pnlVenda),
                       ZELVA_MEMBER(chkBloqueioAutomatico),
                       ZELVA_MEMBER(chkVerificaLimiteCredito),
                       ZELVA_MEMBER(chkParticipaCampanhaVenda),
                       ZELVA_MEMBER(gbAtendimento),
                       ZELVA_MEMBER(rgVendaPadrao),
                       ZELVA_MEMBER(gbVendaPermitida),
                       ZELVA_MEMBER(chkVendaBalcao),
                       ZELVA_MEMBER(chkVendaTelefone),
                       ZELVA_MEMBER(chkVendaVisita),
                       ZELVA_MEMBER(gbDescontos),
                       ZELVA_MEMBER(chkDescontoPromocional),
                       ZELVA_MEMBER(gbFinanceiro),
                       ZELVA_MEMBER(chkAbatimentoAutomatico),
                       ZELVA_MEMBER(rgCobranca),
                       ZELVA_MEMBER(rgAgrupamento),
                       ZELVA_MEMBER(rbAtacado),
                       ZELVA_MEMBER(rbVarejo),
                       ZELVA_MEMBER(gbContabilidade),
                       ZELVA_MEMBER(edtContaContabil),
                       ZELVA_MEMBER(sbContaContabil),
                       ZELVA_MEMBER(dbtContaContabil),
                       ZELVA_MEMBER(gbAcrescimoMaximo),
                       ZELVA_MEMBER(edtPercentualLimite),
                       ZELVA_MEMBER(gbPocket),
                       ZELVA_MEMBER(edtSenhaPocket),
                       ZELVA_MEMBER(gbObjetoCusto),
                       ZELVA_MEMBER(edtObjetoCusto),
                       ZELVA_MEMBER(sbObjetoCusto),
                       ZELVA_MEMBER(dbtObjetoCusto),
                       ZELVA_MEMBER(gbNumeracao),
                       ZELVA_MEMBER(edtLote),
                       ZELVA_MEMBER(edtLimite),
                       ZELVA_MEMBER(edtUltimoPedido),
                       ZELVA_MEMBER(b_add_numeracao),
                       ZELVA_MEMBER(b_del_numeracao),
                       ZELVA_MEMBER(pcListas),
                       ZELVA_MEMBER(tsCategoria),
                       ZELVA_MEMBER(dbgCategoria),
                       ZELVA_MEMBER(b_add_categoria),
                       ZELVA_MEMBER(b_mod_categoria),
                       ZELVA_MEMBER(b_del_categoria),
                       ZELVA_MEMBER(b_todas_categoria),
                       ZELVA_MEMBER(tsLinha),
                       ZELVA_MEMBER(dbgLinha),
                       ZELVA_MEMBER(b_add_linha),
                       ZELVA_MEMBER(b_mod_linha),
                       ZELVA_MEMBER(b_del_linha),
                       ZELVA_MEMBER(b_todas_linha),
                       ZELVA_MEMBER(tsTabelaPreco),
                       ZELVA_MEMBER(dbgTabelaPreco),
                       ZELVA_MEMBER(b_add_tabela),
                       ZELVA_MEMBER(b_del_tabela),
                       ZELVA_MEMBER(b_todas_tabela),
                       ZELVA_MEMBER(tsCondicao),
                       ZELVA_MEMBER(dbgCondicao),
                       ZELVA_MEMBER(b_add_condicao),
                       ZELVA_MEMBER(b_del_condicao),
                       ZELVA_MEMBER(b_todas_condicao),
                       ZELVA_MEMBER(tsRegiao),
                       ZELVA_MEMBER(dbgSetor),
                       ZELVA_MEMBER(dbgRegiao),
                       ZELVA_MEMBER(b_add_regiao),
                       ZELVA_MEMBER(b_del_regiao),
                       ZELVA_MEMBER(b_todas_regiao),
                       ZELVA_MEMBER(tsEspecie),
                       ZELVA_MEMBER(dbgEspecie),
                       ZELVA_MEMBER(b_add_especie),
                       ZELVA_MEMBER(b_mod_especie),
                       ZELVA_MEMBER(b_del_especie),
                       ZELVA_MEMBER(b_todas_especie),
                       ZELVA_MEMBER(tsCotas),
                       ZELVA_MEMBER(dbgCota),
                       ZELVA_MEMBER(b_add_cota),
                       ZELVA_MEMBER(b_del_cota),
                       ZELVA_MEMBER(b_todas_cota),
                       ZELVA_MEMBER(TabSheet3),
                       ZELVA_MEMBER(edtGerente),
                       ZELVA_MEMBER(sbGerente),
                       ZELVA_MEMBER(lblGerente),
                       ZELVA_MEMBER(dbgVendedor),
                       ZELVA_MEMBER(b_add_vendedor),
                       ZELVA_MEMBER(b_del_vendedor),
                       ZELVA_MEMBER(TabSheet4),
                       ZELVA_MEMBER(dbgSuplente),
                       ZELVA_MEMBER(b_add_suplente),
                       ZELVA_MEMBER(b_mod_suplente),
                       ZELVA_MEMBER(b_del_suplente),
                       ZELVA_MEMBER(qryRepresentanteAfterInsert),
                       ZELVA_MEMBER(qryRepresentanteBeforePost),
                       ZELVA_MEMBER(Q_Tipo_ComissaoAfterScroll),
                       ZELVA_MEMBER(Q_Categoria_PedidoAfterInsert),
                       ZELVA_MEMBER(Q_Categoria_PedidoBeforePost),
                       ZELVA_MEMBER(ListaAfterInsert),
                       ZELVA_MEMBER(Q_SetorAfterScroll),
                       ZELVA_MEMBER(Q_Regiao_VendaBeforePost),
                       ZELVA_MEMBER(Q_LinhaAfterInsert),
                       ZELVA_MEMBER(Q_LinhaBeforePost),
                       ZELVA_MEMBER(Q_Especie_PagamentoBeforePost),
                       ZELVA_MEMBER(Q_Numeracao_PedidosAfterPost),
                       ZELVA_MEMBER(Q_SuplenteBeforePost),
                       ZELVA_MEMBER(Q_PagamentoComissaoBeforePost),
                       ZELVA_MEMBER(sbTipoComissaoClick),
                       ZELVA_MEMBER(edtTipoComissaoExit),
                       ZELVA_MEMBER(sbTipoFechamentoClick),
                       ZELVA_MEMBER(edtTipoFechamentoExit),
                       ZELVA_MEMBER(chkRecebeComissaoEquipeClick),
                       ZELVA_MEMBER(sbTipoComissaoEquipeClick),
                       ZELVA_MEMBER(edtTipoComissaoEquipeExit),
                       ZELVA_MEMBER(b_add_comissaoClick),
                       ZELVA_MEMBER(b_mod_comissaoClick),
                       ZELVA_MEMBER(b_del_comissaoClick),
                       ZELVA_MEMBER(b_seleciona_todosClick),
                       ZELVA_MEMBER(b_desmarca_todosClick),
                       ZELVA_MEMBER(b_inverte_selecaoClick),
                       ZELVA_MEMBER(rbAtivoClick),
                       ZELVA_MEMBER(rbExcluidoClick),
                       ZELVA_MEMBER(b_adiciona_clienteClick),
                       ZELVA_MEMBER(b_exclui_clienteClick),
                       ZELVA_MEMBER(b_ativa_clienteClick),
                       ZELVA_MEMBER(rbAtacadoClick),
                       ZELVA_MEMBER(rbVarejoClick),
                       ZELVA_MEMBER(sbContaContabilClick),
                       ZELVA_MEMBER(edtContaContabilExit),
                       ZELVA_MEMBER(sbObjetoCustoClick),
                       ZELVA_MEMBER(edtObjetoCustoExit),
                       ZELVA_MEMBER(b_add_numeracaoClick),
                       ZELVA_MEMBER(b_del_numeracaoClick),
                       ZELVA_MEMBER(b_add_categoriaClick),
                       ZELVA_MEMBER(b_mod_categoriaClick),
                       ZELVA_MEMBER(b_del_categoriaClick),
                       ZELVA_MEMBER(b_add_linhaClick),
                       ZELVA_MEMBER(b_mod_linhaClick),
                       ZELVA_MEMBER(b_add_tabelaClick),
                       ZELVA_MEMBER(b_add_condicaoClick),
                       ZELVA_MEMBER(b_add_regiaoClick),
                       ZELVA_MEMBER(b_add_especieClick),
                       ZELVA_MEMBER(b_mod_especieClick),
                       ZELVA_MEMBER(b_add_cotaClick),
                       ZELVA_MEMBER(b_del_listaClick),
                       ZELVA_MEMBER(b_todasClick),
                       ZELVA_MEMBER(sbGerenteClick),
                       ZELVA_MEMBER(edtGerenteExit),
                       ZELVA_MEMBER(b_add_vendedorClick),
                       ZELVA_MEMBER(b_del_vendedorClick),
                       ZELVA_MEMBER(b_add_suplenteClick),
                       ZELVA_MEMBER(b_mod_suplenteClick),
                       ZELVA_MEMBER(b_del_suplenteClick)});
    // The form's own layout is taken to be a vertical box; the cast is not checked at run time, so
    // another kind of layout here would be undefined behaviour. The large factor gives the page
    // control the spare height before anything else the base places in the form.
    static_cast<QVBoxLayout*>(layout())->setStretchFactor(PageControl1, 100);
    setDesignSize(QSize(820, 560));

    // The buttons are tied to clicked and not to toggled. Qt emits clicked for a user's action but
    // not for setChecked, so showing the defaults in FormShow, or putting the old type back after
    // a refusal, does not run rgTipoAgenteClick again. The connection is made for each button
    // because the group has one button per agent type.
    for (int i = 0; i < rgTipoAgente->Items().size(); ++i)
        ConnectHandler(rgTipoAgente->Button(i), &QAbstractButton::clicked, this, [this] { rgTipoAgenteClick(); });
    // What is typed here shows as dots; the text in the field itself is changed only when the
    // record is posted, in qryRepresentanteBeforePost.
    edtSenhaPocket->setEchoMode(QLineEdit::Password);
    // Must come before AbreListas below: abreClientes looks at the radio buttons to choose between
    // active and excluded links, and the first list is to be the active one.
    rbAtivo->setChecked(true);
    // Bringing a link back makes sense for excluded links only. The first list holds the active
    // ones, so the button starts disabled, in the same state rbAtivoClick gives it.
    b_ativa_cliente->setEnabled(false);
    Q_Cliente_Representante.SetDisplayFormat(QStringLiteral("SELECAO"), QStringLiteral("0"));
    // Gives the grid's model a function that picks the text colour of each row. It captures
    // nothing of the form: the query and the row number come as arguments, so it holds no pointer
    // that could outlive its target.
    dbgCliente->Model()->RowTextColor = [](TQuery& q, int row) {
        // The red is the same as the c00000 square of the legend under the grid; change the two
        // together, or the legend no longer explains the rows. QColor() is Qt's invalid colour and
        // stands for a row without a colour of its own.
        return ClienteNaoAtualizado(q, row) ? QColor(0xC0, 0x00, 0x00) : QColor();
    };
    for (const char* campo : {"PERCENTUAL_PAGAMENTO", "PERCENTUAL_TOTAL"})
        Q_PagamentoComissao.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",#,##,0.00"));
    for (const char* campo : {"COMISSAO_FIXA", "COMISSAO_VARIAVEL", "FATURAMENTO", "LIQUIDACAO"})
        Q_Tipo_Comissao.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral("##0.00"));
    for (const char* campo : {"VALOR", "DESCONTO", "ACRESCIMO"})
        Q_Linha.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral(",0.00;-,0.00"));
    Q_Especie_Pagamento.SetDisplayFormat(QStringLiteral("PEDIDO_MINIMO"), QStringLiteral(",0.00;-,0.00"));
    Q_Numeracao_Pedidos.SetDisplayFormat(QStringLiteral("VALOR_LIMITE"), QStringLiteral(",0.00;-,0.00"));
    // The quota page starts hidden, and this must happen before AbreListas: abreCotas reads the
    // quotas only when the page is visible and closes the query otherwise. FormShow decides again
    // once it knows the company's branch of activity.
    pcListas->setTabVisible(pcListas->indexOf(tsCotas), false);

    // The four dialogs are kept for the life of the form and receive it by reference, so they are
    // made after Build, when its controls exist. Each has two owners, the unique_ptr and the Qt
    // parent; the destructor settles which of them lets go.
    F_Regiao = std::make_unique<TF_Entidade2_Representante_Detalhe_Regiao>(*this, this);
    F_Linha = std::make_unique<TF_Entidade2_Representante_Detalhe_Linha>(*this, this);
    F_Especie_Cobranca = std::make_unique<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>(*this, this);
    F_Suplente = std::make_unique<TF_Entidade2_Representante_Detalhe_Suplente>(*this, this);
    defineRegistro(qryRepresentante, DS_Representante);
    PageControl1->setCurrentWidget(tsComissoes);
    // The record is looked up by the entity and not by the agent's code, because an entity that is
    // not an agent yet has no such code. For it the query opens without a row, and much of the
    // form treats an empty qryRepresentante as a new agent.
    qryRepresentante.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(idEntidade());
    qryRepresentante.Open();
    // Comes after the record is open, since the lists are bound to the code found in it. For a new
    // agent that code is 0.
    AbreListas();
    // Remembers the commission type as it was read, so that the check before post can tell a real
    // change from a plain save. For example, a record read with type 3 and saved with 3 gets no
    // stamp; saved with 5 it gets the date and the user, and 5 becomes the value to compare with.
    // Without a record the remembered value is null.
    m_tipoComissaoAnterior = qryRepresentante.IsEmpty()
                                 ? QVariant()
                                 : qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value();
}

// Releases the dialogs while the queries they work on still exist, then withdraws the global
// pointer.
TF_Entidade2_Representante::~TF_Entidade2_Representante()
{
    // A destructor's body runs before the members are destroyed, so resetting here does not depend
    // on the order in which the header declares dialogs and queries. Deleting a child widget also
    // takes it off its Qt parent's list, so the parent does not delete the dialog a second time.
    F_Regiao.reset();
    F_Linha.reset();
    F_Especie_Cobranca.reset();
    F_Suplente.reset();
    // Another agent form may have been created meanwhile and have taken the pointer; that one must
    // stay reachable.
    if (F_Entidade2_Representante == this)
        F_Entidade2_Representante = nullptr;
}

// the lists' rows

void TF_Entidade2_Representante::qryRepresentanteAfterInsert(TQuery& DataSet)
{
    // The defaults come as pairs of column name and value from the agent rules, so each name has
    // to be a column of the record's SELECT. The entity's id and the agent's code are not set
    // here: copiaDadosEntidade puts them in.
    for (const auto& [campo, valor] : ValoresNovoRepresentante())
        DataSet.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
}

// One handler serves the queries of the agent's lists. It recognises the query by its address,
// draws the new row's key from the matching sequence and ties the row to the agent. A query that
// is not in the table, such as the customer links, is left as it is. The category and line queries
// arrive here through handlers of their own, which then add their defaults.
void TF_Entidade2_Representante::ListaAfterInsert(TQuery& DataSet)
{
    // Built at each call because it holds the addresses of this form's own queries; as a static
    // table it would keep pointing at the first form. A new list that inserts rows needs its line
    // here, or its rows are posted without key and agent.
    const struct {
        // Compared by address with the query that raised the event.
        TQuery* lista;
        // The list's own key column, the one its update object's WHERE clause uses.
        const char* chave;
        // Full name of the database sequence, schema included. The schema and the shortened name
        // do not always follow from the list's table, so the name is spelled out rather than
        // derived.
        const char* sequencia;
    } chaves[] = {
        {&Q_Categoria_Pedido, "ID_CATEGORIA_PEDIDO_REPRESENT", "ZELVA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT"},
        {&Q_Linha, "SEQUENCIAL_LINHA_REPRESENTANTE", "ZELVA_VEN.SQ_LINHA_REPRESENTANTE"},
        {&Q_Tabela_Preco, "ID_TABELA_PRECO_REPRESENTANTE", "ZELVA_VEN.SQ_TABELA_PRECO_REPRESENTANTE"},
        {&Q_Condicao_Pagamento, "ID_CONDICAO_PAGAMENTO_REPRES", "ZELVA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES"},
        {&Q_Regiao_Venda, "SEQUENCIAL_REGIAO_REPRESENTANT", "ZELVA_FIN.SQ_REGIAO_REPRESENTANTE"},
        {&Q_Especie_Pagamento, "ID_ESPECIE_COBRANCA_REPRES", "ZELVA_FIN.SQ_ESPECIE_COBRANCA_REPRES"},
        {&Q_Cota, "ID_COTA_VENDA_REPRESENTANTE", "ZELVA_VEN.SQ_COTA_VENDA_REPRESENTANTE"},
        {&Q_AgenteVendedor, "ID_AGENTE_VENDEDOR", "ZELVA_FIN.SQ_AGENTE_VENDEDOR"},
        {&Q_Numeracao_Pedidos, "ID_PEDIDO_CONTROLE_NUMERO", "ZELVA_VEN.SQ_PEDIDO_CONTROLE_NUMERO"},
        {&Q_Suplente, "ID_SUPLENTE", "ZELVA_FIN.SQ_SUPLENTE"},
        {&Q_PagamentoComissao, "ID_CRITERIO_PAGAMENTO_COMISSAO", "ZELVA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO"},
    };
    // There is one line per query, so at most one matches and one insert draws one number, even
    // though the loop runs on to the end.
    for (const auto& c : chaves)
        if (c.lista == &DataSet) {
            // The key is drawn when the row is inserted and not when it is written, because the
            // duplicate checks before post need it to leave the row itself out. An insert that is
            // then cancelled has used up its number, so gaps in the keys are normal. The number
            // travels as a double, which is exact for whole numbers up to 2 to the power of 53.
            DataSet.FieldByName(QString::fromLatin1(c.chave))
                .SetAsFloat(PegaProximoSequencial(QString::fromLatin1(c.sequencia)));
            // With no written agent this would be 0 and the row would belong to nobody, so the
            // buttons that add a row see to it that the agent is written before they insert.
            DataSet.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
        }
}

void TF_Entidade2_Representante::Q_Categoria_PedidoAfterInsert(TQuery& DataSet)
{
    // The shared handler comes first, for the key and the agent's code; this one only adds what is
    // particular to the category.
    ListaAfterInsert(DataSet);
    // A new category is not the agent's default one until the user says so. 0 is written instead
    // of leaving the field null, so the dialog and the check before post find a plain number.
    DataSet.FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(0);
}

void TF_Entidade2_Representante::Q_LinhaAfterInsert(TQuery& DataSet)
{
    // Key and agent's code first, as for the other lists.
    ListaAfterInsert(DataSet);
    // A new line starts with zeros, so an agent's line without discount or surcharge is stored
    // with 0 and not with null. The 0 in PRINCIPAL lasts only until the post: Q_LinhaBeforePost
    // turns anything but 1 into null.
    for (const char* zero : {"PRINCIPAL", "DESCONTO", "ACRESCIMO"})
        DataSet.FieldByName(QString::fromLatin1(zero)).SetAsInteger(0);
}

void TF_Entidade2_Representante::Q_Tipo_ComissaoAfterScroll(TQuery& DataSet)
{
    // The bands of the variable commission follow the type currently read. An empty query has no
    // row to take the type from, so 0 is bound in its place and the grid drops the bands of the
    // type shown before.
    ReabreQuery(Q_Tipo_Comissao_Variavel,
                {{QStringLiteral("ID_TIPO_COMISSAO"),
                  DataSet.IsEmpty() ? QVariant(0) : DataSet.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value()}});
}

// Makes the two grids of the region page master and detail: moving to another sector reads that
// sector's regions.
void TF_Entidade2_Representante::Q_SetorAfterScroll(TQuery&) { abreRegioes(); }

void TF_Entidade2_Representante::Q_Numeracao_PedidosAfterPost(TQuery& DataSet)
{
    // The numbering is edited directly in the form's fields and not in a dialog, so nothing else
    // would send it: the query caches its updates, and a post alone leaves the row in memory.
    gravaJa(DataSet);
    // An agent has one numbering row. Once it is written the button that adds one goes off, and
    // b_del_numeracaoClick turns it on again when the row is gone.
    b_add_numeracao->setEnabled(false);
}

QString TF_Entidade2_Representante::texto(const char* campo)
{
    // Reads the current row, so the callers first make sure the record has one.
    return qryRepresentante.FieldByName(QString::fromLatin1(campo)).AsString();
}

double TF_Entidade2_Representante::CodigoRepresentante()
{
    // 0 is the form's sign for "no agent to hang rows on": the query is closed, it has no row, or
    // the row has no code yet. Active is tested first, as the other tests and the field need an
    // open query. Callers compare with 0 to decide that the agent has to be written, and queries
    // opened with 0 show the lists of a new agent as empty.
    return qryRepresentante.Active() && !qryRepresentante.IsEmpty()
               ? qryRepresentante.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).AsFloat()
               : 0;
}

// Reads all the agent's lists again. Used when the form is built and after "Adicionar Todas", and
// usable with no agent at all, since the code is then 0 and each query still opens.
void TF_Entidade2_Representante::AbreListas()
{
    // Read once, so the lists bound here directly belong to the same agent.
    const double codigo = CodigoRepresentante();
    // These eight queries take the agent's code as their only parameter and under the same name.
    // Q_Setor is among them and must be open before abreRegioes further down, which reads its
    // current row.
    for (TQuery* q : {&Q_Bloqueio, &Q_Categoria_Pedido, &Q_Tabela_Preco, &Q_Condicao_Pagamento, &Q_Setor, &Q_Linha,
                      &Q_Especie_Pagamento, &Q_AgenteVendedor})
        ReabreQuery(*q, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
    // Apart from the loop because this query names its parameter REPRESENTANTE.
    ReabreQuery(Q_Suplente, {{QStringLiteral("REPRESENTANTE"), codigo}});
    // Opened on its own just before the button below, whose state depends on whether it found a
    // row.
    ReabreQuery(Q_Numeracao_Pedidos, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
    // The button is on only while the agent has no numbering, which keeps it to one row per agent.
    b_add_numeracao->setEnabled(Q_Numeracao_Pedidos.IsEmpty());
    // Called outright and not left to the scroll of Q_Setor, so that the region list is right for
    // an agent without sectors too.
    abreRegioes();
    abreCotas();
    abreClientes();
    abreTipoComissao();
    abreCriterios();
}

void TF_Entidade2_Representante::abreRegioes()
{
    // The sector under the cursor, or 0 when the sector list is closed or empty; reading the field
    // without a row would not give a sector.
    const QVariant setor = Q_Setor.Active() && !Q_Setor.IsEmpty() ? Q_Setor.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).Value()
                                                                  : QVariant(0);
    // For example, with agent 7 and the cursor on sector 2 the regions read are those of agent 7
    // in sector 2 alone; the agent's regions of sector 5 show when the cursor goes there.
    ReabreQuery(Q_Regiao_Venda, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()},
                                 {QStringLiteral("SEQUENCIAL_SETOR_VENDA"), setor}});
}

void TF_Entidade2_Representante::pesquisaRegistro(const char* campo, const QString& sql,
                                                  const std::function<void()>& saida)
{
    // The search shows the SQL's columns, and the 1 makes the first of them the result, so each
    // SQL passed here must start with the value the field takes. The :WordSearch parameter is left
    // to the search. The exit handler is passed along because a value picked in the dialog does
    // not leave the edit, and without it the descriptions beside the field would stay those of the
    // old code.
    PoeCodigoEscolhido(qryRepresentante, QString::fromLatin1(campo), PesquisaCodigo(sql, 1, {}, true), saida);
}

void TF_Entidade2_Representante::sbTipoComissaoClick()
{
    // The exit handler looks the chosen type up, shows its description and fills the composition
    // and payment boxes, just as after typing the code.
    pesquisaRegistro("ID_TIPO_COMISSAO",
                     QStringLiteral("SELECT /* PRG #4379 */ ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\""
                                    " FROM ZELVA_FIN.TIPO_COMISSAO WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                     [this] { edtTipoComissaoExit(); });
}

void TF_Entidade2_Representante::sbTipoFechamentoClick()
{
    // The exit handler fills in the description of the closing type, as it does for a typed code.
    pesquisaRegistro(
        "ID_TIPO_FECHAMENTO_COMISSAO",
        QStringLiteral("SELECT /* PRG #4379 */ ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\""
                       " FROM ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
        [this] { edtTipoFechamentoExit(); });
}

void TF_Entidade2_Representante::sbTipoComissaoEquipeClick()
{
    // The third column shows how each type is worked out, because not every type can be saved as a
    // team commission: the check before post accepts composition S, shown as "Padrão", only. The
    // DECODE ends in a default, so any other letter, and null too, appears as "Margem". The result
    // is the code in the first column.
    pesquisaRegistro("ID_TIPO_COMISSAO_EQUIPE",
                     QStringLiteral("SELECT /* PRG #4379 */ ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\","
                                    " DECODE(COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'Margem')"
                                    " \"Método Apuração\" FROM ZELVA_FIN.TIPO_COMISSAO"
                                    " WHERE UPPER(DESCRICAO) LIKE :WordSearch"),
                     [this] { edtTipoComissaoEquipeExit(); });
}

void TF_Entidade2_Representante::sbContaContabilClick()
{
    // Only active accounts without child accounts are offered. The check before post asks the same
    // again, since an account can also be typed. What is chosen is the account's number; the key
    // that is stored, CODIGO_CONTA_CONTABIL, is found from it at the post.
    pesquisaRegistro("NUMERO_CONTA",
                     QStringLiteral("SELECT /* PRG #4379 */ DISTINCT CONTA \"Conta\", CLASSIFICACAO \"Classificação\","
                                    " DESCRICAO \"Descrição\" FROM ZELVA_FIS.CONTA_CONTABIL"
                                    " WHERE UPPER(DESCRICAO) LIKE :WordSearch AND ATIVA = 1"
                                    " AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0"
                                    " ORDER BY CLASSIFICACAO"),
                     [this] { edtContaContabilExit(); });
}

void TF_Entidade2_Representante::sbGerenteClick()
{
    // Only supervisors and managers, types S and G, can be chosen. The same condition stands in
    // edtGerenteExit and in the check before post; the three have to be changed together.
    pesquisaRegistro(
        "CODIGO_GERENTE",
        QStringLiteral("SELECT /* PRG #4379 */ CODIGO_REPRESENTANTE \"Código\", RAZAO_SOCIAL \"Razão Social\","
                       " NOME_FANTASIA \"Nome Fantasia\" FROM ZELVA_FIN.REPRESENTANTE"
                       " WHERE TIPO_AGENTE IN ('S', 'G') AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch"
                       " ORDER BY RAZAO_SOCIAL"),
        [this] { edtGerenteExit(); });
}

void TF_Entidade2_Representante::sbObjetoCustoClick()
{
    // The search, its result column and the description's table are described once in
    // kObjetoCusto, which the exit handler below uses as well, so picking and typing a code end in
    // the same description.
    PesquisaCampo(qryRepresentante, kObjetoCusto, edtObjetoCusto, {}, [this] { edtObjetoCustoExit(); });
}

// Looks up the description for the code now in the field, by the table and columns kObjetoCusto
// names.
void TF_Entidade2_Representante::edtObjetoCustoExit() { DescricaoCampo(qryRepresentante, kObjetoCusto); }

// Shows the order's maximum surcharge only to users allowed to see it, and lets the accounting box
// fill the gap when it is hidden.
void TF_Entidade2_Representante::mostraLimitePedido()
{
    // USER is the database user of the session, so the right belongs to the login and not to the
    // agent being shown. Both names are trimmed, so padding with blanks makes no difference. A
    // user without an employee row gives a null value, which counts as 0, and the box stays
    // hidden.
    const bool visualiza =
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ VISUALIZA_PERC_LIMITE_PEDIDO FROM ZELVA_RH.FUNCIONARIO"
                                         " WHERE TRIM(USERNAME) = TRIM(USER)"),
                          {})
            .toInt()
        == 1;
    // The page is declared with grid = true and so has a grid layout; the cast is not checked and
    // depends on that entry of the table.
    auto* grade = static_cast<QGridLayout*>(Preferencias->layout());
    // A grid layout offers no way to change the span of a widget already in it, so the box is
    // taken out and put back. Taking it out of the layout neither deletes nor hides it.
    grade->removeWidget(gbContabilidade);
    // Row 1, column 1 is the place the table gives the box. With the right it takes one column,
    // beside the surcharge box in column 2; without it, it spans columns 1 and 2. The call can be
    // repeated, as the form may be shown more than once.
    grade->addWidget(gbContabilidade, 1, 1, 1, visualiza ? 1 : 2);
    gbAcrescimoMaximo->setVisible(visualiza);
}

void TF_Entidade2_Representante::abreCotas()
{
    // The visible page is the sign that the company works with quotas. For others the query is
    // closed, so no quotas are read for a page nobody can open. Whoever changes the page's
    // visibility has to call this afterwards, as FormShow does.
    if (pcListas->isTabVisible(pcListas->indexOf(tsCotas)))
        ReabreQuery(Q_Cota, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
    else
        Q_Cota.Close();
}

void TF_Entidade2_Representante::abreTipoComissao()
{
    // Read from the record and not from the edit, so it also works when no record is there; the
    // type is then null.
    const QVariant tipo = qryRepresentante.Active() && !qryRepresentante.IsEmpty()
                              ? qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).Value()
                              : QVariant();
    // A null type is bound as 0, because no row can match a comparison with null in any case and 0
    // is the value this form uses for "none". The boxes then show no percentages.
    ReabreQuery(Q_Tipo_Comissao, {{QStringLiteral("ID_TIPO_COMISSAO"), tipo.isNull() ? QVariant(0) : tipo}});
    // Read here as well as in the scroll handler, so the bands belong to this type whether or not
    // reopening the query above raises a scroll.
    ReabreQuery(Q_Tipo_Comissao_Variavel, {{QStringLiteral("ID_TIPO_COMISSAO"), tipo.isNull() ? QVariant(0) : tipo}});
}

void TF_Entidade2_Representante::abreCriterios()
{
    // The total per company is worked out by the database, as a sum over the criteria of the same
    // agent and company. It is therefore right only after a new read, and a criterion added or
    // changed has to be followed by this.
    ReabreQuery(Q_PagamentoComissao, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::abreClientes()
{
    // One query serves both views, with EXCLUIDOS choosing between them: 0 gives the links without
    // an exclusion date, 1 those with one. SELECAO is a constant 0 in the SELECT, so reading the
    // list again also removes the ticks.
    ReabreQuery(Q_Cliente_Representante, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()},
                                          {QStringLiteral("EXCLUIDOS"), rbExcluido->isChecked() ? 1 : 0}});
}

// show and close

void TF_Entidade2_Representante::FormShow()
{
    // The branch of activity of the current company decides which pages exist for the user. It is
    // asked at each show, because the form may be built before the company is known or changed.
    const QString ramo = PegaRamoAtividadeEmpresa(PegaEmpresa());
    // The sales team page is for companies of branch AGRI only.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), ramo == u"AGRI");
    // The quota page, hidden since the constructor, is for branch OUTR only.
    pcListas->setTabVisible(pcListas->indexOf(tsCotas), ramo == u"OUTR");
    // After the line above, since abreCotas reads or closes the quotas by the page's visibility.
    abreCotas();
    pcListas->setCurrentIndex(0);
    // The grouping lives in a table of its own and not in the agent's record. An agent without a
    // row there gives a null value, which counts as 0 and shows as "Atacado". The choice on the
    // screen therefore does not prove that one is stored, which is why listasFechadas looks for
    // the row itself. Checking the button here raises no click and so writes nothing.
    const QVariant agrupamento =
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ TIPO_AGRUPAMENTO FROM ZELVA_VEN.AGRUPAMENTO_AGENTE "
                                         "WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                          {{QStringLiteral("CODIGO"), CodigoRepresentante()}});
    (agrupamento.toInt() == 1 ? rbVarejo : rbAtacado)->setChecked(true);
    // Starts over at each show. The region page's delete button sets it, and listasFechadas then
    // no longer insists on a sector.
    m_excluiuRegiao = false;
    // An agent not yet kept shows the defaults its record will get, the
    // record itself untouched until the user changes something.
    if (qryRepresentante.IsEmpty()) {
        // The button is found through the position of the letter in the group's values, so
        // reordering the types in the table does no harm, but a type R must remain in it.
        // setChecked raises no clicked, so rgTipoAgenteClick does not run and no record is begun.
        rgTipoAgente->Button(int(rgTipoAgente->Values().indexOf(QStringLiteral("R"))))->setChecked(true);
        // Same way for the sales default, BA, "Balcão".
        rgVendaPadrao->Button(int(rgVendaPadrao->Values().indexOf(QStringLiteral("BA"))))->setChecked(true);
    }
    // Runs at each show, as the right depends on the database user.
    mostraLimitePedido();
    // The manager's name is no column of the record; the exit handler is what fetches it, so it is
    // called once here to show the name beside the stored code.
    edtGerenteExit();
    pcCriterios->setCurrentIndex(0);
    // Taken from the entity in the detail form: person type F names the document CPF, any other
    // value CNPJ.
    const QString documento = Detalhe.qryEntidade.FieldByName(QStringLiteral("TIPO_PESSOA")).AsString() == u"F"
                                  ? QStringLiteral("CPF")
                                  : QStringLiteral("CNPJ");
    // The index 2 counts the entries of dbgCliente in the columns table: tick, code, document. A
    // column added before CGC there would make this rename the wrong title.
    dbgCliente->Columns[2].Title.Caption = documento;
    // Only types that lead a team have a team commission. For a new agent the box is shown too,
    // since its type is still open. The test for an empty record comes first, so the type is not
    // read from a row that is not there.
    gbComissaoEquipe->setVisible(qryRepresentante.IsEmpty() || LideraEquipe(texto("TIPO_AGENTE")));
    AplicaRegraAtividade();
    // Last, so that the state of the team fields set here is the one that stays. A new agent
    // counts as not receiving the team commission.
    HabilitaComissaoEquipe(qryRepresentante.IsEmpty()
                               ? 0
                               : qryRepresentante.FieldByName(QStringLiteral("RECEBE_COMISSAO_EQUIPE")).AsInteger());
}

// Whether the payment criteria add up, so that the form may close; if not, the user is told and
// the form stays open.
bool TF_Entidade2_Representante::criteriosFechados()
{
    // A read-only form cannot correct its criteria: it closes whatever
    // they add up to.
    if (!Editavel() || Q_PagamentoComissao.IsEmpty())
        return true;
    // Each row carries the total of its whole company, so a total appears as often as the company
    // has criteria. For example, 60 and 40 for company 1 and 50 for company 2 give the list 100,
    // 100, 50.
    std::vector<double> totais;
    // Walks the query itself, so the cursor ends after the last row. The totals are those of the
    // last read, which is why a change of the criteria is followed by reading them again.
    for (Q_PagamentoComissao.First(); !Q_PagamentoComissao.Eof(); Q_PagamentoComissao.Next())
        totais.push_back(Q_PagamentoComissao.FieldByName(QStringLiteral("PERCENTUAL_TOTAL")).AsFloat());
    // The rule stands with the agent rules and answers with the text to show; an empty text means
    // the totals are in order.
    const QString mensagem = VerificaPercentuais(totais);
    if (mensagem.isEmpty())
        return true;
    MessageDlg(mensagem, mtInformation, {mbOK});
    // FormClose turns this into caNone, so the form stays and the criteria can be corrected.
    return false;
}

// Whether the lists the company requires are filled in: a sales region, and the grouping as
// wholesale or retail.
bool TF_Entidade2_Representante::listasFechadas()
{
    // Where the save button is off the user could not supply what is missing, so the form closes
    // without a check.
    if (!B_Grava->isEnabled())
        return true;
    // Two switches of the current company, in the order of the SELECT: index 0 asks for a sales
    // region, index 1 for the grouping. A 1 makes the list compulsory.
    const std::vector<QVariant> parametros =
        PegaLinhaConsulta(QStringLiteral("SELECT /* PRG #4379 */ REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM "
                                         "ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA"),
                          {{QStringLiteral("EMPRESA"), PegaEmpresa()}});
    // A company without a parameter row requires nothing. The test also protects the two indexes
    // read below.
    if (parametros.size() < 2)
        return true;
    const double codigo = CodigoRepresentante();
    // Null counts as 0 here, so a switch that was left empty requires nothing.
    if (parametros[0].toInt() == 1) {
        // Read again from the database, so the check goes by what is really stored and not by what
        // the grid last showed.
        ReabreQuery(Q_Setor, {{QStringLiteral("CODIGO_REPRESENTANTE"), codigo}});
        // An agent without any sector may not be left, except after the region delete button was
        // used while the form was shown: the user has then emptied the list knowingly and is not
        // held back.
        if (Q_Setor.IsEmpty() && !m_excluiuRegiao) {
            MessageBox(QStringLiteral("É necessário o Agente possuir um Setor/Região de Venda!!!"),
                       QStringLiteral("Mensagem"), MB_OK);
            return false;
        }
    }
    // The question is whether a row exists, whatever its value: 0, wholesale, is a valid choice
    // and must pass, so the result is tested for null and not for 0. The radio buttons cannot
    // answer this, as they show "Atacado" for an agent without a row.
    if (parametros[1].toInt() == 1
        && PegaValorConsulta(
               QStringLiteral(
                   "SELECT /* PRG #4379 */ 1 FROM ZELVA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO"),
               {{QStringLiteral("CODIGO"), codigo}})
               .isNull()) {
        MessageBox(QStringLiteral("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"),
                   QStringLiteral("Mensagem"), MB_OK);
        return false;
    }
    return true;
}

// Adds the agent's own conditions to closing; the base's come first.
void TF_Entidade2_Representante::FormClose(TCloseAction& Action)
{
    // The base may already refuse the close; the line after this then leaves its answer untouched
    // and spares the user a second message.
    TF_Entidade2_Papel::FormClose(Action);
    if (Action == caNone)
        return;
    // The criteria are checked first and, when they fail, the lists are not looked at, so the user
    // gets one message at a time.
    if (!criteriosFechados() || !listasFechadas())
        Action = caNone;
}

// the record

void TF_Entidade2_Representante::copiaDadosEntidade(const TF_Entidade2_Detalhe::TEntidade& e)
{
    // Works on the record as it stands, which must already be in edit or insert, since fields are
    // set below.
    TQuery& q = qryRepresentante;
    // A new agent takes the entity's code when no agent holds it; one that
    // has its code keeps it, as its lists are kept under it.
    if (q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).IsNull()) {
        // The code column is shared with other agents, so the entity's code can be taken already.
        // For example, entity 120 becomes agent 120 unless the database has an agent with code
        // 120.
        const bool livre =
            PegaValorConsulta(
                QStringLiteral(
                    "SELECT /* PRG #4379 */ 1 FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO"),
                {{QStringLiteral("CODIGO"), e.CodigoEntidade}})
                .isNull();
        // When the code is taken the field is left null here; no other code is made up in its
        // place.
        if (livre)
            q.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsInteger(e.CodigoEntidade);
    }
    // Unlike the code, the entity's id is set each time this runs, and it is the column the record
    // is opened by.
    q.FieldByName(QStringLiteral("ID_ENTIDADE")).SetAsInteger(e.ID);
    // The agent keeps its own copy of name, address and documents, renewed here from the entity.
    // The two column names are passed because the document and state registration columns are
    // named per table.
    copiaCadastroEntidade(q, e, "CGC_CPF", "INSCRICAO_ESTADUAL_RG");
    // The mobile number is copied apart, into the agent's own column for it.
    poeTextoEntidade(q, "FONE_CELULAR", e.Celular);
}

// The last gate before the agent's record is posted. It refuses what does not fit together, clears
// what does not apply to the agent's type, and fills the columns the user does not type: the
// account's key, the stamp of the commission type and the stored form of the password. The order
// counts, as later checks rely on what earlier steps cleared.
void TF_Entidade2_Representante::qryRepresentanteBeforePost(TQuery& q)
{
    // Gives back the field itself and not a copy, so the same shorthand serves for reading and for
    // setting values on the record being posted.
    const auto campo = [&q](const char* nome) -> TField& { return q.FieldByName(QString::fromLatin1(nome)); };
    // Both are read before anything is changed below, so the checks for a team leader go by what
    // the user entered.
    const bool recebe = campo("RECEBE_COMISSAO_EQUIPE").AsInteger() == 1;
    const bool semTipoEquipe = campo("ID_TIPO_COMISSAO_EQUIPE").AsString().trimmed().isEmpty();
    // Types that lead a team may have a team commission, provided it is complete; for other types
    // it is removed.
    if (LideraEquipe(campo("TIPO_AGENTE").AsString())) {
        // A ticked box needs a commission type; blanks alone count as none.
        if (recebe && semTipoEquipe)
            Recusa(QStringLiteral("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!"),
                   mtWarning);
        // COMPOSICAO belongs to the commission type and is only carried along in the record;
        // edtTipoComissaoEquipeExit renews it when the code changes. Only S, the standard method,
        // is accepted.
        if (recebe && campo("COMPOSICAO").AsString() != u"S")
            Recusa(QStringLiteral(
                       "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro "
                       "Tipo Comissão que seja do Tipo Método Apuração Padrão."),
                   mtWarning);
    } else {
        // An agent that was a supervisor and is now a seller may still carry the old values, in a
        // box the form no longer shows. They are removed without asking.
        campo("RECEBE_COMISSAO_EQUIPE").SetAsInteger(0);
        campo("ID_TIPO_COMISSAO_EQUIPE").Clear();
    }
    // The opposite case: a type is given but the box is not ticked. Only team leaders can get here
    // with a type, because it was cleared above for the others.
    if (!campo("ID_TIPO_COMISSAO_EQUIPE").AsString().trimmed().isEmpty()
        && campo("RECEBE_COMISSAO_EQUIPE").AsInteger() != 1)
        Recusa(QStringLiteral(
                   "É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for "
                   "informado!"),
               mtWarning);
    // No manager is fine. A code that is given must belong to an agent of type S or G; the search
    // offers no others, but the code can be typed by hand.
    if (!campo("CODIGO_GERENTE").IsNull()
        && PegaValorConsulta(
               QStringLiteral(
                   "SELECT /* PRG #4379 */ 1 FROM ZELVA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO"
                   " AND TIPO_AGENTE IN ('S', 'G')"),
               {{QStringLiteral("CODIGO"), campo("CODIGO_GERENTE").AsFloat()}})
               .isNull())
        Recusa(QStringLiteral("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""),
               mtWarning);
    // The user works with the account's number while the record stores its key. An emptied number
    // must therefore clear the key as well, or the old account would stay stored behind an empty
    // field.
    if (campo("NUMERO_CONTA").AsString().trimmed().isEmpty()) {
        campo("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        // Finds the typed account together with its two conditions: index 0 is the key, index 1
        // whether it is active, index 2 whether it has accounts below it.
        const std::vector<QVariant> conta =
            PegaLinhaConsulta(QStringLiteral("SELECT /* PRG #4379 */ CODIGO_CONTA_CONTABIL, ATIVA, "
                                             "ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)"
                                             " FROM ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"),
                              {{QStringLiteral("CONTA"), campo("NUMERO_CONTA").AsFloat()}});
        // The lines below index the result without another test, so they depend on Recusa not
        // returning.
        if (conta.empty())
            Recusa(QStringLiteral("Conta Contábil não cadastrada!"), mtError);
        // An inactive account is refused here, although the search would not have offered it.
        if (conta[1].toInt() == 0)
            Recusa(QStringLiteral("Conta Contábil informada está desativada!"), mtError);
        // Only accounts of the last level take entries; one with children is a heading.
        if (conta[2].toInt() > 0)
            Recusa(QStringLiteral("A conta contábil não é do último nível !"), mtError);
        // Stored only after the account passed the three checks. NUMERO_CONTA is no part of the
        // insert and update statements, so this key is what links agent and account.
        campo("CODIGO_CONTA_CONTABIL").SetValue(conta[0]);
    }
    // The change is stamped once: the type stamped becomes the one later
    // saves compare with.
    const QVariant tipo = campo("ID_TIPO_COMISSAO").Value();
    // Compares with the type the record was read with or last stamped with, not with the field's
    // previous value, so typing a new code and then the old one again is no change.
    if (TipoComissaoMudou(m_tipoComissaoAnterior, tipo)) {
        // The server's clock and not the workstation's, so stamps made on different machines can
        // be compared.
        campo("DATA_ALTERACAO_TIPO_COMISSAO").SetAsDateTime(PegaDataServidor());
        campo("USUARIO_ALTERA_TIPO_COMISSAO").SetAsString(PegaUsuario());
        // Without this a second save in the same form would still differ from the type first read
        // and would stamp the record again.
        m_tipoComissaoAnterior = tipo;
    }
    // The handheld's password is never kept as typed.
    const QString senha = campo("SENHA_POCKET").AsString();
    // The second argument is new for each post: 64 bits from the operating system's random
    // generator, written as hexadecimal text of up to 16 digits.
    const QString guardada = GuardaSenhaPocket(senha, QByteArray::number(QRandomGenerator::system()->generate64(), 16));
    // The field is touched only when the text really differs. A record saved for another reason
    // keeps its password as it was and does not get a changed field.
    if (guardada != senha)
        campo("SENHA_POCKET").SetAsString(guardada);
}

// Makes sure there is a written agent before one of its lists changes, and leaves the record in
// edit. Pending changes are written, a new agent is inserted, and an agent in browse that already
// has its code is left alone.
void TF_Entidade2_Representante::SalvaAntes()
{
    // The second condition covers an agent that is not in edit and yet cannot carry a list: the
    // record is empty, or it has no code.
    if (emEdicao() || CodigoRepresentante() == 0) {
        // Insert when there is no row at all, Edit when the row exists but lacks its code. A
        // record already in edit or insert goes straight on to the save.
        if (!emEdicao())
            qryRepresentante.IsEmpty() ? qryRepresentante.Insert() : qryRepresentante.Edit();
        // Writes the record, with the checks of qryRepresentanteBeforePost. The callers insert
        // their list row only after this, so the row finds its agent in the database.
        GravaDados();
        // The agent's code is the one it was written with.
        qryRepresentante.Close();
        qryRepresentante.Open();
    }
    // The form expects the record in edit after a list action, so later changes in the fields are
    // taken and the save button has a record to write. Because of it, the next call finds the
    // record in edit and writes it again.
    qryRepresentante.Edit();
}

// commission

void TF_Entidade2_Representante::rgTipoAgenteClick()
{
    // The position in the group, not the letter that is stored.
    const int escolhido = rgTipoAgente->ItemIndex();
    // A group without a checked button has no type to put into the record.
    if (escolhido < 0)
        return;
    // The letter at the same position as the caption: the second item, "Supervisor", gives S.
    const QString novo = rgTipoAgente->Values().at(escolhido);
    // Asked before the record is touched, so a refused change leaves nothing to undo but the
    // button. The rule weighs the new type against the team commission as it stands. A new agent
    // has none yet, so any type will do.
    const QString recusa =
        qryRepresentante.IsEmpty()
            ? QString()
            : RecusaTipoAgente(novo, chkRecebeComissaoEquipe->isChecked(),
                               qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).Value());
    // The rule answers with the text to show; an empty one allows the change.
    if (!recusa.isEmpty()) {
        MessageDlg(recusa, mtWarning, {mbOK});
        // The group shows the record's type again.
        const int anterior = rgTipoAgente->Values().indexOf(texto("TIPO_AGENTE"));
        // A record without a type yet has no button to go back to. Checking the button raises no
        // clicked, so the handler does not start again for the old type.
        if (anterior >= 0)
            rgTipoAgente->Button(anterior)->setChecked(true);
        // Ends the click here; the user has already read the reason above.
        Abort();
    }
    if (qryRepresentante.State() == dsBrowse)
        qryRepresentante.Edit();
    else if (!emEdicao())
        qryRepresentante.Insert();
    // Puts the letter into the record, which the lines above have brought into edit or insert.
    qryRepresentante.FieldByName(QStringLiteral("TIPO_AGENTE")).SetAsString(novo);
    // The box follows the type at once. What it still holds for a type that leads no team is
    // cleared when the record is posted.
    gbComissaoEquipe->setVisible(LideraEquipe(novo));
}

void TF_Entidade2_Representante::chkRecebeComissaoEquipeClick()
{
    // Goes by the box and not by the field, so the result matches what the user has just clicked.
    HabilitaComissaoEquipe(chkRecebeComissaoEquipe->isChecked() ? 1 : 0);
}

// Opens or closes the team commission fields; valor is 1 when the agent receives it. Called at
// show time with the record's value and at each click with the box's.
void TF_Entidade2_Representante::HabilitaComissaoEquipe(int valor)
{
    // Both are needed: in a read-only form the fields stay closed even for an agent that receives
    // the commission.
    const bool livre = valor == 1 && Editavel();
    LiberaControle(edtTipoComissaoEquipe, livre);
    sbTipoComissaoEquipe->setEnabled(livre);
    rgBaseComissao->setEnabled(livre);
    // Unticking also removes the type, since a type without the tick is refused before post. It
    // happens only in edit and only when there is a type, so merely showing an agent changes
    // nothing.
    if (valor == 0 && emEdicao() && !qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).IsNull()) {
        qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE")).Clear();
        qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).Clear();
    }
}

// Runs when the edit is left and after the search; it turns the code into its description and
// reads the type's percentages.
void TF_Entidade2_Representante::edtTipoComissaoExit()
{
    // Outside edit nothing can have changed, and the description could not be set. A null code is
    // not looked up either.
    if (!emEdicao() || qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).IsNull())
        return;
    // One query tells both whether the type exists and what it is called: no row gives a null
    // value.
    const QVariant descricao = PegaValorConsulta(
        QStringLiteral("SELECT /* PRG #4379 */ DESCRICAO FROM ZELVA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"),
        {{QStringLiteral("ID"), qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO")).AsFloat()}});
    if (descricao.isNull()) {
        MessageDlg(QStringLiteral("Tipo de Comissão não Cadastrado !"), mtError, {mbOK});
        // Sends the user back to the code. The wrong value stays in the field, and the description
        // and boxes still show the type read before.
        edtTipoComissao->setFocus();
        return;
    }
    // The description is a column joined in by the SELECT; the record would show the new one only
    // after being read again, so it is put in by hand.
    PoeDescricao(qryRepresentante, QStringLiteral("DESCRICAO_TIPO_COMISSAO"), descricao);
    // Last, when the code is known to exist: the boxes and the bands now follow the new type.
    abreTipoComissao();
}

void TF_Entidade2_Representante::edtTipoFechamentoExit()
{
    // A reference to the field, not a copy of its value; the state is tested on the next line,
    // before the value is used.
    TField& tipo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_FECHAMENTO_COMISSAO"));
    if (!emEdicao() || tipo.IsNull())
        return;
    // No message here for an unknown code: the lookup then gives a null value, and that is what is
    // put in as the description.
    PoeDescricao(
        qryRepresentante, QStringLiteral("DESC_TIPO_FECHAMENTO_COMISSAO"),
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ DESCRICAO FROM ZELVA_FIN.TIPO_FECHAMENTO_COMISSAO"
                                         " WHERE ID_TIPO_FECHAMENTO_COMISSAO = :ID"),
                          {{QStringLiteral("ID"), tipo.AsFloat()}}));
}

void TF_Entidade2_Representante::edtContaContabilExit()
{
    // Also reached by tabbing through a record that is only being viewed; nothing may be set then.
    if (!emEdicao())
        return;
    // The account is handled as text here, and blanks around it do not count.
    const QString conta = qryRepresentante.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    // An empty account gets an empty description. So does one that is inactive or unknown: the
    // lookup asks for active accounts only and then finds nothing. The message about it comes at
    // the post.
    PoeDescricao(qryRepresentante, QStringLiteral("DESCRICAO_CONTA"),
                 conta.isEmpty() ? QVariant()
                                 : PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ DESCRICAO FROM"
                                                                    " ZELVA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA"
                                                                    " AND ATIVA = 1"),
                                                     {{QStringLiteral("CONTA"), conta}}));
}

// Like edtTipoComissaoExit, but it also renews the method the type is worked out by, which the
// check before post needs.
void TF_Entidade2_Representante::edtTipoComissaoEquipeExit()
{
    if (!emEdicao())
        return;
    TField& tipo = qryRepresentante.FieldByName(QStringLiteral("ID_TIPO_COMISSAO_EQUIPE"));
    // Emptying the code takes its description away too, so the form does not show a name without a
    // code.
    if (tipo.IsNull()) {
        qryRepresentante.FieldByName(QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE")).Clear();
        return;
    }
    // Fetches both columns at once, so description and method come from the same row.
    const std::vector<QVariant> linha = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /* PRG #4379 */ DESCRICAO, COMPOSICAO FROM ZELVA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID"),
        {{QStringLiteral("ID"), tipo.AsFloat()}});
    if (linha.empty()) {
        MessageDlg(QStringLiteral("Tipo de Comissão não Cadastrado !"), mtError, {mbOK});
        // Back to the code; description and method still belong to the type read before.
        edtTipoComissaoEquipe->setFocus();
        return;
    }
    PoeDescricao(qryRepresentante, QStringLiteral("DESCRICAO_TIPO_COMISSAO_EQUIPE"), linha[0]);
    // The check before post reads the method from the record and does not ask the database again.
    // Without this line it would judge the new type by the old one's method.
    PoeDescricao(qryRepresentante, QStringLiteral("COMPOSICAO"), linha[1]);
}

// Shows the manager's name beside the code. It changes no field, so it has no test for edit and
// FormShow can use it for a record just being viewed.
void TF_Entidade2_Representante::edtGerenteExit()
{
    // The order matters: an open query, then a row, then the field. FormShow calls this for new
    // agents as well, which have no row.
    const bool temGerente = qryRepresentante.Active() && !qryRepresentante.IsEmpty()
                            && !qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE")).IsNull();
    if (!temGerente) {
        // Otherwise the name of the former manager would stay beside an empty code.
        lblGerente->clear();
        return;
    }
    const double gerente = qryRepresentante.FieldByName(QStringLiteral("CODIGO_GERENTE")).AsFloat();
    // The lookup carries the same condition as the search, types S and G. A typed code of any
    // other agent leaves the label empty, a first hint before the post refuses it.
    lblGerente->setText(PegaValorCampo(QStringLiteral("ZELVA_FIN.REPRESENTANTE"), QStringLiteral("RAZAO_SOCIAL"),
                                       QStringLiteral("CODIGO_REPRESENTANTE"),
                                       QStringLiteral("tipo_agente IN ('S','G')"), gerente)
                            .toString());
}

// 0 is wholesale and 1 retail, the same numbers FormShow reads back from TIPO_AGRUPAMENTO.
void TF_Entidade2_Representante::rbAtacadoClick() { rgAgrupamentoClick(0); }

void TF_Entidade2_Representante::rbVarejoClick() { rgAgrupamentoClick(1); }

// Stores the grouping the moment it is clicked and does not wait for the agent's save.
void TF_Entidade2_Representante::rgAgrupamentoClick(int tipo)
{
    // The row is kept under the agent's code, so the agent has to be written first.
    SalvaAntes();
    // The grouping is the agent's own row, written in a transaction of its
    // own: what the entity detail has pending is not committed with it.
    TQuery q(QStringLiteral("Data_Base"));
    // Tries to change the row first; only when there is none does it insert one further down. That
    // way it need not ask beforehand, and an agent keeps a single row however often the choice
    // changes.
    q.SQL.Add(
        QStringLiteral("UPDATE /* PRG #4379 */ ZELVA_VEN.AGRUPAMENTO_AGENTE SET TIPO_AGRUPAMENTO = :TIPO"
                       " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"));
    q.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
    q.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    // Begun before the first statement, so the update and the insert that may follow are settled
    // together.
    TOwnTransaction transacao(q.Database());
    q.ExecSQL();
    // No row was changed, so this is the agent's first choice.
    if (q.RowsAffected() == 0) {
        // A query of its own, so the parameters and text of the update do not get mixed up with
        // those of the insert. It names the same database.
        TQuery insere(QStringLiteral("Data_Base"));
        insere.SQL.Add(QStringLiteral(
            "INSERT /* PRG #4379 */ INTO ZELVA_VEN.AGRUPAMENTO_AGENTE (ID_AGRUPAMENTO_AGENTE, CODIGO_REPRESENTANTE,"
            " TIPO_AGRUPAMENTO) VALUES (ZELVA_VEN.SQ_AGRUPAMENTO_AGENTE.NEXTVAL, :CODIGO_REPRESENTANTE, :TIPO)"));
        insere.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
        insere.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
        insere.ExecSQL();
    }
    // The last step: a failure in either statement leaves the function before it is reached.
    transacao.Commit();
}

namespace {

// The criterion dialog is made for each use and released after it, the
// list read again even when the dialog failed.
void comCriterio(TF_Entidade2_Representante& representante, const std::function<void(TF_CriterioPagamentoComissao&)>& uso)
{
    // Needed on two ways out, the normal one and the one through an exception, so it is written
    // once.
    const auto libera = [&representante] {
        // The dialog goes first and its pointer is set to null, so nobody reaches a deleted dialog
        // while the list is being read.
        delete F_CriterioPagamentoComissao;
        F_CriterioPagamentoComissao = nullptr;
        // Read again even after a cancelled or failed use, so the grid shows what is stored and
        // the totals per company are worked out anew.
        ReabreQuery(representante.Q_PagamentoComissao,
                    {{QStringLiteral("CODIGO_REPRESENTANTE"), representante.CodigoRepresentante()}});
    };
    // A new agent is written first, so the criterion carries its code; one
    // in browse stays so.
    if (representante.qryRepresentante.State() == dsEdit || representante.qryRepresentante.State() == dsInsert
        || representante.CodigoRepresentante() == 0)
        representante.SalvaAntes();
    // Created after the agent is written, since it receives the form and with it the agent's code.
    // The global owns it until the cleanup above deletes it.
    F_CriterioPagamentoComissao = new TF_CriterioPagamentoComissao(representante);
    // Catches whatever is thrown, of any type, only to clean up, and passes it on unchanged, so an
    // error or an abort still reaches the caller.
    try {
        uso(*F_CriterioPagamentoComissao);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

}  // namespace

void TF_Entidade2_Representante::b_add_comissaoClick()
{
    // comCriterio makes the dialog and cleans up after it; only the action on the list is given
    // from here. The captured form outlives the call, as the function is used before comCriterio
    // returns.
    comCriterio(*this, [this](TF_CriterioPagamentoComissao& d) { d.NovoRegistro(Q_PagamentoComissao); });
}

void TF_Entidade2_Representante::b_mod_comissaoClick()
{
    // Also the answer to a double click in the grid, which may well be empty. The test comes
    // first, so no dialog is made and no agent written for nothing.
    if (!Q_PagamentoComissao.IsEmpty())
        comCriterio(*this, [this](TF_CriterioPagamentoComissao& d) { d.AlteraRegistro(Q_PagamentoComissao); });
}

void TF_Entidade2_Representante::b_del_comissaoClick()
{
    // Same guard: without a row there is nothing to delete. The dialog's answer is not needed,
    // because the list is read again in any case.
    if (!Q_PagamentoComissao.IsEmpty())
        comCriterio(*this, [this](TF_CriterioPagamentoComissao& d) { (void)d.ExcluiRegistro(Q_PagamentoComissao, true, mrNone); });
}

// customers

void TF_Entidade2_Representante::MarcaClientes(int modo)
{
    // Sets the tick of all customers listed. modo 1 ticks them, 0 removes the ticks and 2 turns
    // each one over.
    TQuery& q = Q_Cliente_Representante;
    // Without an open list there is nothing to mark; First would need it open.
    if (!q.Active())
        return;
    // The grid would otherwise follow the cursor through the whole list and redraw at each row. It
    // has to be undone on both ways out, hence the try below.
    q.DisableControls();
    try {
        // Goes through the list once; afterwards the cursor stands behind the last row.
        for (q.First(); !q.Eof(); q.Next()) {
            const int marca = q.FieldByName(QStringLiteral("SELECAO")).AsInteger();
            q.Edit();
            // With modo 2 a tick of 1 becomes 0 and a 0 becomes 1. With 1 or 0 the value itself is
            // the new tick, whatever stood there.
            q.FieldByName(QStringLiteral("SELECAO")).SetAsInteger(modo == 2 ? (marca != 0 ? 0 : 1) : modo);
            // The tick stays in the query's cached row. SELECAO is a constant of the SELECT and no
            // statement of the update object names it, so it has no column in the database.
            q.Post();
        }
    } catch (...) {
        // Without this an error in the loop would leave the grid cut off from its query.
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

void TF_Entidade2_Representante::b_seleciona_todosClick() { MarcaClientes(1); }

void TF_Entidade2_Representante::b_desmarca_todosClick() { MarcaClientes(0); }

void TF_Entidade2_Representante::b_inverte_selecaoClick() { MarcaClientes(2); }

void TF_Entidade2_Representante::rbAtivoClick()
{
    // The radio buttons have changed by the time of the click, so the list read here is that of
    // the active links.
    abreClientes();
    // Adding and excluding belong to the active view, bringing back to the excluded one.
    b_adiciona_cliente->setEnabled(true);
    b_exclui_cliente->setEnabled(true);
    b_ativa_cliente->setEnabled(false);
    Q_Cliente_Representante.SetDisplayFormat(QStringLiteral("SELECAO"), QStringLiteral("0"));
}

void TF_Entidade2_Representante::rbExcluidoClick()
{
    // Must come before the last line, which looks at the list just read.
    abreClientes();
    b_adiciona_cliente->setEnabled(false);
    b_exclui_cliente->setEnabled(false);
    // Only with something to bring back; an agent without excluded links gets no usable button.
    b_ativa_cliente->setEnabled(!Q_Cliente_Representante.IsEmpty());
}

void TF_Entidade2_Representante::b_adiciona_clienteClick()
{
    // The button's state is asked again, because the handler can be called in other ways than by a
    // click on it. The permission is asked only when the button is on.
    if (!b_adiciona_cliente->isEnabled() || !Detalhe.Verifica_Permissao_Manutencao_Agente())
        return;
    // A new link carries the agent's code, so the agent is written before the dialog opens.
    SalvaAntes();
    // Lives on the stack and is destroyed when this function ends. It then leaves its Qt parent's
    // list by itself, so the form does not delete it again.
    TF_Entidade2_Representante_Adiciona_Cliente dialogo(this);
    ShowModal(dialogo);
    // Shows the links the dialog made, with the joined city and customer data.
    abreClientes();
}

void TF_Entidade2_Representante::b_exclui_clienteClick()
{
    if (!b_exclui_cliente->isEnabled() || !Detalhe.Verifica_Permissao_Manutencao_Agente())
        return;
    // Asked before anything is read or changed; any answer but yes leaves the ticks as they are.
    if (MessageDlg(QStringLiteral("Todos os clientes selecionados serão excluídos. Confirma?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        return;
    TQuery& q = Q_Cliente_Representante;
    // Date and user are fetched once before the loop, so links excluded together carry the same
    // stamp.
    const TDateTime agora = PegaDataServidor();
    const QString usuario = PegaUsuario();
    for (q.First(); !q.Eof(); q.Next()) {
        // Only ticked rows; 1 is the tick.
        if (q.FieldByName(QStringLiteral("SELECAO")).AsInteger() != 1)
            continue;
        // The link is not deleted: it gets an exclusion date and a user, which moves it to the
        // excluded view, where it can be brought back.
        q.Edit();
        q.FieldByName(QStringLiteral("DATA_EXCLUSAO")).SetAsDateTime(agora);
        q.FieldByName(QStringLiteral("USUARIO_EXCLUSAO")).SetAsString(usuario);
        q.Post();
        // Sent row by row, so each exclusion is on its way before the loop goes on to the next
        // customer.
        gravaJa(q);
    }
    // Only after the loop, since reading the list again takes the ticks away and would end the
    // walk. The links just excluded now drop out of the active view.
    abreClientes();
}

void TF_Entidade2_Representante::b_ativa_clienteClick()
{
    if (!b_ativa_cliente->isEnabled() || !Detalhe.Verifica_Permissao_Manutencao_Agente())
        return;
    // Asked before any link is touched, as for the exclusion.
    if (MessageDlg(QStringLiteral("Todos os clientes selecionados serão ativados novamente. Confirma?"), mtConfirmation,
                   {mbYes, mbNo})
        != mrYes)
        return;
    TQuery& q = Q_Cliente_Representante;
    // Not the usual loop with Next in its head: Delete already moves to the following row. With A
    // and B ticked and C not, deleting A leaves the cursor on B, deleting B on C, and only C needs
    // a Next. An extra Next after Delete would skip B.
    q.First();
    while (!q.Eof()) {
        if (q.FieldByName(QStringLiteral("SELECAO")).AsInteger() != 1) {
            q.Next();
            continue;
        }
        // The update object's delete brings the link back.
        q.Delete();
        // For this query the delete statement is an UPDATE that turns the exclusion over: a link
        // with a date gets null for date and user, one without gets SYSDATE and USER. Only
        // excluded links are listed here, so date and user are cleared. Both DECODEs see the date
        // as it was before the statement, so they agree.
        gravaJa(q);
    }
    // Rows brought back have left the list, so the button goes off once none remain.
    b_ativa_cliente->setEnabled(!q.IsEmpty());
}

// the lists

void TF_Entidade2_Representante::b_add_categoriaClick()
{
    // Written only when there is something to write or no code yet. An agent that is just being
    // viewed stays in browse, unlike with most other lists.
    if (emEdicao() || CodigoRepresentante() == 0)
        SalvaAntes();
    // Made for this one use and destroyed at the end, unlike the region, line, charge type and
    // substitute dialogs, which live as long as the form.
    TF_Entidade2_RepresentanteCateg dialogo(*this);
    dialogo.NovoRegistro(Q_Categoria_Pedido);
    // Reads the category's name and the "Sim" of the default, which the SELECT joins in or works
    // out.
    ReabreQuery(Q_Categoria_Pedido, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_mod_categoriaClick()
{
    // A double click in the empty grid also comes here.
    if (Q_Categoria_Pedido.IsEmpty())
        return;
    // No test for a missing code is needed: a listed category already belongs to a written agent.
    if (emEdicao())
        SalvaAntes();
    TF_Entidade2_RepresentanteCateg dialogo(*this);
    dialogo.AlteraRegistro(Q_Categoria_Pedido);
    ReabreQuery(Q_Categoria_Pedido, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_del_categoriaClick()
{
    // Says why nothing happens, where the modify button just returns.
    if (Q_Categoria_Pedido.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"),
                   QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    // The agent is not written first, since the row to be deleted already hangs on a stored agent
    // and pending changes in the record have nothing to do with it.
    TF_Entidade2_RepresentanteCateg dialogo(*this);
    (void)dialogo.ExcluiRegistro(Q_Categoria_Pedido, true, mrNone);
    // Read again whatever the user answered, so the grid matches the database.
    ReabreQuery(Q_Categoria_Pedido, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_regiaoClick()
{
    // A region row needs the agent's code, which a new agent has only after this.
    SalvaAntes();
    // The query may still hold the 0 it was opened with, before the agent had a code. The
    // parameter is brought up to date before the dialog works on the query.
    Q_Regiao_Venda.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(CodigoRepresentante());
    F_Regiao->NovoRegistro(Q_Regiao_Venda);
    // The sectors are derived from the agent's regions by a DISTINCT, so a first region in a new
    // sector also brings a new row here. The sectors come first, as the next line reads the
    // regions of the current one.
    ReabreQuery(Q_Setor, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
    abreRegioes();
}

void TF_Entidade2_Representante::b_add_linhaClick()
{
    // The agent is written before the dialog inserts a row with its code.
    SalvaAntes();
    F_Linha->NovoRegistro(Q_Linha);
    // The row just added has only its own columns; the line's code, its description and the
    // current allowance come from the SELECT.
    ReabreQuery(Q_Linha, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_mod_linhaClick()
{
    // Tested before SalvaAntes, so a double click in an empty grid does not write the agent.
    if (Q_Linha.IsEmpty())
        return;
    SalvaAntes();
    F_Linha->AlteraRegistro(Q_Linha);
    // Brings the joined columns in line with a line that may have been exchanged for another.
    ReabreQuery(Q_Linha, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_especieClick()
{
    // The row the dialog inserts takes the agent's code from the record, so the record is written
    // first.
    SalvaAntes();
    F_Especie_Cobranca->NovoRegistro(Q_Especie_Pagamento);
}

void TF_Entidade2_Representante::b_mod_especieClick()
{
    // Also the double click of the grid; without a row neither the agent is written nor the dialog
    // opened.
    if (Q_Especie_Pagamento.IsEmpty())
        return;
    SalvaAntes();
    F_Especie_Cobranca->AlteraRegistro(Q_Especie_Pagamento);
}

// Links everything a list can hold to the agent in one go, after a question.
void TF_Entidade2_Representante::AdicionarTodasClick(ListaRepresentante lista)
{
    // The categories are linked without saving the agent first, unless it
    // is new and has no code to link them to.
    if (lista != ListaRepresentante::Categoria || CodigoRepresentante() == 0)
        SalvaAntes();
    // Asked after the save, so a new agent stays written even when the answer is no. Each list has
    // its own question, kept with the list's other data as UTF-8 text.
    if (MessageDlg(QString::fromUtf8(MembroLista(lista).pergunta), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    (void)AdicionaTodas(lista, CodigoRepresentante());
    // All lists are read again, not just the one filled; that also brings in what depends on it,
    // such as the sectors after the regions were added.
    AbreListas();
}

void TF_Entidade2_Representante::b_todasClick(QObject* Sender)
{
    // One handler serves the seven buttons and tells them apart by their address. A new button
    // needs its line here besides its handler entry in the declaration.
    const std::pair<QObject*, ListaRepresentante> botoes[] = {
        {b_todas_categoria, ListaRepresentante::Categoria}, {b_todas_linha, ListaRepresentante::Linha},
        {b_todas_tabela, ListaRepresentante::TabelaPreco},  {b_todas_condicao, ListaRepresentante::CondicaoPagamento},
        {b_todas_regiao, ListaRepresentante::Regiao},       {b_todas_especie, ListaRepresentante::EspeciePagamento},
        {b_todas_cota, ListaRepresentante::Cota},
    };
    // Each button stands here once, so one click starts at most one list; a sender not listed does
    // nothing.
    for (const auto& [botao, lista] : botoes)
        if (botao == Sender)
            AdicionarTodasClick(lista);
}

void TF_Entidade2_Representante::b_del_listaClick(QObject* Sender)
{
    // Ties each delete button to its list. The category is missing on purpose: its button has a
    // handler of its own, which deletes through the dialog.
    const std::pair<QObject*, TQuery*> botoes[] = {
        {b_del_linha, &Q_Linha},         {b_del_tabela, &Q_Tabela_Preco},       {b_del_condicao, &Q_Condicao_Pagamento},
        {b_del_regiao, &Q_Regiao_Venda}, {b_del_especie, &Q_Especie_Pagamento}, {b_del_cota, &Q_Cota},
    };
    // The list is passed by reference, so the row deleted is the current one of the grid the
    // button belongs to.
    for (const auto& [botao, lista] : botoes)
        if (botao == Sender)
            ExcluiLinhaClick(*lista);
    if (Sender == b_del_regiao)
        m_excluiuRegiao = true;
}

void TF_Entidade2_Representante::ExcluiLinhaClick(TQuery& lista)
{
    // Pending changes of the agent are written before its list changes, as with the buttons that
    // add.
    SalvaAntes();
    // The empty list is tested first, so the question appears only when there is a row it can
    // refer to.
    if (lista.IsEmpty()
        || MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    lista.Delete();
    // Delete alone takes the row out of the cached query; this sends the deletion, without waiting
    // for the agent's save.
    gravaJa(lista);
}

// Links a record picked in a search to the agent. It serves lists whose rows hold no more than the
// key, the agent and the thing linked; lista must take its parameter as CODIGO_REPRESENTANTE,
// which the substitutes' query does not.
void TF_Entidade2_Representante::ligaEscolhido(TQuery& lista, const char* campo, const QVariant& escolhido)
{
    // A search that was left without a choice arrives as an invalid or null value. Nothing is
    // inserted, so no key is drawn for it either.
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    // The insert runs ListaAfterInsert, which fills the key and the agent's code, so only the
    // linked column is left to set.
    lista.Insert();
    lista.FieldByName(QString::fromLatin1(campo)).SetValue(escolhido);
    lista.Post();
    // Sent at once: the read that follows would otherwise drop the row that exists only in the
    // query's cache.
    gravaJa(lista);
    // Fills in the number, name or description that the SELECT joins to the new row, and puts it
    // in its place in the order.
    ReabreQuery(lista, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}});
}

void TF_Entidade2_Representante::b_add_tabelaClick()
{
    // Before the search, not only before the insert: the search leaves out what the agent already
    // has and needs its code for that.
    SalvaAntes();
    dbgTabelaPreco->setFocus();
    // The result is column 3, the sequence that the list links, while the user sees description
    // and number. Cancelled tables are left out; a null in CANCELADO counts as not cancelled. NOT
    // EXISTS hides the tables already linked, which is what keeps duplicates away here, as this
    // list has no check before post.
    ligaEscolhido(
        Q_Tabela_Preco, "SEQUENCIAL_TABELA_PRECO",
        PesquisaCodigo(
            QStringLiteral(
                "SELECT /* PRG #4379 */ T.DESCRICAO \"DESCRIÇÃO\", T.NUMERO_TABELA \"NÚMERO TABELA\","
                " T.SEQUENCIAL_TABELA_PRECO \"SEQUENCIAL\" FROM ZELVA_VEN.TABELA_PRECO T"
                " WHERE UPPER(T.DESCRICAO) LIKE :WordSearch AND NVL(T.CANCELADO, 0) <> 1 AND NOT EXISTS (SELECT 1 FROM"
                " ZELVA_VEN.TABELA_PRECO_REPRESENTANTE TR WHERE TR.SEQUENCIAL_TABELA_PRECO ="
                " T.SEQUENCIAL_TABELA_PRECO AND TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
            3, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true));
}

void TF_Entidade2_Representante::b_add_condicaoClick()
{
    // The search below excludes conditions already linked to the agent, so its code must exist by
    // then.
    SalvaAntes();
    // The first column, the code, is the result here, so a second lookup has to find the key.
    const QVariant codigo = PesquisaCodigo(
        QStringLiteral("SELECT /* PRG #4379 */ C.CODIGO_CONDICAO_PAGAMENTO \"Código\", C.DESCRICAO \"Descrição\""
                       " FROM ZELVA_VEN.CONDICAO_PAGAMENTO C WHERE UPPER(C.DESCRICAO) LIKE :WordSearch AND NOT EXISTS "
                       "(SELECT 1 FROM"
                       " ZELVA_VEN.CONDICAO_PAGAMENTO_REPRES CR WHERE CR.SEQUENCIAL_CONDICAO_PAGAMENTO ="
                       " C.SEQUENCIAL_CONDICAO_PAGAMENTO AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
        1, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true);
    // Without a choice the lookup below would run with an empty code. A code that finds nothing is
    // caught later, by the null test in ligaEscolhido.
    if (!codigo.isValid() || codigo.isNull())
        return;
    // The search gives the condition's code, typed as text; the list links
    // its sequence.
    ligaEscolhido(
        Q_Condicao_Pagamento, "SEQUENCIAL_CONDICAO_PAGAMENTO",
        PegaValorConsulta(QStringLiteral("SELECT /* PRG #4379 */ SEQUENCIAL_CONDICAO_PAGAMENTO FROM"
                                         " ZELVA_VEN.CONDICAO_PAGAMENTO WHERE CODIGO_CONDICAO_PAGAMENTO = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigo.toString()}}));
}

void TF_Entidade2_Representante::b_add_cotaClick()
{
    // As for the other searches, the agent's code is needed to leave out its own quotas.
    SalvaAntes();
    // Column 3 holds the quota's key, which is what the row links; code and description are there
    // for the user. Quotas the agent already has are not offered.
    ligaEscolhido(
        Q_Cota, "ID_COTA_VENDA",
        PesquisaCodigo(QStringLiteral("SELECT /* PRG #4379 */ C.CODIGO_COTA \"Código\", C.DESCRICAO"
                                      " \"Descrição\", C.ID_COTA_VENDA \"Sequencial\" FROM ZELVA_VEN.COTA_VENDA C"
                                      " WHERE UPPER(C.DESCRICAO) LIKE :WordSearch AND NOT EXISTS (SELECT 1 FROM "
                                      "ZELVA_VEN.COTA_VENDA_REPRESENTANTE CR"
                                      " WHERE CR.ID_COTA_VENDA = C.ID_COTA_VENDA"
                                      " AND CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)"),
                       3, {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true));
}

// order numbering

void TF_Entidade2_Representante::b_add_numeracaoClick()
{
    // An agent that has its numbering must not get a second one, whichever way the handler is
    // reached.
    if (!b_add_numeracao->isEnabled())
        return;
    SalvaAntes();
    // The new row stays open and is filled in through the three fields of the form, without a
    // dialog. Key and agent come from ListaAfterInsert; the post then sends the row through
    // Q_Numeracao_PedidosAfterPost.
    Q_Numeracao_Pedidos.Insert();
    // The user goes on typing in the new row at once.
    edtLote->setFocus();
}

void TF_Entidade2_Representante::b_del_numeracaoClick()
{
    ExcluiLinhaClick(Q_Numeracao_Pedidos);
    // Asks the query and does not assume the row is gone, since the user may have answered no.
    b_add_numeracao->setEnabled(Q_Numeracao_Pedidos.IsEmpty());
}

// sellers and substitutes

QString TF_Entidade2_Representante::SqlPesquisaVendedor()
{
    // An agent does not lead itself.
    return QStringLiteral(
        "SELECT /* PRG #4379 */ R.NOME_FANTASIA \"Fantasia\", R.CODIGO_REPRESENTANTE \"Código\", R.CGC_CPF "
        "\"CPF/CNPJ\""
        "  FROM ZELVA_FIN.REPRESENTANTE R"
        " WHERE R.CODIGO_REPRESENTANTE <> :CODIGO_REPRESENTANTE"
        "   AND UPPER(R.NOME_FANTASIA) LIKE :WordSearch"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.AGENTE_VENDEDOR AV"
        "                    WHERE AV.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND AV.CODIGO_VENDEDOR = "
        "R.CODIGO_REPRESENTANTE)");
}

void TF_Entidade2_Representante::b_add_vendedorClick()
{
    // The search needs the agent's code twice, to leave out the agent itself and the sellers it
    // already has.
    SalvaAntes();
    // Column 2 of the search is the seller's code; column 1, the trade name, is what the user
    // searches by.
    ligaEscolhido(Q_AgenteVendedor, "CODIGO_VENDEDOR",
                  PesquisaCodigo(SqlPesquisaVendedor(), 2,
                                 {{QStringLiteral("CODIGO_REPRESENTANTE"), CodigoRepresentante()}}, true));
}

void TF_Entidade2_Representante::b_del_vendedorClick()
{
    SalvaAntes();
    // The empty list ends it before the question is put.
    if (Q_AgenteVendedor.IsEmpty()
        || MessageDlg(QStringLiteral("Deseja excluir este registro?"), mtConfirmation, {mbYes, mbNo}) != mrYes)
        return;
    Q_AgenteVendedor.Delete();
    // Sends the deletion at once; the query only caches it.
    gravaJa(Q_AgenteVendedor);
}

void TF_Entidade2_Representante::b_add_suplenteClick()
{
    // Narrower than SalvaAntes' own test: only a new agent is written first. Changes pending in an
    // existing one stay pending, because the substitute needs nothing but the code.
    if (qryRepresentante.State() == dsInsert || CodigoRepresentante() == 0)
        SalvaAntes();
    F_Suplente->NovoRegistro(Q_Suplente);
}

void TF_Entidade2_Representante::b_mod_suplenteClick()
{
    // Opens the dialog only when there is a substitute to change; the agent itself is not written.
    if (!Q_Suplente.IsEmpty())
        F_Suplente->AlteraRegistro(Q_Suplente);
}

void TF_Entidade2_Representante::b_del_suplenteClick()
{
    // Without a row there is nothing to ask about or delete.
    if (!Q_Suplente.IsEmpty())
        F_Suplente->ExcluiRegistro(Q_Suplente);
}

// checks before post

void TF_Entidade2_Representante::Q_Regiao_VendaBeforePost(TQuery& q)
{
    // The list is read and written through a view, while the duplicates are counted in the table
    // of the agents' regions. The region of the row itself does not count, so saving it unchanged
    // passes.
    if (outraLinhaTem("ZELVA_FIN.REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_REPRESENTANT", "SEQUENCIAL_REGIAO_VENDA", q))
        Recusa(QStringLiteral("Região de venda já cadastrada!"), mtInformation);
}

// The check leaves out the row itself, so a line whose discount alone
// changed is saved.
void TF_Entidade2_Representante::Q_LinhaBeforePost(TQuery& q)
{
    // The main-agent mark is stored as 1 or as null, not as 0. Reading turns the null back into 0
    // and "Não", so the form does not notice the difference.
    if (q.FieldByName(QStringLiteral("PRINCIPAL")).AsInteger() != 1)
        q.FieldByName(QStringLiteral("PRINCIPAL")).Clear();
    // One row per line and agent. The key drawn at the insert keeps a new row from finding itself.
    if (outraLinhaTem("ZELVA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA", q))
        Recusa(QStringLiteral("Linha já cadastrada!"), mtInformation);
}

void TF_Entidade2_Representante::Q_Especie_PagamentoBeforePost(TQuery& q)
{
    // One row per charge type and agent. Changing just the minimum order of a row passes, as the
    // row itself is left out of the count.
    if (outraLinhaTem("ZELVA_FIN.ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA", q))
        Recusa(QStringLiteral("Espécie pagamento já cadastrada!"), mtInformation);
}

void TF_Entidade2_Representante::Q_PagamentoComissaoBeforePost(TQuery& q)
{
    // The criterion names the entity the commission is paid to, and that entity must have a
    // supplier record. The query returns 1 for a supplier and no row otherwise, which arrives as
    // null.
    if (PegaValorConsulta(
            QStringLiteral("SELECT /* PRG #4379 */ 1 FROM ZELVA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE"),
            {{QStringLiteral("ID_ENTIDADE"), q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat()}})
            .isNull())
        Recusa(QStringLiteral("Entidade não cadastrada como Fornecedor!"), mtInformation);
}

void TF_Entidade2_Representante::Q_Categoria_PedidoBeforePost(TQuery& q)
{
    // The field is kept as a reference, so both its present value and the one it was read with can
    // be compared below.
    const TField& categoria = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    const double codigo = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    // The category is checked for a new row or when it was exchanged for another. A change of the
    // default mark alone does not go through the check again. A category that does not pass ends
    // the post here.
    if ((q.State() == dsInsert || categoria.Value() != categoria.OldValue()) && !VerificaCategoriaPedido(codigo))
        Abort();
    // DESCRICAO_DEFAULT is worked out by the SELECT and belongs to no statement that writes. It is
    // set here by the same rule, 1 gives "Sim" and anything else null, so the grid is right before
    // the list is read again.
    q.FieldByName(QStringLiteral("DESCRICAO_DEFAULT"))
        .SetValue(q.FieldByName(QStringLiteral("DEFAULT")).AsInteger() == 1 ? QVariant(QStringLiteral("Sim"))
                                                                            : QVariant());
}

void TF_Entidade2_Representante::Q_SuplenteBeforePost(TQuery& q)
{
    // References to the fields of the row being posted; both dates may be null.
    const TField& inicial = q.FieldByName(QStringLiteral("DATA_INICIAL"));
    const TField& final = q.FieldByName(QStringLiteral("DATA_FINAL"));
    // A period with one end open passes, as there is nothing to compare. The same day at both ends
    // passes too: from the 10th to the 10th is one day, from the 10th to the 9th is refused. The
    // SELECT cuts the time off the dates, so hours do not disturb rows that were read.
    if (!inicial.IsNull() && !final.IsNull() && final.AsDateTime() < inicial.AsDateTime())
        Recusa(QStringLiteral("A Data Final deve ser maior ou igual à Data Inicial!"), mtInformation);
}

}  // namespace zelva

// Registers the form as a screen that can be opened by itself, with its caption, the way a user
// reaches it and what the record argument means. It stands outside the namespace, hence the full
// names.
ZELVA_SCREEN(TF_Entidade2_Representante,
             {.caption = "Agente",
              .openedBy = "o botão \"&Detalhe\" do tipo Agente no detalhe da entidade",
              .record = "o código da entidade; sem ele, 7101"},
             [](const QString& registro) {
                 // The form reads the open entity as soon as it is built, so it is opened on the
                 // entity detail and not alone. An empty argument stands for entity 7101, as the
                 // record text above says; any other is turned into an entity code.
                 return zelva::NoDetalheDaEntidade<zelva::TF_Entidade2_Representante>(
                     registro.isEmpty() ? 7101 : zelva::CodigoEntidadeDemonstracao(registro));
             })
