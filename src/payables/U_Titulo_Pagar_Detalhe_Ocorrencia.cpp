/*
 * Edits one occurrence row of a payable title, held in the title editor's Q_HistoricoOcorrencia.
 * Date, type, description and remark are bound to that row, while the complement sits in an
 * unbound box. A type typed or looked up leads to DBEdit1Exit, which reads its row in
 * ocorrencia_pagar, checks the user's permission and sets the box's mask, text and lock. What the
 * user then types goes through AdrockMaskEdit1Change into COMPLEMENTO, with m_data telling it to
 * keep digits only. Both handlers return at once unless the row is in insert or edit.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "payables/CompanheirosApoio.h"
#include "payables/CompanheirosDemonstracao.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/Errors.h"
#include "platform/ui/Application.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

using namespace companheiros;

// The editor and the list are kept as references and the bound controls point into the editor's
// data source, so both must outlive this screen.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar& lista,
                                                                       QWidget* parent)
    : TF_DetailGrid2(parent), m_editor(editor), m_lista(lista)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"));
    setWindowTitle(QStringLiteral("Detalhes Ocorrências"));
    setDesignSize(QSize(560, 340));
    TDataSource* fonte = &editor.DS_HistoricoOcorrencia;
    AdrockDBDateTimeEdit1 = new DateEdit(this);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetDataSource(fonte);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    DBEdit1 = new TDBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->SetDataSource(fonte);
    DBEdit1->SetDataField(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    DBEdit1->setMaximumWidth(80);
    b_ocorrencia = botaoPesquisa(this, "b_ocorrencia");
    DBText3 = new TDBText(this);
    DBText3->setObjectName(QStringLiteral("DBText3"));
    DBText3->SetDataSource(fonte);
    DBText3->SetDataField(QStringLiteral("DESCRICAO_OCORRENCIA"));
    AdrockMaskEdit1 = new QLineEdit(this);
    AdrockMaskEdit1->setObjectName(QStringLiteral("AdrockMaskEdit1"));
    DBMemo1 = new TDBMemo(this);
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->SetDataSource(fonte);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // Caps the remark at 1024 characters. setPlainText fires textChanged again, but the nested
    // call finds exactly 1024 and stops: a paste of 1500 keeps the first 1024. The cursor is moved
    // to the end because setPlainText leaves it at the start, which would put the next typed
    // character there.
    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        const QString t = DBMemo1->toPlainText();
        if (t.size() > 1024) {
            DBMemo1->setPlainText(t.left(1024));
            DBMemo1->moveCursor(QTextCursor::End);
        }
    });

    auto* tipo = new QHBoxLayout;
    tipo->addWidget(DBEdit1);
    tipo->addWidget(b_ocorrencia);
    tipo->addWidget(DBText3, 1);
    auto* form = new QFormLayout;
    form->setContentsMargins(10, 10, 10, 10);
    form->addRow(QStringLiteral("Data"), AdrockDBDateTimeEdit1);
    form->addRow(QStringLiteral("Ocorrência"), tipo);
    form->addRow(QStringLiteral("Complemento"), AdrockMaskEdit1);
    form->addRow(QStringLiteral("Observação"), DBMemo1);
    static_cast<QVBoxLayout*>(layout())->addLayout(form, 1);

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    ConnectHandler(b_ocorrencia, &QToolButton::clicked, this, [this] {
        if (b_ocorrencia->isEnabled())
            b_ocorrenciaClick();
    });
    ConnectHandler(AdrockMaskEdit1, &QLineEdit::textChanged, this, [this] { AdrockMaskEdit1Change(); });
    AtalhoPesquisa(DBEdit1, b_ocorrencia);
    FormCreate();
}

TF_Titulo_Pagar_Detalhe_Ocorrencia::~TF_Titulo_Pagar_Detalhe_Ocorrencia() = default;

// Static, so a caller can build the refusal without an instance of the screen; only the
// description comes from the caller, the user name from PegaUsuario.
QString TF_Titulo_Pagar_Detalhe_Ocorrencia::MensagemSemPermissao(const QString& descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"") + PegaUsuario() +
           QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao +
           QStringLiteral("\".  Por favor, verifique!");
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow()
{
    FirstTabField = AdrockDBDateTimeEdit1;
    TF_DetailGrid2::FormShow();
    AdrockDBDateTimeEdit1->setEnabled(false);
    // An earlier showing may have left a date mask, a locked box or the digits-only flag, so all
    // three go back to free text. The blocker keeps the clearing from reaching
    // AdrockMaskEdit1Change, which would empty COMPLEMENTO in a row being edited.
    m_data = false;
    const QSignalBlocker quieto(AdrockMaskEdit1);
    AdrockMaskEdit1->setInputMask(QString());
    AdrockMaskEdit1->clear();
    AdrockMaskEdit1->setEnabled(true);
    setBackground(AdrockMaskEdit1, palette().color(QPalette::Base));
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick()
{
    TF_DetailGrid2::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick()
{
    DBEdit1->setFocus();
    // The list offers only types the user has permission for. DBEdit1Exit still checks again,
    // since a code can also be typed by hand.
    const QVariant escolhido = pesquisa(
        QStringLiteral("SELECT descricao \"Descrição\", id_ocorrencia_pagar \"Código\" FROM zelva_fin.ocorrencia_pagar \n"
                       " WHERE descricao like :WordSearch \n"
                       "   AND zelva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) = 1"),
        {}, 2);
    // No choice leaves the row and its state untouched.
    if (escolhido.isNull())
        return;
    TQuery& q = m_editor.Q_HistoricoOcorrencia;
    // The row must be in insert or edit before the code is set; DBEdit1Exit would otherwise return
    // without doing its work.
    if (q.State() != dsInsert && q.State() != dsEdit)
        q.Edit();
    q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetValue(escolhido);
    // Setting the field from code is not an exit of the box, so the handler is run here to bring
    // in the description and complement of the chosen type.
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    TQuery& q = m_editor.Q_HistoricoOcorrencia;
    if (q.State() != dsInsert && q.State() != dsEdit)
        return;
    TQuery tipo(QStringLiteral("Data_Base"));
    // A null code matches no row in the comparison with :id, so an emptied box takes the same path
    // as an unknown code.
    abre(tipo,
         QStringLiteral("SELECT tipo_complemento, descricao, campo_modificacao, complemento tem_complemento,\n"
                        "       zelva_fin.pkg_ocorrencia_pagar.permissao_usuario(id_ocorrencia_pagar) permissao\n"
                        "  FROM zelva_fin.ocorrencia_pagar WHERE id_ocorrencia_pagar = :id"),
         {{QStringLiteral("id"), q.FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).Value()}});
    TField& complemento = q.FieldByName(QStringLiteral("COMPLEMENTO"));
    if (!tipo.IsEmpty()) {
        // Holds until the end of this block. Mask and text changes below would otherwise run
        // AdrockMaskEdit1Change and write half-made values, so each branch sets COMPLEMENTO
        // itself.
        const QSignalBlocker quieto(AdrockMaskEdit1);
        // The old mask goes first: under a date mask a text such as "." or a title number would be
        // filtered instead of shown as given.
        AdrockMaskEdit1->setInputMask(QString());
        m_data = false;
        const QString descricao = tipo.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        // A refused type stops here with the focus back on the code. Abort leaves the handler, so
        // neither COMPLEMENTO nor the description is changed for it.
        if (tipo.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 0) {
            MessageDlg(MensagemSemPermissao(descricao), mtError, {mbOK});
            DBEdit1->setFocus();
            Abort();
        }
        // Locking also paints the box in the menu colour, and unlocking restores the palette's
        // base colour, so state and look change together.
        const auto trava = [this](bool travado) {
            AdrockMaskEdit1->setEnabled(!travado);
            setBackground(AdrockMaskEdit1, travado ? menuColour() : palette().color(QPalette::Base));
        };
        if (tipo.FieldByName(QStringLiteral("TEM_COMPLEMENTO")).AsInteger() == 1) {
            trava(false);
            const QString tipoComplemento = tipo.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
            const QString campoModificado = tipo.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
            TQuery& t = m_lista.Q_TituloPagar;
            if (tipoComplemento == QLatin1String("D")) {
                // Day, month and year typed; the complement keeps the digits.
                m_data = true;
                // The mask shows the slashes, but they are not stored: 05/03/2024 reaches
                // COMPLEMENTO as 05032024 through AdrockMaskEdit1Change. Until something is typed
                // the field is null.
                AdrockMaskEdit1->setInputMask(QStringLiteral("99/99/9999;_"));
                AdrockMaskEdit1->clear();
                complemento.Clear();
            } else if (tipoComplemento == QLatin1String("C")) {
                // Text complements may start from the title's present value: U brings its number
                // and R its number at the bank, both still editable. G takes a locked ".", and
                // other codes start empty.
                if (campoModificado == QLatin1String("U")) {
                    AdrockMaskEdit1->setText(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
                } else if (campoModificado == QLatin1String("R")) {
                    AdrockMaskEdit1->setText(t.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
                } else if (campoModificado == QLatin1String("G")) {
                    AdrockMaskEdit1->setText(QStringLiteral("."));
                    trava(true);
                } else {
                    AdrockMaskEdit1->clear();
                }
                // Copied by hand because the box's signals are blocked; without this a proposed
                // value the user leaves alone would be shown but not stored.
                complemento.SetAsString(AdrockMaskEdit1->text());
            } else if (tipoComplemento == QLatin1String("V")) {
                // Type V takes nothing from the user here: field and box both get "." and the box
                // is locked.
                complemento.SetAsString(QStringLiteral("."));
                AdrockMaskEdit1->setText(QStringLiteral("."));
                trava(true);
            }
        } else {
            // A type without complement still gets "." in COMPLEMENTO, so the field does not keep
            // the value of a type chosen before.
            complemento.SetAsString(QStringLiteral("."));
            AdrockMaskEdit1->setText(QStringLiteral("."));
            trava(true);
        }
    }
    // Runs for unknown codes too: the description becomes null, while the complement and its box
    // stay as they were.
    q.FieldByName(QStringLiteral("DESCRICAO_OCORRENCIA"))
        .SetValue(tipo.IsEmpty() ? QVariant() : tipo.FieldByName(QStringLiteral("DESCRICAO")).Value());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change()
{
    TQuery& q = m_editor.Q_HistoricoOcorrencia;
    if (q.State() != dsInsert && q.State() != dsEdit)
        return;
    QString texto = AdrockMaskEdit1->text();
    // The mask's slashes are part of the text, so an untouched date box reads "//" and comes out
    // empty here. Free text is stored exactly as typed.
    if (m_data) {
        texto.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    }
    q.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(texto);
}

}  // namespace zelva

// The constructor needs a live editor and list, so the factory goes through
// NoTituloDosCompanheiros instead of making the form alone.
ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe_Ocorrencia,
             {.caption = "Detalhes Ocorrências", .openedBy = "Adiciona da aba Ocorrências do título a pagar (TF_Titulo_Pagar_Detalhe)"},
             [] { return zelva::NoTituloDosCompanheiros<zelva::TF_Titulo_Pagar_Detalhe_Ocorrencia>(); })
