/*
 * Exercises the expedition file from its stored layout to the queued e-mail, against a seeded
 * database and a temporary folder. A layout's fields are read first, a query is built from them,
 * and the rows of a note are written in the layout's format. One group of tests calls these steps
 * one by one and compares bytes or text. The other runs the whole step for note 10301 and looks at
 * the notifications, the attachments, the log lines and the files left in the folder.
 */
#include "edoc/server/LayoutExpedicao.h"

#include <vector>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "edoc/server/ArquivoLayout.h"
#include "frame/DatabaseRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "support/TestDatabase.h"
#include "support/LogRegistrado.h"

namespace zelva::edoc {
namespace {

// The demo customer that asks for the expedition file.
#define ENTIDADE_DO_CLIENTE "(SELECT ID_ENTIDADE FROM ZELVA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 1001)"

// A file that cannot be opened reads as empty bytes, so an output that was never written shows up
// as a mismatch against its golden file.
QByteArray lido(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LayoutExpedicao : public ::testing::Test {
protected:
    void SetUp() override
    {
        database.SetHandle(&tdb.connection());
        // The slash is needed because file names are appended to this folder directly.
        expedicao.pasta = pasta.path() + u'/';
        // Replaces the lookup of the order number; the subject and message expected further down
        // contain this value.
        expedicao.numeroPedido = [] { return QVariant(QStringLiteral("PV-7788")); };
    }
    void run(const QString& script) { tdb.connection().runScript(script); }
    QString valor(const QString& sql) { return tdb.value(sql); }

    // The demo note's file in a layout, as the e-mail would carry it.
    QByteArray arquivoDoLayout(double layout, const QString& extensao)
    {
        // The fields must be open before sqlDadosLayout runs, since the text of the data query is
        // made from them. campoAtual is passed on to the writers that take it, so that the field
        // being handled can be named when something fails.
        TQuery campos;
        abrirCamposLayout(campos, layout);
        QString campoAtual;
        TQuery dados;
        dados.SQL.Add(sqlDadosLayout(campos, campoAtual));
        dados.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(10301);
        dados.Open();
        const QString arquivo = pasta.path() + QStringLiteral("/saida") + extensao;
        // The format is read from the layout itself, so a test chooses the writer just by choosing
        // the layout: J goes to JSON, E to CSV, and other values go to the text writer, which
        // receives the type.
        const QString tipo = PegaValorConsulta(QStringLiteral("SELECT FORMATO FROM ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC"
                                                              " WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID"),
                                               {{QStringLiteral("ID"), layout}})
                                 .toString();
        if (tipo == u"J")
            gravarArquivoJson(dados, layout, arquivo, campoAtual);
        else if (tipo == u"E")
            gravarArquivoCsv(dados, layout, arquivo, campoAtual);
        else
            gravarArquivoLayout(dados, tipo, layout, arquivo);
        return lido(arquivo);
    }

    // Runs the whole step for the demo note. The query fetches the columns by name, so a column
    // that the step starts to read has to be added here too.
    void enviarNota()
    {
        TQuery notas;
        notas.SQL.Add(
            QStringLiteral("SELECT NUMERO_DOCUMENTO, CODIGO_EMPRESA, NOME_DEST, ID_NOTA_FISCAL,"
                           " ID_ENTIDADE_DEST FROM ZELVA_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = 10301"));
        notas.Open();
        expedicao.enviarArquivosExpedicao(notas);
    }

    // expedicao is constructed from log, so log has to be declared before it. QTemporaryDir
    // deletes the folder and its contents when the fixture goes away.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    QTemporaryDir pasta;
    test::LogRegistrado log;
    TLayoutExpedicao expedicao{log};
};

TEST_F(LayoutExpedicao, TheDemoNotesFilesEqualTheirGoldenFiles)
{
    // The comparison is byte for byte, so encoding, separators and line ends are part of what the
    // golden files fix. A deliberate change of format means updating them as well.
    const struct {
        double layout;
        const char* extensao;
        const char* dourado;
    } casos[] = {
        {1, ".txt", "expedicao-F.txt"},     {10312, ".txt", "expedicao-P.txt"}, {10313, ".txt", "expedicao-I.txt"},
        {10314, ".txt", "expedicao-T.txt"}, {10315, ".json", "expedicao.json"}, {10316, ".csv", "expedicao.csv"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(arquivoDoLayout(c.layout, QString::fromLatin1(c.extensao)),
                  lido(QStringLiteral(ZELVA_FIXTURES_DIR "/edoc/") + QString::fromLatin1(c.dourado)))
            << c.dourado;
}

TEST_F(LayoutExpedicao, NumberMasksFormatInTheDatabaseWithTheMasksDecimalMark)
{
    // The mask decides the decimal mark: 12.5 gives "12,5" under "999,99" and "12.5" under
    // "999.99", with no leading blanks and no zero filled in at the end.
    EXPECT_EQ(formatarNumeroMascara(QStringLiteral("999,99"), 12.5), QStringLiteral("12,5"));
    EXPECT_EQ(formatarNumeroMascara(QStringLiteral("999.99"), 12.5), QStringLiteral("12.5"));
    // Zeros in the mask do fill: 42 becomes six digits. A null value gives an empty string, not a
    // zero.
    EXPECT_EQ(formatarNumeroMascara(QStringLiteral("FM000000"), 42), QStringLiteral("000042"));
    EXPECT_EQ(formatarNumeroMascara(QStringLiteral("999"), QVariant()), QString());
    // The date comes in as text, with or without a time. In the second mask the commas come out as
    // points, giving "15.12.2026".
    EXPECT_EQ(formatarDataMascara(QStringLiteral("15/12/2026 08:30:00"), QStringLiteral("HH24:MI")),
              QStringLiteral("08:30"));
    EXPECT_EQ(formatarDataMascara(QStringLiteral("15/12/2026"), QStringLiteral("DD,MM,YYYY")),
              QStringLiteral("15.12.2026"));
}

TEST_F(LayoutExpedicao, TheTextTypesShapeEachValueByTheirRules)
{
    // The values follow the table's column order: id, layout, field, format, position. The four
    // fields cover a text as wide as its mask, a fixed text kept in the format column, a number
    // that turns out empty, and a text longer than its mask.
    run(QStringLiteral(
        "INSERT INTO ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC (ID_LAYOUT_ARQUIVO_EXP_REC, DESCRICAO, ATIVO, EXPEDICAO, FORMATO)"
        "  VALUES (10399, 'Teste', 1, 1, 'P');"
        "INSERT INTO ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (1039901, 10399, 'LOTE', 'XXXXXX', 1);"
        "INSERT INTO ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (1039902, 10399, 'TEXTO_FIXO_1', 'A;B', 2);"
        "INSERT INTO ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (1039903, 10399, 'PESO_BRUTO', '999', 3);"
        "INSERT INTO ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (1039904, 10399, 'DESCRICAO_PRODUTO', 'XXXXXXXXXX', 4);"));
    const struct {
        const char* tipo;
        const char* esperado;
    } casos[] = {
        {"F",
         "L2026B"
         "A;B"
         " "
         "Alcatra, m"},
        {"P", "L2026B;A B;;Alcatra. miolo"},
        {"I", "L2026B|A;B||Alcatra. miolo"},
        {"T", "L2026B,A;B,,Alcatra. miolo"},
    };
    for (const auto& c : casos) {
        // The stored format is changed together with the type passed to the writer, so the two
        // agree in every case.
        run(QStringLiteral(
                "UPDATE ZELVA_VEN.LAYOUT_ARQUIVO_EXP_REC SET FORMATO = '%1' WHERE ID_LAYOUT_ARQUIVO_EXP_REC = 10399")
                .arg(QString::fromLatin1(c.tipo)));
        TQuery dados;
        // The columns are selected by hand in the same order as the layout's fields, positions 1
        // to 4, to pair each value with its mask.
        dados.SQL.Add(
            QStringLiteral("SELECT LOTE \"Lote\", TEXTO_FIXO_1 \"Texto Fixo 1\", PESO_BRUTO \"Peso Bruto\","
                           " DESCRICAO_PRODUTO \"Produto\" FROM ZELVA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC"
                           " WHERE NUMERO_CAIXA = 140"));
        dados.Open();
        const QString arquivo = pasta.path() + QStringLiteral("/tipo.txt");
        gravarArquivoLayout(dados, QString::fromLatin1(c.tipo), 10399, arquivo);
        // One row must give one line that ends in a bare line feed, without a carriage return.
        EXPECT_EQ(QString::fromUtf8(lido(arquivo)), QString::fromUtf8(c.esperado) + u'\n') << c.tipo;
    }
}

TEST_F(LayoutExpedicao, AFieldOutsideTheAvailableListOrACaptionLeavingItsQuotesIsRefused)
{
    TQuery campos;
    // The description becomes a quoted column alias in the generated SQL. A double quote inside it
    // would end the alias early and turn the rest into SQL text, so it must be refused before the
    // query runs.
    campos.SQL.Add(QStringLiteral("SELECT 'LOTE' CAMPO, 'Lote\" FROM DUAL --' DESCRICAO, 'X' FORMATO FROM DUAL"));
    campos.Open();
    QString campoAtual;
    EXPECT_THROW((void)sqlDadosLayout(campos, campoAtual), Exception);
    // The position and description are filled in before the exception leaves, so the caller can
    // still say which field was refused.
    EXPECT_EQ(campoAtual, QStringLiteral("1 - Lote\" FROM DUAL --"));

    TQuery outro;
    // Here the description is fine and the field name is not: it has to match an entry of the
    // available list, not merely start with one.
    outro.SQL.Add(QStringLiteral("SELECT 'LOTE FROM DUAL; --' CAMPO, 'Lote' DESCRICAO, 'X' FORMATO FROM DUAL"));
    outro.Open();
    EXPECT_THROW((void)sqlDadosLayout(outro, campoAtual), Exception);

    // This row is stored in layout 1, yet the loop below must not meet it: the fields are filtered
    // when they are read, not just when they are saved.
    run(QStringLiteral("INSERT INTO ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS VALUES (99, 1, 'SENHA', 'X', 99);"));
    TQuery doLayout;
    abrirCamposLayout(doLayout, 1);
    int n = 0;
    for (; !doLayout.Eof(); doLayout.Next())
        ++n;
    EXPECT_EQ(n, 9) << "a stored field outside the available list is not read";
}

TEST_F(LayoutExpedicao, TheCustomersFileIsQueuedToEachInvoiceAddressWithItsAttachment)
{
    // The number of addresses is taken from the seed data instead of being written here. It is
    // compared as text because the helper returns text.
    const QString enderecos = valor(QStringLiteral(
        "SELECT COUNT(*) FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE TIPO_MAIL = 'FA' AND ID_ENTIDADE = " ENTIDADE_DO_CLIENTE));
    // With no address, zero notifications would match zero addresses and the checks below would
    // prove nothing.
    ASSERT_NE(enderecos, QStringLiteral("0"));
    enviarNota();
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO WHERE ID_PROCESSO_NOTIFICACAO = 7"
                                   " AND CHAVE = '10301' AND TABELA = 'ZELVA_NFE.NOTA_FISCAL'")),
              enderecos);
    // MIN brings back a single text when several addresses have each queued a row.
    EXPECT_EQ(valor(QStringLiteral("SELECT MIN(ASSUNTO) FROM ZELVA.NOTIFICACAO WHERE CHAVE = '10301'")),
              QStringLiteral("Arquivo de expedição do pedido PV-7788"));
    EXPECT_EQ(valor(QStringLiteral("SELECT MIN(MENSAGEM) FROM ZELVA.NOTIFICACAO WHERE CHAVE = '10301'")),
              QStringLiteral("Segue o arquivo das caixas expedidas no pedido PV-7788."));
    // The same count as the addresses: each notification has its own attachment row, not one
    // shared by all.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO_ANEXO A, ZELVA.NOTIFICACAO N"
                                   " WHERE N.ID_NOTIFICACAO = A.ID_NOTIFICACAO AND N.CHAVE = '10301'"
                                   " AND A.NOME_ARQUIVO = 'EXPEDICAO_NF30301.txt'")),
              enderecos);
    EXPECT_FALSE(QFile::exists(expedicao.pasta + QStringLiteral("EXPEDICAO_NF30301.txt"))) << "deleted after";
    EXPECT_TRUE(log.contem(QStringLiteral("Envio de email com o Layout da Expedição finalizado."), CorLog::Preto));
    // The counter reads 1 after a sent file; the test of the failing cases expects 0.
    EXPECT_EQ(expedicao.FcontrolaExibicaoMSGExpedicao, 1);
}

