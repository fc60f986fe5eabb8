/*
 * Lists cheque movements of one account through a filter and puts the chosen one on the work list
 * of the form that opened the dialog. B_ExecutaClick checks the filter and opens Q_Movimento;
 * B_SairClick passes the current row to AdicionaMovimento, which writes WORK_CHEQUE, has the form
 * reload its list and runs the query again. The form is held by reference and read on each run for
 * its account and IdFormulario, so it has to outlive the dialog.
 */
#include "boletos/cheques/U_Impressao_Cheque_Adiciona_Pevrona.h"

#include <memory>

#include <QGridLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "boletos/cheques/U_Impressao_Cheque_Pevrona.h"
#include "frame/forms/FormRules.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {
namespace {

DateEdit* campoData(const char* nome, QWidget* parent)
{
    auto* edit = new DateEdit(parent);
    edit->setObjectName(QString::fromLatin1(nome));
    return edit;
}

// An empty edit comes back as an invalid QDate, and mostra below turns an invalid one back into an
// empty edit, so the other methods can test isValid() alone.
QDate lida(const DateEdit* edit)
{
    const std::optional<TDateTime> dia = edit->Value();
    return dia ? toQDate(*dia) : QDate();
}

void mostra(DateEdit* edit, const QDate& dia)
{
    edit->SetValue(dia.isValid() ? std::optional(fromQDate(dia)) : std::nullopt);
}

}  // namespace

// The form needs its account set beforehand: the constructor ends by running the query with it, so
// the dialog opens with the unnumbered cheques listed.
TF_Impressao_Cheque_Adiciona_Pevrona::TF_Impressao_Cheque_Adiciona_Pevrona(TF_Impressao_Cheque_Pevrona& form,
                                                                           QWidget* parent)
    : TF_Single_Form(parent), rbNaoImpressos(new QRadioButton(QStringLiteral("Não Impressos"), this)),
      rbImpressos(new QRadioButton(QStringLiteral("Impressos"), this)), E_DataInicial(campoData("E_DataInicial", this)),
      E_DataFinal(campoData("E_DataFinal", this)), B_Executa(new QToolButton(this)), DBGrid1(new TDBGrid(this)), m_form(form)
{
    setObjectName(QStringLiteral("F_Impressao_Cheque_Adiciona_Pevrona"));
    setWindowTitle(QStringLiteral("Adicionar Cheques"));
    setDesignSize(QSize(560, 420));
    // The base form's exit button becomes the add button here; B_SairClick leaves the dialog open,
    // and Cancela or Sair1Click closes it.
    B_Sair->setText(QStringLiteral("&OK"));
    B_Cancela = criaBotao(ToolBar1, "B_Cancela", QStringLiteral("&Cancela"), QString(), QSize(70, 26));
    rbNaoImpressos->setObjectName(QStringLiteral("rbNaoImpressos"));
    rbImpressos->setObjectName(QStringLiteral("rbImpressos"));
    // Checked before toggled is connected, so TipoClick doesn't run until the explicit call at the
    // end.
    rbNaoImpressos->setChecked(true);
    B_Executa->setObjectName(QStringLiteral("B_Executa"));
    B_Executa->setText(QStringLiteral("Executa"));
    B_Executa->setToolTip(QStringLiteral("Executa a consulta"));

    auto* filtro = new QGridLayout;
    filtro->setContentsMargins(8, 4, 8, 4);
    filtro->addWidget(rbNaoImpressos, 0, 0);
    filtro->addWidget(rbImpressos, 1, 0);
    filtro->addWidget(E_DataInicial, 1, 1);
    filtro->addWidget(E_DataFinal, 1, 2);
    filtro->addWidget(B_Executa, 1, 3);
    filtro->setColumnStretch(4, 1);
    static_cast<QVBoxLayout*>(layout())->addLayout(filtro);

    Q_Movimento.Owner = this;
    // A document of "-" is a cheque still without a number. The NOT EXISTS hides what this form's
    // list already has with IMPRIME 1; a row there with 0 shows again and can be put back.
    // :IMPRESSOS turns on one of the two last branches, and BETWEEN takes in both end dates.
    Q_Movimento.SQL.Add(QStringLiteral(
        "SELECT M.DOCUMENTO, M.NOMINAL, M.VALOR, M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA,\n"
        "       M.IMPRIME_RECIBO\n"
        "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M\n"
        " WHERE M.SEQUENCIAL_CONTA_CORRENTE = :CONTA AND M.CODIGO_ESPECIE_MOVIMENTO = 'CHE'\n"
        "   AND NOT EXISTS (SELECT 1 FROM ZELVA_FIN.WORK_CHEQUE W\n"
        "                    WHERE W.ID_FORMULARIO = :ID_FORMULARIO AND W.IMPRIME = 1\n"
        "                      AND W.SEQUENCIAL_MOVIMENTO_BANCARIO = M.SEQUENCIAL_MOVIMENTO_BANCARIO)\n"
        "   AND ((:IMPRESSOS = 0 AND M.DOCUMENTO = '-')\n"
        "        OR (:IMPRESSOS = 1 AND M.DOCUMENTO <> '-' AND M.DATA BETWEEN :DATA_INICIAL AND :DATA_FINAL))\n"
        " ORDER BY M.DOCUMENTO, M.SEQUENCIAL_MOVIMENTO_BANCARIO"));
    Q_Movimento.SetDisplayFormat(QStringLiteral("VALOR"), QStringLiteral("###,###,##0.00"));
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSet(&Q_Movimento);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("DOCUMENTO"), QStringLiteral("Nº"), 70);
    DBGrid1->AddColumn(QStringLiteral("NOMINAL"), QStringLiteral("Nominal"), 300);
    DBGrid1->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    DBGrid1->OnDblClick = [this] { B_SairClick(); };
    layout()->addWidget(DBGrid1);

    // One connection is enough: the two buttons exclude each other under the same parent, so this
    // one toggles whenever the choice changes.
    ConnectHandler(rbNaoImpressos, &QRadioButton::toggled, this, &TF_Impressao_Cheque_Adiciona_Pevrona::TipoClick);
    ConnectHandler(B_Executa, &QToolButton::clicked, this, [this] { (void)B_ExecutaClick(); });
    ConnectHandler(B_Cancela, &QToolButton::clicked, this, [this] { close(); });
    TipoClick();
    B_ExecutaClick();
}

