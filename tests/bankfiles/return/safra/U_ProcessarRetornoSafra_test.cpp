/*
 * Checks how the Safra reader turns a return file of 400-position lines into rows of Q_Retorno.
 * The tests load the fixture file, mostly with a few positions overwritten, run
 * ProcessarRetornoSafra and look at the rows, the button or the refusal message. Unlike the
 * Bradesco reader, this one takes the confirmation kind from the form instead of setting it, so a
 * test that depends on the kind must set it before the run. The occurrence code at position 109
 * decides whether a record counts as paid or refused, and with it which reason codes and dates the
 * row shows.
 */
#include "bankfiles/return/safra/U_ProcessarRetornoSafra.h"

#include <gtest/gtest.h>

#include "bankfiles/return/ReaderRows.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

using retorno::ProcessarRetornoSafra;

// The form belongs to fx and F only points to it, which is why fx is declared, and so built,
// before F.
class Safra : public ::testing::Test {
protected:
    ReturnFixture fx{QString::fromUtf8(kItensLeitores)};
    TF_Processar_Retorno* F = fx.form.get();
};

// safra/retorno.ret, record k on line k + 1: 1 "L" item 1001 paid; 2 "L"
// 1002 refused ("12") with one reason code; 3 "L" 1004 refused with four;
// 4 "K" with "11"; 5 kind "A"; 6 "C" 1006; 7 transfer 2001; 8 unknown 9999;
// 9 "K" 1030 paid.
TEST_F(Safra, ReturnFile)
{
    fx.fixture(QStringLiteral("safra/retorno.ret"));
    // A text the reader would not produce itself: finding it again after the run shows that the
    // label was left alone.
    F->Label8->setText(QStringLiteral("da leitura anterior"));
    // Just the unknown item is announced. Records 4 and 5 get no row either, but they are passed
    // over without a warning.
    fx.responder.expectMessage(avisoNaoEncontrados("9999 (linha 9)"));
    ProcessarRetornoSafra(F);
    EXPECT_TRUE(fx.responder.verify()) << fx.responder.problems().toStdString();
    EXPECT_EQ(F->TipoConfirmacao, 0);
    EXPECT_EQ(F->Label8->text().toStdString(), "da leitura anterior");
    EXPECT_TRUE(F->b_processa->isEnabled());
    // The row's own account number loses its leading zeros while CAMPO_TOTAL keeps them: 56789
    // beside 0000056789. In record 1 the document is worth 1500 and the payment 1490, which shows
    // that the two amounts come from different positions. The ID is the line number minus 1, so
    // skipped records leave gaps here too.
    confereLinhas(F->Q_Retorno,
                  {
                      {1,
                       {"SITUACAO=OK", "CGC=98765432000110", "FORNECEDOR=FORNECEDORA ALFA LTDA", "BANCO=341",
                        "AGENCIA=0001234", "CONTA_CORRENTE=56789", "CAMPO_TOTAL=341/0001234/0000056789",
                        "VALOR_DOCUMENTO=1500", "VALOR_PAGAMENTO=1490", "NUMERO_PAGAMENTO=1001", "TIPO=D",
                        "TIPO_DOCUMENTO=0", "FORMA_PAGAMENTO=0", "IR1=00", "IR2=00", "IR3=00", "IR4=00", "IR5=00",
                        "NUMERO_TITULO=NF1234", "ID_TITULO_PAGAR_MODALIDADE=9001", "DATA_VENCIMENTO=04/03/2025",
                        "DATA_PAGAMENTO=05/03/2025", "CODIGO_BANCO=", "AGENDAMENTO=", "PROCESSAR="}},
                      {2,
                       {"SITUACAO=REJEITADO", "IR1=12", "IR2=001", "IR3=", "IR4=", "IR5=", "DATA_PAGAMENTO=",
                        "VALOR_DOCUMENTO=200", "VALOR_PAGAMENTO=0", "BANCO=", "AGENCIA=", "CONTA_CORRENTE=",
                        "CAMPO_TOTAL=//"}},
                      {3, {"SITUACAO=REJEITADO", "IR1=12", "IR2=002", "IR3=003", "IR4=004", "IR5=005"}},
                      {6,
                       {"SITUACAO=", "DATA_PAGAMENTO=", "BANCO=237", "AGENCIA=0004567", "CONTA_CORRENTE=123456",
                        "CAMPO_TOTAL=237/0004567/0000123456", "VALOR_DOCUMENTO=600", "VALOR_PAGAMENTO=600",
                        "DATA_VENCIMENTO=10/03/2025"}},
                      {7,
                       {"SITUACAO=OK", "TIPO=X", "ID_TITULO_PAGAR_MODALIDADE=0", "NUMERO_PAGAMENTO=2001",
                        "BANCO=422", "VALOR_PAGAMENTO=5000"}},
                      {9,
                       {"SITUACAO=OK", "DATA_PAGAMENTO=08/03/2025", "BANCO=", "AGENCIA=", "DIGITO_AGENCIA=",
                        "CONTA_CORRENTE=", "DIGITO_CONTA_CORRENTE=", "CAMPO_TOTAL=/FORNECEDORA ALFA LTDA",
                        "VALOR_DOCUMENTO=654.32", "VALOR_PAGAMENTO=654.32", "TIPO=D",
                        "ID_TITULO_PAGAR_MODALIDADE=9030"}},
                  },
                  "retorno.ret");
}

