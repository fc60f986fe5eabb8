/*
 * Runs the HSBC payment return reader over CNAB 240 files, whole or edited line by line, and
 * checks what it leaves on the form: the kind of confirmation, the process button and the rows of
 * Q_Retorno. The tests follow one path: load lines into a ReturnFixture, call ProcessarRetornoHSBC
 * on its form, then read the table. Cases that change a record work on a fresh fixture, so rows of
 * one case cannot show up in the next. Bad and incomplete files go through shared helpers that
 * compare error texts. The last test closes the loop, turning the HSBC writer's own output into a
 * return and reading it back.
 */
#include "bankfiles/return/hsbc/U_ProcessarRetornoHSBC.h"

#include <gtest/gtest.h>

#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoHSBC.h"
#include "bankfiles/return/ReaderRows.h"
#include "bankfiles/return/RetornoBuilder.h"
#include "platform/core/Errors.h"
#include "support/LoteRemessa.h"

namespace zelva::test {
namespace {

using retorno::ProcessarRetornoHSBC;

// GoogleTest builds a new object of this class for each test, so the form and its rows start
// afresh every time.
class HSBC : public ::testing::Test {
protected:
    // The file must be loaded and expected messages registered before this call, because the
    // reader does its work at once.
    void le() { ProcessarRetornoHSBC(F); }
    ReturnFixture fx{QString::fromUtf8(kItensLeitores)};
    // Borrowed pointer: fx owns the form. It must stay declared after fx, since members are
    // initialised in declaration order and this one reads fx.form.
    TF_Processar_Retorno* F = fx.form.get();
};

// Line numbers of hsbc/pagamentos.ret: 1 header; 2 title batch; 3 A 1001
// paid; 4 B; 5 A 1002 refused; 6 A 1003 already returned; 7 A 9999 unknown;
// 8 J 1004 paid; 9 A 1005 without dates; 10 batch trailer; 11 transfer
// batch; 12 A 2001; 13 A 2002 already returned; 14, 15 trailers.
TEST_F(HSBC, PaymentConfirmation)
{
    fx.fixture(QStringLiteral("hsbc/pagamentos.ret"));
    // Three numbers end up in one message, each with its 1-based line in the file. The expectation
    // has to be set before le(), and verify() afterwards tells whether the message came.
    fx.responder.expectMessage(avisoNaoEncontrados("1003 (linha 6), 9999 (linha 7), 2002 (linha 13)"));
    le();
    EXPECT_TRUE(fx.responder.verify()) << fx.responder.problems().toStdString();
    // 0 goes with a payment confirmation and 1 with a consistency file. The same occurrence code
    // is judged differently in each: "00" gives OK here, but REJEITADO in a consistency file.
    EXPECT_EQ(F->TipoConfirmacao, 0);
    EXPECT_EQ(F->Label8->text().toStdString(), "Confirmação de Pagamentos");
    EXPECT_TRUE(F->b_processa->isEnabled());
    // IDs count the A and J records looked up, matched or not: 3 and 4 leave gaps.
    confereLinhas(F->Q_Retorno,
                  {
                      {1,
                       {"SITUACAO=OK", "FORNECEDOR=FORNECEDORA ALFA LTDA", "BANCO=341", "AGENCIA=01234",
                        "DIGITO_AGENCIA=", "CONTA_CORRENTE=56789", "DIGITO_CONTA_CORRENTE=5",
                        "CAMPO_TOTAL=341/01234-/000000056789-5", "NUMERO_PAGAMENTO=1001",
                        "VALOR_DOCUMENTO=12345678901.23", "VALOR_PAGAMENTO=12345678901.23", "TIPO_DOCUMENTO=20",
                        "FORMA_PAGAMENTO=1", "DATA_VENCIMENTO=05/03/2025", "DATA_PAGAMENTO=06/03/2025", "IR1=00",
                        "IR2=", "IR3=", "IR4=", "IR5=", "NUMERO_TITULO=501", "TIPO=D", "CODIGO_BANCO=399",
                        "ID_TITULO_PAGAR_MODALIDADE=9001", "AGENDAMENTO=", "CGC=", "PROCESSAR="}},
                      {2,
                       {"SITUACAO=REJEITADO", "FORNECEDOR=DISTRIBUIDORA DE PECAS BET", "DATA_VENCIMENTO=10/03/2025",
                        "DATA_PAGAMENTO=", "IR1=AB", "VALOR_PAGAMENTO=1500", "NUMERO_TITULO=502"}},
                      {5,
                       {"SITUACAO=OK", "FORNECEDOR=CEDENTE GAMA SA", "BANCO=237", "AGENCIA=", "CONTA_CORRENTE=",
                        "DIGITO_CONTA_CORRENTE=", "CAMPO_TOTAL=237/CEDENTE GAMA SA", "NUMERO_PAGAMENTO=1004",
                        "VALOR_DOCUMENTO=9876543210.98", "VALOR_PAGAMENTO=9876543210.98",
                        "DATA_VENCIMENTO=15/03/2025", "DATA_PAGAMENTO=14/03/2025", "IR1=00", "NUMERO_TITULO=504",
                        "TIPO=D", "ID_TITULO_PAGAR_MODALIDADE=9004"}},
                      {6, {"SITUACAO=", "DATA_VENCIMENTO=", "DATA_PAGAMENTO=", "IR1=00", "NUMERO_TITULO=505"}},
                      {7,
                       {"SITUACAO=OK", "TIPO=T", "NUMERO_TITULO=2001", "NUMERO_PAGAMENTO=2001",
                        "ID_TITULO_PAGAR_MODALIDADE=0", "TIPO_DOCUMENTO=50", "FORMA_PAGAMENTO=3",
                        "DATA_PAGAMENTO=20/03/2025", "VALOR_PAGAMENTO=5000", "CODIGO_BANCO=399"}},
                  },
                  "pagamentos.ret");
}

// hsbc/consistencia.ret: 3 A 1001 and 5 J 1004, both "BD".
TEST_F(HSBC, ConsistencyFileButton)
{
    // One edit of the consistency file and the rows it should give. linha is a 1-based line number
    // whose occurrence code, at position 231, is replaced by ir1; linhas holds the expected rows
    // and processa the expected state of the button.
    struct Case {
        const char* name;
        int linha;         // 0: the file as it is
        const char* ir1;
        std::vector<LinhaEsperada> linhas;
        bool processa;
    };
    // In a consistency file "BD" is the code that gives OK. The button follows the refusals: two
    // BD records leave it disabled, and one record with another code enables it. A refused row
    // also loses its payment date, as the second case shows.
    const Case cases[] = {
        {"every record BD: nothing to process", 0, "",
         {{1, {"SITUACAO=OK", "IR1=BD", "DATA_PAGAMENTO=05/03/2025"}},
          {2, {"SITUACAO=OK", "IR1=BD", "DATA_PAGAMENTO=15/03/2025"}}},
         false},
        {"one record refused", 5, "AB",
         {{1, {"SITUACAO=OK"}}, {2, {"SITUACAO=REJEITADO", "IR1=AB", "DATA_PAGAMENTO="}}}, true},
        {"a payment code is a refusal in a consistency file", 3, "00",
         {{1, {"SITUACAO=REJEITADO", "IR1=00"}}, {2, {"SITUACAO=OK"}}}, true},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("hsbc/consistencia.ret"));
        // linha counts from 1 and the list from 0, hence the minus one. Case 0 skips the edit and
        // reads the file unchanged.
        if (c.linha > 0)
            linhas[c.linha - 1] = poe(linhas[c.linha - 1], 231, QString::fromLatin1(c.ir1));
        f.linhas(linhas);
        TF_Processar_Retorno* form = f.form.get();
        ProcessarRetornoHSBC(form);
        EXPECT_EQ(form->TipoConfirmacao, 1) << c.name;
        EXPECT_EQ(form->Label8->text().toStdString(), "Consistência de Arquivo") << c.name;
        EXPECT_EQ(form->b_processa->isEnabled(), c.processa) << c.name;
        confereLinhas(form->Q_Retorno, c.linhas, c.name);
    }
}

// The amount is read from the whole field: 120-134 in segment A (line 3),
// 153-167 in segment J (line 8).
TEST_F(HSBC, WholeAmountField)
{
    // linha and posicao both count from 1, as the layout does. valor fills the 15 characters of
    // the field exactly, so the record keeps its 240 positions; a longer line would be refused
    // before the amount mattered.
    struct Case {
        const char* name;
        int linha;
        int posicao;
        const char* valor;
        const char* esperado;
    };
    // The last two digits are cents: "120000000000050" is 1200000000000.50, and the text form
    // drops the final zero. With two blanks in front, "0000000150000" gives 1500.00, shown as
    // "1500".
    const Case cases[] = {
        {"A: the two leading digits count", 3, 120, "120000000000050", "1200000000000.5"},
        {"A: blanks before the digits, as the remittance leaves them", 3, 120, "  0000000150000", "1500"},
        {"A: the largest amount", 3, 120, "999999999999999", "9999999999999.99"},
        {"J: the two leading digits count", 8, 153, "350000000000001", "3500000000000.01"},
        {"A: zero", 3, 120, "000000000000000", "0"},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("hsbc/pagamentos.ret"));
        linhas[c.linha - 1] = poe(linhas[c.linha - 1], c.posicao, QString::fromLatin1(c.valor));
        f.linhas(linhas);
        TF_Processar_Retorno* form = f.form.get();
        ProcessarRetornoHSBC(form);
        TQuery& q = form->Q_Retorno;
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {c.linha == 3 ? 1 : 5})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).AsString().toStdString(), c.esperado) << c.name;
        // Only one field of the record was edited, yet both columns must show the new amount: the
        // document value is taken from the same field as the payment value.
        EXPECT_EQ(q.FieldByName(QStringLiteral("VALOR_DOCUMENTO")).AsString().toStdString(), c.esperado) << c.name;
    }
}

