// The item tax checks over edits, boxes and tax tables of the test's own:
// what each check answers, says and leaves the edits as.
#include "purchasing/U_NotasEntradaRegras.h"

#include <map>

#include <gtest/gtest.h>

#include <QStringList>

namespace zelva {
namespace {

// An empty edit is nullopt, but Zera writes 0, so a test that compares the optional itself can
// tell a cleared edit from one never filled. The last call wins: each setter overwrites a field,
// and cor stays nullopt until a rule colours the edit.
struct CampoDasRegras final : CampoRegras {
    std::optional<double> valor;
    bool habilitado = true;
    bool somenteLeitura = false;
    std::optional<CorCampo> cor;
    explicit CampoDasRegras(std::optional<double> v = std::nullopt) : valor(v) {}
    std::optional<double> Valor() const override { return valor; }
    void Zera() override { valor = 0; }
    void Habilita(bool h) override { habilitado = h; }
    void SomenteLeitura(bool s) override { somenteLeitura = s; }
    void Colore(CorCampo c) override { cor = c; }
};

struct CaixaDasRegras final : CaixaRegras {
    bool marcada = false;
    bool habilitada = true;
    explicit CaixaDasRegras(bool m = false) : marcada(m) {}
    bool Marcada() const override { return marcada; }
    void Marca(bool m) override { marcada = m; }
    void Habilita(bool h) override { habilitada = h; }
};

// The label starts with a text of its own, so a rule that empties it is told apart from one that
// never wrote to it.
struct RotuloDasRegras final : RotuloRegras {
    QString texto = QStringLiteral("antes");
    void Descricao(const QString& t) override { texto = t; }
};

// Errors and warnings share one list in the order they were given. A warning carries its title
// before a bar, as "title|text", while an error is its bare text, so comparing the list also
// checks which of the two was called.
struct AvisosDasRegras final : AvisosRegras {
    QStringList ditos;
    void Erro(const QString& t) override { ditos << t; }
    void Aviso(const QString& titulo, const QString& t) override { ditos << titulo + u'|' + t; }
};

struct FatosDasRegras final : FatosRegras {
    // 000 and 051 differ only in their second number. The ICMS cases expect 000 to be refused with
    // an empty value and 051 to pass with a value of 0.
    std::map<QString, SituacaoIcms> icms{{QStringLiteral("000"), {1, 0}},
                                         {QStringLiteral("051"), {1, 1}},
                                         {QStringLiteral("040"), {2, 0}},
                                         {QStringLiteral("090"), {3, 0}}};
    std::map<QString, SituacaoIpi> ipi{{QStringLiteral("00"), {QStringLiteral("E"), 1, 0}},
                                       {QStringLiteral("50"), {QStringLiteral("S"), 1, 0}}};
    // The number in the middle is the tax type the PIS/COFINS test goes through: 1 for code 50, 2
    // for 70 and 4 for 98.
    std::map<QString, SituacaoPisCofins> pis{{QStringLiteral("50"), {QStringLiteral("E"), 1, 0}},
                                             {QStringLiteral("70"), {QStringLiteral("E"), 2, 0}},
                                             {QStringLiteral("98"), {QStringLiteral("E"), 4, 0}}};
    int ressarcimento = 0;
    // Given back whatever the code and supplier asked for; nullopt stands for no row found.
    std::optional<PessoaFisica> pessoa;
    std::optional<SituacaoIcms> Icms(const QString& c) override { return busca(icms, c); }
    std::optional<SituacaoIpi> Ipi(const QString& c) override { return busca(ipi, c); }
    std::optional<SituacaoPisCofins> PisCofins(const QString& c) override { return busca(pis, c); }
    // Three answers are needed: an entry, an exit and a CFOP nobody registered, because the rules
    // word the last two differently. The codes are small whole numbers, which a double holds
    // exactly, so == is enough.
    std::optional<QString> OperacaoCfop(double cfop) override
    {
        if (cfop == 1102)
            return QStringLiteral("E");
        if (cfop == 5102)
            return QStringLiteral("S");
        return std::nullopt;
    }
    // Only the pair 1102 and 101 is allowed, so a refusal can be tested with a valid CFOP and just
    // the credit code wrong.
    std::optional<QString> TipoCreditoCfop(double cfop, double codigo) override
    {
        return cfop == 1102 && codigo == 101 ? std::optional(QStringLiteral("Receita tributada")) : std::nullopt;
    }
    std::optional<QString> BaseCreditoCfop(double cfop, double codigo) override
    {
        return cfop == 1102 && codigo == 1 ? std::optional(QStringLiteral("Revenda")) : std::nullopt;
    }
    int RessarcimentoSt(double) override { return ressarcimento; }
    std::optional<PessoaFisica> PessoaFisicaDaSituacao(const QString&, double) override { return pessoa; }

