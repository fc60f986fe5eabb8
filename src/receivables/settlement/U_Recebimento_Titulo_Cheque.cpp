/*
 * Pairs the titles being settled with the pre-dated cheques that pay them. The upper grid shows
 * the title screen's work rows, the lower one the cheques saved since this dialog was built. The
 * edit handlers act on the current row of one of the two queries, then refresh the totals and the
 * rule for adding, since every entry form can change them. seq_conta carries the checked account
 * to the cheque entry form, and m_ultimaSequence bounds the cheque list. OK compares the two
 * totals before it writes receipts, while Cancel deletes whatever the list holds.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/ui/Grid.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/BaixaTitulos.h"
#include "receivables/settlement/BaixaValores.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

namespace zelva {

// Builds the widgets first, then the cheque query, the two grids and the entry form. It ends with
// the steps that read data, because FormShow counts and adds up the rows of a query that must
// already be open.
TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(TF_Recebimento_Titulo& tela, QWidget* parent)
    : TF_Single_Form(parent),
      Tela(tela),
      Edit3(new QLineEdit(this)),
      b_conta(new LookupButton(this, "b_conta")),
      Label12(new QLabel(this)),
      Label6(new QLabel(this)),
      Label22(new QLabel(this)),
      Label16(new QLabel(this)),
      Label11(new QLabel(this)),
      DBGrid1(new TDBGrid(this)),
      Label_Total(new QLabel(this)),
      DBGrid2(new TDBGrid(this)),
      lbTotalCheque(new QLabel(QStringLiteral("0.00"), this)),
      b_modifica(BotaoBaixa(this, "b_modifica", "Modifica")),
      b_exclui(BotaoBaixa(this, "b_exclui", "Exclui")),
      SpeedButton1(BotaoBaixa(this, "SpeedButton1", "Adiciona")),
      SpeedButton2(BotaoBaixa(this, "SpeedButton2", "Modifica")),
      SpeedButton3(BotaoBaixa(this, "SpeedButton3", "Exclui")),
      B_OK(criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QStringLiteral("Grava a baixa"), QSize(60, 26), B_Sair)),
      F_Detalhe(nullptr)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque"));
    setWindowTitle(QStringLiteral("Detalhes Recebimento"));
    setDesignSize(QSize(720, 520));
    // Left only through OK or Cancel.
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    Q_Cheque_Pre.Owner = this;
    // TRUNC drops the time, so DATA matches by day alone. The lower bound keeps earlier cheques of
    // that day out: if the sequence gave 500 at opening, a cheque keyed 501 is listed and one
    // keyed 499 is not.
    Q_Cheque_Pre.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA_FIN.V_CHEQUE_PRE\n"
                                            " WHERE TRUNC(DATA) = :DATA\n"
                                            "   AND SEQUENCIAL_CHEQUE_PRE > :ultima_sequence\n"
                                            " ORDER BY SEQUENCIAL_CHEQUE_PRE"));
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaximumWidth(120);
    Label_Total->setObjectName(QStringLiteral("Label_Total"));
    lbTotalCheque->setObjectName(QStringLiteral("lbTotalCheque"));

    auto* conta = new QGridLayout;
    conta->setContentsMargins(10, 8, 10, 4);
    conta->addWidget(new QLabel(QStringLiteral("Conta"), this), 0, 0);
    conta->addWidget(Edit3, 0, 1);
    conta->addWidget(b_conta, 0, 2);
    conta->addWidget(Label12, 0, 3, 1, 2);
    conta->addWidget(new QLabel(QStringLiteral("Banco"), this), 1, 0);
    conta->addWidget(Label6, 1, 1);
    conta->addWidget(Label22, 1, 3);
    conta->addWidget(new QLabel(QStringLiteral("Agência"), this), 2, 0);
    conta->addWidget(Label16, 2, 1);
    conta->addWidget(Label11, 2, 3);
    conta->setColumnStretch(4, 1);
    // The cast is unchecked, so the base form's layout has to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(conta);

    // Lays out one grid with its button row and total label. A null button is skipped, which is
    // how the titles grid goes without an add button. The grids are read-only, so amounts change
    // only through the entry forms.
    const auto grade = [this](TDBGrid* g, const char* nome, TQuery* q, QToolButton* a, QToolButton* m, QToolButton* e,
                              QLabel* rodape) {
        g->setObjectName(QString::fromLatin1(nome));
        g->SetDataSet(q);
        g->SetReadOnly(true);
        layout()->addWidget(g);
        auto* linha = new QHBoxLayout;
        linha->setContentsMargins(8, 2, 8, 6);
        for (QToolButton* b : {a, m, e})
            if (b != nullptr)
                linha->addWidget(b);
        linha->addStretch();
        linha->addWidget(rodape);
        static_cast<QVBoxLayout*>(layout())->addLayout(linha);
    };
    layout()->addWidget(new QLabel(QStringLiteral("Títulos"), this));
    grade(DBGrid1, "DBGrid1", &tela.Q_Recebimento_Titulo, nullptr, b_modifica, b_exclui, Label_Total);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 110);
    DBGrid1->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Valor"), 100);
    DBGrid1->AddColumn(QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos"), 90);
    DBGrid1->AddColumn(QStringLiteral("DESCONTOS"), QStringLiteral("Descontos"), 90);
    DBGrid1->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 100);
    layout()->addWidget(new QLabel(QStringLiteral("Cheques"), this));
    grade(DBGrid2, "DBGrid2", &Q_Cheque_Pre, SpeedButton1, SpeedButton2, SpeedButton3, lbTotalCheque);
    DBGrid2->AddColumn(QStringLiteral("CODIGO_BANCO"), QStringLiteral("Banco"), 55);
    DBGrid2->AddColumn(QStringLiteral("CODIGO_AGENCIA"), QStringLiteral("Agência"), 60);
    DBGrid2->AddColumn(QStringLiteral("NUMERO_CONTA"), QStringLiteral("Conta"), 90);
    DBGrid2->AddColumn(QStringLiteral("NUMERO_CHEQUE"), QStringLiteral("Cheque"), 80);
    DBGrid2->AddColumn(QStringLiteral("CLIENTE"), QStringLiteral("Sacado"), 220);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    DBGrid1->OnDblClick = [this] { b_modificaClick(); };
    DBGrid2->OnDblClick = [this] { SpeedButton2Click(); };

    // One entry form serves every cheque of this dialog. It is a child of the dialog and keeps a
    // reference to it, so it must not outlive it.
    F_Detalhe = new TF_Recebimento_Titulo_Cheque_Detalhe(*this, this);
    AtalhoPesquisa(Edit3, b_conta);
    ConnectHandler(Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Exit(); });
    ConnectHandler(b_conta, &QToolButton::clicked, this, [this] {
        Edit3->setFocus();
        // Text set by code does not raise editingFinished, so the check that fills seq_conta and
        // the labels has to be called by hand after a successful lookup.
        if (PesquisaContaRecebimento(*Edit3, Tela.TipoBaixa()))
            Edit3Exit();
    });
    ConnectHandler(b_modifica, &QToolButton::clicked, this, [this] { b_modificaClick(); });
    ConnectHandler(b_exclui, &QToolButton::clicked, this, [this] { b_excluiClick(); });
    ConnectHandler(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    ConnectHandler(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    ConnectHandler(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    // Only cheques made from now on.
    m_ultimaSequence = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_CHEQUE_PRE"));
    // Needs m_ultimaSequence from the line above, and has to come before FormShow, which reads the
    // record count.
    reabreCheques();
    FormShow();
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() = default;

// Rebinds both parameters on each call, so the list follows the title screen's current base date.
// Reopening also loses the current row, so callers read the key they need beforehand.
void TF_Recebimento_Titulo_Cheque::reabreCheques()
{
    ReabreQuery(Q_Cheque_Pre, {{QStringLiteral("DATA"), Tela.DataBaseValor()},
                               {QStringLiteral("ultima_sequence"), m_ultimaSequence}});
    Q_Cheque_Pre.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("##,###,##0.00"));
}

// Sets the buttons from operacao_cheque: outside mode "N" nothing can be added or removed, only
// modified. RegraAdicao comes last because it narrows the plain setting given to SpeedButton1
// here.
void TF_Recebimento_Titulo_Cheque::FormShow()
{
    const bool novo = operacao_cheque == u"N";
    SpeedButton1->setEnabled(novo);
    SpeedButton3->setEnabled(novo);
    b_exclui->setEnabled(novo);
    atualizaTotal();
    // The outer join still returns the settlement type when it has no account of its own. The
    // number is then null and the field starts empty.
    const std::vector<QVariant> tipo =
        PegaLinhaConsulta(QStringLiteral("SELECT C.numero_conta, T.permite_alterar_conta FROM ZELVA_FIN.TIPO_BAIXA T,"
                                         " ZELVA_FIN.CONTA_CORRENTE C"
                                         " WHERE C.sequencial_conta_corrente(+) = T.sequencial_conta_corrente"
                                         "   AND T.codigo_tipo_baixa = :tipo"),
                          {{QStringLiteral("tipo"), Tela.TipoBaixa()}});
    Edit3->setText(tipo.empty() ? QString() : tipo[0].toString());
    // Runs without the error message, since the user has typed nothing yet. If the account is not
    // accepted, the permission flag is not applied and the field keeps its state, with the focus
    // in it.
    if (Edit3Exit(false)) {
        const bool altera = tipo[1].toInt() != 0;
        HabilitaEdicaoCampo(Edit3, altera);
        b_conta->setEnabled(altera);
    }
    Valor_Total_Cheque();
    RegraAdicao();
}

// Looks the typed number up for the current settlement type and local company. On success it
// stores the account key and shows the bank details. On failure it zeroes seq_conta, returns the
// focus to the field and gives false; usuario only decides whether a message appears.
bool TF_Recebimento_Titulo_Cheque::Edit3Exit(bool usuario)
{
    const std::optional<ContaRecebimento> conta =
        ContaCorrenteRecebimento(Edit3->text(), Tela.TipoBaixa(), Tela.EmpresaLocal());
    if (!conta) {
        seq_conta = 0;
        if (usuario)
            MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, {mbOK});
        Edit3->setFocus();
        return false;
    }
    seq_conta = conta->sequencial;
    LinhaContaCorrente{Label12, Label6, Label22, Label16, Label11}.Mostra(*conta);
    return true;
}

void TF_Recebimento_Titulo_Cheque::atualizaTotal() { Label_Total->setText(TotalBaixa(Tela.Work().TotalLiquido())); }

// Collects the keys that OK links to the receipts and Cancel deletes. It walks the query behind
// the grid, so it leaves the first row current, whatever the user had selected.
std::vector<double> TF_Recebimento_Titulo_Cheque::Cheques()
{
    std::vector<double> chaves;
    for (Q_Cheque_Pre.First(); !Q_Cheque_Pre.Eof(); Q_Cheque_Pre.Next())
        chaves.push_back(Q_Cheque_Pre.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsFloat());
    Q_Cheque_Pre.First();
    return chaves;
}

// Adds up the amounts by moving the same cursor as Cheques, with the same effect on the selected
// row. Handlers must therefore take the current key before they refresh the total.
Currency TF_Recebimento_Titulo_Cheque::TotalCheques()
{
    Currency soma;
    for (Q_Cheque_Pre.First(); !Q_Cheque_Pre.Eof(); Q_Cheque_Pre.Next())
        soma += Q_Cheque_Pre.FieldByName(QStringLiteral("VALOR")).AsCurrency();
    Q_Cheque_Pre.First();
    return soma;
}

void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() { lbTotalCheque->setText(TotalBaixa(TotalCheques())); }

// The answer depends on both the number of titles and the number of cheques, so this has to run
// again after either one changes.
void TF_Recebimento_Titulo_Cheque::RegraAdicao()
{
    SpeedButton1->setEnabled(operacao_cheque == u"N"
                             && PermiteAdicionarCheque(Tela.Work().Quantidade(), Q_Cheque_Pre.RecordCount()));
}

// Also reached by double click, hence the test for a closed or empty query. A changed surcharge or
// discount moves the net total but leaves the cheques alone, so OK may then refuse until they
// match again.
void TF_Recebimento_Titulo_Cheque::b_modificaClick()
{
    if (!Tela.Q_Recebimento_Titulo.Active() || Tela.Q_Recebimento_Titulo.IsEmpty())
        return;
    TF_Recebimento_Titulo_Banco_Detalhe detalhe(Tela, this);
    detalhe.Abre();
    atualizaTotal();
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick()
{
    if (!b_exclui->isEnabled() || !Tela.ExcluiLinhaDeTrabalho())
        return;
    atualizaTotal();
    RegraAdicao();
}

// Checks the account again even if the field was never left: a click on a tool button does not
// take the focus, so editingFinished may not have fired.
void TF_Recebimento_Titulo_Cheque::SpeedButton1Click()
{
    if (!SpeedButton1->isEnabled())
        return;
    // A bad account refuses the new cheque alone: those saved stay.
    if (!Edit3Exit(true))
        return;
    operacao = QStringLiteral("N");
    // With no cheque listed, the form proposes the titles' net total: titles of 300.00 open with
    // 300.00 in the amount. With one already listed, the amount starts blank.
    F_Detalhe->mostra_valor = Q_Cheque_Pre.IsEmpty();
    F_Detalhe->Novo();
    // Done however the form was closed, because its own "Novo" button may have saved cheques
    // before the user left it.
    reabreCheques();
    RegraAdicao();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click()
{
    if (!Q_Cheque_Pre.Active() || Q_Cheque_Pre.IsEmpty())
        return;
    operacao = QStringLiteral("A");
    // Set here because Altera leaves this button as it finds it, whereas a new cheque always
    // enables it.
    F_Detalhe->B_Novo->setEnabled(operacao_cheque == u"N");
    F_Detalhe->Altera(Q_Cheque_Pre.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsFloat());
    reabreCheques();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click()
{
    if (!Q_Cheque_Pre.Active() || Q_Cheque_Pre.IsEmpty() || !SpeedButton3->isEnabled())
        return;
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, mbYesNo) != mrYes)
        return;
    // The key is read from the current row before the list is reopened.
    ExcluiCheques({Q_Cheque_Pre.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).AsFloat()});
    reabreCheques();
    RegraAdicao();
    Valor_Total_Cheque();
}

// Net titles of 300.00 pass with cheques of 100.00 and 200.00. With 100.00 and 150.00 the user is
// warned, the dialog stays open and nothing is written.
void TF_Recebimento_Titulo_Cheque::B_OKClick()
{
    if (!TotaisConferem(Tela.Work().TotalLiquido(), TotalCheques())) {
        MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\r"
                                  "Processamento Cancelado."),
                   mtWarning, {mbOK});
        return;
    }
    // In any other mode the receipts are not written again; the totals are still compared and the
    // title screen refreshed.
    if (operacao_cheque == u"N")
        GravaRecebimentoCheque(Tela.Work(), Cheques());
    Tela.Reativa_Sql();
    accept();
}

void TF_Recebimento_Titulo_Cheque::B_SairClick()
{
    // This closes the dialog but does not leave the method, so the clean-up below still runs.
    reject();
    Cancelar_Operacao();
}

// Closes the work rows, which is why other methods test Active() before using them. The cheques
// were committed one by one, so no rollback can remove them: their keys are gathered from the open
// list and deleted.
void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao()
{
    Tela.Q_Recebimento_Titulo.Close();
    ExcluiCheques(Cheques());
    reabreCheques();
}

}  // namespace zelva

// The dialog cannot exist without a title screen, so the registered factory has the demonstration
// helper supply one.
ZELVA_SCREEN(TF_Recebimento_Titulo_Cheque, {.caption = "Detalhes Recebimento", .openedBy = "TF_Recebimento_Titulo, tipo de baixa C"},
             [] {
                 return zelva::DialogoDemonstracaoBaixa(2, [](zelva::TF_Recebimento_Titulo& tela) {
                     return new zelva::TF_Recebimento_Titulo_Cheque(tela);
                 });
             })
