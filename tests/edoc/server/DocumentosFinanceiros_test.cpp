/*
 * Drives TDocumentosFinanceiros::imprimir from a selection of notes to the papers it brings up:
 * boletos, trade bills, return vouchers, owed stubs and pallet vouchers. The fixture replaces both
 * ways out to the user: a test form records what the boleto step asked, and a scripted responder
 * answers messages and viewers. Ids travel through the clause table, where keys 8 and 9 split the
 * outgoing notes by kind of charge and key 14 holds loading lists. Expected dialogs must be queued
 * before the call that raises them. The SQL texts of the trade bills are also tested apart from
 * imprimir, both how one is chosen and what rows it gives.
 */
#include "edoc/server/DocumentosFinanceiros.h"

#include <optional>

#include <gtest/gtest.h>

#include "edoc/common/TextosDuplicata.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/report/U_Preview.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// Fills the log reference that the boleto object needs and drops each line, since these tests
// judge by the recorded request and the dialogs.
struct LogSemUso : TLogManager {
    void exibirLog(const QString&, CorLog) override {}
};

// What "Documentos" asked of the boleto form, with the keys it saw.
struct PedidoDocumentos {
    // No company has this code, so a setter that was never called shows up in the comparison.
    double empresa = -1;
    bool devolucao = false;
    // Empty until the setter runs. An empty optional does not equal false, so expecting false also
    // proves that the call was made.
    std::optional<bool> apenasSeNaoExistir;
    // Empty until the form is asked to generate, which is how the tests see that no boleto step
    // took place.
    std::optional<int> operacao;
    // Starts as the opposite of what is expected, so that an unrecorded call cannot pass.
    bool enviar = true;
    QString boletos;
    QString duplicatas;
};

// Records into a structure owned by the fixture, because the form itself is created by a factory,
// handed over as a unique_ptr and may be gone when the test looks.
class FormularioDocumentos : public FormularioBoletoNotas {
public:
    FormularioDocumentos(PedidoDocumentos& pedido, test::TestDatabase& tdb) : m_pedido(pedido), m_tdb(tdb) {}
    void setEmpresa(double empresa) override { m_pedido.empresa = empresa; }
    void setNotaDevolucao(bool devolucao) override { m_pedido.devolucao = devolucao; }
    void setEnviaBoletoApenasSeNaoExistir(bool v) override { m_pedido.apenasSeNaoExistir = v; }
    bool GerenciarGeracaoBoleto(int operacao, bool enviar, bool) override
    {
        m_pedido.operacao = operacao;
        m_pedido.enviar = enviar;
        // The keys have to be read during the call: the run empties them before it ends, as
        // TearDown checks.
        m_pedido.boletos = lista(9);
        m_pedido.duplicatas = lista(8);
        return true;
    }

private:
    // Sorting makes the text independent of the order of insertion, so two notes under one key
    // read as 20441,20442.
    QString lista(int chave)
    {
        return m_tdb.value(QStringLiteral("SELECT LISTAGG(NUMERO, ',') WITHIN GROUP (ORDER BY NUMERO)"
                                          " FROM ZELVA.CLAUSULA_IN WHERE CHAVE = %1")
                               .arg(chave));
    }
    PedidoDocumentos& m_pedido;
    test::TestDatabase& m_tdb;
};

// Two authorised notes of company 1: 10441 charged by boleto on a
// homologated account, 10442 by trade bill; each with its outgoing note and
// one open title.
const char* kNotasDocumentos =
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM,"
    "  FORMA_EMISSAO) VALUES (10441, 30441, '1', 'A', 1, 'FA', 1);"
    "INSERT INTO ZELVA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, NUMERO_DOCUMENTO, SERIE, SITUACAO, CODIGO_EMPRESA, ORIGEM,"
    "  FORMA_EMISSAO) VALUES (10442, 30442, '1', 'A', 1, 'FA', 1);"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20441, 1, 30441, 10441);"
    "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, ID_NOTA_FISCAL)"
    "  VALUES (20442, 1, 30442, 10442);"
    "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (10451, 'Boleto', 'BO');"
    "INSERT INTO ZELVA_FIN.ESPECIE_COBRANCA (ID_ESPECIE_COBRANCA, DESCRICAO, TIPO) VALUES (10452, 'Duplicata', 'CA');"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40441, 1, 237, 9331, 10451);"
    "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_BANCO,"
    "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA) VALUES (40442, 1, 237, 9331, 10452);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40441, 20441);"
    "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
    "  VALUES (40442, 20442);"
    "INSERT INTO ZELVA_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
    "  VALUES (9331, 10451, 1);"
    "INSERT INTO ZELVA_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO)"
    "  VALUES (9331, 10452, 1);";

