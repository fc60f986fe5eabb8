#include "payables/LeituraCodBar.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/serial/ComPort.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/PseudoTerminal.h"
#include "support/TestDatabase.h"
#include "support/Utf8.h"

namespace zelva {
namespace {

using zelva::test::q;

const QString kSemBanco = q("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!");
const QString kCaixaEscondida =
    q("Atenção!\rA Forma de Lançamento desta modalidade não recebe Código de Barras!\rO código lido foi descartado.");

TEST(LeituraCodBar, CaixaLeituraCodBar)
{
    struct Case { int banco; const char* modalidade; const char* leiaute; const char* caixa; } cases[] = {
        {1, "31", "", "edtCodBarBB"},
        {1, "11", "", "edtCodBarBB"},
        {33, "11", "", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {41, "11", "", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "30", "", "edtBanrisulCodBarraTT"},
        {237, "11", "CNAB 240", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "11", "PAGFOR", "ed_Codigo_Barra"},
        {237, "31", "PAGFOR", "ed_Codigo_Barra"},
        {341, "13", "", "edtCodBarItau"},
        {356, "31", "", "edtCodBarReal"},
        {399, "31", "", "edtCodBarHSBC"},
        {409, "30", "", "edtCodBarUnb"},
        {637, "11", "", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "31", "", "edtSofisaCodBarraTT"},
        {745, "081", "", "edtCodBarCtb"},
        {756, "11", "", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "30", "", "EdtCodBarraSicoob"},
        // Fixed fault: these went to the Pagfor tab's field, which these
        // banks never show, and Safra's were refused.
        {33, "31", "", "edtCodBarSantander"},
        {237, "31", "CNAB 240", "edtCodBarBradesco"},
        {422, "COB", "", "edtSafraCodBarraTT"},
        // no tab for the bank
        {104, "31", "", ""},
        {0, "", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaixaLeituraCodBar(c.banco, q(c.modalidade), q(c.leiaute)), q(c.caixa)) << c.banco << " " << c.modalidade;
    EXPECT_EQ(TextoLeitorCodBar(true), q("Leitor CodBar ativado"));
    EXPECT_EQ(TextoLeitorCodBar(false), q("Leitor CodBar desativado"));
}

// The part of the editor a code read reaches: the Santander tab with its
// boleto page and its bills page, the Safra title tab and the Bradesco
// CNAB 240 pages, as page controls show one page at a time.
class TelaLeitor : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&tela);
        paginas = new QTabWidget(&tela);
        layout->addWidget(paginas);
        const auto pagina = [&](const char* nome, std::initializer_list<const char*> caixas) {
            auto* p = new QWidget(paginas);
            p->setObjectName(q(nome));
            auto* l = new QVBoxLayout(p);
            for (const char* c : caixas) {
                auto* e = new QLineEdit(p);
                e->setObjectName(q(c));
                l->addWidget(e);
            }
            paginas->addTab(p, q(nome));
        };
        pagina("TabDupBancariaSantander", {"edtCodBarSantander"});
        pagina("TabContasTributosComCodigoBarrasSantander", {"edtCodBarraSantanderCtaTriComCodigoBarra"});
        pagina("tabSafraTitulo", {"edtSafraCodBarraTT"});
        pagina("TabDupBancariaBradesco", {"edtCodBarBradesco"});
        pagina("TabSheet_terceiro", {"ed_Codigo_Barra"});
    }
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    QString caixa(const char* nome) { return tela.findChild<QLineEdit*>(q(nome))->text(); }
    void mostra(const char* pagina) { paginas->setCurrentWidget(tela.findChild<QWidget*>(q(pagina))); }

