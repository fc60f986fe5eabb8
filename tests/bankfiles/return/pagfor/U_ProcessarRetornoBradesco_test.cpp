/*
 * Checks how the Bradesco reader turns a return file of 500-position lines into rows of the form's
 * Q_Retorno. A test loads a fixture file, often after overwriting a few positions, runs
 * ProcessarRetornoBradesco on the form and compares rows, confirmation kind, label, button or
 * warnings with the expected ones. Payments, schedulings and tracking codes are read to the end;
 * remittances, malformed lines and truncated files must be refused, the last two with a given
 * message. Lines are edited through zero-based list indexes, while positions and the line numbers
 * in messages count from 1.
 */
#include "bankfiles/return/pagfor/U_ProcessarRetornoBradesco.h"

#include <gtest/gtest.h>

#include "bankfiles/return/ReaderRows.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

using retorno::ProcessarRetornoBradesco;

// F borrows the form that fx owns, so fx must stay declared first: members are initialised in
// declaration order. GoogleTest builds a new object for each test, so what one test leaves in the
// form does not reach the next.
class Pagfor : public ::testing::Test {
protected:
    ReturnFixture fx{QString::fromUtf8(kItensLeitores)};
    TF_Processar_Retorno* F = fx.form.get();
};

// pagfor/pagamentos.ret, record k on line k + 1: 1 D1001 paid; 2 D1002
// refused; 3 item 1005 without kind letter; 4 tracking code of modality
// 9030, as the remittance writes it (no kind letter); 5 the tracking code
// of 9031, which has no item, beginning with a "T"; 6 transfer T2001;
// 7 D9999 unknown; 8 D1004 without dates; 9 D1003 already returned.
TEST_F(Pagfor, PaymentConfirmation)
{
    fx.fixture(QStringLiteral("pagfor/pagamentos.ret"));
    // The warning is registered before the reader runs and checked by verify() afterwards. An item
    // already returned is reported just like an unknown one, so D1003 stands beside D9999, and IDs
    // 7 and 9 get no row.
    fx.responder.expectMessage(avisoNaoEncontrados("D9999 (linha 8), D1003 (linha 10)"));
    ProcessarRetornoBradesco(F);
    EXPECT_TRUE(fx.responder.verify()) << fx.responder.problems().toStdString();
    // The kind comes from the digit at position 68 of the header: 2 for payments here, 1 for
    // schedulings in the test below.
    EXPECT_EQ(F->TipoConfirmacao, 2);
    EXPECT_EQ(F->Label8->text().toStdString(), "Confirmação de Pagamentos");
    EXPECT_TRUE(F->b_processa->isEnabled());
    // IDs follow the lines after the header: unmatched lines leave gaps.
    confereLinhas(F->Q_Retorno,
                  {
                      {1,
                       {"SITUACAO=OK", "CGC=098765432000110", "FORNECEDOR=FORNECEDORA ALFA LTDA", "BANCO=341",
                        "AGENCIA=01234", "DIGITO_AGENCIA=7", "CONTA_CORRENTE=56789", "DIGITO_CONTA_CORRENTE=5",
                        "CAMPO_TOTAL=341/01234-7/0000000056789-5", "NUMERO_PAGAMENTO=1001", "TIPO=D",
                        "VALOR_DOCUMENTO=1500", "VALOR_PAGAMENTO=1500", "TIPO_DOCUMENTO=1", "FORMA_PAGAMENTO=1",
                        "IR1=BW", "IR2=", "IR3=", "IR4=", "IR5=", "NUMERO_TITULO=NF 1234-A",
                        "ID_TITULO_PAGAR_MODALIDADE=9001", "DATA_VENCIMENTO=05/03/2025", "DATA_PAGAMENTO=05/03/2025",
                        "CODIGO_BANCO=237", "AGENDAMENTO=", "PROCESSAR="}},
                      {2,
                       {"SITUACAO=REJEITADO", "FORNECEDOR=DISTRIBUIDORA DE PECAS BET", "IR1=AB", "IR2=CD",
                        "DATA_PAGAMENTO=", "FORMA_PAGAMENTO=3", "ID_TITULO_PAGAR_MODALIDADE=9002"}},
                      {3,
                       {"SITUACAO=OK", "TIPO=X", "NUMERO_PAGAMENTO=000000000001005", "IR1=HF",
                        "VALOR_DOCUMENTO=12345678.9", "VALOR_PAGAMENTO=1234567890123.45",
                        "ID_TITULO_PAGAR_MODALIDADE=9005", "DATA_PAGAMENTO=07/03/2025"}},
                      {4,
                       {"SITUACAO=OK", "TIPO=X", "NUMERO_PAGAMENTO=1030", "ID_TITULO_PAGAR_MODALIDADE=9030",
                        "FORMA_PAGAMENTO=30"}},
                      {5, {"TIPO=X", "NUMERO_PAGAMENTO=0", "ID_TITULO_PAGAR_MODALIDADE=9031"}},
                      {6,
                       {"SITUACAO=OK", "TIPO=T", "NUMERO_PAGAMENTO=2001", "ID_TITULO_PAGAR_MODALIDADE=0",
                        "FORNECEDOR=ZELVA COMERCIO LTDA"}},
                      {8, {"SITUACAO=", "DATA_VENCIMENTO=", "DATA_PAGAMENTO=", "IR1=BW", "NUMERO_PAGAMENTO=1004"}},
                  },
                  "pagamentos.ret");
}

