#pragma once

#include <span>

#include <QString>
#include <QStringList>

#include "boletos/engine/zbTitulo.h"

// What a bank decides about a boleto, one row per bank code. A missing
// operation is nullptr, so "no such bank" and "the bank lacks this" are told
// apart, each with its own message. The rules hold no state: every
// operation reads only its arguments.
namespace zelva::boletos {

class TzbCobranca;

struct TzbBancoRegras {
    const char* Codigo;  // three digits, "237"
    QString (*GetNomeBanco)();
    QString (*CalcularDigitoNossoNumero)(const TzbTitulo& ATitulo);
    // Exactly 25 digits: positions 20-44 of the bar code.
    QString (*GetCampoLivreCodigoBarra)(const TzbTitulo& ATitulo);
    // Overwrites the printed texts the bank assigns; the caller has put its
    // defaults in all five.
    void (*FormatarBoleto)(const TzbTitulo& ATitulo, QString& AAgenciaCodigoCedente, QString& ANossoNumero,
                           QString& ACarteira, QString& AEspecieDocumento, QString& AUsoBanco);
    // True when the lines are to be saved.
    bool (*GerarRemessa)(TzbCobranca& ACobranca, QStringList& Remessa);
    // True when the lines were read into the component's titles.
    bool (*LerRetorno)(TzbCobranca& ACobranca, const QStringList& Retorno);
};

// Adds a bank's row to the one table as the engine loads: each bank's unit
// (banks/zbCobNNN.cpp) holds one, so a new bank touches that unit and its
// declaration alone. Each code is registered once.
struct RegistroBanco {
    explicit RegistroBanco(const TzbBancoRegras& regras);
};

// Every bank's row, by bank code.
[[nodiscard]] std::span<const TzbBancoRegras> TabelaBancosRegras();

// The row of a three-digit code as given (no substitution), or nullptr.
[[nodiscard]] const TzbBancoRegras* RegrasDoBanco(const QString& codigo);

// The code a boleto's own operations use: the account's bank code shaped
// to three digits, with "229" answered by bank 237's rules.
[[nodiscard]] QString CodigoRegrasBoleto(const TzbTitulo& ATitulo);

// Look-ups that raise the operation's own messages ("%s" the code used):
// no row for the code, then no such operation in the row.
enum class OperacaoBanco {
    Nome,                       // "O banco %s não está disponível" / "O nome do banco %s não está disponível"
    CalcularDigitoNossoNumero,  // "Os boletos para o banco %s não estão disponíveis" / "O cálculo do dígito ..."
    CodigoBarra,                // "Os boletos para o banco %s não estão disponíveis" / "A geração de código de barras ..."
    GerarRemessa,               // "Processamento de arquivos remessa / retorno ..." / "A geração de arquivo remessa ..."
    LerRetorno                  // "Processamento de arquivos remessa / retorno ..." / "O processamento de arquivo retorno ..."
};
// The row for `codigo` that has the operation, or raises.
[[nodiscard]] const TzbBancoRegras& RegrasParaOperacao(const QString& codigo, OperacaoBanco operacao);
// The same checks on a row already found (nullptr: no bank).
[[nodiscard]] const TzbBancoRegras& ExigirOperacao(const TzbBancoRegras* regras, const QString& codigo,
                                                   OperacaoBanco operacao);

}  // namespace zelva::boletos
