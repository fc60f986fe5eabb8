/*
 * Edits one row of an incoming note's cost distribution, writing straight into the dataset owned
 * by the note editor. A search button puts its pick in the row and calls the field's exit handler,
 * which checks the code by query and fills in what derives from it. Under the unified chart of
 * accounts the commitment field holds an account number, and that account decides whether the cost
 * object is free; otherwise the account is derived from commitment and object. FormShow must run
 * first, since the exit handlers stay idle until then. The end of the file opens the dialog on a
 * demo row.
 */
#include "purchasing/U_NotasEntradaDetalheCusto.h"

#include <QGroupBox>
#include <QLabel>

#include "frame/DatabaseRoutines.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "payables/CompanheirosApoio.h"
#include "payables/DistribuicaoFinanceiraRegras.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/AmountEdit.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/U_NotasEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"

namespace zelva {

using namespace distribuicao_financeira;

namespace {

using forms::Event;
using forms::Kind;
using ParametrosCustoNota = std::vector<std::pair<QString, QVariant>>;

// clang-format off
#define ROW "DS_DistribuicaoCusto"
// ROW and TOTAL are the names under which the constructor hands over the editor's data sources, so
// they must match the names passed to Outside.
#define TOTAL "DS_Total_Custo"
// Q_ConsultaConta proposes an account from three sources: the commitment's own account; failing
// that, the one linked to commitment, company and cost object; and an account whose number equals
// the code itself, in the company or its head company. ORDEM sorts them and the caller takes the
// first row, so a commitment with its own account gives that one even if the third source also
// matches. Names used here for datasets, controls and handlers are bound to members in the
// constructor, so renaming one means changing both places.
const forms::FormDeclaration kNotasEntradaDetalheCusto{
    .name = "F_NotasEntradaDetalheCusto",
    .caption = "Detalhes Distribuição Financeira",
    .datasets = {
        {.name = "Q_ContaContabil", .sql = kSqlContaContabil, .params = "codigo_empenho;codigo_empresa"},
        {.name = "Q_ConsultaConta",
         .sql = "SELECT /*PRG#6773*/ CONTA, CODIGO_CONTA_CONTABIL FROM (\n"
                "SELECT 1 ORDEM, CC.CONTA, CC.CODIGO_CONTA_CONTABIL FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC\n"
                " WHERE E.CODIGO_EMPENHO = :EMPENHO AND CC.CODIGO_CONTA_CONTABIL = E.CODIGO_CONTA_CONTABIL\n"
                "UNION ALL\n"
                "SELECT 2, CC.CONTA, CC.CODIGO_CONTA_CONTABIL\n"
                "  FROM ZELVA_GER.EMPENHO E, ZELVA_GER.EMPENHO_CONTA EC, ZELVA_FIS.CONTA_CONTABIL CC\n"
                " WHERE E.CODIGO_EMPENHO = :EMPENHO AND E.CODIGO_CONTA_CONTABIL IS NULL\n"
                "   AND EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA\n"
                "   AND EC.CODIGO_OBJETO_CUSTO = :OBJETO AND CC.CODIGO_CONTA_CONTABIL = EC.CODIGO_CONTA_CONTABIL\n"
                "UNION ALL\n"
                "SELECT 3, CC.CONTA, CC.CODIGO_CONTA_CONTABIL FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
                " WHERE CC.CONTA = :EMPENHO AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN\n"
                "       (SELECT FI.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA)))\n"
                " ORDER BY ORDEM, CODIGO_CONTA_CONTABIL",
         .params = "EMPENHO;EMPRESA;OBJETO"}},
    .controls = {
        {.name = "DBEdit4", .kind = Kind::AmountEdit, .row = 0, .dataSource = ROW, .field = "VALOR", .caption = "Valor",
         .width = 120},
        {.name = "GroupBox1", .kind = Kind::GroupBox, .row = 1, .caption = "Destino", .grid = true},
        {.name = "Label2", .kind = Kind::Label, .parent = "GroupBox1", .row = 0, .column = 0, .caption = "Empenho"},
        {.name = "DBEdit2", .parent = "GroupBox1", .row = 0, .column = 1, .dataSource = ROW, .field = "CODIGO_EMPENHO",
         .width = 110, .lookup = "b_empenho"},
        {.name = "b_empenho", .kind = Kind::LookupButton, .parent = "GroupBox1", .row = 0, .column = 2},
        {.kind = Kind::Text, .parent = "GroupBox1", .row = 0, .column = 3, .dataSource = ROW, .field = "DESCRICAO_EMPENHO",
         .width = 300},
        {.kind = Kind::Label, .parent = "GroupBox1", .row = 1, .column = 0, .caption = "Objeto Custo"},
        {.name = "DBEdit1", .parent = "GroupBox1", .row = 1, .column = 1, .dataSource = ROW, .field = "CODIGO_OBJETO_CUSTO",
         .width = 110, .lookup = "b_ObjetoCusto"},
        {.name = "b_ObjetoCusto", .kind = Kind::LookupButton, .parent = "GroupBox1", .row = 1, .column = 2},
        {.kind = Kind::Text, .parent = "GroupBox1", .row = 1, .column = 3, .dataSource = ROW,
         .field = "DESCRICAO_OBJETO_CUSTO", .width = 300},
        {.name = "Panel1", .kind = Kind::Panel, .parent = "GroupBox1", .row = 2, .column = 0, .flat = true, .grid = true,
         .columnSpan = 4},
        {.kind = Kind::Label, .parent = "Panel1", .row = 0, .column = 0, .caption = "Conta Contábil"},
        {.name = "DBEdit3", .parent = "Panel1", .row = 0, .column = 1, .dataSource = ROW, .field = "CONTA", .width = 110,
         .lookup = "b_ContaContabil"},
        {.name = "b_ContaContabil", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 2},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 3, .dataSource = ROW,
         .field = "DESCRICAO_CONTA_CONTABIL", .width = 300},
        {.kind = Kind::Label, .row = 2, .column = 0, .caption = "Distribuído R$ "},
        {.kind = Kind::Text, .row = 2, .column = 1, .dataSource = TOTAL, .field = "VALOR_DISTRIBUIDO", .width = 110,
         .alignRight = true},
        {.kind = Kind::Label, .row = 2, .column = 2, .caption = "A Distribuir R$ "},
        {.kind = Kind::Text, .row = 2, .column = 3, .dataSource = TOTAL, .field = "A_DISTRIBUIR", .width = 110,
         .alignRight = true}},
    .handlers = {{.control = "DBEdit2", .event = Event::Exit, .handler = "DBEdit2Exit"},
                 {.control = "DBEdit1", .event = Event::Exit, .handler = "DBEdit1Exit"},
                 {.control = "DBEdit3", .event = Event::Exit, .handler = "DBEdit3Exit"},
                 {.control = "b_empenho", .event = Event::Click, .handler = "b_empenhoClick"},
                 {.control = "b_ObjetoCusto", .event = Event::Click, .handler = "b_ObjetoCustoClick"},
                 {.control = "b_ContaContabil", .event = Event::Click, .handler = "b_ContaContabilClick"}},
};
#undef ROW
#undef TOTAL
// clang-format on

// An active last-level account (alias CC) of the company :EMPRESA or its
// head company.
QString contaUltimoNivel()
{
    // The result is a bare condition that callers append after WHERE or AND, and they must supply
    // :EMPRESA. A null ATIVA counts as active, and an account with child accounts is left out.
    return QLatin1String(kContaDaEmpresa)
           + QStringLiteral(
               "\n   AND NVL(CC.ATIVA, 1) = 1 AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) "
               "= 0");
}

// Callers place this text inside IN ( ... ) and add no parameter for it, so it has to stay a
// subquery that needs none.
QString objetosDoUsuarioNota() { return QString::fromLatin1(companheiros::kObjetosUsuario); }

}  // namespace

