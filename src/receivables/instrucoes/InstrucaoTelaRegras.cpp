/*
 * Checks typed complements, rounds values to cents and builds the text of the title search,
 * without touching the screen or the database. The search text grows in steps: MontaFiltroTitulo
 * gives a WHERE line and the value to bind, TextoPesquisaTitulo joins that line to the inner
 * query, and OrdenaTextoSql adds or replaces the ordering at the end.
 */
#include "receivables/instrucoes/InstrucaoTelaRegras.h"

#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"

namespace zelva {
namespace {

// The T sets this marker apart from the one TextoPesquisaTitulo writes, so a search not yet
// ordered is not taken for an ordered one.
const QString kMarcaOrdem = QStringLiteral("/* Clausula ORDER BY T */");

QString identificador(const QString& nome)
{
    QString n = nome;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

}  // namespace

std::optional<QString> RecusaComplemento(const QString& tipoComplemento, const QString& complemento)
{
    if (tipoComplemento == QLatin1String("N")) {
        const std::optional<QString> numero = PlainNumberText(complemento.trimmed());
        if (!numero)
            return u'"' + complemento + QStringLiteral("\" não é um número válido");
        if (numero->toDouble() < 0)
            return QStringLiteral("Não são permitidos valores negativos!");
        return std::nullopt;
    }
    if (tipoComplemento == QLatin1String("D")) {
        const std::optional<TDateTime> data = DateTimeFromText(complemento.trimmed());
        if (!data || !isInDateRange(*data))
            return QStringLiteral("Data inválida. Por favor, verifique!");
    }
    return std::nullopt;
}

double Truncar(double Valor)
{
    const double inteiro = std::trunc(Valor);
    // The 0.0001 lifts fractions that binary arithmetic leaves just short: 0.29 * 100 comes to
    // 28.999..., which would lose a cent when truncated. For 12.345 this gives 34.5001, so
    // centavos is 34, proximo is 5 and the result is 12.35.
    const double centavosExatos = (Valor - inteiro) * 100 + 0.0001;
    const double centavos = std::trunc(centavosExatos);
    const int proximo = static_cast<int>(std::trunc((centavosExatos - centavos) * 10));
    return inteiro + centavos / 100 + (proximo >= 5 ? 0.01 : 0);
}

const QStringList& OperadoresFiltro()
{
    static const QStringList operadores{QStringLiteral("Contendo"), QStringLiteral("Iniciado"),
                                        QStringLiteral("Finalizado"), QStringLiteral("="),
                                        QStringLiteral("<"),          QStringLiteral("<="),
                                        QStringLiteral(">"),          QStringLiteral(">="),
                                        QStringLiteral("<>")};
    return operadores;
}

std::optional<FiltroTitulo> MontaFiltroTitulo(const QStringList& colunas, const QString& coluna,
                                              const QString& operador, const QString& texto, CaixaFiltro caixa)
{
    if (!colunas.contains(coluna) || !OperadoresFiltro().contains(operador))
        return std::nullopt;
    QString valor = texto.trimmed();
    if (caixa == CaixaFiltro::Maiusculas)
        valor = valor.toUpper();
    else if (caixa == CaixaFiltro::Minusculas)
        valor = valor.toLower();
    // The tests go by position in OperadoresFiltro, so moving its first three entries would change
    // the wildcards. In upper case, silva becomes %SILVA% for Contendo, SILVA% for Iniciado and
    // %SILVA for Finalizado.
    const int padrao = OperadoresFiltro().indexOf(operador);
    if (padrao == 0 || padrao == 2)
        valor.prepend(u'%');
    if (padrao == 0 || padrao == 1)
        valor.append(u'%');
    const QString comparacao = padrao <= 2 ? QStringLiteral("LIKE") : operador;
    return FiltroTitulo{QStringLiteral("WHERE ") + identificador(coluna) + u' ' + comparacao + QStringLiteral(" :filtro"),
                        valor};
}

QString TextoPesquisaTitulo(const QString& interna, const QString& linhaFiltro)
{
    return QStringLiteral("SELECT * FROM (") + interna + QStringLiteral(")\n/* Clausula WHERE */\n") + linhaFiltro
           + QStringLiteral("\n/* Clausula ORDER BY */");
}

QString OrdenaTextoSql(const QString& sql, const QString& campo)
{
    // The first ordering wraps the statement and adds the marker; a later one keeps what stands
    // before the marker and writes a new ORDER BY after it.
    const int marca = sql.indexOf(kMarcaOrdem);
    const QString base = marca >= 0 ? sql.left(marca) : QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X\n");
    return base + kMarcaOrdem + QStringLiteral("\nORDER BY ") + identificador(campo);
}

}  // namespace zelva
