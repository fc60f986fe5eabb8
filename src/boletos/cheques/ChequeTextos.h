#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "platform/core/Currency.h"

namespace zelva {

class TExtenso;

// The texts of the cheque printouts, pure: what goes on a cheque's face,
// on its back and on its carbon-copy sheet.

// The two lines of the amount in words on a cheque's face. The words (upper
// case) are cut at fixed character counts and framed by "(", asterisks and
// ")": 55 characters a line, or, with the amount in figures in front of
// them ("(1.850,00)("), the first line shortened by it. "cabe" is false when
// the words run past the second line: such a cheque is not printed.
struct ExtensoCheque {
    QString linha1;
    QString linha2;
    bool cabe = true;
};
[[nodiscard]] ExtensoCheque LinhasExtensoCheque(const QString& palavras, bool comValor, const QString& valorFormatado);

// The amount as the face writes it: "(1.850,00)".
[[nodiscard]] QString ValorCheque(Currency valor);
// The payee followed by asterisks up to 55 characters.
[[nodiscard]] QString NominalCheque(const QString& nominal);
// "Janeiro" to "Dezembro" on the face, "JANEIRO" to "DEZEMBRO" on the
// receipt; empty for any other number.
[[nodiscard]] QString PegaMesExtensoCheque(int mes);
[[nodiscard]] QString PegaMesExtensoRecibo(int mes);

// The next cheque number of an account after its numbered cheques: the
// greatest of the numbers (documents of digits only, compared as numbers)
// plus 1; 1 when there is none.
[[nodiscard]] qint64 ProximoNumeroCheque(const QStringList& documentos);

// A title a cheque pays, as its back lists it.
struct TituloVerso {
    QString especie;
    QString numero;
    QString numeroBanco;
};
// "DUP-7781-01, NF-NF 7781/2": the species and the bank number of each
// title, or its own number when the bank number is "." or "-".
[[nodiscard]] QString TextoVerso(const std::vector<TituloVerso>& titulos);

// One line of a copy sheet: a title the cheque pays, or its commitment.
struct LinhaCopia {
    QString especie;
    QString numero;       // as the statement pads it
    QString razaoSocial;  // likewise
    Currency valorLiquido;
    bool operator==(const LinhaCopia&) const = default;
};
struct CopiaCheque {
    QString nomeBanco;
    QString agencia;  // as typed on the form
    QString data;     // dd/mm/yyyy
    QString documento;
    QString nominal;
    Currency valor;
    std::vector<LinhaCopia> linhas;
};
// The carbon-copy sheet(s) of one cheque, numbered "copia/page": 14 lines
// of titles a page, the next page continuing the copy.
[[nodiscard]] QStringList FolhaCopiaCheque(const CopiaCheque& cheque, int copia, const TExtenso& extenso);

}  // namespace zelva
