// The rules of the note header's fields and of its service and species
// rows: the NCM look-up, the deferred ICMS limits, the species CFOP, the
// user's right to alter values, the note's ICMS ST total, the energy panel,
// the access key and the entry-date lock.
#include "purchasing/NotasEntradaCabecalhoRegras.h"

#include "SessaoNotas.h"

namespace zelva {
namespace {

using namespace cabecalho_nota;

// The refusal is compared as a whole string, so a change of wording in the rule fails the test as
// surely as a wrong decision does.
const QString ncmDesconhecido =
    QStringLiteral("NCM desconhecido! Favor informar um NCM que já esteja no cadastro de Classificação Fiscal!");

// Adds to the base session the rows these rules read: one NCM stored with dots, three items of
// note 990100 (one with a NULL ICMS ST) and the energy parameter of company 9901, whose voltage
// group is NULL. The expected totals and look-ups below depend on these values.
class CabecalhoNota : public test::SessaoNotas {
protected:
    CabecalhoNota()
        : SessaoNotas(QStringLiteral(
            "INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, DESCRICAO)\n"
            "    VALUES (990201, '0201.10.00', 'Carcaças de bovino');\n"
            "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,\n"
            "       VALOR_ICMS_ST) VALUES (990001, 990100, 9001, 12.34);\n"
            "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,\n"
            "       VALOR_ICMS_ST) VALUES (990002, 990100, 9001, 0.66);\n"
            "INSERT INTO ZELVA_MAT.ITEM_ENTRADA (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,\n"
            "       VALOR_ICMS_ST) VALUES (990003, 990100, 9001, NULL);\n"
            "INSERT INTO ZELVA_MAT.PARAMETRO_MATERIAIS (CODIGO_EMPRESA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO)\n"
            "    VALUES (9901, 3, NULL);\n"))
    {}
};

// The typed and the stored code are compared without punctuation, so "02011000" finds the stored
// "0201.10.00". The digits must match in full: "02011001" differs only in the last one and is
// refused, as is an empty code.
TEST_F(CabecalhoNota, NcmMatchesByDigitsOnBothSides)
{
    struct Caso {
        const char* ncm;
        bool aceito;
    } casos[] = {
        {"99999999", true},    // from "99" on, nothing is read
        {"0201.10.00", true},  // typed as stored
        {"02011000", true},    // digits of a punctuated stored code
        {"48191000", true},    // stored as digits
        {"4819.10.00", true},  // typed with dots, stored as digits
        {"02011001", false},  {"", false},
    };
    // An empty optional means the code is accepted; otherwise the rule returns the message to
    // show.
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaNcm(QString::fromLatin1(c.ncm)), c.aceito ? std::nullopt : std::optional{ncmDesconhecido})
            << c.ncm;
}

// Both bounds are inclusive: 100 and 0 pass, while 100.01 and -0.01 are refused, with a different
// message for each side.
TEST(CabecalhoNotaRegras, DeferredIcmsKeepsItsBounds)
{
    const QString maior =
        QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!");
    const QString menor =
        QStringLiteral("Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!");
    // recusa points to one of the two messages above, or is null when the percentage is accepted.
    struct Caso {
        const char* percentual;
        const QString* recusa;
    } casos[] = {{"100", nullptr}, {"0", nullptr}, {"100.01", &maior}, {"-0.01", &menor}, {"37.5", nullptr}};
    for (const Caso& c : casos) {
        // The percentage is built from text, so a value just past a bound, such as 100.01, does
        // not go through a binary double first.
        const std::optional<QString> recusa =
            RecusaIcmsDiferido(Decimal::fromString(QString::fromLatin1(c.percentual)));
        EXPECT_EQ(recusa, c.recusa ? std::optional{*c.recusa} : std::nullopt) << c.percentual;
    }
    // A percentage that was never filled in is not an error.
    EXPECT_EQ(RecusaIcmsDiferido(std::nullopt), std::nullopt);
}

TEST(CabecalhoNotaRegras, SpeciesRowNeedsItsCfop)
{
    EXPECT_EQ(RecusaCfopEspecie(QStringLiteral("1101")), std::nullopt);
    // Two blanks are used instead of an empty string: a CFOP made only of spaces counts as
    // missing.
    EXPECT_EQ(RecusaCfopEspecie(QStringLiteral("  ")),
              QStringLiteral("Atenção! Não é possível gravar sem informar o \"CFOP\", verifique. !"));
}

// The three answers come from the same session, so the right has to follow the row as it is now
// and not an answer kept from an earlier call.
TEST_F(CabecalhoNota, RightToAlterValuesComesFromTheEmployeeRow)
{
    const auto altera = [this](const char* sql) { sessao->runScript(QString::fromLatin1(sql)); };
    altera("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_VALOR_NOTA = 0 WHERE USERNAME = 'DEMO';\n");
    EXPECT_FALSE(UsuarioAutorizadoAlterarNotas());
    altera("UPDATE ZELVA_RH.FUNCIONARIO SET ALTERAR_VALOR_NOTA = 1 WHERE USERNAME = 'DEMO';\n");
    EXPECT_TRUE(UsuarioAutorizadoAlterarNotas());
    // The renamed row still has the flag at 1, so the refusal can come only from DEMO having no
    // row. This step is last because the earlier updates need that row.
    altera("UPDATE ZELVA_RH.FUNCIONARIO SET USERNAME = 'OUTRO' WHERE USERNAME = 'DEMO';\n");
    EXPECT_FALSE(UsuarioAutorizadoAlterarNotas());  // no employee row, no right
}

TEST_F(CabecalhoNota, IcmsStTotalsTheStoredItems)
{
    // 12.34 + 0.66 = 13.00; the item with a NULL value adds nothing and does not turn the sum into
    // NULL.
    EXPECT_EQ(SomaIcmsSt(990100), Currency::fromString(QStringLiteral("13,00")));
    // A note without items totals zero.
    EXPECT_EQ(SomaIcmsSt(990199), Currency{});
}

// First checks how the company's parameter is read, then how it is combined with the note's own
// values. The second part takes plain values, so its cases need no rows.
TEST_F(CabecalhoNota, EnergyPanelDefaultsOnlyEmptyValues)
{
    const std::optional<LigacaoTensao> parametro = ParametroEnergia(9901);
    ASSERT_TRUE(parametro);
    EXPECT_EQ(parametro->tipoLigacao, 3);
    // A NULL column arrives as an empty optional, not as 0.
    EXPECT_EQ(parametro->grupoTensao, std::nullopt);
    // A company without a parameter row gives no parameter at all, which differs from a row whose
    // columns are NULL.
    EXPECT_EQ(ParametroEnergia(9902).has_value(), false);

    const LigacaoTensao parametroCheio{3, 7};
    // For 06, 28 and 29 the panel is shown, and NULL or 0 on the note takes the parameter's value:
    // {none, 0} with {3, 7} becomes {3, 7}, while {5, 2} stays. A parameter of 0 has nothing to
    // offer, so {0, 4} stays too. Without a parameter the NULLs remain. For other models the panel
    // is hidden and its values are {0, 0}, whatever the note holds.
    struct Caso {
        const char* modelo;
        LigacaoTensao nota;
        std::optional<LigacaoTensao> parametro;
        bool visivel;
        LigacaoTensao esperado;
    } casos[] = {
        {"06", {std::nullopt, 0}, parametroCheio, true, {3, 7}},
        {"28", {5, 2}, parametroCheio, true, {5, 2}},
        {"29", {0, 4}, LigacaoTensao{0, -1}, true, {0, 4}},
        {"29", {std::nullopt, std::nullopt}, std::nullopt, true, {std::nullopt, std::nullopt}},
        {"55", {5, 2}, parametroCheio, false, {0, 0}},
        {"", {5, 2}, parametroCheio, false, {0, 0}},
    };
    for (const Caso& c : casos) {
        const PainelEnergia painel = DecidePainelEnergia(QString::fromLatin1(c.modelo), c.nota, c.parametro);
        EXPECT_EQ(painel.visivel, c.visivel) << c.modelo;
        EXPECT_EQ(painel.valores.tipoLigacao, c.esperado.tipoLigacao) << c.modelo;
        EXPECT_EQ(painel.valores.grupoTensao, c.esperado.grupoTensao) << c.modelo;
    }
}

// Only the pair (0, 1) opens the key for editing; changing either argument closes it.
TEST(CabecalhoNotaRegras, AccessKeyOnlyForElectronicModelsNotPrintedHere)
{
    EXPECT_TRUE(ChaveAcessoEditavel(0, 1));
    EXPECT_FALSE(ChaveAcessoEditavel(1, 1));
    EXPECT_FALSE(ChaveAcessoEditavel(0, 0));
}

// The rule has three outcomes: enabled, disabled, and an empty optional that must not be read as
// disabled. The last three cases each change one thing that takes the rule out of play: the
// origin, the letter "A", or the first flag.
TEST(CabecalhoNotaRegras, EntryDateLock)
{
    struct Caso {
        // The cases fill this struct by position. Its last two flags are both bool, so swapping
        // them in the struct would still compile; each has its own case, and either one alone
        // disables the date.
        EstadoDataEntrada estado;
        std::optional<bool> habilitada;
    } casos[] = {
        {{true, QStringLiteral("COMPRA"), QStringLiteral("D"), false, false}, true},
        {{true, QStringLiteral("COMPRA"), QString(), true, false}, false},
        {{true, QStringLiteral("COMPRA"), QString(), false, true}, false},
        {{true, QStringLiteral("DEVOLUCAO"), QString(), false, false}, std::nullopt},
        {{true, QStringLiteral("COMPRA"), QStringLiteral("A"), false, false}, std::nullopt},
        {{false, QStringLiteral("COMPRA"), QString(), false, false}, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DataEntradaHabilitada(c.estado), c.habilitada) << c.estado.descOrigem.toStdString();
}

}  // namespace
}  // namespace zelva