// Runs imprimir on notes 10441 and 10442. The SQL, the clause table and the order of the papers
// are real, while the boleto form and the dialogs are under the test's control.
class DocumentosFinanceiros : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        run(QString::fromUtf8(kNotasDocumentos));
        // Each request gets a new form, but all write to the same record, so after two runs it
        // holds what the later one wrote.
        boletos.criarFormularioBoleto = [this] { return std::make_unique<FormularioDocumentos>(pedido, tdb); };
        // Counts the calls without refusing anything, which shows whether a run got as far as
        // checking the selection.
        documentos.verificaSelecaoAutorizada = [this](TQuery&) { ++verificacoes; };
        // The query is handed to imprimir with its text set and not yet opened. The rows are
        // sorted, so 10442 comes last; it is the note to which the voucher and pallet tests attach
        // their papers.
        selecao.SQL.Add(QStringLiteral("SELECT ID_NOTA_FISCAL, CODIGO_EMPRESA, NUMERO_DOCUMENTO, SITUACAO,"));
        selecao.SQL.Add(QStringLiteral("       FORMA_EMISSAO FROM ZELVA_NFE.NOTA_FISCAL"));
        selecao.SQL.Add(QStringLiteral(" WHERE ID_NOTA_FISCAL BETWEEN 10441 AND 10442 ORDER BY ID_NOTA_FISCAL"));
    }
    void TearDown() override
    {
        // Fails the test when a queued message or viewer never came up.
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
        // Whatever way a run ended, even by EAbort, it must leave keys 7, 8 and 9 empty. A test
        // that fills one of them itself has to clear it as well. Key 14 is not covered here.
        EXPECT_EQ(tdb.value(QStringLiteral("SELECT COUNT(*) FROM ZELVA.CLAUSULA_IN WHERE CHAVE IN (7, 8, 9)")),
                  QStringLiteral("0"));
    }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Sets the trade-bill layout. The value goes between quotes as it is, so it must not contain
    // an apostrophe.
    void layout(const QString& valor)
    {
        run(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET IMPRIME_DUPLICATA = '%1';").arg(valor));
    }
    // The next viewer: its report's title and the texts of its pages.
    void esperaVisualizacao(const QString& titulo, QList<QStringList>* paginas = nullptr)
    {
        // The lambda runs later, when the viewer opens inside imprimir, so the list behind the
        // pointer must still exist then. Pages are appended, so a list used for two viewers would
        // hold both. The reference cast throws if another kind of form opens under this name.
        responder.expectForm(QStringLiteral("F_Preview"), [titulo, paginas](QDialog& form) {
            const PreparedReport& relatorio = dynamic_cast<TF_Preview&>(form).Pages();
            EXPECT_EQ(relatorio.title, titulo);
            if (paginas)
                for (const ReportPage& pagina : relatorio.pages)
                    *paginas << pagina.Texts();
            return mrOk;
        });
    }

    // The order of these members matters: the database points to this connection, the scope refers
    // to the responder, the boleto object to the log and documentos to the boleto object. Each
    // must be built after what it uses and destroyed before it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope respostas{responder};
    LogSemUso log;
    TBoletosAposAutorizacao boletos{log};
    // Keeps referring to the object above, which is why a form factory set on that object in SetUp
    // still reaches it.
    TDocumentosFinanceiros documentos{boletos};
    PedidoDocumentos pedido;
    int verificacoes = 0;
    TQuery selecao;
};

