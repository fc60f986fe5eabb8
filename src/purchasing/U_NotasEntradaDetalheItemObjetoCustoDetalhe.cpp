/*
 * Edits one share of an item's cost distribution directly in the item editor's own dataset, so
 * what is typed here lands in the editor's current row. A declaration table describes queries,
 * controls and handlers, and the constructor ties it to the members and to the editor's two data
 * sources. FormShow then adapts labels and panels to the settings, the note and the material. From
 * there the exit handlers of the code edits check a code against the database and either refuse it
 * or fill in its description, and the search buttons write the chosen code and call those same
 * handlers. The classes at the end build a demo chain around a stored share.
 */
#include "purchasing/U_NotasEntradaDetalheItemObjetoCustoDetalhe.h"

#include <memory>
#include <utility>
#include <vector>

#include <QGroupBox>
#include <QLabel>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "payables/CompanheirosApoio.h"
#include "payables/DistribuicaoFinanceiraRegras.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_NotasEntradaDetalheItem.h"

namespace zelva {

namespace {

using forms::Event;
using forms::Kind;
using ParametrosDistribuicao = std::vector<std::pair<QString, QVariant>>;

// clang-format off
#define SHARE "DS_Objeto_Custo_Empenho"
// SHARE and TOTAL must spell the names the constructor passes to Outside, because the controls
// refer to their data source by that text. Both are undefined right after the table.
#define TOTAL "DS_Total_Custo"
// Q_ContaContabil returns an account with the number of cost objects listed for it, and
// CODIGO_OBJETO_CUSTO only when that number is exactly one: a single listed object 42 gives 42,
// while none or two give NULL through the DECODE. The outer join to OBJETO_CUSTO keeps the account
// row in those NULL cases. In Q_INFORMAR_EQUIPAMENTO the outer join likewise keeps a category that
// has no movement type. The handlers table sends both DBEdit3 and edtKMAtual to DBEdit3Exit.
const forms::FormDeclaration kObjetoCustoDetalhe{
    .name = "F_NotasEntradaDetalheItemObjetoCustoDetalhe",
    .caption = "Detalhes da Distribuição Financeira",
    .datasets = {
        {.name = "Q_ContaContabil",
         .sql = "SELECT /*PRG #6776*/ X.CODIGO_EMPENHO, X.POSSUI_CENTRO_CUSTO, X.POSSUI_OBJETO_CUSTO, X.CODIGO_OBJETO_CUSTO,\n"
                "       X.CODIGO_CONTA_CONTABIL, X.CONTA, O.DESCRICAO\n"
                "  FROM (SELECT E.CODIGO_EMPENHO, C.POSSUI_CENTRO_CUSTO, C.CODIGO_CONTA_CONTABIL, C.CONTA,\n"
                "               (SELECT COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                "                 WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
                "               (SELECT DECODE(COUNT(*), 1, MAX(CO.CODIGO_OBJETO_CUSTO), NULL)\n"
                "                  FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                "                 WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO\n"
                "          FROM ZELVA_FIS.CONTA_CONTABIL C, ZELVA_GER.EMPENHO E\n"
                "         WHERE C.CONTA = E.CODIGO_EMPENHO AND E.CODIGO_EMPENHO = :codigo_empenho\n"
                "           AND (C.CODIGO_EMPRESA = :codigo_empresa OR C.CODIGO_EMPRESA IN\n"
                "                (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))) X,\n"
                "       ZELVA_GER.OBJETO_CUSTO O\n"
                " WHERE O.CODIGO_OBJETO_CUSTO(+) = X.CODIGO_OBJETO_CUSTO\n"
                " ORDER BY X.CODIGO_CONTA_CONTABIL",
         .params = "codigo_empenho;codigo_empresa"},
        {.name = "Q_ObjCusto",
         .sql = "SELECT /*PRG #6776*/ CODIGO_OBJETO_CUSTO FROM ZELVA_FIS.BEM WHERE ID_BEM = :ID_BEM",
         .params = "ID_BEM"},
        {.name = "Q_INFORMAR_EQUIPAMENTO",
         .sql = "SELECT /*PRG #6776*/ NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,\n"
                "       T.EXIGE_OS_MNT_APLICACAO_DIRETA, T.TIPO_OS_APLICACAO_DIRETA\n"
                "  FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_MAT.CATEGORIA_NOTA_ENTRADA C, ZELVA_MAT.TIPO_MOVIMENTACAO T\n"
                " WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA\n"
                "   AND C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA\n"
                "   AND T.CODIGO_TIPO_MOVIMENTACAO(+) = C.CODIGO_TIPO_MOVIMENTACAO",
         .params = "SEQUENCIAL_NOTA_ENTRADA"}},
    .controls = {
        {.name = "DBEdit3", .kind = Kind::AmountEdit, .row = 0, .dataSource = SHARE, .field = "VALOR", .caption = "Valor",
         .width = 120},
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 1, .caption = "Destino"},
        {.name = "pnlEmpenho", .kind = Kind::Panel, .parent = "GroupBox1", .row = 0, .flat = true, .grid = true},
        {.name = "Label2", .kind = Kind::Label, .parent = "pnlEmpenho", .row = 0, .column = 0, .caption = "Empenho"},
        {.name = "DBEdit2", .parent = "pnlEmpenho", .row = 0, .column = 1, .dataSource = SHARE, .field = "CODIGO_EMPENHO",
         .width = 110, .lookup = "b_empenho"},
        {.name = "b_empenho", .kind = Kind::LookupButton, .parent = "pnlEmpenho", .row = 0, .column = 2},
        {.name = "DBText2", .kind = Kind::Text, .parent = "pnlEmpenho", .row = 0, .column = 3, .dataSource = SHARE,
         .field = "DESCRICAO_EMPENHO", .width = 300},
        {.name = "pnlbem", .kind = Kind::Panel, .parent = "GroupBox1", .row = 1, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "pnlbem", .row = 0, .column = 0, .caption = "Bem"},
        {.name = "DBEdit4", .parent = "pnlbem", .row = 0, .column = 1, .dataSource = SHARE, .field = "CODIGO_BEM",
         .width = 110, .lookup = "b_equipamento"},
        {.name = "b_equipamento", .kind = Kind::LookupButton, .parent = "pnlbem", .row = 0, .column = 2},
        {.name = "DBText6", .kind = Kind::Text, .parent = "pnlbem", .row = 0, .column = 3, .dataSource = SHARE,
         .field = "DESCRICAO_BEM", .width = 300},
        {.name = "pnlObjetoCusto", .kind = Kind::Panel, .parent = "GroupBox1", .row = 2, .flat = true, .grid = true},
        {.kind = Kind::Label, .parent = "pnlObjetoCusto", .row = 0, .column = 0, .caption = "Objeto Custo"},
        {.name = "DBEdit1", .parent = "pnlObjetoCusto", .row = 0, .column = 1, .dataSource = SHARE,
         .field = "CODIGO_OBJETO_CUSTO", .width = 110, .lookup = "b_objeto_custo"},
        {.name = "b_objeto_custo", .kind = Kind::LookupButton, .parent = "pnlObjetoCusto", .row = 0, .column = 2},
        {.name = "DBText1", .kind = Kind::Text, .parent = "pnlObjetoCusto", .row = 0, .column = 3, .dataSource = SHARE,
         .field = "DESCRICAO_OBJETO_CUSTO", .width = 300},
        {.name = "gpbFrotas", .kind = Kind::GroupBox, .row = 2, .caption = "Frotas", .grid = true},
        {.name = "edtKMAtual", .parent = "gpbFrotas", .row = 0, .column = 1, .dataSource = SHARE, .field = "KM_ATUAL",
         .caption = "KM Atual", .width = 110, .alignRight = true},
        {.name = "DBText5", .kind = Kind::Text, .parent = "gpbFrotas", .row = 0, .column = 3, .dataSource = SHARE,
         .field = "QUANTIDADE_COMBUSTIVEL", .caption = "Quantidade", .width = 110, .alignRight = true},
        {.kind = Kind::Label, .row = 3, .column = 0, .caption = "Distribuído R$ "},
        {.name = "DBText3", .kind = Kind::Text, .row = 3, .column = 1, .dataSource = TOTAL, .field = "VALOR_DISTRIBUIDO",
         .width = 110, .alignRight = true},
        {.kind = Kind::Label, .row = 3, .column = 2, .caption = "A Distribuir R$ "},
        {.name = "DBText4", .kind = Kind::Text, .row = 3, .column = 3, .dataSource = TOTAL, .field = "A_DISTRIBUIR",
         .width = 110, .alignRight = true}},
    .handlers = {{.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "edtKMAtual", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBEdit4", .event = Event::Exit, .handler = "DBEdit4Exit"},
                 {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "b_empenho", .event = Event::Click, .handler = "b_empenhoClick"},
                 {.control = "b_equipamento", .event = Event::Click, .handler = "b_equipamentoClick"},
                 {.control = "b_objeto_custo", .event = Event::Click, .handler = "b_objeto_custoClick"}},
};
#undef SHARE
#undef TOTAL
// clang-format on

// A ledger account of the note's company or of a company the note's company
// is a branch of.
const char* const kContaDaEmpresaDaNota =
    "(C.CODIGO_EMPRESA = :empresa OR C.CODIGO_EMPRESA IN\n"
    "     (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa))\n"
    "   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0";

// SQL text meant to be spliced between the parentheses of an IN, which the caller opens and
// closes. It limits the cost objects to those of the user.
QString objetosDoUsuario() { return QString::fromLatin1(companheiros::kObjetosUsuario); }

// The text refers to the alias C and the parameter :empresa, so a query that splices it in must
// name CONTA_CONTABIL as C and bind empresa. It also keeps only accounts without child accounts.
// If company 1 has branches 2 and 3, a note of company 2 matches accounts of 2 and of 1, but not
// those of 3.
QString contaDaEmpresa() { return QString::fromLatin1(kContaDaEmpresaDaNota); }

// Runs a SELECT COUNT(*) and returns the count. The callers compare it with zero, so the query
// given must yield the count as its value and not a list of rows.
int contaLinhas(const QString& sql, const ParametrosDistribuicao& valores)
{
    // A null QVariant converts to 0, so a missing value reads as "no rows".
    return PegaValorConsulta(sql, valores).toInt();
}

}  // namespace

// The editor is held by reference for the whole life of the form, and nearly every method reads or
// writes through it, so it must outlive this object.
TF_NotasEntradaDetalheItemObjetoCustoDetalhe::TF_NotasEntradaDetalheItemObjetoCustoDetalhe(
    TF_NotasEntradaDetalheItem& editor, QWidget* parent)
    : TF_DetailGrid2(parent), Editor(editor)
{
    // Outside maps the two data source names of the declaration to the editor's own objects, which
    // is what makes the edits write into the editor's share and the totals show its sums. The
    // member list pairs names of the declaration with members of this class: queries, controls and
    // handlers alike. A renamed member therefore has to be renamed in the table as well. Labels
    // declared without a name have no entry here.
    forms::FormBuilder(kObjetoCustoDetalhe)
        .Outside("DS_Objeto_Custo_Empenho", editor.DS_Objeto_Custo_Empenho)
        .Outside("DS_Total_Custo", editor.DS_Total_Custo)
        .Build(*this, {ZELVA_MEMBER(Q_ContaContabil),
                       ZELVA_MEMBER(Q_ObjCusto),
                       ZELVA_MEMBER(Q_INFORMAR_EQUIPAMENTO),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(GroupBox1),
                       ZELVA_MEMBER(pnlEmpenho),
                       ZELVA_MEMBER(Label2),
                       ZELVA_MEMBER(DBEdit2),
                       ZELVA_MEMBER(b_empenho),
                       ZELVA_MEMBER(DBText2),
                       ZELVA_MEMBER(pnlbem),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(b_equipamento),
                       ZELVA_MEMBER(DBText6),
                       ZELVA_MEMBER(pnlObjetoCusto),
                       ZELVA_MEMBER(DBEdit1),
                       ZELVA_MEMBER(b_objeto_custo),
                       ZELVA_MEMBER(DBText1),
                       ZELVA_MEMBER(gpbFrotas),
                       ZELVA_MEMBER(edtKMAtual),
                       ZELVA_MEMBER(DBText5),
                       ZELVA_MEMBER(DBText3),
                       ZELVA_MEMBER(DBText4),
                       ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(DBEdit2Exit),
                       ZELVA_MEMBER(DBEdit3Exit),
                       ZELVA_MEMBER(DBEdit4Exit),
                       ZELVA_MEMBER(b_objeto_custoClick),
                       ZELVA_MEMBER(b_empenhoClick),
                       ZELVA_MEMBER(b_equipamentoClick)});
    // The new-row button is hidden; its menu entry (Insert) still saves the
    // share and starts another.
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    // 358 is the height with the Frotas box included. FormShow starts from the same figure and
    // takes the box's height off when the box is hidden, so the two numbers have to change
    // together.
    setDesignSize(QSize(560, 358));
    FormCreate();
}

// The share being edited belongs to the item editor. This form keeps no copy of it, so a value set
// through linha() or campo() is at once a change of the editor's current row.
TQuery& TF_NotasEntradaDetalheItemObjetoCustoDetalhe::linha() const { return Editor.Q_Objeto_Custo_Empenho; }

// Looks the field up by name in the current share at each call, so it follows the row the editor
// stands on.
TField& TF_NotasEntradaDetalheItemObjetoCustoDetalhe::campo(const char* nome) const
{
    return linha().FieldByName(QString::fromLatin1(nome));
}

// The company of the note, reached through the item editor, the header editor and the browser's
// note query. It is returned as a QVariant so that it can be bound as a query parameter without
// conversion. The item may carry a company of its own, which VerificaMaterialCombustivel prefers;
// the account, commitment and goods checks use this one.
QVariant TF_NotasEntradaDetalheItemObjetoCustoDetalhe::empresa() const
{
    return Editor.Detalhe.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

// Under this setting DBEdit1Exit and DBEdit2Exit only ask whether the code exists in its table.
// The checks that tie commitment, account, company and user together are skipped, while the checks
// for inactive codes still run.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::metodoC() const
{
    return PegaConfiguracao(QStringLiteral("calculo_faturamento")).toString() == QLatin1String("METODO_C");
}

// Must run before a field of the share is set from code. A row already in edit or insert is left
// as it is, so a new share stays an insert and pending changes are not disturbed.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::editaLinha()
{
    if (linha().State() != dsEdit && linha().State() != dsInsert)
        linha().Edit();
}

// Reads a numeric column of the account found by the last verifica_conta_contabil. While that
// query is closed or has no row the answer is 0, so the handlers that depend on these counts
// refresh the account first when the unified chart is on.
int TF_NotasEntradaDetalheItemObjetoCustoDetalhe::conta(const char* coluna) const
{
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty())
        return 0;
    // The cast is there because this method is const and the field lookup is called on a non-const
    // query; the value is only read.
    return const_cast<TQuery&>(Q_ContaContabil).FieldByName(QString::fromLatin1(coluna)).AsInteger();
}

// The number of cost objects listed for the account, not a yes or no. The handlers treat 1 (the
// object is imposed) differently from more than 1 (the user has to choose).
int TF_NotasEntradaDetalheItemObjetoCustoDetalhe::PossuiObjetoCusto() const { return conta("POSSUI_OBJETO_CUSTO"); }
int TF_NotasEntradaDetalheItemObjetoCustoDetalhe::PossuiCentroCusto() const { return conta("POSSUI_CENTRO_CUSTO"); }

// Locks or frees the edit and its search button together, so that a locked object cannot be
// replaced through the search. DBEdit4Exit later looks at the read-only state of DBEdit1 to decide
// whether a good may bring its own cost object.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::travaObjetoCusto(bool travado)
{
    b_objeto_custo->setEnabled(!travado);
    HabilitaEdicaoControle(DBEdit1, travado ? 0 : 1);
}

// Prepares the form for the share the editor stands on, so that row must already be open, and in
// edit or insert, before this runs. The visibility set here also steers the logic: a hidden pnlbem
// makes DBEdit4Exit return at once. The base FormShow comes last, after the panels, the size and
// the first field are settled.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::FormShow()
{
    FirstTabField = DBEdit3;
    Atualiza_Valores();
    // The setting is loaded before the unificado() tests that follow, here and in the handlers.
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // Only a share opened for edit already has an account to look up. For an inserted one the
    // lookup waits until DBEdit2 is left or the cost object search is opened.
    if (linha().State() == dsEdit && unificado())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    Label2->setText(unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    ReabreQuery(Q_INFORMAR_EQUIPAMENTO,
                {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                  Editor.Item().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value()}});
    // The panel for the good appears only when the note's category asks for equipment. The
    // emptiness test has to come first, since a note without a matching category gives no row to
    // read. A NULL in the category arrives as 0 through the NVL and hides the panel.
    pnlbem->setVisible(!Q_INFORMAR_EQUIPAMENTO.IsEmpty()
                       && Q_INFORMAR_EQUIPAMENTO.FieldByName(QStringLiteral("INFORMAR_EQUIPAMENTO")).AsInteger() == 1);
    const bool combustivel = VerificaMaterialCombustivel();
    gpbFrotas->setVisible(combustivel);
    // Example: if the Frotas box asks for 60 pixels, the form is 358 high for a fuel material and
    // 358 - 60 = 298 for another.
    setDesignSize(QSize(560, combustivel ? 358 : 358 - gpbFrotas->sizeHint().height()));
    TF_DetailGrid2::FormShow();
}

// Closing and reopening makes the totals query run again, which refreshes the distributed and
// remaining amounts at the foot of the form. If the editor has not opened the query, it is left
// closed.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::Atualiza_Valores()
{
    TQuery& totais = Editor.Q_Total_Custo;
    if (!totais.Active())
        return;
    totais.Close();
    totais.Open();
}

// A material is fuel when both its group and its family equal the ones set in the fleet parameters
// of the company; matching only one of them is not enough. A company without a parameter row gives
// a count of 0, and so does a share without a material, because a comparison with NULL matches
// nothing.
bool TF_NotasEntradaDetalheItemObjetoCustoDetalhe::VerificaMaterialCombustivel()
{
    TQuery& item = Editor.Item();
    // The item's own company decides which fleet parameters apply. The note's company is used only
    // when the item has none.
    const QVariant doItem = item.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    return contaLinhas(
               QStringLiteral("SELECT /*PRG #1757*/ COUNT(*) FROM ZELVA_MAT.MATERIAL M, ZELVA_FRO.PARAMETRO_EMPRESA P\n"
                              " WHERE M.CODIGO_MATERIAL = :material AND P.CODIGO_EMPRESA = :empresa\n"
                              "   AND M.CODIGO_GRUPO = P.CODIGO_GRUPO_COMBUSTIVEL\n"
                              "   AND M.CODIGO_FAMILIA = P.CODIGO_FAMILIA_COMBUSTIVEL"),
               {{QStringLiteral("material"), campo("CODIGO_MATERIAL").Value()},
                {QStringLiteral("empresa"), doItem.isNull() ? empresa() : doItem}})
           > 0;
}

// Looks up the account for a commitment code and lets it decide the cost object. The query must be
// reopened first, since both the rule that follows and PossuiObjetoCusto read its current row. The
// share is put in edit before it is handed to AplicaObjetoCustoDaConta, whose result says whether
// DBEdit1 stays open: true frees the edit and its button, false locks them.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::verifica_conta_contabil(const QVariant& empenho)
{
    ReabreQuery(Q_ContaContabil,
                {{QStringLiteral("codigo_empenho"), empenho}, {QStringLiteral("codigo_empresa"), empresa()}});
    editaLinha();
    travaObjetoCusto(!distribuicao_financeira::AplicaObjetoCustoDaConta(Q_ContaContabil, linha()));
}

// The cost object must be one of the user's that the commitment (or the
// account) takes for the note's company; under the unified chart the one
// object an account allows is taken as the account imposes it, and an
// object that is not active is refused everywhere.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit1Exit(QObject*)
{
    // A blank code is left without any check, so the user can move on and fill it in later.
    if (DBEdit1->text().trimmed().isEmpty())
        return;
    const QVariant objeto = campo("CODIGO_OBJETO_CUSTO").Value();
    const ParametrosDistribuicao valores{{QStringLiteral("objeto_custo"), objeto},
                                         {QStringLiteral("empenho"), campo("CODIGO_EMPENHO").Value()},
                                         {QStringLiteral("empresa"), empresa()}};
    // The same message serves both refusals below: no permitted relation found, or, under the
    // METODO_C setting, no such object at all.
    const QString recusa = QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!");
    if (!metodoC()) {
        // Common start of the four queries that follow. It closes its own IN and ends with a line
        // break, so a caller can append further AND conditions directly. The argument only changes
        // the tag inside the SQL comment, not the result.
        const auto doUsuario = [](const char* tela) {
            return QStringLiteral("SELECT /*PRG #") + QLatin1String(tela)
                   + QStringLiteral(
                       "*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O\n"
                       " WHERE O.CODIGO_OBJETO_CUSTO = :objeto_custo\n"
                       "   AND O.CODIGO_OBJETO_CUSTO IN (")
                   + objetosDoUsuario() + QStringLiteral(")\n");
        };
        // Requires a row linking object, commitment and company. The strict and the loose query
        // share it when the check does not go by account.
        const QString empenhoDaEmpresa = QStringLiteral(
            "   AND EXISTS (SELECT 1 FROM ZELVA_GER.EMPENHO_CONTA EC\n"
            "                WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
            "                  AND EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa)");
        // The strict query is tried first. By account, the object must be active and listed for
        // the account; otherwise the commitment link must exist and the account that
        // PROCURA_CONTA_EMPENHO finds for the trio must exist too. Any match settles the question
        // and the loose query is not run.
        const QString estrita =
            porConta()
                ? doUsuario("6776")
                      + QStringLiteral(
                          "   AND O.ATIVO = 1\n"
                          "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO,\n"
                          "                      ZELVA_FIS.CONTA_CONTABIL C\n"
                          "                WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                          "                  AND C.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
                          "                  AND C.CONTA = :empenho AND ")
                      + contaDaEmpresa() + QLatin1Char(')')
                : doUsuario("6776") + empenhoDaEmpresa
                      + QStringLiteral(
                          "\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL C\n"
                          "                WHERE C.CONTA = ZELVA_FIN.PROCURA_CONTA_EMPENHO(:empenho, :empresa,\n"
                          "                                                                O.CODIGO_OBJETO_CUSTO))");
        if (contaLinhas(estrita, valores) == 0) {
            // The loose query drops some of those demands. By account, it also takes an account
            // that lists no cost objects: the strict count is then 0, but the NOT EXISTS part lets
            // the user's object through with a count above 0. It does not test ATIVO either, so an
            // inactive object can pass here and is stopped by the check at the end of the method.
            const QString solta =
                porConta()
                    ? doUsuario("7093")
                          + QStringLiteral(
                              "   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL C\n"
                              "                WHERE C.CONTA = :empenho AND ")
                          + contaDaEmpresa()
                          + QStringLiteral(
                              "\n                  AND (EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO "
                              "CO\n"
                              "                                WHERE CO.CODIGO_CONTA_CONTABIL = "
                              "C.CODIGO_CONTA_CONTABIL\n"
                              "                                  AND CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO)\n"
                              "                       OR NOT EXISTS (SELECT 1 FROM "
                              "ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                              "                                       WHERE CO.CODIGO_CONTA_CONTABIL = "
                              "C.CODIGO_CONTA_CONTABIL)))")
                    : doUsuario("7093") + empenhoDaEmpresa;
            // Only the one object an account imposes may be charged without
            // being the user's.
            if (contaLinhas(solta, valores) == 0 && (!unificado() || PossuiObjetoCusto() != 1))
                Recusa(recusa, mtWarning, DBEdit1);
        }
    } else if (PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("CODIGO_OBJETO_CUSTO"),
                              QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), objeto)
                   .isNull()) {
        Recusa(recusa, mtWarning, DBEdit1);
    }
    // The description is a field of the share too, so the row must be in edit before it is set.
    // The value comes from OBJETO_CUSTO at each exit, which keeps it in step with the code.
    editaLinha();
    campo("DESCRICAO_OBJETO_CUSTO")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), objeto));
    // This check comes after both branches, so it also covers the METODO_C setting, where only
    // existence was tested. A missing value counts as inactive, just like 0.
    const QVariant ativo = PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("ATIVO"),
                                          QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), DBEdit1->text().trimmed());
    if (ativo.isNull() || ativo.toInt() == 0)
        Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, DBEdit1);
}

