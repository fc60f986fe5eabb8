/*
 * Shows one bank account's movements for one day together with its balances, and decides what may
 * be added, changed or deleted there. Leaving the account field turns the typed number into
 * seq_conta; b_executaClick and AbreMovimentos then bind that key, the date and the demonstrative
 * flag to Q_Saldo and Q_Movimento_Bancario. The movement query's events call back into the screen:
 * scrolling sets the buttons, inserting fills defaults and posting runs the rules, where a refusal
 * shows a message and calls Abort. The detail form edits through the same Q_Movimento_Bancario.
 * The fields seq_conta, old_seq_conta, PesquisarConta and data decide whether leaving a field
 * queries again, so code that changes the header must keep them in step.
 */
#include "banking/U_Movimento_Bancario_Novo.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/ContasCorrentes.h"
#include "banking/MovimentoBancarioSql.h"
#include "banking/MovimentoConsultas.h"
#include "banking/U_Movimento_Bancario_Detalhe_Novo.h"
#include "banking/U_Transferencia_Manual.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/forms/FormRules.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

// Points at the instance constructed last; the destructor clears it only while it still points at
// the instance being destroyed.
TF_Movimento_Bancario_Novo* F_Movimento_Bancario_Novo = nullptr;

namespace {

const QString kFormatoSaldo = QStringLiteral("###,###,###,##0.00");
const QSize kBotao(90, 26);

QLabel* rotulo(const QString& texto, QWidget* parent)
{
    auto* label = new QLabel(texto, parent);
    return label;
}

// Starts with the same "-" that limpaConta puts back, so a screen without an account looks alike
// before and after a lookup.
QLabel* valorConta(const char* name, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setMinimumWidth(60);
    label->setContentsMargins(0, 0, 12, 0);
    return label;
}

// The text is bound to its field through the data source, so reopening Q_Saldo is enough to
// refresh the six figures; no code copies values into them.
TDBText* saldo(const char* name, const char* field, TDataSource& source, QWidget* parent)
{
    auto* text = new TDBText(parent);
    text->setObjectName(QString::fromLatin1(name));
    text->SetDataSource(&source);
    text->SetDataField(QString::fromLatin1(field));
    text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    text->setFrameShape(QFrame::StyledPanel);
    text->setMinimumWidth(120);
    return text;
}

// An empty header date reads as no date at all, never as a day.
void ligaData(TParam& param, const QDate& dia)
{
    // The queries are reused from one day to the next, so the null branch is needed to replace the
    // day bound by the previous run.
    if (dia.isValid())
        param.SetAsDateTime(fromQDate(dia));
    else
        param.SetNull();
}


}  // namespace