// Record 2 (line 3) of kind "L", its positions 169-273 blank, with the
// occurrence code and the reason codes of each case.
TEST_F(Safra, ReasonCodes)
{
    struct Case {
        const char* name;
        const char* ocorrencia;
        // Three blanks, not an empty string, stand for "no reason": the fixture's line already
        // holds 001 here, and an empty string would leave it in place.
        const char* motivo;   // 166-168
        const char* motivos;  // from 169
        const char* situacao;
        // Needs five entries, because the loop below indexes it from 0 to 4.
        std::vector<const char*> codigos;  // IR1 to IR5
    };
    // For a refusal IR1 takes the occurrence code and IR2 to IR5 the reasons in file order. "11"
    // with 001, 003, 004, 005 and 006 fills the five columns and drops 006. Any occurrence tested
    // here that is not a refusal gives OK with "00" in the five columns, even when the line
    // carries reasons, as "10" with 001 and 003 shows.
    const Case cases[] = {
        {"paid", "00", "   ", "", "OK", {"00", "00", "00", "00", "00"}},
        {"one reason: never read as paid", "12", "001", "", "REJEITADO", {"12", "001", "", "", ""}},
        {"two reasons", "12", "001", "003", "REJEITADO", {"12", "001", "003", "", ""}},
        {"three reasons", "19", "001", "003004", "REJEITADO", {"19", "001", "003", "004", ""}},
        {"four reasons", "21", "001", "003004005", "REJEITADO", {"21", "001", "003", "004", "005"}},
        {"more reasons than columns", "11", "001", "003004005006", "REJEITADO", {"11", "001", "003", "004", "005"}},
        {"refusal without reasons", "20", "   ", "", "REJEITADO", {"20", "", "", "", ""}},
        {"a code outside the refusals", "10", "001", "003", "OK", {"00", "00", "00", "00", "00"}},
        {"one digit of a refusal code is no refusal", "1 ", "001", "", "OK", {"00", "00", "00", "00", "00"}},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        QStringList linhas = linhasFixture(QStringLiteral("safra/retorno.ret"));
        QString& l = linhas[2];
        l = poe(poe(poe(l, 109, QString::fromLatin1(c.ocorrencia)), 166, QString::fromLatin1(c.motivo)), 169,
                QString::fromLatin1(c.motivos));
        f.linhas(linhas);
        TF_Processar_Retorno* form = f.form.get();
        ProcessarRetornoSafra(form);
        TQuery& q = form->Q_Retorno;
        // The checks that follow read the row Locate stops at, so without that row the test ends
        // here.
        ASSERT_TRUE(q.Locate(QStringLiteral("ID"), {2})) << c.name;
        EXPECT_EQ(q.FieldByName(QStringLiteral("SITUACAO")).AsString().toStdString(), c.situacao) << c.name;
        const char* colunas[] = {"IR1", "IR2", "IR3", "IR4", "IR5"};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(q.FieldByName(QString::fromLatin1(colunas[i])).AsString().toStdString(), c.codigos[i])
                << c.name << ", " << colunas[i];
        // The two sides must agree: a refused record has no payment date, and a paid one must have
        // it.
        EXPECT_EQ(q.FieldByName(QStringLiteral("DATA_PAGAMENTO")).AsString().isEmpty(),
                  std::string(c.situacao) != "OK")
            << c.name;
    }
}

