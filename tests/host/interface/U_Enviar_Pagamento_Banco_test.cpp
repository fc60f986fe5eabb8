/*
 * Tests the payment sending form: which batches it lists, what its batch, parameter, item, lote
 * and remittance number queries derive, and what the send button does. All tests but the last use
 * the SendingForm fixture, which adds batches 50 to 52 to a test database and puts its connection
 * on the alias Data_Base. SelecionaPagamento comes first, as it makes a batch current and opens
 * Q_Parametro; Q_Arquivo then needs its text and both keys before it opens. Tests needing other
 * data or another user change the alias and put the fixture's connection back.
 */
#include "host/interface/U_Enviar_Pagamento_Banco.h"

#include <gtest/gtest.h>

#include <QScopeGuard>
#include <QStringList>

#include "platform/core/DateTime.h"
#include "platform/database/Database.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Batch 50 (account 11, Sicoob, paid on Monday 21/12/2026) holds one item
// per rule of the item query; batch 51 (paid on Tuesday 22/12/2026) the same
// Saturday due date as item 5003; batch 52 is a PIX batch with a transfer.
// Supplier 50 is a person with a punctuated CPF, supplier 51 a company
// without a payee of its own.
const char* const kRows = R"(
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF, ENDERECO, NUMERO, CEP)
    VALUES (50, 'Ana Pessoa', 'F', '529.982.247-25', 'Rua A', '7', '13000-000');
INSERT INTO ZELVA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CNPJ_CPF, ENDERECO, CEP)
    VALUES (51, 'Empresa Sem Favorecido Ltda', 'J', '11.222.333/0001-81', 'Rua B', '13000-001');
INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, NUMERO_PAGAMENTO,
    DATA_PAGAMENTO, SITUACAO, TIPO, REMESSA_PIX) VALUES (50, 1, 11, 50, TO_DATE('21/12/2026', 'DD/MM/YYYY'), 'A', 'E', 0);
INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, NUMERO_PAGAMENTO,
    DATA_PAGAMENTO, SITUACAO, TIPO, REMESSA_PIX) VALUES (51, 1, 11, 51, TO_DATE('22/12/2026', 'DD/MM/YYYY'), 'A', 'E', 0);
INSERT INTO ZELVA_FIN.PAGAMENTO_ELETRONICO (SEQUENCIAL_PAGAMENTO, CODIGO_EMPRESA, SEQUENCIAL_CONTA_CORRENTE, NUMERO_PAGAMENTO,
    DATA_PAGAMENTO, SITUACAO, TIPO, REMESSA_PIX) VALUES (52, 1, 11, 52, TO_DATE('21/12/2026', 'DD/MM/YYYY'), 'A', 'E', 1);
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
    DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, MORA_DIARIA)
    VALUES (5001, 1, 50, 'T5001', '01', TO_DATE('20/11/2026', 'DD/MM/YYYY'), TO_DATE('26/12/2026', 'DD/MM/YYYY'), NULL, 0);
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
    DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, MORA_DIARIA)
    VALUES (5003, 1, 51, 'T5003', '01', TO_DATE('20/11/2026', 'DD/MM/YYYY'), TO_DATE('19/12/2026', 'DD/MM/YYYY'), TO_DATE('19/12/2026', 'DD/MM/YYYY'), 2);
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
    DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, MORA_DIARIA)
    VALUES (5004, 1, 51, 'T5004', '01', TO_DATE('20/11/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), TO_DATE('20/12/2026', 'DD/MM/YYYY'), 2);
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
    DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, MORA_DIARIA)
    VALUES (5005, 1, 51, 'T5005', '01', TO_DATE('20/11/2026', 'DD/MM/YYYY'), TO_DATE('18/12/2026', 'DD/MM/YYYY'), TO_DATE('18/12/2026', 'DD/MM/YYYY'), 1.5);
INSERT INTO ZELVA_FIN.TITULO_PAGAR (SEQUENCIAL_TITULO_PAGAR, CODIGO_EMPRESA, CODIGO_FORNECEDOR, NUMERO_TITULO, TIPO_DOCUMENTO,
    DATA_EMISSAO, DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, MORA_DIARIA)
    VALUES (5006, 1, 51, 'T5006', '01', TO_DATE('20/11/2026', 'DD/MM/YYYY'), TO_DATE('26/12/2026', 'DD/MM/YYYY'), TO_DATE('26/12/2026', 'DD/MM/YYYY'), 1);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC) VALUES (6001, 5001, '01', 100, 399, 'CC', 20);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC) VALUES (6002, 5001, '03', 200, 341, 'PP', 20);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC) VALUES (6003, 5003, '01', 300, 33, 'CC', 20);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC) VALUES (6004, 5004, '01', 400, 237, 'CC', 20);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC) VALUES (6005, 5005, '45', 500, 341, 'CC', 20);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC, RAZAO_SOCIAL_FAVORECIDO, TIPO_PESSOA_FAVORECIDO, CNPJ_FAVORECIDO)
    VALUES (6006, 5006, '47', 600, 341, 'CC', NULL, 'Favorecido Próprio', 'F', '111.444.777-35');
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, MODALIDADE_PAGAMENTO, VALOR,
    CODIGO_BANCO, TIPO_CONTA, FINALIDADE_DOC) VALUES (6007, 5003, '01', 700, 341, 'CC', 20);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7001, 50, 5001, 6001);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7002, 50, 5001, 6002);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7003, 50, 5003, 6003);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7004, 50, 5004, 6004);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7005, 50, 5005, 6005);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7006, 50, 5006, 6006);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)
    VALUES (7101, 51, 5003, 6007);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA (ID_ITEM_PAGAMENTO_TRANSF, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO,
    DOCUMENTO, COMPLEMENTO, MODALIDADE_PAGAMENTO, FINALIDADE_DOC, TIPO_CONTA_TITULO_PAGAR, TIPO_DOC, VALOR)
    VALUES (8201, 52, 13, 'DOC-8201', '12/2026', '45', 20, '01', 'C', 250);
)";

