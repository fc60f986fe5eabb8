/*
 * Applies the rule of TeclaNaChavePix to a real edit box; inserting the accepted key is left to
 * the caller.
 */
#include "frame/ChavePixCaixa.h"

#include <QLineEdit>

namespace zelva {

bool DigitaNaChavePix(QLineEdit& caixa, TipoChavePix tipo, QChar tecla)
{
    const TeclaChavePix regra = TeclaNaChavePix(tipo, caixa.text(), tecla);
    if (regra.aceita && regra.texto) {
        caixa.setText(*regra.texto);
        caixa.setCursorPosition(int(regra.texto->size()));
    }
    return regra.aceita;
}

}  // namespace zelva
