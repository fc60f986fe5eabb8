/*
 * Fills the placeholders of an observation text with a title's values and cuts a text into a fixed
 * number of boleto lines. The Pede tests tell a caller which look-ups the text needs, and the
 * values found go into ValoresObservacao. SubstituiMarcadoresObservacao then edits one copy of the
 * text group by group, so a later group also sees what an earlier one inserted. FrasesObservacao
 * does the cutting and knows nothing of placeholders. No state is kept between calls.
 */
#include "boletos/observation/ObservacaoBoleto.h"

#include <cmath>

#include "platform/core/DisplayFormat.h"

namespace zelva::boletos {
namespace {

// No thousands separator here: 1234.5 gives 1234,50, where valorAgrupado gives 1.234,50.
QString valor2(Currency v) { return FormatNumberMask(v, QStringLiteral("0.00")); }
QString valor2(double v) { return FormatNumberMask(v, QStringLiteral("0.00")); }
QString valorAgrupado(Currency v) { return FormatNumberMask(v, QStringLiteral("#,##0.00")); }

// A number in its shortest decimal form: 5, 5,5.
QString curto(double v) { return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')); }

// A date column's text as dd/mm/yyyy: a day number, or a date already
// written; nothing for empty; nullopt when it does not read as a date.
std::optional<QString> data(const QString& texto)
{
    const QString t = texto.trimmed();
    // Blank is a known value, not a failure: the empty text returned erases the placeholder, while
    // nullopt leaves it in place.
    if (t.isEmpty())
        return QString();
    bool numero = false;
    const double dia = t.toDouble(&numero);
    // A plain number is tried first and taken as a day number, so only other text, such as
    // 01/02/2024, reaches DateTimeFromText.
    if (numero)
        return FormatDateMask(dia, QStringLiteral("dd/mm/yyyy"));
    if (const auto lida = DateTimeFromText(t))
        return FormatDateMask(std::floor(*lida), QStringLiteral("dd/mm/yyyy"));
    return std::nullopt;
}

void troca(QString& texto, const char* marcador, const QString& valor) { texto.replace(QLatin1String(marcador), valor); }

}  // namespace

bool PedeNotaSaida(const QString& texto) { return texto.contains(QLatin1String("<numero nota>")); }
bool PedeNumeroPedido(const QString& texto) { return texto.contains(QLatin1String("<numero pedido>")); }
bool PedeCodigosTitulo(const QString& texto)
{
    // Either placeholder is enough to ask, yet group 3 replaces nothing unless both codes are
    // given, so a look-up must fill the two together.
    return texto.contains(QLatin1String("<codigo cliente>")) || texto.contains(QLatin1String("<codigo agente>"));
}

ObservacaoSubstituida SubstituiMarcadoresObservacao(const QString& texto, const ValoresObservacao& v, int gerarVariaveis,
                                                    int opcaoValor, int ultimoGrupo)
{
    ObservacaoSubstituida r;
    r.texto = texto;
    QString& t = r.texto;
    const auto grupo = [&](int n) { return n <= ultimoGrupo; };
    if (grupo(1) && v.notaSaida)
        troca(t, "<numero nota>", *v.notaSaida);
    if (grupo(2) && v.numeroPedido)
        troca(t, "<numero pedido>", *v.numeroPedido);
    if (grupo(3) && v.codigoCliente && v.codigoAgente) {
        troca(t, "<codigo cliente>", *v.codigoCliente);
        troca(t, "<codigo agente>", *v.codigoAgente);
    }
    // The flag needs both the placeholder and a value, but not a visible result: with
    // gerarVariaveis 1 and an abatement of 0 the placeholder vanishes and valorAbatimento is still
    // true.
    if (grupo(4) && v.descontoAbatimento && t.contains(QLatin1String("<valor abatimento>"))) {
        r.valorAbatimento = true;
        QString abatimento;
        if (gerarVariaveis != 1)
            abatimento = valorAgrupado(*v.descontoAbatimento);
        else if (*v.descontoAbatimento > Currency() && opcaoValor == 0)
            abatimento = QStringLiteral(" Conceder Abatimento de R$") + valorAgrupado(*v.descontoAbatimento)
                         + QStringLiteral(" sobre o Valor do Título");
        troca(t, "<valor abatimento>", abatimento);
    }
    // The spelling with an underscore needs the amount alone; <valor multa> in group 7 also waits
    // for multa.
    if (grupo(5) && v.valorMulta)
        troca(t, "<valor_multa>", valor2(*v.valorMulta));
    if (grupo(6) && v.diasProtesto && t.contains(QLatin1String("<dias protesto>"))) {
        r.diasProtesto = true;
        QString protesto;
        if (gerarVariaveis != 1)
            protesto = curto(*v.diasProtesto);
        else if (*v.diasProtesto > 0)
            protesto = QStringLiteral("Sujeito a Protesto após ") + curto(*v.diasProtesto)
                       + QStringLiteral(" dias do Vencimento");
        troca(t, "<dias protesto>", protesto);
    }
    if (grupo(7) && v.valorMulta && v.multa) {
        troca(t, "<valor multa>", valor2(*v.valorMulta));
        troca(t, "<multa>", valor2(*v.multa));
        troca(t, "<percentual multa>", valor2(*v.multa));
    }
    if (grupo(8) && v.moraDiaria && v.percentualMoraDiaria) {
        troca(t, "<valor mora diaria>", valor2(*v.moraDiaria));
        troca(t, "<percentual mora diaria>", valor2(*v.percentualMoraDiaria));
    }
    if (grupo(9) && v.valorDesconto && v.desconto) {
        troca(t, "<valor desconto>", valor2(*v.valorDesconto));
        troca(t, "<percentual desconto>", valor2(*v.desconto));
    }
    if (grupo(10) && v.dataDesconto)
        if (const auto d = data(*v.dataDesconto))
            troca(t, "<data desconto>", *d);
    if (grupo(11) && v.dataProtesto)
        if (const auto d = data(*v.dataProtesto))
            troca(t, "<data protesto>", *d);
    return r;
}

QStringList FrasesObservacao(const QString& texto, int quantidade, int largura, bool comResto)
{
    QString resto = texto;
    // No space replaces a break, so words parted only by one are joined.
    resto.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    QStringList frases;
    while (frases.size() < quantidade) {
        const qsizetype ponto = resto.indexOf(QLatin1Char('.'));
        if (ponto < 0) {
            if (comResto && !resto.trimmed().isEmpty())
                frases << resto.trimmed().left(largura);
            break;
        }
        // The cut part is lost, not carried to the next line, because the whole sentence leaves
        // resto. With largura 10, "Pagar no banco. Fim." gives "Pagar no b" and "Fim.".
        frases << resto.left(ponto + 1).trimmed().left(largura);
        resto.remove(0, ponto + 1);
    }
    // Padding lets a caller index all the lines without checking the size.
    while (frases.size() < quantidade)
        frases << QString();
    return frases;
}

}  // namespace zelva::boletos
