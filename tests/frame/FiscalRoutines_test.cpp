/*
 * Runs the fiscal routines against a test database filled from one SQL script and checks the
 * returned value, the state of a control or the dialog they lead to. The routines take no
 * connection argument, so the Fiscal fixture attaches a TDatabase named Data_Base to the test
 * connection before a test body runs. Expected messages are queued on a scripted responder ahead
 * of the call, and the tests that queue them end with verify(). The routines that call stored
 * package functions get a PackageSession as their handle instead, which records the SQL and the
 * bound values and answers with one fixed row.
 */
#include "frame/FiscalRoutines.h"

#include <map>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/DataSource.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva {
namespace {

// Rows shared by the tests of the Fiscal fixture, so a change here can alter several of them.
// Situations '001', '02' and '0AB' carry TRIBUTACAO_MONOFASICA 1 on purpose: when they are
// refused, the reason must be the code itself and not the flag. The two fuel rows have the same
// ANP code and adjoining validities, the second with no end date. Product 101 has a unit of its
// own but no fiscal classification, customer 2 has a blank state, and company 2 leaves two of its
// SEFAZ parameters unset.
constexpr const char* kRowsFiscal = R"(
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('051', 1, 0);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('002', 0, 1);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('015', 0, 1);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('053', 0, 1);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('061', 0, 1);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('001', 0, 1);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('102', 0, NULL);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('02', 0, 1);
INSERT INTO ZELVA_FIS.SITUACAO_TRIBUTARIA (CODIGO_SITUACAO_TRIBUTARIA, DIFERIMENTO, TRIBUTACAO_MONOFASICA) VALUES ('0AB', 0, 1);
INSERT INTO ZELVA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_NCM, UNIDADE_TRIBUTAVEL) VALUES (1, '27101259', 'LT');
INSERT INTO ZELVA_MAT.MATERIAL (CODIGO_MATERIAL, DESCRICAO, UNIDADE_MEDIDA, CODIGO_PRODUTO_ANP) VALUES (10, 'Diesel S10', 'LT', '820101034');
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL, UNIDADE_MEDIDA, ID_CLASSIFICACAO_FISCAL) VALUES (100, 'Diesel S10', 10, 'LT', 1);
INSERT INTO ZELVA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_MATERIAL, UNIDADE_MEDIDA, ID_CLASSIFICACAO_FISCAL) VALUES (101, 'Sem classificação', 10, 'M3', NULL);
INSERT INTO ZELVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC (ID_COMBUSTIVEL, CODIGO_PRODUTO_ANP, ADREM_ICMS, INDICE_MISTURA, INICIO_VIGENCIA, FIM_VIGENCIA)
    VALUES (1, '820101034', 1.0635, 0.12, TO_DATE('01/01/2024', 'DD/MM/YYYY'), TO_DATE('31/01/2025', 'DD/MM/YYYY'));
INSERT INTO ZELVA_FIS.COMBUSTIVEIS_TRIB_MONOFASIC (ID_COMBUSTIVEL, CODIGO_PRODUTO_ANP, ADREM_ICMS, INDICE_MISTURA, INICIO_VIGENCIA, FIM_VIGENCIA)
    VALUES (2, '820101034', 1.1200, 0.14, TO_DATE('01/02/2025', 'DD/MM/YYYY'), NULL);
