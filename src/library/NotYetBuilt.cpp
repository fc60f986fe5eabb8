// The exports whose work this version of the library does not do yet: each
// raises a zelva::Exception saying what is missing, which reaches the host
// through the export.

#include "host/interface/Exports.h"
#include "platform/core/Errors.h"

namespace {

constexpr const char* kGerador = "o gerador de remessa deste banco";
constexpr const char* kBoletos = "a impressão destes boletos";
constexpr const char* kDuplicatas = "a impressão destas duplicatas";

// The routine of an export, whatever the export passes it.
auto naoDisponivel(const char* rotina, const char* oque)
{
    return [rotina, oque](auto&&...) {
        throw zelva::Exception(QString::fromUtf8(rotina) + QStringLiteral(": ") + QString::fromUtf8(oque)
                               + QStringLiteral(" ainda não está disponível nesta versão da biblioteca."));
    };
}

}  // namespace

ZELVA_FORM_EXPORT(ex_impressao_cheque_pevrona, "Financeiro/Pagamentos", "&Impressão de cheques...",
                  naoDisponivel("TF_Impressao_Cheque_Pevrona", "a tela de impressão de cheques"))

// Banks other than Bradesco have one writer for whatever layout the account has.

ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_banco_do_brasil,
                             "Boletos da nota de saída - Banco do &Brasil...",
                             naoDisponivel("ImprimeBoletosNotaSaidaBancoDoBrasil", kBoletos))
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_bradesco, "Boletos da nota de saída - Bra&desco...",
                             naoDisponivel("ImprimeBoletosNotaSaidaBradesco", kBoletos))
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_credinosp, "Boletos da nota de saída - &Credinosp...",
                             naoDisponivel("ImprimeBoletosNotaSaidaCredinosp", kBoletos))
ZELVA_TITLES_PRINTOUT_EXPORT(ex_imprime_boletos_nota_saida_real, "Boletos da nota de saída - Banco &Real...",
                             naoDisponivel("ImprimeBoletosNotaSaidaReal", kBoletos))
ZELVA_TITLES_PRINTOUT_EXPORT(ex_impressao_boleto_gorvale, "Boleto &Gorvale...",
                             naoDisponivel("ImprimeBoletoGorvale", kBoletos))
ZELVA_INVOICE_PRINTOUT_EXPORT(ex_impressao_duplicata_lunquavert, "Duplicata &Lunquavert...",
                              naoDisponivel("ImprimeDuplicataLunquavert", kDuplicatas))
ZELVA_INVOICE_PRINTOUT_EXPORT(ex_impressao_duplicata_vordalina, "Duplicata &Vordalina...",
                              naoDisponivel("ImprimeDuplicataVordalina", kDuplicatas))