// The order of the body matters: widgets, SQL, dataset events, signals, the company list and last
// the detail form, which receives *this and should find the queries and fields ready.
TF_Movimento_Bancario_Novo::TF_Movimento_Bancario_Novo(QWidget* parent)
    : TF_EntryGrid2(parent),
      DS_Movimento_Bancario(&Q_Movimento_Bancario),
      DS_Saldo(&Q_Saldo),
      DBLookupComboBox1(new QComboBox(this)),
      Edit2(new QLineEdit(this)),
      b_Conta(new LookupButton(this, "b_Conta")),
      Label14(valorConta("Label14", this)),
      Label3(valorConta("Label3", this)),
      Label11(valorConta("Label11", this)),
      Label4(valorConta("Label4", this)),
      Label12(valorConta("Label12", this)),
      AdrockDateTimeEdit1(new DateEdit(this)),
      ckbxDemonstrativos(new QCheckBox(QStringLiteral("Lançamentos Demonstrativos"), this)),
      b_executa(new QToolButton(this)),
      b_transferencia(nullptr),
      DBGrid1(new TDBGrid(this)),
      DBTextSaldoAnterior(saldo("DBTextSaldoAnterior", "SALDO_ANTERIOR", DS_Saldo, this)),
      DBTextDebito(saldo("DBTextDebito", "VALOR_DEBITO", DS_Saldo, this)),
      DBTextCredito(saldo("DBTextCredito", "VALOR_CREDITO", DS_Saldo, this)),
      DBTextSaldoAtual(saldo("DBTextSaldoAtual", "SALDO_ATUAL", DS_Saldo, this)),
      DBTextSaldoSemChequePre(saldo("DBTextSaldoSemChequePre", "SALDO_SEM_CHEQUE_PRE", DS_Saldo, this)),
      DBTextSaldoBanco(saldo("DBTextSaldoBanco", "SALDO_BANCO", DS_Saldo, this)),
      F_Movimento_Bancario_Detalhe_Novo(nullptr)
{
    setObjectName(QStringLiteral("F_Movimento_Bancario_Novo"));
    setWindowTitle(QStringLiteral("Movimento de Contas"));
    setDesignSize(QSize(900, 560));
    F_Movimento_Bancario_Novo = this;
    Q_Movimento_Bancario.Owner = this;

    b_transferencia = criaBotao(ToolBar1, "b_transferencia", QStringLiteral("&Transferência"),
                                QStringLiteral("Realizar transferência"), kBotao, B_Sair);
    // Stays off until b_executaClick has opened an account's day; Edit2Exit turns it off again
    // when the number is emptied.
    b_transferencia->setEnabled(false);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    Edit2->setObjectName(QStringLiteral("Edit2"));
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    ckbxDemonstrativos->setObjectName(QStringLiteral("ckbxDemonstrativos"));
    b_executa->setObjectName(QStringLiteral("b_executa"));
    b_executa->setToolTip(QStringLiteral("Executa a consulta"));
    // The button is hidden yet stays connected. F9, the check box and a changed account or date
    // call b_executaClick directly.
    b_executa->setVisible(false);

    auto* cabecalho = new QGridLayout;
    cabecalho->setContentsMargins(8, 4, 8, 4);
    cabecalho->addWidget(rotulo(QStringLiteral("Empresa"), this), 0, 0);
    cabecalho->addWidget(DBLookupComboBox1, 0, 1, 1, 5);
    cabecalho->addWidget(rotulo(QStringLiteral("Conta"), this), 1, 0);
    auto* conta = new QHBoxLayout;
    conta->addWidget(Edit2);
    conta->addWidget(b_Conta);
    cabecalho->addLayout(conta, 1, 1);
    cabecalho->addWidget(Label14, 1, 2, 1, 4);
    cabecalho->addWidget(rotulo(QStringLiteral("Banco"), this), 2, 0);
    cabecalho->addWidget(Label3, 2, 1);
    cabecalho->addWidget(Label11, 2, 2);
    cabecalho->addWidget(rotulo(QStringLiteral("Agência"), this), 2, 3);
    cabecalho->addWidget(Label4, 2, 4);
    cabecalho->addWidget(Label12, 2, 5);
    cabecalho->addWidget(rotulo(QStringLiteral("Data"), this), 3, 0);
    cabecalho->addWidget(AdrockDateTimeEdit1, 3, 1);
    cabecalho->addWidget(ckbxDemonstrativos, 3, 2, 1, 2);
    cabecalho->setColumnStretch(5, 1);
    // The cast is unchecked: it relies on the base form having a QVBoxLayout, and another layout
    // type there would make this undefined behaviour.
    static_cast<QVBoxLayout*>(layout())->addLayout(cabecalho);

    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSet(&Q_Movimento_Bancario);
    // Rows are not edited in the grid; changes go through the detail form, which a double click
    // opens by way of B_Altera.
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("ORIGEM"), QStringLiteral("Orig."), 40);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"), QStringLiteral("Espécie"), 55);
    DBGrid1->AddColumn(QStringLiteral("DATA"), QStringLiteral("Data"), 80);
    DBGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 80);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("Histórico"), 170);
    DBGrid1->AddColumn(QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento"), 180);
    DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 90);
    DBGrid1->AddColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo"), 55);
    DBGrid1->AddColumn(QStringLiteral("DATA_CONCILIADA"), QStringLiteral("Conciliação"), 80);
    DBGrid1->OnDblClick = [this] { DBGrid1DblClick(); };
    layout()->addWidget(DBGrid1);
    Grid = DBGrid1;

    auto* saldos = new QGroupBox(this);
    saldos->setObjectName(QStringLiteral("Panel_Saldo"));
    auto* grade = new QGridLayout(saldos);
    // The order of the pairs is the order on screen, left to right, with the caption in row 0 and
    // its value in row 1.
    const std::pair<const char*, TDBText*> valores[] = {
        {"Saldo Anterior", DBTextSaldoAnterior}, {"Débito", DBTextDebito},
        {"Crédito", DBTextCredito}, {"Saldo Atual", DBTextSaldoAtual},
        {"Saldo sem Cheques Pré (Pagar)", DBTextSaldoSemChequePre}, {"Saldo Extrato Banco", DBTextSaldoBanco}};
    int coluna = 0;
    for (const auto& [texto, valor] : valores) {
        // These captions hold accented letters, hence fromUtf8, while the plain ASCII names
        // elsewhere can use fromLatin1.
        grade->addWidget(rotulo(QString::fromUtf8(texto), saldos), 0, coluna);
        // The column advances only here, after the caption was placed, so both share it: "Débito"
        // and its value land in column 1.
        grade->addWidget(valor, 1, coluna++);
    }
    layout()->addWidget(saldos);

    // The SQL texts come first because the parameters set to null below are the ones these texts
    // declare.
    DefineSqlEmpresa(Q_Empresa);
    DefineSqlContaAtiva(Q_Conta);
    DefineSqlPermissao(Q_VerificaPermissao);
    DefineSqlEmpenho(Q_Empenho);
    DefineSqlSaldo(Q_Saldo);
    DefineSqlMovimento(Q_Movimento_Bancario, Upd_Movimento_Bancario);
    // No account yet: the base form's show opens an empty list.
    for (const char* nome : {"SEQ_CONTA", "DATA", "CHAVE", "ESPECIE"})
        Q_Movimento_Bancario.ParamByName(QString::fromLatin1(nome)).SetNull();
    Q_Movimento_Bancario.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("###,###,##0.00"));
    Q_Movimento_Bancario.SetDisplayFormat(QStringLiteral("TC_VALOR"), QStringLiteral(",0.0000"));
    for (const char* campo : {"SALDO_ANTERIOR", "VALOR_DEBITO", "VALOR_CREDITO", "SALDO_ATUAL", "SALDO_SEM_CHEQUE_PRE",
                              "SALDO_BANCO"})
        Q_Saldo.SetDisplayFormat(QString::fromLatin1(campo), kFormatoSaldo);
    // Wired before the first open, so a move to another row sets the change and delete buttons for
    // that row.
    Q_Movimento_Bancario.AfterScroll = [this](TQuery&) { AplicaRegrasLinha(); };
    Q_Movimento_Bancario.BeforeInsert = [this](TQuery&) { Q_Movimento_BancarioBeforeInsert(); };
    Q_Movimento_Bancario.AfterInsert = [this](TQuery&) { Q_Movimento_BancarioAfterInsert(); };
    Q_Movimento_Bancario.BeforePost = [this](TQuery&) { Q_Movimento_BancarioBeforePost(); };
    Q_Movimento_Bancario.BeforeDelete = [this](TQuery&) { Q_Movimento_BancarioBeforeDelete(); };
    Q_Movimento_Bancario.AfterDelete = [this](TQuery&) { Q_Movimento_BancarioAfterDelete(); };

    // The activated signal comes only from a user's choice, so setCurrentIndex in code does not
    // ask for a new account lookup.
    ConnectHandler(DBLookupComboBox1, &QComboBox::activated, this, &TF_Movimento_Bancario_Novo::DBLookupComboBox1CloseUp);
    // Likewise textEdited fires on typing and not on setText. b_ContaClick can therefore write the
    // number back without raising PesquisarConta, and code that does want a lookup must call
    // Edit2Change itself.
    ConnectHandler(Edit2, &QLineEdit::textEdited, this, &TF_Movimento_Bancario_Novo::Edit2Change);
    ConnectHandler(b_Conta, &QToolButton::clicked, this, &TF_Movimento_Bancario_Novo::b_ContaClick);
    ConnectHandler(ckbxDemonstrativos, &QCheckBox::clicked, this, &TF_Movimento_Bancario_Novo::ckbxDemonstrativosClick);
    ConnectHandler(b_executa, &QToolButton::clicked, this, &TF_Movimento_Bancario_Novo::b_executaClick);
    ConnectHandler(b_transferencia, &QToolButton::clicked, this, &TF_Movimento_Bancario_Novo::b_transferenciaClick);
    Edit2->installEventFilter(this);
    // F9 in the date too.
    AdrockDateTimeEdit1->installEventFilter(this);
    AdrockDateTimeEdit1->OnExit = [this](QObject*) { AdrockDateTimeEdit1Exit(); };

    // FormCreate
    Q_Empresa.Open();
    // Each item shows the company name and carries its code as item data, which EmpresaEscolhida
    // hands to the lookups.
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next())
        DBLookupComboBox1->addItem(Q_Empresa.FieldByName(QStringLiteral("razao_social")).AsString(),
                                   Q_Empresa.FieldByName(QStringLiteral("codigo_empresa")).AsInteger());
    // If the user's company is not in the list, findData gives -1: the combo shows no choice and
    // EmpresaEscolhida returns an invalid QVariant.
    DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(PegaEmpresa()));
    MainTable = &Q_Movimento_Bancario;
    F_Movimento_Bancario_Detalhe_Novo = new TF_Movimento_Bancario_Detalhe_Novo(*this, this);
}

