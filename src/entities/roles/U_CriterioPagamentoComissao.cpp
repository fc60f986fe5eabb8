#include "entities/roles/U_CriterioPagamentoComissao.h"

#include <QFormLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "entities/registry/ConsultaCodigo.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/forms/LookupButton.h"
#include "entities/roles/U_Entidade2_Representante.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "entities/roles/DemonstracaoRepresentante.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_CriterioPagamentoComissao* F_CriterioPagamentoComissao = nullptr;

namespace {

// A code's exit: when the code is there, the columns of its row (Null
// when it has none).
void preencheDe(TQuery& criterio, const char* codigo, const QString& sql, std::initializer_list<const char*> destinos)
{
    const TField& campo = criterio.FieldByName(QString::fromLatin1(codigo));
    if (campo.IsNull())
        return;
    const std::vector<QVariant> linha = PegaLinhaConsulta(sql, {{QStringLiteral("CODIGO"), campo.Value()}});
    std::size_t i = 0;
    for (const char* destino : destinos) {
        PoeDescricao(criterio, QString::fromLatin1(destino), i < linha.size() ? linha.at(i) : QVariant());
        ++i;
    }
}

// The searches of the criterion: word search on the name, "Iniciado";
// the code comes back as text.
QVariant pesquisa(const char* sql)
{
    const QVariant v = PesquisaGlobal5Aberta().Open(QString::fromUtf8(sql), 1, 2, 1, pgWordSearch);
    return v.isValid() && !v.isNull() ? QVariant(v.toString()) : QVariant();
}

}  // namespace

TF_CriterioPagamentoComissao::TF_CriterioPagamentoComissao(TF_Entidade2_Representante& representante, QWidget* parent)
    : TF_DetailGrid5(parent), Representante(representante)
{
    setObjectName(QStringLiteral("F_CriterioPagamentoComissao"));
    setWindowTitle(QStringLiteral("Critério Pagamento Comissão"));
    TDataSource* c = &representante.DS_PagamentoComissao;
    const auto codigo = [this, c](TDBEdit*& edit, QToolButton*& botao, TDBText*& texto, const char* nome, const char* campo,
                                  const char* botaoNome, const char* textoNome, const char* descricao) {
        edit = criaCampo<TDBEdit>(this, nome, c, campo);
        edit->setMaximumWidth(80);
        botao = new LookupButton(this, botaoNome);
        texto = criaCampo<TDBText>(this, textoNome, c, descricao);
        texto->setMinimumWidth(240);
        AtalhoPesquisa(edit, botao);
    };
    codigo(dbeEspecie, sbEspecie, dbtEspecie, "dbeEspecie", "CODIGO_ESPECIE", "sbEspecie", "dbtEspecie", "DESCRICAO");
    codigo(dbeEntidade, sbEntidade, dbtEntidade, "dbeEntidade", "CODIGO_ENTIDADE", "sbEntidade", "dbtEntidade", "NOME");
    codigo(dbeEmpresa, sbEmpresa, dbtEmpresa, "dbeEmpresa", "CODIGO_EMPRESA", "sbEmpresa", "dbtEmpresa", "EMPRESA");
    dbePercentual = criaCampo<TDBEdit>(this, "dbePercentual", c, "PERCENTUAL_PAGAMENTO");
    dbePercentual->setMaximumWidth(80);
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Espécie Título"), criaLinha({dbeEspecie, sbEspecie, dbtEspecie}));
    campos->addRow(QStringLiteral("% Pagamento"), criaLinha({dbePercentual}));
    campos->addRow(QStringLiteral("Entidade"), criaLinha({dbeEntidade, sbEntidade, dbtEntidade}));
    campos->addRow(QStringLiteral("Empresa"), criaLinha({dbeEmpresa, sbEmpresa, dbtEmpresa}));
    static_cast<QVBoxLayout*>(layout())->addLayout(campos);
    static_cast<QVBoxLayout*>(layout())->addStretch(1);
    setDesignSize(QSize(520, 220));

    dbeEspecie->OnExit = [this](QObject*) { dbeEspecieExit(); };
    dbeEntidade->OnExit = [this](QObject*) { dbeEntidadeExit(); };
    dbeEmpresa->OnExit = [this](QObject*) { dbeEmpresaExit(); };
    ConnectHandler(sbEspecie, &QToolButton::clicked, this, [this] { sbEspecieClick(); });
    ConnectHandler(sbEntidade, &QToolButton::clicked, this, [this] { sbEntidadeClick(); });
    ConnectHandler(sbEmpresa, &QToolButton::clicked, this, [this] { sbEmpresaClick(); });
}

