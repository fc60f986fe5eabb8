/*
 * Builds and drives the editor of one receivable title, working on the current row of the list's
 * Q_Titulo_Receber rather than on a dataset of its own. The constructor creates the queries, the
 * header and the twelve tabs; FormShow then reads the title's related data by key and decides
 * which fields may be changed. Saving goes through Grava, which sends the observations inside the
 * title's transaction by way of OnCommit. The list must have its query open before the show and
 * must live as long as the editor. The registration at the end opens the editor alone, with the
 * ownership between list and editor reversed.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

#include <cmath>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/EmpresasPermitidas.h"
#include "frame/ScreenControls.h"
#include "frame/SqlRoutines.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/AbasTituloRegras.h"
#include "receivables/TituloReceberAbasSql.h"
#include "receivables/U_DevolucaoMercadoriaAssistente.h"
#include "receivables/U_GerarParcelasContasReceber.h"
#include "receivables/U_Titulo_Receber_Novo.h"

namespace zelva {

// The destructor clears this pointer only when it holds the form being destroyed, so the end of
// one editor does not wipe out the pointer to another.
TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

namespace {

// The caption doubles as state: B_EnviarAprovacaoClick compares the button's text with this
// constant to tell sending from taking back. The caption TextoBotaoAprovacao gives for a title
// that can be sent must therefore be this same text, or a click would be read as a return to
// editing.
const QString kEnviar = QStringLiteral("Enviar Aprovação");

// The parent owns the button through Qt's object tree, so callers keep a plain pointer and delete
// nothing. The same holds for the controls made by the other helpers below.
QToolButton* botaoTexto(QWidget* parent, const char* name, const QString& caption)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(caption);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Creates a control already bound to one field of a data source. Any class fits that can be built
// from a parent widget and has SetDataSource and SetDataField. Name and field are read as Latin-1,
// which is enough for the plain ASCII names used here.
template <class Controle>
Controle* ligado(QWidget* parent, const char* name, TDataSource* source, const char* field)
{
    auto* c = new Controle(parent);
    c->setObjectName(QString::fromLatin1(name));
    c->SetDataSource(source);
    c->SetDataField(QString::fromLatin1(field));
    return c;
}

QFrame* painel(QWidget* parent, const char* name)
{
    auto* p = new QFrame(parent);
    p->setObjectName(QString::fromLatin1(name));
    return p;
}

// With a null name the label keeps an empty object name; the captions nobody looks up by name are
// created that way.
QLabel* rotulo(QWidget* parent, const QString& texto, const char* name = nullptr)
{
    auto* l = new QLabel(texto, parent);
    if (name)
        l->setObjectName(QString::fromLatin1(name));
    return l;
}



}  // namespace

// The order of the steps matters. The queries get their SQL before controls are built over their
// data sources, the toolbar buttons exist before montaCabecalho touches one of them, the tab
// control exists before the tabs that take it as parent, and the snapshot of the controls'
// designed state comes last, when they have all been created.
TF_Titulo_Receber_Novo_Detalhe::TF_Titulo_Receber_Novo_Detalhe(TF_Titulo_Receber_Novo& lista, QWidget* parent)
    : TF_DetailGrid2(parent),
      Lista(lista),
      Q_Parametros(QStringLiteral("Data_Base")),
      Q_Parametro(QStringLiteral("Data_Base")),
      Q_Documento(QStringLiteral("Data_Base")),
      DS_Documento(&Q_Documento),
      Q_ConfigZelva(QStringLiteral("Data_Base")),
      Q_Resumo(QStringLiteral("Data_Base")),
      DS_Resumo(&Q_Resumo),
      Q_Cotacao(QStringLiteral("Data_Base")),
      Q_Baixa(QStringLiteral("Data_Base")),
      DSQ_Baixa(&Q_Baixa),
      Q_Bordero(QStringLiteral("Data_Base")),
      DS_Bordero(&Q_Bordero),
      Q_Instrucao(QStringLiteral("Data_Base")),
      DSQ_Instrucao_Titulo(&Q_Instrucao),
      Q_Observacao(QStringLiteral("Data_Base")),
      DS_Observacao(&Q_Observacao),
      Q_ContaContabil(QStringLiteral("Data_Base")),
      Q_Indices(QStringLiteral("Data_Base")),
      DS_Indices(&Q_Indices),
      DS_TituloReceberBoleto(&qryTituloReceberBoleto),
      Ds_Comentario(&Q_Comentario),
      DS_OrigemSerasa(&Q_OrigemSerasa),
      DS_BoletoSerasa(&Q_BoletoSerasa),
      DS_Origem(&Q_Origem),
      DS_Destino(&Q_Destino),
      DS_Comissao(&Q_Comissao),
      DS_HistCancelamentoBaixa(&Q_HistCancelamentoBaixa),
      m_tituloMostrado(&lista.Q_Titulo_Receber)
{
    m_tituloMostrado.SetEnabled(false);
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes do Título a Receber"));
    setDesignSize(QSize(1040, 700));
    defineConsultas();
    defineConsultasBoleto();
    defineConsultasComentario();
    defineConsultasInstrucao();
    defineConsultasSerasa();
    defineConsultasConversao();
    b_parcela = criaBotao(ToolBar1, "b_parcela", QStringLiteral("G&erar Parcelas"), QStringLiteral("Gera as parcelas do Título"),
                          QSize(96, 26), B_Sair);
    // Must exist before montaCabecalho, which hides it at once; AjustaBotaoAprovacao shows it
    // again for the titles that need approval.
    B_EnviarAprovacao = criaBotao(ToolBar1, "B_EnviarAprovacao", kEnviar, QStringLiteral("Enviar para Aprovação"),
                                  QSize(110, 26), B_Sair);
    montaCabecalho();
    // Created ahead of the monta functions because each tab page built here takes it as its
    // parent.
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    TabSheet1 = montaDocumento();
    TabSheet5 = montaInstrucoes();
    TabBoleto = montaBoletos();
    TabSheet4 = montaNegociacao();
    TabSheet2 = montaHistorico();
    TabConversao = montaConversao();
    TabSerasa = montaSerasa();
    TabSheet7 = montaLucrosPerdas();
    TabSheet3 = montaObservacoes();
    TabSheet6 = montaComentarios();
    TabSheet8 = montaComissao();
    TabSheet9 = montaCancelamentos();
    // The order of the pairs is the order of the tabs on the screen, which does not follow the
    // member names: TabSheet5 is the second tab and TabSheet1 the first. The captions carry
    // accents and so are read as UTF-8.
    const std::pair<QWidget*, const char*> abas[] = {
        {TabSheet1, "Documento"},       {TabSheet5, "Instruções"},          {TabBoleto, "Boleto"},
        {TabSheet4, "Negociação"},      {TabSheet2, "Histórico Recebimento"}, {TabConversao, "Conversão"},
        {TabSerasa, "Serasa/PEFIN"},    {TabSheet7, "Lucros e Perdas"},     {TabSheet3, "Observações"},
        {TabSheet6, "Comentários"},     {TabSheet8, "Comissão"},            {TabSheet9, "Hist. Cancelamento Baixa"},
    };
    for (const auto& [aba, titulo] : abas)
        PageControl1->addTab(aba, QString::fromUtf8(titulo));
    layout()->addWidget(PageControl1);
    // Connected after the tabs are added. QTabWidget emits currentChanged when its first page goes
    // in, and PageControl1Change touches widgets and queries that belong to the whole form.
    ConnectHandler(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });
    ConnectHandler(B_EnviarAprovacao, &QToolButton::clicked, this, [this] { B_EnviarAprovacaoClick(); });
    ConnectHandler(b_parcela, &QToolButton::clicked, this, [this] { b_parcelaClick(); });
    conectaRegras();

    // Creation: the companion forms, the origins, the boleto state.
    F_GerarParcelasContasReceber = new TF_GerarParcelasContasReceber(*this, this);
    // Member and global point to the same form, which is a child of this editor. The destructor
    // compares the two before clearing the global.
    zelva::F_GerarParcelasContasReceber = F_GerarParcelasContasReceber;
    // What it consults is the flag of the goods-return wizard that opened
    // the title list, when one did; else one of its own, never set.
    F_DevolucaoMercadoriaAssistente = zelva::F_DevolucaoMercadoriaAssistente
                                          ? zelva::F_DevolucaoMercadoriaAssistente
                                          : new TF_DevolucaoMercadoriaAssistente(this);
    // The two lists run in parallel: the caption at a position stores the letter at the same
    // position of valores. Positions 0 to 4 are D, P, F, T and A. With utiliza_academico at 1, M
    // takes position 5 and O moves to 6; otherwise O is at 5. FormShow enables the buttons by
    // these positions, so a new origin in the middle would shift what it opens.
    QStringList origens{QStringLiteral("Diversos"), QStringLiteral("Previsões"), QStringLiteral("Faturamento"),
                        QStringLiteral("Contrato"), QStringLiteral("Adiantamento")};
    QStringList valores{QStringLiteral("D"), QStringLiteral("P"), QStringLiteral("F"), QStringLiteral("T"), QStringLiteral("A")};
    if (PegaConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1) {
        origens.append(QStringLiteral("Mensalidades"));
        valores.append(QStringLiteral("M"));
    }
    origens.append(QStringLiteral("Conversão"));
    valores.append(QStringLiteral("O"));
    AdrockDBRadioGroup1->SetItems(origens);
    AdrockDBRadioGroup1->SetValues(valores);
    // The clicked signal reports a choice made by the user and stays quiet when the data moves the
    // selection, so showing another title does not run AdrockDBRadioGroup1Change through here. The
    // buttons are looked up after SetItems, and a position without a button is skipped.
    for (int i = 0; i < origens.size(); ++i)
        if (QAbstractButton* b = AdrockDBRadioGroup1->Button(i))
            ConnectHandler(b, &QAbstractButton::clicked, this, [this] { AdrockDBRadioGroup1Change(); });
    // While this flag is false FormShow runs the base class's show and places the focus; true
    // makes it skip both, for boletos printed without the user working in the editor.
    ImpressaoBoletoPelaTelaTituloReceber = false;
    vErroHomologacao = false;
    FormCreate();
    // The observations are written in the title's own transaction.
    OnCommit = [this](int operacao) {
        // Operation 0 is the one that writes the observations; other codes leave the cached rows
        // waiting. The cache itself is released later, by Grava, because the transaction is still
        // open at this point.
        if (operacao == 0)
            gravaObservacoes();
    };
    // Has to stay the last step. The snapshot covers just the controls that exist by now, and
    // restauraEstadoProjeto resets just what is in it, so a control created later would carry the
    // locks of one title over to the next.
    guardaEstadoProjeto();
}

// Both globals are compared before being cleared, because another editor may have put its own
// forms there in the meantime.
TF_Titulo_Receber_Novo_Detalhe::~TF_Titulo_Receber_Novo_Detalhe()
{
    if (zelva::F_GerarParcelasContasReceber == F_GerarParcelasContasReceber)
        zelva::F_GerarParcelasContasReceber = nullptr;
    if (F_Titulo_Receber_Novo_Detalhe == this)
        F_Titulo_Receber_Novo_Detalhe = nullptr;
}

// Gives the queries their texts, formats and update statements without opening any of them;
// FormShow and the handlers do that once the title's key is known. Of the queries handled here,
// Q_Instrucao and Q_Observacao have cached updates, and their Upd_ objects say how each cached row
// is written.
void TF_Titulo_Receber_Novo_Detalhe::defineConsultas()
{
    for (TQuery* q : {&Q_Parametros, &Q_Parametro, &Q_Documento, &Q_ConfigZelva, &Q_Resumo, &Q_Cotacao, &Q_Baixa, &Q_Bordero,
                      &Q_Instrucao, &Q_Observacao, &Q_ContaContabil, &Q_Indices})
        q->Owner = this;
    Q_Parametros.SQL.SetText(SqlParametrosTitulo());
    Q_Parametro.SQL.SetText(
        QStringLiteral("/*PRG #4050*/ SELECT * FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Documento.SQL.SetText(SqlDocumentoTitulo());
    Q_ConfigZelva.SQL.SetText(SqlConfigZelvaTitulo());
    Q_Resumo.SQL.SetText(SqlResumoTitulo());
    for (const char* c : {"VALOR_LIQUIDO_N", "VALOR_LIQUIDO_DOLAR", "VALOR_LIQUIDO_E1", "VALOR_LIQUIDO_E2"})
        Q_Resumo.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral(",0.00"));
    Q_Cotacao.SQL.SetText(SqlCotacaoTitulo());
    Q_Baixa.SQL.SetText(SqlBaixasTitulo());
    for (const char* c : {"VALOR", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO", "VALOR_RECEBIDO"})
        Q_Baixa.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
    Q_Bordero.SQL.SetText(SqlBorderoTitulo());
    for (const char* c : {"TAXA", "CUSTO_REGISTRO", "VALOR_TAXA_BANCO", "VALOR_BRUTO", "VALOR_JUROS", "VALOR_TARIFA", "RECOMPRA",
                          "OUTRAS_TAXAS", "VALOR_LIQUIDO"})
        Q_Bordero.SetDisplayFormat(QString::fromLatin1(c), QStringLiteral("##,###,##0.00"));
    Q_Instrucao.SQL.SetText(SqlInstrucoesTitulo());
    // With cached updates a posted row stays in memory until ApplyUpdates sends it through the
    // statements of Upd_Instrucao.
    Q_Instrucao.CachedUpdates = true;
    Q_Instrucao.UpdateObject = &Upd_Instrucao;
    // The parameters are named after the fields of Q_Instrucao, not after the table's columns:
    // CODIGO_INSTRUCAO is filled from CODIGO_INSTRUCAO_COBRANCA, DATA_INSTRUCAO from DATA and
    // USUARIO_CRIACAO from USERNAME. An alias renamed in SqlInstrucoesTitulo has to be renamed
    // here as well.
    Upd_Instrucao.InsertSQL.SetText(QStringLiteral(
        "/*PRG #4050*/ INSERT INTO ZELVA_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO,\n"
        "  SEQUENCIAL_TITULO_RECEBER, DATA_INSTRUCAO, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO, USUARIO_CRIACAO)\n"
        "VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO,\n"
        "  :COMPLEMENTO, :OBSERVACAO, :DATA_CRIACAO, :USERNAME)"));
    // An existing instruction can change its observation and nothing else; edits to its other
    // fields would not reach the table. The OLD_ prefix stands for the value the field had before
    // the edit, so the row is found by the key it was read with.
    Upd_Instrucao.ModifySQL.SetText(QStringLiteral(
        "/*PRG #4050*/ UPDATE ZELVA_FIN.INSTRUCAO_TITULO SET OBSERVACAO = :OBSERVACAO\n"
        " WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER"));
    Upd_Instrucao.DeleteSQL.SetText(QStringLiteral(
        "/*PRG #4050*/ DELETE FROM ZELVA_FIN.INSTRUCAO_TITULO WHERE SEQUENCIAL_INSTRUCAO_RECEBER = :OLD_SEQUENCIAL_INSTRUCAO_RECEBER"));
    Q_Observacao.SQL.SetText(SqlObservacoesTitulo());
    Q_Observacao.CachedUpdates = true;
    Q_Observacao.UpdateObject = &Upd_Observacao;
    Q_Observacao.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("##,###,##0.00"));
    // The table has four general columns, and this statement gives them their meaning: OBSERVACAO1
    // is the day, 2 the note number, 3 the series and 4 the value.
    Upd_Observacao.InsertSQL.SetText(QStringLiteral(
        "/*PRG #4050*/ INSERT INTO ZELVA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO,\n"
        "  SEQUENCIAL_TITULO_RECEBER, OBSERVACAO1, OBSERVACAO2, OBSERVACAO3, OBSERVACAO4)\n"
        "VALUES (:ID_TITULO_RECEBER_OBSERVACAO, :SEQUENCIAL_TITULO_RECEBER, :DIA, :N_NOTA, :SERIE, :VALOR)"));
    // Uses the same assignment of columns as the insert above. The two have to change together, or
    // a row would come back with its values in other fields after an edit.
    Upd_Observacao.ModifySQL.SetText(QStringLiteral(
        "/*PRG #4050*/ UPDATE ZELVA_FIN.TITULO_RECEBER_OBSERVACAO SET OBSERVACAO1 = :DIA, OBSERVACAO2 = :N_NOTA,\n"
        "  OBSERVACAO3 = :SERIE, OBSERVACAO4 = :VALOR WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO"));
    Upd_Observacao.DeleteSQL.SetText(QStringLiteral(
        "/*PRG #4050*/ DELETE FROM ZELVA_FIN.TITULO_RECEBER_OBSERVACAO\n"
        " WHERE ID_TITULO_RECEBER_OBSERVACAO = :OLD_ID_TITULO_RECEBER_OBSERVACAO"));
    // Runs for each row appended and gives it its key and its link to the title. The number is
    // taken from the sequence at once, so a row given up later leaves a gap in the numbering. The
    // link copies the title's CHAVE at that moment, which is why b_add_pagarClick saves a new
    // title before appending.
    Q_Observacao.AfterInsert = [this](TQuery& q) {
        q.FieldByName(QStringLiteral("ID_TITULO_RECEBER_OBSERVACAO"))
            .SetAsFloat(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_RECEBER_OBSERVACAO")));
        q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
    };
    Q_ContaContabil.SQL.SetText(SqlContaContabilTitulo());
    // The list of indices takes no parameter and is the same for every title, so FormShow opens it
    // once and leaves it open.
    Q_Indices.SQL.SetText(QStringLiteral("/*PRG #4050*/ SELECT CODIGO_INDICE, DESCRICAO FROM ZELVA_FIN.INDICE ORDER BY DESCRICAO"));
}

// First creates the controls, bound to the title, and then places them in one grid. By default
// Qt's Tab key follows the order in which widgets are created, so moving these lines can change
// the path through the fields as well as the code.
void TF_Titulo_Receber_Novo_Detalhe::montaCabecalho()
{
    TDataSource* t = &m_tituloMostrado;
    DBEdit11 = ligado<TDBEdit>(this, "DBEdit11", t, "CODIGO_EMPRESA_LOCAL");
    b_Local = new LookupButton(this, "b_Local");
    DBEdit30 = ligado<TDBEdit>(this, "DBEdit30", t, "CODIGO_EMPRESA");
    b_empresa = new LookupButton(this, "b_empresa");
    DBEdit12 = ligado<TDBEdit>(this, "DBEdit12", t, "CODIGO_ESPECIE");
    B_Especie = new LookupButton(this, "B_Especie");
    DBEdit1 = ligado<TDBEdit>(this, "DBEdit1", t, "NUMERO_TITULO");
    DBEdit2 = ligado<TDBEdit>(this, "DBEdit2", t, "CODIGO_CLIENTE");
    b_cliente = new LookupButton(this, "b_cliente");
    // Not bound to a field: FormShow fills it with the customer's CGC, looked up in the customer
    // table, and B_NovoClick empties it.
    Label32 = rotulo(this, QString(), "Label32");
    edtCedente = ligado<TDBEdit>(this, "edtCedente", t, "CODIGO_CEDENTE");
    btnCedente = new LookupButton(this, "btnCedente");
    DBEdit14 = ligado<TDBEdit>(this, "DBEdit14", t, "CODIGO_CLIENTE_EMITENTE");
    b_emitente = new LookupButton(this, "b_emitente");
    DBEdit16 = ligado<TDBEdit>(this, "DBEdit16", t, "CODIGO_REPRESENTANTE");
    b_representante = new LookupButton(this, "b_representante");
    Label4 = rotulo(this, QStringLiteral("Empenho"), "Label4");
    DBEdit3 = ligado<TDBEdit>(this, "DBEdit3", t, "CODIGO_EMPENHO");
    b_empenho = new LookupButton(this, "b_empenho");
    Label48 = rotulo(this, QStringLiteral("Objeto Custo"), "Label48");
    DBEdit15 = ligado<TDBEdit>(this, "DBEdit15", t, "CODIGO_OBJETO_CUSTO");
    b_objeto_custo = new LookupButton(this, "b_objeto_custo");
    DBText25 = ligado<TDBText>(this, "DBText25", t, "DESCRICAO_OBJETO_CUSTO");
    DBEdit8 = ligado<TDBEdit>(this, "DBEdit8", t, "ID_ESPECIE_COBRANCA");
    b_Especie_Cobranca = new LookupButton(this, "b_Especie_Cobranca");
    DBEdit27 = ligado<TDBEdit>(this, "DBEdit27", t, "CODIGO_BANCO");
    b_banco = new LookupButton(this, "b_banco");
    lbContaCorrente = rotulo(this, QStringLiteral("Conta Corrente"), "lbContaCorrente");
    DBEdit17 = ligado<TDBEdit>(this, "DBEdit17", t, "NUMERO_CONTA");
    b_conta_corrente = new LookupButton(this, "b_conta_corrente");
    DBText27 = ligado<TDBText>(this, "DBText27", t, "NOME_CONTA_CORRENTE");
    DBText1 = ligado<TDBText>(this, "DBText1", t, "CHAVE");
    Label40 = rotulo(this, QStringLiteral("Documento Origem"), "Label40");
    DBText26 = ligado<TDBText>(this, "DBText26", &DS_Documento, "NUMERO_DOCUMENTO");
    // These start hidden but are placed in the grid all the same, so showing them later needs no
    // change to the layout. Qt gives hidden widgets no room, and a widget hidden explicitly stays
    // hidden when its parent is shown.
    for (QWidget* w : {static_cast<QWidget*>(Label48), static_cast<QWidget*>(DBEdit15), static_cast<QWidget*>(b_objeto_custo),
                       static_cast<QWidget*>(DBText25), static_cast<QWidget*>(Label40), static_cast<QWidget*>(DBText26)})
        w->hide();

    auto* grade = new QGridLayout;
    grade->setContentsMargins(8, 6, 8, 4);
    grade->setHorizontalSpacing(4);
    grade->setVerticalSpacing(3);
    // Places one field over four neighbouring columns starting at col: caption, edit, search
    // button and name. With col 0 it fills columns 0 to 3, the left half; with col 4, columns 4 to
    // 7, the right half. A null button or name leaves its cell empty. The title number gets 110
    // pixels and the other edits 70.
    const auto linha = [&](int row, int col, QWidget* label, TDBEdit* edit, QToolButton* b, QWidget* nome) {
        grade->addWidget(label, row, col);
        edit->setFixedWidth(edit == DBEdit1 ? 110 : 70);
        grade->addWidget(edit, row, col + 1);
        if (b)
            grade->addWidget(b, row, col + 2);
        if (nome)
            grade->addWidget(nome, row, col + 3);
    };
    const auto nome = [&](const char* name, const char* field) { return ligado<TDBText>(this, name, t, field); };
    auto* chave = new QHBoxLayout;
    chave->setSpacing(8);
    chave->addWidget(rotulo(this, QStringLiteral("Chave")));
    chave->addWidget(DBText1);
    chave->addSpacing(20);
    chave->addWidget(Label40);
    chave->addWidget(DBText26);
    chave->addStretch();
    grade->addLayout(chave, 0, 0, 1, 4);
    linha(1, 0, rotulo(this, QStringLiteral("Local")), DBEdit11, b_Local, nome("DBText11", "RAZAO_SOCIAL_EMPRESA_ORIGEM"));
    linha(2, 0, rotulo(this, QStringLiteral("Empresa")), DBEdit30, b_empresa, nome("DBText30", "RAZAO_SOCIAL_EMPRESA"));
    linha(3, 0, rotulo(this, QStringLiteral("Espécie")), DBEdit12, B_Especie, nome("DBText12", "DESCRICAO_ESPECIE_TITULO"));
    linha(4, 0, rotulo(this, QStringLiteral("Número")), DBEdit1, nullptr, nullptr);
    // The customer's row shows the name together with the CNPJ, so column 3 receives a layout of
    // its own and linha is called with a null name for that row.
    auto* cliente = new QHBoxLayout;
    cliente->setSpacing(8);
    cliente->addWidget(nome("DBText2", "RAZAO_SOCIAL_CLIENTE"), 1);
    cliente->addWidget(rotulo(this, QStringLiteral("CNPJ")));
    cliente->addWidget(Label32);
    linha(5, 0, rotulo(this, QStringLiteral("Cliente")), DBEdit2, b_cliente, nullptr);
    grade->addLayout(cliente, 5, 3);
    linha(6, 0, rotulo(this, QStringLiteral("Cedente")), edtCedente, btnCedente, nome("DBTextCedente", "RAZAO_SOCIAL_CEDENTE"));
    linha(7, 0, rotulo(this, QStringLiteral("Emitente")), DBEdit14, b_emitente, nome("DBText14", "EMITENTE"));
    linha(0, 4, rotulo(this, QStringLiteral("Agente")), DBEdit16, b_representante, nome("DBText16", "RAZAO_SOCIAL_REPRESENTANTE"));
    linha(1, 4, Label4, DBEdit3, b_empenho, nome("DBText3", "DESCRICAO_EMPENHO"));
    linha(2, 4, Label48, DBEdit15, b_objeto_custo, DBText25);
    linha(3, 4, rotulo(this, QStringLiteral("Espécie Cobrança")), DBEdit8, b_Especie_Cobranca,
          nome("DBText8", "DESCRICAO_ESPECIE_COBRANCA"));
    linha(4, 4, rotulo(this, QStringLiteral("Banco")), DBEdit27, b_banco, nome("DBText19", "NOME_BANCO"));
    linha(5, 4, lbContaCorrente, DBEdit17, b_conta_corrente, DBText27);

    // The group stores the letter of the origin, but its items are not set here: the constructor
    // supplies them later, since they depend on the configuration.
    AdrockDBRadioGroup1 = ligado<TDBRadioGroup>(this, "AdrockDBRadioGroup1", t, "ORIGEM");
    AdrockDBRadioGroup1->setTitle(QStringLiteral("Origem"));
    cxRadioGroup1 = new QGroupBox(QStringLiteral("Usuários"), this);
    cxRadioGroup1->setObjectName(QStringLiteral("cxRadioGroup1"));
    Label36 = rotulo(cxRadioGroup1, QStringLiteral("Aprovação"), "Label36");
    auto* usuarios = new QGridLayout(cxRadioGroup1);
    usuarios->addWidget(rotulo(cxRadioGroup1, QStringLiteral("Criação")), 0, 0);
    usuarios->addWidget(ligado<TDBText>(cxRadioGroup1, "DBTextUsuarioCriacao", t, "USUARIO_CRIACAO"), 0, 1);
    usuarios->addWidget(ligado<TDBText>(cxRadioGroup1, "DBTextDataCriacao", t, "DATA_CRIACAO"), 0, 2);
    usuarios->addWidget(Label36, 1, 0);
    usuarios->addWidget(ligado<TDBText>(cxRadioGroup1, "DBTextUsuarioAprova", t, "USUARIO_APROVA"), 1, 1);
    usuarios->addWidget(ligado<TDBText>(cxRadioGroup1, "DBTextDataAprova", t, "DATA_APROVA"), 1, 2);
    // The correspondent bank and account are for reading. FormShow shows the panel when the title
    // has SEQ_CONTA_CORRESPONDENTE, and MostraContaCorrespondente lets the save rules show or hide
    // it as well.
    Panel8 = painel(this, "Panel8");
    DBEdit18 = ligado<TDBEdit>(Panel8, "DBEdit18", t, "BANCO_CORRESPONDENTE");
    DBEdit19 = ligado<TDBEdit>(Panel8, "DBEdit19", t, "NUMERO_CONTA_CORRES");
    DBEdit18->SetReadOnly(true);
    DBEdit19->SetReadOnly(true);
    auto* correspondente = new QGridLayout(Panel8);
    correspondente->setContentsMargins(0, 0, 0, 0);
    correspondente->addWidget(rotulo(Panel8, QStringLiteral("Banco Correspondente")), 0, 0);
    correspondente->addWidget(DBEdit18, 0, 1);
    correspondente->addWidget(ligado<TDBText>(Panel8, "DBText20", t, "NOME_BANCO_CORRESPONDENTE"), 0, 2);
    correspondente->addWidget(rotulo(Panel8, QStringLiteral("Conta Correspondente")), 1, 0);
    correspondente->addWidget(DBEdit19, 1, 1);
    correspondente->addWidget(ligado<TDBText>(Panel8, "DBText21", t, "NOME_CONTA_CORRES"), 1, 2);
    // Takes rows 6 and 7 of the right half, below the six rows that linha fills there.
    grade->addWidget(Panel8, 6, 4, 2, 4);
    auto* lado = new QVBoxLayout;
    lado->addWidget(AdrockDBRadioGroup1);
    lado->addWidget(cxRadioGroup1);
    lado->addStretch();
    grade->addLayout(lado, 0, 8, 8, 1);
    // Columns 3 and 7 hold the names, so they take all the width gained when the window grows,
    // while the edits keep theirs.
    grade->setColumnStretch(3, 1);
    grade->setColumnStretch(7, 1);

    pnlSituacaoAprovacao = painel(this, "pnlSituacaoAprovacao");
    // Without this a plain frame lets its parent's background show through, and the colour
    // MostraSituacaoAprovacao puts in the palette would not be painted.
    pnlSituacaoAprovacao->setAutoFillBackground(true);
    DBText_DESCRICAO_SITUACAO = ligado<TDBText>(pnlSituacaoAprovacao, "DBText_DESCRICAO_SITUACAO", t, "DESCRICAO_SITUACAO_APROVACAO");
    DBText_DESCRICAO_SITUACAO->setAlignment(Qt::AlignCenter);
    QFont destaque = DBText_DESCRICAO_SITUACAO->font();
    destaque.setBold(true);
    destaque.setPointSize(destaque.pointSize() + 2);
    DBText_DESCRICAO_SITUACAO->setFont(destaque);
    auto* faixa = new QHBoxLayout(pnlSituacaoAprovacao);
    faixa->setContentsMargins(4, 2, 4, 2);
    faixa->addWidget(DBText_DESCRICAO_SITUACAO);
    pnlSituacaoAprovacao->hide();
    mostraBotao(B_EnviarAprovacao, false);

    // The cast is unchecked and relies on the base form having a vertical box as its layout. The
    // band goes in before the header, and the constructor adds the tabs afterwards, which gives
    // the order from top to bottom.
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addWidget(pnlSituacaoAprovacao);
    corpo->addLayout(grade);
}

// Creates the fields of the title's document on the left and a column of small panels on the
// right. It returns the page without adding it to the tab control; the constructor does that for
// all the tabs together.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaDocumento()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet1"));
    TDataSource* t = &m_tituloMostrado;
    Label5 = rotulo(tab, QStringLiteral("Emissão"), "Label5");
    AdrockDBDateTimeEdit1 = ligado<DateEdit>(tab, "AdrockDBDateTimeEdit1", t, "DATA_EMISSAO");
    AdrockDBDateTimeEdit2 = ligado<DateEdit>(tab, "AdrockDBDateTimeEdit2", t, "DATA_VENCIMENTO_ORIGINAL");
    AdrockDBDateTimeEdit3 = ligado<DateEdit>(tab, "AdrockDBDateTimeEdit3", t, "DATA_VENCIMENTO");
    DBEdit4 = ligado<TDBEdit>(tab, "DBEdit4", t, "VALOR");
    DBEdit5 = ligado<TDBEdit>(tab, "DBEdit5", t, "MULTA");
    DBEdit6 = ligado<TDBEdit>(tab, "DBEdit6", t, "MORA_DIARIA");
    DBEdit7 = ligado<TDBEdit>(tab, "DBEdit7", t, "DESCONTO");
    DBDateEdit4 = ligado<DateEdit>(tab, "DBDateEdit4", t, "DATA_DESCONTO");
    DBEdit13 = ligado<TDBEdit>(tab, "DBEdit13", t, "CODIGO_INDICE");
    b_indice = new LookupButton(tab, "b_indice");
    DBTextMoeda1 = ligado<TDBText>(tab, "DBTextMoeda1", t, "CIFRA_MOEDA_NACIONAL");
    DBTextMoeda2 = ligado<TDBText>(tab, "DBTextMoeda2", t, "CIFRA_MOEDA_NACIONAL");
    DBEdit10 = ligado<TDBEdit>(tab, "DBEdit10", t, "NUMERO_TITULO_BANCO");
    // Disabled by design, and recorded like this by guardaEstadoProjeto, so restauraEstadoProjeto
    // brings it back to disabled rather than opening it.
    DBEdit10->setEnabled(false);
    DBEdit24 = ligado<TDBEdit>(tab, "DBEdit24", t, "NOSSO_NUMERO_BCOCORRESPONDENTE");
    DBEdit24->SetReadOnly(true);
    DBMemo1 = ligado<TDBMemo>(tab, "DBMemo1", t, "OBSERVACAO");
    DBMemo1->setMaximumHeight(60);
    DBMemo1->setMinimumWidth(220);
    DBEdit7->setFixedWidth(70);
    DBEdit13->setFixedWidth(50);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit4), static_cast<QWidget*>(DBEdit5), static_cast<QWidget*>(DBEdit6),
                       static_cast<QWidget*>(DBEdit10), static_cast<QWidget*>(DBEdit24)})
        w->setFixedWidth(120);

    auto* campos = new QGridLayout;
    // Places a caption in col and, in col + 1, the control with an optional companion beside it.
    // The stretch at the end keeps both at the left of the cell instead of spreading them over its
    // width.
    const auto par = [&](int row, int col, const QString& texto, QWidget* w, QWidget* extra = nullptr) {
        campos->addWidget(rotulo(tab, texto), row, col);
        auto* l = new QHBoxLayout;
        l->addWidget(w);
        if (extra)
            l->addWidget(extra);
        l->addStretch();
        campos->addLayout(l, row, col + 1);
    };
    // Label5 is added directly, because par creates its own caption and this one must be kept as a
    // member: FormShow changes it to "Movimento" when the company's CODIGO_ESPECIE_COBRANCA is 0.
    campos->addWidget(Label5, 0, 0);
    campos->addWidget(AdrockDBDateTimeEdit1, 0, 1);
    par(1, 0, QStringLiteral("Vencimento Original"), AdrockDBDateTimeEdit2);
    par(2, 0, QStringLiteral("Vencimento"), AdrockDBDateTimeEdit3);
    par(3, 0, QStringLiteral("Valor"), DBEdit4, DBTextMoeda1);
    par(4, 0, QStringLiteral("Multa"), DBEdit5);
    par(5, 0, QStringLiteral("Mora Diária"), DBEdit6);
    auto* desconto = new QHBoxLayout;
    desconto->addWidget(DBEdit7);
    desconto->addWidget(rotulo(tab, QStringLiteral("%  até")));
    desconto->addWidget(DBDateEdit4);
    desconto->addStretch();
    campos->addWidget(rotulo(tab, QStringLiteral("Desconto")), 6, 0);
    campos->addLayout(desconto, 6, 1);
    auto* moeda = new QHBoxLayout;
    moeda->addWidget(DBEdit13);
    moeda->addWidget(b_indice);
    moeda->addWidget(ligado<TDBText>(tab, "DBText13", t, "DESCRICAO_INDICE"), 1);
    campos->addWidget(rotulo(tab, QStringLiteral("Moeda")), 0, 2);
    campos->addLayout(moeda, 0, 3);
    par(1, 2, QStringLiteral("Abatimento"), ligado<TDBText>(tab, "DBTextAbatimento", t, "ABATIMENTO"));
    par(2, 2, QStringLiteral("Valor Atualizado"), ligado<TDBText>(tab, "DBTextAtualizado", t, "VALOR_ATUALIZADO"), DBTextMoeda2);
    par(3, 2, QStringLiteral("Nº Título Banco"), DBEdit10);
    par(4, 2, QStringLiteral("Nº Título Banco Correspondente"), DBEdit24);
    campos->addWidget(rotulo(tab, QStringLiteral("Observação")), 5, 2);
    campos->addWidget(DBMemo1, 5, 3, 2, 1);

    // The column of panels on the right.
    const auto caixa = [&](const char* name, const QString& titulo, std::initializer_list<QWidget*> controles) {
        QFrame* p = painel(tab, name);
        auto* l = new QHBoxLayout(p);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(rotulo(p, titulo));
        // The controls were created on the tab. Taking the panel as parent makes them appear and
        // disappear with it, so the callers show or hide the panel alone.
        for (QWidget* c : controles) {
            c->setParent(p);
            l->addWidget(c);
        }
        l->addStretch();
        return p;
    };
    DBEdit21 = ligado<TDBEdit>(tab, "DBEdit21", t, "NOTA_SAIDA");
    DBEdit22 = ligado<TDBEdit>(tab, "DBEdit22", t, "ESPECIE_NOTA");
    DBEdit23 = ligado<TDBEdit>(tab, "DBEdit23", t, "SERIE_NOTA");
    for (TDBEdit* e : {DBEdit21, DBEdit22, DBEdit23}) {
        e->SetReadOnly(true);
        e->setMaximumWidth(80);
    }
    pnNotaSaida = caixa("pnNotaSaida", QStringLiteral("Nota Saída"), {DBEdit21, DBEdit22, DBEdit23});
    pnNotaEntrada = caixa("pnNotaEntrada", QStringLiteral("Nota Entrada"),
                          {ligado<TDBText>(tab, "DBTextNotaEntrada", t, "NOTA_ENTRADA"),
                           ligado<TDBText>(tab, "DBTextEspecieEntrada", t, "ESPECIE"),
                           ligado<TDBText>(tab, "DBTextSerieEntrada", t, "SERIE")});
    // Shown by the activation for a title with a return note.
    pnNotaEntrada->hide();
    pnDataBaixaPerda = caixa("pnDataBaixaPerda", QStringLiteral("Data Baixa Perda"),
                             {ligado<TDBText>(tab, "DBTextBaixaPerda", t, "DATA_BAIXA_PERDA")});
    DBEdit20 = ligado<TDBEdit>(tab, "DBEdit20", t, "VALOR_FECHAMENTO_CAMBIO");
    DBEdit20->setMaximumWidth(90);
    pnlFechamentoCambio = caixa("pnlFechamentoCambio", QStringLiteral("Fechamento Câmbio"),
                                {ligado<TDBText>(tab, "DBTextFechamento", t, "DATA_FECHAMENTO_CAMBIO"), DBEdit20});
    Label45 = rotulo(tab, QStringLiteral("Cotação Dia"), "Label45");
    DBText28 = ligado<TDBText>(tab, "DBText28", t, "COTACAO_DIA");
    // Built without caixa because its caption is a member, Label45. FormShow shows this panel when
    // the title's index is not the national currency.
    pnCotacaoDia = painel(tab, "pnCotacaoDia");
    auto* cotacao = new QHBoxLayout(pnCotacaoDia);
    cotacao->setContentsMargins(0, 0, 0, 0);
    Label45->setParent(pnCotacaoDia);
    DBText28->setParent(pnCotacaoDia);
    cotacao->addWidget(Label45);
    cotacao->addWidget(DBText28);
    cotacao->addStretch();
    pnCotacaoDiaEmissao = caixa("pnCotacaoDiaEmissao", QStringLiteral("Cotação Dia Emissão"),
                                {ligado<TDBText>(tab, "DBTextCotacaoEmissao", t, "COTACAO_EMISSAO")});
    DBEdit9 = ligado<TDBEdit>(tab, "DBEdit9", t, "DESPESAS");
    DBEdit9->setMaximumWidth(90);
    pnDespesas = caixa("pnDespesas", QStringLiteral("Despesas"), {DBEdit9});
    auto* paineis = new QVBoxLayout;
    // The order of the list is the order of the panels from top to bottom. A hidden panel takes no
    // room, so the ones below it move up.
    for (QFrame* p : {pnNotaSaida, pnNotaEntrada, pnDataBaixaPerda, pnlFechamentoCambio, pnCotacaoDia, pnCotacaoDiaEmissao, pnDespesas})
        paineis->addWidget(p);
    paineis->addStretch();

    auto* corpo = new QHBoxLayout(tab);
    corpo->addLayout(campos, 3);
    corpo->addLayout(paineis, 2);
    return tab;
}

