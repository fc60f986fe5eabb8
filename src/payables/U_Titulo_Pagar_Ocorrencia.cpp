/*
 * Shows one occurrence's remark in a single read-only text box, which the code that opens the form
 * fills through the public mObservacao.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include <QLayout>
#include <QPlainTextEdit>

#include "platform/ui/ScreenRegistry.h"

namespace zelva {

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* parent)
    : TF_Single_Form(parent), mObservacao(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Ocorrencia"));
    setWindowTitle(QStringLiteral("Observação"));
    setDesignSize(QSize(480, 260));
    mObservacao->setObjectName(QStringLiteral("mObservacao"));
    // Read-only stops the user's typing but not setPlainText, so the opener can still fill the box
    // after construction.
    mObservacao->setReadOnly(true);
    layout()->addWidget(mObservacao);
}

}  // namespace zelva

ZELVA_SCREEN(TF_Titulo_Pagar_Ocorrencia,
             {.caption = "Observação", .openedBy = "a coluna Descrição das ocorrências do editor de títulos a pagar"}, [] {
                 auto visualizador = std::make_unique<zelva::TF_Titulo_Pagar_Ocorrencia>();
                 // The form loads nothing itself, so the factory supplies a sample remark to show.
                 visualizador->mObservacao->setPlainText(QStringLiteral(
                     "Abatimento combinado com o fornecedor pela diferença de preço da nota 502."));
                 return visualizador;
             })
