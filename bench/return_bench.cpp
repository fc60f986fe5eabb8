// Reading a CNAB 240 return of 100,000 payment records into the host's
// result dataset, against the floor of the same work every reader must do:
// reading the file's lines and looking each record's item up through the
// dataset layer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "bankfiles/return/ReturnFrame.h"
#include "bankfiles/return/cnab240/ProcessarRetornoCNAB240.h"
#include "host/interface/U_Processar_Retorno.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"

using namespace zelva;

namespace {

constexpr int kRecords = 100000;

QString registro(std::initializer_list<std::pair<int, QString>> campos)
{
    QString l(240, u' ');
    for (const auto& [posicao, texto] : campos)
        l.replace(posicao - 1, texto.size(), texto);
    return l;
}

QString n(qint64 v, int w) { return QString::number(v).rightJustified(w, u'0'); }

struct BenchReturn {
    QTemporaryDir dir;
    QString file;
    QString returnFile;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    std::unique_ptr<TDatabase> database;

    BenchReturn()
    {
        file = dir.filePath(QStringLiteral("bench.db"));
        const QString script = dir.filePath(QStringLiteral("bench.sql"));
        QFile out(script);
        out.open(QIODevice::WriteOnly);
        out.write("CREATE TABLE ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO NUMBER(10) NOT NULL PRIMARY KEY,"
                  " SEQUENCIAL_PAGAMENTO NUMBER(10) NOT NULL, SEQUENCIAL_TITULO_PAGAR NUMBER(10) NOT NULL,"
                  " ID_TITULO_PAGAR_MODALIDADE NUMBER(10) NOT NULL, RETORNO VARCHAR2(2), DATA_RETORNO DATE,"
                  " OBSERVACAO_RETORNO VARCHAR2(400));\n");
        out.close();
        embedded::EmbeddedConnection::create(file, {script}, QStringLiteral("bench"));
        connection = embedded::EmbeddedConnection::open(file, QStringLiteral("ZELVA"), QStringLiteral("bench"));
        database = std::make_unique<TDatabase>(QStringLiteral("Data_Base"));
        database->SetHandle(connection.get());
        {
            TTransaction tx(*database);
            TQuery q(*database);
            q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO (SEQUENCIAL_ITEM_PAGAMENTO,"
                                     " SEQUENCIAL_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE)"
                                     " VALUES (:ITEM, 1, :TITULO, :MODALIDADE)"));
            for (int i = 1; i <= kRecords; ++i) {
                q.ParamByName(QStringLiteral("ITEM")).SetAsInteger(i);
                q.ParamByName(QStringLiteral("TITULO")).SetAsInteger(500000 + i);
                q.ParamByName(QStringLiteral("MODALIDADE")).SetAsInteger(700000 + i);
                q.ExecSQL();
            }
            tx.Commit();
        }
        returnFile = dir.filePath(QStringLiteral("bench.ret"));
        QFile ret(returnFile);
        ret.open(QIODevice::WriteOnly);
        const auto write = [&ret](const QString& l) { ret.write(l.toLatin1() + "\r\n"); };
        write(registro({{1, "237"}, {4, "0000"}, {8, "0"}, {143, "2"}}));
        write(registro({{1, "237"}, {4, "0001"}, {8, "1"}, {12, "01"}}));
        for (int i = 1; i <= kRecords; ++i)
            write(registro({{1, "237"}, {4, "0001"}, {8, "3"}, {9, n(i, 5)}, {14, "A"}, {21, "341"}, {24, "01234"},
                            {29, "5"}, {30, n(100000 + i, 12)}, {42, "7"}, {44, "FORNECEDOR " + QString::number(i)},
                            {74, n(i, 20)}, {94, "10032025"}, {120, n(i * 7, 15)}, {155, "10032025"},
                            {163, n(i * 7, 15)}, {231, i % 10 ? "00" : "AG"}}));
        write(registro({{1, "237"}, {4, "0001"}, {8, "5"}}));
        write(registro({{1, "237"}, {4, "9999"}, {8, "9"}}));
    }
};

BenchReturn& bench()
{
    static BenchReturn b;
    return b;
}

void BM_ReadReturn(benchmark::State& state)
{
    BenchReturn& b = bench();
    TF_Processar_Retorno form;
    form.Edit2->setText(b.returnFile);
    for (auto _ : state) {
        TF_Processar_Retorno* variable = &form;
        retorno::ProcessarRetornoCNAB240(variable);
        if (form.Q_Retorno.RecordCount() != kRecords)
            state.SkipWithError("not every record was matched");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadReturn)->Unit(benchmark::kMillisecond);

// The floor: the lines read and every detail's item looked up, nothing kept.
void BM_ReadLinesAndLookUp(benchmark::State& state)
{
    BenchReturn& b = bench();
    for (auto _ : state) {
        const std::vector<retorno::Linha> linhas = retorno::leLinhas(b.returnFile);
        TQuery q(*b.database);
        q.SQL.Add(QStringLiteral("select sequencial_titulo_pagar, id_titulo_pagar_modalidade"));
        q.SQL.Add(QStringLiteral("  from ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO"));
        q.SQL.Add(QStringLiteral(" where SEQUENCIAL_ITEM_PAGAMENTO = :sequencial"));
        q.SQL.Add(QStringLiteral("   and (retorno <> 'O' or retorno is null)"));
        int found = 0;
        for (const retorno::Linha& l : linhas) {
            if (l.texto().at(7) != u'3')
                continue;
            q.Close();
            q.ParamByName(QStringLiteral("sequencial")).SetAsInteger(l.texto().mid(73, 20).toLongLong());
            q.Open();
            found += q.IsEmpty() ? 0 : 1;
        }
        if (found != kRecords)
            state.SkipWithError("not every record was found");
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_ReadLinesAndLookUp)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
