#include "boletos/registration/mapping/DeDadosParaJSON.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "boletos/registration/mapping/EscritaJson.h"
#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

using namespace zelva;
using namespace zelva::boletos;

namespace {

TValorColuna texto(const char* t) { return {TValorColuna::Texto, false, QString::fromUtf8(t), 0}; }
TValorColuna flutuante(double n, const char* t) { return {TValorColuna::Flutuante, false, QString::fromLatin1(t), n}; }
TValorColuna inteiro(qint64 n) { return {TValorColuna::Inteiro, false, QString::number(n), double(n)}; }
TValorColuna data(double dia, const char* t) { return {TValorColuna::Data, false, QString::fromLatin1(t), dia}; }
TValorColuna nulo(TValorColuna::Tipo tipo) { return {tipo, true, QString(), 0}; }

// The member written for one entry of the given type.
QString membro(TJSONTipoCampo tipo, const std::optional<TValorColuna>& valor)
{
    const TListaDeDadosParaJSON lista(TListaDeDadosParaJSON::PorColuna, {{QStringLiteral("COLUNA"), QStringLiteral("m"), tipo}});
    TEscritaJson json;
    json.InicioObjeto();
    EscreveMembros(json, lista, {valor});
    json.FimObjeto();
    return json.Resultado();
}

}  // namespace