INSERT INTO ZELVA_FIN.HOMOLOGACAO_BOLETO (SEQUENCIAL_CONTA_CORRENTE, ID_ESPECIE_COBRANCA, HOMOLOGADO) VALUES (7, 3, 1);
INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (1, 'Venda', 1);
INSERT INTO ZELVA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO, ATIVA) VALUES (2, 'Antiga', 0);
INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (1, 'Monitoramento Ravex', 'https://ravex.exemplo');
INSERT INTO ZELVA_MAT.INTEGRACAO_API (ID_INTEGRACAO_API, NOME, URL) VALUES (2, 'Webhook Sem URL', NULL);
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (1, 1, 'Viagem');
INSERT INTO ZELVA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO) VALUES (2, 2, 'Pedido');
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF) VALUES (1, 'Vale Verde', 'SP');
INSERT INTO ZELVA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, UF) VALUES (2, 'Sem estado', '  ');
INSERT INTO ZELVA_MAT.ESTADO (UF, NOME, CODIGO_REGIAO_UF) VALUES ('SP', 'São Paulo', 'SE');
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, IGNORAR_CONSULTA_SEFAZ) VALUES (1, 'Consulta', 0);
INSERT INTO ZELVA_VEN.ENTIDADE (ID_ENTIDADE, RAZAO_SOCIAL, IGNORAR_CONSULTA_SEFAZ) VALUES (2, 'Ignora', 1);
INSERT INTO ZELVA_VEN.PARAMETROS (CODIGO_EMPRESA, CONSULTAR_SEFAZ_CADASTRO, CONSULTAR_SEFAZ_PEDIDO, CONSULTAR_SEFAZ_FAT_ORIGINACAO) VALUES (1, 1, 0, 1);
INSERT INTO ZELVA_VEN.PARAMETROS (CODIGO_EMPRESA, CONSULTAR_SEFAZ_PEDIDO) VALUES (2, 1);
)";

// Gives each test its own database and dialog script. Members are destroyed in reverse order of
// declaration, so the responder scope ends before the responder it refers to, and the TDatabase
// goes before the connection it was attached to.
class Fiscal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Company 1 becomes the current one; the case in TaxpayerRegistryQueries that passes
        // company 0 relies on this.
        tdb.state().company = 1;
        database.SetHandle(&tdb.connection());
    }
    // Detaches the handle while the test connection still exists, because the members are
    // destroyed after TearDown.
    void TearDown() override { database.SetHandle(nullptr); }

    // The script holds accented text such as 'São Paulo', so it has to be read as UTF-8.
    test::TestDatabase tdb{QString::fromUtf8(kRowsFiscal)};
    TDatabase database{QStringLiteral("Data_Base")};
    ScriptedResponder responder;
    DialogResponderScope scope{responder};
};

// A situation counts as monophasic when its code has three characters, ends in a number other than
// 01 and its row has the flag set. '015' ends in 15 and passes, while '001' has the flag too but
// ends in 01. A null flag, as in '102', and a code without a row both give false.
TEST_F(Fiscal, MonophasicSituations)
{
    const struct { const char* codigo; bool monofasica; } cases[] = {
        {"002", true}, {"015", true}, {"053", true}, {"061", true},
        {"001", false},   // ends in 01
        {"102", false},   // not monophasic
        {"02", false},    // two characters
        {"0AB", false},   // its end is no number
        {"999", false},   // no such situation
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerificaTributacaoMonofasica(QString::fromLatin1(c.codigo)), c.monofasica) << c.codigo;
}

