/*
 * Edits the current row of the conversion's destination titles through the data source passed in,
 * and keeps no title data of its own. The constructor binds the controls to fields, lays them out
 * and attaches handlers; FormShow then refreshes the captions that the row does not carry. Leaving
 * a code field runs its Exit method, which looks up the description for that code, and a value
 * picked with a search button goes into the same row through escolhe. Descriptions are either row
 * fields, written only while the row is being edited or inserted, or plain labels, which can be
 * refreshed in any state.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Conversao_Detalhe.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Conversao.h"

namespace zelva {

namespace {

// The companies the user may work in, by name: local company and company.
const char* const kSqlEmpresas =
    "SELECT /*PRG# 8004*/ RAZAO_SOCIAL \"Empresa\", CODIGO_EMPRESA \"Código\"\n"
    "  FROM ZELVA_FIS.EMPRESA\n"
    " WHERE ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1\n"
    "   AND UPPER(RAZAO_SOCIAL) LIKE :WordSearch\n"
    " ORDER BY RAZAO_SOCIAL";

// Names a widget and hands the same pointer back, so that creating and naming fit in one member
// initialiser. The name is read as Latin-1, so it has to stay plain ASCII or Latin-1.
template <class Edit>
Edit* nomeado(Edit* e, const char* nome)
{
    e->setObjectName(QString::fromLatin1(nome));
    return e;
}

// Binds chave to a parameter called "codigo", so each statement passed here must use :codigo and
// select the one column wanted.
QVariant valor(const QString& sql, const QVariant& chave)
{
    return PegaValorConsulta(sql, {{QStringLiteral("codigo"), chave}});
}

}  // namespace

