/*
 * Enters or edits one pre-dated cheque, by hand or from a cheque reader, and saves it for the
 * cheque dialog that owns the form. Novo and Altera fill the fields and show the form modally;
 * FormShow then decides which fields are open, depending on the reader. Serial packets and typed
 * codes meet in ComDataPacket1Packet, which spreads the decoded code over the fields. Both save
 * buttons go through grava. Sequencial tells a new cheque (0) from a saved one, and the customer,
 * account and dates of the settlement come from the owning dialog and its title screen.
 */
#include "receivables/settlement/U_Recebimento_Titulo_Cheque_Detalhe.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "frame/text/TextRoutines.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/serial/ComPort.h"
#include "platform/serial/ParametrosLeitor.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/settlement/BaixaControles.h"
#include "receivables/settlement/BaixaTitulos.h"
#include "receivables/settlement/U_Recebimento_Titulo.h"
#include "receivables/settlement/U_Recebimento_Titulo_Cheque.h"

namespace zelva {

// Each toolbar button is created relative to the one before it: B_Porta takes B_Sair, B_Grava
// takes B_Porta and B_Novo takes B_Grava. Members are initialised in the order of their
// declaration, so that order has to be kept in the class.
TF_Recebimento_Titulo_Cheque_Detalhe::TF_Recebimento_Titulo_Cheque_Detalhe(TF_Recebimento_Titulo_Cheque& dialogo,
                                                                           QWidget* parent)
    : TF_Single_Form(parent),
      Dialogo(dialogo),
      DBEdit1(CampoBaixa(this, "DBEdit1", 60)),
      b_banco(new LookupButton(this, "b_banco")),
      DBText1(new QLabel(this)),
      DBEdit7(CampoBaixa(this, "DBEdit7", 80)),
      DBEdit2(CampoBaixa(this, "DBEdit2", 120)),
      DBEdit3(CampoBaixa(this, "DBEdit3", 100)),
      DBEdit9(CampoBaixa(this, "DBEdit9", 120)),
      Label11(new QLabel(this)),
      DBEdit5(CampoBaixa(this, "DBEdit5", 300)),
      DBEdit12(CampoBaixa(this, "DBEdit12", 60)),
      B_Especie(new LookupButton(this, "B_Especie")),
      DBText15(new QLabel(this)),
      DBEdit4(CampoBaixa(this, "DBEdit4", 300)),
      DBDateEdit1(DataBaixa(this, "DBDateEdit1")),
      DBDateEdit2(DataBaixa(this, "DBDateEdit2")),
      B_CodigoBarra(new QToolButton(this)),
      B_Porta(criaBotao(ToolBar1, "B_Porta", QStringLiteral("Configurar"), QStringLiteral("Configura o leitor"),
                        QSize(70, 26), B_Sair)),
      B_Grava(criaBotao(ToolBar1, "B_Grava", QStringLiteral("&Grava"), QStringLiteral("Grava o cheque"), QSize(60, 26),
                        B_Porta)),
      B_Novo(criaBotao(ToolBar1, "B_Novo", QStringLiteral("&Novo"), QStringLiteral("Grava e começa outro cheque"),
                       QSize(60, 26), B_Grava)),
      ComPort(new TComPort(this)),
      ComDataPacket1(new TComDataPacket(this)),
      ComLed1(new TComLed(this))
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo_Cheque_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhe Recebimento Cheque"));
    setDesignSize(QSize(560, 340));
    DBEdit9->setAlignment(Qt::AlignRight);
    DBDateEdit1->SetValue(Date());
    DBDateEdit2->SetValue(Date());
    B_CodigoBarra->setObjectName(QStringLiteral("B_CodigoBarra"));
    B_CodigoBarra->setText(QStringLiteral("..."));
    ComLed1->setObjectName(QStringLiteral("ComLed1"));
    ComLed1->setToolTip(QStringLiteral("Leitor Desativado"));
    ComLed1->SetComPort(ComPort);
    // Starting values for the port. They stay in force when the station has no parameter row of
    // its own, and otherwise serve as the base onto which that row is applied.
    ComPort->Settings.Port = QStringLiteral("COM2");
    ComPort->Settings.BaudRate = 2400;
    ComPort->Settings.DataBits = 7;
    ComPort->OnAfterOpen = [this](TComPort&) { ComLed1->setToolTip(QStringLiteral("Leitor Ativado")); };
    ComPort->OnAfterClose = [this](TComPort&) { ComLed1->setToolTip(QStringLiteral("Leitor Desativado")); };
    // A packet is dropped while Ativa says no, for instance when a message box is in front, so a
    // stray read cannot overwrite the fields. With no Ativa set, every packet is taken.
    ComDataPacket1->OnPacket = [this](TComDataPacket&, const QString& pacote) {
        if (!Ativa || Ativa())
            ComDataPacket1Packet(pacote);
    };
    Ativa = [this] { return QApplication::activeWindow() == this; };