// Covers the taxable unit of a product and the fuel rates of a material on a given date.
TEST_F(Fiscal, ProductTaxesAndFuel)
{
    // Product 100 points to classification 1, whose UNIDADE_TRIBUTAVEL is LT.
    EXPECT_EQ(PegaUnidadeTributavel(100), QStringLiteral("LT"));
    // There is no fallback to the product's own unit: 101 is measured in M3, but without a
    // classification the result is empty, the same as for a product that does not exist.
    EXPECT_EQ(PegaUnidadeTributavel(101), QString());
    EXPECT_EQ(PegaUnidadeTributavel(999), QString());

    // The date picks the row by validity. The second case is 18:00 on 31/01/2025, while
    // FIM_VIGENCIA is midnight of that day, so a plain comparison with the time left in would miss
    // row 1. In the third case the null end date leaves row 2 open, which gives 1.12 and 0.14.
    const struct { const char* caso; TDateTime entrada; double adrem; double indice; } cases[] = {
        {"first validity", EncodeDate(2024, 6, 1), 1.0635, 0.12},
        {"its last day", EncodeDate(2025, 1, 31) + 0.75, 1.0635, 0.12},
        {"open end", EncodeDate(2026, 12, 17), 1.12, 0.14},
        {"before any", EncodeDate(2023, 12, 31), 0, 0},
    };
    for (const auto& c : cases) {
        // Both outputs start at -1, a value no case expects, so a 0 afterwards proves that the
        // routine wrote it and did not just leave the variable alone.
        double adrem = -1;
        double indice = -1;
        // The third argument is a material code: material 10 carries ANP code 820101034, which
        // leads to the fuel rows.
        PegaDadosCombustivel(adrem, indice, 10, c.entrada);
        EXPECT_DOUBLE_EQ(adrem, c.adrem) << c.caso;
        EXPECT_DOUBLE_EQ(indice, c.indice) << c.caso;
    }
    double adrem = -1;
    double indice = -1;
    // Material 99 does not exist, and the outputs are set to zero just as for a date before the
    // first validity.
    PegaDadosCombustivel(adrem, indice, 99, EncodeDate(2024, 6, 1));
    EXPECT_EQ(adrem, 0);
    EXPECT_EQ(indice, 0);
}

// Follows one control through the enabled and disabled states. The rule comes from the DIFERIMENTO
// flag of the situation, 1 for '051' and 0 for '002', unless the caller passes the flag itself.
TEST_F(Fiscal, DeferralField)
{
    TQuery q(database);
    // A constant from DUAL gives the control a field with a value other than zero, so the later
    // reset to 0 can be seen.
    q.SQL.Add(QStringLiteral("SELECT 5 ALIQUOTA_DIFERIMENTO FROM DUAL"));
    TUpdateSQL upd;
    // The update statement is just an SQL comment: together with CachedUpdates it makes the query
    // editable without a table behind the field.
    upd.ModifySQL.Add(QStringLiteral("/* em memória */"));
    q.CachedUpdates = true;
    q.UpdateObject = &upd;
    q.Open();
    TDataSource ds(&q);
    TDBEdit edit;
    edit.SetDataSource(&ds);
    edit.SetDataField(QStringLiteral("ALIQUOTA_DIFERIMENTO"));

    HabilitaCampoDiferimento(QStringLiteral("051"), &edit);
    EXPECT_TRUE(edit.isEnabled()) << "051 defers";
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(Qt::white));

    // The dataset is put in edit state because disabling the control also changes the record: the
    // 5 read from DUAL becomes 0.
    q.Edit();
    HabilitaCampoDiferimento(QStringLiteral("002"), &edit);
    EXPECT_FALSE(edit.isEnabled());
    EXPECT_EQ(q.FieldByName(QStringLiteral("ALIQUOTA_DIFERIMENTO")).AsInteger(), 0);

    // Given explicitly, no situation is read.
    HabilitaCampoDiferimento(QStringLiteral("inexistente"), &edit, 1);
    EXPECT_TRUE(edit.isEnabled());
    HabilitaCampoDiferimento(QString(), &edit);
    EXPECT_FALSE(edit.isEnabled()) << "no situation and no deferral";
}

