/*
 * Transfers money between the account of the movement list and a second account typed in this
 * dialog. SetDados brings in the list's account, company and day, and has to run before the
 * transfer is confirmed; the radio buttons only say which of the two accounts is the origin.
 * Typing an account marks it for a search, which runs when the field is left and ends in
 * sequencial_conta_corrente, the value the other methods rely on. Each change of account or
 * direction goes through AtualizaCambio, which shows the exchange line when the two accounts have
 * different indexes. B_OKClick then binds both sides to one database block that stores the rate,
 * makes the transfer and commits.
 */
#include "banking/U_Transferencia_Manual.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "banking/ContasCorrentes.h"
#include "frame/DatabaseRoutines.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/database/SqlText.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

// The destination's rate of the day, as the indexes keep it.
QDoubleSpinBox* taxa(const char* name, QWidget* parent)
{
    // With the Brazilian locale, group separators and four decimals, 12345.6 is shown as
    // 12.345,6000.
    auto* edit = new QDoubleSpinBox(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    edit->setGroupSeparatorShown(true);
    edit->setDecimals(4);
    edit->setRange(-999999999999.0, 999999999999.0);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setAlignment(Qt::AlignRight);
    return edit;
}

QLabel* texto(const char* name, QWidget* parent)
{
    auto* label = new QLabel(QStringLiteral("-"), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QLineEdit* edit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

// The update of the destination's rate and the transfer are one unit: a
// transfer the package refuses leaves the stored rate as it was, so a typed
// rate never stands for a transfer that did not happen. The rate is stored
// only across indexes: with either index empty the comparison is not true
// and no row is touched.
const char* const kBloco =
    "BEGIN\n"
    "  UPDATE ZELVA_FIN.MOVIMENTO_INDICE SET VALOR = :cotacao\n"
    "   WHERE CODIGO_INDICE = :indice_destino AND DATA = :data\n"
    "     AND :indice_origem <> :indice_destino;\n"
    "  ZELVA_FIN.PKG_MOVIMENTO_BANCARIO.INCLUI_TRANSFERENCIA_MANUAL(:data, :numero_conta_origem,\n"
    "      :numero_conta_destino, :codigo_historico_bancario, :valor, :complemento, :documento,\n"
    "      :empresa_origem, :empresa_destino, :cotacao, :seq_conta_corrente_origem,\n"
    "      :seq_conta_corrente_destino);\n"
    "  COMMIT;\n"
    "END;";

}  // namespace

// Both radio buttons are children of the group box, since Qt makes radio buttons exclude each
// other among siblings. The box therefore has to be built before them.
TF_Transferencia_Manual::TF_Transferencia_Manual(QWidget* parent)
    : TFilter(parent),
      RadioEnviarReceber(new QGroupBox(this)),
      RadioEnviar(new QRadioButton(QStringLiteral("Enviar Transferência"), RadioEnviarReceber)),
      RadioReceber(new QRadioButton(QStringLiteral("Receber Transferência"), RadioEnviarReceber)),
      edEmpresa(edit("edEmpresa", this)),
      b_Empresa(new LookupButton(this, "b_Empresa")),
      L_Empresa(texto("L_Empresa", this)),
      edConta(edit("edConta", this)),
      b_conta(new LookupButton(this, "b_conta")),
      L_Conta(texto("L_Conta", this)),
      L_Banco(texto("L_Banco", this)),
      L_Agencia(texto("L_Agencia", this)),
      pnlCambio(new QFrame(this)),
      lblIndice(texto("lblIndice", this)),
      lblDataCambio(texto("lblDataCambio", this)),
      edtCambio(taxa("edtCambio", this)),
      pnlDadosFinais(new QFrame(this)),
      edHistorico(edit("edHistorico", this)),
      b_historico(new LookupButton(this, "b_historico")),
      L_Historico(texto("L_Historico", this)),
      edDocumento(edit("edDocumento", this)),
      edComplemento(edit("edComplemento", this)),
      edValor(new TcxDBCurrencyEdit(this))
{
    setObjectName(QStringLiteral("F_Transferencia_Manual"));
    setWindowTitle(QStringLiteral("Transferência Bancária"));
    setDesignSize(QSize(560, 380));
    B_OK->setToolTip(QStringLiteral("Realiza transferência"));
    B_Cancela->setToolTip(QStringLiteral("Cancela operação"));
    RadioEnviarReceber->setObjectName(QStringLiteral("RadioEnviarReceber"));
    RadioEnviar->setObjectName(QStringLiteral("RadioEnviar"));
    RadioReceber->setObjectName(QStringLiteral("RadioReceber"));
    auto* radios = new QHBoxLayout(RadioEnviarReceber);
    radios->addWidget(RadioEnviar);
    radios->addWidget(RadioReceber);
    // Sending is the initial direction, so ItemIndex starts at 0.
    RadioEnviar->setChecked(true);
    edComplemento->setMaxLength(40);
    L_Historico->clear();
    lblIndice->clear();

    const auto linha = [this](std::initializer_list<QWidget*> widgets) {
        auto* h = new QHBoxLayout;
        h->setSpacing(12);
        for (QWidget* w : widgets)
            h->addWidget(w);
        h->addStretch();
        return h;
    };
    auto* topo = new QFormLayout;
    topo->setContentsMargins(8, 8, 8, 0);
    topo->addRow(RadioEnviarReceber);
    topo->addRow(QStringLiteral("Empresa"), linha({edEmpresa, b_Empresa, L_Empresa}));
    topo->addRow(QStringLiteral("Conta"), linha({edConta, b_conta, L_Conta}));
    topo->addRow(QString(), linha({L_Banco, L_Agencia}));
    pnlCambio->setObjectName(QStringLiteral("pnlCambio"));
    auto* cambio = new QHBoxLayout(pnlCambio);
    cambio->setContentsMargins(8, 0, 8, 0);
    cambio->addWidget(new QLabel(QStringLiteral("Índice"), pnlCambio));
    cambio->addWidget(lblIndice);
    cambio->addWidget(lblDataCambio);
    cambio->addWidget(edtCambio);
    cambio->addStretch();
    pnlDadosFinais->setObjectName(QStringLiteral("pnlDadosFinais"));
    auto* finais = new QFormLayout(pnlDadosFinais);
    finais->setContentsMargins(8, 0, 8, 8);
    finais->addRow(QStringLiteral("Histórico"), linha({edHistorico, b_historico, L_Historico}));
    finais->addRow(QStringLiteral("Documento"), edDocumento);
    finais->addRow(QStringLiteral("Complemento"), edComplemento);
    finais->addRow(QStringLiteral("Valor"), edValor);
    auto* corpo = static_cast<QVBoxLayout*>(layout());
    corpo->addLayout(topo);
    corpo->addWidget(pnlCambio);
    corpo->addWidget(pnlDadosFinais);
    corpo->addStretch();

    edValor->setObjectName(QStringLiteral("edValor"));
    edValor->SetValue(Currency());

    DefineSqlContaAtiva(Q_Conta);
    // The block names some parameters more than once, :cotacao for one, which serves both the
    // update and the package call; B_OKClick sets each name a single time.
    Q_Transferencia_Manual.SQL.SetText(QString::fromLatin1(kBloco));

    // textEdited fires for the user's typing but not for setText. That lets mostraConta write the
    // stored number into the field without marking it for another search, and it is why code that
    // sets a field calls the change handler itself.
    ConnectHandler(edConta, &QLineEdit::textEdited, this, &TF_Transferencia_Manual::edContaChange);
    ConnectHandler(edEmpresa, &QLineEdit::textEdited, this, &TF_Transferencia_Manual::edEmpresaChange);
    ConnectHandler(b_conta, &QToolButton::clicked, this, &TF_Transferencia_Manual::b_contaClick);
    ConnectHandler(b_Empresa, &QToolButton::clicked, this, &TF_Transferencia_Manual::b_EmpresaClick);
    ConnectHandler(b_historico, &QToolButton::clicked, this, &TF_Transferencia_Manual::b_historicoClick);
    ConnectHandler(RadioEnviar, &QRadioButton::clicked, this, &TF_Transferencia_Manual::RadioEnviarReceberClick);
    ConnectHandler(RadioReceber, &QRadioButton::clicked, this, &TF_Transferencia_Manual::RadioEnviarReceberClick);
    // These three fields do their look-up on losing the focus and open their search on F3, both
    // through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(edConta), static_cast<QWidget*>(edEmpresa), static_cast<QWidget*>(edHistorico)})
        w->installEventFilter(this);
}

// Turns focus loss into the exit handlers and F3 into a click on the field's search button. The
// exit handlers can throw, as Abort does, and exceptions must not travel through Qt's event
// delivery, hence RunGuarded. The focus event still goes on to the field, which needs it for its
// own state; F3 is consumed.
bool TF_Transferencia_Manual::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == edConta)
            RunGuarded([this] { edContaExit(); });
        else if (watched == edEmpresa)
            RunGuarded([this] { edEmpresaExit(); });
        else if (watched == edHistorico)
            RunGuarded([this] { edHistoricoExit(); });
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // Only three widgets carry this filter, so whatever is neither account nor company is the
        // history field.
        QToolButton* botao = watched == edConta ? b_conta : watched == edEmpresa ? b_Empresa : b_historico;
        botao->click();
        return true;
    }
    return TFilter::eventFilter(watched, event);
}

