#include "payables/ReciboPagamentoRegras.h"

#include <cmath>

#include "platform/core/DisplayFormat.h"

namespace zelva {

LeiauteRecibo LeiauteDoRecibo(const QString& imprimeReciboPagar)
{
    const struct {
        const char* nome;
        LeiauteRecibo leiaute;
    } leiautes[] = {{"LAYOUT_B", LeiauteRecibo::B},
                    {"LAYOUT_C", LeiauteRecibo::C},
                    {"LAYOUT_D", LeiauteRecibo::D},
                    {"LAYOUT_E", LeiauteRecibo::E},
                    {"LAYOUT_F", LeiauteRecibo::F}};
    for (const auto& l : leiautes)
        if (imprimeReciboPagar == QLatin1String(l.nome))
            return l.leiaute;
    return LeiauteRecibo::A;
}

bool PerguntaDataPagamento(LeiauteRecibo leiaute) { return leiaute == LeiauteRecibo::C || leiaute == LeiauteRecibo::D; }

std::optional<TDateTime> DataDoRecibo(std::optional<TDateTime> informada, TDateTime hoje)
{
    if (!informada)
        return std::nullopt;
    const double dia = std::floor(*informada);
    if (dia < EncodeDate(1970, 1, 1) || dia > std::floor(hoje) + 3650)
        return std::nullopt;
    return dia;
}

QString TextoReferencia(int qtdBaixas, bool quitadaNoDia)
{
    if (qtdBaixas <= 0)
        return QString();
    if (!quitadaNoDia)
        return QStringLiteral("referente ao pagamento parcial do(s):");
    return qtdBaixas == 1 ? QStringLiteral("referente ao pagamento total do(s):")
                          : QStringLiteral("referente ao pagamento final do(s):");
}

QString TextoFechamento(bool liquidada)
{
    return liquidada ? QStringLiteral("Por ser verdade, firmo o presente recibo, dando ampla, geral e irrevogável quitação, "
                                      "nada mais tendo a receber. ")
                     : QStringLiteral("Por ser verdade, firmo o presente recibo. ");
}

QString TextoDeclaracao(bool empresa, const QString& firma, Currency valor)
{
    return QStringLiteral("DECLARO, para os devidos fins de direito, ter recebido da ")
           + (empresa ? QStringLiteral("empresa ") : QStringLiteral("firma ")) + firma.trimmed()
           + QStringLiteral(" a importância líquida de R$ ") + ValorRecibo(valor);
}

QString ValorRecibo(Currency valor) { return FormatNumberMask(valor, QStringLiteral("#,0.00")); }

QString MensagemSemPagamento(const QString& numeroTitulo)
{
    return QStringLiteral("Não existe pagamento para o título ") + numeroTitulo + QStringLiteral("!");
}

}  // namespace zelva
