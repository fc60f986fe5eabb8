// The tab "Contabilidade" and the order categories of the customer: its
// general ledger account, or one account per company (an editable grid),
// the accounts by order category, the analytic account the database makes
// for it under a synthetic one, and the order categories it may use. Only
// last-level, active accounts released for customers are taken.
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

#include "entities/customer/AbasCliente.h"
#include "entities/customer/ClienteComercialRegras.h"
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_ClienteCateg.h"
#include "entities/registry/ContabilidadePapel.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/FiscalRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

using namespace abas;

namespace {

const int kIniciado = 1;  // operator of the search dialog

// The account rules are shared routines that take the role as their first argument. Passing this
// one reference throughout keeps searches, checks and the creation of accounts on the same
// customer settings.
const ContabilidadePapel& kPapel = kContabilidadeCliente;

bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

// Columns of the per-company grid.
constexpr int kColunaEmpresa = 0;
// Positions follow the order of the AddColumn() calls in montaContabilidade(): CODIGO_EMPRESA is
// 0, RAZAO_SOCIAL_EMPRESA 1, CONTA 2, DESCRICAO_CONTA 3. A column put in before the account must
// move this number as well, or the exit and F3 act on the wrong cell.
constexpr int kColunaConta = 2;

// A per-company row without company or account holds nothing to keep: it is
// dropped, and the user is told so, not left to find the row gone.
[[noreturn]] void descartaIncompleta(TQuery& q)
{
    // Cancel() comes first, so the row is already gone when the message shows. Abort() then stops
    // the post or the column change that led here. Callers rely on this never returning: they go
    // on to use the company or account without testing it again.
    q.Cancel();
    MessageDlg(QStringLiteral("Informe a empresa e a conta contábil: a linha incompleta não foi gravada."), mtInformation, {mbOK});
    Abort();
}

}  // namespace

