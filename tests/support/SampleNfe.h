/*
 * Builds the XML of a sample note in memory with a single builder, section by section in document
 * order. build() asks item() for the figures of each line, writes them with their taxes and sums
 * the line totals for the closing block, while id() supplies the identifier attribute. No clock,
 * random source or stored state is involved, so the same arguments feed the same values to the XML
 * layer.
 */
#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include "platform/core/Currency.h"
#include "platform/xml/XmlBuilder.h"

namespace zelva::test {

// A note in the shape of an NF-e 4.00 (identification, issuer, recipient,
// items with their taxes, totals), made with the XML layer as the managers
// make theirs, for the tests and the benchmark of the signature. Item i
// carries quantity 1 + i/4 at a unit value of 10.1234567891 + i, so every
// decimal form of the layout is there.
struct SampleNfe {
    // Passed with the root element only; the inner elements are started by name alone.
    static constexpr const char* kNs = "http://www.portalfiscal.inf.br/nfe";

    struct Item {
        int number;
        QString code;
        QString description;
        double quantity;
        double unitValue;
        Currency total;
    };

    // Gives NFe and 44 digits. The fixed digits repeat values that build() writes: 35 is cUF, 2612
    // the year and month of dhEmi, then come the issuer's CNPJ, mod 55 and serie 001, so a change
    // there has to be made here too. The number is padded to seven digits (12 gives 0000012); one
    // above 9999999 would lengthen the identifier.
    [[nodiscard]] static QString id(int number)
    {
        return QStringLiteral("NFe352612112223330001815500100%1").arg(number, 7, 10, QLatin1Char('0'))
               + QStringLiteral("1000000010");
    }

    [[nodiscard]] static Item item(int i)
    {
        // Dividing by 4.0 keeps the fraction; an integer division would give items 1 to 3 the same
        // quantity. Item 2 has 1.5 at 12.1234567891, a product of 18.18518518365 before it becomes
        // Currency.
        const double quantity = 1.0 + i / 4.0;
        const double unit = 10.1234567891 + i;
        return {i, QStringLiteral("CARNE%1").arg(i, 4, 10, QLatin1Char('0')),
                QStringLiteral("Contrafilé bovino resfriado nº %1 & cia").arg(i), quantity, unit,
                Currency::fromDouble(quantity * unit)};
    }

    [[nodiscard]] static QByteArray build(int items, int number = 1)
    {
        xml::XmlBuilder b;
        b.start("NFe", kNs).start("infNFe").attribute("Id", id(number)).attribute("versao", u"4.00");
        b.start("ide")
            .element("cUF", 35)
            .element("natOp", u"VENDA DE PRODUCAO DO ESTABELECIMENTO")
            .element("mod", 55)
            .element("serie", 1)
            .element("nNF", number)
            .element("dhEmi", QDateTime(QDate(2026, 12, 16), QTime(10, 30), QTimeZone(-3 * 3600)))
            .element("tpNF", 1)
            .element("tpAmb", 2)
            .end();
        b.start("emit")
            .element("CNPJ", u"11222333000181")
            .element("xNome", u"COMERCIAL IPÊ AMARELO LTDA")
            .start("enderEmit")
            .element("xLgr", u"Rua das Acácias")
            .element("nro", u"100")
            .element("xCpl", u"")
            .element("UF", u"SP")
            .end()
            .element("IE", u"110042490114")
            .element("CRT", 3)
            .end();
        b.start("dest").element("CNPJ", u"07526557000100").element("xNome", u"INDÚSTRIA DE ALIMENTOS SERRA AZUL S.A.").end();
        Currency total;
        // Counts from 1 because i is also written as nItem. With zero items there is no det block
        // and the total stays as constructed.
        for (int i = 1; i <= items; ++i) {
            const Item it = item(i);
            total += it.total;
            b.start("det").attribute("nItem", QString::number(i));
            b.start("prod")
                .element("cProd", it.code)
                .element("cEAN", u"SEM GTIN")
                .element("xProd", it.description)
                .element("NCM", u"02013000")
                .element("CFOP", 5101)
                .element("uCom", u"KG")
                .element("qCom", it.quantity, 4)
                .element("vUnCom", it.unitValue, 10)
                .element("vProd", it.total)
                .element("cEANTrib", u"SEM GTIN")
                .element("uTrib", u"KG")
                .element("qTrib", it.quantity, 4)
                .element("vUnTrib", it.unitValue, 10)
                .element("indTot", 1)
                .end();
            // Each rate stands twice, as the percentage written and as the factor that computes
            // the value (18.0 and 0.18), so both must change together. On a base of 100 the three
            // taxes come to 18, 1.65 and 7.6.
            b.start("imposto").start("ICMS").start("ICMS00");
            b.element("orig", 0).element("CST", u"00").element("modBC", 3).element("vBC", it.total).element("pICMS", 18.0, 4);
            b.element("vICMS", Currency::fromDouble(it.total.toDouble() * 0.18)).end().end();
            b.start("PIS").start("PISAliq").element("CST", u"01").element("vBC", it.total).element("pPIS", 1.65, 4);
            b.element("vPIS", Currency::fromDouble(it.total.toDouble() * 0.0165)).end().end();
            b.start("COFINS").start("COFINSAliq").element("CST", u"01").element("vBC", it.total).element("pCOFINS", 7.6, 4);
            b.element("vCOFINS", Currency::fromDouble(it.total.toDouble() * 0.076)).end().end();
            // Closes imposto, then det; the tax groups above have already closed themselves.
            b.end().end();
        }
        // Both totals are the sum of the Currency values written as each vProd; the taxes are not
        // added to vNF.
        b.start("total").start("ICMSTot").element("vProd", total).element("vNF", total).end().end();
        b.end().end();
        return b.finish();
    }
};

}  // namespace zelva::test