// Holds the database and the alias through which the form and the loose TQuery objects of the
// tests reach it. The item helpers open Q_Arquivo for the batch that is current in Q_Pagamento, so
// selecting a batch comes before abreItens.
class SendingForm : public ::testing::Test {
protected:
    // Runs before each test with a new database, so a batch marked sent or a log emptied by one
    // test does not show in another. The demo batches, such as 1, 5 or 13, are not among kRows;
    // they come with the test database itself.
    void SetUp() override
    {
        m_db = std::make_unique<test::TestDatabase>(QString::fromUtf8(kRows), true);
        m_alias.SetHandle(&m_db->connection());
    }

    // The value of a column of the item of this key in Q_Arquivo of a batch.
    QString item(TF_Enviar_Pagamento_Banco& form, double lote, int chave, const QString& coluna)
    {
        // Returns a marked text instead of asserting, so a missing batch or item appears in the
        // caller's comparison beside the name of its case. The batch is selected again on each
        // call, which lets one form serve cases from batches 50, 51 and 52 in turn.
        if (!form.SelecionaPagamento(lote))
            return QStringLiteral("<lote fora da lista>");
        abreItens(form);
        // Locate also moves to the row it finds, and the column is then read from that row.
        if (!form.Q_Arquivo.Locate(QStringLiteral("SEQUENCIAL_ITEM_PAGAMENTO"), {QVariant(chave)}))
            return QStringLiteral("<item não encontrado>");
        return form.Q_Arquivo.FieldByName(coluna).AsString();
    }

    // As the writers open it: the base text, both keys bound from the batch.
    static void abreItens(TF_Enviar_Pagamento_Banco& form, const QString& extra = QString())
    {
        // The query is closed before its text changes, and the text goes in before the parameters
        // are set, because they are looked up by name in the new text. Both values come from the
        // current row of Q_Pagamento: the key picks the items, and the payment date is needed to
        // count the days late.
        form.Q_Arquivo.Close();
        form.Q_Arquivo.SQL.Clear();
        form.Q_Arquivo.SQL.SetText(form.SQLArquivo + extra);
        form.Q_Arquivo.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO"))
            .SetAsFloat(form.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsFloat());
        form.Q_Arquivo.ParamByName(QStringLiteral("DATA_PAGAMENTO"))
            .SetAsDateTime(form.Q_Pagamento.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsDateTime());
        form.Q_Arquivo.Open();
    }

    // Declared before m_alias, so it is destroyed after it: the alias never outlives the
    // connection that it points to in this fixture.
    std::unique_ptr<test::TestDatabase> m_db;
    TDatabase m_alias{QStringLiteral("Data_Base")};
};

TEST_F(SendingForm, ListsOnlyBatchesAwaitingSending)
{
    // The demo batches 1, 5 and 13 await sending. Batch 14 exists but was sent and 99 does not
    // exist; both give the same answer, false.
    struct Case {
        double lote;
        bool listed;
    } cases[] = {
        {1, true}, {5, true}, {13, true},
        {14, false},  // already sent
        {99, false},  // no such batch
    };
    TF_Enviar_Pagamento_Banco form;
    for (const Case& c : cases) {
        EXPECT_EQ(form.SelecionaPagamento(c.lote), c.listed) << "lote " << c.lote;
        // One form serves all cases, so the refusal of 14 must also close the Q_Parametro that
        // batch 13 left open. Otherwise the parameters of one batch would stay readable after
        // another was asked for.
        EXPECT_EQ(form.Q_Parametro.Active(), c.listed) << "lote " << c.lote;
    }
}

