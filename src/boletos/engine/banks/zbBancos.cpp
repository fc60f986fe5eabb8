// The one table of the banks' rules: a row per bank code, pointing at its
// class's operations and at its remittance and return files.
#include "boletos/engine/zbBancoRegras.h"

#include "boletos/engine/banks/zbCobBancos.h"
#include "boletos/engine/files/ArquivosBancos.h"
#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// Banks whose files the system does not write answer with one of two
// stubs: nothing to save, or a refusal naming the bank.
bool semRemessa(TzbCobranca&, QStringList&) { return false; }
bool semRetorno(TzbCobranca&, const QStringList&) { return false; }

// A plain function pointer carries no state, so the bank comes in as a template argument: each
// bank gets its own instantiation, which can name it in the message. It throws before touching its
// arguments.
template <class Banco>
bool remessaIndisponivel(TzbCobranca&, QStringList&)
{
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(QLatin1String(Banco::Codigo), Banco::GetNomeBanco()));
}

// The counterpart for return files; its signature differs in taking the lines as const, so one
// template could not fill both columns.
template <class Banco>
bool retornoIndisponivel(TzbCobranca&, const QStringList&)
{
    throw Exception(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
                        .arg(QLatin1String(Banco::Codigo), Banco::GetNomeBanco()));
}

using GerarRemessaFn = bool (*)(TzbCobranca&, QStringList&);
using LerRetornoFn = bool (*)(TzbCobranca&, const QStringList&);

// The values fill TzbBancoRegras by position, so their order must follow that struct's fields. A
// bank class lacking one of the named members fails to compile here.
template <class Banco>
constexpr TzbBancoRegras regras(GerarRemessaFn gerarRemessa, LerRetornoFn lerRetorno)
{
    return {Banco::Codigo,
            &Banco::GetNomeBanco,
            &Banco::CalcularDigitoNossoNumero,
            &Banco::GetCampoLivreCodigoBarra,
            &Banco::FormatarBoleto,
            gerarRemessa,
            lerRetorno};
}

// For these banks both file operations return false without an exception, so callers have to look
// at the result.
template <class Banco>
constexpr TzbBancoRegras semArquivos()
{
    return regras<Banco>(semRemessa, semRetorno);
}

template <class Banco>
constexpr TzbBancoRegras arquivosIndisponiveis()
{
    return regras<Banco>(remessaIndisponivel<Banco>, retornoIndisponivel<Banco>);
}

// Being constexpr, the table is complete before any dynamic initialisation runs. Rows are not
// sorted by code (707, 237, 001), so a binary search on them would fail. Only 341, 653 and 104
// point at real file routines; a bank that gains some moves from its stub helper to regras with
// both functions.
constexpr TzbBancoRegras kBancos[] = {
    semArquivos<TzbBanco707>(),
    semArquivos<TzbBanco237>(),
    arquivosIndisponiveis<TzbBanco001>(),
    arquivosIndisponiveis<TzbBanco004>(),
    arquivosIndisponiveis<TzbBanco275>(),
    arquivosIndisponiveis<TzbBanco356>(),
    arquivosIndisponiveis<TzbBanco033>(),
    regras<TzbBanco341>(GerarRemessa341, LerRetorno341),
    arquivosIndisponiveis<TzbBanco453>(),
    arquivosIndisponiveis<TzbBanco422>(),
    arquivosIndisponiveis<TzbBanco399>(),
    arquivosIndisponiveis<TzbBanco479>(),
    arquivosIndisponiveis<TzbBanco409>(),
    arquivosIndisponiveis<TzbBanco347>(),
    regras<TzbBanco653>(GerarRemessa653, LerRetorno653),
    arquivosIndisponiveis<TzbBanco745>(),
    semArquivos<TzbBanco748>(),
    semArquivos<TzbBanco756>(),
    regras<TzbBanco104>(GerarRemessa104, LerRetorno104),
    arquivosIndisponiveis<TzbBanco246>(),
    arquivosIndisponiveis<TzbBanco212>(),
    arquivosIndisponiveis<TzbBanco643>(),
    semArquivos<TzbBanco224>(),
    arquivosIndisponiveis<TzbBanco021>(),
    arquivosIndisponiveis<TzbBanco604>(),
    semArquivos<TzbBanco329>(),
    semArquivos<TzbBanco457>(),
    semArquivos<TzbBanco094>(),
    semArquivos<TzbBanco274>(),
    arquivosIndisponiveis<TzbBanco594>(),
};

}  // namespace

// The span takes its length from the array, so a new row needs no count changed, and it stays
// valid for the whole run.
std::span<const TzbBancoRegras> TabelaBancosRegras() { return kBancos; }

}  // namespace zelva::boletos
