/*
 * Turns a title's facts into decisions for the editor to apply: lock states by field group,
 * interest and fine amounts, approval captions and colours. The functions keep no state and touch
 * no dataset or widget, so a result depends on the arguments alone. The lock functions fill a map
 * by successive writes in which a later write wins, so the company's collection-species rule has
 * to come after the general locks.
 */
#include "receivables/TituloReceberEdicao.h"

#include <initializer_list>

namespace zelva {
namespace {

void poe(TravasCampos& travas, std::initializer_list<GrupoCampo> grupos, EstadoCampo estado)
{
    for (GrupoCampo g : grupos)
        travas[g] = estado;
}

EstadoCampo porReplicacao(const SituacaoTitulo& t) { return t.replicacao ? EstadoCampo::Travado : EstadoCampo::Livre; }

// A company that takes no collection species by default keeps the daily
// interest and the species read-only, unless an integrated invoiced title
// lets them (and its customer and agent) be typed again.
void especieCobrancaDaEmpresa(TravasCampos& travas, const SituacaoTitulo& t)
{
    if (!t.especieCobrancaZero)
        return;
    poe(travas, {GrupoCampo::Mora, GrupoCampo::EspecieCobranca}, EstadoCampo::SomenteLeitura);
    // For an integrated title of origin "F" this overrides both the read-only state just set and
    // the Travado that the callers gave Cliente and Agente, so callers must run this function
    // after their own locks.
    if (t.origem == QLatin1String("F") && t.integrado)
        poe(travas, {GrupoCampo::Cliente, GrupoCampo::Agente, GrupoCampo::EspecieCobranca, GrupoCampo::Mora},
            EstadoCampo::Livre);
}

TravasCampos novoTitulo()
{
    // All sixteen groups of the enum are freed. A group added there but not here would be missing
    // from the map and keep the state the previous title left.
    TravasCampos travas;
    poe(travas,
        {GrupoCampo::EspecieCobranca, GrupoCampo::Banco, GrupoCampo::Multa, GrupoCampo::Mora, GrupoCampo::Desconto,
         GrupoCampo::Despesas, GrupoCampo::Empresa, GrupoCampo::Especie, GrupoCampo::Numero, GrupoCampo::Agente,
         GrupoCampo::Cliente, GrupoCampo::ContaContabil, GrupoCampo::ObjetoCusto, GrupoCampo::Valor, GrupoCampo::Indice,
         GrupoCampo::Datas},
        EstadoCampo::Livre);
    return travas;
}

}  // namespace

TravasCampos TravasAbertura(const SituacaoTitulo& t)
{
    if (t.inserindo)
        return novoTitulo();
    TravasCampos travas;
    // Replication does not lock the company of a new title, because an insert has already returned
    // above.
    travas[GrupoCampo::Empresa] = porReplicacao(t);
    if (t.origem == QLatin1String("F") || t.origem == QLatin1String("M")) {
        poe(travas,
            {GrupoCampo::Numero, GrupoCampo::Agente, GrupoCampo::Cliente, GrupoCampo::ContaContabil, GrupoCampo::ObjetoCusto,
             GrupoCampo::Valor, GrupoCampo::Datas},
            EstadoCampo::Travado);
        travas[GrupoCampo::Indice] = EstadoCampo::Desabilitado;
        travas[GrupoCampo::Banco] = EstadoCampo::Livre;
        especieCobrancaDaEmpresa(travas, t);
        return travas;
    }
    const bool comoPrevisao = t.origem == QLatin1String("P") || t.alteraTitulo;
    const std::initializer_list<GrupoCampo> previsao = {
        GrupoCampo::Numero, GrupoCampo::Agente, GrupoCampo::ContaContabil, GrupoCampo::ObjetoCusto, GrupoCampo::Indice,
        GrupoCampo::Valor,  GrupoCampo::Mora,   GrupoCampo::EspecieCobranca, GrupoCampo::Datas};
    if (comoPrevisao) {
        poe(travas, previsao, EstadoCampo::Livre);
        travas[GrupoCampo::Especie] = EstadoCampo::Livre;
        // With origin "P" the customer stays locked even when the user has alteraTitulo; that
        // right frees it for the other origins that get here, such as "D".
        travas[GrupoCampo::Cliente] = t.origem == QLatin1String("P") ? EstadoCampo::Travado : EstadoCampo::Livre;
        return travas;
    }
    poe(travas, previsao, EstadoCampo::Travado);
    travas[GrupoCampo::Cliente] = EstadoCampo::Travado;
    return travas;
}

TravasCampos TravasAprovacao(bool ativa, const SituacaoTitulo& t, bool obrigaAprovacaoManuais)
{
    if (ativa)
        return novoTitulo();
    TravasCampos travas;
    poe(travas, {GrupoCampo::Numero, GrupoCampo::Agente, GrupoCampo::Cliente, GrupoCampo::Valor, GrupoCampo::Datas},
        EstadoCampo::Travado);
    travas[GrupoCampo::Banco] = EstadoCampo::Livre;
    travas[GrupoCampo::Indice] = EstadoCampo::Desabilitado;
    const EstadoCampo conta = t.origem == QLatin1String("D") && !obrigaAprovacaoManuais ? EstadoCampo::Livre
                                                                                          : EstadoCampo::Travado;
    poe(travas, {GrupoCampo::ContaContabil, GrupoCampo::ObjetoCusto}, conta);
    travas[GrupoCampo::Empresa] = porReplicacao(t);
    especieCobrancaDaEmpresa(travas, t);
    return travas;
}

MoraMulta CalculaMoraMulta(Currency valor, const Decimal& mora, const Decimal& multa, const QString& calculoMora,
                           const QString& calculoMulta)
{
    const QString metodoC = QStringLiteral("METODO_C");
    MoraMulta r;
    // A zero rate leaves its member empty, so the caller can tell "nothing to set" from an amount
    // of 0.00. For a value of 1000.00 with mora 2 and multa 2, "METODO_C" in both settings gives
    // 2.00 of daily interest and a fine of 20.00; any other setting gives 20.00 and 2.00.
    if (!mora.isZero())
        r.moraDiaria = calculoMora.trimmed().toUpper() == metodoC ? mora.toCurrency() : valor.aplicaPercentual(mora);
    if (!multa.isZero())
        r.multa = calculoMulta.trimmed().toUpper() == metodoC ? valor.aplicaPercentual(multa) : multa.toCurrency();
    return r;
}

BotaoAprovacao TextoBotaoAprovacao(const QString& situacao)
{
    if (situacao == QLatin1String("P"))
        return {QStringLiteral("Enviar Aprovação"), QStringLiteral("Enviar Título para Aprovação")};
    return {QStringLiteral("Retornar Edição"), QStringLiteral("Retornar Enviar Título Edição")};
}

FaixaAprovacao CoresSituacaoAprovacao(const QString& situacao)
{
    // A blank situation becomes "P" and, like any value not tested below, ends in the blue band.
    const QString s = situacao.trimmed().isEmpty() ? QStringLiteral("P") : situacao.trimmed();
    if (s == QLatin1String("N"))
        return {QStringLiteral("Aprovação"), Qt::black, Qt::yellow};
    if (s == QLatin1String("A"))
        return {QStringLiteral("Aprovação"), Qt::white, QColor(0, 158, 15)};
    if (s == QLatin1String("R"))
        return {QStringLiteral("Reprovação"), Qt::white, Qt::red};
    return {QStringLiteral("Aprovação"), Qt::white, QColor(43, 120, 228)};
}

}  // namespace zelva
