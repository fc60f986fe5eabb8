/*
 * Prints duplicatas through a fake invoice form over the test database, in two layouts.
 * ImprimeDuplicataLunquavert sends one raw file for all titles to the print queue;
 * ImprimeDuplicataVordalina runs one TRDprint job per title. A test first fills CLAUSULA_IN
 * through lista(), with invoices under key 0 for the former and titles under key 2 for the latter.
 * It then builds the form, prints, and compares the lines with what is expected. A printed title
 * goes from situation G to I, which situacao() reads back, and a job that fails or is cancelled
 * must leave it at G.
 */
#include "boletos/printouts/Duplicatas.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/dotmatrix/RDprint.h"
#include "platform/dotmatrix/RawPrintQueue.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedResponder.h"
#include "platform/validators/Extenso.h"
#include "support/TestDatabase.h"

using namespace zelva;

namespace {

// The invoice form of a host, as the tests give it: the duplicatas of the
// listed invoices, or of the merchant's order on the invoice's shipping list.
class NotaSaidaFalsa : public TF_Nota_Saida {
public:
    // Prepares the queries a host's form would hold. notaNaTela is the key of the invoice on
    // screen, opened at once; the Vordalina tests pass 0 and choose their titles through lista()
    // alone.
    NotaSaidaFalsa(TDatabase& database, int notaNaTela)
        : duplicata(database), notaSaida(database), verificaMercador(database), duplicataMercador(database),
          observacao(database)
    {
        // Both duplicata queries share this column list, so either can feed the same printout. It
        // ends in a blank because a FROM is appended directly.
        const QString colunas = QStringLiteral(
            "SELECT nf.data_emissao, nf.nota_saida, t.valor, t.numero_titulo, t.data_vencimento, c.razao_social, "
            "c.endereco || ' ' || c.numero endereco, c.cidade descricao, c.uf, c.cep, c.cgc, c.inscricao_estadual, "
            "t.sequencial_titulo_receber ");
        // The closing WHERE 1 = 1 lets a condition be appended with AND, whether or not others
        // come before it.
        sqlDuplicata = colunas + QStringLiteral(
            "FROM ZELVA_MAT.NOTA_SAIDA nf "
            "JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.sequencial_nota_saida = nf.sequencial_nota_saida "
            "JOIN ZELVA_FIN.TITULO_RECEBER t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
            "JOIN ZELVA_FIN.CLIENTE c ON c.codigo_cliente = t.codigo_cliente WHERE 1 = 1 ");
        // Reaches the titles through the orders of type M on the invoice's shipping list, and not
        // through the invoice itself.
        duplicataMercador.SQL.Add(colunas + QStringLiteral(
            "FROM ZELVA_MAT.NOTA_SAIDA nf "
            "JOIN ZELVA_VEN.PEDIDO p ON p.sequencial_romaneio = nf.sequencial_romaneio AND p.tipo_pedido = 'M' "
            "JOIN ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER r ON r.sequencial_pedido = p.sequencial_pedido "
            "JOIN ZELVA_FIN.TITULO_RECEBER t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
            "JOIN ZELVA_FIN.CLIENTE c ON c.codigo_cliente = t.codigo_cliente WHERE 1 = 1 "));
        // Counts the orders of type M on one shipping list, which tells whether there is a
        // merchant's order to print.
        verificaMercador.SQL.Add(QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ZELVA_VEN.PEDIDO "
                                                "WHERE TIPO_PEDIDO = 'M' AND SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"));
        notaSaida.SQL.Add(QStringLiteral("SELECT * FROM ZELVA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = ")
                          + QString::number(notaNaTela));
        notaSaida.Open();
    }

    // The accessors return references, so the routines work on the members themselves and a test
    // can read afterwards what they left there, such as the replaced base text or the words of the
    // last amount.
    TQuery& Q_Duplicata() override { return duplicata; }
    QString& SQLDuplicata() override { return sqlDuplicata; }
    TQuery& Q_Nota_Saida() override { return notaSaida; }
    TQuery& Q_Verifica_Mercador() override { return verificaMercador; }
    TQuery& Q_Duplicata_Mercador() override { return duplicataMercador; }
    TQuery& Q_Observacao() override { return observacao; }
    TExtenso& Extenso() override { return extenso; }
    QString& ValorExtenso() override { return valorExtenso; }
    QString& ValorExtenso1() override { return valorExtenso1; }
    QString& ValorExtenso2() override { return valorExtenso2; }
    QString& ValorExtenso3() override { return valorExtenso3; }
    QString& ArquivoTexto() override { return arquivoTexto; }
    TRDprint& RDprint() override { return rdprint; }
    QString& CondicoesEspeciais() override { return condicoes; }
    bool& PerguntouCondicoes() override { return perguntou; }

