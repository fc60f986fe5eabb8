/*
 * Lets the user edit one row of the customer form's Q_CategoriaSaida through four code edits, each
 * with a search button and a description beside it. The dialog keeps no data of its own: its
 * controls are bound to the customer form's data source, so typing goes straight into that query's
 * current row. Leaving an edit looks up its description, and a search writes the chosen key into
 * the row and then runs the same exit handler. The descriptions only inform;
 * Q_CategoriaSaidaBeforePost decides whether the row may be posted and fills in the internal keys.
 * Saving runs the base grid's handlers inside gravaTratando, which tells database errors.
 */
#include "entities/customer/U_Entidade2ClienteContaCategoria.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/registry/ContabilidadePapel.h"
#include "entities/registry/ListasEntidade.h"
#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

const int kIniciado = 1;  // operators of the search dialog
const int kContendo = 3;

// The account lookups below all take this role, so they must keep using the same constant to agree
// on which accounts count.
const ContabilidadePapel& kPapel = kContabilidadeCliente;

// Treats an invalid variant and a null one alike, so one test serves both for a search closed
// without a choice and for a description not found.
bool escolhido(const QVariant& v) { return v.isValid() && !v.isNull(); }

// One line of the form as data: the object names of the edit, button and text, the two fields they
// show, and the label. The label is read as UTF-8 because it may carry accents.
struct TCampoConta {
    const char* edit;
    const char* botao;
    const char* campo;
    const char* texto;
    const char* campoTexto;
    const char* rotulo;
};

}  // namespace

