/*
 * Writes a note's due date in words and pads its text lines with asterisks.
 */
#include "receivables/NotaPromissoriaTextos.h"

#include <QFont>
#include <QStringList>

#include "platform/report/Report.h"
#include "platform/core/Currency.h"
#include "platform/validators/Extenso.h"

namespace zelva {

QString TextoVencimentoNota(const TExtenso& numeros, int dia, const QString& mes, int ano)
{
    // Texto takes a Currency, so day 5 goes in as 500 cents, which is 5.00.
    return numeros.Texto(Currency::fromCents(std::int64_t(dia) * 100)) + QStringLiteral(" dia(s) do mês de ") + mes
           + QStringLiteral(" do ano de ") + numeros.Texto(Currency::fromCents(std::int64_t(ano) * 100));
}

LinhasNota LinhasComAsteriscos(const QString& texto, const QFont& font, double largura)
{
    const QStringList linhas = WrappedLines(font, largura, texto + QStringLiteral(" *").repeated(300));
    const QString cauda = QStringLiteral(" *").repeated(80);
    // value() gives an empty string for a missing line, which then holds asterisks alone.
    return {linhas.value(0) + cauda, linhas.value(1) + cauda};
}

}  // namespace zelva
