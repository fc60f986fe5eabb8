#include "boletos/generation/CobreBemX.h"

#include <gtest/gtest.h>

#include "boletos/generation/ComponenteGravado.h"
#include "boletos/generation/ConsultasBoleto.h"
#include "platform/core/Errors.h"
#include "platform/database/Database.h"
#include "platform/ui/ScriptedResponder.h"
#include "support/EnvScope.h"
#include "support/QtPrinters.h"
#include "support/TestDatabase.h"

using namespace zelva;
using namespace zelva::boletos;
using zelva::test::EnvScope;

namespace {

// The boleto run's row of a title of the Sicoob account 7702, which prints
// through the outside component.
QString sqlTitulo(int titulo)
{
    // The account is fixed to 7702 instead of being joined to the title. The cedente code is
    // deliberately wrapped in blanks: the component must still receive "770208-1". VALOR_MULTA is
    // the fine in money, for title 7703 2 % of 1575 = 31.50, the figure that appears in the
    // instructions.
    return QStringLiteral(
               "SELECT T.SEQUENCIAL_TITULO_RECEBER, CC.SEQUENCIAL_CONTA_CORRENTE SEQ_CONTA_CORRENTE_DEFAULT,\n"
               "       CC.SEQ_CONTA_CORRESPONDENTE, CC.NUMERO_CONTA CONTA_CORRENTE_DEFAULT,\n"
               "       CC.DIGITO_CONTA DIGITO_CONTA_CORRENTE_DEFAULT,\n"
               "       ' ' || CC.CODIGO_CEDENTE || '-' || CC.DIGITO_CEDENTE || ' ' CODIGO_CEDENTE_FORMATADO,\n"
               "       E.EMAIL_FINANCEIRO, E.RAZAO_SOCIAL NOME_EMPRESA, CC.CODIGO_BANCO, T.NUMERO_TITULO NUMERO_DOCUMENTO,\n"
               "       C.NOME NOME_CLIENTE, C.TIPO_PESSOA TIPO_INSCRICAO, C.CGC CNPJ_CLIENTE,\n"
               "       C.ENDERECO || ', ' || C.NUMERO ENDERECO, C.BAIRRO, C.CIDADE, C.UF, C.CEP, T.DATA_VENCIMENTO,\n"
               "       T.VALOR, T.MORA_DIARIA, EC.MULTA, T.ABATIMENTO DESCONTO_ABATIMENTO,\n"
               "       ROUND(EC.MULTA * T.VALOR / 100, 2) VALOR_MULTA, 0 DIAS_PROTESTO\n"
               "  FROM ZELVA_FIN.TITULO_RECEBER T, ZELVA_FIN.CONTA_CORRENTE CC, ZELVA_FIS.EMPRESA E,\n"
               "       ZELVA_FIN.CLIENTE C, ZELVA_FIN.ESPECIE_COBRANCA EC\n"
               " WHERE T.SEQUENCIAL_TITULO_RECEBER = %1 AND CC.SEQUENCIAL_CONTA_CORRENTE = 7702\n"
               "   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA AND C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
               "   AND EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA")
        .arg(titulo);
}

// Members are built in the order they are declared and destroyed in reverse, and the fixture
// relies on it: the database comes before the queries, the recorder before the factory that points
// to it, and boleto, which is given the queries, comes last.
class CobreBemX : public ::testing::Test {
protected:
    // Sets up a run that goes through to printing; a test then changes just the part it is about.
    CobreBemX()
    {
        database.SetHandle(&tdb.connection());
        parametrosFinanceiro.SQL.Add(
            QStringLiteral("SELECT CAMINHO_IMAGENS_COBREBEMX FROM ZELVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = 2"));
        parametros.SQL.Add(
            QStringLiteral("SELECT DESCONTO_ABATIMENTO_BOLETO FROM ZELVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = 2"));
        // These two queries get the SQL of ConsultasBoleto, so the tests run the real texts. The
        // fixture never opens them, unlike the three handled by abre.
        agencia.SQL.Add(SqlAgenciaBoleto());
        observacao.SQL.Add(SqlObservacaoBanco());
        // Ten places. A nosso número of ten characters, like the one set below, makes the boleto
        // ask the component for the check digit; one of eleven is taken as already having it.
        componente.leituras[QStringLiteral("CobreBemX.MascaraNossoNumero")] = QStringLiteral("9999999999");
        // A fixed day, so that the document and processing dates recorded as 16/12/2026 do not
        // depend on when the tests run.
        boleto.Hoje = [] { return EncodeDate(2026, 12, 16); };
        boleto.Calculo_Mora = QStringLiteral("METODO_C");
        boleto.Calculo_Multa = QStringLiteral("METODO_A");
        boleto.NumeroBoletoTitulo = QStringLiteral("0000770301");
        boleto.Codigo_Banco = 756;
    }

