/*
 * Decides whether an item's tax codes and CFOP are acceptable, and puts the related rates, values,
 * boxes and labels into the matching state. The three tax checks look the code up through m_fatos,
 * report a refusal through m_avisos, and then free, lock or zero the edits. With validar set they
 * also demand positive rates and values where the code is taxed. Nothing is remembered between
 * calls: an outcome rests on the arguments, the facts and what the edits and boxes hold at that
 * moment.
 */
#include "purchasing/U_NotasEntradaRegras.h"

#include "platform/core/Decimal.h"

namespace zelva {

namespace {

// An empty field counts as not positive, just as 0 or a negative number does, so a missing rate
// fails the same checks as a zero one.
bool positivo(const CampoRegras& campo)
{
    const std::optional<double> v = campo.Valor();
    return v && *v > 0;
}

// A value behind its lock box: writable and freed, or read-only and locked.
void travaValor(CampoRegras& valor, bool livre)
{
    valor.SomenteLeitura(!livre);
    valor.Colore(livre ? CorCampo::Liberado : CorCampo::Travado);
}

// Switches the whole edit on or off and leaves its read-only flag alone, unlike travaValor. Both
// can act on one edit: the PIS/COFINS check enables a value here and then sets its read-only flag
// and colour from the box, and the later colour stands.
void habilitaAliquota(CampoRegras& campo, bool habilitado)
{
    campo.Habilita(habilitado);
    campo.Colore(habilitado ? CorCampo::Janela : CorCampo::Menu);
}

// The box of a tax value: free to tick only where the tax carries a value.
void ajustaCaixa(CaixaRegras& caixa, bool habilitada)
{
    // A box that is switched on keeps the tick it had; one switched off also loses it. Callers
    // adjust the box before they read Marcada, so that a tick no longer allowed cannot free the
    // value.
    caixa.Habilita(habilitada);
    if (!habilitada)
        caixa.Marca(false);
}

// Under a transfer or special regime this code keeps its rate and value even when it is untaxed,
// and its box stays available. The comparison is on the text, so "90" would not match.
const QString kCst090 = QStringLiteral("090");

}  // namespace

// Never refuses: the result is true with or without a box, and without one the edit stays as it
// is.
bool RegrasNotasEntrada::HabilitaEdicaoPorCheck(CampoRegras& edit, CaixaRegras* caixa)
{
    if (caixa)
        travaValor(edit, caixa->Marcada());
    return true;
}

bool RegrasNotasEntrada::HabilitaEdicaoPorValores(CampoRegras& base, CampoRegras& aliquota, CampoRegras& valor,
                                                  CaixaRegras* caixa)
{
    if (!caixa)
        return true;
    // With base 100 and rate 0 the box is unticked and switched off and the value is locked. With
    // base 100 and rate 18 the box becomes available, but the value is freed only if the box is
    // already ticked.
    const bool valores = positivo(base) && positivo(aliquota);
    ajustaCaixa(*caixa, valores);
    travaValor(valor, caixa->Marcada() && valores);
    return true;
}

// Only an unknown CST returns before the edits are touched. A rate or value error makes the result
// false, yet the method goes on and still sets the rate, value and box for the code.
bool RegrasNotasEntrada::ValidaSituacaoIcms(const QString& cst, bool validar, CampoRegras& aliquota,
                                            double notaTransferencia, CampoRegras& valor, CaixaRegras* caixa,
                                            const QString& categoria, double regimeEspecial)
{
    // A category that is empty or not a number is looked up as 0.
    bool lida = false;
    const double numeroCategoria = categoria.trimmed().toDouble(&lida);
    const int ressarcimento = m_fatos.RessarcimentoSt(lida ? numeroCategoria : 0);
    const std::optional<FatosRegras::SituacaoIcms> situacao = m_fatos.Icms(cst);
    if (!situacao) {
        m_avisos.Erro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
        return false;
    }
    bool resultado = true;
    const bool tributado = situacao->tipoTributacao == 1;
    // A non-zero ressarcimento lifts both demands. A deferred code is excused from the value but
    // not from the rate: rate 18, value 0 and diferimento 1 pass, while rate 0 is refused. The
    // else gives one message at a time, the rate's first.
    if (ressarcimento == 0 && tributado && validar) {
        if (!positivo(aliquota)) {
            m_avisos.Erro(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
            resultado = false;
        } else if (!positivo(valor) && situacao->diferimento == 0) {
            m_avisos.Erro(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"));
            resultado = false;
        }
    }
    const bool especial = notaTransferencia == 1 || regimeEspecial == 1;
    const bool cst090 = cst == kCst090;
    // An untaxed code loses its rate and value in two cases: when an ordinary item is not being
    // validated, or under a transfer or special regime unless it is 090. So an untaxed code other
    // than 090 keeps its figures when validated on an ordinary note, but is zeroed on a transfer.
    if (!tributado && ((!validar && notaTransferencia == 0 && regimeEspecial == 0) || (especial && !cst090))) {
        habilitaAliquota(aliquota, false);
        aliquota.Zera();
        valor.Zera();
    } else {
        habilitaAliquota(aliquota, true);
    }
    if (caixa) {
        ajustaCaixa(*caixa, tributado || (especial && cst090));
        valor.SomenteLeitura(!caixa->Marcada());
        valor.Colore(caixa->Marcada() && (tributado || (especial && cst090)) ? CorCampo::Liberado : CorCampo::Travado);
    }
    return resultado;
}

// Each refusal returns at once and leaves the edits and box as they were, unlike the ICMS check;
// the code below the tests sees accepted codes only.
bool RegrasNotasEntrada::ValidaSituacaoIpi(const QString& cst, bool validar, CampoRegras& aliquota, CampoRegras& valor,
                                           CaixaRegras* caixa)
{
    const std::optional<FatosRegras::SituacaoIpi> situacao = m_fatos.Ipi(cst);
    if (!situacao) {
        m_avisos.Erro(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
        return false;
    }
    if (situacao->operacao != QLatin1String("E")) {
        m_avisos.Erro(QStringLiteral(
            "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
        return false;
    }
    const bool tributado = situacao->tipoTributacao == 1;
    // A non-zero tributadoAliquotaZero excuses a taxed code from both demands, so it passes with
    // rate 0 and value 0.
    if (tributado && situacao->tributadoAliquotaZero == 0 && validar) {
        if (!positivo(aliquota)) {
            m_avisos.Erro(QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
        if (!positivo(valor)) {
            m_avisos.Erro(QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!"));
            return false;
        }
    }
    // Validation leaves the figures of an accepted code alone, even an untaxed one. Outside
    // validation, rate and value are zeroed unless the code is taxed and its tributadoAliquotaZero
    // is not 1.
    if (validar || (tributado && situacao->tributadoAliquotaZero != 1)) {
        habilitaAliquota(aliquota, true);
    } else {
        habilitaAliquota(aliquota, false);
        aliquota.Zera();
        valor.Zera();
    }
    if (caixa) {
        // The box depends on the tax type alone, so a taxed code whose tributadoAliquotaZero is 1
        // can still have its value freed by a tick.
        ajustaCaixa(*caixa, tributado);
        travaValor(valor, caixa->Marcada() && tributado);
    }
    return true;
}

// The first matching branch of one chain refuses, frees or zeroes all four edits together. The
// boxes are set afterwards, even on a refusal; only an unknown code skips them.
bool RegrasNotasEntrada::ValidaSituacaoPisCofins(const QString& cst, bool validar, CampoRegras& aliquotaPis,
                                                 CampoRegras& valorPis, CampoRegras& aliquotaCofins,
                                                 CampoRegras& valorCofins, CaixaRegras* caixaPis,
                                                 CaixaRegras* caixaCofins)
{
    const std::optional<FatosRegras::SituacaoPisCofins> situacao = m_fatos.PisCofins(cst);
    if (!situacao) {
        m_avisos.Erro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
        return false;
    }
    const int tipo = situacao->tipoTributacao;
    const bool comValores = tipo == 1 || tipo == 3;
    bool resultado = true;
    if (situacao->operacao != QLatin1String("E")) {
        m_avisos.Erro(QStringLiteral(
            "Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
        resultado = false;
    } else if (tipo == 1 && situacao->tributadoAliquotaZero == 0 && validar
               && (!positivo(aliquotaPis) || !positivo(aliquotaCofins))) {
        m_avisos.Erro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        resultado = false;
    } else if (tipo == 1 && situacao->tributadoAliquotaZero == 0 && validar
               && (!positivo(valorPis) || !positivo(valorCofins))) {
        m_avisos.Erro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
        resultado = false;
    } else if (tipo != 2 && situacao->tributadoAliquotaZero != 1) {
        // Types 1 and 3 get all four edits enabled. A type other than 1, 2 or 3 just makes the
        // result false, with no message and no change to the rates.
        if (comValores)
            for (CampoRegras* campo : {&aliquotaPis, &valorPis, &aliquotaCofins, &valorCofins})
                habilitaAliquota(*campo, true);
        else
            resultado = false;
    } else {
        // Reached by type 2, or by tributadoAliquotaZero 1 with any type. The figures are zeroed
        // even while validating, where the IPI check would keep them.
        for (CampoRegras* campo : {&aliquotaPis, &valorPis, &aliquotaCofins, &valorCofins}) {
            habilitaAliquota(*campo, false);
            campo->Zera();
        }
    }
    // This follows the chain because it has the last word on a value's read-only flag and colour.
    // Each tax goes by its own box; without one, its value stays as the chain left it.
    const std::pair<CaixaRegras*, CampoRegras*> caixas[] = {{caixaPis, &valorPis}, {caixaCofins, &valorCofins}};
    for (const auto& [caixa, valor] : caixas)
        if (caixa) {
            ajustaCaixa(*caixa, comValores);
            valor->SomenteLeitura(!caixa->Marcada());
            valor->Colore(caixa->Marcada() && comValores ? CorCampo::Liberado : CorCampo::Travado);
        }
    return resultado;
}

bool RegrasNotasEntrada::ValidaCfopEntrada(double cfop)
{
    const std::optional<QString> operacao = m_fatos.OperacaoCfop(cfop);
    if (!operacao) {
        m_avisos.Erro(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
        return false;
    }
    if (*operacao != QLatin1String("E")) {
        m_avisos.Erro(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
        return false;
    }
    return true;
}

bool RegrasNotasEntrada::ValidaTipoCreditoCfop(RotuloRegras& rotulo, double cfop, double codigo)
{
    const std::optional<QString> descricao = m_fatos.TipoCreditoCfop(cfop, codigo);
    // The label is written in both outcomes, so a refused code empties it and no description of an
    // earlier code stays on screen.
    rotulo.Descricao(descricao.value_or(QString()));
    if (!descricao)
        m_avisos.Erro(QStringLiteral("Tipo de Crédito não permitido para o CFOP ") + TextoCfop(cfop)
                      + QStringLiteral("! "));
    return descricao.has_value();
}

bool RegrasNotasEntrada::ValidaBaseCreditoCfop(RotuloRegras& rotulo, double cfop, double codigo)
{
    const std::optional<QString> descricao = m_fatos.BaseCreditoCfop(cfop, codigo);
    rotulo.Descricao(descricao.value_or(QString()));
    if (!descricao)
        m_avisos.Erro(QStringLiteral("Base de Crédito não permitido para o CFOP ") + TextoCfop(cfop)
                      + QStringLiteral("! "));
    return descricao.has_value();
}

bool RegrasNotasEntrada::ValidaPisCofinsPessoaFisica(const QString& cst, double fornecedor)
{
    const std::optional<FatosRegras::PessoaFisica> linha = m_fatos.PessoaFisicaDaSituacao(cst, fornecedor);
    // Refuses only a supplier of kind F with a CST whose permission is 0. A missing row passes
    // here; an unknown CST is refused by ValidaSituacaoPisCofins.
    if (!linha || linha->tipoEntidade != QLatin1String("F") || linha->permitePessoaFisica != 0)
        return true;
    m_avisos.Aviso(QStringLiteral("..:: Atenção ::.."),
                   QStringLiteral("Situação Tributária ") + cst
                       + QStringLiteral(" de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro "
                                        "\"Permite Lançamento para Pessoa Fisica\" no cadastro de Situação Tributária "
                                        "de Pis/Cofins."));
    return false;
}

void CalculaIcmsComReducao(double& valorIcms, double& valorDesonerado, double base, double aliquotaIcms,
                           double aliquotaDesoneracao)
{
    // Base 1000, rate 18 and relief 40 give a reduced base of 600, an ICMS of 108 and a full ICMS
    // of 180, so 72 is relieved.
    const double reduzida = base - base * aliquotaDesoneracao / 100;
    const double icms = reduzida * aliquotaIcms / 100;
    const double cheio = base * aliquotaIcms / 100;
    valorIcms = rounded(icms, 2, Rounding::HalfEven);
    // The relieved part comes from the unrounded figures, so the two results need not add up to
    // the full ICMS. Base 2.50, rate 10 and relief 50 give 0.125 for each, rounded to 0.12 and
    // 0.12, against a full 0.25.
    valorDesonerado = rounded(cheio - icms, 2, Rounding::HalfEven);
}

QString TextoCfop(double cfop) { return Decimal::fromDouble(cfop).rounded(0).toString(); }

}  // namespace zelva
