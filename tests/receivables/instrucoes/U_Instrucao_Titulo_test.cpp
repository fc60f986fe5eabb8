/*
 * Runs the instruction screen on the demo database through its own handlers. A search fills
 * Q_Titulo, adding takes titles from there through the details dialog into Q_Instrucao, and
 * confirming writes that list to INSTRUCAO_TITULO and empties it. The tests set a control and then
 * call its handler themselves, so both steps are needed. Messages and dialogs must be announced to
 * the responder before the call that raises them, and the fixture verifies the responder at the
 * end.
 */
#include "receivables/instrucoes/U_Instrucao_Titulo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest/QTest>

#include "frame/search/C_PesquisaGlobal2.h"
#include "platform/core/DateTime.h"
#include "platform/core/DisplayFormat.h"
#include "platform/core/Errors.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/DateEdit.h"
#include "platform/ui/Grid.h"
#include "receivables/instrucoes/InstrucaoFixture.h"
#include "receivables/instrucoes/U_Instrucao_Titulo_Detalhe.h"

namespace zelva::test {
namespace {

// The screen on the demo's open titles of every company.
class Tela : public Instrucoes {
protected:
    void SetUp() override
    {
        Instrucoes::SetUp();
        // The global is set before the screen is built and cleared only after the screen is gone,
        // so it points to a live object for the whole life of the screen.
        F_PesquisaGlobal2 = &pesquisa;
        tela = std::make_unique<TF_Instrucao_Titulo>();
        tela->FormShow();
    }
    void TearDown() override
    {
        tela.reset();
        F_PesquisaGlobal2 = nullptr;
        Instrucoes::TearDown();
    }