TEST_F(SendingForm, BatchRowCarriesWhatTheWritersRead)
{
    TF_Enviar_Pagamento_Banco form;
    ASSERT_TRUE(form.SelecionaPagamento(4));
    // Each column is compared as text, the form in which AsString gives it. DATA_PAGAMENTO_ARQUIVO
    // is the payment date with the year first and no separators, so 21/12/2026 reads 20261221.
    struct Case {
        const char* coluna;
        const char* esperado;
    } cases[] = {
        {"SEQUENCIAL_PAGAMENTO", "4"},
        {"CODIGO_BANCO", "237"},
        {"LEIAUTE_PAGFOR", "CNAB 240"},  // the account's own layout over the bank's
        {"DATA_PAGAMENTO_ARQUIVO", "20261221"},
        {"RAZAO_SOCIAL_EMPRESA", "Comercial Ipê Amarelo Ltda"},
        {"SEQUENCIAL_CONTA_CORRENTE", "2"},
        {"NUMERO_PAGAMENTO", "4"},
        {"REMESSA_PIX", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form.Q_Pagamento.FieldByName(QString::fromLatin1(c.coluna)).AsString(), QString::fromUtf8(c.esperado))
            << c.coluna;
}

TEST_F(SendingForm, ParameterRowDerivesItsColumns)
{
    // Each case names one derived column of the single Q_Parametro row. An account digit of two
    // characters is split: batch 8 has number 0012345 and digit 67, so the 6 joins the number,
    // giving 00123456, and 7 remains the digit. A digit of one character stays whole, even the
    // letter X, and a NULL digit leaves the number as it is and the digit empty.
    struct Case {
        const char* caso;
        // SQL run on the case's own database before the form is built; empty when the demo data
        // already shows the rule. The updates reach what the demo data lacks: a company registered
        // as a person or with no kind, which both give 01, and a postal code without its dash,
        // where 95100123 still ends in the complement 123.
        const char* extra;
        double lote;
        const char* coluna;
        // Several values are padded to a fixed width: the agreement 654321 is filled with zeros to
        // 20 places and the density to five. A change of width in the query shows here as a
        // different text, which a comparison of numbers would miss.
        const char* esperado;
    } cases[] = {
        // account digit splitting
        {"one-character digit stays", "", 5, "NUMERO_CONTA_HSBC", "0000098765"},
        {"one-character digit stays", "", 5, "DIGITO_CONTA_HSBC", "4"},
        {"two-character digit: first joins the number", "", 8, "NUMERO_CONTA_HSBC", "00123456"},
        {"two-character digit: last is the digit", "", 8, "DIGITO_CONTA_BRASIL", "7"},
        {"two-character digit: brasil alike", "", 8, "NUMERO_CONTA_BRASIL", "00123456"},
        {"letter digit", "", 6, "DIGITO_CONTA_BRASIL", "X"},
        {"no digit at all", "UPDATE ZELVA_FIN.CONTA_CORRENTE SET DIGITO_CONTA = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 11", 5,
         "NUMERO_CONTA_HSBC", "0000098765"},
        {"no digit at all", "UPDATE ZELVA_FIN.CONTA_CORRENTE SET DIGITO_CONTA = NULL WHERE SEQUENCIAL_CONTA_CORRENTE = 11", 5,
         "DIGITO_CONTA_HSBC", ""},
        // registration kind of the company
        {"company", "", 5, "TIPO_INSCRICAO_EMPRESA", "02"},
        {"person", "UPDATE ZELVA_FIS.EMPRESA SET TIPO_PESSOA = 'F' WHERE CODIGO_EMPRESA = 1", 5, "TIPO_INSCRICAO_EMPRESA", "01"},
        {"kind not set", "UPDATE ZELVA_FIS.EMPRESA SET TIPO_PESSOA = NULL WHERE CODIGO_EMPRESA = 1", 5, "TIPO_INSCRICAO_EMPRESA", "01"},
        // address and postal code
        {"street and number", "", 5, "ENDERECO", "Rua das Palmeiras 120"},
        {"postal code, first five", "", 5, "CEP", "01010"},
        {"postal code, complement", "", 5, "COMPLEMENTO_CEP", "000"},
        {"postal code without dash", "UPDATE ZELVA_FIS.EMPRESA SET CEP = '95100123' WHERE CODIGO_EMPRESA = 1", 5,
         "COMPLEMENTO_CEP", "123"},
        // bank and agreement
        {"bank name", "", 5, "BANCO", "Banco Cooperativo Sicoob S.A."},
        {"agency digit", "", 4, "DIGITO_AGENCIA", "5"},
        {"agreement of the account", "", 4, "CODIGO_CONVENIO_PAGAMENTO", "00000000000000654321"},
        {"Santander agreement", "", 12, "CODIGO_CONVENIO_SANTANDER", "334321000013000456"},
        {"layout version of the bank", "", 5, "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "087"},
        {"density of the bank", "", 5, "DENSIDADE_GRAVACAO_PAGFOR", "01600"},
        {"remittance folder", "", 5, "DIRETORIO_ARQUIVO_REMESSA", "remessa/"},
        {"kind of settlement", "", 5, "DESCRICAO_BAIXA", "BAIXA POR PAGAMENTO ELETRÔNICO"},
    };
    for (const Case& c : cases) {
        // A database for each case keeps one update from reaching the next case. It is declared
        // before the form, so the form is destroyed first and its queries do not outlive the
        // connection.
        test::TestDatabase db(QString::fromUtf8(c.extra), true);
        m_alias.SetHandle(&db.connection());
        TF_Enviar_Pagamento_Banco form;
        ASSERT_TRUE(form.SelecionaPagamento(c.lote)) << c.caso;
        // Exactly one row: a join that doubled the row would still give the right value in the
        // first one, so the count is checked before the column.
        ASSERT_EQ(form.Q_Parametro.RecordCount(), 1) << c.caso;
        EXPECT_EQ(form.Q_Parametro.FieldByName(QString::fromLatin1(c.coluna)).AsString(), QString::fromUtf8(c.esperado))
            << c.caso << " (" << c.coluna << ", lote " << c.lote << ")";
    }
    // The database of the last case is gone by now, so the alias goes back to the fixture's
    // connection.
    m_alias.SetHandle(&m_db->connection());
}

// Reads one derived column per case from the items of batches 50, 51 and 52. The rules depend on
// the bank of the modality, the weekday of the payment, the payee data and whether the item is a
// title or a transfer, and the groups of cases follow those conditions.
TEST_F(SendingForm, ItemQueryDerivesItsColumns)
{
    // The document cases pad to 15 digits by putting zeros before the last two: CPF 529.982.247-25
    // becomes 529982247 0000 25 and CNPJ 11.222.333/0001-81 becomes 112223330001 0 81, written
    // without the blanks. INFORMACAO_PIX joins 14 document digits, the ISPB and the account kind:
    // 00011144477735, 60701190 and 1 for item 7006.
    struct Case {
        const char* caso;
        // The batch sets the payment date. On Monday 21/12 a weekend due date counts as that
        // Monday, so Saturday 19/12 and Sunday 20/12 give 0 days late and Friday 18/12 gives 3. On
        // Tuesday 22/12 nothing is moved, and the same Saturday gives 3. The shift also applies to
        // a date still ahead: Saturday 26/12 is 5 days off and becomes -7. Without an original due
        // date the result is 0.
        double lote;
        // The item brings its title and modality, so two items of one title can differ: 7001 and
        // 7002 share title 5001, but bank 399 gets the due date as 26122026 and bank 341 as
        // 20261226. Account kind CC becomes 1 and PP becomes 2, except for bank 33, which keeps
        // CC. Items 7005 and 7006 count as PIX by their modalities 45 and 47, although batch 50
        // itself is not marked as PIX.
        int item;
        // VALOR_MORA is the daily interest of the title times the days late: 1.5 x 3 = 4.5 for
        // item 7005 and 2 x 3 = 6 for item 7101. Item 7006 has -7 days and yields 0, not a
        // negative amount.
        const char* coluna;
        // For transfer 8201 the title key is 0 and the number joins DOCUMENTO and COMPLEMENTO with
        // a slash, DOC-8201/12/2026. Its due date equals the payment date of the batch and its
        // issue date is eight zeros. QTD_PAGAMENTOS and VALOR_TOTAL repeat on an item the figures
        // of its batch: six items, and 100 + 200 + 300 + 400 + 500 + 600 = 2100.
        const char* esperado;
    } cases[] = {
        // due date as the modality's bank wants it
        {"HSBC gets day first", 50, 7001, "DATA_VENCIMENTO", "26122026"},
        {"other banks year first", 50, 7002, "DATA_VENCIMENTO", "20261226"},
        {"issue date", 50, 7001, "DATA_EMISSAO", "20261120"},
        {"no discount date", 50, 7001, "DATA_DESCONTO", ""},
        // days late, Monday payments
        {"Saturday due, paid Monday", 50, 7003, "DIAS_ATRASO", "0"},
        {"Sunday due, paid Monday", 50, 7004, "DIAS_ATRASO", "0"},
        {"Friday due, paid Monday", 50, 7005, "DIAS_ATRASO", "3"},
        {"Saturday due, paid Tuesday", 51, 7101, "DIAS_ATRASO", "3"},
        {"not yet due, a Saturday: moved as well", 50, 7006, "DIAS_ATRASO", "-7"},
        {"no original due date", 50, 7001, "DIAS_ATRASO", "0"},
        {"interest of the days late", 50, 7005, "VALOR_MORA", "4.5"},
        {"interest of Saturday due, paid Tuesday", 51, 7101, "VALOR_MORA", "6"},
        {"no interest when not late", 50, 7006, "VALOR_MORA", "0"},
        // account kind
        {"Santander keeps the kind", 50, 7003, "TIPO_CONTA", "CC"},
        {"current account", 50, 7001, "TIPO_CONTA", "1"},
        {"savings account", 50, 7002, "TIPO_CONTA", "2"},
        // payee falls back to the supplier for 399, 341 and 1
        {"HSBC without payee", 50, 7001, "RAZAO_SOCIAL_FAVORECIDO", "Ana Pessoa"},
        {"HSBC without payee: kind", 50, 7001, "TIPO_PESSOA_FAVORECIDO", "F"},
        {"HSBC without payee: document", 50, 7001, "CNPJ_FAVORECIDO", "529.982.247-25"},
        {"Bradesco without payee", 50, 7004, "RAZAO_SOCIAL_FAVORECIDO", ""},
        {"Santander without payee", 50, 7003, "RAZAO_SOCIAL_FAVORECIDO", ""},
        {"own payee wins", 50, 7006, "RAZAO_SOCIAL_FAVORECIDO", "Favorecido Próprio"},
        // documents padded for Pagfor
        {"supplier CPF", 50, 7001, "CPF_FORNECEDOR", "529982247000025"},
        {"supplier CNPJ", 50, 7003, "CPF_FORNECEDOR", "112223330001081"},
        {"payee CPF", 50, 7006, "CPF_FAVORECIDO", "111444777000035"},
        {"payee through the supplier", 50, 7001, "CPF_FAVORECIDO", "529982247000025"},
        {"no payee document", 50, 7004, "CPF_FAVORECIDO", ""},
        // PIX
        {"PIX transfer", 50, 7005, "REMESSA_PIX", "1"},
        {"PIX QR code", 50, 7006, "REMESSA_PIX", "1"},
        {"credit in account", 50, 7001, "REMESSA_PIX", "0"},
        {"transfer takes the batch's", 52, 8201, "REMESSA_PIX", "1"},
        {"payee document, ISPB, account kind", 50, 7006, "INFORMACAO_PIX", "00011144477735607011901"},
        {"supplier as payee", 50, 7005, "INFORMACAO_PIX", "11222333000181607011901"},
        // a transfer between the company's accounts
        {"transfer has no title", 52, 8201, "SEQUENCIAL_TITULO_PAGAR", "0"},
        {"transfer's supplier is the company", 52, 8201, "CODIGO_FORNECEDOR", "2"},
        {"transfer's name", 52, 8201, "RAZAO_SOCIAL_FAVORECIDO", "Indústria de Alimentos Serra Azul S.A."},
        {"transfer's number", 52, 8201, "NUMERO_TITULO", "DOC-8201/12/2026"},
        {"transfer's document kind", 52, 8201, "TIPO_DOCUMENTO", "01"},
        {"transfer's account kind", 52, 8201, "TIPO_CONTA", "1"},
        {"transfer's discount kind", 52, 8201, "TIPO_DESCONTO", "P"},
        {"transfer's issue date", 52, 8201, "DATA_EMISSAO", "00000000"},
        {"transfer's due date", 52, 8201, "DATA_VENCIMENTO", "20261221"},
        {"transfer's origin", 52, 8201, "ORIGEM", "X"},
        {"transfer's payment form", 52, 8201, "INDICATIVO_FORMA_PAGAMENTO", "1"},
        {"transfer's DOC kind", 52, 8201, "CAMPO_LIVRE", "C"},
        {"transfer's bank", 52, 8201, "CODIGO_BANCO_FORNECEDOR", "237"},
        {"transfer's account", 52, 8201, "CONTA_CORRENTE", "0099887"},
        {"transfer's agency digit", 52, 8201, "DIGITO_AGENCIA_FORNECEDOR", "7"},
        {"transfer's purpose as text", 52, 8201, "FINALIDADE_DOC", "20"},
        // over the batch
        {"items of the batch", 50, 7003, "QTD_PAGAMENTOS", "6"},
        {"total of the batch", 50, 7003, "VALOR_TOTAL", "2100"},
        {"amount of the modality", 50, 7002, "VALOR_BRUTO", "200.00"},
    };
    TF_Enviar_Pagamento_Banco form;
    for (const Case& c : cases)
        EXPECT_EQ(item(form, c.lote, c.item, QString::fromLatin1(c.coluna)), QString::fromUtf8(c.esperado))
            << c.caso << " (" << c.coluna << ", item " << c.item << ")";
}

// Guards the names and the positions of the item columns together: a column added, dropped or
// moved in the query fails here even if each value is still right.
TEST_F(SendingForm, ItemColumnsComeInTheirOrder)
{
    // Each piece of the literal but the last ends in a blank, since adjacent literals are joined
    // with nothing between them. Without that blank two names would fuse into one and the split
    // would give a wrong list.
    const QStringList esperadas = QStringLiteral(
        "TIPO CODIGO_EMPRESA SEQUENCIAL_ITEM_PAGAMENTO SEQUENCIAL_TITULO_PAGAR RAZAO_SOCIAL_EMPRESA CGC_EMPRESA "
        "INSCRICAO_EMPRESA NUMERO_TITULO NUMERO_TITULO_BANCO DATA_EMISSAO_SEM_FORMATO DATA_EMISSAO "
        "DATA_VENCIMENTO_SEM_FORMATO DATA_VENCIMENTO DATA_DESCONTO DATA_DESCONTO1 DATA_VENCIMENTO_ORIGINAL TIPO_DESCONTO "
        "DESCONTO DESCONTO_DIARIO DESPESAS ABATIMENTO MULTA MORA_DIARIA TIPO_DOCUMENTO DIGITO_CODIGO_BARRA "
        "DATA_VENCIMENTO_BOLETO DATA_PAGAMENTO_BOLETO CODIGO_INDICE CODIGO_MOEDA VALOR_DOCUMENTO DIAS_ATRASO CARTEIRA "
        "NOSSO_NUMERO FATOR_VENCIMENTO MODALIDADE_PAGAMENTO DESCRICAO_MODALIDADE CAMPO_LIVRE INSTRUCAO FINALIDADE_DOC "
        "TIPO_CONTA_TITULO_PAGAR TIPO_PESSOA CODIGO_FORNECEDOR RAZAO_SOCIAL_FORNECEDOR ENDERECO_FORNECEDOR "
        "BAIRRO_FORNECEDOR CIDADE_FORNECEDOR CEP_FORNECEDOR CGC_FORNECEDOR UF_FORNECEDOR CPF_FORNECEDOR TIPO_CONTA "
        "CODIGO_BANCO_FORNECEDOR CODIGO_AGENCIA_FORNECEDOR DIGITO_AGENCIA_FORNECEDOR CONTA_CORRENTE CONTA_CORRENTE_HSBC "
        "DIGITO_CONTA_CORRENTE DIGITO_CONTA_CORRENTE_HSBC RAZAO_SOCIAL_FAVORECIDO TIPO_PESSOA_FAVORECIDO CNPJ_FAVORECIDO "
        "CPF_FAVORECIDO HORA_CONSULTA_SALDO VALOR_BRUTO CODIGO_COMPENSACAO CODIGO_PARAMETRO_PAG_INSS TIPO_CONTRIBUINTE "
        "ID_CONTRIBUINTE NOME_CONTRIBUINTE CODIGO_RECEITA_TRIBUTO NUMERO_REFERENCIA_TRIBUTO CODIGO_DIVIDA_ATIVA "
        "INSCRICAO_ESTADUAL_TRIBUTO NUMERO_PARCELA_NOTIFICACAO EXERCICIO RENAVAM NOVO_RENAVAM UNIDADE_FEDERATIVA "
        "CODIGO_MUNICIPIO PLACA VALOR_RECEITA_BRUTA_ACUMULADA PAGAMENTO_FGTS ID_FGTS NUMERO_LACRE_CONECT_SOCIAL "
        "DIGITO_LACRE_CONECT_SOCIAL NOME_BANCO_FORNECEDOR CODIGO_FILIAL EMAIL_FORNECEDOR FONE_FORNECEDOR "
        "LINHA_DIGITAVEL_BOLETO CODIGO_BARRA_BOLETO VALOR_HONORARIO TAXA_BOLETO VALOR_NOMINAL_TITULO "
        "VALOR_OUTRAS_ENTIDADES ORIGEM CODIGO_RASTREAMENTO CODIGO_MOTIVO_ALEGACAO RECONHECIMENTO_DIVIDA MOEDA "
        "RAZAO_SOCIAL_PAGADOR TIPO_PESSOA_PAGADOR CNPJ_CPF_PAGADOR RAZAO_SOCIAL_SACADOR TIPO_PESSOA_SACADOR "
        "CNPJ_CPF_SACADOR TIPO_CHAVE CHAVE_PIX PIX_QRCODE CODIGO_ISPB REMESSA_PIX INFORMACAO_PIX COMP_TIPO_SERVICO "
        "DATA_PAGAMENTO_SEM_FORMATO OBSERVACAO_PAGFOR INDICATIVO_FORMA_PAGAMENTO VALOR_MORA QTD_PAGAMENTOS VALOR_TOTAL")
                                        .split(QLatin1Char(' '));
    TF_Enviar_Pagamento_Banco form;
    ASSERT_TRUE(form.SelecionaPagamento(1));
    abreItens(form);
    QStringList vistas;
    for (int i = 0; i < form.Q_Arquivo.FieldCount(); ++i)
        vistas << form.Q_Arquivo.Fields(i).FieldName().toUpper();
    // Joined back into one text, so a failure shows both whole lists and not just a differing
    // count.
    EXPECT_EQ(vistas.join(QLatin1Char(' ')), esperadas.join(QLatin1Char(' ')));
}

// Checks items and lotes side by side, because they come from two queries over the same batch:
// batch 1 has 8 items in 3 lotes. A filter changed in only one of the two queries moves one of
// these counts and not the other.
TEST_F(SendingForm, EveryDemoBatchOpensWithItsItemsAndLotes)
{
    struct Case {
        double lote;
        int itens;
        int lotes;  // the CNAB 240 lotes: distinct purpose and modality
    } cases[] = {
        {1, 8, 3},  // Pagfor: only DOC, TED and the transfer carry a purpose
        {3, 4, 2},
        {5, 9, 8},    // generic CNAB 240: no PIX
        {8, 11, 8},   // HSBC: only what its layout writes, two DOCs and two INSS in a lote each
        {9, 11, 9},   // Itau: both PIX items by key, one lote
        {13, 9, 8},
    };
    TF_Enviar_Pagamento_Banco form;
    for (const Case& c : cases) {
        ASSERT_TRUE(form.SelecionaPagamento(c.lote)) << "lote " << c.lote;
        abreItens(form);
        EXPECT_EQ(form.Q_Arquivo.RecordCount(), c.itens) << "lote " << c.lote;
        // Closed first, as the query may still be open from the batch before and needs the new key
        // before it opens again.
        form.Q_Lote.Close();
        form.Q_Lote.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsFloat(c.lote);
        form.Q_Lote.Open();
        EXPECT_EQ(form.Q_Lote.RecordCount(), c.lotes) << "lote " << c.lote;
        // Lotes are numbered from 1 without gaps in the order of the rows; the increment comes
        // before the comparison, so the first row is checked against 1. QTDE_LOTES repeats the
        // total on each row and must equal the number of rows.
        int numero = 0;
        for (form.Q_Lote.First(); !form.Q_Lote.Eof(); form.Q_Lote.Next()) {
            EXPECT_EQ(form.Q_Lote.FieldByName(QStringLiteral("NUMERO_LOTE")).AsInteger(), ++numero) << "lote " << c.lote;
            EXPECT_EQ(form.Q_Lote.FieldByName(QStringLiteral("QTDE_LOTES")).AsInteger(), c.lotes) << "lote " << c.lote;
        }
    }
}

// Appends a filter on modality and purpose to SQLArquivo, which narrows the items to one lote
// while the batch figures stay those of the whole batch. The pair has to match as a whole:
// modality 16 has an item with purpose 22 and none with purpose 20.
TEST_F(SendingForm, LoteFilterAppendedToTheBaseText)
{
    struct Case {
        const char* caso;
        const char* modalidade;
        const char* finalidade;  // nullptr: the "is null" line
        int itens;
    } cases[] = {
        {"TED: the title and the transfer", "41", "20", 2},
        {"taxes", "16", "22", 1},
        {"purpose of another modality", "16", "20", 0},
        {"no purpose", "41", nullptr, 0},
    };
    TF_Enviar_Pagamento_Banco form;
    ASSERT_TRUE(form.SelecionaPagamento(5));
    for (const Case& c : cases) {
        // The text is appended as it stands, so it relies on SQLArquivo ending where a WHERE
        // clause may follow and on V naming the rows there.
        QString extra = QStringLiteral("WHERE V.MODALIDADE_PAGAMENTO = :MODALIDADE_PAGAMENTO \n");
        // In SQL a comparison with NULL by '=' is never true, so items without a purpose need the
        // "is null" line. That text has no FINALIDADE_DOC parameter, which is why the value is
        // bound further down only when there is one.
        extra += c.finalidade ? QStringLiteral("  AND V.FINALIDADE_DOC = :FINALIDADE_DOC ")
                              : QStringLiteral("  AND V.FINALIDADE_DOC is null ");
        form.Q_Arquivo.Close();
        form.Q_Arquivo.SQL.SetText(form.SQLArquivo + extra);
        form.Q_Arquivo.ParamByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).SetAsFloat(5);
        form.Q_Arquivo.ParamByName(QStringLiteral("DATA_PAGAMENTO")).SetAsDateTime(EncodeDate(2026, 12, 21));
        form.Q_Arquivo.ParamByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QString::fromLatin1(c.modalidade));
        if (c.finalidade)
            form.Q_Arquivo.ParamByName(QStringLiteral("FINALIDADE_DOC")).SetAsString(QString::fromLatin1(c.finalidade));
        form.Q_Arquivo.Open();
        EXPECT_EQ(form.Q_Arquivo.RecordCount(), c.itens) << c.caso;
        // Without rows there is no item to read the batch figures from, so the cases expecting 0
        // stop at the count.
        if (c.itens > 0) {
            // A lote's items carry the count and total of the whole batch.
            EXPECT_EQ(form.Q_Arquivo.FieldByName(QStringLiteral("QTD_PAGAMENTOS")).AsInteger(), 9) << c.caso;
            // The TED case lists only 2 of the 9 items, yet the total is still 22950.05. A total
            // taken after the filter would give just the sum of those two.
            EXPECT_DOUBLE_EQ(form.Q_Arquivo.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 22950.05) << c.caso;
        }
    }
}

