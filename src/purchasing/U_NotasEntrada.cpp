/*
 * Lists the entry notes of a company and period and runs the actions on them, from editing and
 * cancelling to exporting and printing. Two queries share one SELECT: qryGrid feeds the grid and
 * holds its marks, Q_Nota_Entrada holds the note that is edited, and localizaNotaDaGrade brings
 * the second to the row of the first before an action reads it. A save passes the checks in
 * Q_Nota_EntradaBeforePost, is remembered by Q_Nota_EntradaAfterPost and is recomputed by
 * AtualizaNotasGravadas within the transaction that wrote it. The company list must be open before
 * a company can be chosen.
 */
#include "purchasing/U_NotasEntrada.h"

#include <QFrame>
#include <QPalette>
#include <QPushButton>

#include "edoc/common/CartaCorrecao.h"
#include "edoc/common/GerenciadorEdoc.h"
#include "edoc/kit/ConfiguracaoKit.h"
#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/Recusa.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "payables/PortasCompras.h"
#include "payables/U_AprovacaoTituloPagar.h"
#include "platform/core/Errors.h"
#include "platform/core/ExportRegistry.h"
#include "platform/database/Database.h"
#include "platform/forms/FormBuilder.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "purchasing/NotasEntradaSql.h"
#include "purchasing/U_Consultar_Eventos_NFe.h"
#include "purchasing/U_ExportarDocumentos.h"
#include "purchasing/U_HistoricoAlteracaoNFEntrada.h"
#include "purchasing/U_NotasEntradaDetalhe.h"
#include "purchasing/U_Nota_Entrada_Impressao.h"
#include "purchasing/U_RelNotasEntradaUnica.h"