    void abre(int titulo = 7703)
    {
        // Closed before the text changes and opened again afterwards. The two parameter queries
        // take part because tests update their tables between runs, and an open query would go on
        // showing the old row.
        for (TQuery* q : {&linha, &parametrosFinanceiro, &parametros})
            q->Close();
        linha.SQL.Clear();
        linha.SQL.Add(sqlTitulo(titulo));
        for (TQuery* q : {&linha, &parametrosFinanceiro, &parametros})
            q->Open();
    }

    // The script is committed so that the change is in the database before the queries are
    // reopened. The text may hold several statements, each ending in its own semicolon.
    void executa(const QString& sql) { tdb.connection().runScript(sql + QStringLiteral("\nCOMMIT;\n")); }

    // The recorded value of a member.
    QVariant valor(const char* membro) { return componente.valores[QString::fromLatin1(membro)]; }

    test::TestDatabase tdb{QString(), true};
    TDatabase database;
    TQuery linha{database};
    TQuery parametrosFinanceiro{database};
    TQuery parametros{database};
    TQuery agencia{database};
    TQuery observacao{database};
    test::ComponenteGravado componente;
    // While this object lives, CreateOleObject reaches the recorder; without it the platform
    // refuses the component, as the last test shows.
    OleFactoryScope fabrica{componente.fabrica()};
    // The three settings come from the environment and can be followed into the recorded calls:
    // the site, for instance, is the front part of the two picture addresses in the e-mail
    // settings.
    EnvScope usuario{"ZELVA_COBREBEMX_SMTP_USUARIO", "boletos@serraazul.com.br"};
    EnvScope senha{"ZELVA_COBREBEMX_SMTP_SENHA", "senha-do-smtp"};
    EnvScope site{"ZELVA_COBREBEMX_SITE", "https://www.cobrebemx.example/"};
    TBoletoCobreBemX boleto{linha, parametrosFinanceiro, parametros, agencia, observacao};
};

// The demo's title 7703: the component is created, its account, e-mail and
// printing defaults set up, one charge document filled and printed without
// preview, in this order.
TEST_F(CobreBemX, TheComponentsCallsForADemoTitle)
{
    abre();
    boleto.CriaCobreBemX();
    // Reads are listed too ("NomeSacado?"), so the boleto code cannot read a member once more, or
    // in another place, without changing this list. ValorDesconto is 0 although the title has an
    // abatement of 30,00, because the instructions already speak of it.
    const QStringList esperado = {
        "CreateOleObject(CobreBemX.ContaCorrente)",
        "CobreBemX.CodigoAgencia = \"3001-0\"",
        "CobreBemX.NumeroContaCorrente = \"0000077020-8\"",
        "CobreBemX.CodigoCedente = \"770208-1\"",
        "CobreBemX.InicioNossoNumero = \"1\"",
        "CobreBemX.FimNossoNumero = \"4\"",
        "CobreBemX.ProximoNossoNumero = \"2\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.SMTP.Servidor = \"localhost\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.SMTP.Porta = 25",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.SMTP.Usuario = \"boletos@serraazul.com.br\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha = ****",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.URLImagensCodigoBarras = \"https://www.cobrebemx.example/imagenscbe/\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.URLLogotipo = \"https://www.cobrebemx.example/banners/BannerCBE.gif\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.Assunto = \"Boleto de Cobrança\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Endereco = \"cobranca@serraazul.com.br\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.EmailFrom.Nome = \"Indústria de Alimentos Serra Azul S.A.\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoEmail.PadroesEmail.FormaEnvio = 0",
        "CobreBemX.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras = \"C:\\CobreBemX\\Imagens\\\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoImpresso.ArquivoLogotipo = \"C:\\CobreBemX\\Imagens\\BannerCBX.gif\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoImpresso.MargemSuperior = 3",
        "CobreBemX.DocumentosCobranca.Clear()",
        "CobreBemX.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto = \"PadraoReciboPersonalizado\"",
        "CobreBemX.PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado = "
        "\"<table width=\"640\"><tr><td><b>Recibo do Sacado</b></td></tr></table>\"",
        "CobreBemX.DocumentosCobranca.Add()",
        "CobreBemX.DocumentosCobranca.Add[1].NumeroDocumento = \"027002-1\"",
        "CobreBemX.DocumentosCobranca.Add[1].NomeSacado = \"Maria Aparecida Souza\"",
        "CobreBemX.DocumentosCobranca.Add[1].CPFSacado = \"111.444.777-35\"",
        "CobreBemX.DocumentosCobranca.Add[1].EnderecoSacado = \"Rua Sinimbu, 1870\"",
        "CobreBemX.DocumentosCobranca.Add[1].BairroSacado = \"Lourdes\"",
        "CobreBemX.DocumentosCobranca.Add[1].CidadeSacado = \"Caxias do Sul\"",
        "CobreBemX.DocumentosCobranca.Add[1].EstadoSacado = \"RS\"",
        "CobreBemX.DocumentosCobranca.Add[1].CepSacado = \"95020-001\"",
        "CobreBemX.DocumentosCobranca.Add[1].DataDocumento = \"16/12/2026\"",
        "CobreBemX.DocumentosCobranca.Add[1].DataVencimento = \"11/01/2027\"",
        "CobreBemX.DocumentosCobranca.Add[1].DataProcessamento = \"16/12/2026\"",
        "CobreBemX.DocumentosCobranca.Add[1].ValorDocumento = 1575",
        "CobreBemX.DocumentosCobranca.Add[1].PercentualJurosDiaAtraso = 0.52",
        "CobreBemX.DocumentosCobranca.Add[1].PercentualMultaAtraso = 2",
        "CobreBemX.DocumentosCobranca.Add[1].ValorDesconto = 0",
        "CobreBemX.DocumentosCobranca.Add[1].ValorOutrosAcrescimos = 0",
        "CobreBemX.DocumentosCobranca.Add[1].PadroesBoleto.Demonstrativo = \"\"",
        "CobreBemX.DocumentosCobranca.Add[1].PadroesBoleto.InstrucoesCaixa = \"Referente à nota . Conceder Abatimento "
        "de R$30,00 sobre o Valor do Título.Após o vencimento cobrar multa de R$ 31,50.\"",
        "CobreBemX.DocumentosCobranca.Add[1].EnderecosEmailSacado.Add()",
        "CobreBemX.DocumentosCobranca.Add[1].NomeSacado?",
        "CobreBemX.DocumentosCobranca.Add[1].EnderecosEmailSacado.Add[1].Nome = \"Maria Aparecida Souza\"",
        "CobreBemX.DocumentosCobranca.Add[1].EnderecosEmailSacado.Add[1].Endereco = \"\"",
        "CobreBemX.DocumentosCobranca.Add[1].ControleProcessamentoDocumento.Imprime = 0",
        "CobreBemX.DocumentosCobranca.Add[1].ControleProcessamentoDocumento.EnviaEmail = 0",
        "CobreBemX.DocumentosCobranca.Add[1].ControleProcessamentoDocumento.GravaRemessa = 0",
        "CobreBemX.DocumentosCobranca.Add[1].NossoNumero = \"0000770301\"",
        "CobreBemX.MascaraNossoNumero?",
        "CobreBemX.DocumentosCobranca.Add[1].CalculaDacNossoNumero = true",
        "CobreBemX.DocumentosCobranca.Add[1].NossoNumero?",
        "CobreBemX.ImprimeBoletosSemPreview()",
    };
    // Compares the whole list, so an extra, missing or moved call fails as well as a wrong value.
    EXPECT_EQ(componente.chamadas, esperado);
    // The recorded line shows only ****, so the value itself has to be taken from valores.
    EXPECT_EQ(valor("CobreBemX.PadroesBoleto.PadroesBoletoEmail.SMTP.Senha"), QVariant(QStringLiteral("senha-do-smtp")))
        << "the password reaches the component, and no record";
    // Set to 1 when the observation text mentions the abatement; the edge test below has it at 0
    // with another text.
    EXPECT_EQ(boleto.ObservacaoValorAbatimento, 1);
    EXPECT_EQ(boleto.ObservacaoDiasProtesto, 1);
    // Holds the full path of the logo picture, not of a program.
    EXPECT_EQ(boleto.CaminhoExe, QStringLiteral("C:\\CobreBemX\\Imagens\\BannerCBX.gif"));
}

// Mended: the percentage of the daily interest was zeroed after METODO_C
// set it.
TEST_F(CobreBemX, TheInterestAndFineByTheirMethods)
{
    // The method decides which member receives the number. METODO_C gives the daily interest as a
    // percentage; METODO_B gives it as a value and sets the percentage to 0. The fine goes the
    // same way, by METODO_A or METODO_B.
    const struct {
        const char* mora;
        const char* multa;
        QStringList esperado;
    } casos[] = {
        {"METODO_C", "METODO_A", {"PercentualJurosDiaAtraso = 0.52", "PercentualMultaAtraso = 2"}},
        {"METODO_B", "METODO_B", {"ValorJurosDiaAtraso = 0.52", "PercentualJurosDiaAtraso = 0", "valorMultaAtraso = 2"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mora);
        // The recorder is shared by both cases; without this the second would also find the lines
        // of the first.
        componente.chamadas.clear();
        boleto.Calculo_Mora = QLatin1String(c.mora);
        boleto.Calculo_Multa = QLatin1String(c.multa);
        abre();
        boleto.CriaCobreBemX();
        QStringList juros;
        // Keeps what follows the last "].", so
        // "CobreBemX.DocumentosCobranca.Add[1].PercentualMultaAtraso = 2" becomes
        // "PercentualMultaAtraso = 2". The search is case-sensitive, which keeps out the
        // InstrucoesCaixa line: its text says "multa" in small letters.
        for (const QString& chamada : componente.chamadas)
            if (chamada.contains(QLatin1String("Juros")) || chamada.contains(QLatin1String("Multa")))
                juros << chamada.mid(chamada.lastIndexOf(QLatin1String("].")) + 2);
        EXPECT_EQ(juros, c.esperado);
    }
}

TEST_F(CobreBemX, TheEdgesOfTheAccountAndTheDocument)
{
    // A folder that already ends in its separator is taken as it is; one of
    // this system's gets its own separator.
    const struct {
        const char* pasta;
        const char* codigoBarras;
    } pastas[] = {
        {"C:\\CobreBemX\\Imagens\\", "C:\\CobreBemX\\Imagens\\"},
        {"/opt/cobrebemx/imagens", "/opt/cobrebemx/imagens/"},
        {"/opt/cobrebemx/imagens/", "/opt/cobrebemx/imagens/"},
    };
    for (const auto& p : pastas) {
        SCOPED_TRACE(p.pasta);
        executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = '%1' WHERE CODIGO_EMPRESA = 2;")
                    .arg(QLatin1String(p.pasta)));
        // Reopens the parameters; otherwise the run would still use the folder of the previous
        // case.
        abre();
        boleto.CriaCobreBemX();
        EXPECT_EQ(valor("CobreBemX.PadroesBoleto.PadroesBoletoImpresso.CaminhoImagensCodigoBarras").toString(),
                  QLatin1String(p.codigoBarras));
        // The logo is the folder plus the file name, so a doubled or missing separator would show
        // here too.
        EXPECT_EQ(boleto.CaminhoExe, QLatin1String(p.codigoBarras) + QStringLiteral("BannerCBX.gif"));
    }

    // An agency without digit, a bank without HTML receipt, a title without
    // due date, an observation that does not speak of the abatement, the
    // nosso número the run gives (for bank 104 without its first character).
    executa(QStringLiteral("UPDATE ZELVA_FIN.AGENCIA SET DIGITO_AGENCIA = ' ' WHERE CODIGO_BANCO = 756 AND CODIGO_AGENCIA = '3001';"
                           "UPDATE ZELVA_FIN.BANCO SET HTML_BOLETO_COBREBEMX = NULL WHERE CODIGO_BANCO = 756;"
                           "UPDATE ZELVA_FIN.TITULO_RECEBER SET DATA_VENCIMENTO = NULL WHERE SEQUENCIAL_TITULO_RECEBER = 7703;"
                           "UPDATE ZELVA_FIN.CONTA_CORRENTE SET OBSERVACAO_BOLETO = 'Pague em dia.' WHERE SEQUENCIAL_CONTA_CORRENTE = 7702;"));
    componente.chamadas.clear();
    // valores outlives the component objects. The runs above stored a due date, an HTML receipt
    // and a check digit request, and the checks for their absence below need them gone.
    componente.valores.clear();
    // Eleven characters against the ten of the mask.
    boleto.NumeroBoletoTitulo = QStringLiteral("77030100001");
    abre();
    boleto.CriaCobreBemX();
    // A blank digit drops the hyphen as well: "3001", where the unchanged agency gives "3001-0".
    EXPECT_EQ(valor("CobreBemX.CodigoAgencia"), QVariant(QStringLiteral("3001")));
    // Without an HTML receipt the layout changes too, from "PadraoReciboPersonalizado" to this
    // one.
    EXPECT_EQ(valor("CobreBemX.PadroesBoleto.PadroesBoletoImpresso.LayoutBoleto"), QVariant(QStringLiteral("CarnetReciboTopo")));
    // Absence is tested with count, because valor uses the map's operator[] and would itself
    // create an empty entry for a member that was never set.
    EXPECT_FALSE(componente.valores.count(QStringLiteral("CobreBemX.PadroesBoleto.PadroesBoletoImpresso.HTMLReciboPersonalizado")));
    EXPECT_FALSE(componente.valores.count(QStringLiteral("CobreBemX.DocumentosCobranca.Add[1].DataVencimento")));
    EXPECT_EQ(valor("CobreBemX.DocumentosCobranca.Add[1].ValorDesconto"), QVariant(30.0)) << "the abatement as a discount";
    // The counterpart of the discount above: the text does not mention the 30,00, so the flag is 0
    // and the amount goes into ValorDesconto. Giving it in both places would grant it twice.
    EXPECT_EQ(boleto.ObservacaoValorAbatimento, 0);
    EXPECT_EQ(valor("CobreBemX.DocumentosCobranca.Add[1].NossoNumero"), QVariant(QStringLiteral("77030100001")));
    EXPECT_FALSE(componente.valores.count(QStringLiteral("CobreBemX.DocumentosCobranca.Add[1].CalculaDacNossoNumero")))
        << "as long as the mask and more: the number has its check digit";

    // A company that does not give the abatement on its boletos.
    executa(QStringLiteral("UPDATE ZELVA_VEN.PARAMETROS SET DESCONTO_ABATIMENTO_BOLETO = 0 WHERE CODIGO_EMPRESA = 2;"));
    // The observation still leaves the abatement out, so the 0 expected below comes from the
    // company's parameter alone.
    abre();
    boleto.CriaCobreBemX();
    EXPECT_EQ(valor("CobreBemX.DocumentosCobranca.Add[1].ValorDesconto"), QVariant(0.0));
}

TEST_F(CobreBemX, AMissingFolderOrNossoNumeroFollowsTheReportRule)
{
    executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = NULL WHERE CODIGO_EMPRESA = 2;"));
    abre();
    // This flag decides how a refusal is reported: when true, an exception carries the message;
    // when false, a dialog shows it and EAbort follows.
    boleto.ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        boleto.CriaCobreBemX();
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below cannot swallow it.
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro!"));
    }
    boleto.ImpressaoBoletoPelaTelaTituloReceber = false;
    {
        ScriptedResponder respostas;
        // The dialog's text ends in a blank that the exception's text does not have; the
        // comparison needs it.
        respostas.expectMessage(QStringLiteral("É necessário informar o caminho das imagens nos Parâmetros Financeiro! "));
        // Declared after respostas, so it ends first and never points to a responder that is gone.
        const DialogResponderScope escopo(respostas);
        EXPECT_THROW(boleto.CriaCobreBemX(), EAbort);
        // EAbort alone would not prove that the user was told; verify checks that the expected
        // message was really shown.
        EXPECT_TRUE(respostas.verify()) << respostas.problems().toStdString();
    }

