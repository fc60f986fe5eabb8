#pragma once

#include <QString>

namespace zelva::test {

// The refusal of the sales agents' maintenance to a user without the
// right, which both the agent's role form and the customer form give.
inline const QString kSemPermissaoAgentes = QStringLiteral(
    "Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do Sistema as "
    "permissões no cadastro de Funcionário!");

}  // namespace zelva::test