TF_Movimento_Bancario_Novo::~TF_Movimento_Bancario_Novo()
{
    FormDestroy();
    if (F_Movimento_Bancario_Novo == this)
        F_Movimento_Bancario_Novo = nullptr;
}

QVariant TF_Movimento_Bancario_Novo::EmpresaEscolhida() const { return DBLookupComboBox1->currentData(); }

// An empty date edit becomes an invalid QDate, and SetDataEscolhida turns an invalid QDate back
// into an empty edit. Callers therefore test isValid() instead of looking for a special date.
QDate TF_Movimento_Bancario_Novo::DataEscolhida() const
{
    const std::optional<TDateTime> dia = AdrockDateTimeEdit1->Value();
    return dia ? toQDate(*dia) : QDate();
}

void TF_Movimento_Bancario_Novo::SetDataEscolhida(const QDate& date)
{
    AdrockDateTimeEdit1->SetValue(date.isValid() ? std::optional(fromQDate(date)) : std::nullopt);
}

bool TF_Movimento_Bancario_Novo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Edit2Exit can throw, for instance EAbort from a refused step, and Qt does not support
        // exceptions passing through its event delivery, so the call runs inside RunGuarded.
        if (watched == Edit2)
            RunGuarded([this] { Edit2Exit(); });
    } else if (event->type() == QEvent::FocusIn && watched == Edit2) {
        Edit2Enter();
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == Edit2 && key == Qt::Key_F3) {
            // F3 acts as a click on the search button; returning true consumes the key so the line
            // edit does not see it as well.
            b_Conta->click();
            return true;
        }
        if (key == Qt::Key_F9) {
            RunGuarded([this, key] { FormKeyDown(key); });
            return true;
        }
    }
    // Focus events are passed on even after being handled above. Swallowing them would keep the
    // edit from updating its own focus state.
    return TF_EntryGrid2::eventFilter(watched, event);
}

void TF_Movimento_Bancario_Novo::FormShow()
{
    TF_EntryGrid2::FormShow();
    PesquisarConta = false;
    // Both keys start equal at 0, so passing through the account field without typing does not
    // start a query.
    seq_conta = 0;
    old_seq_conta = 0;
    B_Novo->setEnabled(false);
    Novo1->setEnabled(false);
    SetDataEscolhida(QDate::currentDate());
    // Remembers the date the header was last handled with; AdrockDateTimeEdit1Exit compares
    // against it.
    data = DataEscolhida();
    // Loaded once per show for the current user. AplicaRegrasLinha reads the result on transfer
    // rows, so it has to be open before the user reaches such a row.
    Q_VerificaPermissao.Close();
    Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    Q_VerificaPermissao.Open();
}

void TF_Movimento_Bancario_Novo::FormKeyDown(int key)
{
    if (key == Qt::Key_F9)
        b_executaClick();
}

// A new company only marks the number for another lookup, since the same number may belong to a
// different account there. The lookup itself waits for the next exit from Edit2.
void TF_Movimento_Bancario_Novo::DBLookupComboBox1CloseUp() { PesquisarConta = true; }