// Checks the commitment, or the account when the unified chart is on. The order matters: the
// account is looked up first, because the refusal below depends on how many cost objects it lists.
// Then come the relation to company and user, the description, and last the two flags of the
// commitment itself.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit2Exit(QObject*)
{
    if (DBEdit2->text().trimmed().isEmpty())
        return;
    if (unificado())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    const QVariant empenho = campo("CODIGO_EMPENHO").Value();
    const ParametrosDistribuicao valores{{QStringLiteral("empenho"), empenho}, {QStringLiteral("empresa"), empresa()}};
    const QString recusa = QStringLiteral("Empenho não cadastrado ou não permitido para o usuário!");
    if (!metodoC()) {
        // By account, the code passes when the account lists one of the user's cost objects or
        // lists none at all. Otherwise a link between commitment and company with one of the
        // user's objects is needed.
        const QString sql =
            porConta() ? QStringLiteral(
                             "SELECT /*PRG #6776*/ COUNT(*) FROM ZELVA_FIS.CONTA_CONTABIL C\n"
                             " WHERE C.CONTA = :empenho AND ")
                             + contaDaEmpresa()
                             + QStringLiteral(
                                 "\n   AND (EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                                 "                 WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
                                 "                   AND CO.CODIGO_OBJETO_CUSTO IN (")
                             + objetosDoUsuario()
                             + QStringLiteral(
                                 "))\n"
                                 "        OR NOT EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
                                 "                        WHERE CO.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL))")
                       : QStringLiteral(
                             "SELECT /*PRG #6776*/ COUNT(*) FROM ZELVA_GER.EMPENHO_CONTA EC\n"
                             " WHERE EC.CODIGO_EMPENHO = :empenho AND EC.CODIGO_EMPRESA = :empresa\n"
                             "   AND EC.CODIGO_OBJETO_CUSTO IN (")
                             + objetosDoUsuario() + QLatin1Char(')');
        // Under the unified chart a count of 0 is refused only if the account lists several
        // objects. Example: an account listing one object that is not the user's gives 0 here, but
        // PossuiObjetoCusto is 1, so the code is accepted, in line with DBEdit1Exit, which also
        // accepts an object the account imposes.
        if (contaLinhas(sql, valores) == 0 && (!unificado() || PossuiObjetoCusto() > 1))
            Recusa(recusa, mtWarning, DBEdit2);
    } else if (PegaValorCampo(QStringLiteral("ZELVA_GER.EMPENHO"), QStringLiteral("CODIGO_EMPENHO"),
                              QStringLiteral("CODIGO_EMPENHO"), QString(), empenho)
                   .isNull()) {
        Recusa(recusa, mtWarning, DBEdit2);
    }
    editaLinha();
    campo("DESCRICAO_EMPENHO")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_EMPENHO"), QString(), empenho));
    // Both flags are read in one query, in the order the indexes below use: 0 is ATIVO, 1 is
    // TIPO_EMPENHO_FINANCEIRO. The NVL turns an unset flag into 0, which is refused in the same
    // way.
    const std::vector<QVariant> situacao = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG #6776*/ NVL(ATIVO, 0), NVL(TIPO_EMPENHO_FINANCEIRO, 0) FROM ZELVA_GER.EMPENHO\n"
                       " WHERE CODIGO_EMPENHO = :empenho"),
        {{QStringLiteral("empenho"), DBEdit2->text().trimmed()}});
    // Without a row there are no flags to index, so the method must leave before the tests below.
    if (situacao.empty())
        return;
    if (situacao[0].toInt() == 0)
        Recusa(QStringLiteral("Empenho Desativado!!"), mtWarning, DBEdit2);
    if (situacao[1].toInt() == 0)
        Recusa(QStringLiteral("Empenho não ativado para Financeiro!!"), mtWarning, DBEdit2);
}

