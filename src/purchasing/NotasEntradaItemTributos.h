#pragma once

#include <functional>
#include <optional>

#include <QString>

// The recomputation of a purchase-note item's taxes from its three tax
// situation codes (ICMS, IPI, PIS/COFINS): the tax types read, the bases
// and values the caller asks for recomputed, and how the dependent edits
// must stand, as a view state the item editor applies. The system computes
// these bases and values in double and stores them as they come (only the
// pauta and the relieved-ICMS pair are rounded), so the item's tax columns
// are doubles here, read and written as the dataset holds them.
namespace zelva {

// The item's columns the recomputation reads and writes; an empty column
// is 0, except the retained ICMS-ST format and the CFOP, whose absence
// counts.
struct ItemTributos {
    std::optional<double> cfop;
    double valorMercadoria = 0, valorTotal = 0, valorIpi = 0, quantidadeConversao = 0;
    double valorUnitarioPauta = 0;
    int modalidadeIcms = 0;
    double icms = 0, reducaoIcms = 0, baseCalculoIcms = 0, valorIcmsNfe = 0, icmsDiferido = 0;
    double baseCalculoIpi = 0, ipi = 0, valorIpiNfe = 0;
    double baseCalculoPis = 0, baseCalculoCofins = 0, aliquotaPis = 0, aliquotaCofins = 0;
    double valorPisNfe = 0, valorCofinsNfe = 0;
    double baseCalculoIss = 0, aliquotaIss = 0, valorIss = 0;
    std::optional<double> formatoIcmsStRetido;
    double baseIcmsSt = 0, aliquotaIcmsSt = 0, aliquotaReducaoIcmsSt = 0, anulacaoProporcional = 0, valorIcmsSt = 0;
    double baseIcmsStRetido = 0, aliquotaIcmsStRetido = 0, aliquotaRedIcmsStRetido = 0, valorIcmsStRetido = 0;
    int creditaIcms = 0, creditaIcmsSt = 0, creditaIpi = 0, creditaPis = 0, creditaCofins = 0;
    double valorIcmsDestacadoNfe = 0, difalValorCombatePobreza = 0;
    int possuiExcecaoBasePisCofins = 0;
    int deduzIcmsBasePis = 0, deduzIcmsBaseCofins = 0, deduzFecpBasePis = 0, deduzFecpBaseCofins = 0;
    double aliquotaDesoneracao = 0, valorDesoneracao = 0;

    bool operator==(const ItemTributos&) const = default;
};

// What the recomputation reads of the note and of the header editor.
struct CabecalhoTributos {
    double descontos = 0, despesasAcessorias = 0, frete = 0, totalProdutos = 0, valorServico = 0;
    int liminarExcluirIcmsBasePis = 0;
    int empresa = 0;
    double notaTransferenciaIcms = 0;  // 1: an ICMS transfer note
    double possuiRegimeEspecial = 0;   // 1: the note has a special tax regime
};

// The switches of verifica_situacao, in its parameter order.
struct ChavesTributos {
    bool pergunta = false;
    bool atualiza_base = false;
    bool atualiza_valor_imposto = false;
    bool atualiza_base_ipi = false;
    bool atualiza_valor_ipi = false;
    bool atualiza_base_pis_cofins = false;
    bool atualiza_base_iss = false;
    bool atualiza_valor_pis = false;
    bool atualiza_valor_cofins = false;
    bool atualiza_valor_iss = false;
    bool atualiza_valor_desoneracao = false;
};

// The tax types of the three codes; a code without a row is type 0.
struct TiposSituacao {
    int tipoIcms = 0;
    int substituicaoTributaria = 0;
    int tipoReducao = 0;
    int diferimento = 0;
    int tipoIpi = 0;
    int tipoPisCofins = 0;
};

// What the recomputation reads of the database.
class FatosTributos {
public:
    // The three codes' types, one statement serving the three look-ups.
    [[nodiscard]] virtual TiposSituacao Tipos(const QString& icms, const QString& ipi, const QString& pisCofins) = 0;
    // TIPO_NATUREZA of the CFOP; empty without a row.
    [[nodiscard]] virtual QString TipoNatureza(double cfop) = 0;
    struct Deducoes {
        int icmsPis = 0, icmsCofins = 0, fecpPis = 0, fecpCofins = 0;
    };
    // The company's deductions from the PIS/COFINS bases, a null as 0.
    [[nodiscard]] virtual Deducoes DeducoesEmpresa(int empresa) = 0;

protected:
    ~FatosTributos() = default;
};

// How the edits the recomputation governs must stand afterwards; an edit
// not named keeps its state. The enabled flags come with their colours.
struct EstadoTributos {
    TiposSituacao tipos;
    bool monofasico = false;
    bool aliquotaInternoHabilitada = false;  // the internal rate, only for an "FE" CFOP
    bool diferimentoHabilitado = false;      // the deferred share, for a deferring code
    bool reducaoHabilitada = false;          // the base-reduction rate
    // A rate that the non-taxed code "090" of a transfer note or special
    // regime keeps: its base and rate edits freed and white.
    bool baseEAliquota090 = false;
    bool stComCredito = false;  // the group "Aproveitamento de Crédito" (else "Sem Aproveitamento")
    // Of "Sem Aproveitamento": its base, rate and reduction-rate edits, and
    // whether its value edit shows the retained value.
    bool stRetidoCampos = false;
    bool stValorRetido = false;
};

// The item's goods share of the note's discount, expenses and freight, as
// verifica_situacao prorates them; a share of a zero total is none.
struct RateioCabecalho {
    double desconto = 0;
    double despesas = 0;
};
[[nodiscard]] RateioCabecalho RateiaCabecalho(const ItemTributos& item, const CabecalhoTributos& nota);

// The ICMS base from the goods (or the pauta), the prorated amounts and the
// reduction, which the system takes on VALOR_TOTAL (goods with IPI and
// ICMS-ST).
[[nodiscard]] double BaseIcmsNova(const ItemTributos& item, const RateioCabecalho& rateio, double pauta);

// The recomputation by the three codes. confirma asks the reprocess
// question and answers Yes or No; editando says that the item row is in
// edit or insert state; aliqNew is the ICMS rate as its edit was last left.
EstadoTributos verifica_situacao(ItemTributos& item, const QString& situacao_icms, const QString& situacao_ipi,
                                 const QString& situacao_pis_cofins, const CabecalhoTributos& nota,
                                 const ChavesTributos& chaves, FatosTributos& fatos,
                                 const std::function<bool()>& confirma, double aliqNew, bool editando);

// The PIS and COFINS bases without the highlighted ICMS and the poverty
// fund, for a supplier whose court order takes them out.
void CalculaBasePisCofins(ItemTributos& item, const CabecalhoTributos& nota, FatosTributos& fatos,
                          double valorMercadoria, double despesas, double descontos, double outros);

// The codes whose ICMS is monophasic fuel tax.
[[nodiscard]] bool SituacaoMonofasica(const QString& cstIcms);

}  // namespace zelva
