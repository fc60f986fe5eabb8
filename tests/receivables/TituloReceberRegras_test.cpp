/*
 * Posts titles through the list's dataset and checks what the save rules fill in, correct or
 * refuse. Each test starts from the fixture's session with title 7001 open, adds parameters or
 * rows as the owner where a rule reads them, then edits or appends and posts. A refusal shows a
 * message and raises EAbort; an accepted post is dropped again with CancelUpdates.
 */
#include "receivables/TituloReceberRegras.h"

#include <cmath>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "receivables/ReceberFixture.h"

namespace zelva::test {
namespace {

// The save rules on the list's dataset with no editor on screen, as the
// screens that only carry a title post it.
class RegrasTitulo : public Receber {
protected:
    // The base must run first because it creates the list. The editor is detached before the title
    // opens, so the rules work on the dataset alone from the start.
    void SetUp() override
    {
        Receber::SetUp();
        lista->Regras.SetEditor(nullptr);
        abreTitulo(7001);
    }

    // A new typed title of customer 801 on the sales budget item, due on a
    // Wednesday so no extension moves it.
    void novo(const char* origem, double emissao)
    {
        // Append fills in the starting values, among them origin D, so the origin wanted has to be
        // written after it.
        titulos().Append();
        campo("ORIGEM").SetAsString(QString::fromLatin1(origem));
        campo("NUMERO_TITULO").SetAsString(QStringLiteral("TESTE-1"));
        campo("CODIGO_CLIENTE").SetAsInteger(801);
        campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("4.1.01"));
        campo("VALOR").SetAsFloat(100);
        campo("DATA_EMISSAO").SetAsDateTime(emissao);
        campo("DATA_VENCIMENTO").SetAsDateTime(fromQDate(QDate(2027, 1, 6)));
        campo("DATA_VENCIMENTO_ORIGINAL").SetAsDateTime(fromQDate(QDate(2027, 1, 6)));
    }
    // Sets how many days back a typed title's emission may lie. A test that does not call this has
    // no window at all.
    void janela(int dias)
    {
        run(QStringLiteral("INSERT INTO ZELVA_FIS.PARAMETRO_CONTABIL (NOME, VALOR_N) VALUES ('p$dias_emissao_titulo_avulso', %1);")
                .arg(dias));
    }
    // The post refused after its message.
    void recusado(const QString& mensagem)
    {
        // The message is scripted before Post because the dialog is answered during it. A refused
        // post leaves the record in edit or insert, so Cancel discards it and the caller can begin
        // another.
        responder.expectMessage(mensagem);
        EXPECT_THROW(titulos().Post(), EAbort) << mensagem.toStdString();
        EXPECT_NE(titulos().State(), dsBrowse);
        titulos().Cancel();
    }
};

TEST_F(RegrasTitulo, ANewTitleStartsTypedAndPending)
{
    titulos().Append();
    EXPECT_EQ(campo("ORIGEM").AsString(), QStringLiteral("D"));
    EXPECT_EQ(campo("MANUAL").AsInteger(), 1);
    EXPECT_EQ(campo("SITUACAO_APROVACAO").AsString(), QStringLiteral("P"));
    EXPECT_EQ(campo("DESCRICAO_SITUACAO_APROVACAO").AsString(), QStringLiteral("Pendente"));
    EXPECT_EQ(campo("NUMERO_TITULO_BANCO").AsString(), QStringLiteral("."));
    EXPECT_EQ(campo("CODIGO_EMPRESA").AsInteger(), campo("CODIGO_EMPRESA_LOCAL").AsInteger());
    // The floor drops any time of day, leaving only the date to compare.
    EXPECT_EQ(std::floor(campo("DATA_EMISSAO").AsDateTime()), Date());
    EXPECT_GE(campo("CHAVE").AsInteger(), 100000);
    EXPECT_EQ(campo("VALOR_FECHAMENTO_CAMBIO").AsFloat(), 0);
    titulos().Cancel();
}

TEST_F(RegrasTitulo, TheEmissionWindowOfTypedTitles)
{
    janela(5);
    // With a window of 5 days, 6 days ago is one day too early, while 5 days ago, posted below, is
    // the first date allowed.
    novo("D", Date() - 6);
    responder.expectMessage(QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") + DateToStr(Date() - 5)
                                + QStringLiteral(" e ") + DateToStr(Date()),
                            mrOk, QStringLiteral("Atenção"));
    EXPECT_THROW(titulos().Post(), EAbort);
    // The refused record is still being inserted, so correcting the date is enough to post it
    // again. This is why recusado, which cancels, is not used here.
    campo("DATA_EMISSAO").SetAsDateTime(Date() - 5);
    titulos().Post();
    EXPECT_EQ(titulos().State(), dsBrowse);
    titulos().CancelUpdates();
}

TEST_F(RegrasTitulo, NoWindowLetsAnyDatePass)
{
    novo("D", Date() - 400);
    titulos().Post();
    EXPECT_EQ(titulos().State(), dsBrowse);
    titulos().CancelUpdates();
}

TEST_F(RegrasTitulo, AnInvoicedTitleCannotBeTyped)
{
    novo("F", Date());
    recusado(QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!"));
}

TEST_F(RegrasTitulo, OnlyATypedOriginIsManual)
{
    for (const auto& [origem, manual] : {std::pair{"P", 0}, std::pair{"D", 1}}) {
        novo(origem, Date());
        // Writes the opposite of the expected value, 1 for P and 0 for D, so the check passes only
        // if the post itself corrects the field.
        campo("MANUAL").SetAsInteger(1 - manual);
        titulos().Post();
        EXPECT_EQ(campo("MANUAL").AsInteger(), manual) << origem;
        titulos().CancelUpdates();
    }
}

TEST_F(RegrasTitulo, ARefundCannotPassTheAdvance)
{
    // An advance of 100,00 whose payable title paid 30,00, with another
    // refund of 15,00.
    run(QStringLiteral(
        "INSERT INTO ZELVA_FIN.ADIANTAMENTO_FORNECEDOR (ID_ADIANTAMENTO_FORNECEDOR, SEQUENCIAL_TITULO_PAGAR, VALOR_ADIANTAMENTO,\n"
        "  DATA_CRIACAO) VALUES (1, 9001, 100, TO_DATE('02/12/2026', 'DD/MM/YYYY'));\n"
        "INSERT INTO ZELVA_MAT.VENCIMENTOS_NOTA (ID_VENCIMENTO_NOTA, SEQUENCIAL_NOTA_ENTRADA, SEQUENCIAL_TITULO_PAGAR, VALOR_PAGO)\n"
        "  VALUES (901, 1, 9001, 30);\n"
        "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, VALOR, ORIGEM)\n"
        "  VALUES (7100, 1, 15, 'D');\n"
        "INSERT INTO ZELVA_FIN.ADIANTAMENTO_RESARCIMENTO (SEQUENCIAL_TITULO_PAGAR, SEQUENCIAL_TITULO_RECEBER,\n"
        "  ID_ADIANTAMENTO_FORNECEDOR) VALUES (9001, 7100, 1);\n"));
    // Ties the new title to the advance; the script links only title 7100 to it.
    lista->Regras.id_adiantamento_fornecedor = 1;
    novo("D", Date());
    // 60,00 plus the earlier 15,00 gives the 75,00 of the message, and with the 30,00 paid it
    // makes 105,00, above the advance of 100,00.
    campo("VALOR").SetAsFloat(60);
    recusado(QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia 02/12/2026.A somatória dos "
                            "ressarcimentos: 75,00 com valor compensado :30,00, ultrapassa o valor do adiantamento:100,00. Por "
                            "Favor, verifique!"));
    lista->Regras.id_adiantamento_fornecedor = 1;
    novo("D", Date());
    // Now 10,00 + 15,00 + 30,00 is 55,00, within the advance.
    campo("VALOR").SetAsFloat(10);
    titulos().Post();
    EXPECT_EQ(titulos().State(), dsBrowse);
    titulos().CancelUpdates();
}

// A title changed in the editor goes through every check; only a mark of
// the list's "Gerar" column is posted as it is.
TEST_F(RegrasTitulo, AChangedTitleIsCheckedUnlessOnlyItsMarkChanged)
{
    titulos().Edit();
    campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.01"));
    recusado(QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !"));

    // The same change that was just refused now passes, since the flag skips the checks. Post
    // clears it, so it covers a single post and must be set again for the next one.
    lista->Regras.vSelecao = true;
    titulos().Edit();
    campo("CODIGO_EMPENHO").SetAsString(QStringLiteral("3.1.01"));
    titulos().Post();
    EXPECT_EQ(titulos().State(), dsBrowse);
    EXPECT_FALSE(lista->Regras.vSelecao);
    titulos().CancelUpdates();
}

TEST_F(RegrasTitulo, AnInactiveCustomerIsRefused)
{
    // Customer 801 is the one novo uses, so it has to be inactive before the title is posted.
    run(QStringLiteral("UPDATE ZELVA_VEN.ENTIDADE SET ATIVA = 0 WHERE ID_ENTIDADE = (SELECT ID_ENTIDADE FROM ZELVA_FIN.CLIENTE\n"
                       " WHERE CODIGO_CLIENTE = 801);"));
    novo("D", Date());
    campo("RAZAO_SOCIAL_CLIENTE").SetAsString(QStringLiteral("Mercado Bom Preço Ltda"));
    recusado(QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
}

TEST_F(RegrasTitulo, ADueDateOnAWeekendMovesToMonday)
{
    novo("D", Date());
    // 9 January 2027 is a Saturday, so the due date moves two days on, to Monday the 11th.
    campo("DATA_VENCIMENTO").SetAsDateTime(fromQDate(QDate(2027, 1, 9)));
    titulos().Post();
    EXPECT_EQ(toQDate(campo("DATA_VENCIMENTO").AsDateTime()), QDate(2027, 1, 11));
    titulos().CancelUpdates();
}

}  // namespace
}  // namespace zelva::test
