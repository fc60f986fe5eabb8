// The boleto run over 1,000 titles of the demo's Itaú account (nosso
// número, slip, PDF, record, merge), against rendering the same slips with
// GerarPDF and merging the PDFs directly, and against its physical floor:
// the same slips drawn with QPainter straight into one PDF, and against the
// floor of the run's whole result: each slip drawn into its own PDF besides
// the one of them all, in turns. Also the merge of 1,000 one-page PDFs
// alone (the goal is under 2 s). Prints run / floor.
#include <benchmark/benchmark.h>

#include <memory>

#include <QApplication>
#include <QTemporaryDir>

#include "boletos/generation/SelecaoBoletos.h"
#include "boletos/generation/U_EdocImpressaoBoleto.h"
#include "boletos/layouts/zbBoletoImpressao.h"
#include "frame/FileRoutines.h"
#include "frame/SqlRoutines.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/office/PdfMerge.h"
#include "platform/shell/FileOpener.h"

#include "BoletoPdfFloor.h"
#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

constexpr int kTitulos = 1000;
constexpr int kPrimeiro = 200001;

// Title 9002 of the demo copied kTitulos times, its company sending no
// e-mails, the copies listed under key 10.
QString titulosCopiados()
{
    QString script = QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET ENVIAR_EMAIL_BOLETO = 0;\n");
    for (int i = 0; i < kTitulos; ++i)
        script += bench::CopiaTituloReceber(9002, kPrimeiro + i, QStringLiteral("B%1/1").arg(kPrimeiro + i), i % 100)
                  + QStringLiteral("INSERT INTO ZELVA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (10, %1);\n").arg(kPrimeiro + i);
    return script + QStringLiteral("COMMIT;\n");
}

struct Banco {
    QTemporaryDir dir;
    QTemporaryDir pdfs;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database;
    RecordingFileOpener abertos;
    std::unique_ptr<FileOpenerScope> escopo;
    // The slip of the first copy as the run fills it.
    TzbTitulo modelo;

    Banco()
    {
        qputenv("ZELVA_BOLETOS_PASTA_PDF", pdfs.filePath(QStringLiteral("boletos")).toUtf8());
        connection = bench::BaseDemo(dir);
        connection->runScript(titulosCopiados());
        database.SetHandle(connection.get());
        escopo = std::make_unique<FileOpenerScope>(abertos);
    }
};

std::unique_ptr<Banco> g_banco;

Banco& banco()
{
    if (!g_banco)
        g_banco = std::make_unique<Banco>();
    return *g_banco;
}

int boletosGravados(Banco& b)
{
    TQuery q(b.database);
    q.SQL.Add(QStringLiteral("SELECT COUNT(*) FROM ZELVA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER >= 200001"));
    q.Open();
    return q.Fields(0).AsInteger();
}

void BM_Geracao(benchmark::State& state)
{
    Banco& b = banco();
    for (auto _ : state) {
        TF_eDocImpressaoBoleto form;
        form.Imprimir = 0;
        if (!form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, Date(), QString(), true, false, false)) {
            state.SkipWithError("the run failed");
            return;
        }
        b.modelo = form.zbBoleto;
        state.PauseTiming();
        DescartaBoletoPDF(form.ArquivoJuntado);
        state.ResumeTiming();
    }
    if (boletosGravados(b) < kTitulos)
        state.SkipWithError("not every title was recorded");
}

// The slip of the run, from a run made here when none was timed.
void modeloDaCorrida(Banco& b)
{
    if (!b.modelo.NossoNumero.isEmpty())
        return;
    TF_eDocImpressaoBoleto form;
    (void)form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, Date(), QString(), true, false, false);
    b.modelo = form.zbBoleto;
}

// The same slips rendered by GerarPDF and merged, nothing read or written
// in the database.
void BM_RenderizacaoFloor(benchmark::State& state)
{
    Banco& b = banco();
    modeloDaCorrida(b);
    RenderizaEJuntaBoletos(state, b.modelo, kTitulos, b.pdfs);
}

void BM_DesenhoFloor(benchmark::State& state)
{
    Banco& b = banco();
    modeloDaCorrida(b);
    DesenhaBoletosNumPdf(state, b.modelo, kTitulos, b.pdfs);
}

void BM_DesenhoPorArquivoFloor(benchmark::State& state)
{
    Banco& b = banco();
    modeloDaCorrida(b);
    DesenhaBoletosPorArquivo(state, b.modelo, kTitulos, b.pdfs);
}

// 1,000 one-page PDFs merged, nothing else.
void BM_Juncao(benchmark::State& state)
{
    Banco& b = banco();
    QStringList arquivos;
    QStringList instrucoes;
    TzbTitulo boleto;
    boleto.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
    boleto.Carteira = QStringLiteral("109");
    boleto.DataVencimento = EncodeDate(2027, 2, 15);
    boleto.ValorDocumento = Currency::fromCents(245080);
    for (int i = 0; i < kTitulos; ++i) {
        boleto.NossoNumero = QString::number(i + 1);
        arquivos << GerarPDF(boleto, QStringLiteral("X"), QStringLiteral("M"), instrucoes);
    }
    for (auto _ : state)
        MergePdfFiles(arquivos, b.pdfs.filePath(QStringLiteral("Merge-1000.pdf")));
    for (const QString& a : arquivos)
        DescartaBoletoPDF(a);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The run and its floors take turns, round after round, so a slow
    // moment of the machine falls on all of them alike.
    bench::RegisterInTurns({{"run/geracao", BM_Geracao},
                            {"floor/renderizacao", BM_RenderizacaoFloor},
                            {"floor/desenho", BM_DesenhoFloor},
                            {"floor/desenho-por-arquivo", BM_DesenhoPorArquivoFloor}});
    benchmark::RegisterBenchmark("juncao/1000", BM_Juncao)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(2);
    const int codigo = bench::RunWithRatios(argc, argv,
                                            {{"geração / renderização", "run/geracao", "floor/renderizacao"},
                                             {"geração / desenho", "run/geracao", "floor/desenho"},
                                             {"geração / arquivos", "run/geracao", "floor/desenho-por-arquivo"}});
    g_banco.reset();
    return codigo;
}