// Without a trade-bill layout the boletos alone are shown: the boleto
// notes under key 9, the trade-bill ones under key 8, on screen and unsent.
TEST_F(DocumentosFinanceiros, WithoutATradeBillLayoutTheBoletosAloneAreShown)
{
    // An empty layout means that no trade-bill viewer is expected.
    layout(QString());
    documentos.imprimir(selecao);
    EXPECT_EQ(verificacoes, 1);
    ASSERT_EQ(pedido.operacao, 2);
    EXPECT_FALSE(pedido.enviar);
    // The keys hold the sequence of the outgoing note, not the id of the electronic one: note
    // 10441 appears as 20441.
    EXPECT_EQ(pedido.boletos, QStringLiteral("20441"));
    EXPECT_EQ(pedido.duplicatas, QStringLiteral("20442"));
    EXPECT_EQ(pedido.empresa, 1);
    EXPECT_EQ(pedido.apenasSeNaoExistir, false);
}

// An unknown layout stops the run before any boleto; a known one that this
// library cannot print is told and the boletos still come.
TEST_F(DocumentosFinanceiros, TheTradeBillLayoutIsCheckedBeforeTheBoletos)
{
    // Written in lower case on purpose: the message shows the name in capitals.
    layout(QStringLiteral("ex_outra"));
    responder.expectMessage(
        QStringLiteral("Layout de Duplicata (EX_OUTRA) não homologado para o eDoc! Verifique os "
                       "parametros de configuração do sistema."));
    // The count of 0 below shows that the layout is checked before the selection is even verified.
    EXPECT_THROW(documentos.imprimir(selecao), EAbort);
    EXPECT_FALSE(pedido.operacao.has_value());
    EXPECT_EQ(verificacoes, 0);

    // This layout is recognised, so the run tells that it cannot print the bills and goes on
    // instead of aborting.
    layout(QStringLiteral("EX_EDOC_IMPRESSAO_DUPLICATA_VORDALINA"));
    responder.expectMessage(QStringLiteral("Não foi possível executar a impressão da(s) duplicata(s)!"));
    documentos.imprimir(selecao);
    EXPECT_EQ(pedido.operacao, 2);
}

