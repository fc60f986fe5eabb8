/*
 * Edits one dependent of a customer through controls bound to the customer form's DS_Dependentes,
 * so the row being changed belongs to that form's query. Leaving the CPF box may run a document
 * check that holds the user there. Leaving the form saves a changed row directly, while other
 * states go through the base close. Once the close is accepted, the dependents are read again for
 * the same customer.
 */
#include "entities/customer/U_Entidade2_Cliente_Dependente.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "entities/customer/DemonstracaoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/registry/ControlesEntidade.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataChoices.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "platform/validators/DocumentValidators.h"

namespace zelva {

namespace {

// Captions and stored values are paired by position, so both lists need the same length and order.
// For SEXO the second caption, "Feminino", stores the second value, "F".
TDBRadioGroup* grupo(QWidget* parent, const char* name, TDataSource* source, const char* field, const QString& titulo,
                     const QStringList& itens, const QStringList& valores)
{
    auto* g = criaCampo<TDBRadioGroup>(parent, name, source, field);
    g->setTitle(titulo);
    g->SetItems(itens);
    g->SetValues(valores);
    return g;
}

}  // namespace

TF_Entidade2_Cliente_Dependente::TF_Entidade2_Cliente_Dependente(TF_Entidade2_Cliente& cliente, QWidget* parent)
    : TF_DetailGrid2(parent), Cliente(cliente)
{
    setObjectName(QStringLiteral("F_Entidade2_Cliente_Dependente"));
    setWindowTitle(QStringLiteral("Detalhe Dependentes"));
    TDataSource* d = &cliente.DS_Dependentes;
    DBEdit1 = criaCampo<TDBEdit>(this, "DBEdit1", d, "NOME");
    DBEdit1->setMinimumWidth(320);
    DBDateEdit1 = criaCampo<DateEdit>(this, "DBDateEdit1", d, "DATA_NASCIMENTO");
    DBEdit3 = criaCampo<TDBEdit>(this, "DBEdit3", d, "RG");
    DBEdit4 = criaCampo<TDBEdit>(this, "DBEdit4", d, "CPF");
    // Fourteen characters hold a CPF with its punctuation: 11 digits, two dots and a hyphen.
    DBEdit4->setMaxLength(14);
    DBRadioGroup1 = grupo(this, "DBRadioGroup1", d, "SEXO", QStringLiteral("Sexo"),
                          {QStringLiteral("Masculino"), QStringLiteral("Feminino")}, {QStringLiteral("M"), QStringLiteral("F")});
    // The column keeps the number, not the caption: "Conjuge" is seventh and stores "7". Moving a
    // caption without its value would give saved rows another meaning.
    DBRadioGroup2 = grupo(this, "DBRadioGroup2", d, "GRAU_PARENTESCO", QStringLiteral("Grau Parentesco"),
                          {QStringLiteral("Filho(a)"), QStringLiteral("Pais"), QStringLiteral("Irmão(a)"), QStringLiteral("Avós"),
                           QStringLiteral("Neto(a)"), QStringLiteral("Sobrinho(a)"), QStringLiteral("Conjuge"),
                           QStringLiteral("Outros")},
                          {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    // The column records inactivity, so the caption "Ativo" stores "0" and "Inativo" stores "1".
    DBRadioGroup3 = grupo(this, "DBRadioGroup3", d, "INATIVO", QStringLiteral("Situação"),
                          {QStringLiteral("Ativo"), QStringLiteral("Inativo")}, {QStringLiteral("0"), QStringLiteral("1")});
    auto* campos = criaCampos();
    campos->addRow(QStringLiteral("Nome"), DBEdit1);
    campos->addRow(QStringLiteral("Data Nascimento"), DBDateEdit1);
    campos->addRow(QStringLiteral("RG"), DBEdit3);
    campos->addRow(QStringLiteral("CPF"), DBEdit4);
    auto* v = static_cast<QVBoxLayout*>(layout());
    v->addLayout(campos);
    v->addLayout(criaLinha({DBRadioGroup1, DBRadioGroup3}));
    v->addWidget(DBRadioGroup2);
    v->addStretch(1);
    setDesignSize(QSize(520, 420));
    DBEdit4->OnExit = [this](QObject*) { DBEdit4Exit(); };
    FirstTabField = DBEdit1;
}

void TF_Entidade2_Cliente_Dependente::FormShow()
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow();
}

void TF_Entidade2_Cliente_Dependente::DBEdit4Exit()
{
    // Only the value 1 turns the check on; a setting that is empty or not a number converts to 0
    // and lets any CPF through.
    if (PegaConfiguracao(QStringLiteral("VALIDAR_CNPJ_CPF")).toInt() != 1)
        return;
    TCheckCPF cpf;
    // The check takes the text in the box, as the user sees it, and not the field's value.
    cpf.CPF = DBEdit4->text();
    if (cpf.Valid())
        return;
    MessageDlg(QStringLiteral("CPF inválido !"), mtError, {mbOK});
    // The focus returns to the box before Abort, because nothing after Abort runs.
    DBEdit4->setFocus();
    Abort();
}

// A change is saved on the way out without a question; a new row still
// goes through the base close and its question.
void TF_Entidade2_Cliente_Dependente::B_SairClick()
{
    // Only dsEdit is saved here. With no MainTable, or with a row in any other state, the form
    // just closes.
    if (MainTable && MainTable->State() == dsEdit)
        B_GravaClick();
    else
        close();
}

void TF_Entidade2_Cliente_Dependente::FormClose(TCloseAction& Action)
{
    TF_DetailGrid2::FormClose(Action);
    // The base sets caNone when the form is to stay open; the list must then be left alone, since
    // reopening it would take away the row still on screen.
    if (Action == caNone)
        return;
    // The list is read again with the customer's own code, so it shows the dependents as the
    // database now holds them.
    ReabreQuery(Cliente.Q_Dependentes,
                {{QStringLiteral("CODIGO_CLIENTE"), Cliente.qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value()}});
}

}  // namespace zelva

namespace {

// Demo customer 1001's inactive dependent, as "Modifica" opens it.
class DetalheDependenteDemonstracao final : private zelva::ClienteDemonstracao, public zelva::TF_Entidade2_Cliente_Dependente {
public:
    // The customer base is built first, so its form exists when the detail binds to it. The row is
    // then found by INATIVO = 1 and put in edit before the form is shown.
    DetalheDependenteDemonstracao() : TF_Entidade2_Cliente_Dependente(*cliente)
    {
        MainTable = &cliente->Q_Dependentes;
        (void)MainTable->Locate(QStringLiteral("INATIVO"), {1});
        MainTable->Edit();
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Entidade2_Cliente_Dependente,
             {.caption = "Detalhe Dependentes", .openedBy = "os botões da lista de dependentes do cliente"},
             [] { return std::make_unique<DetalheDependenteDemonstracao>(); })