QDate TF_Impressao_Cheque_Adiciona_Pevrona::DataInicial() const { return lida(E_DataInicial); }
QDate TF_Impressao_Cheque_Adiciona_Pevrona::DataFinal() const { return lida(E_DataFinal); }

void TF_Impressao_Cheque_Adiciona_Pevrona::SetDatas(const QDate& inicial, const QDate& final)
{
    mostra(E_DataInicial, inicial);
    mostra(E_DataFinal, final);
}

void TF_Impressao_Cheque_Adiciona_Pevrona::TipoClick()
{
    const bool impressos = rbImpressos->isChecked();
    // The dates have no part in the unprinted list, so they are emptied and locked. The grid keeps
    // its rows until Executa.
    if (!impressos)
        SetDatas({}, {});
    E_DataInicial->setEnabled(impressos);
    E_DataFinal->setEnabled(impressos);
}

bool TF_Impressao_Cheque_Adiciona_Pevrona::B_ExecutaClick()
{
    const bool impressos = rbImpressos->isChecked();
    if (impressos) {
        // Both refusals return before Close, so the grid keeps its former rows. Equal dates pass
        // and give a single day.
        if (!DataInicial().isValid() || !DataFinal().isValid()) {
            MessageDlg(QStringLiteral("Período inicial e/ou final não pode ficar em branco !"), mtError, {mbOK});
            E_DataInicial->setFocus();
            return false;
        }
        if (DataInicial() > DataFinal()) {
            MessageDlg(QStringLiteral("Período inicial não pode ser maior que o final !"), mtError, {mbOK});
            E_DataInicial->setFocus();
            return false;
        }
    }
    Q_Movimento.Close();
    Q_Movimento.ParamByName(QStringLiteral("CONTA")).SetAsInteger(m_form.seq_conta);
    Q_Movimento.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(m_form.IdFormulario);
    Q_Movimento.ParamByName(QStringLiteral("IMPRESSOS")).SetAsInteger(impressos ? 1 : 0);
    // Both dates are bound in either mode. For unprinted cheques they are empty and go as null,
    // which replaces the values of an earlier run; that branch of the SQL doesn't read them.
    for (const auto& [nome, dia] : {std::pair("DATA_INICIAL", DataInicial()), std::pair("DATA_FINAL", DataFinal())}) {
        TParam& p = Q_Movimento.ParamByName(QString::fromLatin1(nome));
        if (dia.isValid())
            p.SetAsDateTime(fromQDate(dia));
        else
            p.SetNull();
    }
    Q_Movimento.Open();
    return true;
}

