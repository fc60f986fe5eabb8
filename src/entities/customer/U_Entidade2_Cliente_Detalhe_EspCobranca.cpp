/*
 * Edits one kind of charge of a customer, bound to the customer form's DS_Especie_Cobranca. The
 * code can be typed or picked from a search, and both ways end in the same exit handler, which
 * looks up the description and type and puts them in the row beside the code. Those two texts are
 * only displayed, so they depend on that handler to match the code. The default mark is bound like
 * the other fields.
 */
#include "entities/customer/U_Entidade2_Cliente_Detalhe_EspCobranca.h"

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
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "entities/customer/DemonstracaoCliente.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// The customer form is kept by reference, and its query is the one the handlers below write to, so
// it must outlive this form.
TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TF_Entidade2_Cliente& cliente,
                                                                                           QWidget* parent)
    : TDetalheGravacaoPropria(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Detalhe_Especie_Cobranca"));
    setWindowTitle(QStringLiteral("Detalhes Espécie Cobrança "));
    TDataSource* e = &cliente.DS_Especie_Cobranca;
    DBEdit3 = criaCampo<TDBEdit>(this, "DBEdit3", e, "ID_ESPECIE_COBRANCA");
    DBEdit3->setMaximumWidth(80);
    b_especie = new LookupButton(this, "b_especie");
    DBText1 = criaCampo<TDBText>(this, "DBText1", e, "DESCRICAO_ESPECIE_COBRANCA");
    DBText1->setMinimumWidth(240);
    DBText2 = criaCampo<TDBText>(this, "DBText2", e, "TIPO_COBRANCA");
    chkPadrao = criaMarca(this, "chkPadrao", e, "PADRAO", QStringLiteral("Padrão"));
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Espécie"), criaLinha({DBEdit3, b_especie, DBText1}));
    campos->addRow(QStringLiteral("Tipo"), DBText2);
    campos->addRow(QString(), chkPadrao);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(480, 170));

    // Leaving the code box is what refreshes the two texts; no other event of the box is handled
    // here.
    DBEdit3->OnExit = [this](QObject*) { DBEdit3Exit(); };
    AtalhoPesquisa(DBEdit3, b_especie);
    ConnectHandler(b_especie, &QToolButton::clicked, this, [this] { b_especieClick(); });
    FirstTabField = DBEdit3;
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::FormShow()
{
    FirstTabField = DBEdit3;
    TDetalheGravacaoPropria::FormShow();
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::b_especieClick()
{
    DBEdit3->setFocus();
    // The code is the second column of the SELECT, which is what the argument 2 picks; reordering
    // the columns means changing it too.
    const QVariant especie = PesquisaCodigo(
        QStringLiteral("SELECT DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM ZELVA_FIN.ESPECIE_COBRANCA ORDER BY DESCRICAO"),
        2);
    // The exit handler is passed along so that a picked code gets its description and type just as
    // a typed one does.
    PoeCodigoEscolhido(Cliente.Q_Especie_Cobranca, QStringLiteral("ID_ESPECIE_COBRANCA"), especie, [this] { DBEdit3Exit(); });
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::DBEdit3Exit()
{
    // Leaving the box while merely viewing a row does nothing: the lookup would end in writes to a
    // row that is not being edited.
    if (!emEdicao())
        return;
    TQuery& e = Cliente.Q_Especie_Cobranca;
    // DECODE turns the stored type into words: 'CA' gives 'Carteira' and 'CH' gives 'Cheque-Pré'.
    // A type that is not listed, null included, falls to the last argument, 'À Vista'.
    const std::vector<QVariant> especie = PegaLinhaConsulta(
        QStringLiteral("SELECT DESCRICAO, DECODE(TIPO, 'CO', 'Cobrança', 'CA', 'Carteira', 'CH', 'Cheque-Pré', 'À Vista')"
                       "  FROM ZELVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA"),
        {{QStringLiteral("ID_ESPECIE_COBRANCA"), e.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsFloat()}});
    // An unknown code finds no row, and both texts then receive an empty value, so those of the
    // previous code are not passed on. The test also keeps at(0) and at(1) from throwing on an
    // empty vector.
    PoeDescricao(e, QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"), especie.empty() ? QVariant() : especie.at(0));
    PoeDescricao(e, QStringLiteral("TIPO_COBRANCA"), especie.empty() ? QVariant() : especie.at(1));
}

}  // namespace zelva

namespace {

// Demo customer 1001's first charge species, as "Modifica" opens it.
class DetalheEspecieCobrancaDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca {
public:
    // The form binds to the customer's list while it is built; the row is chosen and put in edit
    // afterwards, and FormShow comes last so that it finds both done.
    DetalheEspecieCobrancaDemonstracao() : TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(*cliente)
    {
        MainTable = &cliente->Q_Especie_Cobranca;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Detalhe_Especie_Cobranca,
             {.caption = "Detalhes Espécie Cobrança ", .openedBy = "os botões da lista de espécies de cobrança do cliente"},
             [] { return std::make_unique<DetalheEspecieCobrancaDemonstracao>(); })