TEST_F(LayoutExpedicao, AFailedAttachmentLeavesNoNotification)
{
    const QString ausente = pasta.path() + QStringLiteral("/nao-existe.txt");
    // The missing file is reported through a false result and a red log line, not through an
    // exception. No notification may remain, or an e-mail could go out without its file.
    EXPECT_FALSE(expedicao.enviarEmailLayoutExpedicao(ausente, QStringLiteral("a@b.com"), 1, QStringLiteral("30301"),
                                                      QStringLiteral("10301")));
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO WHERE CHAVE = '10301'")),
              QStringLiteral("0"));
    EXPECT_TRUE(log.contem(QStringLiteral("ocorreu um erro e não foi possível gerar na Notificação o Layout da "
                                          "Expedição Verifique: "),
                           CorLog::Vermelho));
}

TEST_F(LayoutExpedicao, EachProblemOfTheStepIsLoggedAndTheNoteSkipped)
{
    // The cases run in order on one database and build on each other. The third puts layout 1 back
    // and removes the addresses, the fourth adds an address and spoils a mask, and the fifth
    // removes the readings while that mask is still stored. Moving or dropping a case changes what
    // the later ones test.
    const struct {
        const char* caso;
        const char* preparo;
        const char* linha;
    } casos[] = {
        {"an inactive layout",
         "UPDATE ZELVA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = 3 WHERE CODIGO_CLIENTE = 1001;",
         "Arquivo Expedição não enviado porque o Layout 3 parametrizado nas Preferências do Cliente 1 não está Ativo."},
        {"a reception layout",
         "UPDATE ZELVA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = 2 WHERE CODIGO_CLIENTE = 1001;",
         "Arquivo Expedição não enviado porque o Layout 2 parametrizado nas Preferências do Cliente 1 não é do tipo "
         "Expedição."},
        {"no invoice address",
         "UPDATE ZELVA_FIN.CLIENTE SET ID_LAYOUT_ARQUIVO_EXP_REC = 1 WHERE CODIGO_CLIENTE = 1001;"
         "DELETE FROM ZELVA_VEN.ENTIDADE_EMAIL WHERE ID_ENTIDADE = " ENTIDADE_DO_CLIENTE ";",
         "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 30301!"},
        {"a number mask over a text",
         "INSERT INTO ZELVA_VEN.ENTIDADE_EMAIL SELECT ZELVA_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, " ENTIDADE_DO_CLIENTE
         ", 'x@y.com', 'FA' FROM DUAL;"
         "UPDATE ZELVA_VEN.LAYOUT_EXP_REC_CAMPOS SET FORMATO = '999' WHERE ID_LAYOUT_ARQUIVO_EXP_REC = 1 AND ORDEM = "
         "4;",
         "possui o campo 4 - Lote com problema de formato. Por favor, verifique o Cadastro de Layout de Arquivo "
         "Expedição/Recepção! "},
        {"no shipped data", "DELETE FROM ZELVA_VEN.EXPEDICAO_LEITURA_NOTA;",
         "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do "
         "Arquivo por E-mail!"},
    };
    for (const auto& c : casos) {
        run(QString::fromUtf8(c.preparo));
        // The log keeps growing, so a line from the previous case could otherwise satisfy this
        // one.
        log.linhas.clear();
        enviarNota();
        EXPECT_TRUE(log.contem(QString::fromUtf8(c.linha), CorLog::Vermelho)) << c.caso;
        EXPECT_EQ(expedicao.FcontrolaExibicaoMSGExpedicao, 0) << c.caso;
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty()) << c.caso << ": no file left behind";
    }
    // Checked once after the loop, which covers the five cases together because nothing in between
    // deletes notifications.
    EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM ZELVA.NOTIFICACAO WHERE CHAVE = '10301'")),
              QStringLiteral("0"));
}

TEST_F(LayoutExpedicao, WithoutItsAutoTextNoFileIsQueued)
{
    // The e-mail takes its text from this parameter. Without it the step must stop with a red
    // line, report no completion and still leave no file in the folder.
    run(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET ID_AUTO_TEXTO_EXPED_FAT_EMAIL = NULL;"));
    enviarNota();
    EXPECT_TRUE(log.contem(QStringLiteral("porque o Auto Texto não foi configurado!"), CorLog::Vermelho));
    EXPECT_FALSE(expedicao.vExisteAutoTexto);
    EXPECT_FALSE(log.contem(QStringLiteral("finalizado"), CorLog::Preto));
    EXPECT_FALSE(QFile::exists(expedicao.pasta + QStringLiteral("EXPEDICAO_NF30301.txt")));
}

}  // namespace
}  // namespace zelva::edoc
