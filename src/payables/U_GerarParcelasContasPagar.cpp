/*
 * Creates a series of payable titles from the one open in the editor. b_parcelaClick saves the
 * title, runs the dialog modally and then reopens the list on the result. In between, B_OKClick
 * reads the choices, inserts the installments in one transaction and has CopiaRateioCusto divide
 * the cost rows for each. The two sides communicate through v_new_sequencial, which holds the key
 * of the last installment, or 0 when none was created.
 */
#include "payables/U_GerarParcelasContasPagar.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/Recusa.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "payables/CompanheirosApoio.h"
#include "payables/CompanheirosDemonstracao.h"
#include "payables/ParcelasTitulo.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/core/Rateio.h"
#include "platform/ui/Application.h"
#include "platform/database/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DataValueEdits.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

using namespace companheiros;

namespace {

DateEdit* dataEdit(QWidget* parent, const char* nome)
{
    auto* d = new DateEdit(parent);
    d->setObjectName(QString::fromLatin1(nome));
    return d;
}

// Each button's id is its position in itens, so the order of the captions is part of the logic:
// the term captions must follow the enum Prazo, and the origin captions must keep the forecast at
// 1. The button group comes back through botoes and belongs to the box.
QGroupBox* grupo(QWidget* parent, const char* nome, const QString& titulo, QButtonGroup*& botoes, const QStringList& itens,
                 bool horizontal)
{
    auto* g = new QGroupBox(titulo, parent);
    g->setObjectName(QString::fromLatin1(nome));
    botoes = new QButtonGroup(g);
    QBoxLayout* l = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
    for (int i = 0; i < itens.size(); ++i) {
        auto* r = new QRadioButton(itens[i], g);
        botoes->addButton(r, i);
        l->addWidget(r);
    }
    return g;
}

// Accepts blanks around the number, but throws EConvertError for empty text or anything like
// "12x", which ends the calling handler at that point.
qint64 inteiro(const QString& texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um número inteiro válido"));
    return n;
}

// The columns an installment copies from its source unchanged.
const char* const kColunasCopiadas =
    "CODIGO_EMPENHO, CODIGO_FORNECEDOR, MULTA, MORA_DIARIA, DESCONTO, TIPO_DESCONTO, DATA_DESCONTO, SEQUENCIAL_ESPECIE_TITULO,\n"
    "       ABATIMENTO, DESPESAS, CODIGO_EMPRESA, CODIGO_INDICE, NUMERO_TITULO_BANCO, CODIGO_OBJETO_CUSTO, CODIGO_BANCO,\n"
    "       DESCONTO_DIARIO, SEQUENCIAL_NOTA_ENTRADA, JUROS_MULTA, JUROS_MORA, ID_CONTRATO, VALOR_JUROS, OBSERVACAO,\n"
    "       MODALIDADE_PAGAMENTO, CAMPO_LIVRE, CODIGO_AGENCIA_FORNECEDOR, DIGITO_AGENCIA_FORNECEDOR, CODIGO_BANCO_FORNECEDOR,\n"
    "       CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_FORNECEDOR, TIPO_DOCUMENTO, FINALIDADE_DOC, TIPO_CONTA, INSTRUCAO, CARTEIRA,\n"
    "       FATOR_VENCIMENTO, DIGITO_CODIGO_BARRA, NOSSO_NUMERO";

}  // namespace