// Shows the title's instructions in a grid that is read-only; adding, changing and deleting go
// through the three buttons, or through the menu and shortcuts that press them.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaInstrucoes()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet5"));
    DBGrid2 = new TDBGrid(tab);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->SetDataSource(&DSQ_Instrucao_Titulo);
    DBGrid2->SetReadOnly(true);
    DBGrid2->setToolTip(QStringLiteral("Duplo clique para mostrar a observação"));
    const std::pair<const char*, const char*> colunas[] = {
        {"SEQUENCIAL_INSTRUCAO_RECEBER", "Chave"}, {"DATA", "Data"}, {"USERNAME", "Usuário"},
        {"CODIGO_INSTRUCAO_COBRANCA", "Instrução"}, {"DESCRICAO", "Descrição"}, {"COMPLEMENTO", "Complemento"},
        {"OBSERVACAO_MOSTRAR", "Observação"}, {"NUMERO_REMESSA", "Remessa"}, {"SEQUENCIAL_RETORNO", "Retorno"},
        {"DATA_REMESSA", "Data Remessa"}, {"DATA_RETORNO", "Data Retorno"}, {"USUARIO_VISTO", "Usuário Visto"},
        {"DATA_VISTO", "Data Visto"}, {"USUARIO_APROVACAO", "Usuário Aprovação"}, {"DATA_APROVACAO", "Data Aprovação"},
        {"DATA_CRIACAO", "Data Criação"},
    };
    for (const auto& [campo, titulo] : colunas) {
        const QString nome = QString::fromLatin1(campo);
        // The width comes from the field's name: DESCRICAO gets 190, names beginning with DATA get
        // 115, such as DATA_REMESSA, and the rest get 90, such as COMPLEMENTO.
        const int largura = nome == QLatin1String("DESCRICAO") ? 190 : nome.startsWith(QLatin1String("DATA")) ? 115 : 90;
        DBGrid2->AddColumn(nome, QString::fromUtf8(titulo), largura);
    }
    b_add_instrucao = botaoTexto(tab, "b_add_instrucao", QStringLiteral("Adiciona"));
    b_mod_Instrucao = botaoTexto(tab, "b_mod_Instrucao", QStringLiteral("Modifica"));
    b_del_instrucao = botaoTexto(tab, "b_del_instrucao", QStringLiteral("Exclui"));
    ConnectHandler(b_add_instrucao, &QToolButton::clicked, this, [this] { b_add_instrucaoClick(); });
    ConnectHandler(b_mod_Instrucao, &QToolButton::clicked, this, [this] { b_mod_InstrucaoClick(); });
    ConnectHandler(b_del_instrucao, &QToolButton::clicked, this, [this] { b_del_instrucaoClick(); });
    DBGrid2->OnDblClick = [this] { RunGuarded([this] { DBGrid2DblCick(); }); };
    DBGrid2->OnTitleClick = [this](TColumn& coluna) { OrdenaGrid(*DBGrid2, coluna); };
    PopupMenu3 = new QMenu(tab);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Adiciona2 = PopupMenu3->addAction(QStringLiteral("Adiciona"));
    Adiciona2->setObjectName(QStringLiteral("Adiciona2"));
    Adiciona2->setShortcut(QKeySequence(Qt::Key_Insert));
    Exclui2 = PopupMenu3->addAction(QStringLiteral("Exclui"));
    Exclui2->setObjectName(QStringLiteral("Exclui2"));
    Exclui2->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    definePopupMenu(DBGrid2, PopupMenu3);
    // Adding the actions to the grid with this context limits Insert and Ctrl+Delete to moments
    // when the focus is in the grid. With Qt's default context they would answer anywhere in the
    // window, even while the user types in another field.
    for (QAction* item : {Adiciona2, Exclui2}) {
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        DBGrid2->addAction(item);
    }
    // Goes through the button, so the menu and the shortcut obey whatever enables or disables it,
    // and there is one path to the handler.
    ConnectHandler(Adiciona2, &QAction::triggered, this, [this] {
        if (b_add_instrucao->isEnabled())
            b_add_instrucao->click();
    });
    ConnectHandler(Exclui2, &QAction::triggered, this, [this] {
        if (b_del_instrucao->isEnabled())
            b_del_instrucao->click();
    });
    auto* botoes = new QVBoxLayout;
    for (QToolButton* b : {b_add_instrucao, b_mod_Instrucao, b_del_instrucao})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* corpo = new QHBoxLayout(tab);
    corpo->addWidget(DBGrid2, 1);
    corpo->addLayout(botoes);
    return tab;
}

