/*
 * Supplies an agent's starting values and decides whether edits to its type, commission and
 * criteria totals may stand, and turns the handheld password into its stored form. Refusals come
 * back as message text, where an empty string means accepted. Nothing is kept between calls; the
 * salt too is handed in by the caller.
 */
#include "entities/roles/RepresentanteRegras.h"

#include <cmath>

#include <QCryptographicHash>

namespace zelva {

namespace {

// Marks a value as already digested, so changing it would make stored passwords look like typed
// ones.
const QString kPrefixoSenhaPocket = QStringLiteral("sha256$");

QString resumoSenhaPocket(const QString& senha, const QByteArray& sal)
{
    return QString::fromLatin1(QCryptographicHash::hash(sal + senha.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace

std::vector<std::pair<const char*, QVariant>> ValoresNovoRepresentante()
{
    return {{"TIPO_PESSOA", QStringLiteral("F")},
            {"TIPO_AGENTE", QStringLiteral("R")},
            {"COMISSAO", 0},
            {"COMISSAO_AVISTA", 0},
            {"COMISSAO_OUTROS", 0},
            {"PERCENTUAL_FATURAMENTO", 0},
            {"PERCENTUAL_RECEBIMENTO", 0},
            {"BLOQUEIO_AUTOMATICO", 1},
            {"VERIFICA_LIMITE_CREDITO", 1},
            {"RECEBE_COMISSAO_EQUIPE", 0},
            {"BASE_COMISSAO_SUPERVISOR", QStringLiteral("C")},
            {"VENDA_PADRAO", QStringLiteral("BA")},
            {"VENDA_BALCAO", 0},
            {"VENDA_TELEFONE", 0},
            {"VENDA_VISITA", 0},
            {"DESCONTO_PROMOCIONAL", 0},
            {"DESCONTO_CONCEDIDO", 0},
            {"DESCONTO_ESPECIAL", 0},
            {"PERCENTUAL_LIMITE_PEDIDO", 20},
            {"ABATIMENTO_AUTOMATICO_TIT", 0},
            {"ACESSAR_COBRANCA", 0},
            {"PARTICIPA_CAMPANHA_VENDA", 0}};
}

bool LideraEquipe(const QString& tipoAgente) { return tipoAgente == u"G" || tipoAgente == u"S"; }

QString RecusaTipoAgente(const QString& novoTipo, bool recebeComissaoEquipe, const QVariant& tipoComissaoEquipe)
{
    // Only the new type matters: moving to 'G' or 'S' is allowed whatever the team commission
    // holds.
    if (LideraEquipe(novoTipo))
        return {};
    if (recebeComissaoEquipe)
        return QStringLiteral(
            "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por "
            "Equipe\" estiver marcado. !");
    // Null, blank and "0" all mean that no team commission type is set.
    if (!tipoComissaoEquipe.isNull() && tipoComissaoEquipe.toString().trimmed() != u"0"
        && !tipoComissaoEquipe.toString().trimmed().isEmpty())
        return QStringLiteral(
            "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo "
            "\"Recebe Comissão por Equipe\" for informado. !");
    return {};
}

bool TipoComissaoMudou(const QVariant& anterior, const QVariant& atual)
{
    const bool semAnterior = anterior.isNull() || anterior.toString().isEmpty();
    const bool semAtual = atual.isNull() || atual.toString().isEmpty();
    // Null and empty text count as the same absence, so going from one to the other is no change,
    // while going from null to 0 is.
    if (semAnterior || semAtual)
        return semAnterior != semAtual;
    // Comparing as numbers keeps "1" and 1.0 from counting as a change.
    return anterior.toDouble() != atual.toDouble();
}

QString VerificaPercentuais(const std::vector<double>& totais)
{
    // The shares are kept to four places: a total is compared at that
    // precision, so that 33.3333 three times and a last 0.0001 make 100.
    for (const double total : totais) {
        // Rounding to whole ten-thousandths absorbs floating-point noise: 100 becomes 1000000,
        // 99.9999 becomes 999999 and is refused, and 100.00004 rounds to 1000000 and passes.
        const long long emDecimos = std::llround(total * 10000);
        if (emDecimos > 1000000)
            return QStringLiteral("O Percentual Pagamento não pode ser maior que 100%");
        if (emDecimos < 1000000)
            return QStringLiteral("O Percentual Pagamento não pode ser menor que 100%");
    }
    return {};
}

QString GuardaSenhaPocket(const QString& digitada, const QByteArray& sal)
{
    // Digesting a stored value again would replace it with a digest of itself, which the real
    // password no longer matches. Empty stays empty, so no password remains distinguishable from a
    // set one.
    if (digitada.isEmpty() || digitada.startsWith(kPrefixoSenhaPocket))
        return digitada;
    const QByteArray salHex = sal.toHex();
    // The digest covers the salt's hex text, not its raw bytes, so a comparison must hash the text
    // between the dollar signs as it stands. Salt bytes 01 AB give "sha256$01ab$" followed by 64
    // hex digits.
    return kPrefixoSenhaPocket + QString::fromLatin1(salHex) + u'$' + resumoSenhaPocket(digitada, salHex);
}

}  // namespace zelva
