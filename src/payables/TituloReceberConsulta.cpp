/*
 * Opens a receivable title through the door registered for it, passing on company, key and owner,
 * or tells the user that none is there.
 */
#include "payables/TituloReceberConsulta.h"

#include <QString>

#include "frame/ScreenControls.h"

namespace zelva {

void MostraTituloReceberConsulta(int empresa, double chave, QWidget* dono)
{
    const PortaTituloReceberConsulta* porta = PortaTituloReceberConsulta::current();
    if (!porta) {
        AvisaTelaNaoDisponivel(QStringLiteral("A consulta do título a receber (TF_Titulo_Receber_Novo_Detalhe)"));
        return;
    }
    porta->Mostra(empresa, chave, dono);
}

}  // namespace zelva
