/*
 * Feeds literal XML replies to the readers of the tax authority's web services and checks the
 * fields they fill. The cases cover lot receipts, events, protocol queries, voiding and service
 * status, as well as the small converters for dates, status codes and event names. Several replies
 * carry the same element at more than one level or for more than one document type, so the tests
 * fix which one wins. The last ones cover empty, malformed and oversized input and the plain
 * search between two markers.
 */
#include "edoc/common/LeitoresRetorno.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QTime>

#include "platform/core/Errors.h"

namespace zelva::edoc {
namespace {

// The literals are UTF-8, so accented reasons such as "Inutilização" need this decoding and not a
// Latin-1 one.
QString texto(const char* xml) { return QString::fromUtf8(xml); }

TEST(LeitoresRetorno, DatesOfTheRepliesAreShownDayFirst)
{
    // The offset is dropped and not applied: 14:03:09-03:00 stays 14:03:09, the local time of the
    // sender.
    EXPECT_EQ(ConverterDataHoraXml(QStringLiteral("2024-05-06T14:03:09-03:00")), QStringLiteral("06/05/2024 14:03:09"));
    EXPECT_EQ(ConverterDataHoraXml(QStringLiteral("2024-12-31T23:59:59")), QStringLiteral("31/12/2024 23:59:59"));
    EXPECT_EQ(ConverterDataHoraXml(QString()), QString()) << "an element without text";
    const TDateTime dia = fromQDateTime(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)));
    // The offset is appended as given, with no shift of the time; an empty one leaves the text
    // without any.
    EXPECT_EQ(FormatarDataHoraXml(QStringLiteral("-03:00"), dia), QStringLiteral("2026-12-16T09:05:07-03:00"));
    EXPECT_EQ(FormatarDataHoraXml(QString(), dia), QStringLiteral("2026-12-16T09:05:07"));
}