// 0 sends from the list's account to the dialog's, 1 receives in the opposite direction.
int TF_Transferencia_Manual::ItemIndex() const { return RadioReceber->isChecked() ? 1 : 0; }

// Asks for the panel's own hidden flag, because isVisible would also be false while the dialog
// itself is not on screen.
bool TF_Transferencia_Manual::CambioVisivel() const { return !pnlCambio->isHidden(); }

// An empty field counts as zero, which B_OKClick refuses.
Currency TF_Transferencia_Manual::Valor()
{
    return edValor->Value().value_or(Currency());
}

// The company typed here as a number, or Null when the text is not one: " 7 " gives 7, while an
// empty field or "12a" gives Null.
QVariant TF_Transferencia_Manual::empresaDialogo() const
{
    bool ok = false;
    const int empresa = edEmpresa->text().trimmed().toInt(&ok);
    return ok ? QVariant(empresa) : QVariant();
}

// Takes over the list's side of the transfer. The four values are stored before AtualizaCambio
// runs, as it reads the account and company for the index and the date for the rate.
void TF_Transferencia_Manual::SetDados(const QString& p_NumeroContaMovimento, const QVariant& p_SeqContaMovimento,
                                       const QDate& p_DataMovimento, const QVariant& p_EmpresaMovimento)
{
    NumeroContaMovimento = p_NumeroContaMovimento;
    SeqContaMovimento = p_SeqContaMovimento;
    DataMovimento = p_DataMovimento;
    EmpresaMovimento = p_EmpresaMovimento;
    lblDataCambio->setText(QStringLiteral("Câmbio de ") + p_DataMovimento.toString(QStringLiteral("dd/MM/yyyy")));
    AtualizaCambio();
}

