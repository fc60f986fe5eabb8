// 1,000 saves of a supplier through its role form's GravaDados (the
// entity's data copied into the record, the checks before post, the record
// written, the role register looked up), each in its own short
// transaction, against the floor of the same statements run straight
// through sqlite3, prepared once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Fornecedor.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

#include "DemoSession.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Saves in one pass of the timed loop, so each reported time covers 1,000 saves; both benchmarks
// use it, which keeps their ratio like for like.
constexpr int kGravacoes = 1000;
constexpr int kSerraAzul = 7301;

// The base session is built first and destroyed last. Members go in reverse order, so the role
// form is destroyed before the detail form and both before the session.
struct BenchFornecedor : bench::DemoSession {
    std::unique_ptr<TF_Entidade2_Detalhe> detalhe;
    std::unique_ptr<TF_Entidade2_Fornecedor> fornecedor;

    BenchFornecedor()
    {
        // The detail form for entity 7301 exists before the role form is constructed; BM_Floor
        // later reads the entity key from it.
        detalhe = DetalheDemonstracao(kSerraAzul);
        fornecedor = std::make_unique<TF_Entidade2_Fornecedor>();
    }
};

std::unique_ptr<BenchFornecedor> g_bench;
// Built on the first call and then shared by both benchmarks, so the repeated calls the library
// makes to a benchmark function reuse one session. A plain global would be built before main has
// its QApplication, which Qt requires before any widget. The function does not hide the bench
// namespace: a name before :: is looked up only among namespaces and types.
BenchFornecedor& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchFornecedor>();
    return *g_bench;
}