TEST(LeitoresRetorno, TheStatusCodesAsSituationLetters)
{
    // The same code goes through two conversions that do not agree. As a document's situation 135
    // is C, but as an event's it is A, and it is the one code in this table whose event letter is
    // not P.
    const struct {
        int codigo;
        const char* situacao;
        const char* evento;
    } casos[] = {
        {1, "A", "P"},   {100, "A", "P"}, {138, "A", "P"}, {3, "C", "P"},   {101, "C", "P"}, {135, "C", "A"},
        {151, "C", "P"}, {103, "P", "P"}, {104, "P", "P"}, {105, "P", "P"}, {204, "P", "P"}, {501, "P", "P"},
        {110, "G", "P"}, {132, "E", "P"}, {656, "X", "P"}, {2, "D", "P"},   {128, "D", "P"}, {0, "D", "P"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(ConverterCStatSituacao(c.codigo), QLatin1String(c.situacao)) << c.codigo;
        EXPECT_EQ(ConverterCStatSituacaoEvento(c.codigo), QLatin1String(c.evento)) << c.codigo;
    }
    EXPECT_EQ(DescricaoTipoEvento(QStringLiteral("110110")), QStringLiteral("Carta de Correção"));
    EXPECT_EQ(DescricaoTipoEvento(QStringLiteral("110111")), QStringLiteral("Cancelamento"));
    EXPECT_EQ(DescricaoTipoEvento(QStringLiteral("110112")), QStringLiteral("Encerramento"));
    // A number that is not a known event type has an empty description.
    EXPECT_EQ(DescricaoTipoEvento(QStringLiteral("210200")), QString());
    // The third character is the letter O, not a zero: text that is not a number raises, unlike an
    // unknown number.
    EXPECT_THROW((void)DescricaoTipoEvento(QStringLiteral("11O111")), EConvertError);
}

TEST(LeitoresRetorno, ALotReceiptFillsTheNotesInReplyOrder)
{
    // One lot with two outcomes: the first note is authorised, the second refused with 539 and so
    // without protocol or date. A cStat appears at the lot's level and again inside both notes.
    const QString xml = texto(R"(<retConsReciNFe versao="4.00">
<nRec>351000012345678</nRec><cStat>104</cStat><xMotivo>Lote processado</xMotivo>
<dhRecbto>2026-12-16T10:40:00-03:00</dhRecbto>
<protNFe><infProt><chNFe>35261211222333000181550010000190011482137057</chNFe><dhRecbto>2026-12-16T10:40:01-03:00</dhRecbto>
<nProt>135260000000001</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>
<protNFe><infProt><chNFe>35261211222333000181550010000190021730519261</chNFe><cStat>539</cStat>
<xMotivo>Duplicidade de NF-e</xMotivo></infProt></protNFe>
</retConsReciNFe>)");
    // The second argument is the number of notes sent in the lot, which sets the size of protNFe.
    const TRetornoRecibo r = LerRetornoRecibo(xml, 2);
    EXPECT_EQ(r.nRec, QStringLiteral("351000012345678"));
    // The lot's own 104, not the 100 or 539 of a note further down.
    EXPECT_EQ(r.cStat, QStringLiteral("104"));
    EXPECT_EQ(r.dhRecbto, QStringLiteral("16/12/2026 10:40:00"));
    EXPECT_TRUE(r.cUF.isEmpty());
    // An ASSERT, because the lines after it index the entries and must not run on a shorter list.
    ASSERT_EQ(r.protNFe.size(), 2U);
    EXPECT_EQ(r.protNFe[0].chaveAcesso, QStringLiteral("35261211222333000181550010000190011482137057"));
    EXPECT_EQ(r.protNFe[0].protocolo, QStringLiteral("135260000000001"));
    EXPECT_EQ(r.protNFe[0].situacao, QStringLiteral("100"));
    EXPECT_EQ(r.protNFe[0].dataAutorizacao, QStringLiteral("16/12/2026 10:40:01"));
    EXPECT_EQ(r.protNFe[1].chaveAcesso, QStringLiteral("35261211222333000181550010000190021730519261"));
    EXPECT_EQ(r.protNFe[1].descricaoSituacao, QStringLiteral("Duplicidade de NF-e"));
    EXPECT_EQ(r.protNFe[1].XML, xml.split(u'\n')) << "each entry keeps the whole reply";

    // With three notes and two protocols the third entry stays blank, so a caller can still walk
    // the lot by position.
    const TRetornoRecibo maior = LerRetornoRecibo(xml, 3);
    ASSERT_EQ(maior.protNFe.size(), 3U) << "one entry per note of the lot";
    EXPECT_TRUE(maior.protNFe[2].chaveAcesso.isEmpty());

    // A surplus protocol is refused with both counts in the message; dropping it quietly would
    // lose the outcome of a note.
    try {
        (void)LerRetornoRecibo(xml, 1);
        ADD_FAILURE() << "two protocols for a lot of one note";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("O retorno do recibo traz 2 protocolo(s) de NF-e (protNFe) para um lote de 1 nota(s)."));
    }
}

TEST(LeitoresRetorno, AnEventReplyOfAnNFe)
{
    // The lot's cStat 128 comes first, but the event's own 135 is the one wanted in codigoRetorno.
    const TRetornoManager r = LerRetornoEventoNFe(texto(R"(<nfeResultMsg><retEnvEvento><idLote>1</idLote><cStat>128</cStat>
<retEvento versao="1.00"><infEvento><chNFe>35261211222333000181550010000190011482137057</chNFe><cStat>135</cStat>
<xMotivo>Evento registrado e vinculado a NF-e</xMotivo><xEvento>Cancelamento</xEvento>
<dhRegEvento>2026-12-16T11:00:00-03:00</dhRegEvento><nProt>135260000000009</nProt></infEvento></retEvento>
</retEnvEvento></nfeResultMsg>)"));
    // The reason and the event name are joined by a full stop and a space.
    EXPECT_EQ(r.descricaoRetorno, QStringLiteral("Evento registrado e vinculado a NF-e. Cancelamento"));
    EXPECT_EQ(r.codigoRetorno, QStringLiteral("135"));
    EXPECT_TRUE(r.situacao.isEmpty());
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("135260000000009"));
    EXPECT_EQ(r.dataCancelamento, QStringLiteral("16/12/2026 11:00:00"));

    // A bare retEvento: the reason is the situation's when no event name
    // follows it.
    const TRetornoManager simples = LerRetornoEventoNFe(texto(
        "<retorno><retEvento><infEvento><cStat>573</cStat><xMotivo>Duplicidade de evento</xMotivo></infEvento></retEvento></retorno>"));
    // Here the event's cStat lands in situacao, the field that stayed empty for the wrapped reply
    // above.
    EXPECT_EQ(simples.situacao, QStringLiteral("573"));
    EXPECT_EQ(simples.descricaoRetorno, QStringLiteral("Duplicidade de evento"));
}

