#pragma once

#include <optional>
#include <vector>

#include <QString>

#include "payables/PassosModalidade.h"

// The forms of launch ("forma de lançamento") of the payment-modality
// editor's bank tabs: each combo's items in order with the modality code
// they store, and what choosing one writes, clears and arranges, as steps
// (PassosModalidade). Also the small field defaults of those tabs. Pure.
namespace zelva {

enum class ComboFormaLancamento {
    BradescoPagfor,   // DBComboBox1
    Hsbc,             // DBComboBox2
    Real,             // dbFormaLancamentoReal
    Unibanco,         // dbFormaLancamentoUnb
    Citibank,         // dbFormaLancamentoCtb
    Itau,             // dbFormaLancamentoItau
    Santander,        // dbFormaLancamentoSantander
    BradescoCnab240,  // DBCBFormaLancamentoBradesco, a sorted list
    Brasil,           // dbFormaLancamento
};

struct ItemFormaLancamento {
    QString texto;   // as the combo lists it and DESCRICAO_MODALIDADE stores it
    QString codigo;  // MODALIDADE_PAGAMENTO; empty for the blank HSBC item
    bool transferencia = false;  // Santander: may carry the title's electronic-payment note
};

// The combo's items in the order of its list (the Bradesco CNAB 240 list
// in its sorted order).
[[nodiscard]] const std::vector<ItemFormaLancamento>& ItensFormaLancamento(ComboFormaLancamento combo);

// The combo item a stored DESCRICAO_MODALIDADE selects: the item of that
// text, or of that text without its trailing blanks; none for another.
[[nodiscard]] std::optional<int> ItemDaDescricao(ComboFormaLancamento combo, const QString& descricao);

// The combo name the editor gives the combo.
[[nodiscard]] QString NomeComboFormaLancamento(ComboFormaLancamento combo);

// What the combo's change handler does for the chosen item (-1 for none):
// the code and defaults written, the columns cleared, the sheets arranged,
// the messages given and, but for Pagfor and HSBC, the screen set-up
// (Passo::Tipo::ConfiguraTela) last. The combos of Pagfor, HSBC and Banco
// do Brasil change only through their drop-down lists.
[[nodiscard]] std::vector<Passo> PassosFormaLancamento(ComboFormaLancamento combo, int item,
                                                       const ContextoModalidade& contexto);

// AplicaFormaLancamentoBrasil: the Banco do Brasil posting form (the item
// of dbFormaLancamento, -1 for none) as its code and defaults; nothing
// unless the paying bank is 1. FormShow runs it alone; the combo's change
// runs it and then the screen set-up.
[[nodiscard]] std::vector<Passo> AplicaFormaLancamentoBrasil(int item, const ContextoModalidade& contexto);

// The Santander warning given when a code that may not carry it is chosen
// for a title with an electronic-payment note.
[[nodiscard]] QString AvisoObservacaoPagfor();

// The small field defaults of these tabs.
// Leaving a favoured-party name (DBEdit32, edtSofisaFavorecido,
// edtBanrisulFavorecido, edtSafraFavorecido).
[[nodiscard]] std::vector<Passo> SaidaNomeFavorecido(const ContextoModalidade& contexto);
// Leaving the balance-check hour of the Pagfor DOC sheet (AdrockDBDateTimeEdit4).
[[nodiscard]] std::vector<Passo> SaidaHoraConsultaSaldoDoc(const ContextoModalidade& contexto);
// Leaving the HSBC account kind (AdrockDBRadioGroup6).
[[nodiscard]] std::vector<Passo> SaidaTipoContaHsbc(const ContextoModalidade& contexto);
// Leaving the DDA account kind (cxDBRadioGroup10); grupoDocumentoVisivel
// tells whether the document-kind group cxDBRadioGroup18 is shown.
[[nodiscard]] std::vector<Passo> SaidaTipoContaDda(const ContextoModalidade& contexto, bool grupoDocumentoVisivel);
// A change of an FGTS payment check box (ckPagFGTSBB, ckPagFGTSReal,
// CkBPgtoFGTSSicoob, cxDBCheckBox1, cxDBCheckBox2), with the box's new
// PAGAMENTO_FGTS in the record.
[[nodiscard]] std::vector<Passo> MudancaPagamentoFgts(const ContextoModalidade& contexto);

}  // namespace zelva