// Keeps a reference to the customer form, which must therefore outlive the dialog. The order of
// the steps counts: linha creates the controls and sets the member pointers, the handler table
// then copies those pointers, and the base's FormCreate runs once the controls exist.
TF_Entidade2ClienteContaCategoria::TF_Entidade2ClienteContaCategoria(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid5(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2ClienteContaCategoria"));
    setWindowTitle(QStringLiteral("Conta Categoria"));
    setDesignSize(QSize(560, 200));
    TDataSource* fonte = &cliente.DS_CategoriaSaida;
    auto* campos = criaCampos();
    // The three pointers are taken by reference, so each call sets the class's members as well as
    // laying out the line.
    const auto linha = [&](const TCampoConta& c, TDBEdit*& edit, QToolButton*& botao, TDBText*& texto) {
        edit = criaCampo<TDBEdit>(this, c.edit, fonte, c.campo);
        edit->setMaximumWidth(110);
        botao = new LookupButton(this, c.botao);
        texto = criaCampo<TDBText>(this, c.texto, fonte, c.campoTexto);
        texto->setMinimumWidth(300);
        auto* h = new QHBoxLayout;
        h->addWidget(edit);
        h->addWidget(botao);
        h->addWidget(texto, 1);
        campos->addRow(QString::fromUtf8(c.rotulo), h);
    };
    linha({"DBEdit4", "b_pesquisaEmpresa", "CODIGO_EMPRESA", "dbtEmpresa", "RAZAO_SOCIAL_EMPRESA", "Empresa"}, DBEdit4,
          b_pesquisaEmpresa, dbtEmpresa);
    linha({"DBEdit1", "SpeedButton1", "SEQUENCIAL_CATEGORIA_PEDIDO", "dbtCategoria", "DESC_CATEGORIA", "Categoria"}, DBEdit1,
          SpeedButton1, dbtCategoria);
    linha({"DBEdit2", "SpeedButton2", "NUMERO_CONTA", "dbtConta", "DESC_CONTA_CONTABIL", "Conta Contábil"}, DBEdit2,
          SpeedButton2, dbtConta);
    linha({"DBEdit3", "SpeedButton3", "CODIGO_HISTORICO", "dbtHistorico", "DESC_HISTORICO", "Histórico"}, DBEdit3,
          SpeedButton3, dbtHistorico);
    // Relies on the base form having a QVBoxLayout, since static_cast does not check the type.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);

    // Pairs each edit with its exit handler and its search as member pointers, so that one loop
    // wires the four. The control pointers are copied here, which is why the table comes after the
    // calls to linha.
    const struct {
        TDBEdit* edit;
        QToolButton* botao;
        void (TF_Entidade2ClienteContaCategoria::*saida)(QObject*);
        void (TF_Entidade2ClienteContaCategoria::*pesquisa)();
    } membros[] = {
        {DBEdit4, b_pesquisaEmpresa, &TF_Entidade2ClienteContaCategoria::DBEdit4Exit,
         &TF_Entidade2ClienteContaCategoria::b_pesquisaEmpresaClick},
        {DBEdit1, SpeedButton1, &TF_Entidade2ClienteContaCategoria::DBEdit1Exit, &TF_Entidade2ClienteContaCategoria::SpeedButton1Click},
        {DBEdit2, SpeedButton2, &TF_Entidade2ClienteContaCategoria::DBEdit2Exit, &TF_Entidade2ClienteContaCategoria::SpeedButton2Click},
        {DBEdit3, SpeedButton3, &TF_Entidade2ClienteContaCategoria::DBEdit3Exit, &TF_Entidade2ClienteContaCategoria::SpeedButton3Click},
    };
    for (const auto& m : membros) {
        // The member pointer is captured by value, because the table ends with the constructor
        // while the handler lives on with the edit.
        m.edit->OnExit = [this, saida = m.saida](QObject* s) { (this->*saida)(s); };
        ConnectHandler(m.botao, &QToolButton::clicked, this, [this, pesquisa = m.pesquisa] { (this->*pesquisa)(); });
        AtalhoPesquisa(m.edit, m.botao);
    }
    FormCreate();
    FirstTabField = DBEdit4;
}

// Points the first field back at the company before the base handler runs, so that a show does not
// start from a value left by an earlier one.
void TF_Entidade2ClienteContaCategoria::FormShow()
{
    FirstTabField = DBEdit4;
    TF_DetailGrid5::FormShow();
}

// Null and 0 both mean that the row names no company, and the current one stands in: with
// PegaEmpresa() at 3, a null or 0 gives 3, and a row with 5 gives 5. The account's exit, its
// search and the check before posting all ask here, so that they look at the same company's chart.
int TF_Entidade2ClienteContaCategoria::empresaDaLinha() const
{
    const TField& empresa = Cliente.Q_CategoriaSaida.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    return empresa.IsNull() || empresa.AsInteger() == 0 ? PegaEmpresa() : int(empresa.AsInteger());
}

// saving

void TF_Entidade2ClienteContaCategoria::gravaTratando(const std::function<void()>& gravacao)
{
    // Database errors end here as a message; other exceptions pass on to the caller. The throw has
    // already left the base handler at the point of failure, so the steps it has after the write
    // do not run.
    try {
        gravacao();
    } catch (const EDatabaseError& e) {
        // The name is looked for anywhere in the server's text: found, the message speaks of a
        // repeated category; otherwise the general one is shown.
        MessageBox(e.ServerMessage().contains(QLatin1String("ZELVA_VEN.VEN1755_0007"))
                       ? QStringLiteral("Esta Categoria de Entrada já está cadastrada.")
                       : QStringLiteral("Erro durante a gravação dos dados."),
                   QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
    }
}

void TF_Entidade2ClienteContaCategoria::B_GravaClick()
{
    gravaTratando([this] { TF_DetailGrid5::B_GravaClick(); });
}

void TF_Entidade2ClienteContaCategoria::B_NovoClick()
{
    gravaTratando([this] { TF_DetailGrid5::B_NovoClick(); });
}

// The checks of the row, each stopping the save with the focus on its edit.
void TF_Entidade2ClienteContaCategoria::Q_CategoriaSaidaBeforePost(TQuery& q)
{
    const TField& categoria = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (categoria.IsNull())
        Recusa(QStringLiteral("É necessário informar a categoria do pedido!"), mtError, DBEdit1);
    // Asks the key back by itself, just to see whether the category exists; a null answer means
    // there is no such row.
    if (PegaValorCampo(QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"),
                       QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria.Value())
            .isNull())
        Recusa(QStringLiteral("Categoria do pedido não cadastrada!"), mtError, DBEdit1);
    const QString numero = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    if (numero.isEmpty())
        Recusa(QStringLiteral("A conta contábil deve ser informada!"), mtError, DBEdit2);
    // The result is used by position: 0 is the code stored in the row, 1 the active flag, 2 the
    // flag of an account that is not of the last level. For example {870, 1, 0} passes and stores
    // 870, {870, 0, 0} is refused as inactive and {870, 1, 1} for its level.
    const std::vector<QVariant> conta = ContaDaCategoria(kPapel, numero, empresaDaLinha());
    // Recusa must not return: the next lines read conta[1] and conta[2], which do not exist in an
    // empty result.
    if (conta.empty())
        Recusa(QStringLiteral("Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"), mtError,
               DBEdit2);
    if (conta[1].toInt() == 0)
        Recusa(QStringLiteral("Conta Contábil informada está desativada!!"), mtError, DBEdit2);
    if (conta[2].toInt() == 1)
        Recusa(QStringLiteral("Conta Contábil informada não é de último nível!!"), mtError, DBEdit2);
    // The user types the account's number, but the row also carries its internal code; it is set
    // after the checks, so a refused number does not bring a new code into the row.
    q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).SetValue(conta[0]);
    const TField& historico = q.FieldByName(QStringLiteral("CODIGO_HISTORICO"));
    if (!historico.IsNull()) {
        const QVariant id = PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"),
                                           QStringLiteral("CODIGO_HISTORICO"), QString(), historico.Value());
        if (id.isNull())
            Recusa(QStringLiteral("Histórico não cadastrado!!"), mtError, DBEdit3);
        q.FieldByName(QStringLiteral("ID_HISTORICO")).SetValue(id);
    } else {
        // The history is optional. Its id has to be cleared along with the code, or a row whose
        // history was removed would be posted with the id of the former one.
        q.FieldByName(QStringLiteral("ID_HISTORICO")).Clear();
    }
    const TField& empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // Only a null company skips this check; a 0 is looked up like any other code.
    if (!empresa.IsNull() && !EmpresaPermitidaComPlano(kPapel, empresa.Value()))
        Recusa(QStringLiteral(
                   "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para "
                   "usá-la!!"),
               mtError, DBEdit4);
}