    auto* g = new QGridLayout;
    g->setContentsMargins(10, 8, 10, 8);
    const auto rotulo = [this](const char* t) { return new QLabel(QString::fromUtf8(t), this); };
    g->addWidget(rotulo("Código Barra"), 0, 0);
    g->addWidget(DBEdit4, 0, 1, 1, 3);
    g->addWidget(B_CodigoBarra, 0, 4);
    g->addWidget(ComLed1, 0, 5);
    g->addWidget(rotulo("Banco"), 1, 0);
    g->addWidget(DBEdit1, 1, 1);
    g->addWidget(b_banco, 1, 4);
    g->addWidget(DBText1, 1, 2, 1, 2);
    g->addWidget(rotulo("Agência"), 2, 0);
    g->addWidget(DBEdit7, 2, 1);
    g->addWidget(rotulo("Conta"), 2, 2);
    g->addWidget(DBEdit2, 2, 3);
    g->addWidget(rotulo("Cheque"), 3, 0);
    g->addWidget(DBEdit3, 3, 1);
    g->addWidget(rotulo("Valor"), 3, 2);
    g->addWidget(DBEdit9, 3, 3);
    g->addWidget(rotulo("Cliente"), 4, 0);
    g->addWidget(Label11, 4, 1, 1, 3);
    g->addWidget(rotulo("Portador"), 5, 0);
    g->addWidget(DBEdit5, 5, 1, 1, 3);
    g->addWidget(rotulo("Espécie"), 7, 0);
    g->addWidget(DBEdit12, 7, 1);
    g->addWidget(B_Especie, 7, 4);
    g->addWidget(DBText15, 7, 2, 1, 2);
    g->addWidget(rotulo("Vencimento Original"), 6, 0);
    g->addWidget(DBDateEdit1, 6, 1);
    g->addWidget(rotulo("Vencimento"), 6, 2);
    g->addWidget(DBDateEdit2, 6, 3);
    g->setColumnStretch(3, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(g);
    static_cast<QVBoxLayout*>(layout())->addStretch();

    ConnectHandler(DBEdit1, &QLineEdit::editingFinished, this, [this] { DBEdit1Exit(); });
    ConnectHandler(DBEdit12, &QLineEdit::editingFinished, this, [this] { DBEdit12Exit(); });
    AtalhoPesquisa(DBEdit1, b_banco);
    AtalhoPesquisa(DBEdit12, B_Especie);
    ConnectHandler(b_banco, &QToolButton::clicked, this, [this] {
        // Filling the field by code raises no editingFinished, so the bank name is refreshed by
        // hand; the species lookup below does the same.
        if (PesquisaNoCampo(*DBEdit1, QStringLiteral("SELECT NOME \"Banco\", CODIGO_BANCO \"Código\" FROM ZELVA_FIN.BANCO"
                                                     " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY 1"),
                            2))
            DBEdit1Exit();
        DBEdit1->setFocus();
    });
    ConnectHandler(B_Especie, &QToolButton::clicked, this, [this] {
        DBEdit12->setFocus();
        if (PesquisaNoCampo(*DBEdit12, QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\""
                                                      " FROM ZELVA_FIN.ESPECIE_TITULO ORDER BY 1"),
                            2, false))
            DBEdit12Exit();
    });
    ConnectHandler(DBEdit4, &QLineEdit::editingFinished, this, [this] { DBEdit4Exit(); });
    ConnectHandler(DBDateEdit1, &QLineEdit::editingFinished, this, [this] {
        // For a new cheque the due date follows the original one when that is today or later. An
        // empty date counts as 0 and a past one is smaller than today, so neither is copied. A
        // saved cheque keeps its own due date.
        if (Sequencial == 0 && DBDateEdit1->Value().value_or(0) >= Date())
            DBDateEdit2->SetValue(DBDateEdit1->Value());
    });
    ConnectHandler(B_CodigoBarra, &QToolButton::clicked, this, [this] {
        // Opens the code field for typing when the reader fails to read; DBEdit4Exit locks it
        // again.
        HabilitaEdicaoCampo(DBEdit4, true);
        DBEdit4->setFocus();
    });
    ConnectHandler(B_Porta, &QToolButton::clicked, this, [this] {
        try {
            // The port is closed while its settings are edited, and the open that follows uses the
            // new ones.
            ComPort->Close();
            ComPort->ShowSetupDialog();
            ComPort->Open();
        } catch (const std::exception&) {
            // The reader stays as it was: the user may try again.
        }
    });
    ConnectHandler(B_Grava, &QToolButton::clicked, this, [this] { B_GravaClick(); });
    ConnectHandler(B_Novo, &QToolButton::clicked, this, [this] { B_NovoClick(); });
}

