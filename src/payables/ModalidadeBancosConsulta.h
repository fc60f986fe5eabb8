#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QString>

#include "payables/PassosModalidade.h"

// The tabs of the four paying banks whose modalities come from the
// database (Banrisul 41, Safra 422, Sofisa 637, Sicoob 756): which sheet
// and fields a modality shows (the set-up), what a new record drops and
// takes by default when its modality changes (the clean-up), the Banrisul
// clearing-house choice and the Banrisul checks of the save. Each gives the
// steps the editor takes (PassosModalidade). Pure.
namespace zelva {

// Whether the bank's tab takes its modalities from the look-up views.
[[nodiscard]] bool BancoDeConsulta(int banco);

// What the rules read of the tab besides the record.
struct TelaBancoConsulta {
    // The chosen item of a group the record does not bind (the layout
    // groups of the bills-and-taxes sheets), -1 for none.
    std::function<int(const QString&)> item;
    // The modality the last clean-up of this tab applied
    // (V_ModalidadePagamento), empty since the tab was shown.
    QString modalidadeAnterior;
};

// The bank's set-up (ConfiguraModalidadeBanrisul and its kin): the page
// control and every sheet hidden, the favoured-party panel shown, then the
// sheet of the modality's group with its fields. Nothing for another bank.
[[nodiscard]] std::vector<Passo> ConfiguraModalidadeBanco(int banco, const ContextoModalidade& contexto,
                                                          const TelaBancoConsulta& tela);

// The bank's clean-up (LimpaCamposBanrisul and its kin), only on a new
// record: the steps and, when a branch ran, the modality it applied (the
// editor's next modalidadeAnterior).
struct LimpezaBanco {
    std::vector<Passo> passos;
    std::optional<QString> modalidade;
};
[[nodiscard]] LimpezaBanco LimpaCamposBanco(int banco, const ContextoModalidade& contexto,
                                            const TelaBancoConsulta& tela);

// A click of the Banrisul clearing-house group (also bound to Safra's,
// always reading Banrisul's): its PIX panel follows the PIX item, a key is
// dropped outside modality 45, and the PIX item outside 45 is refused
// (aborta: the group goes back to the record's value).
struct CliqueCamara {
    std::vector<Passo> passos;
    bool aborta = false;
};
[[nodiscard]] CliqueCamara CliqueCamaraCompensacao(const ContextoModalidade& contexto, bool grupoHabilitado,
                                                   int item);

// The Banrisul checks of the save (paying bank 41): the clearing-house
// item, the key-kind item and the key as typed. The refusal's text, shown
// in an information box captioned LegendaOpcaoNaoDisponivel.
[[nodiscard]] std::optional<QString> VerificaPixBanrisul(const ContextoModalidade& contexto, int itemCamara,
                                                         int itemTipoChave, const QString& chave);
[[nodiscard]] QString LegendaOpcaoNaoDisponivel();

// The names the rules give each bank's tab.
struct NomesBancoConsulta {
    int banco = 0;
    const char* pagina = "";           // the page control
    std::vector<const char*> folhas;   // its sheets
    const char* painelFavorecido = "";
    const char* grupoCamara = "";      // the clearing-house group
    const char* caixaCodigo = "";      // the boleto code field
    const char* rotuloBanco = "";      // the payee bank's name on the title sheet
    const char* rotuloTipoCodBar = "";
    const char* bancoConta = "";       // the payee bank of the account sheet
    const char* bancoTitulo = "";      // the payee bank of the title sheet
    const char* rotuloExercicio = "";
    const char* exercicio = "";
    std::vector<const char*> referencia;  // reference number and payment code
};
[[nodiscard]] const NomesBancoConsulta* NomesDoBancoConsulta(int banco);

}  // namespace zelva
