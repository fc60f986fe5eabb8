/*
 * Turns the traceability structs into the XML text to be stored or sent, and converts single
 * values for their fields. Both serializers pass a callback to one helper, which creates the
 * builder, runs the callback and puts the XML declaration in front. The writers nest: an order
 * calls the ones for its quarters and boxes on the same builder. Nothing is kept between calls.
 */
#include "integrations/safetrace/WSIntegracaoSafeTrace.h"

#include "platform/core/Errors.h"
#include "platform/xml/XmlBuilder.h"

namespace zelva::safetrace {
namespace {

void escreve(xml::XmlBuilder& b, const caixa& c)
{
    b.start("caixa");
    b.element("codigoArquivo", c.codigoArquivo).element("numeroPedido", c.numeroPedido);
    b.element("codigoProduto", c.codigoProduto).element("nomeProduto", c.nomeProduto);
    b.element("pesoLiquidoProduto", c.pesoLiquidoProduto).element("idCaixa", c.idCaixa);
    b.element("dataDesossa", c.dataDesossa);
    // Here the lot is an element with an "inter" child, while an entrada writes loteDesossa as
    // plain text.
    b.start("loteDesossa").element("inter", c.lote.inter).end();
    b.element("sifFrigorifico", c.sifFrigorifico).element("numeroNota", c.numeroNota).element("palete", c.palete);
    b.element("cnpjDestino", c.cnpjDestino);
    b.end();
}

void escreve(xml::XmlBuilder& b, const entrada& e)
{
    b.start("entrada");
    b.element("codigoArquivo", e.codigoArquivo).element("numeroPedido", e.numeroPedido);
    b.element("dataAbate", e.dataAbate).element("loteAbate", e.loteAbate);
    b.element("sequencialAbateLote", e.sequencialAbateLote).element("sexo", e.sexo).element("idBanda", e.idBanda);
    b.element("qtdeDentes", e.qtdeDentes).element("acabamento", e.acabamento);
    b.element("pesoCarcacaQuente", e.pesoCarcacaQuente).element("dataDesossa", e.dataDesossa);
    b.element("loteDesossa", e.loteDesossa).element("nomeQuarto", e.nomeQuarto);
    b.element("sifFrigorifico", e.sifFrigorifico).element("razaosocialFrigorifico", e.razaosocialFrigorifico);
    b.element("cnpjFrigorifico", e.cnpjFrigorifico).element("ufFrigorifico", e.ufFrigorifico);
    b.element("municipioFrigorifico", e.municipioFrigorifico).element("nomePropriedade", e.nomePropriedade);
    b.element("razaoSocialPropriedade", e.razaoSocialPropriedade).element("cnpjPropriedade", e.cnpjPropriedade);
    b.element("ufPropriedade", e.ufPropriedade).element("nirfPropriedade", e.nirfPropriedade);
    b.element("municipioPropriedade", e.municipioPropriedade).element("latitudePropriedade", e.latitudePropriedade);
    b.element("longitudePropriedade", e.longitudePropriedade).element("CAR", e.CAR);
    b.element("codPropriedade", e.codPropriedade).element("nfPropriedade", e.nfPropriedade);
    b.element("GTA", e.GTA).element("sifDesossa", e.sifDesossa);
    b.end();
}

void escreve(xml::XmlBuilder& b, const pedido& p)
{
    b.start("pedido");
    b.element("tipoProteina", p.tipoProteina).element("numeroPedido", p.numeroPedido);
    b.element("emailRetorno", p.emailRetorno).element("sifFrigorifico", p.sifFrigorifico);
    b.element("siglaWebService", p.siglaWebService);
    // Unset and empty differ: an unset list leaves no tag, while a set but empty one still writes
    // its "entradas" element.
    if (p.entradas) {
        b.start("entradas");
        for (const entrada& e : *p.entradas)
            escreve(b, e);
        b.end();
    }
    if (p.caixas) {
        b.start("caixas");
        for (const caixa& c : *p.caixas)
            escreve(b, c);
        b.end();
    }
    b.end();
}

// The callback writes the root element and all below it, so one helper serves both a whole list
// and a single order.
template <typename Escreve>
QString documento(Escreve&& corpo)
{
    // No encoding stated, as the service reads it; empty fields are written
    // as empty elements.
    xml::XmlBuilder b({.declaration = false, .empty = xml::EmptyElement::StartEnd});
    corpo(b);
    // The builder's own declaration is switched off, so it is added here, with no line break
    // before the root.
    return QStringLiteral("<?xml version=\"1.0\"?>") + QString::fromUtf8(b.finish());
}

}  // namespace

QString SerializaRomaneioSafeTrace(const romaneio& r)
{
    return documento([&r](xml::XmlBuilder& b) {
        // The root is written even when the list of orders is unset, unlike the lists inside an
        // order.
        b.start("pedidos");
        if (r.pedidos)
            for (const pedido& p : *r.pedidos)
                escreve(b, p);
        b.end();
    });
}

QString SerializaRomaneioSafeTrace(const pedido& p)
{
    return documento([&p](xml::XmlBuilder& b) { escreve(b, p); });
}

QString FormataPesoSafeTrace(const Decimal& peso)
{
    // Works in whole thousandths so that the rest is integer arithmetic: 1234.5 becomes 1234500.
    const std::int64_t milesimos = peso.times(Decimal::fromInteger(1000), 0).units();
    const std::int64_t absoluto = milesimos < 0 ? -milesimos : milesimos;
    // The limit is 10,000.000 in thousandths, so 9999.999 still fits. The sign is ignored, and a
    // large negative weight gives the same ten marks.
    if (absoluto >= 10000000)
        return QString(10, u'#');
    const std::int64_t inteiro = absoluto / 1000;
    QString texto = QString::number(inteiro % 1000);
    // Below the thousands separator the digits are padded to three, so 1005 gives "1,005"; under
    // 1000 they stay unpadded.
    if (inteiro >= 1000)
        texto =
            QString::number(inteiro / 1000) + u',' + QStringLiteral("%1").arg(inteiro % 1000, 3, 10, QLatin1Char('0'));
    texto += u'.' + QStringLiteral("%1").arg(absoluto % 1000, 3, 10, QLatin1Char('0'));
    // The sign comes from the thousandths because the whole part loses it: -0.5 has a whole part
    // of 0 and gives "-0.500".
    return milesimos < 0 ? u'-' + texto : texto;
}

// Blanks around the number are accepted, but the error quotes the text as received. Empty text and
// values beyond 64 bits raise it too, and leading zeros are lost.
std::int64_t InteiroSafeTrace(const QString& texto)
{
    bool ok = false;
    const qlonglong numero = texto.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'") + texto + QStringLiteral("' não é um valor inteiro válido"));
    return numero;
}

}  // namespace zelva::safetrace
