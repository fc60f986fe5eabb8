#pragma once

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

// The homologation key of an account's boleto settings: the 58 values the
// bank approved the slips with, joined by "|", and what changed since.
// Pure: the caller gives the values by column.
namespace zelva::boletos {

// The text of a column of the title row ("TITULO"), of the company's
// financial ("FINANCEIRO") or sales ("VENDAS") parameters, as the dataset
// gives it; empty for null or a missing row.
using ValorChave = std::function<QString(const char* origem, const char* coluna)>;

// The key, layout version 1: positions 0 to 41 from the title row and the
// financial parameters, then the observation, the agency post, the
// correspondent account and bank, the six agency values (agencia, already
// joined by "|"), the sales parameters' abatement flag and the range.
[[nodiscard]] QString MontaChaveHomologacao(const ValorChave& valor, const QString& observacao,
                                            const QString& postoAgencia, const QString& dadosAgencia);

// The label of a key position (0 to 57).
[[nodiscard]] QString RotuloChaveHomologacao(int posicao);

struct DivergenciaChave {
    QString campo;
    QString valorAntigo;
    QString valorNovo;
};

// The positions (at most 58) whose values differ, exactly; when the keys
// have different numbers of values, one divergence that says so, with each
// key's count minus one.
[[nodiscard]] std::vector<DivergenciaChave> ComparaChavesHomologacao(const QStringList& homologada,
                                                                      const QStringList& atual);

inline const QString kRotuloQuantidadeChave = QStringLiteral("ALTERAÇÃO NA QUANTIDADE DE REGISTRO QUE COMPÕEM A CHAVE");

}  // namespace zelva::boletos
