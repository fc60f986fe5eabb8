/*
 * Prints the pending cheques of one bank account, numbers them, and offers their backs, copies, a
 * report and receipts. On opening, unnumbered cheque movements are copied into WORK_CHEQUE under
 * the screen's own IdFormulario; bank, agency and account, resolved in that order, give the
 * seq_conta that narrows the list. Printing takes a batch from it, writes numbers and payees to
 * MOVIMENTO_BANCARIO in one transaction, then numbers the work rows and at the end clears their
 * IMPRIME flag. AtualizaLista reopens Q_Work after changes, so that grid, total and buttons follow
 * the table.
 */
#include "boletos/cheques/U_Impressao_Cheque_Pevrona.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/cheques/ChequeTextos.h"
#include "boletos/cheques/U_Impressao_Cheque_Adiciona_Pevrona.h"
#include "boletos/cheques/U_Impressao_Cheque_Modifica_Pevrona.h"
#include "boletos/cheques/U_Impressao_Cheque_Pevrona_Numero.h"
#include "boletos/cheques/U_Rel_Cheque_Emitido.h"
#include "boletos/cheques/U_Relatorio_Recibo.h"
#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/Library.h"
#include "frame/forms/FormRules.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "frame/text/TextRoutines.h"
#include "host/interface/Exports.h"
#include "platform/core/Ansi.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

const QSize kBotao(76, 26);
const QString kArquivoCopias = QStringLiteral("Cheque.txt");

QLineEdit* edit(const char* nome, QWidget* parent, int largura)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nome));
    e->setMaximumWidth(largura);
    return e;
}

QLabel* nome(const char* objeto, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(objeto));
    l->setMinimumWidth(220);
    return l;
}

void erro(const QString& texto) { MessageDlg(texto, mtError, {mbOK}); }

// Only Yes counts as consent; whatever else the box returns gives false.
bool pergunta(const QString& texto) { return MessageDlg(texto, mtConfirmation, {mbYes, mbNo}) == mrYes; }

// The cheque layout of a bank: its row of ZELVA_FIN.BANCO.
struct LeiauteCheque {
    int linhas = 0;
    int largura = 0;
    // Cheques side by side on one sheet. It has to be at least 1, as it is both the factor of the
    // page width and the value at which the position counter starts again.
    int cheques = 1;
    // Selects Oito instead of Seis for RDprint when the fronts are printed.
    bool oitavos = false;
    // Lines and columns are those of the leftmost cheque; the printing loop adds largura once for
    // each cheque to its left on the sheet.
    int linhaValor = 0, colunaValor = 0;
    int linhaExtenso1 = 0, colunaExtenso1 = 0;
    int linhaExtenso2 = 0, colunaExtenso2 = 0;
    int linhaNominal = 0, colunaNominal = 0;
    int linhaData = 0, colunaData = 0;
    int linhaAno = 0, colunaAno = 0;
    QString nome;
};