// Starts with no search pending and no account chosen; PegaCampoConta takes a sequence of 0 as no
// account.
void TF_Transferencia_Manual::FormShow()
{
    PesquisarConta = false;
    sequencial_conta_corrente = 0;
}

// Marks the account for a search when its field is left. The duplicate mark belonged to the
// earlier text, so it is dropped too.
void TF_Transferencia_Manual::edContaChange()
{
    PesquisarConta = true;
    v_conta_duplicada = false;
}

// The account is searched within the company, so a new company makes the earlier result doubtful:
// the number is looked up again the next time its field is left.
void TF_Transferencia_Manual::edEmpresaChange() { edContaChange(); }

// Reads one column of the account that matches number, company and sequence together. A missing
// part gives Null without a query; a Null sequence converts to 0 and so fails the same test as 0.
QVariant TF_Transferencia_Manual::PegaCampoConta(const char* coluna, const QString& numero_conta,
                                                 const QVariant& empresa, const QVariant& seq_conta) const
{
    if (numero_conta.trimmed().isEmpty() || empresa.isNull() || !(seq_conta.toDouble() > 0))
        return {};
    try {
        TQuery q;
        // A column name cannot be a bind parameter, so it goes through CheckedIdentifier before
        // joining the SQL text, while the values are bound.
        q.SQL.Add(QStringLiteral("SELECT ") + CheckedIdentifier(QString::fromLatin1(coluna))
                  + QStringLiteral(" FROM ZELVA_FIN.CONTA_CORRENTE"));
        q.SQL.Add(QStringLiteral(" WHERE numero_conta = :numero_conta AND codigo_empresa = :codigo_empresa"));
        q.SQL.Add(QStringLiteral("   AND sequencial_conta_corrente = :sequencial_conta_corrente"));
        q.ParamByName(QStringLiteral("numero_conta")).SetAsString(numero_conta.trimmed());
        q.ParamByName(QStringLiteral("codigo_empresa")).SetValue(empresa);
        q.ParamByName(QStringLiteral("sequencial_conta_corrente")).SetValue(seq_conta);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    } catch (const std::exception&) {
        // A look-up that fails hides the exchange line, as one with no row.
        return {};
    }
}

