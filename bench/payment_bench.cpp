// The whole payment-file run of a 10,000-item batch (claim, items query,
// validation, writing, post-write check, marking) through each real writer,
// against two floors that write the same file's bytes with one buffered
// write and an fsync: the physical one reads the rows the items need by their
// keys through sqlite3 (the batch's items and transfers, each with its
// modality, title, supplier and bank, only the columns the query takes), the
// other runs the items query itself, translated once as the session
// translates it, every column read.
// Prints run / floor for each writer, against both. For the first, the
// generic CNAB 240 batch, zelva-host is timed too as a clerk runs it: the
// whole command, and its fixed start alone (the session with its login and
// role, the library and the form, then a batch that does not exist), which
// a short run must not be dominated by.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBrasil.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradesco.h"
#include "bankfiles/payment/pagfor/U_GeraPagamentoEletronicoBradescoV2.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoHSBC.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoItau.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoReal.h"
#include "bankfiles/payment/cnab240/U_GeraPagamentoEletronicoSantander.h"
#include "bankfiles/payment/citibank/U_GeraPagamentoEletronicoCitiBank.h"
#include "bankfiles/payment/safra/U_GeraPagamentoEletronicoSafra.h"
#include "bankfiles/payment/unibanco/U_GeraPagamentoEletronicoUnibanco.h"
#include "host/interface/U_Enviar_Pagamento_Banco.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/database/SessionRights.h"
#include "platform/embedded/EmbeddedConnection.h"
#include "platform/ui/Dialogs.h"

#include "DemoDatabase.h"
#include "KeyStatement.h"
#include "QueryPlan.h"
#include "RatioReporter.h"

using namespace zelva;

namespace {

constexpr int kItems = 10000;

using Writer = void (*)(TF_Enviar_Pagamento_Banco*&, TF_Enviar_Pagamento_Banco_Senha*);

// One writer on one demo batch grown to kItems items of the modalities kept.
struct Case {
    const char* name;
    int lote;
    const char* modalidades;
    Writer writer;
};

// Demo batch 5 is the generic CNAB 240 one (Sicoob): each of its modalities
// is a lote of its own. Batch 1 is Bradesco's Pagfor 500, 4 Bradesco's CNAB
// 240, 6 Banco do Brasil's, 8 HSBC's (its INSS items of three records each),
// 9 Itaú's, 10 Banco Real's, 12 Santander's, 3 Safra's CNAB 400 (in the
// bank's own codes), 7 Citibank's and 11 Unibanco's 320 positions.
const Case kCases[] = {
    {"cnab240_1_lote", 5, "41", &GeraPagamentoEletronicoCNAB240},
    {"cnab240_3_lotes", 5, "01,03,41", &GeraPagamentoEletronicoCNAB240},
    {"cnab240_8_lotes", 5, "01,03,11,16,17,30,31,41", &GeraPagamentoEletronicoCNAB240},
    {"pagfor500", 1, "01,03,41", &GeraPagamentoEletronicoBradesco},
    {"pagfor500_v2", 1, "01,03,41", &GeraPagamentoEletronicoBradescoV2},
    {"bradesco_cnab240", 4, "01,03,41", &GeraPagamentoEletronicoBradescoCNAB240},
    {"brasil_cnab240", 6, "01,03,05", &GeraPagamentoEletronicoBrasil},
    {"hsbc_cnab240", 8, "01,03,34", &GeraPagamentoEletronicoHSBC},
    {"itau_cnab240", 9, "01,03,41", &GeraPagamentoEletronicoItau},
    {"real_cnab240", 10, "01,03,41", &GeraPagamentoEletronicoReal},
    {"santander_cnab240", 12, "01,03", &GeraPagamentoEletronicoSantander},
    {"safra400", 3, "CC,TED,DOC", &GeraPagamentoEletronicoSafra},
    {"citibank", 7, "01,03", &GeraPagamentoEletronicoCitiBank},
    {"unibanco320", 11, "01,03", &GeraPagamentoEletronicoUnibanco},
};

// Answers every message with its first button, so that nothing blocks.
class QuietResponder : public DialogResponder {
public:
    TModalResult answer(const DialogRequest&) override { return mrOk; }
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("sem o arquivo ") + path);
    return f.readAll();
}