// Also serves as the exit handler of edtKMAtual, so leaving either edit refreshes the totals.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit3Exit(QObject*) { Atualiza_Valores(); }

// A good is taken from the note's company group: the company, its branches,
// its head companies and their other branches.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::DBEdit4Exit(QObject*)
{
    // isVisibleTo tells whether the panel itself was hidden, regardless of whether the form is on
    // screen yet. A good that is not asked for, cannot be edited or was not filled in is not
    // checked and changes nothing.
    if (!pnlbem->isVisibleTo(this) || !DBEdit4->isEnabled() || campo("CODIGO_BEM").IsNull())
        return;
    // Code 0 skips the search and keeps this id, so Q_ObjCusto is then opened for ID_BEM 0 and the
    // description is left as it was.
    QVariant id = 0;
    if (campo("CODIGO_BEM").AsInteger() != 0) {
        // Fleet equipment is sorted before industrial objects and then by the lowest ID_BEM, so
        // that order decides when a code occurs more than once. The second branch has no status of
        // its own and supplies 'A', so the inactive test below can refuse only fleet equipment.
        // Company example: if company 1 has branches 2 and 3, a note of company 2 accepts goods of
        // 2, of its head 1 and, through F1 and F2, of 3.
        const std::vector<QVariant> bem = PegaLinhaConsulta(
            QStringLiteral(
                "SELECT /*PRG #5049*/ G.DESCRICAO, G.ID_BEM, G.NUMERO_PLACA, G.ATIVO_INATIVO FROM (\n"
                "SELECT B.DESCRICAO, B.ID_BEM, E.NUMERO_PLACA, E.ATIVO_INATIVO, B.CODIGO_EMPRESA, 1 ORDEM\n"
                "  FROM ZELVA_FIS.BEM B, ZELVA_FRO.EQUIPAMENTO E\n"
                " WHERE E.ID_BEM = B.ID_BEM AND B.CODIGO_BEM = :codigo_bem\n"
                "UNION ALL\n"
                "SELECT B.DESCRICAO, B.ID_BEM, NULL, 'A', B.CODIGO_EMPRESA, 2\n"
                "  FROM ZELVA_FIS.BEM B, ZELVA_MAN.OBJETO_INDUSTRIA O\n"
                " WHERE O.ID_BEM = B.ID_BEM AND B.CODIGO_BEM = :codigo_bem) G\n"
                " WHERE G.CODIGO_EMPRESA IN (\n"
                "       SELECT CODIGO_EMPRESA FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :empresa\n"
                "       UNION SELECT CODIGO_EMPRESA_FILIAL FROM ZELVA_FIS.FILIAL WHERE CODIGO_EMPRESA = :empresa\n"
                "       UNION SELECT CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL WHERE CODIGO_EMPRESA_FILIAL = :empresa\n"
                "       UNION SELECT F2.CODIGO_EMPRESA_FILIAL FROM ZELVA_FIS.FILIAL F1, ZELVA_FIS.FILIAL F2\n"
                "              WHERE F1.CODIGO_EMPRESA_FILIAL = :empresa AND F2.CODIGO_EMPRESA = F1.CODIGO_EMPRESA)\n"
                " ORDER BY G.ORDEM, G.ID_BEM"),
            {{QStringLiteral("codigo_bem"), campo("CODIGO_BEM").Value()}, {QStringLiteral("empresa"), empresa()}});
        // The lines below index the row, so they rely on Recusa not returning when nothing was
        // found.
        if (bem.empty())
            Recusa(QStringLiteral("ATENÇÃO: O Bem não foi localizado !"), mtError, DBEdit4);
        // Anything other than 'A' is refused, an empty status included.
        if (bem[3].toString() != QLatin1String("A"))
            Recusa(QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"), mtError, DBEdit4);
        id = bem[1];
        editaLinha();
        campo("DESCRICAO_BEM").SetValue(bem[0]);
    }
    // Reopened with the id just found, not with the typed code, because the cost object hangs on
    // ID_BEM.
    ReabreQuery(Q_ObjCusto, {{QStringLiteral("ID_BEM"), id}});
    // A locked DBEdit1 means the account has already settled the cost object, so the good must not
    // overwrite it.
    if (DBEdit1->isReadOnly())
        return;
    editaLinha();
    // Two different cases end in 0 below: no row for the good, and a good whose cost object is not
    // set.
    const bool semObjeto =
        Q_ObjCusto.IsEmpty() || Q_ObjCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).IsNull();
    campo("CODIGO_OBJETO_CUSTO")
        .SetValue(semObjeto ? QVariant(0) : Q_ObjCusto.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    // The object that came with the good goes through the same checks as a typed one, so a good
    // can still be turned down because of its cost object.
    DBEdit1Exit(DBEdit1);
}

// Offers the active cost objects of the user, narrowed by what the commitment or account takes.
// The account is refreshed first under the unified chart, because the choice of filter below
// depends on its count and its code.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_objeto_custoClick()
{
    DBEdit1->setFocus();
    if (unificado())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    QString sql = QStringLiteral(
                      "SELECT /*PRG #6776*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                      "  FROM ZELVA_GER.OBJETO_CUSTO O\n"
                      " WHERE O.ATIVO = 1 AND O.DESCRICAO LIKE :wordsearch AND O.CODIGO_OBJETO_CUSTO IN (")
                  + objetosDoUsuario() + QLatin1Char(')');
    ParametrosDistribuicao valores;
    // Three cases. When the check does not go by account, the object needs a link to the
    // commitment and company. With an account listing several objects, only those are offered. In
    // the remaining cases no further filter is added and DBEdit1Exit judges the choice. The values
    // are filled together with the SQL so that each added parameter has its value.
    if (!porConta()) {
        sql += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM ZELVA_GER.EMPENHO_CONTA EC\n"
            "                WHERE EC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
            "                  AND EC.CODIGO_EMPENHO = :Codigo_Empenho AND EC.CODIGO_EMPRESA = :Codigo_Empresa)");
        valores = {{QStringLiteral("Codigo_Empenho"), campo("CODIGO_EMPENHO").Value()},
                   {QStringLiteral("Codigo_Empresa"), empresa()}};
    } else if (unificado() && PossuiObjetoCusto() > 1) {
        sql += QStringLiteral(
            "\n   AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO\n"
            "          FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO\n"
            "         WHERE CO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil)");
        valores = {{QStringLiteral("codigo_conta_contabil"),
                    Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()}};
    }
    // The code is the second column of the list, and the value returned goes straight into the
    // code field. A null result means nothing was chosen, and the share stays untouched. The
    // :wordsearch parameter is not among the values given here; it is left to the search.
    const QVariant escolhido = EscolheNaPesquisa(sql, 2, true, valores);
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    // Setting the field from code is not the same as leaving the edit, so the exit handler is
    // called by hand to check the choice and fetch the description.
    DBEdit1Exit(DBEdit1);
}