    TQuery duplicata;
    QString sqlDuplicata;
    TQuery notaSaida;
    TQuery verificaMercador;
    TQuery duplicataMercador;
    TQuery observacao;
    TExtenso extenso;
    QString valorExtenso, valorExtenso1, valorExtenso2, valorExtenso3, arquivoTexto;
    TRDprint rdprint;
    // The answer and the flag live in the form, so they last from one printout to the next. The
    // flag is separate because a blank answer also counts as asked.
    QString condicoes;
    bool perguntou = false;
};

// Uses EXPECT and not ASSERT, as ASSERT can't be used in a function that returns a value. If the
// file can't be opened the result is empty, and the comparison with a printed file fails as well.
QByteArray golden(const char* nome)
{
    QFile f(QStringLiteral(ZELVA_FIXTURES_DIR "/boletos/matricial/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

class Duplicatas : public ::testing::Test {
protected:
    Duplicatas() { database.SetHandle(&tdb.connection()); }
    // Runs after each test, so an expected question is checked even where the test itself says
    // nothing about it.
    void TearDown() override { EXPECT_TRUE(responder.verify()) << responder.problems().toStdString(); }

    void lista(int chave, std::initializer_list<int> numeros)
    {
        // The old numbers of this key go first, so the list holds just the ones given; other keys
        // keep theirs.
        QString script = QStringLiteral("DELETE ZELVA.CLAUSULA_IN WHERE CHAVE = %1;\n").arg(chave);
        for (int n : numeros)
            script += QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (%1, %2);\n").arg(chave).arg(n);
        tdb.connection().runScript(script);
    }

    // Gives the first column of the first row; without a row, a text that equals no situation.
    QString valor(const QString& sql)
    {
        auto s = tdb.connection().prepare(sql);
        s->execute();
        return s->next() ? s->value(0).toString() : QStringLiteral("<nenhuma linha>");
    }
    QString situacao(int titulo)
    {
        return valor(QStringLiteral("SELECT SITUACAO_DUPLICATA FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = ")
                     + QString::number(titulo));
    }

    void imprimeLunquavert(NotaSaidaFalsa& nota)
    {
        TF_Nota_Saida* n = &nota;
        ImprimeDuplicataLunquavert(n);
    }

    // Each job of the Vordalina duplicata, as its pages, its set-up answered as given.
    void imprimeVordalina(NotaSaidaFalsa& nota, std::vector<bool> respostas = {})
    {
        nota.rdprint.Destino = diArquivo;
        // Called once per job. The file takes its number from the jobs seen so far, so the first
        // is duplicata0.txt, and since trabalhos isn't cleared, a second printout in the same test
        // counts on.
        nota.rdprint.OnSetup = [this, respostas](TRDprint& rd) {
            rd.Arquivo = dir.filePath(QStringLiteral("duplicata%1.txt").arg(trabalhos.size()));
            // The first page is read here, so its text is kept even when the job is then
            // cancelled.
            trabalhos.push_back(LinhasDaPagina(rd.Paginas().front(), rd.Formato()));
            // The job has just been added, so its answer is at size - 1. With {false, true} job 1
            // is cancelled and job 2 confirmed; a third would find 3 > 2 and be confirmed, as
            // every job is when no answers are given.
            return trabalhos.size() > respostas.size() || respostas[trabalhos.size() - 1];
        };
        TF_Nota_Saida* n = &nota;
        ImprimeDuplicataVordalina(n);
    }

    // Expects one InputBox that proposes 5,00%, types the given answer over it and confirms.
    void respondeCondicoes(const QString& resposta)
    {
        responder.expectForm(QStringLiteral("InputBox"), [resposta](QDialog& box) {
            auto& input = static_cast<TInputBox&>(box);
            EXPECT_EQ(input.windowTitle(), QStringLiteral("Condições Especiais"));
            EXPECT_EQ(input.Edit->text(), QStringLiteral("5,00%"));
            input.Edit->setText(resposta);
            return mrOk;
        });
    }

    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    // Declared after the responder it refers to, so it is destroyed before it.
    DialogResponderScope scope{responder};
    QTemporaryDir dir;
    std::vector<QStringList> trabalhos;
};

// Two invoices: NF 1201 (two titles, the second of an amount whose words
// run past 90 characters) and NF 1202.
TEST_F(Duplicatas, TheLunquavertFileIsTheGoldenOneByteForByte)
{
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET VALOR = 987654.32 WHERE SEQUENCIAL_TITULO_RECEBER = 9112;"));
    lista(0, {9201, 9202});
    RecordingRawPrintQueue fila;
    RawPrintQueueScope escopoFila(fila);
    NotaSaidaFalsa nota(database, 9201);
    imprimeLunquavert(nota);

    ASSERT_EQ(fila.sent.size(), 1u);
    EXPECT_EQ(fila.sent[0].fileName, QStringLiteral("Dup.txt"));
    EXPECT_EQ(fila.sent[0].content, golden("Dup.txt"));
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("Dup.txt")))) << "nothing in the current folder";

    // 36 lines a duplicata, and the line that ends condensed print.
    const QList<QByteArray> linhas = fila.sent[0].content.split('\n');
    // Four duplicatas of 36 lines make 144, then comes the closing line, and the split adds an
    // empty piece after the last line feed: 146.
    ASSERT_EQ(linhas.size(), 4 * 36 + 1 + 1);
    // The first line of the second duplicata. Splitting at the line feed leaves the carriage
    // return on each piece.
    EXPECT_EQ(linhas[36], QByteArray("\x1b\x0f\r"));
    EXPECT_EQ(linhas[4 * 36], QByteArray("\x1b\x12\r"));
    // The words of 987.654,32 go on from character 91 on line 26.
    const QString extenso = TExtenso().Texto(Currency::fromCents(98765432)).toUpper();
    ASSERT_GT(extenso.size(), 90);
    // The raised amount belongs to the second duplicata, hence the offset of 36. Trimming removes
    // the left margin and the carriage return.
    EXPECT_EQ(QString::fromLatin1(linhas[36 + 24]).trimmed(), extenso.left(90).trimmed());
    EXPECT_EQ(QString::fromLatin1(linhas[36 + 25]).mid(47).trimmed(), extenso.mid(90).trimmed());
    EXPECT_FALSE(nota.valorExtenso.isEmpty()) << "the last duplicata's words";
    EXPECT_EQ(nota.valorExtenso1, nota.valorExtenso.left(90));
    // These invoices have titles of their own, so the base text was not replaced by the
    // merchant's.
    EXPECT_EQ(nota.sqlDuplicata.contains(QStringLiteral("p.tipo_pedido")), false);

    for (int titulo : {9111, 9112, 9113, 9114})
        EXPECT_EQ(situacao(titulo), QStringLiteral("I")) << titulo;
}