// The data source is kept by reference and must outlive the dialog. Members are initialised in the
// order the header declares them, whatever the order written here, and Qt's initial tab chain
// follows creation order; moving a declaration in the header therefore moves the control in that
// chain.
TF_Recebimento_Titulo_Conversao_Detalhe::TF_Recebimento_Titulo_Conversao_Detalhe(TDataSource& destinos, QWidget* parent)
    : TF_DetailGrid2(parent),
      DS_Titulo_Destino(destinos),
      DBEdit_Numero(nomeado(new TDBEdit(this), "DBEdit_Numero")),
      DBText_Chave(nomeado(new TDBText(this), "DBText_Chave")),
      DBEdit_Cliente(nomeado(new TDBEdit(this), "DBEdit_Cliente")),
      Label30(nomeado(new QLabel(this), "Label30")),
      DBEdit_Local(nomeado(new TDBEdit(this), "DBEdit_Local")),
      b_Local(new LookupButton(this, "b_Local")),
      DBText_Local(nomeado(new TDBText(this), "DBText_Local")),
      DBEdit_Empresa(nomeado(new TDBEdit(this), "DBEdit_Empresa")),
      b_empresa(new LookupButton(this, "b_empresa")),
      Label42(nomeado(new QLabel(this), "Label42")),
      DBEdit_Especie(nomeado(new TDBEdit(this), "DBEdit_Especie")),
      B_Especie(new LookupButton(this, "B_Especie")),
      DBText_Especie(nomeado(new TDBText(this), "DBText_Especie")),
      DBEdit_Representante(nomeado(new TDBEdit(this), "DBEdit_Representante")),
      b_representante(new LookupButton(this, "b_representante")),
      DBText_Representante(nomeado(new TDBText(this), "DBText_Representante")),
      Label4(nomeado(new QLabel(QStringLiteral("Empenho"), this), "Label4")),
      DBEdit_Empenho(nomeado(new TDBEdit(this), "DBEdit_Empenho")),
      b_empenho(new LookupButton(this, "b_empenho")),
      DBText_Empenho(nomeado(new TDBText(this), "DBText_Empenho")),
      DBEdit_Especie_Cobranca(nomeado(new TDBEdit(this), "DBEdit_Especie_Cobranca")),
      b_Especie_Cobranca(new LookupButton(this, "b_Especie_Cobranca")),
      DBText_Especie_Cobranca(nomeado(new TDBText(this), "DBText_Especie_Cobranca")),
      DBEdit_Banco(nomeado(new TDBEdit(this), "DBEdit_Banco")),
      b_banco(new LookupButton(this, "b_banco")),
      Label36(nomeado(new QLabel(this), "Label36")),
      DBEdit_Indice(nomeado(new TDBEdit(this), "DBEdit_Indice")),
      b_indice(new LookupButton(this, "b_indice")),
      DBText_Indice(nomeado(new TDBText(this), "DBText_Indice")),
      DBDateEdit_Emissao(nomeado(new DateEdit(this), "DBDateEdit_Emissao")),
      DBDateEdit_Vencimento_Original(nomeado(new DateEdit(this), "DBDateEdit_Vencimento_Original")),
      DBDateEdit_Vencimento(nomeado(new DateEdit(this), "DBDateEdit_Vencimento")),
      DBEdit_Valor(nomeado(new TDBEdit(this), "DBEdit_Valor")),
      DBEdit_Multa(nomeado(new TDBEdit(this), "DBEdit_Multa")),
      DBEdit_Mora(nomeado(new TDBEdit(this), "DBEdit_Mora")),
      DBEdit_Desconto(nomeado(new TDBEdit(this), "DBEdit_Desconto")),
      DBDateEdit_Desconto(nomeado(new DateEdit(this), "DBDateEdit_Desconto")),
      DBEdit_Despesas(nomeado(new TDBEdit(this), "DBEdit_Despesas")),
      DBEdit_Numero_Banco(nomeado(new TDBEdit(this), "DBEdit_Numero_Banco")),
      DBMemo_Observacao(nomeado(new TDBMemo(this), "DBMemo_Observacao"))
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Conversao_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    setDesignSize(QSize(640, 560));
    // Ties each control to a field by name. The descriptions listed here belong to the row;
    // Label30, Label42 and Label36 are missing because they are plain labels, filled by a query
    // when the dialog is shown or, for the last two, when the code is left.
    const std::pair<TDataControl*, const char*> campos[] = {
        {DBEdit_Numero, "NUMERO_TITULO"},
        {DBText_Chave, "SEQUENCIAL_TITULO_RECEBER"},
        {DBEdit_Cliente, "CODIGO_CLIENTE"},
        {DBEdit_Local, "CODIGO_EMPRESA_LOCAL"},
        {DBText_Local, "RAZAO_SOCIAL_EMPRESA_ORIGEM"},
        {DBEdit_Empresa, "CODIGO_EMPRESA"},
        {DBEdit_Especie, "CODIGO_ESPECIE"},
        {DBText_Especie, "DESCRICAO_ESPECIE_TITULO"},
        {DBEdit_Representante, "CODIGO_REPRESENTANTE"},
        {DBText_Representante, "RAZAO_SOCIAL_REPRESENTANTE"},
        {DBEdit_Empenho, "CODIGO_EMPENHO"},
        {DBText_Empenho, "DESCRICAO_EMPENHO"},
        {DBEdit_Especie_Cobranca, "ID_ESPECIE_COBRANCA"},
        {DBText_Especie_Cobranca, "DESCRICAO_ESPECIE_COBRANCA"},
        {DBEdit_Banco, "CODIGO_BANCO"},
        {DBEdit_Indice, "CODIGO_INDICE"},
        {DBText_Indice, "DESCRICAO_INDICE"},
        {DBDateEdit_Emissao, "DATA_EMISSAO"},
        {DBDateEdit_Vencimento_Original, "DATA_VENCIMENTO_ORIGINAL"},
        {DBDateEdit_Vencimento, "DATA_VENCIMENTO"},
        {DBEdit_Valor, "VALOR"},
        {DBEdit_Multa, "MULTA"},
        {DBEdit_Mora, "MORA_DIARIA"},
        {DBEdit_Desconto, "DESCONTO"},
        {DBDateEdit_Desconto, "DATA_DESCONTO"},
        {DBEdit_Despesas, "DESPESAS"},
        {DBEdit_Numero_Banco, "NUMERO_TITULO_BANCO"},
        {DBMemo_Observacao, "OBSERVACAO"},
    };
    for (const auto& [controle, campo] : campos) {
        // Inside the constructor, destinos is the data source parameter and hides the method of
        // the same name, which returns the query.
        controle->SetDataSource(&destinos);
        controle->SetDataField(QString::fromLatin1(campo));
    }
    // A conversion concerns one customer, so the code is shown but cannot be changed here; without
    // a focus policy neither Tab nor a click lands on it.
    DBEdit_Cliente->SetReadOnly(true);
    DBEdit_Cliente->setFocusPolicy(Qt::NoFocus);

    auto* grade = new QGridLayout;
    grade->setContentsMargins(8, 8, 8, 8);
    // Next free grid row, shared by reference with the two helpers below. Each of their calls
    // fills one row and moves it on by one, so the order of the calls is the order on screen.
    int linha = 0;
    // The captions carry accents and are decoded as UTF-8, unlike the object and field names
    // above.
    const auto rotulo = [this](const char* texto) { return new QLabel(QString::fromUtf8(texto), this); };
    // One look-up row: caption in column 0, code in 1, button in 2, description across 3 to 5. A
    // null button or description leaves its cells free for something else.
    const auto busca = [&](QWidget* titulo, TDBEdit* edit, QToolButton* botao, QWidget* descricao) {
        grade->addWidget(titulo, linha, 0);
        grade->addWidget(edit, linha, 1);
        if (botao != nullptr)
            grade->addWidget(botao, linha, 2);
        if (descricao != nullptr)
            grade->addWidget(descricao, linha, 3, 1, 3);
        ++linha;
    };
    busca(rotulo("Número"), DBEdit_Numero, nullptr, nullptr);
    // The call above has already moved linha from 0 to 1, so linha - 1 puts the key in row 0, in
    // the cells the number left free.
    grade->addWidget(rotulo("Chave"), linha - 1, 3);
    grade->addWidget(DBText_Chave, linha - 1, 4);
    busca(rotulo("Cliente"), DBEdit_Cliente, nullptr, Label30);
    busca(rotulo("Local"), DBEdit_Local, b_Local, DBText_Local);
    busca(rotulo("Empresa"), DBEdit_Empresa, b_empresa, Label42);
    busca(rotulo("Espécie"), DBEdit_Especie, B_Especie, DBText_Especie);
    busca(rotulo("Agente"), DBEdit_Representante, b_representante, DBText_Representante);
    // Label4 is a member and not a throwaway caption because FormShow changes its text.
    busca(Label4, DBEdit_Empenho, b_empenho, DBText_Empenho);
    busca(rotulo("Espécie Cobrança"), DBEdit_Especie_Cobranca, b_Especie_Cobranca, DBText_Especie_Cobranca);
    busca(rotulo("Banco"), DBEdit_Banco, b_banco, Label36);
    busca(rotulo("Moeda"), DBEdit_Indice, b_indice, DBText_Indice);
    // Two captioned controls in one row. The first spans columns 1 and 2, since there is no button
    // beside it; with a null wb the second caption is not used either.
    const auto par = [&](const char* a, QWidget* wa, const char* b, QWidget* wb) {
        grade->addWidget(rotulo(a), linha, 0);
        grade->addWidget(wa, linha, 1, 1, 2);
        if (wb != nullptr) {
            grade->addWidget(rotulo(b), linha, 3);
            grade->addWidget(wb, linha, 4);
        }
        ++linha;
    };
    par("Emissão", DBDateEdit_Emissao, "Vencimento Original", DBDateEdit_Vencimento_Original);
    par("Vencimento", DBDateEdit_Vencimento, "Valor", DBEdit_Valor);
    par("Multa", DBEdit_Multa, "Mora Diária", DBEdit_Mora);
    par("Desconto", DBEdit_Desconto, "%  até", DBDateEdit_Desconto);
    par("Despesas", DBEdit_Despesas, "Nº Título Banco", DBEdit_Numero_Banco);
    // Ten look-up rows and five paired rows come before this one, so the memo lands in row 15.
    // linha is not advanced here: a row added below would have to do that first.
    grade->addWidget(rotulo("Observação"), linha, 0, Qt::AlignTop);
    grade->addWidget(DBMemo_Observacao, linha, 1, 1, 5);
    // Spare width goes to column 5, which only the descriptions and the memo reach, so the code
    // fields do not stretch with the window.
    grade->setColumnStretch(5, 1);
    // The cast is unchecked: it relies on the base class having installed a QVBoxLayout before
    // this constructor body runs.
    static_cast<QVBoxLayout*>(layout())->addLayout(grade, 1);

    // Code fields whose description is looked up on leaving. A new code field needs an entry here
    // as well as in the binding table, or its description will not follow the code.
    const std::pair<TDBEdit*, void (TF_Recebimento_Titulo_Conversao_Detalhe::*)()> saidas[] = {
        {DBEdit_Local, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_EMPRESA_LOCALExit},
        {DBEdit_Empresa, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_EMPRESAExit},
        {DBEdit_Especie, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_ESPECIEExit},
        {DBEdit_Representante, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_REPRESENTANTEExit},
        {DBEdit_Empenho, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_EMPENHOExit},
        {DBEdit_Especie_Cobranca, &TF_Recebimento_Titulo_Conversao_Detalhe::ID_ESPECIE_COBRANCAExit},
        {DBEdit_Banco, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_BANCOExit},
        {DBEdit_Indice, &TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_INDICEExit},
    };
    // The method pointer is copied into the lambda because the table is local to the constructor,
    // while the handler runs long after it has returned.
    for (const auto& [edit, saida] : saidas)
        edit->OnExit = [this, saida = saida](QObject*) { (this->*saida)(); };
    DBDateEdit_Vencimento_Original->OnExit = [this](QObject*) { DATA_VENCIMENTO_ORIGINALExit(); };
    // These two fields react on being entered, not left, so they go through eventFilter, which
    // recognises them by pointer.
    DBEdit_Desconto->installEventFilter(this);
    DBDateEdit_Desconto->installEventFilter(this);

    const std::pair<QToolButton*, void (TF_Recebimento_Titulo_Conversao_Detalhe::*)()> botoes[] = {
        {b_Local, &TF_Recebimento_Titulo_Conversao_Detalhe::b_LocalClick},
        {b_empresa, &TF_Recebimento_Titulo_Conversao_Detalhe::b_empresaClick},
        {B_Especie, &TF_Recebimento_Titulo_Conversao_Detalhe::B_EspecieClick},
        {b_representante, &TF_Recebimento_Titulo_Conversao_Detalhe::b_representanteClick},
        {b_empenho, &TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick},
        {b_Especie_Cobranca, &TF_Recebimento_Titulo_Conversao_Detalhe::b_Especie_CobrancaClick},
        {b_banco, &TF_Recebimento_Titulo_Conversao_Detalhe::b_bancoClick},
        {b_indice, &TF_Recebimento_Titulo_Conversao_Detalhe::b_indiceClick},
    };
    for (const auto& [botao, clique] : botoes)
        ConnectHandler(botao, &QToolButton::clicked, this, [this, clique = clique] { (this->*clique)(); });
    // The first pair is spelled out to fix the element type of the list; the braces after it
    // convert to that type.
    for (const auto& [edit, botao] : {std::pair{DBEdit_Local, b_Local}, {DBEdit_Empresa, b_empresa},
                                      {DBEdit_Especie, B_Especie}, {DBEdit_Representante, b_representante},
                                      {DBEdit_Empenho, b_empenho}, {DBEdit_Especie_Cobranca, b_Especie_Cobranca},
                                      {DBEdit_Banco, b_banco}, {DBEdit_Indice, b_indice}})
        AtalhoPesquisa(edit, botao);
    FormCreate();
    FirstTabField = DBEdit_Local;
}