// Only references to the editor and the list are kept, so both must outlive this dialog. The
// editor's date controls must already exist, because the last calls of the constructor read them.
TF_GerarParcelasContasPagar::TF_GerarParcelasContasPagar(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista,
                                                         QWidget* parent)
    : TF_Single_Form(parent), m_editor(editor), m_lista(lista)
{
    setObjectName(QStringLiteral("F_GerarParcelasContasPagar"));
    setWindowTitle(QStringLiteral("Gerar Parcelas Contas Pagar"));
    setDesignSize(QSize(440, 330));
    B_OK = criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QStringLiteral("Gera as parcelas"), QSize(75, 26), B_Sair);

    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaximumWidth(70);
    Label4 = rotulo(this, QStringLiteral("Valor Parcela"), "Label4");
    Label7 = rotulo(this, QString(), "Label7");
    AdrockRadioGroup1 = grupo(this, "AdrockRadioGroup1", QStringLiteral("Prazo"), m_prazo,
                              {QStringLiteral("Data Fixa"), QStringLiteral("Dia Fixo"), QStringLiteral("Projeção Dias")}, false);
    cxDateEdit1 = dataEdit(this, "cxDateEdit1");
    // Beside the mode it belongs to, with no label of its own.
    cxDateEdit1->setAccessibleName(QStringLiteral("Data Fixa"));
    edtDiaFixo = new QLineEdit(this);
    edtDiaFixo->setObjectName(QStringLiteral("edtDiaFixo"));
    edtDiaFixo->setMaximumWidth(50);
    edtDiaFixo->setToolTip(QStringLiteral("Os vencimentos seguem a data base, mês a mês"));
    Edit2 = new QLineEdit(QStringLiteral("30"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setMaximumWidth(50);
    cxRadioGroup1 = grupo(this, "cxRadioGroup1", QStringLiteral("Origem"), m_origem,
                          {QStringLiteral("Manter  Origem"), QStringLiteral("Previsão")}, true);
    // The forecast's fields share one frame, so a single setVisible shows or hides them together.
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    EditEmpresaLocal = new QLineEdit(Panel2);
    EditEmpresaLocal->setObjectName(QStringLiteral("EditEmpresaLocal"));
    EditEmpresaLocal->setMaximumWidth(60);
    B_Local = botaoPesquisa(Panel2, "B_Local");
    Label10 = rotulo(Panel2, QString(), "Label10");
    cxDateEdit2 = dataEdit(Panel2, "cxDateEdit2");

    auto* local = new QGridLayout(Panel2);
    local->setContentsMargins(0, 0, 0, 0);
    local->addWidget(rotulo(Panel2, QStringLiteral("Local")), 0, 0);
    auto* codigo = new QHBoxLayout;
    codigo->addWidget(EditEmpresaLocal);
    codigo->addWidget(B_Local);
    codigo->addWidget(Label10, 1);
    local->addLayout(codigo, 0, 1);
    local->addWidget(rotulo(Panel2, QStringLiteral("Emissão")), 1, 0);
    local->addWidget(cxDateEdit2, 1, 1, Qt::AlignLeft);

    auto* prazo = new QGridLayout;
    prazo->addWidget(AdrockRadioGroup1, 0, 0, 3, 1);
    prazo->addWidget(cxDateEdit1, 0, 1);
    prazo->addWidget(edtDiaFixo, 1, 1);
    auto* dias = new QHBoxLayout;
    dias->addWidget(Edit2);
    dias->addWidget(rotulo(this, QStringLiteral("dias")));
    dias->addStretch();
    prazo->addLayout(dias, 2, 1);
    prazo->setColumnStretch(2, 1);

    auto* form = new QFormLayout;
    form->setHorizontalSpacing(8);
    form->addRow(QStringLiteral("Parcelas"), Edit1);
    form->addRow(Label4, Label7);
    auto* corpo = new QVBoxLayout;
    corpo->setContentsMargins(10, 10, 10, 10);
    corpo->addLayout(form);
    corpo->addLayout(prazo);
    corpo->addWidget(cxRadioGroup1);
    corpo->addWidget(Panel2);
    corpo->addStretch();
    // The cast relies on the base form having installed a QVBoxLayout; it must be changed along
    // with the base if that layout ever becomes another type.
    static_cast<QVBoxLayout*>(layout())->addLayout(corpo, 1);

    // idClicked reports clicks by the user, not setChecked from code. That is why the Define
    // methods call the click handlers themselves.
    ConnectHandler(m_prazo, &QButtonGroup::idClicked, this, [this] { AdrockRadioGroup1Click(); });
    ConnectHandler(m_origem, &QButtonGroup::idClicked, this, [this] { cxRadioGroup1Click(); });
    ConnectHandler(B_Local, &QToolButton::clicked, this, [this] { B_LocalClick(); });
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    ConnectHandler(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1Exit(); });
    ConnectHandler(EditEmpresaLocal, &QLineEdit::editingFinished, this, [this] { EditEmpresaLocalExit(); });
    AtalhoPesquisa(EditEmpresaLocal, B_Local);
    // These come last because their handlers touch widgets created above.
    DefinePrazo(ProjecaoDias);
    DefinePrevisao(false);
}