// pagfor/agendamento.ret confirms schedulings: record 1 "BD", 2 "HA", 3 "BD"
// and "HF". The codes of record 2 (line 3) change per case.
TEST_F(Pagfor, SchedulingConfirmationButton)
{
    struct Case {
        const char* name;
        const char* codigos;  // positions 279-288 of line 3
        const char* situacao;
        bool processa;
    };
    // Records 1 and 3 stay accepted, so record 2 alone decides the button. "HA" leaves it
    // disabled, while "AB" or the payment code "BW" enables it. "HF" outweighs a refusal code on
    // either side of it: "ABHF" and "HFAB" both give OK.
    const Case cases[] = {
        {"every record accepted: nothing to process", "HA", "OK", false},
        {"a refused scheduling", "AB", "REJEITADO", true},
        {"a payment code is no scheduling", "BW", "REJEITADO", true},
        {"HF judges by the payment rule, and counts", "ABHF", "OK", false},
        {"HF with a refusal code is still paid", "HFAB", "OK", false},
    };
    for (const Case& c : cases) {
        // The reader fills Q_Retorno and sets kind, label and button, so a case needs a form of
        // its own to see just its own result.
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("pagfor/agendamento.ret"));
        // Padding to 10 blanks out the rest of positions 279-288. "HA" becomes "HA" and eight
        // spaces, so no code of the fixture's line survives behind the one under test.
        linhas[2] = poe(linhas[2], 279, QString::fromLatin1(c.codigos).leftJustified(10));
        f.linhas(linhas);
        TF_Processar_Retorno* form = f.form.get();
        ProcessarRetornoBradesco(form);
        EXPECT_EQ(form->TipoConfirmacao, 1) << c.name;
        EXPECT_EQ(form->Label8->text().toStdString(), "Confirmação de Agendamento") << c.name;
        EXPECT_EQ(form->b_processa->isEnabled(), c.processa) << c.name;
        // The std::string built for SITUACAO is a temporary that lives until the end of this
        // statement, so the pointer from c_str() holds during the call but must not be kept after
        // it.
        confereLinhas(form->Q_Retorno,
                      {{1, {"SITUACAO=OK", "DATA_PAGAMENTO=20/03/2025"}},
                       {2, {(std::string("SITUACAO=") + c.situacao).c_str()}},
                       {3, {"SITUACAO=OK", "IR1=BD", "IR2=HF", "DATA_PAGAMENTO=22/03/2025"}}},
                      c.name);
    }
}

// Under the tracking modality the whole payment number is the tracking code
// the remittance wrote there: its first character is no kind letter, so a
// code beginning with "D" is found whole and one beginning with "T" is no
// transfer.
TEST(PagforRastreamento, TheTrackingCodeIsTheWholeField)
{
    // Both added titles have modality '30' and a code that could be mistaken for another number:
    // 'DDA010000000005' begins with "D" like D1001, and 'T2001' is the very number of the transfer
    // in record 6.
    ReturnFixture f{QString::fromUtf8(kItensLeitores) + QStringLiteral(R"(
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1040, 77, 540, 9040, NULL);
INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE, RETORNO) VALUES (1041, 77, 541, 9041, NULL);
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) VALUES (9040, 540, 100, '30', 'DDA010000000005');
INSERT INTO ZELVA_FIN.TITULO_PAGAR_MODALIDADE (ID_TITULO_PAGAR_MODALIDADE, SEQUENCIAL_TITULO_PAGAR, VALOR, MODALIDADE_PAGAMENTO, CODIGO_RASTREAMENTO) VALUES (9041, 541, 100, '30', 'T2001');
)")};
    QStringList linhas = linhasFixture(QStringLiteral("pagfor/pagamentos.ret"));
    // The code has 15 characters; the blank after it also overwrites position 135, so nothing of
    // the old number trails it. The "30" at 264 is what makes the reader take the field as a
    // tracking code.
    linhas[1] = poe(poe(linhas[1], 120, QStringLiteral("DDA010000000005 ")), 264, QStringLiteral("30"));
    linhas[6] = poe(linhas[6], 264, QStringLiteral("30"));
    f.linhas(linhas);
    TF_Processar_Retorno* form = f.form.get();
    ProcessarRetornoBradesco(form);
    TQuery& q = form->Q_Retorno;
    // Locate moves the cursor and the FieldByName calls read the current row, so a failed search
    // has to end the test here rather than compare some other row.
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {1}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString().toStdString(), "X");
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString().toStdString(), "1040");
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsString().toStdString(), "9040");
    ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {6}));
    EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString().toStdString(), "X");
    EXPECT_EQ(q.FieldByName(QStringLiteral("NUMERO_PAGAMENTO")).AsString().toStdString(), "1041");
    EXPECT_EQ(q.FieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).AsString().toStdString(), "9041");
}