QVariant TF_Transferencia_Manual::PegaCampoIndice(const char* coluna, const QVariant& indice) const
{
    if (indice.isNull())
        return {};
    try {
        TQuery q;
        q.SQL.Add(QStringLiteral("SELECT ") + CheckedIdentifier(QString::fromLatin1(coluna))
                  + QStringLiteral(" FROM ZELVA_FIN.INDICE WHERE codigo_indice = :codigo_indice"));
        q.ParamByName(QStringLiteral("codigo_indice")).SetValue(indice);
        q.Open();
        return q.IsEmpty() ? QVariant() : q.Fields(0).Value();
    } catch (const std::exception&) {
        // Only the index's description is read this way, so a failure leaves that label empty and
        // the rate is still fetched.
        return {};
    }
}

// The index's rate on the given day. A day without a rate gives 1 through NVL, and a Null index
// gives 0 without a query. Unlike the two look-ups above, a database error here reaches the
// caller.
double TF_Transferencia_Manual::PegaCotacao(const QVariant& indice, const QDate& data) const
{
    if (indice.isNull())
        return 0;
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT NVL(ZELVA_FIN.VALOR_INDICE(:INDICE, :DATA),1) COTACAO FROM DUAL"));
    q.ParamByName(QStringLiteral("INDICE")).SetValue(indice);
    q.ParamByName(QStringLiteral("DATA")).SetAsDateTime(fromQDate(data));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("COTACAO")).AsFloat();
}

// Reads the indexes of both accounts and assigns them by direction. With index 1 on the list's
// account and 2 on the dialog's, sending gives origin 1 and destination 2, and receiving gives
// origin 2 and destination 1.
void TF_Transferencia_Manual::CarregaIndices()
{
    const QVariant lista = PegaCampoConta("CODIGO_INDICE", NumeroContaMovimento, EmpresaMovimento, SeqContaMovimento);
    const QVariant dialogo = PegaCampoConta("CODIGO_INDICE", edConta->text(), empresaDialogo(), sequencial_conta_corrente);
    m_indiceOrigem = ItemIndex() == 0 ? lista : dialogo;
    m_indiceDestino = ItemIndex() == 0 ? dialogo : lista;
}