// Three cases for the movement in this form's list: absent, it is inserted; present with IMPRIME
// other than 1, it is switched back on; present with 1, it is refused. Updating the old row avoids
// a second one for a cheque taken off and added again.
bool TF_Impressao_Cheque_Adiciona_Pevrona::AdicionaMovimento(int movimento)
{
    TDatabase& database = Q_Movimento.Database();
    TQuery existe(database);
    existe.SQL.Add(QStringLiteral("SELECT IMPRIME FROM ZELVA_FIN.WORK_CHEQUE"));
    existe.SQL.Add(QStringLiteral(" WHERE ID_FORMULARIO = :ID_FORMULARIO AND SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"));
    existe.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(m_form.IdFormulario);
    existe.ParamByName(QStringLiteral("MOVIMENTO")).SetAsInteger(movimento);
    existe.Open();
    TQuery grava(database);
    if (!existe.IsEmpty()) {
        // The grid's query leaves such rows out, so this catches a direct call or a list changed
        // since the query ran.
        if (existe.FieldByName(QStringLiteral("IMPRIME")).AsInteger() == 1) {
            MessageDlg(QStringLiteral("Este registro já existe !"), mtError, {mbOK});
            return false;
        }
        grava.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.WORK_CHEQUE SET IMPRIME = 1"));
        grava.SQL.Add(QStringLiteral(" WHERE ID_FORMULARIO = :ID_FORMULARIO AND SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"));
    } else {
        grava.SQL.Add(QStringLiteral(
            "INSERT INTO ZELVA_FIN.WORK_CHEQUE (ID_FORMULARIO, DOCUMENTO, NOMINAL, VALOR, IMPRIME, RECIBO,\n"
            "       SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_CONTA_CORRENTE, DATA)\n"
            "SELECT :ID_FORMULARIO, M.DOCUMENTO, SUBSTR(M.NOMINAL, 1, 40), M.VALOR, 1, M.IMPRIME_RECIBO,\n"
            "       M.SEQUENCIAL_MOVIMENTO_BANCARIO, M.SEQUENCIAL_CONTA_CORRENTE, M.DATA\n"
            "  FROM ZELVA_FIN.MOVIMENTO_BANCARIO M WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO"));
    }
    grava.ParamByName(QStringLiteral("ID_FORMULARIO")).SetAsInteger(m_form.IdFormulario);
    grava.ParamByName(QStringLiteral("MOVIMENTO")).SetAsInteger(movimento);
    grava.ExecSQL();
    // These follow the write: the form reloads its list, and the query run again no longer returns
    // the added movement. The result of that run is ignored, as the row is already stored even if
    // the dates now refuse it.
    m_form.AtualizaLista();
    B_ExecutaClick();
    return true;
}

void TF_Impressao_Cheque_Adiciona_Pevrona::B_SairClick()
{
    if (!Q_Movimento.Active() || Q_Movimento.IsEmpty())
        return;
    (void)AdicionaMovimento(Q_Movimento.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).AsInteger());
}

void TF_Impressao_Cheque_Adiciona_Pevrona::Sair1Click() { close(); }

}  // namespace zelva

namespace {

// The demo's Safra account on the cheque form, as the form's registration opens it.
struct ChequesSafraDemonstracao {
    ChequesSafraDemonstracao()
    {
        cheques->E_Banco->setText(QStringLiteral("422"));
        // setText doesn't move the focus, so the exit handler is called by hand before the list is
        // run.
        cheques->BancoExit();
        cheques->B_ExecutaClick();
    }
    std::unique_ptr<zelva::TF_Impressao_Cheque_Pevrona> cheques = std::make_unique<zelva::TF_Impressao_Cheque_Pevrona>();
};

// Its cheques printed in December 2026 (those waiting for a number are on
// the form's list already), to print again.
class AdicionaDemonstracao final : private ChequesSafraDemonstracao, public zelva::TF_Impressao_Cheque_Adiciona_Pevrona {
public:
    // The private base comes first in the list, so the form is built and filled before the
    // dialog's constructor reads it, and is destroyed after the dialog.
    AdicionaDemonstracao() : TF_Impressao_Cheque_Adiciona_Pevrona(*cheques)
    {
        rbImpressos->setChecked(true);
        SetDatas(QDate(2026, 12, 1), QDate(2026, 12, 31));
        (void)B_ExecutaClick();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Impressao_Cheque_Adiciona_Pevrona,
             {.caption = "Adicionar Cheques", .openedBy = "TF_Impressao_Cheque_Pevrona, botão Adiciona"},
             [] { return std::make_unique<AdicionaDemonstracao>(); })