QWidget* TF_Titulo_Receber_Novo_Detalhe::montaNegociacao()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet4"));
    using Linhas = std::initializer_list<std::pair<const char*, const char*>>;
    // Writes caption and value pairs down a grid from the row primeira on. Each value takes its
    // field's name as its object name. The callers start at row 1, since row 0 already holds the
    // bordereau number or the radio button.
    const auto bloco = [&](QWidget* dono, QGridLayout* grade, int primeira, Linhas linhas) {
        int r = primeira;
        for (const auto& [titulo, campo] : linhas) {
            grade->addWidget(rotulo(dono, QString::fromUtf8(titulo)), r, 0);
            auto* valor = ligado<TDBText>(dono, campo, &DS_Bordero, campo);
            valor->setMinimumWidth(160);
            grade->addWidget(valor, r, 1);
            ++r;
        }
        grade->setColumnStretch(1, 1);
    };
    // The radio buttons say how the bordereau negotiated the title; the
    // user does not choose it here.
    const auto opcao = [](QWidget* dono, const char* nome, const QString& texto) {
        // The button is shown as enabled but answers neither mouse nor keyboard. With
        // auto-exclusion off each one is checked by itself, so both can be clear, which is the
        // state for a title without a known negotiation.
        auto* rb = new QRadioButton(texto, dono);
        rb->setObjectName(QString::fromLatin1(nome));
        rb->setAutoExclusive(false);
        rb->setFocusPolicy(Qt::NoFocus);
        rb->setAttribute(Qt::WA_TransparentForMouseEvents);
        return rb;
    };
    auto* cabecalho = new QGridLayout;
    auto* numero = ligado<TDBText>(tab, "SEQUENCIAL_BORDERO", &DS_Bordero, "SEQUENCIAL_BORDERO");
    QFont destaque = numero->font();
    destaque.setBold(true);
    numero->setFont(destaque);
    cabecalho->addWidget(rotulo(tab, QStringLiteral("Borderô")), 0, 0);
    cabecalho->addWidget(numero, 0, 1);
    bloco(tab, cabecalho, 1, Linhas{{"Data ", "DATA"}, {"Carteira ", "CARTEIRA"}, {"Quantidade Títulos ", "QTD_TITULOS"}});

    auto* factoring = painel(tab, "pnlFactoring");
    factoring->setFrameShape(QFrame::StyledPanel);
    auto* gradeFactoring = new QGridLayout(factoring);
    cxRB_Factoring = opcao(factoring, "cxRB_Factoring", QStringLiteral("Factoring"));
    gradeFactoring->addWidget(cxRB_Factoring, 0, 0, 1, 2);
    bloco(factoring, gradeFactoring, 1,
          Linhas{{"Factoring ", "FACTORING"}, {"Taxa ", "TAXA"}, {"Custo Registro ", "CUSTO_REGISTRO"}});
    // The lines of this panel fill rows 1 to 3. The stretch on the empty row 4 takes the spare
    // height, so they stay at the top beside the bank panel, which has ten lines.
    gradeFactoring->setRowStretch(4, 1);

    auto* banco = painel(tab, "pnlBanco");
    banco->setFrameShape(QFrame::StyledPanel);
    auto* gradeBanco = new QGridLayout(banco);
    cxRB_Banco = opcao(banco, "cxRB_Banco", QStringLiteral("Banco"));
    gradeBanco->addWidget(cxRB_Banco, 0, 0, 1, 2);
    bloco(banco, gradeBanco, 1,
          Linhas{{"Banco ", "NOME_BANCO"}, {"Conta Corrente ", "CONTA_CORRENTE"}, {"Produto Financeiro ", "PRODUTO_FINANCEIRO"},
                 {"Valor Bruto ", "VALOR_BRUTO"}, {"Taxa ", "VALOR_TAXA_BANCO"}, {"Juros ", "VALOR_JUROS"},
                 {"Tarifa ", "VALOR_TARIFA"}, {"Recompra ", "RECOMPRA"}, {"Outras Taxas ", "OUTRAS_TAXAS"},
                 {"Valor Líquido ", "VALOR_LIQUIDO"}});

    // Not bound to the data: PageControl1Change sets it from RETORNADO_CARTEIRA_COBRANC each time
    // this tab is opened.
    dbckbTitRetornaCartCobranca = new QCheckBox(QStringLiteral("Título retornado para a Carteira de Cobrança"), tab);
    dbckbTitRetornaCartCobranca->setObjectName(QStringLiteral("dbckbTitRetornaCartCobranca"));
    dbckbTitRetornaCartCobranca->setEnabled(false);
    auto* blocos = new QHBoxLayout;
    blocos->addWidget(factoring, 1);
    blocos->addWidget(banco, 1);
    auto* corpo = new QVBoxLayout(tab);
    corpo->addLayout(cabecalho);
    corpo->addLayout(blocos);
    corpo->addWidget(dbckbTitRetornaCartCobranca);
    corpo->addStretch();
    // Assigned once the radio buttons exist, because the handler changes them. From then on each
    // opening of Q_Bordero, as in FormShow, brings them up to date.
    Q_Bordero.AfterOpen = [this](TQuery& q) { Q_BorderoAfterOpen(q); };
    return tab;
}