// Shows the exchange line only when both indexes are known and differ. The rate offered is the
// destination's on the movement's day, and it replaces whatever was typed before, since a new
// account or direction may mean another index.
void TF_Transferencia_Manual::AtualizaCambio()
{
    CarregaIndices();
    // The indexes are compared as numbers, so the type in which each value arrives does not
    // matter.
    if (m_indiceOrigem.isNull() || m_indiceDestino.isNull() || m_indiceOrigem.toDouble() == m_indiceDestino.toDouble()) {
        pnlCambio->setVisible(false);
        lblIndice->clear();
        // A zero behind the hidden line is what makes B_OKClick send a rate of 1.
        edtCambio->setValue(0);
        return;
    }
    pnlCambio->setVisible(true);
    lblIndice->setText(PegaCampoIndice("DESCRICAO", m_indiceDestino).toString());
    edtCambio->setValue(PegaCotacao(m_indiceDestino, DataMovimento));
}

// Changing direction swaps origin and destination, so the rate on show would belong to the wrong
// index without this.
void TF_Transferencia_Manual::RadioEnviarReceberClick() { AtualizaCambio(); }

void TF_Transferencia_Manual::limpaConta()
{
    L_Conta->setText(QStringLiteral("-"));
    L_Banco->setText(QStringLiteral("-"));
    L_Agencia->setText(QStringLiteral("-"));
}

// Shows the account held in sequencial_conta_corrente, which the caller has to set first. The
// typed number is replaced by the stored one.
void TF_Transferencia_Manual::mostraConta()
{
    Q_Conta.Close();
    Q_Conta.ParamByName(QStringLiteral("sequencial_conta_corrente")).SetValue(sequencial_conta_corrente);
    Q_Conta.Open();
    edConta->setText(Q_Conta.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    L_Conta->setText(Q_Conta.FieldByName(QStringLiteral("NOME_CONTA")).AsString());
    L_Banco->setText(CodigoNome(Q_Conta, "CODIGO_BANCO", "NOME_BANCO"));
    L_Agencia->setText(CodigoNome(Q_Conta, "CODIGO_AGENCIA", "NOME_AGENCIA"));
}

// Resolves the typed number to an account, but only if it was edited since the last search, so
// merely passing through the field costs no query.
void TF_Transferencia_Manual::edContaExit()
{
    if (!PesquisarConta)
        return;
    // Cleared before the work starts: the message box, the search window and setFocus below all
    // move the focus and could lead back into this method.
    PesquisarConta = false;
    try {
        const QString numero = edConta->text().trimmed();
        if (numero.isEmpty()) {
            sequencial_conta_corrente = QVariant();
            edConta->clear();
            limpaConta();
        } else if (QuantidadeContas(numero, empresaDialogo()) < 2) {
            sequencial_conta_corrente = SequencialConta(numero, empresaDialogo());
            if (!sequencial_conta_corrente.isNull()) {
                mostraConta();
                AtualizaCambio();
            } else {
                MessageDlg(QStringLiteral("Conta não encontrada! Por favor, verifique!"), mtError, {mbOK});
                edConta->setFocus();
            }
        } else {
            // Tells b_contaClick to search by the typed number, so the choice is among the
            // accounts that share it.
            v_conta_duplicada = true;
            b_contaClick();
        }
    } catch (const EAbort&) {
        throw;
    } catch (const std::exception&) {
        // After a failed search the account is dropped along with its texts, so that an earlier
        // one is not used for the transfer unseen.
        sequencial_conta_corrente = QVariant();
        edConta->clear();
        limpaConta();
    }
}

// Lets the user pick the account from a search. Opened by the button or F3 it starts without a
// number; opened for a duplicate it starts with the one typed.
void TF_Transferencia_Manual::b_contaClick()
{
    // Moving the focus makes the field being left run its exit handler, so a company just typed is
    // checked before the search reads it.
    edConta->setFocus();
    const QVariant escolhida =
        PesquisaContaCorrente(empresaDialogo(), v_conta_duplicada ? edConta->text().trimmed() : QString());
    if (escolhida.isNull()) {
        edConta->setText(QStringLiteral(" "));
        limpaConta();
        return;
    }
    sequencial_conta_corrente = escolhida;
    v_conta_duplicada = false;
    mostraConta();
    // The account is settled. With the mark still set, leaving the field would search by number
    // again, and a number shared by several accounts would ask the user a second time.
    PesquisarConta = false;
    AtualizaCambio();
}

// Shows the company's name, or refuses the code and brings the focus back. It runs on each exit,
// edited or not, and an empty or non-numeric code is refused like an unknown one.
void TF_Transferencia_Manual::edEmpresaExit()
{
    const QVariant nome = empresaDialogo().isNull()
                              ? QVariant()
                              : PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("razao_social"),
                                               QStringLiteral("codigo_empresa"), QString(), empresaDialogo());
    L_Empresa->setText(nome.toString());
    if (nome.toString().isEmpty()) {
        MessageDlg(QStringLiteral("Código Empresa Inexistente! "), mtError, {mbOK});
        edEmpresa->setFocus();
        Abort();
    }
}

