/*
 * Checks the traceability XML that GeraDadosSafeTrace reads from the database and
 * SerializaRomaneioSafeTrace writes, along with the weight and link-name helpers. The fixtures
 * load SQL scripts into a test database and lend its connection to a TDatabase for the length of a
 * test. A test then alters rows where it needs to, builds the document and compares it with an
 * expected one assembled from an order template and one box fragment per invoice. The second
 * fixture adds another database behind a link, so the same order can be read with its slaughter
 * data held elsewhere.
 */
#include "integrations/safetrace/MontaRomaneioSafeTrace.h"

#include <gtest/gtest.h>

#include "integrations/safetrace/SafeTraceFixture.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"
#include "support/XmlShape.h"

namespace zelva::safetrace {
namespace {

// The parameters come in a different order from the placeholders: %1 is inter, %2 is sif and %3 is
// nota, so keep the arg() list in step with the text. The three values go through fromLatin1,
// which suits them while they stay ASCII; the accented product name sits in the literal itself.
QString caixaEsperada(const char* nota, const char* inter, const char* sif)
{
    return QStringLiteral(
               "<caixa><codigoArquivo>2</codigoArquivo><numeroPedido>9701</numeroPedido>"
               "<codigoProduto>7890000000017</codigoProduto><nomeProduto>Contrafilé resfriado emba"
               "</nomeProduto><pesoLiquidoProduto>12.500</pesoLiquidoProduto><idCaixa>970100000000001"
               "</idCaixa><dataDesossa>2026-12-03 07:15:00 UTC</dataDesossa><loteDesossa><inter>%1"
               "</inter></loteDesossa><sifFrigorifico>%2</sifFrigorifico><numeroNota>%3</numeroNota>"
               "<palete>55</palete><cnpjDestino>12345678000195</cnpjDestino></caixa>")
        .arg(QString::fromLatin1(inter), QString::fromLatin1(sif), QString::fromLatin1(nota));
}

// Holds the one entry that the slaughter-mode and raw-material tests both expect; just the boxes
// differ between them, so they are passed in. They are joined with + and not through arg(), so a
// percent sign in the text can't be taken for a placeholder.
QString pedidoEsperado(const QString& caixas)
{
    return QStringLiteral(
               "<?xml version=\"1.0\"?><pedido><tipoProteina>Bovino</tipoProteina><numeroPedido>9701</numeroPedido>"
               "<emailRetorno>rastreio@serraazul.invalid</emailRetorno><sifFrigorifico>4321</sifFrigorifico>"
               "<siglaWebService>SAFETRACE</siglaWebService><entradas><entrada><codigoArquivo>1</codigoArquivo>"
               "<numeroPedido>9701</numeroPedido><dataAbate>2026-12-01 06:00:00 UTC</dataAbate><loteAbate>3"
               "</loteAbate><sequencialAbateLote>17</sequencialAbateLote><sexo>M</sexo><idBanda>1</idBanda>"
               "<qtdeDentes>4</qtdeDentes><acabamento>Mediana</acabamento><pesoCarcacaQuente>1,234.500"
               "</pesoCarcacaQuente><dataDesossa>2026-12-02 14:00:00 UTC</dataDesossa><loteDesossa>9701"
               "</loteDesossa><nomeQuarto>Traseiro</nomeQuarto><sifFrigorifico>1234</sifFrigorifico>"
               "<razaosocialFrigorifico>Abatedouro Pantanal S.A.</razaosocialFrigorifico><cnpjFrigorifico>"
               "44555666000177</cnpjFrigorifico><ufFrigorifico>MT</ufFrigorifico><municipioFrigorifico>Poconé"
               "</municipioFrigorifico><nomePropriedade>Fazenda Boa Vista</nomePropriedade>"
               "<razaoSocialPropriedade>João Pecuarista</razaoSocialPropriedade><cnpjPropriedade>12345678909"
               "</cnpjPropriedade><ufPropriedade>MT</ufPropriedade><nirfPropriedade>1234567-8</nirfPropriedade>"
               "<municipioPropriedade>Poconé</municipioPropriedade><latitudePropriedade>-16.25"
               "</latitudePropriedade><longitudePropriedade>-56.62</longitudePropriedade><CAR>MT-5106505-ABCD"
               "</CAR><codPropriedade>9701</codPropriedade><nfPropriedade>5512</nfPropriedade><GTA>778899</GTA>"
               "<sifDesossa>4321</sifDesossa></entrada></entradas><caixas>")
           + caixas + QStringLiteral("</caixas></pedido>");
}

class DocumentoSafeTrace : public ::testing::Test {
protected:
    // Both scripts run in one database here, so the plant's orders and the slaughter rows are side
    // by side. DocumentoMateriaPrima uses the other constructor to leave the slaughter script out.
    DocumentoSafeTrace() : DocumentoSafeTrace(QString::fromUtf8(kSafeTraceLocal) + QString::fromUtf8(kSafeTraceAbate))
    {}
    explicit DocumentoSafeTrace(const QString& script) : tdb(script) {}
    // The database borrows the connection that tdb owns. TearDown takes it back before the members
    // are destroyed.
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void TearDown() override { database.SetHandle(nullptr); }
    void executa(const QString& sql)
    {
        TQuery q;
        q.SQL.Add(sql);
        q.ExecSQL();
    }
    // Narrows the build to order 9701 of list 9701, then serializes that order alone, so the root
    // is pedido and not pedidos. The size check guards the call to front().
    QString documento()
    {
        const romaneio r = GeraDadosSafeTrace(9701, 9701);
        EXPECT_TRUE(r.pedidos && r.pedidos->size() == 1u);
        return SerializaRomaneioSafeTrace(r.pedidos->front());
    }