// Decides whether the taxpayer registry is to be consulted, first by entity alone, then by
// context, entity and company together.
TEST_F(Fiscal, TaxpayerRegistryQueries)
{
    // True means that the consultation goes ahead. Entity 2 has IGNORAR_CONSULTA_SEFAZ set to 1
    // and gives false; entity 0 and an entity without a row count as not skipping it.
    EXPECT_TRUE(VerificaIgnorarConsultaSefaz(0));
    EXPECT_TRUE(VerificaIgnorarConsultaSefaz(1));
    EXPECT_FALSE(VerificaIgnorarConsultaSefaz(2));
    EXPECT_TRUE(VerificaIgnorarConsultaSefaz(99)) << "no such entity";

    // The consultation is due when the entity does not skip it and the company's parameter for
    // that context is 1. PEDIDO shows the company's part: the parameter is 0 in company 1 and 1 in
    // company 2, so the same entity gives false and then true. Contexts are compared with regard
    // to case, and an unknown one such as ROMANEIO gives false.
    const struct { const char* contexto; double entidade; double empresa; bool devida; } cases[] = {
        {"ENTIDADE", 1, 1, true},
        {"ENTIDADE", 2, 1, false},        // the entity skips it
        {"entidade", 1, 1, false},        // the word exactly
        {"PEDIDO", 1, 1, false},          // not asked in company 1
        {"PEDIDO", 1, 2, true},
        {"FATORIGINACAO", 1, 0, true},    // 0: the current company, 1
        {"ROMANEIO", 1, 1, false},
        {"ENTIDADE", 1, 3, false},        // no parameter row
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerificaConsultaSefaz(QString::fromLatin1(c.contexto), c.entidade, c.empresa), c.devida)
            << c.contexto << " " << c.entidade << " " << c.empresa;
}

// Both routines return false on refusal and tell the user why, so the returned value and the
// message are checked together.
TEST_F(Fiscal, BoletoHomologationAndOrderCategories)
{
    // Account 7 with kind 3 is the one homologated pair, and no message is scripted for it even
    // though the second argument asks for one.
    EXPECT_TRUE(VerificaHomologacaoBoleto(QStringLiteral("1234-5"), true, 7, 3));
    // With false as second argument the refusal is silent: kind 4 has no row, yet no dialog has
    // been queued at this point.
    EXPECT_FALSE(VerificaHomologacaoBoleto(QStringLiteral("1234-5"), false, 7, 4));
    // The kind is padded to five digits in the text, 4 becoming 00004, and the account appears as
    // the text passed in, not as its sequence number 7.
    responder.expectMessage(QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta 1234-5, "
                                           "espécie de cobrança 00004  e não será possível a emissão do boleto, por "
                                           "favor, contacte o administrador do sistema!"),
                            mrOk, QStringLiteral(".:: Advertência ::."));
    EXPECT_FALSE(VerificaHomologacaoBoleto(QStringLiteral("1234-5"), true, 7, 4));

    // Category 0 is accepted although the table has no such row.
    EXPECT_TRUE(VerificaCategoriaPedido(0));
    EXPECT_TRUE(VerificaCategoriaPedido(1));
    // The two refusals have texts of their own and are queued in the order of the calls below:
    // category 2 exists with ATIVA 0, category 9 does not exist.
    responder.expectMessage(QStringLiteral("Atenção! Esta categoria está desativada!"), mrOk, QStringLiteral("Atenção"))
        .expectMessage(QStringLiteral("Categoria não cadastrada!"), mrOk, QStringLiteral("Atenção"));
    EXPECT_FALSE(VerificaCategoriaPedido(2));
    EXPECT_FALSE(VerificaCategoriaPedido(9));
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// Looks up a resource of an integration by name, and the region of a customer through its state.
TEST_F(Fiscal, IntegrationsAndRegions)
{
    // The integration is found by part of its name and without regard to case: 'ravex' matches
    // 'Monitoramento Ravex', and 'VIAGEM' matches 'Viagem'.
    EXPECT_TRUE(VerificaRecursoIntegracao(QStringLiteral("ravex"), QStringLiteral("VIAGEM")));
    // Pedido is a resource of integration 2, so its existence does not help integration 1. The
    // next call names the right owner and still fails, because that one has a null URL.
    EXPECT_FALSE(VerificaRecursoIntegracao(QStringLiteral("ravex"), QStringLiteral("Pedido")));
    EXPECT_FALSE(VerificaRecursoIntegracao(QStringLiteral("webhook"), QStringLiteral("Pedido"))) << "no URL";
    EXPECT_FALSE(VerificaRecursoIntegracao(QStringLiteral("outra"), QStringLiteral("Viagem")));

    // Customer 1 has state SP, whose ESTADO row gives region SE. A blank state and an unknown
    // customer both give an empty text, not an error.
    EXPECT_EQ(PegaRegiaoUFCliente(1), QStringLiteral("SE"));
    EXPECT_EQ(PegaRegiaoUFCliente(2), QString());
    EXPECT_EQ(PegaRegiaoUFCliente(9), QString());
}