TF_Recebimento_Titulo_Cheque_Detalhe::~TF_Recebimento_Titulo_Cheque_Detalhe() = default;

// Tests the rule again with the current counts. If no further cheque is allowed, it turns off the
// dialog's add button and returns without showing the form.
void TF_Recebimento_Titulo_Cheque_Detalhe::Novo()
{
    // A settlement of several titles takes a single cheque.
    if (!PermiteAdicionarCheque(Dialogo.Tela.Work().Quantidade(), Dialogo.Q_Cheque_Pre.RecordCount())) {
        Dialogo.SpeedButton1->setEnabled(false);
        return;
    }
    preparaNovo();
    ShowModal(*this);
}

// Brings the form to the state of an unsaved cheque, both for Novo and for "Novo" after a save.
// Sequencial must be 0 before FormShow runs, since that is what lets the amount be proposed.
void TF_Recebimento_Titulo_Cheque_Detalhe::preparaNovo()
{
    Sequencial = 0;
    for (QLineEdit* e : {DBEdit1, DBEdit7, DBEdit2, DBEdit3, DBEdit9, DBEdit5, DBEdit4})
        e->clear();
    DBText1->clear();
    DBDateEdit1->SetValue(Date());
    DBDateEdit2->SetValue(Date());
    B_Novo->setEnabled(true);
    // The species is not among the cleared fields because it starts from the working company's
    // default for cheques.
    DBEdit12->setText(PegaValorConsulta(QStringLiteral("SELECT E.codigo_especie FROM ZELVA_FIN.PARAMETROS P,"
                                                       " ZELVA_FIN.ESPECIE_TITULO E"
                                                       " WHERE E.sequencial_especie_titulo = P.sequencial_especie_cheque"
                                                       "   AND P.codigo_empresa = :empresa"),
                                        {{QStringLiteral("empresa"), Dialogo.Tela.EmpresaTrabalho()}})
                          .toString());
    DBEdit12Exit();
    FormShow();
}

