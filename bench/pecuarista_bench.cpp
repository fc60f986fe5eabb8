// 1,000 saves of a cattle rancher through its role form, each followed by
// two signature cards: GravaDados (the checks before post, the record
// written, the role register looked up, in a short transaction), then
// IncluiCartao twice (the file read, the current card ended, the new card
// and its file written in one transaction, the list read again). Beside it
// the floor: the same statements run straight through sqlite3, prepared
// once. Prints the ratio.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "entities/registry/DemonstracaoEntidade.h"
#include "entities/roles/U_Entidade2_Pecuarista.h"
#include "platform/database/Database.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

#include "DemoSession.h"
#include "KeyStatement.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

// Saves per iteration, for the form and the floor alike; with two cards each, one iteration leaves
// 2,000 card rows.
constexpr int kGravacoes = 1000;
constexpr int kBoaVista = 1003;

// The session base is built before these members and destroyed after them, so both forms go while
// the connection still stands. Of the two, the role form goes first, as members are destroyed in
// reverse order.
struct BenchPecuarista : bench::DemoSession {
    std::unique_ptr<TF_Entidade2_Detalhe> detalhe;
    std::unique_ptr<TF_Entidade2_Pecuarista> pecuarista;
    QString cartoes[2];

    BenchPecuarista()
    {
        detalhe = DetalheDemonstracao(kBoaVista);
        pecuarista = std::make_unique<TF_Entidade2_Pecuarista>();
        const char* nomes[2] = {"cartao_socio_1.pdf", "cartao_socio_2.png"};
        for (int i = 0; i < 2; ++i) {
            cartoes[i] = dir.filePath(QString::fromLatin1(nomes[i]));
            QFile f(cartoes[i]);
            // The count written is compared too, so a short write throws as a failed open does.
            // One file holds 24,576 bytes of 'A', the other as many of 'B'; each is closed at the
            // end of its pass, before anything reads it.
            if (!f.open(QIODevice::WriteOnly) || f.write(QByteArray(24 * 1024, char('A' + i))) != 24 * 1024)
                throw Exception(QStringLiteral("Não foi possível gravar ") + cartoes[i]);
        }
    }

    // Each run starts from a rancher without cards, so the list it reads
    // again grows alike in both.
    void semCartoes() { connection->runScript(QStringLiteral("DELETE FROM ZELVA_PEC.PECUARISTA_ASSINATURA")); }
};

std::unique_ptr<BenchPecuarista> g_bench;
BenchPecuarista& bench()
{
    // Built inside the first benchmark that asks, before its timed loop, when main has already
    // made the QApplication the forms need. Later repetitions get the same object.
    if (!g_bench)
        g_bench = std::make_unique<BenchPecuarista>();
    return *g_bench;
}

void BM_GravaComCartoes(benchmark::State& state)
{
    BenchPecuarista& b = bench();
    TF_Entidade2_Pecuarista& f = *b.pecuarista;
    // Both references are held across all the saves, so the dataset must keep the same field
    // objects through GravaDados and Edit.
    TField& inicial = f.Q_Pecuarista.FieldByName(QStringLiteral("NR_LOTE_INICIAL"));
    TField& final = f.Q_Pecuarista.FieldByName(QStringLiteral("NR_LOTE_FINAL"));
    for (auto _ : state) {
        state.PauseTiming();
        b.semCartoes();
        state.ResumeTiming();
        for (int i = 0; i < kGravacoes; ++i) {
            // Pass 0 writes lots 2000 to 2049 and pass 999 writes 2999 to 3048, so each save
            // changes both numbers from the one before.
            inicial.SetAsInteger(2000 + i);
            final.SetAsInteger(2000 + i + 49);
            f.GravaDados();
            // Opens the record for editing again after the save: the two assignments at the top of
            // the next pass have no Edit of their own.
            f.Q_Pecuarista.Edit();
            f.IncluiCartao(b.cartoes[0]);
            f.IncluiCartao(b.cartoes[1]);
        }
    }
    // One item is a save with its two cards, counted the same way in the floor.
    state.SetItemsProcessed(state.iterations() * kGravacoes);
}
BENCHMARK(BM_GravaComCartoes)->Unit(benchmark::kMillisecond)->Repetitions(3);