    ScriptedResponder responder;
    DialogResponderScope scope{responder};
    QWidget tela;
    QTabWidget* paginas = nullptr;
};

// A code written to a pseudo-terminal arrives through the reader's port,
// set as the editor sets it, and lands trimmed in the field of the tab the
// user sees.
TEST_F(TelaLeitor, ScanFromAPseudoTerminalLandsInItsBox)
{
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    TComPort porta;
    porta.Settings = ConfiguracaoLeitorCodBar();
    TComDataPacket pacote;
    int banco = 33;
    QString modalidade = q("11");
    QString leiaute;
    pacote.OnPacket = [&](TComDataPacket&, const QString& p) { EntregaLeituraCodBar(tela, p, banco, modalidade, leiaute); };
    ConfiguraLeitorCodBar(porta, pacote, [&] {
        return ParametrosLeitor{pty.slave(), 9600, 8, 1, q("Nenhum"), q("Hardware")};
    });
    ASSERT_TRUE(porta.Connected());

    const auto le = [&](const QByteArray& bytes, const char* nome) {
        const QString antes = caixa(nome);
        EXPECT_TRUE(pty.write(bytes));
        return QTest::qWaitFor([&] { return caixa(nome) != antes; }, 10000);
    };
    mostra("TabContasTributosComCodigoBarrasSantander");
    ASSERT_TRUE(le(QByteArrayLiteral(" 83640000001234500122025031000000000000000000 \r\n"),
                   "edtCodBarraSantanderCtaTriComCodigoBarra"));
    EXPECT_EQ(caixa("edtCodBarraSantanderCtaTriComCodigoBarra"), q("83640000001234500122025031000000000000000000"));

    // A Santander boleto, a Bradesco CNAB 240 one and a Safra one land in
    // their own tabs' fields, never in the Pagfor tab's.
    modalidade = q("31");
    mostra("TabDupBancariaSantander");
    ASSERT_TRUE(le(QByteArrayLiteral("23795999900001234561234567890123456789012345\r\n"), "edtCodBarSantander"));
    banco = 237;
    leiaute = q("CNAB 240");
    mostra("TabDupBancariaBradesco");
    ASSERT_TRUE(le(QByteArrayLiteral("23795999900001234561234567890123456789012345\r\n"), "edtCodBarBradesco"));
    banco = 422;
    modalidade = q("COB");
    mostra("tabSafraTitulo");
    ASSERT_TRUE(le(QByteArrayLiteral("42290000000000000001111111111111111111111111\x03\r\n"), "edtSafraCodBarraTT"));
    EXPECT_EQ(caixa("edtSafraCodBarraTT"), q("42290000000000000001111111111111111111111111"));
    EXPECT_TRUE(caixa("ed_Codigo_Barra").isEmpty());
}

TEST_F(TelaLeitor, ScanWithoutAVisibleBoxIsRefused)
{
    // The Santander tab on its bills page: a boleto modality's field is not
    // what the user sees, so the code is not put there behind his back.
    mostra("TabContasTributosComCodigoBarrasSantander");
    responder.expectMessage(kCaixaEscondida);
    EXPECT_FALSE(EntregaLeituraCodBar(tela, q("23795999900001234561234567890123456789012345"), 33, q("31"), QString()));
    EXPECT_TRUE(caixa("edtCodBarSantander").isEmpty());
    // A bank of no tab.
    responder.expectMessage(kSemBanco);
    EXPECT_FALSE(EntregaLeituraCodBar(tela, q("10490000000000000000000000000000000000000000"), 104, q("31"), QString()));
    // The Sicoob fields are not on this screen at all.
    responder.expectMessage(kCaixaEscondida);
    EXPECT_FALSE(EntregaLeituraCodBar(tela, q("75690000000000000000000000000000000000000000"), 756, q("30"), QString()));
}

TEST(LeituraCodBar, ConfiguraLeitorCodBar)
{
    ScriptedResponder responder;
    DialogResponderScope scope(responder);
    TComPort porta;
    porta.Settings = ConfiguracaoLeitorCodBar();
    TComDataPacket pacote;

    // No row: the reader stays off and nothing is said.
    ConfiguraLeitorCodBar(porta, pacote, [] { return std::nullopt; });
    EXPECT_FALSE(porta.Connected());

    // A row naming a port that is not there, or a database that fails.
    const QString problema = q("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações no "
                               "cadastro de parâmetros ou no botão \"Leitor\" desta Tela!");
    responder.expectMessage(problema).expectMessage(problema);
    ConfiguraLeitorCodBar(porta, pacote, [] {
        return ParametrosLeitor{q("/dev/zelva-sem-leitor"), 9600, 8, 1, q("Nenhum"), q("Nenhum")};
    });
    EXPECT_FALSE(porta.Connected());
    EXPECT_EQ(porta.Settings.FlowControl, TFlowControl::fcNone);
    ConfiguraLeitorCodBar(porta, pacote, []() -> std::optional<ParametrosLeitor> {
        throw EDatabaseError(q("ORA-00942: table or view does not exist"));
    });

    // An open reader is closed on the next show and reopened from its row
    // (a pseudo-terminal takes neither parity nor data of 7 bits).
    test::PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    ConfiguraLeitorCodBar(porta, pacote, [&] { return ParametrosLeitor{pty.slave(), 4800, 8, 2, q("Nenhum"), q("Software")}; });
    EXPECT_EQ(porta.Settings.BaudRate, 4800);
    EXPECT_EQ(porta.Settings.StopBits, TStopBits::sbTwoStopBits);
    EXPECT_TRUE(porta.Connected());
    EXPECT_EQ(pacote.ComPort(), &porta);
    EXPECT_EQ(pacote.Framing.StopString, QByteArrayLiteral("\r\n"));
    bool fechou = false;
    porta.OnAfterClose = [&](TComPort&) { fechou = true; };
    ConfiguraLeitorCodBar(porta, pacote, [] { return std::nullopt; });
    EXPECT_TRUE(fechou);
    EXPECT_FALSE(porta.Connected());
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

TEST(LeituraCodBar, LeParametrosLeitor)
{
    test::TestDatabase tdb(q("INSERT INTO ZELVA_PCP.PARAMETRO_BALANCA (CODIGO_EMPRESA, ESTACAO, PORTA_LEITOR, "
                             "BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
                             "CONTROLE_FLUXO_LEITOR) VALUES (1, 'CAIXA-02', 'COM3', 19200, 7, 1.5, 'Ímpar', 'Hardware');\n"));
    TDatabase database{q("Data_Base")};
    database.SetHandle(&tdb.connection());
    TQuery consulta(database);
    consulta.SQL.Add(SqlParametroPerifericos());
    const std::optional<ParametrosLeitor> linha = LeParametrosLeitor(consulta, 1, q("caixa-02"));
    ASSERT_TRUE(linha);
    const TComSettings s = AplicaParametrosLeitor(ConfiguracaoLeitorCodBar(), *linha);
    EXPECT_EQ(s.Port, q("COM3"));
    EXPECT_EQ(s.BaudRate, 19200);
    EXPECT_EQ(s.DataBits, 7);
    EXPECT_EQ(s.StopBits, TStopBits::sbOne5StopBits);
    EXPECT_EQ(s.Parity, TParityBits::prOdd);
    EXPECT_EQ(s.FlowControl, TFlowControl::fcHardware);
    EXPECT_FALSE(LeParametrosLeitor(consulta, 2, q("CAIXA-02")));
    database.SetHandle(nullptr);
}

}  // namespace
}  // namespace zelva