// Binds the declared controls and handlers to the members, with the two data sources coming from
// the editor, which must therefore outlive this dialog. The new-row button is hidden through its
// toolbar action, because a QToolBar governs the visibility of its widgets by their actions.
TF_NotasEntradaDetalheCusto::TF_NotasEntradaDetalheCusto(TF_NotasEntradaDetalhe& editor, QWidget* parent)
    : TF_DetailGrid2(parent), Editor(editor)
{
    forms::FormBuilder(kNotasEntradaDetalheCusto)
        .Outside("DS_DistribuicaoCusto", editor.DS_DistribuicaoCusto)
        .Outside("DS_Total_Custo", editor.DS_Total_Custo)
        .Build(*this, {ZELVA_MEMBER(Q_ContaContabil), ZELVA_MEMBER(Q_ConsultaConta), ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(GroupBox1), ZELVA_MEMBER(Label2), ZELVA_MEMBER(DBEdit2), ZELVA_MEMBER(b_empenho),
                       ZELVA_MEMBER(DBEdit1), ZELVA_MEMBER(b_ObjetoCusto), ZELVA_MEMBER(Panel1), ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(b_ContaContabil), ZELVA_MEMBER(DBEdit2Exit), ZELVA_MEMBER(DBEdit1Exit),
                       ZELVA_MEMBER(DBEdit3Exit), ZELVA_MEMBER(b_empenhoClick), ZELVA_MEMBER(b_ObjetoCustoClick),
                       ZELVA_MEMBER(b_ContaContabilClick)});
    // A row is added from the page's own button, one at a time.
    for (QAction* acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == B_Novo)
            acao->setVisible(false);
    setDesignSize(QSize(560, 260));
    FormCreate();
}

