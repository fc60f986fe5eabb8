/*
 * Checks how the Unibanco reader turns a return file of 500-position lines, whose layout changes
 * with the record's kind and sub-kind, into rows of Q_Retorno. Most tests go through
 * ProcessarRetornoUnibanco; the one on two-digit years calls executaLeitura with
 * leRetornoUnibanco, so that it can choose the current year itself. Rows are found by ID, which is
 * the line number minus 1, or by payment number. The refusal tests alter a good file in one
 * respect and expect the run to be rejected.
 */
#include "bankfiles/return/unibanco/U_ProcessarRetornoUnibanco.h"

#include <gtest/gtest.h>

#include "bankfiles/return/ReaderRows.h"
#include "bankfiles/return/ReturnFrame.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

using retorno::ProcessarRetornoUnibanco;

// fx is declared ahead of F because F's initialiser reads fx.form; the pointer is good for as long
// as fx lives.
class Unibanco : public ::testing::Test {
protected:
    ReturnFixture fx{QString::fromUtf8(kItensLeitores)};
    TF_Processar_Retorno* F = fx.form.get();
};

// unibanco/retorno.ret: 1 header; 2 kind 1, item 1001, processed ("17");
// 3 kind 2 sub-kind 0, item 1002, code "AB"; 4 sub-kind 1, item 1004, not
// processed; 5 sub-kind 9, item 1005; 6 sub-kind 6, a DARF dated 250310;
// 7 sub-kind 5, which no layout has; 8 item 1003, already returned; 9 a
// GPS; 10 trailer.
TEST_F(Unibanco, ReturnFile)
{
    fx.fixture(QStringLiteral("unibanco/retorno.ret"));
    // Kind 1 would disable the button in the Safra reader. Here the button must end up enabled all
    // the same, and the kind must come out as it went in.
    F->TipoConfirmacao = 1;
    F->Label8->setText(QStringLiteral("da leitura anterior"));
    fx.responder.expectMessage(avisoNaoEncontrados("1003 (linha 8)"));
    ProcessarRetornoUnibanco(F);
    EXPECT_TRUE(fx.responder.verify()) << fx.responder.problems().toStdString();
    EXPECT_EQ(F->TipoConfirmacao, 1);
    EXPECT_EQ(F->Label8->text().toStdString(), "da leitura anterior");
    EXPECT_TRUE(F->b_processa->isEnabled());
    // PROCESSAR is 1 for a paid and for a refused record, and 0 for the one not yet processed,
    // whose SITUACAO and payment date stay empty. BANCO drops leading zeros, but CAMPO_TOTAL keeps
    // the file's text: 341 beside 0341. ID 6 is missing for the unknown sub-kind and ID 7 for the
    // item already returned.
    confereLinhas(F->Q_Retorno,
                  {
                      {1,
                       {"SITUACAO=OK", "PROCESSAR=1", "FORNECEDOR=CEDENTE GAMA SA", "BANCO=237", "AGENCIA=4567",
                        "DIGITO_AGENCIA=", "CONTA_CORRENTE=123456", "DIGITO_CONTA_CORRENTE=8",
                        "CAMPO_TOTAL=237/4567/123456-8/CEDENTE GAMA SA", "NUMERO_PAGAMENTO=1001",
                        "VALOR_DOCUMENTO=1500", "VALOR_PAGAMENTO=1510", "DATA_VENCIMENTO=04/03/2025",
                        "DATA_PAGAMENTO=05/03/2025", "IR1=", "IR2=", "IR3=", "IR4=", "IR5=", "TIPO=D",
                        "TIPO_DOCUMENTO=0", "FORMA_PAGAMENTO=", "NUMERO_TITULO=501", "ID_TITULO_PAGAR_MODALIDADE=9001",
                        "CODIGO_BANCO=409", "CGC=", "AGENDAMENTO="}},
                      {2,
                       {"SITUACAO=REJEITADO", "PROCESSAR=1", "IR1=AB", "DATA_PAGAMENTO=", "BANCO=341",
                        "AGENCIA=0789", "DIGITO_AGENCIA=3", "CONTA_CORRENTE=12345", "DIGITO_CONTA_CORRENTE=9",
                        "CAMPO_TOTAL=0341/0789-3/0000012345-9", "VALOR_PAGAMENTO=200", "NUMERO_TITULO=502"}},
                      {3, {"SITUACAO=", "PROCESSAR=0", "IR1=", "DATA_PAGAMENTO=", "DATA_VENCIMENTO=07/03/2025"}},
                      {4,
                       {"SITUACAO=OK", "PROCESSAR=1", "BANCO=1", "AGENCIA=", "CONTA_CORRENTE=",
                        "DIGITO_CONTA_CORRENTE=", "CAMPO_TOTAL=0001/BOLETOS DELTA LTDA", "NUMERO_PAGAMENTO=1005",
                        "DATA_VENCIMENTO=01/03/2025", "DATA_PAGAMENTO=08/03/2025"}},
                      {5,
                       {"SITUACAO=OK", "BANCO=409", "AGENCIA=0123", "CONTA_CORRENTE=98765",
                        "DIGITO_CONTA_CORRENTE=1", "CAMPO_TOTAL=409/DARF/ZELVA COMERCIO LTDA",
                        "FORNECEDOR=ZELVA COMERCIO LTDA", "VALOR_PAGAMENTO=1234.56", "DATA_VENCIMENTO=10/03/2025",
                        "DATA_PAGAMENTO=10/03/2025", "NUMERO_TITULO=506"}},
                      {8, {"SITUACAO=OK", "CAMPO_TOTAL=409/GPS/ZELVA COMERCIO LTDA", "DATA_PAGAMENTO=20/03/2025"}},
                  },
                  "retorno.ret");
}

