/*
 * Checks the free look-up routines, which take no connection argument and work on the database the
 * fixture names Data_Base. The fixture loads a small set of rows, wraps the test connection in a
 * recording one and hands that to the database, so a test can compare the value returned and also
 * the text of the statements sent. Between calls the tests change the handle, the clock, the
 * company or the rows to reach each branch. Routines that need no database are tested apart, with
 * plain arguments or an environment variable as input.
 */
#include "frame/DatabaseRoutines.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDialog>
#include <QSysInfo>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "support/RecordingConnection.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

using test::RecordingConnection;

// The rows are picked for their edge cases: company 2 has a null RAMO_ATIVIDADE, layout 11 is
// inactive, entity 8 has a null ATIVA and the message for ORA-99998 is only blanks. No row sets
// LOGOTIPO, so the logo starts out null. The sequence starts at 41, which makes the first value
// drawn known. Changing a row here changes what several tests expect.
const char* const kRows = R"(
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Comércio Zelva Ltda', 'Atacado');
INSERT INTO ZELVA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Indústria do Sul S/A', NULL);
INSERT INTO ZELVA.CONFIG_ZELVA (ID_CONFIG, DESCRICAO, ATIVA_LOG_AUDITORIA) VALUES (1, 'Instalação', 0);
INSERT INTO ZELVA.PARAMETERS (NAME) VALUES ('zeta');
INSERT INTO ZELVA.PARAMETERS (NAME) VALUES ('alfa');
INSERT INTO ZELVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (10, 'Layout', 1);
INSERT INTO ZELVA_VEN.LAYOUT_EXP (ID_LAYOUT_EXP, DESCRICAO, ATIVO) VALUES (11, 'Inativo', 0);
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, ATIVA) VALUES (7, 'Cliente Sete', 1);
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, ATIVA) VALUES (8, 'Cliente Oito', NULL);
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-00001', 'Registro já cadastrado.');
INSERT INTO ZELVA.MENSAGEM_ERRO (CODIGO, MENSAGEM) VALUES ('ORA-99998', '   ');
CREATE SEQUENCE ZELVA.SEQ_TESTE START WITH 41 INCREMENT BY 1;
)";

class Routines : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&session); }
    // The order of these members matters: session is built on tdb's connection and database is
    // given a pointer to session. Members are destroyed in reverse, so the database goes first and
    // the connection last.
    test::TestDatabase tdb{QString::fromUtf8(kRows)};
    RecordingConnection session{tdb.connection()};
    TDatabase database{QStringLiteral("Data_Base")};
};

TEST_F(Routines, PegaValorCampoStatementAndValue)
{
    struct Case {
        const char* name;
        const char* table;
        const char* column;
        const char* key;
        const char* condition;
        QVariant keyValue;
        const char* sql;
        QVariant expected;
    };
    // The key value is bound as :1, while the condition is pasted on a second line within
    // parentheses, which keep an OR inside it from undoing the key comparison. Each line ends in
    // CR LF, the last one too. An invalid QVariant as the expected value stands for Null, wanted
    // alike for an absent row, a row the condition excludes and a null column.
    const Case cases[] = {
        {"no condition: one line", "ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 1,
         "SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\r\n", QStringLiteral("Comércio Zelva Ltda")},
        {"condition: a second line", "ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAMO_ATIVIDADE IS NULL", 2,
         "SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\r\nAND (RAMO_ATIVIDADE IS NULL)\r\n",
         QStringLiteral("Indústria do Sul S/A")},
        {"condition excludes the row", "ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "RAMO_ATIVIDADE IS NULL", 1,
         "SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\r\nAND (RAMO_ATIVIDADE IS NULL)\r\n",
         QVariant()},
        {"no row: Null", "ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", 99,
         "SELECT RAZAO_SOCIAL FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\r\n", QVariant()},
        {"text key", "ZELVA.MENSAGEM_ERRO", "MENSAGEM", "CODIGO", "", QStringLiteral("ORA-00001"),
         "SELECT MENSAGEM FROM ZELVA.MENSAGEM_ERRO WHERE CODIGO = :1\r\n", QStringLiteral("Registro já cadastrado.")},
        {"null column of a present row", "ZELVA_FIS.EMPRESA", "RAMO_ATIVIDADE", "CODIGO_EMPRESA", "", 2,
         "SELECT RAMO_ATIVIDADE FROM ZELVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :1\r\n", QVariant()},
    };
    for (const Case& c : cases) {
        session.sent.clear();
        const QVariant value = PegaValorCampo(QString::fromUtf8(c.table), QString::fromUtf8(c.column),
                                              QString::fromUtf8(c.key), QString::fromUtf8(c.condition), c.keyValue);
        // last() needs a list that is not empty, so a case that sent nothing has to end the test
        // here.
        ASSERT_FALSE(session.sent.isEmpty()) << c.name;
        EXPECT_EQ(session.sent.last(), QString::fromUtf8(c.sql)) << c.name;
        // An invalid QVariant and a valid one that holds null both pass as Null; the test does not
        // tell them apart.
        EXPECT_EQ(value.isValid() && !value.isNull(), c.expected.isValid()) << c.name;
        if (c.expected.isValid()) {
            EXPECT_EQ(value.toString(), c.expected.toString()) << c.name;
        }
    }
}

