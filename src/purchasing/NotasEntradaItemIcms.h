#pragma once

#include <optional>

#include <QString>

// The ICMS rules of a purchase-note item that need neither screen nor
// database: which CFOP kinds a note's states allow, the guard between
// monophasic and ordinary ICMS codes, the quantity in the product's
// taxable unit, the DIFAL share between states and poverty fund, the
// monophasic fuel ICMS and the relieved ICMS. The system computes these in
// double and stores them unrounded, except where a rule names a rounding:
// they stay doubles here. A rule that refuses a value answers the message
// the user must see and leaves the item as it was.
namespace zelva {

// The CFOP kind a note's states call for: "DE" within the state, "EI" with
// a partner abroad ("EX"), "FE" from another state.
[[nodiscard]] QString TipoNaturezaDosEstados(const QString& ufEmpresa, const QString& ufParceiro);
// The refusal of a CFOP of the kind given for the note's states; empty
// when the kind is right.
[[nodiscard]] QString RecusaTipoNaturezaCfop(const QString& ufEmpresa, const QString& ufParceiro,
                                             const QString& tipoNatureza);

// The refusal of an ICMS code change: a monophasic item keeps a monophasic
// code and an ordinary one an ordinary code; an item whose code is "015"
// (which weighs on the note's total) keeps it, and one without it cannot
// take it. Empty when the change is allowed.
[[nodiscard]] QString VerificaAlteracaoSituacaoIcms(bool tributacaoMonofasica, bool situacao015Anterior,
                                                    const QString& cst);

// The tax type of an ICMS code as a number: a code without one is read as
// 0, neither taxed (1) nor any other type, so that nothing is taken as
// taxed on a guess.
[[nodiscard]] int TipoTributacaoIcms(const std::optional<int>& tipo);

// The item's quantity in the product's taxable unit; the two units are
// compared whatever their case.
[[nodiscard]] double QuantidadeUnidadeTributavel(const QString& unidade, const QString& tributavel, double quantidade);

// The DIFAL tab of an item: its rates (an empty one is nothing), the ICMS
// base (B) and the goods value, and the four values it computes.
struct AbaDifal {
    std::optional<double> aliquotaDestino, aliquotaInterestadual, reducaoDestino, partilha, pobreza;
    double baseIcms = 0, valorMercadoria = 0;
    double baseDestino = 0, valorInicio = 0, valorDestino = 0, valorPobreza = 0;
};

// The database's differential-rate routines the DIFAL share is worked on.
class RotinasDifal {
public:
    [[nodiscard]] virtual double Diferencial(double aliquotaIcms, double aliquotaOrigem) = 0;
    [[nodiscard]] virtual double Base(const QString& forma, double valorMercadoria, double diferencial,
                                      double aliquotaOrigem, double aliquotaInterno, double liberaBase,
                                      double baseDigitada) = 0;
    [[nodiscard]] virtual double Valor(const QString& forma, double valorMercadoria, double diferencial,
                                       double aliquotaOrigem, double aliquotaInterno, double base) = 0;

protected:
    ~RotinasDifal() = default;
};

// The share of the rate difference between the origin ("Início") and the
// destination ("Término") and the poverty fund, by the item's method
// ('U' single base, any other the double base). A share outside 0 to 100,
// or a destination rate of 100 or more where the double base divides by
// what it leaves, is refused with its message and the tab left as it was.
[[nodiscard]] QString CalculaDifalPartilha(AbaDifal& aba, const QString& forma, RotinasDifal& rotinas);

// The DIFAL tab is for interstate entries and imports: CFOPs that begin
// with 2 or 3.
[[nodiscard]] bool AbaDifalVisivel(const QString& cfop);

// The controls of the ICMS, differential-rate and monophasic tabs whose
// state follows the monophasic case.
enum class CampoMonofasico {
    Reducao,
    Diferido,
    Desoneracao,
    BaseIcms,
    IcmsDestacado,
    BaseDiferencial,
    TaxaDiferencial,
    CaixasRetencao,
    QBCMonoReten,
    AdRemICMSReten,
    VICMSMonoReten,
    PercentualDestino,
    CaixasRetido,
    QBCMonoRet,
    AdRemICMSRet,
    VICMSMonoRet,
};
// How a case leaves a control: off, on, as it was, enabled exactly while
// its lock box is checked, and the same painted as a freed or locked value.
enum class EstadoMonofasico { Desligado, Ligado, Mantido, Caixa, CaixaColorida };
// The case: 2, 15, 53 or 61 for a monophasic code, 0 for a code that is
// not monophasic; any other case leaves every control as it was.
[[nodiscard]] EstadoMonofasico EstadoPorSituacao(CampoMonofasico campo, int caso);
// The case of a monophasic code: the number its last two digits make (0
// when they are not a number).
[[nodiscard]] int CasoMonofasico(const QString& cst);

// The item's monophasic columns (ICMS holds the ad rem rate of the own
// operation, BASE_CALCULO_ICMS its quantity).
struct ItemMonofasico {
    double icms = 0, reducaoIcms = 0, icmsDiferido = 0, baseCalculoIcms = 0, valorIcmsNfe = 0;
    double vICMSMonoOp = 0, vICMSMonoDif = 0;
    double qBCMonoReten = 0, adRemICMSReten = 0, vICMSMonoReten = 0;
    double qBCMonoRet = 0, adRemICMSRet = 0, vICMSMonoRet = 0;
    int motRedAdRem = 9;
    double percentualIndiceMistura = 0, percentualDestino = 0;
    double baseDiferencialAliquota = 0, valorIcmsDestacadoNfe = 0;
};
// The rates loaded for the product: from its ICMS group or the fuel table.
struct AliquotasMonofasico {
    double aliquota = 0, adRemReten = 0, adRemRet = 0, reducao = 0, diferido = 0, destino = 0, mistura = 0;
    int motivo = 9;
};
// The loaded rates written into an item in edit, by case; a code that is
// not monophasic clears the monophasic columns.
void CarregaAliquotasMonofasico(ItemMonofasico& item, bool monofasica, int caso, const AliquotasMonofasico& a);

// The lock boxes of the monophasic values: checked, the value is the
// user's and no computation touches it.
struct CaixasMonofasico {
    bool baseIcms = false, valorIcms = false;
    bool qBCMonoReten = false, vICMSMonoReten = false, qBCMonoRet = false, vICMSMonoRet = false;
};
// The monophasic quantities and values of a case from the quantity in the
// taxable unit. A destination share scales the retention ICMS of the
// agency's blended fuels: above 1 it is a percentage, up to 1 a fraction.
void CalculaIcmsMonofasico(ItemMonofasico& item, int caso, double quantidade, const CaixasMonofasico& caixas,
                           const QString& produtoAnp);

// What the relieved ICMS reads of the item and writes.
struct ItemDesoneracao {
    double aliquota = 0;  // A
    double valor = 0;
    std::optional<int> motivo;
    QString codigoAjuste;
    int liberaValor = 0;
    int possuiResolucao = 0;
    double valorMercadoria = 0, baseIcms = 0, reducaoIcms = 0;
};
// What it reads of the note, the company and the item's ICMS code.
struct CondicoesDesoneracao {
    QString metodo;
    QString suframa;
    std::optional<double> dataValidadeSuframa;
    double dataEntrada = 0;
    int orgaoPublico = 0;
    int exigeBeneficio = 0;
    bool possuiBeneficio = false;
    int tipoTributacao = 0, diferimento = 0, tipoReducao = 0;
    QString ajustePadrao;
};
// The relieved ICMS by the company's method. A relief rate of 100 or more,
// which the grossed-up formulas divide by what it leaves, is refused with
// its message and the item left as it was.
[[nodiscard]] QString CalculaDesoneracaoIcms(ItemDesoneracao& item, const CondicoesDesoneracao& c);

}  // namespace zelva