TF_GerarParcelasContasPagar::~TF_GerarParcelasContasPagar() = default;

int TF_GerarParcelasContasPagar::ItemPrazo() const { return m_prazo->checkedId(); }

// An item without a button leaves the current choice as it is, but the fields are still refreshed
// to match it.
void TF_GerarParcelasContasPagar::DefinePrazo(int item)
{
    if (QAbstractButton* b = m_prazo->button(item))
        b->setChecked(true);
    AdrockRadioGroup1Click();
}

bool TF_GerarParcelasContasPagar::Previsao() const { return m_origem->checkedId() == 1; }

void TF_GerarParcelasContasPagar::DefinePrevisao(bool previsao)
{
    m_origem->button(previsao ? 1 : 0)->setChecked(true);
    cxRadioGroup1Click();
}

void TF_GerarParcelasContasPagar::FormShow()
{
    TF_Single_Form::FormShow();
    const QString texto = Edit1->text().trimmed();
    bool ok = false;
    const qint64 n = texto.toLongLong(&ok);
    // Normalises the count: " 03 " becomes "3", while "0" or text that is not a number becomes
    // empty.
    Edit1->setText(ok && n != 0 ? QString::number(n) : QString());
    // Cleared at each showing, so closing the dialog without generating anything tells
    // b_parcelaClick to stay on the original title.
    v_new_sequencial = 0;
    // Checking the button from code does not run cxRadioGroup1Click, so the panel has to be hidden
    // explicitly on the next line.
    m_origem->button(0)->setChecked(true);
    Panel2->setVisible(false);
}

// Shows only the field of the chosen mode. A hidden field keeps its value, and B_OKClick depends
// on that: it reads cxDateEdit1 as the base date in every mode.
void TF_GerarParcelasContasPagar::AdrockRadioGroup1Click()
{
    const int item = ItemPrazo();
    cxDateEdit1->setVisible(item == DataFixa);
    edtDiaFixo->setVisible(item == DiaFixo);
    Edit2->setVisible(item == ProjecaoDias);
    const auto vencimento = m_editor.DBDateEdit2->Value();
    // Returning to the fixed date replaces what was typed there with the editor's due date. If the
    // editor has none, the old value stays.
    if (item == DataFixa && vencimento)
        cxDateEdit1->SetValue(vencimento);
}

void TF_GerarParcelasContasPagar::cxRadioGroup1Click()
{
    const bool previsao = Previsao();
    // Must be worked out before setVisible changes the answer. The fields are filled only when the
    // panel goes from hidden to shown, so clicking the forecast again does not overwrite what the
    // user typed. isVisibleTo gives the right answer even while the dialog itself is not on
    // screen.
    const bool aparece = previsao && !Panel2->isVisibleTo(this);
    Panel2->setVisible(previsao);
    if (!aparece || !m_lista.Q_TituloPagar.Active())
        return;
    TQuery& t = m_lista.Q_TituloPagar;
    EditEmpresaLocal->setText(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsString());
    // The company name is optional in the list's query; without that field the label is simply
    // left empty.
    TField* razao = t.FindField(QStringLiteral("RAZAO_SOCIAL_LOCAL"));
    Label10->setText(razao ? razao->AsString() : QString());
    if (const auto emissao = m_editor.DBDateEdit1->Value())
        cxDateEdit2->SetValue(emissao);
}

void TF_GerarParcelasContasPagar::B_LocalClick()
{
    EditEmpresaLocal->setFocus();
    const QVariant escolhido = pesquisa2(QStringLiteral("select /*PRG#6123*/ codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" "
                                                        "from zelva_fis.empresa where codigo_empresa in (select * from zelva.empresas_permitidas)"),
                                         {}, 1);
    // A null result means nothing was chosen, and the code already typed is kept.
    if (escolhido.isNull())
        return;
    EditEmpresaLocal->setText(escolhido.toString());
    // setText does not emit editingFinished, so the name lookup is called by hand.
    EditEmpresaLocalExit();
}

void TF_GerarParcelasContasPagar::EditEmpresaLocalExit()
{
    // An empty code is accepted here, since it matters only for a forecast; B_OKClick refuses it
    // then.
    if (EditEmpresaLocal->text().trimmed().isEmpty())
        return;
    Label10->setText(PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("Razao_social"),
                                    QStringLiteral("CODIGO_EMPRESA"), QString(), EditEmpresaLocal->text().trimmed())
                         .toString());
}