    // Declared before database so that it is destroyed after it: the connection outlives the
    // object that borrowed it.
    test::TestDatabase tdb;
    TDatabase database{QStringLiteral("Data_Base")};
};

// Invoices 5001 and 5002 cover the same box, so the box appears twice with the same idCaixa and
// differs in numeroNota alone. Its inter date is the day of the entry's dataAbate, and its SIF is
// the order's own 4321.
TEST_F(DocumentoSafeTrace, ASlaughterModeOrderRepeatsEachBoxPerInvoice)
{
    const QString feito = documento();
    EXPECT_TRUE(feito.startsWith(QStringLiteral("<?xml version=\"1.0\"?><pedido>"))) << feito.toStdString();
    const QString esperado = pedidoEsperado(caixaEsperada("5001", "2026-12-01 UTC", "4321")
                                            + caixaEsperada("5002", "2026-12-01 UTC", "4321"));
    // Both sides pass through xmlShape, so the comparison is between parsed documents. The literal
    // start of the text, with its XML declaration, is therefore checked separately above.
    EXPECT_EQ(test::xmlShape(feito.toUtf8()).toStdString(), test::xmlShape(esperado.toUtf8()).toStdString());
}

TEST_F(DocumentoSafeTrace, TheListDocumentHoldsItsOrdersUnderPedidos)
{
    // Zero as the first argument asks for the whole list, where documento() passes an order
    // number.
    const QString lista = SerializaRomaneioSafeTrace(GeraDadosSafeTrace(0, 9701));
    EXPECT_TRUE(lista.startsWith(QStringLiteral("<?xml version=\"1.0\"?><pedidos><pedido>"))) << lista.toStdString();
    // Both orders qualify: the second through its group's head office.
    EXPECT_EQ(lista.count(QStringLiteral("<pedido>")), 2);
    EXPECT_FALSE(lista.contains(QLatin1String("Envelope")));
}

TEST_F(DocumentoSafeTrace, AnOrderWithoutBoxesWritesNoEntries)
{
    // Without these rows the order has no boxes. The entradas element is then left out altogether,
    // unlike in WithoutTheUnitsLinkNoEntryIsRead, where the boxes remain and it is written empty.
    executa(QStringLiteral("DELETE FROM ZELVA_VEN.ITEM_PEDIDO_LOTE"));
    const QString feito = documento();
    // The tag is searched without its closing bracket, so a self-closed or attributed entradas
    // would be found too.
    EXPECT_FALSE(feito.contains(QLatin1String("<entradas")));
    // The protein type is still written, as an empty element, when no box supplies it.
    EXPECT_TRUE(feito.contains(QLatin1String("<tipoProteina></tipoProteina>"))) << feito.toStdString();
}

TEST_F(DocumentoSafeTrace, ACustomerWithoutCnpjFailsTheBuild)
{
    // Its group found by the head office's CNPJ, its own left empty.
    executa(
        QStringLiteral("UPDATE ZELVA_FIN.CLIENTE SET CNPJ_CPF = NULL, CGC_MATRIZ = '12.345.678/0001-95' WHERE "
                       "CODIGO_CLIENTE = 9701"));
    try {
        (void)GeraDadosSafeTrace(9701, 9701);
        FAIL() << "built";
    } catch (const Exception& e) {
        // Just the prefix is compared; the text after it is the underlying cause, which the send
        // test in U_IntegracaoSafeTrace_test.cpp spells out.
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ")))
            << e.Message().toStdString();
    }
}

// The raw-material plant: it slaughters nothing; its boxes' slaughter date
// and SIF come from their production order, and the quarters boned into
// them from the unit whose database the link UNIDADE2 reaches.
class DocumentoMateriaPrima : public DocumentoSafeTrace {
protected:
    // Leaves out the slaughter script, so the local REGISTRO_ABATE starts empty and slaughter rows
    // can come just from the linked database.
    DocumentoMateriaPrima() : DocumentoSafeTrace(QString::fromUtf8(kSafeTraceLocal)) {}
    void SetUp() override
    {
        // The link is attached by file and before the base class hands the connection over, so
        // UNIDADE2 already resolves when the first query runs. The unidade member exists by then,
        // since SetUp runs after construction.
        tdb.connection().attachLink(QStringLiteral("UNIDADE2"), unidade.file());
        DocumentoSafeTrace::SetUp();
    }
    test::TestDatabase unidade{QString::fromUtf8(kSafeTraceAbate)};
};

TEST_F(DocumentoMateriaPrima, BoxesReadTheirRawMaterialAndEntriesTheUnitsSlaughter)
{
    // This script is what leads the build to the unit's rows. The next test leaves it out and gets
    // no entries, although the fixture attaches the link all the same.
    tdb.connection().runScript(QString::fromUtf8(kSafeTraceUnidade));
    ASSERT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_PEC.REGISTRO_ABATE")), QStringLiteral("0"));
    // The local plant's own companies have no slaughter rows: only the
    // unit's are read.
    const QString feito = documento();
    // The boxes now carry SIF 8888 from the production order instead of 4321, while the entry is
    // the same as in slaughter mode because the unit's database was filled from the same slaughter
    // script.
    const QString esperado = pedidoEsperado(caixaEsperada("5001", "2026-12-01 UTC", "8888")
                                            + caixaEsperada("5002", "2026-12-01 UTC", "8888"));
    EXPECT_EQ(test::xmlShape(feito.toUtf8()).toStdString(), test::xmlShape(esperado.toUtf8()).toStdString());
}

TEST_F(DocumentoMateriaPrima, WithoutTheUnitsLinkNoEntryIsRead)
{
    const QString feito = documento();
    EXPECT_TRUE(feito.contains(QLatin1String("<entradas></entradas>"))) << feito.toStdString();
}

TEST_F(DocumentoMateriaPrima, AReceivedBatchTakesItsReceptionsSlaughter)
{
    executa(
        QStringLiteral("INSERT INTO ZELVA_VEN.ITEM_RECEPCAO_PRODUTO (ID_ITEM_RECEPCAO_PRODUTO, DATA_ABATE, SIF) "
                       "VALUES (9701, TO_DATE('30/11/2026', 'DD/MM/YYYY'), '7777')"));
    // The batch's own DATA_ABATE is cleared as it is tied to the reception, so the date 2026-11-30
    // can come from the reception row alone.
    executa(
        QStringLiteral("UPDATE ZELVA_PCP.LOTE_ENTRADA SET ID_ITEM_RECEPCAO_PRODUTO = 9701, DATA_ABATE = NULL "
                       "WHERE ID_LOTE_ENTRADA = 9701"));
    const QString feito = documento();
    // Date and SIF are matched as one fragment, so both must come from the reception. The count is
    // 2 because the box repeats for its two invoices.
    EXPECT_EQ(
        feito.count(QStringLiteral("<loteDesossa><inter>2026-11-30 UTC</inter></loteDesossa><sifFrigorifico>7777<")), 2)
        << feito.toStdString();
}

TEST(SafeTraceRegras, WeightsAndLinkNames)
{
    struct Peso {
        const char* valor;
        const char* texto;
    };
    // The format has three decimals, a comma for thousands and room for four integer digits:
    // 1234.5 becomes 1,234.500, and 9999.9994 rounds to 9,999.999. A value that needs a fifth
    // digit, such as 10000, comes out as ten hash marks and raises no error.
    const Peso pesos[] = {{"12.5", "12.500"},         {"1234.5", "1,234.500"}, {"0.25", "0.250"},
                          {"9999.9994", "9,999.999"}, {"10000", "##########"}, {"-3.1", "-3.100"}};
    for (const Peso& p : pesos)
        EXPECT_EQ(FormataPesoSafeTrace(Decimal::fromString(QString::fromLatin1(p.valor))).toStdString(), p.texto)
            << p.valor;
    struct Link {
        const char* nome;
        bool valido;
    };
    // A link name must start with a letter and may have dotted parts. A leading digit, a space, a
    // semicolon, an at sign or an empty name is refused.
    const Link links[] = {{"UNIDADE2", true},  {"MASTER.ZELVA.COM", true},
                          {"2UNIDADE", false}, {"X; DROP TABLE Y", false},
                          {"A@B", false},      {"", false}};
    for (const Link& l : links)
        EXPECT_EQ(NomeLinkValido(QString::fromLatin1(l.nome)), l.valido) << l.nome;
}

}  // namespace
}  // namespace zelva::safetrace
