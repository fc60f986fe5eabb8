#pragma once

#include <QString>

namespace zelva {

// Whether a member paid this way ('B' bank deposit, 'C' cheque, 'D' cash,
// 'N' NPR; empty when none is chosen) is paid into a bank account, and so
// shows and keeps its bank, branch and account.
[[nodiscard]] bool FormaPagamentoComBanco(const QString& formaPagamento);

}  // namespace zelva