TEST_F(Duplicatas, AnInvoiceWithoutTitlesPrintsTheMerchantsOrderOfItsShippingList)
{
    lista(0, {9203});
    RecordingRawPrintQueue fila;
    RawPrintQueueScope escopoFila(fila);
    NotaSaidaFalsa nota(database, 9203);
    imprimeLunquavert(nota);
    ASSERT_EQ(fila.sent.size(), 1u);
    EXPECT_TRUE(nota.sqlDuplicata.contains(QStringLiteral("p.tipo_pedido = 'M'"))) << "the base text is the merchant's";
    const QList<QByteArray> linhas = fila.sent[0].content.split('\n');
    ASSERT_EQ(linhas.size(), 36 + 2);
    EXPECT_TRUE(linhas[9].contains("009402/1")) << linhas[9].toStdString();
    EXPECT_EQ(situacao(9115), QStringLiteral("I"));
}

TEST_F(Duplicatas, AFileTheQueueRefusesIsReportedAndMarksNothing)
{
    lista(0, {9201});
    RecordingRawPrintQueue fila({false, QStringLiteral("fila pausada")});
    RawPrintQueueScope escopoFila(fila);
    NotaSaidaFalsa nota(database, 9201);
    try {
        imprimeLunquavert(nota);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("fila pausada"))) << e.what();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("Nenhuma duplicata foi marcada"))) << e.what();
    }
    // Both titles of the invoice stay at G, so marking comes only after the queue has accepted the
    // file.
    EXPECT_EQ(situacao(9111), QStringLiteral("G"));
    EXPECT_EQ(situacao(9112), QStringLiteral("G"));
}