// The next number is one more than the greatest two-digit ending among the file names of that
// payment date, and 0 when no name counts. Endings 07 and 02 give 8, and the ending 12 of a typed
// name gives 13.
TEST_F(SendingForm, RemittanceNumberOfThePaymentDate)
{
    struct Case {
        const char* caso;
        // Updates that give batches 1 and 2 their file names. The payment date of the batch
        // decides whether a name counts, not the digits inside it: PG141203 counts for 21/12/2026
        // because batch 1 is paid on that day.
        const char* extra;
        const char* esperado;
    } cases[] = {
        {"first file of the day", "", "0"},
        {"after file 03",
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG141203' WHERE SEQUENCIAL_PAGAMENTO = 1", "4"},
        {"greatest of two",
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG141207' WHERE SEQUENCIAL_PAGAMENTO = 1;\n"
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG151202' WHERE SEQUENCIAL_PAGAMENTO = 2",
         "8"},
        {"another date's file does not count", "", "0"},  // batch 14 (14/12) carries PG141200
        // Fixed fault: a name a clerk typed at the "file exists" prompt
        // ("OUTRO1") made every later run of its payment date fail with
        // ORA-01722; only names ending in two digits are numbered.
        {"a typed name ending in a letter and a digit",
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'OUTRO1' WHERE SEQUENCIAL_PAGAMENTO = 1;\n"
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'PG141205' WHERE SEQUENCIAL_PAGAMENTO = 2",
         "6"},
        {"typed names alone",
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'lote1' WHERE SEQUENCIAL_PAGAMENTO = 1;\n"
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = '7' WHERE SEQUENCIAL_PAGAMENTO = 2",
         "0"},
        {"a typed name ending in two digits counts as the rule always did",
         "UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET NOME_ARQUIVO = 'lote12' WHERE SEQUENCIAL_PAGAMENTO = 1", "13"},
    };
    for (const Case& c : cases) {
        test::TestDatabase db(QString::fromUtf8(c.extra), true);
        m_alias.SetHandle(&db.connection());
        TF_Enviar_Pagamento_Banco form;
        // Only the date is bound and no batch is selected, as the number depends on the payment
        // date alone.
        form.Q_Remessa.ParamByName(QStringLiteral("data")).SetAsDateTime(EncodeDate(2026, 12, 21));
        form.Q_Remessa.Open();
        EXPECT_EQ(form.Q_Remessa.FieldByName(QStringLiteral("remessa")).AsString(), QString::fromLatin1(c.esperado)) << c.caso;
    }
    // Needed as each case left the alias on a database that ended with its turn of the loop.
    m_alias.SetHandle(&m_db->connection());
}

// A folder given for one run replaces the value in the open Q_Parametro row and gains a closing
// slash only if it lacks one. The stored parameter must stay as it was, so both places are read.
TEST_F(SendingForm, AnotherFolderStaysInMemory)
{
    struct Case {
        const char* dado;
        const char* esperado;
    } cases[] = {
        {"/tmp/remessas", "/tmp/remessas/"},
        {"/tmp/remessas/", "/tmp/remessas/"},
    };
    for (const Case& c : cases) {
        TF_Enviar_Pagamento_Banco form;
        ASSERT_TRUE(form.SelecionaPagamento(5));
        form.SubstituiDiretorioRemessa(QString::fromLatin1(c.dado));
        EXPECT_EQ(form.Q_Parametro.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString(),
                  QString::fromLatin1(c.esperado));
        // A separate query reads the table itself; the form's own row would only show the replaced
        // folder again. Account 11 is the one that batch 5 is paid from.
        TQuery guardado;
        guardado.SQL.Add(QStringLiteral("SELECT DIRETORIO_ARQUIVO_REMESSA FROM ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO"));
        guardado.SQL.Add(QStringLiteral(" WHERE SEQUENCIAL_CONTA_CORRENTE = 11"));
        guardado.Open();
        EXPECT_EQ(guardado.FieldByName(QStringLiteral("DIRETORIO_ARQUIVO_REMESSA")).AsString(), QStringLiteral("remessa/"))
            << c.dado;
    }
}

// Covers the button without and with a handler in OnEnvia. Without one the click only shows a
// message; with one the handler receives the form while the selected batch is current, and the
// list is read again afterwards.
TEST_F(SendingForm, SendButtonHandsOverTheSelectedBatch)
{
    TF_Enviar_Pagamento_Banco form;
    {
        // The inner block ends the scope of this responder, so its expected message belongs to the
        // first click alone.
        ScriptedResponder respostas;
        respostas.expectMessage(QString::fromUtf8("O envio deste pagamento não está disponível."));
        const DialogResponderScope escopo(respostas);
        ASSERT_TRUE(form.SelecionaPagamento(3));
        form.B_EnviaClick();
        EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    }
    QString enviado;
    // Takes the place of a writer: it notes which batch is current and marks it 'E', as a batch
    // that was sent. The update is what takes batch 3 off the list once the form reloads. It
    // captures enviado by reference, so that variable is declared before the handler.
    form.OnEnvia = [&](TF_Enviar_Pagamento_Banco& f) {
        enviado = f.Q_Pagamento.FieldByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).AsString();
        TQuery marca;
        marca.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'E' WHERE SEQUENCIAL_PAGAMENTO = 3"));
        marca.ExecSQL();
    };
    // Selected again, so the second click does not depend on where the first one left the list.
    ASSERT_TRUE(form.SelecionaPagamento(3));
    form.B_EnviaClick();
    EXPECT_EQ(enviado, QStringLiteral("3"));
    // The batch sent left the list.
    EXPECT_FALSE(form.Q_Pagamento.Locate(QStringLiteral("SEQUENCIAL_PAGAMENTO"), {QVariant(3)}));
    // The grid has to follow the reloaded query; a row left over in it would show a batch that can
    // no longer be selected.
    EXPECT_EQ(form.cxGrid1->model()->rowCount(), form.Q_Pagamento.RecordCount());
}