void TF_Movimento_Bancario_Novo::Edit2Change()
{
    PesquisarConta = true;
    // A number typed anew is no longer known to be ambiguous, so the picker goes back to opening
    // without it as a filter.
    v_conta_duplicada = false;
}

// Keeps the account held on entry so Edit2Exit can see a real change. With key 15 on entry,
// retyping the same number gives 15 again and nothing runs, while a number that resolves to 22
// opens the list.
void TF_Movimento_Bancario_Novo::Edit2Enter()
{
    if (!Edit2->text().isEmpty())
        old_seq_conta = seq_conta;
}

void TF_Movimento_Bancario_Novo::habilitaNovo(bool on)
{
    // NO_Insert wins over the caller: habilitaNovo(true) with NO_Insert set leaves both off. The
    // menu item copies the button's resulting state so the two cannot disagree.
    B_Novo->setEnabled(on && !NO_Insert);
    Novo1->setEnabled(B_Novo->isEnabled());
}

void TF_Movimento_Bancario_Novo::habilitaAlteraExclui(bool altera, bool exclui)
{
    B_Altera->setEnabled(altera);
    Altera1->setEnabled(altera);
    // Deleting is also subject to NO_Delete, whatever the row rules say; the menu item again
    // follows the button.
    B_Exclui->setEnabled(exclui && !NO_Delete);
    Exclui1->setEnabled(B_Exclui->isEnabled());
}

void TF_Movimento_Bancario_Novo::limpaConta()
{
    for (QLabel* label : {Label14, Label3, Label11, Label4, Label12})
        label->setText(QStringLiteral("-"));
}

