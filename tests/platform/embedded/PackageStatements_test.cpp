#include <gtest/gtest.h>

#include "platform/core/DateTime.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/embedded/PackageRegistry.h"
#include "SessaoRotinas.h"
#include "support/ErrorText.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// The stand-ins' statements in the system's own dialect, seen from the
// sessions that call them.
class PackageStatements : public test::SessaoRotinas {
protected:
    PackageStatements() : SessaoRotinas(QString(), EncodeDate(2026, 12, 16) + 0.75) {}

    void registraLog(const QString& resultado)
    {
        TQuery bloco(database);
        bloco.SQL.Add(QStringLiteral("BEGIN ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(:T, :J, :R, :RES, :M); END;"));
        bloco.ParamByName(QStringLiteral("T")).SetAsInteger(7702);
        bloco.ParamByName(QStringLiteral("J")).SetAsString(QStringLiteral("{}"));
        bloco.ParamByName(QStringLiteral("R")).SetNull();
        bloco.ParamByName(QStringLiteral("RES")).SetAsString(resultado);
        bloco.ParamByName(QStringLiteral("M")).SetAsString(QStringLiteral("Boleto incluído"));
        bloco.ExecSQL();
    }
};

// The favoured name reads a qualified table through NVL with the title
// bound: the customer's name when the title has one, else the supplier's.
TEST_F(PackageStatements, QualifiedNamesNvlAndABoundTitle)
{
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.DESCRICAO_TITULO(2105)")).toStdString(), "Mercado Bom Preço Ltda");
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.DESCRICAO_TITULO(2)")).toStdString(), "José Antônio da Silva");
    EXPECT_EQ(valor(QStringLiteral("ZELVA_FIN.DESCRICAO_TITULO(-1)")).toStdString(), "<null>");
}

// The log's key is the sequence's next value, drawn in the session as
// Oracle draws it: the session's CURRVAL is the key the package used.
// USER and SYSDATE are the session's.
TEST_F(PackageStatements, ASequenceDrawnInThePackageIsTheSessions)
{
    registraLog(QStringLiteral("Sucesso"));
    registraLog(QStringLiteral("Erro"));

    TQuery q(database);
    q.SQL.Add(QStringLiteral("SELECT ID_HISTORICO_PLUGBOLETO, RESULTADO, USUARIO, TO_CHAR(DATA, 'DD/MM/YYYY HH24:MI'),"));
    q.SQL.Add(QStringLiteral("       ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO.CURRVAL"));
    q.SQL.Add(QStringLiteral("  FROM ZELVA_FIN.HISTORICO_PLUGBOLETO WHERE SEQUENCIAL_TITULO_RECEBER = 7702"));
    q.SQL.Add(QStringLiteral(" ORDER BY ID_HISTORICO_PLUGBOLETO"));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 2);
    const qint64 primeiro = q.Fields(0).AsInteger();
    EXPECT_EQ(q.Fields(2).AsString().toStdString(), "DEMO");
    EXPECT_EQ(q.Fields(3).AsString().toStdString(), "16/12/2026 18:00");
    q.Next();
    EXPECT_EQ(q.Fields(0).AsInteger(), primeiro + 1);
    EXPECT_EQ(q.Fields(1).AsString().toStdString(), "Erro");
    EXPECT_EQ(q.Fields(4).AsInteger(), primeiro + 1);
}

// A statement of the package that fails says so after Oracle's error, as
// Oracle's error stack does (the dataset words it for the user), and the
// technical detail is the package's statement, not the block that called it.
TEST_F(PackageStatements, AFailureNamesThePackagesStatement)
{
    try {
        registraLog(QStringLiteral("Resultado longo demais para a coluna"));
        FAIL() << "a result of 36 characters went into a column of 20";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.ServerMessage().toStdString(),
                  "ORA-12899: value too large for column \"ZELVA_FIN\".\"HISTORICO_PLUGBOLETO\".\"RESULTADO\""
                  " (actual: 36, maximum: 20)\n"
                  "ORA-06512: em \"ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG\"");
        EXPECT_TRUE(e.Statement().startsWith(QStringLiteral("INSERT INTO ZELVA_FIN.HISTORICO_PLUGBOLETO")))
            << e.Statement().toStdString();
    }
    EXPECT_EQ(valor(QStringLiteral("(SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_PLUGBOLETO"
                                   "  WHERE SEQUENCIAL_TITULO_RECEBER = 7702)"))
                  .toStdString(),
              "0")
        << "the block's failure undid the call";
}