// The update objects of these lists live as long as the form, as the
// lists do.
void TF_Entidade2_Cliente::defineConsultasComerciais()
{
    // This and the lists below are read by the parameter CODIGO_CLIENTE, so they hold the rows of
    // one customer and have to be opened again when another is shown.
    defineLista(Q_TabelaPreco, this,
        {"SELECT /*PRG#4358*/ CT.ID_CLIENTE_TABELA_PRECO, CT.CODIGO_CLIENTE, CT.SEQUENCIAL_TABELA_PRECO, CT.PADRAO,",
         "       T.NUMERO_TABELA, T.DESCRICAO",
         "  FROM ZELVA_FIN.CLIENTE_TABELA_PRECO CT, ZELVA_VEN.TABELA_PRECO T",
         " WHERE T.SEQUENCIAL_TABELA_PRECO = CT.SEQUENCIAL_TABELA_PRECO AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE",
         " ORDER BY T.NUMERO_TABELA"});
    // The UPDATE and DELETE find the row by the OLD_ value of its key, the one read from the
    // database. A PADRAO left null is written as 0.
    gravaListaPorLinha(Q_TabelaPreco, m_updTabelaPreco,
                "INSERT /*PRG#4358*/ INTO ZELVA_FIN.CLIENTE_TABELA_PRECO (ID_CLIENTE_TABELA_PRECO, CODIGO_CLIENTE,"
                " SEQUENCIAL_TABELA_PRECO, PADRAO) VALUES (:ID_CLIENTE_TABELA_PRECO, :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO,"
                " NVL(:PADRAO, 0))",
                "UPDATE /*PRG#4358*/ ZELVA_FIN.CLIENTE_TABELA_PRECO SET SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,"
                " PADRAO = NVL(:PADRAO, 0) WHERE ID_CLIENTE_TABELA_PRECO = :OLD_ID_CLIENTE_TABELA_PRECO",
                "DELETE /*PRG#4358*/ FROM ZELVA_FIN.CLIENTE_TABELA_PRECO WHERE ID_CLIENTE_TABELA_PRECO = :OLD_ID_CLIENTE_TABELA_PRECO");

    // The outer join keeps a row on the list even when its category is not found; it then shows
    // without description. DEFAULT is a reserved word in Oracle and has to be quoted wherever it
    // names the column. DESCRICAO_DEFAULT is computed for the grid and is not among the columns
    // written back.
    defineLista(Q_Categoria_Pedido_Cliente, this,
        {"SELECT /*PRG#4358*/ CP.ID_CATEGORIA_PEDIDO_CLIENTE, CP.CODIGO_CLIENTE, CP.SEQUENCIAL_CATEGORIA_PEDIDO, CP.\"DEFAULT\",",
         "       C.DESCRICAO, DECODE(CP.\"DEFAULT\", 1, 'Sim', NULL) DESCRICAO_DEFAULT",
         "  FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE CP, ZELVA_VEN.CATEGORIA_PEDIDO C",
         " WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO (+) = CP.SEQUENCIAL_CATEGORIA_PEDIDO AND CP.CODIGO_CLIENTE = :CODIGO_CLIENTE",
         " ORDER BY CP.ID_CATEGORIA_PEDIDO_CLIENTE"});
    gravaListaPorLinha(Q_Categoria_Pedido_Cliente, m_updCategoriaPedido,
                "INSERT /*PRG#4358*/ INTO ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE (ID_CATEGORIA_PEDIDO_CLIENTE, CODIGO_CLIENTE,"
                " SEQUENCIAL_CATEGORIA_PEDIDO, \"DEFAULT\") VALUES (:ID_CATEGORIA_PEDIDO_CLIENTE, :CODIGO_CLIENTE,"
                " :SEQUENCIAL_CATEGORIA_PEDIDO, NVL(:DEFAULT, 0))",
                "UPDATE /*PRG#4358*/ ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"
                " \"DEFAULT\" = NVL(:DEFAULT, 0) WHERE ID_CATEGORIA_PEDIDO_CLIENTE = :OLD_ID_CATEGORIA_PEDIDO_CLIENTE",
                "DELETE /*PRG#4358*/ FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE"
                " WHERE ID_CATEGORIA_PEDIDO_CLIENTE = :OLD_ID_CATEGORIA_PEDIDO_CLIENTE");
    // The key is drawn from the sequence as soon as the row is inserted, and the customer's code
    // is copied from qryCliente at that moment. The customer must therefore have its code before a
    // row is added. A new row starts as not the default.
    Q_Categoria_Pedido_Cliente.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_CATEGORIA_PEDIDO_CLIENTE"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_CATEGORIA_PEDIDO_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        q.FieldByName(QStringLiteral("DEFAULT")).SetAsInteger(0);
    };
    Q_Categoria_Pedido_Cliente.BeforePost = [this](TQuery& q) { Q_Categoria_Pedido_ClienteBeforePost(q); };

    // The category is joined strictly; account, history and company by outer join. A row that
    // lacks one of those three still appears, with blank columns for it.
    defineLista(Q_CategoriaSaida, this,
        {"SELECT /*PRG#4358*/ CC.SEQUENCIAL_CONTA_CATEGORIA, CC.SEQUENCIAL_CATEGORIA_PEDIDO, CC.CODIGO_CLIENTE,",
         "       CC.CODIGO_CONTA_CONTABIL, CC.ID_HISTORICO, CC.CODIGO_EMPRESA, CP.DESCRICAO DESC_CATEGORIA,",
         "       CT.DESCRICAO DESC_CONTA_CONTABIL, CT.CONTA NUMERO_CONTA, H.CODIGO_HISTORICO, H.DESCRICAO DESC_HISTORICO,",
         "       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA",
         "  FROM ZELVA_VEN.CONTA_CATEGORIA CC, ZELVA_VEN.CATEGORIA_PEDIDO CP, ZELVA_FIS.CONTA_CONTABIL CT,",
         "       ZELVA_FIS.HISTORICO H, ZELVA_FIS.EMPRESA E",
         " WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = CC.SEQUENCIAL_CATEGORIA_PEDIDO",
         "   AND CT.CODIGO_CONTA_CONTABIL (+) = CC.CODIGO_CONTA_CONTABIL",
         "   AND H.ID_HISTORICO (+) = CC.ID_HISTORICO",
         "   AND E.CODIGO_EMPRESA (+) = CC.CODIGO_EMPRESA",
         "   AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE",
         " ORDER BY CC.SEQUENCIAL_CONTA_CATEGORIA"});
    gravaListaPorLinha(Q_CategoriaSaida, m_updCategoriaSaida,
                "INSERT /*PRG#4358*/ INTO ZELVA_VEN.CONTA_CATEGORIA (SEQUENCIAL_CONTA_CATEGORIA, SEQUENCIAL_CATEGORIA_PEDIDO,"
                " CODIGO_CLIENTE, CODIGO_CONTA_CONTABIL, ID_HISTORICO, CODIGO_EMPRESA) VALUES (:SEQUENCIAL_CONTA_CATEGORIA,"
                " :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE, :CODIGO_CONTA_CONTABIL, :ID_HISTORICO, :CODIGO_EMPRESA)",
                "UPDATE /*PRG#4358*/ ZELVA_VEN.CONTA_CATEGORIA SET SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"
                " CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL, ID_HISTORICO = :ID_HISTORICO, CODIGO_EMPRESA = :CODIGO_EMPRESA"
                " WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA",
                "DELETE /*PRG#4358*/ FROM ZELVA_VEN.CONTA_CATEGORIA WHERE SEQUENCIAL_CONTA_CATEGORIA = :OLD_SEQUENCIAL_CONTA_CATEGORIA");
    // As with the order categories, the row takes its customer and its sequence number on insert,
    // so the customer has to be in place first.
    Q_CategoriaSaida.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CATEGORIA"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_VEN.SQ_CONTA_CATEGORIA")));
    };
    // The check belongs to the dialog, which ligaContabil() creates. The pointer is read when a
    // row is posted, not here, so the lists may be defined before the dialog exists, but no row
    // may be posted until it does.
    Q_CategoriaSaida.BeforePost = [this](TQuery& q) { F_Entidade2ClienteContaCategoria->Q_CategoriaSaidaBeforePost(q); };

    // Company and account are joined strictly, so a row lacking either would be stored but not
    // read back. Q_ParametroContaBeforePost() keeps such rows from being posted.
    defineLista(Q_ParametroConta, this,
        {"SELECT /*PRG#4358*/ P.ID_PARAMETRO_CLIENTE, P.CODIGO_CLIENTE, P.CODIGO_EMPRESA, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,",
         "       C.CONTA, C.DESCRICAO DESCRICAO_CONTA, P.CODIGO_CONTA_CONTABIL",
         "  FROM ZELVA_FIS.PARAMETRO_CLIENTE P, ZELVA_FIS.EMPRESA E, ZELVA_FIS.CONTA_CONTABIL C",
         " WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND C.CODIGO_CONTA_CONTABIL = P.CODIGO_CONTA_CONTABIL",
         "   AND P.CODIGO_CLIENTE = :CODIGO_CLIENTE",
         " ORDER BY P.CODIGO_EMPRESA"});
    // RAZAO_SOCIAL_EMPRESA, CONTA and DESCRICAO_CONTA come from the joins and are not written.
    // What reaches the table is CODIGO_CONTA_CONTABIL, so a change of the account number counts
    // only when the code is set along with it.
    gravaListaPorLinha(Q_ParametroConta, m_updParametroConta,
                "INSERT /*PRG#4358*/ INTO ZELVA_FIS.PARAMETRO_CLIENTE (ID_PARAMETRO_CLIENTE, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                " CODIGO_CONTA_CONTABIL) VALUES (:ID_PARAMETRO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_CLIENTE, :CODIGO_CONTA_CONTABIL)",
                "UPDATE /*PRG#4358*/ ZELVA_FIS.PARAMETRO_CLIENTE SET CODIGO_EMPRESA = :CODIGO_EMPRESA,"
                " CODIGO_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE",
                "DELETE /*PRG#4358*/ FROM ZELVA_FIS.PARAMETRO_CLIENTE WHERE ID_PARAMETRO_CLIENTE = :OLD_ID_PARAMETRO_CLIENTE");
    // Rows come in only through "Adiciona": arrow keys past the last row
    // or the grid's own insert do nothing.
    Q_ParametroConta.BeforeInsert = [this](TQuery& q) {
        // The flag is raised by SpeedButton21Click() just before its Append(). Any other insert
        // finds it down and is stopped before a row comes into being.
        if (!m_adicionandoParametroConta)
            Abort();
        // Moves to the end of the list before the row is made.
        q.Last();
    };
    Q_ParametroConta.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_PARAMETRO_CLIENTE")).SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIS.SQ_PARAMETRO_CLIENTE")));
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        // Lowered once the row exists, so that one press of the button admits one row.
        m_adicionandoParametroConta = false;
    };
    Q_ParametroConta.BeforePost = [this](TQuery& q) { Q_ParametroContaBeforePost(q); };
    // A posted row goes to the database at once and does not wait for the customer to be saved.
    // Cancelling the customer afterwards does not take it back. A deletion raises no post, which
    // is why SpeedButton22Click() calls gravaJa() itself.
    Q_ParametroConta.AfterPost = gravaJa;
}