    // Reads the keys from the query, not from the grid, and goes back to the first row; the
    // current row from before the call is lost.
    QStringList chavesListadas()
    {
        QStringList chaves;
        for (tela->Q_Titulo.First(); !tela->Q_Titulo.Eof(); tela->Q_Titulo.Next())
            chaves << tela->Q_Titulo.FieldByName(QStringLiteral("Chave")).AsString();
        tela->Q_Titulo.First();
        return chaves;
    }
    // Gives "key=complement" for each row in list order, such as "7002=5". Unlike the helper above
    // it does not rewind, so a test that depends on the current row must move to it afterwards.
    QStringList chavesInstruidas()
    {
        QStringList chaves;
        TQuery& lista = tela->Q_Instrucao;
        for (lista.First(); !lista.Eof(); lista.Next())
            chaves << lista.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString() + u'='
                          + lista.FieldByName(QStringLiteral("COMPLEMENTO")).AsString();
        return chaves;
    }
    // Only fills in the filter; the list changes when a search handler is called.
    void filtra(const char* coluna, const char* operador, const QString& texto)
    {
        tela->ComboBox1->setCurrentText(QString::fromLatin1(coluna));
        tela->ComboBox2->setCurrentText(QString::fromLatin1(operador));
        tela->Word_Search->setText(texto);
    }
    // Setting the text does not leave the field, so the exit handler, which looks up the code and
    // names the instruction, is called by hand.
    void instrucao(const char* codigo)
    {
        tela->Edit_Instrucao->setText(QString::fromLatin1(codigo));
        tela->Edit_InstrucaoExit();
    }
    // Chooses rows by the key in their first column. The old selection is cleared first because
    // Select only adds, and a key that is not listed is passed over silently, so the titles must
    // be on the search list beforehand.
    void seleciona(const QStringList& chaves)
    {
        tela->DBGrid1->clearSelection();
        for (int linha = 0; linha < tela->Q_Titulo.RecordCount(); ++linha)
            if (chaves.contains(tela->Q_Titulo.RowText(linha, 0)))
                tela->DBGrid1->selectionModel()->select(tela->DBGrid1->model()->index(linha, 0),
                                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // The details dialog answered with the complement typed.
    void esperaDetalhe(const QString& complemento, TModalResult resposta = mrOk)
    {
        // This only queues the answer: the lambda runs later, inside the handler that opens the
        // dialog. It therefore captures the complement and the result by value, as the caller's
        // arguments may be gone by then.
        responder.expectForm(QStringLiteral("F_Instrucao_Titulo_Detalhe"), [this, complemento, resposta](QDialog& d) {
            auto& detalhe = static_cast<TF_Instrucao_Titulo_Detalhe&>(d);
            // The values go straight into the row being added, in place of typing them into the
            // dialog's controls.
            tela->Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(complemento);
            tela->Q_Instrucao.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("combinado"));
            // Any other answer leaves without pressing OK. With mrOk the dialog's own checks run
            // and decide the result.
            if (resposta != mrOk)
                return resposta;
            detalhe.B_OKClick();
            return detalhe.ModalResult();
        });
    }

    // Declared before the screen, so it is also destroyed after it.
    TF_PesquisaGlobal2 pesquisa;
    std::unique_ptr<TF_Instrucao_Titulo> tela;
};

TEST_F(Tela, OpensOnTheOpenTitlesWithNothingChosen)
{
    // The search has already run when the screen opens, which is why adding is possible at once,
    // while removing and confirming wait for a row in the list.
    EXPECT_TRUE(chavesListadas().contains(QStringLiteral("7002")));
    EXPECT_EQ(tela->Lb_Instrucao->text(), QStringLiteral("< Nenhum >"));
    EXPECT_EQ(tela->ComboBox1->currentText(), QStringLiteral("Favorecido"));
    EXPECT_EQ(tela->ComboBox2->currentText(), QStringLiteral("Contendo"));
    EXPECT_FALSE(tela->b_remove->isEnabled());
    EXPECT_FALSE(tela->b_confirmar->isEnabled());
    EXPECT_TRUE(tela->b_adiciona->isEnabled());
}

// The text is bound, so a quote is only a character of the search.
TEST_F(Tela, FiltersByTheChosenColumnAndOperator)
{
    const struct {
        const char* coluna;
        const char* operador;
        const char* texto;
        // A pointer to member lets the table name a radio button without a screen at hand; the
        // loop applies it to the current one. The case choice matters: "ct-0042/3" finds 7005
        // because it is raised to upper case first.
        QRadioButton* TF_Instrucao_Titulo::*caixa;
        QStringList chaves;
    } casos[] = {
        {"Numero", "Iniciado", "10235", &TF_Instrucao_Titulo::rbIdentico, {"7002", "7003"}},
        {"Numero", "Finalizado", "235-2", &TF_Instrucao_Titulo::rbIdentico, {"7003"}},
        {"Numero", "=", "ct-0042/3", &TF_Instrucao_Titulo::rbMaiusculas, {"7005"}},
        {"Favorecido", "Contendo", "O'BRIEN", &TF_Instrucao_Titulo::rbIdentico, {}},
    };
    for (const auto& c : casos) {
        filtra(c.coluna, c.operador, QString::fromUtf8(c.texto));
        (tela.get()->*c.caixa)->setChecked(true);
        tela->B_PesquisaClick();
        EXPECT_EQ(chavesListadas(), c.chaves) << c.coluna << ' ' << c.operador;
        // The add button follows the result of the search: no title found, nothing to add.
        EXPECT_EQ(tela->b_adiciona->isEnabled(), !c.chaves.isEmpty());
    }
}

TEST_F(Tela, TypesTheFilterTextInUpperCase)
{
    // Real key events are sent here, while the filter helper sets the text directly.
    QTest::keyClicks(tela->Word_Search, QStringLiteral("frigo"));
    EXPECT_EQ(tela->Word_Search->text(), QStringLiteral("FRIGO"));
}

// The period is typed as dates are; an end left empty is asked for by its
// name and the search waits for it.
TEST_F(Tela, AnEmptyEndOfThePeriodIsAskedForByItsName)
{
    tela->CheckBox1->setChecked(true);
    tela->CheckBox1Click();
    // Ticking the box proposes today as the start, so only the end has to be cleared to leave the
    // period incomplete.
    EXPECT_EQ(tela->DataInicial->Value(), Date()) << "today proposed";
    tela->DataFinal->clear();
    responder.expectMessage(QStringLiteral("Informe o campo Período (Data Final)."));
    // The message comes first, then EAbort leaves the handler before the search is done.
    EXPECT_THROW(tela->B_PesquisaClick(), EAbort);
}

TEST_F(Tela, APeriodListsTheTitlesDueOrIssuedInIt)
{
    tela->CheckBox1->setChecked(true);
    tela->CheckBox1Click();
    EXPECT_TRUE(tela->DataInicial->isVisibleTo(tela.get()));
    tela->DataInicial->SetValue(EncodeDate(2026, 12, 1));
    tela->DataFinal->SetValue(EncodeDate(2026, 12, 31));
    tela->B_PesquisaClick();
    const QStringList chaves = chavesListadas();
    EXPECT_TRUE(chaves.contains(QStringLiteral("7001")));
    EXPECT_FALSE(chaves.contains(QStringLiteral("7005")));  // due in November
    EXPECT_FALSE(chaves.contains(QStringLiteral("7002")));  // due in January
    // Each row left by the search must fall due in December, not just the three titles named
    // above. SetRecNo counts from 1, hence linha + 1.
    for (int linha = 0; linha < tela->Q_Titulo.RecordCount(); ++linha) {
        tela->Q_Titulo.SetRecNo(linha + 1);
        EXPECT_EQ(toQDate(tela->Q_Titulo.FieldByName(QStringLiteral("Vencimento")).AsDateTime()).month(), 12);
    }
}

TEST_F(Tela, ClickingATitleTwiceKeepsOneOrdering)
{
    tela->OrdenaGrade(QStringLiteral("Valor"));
    tela->OrdenaGrade(QStringLiteral("Chave"));
    // The opening quote is part of the text counted, so the marker comment that also contains
    // ORDER BY is not taken for a clause.
    EXPECT_EQ(tela->Q_Titulo.SQL.Text().count(QStringLiteral("ORDER BY \"")), 1);
    const QStringList chaves = chavesListadas();
    // The keys are compared as text, which matches their numeric order as long as they have the
    // same number of digits.
    EXPECT_TRUE(std::is_sorted(chaves.begin(), chaves.end()));
}

TEST_F(Tela, RefusesAnUnknownOrForbiddenInstruction)
{
    // Code 4242 does not exist, while 9707 exists but is barred to the user, as its message can
    // name the instruction. Both leave the label at "< Nenhum >", so a refused code never counts
    // as chosen.
    responder.expectMessage(QStringLiteral("Instrução cobrança inválida !"));
    instrucao("4242");
    EXPECT_EQ(tela->Lb_Instrucao->text(), QStringLiteral("< Nenhum >"));
    responder.expectMessage(QStringLiteral("Operação não permitida! Usuário: \"DEMO\", não tem permissão na instrução "
                                           "de cobrança: \"Baixa por acordo judicial\".  Por favor, verifique"));
    instrucao("9707");
    EXPECT_EQ(tela->Lb_Instrucao->text(), QStringLiteral("< Nenhum >"));
}

TEST_F(Tela, ListsATitleWithItsComplementAndTakesItOffTheSearch)
{
    instrucao("9702");
    EXPECT_EQ(tela->Lb_Instrucao->text(), QStringLiteral("Protestar com instrução ao cartório"));
    // The search narrows the list to 7002. No row is selected in the grid, so adding takes the
    // current title.
    filtra("Numero", "=", QStringLiteral("10235-1"));
    tela->B_PesquisaClick();
    esperaDetalhe(QStringLiteral("CARTÓRIO 2"));
    tela->b_adicionaClick();
    EXPECT_EQ(chavesInstruidas(), QStringList{QStringLiteral("7002=CARTÓRIO 2")});
    EXPECT_EQ(tela->Label6->text(), QStringLiteral("12300,00"));
    // A title on the instruction list is kept off the search list, so it cannot be picked twice.
    EXPECT_TRUE(chavesListadas().isEmpty());
    EXPECT_TRUE(tela->b_confirmar->isEnabled());

    // Removal undoes the addition: the title returns to the search list, the total falls back to
    // zero and the button goes off with the last row.
    tela->b_removeClick();
    EXPECT_TRUE(chavesInstruidas().isEmpty());
    EXPECT_EQ(chavesListadas(), QStringList{QStringLiteral("7002")});
    EXPECT_EQ(tela->Label6->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(tela->b_remove->isEnabled());
}

TEST_F(Tela, CancellingTheDetailsListsNothing)
{
    instrucao("9702");
    // The scripted answer fills in the complement and the note before cancelling, so the row being
    // added has to be dropped along with them.
    esperaDetalhe(QStringLiteral("X"), mrCancel);
    tela->b_adicionaClick();
    EXPECT_TRUE(chavesInstruidas().isEmpty());
}

TEST_F(Tela, ThreeSelectedTitlesShareOneComplement)
{
    instrucao("9801");
    seleciona({QStringLiteral("7002"), QStringLiteral("7003"), QStringLiteral("7005")});
    // One dialog is queued for three titles: it is asked once, and its complement and note are
    // copied to each row.
    esperaDetalhe(QStringLiteral("5"));
    tela->b_adicionaClick();
    EXPECT_EQ(chavesInstruidas(),
              (QStringList{QStringLiteral("7002=5"), QStringLiteral("7003=5"), QStringLiteral("7005=5")}));
    // The total is the sum of the three values: 7002 brings 12300,00 and the other two 20300,00
    // together.
    EXPECT_EQ(tela->Label6->text(), QStringLiteral("32600,00"));
    TQuery& lista = tela->Q_Instrucao;
    for (lista.First(); !lista.Eof(); lista.Next())
        EXPECT_EQ(lista.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QStringLiteral("combinado"));
}

TEST_F(Tela, SearchAndIncludeGathersTitlesAcrossSearches)
{
    instrucao("9704");  // no complement: the dialog opens with "." in it
    filtra("Numero", "=", QStringLiteral("10235-1"));
    esperaDetalhe(QStringLiteral("."));
    // This handler searches and adds in one step, so each call needs its own dialog answer. The
    // second search replaces the titles found but keeps the row gathered by the first.
    tela->SpeedButton2Click();
    filtra("Numero", "=", QStringLiteral("10235-2"));
    esperaDetalhe(QStringLiteral("."));
    tela->SpeedButton2Click();
    EXPECT_EQ(chavesInstruidas(), (QStringList{QStringLiteral("7002=."), QStringLiteral("7003=.")}));
    EXPECT_TRUE(chavesListadas().isEmpty());
}

TEST_F(Tela, ClosedFoldersListOnlyTheirTitlesWaitingForTheBank)
{
    tela->CheckBox2->setChecked(true);
    tela->CheckBox2Click();
    EXPECT_TRUE(tela->cbEspecie->isVisibleTo(tela.get()));
    // The text is cleared so that only the closed folder choice limits the result.
    tela->Word_Search->clear();
    tela->B_PesquisaClick();
    EXPECT_EQ(chavesListadas(), (QStringList{QStringLiteral("7002"), QStringLiteral("7003")}));
    // The species box, shown once closed folders are chosen, narrows the same search further:
    // neither of the two titles is of species DUP.
    tela->cbEspecie->setChecked(true);
    tela->cbEspecieClick();
    tela->edEspecie->setText(QStringLiteral("DUP"));
    tela->B_PesquisaClick();
    EXPECT_TRUE(chavesListadas().isEmpty());
}

TEST_F(Tela, ASpeciesChangeToABankSpeciesNeedsItsAccount)
{
    instrucao("9705");
    EXPECT_TRUE(tela->Edit_Especie->isEnabled());
    // 9801 is typed here as a species; it is not the instruction that has the same number.
    tela->Edit_Especie->setText(QStringLiteral("9801"));
    tela->Edit_EspecieExit();
    EXPECT_TRUE(tela->pnlContaCorrente->isVisibleTo(tela.get()));
    EXPECT_EQ(tela->lblMultaValor->text(), QStringLiteral("2,00"));

    // The required fields are asked for one at a time: first the local company, then, once that is
    // filled in, the account. Neither refused attempt leaves a row in the list.
    responder.expectMessage(QStringLiteral("Informe a Empresa Local!"));
    tela->b_adicionaClick();
    tela->EdtEmpresaLocal->setText(QStringLiteral("1"));
    responder.expectMessage(QStringLiteral("Conta Corrente não Informada!\rPreenchimento obrigatório para Instruções "
                                           "de alteração de Espécie de Cobrança."));
    tela->b_adicionaClick();
    EXPECT_TRUE(chavesInstruidas().isEmpty());

    // With its account the species change lists the species as the
    // complement, no dialog asked.
    tela->EdtContaCorrente->setText(QStringLiteral("12345"));
    filtra("Numero", "=", QStringLiteral("10235-1"));
    tela->B_PesquisaClick();
    tela->b_adicionaClick();
    EXPECT_EQ(chavesInstruidas(), QStringList{QStringLiteral("7002=9801")});
    EXPECT_EQ(tela->lblDescricaoBanco->text().left(3), QStringLiteral("237"));
    // The row keeps the key of the account, 1, and not the number typed, 12345.
    EXPECT_EQ(tela->Q_Instrucao.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(), 1);
}

TEST_F(Tela, AnAccountOfAnotherBankIsRefused)
{
    instrucao("9705");
    tela->Edit_Especie->setText(QStringLiteral("9801"));
    tela->Edit_EspecieExit();
    tela->EdtEmpresaLocal->setText(QStringLiteral("1"));
    tela->EdtContaCorrente->setText(QStringLiteral("876543"));  // Safra's
    responder.expectMessage(
        QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
    // Called directly, so the refusal shows both as the message and as a false result, with
    // nothing added to any list.
    EXPECT_FALSE(tela->PesquisaContaCorrente(false));
}

// DEMO limited to company 1: company 2 is not offered as the local
// company, nor taken when typed.
TEST_F(Tela, TakesOnlyALocalCompanyTheUserMayWorkIn)
{
    // The limit is inserted after the screen has opened, so the exit handler has to check the
    // company against the table at that moment, not against what was read on opening.
    tdb.connection().runScript(QStringLiteral("INSERT INTO ZELVA.EMPRESA_USUARIO (USUARIO, CODIGO_EMPRESA) VALUES ('DEMO', 1);"));
    tela->EdtEmpresaLocal->setText(QStringLiteral("2"));
    responder.expectMessage(QStringLiteral("Empresa Local não cadastrada!"));
    tela->EdtEmpresaLocalExit();
    EXPECT_TRUE(tela->lblDescricaoEmpresaLocal->text().isEmpty());
    tela->EdtEmpresaLocal->setText(QStringLiteral("1"));
    tela->EdtEmpresaLocalExit();
    EXPECT_FALSE(tela->lblDescricaoEmpresaLocal->text().isEmpty());
}

// "Confirmar" stores the list and empties it; the titles stay in the list
// of titles to be instructed again.
TEST_F(Tela, ConfirmingStoresTheListAndEmptiesIt)
{
    instrucao("9801");
    seleciona({QStringLiteral("7002"), QStringLiteral("7003")});
    esperaDetalhe(QStringLiteral("5"));
    tela->b_adicionaClick();
    responder.expectMessage(QStringLiteral("Operação confirmada !"));
    tela->b_confirmarClick();
    EXPECT_TRUE(chavesInstruidas().isEmpty());
    EXPECT_EQ(tela->Label6->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(tela->b_confirmar->isEnabled());
    // The code is cleared as well, so the next list starts with choosing an instruction.
    EXPECT_EQ(tela->Edit_Instrucao->text(), QString());
    TQuery q(database);
    q.SQL.SetText(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.INSTRUCAO_TITULO"
                                 " WHERE CODIGO_INSTRUCAO = 9801 AND SEQUENCIAL_TITULO_RECEBER IN (7002, 7003)"
                                 "   AND COMPLEMENTO = '5'"));
    // Reads the table back: one stored row per title, both with the complement from the single
    // dialog.
    q.Open();
    EXPECT_EQ(q.Fields(0).AsInteger(), 2);
}

// One removal takes out the current row alone, and its value alone.
TEST_F(Tela, ARemovalTakesOutOneRow)
{
    instrucao("9801");
    seleciona({QStringLiteral("7002"), QStringLiteral("7003")});
    esperaDetalhe(QStringLiteral("5"));
    tela->b_adicionaClick();
    tela->Q_Instrucao.First();
    // Read before the removal, because the value of the row that stays is the total expected
    // afterwards.
    const double restante = tela->Q_Instrucao.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // Removal acts on the current row, so moving to the last one makes 7003 go and 7002 stay.
    tela->Q_Instrucao.Last();
    tela->b_removeClick();
    EXPECT_EQ(chavesInstruidas(), QStringList{QStringLiteral("7002=5")});
    // The expected text is built from the value read, so the check does not depend on the demo's
    // amount.
    EXPECT_EQ(tela->Label6->text(), FormatNumberMask(restante, QStringLiteral("0.00")));
}

}  // namespace
}  // namespace zelva::test