// Runs bench/grow-batch.sql on the engine's own handle, whose functions the
// tables' checks call.
void growBatch(sqlite3* db, const Case& c)
{
    bench::RunScript(
        db, readFile(QStringLiteral(ZELVA_SOURCE_DIR "/bench/grow-batch.sql")), [&](const bench::Binder& bind) {
            bind("@lote", [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_int(stmt, i, c.lote); });
            bind("@itens", [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_int(stmt, i, kItems); });
            bind("@modalidades",
                 [&](sqlite3_stmt* stmt, int i) { sqlite3_bind_text(stmt, i, c.modalidades, -1, SQLITE_STATIC); });
        });
}

// The demo database with the case's batch grown, its remittance folder, and
// the host's sending form and dialog over it. One at a time answers to
// "Data_Base".
struct Batch {
    const Case& c;
    QTemporaryDir dir;
    std::unique_ptr<embedded::EmbeddedConnection> connection;
    TDatabase database{QStringLiteral("Data_Base")};
    std::unique_ptr<TF_Enviar_Pagamento_Banco> F;
    std::unique_ptr<TF_Enviar_Pagamento_Banco_Senha> S;
    QuietResponder responder;
    std::unique_ptr<DialogResponderScope> scope;
    // What the floor needs: the items query as SQLite runs it, the raw
    // payment date it is bound to, the bytes of the file the writer writes.
    QByteArray itemsSql;
    sqlite3_value* dataPagamento = nullptr;
    QByteArray fileBytes;

