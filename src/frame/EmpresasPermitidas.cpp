/*
 * Supplies the company combo from statement to chosen code: the caller sets the SQL, opens the
 * query, fills the combo and later reads the code back from the current item's data.
 */
#include "frame/EmpresasPermitidas.h"

#include "platform/ui/Dialogs.h"

namespace zelva {

void DefineSqlEmpresasPermitidas(TQuery& query)
{
    query.SQL.Clear();
    query.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ("));
    // TO_CHAR leaves a blank for the sign, which TRIM removes: 1 becomes "(01) ".
    query.SQL.Add(QStringLiteral("SELECT CODIGO_EMPRESA, '(' || TRIM(TO_CHAR(CODIGO_EMPRESA, '09')) || ') ' || RAZAO_SOCIAL RAZAO_SOCIAL"));
    query.SQL.Add(QStringLiteral("  FROM ZELVA_FIS.EMPRESA WHERE ZELVA.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"));
    query.SQL.Add(QStringLiteral("UNION ALL SELECT 0, '<Todas>' FROM DUAL)"));
    query.SQL.Add(QStringLiteral(" ORDER BY RAZAO_SOCIAL"));
}

void PreencheComboEmpresas(QComboBox& combo, TQuery& empresas)
{
    combo.clear();
    for (empresas.First(); !empresas.Eof(); empresas.Next())
        combo.addItem(empresas.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(),
                      empresas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger());
    // findData gives -1 without a row 0; the first item is then chosen.
    combo.setCurrentIndex(std::max(0, combo.findData(0)));
}

int EmpresaEscolhida(const QComboBox& combo) { return combo.currentData().toInt(); }

}  // namespace zelva
