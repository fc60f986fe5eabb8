// The purchase-note browser's list (Q_Nota_Entrada) over 10,000 notes of
// December 2026, every company and every box ticked, every column of every
// row read, against its physical floor, which reads through sqlite3 the
// rows the list shows, each with what it joins by its key (sender, customer,
// index, property and its city, carrier, state, company, NF-e, transport,
// category and models, printed form, electricity tables, freight cities,
// entities) and what it counts (history, transfers, cattle, returns,
// correction letters), every column made text. And the item editor's tax
// recomputation (verifica_situacao, every switch on) over 10,000 items of
// the demo's notes, the three tax codes read through the session, against
// the same recomputation on the three codes read straight through sqlite3.
// Prints the ratios.
#include <benchmark/benchmark.h>

#include <string>

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/DateEdit.h"
#include "purchasing/NotasEntradaItemSql.h"
#include "purchasing/NotasEntradaItemTributos.h"
#include "purchasing/U_NotasEntrada.h"

#include "DemoSession.h"
#include "KeyStatement.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kNotas = 10000;

// The demo's listed notes the copies are made of, in turn.
constexpr const char* kModelos = "6001, 6002, 6003, 6004, 6008, 6009, 6101, 6102";

// The table's written columns (its generated ones are read, never written).
QStringList colunasGravadas(sqlite3* db)
{
    bench::KeyStatement colunas(db, "SELECT name FROM pragma_table_xinfo('ZELVA_MAT.NOTA_ENTRADA') WHERE hidden = 0");
    QStringList nomes;
    while (colunas.next())
        nomes << QString::fromUtf8(colunas.text(0).toByteArray());
    return nomes;
}

// The base class opens the session, the constructor then copies the notes, and the form is made
// last. lidas carries the number of rows the list read over to BM_PhysicalFloor, which compares
// its own count with it.
struct BenchNotas : bench::DemoSession {
    std::unique_ptr<TF_NotasEntrada> notas;
    int lidas = 0;

