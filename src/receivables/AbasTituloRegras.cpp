/*
 * Decision rules for receivable titles that work from their arguments alone and keep no state, so
 * callers can use them in any order.
 */
#include "platform/core/Blank.h"
#include "receivables/AbasTituloRegras.h"

namespace zelva {

bool BotoesBoletoHabilitados(const TituloBoleto& titulo)
{
    // Type "CO" or origin "F" is enough by itself, even for a title with an output note.
    return (titulo.temEspecieCobranca && !titulo.temNotaSaida && titulo.calculoFaturamento == QLatin1String("METODO_A"))
           || titulo.tipoEspecieCobranca == QLatin1String("CO") || titulo.origem == QLatin1String("F");
}

bool ZeraCotacaoHoje(Currency valorAberto, Currency liquidadoNacional, Currency liquidadoEstrangeira1,
                     Currency liquidadoEstrangeira2)
{
    const Currency zero;
    // A title with nothing open and nothing settled gives false.
    return valorAberto == zero && (liquidadoNacional > zero || liquidadoEstrangeira2 > zero || liquidadoEstrangeira1 > zero);
}

bool PodeExcluirComentario(const ExclusaoComentario& exclusao)
{
    return (exclusao.permiteUsuario && exclusao.doProprioUsuario) || (exclusao.permiteOutros && exclusao.usuarioCobranca);
}

bool ObservacaoIncompleta(const QVariant& dia, const QVariant& valor) { return EmBranco(dia) || EmBranco(valor); }

NegociacaoBordero NegociacaoDoBordero(const QVariant& empresaColigada, const QVariant& banco, const QVariant& factoring)
{
    // The order decides: an affiliated company rules out both negotiations, and a bank wins over a
    // factoring when both are filled.
    if (!EmBranco(empresaColigada))
        return NegociacaoBordero::Nenhuma;
    if (!EmBranco(banco))
        return NegociacaoBordero::Banco;
    if (!EmBranco(factoring))
        return NegociacaoBordero::Factoring;
    return NegociacaoBordero::Nenhuma;
}

QString TextoComissaoTransferida(const std::vector<TituloTransferido>& titulos)
{
    QString texto;
    // Every entry ends in a carriage return, the last included; no titles give an empty text.
    for (const TituloTransferido& t : titulos)
        texto += t.numero + QStringLiteral(", chave ") + t.chave + QLatin1Char('\r');
    return texto;
}

}  // namespace zelva
