/*
 * Keeps one table of bank rows, filled by RegistroBanco objects, and answers look-ups in it by
 * three-digit code. RegrasDoBanco does the plain look-up and returns nullptr for no bank.
 * RegrasParaOperacao passes that result to ExigirOperacao, which either returns a row whose
 * operation can be called or raises the message for what is missing. CodigoRegrasBoleto picks the
 * code a single boleto is looked up by.
 */
#include "boletos/engine/zbBancoRegras.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Errors.h"

namespace zelva::boletos {
namespace {

// The rows, and code 0 to 999 to its place among them (-1: no bank). A
// function's static, so that a bank's unit registering before any other
// finds it made.
struct Tabela {
    std::vector<TzbBancoRegras> linhas;
    std::array<int, 1000> indice;
};

Tabela& tabela()
{
    static Tabela t = [] {
        Tabela vazia;
        // Place 0 is a real row, so an unused code has to hold -1; a zero-filled index would
        // answer every unknown code with the first bank.
        vazia.indice.fill(-1);
        return vazia;
    }();
    return t;
}

struct Mensagens { const char16_t* semBanco; const char16_t* semOperacao; };

Mensagens mensagens(OperacaoBanco operacao)
{
    switch (operacao) {
    case OperacaoBanco::Nome:
        return {u"O banco %1 não está disponível", u"O nome do banco %1 não está disponível"};
    case OperacaoBanco::CalcularDigitoNossoNumero:
        return {u"Os boletos para o banco %1 não estão disponíveis",
                u"O cálculo do dígito do nosso número para o banco %1 não está disponível"};
    case OperacaoBanco::CodigoBarra:
        return {u"Os boletos para o banco %1 não estão disponíveis",
                u"A geração de código de barras para títulos do banco %1 não está disponível"};
    case OperacaoBanco::GerarRemessa:
        return {u"Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
                u"A geração de arquivo remessa para o banco %1 não está disponível"};
    case OperacaoBanco::LerRetorno:
        return {u"Processamento de arquivos remessa / retorno para o banco %1 não está disponível",
                u"O processamento de arquivo retorno do banco %1 não está disponível"};
    }
    // Reached only by a value outside the enumeration, since every case above returns.
    return {u"O banco %1 não está disponível", u"O banco %1 não está disponível"};
}

// Tells whether the row's pointer for this operation is set, so a caller past this check can call
// it without testing for nullptr.
bool temOperacao(const TzbBancoRegras& r, OperacaoBanco operacao)
{
    switch (operacao) {
    case OperacaoBanco::Nome: return r.GetNomeBanco != nullptr;
    case OperacaoBanco::CalcularDigitoNossoNumero: return r.CalcularDigitoNossoNumero != nullptr;
    case OperacaoBanco::CodigoBarra: return r.GetCampoLivreCodigoBarra != nullptr;
    case OperacaoBanco::GerarRemessa: return r.GerarRemessa != nullptr;
    case OperacaoBanco::LerRetorno: return r.LerRetorno != nullptr;
    }
    return false;
}

}  // namespace

RegistroBanco::RegistroBanco(const TzbBancoRegras& regras)
{
    Tabela& t = tabela();
    assert(std::strlen(regras.Codigo) == 3 && t.indice[std::size_t(std::atoi(regras.Codigo))] < 0);
    // Kept in code order, so the table reads the same whatever order the
    // banks' units were initialised in.
    const auto antes = std::find_if(t.linhas.begin(), t.linhas.end(), [&](const TzbBancoRegras& r) {
        // Codes of three digits sort as text in the same order as by number, so strcmp is enough.
        return std::strcmp(r.Codigo, regras.Codigo) > 0;
    });
    t.linhas.insert(antes, regras);
    // An insertion moves every later row, so the places are renumbered: with 001 and 341 present,
    // adding 237 gives it place 1 and moves 341 from 1 to 2.
    for (std::size_t i = 0; i < t.linhas.size(); ++i)
        t.indice[std::size_t(std::atoi(t.linhas[i].Codigo))] = int(i);
}

// The span points into the vector, so a later registration can leave it dangling; the same holds
// for the pointer from RegrasDoBanco.
std::span<const TzbBancoRegras> TabelaBancosRegras() { return tabela().linhas; }

const TzbBancoRegras* RegrasDoBanco(const QString& codigo)
{
    if (codigo.size() != 3)
        return nullptr;
    int n = 0;
    for (const QChar c : codigo) {
        // Only ASCII digits pass, which keeps n between 0 and 999 and so inside the index: "237"
        // goes 2, 23, 237.
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return nullptr;
        n = n * 10 + (c.unicode() - u'0');
    }
    const Tabela& t = tabela();
    const int linha = t.indice[std::size_t(n)];
    return linha < 0 ? nullptr : &t.linhas[std::size_t(linha)];
}

QString CodigoRegrasBoleto(const TzbTitulo& ATitulo)
{
    const QString& guardado = ATitulo.Cedente.ContaBancaria.Banco.Codigo();
    // A stored code is already three digits (or empty) but for bank 229's.
    const QString codigo = guardado.size() == 3 ? guardado : Formatar(guardado, 3, false, u'0');
    // Bank 229's boletos are issued under bank 237's rules.
    return codigo == QLatin1String("229") ? QStringLiteral("237") : codigo;
}

const TzbBancoRegras& RegrasParaOperacao(const QString& codigo, OperacaoBanco operacao)
{
    return ExigirOperacao(RegrasDoBanco(codigo), codigo, operacao);
}

const TzbBancoRegras& ExigirOperacao(const TzbBancoRegras* r, const QString& codigo, OperacaoBanco operacao)
{
    // The code serves only to fill %1 in the text; the row is not checked against it.
    const Mensagens m = mensagens(operacao);
    if (r == nullptr)
        throw Exception(QString::fromUtf16(m.semBanco).arg(codigo));
    if (!temOperacao(*r, operacao))
        throw Exception(QString::fromUtf16(m.semOperacao).arg(codigo));
    return *r;
}

}  // namespace zelva::boletos