    BenchNotas()
    {
        sqlite3* db = connection->handle();
        // Each copy a key and a number of its own, the rest its model's.
        const QStringList colunas = colunasGravadas(db);
        // Runs parallel to colunas, one expression for each column in the same order, because the
        // two are joined into the column list and the SELECT list of one INSERT.
        QStringList valores;
        for (const QString& c : colunas)
            valores << (c == u"SEQUENCIAL_NOTA_ENTRADA" ? QStringLiteral("100000 + C.I")
                        : c == u"NOTA_ENTRADA"          ? QStringLiteral("N.NOTA_ENTRADA || '-' || C.I")
                                                        : QStringLiteral("N.") + c);
        const QString copias =
            QStringLiteral(
                "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < %1 - 1),"
                " M(K, SEQ) AS (SELECT ROW_NUMBER() OVER (ORDER BY SEQUENCIAL_NOTA_ENTRADA) - 1,"
                "   SEQUENCIAL_NOTA_ENTRADA FROM \"ZELVA_MAT.NOTA_ENTRADA\" WHERE SEQUENCIAL_NOTA_ENTRADA IN (%2))"
                " INSERT INTO \"ZELVA_MAT.NOTA_ENTRADA\" (%3) SELECT %4"
                "   FROM C JOIN M ON M.K = C.I % 8 JOIN \"ZELVA_MAT.NOTA_ENTRADA\" N"
                "     ON N.SEQUENCIAL_NOTA_ENTRADA = M.SEQ")
                .arg(kNotas)
                .arg(QLatin1String(kModelos), colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
        char* erro = nullptr;
        // On failure sqlite allocates the message, so it is copied into a QString and freed before
        // the throw.
        if (sqlite3_exec(db, copias.toUtf8().constData(), nullptr, nullptr, &erro) != SQLITE_OK) {
            const QString texto = QString::fromUtf8(erro);
            sqlite3_free(erro);
            throw Exception(QStringLiteral("as notas não foram copiadas: ") + texto);
        }
        notas = std::make_unique<TF_NotasEntrada>();
        notas->FormShow();
        notas->EscolheEmpresa(0);
        // The same two dates are passed to leFisico by BM_PhysicalFloor. Both sides must cover one
        // period, or their row counts stop being comparable.
        notas->edtDataInicial->SetValue(EncodeDate(2026, 12, 1));
        notas->edtDataFinal->SetValue(EncodeDate(2026, 12, 31));
    }
};

std::unique_ptr<BenchNotas> g_bench;

BenchNotas& bench()
{
    // Built on first use because the constructor makes a form, which needs the QApplication that
    // main creates first.
    if (!g_bench)
        g_bench = std::make_unique<BenchNotas>();
    return *g_bench;
}

// Every column of every row, as a screen that shows the list reads it.
int leTudo(TQuery& q)
{
    int linhas = 0;
    // Adding up the text lengths gives each conversion a visible use, so the compiler cannot drop
    // the reading.
    qsizetype soma = 0;
    for (q.First(); !q.Eof(); q.Next()) {
        for (int c = 0; c < q.FieldCount(); ++c)
            soma += q.Fields(c).AsString().size();
        ++linhas;
    }
    benchmark::DoNotOptimize(soma);
    return linhas;
}

void BM_ListaNotas(benchmark::State& state)
{
    BenchNotas& b = bench();
    for (auto _ : state) {
        // Closing first makes Open run the query again; without it an iteration could find the
        // list already open.
        b.notas->Q_Nota_Entrada.Close();
        b.notas->Q_Nota_Entrada.Open();
        b.lidas = leTudo(b.notas->Q_Nota_Entrada);
    }
    // More than kNotas is accepted, since the demo's own notes may fall in the period too. Fewer
    // means that copies are missing from the list, and its time would not count for the full load.
    if (b.lidas < kNotas)
        state.SkipWithError(("the list read " + std::to_string(b.lidas) + " notes").c_str());
    state.SetItemsProcessed(state.iterations() * b.lidas);
}
BENCHMARK(BM_ListaNotas)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The notes the list shows, each with what it reads by its keys; the
// notes read.
int leFisico(sqlite3* db, double inicio, double fim)
{
    using bench::KeyStatement;
    // Declared before the statements, so it lives until they have been destroyed and spans every
    // lookup of the pass.
    const bench::ReadTransaction leitura(db);
    // The keys first, by position; the note's own columns after them.
    constexpr int kChaves = 19;
    // The nineteen keys take positions 0 to 18, and the loop below names them by number: 0 is the
    // customer, 9 the category, 16 the note's own key. A key added or moved here changes those
    // numbers and kChaves with them.
    KeyStatement notas(
        db,
        "SELECT CODIGO_CLIENTE, CODIGO_INDICE, CODIGO_FORNECEDOR, ID_PROPRIEDADE_RURAL,"
        " SEQUENCIAL_TRANSPORTADORA, UF, CODIGO_EMPRESA, ID_NOTA_FISCAL, ID_MODALIDADE_TRANSPORTE,"
        " SEQUENCIAL_CATEGORIA_ENTRADA, ID_MODELO_DOCUMENTO_EFD, ID_CONTROLE_TIMBRADO, CODIGO_TIPO_LIGACAO,"
        " CODIGO_GRUPO_TENSAO, ORIGEM_FRETE, DESTINO_FRETE, SEQUENCIAL_NOTA_ENTRADA, CODIGO_OBJETO_CUSTO,"
        " SITUACAO, *"
        "  FROM \"ZELVA_MAT.NOTA_ENTRADA\""
        " WHERE DATA_LIVRO BETWEEN ?1 AND ?2 AND ORIGEM IN ('M', 'D', 'R', 'F', 'E', 'A')"
        "   AND SITUACAO IN ('F', 'C', 'R')");
    // The companies of the user (none listed: every one), asked for each
    // note's company as the list's permission asks.
    KeyStatement permitida(db,
                           "SELECT COUNT(*), SUM(CASE WHEN CODIGO_EMPRESA = ?1 THEN 1 ELSE 0 END)"
                           "  FROM \"ZELVA.EMPRESA_USUARIO\" WHERE UPPER(USUARIO) = 'ZELVA'");
    // ID_ENTIDADE, at position 8, is read by the loop to go on from the customer to its entity.
    KeyStatement cliente(
        db,
        "SELECT RAZAO_SOCIAL, CGC, UF, BENEFICIO_PIS_COFINS, SUFRAMA, DATA_VALIDADE_SUFRAMA, ORGAO_PUBLICO,"
        " CONSUMIDOR_FINAL, ID_ENTIDADE FROM \"ZELVA_FIN.CLIENTE\" WHERE CODIGO_CLIENTE = ?1");
    KeyStatement indice(db, "SELECT DESCRICAO FROM \"ZELVA_FIN.INDICE\" WHERE CODIGO_INDICE = ?1");
    // ID_ENTIDADE is at position 3 here, unlike in the customer's statement; the loop uses it for
    // the sender's entity.
    KeyStatement fornecedor(
        db,
        "SELECT CGC, RAZAO_SOCIAL, UF, ID_ENTIDADE, FORMA_CALCULO_DIFAL, LIMINAR_EXCLUIR_ICMS_BASE_PIS,"
        " NATUREZA_ESTABELECIMENTO FROM \"ZELVA_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = ?1");
    KeyStatement propriedade(
        db, "SELECT DESCRICAO, CEP FROM \"ZELVA_PEC.PROPRIEDADE_RURAL\" WHERE ID_PROPRIEDADE_RURAL = ?1");
    KeyStatement cep(db, "SELECT CODIGO_CIDADE FROM \"ZELVA_FIN.CEP\" WHERE CEP = ?1");
    KeyStatement cidade(db, "SELECT DESCRICAO, UF FROM \"ZELVA_FIN.CIDADE\" WHERE ID_CIDADE = ?1");
    KeyStatement transportadora(
        db, "SELECT RAZAO_SOCIAL FROM \"ZELVA_VEN.TRANSPORTADORA\" WHERE SEQUENCIAL_TRANSPORTADORA = ?1");
    KeyStatement estado(db, "SELECT NOME FROM \"ZELVA_MAT.ESTADO\" WHERE UF = ?1");
    KeyStatement empresa(
        db,
        "SELECT INCIDE_IPI, DEDUZ_ICMS_PIS, DEDUZ_ICMS_COFINS, DEDUZ_FECP_BASE_PIS, DEDUZ_FECP_BASE_COFINS,"
        " EXIGE_BENEFICIO_FISCAL_ICMS FROM \"ZELVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1");
    // The parameter ?1 serves both the note and the count of its correction letters, so one bind
    // is enough.
    KeyStatement nfe(db,
                     "SELECT SITUACAO, EMITENTE, FORMA_EMISSAO, USUARIO_CRIACAO, DATA_CRIACAO,"
                     " (SELECT COUNT(*) FROM \"ZELVA_NFE.NOTA_FISCAL_CCE\" C WHERE C.ID_NOTA_FISCAL = ?1)"
                     "  FROM \"ZELVA_NFE.NOTA_FISCAL\" WHERE ID_NOTA_FISCAL = ?1");
    KeyStatement modalidade(db,
                            "SELECT CODIGO_MODALIDADE_TRANSPORTE, DESCRICAO, UTILIZA_PLACA"
                            "  FROM \"ZELVA_MAT.MODALIDADE_TRANSPORTE\" WHERE ID_MODALIDADE_TRANSPORTE = ?1");
    // The loop reads two columns by position: 3 decides whether the note is left out, and 4 is the
    // key of the category's document model.
    KeyStatement categoria(
        db,
        "SELECT IMPRIME_NOTA_DEVOLUCAO, SOLICITAR_BOLETIM_OCORRENCIA, DEVOLUCAO, UTILIZA_PERMISSAO_USUARIO,"
        " ID_MODELO_DOCUMENTO_EFD FROM \"ZELVA_MAT.CATEGORIA_NOTA_ENTRADA\""
        " WHERE ID_CATEGORIA_NOTA_ENTRADA = ?1");
    KeyStatement modelo(
        db, "SELECT CODIGO, DESCRICAO FROM \"ZELVA_FIS.MODELO_DOCUMENTO_EFD\" WHERE ID_MODELO_DOCUMENTO_EFD = ?1");
    KeyStatement timbrado(db,
                          "SELECT NUMERO_TIMBRADO, DATA_VALIDADE FROM \"ZELVA_FIS.CONTROLE_TIMBRADO\""
                          " WHERE ID_CONTROLE_TIMBRADO = ?1");
    KeyStatement ligacao(db, "SELECT DESCRICAO FROM \"ZELVA_FIS.V_TIPO_LIGACAO\" WHERE CODIGO = ?1");
    KeyStatement tensao(db, "SELECT DESCRICAO FROM \"ZELVA_FIS.V_GRUPO_TENSAO\" WHERE CODIGO = ?1");
    KeyStatement entidade(db, "SELECT SIMPLES_NACIONAL FROM \"ZELVA_VEN.ENTIDADE\" WHERE ID_ENTIDADE = ?1");
    KeyStatement objeto(db, "SELECT DESCRICAO FROM \"ZELVA_GER.OBJETO_CUSTO\" WHERE CODIGO_OBJETO_CUSTO = ?1");
    // A SELECT made of scalar subqueries returns exactly one row even when nothing matches: the
    // three counts are then 0 and the MIN is null.
    KeyStatement contagens(
        db,
        "SELECT (SELECT COUNT(*) FROM \"ZELVA_MAT.HISTORICO_ALTERACAO_NF_ENTRADA\""
        "         WHERE SEQUENCIAL_NOTA_ENTRADA = ?1),"
        "       (SELECT COUNT(*) FROM \"ZELVA_MAT.ENTRADA_TRANSFERENCIA\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1),"
        "       (SELECT COUNT(*) FROM \"ZELVA_PEC.ITEM_ESPECIE_NOTA\" WHERE SEQUENCIAL_NOTA_ENTRADA = ?1),"
        "       (SELECT MIN(ID_DEVOLUCAO_CLIENTE) FROM \"ZELVA_VEN.DEVOLUCAO_CLIENTE\""
        "         WHERE SEQUENCIAL_NOTA_ENTRADA = ?1)");
    qsizetype soma = 0;
    // Looks up one row by a key of the current note and adds its text to the sum. A null key or a
    // key without a row gives false, as a left join would give nulls. After true, the statement
    // still stands on its row, so the caller can read the next key from it.
    const auto porChave = [&](KeyStatement& busca, int coluna) {
        if (notas.isNull(coluna))
            return false;
        busca.bindColumn(1, notas, coluna);
        if (!busca.row())
            return false;
        soma += busca.takeAsText();
        return true;
    };
    // The second hop: the key comes from the row another statement stands on, not from the note.
    // It returns nothing because no caller goes further from here.
    const auto porColuna = [&](KeyStatement& busca, const KeyStatement& de, int coluna) {
        if (de.isNull(coluna))
            return;
        busca.bindColumn(1, de, coluna);
        if (busca.row())
            soma += busca.takeAsText();
    };
    int linhas = 0;
    // The period is bound once, before the first step, and holds for the whole scan.
    notas.bindDate(1, inicio);
    notas.bindDate(2, fim);
    while (notas.next()) {
        // A reserved category is the user's only when the user is listed;
        // the owner's list has none of those.
        if (categoria.bindColumn(1, notas, 9), categoria.row()) {
            // The comma in the condition binds the note's category and then tests whether it has a
            // row. A note without one goes on to the other lookups. A note whose category has 1
            // here is skipped before anything of it is added or counted, so it does not enter
            // linhas.
            if (categoria.integer(3) == 1)
                continue;
            soma += categoria.takeAsText();
            porColuna(modelo, categoria, 4);
        }
        // The aggregate returns a row even for a user with no companies listed. Its count is only
        // added to the sum: the lookup is paid for each note, but no note is dropped by it.
        permitida.bindColumn(1, notas, 6);
        if (permitida.row())
            soma += permitida.integer(0);
        // The star repeats the key columns, so the text starts after the first nineteen and no key
        // is converted twice.
        soma += notas.takeAsText(kChaves);
        // The entity is looked up only when the customer was found, because its key is read from
        // the customer's row.
        if (porChave(cliente, 0))
            porColuna(entidade, cliente, 8);
        porChave(indice, 1);
        if (porChave(fornecedor, 2))
            porColuna(entidade, fornecedor, 3);
        // Three hops, each depending on the one before: the property gives its postal code, the
        // code gives the city's key, and the key gives the city. A null or missing link ends the
        // chain and the note still counts.
        if (porChave(propriedade, 3) && !propriedade.isNull(1)) {
            cep.bindColumn(1, propriedade, 1);
            if (cep.row())
                porColuna(cidade, cep, 0);
        }
        porChave(transportadora, 4);
        porChave(estado, 5);
        porChave(empresa, 6);
        porChave(nfe, 7);
        porChave(modalidade, 8);
        // The note's own model. The same statement may already have served the category's model
        // above, and each use binds it afresh.
        porChave(modelo, 10);
        porChave(timbrado, 11);
        porChave(ligacao, 12);
        porChave(tensao, 13);
        // One statement is run twice, for the city the freight leaves from and for the one it goes
        // to.
        porChave(cidade, 14);
        porChave(cidade, 15);
        porChave(objeto, 17);
        // Position 16 is the note's own key, by which the history, transfers, cattle and returns
        // are counted.
        porChave(contagens, 16);
        ++linhas;
    }
    benchmark::DoNotOptimize(soma);
    return linhas;
}

void BM_PhysicalFloor(benchmark::State& state)
{
    BenchNotas& b = bench();
    int linhas = 0;
    for (auto _ : state)
        linhas = leFisico(b.connection->handle(), EncodeDate(2026, 12, 1), EncodeDate(2026, 12, 31));
    // Both sides must have read the same number of notes for the ratio to mean anything. lidas is
    // 0 when the list benchmark has not run in this process, for instance when a filter picks the
    // floor alone, and the check is then passed over.
    if (b.lidas > 0 && linhas != b.lidas)
        state.SkipWithError(
            ("the floor read " + std::to_string(linhas) + " notes, the list " + std::to_string(b.lidas)).c_str());
    state.SetItemsProcessed(state.iterations() * linhas);
}
BENCHMARK(BM_PhysicalFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

constexpr int kItens = 10000;

// An item with its three codes, as the editor passes them.
struct ItemComCodigos {
    ItemTributos item;
    // Kept as text, as verifica_situacao takes them, so a leading zero in a code is not lost.
    QString icms, ipi, pis;
};

// 10,000 copies of the demo's taxed, reduced, ICMS-ST, exempt, deferred,
// transfer and complement items, read once as the editor holds them.
struct BenchItens {
    std::vector<ItemComCodigos> itens;

    BenchItens()
    {
        // Goes through bench(), so the notes' fixture is built first if need be and the items land
        // in its database.
        sqlite3* db = bench().connection->handle();
        char* erro = nullptr;
        const char* copias =
            "WITH RECURSIVE C(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM C WHERE I < 9999),"
            " M(K, ID) AS (SELECT ROW_NUMBER() OVER (ORDER BY ID_ITEM_ENTRADA) - 1, ID_ITEM_ENTRADA"
            "   FROM \"ZELVA_MAT.ITEM_ENTRADA\" WHERE ID_ITEM_ENTRADA BETWEEN 6201 AND 6222)"
            " INSERT INTO \"ZELVA_MAT.ITEM_ENTRADA\" (ID_ITEM_ENTRADA, SEQUENCIAL_NOTA_ENTRADA, CODIGO_MATERIAL,"
            "   VALOR_MERCADORIA, VALOR_IPI, VALOR_TOTAL, QUANTIDADE_CONVERSAO, CODIGO_NATUREZA_OPERACAO,"
            "   CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS, ICMS, REDUCAO_ICMS,"
            "   ICMS_DIFERIDO, IPI, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS, VALOR_ICMS_ST)"
            " SELECT 200000 + C.I, 6201, I.CODIGO_MATERIAL, I.VALOR_MERCADORIA, I.VALOR_IPI, I.VALOR_TOTAL,"
            "   I.QUANTIDADE_CONVERSAO, I.CODIGO_NATUREZA_OPERACAO, I.CODIGO_SITUACAO_TRIBUTARIA,"
            "   I.SITUACAO_TRIBUTARIA_IPI, I.SITUACAO_TRIBUTARIA_PIS, I.ICMS, I.REDUCAO_ICMS, I.ICMS_DIFERIDO, I.IPI,"
            "   I.ALIQUOTA_PERCENTUAL_PIS, I.ALIQUOTA_PERCENTUAL_COFINS, I.VALOR_ICMS_ST"
            "   FROM C JOIN M ON M.K = C.I % (SELECT COUNT(*) FROM M)"
            "   JOIN \"ZELVA_MAT.ITEM_ENTRADA\" I ON I.ID_ITEM_ENTRADA = M.ID";
        if (sqlite3_exec(db, copias, nullptr, nullptr, &erro) != SQLITE_OK) {
            const QString texto = QString::fromUtf8(erro);
            sqlite3_free(erro);
            throw Exception(QStringLiteral("os itens não foram copiados: ") + texto);
        }
        // The columns are read below by position: the three codes at 0 to 2, then the figures at 3
        // to 14. The key condition picks out the copies, which start at 200000.
        bench::KeyStatement q(
            db,
            "SELECT CODIGO_SITUACAO_TRIBUTARIA, SITUACAO_TRIBUTARIA_IPI, SITUACAO_TRIBUTARIA_PIS,"
            " CODIGO_NATUREZA_OPERACAO, VALOR_MERCADORIA, VALOR_IPI, VALOR_TOTAL, QUANTIDADE_CONVERSAO,"
            " ICMS, REDUCAO_ICMS, ICMS_DIFERIDO, IPI, ALIQUOTA_PERCENTUAL_PIS, ALIQUOTA_PERCENTUAL_COFINS,"
            " VALOR_ICMS_ST FROM \"ZELVA_MAT.ITEM_ENTRADA\" WHERE ID_ITEM_ENTRADA >= 200000");
        while (q.next()) {
            ItemComCodigos i;
            const auto texto = [&q](int c) { return QString::fromUtf8(q.text(c).toByteArray()); };
            // Goes through text whatever the column's storage type. Text that is no number, an
            // empty one included, becomes 0.
            const auto numero = [&texto](int c) { return texto(c).toDouble(); };
            i.icms = texto(0);
            i.ipi = texto(1);
            i.pis = texto(2);
            i.item.cfop = numero(3);
            i.item.valorMercadoria = numero(4);
            i.item.valorIpi = numero(5);
            i.item.valorTotal = numero(6);
            i.item.quantidadeConversao = numero(7);
            i.item.icms = numero(8);
            i.item.reducaoIcms = numero(9);
            i.item.icmsDiferido = numero(10);
            i.item.ipi = numero(11);
            i.item.aliquotaPis = numero(12);
            i.item.aliquotaCofins = numero(13);
            i.item.valorIcmsSt = numero(14);
            itens.push_back(i);
        }
    }
};

std::unique_ptr<BenchItens> g_itens;

BenchItens& itens()
{
    // Both tax benchmarks call this before their loops, so copying and loading the items is never
    // timed.
    if (!g_itens)
        g_itens = std::make_unique<BenchItens>();
    return *g_itens;
}

// The three codes, the CFOP's kind and the company's deductions straight
// through sqlite3, each statement prepared once.
class FatosDiretos final : public FatosTributos {
public:
    // Each statement is prepared once, here, and rebound for every item. The object must be gone
    // before the connection closes, which holds because the benchmark keeps it as a local.
    explicit FatosDiretos(sqlite3* db)
        : m_icms(db,
                 "SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO, DIFERIMENTO"
                 "  FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA\" WHERE CODIGO_SITUACAO_TRIBUTARIA = ?1"),
          m_ipi(db,
                "SELECT CODIGO_TIPO_TRIBUTACAO FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA_IPI\" WHERE CODIGO_SITUACAO_IPI = "
                "?1"),
          m_pis(db,
                "SELECT CODIGO_TIPO_TRIBUTACAO FROM \"ZELVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS\""
                " WHERE CODIGO_SITUACAO_PIS_COFINS = ?1"),
          m_cfop(db, "SELECT TIPO_NATUREZA FROM \"ZELVA_MAT.NATUREZA_OPERACAO\" WHERE CODIGO_NATUREZA_OPERACAO = ?1"),
          m_empresa(db,
                    "SELECT DEDUZ_ICMS_PIS, DEDUZ_ICMS_COFINS, DEDUZ_FECP_BASE_PIS, DEDUZ_FECP_BASE_COFINS"
                    "  FROM \"ZELVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1")
    {}
    TiposSituacao Tipos(const QString& icms, const QString& ipi, const QString& pis) override
    {
        TiposSituacao t;
        // This must come first: a row found for the ICMS code replaces the whole structure and
        // sets the last two fields to 0. The IPI and PIS lookups then fill in their own field. Run
        // after them, it would wipe out their results.
        if (bindText(m_icms, icms), m_icms.row())
            t = {int(m_icms.integer(0)), int(m_icms.integer(1)), int(m_icms.integer(2)), int(m_icms.integer(3)), 0, 0};
        // A code without a row leaves the field as it stood, so an unknown code raises no error.
        if (bindText(m_ipi, ipi), m_ipi.row())
            t.tipoIpi = int(m_ipi.integer(0));
        if (bindText(m_pis, pis), m_pis.row())
            t.tipoPisCofins = int(m_pis.integer(0));
        return t;
    }
    QString TipoNatureza(double cfop) override
    {
        // The CFOP is held as a double and cut to a whole number for the key: 1102.0 looks up
        // 1102.
        m_cfop.bind(1, std::int64_t(cfop));
        // A CFOP not in the table gives a null string.
        return m_cfop.row() ? QString::fromUtf8(m_cfop.text(0).toByteArray()) : QString();
    }
    Deducoes DeducoesEmpresa(int empresa) override
    {
        m_empresa.bind(1, empresa);
        if (!m_empresa.row())
            return {};
        // Filled by position, so the order of the SELECT in the constructor must stay that of the
        // fields of Deducoes.
        return {int(m_empresa.integer(0)), int(m_empresa.integer(1)), int(m_empresa.integer(2)),
                int(m_empresa.integer(3))};
    }

private:
    static void bindText(bench::KeyStatement& s, const QString& texto) { s.bindText(1, texto.toUtf8()); }
    bench::KeyStatement m_icms, m_ipi, m_pis, m_cfop, m_empresa;
};

// Filled by position, eleven switches, each one on. A switch added to the structure would take its
// default here, not true, until it is listed.
const ChavesTributos kTodasAsChaves{true, true, true, true, true, true, true, true, true, true, true};
// One header for every item and for both benchmarks, so the two sides compute from equal input and
// differ in how the facts are read.
const CabecalhoTributos kNota{.descontos = 50,
                              .despesasAcessorias = 20,
                              .frete = 30,
                              .totalProdutos = 4300,
                              .valorServico = 0,
                              .liminarExcluirIcmsBasePis = 1,
                              .empresa = 1,
                              .notaTransferenciaIcms = 0,
                              .possuiRegimeEspecial = 1};

double recalculaTodos(FatosTributos& fatos)
{
    double soma = 0;
    for (const ItemComCodigos& i : itens().itens) {
        // Worked on as a copy because verifica_situacao writes its results into the item. Each
        // pass therefore starts from the values that were loaded, not from those of the pass
        // before.
        ItemTributos item = i.item;
        // Not among the columns loaded from the table, so the same amount is set for each item.
        item.valorIcmsDestacadoNfe = 10;
        (void)verifica_situacao(
            item, i.icms, i.ipi, i.pis, kNota, kTodasAsChaves, fatos, [] { return true; }, 12, true);
        // The call's return value is discarded; three of the figures it leaves in the item are
        // summed, so the work has a visible result.
        soma += item.valorIcmsNfe + item.valorPisNfe + item.baseCalculoIpi;
    }
    return soma;
}

void BM_VerificaSituacao(benchmark::State& state)
{
    // Comes before the facts object, because building the items also builds the session that the
    // object reads through.
    itens();
    FatosTributosBanco fatos;
    for (auto _ : state)
        benchmark::DoNotOptimize(recalculaTodos(fatos));
    state.SetItemsProcessed(state.iterations() * std::int64_t(itens().itens.size()));
}
BENCHMARK(BM_VerificaSituacao)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_VerificaSituacaoFloor(benchmark::State& state)
{
    itens();
    // Runs the same recalculaTodos as the benchmark above, with this class answering the questions
    // about codes, CFOP and company, so the ratio isolates the cost of those reads.
    FatosDiretos fatos(bench().connection->handle());
    for (auto _ : state)
        benchmark::DoNotOptimize(recalculaTodos(fatos));
    state.SetItemsProcessed(state.iterations() * std::int64_t(itens().itens.size()));
}
BENCHMARK(BM_VerificaSituacaoFloor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads this when the QApplication is constructed, so it must be set first; the forms are
    // then made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int status =
        bench::RunWithRatios(argc, argv,
                             {{"note list / floor", "BM_ListaNotas", "BM_PhysicalFloor"},
                              {"item taxes / floor", "BM_VerificaSituacao", "BM_VerificaSituacaoFloor"}});
    // The items are plain values and could go in either order, but the second fixture owns a form
    // and has to be destroyed while the QApplication is still alive.
    g_itens.reset();
    g_bench.reset();
    return status;
}