namespace zelva {

// Holds the browser constructed last. The destructor clears it just when it still points at the
// browser being destroyed.
TF_NotasEntrada* F_NotasEntrada = nullptr;

namespace {

using forms::Event;
using forms::Kind;

// The access key's mask: its 44 digits in their groups, only the digits
// stored.
constexpr const char* kMascaraChaveAcesso = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";

// The amounts of the header in the lists' format; the ICMS-ST in its own.
constexpr const char* kValoresNota[] = {"TOTAL_PRODUTOS",      "DESCONTOS",   "FRETE",
                                        "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                                        "VALOR_SERVICO",       "PESO_BRUTO",  "PESO_LIQUIDO"};

// clang-format off
const forms::FormDeclaration kNotasEntrada{
    .name = "F_NotasEntrada",
    .caption = "Notas Entrada",
    .datasets = {
        {.name = "Q_Nota_Entrada", .sql = kSqlListaNotasEntrada,
         .params = "CODIGO_EMPRESA;DATA_INICIAL;DATA_FINAL;CHAVE;CANCELADA;DENEGADA;FECHADA",
         .update = "Upd_Nota_Entrada", .modifySql = kSqlGravaNotaEntrada, .cachedUpdates = true},
        {.name = "qryGrid", .sql = kSqlListaNotasEntrada,
         .params = "CODIGO_EMPRESA;DATA_INICIAL;DATA_FINAL;CHAVE;CANCELADA;DENEGADA;FECHADA",
         .update = "updGrid", .modifySql = "/* a grade só guarda as marcas, nada é gravado */", .cachedUpdates = true},
        {.name = "Q_Categoria",
         .sql = "SELECT /*PRG#6773*/ ATUALIZA_ESTOQUE_ENTRADA FROM ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\n"
                " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA",
         .params = "SEQUENCIAL_CATEGORIA_ENTRADA"},
        {.name = "Q_ConfigZelva", .sql = "SELECT /*PRG#6773*/ CODIGO_PAIS_EMPRESA FROM ZELVA.CONFIG_ZELVA"},
        {.name = "Q_NotaEntradaParametro",
         .sql = "SELECT /*PRG#6773*/ MASCARA_NUMERO_DOCUMENTO FROM ZELVA_MAT.NOTA_ENTRADA_PARAMETROS\n"
                " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"},
        {.name = "Q_ParametrosNFe",
         .sql = "SELECT /*PRG#6773*/ P.CODIGO_EMPRESA, P.ARQUIVO_RTM FROM ZELVA_NFE.PARAMETROS P\n"
                " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
         .params = "CODIGO_EMPRESA"},
        {.name = "SP_DESCRICAO_SITUACAO_TELAS",
         .sql = "SELECT /*PRG#6773*/ ZELVA_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO, 'SITUACAO') SITUACAO,\n"
                "       ZELVA_NFE.DESCRICAO_SITUACAO_TELAS(:SITUACAO, 'COR_LABEL') COR_LABEL FROM DUAL",
         .params = "SITUACAO"}},
    .dataSources = {{.name = "DS_Nota_Entrada", .dataset = "Q_Nota_Entrada"}, {.name = "dsGrid", .dataset = "qryGrid"}},
    .controls = {
        {.name = "PanelFiltros", .kind = Kind::Panel, .row = 0, .flat = true, .grid = true},
        {.name = "cbEmpresa", .kind = Kind::LookupComboBox, .parent = "PanelFiltros", .row = 0, .column = 1,
         .caption = "Empresa", .width = 300, .columnSpan = 3},
        {.name = "edtDataInicial", .kind = Kind::DateEdit, .parent = "PanelFiltros", .row = 0, .column = 5,
         .caption = "Período"},
        {.name = "edtDataFinal", .kind = Kind::DateEdit, .parent = "PanelFiltros", .row = 0, .column = 7, .caption = "a"},
        {.name = "b_executa", .kind = Kind::Button, .parent = "PanelFiltros", .row = 0, .column = 8,
         .caption = "&Executa", .hint = "Executa Consulta (F9)", .menuOf = "cxDBTNotas", .shortcut = "F9"},
        {.name = "chkFechadas", .kind = Kind::CheckBox, .parent = "PanelFiltros", .row = 1, .column = 1,
         .caption = "* Fechadas"},
        {.name = "chkCanceladas", .kind = Kind::CheckBox, .parent = "PanelFiltros", .row = 1, .column = 1,
         .caption = "* Canceladas"},
        {.name = "chkDenegadas", .kind = Kind::CheckBox, .parent = "PanelFiltros", .row = 1, .column = 1,
         .caption = "* Denegadas"},
        {.name = "PanelBotoes", .kind = Kind::Panel, .row = 1, .flat = true},
        {.name = "BtneDoc", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .caption = "e&Doc",
         .menuOf = "cxDBTNotas", .shortcut = "Ctrl+E", .separatorBefore = true},
        {.name = "btnCartaCorrecao", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 1,
         .caption = "&Carta Correção", .menuOf = "cxDBTNotas", .shortcut = "Ctrl+R"},
        {.name = "btnHistorico", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 2,
         .caption = "&Histórico", .menuOf = "cxDBTNotas", .shortcut = "Ctrl+H"},
        {.name = "btnEventos", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 3, .caption = "E&ventos"},
        {.name = "btnExportar", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 4,
         .caption = "E&xportar"},
        {.name = "btnVisualizar", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 5,
         .caption = "Vis&ualizar"},
        {.name = "btnSelecionarTodos", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 6,
         .caption = "Selecionar Todos", .pushRight = true},
        {.name = "btnDesmarcarTodos", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 7,
         .caption = "Desmarcar Todos"},
        {.name = "btnInverterSelecao", .kind = Kind::Button, .parent = "PanelBotoes", .row = 0, .column = 8,
         .caption = "Inverter Seleção"},
        {.name = "cxDBTNotas", .kind = Kind::TableView, .row = 2, .dataSource = "dsGrid"}},
    .columns = {
        {.grid = "cxDBTNotas", .field = "SELECAO", .caption = "Sel.", .width = 32, .checkValues = "1;0"},
        {.grid = "cxDBTNotas", .field = "CODIGO_MODELO_DOCUMENTO", .caption = "Modelo", .width = 48},
        {.grid = "cxDBTNotas", .field = "ESPECIE", .caption = "Espécie", .width = 52},
        {.grid = "cxDBTNotas", .field = "SERIE", .caption = "Série", .width = 40},
        {.grid = "cxDBTNotas", .field = "NOTA_ENTRADA", .caption = "Documento", .width = 80},
        {.grid = "cxDBTNotas", .field = "DESC_SITUACAO", .caption = "Situação", .width = 90},
        {.grid = "cxDBTNotas", .field = "DESC_FORMA_EMISSAO", .caption = "Modo", .width = 70},
        {.grid = "cxDBTNotas", .field = "SEQUENCIAL_CATEGORIA_ENTRADA", .caption = "Categoria", .width = 64},
        {.grid = "cxDBTNotas", .field = "CODIGO_CLIENTE_FORNECEDOR", .caption = "Remetente", .width = 70},
        {.grid = "cxDBTNotas", .field = "NOME_CLIENTE_FORNECEDOR", .caption = "Razão Social", .width = 220},
        {.grid = "cxDBTNotas", .field = "DATA_EMISSAO", .caption = "Emissão", .width = 80, .format = "dd/mm/yyyy"},
        {.grid = "cxDBTNotas", .field = "DATA_ENTRADA", .caption = "Entrada", .width = 80, .format = "dd/mm/yyyy"},
        {.grid = "cxDBTNotas", .field = "VALOR_TOTAL", .caption = "Valor Total", .width = 100, .format = "###,###,##0.00"},
        {.grid = "cxDBTNotas", .field = "CCE", .caption = "CC-e", .width = 40},
        {.grid = "cxDBTNotas", .field = "CRIACAO", .caption = "Criação", .width = 150},
        {.grid = "cxDBTNotas", .field = "ID_NOTA_FISCAL", .caption = "ID NF-e", .width = 60}},
    .handlers = {
        {.control = "b_executa", .event = Event::Click, .handler = "b_executaClick"},
        {.control = "BtneDoc", .event = Event::Click, .handler = "BtneDocClick"},
        {.control = "btnCartaCorrecao", .event = Event::Click, .handler = "btnCartaCorrecaoClick"},
        {.control = "btnHistorico", .event = Event::Click, .handler = "btnHistoricoClick"},
        {.control = "btnEventos", .event = Event::Click, .handler = "btnEventosClick"},
        {.control = "btnExportar", .event = Event::Click, .handler = "btnExportarClick"},
        {.control = "btnVisualizar", .event = Event::Click, .handler = "btnVisualizarClick"},
        {.control = "btnSelecionarTodos", .event = Event::Click, .handler = "btnSelecionarTodosClick"},
        {.control = "btnDesmarcarTodos", .event = Event::Click, .handler = "btnDesmarcarTodosClick"},
        {.control = "btnInverterSelecao", .event = Event::Click, .handler = "btnInverterSelecaoClick"},
        {.control = "cxDBTNotas", .event = Event::DblClick, .handler = "cxDBTNotasCellDblClick"},
        {.control = "cxDBTNotas", .event = Event::TitleClick, .handler = "cxDBTNotasTitleClick"},
        {.control = "Q_Nota_Entrada", .event = Event::BeforeOpen, .handler = "Q_Nota_EntradaBeforeOpen"},
        {.control = "Q_Nota_Entrada", .event = Event::AfterOpen, .handler = "Q_Nota_EntradaAfterOpen"},
        {.control = "Q_Nota_Entrada", .event = Event::BeforePost, .handler = "Q_Nota_EntradaBeforePost"},
        {.control = "Q_Nota_Entrada", .event = Event::AfterPost, .handler = "Q_Nota_EntradaAfterPost"},
        {.control = "Q_Nota_Entrada", .event = Event::AfterScroll, .handler = "Q_Nota_EntradaAfterScroll"},
        {.control = "qryGrid", .event = Event::BeforeOpen, .handler = "qryGridBeforeOpen"},
        {.control = "qryGrid", .event = Event::AfterScroll, .handler = "qryGridAfterScroll"}},
};
// clang-format on

// What the header checks read of the header editor; the database's facts
// are the SQL unit's.
class FatosDaNota final : public FatosNotaEntradaBanco {
public:
    // Lets the header checks ask their questions without knowing the form. Some answers make the
    // editor refresh itself first, so asking can change what the editor shows.
    explicit FatosDaNota(TF_NotasEntradaDetalhe& editor) : m_editor(editor) {}

    bool ValidarEmissaoCompra() override { return m_editor.validar_emissao_compra(); }
    bool PlanoContasUnificado() override { return m_editor.plano_contas_unificado == 1; }
    // The editor does the lookup and leaves its result in Q_ContaContabil, so the call has to come
    // before anything is read. The cost object is read from the note afterwards too, and so
    // reflects whatever the call left there. A missing commitment is passed on as an invalid
    // QVariant.
    ContaDoEmpenho VerificaContaContabil(const std::optional<QString>& empenho, const std::optional<double>&) override
    {
        m_editor.verifica_conta_contabil(empenho ? QVariant(*empenho) : QVariant());
        const TQuery& conta = m_editor.Q_ContaContabil;
        TField& objeto = m_editor.Notas.Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
        TQuery& contas = m_editor.Q_ContaContabil;
        ContaDoEmpenho lida;
        // With the query closed or without rows, the account's members keep the values
        // ContaDoEmpenho starts with.
        if (conta.Active() && !contas.IsEmpty()) {
            lida.possuiObjetoCusto = contas.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger();
            lida.possuiCentroCusto = contas.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
            lida.contaContabil = contas.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).AsFloat();
        }
        // A null cost object is left out rather than read as a number, so the checks do not take
        // it for object 0.
        if (!objeto.IsNull())
            lida.objetoCusto = objeto.AsFloat();
        return lida;
    }
    bool ChaveAcessoHabilitada() override
    {
        // The editor first brings the access key's field up to date with the note; its enabled
        // state is then the answer. Read the other way round, the state could belong to the note
        // shown before.
        m_editor.ExibeChaveAcesso();
        return m_editor.DBEdit_ChaveAcessoNFe->isEnabled();
    }

private:
    TF_NotasEntradaDetalhe& m_editor;
};

std::optional<QString> textoOuNada(const TField& campo)
{
    return campo.IsNull() ? std::nullopt : std::optional<QString>(campo.AsString());
}

// Keeps null apart from zero: a null CODIGO_CLIENTE gives nullopt, a stored 0 gives 0.
// Q_Nota_EntradaBeforePost relies on this when it decides whether a customer must be written back.
std::optional<double> numeroOuNada(const TField& campo)
{
    return campo.IsNull() ? std::nullopt : std::optional<double>(campo.AsFloat());
}

std::optional<TDateTime> dataOuNada(const TField& campo)
{
    return campo.IsNull() ? std::nullopt : std::optional<TDateTime>(campo.AsDateTime());
}

// The note of the approval, through the browser, as the approval's door.
class NotasEntradaCompras final : public PortaNotasEntrada {
public:
    void MostraNotaAprovacao(int empresa, TDateTime dataLivro, double sequencial) const override
    {
        // This browser lives just for the call and is never shown itself: MostraNotaAprovacao
        // opens the lists it needs and the editor, and the browser goes when the method returns.
        TF_NotasEntrada notas;
        notas.MostraNotaAprovacao(empresa, dataLivro, sequencial);
    }
};

const NotasEntradaCompras g_portaNotasEntrada;

}  // namespace

// The printing routine the configuration names is none of this library's
// note printouts.
class ErroCarregandoDll : public Exception {
public:
    using Exception::Exception;
};

TF_NotasEntrada::TF_NotasEntrada(QWidget* parent) : TF_EntryGrid2(parent)
{
    forms::FormBuilder(kNotasEntrada)
        .Build(*this, {ZELVA_MEMBER(Q_Nota_Entrada),
                       ZELVA_MEMBER(Upd_Nota_Entrada),
                       ZELVA_MEMBER(DS_Nota_Entrada),
                       ZELVA_MEMBER(qryGrid),
                       ZELVA_MEMBER(updGrid),
                       ZELVA_MEMBER(dsGrid),
                       ZELVA_MEMBER(Q_Categoria),
                       ZELVA_MEMBER(Q_ConfigZelva),
                       ZELVA_MEMBER(Q_NotaEntradaParametro),
                       ZELVA_MEMBER(Q_ParametrosNFe),
                       ZELVA_MEMBER(SP_DESCRICAO_SITUACAO_TELAS),
                       ZELVA_MEMBER(PanelFiltros),
                       ZELVA_MEMBER(PanelBotoes),
                       ZELVA_MEMBER(cbEmpresa),
                       ZELVA_MEMBER(edtDataInicial),
                       ZELVA_MEMBER(edtDataFinal),
                       ZELVA_MEMBER(chkFechadas),
                       ZELVA_MEMBER(chkCanceladas),
                       ZELVA_MEMBER(chkDenegadas),
                       ZELVA_MEMBER(b_executa),
                       ZELVA_MEMBER(BtneDoc),
                       ZELVA_MEMBER(btnCartaCorrecao),
                       ZELVA_MEMBER(btnHistorico),
                       ZELVA_MEMBER(btnEventos),
                       ZELVA_MEMBER(btnExportar),
                       ZELVA_MEMBER(btnVisualizar),
                       ZELVA_MEMBER(btnSelecionarTodos),
                       ZELVA_MEMBER(btnDesmarcarTodos),
                       ZELVA_MEMBER(btnInverterSelecao),
                       ZELVA_MEMBER(cxDBTNotas),
                       ZELVA_MEMBER(b_executaClick),
                       ZELVA_MEMBER(BtneDocClick),
                       ZELVA_MEMBER(btnCartaCorrecaoClick),
                       ZELVA_MEMBER(btnHistoricoClick),
                       ZELVA_MEMBER(btnEventosClick),
                       ZELVA_MEMBER(btnExportarClick),
                       ZELVA_MEMBER(btnVisualizarClick),
                       ZELVA_MEMBER(btnSelecionarTodosClick),
                       ZELVA_MEMBER(btnDesmarcarTodosClick),
                       ZELVA_MEMBER(btnInverterSelecaoClick),
                       ZELVA_MEMBER(cxDBTNotasCellDblClick),
                       ZELVA_MEMBER(cxDBTNotasTitleClick),
                       ZELVA_MEMBER(Q_Nota_EntradaBeforeOpen),
                       ZELVA_MEMBER(Q_Nota_EntradaAfterOpen),
                       ZELVA_MEMBER(Q_Nota_EntradaBeforePost),
                       ZELVA_MEMBER(Q_Nota_EntradaAfterPost),
                       ZELVA_MEMBER(Q_Nota_EntradaAfterScroll),
                       ZELVA_MEMBER(qryGridBeforeOpen),
                       ZELVA_MEMBER(qryGridAfterScroll)});
    // The SQL is defined before the list can be opened. The combo box shows the query's rows in
    // their order, and EmpresaEscolhida and EscolheEmpresa depend on that: they use the combo's
    // index as the query's row number.
    DefineSqlEmpresasPermitidas(Q_Empresa);
    DS_Empresa.SetDataSet(&Q_Empresa);
    cbEmpresa->SetListSource(&DS_Empresa);
    cbEmpresa->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    cbEmpresa->SetListField(QStringLiteral("RAZAO_SOCIAL"));
    // The three situations start checked, so the first listing leaves none of them out.
    for (TDBCheckBox* caixa : {chkFechadas, chkCanceladas, chkDenegadas})
        caixa->setChecked(true);
    // Only the marks, the entry date and the letters' count take a typed
    // value; the hidden key is the NF-e's.
    for (int i = 0; i < cxDBTNotas->ColumnCount(); ++i) {
        const QString campo = cxDBTNotas->Column(i).BoundFieldName();
        cxDBTNotas->Column(i).ReadOnly = campo != u"SELECAO" && campo != u"DATA_ENTRADA" && campo != u"CCE";
    }
    cxDBTNotas->GetColumnByFieldName(QStringLiteral("ID_NOTA_FISCAL"))->Visible = false;
    cxDBTNotas->OptionsView.Footer = true;
    // The colours are members read when a row is painted, so what captionSituacao stores later is
    // used without setting this function again. It captures this, and the grid must not paint
    // after the browser is gone.
    cxDBTNotas->Model()->RowTextColor = [this](TQuery& dados, int linha) {
        return cxDBTNotasCustomDrawCell(dados, linha);
    };
    // The palette is copied, changed in two roles and set back, which leaves the grid's other
    // colours as they were.
    QPalette selecao = cxDBTNotas->palette();
    selecao.setColor(QPalette::Highlight, QColor(0x0A, 0x24, 0x6A));
    selecao.setColor(QPalette::HighlightedText, Qt::white);
    cxDBTNotas->setPalette(selecao);
    // The list neither makes nor deletes notes.
    mostraBotao(B_Novo, false);
    mostraBotao(B_Exclui, false);
    Novo1->setEnabled(false);
    Exclui1->setEnabled(false);
    // The note printouts' printer: an Epson-compatible page of 66 lines of
    // 80 columns, straight to the printer.
    RDprint.TamanhoQteLinhas = 66;
    RDprint.TamanhoQteColunas = 80;
    RDprint.Destino = diImpressora;
    setDesignSize(QSize(1100, 560));

    // Points at the query that is edited, not at the grid's. btnCartaCorrecaoClick writes the
    // letters' count through it.
    MainTable = &Q_Nota_Entrada;
    v_AprovacaoTituloPagar = false;
    F_NotasEntrada = this;
    // The editor has to exist before Q_Nota_Entrada is first opened, because
    // Q_Nota_EntradaAfterOpen sets masks on its fields without testing the pointer. It is given
    // this browser and works on the browser's queries.
    F_NotasEntradaDetalhe = std::make_unique<TF_NotasEntradaDetalhe>(*this);
    // The header editor's save applies the header inside its transaction:
    // the database recomputes the note there, from the row just written.
    F_NotasEntradaDetalhe->OnCommit = [this](int acao) {
        if (acao == 0)
            AtualizaNotasGravadas();
    };
}

TF_NotasEntrada::~TF_NotasEntrada()
{
    FormDestroy();
    // The editor refers back to this browser, so it is destroyed here, while the queries it uses
    // still exist, and not later among the members.
    F_NotasEntradaDetalhe.reset();
    if (F_NotasEntrada == this)
        F_NotasEntrada = nullptr;
}

// Gives 0 both when no company is chosen and when the row of every company, whose code is 0, is
// chosen. Callers that need a real company therefore test for a value above 0 and fall back on
// another source.
int TF_NotasEntrada::EmpresaEscolhida()
{
    const int linha = cbEmpresa->currentIndex();
    if (linha < 0 || !Q_Empresa.Active())
        return 0;
    return Q_Empresa.RowValue(linha, Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Index()).toInt();
}

// Chooses the company's row, or the row of code 0 when the company is not in the list. With the
// codes 0, 1 and 3, asking for 3 selects row 2 and asking for 7 selects row 0. On a closed list it
// does nothing, so Q_Empresa must be opened first.
void TF_NotasEntrada::EscolheEmpresa(int empresa)
{
    if (!Q_Empresa.Active())
        return;
    const int coluna = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Index();
    int todas = -1;
    for (int linha = 0; linha < Q_Empresa.RecordCount(); ++linha) {
        const int codigo = Q_Empresa.RowValue(linha, coluna).toInt();
        if (codigo == empresa) {
            cbEmpresa->setCurrentIndex(linha);
            return;
        }
        // Remembered but not taken yet, as the wanted company may still come in a later row.
        if (codigo == 0)
            todas = linha;
    }
    // Without a row of code 0 this is -1, which leaves the combo box with no choice;
    // EmpresaEscolhida then gives 0 all the same.
    cbEmpresa->setCurrentIndex(todas);
}

void TF_NotasEntrada::abreLista(TQuery& lista)
{
    // Closing first makes Open read the rows again even if the query was already open.
    lista.Close();
    lista.Open();
}

// Takes a situation's text and colour from the database, so that the check box and the grid's rows
// of that situation are coloured alike. The query is run once for each letter and closed again,
// ready for the next parameter.
void TF_NotasEntrada::captionSituacao(TDBCheckBox* caixa, const char* situacao)
{
    SP_DESCRICAO_SITUACAO_TELAS.Close();
    SP_DESCRICAO_SITUACAO_TELAS.ParamByName(QStringLiteral("SITUACAO")).SetAsString(QString::fromLatin1(situacao));
    SP_DESCRICAO_SITUACAO_TELAS.Open();
    caixa->setText(SP_DESCRICAO_SITUACAO_TELAS.FieldByName(QStringLiteral("SITUACAO")).AsString());
    const QColor cor = StringToColor(SP_DESCRICAO_SITUACAO_TELAS.FieldByName(QStringLiteral("COR_LABEL")).AsString());
    QPalette paleta = caixa->palette();
    // WindowText is the role Qt paints a check box's text with, so just the caption takes the
    // colour.
    paleta.setColor(QPalette::WindowText, cor);
    caixa->setPalette(paleta);
    SP_DESCRICAO_SITUACAO_TELAS.Close();
    // Kept for cxDBTNotasCustomDrawCell. A box other than the first two is taken for the denied
    // one, so a fourth situation would need its own branch here.
    if (caixa == chkFechadas)
        m_corFechadas = cor;
    else if (caixa == chkCanceladas)
        m_corCanceladas = cor;
    else
        m_corDenegadas = cor;
}

void TF_NotasEntrada::FormShow()
{
    abreLista(Q_ConfigZelva);
    // Opened before the choice below: EscolheEmpresa returns at once while the list is closed, and
    // the filter would stay without a company.
    abreLista(Q_Empresa);
    EscolheEmpresa(PegaEmpresa());
    // The period starts as today alone, with the same date at both ends.
    edtDataInicial->SetValue(Date());
    edtDataFinal->SetValue(Date());
    v_AprovacaoTituloPagar = false;
    // With CHAVE at 0 the query lists by the filters; MostraNotaAprovacao puts a note's sequence
    // there instead. The reset drops a sequence left from such a call.
    Q_Nota_Entrada.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    // The filters and the key are set beforehand, so a list opened while the base form shows
    // already binds them.
    TF_EntryGrid2::FormShow();
    captionSituacao(chkCanceladas, "C");
    captionSituacao(chkDenegadas, "R");
    captionSituacao(chkFechadas, "F");
}

// Binds the filters anew from the controls on each opening. Both lists come through here, the
// grid's by way of qryGridBeforeOpen, and so cannot differ in company, period or situations.
void TF_NotasEntrada::Q_Nota_EntradaBeforeOpen(TQuery& DataSet)
{
    DataSet.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(EmpresaEscolhida());
    // An emptied date goes to the query as null and not as some default day.
    const auto data = [](const DateEdit* edit, TParam& param) {
        if (const auto dia = edit->Value())
            param.SetAsDateTime(*dia);
        else
            param.SetNull();
    };
    data(edtDataInicial, DataSet.ParamByName(QStringLiteral("DATA_INICIAL")));
    data(edtDataFinal, DataSet.ParamByName(QStringLiteral("DATA_FINAL")));
    // With the cancelled box unchecked, for example, CANCELADA goes as "N" and the other two keep
    // their own letter.
    const auto marca = [](const TDBCheckBox* caixa) {
        return caixa->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
    };
    DataSet.ParamByName(QStringLiteral("FECHADA")).SetAsString(marca(chkFechadas));
    DataSet.ParamByName(QStringLiteral("CANCELADA")).SetAsString(marca(chkCanceladas));
    DataSet.ParamByName(QStringLiteral("DENEGADA")).SetAsString(marca(chkDenegadas));
    // A key already set is left alone, because MostraNotaAprovacao sets it before it opens the
    // query. Only a parameter still null becomes 0.
    if (DataSet.ParamByName(QStringLiteral("CHAVE")).IsNull())
        DataSet.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
}

void TF_NotasEntrada::qryGridBeforeOpen(TQuery& DataSet)
{
    // The grid lists by the filters even when Q_Nota_Entrada is narrowed to one note. The 0 has to
    // be set before the shared handler runs, as that one keeps a key it finds.
    DataSet.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    Q_Nota_EntradaBeforeOpen(DataSet);
}

void TF_NotasEntrada::Q_Nota_EntradaAfterOpen(TQuery& DataSet)
{
    // A list of every company has no parameters of its own, so the mask then comes from the
    // company PegaEmpresa gives.
    const int empresa = EmpresaEscolhida() > 0 ? EmpresaEscolhida() : PegaEmpresa();
    Q_NotaEntradaParametro.Close();
    Q_NotaEntradaParametro.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(empresa);
    Q_NotaEntradaParametro.Open();
    // FormShow and MostraNotaAprovacao open this query beforehand; the test covers a list opened
    // by another path.
    if (!Q_ConfigZelva.Active())
        Q_ConfigZelva.Open();
    // Just this country code brings in the company's own mask for the note's number. Otherwise the
    // mask stays empty.
    const bool exterior = Q_ConfigZelva.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger() == 5860;
    const QString mascara =
        exterior ? Q_NotaEntradaParametro.FieldByName(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).AsString()
                 : QString();
    if (exterior)
        DataSet.SetDisplayFormat(QStringLiteral("NOTA_ENTRADA"), mascara);
    // Set on each opening, also when empty, so that the mask of the company listed before does not
    // stay on the field.
    F_NotasEntradaDetalhe->DBEdit4->SetEditMask(MascaraEdicao(mascara));
    for (const char* campo : kValoresNota)
        DataSet.SetDisplayFormat(QString::fromLatin1(campo), QStringLiteral("###,###,##0.00"));
    DataSet.SetDisplayFormat(QStringLiteral("SUBSTITUICAO_ICMS"), QStringLiteral(",0.00"));
    const QString chave = QString::fromLatin1(kMascaraChaveAcesso);
    // The mask and the rule on keeping its separators are both taken from the one constant, so
    // what the field shows and what it stores cannot drift apart.
    F_NotasEntradaDetalhe->DBEdit_ChaveAcessoNFe->SetEditMask(MascaraEdicao(chave), MascaraGuardaLiterais(chave));
}

// Copies the header into a plain structure, lets ValidaCabecalhoNotaEntrada check it, and writes
// back what the checks changed in the structure. It runs on each Post of the query, also on those
// the program makes itself, such as the history flag set while scrolling.
void TF_NotasEntrada::Q_Nota_EntradaBeforePost(TQuery& DataSet)
{
    CabecalhoNotaEntrada nota;
    const auto campo = [&DataSet](const char* nome) -> TField& {
        return DataSet.FieldByName(QString::fromLatin1(nome));
    };
    nota.sequencial = campo("SEQUENCIAL_NOTA_ENTRADA").AsFloat();
    nota.modeloDocumento = campo("CODIGO_MODELO_DOCUMENTO").AsString();
    nota.numero = campo("NOTA_ENTRADA").AsString();
    nota.especie = campo("ESPECIE").AsString();
    nota.serie = campo("SERIE").AsString();
    nota.empresa = campo("CODIGO_EMPRESA").AsInteger();
    nota.fornecedor = campo("CODIGO_FORNECEDOR").AsFloat();
    nota.cgcFornecedor = campo("CGC_FORNECEDOR").AsString();
    nota.cliente = numeroOuNada(campo("CODIGO_CLIENTE"));
    nota.cgcCliente = textoOuNada(campo("CGC_CLIENTE"));
    nota.emissao = dataOuNada(campo("DATA_EMISSAO"));
    nota.entrada = dataOuNada(campo("DATA_ENTRADA"));
    // Compares with the value the row was read with, so a date changed and then put back does not
    // count as altered.
    nota.emissaoAlterada = campo("DATA_EMISSAO").NewValue() != campo("DATA_EMISSAO").OldValue();
    nota.empenho = textoOuNada(campo("CODIGO_EMPENHO"));
    nota.objetoCusto = numeroOuNada(campo("CODIGO_OBJETO_CUSTO"));
    nota.categoria = numeroOuNada(campo("SEQUENCIAL_CATEGORIA_ENTRADA"));
    const QVariant anterior = campo("SEQUENCIAL_CATEGORIA_ENTRADA").OldValue();
    // A note read without a category leaves categoriaAnterior unset, yet filling in category 4
    // still counts as a change, since the line below compares the raw values.
    if (anterior.isValid() && !anterior.isNull())
        nota.categoriaAnterior = anterior.toDouble();
    nota.categoriaAlterada = campo("SEQUENCIAL_CATEGORIA_ENTRADA").NewValue() != anterior;
    nota.chaveAcesso = campo("CHAVE_ACESSO_NFE").AsString();
    nota.ufClienteFornecedor = campo("UF_CLIENTE_FORNECEDOR").AsString();

    // The facts are asked of the live editor, so the checks judge the note with the state of the
    // editor's own queries and fields.
    FatosDaNota fatos(*F_NotasEntradaDetalhe);
    const std::optional<RecusaNotaEntrada> recusa = ValidaCabecalhoNotaEntrada(nota, fatos);
    if (recusa) {
        TF_NotasEntradaDetalhe& editor = *F_NotasEntradaDetalhe;
        // The page is turned before the focus is set, because a field on a hidden page cannot take
        // it.
        if (recusa->abaDados)
            editor.PageControl1->setCurrentWidget(editor.TabSheet1);
        // Stays null for a refusal tied to no field, which then shows its message without moving
        // the focus.
        QWidget* foco = nullptr;
        switch (recusa->campo) {
        case CampoNotaEntrada::ModeloDocumento: foco = editor.DBEdtModeloDocumento; break;
        case CampoNotaEntrada::NumeroNota: foco = editor.DBEdit4; break;
        case CampoNotaEntrada::Serie: foco = editor.DBEdit44; break;
        case CampoNotaEntrada::ChaveAcesso: foco = editor.DBEdit_ChaveAcessoNFe; break;
        case CampoNotaEntrada::Nenhum: break;
        }
        // aviso changes just the kind of message; a warning refuses the note as an error does. The
        // refusal ends in an exception, the one Q_Nota_EntradaAfterScroll catches as EAbort, so
        // the Post is not made.
        Recusa(recusa->mensagem, recusa->aviso ? mtWarning : mtError, foco);
    }
    // Written only when the checks changed it, so that an untouched supplier is not marked as
    // modified in the row.
    if (nota.fornecedor != campo("CODIGO_FORNECEDOR").AsFloat())
        campo("CODIGO_FORNECEDOR").SetAsFloat(nota.fornecedor);
    // Applies just to a note with a customer CGC. If the checks found customer 35, the field
    // becomes 35 unless it already is; if they left no customer, it becomes 0 and not null.
    if (nota.cgcCliente && (!nota.cliente || campo("CODIGO_CLIENTE").AsFloat() != *nota.cliente))
        campo("CODIGO_CLIENTE").SetAsFloat(nota.cliente.value_or(0));
    // The cost object is only taken away here: when the checks drop it, a value still in the field
    // is cleared.
    if (!nota.objetoCusto && !campo("CODIGO_OBJETO_CUSTO").IsNull())
        campo("CODIGO_OBJETO_CUSTO").Clear();
}

void TF_NotasEntrada::Q_Nota_EntradaAfterPost(TQuery& DataSet)
{
    // The note's row reaches its table only when the cache is applied: the
    // recomputation waits for that, so that it reads the row as written.
    const double sequencial = DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    // Sequence 0 is no note to recompute. A note posted twice before a save is kept once, and so
    // recomputed once.
    if (sequencial != 0)
        m_notasPostadas.insert(sequencial);
}

// Recomputes each posted note in the database. It must run after the cached rows are applied and
// within the same transaction, as GravaNotaEntrada and the editor's OnCommit do; earlier, the
// statement would still find the old row.
void TF_NotasEntrada::AtualizaNotasGravadas()
{
    TQuery recalculo(QStringLiteral("Data_Base"));
    recalculo.SQL.SetText(QString::fromUtf8(kSqlAtualizaNotaEntrada));
    for (const double sequencial : m_notasPostadas) {
        recalculo.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetAsFloat(sequencial);
        recalculo.ExecSQL();
    }
    // Reached only when each recomputation succeeded. After an exception the notes are still in
    // the set, and GravaNotaEntrada's handler is what empties it on its path.
    m_notasPostadas.clear();
    // Tells B_AlteraClick, once the editor has closed, that something was saved and the lists must
    // be read again.
    m_notasGravadas = true;
}

// Saves the current note in one transaction: the cached row first, then its recomputation. The
// print dialog and the cancelling of a note use it; the header editor has its own save and joins
// through OnCommit.
void TF_NotasEntrada::GravaNotaEntrada()
{
    TQuery& nota = Q_Nota_Entrada;
    // Posted outside the try, so a header refused by the checks stays in edit with what the user
    // typed; the handler below would throw that away.
    if (nota.Editing())
        nota.Post();
    try {
        // Declared inside the try, so on an exception the transaction object is already destroyed
        // when the handler starts undoing the cache.
        TOwnTransaction transacao(nota.Database());
        nota.ApplyUpdates();
        AtualizaNotasGravadas();
        transacao.Commit();
    } catch (...) {
        // The cached change is dropped to match a database that did not take it, and the note
        // leaves the set so that a later save does not recompute it. The exception goes on, and
        // the caller does not carry on as if the note were saved.
        nota.CancelUpdates();
        m_notasPostadas.clear();
        throw;
    }
    // The cache is settled only once the transaction is committed. Done earlier, a failing commit
    // would leave no cached change for CancelUpdates to take back.
    nota.CommitUpdates();
}

// Finds out whether the note has a history and enables the history button by it. The answer is
// kept in the row's HISTORICO field, so a note already marked 1 costs no further query when the
// cursor returns to it.
void TF_NotasEntrada::Q_Nota_EntradaAfterScroll(TQuery& DataSet)
{
    if (DataSet.IsEmpty())
        return;
    TField& historico = DataSet.FieldByName(QStringLiteral("HISTORICO"));
    if (historico.AsInteger() == 0
        && ExisteHistoricoAlteracao(DataSet.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat())) {
        // This Post passes through the same BeforePost and AfterPost handlers as a user's edit,
        // header checks included, although just the flag changes.
        DataSet.Edit();
        historico.SetAsInteger(1);
        try {
            DataSet.Post();
        } catch (const EAbort&) {
            // A header the checks refuse keeps its flag off; the checks told
            // the user why.
            DataSet.Cancel();
        }
    }
    btnHistorico->setEnabled(historico.AsInteger() == 1);
}

bool TF_NotasEntrada::ExisteHistoricoAlteracao(double sequencial)
{
    return PegaValorConsulta(
               QStringLiteral("SELECT /*PRG#6773*/ COUNT(1) FROM ZELVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA\n"
                              " WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
               {{QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencial}})
               .toInt()
           != 0;
}

// Moving in the grid moves the edited query too, whose own scroll handler then updates the history
// button for the new note.
void TF_NotasEntrada::qryGridAfterScroll(TQuery&) { localizaNotaDaGrade(); }

void TF_NotasEntrada::localizaNotaDaGrade()
{
    // With either list closed there is nothing to match. This is also how the approval path works,
    // where just Q_Nota_Entrada is open and stays on its note.
    if (!qryGrid.Active() || qryGrid.IsEmpty() || !Q_Nota_Entrada.Active())
        return;
    const QVariant chave = qryGrid.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    // Searches only when the two stand on different notes, so calling this before each action does
    // not set off needless scroll handling.
    if (Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value() != chave)
        (void)Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {chave});
}

void TF_NotasEntrada::b_executaClick()
{
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
    // The edited query opens before the grid's. When the grid then lands on a row,
    // localizaNotaDaGrade finds Q_Nota_Entrada open and can place it; in the other order it would
    // return without doing so.
    Q_Nota_Entrada.Open();
    qryGrid.Close();
    qryGrid.Open();
}

// Reads the open lists again and returns to the note by its key, since a reopened query does not
// keep its place. The marks of the grid go with it: they are held in qryGrid and saved nowhere.
void TF_NotasEntrada::releNotas(double sequencial)
{
    for (TQuery* lista : {&Q_Nota_Entrada, &qryGrid})
        if (lista->Active()) {
            lista->Close();
            lista->Open();
        }
    // The grid's list is closed when the note came from the approval, hence the test.
    if (qryGrid.Active())
        (void)qryGrid.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {sequencial});
    (void)Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {sequencial});
}

