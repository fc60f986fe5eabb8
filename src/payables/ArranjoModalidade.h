#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "payables/PassosModalidade.h"

// How the payment-modality editor arranges the paying bank's tab for the
// record's posting-form code: the page shown, the panels, captions, enabled
// fields and purpose items of each bank, the favoured party, payer and
// drawer a new row takes, and the Bradesco Pagfor and HSBC tabs as the
// editor opens. Each gives the steps the editor takes (PassosModalidade).
namespace zelva {

// ConfiguraTelaModalidade's own part, for the banks whose codes the editor
// fixes (1, 33, 237 in both layouts, 341, 356, 409, 745); the common start
// (the Bradesco PIX page and the Santander observation hidden) for every
// bank. Banrisul, Safra, Sofisa and Sicoob are arranged by their own pairs,
// HSBC by the editor's show. After these steps the editor applies
// PadroesFavorecido.
[[nodiscard]] std::vector<Passo> ConfiguraTelaModalidade(const ContextoModalidade& contexto);

// The local company of the title (zelva_fis.empresa), for the Itaú payer.
struct EmpresaLocal {
    QString cgc;
    QString razaoSocial;
    QString tipoPessoa;
};

// The favoured-party, payer and drawer defaults, after the bank's steps:
// mostrado tells whether a panel or a tab is shown now; empresa is the
// title's local company, when it was found.
[[nodiscard]] std::vector<Passo> PadroesFavorecido(const ContextoModalidade& contexto,
                                                   const std::function<bool(const QString&)>& mostrado,
                                                   const std::optional<EmpresaLocal>& empresa);

// The Bradesco Pagfor tab (bank 237, a layout other than "CNAB 240") and
// the HSBC tab as the editor's show arranges them by the code, before
// ConfiguraTelaModalidade; nothing for another bank.
[[nodiscard]] std::vector<Passo> ArranjoAbertura(const ContextoModalidade& contexto);

// The Bradesco Pagfor sheet of the row's code on PageControl2: the show
// switches the tabs of pages 0-3 (paginas 4) and knows no DDA sheet; the
// posting-form combo switches all five (paginas 5).
void ArranjaFolhaPagfor(Passos& passos, int paginas);

// The HSBC sheets of PageControl3 for the row's code: caption, purpose,
// account fields, value and INSS group, as the show (combo false) or the
// posting-form combo arranges them.
void ArranjaFolhaHsbc(Passos& passos, bool combo);

}  // namespace zelva
