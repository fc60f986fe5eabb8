#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "platform/core/Currency.h"

// The boleto observation of a bank or an account: a text whose
// placeholders take the title's values, cut into the sentences that go on
// the boleto's lines. Pure: the caller looks up the title's values.
namespace zelva::boletos {

// The title's values the placeholders take. What a look-up could not read,
// or a row did not hold, stays empty, and its placeholders stay in the text.
struct ValoresObservacao {
    // Of the title's note, its order and the title itself (groups 1 to 3).
    std::optional<QString> notaSaida;
    std::optional<QString> numeroPedido;
    std::optional<QString> codigoCliente;
    std::optional<QString> codigoAgente;
    // Of the title row: amounts, and days and percentages.
    std::optional<Currency> descontoAbatimento;
    std::optional<Currency> valorMulta;
    std::optional<double> diasProtesto;
    std::optional<double> multa;
    std::optional<Currency> moraDiaria;
    std::optional<double> percentualMoraDiaria;
    std::optional<Currency> valorDesconto;
    std::optional<double> desconto;
    // Date columns as the row holds them: a day number, or text.
    std::optional<QString> dataDesconto;
    std::optional<QString> dataProtesto;
};

struct ObservacaoSubstituida {
    QString texto;
    // The observation spoke of the abatement, or of the protest days: the
    // boleto then gives neither a second time.
    bool valorAbatimento = false;
    bool diasProtesto = false;
};

// Every occurrence of each placeholder (case-sensitive) replaced, group by
// group in this order, up to the group `ultimoGrupo`:
//  1 "<numero nota>"   2 "<numero pedido>"   3 "<codigo cliente>", "<codigo agente>"
//  4 "<valor abatimento>": with `gerarVariaveis` 1, " Conceder Abatimento de
//    R$" + the abatement (1.234,50) + " sobre o Valor do Título" when it is
//    above 0 and `opcaoValor` is 0, else nothing; otherwise the abatement
//  5 "<valor_multa>" (2,00)
//  6 "<dias protesto>": with `gerarVariaveis` 1, "Sujeito a Protesto após "
//    + the days + " dias do Vencimento" when above 0, else nothing;
//    otherwise the days
//  7 "<valor multa>", "<multa>", "<percentual multa>"
//  8 "<valor mora diaria>", "<percentual mora diaria>"
//  9 "<valor desconto>", "<percentual desconto>"
// 10 "<data desconto>"  11 "<data protesto>": dd/mm/yyyy, nothing when empty
// Amounts of groups 5 and 7 to 9 as "0,00"; days in their shortest form.
// A group whose value is missing (or whose date does not read) leaves the
// text as it was and the next group goes on.
[[nodiscard]] ObservacaoSubstituida SubstituiMarcadoresObservacao(const QString& texto, const ValoresObservacao& valores,
                                                                  int gerarVariaveis, int opcaoValor,
                                                                  int ultimoGrupo = 11);

// Whether the text holds a placeholder of the look-up groups 1 to 3, so a
// caller reads from the database only what the text asks.
[[nodiscard]] bool PedeNotaSaida(const QString& texto);
[[nodiscard]] bool PedeNumeroPedido(const QString& texto);
[[nodiscard]] bool PedeCodigosTitulo(const QString& texto);

// The observation as the boleto's lines: without its line breaks, sentence
// by sentence (each up to and including its ".", trimmed, cut at `largura`
// characters), `quantidade` of them, empty ones at the end. Sentences past
// the last are dropped; text after the last "." takes the next line when
// `comResto` says so and a line is left, and is dropped otherwise.
[[nodiscard]] QStringList FrasesObservacao(const QString& texto, int quantidade, int largura, bool comResto);

}  // namespace zelva::boletos