// The row being edited is the current row of the editor's own query, so what is set here shows at
// once in controls bound to that query.
TQuery& TF_NotasEntradaDetalheCusto::linha() const { return Editor.Q_DistribuicaoCusto; }

TField& TF_NotasEntradaDetalheCusto::campo(const char* nome) const
{
    return linha().FieldByName(QString::fromLatin1(nome));
}

// The company comes from the note's header, not from the cost row, so the account and commitment
// lookups here follow the note.
QVariant TF_NotasEntradaDetalheCusto::empresa() const
{
    return Editor.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

// Gate of the three exit handlers. Before the first show, focus changes must not start lookups,
// and an edit left blank is not checked, so the user can pass through it.
bool TF_NotasEntradaDetalheCusto::verifica(const QLineEdit* edit) const
{
    return vchecaFormShow && !edit->text().trimmed().isEmpty();
}

// Called before writing fields. A row already in edit or insert is left as it is, so a new row
// stays an insert.
void TF_NotasEntradaDetalheCusto::editaLinha()
{
    if (linha().State() != dsEdit && linha().State() != dsInsert)
        linha().Edit();
}

// Gives 0 when the account query is closed or found nothing, which callers read as an account
// without that feature. The cast is there because FieldByName is not const.
int TF_NotasEntradaDetalheCusto::conta(const char* coluna) const
{
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty())
        return 0;
    return const_cast<TQuery&>(Q_ContaContabil).FieldByName(QString::fromLatin1(coluna)).AsInteger();
}

// This is a number rather than a yes or no: the cost-object check and search restrict the list
// only when it is above 1.
int TF_NotasEntradaDetalheCusto::PossuiObjetoCusto() const { return conta("POSSUI_OBJETO_CUSTO"); }
int TF_NotasEntradaDetalheCusto::PossuiCentroCusto() const { return conta("POSSUI_CENTRO_CUSTO"); }