void TF_Titulo_Receber_Novo_Detalhe::Q_BorderoAfterOpen(TQuery& q)
{
    // Both are cleared before the empty check. The same form shows one title after another, and a
    // title without a bordereau must not keep the mark of the one before.
    cxRB_Banco->setChecked(false);
    cxRB_Factoring->setChecked(false);
    if (q.IsEmpty())
        return;
    const auto valor = [&q](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).Value(); };
    // NegociacaoDoBordero decides from the three codes of the bordereau's row. Its answer Nenhuma
    // leaves both buttons clear.
    switch (NegociacaoDoBordero(valor("CODIGO_EMPRESA_COLIGADA"), valor("CODIGO_BANCO"), valor("CODIGO_FACTORING"))) {
    case NegociacaoBordero::Banco:
        cxRB_Banco->setChecked(true);
        break;
    case NegociacaoBordero::Factoring:
        cxRB_Factoring->setChecked(true);
        break;
    case NegociacaoBordero::Nenhuma:
        break;
    }
}

// Shows the receipts in the grid and, below it, a table of totals whose lines and columns
// AjustaPaineisMoeda shows or hides by their position.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaHistorico()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet2"));
    DBGrid1 = criaGrade(tab, "DBGrid1", &DSQ_Baixa,
                        {
        {"DATA", "Recebimento"}, {"DATA_LIQUIDACAO", "Crédito Conta"}, {"TIPO_BAIXA", "Tipo Baixa"},
        {"DESCRICAO_BAIXA", "Descrição"}, {"ESPECIE", "Espécie"}, {"DOCUMENTO", "Documento"}, {"BANCO", "Banco"},
        {"AGENCIA", "Agência"}, {"CONTA", "Conta"}, {"SITUACAO", "Situação"}, {"ID_TRANSACAO_LIQUIDACAO", "Código Transação"},
        {"CIFRA", "Moeda"}, {"VALOR", "Valor"}, {"ACRESCIMOS", "Acréscimos"}, {"DESCONTOS", "Descontos"},
        {"VALOR_LIQUIDO", "Valor Líquido"}, {"VALOR_COTACAO", "Cotação"}, {"USUARIO", "Usuário"},
        {"DATA_CRIACAO", "Data Criação"}, {"COMPROVANTE_RETENCAO", "Comprov. Retenção"}, {"DATA_PAGAMENTO", "Data Pagto"},
        {"FATURA", "Fatura"}, {"OBSERVACAO", "Observação"}, {"DESCRICAO_ORIGEM_LANCAMENTO", "Origem"},
    },
                        80);

    DBGrid1->OnTitleClick = [this](TColumn& coluna) { OrdenaGrid(*DBGrid1, coluna); };

    // The bottom panel: national value, rate and foreign value by line.
    Panel4 = painel(tab, "Panel4");
    auto* valores = new QGridLayout(Panel4);
    valores->setContentsMargins(4, 2, 4, 2);
    lbMoedaNacional = rotulo(Panel4, QStringLiteral("Moeda Nacional"), "lbMoedaNacional");
    lbMoedaEstrangeira = rotulo(Panel4, QString(), "lbMoedaEstrangeira");
    valores->addWidget(lbMoedaNacional, 0, 1);
    valores->addWidget(rotulo(Panel4, QStringLiteral("Cotação"), "pCotacao"), 0, 2);
    valores->addWidget(lbMoedaEstrangeira, 0, 3);
    TDataSource* t = &m_tituloMostrado;
    LbNacional = rotulo(Panel4, QStringLiteral("Liquidado"), "LbNacional");
    LbEstrangeira1 = rotulo(Panel4, QStringLiteral("Liquidado"), "LbEstrangeira1");
    LbEstrangeira2 = rotulo(Panel4, QStringLiteral("Liquidado"), "LbEstrangeira2");
    Label19 = rotulo(Panel4, QStringLiteral("Em Aberto"), "Label19");
    // One line of the totals: its caption, the source its values come from and the fields for the
    // national value, the rate and the foreign value. A null cotacao means the line has no rate.
    struct Linha {
        QLabel* titulo;
        TDataSource* fonte;
        const char* nacional;
        const char* cotacao;
        const char* estrangeira;
    };
    // The lines go to rows 1 to 6, since row 0 holds the column captions. This puts LbEstrangeira1
    // in row 4 and LbEstrangeira2 in row 5, the numbers AjustaPaineisMoeda tests, so a line
    // inserted above them requires a change there too.
    const Linha linhas[] = {
        {rotulo(Panel4, QStringLiteral("Original")), t, "VALOR_CONVERTIDO", "VALOR_CAMBIO", "VALOR_TOTAL_CONVERTIDO"},
        {rotulo(Panel4, QStringLiteral("Atualizado")), t, "VALOR_ATUALIZADO", "COTACAO_HOJE", "VALOR_ATUALIZADO_DOLAR"},
        {LbNacional, &DS_Resumo, "VALOR_LIQUIDO_N", nullptr, "VALOR_LIQUIDO_DOLAR"},
        {LbEstrangeira1, &DS_Resumo, "VALOR_LIQUIDO_E1", nullptr, "VALOR_LIQUIDO_DOLAR"},
        {LbEstrangeira2, &DS_Resumo, "VALOR_LIQUIDO_E2", nullptr, "VALOR_LIQUIDO_DOLAR"},
        {Label19, t, "VALOR_ABERTO", "COTACAO_HOJE", "VALOR_ABERTO_DOLAR"},
    };
    int r = 1;
    for (const Linha& l : linhas) {
        valores->addWidget(l.titulo, r, 0);
        valores->addWidget(ligado<TDBText>(Panel4, l.nacional, l.fonte, l.nacional), r, 1);
        // The row number is added to the object name because COTACAO_HOJE appears on two lines: it
        // gives COTACAO_HOJE2 and COTACAO_HOJE6. The joined text is temporary, but ligado copies
        // it into a QString before it goes away.
        if (l.cotacao)
            valores->addWidget(ligado<TDBText>(Panel4, (QByteArray(l.cotacao) + QByteArray::number(r)).constData(), l.fonte,
                                               l.cotacao),
                               r, 2);
        // VALOR_LIQUIDO_DOLAR feeds the three settled lines, so their controls become
        // VALOR_LIQUIDO_DOLAR3, 4 and 5.
        valores->addWidget(ligado<TDBText>(Panel4, (QByteArray(l.estrangeira) + QByteArray::number(r)).constData(), l.fonte,
                                           l.estrangeira),
                           r, 3);
        ++r;
    }
    auto* corpo = new QVBoxLayout(tab);
    corpo->addWidget(DBGrid1, 1);
    corpo->addWidget(Panel4);
    return tab;
}

// The page is built for every title, but FormShow shows its tab just where controla_lucro_perda is
// 1.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaLucrosPerdas()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet7"));
    TDataSource* t = &m_tituloMostrado;
    // The gain-or-loss index is chosen among every index of the registry.
    DBLookupComboBox3 = ligado<TDBLookupComboBox>(tab, "DBLookupComboBox3", t, "CODIGO_INDICE_LUCRO_PERDA");
    // The combo takes its choices from Q_Indices: it shows DESCRICAO and stores the matching
    // CODIGO_INDICE in the title's CODIGO_INDICE_LUCRO_PERDA.
    DBLookupComboBox3->SetListSource(&DS_Indices);
    DBLookupComboBox3->SetKeyField(QStringLiteral("CODIGO_INDICE"));
    DBLookupComboBox3->SetListField(QStringLiteral("DESCRICAO"));
    AdrockDBDateTimeEdit4 = ligado<DateEdit>(tab, "AdrockDBDateTimeEdit4", t, "DATA_LUCRO_PERDA");
    DBEdit29 = ligado<TDBEdit>(tab, "DBEdit29", t, "VALOR_LUCRO_PERDA");
    auto* campos = new QFormLayout(tab);
    campos->addRow(QStringLiteral("Moeda"), DBLookupComboBox3);
    campos->addRow(QStringLiteral("Data"), AdrockDBDateTimeEdit4);
    campos->addRow(QStringLiteral("Valor"), DBEdit29);
    return tab;
}

