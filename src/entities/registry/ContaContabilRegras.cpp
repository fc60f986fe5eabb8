/*
 * Turns account classification letters into names for a warning, and typed account numbers into
 * keys for queries.
 */
#include "entities/registry/ContaContabilRegras.h"

#include <cmath>

#include "frame/text/TextRoutines.h"

namespace zelva {

QString DescricaoTipoClassificacao(const QString& tipo)
{
    static const struct {
        char16_t letra;
        const char* nome;
    } tipos[] = {{u'D', "Despesas"}, {u'R', "Receitas"}, {u'C', "Custo"}, {u'A', "Ativo"}, {u'P', "Passivo"}};
    const QString t = tipo.trimmed().toUpper();
    for (const auto& entrada : tipos)
        if (t.size() == 1 && t.front() == QChar(entrada.letra))
            return QString::fromUtf8(entrada.nome);
    // An unknown type comes back trimmed and in capitals: " d " gives "Despesas", "x" gives "X".
    return t;
}

QString MensagemTipoClassificacao(const QString& tipoInformado, const QString& tipoParametrizado, const QString& papel)
{
    return QStringLiteral("Atenção! O Tipo da Conta Sintética Informada \"") + DescricaoTipoClassificacao(tipoInformado)
           + QStringLiteral(
               "\" não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, "
               "Aba Contas Contábeis/Conta Analítica Automática/")
           + papel + QStringLiteral(" \"") + DescricaoTipoClassificacao(tipoParametrizado) + QStringLiteral("\".");
}

QVariant NumeroDaConta(const QString& texto)
{
    const double valor = ConverteTextoValor(texto, 0);
    // Below 9.0e15 a double still holds each whole number exactly (the limit is 2^53, about
    // 9.007e15), so the cast loses nothing; 12.5 stays a double.
    if (std::floor(valor) == valor && std::fabs(valor) < 9.0e15)
        return QVariant(qint64(valor));
    return QVariant(valor);
}

}  // namespace zelva