// Button, edit and background change together, so a locked object can be neither typed nor
// searched.
void TF_NotasEntradaDetalheCusto::travaObjetoCusto(bool travado)
{
    b_ObjetoCusto->setEnabled(!travado);
    DBEdit1->setEnabled(!travado);
    setBackground(DBEdit1, travado ? menuColour() : QColor(Qt::white));
}

// Prepares the dialog for the current row: the chart in use, the cost object's lock and the labels
// that depend on the chart.
void TF_NotasEntradaDetalheCusto::FormShow()
{
    FirstTabField = DBEdit4;
    // Only the first show sets the focus here; the flag then stays true and lets the exit handlers
    // work.
    if (!vchecaFormShow) {
        DBEdit4->setFocus();
        vchecaFormShow = true;
    }
    TF_DetailGrid2::FormShow();
    // Read at each show, before the first use of unificado() below, so a changed configuration
    // takes effect the next time the dialog opens.
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // A row in edit already has a code, and its account must be read to restore the object's lock.
    // An inserted row is skipped here; its account is looked up when the code is entered.
    if (linha().State() == dsEdit && unificado())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    Label2->setText(unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // In the unified chart the first field is itself the account, so the separate account panel is
    // hidden.
    Panel1->setVisible(!unificado());
}

// Reloads the account for the given code, copies the code into CONTA and lets the account decide
// about the cost object. It may change the row's object and always puts the row in edit or insert
// state.
void TF_NotasEntradaDetalheCusto::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    ReabreQuery(Q_ContaContabil,
                {{QStringLiteral("codigo_empenho"), codigo_empenho}, {QStringLiteral("codigo_empresa"), empresa()}});
    editaLinha();
    campo("CONTA").SetValue(codigo_empenho);
    // The rule reads Q_ContaContabil, so the query must be reopened first. A true answer leaves
    // the object free and a false one locks it.
    travaObjetoCusto(!distribuicao_financeira::AplicaObjetoCustoDaConta(Q_ContaContabil, linha()));
}

// Derives the account from the commitment, the company and the cost object of the row. It serves
// the chart that is not unified.
void TF_NotasEntradaDetalheCusto::consultaConta()
{
    ReabreQuery(Q_ConsultaConta, {{QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()},
                                  {QStringLiteral("EMPRESA"), empresa()},
                                  {QStringLiteral("OBJETO"), campo("CODIGO_OBJETO_CUSTO").Value()}});
    // No match leaves the account already in the row as it was.
    if (Q_ConsultaConta.IsEmpty())
        return;
    editaLinha();
    campo("CONTA").SetValue(Q_ConsultaConta.FieldByName(QStringLiteral("CONTA")).Value());
    // A derived account goes through the same check as a typed one, so an inactive account or one
    // with children is refused here too, and code and description are filled in by one piece of
    // code.
    DBEdit3Exit(DBEdit3);
}

// Resolves the account for the commitment code first, then checks the code itself and fetches its
// description. Which account lookup runs depends on the chart in use.
void TF_NotasEntradaDetalheCusto::DBEdit2Exit(QObject*)
{
    if (!verifica(DBEdit2))
        return;
    if (unificado())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    else
        consultaConta();
    const ParametrosCustoNota p{{QStringLiteral("EMPRESA"), empresa()},
                                {QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}};
    // The query counts matches, so 0 means an unknown or disallowed code. Query and message both
    // take the chart flag and must be given the same one.
    if (PegaValorConsulta(SqlEmpenhoValido(unificado()), p).toInt() == 0)
        Recusa(MensagemEmpenhoInvalido(unificado()), mtWarning, DBEdit2);
    editaLinha();
    campo("DESCRICAO_EMPENHO")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_EMPENHO"), QString(), campo("CODIGO_EMPENHO").Value()));
}