// Throws when the code has no row in BANCO; a blank bank field arrives here as code 0. Both
// printing methods call it before RDprint.Abrir, so the exception leaves no print job open.
LeiauteCheque leiauteDoBanco(int codigoBanco)
{
    TQuery q;
    q.SQL.Add(QStringLiteral(
        "SELECT NOME, QUANTIDADE_LINHAS, LARGURA, QUANTIDADE_CHEQUES, IMPRESSAO_OITAVOS, LINHA_VALOR, COLUNA_VALOR,\n"
        "       LINHA_EXTENSO1, COLUNA_EXTENSO1, LINHA_EXTENSO2, COLUNA_EXTENSO2, LINHA_NOMINAL, COLUNA_NOMINAL,\n"
        "       LINHA_DATA, COLUNA_DATA, LINHA_ANO, COLUNA_ANO\n"
        "  FROM ZELVA_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(codigoBanco);
    q.Open();
    if (q.IsEmpty())
        throw Exception(QStringLiteral("Banco Inexistente !"));
    const auto n = [&](const char* campo) { return q.FieldByName(QString::fromLatin1(campo)).AsInteger(); };
    LeiauteCheque l;
    l.nome = q.FieldByName(QStringLiteral("NOME")).AsString();
    l.linhas = n("QUANTIDADE_LINHAS");
    l.largura = n("LARGURA");
    // A stored 0 is raised to 1. With 0 the page would be largura * 0 = 0 columns wide, and the
    // test ++k == cheques would not come true, so each cheque would be pushed further right.
    l.cheques = std::max(1, n("QUANTIDADE_CHEQUES"));
    // Only the value 1 turns this on; other numbers count as off.
    l.oitavos = n("IMPRESSAO_OITAVOS") == 1;
    l.linhaValor = n("LINHA_VALOR");
    l.colunaValor = n("COLUNA_VALOR");
    l.linhaExtenso1 = n("LINHA_EXTENSO1");
    l.colunaExtenso1 = n("COLUNA_EXTENSO1");
    l.linhaExtenso2 = n("LINHA_EXTENSO2");
    l.colunaExtenso2 = n("COLUNA_EXTENSO2");
    l.linhaNominal = n("LINHA_NOMINAL");
    l.colunaNominal = n("COLUNA_NOMINAL");
    l.linhaData = n("LINHA_DATA");
    l.colunaData = n("COLUNA_DATA");
    l.linhaAno = n("LINHA_ANO");
    l.colunaAno = n("COLUNA_ANO");
    return l;
}

// Copies the result into memory, so the batch stays usable after the query is closed or reopened.
// The values are given by position and must keep the member order of ChequeLote. The query must
// supply all five columns, as Q_Work and the query of LoteCheques do.
std::vector<ChequeLote> lidos(TQuery& q)
{
    std::vector<ChequeLote> cheques;
    // First rewinds because Q_Work may stand on a row in the middle of the grid; afterwards the
    // query is left at its end.
    for (q.First(); !q.Eof(); q.Next())
        cheques.push_back({q.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger(),
                           q.FieldByName(QStringLiteral("DOCUMENTO")).AsString(),
                           q.FieldByName(QStringLiteral("NOMINAL")).AsString(),
                           q.FieldByName(QStringLiteral("VALOR")).AsCurrency(),
                           q.FieldByName(QStringLiteral("DATA")).AsDateTime()});
    return cheques;
}

// The fixed width of this text matters: Imprime_Cheque cuts day, month and year out of it by
// position.
QString dataTexto(TDateTime data) { return FormatDateMask(data, QStringLiteral("dd/mm/yyyy")); }

}  // namespace

// Builds the controls, gives Q_Work its SQL without opening it, fills the work table and creates
// the edit dialog. The grid stays empty until B_ExecutaClick, since the account is not known yet.
TF_Impressao_Cheque_Pevrona::TF_Impressao_Cheque_Pevrona(QWidget* parent)
    : TF_Single_Form(parent),
      DS_Work(&Q_Work),
      E_Banco(edit("E_Banco", this, 60)),
      E_NomeBanco(edit("E_NomeBanco", this, 320)),
      E_Agencia(edit("E_Agencia", this, 80)),
      L_NomeAgencia(nome("L_NomeAgencia", this)),
      E_Conta(edit("E_Conta", this, 120)),
      L_NomeConta(nome("L_NomeConta", this)),
      B_PesquisaBanco(new LookupButton(this, "B_PesquisaBanco")),
      B_PesquisaAgencia(new LookupButton(this, "B_PesquisaAgencia")),
      B_PesquisaConta(new LookupButton(this, "B_PesquisaConta")),
      B_Executa(new QToolButton(this)),
      E_Inicial(edit("E_Inicial", this, 100)),
      E_Final(edit("E_Final", this, 100)),
      DBGrid1(new TDBGrid(this)),
      E_Total(edit("E_Total", this, 140)),
      F_Modifica(nullptr)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Pevrona"));
    setWindowTitle(QStringLiteral("Impressão dos Cheques"));
    setDesignSize(QSize(820, 560));
    Q_Work.Owner = this;
    Q_Banco.Owner = this;

    B_Adiciona = criaBotao(ToolBar1, "B_Adiciona", QStringLiteral("&Adiciona"), QStringLiteral("Adiciona cheques"), kBotao, B_Sair);
    B_Modifica = criaBotao(ToolBar1, "B_Modifica", QStringLiteral("&Modifica"), QStringLiteral("Modifica o nominal"), kBotao, B_Sair);
    B_Exclui = criaBotao(ToolBar1, "B_Exclui", QStringLiteral("&Exclui"), QStringLiteral("Tira o cheque da lista"), kBotao, B_Sair);
    B_Cheque = criaBotao(ToolBar1, "B_Cheque", QStringLiteral("&Cheque"), QStringLiteral("Imprime os cheques"), kBotao, B_Sair);
    B_Verso = criaBotao(ToolBar1, "B_Verso", QStringLiteral("&Verso"), QStringLiteral("Imprime os versos"), kBotao, B_Sair);
    B_Copia = criaBotao(ToolBar1, "B_Copia", QStringLiteral("Cóp&ia "), QStringLiteral("Imprime as cópias"), kBotao, B_Sair);
    B_Relacao = criaBotao(ToolBar1, "B_Relacao", QStringLiteral("&Relação"), QStringLiteral("Relação de cheques emitidos"), kBotao, B_Sair);
    B_Recibo = criaBotao(ToolBar1, "B_Recibo", QStringLiteral("Reci&bo"), QStringLiteral("Recibos dos cheques selecionados"), kBotao, B_Sair);
    B_SelecionaTodos = criaBotao(ToolBar1, "B_SelecionaTodos", QStringLiteral("Selecio&nar Todos"), QString(), QSize(110, 26), B_Sair);

    E_NomeBanco->setReadOnly(true);
    E_NomeBanco->setFocusPolicy(Qt::NoFocus);
    E_Total->setReadOnly(true);
    E_Total->setFocusPolicy(Qt::NoFocus);
    E_Total->setAlignment(Qt::AlignRight);
    // The validators restrict what can be typed, but a field may still be left blank; the readers
    // of these fields turn blank into 0 and treat 0 as not given.
    E_Banco->setValidator(new QIntValidator(0, 9999, E_Banco));
    E_Inicial->setValidator(new QIntValidator(0, 999999999, E_Inicial));
    E_Final->setValidator(new QIntValidator(0, 999999999, E_Final));
    E_Inicial->setAlignment(Qt::AlignRight);
    E_Final->setAlignment(Qt::AlignRight);
    B_Executa->setObjectName(QStringLiteral("B_Executa"));
    B_Executa->setText(QStringLiteral("Executa"));
    B_Executa->setToolTip(QStringLiteral("Executa a consulta"));

    auto* cabecalho = new QGridLayout;
    cabecalho->setContentsMargins(8, 4, 8, 4);
    const auto linha = [&](int row, const QString& rotulo, QLineEdit* campo, QToolButton* botao, QWidget* descricao) {
        cabecalho->addWidget(new QLabel(rotulo, this), row, 0);
        cabecalho->addWidget(campo, row, 1);
        cabecalho->addWidget(botao, row, 2);
        cabecalho->addWidget(descricao, row, 3);
    };
    linha(0, QStringLiteral("Banco"), E_Banco, B_PesquisaBanco, E_NomeBanco);
    linha(1, QStringLiteral("Agência"), E_Agencia, B_PesquisaAgencia, L_NomeAgencia);
    linha(2, QStringLiteral("Conta"), E_Conta, B_PesquisaConta, L_NomeConta);
    cabecalho->addWidget(B_Executa, 2, 4);
    auto* numeracao = new QGroupBox(QStringLiteral("Numeração de Cheques"), this);
    numeracao->setObjectName(QStringLiteral("GB_Numeracao"));
    auto* n = new QGridLayout(numeracao);
    n->addWidget(new QLabel(QStringLiteral("Inicial"), numeracao), 0, 0);
    n->addWidget(E_Inicial, 0, 1);
    n->addWidget(new QLabel(QStringLiteral("Final"), numeracao), 1, 0);
    n->addWidget(E_Final, 1, 1);
    cabecalho->addWidget(numeracao, 0, 5, 3, 1);
    cabecalho->setColumnStretch(3, 1);
    // The cast is unchecked and relies on the base form having installed a QVBoxLayout; plain
    // QLayout has no addLayout to call.
    static_cast<QVBoxLayout*>(layout())->addLayout(cabecalho);

    // Besides the three grid columns, the query carries the keys needed by the update statements
    // and by MovimentosSelecionados, and the date needed by lidos. The order matches that of
    // LoteCheques, so a batch is the top part of what the grid shows. The movement key comes last
    // to settle ties between equal payees.
    Q_Work.SQL.Add(QStringLiteral(
        "SELECT W.DOCUMENTO, W.NOMINAL, W.VALOR, W.IMPRIME, W.RECIBO, W.SEQUENCIAL_MOVIMENTO_BANCARIO,\n"
        "       W.SEQUENCIAL_CONTA_CORRENTE, W.DATA, W.ID_FORMULARIO\n"
        "  FROM ZELVA_FIN.WORK_CHEQUE W\n"
        " WHERE W.ID_FORMULARIO = :ID_FORMULARIO AND W.IMPRIME = 1\n"
        "   AND W.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        " ORDER BY W.DOCUMENTO, W.NOMINAL, W.SEQUENCIAL_MOVIMENTO_BANCARIO"));
    // Q_Work's changes are written by these statements. Only the payee can be changed, and the
    // OLD_ parameters find the row by form and movement, so another screen's copy of the same
    // cheque is not touched.
    Upd_Work.ModifySQL.Add(QStringLiteral(
        "UPDATE ZELVA_FIN.WORK_CHEQUE SET NOMINAL = :NOMINAL\n"
        " WHERE ID_FORMULARIO = :OLD_ID_FORMULARIO AND SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"));
    // Removes the work row only; the bank movement itself stays.
    Upd_Work.DeleteSQL.Add(QStringLiteral(
        "DELETE FROM ZELVA_FIN.WORK_CHEQUE\n"
        " WHERE ID_FORMULARIO = :OLD_ID_FORMULARIO AND SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"));
    Q_Work.UpdateObject = &Upd_Work;
    Q_Work.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("###,###,##0.00"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSet(&Q_Work);
    DBGrid1->SetReadOnly(true);
    // Several rows can be picked, because B_ReciboClick works on the selection rather than on the
    // current row.
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 80);
    DBGrid1->AddColumn(QStringLiteral("NOMINAL"), QStringLiteral("Nominal"), 400);
    DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 110);
    // A double click has to respect the same condition as the toolbar button, which is disabled
    // while the list is empty.
    DBGrid1->OnDblClick = [this] {
        if (B_Modifica->isEnabled())
            B_ModificaClick();
    };
    layout()->addWidget(DBGrid1);
    auto* rodape = new QHBoxLayout;
    rodape->setContentsMargins(8, 4, 8, 8);
    rodape->addStretch();
    rodape->addWidget(new QLabel(QStringLiteral("Valor Total"), this));
    rodape->addWidget(E_Total);
    static_cast<QVBoxLayout*>(layout())->addLayout(rodape);

    ConnectHandler(B_PesquisaBanco, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_PesquisaBancoClick);
    ConnectHandler(B_PesquisaAgencia, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_PesquisaAgenciaClick);
    ConnectHandler(B_PesquisaConta, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_PesquisaContaClick);
    ConnectHandler(B_Executa, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_ExecutaClick);
    ConnectHandler(B_Adiciona, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_AdicionaClick);
    ConnectHandler(B_Modifica, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_ModificaClick);
    ConnectHandler(B_Exclui, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_ExcluiClick);
    ConnectHandler(B_Cheque, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_ChequeClick);
    ConnectHandler(B_Verso, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_VersoClick);
    ConnectHandler(B_Copia, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_CopiaClick);
    ConnectHandler(B_Relacao, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_RelacaoClick);
    ConnectHandler(B_Recibo, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_ReciboClick);
    ConnectHandler(B_SelecionaTodos, &QToolButton::clicked, this, &TF_Impressao_Cheque_Pevrona::B_SelecionaTodosClick);
    // The filter lets this form see when these three fields lose the focus; without it, typed
    // codes would not be looked up on leaving the field.
    for (QLineEdit* e : {E_Banco, E_Agencia, E_Conta})
        e->installEventFilter(this);
    AtalhoPesquisa(E_Banco, B_PesquisaBanco);
    AtalhoPesquisa(E_Agencia, B_PesquisaAgencia);
    AtalhoPesquisa(E_Conta, B_PesquisaConta);

    // FormCreate
    E_Inicial->setText(QStringLiteral("0"));
    // Together with the initial 0 this is the unset range: ContaExit replaces the 0 with a
    // proposed number, while the upper end stays until the user changes it.
    E_Final->setText(QStringLiteral("999999"));
    RDprint.Titulo = QStringLiteral("Cheques");
    // Q_Work has not been opened yet, so this disables the row actions. B_Adiciona is not among
    // them and stays usable with an empty list.
    atualizaAcoes();
    // Runs before the list can be opened, because AtualizaLista filters by the IdFormulario
    // assigned here.
    criaListaDeTrabalho();
    // Created after Q_Work has its SQL and update object, since the dialog binds to the query in
    // its constructor. One instance serves each later edit.
    F_Modifica = new TF_Impressao_Cheque_Modifica_Pevrona(Q_Work, this);
}

TF_Impressao_Cheque_Pevrona::~TF_Impressao_Cheque_Pevrona()
{
    Q_Work.Close();
    // Destructors are noexcept by default, so an exception from the delete would end the program
    // if it got out of here.
    try {
        removeListaDeTrabalho();
    } catch (const std::exception&) {
        // A form whose session is gone leaves its rows to no one: nothing
        // else reads them.
    }
}

// Takes the screen's own copy of the cheques still without a number, for all accounts at once;
// choosing an account later only filters it. Cheques entered in MOVIMENTO_BANCARIO after this
// moment are not picked up by AtualizaLista.
void TF_Impressao_Cheque_Pevrona::criaListaDeTrabalho()
{
    // A fresh sequence value keeps apart the rows of screens open at the same time, even when they
    // list the same movements.
    IdFormulario = int(PegaProximoSequencial(QStringLiteral("ZELVA_FIN.SQ_WORK_CHEQUE")));
    TQuery insere;
    // The document '-' marks a cheque that has no number yet. The payee is cut to 40 characters,
    // the length the edit dialog accepts, and the literal 1 puts the row in the pending state that
    // IMPRIME = 1 stands for in the later queries.
    insere.SQL.Add(QStringLiteral(
        "INSERT INTO ZELVA_FIN.WORK_CHEQUE (ID_FORMULARIO, DOCUMENTO, NOMINAL, VALOR, IMPRIME, RECIBO,\n"
        "       SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA)\n"
        "SELECT :ID_FORMULARIO, M.DOCUMENTO, SUBSTR(M.NOMINAL, 1, 40), M.VALOR, 1, M.IMPRIME_RECIBO,\n"
        "       M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND M.DOCUMENTO = '-'\n"
        " ORDER BY M.DOCUMENTO, M.NOMINAL, M.SEQUENCIAL_MOVIMENTO_BANCARIO"));
    insere.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
    insere.ExecSQL();
}

void TF_Impressao_Cheque_Pevrona::removeListaDeTrabalho()
{
    // Zero is taken to mean that no list was created, so there is nothing to delete.
    if (IdFormulario == 0)
        return;
    TQuery remove;
    remove.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.WORK_CHEQUE WHERE ID_FORMULARIO = :ID_FORMULARIO"));
    remove.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
    remove.ExecSQL();
}

// Looks up a code when the user leaves its field. RunGuarded wraps the handlers because they run
// database queries that can throw, and Qt does not support exceptions passing through its event
// delivery.
bool TF_Impressao_Cheque_Pevrona::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        if (watched == E_Banco)
            RunGuarded([this] { BancoExit(); });
        else if (watched == E_Agencia)
            RunGuarded([this] { AgenciaExit(); });
        else if (watched == E_Conta)
            RunGuarded([this] { ContaExit(); });
    }
    // The event is handed on rather than consumed, so the line edit still does its own focus
    // handling.
    return TF_Single_Form::eventFilter(watched, event);
}

