#pragma once

#include <memory>

#include <QList>
#include <QString>

namespace zelva {
class TQuery;
class TQuickRep;
}  // namespace zelva

namespace zelva::edoc {

// The refuelling orders of the trips of the CT-e given, in the order of
// their codes, with the alternating row mark and the issuer's CNPJ and
// state registration line; the report's query.
[[nodiscard]] std::unique_ptr<TQuery> AbrirAbastecimentoViagem(const QList<double>& ctes);
// "CNPJ: 12.345.678/0001-90 Insc. Estadual: 123456", as the report prints it.
[[nodiscard]] QString CnpjInscricaoEmitente(const QString& cnpj, const QString& inscricao);
// The refuelling report over the query: a dividing line under every other
// order.
void MontarRelatorioAbastecimento(TQuickRep& ppRViagemAbastecimento, TQuery& Q_CTE_Viagem_Abastecimento);

}  // namespace zelva::edoc
