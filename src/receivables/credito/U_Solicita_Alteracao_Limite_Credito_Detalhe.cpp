#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito_Detalhe.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "receivables/credito/U_Solicita_Alteracao_Limite_Credito.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Solicita_Alteracao_Limite_Credito_Detalhe* F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;

TF_Solicita_Alteracao_Limite_Credito_Detalhe::TF_Solicita_Alteracao_Limite_Credito_Detalhe(
    TF_Solicita_Alteracao_Limite_Credito& lista, QWidget* parent)
    : TF_DetailGrid5(parent), Lista(lista)
{
    setObjectName(QStringLiteral("F_Solicita_Alteracao_Limite_Credito_Detalhe"));
    setWindowTitle(QStringLiteral("Solicitação de Alteração de Limite de Crédito"));
    F_Solicita_Alteracao_Limite_Credito_Detalhe = this;
    TDataSource* s = &lista.DS_Solicitacao;
    const auto campo = [this, s](auto* controle, const char* nome, const char* coluna) {
        controle->setObjectName(QString::fromLatin1(nome));
        controle->SetDataSource(s);
        controle->SetDataField(QString::fromLatin1(coluna));
        return controle;
    };
    edtCodigoCliente = campo(new TDBEdit(this), "edtCodigoCliente", "CODIGO_CLIENTE");
    edtCodigoCliente->setMaximumWidth(80);
    btnPesquisaCliente = new QToolButton(this);
    btnPesquisaCliente->setObjectName(QStringLiteral("btnPesquisaCliente"));
    btnPesquisaCliente->setText(QStringLiteral("..."));
    btnPesquisaCliente->setToolTip(QStringLiteral("Pesquisa Cliente"));
    lblNomeCliente = new QLabel(this);
    lblNomeCliente->setObjectName(QStringLiteral("lblNomeCliente"));
    lblNomeCliente->setMinimumWidth(260);
    edtValorSolicitado = campo(new TDBEdit(this), "edtValorSolicitado", "VALOR_SOLICITADO");
    edtValorSolicitado->setAlignment(Qt::AlignRight);
    edtValorSolicitado->setMaximumWidth(130);
    mmoObservacao = campo(new TDBMemo(this), "mmoObservacao", "OBSERVACAO");
    auto* campos = new QFormLayout;
    auto* cliente = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{edtCodigoCliente, btnPesquisaCliente, lblNomeCliente})
        cliente->addWidget(w);
    cliente->addStretch(1);
    campos->addRow(QStringLiteral("Cliente"), cliente);
    campos->addRow(QStringLiteral("Valor Solicitado"), edtValorSolicitado);
    campos->addRow(QStringLiteral("Observação"), mmoObservacao);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    setDesignSize(QSize(560, 260));
    edtCodigoCliente->OnExit = [this](QObject*) { edtCodigoClienteExit(); };
    FirstTabField = edtValorSolicitado;
}

TF_Solicita_Alteracao_Limite_Credito_Detalhe::~TF_Solicita_Alteracao_Limite_Credito_Detalhe()
{
    if (F_Solicita_Alteracao_Limite_Credito_Detalhe == this)
        F_Solicita_Alteracao_Limite_Credito_Detalhe = nullptr;
}

std::vector<TF_Solicita_Alteracao_Limite_Credito_Detalhe::TChamada>& TF_Solicita_Alteracao_Limite_Credito_Detalhe::Chamadas()
{
    static std::vector<TChamada> chamadas;
    return chamadas;
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::DadosCliente(const QString& AOrigem, double ACodigoCliente)
{
    Chamadas().push_back({AOrigem, ACodigoCliente});
    TQuery& q = Lista.Q_Solicitacao;
    MainTable = &q;
    q.Close();
    q.Open();
    q.Insert();
    q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsFloat(ACodigoCliente);
    q.FieldByName(QStringLiteral("ORIGEM")).SetAsString(AOrigem);
    edtCodigoClienteExit();
    const auto libera = qScopeGuard([this] {
        for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, edtCodigoCliente, btnPesquisaCliente})
            w->setEnabled(true);
        if (MainTable && (MainTable->State() == dsInsert || MainTable->State() == dsEdit))
            MainTable->Cancel();
    });
    for (QWidget* w : std::initializer_list<QWidget*>{B_Novo, edtCodigoCliente, btnPesquisaCliente})
        w->setEnabled(false);
    ShowModal(*this);
}

void TF_Solicita_Alteracao_Limite_Credito_Detalhe::edtCodigoClienteExit()
{
    TQuery& q = Lista.Q_Solicitacao;
    const std::vector<QVariant> cliente =
        PegaLinhaConsulta(QStringLiteral("SELECT NOME, LIMITE_CREDITO FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE"),
                          {{QStringLiteral("CODIGO_CLIENTE"), q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsFloat()}});
    lblNomeCliente->setText(cliente.empty() ? QString() : cliente.at(0).toString());
    if (q.State() == dsInsert && !cliente.empty())
        q.FieldByName(QStringLiteral("VALOR_ANTERIOR")).SetValue(cliente.at(1));
}

}  // namespace zelva

namespace {

struct ListaDemonstracao {
    std::unique_ptr<zelva::TF_Solicita_Alteracao_Limite_Credito> lista =
        std::make_unique<zelva::TF_Solicita_Alteracao_Limite_Credito>();
};

// A new request of demo customer 1001, as the customer form's button opens
// it.
class DetalheSolicitacaoDemonstracao final : private ListaDemonstracao,
                                             public zelva::TF_Solicita_Alteracao_Limite_Credito_Detalhe {
public:
    DetalheSolicitacaoDemonstracao() : TF_Solicita_Alteracao_Limite_Credito_Detalhe(*lista)
    {
        zelva::TQuery& q = lista->Q_Solicitacao;
        MainTable = &q;
        q.Open();
        q.Insert();
        q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(1001);
        q.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("ES"));
        edtCodigoClienteExit();
        edtCodigoCliente->setEnabled(false);
        btnPesquisaCliente->setEnabled(false);
        B_Novo->setEnabled(false);
    }
};

}  // namespace

ZELVA_SCREEN(TF_Solicita_Alteracao_Limite_Credito_Detalhe,
             {.caption = "Solicitação de Alteração de Limite de Crédito",
              .openedBy = "o botão \"Solicitar Crédito\" do cliente (DadosCliente)"},
             [] { return std::make_unique<DetalheSolicitacaoDemonstracao>(); })
