// The extern "C" entry points of the library. The host calls them by name
// with the original's 32-bit arguments, here intptr_t; host objects come by
// reference (the address of the host's variable holding the object), except
// the payment password dialog, which comes as the object.

#include <cstdint>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradescoV2.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "bankfiles/return/hsbc/U_ProcessarRetornoHSBC.h"
#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"
#include "bankfiles/return/safra/U_ProcessarRetornoSafra.h"
#include "bankfiles/return/unibanco/U_ProcessarRetornoUnibanco.h"
#include "boletos/engine/DemonstracaoBoleto.h"
#include "frame/Library.h"
#include "library/NotYetBuilt.h"
#include "frame/search/DemonstracaoPesquisa.h"
#include "host/interface/HostObjects.h"

#define ZELVA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

template <class T>
T*& hostVariable(intptr_t address)
{
    return *reinterpret_cast<T**>(address);
}

template <class T>
T* hostObject(intptr_t address)
{
    return reinterpret_cast<T*>(address);
}

bool modalFlag(intptr_t value)
{
    return (value & 0xFF) != 0;
}

// Copies UTF-8 text into a caller's buffer, always terminated, cut at a
// character boundary when the buffer is short.
void writeText(const QByteArray& text, char* out, intptr_t outSize)
{
    if (out == nullptr || outSize <= 0)
        return;
    qsizetype n = std::min<qsizetype>(text.size(), qsizetype(outSize - 1));
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    std::memcpy(out, text.constData(), std::size_t(n));
    out[n] = '\0';
}

__attribute__((constructor)) void libraryLoaded()
{
    zelva::CarregaBiblioteca();
}

__attribute__((destructor)) void libraryUnloaded()
{
    zelva::DescarregaBiblioteca();
}

}  // namespace

using namespace zelva;

ZELVA_EXPORT void DBSync(intptr_t, intptr_t handle, intptr_t)
{
    zelva::DBSync(reinterpret_cast<db::Connection*>(handle));
}

ZELVA_EXPORT void LibExit()
{
    zelva::LibExit();
}

ZELVA_EXPORT void ex_aprovacaotitulopagar(intptr_t, intptr_t modal)
{
    MostraFormulario(CriaF_AprovacaoTituloPagar(), modalFlag(modal));
}

ZELVA_EXPORT void ex_impressao_cheque_pevrona(intptr_t, intptr_t modal)
{
    MostraFormulario(CriaF_Impressao_Cheque_Pevrona(), modalFlag(modal));
}

#define ZELVA_PAYMENT_EXPORT(exportName, routine)                                                      \
    ZELVA_EXPORT void exportName(intptr_t form, intptr_t senha)                                        \
    {                                                                                                  \
        routine(hostVariable<TF_Enviar_Pagamento_Banco>(form), hostObject<TF_Enviar_Pagamento_Banco_Senha>(senha)); \
    }

ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_bradesco, GeraPagamentoEletronicoBradesco)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_bradesco_v2, GeraPagamentoEletronicoBradescoV2)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_safra, GeraPagamentoEletronicoSafra)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_bradescocnab240, GeraPagamentoEletronicoBradescoCNAB240)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_cnab240, GeraPagamentoEletronicoCNAB240)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_brasil, GeraPagamentoEletronicoBrasil)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_citibank, GeraPagamentoEletronicoCitiBank)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_hsbc, GeraPagamentoEletronicoHSBC)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_itau, GeraPagamentoEletronicoItau)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_real, GeraPagamentoEletronicoReal)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_unibanco, GeraPagamentoEletronicoUnibanco)
ZELVA_PAYMENT_EXPORT(ex_gera_pagamento_eletronico_santander, GeraPagamentoEletronicoSantander)

#define ZELVA_RETURN_EXPORT(exportName, routine)                                                       \
    ZELVA_EXPORT void exportName(intptr_t form) { routine(hostVariable<TF_Processar_Retorno>(form)); }