// The rows are typed straight into the grid and stay cached until the title is saved. FormShow
// shows the tab where codigo_cooperativa is above zero.
QWidget* TF_Titulo_Receber_Novo_Detalhe::montaObservacoes()
{
    auto* tab = new QWidget(PageControl1);
    tab->setObjectName(QStringLiteral("TabSheet3"));
    DBGrid3 = new TDBGrid(tab);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->SetDataSource(&DS_Observacao);
    DBGrid3->AddColumn(QStringLiteral("DIA"), QStringLiteral("Dia"), 80);
    DBGrid3->AddColumn(QStringLiteral("N_NOTA"), QStringLiteral("Nota Nº"), 100);
    DBGrid3->AddColumn(QStringLiteral("SERIE"), QStringLiteral("Série"), 60);
    DBGrid3->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    // Reordering reads the rows again: rows not yet saved keep the order.
    DBGrid3->OnTitleClick = [this](TColumn& coluna) {
        if (!Q_Observacao.UpdatesPending() && Q_Observacao.State() == dsBrowse)
            OrdenaGrid(*DBGrid3, coluna);
    };
    b_add_pagar = botaoTexto(tab, "b_add_pagar", QStringLiteral("Adiciona"));
    b_modifica_pagar = botaoTexto(tab, "b_modifica_pagar", QStringLiteral("Modifica"));
    b_exclui_pagar = botaoTexto(tab, "b_exclui_pagar", QStringLiteral("Exclui"));
    ConnectHandler(b_add_pagar, &QToolButton::clicked, this, [this] { b_add_pagarClick(); });
    ConnectHandler(b_modifica_pagar, &QToolButton::clicked, this, [this] { b_modifica_pagarClick(); });
    ConnectHandler(b_exclui_pagar, &QToolButton::clicked, this, [this] { b_exclui_pagarClick(); });
    Q_Observacao.AfterPost = [this](TQuery& q) { Q_ObservacaoAfterPost(q); };
    auto* botoes = new QVBoxLayout;
    for (QToolButton* b : {b_add_pagar, b_modifica_pagar, b_exclui_pagar})
        botoes->addWidget(b);
    botoes->addStretch();
    auto* corpo = new QHBoxLayout(tab);
    corpo->addWidget(DBGrid3, 1);
    corpo->addLayout(botoes);
    return tab;
}

// Appends an observation and moves the focus to the grid for typing. The AfterInsert handler fills
// the keys; the row reaches the database later, when Grava saves the title.
void TF_Titulo_Receber_Novo_Detalhe::b_add_pagarClick()
{
    // A new title is saved first, so the row has its key; not for a
    // return, whose title is saved by its own step.
    if (Lista.Q_Titulo_Receber.State() == dsInsert && !F_DevolucaoMercadoriaAssistente->titulo_devolucao) {
        // The observation needs the key of a stored title. After the save editaTitulo returns the
        // title to editing if the save took it out of that state, so the user can go on changing
        // it.
        Grava();
        editaTitulo();
    }
    // If the query is closed it is opened with the key the title has now, after the save above,
    // and not with the one from the time of the show.
    if (!Q_Observacao.Active())
        ReabreQuery(Q_Observacao, {{QStringLiteral("SEQUENCIAL"), campo("CHAVE").Value()}});
    Q_Observacao.Append();
    DBGrid3->setFocus();
}

// With no rows there is nothing to edit, and the click just moves the focus to the grid.
void TF_Titulo_Receber_Novo_Detalhe::b_modifica_pagarClick()
{
    if (Q_Observacao.Active() && !Q_Observacao.IsEmpty())
        Q_Observacao.Edit();
    DBGrid3->setFocus();
}