// Takes the fields from the current row of the dialog's query, not from a search by key. The
// caller must therefore pass the key of that very row, or one cheque's data would be saved under
// another's key.
void TF_Recebimento_Titulo_Cheque_Detalhe::Altera(double sequencial)
{
    Sequencial = sequencial;
    TQuery& c = Dialogo.Q_Cheque_Pre;
    const auto texto = [&c](const char* f) { return c.FieldByName(QString::fromLatin1(f)).AsString(); };
    DBEdit1->setText(texto("CODIGO_BANCO"));
    DBEdit7->setText(texto("CODIGO_AGENCIA"));
    DBEdit2->setText(texto("NUMERO_CONTA"));
    DBEdit3->setText(texto("NUMERO_CHEQUE"));
    // Uses a mask without thousands grouping, 1234.50 rather than 1,234.50, because grava turns
    // this text back into an amount.
    DBEdit9->setText(FormatNumberMask(c.FieldByName(QStringLiteral("VALOR")).AsCurrency(), QStringLiteral("0.00")));
    DBEdit5->setText(texto("PORTADOR"));
    DBEdit4->setText(texto("CODIGO_BARRA"));
    DBDateEdit1->SetValue(c.FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).AsDateTime());
    DBDateEdit2->SetValue(c.FieldByName(QStringLiteral("VENCIMENTO")).AsDateTime());
    DBEdit1Exit();
    FormShow();
    ShowModal(*this);
}

// Works out the proposed amount, the customer name and the open fields. It runs for every cheque,
// so a change in the reader settings takes effect on the next one.
void TF_Recebimento_Titulo_Cheque_Detalhe::FormShow()
{
    TQuery& w = Dialogo.Tela.Q_Recebimento_Titulo;
    if (Sequencial == 0 && mostra_valor)
        DBEdit9->setText(FormatNumberMask(Dialogo.Tela.Work().TotalLiquido(), QStringLiteral("0.00")));
    // The name comes from the current title row, the same row from which grava takes the customer
    // code.
    if (w.Active() && !w.IsEmpty())
        Label11->setText(PegaValorConsulta(QStringLiteral("SELECT razao_social FROM zelva_fin.cliente"
                                                          " WHERE codigo_cliente = :codigo"),
                                           {{QStringLiteral("codigo"), w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}})
                             .toString());
    // A missing or non-numeric setting converts to 0, which means typing by hand.
    utiliza_leitor_cheque = PegaConfiguracao(QStringLiteral("UTILIZA_LEITOR_CHEQUE")).toInt();
    const bool leitor = utiliza_leitor_cheque == 1;
    B_Porta->setVisible(leitor);
    ComLed1->setVisible(leitor);
    // With a reader these four values come out of the decoded code, so they are locked against
    // typing. Amount, dates, holder and species stay with the user.
    for (QLineEdit* e : {DBEdit1, DBEdit7, DBEdit2, DBEdit3})
        HabilitaEdicaoCampo(e, !leitor);
    b_banco->setEnabled(!leitor);
    if (!leitor) {
        // Without a reader there is no code to enter: the field and its button are both closed,
        // and the serial port is left alone.
        HabilitaEdicaoCampo(DBEdit4, false);
        B_CodigoBarra->setEnabled(false);
        return;
    }
    try {
        ConfiguraLeitor();
        // Type "L" leaves the code field open all the time, so the unlock button is not needed.
        // For other types the field starts locked and the button opens it.
        const bool digitado = Tipo_Leitor == u"L";
        HabilitaEdicaoCampo(DBEdit4, digitado);
        B_CodigoBarra->setEnabled(!digitado);
    } catch (const std::exception&) {
        // Reached when the reader type itself cannot be read, since ConfiguraLeitor handles serial
        // errors on its own. The code can then still be typed.
        B_CodigoBarra->setEnabled(false);
        HabilitaEdicaoCampo(DBEdit4, true);
    }
    DBEdit4->setFocus();
}

