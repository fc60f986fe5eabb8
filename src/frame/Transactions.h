#pragma once

#include <cstdint>

#include "platform/database/Database.h"

namespace zelva {

// Isolation levels a caller may ask of a transaction.
enum TTxIsolation : std::int32_t { xiDirtyRead, xiReadCommitted, xiRepeatableRead, xiSnapshot, xiSerializable };

// The options the fiscal-document screens pass: only the isolation is read.
struct TTxOptions {
    std::int32_t Reservado1 = 0;
    std::int32_t Reservado2 = 0;
    TTxIsolation Isolation = xiReadCommitted;
};

// Helpers of the screens that run their own connection's transactions; the
// database's errors reach the caller, who rolls back on failure. The
// embedded engine runs every transaction serializably, which satisfies any
// isolation asked; the pass-through engine keeps the server's default.
void IniciaTransacao(TDatabase& Conexao, TTxOptions Opcoes);
void ConfirmaTransacao(TDatabase& Conexao);
void DesfazTransacao(TDatabase& Conexao);

}  // namespace zelva