// Paid titles are not reprinted here.
TEST_F(DocumentosFinanceiros, PaidTitlesGiveNoBoleto)
{
    // Without a WHERE this marks the titles of both notes as paid, so nothing is left to charge by
    // boleto or by trade bill.
    run(QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_BAIXA = DATE '2026-12-01';"));
    responder.expectMessage(
        QStringLiteral("Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa "
                       "ser feito direto no programa de Títulos a Receber."));
    documentos.imprimir(selecao);
    EXPECT_FALSE(pedido.operacao.has_value());
}

// A customer-return entry gets its papers only when the company asks for
// them, and the form is told it is a return.
TEST_F(DocumentosFinanceiros, AReturnEntryCountsOnlyWhenTheCompanyAsks)
{
    // Both titles become boleto ones, so both notes should later appear together under key 9.
    run(
        QStringLiteral("UPDATE ZELVA_NFE.NOTA_FISCAL SET ORIGEM = 'DE' WHERE ID_NOTA_FISCAL BETWEEN 10441 AND 10442;"
                       "UPDATE ZELVA_FIN.TITULO_RECEBER SET ID_ESPECIE_COBRANCA = 10451;"));
    documentos.imprimir(selecao);
    // With the parameter not yet set, the return notes are passed over and the form is never
    // asked.
    EXPECT_FALSE(pedido.operacao.has_value());

    // Relies on the demo data already having a row of parameters for company 1, as an UPDATE would
    // otherwise change nothing.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.PARAMETRO_MATERIAIS SET DEVOLUCAO_ENTRADA_BOLETO = 1 WHERE CODIGO_EMPRESA = 1;"));
    documentos.imprimir(selecao);
    EXPECT_EQ(pedido.boletos, QStringLiteral("20441,20442"));
    EXPECT_TRUE(pedido.devolucao);
}

// The trade-bill text by how the company sells: only meat-packing and
// soap-making companies bill by loading list.
TEST(TextoDuplicata, TheTextFollowsTheCompanysBranchAndItsLoadingList)
{
    // The inputs are the branch, the number of agents who are their own customers, the
    // distribution of the loading list and the number of orders of type-3 agents.
    struct Caso {
        const char* ramo;
        int marchant;
        const char* distribuir;
        int pedidosMarchant;
        TextoDuplicata texto;
    };
    // The branch decides first: COMERCIO gives the plain text although every other input asks for
    // another. Within FRIG and SOAP, either an agent of that kind or distribution C gives
    // Marchant, even with 5 orders counted. Failing both, one such order gives SemTitulo and none
    // gives MetodoC. Branch and distribution are compared without regard to case.
    const Caso casos[] = {
        {"COMERCIO", 2, "C", 1, TextoDuplicata::Impressao}, {"", 0, "", 0, TextoDuplicata::Impressao},
        {"FRIG", 1, "", 0, TextoDuplicata::Marchant},       {"SOAP", 0, "C", 0, TextoDuplicata::Marchant},
        {"frig", 0, "c", 5, TextoDuplicata::Marchant},      {"FRIG", 0, "N", 0, TextoDuplicata::MetodoC},
        {"SOAP", 0, "", 1, TextoDuplicata::SemTitulo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + "/" + c.distribuir);
        EXPECT_EQ(escolheTextoDuplicata(QString::fromLatin1(c.ramo), c.marchant, QString::fromLatin1(c.distribuir),
                                        c.pedidosMarchant),
                  c.texto);
    }
}

// The choice read from the database: the company's branch, the loading
// list's distribution, its agents who are their own customers on a
// pass-through commission, and its orders of type-3 agents.
TEST_F(DocumentosFinanceiros, TheTradeBillTextIsChosenFromTheNotesLoadingList)
{
    // The text is chosen even when no layout is set, so the test can read it without a viewer
    // opening.
    layout(QString());
    // The agent starts with commission type 1, which is neither pass-through nor type 3, so at
    // first the loading list gives no reason for a special text.
    run(QStringLiteral(
        "INSERT INTO ZELVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA) VALUES (10461, 1);"
        "UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 10461 WHERE SEQUENCIAL_NOTA_SAIDA IN (20441, 20442);"
        "INSERT INTO ZELVA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (10462, 'Repasse', 'R');"
        "INSERT INTO ZELVA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, ID_TIPO_COMISSAO)"
        "  VALUES (10463, 'Agente', 4, 1);"
        "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
        "  CODIGO_REPRESENTANTE) VALUES (10464, 1, 801, 10461, 10463);"));
    struct Caso {
        const char* passo;
        TextoDuplicata texto;
    };
    // The steps build on each other and cannot be reordered. After the branch becomes FRIG, type 3
    // turns MetodoC into SemTitulo. The pass-through type then gives Marchant, because the agent's
    // entity is that of the customer. Moving the agent to entity 5 ends that match and returns to
    // MetodoC, until distribution C gives Marchant by itself.
    const Caso casos[] = {
        {"", TextoDuplicata::Impressao},
        {"UPDATE ZELVA_FIS.EMPRESA SET RAMO_ATIVIDADE = 'FRIG' WHERE CODIGO_EMPRESA = 1;", TextoDuplicata::MetodoC},
        {"UPDATE ZELVA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 3 WHERE CODIGO_REPRESENTANTE = 10463;",
         TextoDuplicata::SemTitulo},
        {"UPDATE ZELVA_FIN.REPRESENTANTE SET ID_TIPO_COMISSAO = 10462 WHERE CODIGO_REPRESENTANTE = 10463;",
         TextoDuplicata::Marchant},
        {"UPDATE ZELVA_FIN.REPRESENTANTE SET ID_ENTIDADE = 5 WHERE CODIGO_REPRESENTANTE = 10463;",
         TextoDuplicata::MetodoC},
        {"UPDATE ZELVA_VEN.ROMANEIO SET DISTRIBUIR = 'C' WHERE SEQUENCIAL_ROMANEIO = 10461;", TextoDuplicata::Marchant},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.passo);
        run(QString::fromUtf8(caso.passo));
        documentos.imprimir(selecao);
        // Compares the whole SQL text, so the result depends on the choice alone and not on the
        // rows the text would give.
        EXPECT_EQ(documentos.sql_impressao_duplicata, sqlTextoDuplicata(caso.texto));
    }
}