// company

void TF_Entidade2ClienteContaCategoria::DBEdit4Exit(QObject*)
{
    TQuery& q = Cliente.Q_CategoriaSaida;
    // Passing through the edit while the row is only being browsed must not change it.
    if (q.State() == dsBrowse)
        return;
    const TField& empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"));
    // An emptied code clears the name too, so that the text does not keep showing the previous
    // company.
    defineCampo(q, "RAZAO_SOCIAL_EMPRESA",
           empresa.IsNull() ? QVariant()
                            : PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                             QStringLiteral("CODIGO_EMPRESA"), QString(), empresa.Value()));
}

// Only the companies the user may use, that have a chart.
void TF_Entidade2ClienteContaCategoria::b_pesquisaEmpresaClick()
{
    // A disabled button takes no clicks, but this method is public and can be called directly; the
    // test covers that way in.
    if (!b_pesquisaEmpresa->isEnabled())
        return;
    DBEdit4->setFocus();
    const QVariant empresa =
        PesquisaGlobal5Aberta().Open(PesquisaEmpresaPermitida(kPapel), 1, 2, kContendo, pgWordSearch);
    if (!escolhido(empresa))
        return;
    TQuery& q = Cliente.Q_CategoriaSaida;
    // The row goes into edit only once something has been chosen, so opening the search and
    // closing it again leaves the row untouched.
    if (q.State() == dsBrowse)
        q.Edit();
    q.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    // The focus is still on the edit, so its exit has not run for the new value; calling the
    // handler here shows the description at once.
    DBEdit4Exit(DBEdit4);
}

// category

void TF_Entidade2ClienteContaCategoria::DBEdit1Exit(QObject*)
{
    TQuery& q = Cliente.Q_CategoriaSaida;
    const TField& categoria = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    if (q.State() == dsBrowse || categoria.IsNull())
        return;
    defineCampo(q, "DESC_CATEGORIA",
           PegaValorCampo(QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                          QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QString(), categoria.Value()));
}

void TF_Entidade2ClienteContaCategoria::SpeedButton1Click()
{
    DBEdit1->setFocus();
    const QVariant categoria = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#8208*/ SEQUENCIAL_CATEGORIA_PEDIDO \"Categoria Pedido\", DESCRICAO \"Descrição\""
                       "  FROM ZELVA_VEN.CATEGORIA_PEDIDO"),
        1, 2, kContendo, pgWordSearch);
    if (!escolhido(categoria))
        return;
    TQuery& q = Cliente.Q_CategoriaSaida;
    if (q.State() == dsBrowse)
        q.Edit();
    q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(categoria);
    DBEdit1Exit(DBEdit1);
}

// account

