/*
 * Builds the shared part of the cheque-item dialogs: two spin edits bound to the fields of the
 * bank row that the constructor is given. Closing through B_SairClick pushes what was typed into
 * that row first, then runs the base's own click.
 */
#include "banking/C_Detalhe_Banco_Cheque.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "platform/database/DataSource.h"
#include "platform/ui/DataControl.h"
#include "platform/ui/DataValueEdits.h"

namespace zelva {

namespace {

// The parent owns the edit and deletes it, so the caller keeps only a plain pointer.
TcxDBSpinEdit* posicao(QWidget* parent, const char* name, TDataSource& banco, const char* campo)
{
    auto* edit = new TcxDBSpinEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->SetDataSource(&banco);
    edit->SetDataField(QString::fromLatin1(campo));
    return edit;
}

}  // namespace

TF_Detalhe_Banco_Cheque::TF_Detalhe_Banco_Cheque(TDataSource& banco, const char* name, const QString& caption,
                                                 const char* campoLinha, const char* campoColuna, QWidget* parent)
    : TF_Single_Form(parent), AdrockDBSpinEdit1(posicao(this, "AdrockDBSpinEdit1", banco, campoLinha)),
      AdrockDBSpinEdit2(posicao(this, "AdrockDBSpinEdit2", banco, campoColuna)), m_campos(new QFormLayout)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    m_campos->setContentsMargins(12, 12, 12, 12);
    m_campos->addRow(QStringLiteral("Linha"), AdrockDBSpinEdit1);
    m_campos->addRow(QStringLiteral("Coluna"), AdrockDBSpinEdit2);
    // The cast is unchecked and relies on the base form having installed a QVBoxLayout. Rows a
    // dialog adds to m_campos later still land above the stretch.
    static_cast<QVBoxLayout*>(layout())->addLayout(m_campos);
    static_cast<QVBoxLayout*>(layout())->addStretch();
    setDesignSize(QSize(300, 170));
}

void TF_Detalhe_Banco_Cheque::FormShow()
{
    TF_Single_Form::FormShow();
    AdrockDBSpinEdit1->setFocus();
}

void TF_Detalhe_Banco_Cheque::B_SairClick()
{
    SetActiveControl(nullptr);
    // Where the window had no focus to lose, the value typed is written all
    // the same.
    for (TDataControl* control : dataControlsOf(this))
        control->UpdateRecord();
    // The base click comes last, once the edits have written their values.
    TF_Single_Form::B_SairClick();
}

}  // namespace zelva
