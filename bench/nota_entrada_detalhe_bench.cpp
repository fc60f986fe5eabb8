// The checks a material item passes before its post (the CFOP, the deferred
// ICMS, the credit base and type, the ICMS, IPI and PIS/COFINS situations,
// the natural-person supplier, the quantity in the stock unit, the ST, the
// NCM, the shipment pointing, the reduction and the DIFAL form) over 10,000
// items of the demo's note 6201, each put in edit, checked and left, through
// the session, against its physical floor: the same look-ups prepared once
// and run straight through sqlite3 on the tables' physical names. Prints the
// ratio.
#include <benchmark/benchmark.h>

#include <vector>

#include <QApplication>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/Query.h"
#include "purchasing/NotasEntradaItemGravacaoSql.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "purchasing/NotasEntradaItemVerificacoes.h"

#include "DemoSession.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// The seeding SQL writes 10000 out by itself; if the two drift apart, the count check in the
// BenchVerificacoes constructor throws.
constexpr int kItens = 10000;

// The item editor's edits as plain views of the item's fields, as the
// checks read them; no lots.
class CampoBench final : public CampoRegras {
public:
    // Keeps the query and the field's name rather than the field, so a single object serves
    // whatever row the cursor is on.
    CampoBench(TQuery& q, const char* nome) : m_q(q), m_nome(QString::fromLatin1(nome)) {}
    std::optional<double> Valor() const override
    {
        // Looked up on each call; this search by name is part of the time measured on the
        // session's side.
        const TField& f = m_q.FieldByName(m_nome);
        // A null field gives no value, which the checks can tell from a zero.
        if (f.IsNull())
            return std::nullopt;
        return f.AsDecimal().toDouble();
    }
    // Writes to the row itself, so the query must be in edit; the benchmark's Cancel takes the
    // zero back before the next item.
    void Zera() override { m_q.FieldByName(m_nome).SetAsInteger(0); }
    // Enabling, read-only and colour have no widget to act on here, so the timing holds the checks
    // without any painting.
    void Habilita(bool) override {}
    void SomenteLeitura(bool) override {}
    void Colore(CorCampo) override {}

private:
    TQuery& m_q;
    QString m_nome;
};

// Keeps just the last description it was given, in place of a label on the screen.
class RotuloBench final : public RotuloRegras {
public:
    void Descricao(const QString& t) override { texto = t; }
    QString texto;
};

class EditorBench final : public EditorItemVerificado {
public:
    // Pairs each edit with its column: the rates with the percentage columns, the amounts with the
    // _NFE ones. The query is kept by reference and must outlive the editor.
    explicit EditorBench(TQuery& q)
        : icms(q, "ICMS"),
          vIcms(q, "VALOR_ICMS_NFE"),
          ipi(q, "IPI"),
          vIpi(q, "VALOR_IPI_NFE"),
          pis(q, "ALIQUOTA_PERCENTUAL_PIS"),
          vPis(q, "VALOR_PIS_NFE"),
          cofins(q, "ALIQUOTA_PERCENTUAL_COFINS"),
          vCofins(q, "VALOR_COFINS_NFE")
    {}
    // The accessors hand out references to the editor's own members, valid for as long as the
    // editor is.
    RotuloRegras& TextoBaseCredito() override { return base; }
    RotuloRegras& TextoTipoCredito() override { return tipo; }
    CampoRegras& AliquotaIcms() override { return icms; }
    CampoRegras& ValorIcms() override { return vIcms; }
    CampoRegras& AliquotaIpi() override { return ipi; }
    CampoRegras& ValorIpi() override { return vIpi; }
    CampoRegras& AliquotaPis() override { return pis; }
    CampoRegras& ValorPis() override { return vPis; }
    CampoRegras& AliquotaCofins() override { return cofins; }
    CampoRegras& ValorCofins() override { return vCofins; }
    // Fixed answers for what a form would supply: the item is not for direct application, it has
    // no lot total, and a request for focus does nothing.
    bool AplicacaoDireta() const override { return false; }
    std::optional<Decimal> TotalLote(const QVariant&) override { return std::nullopt; }
    void Foca(CampoItemNota) override {}

