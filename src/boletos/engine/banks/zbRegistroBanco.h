#pragma once

#include <QStringList>

#include "boletos/engine/zbBancoRegras.h"
#include "platform/core/Errors.h"

// The rows the banks' units register, each with its files: none to write,
// refused, or the bank's own remittance and return functions.
namespace zelva::boletos {

// Banks whose files the system does not write answer with one of two
// stubs: nothing to save, or a refusal naming the bank.
inline bool semRemessa(TzbCobranca&, QStringList&) { return false; }
inline bool semRetorno(TzbCobranca&, const QStringList&) { return false; }

template <class Banco>
bool remessaIndisponivel(TzbCobranca&, QStringList&)
{
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(QLatin1String(Banco::Codigo), Banco::GetNomeBanco()));
}

template <class Banco>
bool retornoIndisponivel(TzbCobranca&, const QStringList&)
{
    throw Exception(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
                        .arg(QLatin1String(Banco::Codigo), Banco::GetNomeBanco()));
}

using GerarRemessaFn = bool (*)(TzbCobranca&, QStringList&);
using LerRetornoFn = bool (*)(TzbCobranca&, const QStringList&);

template <class Banco>
constexpr TzbBancoRegras comArquivos(GerarRemessaFn gerarRemessa, LerRetornoFn lerRetorno)
{
    return {Banco::Codigo,
            &Banco::GetNomeBanco,
            &Banco::CalcularDigitoNossoNumero,
            &Banco::GetCampoLivreCodigoBarra,
            &Banco::FormatarBoleto,
            gerarRemessa,
            lerRetorno};
}

template <class Banco>
constexpr TzbBancoRegras semArquivos()
{
    return comArquivos<Banco>(semRemessa, semRetorno);
}

template <class Banco>
constexpr TzbBancoRegras arquivosIndisponiveis()
{
    return comArquivos<Banco>(remessaIndisponivel<Banco>, retornoIndisponivel<Banco>);
}

}  // namespace zelva::boletos
