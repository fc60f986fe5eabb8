#include "entities/roles/U_PropriedadeRuralDetalhe.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

namespace {

struct TCampoPropriedade {
    const char* coluna;
    const char* rotulo;
};

// Two columns of captions and edits, filled top to bottom.
const TCampoPropriedade kCampos[] = {
    {"CODIGO_PROPRIEDADE_RURAL", "Código"},         {"NOME", "Nome"},
    {"INSCRICAO_ESTADUAL", "Inscrição Estadual"},   {"TIPO_POSSE", "Tipo Posse"},
    {"ENDERECO", "Endereço"},                       {"COMPLEMENTO", "Complemento"},
    {"CEP", "CEP"},                                 {"CIDADE", "Cidade"},
    {"UF", "UF"},                                   {"FONE", "Fone"},
    {"CELULAR", "Celular"},                         {"COORDENADA_GEO_REFERENCIADA", "Coordenada Geo-Referenciada"},
    {"CARTORIO", "Cartório"},                       {"CIDADE_CARTORIO", "Cidade Cartório"},
    {"UF_CARTORIO", "UF Cartório"},                 {"FONE_CARTORIO", "Fone Cartório"},
    {"AREA_TOTAL", "Área Total"},                   {"UNIDADE_AREA", "Unidade Área"},
    {"AREA_PROPRIA", "Área Própria"},               {"AREA_ARRENDADA", "Área Arrendada"},
    {"PRODUTIVIDADE", "Produtividade"},             {"UNIDADE_PRODUTIVIDADE", "Unidade Produtividade"},
    {"PRODUTOS_USADOS", "Produtos Usados"},         {"NOME_GRUPO", "Nome Grupo"},
    {"PLANTIO_DIRETO", "Plantio Direto"},           {"NIVEL_TECNOLOGICO", "Nível Tecnológico"},
    {"AGRICULTURA_PRECISAO", "Agricultura Precisão"}, {"POSSUI_AGRICULTURA_PRECISAO", "Possui Agricultura Precisão"},
    {"AGRONOMO", "Agronomo"},                       {"FONE_AGRONOMO", "Fone Agronomo"},
    {"CELULAR_AGRONOMO", "Celular Agronomo"},       {"CONTATO_AGRONOMO", "Contato Agronomo"},
    {"RESPONSAVEL_TECNICO", "Responsável Técnico"}, {"FONE_RESPONSAVEL_TECNICO", "Fone Responsável Técnico"},
    {"ADMINISTRADOR", "Administrador"},             {"FONE_ADMINISTRADOR", "Fone Administrador"},
    {"COMPRADOR", "Comprador"},                     {"FONE_COMPRADOR", "Fone Comprador"},
    {"CODIGO_POSTO_COLETA", "Código Posto Coleta"}, {"NOME_POSTO", "Nome Posto"},
};

}  // namespace

TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(TDataSource& lista, QWidget* parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("F_PropriedadeRuralDetalhe"));
    setWindowTitle(QStringLiteral("Propriedade Rural"));
    auto* grade = new QGridLayout;
    grade->setContentsMargins(12, 10, 12, 10);
    const int metade = int(std::size(kCampos) + 1) / 2;
    int i = 0;
    for (const TCampoPropriedade& c : kCampos) {
        const QString coluna = QString::fromLatin1(c.coluna);
        auto* edit = criaCampo<TDBEdit>(this, (QStringLiteral("dbe") + coluna).toLatin1().constData(), &lista, c.coluna);
        if (coluna == u"NOME_POSTO")
            edit->SetReadOnly(true);
        Campos.push_back(edit);
        const int linha = i % metade;
        const int coluna0 = (i / metade) * 2;
        grade->addWidget(new QLabel(QString::fromUtf8(c.rotulo), this), linha, coluna0);
        grade->addWidget(edit, linha, coluna0 + 1);
        ++i;
    }
    static_cast<QVBoxLayout*>(layout())->addLayout(grade);
    setDesignSize(QSize(860, 620));
    FirstTabField = Campos.front();
}

TDBEdit* TF_PropriedadeRuralDetalhe::Campo(const QString& coluna) const
{
    for (TDBEdit* e : Campos)
        if (e->objectName() == QStringLiteral("dbe") + coluna)
            return e;
    return nullptr;
}

}  // namespace zelva

namespace {

// Fazenda Santa Helena of demo customer 1001, as "Modifica" of its
// properties' tab opens it.
class PropriedadeDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_PropriedadeRuralDetalhe {
public:
    PropriedadeDemonstracao() : TF_PropriedadeRuralDetalhe(abre(*cliente))
    {
        MainTable = &cliente->Q_Propriedade;
        MainTable->First();
        MainTable->Edit();
        FormShow();
    }

private:
    // The tab lists the properties only for an agricultural company; the
    // demo opens them all the same.
    static zelva::TDataSource& abre(zelva::TF_Entidade2_Cliente& c)
    {
        if (!c.Q_Propriedade.Active()) {
            c.Q_Propriedade.ParamByName(QStringLiteral("ID_ENTIDADE"))
                .SetValue(c.Detalhe.qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).Value());
            c.Q_Propriedade.Open();
        }
        return c.DS_Propriedade;
    }
};

}  // namespace

ZELVA_SCREEN(TF_PropriedadeRuralDetalhe,
             {.caption = "Propriedade Rural", .openedBy = "os botões da aba de propriedades rurais do cliente"},
             [] { return std::make_unique<PropriedadeDemonstracao>(); })
