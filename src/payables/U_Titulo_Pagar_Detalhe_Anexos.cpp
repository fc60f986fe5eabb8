/*
 * Edits one attachment row of a payable title through the editor's DS_TituloPagarAnexos, so the
 * dialog holds no query of its own and the editor must outlive it. Choosing a file puts its bare
 * name into the row and keeps its full path in arquivoAnexado, which is cleared at each showing.
 * The row carries the name and the description, while the path stays in this object for whoever
 * stores the content.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/ScreenControls.h"
#include "payables/CompanheirosApoio.h"
#include "payables/CompanheirosDemonstracao.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Application.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva {

using namespace companheiros;

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe& editor, TF_Titulo_Pagar&,
                                                               QWidget* parent)
    : TF_DetailGrid5(parent), m_editor(editor)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe Anexos"));
    setDesignSize(QSize(560, 190));
    OpenDialogAnexo.Filter = QStringLiteral("Todos os arquivos (*.*)");
    OpenDialogAnexo.Title = QStringLiteral("Anexar arquivo");
    edtArquivo = new TDBEdit(this);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->SetDataSource(&editor.DS_TituloPagarAnexos);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    // Read-only because the name follows from the file chosen in B_AnexoClick; typing here could
    // make it disagree with arquivoAnexado.
    edtArquivo->SetReadOnly(true);
    setBackground(edtArquivo, menuColour());
    B_Anexo = botaoPesquisa(this, "B_Anexo");
    B_Anexo->setToolTip(QStringLiteral("Escolhe o arquivo a anexar (F3)"));
    edtDescricao = new TDBEdit(this);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->SetDataSource(&editor.DS_TituloPagarAnexos);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->setMaxLength(250);

    auto* arquivo = new QHBoxLayout;
    arquivo->addWidget(edtArquivo, 1);
    arquivo->addWidget(B_Anexo);
    auto* form = new QFormLayout;
    form->setContentsMargins(10, 10, 10, 10);
    form->addRow(QStringLiteral("Arquivo"), arquivo);
    form->addRow(QStringLiteral("Descrição"), edtDescricao);
    static_cast<QVBoxLayout*>(layout())->addLayout(form);
    static_cast<QVBoxLayout*>(layout())->addStretch();

    ConnectHandler(B_Anexo, &QToolButton::clicked, this, [this] { B_AnexoClick(); });
    AtalhoPesquisa(edtArquivo, B_Anexo);
    FormCreate();
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() = default;

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow()
{
    // Drops the path of an earlier showing, so that a row opened just to change its description
    // does not appear to have a newly chosen file.
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick()
{
    edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick();
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick()
{
    OpenDialogAnexo.FileName.clear();
    // Cancelling leaves the row and any path chosen before as they were.
    if (!OpenDialogAnexo.Execute())
        return;
    arquivoAnexado = OpenDialogAnexo.FileName;
    edtDescricao->setFocus();
    TQuery& q = m_editor.Q_TituloPagarAnexos;
    // A field takes a value while the row is in insert or edit state. A new row stays in insert; a
    // row being browsed is switched to edit.
    if (q.State() != dsInsert && q.State() != dsEdit)
        q.Edit();
    // The folders are dropped: "C:/docs/nota.pdf" is stored as "nota.pdf".
    q.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(arquivoAnexado).fileName());
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Pagar_Detalhe_Anexos,
             {.caption = "Título Pagar Detalhe Anexos",
              .openedBy = "Adiciona e Modifica da aba Anexos do título a pagar (TF_Titulo_Pagar_Detalhe)"},
             [] { return zelva::NoTituloDosCompanheiros<zelva::TF_Titulo_Pagar_Detalhe_Anexos>(); })