    RotuloBench base, tipo;
    CampoBench icms, vIcms, ipi, vIpi, pis, vPis, cofins, vCofins;
};

// A failing INSERT or DELETE is undone by sqlite3 as a whole, so the exception does not leave part
// of the items behind.
void executa(sqlite3* db, const char* sql)
{
    char* erro = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &erro) != SQLITE_OK) {
        const QString texto = QString::fromUtf8(erro);
        sqlite3_free(erro);
        throw Exception(QStringLiteral("os itens não foram gravados: ") + texto);
    }
}

// What the floor reads of each item, as the chain reads it from the row.
struct ItemDireto {
    qint64 cfop = 0, baseCredito = 0, tipoCredito = 0, material = 0;
    QByteArray cst, cstIpi, cstPis, unidade, ncm;
    double quantidadeUnd = 0;
};

// The query is built on the database of the DemoSession base, which exists before this class's own
// members.
struct BenchVerificacoes : bench::DemoSession {
    TQuery itens{database};
    TUpdateSQL gravacao;
    std::vector<ItemDireto> diretos;

    // Source and copy are tied by I % 5: I = 7 copies item 6203 into item 100007, and each of the
    // five sources is copied 2,000 times. The NCM is the one column not taken from the source.
    // Sharing the five sources evenly keeps the mix of tax situations the same through the whole
    // run.
    BenchVerificacoes()
    {
        // The note's five items (taxed, reduced, under ST, exempt, deferred)
        // copied over and over, with an NCM registered by its digits.
        executa(connection->handle(),
                "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < 10000 - 1)"
                " INSERT INTO \"ZELVA_MAT.ITEM_ENTRADA\" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
                "   CODIGO_ALMOXARIFADO, CODIGO_UNIDADE_MEDIDA, UNIDADE_ENTRADA, QUANTIDADE_CONVERSAO, QUANTIDADE_UND,"
                "   QUANTIDADE, VALOR_UNITARIO_ITEM, VALOR_MERCADORIA, VALOR_IPI, VALOR_ICMS_ST, VALOR_TOTAL,"
                "   VALOR_UNITARIO, CODIGO_NATUREZA_OPERACAO, CODIGO_SITUACAO_TRIBUTARIA, ICMS, REDUCAO_ICMS,"
                "   BASE_CALCULO_ICMS, VALOR_ICMS_NFE, ICMS_DIFERIDO, SITUACAO_TRIBUTARIA_IPI, IPI, BASE_CALCULO_IPI,"
                "   VALOR_IPI_NFE, SITUACAO_TRIBUTARIA_PIS, SITUACAO_TRIBUTARIA_COFINS, CODIGO_BASE_CREDITO,"
                "   CODIGO_TIPO_CREDITO, BASE_CALCULO_PIS, BASE_CALCULO_COFINS, ALIQUOTA_PERCENTUAL_PIS,"
                "   ALIQUOTA_PERCENTUAL_COFINS, VALOR_PIS_NFE, VALOR_COFINS_NFE, BASE_CALCULO_ICMS_ST,"
                "   ALIQUOTA_ICMS_ST, NCM)"
                " SELECT 100000 + I, 6201, T.CODIGO_MATERIAL, T.CODIGO_ALMOXARIFADO, T.CODIGO_UNIDADE_MEDIDA,"
                "   T.UNIDADE_ENTRADA, T.QUANTIDADE_CONVERSAO, T.QUANTIDADE_UND, T.QUANTIDADE, T.VALOR_UNITARIO_ITEM,"
                "   T.VALOR_MERCADORIA, T.VALOR_IPI, T.VALOR_ICMS_ST, T.VALOR_TOTAL, T.VALOR_UNITARIO,"
                "   T.CODIGO_NATUREZA_OPERACAO, T.CODIGO_SITUACAO_TRIBUTARIA, T.ICMS, T.REDUCAO_ICMS,"
                "   T.BASE_CALCULO_ICMS, T.VALOR_ICMS_NFE, T.ICMS_DIFERIDO, T.SITUACAO_TRIBUTARIA_IPI, T.IPI,"
                "   T.BASE_CALCULO_IPI, T.VALOR_IPI_NFE, T.SITUACAO_TRIBUTARIA_PIS, T.SITUACAO_TRIBUTARIA_COFINS,"
                "   T.CODIGO_BASE_CREDITO, T.CODIGO_TIPO_CREDITO, T.BASE_CALCULO_PIS, T.BASE_CALCULO_COFINS,"
                "   T.ALIQUOTA_PERCENTUAL_PIS, T.ALIQUOTA_PERCENTUAL_COFINS, T.VALOR_PIS_NFE, T.VALOR_COFINS_NFE,"
                "   T.BASE_CALCULO_ICMS_ST, T.ALIQUOTA_ICMS_ST, '48191000'"
                "  FROM C, \"ZELVA_MAT.ITEM_ENTRADA\" T WHERE T.ID_ITEM_ENTRADA = 6201 + I % 5");
        // The originals go after the copy because they are its source. Left in place they would
        // make 10,005 items and trip the count check below; the copies' keys start at 100000,
        // clear of this range.
        executa(connection->handle(),
                "DELETE FROM \"ZELVA_MAT.ITEM_ENTRADA\" WHERE ID_ITEM_ENTRADA BETWEEN 6201 AND 6205");
        // Written with logical names, NVL and the (+) outer join, for the session to handle, while
        // the floor uses the quoted physical names. The outer join keeps items without a row in
        // ITEM_NOTA, and NCM_ITEM falls back on that row's NCM when the item has none.
        itens.SQL.SetText(
            QStringLiteral("SELECT V.*, NVL(V.NCM, IT.NCM) NCM_ITEM\n"
                           "  FROM ZELVA_MAT.V_ITEM_ENTRADA V, ZELVA_NFE.ITEM_NOTA IT\n"
                           " WHERE IT.ID_ITEM_NOTA(+) = V.ID_ITEM_NOTA AND V.SEQUENCIAL_NOTA_ENTRADA = 6201\n"
                           " ORDER BY V.SEQUENCIAL_ITEM_ENTRADA"));
        // The update object and the cached updates are set before Open. The timed loop puts each
        // row in edit and cancels it, with no Post of its own.
        gravacao.ModifySQL.SetText(QString::fromUtf8(kSqlModificaItemEntrada));
        itens.UpdateObject = &gravacao;
        itens.CachedUpdates = true;
        itens.Open();
        // Both helpers read the row the cursor is on, so they are of use just inside the walk
        // below.
        const auto texto = [this](const char* c) {
            return itens.FieldByName(QString::fromLatin1(c)).AsString().toUtf8();
        };
        const auto inteiro = [this](const char* c) {
            return qint64(itens.FieldByName(QString::fromLatin1(c)).AsInteger());
        };
        // The values follow the order in which ItemDireto declares its members. Several neighbours
        // share a type, so two swapped values would still compile and send the floor to look up
        // the wrong codes.
        for (itens.First(); !itens.Eof(); itens.Next())
            diretos.push_back({inteiro("CODIGO_NATUREZA_OPERACAO"), inteiro("CODIGO_BASE_CREDITO"),
                               inteiro("CODIGO_TIPO_CREDITO"), inteiro("CODIGO_MATERIAL"),
                               texto("CODIGO_SITUACAO_TRIBUTARIA"), texto("SITUACAO_TRIBUTARIA_IPI"),
                               texto("SITUACAO_TRIBUTARIA_PIS"), texto("UNIDADE_ENTRADA"), texto("NCM_ITEM"),
                               itens.FieldByName(QStringLiteral("QUANTIDADE_UND")).AsDecimal().toDouble()});
        // Both sides report kItens items per iteration. With another number of rows the rates
        // would be wrong, so the bench stops here.
        if (diretos.size() != std::size_t(kItens))
            throw Exception(QStringLiteral("a nota não tem os itens do bench"));
    }
};

