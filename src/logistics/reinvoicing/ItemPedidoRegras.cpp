/*
 * Decides whether an item's price is acceptable and works out its units and total. The functions
 * keep no state and touch neither database nor screen, so the caller supplies the floors,
 * quantities and weights and shows any refusal. Prices are compared only after ArredondaValor, and
 * TotalItem expects the unit in the stored form that UnidadeGravada returns.
 */
#include "logistics/reinvoicing/ItemPedidoRegras.h"

namespace zelva::logistics {

// For example, 2.345 becomes 2.34 and 2.355 becomes 2.36.
Currency ArredondaValor(Currency valor) { return Decimal(valor).rounded(2, Rounding::HalfEven).toCurrency(); }

namespace {

// "%.2F": the price at two places, the decimal comma of the system's users.
RecusaPreco abaixoDe(Currency piso)
{
    QString texto = Decimal(piso).rounded(2, Rounding::HalfEven).toString();
    texto.replace(u'.', u',');
    return {QStringLiteral("Valor unitário não pode ser menor que ") + texto + QStringLiteral(" !")};
}

}  // namespace

std::optional<RecusaPreco> VerificaPisoPreco(const PisosPreco& pisos, Currency valorUnitario,
                                             const QString& codigoProduto)
{
    // Both sides are rounded before comparing, so a price of 9.996 passes a floor of 10.004: each
    // is 10.00.
    const Currency unitario = ArredondaValor(valorUnitario);
    if (pisos.TABELA_PRECO_BASE == 0) {
        if (ArredondaValor(pisos.PRECO_MINIMO) > unitario)
            return abaixoDe(pisos.PRECO_MINIMO);
        return std::nullopt;
    }
    if (pisos.SEQUENCIAL_PRODUTO_BASE.isNull())
        return RecusaPreco{QStringLiteral("O Produto ") + codigoProduto
                           + QStringLiteral(" não está informado na Tabela Base ") + pisos.NUMERO_TABELA_BASE.toString()
                           + QStringLiteral(" .Verifique!")};
    // Reaching the base price settles the matter; the lower floors count only below it.
    if (ArredondaValor(pisos.PRECO_BASE) <= unitario)
        return std::nullopt;
    // A released price shuts out the promotion. With base 10.00, released 8.00 and promotion 7.00,
    // a price of 7.50 is refused.
    if (pisos.PRECO_LIBERADO > Currency()) {
        if (ArredondaValor(pisos.PRECO_LIBERADO) > unitario)
            return abaixoDe(pisos.PRECO_LIBERADO);
        return std::nullopt;
    }
    const Currency promocao = ArredondaValor(pisos.PRECO_PROMOCAO);
    if (promocao <= Currency())
        return abaixoDe(pisos.PRECO_BASE);
    if (unitario < promocao)
        return abaixoDe(pisos.PRECO_PROMOCAO);
    return std::nullopt;
}

bool ExcedeLimiteItens(int itensGravados, int limite) { return limite > 0 && itensGravados > limite; }

QString UnidadePorTecla(QChar tecla)
{
    switch (tecla.toUpper().unicode()) {
    case u'G':
    case u'K':
    case u'P': return QStringLiteral("KG");
    case u'N':
    case u'U': return QStringLiteral("UN");
    default: return {};
    }
}

// Stored units pass through unchanged, so applying this twice does no harm.
QString UnidadeGravada(const QString& mostrada)
{
    if (mostrada == QLatin1String("KG"))
        return QStringLiteral("P");
    if (mostrada == QLatin1String("UN"))
        return QStringLiteral("U");
    return mostrada;
}

Currency TotalItem(const QString& unidadeGravada, const Decimal& quantidade, const Decimal& pesoLiquido,
                   Currency valorUnitario)
{
    // Eight places keep the weight from being cut to cents before the price is applied: 3 x 0.333
    // = 0.999, times 10.00 gives 9.99.
    const Decimal base = unidadeGravada == QLatin1String("U") ? quantidade.times(pesoLiquido, 8) : quantidade;
    return base.times(Decimal(valorUnitario), 2).toCurrency();
}

}  // namespace zelva::logistics
