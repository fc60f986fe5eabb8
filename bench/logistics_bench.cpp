// The office merge of the document models: the Word contract merged into
// one copy per row of a 500-row query, as the screens' run writes them
// (the model read, each copy written to the run's folder, the folder
// removed at the end), beside its floor: the same model unzipped and
// zipped again 500 times with libzip, every member inflated and deflated,
// each archive written to a file of its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <zip.h>

#include "DemoSession.h"
#include "RatioReporter.h"
#include "logistics/documents/ExecucaoOffice.h"
#include "platform/database/Query.h"
#include "platform/office/OfficeModel.h"

namespace zelva {
namespace {

constexpr int kLinhas = 500;

std::unique_ptr<bench::DemoSession> g_sessao;

QByteArray contrato()
{
    QFile f(QStringLiteral(ZELVA_SOURCE_DIR "/tests/fixtures/logistics/contrato.docx"));
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Sem o modelo de contrato dos testes."));
    return f.readAll();
}

bench::DemoSession& sessao()
{
    if (!g_sessao) {
        g_sessao = std::make_unique<bench::DemoSession>();
        QString script = QStringLiteral(
            "CREATE TABLE ZELVA.BENCH_CONTRATO (EMPRESA VARCHAR2(60), SUBCONTRATADO VARCHAR2(60), "
            "NUMERO_DOCUMENTO NUMBER(10), VALOR NUMBER(15,2));\n");
        for (int i = 1; i <= kLinhas; ++i)
            script += QStringLiteral(
                          "INSERT INTO ZELVA.BENCH_CONTRATO VALUES ('Comercial Ipê Amarelo Ltda', "
                          "'Transportes Rota %1 & Cia', %2, %3.45);\n")
                          .arg(i)
                          .arg(1200 + i)
                          .arg(1000 + i);
        g_sessao->connection->runScript(script);
    }
    return *g_sessao;
}

void BM_MesclaContrato(benchmark::State& state)
{
    sessao();
    QTemporaryDir pasta;
    qputenv("ZELVA_DOCUMENTOS_PASTA", QFile::encodeName(pasta.filePath(QStringLiteral("documentos"))));
    const QByteArray bytes = contrato();
    TQuery linhas;
    linhas.SQL.SetText(QStringLiteral("SELECT * FROM ZELVA.BENCH_CONTRATO ORDER BY NUMERO_DOCUMENTO"));
    linhas.Open();
    for (auto _ : state) {
        documentos::ExecucaoOffice execucao;
        if (!execucao.Inicia(QStringLiteral("WORD"), documentos::ExecucaoOffice::PastaDocumentos())) {
            state.SkipWithError("a execução não começou");
            return;
        }
        const OfficeModel modelo(bytes, QStringLiteral("O modelo contrato.docx"));
        const QStringList copias = execucao.Mescla(modelo, QStringLiteral("contrato.docx"), {&linhas});
        if (copias.size() != kLinhas) {
            state.SkipWithError("faltam cópias");
            return;
        }
        execucao.Fecha();
    }
    qunsetenv("ZELVA_DOCUMENTOS_PASTA");
}

// Every member of the model read out of its archive and put back into a new
// one, as libzip alone does it.
void BM_PisoZip(benchmark::State& state)
{
    const QByteArray bytes = contrato();
    for (auto _ : state) {
        QTemporaryDir pasta;
        for (int i = 0; i < kLinhas; ++i) {
            zip_error_t erro;
            zip_error_init(&erro);
            zip_source_t* fonte = zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &erro);
            zip_t* lido = zip_open_from_source(fonte, ZIP_RDONLY, &erro);
            const QByteArray destino = QFile::encodeName(pasta.filePath(QStringLiteral("contrato%1.docx").arg(i)));
            zip_t* escrito = zip_open(destino.constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
            const zip_int64_t total = zip_get_num_entries(lido, 0);
            std::vector<QByteArray> membros;
            membros.reserve(std::size_t(total));
            for (zip_int64_t m = 0; m < total; ++m) {
                zip_stat_t info;
                zip_stat_index(lido, zip_uint64_t(m), 0, &info);
                QByteArray membro(qsizetype(info.size), '\0');
                zip_file_t* arquivo = zip_fopen_index(lido, zip_uint64_t(m), 0);
                zip_fread(arquivo, membro.data(), info.size);
                zip_fclose(arquivo);
                membros.push_back(membro);
                zip_source_t* copia = zip_source_buffer(escrito, membros.back().constData(), info.size, 0);
                const zip_int64_t indice = zip_file_add(escrito, info.name, copia, ZIP_FL_ENC_UTF_8);
                zip_set_file_compression(escrito, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0);
            }
            zip_close(escrito);
            zip_discard(lido);
            zip_error_fini(&erro);
        }
        benchmark::DoNotOptimize(pasta.path());
    }
}

}  // namespace
}  // namespace zelva

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    zelva::bench::RegisterInTurns(
        {{"run/mescla-contrato-500", zelva::BM_MesclaContrato}, {"floor/zip-contrato-500", zelva::BM_PisoZip}});
    const int status = zelva::bench::RunWithRatios(
        argc, argv, {{"mescla 500 / floor", "run/mescla-contrato-500", "floor/zip-contrato-500"}});
    zelva::g_sessao.reset();
    return status;
}