// the tab sheets

void TF_Entidade2_Cliente::montaCategoriaPedido()
{
    tsCategoriaPedido = pagina(PgCtrl_Preferencias, "tsCategoriaPedido", QStringLiteral("Categoria Pedido"));
    dbgCategoriaPedido = grade(tsCategoriaPedido, "dbgCategoriaPedido", &DS_Categoria_Pedido_Cliente,
                               {{"SEQUENCIAL_CATEGORIA_PEDIDO", "Código", 60}, {"DESCRICAO", "Categoria", 260},
                                {"DESCRICAO_DEFAULT", "Padrão", 60}});
    // The buttons are only built here; ligaContabil() gives them their clicks and ties them to the
    // grid.
    B_AdicionaCategoria = botaoLista(tsCategoriaPedido, "B_AdicionaCategoria", QStringLiteral("Adiciona"));
    B_ModificaCategoria = botaoLista(tsCategoriaPedido, "B_ModificaCategoria", QStringLiteral("Modifica"));
    B_ExcluiCategoria = botaoLista(tsCategoriaPedido, "B_ExcluiCategoria", QStringLiteral("Exclui"));
    tsCategoriaPedido->setLayout(
        listaComBotoes(dbgCategoriaPedido, {B_AdicionaCategoria, B_ModificaCategoria, B_ExcluiCategoria}));
}