// Unlike adding and changing, a deletion does not wait for the title to be saved: it is written at
// once in a transaction of its own.
void TF_Titulo_Receber_Novo_Detalhe::b_exclui_pagarClick()
{
    if (!Q_Observacao.Active() || Q_Observacao.IsEmpty())
        return;
    Q_Observacao.Delete();
    TOwnTransaction transacao(Q_Observacao.Database());
    try {
        // ApplyUpdates sends the whole cache, so observations added or changed and still waiting
        // are stored together with the deletion.
        Q_Observacao.ApplyUpdates();
        transacao.Commit();
    } catch (...) {
        // On failure the cached changes are dropped, which brings the deleted row back to the
        // grid, and the error goes on to the caller.
        Q_Observacao.CancelUpdates();
        throw;
    }
    // The cache is released after the database has committed. Done earlier, a failed commit would
    // leave nothing to cancel and the grid would differ from the table.
    Q_Observacao.CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ObservacaoAfterPost(TQuery& q)
{
    // Drops a row that ObservacaoIncompleta rejects by its day and value, right after it is
    // posted, so an empty line left in the grid is not kept. This also covers a stored row edited
    // until it is incomplete: its deletion is cached and carried out with the next save.
    if (ObservacaoIncompleta(q.FieldByName(QStringLiteral("DIA")).Value(), q.FieldByName(QStringLiteral("VALOR")).Value()))
        q.Delete();
}

// the state of the fields

void TF_Titulo_Receber_Novo_Detalhe::guardaEstadoProjeto()
{
    // Records how each control that can be locked looks before any title is shown. The list is
    // emptied first, so calling this again replaces the snapshot instead of doubling it.
    m_estadoProjeto.clear();
    for (QWidget* w : findChildren<QWidget*>()) {
        // TDBText is left out because it just displays a value and is not locked.
        const bool dado = dynamic_cast<TDataControl*>(w) && !qobject_cast<TDBText*>(w);
        // Takes in the search buttons and also the other tool buttons inside the tabs. Those
        // placed directly on ToolBar1 are excluded, so restoring the fields does not change their
        // state.
        const bool pesquisa = qobject_cast<QToolButton*>(w) && w->parent() != ToolBar1;
        const bool origem = qobject_cast<QAbstractButton*>(w) && w->parentWidget() == AdrockDBRadioGroup1;
        // isEnabled is also false for a control inside a disabled container, so the snapshot
        // belongs at the end of the construction, before any lock is applied.
        if (dado || pesquisa || origem || w == AdrockDBRadioGroup1)
            m_estadoProjeto.push_back({w, w->isEnabled(), controlReadOnly(w), w->palette().color(QPalette::Base)});
    }
}

void TF_Titulo_Receber_Novo_Detalhe::restauraEstadoProjeto()
{
    // FormShow calls this before applying rules. The locks further down mostly add restrictions,
    // so without the reset a field closed for one title would still be closed for the next.
    // Buttons get back just their enabled state; data controls also get their read-only flag and
    // background.
    for (const EstadoProjeto& e : m_estadoProjeto) {
        e.controle->setEnabled(e.habilitado);
        if (auto* dado = dynamic_cast<TDataControl*>(e.controle)) {
            dado->SetReadOnly(e.somenteLeitura);
            setBackground(e.controle, e.fundo);
        }
    }
}

// Turns the states decided by the rules into changes on the controls. Livre is enabled, writable
// and white; SomenteLeitura is enabled but read-only and grey, so its text can still be reached;
// Desabilitado is disabled, read-only and grey.
void TF_Titulo_Receber_Novo_Detalhe::aplicaTravas(const TravasCampos& travas)
{
    // Joins a group of the rules to its controls and, where there is one, its search button. Datas
    // covers three date fields that are locked together.
    struct Grupo {
        GrupoCampo grupo;
        std::vector<QWidget*> campos;
        QToolButton* botao;
    };
    const Grupo grupos[] = {
        {GrupoCampo::Numero, {DBEdit1}, nullptr},
        {GrupoCampo::Agente, {DBEdit16}, b_representante},
        {GrupoCampo::Cliente, {DBEdit2}, b_cliente},
        {GrupoCampo::ContaContabil, {DBEdit3}, b_empenho},
        {GrupoCampo::ObjetoCusto, {DBEdit15}, b_objeto_custo},
        {GrupoCampo::Valor, {DBEdit4}, nullptr},
        {GrupoCampo::Indice, {DBEdit13}, b_indice},
        {GrupoCampo::Datas, {AdrockDBDateTimeEdit1, AdrockDBDateTimeEdit2, AdrockDBDateTimeEdit3}, nullptr},
        {GrupoCampo::Mora, {DBEdit6}, nullptr},
        {GrupoCampo::Multa, {DBEdit5}, nullptr},
        {GrupoCampo::EspecieCobranca, {DBEdit8}, b_Especie_Cobranca},
        {GrupoCampo::Banco, {DBEdit27}, b_banco},
        {GrupoCampo::Desconto, {DBEdit7}, nullptr},
        {GrupoCampo::Despesas, {DBEdit9}, nullptr},
        {GrupoCampo::Especie, {DBEdit12}, B_Especie},
        {GrupoCampo::Empresa, {DBEdit30}, b_empresa},
    };
    for (const Grupo& g : grupos) {
        // A group missing from the map keeps its present state. This lets one set of locks be
        // applied over another without undoing what it does not mention.
        const auto achado = travas.find(g.grupo);
        if (achado == travas.end())
            continue;
        const EstadoCampo estado = achado->second;
        for (QWidget* w : g.campos) {
            auto* dado = dynamic_cast<TDataControl*>(w);
            const bool livre = estado == EstadoCampo::Livre;
            w->setEnabled(estado != EstadoCampo::Desabilitado);
            if (dado)
                dado->SetReadOnly(!livre);
            setBackground(w, livre ? QColor(Qt::white) : btnFaceColour());
        }
        // For SomenteLeitura the search button is left as it was; the other two states set it to
        // match the field.
        if (g.botao && estado != EstadoCampo::SomenteLeitura)
            g.botao->setEnabled(estado == EstadoCampo::Livre);
    }
}

// Gathers the facts the lock rules need, so that TravasAbertura and TravasAprovacao can decide
// without touching the form. The facts are read afresh on each call: part from the title's row,
// part from the configuration and the employee table.
SituacaoTitulo TF_Titulo_Receber_Novo_Detalhe::situacao()
{
    SituacaoTitulo s;
    s.inserindo = Lista.Q_Titulo_Receber.State() == dsInsert;
    s.origem = campo("ORIGEM").AsString();
    // Compared as text with "1", so a user without a row in FUNCIONARIO, or with the column empty,
    // counts as not allowed.
    s.alteraTitulo = PegaValorCampo(QStringLiteral("ZELVA_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"),
                                    QStringLiteral("USERNAME"), QString(), PegaUsuario())
                         .toString()
                     == QLatin1String("1");
    // A company without parameters is treated like one whose code is 0.
    s.especieCobrancaZero = !Q_Parametros.Active() || Q_Parametros.IsEmpty()
                            || Q_Parametros.FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsInteger() == 0;
    // Both fields must be filled; a title with just the date or just the legacy number does not
    // count as integrated.
    s.integrado = !CampoVazio(campo("DATA_INTEGRACAO")) && !CampoVazio(campo("NUMERO_RECNO_LEGADO"));
    s.replicacao = PegaConfiguracao(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
    return s;
}

void TF_Titulo_Receber_Novo_Detalhe::travaPorAbertura() { aplicaTravas(TravasAbertura(situacao())); }

void TF_Titulo_Receber_Novo_Detalhe::AtivaDesativaControles(bool flag)
{
    // Without an open, filled Q_Parametros approval counts as not required. FormShow opens that
    // query for the title's company before this can matter.
    const bool obriga = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                        && Q_Parametros.FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")).AsInteger() == 1;
    aplicaTravas(TravasAprovacao(flag, situacao(), obriga));
}

// Answers true when the title has at least one instruction whose type carries the given
// CAMPO_MODIFICACAO, compared in capitals. The callers use it reversed: with one such instruction
// for "T", the count is 1 and the discount fields are closed. It asks the database on each call,
// so the answer follows instructions added or removed since. A title without a key matches no row
// and gives false.
bool TF_Titulo_Receber_Novo_Detalhe::VerificaInstrucaoLiberada(const QString& campoModificacao)
{
    return PegaValorConsulta(
               QStringLiteral(
                   "/*PRG# 4050*/ SELECT COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO IT, ZELVA_FIN.INSTRUCAO_COBRANCA IC\n"
                   " WHERE IT.SEQUENCIAL_TITULO_RECEBER = :CHAVE AND IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
                   "   AND UPPER(IC.CAMPO_MODIFICACAO) = :CAMPO"),
               {{QStringLiteral("CHAVE"), campo("CHAVE").Value()}, {QStringLiteral("CAMPO"), campoModificacao.toUpper()}})
               .toInt()
           > 0;
}

// The discount and its limit date open and close together, since one makes no sense without the
// other.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaDesconto(bool flag)
{
    for (QWidget* w : {static_cast<QWidget*>(DBEdit7), static_cast<QWidget*>(DBDateEdit4)}) {
        w->setEnabled(flag);
        setBackground(w, flag ? QColor(Qt::white) : menuColour());
    }
}

void TF_Titulo_Receber_Novo_Detalhe::HabilitaEmpresaLocal(bool flag)
{
    DBEdit11->setEnabled(flag);
    b_Local->setEnabled(flag);
    setBackground(DBEdit11, flag ? QColor(Qt::white) : menuColour());
}

// Tries the fields in the order listed and stops at the first one that is enabled, writable and
// visible. isVisibleTo(this) is used because it also answers correctly while the form itself is
// not on the screen yet. If no field qualifies the focus stays where it is.
void TF_Titulo_Receber_Novo_Detalhe::FocaPrimeiroCampo()
{
    for (TDBEdit* e : {DBEdit11, DBEdit30, DBEdit12, DBEdit1, DBEdit2, DBEdit14, DBEdit16, DBEdit3, DBEdit15, DBEdit8, DBEdit27,
                       DBEdit17, DBEdit18, DBEdit19, DBEdit21, DBEdit22, DBEdit23, DBEdit13, DBEdit4, DBEdit5, DBEdit6})
        if (e->isEnabled() && e->isVisibleTo(this) && !e->ReadOnly()) {
            e->setFocus();
            return;
        }
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaBotaoAprovacao()
{
    // Does nothing while the form is hidden, so the button and the band change only when FormShow
    // or another caller runs this on a visible editor.
    if (!isVisible())
        return;
    const bool obriga = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                        && Q_Parametros.FieldByName(QStringLiteral("OBRIG_APROV_RECEBER_MANUAIS")).AsInteger() == 1;
    // Three conditions together: the company requires approval, the title is marked MANUAL and its
    // origin is the first option, "Diversos". If one fails, button and band are hidden.
    const bool mostra = obriga && campo("MANUAL").AsInteger() == 1 && AdrockDBRadioGroup1->ItemIndex() == 0;
    mostraBotao(B_EnviarAprovacao, mostra);
    pnlSituacaoAprovacao->setVisible(mostra);
    if (!mostra)
        return;
    MostraSituacaoAprovacao();
    // The caption set here is what B_EnviarAprovacaoClick later reads to know which way the click
    // goes.
    const BotaoAprovacao texto = TextoBotaoAprovacao(campo("SITUACAO_APROVACAO").AsString());
    B_EnviarAprovacao->setText(texto.caption);
    B_EnviarAprovacao->setToolTip(texto.hint);
}

void TF_Titulo_Receber_Novo_Detalhe::MostraSituacaoAprovacao()
{
    // The colours go to the band and to the text inside it. The palette is copied from the present
    // one, so roles other than background and text are preserved.
    const FaixaAprovacao faixa = CoresSituacaoAprovacao(campo("SITUACAO_APROVACAO").AsString());
    Label36->setText(faixa.rotulo);
    QPalette cores = pnlSituacaoAprovacao->palette();
    cores.setColor(QPalette::Window, faixa.fundo);
    cores.setColor(QPalette::WindowText, faixa.texto);
    pnlSituacaoAprovacao->setPalette(cores);
    DBText_DESCRICAO_SITUACAO->setPalette(cores);
}

// show

void TF_Titulo_Receber_Novo_Detalhe::FormShow()
{
    // The order of what follows decides which rule wins. travaPorAbertura lays down the general
    // locks; the rules for bank, title number, emitter, index, advance, romaneio, issue date and
    // approval come after it and override it where they apply. Moving a block can open a field
    // that a later rule was meant to close.
    TQuery& titulo = Lista.Q_Titulo_Receber;
    // Every title starts from the fields as designed.
    restauraEstadoProjeto();
    // Data of the previous title is discarded here. Both foreign lines count as visible until
    // legendasMoeda finds out which ones have a currency.
    m_linhaEstrangeira1 = m_linhaEstrangeira2 = true;
    PesquisarConta = false;
    mora = {};
    multa = {};
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    nUtilizaEmpresaLocal = PegaConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).toInt();
    Label4->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    ReabreQuery(Q_Documento, {{QStringLiteral("SEQUENCIAL"), campo("SEQUENCIAL_TITULO_RECEBER").Value()}});
    if (!Q_Indices.Active())
        Q_Indices.Open();
    // Opened early because the caption of the issue date, travaPorAbertura and
    // AjustaBotaoAprovacao all read the company's parameters from it.
    ReabreQuery(Q_Parametros, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    if (!Q_Parametros.IsEmpty() && Q_Parametros.FieldByName(QStringLiteral("CODIGO_ESPECIE_COBRANCA")).AsInteger() == 0)
        Label5->setText(QStringLiteral("Movimento"));
    FirstTabField = DBEdit11;
    // When boletos are printed from the list the base class's show is skipped, but the data and
    // the locks below are still prepared.
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        TF_DetailGrid2::FormShow();
    MainTable = &titulo;
    if (titulo.State() != dsInsert && plano_contas_unificado == 1)
        verifica_conta_contabil(campo("CODIGO_EMPENHO").Value());
    Panel8->setVisible(!CampoVazio(campo("SEQ_CONTA_CORRESPONDENTE")));
    const QVariant chave = campo("CHAVE").Value();
    ReabreQuery(Q_Baixa, {{QStringLiteral("SEQUENCIAL"), chave}});
    // The search uses both the bordereau and the title, so the row is this title's part in the
    // bordereau. Opening it also sets the two radio buttons, through AfterOpen.
    ReabreQuery(Q_Bordero, {{QStringLiteral("SEQUENCIAL"), campo("SEQUENCIAL_BORDERO").Value()},
                       {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}});
    // Without a bordereau there is nothing to show, and the "Negociação" tab disappears.
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet4), !Q_Bordero.IsEmpty());
    ReabreInstrucoes(chave);
    ReabreQuery(Q_Observacao, {{QStringLiteral("SEQUENCIAL"), chave}});
    ReabreBoletos();
    ReabreQuery(Q_ParametrosVenda, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    VerificaAutorizacaoSupplier();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet3), PegaConfiguracao(QStringLiteral("codigo_cooperativa")).toInt() > 0);
    // Must come before Q_Resumo, which takes the two international currencies from this row as
    // parameters.
    ReabreQuery(Q_ConfigZelva, {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), chave}});
    ReabreQuery(Q_Resumo, {{QStringLiteral("SEQUENCIAL"), chave},
                      {QStringLiteral("MOEDA_INTERNACIONAL1"), Q_ConfigZelva.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL1")).Value()},
                      {QStringLiteral("MOEDA_INTERNACIONAL2"), Q_ConfigZelva.FieldByName(QStringLiteral("MOEDA_INTERNACIONAL2")).Value()}});
    Label32->setText(CampoVazio(campo("CODIGO_CLIENTE"))
                         ? QString()
                         : PegaValorCampo(QStringLiteral("ZELVA_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CODIGO_CLIENTE"),
                                          QString(), campo("CODIGO_CLIENTE").Value())
                               .toString());
    // Each title begins on its document. If another tab was in front, this change also runs
    // PageControl1Change, which finds the queries above already open.
    PageControl1->setCurrentWidget(TabSheet1);
    if (!CampoVazio(campo("CODIGO_EMPENHO")))
        DBEdit3Exit();
    // Calls the handlers the bank field would run if the user entered and left it, in that order,
    // so what depends on the field is brought up to date without a visit to it.
    DBEdit27Enter();
    DBEdit27Exit();
    DBEdit30Exit();
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet7), PegaConfiguracao(QStringLiteral("controla_lucro_perda")).toInt() == 1);
    // Done before travaPorAbertura: when the rules name the Desconto group, what they say replaces
    // the state given here to DBEdit7.
    HabilitaDesconto(!VerificaInstrucaoLiberada(QStringLiteral("T")));
    AjustaDataDesconto();
    travaPorAbertura();
    // For origin "D" with a collection species, the bank is closed when the species has type "CO"
    // and there is no correspondent bank. The three lines set both outcomes, so with another type,
    // or with a correspondent bank filled in, the field is opened even if travaPorAbertura had
    // closed it.
    if (campo("ORIGEM").AsString() == QLatin1String("D") && !CampoVazio(campo("ID_ESPECIE_COBRANCA"))) {
        const auto especie = PegaValoresRegistro(QStringLiteral("ZELVA_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                                 QStringLiteral("ID_ESPECIE_COBRANCA"), QString(), campo("ID_ESPECIE_COBRANCA").Value());
        const bool cobranca = especie && (*especie)[0].AsString == QLatin1String("CO");
        const bool travaBanco = cobranca && CampoVazio(campo("BANCO_CORRESPONDENTE"));
        DBEdit27->setEnabled(!travaBanco);
        setBackground(DBEdit27, travaBanco ? btnFaceColour() : QColor(Qt::white));
        b_banco->setEnabled(!travaBanco);
    }
    // Both flags are read by FormClose to decide whether the list must search again. They start at
    // zero so that the work done on one title does not cause a search after the next.
    gerou_parcela = 0;
    gerou_abatimento_integral = 0;
    // Under this method the title number is reopened for a title with a legacy number, whatever
    // its origin, or for one with an integration date and origin "F". The values come from the
    // table and not from the row being edited, so changes not yet saved have no influence.
    if (PegaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QLatin1String("METODO_C")) {
        const auto guardado =
            PegaValoresRegistro(QStringLiteral("ZELVA_FIN.TITULO_RECEBER"), QStringLiteral("NUMERO_RECNO_LEGADO, DATA_INTEGRACAO, ORIGEM"),
                                QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), chave);
        const bool legado = guardado && !(*guardado)[0].AsString.trimmed().isEmpty();
        const bool integrado = guardado && !(*guardado)[1].AsString.isEmpty() && (*guardado)[2].AsString == QLatin1String("F");
        if (legado || integrado) {
            DBEdit1->setEnabled(true);
            DBEdit1->SetReadOnly(false);
            setBackground(DBEdit1, Qt::white);
        }
    }
    // The emitter follows the configuration for the first origin alone; for other origins its
    // state is left as the earlier steps set it.
    if (AdrockDBRadioGroup1->ItemIndex() == 0) {
        const bool emitente = PegaConfiguracao(QStringLiteral("UTILIZA_EMITENTE_TITULO")).toInt() != 0;
        LiberaControle(DBEdit14, emitente);
        b_emitente->setEnabled(emitente);
    }
    const bool contas = PegaConfiguracao(QStringLiteral("conta_corrente_titulo_receber")).toInt() == 1;
    for (QWidget* w : {static_cast<QWidget*>(DBEdit17), static_cast<QWidget*>(b_conta_corrente), static_cast<QWidget*>(DBText27),
                       static_cast<QWidget*>(lbContaCorrente)})
        w->setVisible(contas);
    const QVariant nacional = PegaConfiguracao(QStringLiteral("MOEDA_NACIONAL"));
    // An empty index counts as the national currency. The result governs the panel with the day's
    // rate here and the two currency symbols further down.
    const bool estrangeira = !CampoVazio(campo("CODIGO_INDICE")) && campo("CODIGO_INDICE").AsFloat() != nacional.toDouble();
    pnCotacaoDia->setVisible(estrangeira);
    // Acts just when the earlier locks left the index open. A title that already has a receipt
    // then has it closed, so its currency cannot change after money came in; an index closed by
    // the rules is not reopened.
    if (b_indice->isEnabled()) {
        const bool recebido = !Q_Baixa.IsEmpty();
        DBEdit13->setEnabled(!recebido);
        setBackground(DBEdit13, recebido ? btnFaceColour() : QColor(Qt::white));
        b_indice->setEnabled(!recebido);
    }
    legendasMoeda();
    DBEdit30Exit();
    // A stored title linked to an advance in ADIANTAMENTO_RESARCIMENTO keeps its customer: the
    // field turns read-only and the search is disabled.
    if (titulo.State() == dsEdit
        && !PegaValorCampo(QStringLiteral("ZELVA_FIN.ADIANTAMENTO_RESARCIMENTO"), QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                           QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), chave)
                .isNull()) {
        DBEdit2->SetReadOnly(true);
        b_cliente->setEnabled(false);
    }
    // Bank and account as they stood on opening, kept for later comparison; LembraConta replaces
    // them.
    old_banco = campo("CODIGO_BANCO").Value();
    old_conta = campo("SEQUENCIAL_CONTA_CORRENTE").Value();
    // The user may choose an origin only on a new title that does not come with "F", and then just
    // between the first two positions. For an insert with origin "D", positions 0 and 1 are opened
    // and 2 to 5 closed; for a stored title all six are closed.
    const bool novoDigitado = campo("ORIGEM").AsString() != QLatin1String("F") && titulo.State() == dsInsert;
    for (int i = 0; i < 6; ++i)
        HabilitaOrigem(i, novoDigitado && i < 2);
    // With utiliza_academico on there are seven origins, and the last one, at position 6, is
    // beyond the loop above.
    if (PegaConfiguracao(QStringLiteral("utiliza_academico")).toInt() == 1)
        HabilitaOrigem(6, false);
    HabilitaEmpresaLocal(!VerificaInstrucaoLiberada(QStringLiteral("L")));
    if (!ImpressaoBoletoPelaTelaTituloReceber)
        FocaPrimeiroCampo();
    DBTextMoeda1->setVisible(estrangeira);
    DBTextMoeda2->setVisible(estrangeira);
    // A title that came from a romaneio keeps its origin, customer and companies. This has to
    // follow HabilitaEmpresaLocal and HabilitaOrigem, since the first may just have opened
    // DBEdit11.
    if (campo("SEQUENCIAL_ROMANEIO").AsFloat() != 0) {
        for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBRadioGroup1, DBEdit2, b_cliente, DBEdit11, b_Local, DBEdit30, b_empresa})
            w->setEnabled(false);
        setBackground(DBEdit2, btnFaceColour());
    }
    AjustaDataEmissao();
    AjustaBotaoAprovacao();
    // The last lock, so it wins over the ones above. A manual title of origin "D" is closed as
    // soon as its situation is something other than "P", for instance "N" after being sent.
    if (campo("MANUAL").AsInteger() == 1 && campo("ORIGEM").AsString() == QLatin1String("D")
        && campo("SITUACAO_APROVACAO").AsString() != QLatin1String("P"))
        AtivaDesativaControles(false);
}

// The panel with the entry note depends on the title, so it is checked again on each activation,
// after the base class has done its part.
void TF_Titulo_Receber_Novo_Detalhe::FormActivate()
{
    TF_DetailGrid2::FormActivate();
    pnNotaEntrada->setVisible(!CampoVazio(campo("NOTA_ENTRADA")));
}