// A blank or unreadable text converts to 0, which B_ChequeClick refuses and ContaExit takes as a
// request for a proposal.
double TF_Impressao_Cheque_Pevrona::Inicial() const { return E_Inicial->text().trimmed().toDouble(); }
double TF_Impressao_Cheque_Pevrona::Final() const { return E_Final->text().trimmed().toDouble(); }
// The conversion to qint64 keeps the number in plain digits. QString::number on a double uses six
// significant digits by default, so 1234567 would appear as 1.23457e+06.
void TF_Impressao_Cheque_Pevrona::SetInicial(double valor) { E_Inicial->setText(QString::number(qint64(valor))); }

void TF_Impressao_Cheque_Pevrona::mostraBanco(const QString& nome) { E_NomeBanco->setText(nome); }

// Resolves the bank and then fills in the agency and account that its row names as default.
// Lookups and the demo call it directly too, as setText causes no loss of focus.
void TF_Impressao_Cheque_Pevrona::BancoExit()
{
    // Resetting to 0 makes ContaExit propose a first number again, so a range worked out for the
    // previous account is not carried over to another bank.
    SetInicial(0);
    E_Final->setText(QStringLiteral("999999"));
    const int codigo = E_Banco->text().trimmed().toInt();
    // A blank or zero code is not an error: the name and the other fields stay as they were, only
    // the range has been reset.
    if (codigo == 0)
        return;
    Q_Banco.Close();
    Q_Banco.SQL.Clear();
    Q_Banco.SQL.Add(QStringLiteral("SELECT NOME, CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE FROM ZELVA_FIN.BANCO"));
    Q_Banco.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"));
    Q_Banco.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(codigo);
    Q_Banco.Open();
    if (Q_Banco.IsEmpty()) {
        mostraBanco(QString());
        erro(QStringLiteral("Banco Inexistente !"));
        E_Banco->setFocus();
        return;
    }
    mostraBanco(Q_Banco.FieldByName(QStringLiteral("NOME")).AsString());
    // Agency and account belong to the former bank, so they are emptied before the new defaults
    // are sought.
    E_Agencia->clear();
    E_Conta->clear();
    L_NomeAgencia->clear();
    L_NomeConta->clear();

    // The bank row holds the key of one account; the join turns it into the agency code and
    // account number that the fields show.
    TQuery padrao;
    padrao.SQL.Add(QStringLiteral("SELECT A.CODIGO_AGENCIA, C.NUMERO_CONTA"));
    padrao.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.CONTA_CORRENTE C"));
    padrao.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"));
    padrao.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    padrao.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetAsInteger(Q_Banco.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger());
    padrao.Open();
    // A bank without a usable default account leaves both fields empty for the user to fill.
    if (padrao.IsEmpty())
        return;
    E_Agencia->setText(padrao.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString());
    // Called before ContaExit on purpose: the account is searched under sequencialAgencia, which
    // this call sets.
    AgenciaExit();
    E_Conta->setText(padrao.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    ContaExit();
}

// Turns the typed agency code into sequencialAgencia, within the bank now in E_Banco. The same
// code can exist in several banks, so the bank is part of the search.
void TF_Impressao_Cheque_Pevrona::AgenciaExit()
{
    // Cleared first, so a blank or unknown agency leaves 0 instead of the key of the previous one.
    sequencialAgencia = 0;
    const QString agencia = E_Agencia->text().trimmed();
    if (agencia.isEmpty())
        return;
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_AGENCIA, NOME_AGENCIA FROM ZELVA_FIN.AGENCIA"));
    q.SQL.Add(QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO AND CODIGO_AGENCIA = :CODIGO_AGENCIA"));
    q.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(E_Banco->text().trimmed().toInt());
    q.ParamByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(agencia);
    q.Open();
    if (q.IsEmpty()) {
        L_NomeAgencia->clear();
        erro(QStringLiteral("Agência Inexistente !"));
        E_Agencia->setFocus();
        return;
    }
    sequencialAgencia = q.FieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).AsInteger();
    L_NomeAgencia->setText(q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
}

// Turns the typed account into seq_conta, the key by which list, total and batch are filtered, and
// proposes the first cheque number when none is set. It depends on sequencialAgencia from
// AgenciaExit.
void TF_Impressao_Cheque_Pevrona::ContaExit()
{
    seq_conta = 0;
    const QString numero = E_Conta->text().trimmed();
    // Zero also comes back when the text cannot be converted to a number, so such an account is
    // treated like a blank one: no message, and seq_conta stays 0.
    if (numero.isEmpty() || SomenteNumeros(numero).toLongLong() == 0)
        return;
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_CONTA_CORRENTE, NOME FROM ZELVA_FIN.CONTA_CORRENTE"));
    q.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_AGENCIA = :SEQUENCIAL_AGENCIA AND NUMERO_CONTA = :NUMERO_CONTA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_AGENCIA")).SetAsInteger(sequencialAgencia);
    q.ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(numero);
    q.Open();
    if (q.IsEmpty()) {
        L_NomeConta->clear();
        erro(QStringLiteral("Conta Inexistente !"));
        E_Conta->setFocus();
        return;
    }
    L_NomeConta->setText(q.FieldByName(QStringLiteral("NOME")).AsString());
    seq_conta = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
    // A first number already present is kept, whether typed or proposed earlier, so running the
    // query again does not overwrite the user's choice. BancoExit sets it back to 0 when the bank
    // field is left.
    if (Inicial() != 0)
        return;
    TQuery numeros;
    // The numbers are stored as text, as the '-' shows, so a MAX in SQL would compare characters
    // and put '99' above '100'. The distinct values are therefore collected and
    // ProximoNumeroCheque works out the next one.
    numeros.SQL.Add(QStringLiteral("SELECT DISTINCT DOCUMENTO FROM ZELVA_FIN.MOVIMENTO_BANCARIO"));
    numeros.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    numeros.SQL.Add(QStringLiteral("   AND CODIGO_ESPECIE_MOVIMENTO = 'CHE' AND DOCUMENTO <> '-'"));
    numeros.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(seq_conta);
    numeros.Open();
    QStringList documentos;
    for (; !numeros.Eof(); numeros.Next())
        documentos << numeros.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
    SetInicial(double(ProximoNumeroCheque(documentos)));
}

// A null result means nothing was chosen and leaves the screen as it is. Otherwise the chosen code
// goes through BancoExit like a typed one, so name, defaults and range are refreshed in the same
// way.
void TF_Impressao_Cheque_Pevrona::B_PesquisaBancoClick()
{
    TF_PesquisaGlobal p;
    p.Query.SQL.SetText(QStringLiteral("SELECT CODIGO_BANCO \"Código\", NOME \"Nome do Banco\" FROM ZELVA_FIN.BANCO\n"
                                       " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME"));
    p.WordSearch = true;
    p.ResultField = 1;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    E_Banco->setText(escolhido.toString());
    BancoExit();
}

// The search is limited to the bank in E_Banco, the same condition AgenciaExit applies when it
// resolves the chosen code.
void TF_Impressao_Cheque_Pevrona::B_PesquisaAgenciaClick()
{
    TF_PesquisaGlobal p;
    p.Query.SQL.SetText(QStringLiteral("SELECT CODIGO_AGENCIA \"Código\", NOME_AGENCIA \"Nome\" FROM ZELVA_FIN.AGENCIA\n"
                                       " WHERE CODIGO_BANCO = :CODIGO_BANCO AND UPPER(NOME_AGENCIA) LIKE :WordSearch\n"
                                       " ORDER BY CODIGO_AGENCIA"));
    p.Query.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(E_Banco->text().trimmed().toInt());
    p.WordSearch = true;
    p.ResultField = 1;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    E_Agencia->setText(escolhido.toString());
    AgenciaExit();
}

void TF_Impressao_Cheque_Pevrona::B_PesquisaContaClick()
{
    TF_PesquisaGlobal p;
    p.Query.SQL.SetText(QStringLiteral(
        "SELECT NUMERO_CONTA \"Nro. da Conta\", NOME \"Nome\" FROM ZELVA_FIN.CONTA_CORRENTE\n"
        " WHERE SEQUENCIAL_AGENCIA = :SEQUENCIAL_AGENCIA AND CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   AND UPPER(NOME) LIKE :WordSearch\n"
        " ORDER BY NUMERO_CONTA"));
    // The agency must be resolved first: with sequencialAgencia at 0 the search looks for accounts
    // under key 0.
    p.Query.ParamByName(QStringLiteral("SEQUENCIAL_AGENCIA")).SetAsInteger(sequencialAgencia);
    p.Query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(PegaEmpresa());
    p.WordSearch = true;
    p.ResultField = 1;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    E_Conta->setText(escolhido.toString());
    ContaExit();
}

// Resolves the account again before opening the list, so the list follows the text now in E_Conta
// even when no focus change has occurred.
void TF_Impressao_Cheque_Pevrona::B_ExecutaClick()
{
    ContaExit();
    AtualizaLista();
}

// Reopens the list for the current account and brings buttons and total in line with it. Methods
// that change WORK_CHEQUE rely on it, as an open Q_Work does not show rows changed by other
// queries. The reopened query loses its position, which B_ModificaClick therefore restores.
void TF_Impressao_Cheque_Pevrona::AtualizaLista()
{
    Q_Work.Close();
    Q_Work.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
    // With no account resolved this is 0, the value that AgenciaExit and ContaExit use for nothing
    // found.
    Q_Work.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(seq_conta);
    Q_Work.Open();
    atualizaAcoes();
    E_Total->setText(FormatNumberMask(ValorTotal(), QStringLiteral("#,##0.00")));
}

void TF_Impressao_Cheque_Pevrona::atualizaAcoes()
{
    // Active is tested first, because the constructor calls this before Q_Work has been opened.
    const bool linhas = Q_Work.Active() && !Q_Work.IsEmpty();
    for (QToolButton* b : {B_Cheque, B_Copia, B_Modifica, B_Exclui, B_Recibo, B_Verso, B_Relacao, B_SelecionaTodos})
        b->setEnabled(linhas);
}

// Sums in the database with the same three conditions as Q_Work, so total and grid agree and the
// grid's cursor does not move. NVL turns the null sum of an empty list into 0, and a SUM without
// GROUP BY gives one row even then, so no empty check is needed.
Currency TF_Impressao_Cheque_Pevrona::ValorTotal()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT NVL(SUM(VALOR), 0) TOTAL FROM ZELVA_FIN.WORK_CHEQUE"));
    q.SQL.Add(QStringLiteral(" WHERE ID_FORMULARIO = :ID_FORMULARIO AND IMPRIME = 1"));
    q.SQL.Add(QStringLiteral("   AND SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    q.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(seq_conta);
    q.Open();
    return q.FieldByName(QStringLiteral("TOTAL")).AsCurrency();
}

void TF_Impressao_Cheque_Pevrona::B_AdicionaClick()
{
    {
        // The inner block destroys the dialog before the list is reopened.
        TF_Impressao_Cheque_Adiciona_Pevrona adiciona(*this, this);
        (void)ShowModal(adiciona);
    }
    AtualizaLista();
}

void TF_Impressao_Cheque_Pevrona::B_ModificaClick()
{
    if (!Q_Work.Active() || Q_Work.IsEmpty())
        return;
    // Remembered as a position because AtualizaLista closes and reopens the query.
    const int linha = Q_Work.RecNo();
    F_Modifica->AlteraRegistro(Q_Work);
    AtualizaLista();
    // The position is restored only if the reopened list still has that many rows; with row 5
    // remembered and 4 rows left, the query stays where Open put it.
    if (linha > 0 && linha <= Q_Work.RecordCount())
        Q_Work.SetRecNo(linha);
}

// Takes the cheque off this screen's list through Upd_Work.DeleteSQL. The movement keeps its '-'
// in MOVIMENTO_BANCARIO, so a screen opened later lists it again.
void TF_Impressao_Cheque_Pevrona::B_ExcluiClick()
{
    if (!Q_Work.Active() || Q_Work.IsEmpty())
        return;
    if (!pergunta(QStringLiteral("Deseja excluir o registro ?")))
        return;
    Q_Work.Delete();
    AtualizaLista();
}

// Reads the movement keys of the selected grid rows without going through the query's cursor, and
// returns them in grid order. An empty result stands for no selection, a closed list or a missing
// key column alike.
std::vector<int> TF_Impressao_Cheque_Pevrona::MovimentosSelecionados() const
{
    std::vector<int> movimentos;
    const QItemSelectionModel* selecao = DBGrid1->selectionModel();
    if (!selecao || !Q_Work.Active())
        return movimentos;
    // The method is const but the accessors used here need a non-const query; nothing in the loop
    // below changes its data.
    auto& q = const_cast<TQuery&>(Q_Work);
    // The key is not a grid column, so its index is looked up among the query's fields, ignoring
    // case. Adding columns to the SELECT does not disturb this.
    int coluna = -1;
    for (int i = 0; i < q.FieldCount(); ++i)
        if (q.Fields(i).FieldName().compare(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), Qt::CaseInsensitive) == 0)
            coluna = i;
    if (coluna < 0)
        return movimentos;
    QList<int> linhas;
    for (const QModelIndex& i : selecao->selectedRows())
        linhas << i.row();
    // The selection model gives no promise of grid order, for instance after rows were clicked
    // from bottom to top, so the row numbers are sorted.
    std::sort(linhas.begin(), linhas.end());
    for (int linha : linhas)
        movimentos.push_back(q.RowValue(linha, coluna).toInt());
    return movimentos;
}

void TF_Impressao_Cheque_Pevrona::B_SelecionaTodosClick() { DBGrid1->selectAll(); }

// Reopens the list first, so backs and copies are made from the table's current rows, including
// numbers that numeraLote has just written. Q_Work is left at its end.
std::vector<ChequeLote> TF_Impressao_Cheque_Pevrona::linhasPendentes()
{
    AtualizaLista();
    return lidos(Q_Work);
}

// Takes as many pending cheques as the typed range has numbers, from the top of the list. It only
// selects: no number is assigned here, and the grid selection plays no part.
std::vector<ChequeLote> TF_Impressao_Cheque_Pevrona::LoteCheques()
{
    // Both ends count: 101 to 103 gives 103 - 101 + 1 = 3 cheques, and 101 to 101 gives 1. A final
    // number below the initial one gives less than 1 and an empty batch.
    const double limite = Final() - Inicial() + 1;
    std::vector<ChequeLote> lote;
    if (limite < 1)
        return lote;
    TQuery q;
    // The ordering sits in the inner query because Oracle assigns ROWNUM before it sorts. With
    // both at one level, the limit would take arbitrary rows and only then put them in order.
    q.SQL.Add(QStringLiteral(
        "SELECT * FROM (SELECT W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.DOCUMENTO, W.NOMINAL, W.VALOR, W.DATA\n"
        "                 FROM ZELVA_FIN.WORK_CHEQUE W\n"
        "                WHERE W.ID_FORMULARIO = :ID_FORMULARIO AND W.IMPRIME = 1\n"
        "                  AND W.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE\n"
        "                ORDER BY W.DOCUMENTO, W.NOMINAL, W.SEQUENCIAL_MOVIMENTO_BANCARIO)\n"
        " WHERE ROWNUM <= :LIMITE"));
    q.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(seq_conta);
    q.ParamByName(QStringLiteral("LIMITE")).SetAsFloat(limite);
    q.Open();
    return lidos(q);
}

QString TF_Impressao_Cheque_Pevrona::cidadeEmpresa()
{
    return PegaValorCampo(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("CIDADE"), QStringLiteral("CODIGO_EMPRESA"),
                          QString(), PegaEmpresa())
        .toString();
}

bool TF_Impressao_Cheque_Pevrona::imprimeValorPorExtenso()
{
    TQuery q;
    q.SQL.Add(QStringLiteral("SELECT P.IMPRIMIR_VALOR_EXTENSO FROM ZELVA_FIN.PARAMETROS P"));
    q.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.CONTA_CORRENTE C ON C.CODIGO_EMPRESA = P.CODIGO_EMPRESA"));
    q.SQL.Add(QStringLiteral(" WHERE C.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsInteger(seq_conta);
    q.Open();
    // An account whose company has no parameter row counts as having the option off.
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("IMPRIMIR_VALOR_EXTENSO")).AsInteger() != 0;
}

// Prints the fronts and then records the numbers, returning the cheques printed with documento
// filled in. An empty result means nothing was printed or numbered, and the caller stops there.
// The steps are to sort out cheques whose words do not fit, print the rest while numbering them in
// memory, and write numbers and payees in one transaction.
std::vector<ChequeLote> TF_Impressao_Cheque_Pevrona::Imprime_Cheque(const std::vector<ChequeLote>& lote)
{
    if (lote.empty())
        return {};
    const LeiauteCheque leiaute = leiauteDoBanco(E_Banco->text().trimmed().toInt());
    const bool comValor = imprimeValorPorExtenso();

    // A cheque whose words run past its second line is not printed.
    std::vector<ChequeLote> aptos;
    // Filled in step with aptos, so extensos[i] holds the words of aptos[i]; a refused cheque
    // enters neither.
    std::vector<ExtensoCheque> extensos;
    QStringList recusados;
    for (const ChequeLote& c : lote) {
        const QString valor = FormatNumberMask(c.valor, QStringLiteral("###,###,##0.00"));
        const ExtensoCheque e = LinhasExtensoCheque(Extenso.Texto(c.valor).toUpper(), comValor, valor);
        if (!e.cabe) {
            // Refused cheques are gathered for one message at the end instead of a box for each.
            recusados << c.nominal + QStringLiteral(" (") + valor + u')';
            continue;
        }
        aptos.push_back(c);
        extensos.push_back(e);
    }
    if (!recusados.isEmpty())
        MessageDlg(QStringLiteral("O valor por extenso não cabe nas duas linhas do cheque; estes cheques não foram "
                                  "impressos e continuam na lista:\n")
                       + recusados.join(u'\n'),
                   mtWarning, {mbOK});
    if (aptos.empty())
        return {};

    // The page is as wide as all cheques side by side: a largura of 80 with 2 cheques gives 160
    // columns.
    const auto pagina = [&] {
        RDprint.TamanhoQteLPP = leiaute.oitavos ? Oito : Seis;
        RDprint.TamanhoQteColunas = leiaute.largura * leiaute.cheques;
        RDprint.TamanhoQteLinhas = leiaute.linhas;
    };
    pagina();
    RDprint.Titulo = QStringLiteral("Cheques");
    RDprint.Abrir();
    // When Setup returns false the job is closed and the empty result keeps the caller from
    // numbering the batch.
    if (!RDprint.Setup()) {
        RDprint.Fechar();
        return {};
    }
    // Set again after Setup, so the bank's measures apply to the printing whatever Setup leaves in
    // these properties.
    pagina();

    const QString cidade = cidadeEmpresa();
    // Numbers go only to cheques that are printed, so a refused one leaves no gap: from 101, with
    // the second of three refused, the others get 101 and 102.
    qint64 numero = qint64(Inicial());
    int k = 0;
    for (std::size_t i = 0; i < aptos.size(); ++i) {
        ChequeLote& c = aptos[i];
        // k returns to 0 when a sheet is full. The test on i prevents a page break before the
        // first cheque, and breaking here rather than at the end of the loop avoids an empty last
        // page.
        if (i > 0 && k == 0)
            RDprint.Novapagina();
        // With a largura of 80 and 2 cheques a sheet, three cheques get offsets 0 and 80 on the
        // first page and 0 on the second.
        const int off = leiaute.largura * k;
        RDprint.Imp(leiaute.linhaValor, leiaute.colunaValor + off, ValorCheque(c.valor));
        RDprint.Imp(leiaute.linhaExtenso1, leiaute.colunaExtenso1 + off, extensos[i].linha1);
        RDprint.Imp(leiaute.linhaExtenso2, leiaute.colunaExtenso2 + off, extensos[i].linha2);
        RDprint.Imp(leiaute.linhaNominal, leiaute.colunaNominal + off, NominalCheque(c.nominal));
        // The cuts follow dd/mm/yyyy: characters 0 and 1 are the day, 3 and 4 the month, 6 to 9
        // the year. Place, day and month go in one field and the year in another.
        const QString data = dataTexto(c.data);
        RDprint.Imp(leiaute.linhaData, leiaute.colunaData + off,
                    cidade + QStringLiteral(", ") + data.left(2) + Espacos(4) + PegaMesExtensoCheque(data.mid(3, 2).toInt()));
        RDprint.Imp(leiaute.linhaAno, leiaute.colunaAno + off, data.mid(6, 4));
        if (++k == leiaute.cheques)
            k = 0;
        // c refers to the element in aptos, so the number is kept there for the update below and
        // for the caller.
        c.documento = QString::number(numero++);
    }

    TDatabase& database = Q_Work.Database();
    // All cheques of the batch are recorded together, so a failure halfway does not leave some
    // numbered and others not. The payee is written too, because until now a change made in the
    // dialog exists only in the work list.
    database.StartTransaction();
    try {
        TQuery grava;
        grava.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.MOVIMENTO_BANCARIO SET DOCUMENTO = :DOCUMENTO, NOMINAL = :NOMINAL"));
        grava.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO"));
        for (const ChequeLote& c : aptos) {
            grava.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(c.documento);
            grava.ParamByName(QStringLiteral("NOMINAL")).SetAsString(c.nominal);
            grava.ParamByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).SetAsInteger(c.movimento);
            grava.ExecSQL();
        }
        // The job is closed before the commit, so an exception from Fechar also undoes the
        // numbers.
        RDprint.Fechar();
        database.Commit();
    } catch (...) {
        // The check is for a failure that has already ended the transaction, where a rollback
        // would have nothing to act on. The exception then goes on to the caller, so no later step
        // treats the batch as printed.
        if (database.InTransaction())
            database.Rollback();
        throw;
    }
    return aptos;
}

// Copies the new numbers into this screen's work rows, which Imprime_Cheque does not touch.
// IMPRIME stays 1, so the cheques remain visible to the backs and copies that may follow.
void TF_Impressao_Cheque_Pevrona::numeraLote(const std::vector<ChequeLote>& impressos)
{
    TQuery numera;
    numera.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.WORK_CHEQUE SET DOCUMENTO = :DOCUMENTO"));
    numera.SQL.Add(QStringLiteral(" WHERE ID_FORMULARIO = :ID_FORMULARIO AND SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"));
    QStringList chaves;
    for (const ChequeLote& c : impressos) {
        numera.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(c.documento);
        numera.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
        numera.ParamByName(QStringLiteral("MOVIMENTO")).SetAsInteger(c.movimento);
        numera.ExecSQL();
        chaves << QString::number(c.movimento);
    }
    // Leaves the batch's keys as a comma-separated text, such as 11,12,13 for three movements.
    clausula_in_movimento = chaves.join(u',');
}

// Clears the pending flag instead of deleting the rows. They leave the grid, the total and later
// batches, and are deleted with the rest when the screen closes.
void TF_Impressao_Cheque_Pevrona::tiraDaLista(const std::vector<ChequeLote>& lote)
{
    TQuery tira;
    tira.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.WORK_CHEQUE SET IMPRIME = 0"));
    tira.SQL.Add(QStringLiteral(" WHERE ID_FORMULARIO = :ID_FORMULARIO AND SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"));
    for (const ChequeLote& c : lote) {
        tira.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(IdFormulario);
        tira.ParamByName(QStringLiteral("MOVIMENTO")).SetAsInteger(c.movimento);
        tira.ExecSQL();
    }
}

// Runs the whole course: check the range, confirm, print and record, number the work rows, offer
// backs, copies and report, then drop the cheques from the list. Each later step is offered
// separately, and declining one does not skip the next.
void TF_Impressao_Cheque_Pevrona::B_ChequeClick()
{
    if (Inicial() == 0 || Final() == 0) {
        erro(QStringLiteral("Número inicial e/ou final não pode ser ZERO !"));
        E_Inicial->setFocus();
        return;
    }
    // With this test passed, LoteCheques gets a limit of at least 1; equal ends are allowed and
    // print one cheque.
    if (Final() < Inicial()) {
        erro(QStringLiteral("Número inicial não pode ser maior que o final !"));
        E_Inicial->setFocus();
        return;
    }
    // No: the batch is left as it is, pending and without numbers.
    if (!pergunta(QStringLiteral("Deseja imprimir o(s) cheque(s) ?")))
        return;
    const std::vector<ChequeLote> impressos = Imprime_Cheque(LoteCheques());
    // Nothing was printed because the batch was empty, the words did not fit or the setup was
    // declined. The list is refreshed and its rows stay pending.
    if (impressos.empty()) {
        AtualizaLista();
        return;
    }
    // Done before the list is reopened, so the grid shows the new numbers while the following
    // questions are asked.
    numeraLote(impressos);
    AtualizaLista();
    if (pergunta(QStringLiteral("Deseja imprimir o(s) verso(s) do(s) cheque(s) ?")) && !Q_Work.IsEmpty())
        Impressao_Verso();
    if (pergunta(QStringLiteral("Deseja imprimir a(s) cópia(s) de cheque(s) ?")) && !Q_Work.IsEmpty())
        ImprimeCopias();
    if (pergunta(QStringLiteral("Deseja imprimir a relação de cheques emitidos ?"))) {
        // The report takes the cheques actually printed, not the batch asked for, from which some
        // may have been refused.
        std::vector<int> movimentos;
        for (const ChequeLote& c : impressos)
            movimentos.push_back(c.movimento);
        MostraRelacao(movimentos);
    }
    // Left until last, because backs and copies find their cheques through IMPRIME = 1 and would
    // no longer see these rows.
    tiraDaLista(impressos);
    AtualizaLista();
}

void TF_Impressao_Cheque_Pevrona::B_VersoClick()
{
    if (Q_Work.Active() && !Q_Work.IsEmpty())
        Impressao_Verso();
}

// Prints on the back of each listed cheque which titles it pays. The cheques come from the whole
// pending list, not from the typed number range.
void TF_Impressao_Cheque_Pevrona::Impressao_Verso()
{
    const LeiauteCheque leiaute = leiauteDoBanco(E_Banco->text().trimmed().toInt());
    const std::vector<ChequeLote> cheques = linhasPendentes();
    const auto pagina = [&] {
        RDprint.TamanhoQteColunas = leiaute.largura * leiaute.cheques;
        RDprint.TamanhoQteLinhas = leiaute.linhas;
    };
    pagina();
    RDprint.Titulo = QStringLiteral("Versos dos cheques");
    RDprint.Abrir();
    if (!RDprint.Setup()) {
        RDprint.Fechar();
        return;
    }
    pagina();

    // One query is prepared and reopened for each cheque with only its movement changed. The joins
    // keep payments that have both a title and its kind.
    TQuery titulos;
    titulos.SQL.Add(QStringLiteral("SELECT TRIM(T.NUMERO_TITULO) NUMERO_TITULO, TRIM(T.NUMERO_TITULO_BANCO) NUMERO_TITULO_BANCO,"));
    titulos.SQL.Add(QStringLiteral("       TRIM(E.CODIGO_ESPECIE) CODIGO_ESPECIE"));
    titulos.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.PAGAMENTO_TITULO P"));
    titulos.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR"));
    titulos.SQL.Add(QStringLiteral("  JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"));
    titulos.SQL.Add(QStringLiteral(" WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"));
    titulos.SQL.Add(QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_PAGAR"));
    int i = 0;
    // Tells whether something has been printed. The loop index would not do, since the first
    // cheques may be skipped.
    bool algum = false;
    for (const ChequeLote& c : cheques) {
        titulos.Close();
        titulos.ParamByName(QStringLiteral("MOVIMENTO")).SetAsInteger(c.movimento);
        titulos.Open();
        std::vector<TituloVerso> pagos;
        for (; !titulos.Eof(); titulos.Next())
            pagos.push_back({titulos.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(),
                             titulos.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                             titulos.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString()});
        // A cheque that pays no title has no text for its back and takes no place on the sheet, so
        // i counts printed backs rather than cheques.
        if (pagos.empty())
            continue;
        const QString texto = TextoVerso(pagos);
        if (algum && i == 0)
            RDprint.Novapagina();
        // Each back starts 5 columns inside its cheque: with a largura of 80 the first is at
        // column 5 and the second at 85.
        const int coluna = i * leiaute.largura + 5;
        const int linha = leiaute.linhaExtenso1;
        RDprint.Imp(linha, coluna, QStringLiteral("Este cheque destina-se ao pagamento de: "));
        // The heading is 40 characters long, so starting at 41 leaves one extra blank after it.
        // The remaining width of this line is given to the first 20 characters.
        RDprint.Imp(linha, coluna + 41, texto.left(20));
        // The rest goes below in pieces of 60, on at most five lines. A text of 150 characters
        // gives 20 beside the heading, then 60, 60 and 10; the loop stops when the next piece
        // would start at or beyond the end.
        for (int parte = 0; parte < 5 && texto.size() > 20 + parte * 60; ++parte)
            RDprint.Imp(linha + 1 + parte, coluna, texto.mid(20 + parte * 60, 60));
        algum = true;
        if (++i == leiaute.cheques)
            i = 0;
    }
    RDprint.Fechar();
}

void TF_Impressao_Cheque_Pevrona::B_CopiaClick() { ImprimeCopias(); }

// Asks for the number of the first copy, builds the text and sends it straight to the print queue,
// without RDprint. Cancelling the dialog prints nothing. A refusal by the queue is only reported,
// so B_ChequeClick goes on to its next question.
void TF_Impressao_Cheque_Pevrona::ImprimeCopias()
{
    int primeira = 0;
    {
        TF_Impressao_Cheque_Pevrona_Numero numero(this);
        if (ShowModal(numero) != mrOk)
            return;
        primeira = numero.Copia();
    }
    const QByteArray arquivo = ArquivoCopias(primeira);
    const QueueOutcome envio = SendTextToRawQueue(arquivo, kArquivoCopias);
    if (!envio.accepted)
        erro(QStringLiteral("As cópias dos cheques não foram impressas: a impressora não aceitou o arquivo ")
             + kArquivoCopias + QStringLiteral(" (") + envio.message + u')');
}

// Builds one sheet for each listed cheque that has lines to show and joins them into a single
// Windows-1252 text. With no sheet at all the result is an empty array.
QByteArray TF_Impressao_Cheque_Pevrona::ArquivoCopias(int primeiraCopia)
{
    const std::vector<ChequeLote> cheques = linhasPendentes();
    TQuery linhas;
    // The first half lists the titles a cheque pays. The second serves a cheque tied to an EMPENHO
    // and without title payments, giving one line with dashes in place of kind and number. Its ' -
    // ' is 10 characters, as wide as the padded title number. Both halves must keep the same
    // columns in the same order, and ORDER BY uses positions because it applies to the union.
    linhas.SQL.Add(QStringLiteral(
        "SELECT E.CODIGO_ESPECIE, RPAD(T.NUMERO_TITULO, 10) NUMERO_TITULO,\n"
        "       RPAD(ZELVA_FIN.DESCRICAO_TITULO(T.SEQUENCIAL_TITULO_PAGAR), 40) RAZAO_SOCIAL, P.VALOR_LIQUIDO,\n"
        "       M.DOCUMENTO, M.DATA, B.NOME NOME_BANCO\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN ZELVA_FIN.PAGAMENTO_TITULO P ON P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "  JOIN ZELVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = P.SEQUENCIAL_TITULO_PAGAR\n"
        "  JOIN ZELVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
        "  JOIN ZELVA_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
        "  JOIN ZELVA_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO\n"
        "UNION\n"
        "SELECT '-', ' -        ', RPAD(G.DESCRICAO, 38), M.VALOR, M.DOCUMENTO, M.DATA,\n"
        "       (SELECT B.NOME FROM ZELVA_FIN.BANCO B WHERE B.CODIGO_BANCO = :CODIGO_BANCO)\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        "  JOIN ZELVA_GER.EMPENHO G ON G.CODIGO_EMPENHO = M.CODIGO_EMPENHO\n"
        " WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.PAGAMENTO_TITULO P\n"
        "                    WHERE P.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
        "                      AND P.SEQUENCIAL_TITULO_PAGAR > 0)\n"
        " ORDER BY 2, 1"));
    QStringList folhas;
    // Starts one below, because the number is raised just before use: a first copy of 10 numbers
    // the sheets 10, 11 and so on. A cheque skipped for lack of lines uses up no number.
    int copia = primeiraCopia - 1;
    for (const ChequeLote& c : cheques) {
        linhas.Close();
        linhas.ParamByName(QStringLiteral("MOVIMENTO")).SetAsInteger(c.movimento);
        linhas.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(E_Banco->text().trimmed().toInt());
        linhas.Open();
        if (linhas.IsEmpty())
            continue;
        CopiaCheque folha;
        // The heading is read from the first row before the loop moves on; bank, date and document
        // are the same on each row of one movement. Payee and amount come from the work list
        // instead.
        folha.nomeBanco = linhas.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
        folha.agencia = E_Agencia->text();
        folha.data = dataTexto(linhas.FieldByName(QStringLiteral("DATA")).AsDateTime());
        folha.documento = linhas.FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        folha.nominal = c.nominal;
        folha.valor = c.valor;
        for (; !linhas.Eof(); linhas.Next())
            folha.linhas.push_back({linhas.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(),
                                    linhas.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(),
                                    linhas.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                                    linhas.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsCurrency()});
        folhas << FolhaCopiaCheque(folha, ++copia, Extenso);
    }
    if (folhas.isEmpty())
        return {};
    // Sheets are separated by a line break and the last one is closed with another, so the text
    // ends on a complete line.
    return toWindows1252(folhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

// Reports on the batch the typed range would take now, without printing or numbering it.
void TF_Impressao_Cheque_Pevrona::B_RelacaoClick()
{
    std::vector<int> movimentos;
    for (const ChequeLote& c : LoteCheques())
        movimentos.push_back(c.movimento);
    MostraRelacao(movimentos);
}

void TF_Impressao_Cheque_Pevrona::MostraRelacao(const std::vector<int>& movimentos)
{
    QStringList chaves;
    for (int m : movimentos)
        chaves << QString::number(m);
    // Set before the empty check, so an empty batch also clears the keys left by an earlier one.
    clausula_in_movimento = chaves.join(u',');
    if (movimentos.empty()) {
        MessageDlg(QStringLiteral("Não há cheques no lote para a relação de cheques emitidos."), mtInformation, {mbOK});
        return;
    }
    TF_Rel_Cheque_Emitido relacao(this);
    relacao.AbreLote(movimentos, E_NomeBanco->text());
    relacao.Preview();
}

// Receipts follow the rows selected in the grid, unlike printing and the report, which go by the
// number range.
void TF_Impressao_Cheque_Pevrona::B_ReciboClick()
{
    const std::vector<int> movimentos = MovimentosSelecionados();
    if (movimentos.empty()) {
        MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar os cheques pra emitir o recibo !"), mtInformation,
                   {mbOK});
        return;
    }
    TF_Relatorio_Recibo recibos(movimentos, seq_conta, this);
    (void)ShowModal(recibos);
}

void MostraImpressaoChequePevrona(bool modal) { MostraFormulario(new TF_Impressao_Cheque_Pevrona(), modal); }

}  // namespace zelva

ZELVA_FORM_EXPORT(ex_impressao_cheque_pevrona, "Financeiro/Contas a Pagar", "&Impressão de cheques...",
                  zelva::MostraImpressaoChequePevrona)

// As the treasury opens it on the demo: Safra chosen, its account of
// cheques with the next number and the three cheques waiting for one.
ZELVA_SCREEN(TF_Impressao_Cheque_Pevrona, {.caption = "Impressão dos Cheques", .openedBy = "ex_impressao_cheque_pevrona"},
             [] {
                 auto tela = std::make_unique<zelva::TF_Impressao_Cheque_Pevrona>();
                 // Setting the text from code causes no loss of focus, so BancoExit is called by
                 // hand. It must come before B_ExecutaClick, which needs the agency and account it
                 // fills in.
                 tela->E_Banco->setText(QStringLiteral("422"));
                 tela->BancoExit();
                 tela->B_ExecutaClick();
                 return tela;
             })