// Lists either accounts or commitments, depending on porConta, and puts the choice through
// DBEdit2Exit. DISTINCT is needed because the joins can repeat a commitment: one linked to three
// of the user's cost objects would otherwise show up three times. The account list does not filter
// on ATIVO or the financial flag, so for it those two are tested only at the exit.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_empenhoClick()
{
    DBEdit2->setFocus();
    const QString sql =
        porConta()
            ? QStringLiteral(
                  "SELECT /*PRG #6776*/ DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Conta Contábil\"\n"
                  "  FROM ZELVA_GER.EMPENHO P, ZELVA_GER.GRUPO_EMPENHO G, ZELVA_FIS.CONTA_CONTABIL C\n"
                  " WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
                  "   AND C.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND C.CONTA = P.CODIGO_EMPENHO\n"
                  "   AND UPPER(P.DESCRICAO) LIKE :wordsearch AND ")
                  + contaDaEmpresa()
            : QStringLiteral(
                  "SELECT /*PRG #6776*/ DISTINCT P.DESCRICAO \"Descrição\", P.CODIGO_EMPENHO \"Código Empenho\"\n"
                  "  FROM ZELVA_GER.EMPENHO P, ZELVA_GER.GRUPO_EMPENHO G, ZELVA_GER.EMPENHO_CONTA EC\n"
                  " WHERE G.CODIGO_GRUPO_EMPENHO = P.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('D', 'I')\n"
                  "   AND EC.CODIGO_EMPENHO = P.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :empresa\n"
                  "   AND EC.CODIGO_OBJETO_CUSTO IN (")
                  + objetosDoUsuario()
                  + QStringLiteral(
                      ")\n   AND UPPER(P.DESCRICAO) LIKE :wordsearch AND P.ATIVO = 1"
                      " AND P.TIPO_EMPENHO_FINANCEIRO = 1");
    // One parameter serves both queries: the account text contains :empresa through
    // contaDaEmpresa, and the other names it directly.
    const QVariant escolhido = EscolheNaPesquisa(sql, 2, true, {{QStringLiteral("empresa"), empresa()}});
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_EMPENHO").SetValue(escolhido);
    DBEdit2Exit(DBEdit2);
}