// A user who may not mark the batch sent nor keep its log hears which right
// is missing, and the writer never runs.
TEST_F(SendingForm, SendButtonRefusesAUserWithoutTheRights)
{
    auto consulta = m_db->login(QStringLiteral("CONSULTA"), QStringLiteral("consulta"));
    // From here on the form works with the rights of CONSULTA, as the alias holds that user's
    // connection and not the fixture's.
    m_alias.SetHandle(consulta.get());
    // Declared after consulta and before the form, so on leaving the test the form goes first,
    // then the alias gets the fixture's connection back, and only then does the user's connection
    // end. The guard also runs when an ASSERT leaves the test early.
    const auto volta = qScopeGuard([this] { m_alias.SetHandle(&m_db->connection()); });
    TF_Enviar_Pagamento_Banco form;
    bool chamado = false;
    form.OnEnvia = [&](TF_Enviar_Pagamento_Banco&) { chamado = true; };
    ScriptedResponder respostas;
    respostas.expectMessage(QString::fromUtf8("Atenção! O usuário CONSULTA não pode enviar pagamentos ao banco: "
                                              "falta-lhe o direito UPDATE em ZELVA_FIN.PAGAMENTO_ELETRONICO. "
                                              "Nenhum arquivo foi gerado."));
    const DialogResponderScope escopo(respostas);
    // The selection succeeds for this user, so the refusal expected below comes from the button
    // and not from a batch that could not be read.
    ASSERT_TRUE(form.SelecionaPagamento(3));
    form.B_EnviaClick();
    EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    // The message alone would not prove it: a check made after the handler ran would show the same
    // text with a file already written.
    EXPECT_FALSE(chamado);
}