// Each text runs on the notes of key 8 and gives its own bills: the titles
// charged as trade bills, to the note's customer or the title's; one bill
// of the whole note; or the order's instalments adding up to the note.
TEST_F(DocumentosFinanceiros, EachTradeBillTextGivesItsBills)
{
    // The note is worth 100 for customer 801 and has titles of 60 and 40, the first of them on
    // customer 802, so the payer shows which side a text reads. The instalments go in as 90, 30
    // and 60 days, so the expected order has to come from sorting by days.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 801, VALOR_TOTAL = 100, DATA_EMISSAO = DATE '2026-12-01',"
        "  SEQUENCIAL_PEDIDO = 10471 WHERE SEQUENCIAL_NOTA_SAIDA = 20442;"
        "UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = '30442/1', VALOR = 60, CODIGO_CLIENTE = 802,"
        "  DATA_VENCIMENTO = DATE '2026-12-31' WHERE SEQUENCIAL_TITULO_RECEBER = 40442;"
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, VALOR,"
        "  CODIGO_CLIENTE, DATA_VENCIMENTO, ID_ESPECIE_COBRANCA) VALUES (40443, 1, '30442/2', 40, 801,"
        "  DATE '2027-01-30', 10452);"
        "INSERT INTO ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_NOTA_SAIDA)"
        "  VALUES (40443, 20442);"
        "INSERT INTO ZELVA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_CONDICAO_PAGAMENTO,"
        "  DESCRICAO) VALUES (10472, '30/60/90', '30/60/90 dias');"
        "INSERT INTO ZELVA_VEN.PARCELA_CONDICAO (ID_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, DIAS)"
        "  VALUES (10475, 10472, 90);"
        "INSERT INTO ZELVA_VEN.PARCELA_CONDICAO (ID_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, DIAS)"
        "  VALUES (10473, 10472, 30);"
        "INSERT INTO ZELVA_VEN.PARCELA_CONDICAO (ID_PARCELA_CONDICAO, SEQUENCIAL_CONDICAO_PAGAMENTO, DIAS)"
        "  VALUES (10474, 10472, 60);"
        "INSERT INTO ZELVA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
        "  SEQUENCIAL_CONDICAO_PAGAMENTO) VALUES (10471, 1, 801, 10472);"));
    struct Caso {
        TextoDuplicata texto;
        QStringList linhas;  // bill number, value, due date, payer
    };
    // Impressao bills the note's customer for both titles, while MetodoC bills the customer of
    // each title. Marchant ignores the split and gives one bill of 100,00. SemTitulo divides 100
    // by 3 and puts the spare cent on the last bill: 33,33 + 33,33 + 33,34. Its due dates count
    // 30, 60 and 90 days from the issue on 01/12/2026, which ends on 01/03/2027.
    const Caso casos[] = {
        {TextoDuplicata::Impressao,
         {QStringLiteral("30442/1|60,00|31/12/2026|Mercado Bom Preço Ltda"),
          QStringLiteral("30442/2|40,00|30/01/2027|Mercado Bom Preço Ltda")}},
        {TextoDuplicata::MetodoC,
         {QStringLiteral("30442/1|60,00|31/12/2026|Frigorífico Boa Carne S.A."),
          QStringLiteral("30442/2|40,00|30/01/2027|Mercado Bom Preço Ltda")}},
        {TextoDuplicata::Marchant, {QStringLiteral("30442-1|100,00|31/12/2026|Mercado Bom Preço Ltda")}},
        {TextoDuplicata::SemTitulo,
         {QStringLiteral("30442/1|33,33|31/12/2026|Mercado Bom Preço Ltda"),
          QStringLiteral("30442/2|33,33|30/01/2027|Mercado Bom Preço Ltda"),
          QStringLiteral("30442/3|33,34|01/03/2027|Mercado Bom Preço Ltda")}},
    };
    // The texts read their notes from key 8, which imprimir would normally fill. Here they are
    // opened directly, so the test has to fill it.
    LimpaClausulaIn(8);
    InsereClausulaIn(8, 20442);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(int(caso.texto));
        TQuery duplicatas;
        duplicatas.SQL.SetText(sqlTextoDuplicata(caso.texto));
        duplicatas.Open();
        QStringList linhas;
        for (duplicatas.First(); !duplicatas.Eof(); duplicatas.Next()) {
            // Value and date are taken as displayed, so their formats are tested along with the
            // amounts.
            linhas << QStringList{duplicatas.FieldByName(QStringLiteral("NUMERO_DUPLICATA")).AsString(),
                                  duplicatas.FieldByName(QStringLiteral("VALOR_DUPLICATA")).DisplayText(),
                                  duplicatas.FieldByName(QStringLiteral("DATA_VENCIMENTO")).DisplayText(),
                                  duplicatas.FieldByName(QStringLiteral("SACADO")).AsString()}
                          .join(u'|');
            // The amount in words must begin with the filler asterisks in every text.
            EXPECT_TRUE(duplicatas.FieldByName(QStringLiteral("VALOR_EXTENSO")).AsString().startsWith(u"**"));
        }
        EXPECT_EQ(linhas, caso.linhas);
    }
    // TearDown requires key 8 to be empty. The checks above do not stop the test when they fail,
    // so this line is still reached.
    LimpaClausulaIn(8);
}