void TF_Titulo_Receber_Novo_Detalhe::legendasMoeda()
{
    // The captions return to their plain text first, because the symbols are appended to whatever
    // is there. Without this a second title would read "Liquidado" followed by two symbols.
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    for (QLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2})
        l->setText(QStringLiteral("Liquidado"));
    TQuery q(QStringLiteral("Data_Base"));
    q.SQL.SetText(SqlCifrasTitulo());
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(campo("CHAVE").Value());
    q.Open();
    const auto cifra = [&](const char* nome) { return q.FieldByName(QString::fromLatin1(nome)).AsString(); };
    lbMoedaNacional->setText(lbMoedaNacional->text() + QStringLiteral(" (") + cifra("CIFRA_NACIONAL") + QStringLiteral(") "));
    const bool estrangeira = campo("CODIGO_INDICE").AsFloat() != PegaConfiguracao(QStringLiteral("MOEDA_NACIONAL")).toDouble();
    // For a title in national currency the old text can stay: AjustaPaineisMoeda hides that
    // column.
    if (estrangeira)
        lbMoedaEstrangeira->setText(campo("CIFRA").AsString());
    const auto soma = [](QLabel* l, const QString& simbolo) { l->setText(l->text() + QStringLiteral(" (") + simbolo + QStringLiteral(") ")); };
    const int contaInternacional = q.FieldByName(QStringLiteral("CONTA_MOEDA_INTERNACIONAL")).AsInteger();
    const QString internacional1 = cifra("CIFRA_INTERNACIONAL1");
    const QString internacional2 = cifra("CIFRA_INTERNACIONAL2");
    const bool semInternacional = internacional1.isEmpty() && internacional2.isEmpty();
    // Three cases. With no symbol of any kind and no international account, both foreign lines are
    // hidden. With no international symbol and an account flag other than 1, both lines take the
    // foreign symbols. Otherwise each line depends on its own international symbol: with US$ as
    // the first and the second empty, row 4 reads "Liquidado (US$)" and row 5 is hidden.
    if (cifra("CIFRA_ESTRANGEIRA1").isEmpty() && contaInternacional == 0 && semInternacional) {
        m_linhaEstrangeira1 = m_linhaEstrangeira2 = false;
    } else if (contaInternacional != 1 && semInternacional) {
        soma(LbEstrangeira1, cifra("CIFRA_ESTRANGEIRA1"));
        soma(LbEstrangeira2, cifra("CIFRA_ESTRANGEIRA2"));
    } else {
        m_linhaEstrangeira1 = !internacional1.isEmpty();
        m_linhaEstrangeira2 = !internacional2.isEmpty();
        if (m_linhaEstrangeira1)
            soma(LbEstrangeira1, internacional1);
        if (m_linhaEstrangeira2)
            soma(LbEstrangeira2, internacional2);
    }
    // Comes last because it uses the two line flags that the cases above have just set.
    AjustaPaineisMoeda(estrangeira);
}

void TF_Titulo_Receber_Novo_Detalhe::AjustaPaineisMoeda(bool Visivel)
{
    // Visivel is kept in m_paineisMoeda and governs the columns, while the two line flags govern
    // rows 4 and 5. A cell is visible when both its row and its column are.
    m_paineisMoeda = Visivel;
    auto* grade = static_cast<QGridLayout*>(Panel4->layout());
    // Rows: the captions, "Original", "Atualizado", the national, the two
    // foreign settled lines and the open line; columns: the caption, the
    // national value, the rate and the foreign value.
    for (int r = 0; r < grade->rowCount(); ++r)
        for (int c = 0; c < grade->columnCount(); ++c)
            if (QLayoutItem* item = grade->itemAtPosition(r, c); item && item->widget()) {
                // Row 4 follows the first foreign line and row 5 the second; the other rows are
                // unaffected. Columns 0 and 1, caption and national value, do not depend on the
                // currency, whereas 2 and 3 need a foreign one. Cells without a rate hold no item
                // and are skipped by the test above.
                const bool linha = (r != 4 || m_linhaEstrangeira1) && (r != 5 || m_linhaEstrangeira2);
                item->widget()->setVisible(linha && (c < 2 || m_paineisMoeda));
            }
}

void TF_Titulo_Receber_Novo_Detalhe::PageControl1Change()
{
    // Closes the commission panel and shows its grid again on each change of tab, even when no
    // title is open, so the "Comissão" tab is found in its starting state.
    Pnl_ComissaoConversao->setMaximumHeight(0);
    Grd_Comissao->setVisible(true);
    if (!Lista.Q_Titulo_Receber.Active() || Lista.Q_Titulo_Receber.IsEmpty())
        return;
    // The data of these tabs is read when the tab is opened and again at each visit, so it shows
    // what was changed elsewhere in the meantime. The receipts, the bordereau, the instructions
    // and the observations are read by FormShow.
    QWidget* aba = PageControl1->currentWidget();
    const QVariant chave = campo("CHAVE").Value();
    if (aba == TabSheet6)
        ReabreComentarios(chave);
    else if (aba == TabBoleto)
        habilitaBotoesBoleto();
    else if (aba == TabConversao)
        ReabreConversoes(chave);
    else if (aba == TabSerasa)
        ReabreSerasa(campo("SEQUENCIAL_TITULO_RECEBER").Value());
    else if (aba == TabSheet8)
        ReabreComissaoTransferida(chave);
    else if (aba == TabSheet4)
        dbckbTitRetornaCartCobranca->setChecked(campo("RETORNADO_CARTEIRA_COBRANC").AsInteger() == 1);
    // Asked again on each change of tab because the user may be coming from the instructions,
    // where adding or deleting one changes the answer.
    HabilitaDesconto(!VerificaInstrucaoLiberada(QStringLiteral("T")));
    HabilitaEmpresaLocal(!VerificaInstrucaoLiberada(QStringLiteral("L")));
    VerificaAutorizacaoSupplier();
    // A title being edited may have today's rate set to zero, as ZeraCotacaoHoje decides from the
    // open amount and the three settled totals. The last test avoids writing a zero over a zero,
    // so changing tabs does not touch the row without need.
    if (editando() && Q_Resumo.Active() && !Q_Resumo.IsEmpty()) {
        const auto liquidado = [&](const char* nome) { return Q_Resumo.FieldByName(QString::fromLatin1(nome)).AsCurrency(); };
        if (ZeraCotacaoHoje(campo("VALOR_ABERTO").AsCurrency(), liquidado("VALOR_LIQUIDO_N"), liquidado("VALOR_LIQUIDO_E1"),
                            liquidado("VALOR_LIQUIDO_E2"))
            && campo("COTACAO_HOJE").AsFloat() != 0)
            campo("COTACAO_HOJE").SetAsFloat(0);
    }
}

// Collects the facts from the title's current row, including values not yet saved, and applies the
// single answer of BotoesBoletoHabilitados to the five buttons. It runs when the boleto tab is
// opened.
void TF_Titulo_Receber_Novo_Detalhe::habilitaBotoesBoleto()
{
    TituloBoleto titulo;
    titulo.temEspecieCobranca = !CampoVazio(campo("ID_ESPECIE_COBRANCA"));
    titulo.temNotaSaida = !CampoVazio(campo("SEQUENCIAL_NOTA_SAIDA"));
    titulo.calculoFaturamento = PegaConfiguracao(QStringLiteral("CALCULO_FATURAMENTO")).toString();
    titulo.tipoEspecieCobranca = campo("TIPO_COBRANCA").AsString();
    titulo.origem = campo("ORIGEM").AsString();
    const bool habilita = BotoesBoletoHabilitados(titulo);
    for (QToolButton* b : {btnVisualizaBoleto, btnEnvia, btnNovoBoleto, btnSubstituirBoleto, btnComplementar})
        b->setEnabled(habilita);
}

// approval