    explicit Batch(const Case& c_) : c(c_)
    {
        connection = bench::BaseDemo(dir);
        database.SetHandle(connection.get());
        QDir().mkpath(folder());
        // The role's password as the host gives it to a database it makes,
        // kept beside the file, so that zelva-host puts the role in force.
        connection->prepare(QStringLiteral("ALTER ROLE ZELVA_USER IDENTIFIED BY ") + newApplicationRolePassword(file()))
            ->execute();
        {
            TTransaction tx(database);
            growBatch(connection->handle(), c);
            TQuery pasta(database);
            pasta.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PARAMETRO_PAGAMENTO_ELETRONICO SET DIRETORIO_ARQUIVO_REMESSA = :D"));
            pasta.ParamByName(QStringLiteral("D")).SetAsString(folder());
            pasta.ExecSQL();
            tx.Commit();
        }
        F = std::make_unique<TF_Enviar_Pagamento_Banco>();
        S = std::make_unique<TF_Enviar_Pagamento_Banco_Senha>();
        scope = std::make_unique<DialogResponderScope>(responder);

        itemsSql = connection->translated(F->SQLArquivo).toUtf8();
        sqlite3_stmt* data = nullptr;
        sqlite3_prepare_v2(connection->handle(),
                           "SELECT DATA_PAGAMENTO FROM \"ZELVA_FIN.PAGAMENTO_ELETRONICO\" WHERE SEQUENCIAL_PAGAMENTO = ?1",
                           -1, &data, nullptr);
        sqlite3_bind_int(data, 1, c.lote);
        if (sqlite3_step(data) == SQLITE_ROW)
            dataPagamento = sqlite3_value_dup(sqlite3_column_value(data, 0));
        sqlite3_finalize(data);

        bench::PrintPlan(connection->handle(), "the items query", itemsSql);
        reset();
        run();
        if (!marked())
            throw Exception(QStringLiteral("o lote não foi enviado: ") + firstRejection());
        const QStringList files = QDir(folder()).entryList(QDir::Files);
        if (files.size() != 1)
            throw Exception(QStringLiteral("a pasta não tem um arquivo só"));
        fileBytes = readFile(folder() + files.first());
    }
    ~Batch() { sqlite3_value_free(dataPagamento); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    [[nodiscard]] QString folder() const { return dir.filePath(QStringLiteral("remessa")) + QLatin1Char('/'); }
    [[nodiscard]] QString file() const { return dir.filePath(QStringLiteral("demo.db")); }

    // zelva-host on the batch's database as a clerk runs it, the demo
    // user's password in the environment and hashed at production's count
    // (no setting lowers it), every question answered with an empty line;
    // its exit code, its output printed when it is not the one expected.
    [[nodiscard]] bool host(const QStringList& arguments, int expected) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZELVA_PASSWORD"), QStringLiteral("demo"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.remove(QStringLiteral("ZELVA_DATABASE_PASSWORD_ITERATIONS"));
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(ZELVA_BIN_DIR "/zelva-host"),
                      QStringList{QStringLiteral("--db"), file(), QStringLiteral("--lib"),
                                  QStringLiteral(ZELVA_BIN_DIR "/libzelvaext.so")}
                          + arguments);
        process.closeWriteChannel();
        const bool finished = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit;
        const QByteArray output = process.readAll();
        if (finished && process.exitCode() == expected)
            return true;
        std::fputs(output.constData(), stderr);
        return false;
    }

    // The batch awaiting sending again, as the first time, selected by the
    // host's own queries.
    void reset()
    {
        QDir remessa(folder());
        for (const QString& name : remessa.entryList(QDir::Files))
            remessa.remove(name);
        TQuery q(database);
        q.SQL.Add(QStringLiteral("UPDATE ZELVA_FIN.PAGAMENTO_ELETRONICO SET SITUACAO = 'A', NOME_ARQUIVO = NULL"
                                 " WHERE SEQUENCIAL_PAGAMENTO = :L"));
        q.ParamByName(QStringLiteral("L")).SetAsInteger(c.lote);
        q.ExecSQL();
        TQuery log(database);
        log.SQL.Add(QStringLiteral("DELETE FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
        log.ExecSQL();
        if (!F->SelecionaPagamento(c.lote))
            throw Exception(QStringLiteral("lote de demonstração ausente"));
    }

    void run()
    {
        TF_Enviar_Pagamento_Banco* form = F.get();
        c.writer(form, S.get());
    }

    [[nodiscard]] bool marked()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT SITUACAO FROM ZELVA_FIN.PAGAMENTO_ELETRONICO WHERE SEQUENCIAL_PAGAMENTO = :L"));
        q.ParamByName(QStringLiteral("L")).SetAsInteger(c.lote);
        q.Open();
        return q.Fields(0).AsString() == QStringLiteral("E");
    }

    [[nodiscard]] QString firstRejection()
    {
        TQuery q(database);
        q.SQL.Add(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR || ': ' || OBSERVACAO FROM ZELVA_FIN.LOG_REMESSA_PAGFOR"));
        q.Open();
        return q.IsEmpty() ? QStringLiteral("nada no log") : q.Fields(0).AsString();
    }

    // The items query straight through sqlite3, every column of every row
    // read as what it holds; the row count. Out of line, as the other
    // floor's reader, so that a profiler can collect it alone: the batch
    // is built inside the first timed call.
    [[gnu::noinline]] int readItems() const
    {
        sqlite3* db = connection->handle();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, itemsSql.constData(), int(itemsSql.size()), &stmt, nullptr);
        sqlite3_bind_int(stmt, sqlite3_bind_parameter_index(stmt, ":SEQUENCIAL_PAGAMENTO"), c.lote);
        if (const int i = sqlite3_bind_parameter_index(stmt, ":DATA_PAGAMENTO"))
            sqlite3_bind_value(stmt, i, dataPagamento);
        int rows = 0;
        std::int64_t sum = 0;
        const int columns = sqlite3_column_count(stmt);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < columns; ++i) {
                switch (sqlite3_column_type(stmt, i)) {
                case SQLITE_INTEGER: sum += sqlite3_column_int64(stmt, i); break;
                case SQLITE_FLOAT: sum += std::int64_t(sqlite3_column_double(stmt, i)); break;
                case SQLITE_NULL: break;
                default: sum += *sqlite3_column_text(stmt, i) + sqlite3_column_bytes(stmt, i); break;
                }
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        return rows;
    }

    // The rows the items need, each read by its key, only the columns the
    // items query takes from it; the row count.
    [[gnu::noinline]] int readRowsByKey() const
    {
        sqlite3* db = connection->handle();
        const bench::ReadTransaction leitura(db);
        bench::KeyStatement itens(
            db,
            "SELECT SEQUENCIAL_ITEM_PAGAMENTO, SEQUENCIAL_TITULO_PAGAR, ID_TITULO_PAGAR_MODALIDADE"
            "  FROM \"ZELVA_FIN.ITEM_PAGAMENTO_ELETRONICO\" WHERE SEQUENCIAL_PAGAMENTO = ?1");
        bench::KeyStatement pagamento(db,
                                      "SELECT CODIGO_EMPRESA, DATA_PAGAMENTO, REMESSA_PIX"
                                      "  FROM \"ZELVA_FIN.PAGAMENTO_ELETRONICO\" WHERE SEQUENCIAL_PAGAMENTO = ?1");
        bench::KeyStatement empresa(
            db,
            "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL, CNPJ, INSCRICAO_ESTADUAL, TIPO_PESSOA, ENDERECO, NUMERO,"
            " BAIRRO, CIDADE, CEP, UF, TELEFONE FROM \"ZELVA_FIS.EMPRESA\" WHERE CODIGO_EMPRESA = ?1");
        bench::KeyStatement titulo(
            db,
            "SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, NUMERO_TITULO, DATA_EMISSAO,"
            " DATA_VENCIMENTO, DATA_VENCIMENTO_ORIGINAL, DATA_DESCONTO, TIPO_DESCONTO, DESCONTO,"
            " DESCONTO_DIARIO, DESPESAS, ABATIMENTO, MULTA, MORA_DIARIA, TIPO_DOCUMENTO, CODIGO_FILIAL,"
            " VALOR_HONORARIO, TAXA_BOLETO, VALOR_TITULO, ORIGEM, OBSERVACAO_PAGFOR"
            "  FROM \"ZELVA_FIN.TITULO_PAGAR\" WHERE SEQUENCIAL_TITULO_PAGAR = ?1");
        bench::KeyStatement modalidade(
            db,
            "SELECT MODALIDADE_PAGAMENTO, CODIGO_BANCO, CODIGO_PARAMETRO_PAG_INSS, CAMPO_LIVRE, CARTEIRA, CHAVE_PIX,"
            " CNPJ_CPF_PAGADOR, CNPJ_CPF_SACADOR, CNPJ_FAVORECIDO, CODIGO_AGENCIA, CODIGO_BARRA, CODIGO_COMPENSACAO,"
            " CODIGO_DIVIDA_ATIVA, CODIGO_MOTIVO_ALEGACAO, CODIGO_MUNICIPIO, CODIGO_RASTREAMENTO,"
            " CODIGO_RECEITA_TRIBUTO, COMP_TIPO_SERVICO, CONTA_CORRENTE, DATA_VENCIMENTO_BOLETO, DIGITO_AGENCIA,"
            " DIGITO_CODIGO_BARRA, DIGITO_CONTA_CORRENTE, DIGITO_LACRE_CONECT_SOCIAL, EXERCICIO, FATOR_VENCIMENTO,"
            " FINALIDADE_DOC, HORA_CONSULTA_SALDO, ID_CONTRIBUINTE, ID_FGTS, INDICATIVO_FORMA_PAGAMENTO, INDICE,"
            " INSCRICAO_ESTADUAL_TRIBUTO, INSTRUCAO, LINHA_DIGITAVEL, MOEDA, NOME_CONTRIBUINTE, NOSSO_NUMERO,"
            " NOVO_RENAVAM, NUMERO_LACRE_CONECT_SOCIAL, NUMERO_PARCELA_NOTIFICACAO, NUMERO_REFERENCIA_TRIBUTO,"
            " NUMERO_TITULO_BANCO, PAGAMENTO_FGTS, PIX_QRCODE, PLACA, RAZAO_SOCIAL_FAVORECIDO, RAZAO_SOCIAL_PAGADOR,"
            " RAZAO_SOCIAL_SACADOR, RECONHECIMENTO_DIVIDA, RENAVAM, TIPO_CHAVE, TIPO_CONTA, TIPO_CONTA_TITULO_PAGAR,"
            " TIPO_CONTRIBUINTE, TIPO_PESSOA_FAVORECIDO, TIPO_PESSOA_PAGADOR, TIPO_PESSOA_SACADOR,"
            " UNIDADE_FEDERATIVA, VALOR, VALOR_DOCUMENTO, VALOR_NOMINAL_TITULO, VALOR_OUTRAS_ENTIDADES,"
            " VALOR_RECEITA_BRUTA_ACUMULADA"
            "  FROM \"ZELVA_FIN.TITULO_PAGAR_MODALIDADE\" WHERE ID_TITULO_PAGAR_MODALIDADE = ?1");
        bench::KeyStatement descricao(
            db, "SELECT DESCRICAO FROM \"ZELVA_FIN.MODALIDADE_PAGAMENTO\" WHERE MODALIDADE_PAGAMENTO = ?1");
        bench::KeyStatement fornecedor(
            db,
            "SELECT TIPO_PESSOA, RAZAO_SOCIAL, ENDERECO, NUMERO, BAIRRO, CIDADE, CEP, CNPJ_CPF, UF,"
            " EMAIL, FONE FROM \"ZELVA_MAT.FORNECEDOR\" WHERE CODIGO_FORNECEDOR = ?1");
        bench::KeyStatement banco(db,
                                  "SELECT NOME_BANCO, CODIGO_ISPB FROM \"ZELVA_FIN.BANCO\" WHERE CODIGO_BANCO = ?1");
        bench::KeyStatement inss(db,
                                 "SELECT TIPO_CONTRIBUINTE, ID_CONTRIBUINTE, CODIGO_PAGAMENTO"
                                 "  FROM \"ZELVA_RH.PARAMETRO_PAGAMENTO_INSS\" WHERE CODIGO_PARAMETRO_PAG_INSS = ?1");
        bench::KeyStatement transferencias(
            db,
            "SELECT ID_ITEM_PAGAMENTO_TRANSF, MODALIDADE_PAGAMENTO, SEQUENCIAL_CONTA_CORRENTE_DESTINO,"
            " DOCUMENTO, COMPLEMENTO, FINALIDADE_DOC, TIPO_CONTA_TITULO_PAGAR, TIPO_DOC, VALOR,"
            " VALOR_DOCUMENTO FROM \"ZELVA_FIN.ITEM_PAGAMENTO_TRANSFERENCIA\""
            " WHERE SEQUENCIAL_PAGAMENTO = ?1");
        bench::KeyStatement conta(db,
                                  "SELECT CODIGO_EMPRESA, CODIGO_BANCO, CODIGO_AGENCIA, NUMERO_CONTA, DIGITO_CONTA"
                                  "  FROM \"ZELVA_FIN.CONTA_CORRENTE\" WHERE SEQUENCIAL_CONTA_CORRENTE = ?1");
        bench::KeyStatement agencia(
            db, "SELECT DIGITO_AGENCIA FROM \"ZELVA_FIN.AGENCIA\" WHERE CODIGO_BANCO = ?1 AND CODIGO_AGENCIA = ?2");

        std::int64_t sum = 0;
        pagamento.bind(1, c.lote);
        if (pagamento.row()) {
            sum += pagamento.take();
            empresa.bind(1, pagamento.integer(0));
            if (empresa.row())
                sum += empresa.take();
        }
        int rows = 0;
        for (itens.bind(1, c.lote); itens.next(); ++rows) {
            sum += itens.take();
            titulo.bind(1, itens.integer(1));
            if (titulo.row()) {
                sum += titulo.take();
                fornecedor.bind(1, titulo.integer(1));
                if (fornecedor.row())
                    sum += fornecedor.take();
            }
            modalidade.bind(1, itens.integer(2));
            if (!modalidade.row())
                continue;
            sum += modalidade.take();
            descricao.bindColumn(1, modalidade, 0);
            if (descricao.row())
                sum += descricao.take();
            banco.bindColumn(1, modalidade, 1);
            if (banco.row())
                sum += banco.take();
            if (modalidade.isNull(2))
                continue;
            inss.bindColumn(1, modalidade, 2);
            if (inss.row())
                sum += inss.take();
        }
        for (transferencias.bind(1, c.lote); transferencias.next(); ++rows) {
            sum += transferencias.take();
            descricao.bindColumn(1, transferencias, 1);
            if (descricao.row())
                sum += descricao.take();
            conta.bind(1, transferencias.integer(2));
            if (!conta.row())
                continue;
            sum += conta.take();
            empresa.bind(1, conta.integer(0));
            if (empresa.row())
                sum += empresa.take();
            banco.bindColumn(1, conta, 1);
            if (banco.row())
                sum += banco.take();
            agencia.bindColumn(1, conta, 1);
            agencia.bindColumn(2, conta, 2);
            if (agencia.row())
                sum += agencia.take();
        }
        benchmark::DoNotOptimize(sum);
        return rows;
    }

    void writeFloorFile() const
    {
        const QByteArray path = (folder() + QStringLiteral("PISO.REM")).toLocal8Bit();
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 && ::write(fd, fileBytes.constData(), std::size_t(fileBytes.size())) == fileBytes.size()
                        && ::fsync(fd) == 0;
        if (fd >= 0)
            ::close(fd);
        if (!ok)
            throw Exception(QStringLiteral("o piso não gravou o arquivo"));
    }
};

