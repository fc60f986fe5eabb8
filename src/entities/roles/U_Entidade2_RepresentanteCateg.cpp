#include "entities/roles/U_Entidade2_RepresentanteCateg.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Entidade2_RepresentanteCateg::TF_Entidade2_RepresentanteCateg(TF_Entidade2_Representante& representante,
                                                                 QWidget* parent)
    : TF_DetailGrid5(parent), Representante(representante)
{
    setObjectName(QStringLiteral("F_Entidade2_RepresentanteCateg"));
    setWindowTitle(QStringLiteral("Categorias do Representante"));
    TDataSource* c = &representante.DS_Categoria_Pedido;
    dbeCategoria = criaCampo<TDBEdit>(this, "dbeCategoria", c, "SEQUENCIAL_CATEGORIA_PEDIDO");
    dbeCategoria->setMaximumWidth(80);
    sbCategoria = new LookupButton(this, "sbCategoria");
    dbtCategoria = criaCampo<TDBText>(this, "dbtCategoria", c, "DESCRICAO");
    dbtCategoria->setMinimumWidth(260);
    chkPadrao = criaMarca(this, "chkPadrao", c, "DEFAULT", QStringLiteral("Categoria Padrão"));
    AtalhoPesquisa(dbeCategoria, sbCategoria);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Código"), criaLinha({dbeCategoria, sbCategoria, dbtCategoria}));
    campos->addRow(QString(), chkPadrao);
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(480, 150));
    dbeCategoria->OnExit = [this](QObject*) { dbeCategoriaExit(); };
    ConnectHandler(sbCategoria, &QToolButton::clicked, this, [this] { sbCategoriaClick(); });
}

void TF_Entidade2_RepresentanteCateg::FormShow()
{
    dbeCategoria->setFocus();
    TF_DetailGrid5::FormShow();
}

void TF_Entidade2_RepresentanteCateg::dbeCategoriaExit()
{
    TQuery& q = Representante.Q_Categoria_Pedido;
    if (q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).IsNull()) {
        PoeDescricao(q, QStringLiteral("DESCRICAO"), QVariant());
        return;
    }
    const double codigo = q.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).AsFloat();
    PoeDescricao(q, QStringLiteral("DESCRICAO"),
                 PegaValorCampo(QStringLiteral("ZELVA_VEN.CATEGORIA_PEDIDO"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), QStringLiteral("ativa = 1"), codigo));
}

void TF_Entidade2_RepresentanteCateg::sbCategoriaClick()
{
    if (!sbCategoria->isEnabled())
        return;
    // The agent's code is a number the form read: it goes into the text as
    // one.
    const QString sql = QStringLiteral(
                            "SELECT /*PRG#7832*/ SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", DESCRICAO \"Descrição\""
                            "  FROM ZELVA_VEN.CATEGORIA_PEDIDO C"
                            " WHERE C.ATIVA = 1"
                            "   AND NOT EXISTS (SELECT 1 FROM ZELVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
                            "                    WHERE CR.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO"
                            "                      AND CR.CODIGO_REPRESENTANTE = %1)")
                            .arg(QString::number(static_cast<qlonglong>(Representante.CodigoRepresentante())));
    const QVariant escolhido = PesquisaGlobal5Aberta().Open(sql, 1, 2, 1, pgWordSearch);
    PoeCodigoEscolhido(Representante.Q_Categoria_Pedido, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), escolhido,
                       [this] { dbeCategoriaExit(); });
}

}  // namespace zelva

namespace {

// The first category of demo agent 7101, as "Modifica" opens it.
class CategoriaDemonstracao final : private zelva::RepresentanteDemonstracao,
                                    public zelva::TF_Entidade2_RepresentanteCateg {
public:
    CategoriaDemonstracao() : TF_Entidade2_RepresentanteCateg(*representante)
    {
        MainTable = &representante->Q_Categoria_Pedido;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_RepresentanteCateg,
             {.caption = "Categorias do Representante",
              .openedBy = "os botões da página \"Categoria Pedido\" do agente"},
             [] { return std::make_unique<CategoriaDemonstracao>(); })
