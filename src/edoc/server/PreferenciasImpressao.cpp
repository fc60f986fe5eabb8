/*
 * Finds the session user's entity and turns the company's printer list into combo items with one
 * selected.
 */
#include "edoc/server/PreferenciasImpressao.h"

#include <algorithm>

#include "frame/DatabaseRoutines.h"

namespace zelva::edoc {

double entidadeUsuarioPreferencias()
{
    // MAX without grouping always yields one row, and NVL makes it 0 when no employee matches.
    return PegaValorConsulta(QStringLiteral("SELECT NVL(MAX(F.ID_ENTIDADE), 0) FROM ZELVA_RH.FUNCIONARIO F"
                                            " WHERE UPPER(F.USERNAME) = TRIM(USER)"))
        .toDouble();
}

ImpressorasEdoc listaImpressorasEdoc(const QString& lista, const QString& impressora)
{
    ImpressorasEdoc impressoras;
    for (const QString& nome : lista.split(u';')) {
        const QString aparado = nome.trimmed();
        if (!aparado.isEmpty())
            impressoras.nomes << aparado;
    }
    // A saved printer no longer listed gives -1 from indexOf, raised to 0, the first printer.
    if (!impressoras.nomes.isEmpty())
        impressoras.selecionada = std::max<int>(0, impressoras.nomes.indexOf(impressora));
    return impressoras;
}

}  // namespace zelva::edoc