std::string leArquivo(const QString& caminho)
{
    // Read anew for every card, so the floor pays for the file as well. A file that can't be
    // opened gives an empty string, not an exception.
    std::ifstream in(QFile::encodeName(caminho).toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The floor: per save the lots setting of the check, the record's every
// column written and the register looked up, in a transaction; per card
// the file read, the key, user and server time drawn, the current card
// ended, the card and its file written in a transaction, the list read.
void BM_Floor(benchmark::State& state)
{
    BenchPecuarista& b = bench();
    sqlite3* db = b.connection->handle();
    // Both keys are kept as doubles. SQLite compares integers and reals by value, so 1003.0 still
    // finds a row keyed 1003.
    const double pecuarista = b.pecuarista->IdPecuarista();
    const double entidade = b.detalhe->qryEntidade.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    // The statements of one value and no parameter: stepped again from the
    // start each time.
    const auto prepara = [db](const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        // Bad SQL throws here with SQLite's own message. The caller owns the statement returned
        // and has to finalize it.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
            throw Exception(QString::fromUtf8(sqlite3_errmsg(db)));
        return stmt;
    };
    const auto umValor = [](sqlite3_stmt* stmt) {
        // Reset comes before the step, so each call runs the query afresh and its row stays
        // current until the next call. No row, an error or a NULL all give 0.0.
        sqlite3_reset(stmt);
        return sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_double(stmt, 0) : 0.0;
    };
    sqlite3_stmt* lotes = prepara("SELECT LOTES_ABATE_MANUAL_RESERVADOS FROM \"ZELVA.CONFIG_ZELVA\"");
    bench::KeyStatement grava(
        db,
        "UPDATE \"ZELVA_PEC.PECUARISTA\" SET ID_ENTIDADE = ?2, CPF_CNPJ = '07.321.456/0001-00', TIPO_PESSOA = 'A',"
        " PREVIDENCIA_CONTRIBUICAO = '1', DESTACA_FUNRURAL = 1, INCIDENCIA_FUNRURAL = 'F', ALIQUOTA_FUNRURAL = 1.5,"
        " CNPJ = '07.321.456/0001-00', UTILIZA_CNPJ_SEFAZ = 1, POSSUI_CNPJ = 0, NR_LOTE_INICIAL = ?3,"
        " NR_LOTE_FINAL = ?4 WHERE ID_PECUARISTA = ?1");
    bench::KeyStatement registro(db,
                                 "SELECT ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE"
                                 " FROM \"ZELVA_VEN.RELACIONAMENTO_ENTIDADE\""
                                 " WHERE ID_ENTIDADE = ?1 AND ID_TIPO_ENTIDADE = 15");
    bench::KeyStatement encerra(db,
                                "UPDATE \"ZELVA_PEC.PECUARISTA_ASSINATURA\" SET DATA_VIGENCIA = ora_sysdate()"
                                " WHERE ID_PECUARISTA = ?1 AND DATA_VIGENCIA IS NULL");
    // The ora_ functions are not built into SQLite, so these statements prepare only on a handle
    // that has them registered, here the session's own.
    sqlite3_stmt* chave = prepara("SELECT ora_nextval('ZELVA_PEC.SQ_PECUARISTA_ASSINATURA')");
    sqlite3_stmt* usuario = prepara("SELECT ora_user()");
    sqlite3_stmt* agora = prepara("SELECT ora_sysdate()");
    sqlite3_stmt* inclui = prepara(
        "INSERT INTO \"ZELVA_PEC.PECUARISTA_ASSINATURA\" (ID_PECUARISTA_ASSINATURA,"
        " ID_PECUARISTA, USUARIO, DATA_INCLUSAO, CARTAO_ASSINATURA_NOME)"
        " VALUES (?1, ?2, ?3, ?4, ?5)");
    sqlite3_stmt* arquivo = prepara(
        "UPDATE \"ZELVA_PEC.PECUARISTA_ASSINATURA\" SET CARTAO_ASSINATURA_ARQUIVO = ?1"
        " WHERE ID_PECUARISTA_ASSINATURA = ?2");
    // The file column is left out, so reading the list again doesn't load 24 KB per card. The key
    // settles the order of cards included at the same time.
    bench::KeyStatement lista(db,
                              "SELECT ID_PECUARISTA_ASSINATURA, ID_PECUARISTA, USUARIO, DATA_INCLUSAO, DATA_VIGENCIA,"
                              " CARTAO_ASSINATURA_NOME FROM \"ZELVA_PEC.PECUARISTA_ASSINATURA\""
                              " WHERE ID_PECUARISTA = ?1 ORDER BY DATA_INCLUSAO, ID_PECUARISTA_ASSINATURA");
    const std::string nomes[2] = {"cartao_socio_1.pdf", "cartao_socio_2.png"};
    std::int64_t lidos = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.semCartoes();
        state.ResumeTiming();
        for (int i = 0; i < kGravacoes; ++i) {
            // Without the explicit transaction SQLite would commit each statement by itself, and
            // the floor would pay for commits of its own.
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            lidos += std::int64_t(umValor(lotes));
            grava.bindDate(1, pecuarista);
            grava.bindDate(2, entidade);
            grava.bind(3, 2000 + i);
            grava.bind(4, 2000 + i + 49);
            (void)grava.next();
            registro.bindDate(1, entidade);
            lidos += registro.row() ? registro.take() : 0;
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            for (int c = 0; c < 2; ++c) {
                const std::string bytes = leArquivo(b.cartoes[c]);
                sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
                // Has to run before the insert, which leaves DATA_VIGENCIA unset: afterwards it
                // would end the new card too. After semCartoes the first card finds none to end;
                // from then on each ends the one before.
                encerra.bindDate(1, pecuarista);
                (void)encerra.next();
                const auto id = std::int64_t(umValor(chave));
                // The user is text, so its bytes are counted here instead of going through
                // umValor.
                sqlite3_reset(usuario);
                if (sqlite3_step(usuario) == SQLITE_ROW)
                    lidos += sqlite3_column_bytes(usuario, 0);
                const double quando = umValor(agora);
                // SQLite refuses to bind to a statement that has been stepped and not reset.
                sqlite3_reset(inclui);
                sqlite3_bind_int64(inclui, 1, id);
                sqlite3_bind_double(inclui, 2, pecuarista);
                sqlite3_bind_text(inclui, 3, "ZELVA", -1, SQLITE_STATIC);
                sqlite3_bind_double(inclui, 4, quando);
                // SQLITE_STATIC makes no copy; nomes is declared outside the loop and outlives
                // every step.
                sqlite3_bind_text(inclui, 5, nomes[c].c_str(), -1, SQLITE_STATIC);
                sqlite3_step(inclui);
                sqlite3_reset(arquivo);
                // SQLITE_TRANSIENT has SQLite copy the file, since the binding stays on the
                // statement after bytes is gone at the end of this pass.
                sqlite3_bind_blob(arquivo, 1, bytes.data(), int(bytes.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int64(arquivo, 2, id);
                sqlite3_step(arquivo);
                sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
                // Ended cards are listed too, so the n-th card of an iteration reads n rows: 1 + 2
                // + ... + 2,000 = 2,001,000 rows in all.
                lista.bindDate(1, pecuarista);
                while (lista.next())
                    lidos += lista.take();
            }
        }
    }
    benchmark::DoNotOptimize(lidos);
    for (sqlite3_stmt* stmt : {lotes, chave, usuario, agora, inclui, arquivo})
        sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kGravacoes);
}
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform when the QApplication is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The last two strings of the entry are the benchmarks' registered names and must follow any
    // renaming of the functions.
    const int status =
        bench::RunWithRatios(argc, argv, {{"1,000 rancher saves, 2 cards / floor", "BM_GravaComCartoes", "BM_Floor"}});
    // The forms are widgets and must go before app does; left to static destruction, they would
    // outlive it.
    g_bench.reset();
    return status;
}
