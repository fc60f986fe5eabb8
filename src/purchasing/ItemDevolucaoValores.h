#pragma once

#include <optional>
#include <vector>

#include <QDate>
#include <QString>

#include "platform/core/Decimal.h"

// The values of one item of a customer return, as its dialog recomputes
// them from the sale data kept with the item and the kinds of its tax
// situations. Nothing reads the database here: the dialog gathers the row,
// the situations and the note, and writes back what these functions leave.
namespace zelva::item_devolucao {

// The kinds of the row's tax situations (CODIGO_TIPO_TRIBUTACAO: 1 taxed).
struct Situacoes {
    int tipoIcms = 0;
    bool icmsComReducao = false;
    bool substituicao = false;
    bool diferimento = false;
    int tipoIpi = 0;
    int tipoPis = 0;
};

// What the note and its company add to the recomputation.
struct Nota {
    QString ramoAtividade{};
    QDate dataEmissao{};
    // Set only when the note's customer has a SUFRAMA registration.
    std::optional<QDate> validadeSuframa{};
    bool beneficioPisCofins = false;
    bool deduzIcmsPis = false;
    bool deduzIcmsCofins = false;
};

// One returned item: its quantities, sale data, rates and the values the
// recomputation writes. Null columns count as 0.
struct Item {
    QString unidade{};
    Decimal quantidade{}, peso{}, valorUnitario{}, valorTotal{};
    Decimal valorSeguro{}, valorFrete{};
    bool vendaOrgaoPublico = false;
    Decimal descontoPromocional{}, descontoConcedido{}, valorUnitarioPauta{}, margemLucro{}, anulacaoProporcional{};
    QDate dataEmissao{};
    bool agregarIpiIcms = false;
    int modalidadeIcms = 0;
    int codigoTipoTributacaoIcms = 0;
    int substituicaoTributaria = 0;

    Decimal aliquotaIcms{}, reducaoBaseIcms{}, baseCalculoIcms{}, valorIcms{}, icmsDiferido{};
    Decimal baseCalculoIcmsSt{}, aliquotaIcmsSt{}, aliquotaReducaoIcmsSt{}, valorIcmsSt{};
    Decimal aliquotaIpi{}, baseCalculoIpi{}, valorIpi{};
    Decimal aliquotaPis{}, aliquotaCofins{}, baseCalculoPis{}, baseCalculoCofins{}, valorPis{}, valorCofins{};
    Decimal baseIcmsIsentasOutras{}, baseReducao{}, aliquotaDescontoIcmsIsento{}, valorDescontoIcmsIsento{};
};

// Which groups of values a recomputation writes.
struct Grupos {
    bool icms = true, st = true, ipi = true, pis = true, cofins = true;
};

// Which of the dialog's tax edits a situation leaves open.
struct Campos {
    bool reducaoIcms = false;
    bool baseIcms = false;
    bool icmsSt = false;
    bool icmsDiferido = false;
};

// The quantity the item's price applies to: the weight of an item sold by
// the kilogram ("KG") that has one, else the quantity.
[[nodiscard]] Decimal QuantidadeBase(const QString& unidade, const Decimal& quantidade, const Decimal& peso);

// The item's total: the price times that quantity, rounded to the cent with
// halves to even. Every total of a returned item, shown or recomputed, is
// this one, whatever the company's activity.
[[nodiscard]] Decimal ValorTotal(const QString& unidade, const Decimal& quantidade, const Decimal& peso,
                                 const Decimal& valorUnitario);

// Frees or locks the tax edits by the row's situations and zeroes what a
// locked edit holds; with recalcula the IPI and PIS/COFINS bases take the
// item's total and their values follow from the rates.
[[nodiscard]] Campos HabilitaCamposPorSituacao(Item& item, const Situacoes& situacoes, bool recalcula);

// Recomputes the item's total, bases and taxes for the groups asked.
// regrasPisCofins holds the tax types (3 PIS, 4 COFINS) of the CFOP's tax
// rules that apply to the note's customer and product.
void CalculaImpostosItem(Item& item, const Situacoes& situacoes, const Nota& nota, Grupos grupos,
                         const std::vector<int>& regrasPisCofins);

}  // namespace zelva::item_devolucao