TEST_F(Routines, NamesArePasted_OnlyWhenTheyAreNames)
{
    struct Case {
        const char* name;
        const char* table;
        const char* column;
        const char* key;
    };
    // Table and column names cannot be bound, so they become part of the statement's text and have
    // to be checked first. Each case spoils one of the three names and leaves the other two valid,
    // which shows that each is checked on its own.
    const Case cases[] = {
        {"table", "ZELVA_FIS.EMPRESA; DROP TABLE ZELVA.PARAMETERS", "RAZAO_SOCIAL", "CODIGO_EMPRESA"},
        {"column", "ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL FROM ZELVA.PARAMETERS --", "CODIGO_EMPRESA"},
        {"key column", "ZELVA_FIS.EMPRESA", "RAZAO_SOCIAL", "1 = 1 OR CODIGO_EMPRESA"},
    };
    for (const Case& c : cases) {
        session.sent.clear();
        EXPECT_THROW((void)PegaValorCampo(QString::fromUtf8(c.table), QString::fromUtf8(c.column), QString::fromUtf8(c.key),
                                          QString(), 1),
                     EDatabaseError)
            << c.name;
        EXPECT_THROW((void)PegaValoresRegistro(QString::fromUtf8(c.table), QString::fromUtf8(c.column),
                                               QString::fromUtf8(c.key), QString(), 1),
                     EDatabaseError)
            << c.name;
        // The refusal has to come before anything is sent. An error raised by the engine would
        // satisfy EXPECT_THROW too, but the text would have reached the session by then.
        EXPECT_TRUE(session.sent.isEmpty()) << c.name;
    }
    EXPECT_THROW((void)PegaConfiguracao(QStringLiteral("DESCRICAO FROM ZELVA.PARAMETERS --")), EDatabaseError);
    EXPECT_THROW((void)PegaProximoSequencial(QStringLiteral("X; DROP TABLE Y")), EDatabaseError);
}

