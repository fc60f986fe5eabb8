/*
 * Builds a coupon's TX2 text from a demo database and compares the lines that come out. A test
 * changes rows by script, calls the fixture's build, then looks for whole lines, their positions
 * or their absence; a build that stops is judged by the recorded log and the coupon's row. The
 * scripts and the builder must reach the same database, so the connection is lent to a TDatabase
 * before a test body runs. The card brand lookup is checked apart, without a database.
 */
#include "edoc/server/Tx2NFCe.h"

#include <gtest/gtest.h>

#include "edoc/server/BandeiraCartao.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Keeps the text and colour of a message together, because a build that stops with EAbort leaves
// its reason here and the tests read it afterwards.
class LogDoCupom : public TLogManager {
public:
    void exibirLog(const QString& texto, CorLog cor) override { linhas.append({texto, cor}); }
    QList<std::pair<QString, CorLog>> linhas;
};

// The demo's coupon 5001 of company 1: three items paid by a credit card
// through the terminal.
class Tx2NFCe : public ::testing::Test {
protected:
    // The builder is handed no connection, so the handle has to be set before the first build.
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Context and coupon are new on each call, so a test can change rows and build again. Only the
    // log carries over from one build to the next.
    QStringList montar(TTipoEnvioNFCe tipo = teNFCE)
    {
        ContextoTx2NFCe contexto;
        contexto.ambiente = QStringLiteral("Homologação");
        contexto.log = &log;
        TNFCe cupom;
        cupom.id_NFCe = 5001;
        cupom.TipoEnvio = tipo;
        TTx2NFCe(contexto).MontarTX2NFCe(cupom);
        return cupom.NFCe;
    }
    // The intermediary rule in force for the consumer note in homologation
    // from the given day, and the coupon's category selling through one.
    void intermediadorEmVigor(const char* desde)
    {
        // One INSERT gives two rows, versions 1.00 and 1.10, through the UNION ALL. The row's
        // environment 'H' is the one that the "Homologação" of montar selects. The CNPJ is stored
        // with punctuation, while the tests expect its digits alone.
        run(QStringLiteral(
                "INSERT INTO ZELVA_PDV.NOTA_TECNICA_VIGENCIA (CODIGO_TECNICO, CODIGO_EMPRESA, MODELO_DOCUMENTO, VERSAO,"
                " AMBIENTE, DATA_INICIO) SELECT '2020.006', 1, '65', V.VERSAO, 'H', TO_DATE('%1', 'DD/MM/YYYY')"
                " FROM (SELECT 1.00 VERSAO FROM DUAL UNION ALL SELECT 1.10 FROM DUAL) V;"
                "UPDATE ZELVA_VEN.CATEGORIA_PEDIDO SET UTILIZA_INTERMEDIADOR = 1,"
                " CNPJ_INTERMEDIADOR = '33.444.555/0001-81', IDENTIFICACAO_PERFIL = 'loja-ipe'"
                " WHERE SEQUENCIAL_CATEGORIA_PEDIDO = 1;")
                .arg(QString::fromLatin1(desde)));
    }

    // Declared before the TDatabase that borrows its connection: members are destroyed in reverse
    // order, so the connection outlives its borrower.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    LogDoCupom log;
};

TEST_F(Tx2NFCe, TheCouponsDocumentHasItsItemsCardAndEmail)
{
    const QStringList linhas = montar();
    EXPECT_EQ(linhas.first(), QStringLiteral("INCLUIR"));
    EXPECT_EQ(linhas.last(), QStringLiteral("SALVAR"));
    // After the prefix come the 44 digits of the key: state 35, year and month 2612, the issuer's
    // CNPJ, model 65, series 001, number 000005001, then the emission type, the code and the check
    // digit.
    EXPECT_TRUE(linhas.contains(QStringLiteral("ID_A03=NFCE35261211222333000181650010000050011123456783")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("TPAMB_B24=2")));
    EXPECT_EQ(linhas.count(QStringLiteral("INCLUIRITEM")), 3);
    // ICMS base, rate and value only for a situation that carries them.
    const qsizetype segundo = linhas.indexOf(QStringLiteral("NITEM_H02=2"));
    const qsizetype terceiro = linhas.indexOf(QStringLiteral("NITEM_H02=3"));
    // A missing third item would give -1, which is greater than no index, so the test ends here
    // before the slices below are cut from it.
    ASSERT_GT(terceiro, segundo);
    EXPECT_FALSE(linhas.mid(segundo, terceiro - segundo).join(u'\n').contains(QStringLiteral("VBC_N15")));
    EXPECT_TRUE(linhas.mid(terceiro).join(u'\n').contains(QStringLiteral("VBC_N15=37.50")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("tBand_YA06=01")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("tpIntegra_YA04a=1")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Impressora=Bematech Caixa 01")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Assunto= Você recebeu uma NFC-e!")));
}

TEST_F(Tx2NFCe, WithoutTheIntermediaryRuleThereIsNoIndicatorNorIntermediaryPart)
{
    // The lines are joined so that a part of a line can be found; contains on the list itself
    // matches whole lines only. The case is ignored because the NF-e spells this field with a
    // capital B.
    const QString texto = montar().join(u'\n');
    EXPECT_FALSE(texto.contains(QStringLiteral("indIntermed_b25c"), Qt::CaseInsensitive));
    EXPECT_FALSE(texto.contains(QStringLiteral("INCLUIRPARTE=YB")));
}

