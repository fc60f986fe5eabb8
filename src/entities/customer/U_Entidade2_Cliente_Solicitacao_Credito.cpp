#include "entities/customer/U_Entidade2_Cliente_Solicitacao_Credito.h"

#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/customer/PortasCredito.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Cliente_Solicitacao_Credito* F_Entidade2_Cliente_Solicitacao_Credito = nullptr;

TF_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Solicitacao_Credito"));
    setWindowTitle(QStringLiteral("Solicitação de Crédito"));
    F_Entidade2_Cliente_Solicitacao_Credito = this;
    TDataSource* l = &cliente.DS_Limite;
    DBText1 = criaCampo<TDBText>(this, "DBText1", l, "DATA");
    DBText1->setMinimumWidth(130);
    DBText2 = criaCampo<TDBText>(this, "DBText2", l, "USUARIO");
    edtValor = criaCampo<TDBEdit>(this, "edtValor", l, "VALOR_SOLICITADO");
    edtValor->setAlignment(Qt::AlignRight);
    edtValor->setMaximumWidth(130);
    B_Simulador = new QPushButton(QStringLiteral("Simulador"), this);
    B_Simulador->setObjectName(QStringLiteral("B_Simulador"));
    DBMemo1 = criaCampo<TDBMemo>(this, "DBMemo1", l, "OBSERVACAO");
    edtSituacao = criaCampo<TDBEdit>(this, "edtSituacao", l, "CODIGO_SITUACAO");
    edtSituacao->setMaximumWidth(80);
    b_situacao = new LookupButton(this, "b_situacao");
    lblSituacao = criaRotulo(this, "lblSituacao", QString());
    lblSituacao->setMinimumWidth(220);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Data Solicitação"),
                   criaLinha({DBText1, new QLabel(QStringLiteral("Usuário"), this), DBText2}));
    campos->addRow(QStringLiteral("Valor"), criaLinha({edtValor, B_Simulador}));
    campos->addRow(QStringLiteral("Observação"), DBMemo1);
    campos->addRow(QStringLiteral("St Solicitada"), criaLinha({edtSituacao, b_situacao, lblSituacao}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    setDesignSize(QSize(540, 300));

    edtSituacao->OnExit = [this](QObject*) { edtSituacaoExit(); };
    AtalhoPesquisa(edtSituacao, b_situacao);
    ConnectHandler(b_situacao, &QToolButton::clicked, this, [this] { b_situacaoClick(); });
    ConnectHandler(B_Simulador, &QPushButton::clicked, this, [this] { B_SimuladorClick(); });
    FirstTabField = DBMemo1;
}

TF_Entidade2_Cliente_Solicitacao_Credito::~TF_Entidade2_Cliente_Solicitacao_Credito()
{
    if (F_Entidade2_Cliente_Solicitacao_Credito == this)
        F_Entidade2_Cliente_Solicitacao_Credito = nullptr;
}

// A request is made with its amount and situation; afterwards only the
// remark may change.
void TF_Entidade2_Cliente_Solicitacao_Credito::FormShow()
{
    FirstTabField = DBMemo1;
    TF_DetailGrid2::FormShow();
    const bool inserindo = MainTable && MainTable->State() == dsInsert;
    for (QWidget* w : std::initializer_list<QWidget*>{edtValor, edtSituacao, b_situacao})
        w->setEnabled(inserindo);
    if (inserindo && isVisible())
        edtSituacao->setFocus();
    B_Simulador->setVisible(PegaRamoAtividadeEmpresa(PegaEmpresa()) == u"AGRI");
    edtSituacaoExit();
}

void TF_Entidade2_Cliente_Solicitacao_Credito::b_situacaoClick()
{
    const QVariant codigo = PesquisaGlobal2Aberta().Open(
        QStringLiteral("SELECT CODIGO_SITUACAO \"Código\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.SITUACAO_CLIENTE"), 1, 2, 1,
        pgWordSearch);
    TQuery& limite = Cliente.Q_Limite;
    if (!codigo.isValid() || codigo.isNull())
        return;
    if (limite.State() == dsBrowse)
        limite.Edit();
    limite.FieldByName(QStringLiteral("CODIGO_SITUACAO")).SetValue(codigo);
    edtSituacaoExit();
}

void TF_Entidade2_Cliente_Solicitacao_Credito::edtSituacaoExit()
{
    lblSituacao->clear();
    const TField& codigo = Cliente.Q_Limite.FieldByName(QStringLiteral("CODIGO_SITUACAO"));
    if (codigo.AsString().trimmed().isEmpty())
        return;
    lblSituacao->setText(PegaValorCampo(QStringLiteral("ZELVA_FIN.SITUACAO_CLIENTE"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO_SITUACAO"), QString(), codigo.AsString().trimmed())
                             .toString());
}

// The simulator may change the amount only while the amount itself may.
void TF_Entidade2_Cliente_Solicitacao_Credito::B_SimuladorClick()
{
    SetActiveControl(nullptr);
    TQuery& limite = Cliente.Q_Limite;
    TField& valor = limite.FieldByName(QStringLiteral("VALOR_SOLICITADO"));
    const bool altera = (limite.State() == dsEdit || limite.State() == dsInsert) && edtValor->isEnabled();
    const PortaSimuladorCredito* simulador = PortaSimuladorCredito::current();
    if (!simulador) {
        AvisaTelaNaoDisponivel(QStringLiteral("O simulador de crédito (TF_Simulador_Credito)"));
        return;
    }
    const Currency simulado = simulador->SimulaCredito(valor.AsCurrency(), altera, this);
    if (altera)
        valor.SetAsCurrency(simulado);
}

}  // namespace zelva

namespace {

// Demo customer 1001's pending request, as "Modifica" opens it.
class SolicitacaoCreditoDemonstracao final : private zelva::ClienteDemonstracao,
                                             public zelva::TF_Entidade2_Cliente_Solicitacao_Credito {
public:
    SolicitacaoCreditoDemonstracao() : TF_Entidade2_Cliente_Solicitacao_Credito(*cliente)
    {
        // The list is open on the form only where credit limits are approved.
        zelva::ReabreQuery(cliente->Q_Limite, {{QStringLiteral("CODIGO_CLIENTE"),
                                           cliente->qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
        MainTable = &cliente->Q_Limite;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Solicitacao_Credito,
             {.caption = "Solicitação de Crédito", .openedBy = "os botões das solicitações de crédito do cliente"},
             [] { return std::make_unique<SolicitacaoCreditoDemonstracao>(); })
