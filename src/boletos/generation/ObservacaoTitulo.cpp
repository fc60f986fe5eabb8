#include "boletos/generation/ObservacaoTitulo.h"

#include <optional>

#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

std::optional<double> numero(TQuery& titulo, const char* coluna)
{
    if (TField* f = titulo.FindField(QLatin1String(coluna)))
        return f->AsFloat();
    return std::nullopt;
}

std::optional<Currency> quantia(TQuery& titulo, const char* coluna)
{
    if (TField* f = titulo.FindField(QLatin1String(coluna)))
        return f->AsCurrency();
    return std::nullopt;
}

std::optional<QString> texto(TQuery& titulo, const char* coluna)
{
    if (TField* f = titulo.FindField(QLatin1String(coluna)))
        return f->AsString();
    return std::nullopt;
}

// The first row's columns as text (empty when there is no row); nothing
// when the statement fails, which leaves the placeholders in the text.
std::optional<QStringList> primeiraLinha(TQuery& q, const QVariant& titulo, int colunas)
{
    try {
        q.Close();
        q.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetValue(titulo);
        q.Open();
        QStringList valores;
        for (int i = 0; i < colunas; ++i)
            valores << (q.IsEmpty() ? QString() : q.Fields(i).AsString());
        q.Close();
        return valores;
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace

TConsultaObservacaoTitulo::TConsultaObservacaoTitulo()
{
    m_nota.SQL.Add(QStringLiteral("SELECT /*PRG# 9070*/ N.NOTA_SAIDA"));
    m_nota.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_MAT.NOTA_SAIDA N"));
    m_nota.SQL.Add(QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = R.SEQUENCIAL_NOTA_SAIDA"));
    m_nota.SQL.Add(QStringLiteral("   AND R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    m_pedido.SQL.Add(QStringLiteral("SELECT /*PRG# 9070*/ P.NUMERO_PEDIDO"));
    m_pedido.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER R, ZELVA_VEN.PEDIDO P"));
    m_pedido.SQL.Add(QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"));
    m_pedido.SQL.Add(QStringLiteral("   AND R.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
    m_codigos.SQL.Add(QStringLiteral("SELECT /*PRG# 9070*/ CODIGO_CLIENTE, CODIGO_REPRESENTANTE"));
    m_codigos.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.TITULO_RECEBER"));
    m_codigos.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"));
}

ValoresObservacao TConsultaObservacaoTitulo::Valores(TQuery& titulo, const QString& observacao)
{
    ValoresObservacao v;
    v.descontoAbatimento = quantia(titulo, "DESCONTO_ABATIMENTO");
    v.valorMulta = quantia(titulo, "VALOR_MULTA");
    v.diasProtesto = numero(titulo, "DIAS_PROTESTO");
    v.multa = numero(titulo, "MULTA");
    v.moraDiaria = quantia(titulo, "MORA_DIARIA");
    v.percentualMoraDiaria = numero(titulo, "PERCENTUAL_MORA_DIARIA");
    v.valorDesconto = quantia(titulo, "VALOR_DESCONTO");
    v.desconto = numero(titulo, "DESCONTO");
    v.dataDesconto = texto(titulo, "DATA_DESCONTO");
    v.dataProtesto = texto(titulo, "DATA_PROTESTO");

    const bool nota = PedeNotaSaida(observacao), pedido = PedeNumeroPedido(observacao),
               codigos = PedeCodigosTitulo(observacao);
    TField* chave = titulo.FindField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    if (!chave || !(nota || pedido || codigos))
        return v;
    const QVariant seq = chave->Value();
    if (nota)
        if (const auto linha = primeiraLinha(m_nota, seq, 1))
            v.notaSaida = linha->at(0);
    if (pedido)
        if (const auto linha = primeiraLinha(m_pedido, seq, 1))
            v.numeroPedido = linha->at(0);
    if (codigos)
        if (const auto linha = primeiraLinha(m_codigos, seq, 2)) {
            v.codigoCliente = linha->at(0);
            v.codigoAgente = linha->at(1);
        }
    return v;
}

}  // namespace zelva::boletos
