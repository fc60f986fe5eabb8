/*
 * Pins the exact text that the MDF-e event functions build and read, with literal input and no
 * server or database. The field lists of the requests pass through juntos, so a changed name,
 * order or escape fails a test. Server answers are parsed from literal strings, and selections are
 * judged by the situation letter of their documents. The refusal functions share one contract: an
 * empty string lets the operation go on, other text is the message for the user.
 */
#include "edoc/server/EventosMDFe.h"

#include <gtest/gtest.h>

namespace zelva::edoc {
namespace {

// Joins the pairs in list order and encodes nothing itself, so a percent escape in an expected
// line was made by the function under test. A raw "&" inside a value would look like one more
// field here.
QString juntos(const CamposEvento& campos)
{
    QStringList partes;
    for (const auto& [nome, valor] : campos)
        partes << nome + u'=' + valor;
    return partes.join(u'&');
}

// Holds digits only, so it reads the same encoded or not and can be spliced into the expected
// lines as it stands.
const QString kChaveEvento = QStringLiteral("41261212345678000195580010000012341000012345");

TEST(EventosMDFe, TheCancellationLineEncodesWhatTheUserTyped)
{
    // A justification with "&" and "=" must not add or cut a field.
    EXPECT_EQ(juntos(camposCancelamentoMDFe(kChaveEvento, QStringLiteral("Carga devolvida & valor=errado"),
                                            QStringLiteral("2026-12-29T10:15:00-03:00"))),
              QStringLiteral("ChaveNota=") + kChaveEvento
                  + QStringLiteral("&Justificativa=Carga%20devolvida%20%26%20valor%3Derrado"
                                   "&DHEvento=2026-12-29T10%3A15%3A00-03%3A00"));
}

TEST(EventosMDFe, TheClosingLineClosesAtThePlaceGiven)
{
    // No sequence is set here, yet SequenciaEvento=1 is expected: the code under test supplies it.
    // The colons of the time turn into %3A, while the hyphens stay as they are.
    const EncerramentoMDFe e{.chave = kChaveEvento,
                             .dhEvento = QStringLiteral("2026-12-29T10:15:00-03:00"),
                             .protocolo = QStringLiteral("141260000012345"),
                             .dataEncerramento = QStringLiteral("2026-12-29"),
                             .ufIbge = QStringLiteral("41"),
                             .municipio = QStringLiteral("4106902")};
    EXPECT_EQ(juntos(camposEncerramentoMDFe(e)),
              QStringLiteral("ChaveNota=") + kChaveEvento
                  + QStringLiteral("&DHEvento=2026-12-29T10%3A15%3A00-03%3A00&NumProtocolo=141260000012345"
                                   "&SequenciaEvento=1&DataEncerramento=2026-12-29&CodUfEncerramento=41"
                                   "&CodMunicipioEncerramento=4106902"));
}

TEST(EventosMDFe, TheDriverLineCarriesItsSequenceAndTheEncodedName)
{
    // The name mixes characters that need escapes. Accented letters are escaped as their UTF-8
    // bytes, so "ã" gives %C3%A3 and "Á" gives %C3%81; the apostrophe becomes %27 and "&" becomes
    // %26. Documento=ICO comes from the function, not from this struct.
    const InclusaoCondutorMDFe i{.chave = kChaveEvento,
                                 .dhEvento = QStringLiteral("2026-12-29T10:15:00-03:00"),
                                 .protocolo = QStringLiteral("141260000012345"),
                                 .sequencia = 2,
                                 .nome = QStringLiteral("João D'Ávila & Filho"),
                                 .cpf = QStringLiteral("12345678909")};
    EXPECT_EQ(juntos(camposInclusaoCondutorMDFe(i)),
              QStringLiteral("ChaveNota=") + kChaveEvento
                  + QStringLiteral("&DHEvento=2026-12-29T10%3A15%3A00-03%3A00&NumProtocolo=141260000012345"
                                   "&SequenciaEvento=2&Documento=ICO"
                                   "&NomeCondutor=Jo%C3%A3o%20D%27%C3%81vila%20%26%20Filho&CPFCondutor=12345678909"));
}

TEST(EventosMDFe, CancellationAnswersAreReadFieldByField)
{
    // The first member is the raw answer and the others are what must be read from it. The texts
    // are narrow strings with accents, hence the fromUtf8 on both sides of the comparisons.
    struct Caso {
        const char* retorno;
        const char* protocolo;
        const char* codigo;
        const char* texto;
        bool cancelado;
    };
    // The answer is cut at its first two delimiters: "9|135|a|b" gives protocol 9, code 135 and
    // text "a|b". When delimiters are missing the later fields stay empty, so "só texto" lands
    // whole in the protocol.
    const Caso casos[] = {
        {"123|135|Evento registrado e vinculado a MDF-e", "123", "135", "Evento registrado e vinculado a MDF-e", true},
        {"|573|Rejeição: Duplicidade de evento", "", "573", "Rejeição: Duplicidade de evento", false},
        // The free text keeps its own delimiters.
        {"9|135|a|b", "9", "135", "a|b", true},
        {"9|135", "9", "135", "", true},
        {"só texto", "só texto", "", "", false},
        {"", "", "", "", false},
    };
    for (const Caso& c : casos) {
        const RetornoCancelamentoMDFe lido = lerRetornoCancelamentoMDFe(QString::fromUtf8(c.retorno), "|");
        EXPECT_EQ(lido.protocolo, QString::fromUtf8(c.protocolo)) << c.retorno;
        EXPECT_EQ(lido.codigo, QString::fromUtf8(c.codigo)) << c.retorno;
        EXPECT_EQ(lido.texto, QString::fromUtf8(c.texto)) << c.retorno;
        // In these cases code 135 alone decides: it counts as cancelled even without a text, while
        // 573 or an empty code does not.
        EXPECT_EQ(lido.cancelado(), c.cancelado) << c.retorno;
    }
    // A delimiter of more than one character.
    const RetornoCancelamentoMDFe longo = lerRetornoCancelamentoMDFe(QStringLiteral("1;;135;;ok"), ";;");
    // The parser must skip the whole delimiter. Skipping one character of ";;" would leave ";135"
    // as the code.
    EXPECT_EQ(longo.codigo, QStringLiteral("135"));
    EXPECT_EQ(longo.texto, QStringLiteral("ok"));
}

TEST(EventosMDFe, TheCancellationXmlKeepsItsWholeClosingTag)
{
    // The cut runs from the opening tag to the end of the closing one, which drops both the
    // "xmlcancd=" prefix and the trailing line break.
    EXPECT_EQ(recortarXmlCancelamentoMDFe(QStringLiteral("xmlcancd=<procCancMDFe><a/></procCancMDFe>\r\n")),
              QStringLiteral("<procCancMDFe><a/></procCancMDFe>"));
    // Without the closing tag the result is empty instead of a partial document. QString() equals
    // an empty string as well as a null one, so callers should test with isEmpty.
    EXPECT_EQ(recortarXmlCancelamentoMDFe(QStringLiteral("xmlcancd=<procCancMDFe><a/>")), QString());
    EXPECT_EQ(recortarXmlCancelamentoMDFe(QString()), QString());
}

TEST(EventosMDFe, TheEmailHasItsSevenLinesInOrder)
{
    // Unlike the event lines, these values keep their spaces and accents unescaped. The two copy
    // fields are sent even though they are empty.
    EXPECT_EQ(juntos(camposEmailMDFe(QStringLiteral("fiscal@cliente.com.br"), kChaveEvento)),
              QStringLiteral("EmailDestinatario=fiscal@cliente.com.br&ChaveNota=") + kChaveEvento
                  + QStringLiteral("&EmailCCo=&EmailCC=&Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"
                                   "&Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"
                                   "&AnexaPDF=1"));
}

// Builds a selection from pairs of document number and situation letter. The emission form is not
// set, so the refusal tests must not depend on it.
QList<ManifestoSelecionado> selecaoDeManifestos(std::initializer_list<std::pair<const char*, const char*>> linhas)
{
    QList<ManifestoSelecionado> lista;
    for (const auto& [numero, situacao] : linhas)
        lista.append({.numero = QString::fromUtf8(numero), .situacao = QString::fromUtf8(situacao)});
    return lista;
}

TEST(EventosMDFe, EachOperationRefusesTheSelectionItMayNotTouch)
{
    const QString selecione = QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! ");
    EXPECT_EQ(recusaCancelamentoMDFe({}), selecione);
    // Cancellation accepts A and E. In the next check 10 is A, so the message names just 11 and
    // 12, joined by a comma without a space.
    EXPECT_EQ(recusaCancelamentoMDFe(selecaoDeManifestos({{"10", "A"}, {"11", "E"}})), QString());
    EXPECT_EQ(recusaCancelamentoMDFe(selecaoDeManifestos({{"10", "A"}, {"11", "C"}, {"12", "D"}})),
              QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 11,12 pois somente é permitido o "
                             "cancelamento de MDFe Autorizadas! "));

