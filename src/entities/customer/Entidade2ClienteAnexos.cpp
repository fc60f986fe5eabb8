// The customer's files: its attachment list ("&Anexar Arquivo") and the
// file of an occurrence ("&Abrir Anexo").
#include <QPushButton>
#include <QToolButton>

#include "entities/customer/AnexoCliente.h"
#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_Anexo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

void TF_Entidade2_Cliente::ligaAnexos()
{
    ConnectHandler(SpeedButton20, &QPushButton::clicked, this, [this] { SpeedButton20Click(); });
    ConnectHandler(btnAbrirAnexo, &QToolButton::clicked, this, [this] { btnAbrirAnexoClick(); });
}

// A customer not saved yet has no code to keep files under: it is saved
// first.
void TF_Entidade2_Cliente::SpeedButton20Click()
{
    if (qryCliente.State() == dsInsert) {
        if (!GravaCliente())
            return;
        voltaEdicao();
    }
    TF_Entidade2_Cliente_Anexo anexos(qryCliente.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value(), this);
    (void)ShowModal(anexos);
}

void TF_Entidade2_Cliente::btnAbrirAnexoClick()
{
    if (!Q_Ocorrencia.Active() || Q_Ocorrencia.IsEmpty())
        return;
    AbreAnexoOcorrencia(Q_Ocorrencia.FieldByName(QStringLiteral("SEQUENCIAL_OCORRENCIA_CLIENTE")).Value());
}

}  // namespace zelva
