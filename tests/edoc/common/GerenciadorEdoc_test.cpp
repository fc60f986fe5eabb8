/*
 * Checks how a company's MENSAGEIRO parameter picks the server or the component manager, what
 * loading a company leaves in the shared ParametrosEdoc strings, and which invoicing dates are
 * accepted. The fixture registers a fake creator for both branches, so a test can ask the factory
 * for a manager and read back which creator ran. The parameters and dates come from a test
 * database, which some tests alter by script first.
 */
#include "edoc/common/GerenciadorEdoc.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/database/Query.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/TestDatabase.h"

namespace zelva::edoc {
namespace {

// A manager that only says which branch made it.
class GerenciadorFalso : public IImplementsEdoc {
public:
    explicit GerenciadorFalso(RamoGerenciador r) : ramo(r) {}
    void parametroControleDataFaturamento(int, const QString&, int) override {}
    void gerenciarRomaneio() override {}
    void gerenciarCTe() override {}
    void gerenciarMDFe() override {}
    void gerenciarViagem() override {}
    void gerenciarNFSe(int) override {}
    void gerenciarOrdemCompra(int) override {}
    // Hands the id back in an otherwise empty note.
    TNFe gerenciarNFe(int id) override { return TNFe{id, {}, {}, {}, {}, {}}; }
    void fncSetIdentificador(const QString&) override {}
    void fncSetEmitenteCTe(double) override {}
    // A reference has to be returned and the fake has no query to offer, so it throws.
    TQuery& selecionarNFe() override { throw Exception(QStringLiteral("sem seleção")); }
    TQuery& selecionarCTe() override { throw Exception(QStringLiteral("sem seleção")); }
    RamoGerenciador ramo;
};

class Gerenciador : public ::testing::Test {
protected:
    void SetUp() override { database.SetHandle(&tdb.connection()); }
    void run(const QString& script) { tdb.connection().runScript(script); }
    // Reads the branch through the real factory. The static_cast holds only while the creators
    // registered for both branches make GerenciadorFalso; a test that registers another type must
    // not call this.
    RamoGerenciador ramoDe(double empresa)
    {
        const auto g = CriarGerenciadorEdoc(empresa);
        return static_cast<GerenciadorFalso&>(*g).ramo;
    }