TEST_F(Duplicatas, OnlyGeneratedDuplicatasAreMarked)
{
    // Title 9112 belongs to the same invoice as 9111 but is no longer at G, so the printout must
    // leave its situation alone.
    tdb.connection().runScript(
        QStringLiteral("UPDATE ZELVA_FIN.TITULO_RECEBER SET SITUACAO_DUPLICATA = 'C' WHERE SEQUENCIAL_TITULO_RECEBER = 9112;"));
    lista(0, {9201});
    RecordingRawPrintQueue fila;
    RawPrintQueueScope escopoFila(fila);
    NotaSaidaFalsa nota(database, 9201);
    imprimeLunquavert(nota);
    EXPECT_EQ(situacao(9111), QStringLiteral("I"));
    EXPECT_EQ(situacao(9112), QStringLiteral("C"));
}

TEST_F(Duplicatas, TheLinesOfOneDuplicataCountTheirBlanks)
{
    DuplicataLunquavert d;
    d.dataEmissao = EncodeDate(2026, 12, 10);
    d.notaSaida = 1201;
    d.valor = Currency::fromCents(229035);
    d.numeroTitulo = QStringLiteral("001201/1");
    d.dataVencimento = EncodeDate(2027, 1, 10);
    d.cidade = QStringLiteral("Campinas ");
    d.uf = QStringLiteral("SP");
    const QStringList l = LinhasDuplicataLunquavert(d, {QStringLiteral("A"), QStringLiteral("B"), QString()});
    ASSERT_EQ(l.size(), 36);
    EXPECT_EQ(l[5], QString(90, u' ') + QStringLiteral("10/12/2026"));
    // The number is padded to six digits and ends at column 44. After 17 blanks the value fills
    // columns 62 to 69, after 17 more the title number 87 to 94, and after 9 the due date starts
    // at column 104.
    EXPECT_EQ(l[9], QString(38, u' ') + QStringLiteral("001201") + QString(17, u' ') + QStringLiteral("2.290,35")
                        + QString(17, u' ') + QStringLiteral("001201/1") + QString(9, u' ') + QStringLiteral("10/01/2027"));
    EXPECT_EQ(l[18], QString(47, u' ') + QStringLiteral("Campinas") + QString(54, u' ') + QStringLiteral("SP"));
    EXPECT_EQ(l[19], QString(47, u' ') + QStringLiteral("Campinas  - SP") + QString(43, u' '));
    EXPECT_EQ(l[24], QString(47, u' ') + QStringLiteral("A"));
    // An empty third part still yields its line, with just the margin; dropping it would shift
    // every line below on the preprinted form.
    EXPECT_EQ(l[26], QString(47, u' '));
    // Seven characters cut by three give 3, 3 and 1; the last part is not padded.
    EXPECT_EQ(PartesExtenso(QStringLiteral("abcdefg"), 3, 3), QStringList({"abc", "def", "g"}));
}