// Segment A's payment date: the day the bank really paid (155-162) when it
// gave one; otherwise the date the remittance asked for (94-101).
TEST_F(HSBC, SegmentAPaymentDate)
{
    // pedida and efetivada are raw eight-character fields in day, month, year order; situacao and
    // pagamento are the texts expected in the row.
    struct Case {
        const char* name;
        const char* pedida;
        const char* efetivada;
        const char* situacao;
        const char* pagamento;
    };
    // Zeros and blanks both count as no effective date, so the requested 05032025 becomes
    // 05/03/2025. The last case shows that the requested date decides first: without it the row
    // has neither status nor payment date, even though the bank gave 07032025.
    const Case cases[] = {
        {"effective date given", "05032025", "07032025", "OK", "07/03/2025"},
        {"effective date zeros", "05032025", "00000000", "OK", "05/03/2025"},
        {"effective date blank", "05032025", "        ", "OK", "05/03/2025"},
        {"no requested date: no status", "00000000", "07032025", "", ""},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("hsbc/pagamentos.ret"));
        // The two edits do not overlap and each replaces eight characters with eight, so the
        // remaining columns stay where the reader expects them.
        linhas[2] = poe(poe(linhas[2], 94, QString::fromLatin1(c.pedida)), 155, QString::fromLatin1(c.efetivada));
        f.linhas(linhas);
        TF_Processar_Retorno* form = f.form.get();
        ProcessarRetornoHSBC(form);
        TQuery& q = form->Q_Retorno;
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {1})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString().toStdString(), c.situacao) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString().toStdString(), c.pagamento) << c.name;
    }
}