// Checks the object in two steps, each with its own message: first that it exists and is allowed
// for the user and the account or commitment, then that it is active.
void TF_NotasEntradaDetalheCusto::DBEdit1Exit(QObject*)
{
    if (!verifica(DBEdit1))
        return;
    // PossuiObjetoCusto and the account code used below both come from Q_ContaContabil, so it is
    // refreshed for the row's current code first.
    if (unificado())
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    QString sql = QStringLiteral(
                      "SELECT /*PRG#6773*/ COUNT(*) FROM ZELVA_GER.OBJETO_CUSTO O\n"
                      " WHERE O.CODIGO_OBJETO_CUSTO = :OBJETO AND O.CODIGO_OBJETO_CUSTO IN (")
                  + objetosDoUsuarioNota() + QLatin1Char(')');
    // Starts with the parameter the base query names; each branch adds its clause together with
    // the parameters that clause needs, keeping text and list in step.
    ParametrosCustoNota p{{QStringLiteral("OBJETO"), campo("CODIGO_OBJETO_CUSTO").Value()}};
    if (!unificado()) {
        // Outside the unified chart, the object must be linked to the commitment in the note's
        // company.
        sql += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM ZELVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = "
            "O.CODIGO_OBJETO_CUSTO\n"
            "                  AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
        p.emplace_back(QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value());
        p.emplace_back(QStringLiteral("EMPRESA"), empresa());
    } else if (PossuiObjetoCusto() > 1) {
        // With a value of 2, for example, the object must be among those linked to the account.
        // With 0 or 1 no clause is added, and only the user's own objects limit the choice.
        sql += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZELVA_FIS.CONTA_CONTABIL CC\n"
            "                WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
            "                  AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
            "                  AND CC.CODIGO_CONTA_CONTABIL = :CONTA AND CC.CONTA = :EMPENHO)");
        p.emplace_back(QStringLiteral("CONTA"),
                       Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
        p.emplace_back(QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value());
    }
    if (PegaValorConsulta(sql, p).toInt() == 0)
        Recusa(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário!"), mtWarning, DBEdit1);
    // Read apart from the count above so that an inactive object gets its own message. A null
    // ATIVO converts to 0 and is refused as inactive.
    const QVariant ativo =
        PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("ATIVO"),
                       QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), campo("CODIGO_OBJETO_CUSTO").Value());
    if (ativo.toInt() == 0)
        Recusa(QStringLiteral("Objeto de Custo não esta Ativo!!"), mtWarning, DBEdit1);
    editaLinha();
    campo("DESCRICAO_OBJETO_CUSTO")
        .SetValue(PegaValorCampo(QStringLiteral("ZELVA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(),
                                 campo("CODIGO_OBJETO_CUSTO").Value()));
    // The object is one of the keys of the account lookup. For a commitment without an account of
    // its own, changing the object from 10 to 20 can lead to another account, so the lookup is
    // repeated.
    if (!unificado())
        consultaConta();
}

// Accepts only an active account without children in the note's company or its head company, then
// stores its internal code and description beside the typed number.
void TF_NotasEntradaDetalheCusto::DBEdit3Exit(QObject*)
{
    if (!verifica(DBEdit3))
        return;
    const std::vector<QVariant> conta = PegaLinhaConsulta(
        QStringLiteral(
            "SELECT /*PRG#6773*/ MIN(CC.CODIGO_CONTA_CONTABIL), MIN(CC.DESCRICAO) FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
            " WHERE CC.CONTA = :CONTA AND ")
            + contaUltimoNivel(),
        {{QStringLiteral("CONTA"), campo("CONTA").Value()}, {QStringLiteral("EMPRESA"), empresa()}});
    // MIN without GROUP BY returns one row even when nothing matches, so an unknown account shows
    // up as a null first column. The test for an empty result covers a query that gave no row.
    if (conta.empty() || conta[0].isNull())
        Recusa(QStringLiteral("Conta contábil não cadastrada ou inativa!"), mtWarning, DBEdit3);
    editaLinha();
    campo("CODIGO_CONTA_CONTABIL").SetValue(conta[0]);
    campo("DESCRICAO_CONTA_CONTABIL").SetValue(conta[1]);
}

