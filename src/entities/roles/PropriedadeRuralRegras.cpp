/*
 * Derives a rural property's captions, hints and small decisions from values the caller has
 * already read. Every function is pure and independent of the others.
 */
#include "entities/roles/PropriedadeRuralRegras.h"

namespace zelva::propriedade {

QString RotuloInscricaoProdutor(int codigoPais, const QString& nomenclatura, const QString& tipoEntidade,
                                int possuiCnpj)
{
    // A foreign property whose configured name is blank falls through to the Brazilian captions
    // below.
    if (codigoPais != 55 && !nomenclatura.trimmed().isEmpty())
        return nomenclatura;
    if (tipoEntidade == u"F" && possuiCnpj == 1)
        return QStringLiteral("Inscrição Estadual");
    return QStringLiteral("Inscrição Produtor");
}

// Trimming and upper-casing make " pa " match as well.
bool ExibeNumeroAdepara(const QString& uf) { return uf.trimmed().toUpper() == u"PA"; }

DistanciaInformada VerificaDistancia(bool temAsfalto, bool temTerra)
{
    if (temAsfalto && temTerra)
        return DistanciaInformada::Completa;
    if (!temAsfalto && !temTerra)
        return DistanciaInformada::Vazia;
    return DistanciaInformada::Parcial;
}

bool SolicitacaoPendente(bool temSolicitacao, const QString& situacao)
{
    if (!temSolicitacao)
        return false;
    const QString s = situacao.trimmed();
    // Any other state, such as "2", ends the wait.
    return s.isEmpty() || s == u"0" || s == u"1";
}

QString HintMonitoramento(bool temSolicitacao, const QString& idMonitoramento)
{
    // With a request and a blank id the hint is "Consultar Monitoramento"; the two tests joined by
    // || form the whole condition.
    return !temSolicitacao || !idMonitoramento.trimmed().isEmpty() ? QStringLiteral("Solicitar Monitoramento")
                                                                   : QStringLiteral("Consultar Monitoramento");
}

}  // namespace zelva::propriedade