// Refusal means a message followed by EAbort, so code after the check in a caller does not run.
// The right is read from the employee row with the user's name, and three states are tried in
// turn: no row, a null right and a right of 0.
TEST_F(Fiscal, CteInvoicingRight)
{
    const char* const aviso = "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                              "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
    responder.expectMessage(QString::fromUtf8(aviso));
    EXPECT_THROW(VerificaPermissaoFaturarCTe(), EAbort) << "the user has no employee row";

    TQuery q(database);
    q.SQL.Add(QStringLiteral("INSERT INTO ZELVA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, CTE_PERMITIR_FATURAR)"
                             " VALUES (1, 'Dono', 'ZELVA', :PERMITIR)"));
    // Null is not the same as 0 here: an employee whose right was left unset may invoice, and the
    // 0 written by the later update is what takes the right away.
    q.ParamByName(QStringLiteral("PERMITIR")).SetNull();
    q.ExecSQL();
    EXPECT_NO_THROW(VerificaPermissaoFaturarCTe()) << "null permits";
    q.SQL.Clear();
    q.SQL.Add(QStringLiteral("UPDATE ZELVA_RH.FUNCIONARIO SET CTE_PERMITIR_FATURAR = 0"));
    q.ExecSQL();
    // The message is queued a second time because the first expectation was for the refusal before
    // the insert.
    responder.expectMessage(QString::fromUtf8(aviso));
    EXPECT_THROW(VerificaPermissaoFaturarCTe(), EAbort);
    EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
}

// The stored packages' functions answer through the session: this one
// records what it was asked and gives one value.
class PackageSession : public db::Connection {
public:
    PackageSession(QString column, QVariant answer) : m_columnName(std::move(column)), m_answer(std::move(answer)) {}
    // Keeps the text of the latest statement, replacing the one before, and hands out an Answer
    // that refers back to this session. The session therefore has to outlive the statements it
    // prepares.
    std::unique_ptr<db::Statement> prepare(const QString& sql) override
    {
        sent = sql;
        return std::make_unique<Answer>(*this, sql);
    }
    void startTransaction() override {}
    void commit() override {}
    void rollback() override {}
    // Transactions have no effect here, so the session reports that none is open.
    bool inTransaction() const override { return false; }
    QString userName() const override { return QStringLiteral("ZELVA"); }

    QString sent;
    // Values by parameter name, gathered over all statements of the session; binding the same name
    // again replaces the value.
    std::map<QString, QVariant> bound;

private:
    // A statement with exactly one row and one column, whatever the SQL says.
    class Answer : public db::Statement {
    public:
        Answer(PackageSession& session, const QString& sql) : m_session(session)
        {
            // Parameter names are taken from the SQL itself: a colon followed by word characters.
            // ':sequencial_produto, :tipo' gives SEQUENCIAL_PRODUTO and TIPO, in upper case, which
            // is how the tests look them up.
            static const QRegularExpression bind(QStringLiteral(":(\\w+)"));
            for (auto it = bind.globalMatch(sql); it.hasNext();) {
                const QString name = it.next().captured(1).toUpper();
                // A name used several times in the SQL is listed once, at the place of its first
                // use.
                if (std::find(m_names.begin(), m_names.end(), name) == m_names.end())
                    m_names.push_back(name);
            }
            m_column.name = m_session.m_columnName;
            // The column type follows the scripted answer: text for a QString, integer for
            // anything else, such as the qint64 values below.
            m_column.type = m_session.m_answer.typeId() == QMetaType::QString ? db::FieldType::String
                                                                              : db::FieldType::Integer;
        }
        const std::vector<QString>& parameterNames() const override { return m_names; }
        void bind(const QString& name, const db::BindValue& value) override { m_session.bound[name] = value.value; }
        void execute() override {}
        // The exchange returns the old m_read and sets it to true, so the first call reports a row
        // and later calls report the end.
        bool next() override { return !std::exchange(m_read, true); }
        int columnCount() const override { return 1; }
        const db::ColumnInfo& column(int) const override { return m_column; }
        QVariant value(int) const override { return m_session.m_answer; }
        int rowsAffected() const override { return 0; }