// Goods of every company are listed; the exit check takes only those of
// the note's company group.
void TF_NotasEntradaDetalheItemObjetoCustoDetalhe::b_equipamentoClick()
{
    // The search filters on the description already cut to 40 characters, so words further on in a
    // longer description do not match. Only active fleet equipment is listed, next to the
    // industrial objects, which have no status here.
    DBEdit4->setFocus();
    const QVariant escolhido = EscolheNaPesquisa(
        QStringLiteral(
            "SELECT /*PRG #5049*/ * FROM (\n"
            "SELECT SUBSTR(B.DESCRICAO, 1, 40) \"Descrição\", B.CODIGO_BEM \"Código\", E.NUMERO_PLACA \"Placa\"\n"
            "  FROM ZELVA_FIS.BEM B, ZELVA_FRO.EQUIPAMENTO E\n"
            " WHERE E.ID_BEM = B.ID_BEM AND E.ATIVO_INATIVO = 'A'\n"
            "UNION ALL\n"
            "SELECT SUBSTR(B.DESCRICAO, 1, 40), B.CODIGO_BEM, NULL\n"
            "  FROM ZELVA_FIS.BEM B, ZELVA_MAN.OBJETO_INDUSTRIA O\n"
            " WHERE O.ID_BEM = B.ID_BEM)\n"
            " WHERE \"Descrição\" LIKE :wordsearch\n"
            " ORDER BY 1"),
        2, true);
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_BEM").SetValue(escolhido);
    // The list returns only the code. The exit handler finds the ID_BEM and description that
    // belong to it, and may set the cost object as well.
    DBEdit4Exit(DBEdit4);
}