    // A missing code comes back as nullopt, which is how a rule learns that it is not registered.
    // The row found is wrapped in optional<T> by hand because the two branches of the conditional
    // would otherwise have no common type.
    template <class T>
    static std::optional<T> busca(const std::map<QString, T>& m, const QString& c)
    {
        const auto it = m.find(c);
        return it == m.end() ? std::nullopt : std::optional<T>(it->second);
    }
};

struct CasoIcmsDasRegras {
    const char* nome;
    const char* cst;
    bool validar;
    double transferencia;
    double ressarcimento;
    // nullopt is an edit left empty, which the checks must refuse as they do a 0: "tributado sem
    // valor" uses it for the value.
    std::optional<double> aliquota, valor;
    bool resultado;
    const char* mensagem;  // "" none
    bool aliquotaHabilitada;
    double aliquotaDepois;
    bool caixaHabilitada;
};

TEST(NotasEntradaRegras, SituacaoIcmsSetsTheRateAndTheBox)
{
    // The three exempt rows start alike, with rate 7 and value 5, and show when the rate is
    // cleared: in a transfer, or when not validating. An ordinary note being validated keeps its 7
    // and an enabled rate, yet its box closes all the same. An unregistered code changes neither
    // the rate nor the box.
    const CasoIcmsDasRegras casos[] = {
        {"tributado com valores", "000", true, 0, 0, 12, 120, true, "", true, 12, true},
        {"tributado sem alíquota", "000", true, 0, 0, 0, 120, false,
         "A alíquota de ICMS deve ser maior que zero. Por favor verifique!", true, 0, true},
        {"tributado sem valor", "000", true, 0, 0, 12, std::nullopt, false,
         "O valor de ICMS deve ser maior que zero. Por favor verifique!", true, 12, true},
        {"ressarcimento de ST, alíquota 0", "000", true, 0, 1, 0, 0, true, "", true, 0, true},
        {"diferido sem valor", "051", true, 0, 0, 12, 0, true, "", true, 12, true},
        {"090 em transferência", "090", true, 1, 0, 7, 0, true, "", true, 7, true},
        {"isento em transferência, validando", "040", true, 1, 0, 7, 5, true, "", false, 0, false},
        {"isento em nota comum, validando", "040", true, 0, 0, 7, 5, true, "", true, 7, false},
        {"isento em nota comum, sem validar", "040", false, 0, 0, 7, 5, true, "", false, 0, false},
        {"sem cadastro", "999", true, 0, 0, 7, 5, false,
         "Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!", true, 7, true},
    };
    for (const CasoIcmsDasRegras& c : casos) {
        // Facts, messages and edits are made anew for each case, so nothing a rule wrote in one
        // row can carry over to the next.
        FatosDasRegras fatos;
        fatos.ressarcimento = int(c.ressarcimento);
        AvisosDasRegras avisos;
        CampoDasRegras aliquota(c.aliquota), valor(c.valor);
        // The box starts checked, so finding it unchecked below proves that the rule did it.
        CaixaDasRegras caixa(true);
        RegrasNotasEntrada regras(fatos, avisos);
        const bool r = regras.ValidaSituacaoIcms(QString::fromLatin1(c.cst), c.validar, aliquota, c.transferencia,
                                                 valor, &caixa, QStringLiteral("1"), 0);
        EXPECT_EQ(r, c.resultado) << c.nome;
        // Joining the messages checks their wording and their number at once: a second message
        // would add a slash and fail, and "" demands silence. The text has accents, so it is read
        // as UTF-8, while the codes are plain digits.
        EXPECT_EQ(avisos.ditos.join(u'/'), QString::fromUtf8(c.mensagem)) << c.nome;
        EXPECT_EQ(aliquota.habilitado, c.aliquotaHabilitada) << c.nome;
        // An empty rate counts as 0 here, so this check does not tell a cleared edit from an empty
        // one.
        EXPECT_EQ(aliquota.valor.value_or(0), c.aliquotaDepois) << c.nome;
        EXPECT_EQ(caixa.habilitada, c.caixaHabilitada) << c.nome;
        // A closed box goes with a locked value: the box is unchecked, and the value's edit turns
        // read-only and takes the locked colour.
        if (!c.caixaHabilitada) {
            EXPECT_FALSE(caixa.marcada) << c.nome;
            EXPECT_TRUE(valor.somenteLeitura) << c.nome;
            EXPECT_EQ(valor.cor, CorCampo::Travado) << c.nome;
        }
    }
}

TEST(NotasEntradaRegras, SituacaoIpiOfAnExitRefusesAndLeavesTheEdits)
{
    FatosDasRegras fatos;
    AvisosDasRegras avisos;
    // The edits start with values other than 0 and the box checked, so that any clearing by the
    // refused check would show.
    CampoDasRegras aliquota(10), valor(100);
    aliquota.cor = CorCampo::Janela;
    CaixaDasRegras caixa(true);
    RegrasNotasEntrada regras(fatos, avisos);
    // Code 50 is in the table but as an exit, so the message must speak of the operation and not
    // of a missing code.
    EXPECT_FALSE(regras.ValidaSituacaoIpi(QStringLiteral("50"), true, aliquota, valor, &caixa));
    EXPECT_EQ(avisos.ditos,
              QStringList{QStringLiteral(
                  "Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!")});
    EXPECT_EQ(aliquota.valor, 10);
    EXPECT_EQ(valor.valor, 100);
    EXPECT_TRUE(caixa.marcada);
    EXPECT_TRUE(caixa.habilitada);
}

// One number serves all four edits because each starts at 5: 5 afterwards means untouched and 0
// means cleared.
struct CasoPisDasRegras {
    const char* cst;
    bool resultado;
    bool editsHabilitados;
    double depois;  // rates and values after
    bool caixasHabilitadas;
};

TEST(NotasEntradaRegras, SituacaoPisCofinsByTaxType)
{
    const CasoPisDasRegras casos[] = {
        {"50", true, true, 5, true},    // taxed: edits open, values kept
        {"70", true, false, 0, false},  // no credit: every rate and value 0, closed
        {"98", false, true, 5, false},  // type 4: false without a word, edits as they were
    };
    for (const CasoPisDasRegras& c : casos) {
        FatosDasRegras fatos;
        AvisosDasRegras avisos;
        CampoDasRegras ap(5), vp(5), ac(5), vc(5);
        CaixaDasRegras cp(true), cc(true);
        RegrasNotasEntrada regras(fatos, avisos);
        EXPECT_EQ(regras.ValidaSituacaoPisCofins(QString::fromLatin1(c.cst), false, ap, vp, ac, vc, &cp, &cc),
                  c.resultado)
            << c.cst;
        // No case may say anything, not even 98, which is refused: whoever calls this check must
        // look at its answer, as a refusal can come without a message.
        EXPECT_TRUE(avisos.ditos.isEmpty()) << c.cst << avisos.ditos.join(u'/').toStdString();
        for (const CampoDasRegras* e : {&ap, &vp, &ac, &vc}) {
            EXPECT_EQ(e->habilitado, c.editsHabilitados) << c.cst;
            // The optional itself is compared, so an edit left empty would not pass for 0: code 70
            // has to write the zeros.
            EXPECT_EQ(e->valor, c.depois) << c.cst;
        }
        EXPECT_EQ(cp.habilitada, c.caixasHabilitadas) << c.cst;
        EXPECT_EQ(cc.habilitada, c.caixasHabilitadas) << c.cst;
        // The boxes start checked, so the same flag tells both things: a box that is closed is
        // also unchecked.
        EXPECT_EQ(cp.marcada, c.caixasHabilitadas) << c.cst;
    }
}

TEST(NotasEntradaRegras, CfopAndCreditChecksTellTheCfop)
{
    FatosDasRegras fatos;
    // One list gathers the messages of all the calls below, so their order matters. Of the six
    // calls the two that pass add nothing, which leaves the four texts compared at the end.
    AvisosDasRegras avisos;
    RegrasNotasEntrada regras(fatos, avisos);
    RotuloDasRegras tipo, base;
    EXPECT_TRUE(regras.ValidaCfopEntrada(1102));
    EXPECT_FALSE(regras.ValidaCfopEntrada(5102));
    EXPECT_FALSE(regras.ValidaCfopEntrada(1999));
    EXPECT_TRUE(regras.ValidaTipoCreditoCfop(tipo, 1102, 101));
    EXPECT_EQ(tipo.texto, QStringLiteral("Receita tributada"));
    // A refused code must also empty the label, or the description of 101 from the call before
    // would stay beside 102.
    EXPECT_FALSE(regras.ValidaTipoCreditoCfop(tipo, 1102, 102));
    EXPECT_EQ(tipo.texto, QString());
    EXPECT_FALSE(regras.ValidaBaseCreditoCfop(base, 1102, 9));
    // The parentheses around the list keep the macro from splitting it at its commas. The space
    // that ends three of the texts is part of them.
    EXPECT_EQ(avisos.ditos, (QStringList{QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "),
                                         QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"),
                                         QStringLiteral("Tipo de Crédito não permitido para o CFOP 1102! "),
                                         QStringLiteral("Base de Crédito não permitido para o CFOP 1102! ")}));
}

TEST(NotasEntradaRegras, NaturalPersonSupplierNeedsACodeThatAllowsIt)
{
    struct Caso {
        // The number counts only for "F": "J" passes with 0, "F" passes with 1 and is refused with
        // 0. Where no row is found there is nothing to forbid, and the check passes.
        std::optional<FatosRegras::PessoaFisica> linha;
        bool resultado;
    } casos[] = {
        {std::nullopt, true},
        {FatosRegras::PessoaFisica{QStringLiteral("J"), 0}, true},
        {FatosRegras::PessoaFisica{QStringLiteral("F"), 1}, true},
        {FatosRegras::PessoaFisica{QStringLiteral("F"), 0}, false},
    };
    for (const Caso& c : casos) {
        FatosDasRegras fatos;
        fatos.pessoa = c.linha;
        AvisosDasRegras avisos;
        RegrasNotasEntrada regras(fatos, avisos);
        EXPECT_EQ(regras.ValidaPisCofinsPessoaFisica(QStringLiteral("50"), 3), c.resultado);
        // A message is due exactly when the check refuses, so one flag settles both.
        EXPECT_EQ(avisos.ditos.isEmpty(), c.resultado);
        if (!c.resultado) {
            EXPECT_EQ(avisos.ditos.front(),
                      QStringLiteral(
                          "..:: Atenção ::..|Situação Tributária 50 de Pis/Cofins não permitida para pessoa física!\r"
                          "Verifique o parâmetro \"Permite Lançamento para Pessoa Fisica\" no cadastro de "
                          "Situação Tributária de Pis/Cofins."));
        }
    }
}

// The answer is true in every case, so the outcome is read from the box and from the value's edit.
// Both base and rate must be there: a base of 0 or an empty rate unchecks the box and locks the
// value.
TEST(NotasEntradaRegras, IssBoxStaysCheckedOnlyWithBaseAndRate)
{
    struct Caso {
        std::optional<double> base, aliquota;
        bool marcada, livre;
    } casos[] = {{100, 5, true, true}, {0, 5, false, false}, {100, std::nullopt, false, false}};
    for (const Caso& c : casos) {
        CampoDasRegras base(c.base), aliquota(c.aliquota), valor(1);
        CaixaDasRegras caixa(true);
        EXPECT_TRUE(RegrasNotasEntrada::HabilitaEdicaoPorValores(base, aliquota, valor, &caixa));
        EXPECT_EQ(caixa.marcada, c.marcada);
        EXPECT_EQ(valor.somenteLeitura, !c.livre);
        EXPECT_EQ(valor.cor, c.livre ? CorCampo::Liberado : CorCampo::Travado);
    }
}

TEST(NotasEntradaRegras, RelievedIcmsRoundsEachPartToTheEvenCent)
{
    // 100 at 18% gives 18.00; 40% of it, 7.20, is relieved and 10.80 is left. 0.25 at 10% gives
    // 0.025, halfway between two cents, and goes to the even 0.02, where rounding half up would
    // give 0.03.
    struct Caso {
        double base, aliquota, desoneracao, icms, desonerado;
    } casos[] = {{100, 18, 40, 10.80, 7.20}, {1000, 12, 0, 120, 0}, {0.25, 10, 0, 0.02, 0}};
    for (const Caso& c : casos) {
        // Both results start at -1, which no case expects, so one left unwritten fails even where
        // 0 is the right answer.
        double icms = -1, desonerado = -1;
        CalculaIcmsComReducao(icms, desonerado, c.base, c.aliquota, c.desoneracao);
        // Amounts such as 10.80 have no exact binary form, so the comparison allows the last few
        // bits to differ.
        EXPECT_DOUBLE_EQ(icms, c.icms) << c.base;
        EXPECT_DOUBLE_EQ(desonerado, c.desonerado) << c.base;
    }
}

}  // namespace
}  // namespace zelva
