// The receivable title list's search over 100,000 titles with every status
// box checked and every column of every row read, against its physical
// floor, which reads through sqlite3 the rows the list shows, each by its
// key (the company's titles, and for each its company, client, species,
// bank, index, accounts and city, its receipts, notes, containers and
// boletos), every column made text. Prints the ratio. The first rows on
// screen are timed too: from the search to the grid holding the text of the
// rows a maximized list shows, beside the physical floor reading those rows
// alone. (The list's own statement stepped on raw sqlite3 is no floor: its
// package functions then read each title once per column, where the
// engine reads it once per row.)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Grid.h"
#include "platform/ui/QueryModel.h"
#include "receivables/U_Titulo_Receber_Novo.h"

#include "DemoDatabase.h"
#include "KeyStatement.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kTitulos = 100000;
// The rows a maximized list shows at once.
constexpr int kPrimeiras = 40;

// The demo database with its receivable titles grown to 100,000 by
// bench/grow-receber.sql (each copy keeps its model's company and state:
// open, overdue or settled) and the list over it, every company chosen.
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
        lista->Q_Titulo_Receber.Close();
        QFile script(QStringLiteral(ZELVA_SOURCE_DIR "/bench/grow-receber.sql"));
        if (!script.open(QIODevice::ReadOnly))
            throw Exception(QStringLiteral("sem bench/grow-receber.sql"));
        TTransaction tx(database);
        bench::RunScript(connection->handle(), script.readAll(), [&](const bench::Binder& bind) {
            bind("@titulos", [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_int(stmt, i, kTitulos); });
        });
        tx.Commit();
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
        state.SkipWithError(("the list read " + std::to_string(b.titulos) + " titles").c_str());
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_ListaTitulos)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The rows the list shows, each read by its key, up to `limite` of them
// (every one when negative); the titles read. Company 0 is every company,
// as the list's own choice.
int leFisico(sqlite3* db, std::int64_t empresa, double hoje, int limite = -1)
{
    using bench::KeyStatement;
    const bench::ReadTransaction leitura(db);
    // The keys first, by position; the title's own columns after them.
    constexpr int kColunasChave = 18;
    KeyStatement titulos(
        db,
        "SELECT CODIGO_EMPRESA, CODIGO_EMPRESA_LOCAL, CODIGO_EMPENHO, SEQUENCIAL_ESPECIE_TITULO, CODIGO_BANCO,"
        " BANCO_CORRESPONDENTE, CODIGO_INDICE, ID_ESPECIE_COBRANCA, CODIGO_OBJETO_CUSTO, CODIGO_CLIENTE,"
        " CODIGO_CLIENTE_EMITENTE, CODIGO_CEDENTE, CODIGO_REPRESENTANTE, SEQUENCIAL_CONTA_CORRENTE,"
        " SEQ_CONTA_CORRESPONDENTE, SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_COBRANCA, DATA_EMISSAO, *"
        "  FROM \"ZELVA_FIN.TITULO_RECEBER\" WHERE ?1 IN (0, CODIGO_EMPRESA)");
    KeyStatement empresas(db,
                          "SELECT RAZAO_SOCIAL, CNPJ, ENDERECO, CEP, UF, CIDADE FROM \"ZELVA_FIS.EMPRESA\""
                          " WHERE CODIGO_EMPRESA = ?1");
    KeyStatement empenho(db, "SELECT DESCRICAO FROM \"ZELVA_GER.EMPENHO\" WHERE CODIGO_EMPENHO = ?1");
    KeyStatement especie(db,
                         "SELECT CODIGO_ESPECIE, DESCRICAO FROM \"ZELVA_FIN.ESPECIE_TITULO\""
                         " WHERE SEQUENCIAL_ESPECIE_TITULO = ?1");
    KeyStatement banco(db, "SELECT NOME FROM \"ZELVA_FIN.BANCO\" WHERE CODIGO_BANCO = ?1");
    KeyStatement indice(db, "SELECT DESCRICAO, MASCARA, CIFRA FROM \"ZELVA_FIN.INDICE\" WHERE CODIGO_INDICE = ?1");
    KeyStatement cotacao(db, "SELECT VALOR FROM \"ZELVA_FIN.MOVIMENTO_INDICE\" WHERE CODIGO_INDICE = ?1 AND DATA = ?2");
    KeyStatement cobranca(db,
                          "SELECT TIPO, DESCRICAO FROM \"ZELVA_FIN.ESPECIE_COBRANCA\" WHERE ID_ESPECIE_COBRANCA = ?1");
    KeyStatement objeto(db, "SELECT DESCRICAO FROM \"ZELVA_GER.OBJETO_CUSTO\" WHERE CODIGO_OBJETO_CUSTO = ?1");
    KeyStatement cliente(db,
                         "SELECT CEP, RAZAO_SOCIAL, NOME_FANTAZIA, ID_ENTIDADE, CGC FROM \"ZELVA_FIN.CLIENTE\""
                         " WHERE CODIGO_CLIENTE = ?1");
    KeyStatement cep(db, "SELECT CODIGO_CIDADE FROM \"ZELVA_FIN.CEP\" WHERE CEP = ?1");
    KeyStatement cidade(db, "SELECT DESCRICAO FROM \"ZELVA_FIN.CIDADE\" WHERE ID_CIDADE = ?1");
    KeyStatement representante(db,
                               "SELECT RAZAO_SOCIAL FROM \"ZELVA_FIN.REPRESENTANTE\" WHERE CODIGO_REPRESENTANTE = ?1");
    KeyStatement conta(
        db, "SELECT NUMERO_CONTA, NOME FROM \"ZELVA_FIN.CONTA_CORRENTE\" WHERE SEQUENCIAL_CONTA_CORRENTE = ?1");
    // What was settled on the title: its receipts by movement, cheque and
    // invoice, each with its count.
    KeyStatement recebido(
        db,
        "SELECT COUNT(*), SUM(VALOR_BRUTO) FROM \"ZELVA_FIN.RECEBIMENTO_TITULO\" WHERE SEQUENCIAL_TITULO_RECEBER = ?1"
        " UNION ALL SELECT COUNT(*), SUM(VALOR_BRUTO) FROM \"ZELVA_FIN.RECEBIMENTO_TITULO_CHEQUE\""
        " WHERE SEQUENCIAL_TITULO_RECEBER = ?1"
        " UNION ALL SELECT COUNT(*), SUM(VALOR_BRUTO) FROM \"ZELVA_FIN.RECEBIMENTO_FATURA\""
        " WHERE SEQUENCIAL_TITULO_RECEBER = ?1");
    KeyStatement nota(db,
                      "SELECT MIN(SEQUENCIAL_NOTA_SAIDA) FROM \"ZELVA_FIN.RELACIONAMENTO_TITULO_RECEBER\""
                      " WHERE SEQUENCIAL_TITULO_RECEBER = ?1");
    KeyStatement notaSaida(db,
                           "SELECT NOTA_SAIDA, ESPECIE, SERIE FROM \"ZELVA_MAT.NOTA_SAIDA\""
                           " WHERE SEQUENCIAL_NOTA_SAIDA = ?1");
    KeyStatement containers(db, "SELECT ID_INVOICE FROM \"ZELVA_VEN.CONTAINER\" WHERE SEQUENCIAL_COBRANCA = ?1");
    KeyStatement contagens(db,
                           "SELECT (SELECT COUNT(*) FROM \"ZELVA_FIN.TITULO_RECEB_INCONSISTENCIA\""
                           "         WHERE SEQUENCIAL_TITULO_RECEBER = ?1),"
                           "       (SELECT COUNT(*) FROM \"ZELVA_FIN.TITULO_RECEBER_BOLETO\""
                           "         WHERE SEQUENCIAL_TITULO_RECEBER = ?1)");
    qsizetype soma = 0;
    // A look-up by the title's column `coluna`, when it holds a key.
    const auto porChave = [&](KeyStatement& busca, int coluna) {
        if (titulos.isNull(coluna))
            return false;
        busca.bindColumn(1, titulos, coluna);
        if (!busca.row())
            return false;
        soma += busca.takeAsText();
        return true;
    };
    int linhas = 0;
    for (titulos.bind(1, empresa); linhas != limite && titulos.next(); ++linhas) {
        soma += titulos.takeAsText(kColunasChave);
        porChave(empresas, 0);
        porChave(empresas, 1);
        porChave(empenho, 2);
        porChave(especie, 3);
        porChave(banco, 4);
        porChave(banco, 5);
        if (porChave(indice, 6)) {
            cotacao.bindColumn(1, titulos, 6);
            cotacao.bindDate(2, hoje);
            if (cotacao.row())
                soma += cotacao.takeAsText();
            cotacao.bindColumn(1, titulos, 6);
            cotacao.bindColumn(2, titulos, 17);
            if (cotacao.row())
                soma += cotacao.takeAsText();
        }
        porChave(cobranca, 7);
        porChave(objeto, 8);
        if (porChave(cliente, 9) && !cliente.isNull(0)) {
            cep.bindColumn(1, cliente, 0);
            if (cep.row() && !cep.isNull(0)) {
                cidade.bindColumn(1, cep, 0);
                if (cidade.row())
                    soma += cidade.takeAsText();
            }
        }
        porChave(cliente, 10);
        porChave(cliente, 11);
        porChave(representante, 12);
        porChave(conta, 13);
        porChave(conta, 14);
        for (recebido.bindColumn(1, titulos, 15); recebido.next();)
            soma += recebido.takeAsText();
        if (porChave(nota, 15) && !nota.isNull(0)) {
            notaSaida.bindColumn(1, nota, 0);
            if (notaSaida.row())
                soma += notaSaida.takeAsText();
        }
        if (!titulos.isNull(16))
            for (containers.bindColumn(1, titulos, 16); containers.next();)
                soma += containers.takeAsText();
        porChave(contagens, 15);
    }
    benchmark::DoNotOptimize(soma);
    return linhas;
}