// NF 1202: 9113 of a rural producer bought at the shop, 9114 payable on
// presentation with an agreement's abatement; 9111 of a company.
TEST_F(Duplicatas, TheVordalinaFormOfEachTitle)
{
    lista(2, {9113, 9114, 9111});
    respondeCondicoes(QStringLiteral("5,00%"));
    NotaSaidaFalsa nota(database, 0);
    imprimeVordalina(nota);
    ASSERT_EQ(trabalhos.size(), 3u);
    const QStringList& a = trabalhos[1];  // 9113, by key order: 9111, 9113, 9114
    EXPECT_EQ(a.at(6), QString(55, u' ') + QStringLiteral("12 DE DEZEMBRO DE 2026"));
    EXPECT_EQ(a.at(8), QStringLiteral("      DEZEMBRO       2026"));
    EXPECT_EQ(a.at(10).mid(28), QStringLiteral("001202/1 R$   1.260,00  001202/1 12/01/2027"));
    EXPECT_EQ(a.at(12).mid(37), QStringLiteral("25,20                 05/01/2027"));
    EXPECT_EQ(a.at(12).left(26), QStringLiteral(" 1  1202    LEIT    840,00"));
    EXPECT_EQ(a.at(13).mid(37), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 5,00% AO MES"));
    EXPECT_EQ(a.at(15).mid(38), QStringLiteral("Estrada Municipal MGM-040, km 7"));
    EXPECT_EQ(a.at(16).mid(38), QStringLiteral("Mogi Guaçu                 13840-970  SP"));
    EXPECT_EQ(a.at(19).mid(38), QStringLiteral("529.982.247-25             0456.123.789-3"));
    // The words are filled up to 43 characters: 29 of text, a blank and 13 asterisks. The next
    // line, with no words left, is all asterisks.
    EXPECT_EQ(a.at(21).mid(37), QStringLiteral("MIL DUZENTOS E SESSENTA REAIS *************"));
    EXPECT_EQ(a.at(22).mid(37), QString(43, u'*'));
    EXPECT_EQ(a.at(30).mid(28), QStringLiteral("14"));
    EXPECT_EQ(a.at(32).mid(28), QStringLiteral("REPRESENTANTE.: 9101 - Carlos Mendes Representações"));

    const QStringList& b = trabalhos[2];  // 9114
    // "C/Apresen." takes the place of the due date: on the form of 9113 the date starts at this
    // same position, 28 + 33 = 61.
    EXPECT_EQ(b.at(10).mid(61), QStringLiteral("C/Apresen."));
    EXPECT_EQ(b.at(12).mid(35), QStringLiteral("R$ 63,00 REF. ACORDO COMERCIAL"));

    const QStringList& c = trabalhos[0];  // 9111: a company, no property
    EXPECT_EQ(c.at(15).mid(38), QStringLiteral("Rua Barão de Jaguara 1500"));
    EXPECT_EQ(c.at(17).mid(38), QStringLiteral("Avenida Norte-Sul 200 - CEP.13025-320 - Campinas-SP"));
    EXPECT_EQ(c.at(18).mid(38), QStringLiteral("Cambuí"));
    // Cut to 18 characters, the length of a formatted CNPJ, so that the rest of the line doesn't
    // matter.
    EXPECT_EQ(c.at(19).mid(38, 18), QStringLiteral("33.444.555/0001-62"));
    for (int t : {9111, 9113, 9114})
        EXPECT_EQ(situacao(t), QStringLiteral("I")) << t;
    EXPECT_TRUE(nota.perguntou);
}

TEST_F(Duplicatas, TheConditionsAreAskedOncePerFormAndABlankAnswerLeavesThemOut)
{
    lista(2, {9114});
    respondeCondicoes(QString());
    NotaSaidaFalsa nota(database, 0);
    imprimeVordalina(nota);
    ASSERT_EQ(trabalhos.size(), 1u);
    EXPECT_EQ(trabalhos[0].at(13), QString());
    EXPECT_EQ(nota.condicoes, QString());
    imprimeVordalina(nota);  // no second question
    EXPECT_EQ(trabalhos.size(), 2u);
    EXPECT_EQ(TextoCondicoesEspeciais(QStringLiteral("3%")), QStringLiteral("APOS VCTO COBRAR COMIS.DE PERMANEN.DE 3% AO MES"));
}

TEST_F(Duplicatas, AVordalinaJobNotConfirmedLeavesItsTitleGenerated)
{
    lista(2, {9113, 9114});
    respondeCondicoes(QStringLiteral("5,00%"));
    NotaSaidaFalsa nota(database, 0);
    // Jobs run in key order, so the refusal falls on 9113 and the confirmation on 9114. Each title
    // is marked by its own job, and a cancelled one doesn't stop the next.
    imprimeVordalina(nota, {false, true});
    EXPECT_EQ(situacao(9113), QStringLiteral("G"));
    EXPECT_EQ(situacao(9114), QStringLiteral("I"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("duplicata0.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("duplicata1.txt"))));
}

TEST_F(Duplicatas, WithoutTheInvoiceFormTheRoutinesSaySo)
{
    TF_Nota_Saida* nenhuma = nullptr;
    EXPECT_THROW(ImprimeDuplicataLunquavert(nenhuma), Exception);
    EXPECT_THROW(ImprimeDuplicataVordalina(nenhuma), Exception);
}

}  // namespace