void TF_CriterioPagamentoComissao::dbeEspecieExit()
{
    preencheDe(Representante.Q_PagamentoComissao, "CODIGO_ESPECIE",
               QStringLiteral("SELECT SEQUENCIAL_ESPECIE_TITULO, DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :CODIGO"),
               {"SEQUENCIAL_ESPECIE_TITULO", "DESCRICAO"});
}

void TF_CriterioPagamentoComissao::dbeEntidadeExit()
{
    preencheDe(Representante.Q_PagamentoComissao, "CODIGO_ENTIDADE",
               QStringLiteral("SELECT ID_ENTIDADE, NOME FROM ZELVA_VEN.ENTIDADE WHERE CODIGO_ENTIDADE = :CODIGO"),
               {"ID_ENTIDADE", "NOME"});
}

void TF_CriterioPagamentoComissao::dbeEmpresaExit()
{
    preencheDe(Representante.Q_PagamentoComissao, "CODIGO_EMPRESA",
               QStringLiteral("SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO"), {"EMPRESA"});
}

void TF_CriterioPagamentoComissao::sbEspecieClick()
{
    dbeEspecie->setFocus();
    PoeCodigoEscolhido(Representante.Q_PagamentoComissao, QStringLiteral("CODIGO_ESPECIE"),
                       pesquisa("SELECT CODIGO_ESPECIE \"Código Espécie\", DESCRICAO \"Descrição\" FROM ZELVA_FIN.ESPECIE_TITULO"),
                       [this] { dbeEspecieExit(); });
}

void TF_CriterioPagamentoComissao::sbEntidadeClick()
{
    dbeEntidade->setFocus();
    PoeCodigoEscolhido(Representante.Q_PagamentoComissao, QStringLiteral("CODIGO_ENTIDADE"),
                       pesquisa("SELECT CODIGO_ENTIDADE \"Código Entidade\", NOME \"Razão Social\" FROM ZELVA_VEN.ENTIDADE"),
                       [this] { dbeEntidadeExit(); });
}

void TF_CriterioPagamentoComissao::sbEmpresaClick()
{
    dbeEmpresa->setFocus();
    PoeCodigoEscolhido(Representante.Q_PagamentoComissao, QStringLiteral("CODIGO_EMPRESA"),
                       pesquisa("SELECT CODIGO_EMPRESA \"Código Empresa\", RAZAO_SOCIAL \"Razão Social\" FROM ZELVA_FIS.EMPRESA"),
                       [this] { dbeEmpresaExit(); });
}

}  // namespace zelva

namespace {

// The first commission criterion of demo agent 7101, as "&Modifica" opens it.
class CriterioDemonstracao final : private zelva::RepresentanteDemonstracao, public zelva::TF_CriterioPagamentoComissao {
public:
    CriterioDemonstracao() : TF_CriterioPagamentoComissao(*representante)
    {
        MainTable = &representante->Q_PagamentoComissao;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_CriterioPagamentoComissao,
             {.caption = "Critério Pagamento Comissão", .openedBy = "os botões da lista de critérios de comissão do agente"},
             [] { return std::make_unique<CriterioDemonstracao>(); })