TEST_F(Tx2NFCe, InForceTheIntermediaryIsNamedOnTheCouponAndItsPayments)
{
    intermediadorEmVigor("01/03/2021");
    const QStringList linhas = montar();
    EXPECT_TRUE(linhas.contains(QStringLiteral("indIntermed_b25c=1")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("CNPJ_YA05=33444555000181")));
    const qsizetype yb = linhas.indexOf(QStringLiteral("INCLUIRPARTE=YB"));
    // The part must exist before its next two lines are taken: with -1 the slice would start at
    // the top of the text.
    ASSERT_GE(yb, 0);
    EXPECT_EQ(linhas.mid(yb + 1, 2),
              (QStringList{QStringLiteral("CNPJ_YB02=33444555000181"), QStringLiteral("idCadIntTran_YB03=loja-ipe")}));
}

TEST_F(Tx2NFCe, AMeansOfPaymentNotYetValidStopsTheBuildWithItsReason)
{
    // A start date far ahead leaves the rule registered but not yet in force, which is a different
    // case from having no rule at all.
    intermediadorEmVigor("01/01/2099");
    run(QStringLiteral(
        "UPDATE ZELVA_PDV.CUPOM_RECEBIMENTO SET ID_FORMA_PAGAMENTO = 4, ORIGEM = 'M' WHERE ID_CUPOM = 5001;"));
    // The exception's type is all that is checked here; the reason is looked for in the log, and
    // the refusal must also leave the coupon in situation D.
    EXPECT_THROW((void)montar(), EAbort);
    ASSERT_FALSE(log.linhas.isEmpty());
    EXPECT_EQ(
        log.linhas.last().first,
        QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do "
                       "dia 01/01/2099 00:00:00 para o ambiente de H."));
    EXPECT_EQ(log.linhas.last().second, CorLog::Vermelho);
    EXPECT_EQ(tdb.value(QStringLiteral("SELECT SITUACAO FROM ZELVA_PDV.CUPOM WHERE ID_CUPOM = 5001")),
              QStringLiteral("D"));
}

TEST_F(Tx2NFCe, ACouponSentAsNFeCarriesPaymentsOnlyInTheLayoutOfVersionFour)
{
    // The document number differs from the coupon's id on purpose: NNF_B08 follows the 19501,
    // while the key keeps the 5001 and the model 65 it was stored with.
    run(QStringLiteral("UPDATE ZELVA_PDV.CUPOM SET NUMERO_DOCUMENTO = 19501 WHERE ID_CUPOM = 5001;"));
    QStringList linhas = montar(TeNFE);
    EXPECT_TRUE(linhas.contains(QStringLiteral("ID_A03=NFE35261211222333000181650010000050011123456783")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("NNF_B08=19501")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("INCLUIRPARTE=YA")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Assunto= Você recebeu uma NF-e!")));
    EXPECT_FALSE(linhas.contains(QStringLiteral("Impressora=Bematech Caixa 01"))) << "the server prints only an NFC-e";

    // The same coupon is built again under layout 3.10, so the missing YA part and the INDPAG_B05
    // line come from the version alone.
    run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET VERSAO_XML = '3.10' WHERE CODIGO_EMPRESA = 1;"));
    linhas = montar(TeNFE);
    EXPECT_FALSE(linhas.contains(QStringLiteral("INCLUIRPARTE=YA")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("INDPAG_B05=0")));
    EXPECT_EQ(linhas.last(), QStringLiteral("ValorTroco=0.00")) << "the change follows the document's end";
}

TEST_F(Tx2NFCe, AnUnknownCouponIsRefused)
{
    // The default context is enough here, since the coupon is refused for not existing.
    EXPECT_THROW(
        {
            TNFCe cupom;
            cupom.id_NFCe = 5099;
            TTx2NFCe().MontarTX2NFCe(cupom);
        },
        Exception);
}

TEST(BandeiraCartao, TheFirstBrandOfTheTableThatMatchesWins)
{
    // Order matters where names overlap: "VISA HIPERCARD" gives 01 although Hipercard alone gives
    // 07, and "Hipercard" gives 07 although it also begins with Hiper, which is 17. Case and a
    // doubled space make no difference, and an unknown or empty name falls to 99.
    const std::pair<const char*, const char*> casos[] = {
        {"Visa Crédito", "01"},
        {"VISA HIPERCARD", "01"},
        {"Hipercard", "07"},
        {"Hiper", "17"},
        {"American Express Gold", "03"},
        {"AMERICAN  EXPRESS", "03"},
        {"Diners International Club", "05"},
        {"Elo Débito", "06"},
        {"Banes Card", "11"},
        {"Ticket Alimentação", "27"},
        {"Cartão da Loja", "99"},
        {"", "99"},
    };
    for (const auto& [nome, codigo] : casos)
        EXPECT_EQ(BandeiraCartao(QString::fromUtf8(nome)), QString::fromLatin1(codigo)) << nome;
}

}  // namespace
}  // namespace zelva::edoc