std::unique_ptr<Batch>& current()
{
    static std::unique_ptr<Batch> b;
    return b;
}

Batch& batch(const Case& c)
{
    std::unique_ptr<Batch>& b = current();
    if (!b || &b->c != &c) {
        b.reset();
        b = std::make_unique<Batch>(c);
    }
    return *b;
}

void BM_PhysicalFloor(benchmark::State& state, const Case& c)
{
    Batch& b = batch(c);
    for (auto _ : state) {
        if (b.readRowsByKey() != kItems) {
            state.SkipWithError("the batch's rows by their keys gave another number of items");
            break;
        }
        b.writeFloorFile();
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_QueryFloor(benchmark::State& state, const Case& c)
{
    Batch& b = batch(c);
    for (auto _ : state) {
        if (b.readItems() != kItems) {
            state.SkipWithError("the items query gave another number of rows");
            break;
        }
        b.writeFloorFile();
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

void BM_Run(benchmark::State& state, const Case& c)
{
    Batch& b = batch(c);
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        b.run();
        state.PauseTiming();
        const bool sent = b.marked();
        state.ResumeTiming();
        if (!sent) {
            state.SkipWithError("the batch was not marked sent: the run refused it or the check failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

// zelva-host's start alone: up to the batch, which does not exist, so the
// command stops there.
void BM_HostStart(benchmark::State& state, const Case& c)
{
    Batch& b = batch(c);
    for (auto _ : state)
        if (!b.host({QStringLiteral("remessa"), QStringLiteral("cnab240"), QStringLiteral("--lote"),
                     QStringLiteral("99999"), QStringLiteral("--dir"), b.folder()},
                    1)) {
            state.SkipWithError("zelva-host did not stop at the missing batch");
            break;
        }
}

// The whole command, from zelva-host's start to its exit.
void BM_HostCommand(benchmark::State& state, const Case& c)
{
    Batch& b = batch(c);
    for (auto _ : state) {
        state.PauseTiming();
        b.reset();
        state.ResumeTiming();
        const bool ran = b.host({QStringLiteral("remessa"), QStringLiteral("cnab240"), QStringLiteral("--lote"),
                                 QString::number(c.lote), QStringLiteral("--dir"), b.folder()},
                                0);
        state.PauseTiming();
        const bool sent = ran && b.marked();
        state.ResumeTiming();
        if (!sent) {
            state.SkipWithError("zelva-host did not send the batch");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::vector<bench::RatioReporter::Ratio> ratios;
    for (const Case& c : kCases) {
        const std::string physical = std::string("floor/") + c.name;
        const std::string query = std::string("query_floor/") + c.name;
        const std::string run = std::string("run/") + c.name;
        std::vector<bench::Turn> turns = {{physical, [&c](benchmark::State& s) { BM_PhysicalFloor(s, c); }},
                                          {query, [&c](benchmark::State& s) { BM_QueryFloor(s, c); }},
                                          {run, [&c](benchmark::State& s) { BM_Run(s, c); }}};
        if (&c == &kCases[0]) {
            turns.push_back({"host/start", [&c](benchmark::State& s) { BM_HostStart(s, c); }});
            turns.push_back({"host/" + std::string(c.name), [&c](benchmark::State& s) { BM_HostCommand(s, c); }});
            ratios.push_back({"zelva-host start / command", "host/start", "host/" + std::string(c.name)});
        }
        bench::RegisterInTurns(turns);
        ratios.push_back({std::string(c.name) + " / floor", run, physical});
        ratios.push_back({std::string(c.name) + " / query floor", run, query});
    }
    ratios.push_back({"cnab240 8 lotes / 1 lote", "run/cnab240_8_lotes", "run/cnab240_1_lote"});
    const int status = bench::RunWithRatios(argc, argv, ratios);
    // The forms go before the application object.
    current().reset();
    return status;
}