namespace {

// The demo's share in the editor of its item, as the distribution page's
// "Modifica" leaves it: the item's note in its browser and header editor,
// the item in edit and the share in edit.
class ParteItemDemonstracao : private NotasEntradaDemonstracao {
protected:
    // Rebuilds, step by step, the state the form expects to find: browser on the note, header
    // editor with its items open, item in edit, distribution open and share in edit. The order is
    // fixed, since each step works on the row the previous one has located.
    explicit ParteItemDemonstracao(const QString& registro)
    {
        const double id = registro.isEmpty() ? 6451 : registro.toDouble();
        // Starts from the share and finds its note and item by note, material and warehouse. If
        // several items match, the sort puts the lowest ID_ITEM_ENTRADA first.
        const std::vector<QVariant> parte = PegaLinhaConsulta(
            QStringLiteral(
                "SELECT O.SEQUENCIAL_NOTA_ENTRADA, I.ID_ITEM_ENTRADA\n"
                "  FROM ZELVA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O, ZELVA_MAT.ITEM_ENTRADA I\n"
                " WHERE O.ID_OBJETO_CUSTO_ITEM_ENTRADA = :ID AND I.SEQUENCIAL_NOTA_ENTRADA = "
                "O.SEQUENCIAL_NOTA_ENTRADA\n"
                "   AND I.CODIGO_MATERIAL = O.CODIGO_MATERIAL AND I.CODIGO_ALMOXARIFADO = O.CODIGO_ALMOXARIFADO\n"
                " ORDER BY I.ID_ITEM_ENTRADA"),
            {{QStringLiteral("ID"), id}});
        // Stops before the indexes below are used on an empty result.
        if (parte.empty())
            throw Exception(QStringLiteral("Distribuição de item de nota de entrada ") + registro
                            + QStringLiteral(" não encontrada"));
        TQuery data;
        data.SQL.Add(
            QStringLiteral("SELECT DATA_ENTRADA FROM ZELVA_MAT.NOTA_ENTRADA WHERE SEQUENCIAL_NOTA_ENTRADA = :NOTA"));
        data.ParamByName(QStringLiteral("NOTA")).SetValue(parte[0]);
        data.Open();
        const TDateTime dia = data.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime();
        // The browser's period is moved to 45 days on either side of the note's entry date, and
        // the query is reopened so that the new period takes effect before the note is located.
        m_notas->edtDataInicial->SetValue(dia - 45);
        m_notas->edtDataFinal->SetValue(dia + 45);
        m_notas->Q_Nota_Entrada.Close();
        m_notas->Q_Nota_Entrada.Open();
        m_notas->Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {parte[0]});
        // The header editor is built only now, when the browser already stands on the note,
        // because it works on the browser's current row.
        m_detalhe = std::make_unique<TF_NotasEntradaDetalhe>(*m_notas);
        m_detalhe->AbreItens();
        TQuery& itens = m_detalhe->Q_Item_Entrada;
        itens.Locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), {parte[1]});
        TF_NotasEntradaDetalheItem& editor = *m_detalhe->ItemEditor;
        // The item editor has to know its table and the item has to be in edit before the
        // distribution is opened, as the share editor reads the item through this editor.
        editor.MainTable = &itens;
        itens.Edit();
        editor.AbreDistribuicao();
        editor.Q_Objeto_Custo_Empenho.Locate(QStringLiteral("ID_OBJETO_CUSTO_ITEM_ENTRADA"), {id});
        // Leaves the share in dsEdit, the state in which FormShow looks up the account under the
        // unified chart.
        editor.Q_Objeto_Custo_Empenho.Edit();
    }
    // Owns the header editor, which was built on the browser held by the base. As a member of the
    // derived class it is destroyed before the base, so it never outlives that browser.
    std::unique_ptr<TF_NotasEntradaDetalhe> m_detalhe;
};