// The standard layout shows the notes' trade bills in the viewer and the
// boletos still come after it.
TEST_F(DocumentosFinanceiros, TheStandardLayoutShowsTheTradeBillsBeforeTheBoletos)
{
    // The name of the layout is accepted in lower case here too.
    layout(QStringLiteral("padrao"));
    // Each title gets a number made from its own sequence, so the printed one can be recognised:
    // DP-40441 is the boleto title and DP-40442 the trade bill.
    run(
        QStringLiteral("UPDATE ZELVA_MAT.NOTA_SAIDA SET CODIGO_CLIENTE = 801, VALOR_TOTAL = 100;"
                       "UPDATE ZELVA_FIN.TITULO_RECEBER SET NUMERO_TITULO = 'DP-' || SEQUENCIAL_TITULO_RECEBER,"
                       "  VALOR = 100, DATA_VENCIMENTO = DATE '2026-12-31';"));
    QList<QStringList> paginas;
    esperaVisualizacao(QStringLiteral("Duplicata"), &paginas);
    documentos.imprimir(selecao);
    // One page for two notes: the title charged by boleto gets no trade bill.
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("DP-40442")));
    EXPECT_EQ(pedido.operacao, 2);
    EXPECT_EQ(pedido.boletos, QStringLiteral("20441"));
}

// The return voucher of the current note: an occurrence settled as credit
// and not spent yet; a spent one, or one settled otherwise, is not shown.
TEST_F(DocumentosFinanceiros, TheCurrentNotesUnusedCreditVoucherIsShown)
{
    layout(QString());
    // The occurrence reaches the note through the entry note: 10482 points to entry 10481, which
    // carries electronic note 10442.
    run(QStringLiteral(
        "INSERT INTO ZELVA_MAT.NOTA_ENTRADA (SEQUENCIAL_NOTA_ENTRADA, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,"
        "  CODIGO_CLIENTE, VALOR_TOTAL, DATA_EMISSAO, ID_NOTA_FISCAL)"
        "  VALUES (10481, 1, '7781', '1', 801, 24018.95, DATE '2026-12-10', 10442);"
        "INSERT INTO ZELVA_VEN.BOLETIM_OCORRENCIA_DEV (ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_NOTA_ENTRADA,"
        "  OPCAO_DEVOLUCAO, VOUCHER_UTILIZADO) VALUES (10482, 10481, 'C', 0);"));
    QList<QStringList> paginas;
    esperaVisualizacao(QStringLiteral("Voucher de Devolução"), &paginas);
    documentos.imprimir(selecao);
    ASSERT_EQ(paginas.size(), 1);
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("24.018,95")));
    EXPECT_TRUE(paginas.front().contains(QStringLiteral("7781")));

    // The second change sets the voucher back to unspent, so that the other kind of settlement is
    // the sole reason left for not showing it.
    for (const char* mudanca : {"UPDATE ZELVA_VEN.BOLETIM_OCORRENCIA_DEV SET VOUCHER_UTILIZADO = 1;",
                                "UPDATE ZELVA_VEN.BOLETIM_OCORRENCIA_DEV SET VOUCHER_UTILIZADO = 0,"
                                "  OPCAO_DEVOLUCAO = 'T';"}) {
        SCOPED_TRACE(mudanca);
        run(QString::fromLatin1(mudanca));
        // No viewer is queued for these runs, so a voucher that still came up would find no answer
        // waiting.
        documentos.imprimir(selecao);
    }
}

