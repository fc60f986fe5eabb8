/*
 * Edits one record of the customer's order-category dataset, which belongs to the customer form
 * received by reference, so that form must outlive this one. Typing a code and picking one in the
 * search dialog both end in dbSequencialCategExit, which looks up the description and writes it
 * into the same record. The screen registered at the end opens the form over demo data, with the
 * first record already in edit.
 */
#include "entities/customer/U_Entidade2_ClienteCateg.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QScopeGuard>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid5(parent),
      Cliente(cliente),
      dbSequencialCateg(criaCampo<TDBEdit>(this, "dbSequencialCateg", &cliente.DS_Categoria_Pedido_Cliente,
                                           "SEQUENCIAL_CATEGORIA_PEDIDO")),
      psqCategoria(new LookupButton(this, "psqCategoria")),
      dbLbDescricao(criaCampo<TDBText>(this, "dbLbDescricao", &cliente.DS_Categoria_Pedido_Cliente, "DESCRICAO")),
      ckDefault(criaMarca(this, "ckDefault", &cliente.DS_Categoria_Pedido_Cliente, "DEFAULT",
                          QStringLiteral("Categoria Padrão")))
{
    setObjectName(QStringLiteral("F_Entidade2_ClienteCateg"));
    setWindowTitle(QStringLiteral("Categorias do Cliente"));
    setDesignSize(QSize(460, 150));
    dbSequencialCateg->setMaximumWidth(80);
    dbSequencialCateg->OnExit = [this](QObject* s) { dbSequencialCategExit(s); };
    ConnectHandler(psqCategoria, &QToolButton::clicked, this, [this] { psqCategoriaClick(); });
    AtalhoPesquisa(dbSequencialCateg, psqCategoria);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(dbSequencialCateg);
    codigo->addWidget(psqCategoria);
    codigo->addWidget(dbLbDescricao, 1);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Código"), codigo);
    campos->addRow(QString(), ckDefault);
    // The casts are unchecked: they rely on the base class having installed a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    FormCreate();
    FirstTabField = dbSequencialCateg;
}

void TF_Entidade2_ClienteCateg::FormShow()
{
    FirstTabField = dbSequencialCateg;
    TF_DetailGrid5::FormShow();
}

// A dataset in browse state has no pending change, so nothing is looked up or written. A code
// without an active category gives no message here; it just leaves the description empty.
void TF_Entidade2_ClienteCateg::dbSequencialCategExit(QObject*)
{
    TQuery& categorias = Cliente.Q_Categoria_Pedido_Cliente;
    if (categorias.State() == dsBrowse)
        return;
    const TField& categoria = categorias.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"));
    const QVariant descricao =
        categoria.IsNull() ? QVariant()
                           : PegaValorCampo(QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                            QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ATIVA = 1"),
                                            categoria.Value());
    categorias.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(descricao.isNull() ? QString() : descricao.toString());
}

void TF_Entidade2_ClienteCateg::psqCategoriaClick()
{
    // The method is public and can be called without the button, so the disabled state is tested
    // here too.
    if (!psqCategoria->isEnabled())
        return;
    dbSequencialCateg->setFocus();
    TF_PesquisaGlobal5& pesquisa = PesquisaGlobal5Aberta();
    const QVariant cliente = Cliente.qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
    // The SQL reaches the dialog only through Open below, so its parameter is bound from this
    // hook. The customer code is captured by value.
    pesquisa.Query.BeforeOpen = [cliente](TQuery& q) { q.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(cliente); };
    // The dialog outlives this call. The guard removes the hook on every way out, exceptions
    // included; otherwise a later search would still try to bind CODIGO_CLIENTE.
    const auto solta = qScopeGuard([&pesquisa] { pesquisa.Query.BeforeOpen = nullptr; });
    // With active categories 1, 2, 3 and 4 and a customer who already has 1 and 3, the list offers
    // 2 and 4.
    const QVariant codigo = pesquisa.Open(
        QStringLiteral("SELECT /*PRG#7832*/ C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\""
                       "  FROM ZELVA_VEN.CATEGORIA_PEDIDO C"
                       " WHERE C.ATIVA = 1"
                       "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO_CLIENTE CP"
                       "                    WHERE CP.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                       "                      AND CP.CODIGO_CLIENTE = :CODIGO_CLIENTE)"),
        1, 2, 3, pgWordSearch);
    if (!codigo.isValid() || codigo.isNull())
        return;
    TQuery& categorias = Cliente.Q_Categoria_Pedido_Cliente;
    // Edit is needed before the field is written, and dbSequencialCategExit would return at once
    // in browse. A record being inserted stays in insert.
    if (categorias.State() == dsBrowse)
        categorias.Edit();
    categorias.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).SetValue(codigo);
    // Called after the code is stored, because the handler reads it from the dataset and not from
    // its argument.
    dbSequencialCategExit(dbSequencialCateg);
}

}  // namespace zelva

namespace {

// The first order category of demo customer 1001, as "Modifica" opens it.
class CategoriaDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_ClienteCateg {
public:
    // ClienteDemonstracao is the first base, so cliente exists by the time the form's constructor
    // dereferences it.
    CategoriaDemonstracao() : TF_Entidade2_ClienteCateg(*cliente)
    {
        cliente->Q_Categoria_Pedido_Cliente.First();
        cliente->Q_Categoria_Pedido_Cliente.Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_ClienteCateg,
             {.caption = "Categorias do Cliente", .openedBy = "o botão \"Modifica\" da aba \"Categoria Pedido\" do cliente"},
             [] { return std::make_unique<CategoriaDemonstracao>(); })
