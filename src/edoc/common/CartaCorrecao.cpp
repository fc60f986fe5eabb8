/*
 * Opens the correction letter screen for an electronic invoice, once the database shows its status
 * as "A". The screen is found by name in the registry and driven through the
 * GerenciadorCartaCorrecao interface.
 */
#include "edoc/common/CartaCorrecao.h"

#include <memory>

#include <QDialog>

#include "frame/DatabaseRoutines.h"
#include "frame/ScreenControls.h"
#include "platform/core/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ScreenRegistry.h"

namespace zelva::edoc {

void GerenciarCartaCorrecao(bool componente, int idNotaFiscal, short& quantidade)
{
    const QString situacao =
        PegaValorConsulta(
            QStringLiteral("SELECT SITUACAO FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
            {{QStringLiteral("ID_NOTA_FISCAL"), idNotaFiscal}})
            .toString();
    if (situacao != u"A") {
        MessageBox(QStringLiteral("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"),
                   QStringLiteral("Atenção"), MB_ICONWARNING);
        // The code below relies on Abort not returning.
        Abort();
    }
    const QString tela = componente ? QStringLiteral("TF_CartaCorrecaoEletronicaComponente")
                                    : QStringLiteral("TF_CartaCorrecaoEletronica");
    std::unique_ptr<QDialog> form =
        ScreenRegistry::instance().contains(tela) ? ScreenRegistry::instance().build(tela) : nullptr;
    // A cast of null gives null, so this one check covers both an unregistered screen and one that
    // lacks the interface.
    auto* carta = dynamic_cast<GerenciadorCartaCorrecao*>(form.get());
    if (!carta) {
        AvisaTelaNaoDisponivel(QStringLiteral("A carta de correção eletrônica (") + tela + u')');
        Abort();
    }
    // carta points into the dialog that form owns, so it is valid only until this function
    // returns.
    carta->gerenciarCCE(idNotaFiscal, quantidade);
}

}  // namespace zelva::edoc
