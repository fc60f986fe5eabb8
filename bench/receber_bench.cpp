// The receivable title list's search over 10,000 titles with every status
// box checked and every column of every row read, against the floor of the
// same rows read straight through sqlite3: the list's statement as the
// search leaves it, translated once, with the same values bound. Prints the
// ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/embedded/PackageRegistry.h"
#include "platform/embedded/Translator.h"
#include "receivables/U_Titulo_Receber_Novo.h"

#include "DemoDatabase.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kTitulos = 10000;

// The demo database with the titles its list shows copied into 10,000
// (each copy keeps its model's state: open, overdue or settled) and the list
// over it.
struct BenchReceber {
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Titulo_Receber_Novo> lista;
    int titulos = 0;

    BenchReceber()
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        {
            TTransaction tx(database);
            TQuery funcionario(database);
            funcionario.SQL.SetText(QStringLiteral("INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME,\n"
                                                   "  VISUALIZAR_TITULO_RECEBER) VALUES (9000, 'Dono', 'ZELVA', 1)"));
            funcionario.ExecSQL();
            tx.Commit();
        }
        lista = std::make_unique<TF_Titulo_Receber_Novo>();
        for (QCheckBox* estado : {lista->CheckBox1, lista->CheckBox2, lista->CheckBox3})
            estado->setChecked(true);
        lista->B_PesquisaClick();
        std::vector<qint64> chaves;
        TQuery& mostrados = lista->Q_Titulo_Receber;
        for (mostrados.First(); !mostrados.Eof(); mostrados.Next())
            chaves.push_back(mostrados.FieldByName(QStringLiteral("CHAVE")).AsLargeInt());
        {
            TTransaction tx(database);
            TQuery copia(database);
            copia.SQL.SetText(QStringLiteral(
                "INSERT INTO ZELVA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL,\n"
                "  NUMERO_TITULO, NUMERO_TITULO_BANCO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_CLIENTE_EMITENTE,\n"
                "  CODIGO_CEDENTE, CODIGO_REPRESENTANTE, CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO,\n"
                "  DATA_BAIXA, VALOR, VALOR_RECEBIDO, MULTA, MORA_DIARIA, ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE,\n"
                "  CODIGO_BANCO, SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_COBRANCA, SEQUENCIAL_BORDERO,\n"
                "  USUARIO_CRIACAO, DATA_CRIACAO, OBSERVACAO)\n"
                "SELECT :NOVO, CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, NUMERO_TITULO || '-' || :NOVO, NUMERO_TITULO_BANCO,\n"
                "  SEQUENCIAL_ESPECIE_TITULO, CODIGO_CLIENTE, CODIGO_CLIENTE_EMITENTE, CODIGO_CEDENTE, CODIGO_REPRESENTANTE,\n"
                "  CODIGO_EMPENHO, DATA_EMISSAO, DATA_VENCIMENTO_ORIGINAL, DATA_VENCIMENTO, DATA_BAIXA, VALOR + MOD(:NOVO, 97),\n"
                "  VALOR_RECEBIDO, MULTA, MORA_DIARIA, ORIGEM, MANUAL, SITUACAO_APROVACAO, CODIGO_INDICE, CODIGO_BANCO,\n"
                "  SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, SEQUENCIAL_COBRANCA, SEQUENCIAL_BORDERO, USUARIO_CRIACAO,\n"
                "  DATA_CRIACAO, OBSERVACAO\n"
                "  FROM ZELVA_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = :MODELO"));
            for (int i = int(chaves.size()); i < kTitulos; ++i) {
                copia.ParamByName(QStringLiteral("NOVO")).SetAsInteger(200000 + i);
                copia.ParamByName(QStringLiteral("MODELO")).SetAsInteger(chaves[std::size_t(i) % chaves.size()]);
                copia.ExecSQL();
            }
            tx.Commit();
        }
    }
};

// Built on first use, let go in main while the application still stands
// (its list is a widget).
std::unique_ptr<BenchReceber> g_bench;

BenchReceber& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchReceber>();
    return *g_bench;
}

// Every column of every row, as a screen that shows the list reads it.
int leTudo(TQuery& q)
{
    int linhas = 0;
    qsizetype soma = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        for (int c = 0; c < q.FieldCount(); ++c)
            soma += q.Fields(c).AsString().size();
        ++linhas;
    }
    benchmark::DoNotOptimize(soma);
    return linhas;
}

void BM_ListaTitulos(benchmark::State& state)
{
    BenchReceber& b = bench();
    for (auto _ : state) {
        b.lista->B_PesquisaClick();
        b.titulos = leTudo(b.lista->Q_Titulo_Receber);
    }
    if (b.titulos != kTitulos)
        state.SkipWithError("the list did not read every title");
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_ListaTitulos)->Unit(benchmark::kMillisecond)->Repetitions(3);

void bind(sqlite3_stmt* stmt, const QByteArray& nome, const db::BindValue& valor, std::vector<QByteArray>& textos)
{
    const int i = sqlite3_bind_parameter_index(stmt, nome.constData());
    if (i == 0)
        return;
    const QVariant& v = valor.value;
    if (!v.isValid() || v.isNull())
        sqlite3_bind_null(stmt, i);
    else if (valor.type == db::FieldType::Integer)
        sqlite3_bind_int64(stmt, i, v.toLongLong());
    else if (v.typeId() == QMetaType::QDate)
        sqlite3_bind_double(stmt, i, fromQDate(v.toDate()));
    else if (v.typeId() == QMetaType::QDateTime)
        sqlite3_bind_double(stmt, i, fromQDateTime(v.toDateTime()));
    else if (valor.type == db::FieldType::Float || valor.type == db::FieldType::DateTime)
        sqlite3_bind_double(stmt, i, v.toDouble());
    else {
        textos.push_back(v.toString().toUtf8());
        sqlite3_bind_text(stmt, i, textos.back().constData(), int(textos.back().size()), SQLITE_STATIC);
    }
}

// The floor: the statement the search ran, translated once, bound with the
// search's values and stepped through, every column taken as text or number.
void BM_Floor(benchmark::State& state)
{
    BenchReceber& b = bench();
    b.lista->B_PesquisaClick();
    TQuery& q = b.lista->Q_Titulo_Receber;
    const QByteArray sql = embedded::translate(q.SQL.Text(), embedded::PackageRegistry::instance().catalog()).sql.toUtf8();
    std::vector<std::pair<QByteArray, db::BindValue>> valores;
    for (int i = 0; i < q.ParamCount(); ++i)
        valores.emplace_back((QLatin1Char(':') + q.Params(i).Name().toUpper()).toUtf8(), q.Params(i).Bound());
    q.Close();
    sqlite3* db = b.connection->handle();
    int linhas = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        std::vector<QByteArray> textos;
        for (const auto& [nome, valor] : valores)
            bind(stmt, nome, valor, textos);
        linhas = 0;
        qsizetype soma = 0;
        const int colunas = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < colunas; ++c) {
                switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER: soma += QString::number(sqlite3_column_int64(stmt, c)).size(); break;
                case SQLITE_FLOAT: soma += QString::number(sqlite3_column_double(stmt, c)).size(); break;
                case SQLITE_NULL: break;
                default:
                    soma += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                              sqlite3_column_bytes(stmt, c))
                                .size();
                }
            }
            ++linhas;
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(soma);
    }
    if (linhas != kTitulos)
        state.SkipWithError("the floor did not read every title");
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(argc, argv, {{"title list / floor", "BM_ListaTitulos", "BM_Floor"}});
    g_bench.reset();
    return status;
}