// Expects seq_conta to be set already. Q_Conta stays open afterwards because b_ContaClick reads
// NUMERO_CONTA from it.
void TF_Movimento_Bancario_Novo::mostraConta()
{
    Q_Conta.Close();
    Q_Conta.ParamByName(QStringLiteral("sequencial_conta_corrente")).SetValue(seq_conta);
    Q_Conta.Open();
    Label14->setText(Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).AsString());
    Label3->setText(Q_Conta.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
    Label11->setText(Q_Conta.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    Label4->setText(Q_Conta.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    Label12->setText(Q_Conta.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    // Kept for Q_Movimento_BancarioAfterInsert, which uses it as the new row's index and to decide
    // whether an exchange rate is needed.
    indice_conta = Q_Conta.FieldByName(QStringLiteral("CODIGO_INDICE")).AsFloat();
}

// Works in two steps: it resolves the number if it was marked as changed, then opens the list if
// the key differs from the last one. The second step also serves an account chosen in the picker,
// where no lookup is pending.
void TF_Movimento_Bancario_Novo::Edit2Exit()
{
    if (PesquisarConta) {
        // Lowered before the lookup because the dialogs below move the focus and can bring this
        // handler in again; a nested call then finds nothing to look up.
        PesquisarConta = false;
        try {
            const QString numero = Edit2->text().trimmed();
            if (numero.isEmpty()) {
                // A null key, unlike 0, also stops the query at the end of this method.
                seq_conta = QVariant();
                limpaConta();
                habilitaNovo(false);
                b_transferencia->setEnabled(false);
            } else if (QuantidadeContas(numero, EmpresaEscolhida()) < 2) {
                // Reached with zero or one match. One match gives its key, zero gives a null key
                // and the message below; two or more go to the picker instead.
                seq_conta = SequencialConta(numero, EmpresaEscolhida());
                if (!seq_conta.isNull()) {
                    mostraConta();
                    habilitaNovo(true);
                } else {
                    MessageDlg(QStringLiteral("Conta não encontrada! Por favor, verifique!"), mtError, {mbOK});
                    Edit2->setFocus();
                }
            } else {
                // Makes b_ContaClick pass the typed number to the picker, which otherwise gets an
                // empty text.
                v_conta_duplicada = true;
                b_ContaClick();
            }
        } catch (const EAbort&) {
            // An abort is passed on with the header left as it is; the handler below is for other
            // errors, which it absorbs by returning the header to no account.
            throw;
        } catch (const std::exception&) {
            seq_conta = QVariant();
            Edit2->clear();
            limpaConta();
            habilitaNovo(false);
        }
    }
    // Comparing keys and not texts means a different spelling of the same account does not reload
    // the list. The new key is stored before the query, so a further exit during it finds them
    // equal.
    if (!seq_conta.isNull() && seq_conta != old_seq_conta) {
        old_seq_conta = seq_conta;
        b_executaClick();
    }
}

void TF_Movimento_Bancario_Novo::b_ContaClick()
{
    // Focus goes to the field first, so Edit2Enter can record the current key before the choice
    // replaces it. Leaving the field later runs Edit2Exit, which sees the new key and opens the
    // list.
    Edit2->setFocus();
    const QVariant escolhida =
        PesquisaContaCorrente(EmpresaEscolhida(), v_conta_duplicada ? Edit2->text().trimmed() : QString());
    if (escolhida.isNull()) {
        Edit2->setText(QStringLiteral(" "));
        limpaConta();
        habilitaNovo(false);
        return;
    }
    seq_conta = escolhida;
    v_conta_duplicada = false;
    mostraConta();
    Edit2->setText(Q_Conta.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    // The key is already exact. Searching again by number could find several accounts and bring
    // the picker back.
    PesquisarConta = false;
    habilitaNovo(true);
}

void TF_Movimento_Bancario_Novo::AdrockDateTimeEdit1Exit()
{
    if (DataEscolhida() == data)
        return;
    // Stored before the query, so an empty date is reported once: the next exit compares two
    // invalid dates, finds them equal and returns.
    data = DataEscolhida();
    b_executaClick();
}

void TF_Movimento_Bancario_Novo::ckbxDemonstrativosClick() { b_executaClick(); }

void TF_Movimento_Bancario_Novo::AbreMovimentos(const QVariant& seqConta, const QDate& dia, const QVariant& chave,
                                                int especie)
{
    // The balances and the list are bound to the same account and day here and must stay so. Each
    // query is closed before its parameters change, because new values take effect only on the
    // next open.
    Q_Saldo.Close();
    Q_Saldo.ParamByName(QStringLiteral("CONTA")).SetValue(seqConta);
    ligaData(Q_Saldo.ParamByName(QStringLiteral("DATA")), dia);
    Q_Saldo.Open();
    Q_Movimento_Bancario.Close();
    Q_Movimento_Bancario.ParamByName(QStringLiteral("SEQ_CONTA")).SetValue(seqConta);
    ligaData(Q_Movimento_Bancario.ParamByName(QStringLiteral("DATA")), dia);
    Q_Movimento_Bancario.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    Q_Movimento_Bancario.ParamByName(QStringLiteral("ESPECIE")).SetAsInteger(especie);
    Q_Movimento_Bancario.Open();
}

void TF_Movimento_Bancario_Novo::b_executaClick()
{
    // An invalid date returns before anything is closed, so the previous list and balances stay on
    // screen.
    const QDate dia = DataEscolhida();
    if (!dia.isValid()) {
        MessageDlg(QStringLiteral("Data inválida !"), mtError, {mbOK});
        AdrockDateTimeEdit1->setFocus();
        return;
    }
    // The screen's own calls pass 0 as the key; MostraMovimentoBancarioConsulta passes the key its
    // caller asked for.
    AbreMovimentos(seq_conta, dia, 0, ckbxDemonstrativos->isChecked() ? 1 : 0);
    // The account is not checked here. Q_Movimento_BancarioBeforeInsert checks the number before a
    // new row is created.
    habilitaNovo(true);
    b_transferencia->setEnabled(true);
    // Called directly so that a day without movements also switches the row buttons off.
    AplicaRegrasLinha();
}

// The first matching rule wins. With no row, both buttons are off; an ORIGEM other than "B" allows
// change but not delete; a transfer allows change by permission and never delete; other "B" rows
// allow change, and delete only without a counterpart.
void TF_Movimento_Bancario_Novo::AplicaRegrasLinha()
{
    if (!Q_Movimento_Bancario.Active() || Q_Movimento_Bancario.IsEmpty()) {
        habilitaAlteraExclui(false, false);
        return;
    }
    if (Q_Movimento_Bancario.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("B")) {
        habilitaAlteraExclui(true, false);
        return;
    }
    if (Q_Movimento_Bancario.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() == 1) {
        // A permission query that is closed or has no row for the user counts as no permission.
        const bool permite = Q_VerificaPermissao.Active() && !Q_VerificaPermissao.IsEmpty()
                             && Q_VerificaPermissao.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA_BANCARIO")).AsInteger() == 1;
        habilitaAlteraExclui(permite, false);
        return;
    }
    // Q_Movimento_BancarioBeforeDelete applies the same counterpart test to the deletion itself,
    // so the two should change together.
    habilitaAlteraExclui(true, Q_Movimento_Bancario.FieldByName(QStringLiteral("ID_MOVIMENTO_CONTRAPARTIDA")).IsNull());
}

void TF_Movimento_Bancario_Novo::B_NovoClick()
{
    // The detail form works on the list's own query, so an insert or post made there raises the
    // events wired in the constructor.
    F_Movimento_Bancario_Detalhe_Novo->NovoRegistro(Q_Movimento_Bancario);
    AplicaRegrasLinha();
}

void TF_Movimento_Bancario_Novo::B_AlteraClick()
{
    TF_EntryGrid2::B_AlteraClick();
    F_Movimento_Bancario_Detalhe_Novo->AlteraRegistro(Q_Movimento_Bancario);
    AplicaRegrasLinha();
}

void TF_Movimento_Bancario_Novo::DBGrid1DblClick()
{
    // Going through the button makes the double click obey the row rules: where changing is off,
    // nothing happens.
    if (B_Altera->isEnabled())
        B_Altera->click();
}

// Refreshes only the balances, with the header's current account and date; the movement list keeps
// its rows and position.
void TF_Movimento_Bancario_Novo::ReabreSaldo()
{
    Q_Saldo.Close();
    Q_Saldo.ParamByName(QStringLiteral("CONTA")).SetValue(seq_conta);
    ligaData(Q_Saldo.ParamByName(QStringLiteral("DATA")), DataEscolhida());
    Q_Saldo.Open();
}

void TF_Movimento_Bancario_Novo::B_ExcluiClick()
{
    TF_EntryGrid2::B_ExcluiClick();
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), mtConfirmation, {mbYes, mbNo}) == mrYes) {
        TDatabase& banco = Q_Movimento_Bancario.Database();
        // If a transaction is already open, this method joins it and leaves commit and rollback to
        // whoever started it.
        const bool propria = !banco.InTransaction();
        // Read before Delete(), since afterwards the current row is another one or none.
        const QVariant movimento = Q_Movimento_Bancario.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).Value();
        Q_Movimento_Bancario.Delete();  // BeforeDelete refuses a counterpart before anything is written
        if (propria)
            banco.StartTransaction();
        try {
            // The relation rows go first, inside the same transaction, so none is left pointing at
            // a deleted movement. ApplyUpdates then writes the deletion that Delete() had only
            // cached.
            TQuery relacionados(banco);
            relacionados.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.RELACIONA_MOVTO_BANCARIO"));
            relacionados.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO"));
            relacionados.ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).SetValue(movimento);
            relacionados.ExecSQL();
            Q_Movimento_Bancario.ApplyUpdates();
            if (propria)
                banco.Commit();
        } catch (...) {
            if (propria && banco.InTransaction())
                banco.Rollback();
            // Drops the cached deletion so the row returns to the list, in line with the database;
            // the error is then passed on to be reported.
            Q_Movimento_Bancario.CancelUpdates();
            throw;
        }
        // Clears the cached change only after the writes succeeded, otherwise CancelUpdates would
        // have nothing to restore.
        Q_Movimento_Bancario.CommitUpdates();
    }
    // AfterDelete has already reopened the balances, but at that moment the deletion was still
    // only cached. This second read picks up the written state.
    ReabreSaldo();
    AplicaRegrasLinha();
}