// Finds the reader type for this company and station, and opens the serial port only for type "S".
// A port that fails to open gives a message but no exception, so FormShow goes on and the code can
// be typed through the unlock button.
void TF_Recebimento_Titulo_Cheque_Detalhe::ConfiguraLeitor()
{
    const int empresa = PegaEmpresa();
    // The comparison in the query is case-sensitive, so the station name is matched in capitals.
    const QString estacao = PegaNomeEstacao().toUpper();
    Tipo_Leitor = PegaValorConsulta(QStringLiteral("SELECT tipo_leitor FROM ZELVA_PCP.PARAMETRO_BALANCA"
                                                   " WHERE codigo_empresa = :empresa AND estacao = :estacao"),
                                    {{QStringLiteral("empresa"), empresa}, {QStringLiteral("estacao"), estacao}})
                      .toString();
    if (Tipo_Leitor != u"S")
        return;
    try {
        TQuery consulta;
        consulta.SQL.SetText(SqlParametroPerifericos());
        const std::optional<ParametrosLeitor> linha = LeParametrosLeitor(consulta, empresa, estacao);
        // Form openings repeat this call, so the port may still be open from the previous cheque
        // and has to be closed before its settings change.
        ComPort->Close();
        if (linha)
            ComPort->Settings = AplicaParametrosLeitor(ComPort->Settings, *linha);
        ComDataPacket1->Framing = EnquadramentoLeitorCheque();
        ComDataPacket1->SetComPort(ComPort);
        ComPort->Open();
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                                  "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   mtError, {mbOK});
    }
}

// Spreads one decoded code over the bank, branch, cheque and account fields, replacing what they
// held. DBEdit4 receives the code as decoded, which is the text that is later measured and saved.
// The focus then moves to the first value the code does not supply.
void TF_Recebimento_Titulo_Cheque_Detalhe::ComDataPacket1Packet(const QString& pacote)
{
    const LeituraCheque l = DecodificaLeituraCheque(pacote);
    DBEdit1->setText(l.banco);
    DBEdit1Exit();
    DBEdit7->setText(l.agencia);
    DBEdit3->setText(l.cheque);
    DBEdit2->setText(l.conta);
    DBEdit4->setText(l.codigoBarra);
    if (DBDateEdit1->isEnabled())
        DBDateEdit1->setFocus();
}