    private:
        PackageSession& m_session;
        std::vector<QString> m_names;
        db::ColumnInfo m_column;
        bool m_read = false;
    };
    QString m_columnName;
    QVariant m_answer;
};

// Checks the call that is sent, its arguments and the way back of the result. No package has to
// exist, since the answer comes from the session.
TEST(FiscalPackages, CallTheFunctionsWithTheirArguments)
{
    TDatabase database{QStringLiteral("Data_Base")};
    {
        // The column name given here must be the one the routine reads from its result, which is
        // why it differs from block to block.
        PackageSession session(QStringLiteral("TRIBUTACAO"), QVariant(qint64(1)));
        database.SetHandle(&session);
        EXPECT_EQ(PegaTributacaoMonofasicaProduto(QStringLiteral("E"), 100), 1);
        EXPECT_TRUE(session.sent.contains(u"ZELVA_ven.pkg_produto_origem_combustivel.produto_tributacao_monofasica("
                                          u":sequencial_produto, :tipo)"));
        // The arguments are compared by name, so a swap of product and type in the call would show
        // up here.
        EXPECT_EQ(session.bound[QStringLiteral("SEQUENCIAL_PRODUTO")].toDouble(), 100);
        EXPECT_EQ(session.bound[QStringLiteral("TIPO")].toString(), QStringLiteral("E"));
    }
    {
        PackageSession session(QStringLiteral("LIBERACAO"), QVariant(qint64(2)));
        database.SetHandle(&session);
        EXPECT_EQ(VerificaLiberacaoVencimento(QStringLiteral("NF123"), QStringLiteral("DEMO"), 1, 55,
                                              EncodeDate(2026, 12, 20)),
                  2);
        EXPECT_TRUE(session.sent.contains(u"pkg_titulo_pagar.LiberacaoVencimentoPagar(:codigo_empresa, "
                                          u":codigo_fornecedor, :numero_titulo, :usuario_liberado, :data_vencimento)"));
        EXPECT_EQ(session.bound[QStringLiteral("NUMERO_TITULO")].toString(), QStringLiteral("NF123"));
        // The due date arrives as a date serial number, hence the comparison as a double.
        EXPECT_EQ(session.bound[QStringLiteral("DATA_VENCIMENTO")].toDouble(), EncodeDate(2026, 12, 20));
    }
    {
        // A text answer makes the column a String. The number is formatted by the stored function,
        // so the routine is expected to pass '000123-01' through unchanged.
        PackageSession session(QStringLiteral("RETORNO"), QVariant(QStringLiteral("000123-01")));
        database.SetHandle(&session);
        EXPECT_EQ(FormataNumeroTituloReceber(QStringLiteral("123"), QStringLiteral("-"), QStringLiteral("000000"), 1, 1),
                  QStringLiteral("000123-01"));
        EXPECT_TRUE(session.sent.contains(u"from ZELVA.config_ZELVA"));
        EXPECT_EQ(session.bound[QStringLiteral("P_SEPARADOR")].toString(), QStringLiteral("-"));
    }
    // The database outlives the sessions, each of which belongs to its own block, so it must not
    // keep a handle when it is destroyed.
    database.SetHandle(nullptr);
}

}  // namespace
}  // namespace zelva