void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioBeforeDelete()
{
    if (!Q_Movimento_Bancario.FieldByName(QStringLiteral("ID_MOVIMENTO_CONTRAPARTIDA")).IsNull()) {
        MessageDlg(QStringLiteral("Movimentos de contra-partida não podem ser excluídos!"), mtError, {mbOK});
        // Abort leaves Delete() by an exception. In B_ExcluiClick that happens before the
        // transaction starts, so there is nothing to roll back.
        Abort();
    }
}

void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioAfterDelete() { ReabreSaldo(); }

void TF_Movimento_Bancario_Novo::b_transferenciaClick()
{
    // Clicking a tool button does not take the focus, so a field may still hold an edit not yet
    // handled. Dropping the focus makes its exit handler run now; that may empty the account and
    // disable this button, hence the test below.
    SetActiveControl(nullptr);
    Edit2->setFocus();
    if (!b_transferencia->isEnabled())
        return;
    {
        TF_Transferencia_Manual transferencia(this);
        transferencia.sequencial_conta_corrente = 0;
        transferencia.SetDados(Edit2->text().trimmed(), seq_conta, DataEscolhida(), EmpresaEscolhida());
        ShowModal(transferencia);
    }
    // The transfer dialog is closed and destroyed by now. List and balances are both reloaded
    // because it may have written movements to this account.
    AbreMovimentos(seq_conta, DataEscolhida(), 0, ckbxDemonstrativos->isChecked() ? 1 : 0);
    AplicaRegrasLinha();
}

// the movement's rules

void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioBeforeInsert()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ C.SEQUENCIAL_CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE C, ZELVA_FIN.AGENCIA A, ZELVA_FIN.BANCO B"));
    // These are inner joins, so an account whose agency or bank is missing counts as an invalid
    // number too.
    q.SQL.Add(QStringLiteral(" WHERE A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA AND B.CODIGO_BANCO = A.CODIGO_BANCO"));
    q.SQL.Add(QStringLiteral("   AND C.numero_conta = :conta"));
    q.ParamByName(QStringLiteral("conta")).SetAsString(Edit2->text().trimmed());
    q.Open();
    if (q.IsEmpty()) {
        MessageDlg(QStringLiteral("Número de Conta Corrente Inválido !"), mtError, {mbOK});
        Edit2->setFocus();
        Abort();
    }
}