void TF_Entidade2_Cliente::montaContabilidade()
{
    TbsContabilidade = pagina(PageControl1, "TbsContabilidade", QStringLiteral("Contabilidade"));
    QWidget* p = TbsContabilidade;
    Formulario f(p);
    // Bound to the account number CONTA, which is what the user types and the search returns. The
    // description beside it is a field of the same query, filled by DBEdit2Exit().
    DBEdit2 = criaCampo<TDBEdit>(p, "DBEdit2", &dsCliente, "CONTA");
    DBEdit2->setMaximumWidth(120);
    b_conta_contabil = new LookupButton(p, "b_conta_contabil");
    dbtConta = texto(p, "dbtConta", &dsCliente, "DESCRICAO_CONTA");
    f.linha(QStringLiteral("Conta Contábil"), {DBEdit2, b_conta_contabil, dbtConta});

    Pnl_ContaAnaliticaAutomatica = new QGroupBox(QStringLiteral("Criar Conta Analítica Automaticamente"), p);
    Pnl_ContaAnaliticaAutomatica->setObjectName(QStringLiteral("Pnl_ContaAnaliticaAutomatica"));
    Edt_ContaSintetica = new QLineEdit(Pnl_ContaAnaliticaAutomatica);
    Edt_ContaSintetica->setObjectName(QStringLiteral("Edt_ContaSintetica"));
    Edt_ContaSintetica->setMaximumWidth(120);
    SpB_ContaSintetica = new LookupButton(Pnl_ContaAnaliticaAutomatica, "SpB_ContaSintetica");
    Lbl_ContaAnalitica = criaRotulo(Pnl_ContaAnaliticaAutomatica, "Lbl_ContaAnalitica", QString());
    Lbl_ContaAnalitica->setMinimumWidth(260);
    SpB_ConfirmaContaAnalitica = new QPushButton(QStringLiteral("Confirma"), Pnl_ContaAnaliticaAutomatica);
    SpB_ConfirmaContaAnalitica->setObjectName(QStringLiteral("SpB_ConfirmaContaAnalitica"));
    Pnl_ContaAnaliticaAutomatica->setLayout(criaLinha({new QLabel(QStringLiteral("Conta Sintética"), Pnl_ContaAnaliticaAutomatica),
                                                       Edt_ContaSintetica, SpB_ContaSintetica, Lbl_ContaAnalitica,
                                                       SpB_ConfirmaContaAnalitica}));
    // Built hidden, with its controls complete, so that showing the group later needs nothing but
    // a change of visibility.
    Pnl_ContaAnaliticaAutomatica->setVisible(false);
    f.inteira(Pnl_ContaAnaliticaAutomatica);

    auto* porEmpresa = new QGroupBox(QStringLiteral("Por Empresa"), p);
    DBGrid15 = new TDBGrid(porEmpresa);
    DBGrid15->setObjectName(QStringLiteral("DBGrid15"));
    DBGrid15->SetDataSource(&DS_ParametroConta);
    // The order of these four columns is what kColunaEmpresa and kColunaConta count on.
    DBGrid15->AddColumn(QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa"), 60);
    DBGrid15->AddColumn(QStringLiteral("RAZAO_SOCIAL_EMPRESA"), QStringLiteral("Razão Social"), 240);
    DBGrid15->AddColumn(QStringLiteral("CONTA"), QStringLiteral("Conta"), 100);
    DBGrid15->AddColumn(QStringLiteral("DESCRICAO_CONTA"), QStringLiteral("Descrição"), 240);
    DBGrid15->setMinimumHeight(110);
    SpeedButton21 = botaoLista(porEmpresa, "SpeedButton21", QStringLiteral("Adiciona"));
    SpeedButton22 = botaoLista(porEmpresa, "SpeedButton22", QStringLiteral("Excluir"));
    porEmpresa->setLayout(listaComBotoes(DBGrid15, {SpeedButton21, SpeedButton22}));
    f.inteira(porEmpresa);

    auto* porCategoria = new QGroupBox(QStringLiteral("Por Categoria de Saída"), p);
    // This grid is a view of the list: its rows are added and changed in the dialog behind the
    // buttons, unlike the grid above, where the user types into the cells.
    dbgCategoriaSaida = grade(porCategoria, "dbgCategoriaSaida", &DS_CategoriaSaida,
                              {{"SEQUENCIAL_CATEGORIA_PEDIDO", "Categoria", 70}, {"DESC_CATEGORIA", "Descrição", 140},
                               {"CODIGO_EMPRESA", "Empresa", 60}, {"NUMERO_CONTA", "Conta", 90},
                               {"DESC_CONTA_CONTABIL", "Descrição Conta", 200}, {"CODIGO_HISTORICO", "Histórico", 70}});
    dbgCategoriaSaida->setMinimumHeight(110);
    SpeedButton23 = botaoLista(porCategoria, "SpeedButton23", QStringLiteral("Adiciona"));
    SpeedButton19 = botaoLista(porCategoria, "SpeedButton19", QStringLiteral("Modifica"));
    Sb_ExcluiContaCategoria = botaoLista(porCategoria, "Sb_ExcluiContaCategoria", QStringLiteral("Excluir"));
    porCategoria->setLayout(listaComBotoes(dbgCategoriaSaida, {SpeedButton23, SpeedButton19, Sb_ExcluiContaCategoria}));
    f.inteira(porCategoria);
    // The layout is taken from the form builder last, after all the groups were handed to it.
    p->setLayout(f.fim());
}

void TF_Entidade2_Cliente::ligaContabil()
{
    // Created before the buttons are connected and kept as long as the form, because both the
    // clicks and the BeforePost of Q_CategoriaSaida go through it.
    F_Entidade2ClienteContaCategoria = std::make_unique<TF_Entidade2ClienteContaCategoria>(*this);
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    ConnectHandler(b_conta_contabil, &QToolButton::clicked, this, [this] { b_conta_contabilClick(); });
    AtalhoPesquisa(DBEdit2, b_conta_contabil);
    Edt_ContaSintetica->installEventFilter(this);
    // textEdited comes from the user's typing and not from setText(), so the handler does not call
    // itself. setText() throws the cursor to the end, hence the saved position: typing b between A
    // and C in "1AC" gives "1AbC" with the cursor at 3, and without the restore it would jump to
    // 4.
    QObject::connect(Edt_ContaSintetica, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const int cursor = Edt_ContaSintetica->cursorPosition();
        Edt_ContaSintetica->setText(texto.toUpper());
        Edt_ContaSintetica->setCursorPosition(cursor);
    });
    ConnectHandler(Edt_ContaSintetica, &QLineEdit::editingFinished, this, [this] {
        if (Edt_ContaSintetica->isModified()) {
            Edt_ContaSintetica->setModified(false);
            Edt_ContaSinteticaExit();
        }
    });
    ConnectHandler(SpB_ContaSintetica, &QToolButton::clicked, this, [this] { SpB_ContaSinteticaClick(); });
    AtalhoPesquisa(Edt_ContaSintetica, SpB_ContaSintetica);
    ConnectHandler(SpB_ConfirmaContaAnalitica, &QPushButton::clicked, this, [this] { SpB_ConfirmaContaAnaliticaClick(); });

    ConnectHandler(SpeedButton21, &QToolButton::clicked, this, [this] { SpeedButton21Click(); });
    ConnectHandler(SpeedButton22, &QToolButton::clicked, this, [this] { SpeedButton22Click(); });
    // The key is passed by reference: DBGrid15KeyDown() sets it to 0 when it has dealt with it.
    DBGrid15->OnKeyDown = [this](int& key, Qt::KeyboardModifiers) { DBGrid15KeyDown(key); };
    DBGrid15->OnColExit = [this](TGridViewColumn& coluna) { DBGrid15ColExit(coluna.Index()); };
    // The delete button follows the list: off while the list is closed or empty. Active() is
    // tested first, so a closed list is not asked whether it is empty.
    DS_ParametroConta.OnDataChange = [this](TDataSource&, TField*) {
        SpeedButton22->setEnabled(Q_ParametroConta.Active() && !Q_ParametroConta.IsEmpty());
    };
    DS_CategoriaSaida.OnDataChange = [this](TDataSource&, TField*) {
        Sb_ExcluiContaCategoria->setEnabled(Q_CategoriaSaida.Active() && !Q_CategoriaSaida.IsEmpty());
    };

    ligaLista(dbgCategoriaSaida, SpeedButton23, SpeedButton19, Sb_ExcluiContaCategoria, {"Adiciona", "Modifica", "Excluir"});
    ConnectHandler(SpeedButton23, &QToolButton::clicked, this, [this] { SpeedButton23Click(); });
    ConnectHandler(SpeedButton19, &QToolButton::clicked, this, [this] { SpeedButton19Click(); });
    ConnectHandler(Sb_ExcluiContaCategoria, &QToolButton::clicked, this, [this] { Sb_ExcluiContaCategoriaClick(); });

    ligaLista(dbgCategoriaPedido, B_AdicionaCategoria, B_ModificaCategoria, B_ExcluiCategoria,
              {"MenuItem12", "MenuItem13", "MenuItem14"});
    ConnectHandler(B_AdicionaCategoria, &QToolButton::clicked, this, [this] { B_AdicionaCategoriaClick(); });
    ConnectHandler(B_ModificaCategoria, &QToolButton::clicked, this, [this] { B_ModificaCategoriaClick(); });
    ConnectHandler(B_ExcluiCategoria, &QToolButton::clicked, this, [this] { B_ExcluiCategoriaClick(); });
}

