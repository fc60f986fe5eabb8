#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "boletos/generation/ObservacaoTitulo.h"
#include "boletos/registration/mapping/DeDadosParaJSON.h"
#include "platform/database/Query.h"

namespace zelva::boletos {

// Reads a dataset's rows as a mapping list's values: the fields of the
// list's columns are found once, then each row gives their values.
class TLeituraLinha {
public:
    TLeituraLinha(TQuery& dados, const TListaDeDadosParaJSON& lista);
    [[nodiscard]] ValoresLinha Valores() const;

private:
    std::vector<TField*> m_campos;  // null: the dataset has no such column
};

// A field's value as the mapping reads it: its kind from the column (from
// the value itself when the column's kind is unknown), its text as the
// field shows it unformatted (a number with its decimal comma, 15,3).
[[nodiscard]] TValorColuna ValorDoCampo(TField& campo);

// A JSON array of one boleto per title row, from the first row to the
// last (the dataset is left after its last row): the list's members, then
// the messages of the row's observation. The observation dataset is opened
// again for each title (it follows the title) and gives its
// OBSERVACAO_BOLETO, whose placeholders take the title's note, order,
// codes, abatement, fine and protest days.
[[nodiscard]] QString montarJsonBoletoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao);
// The same boletos, each object's text apart.
[[nodiscard]] QStringList objetosBoletoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista, TQuery& observacao);

// The print request of the service's ids, from the dataset's current row.
[[nodiscard]] QString montarJsonImpressaoPlugBoleto(TQuery& titulos, const TListaDeDadosParaJSON& lista,
                                                    const QStringList& ids);

}  // namespace zelva::boletos
