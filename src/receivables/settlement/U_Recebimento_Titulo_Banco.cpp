/*
 * Settles the opener's work rows as one bank receipt. The dialog holds no rows of its own: the
 * grid, the total and the recording all go through Tela, so a row changed or removed here is
 * changed for the opener too. Opening fills the fields from the settlement type and runs the exit
 * handlers without messages; leaving a field or choosing from a search runs them again with
 * messages. The account handler leaves its result in seq_conta, which the document check and the
 * recording read, so the account has to be resolved before either. OK repeats those checks,
 * gathers the fields into one movement and hands it over with the work rows.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Banco.h"

#include <QGridLayout>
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
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/BaixaTitulos.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Banco_Detalhe.h"

namespace zelva {

// Builds the widgets, wires them and ends by loading the data, so the work rows must already be in
// Tela when the dialog is created. The dialog keeps a reference to Tela and a pointer to its
// query, so it must not outlive that screen.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(TF_Recebimento_Titulo& tela, QWidget* parent)
    : TF_Single_Form(parent),
      Tela(tela),
      Edit3(CampoBaixa(this, "Edit3", 120)),
      b_conta(new LookupButton(this, "b_conta")),
      Label12(new QLabel(this)),
      Label6(new QLabel(this)),
      Label22(new QLabel(this)),
      Label16(new QLabel(this)),
      Label11(new QLabel(this)),
      Edit5(CampoBaixa(this, "Edit5", 80)),
      b_historico(new LookupButton(this, "b_historico")),
      Label13(new QLabel(this)),
      Edit6(CampoBaixa(this, "Edit6", 80)),
      b_especie(new LookupButton(this, "b_especie")),
      Edit7(CampoBaixa(this, "Edit7", 160)),
      DateEdit1(DataBaixa(this, "DateEdit1")),
      DBGrid1(new TDBGrid(this)),
      Label9(new QLabel(this)),
      Label14(new QLabel(this)),
      b_modifica(criaBotao(ToolBar1, "b_modifica", QStringLiteral("&Modifica"), QStringLiteral("Modifica o título"),
                           QSize(70, 26), B_Sair)),
      b_exclui(criaBotao(ToolBar1, "b_exclui", QStringLiteral("&Exclui"), QStringLiteral("Tira o título da baixa"),
                         QSize(70, 26), B_Sair)),
      B_OK(criaBotao(ToolBar1, "B_OK", QStringLiteral("&OK"), QStringLiteral("Grava a baixa"), QSize(60, 26), B_Sair))
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Banco"));
    setWindowTitle(QStringLiteral("Recebimento Título"));
    setDesignSize(QSize(720, 480));
    DateEdit1->SetValue(tela.DataBaseValor());
    Label9->setObjectName(QStringLiteral("Label9"));
    Label9->setAlignment(Qt::AlignRight);

    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 8);
    const auto rotulo = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Conta"), 0, 0);
    g->addWidget(Edit3, 0, 1);
    g->addWidget(b_conta, 0, 2);
    g->addWidget(Label12, 0, 3, 1, 3);
    g->addWidget(rotulo("Banco"), 1, 0);
    g->addWidget(Label6, 1, 1);
    g->addWidget(Label22, 1, 3);
    g->addWidget(rotulo("Agência"), 2, 0);
    g->addWidget(Label16, 2, 1);
    g->addWidget(Label11, 2, 3);
    g->addWidget(rotulo("Histórico"), 3, 0);
    g->addWidget(Edit5, 3, 1);
    g->addWidget(b_historico, 3, 2);
    g->addWidget(Label13, 3, 3, 1, 3);
    g->addWidget(rotulo("Espécie"), 4, 0);
    g->addWidget(Edit6, 4, 1);
    g->addWidget(b_especie, 4, 2);
    g->addWidget(rotulo("Documento"), 4, 3);
    g->addWidget(Edit7, 4, 4);
    g->addWidget(rotulo("Data"), 5, 0);
    g->addWidget(DateEdit1, 5, 1);
    g->addWidget(rotulo("Índice"), 5, 3);
    g->addWidget(Label14, 5, 4);
    g->setColumnStretch(5, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(g);
    layout()->addWidget(new QLabel(QStringLiteral("Títulos Selecionados"), this));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // The grid moves the cursor of the opener's own dataset. The row selected here is therefore
    // the current row that the detail dialog loads and that b_excluiClick asks Tela to remove.
    DBGrid1->SetDataSet(&tela.Q_Recebimento_Titulo);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 110);
    DBGrid1->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto"), 100);
    DBGrid1->AddColumn(QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos"), 90);
    DBGrid1->AddColumn(QStringLiteral("DESCONTOS"), QStringLiteral("Descontos"), 90);
    DBGrid1->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 100);
    DBGrid1->OnDblClick = [this] { b_modificaClick(); };
    layout()->addWidget(DBGrid1);
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 4, 8, 8);
    rodape->addStretch();
    // "Total" and the amount a space apart, as a reader writes them.
    rodape->setSpacing(6);
    auto* total = new QLabel(QStringLiteral("Total"), this);
    total->setObjectName(QStringLiteral("LbTotal"));
    rodape->addWidget(total);
    rodape->addWidget(Label9);
    static_cast<QVBoxLayout*>(layout())->addLayout(rodape);

    AtalhoPesquisa(Edit3, b_conta);
    AtalhoPesquisa(Edit5, b_historico);
    AtalhoPesquisa(Edit6, b_especie);
    // The lambdas call the handlers with usuario at its default of true, so a bad value is
    // reported. The species has no exit handler: it is filled by the history and tested for being
    // empty on OK.
    ConnectHandler(Edit3, &QLineEdit::editingFinished, this, [this] { Edit3Exit(); });
    ConnectHandler(Edit5, &QLineEdit::editingFinished, this, [this] { Edit5Exit(); });
    ConnectHandler(Edit7, &QLineEdit::editingFinished, this, [this] { Edit7Exit(); });
    ConnectHandler(b_conta, &QToolButton::clicked, this, [this] { b_contaClick(); });
    ConnectHandler(b_historico, &QToolButton::clicked, this, [this] { b_historicoClick(); });
    ConnectHandler(b_especie, &QToolButton::clicked, this, [this] { b_especieClick(); });
    ConnectHandler(b_modifica, &QToolButton::clicked, this, [this] { b_modificaClick(); });
    ConnectHandler(b_exclui, &QToolButton::clicked, this, [this] { b_excluiClick(); });
    ConnectHandler(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(); });
    // Called last because it writes to widgets and enables buttons created above. During
    // construction the call reaches this class's own FormShow, and operacao still has its initial
    // "N"; a caller that changes operacao must run FormShow again for it to count.
    FormShow();
}

void TF_Recebimento_Titulo_Banco::FormShow()
{
    TQuery& w = Tela.Q_Recebimento_Titulo;
    // A single title lends its number to the document; with several, or with none, the text is
    // "DIVERSOS".
    Edit7->setText(w.RecordCount() == 1 ? w.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()
                                        : QStringLiteral("DIVERSOS"));
    Label14->setText(PegaValorConsulta(QStringLiteral("SELECT I.DESCRICAO FROM ZELVA_FIS.EMPRESA E, ZELVA_FIN.INDICE I"
                                                      " WHERE I.CODIGO_INDICE = E.CODIGO_INDICE"
                                                      "   AND E.CODIGO_EMPRESA = :empresa"),
                                       {{QStringLiteral("empresa"), Tela.EmpresaTrabalho()}})
                         .toString());
    AtualizaTotal();
    // With the setting at 1 the movement number is drawn as soon as the dialog opens, before the
    // user confirms, and it replaces the document text chosen above. With another value
    // seq_movimento_bancario keeps its initial 0.
    m_geraDocumento = PegaConfiguracao(QStringLiteral("GERA_DOC_SEQUENCIAL_BANCARIO")).toInt();
    if (m_geraDocumento == 1) {
        seq_movimento_bancario = PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_MOVIMENTO_BANCARIO"));
        // The cast matters because QString::number on a double keeps six significant digits:
        // 1234567 would come out as "1.23457e+06" instead of "1234567".
        Edit7->setText(QString::number(qint64(seq_movimento_bancario)));
    }
    // A first, general pass over the controls. The permissions of the settlement type and of the
    // history are applied afterwards and narrow it, so this must stay ahead of them.
    const bool novo = operacao == u"N";
    for (QWidget* w2 : std::initializer_list<QWidget*>{Edit3, Edit6, DateEdit1, b_especie, b_exclui})
        w2->setEnabled(novo);
    // The type's account and history; the company's receiving history
    // serves when the type has none, checked without a word to the user.
    const std::vector<QVariant> tipo = PegaLinhaConsulta(
        QStringLiteral("SELECT C.numero_conta, T.permite_alterar_conta,"
                       "       NVL(T.codigo_historico_bancario, E.codigo_historico_recebimento), T.permite_alterar_historico\n"
                       "  FROM ZELVA_FIN.TIPO_BAIXA T, ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIS.EMPRESA E\n"
                       " WHERE C.sequencial_conta_corrente(+) = T.sequencial_conta_corrente\n"
                       "   AND E.codigo_empresa(+) = :empresa AND T.codigo_tipo_baixa = :tipo"),
        {{QStringLiteral("empresa"), Tela.EmpresaTrabalho()}, {QStringLiteral("tipo"), Tela.TipoBaixa()}});
    // Columns 1 and 3 are the permissions to change the account and the history. When the type has
    // no row at all both stay open to the user; when the row exists, a null or 0 flag locks the
    // field.
    const bool alteraConta = tipo.empty() || tipo[1].toInt() != 0;
    const bool alteraHistorico = tipo.empty() || tipo[3].toInt() != 0;
    Edit3->setText(tipo.empty() ? QString() : tipo[0].toString());
    HabilitaEdicaoCampo(Edit3, alteraConta);
    Edit5->setText(tipo.empty() ? QString() : tipo[2].toString());
    // Called by hand because setText does not raise editingFinished. It also sets the species and
    // whether that may be changed, so it has to follow the general pass above. Without a history
    // it returns early and the species stays as that pass left it.
    Edit5Exit(false);
    HabilitaEdicaoCampo(Edit5, alteraHistorico);
    b_historico->setEnabled(alteraHistorico);
    // Searching for an account needs both conditions: a new receipt and a type that lets the
    // account be changed.
    b_conta->setEnabled(novo && alteraConta);
    // A type without an account is normal at opening, so the lookup is skipped and seq_conta stays
    // as it was until the user enters one.
    if (!Edit3->text().trimmed().isEmpty())
        Edit3Exit(false);
}

// Takes the net total from the work rows themselves rather than from the grid. Nothing refreshes
// it automatically, so each action here that changes or removes a row calls it afterwards.
void TF_Recebimento_Titulo_Banco::AtualizaTotal()
{
    Label9->setText(FormatNumberMask(Tela.Work().TotalLiquido(), QStringLiteral("#,###,###,##0.00")));
}

// Resolves the typed number, for the current settlement type and local company, to the account's
// sequential and shows its name, bank and agency. B_OKClick ignores the returned value: what stops
// it on a bad account is the Abort, which is reached just when usuario is true.
bool TF_Recebimento_Titulo_Banco::Edit3Exit(bool usuario)
{
    const std::optional<ContaRecebimento> conta =
        ContaCorrenteRecebimento(Edit3->text(), Tela.TipoBaixa(), Tela.EmpresaLocal());
    if (!conta) {
        // Cleared before any message, so that the sequential of a previously valid account cannot
        // stay behind a number that no longer matches it.
        seq_conta = 0;
        if (usuario) {
            MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, {mbOK});
            Edit3->setFocus();
            Abort();
        }
        return false;
    }
    seq_conta = conta->sequencial;
    LinhaContaCorrente{Label12, Label6, Label22, Label16, Label11}.Mostra(*conta);
    return true;
}

// Looks up the history and takes over its species. An empty code gives "-" as description and
// leaves the species alone. An unknown code gives no message here but clears and locks the
// species, so B_OKClick then stops on "Falta Dados !".
void TF_Recebimento_Titulo_Banco::Edit5Exit(bool usuario)
{
    const QString codigo = Edit5->text().trimmed();
    if (codigo.isEmpty()) {
        if (usuario)
            MessageDlg(QStringLiteral("Histórico Inexistente !"), mtError, {mbOK});
        Label13->setText(QStringLiteral("-"));
        if (usuario)
            Edit5->setFocus();
        return;
    }
    const std::vector<QVariant> h = PegaLinhaConsulta(
        QStringLiteral("SELECT descricao, codigo_especie_movimento, permite_alterar_especie FROM ZELVA_FIN.HISTORICO_BANCARIO"
                       " WHERE codigo_historico_bancario = :codigo"),
        {{QStringLiteral("codigo"), codigo.toInt()}});
    Label13->setText(h.empty() ? QString() : h[0].toString());
    Edit6->setText(h.empty() ? QString() : h[1].toString());
    // The species can be changed just when the history exists and its flag is not 0. The field and
    // its search button follow the same answer.
    const bool altera = !h.empty() && h[2].toInt() != 0;
    HabilitaEdicaoCampo(Edit6, altera);
    b_especie->setEnabled(altera);
}

// Checks for an existing movement with the same account, document and species, but just when
// document numbers are generated (setting 1); otherwise a repeated document is accepted without a
// question. It reads seq_conta, not the account text, so Edit3Exit must have run first.
void TF_Recebimento_Titulo_Banco::Edit7Exit()
{
    if (m_geraDocumento != 1)
        return;
    const QVariant existe = PegaValorConsulta(
        QStringLiteral("SELECT 1 FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE sequencial_conta_corrente = :conta"
                       " AND documento = :documento AND codigo_especie_movimento = :especie"),
        {{QStringLiteral("conta"), seq_conta},
         {QStringLiteral("documento"), Edit7->text().trimmed()},
         {QStringLiteral("especie"), Edit6->text().trimmed()}});
    // The query selects the constant 1, so a null result can only mean that no such movement was
    // found.
    if (!existe.isNull()) {
        MessageDlg(QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"), mtError,
                   {mbOK});
        Edit7->setFocus();
        Abort();
    }
}

// The search writes into the field by code, which raises no editingFinished, so the exit handler
// is called here to bring seq_conta and the labels into line.
void TF_Recebimento_Titulo_Banco::b_contaClick()
{
    if (PesquisaContaRecebimento(*Edit3, Tela.TipoBaixa()))
        Edit3Exit();
}

void TF_Recebimento_Titulo_Banco::b_historicoClick()
{
    if (PesquisaNoCampo(*Edit5,
                        QStringLiteral("SELECT Descricao \"Descrição\", Codigo_Historico_Bancario \"Código\""
                                       " FROM ZELVA_FIN.HISTORICO_BANCARIO WHERE UPPER(Descricao) LIKE :WordSearch"
                                       " ORDER BY 1"),
                        2))
        Edit5Exit();
}

// The result is discarded because the species has no dependent fields to refresh. The list offers
// just the species whose tipo is 'C'.
void TF_Recebimento_Titulo_Banco::b_especieClick()
{
    (void)PesquisaNoCampo(*Edit6,
                          QStringLiteral("SELECT Codigo_Especie_Movimento \"Espécie\", tipo \"Tipo\""
                                         " FROM ZELVA_FIN.ESPECIE_MOVIMENTO WHERE tipo = 'C'  ORDER BY 1"),
                          1, false);
}

void TF_Recebimento_Titulo_Banco::b_modificaClick()
{
    TQuery& w = Tela.Q_Recebimento_Titulo;
    // The detail dialog reads the current row's fields as it opens, so there must be an open
    // dataset with a row in it.
    if (!w.Active() || w.IsEmpty())
        return;
    TF_Recebimento_Titulo_Banco_Detalhe detalhe(Tela, this);
    detalhe.Abre();
    // Refreshed whether the detail was saved or left, since its outcome is not examined here.
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick()
{
    if (Tela.ExcluiLinhaDeTrabalho())
        AtualizaTotal();
}

// Runs the exit checks again because a QToolButton by default takes no focus on a click, so the
// field being edited may not have raised editingFinished. The account comes first, as the document
// check searches with the seq_conta it sets.
void TF_Recebimento_Titulo_Banco::B_OKClick()
{
    Edit3Exit();
    Edit7Exit();
    // Account, species and history are required; an empty document is not refused here.
    if (Edit3->text().trimmed().isEmpty() || Edit6->text().trimmed().isEmpty() || Edit5->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Falta Dados !"), mtError, {mbOK});
        return;
    }
    MovimentoRecebimento m;
    m.movimento = seq_movimento_bancario;
    m.contaCorrente = seq_conta;
    m.data = DiaInformado(*DateEdit1, QStringLiteral("Data"));
    m.historico = Edit5->text().trimmed().toInt();
    m.especie = Edit6->text().trimmed();
    m.documento = Edit7->text().trimmed();
    TQuery& w = Tela.Q_Recebimento_Titulo;
    // One movement has one company: that of the row the grid's cursor is on, or the working
    // company when there is no row to read.
    m.empresa = w.Active() && !w.IsEmpty() ? w.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger()
                                           : Tela.EmpresaTrabalho();
    // The recording comes before the refresh and the close. An exception from it skips both, so
    // the dialog is not accepted for a receipt that failed.
    GravaRecebimentoBanco(Tela.Work(), m);
    Tela.Reativa_Sql();
    accept();
}

// Leaves without recording a receipt. Changes already made to the work rows through "&Modifica" or
// "&Exclui" are not undone.
void TF_Recebimento_Titulo_Banco::B_SairClick() { reject(); }

}  // namespace zelva

ZELVA_SCREEN(TF_Recebimento_Titulo_Banco, {.caption = "Recebimento Título", .openedBy = "TF_Recebimento_Titulo, tipo de baixa B"},
             [] {
                 // The demo uses settlement type 1. Creating the dialog is enough, since its
                 // constructor loads the data itself.
                 return zelva::DialogoDemonstracaoBaixa(1, [](zelva::TF_Recebimento_Titulo& tela) {
                     return new zelva::TF_Recebimento_Titulo_Banco(tela);
                 });
             })