void TF_Transferencia_Manual::b_EmpresaClick()
{
    TF_PesquisaGlobal pesquisaEmpresa;
    pesquisaEmpresa.Query.SQL.Clear();
    pesquisaEmpresa.Query.SQL.Add(QStringLiteral("SELECT codigo_empresa \"Código\", razao_social \"Razão Social\""));
    pesquisaEmpresa.Query.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.EMPRESA"));
    pesquisaEmpresa.Query.SQL.Add(QStringLiteral(" WHERE UPPER(razao_social) LIKE :WordSearch"));
    pesquisaEmpresa.Query.SQL.Add(QStringLiteral(" ORDER BY razao_social"));
    // ResultField counts the selected columns from 1: here the code comes first, while the history
    // search below selects it second and asks for 2.
    pesquisaEmpresa.ResultField = 1;
    pesquisaEmpresa.WordSearch = true;
    const QVariant escolhida = pesquisaEmpresa.Open();
    if (escolhida.isNull())
        return;
    edEmpresa->setText(escolhida.toString());
    // setText does not raise textEdited, and the field may not lose the focus, so both handlers
    // are called by hand.
    edEmpresaChange();
    edEmpresaExit();
}

// Only histories marked for transfers are found. Another code simply leaves the description empty,
// with no message and no hold on the focus.
void TF_Transferencia_Manual::edHistoricoExit()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT descricao FROM ZELVA_FIN.HISTORICO_BANCARIO"));
    q.SQL.Add(QStringLiteral(" WHERE codigo_historico_bancario = :codigo AND transferencia = 1"));
    q.ParamByName(QStringLiteral("codigo")).SetAsString(edHistorico->text().trimmed());
    q.Open();
    L_Historico->setText(q.IsEmpty() ? QString() : q.Fields(0).AsString());
}

void TF_Transferencia_Manual::b_historicoClick()
{
    TF_PesquisaGlobal pesquisaHistorico;
    pesquisaHistorico.Query.SQL.Clear();
    pesquisaHistorico.Query.SQL.Add(QStringLiteral("SELECT descricao \"Histórico\", codigo_historico_bancario \"Código\""));
    pesquisaHistorico.Query.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_BANCARIO"));
    pesquisaHistorico.Query.SQL.Add(QStringLiteral(" WHERE transferencia = 1 AND UPPER(descricao) LIKE :WordSearch"));
    pesquisaHistorico.ResultField = 2;
    pesquisaHistorico.WordSearch = true;
    const QVariant escolhido = pesquisaHistorico.Open();
    if (escolhido.isNull())
        return;
    edHistorico->setText(escolhido.toString());
    edHistoricoExit();
}