std::unique_ptr<BenchVerificacoes> g_bench;

BenchVerificacoes& bench()
{
    // Copying the items is slow, so it happens on first use, and both benchmarks then share the
    // same session and rows.
    if (!g_bench)
        g_bench = std::make_unique<BenchVerificacoes>();
    return *g_bench;
}

void BM_VerificacoesItem(benchmark::State& state)
{
    BenchVerificacoes& b = bench();
    // The editor and the two fact objects are made once, outside the loop, so their construction
    // is not timed and they serve all the items.
    EditorBench editor(b.itens);
    FatosRegrasBanco regras;
    FatosVerificacaoItemBanco fatos;
    // Supplier 3 is also written into the floor's natural-person query; both must name the same
    // one.
    const NotaDoItem nota{.codigoFornecedor = 3, .formaCalculoDifal = QStringLiteral("U")};
    int recusas = 0;
    for (auto _ : state) {
        // Cleared for each pass, so the counter shows the refusals of one pass over the items and
        // not a sum that grows with the iterations.
        recusas = 0;
        for (b.itens.First(); !b.itens.Eof(); b.itens.Next()) {
            // The checks may write to the row, as Zera does, so it is in edit first. Cancel then
            // restores it, and the next pass meets the same values.
            b.itens.Edit();
            // An item adds at most 1, whichever check refuses it.
            recusas += PrimeiraRecusaItem(b.itens, nota, editor, regras, fatos).recusa ? 1 : 0;
            b.itens.Cancel();
        }
        benchmark::DoNotOptimize(recusas);
    }
    // Printed beside the time, so a change in the number of refused items is seen together with a
    // change in speed.
    state.counters["recusas"] = recusas;
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_VerificacoesItem)->Unit(benchmark::kMillisecond)->Repetitions(3);

