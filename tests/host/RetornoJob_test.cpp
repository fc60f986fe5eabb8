/*
 * Runs the return-file job on fixture bank files and compares the printed text and exit code, then
 * checks how the command line is split and which readers the loaded library registers. The first
 * two tests pass executaRetorno a reader wrapped by leitor, the fixture's database and a text
 * stream. The last one uses no database but has to load the extension library before it asks for
 * reader names.
 */
#include <gtest/gtest.h>

#include "bankfiles/return/ReturnFixture.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "host/CommandLine.h"
#include "host/LibraryLoader.h"
#include "host/RetornoJob.h"
#include "platform/core/ExportRegistry.h"
#include "support/ErrorText.h"

namespace zelva::test {
namespace {

// Bank 356 gets a text for code 00 only, while AG exists under bank 341 alone. A lookup by code
// without the bank would print 'Texto de outro banco' for row 2 instead of "(sem descrição)".
constexpr const char* kOcorrencias = R"(
INSERT INTO ZELVA_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO) VALUES (356, '00', 'Crédito ou débito efetivado');
INSERT INTO ZELVA_FIN.OCORRENCIA_RETORNO (CODIGO_BANCO, DIGITO_BANCARIO, DESCRICAO) VALUES (341, 'AG', 'Texto de outro banco');
)";

// The integer handed to the lambda is the address of a form pointer, not of the form, because the
// readers take TF_Processar_Retorno*&. Passing the form's own address would make the reader use
// the first bytes of the form as a pointer.
host::ExportRetorno leitor(void (*reader)(TF_Processar_Retorno*&))
{
    return [reader](std::intptr_t form) { reader(*reinterpret_cast<TF_Processar_Retorno**>(form)); };
}

TEST(RetornoJob, PrintsTheRowsWithTheTextsOfTheirCodes)
{
    ReturnFixture f(QString::fromUtf8(kOcorrencias));
    const QString path = QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/return/cnab240/real.ret");
    QString text;
    QTextStream out(&text);
    const int code = host::executaRetorno(QStringLiteral("real"), path, leitor(retorno::ProcessarRetornoREAL),
                                          f.database, out);
    out.flush();
    EXPECT_EQ(code, 0);
    // The path is joined at run time, as the fixtures folder comes from a build macro. Rows keep
    // the ID order although their payment numbers run 101, 103, 102, and the rejected row 2 has no
    // DATA_PAGAMENTO entry at all rather than an empty one.
    const QString expected = QStringLiteral("Arquivo: ") + path + QStringLiteral(R"(
Confirmação: Confirmação de Pagamentos (TipoConfirmacao 0)
Processa Retorno: habilitado
Linhas: 3
ID: 1 | SITUACAO: OK | TIPO: D | FORNECEDOR: FORNECEDOR ALFA LTDA | CAMPO_TOTAL: 356/01234-5/123456-7 | NUMERO_PAGAMENTO: 101 | NUMERO_TITULO: 5001 | VALOR_DOCUMENTO: 1.500,00 | VALOR_PAGAMENTO: 1.500,00 | DATA_VENCIMENTO: 10/03/2025 | DATA_PAGAMENTO: 11/03/2025 | FORMA_PAGAMENTO: 1 | ID_TITULO_PAGAR_MODALIDADE: 7001
    IR1 00: Crédito ou débito efetivado
ID: 2 | SITUACAO: REJEITADO | TIPO: D | FORNECEDOR: PECUARIA SERRA | CAMPO_TOTAL: 104/00789-1/55555-2 | NUMERO_PAGAMENTO: 103 | NUMERO_TITULO: 5003 | VALOR_DOCUMENTO: 300,00 | VALOR_PAGAMENTO: 300,00 | DATA_VENCIMENTO: 15/03/2025 | FORMA_PAGAMENTO: 1 | ID_TITULO_PAGAR_MODALIDADE: 7003
    IR1 AG: (sem descrição)
ID: 3 | SITUACAO: OK | TIPO: D | FORNECEDOR: DISTRIBUIDORA | CAMPO_TOTAL: 1/00456-X/9876-0 | NUMERO_PAGAMENTO: 102 | NUMERO_TITULO: 5002 | VALOR_DOCUMENTO: 250,00 | VALOR_PAGAMENTO: 250,00 | DATA_VENCIMENTO: 12/03/2025 | DATA_PAGAMENTO: 12/03/2025 | FORMA_PAGAMENTO: 1 | ID_TITULO_PAGAR_MODALIDADE: 7002
    IR1 BD: (sem descrição)
)");
    EXPECT_EQ(text.toStdString(), expected.toStdString());
}

TEST(RetornoJob, ARefusedFileEndsWithCode2)
{
    ReturnFixture f;
    QFile in(QStringLiteral(ZELVA_FIXTURES_DIR "/bankfiles/return/cnab240/santander.ret"));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    // Index 142 is the 143rd byte; a '1' there makes the reader take the file for a remittance,
    // which is what the expected message says.
    bytes[142] = '1';
    // Has to run before the job, since the path passed on below is read back from Edit2 of the
    // fixture's form.
    f.arquivo(bytes);
    f.responder.expectMessage(QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(host::executaRetorno(QStringLiteral("santander"), f.form->Edit2->text(),
                                   leitor(retorno::ProcessarRetornoSantander), f.database, out),
              2);
    out.flush();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Leitura interrompida.\n"))) << text.toStdString();
    EXPECT_TRUE(f.responder.verify()) << f.responder.problems().toStdString();
}

TEST(RetornoJob, CommandLine)
{
    struct Case {
        QStringList args;
        const char* banco;  // "<erro>" when refused
        const char* arquivo;
    } cases[] = {
        {{"retorno", "itau", "RET.TXT"}, "itau", "RET.TXT"},
        {{"retorno", "itau"}, "<erro>", ""},
        {{"retorno", "itau", "a", "b"}, "<erro>", ""},
    };
    for (const Case& c : cases) {
        // Fresh for each case: when parsing throws, arquivo is never assigned and stays empty,
        // which is what the refused cases expect.
        std::string banco, arquivo;
        try {
            const host::ParsedCommandLine line = host::parseCommandLine(c.args);
            EXPECT_EQ(line.command->name(), QStringLiteral("retorno"));
            banco = line.argumentsAs<host::RetornoPedido>().banco.toStdString();
            arquivo = line.argumentsAs<host::RetornoPedido>().arquivo.toStdString();
        } catch (const host::UsageError&) {
            banco = "<erro>";
        }
        EXPECT_EQ(banco, c.banco) << c.args.join(u' ').toStdString();
        EXPECT_EQ(arquivo, c.arquivo) << c.args.join(u' ').toStdString();
    }
    // The readers the library registered.
    const host::LibraryLoader library(QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so"));
    EXPECT_EQ(host::exportRetorno(QStringLiteral("unibanco")), QStringLiteral("ex_processar_retorno_unibanco"));
    // Pins the number of registered readers, so adding or dropping one means changing this figure
    // too.
    EXPECT_EQ(ExportRegistry::instance().keys(ExportKind::ReturnReader).size(), 10);
    EXPECT_THROW((void)host::exportRetorno(QStringLiteral("citibank")), host::UsageError) << "no return reader";
}

}  // namespace
}  // namespace zelva::test