void BM_GravaDados(benchmark::State& state)
{
    TF_Entidade2_Fornecedor& f = *bench().fornecedor;
    // Looked up once, ahead of the timed loop, so the search by name is not part of the measured
    // save.
    TField* vendedor = &f.Q_Fornecedor.FieldByName(QStringLiteral("NOME_VENDEDOR"));
    for (auto _ : state) {
        for (int i = 0; i < kGravacoes; ++i) {
            f.Q_Fornecedor.Edit();
            // The text changes on every save, from VENDEDOR 0 to VENDEDOR 999. The next pass
            // starts again at 0, so no save repeats the value of the one before it.
            vendedor->SetAsString(QStringLiteral("VENDEDOR ") + QString::number(i));
            f.GravaDados();
        }
    }
    // Five passes, for example, count as 5,000 items, which makes the items-per-second figure a
    // rate of saves.
    state.SetItemsProcessed(state.iterations() * kGravacoes);
}
BENCHMARK(BM_GravaDados)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The floor: per save the history and supplier-type look-ups of the checks,
// the record's every column written, the register looked up, in a
// transaction of its own.
void BM_Floor(benchmark::State& state)
{
    BenchFornecedor& b = bench();
    // The same connection the forms work on, so both sides of the ratio hit the same database.
    sqlite3* db = b.connection->handle();
    // Read through the form's dataset before timing starts. It stays a double and is bound as one;
    // SQLite compares numbers by value, so 7301.0 matches an integer 7301.
    const double entidade = b.detalhe->qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    // The double quotes take in the dot, so this is one table name and not a schema followed by a
    // table. The same holds for the other statements here.
    sqlite3_stmt* historico =
        bench::Prepara(db, "SELECT ID_HISTORICO FROM \"ZELVA_FIS.HISTORICO\" WHERE CODIGO_HISTORICO = ?1");
    sqlite3_stmt* tipo = bench::Prepara(
        db, "SELECT ID_TIPO_FORNECEDOR FROM \"ZELVA_MAT.TIPO_FORNECEDOR\" WHERE CODIGO_TIPO_FORNECEDOR = ?1");
    // ?1 is the key in the WHERE clause, ?2 to ?17 come from copias, ?18 is the seller, ?19 the
    // supplier type and ?20 the history. A column added among them shifts the numbers the binding
    // code relies on.
    sqlite3_stmt* grava = bench::Prepara(
        db,
        "UPDATE \"ZELVA_MAT.FORNECEDOR\" SET TIPO_PESSOA = ?2, CNPJ_CPF = ?3, INSCRICAO_ESTADUAL = ?4, RAZAO_SOCIAL = "
        "?5,"
        " NOME_FANTASIA = ?6, CEP = ?7, ENDERECO = ?8, NUMERO = ?9, BAIRRO = ?10, CIDADE = ?11, UF = ?12,"
        " CAIXA_POSTAL = ?13, EMAIL = ?14, FONE = ?15, FAX = ?16, CGC_MATRIZ = ?17, NOME_VENDEDOR = ?18,"
        " FORMA_LANCAMENTO = 'P', TIPO_CHAVE = '01', CHAVE_PIX = '+5564991234567', CODIGO_BANCO = 1,"
        " CODIGO_AGENCIA = '3344', DIGITO_AGENCIA = '5', CONTA_CORRENTE = '112233', DIGITO_CONTA_CORRENTE = '4',"
        " TIPO_CONTA = '1', ID_LAYOUT_ORDEM_COMPRA = 1, ID_TIPO_FORNECEDOR = ?19, FORMA_ENVIO_COTACAO = 'M',"
        " TIPO_FORNECEDOR = 'P', ATIVO = 1, ORGAO_EMISSOR_RG = NULL, NUMERO_INSCRICAO_INSS = NULL, CBO = NULL,"
        " SUJEITO_PRAZO_FIXO_VECTO = '1', SIF = '2104', ORGAO_SANITARIO = 'SIF', FORMA_RECEPCAO_PROD_MAT = '1',"
        " ID_LAYOUT_ARQUIVO_EXP_REC = NULL, ID_LAYOUT_ETIQUETA_TERCEIROS = 1, FORMA_CALCULO_DIFAL = 'U',"
        " SUJEITO_RETENCAO_IVA = '0', LIMINAR_EXCLUIR_ICMS_BASE_PIS = '0', PREVIDENCIA_SOBRE_RECEITA_BRU = '1',"
        " NATUREZA_ESTABELECIMENTO = 2, PRECO_JUSTO = 8, QUALIDADE = 9, PONTUALIDADE = 7, ATENDIMENTO = 8,"
        " CHEQUE_DEVOLVIDO = '0', CHEQUE_ROUBADO = '0', PROTESTO = '0', ACAO_JUDICIAL = '0', PONTUALIDADE_PAGTOS = '0',"
        " BALANCO_ATUAL = 'O', BALANCO_ULTIMO = 'B', BALANCO_PENULTIMO = 'B', CODIGO_CONTA_CONTABIL = NULL,"
        " ID_HISTORICO = ?20 WHERE ID_ENTIDADE = ?1");
    sqlite3_stmt* registro = bench::Prepara(db,
                                            "SELECT ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE"
                                            " FROM \"ZELVA_VEN.RELACIONAMENTO_ENTIDADE\""
                                            " WHERE ID_ENTIDADE = ?1 AND ID_TIPO_ENTIDADE = 13");
    // Order matters: entry c goes to parameter c + 2. Entry 0 fills TIPO_PESSOA (?2) and entry 15
    // CGC_MATRIZ (?17); the two nullptr entries, 11 and 14, are CAIXA_POSTAL (?13) and FAX (?16).
    const char* copias[] = {"J",
                            "12.345.678/0001-95",
                            "10.555.444-3",
                            "Frigorífico Serra Azul Ltda",
                            "Serra Azul",
                            "75901-010",
                            "Rodovia GO-174",
                            "km 12",
                            "Zona Rural",
                            "Rio Verde",
                            "GO",
                            nullptr,
                            "compras@serraazul.com.br",
                            "(64) 3621-4400",
                            nullptr,
                            "12.345.678/0001-95"};
    for (auto _ : state) {
        for (int i = 0; i < kGravacoes; ++i) {
            // Opened inside the inner loop so that every save pays for its own commit.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            // An equality with NULL is never true, so this look-up runs but finds no row;
            // ID_HISTORICO is accordingly bound to NULL below.
            sqlite3_bind_null(historico, 1);
            sqlite3_step(historico);
            sqlite3_reset(historico);
            sqlite3_bind_text(tipo, 1, "FRI", -1, SQLITE_STATIC);
            sqlite3_step(tipo);
            // Taken before the reset, after which the row's columns can no longer be read.
            const sqlite3_int64 idTipo = sqlite3_column_int64(tipo, 0);
            sqlite3_reset(tipo);
            sqlite3_bind_double(grava, 1, entidade);
            for (int c = 0; c < 16; ++c) {
                if (copias[c])
                    sqlite3_bind_text(grava, c + 2, copias[c], -1, SQLITE_STATIC);
                else
                    sqlite3_bind_null(grava, c + 2);
            }
            // Same text as the form benchmark writes for the same i.
            const std::string vendedor = "VENDEDOR " + std::to_string(i);
            // SQLITE_TRANSIENT makes SQLite copy the text, because the string dies at the end of
            // this pass while the binding outlives sqlite3_reset. The literals in copias last for
            // the whole program, so SQLITE_STATIC is enough for them.
            sqlite3_bind_text(grava, 18, vendedor.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(grava, 19, idTipo);
            sqlite3_bind_null(grava, 20);
            sqlite3_step(grava);
            sqlite3_reset(grava);
            sqlite3_bind_double(registro, 1, entidade);
            sqlite3_step(registro);
            sqlite3_reset(registro);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
    }
    // Statements are finalized here because the connection stays open for later calls and is
    // closed only with the session; SQLite will not fully close a connection that still has
    // statements.
    sqlite3_finalize(historico);
    sqlite3_finalize(tipo);
    sqlite3_finalize(grava);
    sqlite3_finalize(registro);
    state.SetItemsProcessed(state.iterations() * kGravacoes);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is constructed, since that is when Qt picks its platform plugin;
    // the run then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The two names must match the registered benchmark functions: the measured one first, its
    // floor second.
    const int status =
        bench::RunWithRatios(argc, argv, {{"1,000 supplier saves / floor", "BM_GravaDados", "BM_Floor"}});
    // Destroys the forms while the QApplication still exists; left to static destruction, they
    // would go after it.
    g_bench.reset();
    return status;
}
