// An item's differential rate (the method chosen among 200 ranked rules,
// the classification's exception and the supplier's setting, then the
// database's base and value) for 10,000 items of varied states, categories
// and establishment keys, through the session, against its physical floor:
// the same four statements (configuration, method rules, base, value)
// prepared once and run straight through sqlite3. Prints the ratio.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <vector>

#include <QApplication>

#include <sqlite3.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "purchasing/NotasEntradaDifal.h"

#include "DemoSession.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kItens = 10000;
constexpr int kRegras = 200;
constexpr std::array<const char*, 10> kEstados = {"PR", "SC", "SP", "MG", "RJ", "GO", "MT", "MS", "BA", "PE"};

struct ItemBench {
    ChaveFormaDifal chave;
    ItemDiferencial item;
};

struct BenchDifal : bench::DemoSession {
    std::vector<ItemBench> itens;

    BenchDifal()
    {
        // 200 rules into Rio Grande do Sul: ten origin states, four
        // categories, and every mix of establishment keys.
        const QString regras =
            QStringLiteral(
                "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < %1 - 1)"
                " INSERT INTO \"ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS\" (ID_PARAMETRO_IMP_ENT_ICMS, UF_ORIGEM, UF_DESTINO,"
                "   SEQUENCIAL_CATEGORIA_ENTRADA, DATA_INICIAL, DATA_FINAL, NATUREZA_ESTABELECIMENTO,"
                "   ENQUADRAMENTO_ESTABELECIMENTO, ID_CLASSIFICACAO_FISCAL, CODIGO_NATUREZA_OPERACAO,"
                "   CODIGO_SITUACAO_TRIBUTARIA, DIFAL_FORMA_CALCULO)"
                " SELECT 1000 + I, CASE I % 10 WHEN 0 THEN 'PR' WHEN 1 THEN 'SC' WHEN 2 THEN 'SP' WHEN 3 THEN 'MG'"
                "   WHEN 4 THEN 'RJ' WHEN 5 THEN 'GO' WHEN 6 THEN 'MT' WHEN 7 THEN 'MS' WHEN 8 THEN 'BA' ELSE 'PE' END,"
                "   'RS', 1 + (I / 10) % 4, %2, CASE WHEN I % 7 = 0 THEN %3 END, (I / 40) % 3, (I / 120) % 2,"
                "   CASE WHEN I % 5 = 0 THEN 4819 ELSE 0 END, CASE WHEN I % 9 = 0 THEN 2102 ELSE 0 END,"
                "   CASE WHEN I % 11 = 0 THEN '000' END, CASE WHEN I % 2 = 0 THEN 'D' ELSE 'U' END FROM C")
                .arg(kRegras)
                .arg(EncodeDate(2026, 1, 1))
                .arg(EncodeDate(2026, 12, 31));
        char* erro = nullptr;
        if (sqlite3_exec(connection->handle(), regras.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
            const QString texto = QString::fromUtf8(erro);
            sqlite3_free(erro);
            throw Exception(QStringLiteral("as regras não foram gravadas: ") + texto);
        }
        itens.reserve(kItens);
        for (int k = 0; k < kItens; ++k) {
            ItemBench b;
            b.chave = {.situacaoTributaria = QStringLiteral("000"),
                       .ufOrigem = QString::fromLatin1(kEstados[k % kEstados.size()]),
                       .ufDestino = QStringLiteral("RS"),
                       .fornecedor = double(1 + k % 6),
                       .material = k % 2 == 0 ? 9001.0 : 9002.0,
                       .categoria = double(1 + (k / 10) % 4),
                       .natureza = double(k % 3),
                       .enquadramento = double((k / 3) % 3),
                       .idClassificacaoFiscal = k % 2 == 0 ? 4819.0 : 0.0,
                       .cfop = 2102,
                       .dataEntrada = EncodeDate(2026, 11, 1 + k % 28)};
            b.item.valorMercadoria = b.item.baseCalculoIcms = 1000.0 + k;
            b.item.diferencialAliquota = 6;
            b.item.aliquotaEstadoOrigem = 12;
            b.item.aliquotaIcmsInterno = 18;
            itens.push_back(b);
        }
    }
};

std::unique_ptr<BenchDifal> g_bench;

BenchDifal& bench()
{
    if (!g_bench)
        g_bench = std::make_unique<BenchDifal>();
    return *g_bench;
}

void BM_DiferencialAliquotaItem(benchmark::State& state)
{
    BenchDifal& b = bench();
    DifalBanco difal;
    for (auto _ : state) {
        double soma = 0;
        for (ItemBench& i : b.itens) {
            ItemDiferencial item = i.item;
            difal.CalculaDiferencialAliquotaItem(i.chave, item, false);
            soma += item.valorDiferencialAliquota + item.formaCalculoDifal.size();
        }
        benchmark::DoNotOptimize(soma);
    }
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_DiferencialAliquotaItem)->Unit(benchmark::kMillisecond)->Repetitions(3);

// A statement prepared once, reset and bound again for every item.
class Preparada {
public:
    Preparada(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    ~Preparada() { sqlite3_finalize(m_stmt); }
    Preparada(const Preparada&) = delete;
    Preparada& operator=(const Preparada&) = delete;
    // The statement reset, ready for its binds.
    [[nodiscard]] sqlite3_stmt* stmt()
    {
        sqlite3_reset(m_stmt);
        return m_stmt;
    }
    [[nodiscard]] bool next() { return sqlite3_step(m_stmt) == SQLITE_ROW; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The four statements as sqlite3 runs them on the tables' physical names,
// dates as day numbers, the stored functions' formulas in SQL.
struct Diretas {
    explicit Diretas(sqlite3* db)
        : config(db,
                 "SELECT IFNULL(ATIVA_NOTA_ENTRADA_UNIFICADA, 0), INICIO_IMPOSTO_ENTRADA_AUTO"
                 " FROM \"ZELVA.CONFIG_ZELVA\""),
          forma(
              db,
              "SELECT FORMA FROM ("
              " SELECT DIFAL_FORMA_CALCULO FORMA,"
              "  CASE (CASE WHEN IFNULL(NATUREZA_ESTABELECIMENTO, 0) = 0 THEN 0 ELSE 4 END"
              "      + CASE WHEN IFNULL(ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 THEN 0 ELSE 2 END"
              "      + CASE WHEN IFNULL(ID_CLASSIFICACAO_FISCAL, 0) = 0 THEN 0 ELSE 1 END)"
              "   WHEN 7 THEN 0 WHEN 6 THEN 1 WHEN 5 THEN 2 WHEN 3 THEN 3 WHEN 4 THEN 4 WHEN 1 THEN 5"
              "   WHEN 2 THEN 6 ELSE 7 END ORDEM,"
              "  ID_PARAMETRO_IMP_ENT_ICMS CHAVE"
              "  FROM \"ZELVA_FIS.PARAMETRO_IMP_ENT_ICMS\""
              " WHERE ?1 = 'S' AND UF_ORIGEM = ?2 AND UF_DESTINO = ?3 AND SEQUENCIAL_CATEGORIA_ENTRADA = ?4"
              "   AND ?5 BETWEEN IFNULL(CAST(DATA_INICIAL AS INTEGER), ?5) AND IFNULL(CAST(DATA_FINAL AS INTEGER), ?5)"
              "   AND (IFNULL(NATUREZA_ESTABELECIMENTO, 0) = 0 OR ?6 = 0 OR NATUREZA_ESTABELECIMENTO = ?6)"
              "   AND (IFNULL(ENQUADRAMENTO_ESTABELECIMENTO, 0) = 0 OR ?7 = 0 OR ENQUADRAMENTO_ESTABELECIMENTO = ?7)"
              "   AND (IFNULL(ID_CLASSIFICACAO_FISCAL, 0) = 0 OR ?8 = 0 OR ID_CLASSIFICACAO_FISCAL = ?8)"
              "   AND (IFNULL(CODIGO_NATUREZA_OPERACAO, 0) = 0 OR ?9 = 0 OR CODIGO_NATUREZA_OPERACAO = ?9)"
              "   AND (IFNULL(CODIGO_SITUACAO_TRIBUTARIA, '0') = '0' OR ?10 = '0'"
              "        OR CODIGO_SITUACAO_TRIBUTARIA = ?10)"
              " UNION ALL"
              " SELECT CF.FORMA_CALCULO_DIFAL, 9, 0 FROM \"ZELVA_FIS.CLASSIFICACAO_FISCAL\" CF,"
              "   \"ZELVA_MAT.MATERIAL\" M WHERE M.CODIGO_MATERIAL = ?11"
              "   AND CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL AND CF.POSSUI_EXCECAO_REGRA_DIFAL = 1"
              " UNION ALL"
              " SELECT FORMA_CALCULO_DIFAL, 10, 0 FROM \"ZELVA_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = ?12)"
              " ORDER BY ORDEM, CHAVE"),
          base(db,
               "SELECT CASE WHEN ?1 = 'D' THEN ROUND((?2 - ?2 * ?3 / 100.0) / (1 - ?4 / 100.0), 2)"
               " ELSE ROUND(CASE WHEN ?5 = 1 THEN ?6 ELSE ?2 END, 2) END"),
          valor(db,
                "SELECT CASE WHEN ?1 = 'D' THEN ROUND(?2 * ?4 / 100.0 - ?3 * ?5 / 100.0, 2)"
                " ELSE ROUND(?2 * ?6 / 100.0, 2) END")
    {}
    Preparada config, forma, base, valor;
};

double recalculaDireto(Diretas& d, const std::vector<ItemBench>& itens)
{
    double soma = 0;
    for (const ItemBench& i : itens) {
        const ChaveFormaDifal& c = i.chave;
        sqlite3_stmt* cfg = d.config.stmt();
        bool automatico = false;
        if (d.config.next())
            automatico = sqlite3_column_int64(cfg, 0) > 0 && sqlite3_column_type(cfg, 1) != SQLITE_NULL;
        sqlite3_stmt* f = d.forma.stmt();
        sqlite3_bind_text(f, 1, automatico ? "S" : "N", 1, SQLITE_STATIC);
        const QByteArray origem = c.ufOrigem.toUtf8();
        sqlite3_bind_text(f, 2, origem.constData(), int(origem.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(f, 3, "RS", 2, SQLITE_STATIC);
        sqlite3_bind_double(f, 4, c.categoria);
        sqlite3_bind_double(f, 5, double(std::int64_t(c.dataEntrada)));
        sqlite3_bind_double(f, 6, c.natureza);
        sqlite3_bind_double(f, 7, c.enquadramento);
        sqlite3_bind_double(f, 8, c.idClassificacaoFiscal);
        sqlite3_bind_double(f, 9, c.cfop);
        sqlite3_bind_text(f, 10, "000", 3, SQLITE_STATIC);
        sqlite3_bind_double(f, 11, c.material);
        sqlite3_bind_double(f, 12, c.fornecedor);
        QByteArray metodo("U");
        if (d.forma.next())
            metodo = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(f, 0)), sqlite3_column_bytes(f, 0));
        sqlite3_stmt* b = d.base.stmt();
        sqlite3_bind_text(b, 1, metodo.constData(), int(metodo.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(b, 2, i.item.baseCalculoIcms);
        sqlite3_bind_double(b, 3, i.item.aliquotaEstadoOrigem);
        sqlite3_bind_double(b, 4, i.item.aliquotaIcmsInterno);
        sqlite3_bind_int(b, 5, 0);
        sqlite3_bind_double(b, 6, 0);
        const double baseDif = d.base.next() ? sqlite3_column_double(b, 0) : 0;
        sqlite3_stmt* v = d.valor.stmt();
        sqlite3_bind_text(v, 1, metodo.constData(), int(metodo.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(v, 2, baseDif);
        sqlite3_bind_double(v, 3, i.item.baseCalculoIcms);
        sqlite3_bind_double(v, 4, i.item.aliquotaIcmsInterno);
        sqlite3_bind_double(v, 5, i.item.aliquotaEstadoOrigem);
        sqlite3_bind_double(v, 6, i.item.diferencialAliquota);
        soma += d.valor.next() ? sqlite3_column_double(v, 0) : 0;
    }
    return soma;
}

void BM_DiferencialAliquotaItemFloor(benchmark::State& state)
{
    BenchDifal& b = bench();
    Diretas d(b.connection->handle());
    for (auto _ : state)
        benchmark::DoNotOptimize(recalculaDireto(d, b.itens));
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_DiferencialAliquotaItemFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status = bench::RunWithRatios(
        argc, argv,
        {{"item differential rate / floor", "BM_DiferencialAliquotaItem", "BM_DiferencialAliquotaItemFloor"}});
    g_bench.reset();
    return status;
}
