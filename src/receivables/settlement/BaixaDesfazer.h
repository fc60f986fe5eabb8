#pragma once

#include <optional>

#include <QString>
#include <QStringList>

#include "receivables/settlement/BaixaValores.h"

// The settlements of "Títulos Liquidados" undone and edited, on
// "Data_Base": which kind a settled row is, what its buttons allow, and the
// writes that undo a settlement, take one title out of a bank movement or
// change a receipt's ledger accounts. Each write runs in the connection's
// transaction (started unless one is open) and is rolled back whole on any
// error, which goes on to the caller; it is committed unless the screen
// works for a goods return, whose caller commits.
namespace zelva {

enum class TipoLiquidacao { Titulo, Movimento, Cheque, Conversao };

// The keys of a settled row: one is not 0 and names the kind; a conversion
// carries its key where a single title's settlement carries its receipt's.
struct ChavesLiquidacao {
    double titulo = 0;
    double movimento = 0;
    double cheque = 0;
    double recebimentoFatura = 0;
};

// Nothing for a row without keys.
[[nodiscard]] std::optional<TipoLiquidacao> TipoDaLiquidacao(const ChavesLiquidacao& chaves);

// What the current settled row offers: the account edit, taking one title
// out (a bank movement's, to a user who may undo settlements) and the
// promissory notes (a conversion's).
struct BotoesLiquidacao {
    bool modifica = false;
    bool retiraTitulo = false;
    bool imprime = false;
};
[[nodiscard]] BotoesLiquidacao BotoesDaLiquidacao(TipoLiquidacao tipo, bool permiteCancelar);

// The titles a conversion made that keep it from being undone, by number:
// those settled in whole or in part, and those with a boleto.
[[nodiscard]] QStringList TitulosGeradosImpedidos(double conversao);
[[nodiscard]] QString MensagemConversaoImpedida(const QStringList& numeros);

// Undoes the settlement of the key (for a single title its receipt's, for a
// conversion the conversion's): its receipts go, and the titles are open
// again. A conversion takes the titles it made with it, and is refused
// (MensagemConversaoImpedida) while one of them is settled or has a boleto.
void DesfazLiquidacao(TipoLiquidacao tipo, double chave, bool devolucao);

// Takes the title out of the bank movement, open again; the movement keeps
// the net of the titles left, or goes with the last one. True when it went.
bool RetiraTituloMovimento(double movimento, double titulo, bool devolucao);

// The receipt row an account edit writes: a single title's receipt, a title
// of a bank movement, or a title's cheque receipt.
struct RecebimentoLiquidado {
    TipoLiquidacao tipo = TipoLiquidacao::Titulo;
    double recebimentoFatura = 0;
    double movimento = 0;
    double titulo = 0;
    double recebimentoCheque = 0;
};

// Writes the four ledger accounts of the receipt, given by number, as codes
// of the company's accounts (0 for none), and commits; nothing else of it
// changes. (In a goods return the value dialog saves nothing.)
void GravaContasRecebimento(const RecebimentoLiquidado& recebimento, const ValoresRecebimento& contas, int empresa);

}  // namespace zelva