void TF_NotasEntradaDetalheCusto::b_empenhoClick()
{
    DBEdit2->setFocus();
    // The list depends on the chart: the same field takes a ledger account in the unified chart
    // and a commitment otherwise.
    const QVariant escolhido =
        companheiros::pesquisa(SqlPesquisaEmpenho(unificado()), {{QStringLiteral("EMPRESA"), empresa()}}, 2);
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_EMPENHO").SetValue(escolhido);
    // The pick is checked like typed text, which also resolves the account and the description.
    DBEdit2Exit(DBEdit2);
}

// Builds its list with the conditions that DBEdit1Exit checks, plus ATIVO = 1. The two must be
// changed together, or the search would offer objects that the exit then refuses.
void TF_NotasEntradaDetalheCusto::b_ObjetoCustoClick()
{
    DBEdit1->setFocus();
    QString sql = QStringLiteral(
                      "SELECT /*PRG#6773*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\"\n"
                      "  FROM ZELVA_GER.OBJETO_CUSTO O\n"
                      " WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (")
                  + objetosDoUsuarioNota() + QLatin1Char(')');
    ParametrosCustoNota p;
    if (unificado()) {
        // The account is reloaded before its object setting is tested, since the row's code may
        // have changed since the last lookup. This can also lock the object or fill it in.
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
        if (PossuiObjetoCusto() > 1) {
            sql += QStringLiteral(
                "\n   AND EXISTS (SELECT 1 FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO, ZELVA_FIS.CONTA_CONTABIL CC\n"
                "                WHERE CO.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                "                  AND CC.CODIGO_CONTA_CONTABIL = CO.CODIGO_CONTA_CONTABIL\n"
                "                  AND CC.CODIGO_CONTA_CONTABIL = :CONTA AND CC.CONTA = :EMPENHO)");
            // Assigned only together with the clause that names these parameters; without the
            // clause the list stays empty.
            p = {
                {QStringLiteral("CONTA"), Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()},
                {QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}};
        }
    } else {
        sql += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM ZELVA_GER.EMPENHO_CONTA EC WHERE EC.CODIGO_OBJETO_CUSTO = "
            "O.CODIGO_OBJETO_CUSTO\n"
            "                  AND EC.CODIGO_EMPENHO = :EMPENHO AND EC.CODIGO_EMPRESA = :EMPRESA)");
        p = {{QStringLiteral("EMPENHO"), campo("CODIGO_EMPENHO").Value()}, {QStringLiteral("EMPRESA"), empresa()}};
    }
    const QVariant escolhido = companheiros::pesquisa(sql, p, 2);
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CODIGO_OBJETO_CUSTO").SetValue(escolhido);
    DBEdit1Exit(DBEdit1);
}

// Searches with the same account condition the exit handler applies, so the list and the check
// agree on what is valid.
void TF_NotasEntradaDetalheCusto::b_ContaContabilClick()
{
    DBEdit3->setFocus();
    const QVariant escolhido = companheiros::pesquisa(
        QStringLiteral("SELECT /*PRG#6773*/ CC.CONTA \"Conta\", CC.CLASSIFICACAO \"Classificação\", CC.DESCRICAO "
                       "\"Descrição\"\n"
                       "  FROM ZELVA_FIS.CONTA_CONTABIL CC\n"
                       " WHERE ")
            + contaUltimoNivel() + QStringLiteral("\n ORDER BY CC.CLASSIFICACAO"),
        {{QStringLiteral("EMPRESA"), empresa()}}, 1);
    if (escolhido.isNull())
        return;
    editaLinha();
    campo("CONTA").SetValue(escolhido);
    DBEdit3Exit(DBEdit3);
}

