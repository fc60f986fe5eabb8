#pragma once

#include <functional>

#include <QString>
#include "platform/core/Ansi.h"
#include "platform/core/Currency.h"

namespace zelva {

class TF_Enviar_Pagamento_Banco;
class TF_Enviar_Pagamento_Banco_Senha;

// What the writer counted while it wrote, compared with the file read back.
struct ContadoresRemessa {
    Currency ValorTotalArquivo;
    Currency ValorTotalPagamento;
    int QuantidadeRegistrosControle = 0;
    int QuantidadeRegistros = 0;
    int QuantidadeRegistrosDetalhe = 0;
};

// The length every line must have for a bank code and layout name; 0 for a
// pair no layout knows (the first line then fails). The Citibank layout
// measures only its "PAY" (600) and "TRL" (100) lines and gives 600 here.
[[nodiscard]] int TamanhoLinhaRemessa(int codigoBanco, const QString& leiaute);

// The check of written lines: each fault goes to mostra (one information
// message each) and makes the result 1; 0 when nothing was wrong. A column
// the layout holds numeric that is not a number raises EConvertError, as the
// bank's own reading would fail.
[[nodiscard]] int VerificaLinhasRemessa(const TextLines& linhas, int codigoBanco, const QString& leiaute,
                                        const ContadoresRemessa& contadores,
                                        const std::function<void(const QString&)>& mostra);

// Checks the records of ArquivoRemessa, as the file will hold them and
// before it exists, for the batch of F (its CODIGO_BANCO and LEIAUTE_PAGFOR)
// and S's counters; each fault is shown and sets ErroRemessa to 1, which
// this never resets.
void ValidaArquivoRemessa(TF_Enviar_Pagamento_Banco_Senha& S, TF_Enviar_Pagamento_Banco& F);

}  // namespace zelva
