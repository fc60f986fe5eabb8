/*
 * Prints dot-matrix boletos from a dataset made of literals and checks the pages that TRDprint
 * keeps, line by line, through pagina(). The same run records a bank number and a situation on
 * each title in the test database, which titulo() reads back. A test calls titulos() to set the
 * query, then imprime() to run a form, and only then looks at pages or rows. The OnSetup handler
 * plays the operator's answer, and setups counts how often it was asked. The failing cases check
 * that a job cancelled, refused or stopped by an error leaves its titles untouched.
 */
#include "boletos/printouts/BoletosMatricial.h"

#include <gtest/gtest.h>

#include <map>

#include <QFile>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "support/TestDatabase.h"

using namespace zelva;

namespace {

// The fields of a title as the host's dataset gives them, by name: the
// values are SQL expressions. The titles are the demo's 9101 to 9108.
using Campos = std::map<QString, QString>;

// Only the title's key varies, so all titles share one number, client and value unless a test
// overrides them. Since a value is an SQL expression, text carries its own quotes and a number
// does not: "30" for VALOR, but "'Centro'" for BAIRRO.
Campos camposPadrao(int titulo)
{
    return {
        {"numero_primeiro_boleto", "501"},
        {"sequencial_titulo_receber", QString::number(titulo)},
        {"DATA_VENCIMENTO", "'16/12/2026'"},
        {"DATA_EMISSAO", "'01/12/2026'"},
        {"NUMERO_TITULO", "'000501/1'"},
        {"VALOR", "1234.56"},
        {"MORA_DIARIA", "0.41"},
        {"MORA", "0.000333"},
        {"CNPJ", "'11.222.333/0001-81'"},
        {"NOME_CGC_CLIENTE", "'Supermercado Estrela do Sul Ltda - 33.444.555/0001-62'"},
        {"RAZAO_SOCIAL", "'Supermercado Estrela do Sul Ltda'"},
        {"CNPJ_CLIENTE", "'33.444.555/0001-62'"},
        {"ENDERECO", "'Rua Barão de Jaguara 1500'"},
        {"BAIRRO", "'Centro'"},
        {"CEP", "'13015-001'"},
        {"CIDADE", "'Campinas'"},
        {"UF", "'SP'"},
        {"CODIGO_CLIENTE_REPRESENTANTE", "'9101/9101'"},
        {"CODIGO_CLIENTE", "'9101'"},
        {"CODIGO_REPRESENTANTE", "'9101'"},
        {"VALOR_DESCONTO", "12.35"},
        {"DATA_DESCONTO", "'10/12/2026'"},
        {"VALOR_MINIMO_BOLETO", "50"},
        {"TAXA_ADICIONAL", "2.5"},
        {"observacao_especie", "'APÓS O VENCIMENTO COBRAR MULTA DE 2%'"},
    };
}

// The map yields its fields sorted by name, so records with the same fields list their columns in
// the same order. titulos() relies on that, because UNION ALL matches columns by position and not
// by name.
QString selectDoTitulo(const Campos& campos)
{
    QStringList colunas;
    for (const auto& [nome, valor] : campos)
        colunas << valor + u' ' + nome;
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM DUAL");
}

class BoletosMatricial : public ::testing::Test {
protected:
    // The database works on the test's own connection, so titulo() reads through the connection
    // the printout writes with.
    BoletosMatricial() { database.SetHandle(&tdb.connection()); }

    // The host's dataset of the titles, in their order.
    void titulos(const std::vector<Campos>& registros)
    {
        QStringList selects;
        for (const Campos& c : registros)
            selects << selectDoTitulo(c);
        // A test may set titles again after a printout; without Clear the new SELECT would be
        // appended to the old one.
        dados.Close();
        dados.SQL.Clear();
        dados.SQL.Add(selects.join(QStringLiteral(" UNION ALL ")));
    }

    // Runs the form with the set-up answered as given; the job goes to a file.
    void imprime(const FormularioBoleto& formulario, bool confirma = true)
    {
        rdprint.Destino = diArquivo;
        rdprint.Arquivo = dir.filePath(QStringLiteral("boletos.txt"));
        // The handler stays in rdprint after this method returns, so it holds its own copy of
        // confirma.
        rdprint.OnSetup = [this, confirma](TRDprint&) {
            ++setups;
            return confirma;
        };
        TDataSet* d = &dados;
        TRDprint* r = &rdprint;
        ImprimeBoletosMatricial(formulario, d, r);
    }