void TF_NotasEntrada::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    // The editor works on Q_Nota_Entrada, so it is brought to the grid's row before its fields are
    // read.
    localizaNotaDaGrade();
    if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty())
        return;
    TF_NotasEntradaDetalhe& editor = *F_NotasEntradaDetalhe;
    Q_Categoria.Close();
    Q_Categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"))
        .SetValue(Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).Value());
    Q_Categoria.Open();
    // The company cannot be changed for a category whose ATUALIZA_ESTOQUE_ENTRADA is "N", nor when
    // the note is only consulted from an approval.
    const bool empresaFixa = Q_Categoria.FieldByName(QStringLiteral("ATUALIZA_ESTOQUE_ENTRADA")).AsString() == u"N"
                             || v_AprovacaoTituloPagar;
    editor.DBEdit5->setEnabled(!empresaFixa);
    editor.b_empresa->setEnabled(!empresaFixa);
    const double chave = Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    // Lowered before the editor opens, so that finding it raised afterwards means a save took
    // place during this editing and not an earlier one.
    m_notasGravadas = false;
    // From an approval the same editor opens for consultation; otherwise it opens for changes.
    if (v_AprovacaoTituloPagar)
        editor.ConsultaRegistro(Q_Nota_Entrada);
    else
        editor.AlteraRegistro(Q_Nota_Entrada);
    // Called by hand because closing the editor need not move the cursor, and the history button
    // must show the note's state after the editing.
    Q_Nota_EntradaAfterScroll(Q_Nota_Entrada);
    // After a save the lists are read again to show what the database recomputed. Without one,
    // returning to the note is enough, and that is skipped while an approval window exists.
    if (m_notasGravadas)
        releNotas(chave);
    else if (!F_AprovacaoTituloPagar)
        (void)Q_Nota_Entrada.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), {chave});
}

