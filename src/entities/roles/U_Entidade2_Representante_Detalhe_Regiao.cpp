#include "entities/roles/U_Entidade2_Representante_Detalhe_Regiao.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

// The regions the agent does not sell in yet.
const char* const kRegiaoLivre =
    "NOT EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_REPRESENTANTE RR"
    " WHERE RR.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

}  // namespace

TF_Entidade2_Representante_Detalhe_Regiao::TF_Entidade2_Representante_Detalhe_Regiao(TF_Entidade2_Representante& representante,
                                                                                   QWidget* parent)
    : TDetalheGravacaoPropria(parent), Representante(representante)
{
    setObjectName(QStringLiteral("F_Entidade2_Representante_Detalhe_Regiao"));
    setWindowTitle(QStringLiteral("Detalhes Entidade Região Venda"));
    TDataSource* r = &representante.DS_Regiao_Venda;
    dbeSetor = criaCampo<TDBEdit>(this, "dbeSetor", r, "SEQUENCIAL_SETOR_VENDA");
    sbSetor = new LookupButton(this, "sbSetor");
    dbtSetor = criaCampo<TDBText>(this, "dbtSetor", r, "NOME_SETOR");
    dbeRegiao = criaCampo<TDBEdit>(this, "dbeRegiao", r, "SEQUENCIAL_REGIAO_VENDA");
    sbRegiao = new LookupButton(this, "sbRegiao");
    dbtRegiao = criaCampo<TDBText>(this, "dbtRegiao", r, "NOME_REGIAO");
    for (TDBEdit* e : {dbeSetor, dbeRegiao})
        e->setMaximumWidth(80);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Setor"), criaLinha({dbeSetor, sbSetor, dbtSetor}));
    campos->addRow(QStringLiteral("Região"), criaLinha({dbeRegiao, sbRegiao, dbtRegiao}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(460, 160));

    dbeSetor->OnExit = [this](QObject*) { dbeSetorExit(); };
    dbeRegiao->OnExit = [this](QObject*) { dbeRegiaoExit(); };
    AtalhoPesquisa(dbeSetor, sbSetor);
    AtalhoPesquisa(dbeRegiao, sbRegiao);
    ConnectHandler(sbSetor, &QToolButton::clicked, this, [this] { sbSetorClick(); });
    ConnectHandler(sbRegiao, &QToolButton::clicked, this, [this] { sbRegiaoClick(); });
    FirstTabField = dbeSetor;
}

void TF_Entidade2_Representante_Detalhe_Regiao::FormShow()
{
    FirstTabField = dbeSetor;
    TDetalheGravacaoPropria::FormShow();
}

void TF_Entidade2_Representante_Detalhe_Regiao::dbeSetorExit()
{
    TQuery& r = Representante.Q_Regiao_Venda;
    PoeDescricao(r, QStringLiteral("NOME_SETOR"),
                 PegaValorCampo(QStringLiteral("ZELVA_FIN.SETOR_VENDA"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_SETOR_VENDA"),
                                QString(), r.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).Value()));
}

void TF_Entidade2_Representante_Detalhe_Regiao::dbeRegiaoExit()
{
    TQuery& r = Representante.Q_Regiao_Venda;
    PoeDescricao(r, QStringLiteral("NOME_REGIAO"),
                 PegaValorCampo(QStringLiteral("ZELVA_FIN.REGIAO_VENDA"), QStringLiteral("NOME"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                QString(), r.FieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).Value()));
}

// A sector with a region left to the agent, or a sector without regions
// at all, whatever its code.
void TF_Entidade2_Representante_Detalhe_Regiao::sbSetorClick()
{
    dbeSetor->setFocus();
    const QVariant setor = PesquisaCodigo(
        QStringLiteral("SELECT S.NOME \"Descrição\", S.SEQUENCIAL_SETOR_VENDA \"Código\" FROM ZELVA_FIN.SETOR_VENDA S"
                       " WHERE (S.SEQUENCIAL_SETOR_VENDA > 0 AND EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_VENDA R"
                       "        WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA AND ")
            + QString::fromLatin1(kRegiaoLivre)
            + QStringLiteral("))"
                             "    OR NOT EXISTS (SELECT 1 FROM ZELVA_FIN.REGIAO_VENDA R WHERE R.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA)"
                             " ORDER BY S.NOME"),
        2, {{QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}});
    PoeCodigoEscolhido(Representante.Q_Regiao_Venda, QStringLiteral("SEQUENCIAL_SETOR_VENDA"), setor, [this] { dbeSetorExit(); });
}

void TF_Entidade2_Representante_Detalhe_Regiao::sbRegiaoClick()
{
    dbeRegiao->setFocus();
    TQuery& r = Representante.Q_Regiao_Venda;
    const QVariant regiao = PesquisaCodigo(
        QStringLiteral("SELECT R.NOME \"Descrição\", R.SEQUENCIAL_REGIAO_VENDA \"Código\" FROM ZELVA_FIN.REGIAO_VENDA R"
                       " WHERE R.SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA AND ")
            + QString::fromLatin1(kRegiaoLivre) + QStringLiteral(" ORDER BY R.NOME"),
        2,
        {{QStringLiteral("SEQUENCIAL_SETOR_VENDA"), r.FieldByName(QStringLiteral("SEQUENCIAL_SETOR_VENDA")).AsFloat()},
         {QStringLiteral("CODIGO_REPRESENTANTE"), Representante.CodigoRepresentante()}});
    PoeCodigoEscolhido(r, QStringLiteral("SEQUENCIAL_REGIAO_VENDA"), regiao, [this] { dbeRegiaoExit(); });
}

// The regions read again for the agent; the sector stays the list's.
void TF_Entidade2_Representante_Detalhe_Regiao::aposGravar()
{
    TQuery& r = Representante.Q_Regiao_Venda;
    r.Close();
    r.ParamByName(QStringLiteral("CODIGO_REPRESENTANTE")).SetAsFloat(Representante.CodigoRepresentante());
    r.Open();
}

}  // namespace zelva

// The first sales region of demo agent 7101, as "&Modifica" opens it.
ZELVA_SCREEN(TF_Entidade2_Representante_Detalhe_Regiao, {.caption = "Detalhes Entidade Região Venda", .openedBy = "os botões da lista de regiões de venda do agente"}, [] {
    return std::make_unique<zelva::DetalheRepresentanteDemonstracao<zelva::TF_Entidade2_Representante_Detalhe_Regiao>>(&zelva::TF_Entidade2_Representante::Q_Regiao_Venda);
})