    QStringList pagina(std::size_t n) const { return LinhasDaPagina(rdprint.Paginas().at(n), rdprint.Formato()); }

    // Both columns fall back to '-', so an untouched title reads "- -" and a printed one "501 I".
    // A key with no row gives a text that matches neither.
    QString titulo(int chave)
    {
        auto s = tdb.connection().prepare(QStringLiteral("SELECT NVL(NUMERO_TITULO_BANCO, '-') || ' ' || NVL(SITUACAO, '-') "
                                                         "FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ")
                                          + QString::number(chave));
        s->execute();
        return s->next() ? s->value(0).toString() : QStringLiteral("<nenhum>");
    }

    // The order matters: members are destroyed from the last to the first, so the dataset goes
    // before the database it uses, and the database before the connection.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    TDataSet dados{database};
    TRDprint rdprint;
    QTemporaryDir dir;
    int setups = 0;
};

// Each record carries the same first number, 501; the printout counts on from it by one for each
// title. One set-up serves all three pages, as they are one job.
TEST_F(BoletosMatricial, ThreeTitlesFromForm501GetThreeNumbersOnThreePages)
{
    titulos({camposPadrao(9101), camposPadrao(9102), camposPadrao(9103)});
    imprime(FormularioBradesco());
    ASSERT_EQ(rdprint.Paginas().size(), 3u);
    EXPECT_EQ(pagina(0).at(9), QStringLiteral("501"));
    EXPECT_EQ(pagina(1).at(9), QStringLiteral("502"));
    EXPECT_EQ(pagina(2).at(9), QStringLiteral("503"));
    EXPECT_EQ(titulo(9101), QStringLiteral("501 I"));
    EXPECT_EQ(titulo(9102), QStringLiteral("502 I"));
    EXPECT_EQ(titulo(9103), QStringLiteral("503 I"));
    EXPECT_EQ(setups, 1);
    EXPECT_TRUE(QFile::exists(rdprint.Arquivo));
}

TEST_F(BoletosMatricial, TheBradescoFormPlacesEachItem)
{
    titulos({camposPadrao(9101)});
    imprime(FormularioBradesco());
    const QStringList l = pagina(0);
    EXPECT_EQ(l.at(0), QString(67, u' ') + QStringLiteral("16/12/2026"));
    EXPECT_EQ(l.at(1), QStringLiteral("Campinas"));
    EXPECT_EQ(l.at(4), QStringLiteral("01/12/2026  000501/1") + QString(22, u' ') + QStringLiteral("01/12/2026"));
    // The value ends at column 77.
    EXPECT_EQ(l.at(5), QString(69, u' ') + QStringLiteral("1.234,56"));
    EXPECT_EQ(l.at(7), QStringLiteral("R$ 12,35") + QString(14, u' ') + QStringLiteral("10/12/2026  R$ 0,41"));
    EXPECT_EQ(l.at(10), QStringLiteral("CNPJ cedente: 11.222.333/0001-81"));
    EXPECT_EQ(l.at(16), QStringLiteral("    13015-001 - Campinas - SP") + QString(39, u' ') + QStringLiteral("9101/9101"));
    EXPECT_EQ(rdprint.TamanhoQteLinhas, 24);
    EXPECT_EQ(rdprint.TamanhoQteColunas, 82);
    EXPECT_EQ(rdprint.FonteTamanhoPadrao, S12cpp);
    // Fonts belong to each text item and not to the line, so they are checked on the page's first
    // item, the due date.
    const TextoPagina& vencimento = rdprint.Paginas().at(0).textos.front();
    EXPECT_TRUE(vencimento.fontes == (TFontes{negrito, comp12}));
}

// The minimum is 50: a title of 30 falls below it and carries the fee of 2,50, while one of
// exactly 50 does not, so the comparison is strict.
TEST_F(BoletosMatricial, ATitleBelowTheMinimumBoletoCarriesTheExtraFee)
{
    Campos trinta = camposPadrao(9102);
    trinta["VALOR"] = "30";
    Campos cinquenta = camposPadrao(9103);
    cinquenta["VALOR"] = "50";
    titulos({trinta, cinquenta});
    imprime(FormularioBradesco());
    EXPECT_EQ(pagina(0).at(12), QStringLiteral("Taxa Adicional: 2,50"));
    EXPECT_EQ(pagina(1).at(12), QString());
}

TEST_F(BoletosMatricial, TheRightAlignedItemsEndJustBeforeTheirColumn)
{
    // linha is the form's line counted from 1. fim is the column of the value's last digit, and as
    // nothing follows the value it is also the length of the line.
    const struct {
        const FormularioBoleto& formulario;
        int linha;
        int fim;
    } casos[] = {
        {FormularioBancoDoBrasil(), 6, 80}, {FormularioBradesco(), 6, 77}, {FormularioCredinosp(), 9, 69},
        {FormularioReal(), 7, 77},          {FormularioGorvale(), 7, 71},
    };
    for (const auto& c : casos) {
        Campos campos = camposPadrao(9101);
        campos["VALOR"] = "18540";
        titulos({campos});
        imprime(c.formulario);
        // The value 18.540,00 has nine characters, so with fim at 77 it starts at column 69. The
        // blank expected before it shows that no other item touches it.
        const QString linha = pagina(0).at(c.linha - 1);
        EXPECT_EQ(linha.size(), c.fim) << c.formulario.banco;
        EXPECT_TRUE(linha.endsWith(QStringLiteral(" 18.540,00"))) << c.formulario.banco << ": " << linha.toStdString();
    }
}

TEST_F(BoletosMatricial, TheCooperativesFormsPrintTheInvoiceNumbersOfTheTitle)
{
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_COOPERATIVA = 0;"));
    titulos({camposPadrao(9104)});
    imprime(FormularioCredinosp());
    EXPECT_EQ(pagina(0).at(14), QString());

    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET CODIGO_COOPERATIVA = 12;"));
    imprime(FormularioCredinosp());
    EXPECT_EQ(pagina(0).at(14), QStringLiteral("Nota Fiscal: 10/11"));
    EXPECT_TRUE(rdprint.Paginas().at(0).textos.at(7).fontes == TFontes{comp20});
    EXPECT_EQ(rdprint.TamanhoQteLinhas, 32);
    EXPECT_EQ(rdprint.TamanhoQteLPP, Oito);

    // A title of no observations has no notes.
    titulos({camposPadrao(9105)});
    imprime(FormularioReal());
    EXPECT_EQ(pagina(0).at(11), QString());
}

TEST_F(BoletosMatricial, TheNotesBlockRunsOnItsSecondLine)
{
    EXPECT_EQ(BlocoNotas({}), QString());
    QStringList numeros;
    for (int i = 1; i <= 30; ++i)
        numeros << QString::number(100000 + i);
    // Thirty numbers of six digits run past 200 characters, more than the two lines hold. The
    // first line takes 55: the 13 of "Nota Fiscal: " and six numbers with their slashes, 42 more.
    // The second line thus begins with 100007 and takes up to 111 characters.
    const QString bloco = BlocoNotas(numeros);
    EXPECT_TRUE(bloco.startsWith(QStringLiteral("Nota Fiscal: 100001/100002/")));

    QString insercoes;
    for (int i = 0; i < numeros.size(); ++i)
        insercoes += QStringLiteral("INSERT INTO ZELVA_FIN.TITULO_RECEBER_OBSERVACAO (ID_TITULO_RECEBER_OBSERVACAO, "
                                    "SEQUENCIAL_TITULO_RECEBER, OBSERVACAO2) VALUES (%1, 9105, '%2');\n")
                         .arg(9500 + i)
                         .arg(numeros[i]);
    // The new rows are the title's only notes, as 9105 has none of its own.
    tdb.connection().runScript(insercoes);
    titulos({camposPadrao(9105)});
    imprime(FormularioReal());
    EXPECT_EQ(pagina(0).at(11), bloco.left(55));
    EXPECT_EQ(pagina(0).at(12), bloco.mid(55, 111));
}

TEST_F(BoletosMatricial, GorvaleKeepsTheComponentsPageAndPrintsTheDailyInterest)
{
    // These sizes differ from the 24 by 82 that the Bradesco form sets, so finding them unchanged
    // shows that this form sets no page size.
    rdprint.TamanhoQteLinhas = 40;
    rdprint.TamanhoQteColunas = 90;
    Campos campos = camposPadrao(9108);
    campos["VALOR"] = "3000";
    titulos({campos});
    imprime(FormularioGorvale());
    EXPECT_EQ(rdprint.TamanhoQteLinhas, 40);
    EXPECT_EQ(rdprint.TamanhoQteColunas, 90);
    // The interest comes from the rate in MORA: 3000 x 0.000333 = 0.999, printed as 1,00.
    // MORA_DIARIA would have given 0,41.
    EXPECT_EQ(pagina(0).at(8), QString(35, u' ') + QStringLiteral("R$ 1,00"));
}

TEST_F(BoletosMatricial, AnEmptyDatasetOpensAndClosesAnEmptyJobAndRecordsNothing)
{
    // The condition filters out the only row but keeps the columns, so the form opens on a dataset
    // that has its fields and no record.
    dados.SQL.Add(selectDoTitulo(camposPadrao(9101)) + QStringLiteral(" WHERE 1 = 0"));
    imprime(FormularioBradesco());
    ASSERT_EQ(rdprint.Paginas().size(), 1u);
    EXPECT_TRUE(rdprint.Paginas().front().textos.empty());
    EXPECT_FALSE(rdprint.Aberto());
    EXPECT_EQ(titulo(9101), QStringLiteral("- -"));
}

// Only a confirmed job records the titles.
TEST_F(BoletosMatricial, ACancelledSetupSendsNothingAndRecordsNothing)
{
    titulos({camposPadrao(9101), camposPadrao(9102)});
    imprime(FormularioBradesco(), false);
    EXPECT_EQ(setups, 1);
    EXPECT_FALSE(QFile::exists(rdprint.Arquivo));
    EXPECT_EQ(titulo(9101), QStringLiteral("- -"));
    EXPECT_EQ(titulo(9102), QStringLiteral("- -"));
}

TEST_F(BoletosMatricial, AJobTheQueueRefusesRecordsNothing)
{
    // The queue answers with a failure but still keeps what it was sent, so the single entry in
    // sent shows that the job was refused and not stopped earlier.
    RecordingRawPrintQueue fila({false, QStringLiteral("impressora desligada")});
    RawPrintQueueScope escopo(fila);
    titulos({camposPadrao(9101), camposPadrao(9102)});
    rdprint.Destino = diImpressora;
    rdprint.OnSetup = [](TRDprint&) { return true; };
    TDataSet* d = &dados;
    TRDprint* r = &rdprint;
    try {
        // Called directly, because imprime() would send the job to a file and the queue would
        // never see it.
        ImprimeBoletosNotaSaidaBradesco(d, r);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("impressora desligada"))) << e.what();
    }
    EXPECT_EQ(fila.sent.size(), 1u);
    EXPECT_EQ(titulo(9101), QStringLiteral("- -"));
    // The error must not leave a transaction open on the host's database.
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(BoletosMatricial, AMissingFieldStopsThePrintoutBeforeAnythingIsRecorded)
{
    Campos campos = camposPadrao(9101);
    campos.erase("CNPJ");
    titulos({camposPadrao(9102), campos});
    EXPECT_THROW(imprime(FormularioBradesco()), EDatabaseError);
    // No set-up was asked, so the error came before the operator could confirm anything.
    EXPECT_EQ(setups, 0);
    EXPECT_EQ(titulo(9102), QStringLiteral("- -"));
}

TEST_F(BoletosMatricial, WithoutTheHostsObjectsTheRoutineSaysSo)
{
    TDataSet* semDados = nullptr;
    TRDprint* r = &rdprint;
    TDataSet* d = &dados;
    TRDprint* semComponente = nullptr;
    // The five routines share one signature, so one loop can call them all, with the dataset
    // missing and then the component.
    for (auto* rotina : {ImprimeBoletosNotaSaidaBancoDoBrasil, ImprimeBoletosNotaSaidaBradesco,
                         ImprimeBoletosNotaSaidaCredinosp, ImprimeBoletosNotaSaidaReal, ImprimeBoletoGorvale}) {
        EXPECT_THROW(rotina(semDados, r), Exception);
        EXPECT_THROW(rotina(d, semComponente), Exception);
    }
    // No failure is added when nothing is thrown, since the loop above already requires this call
    // to throw.
    try {
        ImprimeBoletoGorvale(semDados, r);
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("ImprimeBoletoGorvale: o programa não passou os títulos a imprimir."));
    }
}

}  // namespace