TEST_F(Pagfor, RemittanceRefused)
{
    QStringList linhas = linhasFixture(QStringLiteral("pagfor/pagamentos.ret"));
    linhas[0] = poe(linhas[0], 106, QStringLiteral("0"));
    fx.linhas(linhas);
    // 7 is neither of the kinds the reader writes (1 or 2). Finding it unchanged shows that the
    // refusal comes before the form's kind is touched.
    F->TipoConfirmacao = 7;
    confereRemessaRecusada(fx, ProcessarRetornoBradesco, "a remittance header");
    EXPECT_EQ(F->TipoConfirmacao, 7);
}

TEST_F(Pagfor, BadInput)
{
    // A case names a change to the good file and the exact complaint expected. Take the cents: the
    // amount fills 205-219, and " 5" written at 218 leaves 13 digits before it, giving
    // "0000000001500 5". A blank inside a number is thus an error, not a zero. The change gets the
    // whole list by reference, so it can also drop a line or swap in another bank's file.
    const std::vector<EntradaRuim> cases = {
        {"header digit not a number", [](QStringList& l) { l[0] = poe(l[0], 68, QStringLiteral(" ")); },
         "Linha 1, Tipo de confirmação (posição 68): \" \" não é numérico"},
        {"missing header", [](QStringList& l) { l.removeFirst(); },
         "Linha 1, Tipo de registro (posição 1): a primeira linha não é o header do arquivo (registro 0)"},
        {"another bank's layout (HSBC CNAB 240)",
         [](QStringList& l) { l = linhasFixture(QStringLiteral("hsbc/pagamentos.ret")); },
         "Linha 1, Tipo de registro (posição 1): a primeira linha não é o header do arquivo (registro 0)"},
        {"a line longer than its record", [](QStringList& l) { l[3] = l[3].insert(30, u'X'); },
         "Linha 4: a linha tem 501 posições, mais que as 500 do registro Transação"},
        {"amount not a number", [](QStringList& l) { l[1] = poe(l[1], 200, QStringLiteral("X")); },
         "Linha 2, Valor do documento (posições 195-204): \"00001X0000\" não é numérico"},
        {"cents not digits", [](QStringList& l) { l[1] = poe(l[1], 218, QStringLiteral(" 5")); },
         "Linha 2, Valor do pagamento (posições 205-219): \"0000000001500 5\" não é numérico"},
        {"payment date of a paid record not a date",
         [](QStringList& l) { l[1] = poe(l[1], 266, QStringLiteral("2025O305")); },
         "Linha 2, Data da efetivação do pagamento (posições 266-273): \"2025O305\" não é uma data"},
        {"a numeric column that is no number", [](QStringList& l) { l[1] = poe(l[1], 96, QStringLiteral("34A")); },
         "Linha 2, Banco do favorecido (posições 96-98): '34A' não é um valor numérico válido (campo Banco)"},
    };
    confereEntradasRuins(QStringLiteral("pagfor/pagamentos.ret"), ProcessarRetornoBradesco, cases);
}

// The trailer counts the file's records (header and trailer too) and sums
// its payments.
TEST_F(Pagfor, IncompleteFileIsRefused)
{
    // The intact file has 11 lines: header, nine records and trailer. Removing record 3 also
    // lowers the payment total, yet the complaint expected is the count, so the count has to be
    // reported ahead of the sum. In the last case 1500.00 becomes 1501.00, which moves the total
    // from ...123,45 to ...124,45 while the count still agrees. A line cut at 250 positions must
    // be reported as a missing trailer, not as a bad field.
    const std::vector<EntradaIncompleta> cases = {
        {"an empty file", [](QStringList& l) { l.clear(); }, "o arquivo está vazio"},
        {"cut at a line: no trailer", [](QStringList& l) { l.removeLast(); },
         "falta o trailer do arquivo; o que foi recebido termina na linha 10"},
        {"cut in the middle of a line", [](QStringList& l) { l = l.mid(0, 6) + QStringList{l[6].left(250)}; },
         "falta o trailer do arquivo; o que foi recebido termina na linha 7"},
        {"a record missing", [](QStringList& l) { l.removeAt(3); }, "o trailer conta 11 registros, e foram lidos 10"},
        {"a payment that is not what the trailer sums",
         [](QStringList& l) { l[1] = poe(l[1], 205, QStringLiteral("000000000150100")); },
         "o trailer soma 1.234.567.902.123,45 em pagamentos, e os registros lidos somam 1.234.567.902.124,45"},
    };
    confereIncompletos(QStringLiteral("pagfor/pagamentos.ret"), ProcessarRetornoBradesco, cases);
}

}  // namespace
}  // namespace zelva::test