TEST(LeitoresRetorno, AProtocolQueryReadsAuthorisationAndCancellationEventsOnly)
{
    // The reply holds an authorisation and two events that both have an nProt. The correction
    // letter (110110) stands first on purpose: a reader that took the first event's protocol would
    // report ...05 as the cancellation.
    const TRetornoManager r = LerRetornoProtocoloNFe(texto(R"(<retConsSitNFe><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>
<protNFe><infProt><chNFe>35261211222333000181550010000190011482137057</chNFe><nProt>135260000000001</nProt>
<dhRecbto>2026-12-16T10:40:01-03:00</dhRecbto></infProt></protNFe>
<procEventoNFe><retEvento><infEvento><tpEvento>110110</tpEvento><nProt>135260000000005</nProt></infEvento></retEvento>
<retEvento><infEvento><tpEvento>110111</tpEvento><nProt>135260000000009</nProt>
<dhRegEvento>2026-12-16T11:00:00-03:00</dhRegEvento></infEvento></retEvento></procEventoNFe>
</retConsSitNFe>)"));
    // Comes from the cStat directly under the root, since neither the protocol nor the events in
    // this reply have one.
    EXPECT_EQ(r.situacao, QStringLiteral("101"));
    EXPECT_EQ(r.protocolo, QStringLiteral("135260000000001"));
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("16/12/2026 10:40:01"));
    EXPECT_EQ(r.protocoloCancelamento, QStringLiteral("135260000000009")) << "the correction letter is not a cancellation";
    EXPECT_EQ(r.dataCancelamento, QStringLiteral("16/12/2026 11:00:00"));

    // The same reader also takes an MDF-e reply. Its closing event (110112) fills the encerramento
    // fields and leaves the cancellation ones empty, and the key comes from the event because the
    // reply has no protocol block.
    const TRetornoManager mdfe = LerRetornoProtocoloNFe(texto(R"(<retConsSitMDFe><procEventoMDFe><retEventoMDFe><infEvento>
<chMDFe>35261211222333000181580010000000011000000012</chMDFe><tpEvento>110112</tpEvento><nProt>935260000000002</nProt>
<dhRegEvento>2026-12-17T08:00:00-03:00</dhRegEvento></infEvento></retEventoMDFe></procEventoMDFe></retConsSitMDFe>)"));
    EXPECT_EQ(mdfe.chaveAcesso, QStringLiteral("35261211222333000181580010000000011000000012"));
    EXPECT_EQ(mdfe.protocoloEncerramento, QStringLiteral("935260000000002"));
    EXPECT_EQ(mdfe.dataEncerramento, QStringLiteral("17/12/2026 08:00:00"));
    EXPECT_TRUE(mdfe.protocoloCancelamento.isEmpty());
}

TEST(LeitoresRetorno, LotSendAndVoidingReplies)
{
    // A CT-e reply with an NF-e protocol placed after the CT-e one. Were both read, the later
    // "ignorado" would overwrite the protocol.
    const TRetornoManager lote = LerRetornoEnvioLote(texto(R"(<retEnviCte><cStat>103</cStat><xMotivo>Lote recebido</xMotivo>
<infRec><nRec>431000000000077</nRec></infRec>
<protCTe><infProt><chCTe>43261211222333000181570010000000011000000017</chCTe><nProt>143260000000003</nProt></infProt></protCTe>
<protNFe><infProt><nProt>ignorado</nProt></infProt></protNFe></retEnviCte>)"));
    EXPECT_EQ(lote.situacao, QStringLiteral("103"));
    EXPECT_EQ(lote.descricaoSituacao, QStringLiteral("Lote recebido"));
    EXPECT_EQ(lote.recibo, QStringLiteral("431000000000077"));
    EXPECT_EQ(lote.chaveAcesso, QStringLiteral("43261211222333000181570010000000011000000017"));
    EXPECT_EQ(lote.protocolo, QStringLiteral("143260000000003")) << "an NF-e protocol is the receipt's";

    // For a voiding reply the code goes to codigoRetorno, and the receipt date is returned as
    // dataAutorizacao.
    const TRetornoManager inut = LerRetornoInutilizacao(texto(
        "<retInutNFe><infInut><cStat>102</cStat><xMotivo>Inutilização homologada</xMotivo>"
        "<dhRecbto>2026-12-16T12:00:00-03:00</dhRecbto><nProt>135260000000010</nProt></infInut></retInutNFe>"));
    EXPECT_EQ(inut.codigoRetorno, QStringLiteral("102"));
    EXPECT_EQ(inut.descricaoRetorno, QStringLiteral("Inutilização homologada"));
    EXPECT_EQ(inut.dataAutorizacao, QStringLiteral("16/12/2026 12:00:00"));
    EXPECT_EQ(inut.protocolo, QStringLiteral("135260000000010"));

    const TRetornoManager status = LerRetornoStatus(texto("<retConsStatServ><cStat>107</cStat><xMotivo>Serviço em operação</xMotivo></retConsStatServ>"));
    // A status reply puts its code in situacao but its reason in descricaoRetorno, whereas the lot
    // reply above uses descricaoSituacao.
    EXPECT_EQ(status.situacao, QStringLiteral("107"));
    EXPECT_EQ(status.descricaoRetorno, QStringLiteral("Serviço em operação"));
}

TEST(LeitoresRetorno, TheEventsOfADocument)
{
    // One event sits inside procEventoNFe and the other directly under the root; both are
    // collected, in the order of the document.
    const TRetEventos r = LerProcEvento(texto(R"(<eventos>
<procEventoNFe><retEvento><infEvento><tpEvento>110110</tpEvento><cStat>135</cStat><xMotivo>Registrado</xMotivo>
<nProt>1</nProt><dhRegEvento>2026-12-16T11:00:00-03:00</dhRegEvento><xEvento>CC-e</xEvento></infEvento></retEvento></procEventoNFe>
<retEvento><infEvento><tpEvento>110111</tpEvento><cStat>135</cStat><nProt>2</nProt></infEvento></retEvento>
</eventos>)"));
    ASSERT_EQ(r.Eventos.size(), 2U);
    // The name is derived from tpEvento 110110; the reply's own xEvento, "CC-e", is not what is
    // shown.
    EXPECT_EQ(r.Eventos[0].evento, QStringLiteral("Carta de Correção"));
    EXPECT_EQ(r.Eventos[0].codigoEvento, QStringLiteral("110110"));
    EXPECT_EQ(r.Eventos[0].retorno, QStringLiteral("Registrado"));
    EXPECT_EQ(r.Eventos[0].data, QStringLiteral("16/12/2026 11:00:00"));
    EXPECT_EQ(r.Eventos[1].evento, QStringLiteral("Cancelamento"));
    EXPECT_EQ(r.Eventos[1].protocolo, QStringLiteral("2"));

    // The reply has no xMotivo, so the wording after "656 - " is supplied by the reader. It raises
    // instead of returning an empty list, which would look like a document without events.
    try {
        (void)LerProcEvento(texto("<retorno><cStat>656</cStat></retorno>"));
        ADD_FAILURE() << "656 at the root";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("656 - Consumo Indevido"));
    }
}

TEST(LeitoresRetorno, EmptyAndBrokenReplies)
{
    // No text is not an error: the result is simply blank, and the event list is empty.
    const TRetornoManager vazio = LerRetornoProtocoloNFe(QString());
    EXPECT_TRUE(vazio.situacao.isEmpty());
    EXPECT_TRUE(vazio.chaveAcesso.isEmpty());
    EXPECT_TRUE(LerProcEvento(QString()).Eventos.empty());
    // The cStat element is never closed, so the text is not well-formed XML and is refused, not
    // half read.
    EXPECT_THROW((void)LerRetornoStatus(QStringLiteral("<retorno><cStat>107</retorno>")), Exception);
}

// Fixed fault: the replies were read on QtXml's document model, with no
// DOCTYPE refusal and no cap: a reply 100,000 deep ran for minutes. They go
// through the platform's capped reader, and a text already decoded reads
// right whatever charset its declaration names.
TEST(LeitoresRetorno, RepliesAreReadWithinTheReadersCaps)
{
    // Builds n attributes with different names, a0, a1 and so on. A repeated name would make the
    // XML malformed, and the reply could then be refused for that instead of for the number.
    const auto atributos = [](int n) {
        QString a;
        for (int i = 0; i < n; ++i)
            a += QStringLiteral(" a%1=\"\"").arg(i);
        return a;
    };
    const struct {
        const char* caso;
        QString texto;
        const char* recusa;
    } casos[] = {
        {"a DOCTYPE",
         QStringLiteral("<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><retConsStatServ><cStat>&e;</cStat>"
                        "</retConsStatServ>"),
         "O XML do retorno da SEFAZ traz uma declaração DOCTYPE (linha 1)"},
        {"nested beyond the cap", QStringLiteral("<a>").repeated(100'000) + QStringLiteral("</a>").repeated(100'000),
         "O XML do retorno da SEFAZ tem elementos aninhados em mais de 64 níveis (linha 1)"},
        {"an element of too many attributes",
         QStringLiteral("<retConsStatServ") + atributos(200) + QStringLiteral("/>"),
         "O XML do retorno da SEFAZ tem mais de 100 atributos"},
    };
    for (const auto& c : casos) {
        try {
            (void)LerRetornoStatus(c.texto);
            ADD_FAILURE() << c.caso;
        } catch (const Exception& e) {
            // Only the start is compared, so the reader may add a position or other detail after
            // it.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(c.recusa)))
                << c.caso << ": " << e.Message().toStdString();
        }
    }
    // The QString is already decoded, so the ISO-8859-1 in the declaration no longer describes it.
    // Turned into UTF-8 bytes and then read by that declaration, the ç of "Serviço" would come out
    // as two characters.
    const TRetornoManager latin1 = LerRetornoStatus(QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><retConsStatServ><cStat>107</cStat><xMotivo>Serviço em Operação"
        "</xMotivo></retConsStatServ>"));
    EXPECT_EQ(latin1.descricaoRetorno, QStringLiteral("Serviço em Operação"));
}

TEST(LeitoresRetorno, TheValueBetweenTwoMarkers)
{
    // A plain text search, so the inputs need not be well-formed. A value needs the opening marker
    // and a closing one after it; otherwise the result is empty.
    const struct {
        const char* texto;
        const char* valor;
    } casos[] = {
        {"<a><cStat>100</cStat></a>", "100"},
        {"<a><cStat>100</cStat><cStat>200</cStat></a>", "100"},  // the first of each
        {"<a><xMotivo>x</xMotivo></a>", ""},                     // no opening
        {"<a><cStat>100</a>", ""},                               // no closing
        {"</cStat><cStat>100", ""},                              // the closing first
    };
    // The markers are passed without their ">", yet the value comes back as "100" and not ">100",
    // so the rest of the opening tag is skipped.
    for (const auto& c : casos)
        EXPECT_EQ(ExtrairValorEntreTags(QLatin1String(c.texto), QStringLiteral("<cStat"), QStringLiteral("</cStat")),
                  QLatin1String(c.valor))
            << c.texto;
}

}  // namespace
}  // namespace zelva::edoc