// A user granted the packages alone: CAIXA.
const QString kCaixa = QStringLiteral(R"(
CREATE USER CAIXA IDENTIFIED BY senha;
GRANT EXECUTE ON ZELVA_FIN.DESCRICAO_TITULO TO CAIXA;
GRANT EXECUTE ON ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO TO CAIXA;
GRANT EXECUTE ON ZELVA_FIN.PKG_TITULO_RECEBER TO CAIXA;
GRANT SELECT ON ZELVA_FIN.TITULO_RECEBER TO CAIXA;
)");

// The first column of the first row; a :TITULO in the text is bound to titulo.
QString primeiroValor(db::Connection& sessao, const QString& sql, qint64 titulo = 0)
{
    auto statement = sessao.prepare(sql);
    if (!statement->parameterNames().empty())
        statement->bind(QStringLiteral("TITULO"), db::BindValue{db::FieldType::Integer, titulo});
    statement->execute();
    return statement->next() ? statement->value(0).toString() : QStringLiteral("<nenhuma linha>");
}

void executa(db::Connection& sessao, const QString& sql)
{
    auto statement = sessao.prepare(sql);
    statement->execute();
}

// A package runs with its definer's rights: it reads, writes and draws what
// its caller may not, while the caller's own statements, the package's very
// text included, are refused as before and after the call.
TEST(PackageStatementRights, ThePackageMayWhatItsCallerMayNot)
{
    test::TestDatabase db(kCaixa, true);
    auto caixa = db.login(QStringLiteral("CAIXA"), QStringLiteral("senha"));
    // DESCRICAO_TITULO's own statement, word for word: the one the package
    // left prepared must not serve the session's.
    const QString leitura = QStringLiteral("SELECT NVL(C.NOME, F.RAZAO_SOCIAL) FROM ZELVA_FIN.TITULO_PAGAR T"
                                           "  LEFT JOIN ZELVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
                                           "  LEFT JOIN ZELVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"
                                           " WHERE T.SEQUENCIAL_TITULO_PAGAR = :TITULO");
    for (int vez = 1; vez <= 2; ++vez) {
        EXPECT_EQ(primeiroValor(*caixa, QStringLiteral("SELECT ZELVA_FIN.DESCRICAO_TITULO(2105) FROM DUAL")).toStdString(),
                  "Mercado Bom Preço Ltda")
            << "call " << vez;
        const QString proprio = test::errorOf([&] { (void)primeiroValor(*caixa, leitura, 2105); });
        EXPECT_TRUE(proprio.startsWith(QStringLiteral("ORA-01031: insufficient privileges (falta SELECT em ")))
            << "after call " << vez << ": " << proprio.toStdString();
    }

    executa(*caixa,
            QStringLiteral("BEGIN ZELVA_FIN.PKG_HISTORICO_PLUGBOLETO.INSERIR_LOG(7702, '{}', NULL, 'Sucesso', NULL); END;"));
    EXPECT_EQ(db.value(QStringLiteral("SELECT USUARIO FROM ZELVA_FIN.HISTORICO_PLUGBOLETO"
                                      " WHERE SEQUENCIAL_TITULO_RECEBER = 7702"))
                  .toStdString(),
              "CAIXA");
    const struct {
        const char* sql;
        const char* refusal;
    } proprios[] = {
        {"SELECT COUNT(*) FROM ZELVA_FIN.HISTORICO_PLUGBOLETO", "falta SELECT em ZELVA_FIN.HISTORICO_PLUGBOLETO"},
        {"DELETE FROM ZELVA_FIN.HISTORICO_PLUGBOLETO", "falta DELETE em ZELVA_FIN.HISTORICO_PLUGBOLETO"},
        {"SELECT ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO.NEXTVAL FROM DUAL", "falta SELECT em ZELVA_FIN.SQ_HISTORICO_PLUGBOLETO"},
    };
    for (const auto& proprio : proprios)
        EXPECT_TRUE(test::errorOf([&] { (void)primeiroValor(*caixa, QString::fromLatin1(proprio.sql)); })
                        .contains(QString::fromLatin1(proprio.refusal)))
            << proprio.sql;
}

// Test routines that bind their statement's names as the package stand-ins
// write them: in any case, a name the text uses twice bound once, a name the
// text does not use, and a name left unbound. They live in a package the
// schema grants, so that every package the registry holds stays granted.
void addPkgTesteBinds(embedded::PackageRegistry& registry)
{
    const auto add = [&](const char* nome, const char* sql, std::initializer_list<const char*> binds) {
        const std::vector<const char*> nomes(binds);
        registry.add(
            QStringLiteral("ZELVA_FIN.PKG_TITULO_RECEBER.TESTE_BINDS_") + QLatin1StringView(nome), true,
            [sql, nomes](embedded::RoutineContext& context, const QVariantList& args) {
                if (nomes.size() == 1)
                    return context.value(QString::fromLatin1(sql), {{nomes[0], args.value(0)}});
                return context.value(QString::fromLatin1(sql), {{nomes[0], args.value(0)}, {nomes[1], args.value(0)}});
            });
    };
    add("DOBRO", "SELECT :Valor * 2 FROM DUAL WHERE :VALOR IS NOT NULL", {"valor"});
    add("SOBRA", "SELECT :VALOR FROM DUAL", {"VALOR", "EXTRA"});
    add("FALTA", "SELECT :VALOR + :OUTRO FROM DUAL", {"Valor"});
}
const embedded::PackageRegistrar registrar(addPkgTesteBinds);