// The stubs the manager's loading lists owe: notes older than the company
// waits whose stub has not come back; a returned stub, a recent note, a
// cancelled one or a company that follows no stubs owe nothing.
TEST_F(DocumentosFinanceiros, TheStubsOwedByTheLoadingListsAreShown)
{
    layout(QString());
    // The company waits 10 days, and the dates are relative to today so that the case does not
    // age. Note 55501, 11 days old, is owed, while 55502 at exactly 10 days is not. Of the rest,
    // 55503 has its stub back, 55504 is cancelled, 55505 belongs to company 3, for which no
    // waiting time is set here, and 55506 is on loading list 10499.
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET CANHOTO_PENDENTE_DIAS = 10 WHERE CODIGO_EMPRESA = 1;"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,"
        "  SEQUENCIAL_ROMANEIO, VALOR_TOTAL, DATA_EMISSAO, DATA_RETORNO_CANHOTO, SITUACAO) VALUES"
        "  (10491, 1, 55501, '1', 801, 10490, 1234.5, TRUNC(SYSDATE) - 11, NULL, 'I');"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,"
        "  SEQUENCIAL_ROMANEIO, VALOR_TOTAL, DATA_EMISSAO, DATA_RETORNO_CANHOTO, SITUACAO) VALUES"
        "  (10492, 1, 55502, '1', 801, 10490, 10, TRUNC(SYSDATE) - 10, NULL, 'I');"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,"
        "  SEQUENCIAL_ROMANEIO, VALOR_TOTAL, DATA_EMISSAO, DATA_RETORNO_CANHOTO, SITUACAO) VALUES"
        "  (10493, 1, 55503, '1', 801, 10490, 10, TRUNC(SYSDATE) - 30, TRUNC(SYSDATE) - 2, 'I');"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,"
        "  SEQUENCIAL_ROMANEIO, VALOR_TOTAL, DATA_EMISSAO, DATA_RETORNO_CANHOTO, SITUACAO) VALUES"
        "  (10494, 1, 55504, '1', 801, 10490, 10, TRUNC(SYSDATE) - 30, NULL, 'C');"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,"
        "  SEQUENCIAL_ROMANEIO, VALOR_TOTAL, DATA_EMISSAO, DATA_RETORNO_CANHOTO, SITUACAO) VALUES"
        "  (10495, 3, 55505, '1', 801, 10490, 10, TRUNC(SYSDATE) - 30, NULL, 'I');"
        "INSERT INTO ZELVA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA, NOTA_SAIDA, SERIE, CODIGO_CLIENTE,"
        "  SEQUENCIAL_ROMANEIO, VALOR_TOTAL, DATA_EMISSAO, DATA_RETORNO_CANHOTO, SITUACAO) VALUES"
        "  (10496, 1, 55506, '1', 801, 10499, 10, TRUNC(SYSDATE) - 30, NULL, 'I');"));
    LimpaClausulaIn(14);
    // Key 14 names the loading lists to look at, so list 10499 stays out although its note is old
    // enough.
    InsereClausulaIn(14, 10490);
    QList<QStringList> paginas;
    esperaVisualizacao(QStringLiteral("Canhotos Pendentes"), &paginas);
    documentos.imprimir(selecao);
    ASSERT_EQ(paginas.size(), 1);
    const QStringList& textos = paginas.front();
    EXPECT_TRUE(textos.contains(QStringLiteral("55501")));
    EXPECT_TRUE(textos.contains(QStringLiteral("1.234,50")));
    for (const char* nota : {"55502", "55503", "55504", "55505", "55506"})
        EXPECT_FALSE(textos.contains(QString::fromLatin1(nota))) << nota;
    // TearDown does not look at key 14, so the test clears what it put there.
    LimpaClausulaIn(14);
}