namespace {

// The editor of a demo note, opened as the browser's "Altera" leaves it.
class EditorCustoDemonstracao : protected NotasEntradaDemonstracao {
protected:
    // Builds the surroundings the dialog needs: finds the note that owns the cost row, moves the
    // browser to it, and shows its editor with the header in edit.
    explicit EditorCustoDemonstracao(double linha)
    {
        const QVariant nota = PegaValorConsulta(
            QStringLiteral(
                "SELECT SEQUENCIAL_NOTA_ENTRADA FROM ZELVA_MAT.NOTA_ENTRADA_CUSTO WHERE ID_NOTA_ENTRADA_CUSTO = :L"),
            {{QStringLiteral("L"), linha}});
        TQuery& notas = m_notas->Q_Nota_Entrada;
        // An unknown cost row gives a null note, and a known one may belong to a note outside the
        // browser's rows; both stop here with the same message.
        if (nota.isNull() || !notas.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {nota}))
            throw Exception(QStringLiteral("A distribuição %1 não está na demonstração.").arg(linha));
        m_editor = std::make_unique<TF_NotasEntradaDetalhe>(*m_notas);
        // The table is assigned and put in edit before the show, so that FormShow already finds
        // the header in edit state.
        m_editor->MainTable = &notas;
        notas.Edit();
        m_editor->FormShow();
    }
    // Held by the base class so that it exists before the dialog is built and is destroyed after
    // it.
    std::unique_ptr<TF_NotasEntradaDetalhe> m_editor;
};

// The dialog on a demo cost row (its ID_NOTA_ENTRADA_CUSTO), in the
// editor of its note, as the page's "Modifica" opens it.
class CustoNotaDemonstracao final : private EditorCustoDemonstracao, public TF_NotasEntradaDetalheCusto {
public:
    // C++ builds base classes in the order they are declared, so the editor is ready when
    // *m_editor is passed to the dialog. Destruction runs the other way round, and the dialog goes
    // before the editor whose data it uses.
    explicit CustoNotaDemonstracao(double linha)
        : EditorCustoDemonstracao(linha), TF_NotasEntradaDetalheCusto(*m_editor)
    {
        TQuery& custos = m_editor->Q_DistribuicaoCusto;
        // The search runs in the cost query of the editor already shown for this note, so the
        // dialog edits the row the editor holds.
        if (!custos.Locate(QStringLiteral("ID_NOTA_ENTRADA_CUSTO"), {linha}))
            throw Exception(QStringLiteral("A distribuição %1 não está na demonstração.").arg(linha));
        MainTable = &custos;
        // Edit must come before FormShow, which reads the account and sets the object's lock only
        // for a row in edit state.
        custos.Edit();
        FormShow();
    }
};

}  // namespace

}  // namespace zelva

// Registers the dialog so it can be opened by itself on a demo record given as text.
ZELVA_SCREEN(TF_NotasEntradaDetalheCusto,
             {.caption = "Detalhes Distribuição Financeira",
              .openedBy = "Adiciona e Modifica da aba Financeiro da nota de entrada (TF_NotasEntradaDetalhe)",
              .record = "o ID_NOTA_ENTRADA_CUSTO da distribuição; sem ele, a distribuição 6101 da demonstração"},
             [](const QString& registro) {
                 bool numero = false;
                 // An empty text selects row 6101 and "6102" selects 6102. The flag is set only
                 // when a text is parsed, so it means nothing for an empty one.
                 const double linha = registro.isEmpty() ? 6101 : registro.toDouble(&numero);
                 // Text such as "12x" fails to convert and is refused here, instead of going on as
                 // row 0.
                 if (!registro.isEmpty() && !numero)
                     throw zelva::Exception(
                         QStringLiteral("\"%1\" não é o ID_NOTA_ENTRADA_CUSTO de uma distribuição.").arg(registro));
                 return std::make_unique<zelva::CustoNotaDemonstracao>(linha);
             })