// Two-digit years lie within 50 years of the current one; the DARF's year
// comes first.
TEST_F(Unibanco, TwoDigitYears)
{
    struct Case {
        const char* name;
        // Counted from 1, as in the messages; the loop subtracts 1 to index the list.
        int linha;
        int posicao;
        const char* data;
        // The year the reader is told is the current one, so the result does not depend on the day
        // the test runs.
        int ano;
        const char* esperado;
    };
    // The century is the one that puts the year closest to the current one. Read in 2026, "77" is
    // 1977 (49 years back) and "74" is 2074 (48 ahead). Read in 2080, "25" becomes 2125, 45 years
    // ahead, because 2025 would be 55 back. "250310" on the DARF line means 10 March 2025, while
    // "050325" elsewhere means 5 March 2025.
    const Case cases[] = {
        {"DARF, year first", 6, 351, "250310", 2026, "10/03/2025"},
        {"day first", 2, 378, "050325", 2026, "05/03/2025"},
        {"49 years back", 2, 378, "311277", 2026, "31/12/1977"},
        {"48 years ahead", 2, 378, "010174", 2026, "01/01/2074"},
        {"the same text read in 2080", 6, 351, "250310", 2080, "10/03/2125"},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("unibanco/retorno.ret"));
        linhas[c.linha - 1] = poe(linhas[c.linha - 1], c.posicao, QString::fromLatin1(c.data));
        f.linhas(linhas);
        retorno::executaLeitura(*f.form, c.ano, retorno::leRetornoUnibanco);
        TQuery& q = f.form->Q_Retorno;
        const QString item = c.linha == 6 ? QStringLiteral("1006") : QStringLiteral("1001");
        ASSERT_TRUE(q.Locate(QStringLiteral("NUMERO_PAGAMENTO"), {item})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString().toStdString(), c.esperado) << c.name;
    }
}

// The company's own remittance starts "01REMESSA".
TEST_F(Unibanco, RemittanceRefused)
{
    struct Case {
        const char* name;
        const char* inicio;
    };
    // Either mark is enough to refuse the file: "01RETORNO" has just the remittance digit in
    // position 2, and "02REMESSA" just the literal.
    const Case cases[] = {
        {"the remittance's header", "01REMESSA"},
        {"remittance mark alone", "01RETORNO"},
        {"remittance literal alone", "02REMESSA"},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("unibanco/retorno.ret"));
        linhas[0] = poe(linhas[0], 1, QString::fromLatin1(c.inicio));
        f.linhas(linhas);
        confereRemessaRecusada(f, ProcessarRetornoUnibanco, c.name);
    }
}

TEST_F(Unibanco, IncompleteFileIsRefused)
{
    const std::vector<EntradaIncompleta> cases = {
        {"an empty file", [](QStringList& l) { l.clear(); }, "o arquivo está vazio"},
        {"cut at a line: no trailer", [](QStringList& l) { l.removeLast(); },
         "falta o trailer do arquivo; o que foi recebido termina na linha 9"},
        {"cut in the middle of a line", [](QStringList& l) { l = l.mid(0, 5) + QStringList{l[5].left(200)}; },
         "falta o trailer do arquivo; o que foi recebido termina na linha 6"},
    };
    confereIncompletos(QStringLiteral("unibanco/retorno.ret"), ProcessarRetornoUnibanco, cases);
}

TEST_F(Unibanco, BadInput)
{
    // Two date messages are told apart: "05O325" has a letter and is no date, while "250230" has
    // six digits but means 30 February 2025, so it is no valid date. In the amount case position
    // 74 is the ninth of 66-78, hence "00000000A0000".
    const std::vector<EntradaRuim> cases = {
        {"missing header", [](QStringList& l) { l.removeFirst(); },
         "Linha 1, Tipo de registro (posição 1): a primeira linha não é o header do arquivo (registro 0)"},
        {"another bank's layout (HSBC CNAB 240)",
         [](QStringList& l) { l = linhasFixture(QStringLiteral("hsbc/pagamentos.ret")); },
         "Linha 1, Tipo de registro (posição 1): a primeira linha não é o header do arquivo (registro 0)"},
        {"a line longer than its record", [](QStringList& l) { l[2] = l[2].insert(120, u'X'); },
         "Linha 3: a linha tem 501 posições, mais que as 500 do registro Unibanco"},
        {"amount not a number", [](QStringList& l) { l[2] = poe(l[2], 74, QStringLiteral("A")); },
         "Linha 3, Valor do pagamento (posições 66-78): \"00000000A0000\" não é numérico"},
        {"payment date of a paid record not a date",
         [](QStringList& l) { l[1] = poe(l[1], 378, QStringLiteral("05O325")); },
         "Linha 2, Data do pagamento (posições 378-383): \"05O325\" não é uma data"},
        {"DARF date is no day", [](QStringList& l) { l[5] = poe(l[5], 351, QStringLiteral("250230")); },
         "Linha 6, Data do pagamento (posições 351-356): \"250230\" não é uma data válida"},
    };
    confereEntradasRuins(QStringLiteral("unibanco/retorno.ret"), ProcessarRetornoUnibanco, cases);
}

}  // namespace
}  // namespace zelva::test
