/*
 * Creates the browser form and prepares it in order: configuration and company queries, company
 * choice, one month's date range, and only then the note query.
 */
#include "purchasing/NotasEntradaDemonstracao.h"

#include "platform/ui/DateEdit.h"

namespace zelva {

NotasEntradaDemonstracao::NotasEntradaDemonstracao() : m_notas(std::make_unique<TF_NotasEntrada>())
{
    m_notas->Q_ConfigZelva.Open();
    m_notas->Q_Empresa.Open();
    m_notas->EscolheEmpresa(0);
    m_notas->edtDataInicial->SetValue(EncodeDate(2026, 12, 1));
    m_notas->edtDataFinal->SetValue(EncodeDate(2026, 12, 31));
    m_notas->Q_Nota_Entrada.Open();
}

}  // namespace zelva