// the general account

void TF_Entidade2_Cliente::VerificaContasContabeisCliente(int empresa)
{
    // A warning and no more: both callers open their search afterwards whatever the outcome. They
    // pass 0 as the company when none is given, the general account having none and a grid row
    // perhaps not yet.
    if (!PossuiContasDoPapel(kPapel, empresa))
        MessageDlg(QStringLiteral("Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de "
                                  "Entidades\"."),
                   mtInformation, {mbOK});
}

void TF_Entidade2_Cliente::b_conta_contabilClick()
{
    VerificaContasContabeisCliente(0);
    DBEdit2->setFocus();
    // The search dialog takes whatever statement its query holds, so the former one is closed and
    // cleared before the new text is added. Without Clear() the lines would be appended to the
    // last search.
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(PesquisaContaDoPapel(kPapel));
    // Column 2 of the result is the account number, which then passes through DBEdit2Exit() like a
    // typed one, by way of poeCodigo().
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant conta = pesquisa.Open();
    if (escolhido(conta))
        poeCodigo("CONTA", conta, DBEdit2);
}

// An account of any company, last-level, active and released for customers.
void TF_Entidade2_Cliente::DBEdit2Exit(QObject*)
{
    if (!EmEdicao())
        return;
    const TField& conta = qryCliente.FieldByName(QStringLiteral("CONTA"));
    // A blank account is allowed and just takes the description away. It is also the state
    // SpeedButton21Click() asks for before accounts by company may be added.
    if (conta.AsString().trimmed().isEmpty()) {
        defineCampo(qryCliente, "DESCRICAO_CONTA", QVariant());
        return;
    }
    // The number is trimmed for the look-up, so blanks around it do not make a known account
    // unknown.
    const QVariant descricao = DescricaoContaDoPapel(kPapel, conta.AsString().trimmed());
    if (!escolhido(descricao)) {
        MessageDlg(QStringLiteral("Conta não parametrizada, ou não existe no Morvenix"), mtWarning, {mbOK});
        // The focus goes back to the account before Abort(), since nothing after Abort() is run.
        // The refused number stays in the field for the user to correct.
        DBEdit2->setFocus();
        Abort();
    }
    defineCampo(qryCliente, "DESCRICAO_CONTA", descricao);
}

// the automatic analytic account

bool TF_Entidade2_Cliente::UtilizaContaAnaliticaAutomatica(int empresa)
{
    // The qualification is needed: inside the class the plain name finds this method, which hides
    // the free function of the same name. VerificaTipoClassificacaoConta() below does likewise.
    return zelva::UtilizaContaAnaliticaAutomatica(kPapel, empresa);
}

QString TF_Entidade2_Cliente::ExisteContaContabilCliente(int empresa, const QVariant& cliente)
{
    return ExisteContaContabilPapel(kPapel, empresa, cliente);
}

QString TF_Entidade2_Cliente::ExisteContaVinculada(int empresa, const QVariant& cliente)
{
    return ExisteContaVinculadaPapel(kPapel, empresa, cliente);
}

