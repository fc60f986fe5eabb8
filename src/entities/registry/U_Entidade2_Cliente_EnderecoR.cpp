/*
 * Lists the customers that share the open entity's CEP, street and number, and asks whether a
 * customer should still be registered there. VerificaClientesMesmoEndereco is the way in: it
 * builds the form on the stack, runs the query and shows the window only when rows came back. The
 * answer goes back through the detail's cadastraEnderecoCliente rather than as a return value. The
 * demo class at the end runs the same query over the demo detail.
 */
#include "entities/registry/U_Entidade2_Cliente_EnderecoR.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/registry/U_Entidade2_Detalhe.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The detail is held by reference, so it must outlive this form. Q_Clientes stands before
// DS_Clientes in the class, and members are built in that order, so the data source receives the
// address of a finished query.
TF_Entidade2_Cliente_EnderecoR::TF_Entidade2_Cliente_EnderecoR(TF_Entidade2_Detalhe& detalhe, QWidget* parent)
    : TForm(parent), Detalhe(detalhe), lblAtencao(new QLabel(this)), Q_Clientes(QStringLiteral("Data_Base")),
      DS_Clientes(&Q_Clientes), DBGrid1(new TDBGrid(this)), bbConfirmar(new QPushButton(QStringLiteral("&Confirmar"), this)),
      bbCancelar(new QPushButton(QStringLiteral("Ca&ncelar"), this))
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_EnderecoR"));
    setWindowTitle(QStringLiteral("Entidade - Clientes com mesmo endereço"));
    lblAtencao->setObjectName(QStringLiteral("lblAtencao"));
    lblAtencao->setText(QStringLiteral("Atenção, clientes cadastrados com o mesmo endereço!"));
    lblAtencao->setStyleSheet(QStringLiteral("background-color: #c00000; color: white; font-weight: bold; padding: 6px;"));
    Q_Clientes.Owner = this;
    Q_Clientes.SQL.Add(QStringLiteral("SELECT /*PRG#4370*/ CODIGO_CLIENTE, RAZAO_SOCIAL, CGC, CEP, ENDERECO, NUMERO, BAIRRO,"));
    Q_Clientes.SQL.Add(QStringLiteral("       DATA_CADASTRO"));
    Q_Clientes.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CLIENTE"));
    Q_Clientes.SQL.Add(QStringLiteral(" WHERE CEP = :CEP AND ENDERECO = :ENDERECO AND NUMERO = :NUMERO"));
    // A customer with no linked entity has a null ID_ENTIDADE, and null <> 1001 is not true in
    // SQL, so a plain comparison would drop that row. NVL turns the null into -1: for entity 1001,
    // an unlinked customer stays in the list and one linked to 1001 leaves it.
    Q_Clientes.SQL.Add(QStringLiteral("   AND NVL(ID_ENTIDADE, -1) <> :ID_ENTIDADE"));
    Q_Clientes.SQL.Add(QStringLiteral(" ORDER BY DATA_CADASTRO DESC, CODIGO_CLIENTE DESC"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(&DS_Clientes);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código"), 60);
    DBGrid1->AddColumn(QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social"), 220);
    DBGrid1->AddColumn(QStringLiteral("CGC"), QStringLiteral("CNPJ"), 130);
    DBGrid1->AddColumn(QStringLiteral("CEP"), QStringLiteral("CEP"), 75);
    DBGrid1->AddColumn(QStringLiteral("ENDERECO"), QStringLiteral("Endereço"), 200);
    DBGrid1->AddColumn(QStringLiteral("NUMERO"), QStringLiteral("Número"), 60);
    DBGrid1->AddColumn(QStringLiteral("BAIRRO"), QStringLiteral("Bairro"), 120);
    DBGrid1->AddColumn(QStringLiteral("DATA_CADASTRO"), QStringLiteral("Data Cadastro"), 90);
    bbConfirmar->setObjectName(QStringLiteral("bbConfirmar"));
    bbCancelar->setObjectName(QStringLiteral("bbCancelar"));
    ConnectHandler(bbConfirmar, &QPushButton::clicked, this, [this] { bbConfirmarClick(); });
    ConnectHandler(bbCancelar, &QPushButton::clicked, this, [this] { bbCancelarClick(); });
    auto* principal = new QVBoxLayout(this);
    principal->addWidget(lblAtencao);
    principal->addWidget(DBGrid1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(bbConfirmar);
    botoes->addWidget(bbCancelar);
    principal->addLayout(botoes);
    setDesignSize(QSize(900, 320));
}

void TF_Entidade2_Cliente_EnderecoR::AbreClientes()
{
    TQuery& e = Detalhe.qryEntidade;
    Q_Clientes.Close();
    for (const char* campo : {"CEP", "ENDERECO", "NUMERO"})
        Q_Clientes.ParamByName(QString::fromLatin1(campo)).SetAsString(e.FieldByName(QString::fromLatin1(campo)).AsString());
    Q_Clientes.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(e.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
    Q_Clientes.Open();
}

void TF_Entidade2_Cliente_EnderecoR::bbConfirmarClick()
{
    Detalhe.cadastraEnderecoCliente = true;
    SetModalResult(mrOk);
}

void TF_Entidade2_Cliente_EnderecoR::bbCancelarClick()
{
    Detalhe.cadastraEnderecoCliente = false;
    SetModalResult(mrCancel);
}

// When no other customer is found the flag is left untouched, so the caller must give
// cadastraEnderecoCliente its value for that case before the call.
void VerificaClientesMesmoEndereco(TF_Entidade2_Detalhe& detalhe)
{
    TF_Entidade2_Cliente_EnderecoR aviso(detalhe);
    aviso.AbreClientes();
    if (!aviso.Q_Clientes.IsEmpty())
        ShowModal(aviso);
}

}  // namespace zelva

namespace {

// The warning as it would stand over demo entity 1001.
class AvisoDemonstracao final : private zelva::EntidadeDemonstracao, public zelva::TF_Entidade2_Cliente_EnderecoR {
public:
    // EntidadeDemonstracao is listed first among the bases, so it is built before the form base
    // and destroyed after it. F_Entidade2_Detalhe must be set by the time it is dereferenced here,
    // with its entity row open, because AbreClientes reads that row's fields.
    AvisoDemonstracao() : TF_Entidade2_Cliente_EnderecoR(*zelva::F_Entidade2_Detalhe) { AbreClientes(); }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_EnderecoR,
             {.caption = "Entidade - Clientes com mesmo endereço", .openedBy = "o tipo Cliente do detalhe da entidade"},
             [] { return std::make_unique<AvisoDemonstracao>(); })