// Checks the value, asks for confirmation, binds both sides and runs the block. A value of zero or
// less keeps the dialog open, while answering no closes it as cancelled. If the block fails, the
// exception leaves before mrOk is set, so the caller does not see a transfer as done.
void TF_Transferencia_Manual::B_OKClick()
{
    const Currency transferido = Valor();
    if (transferido <= Currency()) {
        MessageDlg(QStringLiteral("Informe o valor correto / válido para a transferência!"), mtInformation, {mbOK});
        edValor->setFocus();
        return;
    }
    if (MessageDlg(QStringLiteral("Deseja executar essa Transferência Bancária?"), mtConfirmation, {mbYes, mbNo}) != mrYes) {
        SetModalResult(mrCancel);
        close();
        return;
    }
    // Read again so that the indexes match the accounts and direction bound below; the block
    // compares them to decide whether the rate is stored.
    CarregaIndices();
    TQuery& q = Q_Transferencia_Manual;
    const auto liga = [&q](const char* nome, const QVariant& valor) {
        q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    };
    q.ParamByName(QStringLiteral("data")).SetAsDateTime(fromQDate(DataMovimento));
    // An empty code goes as Null, where converting the empty text would give 0.
    liga("codigo_historico_bancario", edHistorico->text().trimmed().isEmpty() ? QVariant() : QVariant(edHistorico->text().trimmed().toLongLong()));
    q.ParamByName(QStringLiteral("valor")).SetAsCurrency(transferido);
    liga("complemento", edComplemento->text());
    liga("documento", edDocumento->text());
    liga("indice_origem", m_indiceOrigem);
    liga("indice_destino", m_indiceDestino);
    // The rate sent is always above zero: 5.4321 goes as it is, while the 0 left by a hidden
    // exchange line goes as 1.
    q.ParamByName(QStringLiteral("cotacao")).SetAsFloat(edtCambio->value() > 0 ? edtCambio->value() : 1.0);
    // Each pair below is swapped by the direction. With 0054321 in the list and 0045678901 here,
    // sending makes 0054321 the origin and receiving makes it the destination. Number, sequence
    // and company have to swap together, or a side would mix two accounts.
    const bool enviar = ItemIndex() == 0;
    const QString contaDialogo = edConta->text().trimmed();
    liga("numero_conta_origem", enviar ? NumeroContaMovimento : contaDialogo);
    liga("seq_conta_corrente_origem", enviar ? SeqContaMovimento : sequencial_conta_corrente);
    liga("empresa_origem", enviar ? EmpresaMovimento : empresaDialogo());
    liga("numero_conta_destino", enviar ? contaDialogo : NumeroContaMovimento);
    liga("seq_conta_corrente_destino", enviar ? sequencial_conta_corrente : SeqContaMovimento);
    liga("empresa_destino", enviar ? empresaDialogo() : EmpresaMovimento);
    // The block commits by itself, so nothing is left to commit after this call.
    q.ExecSQL();
    MessageDlg(QStringLiteral("Transferência Bancária Concluída!"), mtInformation, {mbOK});
    SetModalResult(mrOk);
    close();
}

}  // namespace zelva

namespace {

// From the demo account Bradesco 0054321 of company 1, on 16/12/2026, to its
// dollar account, so that the exchange line shows.
std::unique_ptr<QDialog> transferenciaDemonstracao()
{
    auto dialogo = std::make_unique<zelva::TF_Transferencia_Manual>();
    dialogo->edEmpresa->setText(QStringLiteral("1"));
    dialogo->edEmpresaExit();
    dialogo->edConta->setText(QStringLiteral("0045678901"));
    // Stands in for the user's typing; without it edContaExit would find nothing to search.
    dialogo->edContaChange();
    // Comes before edContaExit, whose AtualizaCambio needs the list's account and day to find the
    // second index and the rate.
    dialogo->SetDados(QStringLiteral("0054321"), 2, QDate(2026, 12, 16), 1);
    dialogo->edContaExit();
    dialogo->edHistorico->setText(QStringLiteral("5"));
    dialogo->edHistoricoExit();
    dialogo->edDocumento->setText(QStringLiteral("TRF-0017"));
    dialogo->edComplemento->setText(QStringLiteral("Compra de dólares"));
    // Given in cents: 1000000 is 10.000,00.
    dialogo->edValor->SetValue(zelva::Currency::fromCents(1000000));
    dialogo->OnShow = nullptr;
    return dialogo;
}

}  // namespace

ZELVA_SCREEN(TF_Transferencia_Manual, {.caption = "Transferência Bancária", .openedBy = "o botão Transferência do movimento de contas (TF_Movimento_Bancario_Novo)"},
             transferenciaDemonstracao)