    // E-mail accepts A and C. An empty situation is refused like any other letter outside that
    // pair.
    EXPECT_EQ(recusaEmailMDFe({}), selecione);
    EXPECT_EQ(recusaEmailMDFe(selecaoDeManifestos({{"10", "C"}, {"11", "A"}})), QString());
    EXPECT_EQ(recusaEmailMDFe(selecaoDeManifestos({{"10", "C"}, {"12", "D"}, {"13", ""}})),
              QStringLiteral("Para a(s) mdfe(s) 12,13 selecionada(s) não é permitido envio de email! Somente é "
                             "permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "));

    // E is refused here although cancellation accepts it, so the two rules cannot share one list
    // of letters.
    EXPECT_EQ(recusaExportacaoMDFe({}), selecione);
    EXPECT_EQ(recusaExportacaoMDFe(selecaoDeManifestos({{"10", "C"}})), QString());
    EXPECT_EQ(recusaExportacaoMDFe(selecaoDeManifestos({{"12", "D"}, {"14", "E"}})),
              QStringLiteral("O(s) MDFe(s) 12,14 selecionado(s) não podem ser exportados! Somente é permitido "
                             "exportar XML de MDFes Autorizados ou Cancelados! "));

    // This refusal works the other way round: the documents must be in D, one A among them blocks
    // the whole selection, and no number is named.
    EXPECT_EQ(recusaObservacoesMDFe({}), QStringLiteral("Selecione um mdfe para prosseguir!"));
    EXPECT_EQ(recusaObservacoesMDFe(selecaoDeManifestos({{"12", "D"}, {"13", "D"}})), QString());
    EXPECT_EQ(recusaObservacoesMDFe(selecaoDeManifestos({{"12", "D"}, {"13", "A"}})),
              QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!"));
}

TEST(EventosMDFe, APreviewPrintsWhatWasAuthorisedOrIssuedInContingency)
{
    struct Caso {
        const char* situacao;
        int forma;
        bool imprime;
    };
    // A, C and E print in emission form 1, while P and D need form 2. The pairs with the same
    // letter and another form show that the letter alone is not enough.
    const Caso casos[] = {{"A", 1, true}, {"C", 1, true},  {"E", 1, true},  {"P", 2, true},
                          {"D", 2, true}, {"P", 1, false}, {"D", 1, false}, {"G", 1, false}};
    for (const Caso& c : casos)
        EXPECT_EQ(
            imprimivelMDFe(
                {.numero = QStringLiteral("1"), .situacao = QString::fromUtf8(c.situacao), .formaEmissao = c.forma}),
            c.imprime)
            << c.situacao << " " << c.forma;
    // The flag tells whether other selected documents were printed, and adds the second sentence
    // after a carriage return. The numbers are joined with a comma and a space here, unlike in the
    // refusals.
    EXPECT_EQ(avisoPreviewMDFe({QStringLiteral("12"), QStringLiteral("13")}, false),
              QStringLiteral("Os Documentos 12, 13 não serão impressos pois não se encontram Autorizados, Cancelados "
                             "ou Denegados!"));
    EXPECT_EQ(avisoPreviewMDFe({QStringLiteral("12")}, true),
              QStringLiteral("Os Documentos 12 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                             "Denegados!\rOS outros Documentos Selecionados foram impressos!"));
}

}  // namespace
}  // namespace zelva::edoc