// Returns false only when a new cheque has a code of the wrong length. grava calls it too, because
// a click on a tool button does not move the focus and the field may never have been left.
bool TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit4Exit()
{
    // A field open for typing is treated like a packet from the port. A locked one was filled by
    // the reader and is not decoded twice.
    if (utiliza_leitor_cheque == 1 && !DBEdit4->isReadOnly())
        ComDataPacket1Packet(DBEdit4->text());
    const QString linha = DBEdit4->text();
    // An empty code is accepted, and a cheque already saved is not measured.
    if (Sequencial == 0 && !linha.isEmpty() && linha.size() != kTamanhoCodigoBarraCheque) {
        MessageDlg(QStringLiteral("Quantidade de caracteres inválida para o código de barras !"), mtError, {mbOK});
        DBEdit4->setFocus();
        return false;
    }
    // An enabled button means the field was opened by request, so it is locked again. For type "L"
    // the button is off and the field stays open.
    if (B_CodigoBarra->isEnabled())
        HabilitaEdicaoCampo(DBEdit4, false);
    return true;
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit1Exit()
{
    // The code is looked up as a number, so "001" finds bank 1. Empty or non-numeric text becomes
    // 0.
    DBText1->setText(PegaValorConsulta(QStringLiteral("SELECT nome FROM zelva_fin.banco WHERE codigo_banco = :banco"),
                                       {{QStringLiteral("banco"), DBEdit1->text().trimmed().toInt()}})
                         .toString());
}

void TF_Recebimento_Titulo_Cheque_Detalhe::DBEdit12Exit()
{
    // Unlike the bank, the species code is compared as text, without surrounding spaces.
    DBText15->setText(PegaValorConsulta(QStringLiteral("SELECT descricao FROM zelva_fin.especie_titulo"
                                                       " WHERE codigo_especie = :especie"),
                                        {{QStringLiteral("especie"), DBEdit12->text().trimmed()}})
                          .toString());
}

// Checks the code and the due date, gathers the cheque and saves it. It returns false with nothing
// saved and the focus on the field at fault, so both buttons simply stop there.
bool TF_Recebimento_Titulo_Cheque_Detalhe::grava()
{
    if (!DBEdit4Exit())
        return false;
    // A cheque due today is accepted and one due yesterday refused. This holds for edits too, so a
    // cheque whose due date has passed needs a new one before it can be saved.
    if (DiaInformado(*DBDateEdit2, QStringLiteral("Vencimento")) < Date()) {
        MessageDlg(QStringLiteral("Data de vencimento não pode ser menor que a data atual!"), mtError, {mbOK});
        DBDateEdit2->setFocus();
        return false;
    }
    TQuery& w = Dialogo.Tela.Q_Recebimento_Titulo;
    ChequeRecebimento c;
    c.sequencial = Sequencial;
    // Customer, commitment and representative come from the current title row. Without one they
    // keep the defaults of ChequeRecebimento.
    if (w.Active() && !w.IsEmpty()) {
        c.cliente = w.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value();
        c.empenho = w.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
        c.representante = w.FieldByName(QStringLiteral("CODIGO_REPRESENTANTE")).Value();
    }
    c.tipoBaixa = Dialogo.Tela.TipoBaixa();
    c.banco = DBEdit1->text().trimmed();
    c.agencia = DBEdit7->text().trimmed();
    c.conta = DBEdit2->text().trimmed();
    c.cheque = DBEdit3->text().trimmed();
    c.valor = ConverteTextoQuantia(DBEdit9->text(), Currency());
    c.data = Dialogo.Tela.DataBaseValor();
    c.vencimentoOriginal = DiaInformado(*DBDateEdit1, QStringLiteral("Vencimento Original"));
    c.vencimento = DiaInformado(*DBDateEdit2, QStringLiteral("Vencimento"));
    c.empresa = Dialogo.Tela.EmpresaTrabalho();
    c.portador = DBEdit5->text();
    // The account key last accepted by the dialog's Edit3Exit. SpeedButton1Click does not open
    // this form for a new cheque until that check passes.
    c.contaCorrente = Dialogo.seq_conta;
    c.codigoBarra = DBEdit4->text();
    c.especie = DBEdit12->text().trimmed();
    // From here on the form holds the key of a saved cheque; preparaNovo sets it back to 0.
    Sequencial = GravaCheque(c);
    return true;
}

// Accepting returns control to the dialog's click handler, which reads the list again and updates
// the total.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_GravaClick()
{
    if (!grava())
        return;
    Label11->clear();
    accept();
}

// Saves and goes on to the next cheque without closing the form. The dialog refreshes its total
// only after the form is left.
void TF_Recebimento_Titulo_Cheque_Detalhe::B_NovoClick()
{
    if (!grava())
        return;
    Dialogo.operacao = QStringLiteral("N");
    Label11->clear();
    // Reopened so that the count includes the cheque just saved. With two titles the first cheque
    // brings the count to 1 and the form closes; with a single title it is cleared for another.
    Dialogo.Q_Cheque_Pre.Close();
    Dialogo.Q_Cheque_Pre.Open();
    if (!PermiteAdicionarCheque(Dialogo.Tela.Work().Quantidade(), Dialogo.Q_Cheque_Pre.RecordCount())) {
        Dialogo.SpeedButton1->setEnabled(false);
        accept();
        return;
    }
    preparaNovo();
}

}  // namespace zelva

ZELVA_SCREEN(TF_Recebimento_Titulo_Cheque_Detalhe,
             {.caption = "Detalhe Recebimento Cheque", .openedBy = "TF_Recebimento_Titulo_Cheque"},
             [] {
                 return zelva::DialogoDemonstracaoBaixa(2, [](zelva::TF_Recebimento_Titulo& tela) {
                     auto* cheque = new zelva::TF_Recebimento_Titulo_Cheque(tela);
                     // Novo is not called here, so the amount flag and the field states it would
                     // lead to are set by hand. Sequencial is still 0, so the net total is shown.
                     cheque->F_Detalhe->mostra_valor = true;
                     cheque->F_Detalhe->FormShow();
                     // The entry form stays the dialog's; the demo shows it alone.
                     cheque->F_Detalhe->setParent(nullptr, Qt::Window);
                     // Ownership is turned round: the dialog becomes a child of its own entry
                     // form, so deleting the returned form deletes both. The entry form must be
                     // detached first, or each would be the parent of the other.
                     cheque->setParent(cheque->F_Detalhe, Qt::Window);
                     return static_cast<QDialog*>(cheque->F_Detalhe);
                 });
             })