TEST(DeDadosParaJSON, EachTypeWritesItsValue)
{
    const double dia = 46398.5 + 1.0 / 86400 * 0.25;  // 11/01/2027 12:00:00.250
    const struct {
        const char* caso;
        TJSONTipoCampo tipo;
        std::optional<TValorColuna> valor;
        const char* esperado;
    } casos[] = {
        {"string", tpString, texto("ÁGUA Ánfora á"), R"({"m":"AGUA Anfora á"})"},
        {"string of a date", tpString, data(46398, "11/01/2027"), R"({"m":"11/01/2027"})"},
        {"string without column", tpString, std::nullopt, R"({"m":""})"},
        {"numeric float", tpNumeric, flutuante(2.5, "2,5"), R"({"m":"2,5"})"},
        {"numeric integer", tpNumeric, inteiro(7), R"({"m":7})"},
        {"numeric text: left out", tpNumeric, texto("7"), R"({})"},
        {"numeric without column", tpNumeric, std::nullopt, R"({"m":0})"},
        {"integer", tpInteger, inteiro(3), R"({"m":3})"},
        {"integer of a float rounds", tpInteger, flutuante(2.6, "2,6"), R"({"m":3})"},
        {"integer of a text", tpInteger, texto(" 12 "), R"({"m":12})"},
        {"integer null", tpInteger, nulo(TValorColuna::Inteiro), R"({"m":0})"},
        {"boolean T", tpBoolean, texto("True"), R"({"m":true})"},
        {"boolean y", tpBoolean, texto("yes"), R"({"m":true})"},
        {"boolean S", tpBoolean, texto("S"), R"({"m":false})"},
        {"boolean number", tpBoolean, inteiro(1), R"({"m":true})"},
        {"boolean without column", tpBoolean, std::nullopt, R"({"m":false})"},
        {"date", tpDate, data(46398, "11/01/2027"), R"({"m":"11-01-2027"})"},
        {"date of a text", tpDate, texto("11/01/2027"), R"({"m":"11-01-2027"})"},
        {"date blank", tpDate, texto("  "), R"({"m":null})"},
        {"date without column", tpDate, std::nullopt, R"({"m":null})"},
        {"datetime", tpDateTime, data(dia, "11/01/2027 12:00:00"), R"({"m":"11-01-2027T12:00:00.250"})"},
        {"money", tpMoney, flutuante(1234.5, "1234,5"), R"({"m":"1.234,50"})"},
        {"money of an integer: left out", tpMoney, inteiro(1234), R"({})"},
        {"money without column", tpMoney, std::nullopt, R"({"m":0})"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(membro(c.tipo, c.valor), QString::fromUtf8(c.esperado));
    }
}

TEST(DeDadosParaJSON, AValueThatDoesNotReadRaisesNamingItsColumn)
{
    try {
        (void)membro(tpInteger, texto("doze"));
        FAIL() << "no error";
    } catch (const EConvertError& e) {
        EXPECT_TRUE(e.Message().contains(QLatin1String("COLUNA"))) << e.Message().toStdString();
    }
    EXPECT_THROW((void)membro(tpDate, texto("31/02/2027")), EConvertError);
}

TEST(DeDadosParaJSON, TheTitleListIsTheBoletosLayout)
{
    const TListaDeDadosParaJSON& lista = ListaTituloPlugBoleto();
    ASSERT_EQ(lista.Count(), 59);
    const struct {
        int posicao;
        const char* coluna;
        const char* membro;
        TJSONTipoCampo tipo;
    } entradas[] = {
        {1, "LOCAL_PAGAMENTO", "TituloLocalPagamento", tpString},
        {6, "CNPJ_CLIENTE", "SacadoCPFCNPJ", tpString},
        {17, "SacadoTelefone", "SacadoTelefone", tpString},
        {23, "VALOR", "TituloValor", tpMoney},
        {26, "", "TituloCodDesconto", tpString},
        {39, "DIAS_PROTESTO", "TituloPrazoProtesto", tpString},
        {58, "", "TituloTipoCobranca", tpString},
        {59, "hibrido", "hibrido", tpBoolean},
    };
    for (const auto& e : entradas) {
        SCOPED_TRACE(e.membro);
        const TDeDadosParaJSON& d = lista[e.posicao - 1];
        EXPECT_EQ(d.NomeColunaDataSet, QLatin1String(e.coluna));
        EXPECT_EQ(d.NomeColunaAPI, QLatin1String(e.membro));
        EXPECT_EQ(d.TipoDoCampoJSON, e.tipo);
    }
    EXPECT_EQ(lista.IndexOf(QStringLiteral("valor")), 22) << "keyed by the column, without regard to case";
    EXPECT_EQ(ListaImpressaoPlugBoleto().Count(), 1);
    EXPECT_EQ(ListaCedentePlugBoleto().Count(), 11);
    EXPECT_EQ(ListaContaPlugBoleto().Count(), 10);
    EXPECT_EQ(ListaConvenioPlugBoleto().Count(), 15);
    EXPECT_EQ(ListaConvenioPlugBoleto().IndexOf(QStringLiteral("ConvenioApiKey")), 11) << "keyed by the member";
}

// A row with a few columns: every member of the layout is sent, in order;
// those the row lacks with their type's empty value.
TEST(DeDadosParaJSON, ABoletoSendsEveryMemberInOrder)
{
    const TListaDeDadosParaJSON& lista = ListaTituloPlugBoleto();
    ValoresLinha valores(std::size_t(lista.Count()));
    valores[std::size_t(lista.IndexOf(QStringLiteral("VALOR")))] = flutuante(1234.5, "1234,5");
    valores[std::size_t(lista.IndexOf(QStringLiteral("NOME_CLIENTE")))] = texto("Mercado Bom Preço");
    valores[std::size_t(lista.IndexOf(QStringLiteral("DATA_VENCIMENTO")))] = data(46398, "11/01/2027");
    const QString objeto = ObjetoBoletoPlugBoleto(lista, valores, {});
    const QJsonObject lido = QJsonDocument::fromJson(objeto.toUtf8()).object();
    EXPECT_EQ(lido.size(), 59);
    EXPECT_EQ(lido.value(QLatin1String("SacadoTelefone")), QJsonValue(QString())) << "never omitted";
    EXPECT_EQ(lido.value(QLatin1String("TituloValor")).toString(), QStringLiteral("1.234,50"));
    EXPECT_EQ(lido.value(QLatin1String("TituloDataVencimento")).toString(), QStringLiteral("11/01/2027"));
    EXPECT_EQ(lido.value(QLatin1String("SacadoNome")).toString(), QStringLiteral("Mercado Bom Preço"));
    EXPECT_EQ(lido.value(QLatin1String("hibrido")), QJsonValue(false));
    EXPECT_TRUE(objeto.startsWith(QLatin1String(R"({"TituloLocalPagamento":"","CedenteContaNumero":"")")));
    EXPECT_TRUE(objeto.endsWith(QLatin1String(R"("TituloTipoCobranca":"","hibrido":false})")));
    EXPECT_FALSE(lido.contains(QLatin1String("TituloMensagem01")));
}

TEST(DeDadosParaJSON, TheMessagesOfTheObservation)
{
    const QString noventa = QString(89, u'x') + u'.';
    const struct {
        const char* caso;
        QString observacao;
        QStringList esperado;
    } casos[] = {
        {"two sentences and trailing words", QStringLiteral(" Não receber após o vencimento.\r\nJuros de mora.  Obrigado"),
         {"Nao receber apos o vencimento.", "Juros de mora.", "Obrigado", "", "", "", "", ""}},
        {"ninety characters", noventa, {QString(70, u'x'), "", "", "", "", "", "", ""}},
        {"nine sentences", QStringLiteral("1.2.3.4.5.6.7.8.9."), {"1.", "2.", "3.", "4.", "5.", "6.", "7.", "8."}},
        {"blank", QStringLiteral(" \r\n "), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(MensagensBoletoPlugBoleto(c.observacao), c.esperado);
    }
    const QJsonObject lido = QJsonDocument::fromJson(
        ObjetoBoletoPlugBoleto(ListaImpressaoPlugBoleto(), {}, MensagensBoletoPlugBoleto(QStringLiteral("Uma. Duas."))).toUtf8())
                                 .object();
    EXPECT_EQ(lido.value(QLatin1String("TituloMensagem01")).toString(), QStringLiteral("Uma."));
    EXPECT_EQ(lido.value(QLatin1String("TituloMensagem02")).toString(), QStringLiteral("Duas."));
    EXPECT_FALSE(lido.contains(QLatin1String("TituloMensagem03"))) << "an empty message is not sent";
}

TEST(DeDadosParaJSON, ThePrintRequestAndTheDiscard)
{
    ValoresLinha valores{inteiro(2)};
    EXPECT_EQ(ObjetoImpressaoPlugBoleto(ListaImpressaoPlugBoleto(), valores, {"123", "abc-9", "00045678901234567890"}),
              QStringLiteral(R"({"TipoImpressao":2,"Boletos":[123,"abc-9","00045678901234567890"]})"));
    EXPECT_EQ(ObjetoImpressaoPlugBoleto(ListaImpressaoPlugBoleto(), {std::nullopt}, {}),
              QStringLiteral(R"({"TipoImpressao":0,"Boletos":[]})"));
    EXPECT_EQ(ListaDescartePlugBoleto(QStringLiteral("Zk\"3")), QStringLiteral(R"(["Zk\"3"])"));
}

TEST(DeDadosParaJSON, TheBodyGoesInAscii)
{
    const QString json = QStringLiteral(R"({"n":"São € \"x\""})");
    const QString ascii = JsonEmAscii(json);
    EXPECT_EQ(ascii, QStringLiteral(R"({"n":"S\u00e3o \u20ac \"x\""})"));
    EXPECT_EQ(QJsonDocument::fromJson(ascii.toLatin1()).object(), QJsonDocument::fromJson(json.toUtf8()).object());
}

TEST(DeDadosParaJSON, TextsEscapeWhatJsonCannotHoldAsIs)
{
    const struct {
        const char16_t* texto;
        const char* json;
    } casos[] = {
        {u"Rua São Bento", R"(["Rua São Bento"])"},
        {u"", R"([""])"},
        {u"aspas \" no meio", R"(["aspas \" no meio"])"},
        {u"\"", R"(["\""])"},
        {u"barra \\ invertida", R"(["barra \\ invertida"])"},
        {u"linha\nnova\r\tfim", R"(["linha\nnova\r\tfim"])"},
        {u"sino \u0007 e \u001f", R"(["sino \u0007 e \u001f"])"},
        {u"fim \\", R"(["fim \\"])"},
    };
    for (const auto& c : casos) {
        const QString texto = QString::fromUtf16(c.texto);
        SCOPED_TRACE(texto.toStdString());
        TEscritaJson json;
        json.InicioLista();
        json.Texto(texto);
        json.FimLista();
        EXPECT_EQ(json.Resultado(), QString::fromUtf8(c.json));
        EXPECT_EQ(QJsonDocument::fromJson(json.Resultado().toUtf8()).array().first().toString(), texto);
    }
}
