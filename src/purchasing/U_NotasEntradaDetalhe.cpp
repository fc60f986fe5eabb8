#include "purchasing/U_NotasEntradaDetalhe.h"

#include <memory>

#include <QPushButton>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaDemonstracao.h"
#include "purchasing/U_Consulta_Divergencia_Baixar.h"
#include "purchasing/U_NotasEntrada.h"

namespace zelva {

TF_NotasEntradaDetalhe* F_NotasEntradaDetalhe = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// The models whose documents are electronic, and so carry an access key:
// NF-e, CT-e, CF-e SAT, NFC-e and CT-e OS.
bool modeloEletronico(const QString& codigo)
{
    static const QStringList eletronicos{QStringLiteral("55"), QStringLiteral("57"), QStringLiteral("59"),
                                         QStringLiteral("65"), QStringLiteral("67")};
    return eletronicos.contains(codigo.trimmed());
}

// clang-format off
const forms::FormDeclaration kNotasEntradaDetalhe{
    .name = "F_NotasEntradaDetalhe",
    .caption = "Detalhes Nota Entrada",
    .datasets = {
        {.name = "Q_ContaContabil",
         .sql = "SELECT /*PRG#6773*/ C.CODIGO_CONTA_CONTABIL, NVL(C.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,\n"
                "       (SELECT COUNT(1) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,\n"
                "       (SELECT MIN(O.CODIGO_OBJETO_CUSTO) FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O\n"
                "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,\n"
                "       (SELECT G.DESCRICAO FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO O, ZELVA_GER.OBJETO_CUSTO G\n"
                "         WHERE O.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL\n"
                "           AND G.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO\n"
                "           AND O.CODIGO_OBJETO_CUSTO = (SELECT MIN(M.CODIGO_OBJETO_CUSTO)\n"
                "                                          FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO M\n"
                "                                         WHERE M.CODIGO_CONTA_CONTABIL = C.CODIGO_CONTA_CONTABIL)) DESCRICAO\n"
                "  FROM ZELVA_FIS.CONTA_CONTABIL C\n"
                " WHERE C.CONTA = :CODIGO_EMPENHO AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPENHO;CODIGO_EMPRESA"},
        {.name = "Q_Categorias",
         .sql = "SELECT /*PRG#6773*/ SEQUENCIAL_CATEGORIA_ENTRADA,\n"
                "       SEQUENCIAL_CATEGORIA_ENTRADA || ' - ' || DESCRICAO DESCRICAO\n"
                "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA ORDER BY SEQUENCIAL_CATEGORIA_ENTRADA"},
        {.name = "Q_ModalidadeTransporte",
         .sql = "SELECT /*PRG#6773*/ ID_MODALIDADE_TRANSPORTE, CODIGO_MODALIDADE_TRANSPORTE || ' - ' || DESCRICAO DESCRICAO\n"
                "  FROM ZELVA_MAT.MODALIDADE_TRANSPORTE ORDER BY CODIGO_MODALIDADE_TRANSPORTE"}},
    .dataSources = {{.name = "DS_Categorias", .dataset = "Q_Categorias"},
                    {.name = "DS_ModalidadeTransporte", .dataset = "Q_ModalidadeTransporte"}},
    .controls = {
        {.name = "Panel1", .kind = Kind::Panel, .row = 0, .flat = true},
        {.name = "DBEdit5", .parent = "Panel1", .row = 0, .dataSource = "DS_Nota_Entrada", .field = "CODIGO_EMPRESA",
         .caption = "Empresa", .width = 60, .lookup = "b_empresa"},
        {.name = "b_empresa", .kind = Kind::LookupButton, .parent = "Panel1", .row = 0, .column = 1},
        {.kind = Kind::Text, .parent = "Panel1", .row = 0, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "NOME_CLIENTE_FORNECEDOR"},
        {.name = "PageControl1", .kind = Kind::PageControl, .row = 1},
        {.name = "TabSheet1", .kind = Kind::Page, .parent = "PageControl1", .caption = "Dados", .grid = true},
        {.name = "DBEdit4", .kind = Kind::MaskEdit, .parent = "TabSheet1", .row = 0, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "NOTA_ENTRADA", .caption = "Número", .width = 110},
        {.name = "DBEdit44", .parent = "TabSheet1", .row = 0, .column = 3, .dataSource = "DS_Nota_Entrada",
         .field = "SERIE", .caption = "Série", .width = 50},
        {.name = "DBEdit3", .parent = "TabSheet1", .row = 0, .column = 5, .dataSource = "DS_Nota_Entrada",
         .field = "ESPECIE", .caption = "Espécie", .width = 60},
        {.name = "DBEdtModeloDocumento", .parent = "TabSheet1", .row = 1, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_MODELO_DOCUMENTO", .caption = "Modelo", .width = 50},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 1, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_MODELO_DOCUMENTO", .columnSpan = 4},
        {.name = "DBEdit_ChaveAcessoNFe", .kind = Kind::MaskEdit, .parent = "TabSheet1", .row = 2, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "CHAVE_ACESSO_NFE", .caption = "Chave de Acesso", .columnSpan = 5},
        {.name = "DBDateEdit1", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 3, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "DATA_EMISSAO", .caption = "Emissão"},
        {.name = "DBDateEdit2", .kind = Kind::DateEdit, .parent = "TabSheet1", .row = 3, .column = 3,
         .dataSource = "DS_Nota_Entrada", .field = "DATA_ENTRADA", .caption = "Entrada"},
        {.name = "DBLookupComboBox1", .kind = Kind::LookupComboBox, .parent = "TabSheet1", .row = 4, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria",
         .columnSpan = 5},
        {.name = "DBLookupComboBox2", .kind = Kind::LookupComboBox, .parent = "TabSheet1", .row = 5, .column = 1,
         .dataSource = "DS_Nota_Entrada", .field = "ID_MODALIDADE_TRANSPORTE", .caption = "Modalidade Transporte",
         .columnSpan = 5},
        {.name = "DBEdit_Empenho", .parent = "TabSheet1", .row = 6, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_EMPENHO", .caption = "Empenho", .width = 110},
        {.name = "DBEdit_ObjetoCusto", .parent = "TabSheet1", .row = 7, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "CODIGO_OBJETO_CUSTO", .caption = "Objeto de Custo", .width = 80},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 7, .column = 2, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_OBJETO_CUSTO", .columnSpan = 4},
        {.kind = Kind::AmountEdit, .parent = "TabSheet1", .row = 8, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "VALOR_TOTAL", .caption = "Valor Total", .readOnly = forms::ReadOnlyRule::Always},
        {.kind = Kind::Text, .parent = "TabSheet1", .row = 9, .column = 1, .dataSource = "DS_Nota_Entrada",
         .field = "DESCRICAO_SITUACAO", .caption = "Situação", .columnSpan = 5},
        {.name = "b_baixar", .kind = Kind::Button, .parent = "TabSheet1", .row = 10, .column = 1,
         .caption = "&Baixar Divergências", .columnSpan = 2}},
    .handlers = {{.control = "b_empresa", .event = Event::Click, .handler = "b_empresaClick"},
                 {.control = "DBEdtModeloDocumento", .event = Event::Exit, .handler = "DBEdtModeloDocumentoExit"},
                 {.control = "b_baixar", .event = Event::Click, .handler = "b_baixarClick"}},
};
// clang-format on

}  // namespace

TF_NotasEntradaDetalhe::TF_NotasEntradaDetalhe(TF_NotasEntrada& notas, QWidget* parent)
    : TF_DetailGrid2(parent), Notas(notas)
{
    forms::FormBuilder(kNotasEntradaDetalhe)
        .Outside("DS_Nota_Entrada", notas.DS_Nota_Entrada)
        .Build(*this, {ZELVA_MEMBER(Q_ContaContabil),
                       ZELVA_MEMBER(Q_Categorias),
                       ZELVA_MEMBER(DS_Categorias),
                       ZELVA_MEMBER(Q_ModalidadeTransporte),
                       ZELVA_MEMBER(DS_ModalidadeTransporte),
                       ZELVA_MEMBER(Panel1),
                       ZELVA_MEMBER(DBEdit5),
                       ZELVA_MEMBER(b_empresa),
                       ZELVA_MEMBER(PageControl1),
                       ZELVA_MEMBER(TabSheet1),
                       ZELVA_MEMBER(DBEdit4),
                       ZELVA_MEMBER(DBEdit44),
                       ZELVA_MEMBER(DBEdit3),
                       ZELVA_MEMBER(DBEdtModeloDocumento),
                       ZELVA_MEMBER(DBEdit_ChaveAcessoNFe),
                       ZELVA_MEMBER(DBDateEdit1),
                       ZELVA_MEMBER(DBDateEdit2),
                       ZELVA_MEMBER(DBLookupComboBox1),
                       ZELVA_MEMBER(DBLookupComboBox2),
                       ZELVA_MEMBER(DBEdit_Empenho),
                       ZELVA_MEMBER(DBEdit_ObjetoCusto),
                       ZELVA_MEMBER(b_baixar),
                       ZELVA_MEMBER(b_empresaClick),
                       ZELVA_MEMBER(DBEdtModeloDocumentoExit),
                       ZELVA_MEMBER(b_baixarClick)});
    DBLookupComboBox1->SetListSource(&DS_Categorias);
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    DBLookupComboBox2->SetListSource(&DS_ModalidadeTransporte);
    DBLookupComboBox2->SetKeyField(QStringLiteral("ID_MODALIDADE_TRANSPORTE"));
    DBLookupComboBox2->SetListField(QStringLiteral("DESCRICAO"));
    setDesignSize(QSize(620, 460));
    FirstTabField = DBEdit4;
    FormCreate();
    F_NotasEntradaDetalhe = this;
}

TF_NotasEntradaDetalhe::~TF_NotasEntradaDetalhe()
{
    if (F_NotasEntradaDetalhe == this)
        F_NotasEntradaDetalhe = nullptr;
}

bool TF_NotasEntradaDetalhe::validar_emissao_compra() const
{
    return PegaValorConsulta(
               QStringLiteral("SELECT /*PRG#6773*/ NVL(VALIDAR_EMISSAO_ORDEM_COMPRA, 0)\n"
                              "  FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                              " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA"),
               {{QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"),
                 Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value()}})
               .toInt()
           == 1;
}

void TF_NotasEntradaDetalhe::verifica_conta_contabil(const QVariant& codigo_empenho)
{
    TQuery& nota = Notas.Q_Nota_Entrada;
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        .SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_ContaContabil.Open();
    if (!nota.Editing())
        nota.Edit();
    const int centro = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    const int objetos = Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
    TField& objeto = nota.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    TField& descricao = nota.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO"));
    if (centro == 1 && objetos == 1) {
        objeto.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        descricao.SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        LiberaControle(DBEdit_ObjetoCusto, false);
    } else if (centro != 0) {
        LiberaControle(DBEdit_ObjetoCusto, true);
    } else {
        objeto.Clear();
        descricao.Clear();
        LiberaControle(DBEdit_ObjetoCusto, false);
    }
}

void TF_NotasEntradaDetalhe::FormShow()
{
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    for (TQuery* lista : {&Q_Categorias, &Q_ModalidadeTransporte})
        if (!lista->Active())
            lista->Open();
    HabilitaChaveAcesso();
    FirstTabField = DBEdit4;
    TF_DetailGrid2::FormShow();
}

void TF_NotasEntradaDetalhe::HabilitaChaveAcesso()
{
    const TQuery& nota = Notas.Q_Nota_Entrada;
    DBEdit_ChaveAcessoNFe->setEnabled(
        nota.Active()
        && modeloEletronico(Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).AsString()));
}

void TF_NotasEntradaDetalhe::DBEdtModeloDocumentoExit(QObject*) { HabilitaChaveAcesso(); }

void TF_NotasEntradaDetalhe::b_empresaClick()
{
    const QVariant empresa = PesquisaGlobal5Aberta().Open(
        QStringLiteral("SELECT /*PRG#6773*/ E.CODIGO_EMPRESA \"Código\", E.RAZAO_SOCIAL \"Razão Social\"\n"
                       "  FROM ZELVA_FIS.EMPRESA E, ZELVA.EMPRESAS_PERMITIDAS P\n"
                       " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA ORDER BY E.CODIGO_EMPRESA"),
        1, 2, 3, pgWordSearch);
    if (!empresa.isValid() || empresa.isNull())
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresa);
    DBEdit5->setFocus();
}