    // Declared before the TDatabase that uses its connection, so the connection is destroyed after
    // it.
    test::TestDatabase tdb{QString(), true};
    TDatabase database{QStringLiteral("Data_Base")};
    // Counts the managers made by both creators. The lambdas below reach it through this, so it
    // must be declared before the registrations and outlive them.
    int criados = 0;
    RegistroCriadorGerenciador servidor{RamoGerenciador::Servidor, [this] {
                                            ++criados;
                                            return std::make_shared<GerenciadorFalso>(RamoGerenciador::Servidor);
                                        }};
    RegistroCriadorGerenciador componente{RamoGerenciador::Componente, [this] {
                                              ++criados;
                                              return std::make_shared<GerenciadorFalso>(RamoGerenciador::Componente);
                                          }};
};

TEST_F(Gerenciador, OnlyAnUpperCaseMChoosesTheServer)
{
    // The match is exact: a lower-case letter, a space on either side, another letter and a null
    // all fall to the component.
    const struct {
        const char* mensageiro;  // nullptr: null
        RamoGerenciador ramo;
    } casos[] = {{"M", RamoGerenciador::Servidor},
                 {"m", RamoGerenciador::Componente},
                 {"M ", RamoGerenciador::Componente},
                 {" M", RamoGerenciador::Componente},
                 {"K", RamoGerenciador::Componente},
                 {nullptr, RamoGerenciador::Componente}};
    for (const auto& c : casos) {
        // The inner arg puts quotes around a value, while a null goes in as the bare word NULL, so
        // the column really becomes null and not the text 'NULL'.
        run(QStringLiteral("UPDATE ZELVA_NFE.PARAMETROS SET MENSAGEIRO = %1 WHERE CODIGO_EMPRESA = 2;")
                .arg(c.mensageiro ? QStringLiteral("'%1'").arg(QLatin1String(c.mensageiro)) : QStringLiteral("NULL")));
        EXPECT_EQ(ramoDe(2), c.ramo) << (c.mensageiro ? c.mensageiro : "null");
        // The look-up returns the stored text untrimmed, so "M " keeps its space, and a null reads
        // as an empty string.
        EXPECT_EQ(BuscarMensageiroEmpresa(2), c.mensageiro ? QLatin1String(c.mensageiro) : QLatin1String(""));
    }
    EXPECT_EQ(ramoDe(77), RamoGerenciador::Componente) << "a company without a parameter row";
    EXPECT_EQ(BuscarMensageiroEmpresa(77), QString());
}

TEST_F(Gerenciador, EachCallMakesANewManagerAndLoadsTheCompany)
{
    // Both managers are kept alive until the comparison; if the first were freed, the second could
    // get the same address.
    const auto primeiro = CriarGerenciadorEdoc(1);
    const auto segundo = CriarGerenciadorEdoc(1);
    EXPECT_NE(primeiro.get(), segundo.get());
    EXPECT_EQ(criados, 2);
    // ParametrosEdoc holds the company loaded last, so these values come from the second call
    // above.
    EXPECT_EQ(ParametrosEdoc().mensageiro, QStringLiteral("M"));
    EXPECT_EQ(ParametrosEdoc().cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(ParametrosEdoc().uf, QStringLiteral("SP"));
    EXPECT_EQ(ParametrosEdoc().senhaCertificado, QStringLiteral("demo-certificado"));

    (void)CriarGerenciadorEdoc(2);
    // Creating a manager for company 2 replaces the strings of company 1.
    EXPECT_EQ(ParametrosEdoc().uf, QStringLiteral("RS"));
    EXPECT_EQ(ParametrosEdoc().arquivoLogo, QStringLiteral("/etc/zelva/logotipos/serra-azul.png"));

    (void)BuscarMensageiroEmpresa(1);
    EXPECT_EQ(ParametrosEdoc().uf, QStringLiteral("RS")) << "the messenger look-up leaves the strings alone";

    // A company without a parameter row empties the strings, so nothing of company 2 stays behind
    // to be used under another company's name.
    CarregarParametrosEdocEmpresa(77);
    EXPECT_TRUE(ParametrosEdoc().mensageiro.isEmpty());
    EXPECT_TRUE(ParametrosEdoc().cnpj.isEmpty());
    EXPECT_TRUE(ParametrosEdoc().caminhoCertificado.isEmpty());
}

TEST_F(Gerenciador, ABranchWithoutItsManagerSaysSo)
{
    // Registers an empty creator over the fixture's server creator for as long as this object
    // lives.
    RegistroCriadorGerenciador semServidor{RamoGerenciador::Servidor, nullptr};
    try {
        (void)CriarGerenciadorEdoc(1);
        ADD_FAILURE() << "no server manager";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("ainda não está disponível"))) << e.Message().toStdString();
    }
    // The component branch keeps its own creator, and company 2 still gets its manager.
    EXPECT_EQ(ramoDe(2), RamoGerenciador::Componente);
}

// Company 1 has opened 16/12/2026 and closed 15/12/2026 (the demo's rows).
TEST_F(Gerenciador, TheInvoicingDateMustBeOpenAndTheNotesOwn)
{
    // Gives 14/12/2026 a row whose situation is neither open nor closed, to show that having a row
    // is not enough.
    run(QStringLiteral("INSERT INTO ZELVA_FIS.CONTROLE_DATA_FATURAMENTO (CODIGO_EMPRESA, DATA_FATURAMENTO, SITUACAO)"
                       " VALUES (1, TO_DATE('14/12/2026', 'DD/MM/YYYY'), 'P');"));
    // Equal dates do not help when the invoicing day is not open, as the first three rows show.
    // With 16/12/2026 open, the note's date must match it: an earlier one (15/12) and a later one
    // (17/12) are refused with different messages.
    const struct {
        const char* faturamento;
        const char* saida;
        const char* mensagem;  // nullptr: passes
    } casos[] = {
        {"17/12/2026", "17/12/2026", "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"14/12/2026", "14/12/2026", "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"15/12/2026", "15/12/2026", "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"16/12/2026", "15/12/2026",
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
         "(Data Saída Nota: 15/12/2026 Data de Faturamento: 16/12/2026)"},
        {"16/12/2026", "17/12/2026", "A Data Movimento 17/12/2026 maior que a Data do Faturamento 16/12/2026"},
        {"16/12/2026", "16/12/2026", nullptr},
    };
    for (const auto& c : casos) {
        // A new responder for each row, so that requests().at(0) below is this row's message and
        // not an earlier one.
        ScriptedResponder responder;
        DialogResponderScope scope{responder};
        if (c.mensagem) {
            responder.expectMessage(QString::fromUtf8(c.mensagem));
            // The user has already seen the reason in the message box, so the refusal travels on
            // as EAbort.
            EXPECT_THROW(validarDataFaturamento(QLatin1String(c.faturamento), QLatin1String(c.saida), 1), EAbort)
                << c.faturamento << " " << c.saida;
            EXPECT_EQ(responder.requests().at(0).type, mtError);
        } else {
            EXPECT_NO_THROW(validarDataFaturamento(QLatin1String(c.faturamento), QLatin1String(c.saida), 1));
        }
        EXPECT_TRUE(responder.verify()) << responder.problems().toStdString();
    }
}

}  // namespace
}  // namespace zelva::edoc
