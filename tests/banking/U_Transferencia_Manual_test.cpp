/*
 * Checks the manual transfer dialog on its own: which accounts it finds, when it asks for an
 * exchange rate, and what it writes. The helper hands over the list's account and day, shows the
 * form and then fills the fields in the order a user would, company before account. Confirming
 * asks a question first, and only a Yes goes on to store the rate and the two movements. Document
 * TRF-7 marks the rows of a test, so the queries find them without knowing their keys.
 */
#include "banking/U_Transferencia_Manual.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "banking/BankingFixture.h"
#include "frame/search/C_PesquisaGlobal5.h"
#include "platform/core/Errors.h"

namespace zelva::test {
namespace {

const QDate kDiaTransferencia(2026, 12, 16);

class Transferencia : public BankingScreens {
protected:
    // From the list's account Bradesco 0054321 (reais) on 16/12/2026 to the
    // account typed in company 1.
    void prepara(TF_Transferencia_Manual& t, const QString& conta, const QString& historico = QStringLiteral("5"))
    {
        // The origin account and the day are handed over before the form is shown and before the
        // fields are typed, as the exchange line depends on both accounts and the day.
        t.SetDados(QStringLiteral("0054321"), 2, kDiaTransferencia, 1);
        t.FormShow();
        t.edEmpresa->setText(QStringLiteral("1"));
        t.edEmpresaChange();
        t.edEmpresaExit();
        t.edConta->setText(conta);
        t.edContaChange();
        t.edContaExit();
        t.edHistorico->setText(historico);
        t.edHistoricoExit();
        t.edDocumento->setText(QStringLiteral("TRF-7"));
        // 50000 cents, that is 500,00.
        t.edValor->SetValue(Currency::fromCents(50000));
    }

    // The stored dollar rate of the day, read from the table and not from the dialog, to show
    // whether a transfer changed it.
    QString taxaDolar()
    {
        return value(QStringLiteral("SELECT VALOR FROM ZELVA_FIN.MOVIMENTO_INDICE WHERE CODIGO_INDICE = 2"
                                    " AND DATA = TO_DATE('16/12/2026', 'DD/MM/YYYY')"));
    }

    QString transferidos()
    {
        return value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'TRF-7'"));
    }
};

TEST_F(Transferencia, SameIndexHidesTheExchangeLineAndSendsRateOne)
{
    TF_Transferencia_Manual t;
    prepara(t, QStringLiteral("00876543"));
    EXPECT_FALSE(t.CambioVisivel());
    EXPECT_EQ(t.L_Banco->text(), QStringLiteral("422 Banco Safra S.A."));
    EXPECT_EQ(t.L_Historico->text(), QStringLiteral("TRANSFERÊNCIA ENTRE CONTAS"));
    responder.expectMessage(QStringLiteral("Deseja executar essa Transferência Bancária?"), mrYes);
    responder.expectMessage(QStringLiteral("Transferência Bancária Concluída!"));
    t.B_OKClick();
    // Both movements carry rate 1, the sending and the receiving one, though no rate was shown or
    // typed.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'TRF-7' AND TC_VALOR = 1")),
              QStringLiteral("2"));
    EXPECT_EQ(taxaDolar(), QStringLiteral("5.4405"));
}

TEST_F(Transferencia, AcrossIndexesTheTypedRateIsStoredWithTheTransfer)
{
    TF_Transferencia_Manual t;
    prepara(t, QStringLiteral("0045678901"));
    ASSERT_TRUE(t.CambioVisivel());
    EXPECT_EQ(t.lblIndice->text(), QStringLiteral("Dólar Americano"));
    EXPECT_EQ(t.lblDataCambio->text(), QStringLiteral("Câmbio de 16/12/2026"));
    // The dialog offers the stored rate of the day. Typing 5.5 over it changes the stored rate as
    // well as the rate of the movement.
    EXPECT_DOUBLE_EQ(t.edtCambio->value(), 5.4405);
    t.edtCambio->setValue(5.5);
    responder.expectMessage(QStringLiteral("Deseja executar essa Transferência Bancária?"), mrYes);
    responder.expectMessage(QStringLiteral("Transferência Bancária Concluída!"));
    t.B_OKClick();
    EXPECT_EQ(taxaDolar(), QStringLiteral("5.5"));
    EXPECT_EQ(value(QStringLiteral("SELECT TC_VALOR FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'TRF-7'"
                                   " AND SEQUENCIAL_CONTA_CORRENTE = 5")),
              QStringLiteral("5.5"));
}

// The rate and the transfer are one transaction: a transfer the package
// refuses leaves the stored rate as it was.
TEST_F(Transferencia, ARefusedTransferLeavesTheStoredRate)
{
    TF_Transferencia_Manual t;
    prepara(t, QStringLiteral("0045678901"), QStringLiteral("2"));  // not a transfer's history
    t.edtCambio->setValue(9.99);
    // Only the question is announced. The completion message must not come, as the call ends in an
    // exception after the Yes.
    responder.expectMessage(QStringLiteral("Deseja executar essa Transferência Bancária?"), mrYes);
    EXPECT_THROW(t.B_OKClick(), std::exception);
    EXPECT_EQ(taxaDolar(), QStringLiteral("5.4405"));
    EXPECT_EQ(transferidos(), QStringLiteral("0"));
}

TEST_F(Transferencia, ReceivingSwapsOriginAndDestination)
{
    TF_Transferencia_Manual t;
    prepara(t, QStringLiteral("0045678901"));
    t.RadioReceber->setChecked(true);
    t.RadioEnviarReceberClick();
    // Receiving makes the typed dollar account the origin and the list's account in reais the
    // destination. The exchange line names the destination's index, so it changes from the dollar
    // to the real.
    EXPECT_EQ(t.IndiceOrigem().toInt(), 2);
    EXPECT_EQ(t.IndiceDestino().toInt(), 1);
    EXPECT_EQ(t.lblIndice->text(), QStringLiteral("Real"));
    // An index with no stored value for the day is offered at 1.
    EXPECT_DOUBLE_EQ(t.edtCambio->value(), 1.0);  // no value of the real on the day
    responder.expectMessage(QStringLiteral("Deseja executar essa Transferência Bancária?"), mrYes);
    responder.expectMessage(QStringLiteral("Transferência Bancária Concluída!"));
    t.B_OKClick();
    // The species change sides as well: account 5 now sends and gets the TRD, account 2 receives
    // and gets the TRC.
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'TRF-7'"
                                   " AND SEQUENCIAL_CONTA_CORRENTE = 5")),
              QStringLiteral("TRD"));
    EXPECT_EQ(value(QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO FROM ZELVA_FIN.MOVIMENTO_BANCARIO WHERE DOCUMENTO = 'TRF-7'"
                                   " AND SEQUENCIAL_CONTA_CORRENTE = 2")),
              QStringLiteral("TRC"));
}