// The reader never writes the confirmation kind: it reads the form's.
TEST_F(Safra, ButtonFollowsTheForm)
{
    struct Case {
        const char* name;
        int tipoConfirmacao;
        bool processa;
    };
    // Only kind 1 disables the button. The fixture contains refused records (2 and 3), so here,
    // unlike in the Bradesco reader, a refusal does not enable it for schedulings.
    const Case cases[] = {
        {"payments", 0, true},
        {"schedulings", 1, false},
        {"any other kind", 2, true},
    };
    for (const Case& c : cases) {
        ReturnFixture f{QString::fromUtf8(kItensLeitores)};
        f.fixture(QStringLiteral("safra/retorno.ret"));
        TF_Processar_Retorno* form = f.form.get();
        // Must be set before the run, since the reader looks at it to decide the button.
        form->TipoConfirmacao = c.tipoConfirmacao;
        ProcessarRetornoSafra(form);
        EXPECT_EQ(form->TipoConfirmacao, c.tipoConfirmacao) << c.name;
        EXPECT_EQ(form->b_processa->isEnabled(), c.processa) << c.name;
        // The kind affects the button but not the rows: of nine records, 1, 2, 3, 6, 7 and 9 are
        // kept whichever kind is set.
        EXPECT_EQ(form->Q_Retorno.RecordCount(), 6) << c.name;
    }
}

TEST_F(Safra, IncompleteFileIsRefused)
{
    // The line named in the message is the last one received, complete or not. Keeping four lines
    // and 200 positions of the fifth gives "linha 5"; dropping just the trailer of the 11 lines
    // gives "linha 10".
    const std::vector<EntradaIncompleta> cases = {
        {"an empty file", [](QStringList& l) { l.clear(); }, "o arquivo está vazio"},
        {"cut at a line: no trailer", [](QStringList& l) { l.removeLast(); },
         "falta o trailer do arquivo; o que foi recebido termina na linha 10"},
        {"cut in the middle of a line", [](QStringList& l) { l = l.mid(0, 4) + QStringList{l[4].left(200)}; },
         "falta o trailer do arquivo; o que foi recebido termina na linha 5"},
    };
    confereIncompletos(QStringLiteral("safra/retorno.ret"), ProcessarRetornoSafra, cases);
}

TEST_F(Safra, RemittanceRefused)
{
    QStringList linhas = linhasFixture(QStringLiteral("safra/retorno.ret"));
    // Overwrites the first nine positions of the header and nothing else, so the refusal must rest
    // on this mark alone.
    linhas[0] = poe(linhas[0], 1, QStringLiteral("01REMESSA"));
    fx.linhas(linhas);
    confereRemessaRecusada(fx, ProcessarRetornoSafra, "01REMESSA");
}

TEST_F(Safra, BadInput)
{
    // The length is checked before the header: a Pagfor file is refused for its 500 positions, not
    // for its bank. A file of the right length is then refused if 77-79 is not 422. Amounts must
    // consist of digits throughout, so even a leading "-" is an error. For the first amount, "X"
    // at 164 is the twelfth of the 13 positions from 153, giving "00000001500X0".
    const std::vector<EntradaRuim> cases = {
        {"missing header", [](QStringList& l) { l.removeFirst(); },
         "Linha 1, Tipo de registro (posição 1): a primeira linha não é o header do arquivo (registro 0)"},
        {"another bank's file", [](QStringList& l) { l[0] = poe(l[0], 77, QStringLiteral("341")); },
         "Linha 1, Código do banco (posições 77-79): \"341\" não é um arquivo do Safra (422)"},
        {"another bank's layout (Pagfor 500)",
         [](QStringList& l) { l = linhasFixture(QStringLiteral("pagfor/pagamentos.ret")); },
         "Linha 1: a linha tem 500 posições, mais que as 400 do registro Safra"},
        {"a line longer than its record", [](QStringList& l) { l[2] = l[2].insert(300, u'X'); },
         "Linha 3: a linha tem 401 posições, mais que as 400 do registro Safra"},
        {"amount not a number: never a silent 0",
         [](QStringList& l) { l[1] = poe(l[1], 164, QStringLiteral("X")); },
         "Linha 2, Valor do documento (posições 153-165): \"00000001500X0\" não é numérico"},
        {"paid amount not a number", [](QStringList& l) { l[1] = poe(l[1], 218, QStringLiteral("-")); },
         "Linha 2, Valor do pagamento (posições 218-230): \"-000000149000\" não é numérico"},
        {"payment date of a paid record not a date",
         [](QStringList& l) { l[1] = poe(l[1], 385, QStringLiteral("05O325")); },
         "Linha 2, Data do pagamento (posições 385-390): \"05O325\" não é uma data"},
    };
    confereEntradasRuins(QStringLiteral("safra/retorno.ret"), ProcessarRetornoSafra, cases);
}

}  // namespace
}  // namespace zelva::test