// The order of the base classes matters. ParteItemDemonstracao is constructed first, so m_detalhe
// exists when the form takes a reference to its item editor; the other way round that pointer
// would be used before it was set. Destruction runs in reverse, so the form goes before the editor
// it refers to.
class ObjetoCustoDetalheDemonstracao final : private ParteItemDemonstracao,
                                             public TF_NotasEntradaDetalheItemObjetoCustoDetalhe {
public:
    explicit ObjetoCustoDetalheDemonstracao(const QString& registro)
        : ParteItemDemonstracao(registro), TF_NotasEntradaDetalheItemObjetoCustoDetalhe(*m_detalhe->ItemEditor)
    {
        // The table is set and FormShow run by hand, so the demo form is already filled in when
        // the constructor ends.
        MainTable = &Editor.Q_Objeto_Custo_Empenho;
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Opened by the item editor's distribution page on the editor that asks
// for it (F_NotasEntradaDetalheItem); the host alone opens it on a demo
// share.
ZELVA_SCREEN(
    TF_NotasEntradaDetalheItemObjetoCustoDetalhe,
    {.caption = "Detalhes da Distribuição Financeira",
     .openedBy = "Modifica da aba Distribuição Financeira do item da nota de entrada (TF_NotasEntradaDetalheItem)",
     .record = "o ID_OBJETO_CUSTO_ITEM_ENTRADA da parte; sem ele, a parte 6451 da nota 6451 da demonstração"},
    [](const QString& registro) -> std::unique_ptr<QDialog> {
        // The live item editor is used only if no record is asked for and such an editor exists. A
        // given record, or the lack of an open editor, leads to the demo chain instead.
        if (registro.isEmpty() && zelva::F_NotasEntradaDetalheItem)
            return std::make_unique<zelva::TF_NotasEntradaDetalheItemObjetoCustoDetalhe>(
                *zelva::F_NotasEntradaDetalheItem);
        return std::make_unique<zelva::ObjetoCustoDetalheDemonstracao>(registro);
    })