void TF_NotasEntradaDetalhe::b_baixarClick()
{
    TF_Consulta_Divergencia_Baixar justificativa(this);
    if (ShowModal(justificativa) != mrOk)
        return;
    TQuery& nota = Notas.Q_Nota_Entrada;
    if (!nota.Editing())
        nota.Edit();
    nota.FieldByName(QStringLiteral("USUARIO_BAIXA_DIVERGENCIA")).SetAsString(PegaUsuario());
    nota.FieldByName(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).SetAsDateTime(PegaDataServidor());
    nota.FieldByName(QStringLiteral("JUSTIFICATIVA_BAIXA_DIVERGEN")).SetAsString(justificativa.Memo1->toPlainText());
}

namespace {

class DetalheNotaDemonstracao final : private NotasEntradaDemonstracao, public TF_NotasEntradaDetalhe {
public:
    DetalheNotaDemonstracao() : TF_NotasEntradaDetalhe(*m_notas) { FormShow(); }
};

}  // namespace

}  // namespace zelva

ZELVA_SCREEN(TF_NotasEntradaDetalhe,
             {.caption = "Detalhes Nota Entrada",
              .openedBy = "Altera da consulta de notas de entrada (TF_NotasEntrada) e a nota da aprovação de títulos"},
             [] { return std::make_unique<zelva::DetalheNotaDemonstracao>(); })