// The expected messages give the line, the field, its 1-based positions and the raw text, so a
// user can find the spot in the file.
TEST_F(HSBC, BadInput)
{
    // Each lambda spoils one thing in a good file. An X at position 125 falls on the sixth
    // character of the amount at 120-134, giving "00123X567890123". The two date cases differ:
    // "0603202A" is not made of digits, while "31022025" is, but names a day that February does
    // not have, and the message changes with it.
    const std::vector<EntradaRuim> cases = {
        {"header digit not a number", [](QStringList& l) { l[0] = poe(l[0], 181, QStringLiteral("X")); },
         "Linha 1, Tipo de confirmação (posição 181): \"X\" não é numérico"},
        {"missing header", [](QStringList& l) { l.removeFirst(); },
         "Linha 1, Tipo de registro (posição 8): a primeira linha não é o header do arquivo (registro 0)"},
        {"another bank's file", [](QStringList& l) { l[0] = poe(l[0], 1, QStringLiteral("237")); },
         "Linha 1, Código do banco (posições 1-3): \"237\" não é um arquivo do HSBC (399)"},
        {"another layout (Safra 400)", [](QStringList& l) { l = linhasFixture(QStringLiteral("safra/retorno.ret")); },
         "Linha 1: a linha tem 400 posições, mais que as 240 do registro CNAB 240"},
        {"a line longer than its record", [](QStringList& l) { l[4] = l[4].insert(50, u'X'); },
         "Linha 5: a linha tem 241 posições, mais que as 240 do registro CNAB 240"},
        {"amount not a number", [](QStringList& l) { l[2] = poe(l[2], 125, QStringLiteral("X")); },
         "Linha 3, Valor do pagamento (posições 120-134): \"00123X567890123\" não é numérico"},
        {"effective date of a paid record not a date",
         [](QStringList& l) { l[2] = poe(l[2], 155, QStringLiteral("0603202A")); },
         "Linha 3, Data real do pagamento (posições 155-162): \"0603202A\" não é uma data"},
        {"payment date of a paid J record is no day",
         [](QStringList& l) { l[7] = poe(l[7], 145, QStringLiteral("31022025")); },
         "Linha 8, Data do pagamento (posições 145-152): \"31022025\" não é uma data válida"},
    };
    confereEntradasRuins(QStringLiteral("hsbc/pagamentos.ret"), ProcessarRetornoHSBC, cases);
}

