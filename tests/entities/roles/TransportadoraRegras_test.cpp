/*
 * Checks the carrier's rules as free functions: field masks and limits, the choice of subcontract
 * type, and the data exchanged to register or consult a freight card. Two helpers feed the card
 * tests: one builds a card holder with punctuated values, the other an answer of a chosen length
 * and result code. Registration is checked on the list of field and value pairs it produces, and
 * answers on what is read back from them.
 */
#include "entities/roles/TransportadoraRegras.h"

#include <gtest/gtest.h>

#include <map>

#include "platform/core/DateTime.h"

namespace zelva::transportadora {
namespace {

using namespace cartaofrete;

// Country 55 has a mask of its own; the other codes tried, 0 among them, share the plain one.
TEST(TransportadoraRegras, PlateMaskByCountry)
{
    EXPECT_EQ(MascaraPlaca(55), QStringLiteral("LLL 0A00"));
    for (const int outro : {639, 5860, 0})
        EXPECT_EQ(MascaraPlaca(outro), QStringLiteral("LLL 000")) << outro;
}

// A stored zero means the same as no value at all. The carrier type is locked for "2" but neither
// for "1" nor for an empty one.
TEST(TransportadoraRegras, SeriesZeroIsNone)
{
    EXPECT_FALSE(Informado(std::nullopt));
    EXPECT_FALSE(Informado(0.0));
    EXPECT_TRUE(Informado(1.0));
    EXPECT_TRUE(TipoTransportadorTravado(QStringLiteral("2")));
    EXPECT_FALSE(TipoTransportadorTravado(QStringLiteral("1")));
    EXPECT_FALSE(TipoTransportadorTravado(QString()));
}

// The limit includes 100 itself and has no tolerance: 100 and 0.001 is already refused.
TEST(TransportadoraRegras, SplitUpToAHundred)
{
    EXPECT_FALSE(RateioAceito(60, 50));
    EXPECT_TRUE(RateioAceito(100, 0));
    EXPECT_TRUE(RateioAceito(70, 30));
    EXPECT_FALSE(RateioAceito(100, 0.001));
}

// While the check applies, a company ("J") may take item 1 alone of those tried. A person ("F") is
// refused items 1 and 3 and an empty choice, yet "E" may take item 3.
TEST(TransportadoraRegras, SubcontractTypeSuitsThePerson)
{
    const struct {
        bool valida;
        const char* pessoa;
        int item;
        const char* guardado;
        bool aceita;
        // The item to select in place of a refused one, or -1 when the choice stands. A company is
        // sent to item 1; a person to item 0, or to item 2 when the stored value is "CI".
        int noLugar;
        const char* conta;
    } casos[] = {
        {true, "J", 0, "", false, 1, ""},   {true, "J", 3, "", false, 1, ""},   {true, "J", 1, "", true, -1, "CF"},
        {true, "F", 0, "", true, -1, ""},   {true, "F", 2, "", true, -1, "CI"}, {true, "F", 3, "", false, 0, ""},
        {true, "F", 1, "CI", false, 2, ""}, {true, "F", -1, "", false, 0, ""},  {true, "E", 3, "", true, -1, ""},
        {false, "J", 0, "", true, -1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.pessoa << ' ' << c.item << ' ' << c.guardado);
        const DecisaoSubcontratacao d = DecideSubcontratacao(true, c.valida, QString::fromLatin1(c.pessoa), c.item,
                                                             QString::fromLatin1(c.guardado));
        EXPECT_EQ(d.aceita, c.aceita);
        EXPECT_EQ(d.itemNoLugar, c.noLugar);
        EXPECT_EQ(d.contaPadrao, QLatin1String(c.conta));
        // A message comes with a refusal and never with an accepted choice.
        EXPECT_EQ(d.mensagem.isEmpty(), c.aceita);
    }
    // The first argument turned off lifts the rule just as the second does in the last row: a
    // company may then keep item 0.
    EXPECT_TRUE(DecideSubcontratacao(false, true, QStringLiteral("J"), 0, QString()).aceita);
    EXPECT_EQ(DecideSubcontratacao(true, true, QStringLiteral("J"), 0, QString()).mensagem,
              QStringLiteral("Para Transportadora do tipo Juridica só é permitido selecionar o Tipo Subcontratação - "
                             "Carta Frete."));
}

// The area code is padded to three digits, "34" to "034", and the number keeps its eight or nine
// digits without the hyphen. A CNPJ key is digits alone, so the punctuated and the bare form give
// the same key.
TEST(TransportadoraRegras, PhonesAndKey)
{
    EXPECT_EQ(DddFone(QStringLiteral("(34) 3235-8899")), QStringLiteral("034"));
    EXPECT_EQ(NumeroFone(QStringLiteral("(34) 3235-8899")), QStringLiteral("32358899"));
    EXPECT_EQ(NumeroFone(QStringLiteral("(62) 99811-4455")), QStringLiteral("998114455"));
    EXPECT_EQ(DddFone(QString()), QString());
    EXPECT_EQ(ChaveCnpj(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_EQ(ChaveCnpj(QStringLiteral("11222333000181")), QStringLiteral("11222333000181"));
}

// The values keep their punctuation and letters, so the tests can see what the registration strips
// or pads. The mobile is left empty to bring out the fallback to the fixed line.
DadosInclusaoCartao portador(const char* tipo)
{
    return {.tipoEntidade = QString::fromLatin1(tipo),
            .rg = QStringLiteral("MG-11.222.333"),
            .ufEmissaoRg = QStringLiteral("MG"),
            .dataEmissaoRg = EncodeDate(1998, 4, 2),
            .sexo = QStringLiteral("M"),
            .nome = QStringLiteral("TRANSPORTES X"),
            .dataNascimento = EncodeDate(1979, 7, 21),
            .endereco = QStringLiteral("Rua das Acácias"),
            .numero = QStringLiteral("77A"),
            .complemento = QStringLiteral("Casa"),
            .bairro = QStringLiteral("Jardim"),
            .cidade = QStringLiteral("Uberlândia"),
            .uf = QStringLiteral("MG"),
            .pais = QStringLiteral("Brasil"),
            .cep = QStringLiteral("38400-100"),
            .resideDesde = EncodeDate(2015, 3, 1),
            .portadorNome = QStringLiteral("JOSÉ PORTADOR"),
            .tipoPropriedade = QStringLiteral("1"),
            .operadoraCelular = QStringLiteral("4"),
            .cpfCnpj = QStringLiteral("42.333.555/0001-70"),
            .cpf = QStringLiteral("529.982.247-25"),
            .rntrc = QStringLiteral("12345"),
            .numeroCartao = QStringLiteral("6048 1500 0012"),
            .fone = QStringLiteral("(34) 3235-8899"),
            .celular = QString()};
}

// Indexes the pairs by field for lookup. A repeated field would keep its last value and the order
// is lost, so counts and first and last places are checked on the list itself.
std::map<int, QString> porCampo(const ARFields& pares)
{
    std::map<int, QString> m;
    for (const RFields& p : pares)
        m[p.field] = p.value;
    return m;
}

// The holder's name comes from a different member for each person type. For "F" it is the entity's
// own name; for "J" it is the named holder, and the entity's name moves to the company field. The
// company's list is three pairs longer, 31 against 28.
TEST(TransportadoraRegras, CardRegistrationPairs)
{
    const ARFields fisica = ParesInclusaoCartao(QStringLiteral("11222333000181"), portador("F"));
    ASSERT_EQ(fisica.size(), 28u);
    const auto f = porCampo(fisica);
    EXPECT_EQ(f.at(fCartaoPortadorNome), QStringLiteral("TRANSPORTES X"));
    EXPECT_EQ(f.count(fCartaoEmpresaNome), 0u);
    EXPECT_EQ(f.at(fCartaoNum), QStringLiteral("604815000012"));
    // The RNTRC is filled with zeros on the left to nine digits.
    EXPECT_EQ(f.at(fCartaoPortadorRntrc), QStringLiteral("000012345"));
    // The residence date goes out as month and year only, the birth date in full.
    EXPECT_EQ(f.at(fCartaoPortadorEndResideDesde), QStringLiteral("03/2015"));
    EXPECT_EQ(f.at(fCartaoPortadorDataNasc), QStringLiteral("21/07/1979"));
    // The number field takes digits only, so "77A" is sent as "77" and the full number is added to
    // the complement to keep its letter.
    EXPECT_EQ(f.at(fCartaoPortadorEndNum), QStringLiteral("77"));
    EXPECT_EQ(f.at(fCartaoPortadorEndCocomplemento), QStringLiteral("Casa, número 77A"));
    EXPECT_EQ(f.at(fCartaoPortadorEndCep), QStringLiteral("38400100"));
    // Without a mobile the fixed line stands for it.
    EXPECT_EQ(f.at(fCartaoPortadorTelFoneDdd), QStringLiteral("034"));
    EXPECT_EQ(f.at(fCartaoPortadorCelDdd), QStringLiteral("034"));
    EXPECT_EQ(f.at(fCartaoPortadorCelNumero), QStringLiteral("32358899"));
    EXPECT_EQ(fisica.front().field, fContratanteDocNum);

    DadosInclusaoCartao comCelular = portador("J");
    comCelular.celular = QStringLiteral("(62) 99811-4455");
    const ARFields juridica = ParesInclusaoCartao(QStringLiteral("11222333000181"), comCelular);
    ASSERT_EQ(juridica.size(), 31u);
    const auto j = porCampo(juridica);
    EXPECT_EQ(j.at(fCartaoPortadorNome), QStringLiteral("JOSÉ PORTADOR"));
    EXPECT_EQ(j.at(fCartaoEmpresaNome), QStringLiteral("TRANSPORTES X"));
    // Unlike the postal code and the card number, the company's CNPJ goes out with its
    // punctuation.
    EXPECT_EQ(j.at(fCartaoEmpresaCnpj), QStringLiteral("42.333.555/0001-70"));
    EXPECT_EQ(j.at(fCartaoEmpresaRntrc), QStringLiteral("000012345"));
    EXPECT_EQ(j.at(fCartaoPortadorCelDdd), QStringLiteral("062"));
    EXPECT_EQ(j.at(fCartaoPortadorCelNumero), QStringLiteral("998114455"));
    EXPECT_EQ(juridica.back().field, fCartaoEmpresaRntrc);
}

// Makes an answer whose first pair carries the result code as text, in step with the code member;
// the rest are k1 - v1, k2 - v2 and so on. The numbered values show which position a reader took.
TReturnPamCard resposta(int pares, int codigo = 0)
{
    TReturnPamCard r;
    r.codigoResultado = codigo;
    for (int i = 0; i < pares; ++i)
        r.retorno.push_back(
            {QStringLiteral("k%1").arg(i), i == 0 ? QString::number(codigo) : QStringLiteral("v%1").arg(i)});
    return r;
}

// Length is judged as well as the result code: three pairs with code 0 still read as an error. A
// consultation takes its message from the second pair and its status from the seventh, so it
// cannot be read from fewer than seven.
TEST(TransportadoraRegras, AnswersTooShortAreErrors)
{
    const LeituraResposta curta = LeConsultaCartao(resposta(3));
    EXPECT_FALSE(curta.completa);
    EXPECT_EQ(curta.resolve, 1);
    // The message of a short answer lists what did arrive, with a carriage return before the last
    // pair.
    EXPECT_TRUE(curta.mensagem.endsWith(QStringLiteral("\rk2 - v2")));

    const LeituraResposta consulta = LeConsultaCartao(resposta(7));
    EXPECT_TRUE(consulta.completa);
    EXPECT_EQ(consulta.mensagem, QStringLiteral("v1"));
    EXPECT_EQ(consulta.situacao, QStringLiteral("v6"));
    EXPECT_EQ(consulta.resolve, 0);
    // A full-length answer is still an error when its code is not zero.
    EXPECT_EQ(LeConsultaCartao(resposta(7, 5)).resolve, 1);

    // A registration needs just two pairs, and its status text is chosen from the result code, not
    // read from the answer.
    EXPECT_FALSE(LeInclusaoCartao(resposta(1)).completa);
    EXPECT_EQ(LeInclusaoCartao(resposta(2)).situacao, QStringLiteral("Inclusão OK"));
    const LeituraResposta recusada = LeInclusaoCartao(resposta(2, 9));
    EXPECT_EQ(recusada.situacao, QStringLiteral("Erro de Inclusão"));
    EXPECT_EQ(recusada.resolve, 1);
}

}  // namespace
}  // namespace zelva::transportadora