// Checks only that something was typed. Text that is not a number and counts of zero or less are
// dealt with in B_OKClick.
void TF_GerarParcelasContasPagar::Edit1Exit()
{
    if (Edit1->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Digite a quantidade de parcelas !"), mtError, {mbOK});
        Edit1->setFocus();
        return;
    }
    Label4->setVisible(true);
}

// Runs the whole operation from the editor's side: save, show the dialog, then requery. The
// requery happens even if the dialog was closed without generating, so the editor is always put
// back on a freshly read title.
void TF_GerarParcelasContasPagar::b_parcelaClick()
{
    TQuery& t = m_lista.Q_TituloPagar;
    if (m_editor.DBEdit7->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), mtError, {mbOK});
        m_editor.DBEdit4->setFocus();
        return;
    }
    m_editor.GeraCustoTituloPagar();
    TField* baixa = t.FindField(QStringLiteral("DATA_BAIXA"));
    const bool emEdicao = t.State() == dsEdit || t.State() == dsInsert;
    // The title is saved first because the installments are copied from its database row, not from
    // the values on screen. A title with a settlement date, or one that is not being edited, is
    // left alone.
    if (m_editor.AtivaOuDesativa && (!baixa || baixa->IsNull()) && emEdicao) {
        if (m_lista.utiliza_devolucao != 0)
            m_editor.Gravar(t);
        else
            m_editor.Grava();
    }
    Edit1->setText(QStringLiteral("1"));
    Label7->setText(FormatNumberMask(t.FieldByName(QStringLiteral("VALOR")).AsCurrency(), QStringLiteral("##,###,##0.00")));
    // Needed even though the projection mode chosen next hides this field: it is the date the
    // series is counted from, and AdrockRadioGroup1Click fills it only for the fixed date.
    if (const auto vencimento = m_editor.DBDateEdit2->Value())
        cxDateEdit1->SetValue(vencimento);
    DefinePrazo(ProjecaoDias);
    (void)ShowModal(*this);

    // The key is taken before the query is closed, while the current row can still be read.
    // Generating three installments leaves the editor on the third; generating none leaves it on
    // the original title.
    const QVariant chave = v_new_sequencial != 0 ? QVariant(v_new_sequencial) : t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    // Edits still pending at this point are dropped, and the row is read again from the database.
    if (t.State() == dsEdit || t.State() == dsInsert)
        t.Cancel();
    t.Close();
    // The main SQL is put back before any parameter is bound, since the names bound below belong
    // to that text.
    if (!m_lista.GetSQLPrincipal().isEmpty())
        t.SQL.SetText(m_lista.GetSQLPrincipal());
    t.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    t.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    t.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        t.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
    // Looked up with a null test because not every SQL text used here needs to have this
    // parameter.
    if (TParam* pagfor = t.FindParam(QStringLiteral("RETORNO_PAGFOR")))
        pagfor->SetAsInteger(0);
    t.Open();
    if (!t.IsEmpty())
        t.Edit();
    // The cost query is moved to the same key as the list, so title and distribution on screen
    // belong together.
    TQuery& custo = m_editor.Q_Custo_Titulo_Pagar;
    custo.Close();
    custo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
    custo.Open();
    m_editor.PageControl1->setCurrentWidget(m_editor.TabSheet1);
    if (m_editor.DBDateEdit2->isEnabled())
        m_editor.DBDateEdit2->setFocus();
    m_editor.gerou_parcela = 1;
}