    // The folder is given again, so that the run gets past that check and reaches the nosso
    // número.
    executa(QStringLiteral("UPDATE ZELVA_FIN.PARAMETROS SET CAMINHO_IMAGENS_COBREBEMX = '/opt/cbx' WHERE CODIGO_EMPRESA = 2;"));
    abre();
    const struct {
        const char* nossoNumero;
        const char* erro;  // null: the conversion error
    } casos[] = {{"", "Nosso Número em branco ou Inválido ()"}, {"0000", "Nosso Número em branco ou Inválido (0000)"},
                 {"12A4", nullptr}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nossoNumero);
        boleto.NumeroBoletoTitulo = QLatin1String(c.nossoNumero);
        componente.chamadas.clear();
        boleto.ImpressaoBoletoPelaTelaTituloReceber = true;
        if (c.erro) {
            try {
                boleto.CriaCobreBemX();
                // ADD_FAILURE, not FAIL, so that the remaining cases still run.
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.erro));
            }
        } else {
            EXPECT_THROW(boleto.CriaCobreBemX(), EConvertError);
        }
        // Whatever the error, it must come before printing: calls recorded earlier in the run are
        // allowed, this one is not.
        EXPECT_FALSE(componente.chamadas.contains(QStringLiteral("CobreBemX.ImprimeBoletosSemPreview()")));
    }
}

// Uses no fixture, so no factory is installed and the platform's own answer is seen. The suite
// needs another name because googletest does not allow TEST and TEST_F under the same one.
TEST(CobreBemXComponente, IsNotAvailableOnThisPlatform)
{
    try {
        (void)CreateOleObject(QStringLiteral("CobreBemX.ContaCorrente"));
        FAIL() << "created";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O componente \"CobreBemX.ContaCorrente\" não está disponível nesta plataforma: "
                                              "os componentes COM do Windows não rodam aqui."));
    }
}

}  // namespace
