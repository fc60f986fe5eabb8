/*
 * Edits one instruction row of a title through data-aware controls bound to a data source handed
 * in by reference, so what the user types lands in that query's current row. When the form is
 * shown, the states of the instruction query and of the title query decide which controls are
 * enabled. A code is typed or picked in the search dialog; the exit check then looks it up, sets
 * up the complement edit and writes the description into the row. A demonstration screen builds a
 * list with its editor and opens the form on an existing row.
 */
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include <cmath>

#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "frame/search/C_PesquisaGlobal.h"
#include "platform/core/Errors.h"
#include "platform/database/DataSource.h"
#include "platform/database/Query.h"
#include "platform/forms/LookupButton.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/InstrucaoTituloRegras.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

namespace zelva {

// Keeps references to the data source and the title query, so both must outlive the form. The
// controls are children of the form and go with it.
TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(TDataSource& instrucoes,
                                                                                   TQuery& titulo, QWidget* parent)
    : TF_DetailGrid2(parent),
      DSQ_Instrucao_Titulo(instrucoes),
      Titulo(titulo),
      AdrockDBDateTimeEdit1(new DateEdit(this)),
      DBEdit1(new TDBEdit(this)),
      b_instrucao(new LookupButton(this, "b_instrucao")),
      DBText3(new TDBText(this)),
      DBEdit2(new TDBMaskEdit(this)),
      DBMemo1(new TDBMemo(this))
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    setDesignSize(QSize(560, 330));
    const std::pair<TDataControl*, const char*> campos[] = {
        {AdrockDBDateTimeEdit1, "DATA"}, {DBEdit1, "CODIGO_INSTRUCAO_COBRANCA"}, {DBText3, "DESCRICAO"},
        {DBEdit2, "COMPLEMENTO"},        {DBMemo1, "OBSERVACAO"},
    };
    // The pairs are held as TDataControl, the common base of the five controls, so a single loop
    // binds each of them to its field of the instruction row.
    for (const auto& [controle, campo] : campos) {
        controle->SetDataSource(&instrucoes);
        controle->SetDataField(QString::fromLatin1(campo));
    }
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBText3->setObjectName(QStringLiteral("DBText3"));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBEdit2->setMaxLength(100);
    auto* instrucao = new QHBoxLayout;
    instrucao->addWidget(DBEdit1);
    instrucao->addWidget(b_instrucao);
    instrucao->addWidget(DBText3, 1);
    auto* form = new QFormLayout;
    form->setContentsMargins(8, 8, 8, 8);
    form->addRow(QStringLiteral("Data"), AdrockDBDateTimeEdit1);
    form->addRow(QStringLiteral("Instrução"), instrucao);
    form->addRow(QStringLiteral("Complemento"), DBEdit2);
    form->addRow(QStringLiteral("Observação"), DBMemo1);
    // The cast is not checked at run time: the layout made by the base class has to be a
    // QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(form, 1);
    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    AtalhoPesquisa(DBEdit1, b_instrucao);
    ConnectHandler(b_instrucao, &QToolButton::clicked, this, [this] { b_instrucaoClick(); });
    FormCreate();
    FirstTabField = AdrockDBDateTimeEdit1;
}

// Asks the data source for its query on each call instead of keeping a pointer. Callers get a
// reference and need no null test, since a data source without a query ends in the exception.
TQuery& TF_Titulo_Receber_Novo_Detalhe_Instrucao::instrucoes() const
{
    TQuery* q = DSQ_Instrucao_Titulo.DataSet();
    if (!q)
        throw Exception(QStringLiteral("As instruções do título não estão disponíveis."));
    return *q;
}

// isVisibleTo(this) asks whether the control would show once the form does, so the test also works
// while the form itself is still hidden.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::focaSePuder(QWidget* w)
{
    if (w->isEnabled() && w->isVisibleTo(this))
        w->setFocus();
}

// On an existing row the date, code, complement, description and search button are disabled;
// DBMemo1 is not in that list, so the note is not locked here. The base class runs first, and the
// states set afterwards have the last word.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow()
{
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow();
    const bool inserindo = instrucoes().State() == dsInsert;
    for (QWidget* w : std::initializer_list<QWidget*>{AdrockDBDateTimeEdit1, DBEdit1, DBEdit2, DBText3, b_instrucao})
        w->setEnabled(inserindo);
    // A title still being inserted gives the instruction today's date by the server. The floor
    // drops the time: 45000.75, which is 18:00 of a day, becomes 45000. It replaces the date and
    // time that the query's AfterInsert wrote. The date edit is locked here as it is for a title
    // being edited.
    if (Titulo.State() == dsInsert) {
        instrucoes().FieldByName(QStringLiteral("DATA")).SetAsDateTime(std::floor(PegaDataServidor()));
        AdrockDBDateTimeEdit1->setEnabled(false);
    } else if (Titulo.State() == dsEdit) {
        AdrockDBDateTimeEdit1->setEnabled(false);
    }
    focaSePuder(DBEdit1);
}