const QString kLeitor = QStringLiteral(R"(
CREATE USER LEITOR IDENTIFIED BY senha;
GRANT EXECUTE ON ZELVA_FIN.PKG_TITULO_RECEBER TO LEITOR;
)");

// Every row of a query calls the stand-in with its own value: each call
// answers for the value it was given, and a bind the text does not take or
// a name of the text left unbound is refused on every call, the package
// named.
TEST(PackageStatementBinds, EachCallBindsItsOwnValuesByTheTextsNames)
{
    test::TestDatabase db(kLeitor, true);
    auto leitor = db.login(QStringLiteral("LEITOR"), QStringLiteral("senha"));
    auto linhas = leitor->prepare(
        QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_RECEBER.TESTE_BINDS_DOBRO(X) FROM (SELECT 1 X FROM DUAL"
                       " UNION ALL SELECT 2 FROM DUAL UNION ALL SELECT NULL FROM DUAL)"));
    linhas->execute();
    QStringList dobros;
    while (linhas->next())
        dobros << (linhas->value(0).isNull() ? QStringLiteral("<null>") : linhas->value(0).toString());
    EXPECT_EQ(dobros.join(u' ').toStdString(), "2 4 <null>");
    const struct {
        const char* chamada;
        const char* erro;
    } recusas[] = {
        {"SELECT ZELVA_FIN.PKG_TITULO_RECEBER.TESTE_BINDS_SOBRA(1) FROM DUAL",
         "ORA-01036: nome/número de variável ilegal: :EXTRA\nORA-06512: em "
         "\"ZELVA_FIN.PKG_TITULO_RECEBER.TESTE_BINDS_SOBRA\""},
        {"SELECT ZELVA_FIN.PKG_TITULO_RECEBER.TESTE_BINDS_FALTA(1) FROM DUAL",
         "ORA-01008: nem todas as variáveis são limitadas: :OUTRO\nORA-06512: em "
         "\"ZELVA_FIN.PKG_TITULO_RECEBER.TESTE_BINDS_FALTA\""},
    };
    for (const auto& recusa : recusas)
        for (int vez = 0; vez < 2; ++vez) {
            const QString erro =
                test::errorOf([&] { (void)primeiroValor(*leitor, QString::fromLatin1(recusa.chamada)); });
            EXPECT_TRUE(erro.contains(QString::fromUtf8(recusa.erro))) << recusa.chamada << ": " << erro.toStdString();
        }
}

// A package of its caller's rights reads only what its caller may: the
// refusal inside the function reaches the query that called it with the
// package named and the package's statement as its detail.
TEST(PackageStatementRights, ACallersRightsPackageIsRefusedWhatItsCallerIs)
{
    test::TestDatabase db(kCaixa, true);
    auto caixa = db.login(QStringLiteral("CAIXA"), QStringLiteral("senha"));
    try {
        (void)primeiroValor(*caixa,
                            QStringLiteral("SELECT ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO(SEQUENCIAL_TITULO_RECEBER)"
                                           "  FROM ZELVA_FIN.TITULO_RECEBER WHERE ROWNUM = 1"));
        FAIL() << "the open amount read the receipts CAIXA may not read";
    } catch (const EDatabaseError& e) {
        const QStringList linhas = e.Message().split(u'\n');
        ASSERT_EQ(linhas.size(), 2) << e.Message().toStdString();
        EXPECT_TRUE(linhas[0].startsWith(
            QStringLiteral("ORA-01031: insufficient privileges (falta SELECT em ZELVA_FIN.RECEBIMENTO")))
            << linhas[0].toStdString();
        EXPECT_EQ(linhas[1].toStdString(), "ORA-06512: em \"ZELVA_FIN.PKG_TITULO_RECEBER.VALOR_ABERTO\"");
        EXPECT_TRUE(e.Statement().endsWith(QStringLiteral("WHERE T.SEQUENCIAL_TITULO_RECEBER = :TITULO")))
            << e.Statement().toStdString();
    }
}

}  // namespace
}  // namespace zelva