TEST_F(SendingForm, EmptiesTheRejectionLog)
{
    TQuery grava;
    grava.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.LOG_REMESSA_PAGFOR (SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO)"));
    grava.SQL.Add(QStringLiteral(" VALUES (1, 1, 'de outra execução')"));
    // Puts a row in the log, so that the count of 0 at the end can only come from LimpaLogRemessa
    // having deleted it.
    grava.ExecSQL();
    TF_Enviar_Pagamento_Banco form;
    form.LimpaLogRemessa();
    TQuery conta;
    conta.SQL.Add(QStringLiteral("SELECT COUNT(*) N FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
    conta.Open();
    EXPECT_EQ(conta.FieldByName(QStringLiteral("N")).AsInteger(), 0);
}

// Uses no fixture, as the dialog is only constructed and no query is opened. Totals and counters
// that did not begin at zero would carry a wrong amount into whatever is added to them.
TEST(SendingDialog, CountersStartAtZero)
{
    TF_Enviar_Pagamento_Banco_Senha senha;
    EXPECT_EQ(senha.objectName(), QStringLiteral("F_Enviar_Pagamento_Banco_Senha"));
    EXPECT_EQ(senha.OpenDialog1.DefaultExt, QStringLiteral("REM"));
    EXPECT_EQ(senha.ValorTotalArquivo.raw(), 0);
    EXPECT_EQ(senha.ValorTotalPagamento.raw(), 0);
    EXPECT_EQ(senha.QuantidadeRegistrosControle, 0);
    EXPECT_EQ(senha.QuantidadeRegistros, 0);
}

}  // namespace
}  // namespace zelva
