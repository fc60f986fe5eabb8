#pragma once

// The items of a customer return on its note, as the header editor lists
// them (Q_Item_Devolucao over kSqlItensDevolucao, saved by
// kUpdItensDevolucao) and its item dialog corrects them, and what the header
// does after a returned item changed. The header editor calls:
//
//     b_modifica_item_devolucaoClick: the dialog TF_NotasEntradaDetalheItemDevolucao by name,
//                                     then CalculaValores(...)
//
// The dialog reads the note once through LeNotaDevolucao.
#include <functional>
#include <optional>

#include <QDate>
#include <QString>
#include <QVariant>

#include "platform/core/Decimal.h"

namespace zelva {

class TField;
class TQuery;

// The day a date column holds; none when it is empty.
[[nodiscard]] QDate DiaDoCampo(const TField& campo);

// The returned items of a note (:SEQUENCIAL_NOTA_ENTRADA) with the product's
// unit and fiscal classification, the descriptions of the CFOP, the tax
// situations and the credit base and type, and the situations' kinds; the
// change the dialog saves, by the item's key.
extern const char* const kSqlItensDevolucao;
extern const char* const kUpdItensDevolucao;

// The list's display formats: amounts ",0.00", the quantity
// "###,###,##0.0000", the weight ",0.000", freight, the PIS and COFINS rates
// and the deferred ICMS ",0.0000".
void FormataItensDevolucao(TQuery& itens);

// What the returned items' rules read of their note, its company, its
// customer and its entry category.
struct NotaDevolucao {
    QVariant empresa;
    QString ramoAtividade;
    QDate dataEmissao;
    bool frete = false;
    QString ufEmpresa;
    QString ufCliente;
    // Set only when the customer has a SUFRAMA registration.
    std::optional<QDate> validadeSuframa;
    bool beneficioPisCofins = false;
    bool consumidorFinal = false;
    bool deduzIcmsPis = false;
    bool deduzIcmsCofins = false;
    double notaTransferenciaIcms = 0;
    double possuiRegimeEspecial = 0;
};
// Nothing when the note is not there.
[[nodiscard]] std::optional<NotaDevolucao> LeNotaDevolucao(const QVariant& sequencialNota);

// The freight and insurance of all items of the return, written to the
// return whatever they add up to.
struct FreteSeguroDevolucao {
    Decimal frete, seguro;
};
FreteSeguroDevolucao AtualizaValorNotaDevolucao(const QVariant& idDevolucao);

// The header's side: the return's sums written as above, and the note's
// freight set to the freight sum and saved through gravaCabecalho (which
// posts the header and commits its cached change); the header is in edit
// before and after.
FreteSeguroDevolucao AtualizaValorNota(TQuery& cabecalho, const std::function<void()>& gravaCabecalho);

// What the header editor does for the refresh of a return note.
struct RefrescoDevolucao {
    // Posts the header and commits its cached change.
    std::function<void()> gravaCabecalho;
    // Reads the browser's notes again on the note's key and puts it in edit.
    std::function<void(const QVariant& sequencialNota)> reabreCabecalho;
    // Reopens the summary and the other-tax lists.
    std::function<void()> reabreTributacao;
};

// After a returned item changed: the header saved, the freight and
// insurance brought up to date, the note totalled again from its return
// (ZELVA_VEN.PKG_DEVOLUCAO_CLIENTE.ATUALIZAR_NOTA) and its summary taxes
// made again (GERA_TRIBUTACAO_RESUMIDA), each step committed. A note that
// is no customer return is left untouched (false).
bool CalculaValores(TQuery& cabecalho, const RefrescoDevolucao& refresco);

}  // namespace zelva