ZELVA_RETURN_EXPORT(ex_processar_retorno_bradesco, retorno::ProcessarRetornoBradesco)
ZELVA_RETURN_EXPORT(ex_processar_retorno_bradescocnab240, retorno::ProcessarRetornoBradescoCNAB240)
ZELVA_RETURN_EXPORT(ex_processar_retorno_cnab240, retorno::ProcessarRetornoCNAB240)
ZELVA_RETURN_EXPORT(ex_processar_retorno_safra, retorno::ProcessarRetornoSafra)
ZELVA_RETURN_EXPORT(ex_processar_retorno_brasil, retorno::ProcessarRetornoBrasil)
ZELVA_RETURN_EXPORT(ex_processar_retorno_hsbc, retorno::ProcessarRetornoHSBC)
ZELVA_RETURN_EXPORT(ex_processar_retorno_itau, retorno::ProcessarRetornoItau)
ZELVA_RETURN_EXPORT(ex_processar_retorno_real, retorno::ProcessarRetornoREAL)
ZELVA_RETURN_EXPORT(ex_processar_retorno_unibanco, retorno::ProcessarRetornoUnibanco)
ZELVA_RETURN_EXPORT(ex_processar_retorno_santander, retorno::ProcessarRetornoSantander)

#define ZELVA_BOLETO_EXPORT(exportName, routine)                                                       \
    ZELVA_EXPORT void exportName(intptr_t titulos, intptr_t rdprint)                                   \
    {                                                                                                  \
        routine(hostVariable<TDataSet>(titulos), hostVariable<TRDprint>(rdprint));                     \
    }

ZELVA_BOLETO_EXPORT(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
ZELVA_BOLETO_EXPORT(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
ZELVA_BOLETO_EXPORT(ex_imprime_boletos_nota_saida_credinosp, ImprimeBoletosNotaSaidaCredinosp)
ZELVA_BOLETO_EXPORT(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)
ZELVA_BOLETO_EXPORT(ex_impressao_boleto_gorvale, ImprimeBoletoGorvale)

ZELVA_EXPORT void ex_impressao_duplicata_lunquavert(intptr_t form)
{
    ImprimeDuplicataLunquavert(hostVariable<TF_Nota_Saida>(form));
}

ZELVA_EXPORT void ex_impressao_duplicata_vordalina(intptr_t form)
{
    ImprimeDuplicataVordalina(hostVariable<TF_Nota_Saida>(form));
}

// The bar code and digitable line of one boleto, for a person to compare
// with a bank's. `argumentos` is UTF-8 text, one field a line: bank, due
// date dd/mm/aaaa, amount 1234,56, nosso número, then agency, account,
// portfolio and agreement (these four may be empty or left out). `saida`
// receives UTF-8 text of at most tamanhoSaida - 1 bytes, always terminated:
// the boleto's lines separated by '\n' (returns 0), or why it was refused
// (returns 1). 4096 bytes is always room enough.
ZELVA_EXPORT intptr_t ex_demonstracao_boleto(const char* argumentos, char* saida, intptr_t tamanhoSaida)
{
    try {
        const QStringList campos = QString::fromUtf8(argumentos ? argumentos : "").split(u'\n');
        const QStringList linhas = boletos::DemonstracaoBoleto(boletos::LerDadosDemonstracao(campos));
        writeText(linhas.join(u'\n').toUtf8(), saida, tamanhoSaida);
        return 0;
    } catch (const std::exception& e) {
        // Nothing may cross into the host as an exception.
        writeText(QByteArray(e.what()), saida, tamanhoSaida);
        return 1;
    }
}

// The library's word search over the banks, opened as a form export (the
// flag is ignored: a search is always modal). The chosen bank's code goes to
// the standard output, a line for the person at the terminal.
ZELVA_EXPORT void ex_demonstracao_pesquisa(intptr_t, intptr_t)
{
    const QByteArray linha = DemonstracaoPesquisa().toUtf8() + '\n';
    std::fputs(linha.constData(), stdout);
    std::fflush(stdout);
}