void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioAfterInsert()
{
    // The new row takes its account data from the header as shown, not from a new query, so the
    // labels must match seq_conta when an insert starts.
    TQuery& m = Q_Movimento_Bancario;
    const auto set = [&m](const char* campo, const QVariant& valor) {
        m.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    };
    set("SEQUENCIAL_MOVIMENTO_BANCARIO", qint64(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.sq_movimento_bancario"))));
    set("SEQUENCIAL_CONTA_CORRENTE", seq_conta);
    m.FieldByName(QStringLiteral("DATA")).SetAsDateTime(fromQDate(DataEscolhida()));
    set("NUMERO_CONTA", Edit2->text().trimmed());
    set("NOME_CONTA", Label14->text());
    set("CODIGO_BANCO", Label3->text());
    set("NOME_BANCO", Label11->text());
    set("CODIGO_AGENCIA", Label4->text());
    set("NOME_AGENCIA", Label12->text());
    set("IMPRIME_RECIBO", 0);
    set("ORIGEM", QStringLiteral("B"));
    set("SITUACAO", QStringLiteral("L"));
    set("CODIGO_INDICE", indice_conta);
    const QVariant estrangeira = PegaConfiguracao(QStringLiteral("moeda_estrangeira1"));
    const QVariant nacional = PegaConfiguracao(QStringLiteral("moeda_nacional"));
    // A rate is looked up only if a foreign currency is configured and the account's index is not
    // the national one. With national index 1, an account with index 1 gets TC_VALOR 1, while one
    // with index 2 gets the rate of the chosen day.
    if (!estrangeira.toString().isEmpty() && nacional.toDouble() != indice_conta) {
        TQuery cotacao;
        cotacao.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ ZELVA_FIN.VALOR_INDICE(:INDICE, :DATA) VALOR FROM DUAL"));
        cotacao.ParamByName(QStringLiteral("INDICE")).SetAsFloat(indice_conta);
        cotacao.ParamByName(QStringLiteral("DATA")).SetAsDateTime(fromQDate(DataEscolhida()));
        // A select from DUAL returns one row, so Fields(0) exists even if the function yields
        // null; TC_VALOR is then null as well.
        cotacao.Open();
        set("TC_VALOR", cotacao.Fields(0).Value());
    } else {
        set("TC_VALOR", 1);
    }
}

void TF_Movimento_Bancario_Novo::Q_Movimento_BancarioBeforePost()
{
    TQuery& q = Q_Movimento_Bancario;
    const bool unificado = F_Movimento_Bancario_Detalhe_Novo->plano_contas_unificado == 1;
    // The first rule that refuses aborts the post and the later ones do not run.
    // regrasContaContabil stays last because it may clear CODIGO_OBJETO_CUSTO, which the earlier
    // rules read.
    regraObjetoCustoObrigatorio(q);
    regraEmpenhoPermitido(q, unificado);
    regraObjetoCustoDoEmpenho(q, unificado);
    if (unificado)
        regrasContaContabil(q);
}

void TF_Movimento_Bancario_Novo::regraObjetoCustoObrigatorio(TQuery& q)
{
    TQuery historico;
    historico.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ OBJETO_CUSTO_OBRIGATORIO FROM ZELVA_FIN.HISTORICO_BANCARIO"));
    historico.SQL.Add(QStringLiteral(" WHERE codigo_historico_bancario = :codigo_historico_bancario"));
    historico.ParamByName(QStringLiteral("codigo_historico_bancario")).SetValue(q.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value());
    historico.Open();
    // A row whose history code is empty or not found passes; only a history flagged 1 demands the
    // cost object.
    if (!historico.IsEmpty() && historico.Fields(0).AsInteger() == 1
        && CampoVazio(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")))) {
        MessageDlg(QStringLiteral("É obrigatório informar um Objeto de Custo!"), mtWarning, {mbOK});
        Abort();
    }
}

void TF_Movimento_Bancario_Novo::regraEmpenhoPermitido(TQuery& q, bool unificado)
{
    Q_Empenho.Close();
    Q_Empenho.ParamByName(QStringLiteral("codigo_empenho")).SetAsString(q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString());
    Q_Empenho.Open();
    if (!Q_Empenho.IsEmpty()) {
        // The rule has two sides: an empenho that was found must allow bank movements, while a
        // missing one matters only in the unified plan, for rows of ORIGEM "B" that are not
        // transfers.
        if (Q_Empenho.FieldByName(QStringLiteral("permite_movimento_bancario")).AsInteger() == 0) {
            MessageDlg(unificado ? QStringLiteral("Esta conta contábil não está permitida para lançamentos no movimento "
                                                  "bancário! Verifique no cadastro de Plano de Contas, na aba \"Financeiro\".")
                                 : QStringLiteral("Este empenho não está permitido para lançamentos no movimento bancário! "
                                                  "Verifique no cadastro de Empenho."),
                       mtError, {mbOK});
            Abort();
        }
    } else if (unificado && q.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("B")
               && q.FieldByName(QStringLiteral("TRANSFERENCIA")).AsInteger() == 0) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário informar a conta contábil !"), mtError, {mbOK});
        Abort();
    }
}

void TF_Movimento_Bancario_Novo::regraObjetoCustoDoEmpenho(TQuery& q, bool unificado)
{
    const TField& objeto = q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO"));
    const TField& empenho = q.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // With either code empty there is no pair to compare; whether a code is required is decided by
    // the other rules.
    if (CampoVazio(objeto) || CampoVazio(empenho))
        return;
    QWidget* campoObjeto = F_Movimento_Bancario_Detalhe_Novo->DBEdit6;
    // Always ends by throwing through Abort, so code after a call to it does not run. The focus
    // moves only to a visible, enabled field.
    const auto recusa = [campoObjeto](const QString& texto) {
        MessageDlg(texto, mtWarning, {mbOK});
        if (campoObjeto->isVisible() && campoObjeto->isEnabled())
            campoObjeto->setFocus();
        Abort();
    };
    if (!unificado) {
        const std::optional<int> ativo = AtivoObjetoCustoEmpenho(empenho.Value(), objeto.Value());
        if (!ativo)
            recusa(QStringLiteral("Objeto de Custo não cadastrado ou não pertence ao empenho informado !"));
        // Reading the optional is valid here because an empty one has already left through recusa
        // above. A value of 0 means inactive; any other value passes.
        if (*ativo == 0)
            recusa(QStringLiteral("Objeto de Custo não esta Ativo !"));
    } else if (!ObjetoCustoNaContaContabil(empenho.Value(), objeto.Value())
               && F_Movimento_Bancario_Detalhe_Novo->PossuiObjetoCusto() > 1) {
        // Refuses only when the pair is not linked and PossuiObjetoCusto() is above 1. With 1, the
        // post goes on and regrasContaContabil makes the check.
        recusa(QStringLiteral("Objeto de Custo não cadastrado ou não pertence à Conta Contábil informada !"));
    }
}

void TF_Movimento_Bancario_Novo::regrasContaContabil(TQuery& q)
{
    TF_Movimento_Bancario_Detalhe_Novo& editor = *F_Movimento_Bancario_Detalhe_Novo;
    // Keep this call ahead of the rest: the editor's answers and its Q_ContaContabil are read
    // below for this row's account.
    editor.verifica_conta_contabil(q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    if (editor.PossuiObjetoCusto() >= 1) {
        TQuery permitido;
        permitido.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ 1"));
        permitido.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.CONTA_CONTABIL_OBJETO_CUSTO CCO, ZELVA_GER.OBJETO_CUSTO O"));
        permitido.SQL.Add(QStringLiteral(" WHERE O.CODIGO_OBJETO_CUSTO = CCO.CODIGO_OBJETO_CUSTO AND O.ATIVO = 1"));
        permitido.SQL.Add(QStringLiteral("   AND CCO.CODIGO_CONTA_CONTABIL = :codigo_conta_contabil"));
        permitido.SQL.Add(QStringLiteral("   AND CCO.CODIGO_OBJETO_CUSTO = :codigo_objeto_custo"));
        permitido.ParamByName(QStringLiteral("codigo_conta_contabil"))
            .SetValue(editor.Q_ContaContabil.FieldByName(QStringLiteral("codigo_conta_contabil")).Value());
        permitido.ParamByName(QStringLiteral("codigo_objeto_custo")).SetValue(q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        permitido.Open();
        // An empty cost object is refused here as well, since a comparison with null matches no
        // row in SQL.
        if (permitido.IsEmpty()) {
            MessageDlg(QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "),
                       mtError, {mbOK});
            Abort();
        }
    }
    // Comes after the check above, so a cost object is still tested before it is dropped for an
    // account without cost centre.
    if (editor.PossuiCentroCusto() == 0)
        q.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
    if (CampoVazio(q.FieldByName(QStringLiteral("CODIGO_EMPENHO"))))
        return;
    TQuery conta;
    conta.SQL.Add(QStringLiteral("SELECT /*PRG#3721*/ 1"));
    conta.SQL.Add(QStringLiteral("  FROM ZELVA_GER.EMPENHO E, ZELVA_FIS.CONTA_CONTABIL CC"));
    conta.SQL.Add(QStringLiteral(" WHERE E.CODIGO_EMPENHO = :codigo_empenho AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"));
    conta.SQL.Add(QStringLiteral("   AND CC.CONTA = E.CODIGO_EMPENHO"));
    conta.SQL.Add(QStringLiteral("   AND ZELVA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0"));
    // Accepts accounts of the chosen company and of any company that lists it as a branch. If
    // company 3 is chosen and FILIAL links company 1 to branch 3, accounts of both 1 and 3 pass.
    conta.SQL.Add(QStringLiteral("   AND (CC.CODIGO_EMPRESA = :codigo_empresa"));
    conta.SQL.Add(QStringLiteral("        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZELVA_FIS.FILIAL F"));
    conta.SQL.Add(QStringLiteral("                                  WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa))"));
    conta.ParamByName(QStringLiteral("codigo_empenho")).SetAsString(q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsString());
    // The name appears twice in the SQL, and this one assignment serves both places.
    conta.ParamByName(QStringLiteral("codigo_empresa")).SetValue(EmpresaEscolhida());
    conta.Open();
    if (conta.IsEmpty()) {
        MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                                  "É necessário configurá-la no cadastro de Plano de Contas! "),
                   mtError, {mbOK});
        Abort();
    }
}

// the approval doors

void MostraMovimentoBancarioConsulta(const QVariant& seqConta, const QDate& dia, const QVariant& chave)
{
    // This list is not displayed; it supplies the queries and owns the editor. Being local, it
    // lives until the modal editor has closed.
    TF_Movimento_Bancario_Novo lista;
    lista.Q_VerificaPermissao.Close();
    // FormShow, which normally loads the permissions, is not called on this path, so they are
    // loaded here before the movements open.
    lista.Q_VerificaPermissao.ParamByName(QStringLiteral("USUARIO")).SetAsString(PegaUsuario());
    lista.Q_VerificaPermissao.Open();
    lista.AbreMovimentos(seqConta, dia, chave, 1);
    TF_Movimento_Bancario_Detalhe_Novo& editor = *lista.F_Movimento_Bancario_Detalhe_Novo;
    // Disables the whole editor first; the exit button is enabled again afterwards. In the reverse
    // order the user would be left without that button.
    HabilitaComponentes(&editor, false);
    editor.MainTable = &lista.Q_Movimento_Bancario;
    editor.B_Sair->setEnabled(true);
    editor.Novo1->setVisible(false);
    editor.Grava1->setVisible(false);
    editor.Grava1->setEnabled(false);
    editor.consulta = 1;
    ShowModal(editor);
}

}  // namespace zelva

namespace {

// The demo account Bradesco 0054321 of company 1 on 16/12/2026, its day loaded.
std::unique_ptr<QDialog> movimentosDemonstracao()
{
    auto lista = std::make_unique<zelva::TF_Movimento_Bancario_Novo>();
    // Run first because it resets the account keys and sets today's date, which would overwrite
    // the values given below.
    lista->FormShow();
    // FormShow has just been called by hand; clearing the handler keeps a later show from running
    // it over the loaded day.
    lista->OnShow = nullptr;
    lista->DBLookupComboBox1->setCurrentIndex(lista->DBLookupComboBox1->findData(1));
    lista->Edit2->setText(QStringLiteral("0054321"));
    // setText does not raise textEdited, so the lookup has to be requested by hand; without it
    // Edit2Exit would find 0 equal to 0 and load nothing.
    lista->Edit2Change();
    lista->SetDataEscolhida(QDate(2026, 12, 16));
    // Keeps the remembered date equal to the shown one, so leaving the date field unchanged does
    // not query again.
    lista->data = lista->DataEscolhida();
    // Resolves the number and, as its key differs from the initial 0, opens the day. The company
    // and date must therefore be set before this call.
    lista->Edit2Exit();
    return lista;
}

}  // namespace

ZELVA_SCREEN(TF_Movimento_Bancario_Novo,
             {.caption = "Movimento de Contas", .openedBy = "as portas da tela de aprovação financeira (TF_AprovacaoTituloPagar)",
              .menu = {"Financeiro/Movimento Bancário", "&Movimento de contas...", 10}},
             movimentosDemonstracao)