// An active account of the row's scope; whether it is released for
// customers is the save's check.
void TF_Entidade2ClienteContaCategoria::DBEdit2Exit(QObject*)
{
    TQuery& q = Cliente.Q_CategoriaSaida;
    if (q.State() == dsBrowse)
        return;
    const QString numero = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().trimmed();
    // An empty number does not hold the user in the edit: the description is cleared and the
    // missing account is left for the check before posting.
    if (numero.isEmpty()) {
        defineCampo(q, "DESC_CONTA_CONTABIL", QVariant());
        return;
    }
    const QVariant descricao = DescricaoContaNoEscopo(kPapel, numero, empresaDaLinha());
    if (!escolhido(descricao)) {
        MessageDlg(QStringLiteral("Não foi localizado conta contábil para empresa, ou não existe no Morvenix!"), mtWarning, {mbOK});
        defineCampo(q, "DESC_CONTA_CONTABIL", QVariant());
        DBEdit2->setFocus();
        // Abort throws, so the message, the clearing and the focus have to come before it. The
        // exception also leaves SpeedButton2Click when the number came from the search.
        Abort();
    }
    defineCampo(q, "DESC_CONTA_CONTABIL", descricao);
}

void TF_Entidade2ClienteContaCategoria::VerificaContasParametrizadas(int empresa)
{
    if (!PossuiContasDoPapel(kPapel, empresa))
        MessageDlg(QStringLiteral("Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""), mtInformation,
                   {mbOK});
}

void TF_Entidade2ClienteContaCategoria::SpeedButton2Click()
{
    DBEdit2->setFocus();
    const int empresa = empresaDaLinha();
    // The notice and the search can use different companies. With 3 as the current company, an
    // empty edit checks with 0 and searches in 3; an edit holding 5 checks and searches in 5.
    VerificaContasParametrizadas(DBEdit4->text().trimmed().isEmpty() ? 0 : empresa);
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    // Open receives the SQL and runs it in one call, so the company parameter is filled from
    // BeforeOpen, between the two.
    pesquisa.Query.BeforeOpen = [empresa](TQuery& c) { c.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa); };
    // The search dialog lives on after this call and serves the other searches as well. The guard
    // takes the handler off on every way out, an exception included, or a later search without an
    // EMPRESA parameter would still run it.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    const QVariant conta =
        pesquisa.Open(PesquisaContaDaCategoria(kPapel), 1, 2, kContendo, pgWordSearch, QStringLiteral("Classificação"));
    if (!escolhido(conta))
        return;
    TQuery& q = Cliente.Q_CategoriaSaida;
    if (q.State() == dsBrowse)
        q.Edit();
    q.FieldByName(QStringLiteral("NUMERO_CONTA")).SetValue(conta);
    DBEdit2Exit(DBEdit2);
}

// history

void TF_Entidade2ClienteContaCategoria::DBEdit3Exit(QObject*)
{
    TQuery& q = Cliente.Q_CategoriaSaida;
    if (q.State() == dsBrowse)
        return;
    const TField& historico = q.FieldByName(QStringLiteral("CODIGO_HISTORICO"));
    // An unknown code gives no message here: it just leaves the description blank, and the check
    // before posting refuses it.
    defineCampo(q, "DESC_HISTORICO",
           historico.IsNull() ? QVariant()
                              : PegaValorCampo(QStringLiteral("ZELVA_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_HISTORICO"), QString(), historico.Value()));
}

void TF_Entidade2ClienteContaCategoria::SpeedButton3Click()
{
    DBEdit3->setFocus();
    const QVariant historico = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#8208*/ CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_FIS.HISTORICO"), 1, 2,
        kIniciado, pgWordSearch, QStringLiteral("Código"));
    if (!escolhido(historico))
        return;
    TQuery& q = Cliente.Q_CategoriaSaida;
    if (q.State() == dsBrowse)
        q.Edit();
    q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(historico);
    DBEdit3Exit(DBEdit3);
}

}  // namespace zelva

namespace {

// The account of demo customer 1001 for its sales, as "Modifica" opens it.
class ContaCategoriaDemonstracao final : private zelva::ClienteDemonstracao,
                                         public zelva::TF_Entidade2ClienteContaCategoria {
public:
    // The demonstration base is listed before the dialog on purpose. Bases are built in the order
    // they are declared, so cliente exists when it is handed to the dialog's constructor, and they
    // are destroyed in reverse, so the dialog goes before the customer it refers to.
    ContaCategoriaDemonstracao() : TF_Entidade2ClienteContaCategoria(*cliente)
    {
        // The row is chosen and put into edit before FormShow, so that the dialog appears ready
        // for typing on an existing row.
        cliente->Q_CategoriaSaida.First();
        cliente->Q_CategoriaSaida.Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2ClienteContaCategoria,
             {.caption = "Conta Categoria", .openedBy = "os botões \"Por Categoria de Saída\" da aba \"Contabilidade\" do cliente"},
             [] { return std::make_unique<ContaCategoriaDemonstracao>(); })
