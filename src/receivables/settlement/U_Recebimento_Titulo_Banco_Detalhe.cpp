/*
 * Edits the amounts, accounts and note of one work row, the current one of
 * Tela.Q_Recebimento_Titulo. Opening copies the row into the fields, and from then on the texts in
 * the fields are the working values: leaving an amount reads them all, recalculates and writes
 * them back. Saving recalculates once more, refuses if an account is missing, and then either
 * calls GravaRecebimento or updates the work row. Tag carries the outcome, 1 after a save and 0
 * otherwise. SoContas is read while the row is loaded, so a caller has to set it before Abre.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"

namespace zelva {

namespace {

// Gives two decimals and digit grouping, so 1234.5 gains a thousands separator and a second
// decimal. valorDe has to be able to read this text back, because the fields hold the sole copy of
// the amounts during editing.
QString valorTexto(Currency v) { return FormatNumberMask(v, QStringLiteral("##,###,##0.00")); }
Currency valorDe(const QLineEdit* e) { return ConverteTextoQuantia(e->text(), Currency()); }

QLineEdit* valorEdit(QWidget* parent, const char* nome)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(120);
    return e;
}

// The accounts of the company or of a company that lists it as its branch.
const char* const kContaDaEmpresa =
    "select descricao from zelva_fis.conta_contabil where conta = :conta and"
    " (    (codigo_empresa = :empresa)"
    "  OR (codigo_empresa IN (SELECT e.codigo_empresa FROM zelva_fis.filial e WHERE e.codigo_empresa_filial = :empresa)))";

}  // namespace

// Builds and wires the widgets but loads no row. This leaves the caller room to set SoContas or
// GravaRecebimento before Abre or FormShow reads the data.
TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(TF_Recebimento_Titulo& tela, QWidget* parent)
    : TF_Single_Form(parent),
      Tela(tela),
      DBText_Titulo(new QLabel(this)),
      DBText_Vencimento(new QLabel(this)),
      DBText_Valor(new QLabel(this)),
      DBText_Aberto(new QLabel(this)),
      DBDateEdit1(DataBaixa(this, "DBDateEdit1")),
      RadioBruto(new QRadioButton(QStringLiteral("&Bruto"), this)),
      RadioLiquido(new QRadioButton(QStringLiteral("&Líquido"), this)),
      DBEdit1(valorEdit(this, "DBEdit1")),
      DBEdit6(valorEdit(this, "DBEdit6")),
      DBEdit7(valorEdit(this, "DBEdit7")),
      DBEdit8(valorEdit(this, "DBEdit8")),
      DBEdit9(valorEdit(this, "DBEdit9")),
      DBEdit10(valorEdit(this, "DBEdit10")),
      DBEdit11(new QLineEdit(this)),
      DBEdit12(new QLineEdit(this)),
      DBEdit13(new QLineEdit(this)),
      DBEdit14(new QLineEdit(this)),
      Label_CA1(new QLabel(this)),
      Label_CA2(new QLabel(this)),
      Label_CD1(new QLabel(this)),
      Label_CD2(new QLabel(this)),
      DBMemo1(new QPlainTextEdit(this)),
      B_Grava(criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Grava o recebimento"),
                        QSize(60, 26), B_Sair))
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento Título"));
    setDesignSize(QSize(600, 420));
    // The date is shown but locked by default. FormShow fills it without touching this state, so
    // an opener that wants it editable can enable it once, before or after loading.
    DBDateEdit1->setEnabled(false);
    RadioBruto->setChecked(true);
    int n = 11;
    for (QLineEdit* e : {DBEdit11, DBEdit12, DBEdit13, DBEdit14})
        e->setObjectName(QStringLiteral("DBEdit%1").arg(n++));
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setMaximumHeight(70);

    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 8);
    const auto rotulo = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Título"), 0, 0);
    g->addWidget(DBText_Titulo, 0, 1);
    g->addWidget(rotulo("Vencimento"), 0, 2);
    g->addWidget(DBText_Vencimento, 0, 3);
    g->addWidget(rotulo("Valor"), 1, 0);
    g->addWidget(DBText_Valor, 1, 1);
    g->addWidget(rotulo("Valor em Aberto"), 1, 2);
    g->addWidget(DBText_Aberto, 1, 3);
    g->addWidget(rotulo("Data"), 2, 0);
    g->addWidget(DBDateEdit1, 2, 1);
    g->addWidget(RadioBruto, 3, 0);
    g->addWidget(DBEdit1, 3, 1);
    g->addWidget(RadioLiquido, 3, 2);
    g->addWidget(DBEdit6, 3, 3);
    // Each entry ties an amount to its account and description, so the loop can lay out and wire
    // the four bands alike. A new band would also need its place in Valores, mostra and FormShow,
    // which name the fields one by one.
    const struct {
        const char* rotulo;
        QLineEdit* valor;
        QLineEdit* conta;
        QLabel* descricao;
    } faixas[] = {{"Acréscimo 1", DBEdit7, DBEdit11, Label_CA1},
                  {"Acréscimo 2", DBEdit8, DBEdit12, Label_CA2},
                  {"Desconto 1", DBEdit9, DBEdit13, Label_CD1},
                  {"Desconto 2", DBEdit10, DBEdit14, Label_CD2}};
    int linha = 4;
    for (const auto& f : faixas) {
        g->addWidget(rotulo(f.rotulo), linha, 0);
        g->addWidget(f.valor, linha, 1);
        g->addWidget(f.conta, linha, 2);
        g->addWidget(f.descricao, linha, 3);
        ConnectHandler(f.valor, &QLineEdit::editingFinished, this, [this] { Atualiza_Valor(); });
        // Copied out of the table because the lambda runs long after the constructor: a reference
        // to f would then point at a local array that is gone, while the widgets live as long as
        // the dialog.
        QLineEdit* conta = f.conta;
        QLabel* descricao = f.descricao;
        ConnectHandler(f.conta, &QLineEdit::editingFinished, this, [this, conta, descricao] { ContaExit(conta, descricao); });
        ++linha;
    }
    g->addWidget(rotulo("Observações"), linha, 0);
    g->addWidget(DBMemo1, linha, 1, 1, 3);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(g);
    static_cast<QVBoxLayout*>(layout())->addStretch();

    ConnectHandler(DBEdit1, &QLineEdit::editingFinished, this, [this] { Atualiza_Valor(); });
    ConnectHandler(DBEdit6, &QLineEdit::editingFinished, this, [this] { Atualiza_Valor(); });
    // Switching between gross and net changes just which field can be edited. The amounts stay as
    // they are until an amount field is left or the row is saved.
    ConnectHandler(RadioBruto, &QRadioButton::clicked, this, [this] { Verifica_Opcao(); });
    ConnectHandler(RadioLiquido, &QRadioButton::clicked, this, [this] { Verifica_Opcao(); });
    ConnectHandler(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
}

// Writes the six amounts and leaves the accounts alone. setText does not raise editingFinished, so
// Atualiza_Valor can call this without setting itself off again.
void TF_Recebimento_Titulo_Banco_Detalhe::mostra(const ValoresRecebimento& v)
{
    DBEdit1->setText(valorTexto(v.valorBruto));
    DBEdit6->setText(valorTexto(v.valorLiquido));
    DBEdit7->setText(valorTexto(v.acrescimo1));
    DBEdit8->setText(valorTexto(v.acrescimo2));
    DBEdit9->setText(valorTexto(v.desconto1));
    DBEdit10->setText(valorTexto(v.desconto2));
}

// Reads the amounts and accounts back from the fields. The date and the note are not part of the
// result; B_GravaClick adds them itself when it updates the work row.
ValoresRecebimento TF_Recebimento_Titulo_Banco_Detalhe::Valores() const
{
    ValoresRecebimento v;
    v.valorBruto = valorDe(DBEdit1);
    v.valorLiquido = valorDe(DBEdit6);
    v.acrescimo1 = valorDe(DBEdit7);
    v.acrescimo2 = valorDe(DBEdit8);
    v.desconto1 = valorDe(DBEdit9);
    v.desconto2 = valorDe(DBEdit10);
    v.contaCA1 = DBEdit11->text().trimmed();
    v.contaCA2 = DBEdit12->text().trimmed();
    v.contaCD1 = DBEdit13->text().trimmed();
    v.contaCD2 = DBEdit14->text().trimmed();
    return v;
}

// Loads the row first, then shows the dialog and waits for it to close. Afterwards Tag tells the
// caller whether the user saved.
void TF_Recebimento_Titulo_Banco_Detalhe::Abre()
{
    FormShow();
    ShowModal(*this);
}

// Expects the query to be open and on a row, which the caller must check beforehand.
void TF_Recebimento_Titulo_Banco_Detalhe::FormShow()
{
    TQuery& w = Tela.Q_Recebimento_Titulo;
    const auto campo = [&w](const char* c) -> TField& { return w.FieldByName(QString::fromLatin1(c)); };
    // The title and settlement type are kept apart from the dataset because saving closes and
    // reopens it, and the title is then needed to find the row again.
    m_titulo = campo("SEQUENCIAL_TITULO_RECEBER").AsFloat();
    m_tipo = campo("CODIGO_TIPO_BAIXA").AsInteger();
    DBText_Titulo->setText(campo("CODIGO_ESPECIE").AsString() + QStringLiteral(" ") + campo("NUMERO_TITULO").AsString());
    DBText_Vencimento->setText(DateToStr(campo("DATA_VENCIMENTO").AsDateTime()));
    DBText_Valor->setText(valorTexto(campo("VALOR").AsCurrency()));
    DBText_Aberto->setText(valorTexto(campo("VALOR_ABERTO").AsCurrency()));
    DBDateEdit1->SetValue(campo("DATA").AsDateTime());
    // The stored amounts are shown as they are, with no recalculation on opening, so looking at a
    // row and leaving does not alter it.
    ValoresRecebimento v;
    v.valorBruto = campo("VALOR_BRUTO").AsCurrency();
    v.valorLiquido = campo("VALOR_LIQUIDO").AsCurrency();
    v.acrescimo1 = campo("ACRESCIMO1").AsCurrency();
    v.acrescimo2 = campo("ACRESCIMO2").AsCurrency();
    v.desconto1 = campo("DESCONTO1").AsCurrency();
    v.desconto2 = campo("DESCONTO2").AsCurrency();
    mostra(v);
    DBEdit11->setText(campo("CONTA_CA1").AsString());
    DBEdit12->setText(campo("CONTA_CA2").AsString());
    DBEdit13->setText(campo("CONTA_CD1").AsString());
    DBEdit14->setText(campo("CONTA_CD2").AsString());
    DBMemo1->setPlainText(campo("OBSERVACAO").AsString());
    // Must come before the SoContas block below: run after it, this would make the gross or the
    // net field editable again.
    Verifica_Opcao();

    // The company's permissions: a field is usable only with its flag 1; a
    // company without parameters gets none.
    const std::vector<QVariant> flags = PegaLinhaConsulta(
        QStringLiteral("SELECT Rec_Acrescimo1_Permite_Conta, Rec_Acrescimo2_Permite_Conta, Rec_Desconto1_Permite_Conta,"
                       " Rec_Desconto2_Permite_Conta, Rec_Acrescimo1_Permite_Valor, Rec_Acrescimo2_Permite_Valor,"
                       " Rec_Desconto1_Permite_Valor, Rec_Desconto2_Permite_Valor"
                       " FROM ZELVA_FIN.PARAMETROS WHERE codigo_empresa = :empresa"),
        {{QStringLiteral("empresa"), Tela.EmpresaLocal()}});
    // The order has to match the columns of the SELECT above: four account permissions, then four
    // amount permissions. For example, i = 5 is DBEdit8 and Rec_Acrescimo2_Permite_Valor; with
    // SoContas it stays locked even if its flag is 1, since 5 >= 4, while accounts 0 to 3 still
    // follow their flags.
    QLineEdit* const campos[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14, DBEdit7, DBEdit8, DBEdit9, DBEdit10};
    for (int i = 0; i < 8; ++i)
        HabilitaEdicaoCampo(campos[i], !flags.empty() && flags[std::size_t(i)].toInt() == 1 && !(SoContas && i >= 4));
    if (SoContas) {
        for (QLineEdit* e : {DBEdit1, DBEdit6})
            HabilitaEdicaoCampo(e, false);
        // The radio buttons are locked as well, because a click on one runs Verifica_Opcao, which
        // would open an amount field.
        RadioBruto->setEnabled(false);
        RadioLiquido->setEnabled(false);
    }
    // Text set by code raises no editingFinished, so the descriptions are looked up here
    // explicitly.
    ContaExit(DBEdit11, Label_CA1);
    ContaExit(DBEdit12, Label_CA2);
    ContaExit(DBEdit13, Label_CD1);
    ContaExit(DBEdit14, Label_CD2);
    Tag = 0;
}

// Keeps one of the two amounts editable, the one the user chose to enter, and locks the other.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao()
{
    const bool bruto = RadioBruto->isChecked();
    HabilitaEdicaoCampo(DBEdit1, bruto);
    HabilitaEdicaoCampo(DBEdit6, !bruto);
}

// AtualizaValor changes v in place, and the radio button tells it whether gross or net is the
// amount entered. The whole set is then shown again, which also puts what was typed into the
// standard format.
void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor()
{
    ValoresRecebimento v = Valores();
    AtualizaValor(v, RadioBruto->isChecked() ? OpcaoValor::Bruto : OpcaoValor::Liquido);
    mostra(v);
}

// Serves for display: an account not found for the local company leaves an empty description, with
// no message and no stop.
void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(QLineEdit* conta, QLabel* descricao)
{
    descricao->setText(PegaValorConsulta(QString::fromLatin1(kContaDaEmpresa),
                                         {{QStringLiteral("conta"), conta->text().trimmed()},
                                          {QStringLiteral("empresa"), Tela.EmpresaLocal()}})
                           .toString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick()
{
    // A click on a QToolButton by default takes no focus from the field being typed in, so its
    // amount may not have been worked through yet. Without this call the values saved could
    // disagree with each other.
    Atualiza_Valor();
    const ValoresRecebimento v = Valores();
    const QString falta = FaltaConta(v);
    // FaltaConta returns the message to show, and an empty text means that no account is missing.
    // Abort comes before anything is written, and the dialog stays open for the user to complete
    // it.
    if (!falta.isEmpty()) {
        MessageDlg(falta, mtError, {mbOK});
        Abort();
    }
    // Outside goods-return mode a GravaRecebimento that is set takes over the saving and receives
    // just the amounts and accounts, not the date or the note. In goods-return mode neither branch
    // runs: nothing is written here, and the dialog closes with Tag 1 and the values still in its
    // fields.
    if (!Tela.devolucao && GravaRecebimento) {
        GravaRecebimento(v);
    } else if (!Tela.devolucao) {
        LinhaTrabalho l;
        l.titulo = m_titulo;
        l.tipoBaixa = m_tipo;
        l.data = DiaInformado(*DBDateEdit1, QStringLiteral("Data"));
        l.valores = v;
        l.observacao = DBMemo1->toPlainText();
        Tela.Work().Altera(l, Tela.EmpresaTrabalho());
        // The work row was changed behind the dataset, so it is reopened to show the new amounts.
        // Reopening loses the position, and Locate returns to the same title so that the opener's
        // grid stays on the row just edited.
        Tela.Q_Recebimento_Titulo.Close();
        Tela.Q_Recebimento_Titulo.Open();
        Tela.Q_Recebimento_Titulo.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), {m_titulo});
    }
    // Set before accept, so the result is in place when the modal call returns.
    Tag = 1;
    accept();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick()
{
    Tag = 0;
    reject();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Recebimento_Titulo_Banco_Detalhe,
             {.caption = "Detalhes Recebimento Título", .openedBy = "TF_Recebimento_Titulo e seus diálogos de banco e cheque"},
             [] {
                 // The demo uses settlement type 3 and unlocks the date. FormShow is called here
                 // because the constructor does not load the row and the demo does not go through
                 // Abre.
                 return zelva::DialogoDemonstracaoBaixa(3, [](zelva::TF_Recebimento_Titulo& tela) {
                     auto* detalhe = new zelva::TF_Recebimento_Titulo_Banco_Detalhe(tela);
                     detalhe->DBDateEdit1->setEnabled(true);
                     detalhe->FormShow();
                     return detalhe;
                 });
             })