bool TF_Titulo_Receber_Novo_Detalhe::podeMudarAprovacao()
{
    // The one who created the title may always change its approval; names are compared without
    // surrounding spaces and without regard to capitals. Anyone else needs ALTERAR_TITULO equal to
    // "1" in FUNCIONARIO, and a user with no row there is refused.
    if (campo("USUARIO_CRIACAO").AsString().trimmed().compare(PegaUsuario().trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    return PegaValorCampo(QStringLiteral("ZELVA_RH.FUNCIONARIO"), QStringLiteral("ALTERAR_TITULO"), QStringLiteral("USERNAME"),
                          QString(), PegaUsuario().trimmed())
               .toString()
           == QLatin1String("1");
}

void TF_Titulo_Receber_Novo_Detalhe::B_EnviarAprovacaoClick()
{
    TQuery& titulo = Lista.Q_Titulo_Receber;
    // Pending changes are saved before anything else, so the title is sent for approval as the
    // user sees it. If nothing was altered the save is skipped; in both cases the title ends up in
    // editing.
    if (editando()) {
        if (VerificaDadosAlterados(&titulo))
            Grava();
        editaTitulo();
    }
    // A title already received can neither be sent nor taken back. Abort leaves the method here,
    // ahead of any change.
    if (!campo("DATA_BAIXA").IsNull()) {
        MessageDlg(QStringLiteral("Operação não permitida! O Título já foi baixado."), mtError, {mbOK});
        Abort();
    }
    const QString situacaoAtual = campo("SITUACAO_APROVACAO").AsString();
    // While the situation is "N" the request is waiting for an answer, so neither direction is
    // accepted until it has been decided.
    if (situacaoAtual == QLatin1String("N")) {
        MessageDlg(QStringLiteral("Existem Solicitações Pendentes de Aprovação para este Título! Aguarde passar pelo processo de "
                                  "Aprovação para Reabrir e realizar novas alterações!."),
                   mtError, {mbOK});
        Abort();
    }
    // Only the one who typed the title, or a user who may change titles,
    // sends it or takes it back.
    if (!podeMudarAprovacao()) {
        MessageDlg(QStringLiteral("Operação não permitida! Somente o usuário que criou o título ou um usuário com permissão para "
                                  "alterar títulos pode enviá-lo para aprovação ou retorná-lo para edição."),
                   mtError, {mbOK});
        Abort();
    }
    // The direction comes from the caption on the button, not from the situation. Whatever text
    // differs from kEnviar means returning the title to editing.
    const bool envia = B_EnviarAprovacao->text() == kEnviar;
    const QString pergunta = situacaoAtual == QLatin1String("A")
                                 ? QStringLiteral("Título a Receber já Aprovado! Deseja remover a aprovação?")
                                 : QStringLiteral("Deseja ") + (envia ? QStringLiteral("Enviar para Aprovação") : QStringLiteral("Retornar para Edição"))
                                       + QStringLiteral(" o Título à Receber?");
    if (MessageDlg(pergunta, mtConfirmation, mbYesNo) != mrYes)
        return;
    // Sending stores "N" and returning stores "P". Removing the approval of a title in "A" also
    // takes the second path and ends in "P".
    const QString nova = envia ? QStringLiteral("N") : QStringLiteral("P");
    try {
        {
            // The block ends the transaction before the sheet below is generated, so the row is
            // not held while the report runs.
            TTransaction transacao(titulo.Database());
            TQuery q(titulo.Database());
            q.SQL.SetText(QStringLiteral(
                "/*PRG #4050*/ UPDATE ZELVA_FIN.TITULO_RECEBER\n"
                "   SET SITUACAO_APROVACAO = :SITUACAO, DATA_APROVACAO = :DATA_APROVACAO, USUARIO_APROVACAO = :USUARIO_APROVACAO\n"
                " WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE"));
            q.ParamByName(QStringLiteral("SITUACAO")).SetAsString(nova);
            // Date and user of the approval are cleared in both directions, since an earlier
            // approval does not cover the title's new situation.
            q.ParamByName(QStringLiteral("DATA_APROVACAO")).SetNull();
            q.ParamByName(QStringLiteral("USUARIO_APROVACAO")).SetNull();
            q.ParamByName(QStringLiteral("CHAVE")).SetValue(campo("CHAVE").Value());
            q.ExecSQL();
            transacao.Commit();
        }
        // Only a title being sent gets its sheet stored as an attachment, which the final 1 asks
        // for. floor removes the time of day: 45000.75 becomes 45000, the same day at midnight.
        if (envia)
            Lista.GeraRelatorio(campo("CHAVE").AsFloat(), std::floor(PegaDataServidor()), 1);
        const BotaoAprovacao texto = TextoBotaoAprovacao(nova);
        B_EnviarAprovacao->setText(texto.caption);
        B_EnviarAprovacao->setToolTip(texto.hint);
        // The update above went straight to the table, so the same values are now put in the row
        // on the screen. The title has to be in editing before its fields accept them.
        editaTitulo();
        campo("SITUACAO_APROVACAO").SetAsString(nova);
        campo("DESCRICAO_SITUACAO_APROVACAO").SetAsString(envia ? QStringLiteral("Aguardando Aprovação") : QStringLiteral("Pendente"));
        campo("USUARIO_APROVA").Clear();
        campo("DATA_APROVA").Clear();
        campo("SITUACAO_APROVA").SetAsString(nova);
        MostraSituacaoAprovacao();
        // A title just sent has its fields closed by the approval rules, and one returned to
        // editing has them opened again.
        AtivaDesativaControles(!envia);
    } catch (const std::exception& e) {
        MessageDlg(QStringLiteral("Falha ao enviar o Título à Receber para Aprovação. Erro: ") + QString::fromUtf8(e.what()), mtError,
                   {mbOK});
    }
}

// save, new, exit, close

void TF_Titulo_Receber_Novo_Detalhe::gravaObservacoes()
{
    // Called from OnCommit, while the title's transaction is still open. It sends the rows but
    // does not release the cache, because the transaction can still fail.
    if (!Q_Observacao.Active())
        return;
    // A row still being typed is not in the cache yet and would be left out. Posting it first also
    // runs the check that drops an incomplete row.
    if (Q_Observacao.State() == dsInsert || Q_Observacao.State() == dsEdit)
        Q_Observacao.Post();
    Q_Observacao.ApplyUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::Grava()
{
    // For a goods return the title is only sent to the database here. The base class's save, and
    // with it OnCommit and the observations, is left out.
    if (F_DevolucaoMercadoriaAssistente->titulo_devolucao) {
        Lista.Q_Titulo_Receber.ApplyUpdates();
        return;
    }
    // The observations go in the title's own transaction (OnCommit); their
    // cache is let go only once that transaction is committed.
    TF_DetailGrid2::Grava();
    // Reached only if the base save did not throw. After a failure the cached observations are
    // still there, so the next attempt sends them again.
    if (Q_Observacao.Active())
        Q_Observacao.CommitUpdates();
}

void TF_Titulo_Receber_Novo_Detalhe::B_GravaClick()
{
    // The base class's click does the saving; the two instruction checks are then repeated for the
    // title as stored, since the save may leave the fields in another state.
    TF_DetailGrid2::B_GravaClick();
    HabilitaDesconto(!VerificaInstrucaoLiberada(QStringLiteral("T")));
    HabilitaEmpresaLocal(!VerificaInstrucaoLiberada(QStringLiteral("L")));
}

void TF_Titulo_Receber_Novo_Detalhe::B_NovoClick()
{
    // After the base class starts the new title, this clears what the previous one left on the
    // form: the customer's number, the mora and multa data and the lock that TravaEmpresa puts on
    // the company.
    TF_DetailGrid2::B_NovoClick();
    Label32->clear();
    b_parcela->setEnabled(true);
    mora = {};
    multa = {};
    DBEdit30->setEnabled(true);
    DBEdit30->SetReadOnly(false);
    setBackground(DBEdit30, Qt::white);
    b_empresa->setEnabled(true);
    // The advance belonged to the previous title. Left in place, the save rules would apply it to
    // the new one.
    Lista.Regras.id_adiantamento_fornecedor = 0;
}

void TF_Titulo_Receber_Novo_Detalhe::B_SairClick() { TF_DetailGrid2::B_SairClick(); }

void TF_Titulo_Receber_Novo_Detalhe::FormClose(TCloseAction& Action)
{
    // A return title closes without the base class's questions. In the other cases the base may
    // answer caNone, and then nothing below may run, since the user is still working in the
    // editor.
    if (!F_DevolucaoMercadoriaAssistente->titulo_devolucao)
        TF_DetailGrid2::FormClose(Action);
    // The form stays open: nothing of the close happens yet.
    if (Action == caNone)
        return;
    if (gerou_abatimento_integral == 1)
        Lista.B_PesquisaClick();
    // After installments are made the list is searched for them: the query lets go of the single
    // key, the company goes back to the item with value 0, just the open titles are ticked, and
    // the first search field and operator are used with the prefix kept in numero.
    if (gerou_parcela == 1) {
        Lista.Q_Titulo_Receber.Close();
        Lista.Q_Titulo_Receber.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
        // findData answers -1 when no item has the value 0; max turns that into 0, so the first
        // item is selected instead of none.
        Lista.DBLookupComboBox1->setCurrentIndex(std::max(0, Lista.DBLookupComboBox1->findData(0)));
        Lista.CheckBox1->setChecked(true);
        Lista.CheckBox2->setChecked(false);
        Lista.CheckBox3->setChecked(false);
        Lista.ComboBox1->setCurrentIndex(0);
        Lista.ComboBox2->setCurrentIndex(0);
        Lista.Word_Search->setText(numero);
        Lista.B_PesquisaClick();
    }
    lbMoedaNacional->setText(QStringLiteral("Moeda Nacional"));
    for (QLabel* l : {LbNacional, LbEstrangeira1, LbEstrangeira2})
        l->setText(QStringLiteral("Liquidado"));
    Lista.Regras.id_adiantamento_fornecedor = 0;
}

// installments and the re-read

void TF_Titulo_Receber_Novo_Detalhe::b_parcelaClick()
{
    // Tests the text on the screen, so an amount typed but not yet stored in the field is
    // accepted.
    if (DBEdit4->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        DBEdit4->setFocus();
        return;
    }
    TQuery& titulo = Lista.Q_Titulo_Receber;
    // The title is saved first, so the generator works from its stored values.
    if (editando())
        Grava();
    TF_GerarParcelasContasReceber& gerador = *F_GerarParcelasContasReceber;
    gerador.Prepara();
    ShowModal(gerador);
    // The list shows the last installment made (the title itself when none
    // was), searched by its key, with the installments' number kept for the
    // search the list runs when the editor closes.
    numero = gerador.Q_Parcela.Active() ? gerador.Q_Parcela.FieldByName(QStringLiteral("PREFIXO")).AsString() : QString();
    // If the generator made nothing, v_new_sequencial is 0 and the editor returns to the title it
    // was on.
    const double chave = gerador.v_new_sequencial != 0 ? gerador.v_new_sequencial : campo("CHAVE").AsFloat();
    titulo.Close();
    // Company 0 and all three states set to "S" keep the list's filters from excluding the title,
    // which is then found by its key alone.
    titulo.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    titulo.ParamByName(QStringLiteral("CHAVE")).SetAsFloat(chave);
    for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        titulo.ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("S"));
    titulo.Open();
    // The editor works on a title in editing, and the reopened query starts out just browsing.
    titulo.Edit();
    PageControl1->setCurrentWidget(TabSheet1);
    AdrockDBDateTimeEdit2->setFocus();
    // Tells FormClose to search the list for the installments.
    gerou_parcela = 1;
}

// Brings the stored title back into the row on the screen, together with the names of bank,
// accounts and collection species and the updated amount. The dataset is made to take these values
// as saved without writing the title again.
void TF_Titulo_Receber_Novo_Detalhe::RecarregaTitulo()
{
    TQuery& titulo = Lista.Q_Titulo_Receber;
    TStrings& modifica = Lista.Upd_Titulo_Receber.ModifySQL;
    // The guard puts the real update statement back on every way out, exceptions included. It is
    // set up before the text is exchanged; otherwise a failure in between could leave the list
    // saving with the substitute.
    const QString guardado = modifica.Text();
    const auto restaura = qScopeGuard([&] { modifica.SetText(guardado); });
    TQuery q(titulo.Database());
    // The outer joins keep the title in the result when it has no bank, account, correspondent or
    // collection species; the names then come back empty and replace the old ones on the screen.
    q.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/\n"
        "SELECT T.*, B.NOME NOME_BANCO, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE, BC.NOME NOME_BANCO_CORRESPONDENTE,\n"
        "       CCR.NUMERO_CONTA NUMERO_CONTA_CORRES, CCR.NOME NOME_CONTA_CORRES, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
        "       ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE)) VALOR_ATUALIZADO\n"
        "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.BANCO B, ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIN.BANCO BC,\n"
        "       ZELVA_FIN.CONTA_CORRENTE CCR, ZELVA_FIN.ESPECIE_COBRANCA EC\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER = :CHAVE\n"
        "   AND B.CODIGO_BANCO(+) = T.CODIGO_BANCO\n"
        "   AND CC.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQUENCIAL_CONTA_CORRENTE\n"
        "   AND BC.CODIGO_BANCO(+) = T.BANCO_CORRESPONDENTE\n"
        "   AND CCR.SEQUENCIAL_CONTA_CORRENTE(+) = T.SEQ_CONTA_CORRESPONDENTE\n"
        "   AND EC.ID_ESPECIE_COBRANCA(+) = T.ID_ESPECIE_COBRANCA"));
    q.ParamByName(QStringLiteral("CHAVE")).SetValue(campo("CHAVE").Value());
    q.Open();
    if (!q.IsEmpty()) {
        // Removes what is left under code 43 in the key list, so the row inserted below does not
        // meet one from an earlier reload.
        LimpaClausulaIn(43);
        editaTitulo();
        // The title is posted through the save rules, but what the update
        // writes is only a row of the key list: the database's title stays.
        modifica.SetText(QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (43, 1)"));
        // Copies by name. A column the list's query does not have gives a null field and is
        // skipped, so the two queries need not select the same columns.
        for (int i = 0; i < q.FieldCount(); ++i)
            if (TField* destino = titulo.FindField(q.Fields(i).FieldName()))
                destino->SetValue(q.Fields(i).Value());
        // Sends the row through the substitute statement and then releases the cache, after which
        // the copied values count as unchanged.
        titulo.ApplyUpdates();
        titulo.CommitUpdates();
    }
    // Leaves the title in editing in either case, also when no row was found and nothing was
    // copied.
    editaTitulo();
}

// what the save rules ask

bool TF_Titulo_Receber_Novo_Detalhe::Visivel() const { return isVisible(); }

// Reads the parameters again on each call, because the company may have been changed in the editor
// since the last one. Without a row the answer is 0, not required.
int TF_Titulo_Receber_Novo_Detalhe::ReabreParametro()
{
    ReabreQuery(Q_Parametro, {{QStringLiteral("CODIGO_EMPRESA"), campo("CODIGO_EMPRESA").Value()}});
    return Q_Parametro.IsEmpty() ? 0 : Q_Parametro.FieldByName(QStringLiteral("OBRIGATORIO_OBJETO_CUSTO")).AsInteger();
}

// A null value means that no accounting account is loaded, either because the query is closed or
// because it found nothing. The const_cast is there because the query's methods are used from a
// const method; nothing is changed.
QVariant TF_Titulo_Receber_Novo_Detalhe::CodigoContaContabil() const
{
    auto& q = const_cast<TQuery&>(Q_ContaContabil);
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value() : QVariant();
}

// Here and in PossuiCentroCusto, an account that is not loaded answers 0, the same as one that
// does not use the object.
int TF_Titulo_Receber_Novo_Detalhe::PossuiObjetoCusto() const
{
    auto& q = const_cast<TQuery&>(Q_ContaContabil);
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() : 0;
}

int TF_Titulo_Receber_Novo_Detalhe::PossuiCentroCusto() const
{
    auto& q = const_cast<TQuery&>(Q_ContaContabil);
    return q.Active() && !q.IsEmpty() ? q.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger() : 0;
}

// Looks at the text in the field rather than at the dataset, so it also sees what was typed and
// not yet stored. Spaces alone count as empty.
bool TF_Titulo_Receber_Novo_Detalhe::ObjetoCustoVazio() const { return DBEdit15->text().trimmed().isEmpty(); }

void TF_Titulo_Receber_Novo_Detalhe::MostraContaCorrespondente(bool mostra) { Panel8->setVisible(mostra); }

// Replaces the bank and account that FormShow noted on opening, so later comparisons start from
// the values given here.
void TF_Titulo_Receber_Novo_Detalhe::LembraConta(const QVariant& banco, const QVariant& conta)
{
    old_banco = banco;
    old_conta = conta;
}

// The field stays enabled, so its text can be selected but not changed. B_NovoClick undoes this
// for a new title, and restauraEstadoProjeto at the next show.
void TF_Titulo_Receber_Novo_Detalhe::TravaEmpresa()
{
    DBEdit30->SetReadOnly(true);
    setBackground(DBEdit30, btnFaceColour());
    b_empresa->setEnabled(false);
}

// Makes the date read-only without disabling it. AjustaDataEmissao works the state out again and
// may reopen it.
void TF_Titulo_Receber_Novo_Detalhe::TravaDataEmissao()
{
    AdrockDBDateTimeEdit1->SetReadOnly(true);
    setBackground(AdrockDBDateTimeEdit1, btnFaceColour());
}

// The save rules decide, by way of the list, whether the issue date may change. Both outcomes are
// set, so this replaces what the Datas group had given to the field; the two due dates are not
// touched.
void TF_Titulo_Receber_Novo_Detalhe::AjustaDataEmissao()
{
    const bool habilita = Lista.habilitarDataEmissao(Lista.Q_Titulo_Receber);
    AdrockDBDateTimeEdit1->setEnabled(habilita);
    AdrockDBDateTimeEdit1->SetReadOnly(!habilita);
    setBackground(AdrockDBDateTimeEdit1, habilita ? QColor(Qt::white) : btnFaceColour());
}

// A position without a button is ignored, so callers need not know how many origins the
// configuration produced.
void TF_Titulo_Receber_Novo_Detalhe::HabilitaOrigem(int posicao, bool habilita)
{
    if (QAbstractButton* b = AdrockDBRadioGroup1->Button(posicao))
        b->setEnabled(habilita);
}

// helpers

TField& TF_Titulo_Receber_Novo_Detalhe::campo(const char* nome) const
{
    // Reads from the list's current row at each call, so the field follows the dataset when it
    // moves or is reopened. The reference allows writing even though the method is const.
    return Lista.Q_Titulo_Receber.FieldByName(QString::fromLatin1(nome));
}

bool TF_Titulo_Receber_Novo_Detalhe::editando() const
{
    const TDataSetState estado = Lista.Q_Titulo_Receber.State();
    return estado == dsEdit || estado == dsInsert;
}

// Calls Edit only from outside editing. A title being inserted stays an insertion, and one already
// in editing is left alone.
void TF_Titulo_Receber_Novo_Detalhe::editaTitulo()
{
    if (!editando())
        Lista.Q_Titulo_Receber.Edit();
}

}  // namespace zelva

// Makes the editor available as a screen by itself. The function creates an unseen list, opens the
// title in it and returns the list's editor, which from then on owns the list.
ZELVA_SCREEN(TF_Titulo_Receber_Novo_Detalhe,
             {.caption = "Detalhes do Título a Receber",
              .openedBy = "TF_Titulo_Receber_Novo, Novo e Altera",
              .record = "a chave do título; sem ela, 7001"},
             [](const QString& registro) {
                 // An empty text is accepted and stands for 7001. "7005" gives 7005; "abc" fails
                 // the conversion and "-3" is not above zero, so both are refused with the message
                 // below.
                 bool numero = registro.trimmed().isEmpty();
                 const int chave = numero ? 7001 : registro.trimmed().toInt(&numero);
                 if (!numero || chave <= 0)
                     throw zelva::Exception(
                         QStringLiteral("\"%1\" não é a chave de um título a receber (um número, por exemplo 7005).").arg(registro));
                 // Held by the pointer until release, so the list is destroyed if one of the
                 // exceptions below is thrown.
                 auto lista = std::make_unique<zelva::TF_Titulo_Receber_Novo>();
                 auto* q = &lista->Q_Titulo_Receber;
                 q->ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
                 for (const char* estado : {"ABERTO", "LIQUIDADO", "VENCIDO"})
                     q->ParamByName(QString::fromLatin1(estado)).SetAsString(QStringLiteral("S"));
                 q->Open();
                 if (q->IsEmpty())
                     throw zelva::Exception(QStringLiteral("Não há título a receber de chave %1.").arg(chave));
                 q->Edit();
                 zelva::TF_Titulo_Receber_Novo_Detalhe* editor = lista->F_Titulo_Receber_Novo_Detalhe;
                 editor->MainTable = q;
                 // The editor is the list's child: it lives as long as the
                 // list, which it keeps alive in turn.
                 editor->setParent(nullptr, editor->windowFlags());
                 // The editor was detached from the list on the line before; without that the two
                 // would each be the parent of the other. From here on, destroying the editor also
                 // destroys the list.
                 lista->setParent(editor, lista->windowFlags());
                 // The editor now owns the list, so the pointer must let go, or the list would be
                 // destroyed at the end of this function.
                 lista.release();
                 // Shown once off the screen, so the show lays the title out
                 // as the user sees it (the approval band shows only on screen).
                 editor->setAttribute(Qt::WA_DontShowOnScreen, true);
                 editor->show();
                 editor->hide();
                 editor->setAttribute(Qt::WA_DontShowOnScreen, false);
                 // The demo title opens on its instructions, the tab it fills
                 // most; a title asked for opens as the editor shows it, on
                 // its document.
                 const bool demonstracao = registro.trimmed().isEmpty();
                 // Set after the off-screen show, so it acts from the next one on. FormShow puts
                 // the document tab in front, and for this reason the instructions tab can be
                 // selected only after it.
                 editor->OnShow = [editor, demonstracao] {
                     editor->FormShow();
                     if (demonstracao)
                         editor->PageControl1->setCurrentWidget(editor->TabSheet5);
                 };
                 // The caller receives the editor and, through it, the list; destroying the dialog
                 // is enough to free both.
                 return std::unique_ptr<QDialog>(editor);
             })