// The order protects the data: count and dates are read first, then the user confirms, then the
// title is saved, and only then does the transaction start. The dialog stays open afterwards.
void TF_GerarParcelasContasPagar::B_OKClick()
{
    const qint64 quantidade = inteiro(Edit1->text());
    TQuery& t = m_lista.Q_TituloPagar;
    // Each installment gets the title's full value, not a share of it: a title of 100.00 with a
    // count of 3 adds three titles of 100.00. Only the last one may be adjusted, further down.
    const Currency valorParcela = t.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    // A count of none creates nothing: said so, not reported as done.
    if (quantidade <= 0) {
        MessageDlg(QStringLiteral("Informe uma quantidade de parcelas maior que zero !"), mtError, {mbOK});
        Edit1->setFocus();
        return;
    }
    const int prazo = ItemPrazo();
    const bool previsao = Previsao();
    // The dates are read before anything is written: the base of the
    // series, even while its edit is hidden, and the forecast's issue date.
    QDate vencimento = toQDate(DiaInformado(*cxDateEdit1, QStringLiteral("Data Fixa")));
    // Stays empty unless a forecast is chosen. A forecast without a date is not refused here but
    // inside the loop, where the refusal takes the common rollback path.
    const std::optional<TDateTime> emissao = previsao ? cxDateEdit2->Value() : std::nullopt;
    const QString textoEmissao = emissao ? DateToStr(*emissao) : QString();
    if (MessageDlg(QStringLiteral("Confirma a criação das parcelas?"), mtInformation, mbYesNo) != mrYes)
        return;
    TField* baixa = t.FindField(QStringLiteral("DATA_BAIXA"));
    // Repeats the save made before the dialog opened, for a title that is still in edit, because
    // the INSERT reads the stored row.
    if (m_editor.AtivaOuDesativa && (!baixa || baixa->IsNull()) && (t.State() == dsEdit || t.State() == dsInsert))
        m_editor.Grava();

    // The interval is read only for the projection, so leftover text in the hidden field cannot
    // stop the other modes. A bad number throws here, before the transaction begins.
    const int intervalo = prazo == ProjecaoDias ? int(inteiro(Edit2->text())) : 0;
    QDate primeiro;
    const double origem = t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsFloat();
    const NumeroParcelado numero = DivideNumeroTitulo(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
    qint64 contador = PrimeiroContadorParcela(numero);

    TDatabase& database = t.Database();
    // A transaction that is already open belongs to the caller. In that case this method neither
    // commits nor rolls back, and passes failures on so that the caller can decide.
    const bool proprio = !database.InTransaction();
    if (proprio)
        database.StartTransaction();
    v_new_sequencial = 0;
    double ultimo = 0;
    try {
        for (qint64 i = 1; i <= quantidade; ++i) {
            if (prazo == ProjecaoDias) {
                // Each date builds on the previous one: a base of 10 January with 30 days gives 9
                // February and then, in a common year, 11 March. The fixed date matches neither
                // branch, so the whole series falls due on the same day.
                vencimento = vencimento.addDays(intervalo);
            } else if (prazo == DiaFixo) {
                // The base is set aside on the first turn, before vencimento is overwritten.
                if (i == 1)
                    primeiro = vencimento;
                // Months are counted from the base, not from the previous due date, so a short
                // month does not shift the later ones. From 30 January the series gives 28
                // February and then 30 March; stepping on from 28 February would give 31 March,
                // because ADD_MONTHS maps a month's last day to a last day.
                vencimento = QDate::fromString(
                    valor(QStringLiteral("select TO_CHAR(ADD_MONTHS(:data,:parcela),'DD/MM/YYYY') data_vendimento \n  from dual"),
                          {{QStringLiteral("data"), primeiro}, {QStringLiteral("parcela"), i}})
                        .toString(),
                    QStringLiteral("dd/MM/yyyy"));
            }
            const QString origemParcela = previsao ? QStringLiteral("P") : t.FieldByName(QStringLiteral("ORIGEM")).AsString();
            m_editor.Verifica_Rateio();
            if (previsao) {
                if (EditEmpresaLocal->text().trimmed().isEmpty())
                    throw ERecusa(QStringLiteral("É necessário informar a Empresa Local!  "), mtError);
                if (!emissao)
                    throw ERecusa(QStringLiteral("É necessário informar data de Emissão!  "), mtError);
            }
            const double novo = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_TITULO_PAGAR"));
            Currency valorDesta = valorParcela;
            if (origemParcela != QLatin1String("P") && i == quantidade) {
                // The last installment takes what the purchase note still lacks, so rounding
                // differences end there. With a note of 1000.00 whose titles add up to 666.66 so
                // far, it becomes 333.34. The sum has to be read at this point, after the earlier
                // installments were inserted, or they would be missing from it.
                const QVariant resto = valor(
                    QStringLiteral(" SELECT /*PRG#6123*/  NVL((N.VALOR_TOTAL - SUM(NVL(T.VALOR,0))),0) Valor_UtilmaParcela\n"
                                   "   FROM ZELVA_MAT.NOTA_ENTRADA N, ZELVA_FIN.TITULO_PAGAR T\n"
                                   "  WHERE T.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA\n"
                                   "    AND N.SEQUENCIAL_NOTA_ENTRADA = (SELECT O.SEQUENCIAL_NOTA_ENTRADA FROM ZELVA_FIN.TITULO_PAGAR O\n"
                                   "                                      WHERE O.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL)\n"
                                   "  GROUP BY N.VALOR_TOTAL"),
                    {{QStringLiteral("SEQUENCIAL"), origem}});
                // A remainder that is null, zero or negative is ignored, and the installment keeps
                // the title's value.
                if (!resto.isNull() && Centavos(resto.toDouble()) > 0) {
                    valorDesta = Currency::fromCents(Centavos(resto.toDouble()));
                    Label7->setText(FormatNumberMask(valorDesta, QStringLiteral("##,###,##0.00")));
                }
            }
            v_numero_titulo = NumeroDaParcela(numero, contador++);
            // A number counts as taken only together with the same company, kind and supplier. One
            // clash refuses the whole series, including the installments inserted on earlier
            // turns.
            const int existentes = contagem(
                QStringLiteral("select /*PRG#6123*/ count(1) contador \nfrom   zelva_fin.titulo_pagar \n"
                               "where  numero_titulo = :numero and codigo_empresa = :empresa\n"
                               "  and  sequencial_especie_titulo = :especie and codigo_fornecedor = :fornecedor"),
                {{QStringLiteral("numero"), v_numero_titulo},
                 {QStringLiteral("empresa"), t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()},
                 {QStringLiteral("especie"), t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value()},
                 {QStringLiteral("fornecedor"), t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
            if (existentes > 0)
                throw ERecusa(
                    QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                   "fornecedor, espécie e empresa!"),
                    mtWarning);
            // The shared column list is used for both the target and the SELECT, which keeps the
            // positions aligned; a column added to it is copied without further change. Dates
            // travel as text in the mask that TO_DATE names, so the session's date format plays no
            // part. The due date fills both the original and the current column. With origin 'P'
            // the issue date and local company come from the dialog, otherwise from the source
            // title.
            executa(QStringLiteral(
                        "BEGIN\n"
                        "INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, NUMERO_TITULO, "
                        "DATA_VENCIMENTO_ORIGINAL,\n"
                        "       DATA_VENCIMENTO, VALOR_TITULO, ORIGEM, CODIGO_USUARIO, USUARIO_CRIACAO, DATA_EMISSAO,\n"
                        "       CODIGO_EMPRESA_LOCAL, ")
                        + QLatin1String(kColunasCopiadas)
                        + QStringLiteral(")\n"
                                         "SELECT :NOVO, :NUMERO, TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'), "
                                         "TO_DATE(:VENCIMENTO, 'DD/MM/YYYY'),\n"
                                         "       :VALOR, :ORIGEM, UID, USER,\n"
                                         "       DECODE(:ORIGEM, 'P', TO_DATE(:EMISSAO, 'DD/MM/YYYY'), DATA_EMISSAO),\n"
                                         "       DECODE(:ORIGEM, 'P', :EMPRESA_LOCAL, CODIGO_EMPRESA_LOCAL), ")
                        + QLatin1String(kColunasCopiadas)
                        + QStringLiteral(
                            "\n  FROM ZELVA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL;\nEND;"),
                    {{QStringLiteral("NOVO"), novo},
                     {QStringLiteral("NUMERO"), v_numero_titulo},
                     {QStringLiteral("VENCIMENTO"), vencimento.toString(QStringLiteral("dd/MM/yyyy"))},
                     {QStringLiteral("VALOR"), QVariant::fromValue(valorDesta)},
                     {QStringLiteral("ORIGEM"), origemParcela},
                     {QStringLiteral("EMISSAO"), textoEmissao},
                     {QStringLiteral("EMPRESA_LOCAL"), EditEmpresaLocal->text().trimmed()},
                     {QStringLiteral("SEQUENCIAL"), origem}});
            // Receives valorDesta rather than valorParcela, so that the cost rows of an adjusted
            // last installment add up to its own value.
            CopiaRateioCusto(valorDesta, novo, origem);
            // Kept in a local until the series is complete; v_new_sequencial must not name a title
            // that a rollback removes.
            ultimo = novo;
        }
        if (proprio)
            database.Commit();
    } catch (const ERecusa& recusa) {
        // Nothing of the series stays; the refusal is told once it is gone.
        if (proprio && database.InTransaction())
            database.Rollback();
        v_new_sequencial = 0;
        // Inside a caller's transaction the rows are still there, so the refusal has to reach the
        // caller, who alone can undo them.
        if (!proprio)
            throw;
        DizRecusa(recusa);
    } catch (...) {
        // Other failures are undone in the same way but always passed on, since only refusals are
        // reported by this method.
        if (proprio && database.InTransaction())
            database.Rollback();
        v_new_sequencial = 0;
        throw;
    }
    // Reached only after the whole series succeeded; b_parcelaClick uses this key to reopen the
    // list.
    v_new_sequencial = ultimo;
    MessageDlg(QStringLiteral("Parcelas geradas com sucesso !"), mtInformation, {mbOK});
    Edit1->setFocus();
}

// The source's cost rows in their order, each in proportion to its amount,
// the rounding cent on the last: the copy adds up to the installment.
void TF_GerarParcelasContasPagar::CopiaRateioCusto(Currency total, double novo, double origem)
{
    // A title that already has cost rows is left as it is, because adding the copies would count
    // the costs twice.
    if (contagem(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :NOVO"),
                 {{QStringLiteral("NOVO"), novo}})
        > 0)
        return;
    TQuery linhas(QStringLiteral("Data_Base"));
    abre(linhas,
         QStringLiteral("SELECT ID_CUSTO_TITULO_PAGAR, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR\n"
                        "  FROM ZELVA_FIN.CUSTO_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :ORIGEM\n"
                        " ORDER BY ID_CUSTO_TITULO_PAGAR"),
         {{QStringLiteral("ORIGEM"), origem}});
    // The amounts are collected in a first pass because the division needs all the weights at
    // once. A source without cost rows inserts nothing.
    std::vector<std::int64_t> pesos;
    for (linhas.First(); !linhas.Eof(); linhas.Next())
        pesos.push_back(linhas.FieldByName(QStringLiteral("VALOR")).AsCurrency().cents());
    // Works in whole cents: three equal rows and a total of 1.00 give 0.33, 0.33 and 0.34.
    const std::vector<std::int64_t> partes = RateiaCentavos(pesos, total.cents());
    std::size_t i = 0;
    // The second pass walks the same rows in the same order as the first, with i advancing
    // alongside, so partes[i] belongs to the current row.
    for (linhas.First(); !linhas.Eof(); linhas.Next(), ++i)
        executa(QStringLiteral("INSERT INTO ZELVA_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR,\n"
                               "       CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, ORIGEM, ID_HISTORICO, VALOR)\n"
                               "VALUES (ZELVA_FIN.SQ_CUSTO_TITULO_PAGAR.NEXTVAL, :NOVO, :OBJETO, :EMPENHO, :ORIGEM, :HISTORICO, :VALOR)"),
                {{QStringLiteral("NOVO"), novo},
                 {QStringLiteral("OBJETO"), linhas.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value()},
                 {QStringLiteral("EMPENHO"), linhas.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value()},
                 {QStringLiteral("ORIGEM"), linhas.FieldByName(QStringLiteral("ORIGEM")).Value()},
                 {QStringLiteral("HISTORICO"), linhas.FieldByName(QStringLiteral("ID_HISTORICO")).Value()},
                 {QStringLiteral("VALOR"), QVariant::fromValue(Currency::fromCents(partes[i]))}});
}

}  // namespace zelva

// The constructor needs an editor and a list, so this screen goes through a helper instead of
// being built on its own.
ZELVA_SCREEN(TF_GerarParcelasContasPagar,
             {.caption = "Gerar Parcelas Contas Pagar", .openedBy = "o botão Gerar Parcelas do título a pagar (TF_Titulo_Pagar_Detalhe)"},
             [] { return zelva::NoTituloDosCompanheiros<zelva::TF_GerarParcelasContasPagar>(); })
