/*
 * Finds the first free reference number and lists the reference kinds still missing, from values
 * the caller supplies.
 */
#include "entities/roles/TerceiroRegras.h"

namespace zelva {

long long ProximaReferenciaNumerica(const std::vector<long long>& guardadasEmOrdem)
{
    // Stored numbers below 1 are skipped. The input must be ascending: for 2, 1 the loop stops at
    // 2 and returns 1, which is already taken.
    long long n = 1;
    for (const long long valor : guardadasEmOrdem) {
        // A number several rows of one person share is one number.
        if (valor < n)
            continue;
        if (valor != n)
            break;
        ++n;
    }
    return n;
}

QStringList ReferenciasQueFaltam(bool temPessoal, bool temComercial)
{
    QStringList mensagens;
    if (!temPessoal)
        mensagens << QStringLiteral("É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!");
    if (!temComercial)
        mensagens << QStringLiteral("É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!");
    return mensagens;
}

}  // namespace zelva
