/*
 * Edits a collection instruction and its complement in the customer form's own dataset. Typing a
 * code and leaving the box, or choosing one with the search button, both end in DBEdit3Exit. That
 * handler reads the instruction once, writes its description to the row and decides whether the
 * complement box can be used.
 */
#include "entities/customer/U_Entidade2_Cliente_Itens_Instrucao_Cobranca.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(TF_Entidade2_Cliente& cliente,
                                                                                           QWidget* parent)
    : TDetalheGravacaoPropria(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Itens_Instrucao_Cobranca"));
    setWindowTitle(QStringLiteral("Itens das Instruções de Cobrança"));
    // The boxes are bound to the customer's data source, so what is typed here goes to the row
    // shown in the customer's list.
    TDataSource* i = &cliente.DS_Instrucao_Cliente;
    DBEdit3 = criaCampo<TDBEdit>(this, "DBEdit3", i, "CODIGO_INSTRUCAO_COBRANCA");
    DBEdit3->setMaximumWidth(80);
    b_familia = new LookupButton(this, "b_familia");
    DBText1 = criaCampo<TDBText>(this, "DBText1", i, "DESCRICAO");
    DBText1->setMinimumWidth(260);
    DBEdit4 = criaCampo<TDBEdit>(this, "DBEdit4", i, "COMPLEMENTO");
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Instrução"), criaLinha({DBEdit3, b_familia, DBText1}));
    campos->addRow(QStringLiteral("Complemento"), DBEdit4);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(520, 160));

    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    AtalhoPesquisa(DBEdit3, b_familia);
    ConnectHandler(b_familia, &QToolButton::clicked, this, [this] { b_familiaClick(); });
    FirstTabField = DBEdit3;
}

void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::FormShow()
{
    FirstTabField = DBEdit3;
    TDetalheGravacaoPropria::FormShow();
}

void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::b_familiaClick()
{
    DBEdit3->setFocus();
    // The code is the second column of this list, hence the 2.
    const QVariant instrucao = PesquisaCodigo(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\" FROM ZELVA_FIN.INSTRUCAO_COBRANCA"
                       " ORDER BY DESCRICAO"),
        2);
    // The code is put in the row first and the exit handler runs after it, as the handler reads
    // the code from the row and not from the box.
    PoeCodigoEscolhido(Cliente.Q_Instrucao_Cliente, QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), instrucao, [this] { DBEdit3Exit(); });
}

void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::DBEdit3Exit()
{
    TQuery& i = Cliente.Q_Instrucao_Cliente;
    // One query brings both the description and the complement type, so the two belong to the same
    // instruction.
    const std::vector<QVariant> instrucao = PegaLinhaConsulta(
        QStringLiteral("SELECT DESCRICAO, TIPO_COMPLEMENTO FROM ZELVA_FIN.INSTRUCAO_COBRANCA"
                       " WHERE CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO_COBRANCA"),
        {{QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"), i.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).AsFloat()}});
    // The lookup runs in any state, but the description is written only in insert or edit. An
    // unknown code passes a null description.
    if (emEdicao())
        PoeDescricao(i, QStringLiteral("DESCRICAO"), instrucao.empty() ? QVariant() : instrucao.at(0));
    // The test for an empty result must come first, since at(1) on an empty vector throws. Only a
    // found instruction of type V locks the complement; an unknown code leaves it open.
    const bool semComplemento = !instrucao.empty() && instrucao.at(1).toString() == u"V";
    DBEdit4->setEnabled(!semComplemento);
    // The box takes the button face colour while locked and goes back to white when another
    // instruction allows a complement, so both cases have to be set.
    setBackground(DBEdit4, semComplemento ? btnFaceColour() : QColor(Qt::white));
}

}  // namespace zelva

namespace {

// Demo customer 1001's first instruction, as "Modifica" opens it.
class ItensInstrucaoCobrancaDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca {
public:
    // The customer base class is built first, so the dialog gets a finished customer.
    ItensInstrucaoCobrancaDemonstracao() : TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(*cliente)
    {
        // The first row is put in edit before the dialog is shown, so the screen starts out ready
        // to change it.
        MainTable = &cliente->Q_Instrucao_Cliente;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

// Registers the screen with its caption and the factory for the demo dialog.
ZELVA_SCREEN(TF_Entidade2_Cliente_Itens_Instrucao_Cobranca,
             {.caption = "Itens das Instruções de Cobrança", .openedBy = "os botões da lista de instruções de cobrança do cliente"},
             [] { return std::make_unique<ItensInstrucaoCobrancaDemonstracao>(); })