void TF_NotasEntrada::cxDBTNotasCellDblClick() { B_AlteraClick(); }

void TF_NotasEntrada::cxDBTNotasTitleClick(TGridViewColumn& Column) { OnCliqueTitulo(Column); }

// Gives the colour of one painted row. It reads the text by row number and not through the current
// record, so painting does not move the cursor or set off the scroll handlers.
QColor TF_NotasEntrada::cxDBTNotasCustomDrawCell(TQuery& dados, int linha) const
{
    const TField* situacao = dados.FindField(QStringLiteral("DESC_SITUACAO"));
    if (!situacao)
        return {};
    const QString texto = dados.RowText(linha, situacao->Index());
    // Closed and authorised notes share one colour. A situation not named here gets an invalid
    // QColor, that is, no colour of its own.
    if (texto == u"Fechada" || texto == u"Autorizada")
        return m_corFechadas;
    if (texto == u"Cancelada")
        return m_corCanceladas;
    if (texto == u"Denegada")
        return m_corDenegadas;
    return {};
}

void TF_NotasEntrada::BtneDocClick()
{
    localizaNotaDaGrade();
    const TField& id = Q_Nota_Entrada.FieldByName(QStringLiteral("ID_NOTA_FISCAL"));
    if (Q_Nota_Entrada.IsEmpty() || id.IsNull())
        Recusa(QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"),
               mtInformation);
    // The note's own company's manager, also when the list shows every
    // company.
    {
        // The block ends this method's hold on the manager before the query is reopened.
        const std::shared_ptr<edoc::IImplementsEdoc> gerenciador =
            edoc::CriarGerenciadorEdoc(Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat());
        gerenciador->fncSetIdentificador(QStringLiteral("Ex_F_Nota_Entrada_Novo"));
        (void)gerenciador->gerenciarNFe(id.AsInteger());
    }
    // Read again because the manager may have changed the document while it was open. Just this
    // query is reopened; the grid keeps its rows and marks.
    Q_Nota_Entrada.Close();
    Q_Nota_Entrada.Open();
}