// Asks the data source on every call and keeps no pointer, so a data set exchanged behind the
// source is picked up. Callers get a reference that is never null: without a data set this throws.
TQuery& TF_Recebimento_Titulo_Conversao_Detalhe::destinos() const
{
    TQuery* q = DS_Titulo_Destino.DataSet();
    if (q == nullptr)
        throw Exception(QStringLiteral("Os títulos de destino não estão disponíveis."));
    return *q;
}

// Guards the handlers that write into the row. A row merely being browsed yields false; with no
// data set at all this throws, as destinos() does.
bool TF_Recebimento_Titulo_Conversao_Detalhe::editando() const
{
    const TDataSetState s = destinos().State();
    return s == dsEdit || s == dsInsert;
}

// Needs a current row, since the customer, company and bank are read from it. Just the three plain
// labels are looked up again; the other descriptions arrive with the row through their bound
// controls.
void TF_Recebimento_Titulo_Conversao_Detalhe::FormShow()
{
    FirstTabField = DBEdit_Local;
    TF_DetailGrid2::FormShow();
    Label30->setText(valor(QStringLiteral("SELECT /*PRG# 8004*/ RAZAO_SOCIAL FROM ZELVA_FIN.CLIENTE"
                                          " WHERE CODIGO_CLIENTE = :codigo"),
                           destinos().FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value())
                         .toString());
    // Read at each showing, so a changed setting takes effect the next time the dialog opens.
    // toInt gives 0 for a value that is not a number, which selects the "Empenho" caption.
    plano_contas_unificado = PegaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    Label4->setText(plano_contas_unificado != 0 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // Called directly because no field has been left yet. Both write only to labels, so they work
    // whether or not the row is being edited.
    CODIGO_EMPRESAExit();
    CODIGO_BANCOExit();
}

// Looks the name up by the code held in the row, not by the text in the edit, so the typed code
// must have reached the field before this runs. The result is itself a row field, hence the
// editing test, and DBText_Local shows it through its binding.
void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_EMPRESA_LOCALExit()
{
    if (!editando())
        return;
    TQuery& d = destinos();
    d.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA_ORIGEM"))
        .SetValue(valor(QStringLiteral("SELECT /*PRG# 8004*/ RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo"),
                        d.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value()));
}

// Needs no editing test, unlike the local company above: the name goes to Label42 and not into the
// row.
void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_EMPRESAExit()
{
    Label42->setText(valor(QStringLiteral("SELECT /*PRG# 8004*/ RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :codigo"),
                           destinos().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value())
                         .toString());
}

void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_ESPECIEExit()
{
    if (!editando())
        return;
    TQuery& d = destinos();
    d.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"))
        .SetValue(valor(QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO FROM ZELVA_FIN.ESPECIE_TITULO WHERE CODIGO_ESPECIE = :codigo"),
                        d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_REPRESENTANTEExit()
{
    if (!editando())
        return;
    TQuery& d = destinos();
    d.FieldByName(QStringLiteral("RAZAO_SOCIAL_REPRESENTANTE"))
        .SetValue(valor(QStringLiteral("SELECT /*PRG# 8004*/ RAZAO_SOCIAL FROM ZELVA_FIN.REPRESENTANTE"
                                       " WHERE CODIGO_REPRESENTANTE = :codigo"),
                        d.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_EMPENHOExit()
{
    if (!editando() || DBEdit_Empenho->text().isEmpty())
        return;
    TQuery& d = destinos();
    d.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetValue(valor(QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO FROM ZELVA_GER.EMPENHO WHERE CODIGO_EMPENHO = :codigo"),
                        d.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::ID_ESPECIE_COBRANCAExit()
{
    TQuery& d = destinos();
    const TField& especie = d.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"));
    if (especie.IsNull() || !editando())
        return;
    d.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_COBRANCA"))
        .SetValue(valor(QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO FROM ZELVA_FIN.ESPECIE_COBRANCA"
                                       " WHERE ID_ESPECIE_COBRANCA = :codigo"),
                        especie.Value()));
}

void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_BANCOExit()
{
    // Without a code there is nothing to query, and the label has to be emptied by hand: it is
    // bound to no field and would go on showing the bank of the title opened before.
    if (DBEdit_Banco->text().isEmpty()) {
        Label36->clear();
        return;
    }
    Label36->setText(valor(QStringLiteral("SELECT /*PRG# 8004*/ NOME FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :codigo"),
                           destinos().FieldByName(QStringLiteral("CODIGO_BANCO")).Value())
                         .toString());
}

// One query serves two purposes: the description goes into the row, only while it is being edited,
// and the mask goes onto the data set in any state.
void TF_Recebimento_Titulo_Conversao_Detalhe::CODIGO_INDICEExit()
{
    TQuery& d = destinos();
    // An empty vector means that no currency has this code, so both later uses test for it before
    // indexing. In that case the description becomes null and the mask falls back to \",0.00\", as
    // it also does when MASCARA is blank.
    const std::vector<QVariant> indice =
        PegaLinhaConsulta(QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO, MASCARA FROM ZELVA_FIN.INDICE"
                                         " WHERE CODIGO_INDICE = :codigo"),
                          {{QStringLiteral("codigo"), d.FieldByName(QStringLiteral("CODIGO_INDICE")).Value()}});
    if (editando())
        d.FieldByName(QStringLiteral("DESCRICAO_INDICE")).SetValue(indice.empty() ? QVariant() : indice[0]);
    // The currency's own mask, or the dialog's when it has none.
    const QString mascara = indice.empty() || indice[1].toString().isEmpty() ? QStringLiteral(",0.00") : indice[1].toString();
    // The format belongs to the data set, not to this dialog's edits. The daily interest and the
    // discount, which is a percentage, are left out and keep their own formats.
    for (const char* campo : {"VALOR", "MULTA", "DESPESAS"})
        d.SetDisplayFormat(QString::fromLatin1(campo), mascara);
}

// For a title being inserted, the due date follows the original one: leaving the field with 10/03
// sets DATA_VENCIMENTO to 10/03 too. A title reopened for changes is in dsEdit and returns at
// once, so a due date that differs from the original is kept.
void TF_Recebimento_Titulo_Conversao_Detalhe::DATA_VENCIMENTO_ORIGINALExit()
{
    TQuery& d = destinos();
    if (d.State() != dsInsert)
        return;
    d.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(d.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).Value());
    DBDateEdit_Vencimento->setEnabled(false);
    DBEdit_Indice->setFocus();
}

// Undoes the disabling done by DATA_DESCONTOEnter. Otherwise, after one visit with no discount,
// the date could not be reached even once a discount had been typed.
void TF_Recebimento_Titulo_Conversao_Detalhe::DESCONTOEnter() { DBDateEdit_Desconto->setEnabled(true); }

// A discount date makes sense only with a discount. With 5 in DESCONTO the method returns and the
// date can be typed; with 0 the date is cleared, if the row is being edited, and the user is sent
// on to the expenses.
void TF_Recebimento_Titulo_Conversao_Detalhe::DATA_DESCONTOEnter()
{
    TQuery& d = destinos();
    if (d.FieldByName(QStringLiteral("DESCONTO")).AsCurrency() != Currency())
        return;
    if (editando())
        d.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    // Focus moves before the date is disabled. Qt shifts the focus by itself when the focused
    // widget is disabled, and the next field would then be its choice and not this one.
    DBEdit_Despesas->setFocus();
    DBDateEdit_Desconto->setEnabled(false);
}

// Runs the entry handlers before the widget itself sees the event. They can throw, through
// destinos() for one, and Qt does not support exceptions leaving an event handler, hence
// RunGuarded. The base class still decides whether the event is passed on.
bool TF_Recebimento_Titulo_Conversao_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == DBEdit_Desconto)
            RunGuarded([this] { DESCONTOEnter(); });
        else if (watched == DBDateEdit_Desconto)
            RunGuarded([this] { DATA_DESCONTOEnter(); });
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Common path of the search buttons. resultado is the position, counted from 1, of the selected
// column whose value is stored: 2 for the lists that put the name first, 1 where the code leads.
// palavra is true for exactly those statements that contain :WordSearch, so the two must change
// together.
void TF_Recebimento_Titulo_Conversao_Detalhe::escolhe(TDBEdit* edit, const char* campo, const QString& sql, int resultado,
                                                      bool palavra,
                                                      const std::vector<std::pair<QString, QVariant>>& parametros)
{
    edit->setFocus();
    const QVariant escolhido = EscolheNaPesquisa(sql, resultado, palavra, parametros);
    // A null choice means nothing was picked; the code and its description stay as they were.
    if (escolhido.isNull())
        return;
    destinos().FieldByName(QString::fromLatin1(campo)).SetValue(escolhido);
    // Comes after the write because the exit handlers take the code from the row and would
    // otherwise look up the old one.
    edit->CheckExit();
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_LocalClick()
{
    escolhe(DBEdit_Local, "CODIGO_EMPRESA_LOCAL", QString::fromUtf8(kSqlEmpresas), 2, true);
}

// Offers the same permitted companies as b_LocalClick; the two differ only in the edit and the
// field that receive the code.
void TF_Recebimento_Titulo_Conversao_Detalhe::b_empresaClick()
{
    escolhe(DBEdit_Empresa, "CODIGO_EMPRESA", QString::fromUtf8(kSqlEmpresas), 2, true);
}

// The whole list is shown without a search word, so the statement has no :WordSearch and palavra
// is false.
void TF_Recebimento_Titulo_Conversao_Detalhe::B_EspecieClick()
{
    escolhe(DBEdit_Especie, "CODIGO_ESPECIE",
            QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\"\n"
                           "  FROM ZELVA_FIN.ESPECIE_TITULO\n"
                           " ORDER BY DESCRICAO"),
            2, false);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_representanteClick()
{
    escolhe(DBEdit_Representante, "CODIGO_REPRESENTANTE",
            QStringLiteral("SELECT /*PRG# 8004*/ RAZAO_SOCIAL \"Razão Social\", CODIGO_REPRESENTANTE \"Código\"\n"
                           "  FROM ZELVA_FIN.REPRESENTANTE\n"
                           " WHERE UPPER(RAZAO_SOCIAL) LIKE :WordSearch\n"
                           " ORDER BY RAZAO_SOCIAL"),
            2, true);
}

// Builds the statement in pieces: a fixed part limited to groups of type R or I, an optional
// restriction to ledger accounts, and the ordering last. Each piece ends in a line break or starts
// with a blank, which keeps the joined words apart.
void TF_Recebimento_Titulo_Conversao_Detalhe::b_empenhoClick()
{
    QString sql = QStringLiteral(
        "SELECT /*PRG# 8004*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\"\n"
        "  FROM ZELVA_GER.EMPENHO E, ZELVA_GER.GRUPO_EMPENHO G\n"
        " WHERE G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO\n"
        "   AND G.TIPO IN ('R', 'I')\n"
        "   AND UPPER(E.DESCRICAO) LIKE :WordSearch\n");
    std::vector<std::pair<QString, QVariant>> parametros;
    // Keeps the commitments whose code is an account of the title's company or of a company that
    // lists it as a branch, and only accounts for which POSSUI_FILHOS gives 0. If company 12 is a
    // branch of 10 in FILIAL, the accounts of both 12 and 10 qualify. With no company in the row,
    // both comparisons are unknown in SQL and the list comes out empty.
    if (plano_contas_unificado == 1) {
        sql += QStringLiteral(
            "   AND E.CODIGO_EMPENHO IN (SELECT C.CONTA FROM ZELVA_FIS.CONTA_CONTABIL C\n"
            "                             WHERE ((C.CODIGO_EMPRESA = :empresa)\n"
            "                                OR (C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F\n"
            "                                                          WHERE F.CODIGO_EMPRESA_FILIAL = :empresa)))\n"
            "                               AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) = 0)\n");
        // Added once although :empresa occurs twice, as parameters go by name, and only in this
        // branch, since the shorter statement has no such parameter.
        parametros.emplace_back(QStringLiteral("empresa"), destinos().FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    }
    // Sorts by the second column, the code, where the other searches sort by name.
    sql += QStringLiteral(" ORDER BY 2");
    escolhe(DBEdit_Empenho, "CODIGO_EMPENHO", sql, 2, true, parametros);
}

// The identifier is the first column here, so resultado is 1 and not 2.
void TF_Recebimento_Titulo_Conversao_Detalhe::b_Especie_CobrancaClick()
{
    escolhe(DBEdit_Especie_Cobranca, "ID_ESPECIE_COBRANCA",
            QStringLiteral("SELECT /*PRG# 8004*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\"\n"
                           "  FROM ZELVA_FIN.ESPECIE_COBRANCA\n"
                           " WHERE UPPER(DESCRICAO) LIKE :WordSearch\n"
                           " ORDER BY DESCRICAO"),
            1, true);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_bancoClick()
{
    escolhe(DBEdit_Banco, "CODIGO_BANCO",
            QStringLiteral("SELECT /*PRG# 8004*/ NOME \"Nome\", CODIGO_BANCO \"Código\"\n"
                           "  FROM ZELVA_FIN.BANCO\n"
                           " WHERE UPPER(NOME) LIKE :WordSearch\n"
                           " ORDER BY NOME"),
            2, true);
}

void TF_Recebimento_Titulo_Conversao_Detalhe::b_indiceClick()
{
    escolhe(DBEdit_Indice, "CODIGO_INDICE",
            QStringLiteral("SELECT /*PRG# 8004*/ DESCRICAO \"Descricao\", CODIGO_INDICE \"Código\"\n"
                           "  FROM ZELVA_FIN.INDICE\n"
                           " ORDER BY DESCRICAO"),
            2, false);
}

}  // namespace zelva

// A new title of the demo conversion of customer 803's titles, as
// "Adiciona" opens it: the dialog lives as long as the editor.
ZELVA_SCREEN(TF_Recebimento_Titulo_Conversao_Detalhe,
             {.caption = "Detalhes Recebimento", .openedBy = "TF_Recebimento_Titulo_Conversao, Adiciona e Modifica"},
             [] {
                 std::unique_ptr<QDialog> dialogo = zelva::DialogoDemonstracaoBaixa(7, [](zelva::TF_Recebimento_Titulo& tela) {
                     return new zelva::TF_Recebimento_Titulo_Conversao(tela);
                 });
                 // The unchecked cast relies on the helper returning the very dialog that the
                 // lambda created.
                 auto& conversao = static_cast<zelva::TF_Recebimento_Titulo_Conversao&>(*dialogo);
                 zelva::TF_Recebimento_Titulo_Conversao_Detalhe& detalhe = *conversao.F_Detalhe;
                 // The row must exist before FormShow, which reads its customer, company and bank.
                 // Being in insert state, it also lets the handlers called below write their
                 // descriptions.
                 conversao.Q_Titulo_Destino.Insert();
                 detalhe.FormShow();
                 // Stands in for the user leaving these fields: FormShow looks up only the company
                 // and bank names. The commitment and collection kind handlers do nothing if their
                 // code is empty.
                 detalhe.CODIGO_EMPRESA_LOCALExit();
                 detalhe.CODIGO_EMPENHOExit();
                 detalhe.ID_ESPECIE_COBRANCAExit();
                 detalhe.CODIGO_INDICEExit();
                 // The editor keeps its dialog, hidden, for as long as it lives.
                 detalhe.setParent(nullptr, Qt::Window);
                 // Turns the ownership round, so that the editor becomes the child of its own
                 // detail dialog. The detail was detached first, because a widget must not end up
                 // as its parent's parent. Qt::Window keeps the editor a separate window instead
                 // of embedding it.
                 dialogo->setParent(&detalhe, Qt::Window);
                 // From here the detail dialog owns the editor as its parent. Without the release,
                 // the smart pointer would delete the editor at the end of this block, while the
                 // returned dialog still uses its data source.
                 dialogo.release();
                 return std::unique_ptr<QDialog>(&detalhe);
             })