TEST_F(Routines, PegaValoresRegistro)
{
    // The check on names still lets through an alias after the table, a star for the columns and a
    // key column qualified with the alias.
    const auto row = PegaValoresRegistro(QStringLiteral("ZELVA_FIS.EMPRESA E"), QStringLiteral("*"),
                                         QStringLiteral("E.CODIGO_EMPRESA"), QString(), 2);
    ASSERT_TRUE(row.has_value());
    // Guards the indexed access on the next line.
    ASSERT_GE(row->Count(), 3);
    EXPECT_EQ((*row)[0].Name.toUpper(), QStringLiteral("CODIGO_EMPRESA"));
    // The names are asked for in lower and in upper case, and both must match. A null column reads
    // as empty text, whereas a name the row does not have gives a null pointer from FindParam.
    EXPECT_EQ(row->ParamByName(QStringLiteral("razao_social")).AsString, QStringLiteral("Indústria do Sul S/A"));
    EXPECT_EQ(row->ParamByName(QStringLiteral("RAMO_ATIVIDADE")).AsString, QString());
    EXPECT_EQ(row->ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsString, QStringLiteral("2"));
    EXPECT_EQ(row->FindParam(QStringLiteral("NAO_EXISTE")), nullptr);

    // No row gives an empty optional, which a caller can tell from a row whose columns are null.
    EXPECT_FALSE(PegaValoresRegistro(QStringLiteral("ZELVA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                     QStringLiteral("CODIGO_EMPRESA"), QString(), 99)
                     .has_value());
}

TEST_F(Routines, CompanyLookUps)
{
    struct Case {
        double code;
        const char* nome;
        const char* ramo;
    };
    // The name comes back in upper case, accents included, so Comércio becomes COMÉRCIO, while
    // RAMO_ATIVIDADE comes back as stored. A null column and an unknown company both read as empty
    // text.
    const Case cases[] = {
        {1, "COMÉRCIO ZELVA LTDA", "Atacado"},
        {2, "INDÚSTRIA DO SUL S/A", ""},
        {99, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PegaNomeEmpresa(c.code), QString::fromUtf8(c.nome)) << c.code;
        EXPECT_EQ(PegaRamoAtividadeEmpresa(c.code), QString::fromUtf8(c.ramo)) << c.code;
    }
}

TEST_F(Routines, PegaNomeEmpresaAllCompaniesWithoutTheDatabase)
{
    database.SetHandle(nullptr);  // any statement would now fail
    session.sent.clear();
    // Zero and negative codes stand for all companies. The case -0.5 covers the span between -1
    // and 0, which would turn into 0 if the code were cut to an integer.
    for (double code : {0.0, -1.0, -0.5})
        EXPECT_EQ(PegaNomeEmpresa(code), QStringLiteral("<Todas>")) << code;
    EXPECT_TRUE(session.sent.isEmpty());
}

TEST_F(Routines, SessionFacts)
{
    EXPECT_EQ(PegaUsuario(), QStringLiteral("ZELVA"));
    EXPECT_EQ(PegaCodigoUsuario(), tdb.state().uid);
    tdb.state().company = 2;
    EXPECT_EQ(PegaEmpresa(), 2);
    // A fixed clock makes the server's time predictable. The date is a count of days and the time
    // a fraction of a day, so their sum is one moment, printed with the day first.
    tdb.state().clock = [] { return EncodeDate(2026, 3, 4) + EncodeTime(13, 14, 15); };
    EXPECT_EQ(DateTimeToStr(PegaDataServidor()), QStringLiteral("04/03/2026 13:14:15"));
}

TEST_F(Routines, SmallLookUps)
{
    EXPECT_EQ(PegaConfiguracao(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Instalação"));
    // The name expected is the stored alfa in upper case; it sorts before zeta although it was
    // inserted after it.
    EXPECT_EQ(PegaNomeParametro(), QStringLiteral("ALFA"));
    // An inactive layout and a missing one both give 0, as do an entity with a null ATIVA and a
    // missing entity, so the result alone does not tell a caller which it was.
    EXPECT_EQ(PegaLayoutExportacaoAtivo(10), 1.0);
    EXPECT_EQ(PegaLayoutExportacaoAtivo(11), 0.0);
    EXPECT_EQ(PegaLayoutExportacaoAtivo(12), 0.0);
    EXPECT_EQ(PegaEntidadeAtiva(7), 1);
    EXPECT_EQ(PegaEntidadeAtiva(8), 0);
    EXPECT_EQ(PegaEntidadeAtiva(9), 0);
}

TEST_F(Routines, PegaConfiguracaoWithoutTheRowIsNull)
{
    tdb.connection().runScript(QStringLiteral("DELETE FROM ZELVA.CONFIG_ZELVA;"));
    EXPECT_FALSE(PegaConfiguracao(QStringLiteral("DESCRICAO")).isValid());
}

TEST_F(Routines, SettingsAndServerDayArePreparedOnceAndReadAnewOnEachCall)
{
    const QString configuracao = QStringLiteral("SELECT DESCRICAO FROM ZELVA.CONFIG_ZELVA\r\n");
    const QString dia = QStringLiteral("SELECT SYSDATE \"Data\" FROM DUAL\r\n");
    session.sent.clear();
    EXPECT_EQ(PegaConfiguracao(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Instalação"));
    // The script runs on tdb's own connection, beneath the recording one, so it changes the row
    // without adding a statement to session.sent.
    tdb.connection().runScript(QStringLiteral("UPDATE ZELVA.CONFIG_ZELVA SET DESCRICAO = 'Filial';"));
    EXPECT_EQ(PegaConfiguracao(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Filial"));
    tdb.state().clock = [] { return EncodeDate(2026, 3, 4); };
    EXPECT_EQ(PegaDataServidor(), EncodeDate(2026, 3, 4));
    tdb.state().clock = [] { return EncodeDate(2026, 3, 5); };
    EXPECT_EQ(PegaDataServidor(), EncodeDate(2026, 3, 5));
    // Two calls of each look-up leave one entry each: the second call runs the statement already
    // prepared, yet it returned Filial and the new day. The statement is kept, the result is not.
    EXPECT_EQ(session.sent, QStringList({configuracao, dia}));

    // Another session gets the statements prepared on it; without one the look-ups fail.
    RecordingConnection outra{tdb.connection()};
    // outra is built on the same test connection, so it sees the row and the clock as changed
    // above; only its record of statements starts empty.
    database.SetHandle(&outra);
    EXPECT_EQ(PegaConfiguracao(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("Filial"));
    EXPECT_EQ(PegaDataServidor(), EncodeDate(2026, 3, 5));
    EXPECT_EQ(outra.sent, QStringList({configuracao, dia}));
    // outra is local and goes before the fixture's database does, so taking the handle away also
    // keeps the database from pointing to a session that no longer exists.
    database.SetHandle(nullptr);
    EXPECT_THROW((void)PegaConfiguracao(QStringLiteral("DESCRICAO")), EDatabaseError);
    EXPECT_THROW((void)PegaDataServidor(), EDatabaseError);
}

TEST_F(Routines, PegaProximoSequencial)
{
    // Blanks around the name are dropped, so both spellings draw from one sequence: 41, then 42.
    EXPECT_EQ(PegaProximoSequencial(QStringLiteral(" ZELVA.SEQ_TESTE ")), 41.0);
    EXPECT_EQ(PegaProximoSequencial(QStringLiteral("ZELVA.SEQ_TESTE")), 42.0);
    try {
        (void)PegaProximoSequencial(QStringLiteral(" ZELVA.SEQ_NENHUMA "));
        ADD_FAILURE() << "no error";
    } catch (const EDatabaseError& e) {
        // The narrower handler has to stand first, as the first match wins. A missing sequence
        // must arrive as another kind of Exception, with a text that shows the name without its
        // blanks.
        ADD_FAILURE() << "the engine's error came through: " << e.what();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Sequence ZELVA.SEQ_NENHUMA não existe!"));
    }
    // Any other failure keeps its own text.
    database.SetHandle(nullptr);
    try {
        (void)PegaProximoSequencial(QStringLiteral("ZELVA.SEQ_TESTE"));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_FALSE(e.Message().contains(QStringLiteral("não existe!"))) << e.what();
    }
}

TEST_F(Routines, PegaMensagemErro)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The code at the front of the text is looked up in MENSAGEM_ERRO, and the message found
    // replaces the whole text, as for ORA-00001. A code without a row, a message of blanks only
    // and an empty text all give the text back unchanged.
    const Case cases[] = {
        {"ORA-00001: restrição exclusiva violada", "Registro já cadastrado."},
        {"ORA-12345: outra coisa", "ORA-12345: outra coisa"},
        {"ORA-99998: resposta em branco", "ORA-99998: resposta em branco"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PegaMensagemErro(QString::fromUtf8(c.text)), QString::fromUtf8(c.message)) << c.text;
}

TEST_F(Routines, PegaLogotipoEmpresa)
{
    tdb.state().company = 1;
    EXPECT_FALSE(PegaLogotipoEmpresa().has_value());  // null logo

    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // The blob is a PNG encoded in memory. Reading 3 by 2 back shows that the stored bytes were
    // decoded as a picture; the unequal sides would reveal a swap.
    auto s = tdb.connection().prepare(QStringLiteral("UPDATE ZELVA_FIS.EMPRESA SET LOGOTIPO = :L WHERE CODIGO_EMPRESA = 1"));
    s->bind(QStringLiteral("L"), {db::FieldType::Blob, png});
    s->execute();
    const auto logo = PegaLogotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(3, 2));

    // Company 1 has a logo by now, so the empty results from here on stem from the missing row and
    // the missing session, not from a null column.
    tdb.state().company = 99;
    EXPECT_FALSE(PegaLogotipoEmpresa().has_value());  // no row
    database.SetHandle(nullptr);
    EXPECT_FALSE(PegaLogotipoEmpresa().has_value());  // failure swallowed
}

TEST_F(Routines, VerificaRoleUsuario)
{
    EXPECT_TRUE(VerificaRoleUsuario(QStringLiteral("ZELVA_USER")));
    EXPECT_FALSE(VerificaRoleUsuario(QStringLiteral("OUTRA_FUNCAO")));
}

TEST_F(Routines, CriaQueryAndFechaQueries)
{
    std::unique_ptr<TQuery> q;
    // The new query is owned by q, and the reference returned is to that same object, already open
    // and on its first row.
    TQuery& opened = CriaQuery(q, QStringLiteral("select RAZAO_SOCIAL from ZELVA_FIS.EMPRESA order by CODIGO_EMPRESA"));
    ASSERT_EQ(&opened, q.get());
    EXPECT_TRUE(q->Active());
    EXPECT_EQ(q->FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString(), QStringLiteral("Comércio Zelva Ltda"));

    QDialog form;
    QDialog other;
    // Owner ties a query to a form. form has an open and a closed query and other an open one,
    // which shows that FechaQueries closes only those of the form it is given and accepts one
    // already closed. The dialogs are declared before the queries, so they outlive the pointers to
    // them.
    TQuery mine(QStringLiteral("Data_Base"));
    TQuery closedOne(QStringLiteral("Data_Base"));
    TQuery notMine(QStringLiteral("Data_Base"));
    mine.Owner = &form;
    closedOne.Owner = &form;
    notMine.Owner = &other;
    for (TQuery* each : {&mine, &notMine}) {
        each->SQL.Add(QStringLiteral("select 1 X from dual"));
        each->Open();
    }
    FechaQueries(&form);
    EXPECT_FALSE(mine.Active());
    EXPECT_FALSE(closedOne.Active());
    EXPECT_TRUE(notMine.Active());
}

TEST(RoutinesWithoutDatabase, PegaNomeMes)
{
    struct Case {
        int month;
        const char* name;
    };
    // 0 and 13 are the neighbours just outside the range 1 to 12; they and -1 give an empty name
    // instead of an error.
    const Case cases[] = {{1, "Janeiro"}, {3, "Março"}, {12, "Dezembro"}, {0, ""}, {13, ""}, {-1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(PegaNomeMes(c.month), QString::fromUtf8(c.name)) << c.month;
}

TEST(RoutinesWithoutDatabase, PegaNomeEstacao)
{
    // The fallback is worked out from the host name, cut to 15 characters and put in upper case,
    // so the test holds on whatever machine it runs.
    const QString computer = QSysInfo::machineHostName().left(15).toUpper();
    struct Case {
        const char* name;
        const char* clientName;  // nullptr: not set
        QString expected;
    };
    // A ClientName is used, in upper case and with its blanks, when at least four characters
    // remain after trimming: " pc01 " passes, "  abc  " falls back. The exact spelling Console is
    // refused while CONSOLE passes. The font name and a value containing a question mark or a ÿ
    // fall back as well.
    const Case cases[] = {
        {"not set", nullptr, computer},
        {"real client", "estacao-07", QStringLiteral("ESTACAO-07")},
        {"untrimmed value kept", " pc01 ", QStringLiteral(" PC01 ")},
        {"three letters", "abc", computer},
        {"three letters with blanks", "  abc  ", computer},
        {"four letters", "abcd", QStringLiteral("ABCD")},
        {"empty", "", computer},
        {"blanks", "    ", computer},
        {"console", "Console", computer},
        {"console other case", "CONSOLE", QStringLiteral("CONSOLE")},
        {"font name", "MS Sans Serif", computer},
        {"question mark", "PC?01", computer},
        {"y with diaeresis", "PC\xc3\xbf" "01", computer},
    };
    for (const Case& c : cases) {
        if (c.clientName)
            qputenv("ClientName", c.clientName);
        else
            qunsetenv("ClientName");
        EXPECT_EQ(PegaNomeEstacao(), c.expected) << c.name;
    }
    // The variable belongs to the whole process, so it is removed for the tests that run later.
    qunsetenv("ClientName");
    EXPECT_LE(NomeComputador().size(), 15);
}

TEST(RoutinesWithoutDatabase, Iif)
{
    struct Case {
        const char* name;
        QVariant condition;
        int expected;
    };
    // Null counts as false and a number as true unless it is zero. Text goes by its word, so
    // "false" is false although it is not empty.
    const Case cases[] = {
        {"true", true, 1},    {"false", false, 2},  {"one", 1, 1},          {"zero", 0, 2},
        {"Null", QVariant(), 2}, {"text true", QStringLiteral("true"), 1}, {"text false", QStringLiteral("false"), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Iif(c.condition, 1, 2).toInt(), c.expected) << c.name;
}

}  // namespace
}  // namespace zelva