TEST_F(HSBC, IncompleteFileIsRefused)
{
    const std::vector<EntradaIncompleta> cases = {
        {"an empty file", [](QStringList& l) { l.clear(); }, "o arquivo está vazio"},
        {"cut at a line: no file trailer", [](QStringList& l) { l.removeLast(); },
         "falta o trailer do arquivo; o que foi recebido termina na linha 14"},
        {"a record missing from the title lote", [](QStringList& l) { l.removeAt(6); },
         "o trailer de lote da linha 9 conta 9 registros, e o lote lido tem 8"},
    };
    confereIncompletos(QStringLiteral("hsbc/pagamentos.ret"), ProcessarRetornoHSBC, cases);
}

// The return of a file the HSBC writer wrote: each title item is found by
// the number the remittance carries in segment A (74-89) and J (183-202).
TEST(HSBCRoundTrip, EveryTitleOfTheWritersFileComesBack)
{
    QStringList remessa;
    {
        // The remittance items are renumbered before the file is written, so that the numbers it
        // carries match items the reader's fixture knows, such as 801 becoming 1001 for title 501.
        // The block ends this fixture before the return fixture is built; only the lines in
        // remessa outlive it.
        LoteRemessa lote(QStringLiteral("lote_hsbc.sql"), 16);
        // The reader's items: 10xx of title 50x.
        lote.tdb.connection().runScript(QStringLiteral(
            "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET SEQUENCIAL_ITEM_PAGAMENTO = 1001 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 801;\n"
            "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET SEQUENCIAL_ITEM_PAGAMENTO = 1002 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 803;\n"
            "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET SEQUENCIAL_ITEM_PAGAMENTO = 1004 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 806;\n"
            "UPDATE ZELVA_FIN.TESTE_ITEM_REMESSA SET SEQUENCIAL_ITEM_PAGAMENTO = 1006 WHERE SEQUENCIAL_ITEM_PAGAMENTO = 807;"));
        // Latin-1 turns each byte into one character, so string indexes keep matching file
        // positions.
        remessa = QString::fromLatin1(lote.gravaRegistros(cnab240::EscritorHSBC())).split(QStringLiteral("\r\n"));
        // Splitting text that ends in CRLF leaves an empty last element, which would otherwise
        // count as a record.
        remessa.removeLast();
    }
    // The bank's answer is simulated line by line: item 1002 gets the code "AG", which the reader
    // must show as REJEITADO, and the others keep the default answer, expected to read as OK.
    QStringList retorno = retornoDaRemessa(remessa, [](const QString& linha) {
        // Index 73 is position 74, so this takes positions 74-89, where segment A carries the item
        // number. Trimming removes the padding before the comparison.
        return linha.mid(73, 16).trimmed() == QLatin1String("1002") ? RespostaBanco{QStringLiteral("AG"), {}}
                                                                      : RespostaBanco{};
    });
    retorno[0] = poeCampo(retorno[0], 181, QStringLiteral("2"));  // a payment confirmation

    ReturnFixture f{QString::fromUtf8(kItensLeitores)};
    f.linhas(retorno);
    TF_Processar_Retorno* form = f.form.get();
    ProcessarRetornoHSBC(form);
    TQuery& q = form->Q_Retorno;
    // Each row becomes title:status:amount, in table order. Comparing one joined string catches a
    // missing, extra or misplaced title as well as a wrong value.
    QStringList titulos;
    for (q.First(); !q.Eof(); q.Next())
        titulos << q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString() + u':'
                       + q.FieldByName(QStringLiteral("SITUACAO")).AsString() + u':'
                       + q.FieldByName(QStringLiteral("VALOR_PAGAMENTO")).AsString();
    // The refused title 502 keeps its amount of 725.5; a refusal changes the status and not the
    // value.
    EXPECT_EQ(titulos.join(u' ').toStdString(), "501:OK:1000 502:REJEITADO:725.5 504:OK:300 506:OK:899.9");
}

}  // namespace
}  // namespace zelva::test
