/*
 * Runs the dialog that completes one instruction list row; its controls are bound to the caller's
 * data source, so what is typed belongs to the row that source holds. On showing, the row gets the
 * server's date. On OK, the complement is checked against the kind read from the instruction
 * table, and a refusal keeps the dialog open. The source, the instruction edit and the title grid
 * are held by reference and must outlive the dialog. The helper types at the end supply those
 * three so that the dialog can also be built on its own.
 */
#include "receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

#include <cmath>
#include <optional>

#include <QFormLayout>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/FormRules.h"
#include "platform/database/DataSource.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScreenRegistry.h"
#include "receivables/instrucoes/InstrucaoTelaRegras.h"
#include "receivables/instrucoes/ListaInstrucao.h"

namespace zelva {

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(TDataSource& instrucao, const QLineEdit& instrucaoTela,
                                                         const TDBGrid& titulos, QWidget* parent)
    : TFilter(parent),
      DS_Instrucao(instrucao),
      DBEdit1(new TDBMaskEdit(this)),
      AdrockDBDateTimeEdit1(new DateEdit(this)),
      DBMemo1(new TDBMemo(this)),
      Q_Verifica_Tipo_Complemento(QStringLiteral("Data_Base")),
      m_instrucao(instrucaoTela),
      m_titulos(titulos)
{
    setObjectName(QStringLiteral("F_Instrucao_Titulo_Detalhe"));
    setWindowTitle(QStringLiteral("Detalhes Instrução"));
    setDesignSize(QSize(460, 260));

    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(&instrucao);
    DBEdit1->SetDataField(QStringLiteral("COMPLEMENTO"));
    DBEdit1->setMaxLength(30);
    DBEdit1->setMaximumWidth(220);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetDataSource(&instrucao);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    AdrockDBDateTimeEdit1->SetReadOnly(true);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(&instrucao);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->MaxLength = 1024;

    auto* campos = new QFormLayout;
    campos->setContentsMargins(10, 8, 10, 8);
    campos->addRow(QStringLiteral("Complemento"), DBEdit1);
    campos->addRow(QStringLiteral("Data"), AdrockDBDateTimeEdit1);
    campos->addRow(QStringLiteral("Observação"), DBMemo1);
    // The unchecked cast relies on the base class having installed a QVBoxLayout before this body
    // runs; any other layout there would be undefined behaviour.
    static_cast<QVBoxLayout*>(layout())->addLayout(campos, 1);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu1"));
    Ok1 = criaItemMenu(menu, this, "Ok1", QStringLiteral("&OK"), QKeySequence(Qt::Key_Insert));
    Cancela1 = criaItemMenu(menu, this, "Cancela1", QStringLiteral("&Cancela"), QKeySequence(Qt::Key_Escape));
    definePopupMenu(this, menu);
    connect(Ok1, &QAction::triggered, this, [this] { Ok1Click(); });
    connect(Cancela1, &QAction::triggered, this, [this] { Cancela1Click(); });

    Q_Verifica_Tipo_Complemento.Owner = this;
    // The text is set once here; tipoComplemento only binds the code and reopens the query.
    Q_Verifica_Tipo_Complemento.SQL.Add(QStringLiteral("SELECT CODIGO_INSTRUCAO_COBRANCA, TIPO_COMPLEMENTO, COMPLEMENTO"));
    Q_Verifica_Tipo_Complemento.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.INSTRUCAO_COBRANCA"));
    Q_Verifica_Tipo_Complemento.SQL.Add(QStringLiteral(" WHERE CODIGO_INSTRUCAO_COBRANCA = :codigo_instrucao_cobranca"));
}

// Truncating the server's date drops the time of day, so 45000.75 becomes 45000.
void TF_Instrucao_Titulo_Detalhe::FormShow()
{
    TFilter::FormShow();
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus();
    // The row's day is the server's, whatever the workstation's clock says.
    const TDateTime hoje = std::trunc(PegaDataServidor());
    TQuery* linha = DS_Instrucao.DataSet();
    // The date goes into the row only when it is already being edited or inserted; showing the
    // dialog does not itself put a row into edit.
    if (linha && (linha->State() == dsEdit || linha->State() == dsInsert))
        linha->FieldByName(QStringLiteral("DATA")).SetAsDateTime(hoje);
    AdrockDBDateTimeEdit1->SetValue(hoje);
    AdrockDBDateTimeEdit1->setEnabled(false);
}

// Reads the instruction code from the screen's edit at each call, so the check follows what the
// edit holds at that moment. Text that is not a whole number binds as 0.
QString TF_Instrucao_Titulo_Detalhe::tipoComplemento()
{
    Q_Verifica_Tipo_Complemento.Close();
    Q_Verifica_Tipo_Complemento.ParamByName(QStringLiteral("codigo_instrucao_cobranca"))
        .SetAsInteger(m_instrucao.text().trimmed().toLongLong());
    Q_Verifica_Tipo_Complemento.Open();
    // An instruction that takes no complement has "." in it, whatever its kind.
    const bool temComplemento = Q_Verifica_Tipo_Complemento.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger() == 1;
    const QString tipo = temComplemento
                             ? Q_Verifica_Tipo_Complemento.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString()
                             : QString();
    // The kind has been copied into a local string by now, so closing the query does not affect
    // the result.
    Q_Verifica_Tipo_Complemento.Close();
    return tipo;
}

// The complement is checked before anything is written. On a refusal the modal result is left
// unset, so the user can correct the text and press OK again.
void TF_Instrucao_Titulo_Detalhe::B_OKClick()
{
    if (const std::optional<QString> recusa = RecusaComplemento(tipoComplemento(), DBEdit1->text())) {
        MessageDlg(*recusa, mtError, {mbOK});
        if (DBEdit1->isEnabled())
            DBEdit1->setFocus();
        return;
    }
    TQuery* linha = DS_Instrucao.DataSet();
    const QItemSelectionModel* selecao = m_titulos.selectionModel();
    // The complement is written explicitly only when two or more titles are selected; with one or
    // none, it is left to the bound edit.
    if (linha && selecao && selecao->selectedRows().size() > 1) {
        if (linha->State() != dsEdit && linha->State() != dsInsert)
            linha->Edit();
        linha->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(DBEdit1->text());
    }
    // Nothing is posted here: the caller learns of the acceptance through mrOk.
    SetModalResult(mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick() { SetModalResult(mrCancel); }

// Testing the button first means that disabling B_OK also disables the menu item and its Insert
// key; Cancela1Click does the same for B_Cancela and Escape.
void TF_Instrucao_Titulo_Detalhe::Ok1Click()
{
    if (B_OK->isEnabled())
        B_OKClick();
}

void TF_Instrucao_Titulo_Detalhe::Cancela1Click()
{
    if (B_Cancela->isEnabled())
        B_CancelaClick();
}

}  // namespace zelva

namespace {

// The parts of the instructions screen the dialog reads, on their own: a
// list row of the day-extension instruction 9701, its edit masked for a
// day, and a title grid with nothing selected.
struct TelaDemonstracao {
    // The list must be defined and opened before Append, which leaves a new row for the dialog's
    // bound controls and for the date FormShow writes.
    TelaDemonstracao()
    {
        zelva::DefineListaInstrucao(lista);
        zelva::AbreListaInstrucaoVazia(lista);
        lista.Append();
        fonte.SetDataSet(&lista);
        instrucao.setText(QStringLiteral("9701"));
    }
    // Declared before the data source that points to it, so it is destroyed after that source.
    zelva::TQuery lista{QStringLiteral("Data_Base")};
    zelva::TDataSource fonte;
    QLineEdit instrucao;
    zelva::TDBGrid titulos;
};

// TelaDemonstracao comes first among the bases so that its members exist before the dialog's
// constructor binds to them, and are still there while the dialog is destroyed.
class DetalheDemonstracao final : private TelaDemonstracao, public zelva::TF_Instrucao_Titulo_Detalhe {
public:
    DetalheDemonstracao() : TF_Instrucao_Titulo_Detalhe(fonte, instrucao, titulos)
    {
        DBEdit1->SetEditMask(QStringLiteral("00/00/9999"));
        DBMemo1->setPlainText(QStringLiteral("Prorrogação combinada com o cliente por telefone."));
        FormShow();
    }
};

}  // namespace

ZELVA_SCREEN(TF_Instrucao_Titulo_Detalhe,
             {.caption = "Detalhes Instrução", .openedBy = "o botão \"Adiciona\" das instruções de cobrança"},
             [] { return std::make_unique<DetalheDemonstracao>(); })
