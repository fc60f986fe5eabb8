#pragma once

#include <QString>

namespace zelva {

// The bank account chosen for a species change, with its bank and agency
// as the screen shows them.
class TContaCorrente {
public:
    double sequencialContaCorrente = 0;
    double numeroConta = 0;
    double codigoBanco = 0;
    QString descricaoConta;
    QString nomeBanco;
    QString codigoAgencia;
    QString nomeAgencia;

    // Loads the account of the key; an unknown key leaves everything empty.
    void carregaDados(double sequencial);
    void limpaDados();
    [[nodiscard]] double getSequencialContaCorrente() const { return sequencialContaCorrente; }
};

}  // namespace zelva
