/*
 * Holds the approval's rules without touching screen or database. ContaItem gathers an order's
 * item decisions into an EstadoOrdem, from which CorDaOrdem picks the colour; the other functions
 * build the legend, the signers' names and the six-month consumption.
 */
#include "purchasing/orders/AprovacaoCompraRegras.h"

#include <algorithm>

#include "platform/core/DisplayFormat.h"

namespace zelva::compras {

CorOrdem CorDaOrdem(const EstadoOrdem& estado)
{
    // A decision of either kind settles the colour before any count is read.
    if (estado.decidida)
        return CorOrdem::NaoAprovado;
    // Two items approved, one rejected and a pass of "S" give EmAprovacaoComItensNaoAprovados.
    if (estado.itensAprovados > 0 && estado.situacao == u"S")
        return estado.itensNaoAprovados > 0 ? CorOrdem::EmAprovacaoComItensNaoAprovados : CorOrdem::EmAprovacao;
    if (estado.itensAprovados > 0 && estado.situacao == u"PE")
        return CorOrdem::AguardandoAprovacao;
    // No item left to approve, or a pass the legend does not name.
    return CorOrdem::NaoAprovado;
}

void ContaItem(EstadoOrdem& estado, std::optional<int> aprovado)
{
    // An empty optional never equals 0, so an undecided item falls to the second test; a value
    // other than 0 and 1 is not counted.
    if (aprovado == 0)
        ++estado.itensNaoAprovados;
    else if (!aprovado || aprovado == 1)
        ++estado.itensAprovados;
}

QString LegendaCor(CorOrdem cor)
{
    switch (cor) {
    case CorOrdem::AguardandoAprovacao: return QStringLiteral("Aguardando Aprovação");
    case CorOrdem::EmAprovacao: return QStringLiteral("Em Aprovação");
    case CorOrdem::EmAprovacaoComItensNaoAprovados: return QStringLiteral("Em Aprovação com Itens Não Aprovado");
    case CorOrdem::NaoAprovado: break;
    }
    return QStringLiteral("Não Aprovado");
}

QString NomesComAssinante(const QString& nomes, const QString& usuario)
{
    return nomes.isEmpty() ? usuario : nomes + QStringLiteral("; ") + usuario;
}

ResumoConsumo ResumoSeisMeses(const std::vector<MesConsumo>& meses)
{
    constexpr int kMeses = 6;
    const QString mascara = QStringLiteral("##,###,###,##0.00");
    ResumoConsumo resumo{{}, Decimal::fromUnits(0, 2)};
    Decimal soma = Decimal::fromUnits(0, 4);
    const auto fim = meses.begin() + std::min<std::ptrdiff_t>(kMeses, std::ssize(meses));
    for (auto m = meses.begin(); m != fim; ++m) {
        // Each month is followed by " - ", the last one too.
        resumo.texto +=
            m->mes + QStringLiteral(": ") + FormatNumberMask(m->quantidade, mascara) + QStringLiteral(" - ");
        soma = soma + m->quantidade;
    }
    // The divisor is fixed: a single month of 1.250 gives 208,33.
    resumo.media = soma.dividedBy(Decimal::fromInteger(kMeses), 2);
    return resumo;
}

}  // namespace zelva::compras
