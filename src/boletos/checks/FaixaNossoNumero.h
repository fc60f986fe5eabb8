#pragma once

#include <optional>

#include <QString>
#include <QVariant>

// The nosso-número range the bank gave an account: a warning when it has
// run out or is about to. It never stops a boleto.
namespace zelva::boletos {

// What the check reads of the bank and account.
struct FaixaNossoNumero {
    QString modo;             // "B" numbered per bank, "C" per account
    double atual = 0;         // the last number used
    QString nomeBanco;
    QString nomeConta;        // "number-digit(name)"
    std::optional<double> fim;  // the range's last number
    QString fimTexto;         // as the database gives it
    int flagMensagem = 0;     // 1: warn before the end
    double quantidadeResta = 0;
};

struct AvisoFaixa {
    bool esgotada = false;  // the next number lies beyond the range
    QString mensagem;       // empty: nothing to say
};

// The rule, pure: the range has run out (or the next number is its last),
// or, with the warning on, is within the margin.
[[nodiscard]] AvisoFaixa AvaliaFaixaNossoNumero(const FaixaNossoNumero& faixa);

// Reads the account's range and warns (TF_MensagemNossoNumero); whether the
// next number lies beyond it. Any failure ends the check quietly, with the
// answer as far as it had come.
bool VerificaFaixaNossoNumero(const QVariant& banco, const QVariant& sequencialConta);

}  // namespace zelva::boletos
