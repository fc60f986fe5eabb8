/*
 * Turns an open title into the proposed amounts of a settlement row, keeps net and gross in step,
 * and decides small questions about cheques and missing accounts. ValoresLinhaTrabalho fills a
 * fresh ValoresRecebimento, AtualizaValor rebalances one in place, and FaltaConta looks through
 * one for a gap. No state is kept between calls, so each result depends on the arguments alone.
 */
#include "platform/core/Blank.h"
#include "receivables/settlement/BaixaValores.h"

#include <cmath>


namespace zelva {

ValoresRecebimento ValoresLinhaTrabalho(const TituloEmAberto& titulo, const ParametrosRecebimento& p,
                                        TDateTime dataBase, bool devolucaoIntegral)
{
    ValoresRecebimento v;
    if (devolucaoIntegral)
        return v;
    // Net and gross are copied side by side, so net = gross + surcharges - discounts need not hold
    // until AtualizaValor has run.
    v.valorLiquido = titulo.valorAtualizado;
    v.valorBruto = titulo.valorAberto;
    v.contaCA1 = p.contaAcrescimo1;
    v.contaCA2 = p.contaAcrescimo2;
    v.contaCD1 = p.contaDesconto1;
    v.contaCD2 = p.contaDesconto2;
    if (titulo.diasAtraso > 0) {
        // Each flag is tested by itself: a fine of 2.00 and interest of 3.00, both sent to slot 1,
        // give acrescimo1 5.00.
        if (p.acrescimo1Multa)
            v.acrescimo1 += titulo.valorMulta;
        if (p.acrescimo1Mora)
            v.acrescimo1 += titulo.valorMora;
        if (p.acrescimo2Multa)
            v.acrescimo2 += titulo.valorMulta;
        if (p.acrescimo2Mora)
            v.acrescimo2 += titulo.valorMora;
    }
    // floor drops the time of day, so a base date of 14:30 on the discount day still earns the
    // discount.
    if (titulo.dataDesconto && std::floor(dataBase) <= std::floor(*titulo.dataDesconto)) {
        const Currency desconto = v.valorBruto.aplicaPercentual(titulo.descontoPercentual);
        if (p.desconto1DescontoAte)
            v.desconto1 += desconto;
        if (p.desconto2DescontoAte)
            v.desconto2 += desconto;
    }
    if (p.desconto1Abatimento)
        v.desconto1 += titulo.abatimento;
    if (p.desconto2Abatimento)
        v.desconto2 += titulo.abatimento;
    return v;
}

void AtualizaValor(ValoresRecebimento& l, OpcaoValor opcao)
{
    // Gross 100.00 with surcharge 5.00 and discount 2.00 gives net 103.00; the other branch leads
    // from 103.00 back to 100.00.
    if (opcao == OpcaoValor::Bruto)
        l.valorLiquido = l.valorBruto + l.acrescimo1 + l.acrescimo2 - l.desconto1 - l.desconto2;
    else
        l.valorBruto = l.valorLiquido - l.acrescimo1 - l.acrescimo2 + l.desconto1 + l.desconto2;
}

QString FaltaConta(const ValoresRecebimento& l)
{
    const struct {
        Currency valor;
        const QVariant& conta;
        const char* nome;
    } faixas[] = {{l.acrescimo1, l.contaCA1, "Acréscimo 1"},
                 {l.acrescimo2, l.contaCA2, "Acréscimo 2"},
                 {l.desconto1, l.contaCD1, "Desconto 1"},
                 {l.desconto2, l.contaCD2, "Desconto 2"}};
    for (const auto& s : faixas)
        if (s.valor > Currency() && EmBranco(s.conta))
            return QStringLiteral("Falta Conta ") + QString::fromUtf8(s.nome) + QStringLiteral(" !");
    return {};
}

bool TotaisConferem(Currency recebimentos, Currency cheques) { return recebimentos.cents() == cheques.cents(); }

bool PermiteAdicionarCheque(int titulos, int cheques) { return !(titulos > 1 && cheques >= 1); }

PacketFraming EnquadramentoLeitorCheque() { return PacketFraming(QByteArray("\x02<"), QByteArray(":\x03")); }

LeituraCheque DecodificaLeituraCheque(const QString& pacote)
{
    QString linha;
    for (const QChar c : pacote)
        if (!QStringView(u"!:<>?Çç").contains(c))
            linha += c;
    // Positions of the line from 1, as the CMC-7 groups place them.
    const auto parte = [&linha](int inicio, int tamanho) { return linha.mid(inicio - 1, tamanho); };
    // The digits 123456789012345678901234567890 give bank 123, agency 4567, cheque 234567 and
    // account 456789; the remaining positions survive in the full line.
    return LeituraCheque{linha, parte(1, 3), parte(4, 4), parte(12, 6), parte(24, 6)};
}

}  // namespace zelva
