/*
 * Covers the generation of further installments from a title that already exists. The fixture
 * inserts two titles, a test opens one in the editor, gera fills in the generator and presses its
 * OK button, and linha or a count reads back what was stored. Together the tests fix how the next
 * number is formed, how the due dates advance, which settlement values are not copied, and when
 * nothing is written. The messages have to be queued on the responder before the call that shows
 * them.
 */
#include "receivables/U_GerarParcelasContasReceber.h"

#include <QLineEdit>
#include <QRadioButton>

#include "platform/core/DateTime.h"
#include "receivables/ReceberFixture.h"

namespace zelva::test {
namespace {

// Two typed titles of company 1 (separator "-"), due 10/01/2023: 1234-1,
// settled in part and with a nosso número, and 1234 without installment.
const char* const kTitulos = R"(
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO,
    NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL,
    DATA_VENCIMENTO, VALOR, VALOR_RECEBIDO, USUARIO_BAIXA, CODIGO_TIPO_BAIXA, ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE,
    USUARIO_CRIACAO)
    VALUES (8001, 1, 1, '1234-1', '000777', 1, 801, '4.1.01', TO_DATE('05/01/2023', 'DD/MM/YYYY'),
            TO_DATE('10/01/2023', 'DD/MM/YYYY'), TO_DATE('10/01/2023', 'DD/MM/YYYY'), 500, 20, 'CAIXA', 1, 'D', 1, 'P', 1, 'DEMO');
INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO,
    SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, VALOR,
    ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE, USUARIO_CRIACAO)
    VALUES (8002, 1, 1, '1234', 1, 801, '4.1.01', TO_DATE('06/01/2023', 'DD/MM/YYYY'), TO_DATE('10/01/2023', 'DD/MM/YYYY'),
            TO_DATE('10/01/2023', 'DD/MM/YYYY'), 300, 'D', 1, 'P', 1, 'DEMO');
)";

class Parcelas : public Receber {
protected:
    Parcelas() : Receber(QString::fromUtf8(kTitulos)) {}
    void TearDown() override
    {
        // The tests leave the editor as altera opened it, so it is hidden before the base fixture
        // takes down what it stands on.
        editor().hide();
        Receber::TearDown();
    }
    // The generator is reached through the editor, so it works on the title that altera has
    // opened.
    TF_GerarParcelasContasReceber& gerador() { return *editor().F_GerarParcelasContasReceber; }
    // The installments asked for on the generator of the editor's title.
    void gera(int quantas, int dias)
    {
        TF_GerarParcelasContasReceber& g = gerador();
        // Called by hand because gera does not show the form itself, and before the fields are
        // filled so that the typed values come last.
        g.FormShow();
        g.Edit1->setText(QString::number(quantas));
        // Selects the term that is counted in days, whose number goes into Edit2. From 10/01/2023
        // with 30 days the installments fall on 09/02 and 11/03, which is 30 and 60 days later.
        g.SetPrazo(1);
        g.Edit2->setText(QString::number(dias));
        g.B_OKClick();
    }
    QString linha(const QString& numero)
    {
        // NVL writes a dash for a null, so a missing value can be told from a zero: the 0 in the
        // expected lines is a received amount of zero, and the dashes are columns left null.
        return value(QStringLiteral("SELECT TO_CHAR(DATA_VENCIMENTO, 'DD/MM/YYYY') || ' ' || VALOR || ' ' ||\n"
                                    "       NVL(NUMERO_TITULO_BANCO, '-') || ' ' || NVL(TO_CHAR(VALOR_RECEBIDO), '-') || ' ' ||\n"
                                    "       NVL(USUARIO_BAIXA, '-') || ' ' || NVL(TO_CHAR(CODIGO_TIPO_BAIXA), '-')\n"
                                    "  FROM ZELVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO = '%1'")
                         .arg(numero));
    }
};

TEST_F(Parcelas, InstallmentsFollowTheNumberAndStartOpen)
{
    TF_Titulo_Receber_Novo_Detalhe& e = altera(8001);
    // The generator is opened by the editor's button here, so the work is done inside the form's
    // handler, and the two messages are queued there just before gera brings them up.
    responder.expectForm(QStringLiteral("F_GerarParcelasContasReceber"), [this](QDialog&) {
        responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
        responder.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
        gera(2, 30);
        return mrOk;
    });
    e.b_parcelaClick();
    // The source title has bank number 000777, 20 received, user CAIXA and settlement type 1. None
    // of these reaches the new row, while the amount of 500 does.
    EXPECT_EQ(linha(QStringLiteral("1234-2")), QStringLiteral("09/02/2023 500 - 0 - -"));
    EXPECT_EQ(linha(QStringLiteral("1234-3")), QStringLiteral("11/03/2023 500 - 0 - -"));
    // The list now shows the last installment, and searches the number's
    // installments when the editor closes.
    EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("1234-3"));
    // The number is kept without its suffix, 1234 from 1234-1, so that a search can find the
    // installments together.
    EXPECT_EQ(e.numero, QStringLiteral("1234"));
    EXPECT_EQ(e.gerou_parcela, 1);
}

TEST_F(Parcelas, ANumberWithoutInstallmentIsTheInstallment)
{
    altera(8002);
    responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
    responder.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
    gera(1, 30);
    // With no separator there is no suffix to count up, so the number itself advances from 1234 to
    // 1235.
    EXPECT_EQ(linha(QStringLiteral("1235")), QStringLiteral("09/02/2023 300 - 0 - -"));
}

TEST_F(Parcelas, ARunStopsAtANumberThatExists)
{
    altera(8001);
    responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
    responder.expectMessage(QStringLiteral("Parcelas geradas com sucesso !"));
    // Creates 1234-2, the number that the second run will meet.
    gera(1, 30);
    responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrYes);
    responder.expectMessage(QStringLiteral("Operação não permitida! Já existe um título a receber com este mesmo número, cliente, "
                                           "data emissão, espécie e empresa!"));
    // The second run begins at 1234-2 again and is refused there, so no success message is queued
    // and 1234-3 is not written either.
    gera(2, 30);
    // The pattern includes the separator, so the fixture's plain 1234 is not counted. The two rows
    // are 1234-1 and 1234-2.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO LIKE '1234-%'")),
              QStringLiteral("2"));
}

TEST_F(Parcelas, NothingWithoutTheConfirmation)
{
    altera(8001);
    responder.expectMessage(QStringLiteral("Confirma a criação das parcelas?"), mrNo);
    gera(2, 30);
    // The one row is the fixture's own 1234-1.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER WHERE NUMERO_TITULO LIKE '1234-%'")),
              QStringLiteral("1"));
}

}  // namespace
}  // namespace zelva::test
