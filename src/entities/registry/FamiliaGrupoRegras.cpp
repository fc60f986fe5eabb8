/*
 * Looks up family and group names, holds back a group search that has no family, and saves a
 * dialog's row while turning database refusals into messages. Blank codes are answered without a
 * query.
 */
#include "entities/registry/FamiliaGrupoRegras.h"

#include <QWidget>

#include "frame/DatabaseRoutines.h"
#include "frame/forms/GravacaoPropria.h"
#include "platform/core/Blank.h"
#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "platform/ui/Dialogs.h"

namespace zelva {

QVariant NomeFamilia(const QVariant& familia)
{
    if (EmBranco(familia))
        return {};
    return PegaValorCampo(QStringLiteral("ZELVA_MAT.FAMILIA"), QStringLiteral("NOME"), QStringLiteral("CODIGO_FAMILIA"),
                          QString(), familia);
}

QVariant NomeGrupo(const QVariant& grupo, const QVariant& familia)
{
    if (EmBranco(grupo))
        return {};
    return PegaValorConsulta(QStringLiteral("SELECT Nome FROM ZELVA_MAT.Grupo"
                                            " WHERE Codigo_Grupo = :GRUPO AND codigo_familia = :FAMILIA"),
                             {{QStringLiteral("GRUPO"), grupo}, {QStringLiteral("FAMILIA"), familia}});
}

bool FamiliaParaPesquisarGrupo(QWidget& edtFamilia, const QString& familia)
{
    // A code of blanks alone counts as no family.
    if (!familia.trimmed().isEmpty())
        return true;
    MessageBox(QStringLiteral("O código da família não é válido."), QStringLiteral("Mensagem"),
               MB_OK | MB_ICONINFORMATION);
    edtFamilia.setFocus();
    return false;
}

void GravaFamiliaGrupo(TQuery& linha, const QString& restricao, const QString& duplicado, const QString& outroErro)
{
    try {
        GravaCachePropria(linha);
    } catch (const EAbort&) {
        // A silent abort raised during the save goes on unchanged, with no message of its own.
        throw;
    } catch (const EDatabaseError& e) {
        // The constraint is recognised by its name inside the server's text, case-sensitively.
        // `restricao` must not be empty: an empty text is contained in any other, and every
        // refusal would then be told as a duplicate.
        MessageBox(e.ServerMessage().contains(restricao) ? duplicado
                   : outroErro.isEmpty()                 ? e.ServerMessage()
                                                         : outroErro,
                   QStringLiteral("Mensagem"), MB_OK | MB_ICONWARNING);
        Abort();
    }
}

}  // namespace zelva