// The search's company and day, as the list binds them.
std::pair<std::int64_t, double> empresaEDia(BenchReceber& b)
{
    b.lista->B_PesquisaClick();
    TQuery& q = b.lista->Q_Titulo_Receber;
    const std::int64_t empresa = q.ParamByName(QStringLiteral("EMPRESA")).Bound().value.toLongLong();
    const double hoje = std::floor(q.ParamByName(QStringLiteral("HOJE")).Bound().value.toDouble());
    q.Close();
    return {empresa, hoje};
}

void BM_PhysicalFloor(benchmark::State& state)
{
    BenchReceber& b = bench();
    const auto [empresa, hoje] = empresaEDia(b);
    int linhas = 0;
    for (auto _ : state)
        linhas = leFisico(b.connection->handle(), empresa, hoje);
    if (linhas != kTitulos)
        state.SkipWithError(("the floor read " + std::to_string(linhas) + " titles").c_str());
    state.SetItemsProcessed(state.iterations() * kTitulos);
}
BENCHMARK(BM_PhysicalFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

// From the search to the grid's text of the first rows, every column of
// the grid's model, as painting them reads it.
void BM_PrimeirasLinhas(benchmark::State& state)
{
    BenchReceber& b = bench();
    TQueryModel& modelo = *b.lista->view_TituloReceber->Model();
    int linhas = 0;
    for (auto _ : state) {
        b.lista->B_PesquisaClick();
        linhas = std::min(modelo.rowCount(), kPrimeiras);
        qsizetype soma = 0;
        for (int r = 0; r < linhas; ++r)
            for (int c = 0; c < modelo.columnCount(); ++c)
                soma += modelo.data(modelo.index(r, c)).toString().size();
        benchmark::DoNotOptimize(soma);
    }
    b.lista->Q_Titulo_Receber.Close();
    if (linhas != kPrimeiras)
        state.SkipWithError(("the grid showed " + std::to_string(linhas) + " titles").c_str());
}
BENCHMARK(BM_PrimeirasLinhas)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The first rows' floor: those rows alone, each by its key.
void BM_PhysicalFirstRows(benchmark::State& state)
{
    BenchReceber& b = bench();
    const auto [empresa, hoje] = empresaEDia(b);
    int linhas = 0;
    for (auto _ : state)
        linhas = leFisico(b.connection->handle(), empresa, hoje, kPrimeiras);
    if (linhas != kPrimeiras)
        state.SkipWithError(("the floor read " + std::to_string(linhas) + " titles").c_str());
}
BENCHMARK(BM_PhysicalFirstRows)->Unit(benchmark::kMicrosecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(argc, argv,
                                            {{"title list / floor", "BM_ListaTitulos", "BM_PhysicalFloor"},
                                             {"first rows / floor", "BM_PrimeirasLinhas", "BM_PhysicalFirstRows"}});
    g_bench.reset();
    return status;
}