// A statement prepared once, reset and bound again for every item.
class Preparada {
public:
    Preparada(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
    }
    // Runs before the connection closes: the statements belong to a local of the benchmark, the
    // connection to the shared bench object.
    ~Preparada() { sqlite3_finalize(m_stmt); }
    Preparada(const Preparada&) = delete;
    Preparada& operator=(const Preparada&) = delete;
    // Frees the statement from its last run, which mostly stopped on a first row. Old bindings
    // stay until replaced.
    [[nodiscard]] sqlite3_stmt* stmt()
    {
        sqlite3_reset(m_stmt);
        return m_stmt;
    }
    [[nodiscard]] bool next() { return sqlite3_step(m_stmt) == SQLITE_ROW; }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// SQLITE_STATIC makes sqlite3 keep the pointer instead of copying, so the bytes must stay put
// until the statement is done. They do, being held in the bench's vector; a temporary QByteArray
// here would leave a dangling pointer. An empty array is bound as an empty text, not as NULL.
void texto(sqlite3_stmt* s, int i, const QByteArray& t)
{
    sqlite3_bind_text(s, i, t.constData(), int(t.size()), SQLITE_STATIC);
}

// The chain's look-ups as sqlite3 runs them: the CFOP's operation, its
// credit base and type, the category's ST refund, the three situations,
// the natural-person check, the unit's factor and the division, the ICMS
// code's ST flag and reduction, and the NCM by its digits.
struct Diretas {
    // Preparing them all up front keeps compilation out of the timing and makes a wrong table or
    // column name throw before the loop. The factor query offers 1 when the unit is the material's
    // own and otherwise the conversion's factor. The NCM query strips dots and dashes from both
    // sides, so '4819.10.00' and '48191000' match.
    explicit Diretas(sqlite3* db)
        : cfop(db, "SELECT OPERACAO FROM \"ZELVA_MAT.NATUREZA_OPERACAO\" WHERE CODIGO_NATUREZA_OPERACAO = ?1"),
          base(db,
               "SELECT T.CODIGO_CREDITO, T.DESCRICAO FROM \"ZELVA_FIS.BASE_CREDITO_PIS_COFINS\" T,"
               " \"ZELVA_FIS.BASE_CREDITO_CFOP\" C WHERE C.CODIGO_BASE_CREDITO = T.CODIGO_CREDITO"
               " AND C.CODIGO_NATUREZA_OPERACAO = ?1 AND T.CODIGO_CREDITO = ?2"),
          tipo(db,
               "SELECT T.CODIGO_CREDITO, T.DESCRICAO FROM \"ZELVA_FIS.TIPO_CREDITO_PIS_COFINS\" T,"
               " \"ZELVA_FIS.TIPO_CREDITO_CFOP\" C WHERE C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO"
               " AND C.CODIGO_NATUREZA_OPERACAO = ?1 AND T.CODIGO_CREDITO = ?2"),
          ressarcimento(db,
                        "SELECT IFNULL(RESSARCIMENTO_ST, 0) FROM \"ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\""
                        " WHERE SEQUENCIAL_CATEGORIA_ENTRADA = 0"),
          icms(db,
               "SELECT IFNULL(CODIGO_TIPO_TRIBUTACAO, 0), IFNULL(DIFERIMENTO, 0)"
               " FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA\" WHERE CODIGO_SITUACAO_TRIBUTARIA = ?1"),
          ipi(db,
              "SELECT OPERACAO, IFNULL(CODIGO_TIPO_TRIBUTACAO, 0), IFNULL(TRIBUTADO_ALIQUOTA_ZERO, 0)"
              " FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI\" WHERE CODIGO_SITUACAO_IPI = ?1"),
          pis(db,
              "SELECT OPERACAO, IFNULL(CODIGO_TIPO_TRIBUTACAO, 0), IFNULL(TRIBUTADO_ALIQUOTA_ZERO, 0)"
              " FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\" WHERE CODIGO_SITUACAO_PIS_COFINS = ?1"),
          fisica(db,
                 "SELECT E.TIPO_ENTIDADE, IFNULL(S.PERMITE_PESSOA_FISICA, 0) FROM \"ZELVA_VEN.ENTIDADE\" E,"
                 " \"ZELVA_MAT.FORNECEDOR\" F, \"ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\" S"
                 " WHERE F.CODIGO_FORNECEDOR = 3 AND E.ID_ENTIDADE = F.ID_ENTIDADE"
                 " AND S.CODIGO_SITUACAO_PIS_COFINS = ?1"),
          fator(db,
                "SELECT 1 FROM \"ZELVA_MAT.MATERIAL\" WHERE CODIGO_MATERIAL = ?1 AND UNIDADE_MEDIDA = ?2"
                " UNION ALL SELECT FATOR_CONVERSAO FROM \"ZELVA_MAT.CONVERSAO_UNIDADE\""
                " WHERE CODIGO_MATERIAL = ?1 AND UNIDADE_MEDIDA_CONVERSAO = ?2"),
          divisao(db, "SELECT ?1 / ?2"),
          st(db,
             "SELECT IFNULL(SUBSTITUICAO_TRIBUTARIA, 0), IFNULL(CODIGO_TIPO_REDUCAO, 0)"
             " FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA\" WHERE CODIGO_SITUACAO_TRIBUTARIA = ?1"),
          ncm(db,
              "SELECT 1 FROM \"ZELVA_FIS.CLASSIFICACAO_FISCAL\""
              " WHERE REPLACE(REPLACE(CODIGO_NCM, '.', ''), '-', '') = REPLACE(REPLACE(?1, '.', ''), '-', '')")
    {}
    Preparada cfop, base, tipo, ressarcimento, icms, ipi, pis, fisica, fator, divisao, st, ncm;
};

// Unlike a chain that stops at a refusal, this runs the look-ups for all the items whatever they
// find; just the division depends on an earlier result. The count of rows found is returned so
// that the work has a visible result.
int verificaDireto(Diretas& d, const std::vector<ItemDireto>& itens)
{
    int achados = 0;
    for (const ItemDireto& i : itens) {
        sqlite3_bind_int64(d.cfop.stmt(), 1, i.cfop);
        // Adds 1 when a row exists. One step is enough, and the rest of the result is dropped by
        // the next reset.
        achados += d.cfop.next();
        sqlite3_stmt* b = d.base.stmt();
        // ?1 is the CFOP and ?2 the credit code, so a row comes back just when the two are linked
        // in the table that joins them.
        sqlite3_bind_int64(b, 1, i.cfop);
        sqlite3_bind_int64(b, 2, i.baseCredito);
        achados += d.base.next();
        sqlite3_stmt* t = d.tipo.stmt();
        sqlite3_bind_int64(t, 1, i.cfop);
        sqlite3_bind_int64(t, 2, i.tipoCredito);
        achados += d.tipo.next();
        (void)d.ressarcimento.stmt();
        // This query has no parameter, but the reset before it is still needed: without it the
        // step would go on past the row found for the item before.
        achados += d.ressarcimento.next();
        texto(d.icms.stmt(), 1, i.cst);
        achados += d.icms.next();
        texto(d.ipi.stmt(), 1, i.cstIpi);
        achados += d.ipi.next();
        texto(d.pis.stmt(), 1, i.cstPis);
        achados += d.pis.next();
        texto(d.fisica.stmt(), 1, i.cstPis);
        achados += d.fisica.next();
        sqlite3_stmt* f = d.fator.stmt();
        sqlite3_bind_int64(f, 1, i.material);
        texto(f, 2, i.unidade);
        // Without a factor for the unit there is nothing to divide by, and the item goes on to the
        // ST look-up.
        if (d.fator.next()) {
            sqlite3_stmt* q = d.divisao.stmt();
            sqlite3_bind_double(q, 1, i.quantidadeUnd);
            // Both operands are bound as doubles, so SQL divides them as reals: 10 by 4 gives 2.5,
            // not 2. The factor is read from the row its own statement still stands on, which
            // running the division does not disturb.
            sqlite3_bind_double(q, 2, sqlite3_column_double(f, 0));
            achados += d.divisao.next();
        }
        // The same ICMS code is looked up a second time, now for the ST flag and the reduction
        // type, as a query of its own.
        texto(d.st.stmt(), 1, i.cst);
        achados += d.st.next();
        texto(d.ncm.stmt(), 1, i.ncm);
        achados += d.ncm.next();
    }
    return achados;
}

void BM_VerificacoesItemFloor(benchmark::State& state)
{
    BenchVerificacoes& b = bench();
    // Made after bench() has opened the session and before the loop, so the timed part only
    // resets, binds and steps.
    Diretas d(b.connection->handle());
    for (auto _ : state)
        benchmark::DoNotOptimize(verificaDireto(d, b.diretos));
    state.SetItemsProcessed(state.iterations() * kItens);
}
BENCHMARK(BM_VerificacoesItemFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication, which reads it when constructed, so the bench runs without a
    // display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The label comes first, then the measured benchmark and its floor; both names must match the
    // registered functions.
    const int status = bench::RunWithRatios(
        argc, argv, {{"item checks before post / floor", "BM_VerificacoesItem", "BM_VerificacoesItemFloor"}});
    // Closes the query and the session while the application object is still alive, rather than
    // after main returns.
    g_bench.reset();
    return status;
}
