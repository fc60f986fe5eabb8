/*
 * A separated line of the server's answer is read into a TRetornoManager. Its situation letter
 * depends on the server's word, the reason text, the emission type in the access key and the page,
 * and a callback then supplies the description. Separate functions recognise exception answers,
 * and one of them throws. The helpers linha and le build a sample line and parse it, so a test
 * varies just the fields it is about.
 */
#include "edoc/server/RetornoServidor.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "support/QtPrinters.h"

namespace zelva::edoc {
namespace {

// Counting from 1, positions 21-22 hold the model (55), 26-34 the number (000019001), 35 the
// emission type (1) and 44 the check digit (7). The expected values below depend on these places.
const QString kChave = QStringLiteral("35261211222333000181550010000190011482137057");
// The same note issued under EPEC: emission type 4 at position 35.
const QString kChaveEpec = QStringLiteral("35261211222333000181550010000190014482137058");

// The prefix shows in a result that the callback was asked, and for which letter.
QString nome(const QString& letra) { return QStringLiteral("nome de ") + letra; }

TRetornoManager le(const QString& linha, PaginaEdoc pagina = PaginaEdoc::NFe)
{
    return LerRetornoManager(linha, QStringLiteral("|"), 9001, pagina, nome);
}

// A line of the lot query: the fields of its Campos in order.
QString linha(const QString& chave, const QString& situacao, const QString& motivo, const QString& resto = QStringLiteral("||"))
{
    // Eleven fields come before resto, the eighth of them empty and the series last, so resto must
    // open with its own separator. The default adds an empty twelfth and thirteenth field.
    return QStringLiteral("135260000000001|") + chave + QStringLiteral("|100|") + motivo + u'|' + situacao
           + QStringLiteral("|1|a@b.com.br||16/12/2026 10:40:00|19001|1") + resto;
}

TEST(RetornoServidor, ALineFillsTheRecordInTheOrderOfItsFields)
{
    const TRetornoManager r = le(linha(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("Autorizado o uso da NF-e"),
                                       QStringLiteral("|135260000000009|XMLDEST1=<nfeProc versao=\"4.00\">x</nfeProc>lixo")));
    EXPECT_EQ(r.id_documento, 9001);
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000000001"));
    EXPECT_EQ(r.chaveAcesso, kChave);
    EXPECT_EQ(r.digitoChaveAcesso, QStringLiteral("7"));
    EXPECT_EQ(r.formaEmissao, QStringLiteral("1"));
    EXPECT_EQ(r.modeloDocumento, QStringLiteral("55"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("100"));
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Autorizado o uso da NF-e"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("nome de A"));
    EXPECT_EQ(r.eMailEnviado, QStringLiteral("1"));
    EXPECT_EQ(r.destinatariosEmail, QStringLiteral("a@b.com.br"));
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("16/12/2026 10:40:00"));
    EXPECT_EQ(r.numero_documento, QStringLiteral("19001"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("135260000000009"));
    EXPECT_EQ(r.xmlDestinatario, QStringLiteral("<nfeProc versao=\"4.00\">x</nfeProc>"))
        << "its first nine characters dropped, up to the end of nfeProc";
    EXPECT_FALSE(r.EPEC);
}

TEST(RetornoServidor, AShortLineLeavesTheLaterFieldsEmpty)
{
    // Lines of twelve, eleven and three fields: a missing field reads as empty instead of failing,
    // and the last one present needs no closing separator.
    const TRetornoManager doze = le(linha(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("ok"), QStringLiteral("|135260000000009")));
    EXPECT_EQ(doze.protocoloCancelamento, QStringLiteral("135260000000009"));
    EXPECT_TRUE(doze.xmlDestinatario.isEmpty());
    const TRetornoManager onze = le(linha(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("ok"), QString()));
    EXPECT_EQ(onze.serie_documento, QStringLiteral("1")) << "the rest of the line";
    EXPECT_TRUE(onze.protocoloCancelamento.isEmpty());
    const TRetornoManager tres = le(QStringLiteral("1|") + kChave + QStringLiteral("|539"));
    EXPECT_EQ(tres.codigoRetorno, QStringLiteral("539"));
    EXPECT_TRUE(tres.situacao.isEmpty());
    EXPECT_TRUE(tres.descricaoSituacao.isEmpty()) << "no situation, no name asked";
}

TEST(RetornoServidor, TheServersSituationAsALetter)
{
    // The reason text can outrank the situation word: CANCELADA with "Lote em processamento" gives
    // P, not C. A word without a letter, such as RECEBIDA, comes back whole unless the key marks
    // EPEC, which makes it P. INUTILIZADA gives D, yet stays whole when the reason says "ja
    // AUTORIZADO". The data/hora reason leads to P on the MDF-e page but leaves D on the NF-e one.
    const struct {
        const char* situacao;
        const char* motivo;
        bool epec;
        PaginaEdoc pagina;
        const char* letra;
    } casos[] = {
        {"Autorizada", "Autorizado o uso", false, PaginaEdoc::NFe, "A"},
        {"ENCERRADA", "", false, PaginaEdoc::MDFe, "E"},
        {"CANCELADA", "Cancelamento homologado", false, PaginaEdoc::NFe, "C"},
        {"DENEGADA", "Uso denegado", false, PaginaEdoc::NFe, "G"},
        {"REJEITADA", "Rejeição: CNPJ inválido", false, PaginaEdoc::NFe, "D"},
        {"INUTILIZADA", "", false, PaginaEdoc::NFe, "D"},
        {"INUTILIZADA", "ja AUTORIZADO", false, PaginaEdoc::NFe, "INUTILIZADA"},
        {"REJEITADA", "NF-e ja autorizado", false, PaginaEdoc::NFe, "P"},
        {"REJEITADA", "Rejeição qualquer", true, PaginaEdoc::NFe, "P"},
        {"RECEBIDA", "Lote recebido", false, PaginaEdoc::NFe, "RECEBIDA"},
        {"RECEBIDA", "Lote recebido", true, PaginaEdoc::NFe, "P"},
        {"ENVIADA", "", false, PaginaEdoc::NFe, "ENVIADA"},
        {"REJEITADA", "Rejeição: duplicidade de NF-e", false, PaginaEdoc::NFe, "P"},
        {"CANCELADA", "Lote em processamento", false, PaginaEdoc::NFe, "P"},
        {"AUTORIZADA", "Consumo Indevido", false, PaginaEdoc::NFe, "P"},
        {"REJEITADA", "Existe CT-e ja autorizado", false, PaginaEdoc::CTe, "P"},
        {"REJEITADA", "Data posterior a data/hora", false, PaginaEdoc::NFe, "D"},
        {"REJEITADA", "Data posterior a data/hora", false, PaginaEdoc::MDFe, "P"},
    };
    for (const auto& c : casos) {
        // None of the reasons contains the word EPEC, so the flag checked below comes from the key
        // alone.
        const QString l = linha(c.epec ? kChaveEpec : kChave, QString::fromUtf8(c.situacao), QString::fromUtf8(c.motivo));
        const TRetornoManager r = le(l, c.pagina);
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.letra)) << c.situacao << " / " << c.motivo;
        EXPECT_EQ(r.EPEC, c.epec) << c.situacao << " / " << c.motivo;
    }
}

TEST(RetornoServidor, EpecIsTheKeysEmissionTypeOrTheWordOfAnNfe)
{
    EXPECT_TRUE(le(linha(kChaveEpec, QStringLiteral("REJEITADA"), QStringLiteral("x"))).EPEC);
    EXPECT_TRUE(le(linha(kChave, QStringLiteral("REJEITADA"), QStringLiteral("emitida em EPEC pela SEFAZ"))).EPEC);
    EXPECT_FALSE(le(linha(kChave, QStringLiteral("REJEITADA"), QStringLiteral("emitida em EPEC"))).EPEC)
        << "the word needs a blank on each side";
    // Position 35 is 4 here as well, but the model at 21-22 is 57, so the emission type is not
    // enough by itself.
    const QString cte = QStringLiteral("35261211222333000181570010000000014000000012");
    EXPECT_FALSE(le(linha(cte, QStringLiteral("REJEITADA"), QStringLiteral("x"))).EPEC) << "a CT-e (model 57)";
}

TEST(RetornoServidor, ThePagesReadTheirOwnEndings)
{
    // On this page the thirteenth and fourteenth fields are the closing date and protocol, while
    // NF-e and CT-e carry the XML in the thirteenth.
    const TRetornoManager mdfe =
        le(linha(kChave, QStringLiteral("ENCERRADA"), QStringLiteral("ok"), QStringLiteral("||17/12/2026 08:00:00|935260000000002")),
           PaginaEdoc::MDFe);
    EXPECT_EQ(mdfe.dataEncerramento, QStringLiteral("17/12/2026 08:00:00"));
    EXPECT_EQ(mdfe.protocoloEncerramento, QStringLiteral("935260000000002"));
    EXPECT_TRUE(mdfe.xmlDestinatario.isEmpty());

    // Nine filler digits take the place of XMLDEST1=, showing that the prefix is dropped by
    // length. The cut falls after the closing cteProc tag, so the nfeProc behind it goes.
    const TRetornoManager cte = le(linha(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("ok"),
                                         QStringLiteral("||123456789<cteProc>c</cteProc><nfeProc/>")),
                                   PaginaEdoc::CTe);
    EXPECT_EQ(cte.xmlDestinatario, QStringLiteral("<cteProc>c</cteProc>"));

    const TRetornoManager nfse = le(linha(kChave, QStringLiteral("Cancelada"), QStringLiteral("ok")), PaginaEdoc::NFSe);
    EXPECT_EQ(nfse.descricaoSituacao, QStringLiteral("C")) << "the service notes keep the letter";
}

TEST(RetornoServidor, AFailureNamesTheDocumentsProblem)
{
    // The callback's exception must come out with the parser's own text, a carriage return and
    // then the original message. ADD_FAILURE catches a call that returns normally.
    try {
        (void)LerRetornoManager(linha(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("ok")), QStringLiteral("|"), 1,
                                PaginaEdoc::NFe, [](const QString&) -> QString { throw Exception(QStringLiteral("ORA-00942")); });
        ADD_FAILURE() << "the description failed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \rORA-00942"));
    }
}

TEST(RetornoServidor, TheServersExceptions)
{
    // The marker EXCEPTION is dropped and the next two parts are joined by a blank; a later
    // separator stays in the message, as in "9001|de novo".
    const QString excecao = QStringLiteral("EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada: 9001|de novo");
    EXPECT_TRUE(validaExceptionSemRetornarExcecao(excecao));
    // Detection finds the word in lower case and in mid-text, with no separator needed.
    EXPECT_TRUE(validaExceptionSemRetornarExcecao(QStringLiteral("erro: exception no servidor")));
    EXPECT_FALSE(validaExceptionSemRetornarExcecao(QStringLiteral("OK")));
    try {
        validaException(excecao, QStringLiteral("|"));
        ADD_FAILURE() << "an exception answer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("EspdManNFeHandleNotFoundException Nota não encontrada: 9001|de novo"));
    }
    EXPECT_NO_THROW(validaException(QStringLiteral("OK"), QStringLiteral("|")));
}

}  // namespace
}  // namespace zelva::edoc