TEST_F(Transferencia, ValueAndAnswerNoWriteNothing)
{
    TF_Transferencia_Manual t;
    prepara(t, QStringLiteral("00876543"));
    // A zero value is stopped before the question is asked. The dialog can still be used, so the
    // same form goes on with 10,00.
    t.edValor->SetValue(Currency());
    responder.expectMessage(QStringLiteral("Informe o valor correto / válido para a transferência!"));
    t.B_OKClick();
    t.edValor->SetValue(Currency::fromCents(1000));
    responder.expectMessage(QStringLiteral("Deseja executar essa Transferência Bancária?"), mrNo);
    t.B_OKClick();
    // Answering No ends the dialog as cancelled, with nothing written.
    EXPECT_EQ(t.ModalResult(), mrCancel);
    EXPECT_EQ(transferidos(), QStringLiteral("0"));
}

TEST_F(Transferencia, AccountAndCompanyLookUps)
{
    TF_Transferencia_Manual t;
    t.SetDados(QStringLiteral("0054321"), 2, kDiaTransferencia, 1);
    t.edEmpresa->setText(QStringLiteral("9"));
    responder.expectMessage(QStringLiteral("Código Empresa Inexistente! "));
    // An unknown company aborts, while an unknown account further down only gives its message and
    // returns.
    EXPECT_THROW(t.edEmpresaExit(), EAbort);
    t.edEmpresa->setText(QStringLiteral("1"));
    t.edConta->setText(QStringLiteral("404"));
    t.edContaChange();
    responder.expectMessage(QStringLiteral("Conta não encontrada! Por favor, verifique!"));
    t.edContaExit();
    // A number two accounts share opens the search on them alone, the
    // number bound with its quote.
    t.edConta->setText(QStringLiteral("12'34"));
    t.edContaChange();
    responder.expectForm(QStringLiteral("F_PesquisaGlobal5"), [](QDialog& form) {
        auto& pesquisa = static_cast<TF_PesquisaGlobal5&>(form);
        EXPECT_EQ(pesquisa.Query.RecordCount(), 2);
        pesquisa.Query.First();
        return mrOk;
    });
    t.edContaExit();
    // The callback left the search on its first row, so the dialog takes over the key and the name
    // of that account.
    EXPECT_EQ(t.sequencial_conta_corrente.toInt(), 50);
    EXPECT_EQ(t.L_Conta->text(), QStringLiteral("Conta Aspas A"));
}

}  // namespace
}  // namespace zelva::test