// Looks up the typed code and fits the complement edit to its type. An emptied code only clears
// the complement and leaves without a message, so the field can be left blank;
// Q_InstrucaoBeforePost is what demands a code.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit()
{
    TQuery& linha = instrucoes();
    TField& codigo = linha.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    TField& complemento = linha.FieldByName(QStringLiteral("COMPLEMENTO"));
    if (codigo.IsNull()) {
        complemento.Clear();
        return;
    }
    TQuery tipo(QStringLiteral("Data_Base"));
    // A type with VISIVEL_TITULO_RECEBER other than 1 gives no row, so it gets the same answer as
    // a code that does not exist.
    tipo.SQL.SetText(QStringLiteral(
        "/*PRG #4050*/ SELECT IC.DESCRICAO, IC.COMPLEMENTO, IC.TIPO_COMPLEMENTO,\n"
        "       ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) PERMISSAO\n"
        "  FROM ZELVA_FIN.INSTRUCAO_COBRANCA IC\n"
        " WHERE IC.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND IC.VISIVEL_TITULO_RECEBER = 1"));
    tipo.ParamByName(QStringLiteral("CODIGO")).SetValue(codigo.Value());
    tipo.Open();
    if (tipo.IsEmpty()) {
        MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), mtError, {mbOK});
        // The focus must go back before Abort, which leaves the method by a silent exception.
        DBEdit1->setFocus();
        Abort();
    }
    const QString descricao = tipo.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    if (tipo.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0) {
        MessageDlg(TextoSemPermissaoInstrucao(PegaUsuario(), descricao), mtInformation, {mbOK});
        Abort();
    }
    const ComplementoInstrucao regra = ComplementoPorTipo(tipo.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger(),
                                                          tipo.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString());
    // The old mask goes first, so a type without an editable complement does not inherit the mask
    // of the type chosen before it.
    DBEdit2->SetEditMask(QString());
    if (regra.editavel) {
        DBEdit2->setEnabled(true);
        setBackground(DBEdit2, QColor(Qt::white));
        DBEdit2->SetReadOnly(regra.somenteLeitura);
        DBEdit2->SetEditMask(regra.mascara);
    } else {
        DBEdit2->setEnabled(false);
        setBackground(DBEdit2, menuColour());
    }
    // The dot makes the complement non-blank, so it passes the test for a missing complement when
    // the row is posted.
    if (regra.ponto)
        complemento.SetAsString(QStringLiteral("."));
    // DBText3 is bound to this field of the row, so writing it is what shows the description
    // beside the code.
    linha.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(descricao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick()
{
    DBEdit1->setFocus();
    TF_PesquisaGlobal pesquisa;
    pesquisa.Query.SQL.SetText(QStringLiteral(
        "SELECT /*PRG #4050*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\"\n"
        "  FROM ZELVA_FIN.INSTRUCAO_COBRANCA\n"
        " WHERE VISIVEL_TITULO_RECEBER = 1\n"
        "   AND ZELVA_FIN.PKG_INSTRUCAO_COBRANCA.PERMISSAO_USUARIO(CODIGO_INSTRUCAO_COBRANCA) = 1\n"
        "   AND UPPER(DESCRICAO) LIKE :WordSearch\n"
        " ORDER BY DESCRICAO"));
    // Counts the columns of the SELECT from 1, so 2 returns the code and not the description.
    // Changing the column order means changing this number.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant escolhido = pesquisa.Open();
    // A null result means nothing was chosen, and the row keeps the code it had.
    if (escolhido.isNull())
        return;
    instrucoes().FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(escolhido);
    // The code was written to the field and not typed, so the exit check is asked for here; it
    // brings the description and the complement's rules.
    DBEdit1->CheckExit();
}

// The focus moves to the code edit before the base class starts the new record. If that edit is
// disabled, the focus stays where it is.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick()
{
    focaSePuder(DBEdit1);
    TF_DetailGrid2::B_NovoClick();
}

}  // namespace zelva

namespace {

// The demo's later due-date extension of title 7001, as "Modifica" opens it:
// the list and its editor live as long as the dialog.
struct ListaDemonstracao {
    std::unique_ptr<zelva::TF_Titulo_Receber_Novo> lista = std::make_unique<zelva::TF_Titulo_Receber_Novo>();
};

// Bases are constructed in the order written and destroyed in reverse. The list therefore exists
// before the dialog takes references into it and is still there when the dialog goes; swapping the
// two bases would break both.
class InstrucaoDemonstracao final : private ListaDemonstracao, public zelva::TF_Titulo_Receber_Novo_Detalhe_Instrucao {
public:
    InstrucaoDemonstracao()
        : TF_Titulo_Receber_Novo_Detalhe_Instrucao(lista->F_Titulo_Receber_Novo_Detalhe->DSQ_Instrucao_Titulo,
                                                   lista->Q_Titulo_Receber)
    {
        zelva::TF_Titulo_Receber_Novo_Detalhe& editor = *lista->F_Titulo_Receber_Novo_Detalhe;
        // The steps build on each other: the rows are loaded, the wanted one is located and put in
        // edit, and only then FormShow reads the state. As the row is not being inserted, the code
        // and complement stay disabled.
        editor.ReabreInstrucoes(7001);
        editor.Q_Instrucao.Locate(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER"), {9605});
        editor.Q_Instrucao.Edit();
        FormShow();
    }
};

}  // namespace

// The factory makes a new dialog with its own list each time the screen is opened.
ZELVA_SCREEN(TF_Titulo_Receber_Novo_Detalhe_Instrucao,
             {.caption = "Detalhes Instrução",
              .openedBy = "os botões \"Adiciona\" e \"Modifica\" da aba \"Instruções\" do título a receber"},
             [] { return std::make_unique<InstrucaoDemonstracao>(); })