// A customer that has its account for the company cannot start another.
void TF_Entidade2_Cliente::PreparaContaAnaliticaAutomatica()
{
    Edt_ContaSintetica->clear();
    Lbl_ContaAnalitica->clear();
    // The answer is a text, and "S" means the customer has its account for the current company.
    // Any other answer leaves the panel open. The fields are emptied in both cases.
    const bool livre = ExisteContaContabilCliente(PegaEmpresa(), qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                       != u"S";
    Edt_ContaSintetica->setEnabled(livre);
    // The search button and the confirmation are locked together with the edit;
    // SpB_ContaSinteticaClick() tests its button again, so F3 in the field stays locked too.
    HabilitaEdicaoCampo(Edt_ContaSintetica, livre);
    SpB_ContaSintetica->setEnabled(livre);
    SpB_ConfirmaContaAnalitica->setEnabled(livre);
}

bool TF_Entidade2_Cliente::VerificaTipoClassificacaoConta(const QString& tipo, int empresa)
{
    return zelva::VerificaTipoClassificacaoConta(kPapel, tipo, empresa);
}

void TF_Entidade2_Cliente::SpB_ContaSinteticaClick()
{
    if (!SpB_ContaSintetica->isEnabled())
        return;
    Edt_ContaSintetica->setFocus();
    const int empresa = PegaEmpresa();
    TF_PesquisaGlobal& pesquisa = PesquisaGlobalAberta();
    pesquisa.Query.Close();
    pesquisa.Query.SQL.Clear();
    pesquisa.Query.SQL.Add(PesquisaContaSintetica(kPapel));
    // Set after the statement was added, since the parameter belongs to that text. The company is
    // the one the user is working in, and Edt_ContaSinteticaExit() checks against the same one.
    pesquisa.Query.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant conta = pesquisa.Open();
    if (!escolhido(conta))
        return;
    // Filling the edit from code counts as no typing, so its exit is run by hand to check the
    // account and fill the label.
    Edt_ContaSintetica->setText(conta.toString());
    Edt_ContaSinteticaExit();
}

// Only a synthetic, active account of the type set for customers.
void TF_Entidade2_Cliente::Edt_ContaSinteticaExit()
{
    const QString texto = Edt_ContaSintetica->text().trimmed();
    if (texto.isEmpty()) {
        Lbl_ContaAnalitica->clear();
        return;
    }
    // The label receives what the check returns. The function passed along empties the label and
    // brings the focus back to the field, for the check to run when it turns the account down.
    Lbl_ContaAnalitica->setText(VerificaContaSintetica(kPapel, texto, PegaEmpresa(), [this] {
        Lbl_ContaAnalitica->clear();
        Edt_ContaSintetica->setFocus();
    }));
}

void TF_Entidade2_Cliente::InsereContaAnaliticaCliente(int empresa, const QVariant& cliente, double contaSintetica)
{
    // The format 'f' with no decimals writes the number out in full. With the default format
    // 1102030001 would become "1.10203e+09", which is no account number. A double holds whole
    // numbers exactly up to 9007199254740992.
    InsereContaAnalitica(kPapel, empresa, cliente, NumeroDaConta(QString::number(contaSintetica, 'f', 0)));
}

// The account the database set for the customer, shown and saved with it.
void TF_Entidade2_Cliente::CarregaContaContabilCliente(const QVariant& cliente)
{
    // Read afresh from the customer's table, because the account was set there by the database and
    // the open query does not know it yet. A customer without an account gives no row, and the
    // form is left as it was.
    const std::vector<QVariant> conta = PegaLinhaConsulta(
        QStringLiteral("SELECT /*PRG#4358*/ CT.CONTA, CT.DESCRICAO FROM ZELVA_FIN.CLIENTE C, ZELVA_FIS.CONTA_CONTABIL CT"
                       " WHERE CT.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL AND C.CODIGO_CLIENTE = :CODIGO_CLIENTE"),
        {{QStringLiteral("CODIGO_CLIENTE"), cliente}});
    if (conta.empty())
        return;
    if (!EmEdicao())
        qryCliente.Edit();
    defineCampo(qryCliente, "CONTA", conta[0]);
    defineCampo(qryCliente, "DESCRICAO_CONTA", conta[1]);
    // Posted and written at once, then put back in edit, so the user goes on in the state the
    // confirmation started from.
    qryCliente.Post();
    gravaJa(qryCliente);
    qryCliente.Edit();
}

void TF_Entidade2_Cliente::SpB_ConfirmaContaAnaliticaClick()
{
    // The customer is written as it stands, with its checks, before the
    // database is asked for its account.
    if (!EmEdicao())
        qryCliente.Edit();
    // The database works on the stored customer, so pending changes have to reach it first. A
    // refusal in the post ends the method here, before anything is asked. A missing synthetic
    // account or a "No" below comes later, when the customer is already written.
    qryCliente.Post();
    gravaJa(qryCliente);
    qryCliente.Edit();
    const QString sintetica = Edt_ContaSintetica->text().trimmed();
    if (sintetica.isEmpty())
        Recusa(QStringLiteral("Conta Sintética não foi informada. Por Favor Verifique."));
    if (MessageDlg(QStringLiteral("Deseja incluir Conta Contábil Automaticamente?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    const int empresa = PegaEmpresa();
    const QVariant cliente = qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // The second question is put only when an account is already linked. Replacing it takes an
    // explicit yes; any other answer aborts before the account is made.
    if (ExisteContaVinculada(empresa, cliente) == u"S"
        && MessageDlg(QStringLiteral("Já existe Conta Contábil vinculada a este Cliente! Deseja substituir?"), mtConfirmation,
                      mbYesNo)
               != mrYes)
        Abort();
    InsereContaAnaliticaCliente(empresa, cliente, NumeroDaConta(sintetica).toDouble());
    MessageDlg(QStringLiteral("Processo realizado com sucesso."), mtInformation, {mbOK});
    // The order matters: first the new account is brought into the customer, then the accounts by
    // company are read again to show what the database holds, and last the panel is prepared,
    // which empties it and asks anew whether another account may be started.
    CarregaContaContabilCliente(cliente);
    abreDoCliente(Q_ParametroConta);
    PreparaContaAnaliticaAutomatica();
}

// accounts by company

void TF_Entidade2_Cliente::SpeedButton21Click()
{
    // The general account and the accounts by company exclude each other. This is told before
    // anything is saved or inserted; a CONTA made of blanks counts as empty.
    if (!qryCliente.FieldByName(QStringLiteral("CONTA")).AsString().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação."),
                   mtWarning, {mbOK});
        Abort();
    }
    if (!SpeedButton21->isEnabled())
        return;
    // The new row copies the customer's code, so a customer must exist and be saved before it.
    // With no customer at hand one is started, and if GravaCliente() refuses it, no row is added.
    if (qryCliente.IsEmpty())
        qryCliente.Insert();
    if (EmEdicao() && !GravaCliente())
        return;
    m_adicionandoParametroConta = true;
    // AfterInsert normally lowers the flag. The guard covers an Append() that fails before that,
    // which would otherwise leave the grid open to inserts by the arrow keys.
    const auto solta = qScopeGuard([this] { m_adicionandoParametroConta = false; });
    Q_ParametroConta.Append();
    DBGrid15->setFocus();
    // The row starts at the company, because the account is looked up within it.
    DBGrid15->SetFocusedColumn(kColunaEmpresa);
}

void TF_Entidade2_Cliente::SpeedButton22Click()
{
    if (!SpeedButton22->isEnabled() || Q_ParametroConta.IsEmpty())
        return;
    if (MessageBox(QStringLiteral("Deseja excluir o registro?"), QStringLiteral("Mensagem"), MB_YESNO | MB_ICONQUESTION) != mrYes)
        return;
    // The deletion is written at once, as posts of this list are, and does not depend on the
    // customer being saved.
    Q_ParametroConta.Delete();
    gravaJa(Q_ParametroConta);
}

namespace {

// Gives the company's name, or nothing when the company is unknown or has no chart of accounts.
// One look-up thus serves both as the check and as the text shown.
QVariant razaoSocialComPlano(const QVariant& empresa) { return RazaoSocialComPlano(kPapel, empresa); }

// Returns the account's code at position 0 and its description at 1, or an empty list when no
// account matches. DBGrid15KeyDown() relies on that order.
std::vector<QVariant> contaDaEmpresa(const QVariant& empresa, const QString& numero, bool deCliente)
{
    return ContaDaEmpresa(kPapel, empresa, numero, deCliente);
}

}  // namespace

void TF_Entidade2_Cliente::Q_ParametroContaBeforePost(TQuery& q)
{
    const TField& empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // The company is judged before the account, since an account is sought within its company.
    // This runs on every post of the list, so it also covers rows that DBGrid15ColExit() did not
    // see, for instance when the user moves to another row.
    if (empresa.IsNull())
        descartaIncompleta(q);
    const QVariant razao = razaoSocialComPlano(empresa.Value());
    if (!escolhido(razao))
        Recusa(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
    defineCampo(q, "RAZAO_SOCIAL_EMPRESA", razao);
    const QString numero = q.FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
    if (numero.isEmpty())
        descartaIncompleta(q);
    // Has the last word on the account: the row is checked again at the post even if the cell was
    // accepted on leaving it, because the company may have been changed since.
    AceitaContaDaEmpresa(q, contaDaEmpresa(empresa.Value(), numero, false));
}

void TF_Entidade2_Cliente::DBGrid15ColExit(int coluna)
{
    TQuery& q = Q_ParametroConta;
    // Moving through rows that are not being edited checks nothing and shows no message.
    if (!linhaEmEdicao(q))
        return;
    try {
        if (coluna == kColunaEmpresa) {
            const TField& empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
            // Leaving the company blank gives up the whole row: after "Adiciona", a Tab out of the
            // empty first cell cancels the row and tells the user so.
            if (empresa.IsNull())
                descartaIncompleta(q);
            const QVariant razao = razaoSocialComPlano(empresa.Value());
            if (!escolhido(razao))
                Recusa(QStringLiteral("Empresa inexistente ou não possui Plano de Contas cadastrado!"));
            defineCampo(q, "RAZAO_SOCIAL_EMPRESA", razao);
        } else if (coluna == kColunaConta) {
            const QString numero = q.FieldByName(QStringLiteral("CONTA")).AsString().trimmed();
            // An empty account is no refusal at this point, so the user can go back to the
            // company. The row is judged when it is posted.
            if (numero.isEmpty())
                return;
            AceitaContaDaEmpresa(q,
                                 contaDaEmpresa(q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value(), numero, true));
            // Leaving the account ends the row: the post runs Q_ParametroContaBeforePost() and, if
            // that accepts it, AfterPost writes the row to the database.
            q.Post();
        }
    } catch (...) {
        // Back on the cell refused.
        DBGrid15->SetFocusedColumn(coluna);
        // The same exception goes on after the focus is put back, so a refusal is still told and
        // an Abort() still stops the move to the next cell.
        throw;
    }
}

void TF_Entidade2_Cliente::DBGrid15KeyDown(int& Key)
{
    // Any other key, and F3 on a row not being edited, is left to the grid with its value
    // unchanged.
    if (Key != Qt::Key_F3 || !linhaEmEdicao(Q_ParametroConta))
        return;
    TQuery& q = Q_ParametroConta;
    const TGridViewColumn* coluna = DBGrid15->FocusedColumn();
    if (!coluna)
        return;
    if (coluna->Index() == kColunaEmpresa) {
        // The first 1 is the result column, the company's code; the search is by column 2 with the
        // operator kIniciado.
        const QVariant empresa = PesquisaGlobal5Aberta().Open(PesquisaEmpresaComPlano(kPapel), 1, 2, kIniciado,
                                                              pgWordSearch, QStringLiteral("Razão Social"));
        if (!escolhido(empresa))
            return;
        defineCampo(q, "CODIGO_EMPRESA", empresa);
        // The name is filled here too, since a value set from code does not pass through the exit
        // of the cell.
        defineCampo(q, "RAZAO_SOCIAL_EMPRESA", razaoSocialComPlano(empresa));
    } else if (coluna->Index() == kColunaConta) {
        const QVariant empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        VerificaContasContabeisCliente(escolhido(empresa) ? empresa.toInt() : 0);
        TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
        // The company is copied into the handler, which binds it when Open() runs the statement.
        // The search thus shows accounts of the company of this row.
        pesquisa.Query.BeforeOpen = [empresa](TQuery& c) { c.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa); };
        // Removes the handler however the search ends, so that the next user of the dialog, whose
        // statement may have no parameter EMPRESA, does not meet it.
        const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
        const QVariant conta = pesquisa.Open(PesquisaContaDaEmpresa(kPapel), 1, 2, kIniciado, pgWordSearch,
                                             QStringLiteral("Classificação"));
        if (!escolhido(conta))
            return;
        defineCampo(q, "CONTA", conta);
        const std::vector<QVariant> dados = contaDaEmpresa(empresa, conta.toString(), false);
        // Description and code are set together with the number, as the code is what the table
        // stores. If the look-up finds nothing they stay as they are, and the post that follows
        // judges the account.
        if (!dados.empty()) {
            defineCampo(q, "DESCRICAO_CONTA", dados[1]);
            defineCampo(q, "CODIGO_CONTA_CONTABIL", dados[0]);
        }
        // A picked account completes the row, so it is posted and thereby written at once; the
        // cursor then returns to column 0. If the post refuses the row, the focus stays where it
        // was.
        q.Post();
        DBGrid15->SetFocusedColumn(kColunaEmpresa);
    }
    // Marks F3 as dealt with, so the grid does nothing more with it.
    Key = 0;
}

// accounts by order category

void TF_Entidade2_Cliente::SpeedButton23Click()
{
    if (qryCliente.IsEmpty())
        qryCliente.Insert();
    // A row by category carries the customer's code as well. The dialog opens only if there was
    // nothing to save or the customer was saved.
    if (EmEdicao() && !GravaCliente())
        return;
    F_Entidade2ClienteContaCategoria->NovoRegistro(Q_CategoriaSaida);
}

void TF_Entidade2_Cliente::SpeedButton19Click()
{
    if (!SpeedButton23->isEnabled() || !gravaAntes() || Q_CategoriaSaida.IsEmpty())
        return;
    F_Entidade2ClienteContaCategoria->AlteraRegistro(Q_CategoriaSaida);
}

void TF_Entidade2_Cliente::Sb_ExcluiContaCategoriaClick()
{
    // The list is tested besides the button, so that the deletion is not started without a row to
    // delete.
    if (!Sb_ExcluiContaCategoria->isEnabled() || Q_CategoriaSaida.IsEmpty())
        return;
    (void)F_Entidade2ClienteContaCategoria->ExcluiRegistro(Q_CategoriaSaida, true, mrYes);
}

// order categories

// What goes wrong while the dialog is prepared, shown or closed is told
// (through the error dialog, as any failure), and the list shows again
// what the database holds.
void TF_Entidade2_Cliente::abreCategoria(const std::function<void(TF_Entidade2_ClienteCateg&)>& entrada)
{
    try {
        // Built inside the try, so a failure while the dialog is being made is handled like one
        // during its use. The dialog lives for this one call and is gone before the handler below
        // touches the list.
        TF_Entidade2_ClienteCateg dialogo(*this);
        entrada(dialogo);
    } catch (...) {
        // The pending changes are dropped before the list is read again; otherwise a half-made row
        // could remain waiting to be written. The exception is then passed on, because the message
        // to the user depends on it.
        Q_Categoria_Pedido_Cliente.CancelUpdates();
        abreDoCliente(Q_Categoria_Pedido_Cliente);
        throw;
    }
}

void TF_Entidade2_Cliente::B_AdicionaCategoriaClick()
{
    if (!B_AdicionaCategoria->isEnabled())
        return;
    if (EmEdicao())
        (void)GravaCliente();
    abreCategoria([this](TF_Entidade2_ClienteCateg& d) { d.NovoRegistro(Q_Categoria_Pedido_Cliente); });
}

void TF_Entidade2_Cliente::B_ModificaCategoriaClick()
{
    if (!B_ModificaCategoria->isEnabled() || Q_Categoria_Pedido_Cliente.IsEmpty())
        return;
    if (EmEdicao())
        (void)GravaCliente();
    abreCategoria([this](TF_Entidade2_ClienteCateg& d) { d.AlteraRegistro(Q_Categoria_Pedido_Cliente); });
}

void TF_Entidade2_Cliente::B_ExcluiCategoriaClick()
{
    if (!B_ExcluiCategoria->isEnabled())
        return;
    // Unlike the other delete buttons of the tab, this one tells the user that there is nothing to
    // delete.
    if (Q_Categoria_Pedido_Cliente.IsEmpty()) {
        MessageBox(QStringLiteral("Não existe nenhum registro para ser excluído!"), QString::fromUtf8(kCaptionAdvertencia),
                   MB_OK | MB_ICONWARNING);
        return;
    }
    abreCategoria([this](TF_Entidade2_ClienteCateg& d) { (void)d.ExcluiRegistro(Q_Categoria_Pedido_Cliente, true, mrYes); });
}

// A new row, or one whose category changed, needs an active category;
// a row kept as it was passes even if its category was deactivated since.
void TF_Entidade2_Cliente::Q_Categoria_Pedido_ClienteBeforePost(TQuery& q)
{
    const TField& categoria = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    // OldValue is the category the row was read with. Changing only the default mark leaves both
    // values equal, so a category deactivated meanwhile does not block that change.
    const bool mudou = q.State() == dsInsert || categoria.OldValue() != categoria.Value();
    if (mudou && !VerificaCategoriaPedido(categoria.AsFloat())) {
        // The post is made from the dialog, which is then the active window, and its edit is found
        // by object name. Renaming that edit would lose the return of the focus, though the row
        // would still be refused. Without a window, or with the edit disabled, only the focus step
        // is skipped.
        if (QWidget* janela = QApplication::activeWindow())
            if (auto* edit = janela->findChild<QWidget*>(QStringLiteral("dbSequencialCateg")); edit && edit->isEnabled())
                edit->setFocus();
        Abort();
    }
    // The description comes from a join and is not written back. It is filled here so that the
    // grid shows the name of the new category without the list being read again.
    defineCampo(q, "DESCRICAO",
           PegaValorCampo(QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria.Value()));
    // Repeats for the row in memory what DECODE does in the SELECT: 1 shows "Sim", 0 shows
    // nothing. The text is for the grid; the INSERT and UPDATE write the number.
    const int padrao = q.FieldByName(QStringLiteral("DEFAULT")).AsInteger();
    if (padrao == 1)
        q.FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).SetAsString(QStringLiteral("Sim"));
    else if (padrao == 0)
        q.FieldByName(QStringLiteral("DESCRICAO_DEFAULT")).Clear();
}

}  // namespace zelva