void TF_NotasEntrada::btnCartaCorrecaoClick()
{
    localizaNotaDaGrade();
    if (Q_Nota_Entrada.IsEmpty())
        return;
    const QString mensageiro =
        edoc::BuscarMensageiroEmpresa(Q_Nota_Entrada.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    // Passed by reference and filled with the number of letters, which goes to the note's CCE
    // column.
    short qtde = 0;
    edoc::GerenciarCartaCorrecao(mensageiro != u"M",
                                 Q_Nota_Entrada.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), qtde);
    // By now the letter has been dealt with, so a failure to update the count is only reported as
    // a warning and does not stop the user.
    try {
        MainTable->Edit();
        MainTable->FieldByName(QStringLiteral("CCE")).SetAsInteger(qtde);
        MainTable->Post();
    } catch (const std::exception& e) {
        MessageBox(QStringLiteral("Problemas ao atualizar a quantidade de CCe´s!\r") + QString::fromUtf8(e.what()),
                   QStringLiteral("Atenção"), MB_ICONWARNING);
    }
}

void TF_NotasEntrada::btnEventosClick()
{
    localizaNotaDaGrade();
    if (Q_Nota_Entrada.IsEmpty())
        return;
    // A value above 0 marks a note issued by someone else; the events can be consulted just for
    // notes of the company's own issue.
    if (Q_Nota_Entrada.FieldByName(QStringLiteral("EMITENTE")).AsInteger() > 0)
        Recusa(QStringLiteral("Atenção! somente é possível visualizar eventos de NF-e com emissão própria."),
               mtWarning);
    TF_Consultar_Eventos_NFe eventos(this);
    eventos.ConsultaEventosNFe(Q_Nota_Entrada.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
}

void TF_NotasEntrada::btnHistoricoClick()
{
    localizaNotaDaGrade();
    if (Q_Nota_Entrada.IsEmpty())
        return;
    TF_HistoricoAlteracaoNFEntrada historico(this);
    // Set before the dialog is shown, because its FormShow opens the query with this sequence.
    historico.SetSequencialNota(Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
    (void)ShowModal(historico);
}

// Counts over the rows by number, which leaves the current record where it is. A closed list
// counts as no mark, and ProcessaNotasSelecionadas then refuses before it touches the grid's
// fields.
int TF_NotasEntrada::ContaNotasSelecionadas()
{
    if (!qryGrid.Active())
        return 0;
    int selecionadas = 0;
    const int coluna = qryGrid.FieldByName(QStringLiteral("SELECAO")).Index();
    for (int i = 0; i < qryGrid.RecordCount(); ++i)
        if (qryGrid.RowText(i, coluna) == u"1")
            ++selecionadas;
    return selecionadas;
}

// Exports or shows the marked notes, all or none. It puts their NF-e ids under key 25, which the
// export reads, and gives up if one has no XML: with three notes marked and one lacking it,
// nothing is exported.
void TF_NotasEntrada::ProcessaNotasSelecionadas(bool visualizar)
{
    const int n = ContaNotasSelecionadas();
    if (n == 0)
        Recusa(QStringLiteral("Selecione ao menos uma nota para continuar."), mtWarning);
    // Emptied first, so that ids left by an earlier run do not join this selection.
    LimpaClausulaIn(25);
    bool semXml = false;
    int empresaDasNotas = 0;
    const int selecao = qryGrid.FieldByName(QStringLiteral("SELECAO")).Index();
    const int idNfe = qryGrid.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Index();
    const int empresa = qryGrid.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Index();
    for (int i = 0; i < qryGrid.RecordCount(); ++i) {
        if (qryGrid.RowText(i, selecao) != u"1")
            continue;
        const QVariant id = qryGrid.RowValue(i, idNfe);
        // A note without an NF-e id counts as having no XML, and no lookup is made with a null
        // key.
        const QString xml = id.isNull()
                                ? QString()
                                : PegaValorCampo(QStringLiteral("ZELVA_NFE.NOTA_FISCAL"), QStringLiteral("ARQUIVO_NFE"),
                                                 QStringLiteral("ID_NOTA_FISCAL"), QString(), id)
                                      .toString();
        if (xml.isEmpty()) {
            semXml = true;
            continue;
        }
        InsereClausulaIn(25, id.toInt());
        // Keeps the first company found among the marked notes. With notes of companies 2 and 5
        // marked, in that order, it stays 2.
        if (empresaDasNotas == 0)
            empresaDasNotas = qryGrid.RowValue(i, empresa).toInt();
    }
    if (semXml) {
        MessageDlg(QStringLiteral("Existe(m) Nota(s) selecionada(s) sem arquivo XML, por favor verifique."), mtWarning,
                   {mbOK});
        // Takes out the ids already inserted for the notes that did have XML. Abort then ends the
        // action by an exception, without a second message.
        LimpaClausulaIn(25);
        Abort();
    }
    // The notes' own company when the list shows every one: no company 0
    // has settings or a component.
    const int codigoEmpresa = EmpresaEscolhida() > 0 ? EmpresaEscolhida() : empresaDasNotas;
    Q_ParametrosNFe.Close();
    Q_ParametrosNFe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(codigoEmpresa);
    Q_ParametrosNFe.Open();
    const QString rtm = Q_ParametrosNFe.FieldByName(QStringLiteral("ARQUIVO_RTM")).AsString();
    if (visualizar) {
        // n counts the marked notes, and it equals the number of ids inserted, since a single note
        // left out would have ended the method above.
        edoc::ImprimirDanfeCompactarXml(false, 1, codigoEmpresa, n, edoc::PegaDiretorioTemporarioEdoc(), rtm);
        return;
    }
    TF_ExportarDocumentos exportar(this);
    exportar.pCarregarParametros(n, codigoEmpresa, rtm);
}

void TF_NotasEntrada::btnExportarClick() { ProcessaNotasSelecionadas(false); }

void TF_NotasEntrada::btnVisualizarClick() { ProcessaNotasSelecionadas(true); }

// Sets the mark of each row to 0 or 1, or inverts it when valor is negative. The marks are posted
// to the grid's query and remain in its cache, as nothing applies them to the database.
void TF_NotasEntrada::marcaNotas(int valor)
{
    if (!qryGrid.Active() || qryGrid.IsEmpty())
        return;
    // The loop leaves the cursor past the last row, so the position is kept and put back while the
    // controls are still disabled; the user does not see the grid run through the list.
    const int linha = qryGrid.RecNo();
    qryGrid.DisableControls();
    for (qryGrid.First(); !qryGrid.Eof(); qryGrid.Next()) {
        TField& selecao = qryGrid.FieldByName(QStringLiteral("SELECAO"));
        // When inverting, a mark of "1" becomes 0, and anything else, an empty field included,
        // becomes 1.
        const int nova = valor >= 0 ? valor : (selecao.AsString() == u"1" ? 0 : 1);
        qryGrid.Edit();
        selecao.SetAsInteger(nova);
        qryGrid.Post();
    }
    qryGrid.SetRecNo(linha);
    qryGrid.EnableControls();
}

void TF_NotasEntrada::btnSelecionarTodosClick() { marcaNotas(1); }

void TF_NotasEntrada::btnDesmarcarTodosClick() { marcaNotas(0); }

void TF_NotasEntrada::btnInverterSelecaoClick()
{
    if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty())
        return;
    marcaNotas(-1);
}

// Asks for the user's right, then for confirmation, and saves the new situation like any other
// change. A user with no employee row is refused as well, since the query then gives 0.
void TF_NotasEntrada::b_cancela_notaClick()
{
    if (!Q_Nota_Entrada.Active() || Q_Nota_Entrada.IsEmpty())
        return;
    // Cancelling a note undoes what it booked: it needs the user's right to
    // cancel orders and notes, besides the question.
    if (PegaValorConsulta(QStringLiteral("SELECT /*PRG#6773*/ NVL(MAX(CANCELAR_PEDIDO), 0) FROM ZELVA_RH.FUNCIONARIO\n"
                                         " WHERE TRIM(USERNAME) = TRIM(USER)"))
            .toInt()
        != 1)
        Recusa(QStringLiteral("Usuário sem permissão para cancelar notas de entrada! Verificar com o Administrador do "
                              "Sistema as permissões no cadastro de Funcionário."),
               mtWarning);
    if (MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Entrada? "), mtInformation, mbYesNo) != mrYes)
        return;
    // Taken before the save, because releNotas closes the list and needs the key to find the note
    // again.
    const double chave = Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat();
    Q_Nota_Entrada.Edit();
    Q_Nota_Entrada.FieldByName(QStringLiteral("SITUACAO")).SetAsString(QStringLiteral("C"));
    Q_Nota_Entrada.FieldByName(QStringLiteral("DESCRICAO_SITUACAO")).SetAsString(QStringLiteral("CANCELADA"));
    // Goes through the usual save, so the header checks also apply to a cancelling, and the note
    // is recomputed in the same transaction.
    GravaNotaEntrada();
    releNotas(chave);
}

void TF_NotasEntrada::b_imprime_notaClick()
{
    // However the dialog ends, a header it left in edit goes back to what
    // was read.
    struct CancelaEdicao {
        TQuery& nota;
        ~CancelaEdicao()
        {
            // After OK the note has been posted and saved, so there is no edit left and nothing is
            // undone. After Cancel the edit opened by the dialog's FormShow is still there, and it
            // is dropped with its cached change.
            if (nota.Editing()) {
                nota.Cancel();
                nota.CancelUpdates();
            }
        }
    } cancela{Q_Nota_Entrada};
    // Declared after cancela and therefore destroyed before it: the dialog's bound controls are
    // gone by the time the edit is cancelled.
    TF_Nota_Entrada_Impressao impressao(*this, this);
    if (ShowModal(impressao) != mrOk)
        return;
    try {
        const QString nome = PegaConfiguracao(QStringLiteral("IMPRIME_NOTA_ENTRADA")).toString().trimmed();
        // Only a note printout of this library may be named: a value of
        // the table picks which, never just any routine.
        const auto rotina =
            nome.isEmpty() ? std::nullopt : ExportRegistry::instance().find(ExportKind::NotePrintout, nome);
        // An empty or unregistered name is raised just to reach the handler below, which shows its
        // own message in place of this text. Other exceptions from the printout pass through to
        // the caller.
        if (!rotina || !rotina->notePrintout)
            throw ErroCarregandoDll(QStringLiteral("erro tratado"));
        // The routine takes the window and the printer as integers. The cast to QDialog first is
        // needed, because the address of a base can differ from that of this object, and whoever
        // turns the number back must name the same type.
        rotina->notePrintout(reinterpret_cast<std::intptr_t>(static_cast<QDialog*>(this)),
                             reinterpret_cast<std::intptr_t>(&RDprint),
                             Q_Nota_Entrada.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
    } catch (const ErroCarregandoDll&) {
        MessageDlg(QStringLiteral("Não foi possível executar a impressão da nota!"), mtError, {mbOK});
    }
}

void TF_NotasEntrada::BtnImprime1Click()
{
    TF_RelNotasEntradaUnica relatorio(*this, this);
    (void)ShowModal(relatorio);
}

// Opens one note for consultation, without showing the list. FormShow does not run on this path,
// so the configuration and the companies are opened here, and only then can the company be chosen.
void TF_NotasEntrada::MostraNotaAprovacao(int empresa, TDateTime dataLivro, double sequencial)
{
    // Set before B_AlteraClick, which reads it to open the editor for consultation and to lock the
    // company.
    v_AprovacaoTituloPagar = true;
    abreLista(Q_ConfigZelva);
    abreLista(Q_Empresa);
    EscolheEmpresa(empresa);
    Q_Nota_Entrada.Close();
    edtDataInicial->SetValue(dataLivro);
    edtDataFinal->SetValue(dataLivro);
    // The key narrows the query to this note, and Q_Nota_EntradaBeforeOpen leaves it in place. The
    // book date fills both ends of the period, as the date filters are bound as well.
    Q_Nota_Entrada.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(sequencial);
    Q_Nota_Entrada.Open();
    // An open note, one with divergences or warnings, or one of a category
    // reserved to others is not in the list: the editor would open on no
    // note at all.
    if (Q_Nota_Entrada.IsEmpty()) {
        MessageDlg(QStringLiteral("Atenção! A nota de entrada não está disponível para consulta: ela está aberta, com "
                                  "divergências ou advertências, ou a sua categoria é reservada a outros usuários."),
                   mtInformation, {mbOK});
        return;
    }
    TF_NotasEntradaDetalhe& editor = *F_NotasEntradaDetalhe;
    // The editor belongs to this browser, which NotasEntradaCompras creates for a single call, so
    // the disabled controls and the hidden save need not be restored afterwards.
    HabilitaComponentes(editor.Panel1, false);
    HabilitaComponentes(editor.PageControl1, false);
    editor.Grava1->setVisible(false);
    editor.DBEdit_ChaveAcessoNFe->SetReadOnly(true);
    editor.DBEdit28->SetReadOnly(true);
    if (!Q_Nota_Entrada.Editing())
        Q_Nota_Entrada.Edit();
    // Opens the editor by the same path as a change from the list. The grid's query is closed
    // here, so the cursor stays on the note just found.
    B_AlteraClick();
}

}  // namespace zelva

// The demo's notes of December 2026 of every company, listed.
ZELVA_SCREEN(TF_NotasEntrada,
             {.caption = "Notas Entrada",
              .openedBy = "a nota do título da aprovação de títulos a pagar (TF_AprovacaoTituloPagar)",
              .menu = {"Compras", "&Notas de entrada...", 10}},
             [] {
                 auto notas = std::make_unique<zelva::TF_NotasEntrada>();
                 notas->FormShow();
                 // FormShow has already run by hand. Without its signal, showing the screen later
                 // does not run it again and put back today's period over the dates set below.
                 notas->OnShow = nullptr;
                 // Code 0 selects the row of every company. It comes after FormShow, which opens
                 // the company list and chooses the user's own.
                 notas->EscolheEmpresa(0);
                 notas->edtDataInicial->SetValue(zelva::EncodeDate(2026, 12, 1));
                 notas->edtDataFinal->SetValue(zelva::EncodeDate(2026, 12, 31));
                 notas->b_executaClick();
                 return notas;
             })
