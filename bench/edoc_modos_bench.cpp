// The server's status answers read into labels, mode word and combo item,
// and the mode each combo item stands for, against splitting the same
// answers on their delimiter: the least any reading of them must do.
#include <QCoreApplication>
#include <QStringList>

#include "RatioReporter.h"
#include "edoc/server/ModosEmissao.h"

namespace zelva {
namespace {

constexpr int kRespostas = 10000;

const QStringList& respostas()
{
    static const QStringList lista = [] {
        const char* modos[] = {"Normal", "FSDA", "SVCAN", "EPEC", "SVCRS"};
        QStringList r;
        r.reserve(kRespostas);
        for (int i = 0; i < kRespostas; ++i)
            r << QStringLiteral(
                     "[Status]\r\nAMBIENTE=Produção|MODOATUAL=%1\r\nSCAN=Desativado;\r\n"
                     "NORMAL=Em operação %2|\r\n[Estatística]\r\nEnviadas=%2")
                     .arg(QString::fromLatin1(modos[i % 5]))
                     .arg(i);
        return r;
    }();
    return lista;
}

void BM_LerStatusEModo(benchmark::State& state)
{
    const QStringList& lista = respostas();
    const QString itens[] = {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-AN"),
                             QStringLiteral("EPEC")};
    for (auto _ : state) {
        int soma = 0;
        int vez = 0;
        for (const QString& resposta : lista) {
            // Each answer is read by the reader of its page: the NF-e's
            // and the CT-e's take turns.
            const bool cte = (vez++ & 1) != 0;
            const edoc::StatusServico status = cte ? edoc::lerStatusCTe(resposta) : edoc::lerStatusNFe(resposta);
            const int indice = status.indice < 0 ? 0 : status.indice;
            soma += edoc::lerModoNFe(indice, itens[indice]).codigo + int(status.sefaz.size());
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kRespostas);
}
BENCHMARK(BM_LerStatusEModo)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_DividirRespostasFloor(benchmark::State& state)
{
    const QStringList& lista = respostas();
    for (auto _ : state) {
        int soma = 0;
        for (const QString& resposta : lista)
            for (const QString& parte : resposta.split(u'|'))
                soma += int(parte.trimmed().size());
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kRespostas);
}
BENCHMARK(BM_DividirRespostasFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace
}  // namespace zelva

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return zelva::bench::RunWithRatios(argc, argv,
                                       {{"status answers / split", "BM_LerStatusEModo", "BM_DividirRespostasFloor"}});
}