// The pallet voucher of the current note, when its order left with
// pallets: four copies, each with its caption.
TEST_F(DocumentosFinanceiros, ThePalletVoucherShowsItsFourCopies)
{
    layout(QString());
    // Pallets are recorded by order, so the note is first tied to order 10501 and the pallets then
    // to that order.
    run(QStringLiteral(
        "UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 10501 WHERE SEQUENCIAL_NOTA_SAIDA = 20442;"
        "INSERT INTO ZELVA_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, TIPO_PALLET, QUANTIDADE)"
        "  VALUES (10502, 10501, 'PBR 1,00 x 1,20', 12);"));
    QList<QStringList> paginas;
    esperaVisualizacao(QStringLiteral("Vale Pallet"), &paginas);
    documentos.imprimir(selecao);
    // The pages must be exactly the four copies. An assertion is used because the checks that
    // follow make sense only on a complete set.
    ASSERT_EQ(paginas.size(), 4);
    QStringList vias;
    for (const QStringList& pagina : paginas) {
        EXPECT_TRUE(pagina.contains(QStringLiteral("PBR 1,00 x 1,20")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("12")));
        // Collects the captions in page order, so that the comparison below covers both their
        // wording and the sequence of the copies: two for the customer, then two for the carrier.
        for (const QString& texto : pagina)
            if (texto.contains(QStringLiteral(" Via: ")))
                vias << texto;
    }
    EXPECT_EQ(vias, (QStringList{QStringLiteral("1º Via: Cliente"), QStringLiteral("2º Via: Cliente"),
                                 QStringLiteral("1º Via: Transportadora"), QStringLiteral("2º Via: Transportadora")}));
}

// The stubs report and the pallet voucher come after the papers: a failure
// of the first leaves the second to show and the run to end well.
TEST_F(DocumentosFinanceiros, AFailingStubsReportLeavesThePalletVoucherToShow)
{
    layout(QString());
    // With a wait of 1 day, a note 5 days old owes its stub, and the same note has an order with
    // pallets. One run therefore has both reports to show.
    run(QStringLiteral(
        "UPDATE ZELVA_VEN.PARAMETROS SET CANHOTO_PENDENTE_DIAS = 1 WHERE CODIGO_EMPRESA = 1;"
        "UPDATE ZELVA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 10511, DATA_EMISSAO = TRUNC(SYSDATE) - 5,"
        "  SEQUENCIAL_PEDIDO = 10512 WHERE SEQUENCIAL_NOTA_SAIDA = 20442;"
        "INSERT INTO ZELVA_VEN.CONTROLE_PALLET (ID_CONTROLE_PALLET, SEQUENCIAL_PEDIDO, TIPO_PALLET, QUANTIDADE)"
        "  VALUES (10513, 10512, 'PBR', 2);"));
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 10511);
    // Throws from inside the viewer, as a lost connection would while the report is up. The return
    // type has to be written out because the lambda has no return statement to deduce it from.
    responder.expectForm(QStringLiteral("F_Preview"), [](QDialog&) -> TModalResult {
        throw EDatabaseError(QStringLiteral("ORA-03113: fim do arquivo no canal de comunicação"));
    });
    // Queued second, because the stubs viewer opens before the pallet one.
    esperaVisualizacao(QStringLiteral("Vale Pallet"));
    // The database error must be dealt with inside this call. If it got out, the test would fail
    // here and the pallet viewer would never have opened.
    documentos.imprimir(selecao);
    EXPECT_EQ(pedido.operacao, 2);
    // Removes the loading list this test put under key 14.
    LimpaClausulaIn(14);
}

}  // namespace
}  // namespace zelva::edoc
